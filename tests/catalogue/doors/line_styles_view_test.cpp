// A Rundvik and a Vantor door as the front view draws them, off-screen under
// Xvfb: a Rundvik rv35 door with a bumper on its right profile and its left
// profile flipped, and a Vantor door whose left profile has its bumper end.
// Both doors show their side profiles up both edges and their bottom profile.
// An rv55 door carries its grips: on the front of both profiles and on the
// back of the right one, seen close from the front and from behind.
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
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/styles/rundvik/rundvik_styles.h"
#include "catalogue/doors/styles/vantor/vantor_styles.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
    // Pixels of the colour (within the shading of a face) in the rectangle.
    int pixels_of(const graphics::color& c, int x0, int y0, int x1, int y1) const
    {
        int found = 0;
        for (int column = std::max(0, x0); column <= std::min(zeltest::view_width - 1, x1); ++column) {
            for (int row = std::max(0, y0); row <= std::min(zeltest::view_height - 1, y1); ++row) {
                found += zeltest::color_near(harness->at(column, row), c, 4) ? 1 : 0;
            }
        }
        return found;
    }
    int profile_pixels(int x0, int y0, int x1, int y1) const
    {
        return pixels_of(profile->get_draw_color(), x0, y0, x1, y1);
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

// A colour of its own draw colour, filed in the group; taken out at the end.
struct own_colour
{
    own_colour(const std::string& id, unsigned char r, unsigned char g, unsigned char b,
               const std::vector<std::string>& group_ids)
        : colour(new zel::object_color(id, nullptr, r, g, b, 255, 0, 0, 0, ""))
    {
        zel::get_color_repos().insert(colour);
        for (const std::string& g : group_ids) {
            refcount_ptr<zel::color_group> group = zel::find_color_group(g);
            if (!group) {
                group = refcount_ptr<zel::color_group>(new zel::color_group(g));
                zel::get_color_group_repos().emplace(g, group);
                made.push_back(g);
            }
            group->add_color(colour, 1);
        }
    }
    ~own_colour()
    {
        for (const std::string& g : made) {
            zel::get_color_group_repos().erase(g);
        }
        zel::get_color_repos().erase(colour->get_id());
    }
    own_colour(const own_colour&) = delete;
    own_colour& operator=(const own_colour&) = delete;
    refcount_ptr<zel::object_color> colour;
    std::vector<std::string> made;
};

TEST_F(LineStylesView, AnRv55DoorShowsItsGripsOnTheFacesTheyWerePlacedOn)
{
    own_colour dark("TEST_RV55_DARK", 40, 40, 48,
                    {"ALLOWED_PROFILE_COLORS_RUNDVIK_55", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL"});
    own_colour bright("TEST_GRIP_BRIGHT", 230, 200, 40, {"PROF_ALU"});
    own_colour lacquer("TEST_GRIP_LACQUER", 40, 160, 230,
                       {"ALLOWED_PROFILE_COLORS_GRIP_INLAYING_CLOSED"});
    zel::add_default_color("DEFAULT_PROFILE_COLOR_RV55", dark.colour);
    rundvik_b::d_factory::instance().set_profile_kind(5);
    door* d = door_at(rundvik_b::d_factory::instance(), 10000);
    base_profile* left = d->get_side_profile(false);
    base_profile* right = d->get_side_profile(true);
    ASSERT_TRUE(left && right);
    // Each grip placed as the add tool places it: its rule with the pointer's depth.
    auto place = [](base_grip* grip, base_profile* profile, int pointer_z, const refcount_ptr<zel::object_color>& c) {
        EXPECT_TRUE(grip->set_color(c));
        EXPECT_TRUE(profile->add_object(grip));
        vector3<int> p(0, 0, pointer_z);
        EXPECT_TRUE(grip->adapt_placing_position(grip, p, profile));
        grip->set_position(p);
        show_all(*grip);
    };
    place(new rv55_grip(nullptr), left, 300, bright.colour);
    place(new rv55_grip_inlaying_closed(nullptr), right, 300, lacquer.colour);
    place(new rv55_grip(nullptr), right, 0, bright.colour);
    renderer.set_category_mask(glutil::front_view_mask);
    renderer.set_render_mode(&get_color_mode());

    // Close up, 20 units a pixel, round the grips' height (9650 to 11350).
    orthographic_projector close;
    close.set_ortho_params(4000, 3000, 0, 200000);
    close.set_viewport(0, 0, zeltest::view_width, zeltest::view_height);
    const double grip_y = 10500;
    auto column = [](double x, double centre) { return static_cast<int>(100 + (x - centre) / 20); };
    auto row = [grip_y](double y) { return static_cast<int>(75 - (y - grip_y) / 20); };
    auto seen = [&](const graphics::color& c, double x0, double x1, double centre) {
        return pixels_of(c, column(x0, centre), row(11200), column(x1, centre), row(9800));
    };
    const double left_x = d->get_position().x, right_x = left_x + d->get_width();

    for (const auto& [what, centre] : {std::pair{"left", left_x + 1000}, std::pair{"right", right_x - 1000}}) {
        SCOPED_TRACE(what);
        harness->clear();
        renderer.render(adapter,
                        camera(vector3<double>(centre, grip_y, 29500), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0)),
                        close);
        harness->capture(std::string("line_styles_rv55_grips_front_") + what);
        if (std::string(what) == "left") {
            EXPECT_GT(seen(bright.colour->get_draw_color(), left_x, left_x + 570, centre), 20) << "the rv55 grip";
        } else {
            EXPECT_GT(seen(lacquer.colour->get_draw_color(), right_x - 570, right_x, centre), 20)
                << "the closed inlaying grip";
            EXPECT_EQ(seen(bright.colour->get_draw_color(), right_x - 570, right_x, centre), 0)
                << "the back grip is hidden behind its profile";
        }
    }
    // From behind (between the wall and the door, which stands 40 in front
    // of it), looking forward: the back grip on the right profile.
    harness->clear();
    renderer.render(adapter,
                    camera(vector3<double>(right_x - 1000, grip_y, 20), vector3<double>(0, 0, 1),
                           vector3<double>(0, 1, 0)),
                    close);
    harness->capture("line_styles_rv55_grips_back_right");

    // Seen from behind, x runs the other way: the right profile's columns mirror.
    const int c0 = static_cast<int>(100 - (right_x - 570 - (right_x - 1000)) / 20);
    const int c1 = static_cast<int>(100 - (right_x - (right_x - 1000)) / 20);
    EXPECT_GT(pixels_of(bright.colour->get_draw_color(), c1, row(11200), c0, row(9800)), 20)
        << "the grip on the back of the right profile";
    zel::remove_default_color("DEFAULT_PROFILE_COLOR_RV55");
}

} // namespace catalogue_doors_line_styles_view_test
