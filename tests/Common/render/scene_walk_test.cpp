// The renderer's scene walk on small scenes: overlays on top, child objects,
// primitive chains, translucent deferral, loose primitives through the
// primitive renderer, stencil shadows, and meshes rebuilt after changes.
#include "Common/render/gl_headers.h"
#include "Common/render/main_view_resources.h"
#include "Common/render/texture_manager_gl.h"
#include "Common/render/mesh_cache.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/post_processor.h"
#include "Common/render/render_modes.h"
#include "Common/render/shader_programs.h"
#include "Common/render/shader_setup.h"
#include "fixture_design.h"
#include "gl_test_context.h"
#include "render_harness.h"
#include "support/log_capture.h"

#include "graphics/bitmap.h"
#include "graphics/indexedfaceset.h"
#include "graphics/primitives/all.h"

#include <gtest/gtest.h>

namespace Common_render_scene_walk_test {

using graphics::color;
using zeltest::color_near;
using zeltest::pixel_of;

using zeltest::make_box;
using zeltest::make_quad;

// An empty space seen like the fixture design: front view, 200 x 150 pixels.
class SceneWalk : public ::testing::Test
{
protected:
    // Tests start in colour mode, where a primitive's brush colour is expected unchanged in the
    // picture. Those that want lighting switch the renderer themselves.
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        harness = std::make_unique<zeltest::render_harness>(zeltest::fixture_width, zeltest::fixture_height);
        renderer.set_render_mode(&get_color_mode());
    }
    // The shader switch is set through a free function and not on the renderer, so it would
    // outlast the test. It goes back to off here, whatever the test or a derived fixture set.
    void TearDown() override
    {
        set_shaders_enabled(false);
        harness.reset();
    }

    // Places an object by its origin. A box added to it extends from there to the right, up and
    // towards the viewer: at (-50, -50, 0) a box of 100 x 100 x 40 covers x and y from -50 to 50
    // and z from 0 to 40.
    zeltest::fixture_object& object_at(double x, double y, double z)
    {
        zeltest::fixture_object& o = space.add_object();
        o.orientation().set_position(vector3<double>(x, y, z));
        return o;
    }
    void draw(const std::string& name)
    {
        // Cleared on each call, so a second draw in the same test shows the changed scene alone
        // and not laid over the first picture.
        harness->clear();
        renderer.render(space, cam, proj);
        harness->capture(name);
    }
    // Takes scene coordinates, not pixels, so the expectations can be worked out from the
    // positions and sizes given to the objects.
    color at(double x, double y) const
    {
        const zeltest::fixture_pixel p = pixel_of(x, y);
        return harness->at(p.column, p.row);
    }

    zeltest::fixture_space space;
    zeltest::fixture_design view; // only its camera and projector
    // Both references reach into view, which must stay declared above them: members are
    // initialised in the order of their declaration.
    const camera& cam = view.cam;
    const orthographic_projector& proj = view.proj;
    opengl_renderer renderer;
    // A pointer, because the fixture's members are constructed before SetUp runs, while the
    // harness is made only after the check for OpenGL there and goes again in TearDown.
    std::unique_ptr<zeltest::render_harness> harness;
};

TEST_F(SceneWalk, WallsAreDrawnAsObjects)
{
    // Walls are added through a call of their own, not add_object. This one covers x -90 to 90 and
    // y -70 to -50, so (0, -60) is its middle.
    zeltest::fixture_object& wall = space.add_wall();
    wall.orientation().set_position(vector3<double>(-90, -70, -300));
    wall.add(make_box(180, 20, 10, color(90, 90, 90)));
    draw("walls");
    EXPECT_TRUE(color_near(at(0, -60), color(90, 90, 90)));
}

TEST_F(SceneWalk, PlaceBoxesCrosshairsAndArrowsAreDrawnOnTop)
{
    object_at(-50, -50, 0).add(make_box(100, 100, 40, color(255, 0, 0)));
    zeltest::fixture_object& placebox = object_at(-80, -10, -500);
    placebox.object_kind = zeltest::fixture_object::placebox;
    placebox.add(make_box(20, 20, 10, color(0, 255, 0)));
    // The arrow covers x 20 to 40 and y -10 to 10, inside the red box's outline. Its depth of -500
    // to -490 lies far behind the box's 0 to 40, so an ordinary depth test would hide it.
    zeltest::fixture_object& arrow = object_at(20, -10, -500);
    arrow.object_kind = zeltest::fixture_object::arrow;
    arrow.add(make_box(20, 20, 10, color(0, 0, 255)));
    draw("overlays");
    EXPECT_TRUE(color_near(at(-70, 0), color(0, 255, 0))) << "place box behind the red box, drawn over it";
    EXPECT_TRUE(color_near(at(30, 0), color(0, 0, 255))) << "arrow behind the red box, drawn over it";
    // A point of the red box that neither overlay covers: drawing them on top must leave the rest
    // of the scene as it was.
    EXPECT_TRUE(color_near(at(0, 30), color(255, 0, 0)));
}

TEST_F(SceneWalk, ChildObjectsAndPrimitiveChainsComposeTheirTransforms)
{
    zeltest::fixture_object& parent = object_at(-80, -60, 0);
    parent.add(make_box(20, 20, 20, color(255, 0, 0)));
    auto child = std::make_unique<zeltest::fixture_object>();
    // Relative to the parent at (-80, -60), so the child covers x -40 to -20 and y -60 to -40,
    // with (-30, -50) in its middle. Without the parent's transform it would start at (40, 0).
    child->orientation().set_position(vector3<double>(40, 0, 0));
    child->add(make_box(20, 20, 20, color(0, 255, 0)));
    parent.add_child(std::move(child));

    // A door on a hinge: the hinge primitive hangs on the orientation
    // primitive, turned by 90 degrees about z; the door hangs on the hinge.
    zeltest::fixture_object& cabinet = object_at(40, 0, 0);
    auto hinge = std::make_unique<primitives::basic_object>();
    // Added to the cabinet's (40, 0, 0), this puts the hinge at (50, 0, 0), the point about which
    // the door turns.
    hinge->set_position(vector3<double>(10, 0, 0));
    hinge->set_orientation(vector3<double>(0, 0, 1), 90.0);
    // The cabinet owns the hinge from here on and the local pointer is empty, so the door's parent
    // is taken from the returned reference.
    primitives::basic_object& h = cabinet.add(std::move(hinge));
    auto door = make_box(30, 10, 10, color(0, 0, 255));
    door->set_parent(&h);
    cabinet.add(std::move(door));
    // A primitive whose chain ends without reaching the orientation primitive is skipped.
    primitives::basic_object loose_root;
    // Placed so that it would show if it were wrongly drawn in the cabinet's frame: 40 - 50 gives
    // x -10 to 0 and y 50 to 60, and (-5, 55) is the middle of that square. Its parent is a local
    // that has to live until the drawing is done.
    auto stray = make_box(10, 10, 10, color(255, 0, 255));
    stray->set_position(vector3<double>(-50, 50, 0));
    stray->set_parent(&loose_root);
    cabinet.add(std::move(stray));

    draw("children_and_chains");
    EXPECT_TRUE(color_near(at(-70, -50), color(255, 0, 0)));
    EXPECT_TRUE(color_near(at(-30, -50), color(0, 255, 0))) << "child placed in the parent's frame";
    // Door along +y from (50, 0) after the hinge's turn: x 40..50, y 0..30.
    EXPECT_TRUE(color_near(at(45, 20), color(0, 0, 255)));
    // Without the hinge's turn the door would cover x 50 to 80 and y 0 to 10, so background at
    // this point shows that the turn was applied.
    EXPECT_TRUE(color_near(at(60, 5), zeltest::background()));
    EXPECT_TRUE(color_near(at(-5, 55), zeltest::background())) << "stray primitive not drawn";
}

TEST_F(SceneWalk, TranslucentPrimitivesAreDrawnAfterTheOpaqueScene)
{
    // The pane's object comes first in the walk and lies in front of the box.
    object_at(-50, -50, 100).add(make_quad(0, 0, 100, 100, color(255, 255, 255, 128)));
    object_at(-40, -40, 0).add(make_box(80, 80, 20, color(0, 0, 255)));
    draw("translucent_order");
    // An alpha of 128 out of 255 mixes about half of the pane's white with half of the box's blue:
    // red and green come to 128, blue stays 255. A pane drawn in walk order, before the box, could
    // not have the box's colour mixed in.
    EXPECT_TRUE(color_near(at(0, 0), color(128, 128, 255), 2)) << "the pane blends over the box behind it";

    // The translucent brush sits in a named style and not on the custom primitive itself, so
    // is_translucent has to look through the styles. The style's pen is opaque: the brush alone
    // decides here.
    auto custom = std::make_unique<primitives::custom>();
    custom->add_primitive(primitives::box(10, 10, 10), "glass");
    custom->set_style("glass", graphics::brush(color(0, 255, 0, 100)), graphics::pen(color(0, 0, 0)));
    EXPECT_TRUE(is_translucent(*custom)) << "a custom primitive with a translucent style";
    EXPECT_FALSE(is_translucent(primitives::box(1, 1, 1)));
}

TEST_F(SceneWalk, LoosePrimitivesThroughThePrimitiveRenderer)
{
    zeltest::log_capture log;
    // Turns every visit into a failure, to see the walk go on.
    struct failing : public primitives::basic_object
    {
        void accept(primitives::primitive_visitor&) override { throw std::runtime_error("broken"); }
    };
    auto box = make_box(40, 40, 40, color(255, 0, 0));
    box->set_position(vector3<double>(-80, -20, 0));
    // Stands second in the list, with the billboard after it, so the green expected below also
    // proves that the loop went on past the exception.
    failing broken;
    primitives::billboard board;
    board.set_width(30);
    board.set_height(20);
    // A billboard is centred on its position, where a box starts at it: 30 x 20 around (40, 0)
    // covers x 25 to 55 and y -10 to 10. The points (52, 7) and (57, 0) lie just inside and just
    // outside.
    board.set_position(vector3<double>(40, 0, 0));
    board.set_brush(graphics::brush(color(0, 255, 0)));
    primitives::crosshair cross;
    cross.set_size(50);
    cross.set_position(vector3<double>(0, 50, 0));
    auto invisible = make_box(40, 40, 40, color(0, 0, 255, 0));
    // The pen has to be transparent as well as the brush, or the box's edges would still have
    // something to show.
    invisible->set_pen(graphics::pen(color(0, 0, 0, 0)));
    invisible->set_position(vector3<double>(-20, -70, 0));

    // The billboard is drawn in colour mode even while the lighting mode is current.
    renderer.set_render_mode(&get_lighting_mode());
    harness->clear();
    // These primitives belong to no object or space. The list holds plain pointers, so their
    // owners in this test must outlive the call.
    renderer.render_primitives({box.get(), &broken, &board, &cross, invisible.get()}, cam, proj);
    harness->capture("loose_primitives");
    EXPECT_TRUE(log.contains(1, "exception during render: primitive 2"));
    EXPECT_TRUE(color_near(at(-60, 0), color(255, 0, 0), 100)) << "the box, lit";
    EXPECT_TRUE(color_near(at(40, 0), color(0, 255, 0))) << "the billboard faces the camera, unlit";
    EXPECT_TRUE(color_near(at(52, 7), color(0, 255, 0)));
    // The outline runs along the billboard's border at x = 55, where the exact column it falls on
    // is uncertain, hence near() rather than a single pixel.
    EXPECT_TRUE(harness->near(pixel_of(55, 0).column, pixel_of(55, 0).row, edge_color())) << "edge colour";
    EXPECT_TRUE(color_near(at(57, 0), zeltest::background())) << "30 wide";
    EXPECT_TRUE(color_near(at(0, 50), zeltest::background())) << "a crosshair draws nothing";
    EXPECT_TRUE(color_near(at(0, -50), zeltest::background())) << "brush and pen fully transparent";
}

TEST_F(SceneWalk, ABillboardShowsItsTextureUpright)
{
    // Red in the texture's bottom-left quarter (row 0 is the bottom), white elsewhere.
    graphics::bitmap image(16, 16);
    unsigned char* p = image.begin();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x, p += 4) {
            // One odd quarter is enough to tell the orientations apart: upside down the red would
            // show at the top left, mirrored at the bottom right.
            const bool red = x < 8 && y < 8;
            p[0] = 255;
            p[1] = red ? 0 : 255;
            p[2] = red ? 0 : 255;
            p[3] = 255;
        }
    }
    const unsigned texture = glutil::get_texture_manager().create_texture(image);
    ASSERT_NE(texture, 0u);
    primitives::billboard board;
    board.set_width(60);
    board.set_height(60);
    board.set_position(vector3<double>(0, 0, 0));
    board.set_brush(graphics::brush(color(255, 255, 255)));
    board.set_texture_id(texture);
    harness->clear();
    renderer.render_primitives({&board}, cam, proj);
    harness->capture("billboard_texture");
    // Released once the picture is captured and before the expectations. The board still carries
    // the number afterwards but is not drawn again.
    glutil::get_texture_manager().release_texture(texture);
    // The board spans -30 to 30 for 16 texels, so -15 falls at texel 4 and 15 at texel 12. These
    // are the middles of the quarters, away from the borders where filtering mixes red and white.
    EXPECT_TRUE(color_near(at(-15, -15), color(255, 0, 0), 40)) << "bottom left";
    EXPECT_TRUE(color_near(at(15, -15), color(255, 255, 255), 40)) << "bottom right";
    EXPECT_TRUE(color_near(at(-15, 15), color(255, 255, 255), 40)) << "top left";
    EXPECT_TRUE(color_near(at(15, 15), color(255, 255, 255), 40)) << "top right";
}

TEST_F(SceneWalk, ChangedPrimitivesAreDrawnWithTheirNewMesh)
{
    // The object owns the box, and the returned reference allows changing it between the two
    // drawings.
    primitives::box& b = object_at(-50, -20, 0).add(make_box(40, 40, 40, color(255, 0, 0)));
    draw("rebuild_before");
    EXPECT_TRUE(color_near(at(-30, 0), color(255, 0, 0)));
    EXPECT_TRUE(color_near(at(20, 0), zeltest::background()));
    // The box grows to the right only, from x -50 to -10 to x -50 to 50, so (20, 0) changes from
    // background to box. The first drawing matters: it gives the renderer a mesh that it must not
    // use again now.
    b.set_width(100);
    b.set_brush(graphics::brush(color(0, 0, 255)));
    draw("rebuild_after");
    EXPECT_TRUE(color_near(at(-30, 0), color(0, 0, 255)));
    EXPECT_TRUE(color_near(at(20, 0), color(0, 0, 255)));
}

TEST_F(SceneWalk, LightingWithoutShadersUsesTheHeadlightAndDrawsEdges)
{
    set_shaders_enabled(false);
    object_at(-50, -50, 0).add(make_box(100, 100, 40, color(255, 0, 0)));
    renderer.set_render_mode(&get_lighting_mode());
    draw("lighting_without_shaders");
    // The front face looks straight at the viewer, so a light from the viewer's direction gives it
    // its full colour, within rounding.
    EXPECT_TRUE(color_near(at(0, 0), color(255, 0, 0), 3));
    EXPECT_TRUE(harness->near(pixel_of(-50, 0).column, pixel_of(-50, 0).row, color(0, 0, 0)));
}

// A wall behind a box, lit from the front right: the box's shadow falls on the
// wall to its left. Multipass lighting with stencil shadow volumes.
class Shadows : public SceneWalk
{
protected:
    void SetUp() override
    {
        SceneWalk::SetUp();
        // The programs loaded before are dropped first, so that the shadow tests run with the ones
        // made from the settings below.
        glutil::clear_programs(true);
        glutil::shader_settings settings{true, false};
        glutil::load_shader_programs(settings, glutil::default_shader_dir());
        set_shaders_enabled(true);
        // The raw pointers stay usable because the objects in the space own the primitives. The
        // tests use them to look up the shadow volume and to recognise what a pick returned.
        wall = &object_at(0, 0, -40).add(make_quad(-100, -75, 100, 75, color(200, 200, 200)));
        box = &object_at(-20, -20, 0).add(make_box(40, 40, 40, color(255, 255, 255)));
        scene_light light;
        // Seen from here, the box's left edges at x = -20 project onto the wall at z = -40 as
        // follows: the back one (z = 0) to about x = -61, the front one (z = 40) to about -105.
        // The shadow therefore runs from behind the box to the left end of the wall, and to about
        // 22 above and below the middle.
        light.position = vector3<int>(1000, 0, 1000);
        light.diffuse[0] = light.diffuse[1] = light.diffuse[2] = 0.5f;
        // No highlights, so the wall's brightness is the ambient part plus the diffuse part and
        // can be worked out by hand.
        light.specular[0] = light.specular[1] = light.specular[2] = 0.0f;
        space.lights = {light};
        get_lighting_mode().set_lights(space.lights);
        get_lighting_mode().set_ambient(0.2f, 0.2f, 0.2f);
        renderer.set_render_mode(&get_lighting_mode());
        // The light's position is repeated here and has to agree with the light above, or the
        // shadow would fall elsewhere than the tests look. The last argument is the number under
        // which the volume is looked up again.
        volumes.add_shadow_volume(new shadow_volume(box, vector3<double>(1000, 0, 1000), 1.0, 0));
        // Built only now that the box has its place in the scene. The tests draw without building
        // it again.
        volumes.get_shadow_volume(box, 0)->rebuild_mesh();
    }
    void TearDown() override
    {
        // Repeated from multipass() for a test that left it by an exception, as the renderer would
        // then still point to a post processor that is gone.
        renderer.set_post_processor(nullptr);
        glutil::clear_programs(true);
        SceneWalk::TearDown();
    }
    void multipass(const std::string& name)
    {
        // Lives only as long as this call, and the renderer is given no more than its address,
        // which is why it is taken away again before returning.
        accumulation_post_processor accumulation(harness->target().color_texture(0),
                                                 harness->target().color_texture(1), zeltest::fixture_width,
                                                 zeltest::fixture_height);
        renderer.set_post_processor(&accumulation);
        renderer.set_multipass(true);
        draw(name);
        renderer.set_post_processor(nullptr);
    }

    primitives::basic_object* wall = nullptr;
    primitives::basic_object* box = nullptr;
    shadow_volume_map volumes;
};

TEST_F(Shadows, StencilPassesDarkenWhatTheVolumesCover)
{
    renderer.set_shadows(true);
    renderer.set_shadow_volume_map(&volumes);
    multipass("shadows_multipass");
    // A volume without faces would cast no shadow, so the test stops here rather than report only
    // wrong colours.
    ASSERT_GT(volumes.get_shadow_volume(box, 0)->get_mesh()->num_faces(), 0u);
    // The ambient light of 0.2 on the wall's 200 gives 40. Where the light reaches, it adds about
    // 0.5 x 200 x 0.7 = 70 for its slant, roughly 110 in all, which is why 100 separates lit from
    // shadowed below.
    EXPECT_TRUE(color_near(at(-50, 0), color(40, 40, 40), 3)) << "in the shadow: ambient only";
    EXPECT_GT(at(60, 0).get_red_component(), 100u) << "lit wall";
    EXPECT_GT(at(-50, 50).get_red_component(), 100u) << "lit wall above the shadow";
}

TEST_F(Shadows, WithoutAVolumeMapEveryLightLightsEverything)
{
    renderer.set_shadows(true);
    multipass("shadows_without_map");
    // The same point that is dark when the map is set. Shadows are switched on here too, but
    // without volumes nothing keeps the light away.
    EXPECT_GT(at(-50, 0).get_red_component(), 100u);
}

TEST_F(Shadows, IdPassesLeaveShadowVolumesOut)
{
    renderer.set_shadows(true);
    renderer.set_shadow_volume_map(&volumes);
    renderer.set_render_mode(&get_color_mode());
    std::vector<primitives::basic_object*> image;
    const int w = renderer.pick_image(space, cam, proj, image);
    const zeltest::fixture_pixel p = pixel_of(-50, 0);
    // The returned width is the length of a row in the image. Its rows count from the opposite end
    // to the harness's, so row 75 of 150 is found at 74. The volume passes in front of the wall at
    // this pixel and would be found instead if it were drawn.
    EXPECT_EQ(image[std::size_t(zeltest::fixture_height - 1 - p.row) * w + p.column], wall);
    // The same question asked again through pick() with selection by colour, which takes the row
    // as it is, not turned over.
    renderer.set_color_based_selection(true);
    intersection hit;
    ASSERT_TRUE(renderer.pick(space, cam, proj, p.column, p.row, hit));
    EXPECT_EQ(hit.primitive, wall);
}

TEST(MeshCache, BuffersFollowEveryChangeOfTheMeshAndUnusedOnesAreDropped)
{
    ZEL_REQUIRE_GL();
    primitives::box a(1, 2, 3), c(1, 2, 4);
    glutil::mesh_cache cache;
    cache.get(a.get_mesh());
    cache.get(a.get_mesh());
    EXPECT_EQ(cache.builds(), 1u) << "unchanged: drawn from the buffers";
    a.set_depth(5);
    cache.get(a.get_mesh());
    EXPECT_EQ(cache.builds(), 2u);
    a.set_brush(graphics::brush(color(1, 2, 3)));
    cache.get(a.get_mesh());
    // A new colour alone counts as a change, although the box keeps its shape.
    EXPECT_EQ(cache.builds(), 3u);
    cache.get(c.get_mesh());
    // Three builds for a and one for c, but one entry for each mesh: building again replaces the
    // buffers and adds none.
    EXPECT_EQ(cache.size(), 2u);
    cache.end_frame(1);
    EXPECT_EQ(cache.size(), 2u) << "both were drawn in the frame that ended";
    cache.get(c.get_mesh());
    // The argument is the number of frames an entry may go without being drawn. In this second
    // frame only c was drawn, so a limit of 1 drops a.
    cache.end_frame(1);
    EXPECT_EQ(cache.size(), 1u) << "a was not drawn in the last frame";
    // Drawn again a frame later, a mesh stays as long from then on; one not
    // drawn since goes when it grew too old.
    cache.get(a.get_mesh());
    EXPECT_EQ(cache.builds(), 5u) << "a built again after it had gone";
    cache.end_frame(2);
    // With a limit of 2, c survives the third frame, having been drawn in the second. The fourth
    // frame draws nothing, and c is then too old while a is not.
    EXPECT_EQ(cache.size(), 2u);
    cache.end_frame(2);
    EXPECT_EQ(cache.size(), 1u) << "c not drawn in the last two frames, a drawn in the one before";
    // While held, nothing goes; the first frame's end after drops what grew too old.
    cache.get(c.get_mesh());
    // Five frames follow in which only a is drawn. With a limit of 1, c would go at the end of the
    // second of them.
    cache.hold_eviction();
    for (int frame = 0; frame < 5; ++frame) {
        cache.get(a.get_mesh());
        cache.end_frame(1);
    }
    EXPECT_EQ(cache.size(), 2u) << "held";
    EXPECT_EQ(cache.builds(), 6u) << "c built again, a not";
    cache.release_eviction();
    cache.get(a.get_mesh());
    cache.end_frame(1);
    EXPECT_EQ(cache.size(), 1u) << "c dropped at the first frame's end after the hold";
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
}

TEST(MeshCache, NewCornerNormalsAloneAreCopiedToTheBuffers)
{
    ZEL_REQUIRE_GL();
    glutil::mesh_cache cache;
    // Only the corner normals change with the smoothing angle.
    primitives::cylinder round(10, 5, 12);
    cache.get(round.get_mesh());
    round.set_smoothing_threshold_angle(1);
    cache.get(round.get_mesh());
    // Vertices and faces are as before, so a cache that compared only those would go on drawing
    // with the old normals.
    EXPECT_EQ(cache.builds(), 2u);

    cache.clear();
}

// Reads back a face set's buffers and checks that every corner's index leads
// to a vertex with exactly that corner's position, normal and texture
// coordinate, and that the corners' own positions follow for edge drawing.
void expect_corners_in_buffers(const indexedfaceset& mesh, const glutil::mesh_buffers& b)
{
    ASSERT_EQ(b.corners, static_cast<int>(3 * mesh.num_faces()));
    // Offsets are in bytes, hence the divisions by the size of a float. Positions, normals,
    // texture coordinates and the corners' own positions all lie before the line data, so reading
    // up to there covers what is checked.
    std::vector<float> data(b.line_offset / sizeof(float));
    glBindBuffer(GL_ARRAY_BUFFER, b.buffer);
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(b.line_offset), data.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    std::vector<std::uint32_t> index(static_cast<std::size_t>(b.corners));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.index_buffer);
    // Narrow indices are read at two bytes each and widened, so that the loop below handles both
    // kinds alike.
    if (b.short_indices) {
        std::vector<std::uint16_t> narrow(index.size());
        glGetBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(2 * narrow.size()),
                           narrow.data());
        index.assign(narrow.begin(), narrow.end());
    } else {
        glGetBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(4 * index.size()),
                           index.data());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    const float* pos = data.data();
    const float* nrm = data.data() + b.normal_offset / sizeof(float);
    const float* tex = data.data() + b.texcoord_offset / sizeof(float);
    const float* cor = data.data() + b.corner_offset / sizeof(float);
    int wrong = 0;
    // Corner c is corner c % 3 of face c / 3, so corner 7 is the second corner of face 2. The loop
    // ends after five wrong corners to keep the report of a broken mesh short.
    for (std::size_t c = 0; c < index.size() && wrong < 5; ++c) {
        const face& f = mesh.get_face(c / 3);
        const vector3<double>& p = mesh.get_vertex(f.m_vertex[c % 3]);
        // A mesh without a normal for this corner falls back to its face's normal, and a texture
        // index out of range to a default coordinate. The buffers are expected to do the same.
        const vector3<double>& n = mesh.m_normals.size() > c ? mesh.get_normal(c) : f.m_normal;
        const std::uint32_t ti = f.m_texcoord[c % 3];
        const texcoord t = ti < mesh.num_texcoords() ? mesh.get_texcoord(ti) : texcoord();
        const std::size_t v = index[c];
        // The range check comes first, so a bad index fails without reading past the data. Exact
        // comparison is right here, as both sides are the same double narrowed to float. The last
        // three values are indexed by corner and not by vertex, because those positions are not
        // shared.
        const bool same = v < static_cast<std::size_t>(b.vertices) && pos[3 * v] == float(p.x) &&
                          pos[3 * v + 1] == float(p.y) && pos[3 * v + 2] == float(p.z) &&
                          nrm[3 * v] == float(n.x) && nrm[3 * v + 1] == float(n.y) &&
                          nrm[3 * v + 2] == float(n.z) && tex[2 * v] == t.m_u && tex[2 * v + 1] == t.m_v &&
                          cor[3 * c] == float(p.x) && cor[3 * c + 1] == float(p.y) &&
                          cor[3 * c + 2] == float(p.z);
        if (!same) {
            ++wrong;
            ADD_FAILURE() << "corner " << c << " reads vertex " << v;
        }
    }
}

TEST(MeshCache, CornersShareVerticesOnlyWhenEverythingIsEqual)
{
    ZEL_REQUIRE_GL();
    struct sample
    {
        const char* name;
        std::unique_ptr<primitives::basic_object> shape;
        bool short_indices;
    };
    // Filled one by one because a sample holds a unique_ptr and cannot be copied out of an
    // initializer list.
    std::vector<sample> samples;
    samples.push_back({"flat box", std::make_unique<primitives::box>(1, 2, 3), true});
    samples.push_back({"smooth cylinder", std::make_unique<primitives::cylinder>(10, 5, 48), true});
    // More distinct corners than 16-bit indices reach.
    samples.push_back(
        {"cylinder of 20 000 sides", std::make_unique<primitives::cylinder>(10, 5, 20000), false});
    glutil::mesh_cache cache;
    for (const sample& s : samples) {
        SCOPED_TRACE(s.name);
        const indexedfaceset& mesh = s.shape->get_mesh();
        const glutil::mesh_buffers& b = cache.get(mesh);
        EXPECT_EQ(b.short_indices, s.short_indices);
        EXPECT_LT(b.vertices, b.corners) << "corners meet at shared vertices";
        expect_corners_in_buffers(mesh, b);
    }
    // The box's corners meet three faces of other normals at each of its 8
    // points: at least 3 vertices per point stay apart.
    EXPECT_GE(cache.get(samples[0].shape->get_mesh()).vertices, 24);
    cache.clear();
}

} // namespace Common_render_scene_walk_test
