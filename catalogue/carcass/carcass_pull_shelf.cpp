// zel::pull_shelf: its board thickness, geometry with the tube and blocks,
// colours, snapping into a module or under a shelf, sizes, texts and keys.
#include "catalogue/carcass/carcass_parts.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"

namespace zel {

namespace {

// These keys are used for both reading and writing, so changing one would lose that value from
// designs already saved.
constexpr char pull_kind_key[] = "pull_shelf_type";
constexpr char pull_tube_color_key[] = "tube_color";
constexpr char pull_block_color_key[] = "block_color";
constexpr char pull_board_thickness_key[] = "board_thickness";
// The thickest board a pull-out shelf may be given (100 mm).
constexpr int pull_largest_thickness = 1000;
constexpr char pull_tube_group[] = "ALLOWED_DECOSTRIP_COLORS_RUNDVIK";
// The tube kind: blocks 480 x 160 x 80, a tube of radius 50 on them, 100
// more above the blocks.
const vector3<int> pull_block_size(480, 160, 80);
// Distance from each side to its block: on a shelf 5000 wide the blocks start at 760 and at 5000 -
// 480 - 760 = 3760.
constexpr int pull_block_inset = 760;
constexpr double pull_tube_radius = 50.0;
constexpr int pull_tube_extra = 100;
// Half the block depth of 80, which puts the tube over the middle of the blocks.
constexpr int pull_tube_inset = 40;
constexpr int pull_line_inset = 500;
const graphics::color pull_wood_color(244, 220, 186);

} // namespace

// Only the back side gets an edge band. The default colours go through the class's own setters, so
// the ids are stored and the shapes painted together; a default tube colour outside the allowed
// group is not taken.
pull_shelf::pull_shelf(translation_repository* repository)
    : interior_object(repository), m_band(edge_band::side_back, edge_band::type_none, true, true, false, false)
{
    bind_band();
    set_id("pull_shelf");
    set_size({5000, 250, 4000});
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    // Zero means no fixed thickness: get_board_thickness then asks the line of the module.
    m_board_thickness = 0;
    m_body.set_brush(graphics::brush(pull_wood_color));
    m_block_1.set_name("block_1");
    m_block_2.set_name("block_2");
    m_tube.set_name("tube");
    set_block_color(get_default_color("DEFAULT_TUBE_BLOCK"));
    set_color(get_default_color("DEFAULT_PROFILE_COLOR"), vector3<double>(), &m_tube);
    const char* names[] = {"shelf_pullshape1_line1", "shelf_pullshape1_line2", "shelf_pullshape2_line1",
                           "shelf_pullshape2_line2"};
    for (int i = 0; i < 4; ++i) {
        m_lines[static_cast<std::size_t>(i)].set_name(names[i]);
        m_lines[static_cast<std::size_t>(i)].set_brush(graphics::brush(graphics::color(0, 0, 0)));
        // Start values that fit the default size of 5000 x 4000. recalc_primitives replaces them,
        // but only once the shelf has a line.
        m_lines[static_cast<std::size_t>(i)].set_position(vector3<double>(i < 2 ? 500.0 : 4500.0, -50.0, 4000.0));
    }
    recalc_primitives();
}

// Lists the members by hand because the band must be bound again. A field added to the class must
// be added here too, or do_clone gives copies that lack its value.
pull_shelf::pull_shelf(const pull_shelf& other)
    : interior_object(other), m_body(other.m_body), m_lines(other.m_lines), m_block_1(other.m_block_1),
      m_block_2(other.m_block_2), m_tube(other.m_tube), m_band(other.m_band), m_kind(other.m_kind),
      m_tube_color_id(other.m_tube_color_id), m_block_color_id(other.m_block_color_id),
      m_board_thickness(other.m_board_thickness)
{
    bind_band();
}

// Called by both constructors, so that the owner of the band is this shelf, whatever copying the
// band brought along.
void pull_shelf::bind_band()
{
    m_band.set_owner(this, {});
}

object* pull_shelf::do_clone() const
{
    return new pull_shelf(*this);
}

std::string pull_shelf::class_id() const
{
    return qrv_pull_shelf;
}

std::string pull_shelf::get_article_code() const
{
    return carcass_article_code(*this);
}

// ---- Thickness, kind, band, colours ----

void pull_shelf::set_board_thickness(int thickness)
{
    // A value of 0 gives up the fixed thickness and goes back to that of the line.
    m_board_thickness = thickness;
    recalc_primitives();
}

// A fixed thickness wins over the line. The reference is passed in because during placing the
// shelf may not have its new parent yet. A shelf as reference stands for the module it is in; a
// null reference, another type or a module without a line gives 0.
int pull_shelf::get_board_thickness(const object* reference) const
{
    if (m_board_thickness != 0) {
        return m_board_thickness;
    }
    if (dynamic_cast<const shelf*>(reference)) {
        reference = reference->get_parent();
    }
    const auto* m = dynamic_cast<const module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    return policy ? policy->get_pull_shelf_thickness() : 0;
}

// Total height including the tube kind's fittings: a board of 220 gives 220 + 160 + 100 = 480 for
// kind 1, and 220 otherwise.
int pull_shelf::height_for(int thickness) const
{
    return m_kind == 1 ? thickness + pull_block_size.y + pull_tube_extra : thickness;
}

int pull_shelf::get_pull_shelf_type() const
{
    return m_kind;
}

// Publishing again is enough for the shapes, as recalc_primitives places the blocks and the tube
// for both kinds and do_publish picks by kind.
void pull_shelf::set_pull_shelf_type(int kind)
{
    m_kind = kind;
    set_need_prim_update();
}

// Any side but the back gets a default band, not an error.
edge_band pull_shelf::get_edge_band(int code) const
{
    return code == edge_band::side_back ? m_band : edge_band();
}

bool pull_shelf::set_edge_band_type(int code, int type)
{
    if (code != edge_band::side_back) {
        return false;
    }
    const auto t = static_cast<edge_band::edge_band_type>(type);
    // The type is tested before it is set, so a type that is not allowed leaves the band as it
    // was.
    return m_band.is_type_allowed(t) && m_band.set_type(t);
}

// Colours are held as ids and looked up on each call. An empty id gives null without a lookup.
refcount_ptr<object_color> pull_shelf::get_block_color() const
{
    return m_block_color_id.empty() ? refcount_ptr<object_color>() : find_color(m_block_color_id);
}

refcount_ptr<object_color> pull_shelf::get_tube_color() const
{
    return m_tube_color_id.empty() ? refcount_ptr<object_color>() : find_color(m_tube_color_id);
}

void pull_shelf::set_block_color(const refcount_ptr<object_color>& color)
{
    if (!color) {
        m_block_color_id.clear();
        return;
    }
    m_block_color_id = color->get_id();
    apply_color_to_primitive(&m_block_1, color, false);
    apply_color_to_primitive(&m_block_2, color, false);
    set_need_prim_update();
}

// The primitive decides which colour is meant: the tube has its own, anything else goes to the
// base class. Returns false and keeps the old tube colour when the new one is null or not in the
// group.
bool pull_shelf::set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                           primitives::basic_object* primitive)
{
    if (primitive != &m_tube) {
        return interior_object::set_color(color, point, primitive);
    }
    // Only a colour of the tube group, not any colour while the group exists (D-663).
    const refcount_ptr<color_group> group = find_color_group(pull_tube_group);
    if (!color || !group || !group->contains_color(color)) {
        return false;
    }
    m_tube_color_id = color->get_id();
    apply_color_to_primitive(&m_tube, color, false);
    set_need_prim_update();
    return true;
}

void pull_shelf::on_set_color(const refcount_ptr<object_color>& old_color,
                              const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    m_body.apply_color(new_color, false, false);
}

void pull_shelf::on_set_parent(object* old_parent, object* new_parent)
{
    interior_object::on_set_parent(old_parent, new_parent);
    // Hanging the pull-out shelf under a shelf also changes that shelf: its type becomes 1.
    if (auto* board = dynamic_cast<shelf*>(new_parent)) {
        board->set_shelf_type(1);
    }
}

// ---- Geometry ----

void pull_shelf::recalc_primitives()
{
    interior_object::recalc_primitives();
    // The colour comes before the test for a line, so a shelf that has no line yet is still
    // painted.
    if (const refcount_ptr<object_color> color = get_color()) {
        m_body.set_brush(graphics::brush(color->get_draw_color()));
    }
    // Without a line there is no reliable thickness, so the shapes keep their last measures.
    if (!get_interior_info()) {
        return;
    }
    const vector3<int> size = get_size();
    const double w = size.x;
    const double d = size.z;
    // The board is drawn with its own thickness and not with size.y, which for the tube kind also
    // covers the blocks and the tube.
    const int th = get_board_thickness(get_parent());
    m_body.set_size(vector3<double>(w, th, d));
    // The lines form two V shapes on the front edge, 500 in from each side. Both lines of a pair
    // start at the same point 200 below the shelf's origin and rise to it, one 100 to the left and
    // one 100 to the right.
    const double starts[] = {double(pull_line_inset), double(pull_line_inset), w - pull_line_inset,
                             w - pull_line_inset};
    const double offsets[] = {-100.0, 100.0, -100.0, 100.0};
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i].set_position(vector3<double>(starts[i], -200.0, d));
        m_lines[i][0] = vector3<double>(0.0, 0.0, 0.0);
        m_lines[i][1] = vector3<double>(offsets[i], 200.0, 0.0);
    }
    m_tube.set_height(w);
    m_tube.set_radius(pull_tube_radius);
    // The turn about the z axis lays the tube down, so that its height, set to w above, runs along
    // the width of the shelf from x = 0.
    m_tube.set_orientation(vector3<double>(0.0, 0.0, 1.0), 270.0);
    m_tube.set_position(vector3<double>(0.0, th + pull_block_size.y, d - pull_tube_inset));
    for (primitives::box* block : {&m_block_1, &m_block_2}) {
        block->set_size(vector3<double>(pull_block_size));
    }
    // The blocks stand on top of the board, flush with its front edge. The second mirrors the
    // first, so its own width is taken off as well as the inset.
    m_block_1.set_position(vector3<double>(pull_block_inset, th, d - pull_block_size.z));
    m_block_2.set_position(vector3<double>(w - pull_block_size.x - pull_block_inset, th, d - pull_block_size.z));
    set_need_prim_update();
}

void pull_shelf::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    std::vector<primitives::basic_object*> faces;
    m_body.publish(faces, *this, 2, flags);
    for (primitives::basic_object* face : faces) {
        add_primitive(face, CATEGORY_ALL_VIEWS, flags);
    }
    for (primitives::line& l : m_lines) {
        add_primitive(&l, CATEGORY_LINES, flags);
    }
    // The blocks and the tube have up-to-date measures in either kind, but belong to the picture
    // of kind 1 only.
    if (m_kind == 1) {
        add_primitive(&m_block_1, CATEGORY_ALL_VIEWS, flags);
        add_primitive(&m_block_2, CATEGORY_ALL_VIEWS, flags);
        add_primitive(&m_tube, CATEGORY_ALL_VIEWS, flags);
    }
}

// ---- Design keys ----

void pull_shelf::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    m_band.read_from_xml(element);
    m_kind = read_int_value(element, pull_kind_key, 0, 0, 1);
    // The ids are stored directly, without the setters. An id for which no colour is found
    // therefore stays, and is written back on the next save.
    m_tube_color_id = read_text_value(element, pull_tube_color_key, std::string());
    m_block_color_id = read_text_value(element, pull_block_color_key, std::string());
    m_board_thickness = read_int_value(element, pull_board_thickness_key, 0, 0, pull_largest_thickness);
    // Storing the ids painted nothing, so the shapes are painted here. The tube colour from a
    // design does not pass the group test in set_color.
    if (const refcount_ptr<object_color> block = get_block_color()) {
        apply_color_to_primitive(&m_block_1, block, false);
        apply_color_to_primitive(&m_block_2, block, false);
    }
    if (const refcount_ptr<object_color> tube = get_tube_color()) {
        apply_color_to_primitive(&m_tube, tube, false);
    }
}

void pull_shelf::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    m_band.write_to_xml(element);
    add_value(element, pull_kind_key, m_kind);
    add_value(element, pull_tube_color_key, m_tube_color_id);
    add_value(element, pull_block_color_key, m_block_color_id);
    // A fixed thickness is kept through saves and undo steps (D-662).
    if (m_board_thickness != 0) {
        add_value(element, pull_board_thickness_key, m_board_thickness);
    }
}

// ---- Texts, checks ----

std::string pull_shelf::get_status_msg() const
{
    const vector3<int> size = get_size();
    return interior_object::get_status_msg() + ", " + carcass_text(*this, "GT_WIDTH_ABBR") + ": " +
           carcass_mm(size.x) + ", " + carcass_text(*this, "GT_DEPTH_ABBR") + ": " + carcass_mm(size.z);
}

std::string pull_shelf::get_display_name() const
{
    std::string first = get_interior_info_name();
    const int height = get_size().y;
    // Heights in tenths of a millimetre: 190 is 19 mm. The whole height is compared, and any
    // height not listed keeps the name of the line.
    if (height == 190) {
        first = carcass_text(*this, "ODN_19_MM");
    } else if (height == 220) {
        first = carcass_text(*this, "ODN_22_MM");
    } else if (height == 380) {
        first = carcass_text(*this, "ODN_38_MM");
    }
    // Kind 0 carries the GT_ENDOFLIFE text in brackets after its name; the tube kind does not.
    const std::string second =
        m_kind == 0 ? carcass_text(*this, "ODN_PULL_SHELF") + " (" + carcass_text(*this, "GT_ENDOFLIFE") + ")"
                    : carcass_text(*this, "ODN_PULL_SHELF_TUBE");
    return first + " " + second;
}

void pull_shelf::calc_env_dependencies()
{
    check_part_blocked(this);
}

int pull_shelf::get_depth_type() const
{
    return get_size().z;
}

// ---- Sizes and placing ----

bool pull_shelf::adapt_size(vector3<int>& size)
{
    // A part that stands nowhere yet takes the size it is given (D-669).
    if (!get_parent()) {
        return true;
    }
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return false;
    }
    // The same height as placing gives, for both kinds (D-664).
    size.y = height_for(get_board_thickness(get_parent()));
    // The width value of the line works as an upper limit and the depth value as a lower one; a
    // size exactly at either limit passes. By then size.y has been overwritten, even if the size
    // is refused.
    if (size.x > policy->get_pull_shelf_min_width()) {
        return false;
    }
    return size.z >= policy->get_pull_shelf_min_depth();
}

object* pull_shelf::place(const vector3<int>& position, const vector3<int>& size)
{
    return carcass_place(*this, position, size);
}

// Accepts two kinds of place: a field of a walled module, or the underside of a shelf. Anything
// else is refused.
bool pull_shelf::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    if (auto* m = dynamic_cast<carcass_module*>(reference)) {
        const interior_info* policy = m->get_interior_info();
        if (!policy) {
            return false;
        }
        // x is set before the snap, so position may already be changed when false is returned; a
        // caller should use it only after true.
        position.x = m->get_internal_x_range(position).first;
        if (!carcass_snap_board(*m, *policy, get_board_thickness(reference), position.y)) {
            return false;
        }
        position.z = m->get_backpanel_space();
        return true;
    }
    if (dynamic_cast<shelf*>(reference)) {
        // Relative to the shelf above: a board of 220 gets y = -220, so that its top meets the
        // underside of that shelf.
        position = vector3<int>(0, -get_board_thickness(reference), 0);
        return true;
    }
    return false;
}

// Fills the field of a module, or takes over the width and depth of the shelf above. The thickness
// is read through the reference, as in adapt_placing_position, so that size and position agree.
bool pull_shelf::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const int th = get_board_thickness(reference);
    const interior_info* policy = nullptr;
    if (auto* m = dynamic_cast<carcass_module*>(reference)) {
        // The field is found from the position already held, so the position has to be settled
        // before the size.
        const vector3<int> at = placed ? placed->get_position() : get_position();
        const auto [left, right] = m->get_internal_x_range(at);
        // The depth depends on the field as well, so both of its edges are passed on.
        size = vector3<int>(right - left, height_for(th), m->get_depth_for_range(left, right));
        policy = m->get_interior_info();
    } else if (auto* board = dynamic_cast<shelf*>(reference); board && m_kind == 0) {
        size = vector3<int>(board->get_size().x, th, board->get_size().z);
        policy = board->get_interior_info();
    }
    // A null policy stands for each refused case: a wrong reference, the tube kind under a shelf,
    // or no line. The limits are the same as in adapt_size, so a size accepted on placing is not
    // refused there for its width or depth under the same line.
    return policy && size.x <= policy->get_pull_shelf_min_width() && size.z >= policy->get_pull_shelf_min_depth();
}

} // namespace zel
