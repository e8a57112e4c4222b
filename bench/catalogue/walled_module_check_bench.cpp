// The layout that runs after each step of a resize drag: a walled interior of
// 20 walled modules, linked by module sides, each with a back panel, shelves,
// an internal side, a rod and onlaying drawers. Each step widens every module
// by 10, refits its parts with the walled module's resize visitor and checks
// it (parts settled, stability, blocking objects, room corners, slopes); then
// the walled interior lays its run out again (modules side by side, the
// sides at their edges, the run's width).
//
// Beside it, what one mouse move over such an interior costs while a new
// shelf is placed: the conflicting objects of the ghost found among the
// interior's 220 parts and judged by the one conflict loop (the test pass
// stops at the first conflict, so it judges few of them); the worst case of
// a test pass, an internal side hovering where 200 parts all meet it, each
// of them judged; and the snap of a placed point to the footprints of 500
// cabinets standing in the room. All against one frame (16 ms).
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/conflict_visitor.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/interiors/walled_module.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "tests/catalogue/doubles/doubles.h"
#include "tests/catalogue/room_walls.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace bench_walled_module_check {

using catalogue_doubles::shelf_double;
using catalogue_doubles::walled_module_double;

// A module that refits its parts with the walled module's resize visitor.
class resizing_module : public walled_module_double
{
public:
    zel::module_resize_visitor* get_resize_visitor() override
    {
        refit.set_module(this);
        return &refit;
    }
    void resize_contents(const vector3<int>& old_size, const vector3<int>& new_size) override
    {
        zel::module::resize_contents(old_size, new_size);
    }
    zel::walled_module_resize_visitor refit;
};

// A drawer whose guider takes the module's depths.
class drawer : public zel::variable_size_drawer
{
public:
    drawer() : variable_size_drawer(nullptr) { set_onlaying(true); }
    bool snap_depth(int& depth) const override { return depth > 0; }
    bool accepts_module_depth(int) const override { return true; }
};

class rod : public model_stubs::interior_object_stub<zel::rod>
{
public:
    rod() : interior_object_stub(nullptr) { set_id("rod"); }
};

class internal_side : public model_stubs::interior_object_stub<zel::module_internal_side>
{
public:
    internal_side() : interior_object_stub(nullptr) { set_id("internal_side"); }
    std::string class_id() const override { return "qrv_module_internal_side"; }
};

// A walled interior that lays its run out with the walled interior's own layout.
class laid_out_interior : public catalogue_doubles::walled_interior_double
{
public:
    void relayout_modules() override { zel::walled_interior::relayout_modules(); }
};

struct interior_of_modules
{
    catalogue_doubles::interior_info_double line;
    laid_out_interior* run = nullptr;
    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    std::vector<resizing_module*> modules;

    explicit interior_of_modules(int count)
    {
        catalogue_rooms::add_room_walls(*space, 400000);
        run = new laid_out_interior;
        space->add_object(run);
        run->set_interior_info(&line);
        run->set_position({1000, 0, 1000});
        run->set_size({count * 10200, 24000, 5800});
        for (int i = 0; i < count; ++i) {
            auto* m = new resizing_module;
            run->insert_module(m, i * 10200);
            m->set_interior_info(&line);
            m->set_position({i * 10200, 0, 0});
            m->set_size({10000, 23000, 5800});
            m->set_internal_width(10000);
            for (int level = 1000; level < 21000; level += 3840) {
                auto* s = new shelf_double(1);
                s->set_position({0, level, 250});
                s->set_size({10000, 190, 5000});
                m->add_child_object(s);
            }
            for (int level : {1400, 4400}) {
                auto* d = new drawer;
                d->set_position({0, level, 250});
                d->set_size({5000, 2900, 5000});
                m->add_child_object(d);
            }
            auto* side = new internal_side;
            side->set_position({5000, 1000, 250});
            side->set_size({190, 7000, 5000});
            m->add_child_object(side);
            auto* r = new rod;
            r->set_position({0, 18000, 2500});
            r->set_size({10000, 300, 300});
            m->add_child_object(r);
            auto* panel = new catalogue_doubles::backpanel_double;
            panel->set_position({0, 0, -80});
            panel->set_size({10000, 23000, 80});
            m->add_child_object(panel);
            m->set_back_panel(panel);
            modules.push_back(m);
        }
        for (std::size_t i = 0; i <= modules.size(); ++i) {
            run->connect_side(run->create_module_side(), i > 0 ? modules[i - 1] : nullptr,
                              i < modules.size() ? modules[i] : nullptr);
        }
    }
};

void walled_module_layout_after_resize(benchmark::State& state)
{
    interior_of_modules run(static_cast<int>(state.range(0)));
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 20;
        for (resizing_module* m : run.modules) {
            m->set_size({10000 + 10 * step, 23000, 5800});
        }
        for (resizing_module* m : run.modules) {
            m->calc_env_dependencies();
        }
        run.run->relayout_modules();
        benchmark::DoNotOptimize(run.modules.front()->get_error_state());
        benchmark::DoNotOptimize(run.run->get_width());
    }
    // Every part still stands after the resizes, and the run holds its modules.
    state.counters["parts_per_module"] = static_cast<double>(run.modules.front()->get_child_objects().size());
    state.counters["run_width"] = static_cast<double>(run.run->get_width());
}
BENCHMARK(walled_module_layout_after_resize)->Arg(20)->Unit(benchmark::kMicrosecond);

// A new shelf hovering in the middle module: each move places the ghost one
// raster step higher and runs the test pass of the conflict loop.
void conflict_loop_per_mouse_move(benchmark::State& state)
{
    interior_of_modules run(20);
    resizing_module* middle = run.modules[10];
    shelf_double shelf(0);
    shelf.set_size({10000, 190, 5000});
    auto* ghost = new zel::placebox(nullptr);
    ghost->set_master(&shelf);
    ghost->set_size({10000, 190, 5000});
    run.space->add_object(ghost);
    ghost->set_reference(middle);
    int step = 0;
    std::size_t listed = 0;
    std::size_t judged = 0;
    int conflicts = 0;
    for (auto _ : state) {
        step = (step + 1) % 60;
        ghost->set_position({0, 1000 + 320 * step, 250});
        zel::conflict_visitor v;
        v.set_placed_object(&shelf);
        v.set_placing_box(ghost);
        const std::vector<zel::sized_object*> found = zel::find_conflicting_objects(ghost, true);
        listed += found.size();
        conflicts += zel::run_conflict_loop(v, found, [&judged](const zel::sized_object*) {
                         ++judged;
                         return false;
                     })
                         ? 1
                         : 0;
        benchmark::DoNotOptimize(conflicts);
    }
    std::size_t parts = 0;
    for (const resizing_module* m : run.modules) {
        parts += m->get_child_objects().size();
    }
    state.counters["parts"] = static_cast<double>(parts);
    state.counters["listed"] = benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kAvgIterations);
    state.counters["judged"] = benchmark::Counter(static_cast<double>(judged), benchmark::Counter::kAvgIterations);
}
BENCHMARK(conflict_loop_per_mouse_move)->Unit(benchmark::kMicrosecond);

// The worst case of one mouse move: an internal side hovering in a module
// that holds the 200 parts of 20 modules (100 shelves, 40 drawers, 20 rods,
// 20 internal sides, 20 back panel pieces), all of which meet it, so that
// the test pass judges every one of them.
void conflict_loop_judging_200_parts(benchmark::State& state)
{
    interior_of_modules run(1);
    resizing_module* m = run.modules.front();
    const std::vector<zel::object*> filling = m->get_child_objects();
    for (zel::object* child : filling) {
        m->remove_child_object(child);
        delete child;
    }
    m->set_size({10000, 23000, 5800});
    for (int k = 0; k < 20; ++k) {
        const int level = 100 * k;
        for (int s = 0; s < 5; ++s) {
            auto* shelf = new shelf_double(1);
            shelf->set_position({0, 1000 + 3840 * s + level / 20, 250});
            shelf->set_size({10000, 190, 5000});
            m->add_child_object(shelf);
        }
        for (int d : {1400, 4400}) {
            auto* part = new drawer;
            part->set_position({0, d + level / 20, 250});
            part->set_size({5000, 2900, 5000});
            m->add_child_object(part);
        }
        auto* r = new rod;
        r->set_position({0, 18000 + level / 20, 2500});
        r->set_size({10000, 300, 300});
        m->add_child_object(r);
        auto* side = new internal_side;
        side->set_position({2100, 1000 + level / 20, 250});
        side->set_size({190, 7000, 5000});
        m->add_child_object(side);
        auto* panel = new catalogue_doubles::backpanel_double;
        panel->set_position({0, level * 10, 0});
        panel->set_size({10000, 1000, 80});
        m->add_child_object(panel);
    }
    internal_side placed;
    placed.set_size({190, 23000, 5800});
    auto* ghost = new zel::placebox(nullptr);
    ghost->set_master(&placed);
    ghost->set_size({190, 23000, 5800});
    run.space->add_object(ghost);
    ghost->set_reference(m);
    int step = 0;
    std::size_t judged = 0;
    int conflicts = 0;
    for (auto _ : state) {
        step = (step + 1) % 20;
        ghost->set_position({2000 + 10 * step, 0, 0});
        zel::conflict_visitor v;
        v.set_placed_object(&placed);
        v.set_placing_box(ghost);
        conflicts += zel::run_conflict_loop(v, zel::find_conflicting_objects(ghost, true),
                                            [&judged](const zel::sized_object*) {
                                                ++judged;
                                                return false;
                                            })
                         ? 1
                         : 0;
        benchmark::DoNotOptimize(conflicts);
    }
    state.counters["parts"] = static_cast<double>(m->get_child_objects().size());
    state.counters["judged"] = benchmark::Counter(static_cast<double>(judged), benchmark::Counter::kAvgIterations);
    state.counters["conflicts"] = benchmark::Counter(conflicts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(conflict_loop_judging_200_parts)->Unit(benchmark::kMicrosecond);

class cabinet : public zel::sized_object
{
public:
    cabinet() : sized_object(nullptr) { set_id("cabinet"); }
    object* do_clone() const override { return new cabinet(*this); }
    std::string class_id() const override { return "bench_cabinet"; }
    bool is_toplevel_objecttype() const override { return true; }
};

// 500 cabinets in rows across a large room; the placed point moves over them.
void collect_candidates_among_500(benchmark::State& state)
{
    zel::object_space space(nullptr);
    catalogue_rooms::add_room_walls(space, 400000);
    for (int i = 0; i < 500; ++i) {
        auto* c = new cabinet;
        c->set_position({1000 + (i % 25) * 12000, 0, 1000 + (i / 25) * 9000});
        c->set_size({10000, 20000, 6000});
        space.add_object(c);
    }
    cabinet context;
    space.add_object(&context);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 500;
        const vector3<int> point(1300 + (step % 25) * 12000, 0, 1400 + (step / 25) * 9000);
        zel::adapt_interior_position_visitor v;
        v.set_context_object(&context);
        v.set_best_distance(2147483647.0);
        v.set_query_point(point);
        v.set_result_point(point);
        v.collect_candidates();
        benchmark::DoNotOptimize(v.get_result_point());
    }
    space.remove_object(&context);
}
BENCHMARK(collect_candidates_among_500)->Unit(benchmark::kMicrosecond);

} // namespace bench_walled_module_check
