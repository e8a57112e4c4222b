// The catalogue's start-up textures: the colour texture table run over a
// folder of generated images, one small image per file with its number in its
// first pixel, through a texture manager that records every image it is given;
// the glass finishes and normal-map sets, missing files, the pictures kept by
// name, and the release of every texture.
#include "catalogue/data/catalogue_colors.h"
#include "catalogue/data/color_tables.h"
#include "catalogue/data/colour_texture_table.h"
#include "graphics/recording_texture_manager.h"
#include "graphics/tga.h"
#include "modelbase/colors/color_repository.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tests_catalogue_catalogue_textures_test {

namespace fs = std::filesystem;
using zel::doors::glass_texture_variants;

const char* const finish_prefixes[] = {"n_", "ns_", "s_", "ss_", "b_"};

// Every file the table reads: textures and normal maps of its colour rows,
// "glass.tga", the finish images of its glass rows and the two normal maps
// of the glass finishes.
std::set<std::string> files_of_table()
{
    std::set<std::string> files{"glass.tga", "stripes_n.tga", "stripes3_n.tga"};
    for (const colour_texture_row& row : colour_texture_table()) {
        files.insert(row.texture_file);
        if (*row.normal_map_file) {
            files.insert(row.normal_map_file);
        }
        if (row.kind != colour_texture_row::colour) {
            for (const char* prefix : finish_prefixes) {
                files.insert(prefix + std::string(row.texture_file));
            }
        }
    }
    return files;
}

// A folder with a 2 x 2 image for each file; the image's first pixel holds
// its number in the list (red low byte, green high byte).
struct generated_images
{
    zeltest::temp_dir dir{"qrvtextures"};
    std::vector<std::string> names;

    explicit generated_images(const std::set<std::string>& files) : names(files.begin(), files.end())
    {
        for (std::size_t i = 0; i < names.size(); ++i) {
            write(names[i], i);
        }
    }
    void write(const std::string& name, std::size_t number) const
    {
        graphics::bitmap image(2, 2);
        image.set_pixel(0, 0, graphics::color(unsigned(number & 0xff), unsigned(number >> 8), 7, 255));
        ASSERT_TRUE(graphics::write_tga((dir.path() / name).c_str(), image)) << name;
    }
    fs::path folder() const { return dir.path(); }
    std::string path(const std::string& name) const { return (dir.path() / name).string(); }
};

// Every colour id of the table registered for one test; taken back after it.
struct registered_colours
{
    std::vector<std::string> ids;
    registered_colours()
    {
        for (const colour_texture_row& row : colour_texture_table()) {
            refcount_ptr<zel::object_color> color(
                new zel::object_color(row.color_id, nullptr, 1, 2, 3, 255, 0, 0, 0, ""));
            if (zel::get_color_repos().insert(color)) {
                ids.push_back(row.color_id);
            }
        }
    }
    ~registered_colours()
    {
        for (const std::string& id : ids) {
            zel::get_color_repos().erase(id);
        }
    }
};

struct textures : ::testing::Test
{
    zeltest::log_capture log;
    zeltest::installed_recorder recorder;
    registered_colours colours;

    // The file a texture was made of, by the number in its image.
    std::string file_of(unsigned id, const generated_images& images) const
    {
        if (id < 41 || id - 41 >= recorder.manager.created.size()) {
            return id == 0 ? "none" : "unknown texture";
        }
        const graphics::color c = recorder.manager.created[id - 41].get_pixel(0, 0);
        const std::size_t number = c.get_red_component() + 256u * c.get_green_component();
        return number < images.names.size() ? images.names[number] : "unknown image";
    }
    static zel::object_color::texture_params params_of(const std::string& id)
    {
        return zel::find_color(id)->get_texture_params();
    }
    void TearDown() override { release_catalogue_textures(); }
};

TEST_F(textures, the_table_gives_every_colour_its_last_row_and_each_file_one_texture)
{
    const generated_images images(files_of_table());
    register_colour_textures(images.folder());

    const std::vector<colour_texture_row>& table = colour_texture_table();
    EXPECT_EQ(table.size(), 441u);
    EXPECT_EQ(colours.ids.size(), 438u);

    // Each id ends with the values of its last row that gives it a texture.
    std::map<std::string, const colour_texture_row*> last;
    for (const colour_texture_row& row : table) {
        last[row.color_id] = &row;
    }
    for (const auto& [id, row] : last) {
        SCOPED_TRACE(id);
        const zel::object_color::texture_params p = params_of(id);
        const std::string texture = row->kind == colour_texture_row::glass ? "glass.tga" : row->texture_file;
        EXPECT_EQ(file_of(p.texture_id, images), texture);
        EXPECT_EQ(file_of(p.normal_map_id, images), *row->normal_map_file ? row->normal_map_file : "none");
        EXPECT_EQ(p.scale_u, row->size_u);
        EXPECT_EQ(p.scale_v, row->size_v);
        EXPECT_EQ(p.texture_mode, row->texture_mode);
    }

    // Values the table states for single colours.
    const zel::object_color::texture_params saka = params_of("COL_V302_SAKA_1007_14");
    EXPECT_EQ(file_of(saka.normal_map_id, images), "Saka1007_14_n.tga");
    EXPECT_EQ(saka.texture_mode, 1);
    EXPECT_EQ(params_of("COL_ARTGR_AG07-J_HEXAGON_MINT").scale_v, 2295.0);
    EXPECT_EQ(file_of(params_of("COL_ARTGR_AG07-J_HEXAGON_MINT").texture_id, images), "AG07-J.tga");
    EXPECT_EQ(params_of("COL_ZOOM_H1145_ST10").scale_u, 12060.0);
    EXPECT_EQ(params_of("COL_R072_SATIMAT_EXTRA WIT_SS").scale_u, 1500.0) << "a key with a space";
    EXPECT_EQ(file_of(params_of("COL_R069_SPIEGEL_MIRALITE_BLANK_SS").texture_id, images),
              "sandedstripe_trans_64.tga");
    EXPECT_EQ(file_of(params_of("COL_ABET_UNI_CUSTOM").texture_id, images), "Abet D---.tga");

    // The two colours that have two kinds of row.
    const zel::object_color::texture_params ral = params_of("COL_RAL_CUSTOM");
    EXPECT_EQ(file_of(ral.texture_id, images), "Ral_Custom.tga");
    EXPECT_EQ(ral.texture_mode, 1) << "the glass row replaces the colour row's mode 0";
    EXPECT_EQ(ral.scale_u, 4500.0);
    const zel::object_color::texture_params wit = params_of("COL_N027_WIT");
    EXPECT_EQ(file_of(wit.texture_id, images), "glass.tga");
    EXPECT_EQ(wit.scale_u, 1500.0);
    EXPECT_EQ(wit.texture_mode, 0);

    // One texture per file: every file of the table read once, also the
    // finish images that 77 glass rows share.
    std::multiset<std::string> made;
    for (unsigned id = 41; id < 41 + recorder.manager.created.size(); ++id) {
        made.insert(file_of(id, images));
    }
    EXPECT_EQ(made, std::multiset<std::string>(images.names.begin(), images.names.end()));
    EXPECT_EQ(colour_texture_cache.size(), images.names.size());
    EXPECT_EQ(params_of("COL_CLEAF_C001").texture_id, params_of("COL_CLEAF_C016").texture_id);
    EXPECT_FALSE(log.contains(1, "Failed"));
}

TEST_F(textures, glass_colours_get_their_finishes_and_normal_map_sets)
{
    const generated_images images(files_of_table());
    register_colour_textures(images.folder());

    EXPECT_EQ(zel::doors::glass_variants_by_colour.size(), 77u);
    const auto finishes = [&](const glass_texture_variants& v) {
        return std::vector<std::string>{file_of(v.plain.texture_id, images), file_of(v.plain_striped.texture_id, images),
                                        file_of(v.sanded.texture_id, images),
                                        file_of(v.sanded_striped.texture_id, images),
                                        file_of(v.baroque.texture_id, images)};
    };
    const glass_texture_variants& wit = zel::doors::glass_variants_by_colour.at("COL_N027_WIT");
    EXPECT_EQ(wit.name, "COL_N027_WIT");
    EXPECT_EQ(finishes(wit),
              (std::vector<std::string>{"n_glass.tga", "ns_glass.tga", "s_glass.tga", "ss_glass.tga", "b_glass.tga"}));
    EXPECT_EQ(wit.baroque.scale, 3.0);
    EXPECT_EQ(wit.plain_striped.scale, 1.0);
    EXPECT_EQ(wit.normal_map_set, "");
    EXPECT_EQ(zel::doors::glass_variants_by_colour.at("COL_R072_SATIMAT_EXTRA WIT").plain.texture_id,
              wit.plain.texture_id);

    const glass_texture_variants& ral = zel::doors::glass_variants_by_colour.at("COL_RAL_CUSTOM");
    EXPECT_EQ(finishes(ral), (std::vector<std::string>{"n_Ral_Custom.tga", "ns_Ral_Custom.tga", "s_Ral_Custom.tga",
                                                        "ss_Ral_Custom.tga", "b_Ral_Custom.tga"}));
    EXPECT_EQ(ral.baroque.scale, 1.0);
    EXPECT_EQ(ral.normal_map_set, "NORMMAP_TRIPLE_SCALE");

    // Normal-map sets: the striped finishes take the normal map, the others none.
    const glass_texture_variants& standard = zel::doors::normal_map_set_of(wit);
    EXPECT_EQ(&standard, &zel::doors::default_normal_map_set);
    EXPECT_EQ(finishes(standard), (std::vector<std::string>{"none", "stripes_n.tga", "none", "stripes_n.tga", "none"}));
    EXPECT_EQ(standard.baroque.scale, 3.0);
    EXPECT_EQ(zel::doors::normal_map_sets.size(), 1u);
    const glass_texture_variants& triple = zel::doors::normal_map_set_of(ral);
    EXPECT_EQ(finishes(triple), (std::vector<std::string>{"none", "stripes3_n.tga", "none", "stripes3_n.tga", "none"}));
    EXPECT_EQ(triple.baroque.scale, 1.0);
    glass_texture_variants unknown_set = ral;
    unknown_set.normal_map_set = "NORMMAP_NONE";
    EXPECT_EQ(&zel::doors::normal_map_set_of(unknown_set), &zel::doors::default_normal_map_set);

    // A glass colour filed again keeps its first record; its colour takes the last values.
    register_glass_colour_with_texture(images.folder(), "COL_N027_WIT", "Ral_Custom.tga", 700, 800, 2.0, 2.0, 1,
                                       "NORMMAP_TRIPLE_SCALE");
    EXPECT_EQ(finishes(zel::doors::glass_variants_by_colour.at("COL_N027_WIT"))[0], "n_glass.tga");
    EXPECT_EQ(params_of("COL_N027_WIT").scale_u, 700.0);
}

TEST_F(textures, missing_files_are_logged_and_leave_what_they_would_have_changed)
{
    std::set<std::string> files = files_of_table();
    for (const char* missing : {"Smart_n.tga", "b_glass.tga", "stripes3_n.tga", "Ral_Custom.tga"}) {
        files.erase(missing);
    }
    const generated_images images(files);
    zel::object_color::texture_params before;
    before.scale_u = 11.0;
    zel::find_color("COL_CLEAF_C001")->set_texture_params(before);

    register_colour_textures(images.folder());

    // A normal map that cannot be read names the texture; the colour keeps its
    // record, and the texture read before the failure serves the next colour.
    EXPECT_TRUE(log.contains(1, "Failed to load texture " + images.path("Smart.tga")));
    EXPECT_EQ(params_of("COL_CLEAF_C001").scale_u, 11.0);
    EXPECT_EQ(params_of("COL_CLEAF_C001").texture_id, 0u);
    EXPECT_EQ(colour_texture_cache.count(images.path("Smart.tga")), 1u);
    // A finish image that cannot be read: that finish has no texture (not the
    // image read before it).
    EXPECT_TRUE(log.contains(1, "Failed to load texture variants " + images.path("b_glass.tga")));
    const glass_texture_variants& wit = zel::doors::glass_variants_by_colour.at("COL_N027_WIT");
    EXPECT_EQ(wit.baroque.texture_id, 0u);
    EXPECT_NE(wit.sanded_striped.texture_id, 0u);
    EXPECT_TRUE(log.contains(1, "Failed to load texture variants " + images.path("stripes3_n.tga")));
    EXPECT_EQ(zel::doors::normal_map_sets.at("NORMMAP_TRIPLE_SCALE").plain_striped.texture_id, 0u);
    // A glass colour whose own texture is missing keeps its colour row's
    // record; its finishes are read all the same.
    EXPECT_TRUE(log.contains(1, "Failed to load texture " + images.path("Ral_Custom.tga")));
    EXPECT_EQ(zel::doors::glass_variants_by_colour.count("COL_RAL_CUSTOM"), 1u);
    EXPECT_EQ(log.count("Failed to load texture variants " + images.path("b_glass.tga")), 1)
        << "logged once, however many glass colours name it";
}

TEST_F(textures, paths_compare_exactly_and_every_texture_is_given_back)
{
    const generated_images images({"G62.tga", "g62.tga", "stripes_n.tga"});
    assign_colour_texture("COL_U54_WHITERAY", images.path("G62.tga"), "", 1000, 1000, 0);
    assign_colour_texture("COL_U55_VANILLARAY", images.path("g62.tga"), "", 1000, 1000, 0);
    assign_colour_texture("COL_D102_SILVERRAY", images.path("G62.tga"), "", 1000, 1000, 0);
    EXPECT_NE(params_of("COL_U54_WHITERAY").texture_id, params_of("COL_U55_VANILLARAY").texture_id);
    EXPECT_EQ(params_of("COL_U54_WHITERAY").texture_id, params_of("COL_D102_SILVERRAY").texture_id);
    // A normal map alone.
    assign_colour_texture("COL_S001_BEIGE", "", images.path("stripes_n.tga"), 300, 400, 1);
    EXPECT_EQ(params_of("COL_S001_BEIGE").texture_id, 0u);
    EXPECT_EQ(file_of(params_of("COL_S001_BEIGE").normal_map_id, images), "stripes_n.tga");
    EXPECT_EQ(params_of("COL_S001_BEIGE").scale_v, 400.0);
    // Unknown colours change nothing and read nothing.
    assign_colour_texture("COL_NOT_REGISTERED", images.path("stripes_n.tga"), "", 1, 1, 0);
    EXPECT_EQ(recorder.manager.created.size(), 3u);

    init_default_normal_map_set(images.folder());
    release_catalogue_textures();
    std::vector<unsigned> released = recorder.manager.released;
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (std::vector<unsigned>{41, 42, 43}));
    EXPECT_TRUE(colour_texture_cache.empty());
    EXPECT_EQ(zel::doors::default_normal_map_set.plain_striped.texture_id, 0u);
}

TEST_F(textures, named_pictures_take_their_size_and_texture)
{
    const generated_images images({"icon.tga"});
    const texture_reference icon = load_texture_reference(images.path("icon.tga"), "light_asst_std_icon");
    EXPECT_EQ(icon.name, "light_asst_std_icon");
    EXPECT_EQ(icon.width, 2);
    EXPECT_EQ(icon.height, 2);
    EXPECT_EQ(file_of(icon.texture_id, images), "icon.tga");

    const texture_reference missing = load_texture_reference(images.path("none.tga"), "x");
    EXPECT_TRUE(log.contains(1, "Failed to load texture " + images.path("none.tga")));
    EXPECT_EQ(missing.texture_id, 0u);
    EXPECT_EQ(missing.width, 0);
    EXPECT_EQ(load_texture_reference("", "empty").texture_id, 0u);

    graphics::set_global_texture_manager(nullptr);
    EXPECT_EQ(load_texture_reference(images.path("icon.tga"), "x").width, 0) << "no manager: nothing read";
    assign_colour_texture("COL_U54_WHITERAY", images.path("icon.tga"), "", 1, 1, 0);
    EXPECT_EQ(params_of("COL_U54_WHITERAY").texture_id, 0u);
    EXPECT_EQ(load_glass_texture_variants(images.folder(), "COL_N027_WIT", "icon.tga").plain.texture_id, 0u);
    graphics::set_global_texture_manager(&recorder.manager);
    EXPECT_EQ(recorder.manager.created.size(), 1u);
}

} // namespace tests_catalogue_catalogue_textures_test
