// Helpers of the printing tests.
#include "printing_support.h"

#include <cmath>

namespace printtest {

// Renders printed pages into in-memory images and builds small documents to print on them. Each
// new page closes the painter on the previous image before opening it on a fresh one, and rows and
// drawings are recorded with the page count at that moment. The last page stays open until
// finish() or destruction.
image_pages::~image_pages()
{
    finish();
}

void image_pages::finish()
{
    // The check makes repeated calls harmless: the destructor may follow an explicit finish().
    if (painter.isActive()) {
        painter.end();
    }
}

void image_pages::new_page()
{
    // One QPainter serves all pages, and begin() fails while it is still active on another image.
    finish();
    pages.emplace_back(size, QImage::Format_RGB32);
    QImage& page = pages.back();
    // Qt wants dots per metre: 100 / 0.0254 = 3937.008, rounded to 3937.
    page.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    page.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    // A new QImage holds uninitialised pixels.
    page.fill(Qt::white);
    painter.begin(&page);
    set_canvas(&painter);
    set_horizontal_margins(1.0);
    set_vertical_margins(1.0);
    m_content_top = m_content.top();
    m_content_bottom = m_content.bottom();
    m_page_left = m_content.left();
    m_column_right = m_content.right();
    m_cursor_y = m_content_top;
    ++m_page_count;
    if (m_page_started) {
        // The cursor stands at the content top here, so its advance during the callback is the
        // heading's height; without a callback the old value stays.
        const int before = m_cursor_y;
        m_page_started();
        heading_height = m_cursor_y - before;
    }
    mark_page_started();
}

void image_pages::write_table_line(const printer::table_line& line)
{
    paged_document_painter::write_table_line(line);
    // Read after the base call, so the entry tells where the row ended.
    rows.push_back({page_count(), cursor_y()});
}

void recording_primitives::paint_drawing(const printer::drawing& d, QPainter&, const QRect& target, bool rotated,
                                         bool, int)
{
    // Page 0 means no page source was attached.
    placed.push_back({d.get_title(), pages ? pages->page_count() : 0, target, rotated});
}

refcount_ptr<printer::part> text_line(const std::string& text, int style)
{
    auto* line = new printer::regular_line(text);
    line->set_style(style);
    return refcount_ptr<printer::part>(line);
}

refcount_ptr<printer::table> article_table(int rows, const std::string& prefix)
{
    refcount_ptr<printer::table> t(new printer::table());
    printer::column code;
    code.set_type(printer::CT_CHARACTERS);
    code.set_width(10);
    code.set_heading("Code");
    printer::column text;
    text.set_type(printer::CT_PERCENTAGE);
    text.set_width(60);
    text.set_heading("Description");
    printer::column amount;
    amount.set_type(printer::CT_PERCENTAGE);
    amount.set_width(40);
    amount.set_alignment(printer::ta_right_justify);
    amount.set_heading("Amount");
    t->set_column(0, code);
    t->set_column(1, text);
    t->set_column(2, amount);
    for (int i = 0; i < rows; ++i) {
        auto* row = new printer::table_line();
        row->set_cell(0, prefix + std::to_string(i + 1));
        row->set_cell(1, "Line " + std::to_string(i + 1));
        row->set_cell(2, std::to_string(10 * (i + 1)) + ".00");
        t->add_row(refcount_ptr<printer::print_line>(row));
    }
    return t;
}

refcount_ptr<printer::drawing> drawing(const std::string& title, double width, double height, bool fixed,
                                       bool new_scale)
{
    refcount_ptr<printer::drawing> d(new printer::drawing());
    d->set_title(title);
    d->set_size(vector3<double>(width, height, 1000));
    d->set_fixed_scale(fixed);
    d->set_starts_new_scale(new_scale);
    return d;
}

} // namespace printtest
