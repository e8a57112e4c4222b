// Text form of brushes and pens.
#include "graphics/appearance.h"

#include <istream>
#include <ostream>

namespace graphics {

void brush::write(std::ostream& os) const
{
    m_color.write(os);
    os << ' ' << m_style;
}

void brush::read(std::istream& is)
{
    // Starts from the current colour so that its reflection and shininess, which the text does not
    // carry, survive the assignment below.
    color c = m_color;
    unsigned style = 0;
    c.read(is);
    // If the colour failed to parse, the stream is already in a failed state, so this extraction
    // fails too and neither member changes.
    if (is >> style) {
        m_color = c;
        m_style = style;
    }
}

void pen::write(std::ostream& os) const
{
    m_color.write(os);
    os << ' ' << m_width << ' ' << m_style;
}

void pen::read(std::istream& is)
{
    color c = m_color;
    unsigned width = 0, style = 0;
    c.read(is);
    // Width comes before style, as in write(); both must parse before any member is assigned.
    if (is >> width >> style) {
        m_color = c;
        m_width = width;
        m_style = style;
    }
}

std::ostream& operator<<(std::ostream& os, const brush& b)
{
    b.write(os);
    return os;
}

std::istream& operator>>(std::istream& is, brush& b)
{
    b.read(is);
    return is;
}

std::ostream& operator<<(std::ostream& os, const pen& p)
{
    p.write(os);
    return os;
}

std::istream& operator>>(std::istream& is, pen& p)
{
    p.read(is);
    return is;
}

} // namespace graphics
