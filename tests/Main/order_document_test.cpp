// The order document of a design framed by the order's delivery address and
// remarks, the Wavefront export read back by assimp, stripping the client's
// data from a saved copy, and opening an order's design from the order list.
#include "Main/printing/wavefront_exporter.h"
#include "documents_support.h"
#include "modelbase/printer/lines.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

#include "support/command_output.h"
#include "support/text_patterns.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tests_Main_order_document_test {

using doctest::design_fixture;
using platform::ui::answer;
using zeltest::read_file;
using zeltest::write_file;
namespace fs = std::filesystem;

// Each part of the document as "text" or "text [heading]".
std::vector<std::string> lines_of(const refcount_ptr<printer::document>& d)
{
    // Keeps one entry per part, in the document's order, so that a comparison of two vectors also
    // catches a missing or an extra line.
    std::vector<std::string> out;
    for (int i = 0; i < d->part_count(); ++i) {
        const auto* line = dynamic_cast<const printer::regular_line*>(d->get_part(i).get());
        if (!line) {
            // A part of another kind becomes "?" and is not skipped: skipping it would shift the
            // later lines and hide it from the comparison.
            out.push_back("?");
            continue;
        }
        // Style and alignment must both match. A heading that is centred, say, comes out as bare
        // text and so fails against an expected " [heading]".
        const bool heading = line->get_style() == printer::PS_HEADING && line->get_alignment() == printer::ta_left_justify;
        out.push_back(line->get_text() + (heading ? " [heading]" : ""));
    }
    return out;
}

// Starts the program without a design and looks up the two heading texts, so that the tests
// compare with the translation in use and not with fixed words.
class order_document : public design_fixture
{
protected:
    void SetUp() override
    {
        start();
        address = global->translations.get_string("UIOF_DELADR");
        remarks = global->translations.get_string("UIOF_REMARK");
        // A lookup that gives the key itself back stops the test here. Otherwise the expected
        // headings could be untranslated keys and still match.
        ASSERT_NE(address, "UIOF_DELADR");
        ASSERT_NE(remarks, "UIOF_REMARK");
    }
    std::string address, remarks;
};

TEST_F(order_document, TheAddressGoesInFrontAndTheRemarksBehindTheCollectionsDocument)
{
    // The street decides about the address block: "Delft" without a street adds nothing in front.
    // Each block brings its own " " lines: the address has one before its heading and one after
    // its last line, the remarks have one before their heading.
    const struct
    {
        const char* street;
        const char* city;
        const char* remarks;
        std::vector<std::string> expected; // with "A" and "R" for the two headings
    } cases[] = {
        {"", "", "", {"ORDER text"}},
        {"Kade 1", "", "", {" ", "A", "Kade 1", " ", "ORDER text"}},
        {"Kade 1", "Delft", "", {" ", "A", "Kade 1", "Delft", " ", "ORDER text"}},
        {"", "Delft", "Ring twice", {"ORDER text", " ", "R", "Ring twice"}},
        {"Kade 1", "Delft", "Ring twice", {" ", "A", "Kade 1", "Delft", " ", "ORDER text", " ", "R", "Ring twice"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.street) + "/" + c.city + "/" + c.remarks);
        // The three fields are set in every round, empty ones too, because the order lives on
        // through the loop and would keep the values of the case before.
        global->order.set_delivery_street(c.street);
        global->order.set_delivery_city(c.city);
        global->order.set_remarks(c.remarks);
        std::vector<std::string> expected;
        for (const std::string& e : c.expected) {
            expected.push_back(e == "A" ? address + " [heading]" : e == "R" ? remarks + " [heading]" : e);
        }
        const refcount_ptr<printer::document> d = model->build_order_document();
        ASSERT_TRUE(d);
        EXPECT_EQ(lines_of(d), expected);
        EXPECT_EQ(d->get_document_name(), "ORDER") << "the header data are the collection's";
    }
}

TEST_F(order_document, ADocumentTheCollectionKeepsGainsNoLinesFromBuildingTwice)
{
    // The collection now holds on to its document, so lines added straight to it would still be
    // there at the second build.
    collection.kept_document = doctest::named_document("ORDER");
    collection.kept_document->add_double_var("total", 125.5);
    global->order.set_delivery_street("Kade 1");
    global->order.set_remarks("Ring twice");
    const refcount_ptr<printer::document> first = model->build_order_document();
    const refcount_ptr<printer::document> second = model->build_order_document();
    EXPECT_EQ(collection.kept_document->part_count(), 1) << "the collection's own document is not changed";
    EXPECT_EQ(lines_of(first), lines_of(second));
    // The eight are " ", the address heading, "Kade 1", " ", "ORDER text", " ", the remarks
    // heading and "Ring twice". Seven of them are added to the one kept line, so a second build on
    // top of the first would give 15.
    EXPECT_EQ(second->part_count(), 8);
    // Variables must reach the built document along with the lines. 125.5 has an exact binary
    // value, so comparing without a tolerance is sound.
    double total = 0.0;
    EXPECT_TRUE(second->get_double_var("total", total));
    EXPECT_EQ(total, 125.5);
}

TEST_F(order_document, WithoutACollectionDocumentThereIsNone)
{
    // With no known key the collection has no document to give. The result is then null, even
    // where an order could supply an address or remarks.
    collection.known_keys.clear();
    EXPECT_FALSE(model->build_order_document());
}

// ---- Wavefront export ----

long number_after(const std::string& text, const std::string& label)
{
    // The label is put into the pattern as it stands, followed by optional blanks and a colon:
    // "Vertices:   24" gives 24. Only digits are matched, so the -1 for "not found" cannot be
    // mistaken for a number that was read.
    if (const auto m = zel_test::first_match(text, label + R"(\s*:?\s*(\d+))")) {
        return std::stol(m->groups[1]);
    }
    return -1;
}

TEST(WavefrontNumbers, OneToFiveDecimalsWithAPoint)
{
    // Trailing zeros go, but one decimal stays. 128/255 is 0.5019607..., which rounds to 0.50196,
    // and -12.345678 rounds to -12.34568. A value that rounds to nothing, such as -0.000001, also
    // loses its sign.
    EXPECT_EQ(exporter::format_number(1.0), "1.0");
    EXPECT_EQ(exporter::format_number(128.0 / 255.0), "0.50196");
    EXPECT_EQ(exporter::format_number(0.0), "0.0");
    EXPECT_EQ(exporter::format_number(64.0 / 128.0 * 1000.0), "500.0");
    EXPECT_EQ(exporter::format_number(-12.345678), "-12.34568");
    EXPECT_EQ(exporter::format_number(-0.000001), "0.0");
}

TEST_F(order_document, TheWavefrontExportNamesTheObjFileAsksBeforeReplacingItAndAssimpReadsIt)
{
    build_design(2);
    const fs::path chosen = file("room.txt");
    write_file(file("room.txt"), "not touched");
    // The target is room.obj: nothing asks about room.txt.
    ui.answer_save_file(chosen.string(), "Wavefront obj files (*.obj)|*.obj");
    ASSERT_TRUE(model->export_wavefront());
    EXPECT_EQ(read_file(file("room.txt")), "not touched");
    ASSERT_TRUE(fs::exists(file("room.obj")));
    ASSERT_TRUE(fs::exists(file("room.mtl")));

    const std::string obj = read_file(file("room.obj"));
    // rfind with position 0 can match only at the very start, which makes this a "starts with"
    // test.
    EXPECT_EQ(obj.rfind("mtllib room.mtl\n", 0), 0u) << "the OBJ file names its material library first";
    ASSERT_TRUE(zel_test::contains_match(obj, R"(# index of first vertex of primitive: 1\n)"))
        << obj.substr(0, 400);
    long faces = 0, normals = 0;
    // The newline in the pattern ties the match to the start of a line. The search goes on one
    // character further, so directly following face lines are all counted.
    for (std::size_t at = obj.find("\nf  "); at != std::string::npos; at = obj.find("\nf  ", at + 1)) {
        ++faces;
    }
    for (std::size_t at = obj.find("\nvn "); at != std::string::npos; at = obj.find("\nvn ", at + 1)) {
        ++normals;
    }
    EXPECT_GT(faces, 0);
    EXPECT_EQ(normals, 3 * faces) << "every face has its own three normals";
    const std::string mtl = read_file(file("room.mtl"));
    // The header names the full path of the OBJ file, built from the chosen name without its .txt.
    EXPECT_EQ(mtl.rfind("# ZEL2 generated materials file for " + file("room").string() + ".obj\n", 0), 0u) << mtl;

    // Obstacles are left out: the walls alone make the mesh, in centimetres.
    const std::string info = zeltest::command_output("assimp info " + file("room.obj").string() + " 2>&1");
    SCOPED_TRACE(info);
    EXPECT_EQ(info.find("ERROR"), std::string::npos);
    // Above zero also rules out the -1 that number_after gives when the label is not in assimp's
    // output.
    EXPECT_GT(number_after(info, "Vertices"), 0);
    EXPECT_EQ(number_after(info, "Faces"), faces);

    // room.obj exists now: "No" writes nothing, "Yes" replaces it.
    write_file(file("room.obj"), "old");
    // The answers are queued before the call and used up in turn: first the file dialog, then the
    // question about room.obj.
    ui.answer_save_file(chosen.string()).answer_message(answer::no, "room.obj");
    EXPECT_FALSE(model->export_wavefront());
    EXPECT_EQ(read_file(file("room.obj")), "old");
    ui.answer_save_file(chosen.string()).answer_message(answer::yes, "room.obj");
    EXPECT_TRUE(model->export_wavefront());
    // The design has not changed since the first export, so the new file must equal the first one
    // to the byte.
    EXPECT_EQ(read_file(file("room.obj")), obj);
}

TEST_F(order_document, AnEmptyDesignGivesAnObjOfItsMaterialLibraryAndTheMaterialHeader)
{
    // The chosen name has no extension here; the export adds .obj and .mtl itself. A design
    // without geometry still counts as a successful export.
    ui.answer_save_file(file("empty").string());
    ASSERT_TRUE(model->export_wavefront());
    EXPECT_EQ(read_file(file("empty.obj")), "mtllib empty.mtl\n");
    EXPECT_EQ(read_file(file("empty.mtl")),
              "# ZEL2 generated materials file for " + file("empty").string() + ".obj\n# Material cound: 0\n\n");
}

TEST_F(order_document, AnExportThatCannotBeWrittenIsToldAndReportedAsFailure)
{
    build_design(0);
    // The folder was never made, so opening the file fails whatever rights the user running the
    // test has.
    ui.answer_save_file((home.path() / "no such folder" / "room.obj").string())
        .answer_message(answer::ok, global->translations.get_string("UIERR_FILEWRITE"));
    EXPECT_FALSE(model->export_wavefront());
}

// ---- Orders ----

TEST_F(order_document, StrippingTheClientKeepsItWhenTheSaveIsCancelled)
{
    build_design(1);
    global->order.get_customer().set_surname("Jansen");
    // No file name stands for a cancelled dialog. This case comes first because a strip that
    // succeeds clears the surname it checks.
    ui.answer_save_file(std::nullopt);
    EXPECT_FALSE(model->strip_client_information());
    EXPECT_EQ(global->order.get_customer().get_surname(), "Jansen");

    ui.answer_save_file(file("anonymous.zelqv").string());
    ASSERT_TRUE(model->strip_client_information());
    // The client is removed from the open order itself, not just from the written file.
    EXPECT_EQ(global->order.get_customer().get_surname(), "");
    const std::string saved = read_file(file("anonymous.zelqv"));
    EXPECT_EQ(saved.find("Jansen"), std::string::npos);
}

TEST_F(order_document, AnOrderWhoseDesignCannotBeOpenedLeavesTheCurrentOrderAndDesign)
{
    build_design(1);
    // The current order gets id 7 and the other one 12, so that the checks can tell which of them
    // is in force.
    global->order.set_id(7);
    global->order.set_remarks("current");
    const int objects = object_count();
    admin::order other;
    other.set_id(12);
    other.set_remarks("other order");
    ui.answer_message(answer::ok, "missing.zelqv");
    EXPECT_FALSE(model->open_order(other, file("missing.zelqv").string()));
    EXPECT_EQ(global->order.get_id(), 7);
    EXPECT_EQ(global->order.get_remarks(), "current");
    EXPECT_EQ(object_count(), objects);

    // A design that opens makes the chosen order current.
    ui.answer_save_file(file("order12.zelqv").string());
    // An empty name makes save_as ask for one, which uses the answer queued above. The file is
    // written while order 7 is current, so the id 12 found after opening comes from the order
    // passed in.
    ASSERT_TRUE(model->save_as(""));
    ASSERT_TRUE(model->open_order(other, file("order12.zelqv").string()));
    EXPECT_EQ(global->order.get_id(), 12);
    EXPECT_EQ(global->order.get_remarks(), "other order");
}

} // namespace tests_Main_order_document_test
