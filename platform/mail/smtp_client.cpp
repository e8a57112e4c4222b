// The SMTP client on libcurl, which is loaded when the first mail is sent:
// linked to the program, the library and the twenty it needs took about
// 10 ms of every start.
#include "platform/mail/smtp_client.h"

#include "util/zel_exception.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::mail {

namespace {

// The functions of libcurl the client calls, from the library loaded once.
struct curl_api
{
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
    decltype(&::curl_mime_init) mime_init = nullptr;
    decltype(&::curl_mime_free) mime_free = nullptr;
    decltype(&::curl_mime_addpart) mime_addpart = nullptr;
    decltype(&::curl_mime_data) mime_data = nullptr;
    decltype(&::curl_mime_filedata) mime_filedata = nullptr;
    decltype(&::curl_mime_filename) mime_filename = nullptr;
    decltype(&::curl_mime_type) mime_type = nullptr;
    decltype(&::curl_mime_encoder) mime_encoder = nullptr;
    decltype(&::curl_mime_subparts) mime_subparts = nullptr;
    std::string failure; // why the library is not there, or empty
};

template <class Function> void resolve(void* library, const char* name, Function& into, std::string& failure)
{
    into = reinterpret_cast<Function>(dlsym(library, name));
    if (!into && failure.empty()) {
        failure = std::string("libcurl has no ") + name;
    }
}

const curl_api& load_curl()
{
    static const curl_api api = [] {
        curl_api a;
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* why = dlerror();
            a.failure = why ? why : "libcurl.so.4 cannot be loaded";
            return a;
        }
        resolve(library, "curl_global_init", a.global_init, a.failure);
        resolve(library, "curl_easy_init", a.easy_init, a.failure);
        resolve(library, "curl_easy_setopt", a.easy_setopt, a.failure);
        resolve(library, "curl_easy_perform", a.easy_perform, a.failure);
        resolve(library, "curl_easy_cleanup", a.easy_cleanup, a.failure);
        resolve(library, "curl_easy_strerror", a.easy_strerror, a.failure);
        resolve(library, "curl_slist_append", a.slist_append, a.failure);
        resolve(library, "curl_slist_free_all", a.slist_free_all, a.failure);
        resolve(library, "curl_mime_init", a.mime_init, a.failure);
        resolve(library, "curl_mime_free", a.mime_free, a.failure);
        resolve(library, "curl_mime_addpart", a.mime_addpart, a.failure);
        resolve(library, "curl_mime_data", a.mime_data, a.failure);
        resolve(library, "curl_mime_filedata", a.mime_filedata, a.failure);
        resolve(library, "curl_mime_filename", a.mime_filename, a.failure);
        resolve(library, "curl_mime_type", a.mime_type, a.failure);
        resolve(library, "curl_mime_encoder", a.mime_encoder, a.failure);
        resolve(library, "curl_mime_subparts", a.mime_subparts, a.failure);
        if (a.failure.empty() && a.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            a.failure = "libcurl could not be initialised";
        }
        return a;
    }();
    return api;
}

const curl_api& libcurl()
{
    return load_curl();
}

[[noreturn]] void refuse(const std::string& text);

void init_curl_once()
{
    if (const curl_api& api = load_curl(); !api.failure.empty()) {
        refuse("The mail client cannot be started: " + api.failure);
    }
}

[[noreturn]] void refuse(const std::string& text)
{
    ZEL_THROW_MSG(text);
}

std::string base64(const std::string& bytes)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += alphabet[(n >> 6) & 63];
        out += alphabet[n & 63];
    }
    if (i < bytes.size()) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        const bool two = i + 1 < bytes.size();
        if (two) {
            n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += two ? alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool plain_ascii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

std::string without_line_breaks(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

// Encoded words of at most 45 bytes of UTF-8 each, never splitting a character.
std::string encoded_words(const std::string& text)
{
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.size(), start + 45);
        while (end < text.size() && end > start && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) {
            --end;
        }
        if (!out.empty()) {
            out += ' ';
        }
        out += "=?UTF-8?B?" + base64(text.substr(start, end - start)) + "?=";
        start = end;
    }
    return out;
}

// local@domain without blanks, brackets, quotes, commas or control characters.
bool is_mail_address(const std::string& address)
{
    const std::size_t at = address.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= address.size() || address.find('@', at + 1) != std::string::npos) {
        return false;
    }
    return std::none_of(address.begin(), address.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '<' || c == '>' || c == '"' || c == ',' ||
               c == ';' || c == '(' || c == ')' || c == '\\';
    });
}

void check_address(const mail_address& address, const char* role)
{
    if (address.address.empty()) {
        refuse(std::string("The mail has no ") + role + " address.");
    }
    if (!is_mail_address(address.address)) {
        refuse(std::string("The ") + role + " address '" + without_line_breaks(address.address) +
               "' is not a mail address.");
    }
}

std::string header_list(const std::vector<mail_address>& addresses)
{
    std::string out;
    for (const mail_address& address : addresses) {
        out += (out.empty() ? "" : ", ") + header_address(address);
    }
    return out;
}

std::string date_header(std::chrono::system_clock::time_point when)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&t, &utc);
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", days[utc.tm_wday], utc.tm_mday,
                  months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string message_id(const mail_message& message)
{
    static std::atomic<unsigned> counter{0};
    const std::string& sender = message.from.address;
    const std::string domain = sender.substr(sender.find('@') + 1);
    const auto stamp = std::chrono::duration_cast<std::chrono::microseconds>(message.date.time_since_epoch()).count();
    return "<" + std::to_string(stamp) + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + "@" +
           domain + ">";
}

std::string server_name(const smtp_settings& settings)
{
    return settings.host + ":" + std::to_string(settings.port);
}

std::string url_of(const smtp_settings& settings)
{
    const bool ipv6 = settings.host.find(':') != std::string::npos;
    const std::string host = ipv6 ? "[" + settings.host + "]" : settings.host;
    return std::string(settings.tls == tls_mode::implicit ? "smtps://" : "smtp://") + host + ":" +
           std::to_string(settings.port);
}

struct curl_cleanup
{
    void operator()(CURL* c) const { libcurl().easy_cleanup(c); }
    void operator()(curl_mime* m) const { libcurl().mime_free(m); }
    void operator()(curl_slist* l) const { libcurl().slist_free_all(l); }
};

void append(std::unique_ptr<curl_slist, curl_cleanup>& list, const std::string& line)
{
    curl_slist* extended = libcurl().slist_append(list.get(), line.c_str());
    if (!extended) {
        refuse("Out of memory while composing the mail.");
    }
    list.release();
    list.reset(extended);
}

void add_text_part(curl_mime* mime, const std::string& text, const char* type)
{
    curl_mimepart* part = libcurl().mime_addpart(mime);
    libcurl().mime_data(part, text.data(), text.size());
    libcurl().mime_type(part, type);
    libcurl().mime_encoder(part, "quoted-printable");
}

} // namespace

void check_password_protected(const smtp_settings& settings)
{
    if (settings.tls == tls_mode::none && !settings.password.empty()) {
        refuse("The connection to the mail server " + server_name(settings) +
               " is set to be unencrypted (TLS mode \"none\"): the password of user '" + settings.user +
               "' is never sent in the clear; nothing was sent. Choose STARTTLS or TLS.");
    }
}

namespace {

void check_settings(const smtp_settings& settings, const mail_message& message)
{
    if (settings.host.empty()) {
        refuse("No mail server is set.");
    }
    if (!plain_ascii(settings.host) || settings.host.find_first_of(" /@?#") != std::string::npos) {
        refuse("The mail server name '" + without_line_breaks(settings.host) + "' is not a host name.");
    }
    if (settings.port < 1 || settings.port > 65535) {
        refuse("The mail server port " + std::to_string(settings.port) + " is not a port number (1 to 65535).");
    }
    check_password_protected(settings);
    check_address(message.from, "sender");
    if (message.to.empty()) {
        refuse("The mail has no recipient.");
    }
    for (const mail_address& to : message.to) {
        check_address(to, "recipient");
    }
    for (const mail_address& reply : message.reply_to) {
        check_address(reply, "reply-to");
    }
    for (const mail_attachment& attachment : message.attachments) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(attachment.file, ec) || ::access(attachment.file.c_str(), R_OK) != 0) {
            refuse("The attachment '" + attachment.file.string() + "' cannot be read.");
        }
    }
}

// What the mail became when a sending failed in the phase.
const char* outcome_after(send_phase phase)
{
    switch (phase) {
    case send_phase::connecting:
    case send_phase::greeting:
    case send_phase::securing:
    case send_phase::logging_in:
    case send_phase::envelope:
        return "nothing was sent";
    case send_phase::sending:
        return "the mail was not sent";
    case send_phase::accepted:
    case send_phase::closing:
        break;
    }
    return "the server had taken the mail";
}

[[noreturn]] void report_failure(CURLcode code, const char* detail, const smtp_settings& settings, send_phase phase)
{
    const std::string server = server_name(settings);
    const std::string why = detail && *detail ? detail : libcurl().easy_strerror(code);
    // A server that took the connection and then failed is not one that could not be reached.
    if (phase != send_phase::connecting &&
        (code == CURLE_OPERATION_TIMEDOUT || code == CURLE_GOT_NOTHING || code == CURLE_RECV_ERROR ||
         code == CURLE_SEND_ERROR || code == CURLE_WEIRD_SERVER_REPLY || code == CURLE_UPLOAD_FAILED ||
         code == CURLE_COULDNT_CONNECT)) {
        refuse(std::string(code == CURLE_OPERATION_TIMEDOUT ? "The mail server " + server + " stopped answering while "
                                                            : "The connection to the mail server " + server +
                                                                  " failed while ") +
               phase_text(phase) + " (" + why + "); " + outcome_after(phase) + ".");
    }
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
        refuse("Cannot connect to the mail server " + server + ": " + why);
    case CURLE_LOGIN_DENIED:
        refuse("The mail server " + server + " refused the login of user '" + settings.user + "'.");
    case CURLE_USE_SSL_FAILED:
        refuse("The mail server " + server + " offers no secure connection (STARTTLS); nothing was sent.");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
        refuse("No secure connection to the mail server " + server + ": " + why);
    default:
        refuse("Sending the mail through " + server + " failed while " + phase_text(phase) + ": " + why + "; " +
               outcome_after(phase) + ".");
    }
}

// What the callbacks of one transfer share.
struct transfer_watch
{
    send_control* control;
    tls_mode tls;
};

bool starts_with_word(std::string_view text, std::string_view word)
{
    if (text.size() < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) {
            return false;
        }
    }
    return text.size() == word.size() || text[word.size()] == ' ' || text[word.size()] == '\r' ||
           text[word.size()] == ':';
}

// The phase follows the commands going out and the server's acceptance of
// the mail; nothing of what goes out is kept (the login is among it).
int watch_transfer(CURL*, curl_infotype type, char* data, std::size_t size, void* user)
{
    auto* watch = static_cast<transfer_watch*>(user);
    send_control& control = *watch->control;
    const std::string_view text(data, size);
    if (type == CURLINFO_TEXT && control.phase() == send_phase::connecting &&
        text.find("Connected to") != std::string_view::npos) {
        control.set_phase(watch->tls == tls_mode::implicit ? send_phase::securing : send_phase::greeting);
    } else if (type == CURLINFO_HEADER_OUT) {
        if (starts_with_word(text, "EHLO") || starts_with_word(text, "HELO")) {
            control.set_phase(send_phase::greeting);
        } else if (starts_with_word(text, "STARTTLS")) {
            control.set_phase(send_phase::securing);
        } else if (starts_with_word(text, "AUTH")) {
            control.set_phase(send_phase::logging_in);
        } else if (starts_with_word(text, "MAIL") || starts_with_word(text, "RCPT")) {
            control.set_phase(send_phase::envelope);
        } else if (starts_with_word(text, "DATA")) {
            control.set_phase(send_phase::sending);
        } else if (starts_with_word(text, "QUIT")) {
            control.set_phase(send_phase::closing);
        }
    } else if (type == CURLINFO_HEADER_IN && control.phase() == send_phase::sending && text.rfind("250", 0) == 0) {
        control.set_phase(send_phase::accepted);
    }
    return 0;
}

int check_cancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<transfer_watch*>(user)->control->cancelled() ? 1 : 0;
}

curl_socket_t open_watched_socket(void* user, curlsocktype, curl_sockaddr* address)
{
    const int fd = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (fd < 0) {
        return CURL_SOCKET_BAD;
    }
    static_cast<transfer_watch*>(user)->control->hold_socket(fd);
    return fd;
}

int close_watched_socket(void* user, curl_socket_t fd)
{
    static_cast<transfer_watch*>(user)->control->release_socket(fd);
    return ::close(fd);
}

} // namespace

const char* phase_text(send_phase phase)
{
    switch (phase) {
    case send_phase::connecting: return "connecting";
    case send_phase::greeting: return "waiting for the server's greeting";
    case send_phase::securing: return "making the connection secure";
    case send_phase::logging_in: return "logging in";
    case send_phase::envelope: return "giving the sender and the recipients";
    case send_phase::sending: return "sending the mail";
    case send_phase::accepted:
    case send_phase::closing: return "closing the connection";
    }
    return "sending";
}

send_cancelled::~send_cancelled() = default;

void send_control::cancel()
{
    m_cancelled.store(true);
    shut_socket();
}

void send_control::hold_socket(int fd)
{
    const std::lock_guard<std::mutex> lock(m_socket_mutex);
    m_socket = fd;
    if (m_cancelled.load()) {
        ::shutdown(fd, SHUT_RDWR);
    }
}

void send_control::release_socket(int fd)
{
    const std::lock_guard<std::mutex> lock(m_socket_mutex);
    if (m_socket == fd) {
        m_socket = -1;
    }
}

void send_control::shut_socket()
{
    const std::lock_guard<std::mutex> lock(m_socket_mutex);
    if (m_socket >= 0) {
        ::shutdown(m_socket, SHUT_RDWR);
    }
}

std::string attachment_type(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "pdf") {
        return "application/pdf";
    }
    if (extension == "xml") {
        return "application/xml";
    }
    return "application/octet-stream";
}

std::string header_text(const std::string& text)
{
    const std::string one_line = without_line_breaks(text);
    return plain_ascii(one_line) ? one_line : encoded_words(one_line);
}

std::string header_address(const mail_address& address)
{
    const std::string name = without_line_breaks(address.name);
    if (name.empty()) {
        return address.address;
    }
    std::string shown;
    if (!plain_ascii(name)) {
        shown = encoded_words(name);
    } else {
        shown = "\"";
        for (char c : name) {
            if (c == '"' || c == '\\') {
                shown += '\\';
            }
            shown += c;
        }
        shown += "\"";
    }
    return shown + " <" + address.address + ">";
}

void send_mail(const smtp_settings& settings, const mail_message& message, send_control* control)
{
    check_settings(settings, message);
    init_curl_once();
    send_control own;
    transfer_watch watch{control ? control : &own, settings.tls};
    if (watch.control->cancelled()) {
        throw send_cancelled(__func__, __FILE__, __LINE__,
                             "Sending the mail through " + server_name(settings) + " was cancelled; nothing was sent.");
    }
    std::unique_ptr<CURL, curl_cleanup> curl(libcurl().easy_init());
    if (!curl) {
        refuse("The mail client cannot be started.");
    }
    CURL* c = curl.get();
    char detail[CURL_ERROR_SIZE] = "";
    libcurl().easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    libcurl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    libcurl().easy_setopt(c, CURLOPT_URL, url_of(settings).c_str());
    libcurl().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Every phase bounded: connecting, each answer of the server (also the
    // goodbye at the end), a transfer that stops moving, and the whole.
    const long total = std::max(1L, settings.timeout_seconds);
    libcurl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT, std::clamp(settings.connect_timeout_seconds, 1L, total));
    libcurl().easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::clamp(settings.response_timeout_seconds, 1L, total));
    libcurl().easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    libcurl().easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::clamp(settings.stall_timeout_seconds, 1L, total));
    libcurl().easy_setopt(c, CURLOPT_TIMEOUT, total);
    // The phase and the socket are watched, so that a failure names its
    // phase and a cancel closes the connection at once.
    libcurl().easy_setopt(c, CURLOPT_VERBOSE, 1L);
    libcurl().easy_setopt(c, CURLOPT_DEBUGFUNCTION, watch_transfer);
    libcurl().easy_setopt(c, CURLOPT_DEBUGDATA, &watch);
    libcurl().easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    libcurl().easy_setopt(c, CURLOPT_XFERINFOFUNCTION, check_cancel);
    libcurl().easy_setopt(c, CURLOPT_XFERINFODATA, &watch);
    libcurl().easy_setopt(c, CURLOPT_OPENSOCKETFUNCTION, open_watched_socket);
    libcurl().easy_setopt(c, CURLOPT_OPENSOCKETDATA, &watch);
    libcurl().easy_setopt(c, CURLOPT_CLOSESOCKETFUNCTION, close_watched_socket);
    libcurl().easy_setopt(c, CURLOPT_CLOSESOCKETDATA, &watch);
    if (settings.tls == tls_mode::starttls) {
        libcurl().easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    }
    libcurl().easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(settings.min_tls == tls_version::tls1_3
                                                                  ? CURL_SSLVERSION_TLSv1_3
                                                                  : CURL_SSLVERSION_TLSv1_2));
    libcurl().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, settings.verify_peer ? 1L : 0L);
    libcurl().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, settings.verify_peer ? 2L : 0L);
    if (!settings.ca_file.empty()) {
        libcurl().easy_setopt(c, CURLOPT_CAINFO, settings.ca_file.c_str());
    }
    if (!settings.user.empty()) {
        libcurl().easy_setopt(c, CURLOPT_USERNAME, settings.user.c_str());
        libcurl().easy_setopt(c, CURLOPT_PASSWORD, settings.password.c_str());
    }

    const std::string envelope_from = "<" + message.from.address + ">";
    libcurl().easy_setopt(c, CURLOPT_MAIL_FROM, envelope_from.c_str());
    std::unique_ptr<curl_slist, curl_cleanup> recipients;
    for (const mail_address& to : message.to) {
        append(recipients, "<" + to.address + ">");
    }
    libcurl().easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());

    std::unique_ptr<curl_slist, curl_cleanup> headers;
    append(headers, "Date: " + date_header(message.date));
    append(headers, "From: " + header_address(message.from));
    append(headers, "To: " + header_list(message.to));
    if (!message.reply_to.empty()) {
        append(headers, "Reply-To: " + header_list(message.reply_to));
    }
    append(headers, "Subject: " + header_text(message.subject));
    append(headers, "Message-ID: " + message_id(message));
    if (!settings.mail_agent.empty()) {
        append(headers, "X-Mailer: " + header_text(settings.mail_agent));
    }
    libcurl().easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    std::unique_ptr<curl_mime, curl_cleanup> mime(libcurl().mime_init(c));
    if (message.html.empty()) {
        add_text_part(mime.get(), message.text, "text/plain; charset=UTF-8");
    } else {
        curl_mime* alternative = libcurl().mime_init(c);
        add_text_part(alternative, message.text, "text/plain; charset=UTF-8");
        add_text_part(alternative, message.html, "text/html; charset=UTF-8");
        curl_mimepart* part = libcurl().mime_addpart(mime.get());
        libcurl().mime_subparts(part, alternative);
        libcurl().mime_type(part, "multipart/alternative");
    }
    for (const mail_attachment& attachment : message.attachments) {
        curl_mimepart* part = libcurl().mime_addpart(mime.get());
        if (libcurl().mime_filedata(part, attachment.file.c_str()) != CURLE_OK) {
            refuse("The attachment '" + attachment.file.string() + "' cannot be read.");
        }
        const std::string name =
            without_line_breaks(attachment.name.empty() ? attachment.file.filename().string() : attachment.name);
        libcurl().mime_filename(part, name.c_str());
        libcurl().mime_type(part, attachment_type(name).c_str());
        libcurl().mime_encoder(part, "base64");
    }
    libcurl().easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    const CURLcode result = libcurl().easy_perform(c);
    const send_phase phase = watch.control->phase();
    if (result != CURLE_OK) {
        // Nothing more is said to a server that failed: the goodbye would wait for it again.
        watch.control->shut_socket();
        curl.reset();
        if (watch.control->cancelled() || result == CURLE_ABORTED_BY_CALLBACK) {
            throw send_cancelled(__func__, __FILE__, __LINE__,
                                 "Sending the mail through " + server_name(settings) + " was cancelled while " +
                                     phase_text(phase) + "; " + outcome_after(phase) + ".");
        }
        report_failure(result, detail, settings, phase);
    }
    // The server has the mail: its goodbye is waited for a short while only.
    libcurl().easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::clamp(settings.response_timeout_seconds, 1L, 5L));
    watch.control->set_phase(send_phase::closing);
}

} // namespace platform::mail
