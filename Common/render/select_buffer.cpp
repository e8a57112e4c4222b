// Select-mode hit records.
#include "Common/render/select_buffer.h"

#include "Common/render/gl_headers.h"

#include "util/zel_assert.h"

namespace glutil {

// OpenGL writes hits into m_buffer between begin() and end(); records() then splits them into
// views of that buffer, which hold only until the next selection overwrites it.
std::uint32_t select_buffer::record::name(std::uint32_t index) const
{
    ZEL_ASSERT(index < size());
    return m_data[3 + index];
}

select_buffer::select_buffer(std::size_t size) : m_buffer(size)
{
    // OpenGL keeps this pointer, so m_buffer must not be resized afterwards.
    glSelectBuffer(static_cast<GLsizei>(m_buffer.size()), m_buffer.data());
}

void select_buffer::begin()
{
    m_hits = 0;
    glRenderMode(GL_SELECT);
    glInitNames();
}

void select_buffer::end()
{
    m_hits = glRenderMode(GL_RENDER);
}

std::vector<select_buffer::record> select_buffer::records() const
{
    std::vector<record> out;
    std::size_t pos = 0;
    for (int i = 0; i < m_hits; ++i) {
        if (pos + 3 > m_buffer.size() || pos + 3 + m_buffer[pos] > m_buffer.size()) {
            break;
        }
        out.emplace_back(m_buffer.data() + pos);
        // With two names, a record at 0 takes 3 + 2 entries and the next starts at 5.
        pos += 3 + m_buffer[pos];
    }
    return out;
}

} // namespace glutil
