// Mailing orders whose designs are not open, through the mail history and the
// order list with a scripted user: each order's stored design is read for
// the moment its order document is printed (the PDF of each mail names its
// own design), and the open design stays as it stood, its objects, file,
// order, unsaved changes, undo history and snapshot files with it; a design
// file that is missing, unreadable, no design or another order's, and a
// document that cannot be printed, fail that order alone, told (naming the
// file) and recorded as an error.
#include "Common/collection/extension_names.h"
#include "Main/dialogs/order_dialogs.h"
#include "Main/dialogs/order_dialogs_support.h"
#include "Main/dialogs/order_windows.h"
#include "Main/documents/undo_object.h"
#include "Main/orders/order_mailer.h"
#include "Main/orders/orders_database.h"
#include "documents_support.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/xml/tag.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/mail/mail_message.h"
#include "support/command_output.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>

namespace order_mail_dialogs_test {

namespace fs = std::filesystem;
using platform::ui::answer;
using zeltest::read_file;
using zeltest::write_file;

// What went out: the subject, the attachments' names and the PDF's text.
struct sent_mail
{
    std::string subject;
    std::vector<std::string> names;
    std::string pdf;
};

struct order_mail_dialogs : doctest::design_fixture
{
    std::unique_ptr<admin::orders_database> db;
    std::unique_ptr<admin::scoped_orders_database> current;
    std::unique_ptr<order_windows> windows;
    std::vector<sent_mail> sent;
    fs::path mine = file("mine.zelqv");

    void SetUp() override
    {
        start();
        db = admin::orders_database::open(home.root() / "db" / admin::orders_database::file_name,
                                          fs::path(ZEL_SOURCE_DATA_DIR) / "app" / "db" / "orders");
        current = std::make_unique<admin::scoped_orders_database>(db.get());
        namespace keys = zel::mail_setting_keys;
        for (const auto& [key, value] : {std::pair<const char*, const char*>{keys::server_address, "127.0.0.1"},
                                         {keys::server_port, "587"},
                                         {keys::mail_from_address, "dealer@shop.example"},
                                         {keys::mail_recipient, "orders@maker.example"},
                                         {keys::mail_subject_prefix, "ZEL2:"}}) {
            global->settings->write_string("009001", key, value);
        }
        // Each design's order document names how many boxes it holds.
        collection.text_of = [this](const std::string& key) {
            return key + " of " + std::to_string(boxes()) + " boxes";
        };
        windows = std::make_unique<order_windows>(nullptr, *global);
        windows->mailer().transport = [this](const platform::mail::smtp_settings&,
                                             const platform::mail::mail_message& m, platform::mail::send_control&) {
            sent_mail mail{m.subject, {}, {}};
            for (const platform::mail::mail_attachment& a : m.attachments) {
                mail.names.push_back(a.name);
                if (a.file.extension() == ".pdf") {
                    mail.pdf =
                        zeltest::command_output("pdftotext -layout '" + a.file.string() + "' - 2>/dev/null");
                }
            }
            sent.push_back(mail);
        };
    }
    void TearDown() override
    {
        windows.reset();
        current.reset();
        db.reset();
    }

    int boxes() const
    {
        int n = 0;
        for (const auto& [id, o] : model->get_object_space()->get_objects()) {
            n += dynamic_cast<zel::box_obstacle*>(o) ? 1 : 0;
        }
        return n;
    }

    // The room with so many boxes, as a step of the design's history.
    void design_of(int n)
    {
        model->get_object_space()->clear_room();
        build_design(n);
        model->push_snapshot();
    }

    // An order stored from the order dialog with a design of so many boxes.
    admin::order store(const std::string& code, int n)
    {
        design_of(n);
        admin::order o;
        o.set_dealer_order_code(code);
        o.set_salesperson("Demo Verkoper");
        EXPECT_TRUE(model->save_order(o));
        return o;
    }

    // The user's own design: a new one of so many boxes saved as mine.zelqv,
    // then, when `unsaved`, one box more not saved.
    void my_design(int n, bool unsaved)
    {
        model->new_document();
        global->order.set_remarks("my own");
        design_of(n);
        ASSERT_TRUE(model->save_as(mine.string()));
        if (unsaved) {
            auto* box = new zel::box_obstacle(&global->translations);
            box->set_position({3000, 0, 500});
            box->set_size({300, 1000, 300});
            model->get_object_space()->add_object(box);
            model->push_snapshot();
        }
    }

    void pending(const admin::order& o)
    {
        db->database().execute("INSERT INTO MailHistory (Recipient, SendDate, Subject, Order_ID, Status) "
                               "VALUES ('orders@maker.example', 45000, 'ZEL2: " +
                               o.get_dealer_order_code() + "', " + std::to_string(o.get_id()) + ", 3)");
    }

    std::vector<int> statuses() const
    {
        std::vector<int> found;
        platform::db::statement s =
            db->database().prepare("SELECT Status FROM MailHistory ORDER BY History_ID");
        while (s.next()) {
            found.push_back(s.current().get_int("Status"));
        }
        return found;
    }

    std::string text(const char* key) const { return global->translations.get_string(key); }

    // The mail history shown, its "send pending" clicked.
    void send_pending()
    {
        TfMailHistory& history = windows->mail_history_dialog();
        history.show();
        QTest::mouseClick(history.sbSendPending, Qt::LeftButton);
        history.hide();
    }

    // The mail history shown, every mail selected and sent again.
    void resend_all()
    {
        TfMailHistory& history = windows->mail_history_dialog();
        history.show();
        for (int i = 0; i < history.lvHistory->topLevelItemCount(); ++i) {
            history.lvHistory->topLevelItem(i)->setSelected(true);
        }
        QTest::mouseClick(history.sbResend, Qt::LeftButton);
        history.hide();
    }

    // The user's design as it stands: its objects, file, order, changed state
    // and undo history with the snapshot files.
    struct open_design
    {
        std::string objects;
        std::string file;
        std::string remarks;
        int order_id = 0;
        bool unsaved = false;
        int step = 0;
        int top = 0;
        std::map<std::string, std::string> undo_files;
        bool operator==(const open_design&) const = default;
    };
    open_design as_it_stands() const
    {
        open_design d;
        xml::tag space;
        model->get_object_space()->write_to_xml(space);
        std::ostringstream text;
        space.write_to_stream(text);
        d.objects = text.str();
        d.file = global->document_file;
        d.remarks = global->order.get_remarks();
        d.order_id = global->order.get_id();
        d.unsaved = model->has_unsaved_changes();
        d.step = model->get_undo()->current_index();
        d.top = model->get_undo()->top_index();
        for (const fs::directory_entry& e : fs::directory_iterator(model->get_undo()->folder())) {
            d.undo_files[e.path().filename().string()] = read_file(e.path());
        }
        return d;
    }
};

TEST_F(order_mail_dialogs, PendingMailsGoEachWithItsOwnDesignsDocumentAndTheOpenDesignStaysAsItStood)
{
    const admin::order first = store("4711", 1);
    const admin::order second = store("4712", 2);
    // A plug-in may ask for an undo snapshot while it builds the document.
    collection.text_of = [this](const std::string& key) {
        model->push_snapshot();
        return key + " of " + std::to_string(boxes()) + " boxes";
    };
    struct open_case
    {
        const char* what;
        bool unsaved; // a box more than saved
    };
    for (const open_case& c : {open_case{"saved", false}, open_case{"unsaved changes", true}}) {
        SCOPED_TRACE(c.what);
        db->database().execute("DELETE FROM MailHistory");
        pending(first);
        pending(second);
        sent.clear();
        my_design(3, c.unsaved);
        ASSERT_TRUE(model->can_undo());
        const open_design before = as_it_stands();
        const std::string file_before = read_file(mine);
        const std::size_t told = messages().size();
        send_pending();
        EXPECT_EQ(messages().size(), told) << "nothing asked nor told";
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].subject, "ZEL2: 4711");
        EXPECT_EQ(sent[0].names, (std::vector<std::string>{"4711.xml", "4711.pdf"}));
        EXPECT_NE(sent[0].pdf.find("ORDER of 1 boxes"), std::string::npos) << sent[0].pdf;
        EXPECT_NE(sent[0].pdf.find("4711"), std::string::npos) << sent[0].pdf;
        EXPECT_EQ(sent[1].subject, "ZEL2: 4712");
        EXPECT_EQ(sent[1].names, (std::vector<std::string>{"4712.xml", "4712.pdf"}));
        EXPECT_NE(sent[1].pdf.find("ORDER of 2 boxes"), std::string::npos) << sent[1].pdf;
        EXPECT_EQ(sent[1].pdf.find("4711"), std::string::npos) << sent[1].pdf;
        EXPECT_EQ(statuses(), (std::vector<int>{1, 1}));
        for (const admin::order& o : {first, second}) {
            EXPECT_GT(admin::stamped_mail_date(o.get_file_path(), o.get_guid()), 40000.0)
                << o.get_file_path();
        }
        EXPECT_TRUE(as_it_stands() == before) << "the open design, its order, history and snapshot files";
        EXPECT_EQ(boxes(), c.unsaved ? 4 : 3);
        EXPECT_EQ(read_file(mine), file_before);
        // Its history goes on from where it was: one step back is the design as saved.
        if (c.unsaved) {
            model->undo();
            EXPECT_EQ(boxes(), 3);
            EXPECT_FALSE(model->has_unsaved_changes());
        }
        TfMailHistory& history = windows->mail_history_dialog();
        ASSERT_EQ(history.lvHistory->topLevelItemCount(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(history.lvHistory->topLevelItem(i)->text(2).toStdString(), text("MAIL_SEND_SUCCEEDED"));
        }
    }
    // The open design saves as the user's, with no order of the mails.
    ASSERT_TRUE(model->save_as(mine.string()));
    EXPECT_EQ(read_file(mine).find("4712"), std::string::npos);
}

TEST_F(order_mail_dialogs, AnOrderWhoseDesignCannotBeReadOrPrintedFailsAloneAndIsTold)
{
    const admin::order missing = store("4711", 1);
    const admin::order unreadable = store("4712", 2);
    const admin::order taken_over = store("4713", 3);
    const admin::order unprinted = store("4714", 4);
    const admin::order good = store("4715", 5);
    const admin::order not_a_design = store("4716", 6);
    const admin::order other_collection = store("4717", 7);
    fs::remove(missing.get_file_path());
    write_file(unreadable.get_file_path(), "<ZEL2_Document><version_info></order></ZEL2_Document>");
    fs::copy_file(good.get_file_path(), taken_over.get_file_path(), fs::copy_options::overwrite_existing);
    write_file(not_a_design.get_file_path(),
               "<Room><order><order_guid>" + not_a_design.get_guid() + "</order_guid></order></Room>");
    {
        std::string text = read_file(other_collection.get_file_path());
        const std::size_t at = text.find("009001");
        ASSERT_NE(at, std::string::npos) << text;
        text.replace(at, 6, "007007");
        write_file(other_collection.get_file_path(), text);
    }
    collection.text_of = [this](const std::string& key) -> std::string {
        if (boxes() == 4) {
            throw std::runtime_error("the printer ran out of paper");
        }
        return key + " of " + std::to_string(boxes()) + " boxes";
    };
    for (const admin::order* o :
         {&missing, &unreadable, &taken_over, &unprinted, &good, &not_a_design, &other_collection}) {
        pending(*o);
    }
    my_design(8, true);
    const open_design before = as_it_stands();
    std::map<std::string, std::string> files;
    for (const admin::order* o : {&unreadable, &taken_over, &not_a_design, &other_collection}) {
        files[o->get_file_path()] = read_file(o->get_file_path());
    }
    const auto named = [](const admin::order& o) {
        return " (" + o.get_dealer_order_code() + ": " + o.get_file_path() + ")";
    };
    // Sent again together, each told in its turn.
    const std::string told[] = {
        text("MAIL_ERROR_DESIGN_MISSING") + named(missing),
        text("MAIL_ERROR_DESIGN_UNREADABLE") + named(unreadable) + "\n" + unreadable.get_file_path() +
            ": XML error",
        text("MAIL_ERROR_DESIGN_OTHER_ORDER") + named(taken_over),
        "the printer ran out of paper",
        text("MAIL_ERROR_DESIGN_UNREADABLE") + named(not_a_design) + "\nNot a proper ZEL2 document",
        text("MAIL_ERROR_DESIGN_UNREADABLE") + named(other_collection) +
            "\nThe design belongs to another collection (007007)",
    };
    for (const std::string& t : told) {
        ui.answer_message(answer::ok, t);
    }
    resend_all();
    EXPECT_EQ(ui.pending_answers(), 0u);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].subject, "ZEL2: 4715");
    EXPECT_NE(sent[0].pdf.find("ORDER of 5 boxes"), std::string::npos) << sent[0].pdf;
    EXPECT_EQ(statuses(), (std::vector<int>{2, 2, 2, 2, 1, 2, 2}));
    // Nothing the user saved changed: the open design, and the files that could not be mailed.
    EXPECT_TRUE(as_it_stands() == before);
    EXPECT_FALSE(fs::exists(missing.get_file_path()));
    for (const auto& [path, text] : files) {
        EXPECT_EQ(read_file(path), text) << path;
    }
    EXPECT_EQ(admin::stamped_mail_date(unprinted.get_file_path(), unprinted.get_guid()), 0.0);
}

TEST_F(order_mail_dialogs, TheOrderListsMailAndSendAgainPrintFromTheOrdersStoredDesign)
{
    const admin::order first = store("4711", 1);
    const admin::order second = store("4712", 2);
    my_design(0, true);
    const open_design before = as_it_stands();

    // The order list's mail button, through the mail preview's OK.
    // (Selected while its file is away: the top view needs OpenGL, which this test has not.)
    TfOrderList& list = windows->order_list();
    list.show();
    const fs::path away = file("away.xml");
    fs::rename(first.get_file_path(), away);
    list.select_order(first.get_id());
    fs::rename(away, first.get_file_path());
    ASSERT_EQ(list.get_listed_order().get_id(), first.get_id());
    bool previewed = false;
    QTimer::singleShot(0, [&] {
        auto* preview = dynamic_cast<TfMailPreview*>(QApplication::activeModalWidget());
        previewed = preview != nullptr;
        if (preview) {
            QTest::mouseClick(preview->sbOK, Qt::LeftButton);
        }
    });
    // The mail that went out is confirmed, naming where it went.
    ui.answer_message(answer::ok, "orders@maker.example");
    QTest::mouseClick(list.sbEmail, Qt::LeftButton);
    list.hide();
    EXPECT_TRUE(previewed);
    EXPECT_EQ(ui.pending_answers(), 0u) << "no confirmation of the mail";
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].pdf.find("ORDER of 1 boxes"), std::string::npos) << sent[0].pdf;
    EXPECT_EQ(statuses(), std::vector<int>{1});
    EXPECT_TRUE(as_it_stands() == before);

    // "Send again" of that mail: a new entry, from the order's design again.
    TfMailHistory& history = windows->mail_history_dialog();
    history.show();
    ASSERT_EQ(history.lvHistory->topLevelItemCount(), 1);
    history.lvHistory->topLevelItem(0)->setSelected(true);
    QTest::mouseClick(history.sbResend, Qt::LeftButton);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[1].pdf.find("ORDER of 1 boxes"), std::string::npos) << sent[1].pdf;
    EXPECT_EQ(statuses(), (std::vector<int>{1, 1}));
    EXPECT_TRUE(as_it_stands() == before);

    // With the second order's design open as stored, its mail goes from it as it is.
    ASSERT_TRUE(model->open_order(second, second.get_file_path()));
    const int changes = window.changed;
    const open_design second_open = as_it_stands();
    pending(second);
    QTest::mouseClick(history.sbSendPending, Qt::LeftButton);
    history.hide();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent[2].pdf.find("ORDER of 2 boxes"), std::string::npos) << sent[2].pdf;
    EXPECT_EQ(window.changed, changes) << "no other design opened";
    EXPECT_TRUE(as_it_stands() == second_open);

    // Changed since it was stored: the mail's document is what its file holds, the change stays.
    design_of(5);
    const open_design changed = as_it_stands();
    ASSERT_FALSE(model->holds_stored_order(second));
    pending(second);
    history.show();
    QTest::mouseClick(history.sbSendPending, Qt::LeftButton);
    history.hide();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_NE(sent[3].pdf.find("ORDER of 2 boxes"), std::string::npos) << sent[3].pdf;
    EXPECT_TRUE(as_it_stands() == changed);
    EXPECT_EQ(boxes(), 5);
}

} // namespace order_mail_dialogs_test
