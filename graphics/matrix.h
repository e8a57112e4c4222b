// Matrix math: the 4×4 matrix stored column after column (the order OpenGL
// takes), view, projection and viewport matrices, transforms, inverse, and
// geometric tests on 3D data (ray against triangle, box overlap, tangent basis).
// Points are column vectors multiplied from the right; angles are in degrees.
#pragma once

#include "graphics/vector2.h"
#include "graphics/vector3.h"
#include "util/zel_assert.h"

#include <exception>
#include <string>

template <class T, unsigned N>
class matrix
{
public:
    // All elements 0 (not the identity).
    matrix() : m_data{} {}

    // Element (row r, column c), stored at position N·c + r.
    T& operator()(unsigned r, unsigned c)
    {
        ZEL_ASSERT(r < N && c < N);
        return m_data[N * c + r];
    }
    const T& operator()(unsigned r, unsigned c) const
    {
        ZEL_ASSERT(r < N && c < N);
        return m_data[N * c + r];
    }

    // The N·N values column after column, for glLoadMatrixd and glMultMatrixd.
    T* data() { return m_data; }
    const T* data() const { return m_data; }

    friend matrix operator*(const matrix& a, const matrix& b)
    {
        matrix p;
        for (unsigned c = 0; c < N; ++c)
            for (unsigned r = 0; r < N; ++r) {
                T sum = T();
                for (unsigned k = 0; k < N; ++k)
                    sum += a.m_data[N * k + r] * b.m_data[N * c + k];
                p.m_data[N * c + r] = sum;
            }
        return p;
    }

private:
    T m_data[N * N];
};

// Failure of the matrix functions, with a fixed English message.
class EMatrix : public std::exception
{
public:
    explicit EMatrix(std::string message);
    ~EMatrix() override;
    const char* what() const noexcept override;

private:
    std::string m_message;
};

// The camera at eye looking along dir; view space looks along −z with y up.
void calc_view_matrix(const vector3<double>& eye, const vector3<double>& dir, const vector3<double>& up,
                      matrix<double, 4>& m);
// Symmetric perspective with a horizontal field of view; aspect is width over height.
void calc_perspective_matrix(double hfov, double aspect, double near, double far, matrix<double, 4>& m);
// Frustum perspective, the frustum given at the near plane.
void calc_perspective_matrix(double left, double right, double bottom, double top, double near, double far,
                             matrix<double, 4>& m);
void calc_ortho_matrix(double width, double height, double near, double far, matrix<double, 4>& m);
void calc_ortho_matrix(double left, double right, double bottom, double top, double near, double far,
                       matrix<double, 4>& m);
// Device −1…1 onto the window rectangle, window y growing downwards; z unchanged.
void calc_viewport_matrix(double x, double y, double width, double height, matrix<double, 4>& m);

// The point transformed, divided by w (no test for w = 0).
vector3<double> transform_vector(const matrix<double, 4>& m, const vector3<double>& v);
void transform_vector(const matrix<double, 4>& m, const vector3<double>& v, vector3<double>& out);
// The direction transformed by the upper-left 3×3 block.
vector3<double> transform_vector_3x3(const matrix<double, 4>& m, const vector3<double>& v);
void transform_vector_3x3(const matrix<double, 4>& m, const vector3<double>& v, vector3<double>& out);

void make_translation_matrix(matrix<double, 4>& m, double x, double y, double z);
// Right-handed rotation by angle about the axis (x, y, z), which need not be of unit length.
void make_rotation_matrix(matrix<double, 4>& m, double angle, double x, double y, double z);
void make_scaling_matrix(matrix<double, 4>& m, double x, double y, double z);
void append_translation(matrix<double, 4>& m, double x, double y, double z);
void append_rotation(matrix<double, 4>& m, double angle, double x, double y, double z);
// Scales columns 0, 1, 2 of rows 0 to 2; row 3 stays.
void append_scaling(matrix<double, 4>& m, double x, double y, double z);

double determinant(const matrix<double, 4>& m);
// Throws EMatrix "Determinant is 0, cannot create inverse" for a zero determinant.
matrix<double, 4> inverse(const matrix<double, 4>& m);
matrix<double, 4> transpose(const matrix<double, 4>& m);

// Möller–Trumbore, both faces: true for a hit at *t > 0; *t is written for every
// hit of the triangle's plane inside the triangle, also behind the origin.
bool ray_triangle_intersection(const vector3<double>& origin, const vector3<double>& dir,
                               const vector3<double>& p, const vector3<double>& q, const vector3<double>& r,
                               double* t);
// True when the turn at p2 is within angle (radians) of straight, either way.
// The consecutive points must differ.
bool colinear(const vector3<double>& p1, const vector3<double>& p2, const vector3<double>& p3, double angle);
// Unit tangent (towards growing u) and bitangent (towards falling v) of a textured
// triangle; both are left unchanged when the texture coordinates are degenerate.
void ComputeTangentBasis(const vector3<double>& p0, const vector3<double>& p1, const vector3<double>& p2,
                         const vector2<double>& t0, const vector2<double>& t1, const vector2<double>& t2,
                         vector3<double>& tangent, vector3<double>& bitangent);
// Separating-axis test of the boxes (0, 0, 0)…size placed by their matrices:
// true when they do not overlap by more than eps.
bool test_overlapping_boxes(const vector3<double>& size1, const matrix<double, 4>& m1, const vector3<double>& size2,
                            const matrix<double, 4>& m2, double eps);
