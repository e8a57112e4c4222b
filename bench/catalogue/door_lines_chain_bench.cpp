// One resize step of a chain of door systems of a demo line (Rundvik rolling
// with rv55 doors, Ostrel hanging), 3 systems of 3 tracks and 3 doors of 3
// segments each, measured in two parts. The real layout: the first frame
// grows or shrinks by 10 mm (its rails, door group, doors, profiles and
// fillings laid out again by the line's values), then the door groups of the
// other two systems are laid out again as the chain's update does. The
// descriptors' share alone: for each system the frame asks its rails'
// colours, depths and clearances; for each door its line (through the
// system's collection id), its track position, depth, height limits and
// damper widths; for each segment and divider the segment limits, the
// material rule and the default colour. A resize drag stays smooth while a
// step takes well under a frame (16 ms). Measured when the layout came to
// the lines: the step about 0.4 to 0.5 ms, the descriptors' share alone
// about 0.07 to 0.09 ms.
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/rundvik/rundvik_profiles.h"
#include "modelbase/colors/color_repository.h"
#include "tests/catalogue/doors/line_system.h"
#include "tests/catalogue/doubles/doubles.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace bench_door_lines_chain {

using namespace zel::doors;

class rv55 : public ::model_stubs::base_profile_stub_of<rundvik::rv55_profile>
{
public:
    rv55() : base_profile_stub_of(nullptr) {}
};

// Colours in the groups the demo lines' rules test.
struct colours
{
    refcount_ptr<zel::object_color> decor{
        new zel::object_color("BENCH_DECOR", nullptr, 1, 2, 3, 255, 0, 0, 0, "")};
    refcount_ptr<zel::object_color> glass{
        new zel::object_color("BENCH_GLASS", nullptr, 1, 2, 3, 255, 0, 0, 0, "")};
    colours()
    {
        zel::get_color_repos().insert(decor);
        zel::get_color_repos().insert(glass);
        add_group("MATERIAL_MAX_2790", decor);
        add_group("GLASS_ALL", glass);
        add_group("ALLOWED_PROFILE_COLORS_RUNDVIK_ALL", decor);
        zel::add_default_color("DEFAULT_DOORS", decor);
    }
    static void add_group(const std::string& id, const refcount_ptr<zel::object_color>& c)
    {
        refcount_ptr<zel::color_group> group(new zel::color_group(id));
        group->add_color(c, 1);
        zel::get_color_group_repos().emplace(id, group);
    }
    ~colours() { zel::clear_color_repositories(); }
};

struct chain
{
    std::vector<catalogue_doubles::door_system_fixture> systems;
    std::vector<rail*> rails;

    chain(const std::string& collection_id, bool rv55_doors, const refcount_ptr<zel::object_color>& c)
    {
        for (int s = 0; s < 3; ++s) {
            systems.push_back(catalogue_doubles::make_door_system({8000, 8000, 8000}));
            catalogue_doubles::door_system_fixture& parts = systems.back();
            parts.system->set_collection_id(collection_id);
            auto* ceiling = new catalogue_doubles::ceiling_rail_double;
            auto* floor = new catalogue_doubles::floor_rail_double;
            ceiling->set_track_count(3);
            floor->set_track_count(3);
            parts.frame->set_ceiling_rail(ceiling);
            parts.frame->set_floor_rail(floor);
            rails.push_back(ceiling);
            rails.push_back(floor);
            for (std::size_t i = 0; i < parts.doors.size(); ++i) {
                door* d = parts.doors[i];
                d->set_side_profile(rv55_doors ? static_cast<base_profile*>(new rv55)
                                               : new catalogue_doubles::base_profile_double);
                auto* filling = new catalogue_doubles::segmented_filling_double;
                for (int k = 0; k < 3; ++k) {
                    auto* segment = new catalogue_doubles::segment_double;
                    segment->set_size(vector3<int>(7300, 7800, 80));
                    segment->set_position(vector3<int>(0, k * 8000, 0));
                    segment->set_color(c);
                    filling->add_child_object(segment);
                    if (k < 2) {
                        auto* divider = new catalogue_doubles::div_profile_double;
                        divider->set_position(vector3<int>(0, k * 8000 + 7900, 0));
                        filling->add_child_object(divider);
                    }
                }
                filling->rebuild_part_lists();
                d->set_filling(filling);
                d->set_track_index(static_cast<unsigned>(i));
            }
        }
    }
    chain(const chain&) = delete;
    chain& operator=(const chain&) = delete;
    ~chain()
    {
        for (auto& parts : systems) {
            delete parts.system;
        }
    }
};

// What one layout pass of the chain asks the line descriptors.
int ask_the_lines(const chain& c)
{
    int sum = 0;
    for (const auto& parts : c.systems) {
        const doors_info* line = get_doors_info(parts.system);
        if (!line) {
            return -1;
        }
        const floorrail_info* rail = find_floorrail_info(line->get_default_floorrail_info()->name, line);
        sum += line->get_top_clearance() + line->get_damper_top_clearance() + line->get_slope_clearance() +
               line->get_ceiling_rail_height() + line->get_rail_depth(3, 1) +
               (rail ? rail->frame_clearance : 0);
        for (const zel::object* part : parts.frame->get_child_objects()) {
            sum += static_cast<int>(line->get_allowed_rail_colors_key(part).size());
            sum += line->get_max_rail_length(part->get_color());
        }
        for (const door* d : parts.doors) {
            const doors_info* info = get_doors_info(d);
            sum += info->get_track_position(static_cast<int>(d->get_track_index()), rail ? rail->name : "") +
                   info->get_door_depth(d) + info->get_max_door_height(d) + info->get_min_door_height(d) +
                   info->get_min_soft_close_width(d, false) + info->get_min_soft_close_width(d, true) +
                   info->get_min_middle_damper_width(d) + info->get_door_gap();
            const auto* filling = dynamic_cast<const segmented_filling*>(d->get_filling());
            for (unsigned i = 0; filling && i < filling->get_segment_count(); ++i) {
                const segment* s = filling->get_segment(i);
                sum += info->get_min_segment_width(s) + info->get_min_segment_height(s) +
                       info->get_max_door_height_for(s) + info->get_max_segment_height(s) +
                       info->get_material_thickness(s->get_color()) + info->get_segment_type_height(s);
                sum += info->allows_unsegmented(s) ? 1 : 0;
                sum += info->allows_segment_material(s, s->get_color(), vector3<int>(1000, 1000, 0)) ? 1 : 0;
                sum += info->get_default_segment_color(s) ? 1 : 0;
            }
            for (unsigned i = 0; filling && i < filling->get_div_profile_count(); ++i) {
                const div_profile* divider = filling->get_div_profile(i);
                sum += info->get_min_segment_before_divider(divider) +
                       info->get_min_segment_after_divider(divider) + info->get_max_segment_count(divider);
                sum += static_cast<int>(info->get_allowed_profile_colors_key(divider).size());
            }
        }
    }
    return sum;
}

void run(benchmark::State& state, const std::string& collection_id, bool rv55_doors)
{
    build_door_descriptors();
    {
        const colours palette;
        const chain systems(collection_id, rv55_doors, palette.decor);
        if (ask_the_lines(systems) < 0) {
            state.SkipWithError("the chain finds no line");
        }
        for (auto _ : state) {
            benchmark::DoNotOptimize(ask_the_lines(systems));
        }
    }
    free_door_descriptors();
}

// The real layout: 3 systems of the line, each frame 3000 x 2500 mm on 3
// tracks, its door group of 3 doors split into 3 segments by 2 dividers.
template <class Kind> void run_layout(benchmark::State& state, const std::string& collection_id)
{
    build_door_descriptors();
    {
        const colours palette;
        line_system::line_style<Kind> style;
        std::array<std::unique_ptr<line_system::system>, 3> chain;
        for (auto& s : chain) {
            s = std::make_unique<line_system::system>(collection_id, style, 30000, 25000, 3);
            s->group->create_doors(nullptr, -1);
            for (door* d : s->doors()) {
                for (int y : {8000, 16000}) {
                    catalogue_doubles::div_profile_double divider;
                    divider.set_size(vector3<int>(1000, 200, 40));
                    divider.set_position(vector3<int>(0, y, 0));
                    d->add_div_profile(&divider);
                }
            }
        }
        const catalogue_doubles::joined_chain joined({chain[0]->parts, chain[1]->parts, chain[2]->parts});
        if (!chain[0]->info || chain[0]->group->get_door_count() != 3 ||
            chain[0]->group->get_door(0)->get_segments().size() != 3) {
            state.SkipWithError("the chain is not three doors of three segments on the line");
        }
        int width = 30000;
        for (auto _ : state) {
            width = width == 30000 ? 30100 : 30000;
            chain[0]->frame->set_size(vector3<int>(width, 25000, 6000));
            for (std::size_t i = 1; i < chain.size(); ++i) {
                benchmark::DoNotOptimize(chain[i]->group->layout_doors(false));
            }
        }
        release_placement_strategies();
    }
    free_door_descriptors();
}

void BM_rundvik_rolling_chain_resize_step(benchmark::State& state)
{
    run_layout<rundvik::rv55_profile>(state, "qrv_rundvik_rolling");
}
BENCHMARK(BM_rundvik_rolling_chain_resize_step)->Unit(benchmark::kMicrosecond);

void BM_ostrel_hanging_chain_resize_step(benchmark::State& state)
{
    run_layout<base_profile>(state, "qrv_ostrel_hanging");
}
BENCHMARK(BM_ostrel_hanging_chain_resize_step)->Unit(benchmark::kMicrosecond);

void BM_rundvik_rolling_chain(benchmark::State& state)
{
    run(state, "qrv_rundvik_rolling", true);
}
BENCHMARK(BM_rundvik_rolling_chain)->Unit(benchmark::kMicrosecond);

void BM_ostrel_hanging_chain(benchmark::State& state)
{
    run(state, "qrv_ostrel_hanging", false);
}
BENCHMARK(BM_ostrel_hanging_chain)->Unit(benchmark::kMicrosecond);

} // namespace bench_door_lines_chain
