// The seed catalogue as a user meets it: it starts without a logged error, and
// every text it shows exists in the plug-in's five languages.
#include "catalogue/data/plugin_files.h"
#include "catalogue_fixture.h"
#include "platform/db/database.h"

#include <set>

namespace qrvtest {
namespace catalogue_seed_catalogue_test {

TEST_F(catalogue, the_seed_catalogue_starts_without_a_logged_error)
{
    provide_data();
    start();
    std::vector<std::string> errors;
    for (const std::string& line : log.lines()) {
        if (line.rfind("[1] ", 0) == 0 && line.find("collection logo") == std::string::npos &&
            line.find("collection splash") == std::string::npos) {
            errors.push_back(line);
        }
    }
    EXPECT_EQ(errors, std::vector<std::string>{})
        << "(logo and splash lie outside this fixture's data folder)";
}

TEST(seed_catalogue, every_key_the_catalogue_shows_has_a_text_in_five_languages)
{
    zeltest::temp_dir dir("qrvseed");
    const fs::path file = dir / catalogue_database_name;
    build_catalogue_database(file);
    platform::db::database db(file, platform::db::open_mode::read_only);

    // The keys the seed's rows name, and the fixed keys the collection shows.
    std::set<std::string> keys = {"SUBCOL_1_INTERIORS", "SUBCOL_2_DOORS", "SUBCOL_3_TURNING_DOORS",
                                  "SUBCOL_5_BREKKO",    "SUBCOL_7_VELMO", "SUBCOL_8_BRANTEL",
                                  "SUBCOL_8_PELLAM",    "LAYER_FRONTS",   "SUBCOL_PANELLING",
                                  "GT_TOPVIEW",         "GT_DOORS",       "PRN_INTERIORS_CONSTRUCTION",
                                  "GT_OBSOLETE",        "EOO_CAT_ROOT"};
    const char* named[] = {"SELECT ColorID FROM Colors",
                           "SELECT TranslationID FROM AccCategories",
                           "SELECT TranslationID FROM AccSubCats",
                           "SELECT AccessoryID FROM Accessories",
                           "SELECT TranslationID FROM ExtraObjCats",
                           "SELECT TranslationID FROM ExtraObjTypes",
                           "SELECT Name FROM Priceregions"};
    for (const char* sql : named) {
        platform::db::statement rows = db.prepare(sql);
        while (rows.next()) {
            keys.insert(rows.current().get_text(0));
        }
    }
    ASSERT_GT(keys.size(), 150u);
    platform::db::statement text = db.prepare("SELECT * FROM TranslationRepos WHERE TranslationID = :Key");
    for (const std::string& key : keys) {
        text.bind_text("Key", key);
        ASSERT_TRUE(text.next()) << key << " has no texts";
        for (const char* language : {"Dutch", "English", "German", "French", "Spanish"}) {
            EXPECT_NE(text.current().get_text(language), "") << key << " in " << language;
        }
    }
}

} // namespace catalogue_seed_catalogue_test
} // namespace qrvtest
