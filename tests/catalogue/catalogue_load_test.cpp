// What the start-up reads besides colours and constants: the translations of
// the catalogue and of the retailer's edition, the accessory catalogue and the
// tree of extra orderable objects. Each fixture is the seed catalogue with one
// change.
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/eo/eo_catalogue.h"
#include "modelbase/translation_repository.h"
#include "util/zel_exception.h"

#include <functional>

namespace qrvtest {
namespace catalogue_catalogue_load_test {

// Starts the collection on seed databases with small changes and compares the loaded translations,
// accessories and extra objects with what the tables hold. The two trees are flattened into
// indented lines, so that order, depth and membership can be checked together by comparing
// strings. The outline helpers read the current collection and therefore need a successful start
// first. Failed starts are judged by the beginning of their message, and where several run in one
// test the globals are released in between.
const int italian = zel::language_index("Italian");
const int spanish = zel::language_index("Spanish");

TEST_F(catalogue, translations_hold_five_languages_and_the_retailer_four)
{
    provide_data();
    start();
    // Without this the loop below would pass on an empty repository without checking anything.
    ASSERT_FALSE(catalogue_translations.get_entries().empty());
    // A language the table does not hold reads as "", not as the key or another language's text.
    for (const auto& [key, entry] : catalogue_translations.get_entries()) {
        EXPECT_EQ(entry->get_text(italian), "") << key;
    }
    const zel::dict_entry* white = catalogue_translations.get_dict_entry("COL_A003_WIT");
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->get_text(zel::language_index("German")), "Weiß");
    EXPECT_EQ(white->get_text(spanish), "Blanco");

    // The retailer's texts live in a repository of their own, owned by the collection, while the
    // catalogue's are in a global.
    const zel::translation_repository& retailer = get_collection()->get_retailer_translations();
    ASSERT_FALSE(retailer.get_entries().empty());
    for (const auto& [key, entry] : retailer.get_entries()) {
        EXPECT_EQ(entry->get_text(spanish), "") << key;
        EXPECT_EQ(entry->get_text(italian), "") << key;
    }
    EXPECT_EQ(retailer.get_dict_entry("SUBCOL_2_DOORS")->get_text(zel::language_index("Dutch")),
              "Solmeda schuifdeuren");
}

TEST_F(catalogue, an_empty_translation_table_starts_with_the_keys_as_texts)
{
    // The tables are emptied, not dropped: a readable table without rows is no failure, whereas a
    // missing one stops the start, as the next test shows.
    provide_data({"DELETE FROM TranslationRepos; DELETE FROM TranslationRepos_Solmeda;"});
    start();
    EXPECT_TRUE(catalogue_translations.get_entries().empty());
    EXPECT_EQ(get_collection()->get_subcollections()->at("SUBCOL_2_DOORS")->get_display_name(),
              "SUBCOL_2_DOORS");
}

TEST_F(catalogue, an_unreadable_retailer_table_stops_the_start)
{
    provide_data({"DROP TABLE TranslationRepos_Solmeda;"});
    const std::string message = start_failure();
    EXPECT_EQ(message.rfind("Unable to initialize collection translation repository, exception: ", 0), 0u) << message;
    EXPECT_EQ(get_collection(), nullptr);
}

// The catalogue's texts are read beside its colours: an unreadable text table
// stops the start with the texts' message, also when the colours cannot be
// read either, and the colours' own failure is told when the texts are whole.
TEST_F(catalogue, an_unreadable_text_table_is_told_before_the_colours)
{
    // One broken database: change is the SQL run after the shipped steps, message_start the text
    // the failure must begin with.
    struct case_row
    {
        const char* name;
        const char* change;
        const char* message_start;
    };
    const char* const texts = "Unable to initialize collection translation repository, exception: ";
    // The second and third rows break texts and colours together, so the start of the message
    // shows which of the two failures is reported.
    const case_row cases[] = {
        {"the catalogue's texts", "DROP TABLE TranslationRepos;", texts},
        {"both text tables and the colours",
         "DROP TABLE TranslationRepos; DROP TABLE TranslationRepos_Solmeda; DROP TABLE Colors;", texts},
        {"the retailer's texts and the colour groups",
         "DROP TABLE TranslationRepos_Solmeda; DROP TABLE ColorGroups;", texts},
    };
    for (const case_row& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(where.database_file.parent_path());
        build_catalogue_database(where.database_file, {c.change});
        const std::string message = start_failure();
        EXPECT_EQ(message.rfind(c.message_start, 0), 0u) << message;
        EXPECT_EQ(get_collection(), nullptr);
        free_collection();
        dmQuorvane = refcount_ptr<TdmQuorvane>();
        // find_color looks in a registry outside the collection. In the first row the colour
        // tables are whole, so colours may have been read by the time the texts fail, and they
        // must be gone after the release.
        EXPECT_FALSE(zel::find_color("COL_A003_WIT")) << "no colour of the failed start stays registered";
    }
    fs::remove_all(where.database_file.parent_path());
    build_catalogue_database(where.database_file, {"DROP TABLE Colors;"});
    const std::string colours = start_failure();
    // An empty string, from a start that went through, would pass this check but not the next one,
    // so both are needed.
    EXPECT_EQ(colours.find(texts), std::string::npos) << colours;
    EXPECT_NE(colours.find("(block 1/0/0)"), std::string::npos) << colours;
}

// Category id -> sub-category ids -> accessory ids, as loaded.
std::vector<std::string> accessory_outline()
{
    // Indentation carries the level: none for a category, two blanks for a sub-category, four for
    // an accessory. The order is the one the collection holds.
    std::vector<std::string> outline;
    for (const auto& category : get_collection()->get_accessory_categories()) {
        outline.push_back(category->get_id());
        for (const auto& sub : category->get_sub_categories()) {
            outline.push_back("  " + sub->get_id());
            for (const auto& item : sub->get_accessories()) {
                outline.push_back("    " + item->get_id());
            }
        }
    }
    return outline;
}

// Compares the whole line including its leading blanks, so an id is found at the given level
// alone.
bool listed(const std::vector<std::string>& outline, const std::string& line)
{
    return std::find(outline.begin(), outline.end(), line) != outline.end();
}

TEST_F(catalogue, accessories_come_in_sequence_order_and_lookup_only_ones_only_in_the_index)
{
    // Sequence 5 moves the doors to the front and 30 puts the empty category last. The empty
    // sub-category with 20 lands behind the door fittings.
    provide_data(
        {"UPDATE AccCategories SET Sequence = 5 WHERE AccCategoryID = 'ACC_CAT_DOORS';"
         "INSERT INTO AccCategories VALUES ('ACC_CAT_EMPTY', 'ACC_CAT_EMPTY', 30);"
         "INSERT INTO AccSubCats VALUES ('ACC_SUBCAT_EMPTY', 'ACC_SUBCAT_EMPTY', 'ACC_CAT_DOORS', 20);"});
    start();
    const std::vector<std::string> outline = accessory_outline();
    // Takes the five lines of the first category, so the outline must have at least that many.
    const std::vector<std::string> doors(outline.begin(), outline.begin() + 5);
    EXPECT_EQ(doors,
              (std::vector<std::string>{"ACC_CAT_DOORS", "  ACC_SUBCAT_DOOR_FITTINGS", "    ACC_TURNABLE_PIN",
                                        "    ACC_RAIL_INFRARED_SWITCH", "  ACC_SUBCAT_EMPTY"}));
    EXPECT_EQ(outline.back(), "ACC_CAT_EMPTY") << "an empty category stays";

    const auto& index = get_collection()->get_accessory_index();
    // The inserted rows add categories but no accessory, so 29 is the number of accessory ids in
    // the shipped seeds and changes with them. Accessories kept for lookup count here too.
    EXPECT_EQ(index.size(), 29u);
    EXPECT_TRUE(index.count("ACC_SHELF_LIGHT_6WAY_JUNCTION_BOX"));
    // The four blanks matter: with another indentation the line would not be found in any case,
    // and the check would prove nothing.
    EXPECT_FALSE(listed(outline, "    ACC_SHELF_LIGHT_6WAY_JUNCTION_BOX"));
    EXPECT_TRUE(listed(outline, "    ACC_SPOTLIGHT_2"));
    // An amount of 0 does not keep an accessory out of the list.
    EXPECT_EQ(index.at("ACC_SPOTLIGHT_2")->get_amount(), 0);
    EXPECT_EQ(index.at("ACC_SPOTLIGHT_2")->get_article_code(), "QV-70280");
}

TEST_F(catalogue, an_obsolete_accessory_carries_the_mark_in_every_language)
{
    provide_data();
    start();
    const refcount_ptr<zel::accessory>& rack =
        get_collection()->get_accessory_index().at("ACC_TIE_RACK_COLL");
    EXPECT_TRUE(rack->is_obsolete());
    EXPECT_EQ(rack->get_display_name(), "Tie rack, collection (discontinued)");
    // The language changes after the accessory was loaded and its name follows, so the name and
    // its mark are put together on request and not fixed at load time.
    catalogue_translations.set_language("Dutch");
    EXPECT_EQ(rack->get_display_name(), "Dassenrek collectie (vervallen)");
    EXPECT_EQ(get_collection()->get_accessory_index().at("ACC_TIE_RACK_PULL")->get_display_name(),
              "Dassenrek uittrekbaar");
}

TEST_F(catalogue, a_repeated_accessory_is_listed_twice_and_indexed_once)
{
    // The same id is added under a second sub-category with another article code, which makes it
    // visible whose row the index keeps.
    provide_data({"INSERT INTO Accessories VALUES ('ACC_TURNABLE_PIN', 'QV-SECOND', 'A999', 0, 0, "
                  "'ACC_SUBCAT_HOLDERS', 1);"});
    start();
    const std::vector<std::string> outline = accessory_outline();
    EXPECT_EQ(std::count(outline.begin(), outline.end(), "    ACC_TURNABLE_PIN"), 2);
    // The interiors come first, so the holders' row is read first.
    EXPECT_EQ(get_collection()->get_accessory_index().at("ACC_TURNABLE_PIN")->get_article_code(),
              "QV-SECOND");
}

TEST_F(catalogue, a_failing_accessory_level_is_logged_and_left_out)
{
    // A view that fails while the Kalder sub-category's rows are read.
    provide_data(
        {"ALTER TABLE Accessories RENAME TO AccessoryRows;"
         "CREATE VIEW Accessories AS SELECT AccessoryID, ArticleCode, QTXCode, Obsolete, LookupOnly, "
         "AccSubCategoryID, CASE WHEN AccSubCategoryID = 'ACC_SUBCAT_KALDER' "
         "THEN abs(-9223372036854775807 - 1 + Sequence * 0) ELSE Sequence END AS Sequence FROM "
         "AccessoryRows;"});
    // Creating the view succeeds. Reading a Kalder row fails, because abs of the smallest 64-bit
    // integer overflows and SQLite reports that as an error. Rows of other sub-categories take the
    // ELSE branch and load normally.
    start();
    const std::vector<std::string> outline = accessory_outline();
    // The sub-category goes as a whole, not just its accessories, while its siblings stay.
    EXPECT_FALSE(listed(outline, "  ACC_SUBCAT_KALDER"));
    EXPECT_TRUE(listed(outline, "  ACC_SUBCAT_LIGHTING"));
    EXPECT_TRUE(listed(outline, "    ACC_TURNABLE_PIN"));
    EXPECT_TRUE(log.contains(
        1, "Database error while loading accessories for accessory subcategory: ACC_SUBCAT_KALDER"));
}

// The tree below the root, one line per category or type, indented by depth.
void outline_of(const zel::eoo_object_category& category, int depth, std::vector<std::string>& lines)
{
    // Types are written before child categories and marked with "- ". Both stand at the same
    // depth, as both belong directly to this category.
    for (const auto& type : category.get_object_types()) {
        lines.push_back(std::string(depth * 2, ' ') + "- " + type->get_id() + " " + type->get_eo_object_id());
    }
    for (const auto& child : category.get_categories()) {
        lines.push_back(std::string(depth * 2, ' ') + child->get_id());
        // The recursion has no guard of its own and relies on the loaded tree being free of
        // cycles, which the loader sees to by refusing such links.
        outline_of(*child, depth + 1, lines);
    }
}

std::vector<std::string> extra_object_outline()
{
    std::vector<std::string> lines;
    // The root gets no line; its direct contents start at depth 0.
    outline_of(*get_collection()->get_extra_object_root(), 0, lines);
    return lines;
}

TEST_F(catalogue, extra_objects_hang_below_the_root_in_sequence_order)
{
    provide_data();
    start();
    EXPECT_EQ(extra_object_outline(),
              (std::vector<std::string>{"EOO_CAT_INTERIOR", "  - EOO_TYPE_STD_SHELF qrv_eo_interior_object",
                                        "  - EOO_TYPE_PLINTH EOO_TYPE_SIZED", "  EOO_CAT_MOUNTING",
                                        "    - EOO_TYPE_MOUNTING_KIT EOO_TYPE_SIMPLE",
                                        "    - EOO_TYPE_WALL_PLUGS EOO_TYPE_SIMPLE", "EOO_CAT_BOARDS",
                                        "  - EOO_TYPE_LOOSE_BOARD qrv_eo_board_object", "  EOO_CAT_END_SIDES",
                                        "    - EOO_TYPE_END_SIDE qrv_eo_board_object", "EOO_CAT_DOORS",
                                        "  - EOO_TYPE_DOOR_PANEL EOO_TYPE_SIZED", "  EOO_CAT_MOUNTING",
                                        "    - EOO_TYPE_MOUNTING_KIT EOO_TYPE_SIMPLE",
                                        "    - EOO_TYPE_WALL_PLUGS EOO_TYPE_SIMPLE"}));
    const auto& top = get_collection()->get_extra_object_root()->get_categories();
    // Compares the pointers, not the contents: the mounting category under the interior and the
    // one under the doors are one object, so a change to it shows in both places.
    EXPECT_EQ(top[0]->get_categories()[0], top[2]->get_categories()[0])
        << "one shared record under two parents";
    EXPECT_EQ(top[1]->get_display_name(), "Loose boards");
}

TEST_F(catalogue, extra_object_links_to_unknown_ids_cycles_and_unreachable_categories_come_to_nothing)
{
    // Adds second rows for the root and for EOO_TYPE_PLINTH, links to ids that do not exist, a
    // category that nothing links to, and a cycle: the interior already contains the mounting
    // category, which is now to contain the interior.
    provide_data(
        {"INSERT INTO ExtraObjCats VALUES ('EOO_CAT_ROOT', 'EOO_CAT_DOORS'), ('EOO_CAT_ORPHAN', 'X');"
         "INSERT INTO ExtraObjSubCats VALUES ('EOO_CAT_INTERIOR', 'EOO_CAT_NOWHERE', 1),"
         " ('EOO_CAT_MOUNTING', 'EOO_CAT_INTERIOR', 30), ('EOO_CAT_ORPHAN', 'EOO_CAT_BOARDS', 1);"
         "INSERT INTO ExtraObjTypes VALUES ('EOO_TYPE_PLINTH', 'EOO_TYPE_SIMPLE', 'X');"
         "INSERT INTO ExtraObjCatObjTypes VALUES ('EOO_CAT_BOARDS', 'EOO_TYPE_NOWHERE', 30),"
         " ('EOO_CAT_ORPHAN', 'EOO_TYPE_PLINTH', 1);"});
    start();
    const std::vector<std::string> lines = extra_object_outline();
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("NOWHERE"), std::string::npos) << line;
        EXPECT_EQ(line.find("ORPHAN"), std::string::npos) << line;
    }
    EXPECT_TRUE(listed(lines, "  - EOO_TYPE_PLINTH EOO_TYPE_SIZED")) << "the first type row wins";
    // The second root row names EOO_CAT_DOORS, so the unchanged name shows that the first category
    // row wins as well.
    EXPECT_EQ(get_collection()->get_extra_object_root()->get_display_name(), "Extra articles");
    EXPECT_TRUE(log.contains(1, "Extra object category EOO_CAT_INTERIOR not placed below EOO_CAT_MOUNTING"));
    // The same 15 lines as in the unchanged tree of the test before: none of the added rows brings
    // a line or removes one.
    EXPECT_EQ(lines.size(), 15u);
}

} // namespace catalogue_catalogue_load_test
} // namespace qrvtest
