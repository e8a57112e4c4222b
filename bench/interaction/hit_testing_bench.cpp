// One mouse move of the standard tool over a design of 1 000 cabinets in a
// 40 x 30 m room: the hover update (object, guide, remark picks) and, in the
// design view, the front depth cluster for the cursor. With the renderer's
// selection-buffer picking (run under xvfb-run -a) and with scripted picks
// that put every cabinet under the pointer (the tools' own share of the work).
// The paint of the plan that follows a move that changes only the overlays:
// the scene drawn whole, and the scene copied from the picture the view keeps
// (the key's walk of the scene, which decides that the picture is current,
// and the copy), each finished (glFinish) into a framebuffer of the view's
// size; and the key's walk alone.
#include "Common/render/framebuffer.h"
#include "Common/render/gl_headers.h"
#include "Common/render/kept_scene.h"
#include "Common/render/main_view.h"
#include "Common/render/main_view_resources.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"
#include "Main/interaction/room_drags.h"
#include "Main/interaction/standard_tool.h"
#include "Main/scene/design_pick.h"
#include "Main/scene/render_design_scene.h"
#include "bench/support/gl_bench_context.h"
#include "design_room.h"
#include "modelbase/space/layers.h"
#include "room_view_double.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int object_count = 1000;

std::vector<interactiontest::plan_point> big_room()
{
    return {{0, 0}, {400000, 0}, {400000, 300000}, {0, 300000}};
}

// The room of 1 000 cabinets, 40 x 25 of them 1 m apart, seen whole from above.
struct design_of_1000 : interactiontest::scripted_view
{
    std::vector<zeltest::test_cabinet*> cabinets;
    zel::layers layers;

    design_of_1000() : scripted_view(big_room())
    {
        layers.register_layer("UI_ROOM_LAYER", nullptr, true, false);
        for (int i = 0; i < object_count; ++i) {
            auto* c = new zeltest::test_cabinet("cabinet", zeltest::cabinet_colour);
            c->set_position(vector3<int>(5000 + (i % 40) * 10000, 0, 5000 + (i / 40) * 10000));
            c->set_size(vector3<int>(6000, 20000, 5000));
            space->add_object(c);
            cabinets.push_back(c);
        }
        space->add_guide(zel::GUIDE_AXIS_X, 100000);
        space->add_guide(zel::GUIDE_AXIS_Z, 100000);
        space->plan_camera.set_position(vector3<double>(200000, 100000, 150000));
        ortho.set_ortho_params(500000, 375000, 0, 200000);
        ortho.set_viewport(0, 0, width, height);
    }
};

// Picks through the program's renderer.
struct rendered_design : design_of_1000
{
    scene::design_render_scene scene{space.get(), &layers};
    opengl_renderer renderer;

    rendered_design()
    {
        renderer.set_render_mode(&get_color_mode());
        renderer.set_category_mask(10);
    }
    primitives::basic_object* pick_primitive(int x, int y, const camera& cam, const projector& proj) override
    {
        return scene::pick_design_primitive(renderer, scene, cam, proj, x, y);
    }
    void pick_all(int x, int y, const camera& cam, const projector& proj, std::vector<intersection>& out) override
    {
        scene::pick_design_hits(renderer, scene, cam, proj, x, y, out);
    }
};

void move_over(benchmark::State& state, interactiontest::scripted_view& view, int mode)
{
    view.mode = mode;
    wall_drag_handler wall_drag(view);
    guide_drag_handler guide_drag(view);
    mouse_main_standard tool(view, wall_drag, guide_drag);
    view.install(&tool);
    // Over a cabinet in the middle of the room, then beside it, in turn.
    const auto over = view.pixel_of({205000 + 3000, 0, 155000 + 2500});
    const auto beside = view.pixel_of({205000 + 8000, 0, 155000 + 2500});
    bool flip = false;
    for (auto _ : state) {
        const auto& p = flip ? beside : over;
        flip = !flip;
        view.dispatch.move(nullptr, 0, p.first, p.second);
        benchmark::DoNotOptimize(view.space->hover_object);
    }
    view.dispatch.close();
}

void BM_mouse_move_rendered_picks(benchmark::State& state)
{
    if (!zelbench::gl_context("bench_hit_testing")) {
        state.SkipWithError("no OpenGL context: run under xvfb-run -a");
        return;
    }
    rendered_design view;
    move_over(state, view, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_mouse_move_rendered_picks)->Arg(0)->Arg(2)->ArgName("view_mode")->Unit(benchmark::kMillisecond);

void BM_mouse_move_scripted_picks(benchmark::State& state)
{
    design_of_1000 view;
    // Every cabinet under the pointer, overlapping in depth: the longest walk.
    std::vector<std::unique_ptr<primitives::box>> marks;
    std::vector<intersection> hits;
    for (std::size_t i = 0; i < view.cabinets.size(); ++i) {
        marks.push_back(std::make_unique<primitives::box>());
        marks.back()->set_owner_id(view.cabinets[i]->get_id());
        hits.push_back(interactiontest::hit(*marks.back(), static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 2)));
    }
    const auto over = view.pixel_of({205000 + 3000, 0, 155000 + 2500});
    const auto beside = view.pixel_of({205000 + 8000, 0, 155000 + 2500});
    view.script_hits(over.first, over.second, hits);
    view.script_hits(beside.first, beside.second, {});
    move_over(state, view, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_mouse_move_scripted_picks)->Arg(0)->Arg(2)->ArgName("view_mode")->Unit(benchmark::kMicrosecond);

// The plan's paint as the main view makes it (its overlays off) with the
// kept picture on (1) or off (0): after a hover (the scene as at the last
// paint), and while the scene changes at every paint (a drag: the first
// cabinet moves), where keeping the picture costs its copy and saves nothing.
void plan_paint(benchmark::State& state, bool scene_changes)
{
    if (!zelbench::gl_context("bench_hit_testing")) {
        state.SkipWithError("no OpenGL context: run under xvfb-run -a");
        return;
    }
    rendered_design view;
    glutil::framebuffer target(view.width, view.height);
    target.bind();
    glutil::main_view plan(&view.space->plan_camera, &view.ortho);
    plan.set_measures(false);
    plan.set_category_mask(glutil::top_view_mask);
    glutil::kept_scene_picture kept;
    kept.set_enabled(state.range(0) != 0);
    const glutil::textured_eye eye;
    const float background[3] = {0.2f, 0.3f, 0.4f};
    kept.set_background(background);
    bool moved = false;
    for (auto _ : state) {
        if (scene_changes) {
            moved = !moved;
            view.cabinets.front()->set_position(vector3<int>(moved ? 6000 : 5000, 0, 5000));
        }
        glClearColor(background[0], background[1], background[2], 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        plan.render(view.renderer, &view.scene, view.width, view.height, eye, &kept);
        glFinish();
    }
    state.counters["restores"] = static_cast<double>(kept.restores());
    kept.release();
    target.release();
}
void BM_plan_paint_after_a_hover(benchmark::State& state)
{
    plan_paint(state, false);
}
BENCHMARK(BM_plan_paint_after_a_hover)->Arg(0)->Arg(1)->ArgName("kept")->Unit(benchmark::kMillisecond);
void BM_plan_paint_while_the_scene_changes(benchmark::State& state)
{
    plan_paint(state, true);
}
BENCHMARK(BM_plan_paint_while_the_scene_changes)->Arg(0)->Arg(1)->ArgName("kept")->Unit(benchmark::kMillisecond);

void BM_plan_scene_key(benchmark::State& state)
{
    if (!zelbench::gl_context("bench_hit_testing")) {
        state.SkipWithError("no OpenGL context: run under xvfb-run -a");
        return;
    }
    rendered_design view;
    view.renderer.set_category_mask(glutil::top_view_mask);
    for (auto _ : state) {
        benchmark::DoNotOptimize(view.renderer.scene_key(view.scene, view.space->plan_camera, view.ortho));
    }
}
BENCHMARK(BM_plan_scene_key)->Unit(benchmark::kMicrosecond);

} // namespace
