// A walled module's error outline as the views draw it, off-screen under
// Xvfb: the red box of a module standing partly outside the room and the red
// diagonals of an unstable module in the plan view, nothing red for a module
// without error, and no outline in the 3D views. The pictures are kept under
// <build>/test-artifacts/render/ (walled_module_*.png).
#include "design_room.h"
#include "gl_test_context.h"
#include "render_harness.h"

#include "Common/render/main_view.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"
#include "Common/render/shader_programs.h"
#include "Common/render/shader_setup.h"
#include "Main/scene/render_design_scene.h"
#include "tests/catalogue/doubles/doubles.h"

#include <gtest/gtest.h>

#include <vector>

namespace catalogue_interiors_walled_module_view_test {

using catalogue_doubles::shelf_double;
using catalogue_doubles::walled_module_double;
using graphics::color;
using zeltest::view_pixel;

const color red(255, 0, 0);

class WalledModuleView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        glutil::clear_programs(true);
        glutil::shader_settings settings{true, true};
        glutil::load_shader_programs(settings, glutil::default_shader_dir());
        set_shaders_enabled(true);
        harness = std::make_unique<zeltest::render_harness>(zeltest::view_width, zeltest::view_height);
        room.space->recalc_floor();
        ASSERT_TRUE(room.space->is_closed());
    }
    void TearDown() override
    {
        set_shaders_enabled(false);
        harness.reset();
        glutil::clear_programs(true);
    }

    // A module of 8000 x 23000 x 5000 at the position, with the construction
    // shelves that make it stable, checked once.
    walled_module_double* module_at(const vector3<int>& position, int shelves = 3)
    {
        auto* m = new walled_module_double;
        room.space->add_object(m);
        m->set_layer_index(0);
        m->set_interior_info(&line);
        m->set_position(position);
        m->set_size({8000, 23000, 5000});
        for (int i = 0; i < shelves; ++i) {
            auto* s = new shelf_double(1);
            s->set_position({0, 1000 + 6000 * i, 250});
            s->set_size({8000, 190, 4750});
            m->add_child_object(s);
        }
        m->calc_env_dependencies();
        return m;
    }

    void draw(unsigned mask, const std::string& name)
    {
        harness->clear();
        renderer.set_category_mask(mask);
        renderer.set_render_mode(&get_color_mode());
        renderer.render(adapter, room.top, room.projector);
        harness->capture("walled_module_" + name);
    }
    bool red_near(const zel::object& o, const vector3<double>& local) const
    {
        const view_pixel p = room.pixel_of(o, local);
        return harness->near(p.column, p.row, red, 2);
    }
    int red_pixels() const
    {
        return harness->count(0, 0, zeltest::view_width - 1, zeltest::view_height - 1, red);
    }

    catalogue_doubles::interior_info_double line;
    zeltest::design_room room;
    scene::design_render_scene adapter{room.space.get(), &room.layers};
    opengl_renderer renderer;
    std::unique_ptr<zeltest::render_harness> harness;
};

TEST_F(WalledModuleView, AModuleOutsideTheRoomIsOutlinedRedInThePlan)
{
    // The back corners lie 2000 beyond the front wall (z 30000).
    walled_module_double* m = module_at({12000, 0, 27000});
    ASSERT_EQ(m->get_error_state(), 2);
    ASSERT_EQ(m->get_error_msg_id(), "ERR_NOT_IN_ROOM");

    draw(glutil::top_view_mask, "outside_plan");
    EXPECT_TRUE(red_near(*m, {0, 23000, 1000})) << "left edge";
    EXPECT_TRUE(red_near(*m, {8000, 23000, 1000})) << "right edge";
    EXPECT_TRUE(red_near(*m, {4000, 23000, 0})) << "back edge";
    EXPECT_FALSE(red_near(*m, {4000, 23000, 1500})) << "inside the outline";

    draw(10, "outside_3d");
    EXPECT_EQ(red_pixels(), 0) << "the outline belongs to the 2D views";
}

// The renderer draws a module's shelves in the module's error while they
// have none of their own, and without it once the module's error has gone;
// the shelves' own verdicts stay untouched by the drawing.
TEST_F(WalledModuleView, TheShelvesOfAModuleInErrorAreDrawnInItsErrorWithoutTakingIt)
{
    walled_module_double* m = module_at({12000, 0, 27000});
    ASSERT_EQ(m->get_error_state(), 2);
    std::vector<zel::object*> shelves(m->get_child_objects().begin(), m->get_child_objects().end());
    ASSERT_EQ(shelves.size(), 3u);
    draw(10, "outside_shelves_3d");
    for (zel::object* s : shelves) {
        EXPECT_EQ(s->get_error_state(), 0);
        EXPECT_EQ(scene::design_render_object(*s, adapter).get_error_state(), 2u);
    }

    m->set_position({12000, 0, 15000});
    m->calc_env_dependencies();
    ASSERT_EQ(m->get_error_state(), 0);
    draw(10, "inside_shelves_3d");
    for (zel::object* s : shelves) {
        EXPECT_EQ(s->get_error_state(), 0);
        EXPECT_EQ(scene::design_render_object(*s, adapter).get_error_state(), 0u);
    }
}

TEST_F(WalledModuleView, AnUnstableModuleShowsItsDiagonalsAndAModuleWithoutErrorNothingRed)
{
    walled_module_double* unstable = module_at({12000, 0, 15000}, 1);
    walled_module_double* sound = module_at({31000, 0, 2000});
    ASSERT_EQ(unstable->get_error_state(), 1);
    ASSERT_EQ(sound->get_error_state(), 0);

    draw(glutil::top_view_mask, "unstable_plan");
    // Seen from above the diagonals over the front lie along the back-panel space.
    const int back = unstable->get_backpanel_space();
    EXPECT_TRUE(red_near(*unstable, {2000, 23000, static_cast<double>(back)}));
    EXPECT_TRUE(red_near(*unstable, {6000, 23000, static_cast<double>(back)}));
    EXPECT_FALSE(red_near(*unstable, {0, 23000, 3000})) << "no box in error state 1";
    EXPECT_FALSE(red_near(*sound, {0, 23000, 2500}));
    EXPECT_FALSE(red_near(*sound, {4000, 23000, static_cast<double>(back)}));

    // Mended: the outline goes at the next check.
    auto* s = new shelf_double(1);
    s->set_position({0, 20000, 250});
    s->set_size({8000, 190, 4750});
    unstable->add_child_object(s);
    auto* t = new shelf_double(1);
    t->set_position({0, 12000, 250});
    t->set_size({8000, 190, 4750});
    unstable->add_child_object(t);
    unstable->calc_env_dependencies();
    ASSERT_EQ(unstable->get_error_state(), 0);
    draw(glutil::top_view_mask, "mended_plan");
    EXPECT_EQ(red_pixels(), 0);
}

} // namespace catalogue_interiors_walled_module_view_test
