// The seed catalogue as a user meets it: it starts without a logged error,
// every text it shows exists in the plug-in's five languages, and every
// article code it can give prints inside the order's code column.
#include "catalogue/data/plugin_files.h"
#include "catalogue/order/order_tables.h"
#include "catalogue_fixture.h"
#include "platform/db/database.h"

#include <functional>
#include <map>
#include <set>

namespace qrvtest {
namespace catalogue_seed_catalogue_test {

// Fails on log lines that start with "[1] ", apart from those naming the collection logo or
// splash. The log is read only after start() has returned, so it holds what the start-up wrote.
TEST_F(catalogue, the_seed_catalogue_starts_without_a_logged_error)
{
    provide_data();
    start();
    std::vector<std::string> errors;
    for (const std::string& line : log.lines()) {
        // rfind with position 0 can match only at the start of the line, so a "[1] " further on in
        // a message does not count.
        if (line.rfind("[1] ", 0) == 0 && line.find("collection logo") == std::string::npos &&
            line.find("collection splash") == std::string::npos) {
            errors.push_back(line);
        }
    }
    // Comparing with an empty vector, rather than testing for emptiness, makes a failure print the
    // offending lines.
    EXPECT_EQ(errors, std::vector<std::string>{})
        << "(logo and splash lie outside this fixture's data folder)";
}

// Gathers the keys in a set, so one shared by several tables is checked once, then looks each up
// in TranslationRepos.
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
    // Each query selects one column, because the loop below reads column 0 whatever the table.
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
    // Guards against a check that passes because the tables are nearly empty: the 14 fixed keys
    // alone cannot reach it, so the rows must add at least 137 others.
    ASSERT_GT(keys.size(), 150u);
    platform::db::statement text = db.prepare("SELECT * FROM TranslationRepos WHERE TranslationID = :Key");
    for (const std::string& key : keys) {
        text.bind_text("Key", key);
        // A key without a row ends the test here, as there would be no current row to read. An
        // empty text below is only an expectation, so the remaining languages and keys are still
        // reported.
        ASSERT_TRUE(text.next()) << key << " has no texts";
        for (const char* language : {"Dutch", "English", "German", "French", "Spanish"}) {
            EXPECT_NE(text.current().get_text(language), "") << key << " in " << language;
        }
    }
}

// Every code a master code can compose, whichever alternatives its selectors take.
std::set<std::string> composable_codes(platform::db::database& db)
{
    std::map<std::string, int> types;
    std::map<std::string, std::string> atomic;
    std::map<std::string, std::vector<std::string>> parts; // a sequence's parts, a selector's alternatives
    const auto read = [&db](const char* sql, const std::function<void(const platform::db::row&)>& each) {
        platform::db::statement rows = db.prepare(sql);
        while (rows.next()) {
            each(rows.current());
        }
    };
    read("SELECT SubCodeID, SubCodeType FROM Subcodes",
         [&](const auto& r) { types[r.get_text(0)] = static_cast<int>(r.get_int64(1)); });
    read("SELECT SubCodeID, Code FROM SubcodesAtomic", [&](const auto& r) { atomic[r.get_text(0)] = r.get_text(1); });
    // The parts are joined in the order they are pushed, so the sort on SequenceNr decides how the
    // code reads.
    read("SELECT SubCodeID, SequencedSubcodeID FROM SubcodesSequence ORDER BY SubCodeID, SequenceNr",
         [&](const auto& r) { parts[r.get_text(0)].push_back(r.get_text(1)); });
    read("SELECT s.SubCodeID, c.SubcodeID FROM SubcodesSelector s JOIN ConditionalSubcodes c "
         "ON c.ConditionalSubcodeID = s.ConditionalSubcodeID",
         [&](const auto& r) { parts[r.get_text(0)].push_back(r.get_text(1)); });
    // The default joins the conditional alternatives in the same list, since it is one more
    // outcome of the selector. A repeated alternative does no harm, as the results are sets.
    read("SELECT SubCodeID, DefaultCodeID FROM SubcodesSelectorDefaults",
         [&](const auto& r) { parts[r.get_text(0)].push_back(r.get_text(1)); });

    // A std::function, because the lambda must call itself through the captured name.
    std::function<std::set<std::string>(const std::string&, int)> codes = [&](const std::string& id, int depth) {
        std::set<std::string> found;
        // Without this limit a subcode that contains itself would recurse until the stack ran out.
        // A chain nested more than 32 levels below its master code is reported in the same way.
        if (depth > 32) {
            ADD_FAILURE() << id << " reaches itself";
            return found;
        }
        switch (types[id]) {
        case 0:
            found.insert(atomic[id]);
            break;
        case 1:
            // A selector yields one alternative at a time, so its codes are the union of theirs.
            for (const std::string& alternative : parts[id]) {
                const std::set<std::string> more = codes(alternative, depth + 1);
                found.insert(more.begin(), more.end());
            }
            break;
        case 2:
            // Starts from one empty head, since with no head at all the loops would join nothing.
            // Parts giving {A, B} and {1, 2} turn {""} into {A, B} and then into {A1, A2, B1, B2}.
            found.insert("");
            for (const std::string& part : parts[id]) {
                std::set<std::string> joined;
                for (const std::string& head : found) {
                    for (const std::string& tail : codes(part, depth + 1)) {
                        joined.insert(head + tail);
                    }
                }
                found = std::move(joined);
            }
            break;
        default:
            ADD_FAILURE() << id << " has no known type";
        }
        return found;
    };
    std::set<std::string> all;
    read("SELECT MasterCodeID FROM MasterCodes", [&](const auto& r) {
        const std::set<std::string> more = codes(r.get_text(0), 0);
        all.insert(more.begin(), more.end());
    });
    return all;
}

// A code as wide as the order's code column runs into the next column without
// a blank ("VI-ISLAND-22S008"): every code the seed can give, prices, lists or
// names in a constant stays at least one character narrower.
TEST(seed_catalogue, every_article_code_fits_the_code_column_of_the_printed_order)
{
    const printer::column column = printer::order_table().get_column(printer::order_table::col_article_code);
    ASSERT_EQ(column.get_type(), printer::CT_CHARACTERS);
    // One character of the column is kept as the blank before the next one, so a width of 12
    // allows 11. The 16 characters of "VI-ISLAND-22S008" would fail.
    const auto widest = static_cast<std::size_t>(column.get_width()) - 1;
    // Pins the limit, so a change to the column's width shows up here and not only as a looser or
    // stricter check below.
    ASSERT_EQ(widest, 11u);

    zeltest::temp_dir dir("qrvseed");
    const fs::path file = dir / catalogue_database_name;
    build_catalogue_database(file);
    platform::db::database db(file, platform::db::open_mode::read_only);
    // The map's key is the wording that a failure message uses to say where a code came from.
    std::map<std::string, std::set<std::string>> codes = {{"composed by a master code", composable_codes(db)}};
    const std::pair<const char*, const char*> listed[] = {
        {"priced", "SELECT ArticleID FROM Prices"},
        {"an accessory's", "SELECT ArticleCode FROM Accessories"},
        {"a constant's", "SELECT Value FROM CollectionConstants WHERE ID LIKE 'ART\\_%' ESCAPE '\\'"},
    };
    for (const auto& [what, sql] : listed) {
        platform::db::statement rows = db.prepare(sql);
        while (rows.next()) {
            codes[what].insert(rows.current().get_text(0));
        }
    }
    for (const auto& [what, found] : codes) {
        // More than 20 distinct codes are required per source, so the width check cannot pass on a
        // handful of rows.
        EXPECT_GT(found.size(), 20u) << what;
        for (const std::string& code : found) {
            EXPECT_LE(code.size(), widest) << what << " code " << code;
        }
    }
}

} // namespace catalogue_seed_catalogue_test
} // namespace qrvtest
