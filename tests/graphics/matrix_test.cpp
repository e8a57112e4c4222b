// Matrix math: storage order, view, projection and viewport matrices,
// transforms, rotation, inverse and its error, and the 3D tests.
#include "graphics/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace graphics_matrix_test {

using M4 = matrix<double, 4>;
using V3 = vector3<double>;

// Unit scaling on all three axes gives the identity, provided make_scaling_matrix also sets
// element (3, 3) to 1. Each call returns a fresh matrix, so tests may overwrite elements of the
// result.
M4 identity()
{
    M4 m;
    make_scaling_matrix(m, 1, 1, 1);
    return m;
}

// Compares element by element, so a failure names the row and column. The default tolerance suits
// small round inputs; tests that multiply random matrices pass a wider one.
void expect_matrix(const M4& actual, const M4& expected, double tol = 1e-12)
{
    for (unsigned r = 0; r < 4; ++r)
        for (unsigned c = 0; c < 4; ++c)
            EXPECT_NEAR(actual(r, c), expected(r, c), tol) << "element (" << r << ", " << c << ")";
}

void expect_vector(const V3& v, double x, double y, double z, double tol = 1e-12)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

// Entries lie in [-5, 5). The generator is taken by reference so that its state moves on: two
// calls with the same rng give two different matrices, while the fixed seed in each test keeps the
// run repeatable.
M4 random_matrix(std::mt19937& rng)
{
    std::uniform_real_distribution<double> d(-5.0, 5.0);
    M4 m;
    for (unsigned r = 0; r < 4; ++r)
        for (unsigned c = 0; c < 4; ++c)
            m(r, c) = d(rng);
    return m;
}

TEST(Matrix, DefaultIsZeroAndStorageIsColumnAfterColumn)
{
    M4 m;
    for (unsigned i = 0; i < 16; ++i)
        EXPECT_EQ(m.data()[i], 0.0);
    m(1, 3) = 7.0;
    // Element (row 1, column 3) sits at 4 * 3 + 1 = 13: the column picks the block of four, the
    // row the place inside it. A translation therefore fills 12, 13 and 14, the top of the last
    // column.
    EXPECT_EQ(m.data()[4 * 3 + 1], 7.0);
    M4 t;
    make_translation_matrix(t, 1, 2, 3);
    EXPECT_EQ(t.data()[12], 1.0);
    EXPECT_EQ(t.data()[13], 2.0);
    EXPECT_EQ(t.data()[14], 3.0);
    EXPECT_EQ(t.data()[15], 1.0);
}

TEST(Matrix, ProductMayReplaceEitherFactor)
{
    std::mt19937 rng(3);
    const M4 a = random_matrix(rng), b = random_matrix(rng);
    // The sums below use +=, so they rely on a new matrix starting at zero.
    M4 expected;
    for (unsigned r = 0; r < 4; ++r)
        for (unsigned c = 0; c < 4; ++c)
            for (unsigned k = 0; k < 4; ++k)
                expected(r, c) += a(r, k) * b(k, c);
    expect_matrix(a * b, expected);
    // The target is also a factor here. A product that wrote into its left operand while still
    // reading it would spoil later elements; the second half checks the same for the right
    // operand.
    M4 x = a;
    x = x * b;
    expect_matrix(x, expected);
    M4 y = b;
    y = a * y;
    expect_matrix(y, expected);
}

TEST(ViewMatrix, LookingDownMinusZFromTheOriginIsTheIdentity)
{
    M4 m;
    calc_view_matrix(V3(0, 0, 0), V3(0, 0, -1), V3(0, 1, 0), m);
    expect_matrix(m, identity());
    // The second argument is a direction, not a target point: from (1, 2, 3) along (0, 0, -1)
    // there is no turn, so only the opposite translation remains.
    calc_view_matrix(V3(1, 2, 3), V3(0, 0, -1), V3(0, 1, 0), m);
    M4 expected;
    make_translation_matrix(expected, -1, -2, -3);
    expect_matrix(m, expected);
    // Looking along +x with a tilted up vector: the eye maps to the origin and
    // the direction onto −z.
    calc_view_matrix(V3(5, 0, 0), V3(2, 0, 0), V3(0, 1, 1), m);
    expect_vector(transform_vector(m, V3(5, 0, 0)), 0, 0, 0);
    // The direction passed in has length 2, yet a point one unit ahead of the eye lands at z = -1,
    // so its length must not scale the view.
    expect_vector(transform_vector(m, V3(6, 0, 0)), 0, 0, -1);
}

TEST(PerspectiveMatrix, NinetyDegreesSquare)
{
    M4 m;
    calc_perspective_matrix(90, 1, 1, 50, m);
    M4 expected;
    // At 90 degrees the scale is 1 / tan(45°) = 1. With near 1 and far 50, the depth terms are
    // -(50 + 1) / (50 - 1) and -2 * 50 * 1 / (50 - 1). The -1 in the bottom row makes w equal to
    // -z.
    expected(0, 0) = 1;
    expected(1, 1) = 1;
    expected(2, 2) = -51.0 / 49.0;
    expected(2, 3) = -100.0 / 49.0;
    expected(3, 2) = -1;
    expect_matrix(m, expected);
    // The field of view is horizontal: y is scaled by the aspect ratio.
    calc_perspective_matrix(90, 2, 1, 50, m);
    EXPECT_NEAR(m(0, 0), 1.0, 1e-12);
    EXPECT_NEAR(m(1, 1), 2.0, 1e-12);
}

TEST(PerspectiveMatrix, SymmetricFrustumEqualsTheFieldOfViewForm)
{
    M4 fov, frustum;
    calc_perspective_matrix(90, 1, 1, 50, fov);
    // Half of 90 degrees is 45, so at near distance 1 the window reaches from -1 to 1 in x and y.
    calc_perspective_matrix(-1, 1, -1, 1, 1, 50, frustum);
    expect_matrix(frustum, fov);
    calc_perspective_matrix(0, 2, -1, 3, 2, 10, frustum);
    // Off-centre window, left 0, right 2, bottom -1, top 3, near 2: 2 * 2 / 2 = 2 and 2 * 2 / 4 =
    // 1 are the scales, (2 + 0) / 2 = 1 and (3 - 1) / 4 = 0.5 the shifts.
    EXPECT_DOUBLE_EQ(frustum(0, 0), 2.0);
    EXPECT_DOUBLE_EQ(frustum(1, 1), 1.0);
    EXPECT_DOUBLE_EQ(frustum(0, 2), 1.0);
    EXPECT_DOUBLE_EQ(frustum(1, 2), 0.5);
    EXPECT_DOUBLE_EQ(frustum(2, 3), -40.0 / 8.0);
}

TEST(OrthoMatrix, CentredAndBoxForms)
{
    M4 centred, box;
    calc_ortho_matrix(8, 6, 1, 101, centred);
    calc_ortho_matrix(-4, 4, -3, 3, 1, 101, box);
    expect_matrix(box, centred);
    // 2 / 8 = 0.25 for the width; depth runs over 101 - 1 = 100, giving -2 / 100 and -(101 + 1) /
    // 100.
    EXPECT_DOUBLE_EQ(centred(0, 0), 0.25);
    EXPECT_DOUBLE_EQ(centred(2, 2), -0.02);
    EXPECT_DOUBLE_EQ(centred(2, 3), -1.02);
    EXPECT_EQ(centred(3, 3), 1.0);
    calc_ortho_matrix(0, 2, 0, 4, 1, 101, box);
    // Near and far are distances along -z, so the near corner has z = -1 and the far one z = -101.
    expect_vector(transform_vector(box, V3(0, 0, -1)), -1, -1, -1);
    expect_vector(transform_vector(box, V3(2, 4, -101)), 1, 1, 1);
}

TEST(ViewportMatrix, DeviceCornersOntoTheWindowWithYDown)
{
    M4 m;
    calc_viewport_matrix(0, 0, 800, 600, m);
    expect_vector(transform_vector(m, V3(-1, 1, 0.25)), 0, 0, 0.25);
    expect_vector(transform_vector(m, V3(1, -1, -0.5)), 800, 600, -0.5);
    calc_viewport_matrix(10, 20, 100, 50, m);
    // The device centre goes to the window centre: 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45. Depth
    // passes through unchanged.
    expect_vector(transform_vector(m, V3(0, 0, 1)), 60, 45, 1);
}

TEST(RotationMatrix, RightHandedAboutAnyAxisLength)
{
    // The axis (0, 0, 2) must act like (0, 0, 1), and 120 degrees about (1, 1, 1) carries x onto
    // y. A zero angle leaves the vector as it is.
    struct
    {
        double angle, ax, ay, az;
        V3 in, out;
    } cases[] = {{90, 0, 0, 1, V3(1, 0, 0), V3(0, 1, 0)},  {90, 0, 0, 2, V3(1, 0, 0), V3(0, 1, 0)},
                 {90, 1, 0, 0, V3(0, 1, 0), V3(0, 0, 1)},  {90, 0, 1, 0, V3(0, 0, 1), V3(1, 0, 0)},
                 {-90, 0, 0, 1, V3(1, 0, 0), V3(0, -1, 0)}, {120, 1, 1, 1, V3(1, 0, 0), V3(0, 1, 0)},
                 {0, 3, 4, 5, V3(1, 2, 3), V3(1, 2, 3)}};
    for (const auto& tc : cases) {
        M4 m;
        make_rotation_matrix(m, tc.angle, tc.ax, tc.ay, tc.az);
        expect_vector(transform_vector(m, tc.in), tc.out.x, tc.out.y, tc.out.z);
        EXPECT_EQ(m(3, 3), 1.0);
        EXPECT_EQ(m(0, 3), 0.0);
        EXPECT_EQ(m(3, 0), 0.0);
    }
}

TEST(TransformVector, DividesByWAndTheThreeByThreeFormIgnoresTranslation)
{
    M4 m = identity();
    m(3, 3) = 0.0;
    m(3, 2) = 1.0; // w = z
    // The point (2, 4, 2) gets w = 2, so every component is halved.
    expect_vector(transform_vector(m, V3(2, 4, 2)), 1, 2, 1);

    M4 t;
    make_translation_matrix(t, 10, 20, 30);
    expect_vector(transform_vector(t, V3(1, 2, 3)), 11, 22, 33);
    expect_vector(transform_vector_3x3(t, V3(1, 2, 3)), 1, 2, 3);

    // The output forms may write into their input.
    V3 v(1, 2, 3);
    transform_vector(t, v, v);
    expect_vector(v, 11, 22, 33);
    M4 r;
    make_rotation_matrix(r, 90, 0, 0, 1);
    V3 d(1, 0, 0);
    // This case shows an early write: the new y comes from the old x. If x were replaced by 0
    // first, y would come out as 0 instead of 1.
    transform_vector_3x3(r, d, d);
    expect_vector(d, 0, 1, 0);
}

TEST(AppendTransforms, EqualProductsOnTheRight)
{
    std::mt19937 rng(11);
    const M4 base = random_matrix(rng);
    M4 t, r, s;
    make_translation_matrix(t, 1, -2, 3);
    make_rotation_matrix(r, 33, 1, 2, 3);
    make_scaling_matrix(s, 2, 3, 4);

    M4 m = base;
    append_translation(m, 1, -2, 3);
    // The appended transform stands on the right, so it acts on a vector before base does.
    expect_matrix(m, base * t, 1e-9);
    m = base;
    append_rotation(m, 33, 1, 2, 3);
    expect_matrix(m, base * r, 1e-9);

    // Scaling touches rows 0 to 2 only: equal to the product for an affine matrix.
    M4 affine = base;
    for (unsigned c = 0; c < 4; ++c)
        affine(3, c) = c == 3 ? 1.0 : 0.0;
    m = affine;
    append_scaling(m, 2, 3, 4);
    expect_matrix(m, affine * s, 1e-9);
    m = base;
    append_scaling(m, 2, 3, 4);
    // A full product would also scale the first three elements of the bottom row; here they must
    // stay exactly equal.
    for (unsigned c = 0; c < 4; ++c)
        EXPECT_EQ(m(3, c), base(3, c));
}

TEST(Inverse, ZeroDeterminantThrows)
{
    // Both matrices are singular: one is all zero, the other has an empty third row.
    for (const M4& singular : {M4(), [] {
             M4 m = identity();
             m(2, 2) = 0.0;
             return m;
         }()}) {
        // A plain try block is used because the message is checked as well as the type.
        try {
            inverse(singular);
            FAIL() << "no exception";
        } catch (const EMatrix& e) {
            EXPECT_STREQ(e.what(), "Determinant is 0, cannot create inverse");
        }
    }
}

TEST(Inverse, OfATranslationAndOfGeneralMatrices)
{
    M4 t, expected;
    make_translation_matrix(t, 1, 2, 3);
    make_translation_matrix(expected, -1, -2, -3);
    expect_matrix(inverse(t), expected);

    std::mt19937 rng(7);
    for (int i = 0; i < 20; ++i) {
        const M4 m = random_matrix(rng);
        // Inverting random matrices magnifies rounding errors, hence the wider tolerance.
        expect_matrix(m * inverse(m), identity(), 1e-9);
    }
}

TEST(Determinant, AndTranspose)
{
    M4 s;
    make_scaling_matrix(s, 2, 3, 4);
    EXPECT_DOUBLE_EQ(determinant(s), 24.0);
    M4 swap = identity();
    // Exchanging two rows of the identity flips the sign of its determinant from 1 to -1.
    swap(0, 0) = swap(1, 1) = 0.0;
    swap(0, 1) = swap(1, 0) = 1.0;
    EXPECT_DOUBLE_EQ(determinant(swap), -1.0);

    std::mt19937 rng(9);
    const M4 a = random_matrix(rng), b = random_matrix(rng);
    // The tolerance is relative, since the determinant of a product of random matrices can be
    // large.
    EXPECT_NEAR(determinant(a * b), determinant(a) * determinant(b), 1e-6 * std::fabs(determinant(a * b)));
    const M4 at = transpose(a);
    for (unsigned r = 0; r < 4; ++r)
        for (unsigned c = 0; c < 4; ++c)
            EXPECT_EQ(at(r, c), a(c, r));
    EXPECT_NEAR(determinant(at), determinant(a), 1e-9);
}

TEST(RayTriangle, HitsFromEitherSideAndWritesTBehindTheOrigin)
{
    const V3 p(0, 0, 0), q(1, 0, 0), r(0, 1, 0);
    struct
    {
        V3 origin, dir;
        bool hit;
        double t; // NAN: t is not written
    } cases[] = {
        {V3(0.2, 0.2, 1), V3(0, 0, -1), true, 1.0},
        {V3(0.2, 0.2, -1), V3(0, 0, -1), false, -1.0},
        {V3(0.2, 0.2, -1), V3(0, 0, 1), true, 1.0},        // back face
        {V3(0.2, 0.2, 2), V3(0, 0, -2), true, 1.0},        // t in units of dir
        {V3(0.2, 0.2, 1), V3(1, 0, 0), false, NAN},         // parallel
        {V3(-0.2, 0.2, 1), V3(0, 0, -1), false, NAN},       // u < 0
        {V3(0.6, 0.6, 1), V3(0, 0, -1), false, NAN},        // u + w > 1
        {V3(0.2, 0.2, 0), V3(0, 0, -1), false, 0.0},        // at the origin
    };
    for (const auto& tc : cases) {
        // Starts as NaN in each case, so a call that leaves t alone can be told from one that
        // writes it. A hit needs t above 0: the ray starting on the plane writes 0 but misses.
        double t = NAN;
        EXPECT_EQ(ray_triangle_intersection(tc.origin, tc.dir, p, q, r, &t), tc.hit);
        // NaN never compares as near to anything, so the unwritten cases need their own check.
        if (std::isnan(tc.t))
            EXPECT_TRUE(std::isnan(t));
        else
            EXPECT_NEAR(t, tc.t, 1e-12);
    }
}

TEST(Colinear, StraightOrTurningBackWithinTheAngle)
{
    EXPECT_TRUE(colinear(V3(0, 0, 0), V3(1, 0, 0), V3(2, 0, 0), 0.01));
    EXPECT_TRUE(colinear(V3(0, 0, 0), V3(1, 0, 0), V3(0.5, 0, 0), 0.01));
    EXPECT_FALSE(colinear(V3(0, 0, 0), V3(1, 0, 0), V3(1, 1, 0), 0.01));
    // The second step turns by atan(0.1), about 0.0997 radians: outside 0.05, inside 0.2.
    EXPECT_FALSE(colinear(V3(0, 0, 0), V3(1, 0, 0), V3(2, 0.1, 0), 0.05));
    EXPECT_TRUE(colinear(V3(0, 0, 0), V3(1, 0, 0), V3(2, 0.1, 0), 0.2));
}

TEST(ColinearDeathTest, ConsecutivePointsMustDiffer)
{
    // Runs in a child process that must die; the text is matched against what it prints to stderr.
    EXPECT_DEATH(colinear(V3(1, 1, 1), V3(1, 1, 1), V3(2, 0, 0), 0.1), "p1 != p2");
    EXPECT_DEATH(colinear(V3(0, 0, 0), V3(1, 1, 1), V3(1, 1, 1), 0.1), "p2 != p3");
}

TEST(TangentBasis, TowardsGrowingUAndFallingV)
{
    V3 tangent, bitangent;
    ComputeTangentBasis(V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0), vector2<double>(0, 0), vector2<double>(1, 0),
                        vector2<double>(0, 1), tangent, bitangent);
    expect_vector(tangent, 1, 0, 0);
    expect_vector(bitangent, 0, -1, 0);

    // Texture coordinates on a line: both stay as they were.
    V3 t2(7, 7, 7), b2(8, 8, 8);
    ComputeTangentBasis(V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0), vector2<double>(0, 0), vector2<double>(1, 1),
                        vector2<double>(2, 2), t2, b2);
    // The texture-space area is 1 * 2 - 2 * 1 = 0, so no direction can be solved for. The odd
    // starting values make a stray write visible.
    EXPECT_EQ(t2, V3(7, 7, 7));
    EXPECT_EQ(b2, V3(8, 8, 8));
}

TEST(OverlappingBoxes, TrueMeansApart)
{
    const V3 unit(1, 1, 1);
    auto moved = [](double x, double y, double z) {
        M4 m;
        make_translation_matrix(m, x, y, z);
        return m;
    };
    M4 turned;
    make_rotation_matrix(turned, 45, 0, 0, 1);
    // The rotation acts first, then the move, so the box turns about its own origin. Its leftmost
    // corner lies about 0.707 to the left: 2.2 - 0.707 = 1.493 clears the first box, which ends at
    // x = 1, while 1.5 - 0.707 = 0.793 reaches into it.
    M4 turned_far = moved(2.2, 0, 0) * turned;
    M4 turned_near = moved(1.5, 0, 0) * turned;
    struct
    {
        M4 m2;
        double eps;
        bool apart;
    } cases[] = {{identity(), 0.0, false},    {moved(2, 0, 0), 0.0, true}, {moved(1, 0, 0), 0.0, false},
                 {moved(1, 0, 0), 0.001, true}, {moved(0.5, 0.5, 0.5), 0.0, false},
                 {moved(0, 0, -1.5), 0.0, true}, {turned_far, 0.0, true}, {turned_near, 0.0, false}};
    // Boxes that only touch, as after a move by 1, count as overlapping with eps 0 and as apart
    // with eps 0.001.
    for (const auto& tc : cases)
        EXPECT_EQ(test_overlapping_boxes(unit, identity(), unit, tc.m2, tc.eps), tc.apart);
}

} // namespace graphics_matrix_test
