// The rules that every walled interior line repeats: a new part takes the
// line's policy and its default colour, a read part keeps it, a module is
// appended at the right end of a run, the objects that conflict with a run
// are offered the line's overlap visitor, two runs that meet at a right
// angle are joined through one corner module of the line, the corner back
// panel and corner rod follow a corner resize, and a module's back panel
// and fold-out bed rules. Each line's classes call these from their own
// overrides (rundvik_line.cpp, interior_19mm_lines.cpp, pravik_line.cpp).
#pragma once

#include "catalogue/data/col_repos.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"

#include <functional>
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

// Appends one module (its constructor's size, policy and colour) and its
// right side at the right end of the run; the first module gets a left side
// too. The new module and the former last one are linked both ways.
module* append_line_module(walled_interior& run, walled_module* m);
// The same with the line's own sides, each made by make_side.
module* append_line_module(walled_interior& run, walled_module* m, const std::function<module_side*()>& make_side);

template <class Module> module* append_module(walled_interior& run)
{
    return append_line_module(run, new Module(run.get_repository()));
}

// The new side of a run whose width divides evenly among its modules (the
// commodes, the Pellam bedside unit): where a side splitting the module at
// x stands (the middle of that module), and whether one more module of at
// least the line's smallest width, within its layout limit, fits.
bool even_division_side_position(const walled_interior& run, int x, int& position);
// Joins the right module into the left one (the side between them goes)
// while the even division of the run's width stays within the line's
// widest module; false and nothing changed otherwise.
bool merge_evenly_divided_modules(walled_interior& run, walled_module* left, walled_module* right);

// A placing visitor over a wall plateau: a query point on the plateau's
// footprint snaps onto its top at its back (x kept within the plateau), and
// no later candidate replaces it (true); a point beside it snaps to the
// plateau as to any sized object (false).
bool snap_onto_plateau_top(adapt_interior_position_visitor& visitor, sized_object& plateau);

// A module of the run's depth and colour, as high as the run less the
// policy's height allowance for the run; not yet inserted.
void fit_line_module(const walled_interior& run, module& m);

// A new module of the line for the run (fit_line_module), with run_policy
// the run's policy, else its constructor's; not yet inserted.
template <class Module> module* make_line_module(walled_interior& run, bool run_policy)
{
    auto* m = new Module(run.get_repository());
    if (run_policy) {
        m->set_interior_info(run.get_interior_info());
    }
    fit_line_module(run, *m);
    return m;
}

// The ids of the objects in conflict with the run, the run's own excepted.
std::vector<std::string> conflicting_ids(walled_interior& run);

// Whether a corner module still meets a run: their boxes overlap or lie
// within 10 mm of each other.
bool corner_meets_run(const corner_module& corner, const walled_interior& run);

// A corner module at either end of the run whose two runs no longer both
// meet it (one was moved away, and the corner with it) is taken out: both
// runs' sides and modules lose their link to it and it is marked for
// deletion. A corner that names only one run is left as it is.
void release_parted_corners(walled_interior& run);

// Releases the run's parted corners, then lets every object in conflict
// with the run accept the line's overlap visitor, without going up the
// class tree. A join removes and adds parts of
// both runs: each object is found again by its id before it is visited, one
// that is gone is skipped.
template <class Resolver, class Interior> void resolve_overlaps(Interior& run)
{
    release_parted_corners(run);
    const std::vector<std::string> ids = conflicting_ids(run);
    if (ids.empty()) {
        return;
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

// How a line joins the pair through its corner module.
enum class corner_join { plain, by_corner_type };

// Whether the pair is joined already: the first run's right corner is the
// second run's left corner.
bool joined_at_corner(const walled_interior& first, const walled_interior& second);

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
// module of the line; a pair that shares a corner module already keeps it.
// By corner type, the corner gets type 0 when the subject is the first of
// the pair and 1 when it is the second.
// `make` answers the new corner module of the line.
template <class Interior, class Make>
void join_line_corner_made(walled_interior* subject, walled_interior* other, Make make,
                           corner_join how = corner_join::plain)
{
    walled_interior* first = nullptr;
    walled_interior* second = nullptr;
    if (!find_line_corner_pair<Interior>(subject, other, first, second) || joined_at_corner(*first, *second)) {
        return;
    }
    auto* corner = make();
    if (how == corner_join::by_corner_type) {
        corner->set_corner_type(subject == first ? 0 : 1);
        join_at_corner_by_type(first, second, corner);
    } else {
        join_at_corner(first, second, corner);
    }
    if (!corner->get_object_space()) {
        delete corner;
    }
}

// The same with a corner module made with the plug-in's translations.
template <class Interior, class Corner>
void join_line_corner(walled_interior* subject, walled_interior* other, corner_join how = corner_join::plain)
{
    join_line_corner_made<Interior>(
        subject, other, [] { return new Corner(&catalogue_translations); }, how);
}

// The corner back panel: 20 narrower and 20 shallower than the new module size.
void refit_corner_backpanel(const module_resize_visitor& v, corner_backpanel& part);

// The corner rod: refitted while both new legs are at least 3050 deep, else
// deleted (the corner module's pass finds its children again by id).
void refit_corner_rod(const corner_module_resize_visitor& v, corner_rod& part);

// A back panel added to a module re-lays the run's heights; with marks, the
// sides beside the module are marked. A fold-out bed (when the line removes
// them) takes the module's back panels and plinths first.
struct module_add_rules
{
    bool mark_sides = true;
    bool bed_clears = true;
};
void add_to_line_module(walled_module& m, object* child, module_add_rules rules);

// Removes a child; when it was the module's back panel and went, the run's
// heights are laid again and, with marks, the sides' marks cleared.
bool delete_from_line_module(walled_module& m, object* child, bool mark_sides);

// The Rundvik module's parts: what it takes beyond the walled-module rule
// (the Rundvik 38 module follows it).
bool rundvik_module_accepts(walled_module& m, object* o);
// add_to_line_module with the side marks and the fold-out bed's rule.
void rundvik_module_child_added(walled_module& m, object* child);
// delete_from_line_module with the side marks.
bool rundvik_module_delete_child(walled_module& m, object* child);

} // namespace zel
