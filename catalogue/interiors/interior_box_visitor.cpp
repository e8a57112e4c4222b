// The box a dragged side or module keeps to: between its neighbours.
#include "catalogue/interiors/interior_box_visitor.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/brekko/brekko_line.h"

#include <algorithm>
#include <vector>

namespace zel {

namespace {

// The x range [left, right) between the sides next to x: walking in from
// each end, a side that ends at or before x moves the left bound, one that
// starts at or after x the right bound; the walk stops at the first side
// that does not. skip is passed over; a walk ends on reaching its stop.
void interior_box_between_sides(parent_box_visitor& v, const walled_interior& run, double x, const object* skip,
                                const object* left_stop, const object* right_stop)
{
    const std::vector<module_side*>& sides = run.get_sides();
    int left = 0;
    int right = run.get_width();
    const std::size_t n = sides.size();
    if (n >= 2) {
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const module_side* s = sides[i];
            if (s == left_stop) {
                break;
            }
            if (s == skip) {
                continue;
            }
            const int end = s->get_position().x + s->get_width();
            if (end > x) {
                break;
            }
            left = end;
        }
        for (std::size_t i = n - 1; i >= 1; --i) {
            const module_side* s = sides[i];
            if (s == right_stop) {
                break;
            }
            if (s == skip) {
                continue;
            }
            if (s->get_position().x < x) {
                break;
            }
            right = s->get_position().x;
        }
    }
    vector3<double> position = v.get_box_position();
    vector3<double> size = v.get_box_size();
    position.x = left;
    size.x = right - left;
    v.set_box_position(position);
    v.set_box_size(size);
}

// The box starts as the whole parent.
void interior_box_start(parent_box_visitor& v, const sized_object& parent)
{
    v.set_box_position(vector3<double>(0.0, 0.0, 0.0));
    v.set_box_size(vector3<double>(parent.get_size()));
}

// The x of the moved placing box, or of the visited part without one.
double interior_box_moved_x(const parent_box_visitor& v, const object& visited)
{
    const object* moved = v.get_placed() ? v.get_placed() : &visited;
    return moved->get_position().x;
}

} // namespace

void interior_box_visitor::visit(module_side& side)
{
    const auto* run = dynamic_cast<const walled_interior*>(get_parent());
    if (!run) {
        return;
    }
    interior_box_start(*this, *run);
    // A new side that is being put into the run goes where the run places
    // it (the middle of a module); only a side of the run stays between its
    // neighbours.
    const std::vector<module_side*>& sides = run->get_sides();
    if (std::find(sides.begin(), sides.end(), &side) == sides.end()) {
        return;
    }
    interior_box_between_sides(*this, *run, interior_box_moved_x(*this, side), &side, nullptr, nullptr);
}

void interior_box_visitor::visit(module_internal_side&)
{
    const auto* m = dynamic_cast<const walled_module*>(get_parent());
    if (!m) {
        return;
    }
    interior_box_start(*this, *m);
    vector3<double> size = get_box_size();
    size.x = m->get_internal_width();
    set_box_size(size);
}

void interior_box_visitor::visit(brekko_module& module)
{
    const auto* run = dynamic_cast<const brekko_interior*>(get_parent());
    if (!run) {
        return;
    }
    interior_box_start(*this, *run);
    interior_box_between_sides(*this, *run, interior_box_moved_x(*this, module), nullptr, module.get_left_side(),
                               module.get_right_side());
}

interior_box_visitor& get_interior_box_visitor()
{
    static interior_box_visitor instance;
    return instance;
}

} // namespace zel
