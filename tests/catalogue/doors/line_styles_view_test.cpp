// A Rundvik and a Vantor door as the front view draws them, off-screen under
// Xvfb: a Rundvik rv35 door with a bumper on its right profile and its left
// profile flipped, and a Vantor door whose left profile has its bumper end.
// Both doors show their side profiles up both edges and their bottom profile.
// The pictures are kept under <build>/test-artifacts/render/ (line_styles_*.png).
#include "design_room.h"
#include "gl_test_context.h"
#include "render_harness.h"

#include "../doubles/doubles.h"
#include "../rule_leaf_cases.h"
#include "Common/render/main_view.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"
#include "Common/render/shader_programs.h"
#include "Common/render/shader_setup.h"
#include "Main/scene/render_design_scene.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/rundvik_styles.h"
#include "catalogue/doors/vantor_styles.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"

#include <gtest/gtest.h>

namespace catalogue_doors_line_styles_view_test {

using namespace zel::doors;

// Every object below the object on layer 0, which the design room shows.
void show_all(zel::object& o)
{
    o.set_layer_index(0);
    for (zel::object* child : o.get_child_objects()) {
        show_all(*child);
    }
}

class LineStylesView : public ::testing::Test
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
        zel::get_object_factory()[zel::qrv_segment] = [] { return new catalogue_doubles::segment_double; };
        profile = colours.add("TEST_PROFILE", {"ALLOWED_PROFILE_COLORS_RUNDVIK", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL",
                                               "ALLOWED_PROFILE_COLORS_OSTREL", "ALLOWED_PROFILE_COLORS_QUELLIN"});
        for (const char* key : {"DEFAULT_PROFILE_COLOR", "DEFAULT_PROFILE_COLOR_RV35"}) {
            zel::add_default_color(key, profile);
        }
        front = camera(vector3<double>(20000, 12500, 29500), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0));
        projector.set_ortho_params(50000, 37500, 0, 200000);
        projector.set_viewport(0, 0, zeltest::view_width, zeltest::view_height);
    }
    void TearDown() override
    {
        zel::remove_default_color("DEFAULT_PROFILE_COLOR");
        zel::remove_default_color("DEFAULT_PROFILE_COLOR_RV35");
        zel::get_object_factory().erase(zel::qrv_segment);
        rundvik_b::d_factory::instance().set_profile_kind(0);
        set_shaders_enabled(false);
        harness.reset();
        glutil::clear_programs(true);
    }

    // A door of the factory at x, beside the room's other objects (a door
    // takes its depth from its track); the camera stands inside the room, so
    // that the wall behind it is not drawn.
    door* door_at(door_factory& style, int x)
    {
        door* d = style.build_door();
        room.space->add_object(d);
        d->set_position(vector3<int>(x, 0, 0));
        d->set_size(vector3<int>(8000, 24000, 350));
        show_all(*d);
        return d;
    }
    // The front-view column of a world x, the row of a world height.
    static int column_of(double x) { return static_cast<int>(100 + (x - 20000) / 250); }
    static int row_of(double y) { return static_cast<int>(75 - (y - 12500) / 250); }
    // Pixels of the profile colour (within the shading of a face) in the rectangle.
    int profile_pixels(int x0, int y0, int x1, int y1) const
    {
        int found = 0;
        for (int column = x0; column <= x1; ++column) {
            for (int row = y0; row <= y1; ++row) {
                found += zeltest::color_near(harness->at(column, row), profile->get_draw_color(), 4) ? 1 : 0;
            }
        }
        return found;
    }
    // Those in the columns around the world x, over the door's middle height.
    int profile_pixels_near(double x) const
    {
        return profile_pixels(column_of(x) - 2, row_of(20000), column_of(x) + 2, row_of(4000));
    }

    rule_leaf_cases::registered_colours colours;
    refcount_ptr<zel::object_color> profile;
    zeltest::design_room room;
    scene::design_render_scene adapter{room.space.get(), &room.layers};
    opengl_renderer renderer;
    std::unique_ptr<zeltest::render_harness> harness;
    camera front;
    orthographic_projector projector;
};

TEST_F(LineStylesView, BothDoorsShowTheirSideProfilesUpBothEdgesAndTheirBottomProfile)
{
    rundvik_b::d_factory::instance().set_profile_kind(3);
    door* rundvik = door_at(rundvik_b::d_factory::instance(), 10800);
    base_profile* right = rundvik->get_side_profile(true);
    right->set_bumper(right->create_bumper(1));
    right->get_bumper()->set_color(right->get_color());
    right->set_corner_bumper(true);
    rundvik->get_side_profile(false)->flip();
    door* vantor = door_at(vantor_b::d_factory::instance(), 31800);
    vantor->get_side_profile(false)->set_corner_bumper(true);
    show_all(*rundvik);
    show_all(*vantor);

    harness->clear();
    renderer.set_category_mask(glutil::front_view_mask);
    renderer.set_render_mode(&get_color_mode());
    renderer.render(adapter, front, projector);
    harness->capture("line_styles_front");

    for (const auto& [what, d] : {std::pair{"rundvik", rundvik}, std::pair{"vantor", vantor}}) {
        SCOPED_TRACE(what);
        const double x = d->get_position().x;
        EXPECT_GT(profile_pixels_near(x), 10) << "left profile";
        EXPECT_GT(profile_pixels_near(x + 8000), 10) << "right profile";
        EXPECT_GT(profile_pixels(column_of(x + 1000), row_of(400), column_of(x + 7000), row_of(100)), 10)
            << "bottom profile";
    }
}

} // namespace catalogue_doors_line_styles_view_test
