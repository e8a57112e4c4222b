// The orders database: opening, making and migrating the file, and its statements.
#include "Main/orders/orders_database.h"

#include "modelbase/debug.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/file/atomic_file.h"
#include "util/zel_exception.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace admin {

namespace {

// Points at the current database without owning it: set_current() stores it, and the destructor of
// that same database clears it. Code that wants a waiting opening to run must go through
// current(), because reading this pointer directly skips it.
orders_database* g_current = nullptr;

// The opening that waits for the first look at the current database.
std::function<void()>& pending_opening()
{
    // A local static is built on the first call, so the slot exists even when another file's
    // static initialisation uses it. An empty function means that nothing waits.
    static std::function<void()> open;
    return open;
}

// The SQL of each command. Four differ from the statements of old: the
// order list joins from the orders (the same rows as the right outer join),
// the customer search passes over deleted customers, the mail history
// lists entries whose order row is gone (with an empty order code), and an
// order's insert and update store its commission too.
const char* const statements[orders_database::command_count] = {
    // qOrder
    "SELECT * FROM Orders WHERE Order_ID = :Order_ID",
    // qKlant
    "SELECT * FROM Klant WHERE Klant_ID = :Klant_ID",
    // qOrders
    "SELECT o.Order_ID, o.Dealer_OrderCode, o.OrderDatum, k.Klant_ID, k.Achternaam, k.Tussenvoegsel, k.Voornaam "
    "FROM Orders o LEFT OUTER JOIN Klant k ON o.Klant_ID = k.Klant_ID WHERE o.Deleted = :Archived",
    // qVerkopers
    "SELECT * FROM Verkopers",
    // iKlant
    "INSERT INTO Klant(Achternaam, Tussenvoegsel, Voornaam, Bedrijfsnaam, Straat, Postcode, Woonplaats, Provincie, "
    "Land, Telefoon1, Telefoon2, Fax, Email, Deleted) VALUES(:Achternaam, :Tussenvoegsel, :Voornaam, :Bedrijfsnaam, "
    ":Straat, :Postcode, :Woonplaats, :Provincie, :Land, :Telefoon1, :Telefoon2, :Fax, :Email, FALSE)",
    // uKlant
    "UPDATE Klant SET Achternaam = :Achternaam, Tussenvoegsel = :Tussenvoegsel, Voornaam = :Voornaam, "
    "Straat = :Straat, Postcode = :Postcode, Woonplaats = :Woonplaats, Provincie = :Provincie, Land = :Land, "
    "Telefoon1 = :Telefoon1, Telefoon2 = :Telefoon2, Fax = :Fax, Email = :Email, Bedrijfsnaam = :Bedrijfsnaam "
    "WHERE Klant_ID = :Klant_ID",
    // dKlant
    "UPDATE Klant SET Deleted = TRUE WHERE Klant_ID = :Klant_ID",
    // iOrder
    "INSERT INTO Orders(Order_Status, Klant_ID, Dealer_ID, Referentie_ID, Verkoper, Commissie, Dealer_OrderCode, "
    "OrderDatum, AfleverStraat, AfleverPlaats, SamengesteldeLevering, KleinMateriaal, ToeleveringDerden, "
    "InmetenOpLocatie, Vooraflevering, Bijzonderheden, Deleted, Xmlfile, Commissienaam) VALUES(:Order_GUID, "
    ":Klant_ID, :Dealer_ID, :Referentie_ID, :Verkoper, :Commissie, :Dealer_OrderCode, :OrderDatum, :AfleverStraat, "
    ":AfleverPlaats, :SamengesteldeLevering, :KleinMateriaal, :ToeleveringDerden, :InmetenOpLocatie, "
    ":Vooraflevering, :Bijzonderheden, FALSE, :Xmlfile, :Commissienaam)",
    // qSearchKlant
    "SELECT Klant_ID FROM Klant WHERE Achternaam = :Achternaam AND Tussenvoegsel = :Tussenvoegsel AND "
    "Voornaam = :Voornaam AND Bedrijfsnaam = :Bedrijfsnaam AND Straat = :Straat AND Postcode = :Postcode AND "
    "Woonplaats = :Woonplaats AND Land = :Land AND Telefoon1 = :Telefoon1 AND Telefoon2 = :Telefoon2 AND "
    "Fax = :Fax AND Email = :Email AND Deleted = FALSE",
    // qKlanten
    "SELECT * FROM Klant WHERE Deleted = FALSE",
    // uOrder
    "UPDATE Orders SET Order_Status = :Order_GUID, Klant_ID = :Klant_ID, Dealer_ID = :Dealer_ID, "
    "Referentie_ID = :Referentie_ID, Verkoper = :Verkoper, Commissie = :Commissie, "
    "Dealer_OrderCode = :Dealer_OrderCode, OrderDatum = :OrderDatum, AfleverStraat = :AfleverStraat, "
    "AfleverPlaats = :AfleverPlaats, SamengesteldeLevering = :SamengesteldeLevering, "
    "KleinMateriaal = :KleinMateriaal, ToeleveringDerden = :ToeleveringDerden, InmetenOpLocatie = :InmetenOpLocatie, "
    "Vooraflevering = :Vooraflevering, Bijzonderheden = :Bijzonderheden, Deleted = :Deleted, Xmlfile = :Xmlfile, "
    "Commissienaam = :Commissienaam WHERE Order_ID = :Order_ID",
    // qLaatsteKlant
    "SELECT MAX(Klant_ID) FROM Klant",
    // qLaatsteOrder
    "SELECT MAX(Order_ID) FROM Orders",
    // qMailHistory
    "SELECT DISTINCT h.*, o.Dealer_OrderCode FROM MailHistory h LEFT OUTER JOIN Orders o "
    "ON h.Order_ID = o.Order_ID",
    // iMailHistory
    "INSERT INTO MailHistory (Recipient, SendDate, Subject, Order_ID, Status) VALUES (:Recipient, :SendDate, "
    ":Subject, :Order_ID, :Status)",
    // qMailHistoryStatus
    "SELECT DISTINCT h.*, o.Dealer_OrderCode FROM MailHistory h LEFT OUTER JOIN Orders o "
    "ON h.Order_ID = o.Order_ID WHERE h.Status = :Status",
    // uMailHistory
    "UPDATE MailHistory SET Recipient = :Recipient, SendDate = :SendDate, Subject = :Subject, Status = :Status "
    "WHERE History_ID = :History_ID",
    // qMailHistoryRecord
    "SELECT * FROM MailHistory WHERE History_ID = :History_ID",
    // iVerkoper
    "INSERT INTO Verkopers (Verkoper) VALUES (:Verkoper)",
    // qOrderGUID
    "SELECT * FROM Orders Where Order_Status = :Order_GUID",
    // dVerkoper
    "DELETE FROM Verkopers WHERE Verkoper = :Verkoper",
};

// Reads the whole file unchanged: binary mode keeps line ends and every other byte as stored. A
// file that cannot be opened throws.
std::string read_text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ZEL_THROW_MSG("Cannot read " + file.string());
    }
    std::ostringstream text;
    // For an empty file this sets the fail state of the string stream, which is not checked; the
    // result is then simply an empty string.
    text << in.rdbuf();
    return text.str();
}

// SQLite keeps this number in the file's header and reports 0 for a file in which it was never
// set. So 0 means either an empty database or one that these steps did not make; has_tables()
// tells the two apart.
int user_version(platform::db::database& db)
{
    platform::db::statement version = db.prepare("PRAGMA user_version");
    return version.next() ? static_cast<int>(version.current().get_int64(0)) : 0;
}

// Counts all entries of the schema, so an index or a view makes it true as well.
bool has_tables(platform::db::database& db)
{
    platform::db::statement tables = db.prepare("SELECT COUNT(*) FROM sqlite_master");
    return tables.next() && tables.current().get_int64(0) > 0;
}

// Each missing step in its own transaction, which also records the version reached.
void apply_migrations(platform::db::database& db, const std::vector<orders_migration>& steps, int from)
{
    for (const orders_migration& step : steps) {
        // Steps up to the recorded version are passed over. With steps 1 to 4 and from = 2, only 3
        // and 4 run; should 4 fail, the file stays at version 3 and the next opening resumes
        // there.
        if (step.version <= from) {
            continue;
        }
        // Read before the transaction begins, so an unreadable script fails without touching the
        // database.
        const std::string script = read_text(step.file);
        platform::db::transaction t(db);
        db.execute_script(script, step.file.string());
        db.execute("PRAGMA user_version = " + std::to_string(step.version));
        t.commit();
        get_debug().log(DEBUG_TRACE, "Orders database " + db.file().string() + ": version " +
                                         std::to_string(step.version) + " from " + step.file.filename().string());
    }
}

} // namespace

// Collects the scripts by the number that starts their name and insists on 1, 2, 3 and so on
// without gaps. The returned list is never empty, and its last entry holds the latest version,
// which open() relies on.
std::vector<orders_migration> read_orders_migrations(const fs::path& folder)
{
    std::map<int, fs::path> found;
    std::error_code ec;
    // With the error code, a folder that is missing or cannot be read gives no entries instead of
    // throwing, and ends in the "No orders database steps" message below.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".sql" || name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) {
            continue;
        }
        const int number = std::atoi(name.c_str());
        // Leading zeros do not count: "002_a.sql" and "2_b.sql" both give 2, and the second one is
        // refused, since their order would be undecided.
        if (!found.emplace(number, entry.path()).second) {
            ZEL_THROW_MSG("The orders database steps in " + folder.string() + " hold two of number " +
                          std::to_string(number));
        }
    }
    if (found.empty()) {
        ZEL_THROW_MSG("No orders database steps in " + folder.string());
    }
    std::vector<orders_migration> steps;
    for (const auto& [number, file] : found) {
        // The map yields the numbers in ascending order, so each must be one more than the steps
        // taken so far. For 1, 2, 4 the size is 2 when 4 arrives, and number 3 is reported
        // missing.
        if (number != static_cast<int>(steps.size()) + 1) {
            ZEL_THROW_MSG("The orders database steps in " + folder.string() + " miss number " +
                          std::to_string(steps.size() + 1));
        }
        steps.push_back({number, file});
    }
    return steps;
}

// Makes the file if it is absent, checks its version without writing, migrates it if it is older,
// and prepares the statements. Every refusal throws, so a returned database is at the latest
// version with all its commands ready.
std::unique_ptr<orders_database> orders_database::open(const fs::path& file, const fs::path& migrations_folder)
{
    using platform::db::database;
    using platform::db::open_mode;
    const std::vector<orders_migration> steps = read_orders_migrations(migrations_folder);
    const int latest = steps.back().version;
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        // A new file is made aside and takes its name only when every step succeeded.
        fs::create_directories(file.parent_path(), ec);
        const fs::path building = file.string() + ".new";
        // Removes what an interrupted making may have left, so that the steps start from an empty
        // file at version 0.
        fs::remove(building, ec);
        {
            // The inner block ends the connection before the rename; Windows may refuse to rename
            // a file that is still open.
            database db(building, open_mode::create);
            apply_migrations(db, steps, 0);
        }
        fs::rename(building, file, ec);
        if (ec) {
            fs::remove(building);
            ZEL_THROW_DB(file, "the new orders database cannot take its name: " + ec.message());
        }
        get_debug().log(DEBUG_TRACE, "Orders database made: " + file.string());
    }
    const bool read_only = platform::is_read_only(file);
    int version = 0;
    {
        // The version is read before anything may write.
        database probe(file, open_mode::read_only);
        // Version 0 without tables passes this check: it is an empty database, and all the steps
        // are applied to it below.
        version = user_version(probe);
        if (version == 0 && has_tables(probe)) {
            ZEL_THROW_DB(file, "not an orders database (it holds tables but no orders database version); "
                               "it is left as it is");
        }
    }
    // Must come before any migration: apply_migrations() would find no step to run and the newer
    // file would look up to date.
    if (version > latest) {
        ZEL_THROW_DB(file, "made by a newer ZEL2 (orders database version " + std::to_string(version) +
                               ", this program knows up to " + std::to_string(latest) +
                               "); it is not used and left as it is");
    }
    // A read-only file at the latest version is still accepted and opened for reading; only one
    // that needs steps is refused, as they have to write.
    if (read_only && version < latest) {
        ZEL_THROW_DB(file, "read-only and of an older version (" + std::to_string(version) + " of " +
                               std::to_string(latest) + "): it cannot be brought up to date");
    }
    auto db = std::make_unique<database>(file, read_only ? open_mode::read_only : open_mode::read_write);
    if (version < latest) {
        apply_migrations(*db, steps, version);
        version = latest;
    }
    std::unique_ptr<orders_database> opened(new orders_database(file, std::move(db), read_only, version));
    // Every statement is prepared now: a file that lacks a table or column is refused at once.
    for (int c = 0; c < command_count; ++c) {
        // The position in the SQL table is the command's value, so the table and the command
        // enumeration must keep the same order. A new command needs its text at the matching
        // place.
        opened->m_statements[static_cast<std::size_t>(c)] =
            std::make_unique<platform::db::statement>(opened->m_database->prepare(statements[c]));
    }
    return opened;
}

// Leaves the statements unprepared; open() fills them in before handing the object out, and run()
// depends on that.
orders_database::orders_database(fs::path file, std::unique_ptr<platform::db::database> db, bool read_only,
                                 int version)
    : m_file(std::move(file)), m_database(std::move(db)), m_read_only(read_only), m_version(version)
{
}

orders_database::~orders_database()
{
    // Clears the pointer only if it refers to this object, so destroying another database leaves
    // the current one in place.
    if (g_current == this) {
        g_current = nullptr;
    }
}

const char* orders_database::sql(command c)
{
    return statements[c];
}

// Each command has one shared statement, rewound here. Running the same command again while its
// rows are still being read restarts that reading, so finish or copy the rows first.
platform::db::statement& orders_database::run(command c)
{
    platform::db::statement& s = *m_statements[static_cast<std::size_t>(c)];
    s.reset();
    return s;
}

// Not a plain getter: the first call may run the waiting opening, with the time it takes and the
// exceptions it throws. Null when no database is current afterwards.
orders_database* orders_database::current()
{
    open_pending();
    return g_current;
}

// Only stores the function; a later call replaces one that still waits.
void orders_database::open_when_first_needed(std::function<void()> open)
{
    pending_opening() = std::move(open);
}

// True means that an opening ran, not that a database is now current. The opening has to call
// set_current() itself for that.
bool orders_database::open_pending()
{
    if (g_current || !pending_opening()) {
        return false;
    }
    // Taken first: the opening looks at the current database itself.
    const std::function<void()> open = std::exchange(pending_opening(), {});
    // The slot is already empty here, so an opening that throws is not tried again until a new one
    // is stored.
    open();
    return true;
}

// Lets a caller ask without setting off the opening, as current() would.
bool orders_database::opening_pending()
{
    return static_cast<bool>(pending_opening());
}

void orders_database::set_current(orders_database* db)
{
    // A waiting opening is kept: it stays unused while a database is current and runs at the first
    // look after the pointer is null again.
    g_current = db;
}

orders_database& orders_db()
{
    if (!orders_database::current()) {
        ZEL_THROW_MSG("No orders database is open.");
    }
    // current() has run any waiting opening by now, so the pointer can be used directly.
    return *g_current;
}

// Remembers the pointer itself rather than asking current(), so entering a scope does not set off
// a waiting opening.
scoped_orders_database::scoped_orders_database(orders_database* db) : m_previous(g_current)
{
    orders_database::set_current(db);
}

scoped_orders_database::~scoped_orders_database()
{
    // Puts back the remembered pointer as it was, so scopes must end in the reverse order of their
    // start and the earlier database must outlive them.
    orders_database::set_current(m_previous);
}

} // namespace admin
