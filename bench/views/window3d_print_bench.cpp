// Speed of the 3D window's printed page: the perspective view of the main
// views' fixture room, lit by one light, painted on an A4 landscape page at
// 300 dpi between half-inch margins (3208 x 2138 pixels) in the window's
// tiles of 1000 pixels with a border of 10, lit and in black and white, and
// in one tile for comparison. Run under a display: xvfb-run -a.
#include "Main/views/paint_perspective_view.h"

#include "Common/render/canvas_painter.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"
#include "bench/support/gl_bench_context.h"
#include "overlay_room.h"

#include "graphics/projector.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>


namespace {

void print_page(benchmark::State& state, int tile, bool lit)
{
    if (!zelbench::gl_context("bench_window3d_print")) {
        state.SkipWithError("no OpenGL context: run under xvfb-run -a");
        return;
    }
    const int width = 3208;
    const int height = 2138;
    zeltest::overlay_room room;
    scene_light light;
    light.position = vector3<int>(20000, 22000, 12000);
    room.space.lights = {light};
    lighting_mode& lighting = get_lighting_mode();
    lighting.set_lights(room.space.lights);
    lighting.set_ambient(0.3f, 0.3f, 0.3f);
    const camera cam(vector3<double>(15000, 12000, 15000), vector3<double>(1, 0, 0),
                     vector3<double>(0, 1, 0));
    perspective_projector proj(75.0, 1.5, 1500.0, 32000.0);
    QImage canvas(width, height, QImage::Format_RGB32);
    zelbench::tile_counter progress;
    render_mode& mode = lit ? static_cast<render_mode&>(lighting) : get_black_and_white_mode();
    for (auto _ : state) {
        canvas.fill(Qt::white);
        canvas_drawing_painter_base painter;
        QPainter p(&canvas);
        paint_perspective_view(painter, room.space, cam, proj, p, QRect(0, 0, width, height), tile, 10,
                               &progress, mode);
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.counters["tiles"] =
        benchmark::Counter(static_cast<double>(progress.tiles), benchmark::Counter::kAvgIterations);
    state.counters["Mpixel/s"] =
        benchmark::Counter(double(width) * height * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Window3DPrintLit(benchmark::State& state)
{
    print_page(state, 1000, true);
}
BENCHMARK(BM_Window3DPrintLit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Window3DPrintBlackAndWhite(benchmark::State& state)
{
    print_page(state, 1000, false);
}
BENCHMARK(BM_Window3DPrintBlackAndWhite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Window3DPrintOneTile(benchmark::State& state)
{
    print_page(state, 3208, true);
}
BENCHMARK(BM_Window3DPrintOneTile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
