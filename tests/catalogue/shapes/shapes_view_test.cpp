// Each shape group drawn once off-screen under Xvfb, lit by the headlight,
// seen in perspective from the front right above. The pictures are kept under
// <build>/test-artifacts/render/ (shapes_*.png).
#include "gl_test_context.h"
#include "render_harness.h"

#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"
#include "Common/render/shader_programs.h"
#include "catalogue/shapes/pants_shape.h"
#include "catalogue/shapes/shoe_rack_shape.h"
#include "catalogue/shapes/undercarriages.h"
#include "catalogue/shapes/wire_drawer_shape.h"

#include "graphics/camera.h"
#include "graphics/projector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_shapes_shapes_view_test {

using graphics::color;
using primitives::basic_object;

// Renders four sets of shape groups and checks that enough of each picture differs from the
// background. A case's build function fills a drawn_groups: add creates a group and a frame at the
// given place, the caller sets the group up, and hang puts its parts under that frame and on the
// list to draw. The test then derives the camera from look_at and distance, clears, renders,
// captures and counts pixels. The fixture makes the harness anew for each test.
constexpr int width = 480;
constexpr int height = 360;

// A group's primitives in a frame of their own, so that several groups can
// stand side by side; the groups stay alive while they are drawn.
struct drawn_groups
{
    // A shared_ptr<void> made from a shared_ptr<G> still destroys a G, so groups of unrelated
    // types can share one list.
    std::vector<std::shared_ptr<void>> groups;
    // Held by pointer so that a frame keeps its address when the vector grows; the parts are given
    // that address as their parent.
    std::vector<std::unique_ptr<basic_object>> frames;
    std::vector<basic_object*> primitives;

    template <class G> G& add(const vector3<double>& at)
    {
        auto group = std::make_shared<G>();
        groups.push_back(group);
        frames.push_back(std::make_unique<basic_object>());
        frames.back()->set_position(at);
        return *group;
    }
    // Hangs the group added last, as it is now set up, in its frame.
    template <class G> void hang(G& group)
    {
        // Takes the last frame, so a group has to be hung before the next add. The parts are
        // listed as they are at this moment; a part that a later setter brought in would be
        // missing from the list.
        for (basic_object* p : group.get_primitives()) {
            p->set_parent(frames.back().get());
            primitives.push_back(p);
        }
    }
};

struct view_case
{
    std::string name;
    std::function<void(drawn_groups&)> build;
    vector3<double> look_at;
    double distance;
};

class ShapesView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        set_shaders_enabled(false);
        harness = std::make_unique<zeltest::render_harness>(width, height);
    }
    // gtest calls this even if SetUp failed or skipped before the harness was made; resetting an
    // empty pointer does nothing.
    void TearDown() override { harness.reset(); }

    // Pixels that are not the background.
    int drawn_pixels() const
    {
        return width * height - harness->count(0, 0, width - 1, height - 1, zeltest::background());
    }

    std::unique_ptr<zeltest::render_harness> harness;
};

TEST_F(ShapesView, EachGroupIsDrawnAsAWholeShape)
{
    // The undercarriages are each 1000 deep and start at z = 0, 2000 and 4000, so together they
    // span 0 to 5000; look_at takes the middle, 2500, and half the width of 3000.
    const std::vector<view_case> cases = {
        {"undercarriages",
         [](drawn_groups& d) {
             auto& legs = d.add<primitives::undercarriage_standing>({0, 0, 0});
             legs.set_legs_per_row(3);
             legs.set_size({3000, 700, 1000});
             legs.set_brushes(graphics::brush(color(90, 90, 90)), graphics::brush(color(200, 200, 210)));
             d.hang(legs);
             auto& blocks = d.add<primitives::undercarriage_standing_2>({0, 0, 2000});
             blocks.set_size({3000, 700, 1000});
             blocks.set_brush(graphics::brush(color(160, 110, 60)));
             d.hang(blocks);
             auto& wheels = d.add<primitives::undercarriage_rolling>({0, 0, 4000});
             wheels.set_brush(graphics::brush(color(40, 40, 40)));
             d.hang(wheels);
         },
         {1500, 300, 2500},
         8000},
        {"wire_drawer",
         [](drawn_groups& d) {
             auto& basket = d.add<primitives::wire_drawer_shape>({0, 0, 0});
             basket.set_handle_dip(500, 1250, 500);
             basket.set_wire_parameter_b(50);
             basket.set_post_offset(150);
             basket.set_rail_height(0);
             basket.build();
             basket.set_brush(color(200, 200, 200));
             d.hang(basket);
         },
         {3525, 550, 2550},
         11000},
        {"shoe_rack",
         [](drawn_groups& d) {
             auto& rack = d.add<primitives::shoe_rack_shape>({0, 0, 0});
             rack.set_side_inset(50);
             rack.set_rail_size(150);
             rack.build();
             rack.set_brush(color(200, 200, 200));
             d.hang(rack);
         },
         {3525, 600, 2550},
         11000},
        {"trousers",
         [](drawn_groups& d) {
             auto& pants = d.add<primitives::pants_shape>({0, 0, 0});
             pants.set_orientation({0, 1, 0}, 0);
             pants.set_brush(color(60, 60, 140));
             d.hang(pants);
         },
         {1400, 2800, 0},
         9000},
    };
    for (const view_case& c : cases) {
        SCOPED_TRACE(c.name);
        drawn_groups groups;
        c.build(groups);
        ASSERT_FALSE(groups.primitives.empty());
        // The direction has length sqrt(1.015), about 1.007, so distance is very nearly the real
        // one. For the undercarriages the eye lands at (1500 + 4000, 300 + 3600, 2500 + 6000) =
        // (5500, 3900, 8500).
        const vector3<double> eye = c.look_at + vector3<double>(0.5, 0.45, 0.75) * c.distance;
        const camera cam(eye, c.look_at - eye, vector3<double>(0, 1, 0));
        // Without the cast 480 / 360 would be an int division and give 1 instead of 1.33.
        perspective_projector proj(50.0, static_cast<double>(width) / height, 100.0, 1e6);
        proj.set_viewport(0, 0, width, height);
        opengl_renderer renderer;
        renderer.set_render_mode(&get_lighting_mode());
        // Pixels left from the previous case would otherwise count for this one.
        harness->clear();
        renderer.render_primitives(groups.primitives, cam, proj);
        harness->capture("shapes_" + c.name);
        // 172800 / 50 = 3456 pixels, 2 percent of the picture.
        EXPECT_GT(drawn_pixels(), width * height / 50) << "the group fills part of the picture";
    }
}

} // namespace tests_catalogue_shapes_shapes_view_test
