/*
 * Exercises the database wrapper on a real SQLite file: binding, field conversion, stored rows,
 * resets, transactions and scripts. Each test gets its own folder and database from the fixture,
 * with two tables that start empty. The usual path is prepare, bind, next, then current for the
 * row's fields, and most checks are about leaving that path: a missing value, an unknown name, or
 * a row asked for before the first or after the last. Errors are compared by their words as well
 * as their type, because they have to name the database, the field or the statement.
 */
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/db/stored_rows.h"
#include "platform/db/transaction.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform_database_test {

using namespace platform::db;
namespace fs = std::filesystem;

struct database_fixture : ::testing::Test
{
    zeltest::temp_dir dir;
    // Declared after dir, so it is made once the folder exists and closed before the folder is
    // destroyed.
    database db{dir / "t.sqlite", open_mode::create};

    database_fixture()
    {
        db.execute_script("CREATE TABLE Klant (Klant_ID INTEGER PRIMARY KEY AUTOINCREMENT, Achternaam TEXT NOT NULL "
                          "DEFAULT '', Deleted INTEGER NOT NULL DEFAULT 0);\n"
                          "CREATE TABLE Wall (RoomID TEXT COLLATE NOCASE, WallID TEXT, X1 INTEGER, Reflection REAL);",
                          "fixture");
    }

    int count(const std::string& table)
    {
        // SQL allows no parameter in place of a table name, so the name is joined into the text.
        // The column has no alias and is read by its index.
        statement s = db.prepare("SELECT COUNT(*) FROM " + table);
        s.next();
        return static_cast<int>(s.current().get_int64(0));
    }
};

using Database = database_fixture;

// SQLite keeps no memory statistics (nothing reads them; they take a mutex of
// the whole process at every allocation): with a connection open and rows
// written, it counts no memory in use and no highest use.
TEST_F(Database, SQLiteKeepsNoMemoryStatistics)
{
    for (int i = 0; i < 20; ++i) {
        db.execute("INSERT INTO Klant (Achternaam) VALUES ('Verbeek')");
    }
    // Proves that the rows were written, so the zeros below don't come from an idle connection.
    ASSERT_EQ(count("Klant"), 20);
    EXPECT_EQ(sqlite3_memory_used(), 0);
    // The argument 0 reads the highest use without resetting it.
    EXPECT_EQ(sqlite3_memory_highwater(0), 0);
}

TEST_F(Database, TextParametersArriveUnchanged)
{
    std::string all_bytes;
    // Starts at 1 and leaves out the zero byte, which gives 255 different bytes, many of them not
    // valid UTF-8 in this order.
    for (int c = 1; c < 256; ++c) {
        all_bytes += static_cast<char>(c);
    }
    const std::string values[] = {
        "O'Brien", "\"quoted\"", "'); DROP TABLE Klant; --", "Robert'); DELETE FROM Klant WHERE ('1'='1",
        ":Achternaam", "?", "", "van 't Hof", "Müller–Lüdenscheidt €", "\xff\xfe not UTF-8 \xc3", all_bytes,
    };
    // Both statements are prepared once and used for every value, so binding must also make a
    // finished statement ready to run again.
    statement insert = db.prepare("INSERT INTO Klant (Achternaam) VALUES (:Achternaam)");
    statement find = db.prepare("SELECT * FROM Klant WHERE Achternaam = :Achternaam");
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        insert.bind_text(":Achternaam", value).execute();
        std::int64_t id = db.last_insert_id();
        // The name is given here without its colon and in another letter case than in the SQL. The
        // insert above uses the colon, and both forms must reach the parameter.
        find.bind_text("achternaam", value);
        ASSERT_TRUE(find.next());
        EXPECT_EQ(find.current().get_text("Achternaam"), value);
        EXPECT_EQ(find.current().get_int64("Klant_ID"), id);
        // The values all differ, so exactly one row may match.
        EXPECT_FALSE(find.next());
    }
    // Had any of the values run as SQL, rows or the whole table would be gone.
    EXPECT_EQ(count("Klant"), static_cast<int>(std::size(values)));
}

TEST_F(Database, FieldsAreFoundWithoutRegardToLetterCase)
{
    db.execute("INSERT INTO Wall VALUES ('Room1', 'W1', 40000, 0.25)");
    statement s = db.prepare("SELECT * FROM Wall WHERE RoomID = :RoomID");
    s.bind_text("RoomID", "ROOM1"); // the column compares without letter case
    ASSERT_TRUE(s.next());
    row r = s.current();
    EXPECT_EQ(r.get_text("wallid"), "W1");
    EXPECT_EQ(r.get_int("x1"), 40000);
    // 0.25 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(r.get_double("REFLECTION"), 0.25);
    EXPECT_TRUE(r.has_field("roomId"));
    EXPECT_FALSE(r.has_field("Y1"));
    try {
        r.get_int("Y1");
        FAIL() << "no exception";
    } catch (const db_error& e) {
        EXPECT_NE(e.reason().find("no field Y1"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("t.sqlite"), std::string::npos) << e.what();
    }
}

// One SQL literal and what each getter must make of it; -999 stands for a db_error and so cannot
// be used as an expected value.
struct conversion_case
{
    const char* sql_value;
    const char* text;
    std::int64_t integer; // -999: a conversion error
    double real;          // -999: a conversion error
    int truth;            // -999: a conversion error
};

TEST_F(Database, FieldsConvertAsTheReadersExpect)
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Spaces around a number are
    // ignored for numbers but kept in the text. '1.5e3' reads as the real 1500 but is refused as
    // an integer. Words such as 'true' are read only as a truth value, and any number except 0 is
    // true, -1 included.
    const conversion_case cases[] = {
        {"NULL", "", 0, 0.0, 0},
        {"42", "42", 42, 42.0, 1},
        {"-1", "-1", -1, -1.0, 1},
        {"0", "0", 0, 0.0, 0},
        {"2.5", "2.5", 3, 2.5, 1},
        {"-2.5", "-2.5", -3, -2.5, 1},
        {"' 17 '", " 17 ", 17, 17.0, 1},
        {"'1.5e3'", "1.5e3", -999, 1500.0, 1},
        {"'abc'", "abc", -999, -999, -999},
        {"'true'", "true", -999, -999, 1},
        {"'FALSE'", "FALSE", -999, -999, 0},
        {"''", "", -999, -999, -999},
    };
    // The statement's own row and the same row stored: the same values and
    // the same failures, in the same words.
    const auto check = [](const auto& r, const conversion_case& c) {
        EXPECT_EQ(r.get_text("value"), c.text);
        // NULL and 0 give the same numbers, so only is_null tells them apart.
        EXPECT_EQ(r.is_null("Value"), std::string(c.sql_value) == "NULL");
        if (c.integer == -999) {
            EXPECT_THROW(r.get_int64("Value"), db_error);
        } else {
            EXPECT_EQ(r.get_int64("Value"), c.integer);
        }
        if (c.real == -999) {
            EXPECT_THROW(r.get_double("Value"), db_error);
        } else {
            EXPECT_DOUBLE_EQ(r.get_double("Value"), c.real);
        }
        if (c.truth == -999) {
            EXPECT_THROW(r.get_bool("Value"), db_error);
        } else {
            EXPECT_EQ(r.get_bool("Value"), c.truth == 1);
        }
    };
    for (const conversion_case& c : cases) {
        SCOPED_TRACE(c.sql_value);
        // The literal is joined into the SQL rather than bound, so that it keeps its own type: 2.5
        // is a real, ' 17 ' is text.
        const std::string sql = std::string("SELECT ") + c.sql_value + " AS Value";
        statement s = db.prepare(sql);
        ASSERT_TRUE(s.next());
        check(s.current(), c);
        // A second statement, because the first has already been stepped onto its only row.
        statement again = db.prepare(sql);
        stored_rows stored = stored_rows::read(again);
        EXPECT_FALSE(stored.failed());
        ASSERT_TRUE(stored.next());
        SCOPED_TRACE("stored");
        check(stored.current(), c);
        EXPECT_FALSE(stored.next());
    }
    statement big = db.prepare("SELECT 3000000000 AS Big");
    big.next();
    // 3000000000 is above 2147483647, the largest 32-bit int. get_int must refuse it rather than
    // wrap, while get_int64 reads it.
    EXPECT_THROW(big.current().get_int("Big"), db_error);
    EXPECT_EQ(big.current().get_int64("big"), 3000000000);
    statement big_again = db.prepare("SELECT 3000000000 AS Big");
    stored_rows big_stored = stored_rows::read(big_again);
    ASSERT_TRUE(big_stored.next());
    EXPECT_THROW(big_stored.current().get_int("Big"), db_error);
    EXPECT_EQ(big_stored.current().get_int64("big"), 3000000000);
}

// Rows read whole are walked later, after their database object has gone,
// with the statement's failures in its words: a field that cannot be read
// fails when it is read, naming the database, the field and the statement;
// a failure while stepping comes after the rows read before it.
TEST_F(Database, StoredRowsAreWalkedLaterWithTheStatementsFailuresWhereItWouldFail)
{
    // Reflection is a REAL column, but SQLite keeps text that is no number as text, so 'shiny' is
    // stored as it stands.
    db.execute_script("INSERT INTO Wall VALUES ('R', 'W1', 10, 0.5);\n"
                      "INSERT INTO Wall VALUES ('R', 'W2', 20, 'shiny');\n"
                      "INSERT INTO Wall VALUES ('R', 'W3', 30, 0.75);\n"
                      "INSERT INTO Wall VALUES ('R', 'W4', 40, 1.0);",
                      "rows");
    const fs::path file = dir / "t.sqlite";
    // Declared outside the block, so that both outlive the reader and its statements.
    stored_rows walls;
    stored_rows stopped;
    {
        database reader(file, open_mode::unchanging);
        statement all = reader.prepare("SELECT * FROM Wall ORDER BY WallID");
        walls = stored_rows::read(all);
        // The third row's second column overflows while it is stepped to.
        statement failing = reader.prepare(
            "SELECT WallID, CASE WHEN X1 = 30 THEN abs(-9223372036854775807 - 1) ELSE X1 END AS X "
            "FROM Wall");
        // read does not throw at the failure. It keeps the two rows before it and saves the error
        // for the walk.
        stopped = stored_rows::read(failing);
    }
    EXPECT_FALSE(walls.failed());
    EXPECT_EQ(walls.size(), 4u);
    EXPECT_THROW(walls.current(), db_error); // before the first row
    std::vector<std::string> ids;
    int x_sum = 0;
    while (walls.next()) {
        const stored_row row = walls.current();
        ids.push_back(row.get_text("wallid"));
        x_sum += row.get_int("X1");
        if (ids.back() == "W2") {
            try {
                row.get_double("Reflection");
                // ADD_FAILURE rather than FAIL, so that the walk goes on and the checks after the
                // loop still run.
                ADD_FAILURE() << "no exception";
            } catch (const db_error& e) {
                EXPECT_EQ(e.database_file(), file);
                EXPECT_EQ(e.reason(),
                          "field Reflection holds 'shiny', not a number in \"SELECT * FROM Wall ORDER BY WallID\"");
            }
        }
    }
    // W3 and W4 are in the list, so the unreadable field in W2 did not end the walk.
    EXPECT_EQ(ids, (std::vector<std::string>{"W1", "W2", "W3", "W4"}));
    EXPECT_EQ(x_sum, 10 + 20 + 30 + 40);
    EXPECT_FALSE(walls.next()); // stays at its end

    // The failure is known before the first step, so a caller can ask for it without walking the
    // rows.
    EXPECT_TRUE(stopped.failed());
    EXPECT_EQ(stopped.size(), 2u);
    ASSERT_TRUE(stopped.next());
    EXPECT_EQ(stopped.current().get_int("X"), 10);
    ASSERT_TRUE(stopped.next());
    EXPECT_EQ(stopped.current().get_text("WallID"), "W2");
    try {
        // The third step throws where the statement itself would have: after rows 10 and 20, in
        // place of row 30.
        stopped.next();
        ADD_FAILURE() << "no exception";
    } catch (const db_error& e) {
        EXPECT_NE(e.reason().find("integer overflow"), std::string::npos) << e.what();
        EXPECT_EQ(e.database_file(), file);
    }
    EXPECT_THROW(stopped.current(), db_error);
}

TEST_F(Database, ParametersMustBeNamedKnownAndBound)
{
    // Only the :name form is accepted; a bare ? and @Id are refused when the statement is
    // prepared.
    EXPECT_THROW(db.prepare("SELECT * FROM Klant WHERE Klant_ID = ?"), db_error);
    EXPECT_THROW(db.prepare("SELECT * FROM Klant WHERE Klant_ID = @Id"), db_error);
    EXPECT_THROW(db.prepare("SELECT 1; SELECT 2"), db_error);
    EXPECT_THROW(db.prepare("SELEKT 1"), db_error);
    EXPECT_THROW(db.prepare("   -- nothing\n"), db_error);
    // A comment after the single statement is no second statement. An exception here would fail
    // the test.
    db.prepare("SELECT 1; -- a comment after the statement\n");

    statement s = db.prepare("SELECT * FROM Klant WHERE Klant_ID = :Klant_ID AND Deleted = :Deleted");
    try {
        s.bind_int("Order_ID", 1);
        FAIL() << "no exception";
    } catch (const db_error& e) {
        EXPECT_NE(e.reason().find("no parameter :Order_ID"), std::string::npos) << e.what();
    }
    // Only one of the two parameters gets a value, so the step below has to name the other.
    s.bind_int(":KLANT_ID", 1);
    try {
        s.next();
        FAIL() << "no exception";
    } catch (const db_error& e) {
        EXPECT_NE(e.reason().find(":Deleted has no value"), std::string::npos) << e.what();
    }
    // The failed step leaves the statement usable: the first value is still bound, and adding the
    // missing one is enough. No row is found because Klant is empty.
    s.bind_bool("Deleted", false);
    EXPECT_FALSE(s.next());
}

TEST_F(Database, RowsAreWalkedOnceUntilResetAndRebindingStartsOver)
{
    db.execute_script("INSERT INTO Wall VALUES ('A', 'W1', 1, 0); INSERT INTO Wall VALUES ('A', 'W2', 2, 0);"
                      "INSERT INTO Wall VALUES ('B', 'W1', 3, 0);");
    statement s = db.prepare("SELECT * FROM Wall WHERE RoomID = :RoomID ORDER BY WallID");
    s.bind_text("RoomID", "A");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.current().get_text("WallID"), "W1");
    // Only W1 of room A has been read. The next row must be B's, with X1 = 3, and not A's second
    // with X1 = 2.
    s.bind_text("RoomID", "B"); // in the middle of the rows
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.current().get_int("X1"), 3);
    EXPECT_FALSE(s.next());
    EXPECT_FALSE(s.next()) << "a finished statement must not start again by itself";
    EXPECT_THROW(s.current(), db_error);
    s.reset();
    // reset keeps the bound value, so room B's row comes again without a new bind.
    EXPECT_TRUE(s.next());
}

TEST_F(Database, StatementsOutliveTheirDatabaseObject)
{
    // Optional, so that the statement can be made inside the block and live on after it.
    std::optional<statement> s;
    {
        database other(dir / "t.sqlite", open_mode::read_only);
        s.emplace(other.prepare("SELECT COUNT(*) AS N FROM Klant"));
    }
    // The statement has to keep the connection open by itself, since the object that prepared it
    // is gone.
    ASSERT_TRUE(s->next());
    EXPECT_EQ(s->current().get_int("N"), 0);
}

TEST_F(Database, ExecuteCountsChangesAndLastInsertIds)
{
    statement insert = db.prepare("INSERT INTO Klant (Achternaam) VALUES (:Achternaam)");
    EXPECT_EQ(insert.bind_text("Achternaam", "a").execute(), 1);
    EXPECT_EQ(db.last_insert_id(), 1);
    EXPECT_EQ(insert.bind_text("Achternaam", "b").execute(), 1);
    EXPECT_EQ(db.last_insert_id(), 2);
    // execute returns the number of changed rows, here both rows inserted above.
    EXPECT_EQ(db.prepare("UPDATE Klant SET Deleted = TRUE").execute(), 2);
    EXPECT_EQ(db.changes(), 2);
    statement max = db.prepare("SELECT MAX(Klant_ID) FROM Klant");
    ASSERT_TRUE(max.next());
    EXPECT_EQ(max.current().get_int64(0), 2);
    // The result has one column, so index 1 is out of range and must throw.
    EXPECT_THROW(max.current().get_int64(1), db_error);
}

TEST_F(Database, TransactionsCommitOrRollBack)
{
    // Prepared before any transaction and used in all of them, so neither a commit nor a rollback
    // may make it unusable.
    statement insert = db.prepare("INSERT INTO Klant (Achternaam) VALUES (:Achternaam)");
    {
        transaction t(db);
        insert.bind_text("Achternaam", "kept").execute();
        t.commit();
    }
    EXPECT_FALSE(db.in_transaction());
    try {
        transaction t(db);
        insert.bind_text("Achternaam", "lost").execute();
        EXPECT_TRUE(db.in_transaction());
        // The exception destroys the transaction before commit is reached, and that alone must
        // undo the insert.
        throw std::runtime_error("failure in the middle");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(db.in_transaction());
    EXPECT_EQ(count("Klant"), 1);
    {
        transaction outer(db);
        insert.bind_text("Achternaam", "outer").execute();
        {
            // A transaction inside another on the same connection. It ends without a commit, so
            // only its own insert is undone and the outer one can still commit.
            transaction inner(db);
            insert.bind_text("Achternaam", "inner").execute();
        } // inner rolled back alone
        outer.commit();
    }
    statement names = db.prepare("SELECT Achternaam FROM Klant ORDER BY Klant_ID");
    std::vector<std::string> found;
    while (names.next()) {
        found.push_back(names.current().get_text("Achternaam"));
    }
    // "lost" went with the exception and "inner" with its own block, so two of the four inserts
    // remain.
    EXPECT_EQ(found, (std::vector<std::string>{"kept", "outer"}));
}

TEST_F(Database, ScriptErrorsNameSourceAndLine)
{
    try {
        db.execute_script("INSERT INTO Klant (Achternaam) VALUES ('a');\n\n  INSERT INTO Nowhere VALUES (1);\n", "seed.sql");
        FAIL() << "no exception";
    } catch (const db_error& e) {
        EXPECT_NE(e.reason().find("seed.sql line 3"), std::string::npos) << e.what();
        EXPECT_NE(e.reason().find("Nowhere"), std::string::npos) << e.what();
    }
    // A script offers no way to bind values, so a parameter in it is an error.
    EXPECT_THROW(db.execute_script("SELECT :x;"), db_error);
}

} // namespace platform_database_test
