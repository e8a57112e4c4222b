// The OpenGL select buffer of select-mode picking and its hit records.
#pragma once

#include <cstdint>
#include <vector>

namespace glutil {

class select_buffer
{
public:
    // One hit record: name count, z min, z max, then the names.
    class record
    {
    public:
        explicit record(const std::uint32_t* data) : m_data(data) {}
        std::uint32_t size() const { return m_data[0]; }
        std::uint32_t z_min() const { return m_data[1]; }
        std::uint32_t z_max() const { return m_data[2]; }
        // Asserts "index < size()".
        std::uint32_t name(std::uint32_t index) const;

    private:
        const std::uint32_t* m_data;
    };

    // Hands `size` entries to glSelectBuffer.
    explicit select_buffer(std::size_t size);
    select_buffer(const select_buffer&) = delete;
    select_buffer& operator=(const select_buffer&) = delete;

    // Hit count 0; select mode with an empty name stack.
    void begin();
    // Back to render mode; the hit count is what that returned (-1 on overflow).
    void end();
    bool empty() const { return m_hits == 0; }
    bool overflowed() const { return m_hits < 0; }
    int hit_count() const { return m_hits; }
    std::size_t capacity() const { return m_buffer.size(); }
    // The records in buffer order; none after an overflow.
    std::vector<record> records() const;

private:
    std::vector<std::uint32_t> m_buffer;
    int m_hits = 0;
};

} // namespace glutil
