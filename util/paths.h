// Where the program finds its shipped data and where it writes, and the one
// case-insensitive file-name resolver for names taken from data files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace util {

// Read-only shipped data: $ZEL2_DATA, else <executable>/../share/zel2 when present,
// else the source tree's data/ folder of this build.
std::filesystem::path shipped_data_dir();

// Everything written at run time: $ZEL2_HOME, else $XDG_DATA_HOME/zel2, else ~/.local/share/zel2.
std::filesystem::path writable_root();

// Folder of the running executable.
std::filesystem::path executable_dir();

// Resolves each component of `relative` below `base` ignoring case ("/" or "\" separated).
// An exact match wins; among case-insensitive matches the first by name wins.
// Answers nothing when a component is missing.
std::optional<std::filesystem::path> resolve_case_insensitive(const std::filesystem::path& base,
                                                              const std::string& relative);

// The same, or `base` / `relative` as written when nothing matches (the name a
// caller then tries, or reports as missing).
std::filesystem::path resolve_or_join(const std::filesystem::path& base, const std::string& relative);

// Directory entries sorted by name, so "first wins" rules are reproducible.
std::vector<std::filesystem::path> sorted_entries(const std::filesystem::path& dir);

// ASCII upper/lower case of a Latin-1 or UTF-8 text (other bytes unchanged).
std::string to_upper_ascii(std::string text);
std::string to_lower_ascii(std::string text);

// The text as one file name: separators, the characters \ / : * ? " < > |
// and control characters become "_", blanks and dots go from both ends; an
// empty result is empty.
std::string file_name_part(const std::string& text);

} // namespace util
