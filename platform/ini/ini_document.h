// The lines of an ini file as parsed for lookups and edits: every line is kept
// byte for byte, so a write changes only the line it is about.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ini_detail {

enum class line_kind { other, section, entry };

struct line
{
    std::string raw;   // the line without its line break
    line_kind kind = line_kind::other;
    std::string name;  // section name or key, trimmed
    std::string value; // entry value, trimmed, one pair of enclosing quotes removed
};

struct document
{
    std::string bom;            // a UTF-8 byte-order mark found at the start, written back
    std::string eol = "\n";     // line break of the file (the first one found)
    std::vector<line> lines;
};

document parse(std::string_view bytes);
std::string serialize(const document& doc);
line parse_line(std::string raw);

bool same_name(std::string_view a, std::string_view b);

// Index of the first section header called `section`, if any.
std::optional<std::size_t> find_section(const document& doc, std::string_view section);
// One past the last line of the section whose header is at `header`.
std::size_t section_end(const document& doc, std::size_t header);
// Index of the first entry `key` of the first section `section`, if any.
std::optional<std::size_t> find_entry(const document& doc, std::string_view section, std::string_view key);

// Edits. Names and values must already be valid for one line.
void set_value(document& doc, std::string_view section, std::string_view key, std::string_view value);
void erase_key(document& doc, std::string_view section, std::string_view key);
void erase_section(document& doc, std::string_view section);

} // namespace platform::ini_detail
