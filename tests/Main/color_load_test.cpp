// The colour load of the application database: colours, pictures, textures
// through the texture manager, groups and sub-groups, and the error texts that
// name where a failure happened.
#include "Main/app/app_database.h"
#include "Main/app/color_load.h"
#include "app_database_files.h"
#include "graphics/bitmap.h"
#include "graphics/texture_manager.h"
#include "graphics/tga.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/translation_repository.h"
#include "shell_support.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>


namespace Main_color_load_test {

namespace fs = std::filesystem;

// Each test builds a database with database() or color_row(), then hands it to load_colors
// together with the shared context. The context points into the fixture's own maps, so a test can
// look both at the global colour lookup and at the tables the load filled.
class color_load : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Colours and groups live outside the fixture and are found through free functions, so
        // leftovers of an earlier test would still be found here.
        zel::clear_color_repositories();
        graphics::set_global_texture_manager(&textures);
        fs::create_directories(dir.path() / "images" / "textures");
        context.images_folder = dir.path() / "images";
        context.texture_params_map = &params_map;
        context.color_textures = &color_textures;
        context.texture_file_cache = &cache;
        // Real 2 x 2 pictures on disk: one serves as the texture and one as the normal map in the
        // rows below. A row that names another file gets a load failure.
        for (const char* name : {"oak.tga", "oak_n.tga"}) {
            graphics::bitmap image(2, 2);
            ASSERT_TRUE(graphics::write_tga((dir.path() / "images" / "textures" / name).c_str(), image));
        }
    }
    void TearDown() override
    {
        // The manager is a member of this fixture, so the global pointer must be dropped before
        // the fixture is destroyed.
        graphics::set_global_texture_manager(nullptr);
        zel::clear_color_repositories();
    }

    // A database of the shipped schema with these rows.
    TdmZEL& database(const std::string& rows)
    {
        // The fixture owns the database. The returned reference holds until the next call of
        // database() or the end of the test.
        app = std::make_unique<TdmZEL>(shelltest::app_database_with(dir.path() / "colors.sqlite", rows));
        return *app;
    }

    // One INSERT for a colour with all its texture columns. The texts go between single quotes as
    // they are, so they must contain none. The scales are fixed at 5300 and 4000, which the normal
    // map test expects back.
    static std::string color_row(const std::string& id, const std::string& texture_id, const std::string& texture,
                                 const std::string& normal, int mode, const std::string& red = "10")
    {
        return "INSERT INTO GeneralColors (ColorID, Red, Green, Blue, img_filename, TextureId, TextureFilename, "
               "NormalMapFilename, TexScaleU, TexScaleV, TexturingMode) VALUES ('" +
               id + "', " + red + ", 20, 30, '', '" + texture_id + "', '" + texture + "', '" + normal +
               "', 5300, 4000, " + std::to_string(mode) + ");\n";
    }

    // Returns the message of a failed load, or an empty string when the load succeeds, which then
    // fails the caller's prefix check. An exception of another type is not caught here and fails
    // the test by itself.
    std::string load_error(TdmZEL& db)
    {
        try {
            load_colors(db, context);
        } catch (const zel_msg_exception& e) {
            return e.what();
        }
        return {};
    }

    zeltest::temp_dir dir{"colorload"};
    graphics::counting_texture_manager textures;
    color_load_context context;
    std::map<std::string, zel::object_color::texture_params> params_map;
    std::map<std::string, std::string> color_textures;
    std::map<std::string, unsigned> cache;
    std::unique_ptr<TdmZEL> app;
};

TEST_F(color_load, TheShippedColoursAndGroupsLoad)
{
    TdmZEL db(shelltest::seeded_app_database(dir.path()));
    // The seeded rows name pictures of the source tree, so the folder from SetUp, with its two
    // small files, is replaced before the load.
    context.images_folder = fs::path(ZEL_SOURCE_DATA_DIR) / "app" / "images";
    shelltest::log_capture log;
    load_colors(db, context);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    ASSERT_TRUE(zel::find_color("GEN_RAL_9010"));
    EXPECT_EQ(zel::find_color("GEN_RAL_3020")->get_draw_color(), graphics::color(204, 6, 5, 255, 0.1, 10));
    const refcount_ptr<zel::object_color> marble = zel::find_color("GEN_STONE_MARBLE");
    ASSERT_TRUE(marble);
    EXPECT_NE(marble->get_texture_params().texture_id, 0u);
    EXPECT_EQ(marble->get_texture_params().texture_mode, 1); // TexturingMode 2
    EXPECT_EQ(marble->get_texture_params().scale_u, 6000.0);
    EXPECT_FALSE(zel::get_color_group_repos().empty());
    // Each distinct file became one texture.
    EXPECT_EQ(textures.created(), cache.size());
}

TEST_F(color_load, ColoursAreNamedInTheProgramsLanguage)
{
    zel::translation_repository translations;
    // The id comes first, then the texts in the order Dutch, English, German, French, Italian,
    // Spanish.
    translations.add_dict_entry(new zel::dict_entry("GEN_RAL_9010", "Zuiver wit", "Pure white", "Reinweiß",
                                                    "Blanc pur", "Bianco puro", "Blanco puro"));
    context.translations = &translations;
    load_colors(database(color_row("GEN_RAL_9010", "", "", "", 0) + color_row("UNNAMED", "", "", "", 0)),
                context);
    const struct
    {
        const char* language;
        const char* name;
    } cases[] = {{"German", "Reinweiß"}, {"English", "Pure white"}, {"Dutch", "Zuiver wit"}};
    for (const auto& c : cases) {
        // The language changes after the load and the colours are not loaded again, so the name
        // must follow the current language and not one fixed at load time.
        translations.set_language(c.language);
        EXPECT_EQ(zel::find_color("GEN_RAL_9010")->get_display_name(), c.name) << c.language;
    }
    EXPECT_EQ(zel::find_color("UNNAMED")->get_display_name(), "UNNAMED")
        << "a colour without a text keeps its id";
}

TEST_F(color_load, TexturingModeTwoIsTheAlternativeModeEveryOtherValueTheStandardOne)
{
    std::string rows;
    for (int mode : {0, 1, 2, 3}) {
        // Each mode has its own texture id, T0 to T3, so the four parameter sets cannot overwrite
        // each other although they share one file.
        rows += color_row("C" + std::to_string(mode), "T" + std::to_string(mode), "oak.tga", "", mode);
    }
    load_colors(database(rows), context);
    // Indexed by the database value: 2 gives 1, while 0, 1 and 3 give 0.
    const int expected[] = {0, 0, 1, 0};
    for (int mode : {0, 1, 2, 3}) {
        EXPECT_EQ(zel::find_color("C" + std::to_string(mode))->get_texture_params().texture_mode, expected[mode]);
    }
}

TEST_F(color_load, ColoursSharingAFileShareOneTexture)
{
    // The texture ids TA and TB differ on purpose: sharing must follow the file, not the id.
    load_colors(database(color_row("A", "TA", "oak.tga", "", 0) + color_row("B", "TB", "OAK.TGA", "", 0)), context);
    EXPECT_EQ(textures.created(), 1u); // the second name finds the same file, letter case ignored
    EXPECT_EQ(zel::find_color("A")->get_texture_params().texture_id,
              zel::find_color("B")->get_texture_params().texture_id);
}

TEST_F(color_load, ANormalMapAloneStillGivesTextureParameters)
{
    // The texture name is empty, so the texture id stays 0, yet the scales and the mode must still
    // arrive with the normal map.
    load_colors(database(color_row("N", "TN", "", "oak_n.tga", 2)), context);
    const zel::object_color::texture_params& p = zel::find_color("N")->get_texture_params();
    EXPECT_EQ(p.texture_id, 0u);
    EXPECT_NE(p.normal_map_id, 0u);
    EXPECT_EQ(p.scale_u, 5300.0);
    EXPECT_EQ(p.scale_v, 4000.0);
    EXPECT_EQ(p.texture_mode, 1);
    // The two tables chain: color_textures leads from the colour id N to the texture id TN, and
    // params_map from TN to the parameters.
    EXPECT_EQ(params_map.count("TN"), 1u);
    EXPECT_EQ(color_textures.at("N"), "TN");
    ASSERT_NE(zel::find_texture_params("TN"), nullptr);
}

TEST_F(color_load, WithoutATextureIdTheTablesStayEmpty)
{
    // The texture itself is loaded and set on the colour. Only the tables stay empty, as there is
    // no texture id to file it under.
    load_colors(database(color_row("A", "", "oak.tga", "", 0)), context);
    EXPECT_NE(zel::find_color("A")->get_texture_params().texture_id, 0u);
    EXPECT_TRUE(params_map.empty());
    EXPECT_TRUE(color_textures.empty());
}

TEST_F(color_load, AnUnreadableTextureIsLoggedAndTheColourKeepsDefaults)
{
    shelltest::log_capture log;
    // Mode 2 would show as 1 if the parameters had been applied, so the 0 checked below proves
    // that the whole set was left at its defaults.
    load_colors(database(color_row("A", "TA", "missing.tga", "", 2)), context);
    const std::string missing = (dir.path() / "images" / "textures" / "missing.tga").string();
    EXPECT_TRUE(log.contains("[1] Failed to load texture " + missing));
    EXPECT_EQ(zel::find_color("A")->get_texture_params().texture_mode, 0);
    EXPECT_TRUE(params_map.empty());
}

TEST_F(color_load, WithoutATextureManagerTexturesAreSkipped)
{
    // Takes away the manager that SetUp installed. The file oak.tga does exist, so a texture id of
    // 0 can only come from the missing manager.
    graphics::set_global_texture_manager(nullptr);
    load_colors(database(color_row("A", "TA", "oak.tga", "", 2)), context);
    EXPECT_TRUE(zel::find_color("A"));
    EXPECT_EQ(zel::find_color("A")->get_texture_params().texture_id, 0u);
    EXPECT_TRUE(params_map.empty());
}

TEST_F(color_load, PicturesAreLoadedWhenTheirFileExistsAndTheirFailuresLogged)
{
    // The capital S differs from the rows' swatch.png: the file must be found whatever the letter
    // case, and be passed on under its name on disk. Its content is no picture, which does not
    // matter as the callback never reads it.
    zeltest::write_file(dir.path() / "images" / "Swatch.png", "picture");
    std::vector<fs::path> loaded;
    // Takes the place of a picture loader. It records the file before it throws, so the failing
    // colour BAD counts too: A and BAD make two calls, while B's file does not exist and never
    // gets here.
    context.load_picture = [&](zel::object_color& color, const fs::path& file) {
        loaded.push_back(file);
        if (color.get_id() == "BAD") {
            throw std::runtime_error("not a picture");
        }
    };
    shelltest::log_capture log;
    load_colors(database("INSERT INTO GeneralColors (ColorID, Red, Green, Blue, img_filename) VALUES "
                         "('A', 1, 2, 3, 'swatch.png'), ('B', 1, 2, 3, 'none.png'), ('BAD', 1, 2, 3, 'swatch.png');"),
                context);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], dir.path() / "images" / "Swatch.png");
    EXPECT_TRUE(log.contains("[1] Error loading color repository, exception: not a picture"));
    EXPECT_TRUE(zel::find_color("BAD")); // the row goes on
}

TEST_F(color_load, GroupsTakeTheirColoursAndSubGroupsAndRefuseCircles)
{
    shelltest::log_capture log;
    load_colors(database("INSERT INTO GeneralColors (ColorID, Red, Green, Blue) VALUES ('C1', 1, 2, 3);\n"
                         "INSERT INTO GenColorGroups VALUES ('A'), ('B'), ('A'), ('S');\n"
                         "INSERT INTO GenColorGroupColors VALUES ('A', 'C1'), ('X', 'C1'), ('A', 'C9'), ('Y', 'C8');\n"
                         "INSERT INTO GenColorGroupGroups VALUES ('A', 'B'), ('B', 'A'), ('S', 'S'), ('A', 'Z');"),
                context);
    refcount_ptr<zel::color_group> a = zel::find_color_group("A");
    refcount_ptr<zel::color_group> b = zel::find_color_group("B");
    ASSERT_TRUE(a && b);
    // Four group rows give three groups, A, B and S: the second A adds none, and the unknown names
    // X, Y and Z do not create any.
    EXPECT_EQ(zel::get_color_group_repos().size(), 3u);
    EXPECT_TRUE(a->contains_color(zel::find_color("C1")));
    EXPECT_TRUE(a->contains_group(b));
    // The row (A, B) comes first and is accepted, so (B, A) would close a circle and is the one
    // refused.
    EXPECT_FALSE(b->contains_group(a));
    const std::vector<std::string> lines = log.lines();
    // In row order. The pair (X, C1) gives one line as only the group is unknown, while (Y, C8)
    // gives two because both sides are checked. The circle messages hold a backslash and an n, not
    // a line break.
    const std::vector<std::string> expected = {
        "[1] Color Group X does not exist",
        "[1] Color C9 does not exist",
        "[1] Color Group Y does not exist",
        "[1] Color C8 does not exist",
        "[1] Detected circular reference trying to add \\ncolor group A to color group B.",
        "[1] Detected circular reference trying to add \\ncolor group S to color group S.",
        "[1] Color Group Z does not exist",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(color_load, AFailureNamesItsBlockStepAndRow)
{
    // The first two rows load and the third has a text for Red, hence the 3 at the end of (block
    // 2/1/3). They are inserted after the table is rebuilt.
    const std::string three = color_row("A", "", "", "", 0) + color_row("B", "", "", "", 0) +
                              "INSERT INTO GeneralColors (ColorID, Red, Green, Blue) VALUES ('C', 'red', 0, 0);";
    // SQLite keeps the text in the INTEGER column only without the CHECK; rebuild the table plainly.
    TdmZEL& db = database("CREATE TABLE G AS SELECT * FROM GeneralColors; DROP TABLE GeneralColors;"
                          "ALTER TABLE G RENAME TO GeneralColors;" +
                          three);
    const std::string error = load_error(db);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // The text after "exception: " is left open.
    EXPECT_EQ(error.rfind("Unable to initialize collection color repository, (block 2/1/3) exception: ", 0), 0u)
        << error;
}

TEST_F(color_load, AMissingColourTableFailsInTheFirstBlock)
{
    const std::string error = load_error(database("DROP TABLE GeneralColors;"));
    // Step and row are still 0 because the failure comes before any row is read.
    EXPECT_EQ(error.rfind("Unable to initialize collection color repository, (block 1/0/0) exception: ", 0), 0u)
        << error;
}

TEST_F(color_load, AMissingGroupTableFailsInItsBlock)
{
    // The other tables are intact, so the load gets through the earlier blocks and stops only in
    // block 5.
    const std::string error = load_error(database("DROP TABLE GenColorGroupGroups;"));
    EXPECT_EQ(error.rfind("Unable to initialize collection color repository, (block 5/0/0)", 0), 0u) << error;
}

} // namespace Main_color_load_test
