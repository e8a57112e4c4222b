// zel::shelf: geometry and colour, children, snapping into its module, the
// depth rule, placing and re-adapting, resizing, the light rules, the checks
// and its design keys. Its order texts and the queries of what meets it are
// in carcass_shelf_texts.cpp.
#include "catalogue/carcass/carcass_parts.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace zel {

namespace {

constexpr char shelf_type_key[] = "type";
// Types in use are 0 plain, 1 construction, 2 bottom, 3 sliding top and 4 top. This bound goes to
// the reader of the stored type, so a new type has to raise it.
constexpr int shelf_largest_type = 4;
// Doors with a lock and back mirrors take this much off a shelf's depth.
constexpr int shelf_lock_reduction = 80;
// Rods hang only under shelves this deep; front lights need this depth.
constexpr int shelf_rod_min_depth = 3300;
constexpr int shelf_front_light_min_depth = 2400;
// Front and back swatches stand this far outside the board; the front
// outline this far in front of the module.
constexpr int shelf_swatch_offset = 100;
constexpr int shelf_outline_offset = 250;
constexpr int shelf_construction_line_inset = 500;
// The lock pin's box above a shelf a lock reaches.
constexpr int shelf_lock_pin_height = 200;
const vector3<int> shelf_lock_pin_size(100, 200, 100);
constexpr int shelf_lock_pin_inset = 300;
// Edges-only bit of the publish flags.
constexpr unsigned shelf_edges_only_flag = 64;

const graphics::color shelf_wood_color(244, 220, 186);
const graphics::color shelf_alu_color(192, 192, 192);

// The interior part's light of the kind among the descendants of the shelf.
template <class T> std::vector<T*> shelf_below(const shelf& s)
{
    // The cast lets a const shelf be searched, and the pointers that come back are mutable, so
    // callers can mark or resize what they find.
    return find_descendants<T>(const_cast<shelf*>(&s));
}

// The y range of a box given in one frame, as seen in another (lower, upper).
std::pair<int, int> shelf_y_range_in(const object& box_frame, const vector3<int>& size, const object* to)
{
    // Just the y edge through the origin is transformed, so the range is the box's full height as
    // long as its frame isn't tilted against the other one. The min and max cover a frame that is
    // turned upside down.
    const int a = transform_coords(vector3<int>(0, 0, 0), &box_frame, to).y;
    const int b = transform_coords(vector3<int>(0, size.y, 0), &box_frame, to).y;
    return {std::min(a, b), std::max(a, b)};
}

} // namespace

shelf::shelf(translation_repository* repository)
    : interior_object(repository), m_band(edge_band::side_back, edge_band::type_none, true, true, false, false)
{
    bind_band();
    set_id("shelf");
    set_size({5000, 250, 4000});
    set_shelf_type(0);
    // A shelf moves up and down and is resized in width and depth. Its thickness isn't free,
    // because adapt_size takes it from the policy.
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    m_front_swatch.set_name("color_swatch_front");
    m_back_swatch.set_name("color_swatch_back");
    m_construction_line_1.set_name("shelf_construction_line1");
    m_construction_line_2.set_name("shelf_construction_line2");
    for (primitives::box* swatch : {&m_front_swatch, &m_back_swatch}) {
        swatch->set_brush(graphics::brush(shelf_wood_color));
    }
    m_body.set_brush(graphics::brush(shelf_wood_color));
    m_front_outline.set_brush(graphics::brush(graphics::color(255, 255, 255, 1)));
    m_front_outline.set_pen(graphics::pen(graphics::color(0, 0, 0), 1, 1));
    // recalc_primitives below works these positions out again from the size. For the 5000 x 250 x
    // 4000 board the front swatch lands at z 4000 + 100 = 4100, the lines at x 500 and 5000 - 500
    // = 4500, and the back swatch moves to x 5000 - 2 * 250 = 4500.
    m_front_swatch.set_position(vector3<double>(0.0, 0.0, 4100.0));
    m_back_swatch.set_position(vector3<double>(0.0, 0.0, -100.0));
    m_construction_line_1.set_position(vector3<double>(500.0, -100.0, 4000.0));
    m_construction_line_2.set_position(vector3<double>(4500.0, -100.0, 4000.0));
    recalc_primitives();
}

shelf::shelf(const shelf& other)
    : interior_object(other), m_type(other.m_type), m_band(other.m_band), m_front_swatch(other.m_front_swatch),
      m_back_swatch(other.m_back_swatch), m_front_outline(other.m_front_outline), m_body(other.m_body),
      m_construction_line_1(other.m_construction_line_1), m_construction_line_2(other.m_construction_line_2)
{
    // The band was copied from the other shelf, so it has to be told its new owner, or it could go
    // on referring to the shelf it was copied from.
    bind_band();
}

void shelf::bind_band()
{
    m_band.set_owner(this, {});
}

object* shelf::do_clone() const
{
    return new shelf(*this);
}

std::string shelf::class_id() const
{
    return qrv_shelf;
}

std::string shelf::get_article_code() const
{
    return carcass_article_code(*this);
}

carcass_module* shelf::get_walled_module() const
{
    return carcass_module_of(*this);
}

// ---- Geometry, colour, publishing ----

void shelf::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const double w = size.x;
    const double t = size.y;
    const double d = size.z;
    m_body.set_size(vector3<double>(size));
    if (m_band.get_type() == edge_band::type_alu) {
        m_body.set_face_brush(3, graphics::brush(shelf_alu_color));
    }
    // Both swatches are flat and sized by the thickness t, 2t wide and t high, so a 250 thick
    // board gets 500 x 250. The front one starts at the left end, the back one finishes at the
    // right end.
    m_front_swatch.set_position(vector3<double>(0.0, 0.0, d + shelf_swatch_offset));
    m_front_swatch.set_size(vector3<double>(2.0 * t, t, 0.0));
    m_back_swatch.set_position(vector3<double>(w - 2.0 * t, 0.0, -shelf_swatch_offset));
    m_back_swatch.set_size(vector3<double>(2.0 * t, t, 0.0));
    const double inset = shelf_construction_line_inset;
    m_construction_line_1.set_position(vector3<double>(inset, -100.0, d));
    m_construction_line_1[0] = vector3<double>(0.0, 0.0, 0.0);
    m_construction_line_1[1] = vector3<double>(0.0, t + 200.0, 0.0);
    m_construction_line_2.set_position(vector3<double>(w - inset, -100.0, d));
    m_construction_line_2[0] = vector3<double>(0.0, 0.0, 0.0);
    m_construction_line_2[1] = vector3<double>(0.0, t + 200.0, 0.0);
    // The outline hangs in front of the parent's front plane, not the shelf's own front edge, so
    // set-back shelves line up with the others. In a parent 5800 deep, an unturned shelf at z 300
    // gets front = 5500 and the outline at 5750. Without a sized parent the shelf's own depth
    // serves.
    double front = d;
    if (const auto* parent = dynamic_cast<const sized_object*>(get_parent())) {
        front = transform_coords(vector3<double>(0.0, 0.0, parent->get_size().z), parent, this).z;
    }
    m_front_outline.set_size(vector3<double>(w, t, 20.0));
    m_front_outline.set_position(vector3<double>(0.0, 0.0, front + shelf_outline_offset));
    set_need_prim_update();
}

void shelf::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    m_body.apply_color(new_color, false, false);
    apply_color_to_primitive(&m_front_swatch, new_color, false);
    apply_color_to_primitive(&m_back_swatch, new_color, false);
    // The pen colour is read from the front swatch, so this has to come after the swatch has taken
    // the new colour.
    m_front_outline.set_pen(graphics::pen(m_front_swatch.get_pen().get_color(), 1, 1));
    for (shelf_led_strip* strip : shelf_below<shelf_led_strip>(*this)) {
        // A strip follows the shelf while it still has the shelf's old colour. One that was given
        // a different colour keeps it.
        if (strip->get_color() == old_color) {
            strip->set_color(new_color);
        }
    }
}

void shelf::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    // Reading stores the colour without on_set_color.
    if (const refcount_ptr<object_color> color = get_color()) {
        // The same colour is passed as old and new, so no strip gets a different colour here. The
        // call is for the body, the swatches and the outline pen, which on_set_color derives from
        // the colour.
        on_set_color(color, color);
    }
}

void shelf::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    std::vector<primitives::basic_object*> faces;
    m_body.publish(faces, *this, 2, flags);
    for (primitives::basic_object* face : faces) {
        add_primitive(face, CATEGORY_ALL_VIEWS, flags);
    }
    // The outline is shared by the passes, so its edges-only state is set again from the flags
    // before it is added.
    m_front_outline.set_edges_only((flags & shelf_edges_only_flag) != 0);
    add_primitive(&m_front_outline, CATEGORY_LINES | CATEGORY_FRONT, flags);
    // The back swatch stands for the aluminium band and is left out for the other band types.
    if (m_band.get_type() == edge_band::type_alu) {
        add_primitive(&m_back_swatch, CATEGORY_LINES | CATEGORY_FRONT, flags);
    }
    if (is_construction_shelf() || is_sliding_top()) {
        add_primitive(&m_construction_line_1, CATEGORY_LINES, flags);
        add_primitive(&m_construction_line_2, CATEGORY_LINES, flags);
    }
}

// ---- Flags, design keys ----

void shelf::on_set_flag(const std::string& name, bool removed)
{
    interior_object::on_set_flag(name, removed);
    // Setting this flag clears lights away, but removing it brings none back. While it is set,
    // is_free_for_lights is false, so update_shelf_lights marks shelf lights added later.
    if (name != FLAG_SHELF_IN_FRONT_OF_GLASS_INSET || removed) {
        return;
    }
    delete_collected(*this, shelf_below<shelf_light>(*this));
    std::vector<shelf_led_strip*> doomed;
    for (shelf_led_strip* strip : shelf_below<shelf_led_strip>(*this)) {
        // A strip may be able to stay once its wire side is changed. Those that end up marked are
        // gathered first and deleted together after the loop, so the list being walked isn't
        // touched.
        strip->fix_wire_side();
        if (strip->is_marked_for_delete()) {
            doomed.push_back(strip);
        }
    }
    delete_collected(*this, doomed);
}

void shelf::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // The value goes straight into m_type instead of through set_shelf_type, so reading marks no
    // rod or light for deletion.
    m_type = read_int_value(element, shelf_type_key, 0, 0, shelf_largest_type);
    m_band.read_from_xml(element);
}

void shelf::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, shelf_type_key, m_type);
    m_band.write_to_xml(element);
}

// ---- Type and band ----

int shelf::get_shelf_type() const
{
    return m_type;
}

void shelf::set_shelf_type(int type)
{
    m_type = type;
    // Type 3 carries no rods, the same rule accept_object applies to new ones. The lights of types
    // 2 and 3 are then marked by update_shelf_lights, which needs m_type to be set already.
    if (type == 3) {
        for (rod* r : shelf_below<rod>(*this)) {
            r->mark_for_delete(true);
        }
    }
    update_shelf_lights();
    set_need_prim_update();
}

bool shelf::is_construction_shelf() const
{
    return m_type == 1;
}

bool shelf::is_bottom_shelf() const
{
    return m_type == 2;
}

bool shelf::is_plain_shelf() const
{
    return m_type == 0;
}

bool shelf::is_top_shelf() const
{
    return m_type == 4;
}

int shelf::get_thickness() const
{
    return get_size().y;
}

bool shelf::is_large() const
{
    // Either dimension is enough, so a shelf 3000 wide and 4500 deep is large. 4500 units are the
    // 450 mm named by the error message ERR_TOPSHELF_MIN_450MM.
    constexpr int large = 4500;
    return get_size().x >= large || get_size().z >= large;
}

bool shelf::is_sliding_top() const
{
    const interior_info* policy = get_interior_info();
    if (!policy || !policy->allows_shelf_option()) {
        return false;
    }
    // Type 3 is a sliding top at any height and size, provided the policy has the option. Other
    // types become one through their position and size below, so the answer can change when the
    // shelf is moved or resized.
    if (m_type == 3) {
        return true;
    }
    const object_space* space = get_object_space();
    if (!space) {
        return false;
    }
    // The upper far corner is compared in world coordinates. With a room height of 25000 and a top
    // clearance of 500, a large shelf whose top lies above 24500 counts, and one at exactly 24500
    // doesn't.
    const int top = local_to_world(get_size()).y;
    return space->get_height() - policy->get_top_clearance() < top && is_large();
}

bool shelf::fits_room_height() const
{
    const interior_info* policy = get_interior_info();
    const object_space* space = get_object_space();
    // Without a policy or a space there is nothing to measure against, and the shelf counts as
    // fitting, so no height error comes from it.
    if (!policy || !space) {
        return true;
    }
    return space->get_height() - policy->get_ceiling_clearance() >= local_to_world(get_size()).y;
}

edge_band shelf::get_edge_band(int code) const
{
    // The back is the one side with a band of its own. Other codes get a default band here, and -1
    // from get_edge_band_type.
    return code == edge_band::side_back ? m_band : edge_band();
}

int shelf::get_edge_band_type(int code) const
{
    return code == edge_band::side_back ? m_band.get_type() : -1;
}

bool shelf::set_edge_band_type(int code, int type)
{
    if (code != edge_band::side_back) {
        return false;
    }
    const auto t = static_cast<edge_band::edge_band_type>(type);
    // A type that isn't allowed, or that the band refuses, leaves the colours and the geometry
    // untouched.
    if (!m_band.is_type_allowed(t) || !m_band.set_type(t)) {
        return false;
    }
    // The shelf colour goes on first, because recalc_primitives then paints face 3 for an
    // aluminium band. In the other order the colour could cover that brush, and on a change away
    // from aluminium this call is what repaints the face.
    m_body.apply_color(get_color(), false, false);
    recalc_primitives();
    return true;
}

internal_support_bar* shelf::find_internal_support_bar() const
{
    // Looks at direct children and returns the first bar, which is the one on_set_size keeps in
    // step with the shelf.
    for (object* child : get_child_objects()) {
        if (auto* bar = dynamic_cast<internal_support_bar*>(child)) {
            return bar;
        }
    }
    return nullptr;
}

// ---- Children ----

bool shelf::accept_object(object* o)
{
    if (dynamic_cast<interior_light*>(o)) {
        return true;
    }
    const interior_info* policy = get_interior_info();
    // Shelf lights and LED strips need a policy that allows them, so a shelf without a policy
    // refuses both. Rods below are the other way round: no policy means no objection from it.
    if (dynamic_cast<shelf_light*>(o)) {
        return policy && policy->allows_shelf_lights();
    }
    if (dynamic_cast<shelf_led_strip*>(o)) {
        return policy && policy->allows_shelf_led_strip(this, 0);
    }
    if (dynamic_cast<rod*>(o)) {
        // No basic rods, none on a sliding top, none on the Dalent 18 mm line's shelves.
        return o->class_id() != qrv_rod_basic && m_type != 3 && (!policy || policy->allows_shelf_rods());
    }
    if (dynamic_cast<glass_shelf_top*>(o)) {
        return true;
    }
    // The shelf has no rule of its own for pull shelves and passes the question to its parent.
    // Without a parent they are refused.
    if (dynamic_cast<pull_shelf*>(o)) {
        return get_parent() && get_parent()->accept_object(o);
    }
    return false;
}

// ---- Snapping, depth, placing ----

bool shelf::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    // x is written before the height is snapped, so a false result doesn't mean that the position
    // is unchanged.
    position.x = m->get_internal_x_range(position).first;
    if (!m->snap_part_height(position.y, 0)) {
        return false;
    }
    const interior_info* policy = m->get_interior_info();
    // The thickness is needed because the rear limit is taken at the board's top edge, not at its
    // underside. Under a slope the two heights can have different limits.
    const int t = policy ? policy->get_default_thickness(placed, m) : get_size().y;
    position.z = static_cast<int>(m->get_depth_under_slope(position.y + t).second);
    // In a corner module the x and z found above are replaced by the two shift depths, and
    // adapt_placing_size takes the same depths off the size, so the two methods have to stay in
    // step.
    if (const carcass_corner* corner = m->get_corner()) {
        if (placed) {
            placed->set_rotation(0.0);
        }
        position.x = corner->get_left_shift_depth_total();
        position.z = corner->get_right_shift_depth_total();
    }
    return true;
}

bool shelf::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    const vector3<int> at = placed ? placed->get_position() : get_position();
    const auto [left, right] = m->get_internal_x_range(at);
    size.x = right - left;
    size.z = m->get_depth_for_range(left, right);
    // The thickness has to be settled before fit_depth runs, since that measures the slope at the
    // board's top edge.
    if (const interior_info* policy = m->get_interior_info()) {
        size.y = policy->get_default_thickness(placed, m);
    }
    // Corner sizes skip fit_depth, so neither locks, mirrors nor the minimum depth play a part. A
    // module 10000 wide with a left shift depth of 6000 gives a width of 4000.
    if (const carcass_corner* corner = m->get_corner()) {
        size.x = m->get_width() - corner->get_left_shift_depth_total();
        size.z = m->get_depth() - corner->get_right_shift_depth_total();
        return true;
    }
    return fit_depth(placed, size, reference);
}

bool shelf::fit_depth(sized_object* placed, vector3<int>& size, object* parent)
{
    return fit_depth_for(placed, size, parent, true);
}

bool shelf::fit_depth_for(sized_object* placed, vector3<int>& size, object* parent, bool with_mirrors)
{
    // Outside a carcass module nothing limits the depth: the size stays as given and counts as
    // fitting.
    auto* m = dynamic_cast<carcass_module*>(parent);
    if (!m) {
        return true;
    }
    const vector3<int> at = placed ? placed->get_position() : get_position();
    // With front 5800 and back 200, a shelf at z 0 gets 5800 - 200 = 5600, and one at z 300 gets
    // 5800 - 300 = 5500. The caller must have set size.x and size.y, as the limits and the
    // overlaps below depend on them.
    const auto [front, back] = m->get_depth_under_slope(size.y + at.y);
    // A shelf standing in front of the rear limit (the filling's back-panel
    // space) ends at the front limit too (D-661).
    int depth = static_cast<int>(front - std::max(back, static_cast<double>(at.z)));
    // One flag serves for locks and mirrors together, so the reduction is taken once however many
    // of them meet the shelf: 5600 becomes 5520.
    bool reduce = false;
    for (const turning_door* door : collect_turning_doors_deep(m)) {
        const auto [door_low, door_high] = shelf_y_range_in(*door, door->get_size(), m);
        // A lock counts when the door covers the board's full thickness. With a door from 0 to
        // 20000, a shelf from 10000 to 10250 is shortened, and one that sticks out past the door's
        // edge is not. Bottom shelves are exempt from locks, though not from mirrors.
        if (door->has_lock() && door_low <= at.y && at.y + size.y <= door_high && !is_bottom_shelf()) {
            reduce = true;
        }
        if (!with_mirrors) {
            continue;
        }
        for (const interior_object* mirror : find_descendants<interior_object>(const_cast<turning_door*>(door))) {
            if (!mirror->is_back_mirror() || mirror->is_marked_for_delete()) {
                continue;
            }
            const vector3<int> a = transform_coords(vector3<int>(0, 0, 0), mirror, m);
            const vector3<int> b = transform_coords(mirror->get_size(), mirror, m);
            // Strict comparisons: a mirror that just touches the board's edge doesn't shorten it.
            // Opposite corners are sorted first, because the mirror's frame may be turned against
            // the module's.
            const bool y_overlap = std::min(a.y, b.y) < at.y + size.y && std::max(a.y, b.y) > at.y;
            const bool x_overlap = std::min(a.x, b.x) < at.x + size.x && std::max(a.x, b.x) > at.x;
            if (y_overlap && x_overlap) {
                reduce = true;
            }
        }
    }
    if (reduce) {
        depth -= shelf_lock_reduction;
    }
    // The depth is stored even if it is below the policy's minimum, so callers have to heed the
    // result and not just the size.
    size.z = depth;
    const interior_info* policy = m->get_interior_info();
    return !policy || depth >= policy->get_min_shelf_depth();
}

bool shelf::adapt_size(vector3<int>& size)
{
    if (const interior_info* policy = get_interior_info()) {
        size.y = policy->get_default_thickness(this, get_parent());
    }
    // The given depth is kept as it is, without the minimum depth check. The thickness has already
    // been set from the policy.
    if (m_keeps_given_depth) {
        return true;
    }
    return fit_depth(this, size, get_parent());
}

object* shelf::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> at = position;
    vector3<int> extent = size;
    // Comes first because the plinth range, the corner replacement and the normal placing all use
    // the corrected position and extent.
    correct_for_negative_size(at, extent, this);
    if (auto* m = dynamic_cast<module*>(get_parent())) {
        // The policy is taken over from the module before placing goes on, since sizing and the
        // light rules ask for it through get_interior_info.
        set_interior_info(m->get_interior_info());
    }
    carcass_module* m = carcass_module_of(*this);
    if (m) {
        // Plinths in the height range the board takes up give way to it. This happens for corner
        // modules too, before the replacement is made.
        delete_plinths_in_height_range(m, at.y, at.y + extent.y);
    }
    if (m && m->get_corner()) {
        // A shelf put into a corner module gives way to the module's corner shelf.
        std::unique_ptr<object> made(m->create_corner_shelf_part());
        // The same new object is seen as two types: one to position and size it, one to build its
        // boards. If either cast fails, the unique_ptr deletes the object and the shelf is placed
        // in the normal way.
        auto* replacement = dynamic_cast<sized_object*>(made.get());
        auto* boards = dynamic_cast<carcass_corner_shelf*>(made.get());
        if (replacement && boards) {
            replacement->set_position(at);
            replacement->set_size(extent);
            // The module takes over the object when it accepts it, so the unique_ptr must let go.
            // If it refuses, the unique_ptr still owns the object and deletes it.
            if (m->add_child_object(replacement)) {
                made.release();
                // The boards are made once the replacement is in the module with its position and
                // size set.
                boards->create_sub_shelves();
                // This shelf is now marked for deletion, so the caller must go on with the
                // returned object and not with the one it called place on.
                mark_for_delete(true);
                return replacement;
            }
        }
    }
    return interior_object::place(at, extent);
}

bool shelf::readapt_in_parent()
{
    return readapt_with(true);
}

bool shelf::readapt_with(bool check_height)
{
    return carcass_readapt(*this, check_height);
}

// ---- Moves and resizes ----

void shelf::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    interior_object::on_set_position(old_position, new_position);
    // The direct parent is told without an argument and the carcass module below is told which
    // shelf moved. Both calls may reach the same object.
    if (auto* m = dynamic_cast<module*>(get_parent())) {
        m->on_height_changed();
    }
    // A module may take the moved shelf for a top or bottom shelf (a Brekko
    // module's horizontal blendes do).
    if (carcass_module* m = carcass_module_of(*this)) {
        m->on_height_changed(*this);
    }
    for (glass_shelf_top* top : shelf_below<glass_shelf_top>(*this)) {
        top->readapt_in_parent();
    }
}

void shelf::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_object::on_set_size(old_size, new_size);
    if (internal_support_bar* bar = find_internal_support_bar()) {
        // The bar works out its position from its present one and the shelf, then takes the
        // shelf's full new size.
        vector3<int> position = bar->get_position();
        bar->adapt_placing_position(bar, position, this);
        bar->set_position(position);
        bar->set_size(new_size);
    }
    for (rod* r : shelf_below<rod>(*this)) {
        // Rods follow the shelf's width and keep their other dimensions. At a depth of 3300 they
        // stay, at 3299 they are marked for deletion.
        if (new_size.z >= shelf_rod_min_depth) {
            vector3<int> size = r->get_size();
            size.x = new_size.x;
            r->set_size(size);
        } else {
            r->mark_for_delete(true);
        }
    }
    const interior_info* policy = get_interior_info();
    // The loop walks its own copy of the list, so it doesn't depend on what resizing or marking
    // does to the children.
    const child_list children = get_child_objects();
    for (object* child : children) {
        if (auto* light = dynamic_cast<interior_light*>(child)) {
            light->set_size(new_size);
        } else if (auto* shelf_lamp = dynamic_cast<shelf_light*>(child)) {
            vector3<int> size = new_size;
            if (shelf_lamp->adapt_placing_size(shelf_lamp, size, this)) {
                shelf_lamp->set_size(size);
            } else {
                shelf_lamp->mark_for_delete(true);
            }
            // The rule from accept_object is checked again here, so a light that was allowed
            // earlier goes when the policy no longer permits it or is missing.
            if (!policy || !policy->allows_shelf_lights()) {
                shelf_lamp->mark_for_delete(true);
            }
        } else if (auto* strip = dynamic_cast<shelf_led_strip*>(child)) {
            if (!strip->readapt_in_parent() || !policy || !policy->allows_shelf_led_strip(this, 0)) {
                strip->mark_for_delete(true);
            }
        }
    }
    // Runs after the rods and lights have been refitted, because it decides by the rods found and
    // by the shelf's depth.
    update_shelf_lights();
    delete_when_too_narrow(new_size.x);
}

void shelf::delete_when_too_narrow(int width)
{
    if (const interior_info* policy = get_interior_info()) {
        // A shelf minimum of 0 means that the policy sets none for shelves, and its general
        // minimum width is used. Without a policy no width is too narrow.
        const int minimum = policy->get_shelf_min_width() != 0 ? policy->get_shelf_min_width()
                                                                : policy->get_min_width(nullptr);
        if (width < minimum) {
            mark_for_delete(true);
        }
    }
}

void shelf::update_shelf_lights()
{
    const std::vector<shelf_light*> lights = shelf_below<shelf_light>(*this);
    const bool rods = !shelf_below<rod>(*this).empty();
    for (shelf_light* light : lights) {
        // Lights at depth position 1 give way to a rod under the same shelf, while those at other
        // positions can stay beside it.
        if (rods && light->get_depth_position() == 1) {
            light->mark_for_delete(true);
        }
        if (m_type == 2 || m_type == 3) {
            light->mark_for_delete(true);
        }
        // A front light (position 0) on a shelf less than 2400 deep is moved to position 1 instead
        // of being removed. At exactly 2400 it stays in front.
        if (get_size().z < shelf_front_light_min_depth && light->get_depth_position() == 0) {
            light->set_depth_position(1);
        }
    }
    if (!is_free_for_lights()) {
        for (shelf_light* light : lights) {
            light->mark_for_delete(true);
        }
        for (shelf_led_strip* strip : shelf_below<shelf_led_strip>(*this)) {
            strip->mark_for_delete(true);
        }
    }
}

bool shelf::is_free_for_lights() const
{
    for (int side : {0, 1}) {
        // One blende on either half, above or below, is enough to rule out lights and strips. The
        // test is for nonzero, as get_blende_above_width can return a bare 1.
        if (get_blende_below_width(side) != 0 || get_blende_above_width(side) != 0) {
            return false;
        }
    }
    return !get_flag(FLAG_SHELF_IN_FRONT_OF_GLASS_INSET) && !has_side_below();
}

// ---- Checks and collision boxes ----

void shelf::calc_env_dependencies()
{
    // Each pass starts from a clean error state and sets again what still applies, so an error
    // goes away once its cause does.
    reset_error_state();
    carcass_module* m = get_walled_module();
    const object_space* space = get_object_space();
    if (!m || !space) {
        return;
    }
    if (get_position().y > m->get_max_height(space->get_height())) {
        set_error_state(1);
        set_error_msg_id(ERR_SHELF_TOO_HIGH);
    }
    // Cleared first and set again below if a locked door calls for it. The collision boxes read
    // this flag, so they follow the latest pass.
    remove_flag(FLAG_TURNINGDOOR_LOCKPIN);
    const vector3<int> size = get_size();
    // The doors are found through the module, not around the shelf: a door
    // put into the module, moved or resized brings the shelf into the next pass.
    object_space* checking = get_object_space();
    checking->env_depends_on(*m);
    for (const turning_door* door : collect_turning_doors_deep(m)) {
        checking->env_depends_on(*door);
        const vector3<int> a = transform_coords(vector3<int>(0, 0, 0), door, this);
        const vector3<int> b = transform_coords(door->get_size(), door, this);
        const int x0 = std::min(a.x, b.x);
        const int x1 = std::max(a.x, b.x);
        const int y0 = std::min(a.y, b.y);
        const int y1 = std::max(a.y, b.y);
        // The door's box has been brought into the shelf's frame, where the board runs from 0 to
        // its size. Touching edges count as meeting, and depth isn't compared.
        if (size.x >= x0 && x1 >= 0 && size.y >= y0 && y1 >= 0) {
            for (const auto& [low, high] : door->get_hinge_ranges()) {
                const int l = transform_coords(vector3<int>(0, low, 0), door, this).y;
                const int u = transform_coords(vector3<int>(0, high, 0), door, this).y;
                // With a board 250 thick, a hinge range from 200 to 900 in the shelf's frame
                // conflicts, since 900 >= 0 and 250 >= 200. A range from 300 to 900 doesn't.
                if (std::max(l, u) >= 0 && size.y >= std::min(l, u)) {
                    set_error_state(2);
                    set_error_msg_id(ERR_SHELF_HINGE_CONFLICT);
                }
            }
        }
        // The pin matters when the locked door's lower edge lies strictly within the board's
        // thickness, such as y0 = 100 for a board from 0 to 250.
        if (door->has_lock() && size.x >= x0 && x1 >= 0 && 0 < y0 && y0 < size.y) {
            set_flag(FLAG_TURNINGDOOR_LOCKPIN);
        }
    }
    // Type 3 is what can fail here, because a shelf that is_sliding_top accepts by its height has
    // already passed is_large.
    if (is_sliding_top() && !is_large()) {
        set_error_state(4);
        add_error_msg_id_to_list(ERR_TOPSHELF_MIN_450MM);
    }
    // A construction shelf may be small as long as it keeps the ceiling clearance. Once it reaches
    // into it, one dimension has to be at least 4500.
    if (is_construction_shelf() && !is_large() && !fits_room_height()) {
        set_error_state(4);
        add_error_msg_id_to_list(ERR_TOPSHELF_MIN_450MM);
    }
}

collision_box shelf::get_bounding_collision_box() const
{
    if (!get_flag(FLAG_TURNINGDOOR_LOCKPIN)) {
        return interior_object::get_bounding_collision_box();
    }
    const vector3<int> size = get_size();
    // The box is made higher by the pin's height so that it encloses the extra box from
    // get_collision_boxes. The two pin heights, both 200, have to be changed together.
    return collision_box(this, vector3<double>(0.0, 0.0, 0.0),
                         vector3<double>(size.x, size.y + shelf_lock_pin_height, size.z));
}

std::vector<collision_box> shelf::get_collision_boxes() const
{
    std::vector<collision_box> boxes = interior_object::get_collision_boxes();
    if (get_flag(FLAG_TURNINGDOOR_LOCKPIN)) {
        const vector3<int> size = get_size();
        // The pin box stands on the board at half the width, set back from the front. On a 5000 x
        // 250 x 4000 shelf its origin is (2500, 250, 3700).
        boxes.emplace_back(this, vector3<double>(size.x / 2, size.y, size.z - shelf_lock_pin_inset),
                           vector3<double>(shelf_lock_pin_size));
    }
    return boxes;
}

int shelf::get_depth_type() const
{
    if (const auto* parent = dynamic_cast<const sized_object*>(get_parent())) {
        // The parent's depth is reported, so a shelf shortened for a lock or slope still has the
        // depth type of its module.
        return parent->get_size().z;
    }
    return get_size().z;
}

std::string shelf::get_qtx_group_code() const
{
    const interior_info* policy = get_interior_info();
    // The code is left empty when the policy has no article codes. Without a policy the shelf
    // keeps its group.
    return policy && !policy->has_article_code() ? std::string() : std::string("I003");
}

} // namespace zel
