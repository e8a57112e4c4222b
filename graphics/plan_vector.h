// geometry::vector<T,N>: a fixed array of N values, the plan point type
// (N = 2, element 0 is x, element 1 is y), and its normalisation failure.
#pragma once

#include "util/zel_assert.h"

#include <cmath>
#include <exception>
#include <type_traits>

namespace geometry {

class bad_normalization : public std::exception
{
public:
    ~bad_normalization() override;
    const char* what() const noexcept override;
};

template <class T, unsigned N>
class vector
{
public:
    // Leaves the elements unset.
    vector() {}
    // Takes exactly N arithmetic values and casts each to T, so vector<int, 2>(1.9, 2) holds 1 and
    // 2. Any other count removes this constructor from overload resolution, and the call fails to
    // compile.
    template <class... A>
        requires(sizeof...(A) == N && (std::is_arithmetic_v<A> && ...))
    vector(A... values) : m_v{static_cast<T>(values)...}
    {
    }

    T& operator[](unsigned i)
    {
        ZEL_ASSERT(i < N);
        return m_v[i];
    }
    const T& operator[](unsigned i) const
    {
        ZEL_ASSERT(i < N);
        return m_v[i];
    }

    double length() const
    {
        // The squares are summed in T and widened only for the root, so the sum has to fit T. (3,
        // 4) gives 25, then 5.0.
        T sum = T();
        for (unsigned i = 0; i < N; ++i)
            sum += m_v[i] * m_v[i];
        return std::sqrt(static_cast<double>(sum));
    }

    // Scales to unit length; throws bad_normalization below a length of 1e-9.
    void normalize()
    {
        // Measured once before the loop, because each division changes the length: (3, 4) has
        // length 5 and becomes (0.6, 0.8). The throw comes before any write, so a refused vector
        // keeps its elements.
        const double len = length();
        if (len < 1e-9)
            throw bad_normalization();
        for (unsigned i = 0; i < N; ++i)
            m_v[i] /= len;
    }

    friend vector operator+(const vector& a, const vector& b)
    {
        vector r;
        for (unsigned i = 0; i < N; ++i)
            r.m_v[i] = a.m_v[i] + b.m_v[i];
        return r;
    }
    friend vector operator-(const vector& a, const vector& b)
    {
        vector r;
        for (unsigned i = 0; i < N; ++i)
            r.m_v[i] = a.m_v[i] - b.m_v[i];
        return r;
    }
    friend vector operator*(const vector& a, T s)
    {
        vector r;
        for (unsigned i = 0; i < N; ++i)
            r.m_v[i] = a.m_v[i] * s;
        return r;
    }
    // Forwards to the vector-first form so both orders agree. As a non-template friend it converts
    // the scalar, so 2 * v works for a vector of double.
    friend vector operator*(T s, const vector& a) { return a * s; }
    friend vector operator/(const vector& a, T s)
    {
        vector r;
        for (unsigned i = 0; i < N; ++i)
            r.m_v[i] = a.m_v[i] / s;
        return r;
    }
    friend T dot(const vector& a, const vector& b)
    {
        T sum = T();
        for (unsigned i = 0; i < N; ++i)
            sum += a.m_v[i] * b.m_v[i];
        return sum;
    }

private:
    T m_v[N];
};

} // namespace geometry
