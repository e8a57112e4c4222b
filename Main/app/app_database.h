// TdmZEL: the application database (translations, room templates, general
// colours, countries and provinces) with the program's fixed statements.
// Creating it opens nothing; the database opens read-only when the first
// statement runs.
#pragma once

#include <array>
#include <filesystem>
#include <memory>

namespace platform::db {
class database;
class statement;
} // namespace platform::db

class TdmZEL
{
public:
    enum command
    {
        qTranslations,
        qRooms,
        qWallsForRoom, // :RoomID
        qColors,
        qColorGroups,
        qColGrpColors,
        qColGrpGroups,
        qProvince, // :Country_ID
        qCountries,
        qTexturesAllowed,
        command_count
    };

    explicit TdmZEL(std::filesystem::path database_file);
    ~TdmZEL();
    TdmZEL(const TdmZEL&) = delete;
    TdmZEL& operator=(const TdmZEL&) = delete;

    const std::filesystem::path& database_file() const { return m_file; }
    static const char* sql(command c);

    // The statement rewound for a new run, its bindings kept. Opens the
    // database first when needed; a failure to open is logged and thrown
    // (platform::db::db_error naming the file).
    platform::db::statement& run(command c);
    bool is_open() const { return m_database != nullptr; }

private:
    platform::db::database& connection();

    std::filesystem::path m_file;
    std::unique_ptr<platform::db::database> m_database;
    std::array<std::unique_ptr<platform::db::statement>, command_count> m_statements;
};
