// carray<T>: a fixed-size owning array of the mesh data. Resizing discards the
// old elements; element access is index-checked; arrays are swapped, never copied.
#pragma once

#include "util/zel_assert.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

template <class T> class carray
{
public:
    carray() = default;
    carray(const carray&) = delete;
    carray& operator=(const carray&) = delete;

    // Discards the old elements and makes n new default-constructed ones (an
    // array of the same size keeps its storage: rebuilding a mesh of the same
    // size touches no new memory).
    void resize(std::size_t n)
    {
        if (n == m_size) {
            std::fill(begin(), end(), T());
            return;
        }
        reallocate(n);
    }

    // Makes the array n long for a caller that writes every element: the
    // values are default-constructed when the size changes and left as they
    // were when it does not.
    void resize_for_overwrite(std::size_t n)
    {
        if (n != m_size)
            reallocate(n);
    }

    std::uint32_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    T& operator[](std::size_t index)
    {
        ZEL_ASSERT(index < m_size);
        return m_data[index];
    }
    const T& operator[](std::size_t index) const
    {
        ZEL_ASSERT(index < m_size);
        return m_data[index];
    }

    // The elements in one block for walking them directly; null when empty.
    T* data() { return m_data.get(); }
    const T* data() const { return m_data.get(); }
    T* begin() { return m_data.get(); }
    T* end() { return m_data.get() + m_size; }
    const T* begin() const { return m_data.get(); }
    const T* end() const { return m_data.get() + m_size; }

    void swap(carray& other) noexcept
    {
        std::swap(m_size, other.m_size);
        m_data.swap(other.m_data);
    }

private:
    void reallocate(std::size_t n)
    {
        ZEL_ASSERT(n <= std::numeric_limits<std::uint32_t>::max());
        m_data.reset();
        m_size = 0;
        if (n > 0) {
            m_data.reset(new T[n]());
            m_size = static_cast<std::uint32_t>(n);
        }
    }

    std::uint32_t m_size = 0;
    std::unique_ptr<T[]> m_data;
};
