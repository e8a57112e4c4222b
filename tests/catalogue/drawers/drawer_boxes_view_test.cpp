// Two drawer boxes on a shelf of a walled module as the views draw them,
// off-screen under Xvfb: one with aluminium frames and a knob on each
// panel, one with wooden fronts whose recessed grip is cut into the top
// edge. Seen from the front the knobs and the grip notches break the front
// colour where they stand, and the frames and the body show around the
// panels; the 3D view shows the swept body behind them. The pictures are
// kept under <build>/test-artifacts/render/ (drawer_boxes_*.png).
#include "design_room.h"
#include "gl_test_context.h"
#include "render_harness.h"

#include "Common/render/main_view.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"
#include "Common/render/shader_programs.h"
#include "Common/render/shader_setup.h"
#include "Main/scene/render_design_scene.h"
#include "catalogue/data/grip_meshes.h"
#include "catalogue/drawers/drawer_box.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/colors/object_color.h"
#include "tests/catalogue/doubles/doubles.h"

#include <gtest/gtest.h>

#include <memory>

namespace catalogue_drawers_drawer_boxes_view_test {

using catalogue_doubles::shelf_double;
using catalogue_doubles::walled_module_double;
using graphics::color;

constexpr int width = 400;
constexpr int height = 300;
// The front view shows 16000 x 12000 around (x0, y0): 40 per pixel.
constexpr double x0 = 18000;
constexpr double y0 = 6000;
constexpr double per_pixel = 40;

class DrawerBoxesView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        glutil::clear_programs(true);
        glutil::shader_settings settings{true, true};
        glutil::load_shader_programs(settings, glutil::default_shader_dir());
        set_shaders_enabled(true);
        register_grip_meshes();
        harness = std::make_unique<zeltest::render_harness>(width, height);
        front_colour = refcount_ptr<zel::object_color>(
            new zel::object_color("TEST_DRAWER_FRONT", nullptr, 40, 90, 200, 255, 0.0, 8.0f, 19, "T001"));
        zel::get_color_repos().insert(front_colour);

        module = new walled_module_double;
        room.space->add_object(module);
        module->set_layer_index(0);
        module->set_interior_info(&line);
        module->set_position({10000, 0, 8000});
        module->set_size({13000, 12000, 6000});
        auto* shelf = new shelf_double(2);
        shelf->set_position({0, 1000, 0});
        shelf->set_size({13000, 190, 6000});
        shelf->set_layer_index(0);
        module->add_child_object(shelf);
        framed = box_at(500, 0);
        wooden = box_at(7000, 1);
        front = camera(vector3<double>(x0, y0, 29000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0));
        front_projector.set_ortho_params(width * per_pixel, height * per_pixel, 0, 200000);
        front_projector.set_viewport(0, 0, width, height);
    }
    void TearDown() override
    {
        unregister_grip_meshes();
        set_shaders_enabled(false);
        harness.reset();
        glutil::clear_programs(true);
    }

    zel::drawer_box* box_at(int x, int front_type)
    {
        auto* box = new zel::drawer_box(nullptr);
        box->set_front_type(front_type);
        module->add_child_object(box);
        box->set_layer_index(0);
        box->set_position({x, 1190, 0});
        box->set_size({5500, 3620, 6000});
        box->set_position({x, 1190, module->get_depth() - box->get_depth()});
        box->set_color(front_colour);
        box->recalc_primitives();
        return box;
    }

    // The pixel of a point of a box's front face (its local x and y).
    static int column_of(const zel::sized_object& box, double x)
    {
        return static_cast<int>(width / 2 + (10000 + box.get_position().x + x - x0) / per_pixel);
    }
    static int row_of(const zel::sized_object& box, double y)
    {
        return static_cast<int>(height / 2 - (box.get_position().y + y - y0) / per_pixel);
    }
    // Whether the pixel at the box's local (x, y) is in the front colour.
    static bool is_front_colour(const color& c)
    {
        return c.get_blue_component() > c.get_red_component() + 60 &&
               c.get_blue_component() > c.get_green_component() + 40;
    }
    bool front_coloured(const zel::sized_object& box, double x, double y) const
    {
        return is_front_colour(harness->at(column_of(box, x), row_of(box, y)));
    }
    // The part grey of the body, frames and knobs (shaded evenly in the front view).
    bool part_grey(const zel::sized_object& box, double x, double y) const
    {
        const color c = harness->at(column_of(box, x), row_of(box, y));
        const unsigned r = c.get_red_component();
        return r > 100 && r == c.get_green_component() && r == c.get_blue_component();
    }

    void draw_front(const std::string& name)
    {
        harness->clear();
        renderer.set_category_mask(glutil::front_view_mask);
        renderer.set_render_mode(&get_color_mode());
        renderer.render(adapter, front, front_projector);
        harness->capture("drawer_boxes_" + name);
    }

    catalogue_doubles::interior_info_double line;
    zeltest::design_room room;
    scene::design_render_scene adapter{room.space.get(), &room.layers};
    opengl_renderer renderer;
    std::unique_ptr<zeltest::render_harness> harness;
    refcount_ptr<zel::object_color> front_colour;
    walled_module_double* module = nullptr;
    zel::drawer_box* framed = nullptr;
    zel::drawer_box* wooden = nullptr;
    camera front;
    orthographic_projector front_projector;
};

TEST_F(DrawerBoxesView, KnobsFramesAndGripNotchesShowOnTheFronts)
{
    ASSERT_EQ(framed->get_depth(), 5030);
    draw_front("front");
    const int h = framed->get_height();
    const int hi = (h - 130) / 2;
    const int q = (h - 530) / 2;

    // Aluminium frames: the panels in the front colour, the knob in their
    // middle and the frame around them in the part grey.
    const double knob_y = hi + (h - 530) / 4 + 180;
    EXPECT_FALSE(front_coloured(*framed, 2750, knob_y)) << "the upper knob";
    EXPECT_FALSE(front_coloured(*framed, 2750, (h - 530) / 4 + 150)) << "the lower knob";
    EXPECT_TRUE(front_coloured(*framed, 1000, knob_y)) << "the upper panel beside the knob";
    EXPECT_TRUE(front_coloured(*framed, 1000, 150 + q / 2)) << "the lower panel";
    EXPECT_TRUE(part_grey(*framed, 2750, knob_y)) << "the upper knob";
    EXPECT_TRUE(part_grey(*framed, 100, knob_y)) << "the frame left of the panel";
    EXPECT_TRUE(part_grey(*framed, 2750, 100)) << "the frame under the lower panel";

    // Wooden fronts over the whole width, the notch cut at the middle of each top edge.
    const double hh = (h - 130) / 2.0;
    EXPECT_TRUE(front_coloured(*wooden, 1000, hh + 80 + hh / 2)) << "the upper front";
    EXPECT_TRUE(front_coloured(*wooden, 1000, 50 + hh / 2)) << "the lower front";
    EXPECT_FALSE(front_coloured(*wooden, 2750, hh + 80 + hh - 150)) << "the upper notch";
    EXPECT_TRUE(part_grey(*wooden, 2750, hh + 80 + hh - 150)) << "the recessed grip in it";
    EXPECT_FALSE(front_coloured(*wooden, 2750, 50 + hh - 150)) << "the lower notch";
    EXPECT_TRUE(front_coloured(*wooden, 2750, hh + 80 + hh - 600)) << "below the upper notch";
    EXPECT_TRUE(front_coloured(*wooden, 1000, hh + 80 + hh - 150)) << "beside the upper notch";
}

TEST_F(DrawerBoxesView, TheBodyShowsBehindTheFrontsInThe3DView)
{
    // From the front, left and above.
    const vector3<double> at(10000 + 6500, 3000, 8000 + 3000);
    const vector3<double> eye(at.x - 5000, at.y + 5000, at.z + 6000);
    const camera oblique(eye, at - eye, vector3<double>(0, 1, 0));
    orthographic_projector projector;
    projector.set_ortho_params(width * per_pixel, height * per_pixel, 0, 400000);
    projector.set_viewport(0, 0, width, height);
    harness->clear();
    renderer.set_category_mask(glutil::perspective_view_mask);
    renderer.set_render_mode(&get_color_mode());
    renderer.render(adapter, oblique, projector);
    harness->capture("drawer_boxes_3d");
    int fronts = 0;
    int body = 0;
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            const color c = harness->at(column, row);
            fronts += is_front_colour(c) ? 1 : 0;
            const unsigned r = c.get_red_component();
            body += r > 140 && r == c.get_green_component() && r == c.get_blue_component() ? 1 : 0;
        }
    }
    EXPECT_GT(fronts, 2000) << "both boxes' fronts";
    EXPECT_GT(body, fronts) << "the grey body around and behind them, seen from above";
}

} // namespace catalogue_drawers_drawer_boxes_view_test
