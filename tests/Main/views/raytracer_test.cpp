// The ray tracer on analytic scenes: a large quad facing the camera, lit or
// not, with occluders, glass, mirrors and textures, checked at the centre
// pixel against the shading formulas; and the render loop: background, the
// picking picture, progress, stopping, failures.
#include "fixture_room.h"
#include "fixture_scene.h"

#include "Main/views/raytracer.h"

#include "graphics/primitives/all.h"
#include "modelbase/debug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <tuple>

namespace Main_views_raytracer_test {

using V3 = vector3<double>;
using rgb = std::array<float, 3>;
using views::raytracer;

constexpr int side = 21;

views::scene_light make_light(const V3& position, const views::light_rgb& ambient, const views::light_rgb& diffuse,
                              const views::light_rgb& specular)
{
    views::scene_light l;
    l.position = position;
    l.ambient = ambient;
    l.diffuse = diffuse;
    l.specular = specular;
    return l;
}

rgb of(const graphics::color& c)
{
    return {c.get_red_component() / 255.0f, c.get_green_component() / 255.0f, c.get_blue_component() / 255.0f};
}

// The camera 10 000 units in front of the plane z = 0, looking at it; the
// backdrop quad covers the whole view.
struct analytic_scene
{
    explicit analytic_scene(const graphics::color& backdrop_colour = graphics::color(200, 100, 50), int w = side,
                            int h = side)
        : image(w, h)
    {
        backdrop = &space.add_object("backdrop").add(zeltest::make_quad(-50000, -50000, 50000, 50000, backdrop_colour));
        tracer.set_scene(&space);
        tracer.set_camera(cam);
        tracer.set_projector(proj);
        tracer.set_image(&image);
    }

    raytracer::result render() { return tracer.render(); }

    // (red, green, blue) at the column and the row from the top.
    std::array<int, 3> pixel(int column, int row) const
    {
        const unsigned char* p = image.scan_line(row) + 4 * column;
        return {p[2], p[1], p[0]};
    }
    std::array<int, 3> centre() const { return pixel(image.width() / 2, image.height() / 2); }

    zeltest::fixture_space space;
    camera cam{V3(0, 0, 10000), V3(0, 0, -1)};
    perspective_projector proj{40.0, 1.0, 100.0, 100000.0};
    views::rt_image image;
    raytracer tracer;
    primitives::quad* backdrop = nullptr;
};

// Bytes within one of the expected colour (each component clamped and times 255).
void expect_colour(const std::array<int, 3>& got, const rgb& expected)
{
    for (int i = 0; i < 3; ++i) {
        const float e = std::clamp(expected[i], 0.0f, 1.0f) * 255.0f;
        EXPECT_NEAR(got[i], e, 1.0) << "component " << i;
    }
}

rgb times(const rgb& a, float s)
{
    return {a[0] * s, a[1] * s, a[2] * s};
}

rgb plus(const rgb& a, const rgb& b)
{
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

rgb mul(const rgb& a, const rgb& b)
{
    return {a[0] * b[0], a[1] * b[1], a[2] * b[2]};
}

const rgb backdrop_rgb = of(graphics::color(200, 100, 50));

TEST(RaytracerShading, AmbientOnlyWhenTheLightIsBehindTheSurface)
{
    analytic_scene s;
    s.space.ambient = {0.2f, 0.2f, 0.2f};
    s.space.lights.push_back(make_light(V3(0, 0, -5000), {0.1f, 0.1f, 0.1f}, {1, 1, 1}, {1, 1, 1}));
    ASSERT_EQ(s.render(), raytracer::result::finished);
    expect_colour(s.centre(), times(backdrop_rgb, 0.3f));
}

struct diffuse_case
{
    const char* name;
    double light_z;
    float linear;
    float quadratic;
    float strength;
    float expected_factor; // of the surface colour
};

class RaytracerDiffuse : public testing::TestWithParam<diffuse_case>
{
};

TEST_P(RaytracerDiffuse, SurfaceColourTimesAttenuatedHalfTheLight)
{
    const diffuse_case& c = GetParam();
    analytic_scene s;
    views::scene_light l = make_light(V3(0, 0, c.light_z), {0, 0, 0}, {c.strength, c.strength, c.strength}, {0, 0, 0});
    l.linear_attenuation = c.linear;
    l.quadratic_attenuation = c.quadratic;
    s.space.lights.push_back(l);
    ASSERT_EQ(s.render(), raytracer::result::finished);
    expect_colour(s.centre(), times(backdrop_rgb, c.expected_factor));
}

INSTANTIATE_TEST_SUITE_P(
    Lights, RaytracerDiffuse,
    testing::Values(diffuse_case{"far", 1e7, 0, 0, 1, 0.5f},
                    // 10 000 units are 1 m: factor 1 / (1 + 1).
                    diffuse_case{"linear", 10000, 1, 0, 1, 0.25f},
                    diffuse_case{"quadratic", 20000, 0, 1, 1, 0.1f},
                    // a = 0.5 / 81 = 0.00617 is above the cut-off.
                    diffuse_case{"weak", 20000, 40, 0, 100, 100 * 0.5f / 81},
                    // a = 0.5 / 201 = 0.00249 is below it: no diffuse light at all.
                    diffuse_case{"too weak", 20000, 100, 0, 100, 0.0f}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            ch = ch == ' ' ? '_' : ch;
        return n;
    });

TEST(RaytracerShading, SpecularIsNotTintedByTheSurface)
{
    analytic_scene s(graphics::color(200, 0, 0, 255, 0.0, 1.0f));
    s.space.lights.push_back(make_light(V3(0, 0, 1e7), {0, 0, 0}, {0, 0, 0}, {1, 1, 1}));
    ASSERT_EQ(s.render(), raytracer::result::finished);
    // The mirrored light meets the eye: e is 1, shininess 1, a is 0.5.
    expect_colour(s.centre(), {0.5f, 0.5f, 0.5f});
}

// The light 45 degrees off to the side; the occluder (behind the camera,
// out of view) sits half-way on the line from the lit point to the light.
struct side_light_scene : analytic_scene
{
    side_light_scene()
    {
        space.ambient = {0.1f, 0.1f, 0.1f};
        space.lights.push_back(make_light(V3(50000, 0, 50000), {0, 0, 0}, {1, 1, 1}, {0, 0, 0}));
    }

    primitives::box& add_occluder(const graphics::color& c, double at = 25000)
    {
        auto& b = space.add_object("occluder").add(zeltest::make_box(2000, 2000, 2000, c));
        b.set_position(V3(at - 1000, -1000, at - 1000));
        return b;
    }

    // Ambient plus the diffuse light through the filter.
    rgb expected(const rgb& filter) const
    {
        const float lit = static_cast<float>(0.5 / std::sqrt(2.0));
        return plus(times(backdrop_rgb, 0.1f), times(mul(backdrop_rgb, filter), lit));
    }
};

TEST(RaytracerShadows, OpaqueOccluderLeavesOnlyTheAmbientLight)
{
    side_light_scene s;
    ASSERT_EQ(s.render(), raytracer::result::finished);
    expect_colour(s.centre(), s.expected({1, 1, 1}));

    s.add_occluder(graphics::color(10, 10, 10));
    ASSERT_EQ(s.render(), raytracer::result::finished);
    expect_colour(s.centre(), times(backdrop_rgb, 0.1f));

    s.tracer.set_shadows(false);
    ASSERT_EQ(s.render(), raytracer::result::finished);
    expect_colour(s.centre(), s.expected({1, 1, 1}));
}

TEST(RaytracerShadows, GlassTintsTheLightOncePerMeshAndOncePerPane)
{
    side_light_scene s;
    // A glass box: the shadow ray crosses two of its faces, its colour counts once.
    s.add_occluder(graphics::color(128, 128, 255, 100));
    ASSERT_EQ(s.render(), raytracer::result::finished);
    const rgb glass = of(graphics::color(128, 128, 255));
    expect_colour(s.centre(), s.expected(glass));

    // A second glass box on the line: the tints multiply.
    s.add_occluder(graphics::color(255, 128, 128, 60), 35000);
    ASSERT_EQ(s.render(), raytracer::result::finished);
    expect_colour(s.centre(), s.expected(mul(glass, of(graphics::color(255, 128, 128)))));
}

TEST(RaytracerShadows, LightThatIsOffAddsNothing)
{
    side_light_scene lit;
    lit.space.lights[0].on = false;
    ASSERT_EQ(lit.render(), raytracer::result::finished);
    side_light_scene dark;
    dark.space.lights.clear();
    ASSERT_EQ(dark.render(), raytracer::result::finished);
    EXPECT_EQ(lit.image.bytes(), dark.image.bytes());
}

struct transparency_case
{
    unsigned alpha;
    float own;    // opacity 1 - sqrt(1 - alpha / 255)
    float behind; // sqrt(1 - alpha / 255)
};

class RaytracerTransparency : public testing::TestWithParam<transparency_case>
{
};

TEST_P(RaytracerTransparency, PaneMixesItsColourWithWhatLiesBehind)
{
    analytic_scene s;
    s.space.ambient = {1, 1, 1};
    const graphics::color pane_colour(20, 200, 240, GetParam().alpha);
    s.space.add_object("pane").add(zeltest::make_quad(-50000, -50000, 50000, 50000, pane_colour)).set_position(V3(0, 0, 1000));
    ASSERT_EQ(s.render(), raytracer::result::finished);
    expect_colour(s.centre(), plus(times(of(pane_colour), GetParam().own), times(backdrop_rgb, GetParam().behind)));
}

INSTANTIATE_TEST_SUITE_P(Alphas, RaytracerTransparency,
                         testing::Values(transparency_case{0, 0.0f, 1.0f},
                                         transparency_case{128, 1.0f - std::sqrt(127.0f / 255), std::sqrt(127.0f / 255)},
                                         transparency_case{255, 1.0f, 0.0f}),
                         [](const auto& info) { return "alpha" + std::to_string(info.param.alpha); });

TEST(RaytracerTransparency, RayLeavingTheSceneShowsTheBackground)
{
    analytic_scene s;
    s.space.ambient = {1, 1, 1};
    s.backdrop->set_brush(graphics::brush(graphics::color(0, 0, 0, 0)));
    ASSERT_EQ(s.render(), raytracer::result::finished);
    expect_colour(s.centre(), {1, 1, 1});
}

TEST(RaytracerMirror, ShowsTheBackgroundOrTheMirroredObject)
{
    analytic_scene s(graphics::color(100, 100, 100, 255, 0.8, 1.0f));
    s.space.ambient = {0.5f, 0.5f, 0.5f};
    const rgb own = times(of(graphics::color(100, 100, 100)), 0.5f);
    ASSERT_EQ(s.render(), raytracer::result::finished);
    expect_colour(s.centre(), plus(times(own, 0.2f), {0.8f, 0.8f, 0.8f}));

    // A red box behind the camera shows in the mirror.
    s.space.add_object("red").add(zeltest::make_box(4000, 4000, 100, graphics::color(255, 0, 0))).set_position(
        V3(-2000, -2000, 20000));
    ASSERT_EQ(s.render(), raytracer::result::finished);
    expect_colour(s.centre(), plus(times(own, 0.2f), {0.4f, 0, 0}));

    s.tracer.set_reflections(false);
    ASSERT_EQ(s.render(), raytracer::result::finished);
    expect_colour(s.centre(), own);
}

TEST(RaytracerMirror, SurfaceHitAtTheMaximumDepthSpawnsNoRay)
{
    // Mirror A (the backdrop) and mirror B behind the camera face each other:
    // A at depth 1, B at depth 2, A again at depth 3 without reflection.
    const graphics::color a(100, 100, 100, 255, 0.8, 1.0f);
    const graphics::color b(0, 200, 0, 255, 0.5, 1.0f);
    analytic_scene s(a);
    s.space.ambient = {1, 1, 1};
    s.space.add_object("mirror B").add(zeltest::make_quad(-50000, -50000, 50000, 50000, b)).set_position(V3(0, 0, 20000));
    ASSERT_EQ(s.render(), raytracer::result::finished);
    const rgb depth3 = of(a);
    const rgb depth2 = plus(times(of(b), 0.5f), times(depth3, 0.5f));
    expect_colour(s.centre(), plus(times(of(a), 0.2f), times(depth2, 0.8f)));
}

// Textures by name: a row of distinct colours, or a normal-map texel.
class texture_table : public views::rt_texture_source
{
public:
    void read_texture(unsigned name, views::texture_data& out) override
    {
        ++reads;
        out = views::texture_data();
        const auto it = textures.find(name);
        if (it != textures.end())
            out = it->second;
    }
    std::map<unsigned, views::texture_data> textures;
    int reads = 0;
};

// Ten texels in one row: texel i is (25 i, 255 - 25 i, 100).
views::texture_data ten_texels()
{
    views::texture_data t;
    t.width = 10;
    t.height = 1;
    for (int i = 0; i < 10; ++i)
        t.pixels.insert(t.pixels.end(), {static_cast<unsigned char>(25 * i), static_cast<unsigned char>(255 - 25 * i),
                                         100, 255});
    return t;
}

views::texture_data one_texel(unsigned char r, unsigned char g, unsigned char b)
{
    views::texture_data t;
    t.width = 1;
    t.height = 1;
    t.pixels = {r, g, b, 255};
    return t;
}

// The backdrop textured from u0 at its left edge to u1 at its right edge.
void texture_backdrop(analytic_scene& s, float u0, float u1, unsigned texture, unsigned normal_map, unsigned mode)
{
    primitives::quad& q = *s.backdrop;
    q.set_texcoord(0, texcoord{u0, 0.0f});
    q.set_texcoord(1, texcoord{u1, 0.0f});
    q.set_texcoord(2, texcoord{u1, 1.0f});
    q.set_texcoord(3, texcoord{u0, 1.0f});
    q.set_texgen_mode(graphics::texgen_mesh);
    q.enable_texturing(true);
    q.set_texture_id(texture);
    q.set_norm_map_id(normal_map);
    q.set_texture_mode(graphics::texture_mode(mode));
}

struct wrap_case
{
    float centre_u;
    int texel;
};

class RaytracerTexture : public testing::TestWithParam<wrap_case>
{
};

TEST_P(RaytracerTexture, CoordinatesOutsideZeroToOneRepeatTheTexture)
{
    analytic_scene s;
    s.space.ambient = {1, 1, 1};
    texture_table table;
    table.textures[7] = ten_texels();
    s.tracer.set_texture_source(&table);
    const float u = GetParam().centre_u;
    texture_backdrop(s, u - 0.5f, u + 0.5f, 7, 0, 1);
    ASSERT_EQ(s.render(), raytracer::result::finished);
    const int i = GetParam().texel;
    EXPECT_EQ(s.centre(), (std::array<int, 3>{25 * i, 255 - 25 * i, 100}));
}

INSTANTIATE_TEST_SUITE_P(Wrap, RaytracerTexture,
                         testing::Values(wrap_case{0.25f, 2}, wrap_case{1.25f, 2}, wrap_case{0.75f, 7},
                                         wrap_case{-0.25f, 7}, wrap_case{-3.95f, 0}),
                         [](const auto& info) { return "texel" + std::to_string(info.param.texel) + "_case" + std::to_string(info.index); });

TEST(RaytracerTextureModes, ModeZeroTintsModeOneReplacesOthersKeepTheColour)
{
    const std::array<std::array<int, 3>, 3> expected = {{{200 * 200 / 255, 100 * 200 / 255, 50 * 200 / 255},
                                                         {200, 200, 200},
                                                         {200, 100, 50}}};
    for (unsigned mode = 0; mode < 3; ++mode) {
        analytic_scene s;
        s.space.ambient = {1, 1, 1};
        texture_table table;
        table.textures[3] = one_texel(200, 200, 200);
        s.tracer.set_texture_source(&table);
        texture_backdrop(s, 0, 1, 3, 0, mode);
        ASSERT_EQ(s.render(), raytracer::result::finished);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(s.centre()[i], expected[mode][i], 1) << "mode " << mode << " component " << i;
    }
}

TEST(RaytracerTextureModes, TextureWithoutTexelsKeepsTheColour)
{
    analytic_scene s;
    s.space.ambient = {1, 1, 1};
    texture_table table; // knows no texture
    s.tracer.set_texture_source(&table);
    texture_backdrop(s, 0, 1, 9, 0, 1);
    ASSERT_EQ(s.render(), raytracer::result::finished);
    expect_colour(s.centre(), backdrop_rgb);
}

TEST(RaytracerTextureModes, NormalMapReplacesTheFaceNormal)
{
    for (const bool towards_light : {true, false}) {
        analytic_scene s;
        s.space.lights.push_back(make_light(V3(0, 0, 1e7), {0, 0, 0}, {1, 1, 1}, {0, 0, 0}));
        texture_table table;
        table.textures[5] = towards_light ? one_texel(128, 128, 255) : one_texel(128, 128, 0);
        s.tracer.set_texture_source(&table);
        texture_backdrop(s, 0, 1, 0, 5, 0);
        ASSERT_EQ(s.render(), raytracer::result::finished);
        expect_colour(s.centre(), towards_light ? times(backdrop_rgb, 0.5f) : rgb{0, 0, 0});
    }
}

TEST(RaytracerTextureModes, TextureSharedByPrimitivesIsReadOncePerRender)
{
    analytic_scene s;
    texture_table table;
    table.textures[4] = one_texel(1, 2, 3);
    s.tracer.set_texture_source(&table);
    texture_backdrop(s, 0, 1, 4, 0, 1);
    auto& other = s.space.add_object("other").add(zeltest::make_quad(0, 0, 10, 10, graphics::color(1, 1, 1)));
    other.enable_texturing(true);
    other.set_texture_id(4);
    ASSERT_EQ(s.render(), raytracer::result::finished);
    EXPECT_EQ(table.reads, 1);
    ASSERT_EQ(s.render(), raytracer::result::finished);
    EXPECT_EQ(table.reads, 2);
}

// A picking pass that hands out a fixed picture.
class fixed_pick : public views::rt_pick_pass
{
public:
    void run(const camera&, const projector&, std::vector<primitives::basic_object*>& image,
             std::vector<primitives::basic_object*>& drawn) override
    {
        if (fail)
            throw std::runtime_error("the context is lost");
        image = picture;
        drawn = primitives;
    }
    std::vector<primitives::basic_object*> picture;
    std::vector<primitives::basic_object*> primitives;
    bool fail = false;
};

TEST(RaytracerRender, PixelsWithoutPrimitiveInThePictureAreBackground)
{
    analytic_scene s;
    s.space.ambient = {1, 1, 1};
    auto& ghost = s.space.add_object("ghost").add(zeltest::make_box(10, 10, 10, graphics::color(0, 0, 0)));
    ghost.set_ghost(true);
    auto& aside = s.space.add_object("aside").add(zeltest::make_box(10, 10, 10, graphics::color(0, 0, 0)));
    aside.set_position(V3(40000, 40000, 0));
    fixed_pick pick;
    pick.primitives = {s.backdrop, &ghost, &aside};
    pick.picture.assign(side * side, s.backdrop);
    // Row 0 of the picture is the bottom row.
    pick.picture[0] = nullptr;
    pick.picture[1] = &ghost;
    pick.picture[2] = &aside;
    s.tracer.set_pick_pass(&pick);
    ASSERT_EQ(s.render(), raytracer::result::finished);
    // Nothing drawn, or a primitive that was not prepared: background.
    EXPECT_EQ(s.pixel(0, side - 1), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(s.pixel(1, side - 1), (std::array<int, 3>{255, 255, 255}));
    // A hint the ray misses: the ray is traced through the scene.
    expect_colour(s.pixel(2, side - 1), backdrop_rgb);
    expect_colour(s.centre(), backdrop_rgb);
}

TEST(RaytracerRender, EmptySceneIsWhite)
{
    zeltest::fixture_space space;
    views::rt_image image(3, 2);
    raytracer tracer;
    tracer.set_scene(&space);
    tracer.set_image(&image);
    ASSERT_EQ(tracer.render(), raytracer::result::finished);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(image.scan_line(y)[4 * x] + image.scan_line(y)[4 * x + 1] + image.scan_line(y)[4 * x + 2] +
                          image.scan_line(y)[4 * x + 3],
                      3 * 255);
}

TEST(RaytracerRender, OnePixelRendersOneRayAndReachesOneHundred)
{
    analytic_scene s(graphics::color(200, 100, 50), 1, 1);
    int calls = 0;
    s.tracer.set_progress_handler([&] { ++calls; });
    ASSERT_EQ(s.render(), raytracer::result::finished);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.tracer.get_ray_count(), 1u);
    EXPECT_EQ(s.tracer.get_progress(), 100.0);
}

TEST(RaytracerRender, ProgressGrowsPixelByPixelToOneHundred)
{
    for (const auto& [w, h] : {std::pair{7, 5}, std::pair{640, 480}, std::pair{333, 77}}) {
        analytic_scene s(graphics::color(200, 100, 50), w, h);
        // On the calling thread alone the handler follows every pixel.
        s.tracer.set_thread_count(1);
        std::vector<double> seen;
        s.tracer.set_progress_handler([&] { seen.push_back(s.tracer.get_progress()); });
        ASSERT_EQ(s.render(), raytracer::result::finished);
        ASSERT_EQ(seen.size(), std::size_t(w) * h);
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_EQ(seen.back(), 100.0) << w << " x " << h;
    }
}

// On threads the handlers follow every finished row, in order from the
// bottom, on the calling thread, and the rows taken in are whole.
TEST(RaytracerRender, OnThreadsProgressGrowsRowByRowToOneHundred)
{
    for (const auto& [w, h, threads] : {std::tuple{7, 5, 2}, std::tuple{640, 480, 0}, std::tuple{333, 77, 3}}) {
        analytic_scene s(graphics::color(200, 100, 50), w, h);
        std::fill(s.image.bytes().begin(), s.image.bytes().end(), 0x11);
        s.tracer.set_thread_count(threads);
        const std::thread::id caller = std::this_thread::get_id();
        std::vector<double> progress;
        std::vector<int> rows;
        s.tracer.set_progress_handler([&] { progress.push_back(s.tracer.get_progress()); });
        // Copies of the bindings for the handler (clang 14 captures no structured binding).
        const int width = w;
        const int height = h;
        s.tracer.set_row_handler([&] {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            const int done = s.tracer.get_finished_rows();
            rows.push_back(done);
            // Its scan line (height - done) holds its pixels: the fourth byte 0, not 0x11.
            EXPECT_EQ(s.image.scan_line(height - done)[4 * (width - 1) + 3], 0) << "row " << done;
        });
        ASSERT_EQ(s.render(), raytracer::result::finished);
        ASSERT_EQ(rows.size(), std::size_t(h)) << w << " x " << h;
        ASSERT_EQ(progress.size(), std::size_t(h));
        for (int j = 0; j < h; ++j) {
            EXPECT_EQ(rows[std::size_t(j)], j + 1);
            EXPECT_DOUBLE_EQ(progress[std::size_t(j)], 100.0 * (j + 1) / h);
        }
        EXPECT_EQ(progress.back(), 100.0) << w << " x " << h;
        EXPECT_EQ(s.tracer.get_progress(), 100.0);
    }
}

TEST(RaytracerRender, StopKeepsTheFinishedRowsFromTheBottom)
{
    analytic_scene s(graphics::color(200, 100, 50), 8, 6);
    // On the calling thread alone the stop comes before the next pixel.
    s.tracer.set_thread_count(1);
    std::fill(s.image.bytes().begin(), s.image.bytes().end(), 0x11);
    int rows = 0;
    s.tracer.set_row_handler([&] {
        if (++rows == 3)
            s.tracer.stop();
    });
    ASSERT_EQ(s.render(), raytracer::result::stopped);
    EXPECT_FALSE(s.tracer.is_busy());
    for (int y = 0; y < 6; ++y) {
        const bool drawn = y >= 3; // scan lines 5, 4, 3 are image rows 0, 1, 2
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(s.image.scan_line(y)[4 * x + 3], drawn ? 0 : 0x11) << "line " << y << " column " << x;
    }

    // The next render starts afresh and finishes.
    s.tracer.set_row_handler({});
    ASSERT_EQ(s.render(), raytracer::result::finished);
    EXPECT_EQ(s.image.scan_line(0)[3], 0);
}

// A stop on threads: each thread ends the row it traces, so that the rows
// finished are whole and run from the bottom up to the last one begun; the
// rows above keep what the bitmap held.
TEST(RaytracerRender, OnThreadsStopKeepsWholeRowsFromTheBottom)
{
    const int w = 64, h = 200;
    analytic_scene s(graphics::color(200, 100, 50), w, h);
    s.tracer.set_thread_count(4);
    std::fill(s.image.bytes().begin(), s.image.bytes().end(), 0x11);
    int calls = 0;
    s.tracer.set_row_handler([&] {
        if (++calls == 3)
            s.tracer.stop();
    });
    ASSERT_EQ(s.render(), raytracer::result::stopped);
    EXPECT_FALSE(s.tracer.is_busy());
    EXPECT_EQ(calls, 3) << "no handler runs after the stop";
    // Each scan line is drawn whole or not at all.
    std::vector<bool> drawn(h);
    for (int y = 0; y < h; ++y) {
        int written = 0;
        for (int x = 0; x < w; ++x)
            written += s.image.scan_line(y)[4 * x + 3] == 0 ? 1 : 0;
        EXPECT_TRUE(written == 0 || written == w) << "line " << y << ": " << written << " pixels";
        drawn[std::size_t(y)] = written == w;
    }
    int rows = 0;
    while (rows < h && drawn[std::size_t(h - 1 - rows)])
        ++rows;
    for (int y = 0; y < h - rows; ++y)
        EXPECT_FALSE(drawn[std::size_t(y)]) << "finished rows are contiguous from the bottom, line " << y;
    EXPECT_GE(rows, 3);
    EXPECT_LT(rows, h) << "the render went on to the end";
    EXPECT_EQ(s.tracer.get_finished_rows(), rows);
    EXPECT_DOUBLE_EQ(s.tracer.get_progress(), 100.0 * rows / h);

    // The next render starts afresh and finishes.
    s.tracer.set_row_handler({});
    ASSERT_EQ(s.render(), raytracer::result::finished);
    EXPECT_EQ(s.image.scan_line(0)[3], 0);
}

// A handler that fails while the other threads trace ends the render as a
// failure, its threads ended; the next render runs.
TEST(RaytracerRender, OnThreadsAFailingHandlerEndsTheRender)
{
    std::ostringstream log;
    get_debug().set_stream(&log);
    analytic_scene s(graphics::color(200, 100, 50), 32, 64);
    s.tracer.set_thread_count(3);
    s.tracer.set_row_handler([&] { throw std::runtime_error("the view is gone"); });
    EXPECT_EQ(s.render(), raytracer::result::failed);
    EXPECT_EQ(s.tracer.get_error(), "the view is gone");
    EXPECT_FALSE(s.tracer.is_busy());
    EXPECT_NE(log.str().find("Ray tracing failed: the view is gone"), std::string::npos) << log.str();
    s.tracer.set_row_handler({});
    EXPECT_EQ(s.render(), raytracer::result::finished);
    get_debug().set_stream(nullptr);
}

TEST(RaytracerRender, RenderDuringARenderIsIgnored)
{
    analytic_scene s(graphics::color(200, 100, 50), 4, 4);
    std::vector<raytracer::result> nested;
    s.tracer.set_row_handler([&] {
        EXPECT_TRUE(s.tracer.is_busy());
        nested.push_back(s.tracer.render());
    });
    ASSERT_EQ(s.render(), raytracer::result::finished);
    EXPECT_EQ(nested, std::vector<raytracer::result>(4, raytracer::result::not_started));
}

TEST(RaytracerRender, NewImageDuringARenderServesTheNextRender)
{
    analytic_scene s(graphics::color(200, 100, 50), 6, 4);
    views::rt_image next(2, 2);
    std::fill(next.bytes().begin(), next.bytes().end(), 0x11);
    s.tracer.set_row_handler([&] { s.tracer.set_image(&next); });
    ASSERT_EQ(s.render(), raytracer::result::finished);
    EXPECT_EQ(s.image.scan_line(0)[3], 0);
    EXPECT_EQ(next.bytes(), std::vector<unsigned char>(16, 0x11));
    ASSERT_EQ(s.render(), raytracer::result::finished);
    EXPECT_EQ(next.scan_line(0)[3], 0);
}

TEST(RaytracerRender, NothingHappensWithoutImageOrScene)
{
    zeltest::fixture_space space;
    raytracer tracer;
    tracer.set_scene(&space);
    EXPECT_EQ(tracer.render(), raytracer::result::not_started);
    views::rt_image image(2, 2);
    raytracer unbound;
    unbound.set_image(&image);
    EXPECT_EQ(unbound.render(), raytracer::result::not_started);
}

TEST(RaytracerRender, FailureIsReportedAndLogged)
{
    std::ostringstream log;
    get_debug().set_stream(&log);
    analytic_scene s;
    fixed_pick pick;
    pick.fail = true;
    s.tracer.set_pick_pass(&pick);
    EXPECT_EQ(s.render(), raytracer::result::failed);
    EXPECT_EQ(s.tracer.get_error(), "the context is lost");
    EXPECT_FALSE(s.tracer.is_busy());
    EXPECT_NE(log.str().find("[1] Ray tracing failed: the context is lost"), std::string::npos) << log.str();

    // A picture of the wrong size is refused too.
    pick.fail = false;
    pick.picture.assign(5, nullptr);
    EXPECT_EQ(s.render(), raytracer::result::failed);
    get_debug().set_stream(nullptr);
}

} // namespace Main_views_raytracer_test
