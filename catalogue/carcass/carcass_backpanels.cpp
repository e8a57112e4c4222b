// The back panels: their link to the module and its sides, the plain back
// panel's height under the sides and slopes, its placing and its polished
// glass edges, and the L-shaped corner back panel.
#include "catalogue/carcass/backpanel_base.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/debug.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// Used for reading and for writing; a change here would leave the flag of saved designs unread.
constexpr char backpanel_poli_edges_key[] = "poli_edges";
const graphics::color backpanel_wood(244, 220, 186);
const graphics::color backpanel_grey(192, 192, 192);
const graphics::color backpanel_attachment_grey(175, 175, 175);
// The corner panel's legs are 80 deep; its attachments 200 by 120 at first.
constexpr double backpanel_leg = 80.0;
// A corner module's back panel reaches 50 past the shift depth.
constexpr int backpanel_corner_reach = 50;

// The module no longer has this panel as its back panel: its sides lose the
// flags the panel set (a corner module's the flag of its corner type).
void backpanel_release_sides(carcass_module& m)
{
    // Only the two faces turned towards the module are cleared: the left side's right one and the
    // right side's left one. The flags on the outer faces stay, and a module may lack either side.
    carcass_side* left = m.get_left_side();
    carcass_side* right = m.get_right_side();
    if (left) {
        left->set_backpanel_right(false);
    }
    if (right) {
        right->set_backpanel_left(false);
    }
}

// Chooses which method fits the slopes: when true, adapt_size fits them while it works out the
// height; when false, on_set_size does it once the size is set. The two tests must stay opposite,
// or the slopes are fitted twice or not at all.
bool backpanel_slope_fitted(const carcass_module& m)
{
    return m.is_sloped_door_variant_active();
}

// A side panel's own size (every side is a sized part).
vector3<int> backpanel_side_size(const carcass_side& s)
{
    // The cast is to a reference, so a side that is no sized_object throws std::bad_cast instead
    // of giving null.
    return dynamic_cast<const sized_object&>(s).get_size();
}

} // namespace

// ---- The base ----

backpanel_base::~backpanel_base()
{
    // Only a live module (not one being taken apart) still names its sides.
    if (carcass_module* m = get_walled_module(); m && m->get_back_panel() == this) {
        // The test that the module names this very panel matters for a dropped second panel: its
        // end must not clear the flags that belong to the panel the module keeps.
        backpanel_release_sides(*m);
    }
}

carcass_module* backpanel_base::get_walled_module() const
{
    return carcass_module_of(*this);
}

void backpanel_base::on_set_parent(object* old_parent, object* new_parent)
{
    interior_object::on_set_parent(old_parent, new_parent);
    // Flags are touched only when the old module has no back panel left; if it still names one,
    // they stay. A corner module works its flags out anew, any other simply loses both. This comes
    // before the new module is dealt with, so a move from one module to another releases first and
    // takes second.
    if (auto* old_module = dynamic_cast<carcass_module*>(old_parent); old_module && !old_module->has_back_panel()) {
        if (old_module->get_corner()) {
            old_module->update_side_backpanel_flags();
        } else {
            backpanel_release_sides(*old_module);
        }
    }
    // A corner module takes or refuses the panel itself, by its rotation.
    if (auto* m = dynamic_cast<carcass_module*>(new_parent);
        m && !m->get_corner() && !is_reading_from_xml() && !m->has_back_panel()) {
        // Skipped while reading from XML, where on_xml_read makes the link instead and can report
        // a second panel.
        m->set_back_panel(this);
    }
}

void backpanel_base::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    // Reading stores the colour without on_set_color.
    if (const refcount_ptr<object_color> color = get_color()) {
        // The call is virtual, so the derived panel paints its own body; passing the colour as old
        // and new changes nothing else about it.
        on_set_color(color, color);
    }
    carcass_module* m = get_walled_module();
    if (!m) {
        return;
    }
    backpanel_base* named = m->get_back_panel();
    // A corner whose side carries a panel of its own (the Torva corner)
    // holds a second one, turned against the named one.
    const carcass_corner* corner = m->get_corner();
    // With the named panel at rotation 0, one at 90 is kept as the side panel, while another at 0
    // counts as a duplicate.
    const bool side_panel =
        corner && corner->has_extended_side_backpanel() && named && named->get_rotation() != get_rotation();
    // Three outcomes: a module without a panel takes this one; a panel already named, or a
    // corner's side panel, is left alone; any other is logged and dropped.
    if (!named) {
        m->set_back_panel(this);
    } else if (named != this && !side_panel) {
        get_debug().log(DEBUG_ERROR, xml_read_source::current() + ": " + class_id() + " " + get_id() + " in " +
                                         m->get_id() + ": the module has the back panel " + named->get_id() +
                                         "; this second one is dropped");
        // Marked, not deleted on the spot, because this method is still running on the object.
        mark_for_delete(true);
    }
}

std::string backpanel_base::get_qtx_group_code() const
{
    return "I002";
}

drag_handler* backpanel_base::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

std::string backpanel_base::get_article_code() const
{
    return carcass_article_code(*this);
}

// ---- The plain back panel ----

backpanel::backpanel(translation_repository* repository) : backpanel_base(repository)
{
    m_line_1.set_name("backpanel_crossline1");
    m_line_2.set_name("backpanel_crossline2");
    set_id("backpanel");
    // Size, brushes and pens have to be in place before recalc_primitives at the end, which
    // derives the body and the lines from the size. Called from a constructor, it runs this
    // class's version, not one of a derived class.
    set_size({5000, 23490, 80});
    set_move_axes(vector3b(false, false, false));
    // Width and height can be dragged, the thickness cannot: adapt_size takes it from the line.
    set_resize_axes(vector3b(true, true, false));
    m_body.set_brush(graphics::brush(backpanel_wood));
    for (primitives::line* l : {&m_line_1, &m_line_2}) {
        l->set_pen(graphics::pen(backpanel_grey));
        l->set_position(vector3<double>(0.0, 0.0, 80.0));
    }
    recalc_primitives();
}

object* backpanel::do_clone() const
{
    return new backpanel(*this);
}

std::string backpanel::class_id() const
{
    return qrv_backpanel;
}

std::string backpanel::get_display_name() const
{
    return carcass_text(*this, "ODN_BACKPANEL");
}

void backpanel::calc_env_dependencies() {}

const interior_info* backpanel::policy_for(const object* reference) const
{
    // The panel's own line wins over that of the reference. While being placed it may have no line
    // yet, and then the module pointed at supplies one. The result is null when neither has a
    // line, so callers have to test it.
    if (const interior_info* own = get_interior_info()) {
        return own;
    }
    const auto* part = dynamic_cast<const interior_object*>(reference);
    return part ? part->get_interior_info() : nullptr;
}

void backpanel::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const double w = size.x;
    const double h = size.y;
    m_body.set_size(vector3<double>(size));
    // Uses the records left by the last fit in adapt_size or on_set_size; this method does no
    // fitting itself.
    primitives::cut_by_slope_records(m_body, m_slopes);
    m_line_1.set_position(vector3<double>(0.0, 0.0, size.z));
    m_line_2.set_position(vector3<double>(0.0, 0.0, size.z));
    m_line_1[0] = vector3<double>(0.0, 0.0, 0.0);
    m_line_1[1] = vector3<double>(w, h, 0.0);
    m_line_2[0] = vector3<double>(w, 0.0, 0.0);
    m_line_2[1] = vector3<double>(0.0, h, 0.0);
    // A slope at either side cuts the line that runs up to it.
    const auto cut = [w, h](const slope_record& r, bool right_end, primitives::line& l) {
        // The width test also keeps h / w below from dividing by zero.
        if (!slope_record_has_slope(r) || w <= 0) {
            return;
        }
        // u is the distance from the panel's edge at which diagonal and slope meet. The diagonal
        // is at h - u * h / w there, the slope at h - height + ratio * u. With w = 5000, h =
        // 20000, height 4000 and ratio 1, u = 4000 / (1 + 4) = 800, and the line ends at x = 4200,
        // y = 16800.
        const double u = r.height / (r.ratio + h / w);
        l[1] = vector3<double>(right_end ? w - u : u, h - r.height + r.ratio * u, 0.0);
    };
    cut(m_slopes.get_record(1), true, m_line_1);
    cut(m_slopes.get_record(0), false, m_line_2);
    set_need_prim_update();
}

void backpanel::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    std::vector<primitives::basic_object*> faces;
    // The sloped body hands out its faces as separate primitives, so each has to be added by
    // itself.
    m_body.publish(faces, *this, 2, flags);
    for (primitives::basic_object* face : faces) {
        add_primitive(face, CATEGORY_ALL_VIEWS, flags);
    }
    add_primitive(&m_line_1, CATEGORY_LINES, flags);
    add_primitive(&m_line_2, CATEGORY_LINES, flags);
}

void backpanel::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    backpanel_base::on_set_color(old_color, new_color);
    // Without a new colour the body keeps the look it had, at first the wood tone from the
    // constructor.
    if (new_color) {
        m_body.apply_color(new_color, false, false);
    }
}

bool backpanel::adapt_color(refcount_ptr<object_color>& color)
{
    return get_interior_info() && backpanel_base::adapt_color(color);
}

void backpanel::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    backpanel_base::do_read_from_xml(element, application, collection);
    // Stored as read, without the colour test that set_poli_edges makes.
    m_poli_edges = read_bool_value(element, backpanel_poli_edges_key, false);
}

void backpanel::do_write_to_xml(xml::tag& element) const
{
    backpanel_base::do_write_to_xml(element);
    add_value(element, backpanel_poli_edges_key, m_poli_edges);
}

bool backpanel::has_poli_edges() const
{
    return m_poli_edges;
}

bool backpanel::set_poli_edges(bool value)
{
    // Asking for polished edges on a panel in another colour stores false, so callers should use
    // the returned value and not the one they passed.
    m_poli_edges = has_descriptor_group_color() && value;
    return m_poli_edges;
}

int backpanel::get_poli_edge_length() const
{
    // Goes by the colour alone, not by the stored flag. A glass panel of 5000 by 23490 gives 46980
    // + 10000 = 56980.
    return has_descriptor_group_color() ? 2 * get_height() + 2 * get_width() : 0;
}

int backpanel::calc_height_in_module(const carcass_module& m) const
{
    const carcass_side* left = m.get_left_side();
    const carcass_side* right = m.get_right_side();
    // The rules below compare or pick sides, so unless both exist the module's own height is used.
    if (!left || !right) {
        return m.get_height();
    }
    const carcass_side* s = nullptr;
    slope_record x;
    const bool corner = m.get_corner() != nullptr;
    // In a corner module the rotation picks the side, not the height: an unturned panel goes by
    // the right side and slope info 0, a turned one by the left side and slope info 5. The slope
    // info matters only for the last return.
    if (corner) {
        const bool unturned = get_rotation() == 0.0;
        s = unturned ? right : left;
        x = m.get_slope_info(unturned ? 0 : 5);
    } else {
        // Sides of equal height give the left one.
        s = backpanel_side_size(*right).y > backpanel_side_size(*left).y ? right : left;
        // The full height of the side, with no slope taken off: in this case adapt_size fits the
        // panel under the slopes afterwards, starting from this value.
        if (backpanel_slope_fitted(m)) {
            return backpanel_side_size(*s).y;
        }
    }
    const vector3<int> side = backpanel_side_size(*s);
    const slope_record a = s->get_back_slope_record();
    const slope_record b = s->get_front_slope_record();
    // A back slope lowers the side right where the panel stands, so its whole height comes off: a
    // side of 23490 with a back slope of 4000 gives 19490, or the module's height if that is less.
    if (a.height > 0) {
        return std::min(m.get_height(), side.y - a.height);
    }
    if (b.height > 0) {
        // A front slope reaches the panel only when it runs over the side's full depth; a
        // shallower one ends before the back and leaves the module's height.
        if (side.z != b.depth) {
            return m.get_height();
        }
        // The height of the slope at the back edge: a side of 23490 with slope height 8000, ratio
        // 1 and depth 5600 is 15490 at the front and 15490 + 5600 = 21090 at the back. The
        // fraction is cut off.
        const int v = static_cast<int>((side.y - b.height) + b.ratio * b.depth);
        return std::min(v, m.get_height());
    }
    return corner && backpanel_slope_fitted(m) && slope_record_has_slope(x) ? side.y : m.get_height();
}

bool backpanel::adapt_size(vector3<int>& size)
{
    const interior_info* policy = get_interior_info();
    // Without a line the proposed size is accepted unchanged.
    if (!policy) {
        return true;
    }
    if (const carcass_module* m = get_walled_module()) {
        // The height asked for is discarded; in a walled module it always follows the sides and
        // slopes.
        size.y = calc_height_in_module(*m);
        if (object_space* space = get_object_space(); space && backpanel_slope_fitted(*m)) {
            m_slopes.set_flags(true, true);
            // The fit starts from the height just set and may replace it. Its records stay in
            // m_slopes, from which recalc_primitives cuts the body and the cross lines.
            m_slopes.fit_box(this, {0, 0, 0}, size, policy->get_backpanel_depth(), space);
            size.y = m_slopes.get_fitted_height();
        }
    }
    size.z = policy->get_backpanel_thickness();
    return true;
}

void backpanel::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    const carcass_module* m = get_walled_module();
    // Fitted before the base handles the new size, so that whatever the base sets off already
    // finds the new records.
    if (object_space* space = get_object_space(); space && m && !backpanel_slope_fitted(*m)) {
        m_slopes.set_flags(true, true);
        m_slopes.fit_object(this, get_parent(), space, 0);
    }
    backpanel_base::on_set_size(old_size, new_size);
}

bool backpanel::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    // Any module is accepted here, walled or not, whereas adapt_placing_size takes only a
    // carcass_module.
    auto* target = dynamic_cast<module*>(reference);
    const interior_info* policy = policy_for(reference);
    if (!target || !policy) {
        return false;
    }
    const int offset = policy->get_backpanel_position_offset();
    const int thickness = policy->get_backpanel_thickness();
    position.y = 0;
    const auto* walled = dynamic_cast<const carcass_module*>(target);
    if (const carcass_corner* corner = walled ? walled->get_corner() : nullptr) {
        // A turned panel stands along the corner's left wall, an unturned one along its back. Each
        // branch pairs with the same branch in adapt_placing_size; position and width have to
        // change together, or the panel's ends move.
        if (placed->get_rotation() == 90.0) {
            position.x = corner->get_left_shift_depth() - thickness;
            position.z = walled->get_depth() + offset / 2;
        } else {
            position.z = corner->get_right_shift_depth() - thickness;
            // With left shift depth 4000, module width 10000 and offset 100, the panel starts at
            // 3950 and gets the width 6100, so it ends at 10050, half the offset past the module.
            // A corner side 500 wide moves the start to 4450 and cuts the width to 5600, and the
            // end stays at 10050.
            position.x = corner->get_left_shift_depth() - backpanel_corner_reach;
            if (corner->get_corner_type() == 0 && !corner->has_extended_corner_side()) {
                position.x += corner->get_corner_side_width();
            }
        }
    } else {
        // Half the offset reaches past each edge: a module of 5000 with offset 100 gets a panel of
        // 5100 from -50 to 5050.
        position.x = -offset / 2;
        const carcass_side* left = walled ? walled->get_left_side() : nullptr;
        // When the left side has no module towards 0, half the line's groove allowance replaces
        // half the offset.
        if (left && left->has_no_module_towards(0)) {
            position.x = -policy->get_side_groove_allowance() / 2;
        }
        // The panel stands behind the module with its front face at z = 0; a thickness of 80 puts
        // it from -80 to 0.
        position.z = -thickness;
    }
    // A second panel is refused in every module; the panel itself is no
    // other one (D-756).
    const backpanel_base* present = target->get_back_panel();
    if (present && present != placed && present != this) {
        return false;
    }
    // A fold-out bed refuses the panel even if it sits deeper in the module's tree. The position
    // has been filled in by now, so a refusal still leaves one to show.
    return find_descendants<foldout_bed>(target).empty();
}

bool backpanel::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* target = dynamic_cast<carcass_module*>(reference);
    if (!target) {
        return false;
    }
    const interior_info* policy = policy_for(reference);
    // Worked out on the module pointed at, because the panel need not be its child yet.
    size.y = calc_height_in_module(*target);
    if (policy) {
        size.z = policy->get_backpanel_thickness();
    }
    const int offset = policy ? policy->get_backpanel_position_offset() : 0;
    if (const carcass_corner* corner = target->get_corner()) {
        const bool narrowed = !corner->has_extended_corner_side();
        if (placed->get_rotation() == 90.0) {
            // The turned panel's length runs along the module's depth: depth 10000, right shift
            // depth 4000 and offset 100 give 10000 - 4000 + 50 + 50 = 6100.
            size.x = target->get_depth() - corner->get_right_shift_depth() + offset / 2 + backpanel_corner_reach;
            if (corner->get_corner_type() == 1 && narrowed) {
                size.x -= corner->get_corner_side_width();
            }
        } else {
            size.x = target->get_width() - corner->get_left_shift_depth() + offset / 2 + backpanel_corner_reach;
            if (corner->get_corner_type() == 0 && narrowed) {
                size.x -= corner->get_corner_side_width();
            }
        }
    } else if (policy) {
        // Without a line there is no offset to add, and the width passed in stays as it was.
        size.x = target->get_width() + offset;
    }
    return true;
}

object* backpanel::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = carcass_place(*this, position, size);
    carcass_module* m = get_walled_module();
    if (!m) {
        return placed;
    }
    // Set again after placing, since only now is the panel's module known through its parent; the
    // size passed in may come from elsewhere.
    set_height(calc_height_in_module(*m));
    if (m->get_corner()) {
        // The size has not changed; the call makes the module go through its size handling again
        // with the panel in it. The flags are then left to the module, as in on_set_parent.
        m->on_set_size(m->get_size(), m->get_size());
        m->update_side_backpanel_flags();
        return placed;
    }
    if (carcass_side* left = m->get_left_side()) {
        // The same two flags that backpanel_release_sides clears when the panel goes.
        left->set_backpanel_right(true);
    }
    if (carcass_side* right = m->get_right_side()) {
        right->set_backpanel_left(true);
    }
    // Comes last, so that the run works out its heights with the panel's height and the side flags
    // already set. A module outside such a run skips it.
    if (auto* run = dynamic_cast<carcass_run*>(m->get_walled_run())) {
        run->update_heights();
    }
    return placed;
}

// ---- The corner back panel ----

corner_backpanel::corner_backpanel(translation_repository* repository) : backpanel_base(repository)
{
    m_body.set_name("backpanel");
    m_left_line_1.set_name("backpanel_left_crossline1");
    m_left_line_2.set_name("backpanel_left_crossline2");
    m_right_line_1.set_name("backpanel_right_crossline1");
    m_right_line_2.set_name("backpanel_right_crossline2");
    m_left_attachment.set_name("backpanel_leftattachment");
    m_right_attachment.set_name("backpanel_rightattachment");
    set_id("corner_backpanel");
    // Has to precede the attachments below, which take their places from get_depth and get_width.
    set_size({5000, 23490, 80});
    m_body.set_brush(graphics::brush(backpanel_wood));
    for (primitives::line* l : {&m_left_line_1, &m_left_line_2, &m_right_line_1, &m_right_line_2}) {
        l->set_pen(graphics::pen(backpanel_grey));
    }
    for (primitives::line* l : {&m_left_line_1, &m_left_line_2}) {
        // The quarter turn about y lays the left leg's lines along z, so that recalc_primitives
        // can describe both legs' diagonals in the same local x and y.
        l->set_orientation(vector3<double>(0.0, 1.0, 0.0), 90.0);
    }
    m_left_attachment.set_orientation(vector3<double>(0.0, 1.0, 0.0), 90.0);
    for (primitives::box* b : {&m_left_attachment, &m_right_attachment}) {
        b->set_brush(graphics::brush(backpanel_attachment_grey));
    }
    m_left_attachment.set_position(vector3<double>(0.0, 0.0, get_depth()));
    // These starting sizes last only until recalc_primitives finds a line; a panel without one
    // keeps them.
    m_left_attachment.set_size(vector3<double>(-200.0, 23490.0, 120.0));
    m_right_attachment.set_position(vector3<double>(get_width(), 0.0, 0.0));
    m_right_attachment.set_size(vector3<double>(200.0, 23490.0, 120.0));
    recalc_primitives();
}

object* corner_backpanel::do_clone() const
{
    return new corner_backpanel(*this);
}

std::string corner_backpanel::class_id() const
{
    return qrv_corner_backpanel;
}

std::string corner_backpanel::get_display_name() const
{
    return get_interior_info_name() + " " + carcass_text(*this, "ODN_CORNERBACKPANEL");
}

bool corner_backpanel::adapt_size(vector3<int>&)
{
    return true;
}

vector3<int> corner_backpanel::get_catalog_size() const
{
    return get_size() - vector3<int>(100, 0, 100);
}

std::vector<collision_box> corner_backpanel::get_collision_boxes() const
{
    const vector3<int> size = get_size();
    // Two boxes that share the 80 by 80 corner, in place of one box around the whole: the space
    // inside the angle stays free for other parts.
    return {collision_box(this, vector3<double>(0.0, 0.0, 0.0), vector3<double>(size.x, size.y, backpanel_leg)),
            collision_box(this, vector3<double>(0.0, 0.0, 0.0), vector3<double>(backpanel_leg, size.y, size.z))};
}

void corner_backpanel::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const double w = size.x;
    const double h = size.y;
    const double d = size.z;
    // Without clearing, every recalculation would add six more points to the old outline.
    m_body.clear();
    // The outline goes once round the L: from the left leg's front end to the back corner, along
    // the back to the right end, then home over the inner corner at (80, 80). The order of the
    // points is the shape, and the extrusion then raises it to the full height.
    for (const vector3<double>& p : {vector3<double>(0.0, 0.0, d), vector3<double>(0.0, 0.0, 0.0),
                                     vector3<double>(w, 0.0, 0.0), vector3<double>(w, 0.0, backpanel_leg),
                                     vector3<double>(backpanel_leg, 0.0, backpanel_leg), vector3<double>(backpanel_leg, 0.0, d)}) {
        m_body.add_point(p);
    }
    m_body.set_extrusion(vector3<double>(0.0, h, 0.0));
    // A leg's two diagonals over its length, from a point at the leg's z.
    const auto cross = [h](primitives::line& rising, primitives::line& falling, double z, double length) {
        rising.set_position(vector3<double>(backpanel_leg, 0.0, z));
        falling.set_position(vector3<double>(backpanel_leg, 0.0, z));
        rising[0] = vector3<double>(0.0, 0.0, 0.0);
        rising[1] = vector3<double>(length, h, 0.0);
        falling[0] = vector3<double>(length, 0.0, 0.0);
        falling[1] = vector3<double>(0.0, h, 0.0);
    };
    cross(m_left_line_1, m_left_line_2, d, d);
    cross(m_right_line_1, m_right_line_2, backpanel_leg, w);
    if (const interior_info* policy = get_interior_info()) {
        const double t = policy->get_side_thickness();
        const vector3<int> at = get_position();
        const vector3<double> attachment(t, h, policy->get_backpanel_space());
        // Subtracting the panel's own position puts the attachment at 0 in its parent: for a panel
        // at x = 50 it lies at -50. The right one does the same with z.
        m_left_attachment.set_position(vector3<double>(-at.x, 0.0, t + d));
        m_right_attachment.set_position(vector3<double>(w, 0.0, -at.z));
        m_left_attachment.set_size(attachment);
        m_right_attachment.set_size(attachment);
    }
    set_need_prim_update();
}

void corner_backpanel::do_publish(unsigned flags)
{
    backpanel_base::do_publish(flags);
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
    // Lines and attachments appear only among the drawing lines, while the body is part of every
    // view.
    for (primitives::basic_object* p : std::initializer_list<primitives::basic_object*>{
             &m_left_line_1, &m_left_line_2, &m_right_line_1, &m_right_line_2, &m_left_attachment,
             &m_right_attachment}) {
        add_primitive(p, CATEGORY_LINES, flags);
    }
}

void corner_backpanel::on_set_color(const refcount_ptr<object_color>& old_color,
                                    const refcount_ptr<object_color>& new_color)
{
    backpanel_base::on_set_color(old_color, new_color);
    // Only the body is recoloured; the cross lines and attachments keep their greys.
    if (new_color) {
        m_body.set_brush(graphics::brush(new_color->get_draw_color()));
    }
}

} // namespace zel
