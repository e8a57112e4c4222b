// printer::paged_document_painter: lays printable documents out on pages of a
// canvas. It walks the parts of each document, draws text lines with word
// wrap and alignment (a line taller than a page goes on over the next pages),
// lays tables out in columns with a heading repeated on every page the table
// runs over, places drawings at a fitted scale or at the scale of their
// fixed-scale group (turned by 90 degrees where that fits), and starts pages
// when the free height runs out. Where a page comes from is the subclass's
// (new_page): paper with header and footer, or preview images.
//
// Lengths are device pixels of the canvas, computed from its dots per inch.
#pragma once

#include "Main/printing/print_fonts.h"
#include "modelbase/printer/part.h"
#include "modelbase/printer/table.h"
#include "util/refcount_ptr.h"

#include <QFont>
#include <QRect>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QPainter;

namespace printer {

class document;
class drawing;
class job_progress;
class offscreen_drawing_painter;

// Paints a drawing's scene primitives into a rectangle of the canvas,
// turned by 90 degrees when `rotated`, in colour or in black and white with
// pen widths widened by `line_width_increment`.
class drawing_primitive_painter
{
public:
    drawing_primitive_painter();
    virtual ~drawing_primitive_painter();
    virtual void paint_drawing(const drawing& d, QPainter& canvas, const QRect& target, bool rotated, bool colour,
                               int line_width_increment) = 0;

protected:
    drawing_primitive_painter(const drawing_primitive_painter&) = default;
    drawing_primitive_painter& operator=(const drawing_primitive_painter&) = default;
};

class paged_document_painter : public part_writer
{
public:
    paged_document_painter();
    ~paged_document_painter() override;
    paged_document_painter(const paged_document_painter&) = delete;
    paged_document_painter& operator=(const paged_document_painter&) = delete;

    void write_line(const regular_line& line) override;
    void write_table_line(const table_line& line) override;
    void write_table(const table& t) override;
    void write_drawing(const drawing& d) override;

    // Binds the canvas (an active painter on its device) and reads the
    // device's resolution and page size; null changes nothing.
    virtual void set_canvas(QPainter* canvas);
    // Starts a page: sets the content rectangle, content top and bottom,
    // page left and cursor y, runs the page-started action and marks the
    // page fresh.
    virtual void new_page() = 0;

    // An empty pointer is not queued.
    void add_document(const refcount_ptr<document>& d);
    int document_count() const { return static_cast<int>(m_queue.size()); }
    // Lays one document out; a document that starts no new page still gets
    // a page when none is open yet.
    void print_document(const document& d);
    // Every queued document in order.
    virtual void print_documents();

    const QFont& get_font(int style) const;
    void set_color(bool colour) { m_colour = colour; }
    void set_extra_line_width(int width) { m_extra_line_width = width; }
    // The scale step and the current scale denominator, unturned (a step below 1 counts as 1).
    void set_scale_step(int step);
    // The painter of the drawings' primitives: the off-screen painter of the
    // painter's own (offscreen_drawing_painter) unless another is set (not
    // owned); null paints no primitives (the overlays and titles still paint).
    void set_drawing_painter(drawing_primitive_painter* painter) { m_drawing_painter = painter; }
    drawing_primitive_painter* get_drawing_painter() const { return m_drawing_painter; }
    // The painter's own off-screen painter (in use unless another was set).
    offscreen_drawing_painter& own_drawing_painter() { return *m_offscreen; }
    // Told of every part laid out, and of every tile of a drawing that the own
    // off-screen painter paints (not owned; null: none): when it says stop,
    // the layout throws print_cancelled.
    void set_progress(job_progress* progress);

    // Margins as fractions of an inch: half on each side.
    void set_horizontal_margins(double fraction);
    void set_left_margin(double fraction);
    void set_vertical_margins(double fraction);
    // Height of the page ends left empty and of repeated table headings.
    int get_discarded_height() const { return m_discarded_height; }
    int get_vertical_margins() const { return m_page_height + m_content.top() - m_content.bottom(); }

    // The layout's state, for subclasses and for tests of the layout.
    int page_count() const { return m_page_count; }
    int cursor_x() const { return m_cursor_x; }
    int cursor_y() const { return m_cursor_y; }
    int content_top() const { return m_content_top; }
    int content_bottom() const { return m_content_bottom; }
    int page_left() const { return m_page_left; }
    int column_right() const { return m_column_right; }
    bool is_fresh_page() const { return m_fresh_page; }
    int current_scale_denominator() const { return m_current_denominator; }
    bool current_rotation() const { return m_current_rotation; }
    int dpi_x() const { return m_dpi_x; }
    int dpi_y() const { return m_dpi_y; }
    int page_width() const { return m_page_width; }
    int page_height() const { return m_page_height; }
    const QRect& content_rect() const { return m_content; }
    QPainter* canvas() const { return m_canvas; }
    const document* current_document() const { return m_current; }
    // Left and right of each column of the last table laid out.
    const std::vector<std::pair<int, int>>& column_extents() const { return m_columns; }

protected:
    // Device pixels of a length in the document model's unit.
    int px(double scaled) const;
    int py(double scaled) const;
    // Lays a text line out from the cursor to the column right and content
    // bottom; answers its height. Measure-only draws nothing and never
    // starts a page.
    int draw_text_line(const regular_line& line, bool measure_only);
    // Whether a page has been started since the canvas was bound.
    bool has_page() const { return m_has_page; }
    void mark_page_started();
    // No page is open any more (a preview attached anew): the next part starts page 1.
    void forget_pages();
    // A page whose content is the content rectangle: page left, content top
    // and bottom, column right from it, the cursor at its top left; counted.
    void start_content_page();
    // A new job for the own off-screen painter: nothing told or counted yet.
    void begin_drawings();
    // The job ended: the own off-screen painter lets go of its pictures.
    void end_drawings();
    // Drawings of the job that the own off-screen painter could not paint.
    int drawing_failures() const;
    const std::string& first_drawing_failure() const;

    std::function<void()> m_page_started; // run at the end of new_page
    int m_page_width = 0;
    int m_page_height = 0;
    int m_dpi_x = 96;
    int m_dpi_y = 96;
    int m_content_top = 0;
    int m_content_bottom = 0;
    int m_page_left = 0;
    int m_column_right = 0;
    int m_cursor_x = 0;
    int m_cursor_y = 0;
    int m_page_count = 0;
    int m_discarded_height = 0;
    bool m_fresh_page = true;
    // Each drawing's title (with its fixed scale) above it.
    bool m_draw_titles = true;
    QRect m_content; // the page margins (left, top, right, bottom in device pixels)

private:
    int text_flags_of(const regular_line& line) const;
    void draw_split_text(const regular_line& line, int flags, int x, int right);
    std::vector<std::pair<int, int>> layout_columns(const table& t, int x0, int x1) const;
    int character_width(const table& t, double width) const;
    // The heading, on a new page when it does not fit with 0.1 inch to
    // spare, or when it and the table's first row (of that height) do not
    // fit where an empty page would hold them.
    void write_table_heading(int first_row_height = 0);
    // The tallest heading line of the current table's columns.
    int heading_height();
    // The height of a row of the current table as write_table lays it out
    // (a text row from `left`), measured only.
    int row_height(const print_line* row, int left);
    // The rows from `first` that stand together: a heading row with the rows
    // under it up to the first that is no heading row.
    int rows_kept_height(const table& t, int first, int left);
    // What a part needs at its start: a line's height, a table's heading and
    // its first rows that stand together; measured only.
    int leading_height(const part* next);
    // A new page when a block of that height does not fit below the cursor
    // but fits on an empty page, and the page holds something already.
    void start_page_for(int height);
    // A text row in a heading style (an object's block title, a list's title).
    static bool is_heading_row(const print_line* row);
    void repeat_table_heading();
    regular_line make_cell_line(const std::string& text, const column& c, bool emphasis) const;
    void make_fonts();
    void log_once(const std::string& text);

    std::vector<QFont> m_fonts;
    std::vector<font_spec> m_font_specs;
    double m_default_scale = 0.04;
    int m_scale_step = 25;
    int m_extra_line_width = 1;
    int m_current_denominator = 25;
    bool m_current_rotation = false;
    bool m_colour = false;
    bool m_has_page = false;
    bool m_in_heading = false;
    QPainter* m_canvas = nullptr;
    std::unique_ptr<offscreen_drawing_painter> m_offscreen;
    drawing_primitive_painter* m_drawing_painter = nullptr;
    job_progress* m_progress = nullptr;
    table m_table;
    std::vector<std::pair<int, int>> m_columns;
    std::vector<refcount_ptr<document>> m_queue;
    const document* m_current = nullptr;
    std::vector<std::string> m_logged;
};

} // namespace printer
