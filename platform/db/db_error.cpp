// The database layer's failure type.
#include "platform/db/db_error.h"

namespace platform::db {

// The base class is initialised first, so the message is put together from database and reason
// before both are moved into the members.
db_error::db_error(std::string function, std::string file, int line, std::filesystem::path database, std::string reason)
    : zel_msg_exception(std::move(function), std::move(file), line, "Database '" + database.string() + "': " + reason),
      m_database(std::move(database)), m_reason(std::move(reason))
{
}

db_error::~db_error() = default;

} // namespace platform::db
