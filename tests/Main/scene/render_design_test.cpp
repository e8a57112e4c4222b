// The renderer on a real design through the adapter, off-screen under Xvfb:
// the room's walls, floor, box obstacle, turned cabinet and its nested shelf
// at the pixels their object frames give, in the colour, black-and-white and
// lit render modes; the outer wall corners closed; objects on a disabled
// layer as ghosts; and picking of the wall, the objects, the room's corner
// pieces and nothing over the background.
#include "design_room.h"
#include "gl_test_context.h"
#include "render_harness.h"

#include "Common/render/opengl_renderer.h"
#include "Common/render/post_processor.h"
#include "Common/render/render_modes.h"
#include "Common/render/shader_programs.h"
#include "Common/render/shader_setup.h"
#include "Main/scene/design_pick.h"
#include "Main/scene/render_design_scene.h"

#include "modelbase/space/wall.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Main_scene_render_design_test {

using graphics::color;
using zeltest::color_near;
using zeltest::view_pixel;

// Draws the design room into an off-screen target and compares single pixels with the colours its
// parts should have, then asks the renderer which object or primitive lies under the same pixels.
// The fixture ties together the room, the adapter that presents it as a scene, the renderer and
// the harness that owns the target. Drawing tests call draw() first and then read pixels with
// at(), while picking tests go straight to the renderer without a draw. Sample points are given in
// world or object coordinates and turned into pixels by the room, so a wrong object frame shows up
// as a wrong colour or a wrong pick.
const color white(255, 255, 255);

class RenderDesign : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        glutil::clear_programs(true);
        glutil::shader_settings settings{true, true};
        glutil::load_shader_programs(settings, glutil::default_shader_dir());
        // The flag is read back after loading; if it is off, the fatal assertion ends the set-up
        // and the test body does not run.
        ASSERT_TRUE(settings.shader_options);
        set_shaders_enabled(true);
        // The target has the size of the room's viewport, so the result of pixel_of can be used as
        // a target pixel without scaling.
        harness = std::make_unique<zeltest::render_harness>(zeltest::view_width, zeltest::view_height);
        // 10 is 8 + 2, so the mask takes in category 2, in which the cabinet and the shelf publish
        // their boxes.
        renderer.set_category_mask(10);
    }
    void TearDown() override
    {
        set_shaders_enabled(false);
        harness.reset();
        glutil::clear_programs(true);
    }

    // Clears before rendering, so at() sees only the latest draw. A colour needed for a later
    // comparison has to be copied out before the next call.
    void draw(render_mode* mode, const std::string& name)
    {
        harness->clear();
        renderer.set_render_mode(mode);
        renderer.render(adapter, room.top, room.projector);
        harness->capture("design_" + name);
    }
    color at(const view_pixel& p) const { return harness->at(p.column, p.row); }
    static color fill_of(const primitives::basic_object* p) { return p->get_brush().get_color(); }

    // Inside the walls, objects and floor, away from every edge.
    view_pixel wall_top() const { return room.pixel_of(vector3<double>(20000, 25000, -500)); }
    view_pixel obstacle_top() const { return room.pixel_of(*room.obstacle, vector3<double>(2500, 10000, 2500)); }
    // Local x 6000 keeps clear of the shelf, which covers 1000 to 3000 on the same top face.
    view_pixel cabinet_top() const { return room.pixel_of(*room.cabinet, vector3<double>(6000, 8000, 3000)); }
    view_pixel shelf_top() const { return room.pixel_of(*room.shelf, vector3<double>(1000, 1000, 1000)); }
    view_pixel floor() const { return room.pixel_of(vector3<double>(30000, 0, 25000)); }
    // Column 8, row 3: 3000 units beyond the room's corner, past the walls' outer faces at -1000.
    view_pixel outside() const { return room.pixel_of(vector3<double>(-3000, 0, -3000)); }
    // The middle of the square outside the wall's end, where it meets the next wall.
    view_pixel outer_corner(const zel::wall& w) const
    {
        // The corner square is 1000 wide, so 500 past the end and 500 outwards is its middle. For
        // W1 that is world (40500, 25000, -500), column 182, row 13.
        return room.pixel_of(w, vector3<double>(w.get_width() + 500, w.get_height(), -500));
    }

    primitives::basic_object* wall_face() const
    {
        return room.space->get_wall("W1")->get_primitives(2).front();
    }

    zeltest::design_room room;
    // Takes pointers into room, so room has to be declared before it: members are built in this
    // order and destroyed in reverse.
    scene::design_render_scene adapter{room.space.get(), &room.layers};
    opengl_renderer renderer;
    std::unique_ptr<zeltest::render_harness> harness;
};

TEST_F(RenderDesign, ColourModeShowsEveryPartAtItsFramesPixels)
{
    draw(&get_color_mode(), "colour");
    // The expected wall, floor and obstacle colours are read from the published primitives, so the
    // test does not depend on the design's default colours.
    EXPECT_TRUE(color_near(at(wall_top()), fill_of(wall_face())));
    EXPECT_TRUE(color_near(at(floor()), fill_of(room.space->get_floor_primitive())));
    EXPECT_TRUE(color_near(at(obstacle_top()), fill_of(room.obstacle->get_primitives(2).front())));
    EXPECT_TRUE(color_near(at(cabinet_top()), zeltest::cabinet_colour)) << "the turned cabinet";
    EXPECT_TRUE(color_near(at(shelf_top()), zeltest::shelf_colour)) << "the shelf in the cabinet's frame";
    EXPECT_TRUE(color_near(at(outside()), zeltest::background()));
}

TEST_F(RenderDesign, TheOuterWallCornersAreClosedInTheWallsColour)
{
    draw(&get_color_mode(), "corners");
    for (const auto& [id, w] : room.space->get_walls()) {
        const view_pixel p = outer_corner(*w);
        // All four corners are compared with the face of W1, so the pieces must share one colour
        // with it.
        EXPECT_TRUE(color_near(at(p), fill_of(wall_face()))) << id << " at " << p.column << "," << p.row;
    }
}

TEST_F(RenderDesign, ObjectsOnADisabledLayerAreGhosts)
{
    // The adapter was built earlier with a pointer to this registry, so the change takes effect
    // without a new adapter.
    room.layers.disable(room.obstacle_layer);
    draw(&get_color_mode(), "ghost");
    EXPECT_TRUE(color_near(at(obstacle_top()), fill_of(room.space->get_floor_primitive())))
        << "a ghost has no fill: the floor shows through";
    // Local x 0 lies on the box's side edge: world (5000, 10000, 7500), column 40, row 45. The
    // fill was sampled ten columns further in.
    const view_pixel corner = room.pixel_of(*room.obstacle, vector3<double>(0, 10000, 2500));
    EXPECT_TRUE(harness->near(corner.column, corner.row, ghost_color(), 2)) << "a ghost's edges";
}

TEST_F(RenderDesign, BlackAndWhiteModeFillsWhite)
{
    black_and_white_mode bw;
    draw(&bw, "black_and_white");
    for (const view_pixel& p : {wall_top(), obstacle_top(), cabinet_top(), shelf_top(), floor()}) {
        EXPECT_TRUE(color_near(at(p), white)) << p.column << "," << p.row;
    }
    EXPECT_TRUE(color_near(at(outside()), zeltest::background()));
}

TEST_F(RenderDesign, LightingModeLightsTheDesignWithItsLightsAndAmbient)
{
    lighting_mode& mode = get_lighting_mode();
    const auto ambient = room.space->get_global_ambient();
    mode.set_ambient(ambient[0], ambient[1], ambient[2]);

    // The light off: the global ambient alone.
    room.space->get_light(0)->set_on(false);
    // The mode works from the list it is given, so the lights are passed again after each switch
    // of the light.
    mode.set_lights(adapter.get_lights());
    draw(&mode, "lighting_ambient_only");
    const color dim = at(cabinet_top());
    // Ambient alone scales the cabinet's colour (200, 40, 40) per channel; adding 0.5 before the
    // cast rounds to nearest. An ambient of 0.2 would give (40, 8, 8).
    EXPECT_TRUE(color_near(dim, color(static_cast<int>(200 * ambient[0] + 0.5f), static_cast<int>(40 * ambient[1] + 0.5f),
                                      static_cast<int>(40 * ambient[2] + 0.5f)),
                           2));

    room.space->get_light(0)->set_on(true);
    mode.set_lights(adapter.get_lights());
    draw(&mode, "lighting_single_pass");
    const color lit = at(cabinet_top());
    EXPECT_GT(lit.get_red_component(), dim.get_red_component() + 20) << "the light shines on the top faces";
    // Red must still stand out from green, so a light that merely washed the face out to grey or
    // white would fail.
    EXPECT_GT(lit.get_red_component(), lit.get_green_component() + 40);
    EXPECT_GT(at(shelf_top()).get_green_component(), at(shelf_top()).get_red_component() + 40);
    EXPECT_TRUE(color_near(at(outside()), zeltest::background()));

    // Works on the two colour textures of the harness's target, so it must not be used after the
    // harness is reset.
    accumulation_post_processor accumulation(harness->target().color_texture(0), harness->target().color_texture(1),
                                             zeltest::view_width, zeltest::view_height);
    renderer.set_post_processor(&accumulation);
    renderer.set_multipass(true);
    draw(&mode, "lighting_multipass");
    // The ambient and light passes are drawn separately and summed, so the result may differ
    // slightly from the single pass; 6 is the allowance.
    EXPECT_TRUE(color_near(at(cabinet_top()), lit, 6)) << "ambient pass plus one light pass";
    EXPECT_TRUE(color_near(at(outside()), zeltest::background()));
    renderer.set_multipass(false);
    // The post processor is a local of this test, so the renderer must let go of its address
    // before the scope ends.
    renderer.set_post_processor(nullptr);
}

// Runs each picking test twice, once per selection method, with the same expectations: the
// parameter false leaves colour-based selection off, true turns it on.
class PickDesign : public RenderDesign, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it loads the shader programs and creates the target.
        RenderDesign::SetUp();
        renderer.set_render_mode(&get_color_mode());
        renderer.set_color_based_selection(GetParam());
    }
    zel::object* pick(const view_pixel& p)
    {
        return scene::pick_design_object(renderer, adapter, room.top, room.projector, p.column, p.row);
    }
    primitives::basic_object* pick_primitive(const view_pixel& p)
    {
        return scene::pick_design_primitive(renderer, adapter, room.top, room.projector, p.column, p.row);
    }
};

TEST_P(PickDesign, TheWallAndTheObjectsAtTheirPixels)
{
    EXPECT_EQ(pick(wall_top()), room.space->get_wall("W1"));
    EXPECT_EQ(pick_primitive(wall_top()), wall_face());
    EXPECT_EQ(pick(obstacle_top()), room.obstacle);
    EXPECT_EQ(pick(cabinet_top()), room.cabinet);
    // The shelf is a child of the cabinet and lies above it; the pick must name the shelf itself,
    // not its parent.
    EXPECT_EQ(pick(shelf_top()), room.shelf);
    EXPECT_EQ(pick_primitive(shelf_top()), &room.shelf->body());
}

TEST_P(PickDesign, NothingOverTheBackground)
{
    EXPECT_EQ(pick(outside()), nullptr);
    EXPECT_EQ(pick_primitive(outside()), nullptr);
    // The view's first pixel maps to about x -5000, z -3750, still outside the walls.
    EXPECT_EQ(pick({0, 0}), nullptr);
}

TEST_P(PickDesign, APrimitiveOfNoObjectGivesThePrimitiveAndNoObject)
{
    // A null object alone cannot tell the floor from the background, so the primitive is checked
    // as well.
    primitives::basic_object* floor_face = pick_primitive(floor());
    EXPECT_EQ(floor_face, room.space->get_floor_primitive());
    EXPECT_EQ(pick(floor()), nullptr);
}

TEST_P(PickDesign, ACornerPieceIsTheRoomsAndTheWallsStayPickable)
{
    // The qualified call bypasses any override in the object space and yields the room's own
    // primitives: the floor first, then the corner pieces. That order is why the search below
    // starts at begin() + 1.
    const std::vector<primitives::basic_object*> own = room.space->zel::room_object::get_primitives(10);
    for (const auto& [id, w] : room.space->get_walls()) {
        SCOPED_TRACE(id);
        primitives::basic_object* piece = pick_primitive(outer_corner(*w));
        EXPECT_NE(std::find(own.begin() + 1, own.end(), piece), own.end()) << "a corner piece, not the floor";
        EXPECT_EQ(pick(outer_corner(*w)), nullptr) << "no object, like the floor";
        // 500 before the end instead of 500 past it: for W1 column 178 against 182, so the border
        // between wall and piece lies between the two picks.
        EXPECT_EQ(pick(room.pixel_of(*w, vector3<double>(w->get_width() - 500, w->get_height(), -500))), w)
            << "the wall's own end beside the piece";
    }
    EXPECT_EQ(pick(wall_top()), room.space->get_wall("W1"));
}

INSTANTIATE_TEST_SUITE_P(SelectBufferAndColours, PickDesign, ::testing::Bool());

TEST_F(RenderDesign, PickObjectsListsEveryObjectUnderThePointNearestFirst)
{
    renderer.set_render_mode(&get_color_mode());
    // Starts with an object that is not under the point, so the test also shows that old content
    // is replaced.
    std::vector<zel::object*> found{room.obstacle};
    const view_pixel p = shelf_top();
    EXPECT_EQ(scene::pick_design_objects(renderer, adapter, room.top, room.projector, p.column, p.row, found), 2);
    // The shelf's top is at height 9000 and the cabinet's at 8000, so the view from above meets
    // the shelf first.
    EXPECT_EQ(found, (std::vector<zel::object*>{room.shelf, room.cabinet})) << "the floor belongs to no object";

    const view_pixel o = outside();
    EXPECT_EQ(scene::pick_design_objects(renderer, adapter, room.top, room.projector, o.column, o.row, found), 0);
    EXPECT_TRUE(found.empty());
}

} // namespace Main_scene_render_design_test
