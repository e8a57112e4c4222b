// Starting and reading the test SMTP server.
#include "support/smtp_test_server.h"

#include "support/temp_dir.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Handed to posix_spawnp, so the server inherits the test's own environment, PATH included.
extern char** environ;

namespace zeltest {

namespace fs = std::filesystem;

namespace {

const char* const server_script = ZEL_TEST_SUPPORT_DIR "/smtp_test_server.py";

// Importing the module in a throwaway interpreter answers two questions at once: the exit status
// is 0 only when the interpreter runs and finds the module.
bool has_aiosmtpd(const std::string& python)
{
    const std::string command = python + " -c 'import aiosmtpd' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// "key: value" lines.
std::vector<std::pair<std::string, std::string>> fields_of(const std::string& text)
{
    // Pairs in file order rather than a map, because a key may repeat: an envelope has one "to"
    // line per recipient.
    std::vector<std::pair<std::string, std::string>> fields;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // The split is at the first ": ", so a value may contain another: "Subject: Re: order"
        // gives "Subject" and "Re: order".
        const std::size_t colon = line.find(": ");
        if (colon != std::string::npos) {
            fields.emplace_back(line.substr(0, colon), line.substr(colon + 2));
        } else if (!line.empty() && line.back() == ':') {
            // A key with nothing after its colon still counts: "from:" gives "from" with an empty
            // value. Lines of neither form are dropped.
            fields.emplace_back(line.substr(0, line.size() - 1), "");
        }
    }
    return fields;
}

received_mail read_mail(const fs::path& folder)
{
    received_mail mail;
    mail.raw = read_file(folder / "raw.eml");
    for (const auto& [key, value] : fields_of(read_file(folder / "envelope.txt"))) {
        if (key == "from") {
            mail.envelope_from = value;
        } else if (key == "to") {
            mail.envelope_to.push_back(value);
        } else if (key == "login") {
            mail.login = value;
        } else if (key == "tls") {
            mail.tls = value == "yes";
        }
    }
    for (const auto& [key, value] : fields_of(read_file(folder / "headers.txt"))) {
        // emplace leaves a key that is already there alone, so later repeats of a header are
        // ignored.
        mail.headers.emplace(key, value);
    }
    // Parts are numbered from 1, and the first missing part-k.txt ends the loop: with part-1 and
    // part-3 on disk only the first is read.
    for (int k = 1; fs::exists(folder / ("part-" + std::to_string(k) + ".txt")); ++k) {
        received_part part;
        // Two keys are expected here; whatever is not "type" is stored as the filename.
        for (const auto& [key, value] : fields_of(read_file(folder / ("part-" + std::to_string(k) + ".txt")))) {
            (key == "type" ? part.type : part.filename) = value;
        }
        part.data = read_file(folder / ("part-" + std::to_string(k) + ".data"));
        mail.parts.push_back(part);
    }
    return mail;
}

} // namespace

std::string smtp_test_server::python()
{
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
        if (has_aiosmtpd(candidate)) {
            return candidate;
        }
    }
    return {};
}

// Returns only once the server has printed its "ready" line with the port, so a test can connect
// right after construction.
smtp_test_server::smtp_test_server(const fs::path& folder, const smtp_server_options& options) : m_mailbox(folder)
{
    // The folder must exist before the spawn, because the child's stderr is opened as a file in
    // it.
    fs::create_directories(m_mailbox);
    const std::string interpreter = python();
    if (interpreter.empty()) {
        throw std::runtime_error("no Python with aiosmtpd");
    }
    // "-u" turns off Python's output buffering; otherwise the ready line could sit in the server's
    // buffer while the constructor waits for it.
    std::vector<std::string> args = {interpreter, "-u", server_script, m_mailbox.string()};
    if (!options.certificate.empty()) {
        args.insert(args.end(), {"--certificate", options.certificate.string(), "--key", options.key.string()});
    }
    if (options.require_starttls) {
        args.emplace_back("--require-starttls");
    }
    if (!options.max_tls.empty()) {
        args.insert(args.end(), {"--max-tls", options.max_tls});
    }
    if (!options.user.empty()) {
        args.insert(args.end(), {"--user", options.user, "--password", options.password});
    }
    if (!options.misbehave.empty()) {
        args.insert(args.end(), {"--misbehave", options.misbehave});
    }
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not be changed or destroyed before the
    // spawn. The closing null pointer marks the end of the array.
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    int to_child[2];
    int from_child[2];
    // O_CLOEXEC keeps these descriptors out of the server, except the copies dup2 makes on 0 and
    // 1. If the server inherited the write end of its own input, closing m_stdin in stop() would
    // never show it an end of file.
    if (::pipe2(to_child, O_CLOEXEC) != 0 || ::pipe2(from_child, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
    const std::string server_log = (m_mailbox / "server.log").string();
    posix_spawn_file_actions_addopen(&actions, 2, server_log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    pid_t pid = -1;
    // The error number is the return value, not errno. The "p" variant searches PATH, which the
    // bare name "python3" needs.
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(to_child[0]);
    ::close(from_child[1]);
    // The write end stays open for as long as the server should run; closing it is the signal to
    // stop.
    m_stdin = to_child[1];
    if (error != 0) {
        ::close(from_child[0]);
        throw std::runtime_error("the SMTP test server cannot be started");
    }
    m_pid = pid;

    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The line may come in pieces, so output is gathered until a newline. Polling in slices of 200
    // ms lets the 20 s deadline be checked even when the server prints nothing; end of file, as
    // when the server exits early, ends the wait at once.
    while (output.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{from_child[0], POLLIN, 0};
        if (::poll(&ready, 1, 200) > 0) {
            char buffer[256];
            const ssize_t n = ::read(from_child[0], buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            output.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(from_child[0]);
    // rfind with position 0 tests only the start of the text. The destructor does not run for a
    // constructor that throws, so the server has to be stopped here, before its log is read for
    // the message.
    if (output.rfind("ready ", 0) != 0) {
        stop();
        throw std::runtime_error("the SMTP test server did not start: " + output + read_file(m_mailbox / "server.log"));
    }
    // Skips the six characters of "ready "; stoi stops at the newline, so "ready 40321\n" gives
    // 40321.
    m_port = std::stoi(output.substr(6));
}

smtp_test_server::~smtp_test_server()
{
    stop();
}

// Both members are reset to -1 once dealt with, so a repeated call does nothing.
void smtp_test_server::stop()
{
    if (m_stdin >= 0) {
        ::close(m_stdin);
        m_stdin = -1;
    }
    if (m_pid > 0) {
        for (int i = 0; i < 50; ++i) {
            int status = 0;
            // With WNOHANG the call returns 0 while the server still runs, and its pid once it has
            // ended, which also reaps the process.
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
}

// Counts message-1, message-2 and so on up to the first missing number, so the numbering must have
// no gaps.
int smtp_test_server::received() const
{
    int n = 0;
    while (fs::exists(m_mailbox / ("message-" + std::to_string(n + 1)))) {
        ++n;
    }
    return n;
}

std::optional<received_mail> smtp_test_server::mail(int n, std::chrono::seconds timeout) const
{
    const fs::path folder = m_mailbox / ("message-" + std::to_string(n));
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The folder is looked for before the clock, so a message already there is returned even with
    // a timeout of 0. It is read as soon as it exists.
    while (!fs::exists(folder)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return read_mail(folder);
}

void make_test_certificate(const fs::path& certificate, const fs::path& key)
{
    // -nodes leaves the key without a passphrase, so the server can load it unattended. The
    // subjectAltName entries let a client check the certificate by address as well as by name.
    const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=localhost"
                                " -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" +
                                key.string() + "' -out '" + certificate.string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("openssl cannot make a test certificate");
    }
}

} // namespace zeltest
