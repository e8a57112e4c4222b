/*
 * Edits the modules of a walled interior run and keeps the links around them in step: module to
 * module, module to side, and run to corner. Appending, dividing and merging work from the run's
 * width, the side thickness and the limits of its policy, while the corner functions work from
 * collision boxes and the corner's two sides. Links are held at both ends, so a step that inserts
 * or removes a part also sets the pointers of its neighbours. Adding or deleting a back panel goes
 * through the run as well, because the run's heights depend on it.
 */
#include "catalogue/lines/common/line_scheme.h"

#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_parts.h"
#include "modelbase/objects/collision.h"

#include <algorithm>

namespace zel {

module* append_line_module(walled_interior& run, walled_module* m)
{
    translation_repository* repository = run.get_repository();
    return append_line_module(run, m, [repository] { return new module_side(repository); });
}

// The run's last side becomes the new module's left side, so a run gains one side per module, plus
// a first one when it has none.
module* append_line_module(walled_interior& run, walled_module* m, const std::function<module_side*()>& make_side)
{
    const std::vector<module_side*>& sides = run.get_sides();
    module_side* left = nullptr;
    if (sides.empty()) {
        left = make_side();
        run.connect_side(left, nullptr, nullptr);
    } else {
        left = sides.back();
    }
    module_side* right = make_side();
    left->set_right_module(m);
    right->set_left_module(m);
    // The new module starts at its own inner offset past the last one's right edge. With an offset
    // of 180 and a last module at 5000 that is 8000 wide, x is 180 + 8000 + 5000 = 13180.
    int x = m->get_inner_origin(0).x;
    const int n = run.get_module_count();
    if (n > 0) {
        module* last = run.get_module(n - 1);
        m->set_left_module(last);
        // Linked both ways, so that the neighbour chain reaches the new module.
        last->set_right_module(m);
        x += last->get_width() + last->get_position().x;
    }
    run.insert_module(m, x);
    run.connect_side(right, m, nullptr);
    return m;
}

// The first module whose span holds x, edges included, decides the answer. When x lies in no
// module, or the run has no policy, position is left unset.
bool even_division_side_position(const walled_interior& run, int x, int& position)
{
    const interior_info* policy = run.get_interior_info();
    if (!policy) {
        return false;
    }
    const int t = policy->get_side_thickness();
    for (module* m : run.get_modules()) {
        const int x0 = m->get_position().x;
        const int x1 = x0 + m->get_width();
        if (x0 <= x && x <= x1) {
            // Half the thickness is taken off so that the side is centred: for a module from 1000
            // to 9000 and a side of 180, position is 4910 and the side covers 4910 to 5090.
            position = (x0 + x1 - t) / 2;
            const int n = run.get_module_count() + 1;
            // n modules have n - 1 sides between them. A run 20000 wide going from 2 to 3 modules
            // gives (20000 - 360) / 3 = 6546, rounded down.
            const int w = (run.get_width() - t * (n - 1)) / n;
            return w >= policy->get_min_width(nullptr) && policy->get_layout_limit() >= n;
        }
    }
    return false;
}

bool merge_evenly_divided_modules(walled_interior& run, walled_module* left, walled_module* right)
{
    const interior_info* policy = run.get_interior_info();
    if (!left || !right || !policy) {
        return false;
    }
    // The count after the merge; a run with a single module stops here, which also keeps the
    // division below from dividing by zero.
    const int n = run.get_module_count() - 1;
    if (n < 1) {
        return false;
    }
    const int t = policy->get_side_thickness();
    const int w = (run.get_width() - t * (n - 1)) / n;
    if (w > policy->get_max_width(&run)) {
        return false;
    }
    if (module_side* between = left->get_right_side()) {
        run.remove_side(between);
    }
    // The right module's outer side and neighbour are read before it is removed, since the left
    // module takes both over.
    module_side* right_side = right->get_right_side();
    module* right_neighbour = right->get_right_module();
    run.remove_module(right);
    left->set_right_side(right_side);
    left->set_right_module(right_neighbour);
    if (right_neighbour) {
        right_neighbour->set_left_module(left);
    }
    if (right_side) {
        right_side->set_left_module(left);
    }
    return true;
}

bool snap_onto_plateau_top(adapt_interior_position_visitor& visitor, sized_object& plateau)
{
    vector3<int> p = plateau.world_to_local(visitor.get_query_point());
    // Only x and z are tested, in the plateau's own coordinates, so the height of the query point
    // does not matter.
    if (p.x < 0 || p.x > plateau.get_width() || p.z < 0 || p.z > plateau.get_depth()) {
        visitor.run(&plateau, false);
        return false;
    }
    p.z = 0;
    p.y = plateau.get_height();
    p.x = std::clamp(p.x, 0, plateau.get_width());
    visitor.set_result_point(plateau.local_to_world(p));
    visitor.set_best_distance(0.0);
    return true;
}

void fit_line_module(const walled_interior& run, module& m)
{
    m.set_depth(run.get_depth());
    const interior_info* policy = run.get_interior_info();
    m.set_height(run.get_height() - (policy ? policy->get_height_allowance(&run) : 0));
    m.set_color(run.get_color());
}

std::vector<std::string> conflicting_ids(walled_interior& run)
{
    std::vector<std::string> ids;
    for (const sized_object* other : find_conflicting_objects(&run, true)) {
        ids.push_back(other->get_id());
    }
    return ids;
}

bool corner_meets_run(const corner_module& corner, const walled_interior& run)
{
    // Boxes within 10 mm of each other still meet: only a run moved away parts.
    constexpr double touching = 100.0;
    // The distance is negated to widen the test: at 100 tenths of a millimetre, a gap of 60 still
    // meets and a gap of 150 does not.
    return detect_collision(corner.get_collision_boxes(), {run.get_bounding_collision_box()}, -touching);
}

void release_parted_corners(walled_interior& run)
{
    for (corner_module* corner : {run.get_left_corner(), run.get_right_corner()}) {
        if (!corner || corner->is_marked_for_delete()) {
            // One corner can stand at both ends of the run; after the first pass has marked it,
            // the second skips it here.
            continue;
        }
        module_side* left = corner->get_left_side();
        module_side* right = corner->get_right_side();
        const auto* first = left ? dynamic_cast<const walled_interior*>(left->get_parent()) : nullptr;
        const auto* second = right ? dynamic_cast<const walled_interior*>(right->get_parent()) : nullptr;
        // A missing side leaves first or second null, so past this line both left and right can be
        // used without a check.
        if (!first || !second || (corner_meets_run(*corner, *first) && corner_meets_run(*corner, *second))) {
            continue;
        }
        // A neighbour's link is cleared only while it still names this corner; one that already
        // points elsewhere is kept.
        if (module* m = corner->get_left_module(); m && m->get_right_module() == corner) {
            m->set_right_module(nullptr);
        }
        if (module* m = corner->get_right_module(); m && m->get_left_module() == corner) {
            m->set_left_module(nullptr);
        }
        if (left->get_right_module() == corner) {
            left->set_right_module(nullptr);
        }
        if (right->get_left_module() == corner) {
            right->set_left_module(nullptr);
        }
        corner->set_left_side(nullptr);
        corner->set_right_side(nullptr);
        corner->mark_for_delete(true);
    }
}

bool joined_at_corner(const walled_interior& first, const walled_interior& second)
{
    corner_module* corner = first.get_right_corner();
    // Without the null test, two runs that both lack a corner would compare equal and count as
    // joined.
    return corner && corner == second.get_left_corner();
}

void refit_corner_backpanel(const module_resize_visitor& v, corner_backpanel& part)
{
    const vector3<int> size = v.get_new_size();
    part.set_size({size.x - 20, part.get_height(), size.z - 20});
}

void refit_corner_rod(const corner_module_resize_visitor& v, corner_rod& part)
{
    // Both legs must reach 3050, that value included; 3050 and 3049 delete the rod. A rod without
    // a parent stays.
    if (v.get_new_left_depth() >= 3050 && v.get_new_right_depth() >= 3050) {
        vector3<int> s = part.get_size();
        part.adapt_placing_size(&part, s, v.get_module());
        part.set_size(s);
        return;
    }
    if (object* parent = part.get_parent()) {
        parent->delete_child(&part);
    }
}

void add_to_line_module(walled_module& m, object* child, module_add_rules rules)
{
    if (dynamic_cast<backpanel*>(child)) {
        if (auto* run = dynamic_cast<walled_interior*>(m.get_parent())) {
            run->update_heights();
        }
        if (rules.mark_sides) {
            if (module_side* left = m.get_left_side()) {
                left->set_backpanel_right(true);
            }
            if (module_side* right = m.get_right_side()) {
                right->set_backpanel_left(true);
            }
        }
    } else if (rules.bed_clears && dynamic_cast<foldout_bed*>(child)) {
        delete_collected(m, m.collect_backpanels());
        // A plinth may stand below another child: it is deleted by its parent.
        delete_collected(m, collect_plinths(&m));
    }
}

bool delete_from_line_module(walled_module& m, object* child, bool mark_sides)
{
    // Compared before the deletion, because afterwards the module no longer holds the panel to
    // compare with.
    const bool own_panel = child && child == m.get_back_panel();
    // The qualified call skips virtual dispatch, so an override of delete_child that calls this
    // function does not end up calling itself.
    const bool deleted = m.walled_module::delete_child(child);
    if (!own_panel || !deleted) {
        return deleted;
    }
    if (auto* run = dynamic_cast<walled_interior*>(m.get_parent())) {
        run->update_heights();
    }
    if (mark_sides) {
        if (module_side* left = m.get_left_side()) {
            left->set_backpanel_right(false);
        }
        if (module_side* right = m.get_right_side()) {
            right->set_backpanel_left(false);
        }
    }
    return deleted;
}

} // namespace zel
