// Sending one mail over SMTP with libcurl: TLS as the settings ask (by default
// STARTTLS, at least TLS 1.2, certificate and host name checked), the login
// of the settings, a MIME message with a plain-text and an optional HTML body
// and the attachments.
#pragma once

#include "platform/mail/mail_message.h"
#include "util/zel_exception.h"

#include <atomic>
#include <mutex>
#include <string>

namespace platform::mail {

// The stages of a sending, in their order.
enum class send_phase
{
    connecting, // until the server's socket answers
    greeting,   // the server's greeting and its answer to EHLO
    securing,   // STARTTLS or the TLS handshake
    logging_in,
    envelope,   // the sender and the recipients
    sending,    // the mail itself, until the server has accepted it
    accepted,   // the server has the mail
    closing,    // QUIT
};

// A short text of the phase, for messages: "connecting", "sending the mail" ...
const char* phase_text(send_phase phase);

// Watches and stops a sending that runs on another thread. The sending sets
// the phase as it goes; cancel() (from any thread) closes the connection at
// once, and the sending then throws send_cancelled.
class send_control
{
public:
    send_control() = default;
    send_control(const send_control&) = delete;
    send_control& operator=(const send_control&) = delete;

    void cancel();
    bool cancelled() const { return m_cancelled.load(); }
    send_phase phase() const { return m_phase.load(); }

    // Used by the sending.
    void set_phase(send_phase phase) { m_phase.store(phase); }
    void hold_socket(int fd);
    void release_socket(int fd);
    // Shuts the held socket down (reading and writing), so that nothing waits on it.
    void shut_socket();

private:
    std::atomic<bool> m_cancelled{false};
    std::atomic<send_phase> m_phase{send_phase::connecting};
    std::mutex m_socket_mutex;
    int m_socket = -1;
};

// A sending stopped by send_control::cancel; the mail was not sent.
class send_cancelled : public zel_msg_exception
{
public:
    using zel_msg_exception::zel_msg_exception;
    ~send_cancelled() override;
};

// Sends the message to every address of message.to through the server of the
// settings, on a connection of its own. Throws zel_msg_exception with a
// message for the user when the settings or the message lack what sending
// needs (server, port, sender, recipient, a readable attachment) or name a
// malformed address, when a password would go over an unencrypted connection
// (tls_mode::none), when the server cannot be reached, offers no secure
// connection or refuses the login, a sender or a recipient, and when the
// transfer fails; each message names the phase that failed (a server that
// took the connection and never answered is not one that could not be
// reached). Every phase is bounded by the settings' timeouts, also the
// goodbye after a failure. Messages name the server and the user, never the
// password. With a control, the phase is told as it goes and cancel() stops
// the sending (send_cancelled).
void send_mail(const smtp_settings& settings, const mail_message& message, send_control* control = nullptr);

// Throws zel_msg_exception with the message send_mail gives when the
// settings would send a password over an unencrypted connection
// (tls_mode::none with a password); the mail settings dialog refuses such
// settings with it.
void check_password_protected(const smtp_settings& settings);

// The address as it stands in a header: the address alone, or the display
// name (quoted, or encoded when it is not plain ASCII) and the address in
// angle brackets.
std::string header_address(const mail_address& address);

// The MIME type an attachment is sent as, by the extension of the name the
// recipient sees (any case): "application/pdf" for ".pdf",
// "application/xml" for ".xml", "application/octet-stream" for any other.
std::string attachment_type(const std::string& name);

// A header text with line breaks made blanks and, when it is not plain ASCII,
// written as encoded words of UTF-8.
std::string header_text(const std::string& text);

} // namespace platform::mail
