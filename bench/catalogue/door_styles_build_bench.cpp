// What a user waits on with the top-hung frameless Tarvel, the Arlen and the
// Dalent standard doors, on the real catalogue classes and factories:
//  - the build: the system builder makes the system of a 3500 mm opening
//    2500 mm high that the measuring wizard's OK asks for (three doors),
//    and every object of it publishes the primitives the views draw (the
//    Arlen panels their rounded slabs); then the system goes again;
//  - a width step: the frame grows or shrinks by 10 mm, as on each move of
//    a resize drag, and the doors are laid out and published again.
// A build is waited on once per system; a width step stays smooth while it
// takes well under a frame (16 ms).
#include "catalogue/doors/styles/arlen/arlen_style.h"
#include "catalogue/doors/styles/dalent/dalent_style.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/doors/styles/tarvel/tarvel_hanging_styles.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace bench_door_styles_build {

using namespace zel::doors;
using plan = geometry::vector<double, 2>;

refcount_ptr<zel::object_color> add_colour(const char* id, int r, int g, int b,
                                           const std::vector<const char*>& groups)
{
    refcount_ptr<zel::object_color> c(new zel::object_color(id, nullptr, r, g, b, 255, 0.2, 8.0f, 19, id));
    zel::get_color_repos().insert(c);
    for (const char* key : groups) {
        refcount_ptr<zel::color_group> group = zel::find_color_group(key);
        if (!group) {
            group = refcount_ptr<zel::color_group>(new zel::color_group(key));
            zel::get_color_group_repos().emplace(key, group);
        }
        group->add_color(c, 1);
    }
    return c;
}

// The classes, descriptors, strategies and factories as the plug-in files
// them, the seed's white panel and natural aluminium in the lines' groups.
struct catalogue
{
    catalogue()
    {
        register_all_classes(zel::get_object_factory());
        free_door_descriptors();
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        const refcount_ptr<zel::object_color> white =
            add_colour("COL_A003_WIT", 250, 250, 250,
                       {"ALLOWED_COLORS_TARVEL_FRAMELESS", "ALLOWED_COLORS_TARVEL_MIDSEG",
                        "ALLOWED_COLORS_ARLEN", "ALLOWED_COLORS_ARLEN_MIDSEG", "ALLOWED_COLORS_DALENT_STD"});
        const refcount_ptr<zel::object_color> alu =
            add_colour("COL_Z003_ALUMINIUM_NATUREL", 200, 200, 205,
                       {"ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_FULL", "ALLOWED_PROFILE_COLORS_ARLEN_DOORS",
                        "ALLOWED_PROFILE_COLORS_DALENT_STD"});
        for (const char* key : {"DEFAULT_DOORS", "DEFAULT_DOORS_BACKSIDE", "DEFAULT_TARVEL_FRAMELESS"}) {
            zel::add_default_color(key, white);
        }
        zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
    }
    ~catalogue()
    {
        tarvel_h_frameless::d_factory::instance().set_profile_kind(0);
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
        zel::clear_color_repositories();
    }
    catalogue(const catalogue&) = delete;
    catalogue& operator=(const catalogue&) = delete;
};

// The primitives of the object and everything below it, as a view asks for
// them; their count.
std::size_t publish_all(zel::object* o)
{
    std::size_t n = o->get_published_primitives().size();
    for (zel::object* child : o->get_child_objects()) {
        n += publish_all(child);
    }
    return n;
}

// The system the wizard's OK builds for the opening with the style.
zel::doors::system* build(zel::object_space& space, system_builder2& builder, door_factory& style)
{
    builder.set_factory(&style);
    builder.set_end_point(0, plan(0.0, 450.0));
    builder.set_end_point(1, plan(35000.0, 450.0));
    builder.set_uniform_height(25000);
    return builder.build_system(space, false);
}

unsigned doors_of(zel::doors::system* s)
{
    return s && s->get_inner_system() && s->get_inner_system()->get_frame() &&
                   s->get_inner_system()->get_frame()->get_door_group()
               ? s->get_inner_system()->get_frame()->get_door_group()->get_door_count()
               : 0;
}

// The styles by the profile kind the frame gives them: the frameless
// top-hung Tarvel single-sided (3), the others their only kind.
door_factory& style_of(int which)
{
    switch (which) {
    case 0:
        tarvel_h_frameless::d_factory::instance().set_profile_kind(3);
        return tarvel_h_frameless::d_factory::instance();
    case 1:
        return arlen_b::d_factory::instance();
    default:
        return dalent_std_b::d_factory::instance();
    }
}

const char* const style_names[] = {"tarvel_frameless_h", "arlen_b", "dalent_std_b"};

void BM_door_system_built_and_drawn(benchmark::State& state)
{
    catalogue c;
    door_factory& style = style_of(static_cast<int>(state.range(0)));
    state.SetLabel(style_names[state.range(0)]);
    zel::object_space space(nullptr);
    system_builder2 builder;
    std::size_t primitives = 0;
    for (auto _ : state) {
        zel::doors::system* s = build(space, builder, style);
        if (doors_of(s) != 3) {
            state.SkipWithError("the wizard's system is not three doors");
            break;
        }
        primitives = publish_all(s);
        benchmark::DoNotOptimize(primitives);
        delete space.remove_object(s);
    }
    state.counters["primitives"] = static_cast<double>(primitives);
}
BENCHMARK(BM_door_system_built_and_drawn)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_door_system_width_step(benchmark::State& state)
{
    catalogue c;
    door_factory& style = style_of(static_cast<int>(state.range(0)));
    state.SetLabel(style_names[state.range(0)]);
    zel::object_space space(nullptr);
    system_builder2 builder;
    zel::doors::system* s = build(space, builder, style);
    if (doors_of(s) != 3) {
        state.SkipWithError("the wizard's system is not three doors");
        return;
    }
    publish_all(s);
    frame* f = s->get_inner_system()->get_frame();
    const vector3<int> size = f->get_size();
    int width = size.x;
    for (auto _ : state) {
        width = width == size.x ? size.x + 100 : size.x;
        f->set_size(vector3<int>(width, size.y, size.z));
        benchmark::DoNotOptimize(publish_all(s));
    }
    if (f->get_door_group()->get_door(2)->get_size().x == 0) {
        state.SkipWithError("the doors were not laid out");
    }
}
BENCHMARK(BM_door_system_width_step)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace bench_door_styles_build
