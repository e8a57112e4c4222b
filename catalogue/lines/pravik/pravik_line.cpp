/*
 * Lays out the separations between shelves and the construction panel sets around drawers for one
 * interior line. Levels tie the parts together: a separation belongs to the shelf whose top equals
 * its foot, so placing, deleting and resizing find the nearest shelf, then recount and respace
 * what stands on it. The shelves' lights follow those counts. Panel sets are derived from the
 * drawers on each dependency pass, after the drawers have settled, and are reused, created or
 * deleted to match. The drawer sub-module puts its drawers on fixed levels and keeps no panel sets
 * of its own.
 */
#include "catalogue/lines/pravik/pravik_line.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/drawer_block.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/translation_repository.h"
#include "util/number_format.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/lines/interior_19mm/drawers_19mm.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/lines/common/line_source_helpers.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>

namespace zel {

namespace {

// One instance of each visitor serves all modules. The two resize visitors are pointed at a module
// just before they are handed out, so a caller has to finish with one module before asking another
// for its visitor.
interior_new_19mm_adapt_position_visitor pravik_adapt_position;
interior_new_19mm_module_resize_visitor pravik_module_resize;
interior_new_19mm_corner_resize_visitor pravik_corner_resize;

// Position plus half the size, in whole units.
vector3<int> centre_of(const sized_object& o)
{
    // Integer division drops the remainder: position 0 with size 95 gives 47.
    const vector3<int> p = o.get_position();
    const vector3<int> s = o.get_size();
    return {p.x + s.x / 2, p.y + s.y / 2, p.z + s.z / 2};
}

// Whether the compartment between the two shelves takes separations: both
// shelves start at x 0, span the module's inner width and stand at one z;
// the inner width is at least 4500; with the height limit, the clear height
// is at most 4930.
bool compartment_qualifies(const walled_module& m, const shelf& lower, const shelf& upper, bool height_limit)
{
    // Redistributing passes the height limit. Placing does not, and leaves the height to
    // adapt_placing_size, which checks the gap against the policy's own limits.
    const int w = m.get_internal_width();
    for (const shelf* s : {&lower, &upper}) {
        if (s->get_position().x != 0 || s->get_width() != w) {
            return false;
        }
    }
    if (lower.get_position().z != upper.get_position().z || w < 4500) {
        return false;
    }
    // Measured from the top of the lower shelf to the underside of the upper one: shelves at y
    // 1000 and 5190, the lower 190 high, leave 4000.
    const int clear = upper.get_position().y - lower.get_position().y - lower.get_height();
    return !height_limit || clear <= 4930;
}

// The separation goes as the system's, not the user's, removal.
void remove_passively(walled_module& m, interior_new_19mm_separation* s)
{
    // The flag has to be set before the call. Without it the module's delete_child would take this
    // for an ordinary removal and start another redistribution from inside the one that is
    // running.
    s->set_flag(FLAG_PASSIVE_DELETE);
    m.delete_child(s);
}

// A shelf's first light shows one light more than the separations beside it
// count; it goes when the separations above and below it differ in number.
void follow_lights(shelf_light* light, std::size_t p, std::size_t q)
{
    // With no separation on either side the light keeps its present number.
    if (!light || (p == 0 && q == 0)) {
        return;
    }
    if (p != 0 && q != 0 && p != q) {
        light->mark_for_delete(true);
        return;
    }
    // Equal counts, or a count on one side only, give the number: 2 and 0 make three lights, 1 and
    // 1 make two, while 1 and 2 have already marked the light for deletion above.
    light->set_num_lights(static_cast<int>(std::max(p, q)) + 1);
}

} // namespace

const interior_info* pravik_line_policy()
{
    return find_interior_info("qrvpravik19");
}

// ---- Lookups ----

shelf* find_nearest_shelf(bool above, const vector3<int>& point, const object* container)
{
    // Looks at direct children only and compares the shelf's own y, its underside, with the point.
    // Both x ends are inclusive and z is ignored. A shelf exactly at the point's y qualifies in
    // both directions, so callers starting from a separation's foot first lift the point by 10
    // into the clear space.
    if (!container) {
        return nullptr;
    }
    shelf* best = nullptr;
    for (object* child : container->get_child_objects()) {
        auto* s = dynamic_cast<shelf*>(child);
        if (!s) {
            continue;
        }
        const vector3<int> at = s->get_position();
        if (point.x < at.x || point.x > at.x + s->get_width()) {
            continue;
        }
        if (above ? at.y < point.y : at.y > point.y) {
            continue;
        }
        // The comparison is strict, so of two shelves at the same height the first child wins.
        if (!best || (above ? at.y < best->get_position().y : at.y > best->get_position().y)) {
            best = s;
        }
    }
    return best;
}

// Walks the whole tree, each separation before those nested below it. Those already marked for
// deletion are included; callers that count must filter them, as collect_separations_at_level
// does.
std::vector<interior_new_19mm_separation*> collect_separations(const object* o)
{
    std::vector<interior_new_19mm_separation*> found;
    if (!o) {
        return found;
    }
    for (object* child : o->get_child_objects()) {
        if (auto* s = dynamic_cast<interior_new_19mm_separation*>(child)) {
            found.push_back(s);
        }
        const std::vector<interior_new_19mm_separation*> below = collect_separations(child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// Selects by exact equality, with no tolerance: the foot is compared when use_bottom is set,
// otherwise the top edge. A separation one unit off its shelf is not counted, which is why feet
// are aligned before any count. The level is the sole criterion, so x plays no part, and the
// result keeps the order of the children.
std::vector<interior_new_19mm_separation*> collect_separations_at_level(const object* container, int level,
                                                                        bool use_bottom, const object* excluded)
{
    std::vector<interior_new_19mm_separation*> found;
    for (interior_new_19mm_separation* s : collect_separations(container)) {
        if (s->is_marked_for_delete() || s == excluded) {
            continue;
        }
        const int y = s->get_position().y + (use_bottom ? 0 : s->get_height());
        if (y == level) {
            found.push_back(s);
        }
    }
    return found;
}

// Searches depth first, so a light nested in an early child is found before a direct light further
// on. Lights marked for deletion are not filtered out.
shelf_light* find_first_shelf_light(const object* s)
{
    if (!s) {
        return nullptr;
    }
    for (object* child : s->get_child_objects()) {
        if (auto* light = dynamic_cast<shelf_light*>(child)) {
            return light;
        }
        if (shelf_light* below = find_first_shelf_light(child)) {
            return below;
        }
    }
    return nullptr;
}

// ---- interior_new_19mm ----

interior_new_19mm::interior_new_19mm(translation_repository* repository) : walled_interior(repository)
{
    set_id("interior_new_19mm");
    take_line_policy(*this, pravik_line_policy());
}

object* interior_new_19mm::do_clone() const
{
    return new interior_new_19mm(*this);
}

std::string interior_new_19mm::class_id() const
{
    return qrv_interior_new_19mm;
}

bool interior_new_19mm::accept_object(object* o)
{
    if (object_is<interior_new_19mm_module>(o) || object_is<module_side>(o)) {
        return true;
    }
    return walled_interior::accept_object(o);
}

void interior_new_19mm::on_modules_changed()
{
    resolve_overlaps<interior_new_19mm_resolve_overlap_visitor>(*this);
}

adapt_interior_position_visitor* interior_new_19mm::get_adapt_position_visitor()
{
    return &pravik_adapt_position;
}

module* interior_new_19mm::create_module(int)
{
    return make_line_module<interior_new_19mm_module>(*this, false);
}

module_side* interior_new_19mm::create_module_side()
{
    return new module_side(get_repository());
}

void interior_new_19mm::do_read_from_xml(const xml::tag& element, const version& application,
                                         const version& collection)
{
    walled_interior::do_read_from_xml(element, application, collection);
    // Comes after the base has read the element, so it works on the state the XML left behind.
    keep_line_policy(*this, pravik_line_policy());
}

void interior_new_19mm::on_xml_read(const version& application, const version& collection)
{
    walled_interior::on_xml_read(application, collection);
    // An interior with a corner on either side counts as filled even without modules. The empty
    // case is only logged; reading goes on and the object stays in the design.
    if (get_module_count() == 0 && !get_left_corner() && !get_right_corner()) {
        log_error("Pravik interior \"" + get_id() + "\": the design holds no module for it (" +
                  std::to_string(get_sides().size()) + " module sides); it is kept without modules");
    }
}

module* interior_new_19mm::add_module()
{
    return append_module<interior_new_19mm_module>(*this);
}

// ---- interior_new_19mm_module ----

interior_new_19mm_module::interior_new_19mm_module(translation_repository* repository)
    : line_module_parts(repository)
{
    set_id("interior_new_19mm_Module");
    set_interior_info(pravik_line_policy());
    set_width(4620);
    set_height(23490);
    set_depth(4740);
    take_line_policy(*this, get_interior_info());
}

object* interior_new_19mm_module::do_clone() const
{
    return new interior_new_19mm_module(*this);
}

std::string interior_new_19mm_module::class_id() const
{
    return qrv_interior_new_19mm_module;
}

// The order of the tests matters. This line's separation is itself a separation, so it must be
// accepted before the general type is refused; likewise a drawer is judged by whether it is this
// line's kind. What no test settles goes to the base module.
bool interior_new_19mm_module::accept_object(object* o)
{
    if (const auto* door = dynamic_cast<const turning_door*>(o)) {
        return plain_turning_door(*door);
    }
    if (object_is<glass_shelf>(o)) {
        return true;
    }
    if (object_is<steel_shelf>(o)) {
        return false;
    }
    if (object_is<plinth>(o)) {
        return true;
    }
    if (object_is<glass_inset>(o)) {
        return false;
    }
    if (object_is<variable_size_drawer>(o)) {
        return object_is<interior_new_19mm_variable_size_drawer>(o);
    }
    if (object_is<interior_new_19mm_separation>(o) || object_is<interior_new_19mm_drawer_construction_panel>(o)) {
        return true;
    }
    if (object_is<separation>(o)) {
        return false;
    }
    if (object_is<variable_size_drawer_block>(o) || object_is<variable_size_drawer_blende>(o) || object_is<drawer_sub_module>(o)) {
        return true;
    }
    if (object_is<drawer_sub_module_v2>(o)) {
        // The C++ type is not enough here: the class id must name the 19 mm variant, so other
        // sub-modules of the same type are refused.
        return o->class_id() == qrv_drawer_sub_module_v2_19mm;
    }
    if (object_is<vintra_drawer_box>(o) || object_is<side_light_set>(o)) {
        return false;
    }
    if (object_is<section_box>(o) || object_is<shoe_rack_new>(o)) {
        return true;
    }
    if (object_is<shoe_rack>(o)) {
        return false;
    }
    if (object_is<shelf_pants_rack>(o) || object_is<shoe_shelf>(o)) {
        return true;
    }
    return walled_module::accept_object(o);
}

bool interior_new_19mm_module::do_add_object(object* child, bool& handled)
{
    add_to_line_module(*this, child, {true, true});
    handled = false;
    return true;
}

// A separation without the passive flag takes its neighbours with it into a new layout: of two
// standing at the thirds, the remaining one moves to the middle. Passive removals and other
// children go to delete_from_line_module without a redistribution from here.
bool interior_new_19mm_module::delete_child(object* child)
{
    auto* s = dynamic_cast<interior_new_19mm_separation*>(child);
    if (s && !s->get_flag(FLAG_PASSIVE_DELETE)) {
        vector3<int> probe = s->get_position();
        probe.y += 10;
        // The shelf is looked up while the separation still has its position in the module, and
        // the removal itself comes last, after the others have been respaced.
        shelf* lower = find_nearest_shelf(false, probe, this);
        // No longer counted by the layout of the others.
        s->mark_for_delete(true);
        redistribute_separations(lower);
        return walled_module::delete_child(child);
    }
    return delete_from_line_module(*this, child, true);
}

vector3<int> interior_new_19mm_module::get_inner_origin(int) const
{
    const interior_info* line = pravik_line_policy();
    // Without a policy the origin falls back to x 0.
    return {line ? line->get_side_thickness() : 0, 0, 0};
}

module_resize_visitor* interior_new_19mm_module::get_resize_visitor()
{
    pravik_module_resize.set_module(this);
    return &pravik_module_resize;
}

void interior_new_19mm_module::resize_contents(const vector3<int>& old_size, const vector3<int>& new_size)
{
    // The base goes first: the separations are spaced by the new inner width and fitted between
    // the shelves where the resize has put them.
    walled_module::resize_contents(old_size, new_size);
    redistribute_all_separations();
}

variable_size_drawer* interior_new_19mm_module::create_variable_size_drawer()
{
    return new interior_new_19mm_variable_size_drawer(get_repository());
}

void interior_new_19mm_module::do_read_from_xml(const xml::tag& element, const version& application,
                                                const version& collection)
{
    walled_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, pravik_line_policy());
}

void interior_new_19mm_module::calc_env_dependencies()
{
    walled_module::calc_env_dependencies();
    // The drawers settle first (width, depth, the bottom drawer's raise), so
    // that the sets follow the stacks as this pass leaves them; a drawer's
    // own check finds nothing more to do later in the pass.
    std::vector<std::string> drawers;
    for (object* child : get_child_objects()) {
        if (dynamic_cast<interior_new_19mm_variable_size_drawer*>(child)) {
            drawers.push_back(child->get_id());
        }
    }
    // The drawers are fetched again by id instead of through kept pointers, so one that has gone
    // by its turn gives null and is skipped.
    for (const std::string& id : drawers) {
        if (auto* drawer = dynamic_cast<interior_new_19mm_variable_size_drawer*>(get_child_object(id))) {
            drawer->check_for_module();
        }
    }
    // Has to follow the drawers' checks, since the sets take their position and height from the
    // drawers' stacks.
    update_construction_panels();
}

void interior_new_19mm_module::update_construction_panels()
{
    update_drawer_construction_panels(this);
}

// Works in two passes. The first brings each foot to the top of its shelf and notes the shelf; the
// second lays out each noted shelf once, however many separations it carries. Aligning everything
// first is needed because the layout recognises its separations by an exact foot level.
void interior_new_19mm_module::redistribute_all_separations()
{
    // Ordered by the shelves' ids, so that the layout runs the same way on every pass.
    std::set<std::string> shelves;
    for (interior_new_19mm_separation* s : collect_separations(this)) {
        // Found from its foot, as placing and deleting find it; the module's
        // resize may have moved the shelf under it, which it follows (D-1246).
        vector3<int> foot = s->get_position();
        foot.y += 10;
        if (shelf* lower = find_nearest_shelf(false, foot, this)) {
            const int top = lower->get_position().y + lower->get_height();
            if (s->get_position().y != top) {
                s->set_position({s->get_position().x, top, s->get_position().z});
            }
            shelves.insert(lower->get_id());
        }
    }
    for (const std::string& id : shelves) {
        // An id that no longer leads to a shelf gives null, which redistribute_separations
        // ignores.
        redistribute_separations(dynamic_cast<shelf*>(get_child_object(id)));
    }
}

// Lays out the separations standing on one shelf: at most two stay, equally spaced, as high as the
// clear space and as deep as the lower shelf. An empty compartment, or one without a shelf above,
// is left as it is, lights included. It works on a list collected beforehand, so removals do not
// disturb the loops.
void interior_new_19mm_module::redistribute_separations(shelf* lower)
{
    if (!lower) {
        return;
    }
    const vector3<int> s = lower->get_position();
    const int top = s.y + lower->get_height();
    const std::vector<interior_new_19mm_separation*> items = collect_separations_at_level(this, top, true);
    // The point lies 10 inside the compartment in x and y, clear of the lower shelf's left edge
    // and top.
    shelf* upper = find_nearest_shelf(true, {s.x + 10, top + 10, s.z}, this);
    if (!upper || items.empty()) {
        return;
    }
    // A compartment that no longer qualifies, for example after the module became narrower than
    // 4500, loses all its separations and not just the surplus.
    if (!compartment_qualifies(*this, *lower, *upper, true)) {
        for (interior_new_19mm_separation* item : items) {
            remove_passively(*this, item);
        }
        return;
    }
    // The lights use the capped number: three separations count as two here, because the third is
    // removed further down.
    const std::size_t n = std::min<std::size_t>(2, items.size());
    const int w = get_internal_width();
    const int clear = upper->get_position().y - top;

    const int upper_top = upper->get_position().y + upper->get_height();
    if (shelf_light* light = find_first_shelf_light(upper)) {
        // Counts the separations standing on the upper shelf. One light row has to match both
        // sides: with two below and one above it goes, with two below and none or two above it
        // shows three.
        const std::size_t above = collect_separations_at_level(this, upper_top, true).size();
        if (above != 0 && above != n) {
            light->mark_for_delete(true);
        } else {
            light->set_num_lights(static_cast<int>(n) + 1);
        }
    }
    if (shelf_light* light = find_first_shelf_light(lower)) {
        // The mirror case: separations under the lower shelf are recognised by their top edge
        // meeting its underside.
        const std::size_t below = collect_separations_at_level(this, s.y, false).size();
        if (below != 0 && below != n) {
            light->mark_for_delete(true);
        } else {
            light->set_num_lights(static_cast<int>(n) + 1);
        }
    }

    for (std::size_t i = 0; i < items.size(); ++i) {
        interior_new_19mm_separation* item = items[i];
        // The first two in child order stay; later ones are removed.
        if (i >= n) {
            remove_passively(*this, item);
            continue;
        }
        // Centres each separation on its share of the width. With w 9000, two separations and a
        // width of 190, the left edges come to 3000 - 95 = 2905 and 6000 - 95 = 5905. The
        // floating-point division keeps the fraction until after the multiplication, so the second
        // position does not double a rounding loss.
        const int x = static_cast<int>(static_cast<double>(w) / static_cast<double>(n + 1) *
                                       static_cast<double>(i + 1)) -
                      item->get_width() / 2;
        vector3<int> p = item->get_position();
        p.x = to_mm(x);
        p.z = s.z;
        item->set_position(p);
        item->set_size({item->get_width(), clear, lower->get_depth()});
    }
}

// ---- interior_new_19mm_corner_module ----

interior_new_19mm_corner_module::interior_new_19mm_corner_module(translation_repository* repository)
    : line_module_parts(repository)
{
    set_id("interior_new_19mm_Corner_Module");
    set_interior_info(pravik_line_policy());
    set_height(27800);
    set_std_width(12000);
    take_line_policy(*this, get_interior_info());
}

object* interior_new_19mm_corner_module::do_clone() const
{
    return new interior_new_19mm_corner_module(*this);
}

std::string interior_new_19mm_corner_module::class_id() const
{
    return qrv_interior_new_19mm_corner_module;
}

// Side light sets are refused before the base is asked, and drawers must be of this line's kind.
// Everything else apart from turning doors is the base corner module's decision.
bool interior_new_19mm_corner_module::accept_object(object* o)
{
    if (object_is<side_light_set>(o)) {
        return false;
    }
    if (const auto* door = dynamic_cast<const turning_door*>(o)) {
        return plain_turning_door(*door);
    }
    if (object_is<variable_size_drawer>(o)) {
        return object_is<interior_new_19mm_variable_size_drawer>(o);
    }
    return corner_module::accept_object(o);
}

module_resize_visitor* interior_new_19mm_corner_module::get_resize_visitor()
{
    pravik_corner_resize.set_module(this);
    return &pravik_corner_resize;
}

int interior_new_19mm_corner_module::get_corner_side_width() const
{
    const interior_info* policy = get_interior_info();
    // The base width is used only when no policy is set.
    return policy ? policy->get_side_thickness() : corner_module::get_corner_side_width();
}

void interior_new_19mm_corner_module::do_read_from_xml(const xml::tag& element, const version& application,
                                                       const version& collection)
{
    corner_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, pravik_line_policy());
}

// ---- interior_new_19mm_separation ----

interior_new_19mm_separation::interior_new_19mm_separation(translation_repository* repository)
    : separation(repository)
{
}

object* interior_new_19mm_separation::do_clone() const
{
    return new interior_new_19mm_separation(*this);
}

std::string interior_new_19mm_separation::class_id() const
{
    return qrv_interior_new_19mm_separation;
}

std::string interior_new_19mm_separation::get_qtx_group_code() const
{
    return "I907";
}

// Accepts the call without touching the size; height and depth come from the shelves, in
// adapt_placing_size and the later layout.
bool interior_new_19mm_separation::adapt_size(vector3<int>&)
{
    return true;
}

// Proposes a place on the shelf below the given position. Both shelves must exist, otherwise
// position stays unchanged. Past that point it is written even when the answer is false, so the
// caller gets the aligned place along with the refusal.
bool interior_new_19mm_separation::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                          object* reference)
{
    auto* m = dynamic_cast<interior_new_19mm_module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return false;
    }
    shelf* lower = find_nearest_shelf(false, position, m);
    shelf* upper = find_nearest_shelf(true, position, m);
    if (!lower || !upper) {
        return false;
    }
    const int top = lower->get_position().y + lower->get_height();
    // The separation being placed is excluded, so moving one within its compartment does not count
    // it twice.
    const std::size_t c = collect_separations_at_level(m, top, true, placed).size();
    const int parts = static_cast<int>(std::min<std::size_t>(c + 1, 2)) + 1;
    position.y = top;
    // Gives the first slot of the future layout: with one already there, width 9000 and side
    // thickness 190, it is 9000 / 3 - 95 = 2905. The final slots are assigned by
    // redistribute_separations once the separation is placed.
    position.x = to_mm(m->get_internal_width() / parts - policy->get_side_thickness() / 2);
    position.z = lower->get_position().z;
    // A third separation is refused here, although its position was computed as for two.
    return c + 1 <= 2 && compartment_qualifies(*m, *lower, *upper, false);
}

bool interior_new_19mm_separation::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<walled_module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy || !placed) {
        return false;
    }
    // The gap is measured at the placed object's own position, not at one passed in, so that
    // position must already be the intended one.
    vector3<int> probe = placed->get_position();
    probe.y += 10;
    shelf* lower = find_nearest_shelf(false, probe, m);
    shelf* upper = find_nearest_shelf(true, probe, m);
    // The thickness is set before the shelves are checked, so it is adapted even when the call
    // fails.
    size.x = policy->get_side_thickness();
    if (!lower || !upper) {
        return false;
    }
    size.z = lower->get_depth();
    // The limits follow the depth the separation takes.
    const vector3<int> kept = get_size();
    // The policy reads the limits from this object, so it takes the new depth for the two queries
    // and then gets its former size back. Leaving out the restore would turn a mere placing query
    // into a resize.
    set_size({kept.x, kept.y, size.z});
    const int low = policy->get_min_height(this);
    const int high = policy->get_max_height(this);
    set_size(kept);
    const int gap = upper->get_position().y - lower->get_position().y - lower->get_height();
    // A gap outside the limits is clamped and reported as a misfit: with limits 1000 and 4930, a
    // gap of 5200 sets 4930 and returns false.
    size.y = std::min(std::max(gap, low), high);
    return size.y == gap;
}

object* interior_new_19mm_separation::place(const vector3<int>& position, const vector3<int>& size)
{
    // The base places first, so the position read below is the final one. The whole compartment is
    // then laid out again, which may shift this separation as well as its neighbours.
    object* result = interior_object::place(position, size);
    if (auto* m = dynamic_cast<interior_new_19mm_module*>(get_parent())) {
        vector3<int> probe = get_position();
        probe.y += 10;
        m->redistribute_separations(find_nearest_shelf(false, probe, m));
    }
    return result;
}

// Refits the separation between the shelves around its centre on each pass. It is only marked for
// deletion when a shelf or the policy is absent or the gap breaks the policy's limits; the child
// list is not changed from here.
void interior_new_19mm_separation::calc_env_dependencies()
{
    interior_object::calc_env_dependencies();
    object* parent = get_parent();
    const interior_info* policy = get_interior_info();
    const vector3<int> centre = centre_of(*this);
    shelf* lower = find_nearest_shelf(false, centre, parent);
    shelf* upper = find_nearest_shelf(true, centre, parent);
    if (!lower || !upper || !policy) {
        mark_for_delete(true);
        return;
    }
    const int top = lower->get_position().y + lower->get_height();
    const int gap = upper->get_position().y - top;
    if (gap > policy->get_max_height(this) || gap < policy->get_min_height(this)) {
        mark_for_delete(true);
        return;
    }
    // Foot and height are corrected before the lights are counted, because the counts match exact
    // levels and must include this separation. Both are written only when they differ.
    if (get_position().y != top) {
        vector3<int> p = get_position();
        p.y = top;
        set_position(p);
    }
    if (get_height() != gap) {
        set_size({get_width(), gap, get_depth()});
    }
    if (!dynamic_cast<interior_new_19mm_module*>(parent)) {
        return;
    }
    const int upper_y = upper->get_position().y;
    // For the upper shelf, those ending at its underside are counted against those standing on its
    // top; the next call does the same for the lower shelf.
    follow_lights(find_first_shelf_light(upper), collect_separations_at_level(parent, upper_y, false).size(),
                  collect_separations_at_level(parent, upper_y + upper->get_height(), true).size());
    follow_lights(find_first_shelf_light(lower), collect_separations_at_level(parent, top, true).size(),
                  collect_separations_at_level(parent, lower->get_position().y, false).size());
}

// ---- Construction panel sets ----

interior_new_19mm_drawer_construction_panel::interior_new_19mm_drawer_construction_panel(
    translation_repository* repository)
    : interior_object(repository)
{
    m_left.set_name("construction_panel_left");
    m_right.set_name("construction_panel_right");
}

object* interior_new_19mm_drawer_construction_panel::do_clone() const
{
    return new interior_new_19mm_drawer_construction_panel(*this);
}

std::string interior_new_19mm_drawer_construction_panel::class_id() const
{
    return qrv_interior_new_19mm_drawer_construction_panel;
}

void interior_new_19mm_drawer_construction_panel::on_set_color(const refcount_ptr<object_color>& old_color,
                                                               const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_left, new_color, false);
    apply_color_to_primitive(&m_right, new_color, false);
}

void interior_new_19mm_drawer_construction_panel::recalc_primitives()
{
    interior_object::recalc_primitives();
    // The panels are 250 shallower than the set, which is itself made 500 shallower than its
    // container: a container depth of 4740 gives a set of 4240 and panels of 3990. The right panel
    // lies flush with the set's right edge, at 3880 for a width of 4000.
    const vector3<double> panel(120, get_height(), get_depth() - 250);
    m_left.set_size(panel);
    m_left.set_position(vector3<double>(0, 0, 0));
    m_right.set_size(panel);
    m_right.set_position(vector3<double>(get_width() - 120, 0, 0));
}

void interior_new_19mm_drawer_construction_panel::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_left, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_right, CATEGORY_ALL_VIEWS, flags);
}

int interior_new_19mm_drawer_construction_panel::get_depth_type() const
{
    // The parent's depth is preferred, so the displayed D value follows the module and not the
    // shortened set.
    if (const auto* parent = dynamic_cast<const interior_object*>(get_parent())) {
        return parent->get_depth();
    }
    return get_depth();
}

double interior_new_19mm_drawer_construction_panel::get_height_units() const
{
    // Both divisions are integer ones, so the result moves in steps of a half: height 1900 gives
    // (190 + 35) / 96 = 2, hence 1.0. The display name repeats this calculation and must stay in
    // step with it.
    return ((get_height() / 10 + 35) / 96) * 0.5;
}

std::string interior_new_19mm_drawer_construction_panel::get_display_name() const
{
    const int halves = (get_height() / 10 + 35) / 96;
    translation_repository* repository = get_repository();
    const std::string key = "ODN_CONSTRUCTION_PANEL_SET";
    return (repository ? repository->get_string(key) : key) + " - H" +
           util::format_one_place(util::decimal::from_micros(halves * util::decimal::one / 2)) +
           ", D:" + std::to_string(get_depth_type() / 10);
}

std::string interior_new_19mm_drawer_construction_panel::get_qtx_group_code() const
{
    const interior_info* policy = get_interior_info();
    // The code is empty only when a policy exists and has no article code; without a policy it is
    // still returned.
    return policy && !policy->has_article_code() ? std::string() : std::string("I910");
}

// Returns indices into the input, column by column from the left and bottom to top within a
// column. With equal widths of 2000, objects at (3000, 200), (0, 900) and (0, 200) give 2, 1, 0.
std::vector<std::size_t> drawer_stack_order(const std::vector<const sized_object*>& objects)
{
    const std::size_t n = objects.size();
    std::vector<std::size_t> by_x(n);
    std::iota(by_x.begin(), by_x.end(), std::size_t{0});
    std::stable_sort(by_x.begin(), by_x.end(), [&objects](std::size_t a, std::size_t b) {
        return objects[a]->get_position().x < objects[b]->get_position().x;
    });
    // Overlapping width ranges make one column, keyed by its left x.
    std::vector<int> column(n, 0);
    int column_left = 0;
    int column_right = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const sized_object* o = objects[by_x[k]];
        const int x = o->get_position().x;
        // Ranges that merely touch start a new column. The right edge grows with each member, so
        // overlaps chain: 0 to 1000, 900 to 2000 and 1900 to 3000 form one column although the
        // first and last do not meet.
        if (k == 0 || x >= column_right) {
            column_left = x;
            column_right = x + o->get_width();
        } else {
            column_right = std::max(column_right, x + o->get_width());
        }
        column[by_x[k]] = column_left;
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const vector3<int> pa = objects[a]->get_position();
        const vector3<int> pb = objects[b]->get_position();
        if (column[a] != column[b]) {
            return column[a] < column[b];
        }
        if (pa.y != pb.y) {
            return pa.y < pb.y;
        }
        if (pa.x != pb.x) {
            return pa.x < pb.x;
        }
        // The index settles complete ties, so the order is the same on each run even though
        // std::sort is not stable.
        return a < b;
    });
    return order;
}

// Joins drawers that lie directly above one another into one definition per stack. It relies on
// the order from drawer_stack_order, since each drawer is compared only with the stack being
// built. Position, width and depth come from the lowest drawer.
std::vector<pnl_def> build_panel_defs(const std::vector<interior_new_19mm_variable_size_drawer*>& drawers)
{
    const std::vector<const sized_object*> objects(drawers.begin(), drawers.end());
    const std::vector<std::size_t> order = drawer_stack_order(objects);
    std::vector<pnl_def> defs;
    std::size_t i = 0;
    while (i < order.size()) {
        const sized_object* first = objects[order[i]];
        pnl_def def;
        def.x = first->get_position().x;
        def.y = first->get_position().y;
        def.z = first->get_position().z;
        def.width = first->get_width();
        def.height = first->get_height();
        def.depth = first->get_depth();
        while (i + 1 < order.size()) {
            const sized_object* next = objects[order[i + 1]];
            const vector3<int> p = next->get_position();
            // A vertical gap of up to 100 still belongs to the stack. A drawer at y 230 with
            // height 700 ends at 930, so one at 940 joins; if that is 950 high, the stack's height
            // becomes 940 + 950 - 230 = 1660.
            if (def.x + def.width > p.x && def.y + def.height + 100 >= p.y) {
                def.height = p.y + next->get_height() - def.y;
                ++i;
            } else {
                break;
            }
        }
        defs.push_back(def);
        ++i;
    }
    return defs;
}

// Tries the sources in order: the 19 mm sub-module's own colour, the element bounding the centre
// on the left, then the module's left side. An empty result tells the caller to leave the set's
// colour as it is.
refcount_ptr<object_color> construction_panel_color(const object* container, const vector3<int>& position,
                                                    const vector3<int>& size)
{
    if (const auto* sub = dynamic_cast<const drawer_sub_module_v2*>(container)) {
        if (sub->class_id() == qrv_drawer_sub_module_v2_19mm) {
            return sub->get_color();
        }
    }
    const auto* m = dynamic_cast<const walled_module*>(container);
    if (!m) {
        return {};
    }
    const vector3<int> centre{position.x + size.x / 2, position.y + size.y / 2, position.z + size.z / 2};
    const auto [left, right] = m->get_internal_x_range_ext(centre, {"qrv_distancing_side", "qrv_module_internal_side"});
    (void)right;
    if (left) {
        return left->get_color();
    }
    if (const module_side* side = m->get_left_side()) {
        return side->get_color();
    }
    return {};
}

// Matches the existing sets to the drawer stacks. Each stack takes over the first set overlapping
// it or gets a new one, and sets left without a stack are deleted. Taking over keeps the same
// object across passes while its drawers move or grow.
void update_drawer_construction_panels(object* container)
{
    if (!container) {
        return;
    }
    const bool sub_module = container->class_id() == qrv_drawer_sub_module_v2_19mm;
    std::vector<interior_new_19mm_variable_size_drawer*> drawers;
    std::vector<interior_new_19mm_drawer_construction_panel*> sets;
    for (object* child : container->get_child_objects()) {
        if (child->is_marked_for_delete()) {
            continue;
        }
        // In the 19 mm sub-module no drawers are collected, so no stack claims a set and all of
        // them end up deleted. remove_construction_panels depends on this.
        if (auto* d = dynamic_cast<interior_new_19mm_variable_size_drawer*>(child); d && !sub_module) {
            drawers.push_back(d);
        } else if (auto* set = dynamic_cast<interior_new_19mm_drawer_construction_panel*>(child)) {
            sets.push_back(set);
        }
    }
    const auto* sized = dynamic_cast<const sized_object*>(container);
    if (!drawers.empty() && sized) {
        {
            const std::vector<const sized_object*> objects(sets.begin(), sets.end());
            std::vector<interior_new_19mm_drawer_construction_panel*> sorted;
            // Sorted like the stacks, so that the pairing does not depend on the order in which
            // the sets were added.
            for (std::size_t k : drawer_stack_order(objects)) {
                sorted.push_back(sets[k]);
            }
            sets = sorted;
        }
        for (const pnl_def& def : build_panel_defs(drawers)) {
            const vector3<int> position(def.x, def.y, 0);
            const vector3<int> size(def.width, def.height, sized->get_depth() - 500);
            interior_new_19mm_drawer_construction_panel* used = nullptr;
            for (auto it = sets.begin(); it != sets.end(); ++it) {
                const vector3<int> p = (*it)->get_position();
                // Strict on all four edges: a set that only touches the stack does not match. A
                // matched set leaves the list, so two stacks cannot share it and the deletion at
                // the end spares it.
                if (def.x < p.x + (*it)->get_width() && p.x < def.x + def.width && def.y < p.y + (*it)->get_height() &&
                    p.y < def.y + def.height) {
                    used = *it;
                    sets.erase(it);
                    break;
                }
            }
            if (!used) {
                used = new interior_new_19mm_drawer_construction_panel(container->get_repository());
                container->add_object(used);
            }
            // Position, size and colour are written only when they differ, so a pass that finds
            // nothing new leaves the set untouched.
            if (used->get_position() != position) {
                used->set_position(position);
            }
            if (used->get_size() != size) {
                used->set_size(size);
            }
            if (const refcount_ptr<object_color> color = construction_panel_color(container, position, size)) {
                if (used->get_color() != color) {
                    used->set_color(color);
                }
            }
        }
    }
    // Reached without drawers too, in which case the list still holds every live set and all are
    // removed.
    delete_collected(*container, sets, [container](object&, object& set) {
        set.set_flag(FLAG_PASSIVE_DELETE);
        container->delete_child(&set);
    });
}

// ---- drawer_sub_module_v2_19mm ----

drawer_sub_module_v2_19mm::drawer_sub_module_v2_19mm(translation_repository* repository)
    : drawer_sub_module_v2(repository)
{
    set_raster(190, 11, 960, 1730);
}

object* drawer_sub_module_v2_19mm::do_clone() const
{
    return new drawer_sub_module_v2_19mm(*this);
}

std::string drawer_sub_module_v2_19mm::class_id() const
{
    return qrv_drawer_sub_module_v2_19mm;
}

std::string drawer_sub_module_v2_19mm::get_qtx_group_code() const
{
    return "I916";
}

bool drawer_sub_module_v2_19mm::accept_object(object* o)
{
    // Onlaying drawers and pants racks are refused, and the exact class id also keeps out other
    // kinds derived from this drawer.
    if (const auto* d = dynamic_cast<const interior_new_19mm_variable_size_drawer*>(o)) {
        return !d->is_onlaying() && !dynamic_cast<const pants_drawer_rack*>(o) &&
               o->class_id() == qrv_interior_new_19mm_variable_size_drawer;
    }
    return object_is<interior_new_19mm_drawer_construction_panel>(o);
}

void drawer_sub_module_v2_19mm::calc_env_dependencies()
{
    drawer_sub_module_v2::calc_env_dependencies();
    remove_construction_panels();
}

void drawer_sub_module_v2_19mm::remove_construction_panels()
{
    update_drawer_construction_panels(this);
}

double drawer_sub_module_v2_19mm::get_height_number() const
{
    // Counts whole steps of 960 in halves: a height of 2880 gives 288 / 96 = 3, hence 1.5, and
    // 2000 gives 2, hence 1.0.
    return (get_height() / 10 / 96) * 0.5;
}

int drawer_sub_module_v2_19mm::drawer_depth(const variable_size_drawer* drawer) const
{
    // Needs a drawer; both callers handle null before they get here. A sub-module 5000 deep behind
    // a locked door, with a reserve of 0, leaves 5000 - 300 - 140 = 4560, which the drawer then
    // snaps.
    int depth = get_depth() - 300 - drawer->get_depth_reserve(this) - (is_behind_locked_door() ? 140 : 0);
    drawer->snap_depth(depth);
    return depth;
}

vector3<int> drawer_sub_module_v2_19mm::get_drawer_position(const variable_size_drawer* drawer,
                                                            const vector3<int>& position) const
{
    vector3<int> p = position;
    p.x = get_left_spacer_width() + get_side_thickness();
    // Without a drawer only x is adapted, since the levels and the depth depend on it.
    if (!drawer) {
        return p;
    }
    // The drawer levels 230, 940, 1900, ...: below the top less the drawer's height.
    bool found = false;
    // The first level that fits is taken outright, because the starting value has distance 0 and
    // nothing could beat it. After that the nearest wins, and a tie keeps the lower level. With
    // height 3000 and a drawer of 950, y 1500 goes to 1900, not 940. If no level fits, y stays as
    // given.
    int best = p.y;
    for (int i = 0; i <= 10; ++i) {
        const int level = i * 960 + 230 - (i >= 1 ? 250 : 0);
        if (level >= get_height() - drawer->get_height()) {
            continue;
        }
        if (!found || std::abs(level - position.y) < std::abs(best - position.y)) {
            best = level;
            found = true;
        }
    }
    p.y = best;
    const int d = drawer_depth(drawer);
    const int front_allowance = is_behind_locked_door() ? 180 : 40;
    // Depth 5000 with a drawer depth of 4600 gives z 320. Behind a locked door the drawer is
    // shallower and the front allowance larger, so both have to change together.
    p.z = get_depth() - d - front_allowance - 40;
    return p;
}

vector3<int> drawer_sub_module_v2_19mm::get_drawer_size(const variable_size_drawer* drawer,
                                                        const vector3<int>& size) const
{
    if (!drawer) {
        return size;
    }
    // The requested size is ignored once there is a drawer: the width is what spacers and sides
    // leave, the height is the drawer's own.
    return {get_width() - get_left_spacer_width() - get_right_spacer_width() - 2 * get_side_thickness(),
            drawer->get_height(), drawer_depth(drawer)};
}

// Fills from the bottom with drawers two steps high; an odd number of steps makes the lowest one
// three. At height 4800 there are 5 steps and two drawers: the first asks for y 190, the second
// for 190 + 2880 - 250 = 2820, and get_drawer_position moves these to 230 and 2860 if the drawers
// fit there. Below two steps nothing is added.
void drawer_sub_module_v2_19mm::fill_with_drawers()
{
    const int n = get_height() / 960;
    const int count = n / 2;
    int y = 190;
    const interior_info* policy = get_interior_info();
    for (int i = 0; i < count; ++i) {
        auto* d = new interior_new_19mm_variable_size_drawer(get_repository());
        int advance = 2 * 960;
        const bool double_front = i == 0 && n % 2 == 1;
        // The front height must be set before position and size are asked for, as both use the
        // drawer's height. Without a policy the drawer keeps its default.
        if (policy) {
            d->set_front_height(double_front ? policy->get_drawer_max_height(false)
                                             : policy->get_drawer_min_height(false));
        }
        if (double_front) {
            advance = 3 * 960;
        }
        if (i == 0) {
            d->set_flag("FLAG_POSITIONED_ABOVE_SHELF");
            // The levels above the first lie 250 lower than the plain raster, so the step from the
            // lowest drawer is shortened by as much.
            advance -= 250;
        }
        // Set before the drawer is added, since accept_object refuses an onlaying drawer.
        d->set_onlaying(false);
        const vector3<int> position = get_drawer_position(d, {0, y, 0});
        const vector3<int> size = get_drawer_size(d, {get_width(), d->get_height(), get_depth()});
        // The drawer joins the sub-module before it is placed, so that it has its parent by then.
        add_object(d);
        d->place(position, size);
        y += advance;
    }
}

} // namespace zel
