// Frames drawn from the renderer's batches against the same frames drawn mesh
// by mesh (and the multipass lighting's merged pass against the ambient pass
// plus one pass per light): a room of boxes and cylinders, turned, nested,
// in error, ghosted, with dashed and wide pens, line segments, an edges-only
// mesh, a mesh drawn from both sides, a texture and a texture mode the batches
// leave to the mesh-by-mesh drawing, seen in perspective and from above. The
// pictures are kept under <build>/test-artifacts/render/.
//
// The tolerance: the batches place each corner in world coordinates in double
// precision before OpenGL's single-precision pipeline, where mesh by mesh
// OpenGL multiplies its own single-precision model-view matrix, so a corner
// may land a few millionths of a pixel away; a pixel whose centre lies on an
// edge then falls to the other side. Such a pixel shows a colour its
// neighbour in the other picture shows (the edge moved by less than one
// pixel): it is allowed, any other difference is not, and so is a difference
// in more than a small share of the pixels.
#include "Common/render/main_view_resources.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/post_processor.h"
#include "Common/render/render_modes.h"
#include "Common/render/scene_batches.h"
#include "Common/render/shader_programs.h"
#include "Common/render/shader_setup.h"
#include "Common/render/texture_manager_gl.h"
#include "fixture_scene.h"
#include "gl_test_context.h"
#include "render_harness.h"
#include "support/temp_dir.h"

#include "graphics/bitmap.h"
#include "graphics/tga.h"
#include "graphics/indexedfaceset.h"
#include "graphics/projector.h"
#include "graphics/primitives/all.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

namespace Common_render_scene_batches_test {

using graphics::color;

constexpr int width = 320;
constexpr int height = 240;

int channel(const graphics::bitmap& image, int column, int row, int c)
{
    const unsigned char* p = image.begin() + 4 * (static_cast<std::size_t>(row) * width + column);
    return p[c];
}

bool pixel_near(const graphics::bitmap& a, int ca, int ra, const graphics::bitmap& b, int cb, int rb,
                int tolerance)
{
    for (int c = 0; c < 3; ++c) {
        if (std::abs(channel(a, ca, ra, c) - channel(b, cb, rb, c)) > tolerance) {
            return false;
        }
    }
    return true;
}

// Whether some pixel of `other` within one pixel of (column, row) matches.
bool neighbour_matches(const graphics::bitmap& image, const graphics::bitmap& other, int column, int row,
                       int tolerance)
{
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int c = column + dc, r = row + dr;
            if (c >= 0 && r >= 0 && c < width && r < height &&
                pixel_near(image, column, row, other, c, r, tolerance)) {
                return true;
            }
        }
    }
    return false;
}

struct comparison
{
    int differing = 0; // pixels not within the tolerance of the same pixel
    int unexplained = 0; // of these, those without a matching neighbour either way
    std::string first; // where the first unexplained ones are
};

comparison compare(const graphics::bitmap& a, const graphics::bitmap& b, int tolerance)
{
    comparison result;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (pixel_near(a, column, row, b, column, row, tolerance)) {
                continue;
            }
            ++result.differing;
            if (!neighbour_matches(a, b, column, row, tolerance) || !neighbour_matches(b, a, column, row, tolerance)) {
                if (++result.unexplained <= 5) {
                    result.first += " (" + std::to_string(column) + ", " + std::to_string(row) + "): ";
                    for (const graphics::bitmap* image : {&a, &b}) {
                        for (int ch = 0; ch < 3; ++ch) {
                            result.first += std::to_string(channel(*image, column, row, ch)) + (ch < 2 ? " " : "");
                        }
                        result.first += image == &a ? " against " : "";
                    }
                }
            }
        }
    }
    return result;
}

::testing::AssertionResult same_picture(const graphics::bitmap& batched, const graphics::bitmap& reference,
                                        int tolerance = 0)
{
    const comparison c = compare(batched, reference, tolerance);
    // At most one pixel in two hundred moves with an edge.
    if (c.unexplained == 0 && c.differing * 200 <= width * height) {
        return ::testing::AssertionSuccess() << c.differing << " pixels on moved edges";
    }
    return ::testing::AssertionFailure() << c.differing << " pixels differ, " << c.unexplained
                                         << " of them not on an edge that moved by less than a pixel:" << c.first;
}

class SceneBatches : public ::testing::Test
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
        harness = std::make_unique<zeltest::render_harness>(width, height);
        build_room();
        perspective.set_perspective_params(70.0, double(width) / height, 10.0, 20000.0);
        perspective.set_viewport(0.0, 0.0, width, height);
        eye = camera(vector3<double>(-600.0, 1400.0, -700.0), vector3<double>(1.0, -0.9, 1.2));
        plan.set_ortho_params(2600.0, 1950.0, 1.0, 10000.0);
        plan.set_viewport(0.0, 0.0, width, height);
        above = camera(vector3<double>(1100.0, 5000.0, 1100.0), vector3<double>(0.0, -1.0, 0.0),
                       vector3<double>(0.0, 0.0, -1.0));
        lighting_mode& lit = get_lighting_mode();
        lit.set_ambient(0.25f, 0.25f, 0.25f);
        lit.set_lights(space.lights);
    }
    void TearDown() override
    {
        set_shaders_enabled(false);
        harness.reset();
        if (texture) {
            glutil::get_texture_manager().release_texture(texture);
        }
        glutil::clear_programs(true);
    }

    // A grid of cabinets (a turned box with a cylinder on top, some with a
    // child object), and the special cases among them.
    void build_room()
    {
        for (int i = 0; i < 24; ++i) {
            zeltest::fixture_object& o = space.add_object();
            o.orientation().set_position(vector3<double>((i % 6) * 450.0, 0.0, (i / 6) * 500.0));
            o.orientation().set_orientation(vector3<double>(0.0, 1.0, 0.0), (i * 29) % 360);
            auto b = std::make_unique<primitives::box>(300.0, 400.0 + 20 * (i % 5), 250.0);
            b->set_brush(graphics::brush(color(200, 150 + 4 * i, 110)));
            b->set_pen(graphics::pen(color(20 * (i % 3), 0, 0), 1 + i % 2, i % 7 == 3 ? 2 : 0));
            primitives::box& box = o.add(std::move(b));
            auto c = std::make_unique<primitives::cylinder>(150.0, 80.0, 16 + i % 3 * 4);
            c->set_position(vector3<double>(150.0, 400.0, 120.0));
            c->set_brush(graphics::brush(color(80, 110, 210)));
            o.add(std::move(c));
            if (i % 4 == 1) {
                auto child = std::make_unique<zeltest::fixture_object>();
                child->place(vector3<int>(40, 120, -60), 15.0);
                auto knob = std::make_unique<primitives::box>(60.0, 60.0, 60.0);
                knob->set_brush(graphics::brush(color(30, 160, 60)));
                child->add(std::move(knob));
                o.add_child(std::move(child));
            }
            if (i == 5) {
                o.error_state = 4;
            }
            if (i == 8) {
                o.layer = 3;
            }
            if (i == 9) {
                box.set_edges_only(true);
            }
            if (i == 10) {
                box.set_backface_culling(false);
            }
            if (i == 14) {
                auto l = std::make_unique<primitives::line>(vector3<double>(0, 450, 0), vector3<double>(300, 650, 250));
                l->set_pen(graphics::pen(color(0, 90, 0), 3, 0));
                o.add(std::move(l));
            }
            if (i == 17) {
                textured = &box;
            }
            if (i == 20) {
                other_mode = &box;
            }
        }
        space.disabled_layers.insert(3);
        scene_light light;
        light.position = vector3<int>(1200, 3000, 900);
        light.diffuse[0] = light.diffuse[1] = light.diffuse[2] = 0.45f;
        light.specular[0] = light.specular[1] = light.specular[2] = 0.3f;
        scene_light second = light;
        second.position = vector3<int>(-400, 1800, 2400);
        second.diffuse[0] = 0.6f;
        second.linear_attenuation = 0.0001f;
        space.lights = {light, second};
    }

    // The checkered picture of the textured cabinets.
    static graphics::bitmap checkers()
    {
        graphics::bitmap image(8, 8);
        unsigned char* p = image.begin();
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x, p += 4) {
                const bool dark = (x + y) % 2 == 0;
                p[0] = dark ? 90 : 250;
                p[1] = dark ? 60 : 230;
                p[2] = dark ? 40 : 200;
                p[3] = 255;
            }
        }
        return image;
    }

    // A texture on one cabinet, and a texture mode the batches leave out on another.
    void add_textures()
    {
        texture = glutil::get_texture_manager().create_texture(checkers());
        use_texture(texture);
    }
    void use_texture(unsigned id)
    {
        ASSERT_NE(id, 0u);
        textured->set_texture_id(id);
        textured->set_texture_mode(graphics::texture_mode(1));
        other_mode->set_texture_id(id);
        other_mode->set_texture_mode(graphics::texture_mode(2));
    }

    graphics::bitmap draw(opengl_renderer& r, const camera& cam, const projector& proj, const std::string& name)
    {
        harness->clear(color(255, 255, 255));
        r.render(space, cam, proj);
        harness->capture(name);
        return harness->image();
    }

    zeltest::fixture_space space;
    perspective_projector perspective;
    orthographic_projector plan;
    camera eye;
    camera above;
    primitives::box* textured = nullptr;
    primitives::box* other_mode = nullptr;
    unsigned texture = 0;
    std::unique_ptr<zeltest::render_harness> harness;
};

TEST_F(SceneBatches, ColourFramesShowWhatTheMeshByMeshFramesShow)
{
    add_textures();
    opengl_renderer batched;
    batched.set_render_mode(&get_color_mode());
    opengl_renderer per_mesh;
    per_mesh.set_render_mode(&get_color_mode());
    per_mesh.set_batching(false);
    for (const auto& [cam, proj, name] :
         {std::tuple<const camera*, const projector*, const char*>{&eye, &perspective, "perspective"},
          {&above, &plan, "plan"}}) {
        const graphics::bitmap reference = draw(per_mesh, *cam, *proj, std::string("batches_colour_per_mesh_") + name);
        const graphics::bitmap picture = draw(batched, *cam, *proj, std::string("batches_colour_") + name);
        EXPECT_TRUE(same_picture(picture, reference)) << name;
    }
    ASSERT_NE(batched.colour_batches(), nullptr);
    EXPECT_GT(batched.colour_batches()->chunk_builds(), 0u);
}

TEST_F(SceneBatches, AChangeBuildsOnlyTheChunkThatHoldsIt)
{
    opengl_renderer batched;
    batched.set_render_mode(&get_color_mode());
    opengl_renderer per_mesh;
    per_mesh.set_render_mode(&get_color_mode());
    per_mesh.set_batching(false);
    draw(batched, eye, perspective, "batches_change_before");
    const glutil::scene_batches& batches = *batched.colour_batches();
    const std::uint64_t first = batches.chunk_builds();
    draw(batched, eye, perspective, "batches_change_again");
    EXPECT_EQ(batches.chunk_builds(), first) << "an unchanged scene builds nothing";

    // Move one cabinet: one chunk again, the picture as mesh by mesh.
    std::vector<scene_object*> objects;
    space.get_objects(objects);
    ASSERT_GE(objects.size(), 24u);
    objects[12]->get_orientation_primitive()->set_position(vector3<double>(2 * 450.0 + 60.0, 0.0, 2 * 500.0));
    const graphics::bitmap picture = draw(batched, eye, perspective, "batches_change_after");
    EXPECT_EQ(batches.chunk_builds(), first + 1);
    EXPECT_TRUE(same_picture(picture, draw(per_mesh, eye, perspective, "batches_change_per_mesh")));
}

TEST_F(SceneBatches, ChunksHoldWholeObjectsAndAreBuiltAgainOnlyWhereObjectsChanged)
{
    // Enough cabinets for several chunks.
    primitives::cylinder* last = nullptr;
    for (int i = 0; i < 400; ++i) {
        zeltest::fixture_object& o = space.add_object();
        o.orientation().set_position(vector3<double>(3000.0 + (i % 20) * 300.0, 0.0, (i / 20) * 300.0));
        auto c = std::make_unique<primitives::cylinder>(200.0, 100.0, 24);
        c->set_brush(graphics::brush(color(120, 120, 120)));
        last = &o.add(std::move(c));
    }
    opengl_renderer batched;
    batched.set_render_mode(&get_color_mode());
    draw(batched, eye, perspective, "batches_many");
    const glutil::scene_batches& batches = *batched.colour_batches();
    const std::size_t chunks = batches.chunks();
    ASSERT_GT(chunks, 2u);
    const std::uint64_t builds = batches.chunk_builds();
    // The last object goes: the last chunk is built again, the others stay.
    last->set_visible(false);
    draw(batched, eye, perspective, "batches_many_after");
    EXPECT_EQ(batches.chunk_builds(), builds + 1);
}

TEST_F(SceneBatches, LitFramesShowWhatTheMeshByMeshFramesShow)
{
    add_textures();
    opengl_renderer batched;
    batched.set_render_mode(&get_lighting_mode());
    opengl_renderer per_mesh;
    per_mesh.set_render_mode(&get_lighting_mode());
    per_mesh.set_batching(false);
    const graphics::bitmap reference = draw(per_mesh, eye, perspective, "batches_lit_per_mesh");
    const graphics::bitmap picture = draw(batched, eye, perspective, "batches_lit");
    // Normals turned in double precision rather than by OpenGL's matrix:
    // shading may differ by one step.
    EXPECT_TRUE(same_picture(picture, reference, 1));
    ASSERT_NE(batched.lit_batches(), nullptr);
    EXPECT_GT(batched.lit_batches()->chunk_builds(), 0u);
}

TEST_F(SceneBatches, MergedMultipassSumsWhatTheAmbientAndTheLightPassesSum)
{
    add_textures();
    // A light bright enough that a single pass exceeds full intensity.
    space.lights[0].diffuse[0] = space.lights[0].diffuse[1] = space.lights[0].diffuse[2] = 1.6f;
    space.lights.push_back(space.lights[1]);
    space.lights[2].on = false;
    get_lighting_mode().set_lights(space.lights);
    accumulation_post_processor accumulation(harness->target().color_texture(0), harness->target().color_texture(1),
                                             width, height);
    opengl_renderer merged;
    merged.set_render_mode(&get_lighting_mode());
    merged.set_multipass(true);
    merged.set_post_processor(&accumulation);
    opengl_renderer passes;
    passes.set_render_mode(&get_lighting_mode());
    passes.set_multipass(true);
    passes.set_post_processor(&accumulation);
    passes.set_batching(false);
    passes.set_merged_passes(false);
    const graphics::bitmap reference = draw(passes, eye, perspective, "batches_multipass_passes");
    const graphics::bitmap picture = draw(merged, eye, perspective, "batches_multipass_merged");
    // Each of the three passes is stored in steps of 1/255 before it is
    // added, the merged pass once: up to half a step each, two in all.
    EXPECT_TRUE(same_picture(picture, reference, 2));
    ASSERT_NE(merged.lit_batches(), nullptr);
}

TEST_F(SceneBatches, ShadowsKeepThePasses)
{
    opengl_renderer r;
    r.set_render_mode(&get_lighting_mode());
    r.set_multipass(true);
    r.set_shadows(true);
    accumulation_post_processor accumulation(harness->target().color_texture(0), harness->target().color_texture(1),
                                             width, height);
    r.set_post_processor(&accumulation);
    opengl_renderer reference;
    reference.set_render_mode(&get_lighting_mode());
    reference.set_multipass(true);
    reference.set_shadows(true);
    reference.set_post_processor(&accumulation);
    reference.set_batching(false);
    reference.set_merged_passes(false);
    const graphics::bitmap expected = draw(reference, eye, perspective, "batches_shadows_passes");
    // Each of the three passes may shade one step apart (as in the single
    // pass), their sum three.
    EXPECT_TRUE(same_picture(draw(r, eye, perspective, "batches_shadows"), expected, 3));
}

// A texture of a file is read at its first use, by whichever drawing uses it
// first (the batches of the colour and the lit frames, or mesh by mesh): the
// picture is the one its texture made at once from the same pixels gives.
TEST_F(SceneBatches, ATextureReadFromItsFileWhenFirstDrawnGivesThePictureOfOneMadeAtOnce)
{
    zeltest::temp_dir dir("batches_texture");
    const std::string file = (dir.path() / "checkers.tga").string();
    ASSERT_TRUE(graphics::write_tga(file.c_str(), checkers()));
    glutil::gl_texture_manager& manager = glutil::get_texture_manager();
    for (const auto& [mode, batching, name] :
         {std::tuple<render_mode*, bool, const char*>{&get_color_mode(), true, "colour"},
          {&get_color_mode(), false, "colour_per_mesh"},
          {&get_lighting_mode(), true, "lit"},
          {&get_lighting_mode(), false, "lit_per_mesh"}}) {
        SCOPED_TRACE(name);
        opengl_renderer r;
        r.set_render_mode(mode);
        r.set_batching(batching);
        add_textures();
        const graphics::bitmap reference = draw(r, eye, perspective, std::string("texture_at_once_") + name);
        manager.release_texture(texture);
        texture = 0;

        const std::size_t unread = manager.unread();
        const unsigned from_file = manager.create_texture_from_tga(file);
        EXPECT_EQ(manager.unread(), unread + 1) << "its file is read when it is drawn";
        use_texture(from_file);
        const graphics::bitmap picture = draw(r, eye, perspective, std::string("texture_from_file_") + name);
        EXPECT_EQ(manager.unread(), unread);
        EXPECT_TRUE(same_picture(picture, reference)) << name;
        manager.release_texture(from_file);
    }
}

} // namespace Common_render_scene_batches_test
