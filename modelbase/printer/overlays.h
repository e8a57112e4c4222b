// Two-dimensional overlays drawn on top of a drawing (measure lines,
// outlines, arcs, labels). Every point is a source point plus a position;
// each overlay's accept calls the painter operation for its kind.
#pragma once

#include "modelbase/printer/coordinate.h"
#include "modelbase/printer/lines.h"

#include <string>
#include <vector>

namespace printer::overlays {

class line;
class polygon;
class arc;
class label;

class overlay_painter
{
public:
    overlay_painter();
    virtual ~overlay_painter();
    virtual void paint_line(const line& l) = 0;
    virtual void paint_polygon(const polygon& p) = 0;
    virtual void paint_arc(const arc& a) = 0;
    virtual void paint_label(const label& l) = 0;

protected:
    overlay_painter(const overlay_painter&) = default;
    overlay_painter& operator=(const overlay_painter&) = default;
};

// Defaults: source point and position (0, 0) in page units, shifted by the
// drawing's margins, line width 1.
class basic
{
public:
    virtual ~basic();
    virtual void accept(overlay_painter& painter) const = 0;

    virtual void set_src_point(const coordinate& source);
    const coordinate& get_src_point() const { return m_source; }
    void set_position(const coordinate& position) { m_position = position; }
    const coordinate& get_position() const { return m_position; }
    void set_src_and_position(const coordinate& source, const coordinate& position);
    void set_margin(bool margin) { m_margin = margin; }
    bool has_margin() const { return m_margin; }
    void set_line_width(int width) { m_line_width = width; }
    int get_line_width() const { return m_line_width; }

protected:
    basic();
    basic(const basic&) = default;
    basic& operator=(const basic&) = default;

private:
    coordinate m_source;
    coordinate m_position;
    bool m_margin = true;
    int m_line_width = 1;
};

// How a line is stroked (the values of the component library's pen styles).
enum pen_style : int
{
    pen_solid = 0,
    pen_dot = 2,
};

// From source point + position to source endpoint + endpoint; solid unless set.
class line : public basic
{
public:
    line();
    ~line() override;
    void accept(overlay_painter& painter) const override;

    // Sets the source endpoint too, so both ends start from the same point.
    void set_src_point(const coordinate& source) override;
    void set_source_endpoint(const coordinate& source) { m_source_end = source; }
    const coordinate& get_source_endpoint() const { return m_source_end; }
    void set_endpoint(const coordinate& end) { m_end = end; }
    const coordinate& get_endpoint() const { return m_end; }
    void set_pen_style(pen_style style) { m_pen_style = style; }
    pen_style get_pen_style() const { return m_pen_style; }

private:
    coordinate m_source_end;
    coordinate m_end;
    pen_style m_pen_style = pen_solid;
};

class polygon : public basic
{
public:
    polygon();
    ~polygon() override;
    void accept(overlay_painter& painter) const override;

    void add_point(const coordinate& point) { m_points.push_back(point); }
    int point_count() const { return static_cast<int>(m_points.size()); }
    const coordinate& get_point(int index) const;
    void set_closed(bool closed) { m_closed = closed; }
    bool is_closed() const { return m_closed; }

private:
    std::vector<coordinate> m_points;
    bool m_closed = true;
};

// The part of the ellipse in the box between the two corners that runs from
// the start point to the end point.
class arc : public basic
{
public:
    arc();
    ~arc() override;
    void accept(overlay_painter& painter) const override;

    void set_corners(const coordinate& corner1, const coordinate& corner2);
    const coordinate& get_corner1() const { return m_corner1; }
    const coordinate& get_corner2() const { return m_corner2; }
    void set_start_point(const coordinate& point) { m_start = point; }
    const coordinate& get_start_point() const { return m_start; }
    void set_end_point(const coordinate& point) { m_end = point; }
    const coordinate& get_end_point() const { return m_end; }

private:
    coordinate m_corner1;
    coordinate m_corner2;
    coordinate m_start;
    coordinate m_end;
};

// Defaults: font size 0 (the painter's), no rotation, left and top aligned,
// transparent background.
class label : public basic
{
public:
    label();
    ~label() override;
    void accept(overlay_painter& painter) const override;

    void set_text(std::string text) { m_text = std::move(text); }
    const std::string& get_text() const { return m_text; }
    void set_font_size(int size) { m_font_size = size; }
    int get_font_size() const { return m_font_size; }
    // Degrees, counter-clockwise.
    void set_rotation(double degrees) { m_rotation = degrees; }
    double get_rotation() const { return m_rotation; }
    void set_alignment(alignment horizontal, text_layout vertical);
    void set_hor_align(alignment horizontal) { m_horizontal = horizontal; }
    alignment get_hor_align() const { return m_horizontal; }
    void set_ver_align(text_layout vertical) { m_vertical = vertical; }
    text_layout get_ver_align() const { return m_vertical; }
    void set_transparent_background(bool transparent) { m_transparent = transparent; }
    bool has_transparent_background() const { return m_transparent; }

private:
    std::string m_text;
    int m_font_size = 0;
    double m_rotation = 0;
    alignment m_horizontal = ta_left_justify;
    text_layout m_vertical = tl_top;
    bool m_transparent = true;
};

} // namespace printer::overlays
