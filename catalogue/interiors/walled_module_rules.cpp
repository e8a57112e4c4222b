// zel::walled_module: which children it takes and what deleting one does,
// the messages of its doors and back panel, its display name, the height it
// takes under its interior and the room, the common drawer level of the
// interior, glass insets, push-to-open grips, the internal sides' levels and
// the blocked check.
#include "catalogue/interiors/walled_module.h"

#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/interiors/conflict_visitor.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zel {

namespace {

// Policy values where a module has no line.
constexpr int walled_module_ceiling_clearance = 220;
// Applies when no policy is found and either the interior or the module carries
// FLAG_HEIGHTS_NOT_ON_RASTER. With a policy, its own two clearances replace this value and the one
// above.
constexpr int walled_module_raster_free_clearance = 100;

// The children a walled module takes besides those of the classes tested by
// type in accept_object, by class id.
const std::vector<std::string>& walled_module_accepted_class_ids()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The match in accept_object is by exact id: a class derived from a listed one does not
    // get in through this list unless its own id is here.
    static const std::vector<std::string> ids = {
        "qrv_double_vardrawer_set_blende", "qrv_shoe_rack_shelf", "qrv_foldout_bed",    "qrv_file_drawer_shelf",
        "qrv_tie_rack",                    "qrv_tie_rack_2",      "qrv_pants_rack",     "qrv_pants_rack_2",
        "qrv_turnable_pin",                "qrv_pullout_rod",     "qrv_pants_caroussel", "qrv_wall_hooks",
        "qrv_interior_light",              "qrv_support_bar",     "qrv_extendable_clothes_hanger"};
    return ids;
}

// Every descendant of an object of class T, depth first in child order.
template <class T> void walled_module_collect(object* o, std::vector<T*>& found)
{
    // The object handed in is not tested itself, and a match does not stop the descent, so a T
    // inside another T is found too, after its holder. The loop runs over live child lists, so
    // nothing may be added or deleted until the walk is over.
    for (object* child : o->get_child_objects()) {
        if (auto* t = dynamic_cast<T*>(child)) {
            found.push_back(t);
        }
        walled_module_collect(child, found);
    }
}

// The result is a separate list of unowned pointers. Callers may therefore change the tree while
// going through it, but a pointer to a part deleted meanwhile dangles.
template <class T> std::vector<T*> walled_module_descendants(object* o)
{
    std::vector<T*> found;
    walled_module_collect(o, found);
    return found;
}

// Looks one level down, unlike walled_module_descendants: a shelf inside a drawer of the module is
// not returned.
template <class T> std::vector<T*> walled_module_children_of(const object* o)
{
    std::vector<T*> found;
    for (object* child : o->get_child_objects()) {
        if (auto* t = dynamic_cast<T*>(child)) {
            found.push_back(t);
        }
    }
    return found;
}

// The search starts at the parent, so an object that is itself a drawer_sub_module_v2 does not
// count, and it goes on past the module up to the root of the tree.
bool walled_module_has_ancestor_of_class_v2(const object* o)
{
    for (const object* p = o->get_parent(); p; p = p->get_parent()) {
        if (dynamic_cast<const drawer_sub_module_v2*>(p)) {
            return true;
        }
    }
    return false;
}

} // namespace

// ---- Children ----

bool walled_module::accept_object(object* o)
{
    // A dynamic_cast of a null pointer gives null, so a null object fails this whole chain without
    // being dereferenced and reaches the tests below.
    if (dynamic_cast<module_internal_side*>(o) || dynamic_cast<distancing_side*>(o) || dynamic_cast<shelf*>(o) ||
        dynamic_cast<pull_shelf*>(o) ||
        dynamic_cast<backpanel_base*>(o) || dynamic_cast<drawer*>(o) || dynamic_cast<drawer_box_blende*>(o) ||
        dynamic_cast<separation*>(o) || dynamic_cast<shoe_rack*>(o) || dynamic_cast<rod*>(o) ||
        dynamic_cast<lift*>(o) || dynamic_cast<wire_drawer*>(o) || dynamic_cast<wire_part_holder*>(o)) {
        return true;
    }
    const std::vector<std::string>& ids = walled_module_accepted_class_ids();
    // The null test has to stay in front, because class_id() is called on the object.
    if (o && std::find(ids.begin(), ids.end(), o->class_id()) != ids.end()) {
        return true;
    }
    // A child unknown to both lists is not refused here; the base class has the last word.
    return module::accept_object(o);
}

// Each branch returns, so the first matching type alone decides the follow-up work. A class
// deriving from two of the tested types would get only the earlier treatment, which makes the
// order of the branches matter when one is added.
bool walled_module::delete_child(object* child)
{
    if (auto* side = dynamic_cast<module_internal_side*>(child)) {
        // Place and size are copied before the base class deletes the side, since the pointer may
        // not be used afterwards. They describe the gap to be closed, and a refused deletion
        // leaves before anything is moved.
        const vector3<int> position = side->get_position();
        const vector3<int> size = side->get_size();
        if (!module::delete_child(child)) {
            return false;
        }
        close_internal_side_gap(position, size);
        return true;
    }
    if (dynamic_cast<distancing_side*>(child)) {
        const bool deleted = module::delete_child(child);
        // Old and new size are the same here: the call lays out the contents again for the missing
        // part and does not change the module's dimensions.
        resize_contents(get_size(), get_size());
        return deleted;
    }
    if (dynamic_cast<shelf*>(child)) {
        const bool deleted = module::delete_child(child);
        // Has to follow the deletion, so that the sides ask for their bottom level in a module
        // that no longer holds the shelf.
        refit_internal_sides();
        return deleted;
    }
    if (dynamic_cast<glass_inset*>(child)) {
        const bool deleted = module::delete_child(child);
        // Glass tops may sit deeper than the module's direct children, hence the search through
        // the whole tree. They adapt after the inset is gone, so that they do not fit themselves
        // to it again.
        for (glass_shelf_top* top : walled_module_descendants<glass_shelf_top>(this)) {
            top->readapt_in_parent();
        }
        return deleted;
    }
    // Without the null test a null child would equal the result of get_back_panel() in a module
    // that has none, and would run the back panel branch.
    if (child && child == get_back_panel()) {
        if (!module::delete_child(child)) {
            return false;
        }
        // The stored id names no panel any more: the module has none.
        resize_contents(get_size(), get_size());
        // The module lies to the right of its left side and to the left of its right side, so the
        // flag cleared on each is the one facing this module. The flags facing the neighbours stay
        // as they are.
        if (module_side* left = get_left_side()) {
            left->set_backpanel_right(false);
        }
        if (module_side* right = get_right_side()) {
            right->set_backpanel_left(false);
        }
        return true;
    }
    if (dynamic_cast<drawer_box_blende*>(child)) {
        if (!module::delete_child(child)) {
            return false;
        }
        resize_contents(get_size(), get_size());
        return true;
    }
    if (dynamic_cast<variable_size_drawer*>(child) || dynamic_cast<variable_size_drawer_blende*>(child)) {
        // The interior's top drawer level without this drawer: the parts
        // between the two levels go.
        if (auto* run = dynamic_cast<walled_interior*>(get_parent())) {
            // Both searches run while the drawer is still in the tree; the second is handed the
            // drawer to leave out. Equal results mean that the interior's top level does not
            // depend on this drawer, and nothing is cleared.
            interior_object* top_with = find_top_inlaying_drawer(run, nullptr);
            interior_object* top_without = find_top_inlaying_drawer(run, child);
            if (top_with != top_without) {
                run->clear_drawer_range(top_with, top_without, this);
            }
        }
        // Deleting comes last because top_with can be this very drawer, and clear_drawer_range
        // still receives it as a pointer.
        return module::delete_child(child);
    }
    if (dynamic_cast<side_light_set*>(child)) {
        const bool deleted = module::delete_child(child);
        // The message goes out after the deletion, so a receiver that looks at the module no
        // longer finds the light set. A module outside an object space has no messenger and stays
        // silent.
        if (object_space* space = get_object_space()) {
            space->get_messenger()->send_message(
                refcount_ptr<object_message>(new object_message(this, "LIGHT_REMOVED")),
                "MSG_CHANNEL_SIDE_LIGHTING_UPDATE");
        }
        return deleted;
    }
    return module::delete_child(child);
}

// ---- Messages ----

void walled_module::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    if (!message) {
        return;
    }
    object* sender = message->get_sender();
    // The sender's type is tested before the channel. A door's message ends in this branch
    // whatever it says, and a null sender fails this cast and the one further down, so it has no
    // effect.
    if (dynamic_cast<turning_door*>(sender)) {
        if (channel == MSG_CHANNEL_OBJECT_PROPERTIES) {
            const auto* property = dynamic_cast<const property_message*>(message.get());
            if (property && property->get_property() == "PROPERTY_HAS_LOCK") {
                update_shelf_sizes();
            }
        } else if (channel == MSG_CHANNEL_ADD_REMOVE_OBJECT) {
            const auto* added = dynamic_cast<const child_object_message*>(message.get());
            const auto* child = added ? dynamic_cast<const interior_object*>(added->get_child()) : nullptr;
            if (child && child->is_back_mirror()) {
                // Only a request is left here; no shelf depth is computed while the door is still
                // reporting its new child.
                set_flag("FLAG_RECALC_SHELF_DEPTHS");
            }
        }
        return;
    }
    auto* panel = dynamic_cast<backpanel_base*>(sender);
    if (panel && channel == MSG_CHANNEL_OBJECT_PROPERTIES &&
        dynamic_cast<const color_change_message*>(message.get()) && panel->has_descriptor_group_color()) {
        // The shelf lights go outright when the panel's colour changes, whereas an LED strip may
        // stay if it can be refitted in the loop below.
        delete_collected(*this, walled_module_descendants<shelf_light>(this));
        std::vector<shelf_led_strip*> doomed;
        for (shelf_led_strip* strip : walled_module_descendants<shelf_led_strip>(this)) {
            // This call may mark the strip for deletion, so the mark is read after it, not before.
            // Marked strips are gathered and handed over together once the loop is done.
            strip->fix_wire_side();
            if (strip->is_marked_for_delete()) {
                doomed.push_back(strip);
            }
        }
        delete_collected(*this, doomed);
    }
}

std::string walled_module::get_display_name() const
{
    translation_repository* repository = get_repository();
    // Without a repository the translation key itself is shown, so the name never lacks its second
    // half.
    const std::string own = repository ? repository->get_string("ODN_WALLED_MODULE") : "ODN_WALLED_MODULE";
    return get_interior_info_name() + " " + own;
}

// ---- Height ----

// The size handed on carries the module's height, which the height fitting
// takes as it is.
void walled_module::recalc_height()
{
    // Not a call without effect: set_slope_variant uses it on both neighbours, because a switch of
    // the sloped door variant changes the drop that adapt_to_parent_interior computes for the
    // modules beside it.
    set_size(get_size());
}

void walled_module::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    interior_object::on_set_position(old_position, new_position);
    if (old_position == new_position) {
        return;
    }
    vector3<int> size = get_size();
    // Up to the holder's top; a holder that does not reach above the new
    // place leaves the height as it is.
    const auto* holder = dynamic_cast<const sized_object*>(get_parent());
    // In a holder 24000 high, a move to y 3000 gives a height of 21000. A height set by hand is
    // kept, and the strict comparison rules out a height of zero or less.
    if (!m_manual_height && holder && holder->get_height() > new_position.y) {
        size.y = holder->get_height() - new_position.y;
    }
    // Called even if the height is unchanged, since the new place can lie under a different part
    // of the ceiling.
    set_size(size);
}

void walled_module::set_width(int width)
{
    vector3<int> size = get_size();
    size.x = width;
    set_size(size);
}

void walled_module::set_depth(int depth)
{
    vector3<int> size = get_size();
    size.z = depth;
    set_size(size);
}

// Returns the height the module can take for the wanted size; it sets nothing itself. The top is
// computed in world height, compared with the ceiling at four corners, and turned back into a
// height above the module's own bottom.
int walled_module::adapt_to_parent_interior(const vector3<int>& size)
{
    object_space* space = get_object_space();
    auto* run = dynamic_cast<interior*>(get_parent());
    if (!space || !run) {
        // With no space to ask for a ceiling, or no interior as parent, the wanted height is
        // returned unchanged.
        return size.y;
    }
    const interior_info* policy = get_interior_info();
    const int y0 = run->get_position().y;
    // The module's top stands its own y above the interior's bottom.
    const int own_y = get_position().y;
    // The cap is taken in the interior's own heights, and y0 is added afterwards. With size.y
    // 21000, own_y 5000 and an interior 24000 high, 26000 is cut to 24000, which leaves the module
    // 19000 if the ceiling allows it.
    int top = std::min(size.y + own_y, run->get_height()) + y0;
    const bool off_raster = run->get_flag("FLAG_HEIGHTS_NOT_ON_RASTER") || get_flag("FLAG_HEIGHTS_NOT_ON_RASTER");
    int clearance = off_raster ? walled_module_raster_free_clearance : walled_module_ceiling_clearance;
    if (policy) {
        clearance = off_raster ? policy->get_off_raster_ceiling_clearance() : policy->get_ceiling_clearance();
    }
    // These widen the probed strip beyond the module's own width. Next to an active sloped door
    // variant the reach is set to 0, so the probe ends at the module's edge on that side.
    int left_reach = get_inner_origin(0).x;
    int right_reach = get_inner_origin(1).x;
    double drop_left = clearance;
    double drop_right = clearance;
    // Beside a module whose doors follow the slope the top keeps the back
    // panel's depth under the slope.
    const auto sloped_drop = [policy](const walled_module* neighbour) {
        // get_slope_angle gives 90 for a side without slope, so the subtraction leaves the tilt
        // alone. At 135 degrees the tilt is 45, and a back panel depth of 200 becomes 200 / cos
        // 45, about 282.8. The policy is dereferenced here, so both callers test it first.
        const double angle = std::max(neighbour->get_slope_angle(0), neighbour->get_slope_angle(1)) - 90.0;
        const int depth = policy->get_backpanel_depth();
        return depth / std::cos(angle * M_PI / 180.0);
    };
    const auto* left = dynamic_cast<const walled_module*>(get_left_module());
    if (left && left->is_sloped_door_variant_active()) {
        left_reach = 0;
        if (policy) {
            drop_left = sloped_drop(left);
        }
    }
    const auto* right = dynamic_cast<const walled_module*>(get_right_module());
    if (right && right->is_sloped_door_variant_active()) {
        right_reach = 0;
        const module_side* side = get_right_side();
        // A right side that has neither a slope record on its side 0 nor a full-width cut keeps
        // the plain clearance. The reach is zeroed in either case.
        if (policy && (!side || side->has_slope_record(0) || side->is_cut_full_width())) {
            drop_right = sloped_drop(right);
        }
    }
    // The larger drop of the two neighbours counts for the whole top, rounded up so that no
    // fraction is lost: 282.8 becomes 283. It cannot fall below the clearance.
    const int drop = std::max(clearance, static_cast<int>(std::ceil(std::max(drop_left, drop_right))));
    // The drop is added before the ceiling is probed and, with a policy, taken off again below.
    // With a top of 20000 and a drop of 220, the probe asks for 20220: a free ceiling gives back
    // 20000, a ceiling at 20100 gives 19880.
    top += drop;
    const int z = get_position().z;
    int lowest = top;
    // The corners span from the interior's z of 0, which is -z in the module's terms, to the
    // module's front. The lowest of the four limits wins, so a slope on one side lowers the whole
    // top.
    for (const int x : {-left_reach, size.x + right_reach}) {
        for (const int corner_z : {-z, size.z}) {
            const vector3<int> p = local_to_world(vector3<int>(x, 0, corner_z));
            lowest = std::min(lowest, space->limit_height_at(p.x, p.z, top));
        }
    }
    int result = lowest - y0 - (policy ? drop : 0) - own_y;
    // Snapping takes place only if the ceiling pushes the module below its present height. The
    // result is also the upper bound of the snap range, so the raster position is sought downwards
    // and not back into the ceiling.
    if (policy && result < get_height() && policy->adapts_side_positions() &&
        !run->get_flag("FLAG_HEIGHTS_NOT_ON_RASTER")) {
        int snapped = result;
        if (policy->snap_module_position(result, snapped, 0, result, this, run)) {
            result = snapped;
        }
    }
    return result;
}

// ---- Common drawer level ----

void walled_module::apply_drawer_level(int old_level, int new_level)
{
    const interior_info* policy = get_interior_info();
    if (old_level == new_level || !policy) {
        return;
    }
    const int t = policy->get_default_thickness(nullptr, nullptr);
    const int shelf_offset = policy->get_raster_offset(nullptr, this);
    // The module does not shrink here: a new level below its height leaves that height as the
    // starting value. If no raster position is found in the range, this value is used unsnapped.
    const int upper = std::max(get_height(), new_level);
    int h = upper;
    int snapped = h;
    if (policy->snap_module_position(h, snapped, new_level - (t - shelf_offset), upper + 2 * t, this, get_parent())) {
        h = snapped;
    }
    auto* run = dynamic_cast<walled_interior*>(get_parent());
    h += policy->get_height_allowance(run);
    // The interior grows before the module, because adapt_to_parent_interior cuts a module off at
    // the interior's height. Precise placing is on just for this call, and the earlier setting is
    // put back.
    if (run && run->get_height() < h) {
        const bool precise = run->precise_placing();
        run->set_precise_placing(true);
        run->set_height(h);
        run->set_precise_placing(precise);
    }
    set_height(h);
    for (module_side* side : {get_left_side(), get_right_side()}) {
        if (side) {
            side->update_height();
        }
    }
    // A copy, because the checks below can remove children, which would invalidate an iteration
    // over the live list.
    const std::vector<object*> children(get_child_objects().begin(), get_child_objects().end());
    for (object* child : children) {
        // A part's check may take another part away: only the parts still
        // held are checked.
        const child_list& held = get_child_objects();
        // Only the pointer is compared, so a part that is already gone is not touched.
        if (std::find(held.begin(), held.end(), child) != held.end()) {
            child->calc_env_dependencies();
        }
    }
}

void walled_module::remove_drawers_in_range(int level1, int level2, int left_x, int right_x)
{
    delete_shelves_in_area(this, level1, level2, left_x, right_x);
    const interior_info* policy = get_interior_info();
    // The two levels may come in either order. For levels 9000 and 4000 and a thickness of 190 the
    // limit is 9190.
    const int limit = (policy ? policy->get_default_thickness(nullptr, nullptr) : 0) + std::max(level1, level2);
    std::vector<object*> doomed;
    for (object* child : get_child_objects()) {
        const bool drawer_part = dynamic_cast<drawer_box*>(child) || dynamic_cast<file_drawer*>(child) ||
                                 dynamic_cast<shoe_shelf*>(child);
        if (drawer_part && child->get_position().y < limit) {
            doomed.push_back(child);
        }
    }
    // The parts are gathered first, since deleting changes the child list. The callback goes
    // through this class's delete_child, so any follow-up work for the part's type is done as
    // well.
    delete_collected(*this, doomed, [this](object&, object& child) { delete_child(&child); });
}

// ---- Glass insets ----

void walled_module::update_glass_insets()
{
    const std::vector<glass_inset*> insets = walled_module_children_of<glass_inset>(this);
    for (glass_inset* inset : insets) {
        const int level = inset->get_position().y;
        inset->readapt_in_parent();
        // An inset that kept its level leaves the glass tops beneath it as they were. For one that
        // moved, the part below is looked up from the new position.
        if (inset->get_position().y == level) {
            continue;
        }
        if (object* below = inset->find_part_below(this, inset->get_position(), 1)) {
            for (glass_shelf_top* top : walled_module_descendants<glass_shelf_top>(below)) {
                top->readapt_in_parent();
            }
        }
    }
    std::vector<sized_object*> parts;
    for (shelf* s : walled_module_children_of<shelf>(this)) {
        parts.push_back(s);
    }
    for (drawer_sub_module_v2* sub : walled_module_descendants<drawer_sub_module_v2>(this)) {
        parts.push_back(sub);
    }
    // Take a part from 5000 to 5190. An inset from 3000 to 8000 passes it and sets in_front. An
    // inset from 2000 to 5100 ends within it and sets groove_below. One that ends at exactly 5000
    // only touches it and sets neither.
    for (sized_object* p : parts) {
        const int y0 = p->get_position().y;
        const int y1 = y0 + p->get_size().y;
        bool in_front = false;
        bool groove_below = false;
        for (glass_inset* inset : insets) {
            const int g0 = inset->get_position().y;
            const int g1 = g0 + inset->get_size().y;
            if (g1 > y1) {
                in_front = in_front || (g0 < y1 && g0 < y0);
            } else {
                groove_below = groove_below || g1 > y0;
            }
        }
        set_flag_to(p, "FLAG_SHELF_GROOVE_FOR_GLASS_INSET_ABOVE", false);
        // The flag is written for false as well as true, so one left from an earlier inset
        // position is cleared.
        set_flag_to(p, "FLAG_SHELF_GROOVE_FOR_GLASS_INSET_BELOW", groove_below);
        set_flag_to(p, "FLAG_SHELF_IN_FRONT_OF_GLASS_INSET", in_front);
    }
}

// ---- Push-to-open grips ----

void walled_module::update_push_to_open_grips(variable_size_drawer* drawer, interior_grip* grip)
{
    auto* run = dynamic_cast<walled_interior*>(get_parent());
    if (!run) {
        return;
    }
    // A null grip fails the cast and counts as not push-to-open.
    const bool push_to_open = dynamic_cast<grip_zubor*>(grip) != nullptr;
    // The search covers the whole interior, not just this module, so drawers in neighbouring
    // modules change along with it.
    for (variable_size_drawer* d : collect_variable_size_drawers_deep(run)) {
        if (d == drawer || walled_module_has_ancestor_of_class_v2(d)) {
            continue;
        }
        const bool has_push_to_open = dynamic_cast<grip_zubor*>(d->get_grip()) != nullptr;
        // Only the kind is compared: two different grips that are both not push-to-open are left
        // as they are.
        if (push_to_open != has_push_to_open) {
            // The flag is up exactly while replace_grip runs, so code reached from that call can
            // tell this follow-up change from one made on the drawer directly.
            d->set_flag("FLAG_PASSIVE_GRIP_CHANGE");
            d->replace_grip(grip);
            d->remove_flag("FLAG_PASSIVE_GRIP_CHANGE");
        }
    }
}

// ---- Internal sides ----

void walled_module::refit_internal_sides()
{
    for (module_internal_side* side : walled_module_children_of<module_internal_side>(this)) {
        const int level = side->get_bottom_level(this);
        // The top edge stays in place. A side at 5000 with height 15000 and a new level of 3000
        // has d = -2000, so it moves to 3000 and grows to 17000; its top remains at 20000.
        const int d = level - side->get_position().y;
        if (d == 0) {
            continue;
        }
        vector3<int> position = side->get_position();
        vector3<int> size = side->get_size();
        position.y = level;
        size.y -= d;
        side->set_position(position);
        side->set_size(size);
    }
}

// ---- Blocking ----

void walled_module::check_module_blocked()
{
    if (!get_object_space()) {
        return;
    }
    conflict_visitor check;
    check.set_mode(0);
    check.set_placed_object(this);
    check.set_placing_box(this);
    // The module's own interior never blocks it: its tree is not searched
    // when it stands on its own in the design.
    object* parent = get_parent();
    const object* own_tree = parent ? parent : this;
    const auto skip = [parent, own_tree](const sized_object* o) {
        // Leaves out the parent itself and whatever belongs to the same tree. Below, an object is
        // also left out if its direct holder filters external conflicts for its children; holders
        // further up are not asked.
        if (o == parent || is_part_of(own_tree, o)) {
            return true;
        }
        const auto* holder = dynamic_cast<const sized_object*>(o->get_parent());
        return holder && holder->filter_external_conflicts_for_child_objects();
    };
    // This method only raises the error. If no conflict is left after the skip, the error state is
    // not touched here.
    if (run_conflict_loop(check, get_object_space()->find_conflicts(collision_box(*this), false, own_tree), skip)) {
        set_error_msg_id(ERR_OBJECT_BLOCKED);
        set_error_state(4);
    }
}

} // namespace zel
