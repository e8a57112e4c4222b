// The orders database: made from the shipped migrations, an older file
// brought up to date with its rows, a newer, foreign or damaged file refused
// and left as it was, a read-only file opened for reading; and what each of
// its statements does.
#include "orders_fixture.h"

#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "support/temp_dir.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace orders_database_test {

namespace fs = std::filesystem;
using admin::orders_database;
using orderstest::migrations;
using orderstest::orders_fixture;

// A database file built from a fixture script; the version 1 fixture holds
// the rows, its tables come from the shipped first step.
void build_fixture(const fs::path& file, const std::string& script_name)
{
    // The connection lives only as long as this function, so the file is closed before a test
    // opens it again or reads its bytes.
    platform::db::database db(file, platform::db::open_mode::create);
    // The tables have to exist before the rows of the version 1 script can go in. Other scripts
    // are run on an empty file and bring along whatever they need.
    if (script_name == "orders_v1.sql") {
        db.execute_script(zeltest::read_file(migrations() / "001_tables.sql"), "001_tables.sql");
    }
    db.execute_script(zeltest::read_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "orders" / script_name), script_name);
}

// Returns the message with which opening was refused, or an empty string when the file opened.
// Only zel_msg_exception is caught: an exception of another type escapes and fails the calling
// test.
std::string open_failure(const fs::path& file)
{
    try {
        orders_database::open(file, migrations());
    } catch (const zel_msg_exception& e) {
        return e.message();
    }
    return {};
}

// The "db" directory does not exist yet, so the tests that open the database straight away also
// need open() to create it; those that build a file first create it themselves. The member dir
// must stay declared before file, whose initial value uses it.
struct database_files : ::testing::Test
{
    zeltest::temp_dir dir{"ordersdb"};
    fs::path file = dir / "db" / "ZELKG.sqlite";
};

TEST_F(database_files, AFirstStartMakesTheFileAtTheLatestVersion)
{
    const auto db = orders_database::open(file, migrations());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file.string() + ".new"));
    // The steps are numbered from 1 without gaps, so the number of steps is also the latest
    // version. Reading it from the directory keeps this check right when a step is added.
    EXPECT_EQ(db->version(), static_cast<int>(admin::read_orders_migrations(migrations()).size()));
    EXPECT_GE(db->version(), 2);
    EXPECT_FALSE(db->is_read_only());
}

// The inner block closes the first connection before the file is opened again, so the row found
// afterwards was read from disk. A rebuilt file would have no salesperson in it.
TEST_F(database_files, AnExistingFileIsNeverRebuilt)
{
    {
        const auto db = orders_database::open(file, migrations());
        db->database().execute("INSERT INTO Verkopers (Verkoper) VALUES ('Kept')");
    }
    const auto again = orders_database::open(file, migrations());
    platform::db::statement& s = again->run(orders_database::qVerkopers);
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.current().get_text("Verkoper"), "Kept");
}

TEST_F(database_files, AVersionOneFileMigratesWithItsRows)
{
    fs::create_directories(file.parent_path());
    build_fixture(file, "orders_v1.sql");
    const auto db = orders_database::open(file, migrations());
    // A fixed number, unlike the check on a first start: a new migration step requires it to be
    // raised here.
    EXPECT_EQ(db->version(), 3);
    // order::load() takes no database argument and uses the current one, so db must be made
    // current first. Declared after db, this object is also destroyed before it.
    admin::scoped_orders_database current(db.get());
    admin::order o;
    o.set_commission("from the design file");
    o.load(1);
    EXPECT_EQ(o.get_commission(), "from the design file") << "a row of version 1 holds no commission";
    EXPECT_EQ(o.get_dealer_order_code(), "V1-0001");
    EXPECT_EQ(o.get_guid(), "{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    EXPECT_EQ(o.get_customer().get_surname(), "Jansen");
    // The index is not part of the first step, which made the fixture's tables; its presence shows
    // that a later step really ran on the old file and that not just the version number was
    // raised.
    platform::db::statement index = db->database().prepare(
        "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = 'Orders_GUID'");
    ASSERT_TRUE(index.next());
    EXPECT_EQ(index.current().get_int64(0), 1);
    platform::db::statement& history = db->run(orders_database::qMailHistory);
    ASSERT_TRUE(history.next());
    EXPECT_EQ(history.current().get_text("Subject"), "ZEL2: V1-0001");
}

TEST_F(database_files, AFailingMigrationLeavesTheFileAtItsVersion)
{
    fs::create_directories(file.parent_path());
    build_fixture(file, "orders_v1.sql");
    // Version 2 cannot be applied when its index name is taken.
    {
        platform::db::database db(file, platform::db::open_mode::read_write);
        db.execute("CREATE TABLE Orders_GUID_taken (x)");
        // Index names are unique within a whole SQLite database, whichever table they belong to.
        // An Orders_GUID on an unrelated table is therefore enough to make the second step fail.
        db.execute("CREATE INDEX Orders_GUID ON Orders_GUID_taken (x)");
    }
    EXPECT_NE(open_failure(file), "");
    // Opened directly and only for reading: orders_database::open() would try the migration again,
    // and this check must see the file as the failed attempt left it.
    platform::db::database db(file, platform::db::open_mode::read_only);
    platform::db::statement v = db.prepare("PRAGMA user_version");
    ASSERT_TRUE(v.next());
    EXPECT_EQ(v.current().get_int64(0), 1);
    // These two indexes belong to the same step as Orders_GUID. Finding neither shows that the
    // step runs as a whole; a half-applied step would collide with its own indexes at the next
    // start.
    platform::db::statement other = db.prepare(
        "SELECT COUNT(*) FROM sqlite_master WHERE name IN ('Klant_Name', 'MailHistory_Order')");
    ASSERT_TRUE(other.next());
    EXPECT_EQ(other.current().get_int64(0), 0) << "the whole step was undone";
}

// A refusal must name the file and its reason, and must not change a byte: the content is read
// before and after the attempt and compared. Even a raised version number would show up as a
// difference.
TEST_F(database_files, NewerForeignAndDamagedFilesAreRefusedAndLeftUntouched)
{
    struct refused
    {
        const char* name;
        // The word "tables" is a marker too: it stands for a database with a foreign table. Any
        // other text is written to the file as it is.
        std::string content; // empty: built from the newer fixture
        const char* message;
    };
    const refused cases[] = {
        {"newer", "", "made by a newer ZEL2 (orders database version 99"},
        {"not a database", "Klant;Orders\nthis is no database\n", "not an SQLite database"},
        {"foreign tables", "tables", "not an orders database"},
    };
    for (const refused& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty directory, so neither the previous case's database nor
        // anything left beside it can influence the next.
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        if (c.content.empty()) {
            build_fixture(file, "orders_newer.sql");
        } else if (c.content == "tables") {
            platform::db::database db(file, platform::db::open_mode::create);
            // Such a file has version 0, just like a newly made SQLite file. The table in it tells
            // the two apart: a file that already holds something must not be taken for an empty
            // one and filled with the order tables.
            db.execute("CREATE TABLE Klant (Klant_ID INTEGER)");
        } else {
            zeltest::write_file(file, c.content);
        }
        const std::string before = zeltest::read_file(file);
        const std::string message = open_failure(file);
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_EQ(zeltest::read_file(file), before);
        EXPECT_EQ(fs::directory_iterator(file.parent_path())->path(), file) << "no file beside it";
    }
}

TEST_F(database_files, AReadOnlyFileIsOpenedForReadingAndRefusesWrites)
{
    // The returned object is not kept, so the new database is closed again at once, before the
    // permissions of its file change.
    orders_database::open(file, migrations());
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    const auto db = orders_database::open(file, migrations());
    EXPECT_TRUE(db->is_read_only());
    admin::scoped_orders_database current(db.get());
    admin::customer c;
    c.set_surname("Nieuw");
    // Opening succeeds, and only the write fails. The customer keeps id -1, so it still counts as
    // new, and the reason comes from SQLite's own message, which contains "readonly".
    EXPECT_FALSE(c.save());
    EXPECT_EQ(c.get_id(), -1);
    EXPECT_NE(admin::last_database_error().find("readonly"), std::string::npos) << admin::last_database_error();
}

// The number comes from the start of the file name. With 1 and 3 present the list stops being
// continuous at 2, and the message names that number. A gap cannot be passed over, since the
// version of a database equals the number of steps.
TEST_F(database_files, MigrationStepsMustBeNumberedWithoutGaps)
{
    const fs::path steps = dir / "steps";
    fs::create_directories(steps);
    zeltest::write_file(steps / "001_a.sql", "CREATE TABLE a (x);");
    zeltest::write_file(steps / "003_c.sql", "CREATE TABLE c (x);");
    try {
        admin::read_orders_migrations(steps);
        FAIL() << "a gap is refused";
    } catch (const zel_msg_exception& e) {
        EXPECT_NE(e.message().find("miss number 2"), std::string::npos) << e.message();
    }
}

// ---- The statements ----

using statements = orders_fixture;

TEST_F(statements, TheOrderListShowsActiveOrArchivedOrdersWithTheirCustomersName)
{
    admin::order active = new_order("A-1");
    ASSERT_TRUE(active.save());
    admin::order archived = new_order("A-2");
    archived.set_archived(true);
    ASSERT_TRUE(archived.save()); // an insert is never archived
    ASSERT_TRUE(archived.save()); // the update writes the flag
    admin::order orphan = new_order("A-3");
    // No customer row has the id 777. The list has to keep such an order, so it cannot use a join
    // that drops orders without a matching customer.
    orphan.get_customer().set_id(777);
    ASSERT_TRUE(orphan.save());

    // Each row is copied into a string before the next one is fetched. The same command is run
    // twice with another value for Archived, so run() has to hand the statement out ready to start
    // from the beginning. An order without a customer gives "A-3 ,": the code, a blank and two
    // empty names around the comma.
    const auto listed = [&](bool archived_view) {
        std::vector<std::string> rows;
        platform::db::statement& q = db->run(orders_database::qOrders);
        q.bind_bool("Archived", archived_view);
        while (q.next()) {
            const platform::db::row r = q.current();
            rows.push_back(r.get_text("Dealer_OrderCode") + " " + r.get_text("Achternaam") + "," +
                           r.get_text("Voornaam"));
        }
        return rows;
    };
    EXPECT_EQ(listed(false), (std::vector<std::string>{"A-1 Jansen,Piet", "A-3 ,"}))
        << "an order whose customer row is missing is listed with empty name parts";
    EXPECT_EQ(listed(true), (std::vector<std::string>{"A-2 Jansen,Piet"}));
}

// Deleting a customer only hides it from the list. The row must stay loadable by its id, because
// orders refer to their customer by that id and still have to show the name.
TEST_F(statements, TheCustomerListLeavesDeletedCustomersOutButTheirRowsStay)
{
    admin::customer kept = make_customer("Kept");
    ASSERT_TRUE(kept.save());
    admin::customer gone = make_customer("Gone");
    ASSERT_TRUE(gone.save());
    db->run(orders_database::dKlant).bind_int("Klant_ID", gone.get_id()).execute();
    std::vector<std::string> names;
    platform::db::statement& q = db->run(orders_database::qKlanten);
    while (q.next()) {
        names.push_back(q.current().get_text("Achternaam"));
    }
    EXPECT_EQ(names, std::vector<std::string>{"Kept"});
    admin::customer loaded;
    loaded.load(gone.get_id());
    EXPECT_EQ(loaded.get_surname(), "Gone");
    EXPECT_TRUE(loaded.is_deleted());
}

TEST_F(statements, SalespeopleAreAddedAndRemovedByName)
{
    // Anna is entered twice on purpose: the table accepts equal names, and a salesperson is
    // deleted by name and not by id. execute() returns the number of rows changed, hence the 2
    // below.
    for (const char* name : {"Anna", "Bert", "Anna"}) {
        db->run(orders_database::iVerkoper).bind_text("Verkoper", name).execute();
    }
    EXPECT_EQ(db->run(orders_database::dVerkoper).bind_text("Verkoper", "Anna").execute(), 2)
        << "two salespeople of one name go by one delete";
    EXPECT_EQ(count("Verkopers"), 1);
    EXPECT_EQ(text("SELECT Verkoper FROM Verkopers"), "Bert");
}

TEST_F(statements, TheMailHistoryIsListedWithOrderCodesAndFilteredByStatus)
{
    admin::order o = new_order("M-1");
    ASSERT_TRUE(o.save());
    const auto insert = [&](int order_id, int status) {
        db->run(orders_database::iMailHistory)
            .bind_text("Recipient", "orders@maker.example")
            .bind_double("SendDate", 45000.5)
            .bind_text("Subject", "ZEL2: M-1")
            .bind_int("Order_ID", order_id)
            .bind_int("Status", status)
            .execute();
    };
    insert(o.get_id(), 1);
    insert(o.get_id(), 3);
    insert(4242, 3); // its order row is gone
    std::vector<std::string> all;
    platform::db::statement& q = db->run(orders_database::qMailHistory);
    while (q.next()) {
        all.push_back(std::to_string(q.current().get_int("Status")) + ":" + q.current().get_text("Dealer_OrderCode"));
    }
    EXPECT_EQ(all, (std::vector<std::string>{"1:M-1", "3:M-1", "3:"})) << "an entry of a lost order is still listed";
    // The filter passes the status as decimal text.
    platform::db::statement& pending = db->run(orders_database::qMailHistoryStatus);
    // The status was stored through bind_int but is asked for as text, and "3" must still match
    // the number 3. Two of the three entries qualify, the one of the lost order included.
    pending.bind_text("Status", "3");
    int rows = 0;
    while (pending.next()) {
        ++rows;
    }
    EXPECT_EQ(rows, 2);
    // Only queries ran since the third insert, so this is still the id of that entry, the one
    // whose order does not exist. The update changes its status from 3 to 1, and the record is
    // then read back by the same id.
    const int id = static_cast<int>(db->database().last_insert_id());
    db->run(orders_database::uMailHistory)
        .bind_text("Recipient", "x@y.example")
        .bind_double("SendDate", 45002.0)
        .bind_text("Subject", "again")
        .bind_int("Status", 1)
        .bind_int("History_ID", id)
        .execute();
    platform::db::statement& record = db->run(orders_database::qMailHistoryRecord);
    record.bind_int("History_ID", id);
    ASSERT_TRUE(record.next());
    EXPECT_EQ(record.current().get_text("Subject"), "again");
    EXPECT_EQ(record.current().get_int("Status"), 1);
}

TEST_F(statements, EveryStatementIsPreparedOnTheShippedSchema)
{
    // The commands are numbered from 0 up to command_count, so a newly added one is covered
    // without a change here. Nothing is bound or executed: a misspelt table or column already
    // fails when SQLite prepares the statement.
    for (int c = 0; c < orders_database::command_count; ++c) {
        const auto command = static_cast<orders_database::command>(c);
        EXPECT_NO_THROW(db->run(command)) << orders_database::sql(command);
    }
    // The search for an identical customer must not mention the province; this is the rule by
    // which a customer who differs only in province reuses the existing row.
    EXPECT_EQ(std::string(orders_database::sql(orders_database::qSearchKlant)).find("Provincie"), std::string::npos);
}

} // namespace orders_database_test
