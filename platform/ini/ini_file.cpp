// The settings file: a cached parse of the file, refreshed when the file
// changes on disk, and writes through an atomic replacement.
#include "platform/ini/ini_file.h"

#include "platform/file/atomic_file.h"
#include "platform/ini/ini_document.h"
#include "util/zel_exception.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// What identifies the file on disk at the last read (a cached read is reused
// while it stays the same).
struct file_identity
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const file_identity& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

namespace {

// Larger files are not settings files; they are not read into memory.
constexpr std::uintmax_t max_file_size = 16u << 20;

std::optional<int> parse_unsigned_hex(std::string_view digits)
{
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return static_cast<int>(value); // as the VCL reads hexadecimal: the 32-bit pattern
}

std::optional<int> parse_int(std::string_view text)
{
    bool negative = false;
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    std::size_t hex_prefix = (!digits.empty() && digits.front() == '$') ? 1
                             : (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) ? 2
                                                                                                             : 0;
    if (hex_prefix > 0) {
        std::optional<int> value = parse_unsigned_hex(digits.substr(hex_prefix));
        return value && negative ? std::optional<int>(static_cast<int>(0u - static_cast<unsigned>(*value))) : value;
    }
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') {
        return std::nullopt;
    }
    long long value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<double> parse_double(std::string text)
{
    if (text.find('.') == std::string::npos && std::count(text.begin(), text.end(), ',') == 1) {
        std::replace(text.begin(), text.end(), ',', '.');
    }
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    double value = 0.0;
    auto [stop, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string format_double(double value)
{
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

bool has_line_break(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

std::string without_line_breaks(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

file_identity identify(const std::filesystem::path& file, int& error)
{
    file_identity id;
    struct stat info{};
    error = 0;
    if (::stat(file.c_str(), &info) != 0) {
        error = errno;
        return id;
    }
    id.exists = true;
    id.device = info.st_dev;
    id.inode = info.st_ino;
    id.size = info.st_size;
    id.modified = info.st_mtim;
    if (!S_ISREG(info.st_mode)) {
        error = EISDIR;
    }
    return id;
}

void check_names(const std::filesystem::path& file, const std::string& section, const std::string* key)
{
    auto bad = [&](const std::string& what, const std::string& name) {
        ZEL_THROW_MSG("Invalid " + what + " name '" + name + "' for settings file '" + file.string() + "'");
    };
    if (section.empty() || has_line_break(section) || section.find(']') != std::string::npos ||
        section.front() == ' ' || section.back() == ' ') {
        bad("section", section);
    }
    if (key && (key->empty() || has_line_break(*key) || key->find('=') != std::string::npos ||
                key->front() == '[' || key->front() == ';' || key->front() == '#' || key->front() == ' ' ||
                key->back() == ' ')) {
        bad("key", *key);
    }
}

} // namespace

// The parse of the file as last read, checked against the file before each use.
struct ini_file::state
{
    std::filesystem::path file;
    file_identity identity;
    bool loaded = false;
    std::optional<std::string> read_error; // set when an existing file could not be read
    ini_detail::document doc;

    // Brings the parse up to date with the file on disk.
    const ini_detail::document& current()
    {
        int error = 0;
        file_identity id = identify(file, error);
        if (loaded && id == identity) {
            return doc;
        }
        identity = id;
        loaded = true;
        doc = ini_detail::document{};
        read_error.reset();
        if (!id.exists) {
            if (error != ENOENT && error != ENOTDIR) {
                read_error = std::strerror(error);
            }
        } else if (error != 0) {
            read_error = std::strerror(error);
        } else if (static_cast<std::uintmax_t>(id.size) > max_file_size) {
            read_error = "file too large for a settings file";
        } else {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            if (in) {
                doc = ini_detail::parse(bytes.str());
            } else {
                read_error = "cannot be read";
            }
        }
        return doc;
    }

    // The value of the first key `key` of the first section `section`, if any.
    const std::string* find_value(const std::string& section, const std::string& key)
    {
        const ini_detail::document& d = current();
        std::optional<std::size_t> entry = ini_detail::find_entry(d, section, key);
        return entry ? &d.lines[*entry].value : nullptr;
    }

    // Applies one edit to the current content and writes the result.
    void edit(const std::function<void(ini_detail::document&)>& change)
    {
        const ini_detail::document& before_edit = current();
        if (read_error) {
            ZEL_THROW_MSG("Cannot update settings file '" + file.string() + "': " + *read_error);
        }
        std::string before = ini_detail::serialize(before_edit);
        ini_detail::document changed = before_edit;
        change(changed);
        std::string after = ini_detail::serialize(changed);
        if (after == before) {
            return; // nothing changes: no write, and no file is created by an erase
        }
        // A file made read-only is refused there.
        write_file_atomically(file, after);
        int error = 0;
        identity = identify(file, error);
        doc = std::move(changed);
    }
};

ini_file::ini_file(std::filesystem::path file) : m_file(std::move(file)), m_state(std::make_unique<state>())
{
    m_state->file = m_file;
}

ini_file::~ini_file() = default;

std::string ini_file::read_string(const std::string& section, const std::string& key,
                                  const std::string& default_value) const
{
    const std::string* value = m_state->find_value(section, key);
    return value ? *value : default_value;
}

int ini_file::read_int(const std::string& section, const std::string& key, int default_value) const
{
    const std::string* value = m_state->find_value(section, key);
    return value ? parse_int(*value).value_or(default_value) : default_value;
}

bool ini_file::read_bool(const std::string& section, const std::string& key, bool default_value) const
{
    return read_int(section, key, default_value ? 1 : 0) != 0;
}

double ini_file::read_double(const std::string& section, const std::string& key, double default_value) const
{
    const std::string* value = m_state->find_value(section, key);
    return value ? parse_double(*value).value_or(default_value) : default_value;
}

void ini_file::write_string(const std::string& section, const std::string& key, const std::string& value)
{
    write_strings({{section, key, value}});
}

std::string ini_file::bool_text(bool value)
{
    return value ? "1" : "0";
}

void ini_file::write_strings(const std::vector<value>& values)
{
    std::vector<std::string> clean;
    clean.reserve(values.size());
    for (const value& v : values) {
        check_names(m_file, v.section, &v.key);
        clean.push_back(without_line_breaks(v.text));
    }
    m_state->edit([&](ini_detail::document& doc) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            ini_detail::set_value(doc, values[i].section, values[i].key, clean[i]);
        }
    });
}

void ini_file::write_int(const std::string& section, const std::string& key, int value)
{
    write_string(section, key, std::to_string(value));
}

void ini_file::write_bool(const std::string& section, const std::string& key, bool value)
{
    write_string(section, key, bool_text(value));
}

void ini_file::write_double(const std::string& section, const std::string& key, double value)
{
    write_string(section, key, format_double(value));
}

namespace {

// Names in order, each once in its first spelling.
void add_once(std::vector<std::string>& names, const std::string& name)
{
    if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return ini_detail::same_name(n, name); })) {
        names.push_back(name);
    }
}

} // namespace

std::vector<std::string> ini_file::sections() const
{
    std::vector<std::string> names;
    for (const ini_detail::line& l : m_state->current().lines) {
        if (l.kind == ini_detail::line_kind::section) {
            add_once(names, l.name);
        }
    }
    return names;
}

std::vector<std::string> ini_file::keys(const std::string& section) const
{
    const ini_detail::document& doc = m_state->current();
    std::vector<std::string> names;
    if (std::optional<std::size_t> header = ini_detail::find_section(doc, section)) {
        std::size_t end = ini_detail::section_end(doc, *header);
        for (std::size_t i = *header + 1; i < end; ++i) {
            if (doc.lines[i].kind == ini_detail::line_kind::entry) {
                add_once(names, doc.lines[i].name);
            }
        }
    }
    return names;
}

std::vector<std::string> ini_file::unreadable_lines() const
{
    const ini_detail::document& doc = m_state->current();
    std::vector<std::string> found;
    if (m_state->read_error) {
        found.push_back("the file cannot be read: " + *m_state->read_error);
    }
    for (std::size_t i = 0; i < doc.lines.size(); ++i) {
        const ini_detail::line& l = doc.lines[i];
        const std::size_t start = l.raw.find_first_not_of(" \t");
        if (l.kind != ini_detail::line_kind::other || start == std::string::npos || l.raw[start] == ';' ||
            l.raw[start] == '#') {
            continue;
        }
        constexpr std::size_t shown = 60;
        found.push_back("line " + std::to_string(i + 1) + ": " + l.raw.substr(0, shown) +
                        (l.raw.size() > shown ? "..." : ""));
    }
    return found;
}

bool ini_file::section_exists(const std::string& section) const
{
    return ini_detail::find_section(m_state->current(), section).has_value();
}

bool ini_file::value_exists(const std::string& section, const std::string& key) const
{
    return m_state->find_value(section, key) != nullptr;
}

void ini_file::erase_key(const std::string& section, const std::string& key)
{
    m_state->edit([&](ini_detail::document& doc) { ini_detail::erase_key(doc, section, key); });
}

void ini_file::erase_section(const std::string& section)
{
    m_state->edit([&](ini_detail::document& doc) { ini_detail::erase_section(doc, section); });
}

} // namespace platform
