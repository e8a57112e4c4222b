// zel::walled_module: the drawer fronts and doors that reach over its side
// panels and the overlap each onlaying front takes, the parts it and its
// neighbours hold, and the sizes its shelves and back panels apply again.
#include "catalogue/interiors/walled_module.h"

#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"

#include <vector>

namespace zel {

namespace {

// Only direct children are looked at, so a drawer nested inside another part is not found. The
// pointers are non-const although the module is const, which lets update_front_overlaps change the
// drawers it gets from here.
std::vector<variable_size_drawer*> walled_module_onlaying_drawers(const walled_module& m)
{
    std::vector<variable_size_drawer*> drawers;
    for (object* child : m.get_child_objects()) {
        auto* d = dynamic_cast<variable_size_drawer*>(child);
        if (d && d->is_onlaying()) {
            drawers.push_back(d);
        }
    }
    return drawers;
}

// Whether two ranges of levels overlap.
bool walled_module_ranges_meet(const front_height_range& a, const front_height_range& b)
{
    // Both ends count, so fronts that merely touch also meet: 0 to 100 and 100 to 200 give true, 0
    // to 99 and 100 to 200 give false.
    return a.upper >= b.lower && b.upper >= a.lower;
}

// Narrow on the side when any of the own fronts meets one of the neighbour's.
void walled_module_set_outer_overlaps(const std::vector<front_height_range>& own,
                                      const std::vector<front_height_range>& neighbours, int side)
{
    // One answer serves the whole side: a single meeting pair makes every own drawer on that side
    // narrow. With no neighbouring fronts the loops find nothing and the side stays wide.
    bool wide = true;
    for (const front_height_range& a : own) {
        for (const front_height_range& b : neighbours) {
            wide = wide && !walled_module_ranges_meet(a, b);
        }
    }
    for (const front_height_range& range : own) {
        // A range may belong to a turning door. Its cast gives null here, so doors influence the
        // decision but get no overlap themselves.
        if (auto* d = dynamic_cast<variable_size_drawer*>(range.part)) {
            d->set_default_front_overlap(side, wide);
        }
    }
}

void walled_module_collect_side_lights(object* o, std::vector<side_light_set*>& found)
{
    for (object* child : o->get_child_objects()) {
        if (auto* light = dynamic_cast<side_light_set*>(child)) {
            found.push_back(light);
        }
        // The search goes on below a light as well, so lights at any depth are found, each parent
        // before its children.
        walled_module_collect_side_lights(child, found);
    }
}

} // namespace

void walled_module::on_set_flag(const std::string& name, bool removed)
{
    module::on_set_flag(name, removed);
    if (name != "FLAG_ONLAYING_DRAWERS" && name != "FLAG_INLAYING_DRAWERS") {
        return;
    }
    for (object* child : get_child_objects()) {
        auto* p = dynamic_cast<plinth*>(child);
        if (!p) {
            continue;
        }
        // The position is adapted and stored before the size is worked out, so the size rules meet
        // the plinth where it will stand. The results of both adapt calls are ignored; a plinth is
        // never dropped here.
        vector3<int> position = p->get_position();
        p->adapt_placing_position(p, position, this);
        p->set_position(position);
        vector3<int> size = p->get_size();
        p->adapt_placing_size(p, size, this);
        p->set_size(size);
    }
    // The plinths above follow both flags, set or removed, while this part runs for the removal of
    // one flag only.
    if (name == "FLAG_ONLAYING_DRAWERS" && removed) {
        set_raster_switch_height(0);
        // Side lights do not go beside onlaying fronts.
        if (contains_drawer_or_door(this, true)) {
            // Each module's lights are gathered when its turn comes (a
            // neighbour link may name this module again).
            for (object* m : {static_cast<object*>(this), static_cast<object*>(get_left_module()),
                              static_cast<object*>(get_right_module())}) {
                if (m) {
                    std::vector<side_light_set*> lights;
                    walled_module_collect_side_lights(m, lights);
                    delete_collected(*m, lights);
                }
            }
        }
    }
}

bool walled_module::accept(visitor& v, bool go_up)
{
    return accept_as<walled_module, module>(*this, v, go_up);
}

// Depth left behind the fronts. Without a policy nothing is taken off; with an inset of 200, a
// depth of 5800 gives 5600.
int walled_module::get_usable_depth() const
{
    const interior_info* policy = get_interior_info();
    return get_depth() - (policy ? policy->get_front_inset() : 0);
}

std::vector<front_height_range> walled_module::get_fronts_over_side(int side) const
{
    return fronts_over_side(side, walled_module_onlaying_drawers(*this));
}

// Side 0 is the left edge at x = 0, and any other value is treated as the right edge at the
// internal width. The result joins the given drawers with the module's turning doors, and each
// range keeps a pointer to its part so that the caller can reach it.
std::vector<front_height_range>
walled_module::fronts_over_side(int side, const std::vector<variable_size_drawer*>& drawers) const
{
    std::vector<front_height_range> ranges;
    const int width = get_internal_width();
    for (variable_size_drawer* d : drawers) {
        const vector3<int> p = d->get_position();
        const vector3<int> s = d->get_size();
        // The drawer's present overlap is part of the test, so the answer can change once overlaps
        // are set. With an overlap of 80, a drawer at x = 50 reaches -30 and counts as over the
        // left side; one at x = 5000 reaches 4920 and does not.
        const bool over =
            side == 0 ? p.x - d->get_front_overlap(0) <= 0 : p.x + s.x + d->get_front_overlap(1) >= width;
        if (over) {
            // Overlap 3 extends the front downwards and overlap 2 upwards, so the range covers the
            // visible front and not just the drawer body. Doors below use their plain position and
            // size.
            ranges.push_back({p.y - d->get_front_overlap(3), p.y + s.y + d->get_front_overlap(2), d});
        }
    }
    for (turning_door* g : collect_turning_doors_deep(const_cast<walled_module*>(this))) {
        const vector3<int> p = g->get_position();
        const vector3<int> s = g->get_size();
        if (side == 0 ? p.x <= 0 : p.x + s.x >= width) {
            ranges.push_back({p.y, p.y + s.y, g});
        }
    }
    return ranges;
}

// Works in three passes: outer edges against the neighbours' fronts, inner edges against this
// module's own fronts, then door locks. Later passes write over earlier ones, so their order
// matters. Only this module's drawers are changed; a neighbour has to run its own update.
void walled_module::update_front_overlaps()
{
    const std::vector<variable_size_drawer*> drawers = walled_module_onlaying_drawers(*this);
    const std::vector<turning_door*> doors = collect_turning_doors_deep(this);
    if (drawers.empty() && doors.empty()) {
        return;
    }
    // A neighbour that is absent or of another class gives null and so an empty list, which leaves
    // that side wide. The neighbour is asked for its opposite side, the one facing this module.
    const auto* left = dynamic_cast<walled_module*>(get_left_module());
    walled_module_set_outer_overlaps(
        get_fronts_over_side(0), left ? left->get_fronts_over_side(1) : std::vector<front_height_range>(), 0);
    const auto* right = dynamic_cast<walled_module*>(get_right_module());
    walled_module_set_outer_overlaps(
        get_fronts_over_side(1), right ? right->get_fronts_over_side(0) : std::vector<front_height_range>(),
        1);

    // The inner edges: narrow where another front or a door's edge is within
    // a board of it; narrow beside a door's lock.
    const interior_info* policy = get_interior_info();
    // Without a policy the board thickness is 0, and then neither the door gap tests nor the lock
    // tests below can succeed.
    const int t = policy ? policy->get_default_thickness(nullptr, nullptr) : 0;
    const int width = get_internal_width();
    for (variable_size_drawer* d : drawers) {
        const int dx = d->get_position().x;
        const int dw = d->get_size().x;
        const int left_edge = dx - d->get_front_overlap(0);
        // An edge at or beyond 0 lies over the side panel and was settled by the outer pass, so it
        // is left alone here.
        if (left_edge > 0) {
            bool wide = true;
            for (variable_size_drawer* e : drawers) {
                const int ex = e->get_position().x;
                // With t = 160, let e run from 0 to 4840 and d start at 5000 with an overlap of
                // 80. The left edge is 4920, which lies between 0 and 5000, so d becomes narrow.
                if (e != d && ex < left_edge && left_edge < ex + e->get_size().x + t) {
                    wide = false;
                }
            }
            for (turning_door* g : doors) {
                const int gap = dx - g->get_position().x;
                // The door has to start left of the drawer by less than half a board. With t =
                // 160, gaps of 1 to 79 narrow the front, while a gap of 0, where both start level,
                // does not.
                if (0 < gap && gap < t / 2) {
                    wide = false;
                }
            }
            d->set_default_front_overlap(0, wide);
        }
        const int right_edge = dx + dw + d->get_front_overlap(1);
        if (right_edge < width) {
            bool wide = true;
            for (variable_size_drawer* e : drawers) {
                const int ex = e->get_position().x;
                // Mirror of the left test: the board is now taken off the other drawer's left
                // edge. A right edge of 4920 beside a drawer at 5000 gives 4840 < 4920 with t =
                // 160, so the front becomes narrow.
                if (e != d && ex - t < right_edge && right_edge < ex + e->get_size().x) {
                    wide = false;
                }
            }
            for (turning_door* g : doors) {
                const int gap = g->get_position().x + g->get_size().x - (dx + dw);
                if (0 < gap && gap < t / 2) {
                    wide = false;
                }
            }
            d->set_default_front_overlap(1, wide);
        }
        // This pass can only narrow, and it also covers outer edges, so it has to come after both
        // wide settings. The edge tested is the one opposite the hinge: right for hinge side 0,
        // left for 1. The reach is a full board, so with t = 160 a gap of 100 passes the test
        // above but is narrowed here.
        for (turning_door* g : doors) {
            if (!g->has_lock()) {
                continue;
            }
            const int right_gap = g->get_position().x + g->get_size().x - (dx + dw);
            const int left_gap = dx - g->get_position().x;
            if (g->get_hinge_side() == 0 && 0 < right_gap && right_gap < t) {
                d->set_default_front_overlap(1, false);
            } else if (g->get_hinge_side() == 1 && 0 < left_gap && left_gap < t) {
                d->set_default_front_overlap(0, false);
            }
        }
    }
}

void walled_module::update_shelf_sizes()
{
    for (object* child : get_child_objects()) {
        if (auto* s = dynamic_cast<shelf*>(child)) {
            // The same size is passed in again on purpose: the call is made for what set_size does
            // with it, not to change the value.
            s->set_size(s->get_size());
        }
    }
}

std::vector<backpanel_base*> walled_module::collect_backpanels() const
{
    std::vector<backpanel_base*> panels;
    for (object* child : get_child_objects()) {
        if (auto* panel = dynamic_cast<backpanel_base*>(child)) {
            panels.push_back(panel);
        }
    }
    return panels;
}

void walled_module::update_backpanels()
{
    // The panels are gathered into their own list first, so the child list is not being walked
    // while set_size runs.
    for (backpanel_base* panel : collect_backpanels()) {
        panel->set_size(panel->get_size());
    }
}

// This module comes first, then left, then right, so the list is never empty. Neighbours that are
// missing or not walled modules are left out.
std::vector<walled_module*> walled_module::collect_linked_modules()
{
    std::vector<walled_module*> linked{this};
    for (module* neighbour : {get_left_module(), get_right_module()}) {
        if (auto* m = dynamic_cast<walled_module*>(neighbour)) {
            linked.push_back(m);
        }
    }
    return linked;
}

std::vector<carcass_module*> walled_module::collect_linked_carcass_modules()
{
    // The list needs a name because both iterators must come from the same vector; two separate
    // calls would give iterators into different ones.
    const std::vector<walled_module*> linked = collect_linked_modules();
    return {linked.begin(), linked.end()};
}

// Takes onlaying and inlaying drawers alike, and accepts neighbours of any module class, unlike
// collect_linked_modules. Only direct children count.
std::vector<variable_size_drawer*> walled_module::collect_variable_drawers()
{
    std::vector<variable_size_drawer*> drawers;
    for (object* m : {static_cast<object*>(this), static_cast<object*>(get_left_module()),
                      static_cast<object*>(get_right_module())}) {
        if (!m) {
            continue;
        }
        for (object* child : m->get_child_objects()) {
            if (auto* d = dynamic_cast<variable_size_drawer*>(child)) {
                drawers.push_back(d);
            }
        }
    }
    return drawers;
}

// Doors come in the order own, left, right. Nothing removes duplicates, so a module linked twice
// would give its doors twice.
std::vector<turning_door*> walled_module::collect_turning_doors()
{
    std::vector<turning_door*> doors;
    for (module* m : {static_cast<module*>(this), get_left_module(), get_right_module()}) {
        if (m) {
            const std::vector<turning_door*> found = collect_turning_doors_deep(m);
            doors.insert(doors.end(), found.begin(), found.end());
        }
    }
    return doors;
}

std::vector<object*> walled_module::collect_extra_objects()
{
    return {};
}

} // namespace zel
