// The design's services around its documents: the quick-save slots, the data
// texts the plug-in asks for, the help file by language, the unattended print
// run of the command line and the print jobs.
#include "Main/app/program_version.h"
#include "Main/collection/collection.h"
#include "Main/documents/data_texts.h"
#include "Main/documents/file_utils.h"
#include "Main/documents/snapshot_files.h"
#include "Main/documents/undo_object.h"
#include "documents_support.h"
#include "modelbase/translation_repository.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Main_design_services_test {

using doctest::design_fixture;
using zeltest::read_file;
using zeltest::write_file;
namespace fs = std::filesystem;

// ---- Quick-save slots ----

TEST_F(design_fixture, SlotFilesAreNamedByCollectionAndNumber)
{
    // Slot files share the prefix "009001_", followed by the slot's number, so slot 2 and slot 3
    // of one collection never meet. The swap file carries no number: one name serves the swaps of
    // all the slots.
    start();
    const fs::path folder = global->quicksave_folder;
    EXPECT_EQ(model->quick_save_design_file(2), folder / "009001_2drawing.xml");
    EXPECT_EQ(model->quick_save_thumbnail_file(2), folder / "009001_2thmb.bmp");
    EXPECT_EQ(model->quick_save_settings_file(2), folder / "009001_2settings.ini");
    EXPECT_EQ(model->quick_save_swap_file(), folder / "009001_tmp.xml");
}

TEST_F(design_fixture, SwapExchangesTheDesignWithTheSlotsOne)
{
    start();
    std::vector<fs::path> thumbnails;
    // The callback stands for the window painting its picture. It keeps the path it was given,
    // because the model hands it a temporary path and not the slot's own thumbnail path, which is
    // checked below.
    auto thumbnail = [&](const fs::path& p) {
        thumbnails.push_back(p);
        write_file(p, "BM");
    };

    // An empty slot: the design goes into it and stays in the main view.
    build_design(3);
    ASSERT_TRUE(model->swap_quick_save(2, thumbnail));
    EXPECT_EQ(object_count(), 3);
    EXPECT_EQ(thumbnails.size(), 1u);
    EXPECT_EQ(read_file(model->quick_save_thumbnail_file(2)), "BM");
    EXPECT_FALSE(fs::exists(thumbnails.front())) << "the picture was written beside its place, then moved";

    // From here the slot holds three objects and the main view five, so the counts tell which
    // design is where after a swap: 3 after the first, 5 after the next.
    build_design(5);
    // The swap loads a slot's design, yet the document must keep its own file name. Otherwise a
    // later save would go to the slot's file and not to kitchen.zelqv.
    global->document_file = file("kitchen.zelqv").string();
    // The five objects must be in the undo list before the swap, as the swap then adds one entry
    // of its own. That is why the index is expected to grow by exactly one.
    model->push_snapshot();
    const int before = model->get_undo()->current_index();
    ASSERT_TRUE(model->swap_quick_save(2, thumbnail));
    EXPECT_EQ(object_count(), 3);
    EXPECT_EQ(global->document_file, file("kitchen.zelqv").string());
    EXPECT_EQ(model->get_undo()->current_index(), before + 1);
    // The swap file is a stopover between the two designs and must be gone once the exchange has
    // succeeded.
    EXPECT_FALSE(fs::exists(model->quick_save_swap_file()));

    // The slot now holds the other design: swapping again brings it back.
    ASSERT_TRUE(model->swap_quick_save(2, thumbnail));
    EXPECT_EQ(object_count(), 5);
    // The second swap is a single undo step as well: undoing it returns to the three objects that
    // the first swap had brought into the view.
    model->undo();
    EXPECT_EQ(object_count(), 3);
}

TEST_F(design_fixture, TakingASlotKeepsTheFileNameAndCanBeUndone)
{
    start();
    build_design(4);
    // An empty callback means that no picture is written; the design alone is enough for the save
    // to succeed and for the slot to be loaded later.
    ASSERT_TRUE(model->save_quick_save(1, {}));
    build_design(1);
    global->document_file = file("mine.zelqv").string();
    // This snapshot is what the undo below returns to. It holds the one object that is replaced
    // when the slot's four are loaded.
    model->push_snapshot();
    const int before = model->get_undo()->current_index();
    model->load_quick_save(1);
    EXPECT_EQ(object_count(), 4);
    EXPECT_EQ(global->document_file, file("mine.zelqv").string());
    EXPECT_EQ(model->get_undo()->current_index(), before + 1);
    model->undo();
    EXPECT_EQ(object_count(), 1);

    model->load_quick_save(3); // empty: nothing happens
    EXPECT_EQ(object_count(), 1);
    EXPECT_TRUE(messages().empty());
}

TEST_F(design_fixture, ASlotIsRestoredOnlyWithItsThumbnail)
{
    start();
    // Saved without a picture, so the slot has a design file but no thumbnail. That alone makes
    // the restore below return false before the view is read.
    ASSERT_TRUE(model->save_quick_save(1, {}));
    int views_read = 0;
    auto read_view = [&](const fs::path&) { ++views_read; };
    EXPECT_FALSE(model->restore_quick_save_view(1, {}, read_view));
    EXPECT_EQ(views_read, 0);

    // With the settings and the thumbnail both in place, the next refusal can come only from the
    // picture reader's answer.
    model->write_quick_save_settings(1, [](const fs::path& p) { write_file(p, "[View]\n"); });
    write_file(model->quick_save_thumbnail_file(1), "BM");
    // A picture that cannot be read stops the restore before the view settings are touched. The
    // counter is therefore still 0 here, and the single successful restore brings it to 1.
    EXPECT_FALSE(model->restore_quick_save_view(1, [](const fs::path&) { return false; }, read_view));
    EXPECT_TRUE(model->restore_quick_save_view(1, [](const fs::path&) { return true; }, read_view));
    EXPECT_EQ(views_read, 1);

    model->delete_quick_save(1);
    // All three files existed before the deletion, so their absence shows that the slot is removed
    // as a whole and not just its design.
    for (const fs::path& gone : {model->quick_save_design_file(1), model->quick_save_thumbnail_file(1),
                                 model->quick_save_settings_file(1)}) {
        EXPECT_FALSE(fs::exists(gone)) << gone;
    }
}

TEST_F(design_fixture, ASwapWhoseWriteFailsKeepsBothDesigns)
{
    start();
    build_design(2);
    ASSERT_TRUE(model->save_quick_save(3, {}));
    // The text is compared later, not just an object count, so even a partly rewritten slot file
    // would be noticed.
    const std::string slot_text = read_file(model->quick_save_design_file(3));
    build_design(6);
    // The slot's design file cannot be replaced: a folder stands in the way of its temporary file.
    const fs::path folder = global->quicksave_folder;
    // The slot's files survive under the new name while a plain file takes the folder's place.
    // Nothing can be created below a plain file, so the swap has to fail on writing.
    fs::rename(folder, home.path() / "moved");
    write_file(folder, "not a folder");
    EXPECT_FALSE(model->swap_quick_save(3, [](const fs::path& p) { write_file(p, "BM"); }));
    EXPECT_FALSE(model->last_save_error().empty());
    // The plain file has to go first, since a folder cannot be renamed onto an existing file. Only
    // then do the slot's paths lead to its files again for the checks below.
    fs::remove(folder);
    fs::rename(home.path() / "moved", folder);
    EXPECT_EQ(object_count(), 6);
    EXPECT_EQ(read_file(model->quick_save_design_file(3)), slot_text);
    EXPECT_FALSE(fs::exists(model->quick_save_thumbnail_file(3))) << "no picture of the other design";
}

// A picture that cannot be written leaves the slot as it was: its design,
// its picture; the reason is kept for the user.
TEST_F(design_fixture, AQuickSaveWhosePictureCannotBeWrittenChangesNoSlotFile)
{
    start();
    build_design(2);
    ASSERT_TRUE(model->save_quick_save(1, [](const fs::path& p) { write_file(p, "two"); }));
    const std::string slot_text = read_file(model->quick_save_design_file(1));
    build_design(5);
    // The callback reports its failure by throwing. The model has to catch this, return false and
    // keep the text for last_save_error().
    auto refusing = [](const fs::path& p) {
        throw std::runtime_error("Unable to write the picture " + p.string());
    };
    // Both ways of filling a slot run against the same slot 1. The second pass can expect the same
    // contents because the first must have changed nothing: two objects in the slot, five in the
    // view.
    for (const bool swap : {false, true}) {
        SCOPED_TRACE(swap ? "swap" : "save");
        EXPECT_FALSE(swap ? model->swap_quick_save(1, refusing) : model->save_quick_save(1, refusing));
        EXPECT_NE(model->last_save_error().find("Unable to write the picture"), std::string::npos);
        EXPECT_EQ(read_file(model->quick_save_design_file(1)), slot_text);
        EXPECT_EQ(read_file(model->quick_save_thumbnail_file(1)), "two");
        EXPECT_EQ(object_count(), 5);
    }
    EXPECT_TRUE(messages().empty()) << "the model reports; the caller tells";
}

// A folder where the slot's picture belongs: the picture could be written
// beside it but never moved into place, so the slot's design stays too.
TEST_F(design_fixture, AFolderInThePicturesPlaceChangesNoSlotFile)
{
    start();
    build_design(2);
    ASSERT_TRUE(model->save_quick_save(1, {}));
    const std::string slot_text = read_file(model->quick_save_design_file(1));
    // The slot was saved without a picture, so the thumbnail's name is still free and a folder can
    // take it.
    fs::create_directories(model->quick_save_thumbnail_file(1));
    build_design(5);
    auto writing = [](const fs::path& p) { write_file(p, "BM"); };
    for (const bool swap : {false, true}) {
        SCOPED_TRACE(swap ? "swap" : "save");
        EXPECT_FALSE(swap ? model->swap_quick_save(1, writing) : model->save_quick_save(1, writing));
        // The error names the thumbnail's final path and not the temporary one, so that the user
        // can find what stands in the way.
        EXPECT_NE(model->last_save_error().find(model->quick_save_thumbnail_file(1).string()),
                  std::string::npos)
            << model->last_save_error();
        EXPECT_EQ(read_file(model->quick_save_design_file(1)), slot_text);
        // The folder itself must survive too: the model may not clear the place by deleting what
        // it finds there.
        EXPECT_TRUE(fs::is_directory(model->quick_save_thumbnail_file(1)));
        EXPECT_EQ(object_count(), 5);
    }
}

TEST_F(design_fixture, AnOrderlyEndEmptiesTheSlots)
{
    start();
    ASSERT_TRUE(model->save_quick_save(2, [](const fs::path& p) { write_file(p, "BM"); }));
    // The paths are asked for before the document is closed, so the checks do not depend on what
    // the model answers afterwards.
    const fs::path design = model->quick_save_design_file(2), thumbnail = model->quick_save_thumbnail_file(2);
    model->close_document();
    EXPECT_FALSE(fs::exists(design));
    EXPECT_FALSE(fs::exists(thumbnail));
}

// ---- Data texts and help files ----

struct data_text_case
{
    const char* key;
    // Alters the data just before the key is asked for. Empty means that the data stays as SetUp
    // left it; the loop tests for this, as calling an empty std::function throws.
    std::function<void(cls_global&)> change;
    const char* expected;
};

// Starts a design and fills the order, its customer and the dealer with texts that all differ, so
// a key that answers with the wrong field cannot pass by chance.
class data_texts : public design_fixture
{
protected:
    void SetUp() override
    {
        start();
        // The words that the data texts put before a value, such as "Tel" and "Attn.", and two
        // plain dictionary keys that resemble data keys. A known key is overwritten in every
        // language and an unknown one is added, so the expected texts do not depend on the
        // dictionary's contents or the current language.
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"UICDF_PHONE", "Tel"}, {"UICDF_FAX", "Fax"}, {"UIOL_TAV", "Attn."},
                 {"data_ordercode", "translated"}, {"DAT", "short"}}) {
            if (zel::dict_entry* known = global->translations.get_dict_entry(key)) {
                for (int language = 0; language < zel::language_count; ++language) {
                    known->set_text(language, text);
                }
            } else {
                global->translations.add_dict_entry(new zel::dict_entry(key, text, text, text, text, text, text));
            }
        }
        admin::order& order = global->order;
        order.set_dealer_order_code("K-17");
        order.set_confirmation_code("C-9");
        order.set_remarks("Ring twice");
        order.set_salesperson("Piet");
        order.set_commission("Kitchen Anna");
        // The number counts days from 30 December 1899: 1 January 2010 is day 40179, and 63 days
        // later, day 40242, is 5 March 2010.
        order.set_order_date(40242.0); // 5 March 2010
        // A reference into the order: the values set through it become part of global->order,
        // which the test below copies and puts back as one piece.
        admin::customer& c = order.get_customer();
        c.set_prename("Anna");
        c.set_centerfix("van");
        c.set_surname("Dijk");
        c.set_company_name("ACME");
        c.set_street("Main 1");
        c.set_postal_code("1234 AB");
        c.set_city("Utrecht");
        c.set_country("NL");
        c.set_telephone1("030-1");
        c.set_telephone2("06-2");
        global->dealer_name = "Kitchens";
        global->dealer_address = "Dealer St 5";
        global->dealer_postcode = "9999";
        global->dealer_city = "Delft";
        global->dealer_country = "Nederland";
        global->dealer_telephone = "015-3";
        global->dealer_fax = "015-4";
    }
};

TEST_F(data_texts, KeysGiveTheOrdersCustomersAndDealersData)
{
    // The return type is written out because a lambda without it would return a copy, and the
    // changes made by the cases would be lost.
    auto customer = [](cls_global& g) -> admin::customer& { return g.order.get_customer(); };
    // Empty parts leave no stray space: without "van" the name is "Anna Dijk". "Attn." precedes
    // the name for the company "ACME" but not for the three letters "ACM". A missing dealer
    // telephone empties its whole text, while a missing fax or customer telephone leaves the label
    // "Fax: " or "Tel: ". Data keys are matched by case, so "data_ordercode" is looked up in the
    // dictionary, as is "DAT", whereas "DATA" and an unknown "DATA_" key give an empty text.
    const data_text_case cases[] = {
        {"DATA_ORDERCODE", {}, "K-17"},
        {"DATA_ORDERCONFIRMATION", {}, "C-9"},
        {"DATA_DEALER_NAME", {}, "Kitchens"},
        {"DATA_DEALER_CITY", {}, "Delft"},
        {"DATA_DEALER_ADDRESS_LINE_1", {}, "Dealer St 5"},
        {"DATA_DEALER_ADDRESS_LINE_2", {}, "9999 Delft"},
        {"DATA_DEALER_ADDRESS_LINE_2", [](cls_global& g) { g.dealer_postcode.clear(); }, "Delft"},
        {"DATA_DEALER_ZIPCODE", {}, "9999"},
        {"DATA_DEALER_PHONE_TOTAL", {}, "Tel: 015-3"},
        {"DATA_DEALER_PHONE_TOTAL", [](cls_global& g) { g.dealer_telephone.clear(); }, ""},
        {"DATA_DEALER_PHONE_NUMBER", {}, "015-3"},
        {"DATA_DEALER_FAX_TOTAL", {}, "Fax: 015-4"},
        {"DATA_DEALER_FAX_TOTAL", [](cls_global& g) { g.dealer_fax.clear(); }, "Fax: "},
        {"DATA_DEALER_FAX_NUMBER", {}, "015-4"},
        {"DATA_DEALER_COUNTRY", {}, "Nederland"},
        {"DATA_CUSTOMER_COMPANY_NAME", {}, "ACME"},
        {"DATA_CUSTOMER_NAME", {}, "Anna van Dijk"},
        {"DATA_CUSTOMER_NAME", [&](cls_global& g) { customer(g).set_centerfix(""); }, "Anna Dijk"},
        {"DATA_CUSTOMER_NAME", [&](cls_global& g) { customer(g).set_prename(""); }, "van Dijk"},
        {"DATA_CUSTOMER_NAME_FOR_ADDRESS", [&](cls_global& g) { customer(g).set_prename(""); },
         "Attn. van Dijk"},
        {"DATA_CUSTOMER_NAME_FOR_ADDRESS", {}, "Attn. Anna van Dijk"},
        {"DATA_CUSTOMER_NAME_FOR_ADDRESS", [&](cls_global& g) { customer(g).set_company_name("ACM"); },
         "Anna van Dijk"},
        {"DATA_CUSTOMER_ADDRESS_LINE_1", {}, "Main 1"},
        {"DATA_CUSTOMER_ADDRESS_LINE_2", {}, "1234 AB Utrecht"},
        {"DATA_CUSTOMER_ADDRESS_LINE_2", [&](cls_global& g) { customer(g).set_postal_code(""); }, "Utrecht"},
        {"DATA_DELIVER_ADDRESS_LINE_1", {}, "Main 1"},
        {"DATA_DELIVER_ADDRESS_LINE_1", [](cls_global& g) { g.order.set_delivery_street("Side 2"); }, "Side 2"},
        {"DATA_DELIVER_ADDRESS_LINE_2", {}, "1234 AB Utrecht"},
        {"DATA_DELIVER_ADDRESS_LINE_2", [](cls_global& g) { g.order.set_delivery_city("Gouda"); }, "Gouda"},
        {"DATA_CUSTOMER_ZIPCODE", {}, "1234 AB"},
        {"DATA_CUSTOMER_PHONE_TOTAL", {}, "Tel: 030-1"},
        {"DATA_CUSTOMER_PHONE_TOTAL", [&](cls_global& g) { customer(g).set_telephone1(""); }, "Tel: "},
        {"DATA_CUSTOMER_PHONE_NUMBER", {}, "030-1 / 06-2"},
        {"DATA_CUSTOMER_PHONE_NUMBER", [&](cls_global& g) { customer(g).set_telephone2(""); }, "030-1"},
        {"DATA_CUSTOMER_COUNTRY", {}, "NL"},
        {"DATA_SALESPERSON", {}, "Piet"},
        {"DATA_ORDERDATE", {}, "05/03/2010"}, // as English writes it
        {"DATA_COMMISSION", {}, "Kitchen Anna"},
        {"DATA_ORDER_REMARKS", {}, "Ring twice"},
        {"DATA_NOT_A_KEY", {}, ""},
        {"DATA", {}, ""},
        {"data_ordercode", {}, "translated"},
        {"DAT", {}, "short"},
        // Last, as it leaves the language German: the date as German writes it.
        {"DATA_ORDERDATE", [](cls_global& g) { g.translations.set_language("German"); }, "05.03.2010"},
    };
    for (const data_text_case& c : cases) {
        // The cases share one global state, so whatever a case may change is kept here and put
        // back at the end of the pass. A new case that changes another field needs that field
        // added; the language is not restored, which is why the German case stands last.
        const admin::order kept_order = global->order;
        const std::string kept_postcode = global->dealer_postcode, kept_phone = global->dealer_telephone,
                          kept_fax = global->dealer_fax;
        if (c.change) {
            c.change(*global);
        }
        EXPECT_EQ(get_data_text(*global, c.key), c.expected) << c.key;
        // The host interface answers the same.
        EXPECT_EQ(model->get_data_text(c.key), c.expected) << c.key;
        global->order = kept_order;
        global->dealer_postcode = kept_postcode;
        global->dealer_telephone = kept_phone;
        global->dealer_fax = kept_fax;
    }
}

TEST_F(design_fixture, TheHelpFileFollowsTheLanguage)
{
    start();
    // The code goes between the prefix and ".html". Spanish is a language that can be set but has
    // no code here, so its name is just the prefix and ".html".
    const std::pair<const char*, const char*> cases[] = {{"Dutch", "NL"},  {"English", "EN"}, {"German", "DE"},
                                                         {"French", "FR"}, {"Italian", "IT"}, {"Spanish", ""}};
    for (const auto& [language, code] : cases) {
        ASSERT_TRUE(global->translations.set_language(language)) << language;
        EXPECT_EQ(get_help_file(*global), global->help_file_prefix + code + ".html") << language;
    }
    // The two byte pairs are the UTF-8 forms of a capital and a small A with diaeresis. They must
    // compare equal, so folding the ASCII letters alone would not do.
    EXPECT_EQ(same_text_ignoring_case("\xC3\x84rger", "\xC3\xA4RGER"), 0);
    // The sign gives the order, as with strcmp: "c" comes before "D" whatever the case, and of two
    // texts with the same start the longer one comes last.
    EXPECT_LT(same_text_ignoring_case("abc", "ABD"), 0);
    EXPECT_GT(same_text_ignoring_case("abcd", "ABC"), 0);
}

TEST_F(design_fixture, OnlyTheEditOrderMessageReachesTheWindow)
{
    start();
    // Two of the messages differ only in case. A count of one therefore also shows that the name
    // is matched exactly as written.
    for (const char* message : {"ZEL2_TOGGLE_ASSISTANTS", "zel2_edit_order", "ZEL2_EDIT_ORDER"}) {
        model->handle_global_message(message);
    }
    EXPECT_EQ(window.orders_edited, 1);
}

// ---- File utilities ----

TEST(file_utilities, StripExtensionCutsAtTheLastDot)
{
    // The cut looks for a dot and takes no notice of path separators, so "dir.x/file" loses
    // everything after "dir". A name that begins with its only dot becomes empty, and a name
    // without a dot stays whole.
    const std::pair<const char*, const char*> cases[] = {
        {"a.b.c", "a.b"}, {"kitchen", "kitchen"}, {"dir.x/file", "dir"}, {"/d/kitchen.zelqv", "/d/kitchen"},
        {".hidden", ""},  {"", ""}};
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(strip_extension(name), expected) << name;
    }
}

TEST(file_utilities, TextFilesAreReadWithLineFeedsAlone)
{
    zeltest::temp_dir dir{"zel2text"};
    const std::string crlf = (dir.path() / "crlf.txt").string();
    write_file(crlf, "first\r\nsecond\r\n");
    // The text comes from malloc and belongs to the caller, hence std::free as the deleter in
    // place of the default delete.
    std::unique_ptr<char, decltype(&std::free)> text(read_text_file(crlf.c_str()), &std::free);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text.get(), "first\nsecond\n");

    const std::string empty = (dir.path() / "empty.txt").string();
    write_file(empty, "");
    // An empty file gives null, just as a missing file or a null name does, so a caller cannot
    // tell these cases apart by the result.
    EXPECT_EQ(read_text_file(empty.c_str()), nullptr);
    EXPECT_EQ(read_text_file((dir.path() / "missing.txt").c_str()), nullptr);
    EXPECT_EQ(read_text_file(nullptr), nullptr);

    const std::string written = (dir.path() / "out.txt").string();
    EXPECT_TRUE(write_text_file(written.c_str(), "one\ntwo"));
    EXPECT_EQ(read_file(written), "one\ntwo");
    EXPECT_FALSE(write_text_file(nullptr, "x"));
    // A missing folder is not created on the way: the write simply reports false.
    EXPECT_FALSE(write_text_file((dir.path() / "no" / "such.txt").c_str(), "x"));
}

// ---- The unattended print run ----

TEST_F(design_fixture, AFailedPrintRunAppendsTwoLinesBesideTheDesign)
{
    // The log takes the design's path with the extension changed, so d/kitchen.zelqv reports into
    // d/kitchen.log in the same folder.
    const fs::path design = file("d/kitchen.zelqv");
    fs::create_directories(design.parent_path());
    start();
    build_design(2);
    ASSERT_TRUE(model->save_document(design.string()));
    // The first run serves only to produce the design file. Model and global state are dropped so
    // that each start() below stands for a new run of the program.
    model.reset();
    global.reset();

    const fs::path log = file("d/kitchen.log");
    // Two runs show that the log is extended and not overwritten: it has 2 lines after the first
    // run and 4 after the second. The lines of the second run are at indexes 2 and 3.
    for (int run = 1; run <= 2; ++run) {
        start({"-print", design.string(), "-printtitle", "T"});
        printer.fail = true;
        model->process_command_line_action();
        EXPECT_TRUE(global->quit_requested);
        EXPECT_EQ(global->exit_status, 1);
        std::vector<std::string> lines = shelltest::log_file_lines(log);
        ASSERT_EQ(lines.size(), 2u * run);
        EXPECT_EQ(lines[2 * run - 2], "[1] Error processing file " + design.string() + ": printer out of paper");
        EXPECT_EQ(lines[2 * run - 1], "[1] Commandline : /opt/zel2/bin/ZEL2 -print " + design.string() +
                                          " -printtitle T");
        // The run ended orderly: the next start recovers nothing.
        EXPECT_FALSE(undo_files::last_snapshot_of_unfinished_run(home.root() / "Undo"));
        model.reset();
        global.reset();
    }
}

// A print run whose drawings were printed without their geometry (the
// off-screen painting failed) has not printed what was asked: it fails.
TEST_F(design_fixture, APrintRunWhoseDrawingsLackTheirGeometryFails)
{
    const fs::path design = file("plan.zelqv");
    start();
    ASSERT_TRUE(model->save_document(design.string()));
    model.reset();
    global.reset();
    start({"-print", design.string()});
    // The count comes back in the log's text. The exit status must be 1 although the printer
    // accepted the job, since a script that started the run sees nothing but that status.
    printer.drawings_without_geometry = 2;
    model->process_command_line_action();
    ASSERT_EQ(printer.jobs.size(), 1u) << "the job itself was printed";
    EXPECT_EQ(global->exit_status, 1);
    const std::vector<std::string> lines = shelltest::log_file_lines(file("plan.log"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("2 drawing(s) printed without their geometry: no framebuffer"), std::string::npos)
        << lines[0];
}

struct print_run_case
{
    // Appended after "-print" and the design's path; the title and the documents are what the
    // printer is then expected to receive.
    std::vector<std::string> options;
    std::string title;
    std::vector<std::string> documents;
};

TEST_F(design_fixture, PrintOptionsChooseTitleAndDocuments)
{
    const fs::path design = file("kitchen.zelqv");
    start();
    ASSERT_TRUE(model->save_document(design.string()));
    model.reset();
    global.reset();
    // Without options both documents are printed, the drawings first, under the default title. A
    // repeated title replaces the earlier one, so "B" wins over "A", while repeated document ids
    // add up and keep the order in which they were given.
    const print_run_case cases[] = {
        {{}, "ZEL2 Document", {"ORDER_DRAWINGS", "ORDER"}},
        {{"-printtitle", "A", "-printtitle", "B"}, "B", {"ORDER_DRAWINGS", "ORDER"}},
        {{"-printdocid", "ORDER", "-printdocid", "ORDER_DRAWINGS"}, "ZEL2 Document", {"ORDER", "ORDER_DRAWINGS"}},
    };
    for (const print_run_case& c : cases) {
        std::vector<std::string> arguments{"-print", design.string()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        // The printer outlives the model, so the jobs of the previous case have to be cleared for
        // the count of one to hold.
        printer.jobs.clear();
        start(arguments);
        model->process_command_line_action();
        ASSERT_EQ(printer.jobs.size(), 1u);
        EXPECT_EQ(printer.jobs[0].title, c.title);
        EXPECT_EQ(printer.jobs[0].documents, c.documents);
        EXPECT_EQ(global->exit_status, 0);
        EXPECT_TRUE(global->quit_requested);
        // The log is for failures: a run that succeeds leaves none beside the design.
        EXPECT_FALSE(fs::exists(file("kitchen.log")));
        model.reset();
        global.reset();
    }
}

TEST_F(design_fixture, APrintRunOfAMissingFileFails)
{
    start({"-print", file("gone.zelqv").string()});
    model->process_command_line_action();
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(global->exit_status, 1);
    const std::vector<std::string> lines = shelltest::log_file_lines(file("gone.log"));
    ASSERT_EQ(lines.size(), 2u);
    // Finding the text at position 0 means that the line begins with it. The reason after the
    // colon is left open, as this test does not fix its wording.
    EXPECT_EQ(lines[0].rfind("[1] Error processing file " + file("gone.zelqv").string() + ": ", 0), 0u) << lines[0];
}

TEST_F(design_fixture, APrintRunWithoutACollectionFails)
{
    const fs::path design = file("kitchen.zelqv");
    start({}, false, false);
    // Saving works without a collection; it is printing that needs one. The design file is
    // therefore valid, and the failure below cannot be blamed on it.
    ASSERT_TRUE(model->save_document(design.string()));
    model.reset();
    global.reset();

    start({"-print", design.string()}, false, false);
    model->process_command_line_action();
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(global->exit_status, 1);
    EXPECT_TRUE(global->quit_requested);
    const std::vector<std::string> lines = shelltest::log_file_lines(file("kitchen.log"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[1] Error processing file " + design.string() + ": no collection is active, nothing printed");
}

TEST_F(design_fixture, CollectionParametersGoToThePlugInAndEndTheRun)
{
    const fs::path design = file("kitchen.zelqv");
    start();
    build_design(2);
    ASSERT_TRUE(model->save_document(design.string()));
    model.reset();
    global.reset();

    // What follows "-col" is meant for the plug-in and reaches it as pairs of name and value, here
    // a single pair in a single call.
    start({"-open", design.string(), "-col", "-drwsaveloc", "/tmp/out"});
    // Taken after the start, so that the difference counts just the opening of the design by the
    // command line action.
    const int loads = collection.newloadsave.after_loads;
    model->process_command_line_action();
    EXPECT_EQ(collection.newloadsave.after_loads, loads + 1);
    ASSERT_EQ(collection.cmdline.calls.size(), 1u);
    EXPECT_EQ(collection.cmdline.calls[0],
              (std::vector<std::pair<std::string, std::string>>{{"-drwsaveloc", "/tmp/out"}}));
    EXPECT_TRUE(global->quit_requested);
    model.reset();
    global.reset();

    // The same "-open" without "-col" is an ordinary start: the design with its two objects is
    // open and the program goes on running.
    start({"-open", design.string()});
    model->process_command_line_action();
    EXPECT_EQ(object_count(), 2);
    EXPECT_FALSE(global->quit_requested);
}

TEST_F(design_fixture, RefusedOrUnusableCollectionParametersEndTheRunAsAFailure)
{
    const fs::path design = file("kitchen.zelqv");
    start();
    build_design(1);
    ASSERT_TRUE(model->save_document(design.string()));
    model.reset();
    global.reset();

    struct run
    {
        const char* what;
        std::vector<std::string> arguments;
        // What the plug-in replies when it is handed the parameters; false turns the run into a
        // failure even though the call itself took place.
        bool plugin_answer;
        std::size_t calls;
        int status;
    };
    // Parameters without a design are still passed on and may succeed. If a design was asked for
    // but cannot be opened, the plug-in is not called at all and the status is 1.
    const std::vector<run> runs = {
        {"accepted", {"-open", design.string(), "-col", "-proddrw", "sloped_door"}, true, 1, 0},
        {"refused", {"-open", design.string(), "-col", "-proddrw", "sloped_door"}, false, 1, 1},
        {"no design", {"-col", "-drwsaveloc", "/tmp/out"}, true, 1, 0},
        {"design not opened", {"-open", file("missing.zelqv").string(), "-col", "-drwsaveloc", "/tmp"}, true, 0, 1},
    };
    for (const run& r : runs) {
        start(r.arguments);
        collection.cmdline.answer = r.plugin_answer;
        // The recorded calls pile up over the runs, so the number for this run is the difference.
        const std::size_t before = collection.cmdline.calls.size();
        // The case is recognised by its label, so changing the label in the table means changing
        // it here too.
        const bool missing = std::string(r.what) == "design not opened";
        if (missing) {
            // The answer has to be waiting before the action starts, because the message appears
            // while it runs. No pending answer afterwards proves that the message was really
            // shown.
            ui.answer_message(platform::ui::answer::ok, "missing.zelqv"); // the user is told
        }
        model->process_command_line_action();
        if (missing) {
            EXPECT_EQ(ui.pending_answers(), 0u);
        }
        EXPECT_EQ(collection.cmdline.calls.size() - before, r.calls) << r.what;
        EXPECT_EQ(global->exit_status, r.status) << r.what;
        EXPECT_TRUE(global->quit_requested) << r.what;
        model.reset();
        global.reset();
    }
}

// ---- Print jobs ----

TEST_F(design_fixture, StandardDocumentsPrintUnderTheDesignsChargeAndOnlyWhenThereIsOne)
{
    start();
    // Chosen to differ from the collection's own 12, so that the two percentages cannot be
    // confused in the checks.
    global->charge_percentage = 30;
    // With all three document flags off there is nothing to print: the call returns false and no
    // empty job reaches the printer.
    EXPECT_FALSE(model->print_standard_documents(0, false, "T", false, false, false));
    EXPECT_TRUE(printer.jobs.empty());

    collection.built.clear();
    ASSERT_TRUE(model->print_standard_documents(1, true, "T", true, true, true));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].documents, (std::vector<std::string>{"ORDER_DRAWINGS", "ORDER", "3D_DRAWING"}));
    EXPECT_TRUE(printer.jobs[0].black_and_white);
    EXPECT_EQ(printer.jobs[0].header_kind, 1);
    // The charge is checked for the documents other than the drawings; the 30 applies while they
    // are built, and the collection is back at its own 12 afterwards.
    for (const auto& [key, charge] : collection.built) {
        if (key != "ORDER_DRAWINGS") {
            EXPECT_EQ(charge, 30) << key;
        }
    }
    EXPECT_EQ(collection.charge, 12);

    // A document that cannot be built leaves the collection's percentage as it was.
    collection.throw_on_key = "ORDER";
    // The exception goes on to the caller, so the percentage has to be put back while the stack
    // unwinds and not just on the normal way out.
    EXPECT_THROW(model->print_documents_by_key(0, false, "T", {"ORDER"}), std::runtime_error);
    EXPECT_EQ(collection.charge, 12);
}

// The footer's first text used to be left empty: it names the program and
// the collection with their versions.
TEST_F(design_fixture, EveryJobCarriesTheDealerTheDesignsChargeTheProductLineAndTheTexts)
{
    start();
    global->charge_percentage = 30;
    global->price_region = 4;
    global->dealer_name = "Keukens De Vries";
    global->dealer_code = "D-77";
    ASSERT_TRUE(global->active_collection);
    // An empty name would let the product line below pass without showing that the collection is
    // named in it.
    ASSERT_FALSE(global->active_collection->get_name().empty());
    ASSERT_TRUE(model->print_documents(false, "", {doctest::named_document("Offer")}));
    // A reference into the list of jobs, good as long as no further job is printed in this test.
    const printer::print_settings& s = printer.jobs.at(0).settings;
    EXPECT_EQ(s.product_line, std::string("ZEL2 ") + zel2_version() + " / " + global->active_collection->get_name() +
                                  " " + global->active_collection->get_version());
    EXPECT_EQ(s.charge_percentage, 30);
    EXPECT_EQ(s.price_region, 4);
    EXPECT_EQ(s.dealer.name, "Keukens De Vries");
    EXPECT_EQ(s.dealer.code, "D-77");
    // Checked before the call on the next line, since an empty function would throw there.
    ASSERT_TRUE(s.translate);
    EXPECT_EQ(s.translate("UIOL_TAV"), global->translations.get_string("UIOL_TAV"));
}

// The bill preview's document used to be built at the collection's own
// percentage: it is built at the design's, which the collection gets back
// afterwards, also when building fails.
TEST_F(design_fixture, ThePricedOrderDocumentIsBuiltAtTheDesignsChargeAndTheCollectionsComesBack)
{
    start();
    global->charge_percentage = 30;
    // Emptied first, so that the single entry below is the build made by this call.
    collection.built.clear();
    const refcount_ptr<printer::document> priced = model->build_priced_order_document();
    ASSERT_TRUE(priced);
    ASSERT_EQ(collection.built.size(), 1u);
    EXPECT_EQ(collection.built[0], (std::pair<std::string, int>("ORDER", 30)));
    EXPECT_EQ(collection.charge, 12);
    collection.throw_on_key = "ORDER";
    EXPECT_THROW(model->build_priced_order_document(), std::runtime_error);
    EXPECT_EQ(collection.charge, 12);
}

TEST_F(design_fixture, ReadyDocumentsTakeTheFirstOnesNameAsTitle)
{
    start();
    // An empty list returns false and adds no job. The job at index 0 below is therefore that of
    // the next call, whose empty title is filled from "Offer", the first of its two documents.
    EXPECT_FALSE(model->print_documents(false, "", {}));
    ASSERT_TRUE(model->print_documents(false, "", {doctest::named_document("Offer"), doctest::named_document("Plan")}));
    EXPECT_EQ(printer.jobs.at(0).title, "Offer");
    EXPECT_EQ(printer.jobs.at(0).documents, (std::vector<std::string>{"Offer", "Plan"}));
}

} // namespace Main_design_services_test
