// The walled interior and the side board that the Velmo and Dalent islands share.
#include "catalogue/lines/islands/island_base.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/view_filter.h"

#include <cstdlib>

namespace zel {

// ---- island_interior ----

island_interior::island_interior(translation_repository* repository) : walled_interior(repository)
{
}

island_interior::island_interior(const island_interior& other) : walled_interior(other)
{
    // The copied lists would name the other island's children.
    collect_rows();
}

island_interior::~island_interior() = default;

// Null for every point, so the island offers no drag handler of its own.
drag_handler* island_interior::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

// Passes on the walled interior's own two lists together with the two back lists, so that front
// and back rows are gathered from the same children in one call.
void island_interior::collect_rows()
{
    island_rows::collect(*this, module_list(), side_list(), m_back_modules, m_back_sides);
}

void island_interior::insert_back_module(module* m, int x)
{
    if (!m) {
        return;
    }
    // The module enters the back row before it becomes a child, so code that runs during
    // add_child_object already finds it there.
    island_rows::insert_back_module(m_back_modules, get_width(), m, x);
    add_child_object(m);
}

void island_interior::delete_all_modules()
{
    // Sides first (they unlink themselves from the modules), each last to first.
    while (!m_back_sides.empty()) {
        module_side* side = m_back_sides.back();
        // Taken off the list before the delete, so the list holds no pointer to a side whose
        // destructor is running. The modules below follow the same order.
        m_back_sides.pop_back();
        delete side;
    }
    while (!m_back_modules.empty()) {
        module* m = m_back_modules.back();
        m_back_modules.pop_back();
        delete m;
    }
    // The walled interior's hands the sides to delete_child, which keeps
    // the island's sides, and then removes whatever side is left (D-3004).
    walled_interior::delete_all_modules();
}

// Tells whether a side can be added at x by splitting the module found there. The position is
// written as soon as a module is hit, even if the answer is then false; with no policy or no
// module at x it stays untouched.
bool island_interior::get_new_side_position(int x, int& position) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return false;
    }
    const int t = policy->get_side_thickness();
    for (module* m : get_modules()) {
        const int x0 = m->get_position().x;
        const int x1 = x0 + m->get_width();
        // Both borders count as inside, and the first match in the list decides. An x that lies in
        // a side between two modules hits nothing.
        if (x0 <= x && x <= x1) {
            // Centres the new side in the module by its left edge: a module from 1000 to 9000 and
            // a side 200 thick give (10000 - 200) / 2 = 4900.
            position = (x0 + x1 - t) / 2;
            const int n = get_module_count() + 1;
            // The width each module would have if all were equal after the split. For a run 20000
            // wide, sides of 200 and three modules with, say, four sides, this is (20000 - 800) /
            // 3 = 6400. It must reach the minimum width, and the layout limit must allow n
            // modules.
            const int w = (std::abs(get_width()) - t * side_count_for(n)) / n;
            return w >= policy->get_min_width(nullptr) && policy->get_layout_limit() >= n;
        }
    }
    return false;
}

// Removes the right module and lets the left one take over its place in the chain. The right
// module must be the direct right neighbour of the left; this is not tested here. No widths are
// set here either: w serves only as the test.
bool island_interior::merge_modules(walled_module* left, walled_module* right)
{
    const interior_info* policy = get_interior_info();
    if (!left || !right || !policy) {
        return false;
    }
    const int n = get_module_count() - 1;
    // The last remaining module cannot be merged away; this also keeps the division below from
    // dividing by zero.
    if (n < 1) {
        return false;
    }
    const int t = policy->get_side_thickness();
    const int w = (std::abs(get_width()) - t * side_count_for(n)) / n;
    // The run itself is passed, so the lower steel shelf limit applies if the run has such
    // shelves.
    if (w > policy->get_max_width(this)) {
        return false;
    }
    if (module_side* between = left->get_right_side()) {
        remove_side(between);
    }
    // Both links are read before remove_module, as the right module must not be used after it.
    module_side* right_side = right->get_right_side();
    module* right_neighbour = right->get_right_module();
    remove_module(right);
    left->set_right_side(right_side);
    left->set_right_module(right_neighbour);
    // Links run both ways, so the neighbour and the side have to point back to the left module.
    // Both are null-tested because the merged module may have been the last in the row.
    if (right_neighbour) {
        right_neighbour->set_left_module(left);
    }
    if (right_side) {
        right_side->set_left_module(left);
    }
    return true;
}

void island_interior::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    if (channel != MSG_CHANNEL_OBJECT_PROPERTIES || !message || message->get_msg_id() != MSG_ID_COLOR_CHANGED) {
        return;
    }
    const auto* change = dynamic_cast<const color_change_message*>(message.get());
    const object* sender = message->get_sender();
    // Only a sender that is linked to its parent's colour passes its colour on to the island, and
    // not while the island has FLAG_COLORING_ALL set.
    if (change && sender && sender->get_flag(FLAG_LINK_COLOR_TO_PARENT) && !get_flag(FLAG_COLORING_ALL)) {
        set_color(change->get_new_value());
    }
}

// ---- island_side ----

island_side::island_side(translation_repository* repository) : module_side(repository)
{
}

std::string island_side::get_display_name() const
{
    return island_rows::part_name(*this, "ODN_MODULE_SIDE");
}

drag_handler* island_side::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

void island_side::recalc_primitives()
{
    module_side::recalc_primitives();
    // The pick box is wider than the side by 200 to the left and right and by 20 at front and
    // back: a side 200 wide gets a box from -200 to 400.
    m_selection_box.set_size(vector3<double>(get_width() + 400, get_height(), get_depth() + 40));
    m_selection_box.set_position(vector3<double>(-200, 0, -20));
    set_need_prim_update();
}

void island_side::do_publish(unsigned flags)
{
    // A rotated side publishes nothing at all, neither its own primitives nor the pick box.
    if (get_rotation() != 0.0) {
        return;
    }
    module_side::do_publish(flags);
    add_primitive(&m_selection_box, CATEGORY_PICK_ONLY | CATEGORY_ALL_VIEWS, flags);
}

object* island_side::place(const vector3<int>& position, const vector3<int>& size)
{
    object* result = module_side::place(position, size);
    // Widths are evened out only after the base has placed the side, so they are worked out with
    // the side at its new place. Under any other parent this is the plain module side behaviour.
    if (auto* island = dynamic_cast<island_interior*>(get_parent())) {
        island->equalize_module_widths();
    }
    return result;
}

// Back and front swap with the rotation. With a depth of 8000 and an inset of 250, an unrotated
// side has its back at 250 and its front at 7750; a rotated one has its back at 7750 and its front
// at 250. Without a policy the inset is 250, without a run the depth is 8000.
int island_side::get_back_z() const
{
    const auto* run = dynamic_cast<const walled_interior*>(get_parent());
    const interior_info* policy = get_interior_info();
    const int a = policy ? policy->get_glass_plate_inset(run) : 250;
    if (get_rotation() == 0.0) {
        return a;
    }
    return (run ? run->get_depth() : 8000) - a;
}

// The mirror of get_back_z; inset and fallbacks must stay the same in both, or the two faces no
// longer match.
int island_side::get_front_z() const
{
    const auto* run = dynamic_cast<const walled_interior*>(get_parent());
    const interior_info* policy = get_interior_info();
    const int a = policy ? policy->get_glass_plate_inset(run) : 250;
    if (get_rotation() == 0.0) {
        return (run ? run->get_depth() : 8000) - a;
    }
    return a;
}

// ---- island_plate ----

island_plate::island_plate(translation_repository* repository) : interior_object(repository)
{
    // The plate moves only up and down and resizes only in width and depth, so its height is not
    // open to resizing.
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    set_size(vector3<int>(5000, 250, 3800));
}

// Accepts any position as it is passed; adapt_size does the same for sizes.
bool island_plate::adapt_position(vector3<int>&, int)
{
    return true;
}

bool island_plate::adapt_size(vector3<int>&)
{
    return true;
}

void island_plate::on_set_color(const refcount_ptr<object_color>& old_color,
                                const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_plate_box, new_color, true);
}

void island_plate::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    // The box keeps its own colour, so the colour the base has read must be applied to it again
    // here.
    apply_color_to_primitive(&m_plate_box, get_color(), true);
}

void island_plate::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_plate_box, CATEGORY_ALL_VIEWS, flags);
}

void island_plate::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_plate_box.set_size(vector3<double>(get_width(), get_height(), get_depth()));
    m_plate_box.set_position(vector3<double>(0, 0, 0));
    set_need_prim_update();
}

std::string island_plate::get_display_name() const
{
    return island_rows::part_name(*this, "ODN_TOP_PLATE");
}

// ---- island_glass_top ----

island_glass_top::island_glass_top(translation_repository* repository, const char* id, const char* color_group)
    : interior_object(repository), m_color_group(color_group)
{
    set_id(id);
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    m_glass_box.set_name(id);
    set_size(vector3<int>(3800, 40, 40));
    set_default_color("DEFAULT_LACQUERED_GLASS");
}

// Never changes the colour, only answers whether it belongs to the group. A null colour or a group
// that cannot be found is refused.
bool island_glass_top::adapt_color(refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> group = cached_color_group(m_color_group);
    return group && color && group->contains_color(color);
}

void island_glass_top::on_set_color(const refcount_ptr<object_color>& old_color,
                                    const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_glass_box, new_color, true);
}

void island_glass_top::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    apply_color_to_primitive(&m_glass_box, get_color(), true);
}

void island_glass_top::do_publish(unsigned flags)
{
    // Only these two boxes are published; unlike the plate, the glass does not call the base's
    // publish.
    add_primitive(&m_glass_box, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_selection_box, CATEGORY_PICK_ONLY | CATEGORY_ALL_VIEWS, flags);
}

void island_glass_top::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_glass_box.set_size(vector3<double>(get_width(), get_height(), get_depth()));
    m_glass_box.set_position(vector3<double>(0, 0, 0));
    // The pick box starts at the upper face of the glass and rises 200, so glass 40 high can be
    // picked from 40 to 240 above its origin.
    m_selection_box.set_size(vector3<double>(get_width(), 200, get_depth()));
    m_selection_box.set_position(vector3<double>(0, get_height(), 0));
    set_need_prim_update();
}

std::string island_glass_top::get_display_name() const
{
    return island_rows::part_name(*this, "ODN_GLASS_TOP_PANEL");
}

bool island_glass_top::position_on_top(const sized_object* top, int inset, vector3<int>& position)
{
    if (!top) {
        return false;
    }
    // The height is that of the top alone, without its own y, so the position counts from the
    // top's origin. Without a top, the position stays as passed.
    position = vector3<int>(inset, top->get_height(), inset);
    return true;
}

bool island_glass_top::size_on_top(const sized_object* top, int inset, vector3<int>& size) const
{
    if (!top) {
        // The size is written even though the answer is false, so a caller that ignores the result
        // still gets a usable size.
        size = vector3<int>(4100, get_height(), 4000);
        return false;
    }
    // Twice the inset, to leave the same margin on all four edges that position_on_top starts
    // with: a top of 5000 by 3800 with inset 100 gives glass of 4800 by 3600.
    size = vector3<int>(top->get_width() - 2 * inset, get_height(), top->get_depth() - 2 * inset);
    return true;
}

int island_glass_top::get_depth_type() const
{
    const interior_info* policy = get_interior_info();
    int snapped = get_depth();
    // The snapped depth counts only if the policy reports a snap; otherwise the actual depth is
    // returned.
    if (policy && policy->snap_position(get_depth(), snapped)) {
        return snapped;
    }
    return get_depth();
}

namespace island_rows {

std::string top_edges_text(const object& top, bool extended_front, bool extended_back)
{
    auto edge = [&top](bool extended) {
        return text_of(top, extended ? "UICM_MATCH_WITH_DRAWER_FRONTS" : "UICM_MATCH_WITH_SIDE_FRONTS");
    };
    return text_of(top, "GT_FRONT") + ": " + edge(extended_front) + " / " + text_of(top, "GT_BACK") + ": " +
           edge(extended_back);
}

// Position first, then size, so the size is worked out with the glass already in place. The
// answers of both calls are ignored: whatever they leave in the variables is set, which is the old
// value if they change nothing.
void fit_on_top(interior_object& glass, object* top)
{
    vector3<int> position = glass.get_position();
    vector3<int> size = glass.get_size();
    glass.adapt_placing_position(&glass, position, top);
    glass.set_position(position);
    glass.adapt_placing_size(&glass, size, top);
    glass.set_size(size);
}

} // namespace island_rows

} // namespace zel
