// The printable document model and the part-writer double dispatch.
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawing.h"
#include "modelbase/printer/drawings_section.h"
#include "modelbase/printer/table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace modelbase_printer_model_test {

using namespace printer;

// Walks a document as every writer does and records what it was asked to write.
class recording_writer : public part_writer
{
public:
    // Each part chooses its own write operation through accept, so this loop needs no knowledge of
    // the part types and keeps the order in which they were added.
    void write_document(const document& doc)
    {
        for (int i = 0; i < doc.part_count(); ++i) {
            doc.get_part(i)->accept(*this);
        }
    }
    void write_line(const regular_line& line) override
    {
        calls.push_back("line " + line.get_text() + " style " + std::to_string(line.get_style()));
    }
    // The loop runs over the table's columns and not over the line's cells, so cells that were
    // never set appear as empty fields. It reads the column count from current, so a table_line
    // may only be written from within write_table.
    void write_table_line(const table_line& line) override
    {
        std::string cells;
        for (int c = 0; c < current->column_count(); ++c) {
            cells += "|" + line.get_cell(c);
        }
        calls.push_back("row" + std::string(line.has_emphasis() ? "!" : "") + " " + cells);
    }
    void write_table(const table& t) override
    {
        calls.push_back("table " + std::to_string(t.column_count()) + "x" + std::to_string(t.row_count()));
        // Must be set before the rows are visited, because write_table_line depends on it. It is
        // cleared after the loop, so no pointer to the table outlives the call.
        current = &t;
        for (int r = 0; r < t.row_count(); ++r) {
            // Rows are dispatched like parts: a table_line comes back to write_table_line, while a
            // whole line placed in the table goes to write_line.
            t.get_row(r)->accept(*this);
        }
        current = nullptr;
    }
    void write_drawing(const drawing& d) override { calls.push_back("drawing " + d.get_title()); }

    std::vector<std::string> calls;
    const table* current = nullptr;
};

// The style is set through the concrete type before the line is handed over as a plain part; from
// then on the reference count owns it.
refcount_ptr<part> line_part(const std::string& text, int style = PS_NORMAL)
{
    auto* line = new regular_line(text);
    line->set_style(style);
    return refcount_ptr<part>(line);
}

TEST(PrinterModel, PartsDispatchToTheirWriterOperationInDocumentOrder)
{
    document doc;
    doc.add_part(line_part("Order", PS_SECTION_TITLE));

    refcount_ptr<table> t(new table);
    for (int c = 0; c < 3; ++c) {
        column col;
        col.set_column_name("C" + std::to_string(c));
        // Setting a column by index extends the table, so the three calls give columns 0 to 2.
        t->set_column(c, col);
    }
    refcount_ptr<table_line> first(new table_line);
    first->set_cell(0, "1");
    // Cell 1 is left out on purpose; it shows up as the empty field in "|1||Shelf".
    first->set_cell(2, "Shelf");
    // The converted pointer shares ownership with the original, so the table and the test hold the
    // same line.
    t->add_row(refcount_ptr<print_line>::dynamic_cast_from(first));
    auto heading = new regular_line("Doors");
    heading->set_style(PS_HEADING);
    t->add_row(refcount_ptr<print_line>(heading)); // a row may be a whole line
    refcount_ptr<table_line> late(new table_line);
    t->add_row(refcount_ptr<print_line>::dynamic_cast_from(late));
    // Changed only after the row was added. The table holds the row itself and not a copy, so the
    // text and the emphasis still reach the writer, as "row! ||set after adding|".
    late->set_cell(1, "set after adding");
    late->set_emphasis(true);
    doc.add_part(refcount_ptr<part>::dynamic_cast_from(t));

    refcount_ptr<drawing> plan(new drawing);
    plan->set_title("Floor plan");
    doc.add_part(refcount_ptr<part>::dynamic_cast_from(plan));
    doc.add_part(line_part("end"));
    doc.add_part(refcount_ptr<part>()); // ignored

    recording_writer writer;
    writer.write_document(doc);
    // The table entry reads columns x rows, and its rows follow it directly. The null part leaves
    // no entry, so "end" is the last one.
    const std::vector<std::string> expected = {
        "line Order style 1",       "table 3x3",          "row |1||Shelf",    "line Doors style 2",
        "row! ||set after adding|", "drawing Floor plan", "line end style 0",
    };
    EXPECT_EQ(writer.calls, expected);
}

TEST(PrinterModel, DocumentDefaultsAndVariables)
{
    document doc;
    EXPECT_EQ(doc.part_count(), 0);
    EXPECT_TRUE(doc.starts_new_page());
    EXPECT_FALSE(doc.use_custom_header());
    EXPECT_FALSE(doc.get_reset_to_full_header());
    // A value no total would have, to show that a failed lookup leaves the output argument alone.
    double value = -1;
    EXPECT_FALSE(doc.get_double_var("VAR_DBL_TOTAL_PRICE", value));
    EXPECT_EQ(value, -1);
    doc.add_double_var("VAR_DBL_TOTAL_PRICE", 1234.5);
    // Adding a name a second time replaces its value: 99.25 is read back, not 1234.5 or a sum.
    doc.add_double_var("VAR_DBL_TOTAL_PRICE", 99.25);
    ASSERT_TRUE(doc.get_double_var("VAR_DBL_TOTAL_PRICE", value));
    EXPECT_EQ(value, 99.25);
}

TEST(PrinterModel, CopyVarsTakesSettingsAndVariablesButNoParts)
{
    document plugin_doc;
    plugin_doc.set_document_name("ORDER");
    plugin_doc.set_use_custom_header(true);
    refcount_ptr<document_header> full(new document_header);
    plugin_doc.set_custom_header_full(full);
    plugin_doc.set_extra_footer_text("footer");
    plugin_doc.add_double_var("VAR_DBL_TOTAL_PRICE", 10.0);
    plugin_doc.add_part(line_part("a part"));

    document result;
    // Set before copying, to show that copy_vars replaces the whole set of variables and does not
    // merge: OWN is gone afterwards.
    result.add_double_var("OWN", 1.0);
    result.copy_vars(plugin_doc);
    EXPECT_EQ(result.part_count(), 0);
    EXPECT_EQ(result.get_document_name(), "ORDER");
    EXPECT_TRUE(result.use_custom_header());
    // The header is shared and not cloned, so a later change to it would show in both documents.
    EXPECT_EQ(result.get_custom_header_full().get(), full.get());
    EXPECT_EQ(result.get_extra_footer_text(), "footer");
    double value = 0;
    EXPECT_TRUE(result.get_double_var("VAR_DBL_TOTAL_PRICE", value));
    EXPECT_EQ(value, 10.0);
    EXPECT_FALSE(result.get_double_var("OWN", value));
}

TEST(PrinterModel, TablesStoreColumnCopiesAndShareRows)
{
    table t;
    column c;
    c.set_column_name("ArticleCode");
    c.set_heading("Code");
    c.set_width(12);
    c.set_type(CT_CHARACTERS);
    c.set_alignment(ta_right_justify);
    // Setting column 2 of an empty table also creates columns 0 and 1 with default values, which
    // gives a count of 3 and CT_NONE as the type of column 0.
    t.set_column(2, c);
    // The table took a copy, so reusing c does not rename the stored column.
    c.set_column_name("changed later");
    ASSERT_EQ(t.column_count(), 3);
    EXPECT_EQ(t.get_column(2).get_column_name(), "ArticleCode");
    EXPECT_EQ(t.get_column(2).get_heading_rl().get_text(), "Code");
    // The heading line takes over the alignment of its column, so heading and cells line up.
    EXPECT_EQ(t.get_column(2).get_heading_rl().get_alignment(), ta_right_justify);
    EXPECT_EQ(t.get_column(0).get_type(), CT_NONE);
    EXPECT_TRUE(t.show_header());

    refcount_ptr<table_line> row(new table_line);
    t.add_row(refcount_ptr<print_line>::dynamic_cast_from(row));
    // Copying a table copies the pointers to its rows and not the rows. The cell set through row
    // on the next line is therefore visible in the copy as well.
    table copy = t;
    row->set_cell(2, "QV-100");
    EXPECT_EQ(dynamic_cast<table_line&>(*copy.get_row(0)).get_cell(2), "QV-100");
    // Reading beyond the last cell that was set gives an empty text and no error, which writers
    // rely on when a row is shorter than the table.
    EXPECT_EQ(dynamic_cast<table_line&>(*copy.get_row(0)).get_cell(7), "");
}

TEST(PrinterModel, HeaderBlockPartsStandAtLineAndIndent)
{
    refcount_ptr<header_block> block(new header_block);
    block->set_number_of_lines(1);
    // As the dealer header adds them: text, line 0.0, horizontal position, bold for labels.
    block->add_part("Dealer", 0.0, 0, true);
    block->add_part("Smith", 0.0, 15, false);
    // Lines are fractional, so a part can stand halfway between two text lines. The block was set
    // to one line, and this part is still kept.
    block->add_part("half line", 0.5, 50, false);
    ASSERT_EQ(block->get_parts().size(), 3u);
    const header_part& value = block->get_parts()[1];
    EXPECT_EQ(value.get_data(), "Smith");
    EXPECT_EQ(value.get_indent(), 15);
    EXPECT_EQ(value.get_line(), 0.0);
    EXPECT_FALSE(value.is_bold());
    EXPECT_TRUE(block->get_parts()[0].is_bold());
    EXPECT_EQ(block->get_parts()[2].get_line(), 0.5);
    EXPECT_FALSE(value.use_custom_font_height());

    document_header header;
    header.add_block(block);
    header.add_block(refcount_ptr<header_block>(new header_block));
    EXPECT_EQ(header.get_blocks().size(), 2u);
    // The header keeps the very block it was given, in the order of adding.
    EXPECT_EQ(header.get_blocks()[0].get(), block.get());
    EXPECT_TRUE(header.use_logo());
}

// Records which painter operation each overlay asked for.
class recording_painter : public overlays::overlay_painter
{
public:
    void paint_line(const overlays::line&) override { calls.push_back("line"); }
    void paint_polygon(const overlays::polygon&) override { calls.push_back("polygon"); }
    void paint_arc(const overlays::arc&) override { calls.push_back("arc"); }
    // The label's text is recorded too, which shows that the painter receives the concrete overlay
    // with its data and not just a call of the right kind.
    void paint_label(const overlays::label& l) override { calls.push_back("label " + l.get_text()); }
    std::vector<std::string> calls;
};

TEST(PrinterModel, DrawingKeepsOverlaysInOrderAndTheyDispatchByKind)
{
    drawing d;
    EXPECT_TRUE(d.get_src_y_up());
    EXPECT_FALSE(d.get_fixed_scale());
    EXPECT_EQ(d.get_size(), vector3<double>());
    d.set_size({12000, 24000, 20000});
    d.set_camera(camera({6000, 12000, 30000}, {0, 0, -1}, {0, 1, 0}));
    EXPECT_EQ(d.get_size().y, 24000);
    EXPECT_EQ(d.get_camera().get_position(), vector3<double>(6000, 12000, 30000));
    d.set_margins(boundaries(200, 100, 200, 500));
    // The bottom margin is the fourth argument of boundaries; a value different from the other
    // three makes a mix-up visible.
    EXPECT_EQ(d.get_margins().bottom, 500);

    // The plain pointer is kept only to set the text. Once wrapped for add_overlay, the label
    // belongs to the reference count and must not be deleted by hand.
    auto* title = new overlays::label;
    title->set_text("1234.5");
    d.add_overlay(refcount_ptr<overlays::basic>(new overlays::line));
    d.add_overlay(refcount_ptr<overlays::basic>(title));
    d.add_overlay(refcount_ptr<overlays::basic>(new overlays::polygon));
    d.add_overlay(refcount_ptr<overlays::basic>(new overlays::arc));
    recording_painter painter;
    for (const auto& overlay : d.get_overlays()) {
        // The list holds base pointers; accept leads each overlay to the paint operation of its
        // own kind, so the recorded names also prove the order of adding.
        overlay->accept(painter);
    }
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"line", "label 1234.5", "polygon", "arc"}));
}

TEST(PrinterModel, LineEndsStartFromTheSourcePoint)
{
    overlays::line l;
    EXPECT_EQ(l.get_line_width(), 1);
    EXPECT_TRUE(l.has_margin());
    overlays::basic& as_basic = l;
    // Called through the base class, since code that knows only basic overlays must also get a
    // line whose source end starts at the source point. Without this the end would keep its
    // default until set.
    as_basic.set_src_point(coordinate(100, 200, coordinate::CS_SOURCE));
    EXPECT_EQ(l.get_source_endpoint(), coordinate(100, 200, coordinate::CS_SOURCE));
    // Moving the end afterwards must leave the start alone, so the source point has to be set
    // first and the end second.
    l.set_source_endpoint(coordinate(300, 200, coordinate::CS_SOURCE));
    // No coordinate system is given, so this one is in page units, while the source end stays in
    // CS_SOURCE.
    l.set_endpoint(coordinate(-10, 0));
    EXPECT_EQ(l.get_src_point(), coordinate(100, 200, coordinate::CS_SOURCE));
    EXPECT_EQ(l.get_source_endpoint().get_x(), 300);
    EXPECT_EQ(l.get_endpoint().get_system(), coordinate::CS_PAGE);
}

TEST(PrinterModel, LabelDefaultsAndAlignment)
{
    overlays::label l;
    EXPECT_TRUE(l.has_transparent_background());
    EXPECT_EQ(l.get_hor_align(), ta_left_justify);
    EXPECT_EQ(l.get_ver_align(), tl_top);
    l.set_alignment(ta_center, tl_center);
    l.set_rotation(90);
    // Sets two points in different systems at once: the anchor in the drawing's source system, and
    // the position of the label in page units.
    l.set_src_and_position(coordinate(5, 6, coordinate::CS_SOURCE), coordinate(-50, 0));
    EXPECT_EQ(l.get_hor_align(), ta_center);
    EXPECT_EQ(l.get_ver_align(), tl_center);
    EXPECT_EQ(l.get_position(), coordinate(-50, 0));
    EXPECT_EQ(l.get_src_point().get_system(), coordinate::CS_SOURCE);
}

TEST(PrinterModel, CoordinatesAdd)
{
    // The sum takes the system of its left operand, here CS_SOURCE, although the right one is in
    // page units: 1.5 + 10 = 11.5 and 2 - 20 = -18. Swapping the operands would therefore not be
    // neutral.
    coordinate sum = coordinate(1.5, 2, coordinate::CS_SOURCE) + coordinate(10, -20);
    EXPECT_EQ(sum, coordinate(11.5, -18, coordinate::CS_SOURCE));
    EXPECT_EQ(coordinate().get_system(), coordinate::CS_PAGE);
}

TEST(PrinterModel, DrawingsSectionIsActiveAndNamedByItsKeyUntilTranslated)
{
    drawings_section section("GT_TOPVIEW");
    EXPECT_TRUE(section.is_active());
    // Until a display name is set, the key stands in for it, so a section without translation
    // still has a title.
    EXPECT_EQ(section.get_display_name(), "GT_TOPVIEW");
    section.set_display_name("Floor plan");
    section.set_active(false);
    // Renaming must not touch the key, which remains the fixed handle for looking up the
    // translation.
    EXPECT_EQ(section.get_translation_key(), "GT_TOPVIEW");
    EXPECT_EQ(section.get_display_name(), "Floor plan");
    EXPECT_FALSE(section.is_active());
}

TEST(PrinterModel, ScaledUnitsAreTenthsOfAMillimetre)
{
    // An inch is 25.4 mm, which makes 254 tenths. The factor is a rounded floating-point number,
    // so the comparison allows for a few units in the last place.
    EXPECT_DOUBLE_EQ(254 * _scaled_to_inch, 1.0);
}

} // namespace modelbase_printer_model_test
