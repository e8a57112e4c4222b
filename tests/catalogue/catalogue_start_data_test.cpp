// What the catalogue ships for its start: the models handed to the host's OBJ
// import, the assistants' pictures kept by the collection, and the file names
// of the seed and of the catalogue's tables, which must match the shipped
// files letter for letter on a case-sensitive file system.
#include "catalogue/data/catalogue_models.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/colour_texture_table.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "graphics/recording_texture_manager.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace tests_catalogue_catalogue_start_data_test {

namespace fs = std::filesystem;
using qrvtest::catalogue;

// A host whose OBJ import records its calls and answers from a table: a file
// that exists is filed, "faulty.obj" raises the error a faulty file raises.
struct importing_host : qrvtest::fake_host
{
    // Pairs of path and model key, in call order; the expected table of the test below holds them
    // the other way round, key first.
    std::vector<std::pair<std::string, std::string>> calls;
    int import_obj_mesh(const std::string& file_name, std::string mesh_name) override
    {
        // Recorded before the throw and before the existence check, so failed imports count as
        // calls too.
        calls.emplace_back(file_name, mesh_name);
        // The comparison looks at the last path component only, whatever the folder. The test
        // writes this file like the others, so its failure comes from the throw and not from a
        // missing file.
        if (fs::path(file_name).filename() == "wall_spot.obj") {
            ZEL_THROW_MSG(file_name + ": face 3 names vertex 9 of 8");
        }
        // 0 stands for a file that could not be imported; the test expects one log line for it,
        // without a reason after the path.
        return fs::exists(file_name) ? 1 : 0;
    }
};

TEST(catalogue_models, every_key_goes_to_the_host_in_table_order_and_missing_files_are_skipped)
{
    zeltest::temp_dir dir("qrvmodels");
    // Two keys share hollin_knop_model.obj, so the second write puts the same content over the
    // first: 14 rows name 13 files, of which 12 are written.
    for (const auto& [key, file] : catalogue_model_table()) {
        if (std::string(file) != "greep 3158.obj") {
            zeltest::write_file(dir.path() / file, "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
        }
    }
    importing_host host;
    zeltest::log_capture log;
    register_catalogue_models(&host, dir.path());

    // An assertion that ends the test, because the loop below indexes the calls up to the length
    // of the expected table and would read past a shorter list.
    ASSERT_EQ(host.calls.size(), 14u) << "a missing file and a faulty one do not stop the rows after them";
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"MODEL_KALDER_SHOERACK_SIDE", "kalder_shoerack.obj"},
        {"MODEL_GRIP_HOLLIN_TAP", "kraangreep_model.obj"},
        {"MODEL_GRIP_HOLLIN_KNOB", "hollin_knop_model.obj"},
        {"MODEL_GRIP_FENDRO", "grip_Fendro.obj"},
        {"MODEL_GRIP_HOLLIN_HANDLE", "hollin_handle_model.obj"},
        {"MODEL_GRIP_HALVO_DELUXE", "hollin_knop_model.obj"},
        {"MODEL_GRIP_3157", "greep 3157.obj"},
        {"MODEL_GRIP_3158", "greep 3158.obj"},
        {"MODEL_GRIP_3159", "greep 3159.obj"},
        {"MODEL_GRIP_MUNSEL_HANDLE_250", "Munsel grip 250.obj"},
        {"MODEL_GRIP_MUNSEL_HANDLE_500", "Munsel grip 500.obj"},
        {"MODEL_GRIP_MUNSEL_HANDLE_1150", "Munsel grip 1150.obj"},
        {"MODEL_GRIP_D_WOOD", "d grip wood.obj"},
        {"MODEL_WALL_SPOT", "wall_spot.obj"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(host.calls[i].second, expected[i].first);
        EXPECT_EQ(host.calls[i].first, (dir.path() / expected[i].second).string()) << "spaces and case kept";
    }
    EXPECT_TRUE(log.contains(1, "Failed to load model " + (dir.path() / "greep 3158.obj").string()));
    // The path appears twice: once from the log line's own prefix and once from the text of the
    // exception, which is appended after the colon.
    EXPECT_TRUE(log.contains(1, "Failed to load model " + (dir.path() / "wall_spot.obj").string() + ": " +
                                    (dir.path() / "wall_spot.obj").string() + ": face 3 names vertex 9 of 8"));
    // One line for the missing file and one for the faulty one, so the other 12 rows logged no
    // failure.
    EXPECT_EQ(log.count("Failed to load model"), 2);

    // Without a host the call must return quietly; the count stays at the 14 calls of the first
    // run.
    register_catalogue_models(nullptr, dir.path());
    EXPECT_EQ(host.calls.size(), 14u);
}

TEST_F(catalogue, the_collection_keeps_the_assistants_pictures_by_name)
{
    // Has to be in place before start(), so that the textures made during the start go through the
    // recorder.
    zeltest::installed_recorder textures;
    provide_data();
    start();
    const std::map<std::string, texture_reference>& icons = get_collection()->get_assistant_icons();
    // Together with the four lookups below this fixes the exact set of keys: four entries, and
    // each of the four names present once.
    ASSERT_EQ(icons.size(), 4u);
    for (const char* name : {"light_asst_std_icon", "light_asst_std_icon_down", "lowboard_asst_std_icon",
                             "lowboard_asst_std_icon_down"}) {
        SCOPED_TRACE(name);
        // Checked first because at() throws for a name that is not there.
        ASSERT_EQ(icons.count(name), 1u);
        EXPECT_EQ(icons.at(name).name, name);
        EXPECT_NE(icons.at(name).texture_id, 0u);
        EXPECT_EQ(icons.at(name).width, 32);
        EXPECT_EQ(icons.at(name).height, 32);
    }
    EXPECT_FALSE(log.contains(1, "Failed to load")) << "the shipped catalogue starts with every file it names";
}

// The names of a folder's files by their lower-case spelling.
std::map<std::string, std::vector<std::string>> names_by_lower_case(const fs::path& folder)
{
    // Each key holds a list, since a case-sensitive file system can keep "A.tga" and "a.tga" side
    // by side; both are then filed under "a.tga".
    std::map<std::string, std::vector<std::string>> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // The generic form has forward slashes on every platform, as the names put together in the
        // test below do.
        std::string relative = fs::relative(entry.path(), folder).generic_string();
        std::string lower = relative;
        // The unsigned char parameter matters: tolower is undefined for the negative values a
        // plain char can have.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        names[lower].push_back(relative);
    }
    return names;
}

TEST(shipped_files, every_name_of_the_seed_and_the_tables_matches_its_file_letter_for_letter)
{
    const fs::path plugin = qrvtest::shipped_data / "plugin";
    // (where the name comes from, path below the plug-in's data folder)
    std::vector<std::pair<std::string, std::string>> names;
    zeltest::temp_dir dir("qrvseed");
    const fs::path database = dir.path() / "seed.sqlite";
    qrvtest::build_catalogue_database(database);
    {
        platform::db::database db(database, platform::db::open_mode::read_only);
        platform::db::statement rows =
            db.prepare("SELECT ColorID, img_filename, texture_filename, normal_map_filename FROM Colors");
        while (rows.next()) {
            platform::db::row row = rows.current();
            const std::string id = row.get_text("ColorID");
            if (!row.get_text("img_filename").empty()) {
                // The "seed " prefix is read again further down, where the colour ids are cut back
                // out of these labels.
                names.emplace_back("seed " + id, "img/" + row.get_text("img_filename"));
            }
            for (const char* column : {"texture_filename", "normal_map_filename"}) {
                if (!row.get_text(column).empty()) {
                    names.emplace_back("seed " + id, "img/textures/" + row.get_text(column));
                }
            }
        }
    }
    for (const colour_texture_row& row : colour_texture_table()) {
        const std::string from = std::string("texture table ") + row.color_id;
        names.emplace_back(from, std::string("img/textures/") + row.texture_file);
        // Tests the first character: an empty string means the row has no normal map. The pointer
        // itself must not be null.
        if (*row.normal_map_file) {
            names.emplace_back(from, std::string("img/textures/") + row.normal_map_file);
        }
        // Rows of the other kinds also need five finish images, named by a prefix: "glass.tga"
        // asks for "n_glass.tga", "ns_glass.tga" and so on to "b_glass.tga".
        if (row.kind != colour_texture_row::colour) {
            for (const char* prefix : {"n_", "ns_", "s_", "ss_", "b_"}) {
                names.emplace_back(from, std::string("img/textures/") + prefix + row.texture_file);
            }
        }
    }
    // Listed under a label of their own, so the exemption for table colours further down never
    // applies to these entries.
    for (const char* file : {"glass.tga", "stripes_n.tga", "stripes3_n.tga"}) {
        names.emplace_back("glass finishes", std::string("img/textures/") + file);
    }
    for (const auto& [name, file] : Quorvane_collection::assistant_icon_table()) {
        names.emplace_back(name, std::string("img/") + file);
    }
    for (const auto& [key, file] : catalogue_model_table()) {
        names.emplace_back(key, std::string("models/") + file);
    }

    const auto shipped = names_by_lower_case(plugin);
    std::set<std::string> wrong_case;
    for (const auto& [from, name] : names) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        auto found = shipped.find(lower);
        // Reports a name only if a file matches it in lower case but none matches exactly:
        // "img/A.tga" against a shipped "img/a.tga". A name without any match is left to the
        // second pass. Comparing strings finds the difference even on a file system that ignores
        // case, where an existence check would not.
        if (found != shipped.end() && std::find(found->second.begin(), found->second.end(), name) == found->second.end()) {
            wrong_case.insert(from + ": " + name + " ships as " + found->second.front());
        }
    }
    // Compared with an empty set, not merely tested for emptiness, so that a failure prints every
    // offending name at once.
    EXPECT_EQ(wrong_case, std::set<std::string>());

    // Every name ships, except the textures of table colours that the seed
    // does not define (those rows change no colour and read no file).
    std::set<std::string> seed_ids;
    for (const auto& [from, name] : names) {
        // rfind with position 0 is a prefix test; substr(5) then drops the five characters of
        // "seed ", leaving the bare id.
        if (from.rfind("seed ", 0) == 0) {
            seed_ids.insert(from.substr(5));
        }
    }
    std::set<std::string> missing;
    for (const auto& [from, name] : names) {
        const std::string table = "texture table ";
        const bool other_table_colour = from.rfind(table, 0) == 0 && !seed_ids.count(from.substr(table.size()));
        // Searches within the name, so the prefixed finishes such as "img/textures/n_glass.tga"
        // match too. These images must ship even when the seed lacks the colour whose row names
        // them.
        const bool finish_image = name.find("glass.tga") != std::string::npos ||
                                  name.find("Ral_Custom.tga") != std::string::npos;
        if (other_table_colour && !finish_image) {
            continue;
        }
        if (!fs::exists(plugin / name)) {
            missing.insert(from + ": " + name);
        }
    }
    EXPECT_EQ(missing, std::set<std::string>());
}

} // namespace tests_catalogue_catalogue_start_data_test
