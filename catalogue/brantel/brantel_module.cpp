// The Brantel module: what it admits, the fronts it makes for its element,
// its drawers' colour and grip, and the places its parts may take.
#include "catalogue/brantel/brantel_module.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_fronts.h"
#include "catalogue/brantel/brantel_parts.h"
#include "catalogue/brantel/brantel_turning_door.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/messages.h"

#include <cmath>
#include <memory>

namespace zel {

namespace brantel_module_rules {

// The element's kind as the flags of the module's direct parent tell it.
bool parent_has(const object& module, const char* flag)
{
    // A module that has not been added to an element has no parent and counts as neither a drawer
    // nor a flap module.
    const object* parent = module.get_parent();
    return parent && parent->get_flag(flag);
}

// The module's height in whole 100 mm, rounded half up.
int height_in_hundreds(int height)
{
    // For example, 5400 gives 5 and 5600 gives 6.
    return static_cast<int>(std::floor(height * 0.001 + 0.5));
}

// Returns the pointer itself by reference, so get_resize_visitor can fill it and
// release_brantel_module_statics can empty it. All modules share this one visitor.
std::unique_ptr<walled_module_resize_visitor>& resize_visitor()
{
    static std::unique_ptr<walled_module_resize_visitor> visitor;
    return visitor;
}

// Whether the two grips are alike: class, colour and size.
bool same_grip(const interior_grip& a, const interior_grip& b)
{
    const refcount_ptr<object_color> ca = a.get_color();
    const refcount_ptr<object_color> cb = b.get_color();
    // Two missing colours count as the same, as do two separate colour objects with equal ids. One
    // missing colour against a present one counts as different.
    const bool same_color = ca.get() == cb.get() || (ca && cb && ca->get_id() == cb->get_id());
    return a.class_id() == b.class_id() && same_color && a.get_size() == b.get_size();
}

} // namespace brantel_module_rules

// Pointers handed out by get_resize_visitor are dead after this call. A later request builds a new
// visitor.
void release_brantel_module_statics()
{
    brantel_module_rules::resize_visitor().reset();
}

brantel_module::brantel_module(translation_repository* repository) : walled_module(repository)
{
    set_id("Brantel Shelf Module");
    set_layer_index(get_layer(layer_interiors));
    // Behind the module stands its element's back board: a click inside an
    // open element finds the board, so a colour dropped there colours the
    // element and a right-click opens the element's menu.
    set_publishes_pick_back(false);
}

void brantel_module::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&) {}

object* brantel_module::do_clone() const
{
    return new brantel_module(*this);
}

void brantel_module::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    walled_module::do_read_from_xml(element, application, collection);
    // Done after the base's read, so that the line named in the file does not have the last word.
    keep_brantel_line(*this, element);
}

std::string brantel_module::class_id() const
{
    return qrv_brantel_module;
}

// Reacts only to a colour change sent by a Brantel drawer; other messages and senders are dropped.
void brantel_module::on_message(const refcount_ptr<object_message>& message, const std::string&)
{
    if (!message || message->get_msg_id() != MSG_ID_COLOR_CHANGED ||
        !dynamic_cast<const color_change_message*>(message.get())) {
        return;
    }
    auto* sender = dynamic_cast<brantel_drawer*>(message->get_sender());
    if (!sender) {
        return;
    }
    const refcount_ptr<object_color> color = sender->get_color();
    // While the flag is up, the module itself is colouring its drawers, here or in
    // rebuild_drawers. Their messages must not start another round, or the drawers would keep
    // recolouring each other.
    if (get_flag(FLAG_COLORING_ALL) || !color) {
        return;
    }
    set_flag(FLAG_COLORING_ALL);
    for (brantel_drawer* d : find_brantel_drawers(this)) {
        if (d != sender) {
            d->set_color(color);
        }
    }
    remove_flag(FLAG_COLORING_ALL);
}

// The decision rests on the direct parent's flags, so the module must already be in its element
// before parts are added; without a parent it refuses everything.
bool brantel_module::accept_object(object* o)
{
    const object* parent = get_parent();
    if (!parent || !o) {
        return false;
    }
    const bool drawer_element = parent->get_flag(FLAG_ELEMENT_FOR_DRAWER);
    const bool flap_element = parent->get_flag(FLAG_ELEMENT_FOR_FLAP);
    if (dynamic_cast<brantel_shelf*>(o) || dynamic_cast<brantel_divider*>(o)) {
        return !drawer_element;
    }
    if (dynamic_cast<brantel_flap*>(o)) {
        return flap_element;
    }
    if (dynamic_cast<brantel_drawer*>(o)) {
        return drawer_element;
    }
    if (dynamic_cast<brantel_turning_door*>(o)) {
        return !drawer_element && !flap_element;
    }
    return false;
}

void brantel_module::calc_env_dependencies()
{
    // The walled module's read marks its shelves for a depth refit, which
    // the Brantel module does not run: a read design keeps its sizes.
    remove_flag("FLAG_RECALC_SHELF_DEPTHS");
    update_front_overlaps();
}

// Calls module's hook directly and so passes over the one of walled_module. The internal width is
// the full width because the side boards belong to the element and stand outside the module.
void brantel_module::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    module::on_set_size(old_size, new_size);
    set_internal_width(new_size.x);
}

module_resize_visitor* brantel_module::get_resize_visitor()
{
    auto& visitor = brantel_module_rules::resize_visitor();
    if (!visitor) {
        visitor = std::make_unique<walled_module_resize_visitor>();
    }
    // The shared visitor is aimed at this module on each request. A caller must finish with it
    // before another module asks for it.
    visitor->set_module(this);
    return visitor.get();
}

bool brantel_module::check_standard_width()
{
    return true;
}

int brantel_module::get_backpanel_space() const
{
    return 0;
}

// In a flap element the height passed in is overwritten. With a module height of 6000 and a
// thickness of 220 it becomes 2890, which puts the middle of the board at 3000. The base then
// applies its raster to that value.
bool brantel_module::snap_part_height(int& height, int part_kind) const
{
    if (brantel_module_rules::parent_has(*this, FLAG_ELEMENT_FOR_FLAP)) {
        const interior_info* policy = get_interior_info();
        const int t = policy ? policy->get_default_thickness(nullptr, this) : 220;
        height = (get_height() - t) / 2;
    }
    return module::snap_part_height(height, part_kind);
}

// The room height plays no part. In an element 6000 high the limit starts at 5360; it is replaced
// by the policy's snapped value only if the snapping succeeds.
int brantel_module::get_max_height(int) const
{
    if (!dynamic_cast<const brantel_element_base*>(get_parent())) {
        return get_height() - 500;
    }
    int r = get_height() - 640;
    if (const interior_info* policy = get_interior_info()) {
        int snapped = r;
        if (policy->snap_part_position(r, snapped, 0, r, this, 1)) {
            r = snapped;
        }
    }
    return r;
}

// The pair is front and back, measured from the module's back. At a depth of 3220 it is {3220, 0},
// in a flap element {2420, 0}. Dividers take their depth from the difference.
std::pair<double, double> brantel_module::get_depth_under_slope(int)
{
    double front = get_depth();
    if (brantel_module_rules::parent_has(*this, FLAG_ELEMENT_FOR_FLAP)) {
        front = get_depth() - 800;
    }
    return {front, static_cast<double>(get_backpanel_space())};
}

// Starts with the whole inner width and narrows it to the nearest divider on either side of the
// point. In a module 7560 wide with a divider 220 wide at x 3670, a point at x 5000 gets {3890,
// 7560} and one at x 1000 gets {0, 3670}.
std::pair<int, int> brantel_module::get_internal_x_range(const vector3<int>& point) const
{
    int left = 0;
    int right = get_internal_width();
    for (const object* child : get_child_objects()) {
        const auto* divider = dynamic_cast<const brantel_divider*>(child);
        if (!divider || divider->is_marked_for_delete()) {
            continue;
        }
        const vector3<int> p = divider->get_position();
        const vector3<int> s = divider->get_size();
        // A divider counts only if it covers the point's height. Its lower end is included and its
        // upper end is not.
        if (!(p.y <= point.y && point.y < p.y + s.y)) {
            continue;
        }
        // The side is decided by the divider's centre line. A point exactly on it is limited on
        // neither side by that divider.
        const int c = p.x + s.x / 2;
        if (p.x + s.x > left && point.x > c) {
            left = p.x + s.x;
        }
        if (p.x < right && point.x < c) {
            right = p.x;
        }
    }
    return {left, right};
}

// Drawers inside a drawer_sub_module_v2 are left alone, and so is the drawer that brought the
// grip. A null grip changes nothing.
void brantel_module::update_push_to_open_grips(variable_size_drawer* drawer, interior_grip* grip)
{
    if (!grip) {
        return;
    }
    for (brantel_drawer* d : find_brantel_drawers(this)) {
        if (d == drawer || dynamic_cast<drawer_sub_module_v2*>(d->get_parent())) {
            continue;
        }
        const interior_grip* g = d->get_grip();
        // Drawers that already have an equal grip are skipped, so calling this again with the same
        // grip replaces nothing.
        if (g && brantel_module_rules::same_grip(*g, *grip)) {
            continue;
        }
        // The flag is up only during the replacement and marks it as following another drawer's
        // change.
        d->set_flag(FLAG_PASSIVE_GRIP_CHANGE);
        d->replace_grip(grip);
        d->remove_flag(FLAG_PASSIVE_GRIP_CHANGE);
    }
}

// It has to be a brantel_shelf and not a plain shelf, because accept_object tests for that type.
shelf* brantel_module::create_shelf()
{
    return new brantel_shelf(get_repository());
}

steel_shelf* brantel_module::create_steel_shelf()
{
    return new steel_shelf(get_repository());
}

// As with the shelf, the Brantel type is needed for accept_object to admit the drawer.
variable_size_drawer* brantel_module::create_variable_size_drawer()
{
    return new brantel_drawer(get_repository());
}

// Called once the module sits in its element and has its size. A drawer element gets a new set on
// each call, whereas a flap element that already has a flap keeps it.
void brantel_module::create_element_fronts()
{
    brantel_element_base* element = find_brantel_element(this);
    if (!element) {
        return;
    }
    if (element->get_flag(FLAG_ELEMENT_FOR_DRAWER)) {
        rebuild_drawers(1);
        return;
    }
    if (!element->get_flag(FLAG_ELEMENT_FOR_FLAP) || !find_brantel_flaps(this).empty()) {
        return;
    }
    auto made = std::make_unique<brantel_flap>(get_repository());
    made->set_interior_info(get_interior_info());
    brantel_flap* flap = made.get();
    // The module takes the flap over only if it accepts it; otherwise made still owns it and
    // destroys it on return.
    if (!add_child_object(flap)) {
        return;
    }
    made.release();
    // The flap is fitted after it has been added, starting from the module's origin and full size
    // and letting its own placing rules correct both.
    vector3<int> position(0, 0, 0);
    flap->adapt_placing_position(flap, position, this);
    flap->set_position(position);
    vector3<int> size = get_size();
    flap->adapt_placing_size(flap, size, this);
    flap->set_size(size);
    flap->set_flag(FLAG_NO_DELETE);
    flap->set_flag(FLAG_NO_DRAG);
    flap->create_default_grip();
}

// Each list adds up to the rounded height, for example 3000 + 2000 for 5. An empty list makes
// rebuild_drawers leave the existing drawers in place.
std::vector<int> brantel_module::get_drawer_heights(int variant) const
{
    const int a = 2000;
    const int b = 3000;
    switch (brantel_module_rules::height_in_hundreds(get_height())) {
    case 2:
        return {a};
    case 3:
        return {b};
    case 4:
        return {a, a};
    case 5:
        return {b, a};
    case 6:
        if (variant == 1) {
            return {b, b};
        }
        if (variant == 2) {
            return {a, a, a};
        }
        return {};
    default:
        return {};
    }
}

// Works in two passes: the new drawers are made and stacked from the bottom up, then they take
// over colour and grip from the old set, which is marked for deletion at the very end.
void brantel_module::rebuild_drawers(int variant)
{
    const std::vector<int> heights = get_drawer_heights(variant);
    // Collected before the first new drawer is added; afterwards the search could no longer tell
    // old from new.
    const std::vector<brantel_drawer*> old = find_brantel_drawers(this);
    std::vector<brantel_drawer*> made;
    int y = 0;
    for (int h : heights) {
        auto owned = std::make_unique<brantel_drawer>(get_repository());
        owned->set_interior_info(get_interior_info());
        brantel_drawer* drawer = owned.get();
        // A refused drawer is destroyed and takes up no height, so the next one is tried at the
        // same y.
        if (!add_child_object(drawer)) {
            continue;
        }
        owned.release();
        vector3<int> position(0, y, 0);
        drawer->adapt_placing_position(drawer, position, this);
        drawer->set_position(position);
        vector3<int> size = get_size();
        size.y = h;
        drawer->adapt_placing_size(drawer, size, this);
        // The front takes the height as adapt_placing_size left it, which need not be h.
        drawer->set_front_height(size.y);
        drawer->set_size(size);
        drawer->set_flag(FLAG_NO_DELETE);
        drawer->set_flag(FLAG_NO_DRAG);
        drawer->set_flag(FLAG_PASSIVE_GRIP_CHANGE);
        if (old.empty()) {
            // The first set: each drawer its own default grip.
            drawer->add_default_grip();
        }
        drawer->update_grips();
        drawer->remove_flag(FLAG_PASSIVE_GRIP_CHANGE);
        drawer->adapt_vertical_overlaps();
        made.push_back(drawer);
        // The stack grows by the nominal height, not by the adapted size.y. For the heights 3000
        // and 2000 the drawers start at 0 and 3000.
        y += h;
    }
    // With no old set there is nothing to take over. With no new one the old drawers must stay, or
    // the element would be left empty.
    if (old.empty() || made.empty()) {
        return;
    }
    interior_grip* grip = old.front()->get_grip();
    const refcount_ptr<object_color> color = old.front()->get_color();
    // Keeps on_message quiet while the drawers are coloured one by one.
    set_flag(FLAG_COLORING_ALL);
    for (brantel_drawer* drawer : made) {
        if (color) {
            drawer->set_color(color);
        }
        drawer->set_flag(FLAG_PASSIVE_GRIP_CHANGE);
        drawer->replace_grip(grip);
        drawer->remove_flag(FLAG_PASSIVE_GRIP_CHANGE);
    }
    remove_flag(FLAG_COLORING_ALL);
    // Marked last, because the grip copied above belongs to the first of these drawers.
    for (brantel_drawer* drawer : old) {
        drawer->mark_for_delete(true);
    }
}

void brantel_module::toggle_drawer_variant()
{
    const brantel_element_base* element = find_brantel_element(this);
    if (!element || !element->get_flag(FLAG_ELEMENT_FOR_DRAWER)) {
        return;
    }
    if (brantel_module_rules::height_in_hundreds(get_height()) != 6) {
        return;
    }
    const std::vector<brantel_drawer*> drawers = find_brantel_drawers(this);
    // The first drawer shows the present variant, and the other one is chosen: 3000 leads to
    // variant 2, 2000 to variant 1. Without drawers, variant 1 is built.
    const int variant = !drawers.empty() && drawers.front()->get_height() > 2000 ? 2 : 1;
    rebuild_drawers(variant);
}

} // namespace zel
