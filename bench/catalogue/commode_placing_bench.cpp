// The Pellam commode's placing and following rules in a room of 20 wall
// plateaus with a commode on each and a Torva plateau holding a row of 20
// commodes: one cursor move of a new commode over the row (its position
// adapted, which visits the design and snaps to the plateau's and the
// other commodes' ends, then its size within the plateau), and one move of
// the Torva plateau that the 20 commodes on it follow by their messages.
// Code on every mouse move must stay far inside a frame (16 ms).
#include "catalogue/extras/wall_objects.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/room_walls.h"
#include "modelbase/space/object_space.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int commode_count = 20;
constexpr int commode_width = 6000;

// The Torva plateau (its own class comes with the Torva line).
class torva_plateau : public zel::torva_plateau
{
public:
    explicit torva_plateau(int width) : zel::torva_plateau(nullptr)
    {
        set_id("torva_plateau");
        set_size({width, 580, 5000});
    }
    zel::object* do_clone() const override { return new torva_plateau(*this); }
    std::string class_id() const override { return "bench_torva_plateau"; }
};

struct design
{
    zel::object_space space{nullptr};
    torva_plateau* row = nullptr;
    std::vector<zel::pellam_commode_interior*> on_row;

    design()
    {
        space.set_height(25000);
        catalogue_rooms::add_room_walls(space, 200000, 60000);
        for (int i = 0; i < commode_count; ++i) {
            auto* w = new zel::wall_plateau(nullptr);
            space.add_object(w);
            w->set_position({1000 + i * 9000, 0, 0});
            auto* k = new zel::pellam_commode_interior(nullptr);
            space.add_object(k);
            k->set_plateau_id(w->get_id());
            k->set_base_type(3);
            k->place(w->local_to_world(vector3<int>(0, 0, 0)), {commode_width, 7000, 5000});
        }
        row = new torva_plateau(commode_count * commode_width);
        space.add_object(row);
        row->set_position({10000, 3000, 30000});
        for (int i = 0; i < commode_count; ++i) {
            auto* k = new zel::pellam_commode_interior(nullptr);
            space.add_object(k);
            k->set_plateau_id(row->get_id());
            k->set_base_type(3);
            k->place(row->local_to_world(vector3<int>(i * commode_width, 580, 0)), {commode_width, 7000, 5000});
            on_row.push_back(k);
        }
    }
};

void commode_placing(benchmark::State& state, int what)
{
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<pellam_commode_info>});
    {
        design d;
        auto* ghost = new zel::pellam_commode_interior(nullptr);
        d.space.add_object(ghost);
        int x = 0;
        int step = 0;
        for (auto _ : state) {
            if (what == 0) {
                // One mouse step: the position over the row, then the size.
                x = (x + 370) % (commode_count * commode_width);
                vector3<int> p = d.row->local_to_world(vector3<int>(x, 0, 1000));
                ghost->set_placement_step(0);
                bool ok = ghost->adapt_placing_position(ghost, p, nullptr);
                ghost->set_position(p);
                ghost->set_placement_step(1);
                vector3<int> s(commode_width, 7000, 5000);
                ok = ghost->adapt_placing_size(ghost, s, nullptr) && ok;
                benchmark::DoNotOptimize(ok);
                benchmark::DoNotOptimize(s);
            } else {
                // The plateau moved by one step of a drag, back and forth.
                const int dx = (++step % 2) ? 100 : -100;
                d.row->set_position(d.row->get_position() + vector3<int>(dx, 0, 0));
                benchmark::DoNotOptimize(d.on_row.back()->get_position());
            }
        }
        // Whether the row's commodes follow their plateau (checked once, untimed).
        const int before = d.on_row.back()->get_position().x;
        d.row->set_position(d.row->get_position() + vector3<int>(100, 0, 0));
        state.counters["followed"] = d.on_row.back()->get_position().x == before + 100 ? 1.0 : 0.0;
        state.counters["commodes"] = static_cast<double>(2 * commode_count);
        state.counters["linked_to_row"] = static_cast<double>(
            d.on_row.back()->get_plateau_id() == d.row->get_id() ? commode_count : 0);
        state.counters["frame_ms"] = 16.0;
    }
    free_interior_policies();
}
BENCHMARK_CAPTURE(commode_placing, cursor_move_over_a_row_of_20, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(commode_placing, plateau_move_with_20_following, 1)->Unit(benchmark::kMicrosecond);

} // namespace
