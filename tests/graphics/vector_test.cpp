// The vector types: vector3 arithmetic and its never-failing normalisation,
// vector2, and geometry::vector with its index check and throwing normalisation.
#include "graphics/geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace graphics_vector_test {

using V2 = geometry::vector<double, 2>;

TEST(Vector3, DefaultIsOriginAndArithmeticIsComponentwise)
{
    const vector3<double> zero;
    EXPECT_EQ(zero, vector3<double>(0, 0, 0));
    const vector3<double> a(1, 2, 3), b(4, 5, 6);
    EXPECT_EQ(a + b, vector3<double>(5, 7, 9));
    EXPECT_EQ(b - a, vector3<double>(3, 3, 3));
    EXPECT_EQ(-a, vector3<double>(-1, -2, -3));
    EXPECT_EQ(a * 2.0, vector3<double>(2, 4, 6));
    EXPECT_EQ(2.0 * a, vector3<double>(2, 4, 6));
    EXPECT_EQ(dot(a, b), 32.0);
    EXPECT_EQ(cross(a, b), vector3<double>(-3, 6, -3));
    // x cross y gives +z, so this fixes the handedness; swapping the operands would give -z.
    EXPECT_EQ(cross(vector3<double>(1, 0, 0), vector3<double>(0, 1, 0)), vector3<double>(0, 0, 1));
    EXPECT_EQ(a.length_squared(), 14.0);
    // 4 + 9 + 36 = 49, whose root is 7.
    EXPECT_DOUBLE_EQ(vector3<double>(2, 3, 6).length(), 7.0);
    // Equality has no tolerance that would hide a difference of 1e-7 in one coordinate.
    EXPECT_NE(a, vector3<double>(1, 2, 3.0000001));
}

TEST(Vector3, IntegerVectorsConvertCoordinateByCoordinate)
{
    const vector3<int> vi(1, -2, 300000);
    const vector3<double> vd = vi;
    EXPECT_EQ(vd, vector3<double>(1.0, -2.0, 300000.0));
}

TEST(Vector3, NormalizeNeverThrows)
{
    // The vector is changed in place and its former length returned: (3, 0, 4) becomes (0.6, 0,
    // 0.8) and returns 5. A length of 1e-13 counts as zero, so the vector is cleared and 0 comes
    // back instead of a huge scale factor being applied.
    struct
    {
        vector3<double> in, out;
        double returned;
    } cases[] = {{{3, 0, 4}, {0.6, 0, 0.8}, 5.0},
                 {{0, 0, 1e-13}, {0, 0, 0}, 0.0},
                 {{0, 0, 0}, {0, 0, 0}, 0.0},
                 {{0, -2, 0}, {0, -1, 0}, 2.0}};
    // The row is copied because normalize() overwrites tc.in.
    for (auto tc : cases) {
        EXPECT_DOUBLE_EQ(tc.in.normalize(), tc.returned);
        EXPECT_DOUBLE_EQ(tc.in.x, tc.out.x);
        EXPECT_DOUBLE_EQ(tc.in.y, tc.out.y);
        EXPECT_DOUBLE_EQ(tc.in.z, tc.out.z);
    }
}

TEST(Vector2, ProductsLengthAndNormalisation)
{
    const vector2<double> a(3, 4), b(1, 2);
    EXPECT_EQ(a - b, vector2<double>(2, 2));
    // In two dimensions the cross product is a single number: 3 * 2 - 4 * 1 = 2.
    EXPECT_EQ(cross(a, b), 2.0);
    EXPECT_EQ(dot(a, b), 11.0);
    EXPECT_EQ(a.length(), 5.0);
    vector2<double> n = a;
    n.normalize();
    EXPECT_DOUBLE_EQ(n.x, 0.6);
    EXPECT_DOUBLE_EQ(n.y, 0.8);
    EXPECT_EQ(vector2<double>(), vector2<double>(0, 0));
}

TEST(PlanVector, ArithmeticAndLength)
{
    const V2 a(1.0, 2.0), b(3.0, 5.0);
    const V2 sum = a + b, diff = b - a, scaled = 2.0 * a, scaled2 = a * 2.0, quotient = b / 2.0;
    EXPECT_EQ(sum[0], 4.0);
    EXPECT_EQ(sum[1], 7.0);
    EXPECT_EQ(diff[0], 2.0);
    EXPECT_EQ(diff[1], 3.0);
    EXPECT_EQ(scaled[1], 4.0);
    EXPECT_EQ(scaled2[0], 2.0);
    EXPECT_EQ(quotient[1], 2.5);
    EXPECT_EQ(dot(a, b), 13.0);
    EXPECT_EQ(V2(3.0, 4.0).length(), 5.0);
}

TEST(PlanVector, NormalizeThrowsBelowOneNanometreOfLength)
{
    V2 v(0.0, 2.0);
    v.normalize();
    EXPECT_EQ(v[1], 1.0);
    // Half of the 1e-9 limit, yet far above the 1e-13 that vector3 treats as zero.
    V2 tiny(5e-10, 0.0);
    try {
        tiny.normalize();
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        // Catching the base class and casting checks two things: the error derives from
        // std::exception, and it is this exact kind of failure.
        EXPECT_NE(dynamic_cast<const geometry::bad_normalization*>(&e), nullptr);
        EXPECT_STREQ(e.what(), "Normalization of (near-) zero length vector");
    }
    // A refused normalisation must leave the vector as it was.
    EXPECT_EQ(tiny[0], 5e-10);
}

TEST(PlanVectorDeathTest, IndexPastTheEndStops)
{
    V2 v(1.0, 2.0);
    const V2& cv = v;
    // With two coordinates the valid indices are 0 and 1, so 2 is the first one past the end.
    unsigned i = 2;
    // The statement runs in a child process, so this test survives the stop; the text must appear
    // in the child's error output. Writing and const reading are checked separately.
    EXPECT_DEATH(v[i] = 0.0, "i < N");
    EXPECT_DEATH((void)cv[i], "i < N");
}

} // namespace graphics_vector_test
