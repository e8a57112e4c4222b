/*
 * Opens damaged, missing and WAL-mode files in the different open modes, and checks both the error
 * and what is on disk afterwards. The damaged files are made by altering the bytes of a real
 * database, which is built once, read into memory and removed. Opening may neither change a bad
 * file nor create a missing one unless the mode is create. The last test covers the unchanging
 * mode, which must read a WAL database without leaving files beside it.
 */
#include "platform/db/database.h"
#include "platform/db/db_error.h"

#include "support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace platform_database_file_test {

using namespace platform::db;

// A real database of several pages.
std::string valid_database_bytes(const zeltest::temp_dir& dir)
{
    fs::path file = dir / "valid.sqlite";
    {
        // The inner block closes the database before its bytes are read, so that the file is
        // complete by then.
        database db(file, open_mode::create);
        db.execute("CREATE TABLE T (Text TEXT)");
        statement insert = db.prepare("INSERT INTO T VALUES (:Text)");
        // 200 rows of 100 characters are 20000 bytes of text, more than the four pages of 4096
        // (16384 bytes) that the caller requires.
        for (int i = 0; i < 200; ++i) {
            insert.bind_text("Text", std::string(100, static_cast<char>('a' + i % 26))).execute();
        }
    }
    std::string bytes = zeltest::read_file(file);
    fs::remove(file);
    return bytes;
}

struct bad_file_case
{
    const char* name;
    std::string bytes;
    const char* reason;
};

TEST(DatabaseFile, BadFilesGiveAnErrorNamingTheFile)
{
    zeltest::temp_dir dir;
    std::string valid = valid_database_bytes(dir);
    // The cases below cut and overwrite at multiples of 4096. With a smaller file, "cut after the
    // first page" could remove nothing.
    ASSERT_GT(valid.size(), 4u * 4096);
    std::string bad_page_size = valid;
    // Bytes 16 and 17 of the SQLite header hold the page size, high byte first: 0x0300 is 768,
    // which is not a power of two.
    bad_page_size[16] = 0x03;
    bad_page_size[17] = 0x00;
    std::string damaged_schema = valid;
    // The first 100 bytes are the file header and stay intact, so the damage shows only when the
    // schema behind them is read.
    for (std::size_t i = 100; i < 4096; ++i) {
        damaged_schema[i] = static_cast<char>(0xA5);
    }
    // The strings with zero bytes are given an explicit length, because a plain literal would end
    // at its first zero.
    const bad_file_case cases[] = {
        {"empty file", "", "empty"},
        {"text file", "[Debug]\nShowSplashScreen=1\n", "not an SQLite database"},
        {"short file with the magic", std::string("SQLite format 3\0", 16), "not an SQLite database"},
        {"Jet database", std::string("\0\1\0\0Standard Jet DB\0", 20) + std::string(4000, '\0'), "not an SQLite database"},
        {"cut after the first page", valid.substr(0, 4096), "truncated"},
        {"cut in the middle of a page", valid.substr(0, valid.size() - 1000), "truncated"},
        {"page size not a power of two", bad_page_size, "page size"},
        {"garbage schema page", damaged_schema, ""},
    };
    for (const bad_file_case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path file = dir / "bad.sqlite";
        zeltest::write_file(file, c.bytes);
        for (open_mode mode : {open_mode::read_only, open_mode::read_write}) {
            try {
                database db(file, mode);
                // Some damage may show only when the schema or the rows are read, so preparing and
                // stepping belong to the same try as opening.
                statement s = db.prepare("SELECT * FROM T");
                while (s.next()) {
                }
                FAIL() << "opened and read";
            } catch (const db_error& e) {
                EXPECT_EQ(e.database_file(), file);
                EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
                EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
            }
        }
        // Checked after both modes, so that opening for writing is covered as well.
        EXPECT_EQ(zeltest::read_file(file), c.bytes) << "a bad file was changed";
    }
}

TEST(DatabaseFile, MissingFileIsCreatedOnlyWhenAsked)
{
    zeltest::temp_dir dir;
    for (open_mode mode : {open_mode::read_only, open_mode::read_write}) {
        try {
            database db(dir / "none.sqlite", mode);
            FAIL() << "opened";
        } catch (const db_error& e) {
            EXPECT_NE(e.reason().find("does not exist"), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(fs::exists(dir / "none.sqlite"));
    // A folder in place of a file is refused as well.
    EXPECT_THROW(database(dir.path(), open_mode::read_only), db_error);
    {
        database db(dir / "new.sqlite", open_mode::create);
        db.execute("CREATE TABLE T (A)");
    }
    database reopened(dir / "new.sqlite", open_mode::read_only);
    EXPECT_THROW(reopened.execute("INSERT INTO T VALUES (1)"), db_error);
}

std::vector<std::string> names_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

int count_of(const database& db)
{
    statement s = db.prepare("SELECT COUNT(*) AS N FROM T");
    // COUNT(*) gives one row even for an empty table, so -1 can't be mistaken for a count.
    return s.next() ? static_cast<int>(s.current().get_int("N")) : -1;
}

TEST(DatabaseFile, AnUnchangingFileInWalModeIsReadWithNothingMadeBesideIt)
{
    zeltest::temp_dir dir;
    // Characters with a meaning in an SQLite URI stand in the name.
    const fs::path folder = dir / "cat 100% #1?";
    fs::create_directories(folder);
    const fs::path file = folder / "catalogue.sqlite";
    {
        database db(file, open_mode::create);
        db.prepare("PRAGMA journal_mode = WAL").next();
        db.execute("CREATE TABLE T (A)");
        db.execute("INSERT INTO T VALUES (1), (2)");
    }
    // The last connection to close moves the WAL into the database and deletes it. The test needs
    // this clean start to notice a file made later.
    ASSERT_EQ(names_in(folder), std::vector<std::string>{"catalogue.sqlite"});
    {
        database db(file, open_mode::unchanging);
        EXPECT_EQ(count_of(db), 2);
        EXPECT_EQ(names_in(folder), std::vector<std::string>{"catalogue.sqlite"}) << "while it is open";
        EXPECT_THROW(db.execute("INSERT INTO T VALUES (3)"), db_error);
    }
    EXPECT_EQ(names_in(folder), std::vector<std::string>{"catalogue.sqlite"});

    // Rows still in a WAL file beside it are read.
    database writer(file, open_mode::read_write);
    // Without automatic checkpoints, and with the writer still open, the third row stays in the
    // WAL file. A reader that looked only at the main file would count 2.
    writer.execute("PRAGMA wal_autocheckpoint = 0");
    writer.execute("INSERT INTO T VALUES (3)");
    ASSERT_TRUE(fs::exists(folder / "catalogue.sqlite-wal"));
    database reader(file, open_mode::unchanging);
    EXPECT_EQ(count_of(reader), 3);
}

} // namespace platform_database_file_test
