// Loading designs of growing size (the XML text parsed, read into a fresh
// object space, and that space deleted again, as replacing a design does):
// n box obstacles in a 24-sided room; a room of 100 obstacles with n guides;
// a room of 100 obstacles with one decoration of n material styles; and a
// design of n things of mixed kinds (a room of n/6 walls, each with a door,
// and as many obstacles, guides, remarks linked to the obstacles and
// catalogue objects of a nested part). With the same time per object, per
// guide and per style, the load is linear: each family's growth is fitted by
// the benchmark's own complexity fit (it answers the best of its curves). The
// references: the XML text of the design of n obstacles, and of the mixed
// one, parsed alone, fitted alike.
#include "modelbase/objects/factories.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/geometry_obstacle.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/room_classes.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_object.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <new>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

// Every allocation of the program is counted (count and bytes), so that a
// load tells how many it makes an object: a number that grows with the
// design is a table re-hashed or a list grown by steps.
namespace {
std::size_t allocations = 0;
std::size_t allocated_bytes = 0;

void* counted_allocation(std::size_t size)
{
    ++allocations;
    allocated_bytes += size;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size)
{
    return counted_allocation(size);
}
void* operator new[](std::size_t size)
{
    return counted_allocation(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

enum family
{
    objects,
    guides,
    styles,
    mixed,
};

// Stands for a catalogue object: a class of its own from the factory, with a part inside.
class size_bench_catalogue_part : public zel::sized_object
{
public:
    size_bench_catalogue_part() : sized_object(nullptr) { set_id("size_bench_part"); }
    object* do_clone() const override { return new size_bench_catalogue_part(*this); }
    std::string class_id() const override { return "size_bench_part"; }
};

const zel::version& size_bench_version()
{
    static const zel::version v("1.0.0.0");
    return v;
}

std::string text_of_space(const zel::object_space& space)
{
    xml::tag element;
    space.write_to_xml(element);
    std::ostringstream out;
    element.write_to_stream(out);
    return out.str();
}

// n/6 of each kind; the walls close a room, each about 2 m long. The walls
// are written one at a time into the design's tree: added to a space one
// after another, each would lay the whole floor again.
std::string mixed_design_text(int n)
{
    zel::object_space space(nullptr);
    const int each = n / 6;
    for (int i = 0; i < each; ++i) {
        auto* box = new zel::box_obstacle(nullptr);
        box->set_position({(i % 300) * 2000 - 300000, 0, (i / 300) * 2000 - 300000});
        box->set_size({1500, 25000, 1500});
        space.add_object(box);
        space.add_guide(1 + i % 3, i * 10);
        zel::remark r;
        r.set_label("R" + std::to_string(i));
        r.set_text("remark " + std::to_string(i));
        r.set_position(vector3<double>(box->get_position()));
        r.set_linked_object_id(box->get_id());
        space.add_remark(r);
        auto* cabinet = new size_bench_catalogue_part();
        cabinet->set_position({(i % 300) * 2000 - 300000, 0, (i / 300) * 2000 + 10000});
        cabinet->set_size({1500, 20000, 1500});
        auto* part = new size_bench_catalogue_part();
        part->set_size({1400, 190, 1400});
        cabinet->add_child_object(part);
        space.add_object(cabinet);
    }
    xml::tag element;
    space.write_to_xml(element);
    xml::tag* walls = element.get_subtag("mb_walls");
    const double radius = each * 20000.0 / (2.0 * std::numbers::pi);
    const auto corner = [&](int i) {
        const double a = 2.0 * std::numbers::pi * i / each;
        return vector3<int>(int(std::lround(radius * std::cos(a))), 0, int(std::lround(-radius * std::sin(a))));
    };
    for (int i = 0; i < each; ++i) {
        const vector3<int> p = corner(i), q = corner(i + 1);
        zel::wall w(p.x, p.z, q.x, q.z, 25000, nullptr);
        w.set_id("W" + std::to_string(i));
        w.set_prev_wall_id("W" + std::to_string((i + each - 1) % each));
        w.set_next_wall_id("W" + std::to_string((i + 1) % each));
        auto* door = new zel::wall_object(nullptr);
        door->set_size({8500, 22500, 1000});
        w.add_object(door);
        door->set_position({5000, 0, 0});
        auto* wall_element = new xml::tag();
        w.write_to_xml(*wall_element);
        walls->add_subtag(wall_element);
    }
    std::ostringstream out;
    element.write_to_stream(out);
    return out.str();
}

std::string design_text(family kind, int n)
{
    static const bool registered = [] {
        zel::register_room_object_classes(nullptr);
        zel::get_object_factory()["size_bench_part"] = [] { return new size_bench_catalogue_part(); };
        return true;
    }();
    (void)registered;
    if (kind == mixed)
        return mixed_design_text(n);
    zel::object_space space(nullptr);
    const int sides = 24;
    const double radius = 600000.0;
    const auto corner = [&](int i) {
        const double a = 2.0 * std::numbers::pi * i / sides;
        return vector3<int>(int(std::lround(radius * std::cos(a))), 0,
                            int(std::lround(-radius * std::sin(a))));
    };
    for (int i = 0; i < sides; ++i) {
        const vector3<int> p = corner(i), q = corner(i + 1);
        auto* w = new zel::wall(p.x, p.z, q.x, q.z, 25000, nullptr);
        w->set_id("W" + std::to_string(i));
        w->set_prev_wall_id("W" + std::to_string((i + sides - 1) % sides));
        w->set_next_wall_id("W" + std::to_string((i + 1) % sides));
        space.add_object(w);
    }
    const int boxes = kind == objects ? n : 100;
    for (int i = 0; i < boxes; ++i) {
        auto* box = new zel::box_obstacle(nullptr);
        box->set_position({(i % 300) * 2000 - 300000, 0, (i / 300) * 2000 - 300000});
        box->set_size({1500, 25000, 1500});
        space.add_object(box);
    }
    if (kind == guides)
        for (int i = 0; i < n; ++i)
            space.add_guide(1 + i % 3, i * 10);
    if (kind == styles) {
        auto* decoration = new zel::geometry_obstacle(nullptr);
        decoration->set_geometry_id("lamp.obj");
        decoration->set_size({4000, 12000, 4000});
        for (int i = 0; i < n; ++i)
            decoration->set_style("material_" + std::to_string(i),
                                  graphics::brush(graphics::color(200, i % 256, 90)),
                                  graphics::pen(graphics::color(0, 0, 0)));
        space.add_object(decoration);
    }
    return text_of_space(space);
}

// The text as a design's file holds it: the declaration of its ISO-8859-1
// encoding first, so that the parse brings it to UTF-8 as it does a file's.
const std::string& design_of(family kind, int n)
{
    static std::map<std::pair<int, int>, std::string> texts;
    std::string& text = texts[{kind, n}];
    if (text.empty())
        text = xml::iso_8859_1_declaration + design_text(kind, n);
    return text;
}

void load(benchmark::State& state, family kind)
{
    const int n = static_cast<int>(state.range(0));
    const std::string& text = design_of(kind, n);
    // Where the time goes: the parse, the read into the space, the space's
    // deletion and the parsed tree's (the reader of a file drops the tree
    // once the design is read: part of what the user waits on), each summed
    // over the iterations.
    using clock = std::chrono::steady_clock;
    clock::duration parsed{}, read{}, deleted{}, dropped{};
    std::size_t read_allocations = 0;
    std::size_t read_bytes = 0;
    for (auto _ : state) {
        // Each iteration reads as the user's one read of a file does: the
        // memory the iteration before freed goes back to the system (untimed),
        // so the read first touches every page it uses, at every size. Without
        // it, each iteration after a size's first reuses the pages the one
        // before touched, and only the few iterations at the largest size
        // touch fresh pages for much of their memory: they alone decided the fit.
        state.PauseTiming();
        malloc_trim(0);
        state.ResumeTiming();
        const clock::time_point start = clock::now();
        auto tree = std::make_unique<xml::tag>();
        xml::tag& element = *tree;
        element.parse(text, xml::ignore_whitespace_between_elements);
        const clock::time_point parse_end = clock::now();
        clock::time_point read_end;
        {
            zel::object_space space(nullptr);
            const std::size_t allocations_before = allocations;
            const std::size_t bytes_before = allocated_bytes;
            space.read_from_xml(element, size_bench_version(), size_bench_version());
            read_allocations += allocations - allocations_before;
            read_bytes += allocated_bytes - bytes_before;
            benchmark::DoNotOptimize(space.get_objects().size());
            read_end = clock::now();
        }
        const clock::time_point delete_end = clock::now();
        tree.reset();
        dropped += clock::now() - delete_end;
        deleted += delete_end - read_end;
        read += read_end - parse_end;
        parsed += parse_end - start;
    }
    const auto per_object_us = [&](clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / (double(state.iterations()) * n);
    };
    state.counters["parse_us"] = per_object_us(parsed);
    state.counters["read_us"] = per_object_us(read);
    state.counters["delete_us"] = per_object_us(deleted);
    state.counters["tree_us"] = per_object_us(dropped);
    // What the read allocates an object: how many blocks and how many bytes.
    const double objects_read = double(state.iterations()) * n;
    state.counters["allocs"] = double(read_allocations) / objects_read;
    state.counters["bytes"] = double(read_bytes) / objects_read;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * n);
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    state.SetComplexityN(n);
}

// The control of the deletion's growth: n objects as n / 1000 designs of
// 1 000 obstacles, read into as many spaces held at once (the same objects
// and the same memory in all as one design of n, but each space's own
// tables, its object map among them, of the size of 1 000) and then deleted
// one after another. A time per object that grows with n here as it does
// for one design of n is the memory's, not the space's tables'.
void load_in_thousands(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int each = 1000;
    const int spaces = n / each;
    const std::string& text = design_of(objects, each);
    using clock = std::chrono::steady_clock;
    clock::duration read{}, deleted{};
    std::vector<xml::tag> elements(static_cast<std::size_t>(spaces));
    for (xml::tag& element : elements) {
        element.parse(text, xml::ignore_whitespace_between_elements);
    }
    for (auto _ : state) {
        std::vector<std::unique_ptr<zel::object_space>> held;
        held.reserve(static_cast<std::size_t>(spaces));
        const clock::time_point start = clock::now();
        for (const xml::tag& element : elements) {
            held.push_back(std::make_unique<zel::object_space>(nullptr));
            held.back()->read_from_xml(element, size_bench_version(), size_bench_version());
            benchmark::DoNotOptimize(held.back()->get_objects().size());
        }
        const clock::time_point read_end = clock::now();
        held.clear();
        deleted += clock::now() - read_end;
        read += read_end - start;
    }
    const auto per_object_us = [&](clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / (double(state.iterations()) * n);
    };
    state.counters["read_us"] = per_object_us(read);
    state.counters["delete_us"] = per_object_us(deleted);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * n);
    state.SetComplexityN(n);
}

// Reads twice the processor's last cache (32 MB here) of memory of its own:
// what lay in the caches before is gone from them.
void empty_the_caches()
{
    static const std::vector<std::uint64_t> sweep(std::size_t(64) << 20 >> 3, 1);
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < sweep.size(); i += 8)
        sum += sweep[i];
    benchmark::DoNotOptimize(sum);
}

// The deletion of a design whose environment pass ran, as the program's
// designs have when the user replaces or closes one: the text parsed, read
// and checked, then the caches emptied of the design (untimed), then the
// space deleted (timed). A design the user closes lies out of the caches
// (the views drew, the user worked on); right after the pass, a design that
// fits the last cache (12 000 things, about 14 MB) would go faster a thing
// than one that does not, and the fit would tell the cache's size.
void delete_checked(benchmark::State& state, family kind)
{
    const int n = static_cast<int>(state.range(0));
    const std::string& text = design_of(kind, n);
    xml::tag element;
    element.parse(text, xml::ignore_whitespace_between_elements);
    for (auto _ : state) {
        state.PauseTiming();
        auto space = std::make_unique<zel::object_space>(nullptr);
        space->read_from_xml(element, size_bench_version(), size_bench_version());
        space->calc_env_dependencies();
        benchmark::DoNotOptimize(space->get_objects().size());
        empty_the_caches();
        state.ResumeTiming();
        space.reset();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * n);
    state.SetComplexityN(n);
}

void parse_only(benchmark::State& state, family kind)
{
    const int n = static_cast<int>(state.range(0));
    const std::string& text = design_of(kind, n);
    for (auto _ : state) {
        xml::tag element;
        element.parse(text, xml::ignore_whitespace_between_elements);
        benchmark::DoNotOptimize(element.get_subtags().size());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * n);
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    state.SetComplexityN(n);
}

void BM_ParseDesignTextOfObjects(benchmark::State& state)
{
    parse_only(state, objects);
}
void BM_ParseDesignTextOfMixedKinds(benchmark::State& state)
{
    parse_only(state, mixed);
}
void BM_LoadDesignOfMixedKinds(benchmark::State& state)
{
    load(state, mixed);
}

void BM_DeleteCheckedDesignOfMixedKinds(benchmark::State& state)
{
    delete_checked(state, mixed);
}

void BM_LoadDesignOfObjects(benchmark::State& state)
{
    load(state, objects);
}
void BM_LoadDesignsOfThousandObjects(benchmark::State& state)
{
    load_in_thousands(state);
}
void BM_LoadDesignWithGuides(benchmark::State& state)
{
    load(state, guides);
}
void BM_LoadDesignWithStyles(benchmark::State& state)
{
    load(state, styles);
}

} // namespace

// 1 000 to 100 000 of each (the mixed kinds 12 000 to 102 000), with the fit of their growth.
void thousand_to_hundred_thousand(benchmark::internal::Benchmark* b)
{
    for (const int n : {1000, 3000, 10000, 30000, 100000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity();
}
void mixed_sizes(benchmark::internal::Benchmark* b)
{
    for (const int n : {12000, 30000, 60000, 102000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK(BM_ParseDesignTextOfObjects)->Apply(thousand_to_hundred_thousand);
// The cold reads fitted run two seconds at each size at least: four iterations
// or more at the largest (one would be half a second), so that one iteration
// disturbed by the machine's other work does not decide the fit alone.
BENCHMARK(BM_LoadDesignOfObjects)->Apply(thousand_to_hundred_thousand)->MinTime(2.0);
BENCHMARK(BM_LoadDesignsOfThousandObjects)->Apply(thousand_to_hundred_thousand);
BENCHMARK(BM_LoadDesignWithGuides)->Apply(thousand_to_hundred_thousand);
BENCHMARK(BM_LoadDesignWithStyles)->Apply(thousand_to_hundred_thousand);
BENCHMARK(BM_ParseDesignTextOfMixedKinds)->Apply(mixed_sizes);
BENCHMARK(BM_LoadDesignOfMixedKinds)->Apply(mixed_sizes)->MinTime(2.0);
BENCHMARK(BM_DeleteCheckedDesignOfMixedKinds)->Apply(mixed_sizes);
