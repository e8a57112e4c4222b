// The application database's statements and its opening on first use.
#include "Main/app/app_database.h"

#include "modelbase/debug.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"

#include <utility>

namespace {

// In the order the statements are set.
constexpr std::array<const char*, TdmZEL::command_count> statements = {
    "SELECT * FROM TranslationRepos",
    "SELECT * FROM Room ORDER BY RoomNr",
    "SELECT * FROM Wall WHERE RoomID = :RoomID",
    "SELECT * FROM GeneralColors",
    "SELECT * FROM GenColorGroups",
    "SELECT * FROM GenColorGroupColors",
    "SELECT * FROM GenColorGroupGroups",
    "SELECT * FROM Province WHERE Country_ID = :Country_ID ORDER BY Province",
    "SELECT * FROM Countries",
    "SELECT * FROM TexturesAllowed",
};

} // namespace

// Hands out prepared statements by command number, creating each on its first use and keeping it
// for later runs. The connection is opened for the first statement prepared and shared by the
// later ones. A command's number indexes both the text table and the statement slots.
TdmZEL::TdmZEL(std::filesystem::path database_file) : m_file(std::move(database_file)) {}

TdmZEL::~TdmZEL() = default;

// qWallsForRoom, for example, has the value 2 and picks the third text, so the enum and the table
// must change together.
const char* TdmZEL::sql(command c)
{
    return statements.at(static_cast<std::size_t>(c));
}

platform::db::database& TdmZEL::connection()
{
    if (!m_database) {
        try {
            m_database = std::make_unique<platform::db::database>(m_file, platform::db::open_mode::read_only);
        } catch (const platform::db::db_error& e) {
            get_debug().log(DEBUG_ERROR, "Couldn't open database.\n  Connection String used: " + m_file.string() +
                                             "\n  " + e.reason());
            throw;
        }
    }
    return *m_database;
}

platform::db::statement& TdmZEL::run(command c)
{
    auto& slot = m_statements.at(static_cast<std::size_t>(c));
    if (!slot) {
        slot = std::make_unique<platform::db::statement>(connection().prepare(sql(c)));
    } else {
        // Callers of one command share one statement: running it again rewinds it under a caller
        // still reading its rows.
        slot->reset();
    }
    return *slot;
}
