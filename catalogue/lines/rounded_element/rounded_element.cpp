/*
 * Builds a rounded corner element that joins two runs at a right angle: the element owns one
 * module, the module holds the rounded shelves, and the shelves carry lights. The element's
 * variant decides its sides and blendes, and through get_inset the place and size of the module.
 * Placing goes position, size, then place, which creates and fills the module. Lights act upwards:
 * a shelf flags or messages its element, which then changes variant. After a change of variant,
 * blende flag or size, update_blendes must run before the sides are recalculated, because it also
 * refits the module.
 */
#include "catalogue/lines/rounded_element/rounded_element.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/boards/obstacle_levels.h"
#include "catalogue/data/feedback.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_rules.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/base/object_text.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace zel {

// Set on the element by a shelf that receives a light, and taken off again in the element's
// calc_env_dependencies, which makes the change to variant 2 there.
const char* const FLAG_LIGHT_ADDED = "FLAG_LIGHT_ADDED";

namespace {

quarter_element_adapt_position_visitor element_adapt_position;

// The blendes' own width, and the side thickness counted without a policy.
constexpr int blende_width = 220;
// Lengths are in tenths of a millimetre: the display name divides the side thickness by 10 and
// adds "mm", so 220 stands for 22 mm.
constexpr int fallback_side_thickness = 220;
// The legs of an element: each 3000 to 7000 inside its sides and blendes,
// not both below 5000.
constexpr int min_leg = 3000;
// Applies to the pair of legs, not to each: 3000 by 5000 passes, 4900 by 4900 does not.
constexpr int pair_leg = 5000;
constexpr int max_leg = 7000;
// The neighbour search looks this far to either side.
constexpr int neighbour_reach = 5000;
// The point inside the element from which it looks for its neighbours.
const vector3<int> own_point{1000, 0, 1000};

// The policy that the constructor and the XML reading fall back on.
const interior_info* rundvik_policy()
{
    return find_interior_info("rundvik");
}

// The nearest rounded corner element above the object.
quarter_element* element_of(const object* o)
{
    // The walk starts at the parent, so an element passed in never finds itself. A part that has
    // not yet been added below an element gets null, and the callers below handle that.
    for (object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* element = dynamic_cast<quarter_element*>(p)) {
            return element;
        }
    }
    return nullptr;
}

// Takes the clear legs, after sides and blendes are subtracted. Both limits are inclusive, so 3000
// and 7000 still fit.
bool legs_fit(int a, int b)
{
    return !(a > max_leg || b > max_leg || a < min_leg || b < min_leg || (a < pair_leg && b < pair_leg));
}

// The side of a walled interior a neighbour offers the element: its last
// side for a left neighbour, its first for a right one; null for another object.
const module_side* offered_side(const object* neighbour, bool left)
{
    // A run without sides gives null, like an object of another type; depth_in_front and top_of
    // then measure the neighbour itself.
    const auto* run = dynamic_cast<const walled_interior*>(neighbour);
    if (!run || run->get_sides().empty()) {
        return nullptr;
    }
    return left ? run->get_sides().back() : run->get_sides().front();
}

// The depth a neighbour reaches in front of a world point.
int depth_in_front(const object* neighbour, bool left, const vector3<int>& world)
{
    // For a run the touching side is measured rather than the whole run, so the element's leg ends
    // flush with the board it stands against.
    const object* measured = offered_side(neighbour, left);
    if (!measured) {
        measured = neighbour;
    }
    const auto* sized = dynamic_cast<const sized_object*>(measured);
    if (!sized) {
        return 0;
    }
    // The world point is turned into the measured object's own axes. A side 5800 deep with the
    // point 300 in front of its back gives a leg of 5500.
    return sized->get_depth() - sized->world_to_local(world).z;
}

// The top a neighbour offers: its side's top for a walled interior, else its own.
int top_of(const object* neighbour, bool left, int room_height)
{
    // Without a neighbour the room height is returned, so the smaller of two tops comes from the
    // neighbour that exists, and from the room when there is none.
    if (!neighbour) {
        return room_height;
    }
    const object* measured = offered_side(neighbour, left);
    if (!measured) {
        measured = neighbour;
    }
    const auto* sized = dynamic_cast<const sized_object*>(measured);
    return sized ? sized->get_height() + sized->get_position().y : room_height;
}

// The fallback is the answer for zero, which lets the caller choose a direction for a leg that has
// no length.
int sign_of(int v, int fallback)
{
    if (v > 0) {
        return 1;
    }
    if (v < 0) {
        return -1;
    }
    return fallback;
}

} // namespace

// ---- quarter_element ----

quarter_element::quarter_element(translation_repository* repository) : interior(repository)
{
    // The element always has its line's policy: the Rundvik line's until its creator gives another.
    take_line_policy(*this, rundvik_policy());
}

object* quarter_element::do_clone() const
{
    return new quarter_element(*this);
}

std::string quarter_element::class_id() const
{
    return qrv_quarter_element;
}

int quarter_element::get_side_thickness() const
{
    const interior_info* policy = get_interior_info();
    return policy ? policy->get_side_thickness() : fallback_side_thickness;
}

// The offset from the element's outer corner to its module, which is also what has to be
// subtracted from the outer size. With 220 sides and both blendes, x and z are 440 in variant 2,
// 220 in variant 1 and 0 in variant 0. The y part is the policy's height allowance in all
// variants.
vector3<int> quarter_element::get_inset() const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return {0, 0, 0};
    }
    const int t = m_variant == 1 || m_variant == 2 ? policy->get_side_thickness() : 0;
    // The blende flags count in variant 2 alone; in the other variants they keep their values
    // without taking up room.
    const int bl = m_variant == 2 && m_blende_left ? blende_width : 0;
    const int br = m_variant == 2 && m_blende_right ? blende_width : 0;
    return {t + bl, policy->get_height_allowance(nullptr), t + br};
}

// Null when the element has no module yet, as before the first place, so callers must test the
// result.
quarter_element_module* quarter_element::get_module() const
{
    return dynamic_cast<quarter_element_module*>(interior::get_module(0));
}

std::vector<module*> quarter_element::get_modules() const
{
    std::vector<module*> modules;
    for (int i = 0; i < get_module_count(); ++i) {
        modules.push_back(interior::get_module(i));
    }
    return modules;
}

void quarter_element::delete_all_modules()
{
    // get_modules returns a copy of the list, so deleting modules does not disturb the loop.
    for (module* m : get_modules()) {
        interior::delete_child(m);
    }
}

// Tells whether the element could change to the variant at its present outer size. The current
// variant is accepted at once without measuring, so true for it says nothing about the legs.
bool quarter_element::fits_variant(int variant) const
{
    if (variant == m_variant) {
        return true;
    }
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return false;
    }
    // The outer size is fixed and the legs are what remains. A width of 7440 with a 220 side and a
    // 220 blende leaves 7000 in variant 2, but 7220 in variant 1, which is too long.
    int a = get_width();
    int b = get_depth();
    if (variant == 1 || variant == 2) {
        a -= policy->get_side_thickness();
        b -= policy->get_side_thickness();
    }
    if (variant == 2) {
        a -= m_blende_left ? blende_width : 0;
        b -= m_blende_right ? blende_width : 0;
    }
    if (!legs_fit(a, b)) {
        return false;
    }
    // Variant 0 has no sides of its own, so it needs a neighbour at either hand to carry the
    // shelves, and it cannot hold any shelf light.
    if (variant == 0) {
        // The cast is there because the search takes a non-const object; nothing is changed
        // through it.
        if (!find_descendants<shelf_light>(const_cast<quarter_element*>(this)).empty()) {
            return false;
        }
        const auto [left, right] = find_own_neighbours();
        return left && right;
    }
    return true;
}

// Looks for the nearest end side or walled run to the left and right of a world point. The point
// is measured in each candidate's own axes, so the candidates may be turned differently. The point
// must lie within the candidate's depth, and the gap may be at most 5000.
std::pair<object*, object*> quarter_element::find_linked_neighbours(const object_space* space,
                                                                    const vector3<int>& point) const
{
    if (!space) {
        return {nullptr, nullptr};
    }
    std::vector<sized_object*> candidates;
    std::vector<sized_object*> runs;
    for (const auto& [id, o] : space->get_objects()) {
        // Parts inside other objects are passed over, so an end side that belongs to a larger
        // object is not taken for a neighbour.
        if (o->get_parent() || o == this) {
            continue;
        }
        if (auto* side = dynamic_cast<end_side*>(o)) {
            candidates.push_back(side);
        } else if (auto* run = dynamic_cast<walled_interior*>(o)) {
            runs.push_back(run);
        }
    }
    // The runs go behind the end sides on purpose: the comparisons below use <=, so at equal
    // distance the later candidate wins and a run is preferred to an end side.
    candidates.insert(candidates.end(), runs.begin(), runs.end());
    int left_distance = neighbour_reach;
    int right_distance = neighbour_reach;
    object* left = nullptr;
    object* right = nullptr;
    for (sized_object* o : candidates) {
        const vector3<int> local = o->world_to_local(point);
        if (local.z < 0 || o->get_depth() < local.z) {
            continue;
        }
        // A left neighbour has the point beyond its right end. With a width of 6000 and the point
        // at x 7000, the distance is 1000.
        if (local.x >= o->get_width() && local.x - o->get_width() <= left_distance) {
            left_distance = local.x - o->get_width();
            left = o;
        }
        // A right neighbour has the point at or before its own left end, so its local x is zero or
        // negative and the distance is that value with the sign changed.
        if (local.x < 1 && -local.x <= right_distance) {
            right_distance = -local.x;
            right = o;
        }
    }
    return {left, right};
}

// Searches from a point inside the element, so the position and rotation must already be set;
// place calls it after both.
std::pair<object*, object*> quarter_element::find_own_neighbours() const
{
    return find_linked_neighbours(get_object_space(), local_to_world(own_point));
}

// Sets the variant without asking fits_variant. The blendes come first, since update_blendes also
// refits the module, and the sides are then redrawn from the new inset.
void quarter_element::set_variant(int variant)
{
    m_variant = variant;
    update_blendes();
    recalc_primitives();
}

void quarter_element::set_reversed(bool reversed)
{
    m_reversed = reversed;
    recalc_primitives();
    // The shelves' grain follows the flag.
    for (quarter_rounded_shelf* s : find_descendants<quarter_rounded_shelf>(this)) {
        // The colour stays the same, so on_set_color is called directly with it as old and new;
        // the shelf reads is_reversed again there.
        s->on_set_color(s->get_color(), s->get_color());
    }
}

void quarter_element::set_blende_left(bool value)
{
    m_blende_left = value;
    update_blendes();
    recalc_primitives();
}

void quarter_element::set_blende_right(bool value)
{
    m_blende_right = value;
    update_blendes();
    recalc_primitives();
}

// Brings the blende children in line with the variant and the two flags: sorts the existing ones
// by rotation, creates what is missing, collects what is surplus, then sizes and places the rest.
// The module is refitted at the end in every case, including variants without blendes.
void quarter_element::update_blendes()
{
    // The element's own blendes are its children; a blende found deeper (in
    // another blende of a damaged design) is a stray one.
    const std::vector<quarter_element_blende*> blendes = find_descendants<quarter_element_blende>(this);
    std::vector<object*> doomed;
    if (m_variant == 2) {
        quarter_element_blende* left = nullptr;
        quarter_element_blende* right = nullptr;
        for (quarter_element_blende* b : blendes) {
            if (b->get_parent() != this) {
                doomed.push_back(b);
                continue;
            }
            const double r = b->get_rotation();
            // A blende is known by its rotation alone: 0 is the left one, 90 the right one. The
            // first of each is kept; a second one or one at another angle is removed.
            if (std::abs(r) < 0.1 && !left) {
                left = b;
            } else if (std::abs(r - 90.0) < 0.1 && !right) {
                right = b;
            } else {
                doomed.push_back(b);
            }
        }
        auto make = [this]() {
            auto* b = new quarter_element_blende(get_repository());
            // A blende that the element refuses is still owned here and must be deleted; the null
            // result then skips its sizing below.
            if (!add_child_object(b)) {
                delete b;
                return static_cast<quarter_element_blende*>(nullptr);
            }
            // Coloured after it has been added, because the blende looks for its element through
            // its parents.
            b->set_color(get_color());
            return b;
        };
        if (!left && m_blende_left) {
            left = make();
        }
        if (!right && m_blende_right) {
            right = make();
        }
        // A blende whose flag is off is set to null as well as collected, so that the sizing below
        // does not touch a part about to be deleted.
        if (left && !m_blende_left) {
            doomed.push_back(left);
            left = nullptr;
        }
        if (right && !m_blende_right) {
            doomed.push_back(right);
            right = nullptr;
        }
        const interior_info* policy = get_interior_info();
        const int p = policy ? policy->get_height_allowance(nullptr) : 100;
        const int t = policy ? policy->get_side_thickness() : fallback_side_thickness;
        const vector3<int> inset = get_inset();
        const int w = get_width();
        const int h = get_height();
        const int d = get_depth();
        if (left) {
            left->set_rotation(0.0);
            // The size must come before the position, which reads the blende's depth back. The
            // front then lies at the element's depth: with d 5440, inset.z 440 and t 220 the
            // blende is 5050 deep and starts at z 390.
            left->set_size({blende_width, h - p, t / 2 + d - inset.z - 60});
            left->set_position({0, p, d - left->get_depth()});
        }
        if (right) {
            right->set_rotation(90.0);
            // Turned by 90 degrees, the blende has its depth along the element's x, so its length
            // comes from the width less the inset.
            right->set_size({blende_width, h - p, w - inset.x});
            right->set_position({w - right->get_depth(), p, blende_width});
        }
    } else {
        doomed.assign(blendes.begin(), blendes.end());
    }
    if (!doomed.empty() && is_reading_from_xml()) {
        log_error(xml_read_source::current() + ": rounded corner element " + get_id() + ": " +
                  std::to_string(doomed.size()) +
                  " blende(s) that the element does not carry (nested in another part, or a second one "
                  "for a side) removed");
    }
    // Deletion waits until the sorting is finished. The element's own blendes go through the plain
    // object deletion, a nested one through the part that holds it.
    delete_collected(*this, doomed, [this](object& parent, object& b) {
        &parent == this ? object::delete_child(&b) : parent.delete_child(&b);
    });
    adapt_module();
}

// Gives the module the room left inside the inset. Does nothing before the module exists or
// without a policy.
void quarter_element::adapt_module()
{
    quarter_element_module* m = get_module();
    if (!m || !get_interior_info()) {
        return;
    }
    const vector3<int> inset = get_inset();
    m->set_size({get_width() - inset.x, get_height() - inset.y, get_depth() - inset.z});
    m->set_position(inset);
}

// Makes a module with the element's policy, clear size and colour, not yet added or positioned:
// place inserts it and sets its position. The index is ignored, as the element works with a single
// module.
module* quarter_element::create_module(int)
{
    auto* m = new quarter_element_module(get_repository());
    m->set_interior_info(get_interior_info());
    const vector3<int> inset = get_inset();
    m->set_size({get_width() - inset.x, get_height() - inset.y, get_depth() - inset.z});
    m->set_color(get_color());
    return m;
}

bool quarter_element::accept_object(object* o)
{
    return dynamic_cast<quarter_element_module*>(o) || dynamic_cast<quarter_element_blende*>(o);
}

bool quarter_element::delete_child(object* child)
{
    // Modules leave through the interior's own deletion, while the blendes take the plain object
    // deletion.
    if (dynamic_cast<module*>(child)) {
        return interior::delete_child(child);
    }
    return object::delete_child(child);
}

void quarter_element::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior::on_set_size(old_size, new_size);
    // Blendes and module are refitted first, then the element's own side boards are recalculated
    // from the same new size.
    update_blendes();
    recalc_primitives();
}

// Computes the two side boards along the module's left edge and back. They are computed in every
// variant, but do_publish shows them in variants 1 and 2.
void quarter_element::recalc_primitives()
{
    interior::recalc_primitives();
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return;
    }
    const int t = policy->get_side_thickness();
    const int p = policy->get_height_allowance(nullptr);
    const vector3<int> inset = get_inset();
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    // The reversed flag decides which board runs through the corner. Not reversed, with w 5440,
    // inset.x 440 and t 220, the right board is 5050 long and starts at x 390, 50 inside the left
    // board, which covers 220 to 440. Reversed, the left board gets the extra length instead.
    const vector3<int> left = m_reversed ? vector3<int>(t, h - p, t / 2 + d - inset.z - 60)
                                         : vector3<int>(t, h - p, d - inset.z);
    const vector3<int> right = m_reversed ? vector3<int>(w - inset.x, h - p, t)
                                          : vector3<int>(t / 2 + w - inset.x - 60, h - p, t);
    m_left_side.set_size(vector3<double>(left));
    // Both boards stand just outside the module, one thickness before the inset, and end at the
    // element's outer width and depth.
    m_left_side.set_position(vector3<double>(inset.x - t, p, d - left.z));
    m_right_side.set_size(vector3<double>(right));
    m_right_side.set_position(vector3<double>(w - right.x, p, inset.z - t));
    set_need_prim_update();
}

void quarter_element::do_publish(unsigned flags)
{
    interior::do_publish(flags);
    if (m_variant == 1 || m_variant == 2) {
        add_primitive(&m_left_side, CATEGORY_ALL_VIEWS, flags);
        add_primitive(&m_right_side, CATEGORY_ALL_VIEWS, flags);
    }
}

void quarter_element::on_set_color(const refcount_ptr<object_color>& old_color,
                                   const refcount_ptr<object_color>& new_color)
{
    interior::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_left_side, new_color, false);
    apply_color_to_primitive(&m_right_side, new_color, false);
    // The whole element keeps one colour: a change on the element is handed on to its module,
    // shelves and blendes.
    apply_color_to_all(new_color);
}

void quarter_element::apply_color_to_all(const refcount_ptr<object_color>& color)
{
    // Also when the element has the colour already.
    set_color_with_children(color, false, true);
}

void quarter_element::on_interior_info_changed()
{
    interior::on_interior_info_changed();
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return;
    }
    // A new policy may not offer the present colour; the one it allows replaces it. Setting it
    // only when it differs avoids recolouring all parts for nothing.
    const refcount_ptr<object_color> allowed = policy->get_allowed_color(get_color(), this, 0);
    if (allowed && allowed != get_color()) {
        set_color(allowed);
    }
}

void quarter_element::do_read_from_xml(const xml::tag& element, const version& application,
                                       const version& collection)
{
    interior::do_read_from_xml(element, application, collection);
    // A missing variant reads as 1, sides without blendes. The blende flags default to true, so a
    // later change to variant 2 brings both blendes.
    m_variant = read_int_value(element, "variant", 1, 0, 2);
    m_reversed = read_bool_value(element, "reversed", false);
    m_blende_left = read_bool_value(element, "blende_left", true);
    m_blende_right = read_bool_value(element, "blende_right", true);
    // A read element whose file names no known line keeps the Rundvik line's
    // policy: its texts, sizes and filling need one.
    keep_line_policy(*this, rundvik_policy());
}

void quarter_element::on_xml_read(const version& application, const version& collection)
{
    // The blendes are checked against the flags here, once the read children are there to be
    // sorted. The shelves are coloured again because their grain depends on the element's reversed
    // flag.
    interior::on_xml_read(application, collection);
    update_blendes();
    for (quarter_rounded_shelf* s : find_descendants<quarter_rounded_shelf>(this)) {
        s->on_set_color(s->get_color(), s->get_color());
    }
    recalc_primitives();
}

void quarter_element::do_write_to_xml(xml::tag& element) const
{
    // The value names must stay the same as those in do_read_from_xml, or a saved element comes
    // back with the defaults.
    interior::do_write_to_xml(element);
    add_value(element, "variant", m_variant);
    add_value(element, "reversed", m_reversed);
    add_value(element, "blende_left", m_blende_left);
    add_value(element, "blende_right", m_blende_right);
}

// Reacts to shelf lights being added or removed, and to nothing else on that channel. A light
// brings variant 2; the removal of the last one leads back to variant 1 if the legs allow it.
void quarter_element::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    interior::on_message(message, channel);
    if (channel != MSG_CHANNEL_ADD_REMOVE_OBJECT || !message) {
        return;
    }
    const object* sender = message->get_sender();
    if (!dynamic_cast<const shelf_light*>(sender)) {
        return;
    }
    if (message->get_msg_id() == MSG_ID_OBJECT_ADD) {
        if (m_variant != 2) {
            set_variant(2);
        }
    } else if (message->get_msg_id() == MSG_ID_OBJECT_REMOVE) {
        const std::vector<shelf_light*> lights = find_descendants<shelf_light>(this);
        // The shelf sends the message before it deletes the light, so the light is still found
        // here. "Last" therefore means that no light other than the sender is left; an empty list
        // also counts.
        const bool last = std::all_of(lights.begin(), lights.end(), [sender](const shelf_light* l) { return l == sender; });
        // Without the blendes the legs grow by 220 each, so a clear leg of 7000 would become 7220.
        // In that case the element stays in variant 2.
        if (last && m_variant != 1 && fits_variant(1)) {
            set_variant(1);
        }
    }
}

// Carries out the change a newly added light asked for, then checks that an element without sides
// still has both neighbours. If one is gone it gets its own sides, or an error state when the legs
// do not fit variant 1.
void quarter_element::calc_env_dependencies()
{
    reset_error_state();
    interior::calc_env_dependencies();
    if (get_flag(FLAG_LIGHT_ADDED)) {
        if (m_variant != 2) {
            set_variant(2);
        }
        remove_flag(FLAG_LIGHT_ADDED);
    }
    // The neighbour test concerns variant 0 alone, which rests on the runs beside it; an element
    // just moved to variant 2 leaves here.
    if (m_variant != 0) {
        return;
    }
    const auto [left, right] = find_own_neighbours();
    if (left && right) {
        return;
    }
    if (fits_variant(1)) {
        set_variant(1);
    } else {
        set_error_state(1);
        set_error_msg_id("ERR_NO_SUPPORT_FOR_SHELVES");
    }
}

std::string quarter_element::get_display_name() const
{
    // Whole division: a thickness of 190 gives "19mm", 220 gives "22mm".
    return object_text(*this, "ODN_QUARTER_ROUNDED_ELEMENT") + " " + std::to_string(get_side_thickness() / 10) + "mm, " +
           object_text(*this, m_reversed ? "GT_LEFT" : "GT_RIGHT");
}

std::string quarter_element::get_qtx_group_code() const
{
    return "I018";
}

// The height without the policy's allowance. A reversed element exchanges width and depth, so an
// element of 5440 by 3440 is listed as 3440 by 5440.
vector3<int> quarter_element::get_catalog_size() const
{
    const int p = get_inset().y;
    return m_reversed ? vector3<int>(get_depth(), get_height() - p, get_width())
                      : vector3<int>(get_width(), get_height() - p, get_depth());
}

// The clear width of the module, not the outer width, so sides and blendes do not count; the outer
// width stands in while there is no module.
int quarter_element::get_width_type() const
{
    const quarter_element_module* m = get_module();
    return m ? m->get_width() : get_width();
}

int quarter_element::get_depth_type() const
{
    const quarter_element_module* m = get_module();
    return m ? m->get_depth() : get_depth();
}

// All elements share this one visitor object, so it must not be deleted by the caller.
adapt_interior_position_visitor* quarter_element::get_adapt_position_visitor()
{
    return &element_adapt_position;
}

// Snaps the corner to the neighbours found at the position. A left neighbour takes precedence for
// position and rotation, the right one is used alone otherwise, and with neither, or in precise
// placing, the element is placed freely.
bool quarter_element::adapt_placing_position(sized_object* placed, vector3<int>& position, object*)
{
    // The rules move and turn what is placed: the element itself, or the
    // place box that stands for it while it is added or measured.
    sized_object& o = placed ? *placed : *this;
    object_space* space = placing_space(o);
    if (!space) {
        return false;
    }
    const auto [left, right] = find_linked_neighbours(space, position);
    if ((!left && !right) || precise_placing()) {
        place_freely(*space, o, position);
        return true;
    }
    // The corner goes to the right end of the left neighbour. When there is also a right
    // neighbour, z is that one's origin seen from the left one, so the element meets both;
    // otherwise z is 0, the left neighbour's back.
    if (const auto* l = dynamic_cast<const sized_object*>(left)) {
        int z = 0;
        if (const auto* r = dynamic_cast<const sized_object*>(right)) {
            z = l->world_to_local(r->local_to_world(vector3<int>(0, 0, 0))).z;
        }
        position = l->local_to_world(vector3<int>(l->get_width(), 0, z));
        o.set_rotation(get_global_rotation(*l));
        return true;
    }
    const auto* r = dynamic_cast<const sized_object*>(right);
    position = r->local_to_world(vector3<int>(0, 0, 0));
    // The right neighbour stands at a right angle to the element, so its rotation less 90 degrees
    // gives the element's.
    o.set_rotation(mod_angle(get_global_rotation(*r) - 90.0));
    return true;
}

object_space* quarter_element::placing_space(const sized_object& placed) const
{
    // The placed box may be in a room while the element itself is not yet, so its room is asked
    // first.
    object_space* space = placed.get_object_space();
    return space ? space : get_object_space();
}

// Turns the object to a nearby wall, pulls the position to the surroundings and brings a point
// outside the room back to the wall. The height is left as it is.
void quarter_element::place_freely(const object_space& space, sized_object& placed, vector3<int>& position)
{
    const auto [nearest, distance] = space.get_nearest_wall(position);
    const bool inside = space.contains_point(position.x, position.z);
    const int attract = settings::attract_distance;
    if (!precise_placing() && nearest && (distance < attract || !inside)) {
        const wall* placing = get_snap_wall();
        // The wall once chosen is kept while the position stays within the attract distance of it.
        // Without this the rotation would jump between two walls near a corner.
        const bool far_from_placing =
            placing && std::abs(placing->world_to_local(vector3<double>(position)).z) > attract;
        if (!placing || far_from_placing) {
            set_snap_wall(nearest);
            placed.set_rotation(get_global_rotation(*nearest));
        }
    }
    bool snapped = false;
    const vector3<double> magnetized =
        space.magnetize(vector3<double>(position), attract, this, true, true, false, snapped, false);
    position = vector3<int>(static_cast<int>(std::floor(magnetized.x)), position.y,
                            static_cast<int>(std::floor(magnetized.z)));
    // Asked again after the magnetizing, which may have moved the point. The point is limited to
    // the wall's length and to z 0 or more in the wall's axes, then turned back into world
    // coordinates.
    if (nearest && !space.contains_point(position.x, position.z)) {
        // Onto the nearest wall's line.
        vector3<int> on_wall = nearest->world_to_local(position);
        on_wall.z = std::max(on_wall.z, 0);
        on_wall.x = std::clamp(on_wall.x, 0, nearest->get_width());
        position = nearest->local_to_world(on_wall);
    }
}

// Works out both legs and the height while the user drags. The legs may be negative, which means a
// drag to the other side; place straightens that out. False means the size is refused, although
// size has been changed by then.
bool quarter_element::adapt_placing_size(sized_object* placed, vector3<int>& size, object*)
{
    sized_object& o = placed ? *placed : *this;
    object_space* space = placing_space(o);
    if (!space) {
        return false;
    }
    // A leg of zero has no direction, so both get a small positive length; 2 against 1 keeps them
    // unequal when both were zero.
    if (size.x == 0) {
        size.x = 2;
    }
    if (size.z == 0) {
        size.z = 1;
    }
    const vector3<int> inset = get_inset();
    // What the inset adds to each leg. The limits below are for clear legs, so they are raised by
    // it: with an inset of 440 the smallest outer leg is 3440 and the largest 7440.
    const int ax = get_interior_info() ? inset.x : (m_variant == 0 ? 0 : fallback_side_thickness);
    const int az = get_interior_info() ? inset.z : (m_variant == 0 ? 0 : fallback_side_thickness);
    const auto [left, right] = find_linked_neighbours(space, o.local_to_world(own_point));
    const vector3<int> origin = o.local_to_world(vector3<int>(0, 0, 0));
    if (!precise_placing()) {
        // A left neighbour fixes the leg along z and a right one the leg along x, each ending at
        // that neighbour's front. The checks further down rely on this: a fixed leg can only be
        // refused, a free one is corrected.
        if (left) {
            size.z = depth_in_front(left, true, origin);
        }
        if (right) {
            size.x = depth_in_front(right, false, origin);
        }
    }
    bool result = true;
    if (!left && !right) {
        if (m_variant == 0) {
            result = false;
        }
        // In the first placing step there is no dragged size yet, so a start size is made up.
        if (get_placement_step() == 0) {
            // A first leg along the placing wall, towards its nearer end.
            size.x = min_leg + ax;
            const wall* placing = get_snap_wall();
            if (placing) {
                const vector3<double> at = placing->world_to_local(vector3<double>(o.get_position()));
                // In the right half of the wall the leg points back to the left, as a negative
                // length.
                if (std::abs(at.z) < settings::attract_distance && at.x > placing->get_width() / 2.0) {
                    size.x = -(min_leg + ax);
                }
            }
            const interior_info* policy = get_interior_info();
            const bool steel = get_module_info().has_fixed_depth_394();
            size.z = policy ? (steel ? policy->get_steel_shelf_depth() : policy->get_min_depth(this)) : size.z;
        }
        if (!precise_placing()) {
            vector3<int> turned = size;
            // The drag direction becomes a rotation of the placed object, and the size is taken
            // over in the turned axes. All later steps use that size.
            const int angle = quantize_direction(size, turned);
            size = turned;
            o.set_rotation(std::trunc(o.get_rotation() + angle));
        }
    }
    // The legs end at the walls and at the objects around; a leg that the
    // room cuts to nothing turns to the other side.
    const vector3<int> wanted = size;
    size = space->get_xz_bounds(&o, vector3<double>(0, 0, 0), vector3<double>(size), 0).enforce(size);
    // The direction is kept apart from the length, since the bounds may leave zero. A wanted 3440
    // cut to 0 gives -1, so the minimum check below makes it -3440.
    const int sx = size.x != 0 ? sign_of(size.x, 1) : -sign_of(wanted.x, -1);
    const int sz = size.z != 0 ? sign_of(size.z, 1) : -sign_of(wanted.z, -1);
    // The free ends are pulled to nearby objects in the second step alone, and before the limits,
    // so that the limits have the last word.
    if (!precise_placing() && get_placement_step() == 1) {
        bool snapped = false;
        const vector3<double> m = space->magnetize(vector3<double>(size), settings::attract_distance, this, true,
                                                   true, false, snapped, true);
        size = vector3<int>(static_cast<int>(std::floor(m.x)), static_cast<int>(std::floor(m.y)),
                            static_cast<int>(std::floor(m.z)));
    }
    if (std::abs(size.x) < min_leg + ax) {
        // The x leg is free without a right neighbour and is lengthened to the minimum; with one
        // its length is given and the size is refused.
        right ? void(result = false) : void(size.x = (min_leg + ax) * sx);
    }
    if (std::abs(size.z) < min_leg + az) {
        left ? void(result = false) : void(size.z = (min_leg + az) * sz);
    }
    // Both legs meet the minimum but neither reaches 5000. The x leg is stretched first, else the
    // z leg, whichever no neighbour fixes. With insets of 440, 3440 by 3440 becomes 5440 by 3440.
    if (std::abs(size.x) < pair_leg + ax && std::abs(size.z) < pair_leg + az) {
        if (!right) {
            size.x = (pair_leg + ax) * sx;
        } else if (!left) {
            size.z = (pair_leg + az) * sz;
        } else {
            result = false;
        }
    }
    if (std::abs(size.x) > max_leg + ax) {
        right ? void(result = false) : void(size.x = (max_leg + ax) * sx);
    }
    if (std::abs(size.z) > max_leg + az) {
        left ? void(result = false) : void(size.z = (max_leg + az) * sz);
    }
    if (m_variant == 0) {
        if (!left || !right) {
            // Tells the user why the placing fails, as a missing neighbour cannot be put right by
            // another size.
            note_refusal(catalogue_text_with("ERR_PLACE_NEEDS_TWO_RUNS", {get_display_name()}));
        }
        result = result && left && right;
        for (const auto& [neighbour, is_left] : {std::pair{left, true}, std::pair{right, false}}) {
            if (const module_side* side = offered_side(neighbour, is_left)) {
                // The element's corner must not lie behind the back of a run's side, or the
                // shelves would have no board beside them there.
                result = result && side->world_to_local(origin).z >= 0;
            }
        }
    }
    const int room = space->get_height();
    // The level of the obstacles depends on the area covered, so it is looked up after the legs
    // are final.
    const int floor = find_obstacle_limits(&o, space, size).level;
    // The lower of the two neighbours sets the top. In a room 25000 high with one neighbour
    // reaching 22000 and a level of 100, the height is 21900.
    size.y = std::min(top_of(left, true, room), top_of(right, false, room)) - floor;
    return result;
}

// Order matters here: position and size first, since the neighbours are found from them; then the
// colour, which create_module copies; then the module, which is inserted and positioned before it
// is filled.
object* quarter_element::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    // Turns the negative legs that adapt_placing_size may return into a moved corner with positive
    // lengths.
    correct_for_negative_size(p, s, this);
    set_position(p);
    set_size(s);
    const auto [left, right] = find_own_neighbours();
    if (left) {
        set_color(left->get_color());
    } else if (right) {
        set_color(right->get_color());
    }
    // Placing an element again, as in a move, keeps its module and shelves.
    if (!get_module()) {
        module* m = create_module(0);
        insert_module(m, get_inset().x);
        m->set_position(get_inset());
        const object_space* space = get_object_space();
        m->fill(space ? space->get_height() : get_height(), false);
    }
    // With a run on the right and none on the left, the element is reversed, so the left board
    // runs through the corner and the shelves' grain turns.
    if (dynamic_cast<walled_interior*>(right) && !dynamic_cast<walled_interior*>(left)) {
        set_reversed(true);
    }
    return this;
}

// ---- quarter_element_module ----

quarter_element_module::quarter_element_module(translation_repository* repository) : module(repository) {}

object* quarter_element_module::do_clone() const
{
    return new quarter_element_module(*this);
}

std::string quarter_element_module::class_id() const
{
    return qrv_quarter_element_module;
}

void quarter_element_module::do_publish(unsigned flags)
{
    // A plain object's publishing: no module outlines.
    interior_object::do_publish(flags);
}

std::string quarter_element_module::get_display_name() const
{
    const interior_info* policy = get_interior_info();
    return (policy ? policy->get_display_name() + " " : std::string()) +
           object_text(*this, "ODN_QUARTER_ROUNDED_ELEMENT");
}

bool quarter_element_module::accept_object(object* o)
{
    return dynamic_cast<quarter_rounded_shelf*>(o) != nullptr;
}

// Deleting a shelf takes its lights along, so the element is told through one of them beforehand,
// while the lights can still be found.
bool quarter_element_module::delete_child(object* child)
{
    if (auto* s = dynamic_cast<quarter_rounded_shelf*>(child)) {
        const std::vector<shelf_light*> lights = find_descendants<shelf_light>(s);
        quarter_element* element = element_of(this);
        if (!lights.empty() && element) {
            element->on_message(refcount_ptr<object_message>(new object_message(lights.front(), MSG_ID_OBJECT_REMOVE)),
                                MSG_CHANNEL_ADD_REMOVE_OBJECT);
        }
    }
    return module::delete_child(child);
}

module_resize_visitor* quarter_element_module::get_resize_visitor()
{
    // One visitor serves all modules and holds the module that asked last, so it has to be used
    // before another module asks for it.
    static quarter_element_module_resize_visitor resize;
    resize.set_module(this);
    return &resize;
}

// Finds the height the module can have under the ceiling. The wanted top is measured from the
// floor with the ceiling clearance added, lowered at four points of the plan, and turned back into
// a module height.
int quarter_element_module::adapt_to_parent_interior(const vector3<int>& size)
{
    object_space* space = get_object_space();
    const auto* element = dynamic_cast<const interior*>(get_parent());
    if (!space || !element) {
        // Without a room or a parent interior nothing limits the module and the wanted height
        // stands.
        return size.y;
    }
    const interior_info* policy = get_interior_info();
    const int clearance = policy ? policy->get_ceiling_clearance() : 0;
    const int y0 = element->get_position().y;
    const int own_y = get_position().y;
    int r = std::min(size.y, element->get_height()) + y0 + own_y + clearance;
    for (const int x : {0, size.x}) {
        // The negative z reaches back from the module to the element's own back, so a slope behind
        // the side is noticed too.
        for (const int z : {-get_position().z, size.z}) {
            const vector3<int> p = local_to_world(vector3<int>(x, 0, z));
            r = space->limit_height_at(p.x, p.z, r);
        }
    }
    r -= y0;
    if (policy) {
        // Example with a policy: height 22000, own y 640, clearance 100 and the element on the
        // floor give 22740. A ceiling at 22000 lowers this to 22000, and 740 less leaves 21260.
        r -= clearance + own_y;
    }
    // A reduced height is moved to the policy's raster, unless the element is flagged as off the
    // raster; when the policy finds no position the exact height stays.
    if (policy && r < element->get_height() && policy->adapts_side_positions() &&
        !element->get_flag("FLAG_HEIGHTS_NOT_ON_RASTER")) {
        int snapped = r;
        if (policy->snap_module_position(r, snapped, 0, r, this, element)) {
            r = snapped;
        }
    }
    return r;
}

void quarter_element_module::fill(int room_height, bool)
{
    build_default_filling(room_height);
}

// Replaces all shelves by the default ones: one at the base height, one at the top and one on each
// raster level with enough room above it. Without a policy the module ends up empty.
void quarter_element_module::build_default_filling(int room_height)
{
    clear_child_objects();
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return;
    }
    auto* first = new quarter_rounded_shelf(get_repository());
    first->set_interior_info(policy);
    // Added before it is sized, because a shelf builds its outline only below such a module.
    if (!add_object(first)) {
        delete first;
        return;
    }
    vector3<int> position(0, policy->get_base_height(), 0);
    first->adapt_placing_position(first, position, this);
    first->set_position(position);
    vector3<int> size(get_width(), policy->get_default_thickness(nullptr, nullptr), get_depth());
    first->adapt_placing_size(first, size, this);
    first->set_size(size);
    // Clones are taken from the finished first shelf, so policy and size come with them and only
    // the height has to be set.
    auto clone_at = [&](int y) {
        auto* s = static_cast<quarter_rounded_shelf*>(first->clone());
        if (!add_object(s)) {
            delete s;
            return;
        }
        vector3<int> at(0, y, 0);
        s->adapt_placing_position(s, at, this);
        s->set_position(at);
    };
    clone_at(get_max_height(room_height));
    const std::vector<int> levels = raster_shelf_levels(get_height(), policy->get_base_height(),
                                                        policy->get_raster_offset(nullptr, this),
                                                        policy->get_raster_start_height(get_raster_variant()));
    for (const int y : levels) {
        // Leaves more than 960 between a raster shelf and the module's top: at a height of 22000 a
        // level of 21039 is filled and 21040 is not.
        if (y + 960 < get_height()) {
            clone_at(y);
        }
    }
}

// The highest shelf strictly below the point, or null. Both ends of the shelf's width count as
// inside, and z is not looked at, so the rounded front plays no part.
quarter_rounded_shelf* quarter_element_module::find_shelf_below(const vector3<int>& point) const
{
    quarter_rounded_shelf* best = nullptr;
    for (object* child : get_child_objects()) {
        auto* s = dynamic_cast<quarter_rounded_shelf*>(child);
        if (!s) {
            continue;
        }
        const int x = s->get_position().x;
        if (point.x < x || point.x > x + s->get_width() || s->get_position().y >= point.y) {
            continue;
        }
        if (!best || s->get_position().y > best->get_position().y) {
            best = s;
        }
    }
    return best;
}

void quarter_element_module_resize_visitor::visit(quarter_rounded_shelf& part)
{
    // Of the shelves above a lowered top only one moves down to the top; a
    // shelf whose level another shelf already holds or lies above goes, so
    // that no two shelves end on one level.
    module* m = get_module();
    // With shelves at 18000 and 20000 and the top lowered to 17000, the first one visited finds
    // the other above its landing level and is marked. The second then skips the marked one and
    // moves down, so the last visited remains.
    if (m && !fits_in_height(&part)) {
        vector3<int> landing = part.get_position();
        // Works on a copy of the position: the shelf itself has not moved when the others are
        // compared with its landing level.
        if (part.adapt_placing_position(&part, landing, m)) {
            for (const object* child : m->get_child_objects()) {
                const auto* other = dynamic_cast<const quarter_rounded_shelf*>(child);
                if (other && other != &part && !other->is_marked_for_delete() &&
                    other->get_position().y >= landing.y) {
                    part.mark_for_delete(true);
                    return;
                }
            }
        }
    }
    replace_part(&part);
}

// ---- quarter_element_blende ----

quarter_element_blende::quarter_element_blende(translation_repository* repository) : interior_object(repository)
{
    set_id("quarter_element_blende");
    set_flag("FLAG_CONTEXT_MENU_NONE");
}

object* quarter_element_blende::do_clone() const
{
    return new quarter_element_blende(*this);
}

std::string quarter_element_blende::class_id() const
{
    return qrv_quarter_element_blende;
}

void quarter_element_blende::on_set_color(const refcount_ptr<object_color>& old_color,
                                          const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_first, new_color, true);
    apply_color_to_primitive(&m_second, new_color, true);
    quarter_element* element = element_of(this);
    // A blende coloured on its own passes the colour to the whole element. The flag on the element
    // stops this while all parts are being coloured, or each blende would start the colouring
    // again.
    if (element && !element->get_flag(FLAG_COLORING_ALL)) {
        element->apply_color_to_all(new_color);
    }
}

void quarter_element_blende::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_first, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_second, CATEGORY_ALL_VIEWS, flags);
}

// The blende is drawn as two boards of 800, each 200 in from an end, with a gap between. At a
// depth of 3050 they cover z 200 to 1000 and 2050 to 2850.
void quarter_element_blende::recalc_primitives()
{
    interior_object::recalc_primitives();
    const int h = get_height();
    m_first.set_size(vector3<double>(blende_width, h, 800));
    m_first.set_position(vector3<double>(0, 0, 200));
    m_second.set_size(vector3<double>(blende_width, h, 800));
    m_second.set_position(vector3<double>(0, 0, get_depth() - 200 - 800));
    set_need_prim_update();
}

std::string quarter_element_blende::get_display_name() const
{
    return object_text(*this, "ODN_BLENDE");
}

// ---- quarter_rounded_shelf ----

std::vector<vector3<double>> rounded_shelf_outline(int width, int depth)
{
    const double w = width;
    const double d = depth;
    // The radius leaves 200 straight on the shorter leg. A shelf of 5000 by 3000 has radius 2800
    // around x 2200, z 200.
    const double r = std::min(width, depth) - 200;
    std::vector<vector3<double>> outline = {{0, 0, 0}, {0, 0, d}};
    // At 200 or less no arc is possible, and the front corner is left square.
    if (r <= 0) {
        outline.emplace_back(w, 0, d);
    } else {
        // Ten points, 10 degrees apart, run clockwise from the front edge to the right edge: for
        // 5000 by 3000 from x 2200, z 3000 to x 5000, z 200.
        const double step = (0.0 - std::numbers::pi / 2) / 9;
        for (int i = 0; i < 10; ++i) {
            const double a = std::numbers::pi / 2 + i * step;
            outline.emplace_back((w - r) + r * std::cos(a), 0, (d - r) + r * std::sin(a));
        }
    }
    outline.emplace_back(w, 0, 0);
    return outline;
}

quarter_rounded_shelf::quarter_rounded_shelf(translation_repository* repository) : interior_object(repository)
{
    set_id("quarter_rounded_shelf");
    m_extrusion.set_backface_culling(false);
}

object* quarter_rounded_shelf::do_clone() const
{
    return new quarter_rounded_shelf(*this);
}

std::string quarter_rounded_shelf::class_id() const
{
    return qrv_quarter_rounded_shelf;
}

void quarter_rounded_shelf::recalc_primitives()
{
    interior_object::recalc_primitives();
    // Outside an element's module the shelf keeps its former shape; the outline is made once it
    // has the right parent.
    if (!dynamic_cast<const quarter_element_module*>(get_parent())) {
        return;
    }
    // Polygon and path are cleared first, since the vertices are appended and a second calculation
    // would otherwise add to the old outline.
    m_extrusion.clear_polygon();
    for (const vector3<double>& v : rounded_shelf_outline(get_width(), get_depth())) {
        m_extrusion.add_polygon_vertex(v);
    }
    m_extrusion.clear_path();
    const double h = get_height();
    m_extrusion.add_path_vertex({0, 0, 0});
    m_extrusion.add_path_vertex({0, h, 0});
    m_extrusion.add_path_vertex({0, h + 1, 0});
    set_need_prim_update();
}

void quarter_rounded_shelf::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_extrusion, CATEGORY_ALL_VIEWS, flags);
}

void quarter_rounded_shelf::on_set_color(const refcount_ptr<object_color>& old_color,
                                         const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    const quarter_element* element = element_of(this);
    // The last argument turns the grain with the element's reversed flag; a shelf that has no
    // element yet is treated as not reversed.
    apply_color_to_primitive(&m_extrusion, new_color, !element || !element->is_reversed());
}

bool quarter_rounded_shelf::has_shelf_lights() const
{
    return std::any_of(get_child_objects().begin(), get_child_objects().end(),
                       [](const object* o) { return dynamic_cast<const shelf_light*>(o) != nullptr; });
}

// A light brings blendes, which shorten the legs. In variant 1 a width of 5220 with a 220 side has
// a leg of 5000; a left blende cuts it to 4780, and with the other leg below 5000 too, the light
// is not allowed.
bool quarter_rounded_shelf::allows_light() const
{
    const quarter_element* element = element_of(this);
    return !element || element->fits_variant(2);
}

bool quarter_rounded_shelf::accept_object(object* o)
{
    return dynamic_cast<shelf_light*>(o) != nullptr;
}

bool quarter_rounded_shelf::do_add_object(object* child, bool& handled)
{
    if (dynamic_cast<shelf_light*>(child)) {
        if (quarter_element* element = element_of(this)) {
            // Only notes the light on the element; the variant changes later in the element's
            // calc_env_dependencies, not in the middle of adding a child.
            element->set_flag(FLAG_LIGHT_ADDED);
        }
    }
    handled = false;
    return true;
}

bool quarter_rounded_shelf::delete_child(object* child)
{
    if (dynamic_cast<shelf_light*>(child)) {
        if (quarter_element* element = element_of(this)) {
            // Must come before the deletion, since the element compares the sender with the lights
            // it still finds.
            element->on_message(refcount_ptr<object_message>(new object_message(child, MSG_ID_OBJECT_REMOVE)),
                                MSG_CHANNEL_ADD_REMOVE_OBJECT);
        }
    }
    return interior_object::delete_child(child);
}

void quarter_rounded_shelf::calc_env_dependencies()
{
    reset_error_state();
    interior_object::calc_env_dependencies();
    const quarter_element* element = element_of(this);
    // The element's error, such as a missing neighbour in variant 0, is shown on each shelf too.
    // The shelf's own state is reset first, so the error goes once the element has none.
    if (element && element->get_error_state() != 0) {
        set_error_state(element->get_error_state());
        set_error_msg_id(element->get_error_msg_id());
    }
}

// A shelf fills its module's plan, so x and z are always 0 and the height alone is chosen, by the
// module's snapping. Any other reference is refused.
bool quarter_rounded_shelf::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* m = dynamic_cast<const quarter_element_module*>(reference);
    if (!m) {
        return false;
    }
    position.x = 0;
    position.z = 0;
    return m->snap_part_height(position.y, 0);
}

bool quarter_rounded_shelf::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* m = dynamic_cast<const quarter_element_module*>(reference);
    if (!m) {
        return false;
    }
    // Width and depth are the module's clear size whatever was asked for. The thickness comes from
    // the policy; without one the given value stays.
    size.x = m->get_width();
    size.z = m->get_depth();
    if (const interior_info* policy = m->get_interior_info()) {
        size.y = policy->get_default_thickness(this, m);
    }
    return true;
}

// The order text: the line, the shelf, and its lights. A rounded shelf is
// not a shelf of the carcass parts and carries nothing but lights, so no rod
// hangs under it.
std::string quarter_rounded_shelf::get_display_name() const
{
    const interior_info* policy = get_interior_info();
    std::string text = (policy ? policy->get_display_name() + " " : std::string()) +
                       object_text(*this, "ODN_ROUNDED_CORNER_SHELF");
    if (has_shelf_lights()) {
        text += " (+" + object_text(*this, "ODN_SHELF_LIGHT") + ")";
    }
    return text;
}

} // namespace zel
