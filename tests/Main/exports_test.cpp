// The order-list export and the collection's own exports: the file's form,
// the overwrite question, the design's charge percentage while the documents
// are built (and put back after a failure), direct exports without a file.
#include "documents_support.h"
#include "modelbase/printer/drawing.h"
#include "modelbase/printer/lines.h"
#include "modelbase/printer/table.h"
#include "modelbase/xml/tag.h"

#include "support/command_output.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace Main_exports_test {

using doctest::design_fixture;
using platform::ui::answer;
using zeltest::read_file;
using zeltest::write_file;
namespace fs = std::filesystem;

// Files are compared with this text at offset 0, so a blank line or byte order mark before it
// would fail the tests.
const std::string declaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

// Gives the root as "name=value", then its direct children in file order, without descending
// further. A root with no text of its own still keeps the "=", as in "PARTS_root=".
std::vector<std::string> child_names(const fs::path& file)
{
    xml::tag root;
    root.parse(read_file(file), xml::ignore_whitespace_between_elements);
    std::vector<std::string> names{root.get_name() + "=" + root.get_value()};
    for (const xml::tag* child : root.get_subtags()) {
        names.push_back(child->get_name());
    }
    return names;
}

// The design's charge of 30 differs from the 12 the tests expect in the collection afterwards, so
// a recorded charge shows which of the two was in force.
class exports : public design_fixture
{
protected:
    void SetUp() override
    {
        // Must come first: it sets up the global object that the next lines write to.
        start();
        global->document_file = file("kitchen.zelqv").string();
        global->charge_percentage = 30;
    }
};

TEST_F(exports, TheOrderListIsBuiltUnderTheDesignsCharge)
{
    const fs::path target = file("list.xml");
    // The design's file name without its extension carries the suffix: kitchen.zelqv gives
    // kitchen_ord here and kitchen_export for a collection's export.
    ui.answer_save_file(target.string(), file("kitchen_ord").string());
    ASSERT_TRUE(model->export_order_list());
    const std::string text = read_file(target);
    // rfind with position 0 can match only at the very start, so this is a "begins with" check; it
    // also fixes that nothing stands between declaration and root.
    EXPECT_EQ(text.rfind(declaration + "<ZEL2_Orderlist_Document>", 0), 0u) << text.substr(0, 120);
    EXPECT_EQ(child_names(target), (std::vector<std::string>{"ZEL2_Orderlist_Document=list.xml", "version_info",
                                                              "order", "charge_percentage", "orderlist"}));
    EXPECT_NE(text.find("<charge_percentage>30</charge_percentage>"), std::string::npos);
    ASSERT_EQ(collection.built.size(), 1u);
    // Each entry pairs the key with the charge in force during the build: 30 here, while the next
    // line finds 12 again once the export has returned.
    EXPECT_EQ(collection.built[0], (std::pair<std::string, int>{"ORDER", 30}));
    EXPECT_EQ(collection.charge, 12);
}

// xmllint reads the file: well-formed under its ISO-8859-1 declaration, the
// cells of each table line named by their columns (a column name with a
// blank made a name), the texts coming back as written.
TEST_F(exports, TheOrderListFileIsReadByXmllintWithCellsNamedByTheirColumns)
{
    refcount_ptr<printer::document> d(new printer::document());
    d->add_part(refcount_ptr<printer::part>(new printer::regular_line("Order 4711")));
    // A bare pointer until the document takes it over in add_part below; columns and rows are
    // filled in before that.
    auto* t = new printer::table();
    const char* names[] = {"Quantity", "Art nr", "ArticleDescription"};
    for (int c = 0; c < 3; ++c) {
        printer::column column;
        column.set_column_name(names[c]);
        t->set_column(c, column);
    }
    // Both tuples deduce to three const char*, which the braced list needs to have one type. The
    // first text is the hard one: ü exists in ISO-8859-1, € does not and needs a character
    // reference, and & and < must be escaped to keep the file well-formed.
    for (const auto& [quantity, code, text] : {std::tuple{"2", "QV-1", "Müller € & Co <1>"}, std::tuple{"1", "QV-2", "Shelf"}}) {
        auto* line = new printer::table_line();
        line->set_cell(0, quantity);
        line->set_cell(1, code);
        line->set_cell(2, text);
        t->add_row(refcount_ptr<printer::print_line>(line));
    }
    d->add_part(refcount_ptr<printer::part>(t));
    collection.kept_document = d;
    const fs::path target = file("list.xml");
    ui.answer_save_file(target.string());
    ASSERT_TRUE(model->export_order_list());
    const std::string file_name = "'" + target.string() + "'";
    // With --noout a well-formed file prints nothing, and 2>&1 brings any complaint into the
    // compared text.
    EXPECT_EQ(zeltest::command_output("xmllint --noout " + file_name + " 2>&1"), "");
    // The expression stands in single quotes for the shell, so it must not contain one itself. The
    // single line end that closes the output is dropped to allow plain comparisons.
    auto xpath = [&](const std::string& expression) {
        std::string out = zeltest::command_output("xmllint --xpath '" + expression + "' " + file_name + " 2>&1");
        if (!out.empty() && out.back() == '\n') {
            out.pop_back();
        }
        return out;
    };
    EXPECT_EQ(xpath("count(/ZEL2_Orderlist_Document/orderlist/table/table_line)"), "2");
    EXPECT_EQ(xpath("string(/ZEL2_Orderlist_Document/orderlist/normal_line)"), "Order 4711");
    EXPECT_EQ(xpath("string(//table_line[1]/Quantity)"), "2");
    EXPECT_EQ(xpath("string(//table_line[1]/Art_nr)"), "QV-1");
    EXPECT_EQ(xpath("string(//table_line[1]/ArticleDescription)"), "Müller € & Co <1>");
    EXPECT_EQ(xpath("string(//table_line[2]/Art_nr)"), "QV-2");
    // Two lines of three cells make 6; with no element called "cell", each of them bears a
    // column's name.
    EXPECT_EQ(xpath("count(//table_line/*)"), "6");
    EXPECT_EQ(xpath("count(//cell)"), "0");
}

TEST_F(exports, NoToOverwritingLeavesTheFile)
{
    const fs::path target = file("list.xml");
    write_file(target, "kept");
    ui.answer_save_file(target.string());
    ui.answer_message(answer::no, "list.xml");
    EXPECT_FALSE(model->export_order_list());
    EXPECT_EQ(read_file(target), "kept");
    // Nothing was built, so the question comes before the costly work and a "no" ends the export
    // there.
    EXPECT_TRUE(collection.built.empty());
}

TEST_F(exports, AFailureWhileBuildingPutsTheChargeBackAndWritesNothing)
{
    // The exception must reach the caller, yet the charge has to be 12 again by then and no partly
    // written file may remain.
    collection.throw_on_key = "ORDER";
    ui.answer_save_file(file("list.xml").string());
    EXPECT_THROW(model->export_order_list(), std::runtime_error);
    EXPECT_EQ(collection.charge, 12);
    EXPECT_FALSE(fs::exists(file("list.xml")));
}

// The order list and a collection's export into a folder where no file can
// be made: each answers false and tells the user, naming the file; nothing is
// written and the export's folder is not remembered.
TEST_F(exports, AnExportThatCannotBeWrittenIsTold)
{
    global->export_names = {"PARTS"};
    collection.exporter.to_file = true;
    // A missing parent folder makes opening the file fail for every user, the superuser included,
    // which folder permissions would not.
    const fs::path missing = file("no such folder");
    const std::string cannot = global->translations.get_string("UIERR_FILEWRITE");
    const struct
    {
        const char* way;
        std::function<bool()> run;
    } ways[] = {
        {"order list", [&] { return model->export_order_list(); }},
        {"collection export", [&] { return model->run_export(0); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        const fs::path target = missing / (std::string(w.way) + ".xml");
        ui.answer_save_file(target.string());
        ui.answer_message(answer::ok, cannot);
        EXPECT_FALSE(w.run());
        // Both queued answers must be used up, which shows that the message really appeared; the
        // next line then reads that last call.
        ASSERT_EQ(ui.pending_answers(), 0u) << "not told";
        EXPECT_NE(ui.calls().back().text.find(target.string()), std::string::npos) << ui.calls().back().text;
        EXPECT_FALSE(fs::exists(missing));
    }
    EXPECT_TRUE(collection.exporter.base_paths_set.empty());
}

TEST_F(exports, CollectionExportsGoToAFileOrDirectly)
{
    global->export_names = {"PARTS", "CUT"};
    // Two names make 0 and 1 the valid indexes; 2 is the first one past the end and is answered
    // with false.
    EXPECT_FALSE(model->run_export(2));

    // Directly: no dialog, no file.
    collection.exporter.to_file = false;
    EXPECT_TRUE(model->run_export(1));
    EXPECT_EQ(collection.exporter.direct, std::vector<std::string>{"CUT"});

    struct
    {
        bool header;
        std::vector<std::string> children;
    } cases[] = {{true, {"PARTS_root=", "version_info", "dealer_info", "order", "objects"}},
                 {false, {"PARTS_root=", "objects"}}};
    collection.exporter.to_file = true;
    for (const auto& c : cases) {
        const fs::path target = file(c.header ? "out/with.xml" : "out/without.xml");
        // The folder has to exist beforehand, since an export does not create it.
        fs::create_directories(target.parent_path());
        collection.exporter.header = c.header;
        // Both rounds share one exporter, so without clearing, the second would find the first
        // round's entry as well.
        collection.exporter.base_paths_set.clear();
        ui.answer_save_file(target.string(), "kitchen_export");
        ASSERT_TRUE(model->run_export(0));
        EXPECT_EQ(child_names(target), c.children);
        EXPECT_EQ(read_file(target).rfind(declaration, 0), 0u);
        // What is remembered is the chosen file's folder with a closing slash, under the export's
        // name: out/with.xml leaves "PARTS" with ".../out/".
        EXPECT_EQ(collection.exporter.base_paths_set,
                  (std::vector<std::pair<std::string, std::string>>{{"PARTS", file("out").string() + "/"}}));
    }
}

TEST_F(exports, DrawingsBecomeImagesOfTheConfiguredSize)
{
    global->jpg_image_width = 1600;
    global->jpg_image_height = 1200;
    refcount_ptr<printer::document> d = doctest::named_document("Order");
    for (const char* title : {"Plan", "Wall A"}) {
        auto* drawing = new printer::drawing();
        drawing->set_title(title);
        d->add_part(refcount_ptr<printer::part>(drawing));
    }
    model->save_drawings("/out/kitchen_", d);
    ASSERT_EQ(pages.pages.size(), 2u);
    // The name is the given prefix, the drawing's title and ".jpg" simply joined, so the prefix
    // brings its own underscore and the blank in "Wall A" stays.
    EXPECT_EQ(pages.pages[0].file, "/out/kitchen_Plan.jpg");
    EXPECT_EQ(pages.pages[1].file, "/out/kitchen_Wall A.jpg");
    for (const printer::page_image& page : pages.pages) {
        EXPECT_EQ(page.width, 1600);
        EXPECT_EQ(page.height, 1200);
        EXPECT_EQ(page.horizontal_margin, 0.0);
        EXPECT_EQ(page.vertical_margin, 0.0);
    }
}

} // namespace Main_exports_test
