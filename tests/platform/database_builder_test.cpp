/*
 * Builds databases from manifest files into a fresh temporary folder and checks three things: the
 * rows that come out, the words of the errors, and which files remain. The good manifest is first
 * read back through the database class. The failing ones must throw an error that names the source
 * and leave the folder as it was. Manifest parsing is also tested by itself, without building
 * anything.
 */
#include "platform/db/database.h"
#include "platform/db/database_builder.h"
#include "platform/db/db_error.h"

#include "util/zel_exception.h"

#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace platform_database_builder_test {

using namespace platform::db;

const fs::path fixtures = fs::path(ZEL_TEST_FIXTURES_DIR) / "platform" / "db";

std::vector<std::string> folder_entries(const fs::path& dir)
{
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) {
        names.push_back(e.path().filename().string());
    }
    // A directory iterator gives its entries in no fixed order, so they are sorted to compare with
    // a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DatabaseBuilder, BuildsFromTheManifestInOrder)
{
    zeltest::temp_dir dir;
    // Nobody creates "sub" beforehand, so the build has to make the target's folder itself.
    fs::path target = dir / "sub" / "small.sqlite";
    build_database_from_manifest(fixtures / "small.manifest", target);
    // The whole listing is compared, so a temporary or journal file left beside the target fails
    // the test too.
    EXPECT_EQ(folder_entries(dir / "sub"), std::vector<std::string>{"small.sqlite"});

    database db(target, open_mode::read_only);
    statement texts = db.prepare("SELECT * FROM TranslationRepos ORDER BY rowid");
    std::vector<std::string> keys;
    while (texts.next()) {
        keys.push_back(texts.current().get_text("TranslationID"));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"UIGEN_CONFIRM", "UIERR_TITLE", "MULTI_LINE"}));
    statement multi = db.prepare("SELECT * FROM TranslationRepos WHERE TranslationID = :Key");
    multi.bind_text("Key", "MULTI_LINE");
    ASSERT_TRUE(multi.next());
    EXPECT_EQ(multi.current().get_text("German"), "Zeile 1\nZeile 2");
    EXPECT_EQ(multi.current().get_text("Spanish"), "Línea 1\nLínea 2");
    // A language that the manifest does not give has no column at all, rather than an empty one.
    EXPECT_FALSE(multi.current().has_field("Italian"));
    statement items = db.prepare("SELECT SUM(Size) AS Total FROM Item");
    ASSERT_TRUE(items.next());
    EXPECT_EQ(items.current().get_int("Total"), 3);
}

TEST(DatabaseBuilder, FailedBuildLeavesNoDatabase)
{
    zeltest::temp_dir dir;
    fs::path target = dir / "broken.sqlite";
    try {
        build_database_from_manifest(fixtures / "broken.manifest", target);
        // FAIL() returns from the test and throws nothing, so the catch below cannot mistake it
        // for the expected error.
        FAIL() << "built";
    } catch (const db_error& e) {
        EXPECT_EQ(e.database_file(), target);
        EXPECT_NE(e.reason().find("broken.sql line 4"), std::string::npos) << e.what();
        EXPECT_NE(e.reason().find("Missing"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(folder_entries(dir.path()).empty()) << "a half database or a temporary file was left";
}

TEST(DatabaseBuilder, FailedRebuildKeepsThePreviousDatabase)
{
    zeltest::temp_dir dir;
    fs::path target = dir / "db.sqlite";
    build_database_from_manifest(fixtures / "small.manifest", target);
    // The bytes of the whole file are kept, because a query could miss a change outside the rows
    // it reads.
    std::string before = zeltest::read_file(target);
    // The two builds fail for different reasons: one in an SQL script, the other on a translation
    // key that is already in the table.
    const char* failing[] = {"broken.manifest", "repeated_keys.manifest"};
    for (const char* manifest : failing) {
        SCOPED_TRACE(manifest);
        EXPECT_THROW(build_database_from_manifest(fixtures / manifest, target), db_error);
        EXPECT_EQ(zeltest::read_file(target), before);
        EXPECT_EQ(folder_entries(dir.path()), std::vector<std::string>{"db.sqlite"});
    }
}

TEST(DatabaseBuilder, RepeatedKeysAndMissingSourcesAreNamed)
{
    zeltest::temp_dir dir;
    try {
        build_database_from_manifest(fixtures / "repeated_keys.manifest", dir / "r.sqlite");
        FAIL() << "built";
    } catch (const db_error& e) {
        // The part starts at the file name and runs through the key and the table, so all three
        // must stand in one message.
        EXPECT_NE(e.reason().find("keys_repeated.tsv': key UIERR_TITLE is already in TranslationRepos"),
                  std::string::npos)
            << e.what();
    }
    try {
        // The step list is passed directly, without a manifest. Nothing wrote absent.sql, so
        // reading the source is what fails.
        build_database(dir / "m.sqlite", {{build_step::kind::sql, dir / "absent.sql", "", {}}});
        FAIL() << "built";
    } catch (const db_error& e) {
        EXPECT_NE(e.reason().find("absent.sql' cannot be read"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(folder_entries(dir.path()).empty());
}

struct manifest_case
{
    const char* text;
    const char* message_part;
};

TEST(DatabaseBuilder, BadManifestLinesAreNamed)
{
    const manifest_case cases[] = {
        {"sql\n", "line 1: expected"},
        {"# c\nsql a.sql b.sql\n", "line 2: expected"},
        {"translations keys.tsv\n", "line 1: expected"},
        {"translations keys.tsv Bad-Table\n", "line 1: 'Bad-Table' is not a table name"},
        {"copy a b\n", "line 1: expected"},
    };
    zeltest::temp_dir dir;
    for (const manifest_case& c : cases) {
        SCOPED_TRACE(c.text);
        zeltest::write_file(dir / "m.manifest", c.text);
        try {
            read_build_manifest(dir / "m.manifest");
            FAIL() << "accepted";
        } catch (const zel_msg_exception& e) {
            EXPECT_NE(e.message().find("m.manifest"), std::string::npos) << e.message();
            EXPECT_NE(e.message().find(c.message_part), std::string::npos) << e.message();
        }
    }
    std::vector<build_step> steps = read_build_manifest(fixtures / "small.manifest");
    // ASSERT stops the test here if the count is wrong, since steps[1] would otherwise be read out
    // of range.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1].type, build_step::kind::translations);
    // The manifest's file names are resolved against the manifest's own folder, not the working
    // directory.
    EXPECT_EQ(steps[1].file, fixtures / "keys_small.tsv");
    EXPECT_EQ(steps[1].table, "TranslationRepos");
    EXPECT_EQ(steps[1].languages.size(), 5u);
}

} // namespace platform_database_builder_test
