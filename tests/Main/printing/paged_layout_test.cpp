// The page layout on off-screen images, as positions and counts: page breaks
// of tables with their repeated heading and its discarded height, character
// and percentage columns, fixed-scale groups of drawings at 1:25, turned
// drawings, the fresh-page rule, text longer than a page, the first
// document without a page of its own, and drawings that fit nowhere.
#include "printing_support.h"

#include "Main/printing/print_fonts.h"

#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <chrono>
#include <future>

namespace Main_paged_layout_test {

using namespace printtest;

// The band a drawing's title takes above the drawing, in scaled units: a
// line of the 8 point bold overlay font and 1 mm below it.
double title_band()
{
    return QFontMetricsF(printer::make_print_font({false, 8, true}, image_pages::dpi)).height() /
               (image_pages::dpi * printer::_scaled_to_inch) +
           10.0;
}


refcount_ptr<printer::document> document_of(const std::vector<refcount_ptr<printer::part>>& parts,
                                            bool new_page = true)
{
    refcount_ptr<printer::document> d(new printer::document());
    d->set_starts_new_page(new_page);
    for (const auto& p : parts) {
        d->add_part(p);
    }
    return d;
}

// Ink in a band of rows of an image: the number of pixels that are not white.
int ink(const QImage& page, int top, int bottom)
{
    int count = 0;
    for (int y = std::max(0, top); y < std::min(page.height(), bottom); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            count += page.pixel(x, y) != qRgb(255, 255, 255);
        }
    }
    return count;
}

TEST(paged_layout, ARowThatOverflowsRepeatsTheHeadingOnTheNextPageAndCountsItAsDiscarded)
{
    image_pages pages;
    pages.add_document(document_of({part_of(article_table(90))}));
    pages.print_documents();
    pages.finish();

    ASSERT_EQ(pages.rows.size(), 90u);
    ASSERT_GE(pages.page_count(), 2);
    EXPECT_EQ(static_cast<int>(pages.pages.size()), pages.page_count());
    // The heading stands again at the top of every later page, and its height is discarded.
    ASSERT_GT(pages.heading_height, 0);
    EXPECT_EQ(pages.get_discarded_height(), pages.heading_height * (pages.page_count() - 1));
    int last_page = 1;
    int previous_end = 0;
    int row_height = 0;
    for (const image_pages::row_end& r : pages.rows) {
        EXPECT_LE(r.y, pages.content_bottom()) << "a row runs past the page bottom";
        if (r.page != last_page) {
            // The first row of a new page lies directly under the repeated heading.
            EXPECT_EQ(r.y, pages.content_top() + pages.heading_height + row_height);
            last_page = r.page;
        } else if (previous_end > 0) {
            row_height = r.y - previous_end;
        }
        previous_end = r.y;
    }
    EXPECT_GT(row_height, 0);
    // The repeated heading is drawn: ink in the band it takes on page 2.
    const QImage& second = *std::next(pages.pages.begin());
    EXPECT_GT(ink(second, pages.content_top(), pages.content_top() + pages.heading_height), 50);
}

// A heading near a page's foot, laid out from a cursor set so many pixels
// above the content bottom (827 x 1169 pixels at 100 dpi, half-inch margins:
// content from 50 to 1119). One line's height of a style is what Qt's text
// layout gives a line of its font; the column heading (bold, style 12) takes its line, 0.03 inch
// (3 pixels) to the rule and 0.07 inch (7 pixels) under it; an article row
// takes the taller of its fixed-pitch code cell (style 3) and its text cells
// (style 0); a section title is style 1, a block's title row style 2. The
// heading with its first row either stays on the page, its row ending at the
// content bottom, or starts the next page, the page before left empty below
// the cursor and no heading counted as repeated.
TEST(paged_layout, AHeadingStartsANewPageWhenItsFirstRowDoesNotFitUnderIt)
{
    image_pages probe;
    probe.new_page();
    // The height Qt's text layout gives one line of the style's font.
    const auto line_height = [&](int style) {
        return QFontMetrics(probe.get_font(style), probe.painter.device())
            .boundingRect(QRect(0, 0, 700, 1 << 24), Qt::AlignTop | Qt::TextWordWrap, QStringLiteral("Xg"))
            .height();
    };
    const int heading = line_height(printer::PS_BOLD_NORMAL) + 3 + 7;
    const int row = std::max(line_height(3), line_height(printer::PS_NORMAL));
    const int section_title = line_height(printer::PS_SECTION_TITLE);
    const int block_title = line_height(printer::PS_HEADING);
    probe.finish();
    ASSERT_EQ(probe.content_top(), 50);
    ASSERT_EQ(probe.content_bottom(), 1119);

    // A table without column heading whose first row is a block's title.
    const auto titled_block = [] {
        refcount_ptr<printer::table> t = article_table(0);
        t->set_show_header(false);
        auto* title = new printer::regular_line("Cabinet A");
        title->set_style(printer::PS_HEADING);
        t->add_row(refcount_ptr<printer::print_line>(title));
        const refcount_ptr<printer::table> rows = article_table(2, "B");
        for (int i = 0; i < rows->row_count(); ++i) {
            t->add_row(rows->get_row(i));
        }
        return t;
    };
    const struct
    {
        const char* name;
        std::vector<refcount_ptr<printer::part>> parts;
        int block;  // what must stand together: the heading or title and the first row
        int room;   // pixels from the cursor to the content bottom
        bool moves; // the block starts page 2
    } cases[] = {
        {"a heading and its row that just fit", {part_of(article_table(3))}, heading + row, heading + row, false},
        {"a heading with one pixel too few for its row", {part_of(article_table(3))}, heading + row,
         heading + row - 1, true},
        {"a heading that fits with its spare alone", {part_of(article_table(3))}, heading + row, heading, true},
        {"a section title with the heading and row under it", {text_line("Interiors", 1), part_of(article_table(3))},
         section_title + heading + row, section_title + heading + row - 1, true},
        {"a section title that fits with them", {text_line("Interiors", 1), part_of(article_table(3))},
         section_title + heading + row, section_title + heading + row, false},
        {"a block's title row without the row under it", {part_of(titled_block())}, block_title + row,
         block_title + row - 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image_pages pages;
        pages.new_page();
        const int cursor = pages.content_bottom() - c.room;
        pages.move_cursor_to(cursor);
        pages.print_document(*document_of(c.parts, false));
        pages.finish();
        ASSERT_FALSE(pages.rows.empty());
        const image_pages::row_end first = pages.rows.front();
        if (c.moves) {
            EXPECT_EQ(first.page, 2);
            EXPECT_EQ(first.y, pages.content_top() + c.block);
            // Nothing drawn below the cursor on page 1, and no heading repeated.
            EXPECT_EQ(ink(pages.pages.front(), cursor, pages.content_bottom() + 1), 0);
            EXPECT_EQ(pages.get_discarded_height(), 0);
        } else {
            EXPECT_EQ(first.page, 1);
            EXPECT_EQ(first.y, pages.content_bottom());
        }
    }
}

TEST(paged_layout, CharacterColumnsCountXsAndPercentageColumnsShareWhatIsLeft)
{
    struct row
    {
        const char* what;
        std::vector<std::pair<printer::column_type, double>> columns;
    };
    const std::vector<row> rows = {
        {"10 characters, 60 % and 40 %", {{printer::CT_CHARACTERS, 10}, {printer::CT_PERCENTAGE, 60}, {printer::CT_PERCENTAGE, 40}}},
        {"two halves", {{printer::CT_PERCENTAGE, 50}, {printer::CT_PERCENTAGE, 50}}},
        {"a column without width type", {{printer::CT_PERCENTAGE, 30}, {printer::CT_NONE, 20}, {printer::CT_CHARACTERS, 4.9}}},
    };
    for (const row& r : rows) {
        image_pages pages;
        refcount_ptr<printer::table> t(new printer::table());
        for (std::size_t i = 0; i < r.columns.size(); ++i) {
            printer::column c;
            c.set_type(r.columns[i].first);
            c.set_width(r.columns[i].second);
            t->set_column(static_cast<int>(i), c);
        }
        pages.add_document(document_of({part_of(t)}));
        pages.print_documents();
        const auto& extents = pages.column_extents();
        ASSERT_EQ(extents.size(), r.columns.size()) << r.what;
        const QFontMetrics mono(pages.get_font(t->get_character_cell_style()), pages.canvas()->device());
        int fixed = 0;
        for (const auto& [type, width] : r.columns) {
            if (type == printer::CT_CHARACTERS) {
                fixed += mono.horizontalAdvance(QString(static_cast<int>(width), 'X'));
            }
        }
        const int rest = pages.content_rect().right() - pages.content_rect().left() - fixed;
        int x = pages.content_rect().left();
        for (std::size_t i = 0; i < extents.size(); ++i) {
            const auto& [type, width] = r.columns[i];
            const int expected = type == printer::CT_CHARACTERS   ? mono.horizontalAdvance(QString(static_cast<int>(width), 'X'))
                                 : type == printer::CT_PERCENTAGE ? static_cast<int>(width * 0.01 * rest)
                                                                  : 0;
            EXPECT_EQ(extents[i].first, x) << r.what << " column " << i;
            EXPECT_EQ(extents[i].second - extents[i].first, expected) << r.what << " column " << i;
            x = extents[i].second;
        }
        pages.finish();
    }
}

// A cell of a character column holds as many characters as the column
// counts: a text of that many characters stays on one line, blank or not
// ("on request" in the ten-character price column), a longer one wraps.
TEST(paged_layout, ATextAsLongAsItsCharacterColumnStaysOnOneLineAndALongerOneWraps)
{
    const std::vector<std::string> texts = {"0123456789", "on request", "    540.00", "on request!", "ab"};
    image_pages pages;
    refcount_ptr<printer::table> t(new printer::table());
    printer::column price;
    price.set_type(printer::CT_CHARACTERS);
    price.set_width(10);
    price.set_alignment(printer::ta_right_justify);
    printer::column text;
    text.set_type(printer::CT_PERCENTAGE);
    text.set_width(100);
    t->set_column(0, price);
    t->set_column(1, text);
    t->set_show_header(false);
    for (const std::string& cell : texts) {
        auto* row = new printer::table_line();
        row->set_cell(0, cell);
        row->set_cell(1, "x");
        t->add_row(refcount_ptr<printer::print_line>(row));
    }
    pages.add_document(document_of({part_of(t)}));
    pages.print_documents();
    pages.finish();
    ASSERT_EQ(pages.rows.size(), texts.size());
    std::vector<int> heights;
    for (std::size_t i = 1; i < pages.rows.size(); ++i) {
        heights.push_back(pages.rows[i].y - pages.rows[i - 1].y);
    }
    // heights[i] is the height of row i + 1; the last row ("ab") is one line.
    const int one_line = heights[3];
    ASSERT_GT(one_line, 0);
    EXPECT_EQ(heights[0], one_line) << "on request";
    EXPECT_EQ(heights[1], one_line) << "the amount";
    EXPECT_GT(heights[2], one_line * 3 / 2) << "eleven characters wrap";
}

TEST(paged_layout, ATableWithoutRowsShowsItsHeadingOnlyAndWithoutHeaderNothing)
{
    image_pages pages;
    refcount_ptr<printer::table> empty = article_table(0);
    refcount_ptr<printer::table> bare = article_table(0);
    bare->set_show_header(false);
    pages.add_document(document_of({part_of(empty)}));
    pages.print_documents();
    const int after_heading = pages.cursor_y();
    EXPECT_GT(after_heading, pages.content_top());
    EXPECT_TRUE(pages.rows.empty());
    pages.print_document(*document_of({part_of(bare)}, false));
    EXPECT_EQ(pages.cursor_y(), after_heading);
    EXPECT_EQ(pages.page_count(), 1);
    pages.finish();
}

TEST(paged_layout, FixedScaleDrawingsOfAGroupShareTheScaleOfTheFirst)
{
    image_pages pages;
    recording_primitives primitives;
    primitives.pages = &pages;
    pages.set_drawing_painter(&primitives);
    pages.set_scale_step(25);
    // 2 m x 1.5 m at 1:25 is 80 x 60 mm: it fits, and the next one follows it at 1:25.
    pages.add_document(document_of({part_of(drawing("Front", 20000, 15000, true)), part_of(drawing("Top", 20000, 5000, true, false))}));
    pages.print_documents();
    pages.finish();
    ASSERT_EQ(primitives.placed.size(), 2u);
    EXPECT_EQ(pages.current_scale_denominator(), 25);
    const double ppu = image_pages::dpi * printer::_scaled_to_inch;
    EXPECT_EQ(primitives.placed[0].target.width(), static_cast<int>(20000 / 25.0 * ppu));
    EXPECT_EQ(primitives.placed[0].target.height(), static_cast<int>(15000 / 25.0 * ppu));
    EXPECT_EQ(primitives.placed[1].target.height(), static_cast<int>(5000 / 25.0 * ppu));
    EXPECT_FALSE(primitives.placed[0].rotated);
    // The second stands below the first.
    EXPECT_GT(primitives.placed[1].target.top(), primitives.placed[0].target.bottom());
}

TEST(paged_layout, AGroupDrawingThatFitsOnlyTurnedStandsTurnedAtThePageBottomAndItsGroupFollows)
{
    image_pages pages;
    recording_primitives primitives;
    primitives.pages = &pages;
    pages.set_drawing_painter(&primitives);
    // 6 m x 4 m at 1:25 is 240 x 160 mm: too wide for the 185 mm of the page,
    // 160 x 240 mm turned fits; the next, 12 mm turned, beside it with the
    // title band of each (some 4.5 mm).
    pages.add_document(document_of({part_of(drawing("Wall", 60000, 40000, true)), part_of(drawing("Next", 10000, 3000, true, false))}));
    pages.print_documents();
    pages.finish();
    ASSERT_EQ(primitives.placed.size(), 2u);
    EXPECT_EQ(pages.page_count(), 1);
    EXPECT_TRUE(primitives.placed[0].rotated);
    EXPECT_TRUE(pages.current_rotation());
    EXPECT_EQ(pages.current_scale_denominator(), 25);
    EXPECT_EQ(primitives.placed[0].target.bottom() + 1, pages.content_bottom() + 1);
    const double ppu = image_pages::dpi * printer::_scaled_to_inch;
    EXPECT_EQ(primitives.placed[0].target.width(), static_cast<int>(40000 / 25.0 * ppu));
    // The next of its group is turned too and stands beside it along the bottom.
    EXPECT_TRUE(primitives.placed[1].rotated);
    EXPECT_GT(primitives.placed[1].target.left(), primitives.placed[0].target.right());

    // Kept upright, the same drawing falls to 1:50 instead.
    image_pages upright;
    refcount_ptr<printer::drawing> kept = drawing("Wall", 60000, 40000, true);
    kept->set_keep_same_orientation(true);
    upright.add_document(document_of({part_of(kept)}));
    upright.print_documents();
    upright.finish();
    EXPECT_EQ(upright.current_scale_denominator(), 50);
    EXPECT_FALSE(upright.current_rotation());
}

TEST(paged_layout, AGroupDrawingThatOnlyReducesOnANewPageMovesThereAtTheSameScale)
{
    for (const bool only_on_new_page : {true, false}) {
        image_pages pages;
        recording_primitives primitives;
        primitives.pages = &pages;
        pages.set_drawing_painter(&primitives);
        refcount_ptr<printer::drawing> d = drawing("Plan", 40000, 55000, true); // 160 x 220 mm at 1:25
        d->set_keep_same_orientation(true);
        d->set_only_reduce_scale_on_new_page(only_on_new_page);
        std::vector<refcount_ptr<printer::part>> parts;
        for (int i = 0; i < 20; ++i) {
            parts.push_back(text_line("Line " + std::to_string(i)));
        }
        parts.push_back(part_of(d));
        pages.add_document(document_of(parts));
        pages.print_documents();
        pages.finish();
        ASSERT_EQ(primitives.placed.size(), 1u);
        EXPECT_EQ(primitives.placed[0].page, only_on_new_page ? 2 : 1) << only_on_new_page;
        EXPECT_EQ(pages.current_scale_denominator(), only_on_new_page ? 25 : 50) << only_on_new_page;
    }
}

TEST(paged_layout, ADrawingThatStartsANewPageLeavesNoFreshPageEmpty)
{
    image_pages pages;
    refcount_ptr<printer::drawing> first = drawing("First", 10000, 10000, false);
    first->set_starts_new_page(true);
    refcount_ptr<printer::drawing> second = drawing("Second", 10000, 10000, false);
    second->set_starts_new_page(true);
    pages.add_document(document_of({part_of(first), part_of(second)}));
    pages.print_documents();
    pages.finish();
    EXPECT_EQ(pages.page_count(), 2);
    for (const QImage& page : pages.pages) {
        EXPECT_GT(ink(page, 0, page.height()), 0) << "an empty page";
    }
}

// A document that starts no page of its own, laid out first, used to be
// written on no page at all: its lines were lost.
TEST(paged_layout, AFirstDocumentThatStartsNoPageStillGetsOne)
{
    image_pages pages;
    pages.add_document(document_of({text_line("Offer for the bedroom")}, false));
    pages.print_documents();
    pages.finish();
    ASSERT_EQ(pages.page_count(), 1);
    EXPECT_GT(ink(pages.pages.front(), pages.content_top(), pages.content_top() + 30), 20);
}

// A line taller than a page used to go to the next page and be cut off at
// its bottom; it goes on over as many pages as it needs.
TEST(paged_layout, ATextLongerThanAPageGoesOnOverTheNextPages)
{
    image_pages pages;
    std::string remarks;
    for (int i = 1; i <= 200; ++i) {
        remarks += "Remark line " + std::to_string(i) + "\n";
    }
    remarks += "Last remark";
    pages.add_document(document_of({text_line("Order remarks"), text_line(remarks), text_line("After")}));
    pages.print_documents();
    pages.finish();
    const int line = QFontMetrics(pages.get_font(0), pages.canvas() ? pages.canvas()->device() : nullptr).height();
    const int per_page = (pages.content_bottom() - pages.content_top()) / line;
    ASSERT_GT(per_page, 10);
    // 203 lines on pages of per_page lines each.
    EXPECT_EQ(pages.page_count(), (203 + per_page - 1) / per_page);
    EXPECT_GE(pages.page_count(), 3);
    for (auto page = pages.pages.begin(); std::next(page) != pages.pages.end(); ++page) {
        EXPECT_GT(ink(*page, pages.content_bottom() - 3 * line, pages.content_bottom()), 0)
            << "a page not filled to its bottom";
    }
}

// A fixed-scale drawing whose margins alone exceed an empty page used to
// start pages without end.
TEST(paged_layout, AFixedScaleDrawingWhoseMarginsExceedThePageEndsOnOnePageAndIsLogged)
{
    zeltest::log_capture log;
    image_pages pages;
    recording_primitives primitives;
    primitives.pages = &pages;
    pages.set_drawing_painter(&primitives);
    refcount_ptr<printer::drawing> d = drawing("Too wide", 1000, 1000, true);
    d->set_margins(printer::boundaries(3000, 3000, 100, 100)); // 600 mm of margins across
    pages.add_document(document_of({text_line("Before"), part_of(d), text_line("After")}));
    auto done = std::async(std::launch::async, [&] {
        pages.print_documents();
        return pages.page_count();
    });
    ASSERT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "endless page feed";
    EXPECT_EQ(done.get(), 2);
    pages.finish();
    // At 1:1000000 the drawing itself has no pixel left; its title and the line after it are on page 2.
    EXPECT_TRUE(primitives.placed.empty());
    EXPECT_GT(ink(pages.pages.back(), pages.content_top(), pages.content_top() + 30), 10);
    EXPECT_TRUE(log.contains(1, "Drawing \"Too wide\" does not fit on a page at any scale")) << log.text();
}

// A drawing's title and its heading text (a page-placed text without margin,
// 6 mm below the title's top) stand in a band of their own: the drawing
// with the measure in its top margin (3 mm above the drawing's top edge)
// goes below it, so that no measure is painted over them.
TEST(paged_layout, TheTitleAndTheHeadingTextsStandInABandAboveTheDrawingsMeasures)
{
    image_pages pages;
    recording_primitives primitives;
    primitives.pages = &pages;
    pages.set_drawing_painter(&primitives);
    pages.set_scale_step(25);
    refcount_ptr<printer::drawing> d = drawing("Front view", 20000, 15000, true);
    d->set_margins(printer::boundaries(150, 175, 80, 50));
    d->set_src_y_up(true);
    auto* head = new printer::overlays::label();
    head->set_text("Room height 2500");
    head->set_margin(false);
    head->set_src_and_position(printer::coordinate(0, 0, printer::coordinate::CS_PAGE),
                               printer::coordinate(0, 60, printer::coordinate::CS_PAGE));
    head->set_alignment(printer::ta_left_justify, printer::tl_bottom);
    d->add_overlay(refcount_ptr<printer::overlays::basic>(head));
    auto* measure = new printer::overlays::label();
    measure->set_text("2000");
    measure->set_src_and_position(printer::coordinate(10000, 15000, printer::coordinate::CS_SOURCE),
                                  printer::coordinate(0, -30, printer::coordinate::CS_PAGE));
    measure->set_alignment(printer::ta_center, printer::tl_bottom);
    d->add_overlay(refcount_ptr<printer::overlays::basic>(measure));
    pages.add_document(document_of({part_of(d)}));
    pages.print_documents();
    pages.finish();
    ASSERT_EQ(primitives.placed.size(), 1u);
    const double ppu = image_pages::dpi * printer::_scaled_to_inch;
    // The band: down to the heading text's bottom (6 mm) and 1 mm more.
    const int band_bottom = static_cast<int>(pages.content_top() + 70 * ppu);
    EXPECT_GE(primitives.placed[0].target.top(), static_cast<int>(band_bottom + 80 * ppu)) << "the drawing below";
    const QImage& page = pages.pages.front();
    // The measure stands 15 + 40 mm right of the page's left edge, clear of the title and the heading text.
    const int measure_left = static_cast<int>(pages.page_left() + 450 * ppu);
    int in_band = 0;
    int below = 0;
    for (int y = pages.content_top(); y < band_bottom + 200 * ppu; ++y) {
        for (int x = measure_left; x < measure_left + 200 * ppu; ++x) {
            (y < band_bottom ? in_band : below) += page.pixel(x, y) != qRgb(255, 255, 255);
        }
    }
    EXPECT_EQ(in_band, 0) << "no measure in the band of the title";
    EXPECT_GT(below, 20) << "the measure below it";
    EXPECT_GT(ink(page, pages.content_top(), band_bottom), 50) << "the title and the heading text";
}

TEST(paged_layout, ADrawingOfZeroSizePaintsNoPrimitivesButItsTitleAndPassesItsMargins)
{
    for (const bool fixed : {false, true}) {
        image_pages pages;
        recording_primitives primitives;
        primitives.pages = &pages;
        pages.set_drawing_painter(&primitives);
        refcount_ptr<printer::drawing> d = drawing("Nothing", 0, 0, fixed);
        d->set_margins(printer::boundaries(100, 100, 200, 300));
        pages.add_document(document_of({part_of(d)}));
        pages.print_documents();
        pages.finish();
        EXPECT_TRUE(primitives.placed.empty()) << fixed;
        EXPECT_EQ(pages.page_count(), 1) << fixed;
        const double ppu = image_pages::dpi * printer::_scaled_to_inch;
        // Its margins and the band of its title above them.
        EXPECT_EQ(pages.cursor_y(), static_cast<int>(pages.content_top() + (500 + title_band()) * ppu)) << fixed;
        EXPECT_GT(ink(pages.pages.front(), pages.content_top(), pages.content_top() + 30), 10) << "the title";
    }
}

// A fitted drawing that fills the rest of its page by its height left the
// next fitted drawing no room, not even for its margins: its title and
// labels were painted below the page's content, over the footer.
TEST(paged_layout, AFittedDrawingThatThePageHasNoRoomLeftForGoesToTheNextPage)
{
    image_pages pages;
    recording_primitives primitives;
    primitives.pages = &pages;
    pages.set_drawing_painter(&primitives);
    refcount_ptr<printer::drawing> front = drawing("Front view", 15000, 25000, false);
    front->set_margins(printer::boundaries(150, 175, 80, 50));
    refcount_ptr<printer::drawing> top = drawing("Top view", 15000, 3000, false);
    top->set_margins(printer::boundaries(150, 100, 80, 50));
    pages.add_document(document_of({text_line("Order"), part_of(front), part_of(top), text_line("After")}));
    pages.print_documents();
    pages.finish();
    ASSERT_EQ(primitives.placed.size(), 2u);
    EXPECT_EQ(primitives.placed[0].page, 1);
    EXPECT_EQ(primitives.placed[1].title, "Top view");
    EXPECT_EQ(primitives.placed[1].page, 2);
    const QRect& on_next = primitives.placed[1].target;
    EXPECT_GT(on_next.top(), pages.content_top());
    EXPECT_LT(on_next.bottom(), pages.content_bottom());
    // Fitted to the width of the empty page.
    EXPECT_GT(on_next.width(), primitives.placed[0].target.width());
}

} // namespace Main_paged_layout_test
