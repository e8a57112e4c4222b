// The ray tracer's acceleration leaves the picture as it is: hierarchy hits
// against the face set's own test, the switches and a picking picture against
// the plain walk; and the distance from a light to a mesh.
#include "fixture_room.h"

#include "Main/views/raytracer.h"
#include "Main/views/rt_scene.h"
#include "Main/views/scene_walk.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/all.h"
#include "graphics/projection.h"
#include "modelbase/geometry_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace Main_views_rt_accel_test {

using V3 = vector3<double>;

TEST(RtMeshHierarchy, NearestAndAnyHitAgreeWithTheFaceSet)
{
    // The fixed seed gives the same mesh and rays on every run with one standard library, so a
    // failing ray number can be looked up again.
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> coord(-1000.0, 1000.0);
    std::uniform_real_distribution<double> small(-60.0, 60.0);
    refcount_ptr<indexedfaceset> mesh(new indexedfaceset);
    const int faces = 3000;
    // No two faces share a vertex at first: face f owns the vertices 3f to 3f + 2.
    mesh->m_vertices.resize(3 * faces);
    mesh->m_faces.resize(faces);
    for (int f = 0; f < faces; ++f) {
        const V3 c(coord(random), coord(random), coord(random));
        for (int k = 0; k < 3; ++k)
            mesh->m_vertices[3 * f + k] = c + V3(small(random), small(random), small(random));
        mesh->m_faces[f] = face(3 * f, 3 * f + 1, 3 * f + 2);
    }
    // Two coincident faces: of equal distances the lower index wins in both.
    mesh->m_faces[17] = mesh->m_faces[2001];
    // Called after the last change to the faces, so that the normals belong to the faces that are
    // tested.
    mesh->compute_normals();

    views::rt_primitive_mesh_info info;
    info.mesh = mesh;
    // The hierarchy is built once the mesh is set and complete; nothing below moves a vertex or a
    // face any more.
    info.build_hierarchy();
    int hits = 0;
    for (int i = 0; i < 4000; ++i) {
        // Origins reach 1500 each way while the faces stay within about 1060, so rays start both
        // inside and outside the cloud.
        const V3 o(coord(random) * 1.5, coord(random) * 1.5, coord(random) * 1.5);
        // Aim at a face's corner now and then, so that many rays hit.
        V3 d = i % 2 ? mesh->m_vertices[(i * 7) % (3 * faces)] + V3(small(random), 0, 0) - o
                     : V3(coord(random), coord(random), coord(random));
        // These i are even, so 80 of the 4000 rays lose the x and y of a random direction. A
        // component of exactly zero is the edge case for tests that divide by the direction.
        if (i % 50 == 0)
            d = V3(0, 0, d.z); // parallel to two axes
        d.normalize();
        const ray r(o, d);
        // Both searches start from the same distance and face index, so a difference afterwards
        // comes from the searches themselves.
        double t_ref = std::numeric_limits<double>::max(), t = t_ref;
        std::uint32_t f_ref = 0, f = 0;
        const bool h_ref = mesh->intersection(o, d, t_ref, f_ref);
        const bool h = info.nearest_hit(r, t, f);
        // Stops the test at the first disagreement, since distance and face can only be compared
        // when both sides report the same outcome.
        ASSERT_EQ(h, h_ref) << "ray " << i;
        if (h) {
            ++hits;
            // Compared exactly, not within a tolerance: a distance off in its last bit could
            // already change a pixel, and the picture tests below compare bytes.
            EXPECT_EQ(t, t_ref) << "ray " << i;
            EXPECT_EQ(f, f_ref) << "ray " << i;
            // The limit of any_hit is exclusive. For a nearest hit at 1000 a limit of 1000.0001
            // finds it, while a limit of 1000 finds nothing.
            EXPECT_TRUE(info.any_hit(r, t_ref * 1.0000001));
            EXPECT_FALSE(info.any_hit(r, t_ref)) << "nothing nearer than the nearest";
        } else {
            EXPECT_FALSE(info.any_hit(r, std::numeric_limits<double>::max()));
        }
    }
    // Guards against a test that passes because nearly all rays miss; half of the 4000 are aimed
    // near a corner.
    EXPECT_GT(hits, 1000);
}

// A picture made like the renderer's picking pass: for each pixel the drawn
// primitive whose world mesh the pixel's ray meets first.
class traced_pick : public views::rt_pick_pass
{
public:
    explicit traced_pick(const views::scene_space& space) : m_space(space) {}
    void run(const camera& cam, const projector& proj, std::vector<primitives::basic_object*>& image,
             std::vector<primitives::basic_object*>& drawn) override
    {
        drawn.clear();
        views::collect_drawn_primitives(m_space, views::view_3d_category_mask, drawn);
        // Runs parallel to drawn: meshes[m] is the mesh of drawn[m], which is how a hit leads back
        // to its primitive.
        std::vector<std::unique_ptr<indexedfaceset>> meshes;
        for (primitives::basic_object* p : drawn) {
            meshes.push_back(std::make_unique<indexedfaceset>());
            p->fill_mesh(*meshes.back());
            // With the vertices in world coordinates one ray per pixel serves all meshes, with no
            // change of coordinates per primitive.
            meshes.back()->apply_transform(primitives::calc_transformation_matrix(*p));
        }
        double x0, y0, w, h;
        proj.get_viewport(x0, y0, w, h);
        const int width = static_cast<int>(w), height = static_cast<int>(h);
        // Row by row from the top; a pixel whose ray meets nothing keeps its null.
        image.assign(std::size_t(width) * height, nullptr);
        const matrix<double, 4> back = inverse(calc_transformation_matrix(cam, proj));
        for (int j = 0; j < height; ++j) {
            for (int k = 0; k < width; ++k) {
                // Rows count from the top but window y from the bottom, so at height 48 row 0
                // takes y = 47. Depth 1 is the far plane, and the point there minus the camera's
                // position gives the ray's direction.
                V3 d = transform_vector(back, V3(k, height - 1 - j, 1.0)) - cam.get_position();
                d.normalize();
                double best = std::numeric_limits<double>::max();
                for (std::size_t m = 0; m < meshes.size(); ++m) {
                    // Starts afresh for each mesh; best carries the nearest distance across them.
                    // As the comparison is strict, the primitive earlier in drawn keeps the pixel
                    // at equal distances.
                    double t = std::numeric_limits<double>::max();
                    std::uint32_t f = 0;
                    if (meshes[m]->intersection(cam.get_position(), d, t, f) && t < best) {
                        best = t;
                        image[std::size_t(j) * width + k] = drawn[m];
                    }
                }
            }
        }
    }

private:
    // Held by reference, so the scene space must outlive the pass.
    const views::scene_space& m_space;
};

// Builds room, image and tracer anew on each call, so no switch setting carries over from one
// picture to the next.
std::vector<unsigned char> render_room(int w, int h, bool boxes, bool light_distance, views::rt_pick_pass* pick)
{
    zeltest::fixture_room room(w, h);
    views::rt_image image(w, h);
    views::raytracer tracer;
    room.bind(tracer, image);
    tracer.set_bounding_box_test(boxes);
    tracer.set_light_distance_test(light_distance);
    tracer.set_pick_pass(pick);
    // ASSERT_EQ cannot be used in a function that returns a value, so after a failed render the
    // bytes are still returned and compared.
    EXPECT_EQ(tracer.render(), views::raytracer::result::finished);
    return image.bytes();
}

TEST(RtAcceleration, SwitchesLeaveTheRoomsPictureAsItIs)
{
    const int w = 64, h = 48;
    // Both switches off is the plain walk. The cases below turn on both, then each alone, so a
    // failure shows which switch changes the picture.
    const std::vector<unsigned char> reference = render_room(w, h, false, false, nullptr);
    EXPECT_EQ(render_room(w, h, true, true, nullptr), reference);
    EXPECT_EQ(render_room(w, h, true, false, nullptr), reference);
    EXPECT_EQ(render_room(w, h, false, true, nullptr), reference);
}

TEST(RtAcceleration, PickingPictureGivesTheSamePicture)
{
    const int w = 64, h = 48;
    zeltest::fixture_room room(w, h);
    traced_pick pick(room.space);
    EXPECT_EQ(render_room(w, h, true, true, &pick), render_room(w, h, true, true, nullptr));
}

// A checkered texture (name 3) and a normal map tilting the normals (name 4).
class checker_textures : public views::rt_texture_source
{
public:
    void read_texture(unsigned name, views::texture_data& out) override
    {
        // Clears what the caller's object held, because the pixels are appended below; an unknown
        // name thus leaves an empty texture.
        out = views::texture_data();
        if (name != 3 && name != 4)
            return;
        out.width = 8;
        out.height = 4;
        for (int i = 0; i < out.width * out.height; ++i) {
            // Column plus row, odd or even: texel 1 is dark, and so is texel 8, the first of the
            // second row, which shifts the pattern by one.
            const bool dark = (i % 8 + i / 8) % 2 != 0;
            const unsigned char texel[2][4] = {{230, 120, 30, 255}, {40, 120, 200, 255}};
            const unsigned char normal[2][4] = {{160, 128, 230, 255}, {100, 128, 230, 255}};
            const unsigned char* p = name == 3 ? texel[dark] : normal[dark];
            out.pixels.insert(out.pixels.end(), p, p + 4);
        }
    }
};

// The traced picking picture, made once and handed out again.
class replayed_pick : public views::rt_pick_pass
{
public:
    explicit replayed_pick(const views::scene_space& space) : m_traced(space) {}
    void run(const camera& cam, const projector& proj, std::vector<primitives::basic_object*>& image,
             std::vector<primitives::basic_object*>& drawn) override
    {
        // Later calls ignore cam and proj, so one object serves a single room, view and size only.
        // It saves testing every pixel against every mesh again for each thread count.
        if (!m_made) {
            m_traced.run(cam, proj, m_image, m_drawn);
            m_made = true;
        }
        image = m_image;
        drawn = m_drawn;
    }

private:
    traced_pick m_traced;
    bool m_made = false;
    std::vector<primitives::basic_object*> m_image;
    std::vector<primitives::basic_object*> m_drawn;
};

// The room's picture on every thread count is the one-thread picture, byte
// for byte: shadows through glass, reflections, a textured and normal-mapped
// rug, with and without a picking picture, at sizes of one row and one column.
TEST(RtThreads, EveryThreadCountDrawsTheOneThreadPicture)
{
    // The 120 rows of the first size divide evenly by 2 and 3, the 77 of the second by neither.
    for (const auto& [w, h] : {std::pair{160, 120}, std::pair{333, 77}, std::pair{1, 40}, std::pair{40, 1}}) {
        zeltest::fixture_room room(w, h);
        auto& rug = room.space.add_object("rug").add(zeltest::make_quad(0, 0, 9000, 6000, graphics::color(200, 200, 200)));
        // Laid on the floor, facing up.
        rug.set_orientation(V3(1, 0, 0), -90.0);
        rug.set_position(V3(12000, 10, 27000));
        rug.set_texcoord(0, texcoord{0.0f, 0.0f});
        // The coordinates run to 3 and 2, past the 0 to 1 of a single texture, so lookups outside
        // that range are covered too.
        rug.set_texcoord(1, texcoord{3.0f, 0.0f});
        rug.set_texcoord(2, texcoord{3.0f, 2.0f});
        rug.set_texcoord(3, texcoord{0.0f, 2.0f});
        rug.set_texgen_mode(graphics::texgen_mesh);
        rug.enable_texturing(true);
        // The ids 3 and 4 are the names checker_textures answers; any other would yield an empty
        // texture.
        rug.set_texture_id(3);
        rug.set_norm_map_id(4);
        rug.set_texture_mode(graphics::texture_mode(0));
        checker_textures textures;
        replayed_pick pick(room.space);
        // The casts give both list elements one type; a bare nullptr beside a replayed_pick
        // pointer would not compile.
        for (views::rt_pick_pass* pass : {static_cast<views::rt_pick_pass*>(nullptr), static_cast<views::rt_pick_pass*>(&pick)}) {
            std::vector<unsigned char> reference;
            // 1 has to come first, as its picture is the reference for the others. The reference
            // is made separately with and without the picking picture.
            for (const int threads : {1, 2, 3, 0}) {
                views::rt_image image(w, h);
                views::raytracer tracer;
                room.bind(tracer, image);
                tracer.set_texture_source(&textures);
                tracer.set_pick_pass(pass);
                tracer.set_thread_count(threads);
                ASSERT_EQ(tracer.render(), views::raytracer::result::finished);
                if (threads == 1) {
                    reference = image.bytes();
                    continue;
                }
                // Comparing inside EXPECT_TRUE keeps a failure from printing the contents of both
                // pictures.
                EXPECT_TRUE(image.bytes() == reference)
                    << w << " x " << h << " on " << threads << " threads, picking picture " << (pass != nullptr);
            }
        }
    }
}

struct distance_case
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    V3 point;
    double expected;
};

class RtMeshDistance : public testing::TestWithParam<distance_case>
{
};

TEST_P(RtMeshDistance, NearestPointOfTheSurface)
{
    // The triangle (0, 0, 0), (100, 0, 0), (0, 100, 0) and a degenerate face on
    // the line x = y = 200 (skipped; its corners still count as vertices).
    indexedfaceset mesh;
    mesh.m_vertices.resize(5);
    mesh.m_vertices[0] = V3(0, 0, 0);
    mesh.m_vertices[1] = V3(100, 0, 0);
    mesh.m_vertices[2] = V3(0, 100, 0);
    mesh.m_vertices[3] = V3(200, 200, 0);
    mesh.m_vertices[4] = V3(200, 200, 50);
    mesh.m_faces.resize(2);
    mesh.m_faces[0] = face(0, 1, 2);
    // Using vertex 3 twice gives a face without area.
    mesh.m_faces[1] = face(3, 4, 3);
    EXPECT_NEAR(views::mesh_distance(mesh, GetParam().point), GetParam().expected, 1e-9);
}

// Beside the edge the nearest point is (50, 0, 0), 40 and 30 away, hence 50. Beyond the long edge
// it is (50, 50, 0). The last point lies on the degenerate face's own line, where counting that
// face would give 0; its nearest corner (200, 200, 0) gives 20.
INSTANTIATE_TEST_SUITE_P(
    Points, RtMeshDistance,
    testing::Values(distance_case{"above_inside", V3(20, 20, 30), 30.0},
                    distance_case{"beside_an_edge", V3(50, -40, 30), 50.0},
                    distance_case{"beyond_the_long_edge", V3(100, 100, 0), std::sqrt(2.0) * 50.0},
                    distance_case{"near_a_corner", V3(-30, -40, 0), 50.0},
                    distance_case{"near_the_degenerate_face", V3(200, 200, 20), 20.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtMeshDistance, MeshWithoutVerticesIsFarFromEverything)
{
    indexedfaceset mesh;
    // The result is finite, about 1.34e154, so it compares as farther than any real distance and
    // its square does not overflow.
    EXPECT_EQ(views::mesh_distance(mesh, V3(1, 2, 3)), std::sqrt(std::numeric_limits<double>::max()));
}

} // namespace Main_views_rt_accel_test
