// Cameras, projectors and the projection chain between world points and
// window coordinates.
#include "graphics/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

namespace graphics_projection_test {

using M4 = matrix<double, 4>;
using V3 = vector3<double>;

void expect_vector(const V3& v, double x, double y, double z, double tol = 1e-9)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

// Walks the 16 values in storage order rather than by row and column, so the index printed on
// failure is an offset into data(). Pass 0.0 where both matrices must come from the very same
// calculation.
void expect_matrix(const M4& actual, const M4& expected, double tol = 1e-12)
{
    for (unsigned i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.data()[i], expected.data()[i], tol) << "value " << i;
}

TEST(Camera, DefaultsAndNormalisedDirections)
{
    const camera def;
    EXPECT_EQ(def.get_position(), V3(0, 0, 0));
    EXPECT_EQ(def.get_direction(), V3(0, 0, -1));
    EXPECT_EQ(def.get_updir(), V3(0, 1, 0));
    EXPECT_EQ(def.get_scene_rotation(), 0.0);

    // The direction (0, 0, -5) has length 5 and is stored as (0, 0, -1). The division is exact
    // here, so EXPECT_EQ can be used instead of a tolerance.
    const camera c(V3(1, 2, 3), V3(0, 0, -5));
    EXPECT_EQ(c.get_position(), V3(1, 2, 3));
    EXPECT_EQ(c.get_direction(), V3(0, 0, -1));
    EXPECT_EQ(c.get_updir(), V3(0, 1, 0));

    // The up direction is normalised but not made perpendicular.
    const camera tilted(V3(0, 0, 0), V3(0, 0, -1), V3(0, 3, 4));
    // (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8). Its dot product with the direction (0, 0,
    // -1) stays -0.8, which shows that no perpendicular part was taken.
    expect_vector(tilted.get_updir(), 0, 0.6, 0.8, 1e-15);

    // A zero direction has no length to divide by. It has to stay zero rather than turn into NaN
    // values; SingularChainsThrow relies on such a camera.
    const camera zero(V3(0, 0, 0), V3(0, 0, 0));
    EXPECT_EQ(zero.get_direction(), V3(0, 0, 0));
}

TEST(Camera, SettersLookAtAndComparison)
{
    camera c;
    c.set_direction(V3(3, 0, 4));
    expect_vector(c.get_direction(), 0.6, 0, 0.8, 1e-15);
    // A length of 1e-13 already counts as zero when normalising, so the result is the zero vector
    // and not (0, 0, 1).
    c.set_updir(V3(0, 0, 1e-13));
    EXPECT_EQ(c.get_updir(), V3(0, 0, 0));
    c.set_position(V3(1, 1, 1));
    // look_at takes target minus position: (1, 1, -9) - (1, 1, 1) = (0, 0, -10), normalised to (0,
    // 0, -1). The position therefore has to be set first. A target equal to the position, as in
    // the next call, leaves a zero direction.
    c.look_at(V3(1, 1, -9));
    EXPECT_EQ(c.get_direction(), V3(0, 0, -1));
    c.look_at(V3(1, 1, 1));
    EXPECT_EQ(c.get_direction(), V3(0, 0, 0));

    camera a, b;
    b.set_scene_rotation(30.0);
    EXPECT_EQ(b.get_scene_rotation(), 30.0);
    // The scene rotation takes no part in the comparison: 0 and 30 degrees still compare equal,
    // while a position change of only 1e-9 below makes the cameras differ.
    EXPECT_TRUE(a == b);
    b.set_position(V3(0, 0, 1e-9));
    EXPECT_TRUE(a != b);
}

TEST(Camera, MatrixIsTheViewMatrix)
{
    const camera c(V3(1, 2, 3), V3(1, 0, -1), V3(0, 1, 0));
    M4 m, expected;
    c.get_matrix(m);
    calc_view_matrix(c.get_position(), c.get_direction(), c.get_updir(), expected);
    expect_matrix(m, expected, 0.0);
}

TEST(Projector, DefaultsOfEachKind)
{
    const perspective_projector p;
    EXPECT_EQ(p.get_hfov(), 60.0);
    // The default is the rounded literal 1.3333, not 4.0 / 3.0, so an exact comparison with the
    // 800 to 600 ratio of the viewport would fail.
    EXPECT_EQ(p.get_aspect_ratio(), 1.3333);
    EXPECT_EQ(p.get_nearplane_distance(), 1.0);
    EXPECT_EQ(p.get_farplane_distance(), 50.0);
    double x, y, w, h;
    p.get_viewport(x, y, w, h);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(w, 800.0);
    EXPECT_EQ(h, 600.0);

    const orthographic_projector o;
    EXPECT_EQ(o.width(), 4.0);
    EXPECT_EQ(o.height(), 3.0);
}

TEST(Projector, MatrixIsViewportTimesProjection)
{
    perspective_projector p(45, 2, 10, 1000);
    p.set_viewport(5, 6, 640, 320);
    M4 viewport, projection, m;
    calc_viewport_matrix(5, 6, 640, 320, viewport);
    calc_perspective_matrix(45, 2, 10, 1000, projection);
    p.get_matrix(m);
    // Points are column vectors, so the right-hand factor acts first: projection, then viewport.
    // Swapping the factors would give a different matrix.
    expect_matrix(m, viewport * projection);
    p.get_viewport_matrix(m);
    expect_matrix(m, viewport, 0.0);
}

TEST(OrthographicProjector, SizeAndBoxParameters)
{
    orthographic_projector o(8, 6, 1, 100);
    EXPECT_EQ(o.width(), 8.0);
    EXPECT_EQ(o.height(), 6.0);
    EXPECT_EQ(o.get_nearplane_distance(), 1.0);
    EXPECT_EQ(o.get_farplane_distance(), 100.0);
    M4 m, expected;
    o.get_projection_matrix(m);
    // A width of 8 and a height of 6 are centred on the view axis, which gives the box -4 to 4 and
    // -3 to 3.
    calc_ortho_matrix(-4, 4, -3, 3, 1, 100, expected);
    expect_matrix(m, expected, 0.0);
    // Parallel projection has one view vector for all points, the reverse of the camera direction.
    // The default camera looks along (0, 0, -1), so the point (5, 5, 5) has no influence on the
    // result (0, 0, 1).
    expect_vector(o.get_viewvector(V3(5, 5, 5), camera()), 0, 0, 1, 0.0);

    // Bottom comes before top in the arguments.
    o.set_ortho_params(-1, 3, -2, 4, 2, 20);
    EXPECT_EQ(o.width(), 4.0);
    EXPECT_EQ(o.height(), 6.0);
    o.get_projection_matrix(m);
    // The box is off centre, so the matrix has a translation: -(3 + -1) / (3 - -1) = -0.5 in x and
    // -(4 + -2) / (4 - -2) = -1/3 in y. Exchanged bottom and top arguments would change the sign
    // of the y value.
    EXPECT_DOUBLE_EQ(m(0, 3), -0.5);
    EXPECT_DOUBLE_EQ(m(1, 3), -1.0 / 3.0);
    // The four-argument overload takes width and height in place of the box edges.
    o.set_ortho_params(10, 5, 1, 2);
    EXPECT_EQ(o.width(), 10.0);
    EXPECT_EQ(o.height(), 5.0);
}

TEST(PerspectiveProjector, ViewVectorPointsAtTheEye)
{
    const camera c(V3(0, 0, 10), V3(0, 0, -1));
    const perspective_projector p;
    expect_vector(p.get_viewvector(V3(0, 0, 0), c), 0, 0, 1, 0.0);
    // Eye minus point is (0, 0, 10) - (3, 0, 6) = (-3, 0, 4), of length 5, hence (-0.6, 0, 0.8).
    // Unlike in the orthographic case, the vector depends on the point.
    expect_vector(p.get_viewvector(V3(3, 0, 6), c), -0.6, 0, 0.8, 1e-15);
    const persp_projector_ex ex(-1, 1, -1, 1, 1, 50);
    expect_vector(ex.get_viewvector(V3(0, 10, 10), c), 0, -1, 0, 0.0);
}

TEST(PerspectiveProjector, CloneCopiesEverythingAndIsIndependent)
{
    perspective_projector p(75, 1.5, 2, 200);
    p.set_viewport(1, 2, 300, 200);
    // clone() returns a raw pointer that the caller owns. The cast proves that the copy kept its
    // concrete type behind the projector pointer.
    std::unique_ptr<projector> copy(p.clone());
    auto* pc = dynamic_cast<perspective_projector*>(copy.get());
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->get_hfov(), 75.0);
    EXPECT_EQ(pc->get_aspect_ratio(), 1.5);
    EXPECT_EQ(pc->get_nearplane_distance(), 2.0);
    EXPECT_EQ(pc->get_farplane_distance(), 200.0);
    double x, y, w, h;
    pc->get_viewport(x, y, w, h);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(h, 200.0);
    // Changing the copy and then reading the original shows that the two share neither the field
    // of view nor the viewport.
    pc->set_hfov(30);
    pc->set_viewport(0, 0, 10, 10);
    EXPECT_EQ(p.get_hfov(), 75.0);
    p.get_viewport(x, y, w, h);
    EXPECT_EQ(w, 300.0);

    // The source is a temporary that is gone after this statement, so the clone may not refer back
    // to it.
    std::unique_ptr<projector> ortho(orthographic_projector(8, 6, 1, 100).clone());
    ASSERT_NE(dynamic_cast<orthographic_projector*>(ortho.get()), nullptr);
    EXPECT_EQ(static_cast<orthographic_projector*>(ortho.get())->width(), 8.0);
    std::unique_ptr<projector> ex(persp_projector_ex(-1, 2, -3, 4, 5, 60).clone());
    M4 a, b;
    ex->get_projection_matrix(a);
    calc_perspective_matrix(-1, 2, -3, 4, 5, 60, b);
    expect_matrix(a, b, 0.0);
}

TEST(Projection, DefaultsProjectStraightAheadToTheViewportCentre)
{
    const camera cam;
    const perspective_projector proj;
    // Window z runs from -1 on the near plane, here at distance 1, to 1 on the far plane at
    // distance 50. The x and y values are the middle of the default 800 by 600 viewport.
    expect_vector(project(V3(0, 0, -1), cam, proj), 400, 300, -1);
    expect_vector(project(V3(0, 0, -50), cam, proj), 400, 300, 1);
    // Without a window z, unproject returns the point on the far plane, so the result lies at z =
    // -50.
    expect_vector(unproject(400, 300, cam, proj), 0, 0, -50, 1e-6);
    expect_vector(unproject(V3(400, 300, -1), cam, proj), 0, 0, -1, 1e-9);
}

TEST(Projection, WindowXRightYDownFromTheTopLeft)
{
    const camera cam;
    perspective_projector proj(90, 2, 1, 50);
    // On the near plane, x = 1 is the right edge (horizontal field of view) and
    // y = 1/aspect the top edge.
    expect_vector(project(V3(1, 0, -1), cam, proj), 800, 300, -1);
    expect_vector(project(V3(0, 0.5, -1), cam, proj), 400, 0, -1);
    expect_vector(project(V3(-1, -0.5, -1), cam, proj), 0, 600, -1);
    // With the origin at (100, 50) and a size of 200 by 100, the top right corner of the near
    // plane lands on x = 100 + 200 and y = 50.
    proj.set_viewport(100, 50, 200, 100);
    expect_vector(project(V3(1, 0.5, -1), cam, proj), 300, 50, -1);
}

TEST(Projection, UnprojectInvertsProject)
{
    const camera cam(V3(100, 200, 300), V3(-1, -0.5, -2), V3(0, 1, 0));
    const perspective_projector persp(50, 1.5, 10, 5000);
    const orthographic_projector ortho(400, 300, 10, 5000);
    const persp_projector_ex ex(-3, 5, -2, 4, 10, 5000);
    // The fixed seed repeats the same points on each run, so a failure can be reproduced.
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> d(-100, 100);
    for (const projector* proj : {static_cast<const projector*>(&persp), static_cast<const projector*>(&ortho),
                                  static_cast<const projector*>(&ex)})
        for (int i = 0; i < 10; ++i) {
            // The offsets change the depth by at most about 153 along this direction, so points
            // lie roughly 47 to 353 in front of the eye, between the planes at 10 and 5000.
            const V3 world = cam.get_position() + cam.get_direction() * 200.0 + V3(d(rng), d(rng), d(rng));
            const V3 window = project(world, cam, *proj);
            expect_vector(unproject(window, cam, *proj), world.x, world.y, world.z, 1e-6);
            expect_vector(camera2worldspace(worldspace2camera(world, cam), cam), world.x, world.y, world.z, 1e-9);
            // Stopping at camera space splits the chain in two. The halves have to agree with the
            // direct project and unproject results, so a fault can be traced to the view or to the
            // projector part.
            const V3 in_camera = worldspace2camera(world, cam);
            expect_vector(camera2screen(in_camera, *proj), window.x, window.y, window.z, 1e-6);
            expect_vector(screen2camera(window, *proj), in_camera.x, in_camera.y, in_camera.z, 1e-6);
        }
}

TEST(Projection, SingularChainsThrow)
{
    perspective_projector flat;
    // A viewport of width 0 scales x by 0, so the combined matrix has determinant 0 and
    // unprojecting needs an inverse that does not exist.
    flat.set_viewport(0, 0, 0, 600);
    const char* text = "Determinant is 0, cannot create inverse";
    try {
        unproject(V3(1, 1, 1), camera(), flat);
        FAIL() << "no exception";
    } catch (const EMatrix& e) {
        EXPECT_STREQ(e.what(), text);
    }
    EXPECT_THROW(unproject(1, 1, camera(), flat), EMatrix);
    EXPECT_THROW(screen2camera(V3(1, 1, 1), flat), EMatrix);
    // A zero direction makes the view matrix itself singular, so this chain fails without any
    // projector being involved.
    const camera blind(V3(0, 0, 0), V3(0, 0, 0));
    EXPECT_THROW(camera2worldspace(V3(1, 1, 1), blind), EMatrix);
}

TEST(Transform, MovesTheCameraAndResetsTheSceneRotation)
{
    camera c(V3(1, 0, 0), V3(0, 0, -1), V3(0, 1, 0));
    c.set_scene_rotation(15);
    M4 m;
    // A quarter turn about y takes (1, 0, 0) to (0, 0, -1), and the scaling doubles that to (0, 0,
    // -2). The direction (0, 0, -1) turns to (-1, 0, 0) and keeps length 1, because directions are
    // normalised after the scaling.
    make_rotation_matrix(m, 90, 0, 1, 0);
    append_scaling(m, 2, 2, 2);
    const camera t = transform(c, m);
    expect_vector(t.get_position(), 0, 0, -2, 1e-12);
    expect_vector(t.get_direction(), -1, 0, 0, 1e-12);
    expect_vector(t.get_updir(), 0, 1, 0, 1e-12);
    EXPECT_EQ(t.get_scene_rotation(), 0.0);
}

TEST(EqualCamDirs, WithinOneMillionth)
{
    // The z values differ by 1e-7, inside the limit of 1e-6; the next pair differs by 1e-5 and is
    // outside it.
    EXPECT_TRUE(equal_cam_dirs(V3(0, 0, -1), V3(0, 0, -1.0000001)));
    EXPECT_FALSE(equal_cam_dirs(V3(0, 0, -1), V3(0, 0, -1.00001)));
    EXPECT_FALSE(equal_cam_dirs(V3(0, 0, -1), V3(0, 0, 1)));
}

TEST(CalcTransformationMatrix, IsViewportProjectionView)
{
    const camera cam(V3(1, 2, 3), V3(0, -1, -1));
    const perspective_projector proj(70, 1.2, 5, 500);
    M4 p, c;
    proj.get_matrix(p);
    cam.get_matrix(c);
    // The camera matrix stands on the right because it acts first on a world point. The tolerance
    // of 0 demands the same product, not just a close one.
    expect_matrix(calc_transformation_matrix(cam, proj), p * c, 0.0);
}

} // namespace graphics_projection_test
