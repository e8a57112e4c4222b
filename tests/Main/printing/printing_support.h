// Helpers of the printing tests: a paged painter whose pages are off-screen
// images (A4 at 100 dots per inch, half-inch margins), a primitive painter
// that records where drawings go, and small documents.
#pragma once

#include "Main/printing/paged_document_painter.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawing.h"
#include "modelbase/printer/lines.h"
#include "modelbase/printer/table.h"

#include <QImage>
#include <QPainter>

#include <list>
#include <string>
#include <vector>

namespace printtest {

struct image_pages : printer::paged_document_painter
{
    static constexpr int dpi = 100;
    QSize size{827, 1169};
    std::list<QImage> pages; // a list: the image painted on stays where it is
    QPainter painter;
    // Where each row of a table ended: page and cursor y.
    struct row_end
    {
        int page;
        int y;
    };
    std::vector<row_end> rows;

    ~image_pages() override;
    void new_page() override;
    void write_table_line(const printer::table_line& line) override;
    // Ends the painting of the last page.
    void finish();
    // Puts the next part's top at y on the current page.
    void move_cursor_to(int y) { m_cursor_y = y; }
    int heading_height = 0; // the last heading's height with its spacing and rule
};

struct placed_drawing
{
    std::string title;
    int page;
    QRect target;
    bool rotated;
};

struct recording_primitives : printer::drawing_primitive_painter
{
    image_pages* pages = nullptr;
    std::vector<placed_drawing> placed;
    void paint_drawing(const printer::drawing& d, QPainter& canvas, const QRect& target, bool rotated, bool colour,
                       int line_width_increment) override;
};

// The same object as a part, sharing the holders' count.
template <class T>
refcount_ptr<printer::part> part_of(const refcount_ptr<T>& p)
{
    refcount_ptr<printer::part> as_part(static_cast<printer::part*>(p.get()));
    as_part.share_count(p);
    return as_part;
}

refcount_ptr<printer::part> text_line(const std::string& text, int style = 0);
// A table of an article column of 10 characters and two percentage columns of 60 and 40.
refcount_ptr<printer::table> article_table(int rows, const std::string& prefix = "A");
refcount_ptr<printer::drawing> drawing(const std::string& title, double width, double height, bool fixed,
                                       bool new_scale = true);

} // namespace printtest
