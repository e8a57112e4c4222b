// The open SQLite handle shared by a database and its statements, so that a
// statement never outlives the connection it was prepared on.
#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace platform::db::detail {

struct connection
{
    sqlite3* handle = nullptr;
    std::filesystem::path file;

    connection() = default;
    ~connection();
    connection(const connection&) = delete;
    connection& operator=(const connection&) = delete;

    // SQLite's text for the last failure on this connection.
    std::string last_error() const;
};

} // namespace platform::db::detail
