// Sending one mail over SMTP with libcurl: TLS as the settings ask (by default
// STARTTLS, at least TLS 1.2, certificate and host name checked), the login
// of the settings, a MIME message with a plain-text and an optional HTML body
// and the attachments.
#pragma once

#include "platform/mail/mail_message.h"

#include <string>

namespace platform::mail {

// Sends the message to every address of message.to through the server of the
// settings, on a connection of its own. Throws zel_msg_exception with a
// message for the user when the settings or the message lack what sending
// needs (server, port, sender, recipient, a readable attachment) or name a
// malformed address, when a password would go over an unencrypted connection
// (tls_mode::none), when the server cannot be reached, offers no secure
// connection or refuses the login, a sender or a recipient, and when the
// transfer fails. Messages name the server and the user, never the password.
void send_mail(const smtp_settings& settings, const mail_message& message);

// Throws zel_msg_exception with the message send_mail gives when the
// settings would send a password over an unencrypted connection
// (tls_mode::none with a password); the mail settings dialog refuses such
// settings with it.
void check_password_protected(const smtp_settings& settings);

// The address as it stands in a header: the address alone, or the display
// name (quoted, or encoded when it is not plain ASCII) and the address in
// angle brackets.
std::string header_address(const mail_address& address);

// A header text with line breaks made blanks and, when it is not plain ASCII,
// written as encoded words of UTF-8.
std::string header_text(const std::string& text);

} // namespace platform::mail
