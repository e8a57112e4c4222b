// The building blocks with which every order drawing is annotated: lines,
// measures with extension lines and a length label, arrows, a length inside a
// part, a free height between two parts, a labelled span with end ticks and
// the drawing's border edges. Lengths and source coordinates are in the
// model unit (0.1 mm); offsets are page units. Each operation only adds
// overlays to the drawing it is given.
//
// order_drawing is the drawing the order drawings build: a printer::drawing
// that also holds the remarks whose shapes it shows, so that every drawing
// keeps its own remarks alive as long as a document holds it.
#pragma once

#include "modelbase/printer/drawing.h"
#include "modelbase/space/remark.h"
#include "util/refcount_ptr.h"

#include <memory>
#include <string>
#include <vector>

namespace zel::drawings {

class order_drawing : public printer::drawing
{
public:
    order_drawing();
    ~order_drawing() override;

    // Keeps the remark and appends its shape to the primitives given.
    void keep_remark(const remark& r, std::vector<primitives::basic_object*>& primitives);
    const std::vector<std::unique_ptr<remark>>& get_remarks() const { return m_remarks; }

private:
    std::vector<std::unique_ptr<remark>> m_remarks;
};

using drawing_ptr = refcount_ptr<printer::drawing>;

// Lengths above this (100 m) or below zero are not drawn: the part is left
// out with a log line.
inline constexpr int max_drawn_length = 1000000;

// The catalogue's translation of the key.
std::string tr(const char* key);

// The decimal separator of the catalogue's language: "." for English and
// before a language is set, "," for the other languages.
char drawing_decimal_separator();
// The length divided by 10 in its shortest decimal form: 12345 "1234.5", 12340 "1234".
std::string measure_text(int length);
// The value with at most one decimal, rounded, the decimal left out when it
// is zero: 26.565 "26.6", 540.04 "540"; empty for a value that is not finite.
std::string decimal_text(double value);
// The length divided by 10, truncated toward zero: 12345 "1234", -15 "-1".
std::string millimetre_text(int length);

printer::coordinate source(double x, double y);
printer::coordinate page(double x, double y);

// Arrow directions.
inline constexpr int arrow_left = 0;
inline constexpr int arrow_right = 1;
inline constexpr int arrow_up = 4;
inline constexpr int arrow_down = 5;

void add_line_overlay(const drawing_ptr& d, const printer::coordinate& source_start,
                      const printer::coordinate& page_start, const printer::coordinate& source_end,
                      const printer::coordinate& page_end, int width = 1);
// Orientation 0: a vertical measure left of x = position, 1: right of it,
// 4: a horizontal measure along y = position (a positive offset above it on
// the page). Other orientations draw nothing.
void draw_measure(const drawing_ptr& d, int orientation, int length, int start, int position, int offset);
void draw_arrow(const drawing_ptr& d, const printer::coordinate& source_point,
                const printer::coordinate& base, int direction, int length, int width);
void draw_arrow_line(const drawing_ptr& d, const printer::coordinate& source_a,
                     const printer::coordinate& page_a, const printer::coordinate& source_b,
                     const printer::coordinate& page_b, int direction);
void draw_part_measure(const drawing_ptr& d, int orientation, int x, int y, int band, int length);
void draw_inner_measure(const drawing_ptr& d, int x, int y, int length);
void draw_span_label(const drawing_ptr& d, const std::string& text, int source_x, int page_x, int page_width,
                     int offset);
void draw_drawing_border(const drawing_ptr& d, bool left, bool right, bool bottom, bool top);

} // namespace zel::drawings
