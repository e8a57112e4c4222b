// Text keys and their translations, kept as a tab-separated UTF-8 file with a
// header line (the key column's name, then one column per language) and one
// line per key; "\n", "\t" and "\\" in a cell stand for a line break, a tab
// and a backslash. Blank lines and lines starting with '#' are skipped.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db {

class database;

struct translation_table
{
    std::filesystem::path source;
    std::vector<std::string> columns;           // key column first, then the languages
    std::vector<std::vector<std::string>> rows; // one cell per column
};

// Throws zel_msg_exception naming the file and line for a missing or
// unreadable file, a row of the wrong width, an empty or repeated key, a bad
// escape or text that is not UTF-8.
translation_table read_translation_table(const std::filesystem::path& tsv);
translation_table parse_translation_table(std::string_view text, const std::filesystem::path& source);

// Inserts one row per key into `table`, filling the key column and the chosen
// language columns (every column of the file when `languages` is empty).
void insert_translations(database& db, const translation_table& translations, const std::string& table,
                         const std::vector<std::string>& languages = {});

// Whether `name` can be used as a table or column name as it stands.
bool is_plain_identifier(std::string_view name);

} // namespace platform::db
