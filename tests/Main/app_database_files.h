// Application database files for tests: one built from the shipped sources, or
// one of the shipped schema holding only the rows a test gives.
#pragma once

#include "Main/app/first_start.h"
#include "platform/db/database.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace shelltest {

// <folder>/ZEL2.sqlite built from the shipped manifest.
inline std::filesystem::path seeded_app_database(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / "ZEL2.sqlite";
    provide_application_database(std::filesystem::path(ZEL_SOURCE_DATA_DIR) / "app" / "db" / "ZEL2.manifest", file);
    return file;
}

// `file` (replaced) with the shipped schema, then the SQL `rows`.
inline std::filesystem::path app_database_with(const std::filesystem::path& file, const std::string& rows)
{
    std::filesystem::remove(file);
    platform::db::database db(file, platform::db::open_mode::create);
    std::ifstream schema(std::filesystem::path(ZEL_SOURCE_DATA_DIR) / "app" / "db" / "schema.sql");
    std::stringstream text;
    text << schema.rdbuf();
    db.execute_script(text.str(), "schema.sql");
    db.execute_script(rows, "rows");
    return file;
}

} // namespace shelltest
