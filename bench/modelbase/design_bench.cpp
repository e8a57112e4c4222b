// Saving (object space to XML text) and reloading (text to a fresh object
// space through the object factory, with on_xml_read and the floor) a design
// of about 1 000 objects: 24 walls with a door each, 200 box obstacles,
// 50 wall obstacles and 48 cabinets of 14 nested parts.
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_object.h"
#include "modelbase/space/wall_obstacle.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>

namespace {

// Serves both as cabinet and as the parts nested in it. The class_id string is also the key under
// which set_up registers the factory entry; the two must stay equal for a saved object to be
// created again on reload.
class bench_cabinet_part : public zel::sized_object
{
public:
    bench_cabinet_part() : sized_object(nullptr) { set_id("bench_cabinet_part"); }
    object* do_clone() const override { return new bench_cabinet_part(*this); }
    std::string class_id() const override { return "bench_cabinet_part"; }
};

const zel::version& bench_version()
{
    static const zel::version v("1.0.0.0");
    return v;
}

void set_up()
{
    // The initialiser of a local static runs once per process, so both benchmarks can reach this
    // through build_design without registering the classes or the colour twice.
    static const bool done = [] {
        zel::register_room_object_classes(nullptr);
        zel::get_object_factory()["bench_cabinet_part"] = [] { return new bench_cabinet_part(); };
        zel::get_color_repos().insert(refcount_ptr<zel::object_color>(
            new zel::object_color("OAK", nullptr, 200, 150, 100, 255, 0.2, 8.0f, 190, "D1")));
        return true;
    }();
    (void)done;
}

// Returns the space to the caller and overwrites count with the number of objects made, nested
// ones included: 48 walls and doors, 200 boxes, 50 wall obstacles and 48 * 15 = 720 cabinets and
// parts, 1018 in all.
std::unique_ptr<zel::object_space> build_design(int& count)
{
    set_up();
    auto space = std::make_unique<zel::object_space>(nullptr);
    count = 0;
    // A 24-sided room, radius 60 m, each wall with a door.
    const int sides = 24;
    const double radius = 600000.0;
    // Corner 0 is (600000, 0, 0) and corner 6 is (0, 0, -600000). Corner 24 rounds to the same
    // point as corner 0, so the last wall closes the ring exactly.
    auto corner = [&](int i) {
        const double a = 2.0 * std::numbers::pi * i / sides;
        return vector3<int>(int(std::lround(radius * std::cos(a))), 0,
                            int(std::lround(-radius * std::sin(a))));
    };
    for (int i = 0; i < sides; ++i) {
        const vector3<int> p = corner(i);
        const vector3<int> q = corner(i + 1);
        auto* w = new zel::wall(p.x, p.z, q.x, q.z, 25000, nullptr);
        w->set_id("W" + std::to_string(i));
        // Adding sides before the modulo keeps the index from going negative: wall 0 gets W23 as
        // its previous wall, and wall 23 gets W0 as its next.
        w->set_prev_wall_id("W" + std::to_string((i + sides - 1) % sides));
        w->set_next_wall_id("W" + std::to_string((i + 1) % sides));
        space->add_object(w);
        auto* door = new zel::wall_object(nullptr);
        door->set_size({8500, 22500, 1000});
        w->add_object(door);
        door->set_position({20000, 0, 0});
        count += 2;
    }
    space->set_height(25000);
    for (int i = 0; i < 200; ++i) {
        auto* box = new zel::box_obstacle(nullptr);
        // Ten rows of twenty, x from -200000 to 180000 and z from -100000 to 80000. The step of
        // 20000 is wider than the 3000 boxes, so none overlap.
        box->set_position({(i % 20) * 20000 - 200000, 0, (i / 20) * 20000 - 100000});
        box->set_size({3000, 25000, 3000});
        space->add_object(box);
        ++count;
    }
    for (int i = 0; i < 50; ++i) {
        auto* extra = new zel::wall_obstacle(nullptr);
        // One row at z 200000, clear of the boxes; a step of 5000 leaves 1000 between neighbours
        // 4000 wide.
        extra->set_position({i * 5000 - 125000, 0, 200000});
        extra->set_size({4000, 25000, -1000});
        extra->set_doorway(1000, 3000, 20000);
        space->add_object(extra);
        ++count;
    }
    // Relies on set_up having inserted OAK above. The one handle is then given to every cabinet
    // and part.
    const refcount_ptr<zel::object_color> oak = zel::find_color("OAK");
    for (int i = 0; i < 48; ++i) {
        auto* cabinet = new bench_cabinet_part();
        cabinet->set_position({i * 7000 - 170000, 0, 300000});
        cabinet->set_size({6000, 22000, 5800});
        cabinet->set_color(oak);
        for (int k = 0; k < 14; ++k) {
            auto* part = new bench_cabinet_part();
            // The top part starts at 13 * 1500 = 19500 and ends at 19690, within the cabinet's
            // height of 22000.
            part->set_position({100, k * 1500, 0});
            part->set_size({5800, 190, 5600});
            part->set_color(oak);
            cabinet->add_child_object(part);
        }
        space->add_object(cabinet);
        // The cabinet itself and its 14 parts.
        count += 15;
    }
    return space;
}

// Builds the whole tag tree first and then streams it, so a timed save includes both steps and the
// copy out of the stream. The declaration comes first because the parse on reload reads the
// encoding from it.
std::string save(const zel::object_space& space)
{
    xml::tag element;
    space.write_to_xml(element);
    std::ostringstream out;
    out << xml::iso_8859_1_declaration;
    element.write_to_stream(out);
    return out.str();
}

void BM_SaveDesign(benchmark::State& state)
{
    int count = 0;
    std::unique_ptr<zel::object_space> space = build_design(count);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = save(*space);
        // Every iteration saves the same unchanged space, so the last length stands for all of
        // them.
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["objects"] = count;
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SaveDesign)->Unit(benchmark::kMillisecond);

void BM_ReloadDesign(benchmark::State& state)
{
    int count = 0;
    // The temporary space lives until save has returned and is then freed; only its text stays in
    // memory during the timed loop.
    const std::string text = save(*build_design(count));
    for (auto _ : state) {
        // The tree and the space are both local to the iteration, so their destruction is timed
        // along with the parse and the read, the space going first.
        xml::tag element;
        element.parse(text, xml::ignore_whitespace_between_elements);
        zel::object_space space(nullptr);
        space.read_from_xml(element, bench_version(), bench_version());
        benchmark::DoNotOptimize(space.get_objects().size());
    }
    state.counters["objects"] = count;
}
BENCHMARK(BM_ReloadDesign)->Unit(benchmark::kMillisecond);

} // namespace
