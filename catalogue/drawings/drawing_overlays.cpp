// The overlay building blocks of the order drawings.
#include "catalogue/drawings/drawing_overlays.h"

#include "catalogue/data/col_repos.h"
#include "modelbase/printer/overlays.h"
#include "modelbase/translation_repository.h"

#include <cmath>
#include <cstdlib>

namespace zel::drawings {

using printer::coordinate;

order_drawing::order_drawing() = default;
order_drawing::~order_drawing() = default;

// The drawing keeps its own copy of the remark, and the primitives list receives just a pointer to
// that copy's shape, so the list must not outlive the drawing. Each copy is allocated separately,
// so earlier pointers stay valid as more remarks are added.
void order_drawing::keep_remark(const remark& r, std::vector<primitives::basic_object*>& primitives)
{
    m_remarks.push_back(std::make_unique<remark>(r));
    primitives.push_back(&m_remarks.back()->get_shape());
}

std::string tr(const char* key)
{
    return catalogue_translations.get_string(key);
}

char drawing_decimal_separator()
{
    return catalogue_decimal_separator();
}

// Works on whole numbers, so nothing is rounded: 1234 gives 123, the separator and 4, while 1200
// gives plain 120.
std::string measure_text(int length)
{
    // The shortest text that reads back as length / 10: whole millimetres or one decimal.
    std::string text = std::to_string(length / 10);
    const int tenth = std::abs(length % 10);
    if (tenth != 0) {
        // Integer division turns -5 / 10 into 0 and loses the sign, so it is put back by hand for
        // values between -9 and -1.
        if (length < 0 && length / 10 == 0) {
            text = "-0";
        }
        text += drawing_decimal_separator();
        text += static_cast<char>('0' + tenth);
    }
    return text;
}

std::string decimal_text(double value)
{
    // Infinite and NaN values give an empty text; rounding them to a whole number would have no
    // defined result.
    if (!std::isfinite(value)) {
        return {};
    }
    // Rounds to one decimal, halves away from zero: 12.25 becomes 123 tenths. The sign is tested
    // on the rounded value, so -0.04 gives 0 without a minus.
    const long long tenths = std::llround(value * 10);
    std::string text = std::to_string(tenths / 10);
    if (tenths < 0 && tenths / 10 == 0) {
        text = "-0";
    }
    if (const long long tenth = std::llabs(tenths % 10); tenth != 0) {
        text += drawing_decimal_separator();
        text += static_cast<char>('0' + tenth);
    }
    return text;
}

// Cuts the tenths off instead of rounding: 1239 gives 123. Use measure_text where the decimal
// matters.
std::string millimetre_text(int length)
{
    return std::to_string(length / 10);
}

coordinate source(double x, double y)
{
    return coordinate(x, y, coordinate::CS_SOURCE);
}

coordinate page(double x, double y)
{
    return coordinate(x, y, coordinate::CS_PAGE);
}

namespace {

// Page y grows downwards. The factor turns "towards larger source y" into the matching page
// direction for drawings of either kind.
int y_sign(const drawing_ptr& d)
{
    return d->get_src_y_up() ? 1 : -1;
}

void add_label(const drawing_ptr& d, const coordinate& at, const coordinate& offset, const std::string& text,
               printer::alignment horizontal, printer::text_layout vertical, double rotation = 0.0)
{
    // The local pointer of the concrete type sets the text and layout; held keeps the label
    // referenced until the drawing has it.
    auto* l = new printer::overlays::label();
    refcount_ptr<printer::overlays::basic> held(l);
    l->set_src_and_position(at, offset);
    l->set_alignment(horizontal, vertical);
    l->set_rotation(rotation);
    l->set_text(text);
    d->add_overlay(held);
}

} // namespace

void add_line_overlay(const drawing_ptr& d, const coordinate& source_start, const coordinate& page_start,
                      const coordinate& source_end, const coordinate& page_end, int width)
{
    auto* l = new printer::overlays::line();
    refcount_ptr<printer::overlays::basic> held(l);
    l->set_src_point(source_start);
    l->set_position(page_start);
    l->set_source_endpoint(source_end);
    l->set_endpoint(page_end);
    l->set_line_width(width);
    d->add_overlay(held);
}

// Orientation 0 puts an upright measure to the left of position, 1 to the right, and 4 a level one
// above it; other values draw nothing. start and length are in source units, offset is in page
// units, so the distance from the object is the same at every scale.
void draw_measure(const drawing_ptr& d, int orientation, int length, int start, int position, int offset)
{
    const int h = length / 2;
    const int ys = y_sign(d);
    if (orientation == 0 || orientation == 1) {
        // Orientation 1 mirrors every page x of orientation 0.
        const int sx = orientation == 0 ? -1 : 1;
        // The page distance left free on either side of the middle for the text; the two halves of
        // the line begin beyond it.
        const int gap = 80 / 2 + 10;
        const coordinate middle = source(position, start + h);
        add_label(d, middle, page(sx * offset, 0), measure_text(length), printer::ta_center,
                  printer::tl_center, orientation == 0 ? 90.0 : 270.0);
        // The line is drawn in two halves from the text outwards, and each runs 10 page units past
        // its end of the measured length.
        add_line_overlay(d, middle, page(sx * offset, -ys * gap), source(position, start + length),
                         page(sx * offset, -ys * 10));
        add_line_overlay(d, middle, page(sx * offset, ys * gap), source(position, start),
                         page(sx * offset, ys * 10));
        // The end marks run from 10 to 10 + offset, so they cross the line: with offset 50 they
        // reach from 10 to 60 and the line lies at 50.
        for (int at : {start, start + length}) {
            add_line_overlay(d, source(position, at), page(sx * 10, 0), source(position, at),
                             page(sx * (10 + offset), 0));
        }
    } else if (orientation == 4) {
        const int gap = 60 / 2 + 10;
        // A negative offset puts the measure below position, and the sign turns the end marks
        // along with it: 50 gives marks from -10 to -60, -50 gives marks from 10 to 60.
        const int s = (offset > 0) - (offset < 0);
        const coordinate middle = source(start + h, position);
        add_label(d, middle, page(0, -offset), measure_text(length), printer::ta_center, printer::tl_center);
        add_line_overlay(d, middle, page(gap, -offset), source(start + length, position), page(10, -offset));
        add_line_overlay(d, middle, page(-gap, -offset), source(start, position), page(-10, -offset));
        for (int at : {start, start + length}) {
            add_line_overlay(d, source(at, position), page(0, -s * 10), source(at, position),
                             page(0, -offset - s * 10));
        }
    }
}

// All points hang on one source point and differ in page units alone, so the arrow has the same
// size at every scale. arrow_right from base (10, -25) with length 20 has its tip at (30, -25) and
// its legs at (20, -35) and (20, -15).
void draw_arrow(const drawing_ptr& d, const coordinate& source_point, const coordinate& base, int direction,
                int length, int width)
{
    const double bx = base.get_x();
    const double by = base.get_y();
    coordinate tip;
    coordinate leg1;
    coordinate leg2;
    switch (direction) {
    case arrow_left:
        tip = page(bx - length, by);
        leg1 = page(tip.get_x() + 10, by - 10);
        leg2 = page(tip.get_x() + 10, by + 10);
        break;
    case arrow_right:
        tip = page(bx + length, by);
        leg1 = page(tip.get_x() - 10, by - 10);
        leg2 = page(tip.get_x() - 10, by + 10);
        break;
    case arrow_up:
        tip = page(bx, by - length);
        leg1 = page(bx - 10, tip.get_y() + 10);
        leg2 = page(bx + 10, tip.get_y() + 10);
        break;
    case arrow_down:
        tip = page(bx, by + length);
        leg1 = page(bx - 10, tip.get_y() - 10);
        leg2 = page(bx + 10, tip.get_y() - 10);
        break;
    default:
        // An unknown direction leaves before anything is added, so no part of an arrow appears.
        return;
    }
    add_line_overlay(d, source_point, page(bx, by), source_point, tip, width);
    add_line_overlay(d, source_point, tip, source_point, leg1, width);
    add_line_overlay(d, source_point, tip, source_point, leg2, width);
}

// Unlike draw_arrow the shaft joins two source points and so grows with the scale. The head sits
// at the second point, and its direction comes from the caller and is not worked out from the two
// points.
void draw_arrow_line(const drawing_ptr& d, const coordinate& source_a, const coordinate& page_a,
                     const coordinate& source_b, const coordinate& page_b, int direction)
{
    add_line_overlay(d, source_a, page_a, source_b, page_b);
    double legs[2][2];
    switch (direction) {
    case arrow_left:
        legs[0][0] = 10, legs[0][1] = -10, legs[1][0] = 10, legs[1][1] = 10;
        break;
    case arrow_right:
        legs[0][0] = -10, legs[0][1] = -10, legs[1][0] = -10, legs[1][1] = 10;
        break;
    case arrow_up:
        legs[0][0] = -10, legs[0][1] = 10, legs[1][0] = 10, legs[1][1] = 10;
        break;
    case arrow_down:
        legs[0][0] = -10, legs[0][1] = -10, legs[1][0] = 10, legs[1][1] = -10;
        break;
    default:
        // The shaft has been added by now, so an unknown direction gives a plain line without a
        // head.
        return;
    }
    for (const auto& leg : legs) {
        add_line_overlay(d, source_b, page_b, source_b,
                         page(page_b.get_x() + leg[0], page_b.get_y() + leg[1]));
    }
}

// For orientations 0 and 1 the length runs along x and the text is turned; for 4 it runs along y.
// band is the part's size across that direction, and the measure is centred in it.
void draw_part_measure(const drawing_ptr& d, int orientation, int x, int y, int band, int length)
{
    if (orientation == 0 || orientation == 1) {
        const int middle = y + band / 2;
        // Up to 200 mm the number stands alone, without arrows.
        if (length > 2000) {
            // The base lies 20 page units inside the part and the arrow is 20 long, so its tip
            // touches the edge exactly.
            draw_arrow(d, source(x, middle), page(20, 0), arrow_left, 20, 1);
            draw_arrow(d, source(x + length, middle), page(-20, 0), arrow_right, 20, 1);
        }
        add_label(d, source(x + length / 2, middle), page(0, 0), millimetre_text(length), printer::ta_center,
                  printer::tl_center, orientation == 0 ? 90.0 : 270.0);
    } else if (orientation == 4) {
        const int middle = x + band / 2;
        if (length > 2000) {
            // The upper arrow belongs to y and the lower one to y + length, which suits a drawing
            // whose source y grows downwards.
            draw_arrow(d, source(middle, y), page(0, 20), arrow_up, 20, 1);
            draw_arrow(d, source(middle, y + length), page(0, -20), arrow_down, 20, 1);
        }
        add_label(d, source(middle, y + length / 2), page(0, 0), millimetre_text(length), printer::ta_center,
                  printer::tl_center);
    }
}

void draw_inner_measure(const drawing_ptr& d, int x, int y, int length)
{
    const coordinate middle = source(x, y + length / 2);
    if (length > 2000) {
        // The arrow at y points down and the one at y + length up, so this measure expects a
        // drawing whose source y grows upwards, unlike draw_part_measure.
        draw_arrow_line(d, middle, page(0, 0), source(x, y), page(0, 0), arrow_down);
        draw_arrow_line(d, middle, page(0, 0), source(x, y + length), page(0, 0), arrow_up);
    }
    auto* l = new printer::overlays::label();
    refcount_ptr<printer::overlays::basic> held(l);
    l->set_src_and_position(middle, page(0, 0));
    l->set_alignment(printer::ta_center, printer::tl_center);
    l->set_text(millimetre_text(length));
    // Both lines start at the middle, right under the text; the opaque background covers them
    // there, and the label is added after them.
    l->set_transparent_background(false);
    d->add_overlay(held);
}

// The whole figure hangs on one source point and is laid out in page units, so page_width does not
// follow the scale. For page_x 0, width 200 and offset 30 the text is centred at (100, -30), with
// short strokes from 0 to 10 and from 190 to 200.
void draw_span_label(const drawing_ptr& d, const std::string& text, int source_x, int page_x, int page_width,
                     int offset)
{
    const coordinate at = source(source_x, 0);
    const double o = -offset;
    add_label(d, at, page(page_x + page_width / 2, o), text, printer::ta_center, printer::tl_center);
    add_line_overlay(d, at, page(page_x + 10, o), at, page(page_x, o));
    // The end marks reach 10 page units above and below the strokes.
    add_line_overlay(d, at, page(page_x, o + 10), at, page(page_x, o - 10));
    add_line_overlay(d, at, page(page_x + page_width - 10, o), at, page(page_x + page_width, o));
    add_line_overlay(d, at, page(page_x + page_width, o + 10), at, page(page_x + page_width, o - 10));
}

// Takes the edges from the drawing's size, which must be set before the call. bottom means source
// y = 0 and top the full height, so in a drawing whose source y grows downwards the bottom edge
// lies at the upper side of the page.
void draw_drawing_border(const drawing_ptr& d, bool left, bool right, bool bottom, bool top)
{
    const double w = d->get_size().x;
    const double h = d->get_size().y;
    auto edge = [&](double x1, double y1, double x2, double y2) {
        auto* l = new printer::overlays::line();
        refcount_ptr<printer::overlays::basic> held(l);
        // The roles are swapped compared with add_line_overlay: the source point is a page zero,
        // and the corners are given as positions in source coordinates.
        l->set_src_point(page(0, 0));
        l->set_position(source(x1, y1));
        l->set_endpoint(source(x2, y2));
        d->add_overlay(held);
    };
    if (left) {
        edge(0, 0, 0, h);
    }
    if (right) {
        edge(w, 0, w, h);
    }
    if (bottom) {
        edge(0, 0, w, 0);
    }
    if (top) {
        edge(0, h, w, h);
    }
}

} // namespace zel::drawings
