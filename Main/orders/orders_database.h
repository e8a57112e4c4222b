// admin::orders_database: the orders database (customers, orders,
// salespeople and the order mail history) with its fixed statements, run by
// name. The file lives under the writable root; it is made on a first start
// from the shipped numbered migrations (data/app/db/orders/NNN_*.sql) and an
// older file is brought up to date by the migrations it lacks, each in one
// transaction that also sets PRAGMA user_version. An existing file is never
// rebuilt: a newer, foreign or damaged one is refused and left untouched, a
// read-only one is opened for reading.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::db {
class database;
class statement;
} // namespace platform::db

namespace admin {

// One numbered step of the orders database (its file name starts with the number).
struct orders_migration
{
    int version = 0;
    std::filesystem::path file;
};

// The migrations of `folder` in number order; throws zel_msg_exception naming
// the folder when it holds none, or two of one number, or a gap.
std::vector<orders_migration> read_orders_migrations(const std::filesystem::path& folder);

class orders_database
{
public:
    enum command
    {
        qOrder,
        qKlant,
        qOrders,
        qVerkopers,
        iKlant,
        uKlant,
        dKlant,
        iOrder,
        qSearchKlant,
        qKlanten,
        uOrder,
        qLaatsteKlant,
        qLaatsteOrder,
        qMailHistory,
        iMailHistory,
        qMailHistoryStatus,
        uMailHistory,
        qMailHistoryRecord,
        iVerkoper,
        qOrderGUID,
        dVerkoper,
        command_count
    };

    static constexpr const char* file_name = "ZELKG.sqlite";

    // Opens the file, making it or bringing it up to date from the migrations.
    // Throws zel_msg_exception (platform::db::db_error for the database's own
    // failures) with a message naming the file when it cannot be used.
    static std::unique_ptr<orders_database> open(const std::filesystem::path& file,
                                                 const std::filesystem::path& migrations_folder);
    ~orders_database();
    orders_database(const orders_database&) = delete;
    orders_database& operator=(const orders_database&) = delete;

    static const char* sql(command c);
    // The statement rewound for a new run, its bindings kept.
    platform::db::statement& run(command c);
    platform::db::database& database() { return *m_database; }
    const std::filesystem::path& file() const { return m_file; }
    // The file may not be written (its permissions): orders are shown, not saved.
    bool is_read_only() const { return m_read_only; }
    int version() const { return m_version; }

    // The database the records and dialogs use (not owned; null: none open).
    // While an opening waits (open_when_first_needed), the first look opens it.
    static orders_database* current();
    static void set_current(orders_database* db);
    // `open` makes the current database where it is first needed: at the first
    // current() or orders_db() while none is current, or at open_pending();
    // it runs once. An empty one drops the opening that waits.
    static void open_when_first_needed(std::function<void()> open);
    // Runs the opening that waits, if any; answers whether one ran.
    static bool open_pending();
    static bool opening_pending();

private:
    orders_database(std::filesystem::path file, std::unique_ptr<platform::db::database> db, bool read_only,
                    int version);

    std::filesystem::path m_file;
    std::unique_ptr<platform::db::database> m_database;
    bool m_read_only = false;
    int m_version = 0;
    std::array<std::unique_ptr<platform::db::statement>, command_count> m_statements;
};

// The current database, or a db_error-like failure: throws zel_msg_exception
// "No orders database is open." when none is.
orders_database& orders_db();

// Installs a database as the current one for the lifetime of the object.
class scoped_orders_database
{
public:
    explicit scoped_orders_database(orders_database* db);
    ~scoped_orders_database();
    scoped_orders_database(const scoped_orders_database&) = delete;
    scoped_orders_database& operator=(const scoped_orders_database&) = delete;

private:
    orders_database* m_previous;
};

} // namespace admin
