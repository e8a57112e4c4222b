// Speed of the generated textures: hatch tile, text tiles and label levels.
#include "graphics/bitmap.h"
#include "graphics/labels.h"
#include "graphics/texture_manager.h"
#include "graphics/textures.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_make_hatched_texture(benchmark::State& state)
{
    // The same bitmap receives the tile in each iteration.
    graphics::bitmap tile;
    for (auto _ : state) {
        graphics::make_hatched_texture(graphics::color(0, 0, 0), graphics::color(255, 255, 255), 0.5f, 0.1f, 0.5f,
                                       static_cast<unsigned short>(state.range(0)), tile);
        benchmark::DoNotOptimize(tile.begin());
    }
}
BENCHMARK(BM_make_hatched_texture)->Arg(64)->Arg(256);

// Font, colours and text stay the same, so each iteration repeats identical work.
void BM_make_texture(benchmark::State& state)
{
    graphics::bitmap tile;
    for (auto _ : state) {
        graphics::make_texture("Arial", 48, graphics::color(0, 0, 255), graphics::color(224, 224, 255), 64, "-12",
                               tile);
        benchmark::DoNotOptimize(tile.begin());
    }
}
BENCHMARK(BM_make_texture);

// A new label each time: level 0 at 64 x 64 and three hand-drawn smaller levels.
void BM_new_label_with_three_levels(benchmark::State& state)
{
    graphics::counting_texture_manager manager;
    // The global pointer refers to a local object, so it must be reset before this function
    // returns.
    graphics::set_global_texture_manager(&manager);
    graphics::label_repos repos;
    repos.set_mipmap_gen_level(3);
    unsigned n = 0;
    for (auto _ : state) {
        // The counter makes each text differ (Wall 0, Wall 1, ...), so no iteration can be
        // answered with the label of an earlier one. The repository therefore grows as the
        // benchmark runs.
        benchmark::DoNotOptimize(repos.get_texture_id("Wall " + std::to_string(n++)));
    }
    graphics::set_global_texture_manager(nullptr);
}
BENCHMARK(BM_new_label_with_three_levels);

} // namespace
