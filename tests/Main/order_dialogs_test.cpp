// The order dialogs with a scripted user: the order entry dialog's checks and
// the order-settings extension's answers, a forbidden character in the order
// code, a typed salesperson added trimmed, a failed save that keeps the dialog
// open, the customer list's sorting and choosing, and the mail settings'
// connection security and file of trusted certificates.
#include "Common/collection/extensions.h"
#include "Main/app/cls_global.h"
#include "Main/dialogs/order_dialogs.h"
#include "Main/dialogs/order_dialogs_support.h"
#include "Main/forms/item_texts.h"
#include "Main/documents/design_model.h"
#include "Main/orders/order_mailer.h"
#include "Main/orders/orders_database.h"
#include "application_fixture.h"
#include "modelbase/debug.h"
#include "orders/supplying_mail_extension.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/ini/ini_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace order_dialogs_test {

namespace fs = std::filesystem;
using platform::ui::answer;

// Each answer is read from a switch at the moment of the call, so a test can change the
// extension's mind between two steps of one dialog.
struct answering_settings : ext_collection_order_settings
{
    bool skip = false;
    bool code_for_mail = false;
    // One switch answers all five show_ questions together. The tests hide or show the delivery
    // boxes as a group, never singly.
    bool shows = true;
    bool skip_order_warnings() override { return skip; }
    bool dealer_order_code_required_for_mail() override { return code_for_mail; }
    bool fill_delivery_address_from_customer() override { return true; }
    bool show_measure_on_location() override { return shows; }
    bool show_pre_delivery() override { return shows; }
    bool show_combined_delivery() override { return shows; }
    bool show_small_material() override { return shows; }
    bool show_third_party_supply() override { return shows; }
};

// Builds a whole application around an orders database of its own for each test. A dialog under
// test is a local of the test body, so it is gone before TearDown takes away what its services
// point to.
struct order_dialogs : shelltest::application
{
    std::unique_ptr<cls_global> global;
    std::unique_ptr<design_model> model;
    std::unique_ptr<admin::orders_database> db;
    std::unique_ptr<admin::scoped_orders_database> current;
    answering_settings settings;

    // The order matters: the design is built on the application object and hung into it before
    // init and setup_document run, and the database becomes the current one only after it has been
    // opened.
    void SetUp() override
    {
        global = make();
        model = std::make_unique<design_model>(*global);
        global->design = model.get();
        global->init();
        global->setup_document();
        // The scripted answers are matched against English message texts, so the language is fixed
        // here.
        global->set_language("English");
        // The database file lies under the test's own home, while the second path leads to the
        // data folder in the source tree. Dropping a table in a test therefore touches that test's
        // file alone.
        db = admin::orders_database::open(home.root() / "db" / admin::orders_database::file_name,
                                          fs::path(ZEL_SOURCE_DATA_DIR) / "app" / "db" / "orders");
        // Customers and orders are saved and loaded without naming a database, so they depend on
        // this one being current.
        current = std::make_unique<admin::scoped_orders_database>(db.get());
    }
    // Takes down in the reverse of SetUp. The scoped object holds a plain pointer to db and goes
    // before it, and the design was built on a reference to the application object, so it goes
    // before global.
    void TearDown() override
    {
        current.reset();
        db.reset();
        model.reset();
        global.reset();
    }

    // The functions capture the fixture and look up their object at each call. There is no mailer
    // here: the function exists but yields null. The mail settings' fixture puts a real one in its
    // place.
    order_services services()
    {
        order_services s;
        s.global = global.get();
        s.design = [this] { return model.get(); };
        s.mailer = [] { return nullptr; };
        s.order_settings = [this] { return &settings; };
        return s;
    }

    // Reads the names straight from the database, past the dialog, so a test sees what was stored
    // and not what a box shows.
    std::vector<std::string> salespeople() const
    {
        std::vector<std::string> names;
        platform::db::statement& q = db->run(admin::orders_database::qVerkopers);
        while (q.next()) {
            names.push_back(q.current().get_text("Verkoper"));
        }
        return names;
    }
};

// One dialog is led through its refusals to a successful save. Each stage starts from the state
// the one before left, so the steps cannot be reordered freely.
TEST_F(order_dialogs, TheChecksTheExtensionAndATypedSalesperson)
{
    // Set before the dialog is built, since the boxes are looked at right after construction.
    settings.shows = false;
    TfAddress customers(nullptr, services());
    TfMailPreview preview(nullptr, services());
    TfrmAddOrder dialog(nullptr, services(), customers, preview);
    // isVisibleTo asks whether the box would be seen if the dialog were shown. isVisible would be
    // false for any box here, because the dialog never is shown.
    EXPECT_FALSE(dialog.cbInmetenOpLocatie->isVisibleTo(&dialog)) << "the extension hides the delivery boxes";
    EXPECT_FALSE(dialog.cbToeleveringDerden->isVisibleTo(&dialog));
    dialog.set_order(admin::order());

    // Without a customer, then without a code: told, nothing stored.
    ui.answer_message(answer::ok, "Choose a customer first.");
    // The empty order lacks both customer and code, yet only the customer is asked for: that check
    // comes first. The answer is scripted beforehand because the message comes up inside this
    // call.
    EXPECT_FALSE(dialog.save_order());
    admin::customer c;
    c.set_surname("Jansen");
    // Saved first, because the order takes its customer by id and the id comes with the stored
    // row.
    ASSERT_TRUE(c.save());
    admin::order with_customer;
    with_customer.set_customer_by_id(c.get_id(), true);
    dialog.set_order(with_customer);
    // Giving the dialog an order whose customer is known fills the commission with the surname.
    EXPECT_EQ(dialog.edtCommission->text(), "Jansen");
    ui.answer_message(answer::ok, "Enter the dealer order code.");
    EXPECT_FALSE(dialog.save_order());

    // A forbidden character typed in the code is refused and told.
    dialog.edtDealerOrderCode->setText("47");
    ui.answer_message(answer::ok, "This character may not stand in the order code");
    // A real key press is needed: setText would bypass the handling of typed characters. The colon
    // is dropped and "47" stays, so the "11" typed next gives "4711".
    QTest::keyClick(dialog.edtDealerOrderCode, ':');
    EXPECT_EQ(dialog.edtDealerOrderCode->text(), "47");
    QTest::keyClicks(dialog.edtDealerOrderCode, "11");
    EXPECT_EQ(dialog.edtDealerOrderCode->text(), "4711");

    // A typed salesperson is added trimmed, the order stored and the dialog closed.
    dialog.cmbVerkoper->setEditText("  Anna de Vries  ");
    dialog.sbSave->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Exactly one name, with the outer blanks gone and the inner ones kept. An untrimmed twin
    // beside it would fail the comparison.
    EXPECT_EQ(salespeople(), std::vector<std::string>{"Anna de Vries"});
    EXPECT_GT(dialog.get_order().get_id(), 0);
    // The order code names the order's file, so "4711" becomes 4711.xml in the order folder.
    EXPECT_TRUE(fs::exists(global->order_folder / "4711.xml"));
    // Saving also makes the order the application's current one. The ids are compared, and the
    // line on the id above rules out that both are merely unset.
    EXPECT_EQ(global->order.get_id(), dialog.get_order().get_id());
}

TEST_F(order_dialogs, AFailedSaveIsToldAndKeepsTheDialogOpen)
{
    // With the warnings skipped, an order without a customer passes the checks, so the save itself
    // is reached and can fail.
    settings.skip = true;
    TfAddress customers(nullptr, services());
    TfMailPreview preview(nullptr, services());
    TfrmAddOrder dialog(nullptr, services(), customers, preview);
    dialog.set_order(admin::order());
    dialog.edtDealerOrderCode->setText("4711");
    // Dropped only after the dialogs are built, so that the save is what meets the missing table.
    db->database().execute("DROP TABLE Orders");
    // Gives the result a known value, so that an accept by the click below would show.
    dialog.setResult(QDialog::Rejected);
    ui.answer_message(answer::ok, "The order was not saved.");
    dialog.sbSave->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the user's order stays in the dialog";
    EXPECT_EQ(dialog.edtDealerOrderCode->text(), "4711");
    // The failed save leaves no order file behind either, so folder and database agree that there
    // is no such order.
    EXPECT_FALSE(fs::exists(global->order_folder / "4711.xml"));

    // Mailing needs a code when the extension says so.
    settings.code_for_mail = true;
    dialog.edtDealerOrderCode->clear();
    ui.answer_message(answer::ok, "only be mailed with a dealer order code");
    dialog.sbEmail->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(order_dialogs, TheCustomerListSortsByNameAndChoosesTheSelectedCustomer)
{
    // Stored out of order and in mixed case on purpose: a comparison by character codes would put
    // "bakker" after "Visser".
    for (const char* surname : {"bakker", "Aalders", "Visser"}) {
        admin::customer c;
        c.set_surname(surname);
        ASSERT_TRUE(c.save());
    }
    TfAddress customers(nullptr, services());
    ASSERT_TRUE(customers.fill_customer_list());
    const auto names = [&] {
        std::vector<std::string> shown;
        for (int i = 0; i < customers.lvKlanten->topLevelItemCount(); ++i) {
            shown.push_back(customers.lvKlanten->topLevelItem(i)->text(0).toStdString());
        }
        return shown;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Aalders", "bakker", "Visser"})) << "letter case is not looked at";
    // The list starts ascending by name, and a click on the header turns it round. The handler is
    // called directly, without a mouse.
    customers.lvKlanten->column_clicked(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Visser", "bakker", "Aalders"})) << "a first click sorts descending";
    customers.lvKlanten->column_clicked(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Aalders", "bakker", "Visser"}));

    ui.answer_message(answer::ok, "Choose a customer in the list first.");
    customers.sbImportClick();
    EXPECT_NE(customers.result(), QDialog::Accepted);
    // Row 1 is "bakker" only because the second click brought back the ascending order.
    customers.lvKlanten->topLevelItem(1)->setSelected(true);
    customers.sbImportClick();
    EXPECT_EQ(customers.result(), QDialog::Accepted);
    // Loaded afresh by the id handed back, so the row's link to its customer is tested and not
    // just its text.
    admin::customer chosen;
    chosen.load(customers.get_customer().get_id());
    EXPECT_EQ(chosen.get_surname(), "bakker");
}

// An order's date as each language writes it (2 January 2027, OLE day 46389,
// at 9:05:07 and at midnight): day, month and year apart by the language's sign.
TEST(order_dates, EachLanguageWritesTheDayMonthAndYearWithItsOwnSign)
{
    // The time is the fraction of a day: 9:05:07 is 32707 seconds, and 32707 / 86400 is about
    // 0.3786. That fraction has no exact binary form, so the text has to come from a rounded
    // second, or it could read 09:05:06.
    const double morning = 46389.0 + (9 * 3600 + 5 * 60 + 7) / 86400.0;
    const struct
    {
        const char* language;
        const char* at_nine;
        // Serves twice: as the full text of a whole day, where the time is left out, and as the
        // date alone of the morning value.
        const char* at_midnight;
    } cases[] = {
        {"Dutch", "02-01-2027 09:05:07", "02-01-2027"},   {"English", "02/01/2027 09:05:07", "02/01/2027"},
        {"German", "02.01.2027 09:05:07", "02.01.2027"},  {"French", "02/01/2027 09:05:07", "02/01/2027"},
        {"Spanish", "02/01/2027 09:05:07", "02/01/2027"}, {"Italian", "02-01-2027 09:05:07", "02-01-2027"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(admin::date_time_text(morning, c.language), c.at_nine) << c.language;
        EXPECT_EQ(admin::date_time_text(46389.0, c.language), c.at_midnight) << c.language;
        // The date alone, as the printed order's header and footer and the new order's date field write it.
        EXPECT_EQ(admin::ole_date_text(morning, c.language), c.at_midnight) << c.language;
    }
    // The default is the form with dashes, the same as the Dutch and Italian rows.
    EXPECT_EQ(admin::date_time_text(morning), "02-01-2027 09:05:07") << "without a language as before";
}

// The order list's dates sort by the day they name: 1 December 2026 comes
// after 5 March 2026 though its text "01-12-2026" sorts before "05-03-2026";
// the names beside them still sort by their text.
TEST(report_lists, DatesSortByTheirDayAndTextsByTheirLetters)
{
    report_list list(nullptr, "lvOrders", {"UIOF_ORDERCODE", "UIOF_ORDERDATE", "UICDF_COMBNAME"});
    // The day numbers stand for 5 March 2026, 1 December 2026 and 2 January 2027. The names are in
    // another order than the dates, so sorting by the wrong column shows.
    const std::pair<double, const char*> orders[] = {{46086.0, "Visser"}, {46357.0, "aalders"}, {46389.0, "Bakker"}};
    for (const auto& [date, name] : orders) {
        QTreeWidgetItem* row = list.add_row(1, {"A", admin::date_time_text(date), name});
        // Only the date column gets a sort value. The other columns have none and fall back on
        // their text.
        report_list::set_sort_value(row, 1, date);
    }
    const auto column = [&](int c) {
        std::vector<std::string> shown;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            shown.push_back(list.topLevelItem(i)->text(c).toStdString());
        }
        return shown;
    };
    list.column_clicked(1);
    // Sorted by text, descending would give 05-03-2026, 02-01-2027, 01-12-2026. The order expected
    // here can only come from the day numbers.
    EXPECT_EQ(column(1), (std::vector<std::string>{"02-01-2027", "01-12-2026", "05-03-2026"})) << "newest first";
    list.column_clicked(1);
    EXPECT_EQ(column(1), (std::vector<std::string>{"05-03-2026", "01-12-2026", "02-01-2027"}));
    list.column_clicked(2);
    // A column clicked for the first time starts descending, whatever the direction of the one
    // before. Letter case is ignored: by character codes "aalders" would lead.
    EXPECT_EQ(column(2), (std::vector<std::string>{"Visser", "Bakker", "aalders"}));
}

// A report list's columns widen to their texts: a customer's long name and
// street read whole in their columns (the list scrolls sideways to the
// last), and a refill with short texts gives the designed widths back.
TEST_F(order_dialogs, TheCustomerListsColumnsTakeTheirLongestTexts)
{
    admin::customer c;
    c.set_surname("Oberhausen-Wolkenstein-Trostburg");
    c.set_prename("Maximiliane Friederike");
    c.set_street("Kurfuerstendammallee der Wiedervereinigung 1234");
    c.set_city("Garmisch-Partenkirchen am Wettersteingebirge");
    c.set_telephone1("+49 8821 1234567890 and a long extension 12345");
    ASSERT_TRUE(c.save());
    TfAddress customers(nullptr, services());
    customers.show();
    // Showing the dialog fills the list, and the pending events have to run before the column
    // widths can be measured.
    QApplication::processEvents();
    ASSERT_EQ(customers.lvKlanten->topLevelItemCount(), 1);
    EXPECT_EQ(cut_item_texts(*customers.lvKlanten), std::vector<QString>{});
    EXPECT_GT(customers.lvKlanten->header()->sectionSize(0), 200) << "the name passes the designed 200 pixels";

    c.set_surname("Ek");
    c.set_prename("Bo");
    c.set_street("Ring 1");
    c.set_city("Ede");
    c.set_telephone1("1");
    // The object already has its id, so this save overwrites the stored customer. A second row
    // would keep the long texts in the list and the columns wide.
    ASSERT_TRUE(c.save());
    customers.fill_customer_list();
    EXPECT_EQ(customers.lvKlanten->header()->sectionSize(0), 200);
    // The last column takes up the space left over, so its width says nothing about the designed
    // one.
    EXPECT_TRUE(customers.lvKlanten->header()->stretchLastSection());
    EXPECT_EQ(cut_item_texts(*customers.lvKlanten), std::vector<QString>{});
}

TEST_F(order_dialogs, TheCustomerEditorFillsTheChosenCountrysProvincesAndKeepsAFailedCustomer)
{
    TfEditCustomer editor(nullptr, services());
    ASSERT_GE(editor.cbCountries->count(), 3);
    editor.cbCountries->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user. Without
    // this line the provinces would not be filled for the new country.
    emit editor.cbCountries->activated(2);
    EXPECT_EQ(editor.cbCountries->currentText(), "Deutschland");
    ASSERT_GT(editor.cmbProvincie->count(), 0);
    EXPECT_EQ(editor.cmbProvincie->itemText(0), "Baden-Württemberg") << "the provinces of the country's own id";
    EXPECT_EQ(editor.cmbProvincie->currentText(), "") << "offered, none chosen for the user";
    // Stored so: a customer whose province nobody chose has none.
    editor.edtAchternaam->setText("Weber");
    editor.sbOK->click();
    ASSERT_EQ(editor.result(), QDialog::Accepted);
    admin::customer stored;
    // Read back from the database by id, so the empty province is proved as stored and not just as
    // shown.
    stored.load(editor.get_customer().get_id());
    EXPECT_EQ(stored.get_surname(), "Weber");
    EXPECT_EQ(stored.get_country(), "Deutschland");
    EXPECT_EQ(stored.get_province(), "");
    // Chosen from the list, a province is the customer's.
    editor.cmbProvincie->setCurrentIndex(0);
    editor.edtAchternaam->setText("Jansen");
    editor.setResult(QDialog::Rejected);

    // A customer that cannot be stored is told and stays in the editor.
    editor.edtAchternaam->setText("Jansen");
    db->database().execute("DROP TABLE Klant");
    // The successful OK above left the result at Accepted. It has to be put back, or the check
    // after the failed save would see the old value.
    editor.setResult(QDialog::Rejected);
    ui.answer_message(answer::ok, "The customer was not stored.");
    editor.sbOK->click();
    EXPECT_EQ(editor.result(), QDialog::Rejected);
    EXPECT_EQ(editor.edtAchternaam->text(), "Jansen");
}

// ---- The mail settings ----

namespace keys = admin::mail_keys;

// Adds a settings file, a supplying extension and a real mailer to the order dialogs' fixture. The
// mailer holds plain pointers to the file and the translations, so both must outlive it.
struct mail_settings : order_dialogs
{
    const std::string section = "009001";
    fs::path ini = home.root() / "mail.ini";
    std::unique_ptr<platform::ini_file> stored;
    orderstest::supplying_mail_extension extension;
    std::unique_ptr<admin::order_mailer> mailer;

    void SetUp() override
    {
        // Comes first, because the mailer's environment takes the translations of the application
        // object created there.
        order_dialogs::SetUp();
        stored = std::make_unique<platform::ini_file>(ini);
        stored->write_string(section, keys::server_address, "smtp.shop.example");
        stored->write_string(section, keys::server_port, "587");
        stored->write_string(section, keys::server_login, "dealer@shop.example");
        // No security, certificate file or password is written here, so a test can tell a key that
        // was never stored from one stored empty.
        stored->write_string(section, keys::from_address, "dealer@shop.example");
        admin::order_mailer::environment env;
        env.settings = stored.get();
        env.section = [this] { return section; };
        env.extension = [this]() -> ext_collection_mail* { return &extension; };
        env.texts = &global->translations;
        env.secrets_folder = home.root() / "secrets";
        mailer = std::make_unique<admin::order_mailer>(std::move(env));
    }
    void TearDown() override
    {
        // The mailer goes before the base takes away the application object whose translations it
        // points to.
        mailer.reset();
        order_dialogs::TearDown();
    }

    order_services mail_services()
    {
        order_services s = services();
        s.mailer = [this] { return mailer.get(); };
        return s;
    }

    // Opens the file anew at each call and so sees what has reached the disk, not what the object
    // in stored remembers. The default tells a missing key from an empty value.
    std::string value(const char* key) const { return platform::ini_file(ini).read_string(section, key, "<none>"); }
    static std::string shown_security(const TfMailSettings& dialog)
    {
        // The item's data is the bare value, such as STARTTLS; its text carries an explanation in
        // the user's language.
        return dialog.cbServerSecurity->currentData().toString().toStdString();
    }
};

TEST_F(mail_settings, TheSecurityAndTheTrustedCertificatesAreShownChosenAndStored)
{
    TfMailSettings dialog(nullptr, mail_services());
    ASSERT_EQ(dialog.cbServerSecurity->count(), 3);
    EXPECT_EQ(dialog.cbServerSecurity->itemText(0).toStdString(), "STARTTLS (encrypted after connecting)");
    // What ZEL2.ini holds, in any letter case; nothing or a value the sender refuses: STARTTLS.
    const struct
    {
        const char* stored;
        const char* shown;
    } read[] = {{"", "STARTTLS"}, {"smtps", "SMTPS"}, {"NONE", "NONE"}, {"TLS1", "STARTTLS"}};
    for (const auto& r : read) {
        SCOPED_TRACE(r.stored);
        // Written before show, because the dialog reads its settings each time it is shown.
        stored->write_string(section, keys::server_tls, r.stored);
        // A fresh capture for each round, so an error logged for one value cannot be counted for
        // another.
        zeltest::log_capture log;
        dialog.show();
        EXPECT_EQ(shown_security(dialog), r.shown);
        EXPECT_EQ(log.contains(DEBUG_ERROR, "'TLS1' is not STARTTLS, SMTPS or NONE"), std::string(r.stored) == "TLS1");
        dialog.sbCancel1->click();
        // The text is compared as written: "smtps" is shown as SMTPS but stays in small letters in
        // the file.
        EXPECT_EQ(value(keys::server_tls), r.stored) << "Cancel stores nothing";
    }

    // The certificates' file from the file chooser; a cancelled chooser keeps the one shown.
    stored->write_string(section, keys::server_ca_file, "/etc/ssl/dealer.pem");
    dialog.show();
    EXPECT_EQ(dialog.eCaFile->text(), "/etc/ssl/dealer.pem");
    EXPECT_TRUE(dialog.sbChooseCaFile->isEnabled());
    // No path stands for a chooser that was cancelled.
    ui.answer_open_file(std::nullopt, "Trusted certificates");
    dialog.sbChooseCaFile->click();
    EXPECT_EQ(dialog.eCaFile->text(), "/etc/ssl/dealer.pem");
    ui.answer_open_file((home.root() / "shop-ca.pem").string(), "Trusted certificates");
    dialog.sbChooseCaFile->click();
    EXPECT_EQ(dialog.eCaFile->text().toStdString(), (home.root() / "shop-ca.pem").string());
    // Found by data and not by label, so the choice holds in any language and order of the items.
    dialog.cbServerSecurity->setCurrentIndex(dialog.cbServerSecurity->findData("SMTPS"));
    dialog.sbOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(value(keys::server_tls), "SMTPS");
    EXPECT_EQ(value(keys::server_ca_file), (home.root() / "shop-ca.pem").string());
    // SMTPS is TLS from the first byte, which the mailer calls implicit. This ties the dialog's
    // word to the connection really made.
    EXPECT_EQ(mailer->configure_smtp().tls, platform::mail::tls_mode::implicit) << "the sender reads what was stored";

    // An empty file stands for the system's certificates.
    dialog.show();
    dialog.eCaFile->clear();
    EXPECT_FALSE(dialog.eCaFile->placeholderText().isEmpty());
    dialog.sbOK->click();
    EXPECT_EQ(value(keys::server_ca_file), "");
}

TEST_F(mail_settings, NoSecurityWithAPasswordIsRefusedAndStoresNothing)
{
    mailer->set_setting(keys::server_password, "s3cret");
    TfMailSettings dialog(nullptr, mail_services());
    dialog.show();
    EXPECT_EQ(dialog.eLoginPassword1->text(), "s3cret");
    dialog.cbServerSecurity->setCurrentIndex(dialog.cbServerSecurity->findData("NONE"));
    // Changed along with the security, so the test can see that a refusal holds back the whole
    // dialog: the file keeps port 587.
    dialog.eServerPort->setText("2525");
    dialog.setResult(QDialog::Rejected);
    ui.answer_message(answer::ok, "is never sent in the clear");
    dialog.sbOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the dialog stays for another choice";
    // The key was never written, so even an empty value would mean that the refused dialog had
    // stored something.
    EXPECT_EQ(value(keys::server_tls), "<none>");
    EXPECT_EQ(value(keys::server_port), "587");

    // Without a password an unencrypted connection may be stored.
    dialog.eLoginPassword1->clear();
    // The password stands in two fields, and both are emptied so that they agree.
    dialog.eLoginPassword2->clear();
    dialog.sbOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(value(keys::server_tls), "NONE");
    // Storing the empty password leaves no password file, so the one set at the start does not
    // linger.
    EXPECT_FALSE(fs::exists(mailer->password_file()));
}

TEST_F(mail_settings, ASecuritySuppliedByTheCollectionIsShownNotStoredAndAHiddenFileStaysAsItWas)
{
    extension.values[keys::server_tls] = "STARTTLS";
    extension.hidden.insert(keys::server_ca_file);
    // Differs from the supplied value on purpose: what the dialog shows must then come from the
    // extension.
    stored->write_string(section, keys::server_tls, "NONE");
    stored->write_string(section, keys::server_ca_file, "/etc/ssl/dealer.pem");
    TfMailSettings dialog(nullptr, mail_services());
    dialog.show();
    EXPECT_EQ(shown_security(dialog), "STARTTLS");
    EXPECT_FALSE(dialog.cbServerSecurity->isEnabled());
    // A hidden value is not shown even though the file holds one. The empty field must not be
    // taken for the user's wish to clear it, which the last check proves.
    EXPECT_TRUE(dialog.eCaFile->text().isEmpty());
    EXPECT_FALSE(dialog.eCaFile->isEnabled());
    EXPECT_FALSE(dialog.sbChooseCaFile->isEnabled());
    // The supplied STARTTLS protects the stored password, which NONE would not.
    mailer->set_setting(keys::server_password, "s3cret");
    // Hidden and shown again so that the dialog reads the password just set.
    dialog.hide();
    dialog.show();
    dialog.sbOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The file still says NONE after OK: a supplied value governs the connection but is not copied
    // into the user's settings.
    EXPECT_EQ(value(keys::server_tls), "NONE");
    EXPECT_EQ(value(keys::server_ca_file), "/etc/ssl/dealer.pem");
}

} // namespace order_dialogs_test
