// The database build: manifest, steps in one transaction, atomic replacement.
#include "platform/db/database_builder.h"

#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/db/translation_table.h"
#include "platform/file/atomic_file.h"
#include "util/zel_exception.h"

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace platform::db {

namespace {

// The empty optional means the file could not be opened; an empty file gives an empty string, so
// callers can tell the two apart. Binary mode keeps the bytes as they are, including any '\r'
// before a line end.
std::optional<std::string> read_text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Splits at any whitespace, so the '\r' of a CRLF line falls away and a blank line gives an empty
// vector. No word in the result is ever empty.
std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;) {
        result.push_back(word);
    }
    return result;
}

} // namespace

std::vector<build_step> read_build_manifest(const fs::path& manifest)
{
    std::optional<std::string> text = read_text(manifest);
    if (!text) {
        ZEL_THROW_MSG("Database manifest '" + manifest.string() + "' cannot be read");
    }
    std::vector<build_step> steps;
    std::istringstream lines(*text);
    std::size_t number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines are counted too, so the number in an error is the one an editor
        // shows.
        ++number;
        std::vector<std::string> w = words(line);
        if (w.empty() || w.front().front() == '#') {
            continue;
        }
        // Captures by reference, so the message carries the current line number. It always throws,
        // so a bad line never reaches push_back.
        auto fail = [&](const std::string& what) {
            ZEL_THROW_MSG("Database manifest '" + manifest.string() + "' line " + std::to_string(number) + ": " + what);
        };
        build_step step;
        if (w[0] == "sql" && w.size() == 2) {
            step.type = build_step::kind::sql;
        } else if (w[0] == "translations" && w.size() >= 3) {
            // "translations t.txt Texts de en" gives five words: the table is "Texts" and the
            // languages are "de" and "en". With only three words the language list stays empty,
            // which stands for all columns.
            step.type = build_step::kind::translations;
            step.table = w[2];
            step.languages.assign(w.begin() + 3, w.end());
            if (!is_plain_identifier(step.table)) {
                fail("'" + step.table + "' is not a table name");
            }
        } else {
            fail("expected 'sql <file>' or 'translations <file> <table> [languages]'");
        }
        // Relative to the manifest, not to the working directory: "sql schema.sql" in
        // "db/build.txt" gives "db/schema.sql".
        step.file = manifest.parent_path() / w[1];
        steps.push_back(std::move(step));
    }
    return steps;
}

void build_database(const fs::path& target, const std::vector<build_step>& steps)
{
    std::error_code ec;
    // A bare file name has an empty parent path and so no folder to make.
    if (!target.parent_path().empty()) {
        fs::create_directories(target.parent_path(), ec);
    }
    std::optional<pending_file> output;
    try {
        output.emplace(target);
    } catch (const zel_msg_exception& e) {
        ZEL_THROW_DB(target, std::string("build failed: ") + e.what());
    }
    std::string current_source;
    // This block closes the transaction and the database before the output is committed below, so
    // the file is complete and no longer open when it takes the target's place.
    try {
        database db(output->path(), open_mode::create);
        db.execute("PRAGMA journal_mode = MEMORY");
        db.execute("PRAGMA synchronous = OFF");
        transaction all(db);
        // Keys seen so far per table, shared by all translation steps. If two files fill the same
        // table and both hold key 17, the second is refused here, with its name and the key in the
        // message, before any of its rows is inserted.
        std::map<std::string, std::set<std::string>> keys_by_table;
        for (const build_step& step : steps) {
            current_source = step.file.string();
            if (step.type == build_step::kind::sql) {
                std::optional<std::string> sql = read_text(step.file);
                if (!sql) {
                    ZEL_THROW_MSG("'" + current_source + "' cannot be read");
                }
                db.execute_script(*sql, current_source);
            } else {
                translation_table table = read_translation_table(step.file);
                std::set<std::string>& keys = keys_by_table[step.table];
                for (const std::vector<std::string>& row : table.rows) {
                    if (!keys.insert(row.front()).second) {
                        ZEL_THROW_MSG("'" + current_source + "': key " + row.front() + " is already in " + step.table);
                    }
                }
                insert_translations(db, table, step.table, step.languages);
            }
        }
        all.commit();
    } catch (const db_error& e) {
        ZEL_THROW_DB(target, "build failed: " + e.reason());
    } catch (const zel_msg_exception& e) {
        ZEL_THROW_DB(target, std::string("build failed: ") + e.what());
    }
    try {
        output->commit();
    } catch (const zel_msg_exception& e) {
        ZEL_THROW_DB(target, std::string("build failed: ") + e.what());
    }
}

void build_database_from_manifest(const fs::path& manifest, const fs::path& target)
{
    build_database(target, read_build_manifest(manifest));
}

} // namespace platform::db
