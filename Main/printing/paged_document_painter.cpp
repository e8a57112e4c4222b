// Paged layout of printable documents: text lines, tables and drawings.
#include "Main/printing/paged_document_painter.h"

#include "Main/printing/canvas_overlay_painter.h"
#include "Main/printing/document_printer.h"
#include "Main/printing/offscreen_drawing_painter.h"
#include "modelbase/debug.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawing.h"
#include "modelbase/printer/lines.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace printer {

namespace {

QString qt_text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Text rectangles are laid out downwards without a height limit.
constexpr int unbounded_height = 1 << 24;

// The largest denominator the fixed-scale search tries (1:1000000).
constexpr int largest_denominator = 1000000;

} // namespace

drawing_primitive_painter::drawing_primitive_painter() = default;

drawing_primitive_painter::~drawing_primitive_painter() = default;

paged_document_painter::paged_document_painter()
    : m_offscreen(std::make_unique<offscreen_drawing_painter>()), m_drawing_painter(m_offscreen.get())
{
    for (int style = 0; style < print_style_count; ++style) {
        m_font_specs.push_back(print_style_spec(style));
    }
    make_fonts();
}

paged_document_painter::~paged_document_painter() = default;

void paged_document_painter::begin_drawings()
{
    m_offscreen->begin_job();
}

void paged_document_painter::end_drawings()
{
    m_offscreen->end_job();
}

int paged_document_painter::drawing_failures() const
{
    return m_offscreen->failures();
}

const std::string& paged_document_painter::first_drawing_failure() const
{
    return m_offscreen->first_failure();
}

void paged_document_painter::make_fonts()
{
    m_fonts.clear();
    for (const font_spec& spec : m_font_specs) {
        m_fonts.push_back(make_print_font(spec, m_dpi_y));
    }
}

const QFont& paged_document_painter::get_font(int style) const
{
    return m_fonts[static_cast<std::size_t>(style >= 0 && style < print_style_count ? style : 0)];
}

void paged_document_painter::set_canvas(QPainter* canvas)
{
    if (!canvas || !canvas->device()) {
        return;
    }
    m_canvas = canvas;
    QPaintDevice* device = canvas->device();
    m_dpi_x = device->logicalDpiX();
    m_dpi_y = device->logicalDpiY();
    m_page_width = device->width();
    m_page_height = device->height();
    make_fonts();
}

void paged_document_painter::set_scale_step(int step)
{
    m_scale_step = std::max(1, step);
    m_current_denominator = m_scale_step;
    m_current_rotation = false;
    m_default_scale = 1.0 / m_scale_step;
}

void paged_document_painter::set_horizontal_margins(double fraction)
{
    m_content.setLeft(static_cast<int>(m_dpi_x * fraction * 0.5));
    m_content.setRight(static_cast<int>(m_page_width - m_dpi_x * fraction * 0.5));
}

void paged_document_painter::set_left_margin(double fraction)
{
    m_content.setLeft(static_cast<int>(m_dpi_x * fraction));
}

void paged_document_painter::set_vertical_margins(double fraction)
{
    m_content.setTop(static_cast<int>(m_dpi_y * fraction * 0.5));
    m_content.setBottom(static_cast<int>(m_page_height - m_dpi_y * fraction * 0.5));
}

int paged_document_painter::px(double scaled) const
{
    return static_cast<int>(scaled * _scaled_to_inch * m_dpi_x);
}

int paged_document_painter::py(double scaled) const
{
    return static_cast<int>(scaled * _scaled_to_inch * m_dpi_y);
}

void paged_document_painter::mark_page_started()
{
    m_has_page = true;
    m_fresh_page = true;
}

void paged_document_painter::start_content_page()
{
    m_page_left = m_content.left();
    m_content_top = m_content.top();
    m_column_right = m_content.right();
    m_content_bottom = m_content.bottom();
    m_cursor_x = m_page_left;
    m_cursor_y = m_content_top;
    ++m_page_count;
}

void paged_document_painter::forget_pages()
{
    m_has_page = false;
    m_page_count = 0;
    m_fresh_page = true;
}

void paged_document_painter::log_once(const std::string& text)
{
    if (std::find(m_logged.begin(), m_logged.end(), text) == m_logged.end()) {
        m_logged.push_back(text);
        get_debug().log(DEBUG_ERROR, text);
    }
}

// ---- Documents ----

void paged_document_painter::add_document(const refcount_ptr<document>& d)
{
    if (d) {
        m_queue.push_back(d);
    }
}

void paged_document_painter::print_document(const document& d)
{
    m_current = &d;
    // The first document that starts no page of its own still needs one.
    if (d.starts_new_page() || !m_has_page) {
        new_page();
    }
    m_cursor_x = m_content.left();
    m_column_right = m_content.right();
    for (int i = 0; i < d.part_count(); ++i) {
        if (const refcount_ptr<part> p = d.get_part(i)) {
            // A section's title stands on the page of what it heads.
            if (const auto* title = dynamic_cast<const regular_line*>(p.get());
                title && title->get_style() == PS_SECTION_TITLE && i + 1 < d.part_count()) {
                start_page_for(draw_text_line(*title, true) + leading_height(d.get_part(i + 1).get()));
            }
            p->accept(*this);
        }
        m_fresh_page = false;
        if (m_progress && !m_progress->step()) {
            throw print_cancelled();
        }
    }
}

void paged_document_painter::set_progress(job_progress* progress)
{
    m_progress = progress;
    m_offscreen->set_progress(progress);
}

void paged_document_painter::print_documents()
{
    m_current = nullptr;
    for (const refcount_ptr<document>& d : m_queue) {
        print_document(*d);
    }
}

// ---- Text ----

int paged_document_painter::text_flags_of(const regular_line& line) const
{
    int flags = Qt::TextExpandTabs | Qt::AlignTop;
    if (line.word_wrap()) {
        flags |= Qt::TextWordWrap;
    }
    switch (line.get_alignment()) {
    case ta_right_justify:
        flags |= Qt::AlignRight;
        break;
    case ta_center:
        flags |= Qt::AlignHCenter;
        break;
    default:
        flags |= Qt::AlignLeft;
        break;
    }
    return flags;
}

int paged_document_painter::draw_text_line(const regular_line& line, bool measure_only)
{
    const int flags = text_flags_of(line);
    const int x = m_cursor_x;
    const int right = m_column_right;
    const int width = std::max(0, right - x);
    const QFont& font = get_font(line.get_style());
    const QString text = qt_text(line.get_text());
    const QFontMetrics metrics(font, m_canvas ? m_canvas->device() : nullptr);
    const int h = metrics.boundingRect(QRect(x, m_cursor_y, width, unbounded_height), flags, text).height();
    if (measure_only) {
        return h;
    }
    if (m_cursor_y + h > m_content_bottom) {
        // A line taller than a whole page goes on over the next pages, line by
        // line, from where the cursor stands; a shorter one moves to the next page.
        const bool taller_than_page = h > m_content_bottom - m_content_top;
        if (taller_than_page && m_has_page) {
            draw_split_text(line, flags, x, right);
            return 0;
        }
        new_page();
        if (m_cursor_y + h > m_content_bottom && m_has_page) {
            draw_split_text(line, flags, x, right);
            return 0;
        }
    }
    if (!m_canvas) {
        return h;
    }
    m_canvas->setFont(font);
    m_canvas->setPen(print_style_spec(line.get_style()).color);
    QRect drawn;
    m_canvas->drawText(QRect(x, m_cursor_y, width, std::max(0, m_content_bottom - m_cursor_y)), flags, text, &drawn);
    return text.isEmpty() ? h : drawn.height();
}

// Draws the text's laid-out lines one after another, starting a page where
// the next one does not fit; the cursor ends below the last line.
void paged_document_painter::draw_split_text(const regular_line& line, int flags, int x, int right)
{
    const QFont& font = get_font(line.get_style());
    const int width = std::max(1, right - x);
    QString text = qt_text(line.get_text());
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font, m_canvas ? m_canvas->device() : nullptr);
    QTextOption option;
    option.setWrapMode(line.word_wrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<std::pair<int, int>> pieces; // start and length in the text
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(width);
        pieces.emplace_back(l.textStart(), l.textLength());
    }
    layout.endLayout();
    const int line_height = QFontMetrics(font, m_canvas ? m_canvas->device() : nullptr).height();
    const int piece_flags = (flags & ~Qt::TextWordWrap) | Qt::TextSingleLine;
    bool first_on_page = m_fresh_page;
    for (const auto& [start, length] : pieces) {
        if (m_cursor_y + line_height > m_content_bottom && !first_on_page) {
            new_page();
        }
        first_on_page = false;
        if (m_canvas) {
            m_canvas->setFont(font);
            m_canvas->setPen(print_style_spec(line.get_style()).color);
            m_canvas->drawText(QRect(x, m_cursor_y, right - x, line_height), piece_flags,
                               text.mid(start, length).trimmed());
        }
        m_cursor_y += line_height;
    }
}

void paged_document_painter::write_line(const regular_line& line)
{
    m_cursor_y += draw_text_line(line, false);
}

// ---- Tables ----

int paged_document_painter::character_width(const table& t, double width) const
{
    const int n = static_cast<int>(width);
    if (n <= 0) {
        return 0;
    }
    const QFontMetrics metrics(get_font(t.get_character_cell_style()), m_canvas ? m_canvas->device() : nullptr);
    return metrics.horizontalAdvance(QString(n, QLatin1Char('X')));
}

std::vector<std::pair<int, int>> paged_document_painter::layout_columns(const table& t, int x0, int x1) const
{
    int fixed = 0;
    for (int i = 0; i < t.column_count(); ++i) {
        const column c = t.get_column(i);
        if (c.get_type() == CT_CHARACTERS) {
            fixed += character_width(t, c.get_width());
        }
    }
    const int rest = x1 - x0 - fixed;
    std::vector<std::pair<int, int>> extents;
    int x = x0;
    for (int i = 0; i < t.column_count(); ++i) {
        const column c = t.get_column(i);
        int w = 0;
        if (c.get_type() == CT_CHARACTERS) {
            w = character_width(t, c.get_width());
        } else if (c.get_type() == CT_PERCENTAGE) {
            w = static_cast<int>(c.get_width() * 0.01 * rest);
        }
        extents.emplace_back(x, x + w);
        x += w;
    }
    return extents;
}

void paged_document_painter::write_table(const table& t)
{
    const int kept_left = m_page_left;
    const int kept_right = m_column_right;
    m_columns = layout_columns(t, m_page_left, m_column_right);
    m_table = t;
    m_page_started = [this] { repeat_table_heading(); };
    try {
        write_table_heading(t.row_count() > 0 ? rows_kept_height(t, 0, kept_left) : 0);
        for (int i = 0; i < t.row_count(); ++i) {
            m_cursor_x = kept_left;
            if (const refcount_ptr<print_line> row = t.get_row(i)) {
                // A heading row (an object's or a list's title) stands on the page of the row under it.
                if (is_heading_row(row.get()) && i + 1 < t.row_count()) {
                    start_page_for(rows_kept_height(t, i, kept_left));
                    m_cursor_x = kept_left;
                }
                row->accept(*this);
            }
        }
    } catch (...) {
        m_page_started = nullptr;
        throw;
    }
    m_page_started = nullptr;
    m_page_left = kept_left;
    m_column_right = kept_right;
    m_cursor_x = kept_left;
}

bool paged_document_painter::is_heading_row(const print_line* row)
{
    const auto* line = dynamic_cast<const regular_line*>(row);
    return line && (line->get_style() == PS_HEADING || line->get_style() == PS_SECTION_TITLE);
}

int paged_document_painter::row_height(const print_line* row, int left)
{
    int highest = 0;
    if (const auto* cells = dynamic_cast<const table_line*>(row)) {
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            m_cursor_x = m_columns[i].first;
            m_column_right = m_columns[i].second;
            highest = std::max(highest, draw_text_line(make_cell_line(cells->get_cell(static_cast<int>(i)),
                                                                      m_table.get_column(static_cast<int>(i)),
                                                                      cells->has_emphasis()),
                                                       true));
        }
    } else if (const auto* line = dynamic_cast<const regular_line*>(row)) {
        // A text row runs from the table's left to where the row before it
        // (or the heading) left the column's right.
        m_cursor_x = left;
        highest = draw_text_line(*line, true);
    }
    return highest;
}

int paged_document_painter::rows_kept_height(const table& t, int first, int left)
{
    const int kept_x = m_cursor_x;
    const int kept_right = m_column_right;
    if (t.show_header() && !m_columns.empty() && first == 0) {
        // The row under the heading starts where the heading leaves the column's right.
        m_column_right = m_columns.back().second;
    }
    int height = 0;
    for (int i = first; i < t.row_count(); ++i) {
        const refcount_ptr<print_line> row = t.get_row(i);
        height += row_height(row.get(), left);
        if (!is_heading_row(row.get())) {
            break;
        }
    }
    m_cursor_x = kept_x;
    m_column_right = kept_right;
    return height;
}

int paged_document_painter::leading_height(const part* next)
{
    if (const auto* line = dynamic_cast<const regular_line*>(next)) {
        return draw_text_line(*line, true);
    }
    const auto* t = dynamic_cast<const table*>(next);
    if (!t) {
        return 0;
    }
    // The table's heading and its first row, laid out as write_table will.
    const std::vector<std::pair<int, int>> kept_columns = m_columns;
    const table kept_table = m_table;
    const int kept_x = m_cursor_x;
    const int kept_right = m_column_right;
    m_columns = layout_columns(*t, m_page_left, m_column_right);
    m_table = *t;
    int height = 0;
    if (t->show_header()) {
        height += heading_height() + static_cast<int>(0.1 * m_dpi_y);
    }
    if (t->row_count() > 0) {
        height += rows_kept_height(*t, 0, m_page_left);
    }
    m_columns = kept_columns;
    m_table = kept_table;
    m_cursor_x = kept_x;
    m_column_right = kept_right;
    return height;
}

void paged_document_painter::start_page_for(int height)
{
    // Only where the block fits on an empty page and the page holds something already.
    if (m_has_page && m_cursor_y > m_content_top && m_cursor_y + height > m_content_bottom &&
        height <= m_content_bottom - m_content_top) {
        new_page();
    }
}

int paged_document_painter::heading_height()
{
    int highest = 0;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        m_cursor_x = m_columns[i].first;
        m_column_right = m_columns[i].second;
        highest = std::max(highest, draw_text_line(m_table.get_column(static_cast<int>(i)).get_heading_rl(), true));
    }
    return highest;
}

void paged_document_painter::write_table_heading(int first_row_height)
{
    if (m_in_heading || !m_table.show_header()) {
        return;
    }
    m_in_heading = true;
    const int highest = heading_height();
    const int spare = static_cast<int>(0.1 * m_dpi_y);
    if (m_content_bottom < m_cursor_y + highest + spare) {
        new_page();
    } else {
        // A heading never ends a page without the table's first row.
        start_page_for(highest + spare + first_row_height);
    }
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        m_cursor_x = m_columns[i].first;
        m_column_right = m_columns[i].second;
        draw_text_line(m_table.get_column(static_cast<int>(i)).get_heading_rl(), false);
    }
    m_cursor_y = static_cast<int>(m_cursor_y + 0.03 * m_dpi_y + highest);
    if (!m_columns.empty() && m_canvas) {
        m_canvas->drawLine(m_columns.front().first, m_cursor_y, m_columns.back().second, m_cursor_y);
    }
    m_cursor_y = static_cast<int>(m_cursor_y + 0.07 * m_dpi_y);
    m_in_heading = false;
}

void paged_document_painter::repeat_table_heading()
{
    const int before = m_cursor_y;
    write_table_heading();
    m_discarded_height += m_cursor_y - before;
}

regular_line paged_document_painter::make_cell_line(const std::string& text, const column& c, bool emphasis) const
{
    regular_line cell(text);
    if (c.get_type() == CT_CHARACTERS) {
        cell.set_style(m_table.get_character_cell_style());
    } else if (c.get_type() == CT_PERCENTAGE) {
        cell.set_style(emphasis ? m_table.get_emphasis_cell_style() : m_table.get_percentage_cell_style());
    }
    cell.set_alignment(c.get_alignment());
    // A character column holds as many characters as it counts: a text no
    // longer than that stays on its line (the layout would break "on request"
    // in the ten-character price column at its blank).
    cell.set_word_wrap(c.get_type() != CT_CHARACTERS || qt_text(text).size() > static_cast<int>(c.get_width()));
    return cell;
}

void paged_document_painter::write_table_line(const table_line& line)
{
    std::vector<regular_line> cells;
    int highest = 0;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        m_cursor_x = m_columns[i].first;
        m_column_right = m_columns[i].second;
        cells.push_back(make_cell_line(line.get_cell(static_cast<int>(i)), m_table.get_column(static_cast<int>(i)),
                                       line.has_emphasis()));
        highest = std::max(highest, draw_text_line(cells.back(), true));
    }
    if (m_content_bottom < m_cursor_y + highest) {
        new_page();
    }
    // The row stands on one page: its cells are drawn where the row starts.
    const int kept_bottom = m_content_bottom;
    m_content_bottom = std::max(m_content_bottom, m_cursor_y + highest);
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        m_cursor_x = m_columns[i].first;
        m_column_right = m_columns[i].second;
        draw_text_line(cells[i], false);
    }
    m_content_bottom = kept_bottom;
    m_cursor_y += highest;
}

// ---- Drawings ----

namespace {

// A text a drawing places on the page itself, above the drawing and its
// margins' measures (a door system's room measures under its title): its
// source and position are page coordinates and it keeps out of the margins.
bool is_heading_text(const overlays::basic& o)
{
    const auto* l = dynamic_cast<const overlays::label*>(&o);
    return l && !l->has_margin() && l->get_src_point().get_system() == coordinate::CS_PAGE &&
           l->get_position().get_system() == coordinate::CS_PAGE;
}

// The height, in scaled units, of the band above a drawing that holds its
// title and heading texts, each of lines of that height; 0 without either.
double heading_band(const drawing& d, bool title, double line_height)
{
    constexpr double gap = 10.0; // 1 mm
    double band = title ? line_height : 0.0;
    for (const refcount_ptr<overlays::basic>& o : d.get_overlays()) {
        if (!o || !is_heading_text(*o)) {
            continue;
        }
        const auto& l = static_cast<const overlays::label&>(*o);
        const double y = l.get_position().get_y();
        const double below = l.get_ver_align() == tl_top      ? line_height
                             : l.get_ver_align() == tl_center ? line_height / 2
                                                               : 0.0;
        band = std::max(band, y + below);
    }
    return band > 0.0 ? band + gap : 0.0;
}

} // namespace

void paged_document_painter::write_drawing(const drawing& d)
{
    if (d.get_starts_new_page() && !m_fresh_page) {
        new_page();
        m_cursor_x = m_page_left;
    }
    std::string title = d.get_title();
    const double ppu_x = m_dpi_x * _scaled_to_inch;
    const double ppu_y = m_dpi_y * _scaled_to_inch;
    const double sx = d.get_size().x;
    const double sy = d.get_size().y;
    const QFont overlay_font = make_print_font({false, 8, true}, m_dpi_y);
    // The title and the heading texts get a band of their own above the
    // drawing: its measures in the top margin and the drawing stand below it.
    const double band =
        heading_band(d, m_draw_titles && !title.empty(), QFontMetricsF(overlay_font).height() / ppu_y);
    boundaries m = d.get_margins();
    m.top += band;
    double avail_w = 0;
    double avail_h = 0;
    const auto free_area = [&] {
        avail_w = (m_column_right - m_cursor_x) / ppu_x - m.left - m.right;
        avail_h = (m_content_bottom - m_cursor_y) / ppu_y - m.top - m.bottom;
    };
    free_area();

    double scale = m_default_scale;
    bool turned = false;
    double need_w = 0;
    double need_h = 0;
    if (d.get_fixed_scale()) {
        int den = m_scale_step;
        bool inherited = false;
        if (!d.get_starts_new_scale()) {
            den = m_current_denominator;
            inherited = m_current_rotation;
        }
        bool done = false;
        while (!done) {
            turned = false;
            done = true;
            need_w = sx / den + m.left + m.right;
            need_h = sy / den + m.top + m.bottom;
            if (inherited || need_w > avail_w || need_h > avail_h) {
                if (!d.get_keep_same_orientation() || m_current_rotation || inherited) {
                    turned = true;
                    std::swap(need_w, need_h);
                }
                if (need_w > avail_w || need_h > avail_h) {
                    if ((d.get_starts_new_scale() && !d.get_only_reduce_scale_on_new_page()) || m_fresh_page) {
                        den += m_scale_step;
                    } else {
                        new_page();
                        m_cursor_x = m_page_left;
                        free_area();
                    }
                    done = false;
                }
            }
            if (den > largest_denominator) {
                if (m_fresh_page) {
                    // Not even an empty page holds it at the smallest scale (its
                    // margins alone are too large): it is drawn there, cut off.
                    log_once("Drawing \"" + d.get_title() + "\" does not fit on a page at any scale; printed cut off");
                    den = largest_denominator;
                    done = true;
                } else {
                    new_page();
                    den = m_scale_step;
                    turned = false;
                    m_cursor_x = m_page_left;
                    free_area();
                }
            }
        }
        scale = 1.0 / den;
        title += " - 1:" + std::to_string(den);
        if (d.get_starts_new_scale()) {
            m_current_denominator = den;
            m_current_rotation = turned;
        }
    } else {
        // A drawing without width and height, or one whose margins leave no
        // room, has no scale: nothing of it is painted but its overlays and
        // title, and the cursor passes its margins.
        const bool sized = sx > 0 || sy > 0;
        const auto fitted_scale = [&] {
            const double s = sized ? std::min(sx > 0 ? avail_w / sx : std::numeric_limits<double>::infinity(),
                                              sy > 0 ? avail_h / sy : std::numeric_limits<double>::infinity())
                                   : 0.0;
            return s > 0 && std::isfinite(s) ? s : 0.0;
        };
        scale = fitted_scale();
        // What the parts above left of the page cannot take even its margins:
        // the drawing goes to the next page, not over the footer.
        if (sized && scale == 0.0 && !m_fresh_page) {
            new_page();
            m_cursor_x = m_page_left;
            free_area();
            scale = fitted_scale();
        }
        need_w = sx * scale + m.left + m.right;
        need_h = sy * scale + m.top + m.bottom;
        if (d.get_find_maxscale_orientation() && sized) {
            double s2 = std::min(sy > 0 ? avail_w / sy : std::numeric_limits<double>::infinity(),
                                 sx > 0 ? avail_h / sx : std::numeric_limits<double>::infinity());
            if (!std::isfinite(s2)) {
                s2 = 0.0;
            }
            if (s2 > scale) {
                scale = s2;
                turned = true;
                need_w = sy * scale + m.left + m.right;
                need_h = sx * scale + m.top + m.bottom;
            }
        }
    }

    QRect target;
    if (!turned) {
        const int left = static_cast<int>(m.left * ppu_x + m_cursor_x + 1);
        const int top = static_cast<int>(m.top * ppu_y + m_cursor_y + 1);
        const int right = static_cast<int>(sx * scale * ppu_x + left);
        const int bottom = static_cast<int>(sy * scale * ppu_y + top);
        target = QRect(left, top, right - left, bottom - top);
    } else {
        const int left = static_cast<int>(m.top * ppu_x + m_cursor_x + 1);
        const int bottom = static_cast<int>(m_content_bottom - m.left * ppu_y + 1);
        const int right = static_cast<int>(sy * scale * ppu_x + left);
        const int top = static_cast<int>(bottom - sx * scale * ppu_y);
        target = QRect(left, top, right - left, bottom - top);
    }
    if (sx != 0 && sy != 0 && m_drawing_painter && m_canvas && target.width() > 0 && target.height() > 0) {
        m_drawing_painter->paint_drawing(d, *m_canvas, target, turned, m_colour, m_extra_line_width);
    }

    if (m_canvas) {
        // The drawing's overlays from below the heading band, the heading texts and the title in it.
        const boundaries& margins = d.get_margins();
        const int shift_x = turned ? static_cast<int>(band * ppu_x) : 0;
        const int shift_y = turned ? 0 : static_cast<int>(band * ppu_y);
        const QPoint origin(m_cursor_x, turned ? m_content_bottom : m_cursor_y);
        overlays::canvas_overlay_painter overlay;
        overlay.prepare(m_canvas, origin + QPoint(shift_x, shift_y), coordinate(sx, sy, coordinate::CS_SOURCE),
                        margins, scale, d.get_src_y_up(), overlay_font, turned);
        overlays::canvas_overlay_painter heading_painter;
        heading_painter.prepare(m_canvas, origin, coordinate(sx, sy, coordinate::CS_SOURCE), margins, scale,
                                d.get_src_y_up(), overlay_font, turned);
        for (const refcount_ptr<overlays::basic>& o : d.get_overlays()) {
            if (o) {
                o->accept(is_heading_text(*o) ? heading_painter : overlay);
            }
        }
        if (m_draw_titles) {
            overlays::label heading;
            heading.set_text(title);
            heading.set_margin(false);
            heading.set_src_point(coordinate(0, 0, coordinate::CS_PAGE));
            heading.set_alignment(ta_left_justify, tl_top);
            heading.accept(heading_painter);
        }
    }

    if (turned) {
        m_cursor_x = static_cast<int>(m_cursor_x + need_w * ppu_x);
    } else {
        m_cursor_y = static_cast<int>(m_cursor_y + need_h * ppu_y);
    }
}

} // namespace printer
