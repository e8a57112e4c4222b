// admin::order_mailer (the program's TfMailer without its form): the order
// mail and its history. One mail per order goes to the recipient (and the
// verification recipient) with a plain-text and an HTML body built from the
// collection's two templates, the order's design file and the order document
// as PDF attached; every attempt is a row of the mail history (1 succeeded,
// 2 error, 3 pending). The mail settings live in the active collection's
// section of ZEL2.ini, unless the collection's mail extension supplies them;
// the password is kept in a file that only its owner may read, never in
// ZEL2.ini. The connection is TLS as "SERVER_TLS" says (STARTTLS unless
// "SMTPS" or "NONE"), the server's certificate checked against the system's
// or "SERVER_CA_FILE"'s.
#pragma once

#include "Common/collection/extension_names.h"
#include "platform/mail/mail_message.h"
#include "platform/mail/smtp_client.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class ext_collection_mail;
namespace platform {
class ini_file;
}
namespace xml {
class tag;
}
namespace zel {
class translation_repository;
}

namespace admin {

class order;

enum mail_status
{
    mail_succeeded = 1,
    mail_error = 2,
    mail_pending = 3,
};

// The mail settings keys, as the program and the collections share them.
namespace mail_keys {
using namespace zel::mail_setting_keys;
inline constexpr const char* from_name = mail_from_name;
inline constexpr const char* from_address = mail_from_address;
inline constexpr const char* recipient = mail_recipient;
inline constexpr const char* verification_recipient = mail_verification_recipient;
inline constexpr const char* subject_prefix = mail_subject_prefix;
} // namespace mail_keys

// The progress of a sending: shown while it lasts, a label and one step per stage.
class mail_progress
{
public:
    virtual ~mail_progress();
    virtual void start(const std::string& label, int steps) = 0;
    // The label of the next stage and one step; the window is repainted.
    virtual void step(const std::string& label) = 0;
    virtual void finish() = 0;
    // The label of the stage a mail on its way has reached, without a step.
    virtual void stage(const std::string& label);
    // Called every few tens of milliseconds while a mail is on its way on
    // another thread: the window repaints and takes the user's input.
    // Answers true once the user asked to cancel; the base never does.
    virtual bool poll();
};

class order_mailer
{
public:
    // Where the mailer finds what the program holds; each is asked when needed.
    struct environment
    {
        platform::ini_file* settings = nullptr;                // ZEL2.ini
        std::function<std::string()> section;                  // the active collection's id; empty: none active
        std::function<ext_collection_mail*()> extension;       // the collection's mail extension, or null
        std::function<std::string(const std::string&)> collection_text; // the collection's texts ("TEXT_PLAIN")
        const zel::translation_repository* texts = nullptr;
        std::filesystem::path secrets_folder;                   // where the password file is kept
        // The design file's element tree (false when it cannot be read; the
        // reader tells the user) and writing it back whole or not at all.
        std::function<bool(const std::string&, xml::tag&)> read_design;
        std::function<bool(const std::string&, const xml::tag&)> save_design;
    };

    // Reads the two templates from the collection (once).
    explicit order_mailer(environment env);
    ~order_mailer();
    order_mailer(const order_mailer&) = delete;
    order_mailer& operator=(const order_mailer&) = delete;

    // ---- Settings ----

    // The collection's non-empty value, else ZEL2.ini's (the password: its file,
    // or a value ZEL2.ini still holds in the clear). Empty without a collection.
    std::string get_setting(const std::string& key) const;
    // Stores the value unless the collection supplies the key; the password
    // goes to its owner-only file and leaves ZEL2.ini. Throws zel_msg_exception
    // when it cannot be stored.
    void set_setting(const std::string& key, const std::string& value);
    bool is_setting_editable(const std::string& key) const;
    bool is_setting_shown(const std::string& key) const;
    std::string status_text(int status) const;
    // The file that holds the password of the active collection's account.
    std::filesystem::path password_file() const;

    // ---- Sending (each returns when done) ----
    //
    // The mail goes out on a thread of its own while the progress is polled
    // (the window stays alive, its Cancel stops the sending at once); every
    // phase of the connection is bounded (smtp_settings), and a failure names
    // the phase. A cancelled mail is recorded as an error (it can be sent
    // again from the history) and dates no design file; the mails after it
    // in the same sending stay as they were.

    // Sends the order's mail now, or records it as pending while working
    // offline; one history row in every case but an order that is not
    // stored (told, nothing recorded). Answers the status recorded (0: none).
    int send_order_mail(const order& o, const std::string& subject_text);
    // Sends the mails of these history rows again: a succeeded row keeps its
    // state and gets a new row, another changes its state.
    void resend_mails(const std::vector<int>& history_ids);
    // Sends every pending mail; a row whose order is gone stays pending.
    void send_pending_mails();

    // ---- What the mail is made of ----

    // The template with "<#order_code#>", "<#order_date#>" (today),
    // "<#sender#>" and "<#remarks#>" (the info lines, one per line) replaced;
    // in HTML every replacement is escaped and each info line ends with "<br>".
    std::string build_mail_body(const std::string& template_text, const order& o, bool html) const;
    // The subject: the prefix, a blank (none after a prefix that ends with one), the text.
    std::string subject_of(const std::string& subject_text) const;
    // The connection from the settings, then the extension's changes.
    // Throws zel_msg_exception for a port or TLS mode it cannot use, and for
    // a password file that is refused (open to others, not a regular file,
    // unreadable): nothing is then sent, and the message says why and how
    // to mend it.
    platform::mail::smtp_settings configure_smtp() const;
    // Not empty, one "@", and no blank, control character or bracket.
    static bool is_valid_address(const std::string& address);

    // ---- Seams ----

    // Sends one mail over a connection of its own (platform::mail::send_mail);
    // runs on a thread of its own, the control watching and stopping it.
    std::function<void(const platform::mail::smtp_settings&, const platform::mail::mail_message&,
                       platform::mail::send_control&)>
        transport;
    // The order document printed to a PDF file in the folder; answers the
    // file. Null: the mail goes without it.
    std::function<std::filesystem::path(const order&, const std::filesystem::path&)> print_order_document;
    mail_progress* progress = nullptr; // not owned; null: none shown

private:
    std::string translate(const std::string& key) const;
    // The password of the login: the collection's, else the password file's
    // (throws zel_msg_exception naming the file and why it is refused), else
    // the one ZEL2.ini still holds in the clear.
    std::string password_for_sending() const;
    ext_collection_mail* extension() const;
    void show_error(const std::string& text) const;
    // Composes the order's mail and sends it; throws when it did not go out
    // (platform::mail::send_cancelled when the user cancelled it).
    void send_message(const std::string& sender_name, const std::string& sender_address, const order& o,
                      const std::string& subject, const std::string& verification, const std::string& recipient);
    // Runs the transport on a thread of its own until it ends, polling the
    // progress meanwhile (its cancel stops the sending); rethrows its failure.
    void deliver(const platform::mail::smtp_settings& smtp, const platform::mail::mail_message& message);
    void stamp_design_file(const std::string& path, double date);
    void insert_history(const std::string& recipient, double date, int status, int order_id,
                        const std::string& subject);
    void update_history(int id, const std::string& recipient, int status, const std::string& subject, double date);

    environment m_env;
    // Whether a mail on its way shows the stage it reached (a single mail; a
    // run of several shows its count).
    bool m_stages_shown = false;
    std::string m_plain_template;
    std::string m_html_template;
};

} // namespace admin
