// Drawing overlays and their painter dispatch.
#include "modelbase/printer/overlays.h"

#include "util/zel_assert.h"

namespace printer::overlays {

overlay_painter::overlay_painter() = default;
overlay_painter::~overlay_painter() = default;

basic::basic() = default;
basic::~basic() = default;

void basic::set_src_point(const coordinate& source)
{
    m_source = source;
}

void basic::set_src_and_position(const coordinate& source, const coordinate& position)
{
    // This call is virtual: on a line it reaches the override, which moves the source endpoint as
    // well.
    set_src_point(source);
    set_position(position);
}

line::line() = default;
line::~line() = default;

void line::accept(overlay_painter& painter) const
{
    painter.paint_line(*this);
}

// A line whose ends start from different source points needs set_source_endpoint after this call,
// since each call here overwrites the source endpoint.
void line::set_src_point(const coordinate& source)
{
    basic::set_src_point(source);
    m_source_end = source;
}

polygon::polygon() = default;
polygon::~polygon() = default;

void polygon::accept(overlay_painter& painter) const
{
    painter.paint_polygon(*this);
}

const coordinate& polygon::get_point(int index) const
{
    // An empty polygon has no valid index. The returned reference points into the vector, so a
    // later add_point may invalidate it.
    ZEL_ASSERT(index >= 0 && index < point_count());
    return m_points[index];
}

arc::arc() = default;
arc::~arc() = default;

void arc::accept(overlay_painter& painter) const
{
    painter.paint_arc(*this);
}

void arc::set_corners(const coordinate& corner1, const coordinate& corner2)
{
    // The corners are kept in the order given, not sorted into a minimum and a maximum.
    m_corner1 = corner1;
    m_corner2 = corner2;
}

label::label() = default;
label::~label() = default;

void label::accept(overlay_painter& painter) const
{
    painter.paint_label(*this);
}

void label::set_alignment(alignment horizontal, text_layout vertical)
{
    m_horizontal = horizontal;
    m_vertical = vertical;
}

} // namespace printer::overlays
