// The order record a design carries, and the print job, drawing-image and
// order-list writers, with recording devices.
#include "Main/orders/order.h"
#include "Main/printing/document_printer.h"
#include "Main/printing/drawing_file_saver.h"
#include "Main/printing/room_layer.h"
#include "Main/printing/xml_orderlist_writer.h"
#include "modelbase/space/layers.h"
#include "modelbase/translation_repository.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawing.h"
#include "modelbase/printer/lines.h"
#include "modelbase/printer/table.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>

namespace Main_orders_printing_test {

admin::order filled_order()
{
    admin::order o;
    o.set_id(42);
    o.set_guid("{8F0E}");
    // The halves and quarters of a day in these two dates are exact in binary, so the reread
    // values can be compared with plain equality. In an OLE date the fraction is the time of day:
    // .5 is noon, .25 is six in the morning.
    o.set_order_date(40242.5);
    o.set_mail_date(40243.25);
    o.set_dealer_order_code("K-17");
    o.set_confirmation_code("C-9");
    // The ampersand and angle brackets must be escaped in the element's text; unescaped, they
    // would break the reread or change the remarks.
    o.set_remarks("Ring twice & wait <here>");
    o.set_delivery_street("Side 2");
    o.set_delivery_city("Gouda");
    o.set_salesperson("Piet");
    o.set_commission("Kitchen Anna");
    o.set_small_material(true);
    o.set_combined_delivery(true);
    o.set_third_party_supply(true);
    o.set_measure_on_location(true);
    o.set_pre_delivery(true);
    admin::customer& c = o.get_customer();
    c.set_id(7);
    c.set_surname("Dijk");
    c.set_centerfix("van");
    c.set_prename("Anna");
    c.set_company_name("ACME");
    c.set_street("Main 1");
    c.set_postal_code("1234 AB");
    c.set_city("Utrecht");
    c.set_province("Utrecht");
    c.set_country("NL");
    c.set_telephone1("030-1");
    c.set_telephone2("06-2");
    c.set_fax("030-3");
    c.set_email("anna@example.com");
    return o;
}

TEST(order_record, EveryFieldSurvivesItsElement)
{
    const admin::order original = filled_order();
    // The caller owns the element that write_to_xml returns, hence the unique_ptr.
    std::unique_ptr<xml::tag> element(original.write_to_xml());
    std::vector<std::string> names;
    for (const xml::tag* child : element->get_subtags()) {
        names.push_back(child->get_name());
    }
    // Comparing whole vectors fixes the order of the elements as well as their names, so a field
    // added to or moved in the written order needs this list changed too.
    EXPECT_EQ(names, (std::vector<std::string>{"order_id", "order_guid", "dealer_ordercode", "confirmation_code",
                                                "order_date", "mail_date", "remarks", "delstreet", "delcity",
                                                "sales", "commission", "small_mat", "comb_del", "del3d", "measloc",
                                                "predel", "customer"}));
    // Through the text of a file, as a design carries it.
    std::ostringstream text;
    element->write_to_stream(text);
    xml::tag reread;
    // Whitespace between elements is dropped, so line breaks or indentation in the written text
    // don't come back as content.
    reread.parse(text.str(), xml::ignore_whitespace_between_elements);
    admin::order back;
    back.read_from_xml(reread);
    // This covers only as much as the order's operator== compares; a new field has to be part of
    // that comparison to be covered here.
    EXPECT_EQ(back, original);
}

TEST(order_record, ResetMakesANewUnsavedOrder)
{
    // Starts from a filled order, so a field that reset() forgets still holds its old value and
    // shows up below.
    admin::order o = filled_order();
    o.reset();
    EXPECT_EQ(o.get_id(), -1);
    EXPECT_TRUE(o.get_guid().empty());
    EXPECT_TRUE(o.get_dealer_order_code().empty());
    EXPECT_TRUE(o.get_remarks().empty());
    // The clock is read once in reset() and again here, so the dates may differ slightly; the unit
    // is a day, so 1.0 / 24 allows one hour.
    EXPECT_NEAR(o.get_order_date(), admin::ole_date_now(), 1.0 / 24);
    EXPECT_EQ(o.get_mail_date(), 0.0);
    EXPECT_FALSE(o.get_small_material() || o.get_combined_delivery() || o.get_third_party_supply() ||
                 o.get_measure_on_location() || o.get_pre_delivery());
    EXPECT_EQ(o.get_customer(), admin::customer());
}

struct recording_device : printer::print_device
{
    std::vector<std::string> calls;
    bool fail_on_document = false;
    void begin_job(const printer::print_settings& s) override { calls.push_back("begin " + s.title); }
    void print_document(const printer::document& d, const printer::print_settings&) override
    {
        // Throws before recording, so a document that fails leaves no "print" entry in the calls.
        if (fail_on_document) {
            throw std::runtime_error("paper jam");
        }
        calls.push_back("print " + d.get_document_name());
    }
    void end_job() override { calls.push_back("end"); }
    void abort_job() override { calls.push_back("abort"); }
};

refcount_ptr<printer::document> document_named(const std::string& name, const std::vector<std::string>& drawings = {})
{
    refcount_ptr<printer::document> d(new printer::document());
    d->set_document_name(name);
    // Every document gets this line, so one made without drawings still has a part and counts as
    // printable.
    d->add_part(refcount_ptr<printer::part>(new printer::regular_line(name + " line")));
    for (const std::string& title : drawings) {
        auto* drawing = new printer::drawing();
        drawing->set_title(title);
        d->add_part(refcount_ptr<printer::part>(drawing));
    }
    return d;
}

TEST(document_printer, PrintsOnlyWithDocumentsAndAbortsAFailedJob)
{
    recording_device device;
    printer::document_printer job;
    EXPECT_EQ(job.get_settings().title, "ZEL2 Document");
    job.set_printer(&device);
    job.add_document({});
    job.add_document(refcount_ptr<printer::document>(new printer::document())); // no parts: no page
    // Neither the null document nor the one without parts makes a job: print() returns false and
    // the device never sees a begin.
    EXPECT_FALSE(job.print());
    EXPECT_TRUE(device.calls.empty());

    job.add_document(document_named("Offer"));
    job.add_document(document_named("Plan"));
    EXPECT_TRUE(job.print());
    EXPECT_EQ(device.calls, (std::vector<std::string>{"begin ZEL2 Document", "print Offer", "print Plan", "end"}));
    EXPECT_GT(job.get_settings().printed_at, 0.0);

    device.calls.clear();
    device.fail_on_document = true;
    // The two documents are still queued after the successful print, so nothing is added again.
    // The job begins, the first document throws, the device gets an abort instead of an end, and
    // the exception still reaches the caller.
    EXPECT_THROW(job.print(), std::runtime_error);
    EXPECT_EQ(device.calls, (std::vector<std::string>{"begin ZEL2 Document", "abort"}));

    printer::document_printer without_device;
    without_device.add_document(document_named("Offer"));
    EXPECT_ANY_THROW(without_device.print());
}

struct recording_pages : printer::page_image_writer
{
    std::vector<printer::page_image> pages;
    std::vector<int> begun;       // the scale step of every save begun
    std::string failing_file;     // a file that cannot be written
    void begin_images(int scale_step) override { begun.push_back(scale_step); }
    void write_page(const printer::page_image& page, const printer::drawing&) override
    {
        // The comparison is with the complete file name, base name and extension included, and a
        // failing page is not recorded.
        if (page.file == failing_file) {
            throw std::runtime_error("disk full");
        }
        pages.push_back(page);
    }
};

TEST(drawing_file_saver, OneImagePerDrawingNamedByBaseNameAndTitle)
{
    recording_pages writer;
    printer::drawing_file_saver saver(&writer);
    saver.set_image_width(1200);
    saver.set_image_height(900);
    saver.set_base_name("/out/kitchen_");
    EXPECT_EQ(saver.get_base_name(), "/out/kitchen_");
    saver.add_document(document_named("A", {"Plan", "Front"}));
    // A null document is skipped and not counted, which is why document_count() is 2 after three
    // calls.
    saver.add_document({});
    saver.add_document(document_named("B", {"Wall 1"}));
    EXPECT_EQ(saver.document_count(), 2);
    // Files follow the order of the documents and of the drawings within them. The base name is
    // put directly before the title with no separator: "/out/kitchen_" and "Plan" give
    // "/out/kitchen_Plan.jpg".
    EXPECT_EQ(saver.save_all(),
              (std::vector<std::string>{"/out/kitchen_Plan.jpg", "/out/kitchen_Front.jpg", "/out/kitchen_Wall 1.jpg"}));
    ASSERT_EQ(writer.pages.size(), 3u);
    EXPECT_TRUE(writer.pages[0].starts_new_page) << "the first drawing of the save";
    EXPECT_FALSE(writer.pages[1].starts_new_page);
    // This page is the first drawing of the second document, yet it starts no new page: the mark
    // belongs to the save, not to each document.
    EXPECT_FALSE(writer.pages[2].starts_new_page);
    EXPECT_EQ(writer.pages[0].width, 1200);
    EXPECT_EQ(writer.pages[0].height, 900);
    EXPECT_EQ(writer.begun, std::vector<int>{25}) << "the scale of fixed-scale drawings starts at 1:25";

    // A document without drawings writes nothing, needs no writer and begins no save.
    saver.clear_documents();
    saver.add_document(document_named("Lines only"));
    EXPECT_TRUE(saver.save_all().empty());
    printer::drawing_file_saver no_writer;
    no_writer.add_document(document_named("Lines only"));
    EXPECT_TRUE(no_writer.save_all().empty());
    no_writer.add_document(document_named("A", {"Plan"}));
    // The writer is needed only once a drawing is queued; the same saver returned an empty list
    // just before.
    EXPECT_ANY_THROW(no_writer.save_all());
}

// Equal titles (two floor plans, the object groups' front views) would
// replace each other's image: the later ones get a number. Titles are made
// file names: no folder is left or entered through them.
TEST(drawing_file_saver, EqualTitlesGetANumberAndTitlesAreMadeFileNames)
{
    // Separators and colons become underscores, and spaces and dots are trimmed from the ends:
    // "../../etc/passwd" turns into ".._.._etc_passwd" and then "_.._etc_passwd". A title with
    // nothing left becomes "drawing". Equality is judged on the cleaned names, so "" and ".."
    // collide and the second gets "_2".
    const struct
    {
        std::string base;
        std::vector<std::string> titles;
        std::vector<std::string> files;
    } cases[] = {
        {"/out/P", {"A", "B", "C"}, {"/out/PA.jpg", "/out/PB.jpg", "/out/PC.jpg"}},
        {"/out/P", {"Top view", "Top view", "Top view"}, {"/out/PTop view.jpg", "/out/PTop view_2.jpg", "/out/PTop view_3.jpg"}},
        {"/out/", {"../../etc/passwd", "a/b", " Plan. "}, {"/out/_.._etc_passwd.jpg", "/out/a_b.jpg", "/out/Plan.jpg"}},
        {"/out/", {"", "..", "Group : front"}, {"/out/drawing.jpg", "/out/drawing_2.jpg", "/out/Group _ front.jpg"}},
    };
    for (const auto& c : cases) {
        // A new saver for each case keeps the names used in one from numbering the titles of the
        // next.
        recording_pages writer;
        printer::drawing_file_saver saver(&writer);
        saver.set_base_name(c.base);
        saver.add_document(document_named("D", c.titles));
        EXPECT_EQ(saver.save_all(), c.files);
    }
}

TEST(drawing_file_saver, AnImageThatCannotBeWrittenIsNamedAfterTheOthersAreSaved)
{
    recording_pages writer;
    writer.failing_file = "/out/PB.jpg";
    printer::drawing_file_saver saver(&writer);
    saver.set_base_name("/out/P");
    saver.set_scale_step(0);
    saver.add_document(document_named("D", {"A", "B", "C"}));
    try {
        // The failure of B is held back until C has been written, then thrown with the file name
        // and the reason.
        saver.save_all();
        ADD_FAILURE() << "a failed image passed for saved";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("/out/PB.jpg: disk full"), std::string::npos) << e.what();
    }
    // An ASSERT, because the lines after it index into pages and must not run when one is missing.
    ASSERT_EQ(writer.pages.size(), 2u);
    EXPECT_EQ(writer.pages[0].file, "/out/PA.jpg");
    EXPECT_EQ(writer.pages[1].file, "/out/PC.jpg");
    EXPECT_EQ(writer.begun, std::vector<int>{1}) << "a step below 1 counts as 1";
}

// A table of the named columns with rows of cells ("" for a text row).
refcount_ptr<printer::part> table_of(const std::vector<std::string>& columns,
                                     const std::vector<std::vector<std::string>>& rows)
{
    auto* t = new printer::table();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        printer::column column;
        column.set_column_name(columns[c]);
        // The heading differs from the column name, so a heading that slipped into the order list,
        // or was used to name an element, would show in the expected string.
        column.set_heading("Heading " + columns[c]);
        t->set_column(static_cast<int>(c), column);
    }
    for (const std::vector<std::string>& cells : rows) {
        // A row of exactly one cell becomes a text line, so this helper can't make a one-column
        // table row.
        if (cells.size() == 1) {
            t->add_row(refcount_ptr<printer::print_line>(new printer::regular_line(cells[0])));
            continue;
        }
        auto* line = new printer::table_line();
        for (std::size_t c = 0; c < cells.size(); ++c) {
            line->set_cell(static_cast<int>(c), cells[c]);
        }
        t->add_row(refcount_ptr<printer::print_line>(line));
    }
    return refcount_ptr<printer::part>(t);
}

refcount_ptr<printer::part> cells_line(const std::vector<std::string>& cells)
{
    auto* line = new printer::table_line();
    for (std::size_t c = 0; c < cells.size(); ++c) {
        line->set_cell(static_cast<int>(c), cells[c]);
    }
    return refcount_ptr<printer::part>(line);
}

// The element tree as "name(value)[children]".
std::string shape(const xml::tag& t)
{
    std::string out = t.get_name();
    // An empty value prints no parentheses: a cell with empty text shows as plain "Price", which
    // still proves that its element was written.
    if (!t.get_value().empty()) {
        out += "(" + t.get_value() + ")";
    }
    if (!t.get_subtags().empty()) {
        out += "[";
        for (std::size_t i = 0; i < t.get_subtags().size(); ++i) {
            out += (i ? " " : "") + shape(*t.get_subtags()[i]);
        }
        out += "]";
    }
    return out;
}

TEST(xml_orderlist_writer, LinesTablesAndCellsNamedByTheirColumnsDrawingsNothing)
{
    refcount_ptr<printer::document> d(new printer::document());
    d->add_part(cells_line({"before", "any"}));
    d->add_part(refcount_ptr<printer::part>(new printer::regular_line("Order")));
    d->add_part(table_of({"Quantity", "ArticleCode", "Price"}, {{"2", "QV-1", "10.00"}, {"Subtotal"}, {"1", "QV-2", ""}}));
    auto* plan = new printer::drawing();
    plan->set_title("Plan");
    d->add_part(refcount_ptr<printer::part>(plan));
    // The last table has three columns, so the fourth cell, "beyond", has no name to be written
    // under and is dropped.
    d->add_part(cells_line({"9", "QV-9", "1.00", "beyond"}));
    d->add_part(table_of({"Label", "Value"}, {{"Total", "€ 21.00"}}));
    xml::tag list("orderlist");
    printer::xml_orderlist_writer writer;
    writer.write_document({}, list);
    EXPECT_TRUE(list.get_subtags().empty());
    writer.write_document(d, list);
    EXPECT_EQ(shape(list), "orderlist[table_line normal_line(Order) "
                           "table[table_line[Quantity(2) ArticleCode(QV-1) Price(10.00)] normal_line(Subtotal) "
                           "table_line[Quantity(1) ArticleCode(QV-2) Price]] "
                           "table_line[Quantity(9) ArticleCode(QV-9) Price(1.00)] "
                           "table[table_line[Label(Total) Value(€ 21.00)]]]")
        << "a table line before any table has no cells, one after a table the last table's columns; no drawing, no headings";
}

TEST(xml_orderlist_writer, ColumnNamesThatAreNoXmlNamesAreMadeNamesAndLogged)
{
    // Each character not allowed in a name becomes one underscore, counted by character and not by
    // byte: "€" gives a single "_". Letters such as "ö" stay. A digit, dash or dot is allowed but
    // can't come first, so "1st" gets an underscore in front. The colon is replaced too, as XML
    // uses it for namespace prefixes.
    const struct
    {
        std::string column;
        std::string element;
    } cases[] = {{"ArticleCode", "ArticleCode"}, {"Art nr", "Art_nr"}, {"1st", "_1st"},   {"", "_"},
                 {"  ", "__"},                 {"a<b>&c", "a_b__c"}, {"Größe", "Größe"}, {"€", "_"},
                 {"x:y", "x_y"},               {"-.5", "_-.5"},      {"_ok-1.2", "_ok-1.2"}};
    for (const auto& c : cases) {
        EXPECT_EQ(printer::xml_element_name(c.column), c.element) << c.column;
    }
    zeltest::log_capture log;
    refcount_ptr<printer::document> d(new printer::document());
    d->add_part(table_of({"Art nr", "Price"}, {{"A-1", "1.00"}, {"A-2", "2.00"}}));
    xml::tag list("orderlist");
    printer::xml_orderlist_writer().write_document(d, list);
    EXPECT_EQ(shape(list), "orderlist[table[table_line[Art_nr(A-1) Price(1.00)] table_line[Art_nr(A-2) Price(2.00)]]]");
    // Two rows use the column, but the renaming is logged once.
    EXPECT_EQ(log.count("the column name \"Art nr\" is written as the element \"Art_nr\""), 1);
}

TEST(room_layer, IsRegisteredEnabledAndRemembered)
{
    zel::layers registry;
    zel::translation_repository translations;
    // This layer takes number 0, so the room layer gets 1 and the checks below can't pass by
    // reading the first entry.
    registry.register_layer("OTHER", &translations, false, true);
    register_room_layer(registry, &translations);
    ASSERT_EQ(room_layer(), 1);
    EXPECT_EQ(registry.get_name(room_layer()), "UI_ROOM_LAYER");
    EXPECT_TRUE(registry.enabled(room_layer()));
    EXPECT_FALSE(registry.get_flag(room_layer()));
}

} // namespace Main_orders_printing_test
