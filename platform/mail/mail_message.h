// What the program's order mail hands to the SMTP client: the connection
// settings and the composed message. Plain records, so that a catalogue
// plug-in's mail extension can adjust both without linking the client.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::mail {

enum class tls_mode
{
    none,     // a plain connection; only when a setting asks for it
    starttls, // connect plainly, then the server must switch to TLS before anything is sent
    implicit, // TLS from the first byte (SMTPS)
};

enum class tls_version
{
    tls1_2,
    tls1_3,
};

struct smtp_settings
{
    std::string host;
    int port = 587;
    std::string user;     // no login when empty
    std::string password; // never logged nor put into a message
    std::string mail_agent;
    tls_mode tls = tls_mode::starttls;
    tls_version min_tls = tls_version::tls1_2; // the oldest TLS version accepted
    bool verify_peer = true;                   // the server's certificate chain and host name
    std::filesystem::path ca_file;             // trusted certificates; empty: the system's
    // Every phase of a sending is bounded: the connection (until the
    // server's socket answers), each answer of the server (the greeting, the
    // login, the envelope, the mail's acceptance, the goodbye), and a
    // transfer that stops moving; and the whole sending.
    long connect_timeout_seconds = 20;
    long response_timeout_seconds = 30;
    long stall_timeout_seconds = 30;
    long timeout_seconds = 300; // the whole sending
};

struct mail_address
{
    std::string name; // display name; may be empty
    std::string address;

    friend bool operator==(const mail_address&, const mail_address&) = default;
};

struct mail_attachment
{
    std::filesystem::path file;
    std::string name; // the file name the recipient sees; empty: the file's own
};

struct mail_message
{
    mail_address from;
    std::vector<mail_address> reply_to;
    std::vector<mail_address> to;
    std::string subject;
    std::string text; // the plain-text body
    std::string html; // the HTML body; none when empty
    std::vector<mail_attachment> attachments;
    std::chrono::system_clock::time_point date = std::chrono::system_clock::now();
};

} // namespace platform::mail
