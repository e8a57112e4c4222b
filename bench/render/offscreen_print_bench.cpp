// Speed of off-screen pictures of the main views' fixture room: the front view
// painted at print size (an A4 page at 300 dpi, 2480 x 3508 pixels) in tiles
// of 500 pixels with a border of 10, in colour and in black and white; a
// quick-save thumbnail (161 x 119 in one tile); and the 3D window's overview
// map rendered into an image. Run under a display: xvfb-run -a.
#include "Common/render/canvas_painter.h"
#include "Common/render/offscreen.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/overview_view.h"
#include "Common/render/paint_orthographic_view.h"
#include "Common/render/render_modes.h"
#include "bench/support/gl_bench_context.h"
#include "overlay_room.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>


namespace {

// The front view of the room painted on a canvas of the size: the room's
// 4 m width over the page's width.
void paint_front(benchmark::State& state, int width, int height, int tile, bool colour)
{
    if (!zelbench::gl_context("bench_offscreen")) {
        state.SkipWithError("no OpenGL context: run under xvfb-run -a");
        return;
    }
    zeltest::overlay_room room;
    std::vector<primitives::basic_object*> primitives;
    zeltest::collect_primitives(room.space, 38, primitives);
    const double units_per_pixel = 50000.0 / width;
    orthographic_projector proj;
    proj.set_ortho_params(width * units_per_pixel, height * units_per_pixel, 1.0, 100000.0);
    QImage canvas(width, height, QImage::Format_RGB32);
    get_renderer().set_render_mode(&get_color_mode());
    zelbench::tile_counter progress;
    for (auto _ : state) {
        canvas.fill(Qt::white);
        canvas_drawing_painter_base painter;
        QPainter p(&canvas);
        paint_orthographic_view(painter, primitives, room.space.front_camera, proj, p, QRect(0, 0, width, height),
                                tile, tile, 10, &progress, colour);
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.counters["tiles"] = benchmark::Counter(static_cast<double>(progress.tiles), benchmark::Counter::kAvgIterations);
    state.counters["Mpixel/s"] =
        benchmark::Counter(double(width) * height * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PrintPageColour(benchmark::State& state)
{
    paint_front(state, 2480, 3508, 500, true);
}
BENCHMARK(BM_PrintPageColour)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintPageBlackAndWhite(benchmark::State& state)
{
    paint_front(state, 2480, 3508, 500, false);
}
BENCHMARK(BM_PrintPageBlackAndWhite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintPageOneTile(benchmark::State& state)
{
    paint_front(state, 2480, 3508, 3508, true);
}
BENCHMARK(BM_PrintPageOneTile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QuickSaveThumbnail(benchmark::State& state)
{
    paint_front(state, 161, 119, 161, true);
}
BENCHMARK(BM_QuickSaveThumbnail)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OverviewToBitmap(benchmark::State& state)
{
    if (!zelbench::gl_context("bench_offscreen")) {
        state.SkipWithError("no OpenGL context: run under xvfb-run -a");
        return;
    }
    zeltest::overlay_room room;
    auto [cam, proj] = overview_view({0, 0, 0}, {zeltest::overlay_room::room_width, zeltest::overlay_room::room_height,
                                                 zeltest::overlay_room::room_depth});
    proj.set_viewport(0, 0, 320, 240);
    get_renderer().set_render_mode(&get_color_mode());
    for (auto _ : state) {
        const QImage image = render_to_bitmap(room.space, cam, proj, 32);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_OverviewToBitmap)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
