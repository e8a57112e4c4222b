// The closing posts drawn off-screen under Xvfb with the normals program of
// the 3D window's lighting mode (each pixel the colour of its normal, none
// turned toward the viewer as the lit programs turn them): placed at either
// end of a frame of its line and swept up its side, a post seen from the
// front, and from the outside of its end, shows faces whose normals point
// at the viewer, as a solid drawn from outside does. Pictures are kept
// under <build>/test-artifacts/render/ (closing_post_*.png).
#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"
#include "Common/render/shader_programs.h"
#include "Common/render/shader_setup.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "gl_test_context.h"
#include "graphics/camera.h"
#include "graphics/projector.h"
#include "render_harness.h"
#include "rolling_system.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace catalogue_doors_closing_post_view_test {

using namespace zel::doors;

constexpr int width = 320;
constexpr int height = 240;

class closing_post_view : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        glutil::shader_settings settings{true, true};
        glutil::load_shader_programs(settings, glutil::default_shader_dir());
        ASSERT_NE(glutil::find_program("normals"), 0u) << "the normals program of " << glutil::default_shader_dir();
        set_shaders_enabled(true);
        build_door_descriptors();
        register_placement_strategies();
        m_ready = true;
        harness = std::make_unique<zeltest::render_harness>(width, height);
    }
    void TearDown() override
    {
        harness.reset();
        if (m_ready) {
            release_placement_strategies();
            free_door_descriptors();
            glutil::clear_programs(true);
        }
    }

    // The post's sweep drawn alone in its own frame (the post's corner at the
    // origin), seen along the direction from the eye, 1200 wide: the colour of
    // the pixel in the middle of the picture.
    graphics::color normal_seen(const primitives::path_extrusion& sweep, const vector3<double>& eye,
                                const vector3<double>& direction, const std::string& name)
    {
        std::unique_ptr<primitives::path_extrusion> copy(sweep.clone());
        const camera cam(eye, direction, vector3<double>(0, 1, 0));
        orthographic_projector proj(1200.0, 1200.0 * height / width, 1.0, 20000.0);
        proj.set_viewport(0, 0, width, height);
        lighting_mode mode;
        mode.set_program_name("normals");
        mode.set_draw_edges(false);
        opengl_renderer renderer;
        renderer.set_render_mode(&mode);
        harness->clear();
        renderer.render_primitives({copy.get()}, cam, proj);
        renderer.set_render_mode(nullptr);
        harness->capture(name);
        return harness->at(width / 2, height / 2);
    }

    zel::object_space space{nullptr};
    test_door_style::factory style;
    std::unique_ptr<zeltest::render_harness> harness;

private:
    bool m_ready = false;
};

// A normal toward the viewer is (0, 0, 1) in the eye's frame: drawn as
// (128, 128, 255); one away from the viewer as (128, 128, 0).
::testing::AssertionResult faces_the_viewer(const graphics::color& c)
{
    const int r = static_cast<int>(c.get_red_component());
    const int g = static_cast<int>(c.get_green_component());
    const int b = static_cast<int>(c.get_blue_component());
    if (std::abs(r - 128) <= 40 && std::abs(g - 128) <= 40 && b >= 215) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the normal drawn as (" << r << ", " << g << ", " << b
                                         << "), not toward the viewer (128, 128, 255)";
}

TEST_F(closing_post_view, each_post_is_drawn_from_outside_at_either_end_of_its_frame)
{
    const struct
    {
        const char* what;
        std::function<closing_post*()> make;
        const char* line;
        int width;
    } rows[] = {
        {"tarvel", [] { return new tarvel::tarvel_closing_post(nullptr); }, "qrv_tarvel_rolling", 450},
        {"quellin", [] { return new quellin::quellin_closing_post(nullptr); }, "qrv_quellin_rolling", 250},
    };
    for (const auto& r : rows) {
        for (const int side : {0, 1}) {
            const std::string name = std::string("closing_post_") + r.what + (side == 1 ? "_right" : "_left");
            SCOPED_TRACE(name);
            frame* f = rolling_system::add_system(space, r.line, nullptr, style, 0, 20000)->get_inner_system()->get_frame();
            f->set_size(vector3<int>(20000, 6000, 6000));
            closing_post* post = r.make();
            f->add_child_object(post);
            post->place(vector3<int>(side == 1 ? 20000 - r.width : 0, 0, 45),
                        vector3<int>(r.width, 5500, post->get_post_depth()));
            ASSERT_EQ(post->get_side(), side);
            post->recalc_primitives();
            const primitives::path_extrusion& sweep = post->get_extrusion();
            // The sweep's own frame: its outline from x = 0 (a right post's
            // mirrored to the left of its corner), its depth from z = 0.
            const double middle_x = sweep.get_position().x + (side == 1 ? -150.0 : 150.0);
            const double depth = post->get_post_depth();
            // From the front (the room's side of the frame).
            EXPECT_TRUE(faces_the_viewer(
                normal_seen(sweep, {middle_x, 3000, depth + 8000}, {0, 0, -1}, name + "_front")));
            // From outside the frame's end: the left post from the left, the right one from the right.
            const double outside = side == 1 ? 8000.0 : -8000.0;
            EXPECT_TRUE(faces_the_viewer(normal_seen(sweep, {sweep.get_position().x + outside, 3000, depth / 2},
                                                     {side == 1 ? -1.0 : 1.0, 0, 0}, name + "_end")));
        }
    }
}

} // namespace catalogue_doors_closing_post_view_test
