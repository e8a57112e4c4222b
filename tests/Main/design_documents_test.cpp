// Saving and loading design documents: the file's form, the round trip, the
// load errors, a failed load that leaves the design as it was, and writes
// that fail without harming the file they were to replace.
#include "Main/app/interface_impl.h"
#include "Main/collection/collection_manager.h"
#include "Main/documents/undo_object.h"
#include "documents_support.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/remark.h"
#include "modelbase/space/wall.h"
#include "modelbase/xml/tag.h"
#include "support/flushed_files.h"
#include "support/unwritable_folder.h"
#include "support/xmllint.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Main_design_documents_test {

using doctest::design_fixture;
using zeltest::read_file;
using zeltest::write_file;
namespace fs = std::filesystem;

// Drives design_model through design_fixture: a test calls start(), fills the design with
// build_design or fill_order, queues the answers for the dialogs to come, and then saves, loads or
// closes. An answer has to be queued before the call that asks for it. Results are read from the
// bytes on disk, from the global state, from the counters and data of the fake collection, and
// from the recorded ui calls. Tests of failures look both at what is reported and at what must
// have stayed the same.
const std::string declaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

// Parses the whole file and drops the blanks between elements, so child counts and positions speak
// of elements only. The caller owns the tree and holds it in a local while it uses the tag
// pointers taken from it.
std::unique_ptr<xml::tag> parsed(const fs::path& file)
{
    auto root = std::make_unique<xml::tag>();
    root->parse(read_file(file), xml::ignore_whitespace_between_elements);
    return root;
}

// The texts are chosen for what a writer can get wrong: an apostrophe, an ampersand, a line break,
// a letter that ISO-8859-1 has (C3 BC in UTF-8, FC in the file) and the euro sign, which it lacks
// and which becomes &#8364;.
void fill_order(cls_global& global)
{
    global.order.set_dealer_order_code("K-2024/17");
    global.order.set_commission("Anna's kitchen");
    global.order.set_remarks("Deliver before noon\nCall first \xE2\x82\xAC 50");
    global.order.get_customer().set_surname("M\xC3\xBCller");
    global.order.get_customer().set_prename("Anna");
    global.dealer_name = "Kitchens & More";
    global.dealer_city = "Utrecht";
    global.charge_percentage = 18;
}

TEST_F(design_fixture, SavedDesignReloadsToTheSameBytes)
{
    start();
    build_design(30);
    fill_order(*global);
    // Two folders with the same file name in each: the name is the text of the root element, so a
    // different name would already make the bytes differ.
    fs::create_directories(file("a"));
    fs::create_directories(file("b"));
    ASSERT_TRUE(model->save_document(file("a/kitchen.zelqv").string()));
    const std::string first = read_file(file("a/kitchen.zelqv"));
    // rfind with position 0 can only match at the very start, which makes it a test for a prefix.
    // The same form is used on the messages further down.
    EXPECT_EQ(first.rfind(declaration + "<ZEL2_Document>kitchen.zelqv", 0), 0u) << first.substr(0, 120);
    // Characters outside ISO-8859-1 are written as references, so the declaration holds.
    EXPECT_NE(first.find("&#8364;"), std::string::npos);
    EXPECT_NE(first.find("M\xFCller"), std::string::npos);

    // A second program start reads it and writes the same text.
    model.reset();
    // Released after the model, because a design_model is built on a global, as second_model is
    // below.
    global.reset();
    doctest::fake_collection second_collection;
    auto second = make();
    // Declared after second and so destroyed before it, which keeps the global alive as long as
    // the model built on it.
    design_model second_model(*second);
    second->design = &second_model;
    second_model.set_collection_interface(&second_collection);
    second->init();
    second->setup_document();
    second->post_init();
    ASSERT_TRUE(second_model.load_document(file("a/kitchen.zelqv").string(), false));
    EXPECT_EQ(second_collection.newloadsave.data, "plug-in settings");
    EXPECT_EQ(second->order.get_dealer_order_code(), "K-2024/17");
    EXPECT_EQ(second->dealer_name, "Kitchens & More");
    EXPECT_EQ(second->charge_percentage, 18);
    ASSERT_TRUE(second_model.save_document(file("b/kitchen.zelqv").string()));
    // Equal bytes also mean that the file holds nothing that changes from one save to the next,
    // such as a time of saving.
    EXPECT_EQ(read_file(file("b/kitchen.zelqv")), first);
}

// Texts and names holding every byte value 1 to 255 (a Latin-1 character or
// part of a UTF-8 one) make designs and order lists that a strict reader
// accepts; what XML can hold reads back.
TEST_F(design_fixture, EveryByteInTextsAndNamesMakesWellFormedFiles)
{
    start();
    build_design(2);
    std::string every;
    // The counter is an int so that it can reach 256 and end the loop; an unsigned char would wrap
    // from 255 to 0 and run for ever.
    for (int c = 1; c <= 255; ++c) {
        // In rising order the bytes from 80 to FF never form a UTF-8 sequence, since a lead byte
        // is followed by one above BF. They therefore have to be taken as single Latin-1
        // characters.
        every += static_cast<char>(c);
    }
    // Also U+FFFE, which XML cannot hold either.
    const std::string utf8 = "\xC3\x97 \xC3\xB7 \xE2\x82\xAC \xC2\x85 \xEF\xBF\xBE \xF0\x9F\x98\x80";
    // The same text without U+FFFE. The blanks on both sides of it remain, hence two in a row.
    const std::string utf8_kept = "\xC3\x97 \xC3\xB7 \xE2\x82\xAC \xC2\x85  \xF0\x9F\x98\x80";
    global->order.get_customer().set_surname(every);
    global->order.get_customer().set_prename(utf8);
    // Mixes stray Latin-1 bytes with true UTF-8 in one text. It is checked for well-formedness
    // only; what it reads back as is not compared.
    global->order.get_customer().set_company_name(every + utf8);
    global->order.set_remarks(every);
    global->dealer_name = every;
    global->dealer_city = utf8;
    zel::remark note;
    note.set_text(every);
    model->get_object_space()->add_remark(note);

    const fs::path design = file("every.zelqv");
    ASSERT_TRUE(model->save_document(design.string()));
    EXPECT_EQ(zeltest::xmllint_complaints(design), "");
    const fs::path orders = file("every_ord.xml");
    ui.answer_save_file(orders.string());
    ASSERT_TRUE(model->export_order_list());
    EXPECT_EQ(zeltest::xmllint_complaints(orders), "");

    // What comes back: every character but the control characters XML cannot hold.
    std::string kept;
    for (int c = 1; c <= 255; ++c) {
        // Below 0x20, XML 1.0 allows only tab, line feed and carriage return.
        if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
            // Latin-1 characters come back as UTF-8 in two bytes. For E9 (233): 233 >> 6 is 3,
            // giving C3, and 233 & 3F is 29, giving A9.
            kept += c < 0x80 ? std::string(1, static_cast<char>(c))
                             : std::string{static_cast<char>(0xC0 | (c >> 6)),
                                           static_cast<char>(0x80 | (c & 0x3F))};
        }
    }
    // Emptied first, so that the values compared below can only come from the file.
    global->order.reset();
    global->dealer_name.clear();
    ASSERT_TRUE(model->load_document(design.string(), false));
    EXPECT_EQ(global->order.get_customer().get_surname(), kept);
    EXPECT_EQ(global->order.get_customer().get_prename(), utf8_kept);
    EXPECT_EQ(global->order.get_remarks(), kept);
    EXPECT_EQ(global->dealer_name, kept);
    ASSERT_EQ(model->get_object_space()->number_of_remarks(), 1);
    EXPECT_EQ(model->get_object_space()->get_remark(0).get_text(), kept);
}

TEST_F(design_fixture, RootTextIsTheFileNameAndChildrenComeInOrder)
{
    start({}, false);
    fs::create_directories(file("deep/folder"));
    ASSERT_TRUE(model->save_document(file("deep/folder/plan.xml").string()));
    const auto document = parsed(file("deep/folder/plan.xml"));
    const xml::tag& root = *document;
    EXPECT_EQ(root.get_name(), "ZEL2_Document");
    EXPECT_EQ(root.get_value(), "plan.xml");
    std::vector<std::string> names;
    for (const xml::tag* child : root.get_subtags()) {
        names.push_back(child->get_name());
    }
    // The fake interface gives collection data even without an active collection.
    EXPECT_EQ(names, (std::vector<std::string>{"version_info", "order", "charge_percentage", "dealer_info",
                                               "collection_data", "object_space"}));
    // Without an active collection: only the application's version, ten dealer fields.
    EXPECT_EQ(root.get_subtag("version_info")->get_subtags().size(), 1u);
    EXPECT_NE(root.get_subtag("version_info")->get_subtag("application"), nullptr);
    EXPECT_EQ(root.get_subtag("dealer_info")->get_subtags().size(), 10u);
}

TEST_F(design_fixture, ActiveCollectionAddsItsVersionAndMailSender)
{
    start();
    // The section is named by the id of the active collection, 009001, the same id that is read
    // back from the version element below.
    global->settings->write_string("009001", "MAIL_FROM_ADDRESS", "shop@example.com");
    ASSERT_TRUE(model->save_document(file("d.zelqv").string()));
    const auto document = parsed(file("d.zelqv"));
    const xml::tag& root = *document;
    const xml::tag* info = root.get_subtag("version_info");
    ASSERT_NE(info->get_subtag("collection"), nullptr);
    // Called on the class, without a model: the version_info element is all it needs.
    const zel::version collection = design_model::read_collection_version(*info);
    EXPECT_EQ(collection.str(), "1.2.3.4");
    EXPECT_EQ(collection.get_id(), "009001");
    const xml::tag* dealer = root.get_subtag("dealer_info");
    // Two more than the ten fields without a collection. Checking places 8 and 10 as well pins
    // where fields stand, not only that they exist.
    ASSERT_EQ(dealer->get_subtags().size(), 12u);
    EXPECT_EQ(dealer->get_subtags()[8]->get_name(), "DealerSendEmail");
    EXPECT_EQ(dealer->get_subtags()[8]->get_value(), "shop@example.com");
    EXPECT_EQ(dealer->get_subtags()[10]->get_name(), "DealerFax");
}

struct load_error_case
{
    const char* name;
    // Written to the file as it stands, except for two markers that the test compares with:
    // "<folder>" makes a folder in place of the file and "<missing>" creates nothing.
    const char* content;
    bool reported;
    const char* message_start; // after "The file could not be opened.:\n"
};

// TEST_P needs one class that is both the fixture and the source of the parameter. Keeping it
// apart leaves design_fixture free for the plain TEST_F tests.
class load_errors : public design_fixture, public ::testing::WithParamInterface<load_error_case>
{
};

TEST_P(load_errors, LeaveTheDesignAsItWas)
{
    const load_error_case& c = GetParam();
    start();
    build_design(5);
    fill_order(*global);
    // A name that no case uses, so a failed load that took over its own file name would show.
    global->document_file = "current.zelqv";
    const fs::path bad = file(std::string("bad_") + c.name + ".zelqv");
    if (std::string(c.content) == "<folder>") {
        // A folder passes a check for existence and fails only when it is read. That tells "Unable
        // to read" from "There is no such file".
        fs::create_directories(bad); // there, but no file that can be read
    } else if (std::string(c.content) != "<missing>") {
        write_file(bad, c.content);
    }
    const std::string plug_in_data = collection.newloadsave.data;
    if (c.reported) {
        ui.answer_message(platform::ui::answer::ok);
    }
    // Has to exist before the load, or the entry checked below would be missed.
    shelltest::log_capture log;
    EXPECT_FALSE(model->load_document(bad.string(), false));

    EXPECT_EQ(object_count(), 5);
    EXPECT_EQ(wall_count(), 4);
    EXPECT_EQ(global->order.get_dealer_order_code(), "K-2024/17");
    EXPECT_EQ(global->document_file, "current.zelqv");
    EXPECT_EQ(collection.newloadsave.data, plug_in_data);
    if (c.reported) {
        ASSERT_EQ(messages().size(), 1u);
        const std::string expected = std::string("The file could not be opened.:\n") + c.message_start;
        EXPECT_EQ(messages()[0].rfind(expected, 0), 0u) << messages()[0];
        // The path is looked for anywhere in the message: most errors end with it, but an XML
        // error begins with it.
        EXPECT_NE(messages()[0].find(bad.string()), std::string::npos) << messages()[0];
        EXPECT_EQ(ui.calls()[0].caption, "Error");
        // Where message_start is empty, this asks only for some entry marked [1].
        EXPECT_TRUE(log.contains(std::string("[1] ") + c.message_start));
    } else {
        EXPECT_TRUE(messages().empty());
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits. The first case differs from a proper design in the letter case of its root, and the
// third only in its collection id, 009002 against the active 009001. The malformed case gives no
// start of the message, because that text begins with the path, which is known only at run time.
INSTANTIATE_TEST_SUITE_P(
    documents, load_errors,
    ::testing::Values(
        load_error_case{"case", "<?xml version=\"1.0\"?><zel2_document><version_info/></zel2_document>", true,
                        "Not a proper ZEL2 document, unable to load: "},
        load_error_case{"noversion", "<ZEL2_Document>x<order/></ZEL2_Document>", true,
                        "No version info in file, unable to load: "},
        load_error_case{"othercollection",
                        "<ZEL2_Document><version_info><collection><number>1.0.0.0</number><id>009002</id>"
                        "</collection></version_info><object_space/></ZEL2_Document>",
                        true, "The design belongs to another collection (009002), unable to load: "},
        load_error_case{"malformed", "<ZEL2_Document><version_info></ZEL2_Document>", true, ""},
        load_error_case{"unreadable", "<folder>", true, "Unable to read "},
        load_error_case{"missing", "<missing>", true, "There is no such file: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(design_fixture, LoadErrorMessagesNameTheFile)
{
    start();
    const fs::path bad = file("other.zelqv");
    write_file(bad, "<ZEL2_Document>x</ZEL2_Document>");
    ui.answer_message(platform::ui::answer::ok);
    EXPECT_FALSE(model->load_document(bad.string(), false));
    EXPECT_EQ(messages().at(0),
              "The file could not be opened.:\nNo version info in file, unable to load: " + bad.string());

    const fs::path broken = file("broken.zelqv");
    write_file(broken, "<ZEL2_Document><version_info>");
    ui.answer_message(platform::ui::answer::ok);
    EXPECT_FALSE(model->load_document(broken.string(), false));
    // The recorded messages pile up within a test, so the second error is at index 1. Here the
    // path comes first and the parser's position follows.
    EXPECT_EQ(messages().at(1).rfind("The file could not be opened.:\n" + broken.string() + ": XML error at line", 0),
              0u)
        << messages().at(1);
}

TEST_F(design_fixture, APlugInThatFailsWhileReadingLeavesTheDesignAsItWas)
{
    start();
    build_design(7);
    ASSERT_TRUE(model->save_document(file("seven.zelqv").string()));
    // build_design replaces the objects instead of adding to them. The current design therefore
    // has 2 and the file 7, and the count below tells which one is in place.
    build_design(2);
    collection.newloadsave.data = "current settings";
    global->order.set_dealer_order_code("CURRENT");
    // The first read fails half-way; putting the design back works.
    collection.newloadsave.failing_reads = 1;
    ui.answer_message(platform::ui::answer::ok, "The file could not be opened.");
    EXPECT_FALSE(model->load_document(file("seven.zelqv").string(), false));
    // The plug-in's data is put back through the plug-in itself, by a second read. That is why
    // failing_reads is 1: only the read of the file may fail.
    EXPECT_EQ(collection.newloadsave.data, "current settings");
    EXPECT_EQ(object_count(), 2);
    EXPECT_EQ(global->order.get_dealer_order_code(), "CURRENT");
    // save_document does not set the document's name, unlike save_as, so it is still empty here
    // unless the failed load had set it.
    EXPECT_TRUE(global->document_file.empty());
}

TEST_F(design_fixture, MissingElementsTakeTheCollectionsValues)
{
    start();
    // The file below has no charge_percentage element, so this is the value the design must end up
    // with.
    collection.charge = 21;
    const fs::path old = file("old.zelqv");
    write_file(old, declaration + "<ZEL2_Document>old.zelqv<version_info><application/></version_info>"
                                  "<order><order_id>4</order_id></order></ZEL2_Document>");
    collection.newloadsave.data = "from before";
    ASSERT_TRUE(model->load_document(old.string(), false));
    EXPECT_EQ(global->charge_percentage, 21);
    // With no collection_data in the file, the plug-in is told of a new document, once. The step
    // after loading still takes place, also once.
    EXPECT_EQ(collection.newloadsave.new_documents, 1);
    EXPECT_EQ(collection.newloadsave.after_loads, 1);
    EXPECT_EQ(global->price_region, 7);
    EXPECT_EQ(global->order.get_id(), 4);
    // The path comes from the argument of the load; the file's order element holds only an id.
    EXPECT_EQ(global->order.get_file_path(), old.string());
    EXPECT_EQ(global->document_file, old.string());
}

TEST_F(design_fixture, LoadingStartsAHistoryOfOneSnapshotUnlessItIsKept)
{
    start();
    build_design(3);
    model->push_snapshot();
    build_design(4);
    model->push_snapshot();
    ASSERT_TRUE(model->save_document(file("three.zelqv").string()));
    model->push_snapshot();
    // The index counts from 1 and start() takes no snapshot of its own, so three pushes give 3.
    ASSERT_EQ(model->get_undo()->current_index(), 3);

    // With true, the loaded design becomes one more step, from 3 to 4, and the document gets no
    // file name.
    ASSERT_TRUE(model->load_document(file("three.zelqv").string(), true));
    EXPECT_EQ(model->get_undo()->current_index(), 4);
    EXPECT_TRUE(global->document_file.empty());

    ASSERT_TRUE(model->load_document(file("three.zelqv").string(), false));
    EXPECT_EQ(model->get_undo()->current_index(), 1);
    EXPECT_FALSE(model->can_undo());
    // Looks at the files on disk too: the snapshots of the old history have to be gone, not merely
    // out of reach.
    EXPECT_EQ(undo_files::snapshot_numbers(model->get_undo()->folder(), model->get_undo()->tag()),
              std::vector<int>{1});
    EXPECT_GT(window.changed, 0);
}

// ---- Writes that fail ----

TEST_F(design_fixture, AFailedWriteKeepsTheOldFileAndIsReported)
{
    start();
    build_design(3);
    const fs::path folder = file("locked");
    fs::create_directories(folder);
    const fs::path target = folder / "kitchen.zelqv";
    write_file(target, "the old design");
    global->document_file = target.string();
    {
        // The lock is held for this block only, so the checks after it work on an ordinary folder
        // again.
        zeltest::unwritable_folder lock(folder);
        if (!lock.locked()) {
            GTEST_SKIP() << "the file system cannot make a folder unwritable for the superuser";
        }
        ui.answer_message(platform::ui::answer::ok, "The design could not be saved.");
        EXPECT_FALSE(model->save_as(target.string()));
    }
    EXPECT_EQ(read_file(target), "the old design");
    EXPECT_EQ(fs::directory_iterator(folder)->path(), target);
    const std::string told = messages().at(0);
    // New content first goes to a temporary file. In a locked folder that step already fails,
    // before the old file is touched.
    EXPECT_NE(told.find("Cannot create a temporary file for '" + target.string() + "'"), std::string::npos)
        << told;
    // The wording depends on how the folder was locked: the first is the system's text for EACCES,
    // the second for EPERM.
    EXPECT_TRUE(told.find("Permission denied") != std::string::npos ||
                told.find("Operation not permitted") != std::string::npos)
        << told;
    EXPECT_EQ(global->document_file, target.string());
    EXPECT_EQ(window.saved, 0);
}

// A saved design survives a power failure: its file is flushed, and then
// the folder that records its rename; an undo snapshot is left to the cache.
TEST_F(design_fixture, ASaveFlushesTheFileAndThenItsFolder)
{
    start();
    build_design(1);
    fs::create_directories(file("designs"));
    // Resolves links in the path, so that the comparisons below also hold where the temporary
    // folder is reached through one.
    const fs::path folder = fs::canonical(file("designs"));
    // The list is shared and keeps growing, so it is emptied right before the save that is to be
    // measured.
    zeltest::flushed_files().clear();
    ASSERT_TRUE(model->save_document((folder / "kitchen.zelqv").string()));
    const std::vector<fs::path> flushed = zeltest::flushed_files();
    ASSERT_EQ(flushed.size(), 2u);
    // Only the folder is compared, because the data is first written under a temporary name.
    EXPECT_EQ(flushed[0].parent_path(), folder) << flushed[0];
    EXPECT_EQ(flushed[1], folder);

    zeltest::flushed_files().clear();
    build_design(2);
    ASSERT_TRUE(model->push_snapshot_checked());
    EXPECT_TRUE(zeltest::flushed_files().empty());
}

// Every way a design is written (Save, the plug-in's save through the host,
// quick saves) replaces the file a symbolic link points to, keeps the file's
// permissions, and refuses a read-only file, which stays as it is.
TEST_F(design_fixture, SavesFollowLinksKeepPermissionsAndRefuseReadOnlyFiles)
{
    start();
    build_design(3);
    // The plug-in sees the host through its interface. The cast reaches the program's own class,
    // and the check below stops the test if the host is of another kind.
    auto* host = dynamic_cast<zel::interface_impl*>(&global->manager->get_host());
    ASSERT_NE(host, nullptr);
    fs::create_directories(file("real"));
    const fs::path real = file("real/kitchen.zelqv");
    write_file(real, "the old design");
    // That is 0640, unlike the 0644 or 0600 a new file commonly gets, so a replacement that did
    // not copy the permissions would show.
    const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(real, kept);
    fs::create_symlink(real, file("link.zelqv"));
    // A chain of two links, the first absolute and this one relative, which is resolved from the
    // folder the link lies in.
    fs::create_symlink("link.zelqv", file("link2.zelqv"));

    const struct
    {
        const char* way;
        std::function<bool(const fs::path&)> save;
    } ways[] = {
        {"save", [&](const fs::path& p) { return model->save_document(p.string()); }},
        {"host", [&](const fs::path& p) { return host->save_document(p.string()); }},
        {"host xml",
         [&](const fs::path& p) {
             xml::tag root("ZEL2_Document");
             return host->save_xml(p.string(), &root);
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        // Puts the old text back for each way, so that what an earlier way wrote cannot satisfy
        // the check for the new content.
        write_file(real, "the old design");
        ASSERT_TRUE(w.save(file("link2.zelqv")));
        EXPECT_TRUE(fs::is_symlink(file("link.zelqv")));
        EXPECT_TRUE(fs::is_symlink(file("link2.zelqv")));
        EXPECT_NE(read_file(real).find("<ZEL2_Document"), std::string::npos);
        EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, kept);
        // One entry means that no temporary file is left beside the real one.
        EXPECT_EQ(std::distance(fs::directory_iterator(file("real")), fs::directory_iterator()), 1);

        const fs::path locked = file("locked.zelqv");
        write_file(locked, "read only");
        fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
        // The two ways through the host report the failure in a message box. save_document of the
        // model shows none and leaves the text in last_save_error.
        if (std::string(w.way) != "save") {
            ui.answer_message(platform::ui::answer::ok, "read-only");
        }
        EXPECT_FALSE(w.save(locked));
        EXPECT_NE(model->last_save_error().find("read-only"), std::string::npos) << model->last_save_error();
        EXPECT_EQ(read_file(locked), "read only");
        fs::permissions(locked, fs::perms::owner_all);
        // The next way writes this file afresh, which an existing read-only file would refuse to
        // an ordinary user.
        fs::remove(locked);
    }
}

TEST_F(design_fixture, AFolderThatCannotHoldTheFileIsReported)
{
    start();
    // The folder part of the chosen path is a plain file, which the system refuses with "Not a
    // directory".
    write_file(file("plain"), "a file, not a folder");
    ui.answer_save_file(file("plain/kitchen.zelqv").string());
    ui.answer_message(platform::ui::answer::ok, "The design could not be saved.");
    EXPECT_FALSE(model->save_as(""));
    EXPECT_NE(messages().at(0).find("Not a directory"), std::string::npos) << messages().at(0);
    EXPECT_TRUE(global->document_file.empty());
    EXPECT_EQ(window.saved, 0);
}

TEST_F(design_fixture, AFullDiskKeepsTheOldFile)
{
    start();
    // Enough objects to take the document past the 1 KiB limit set below.
    build_design(40);
    const fs::path target = file("full.zelqv");
    write_file(target, "the old design");
    // Files may not grow past 1 KiB: the write fails as on a full disk.
    struct rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with EFBIG, "File too large".
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_limit;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights.
    small.rlim_cur = 1024;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The result is kept and judged later: the limit holds for the whole process and would also
    // hit a log file written by a failing check.
    const bool saved = model->save_document(target.string());
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    // Put back only after the limit, so that at no moment the small limit meets the deadly default
    // handler.
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(saved);
    EXPECT_NE(model->last_save_error().find("File too large"), std::string::npos) << model->last_save_error();
    EXPECT_EQ(read_file(target), "the old design");
    int files = 0;
    for (const auto& entry : fs::directory_iterator(home.path())) {
        // Adds 1 for each name that contains the target's name, so a leftover temporary file built
        // on that name would make the count 2.
        files += entry.path().filename().string().find("full.zelqv") != std::string::npos;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(design_fixture, AFailureWhileBuildingTheTreeWritesNothing)
{
    start();
    const fs::path target = file("kept.zelqv");
    write_file(target, "the old design");
    // The plug-in throws while its part of the tree is being built. save_document must turn that
    // into false and not let the exception out.
    collection.newloadsave.throw_on_write = true;
    shelltest::log_capture log;
    EXPECT_FALSE(model->save_document(target.string()));
    EXPECT_EQ(read_file(target), "the old design");
    EXPECT_TRUE(log.contains("Unable to save xml file."));
}

// ---- Save As and the question before closing ----

TEST_F(design_fixture, SaveYesThenOverwriteNoKeepsTheDesignOpen)
{
    start();
    build_design(2);
    model->push_snapshot();
    build_design(3);
    // The first snapshot is the starting point and the second the change that makes confirm_close
    // ask.
    model->push_snapshot();
    const fs::path existing = file("existing.zelqv");
    write_file(existing, "someone else's design");
    ui.answer_message(platform::ui::answer::yes, "Do you want to save the changes");
    ui.answer_save_file(existing.string());
    // The third answer in the order of asking: save the changes, choose a file, overwrite it. A no
    // here counts as not saved, so the design must stay open.
    ui.answer_message(platform::ui::answer::no, "existing.zelqv already exists");
    EXPECT_FALSE(model->confirm_close());
    EXPECT_EQ(read_file(existing), "someone else's design");
    EXPECT_TRUE(global->document_file.empty());
    // The dialog offered the collection's file kind.
    EXPECT_EQ(ui.calls()[1].dialog.default_extension, "zelqv");
}

struct close_case
{
    platform::ui::answer answer;
    // Matters only when the answer is yes, as the other answers never lead to the file dialog.
    bool save_dialog_cancelled;
    bool closes;
};

class confirm_close_answers : public design_fixture, public ::testing::WithParamInterface<close_case>
{
};

TEST_P(confirm_close_answers, DecideWhetherTheDesignCloses)
{
    const close_case& c = GetParam();
    start();
    build_design(1);
    model->push_snapshot();
    // A second snapshot counts as a change even though nothing was built in between.
    model->push_snapshot();
    ui.answer_message(c.answer);
    const fs::path target = file("saved.zelqv");
    if (c.answer == platform::ui::answer::yes) {
        // No value stands for a cancelled dialog. The other arm names the optional type because
        // the two arms need a common one.
        ui.answer_save_file(c.save_dialog_cancelled ? std::nullopt : std::optional<std::string>(target.string()));
    }
    EXPECT_EQ(model->confirm_close(), c.closes);
    EXPECT_EQ(fs::exists(target), c.answer == platform::ui::answer::yes && !c.save_dialog_cancelled);
}

// A no closes and drops the changes. A yes followed by a cancelled file dialog keeps the design
// open, since closing would lose what the user wanted to save.
INSTANTIATE_TEST_SUITE_P(documents, confirm_close_answers,
                         ::testing::Values(close_case{platform::ui::answer::cancel, false, false},
                                           close_case{platform::ui::answer::no, false, true},
                                           close_case{platform::ui::answer::yes, true, false},
                                           close_case{platform::ui::answer::yes, false, true}));

TEST_F(design_fixture, NoQuestionWithoutChanges)
{
    start();
    // A single snapshot is the state the design started from, so there is nothing to lose yet.
    model->push_snapshot();
    EXPECT_TRUE(model->confirm_close());
    EXPECT_TRUE(ui.calls().empty());
}

// The question comes when the design differs from the one saved: not right
// after a save, again after an undo past it, not after the redo back to it,
// and for good once a new step replaces it; a new history keeps the state.
TEST_F(design_fixture, OnlyChangesSinceTheSaveAreAskedAbout)
{
    start();
    model->push_snapshot();
    build_design(2);
    model->push_snapshot();
    ui.answer_save_file(file("saved.zelqv").string());
    ASSERT_TRUE(model->save_as(""));
    // The recorded calls pile up through the test, so later checks count from here: one more means
    // that a question was asked.
    const std::size_t after_save = ui.calls().size();
    EXPECT_TRUE(model->confirm_close());
    EXPECT_EQ(ui.calls().size(), after_save) << "nothing asked right after the save";

    model->undo();
    // A no lets confirm_close return true but does not mark the design as saved. Nothing is really
    // closed, so the test can go on with the same model.
    ui.answer_message(platform::ui::answer::no, "Do you want to save the changes");
    EXPECT_TRUE(model->confirm_close());
    EXPECT_EQ(ui.calls().size(), after_save + 1);
    model->redo();
    EXPECT_TRUE(model->confirm_close());
    EXPECT_EQ(ui.calls().size(), after_save + 1) << "the redo is back at the saved design";
    model->restart_history();
    EXPECT_TRUE(model->confirm_close());
    EXPECT_EQ(ui.calls().size(), after_save + 1) << "a new history of the saved design";

    build_design(3);
    model->push_snapshot();
    // The new history holds a single snapshot, which would pass for an unchanged design if the
    // difference from the saved state were not carried over.
    model->restart_history();
    ui.answer_message(platform::ui::answer::no, "Do you want to save the changes");
    EXPECT_TRUE(model->confirm_close());
    EXPECT_EQ(ui.calls().size(), after_save + 2) << "the change survives a new history";
}

TEST_F(design_fixture, SaveOfAReadOnlyOrRecoveredDesignAsksForAName)
{
    start();
    const fs::path locked = file("readonly.zelqv");
    write_file(locked, "x");
    fs::permissions(locked, fs::perms::owner_read);
    global->document_file = locked.string();
    // Read-only for the superuser too: the file has no write permission at all.
    ui.answer_save_file(std::nullopt);
    // A read-only file brings up the file dialog and not an error. The old name is offered there,
    // and cancelling makes the save fail.
    EXPECT_FALSE(model->save_as(locked.string()));
    EXPECT_EQ(ui.calls().back().kind, platform::ui::call_kind::save_file);
    EXPECT_EQ(ui.calls().back().dialog.file_name, locked.string());

    // The document's name is now that of a recovery copy. Saving must not go there unasked, so the
    // dialog comes up, this time with no name offered.
    global->restored_from_undo = true;
    global->document_file = file("undo_copy.xml").string();
    ui.answer_save_file(file("mine.zelqv").string());
    EXPECT_TRUE(model->save_as(global->document_file));
    EXPECT_EQ(ui.calls().back().dialog.file_name, "");
    // Cleared by the successful save, so that the next save can go straight to the chosen file.
    EXPECT_FALSE(global->restored_from_undo);
    EXPECT_EQ(global->document_file, file("mine.zelqv").string());
    EXPECT_EQ(global->last_used_path, home.path().string() + "/");
    // Counts only the second attempt; the cancelled one before it is no save.
    EXPECT_EQ(window.saved, 1);
}

TEST_F(design_fixture, TheFileDialogsStartInTheSaveFolderUntilAFolderIsUsed)
{
    start();
    ASSERT_TRUE(global->last_used_path.empty()) << "a first start";
    const std::string save_folder = global->save_folder.string();
    const struct
    {
        const char* name;
        std::function<void()> ask;
    } dialogs[] = {
        {"save as", [&] { model->save_as(""); }},
        {"open", [&] { model->open_with_dialog(); }},
        {"order list", [&] { model->export_order_list(); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        // The open dialog takes its answers through a call of its own, separate from the save
        // dialogs.
        if (std::string(d.name) == "open") {
            ui.answer_open_file(std::nullopt);
        } else {
            ui.answer_save_file(std::nullopt);
        }
        // Each dialog is cancelled, which must leave last_used_path empty; otherwise the next pass
        // would start in another folder.
        d.ask();
        ASSERT_FALSE(ui.calls().empty());
        EXPECT_EQ(ui.calls().back().dialog.initial_folder, save_folder);
    }
    fs::create_directories(file("designs"));
    ui.answer_save_file(file("designs/kitchen.zelqv").string());
    ASSERT_TRUE(model->save_as(""));
    // Cancelled again, because only the folder the dialog opens in is of interest here.
    ui.answer_save_file(std::nullopt);
    model->save_as("");
    EXPECT_EQ(ui.calls().back().dialog.initial_folder, file("designs").string() + "/")
        << "then the folder used last";
}

TEST_F(design_fixture, ReadingOnlyTheOrderOfADesign)
{
    start();
    fill_order(*global);
    ASSERT_TRUE(model->save_document(file("o.zelqv").string()));
    admin::order read;
    EXPECT_TRUE(model->read_order_from_document(file("o.zelqv").string(), read));
    EXPECT_EQ(read.get_dealer_order_code(), "K-2024/17");
    // Set from the path that was read, so a list of orders can lead back to the design.
    EXPECT_EQ(read.get_file_path(), file("o.zelqv").string());
    write_file(file("n.xml"), "<other><order/></other>");
    // The root has another name, so the order inside it does not count. Like the missing file
    // below, this is told by the result alone, with no message answer queued.
    EXPECT_FALSE(model->read_order_from_document(file("n.xml").string(), read));
    EXPECT_FALSE(model->read_order_from_document(file("none.xml").string(), read));
}

TEST_F(design_fixture, ClearRoomKeepsTheRoomAndStartsANewOrder)
{
    start();
    build_design(6);
    global->order.set_dealer_order_code("OLD");
    model->clear_furniture();
    // Obstacles belong to the room.
    EXPECT_EQ(object_count(), 6);
    EXPECT_EQ(wall_count(), 4);
    // The id of an order that has been reset, so the next save cannot pass for the old order.
    EXPECT_EQ(global->order.get_id(), -1);
    EXPECT_TRUE(global->order.get_dealer_order_code().empty());
    // The plug-in is told once, so that it can clear its own data along with the order.
    EXPECT_EQ(collection.newloadsave.cleared, 1);
}

} // namespace Main_design_documents_test
