// Failures of the database layer: always naming the database file, and the
// statement, script line or source file when there is one.
#pragma once

#include "util/zel_exception.h"

#include <filesystem>

namespace platform::db {

class db_error : public zel_msg_exception
{
public:
    // The message reads "Database '<database>': <reason>".
    db_error(std::string function, std::string file, int line, std::filesystem::path database, std::string reason);
    ~db_error() override;

    const std::filesystem::path& database_file() const { return m_database; }
    // The message without the leading file name.
    const std::string& reason() const { return m_reason; }

private:
    std::filesystem::path m_database;
    std::string m_reason;
};

} // namespace platform::db

#define ZEL_THROW_DB(database, reason) throw ::platform::db::db_error(__func__, __FILE__, __LINE__, (database), (reason))
