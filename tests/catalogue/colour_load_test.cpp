// The catalogue's colour load: the failure messages of faulty colour tables,
// the logged and skipped references, first-entry rules, pictures with their
// markers, textures read once through the texture manager, the side tables,
// the QTX colour helpers and the release of everything at unload. Each
// fixture is the seed catalogue with one change.
#include "catalogue/data/catalogue_colors.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/color_helpers.h"
#include "catalogue/data/color_tables.h"
#include "catalogue/data/db_collection.h"
#include "catalogue_fixture.h"
#include "graphics/texture_manager.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/ui/color_pictures.h"
#include "util/zel_exception.h"

#include <QColor>
#include <QImage>

namespace qrvtest {
namespace catalogue_colour_load_test {

struct faulty_colours_case
{
    const char* name;
    const char* change;
    const char* block; // "(block B/S/R)"
};

const faulty_colours_case faulty_colours[] = {
    {"no Colors table", "DROP TABLE Colors;", "(block 1/0/0)"},
    {"Colors without Thickness", "ALTER TABLE Colors DROP COLUMN Thickness;", "(block 2/1/1)"},
    {"the 17th colour's reflection is no number", "UPDATE Colors SET Reflection = 'shiny' WHERE rowid = 17;",
     "(block 2/1/17)"},
    {"no ColorGroups table", "DROP TABLE ColorGroups;", "(block 3/1/0)"},
    {"a group member's sequence is no number", "UPDATE ColGrpColors SET Sequence = 'first';",
     "(block 4/2/1)"},
    {"no UIColGrpGroups table", "DROP TABLE UIColGrpGroups;", "(block 7/1/0)"},
    {"no ColGrpColorRemovals table", "DROP TABLE ColGrpColorRemovals;", "(block 13/1/0)"},
    {"the first QTX number is no number",
     "UPDATE QTX_Color_Codes SET QTX_Color_Code = 'many' WHERE rowid = 1;", "(block 14/2/1)"},
};

TEST_F(catalogue, faulty_colour_tables_stop_the_start_naming_block_step_and_row)
{
    for (const faulty_colours_case& c : faulty_colours) {
        SCOPED_TRACE(c.name);
        fs::remove_all(where.database_file.parent_path());
        build_catalogue_database(where.database_file, {c.change});
        const std::string message = start_failure();
        EXPECT_EQ(message.rfind(std::string("Unable to initialize collection color repository, ") + c.block +
                                    " exception: ",
                                0),
                  0u)
            << message;
        EXPECT_EQ(get_collection(), nullptr);
        free_collection();
        dmQuorvane = refcount_ptr<TdmQuorvane>();
        EXPECT_FALSE(zel::find_color("COL_A003_WIT")) << "the colours registered before are taken back";
    }
    EXPECT_TRUE(log.contains(1, "Couldn't initialize SQL Statement: SELECT * FROM Colors * Exception: "));
}

// A row whose field cannot be read stops the start when that row is loaded,
// in the words of the database layer: the database, the field, its value and
// the table's statement, after the block, step and rows begun.
TEST_F(catalogue, a_colour_row_that_cannot_be_read_is_told_with_its_field_value_and_table)
{
    const faulty_colours_case rows[] = {
        {"field Thickness holds 'thick', not a whole number in \"SELECT * FROM Colors\"",
         "UPDATE Colors SET Thickness = 'thick' WHERE rowid = 3;", "(block 2/1/3)"},
        {"field Sequence holds 'first', not a whole number in \"SELECT * FROM ColGrpColors ORDER BY ColorGroupID, "
         "Sequence\"",
         "UPDATE ColGrpColors SET Sequence = 'first';", "(block 4/2/1)"},
        {"field QTX_Color_Code holds 'many', not a whole number in \"SELECT * FROM QTX_Color_Codes\"",
         "UPDATE QTX_Color_Codes SET QTX_Color_Code = 'many' WHERE rowid = 1;", "(block 14/2/1)"},
    };
    for (const faulty_colours_case& c : rows) {
        SCOPED_TRACE(c.change);
        fs::remove_all(where.database_file.parent_path());
        build_catalogue_database(where.database_file, {c.change});
        EXPECT_EQ(start_failure(), std::string("Unable to initialize collection color repository, ") + c.block +
                                       " exception: Database '" + where.database_file.string() + "': " + c.name);
        EXPECT_EQ(get_collection(), nullptr);
        free_collection();
        dmQuorvane = refcount_ptr<TdmQuorvane>();
        EXPECT_FALSE(zel::find_color("COL_A003_WIT"));
    }
    EXPECT_FALSE(log.contains(1, "Couldn't initialize SQL Statement")) << "every table could be read";
}

// The colour tables' rows read ahead through a connection of their own are
// plain data: they load the same colours after their database has gone, and
// a table they lack is read by the load itself.
TEST_F(catalogue, colour_rows_read_ahead_load_the_colours_and_leave_out_what_they_cannot_read)
{
    provide_data();
    TdmQuorvane::colour_rows ahead = TdmQuorvane::read_colour_rows(where.database_file);
    ASSERT_TRUE(ahead.tables[TdmQuorvane::qColors]);
    ASSERT_TRUE(ahead.tables[TdmQuorvane::qQTXColorCodes]);
    EXPECT_FALSE(ahead.tables[TdmQuorvane::qPrices]) << "only the colour load's tables";
    ahead.tables[TdmQuorvane::qColGrpColors].reset(); // as if the worker could not read it
    {
        TdmQuorvane data(where.database_file);
        ASSERT_TRUE(data.load_colour_repository(where.image_folder(), std::move(ahead)));
    }
    EXPECT_TRUE(zel::find_color("COL_A003_WIT"));
    const refcount_ptr<zel::color_group> group = zel::find_color_group("MELAMINE_UNI_STD");
    ASSERT_TRUE(group);
    // The members, read by the load itself: the seed's first at sequence 10.
    const auto first = group->get_colors().find(10u);
    ASSERT_NE(first, group->get_colors().end());
    EXPECT_EQ(first->second->get_id(), "COL_A003_WIT");
    release_catalogue_colours();

    const TdmQuorvane::colour_rows none = TdmQuorvane::read_colour_rows(where.database_file.parent_path() / "none");
    for (const std::optional<platform::db::stored_rows>& table : none.tables) {
        EXPECT_FALSE(table);
    }
}

TEST_F(catalogue, a_group_inside_its_own_member_is_logged_and_skipped)
{
    provide_data({"INSERT INTO ColorGroups VALUES ('A_GROUP'), ('B_GROUP');"
                  "INSERT INTO ColGrpGroups VALUES ('B_GROUP', 'A_GROUP', 1), ('A_GROUP', 'B_GROUP', 1);"});
    start();
    // Read in group order: B goes into A, then A into B would close the circle.
    EXPECT_TRUE(zel::find_color_group("A_GROUP")->contains_group(zel::find_color_group("B_GROUP")));
    EXPECT_FALSE(zel::find_color_group("B_GROUP")->contains_group(zel::find_color_group("A_GROUP")));
    EXPECT_TRUE(
        log.contains(1, "Detected circular reference trying to add \\ncolor group A_GROUP to color group "
                        "B_GROUP."));
}

TEST_F(catalogue, groups_sharing_nested_groups_load_each_group_once)
{
    // A ladder of 60 levels read from the bottom up: both groups of a level
    // hold both of the level below, so 2^59 paths lead from the top down.
    constexpr int levels = 60;
    auto name = [](int level, char side) {
        return "LADDER_" + std::string(level < 10 ? "0" : "") + std::to_string(level) + "_" + side;
    };
    std::string sql = "INSERT INTO ColGrpColors VALUES ('" + name(0, 'B') + "', 'COL_A003_WIT', 1);";
    for (int level = 0; level < levels; ++level) {
        sql += "INSERT INTO ColorGroups VALUES ('" + name(level, 'A') + "'), ('" + name(level, 'B') + "');";
        for (char side : {'A', 'B'}) {
            if (level > 0) {
                sql += "INSERT INTO ColGrpGroups VALUES ('" + name(level, side) + "', '" + name(level - 1, 'A') +
                       "', 1), ('" + name(level, side) + "', '" + name(level - 1, 'B') + "', 2);";
            }
        }
    }
    provide_data({sql});
    start();
    refcount_ptr<zel::color_group> top = zel::find_color_group(name(levels - 1, 'A'));
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->contains_color(zel::find_color("COL_A003_WIT")));
    EXPECT_TRUE(top->contains_group(zel::find_color_group(name(0, 'A'))));
    EXPECT_EQ(top->get_all_colors().size(), 1u);
    EXPECT_FALSE(log.contains(1, "LADDER_")) << "nothing refused";
}

TEST_F(catalogue, references_to_absent_colours_and_groups_are_logged_and_the_load_goes_on)
{
    provide_data({"INSERT INTO ColGrpColors VALUES ('NO_GROUP', 'NO_COLOR', 1);"
                  "INSERT INTO ColGrpGroups VALUES ('NO_PARENT', 'NO_CHILD', 1);"
                  "INSERT INTO UIColGrpGroups VALUES ('NO_LIST', 'NO_MEMBER', 1);"
                  "INSERT INTO DefaultColors VALUES ('DEFAULT_NOWHERE', 'NO_DEFAULT');"});
    start();
    EXPECT_EQ(zeltest::missing_in_order(
                  log.lines(),
                  {"[1] Color Group NO_GROUP does not exist", "[1] Color NO_COLOR does not exist",
                   "[1] Color Group NO_PARENT does not exist", "[1] Color Group NO_CHILD does not exist",
                   "[1] UI Color Group NO_LIST does not exist", "[1] Color Group NO_MEMBER does not exist",
                   "[1] Unknown Color Reference in default colors: "
                   "key=DEFAULT_NOWHERE, color ID = NO_DEFAULT"}),
              "");
    EXPECT_FALSE(zel::get_default_color("DEFAULT_NOWHERE"));
    EXPECT_TRUE(zel::get_default_color("DEFAULT_DOORS"));
}

TEST_F(catalogue, a_repeated_id_keeps_its_first_entry)
{
    provide_data({"INSERT INTO Colors (ColorID, Red, Green, Blue, img_filename) VALUES "
                  "('COL_A003_WIT', 1, 2, 3, 'col_a001_zwart.png');"
                  "INSERT INTO ColorGroups VALUES ('MELAMINE_12MM');"
                  "INSERT INTO ColGrpColors VALUES ('MELAMINE_12MM', 'COL_HG02_WIT', 99);"
                  "INSERT INTO DefaultColors VALUES ('DEFAULT_DOORS', 'COL_A001_ZWART');"
                  "INSERT INTO QTX_Color_Codes VALUES ('A003', 4711);"});
    start();
    refcount_ptr<zel::object_color> white = zel::find_color("COL_A003_WIT");
    EXPECT_EQ(white->get_draw_color().get_red_component(), 246);
    // The first colour keeps its own picture, not the repeated row's black one.
    EXPECT_EQ(QColor(zel::find_bitmap("COL_A003_WIT")->image().pixel(24, 24)).red(), 246);
    refcount_ptr<zel::color_group> group = zel::find_color_group("MELAMINE_12MM");
    EXPECT_TRUE(group->contains_color(zel::find_color("COL_HG02_WIT")))
        << "later members join the first group";
    EXPECT_EQ(zel::get_default_color("DEFAULT_DOORS")->get_id(), "COL_A003_WIT");
    EXPECT_NE(get_qtx_color_code(white).first, 4711);
}

TEST_F(catalogue, colours_take_their_values_flags_pictures_and_markers)
{
    provide_data(
        {"UPDATE Colors SET img_filename = 'no_such_picture.png' WHERE ColorID = 'COL_A013_LICHTGRIJS';"});
    start();
    refcount_ptr<zel::object_color> fresh = zel::find_color("COL_A040_SATIJNGRIJS");
    EXPECT_TRUE(fresh->is_new());
    EXPECT_EQ(fresh->get_color_code(), "A040");
    EXPECT_EQ(fresh->get_material_thickness(), 80u);
    EXPECT_EQ(fresh->get_repository(), &catalogue_translations);
    EXPECT_TRUE(zel::find_color("COL_A030_CREME")->is_endoflife());
    EXPECT_TRUE(zel::find_color("COL_A050_KASJMIR")->is_manufacturer_only());
    refcount_ptr<zel::object_color> wenge = zel::find_color("COL_B106_WENGE");
    EXPECT_TRUE(wenge->is_expired() && wenge->is_endoflife());
    EXPECT_TRUE(zel::find_color("COL_B109_SHERMAN_EIKEN")->structure_rotated());
    EXPECT_EQ(zel::find_color("COL_N027_WIT")->get_draw_color().get_alpha_component(), 120);

    // Markers on the loaded pictures: the yellow corner of a new colour, the
    // red-framed triangle of an end-of-life colour, the red F of a maker's own.
    const QImage& new_picture = zel::find_bitmap("COL_A040_SATIJNGRIJS")->image();
    ASSERT_EQ(new_picture.width(), 48);
    EXPECT_EQ(QColor(new_picture.pixel(46, 3)), QColor(242, 222, 79));
    EXPECT_EQ(QColor(new_picture.pixel(20, 30)), QColor(176, 176, 170)) << "the swatch itself";
    EXPECT_EQ(QColor(zel::find_bitmap("COL_A030_CREME")->image().pixel(40, 11)), QColor(Qt::red));
    EXPECT_EQ(QColor(zel::find_bitmap("COL_A050_KASJMIR")->image().pixel(1, 6)), QColor(Qt::red));

    // A picture that does not exist costs nothing but the picture.
    ASSERT_TRUE(zel::find_color("COL_A013_LICHTGRIJS"));
    EXPECT_TRUE(zel::get_bitmap(*zel::find_color("COL_A013_LICHTGRIJS")).is_empty());
    EXPECT_FALSE(log.contains(1, "no_such_picture"));
}

struct installed_textures
{
    graphics::counting_texture_manager manager;
    installed_textures() { graphics::set_global_texture_manager(&manager); }
    ~installed_textures() { graphics::set_global_texture_manager(nullptr); }
};

zel::object_color::texture_params params_of(const char* id)
{
    return zel::find_color(id)->get_texture_params();
}

TEST_F(catalogue, a_texture_file_is_read_once_whichever_colours_name_it)
{
    installed_textures textures;
    provide_data(
        {"UPDATE Colors SET normal_map_filename = 'B105.tga', texture_size_u = 500, texture_size_v = 500 "
         "WHERE ColorID = 'COL_A020_ANTRACIET';"
         "UPDATE Colors SET texture_mode = 1 WHERE ColorID = 'COL_B120_SONOMA_EIKEN';"
         "UPDATE Colors SET texture_mode = 3 WHERE ColorID = 'COL_W001_EIKEN_PROFIEL';"});
    start();
    // Every file once: textures and normal maps alike, however many colours name them.
    // The seed's 25 files, and 15 the catalogue reads itself: the finish images
    // of "glass.tga" and "Ral_Custom.tga", the triple-scale normal map and the
    // assistants' four pictures.
    EXPECT_EQ(textures.manager.created(), colour_texture_cache.size());
    EXPECT_EQ(colour_texture_cache.size(), 25u + 15u);
    const auto bardolino = params_of("COL_B105_BARDOLINO_EIKEN");
    const auto sonoma = params_of("COL_B120_SONOMA_EIKEN");
    EXPECT_NE(bardolino.texture_id, 0u);
    EXPECT_EQ(sonoma.texture_id, bardolino.texture_id);
    EXPECT_EQ(bardolino.texture_mode, 1) << "texture_mode 2 in the table";
    EXPECT_EQ(sonoma.texture_mode, 0) << "texture_mode 1 in the table";
    EXPECT_EQ(params_of("COL_W001_EIKEN_PROFIEL").texture_mode, 0) << "texture_mode 3 in the table";
    EXPECT_EQ(params_of("COL_A020_ANTRACIET").normal_map_id, bardolino.texture_id)
        << "one file, texture and normal map";
    EXPECT_EQ(bardolino.scale_u, 6000.0);
    EXPECT_EQ(params_of("COL_S001_BEIGE").normal_map_id, params_of("COL_S002_ANTRACIET").normal_map_id);
    // A normal map alone: no texture, sizes set.
    const auto country = params_of("COL_TESKEL_COUNTRY_WIT");
    EXPECT_EQ(country.texture_id, 0u);
    EXPECT_NE(country.normal_map_id, 0u);
    EXPECT_EQ(country.scale_v, 3000.0);
    // No texture at all: the defaults.
    EXPECT_EQ(params_of("COL_A003_WIT").texture_id, 0u);
    EXPECT_EQ(params_of("COL_A003_WIT").scale_u, 1.0);
    EXPECT_FALSE(log.contains(1, "Failed to load texture"));
}

TEST_F(catalogue, a_missing_normal_map_leaves_the_colour_untextured_and_names_the_texture)
{
    installed_textures textures;
    // A colour the built-in texture table does not name again.
    provide_data({"UPDATE Colors SET normal_map_filename = 'missing_n.tga' WHERE ColorID = 'COL_B120_SONOMA_EIKEN';"
                  "UPDATE Colors SET texture_size_u = 'wide', texture_size_v = 'tall', texture_mode = 'odd' "
                  "WHERE ColorID = 'COL_A001_ZWART';"});
    start();
    EXPECT_EQ(params_of("COL_B120_SONOMA_EIKEN").texture_id, 0u);
    EXPECT_TRUE(log.contains(1, "Failed to load texture " +
                                    (where.image_folder() / "textures" / "B105.tga").string()));
    // The texture read before the failure stays cached and serves the next colour.
    EXPECT_EQ(colour_texture_cache.count((where.image_folder() / "textures" / "B105.tga").string()), 1u);
    EXPECT_NE(params_of("COL_W001_EIKEN_PROFIEL").texture_id, 0u);
    EXPECT_EQ(textures.manager.created(), colour_texture_cache.size());
    // Without file names the size and mode columns are not read at all.
    EXPECT_EQ(params_of("COL_A001_ZWART").texture_id, 0u);
}

TEST_F(catalogue, textures_need_a_manager_and_a_positive_repeat_size)
{
    provide_data();
    start();
    EXPECT_EQ(params_of("COL_B105_BARDOLINO_EIKEN").texture_id, 0u) << "no texture manager installed";
    EXPECT_FALSE(log.contains(1, "texture"));

    installed_textures textures;
    const std::string b105 = (where.image_folder() / "textures" / "B105.tga").string();
    assign_colour_texture("COL_A003_WIT", b105, "", 0.0, 6000.0, 0);
    EXPECT_EQ(params_of("COL_A003_WIT").texture_id, 0u);
    EXPECT_TRUE(log.contains(1, "Texture of color COL_A003_WIT not used"));
    assign_colour_texture("COL_A003_WIT", b105, "", 500.0, 600.0, 1);
    EXPECT_NE(params_of("COL_A003_WIT").texture_id, 0u);
    EXPECT_EQ(params_of("COL_A003_WIT").scale_v, 600.0);
    assign_colour_texture("NO_SUCH_COLOUR", b105, "", 500.0, 600.0, 1);
    EXPECT_EQ(textures.manager.created(), 1u);
}

TEST_F(catalogue, side_tables_keep_first_rows_and_their_reverse)
{
    provide_data(
        {"INSERT INTO ColorCombinations VALUES ('X_A', 'X_B', 0), ('X_A', 'X_C', 1), ('X_A', 'X_D', 1);"
         "INSERT INTO ColorSSCombinations VALUES ('X_A', 'X_S'), ('X_B', 'X_S');"
         "INSERT INTO ColGrpColorRemovals VALUES ('NO_GROUP', 'NO_COLOR', 1);"
         "INSERT INTO FreeCombineColorgrps VALUES ('MELAMINE_UNI');"
         "INSERT INTO AltColorThickness VALUES ('CAT_SHELF', 'COL_A003_WIT', 250);"});
    start();
    EXPECT_EQ(color_combinations.at("X_A"), "X_B");
    EXPECT_EQ(default_color_combinations.at("X_A"), "X_C");
    EXPECT_EQ(ss_color_combinations.at("X_A"), "X_S");
    EXPECT_EQ(ss_color_combinations.at("X_B"), "X_S");
    EXPECT_EQ(ss_color_combinations_reverse.at("X_S"), "X_A");
    EXPECT_EQ(free_combine_color_groups,
              (std::vector<std::string>{"MELAMINE_UNI", "MELAMINE_DECOR", "MELAMINE_UNI"}));
    EXPECT_EQ(alt_color_thickness.at("CAT_SHELF").at("COL_A003_WIT"), 190);
    EXPECT_FALSE(log.contains("NO_GROUP"));
}

struct qtx_case
{
    const char* color;
    int type;
    const char* type_text;
};

TEST_F(catalogue, qtx_decor_type_is_the_first_group_that_holds_the_colour)
{
    refcount_ptr<zel::object_color> early(
        new zel::object_color("COL_A003_WIT", nullptr, 1, 1, 1, 255, 0, 0, 0, "A003"));
    EXPECT_EQ(get_qtx_color_type(early).first, -1) << "before the catalogue is loaded";
    provide_data({"INSERT INTO ColGrpColors VALUES ('ZOOM_DECOR', 'COL_B105_BARDOLINO_EIKEN', 1);"
                  "DELETE FROM ColorGroups WHERE ColorGroupID = 'ZOOM_UNI';"});
    start();
    EXPECT_EQ(get_qtx_color_type(early), (std::pair<int, std::string>{1, "Melamine Uni"}))
        << "no miss is kept";
    const qtx_case cases[] = {
        {"COL_A003_WIT", 1, "Melamine Uni"},
        {"COL_B105_BARDOLINO_EIKEN", 2, "Melamine Decor"}, // in MELAMINE_DECOR and ZOOM_DECOR
        {"COL_ZOOM_H1150_ST10", 40, "Zoom Decor"},
        {"COL_ZOOM_U702_KASJMIR", -1, "Onbekend interieur kleur type"}, // its group is missing
        {"COL_G001_GELAKT_WIT", 3, "Gelakt glas"},
        {"COL_G101_GELAKT_ROOD", 3, "Gelakt glas"},
        {"COL_G202_SATIMAT_ZWART", 3, "Gelakt glas"},
        {"COL_Z003_ALUMINIUM_NATUREL", -1, "Onbekend interieur kleur type"},
    };
    for (const qtx_case& c : cases) {
        EXPECT_EQ(get_qtx_color_type(zel::find_color(c.color)),
                  (std::pair<int, std::string>{c.type, c.type_text}))
            << c.color;
    }
    const std::pair<int, std::string> no_colour{-1, "Geen geldig kleurobject"};
    EXPECT_EQ(get_qtx_color_type({}), no_colour);
    EXPECT_EQ(get_qtx_color_code({}), no_colour);
}

TEST_F(catalogue, qtx_colour_code_comes_from_the_code_table)
{
    provide_data({"INSERT INTO QTX_Color_Codes VALUES ('Z003', 35), ('Z003', 36);"});
    start();
    EXPECT_EQ(get_qtx_color_code(zel::find_color("COL_Z003_ALUMINIUM_NATUREL")),
              (std::pair<int, std::string>{35, "Z003"}));
    EXPECT_EQ(get_qtx_color_code(zel::find_color("COL_Z002_ZWART")),
              (std::pair<int, std::string>{-1, "Geen QTX code gevonden voor kleur: Z002/COL_Z002_ZWART"}));
}

// A colour's picture is read when a colour list first asks for it, not by
// the load: a picture file written after the start shows, and is read once.
TEST_F(catalogue, a_colour_picture_is_read_when_first_asked_for)
{
    const fs::path late = dir / "late.png";
    provide_data({"UPDATE Colors SET img_filename = '" + late.string() + "' WHERE ColorID = 'COL_A013_LICHTGRIJS';"});
    start();
    const auto write_picture = [&late](Qt::GlobalColor colour) {
        QImage image(48, 48, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(QString::fromStdString(late.string()), "PNG");
    };
    ASSERT_TRUE(write_picture(Qt::red));
    const zel::color_picture* picture = zel::find_bitmap("COL_A013_LICHTGRIJS");
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(picture->is_empty());
    EXPECT_EQ(QColor(picture->image().pixel(24, 24)), QColor(Qt::red));
    ASSERT_TRUE(write_picture(Qt::blue));
    EXPECT_EQ(&zel::get_bitmap(*zel::find_color("COL_A013_LICHTGRIJS")), picture);
    EXPECT_EQ(QColor(picture->image().pixel(24, 24)), QColor(Qt::red)) << "read once";
}

// The picture's file is looked up, without regard to letter case, when the
// picture is first asked for: a file written after the start under a name of
// another case shows. (The image folder is the shipped one: the file goes to
// a folder of the test's own, named from it.)
TEST_F(catalogue, a_colour_picture_written_later_under_another_case_is_found_when_first_asked_for)
{
    const fs::path late = dir / "late";
    fs::create_directories(late);
    provide_data(
        {"UPDATE Colors SET img_filename = '../../late/Later_Swatch.PNG' WHERE ColorID = 'COL_A013_LICHTGRIJS';"});
    start();
    ASSERT_TRUE(zel::find_color("COL_A013_LICHTGRIJS"));
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(QString::fromStdString((late / "LATER_SWATCH.PNG").string()), "PNG"));
    const zel::color_picture* picture = zel::find_bitmap("COL_A013_LICHTGRIJS");
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(picture->is_empty());
    EXPECT_EQ(QColor(picture->image().pixel(24, 24)), QColor(Qt::green));
}

TEST_F(catalogue, the_unload_takes_back_every_colour_the_catalogue_registered)
{
    refcount_ptr<zel::object_color> program_colour(
        new zel::object_color("GEN_OWN", nullptr, 1, 2, 3, 255, 0, 0, 0, ""));
    zel::get_color_repos().insert(program_colour);
    provide_data({"INSERT INTO Colors (ColorID, Red, Green, Blue) VALUES ('GEN_OWN', 9, 9, 9);"});
    start();
    ASSERT_TRUE(zel::find_color("COL_A003_WIT"));
    ASSERT_TRUE(zel::find_ui_color_group("MELAMINE_UNI"));
    free_collection();
    EXPECT_FALSE(zel::find_color("COL_A003_WIT"));
    EXPECT_EQ(zel::find_bitmap("COL_A003_WIT"), nullptr);
    EXPECT_FALSE(zel::find_color_group("GLASS_ALL"));
    EXPECT_FALSE(zel::find_ui_color_group("MELAMINE_UNI"));
    EXPECT_FALSE(zel::get_default_color("DEFAULT_DOORS"));
    EXPECT_TRUE(qtx_color_codes.empty());
    EXPECT_EQ(zel::find_color("GEN_OWN"), program_colour) << "a colour the program registered first stays";
    zel::get_color_repos().erase("GEN_OWN");
}

} // namespace catalogue_colour_load_test
} // namespace qrvtest
