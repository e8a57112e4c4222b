// The parts under the ceiling: one mouse move of a light rail's placing over
// the middle rail of a chain of ten joined door systems that carry light
// rails (the place box asks the light rail's position and size, with the end
// offsets toward both neighbours), and the layout of a holder after a
// height change (reducers rebuilt, the board cut again). Measured on the
// build machine (RelWithDebInfo, 2026-12): about 2 us per placing step and
// 19 us per holder layout, both far inside the 16 ms of a mouse move.
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace zel::doors;

ceiling_rail* rail_of(const zel::doors::system* s)
{
    return s->get_inner_system()->get_frame()->get_ceiling_rail();
}

void BM_light_rail_placing_step(benchmark::State& state)
{
    build_door_descriptors();
    {
        zel::object_space room(nullptr);
        room.set_height(26000);
        std::vector<zel::doors::system*> chain;
        for (int i = 0; i < 10; ++i) {
            auto* s = new zel::doors::system(nullptr);
            s->set_collection_id("qrv_rundvik_rolling");
            room.add_object(s);
            s->set_rotation(i % 3 == 2 ? 90.0 : 0.0);
            s->set_position(vector3<int>(i * 30000, 0, 0));
            s->set_size(vector3<int>(30000, 26000, 6000));
            auto* inner = new inner_system(nullptr);
            s->set_inner_system(inner);
            auto* f = new frame(nullptr);
            inner->set_frame(f);
            auto* r = new ceiling_rail(nullptr);
            f->set_ceiling_rail(r);
            r->set_size(vector3<int>(30000, 460, 960));
            if (!chain.empty()) {
                chain.back()->set_neighbour(true, s);
                s->set_neighbour(false, chain.back());
            }
            chain.push_back(s);
            auto* l = new light_rail(nullptr);
            l->set_position(vector3<int>(0, 0, 960));
            r->add_object(l);
        }
        ceiling_rail* under = rail_of(chain[5]);
        light_rail prepared(nullptr);
        zel::placebox box(nullptr);
        box.set_master(&prepared);
        box.set_reference(under);
        int z = 100;
        for (auto _ : state) {
            z = z == 100 ? 900 : 100;
            box.set_position(vector3<int>(1234, 0, z));
            box.set_size(prepared.get_size());
            benchmark::DoNotOptimize(box.get_size());
        }
    }
    free_door_descriptors();
}
BENCHMARK(BM_light_rail_placing_step)->Unit(benchmark::kMicrosecond);

void BM_holder_layout_after_height_change(benchmark::State& state)
{
    build_door_descriptors();
    {
        zel::object_space room(nullptr);
        room.set_height(26000);
        auto* s = new zel::doors::system(nullptr);
        s->set_collection_id("qrv_rundvik_rolling");
        room.add_object(s);
        s->set_size(vector3<int>(60000, 26000, 6000));
        auto* inner = new inner_system(nullptr);
        s->set_inner_system(inner);
        auto* f = new frame(nullptr);
        inner->set_frame(f);
        auto* r = new ceiling_rail(nullptr);
        f->set_ceiling_rail(r);
        r->set_size(vector3<int>(60000, 460, 960));
        auto* holder = new ceiling_attachment_holder(nullptr);
        inner->set_ceiling_attachment(holder);
        holder->set_shape(vector3<int>(60000, 3000, 6000), zel::slope(4000, 1000), zel::slope());
        int h = 3000;
        for (auto _ : state) {
            h = h == 3000 ? 4000 : 3000;
            holder->set_size(vector3<int>(60000, h, 6000));
            benchmark::DoNotOptimize(holder->get_board()->get_pieces());
        }
    }
    free_door_descriptors();
}
BENCHMARK(BM_holder_layout_after_height_change)->Unit(benchmark::kMicrosecond);

} // namespace
