// Rules that the wardrobe lines built on the walled interior share: a new
// part takes the line's policy and colour, a read part keeps the line's
// policy, a module is appended at the right end of a run, the objects in
// conflict with a run are visited by the line's overlap visitor, two runs
// meeting at a right angle are joined with a corner module of the line, and
// a corner module's back panel and rod follow its resize. The Rundvik
// module's own rules for what it takes and how a back panel or a fold-out
// bed changes it are shared with the lines that follow them.
#pragma once

#include "catalogue/data/col_repos.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"

#include <string>
#include <vector>

namespace zel {

class corner_backpanel;
class corner_rod;

// The line's own policy with its default colour, given to a new part.
template <class T> void take_line_policy(T& part, const interior_info* line)
{
    part.set_interior_info(line);
    if (const interior_info* policy = part.get_interior_info()) {
        if (refcount_ptr<object_color> color = policy->get_default_color()) {
            part.set_color(color);
        }
    }
}

// A read part whose file names no known line keeps the line's policy, so
// that its rules stay those of the line (the reader has logged the value).
template <class T> void keep_line_policy(T& part, const interior_info* line)
{
    if (!part.get_interior_info()) {
        part.set_interior_info(line);
    }
}

// Appends one module of the line (its constructor's size, policy and colour)
// and its right side at the right end of the run; the first module gets a
// left side too. The new module and the former last one are linked both ways.
template <class Module> module* append_module(walled_interior& run)
{
    translation_repository* repository = run.get_repository();
    const std::vector<module_side*>& sides = run.get_sides();
    module_side* left = nullptr;
    if (sides.empty()) {
        left = new module_side(repository);
        run.connect_side(left, nullptr, nullptr);
    } else {
        left = sides.back();
    }
    auto* m = new Module(repository);
    auto* right = new module_side(repository);
    left->set_right_module(m);
    right->set_left_module(m);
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

// A new module of the line for the run: the run's depth, its height less the
// run policy's height allowance, its colour, and with run_policy the run's
// policy (else the module keeps its constructor's); not yet inserted.
template <class Module> module* make_line_module(walled_interior& run, bool run_policy)
{
    auto* m = new Module(run.get_repository());
    m->set_depth(run.get_depth());
    const interior_info* policy = run.get_interior_info();
    if (run_policy) {
        m->set_interior_info(policy);
    }
    m->set_height(run.get_height() - (policy ? policy->get_height_allowance(&run) : 0));
    m->set_color(run.get_color());
    return m;
}

// Lets every object in conflict with the run accept the line's overlap
// visitor, without going up the class tree. A join removes and adds parts of
// both runs: each object is found again by its id before it is visited, one
// that is gone is skipped.
template <class Resolver, class Interior> void resolve_overlaps(Interior& run)
{
    const std::vector<sized_object*> conflicting = find_conflicting_objects(&run, true);
    if (conflicting.empty()) {
        return;
    }
    std::vector<std::string> ids;
    for (const sized_object* other : conflicting) {
        ids.push_back(other->get_id());
    }
    object_space* space = run.get_object_space();
    Resolver resolve(&run);
    for (const std::string& id : ids) {
        object* other = space ? space->find_object(id) : nullptr;
        if (other && other != &run) {
            other->accept(resolve, false);
        }
    }
}

// Whether two runs meet at a right angle and are both of the line; first
// and second are then the pair in the corner join's order.
template <class Interior>
bool find_line_corner_pair(walled_interior* subject, walled_interior* other, walled_interior*& first,
                           walled_interior*& second)
{
    first = nullptr;
    second = nullptr;
    if (!walled_interior::find_corner_pair(subject, other, first, second)) {
        return false;
    }
    return dynamic_cast<Interior*>(first) && dynamic_cast<Interior*>(second);
}

// Joins two runs of the line that meet at a right angle with a new corner
// module of the line.
template <class Interior, class Corner> void join_line_corner(walled_interior* subject, walled_interior* other)
{
    walled_interior* first = nullptr;
    walled_interior* second = nullptr;
    if (find_line_corner_pair<Interior>(subject, other, first, second)) {
        join_at_corner(first, second, new Corner(&catalogue_translations));
    }
}

// The corner back panel: 20 narrower and 20 shallower than the new module size.
void refit_corner_backpanel(const module_resize_visitor& v, corner_backpanel& part);
// The corner rod: refitted while both new legs are at least 3050 deep, else
// deleted (the corner module's pass finds its children again by id).
void refit_corner_rod(const corner_module_resize_visitor& v, corner_rod& part);

// The Rundvik module's parts: what it takes beyond the walled-module rule.
bool rundvik_module_accepts(walled_module& m, object* o);
// A back panel marks the sides beside the module and re-lays the run's
// heights; a fold-out bed removes the back panels and the plinths first.
void rundvik_module_child_added(walled_module& m, object* child);
// Deletes a child by the walled-module rule; after the module's own back
// panel the run's heights are re-laid and the sides' back-panel marks cleared.
bool rundvik_module_delete_child(walled_module& m, object* child);

} // namespace zel
