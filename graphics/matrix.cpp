// Matrix math: view, projection and viewport matrices, transforms, rotation,
// determinant and inverse, and the geometric tests on 3D data.
#include "graphics/matrix.h"

#include <cmath>
#include <numbers>

using M4 = matrix<double, 4>;
using V3 = vector3<double>;

namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

void set_identity(M4& m)
{
    m = M4();
    for (unsigned i = 0; i < 4; ++i)
        m(i, i) = 1.0;
}

} // namespace

EMatrix::EMatrix(std::string message) : m_message(std::move(message)) {}

EMatrix::~EMatrix() = default;

const char* EMatrix::what() const noexcept
{
    // The pointer refers to the text owned by this exception, so it is valid only as long as the
    // exception object lives.
    return m_message.c_str();
}

void calc_view_matrix(const V3& eye, const V3& dir, const V3& up, M4& m)
{
    V3 f = dir;
    f.normalize();
    // up need not be perpendicular to dir, since u is derived again from s and f below. It must
    // not be parallel to dir, because the cross product would then be zero and give no sideways
    // axis.
    V3 s = cross(f, up);
    s.normalize();
    V3 u = cross(s, f);
    u.normalize();
    m = M4();
    auto set_row = [&m](unsigned r, const V3& v, double w) {
        m(r, 0) = v.x;
        m(r, 1) = v.y;
        m(r, 2) = v.z;
        m(r, 3) = w;
    };
    // The last column moves the eye to the origin after the rotation. Row 2 holds -f, so its
    // offset has the opposite sign to the other two.
    set_row(0, s, -dot(s, eye));
    set_row(1, u, -dot(u, eye));
    set_row(2, -f, dot(f, eye));
    m(3, 3) = 1.0;
}

void calc_perspective_matrix(double hfov, double aspect, double near, double far, M4& m)
{
    // k is half the view width at distance 1. For 90 degrees k is 1, and with aspect 2 the point y
    // = 0.5 at z = -1 lands on the upper edge: 2 · 0.5 / 1 = 1.
    const double k = std::tan(radians(hfov) / 2.0);
    m = M4();
    m(0, 0) = 1.0 / k;
    m(1, 1) = aspect / k;
    // Depth runs from -1 at the near plane to 1 at the far plane once divided by w = -z. For near
    // 1 and far 3 the two values are -2 and -3: z = -1 gives (2 - 3) / 1 = -1, z = -3 gives (6 -
    // 3) / 3 = 1.
    m(2, 2) = -(far + near) / (far - near);
    m(2, 3) = -2.0 * far * near / (far - near);
    m(3, 2) = -1.0;
}

void calc_perspective_matrix(double l, double r, double b, double t, double n, double f, M4& m)
{
    m = M4();
    m(0, 0) = 2.0 * n / (r - l);
    m(1, 1) = 2.0 * n / (t - b);
    // These terms shift an off-centre frustum and are 0 for a symmetric one. They sit in column 2
    // because the shift must grow with depth to survive the division by w.
    m(0, 2) = (r + l) / (r - l);
    m(1, 2) = (t + b) / (t - b);
    m(2, 2) = -(f + n) / (f - n);
    m(2, 3) = -2.0 * f * n / (f - n);
    m(3, 2) = -1.0;
}

void calc_ortho_matrix(double w, double h, double n, double f, M4& m)
{
    m = M4();
    m(0, 0) = 2.0 / w;
    m(1, 1) = 2.0 / h;
    m(2, 2) = -2.0 / (f - n);
    m(2, 3) = -(f + n) / (f - n);
    m(3, 3) = 1.0;
}

void calc_ortho_matrix(double l, double r, double b, double t, double n, double f, M4& m)
{
    m = M4();
    m(0, 0) = 2.0 / (r - l);
    m(1, 1) = 2.0 / (t - b);
    m(2, 2) = -2.0 / (f - n);
    // The offsets bring the middle of each range to 0. With l = 0 and r = 800, x = 0 goes to -1
    // and x = 800 to 1.
    m(0, 3) = -(r + l) / (r - l);
    m(1, 3) = -(t + b) / (t - b);
    m(2, 3) = -(f + n) / (f - n);
    m(3, 3) = 1.0;
}

void calc_viewport_matrix(double x, double y, double w, double h, M4& m)
{
    set_identity(m);
    m(0, 0) = w / 2.0;
    // The minus sign turns y over. For an 800×600 window at (0, 0), device (-1, 1) becomes (0, 0)
    // and (1, -1) becomes (800, 600).
    m(1, 1) = -h / 2.0;
    m(0, 3) = x + w / 2.0;
    m(1, 3) = y + h / 2.0;
}

V3 transform_vector(const M4& m, const V3& v)
{
    // For a matrix whose row 3 is 0, 0, 0, 1 this is 1 and the division changes nothing; it
    // matters for projections.
    const double w = m(3, 0) * v.x + m(3, 1) * v.y + m(3, 2) * v.z + m(3, 3);
    return V3((m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z + m(0, 3)) / w,
              (m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z + m(1, 3)) / w,
              (m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z + m(2, 3)) / w);
}

// The output forms compute into a temporary, so out may be the input itself.
void transform_vector(const M4& m, const V3& v, V3& out)
{
    out = transform_vector(m, v);
}

V3 transform_vector_3x3(const M4& m, const V3& v)
{
    // Column 3 is left out, so translation has no effect on a direction. The result keeps the
    // scale of the matrix and is not normalized.
    return V3(m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
              m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z);
}

void transform_vector_3x3(const M4& m, const V3& v, V3& out)
{
    out = transform_vector_3x3(m, v);
}

void make_translation_matrix(M4& m, double x, double y, double z)
{
    set_identity(m);
    m(0, 3) = x;
    m(1, 3) = y;
    m(2, 3) = z;
}

void make_rotation_matrix(M4& m, double angle, double x, double y, double z)
{
    // The rotation goes through a quaternion, which takes half the angle. Dividing by the axis
    // length in s makes it a unit quaternion, so the axis must not be zero. For 90 degrees about
    // (0, 0, 2), qz and qw are both about 0.707, so m(0, 0) is 0 and m(1, 0) is 1: x turns to y.
    const double h = radians(angle) / 2.0;
    const double s = std::sin(h) / std::sqrt(x * x + y * y + z * z);
    const double qx = x * s, qy = y * s, qz = z * s, qw = std::cos(h);
    set_identity(m);
    m(0, 0) = 1.0 - 2.0 * (qy * qy + qz * qz);
    m(0, 1) = 2.0 * (qx * qy - qz * qw);
    m(0, 2) = 2.0 * (qx * qz + qy * qw);
    m(1, 0) = 2.0 * (qx * qy + qz * qw);
    m(1, 1) = 1.0 - 2.0 * (qx * qx + qz * qz);
    m(1, 2) = 2.0 * (qy * qz - qx * qw);
    m(2, 0) = 2.0 * (qx * qz - qy * qw);
    m(2, 1) = 2.0 * (qy * qz + qx * qw);
    m(2, 2) = 1.0 - 2.0 * (qx * qx + qy * qy);
}

void make_scaling_matrix(M4& m, double x, double y, double z)
{
    m = M4();
    m(0, 0) = x;
    m(1, 1) = y;
    m(2, 2) = z;
    m(3, 3) = 1.0;
}

void append_translation(M4& m, double x, double y, double z)
{
    // This is m times a translation matrix, so points are moved before the old m acts on them.
    // Only column 3 changes, and each row reads just its own old value, so no copy is needed.
    for (unsigned r = 0; r < 4; ++r)
        m(r, 3) = m(r, 0) * x + m(r, 1) * y + m(r, 2) * z + m(r, 3);
}

void append_rotation(M4& m, double angle, double x, double y, double z)
{
    M4 r;
    make_rotation_matrix(r, angle, x, y, z);
    m = m * r;
}

void append_scaling(M4& m, double x, double y, double z)
{
    // This equals m times a scaling matrix as long as row 3 starts with three zeros, as it does in
    // affine matrices.
    for (unsigned r = 0; r < 3; ++r) {
        m(r, 0) *= x;
        m(r, 1) *= y;
        m(r, 2) *= z;
    }
}

double determinant(const M4& m)
{
    // Laplace expansion by the 2×2 minors of columns 0–1 and 2–3.
    auto lo = [&](unsigned i, unsigned j) { return m(i, 0) * m(j, 1) - m(j, 0) * m(i, 1); };
    auto hi = [&](unsigned i, unsigned j) { return m(i, 2) * m(j, 3) - m(j, 2) * m(i, 3); };
    // Each pair of rows taken on the left is matched with the two remaining rows on the right. The
    // sign is plus where the left row numbers add up to an odd number.
    return lo(0, 1) * hi(2, 3) - lo(0, 2) * hi(1, 3) + lo(0, 3) * hi(1, 2) + lo(1, 2) * hi(0, 3) -
           lo(1, 3) * hi(0, 2) + lo(2, 3) * hi(0, 1);
}

namespace {

// Cofactor of element (row, col): the signed determinant of the 3×3 minor.
long double cofactor(const M4& m, unsigned row, unsigned col)
{
    // rs and cs list the rows and columns that remain; for row 1, rs is 0, 2, 3.
    unsigned rs[3], cs[3];
    for (unsigned i = 0, k = 0; i < 4; ++i)
        if (i != row)
            rs[k++] = i;
    for (unsigned i = 0, k = 0; i < 4; ++i)
        if (i != col)
            cs[k++] = i;
    auto e = [&](unsigned r, unsigned c) { return static_cast<long double>(m(rs[r], cs[c])); };
    const long double d = e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1)) -
                          e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0)) +
                          e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
    return (row + col) % 2 == 0 ? d : -d;
}

} // namespace

M4 inverse(const M4& m)
{
    const double d = determinant(m);
    // Only an exact 0 is refused, since a small determinant can belong to a sound matrix: scaling
    // by 0.001 on three axes gives about 1e-9 and still inverts.
    if (d == 0.0)
        throw EMatrix("Determinant is 0, cannot create inverse");
    // The inverse is the transposed cofactor matrix over the determinant, which is why cofactor is
    // called with c and r exchanged.
    M4 result;
    for (unsigned r = 0; r < 4; ++r)
        for (unsigned c = 0; c < 4; ++c)
            result(r, c) = static_cast<double>(cofactor(m, c, r) / d);
    return result;
}

M4 transpose(const M4& m)
{
    M4 t;
    for (unsigned r = 0; r < 4; ++r)
        for (unsigned c = 0; c < 4; ++c)
            t(r, c) = m(c, r);
    return t;
}

bool ray_triangle_intersection(const V3& o, const V3& d, const V3& p, const V3& q, const V3& r, double* t)
{
    const V3 e1 = q - p;
    const V3 e2 = r - p;
    const V3 s = o - p;
    const V3 pv = cross(d, e2);
    // a is near 0 when the ray runs parallel to the triangle's plane, and dividing by it would be
    // meaningless. It also scales with the length of d and the size of the triangle.
    const double a = dot(pv, e1);
    if (a > -1e-6 && a < 1e-6)
        return false;
    // u and w are the weights of q and r at the hit, and p has the rest, 1 - u - w. The hit is
    // inside when none is negative. The early returns leave *t untouched.
    const double u = dot(pv, s) / a;
    if (u < 0.0 || u > 1.0)
        return false;
    const V3 qv = cross(s, e1);
    const double w = dot(qv, d) / a;
    if (w < 0.0 || u + w > 1.0)
        return false;
    *t = dot(qv, e2) / a;
    return *t > 0.0;
}

bool colinear(const V3& p1, const V3& p2, const V3& p3, double angle)
{
    ZEL_ASSERT(p1 != p2);
    ZEL_ASSERT(p2 != p3);
    V3 d1 = p2 - p1;
    d1.normalize();
    V3 d2 = p3 - p2;
    d2.normalize();
    // For unit directions the dot product is the cosine of the turn. With angle 0.1 the limit is
    // about 0.995; a right-angled turn gives 0 and fails.
    return std::fabs(dot(d1, d2)) > std::cos(angle);
}

void ComputeTangentBasis(const V3& p0, const V3& p1, const V3& p2, const vector2<double>& t0,
                         const vector2<double>& t1, const vector2<double>& t2, V3& tangent, V3& bitangent)
{
    const V3 e1 = p1 - p0;
    const V3 e2 = p2 - p0;
    const vector2<double> d1 = t1 - t0;
    const vector2<double> d2 = t2 - t0;
    // b is the negated determinant of the texture edges, 0 when they are parallel or empty. For e1
    // = (1, 0, 0), e2 = (0, 1, 0), d1 = (1, 0), d2 = (0, 1) it is -1, giving tangent (1, 0, 0) and
    // bitangent (0, -1, 0).
    const double b = d1.y * d2.x - d1.x * d2.y;
    if (b == 0.0)
        return;
    const double k = 1.0 / b;
    tangent = (e1 * -d2.y + e2 * d1.y) * k;
    bitangent = (e1 * -d2.x + e2 * d1.x) * k;
    tangent.normalize();
    bitangent.normalize();
}

namespace {

// A box after its matrix is applied: the eight corners, and the three edge directions, which keep
// the matrix's scale.
struct box_corners
{
    V3 corner[8];
    V3 axis[3];

    box_corners(const V3& size, const M4& m)
    {
        unsigned n = 0;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 2; ++k)
                    corner[n++] = transform_vector(m, V3(i * size.x, j * size.y, k * size.z));
        axis[0] = transform_vector_3x3(m, V3(1, 0, 0));
        axis[1] = transform_vector_3x3(m, V3(0, 1, 0));
        axis[2] = transform_vector_3x3(m, V3(0, 0, 1));
    }

    void extent(const V3& axis_, double& lo, double& hi) const
    {
        lo = hi = dot(corner[0], axis_);
        for (unsigned i = 1; i < 8; ++i) {
            const double p = dot(corner[i], axis_);
            if (p < lo)
                lo = p;
            if (p > hi)
                hi = p;
        }
    }
};

bool separates(const box_corners& b1, const box_corners& b2, const V3& axis, double eps)
{
    double min1, max1, min2, max2;
    b1.extent(axis, min1, max1);
    b2.extent(axis, min2, max2);
    // Intervals that share less than eps count as apart: with eps 0.1, 0…1 and 0.95…2 are
    // separated because 0.9 < 0.95. Projections grow with the axis length, so eps is a true
    // distance only for a unit axis.
    return max2 - eps < min1 || max1 - eps < min2;
}

} // namespace

bool test_overlapping_boxes(const V3& size1, const M4& m1, const V3& size2, const M4& m2, double eps)
{
    const box_corners b1(size1, m1);
    const box_corners b2(size2, m2);
    for (const V3& a : b1.axis)
        if (separates(b1, b2, a, eps))
            return true;
    for (const V3& a : b2.axis)
        if (separates(b1, b2, a, eps))
            return true;
    for (const V3& a1 : b1.axis)
        for (const V3& a2 : b2.axis) {
            const V3 c = cross(a1, a2);
            // Parallel edges give a cross product near 0. All corners would then project to almost
            // the same value, and a positive eps would report the boxes as separated.
            if (c.length_squared() > 1e-5 && separates(b1, b2, c, eps))
                return true;
        }
    return false;
}
