// The order mail: what a local SMTP server with STARTTLS receives (sender,
// recipients, subject, both bodies, the design file and the order document's
// PDF), what a failed sending leaves (a message, the history's error, the
// design file as it was), the history's state table, the settings with the
// password kept out of ZEL2.ini and the log, and the escaping of what the
// user typed.
#include "orders_fixture.h"
#include "supplying_mail_extension.h"

#include "Common/collection/extensions.h"
#include "Main/orders/order_mailer.h"
#include "modelbase/debug.h"
#include "modelbase/xml/tag.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "support/log_capture.h"
#include "support/smtp_test_server.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <memory>

namespace order_mail_test {

namespace fs = std::filesystem;
using admin::order_mailer;
using platform::ui::answer;
namespace keys = admin::mail_keys;

// The one settings section used here: the environment's section function returns it and the tests
// write their values under it, so a changed value is what the mailer reads.
const char* const section = "009001";

// A port on 127.0.0.1 that nothing listens on.
int closed_port()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // sin_port was left zero, so bind let the system pick a free port, and getsockname writes the
    // chosen number back into address. As listen is not called and the socket is closed, a
    // connection to that port finds no listener.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port stands in network byte order in the socket address, so it is turned into host order
    // before it is written as a decimal setting.
    return ntohs(address.sin_port);
}

using supplying_extension = orderstest::supplying_mail_extension;

// Runs a real order_mailer on an ini file in the test's folder, with the user's answers scripted.
// The mailer's environment keeps pointers to members of this fixture; mailer is declared after
// settings and so is destroyed before it.
struct order_mail : orderstest::orders_fixture
{
    // A test queues the answer to a message box with answer_message before the call that shows it;
    // the second argument is the text expected in that box.
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    fs::path ini = dir / "ZEL2.ini";
    platform::ini_file settings{ini};
    // Not owned. The mailer asks for it through a function that reads this member at call time, so
    // a test can set it after SetUp, and sets it back to null before the object it points to goes.
    supplying_extension* extension = nullptr;
    std::unique_ptr<order_mailer> mailer;
    fs::path design = dir / "Orders" / "4711.xml";
    // The exact text stored_order wrote to the design file. Comparing the file with it afterwards
    // shows whether a sending has touched the design.
    std::string design_text;

    order_mailer::environment environment()
    {
        order_mailer::environment env;
        env.settings = &settings;
        env.section = [] { return std::string(section); };
        // Captures this and not the pointer's value: with a copied pointer the mailer would keep
        // the null of SetUp's time and miss an extension set later.
        env.extension = [this]() -> ext_collection_mail* { return extension; };
        // Any key other than TEXT_PLAIN gets the HTML template. The plain one ends with a
        // placeholder in capitals, which must come through unreplaced, as placeholder names are
        // matched by letter case.
        env.collection_text = [](const std::string& key) {
            return key == "TEXT_PLAIN" ? std::string("Order <#order_code#> of <#sender#> on <#order_date#>:\r\n"
                                                     "<#remarks#>\r\n<#ORDER_CODE#>")
                                       : std::string("<p>Order <#order_code#> of <#sender#></p><p><#remarks#></p>");
        };
        env.secrets_folder = dir / "secrets";
        // The whitespace between elements is dropped on reading, so a design that is read and
        // saved again need not keep its bytes. An unchanged file therefore means that it was not
        // rewritten.
        env.read_design = [](const std::string& path, xml::tag& root) {
            root.parse(zeltest::read_file(path), xml::ignore_whitespace_between_elements);
            return true;
        };
        env.save_design = [](const std::string& path, const xml::tag& root) {
            std::ostringstream out;
            root.write_to_stream(out);
            zeltest::write_file(path, out.str());
            return true;
        };
        return env;
    }

    void SetUp() override
    {
        // The quotes in the name have to be escaped differently in the From header and in the HTML
        // body, so one value tests both.
        settings.write_string(section, keys::from_name, "Keukens \"De Eik\"");
        settings.write_string(section, keys::from_address, "dealer@shop.example");
        settings.write_string(section, keys::recipient, "orders@maker.example");
        settings.write_string(section, keys::verification_recipient, "check@maker.example");
        // No blank at the end: the mailer puts one between prefix and order code, giving "ZEL2:
        // 4711".
        settings.write_string(section, keys::subject_prefix, "ZEL2:");
        // The server's address and port are not set here. A test that gets as far as sending
        // writes them itself, through use_server, silent_server or directly.
        mailer = std::make_unique<order_mailer>(environment());
    }

    // A stored order with its design file.
    admin::order stored_order()
    {
        admin::order o = new_order("4711");
        // Angle brackets, an ampersand and quotes: characters that the HTML body must escape and
        // the plain body must leave as they are.
        o.set_remarks("Deur <links> & \"rechts\"");
        o.set_file_path(design.string());
        EXPECT_TRUE(o.save());
        fs::create_directories(design.parent_path());
        std::unique_ptr<xml::tag> element(o.write_to_xml());
        xml::tag root("ZEL2_Document");
        // release() gives the element up to root, which holds it from here on; keeping it in the
        // unique_ptr as well would delete it twice.
        root.add_subtag(element.release());
        std::ostringstream out;
        root.write_to_stream(out);
        // The same string goes into the file and into design_text, so the later comparisons are
        // byte for byte.
        design_text = out.str();
        zeltest::write_file(design, design_text);
        return o;
    }

    // Reads the table directly, oldest row first. A row that changes its state keeps its place in
    // the result and a new row comes at the end, which lets the tests tell an update from an
    // insert.
    std::vector<int> statuses() const
    {
        std::vector<int> found;
        platform::db::statement s = db->database().prepare("SELECT Status FROM MailHistory ORDER BY History_ID");
        while (s.next()) {
            found.push_back(s.current().get_int("Status"));
        }
        return found;
    }

    // Reads the date back from the file, not from the order in memory, so it shows what was really
    // saved. The design must hold order/mail_date, as the tags found are used without a check.
    double stamped_mail_date() const
    {
        xml::tag root;
        root.parse(zeltest::read_file(design), xml::ignore_whitespace_between_elements);
        return root.get_subtag("order")->get_subtag("mail_date")->get_value_as_double();
    }
};

// Adds a server that insists on STARTTLS and a login, and the settings that match it. The order of
// calls is: make the certificate, start the server with secure(), then pass its port to
// use_server.
struct over_tls : order_mail
{
    fs::path certificate = dir / "server.pem";
    fs::path key = dir / "server.key";

    // The user and password are the ones use_server gives the mailer; change them in both places
    // or the login is refused.
    zeltest::smtp_server_options secure() const
    {
        zeltest::smtp_server_options o;
        o.certificate = certificate;
        o.key = key;
        o.require_starttls = true;
        o.user = "dealer@shop.example";
        o.password = "s3cret-Pa55";
        return o;
    }

    // Writes the complete set of server settings again, so a loop can call it at the start of a
    // round to undo what the round before has spoilt.
    void use_server(int port)
    {
        settings.write_string(section, keys::server_address, "127.0.0.1");
        settings.write_string(section, keys::server_port, std::to_string(port));
        settings.write_string(section, keys::server_login, "dealer@shop.example");
        // The test's own certificate serves as the authority to check the server against; without
        // it the secure connection is refused, as the "untrusted certificate" case shows.
        settings.write_string(section, keys::server_ca_file, certificate.string());
        // Goes through set_setting and not through the ini file, because the mailer keeps the
        // password in a file of its own.
        mailer->set_setting(keys::server_password, "s3cret-Pa55");
    }
};

TEST_F(over_tls, AnOrderMailArrivesWholeOverStarttlsAndIsRecordedAsSucceeded)
{
    ZEL_REQUIRE_SMTP_SERVER();
    zeltest::make_test_certificate(certificate, key);
    zeltest::smtp_test_server server(dir / "mailbox", secure());
    use_server(server.port());
    // Stands in for the printing: the mailer names the folder and gets back the path of the PDF.
    // The file is called order.pdf on purpose, as the attachment must be named after the order
    // code, 4711.pdf.
    mailer->print_order_document = [](const admin::order& o, const fs::path& folder) {
        const fs::path pdf = folder / "order.pdf";
        zeltest::write_file(pdf, "%PDF-1.4 order " + o.get_dealer_order_code());
        return pdf;
    };
    const admin::order o = stored_order();
    // Created before the sending, so that the check for the password further down covers what the
    // sending logs.
    zeltest::log_capture log;
    EXPECT_EQ(mailer->send_order_mail(o, o.get_dealer_order_code()), admin::mail_succeeded);

    const std::optional<zeltest::received_mail> got = server.mail(1);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->tls);
    EXPECT_EQ(got->login, "dealer@shop.example");
    // The verification recipient is a real recipient of the envelope as well as a name in the To
    // header; the header alone would not deliver the mail to it.
    EXPECT_EQ(got->envelope_to, (std::vector<std::string>{"orders@maker.example", "check@maker.example"}));
    EXPECT_EQ(got->headers.at("Subject"), "ZEL2: 4711");
    // The name is put in quotes and its own quotes get a backslash, so "De Eik" does not end the
    // quoted name early.
    EXPECT_EQ(got->headers.at("From"), "\"Keukens \\\"De Eik\\\"\" <dealer@shop.example>");
    EXPECT_EQ(got->headers.at("To"), "orders@maker.example, check@maker.example");
    // An assertion that ends the test, since the lines below index the parts: plain text, HTML,
    // design file and order document, in this order.
    ASSERT_EQ(got->parts.size(), 4u);
    EXPECT_EQ(got->parts[0].type, "text/plain");
    EXPECT_NE(got->parts[0].data.find("Order 4711 of Keukens \"De Eik\" on "), std::string::npos) << got->parts[0].data;
    // The templates do not hold this line; the mailer adds it with the order code. In the HTML
    // body the same line ends with a <br> instead of a line break.
    EXPECT_NE(got->parts[0].data.find("UIOF_ORDERCODE: 4711\r\n"), std::string::npos);
    EXPECT_NE(got->parts[0].data.find("Deur <links> & \"rechts\"\r\n"), std::string::npos) << "plain text as typed";
    EXPECT_NE(got->parts[0].data.find("<#ORDER_CODE#>"), std::string::npos) << "another letter case is left";
    EXPECT_EQ(got->parts[1].type, "text/html");
    EXPECT_NE(got->parts[1].data.find("Keukens &quot;De Eik&quot;"), std::string::npos) << got->parts[1].data;
    EXPECT_NE(got->parts[1].data.find("UIOF_ORDERCODE: 4711<br>"), std::string::npos);
    EXPECT_NE(got->parts[1].data.find("Deur &lt;links&gt; &amp; &quot;rechts&quot;<br>"), std::string::npos);
    EXPECT_EQ(got->parts[1].data.find("<links>"), std::string::npos);
    EXPECT_EQ(got->parts[2].filename, "4711.xml") << "the design file by its name, not its folder";
    // The attachment is the design as it was before the sending, while the file on disk gets its
    // mail date once the mail has gone out.
    EXPECT_EQ(got->parts[2].data, design_text);
    EXPECT_EQ(got->parts[3].filename, "4711.pdf");
    EXPECT_EQ(got->parts[3].data, "%PDF-1.4 order 4711");

    EXPECT_EQ(statuses(), std::vector<int>{admin::mail_succeeded});
    EXPECT_GT(stamped_mail_date(), 40000.0) << "a mail that went out dates the design file";
    EXPECT_EQ(log.text().find("s3cret-Pa55"), std::string::npos);
    EXPECT_EQ(zeltest::read_file(ini).find("s3cret-Pa55"), std::string::npos);
}

// Each case starts from working settings, spoils one thing and expects the same result: a message
// box with the text in told, one more error row, an untouched design and no mail at the server.
TEST_F(over_tls, AFailedSendingIsToldRecordedAsErrorAndLeavesTheDesignFile)
{
    ZEL_REQUIRE_SMTP_SERVER();
    zeltest::make_test_certificate(certificate, key);
    struct failure
    {
        const char* name;
        std::function<void(over_tls&, int port)> arrange;
        const char* told;
    };
    const failure cases[] = {
        {"wrong password", [](over_tls& t, int) { t.mailer->set_setting(keys::server_password, "wrong-guess"); },
         "refused the login"},
        {"closed port",
         [](over_tls& t, int) {
             // Replaces the port use_server has just written, so the running server is not
             // reached.
             t.settings.write_string(section, keys::server_port, std::to_string(closed_port()));
         },
         "Cannot connect"},
        {"untrusted certificate",
         [](over_tls& t, int) {
             t.settings.write_string(section, keys::server_ca_file, "");
         },
         "No secure connection"},
        {"port no number", [](over_tls& t, int) { t.settings.write_string(section, keys::server_port, "25a"); },
         "MAIL_ERROR_PORT"},
        {"order document left empty",
         [](over_tls& t, int) {
             // use_server does not reset this function, so it stays in place for later cases. The
             // cases that replace it therefore stand at the end of the table, and the last one
             // sets its own.
             t.mailer->print_order_document = [](const admin::order&, const fs::path& folder) {
                 const fs::path pdf = folder / "order.pdf";
                 zeltest::write_file(pdf, "");
                 return pdf;
             };
         },
         "MAIL_ERROR_NO_ORDER_DOCUMENT"},
        {"order document not printed",
         [](over_tls& t, int) {
             t.mailer->print_order_document = [](const admin::order&, const fs::path&) -> fs::path {
                 ZEL_THROW_MSG("The design has no order document to go with the mail");
             };
         },
         "no order document to go with the mail"},
    };
    zeltest::smtp_test_server server(dir / "mailbox", secure());
    int rows = 0;
    for (const failure& f : cases) {
        SCOPED_TRACE(f.name);
        use_server(server.port());
        // Must come after use_server, which would otherwise write the working value over the
        // spoilt one.
        f.arrange(*this, server.port());
        const admin::order o = stored_order();
        ui.answer_message(answer::ok, f.told);
        zeltest::log_capture log;
        EXPECT_EQ(mailer->send_order_mail(o, "4711"), admin::mail_error);
        // The history is shared by the rounds, so the count grows by exactly one per failure: 1
        // after the first case, 6 after the last.
        EXPECT_EQ(statuses().size(), static_cast<std::size_t>(++rows));
        EXPECT_EQ(statuses().back(), admin::mail_error);
        EXPECT_EQ(zeltest::read_file(design), design_text) << "no mail date without a mail";
        EXPECT_TRUE(log.contains(DEBUG_ERROR, "Failed to send mail. Exception: "));
        EXPECT_EQ(log.text().find("s3cret-Pa55"), std::string::npos);
        // The order is loaded again from the database to show that a failed mail leaves the stored
        // order in place.
        admin::order row;
        row.load(o.get_id());
        EXPECT_EQ(row.get_dealer_order_code(), "4711");
    }
    EXPECT_EQ(server.received(), 0);
}

// The program's own password file refused (readable by others, a folder in
// its place, a FIFO): no mail goes out without the password, the user is
// told which file is refused and how to mend it, the history records an
// error and the design file keeps its content.
TEST_F(over_tls, ARefusedPasswordFileIsToldAndNothingIsSent)
{
    ZEL_REQUIRE_SMTP_SERVER();
    zeltest::make_test_certificate(certificate, key);
    zeltest::smtp_test_server server(dir / "mailbox", secure());
    struct row
    {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        const char* why;
    };
    const row rows[] = {
        {"readable by others", [](const fs::path& file) { ::chmod(file.c_str(), 0644); },
         "may be read or changed by other users: allow its owner only (chmod 600)"},
        {"a folder",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directories(file);
         },
         "is not a regular file"},
        {"a FIFO",
         [](const fs::path& file) {
             fs::remove(file);
             ::mkfifo(file.c_str(), 0600);
         },
         "is not a regular file"},
    };
    int rows_recorded = 0;
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        use_server(server.port());
        const fs::path file = mailer->password_file();
        std::error_code ec;
        // remove_all and not remove, so that a folder in the file's place would go too; the error
        // code keeps a failed removal from throwing. set_setting then writes a fresh password file
        // for spoil to work on.
        fs::remove_all(file, ec);
        mailer->set_setting(keys::server_password, "s3cret-Pa55");
        r.spoil(file);
        const admin::order o = stored_order();
        ui.answer_message(answer::ok, "MAIL_ERROR_PASSWORD_FILE\n");
        zeltest::log_capture log;
        EXPECT_EQ(mailer->send_order_mail(o, "4711"), admin::mail_error);
        ASSERT_FALSE(ui.calls().empty());
        // The box holds more than the text key: after the line break it must give the path of the
        // refused file and the reason, both checked here.
        const std::string told = ui.calls().back().text;
        EXPECT_NE(told.find(file.string()), std::string::npos) << told;
        EXPECT_NE(told.find(r.why), std::string::npos) << told;
        EXPECT_EQ(statuses().size(), static_cast<std::size_t>(++rows_recorded));
        EXPECT_EQ(statuses().back(), admin::mail_error);
        EXPECT_EQ(zeltest::read_file(design), design_text);
        EXPECT_EQ(log.text().find("s3cret-Pa55"), std::string::npos);
        std::error_code cleanup;
        // The next round begins with use_server, which stores the password again, so the folder or
        // FIFO has to be out of its way by then.
        fs::remove_all(file, cleanup);
    }
    EXPECT_EQ(server.received(), 0);
}

TEST_F(order_mail, WithoutTlsOrWithAServerThatOffersNoneThePasswordIsNeverSent)
{
    ZEL_REQUIRE_SMTP_SERVER();
    // Started without a certificate, so it cannot offer STARTTLS. With server_tls not set, the
    // first sending fails for want of a secure connection; with NONE the mailer itself refuses,
    // because a login is set and its password would travel in the clear.
    zeltest::smtp_test_server plain(dir / "mailbox");
    settings.write_string(section, keys::server_address, "127.0.0.1");
    settings.write_string(section, keys::server_port, std::to_string(plain.port()));
    settings.write_string(section, keys::server_login, "dealer@shop.example");
    mailer->set_setting(keys::server_password, "s3cret-Pa55");
    const admin::order o = stored_order();
    ui.answer_message(answer::ok, "offers no secure connection");
    EXPECT_EQ(mailer->send_order_mail(o, "4711"), admin::mail_error) << "STARTTLS is required by default";
    settings.write_string(section, keys::server_tls, "NONE");
    ui.answer_message(answer::ok, "never sent in the clear");
    EXPECT_EQ(mailer->send_order_mail(o, "4711"), admin::mail_error);
    EXPECT_EQ(plain.received(), 0);
}

// ---- Addresses, subjects and orders that cannot be mailed ----

TEST_F(order_mail, RefusedAddressesAndUnstoredOrders)
{
    std::vector<platform::mail::mail_message> sent;
    // Replaces the network by a list, so a message that passed the address checks would show up in
    // sent.
    mailer->transport = [&](const platform::mail::smtp_settings&, const platform::mail::mail_message& m,
                            platform::mail::send_control&) { sent.push_back(m); };
    settings.write_string(section, keys::server_address, "127.0.0.1");
    settings.write_string(section, keys::server_port, "587");
    const admin::order o = stored_order();
    // In turn: no @ sign, an empty recipient, a line break that would begin an SMTP command of its
    // own, and a closing bracket followed by a second address.
    const struct
    {
        const char* key;
        const char* value;
    } refused[] = {{keys::from_address, "dealer.shop.example"},
                   {keys::recipient, ""},
                   {keys::recipient, "orders@maker.example\r\nRCPT TO:<x@elsewhere.example>"},
                   {keys::verification_recipient, "check@maker.example>, x@elsewhere.example"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.value);
        // The old value is put back after the sending, so each round has one bad address and fails
        // for that one.
        const std::string kept = settings.read_string(section, r.key, "");
        settings.write_string(section, r.key, r.value);
        ui.answer_message(answer::ok, "MAIL_ERROR_ADDRESS");
        EXPECT_EQ(mailer->send_order_mail(o, "4711"), admin::mail_error);
        settings.write_string(section, r.key, kept);
    }
    EXPECT_TRUE(sent.empty());
    // A refused address still leaves an error row in the history, one for each of the four rounds.
    EXPECT_EQ(statuses().size(), 4u);

    admin::order unstored = new_order("4712");
    ui.answer_message(answer::ok, "MAIL_ERROR_NOT_STORED");
    // An order without a stored row gives 0, which is none of the history's states, and adds no
    // row.
    EXPECT_EQ(mailer->send_order_mail(unstored, "4712"), 0);
    EXPECT_EQ(statuses().size(), 4u) << "no history entry that could never be shown or sent";

    // A subject prefix that ends with a blank gets no second one; an empty one gives a leading blank.
    settings.write_string(section, keys::subject_prefix, "ZEL2: ");
    EXPECT_EQ(mailer->subject_of("4711"), "ZEL2: 4711");
    settings.write_string(section, keys::subject_prefix, "");
    EXPECT_EQ(mailer->subject_of("4711"), " 4711");
    extension = new supplying_extension;
    std::unique_ptr<supplying_extension> owned(extension);
    // The ini file's prefix is empty at this point, so the result shows that the extension's value
    // is used, and that its closing blank is not doubled either.
    extension->values[keys::subject_prefix] = "ZEL2: ";
    EXPECT_EQ(mailer->subject_of("4711"), "ZEL2: 4711");
    // Cleared before owned deletes the extension at the end of the test.
    extension = nullptr;
}

// ---- A mail on its way ----

// A progress that counts its polls and the stages shown, and asks for a
// cancel at the poll given (none at 0).
struct counting_progress : admin::mail_progress
{
    int cancel_at = 0;
    int polls = 0;
    std::vector<std::string> stages;
    void start(const std::string&, int) override {}
    void step(const std::string&) override {}
    void finish() override {}
    void stage(const std::string& label) override { stages.push_back(label); }
    // The count stands behind the && and so does not move while cancel_at is 0. With cancel_at 10,
    // the first nine polls return false, the tenth returns true, and so does any later one.
    bool poll() override { return cancel_at > 0 && ++polls >= cancel_at; }
};

// Ties a server that keeps silent to a progress that can cancel, so that a sending is certain to
// be still waiting when the cancel comes.
struct mail_on_its_way : order_mail
{
    // Optional because the server starts when it is constructed with its options, which
    // silent_server fills in first.
    std::optional<zeltest::smtp_test_server> server;
    counting_progress shown;

    // A server that takes the connection and never answers (its phases would
    // wait for half a minute), a mail of the order on its way to it.
    void silent_server()
    {
        zeltest::smtp_server_options options;
        options.misbehave = "silent";
        server.emplace(dir / "mailbox", options);
        settings.write_string(section, keys::server_address, "127.0.0.1");
        settings.write_string(section, keys::server_port, std::to_string(server->port()));
        // An unencrypted connection is allowed here because no login is set, so there is no
        // password to protect.
        settings.write_string(section, keys::server_tls, "NONE");
        mailer->progress = &shown;
    }
};

// The mail goes out on a thread of its own: the progress is polled while the
// server keeps silent (the window stays alive) and shows the stage reached;
// its cancel stops the sending at once. The history records the mail as not
// sent (an error, to send again), the design file keeps its content, and no
// error box is shown for a cancel the user asked for.
TEST_F(mail_on_its_way, ACancelStopsTheMailAtOnceAndTheHistoryRecordsItAsNotSent)
{
    ZEL_REQUIRE_SMTP_SERVER();
    silent_server();
    shown.cancel_at = 10;
    const admin::order o = stored_order();
    zeltest::log_capture log;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(mailer->send_order_mail(o, "4711"), admin::mail_error);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Well below the half minute a phase would wait, so passing means that the cancel ended the
    // wait and not a timeout.
    EXPECT_LT(seconds, 5.0);
    EXPECT_GE(shown.polls, 10);
    ASSERT_FALSE(shown.stages.empty());
    EXPECT_EQ(shown.stages.front(), "MAIL_PROGRESS_CONNECTING");
    EXPECT_EQ(statuses(), std::vector<int>{admin::mail_error});
    EXPECT_EQ(zeltest::read_file(design), design_text) << "no mail date without a mail";
    EXPECT_TRUE(log.contains("the user cancelled the sending")) << log.text();
    // The silent server accepts the connection but sends no greeting, so that is the phase in
    // which the cancel must be reported.
    EXPECT_TRUE(log.contains("was cancelled while waiting for the server's greeting")) << log.text();
    EXPECT_EQ(ui.calls().size(), 0u) << "no box for a cancel";
    EXPECT_EQ(server->received(), 0);
}

// Sending the pending mails stops at a cancelled one: it becomes an error,
// the ones after it stay pending.
TEST_F(mail_on_its_way, PendingMailsStopAtACancelledOneAndTheRestStayPending)
{
    ZEL_REQUIRE_SMTP_SERVER();
    silent_server();
    const admin::order o = stored_order();
    // Offline, a mail is not sent but recorded as pending and the user is told so; three rounds
    // give the three rows that are sent below.
    settings.write_string(section, keys::work_offline, "TRUE");
    for (int i = 0; i < 3; ++i) {
        ui.answer_message(answer::ok, "MAIL_BUFFERING");
        EXPECT_EQ(mailer->send_order_mail(o, "4711"), admin::mail_pending);
    }
    settings.write_string(section, keys::work_offline, "FALSE");
    // Set only now. While it was 0 the polls were not counted, so the cancel comes at the fifth
    // poll of the first pending mail.
    shown.cancel_at = 5;
    mailer->send_pending_mails();
    EXPECT_EQ(statuses(), (std::vector<int>{admin::mail_error, admin::mail_pending, admin::mail_pending}));
    EXPECT_EQ(ui.calls().size(), 3u) << "only the three buffering notes";
    EXPECT_EQ(server->received(), 0);
}

// ---- The history's states ----

TEST_F(order_mail, TheHistoryFollowsTheStateTable)
{
    bool fail = false;
    int sent = 0;
    // Steered by the two variables above: it throws when fail is set and counts in sent otherwise,
    // so the states can be walked through without a server.
    mailer->transport = [&](const platform::mail::smtp_settings&, const platform::mail::mail_message&,
                            platform::mail::send_control&) {
        if (fail) {
            ZEL_THROW_MSG("the server is gone");
        }
        ++sent;
    };
    settings.write_string(section, keys::server_address, "127.0.0.1");
    settings.write_string(section, keys::server_port, "587");
    const admin::order o = stored_order();
    // Sets the conditions, queues the message box they lead to and sends. A mail that goes out
    // shows no box, so nothing is queued for it.
    const auto send = [&](bool offline, bool failing) {
        settings.write_string(section, keys::work_offline, offline ? "TRUE" : "FALSE");
        fail = failing;
        if (offline || failing) {
            ui.answer_message(answer::ok, offline ? "MAIL_BUFFERING" : "the server is gone");
        }
        return mailer->send_order_mail(o, "4711");
    };
    // Gives the id of the newest inserted row, so it has to be called straight after the sending
    // whose history row is wanted.
    const auto last_id = [&] { return static_cast<int>(db->database().last_insert_id()); };

    // none -> new row 1 / 2 / 3
    fail = false;
    settings.write_string(section, keys::work_offline, "FALSE");
    EXPECT_EQ(mailer->send_order_mail(o, "4711"), admin::mail_succeeded);
    const int succeeded = last_id();
    EXPECT_EQ(send(false, true), admin::mail_error);
    const int failed = last_id();
    EXPECT_EQ(send(true, false), admin::mail_pending);
    const int pending = last_id();
    settings.write_string(section, keys::work_offline, "true");
    fail = false;
    EXPECT_EQ(mailer->send_order_mail(o, "4711"), admin::mail_succeeded) << "only \"TRUE\" works offline";
    // The numbers are the states: 1 succeeded, 2 error, 3 pending.
    EXPECT_EQ(statuses(), (std::vector<int>{1, 2, 3, 1}));

    // pending -> 1 by sending the pending mails
    settings.write_string(section, keys::work_offline, "FALSE");
    mailer->send_pending_mails();
    // The third row changes from 3 to 1 in place; no row is added.
    EXPECT_EQ(statuses(), (std::vector<int>{1, 2, 1, 1}));
    // resent: a succeeded row keeps 1 and a new row comes; an error row becomes 1.
    mailer->resend_mails({succeeded, failed});
    // Five rows from four: the error in the second place became 1, and resending the succeeded
    // first row added the fifth.
    EXPECT_EQ(statuses(), (std::vector<int>{1, 1, 1, 1, 1}));
    // resent while offline: a succeeded row gives a new pending row, the pending row then fails
    settings.write_string(section, keys::work_offline, "TRUE");
    // Despite its name, this row was sent above and now has state 1, so it is treated as a
    // succeeded one: it stays 1 and a sixth row with state 3 is added.
    mailer->resend_mails({pending});
    EXPECT_EQ(statuses(), (std::vector<int>{1, 1, 1, 1, 1, 3}));
    settings.write_string(section, keys::work_offline, "FALSE");
    fail = true;
    ui.answer_message(answer::ok, "the server is gone");
    mailer->send_pending_mails();
    // The sixth row goes from 3 to 2 in place, as a pending mail that fails does not get a second
    // row.
    EXPECT_EQ(statuses(), (std::vector<int>{1, 1, 1, 1, 1, 2}));
    // a pending row whose order is gone stays pending, and nothing is sent
    db->database().execute("INSERT INTO MailHistory (Recipient, SendDate, Subject, Order_ID, Status) "
                           "VALUES ('orders@maker.example', 45000, 'ZEL2: lost', 4242, 3)");
    // The transport would succeed and raise sent if it were called, so an unchanged count proves
    // that the row without an order was passed over.
    fail = false;
    const int before = sent;
    mailer->send_pending_mails();
    EXPECT_EQ(statuses().back(), admin::mail_pending);
    EXPECT_EQ(sent, before);
    // no pending mail: nothing is sent and nothing asked
    db->database().execute("DELETE FROM MailHistory WHERE Status = 3");
    mailer->send_pending_mails();
    EXPECT_EQ(sent, before);
}

// ---- Settings ----

TEST_F(order_mail, ThePasswordGoesToAnOwnerOnlyFileAndAClearOneIsStillRead)
{
    // Written straight to the ini file, as a password in clear text; get_setting must still find
    // it there until set_setting stores a new one and removes this entry.
    settings.write_string(section, keys::server_password, "clear-Pa55");
    EXPECT_EQ(mailer->get_setting(keys::server_password), "clear-Pa55");
    mailer->set_setting(keys::server_password, "n3w-Pa55");
    EXPECT_EQ(mailer->get_setting(keys::server_password), "n3w-Pa55");
    EXPECT_FALSE(settings.value_exists(section, keys::server_password));
    EXPECT_EQ(zeltest::read_file(ini).find("Pa55"), std::string::npos);
    struct stat status{};
    ASSERT_EQ(::stat(mailer->password_file().c_str(), &status), 0);
    // The mask drops the file type bits. What remains must be 0600: read and write for the owner,
    // nothing for group and others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(order_mail, ACollectionsValueWinsAndIsNeverWritten)
{
    supplying_extension supplied;
    supplied.values[keys::recipient] = "fixed@maker.example";
    supplied.hidden.insert(keys::recipient);
    extension = &supplied;
    EXPECT_EQ(mailer->get_setting(keys::recipient), "fixed@maker.example");
    EXPECT_FALSE(mailer->is_setting_editable(keys::recipient));
    EXPECT_FALSE(mailer->is_setting_shown(keys::recipient));
    // Has no effect, since the extension supplies this value: the ini file keeps the recipient
    // that SetUp wrote.
    mailer->set_setting(keys::recipient, "mine@shop.example");
    EXPECT_EQ(settings.read_string(section, keys::recipient, ""), "orders@maker.example");
    EXPECT_TRUE(mailer->is_setting_editable(keys::from_name));
    EXPECT_EQ(mailer->status_text(1), "MAIL_SEND_SUCCEEDED");
    // A state without a text of its own is shown as its number.
    EXPECT_EQ(mailer->status_text(7), "7");
    // In small letters on purpose: the value is accepted in this form and gives TLS from the first
    // byte, without STARTTLS.
    settings.write_string(section, keys::server_tls, "smtps");
    settings.write_string(section, keys::server_port, "465");
    EXPECT_EQ(mailer->configure_smtp().tls, platform::mail::tls_mode::implicit);
    settings.write_string(section, keys::server_tls, "SSL3");
    // An unknown value is refused with an exception and does not fall back to some other mode.
    EXPECT_THROW(mailer->configure_smtp(), zel_msg_exception);
    // supplied lives on the stack of this test, so the fixture's pointer is cleared before it
    // goes.
    extension = nullptr;
}

} // namespace order_mail_test
