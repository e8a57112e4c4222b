// An SQLite database file: opened with a clear error for a missing, foreign or
// damaged file; statements are prepared with named parameters (":Name"), so
// values never become part of the SQL text.
#pragma once

#include "platform/db/statement.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform::db {

enum class open_mode
{
    read_only,  // the file must exist
    // Read only, for a file that nothing changes while it is open (a
    // catalogue): no lock is taken and no journal, WAL or shared-memory file
    // is made beside it, so its folder may be read-only. A WAL file already
    // beside it is read (then SQLite may add its shared-memory file).
    unchanging,
    read_write, // the file must exist
    create      // read and write; an absent file is created empty
};

class database
{
public:
    // Throws db_error naming the file when it is absent (except for create),
    // empty, not an SQLite database, truncated or otherwise unreadable.
    database(const std::filesystem::path& file, open_mode mode);
    ~database();
    database(database&&) noexcept;
    database& operator=(database&&) noexcept;

    const std::filesystem::path& file() const;

    // One statement; its parameters are bound on the returned statement.
    statement prepare(std::string_view sql) const;
    // Runs one statement without parameters to its end.
    void execute(std::string_view sql);
    // Runs every statement of `script` in order (no parameters allowed). An
    // error names `source` and the line where the failing statement starts.
    void execute_script(std::string_view script, const std::string& source = "script");

    std::int64_t last_insert_id() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int changes() const;
    bool in_transaction() const;

private:
    std::shared_ptr<detail::connection> m_connection;
};

} // namespace platform::db
