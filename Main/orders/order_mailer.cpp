// The order mail: settings, composing, sending and the mail history.
#include "Main/orders/order_mailer.h"

#include "Common/collection/extensions.h"
#include "Main/orders/order.h"
#include "Main/orders/orders_database.h"
#include "modelbase/debug.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"
#include "platform/db/statement.h"
#include "platform/file/private_file.h"
#include "platform/ini/ini_file.h"
#include "platform/mail/smtp_client.h"
#include "platform/ui/user_interaction.h"
#include "util/zel_exception.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace admin {

namespace keys = mail_keys;

mail_progress::~mail_progress() = default;

// Empty by default: a progress display that does not show the connection's stages need not
// override it.
void mail_progress::stage(const std::string&) {}

// False means go on; deliver cancels the sending when a call answers true.
bool mail_progress::poll()
{
    return false;
}

namespace {

// The search goes on behind the inserted text, so a replacement that contains the placeholder
// itself is not expanded again. The searched text must not be empty: it would be found at every
// position and the loop would not end.
void replace_all(std::string& text, const std::string& what, const std::string& with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

// Works in one pass, character by character, so the ampersand of an entity just written is not
// escaped a second time, as it could be with one whole-text replacement after another. Bytes of
// multi-byte UTF-8 characters match no case and pass unchanged.
std::string html_escaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// The design file's name as the recipient sees it; the PDF's beside it.
std::string base_name(const std::string& path)
{
    return fs::path(path).filename().string();
}

// Shows the progress for the lifetime of the object.
class progress_scope
{
public:
    // A null progress turns every call of this class into nothing, so the sending code needs no
    // test of its own.
    progress_scope(mail_progress* progress, const std::string& label, int steps) : m_progress(progress)
    {
        if (m_progress) {
            m_progress->start(label, steps);
        }
    }
    // Runs when an exception leaves the scope too, so a progress that was started is also
    // finished.
    ~progress_scope()
    {
        if (m_progress) {
            m_progress->finish();
        }
    }
    progress_scope(const progress_scope&) = delete;
    progress_scope& operator=(const progress_scope&) = delete;
    void step(const std::string& label) const
    {
        if (m_progress) {
            m_progress->step(label);
        }
    }

private:
    mail_progress* m_progress;
};

// A folder of its own for the order's PDF, removed with what it holds.
class temporary_folder
{
public:
    temporary_folder()
    {
        // mkdtemp replaces the six X's in the buffer itself and creates the folder for this user
        // only. When it fails, m_path stays empty, which send_message tests before printing.
        std::string pattern = (fs::temp_directory_path() / "zel2-mail-XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            m_path = pattern;
        }
    }
    ~temporary_folder()
    {
        std::error_code ec;
        if (!m_path.empty()) {
            // The form with an error code is used because a failed removal must not throw out of a
            // destructor.
            fs::remove_all(m_path, ec);
        }
    }
    temporary_folder(const temporary_folder&) = delete;
    temporary_folder& operator=(const temporary_folder&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

} // namespace

// The default transport is the real SMTP client; it is a member that deliver calls, so another
// function can take its place. Both mail templates are read once, here, and only when a section is
// set: otherwise they stay empty, and a section that changes later does not reload them.
order_mailer::order_mailer(environment env)
    : transport([](const platform::mail::smtp_settings& smtp, const platform::mail::mail_message& message,
                   platform::mail::send_control& control) { platform::mail::send_mail(smtp, message, &control); }),
      m_env(std::move(env))
{
    if (m_env.collection_text && m_env.section && !m_env.section().empty()) {
        m_plain_template = m_env.collection_text("TEXT_PLAIN");
        m_html_template = m_env.collection_text("TEXT_HTML");
    }
}

order_mailer::~order_mailer() = default;

// Without a translation repository the key itself is the text, so messages stay identifiable.
std::string order_mailer::translate(const std::string& key) const
{
    return m_env.texts ? m_env.texts->get_string(key) : key;
}

// May be null; each caller tests it. It is asked for anew on every call and not kept.
ext_collection_mail* order_mailer::extension() const
{
    return m_env.extension ? m_env.extension() : nullptr;
}

void order_mailer::show_error(const std::string& text) const
{
    platform::ui::tell(platform::ui::current_user_interaction(), translate("ERROR_TITLE"), text,
                       platform::ui::icon::error);
}

// ---- Settings ----

fs::path order_mailer::password_file() const
{
    // The section is part of the file name, so each section keeps a password of its own.
    const std::string section = m_env.section ? m_env.section() : std::string();
    return m_env.secrets_folder / ("mail_password_" + (section.empty() ? std::string("none") : section));
}

// The first source that answers wins: a non-empty value of the extension, then for the password
// its private file, then the settings file. Without a section the answer is empty, whatever the
// key.
std::string order_mailer::get_setting(const std::string& key) const
{
    const std::string section = m_env.section ? m_env.section() : std::string();
    if (section.empty()) {
        return {};
    }
    if (ext_collection_mail* mail = extension()) {
        const std::string supplied = mail->get_setting(key);
        if (!supplied.empty()) {
            return supplied;
        }
    }
    // A password file that exists but cannot be read gives an empty text and not the settings
    // file's value. That does for showing the setting; the sending takes password_for_sending,
    // which throws in this case.
    if (key == keys::server_password) {
        std::error_code ec;
        if (fs::exists(password_file(), ec)) {
            try {
                return platform::read_private_file(password_file());
            } catch (const zel_msg_exception& e) {
                get_debug().log(DEBUG_ERROR, "Mail password not read: " + e.message());
                return {};
            }
        }
    }
    return m_env.settings ? m_env.settings->read_string(section, key, "") : std::string();
}

// Differs from get_setting in one case: a password file that is there but cannot be read stops the
// sending with an error. A password supplied by the extension comes first here too, so the state
// of the file does not matter then.
std::string order_mailer::password_for_sending() const
{
    const std::string section = m_env.section ? m_env.section() : std::string();
    ext_collection_mail* mail = section.empty() ? nullptr : extension();
    if (section.empty() || (mail && !mail->get_setting(keys::server_password).empty())) {
        return get_setting(keys::server_password);
    }
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link whose target is missing still counts as
    // a password file. The read below then fails and is reported, where a plain exists would have
    // fallen back to the settings file.
    const fs::file_status status = fs::symlink_status(password_file(), ec);
    if (ec || !fs::exists(status)) {
        return get_setting(keys::server_password);
    }
    try {
        return platform::read_private_file(password_file());
    } catch (const zel_msg_exception& e) {
        // An empty password in its place would log in without one.
        get_debug().log(DEBUG_ERROR, "Mail password not read: " + e.message());
        ZEL_THROW_MSG(translate("MAIL_ERROR_PASSWORD_FILE") + "\n" + e.message());
    }
}

// Mirrors the order of get_setting: a value the extension supplies cannot be overwritten, since it
// would hide the stored one anyway. The password goes to its private file and not to the settings
// file; an empty password removes that file.
void order_mailer::set_setting(const std::string& key, const std::string& value)
{
    const std::string section = m_env.section ? m_env.section() : std::string();
    if (section.empty() || !m_env.settings) {
        return;
    }
    if (ext_collection_mail* mail = extension(); mail && !mail->get_setting(key).empty()) {
        return;
    }
    if (key == keys::server_password) {
        std::error_code ec;
        if (value.empty()) {
            fs::remove(password_file(), ec);
        } else {
            fs::create_directories(m_env.secrets_folder, ec);
            platform::write_private_file(password_file(), value);
        }
        // A password the file held in the clear goes.
        if (m_env.settings->value_exists(section, key)) {
            // Needed for an empty password as well: get_setting falls back to this key once the
            // private file is gone, so a value left here would bring the old password back.
            m_env.settings->erase_key(section, key);
        }
        return;
    }
    m_env.settings->write_string(section, key, value);
}

// Answers by the same test with which set_setting ignores a write: a key is fixed while the
// extension gives it a non-empty value. Without a section or extension every key counts as
// editable.
bool order_mailer::is_setting_editable(const std::string& key) const
{
    const std::string section = m_env.section ? m_env.section() : std::string();
    ext_collection_mail* mail = section.empty() ? nullptr : extension();
    return !mail || mail->get_setting(key).empty();
}

// The extension decides through host_keeps_setting, apart from whether it supplies a value;
// without a section or extension everything is shown.
bool order_mailer::is_setting_shown(const std::string& key) const
{
    const std::string section = m_env.section ? m_env.section() : std::string();
    ext_collection_mail* mail = section.empty() ? nullptr : extension();
    return !mail || mail->host_keeps_setting(key);
}

std::string order_mailer::status_text(int status) const
{
    switch (status) {
    case mail_succeeded: return translate("MAIL_SEND_SUCCEEDED");
    case mail_error: return translate("MAIL_SEND_ERROR");
    case mail_pending: return translate("MAIL_SEND_PENDING");
    // A status outside the three known ones is shown as its number, so that a history row never
    // has a blank status.
    default: return std::to_string(status);
    }
}

// A plain check of form: exactly one @ with something on both sides, and no character that would
// break an address in a mail header. "a@b" passes, "a@", "@b" and "a@b@c" do not; a dot in the
// domain is not asked for.
bool order_mailer::is_valid_address(const std::string& address)
{
    const std::size_t at = address.find('@');
    if (address.empty() || at == std::string::npos || at == 0 || at + 1 == address.size() ||
        address.find('@', at + 1) != std::string::npos) {
        return false;
    }
    return std::none_of(address.begin(), address.end(), [](char c) {
        // Where char is signed, a byte above 0x7f is negative and would count as a control
        // character below; the cast lets non-ASCII letters through. The first comparison refuses
        // blanks, tabs and line breaks in one go.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '<' || c == '>' || c == '"' || c == ',' || c == ';' || c == '(' ||
               c == ')' || c == '\\';
    });
}

// ---- What the mail is made of ----

std::string order_mailer::subject_of(const std::string& subject_text) const
{
    const std::string prefix = get_setting(keys::subject_prefix);
    // Puts one blank between prefix and text unless the prefix brings it: "Order" and "Order "
    // both give "Order 12" for the text "12".
    return prefix + (!prefix.empty() && prefix.back() == ' ' ? "" : " ") + subject_text;
}

// Fills the placeholders of one template; send_message calls it once for the plain and once for
// the HTML body. Texts from the order and the settings are escaped for HTML only. The date put in
// is that of the sending, not the order's own order date.
std::string order_mailer::build_mail_body(const std::string& template_text, const order& o, bool html) const
{
    const auto escape = [html](const std::string& text) { return html ? html_escaped(text) : text; };
    // get_info_lines takes a repository by reference, so an empty one serves when the environment
    // has none.
    static const zel::translation_repository untranslated;
    std::string remarks;
    for (const std::string& line : o.get_info_lines(m_env.texts ? *m_env.texts : untranslated)) {
        // Each line is escaped before its break tag is added, so the tag stays a tag; for the same
        // reason the finished remarks go into the body below without another escape.
        remarks += escape(line) + (html ? "<br>" : "") + "\r\n";
    }
    std::string body = template_text;
    replace_all(body, "<#order_code#>", escape(o.get_dealer_order_code()));
    replace_all(body, "<#order_date#>", iso_date_text(ole_date_now(), false));
    replace_all(body, "<#sender#>", escape(get_setting(keys::from_name)));
    replace_all(body, "<#remarks#>", remarks);
    return body;
}

// Gathers the connection's settings and throws on a port or TLS value that cannot be used, so a
// mistyped setting ends the sending before any connection is made.
platform::mail::smtp_settings order_mailer::configure_smtp() const
{
    platform::mail::smtp_settings smtp;
    smtp.host = get_setting(keys::server_address);
    const std::string port = get_setting(keys::server_port);
    char* end = nullptr;
    const long number = port.empty() ? 0 : std::strtol(port.c_str(), &end, 10);
    // The empty port must be tested first, because end is null then. The test of *end refuses text
    // behind the digits ("25x"), and a number too large for long comes back as the largest long,
    // which the range check refuses.
    if (port.empty() || *end != '\0' || number < 1 || number > 65535) {
        ZEL_THROW_MSG(translate("MAIL_ERROR_PORT") + ": '" + port + "'");
    }
    smtp.port = static_cast<int>(number);
    smtp.user = get_setting(keys::server_login);
    smtp.password = password_for_sending();
    smtp.mail_agent = get_setting(keys::server_mail_agent);
    // Compared in upper case, so "starttls" works as well. An empty setting means STARTTLS; an
    // unknown word throws and does not fall back to an unencrypted connection.
    std::string tls = get_setting(keys::server_tls);
    std::transform(tls.begin(), tls.end(), tls.begin(), [](unsigned char c) { return std::toupper(c); });
    if (tls.empty() || tls == "STARTTLS") {
        smtp.tls = platform::mail::tls_mode::starttls;
    } else if (tls == "SMTPS") {
        smtp.tls = platform::mail::tls_mode::implicit;
    } else if (tls == "NONE") {
        smtp.tls = platform::mail::tls_mode::none;
    } else {
        // Reads the setting again so that the message shows it as the user typed it, not in upper
        // case.
        ZEL_THROW_MSG(translate("MAIL_ERROR_TLS") + ": '" + get_setting(keys::server_tls) + "'");
    }
    smtp.ca_file = get_setting(keys::server_ca_file);
    // Each phase bounded on its own (the defaults of smtp_settings); the
    // whole sending may take longer for a large mail on a slow line.
    smtp.timeout_seconds = 300;
    // Comes last, so that the extension sees the complete settings and can change any of them.
    if (ext_collection_mail* mail = extension()) {
        mail->configure_smtp(smtp);
    }
    return smtp;
}

// Builds the whole mail and hands it to deliver; any failure, a cancelled sending included, leaves
// as an exception, and recording the outcome is left to the callers. The settings are checked
// first, before the order document is printed for nothing.
void order_mailer::send_message(const std::string& sender_name, const std::string& sender_address, const order& o,
                                const std::string& subject, const std::string& verification,
                                const std::string& recipient)
{
    const platform::mail::smtp_settings smtp = configure_smtp();
    platform::mail::mail_message message;
    message.from = {sender_name, sender_address};
    message.to.push_back({"", recipient});
    if (!verification.empty()) {
        message.to.push_back({"", verification});
    }
    message.subject = subject;
    message.text = build_mail_body(m_plain_template, o, false);
    message.html = build_mail_body(m_html_template, o, true);
    std::error_code ec;
    // An order without a design file on disk is still mailed, just without this attachment.
    if (!o.get_file_path().empty() && fs::is_regular_file(o.get_file_path(), ec)) {
        message.attachments.push_back({o.get_file_path(), base_name(o.get_file_path())});
    }
    // Must live until deliver has returned: the PDF is attached by its path, and the destructor
    // deletes the folder with it.
    temporary_folder pdf_folder;
    if (print_order_document) {
        if (pdf_folder.path().empty()) {
            ZEL_THROW_MSG("No folder for the order document's PDF can be made.");
        }
        const fs::path pdf = print_order_document(o, pdf_folder.path());
        // An empty or missing document (a full disk) never goes out as the order's.
        std::error_code size_error;
        const auto size = fs::file_size(pdf, size_error);
        if (size_error || size == 0) {
            ZEL_THROW_MSG(translate("MAIL_ERROR_NO_ORDER_DOCUMENT") + " (" + pdf.string() + ")");
        }
        // The PDF is named after the design file: K12.xml goes out with K12.pdf. An order without
        // a file keeps the printed document's name.
        const std::string name = o.get_file_path().empty() ? pdf.filename().string()
                                                           : fs::path(o.get_file_path()).stem().string() + ".pdf";
        message.attachments.push_back({pdf, name});
    }
    // The extension gets the message when bodies and attachments are in place, so its changes are
    // the last ones before sending.
    if (ext_collection_mail* mail = extension()) {
        mail->prepare_message(message);
    }
    deliver(smtp, message);
}

// Runs the transport on a thread of its own while the calling thread keeps the progress alive, and
// returns only when that thread has ended. The thread uses the locals and parameters here by
// reference, so it must be joined before they go out of scope.
void order_mailer::deliver(const platform::mail::smtp_settings& smtp, const platform::mail::mail_message& message)
{
    using platform::mail::send_phase;
    platform::mail::send_control control;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::exception_ptr failure;
    std::thread sending([&] {
        // An exception that left the thread function would end the program; it is kept here and
        // thrown again on the calling thread after the join.
        try {
            transport(smtp, message, control);
        } catch (...) {
            failure = std::current_exception();
        }
        // Setting done under the mutex keeps the waiting loop from missing the signal between its
        // test and its wait.
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
        ended.notify_all();
    });
    // The stage shown follows the connection's phase.
    const auto stage_key = [](send_phase phase) {
        switch (phase) {
        case send_phase::connecting:
        case send_phase::greeting:
        case send_phase::securing:
        case send_phase::logging_in: return "MAIL_PROGRESS_CONNECTING";
        case send_phase::envelope:
        case send_phase::sending: return "MAIL_PROGRESS_SENDING";
        case send_phase::accepted:
        case send_phase::closing: break;
        }
        return "MAIL_PROGRESS_DISCONNECTING";
    };
    const char* shown = nullptr;
    std::unique_lock<std::mutex> lock(mutex);
    while (!done) {
        // Wakes at the end of the sending or after 30 ms, whichever comes first, so the progress
        // is polled about 33 times a second. An early wake does no harm, as done is tested again.
        ended.wait_for(lock, std::chrono::milliseconds(30));
        if (done || !progress) {
            continue;
        }
        // Released while the progress works: a slow display or a translation must not keep the
        // sending thread from reporting its end.
        lock.unlock();
        // Compares pointers, not texts. That works because stage_key returns each key from a
        // single literal, so all phases of one stage give the same address and stage is called
        // once per change.
        if (const char* key = stage_key(control.phase()); m_stages_shown && key != shown) {
            shown = key;
            progress->stage(translate(key));
        }
        // poll stands first so that it is still called after a cancel, while the connection winds
        // down; the second test keeps the cancel and its log line to one.
        if (progress->poll() && !control.cancelled()) {
            get_debug().log(DEBUG_TRACE, "Mail: the user cancelled the sending");
            control.cancel();
        }
        lock.lock();
    }
    lock.unlock();
    // The join also makes failure readable without the lock, since the thread that wrote it has
    // ended.
    sending.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Writes the mail date into the order element of the design file. A missing file, one that cannot
// be read, another root element or a design without an order leaves everything as it is, without a
// message.
void order_mailer::stamp_design_file(const std::string& path, double date)
{
    if (path.empty() || !m_env.read_design || !m_env.save_design) {
        return;
    }
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return;
    }
    xml::tag root;
    if (!m_env.read_design(path, root) || root.get_name() != "ZEL2_Document") {
        return;
    }
    xml::tag* element = root.get_subtag("order");
    if (!element) {
        return;
    }
    order stamped;
    // The order is taken from the file and not from the record that was mailed, so nothing but the
    // mail date is meant to change. file_only keeps this from looking up or adding a customer in
    // the database.
    stamped.read_from_xml(*element, reconcile::file_only);
    stamped.set_file_path(path);
    stamped.set_mail_date(date);
    std::unique_ptr<xml::tag> replacement(stamped.write_to_xml());
    if (root.substitute_subtag_with(element, replacement.get())) {
        // After a successful exchange the tree owns the new element; without the release it would
        // be deleted twice. When the exchange fails, the unique_ptr still deletes it.
        replacement.release();
    }
    if (!m_env.save_design(path, root)) {
        get_debug().log(DEBUG_ERROR, "The mail date is not written into " + path);
    }
}

// Adds one row for a sending attempt. A database failure is only logged, because the mail may
// already be out and the caller's status must still stand.
void order_mailer::insert_history(const std::string& recipient, double date, int status, int order_id,
                                  const std::string& subject)
{
    try {
        orders_db()
            .run(orders_database::iMailHistory)
            .bind_text("Recipient", recipient)
            .bind_double("SendDate", date)
            .bind_text("Subject", subject)
            .bind_int("Order_ID", order_id)
            .bind_int("Status", status)
            .execute();
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("Failed create mail history. Exception: ") + e.what());
    }
}

// Rewrites an existing row with the new attempt's recipient, date, subject and status; the order
// it belongs to is not touched. Failures are only logged, as in insert_history.
void order_mailer::update_history(int id, const std::string& recipient, int status, const std::string& subject,
                                  double date)
{
    try {
        orders_db()
            .run(orders_database::uMailHistory)
            .bind_text("Recipient", recipient)
            .bind_double("SendDate", date)
            .bind_text("Subject", subject)
            .bind_int("Status", status)
            .bind_int("History_ID", id)
            .execute();
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("Failed update mail history. Exception: ") + e.what());
    }
}

// ---- Sending ----

int order_mailer::send_order_mail(const order& o, const std::string& subject_text)
{
    // A mail of an order that is not stored could never be listed nor sent again.
    if (o.get_id() < 1) {
        show_error(translate("MAIL_ERROR_NOT_STORED"));
        return 0;
    }
    // Starts as an error, so that a refused address, a cancel and an exception need not set it;
    // whichever way it ends, the attempt gets a history row below.
    int status = mail_error;
    const std::string sender_name = get_setting(keys::from_name);
    const std::string sender_address = get_setting(keys::from_address);
    const std::string recipient = get_setting(keys::recipient);
    const std::string verification = get_setting(keys::verification_recipient);
    const std::string subject = subject_of(subject_text);
    // Taken once, so the design file and the history row carry the same date.
    const double date = ole_date_now();
    if (!is_valid_address(sender_address)) {
        show_error(translate("MAIL_ERROR_ADDRESS") + ": " + sender_address);
    } else if (!is_valid_address(recipient)) {
        show_error(translate("MAIL_ERROR_ADDRESS") + ": " + recipient);
    } else if (!verification.empty() && !is_valid_address(verification)) {
        show_error(translate("MAIL_ERROR_ADDRESS") + ": " + verification);
    } else if (get_setting(keys::work_offline) == "TRUE") {
        // Nothing is sent now: the pending row written below is what send_pending_mails finds
        // later.
        status = mail_pending;
        platform::ui::tell(platform::ui::current_user_interaction(), "", translate("MAIL_BUFFERING"));
    } else {
        std::string failure;
        {
            // The inner block ends the progress before an error message is shown. The text waits
            // in failure until then; a cancelled sending leaves it empty and so shows no message.
            progress_scope shown(progress, translate("MAIL_PROGRESS"), 3);
            try {
                shown.step(translate("MAIL_PROGRESS_CONNECTING"));
                shown.step(translate("MAIL_PROGRESS_SENDING"));
                // One mail: its label follows the connection's stages.
                m_stages_shown = true;
                send_message(sender_name, sender_address, o, subject, verification, recipient);
                m_stages_shown = false;
                shown.step(translate("MAIL_PROGRESS_DISCONNECTING"));
                status = mail_succeeded;
            } catch (const platform::mail::send_cancelled& e) {
                m_stages_shown = false;
                // The user knows: the history records the mail as not sent.
                get_debug().log(DEBUG_ERROR, "Mail not sent: " + e.message());
            } catch (const std::exception& e) {
                m_stages_shown = false;
                failure = e.what();
                get_debug().log(DEBUG_ERROR, "Failed to send mail. Exception: " + failure);
            }
        }
        if (status == mail_succeeded) {
            // Only a mail that went out dates the design file.
            stamp_design_file(o.get_file_path(), date);
        } else if (!failure.empty()) {
            show_error(failure);
        }
    }
    insert_history(recipient, date, status, o.get_id(), subject);
    return status;
}

// Sends the listed history entries again with the sender, recipient and server set now, but with
// each entry's stored subject. A failing mail is recorded and reported and the next one is tried;
// only a cancel ends the run.
void order_mailer::resend_mails(const std::vector<int>& history_ids)
{
    const int n = static_cast<int>(history_ids.size());
    progress_scope shown(progress, translate("MAIL_PROGRESS"), n + 2);
    for (int k = 0; k < n; ++k) {
        const int id = history_ids[static_cast<std::size_t>(k)];
        shown.step(translate("MAIL_PROGRESS_SENDING") + " " + std::to_string(k + 1) + "/" + std::to_string(n));
        const std::string sender_name = get_setting(keys::from_name);
        const std::string sender_address = get_setting(keys::from_address);
        const std::string recipient = get_setting(keys::recipient);
        const std::string verification = get_setting(keys::verification_recipient);
        const bool offline = get_setting(keys::work_offline) == "TRUE";
        const double date = ole_date_now();
        int new_status = mail_succeeded;
        std::string subject;
        order o;
        int old_status = 0;
        bool found = false;
        try {
            platform::db::statement& q = orders_db().run(orders_database::qMailHistoryRecord);
            q.bind_int("History_ID", id);
            if (q.next()) {
                found = true;
                subject = q.current().get_text("Subject");
                old_status = q.current().get_int("Status");
                const int order_id = q.current().get_int("Order_ID");
                // The row's values are copied out by now; the reset ends the query before load
                // runs others on the database.
                q.reset();
                o.load(order_id);
            }
        } catch (const std::exception& e) {
            get_debug().log(DEBUG_ERROR, std::string("Failed to resend mail. Exception: ") + e.what());
            continue;
        }
        // load leaves id -1 when the order's row is missing or cannot be read; such an entry is
        // skipped and its history stays unchanged.
        if (!found || o.get_id() == -1) {
            continue;
        }
        // An entry that was sent successfully stays as proof of that mail and the new attempt gets
        // a row of its own; a failed or pending entry is overwritten with the new result.
        const auto record = [&](int status) {
            if (old_status == mail_succeeded) {
                insert_history(recipient, date, status, o.get_id(), subject);
            } else {
                update_history(id, recipient, status, subject, date);
            }
        };
        try {
            if (offline) {
                // Working offline, the entry is queued for send_pending_mails and no address is
                // checked yet.
                new_status = mail_pending;
            } else {
                if (!is_valid_address(sender_address) || !is_valid_address(recipient)) {
                    ZEL_THROW_MSG(translate("MAIL_ERROR_ADDRESS") + ": " +
                                  (is_valid_address(sender_address) ? recipient : sender_address));
                }
                send_message(sender_name, sender_address, o, subject, verification, recipient);
                stamp_design_file(o.get_file_path(), date);
            }
            record(new_status);
        } catch (const platform::mail::send_cancelled& e) {
            // The mails after the cancelled one stay as they were.
            get_debug().log(DEBUG_ERROR, "Mail not sent: " + e.message());
            record(mail_error);
            break;
        } catch (const std::exception& e) {
            get_debug().log(DEBUG_ERROR, std::string("Failed to resend mail. Exception: ") + e.what());
            record(mail_error);
            show_error(e.what());
        }
    }
    shown.step(translate("MAIL_PROGRESS_DISCONNECTING"));
}

// Sends every mail recorded as pending, in the order the query gives them. Unlike resend_mails it
// stops at the first failure, and the work_offline setting plays no part here.
void order_mailer::send_pending_mails()
{
    struct pending
    {
        int id;
        std::string subject;
        int order_id;
    };
    // The rows are collected before anything is sent, because the loop below updates the history
    // these rows are read from.
    std::vector<pending> rows;
    try {
        platform::db::statement& q = orders_db().run(orders_database::qMailHistoryStatus);
        q.bind_int("Status", mail_pending);
        while (q.next()) {
            rows.push_back({q.current().get_int("History_ID"), q.current().get_text("Subject"),
                            q.current().get_int("Order_ID")});
        }
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("Failed to retrieve mail status: ") + e.what());
        return;
    }
    if (rows.empty()) {
        return;
    }
    const int n = static_cast<int>(rows.size());
    // Read once for the whole run, so all pending mails go out with the same sender and recipient.
    const std::string sender_name = get_setting(keys::from_name);
    const std::string sender_address = get_setting(keys::from_address);
    const std::string recipient = get_setting(keys::recipient);
    const std::string verification = get_setting(keys::verification_recipient);
    progress_scope shown(progress, translate("MAIL_PROGRESS"), n + 2);
    int counter = 1;
    for (const pending& row : rows) {
        shown.step(translate("MAIL_PROGRESS_SENDING") + " " + std::to_string(counter++) + "/" + std::to_string(n));
        order o;
        o.load(row.order_id);
        if (o.get_id() == -1) {
            continue; // its order is gone: it stays pending
        }
        const double date = ole_date_now();
        try {
            if (!is_valid_address(sender_address) || !is_valid_address(recipient)) {
                ZEL_THROW_MSG(translate("MAIL_ERROR_ADDRESS") + ": " +
                              (is_valid_address(sender_address) ? recipient : sender_address));
            }
            send_message(sender_name, sender_address, o, row.subject, verification, recipient);
            stamp_design_file(o.get_file_path(), date);
            update_history(row.id, recipient, mail_succeeded, row.subject, date);
        } catch (const platform::mail::send_cancelled& e) {
            // The rows after the cancelled one stay pending.
            get_debug().log(DEBUG_ERROR, "Mail not sent: " + e.message());
            // The mail being sent is marked as failed and is no longer pending: a later run does
            // not pick it up, but resend_mails can send it by its id.
            update_history(row.id, recipient, mail_error, row.subject, date);
            break;
        } catch (const std::exception& e) {
            // The rows after the failing one stay pending.
            get_debug().log(DEBUG_ERROR, std::string("Failed to send pending mail. Exception: ") + e.what());
            update_history(row.id, recipient, mail_error, row.subject, date);
            show_error(e.what());
            break;
        }
    }
    shown.step(translate("MAIL_PROGRESS_DISCONNECTING"));
}

} // namespace admin
