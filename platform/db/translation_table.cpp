// Reading the translation file and inserting its rows through parameters.
#include "platform/db/translation_table.h"

#include "platform/db/database.h"
#include "util/zel_exception.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>

namespace platform::db {

namespace {

// Walks the text one encoded character at a time: the lead byte gives the length, and the bytes
// after it are checked and folded into a code point. Empty text passes.
bool valid_utf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        // Lead bytes 0xC0 and 0xC1 could only start overlong forms and those above 0xF4 only codes
        // past 0x10FFFF, so they get length 0, as does a stray continuation byte.
        std::size_t length = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3
                                          : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        // Keeps the payload bits of the lead byte. E2 82 AC has length 3, so the mask is 0x0F and
        // the code grows from 0x2 to 0x82 to 0x20AC. For a single byte the result is not used.
        std::uint32_t code = c & (0xFFu >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3Fu);
        }
        // The lead byte alone cannot rule out overlong three and four byte forms, surrogates, or
        // codes past the Unicode limit.
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF))) {
            return false;
        }
        i += length;
    }
    return true;
}

// The cells are views into the line, so they last only as long as its text. Empty cells are kept:
// "a\t\tb" gives three and a trailing tab gives an empty last one.
std::vector<std::string_view> split_tabs(std::string_view line)
{
    std::vector<std::string_view> cells;
    while (true) {
        std::size_t at = line.find('\t');
        cells.push_back(line.substr(0, at));
        if (at == std::string_view::npos) {
            break;
        }
        line.remove_prefix(at + 1);
    }
    return cells;
}

} // namespace

// insert_translations() puts names into SQL text, where they cannot be bound as parameters; this
// check keeps quotes and other punctuation out of them.
bool is_plain_identifier(std::string_view name)
{
    if (name.empty() || name.size() > 128 || (name.front() >= '0' && name.front() <= '9')) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

translation_table parse_translation_table(std::string_view text, const std::filesystem::path& source)
{
    translation_table table;
    table.source = source;
    std::set<std::string> keys;
    std::size_t line_number = 0;
    // Holds line_number by reference, so a message names the line being read at the time of the
    // failure.
    auto fail = [&](const std::string& what) {
        ZEL_THROW_MSG("Translations '" + source.string() + "' line " + std::to_string(line_number) + ": " + what);
    };
    // A byte order mark left in place would become part of the first column name, or hide a
    // leading '#'.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    while (!text.empty()) {
        ++line_number;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; npos + 1 would wrap to 0, remove nothing and loop
        // forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Skipped lines still count in line_number. A row whose key starts with '#' is skipped as
        // well.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (!valid_utf8(line)) {
            fail("not UTF-8 text");
        }
        std::vector<std::string_view> cells = split_tabs(line);
        // The first line not skipped is the header; having no columns yet is what marks it. Its
        // names are taken without decoding escapes.
        if (table.columns.empty()) {
            for (std::string_view name : cells) {
                if (!is_plain_identifier(name)) {
                    fail("column name '" + std::string(name) + "' is not a plain name");
                }
                table.columns.emplace_back(name);
            }
            if (table.columns.size() < 2) {
                fail("the header needs a key column and at least one language");
            }
            continue;
        }
        if (cells.size() != table.columns.size()) {
            fail(std::to_string(cells.size()) + " cells where the header has " + std::to_string(table.columns.size()));
        }
        std::vector<std::string> row;
        for (std::string_view cell : cells) {
            std::string value;
            // Escapes are decoded after the split, so a tab written as an escape stays inside its
            // cell.
            for (std::size_t i = 0; i < cell.size(); ++i) {
                if (cell[i] != '\\') {
                    value += cell[i];
                    continue;
                }
                // A backslash at the end of a cell yields '\0' here and so fails like an unknown
                // escape.
                char next = i + 1 < cell.size() ? cell[i + 1] : '\0';
                if (next == 'n') {
                    value += '\n';
                } else if (next == 't') {
                    value += '\t';
                } else if (next == '\\') {
                    value += '\\';
                } else {
                    fail("a backslash must be followed by n, t or another backslash");
                }
                // Steps over the escaped character too, so two backslashes followed by n give one
                // backslash and a plain n.
                ++i;
            }
            row.push_back(std::move(value));
        }
        if (row.front().empty()) {
            fail("empty key");
        }
        // Keys are compared after decoding and with letter case.
        if (!keys.insert(row.front()).second) {
            fail("key " + row.front() + " appears twice");
        }
        table.rows.push_back(std::move(row));
    }
    // Reached for text that is empty or holds only skipped lines; a header without rows is
    // accepted.
    if (table.columns.empty()) {
        ZEL_THROW_MSG("Translations '" + source.string() + "': no header line");
    }
    return table;
}

translation_table read_translation_table(const std::filesystem::path& tsv)
{
    // Binary mode hands over the bytes unchanged; the parser deals with line endings itself.
    std::ifstream in(tsv, std::ios::binary);
    if (!in) {
        ZEL_THROW_MSG("Translations '" + tsv.string() + "': cannot be read");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return parse_translation_table(bytes.str(), tsv);
}

// Opens no transaction of its own, so a caller that wants all rows or none must hold one around
// the call.
void insert_translations(database& db, const translation_table& translations, const std::string& table,
                         const std::vector<std::string>& languages)
{
    if (!is_plain_identifier(table)) {
        ZEL_THROW_MSG("Translations '" + translations.source.string() + "': '" + table + "' is not a table name");
    }
    // Holds column indexes, the key column first; no languages means all of them.
    std::vector<std::size_t> chosen{0};
    if (languages.empty()) {
        for (std::size_t i = 1; i < translations.columns.size(); ++i) {
            chosen.push_back(i);
        }
    }
    for (const std::string& language : languages) {
        // The search starts after the key column, so the key cannot be picked as a language. It
        // relies on the table having at least one column, which parsing ensures.
        auto at = std::find(translations.columns.begin() + 1, translations.columns.end(), language);
        if (at == translations.columns.end()) {
            ZEL_THROW_MSG("Translations '" + translations.source.string() + "' have no column " + language);
        }
        chosen.push_back(static_cast<std::size_t>(at - translations.columns.begin()));
    }
    // Table and column names are checked plain names; every text is a parameter.
    std::string names;
    std::string values;
    // Parameters are numbered by place in chosen, not by column: with columns key, en, de and only
    // de wanted, chosen is {0, 2} and the SQL gets "key", "de" and :c0, :c1.
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        names += (i ? ", \"" : "\"") + translations.columns[chosen[i]] + "\"";
        values += (i ? ", :c" : ":c") + std::to_string(i);
    }
    statement insert = db.prepare("INSERT INTO \"" + table + "\" (" + names + ") VALUES (" + values + ")");
    // One prepared statement serves every row: execute() rewinds it, and each parameter is bound
    // anew, so no text carries over from the row before.
    for (const std::vector<std::string>& row : translations.rows) {
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            insert.bind_text(":c" + std::to_string(i), row[chosen[i]]);
        }
        insert.execute();
    }
}

} // namespace platform::db
