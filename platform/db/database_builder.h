// Building a database file from its shipped sources: SQL files (schema and
// seed) and translation tables, applied in a given order into a temporary file
// that replaces the target only when every step succeeded.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform::db {

struct build_step
{
    enum class kind { sql, translations };

    kind type = kind::sql;
    std::filesystem::path file;
    std::string table;                  // translations: the table that receives the rows
    std::vector<std::string> languages; // translations: the columns to fill; empty for all
};

// A manifest lists the steps, one per line, file names relative to the
// manifest's folder (without blanks); '#' starts a comment line:
//   sql <file>
//   translations <file> <table> [<language column> ...]
// Throws zel_msg_exception naming the manifest and line for a bad line.
std::vector<build_step> read_build_manifest(const std::filesystem::path& manifest);

// Builds `target` from the steps (its folder is created when missing). On any
// failure the target is left as it was and db_error names the target, the
// source file and, for SQL, the line of the failing statement.
void build_database(const std::filesystem::path& target, const std::vector<build_step>& steps);
void build_database_from_manifest(const std::filesystem::path& manifest, const std::filesystem::path& target);

} // namespace platform::db
