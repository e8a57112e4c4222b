// The fixture design rendered off-screen in every render mode, checked at
// known pixels. The pictures are kept under <build>/test-artifacts/render/.
#include "Common/render/opengl_renderer.h"
#include "Common/render/post_processor.h"
#include "Common/render/render_modes.h"
#include "Common/render/shader_programs.h"
#include "Common/render/shader_setup.h"
#include "fixture_design.h"
#include "gl_test_context.h"
#include "render_harness.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/quad.h"

#include <gtest/gtest.h>

namespace Common_render_render_modes_test {

using graphics::color;
using zeltest::color_near;
using zeltest::pixel_of;

const color red(255, 0, 0);
const color blue(0, 0, 255);
const color yellow(255, 255, 0);
const color white(255, 255, 255);
const color black(0, 0, 0);

class RenderModes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        glutil::clear_programs(true);
        glutil::shader_settings settings{true, true};
        glutil::load_shader_programs(settings, glutil::default_shader_dir());
        ASSERT_TRUE(settings.shader_options);
        set_shaders_enabled(true);
        harness = std::make_unique<zeltest::render_harness>(zeltest::fixture_width, zeltest::fixture_height);
    }
    void TearDown() override
    {
        set_shaders_enabled(false);
        harness.reset();
        glutil::clear_programs(true);
    }

    // Clears, renders the fixture with the mode and keeps the picture as <name>.png.
    void draw(render_mode* mode, const std::string& name)
    {
        harness->clear();
        renderer.set_render_mode(mode);
        renderer.render(design.space, design.cam, design.proj);
        harness->capture(name);
    }
    color at(double x, double y) const
    {
        const zeltest::fixture_pixel p = pixel_of(x, y);
        return harness->at(p.column, p.row);
    }
    bool near(double x, double y, const color& c, int radius = 2) const
    {
        const zeltest::fixture_pixel p = pixel_of(x, y);
        return harness->near(p.column, p.row, c, radius);
    }

    zeltest::fixture_design design;
    opengl_renderer renderer;
    std::unique_ptr<zeltest::render_harness> harness;
};

TEST_F(RenderModes, ColourModeDrawsFillsEdgesGhostsErrorsOverlaysAndRemarks)
{
    // The main view's kind of mask: without the 8 bit, so remarks are drawn.
    renderer.set_category_mask(7);
    draw(&get_color_mode(), "colour");
    EXPECT_TRUE(color_near(at(-50, -10), red));
    EXPECT_TRUE(color_near(at(-30, 10), red)) << "the nearer box covers the farther";
    EXPECT_TRUE(color_near(at(-30, 30), blue));
    EXPECT_TRUE(near(-60, -10, black)) << "box edges in the pen colour";
    EXPECT_TRUE(color_near(at(40, -40), zeltest::background())) << "a ghost has no fill";
    EXPECT_TRUE(near(20, -40, ghost_color())) << "a ghost's edges";
    EXPECT_TRUE(color_near(at(40, 25), yellow));
    EXPECT_TRUE(near(40, 50, error_color())) << "edges of an object in error";
    EXPECT_FALSE(near(40, 50, black, 3));
    EXPECT_TRUE(color_near(at(-5, 20), color(128, 128, 255), 2)) << "the pane blends over blue";
    EXPECT_TRUE(color_near(at(5, 20), color(143, 158, 173), 2)) << "the pane blends over the background";
    EXPECT_TRUE(color_near(at(77, -55), color(128, 128, 128))) << "the space's own primitive";
    EXPECT_TRUE(color_near(at(54, 44), color(255, 0, 255))) << "symbols are drawn on top";
    EXPECT_TRUE(color_near(at(-87, 57), color(0, 255, 255))) << "a remark of this view direction";
    EXPECT_TRUE(color_near(at(-70, 57), zeltest::background())) << "a remark of another view direction";
    EXPECT_TRUE(color_near(at(0, -60), zeltest::background()));
}

TEST_F(RenderModes, BlackAndWhiteModeFillsWhiteWithBlackEdges)
{
    black_and_white_mode bw;
    draw(&bw, "black_and_white");
    EXPECT_TRUE(color_near(at(-50, -10), white));
    EXPECT_TRUE(color_near(at(-30, 30), white));
    EXPECT_TRUE(near(-60, -10, black));
    EXPECT_TRUE(near(20, -40, ghost_color()));
    EXPECT_TRUE(color_near(at(40, -40), zeltest::background()));
    EXPECT_TRUE(near(40, 50, error_color()));
    EXPECT_TRUE(color_near(at(40, 25), white));
}

TEST_F(RenderModes, MarkedFaceSetsAreLightGreyInBlackAndWhite)
{
    design.red->set_marked(true);
    black_and_white_mode bw;
    draw(&bw, "black_and_white_marked");
    EXPECT_TRUE(color_near(at(-50, -10), color(223, 223, 223)));
}

TEST_F(RenderModes, ShaderColourModeShadesWithoutEdgesAndFallsBackWhenShadersAreOff)
{
    draw(&get_color_mode_shaders(), "shader_colour");
    EXPECT_TRUE(color_near(at(-50, -10), red, 3)) << "the headlight lights a face turned to the eye fully";
    EXPECT_TRUE(color_near(at(-30, 30), blue, 3));
    EXPECT_FALSE(near(-60, -10, black)) << "no edges";
    EXPECT_FALSE(near(20, -40, ghost_color())) << "no ghosts";
    EXPECT_TRUE(color_near(at(40, -40), zeltest::background()));

    set_shaders_enabled(false);
    draw(&get_color_mode_shaders(), "shader_colour_switched_off");
    EXPECT_TRUE(color_near(at(-50, -10), red));
    EXPECT_TRUE(near(-60, -10, black)) << "drawn as the colour mode draws";
}

TEST_F(RenderModes, SinglePassLightingUsesModelAmbientAndUpToSixLights)
{
    lighting_mode& mode = get_lighting_mode();
    mode.set_ambient(0.2f, 0.2f, 0.2f);
    mode.set_lights(design.space.lights);
    draw(&mode, "lighting_single_pass");
    // 0.2 ambient + 2 x 0.3 diffuse, nearly head-on.
    EXPECT_TRUE(color_near(at(-50, -10), color(204, 0, 0), 3));
    EXPECT_TRUE(color_near(at(-30, 30), color(0, 0, 204), 3));
    EXPECT_TRUE(color_near(at(0, -60), zeltest::background()));

    // Seven lights of 0.1 each: only six count.
    std::vector<scene_light> seven(7, design.space.lights[0]);
    for (scene_light& l : seven) {
        l.diffuse[0] = l.diffuse[1] = l.diffuse[2] = 0.1f;
    }
    mode.set_lights(seven);
    draw(&mode, "lighting_seven_lights");
    EXPECT_TRUE(color_near(at(-50, -10), color(204, 0, 0), 3));

    // A light that is off adds nothing.
    seven[0].on = false;
    mode.set_lights(seven);
    draw(&mode, "lighting_six_of_seven_on");
    EXPECT_TRUE(color_near(at(-50, -10), color(204, 0, 0), 3));
    seven[1].on = false;
    mode.set_lights(seven);
    draw(&mode, "lighting_five_on");
    EXPECT_TRUE(color_near(at(-50, -10), color(178, 0, 0), 3));
}

TEST_F(RenderModes, MultipassLightingSumsTheAmbientAndEveryLightPass)
{
    lighting_mode& mode = get_lighting_mode();
    mode.set_ambient(0.2f, 0.2f, 0.2f);
    mode.set_lights(design.space.lights);
    accumulation_post_processor accumulation(harness->target().color_texture(0), harness->target().color_texture(1),
                                             zeltest::fixture_width, zeltest::fixture_height);
    renderer.set_post_processor(&accumulation);
    renderer.set_multipass(true);
    draw(&mode, "lighting_multipass");
    EXPECT_TRUE(color_near(at(-50, -10), color(204, 0, 0), 3));
    EXPECT_TRUE(color_near(at(-30, 30), color(0, 0, 204), 3));
    EXPECT_TRUE(color_near(at(-30, 10), color(204, 0, 0), 3)) << "depth test in every pass";
    EXPECT_TRUE(color_near(at(0, -60), zeltest::background())) << "the ambient pass keeps the caller's clear colour";

    design.space.lights[1].on = false;
    mode.set_lights(design.space.lights);
    draw(&mode, "lighting_multipass_one_light");
    EXPECT_TRUE(color_near(at(-50, -10), color(128, 0, 0), 3));

    design.space.lights.clear();
    mode.set_lights({});
    draw(&mode, "lighting_multipass_ambient_only");
    EXPECT_TRUE(color_near(at(-50, -10), color(51, 0, 0), 2));
    renderer.set_post_processor(nullptr);
}

TEST_F(RenderModes, ColourIdModeDrawsEveryPickablePrimitiveInItsIdColour)
{
    renderer.set_collect_ids(true);
    draw(&get_selection_mode_2(), "colour_id");
    renderer.set_collect_ids(false);
    const std::vector<primitives::basic_object*> table = renderer.get_pick_table();
    auto id_at = [&](double x, double y) -> primitives::basic_object* {
        const color c = at(x, y);
        const unsigned id = c.get_red_component() + 256 * c.get_green_component() + 65536 * c.get_blue_component();
        return id >= 1 && id <= table.size() ? table[id - 1] : nullptr;
    };
    EXPECT_EQ(id_at(-50, -10), design.red);
    EXPECT_EQ(id_at(-30, 10), design.red);
    EXPECT_EQ(id_at(-30, 30), design.blue);
    EXPECT_EQ(id_at(-5, 20), design.pane) << "translucent primitives get ids at once";
    EXPECT_EQ(id_at(40, 25), design.error_box);
    EXPECT_EQ(id_at(40, -40), nullptr) << "ghosts get no id";
    EXPECT_TRUE(color_near(at(0, -60), black)) << "the background is id 0";
    EXPECT_EQ(std::count(table.begin(), table.end(), design.ghost), 0);

    // The same picture with the ids spread over the colours, to look at.
    graphics::bitmap spread = harness->image();
    for (unsigned short y = 0; y < spread.height(); ++y) {
        for (unsigned short x = 0; x < spread.width(); ++x) {
            const unsigned id = spread.get_pixel(x, y).get_red_component();
            spread.set_pixel(x, y, color((id * 97) % 256, (id * 57) % 256, (id * 151) % 256));
        }
    }
    zeltest::save_png(spread, zeltest::render_artifact_dir() / "colour_id_spread.png");
}

TEST_F(RenderModes, PickIdsAreTwentyFourBitColours)
{
    primitives::quad q;
    q[0] = vector3<double>(-100, -75, 0);
    q[1] = vector3<double>(100, -75, 0);
    q[2] = vector3<double>(100, 75, 0);
    q[3] = vector3<double>(-100, 75, 0);
    struct id_case
    {
        int id;
        color expected;
    };
    for (const id_case& c : {id_case{258, color(2, 1, 0)}, id_case{65536, color(0, 0, 1)},
                             id_case{0xABCDEF, color(0xEF, 0xCD, 0xAB)}}) {
        harness->clear();
        renderer.set_render_mode(&get_selection_mode_2());
        renderer.setup_view(design.cam, design.proj);
        get_selection_mode_2().begin(design.cam, design.proj);
        get_selection_mode_2().set_pick_id(c.id);
        renderer.draw_mesh(q.get_mesh());
        get_selection_mode_2().end();
        harness->capture("pick_id_" + std::to_string(c.id));
        EXPECT_TRUE(color_near(harness->at(100, 75), c.expected)) << c.id;
    }
}

TEST_F(RenderModes, PenStyleFiveOnTheFirstFaceDrawsNoEdges)
{
    design.red->set_pen(graphics::pen(color(0, 0, 0), 1, 5));
    draw(&get_color_mode(), "colour_no_edges");
    EXPECT_FALSE(near(-60, -10, black, 1));
    EXPECT_TRUE(near(-30, 30, black, 12)) << "other boxes keep their edges";
}

TEST_F(RenderModes, ObjectsOnDisabledLayersAreNotGhostedWhenLayersAreIgnored)
{
    renderer.set_layers_respected(false);
    draw(&get_color_mode(), "colour_layers_ignored");
    EXPECT_TRUE(color_near(at(40, -40), color(0, 255, 0)));
}

TEST_F(RenderModes, HiddenGhostsVanishAndHideWhenGhostedPrimitivesAreSkipped)
{
    renderer.set_render_mode(&get_color_mode());
    renderer.set_hide_ghosts(true);
    harness->clear();
    renderer.render(design.space, design.cam, design.proj);
    harness->capture("colour_hide_ghosts");
    EXPECT_FALSE(near(20, -40, ghost_color(), 3));

    design.ghost->set_hide_when_ghosted(true);
    draw(&get_color_mode(), "colour_hide_when_ghosted");
    EXPECT_FALSE(near(20, -40, ghost_color(), 3));
}

TEST_F(RenderModes, CategoryMaskWithBitEightHidesRemarks)
{
    renderer.set_category_mask(2);
    draw(&get_color_mode(), "colour_mask_2");
    EXPECT_TRUE(color_near(at(-87, 57), color(0, 255, 255)));
    renderer.set_category_mask(10);
    draw(&get_color_mode(), "colour_mask_10");
    EXPECT_TRUE(color_near(at(-87, 57), zeltest::background()));
    EXPECT_TRUE(color_near(at(-50, -10), red)) << "category 2 is in mask 10";
}

} // namespace Common_render_render_modes_test
