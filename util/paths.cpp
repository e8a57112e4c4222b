/*
 * Locates the program's data folders from environment variables with fallbacks, and maps names
 * onto files that exist on disk whatever their case. The resolver walks a relative name one
 * component at a time, using the sorted directory listing and the ASCII lower-casing for
 * components without an exact match. Nothing here creates a folder or keeps state between calls,
 * so the environment is read again each time.
 */
#include "util/paths.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace util {

namespace {
std::string env(const char* name)
{
    // An unset variable and an empty one look the same to callers, so both fall through to the
    // next choice.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}
} // namespace

fs::path executable_dir()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

fs::path shipped_data_dir()
{
    if (std::string dir = env("ZEL2_DATA"); !dir.empty()) {
        return dir;
    }
    std::error_code ec;
    fs::path installed = executable_dir() / ".." / "share" / "zel2";
    if (fs::is_directory(installed, ec)) {
        // Removes the ".." step: /opt/bin/../share/zel2 becomes /opt/share/zel2.
        return fs::weakly_canonical(installed, ec);
    }
    return ZEL_SOURCE_DATA_DIR;
}

fs::path writable_root()
{
    if (std::string home = env("ZEL2_HOME"); !home.empty()) {
        return home;
    }
    if (std::string xdg = env("XDG_DATA_HOME"); !xdg.empty()) {
        return fs::path(xdg) / "zel2";
    }
    std::string home = env("HOME");
    return fs::path(home.empty() ? "." : home) / ".local" / "share" / "zel2";
}

std::vector<fs::path> sorted_entries(const fs::path& dir)
{
    std::vector<fs::path> entries;
    std::error_code ec;
    // The error code overloads keep a missing or unreadable folder from throwing; the list then
    // holds just what was read before the error, possibly nothing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    return entries;
}

std::string to_upper_ascii(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::string to_lower_ascii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

std::string file_name_part(const std::string& text)
{
    std::string name;
    for (const char c : text) {
        // Unsigned, because a UTF-8 byte from 0x80 up would be negative in a signed char and pass
        // for a control character.
        const auto u = static_cast<unsigned char>(c);
        const bool refused = u < 0x20 || u == 0x7f || std::string_view("\\/:*?\"<>|").find(c) != std::string::npos;
        name += refused ? '_' : c;
    }
    // Trimming follows the replacement: " a/b. " becomes " a_b. " and then "a_b". A text of blanks
    // and dots alone, such as "..", gives an empty name.
    const std::size_t first = name.find_first_not_of(" .");
    if (first == std::string::npos) {
        return {};
    }
    return name.substr(first, name.find_last_not_of(" .") - first + 1);
}

std::optional<fs::path> resolve_case_insensitive(const fs::path& base, const std::string& relative)
{
    std::string normalized = relative;
    std::replace(normalized.begin(), normalized.end(), '\\', '/');
    fs::path current = base;
    size_t start = 0;
    std::error_code ec;
    while (start <= normalized.size()) {
        size_t end = normalized.find('/', start);
        std::string part = normalized.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // After the last component start goes one past the size, which ends the loop: in
        // "Sub/A.txt" (9 characters) it runs 0, 4, 10.
        start = end == std::string::npos ? normalized.size() + 1 : end + 1;
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            current = current.parent_path();
            continue;
        }
        if (fs::exists(current / part, ec)) {
            current /= part;
            continue;
        }
        std::string wanted = to_lower_ascii(part);
        bool found = false;
        // Byte order puts capitals first, so "A.TXT" is taken before "a.txt" when "a.TXT" is
        // wanted.
        for (const fs::path& entry : sorted_entries(current)) {
            if (to_lower_ascii(entry.filename().string()) == wanted) {
                current = entry;
                found = true;
                break;
            }
        }
        if (!found) {
            return std::nullopt;
        }
    }
    return current;
}

fs::path resolve_or_join(const fs::path& base, const std::string& relative)
{
    if (std::optional<fs::path> found = resolve_case_insensitive(base, relative)) {
        return *found;
    }
    return base / relative;
}

} // namespace util
