// A local SMTP server for tests (tests/support/smtp_test_server.py on
// aiosmtpd), started on 127.0.0.1 for the test's lifetime, with what it
// received read back whole; and a self-signed certificate for its STARTTLS.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zeltest {

struct smtp_server_options
{
    std::filesystem::path certificate; // with key: STARTTLS offered
    std::filesystem::path key;
    bool require_starttls = false;
    std::string max_tls; // "1.2" to offer nothing newer
    std::string user;    // with password: a login required
    std::string password;
    // A plain server that fails its client on purpose (smtp_test_server.py):
    // "silent", "stall-data", "no-final-reply" or "no-quit-reply".
    std::string misbehave;
};

struct received_part
{
    std::string type;
    std::string filename;
    std::string data; // decoded
};

struct received_mail
{
    std::string raw;
    std::string envelope_from;
    std::vector<std::string> envelope_to;
    std::string login;
    bool tls = false;
    std::map<std::string, std::string> headers; // decoded; a repeated header keeps its first value
    std::vector<received_part> parts;
};

class smtp_test_server
{
public:
    // The Python with aiosmtpd, or empty when there is none (the caller skips,
    // or fails when it runs in CI).
    static std::string python();

    // Starts the server with its mailbox in `folder` (its own messages go to
    // server.log there); throws std::runtime_error when it does not report ready.
    smtp_test_server(const std::filesystem::path& folder, const smtp_server_options& options = {});
    ~smtp_test_server();
    smtp_test_server(const smtp_test_server&) = delete;
    smtp_test_server& operator=(const smtp_test_server&) = delete;

    int port() const { return m_port; }
    // The n-th message received (from 1), waiting for it up to `timeout`.
    std::optional<received_mail> mail(int n, std::chrono::seconds timeout = std::chrono::seconds(10)) const;
    // How many messages arrived so far.
    int received() const;

private:
    // Closes the server's input (it stops), then waits for it; killed after 5 s.
    void stop();

    std::filesystem::path m_mailbox;
    int m_pid = -1;
    int m_stdin = -1;
    int m_port = 0;
};

// A self-signed certificate for 127.0.0.1 and localhost (openssl), with its
// key: an elliptic-curve key (P-256), made in a millisecond where an RSA key
// of 2048 bits took 0.2 to 0.45 s of CPU time at each test that mails.
void make_test_certificate(const std::filesystem::path& certificate, const std::filesystem::path& key);

} // namespace zeltest

// In a test: skips it without a Python that has aiosmtpd, or fails it in CI,
// where scripts/deps installs python3-aiosmtpd.
#define ZEL_REQUIRE_SMTP_SERVER()                                                                                      \
    do {                                                                                                               \
        if (zeltest::smtp_test_server::python().empty()) {                                                             \
            if (std::getenv("CI")) {                                                                                   \
                FAIL() << "python3-aiosmtpd is missing (scripts/deps installs it)";                                   \
            }                                                                                                          \
            GTEST_SKIP() << "no Python with aiosmtpd: install python3-aiosmtpd";                                     \
        }                                                                                                              \
    } while (false)
