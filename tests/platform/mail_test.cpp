// The SMTP client against a local server: what arrives, TLS as asked, and a
// message for every failure.
#include "platform/mail/smtp_client.h"
#include "support/smtp_test_server.h"
#include "support/temp_dir.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>


namespace platform_mail_test {

namespace mail = platform::mail;
using zeltest::received_mail;
using zeltest::smtp_server_options;
using zeltest::smtp_test_server;

// What the tests below share: a folder, a complete sample message, settings for an unencrypted
// connection, and a helper that turns a failed sending into its text.
struct mail_test : ::testing::Test
{
    zeltest::temp_dir dir{"mailtest"};

    mail::mail_message order_mail() const
    {
        // The bytes hold a NUL, so the length comes from sizeof less the closing NUL. The lone
        // 0xE9 is no valid UTF-8, which would show if the attachment were handled as text.
        static constexpr char design[] = "<ZEL2_Document>\xe9\x00\x01</ZEL2_Document>";
        zeltest::write_file(dir / "design.zelqv", std::string(design, sizeof design - 1));
        mail::mail_message m;
        // The quotes inside the name have to be escaped in the From header.
        m.from = {"Keukens & Kasten \"De Eik\"", "dealer@shop.example"};
        m.to = {{"", "orders@maker.example"}, {"Check", "check@maker.example"}};
        m.subject = "ZEL2: Bestelling 4711 – Müller";
        m.text = "Order 4711\r\nRemarks: none\r\n";
        m.html = "<p>Order 4711<br></p>";
        // With an empty name the attachment goes out under the name of its file.
        m.attachments = {{dir / "design.zelqv", ""}};
        return m;
    }

    mail::smtp_settings plain_settings(int port) const
    {
        mail::smtp_settings s;
        s.host = "127.0.0.1";
        s.port = port;
        s.tls = mail::tls_mode::none;
        s.timeout_seconds = 20;
        return s;
    }

    // Gives the text of the error, or an empty text when the sending went through, so a sending
    // that succeeds against expectation fails the caller's comparison. Exceptions of other types
    // pass through and fail the test.
    std::string failure(const mail::smtp_settings& settings, const mail::mail_message& message) const
    {
        try {
            mail::send_mail(settings, message);
        } catch (const zel_msg_exception& e) {
            return e.message();
        }
        return {};
    }
};

TEST_F(mail_test, a_plain_connection_delivers_the_whole_message)
{
    ZEL_REQUIRE_SMTP_SERVER();
    smtp_test_server server(dir / "mailbox");
    mail::mail_message m = order_mail();
    m.reply_to = {{"Dealer", "dealer@shop.example"}};
    mail::smtp_settings settings = plain_settings(server.port());
    settings.mail_agent = "ZEL2 test";
    mail::send_mail(settings, m);

    std::optional<received_mail> got = server.mail(1);
    // Asserted rather than expected, because the lines below dereference it.
    ASSERT_TRUE(got);
    // The envelope has the bare addresses; the names appear in the headers only.
    EXPECT_EQ(got->envelope_from, "dealer@shop.example");
    EXPECT_EQ(got->envelope_to, (std::vector<std::string>{"orders@maker.example", "check@maker.example"}));
    EXPECT_FALSE(got->tls);
    EXPECT_EQ(got->headers["Subject"], "ZEL2: Bestelling 4711 – Müller");
    // Without the backslashes the quoted name would end before De Eik.
    EXPECT_EQ(got->headers["From"], "\"Keukens & Kasten \\\"De Eik\\\"\" <dealer@shop.example>");
    EXPECT_EQ(got->headers["To"], "orders@maker.example, Check <check@maker.example>");
    EXPECT_EQ(got->headers["Reply-To"], "Dealer <dealer@shop.example>");
    EXPECT_EQ(got->headers["X-Mailer"], "ZEL2 test");
    EXPECT_FALSE(got->headers["Date"].empty());
    // The order is plain text, HTML, attachment; the indices here and in the next test rest on it.
    ASSERT_EQ(got->parts.size(), 3u);
    EXPECT_EQ(got->parts[0].type, "text/plain");
    EXPECT_EQ(got->parts[0].data, m.text);
    EXPECT_EQ(got->parts[1].type, "text/html");
    EXPECT_EQ(got->parts[1].data, m.html);
    EXPECT_EQ(got->parts[2].filename, "design.zelqv");
    EXPECT_EQ(got->parts[2].data, zeltest::read_file(dir / "design.zelqv")) << "binary bytes arrive unchanged";
}

// The recipient's mail program opens an attachment by its type: the order
// document as a PDF file, the order list as XML, anything else as bytes.
TEST_F(mail_test, attachments_are_typed_by_the_extension_of_their_names)
{
    ZEL_REQUIRE_SMTP_SERVER();
    smtp_test_server server(dir / "mailbox");
    mail::mail_message m = order_mail();
    zeltest::write_file(dir / "order.pdf", "%PDF-1.4\n");
    zeltest::write_file(dir / "order.xml", "<order/>\n");
    // The name given to the recipient decides, not the file on disk: order.xml sent as
    // "4711.xml.txt" goes out as plain bytes, and so does order.pdf sent as "4711", which has no
    // extension. Letter case does not matter, so "4711.XML" is XML.
    const struct
    {
        mail::mail_attachment attachment;
        const char* name;
        const char* type;
    } cases[] = {{{dir / "design.zelqv", ""}, "design.zelqv", "application/octet-stream"},
                 {{dir / "order.pdf", ""}, "order.pdf", "application/pdf"},
                 {{dir / "order.xml", "4711.XML"}, "4711.XML", "application/xml"},
                 {{dir / "order.xml", "4711.xml.txt"}, "4711.xml.txt", "application/octet-stream"},
                 {{dir / "order.pdf", "4711"}, "4711", "application/octet-stream"}};
    // The table lists the sample attachment itself; keeping the one from order_mail would shift
    // all parts by one.
    m.attachments.clear();
    for (const auto& c : cases) {
        m.attachments.push_back(c.attachment);
    }
    mail::send_mail(plain_settings(server.port()), m);
    std::optional<received_mail> got = server.mail(1);
    ASSERT_TRUE(got);
    // Text and HTML come first, so attachment i is part 2 + i, and the five cases make seven
    // parts.
    ASSERT_EQ(got->parts.size(), 2u + std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(got->parts[2 + i].filename, cases[i].name);
        EXPECT_EQ(got->parts[2 + i].type, cases[i].type) << cases[i].name;
    }
}

TEST_F(mail_test, line_breaks_in_header_texts_add_no_header)
{
    ZEL_REQUIRE_SMTP_SERVER();
    smtp_test_server server(dir / "mailbox");
    mail::mail_message m = order_mail();
    // Sent as it stands, the break would end the subject and make the rest a Bcc header of its
    // own.
    m.subject = "Order\r\nBcc: victim@elsewhere.example";
    m.from.name = "Dealer\nX-Injected: yes";
    m.html.clear();
    m.attachments.clear();
    mail::send_mail(plain_settings(server.port()), m);
    std::optional<received_mail> got = server.mail(1);
    ASSERT_TRUE(got);
    // The search includes the line break before the name, so it finds a header line only. The
    // words themselves may remain inside the subject.
    EXPECT_EQ(got->raw.find("\nBcc:"), std::string::npos);
    EXPECT_EQ(got->raw.find("\nX-Injected:"), std::string::npos);
    // Still the two recipients of order_mail: the address in the subject did not become a third.
    EXPECT_EQ(got->envelope_to.size(), 2u);
    ASSERT_EQ(got->parts.size(), 1u) << "a message without HTML has the plain text alone";
    EXPECT_EQ(got->parts[0].type, "text/plain");
}

// Adds a certificate and key made anew for each test, with server options and client settings that
// fit together. The server presents the certificate and the client names the same file as ca_file,
// which is what makes it trusted; a test that clears ca_file therefore gets a refused connection.
struct tls_server : mail_test
{
    // These start from dir, which belongs to the base class and is therefore built first.
    std::filesystem::path certificate = dir / "server.pem";
    std::filesystem::path key = dir / "server.key";

    void SetUp() override { zeltest::make_test_certificate(certificate, key); }

    smtp_server_options secure(bool require = true) const
    {
        smtp_server_options o;
        o.certificate = certificate;
        o.key = key;
        o.require_starttls = require;
        // User and password must equal those in secure_settings; changing one side alone turns the
        // successful login into a refused one.
        o.user = "orders@maker.example";
        o.password = "s3cret-Pa55";
        return o;
    }

    mail::smtp_settings secure_settings(int port) const
    {
        mail::smtp_settings s = plain_settings(port);
        s.tls = mail::tls_mode::starttls;
        s.ca_file = certificate;
        s.user = "orders@maker.example";
        s.password = "s3cret-Pa55";
        return s;
    }
};

TEST_F(tls_server, starttls_with_a_trusted_certificate_logs_in_and_delivers)
{
    ZEL_REQUIRE_SMTP_SERVER();
    smtp_test_server server(dir / "mailbox", secure());
    mail::send_mail(secure_settings(server.port()), order_mail());
    std::optional<received_mail> got = server.mail(1);
    ASSERT_TRUE(got);
    // Both values are what the server saw: the mail came over TLS, and after a login.
    EXPECT_TRUE(got->tls);
    EXPECT_EQ(got->login, "orders@maker.example");
    EXPECT_EQ(got->headers["Subject"], "ZEL2: Bestelling 4711 – Müller");
}

// One way for a sending to fail. The function change spoils settings that would otherwise work,
// and server supplies the options of the server to start.
struct refusal
{
    const char* what;
    void (*change)(mail::smtp_settings&, int port);
    // Null when nobody is to listen. The fixture is passed in because the certificate paths exist
    // only while a test runs, whereas the table is built before.
    smtp_server_options (*server)(const tls_server&);
    const char* message; // the start of the message
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// raw bytes.
void PrintTo(const refusal& r, std::ostream* out)
{
    *out << r.what;
}

// Lambdas without captures convert to the plain function pointers above. The texts stop at the
// colon because the port that follows differs from run to run. A failed TLS handshake begins with
// "No secure connection"; a refused login and a missing STARTTLS offer begin with the name of the
// server.
const refusal refusals[] = {
    {"wrong password", [](mail::smtp_settings& s, int) { s.password = "wrong-guess"; },
     [](const tls_server& t) { return t.secure(); }, "The mail server 127.0.0.1:"},
    {"certificate not trusted", [](mail::smtp_settings& s, int) { s.ca_file.clear(); },
     [](const tls_server& t) { return t.secure(); }, "No secure connection to the mail server 127.0.0.1:"},
    {"no STARTTLS offered", [](mail::smtp_settings&, int) {},
     [](const tls_server&) {
         // Without a certificate the server has no STARTTLS to offer, while the client still
         // insists on it.
         smtp_server_options o;
         o.user = "orders@maker.example";
         o.password = "s3cret-Pa55";
         return o;
     },
     "The mail server 127.0.0.1:"},
    {"TLS 1.3 asked, 1.2 offered", [](mail::smtp_settings& s, int) { s.min_tls = mail::tls_version::tls1_3; },
     [](const tls_server& t) {
         // The client accepts nothing below 1.3 and the server nothing above 1.2, which leaves no
         // version in common.
         smtp_server_options o = t.secure();
         o.max_tls = "1.2";
         return o;
     },
     "No secure connection to the mail server 127.0.0.1:"},
    {"nobody listens", [](mail::smtp_settings&, int) {}, nullptr, "Cannot connect to the mail server 127.0.0.1:"},
};

struct refused : tls_server, ::testing::WithParamInterface<refusal>
{
};

TEST_P(refused, sending_fails_with_a_message_and_delivers_nothing)
{
    ZEL_REQUIRE_SMTP_SERVER();
    const refusal& r = GetParam();
    std::string message;
    if (r.server) {
        smtp_test_server server(dir / "mailbox", r.server(*this));
        // The settings work until the case changes them, so the failure can be put down to that
        // change.
        mail::smtp_settings settings = secure_settings(server.port());
        r.change(settings, server.port());
        message = failure(settings, order_mail());
        EXPECT_EQ(server.received(), 0);
    } else {
        // A server is started and stopped just to learn a port that was free a moment ago; after
        // the inner block nobody listens there.
        int port = 0;
        {
            smtp_test_server gone(dir / "mailbox");
            port = gone.port();
        }
        mail::smtp_settings settings = secure_settings(port);
        r.change(settings, port);
        message = failure(settings, order_mail());
    }
    // Searching backwards from position 0 compares the start only, so 0 means that the message
    // begins with the expected text.
    EXPECT_EQ(message.rfind(r.message, 0), 0u) << message;
    // Error texts may be shown or logged, so neither the right password nor the wrong one may
    // appear in them.
    EXPECT_EQ(message.find("s3cret"), std::string::npos) << message;
    EXPECT_EQ(message.find("wrong-guess"), std::string::npos) << message;
}

// Cases are named by number because the descriptions hold blanks and dots, which GoogleTest does
// not allow in test names.
INSTANTIATE_TEST_SUITE_P(cases, refused, ::testing::ValuesIn(refusals),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST_F(tls_server, a_refused_login_names_the_user_and_no_secure_offer_sends_nothing_in_the_clear)
{
    ZEL_REQUIRE_SMTP_SERVER();
    {
        smtp_test_server server(dir / "mailbox", secure());
        mail::smtp_settings settings = secure_settings(server.port());
        settings.password = "wrong-guess";
        EXPECT_EQ(failure(settings, order_mail()),
                  "The mail server 127.0.0.1:" + std::to_string(server.port()) +
                      " refused the login of user 'orders@maker.example'.");
    }
    // This server knows the login but has no certificate. The client must stop before logging in,
    // as going on would send the password unencrypted.
    smtp_server_options no_tls;
    no_tls.user = "orders@maker.example";
    no_tls.password = "s3cret-Pa55";
    smtp_test_server server(dir / "plain-mailbox", no_tls);
    EXPECT_EQ(failure(secure_settings(server.port()), order_mail()),
              "The mail server 127.0.0.1:" + std::to_string(server.port()) +
                  " offers no secure connection (STARTTLS); nothing was sent.");
}

struct incomplete
{
    const char* what;
    void (*change)(mail::smtp_settings&, mail::mail_message&);
    // Compared as a whole, unlike the start kept in refusal, because no changing port occurs: the
    // settings name port 1.
    const char* message;
};

void PrintTo(const incomplete& c, std::ostream* out)
{
    *out << c.what;
}

// Each change spoils one thing in a message and settings that are otherwise complete. In the case
// of the second address the two break characters show as two blanks, which keeps the error on one
// line.
const incomplete incompletes[] = {
    {"no server", [](mail::smtp_settings& s, mail::mail_message&) { s.host.clear(); }, "No mail server is set."},
    {"server with a path", [](mail::smtp_settings& s, mail::mail_message&) { s.host = "mail.example/x"; },
     "The mail server name 'mail.example/x' is not a host name."},
    {"port 0", [](mail::smtp_settings& s, mail::mail_message&) { s.port = 0; },
     "The mail server port 0 is not a port number (1 to 65535)."},
    {"no sender", [](mail::smtp_settings&, mail::mail_message& m) { m.from.address.clear(); },
     "The mail has no sender address."},
    {"no recipient", [](mail::smtp_settings&, mail::mail_message& m) { m.to.clear(); },
     "The mail has no recipient."},
    {"recipient with a second address",
     [](mail::smtp_settings&, mail::mail_message& m) { m.to = {{"", "a@b.example>\r\nRCPT TO:<c@d.example"}}; },
     "The recipient address 'a@b.example>  RCPT TO:<c@d.example' is not a mail address."},
    {"a password over a plain connection",
     [](mail::smtp_settings& s, mail::mail_message&) {
         // The settings already have TLS turned off, so adding a login is all it takes to be
         // refused.
         s.user = "orders@maker.example";
         s.password = "s3cret-Pa55";
     },
     "The connection to the mail server 127.0.0.1:1 is set to be unencrypted (TLS mode \"none\"): the password of "
     "user 'orders@maker.example' is never sent in the clear; nothing was sent. Choose STARTTLS or TLS."},
    {"missing attachment",
     [](mail::smtp_settings&, mail::mail_message& m) { m.attachments = {{"/nonexistent/design.zelqv", ""}}; },
     "The attachment '/nonexistent/design.zelqv' cannot be read."},
};

struct incomplete_mail : mail_test, ::testing::WithParamInterface<incomplete>
{
};

TEST_P(incomplete_mail, is_refused_before_connecting)
{
    // No server is started, and nothing is expected to listen on port 1. If a check ran only after
    // connecting, the text would be about the connection and the comparison would fail.
    mail::smtp_settings settings = plain_settings(1);
    mail::mail_message m = order_mail();
    GetParam().change(settings, m);
    EXPECT_EQ(failure(settings, m), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(cases, incomplete_mail, ::testing::ValuesIn(incompletes),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST(mail_headers, addresses_and_texts_are_quoted_or_encoded)
{
    // An address without a name stands alone, without angle brackets. A plain name is put in
    // quotes, and one with characters outside ASCII becomes a Base64 word: the seven UTF-8 bytes
    // of "Müller" give TcO8bGxlcg==.
    EXPECT_EQ(mail::header_address({"", "a@b.example"}), "a@b.example");
    EXPECT_EQ(mail::header_address({"Jan", "a@b.example"}), "\"Jan\" <a@b.example>");
    EXPECT_EQ(mail::header_address({"Müller", "a@b.example"}), "=?UTF-8?B?TcO8bGxlcg==?= <a@b.example>");
    EXPECT_EQ(mail::header_text("plain"), "plain");
    EXPECT_EQ(mail::header_text("a\r\nb"), "a  b");
    // Long texts become several encoded words, never splitting a character.
    std::string umlauts;
    // Forty characters of two bytes each make 80 bytes, or 108 in Base64, while RFC 2047 allows 75
    // characters for one encoded word.
    for (int i = 0; i < 40; ++i) {
        umlauts += "ü";
    }
    const std::string encoded = mail::header_text(umlauts);
    EXPECT_EQ(encoded.find("=?UTF-8?B?"), 0u);
    // One word ends and the next begins here; decoders drop the blank between neighbouring encoded
    // words.
    EXPECT_NE(encoded.find("?= =?UTF-8?B?"), std::string::npos);
}

// ---- Servers that fail their client ----

// Settings of a plain connection whose phases are bounded by a few seconds.
mail::smtp_settings bounded_settings(int port)
{
    mail::smtp_settings s;
    s.host = "127.0.0.1";
    s.port = port;
    s.tls = mail::tls_mode::none;
    s.connect_timeout_seconds = 3;
    s.response_timeout_seconds = 2;
    s.stall_timeout_seconds = 2;
    s.timeout_seconds = 60;
    return s;
}

struct failing_server_case
{
    // Handed to the test server as its misbehaviour, and the source of the test's name.
    const char* mode;
    const char* told;      // the phase the message names; empty: the mail goes out
    const char* not_told;  // what the message must not say
    bool big_attachment;   // enough data to fill the server's buffers
};

const failing_server_case failing_servers[] = {
    {"silent", "stopped answering while waiting for the server's greeting", "Cannot connect", false},
    {"stall-data", "while sending the mail", "Cannot connect", true},
    {"no-final-reply", "stopped answering while sending the mail", "Cannot connect", false},
    {"no-quit-reply", "", "", false},
};

struct failing_server : mail_test, ::testing::WithParamInterface<failing_server_case>
{
};

// Each phase is bounded: a server that takes the connection and never
// answers, one that stops reading the mail, one that never accepts it, all
// fail within a few seconds with a message naming the phase (never "cannot
// connect"), and the goodbye after a failure waits for nothing; a server that
// has the mail and never answers the goodbye still makes a sent mail, soon.
TEST_P(failing_server, every_phase_is_bounded_and_a_failure_names_its_phase)
{
    ZEL_REQUIRE_SMTP_SERVER();
    const failing_server_case& c = GetParam();
    smtp_server_options options;
    options.misbehave = c.mode;
    smtp_test_server server(dir / "mailbox", options);
    mail::mail_message m = order_mail();
    if (c.big_attachment) {
        // A small mail would fit into the socket buffers, and the client would not notice that the
        // server has stopped reading; 32 MiB do not fit.
        zeltest::write_file(dir / "big.bin", std::string(32u << 20, 'x'));
        m.attachments.push_back({dir / "big.bin", ""});
    }
    mail::send_control control;
    const auto started = std::chrono::steady_clock::now();
    std::string told;
    try {
        mail::send_mail(bounded_settings(server.port()), m, &control);
    } catch (const zel_msg_exception& e) {
        told = e.message();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Well above the phase limits of 2 and 3 seconds, to allow for a slow machine, yet far below
    // the overall limit of 60. Ending in time is therefore the work of a phase limit.
    EXPECT_LT(seconds, 15.0) << told;
    if (*c.told) {
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        EXPECT_EQ(told.find(c.not_told), std::string::npos) << told;
        EXPECT_NE(told.find("127.0.0.1:" + std::to_string(server.port())), std::string::npos) << told;
        EXPECT_EQ(server.received(), 0);
    } else {
        // No exception may have come: its text would stand in told.
        EXPECT_EQ(told, "");
        EXPECT_EQ(server.received(), 1);
        // The control keeps the last phase reached, which shows that the delivery was over when
        // the server fell silent.
        EXPECT_EQ(control.phase(), mail::send_phase::closing);
    }
}

INSTANTIATE_TEST_SUITE_P(modes, failing_server, ::testing::ValuesIn(failing_servers),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in names, so
                             // "stall-data" becomes "stall_data".
                             std::string name = info.param.mode;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A sending cancelled from another thread while the server keeps silent (its
// phases would wait half a minute) ends at once with send_cancelled, naming
// the phase it was in; a control cancelled before the sending sends nothing.
TEST_F(mail_test, a_cancel_from_another_thread_ends_the_sending_at_once)
{
    ZEL_REQUIRE_SMTP_SERVER();
    smtp_server_options options;
    options.misbehave = "silent";
    smtp_test_server server(dir / "mailbox", options);
    mail::smtp_settings settings = bounded_settings(server.port());
    // Raised from 3 and 2 seconds, so that no phase limit can end the wait before the cancel does.
    settings.connect_timeout_seconds = 30;
    settings.response_timeout_seconds = 30;
    mail::send_control control;
    // The half second lets the sending connect and reach the wait for the greeting, the phase that
    // the message must name.
    std::thread canceller([&control] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        control.cancel();
    });
    const auto started = std::chrono::steady_clock::now();
    std::string told;
    bool cancelled = false;
    try {
        mail::send_mail(settings, order_mail(), &control);
    } catch (const mail::send_cancelled& e) {
        // Stays false for other failures, whose text the expectation below then prints.
        cancelled = true;
        told = e.message();
    } catch (const zel_msg_exception& e) {
        told = e.message();
    }
    // Must come before the end of the test: the thread uses control by reference, and destroying a
    // std::thread that was not joined ends the program.
    canceller.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_TRUE(cancelled) << told;
    EXPECT_LT(seconds, 3.0);
    EXPECT_NE(told.find("was cancelled while waiting for the server's greeting; nothing was sent."), std::string::npos)
        << told;

    // The request stays in the control, so one that comes before the sending has begun is not
    // lost.
    mail::send_control early;
    early.cancel();
    EXPECT_THROW(mail::send_mail(settings, order_mail(), &early), mail::send_cancelled);
}

} // namespace platform_mail_test
