// The subcollections without a widget application: their categories in tab
// order with caption keys, ids, layers and translated captions, the category
// the program opens first, and the layer switching of the turning-doors and
// Brantel subcollections.
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "hosted_catalogue.h"

#include <set>

namespace qrvtest::catalogue_subcollections_test {

// Compares the subcollections of a started collection with a table of expected categories, and
// checks which of them switch layers. The registration test and the Brantel layer test both walk
// that table, so a new subcollection or category needs its row there. The layer tests first
// disable layers in the hosted program's registry, so that a layer shown afterwards was switched
// on by the call under test, and they count the program's refreshes. The constant marks a category
// without a layer entry of its own.
constexpr int brantel_switches = -1;

// layer_entry is the argument for get_layer() and not a layer index; the index is looked up when
// the test compares, after the collection has started.
struct expected_category
{
    const char* caption_key;
    const char* id;
    int layer_entry; // a catalogue layer entry, or brantel_switches
    const char* caption;
};

// default_index counts from 0 in the order of categories, so 1 in SUBCOL_2_DOORS means Ostrel,
// while -1 points at no category.
struct expected_subcollection
{
    const char* key;
    std::vector<expected_category> categories;
    int default_index;
    int int_property;
};

const std::vector<expected_subcollection>& expected_subcollections()
{
    // Built at the first call and kept, so the returned reference stays valid between tests. The
    // order of the categories is checked; the order of the subcollections is not, as they are
    // looked up by key.
    static const std::vector<expected_subcollection> table = {
        {"SUBCOL_1_INTERIORS",
         {{"TAB_INTERIOR_NEW_VARDUN_19", "new_vardun_19_cat", layer_interiors, "Vardun 19 mm new"},
          {"TAB_INTERIOR_VARDUN_22", "vardun_22_cat", layer_interiors, "Vardun 22 mm"},
          {"TAB_INTERIOR_VARDUN_38", "vardun_38_cat", layer_interiors, "Vardun 38 mm"},
          {"UITAB_ACCESSORIES", "accessories_cat", layer_interiors, "Accessories"},
          {"TAB_INTERIOR_VARDUN_19", "vardun_19_cat", layer_interiors, "Vardun 19 mm"}},
         1,
         1},
        {"SUBCOL_2_DOORS",
         {{"SUBCOL_8_LUMOPLUS", "lumoplus_cat", layer_fronts, "Lumo Plus"},
          {"SUBCOL_2_OSTREL", "ostrel_cat", layer_fronts, "Ostrel"},
          {"SUBCOL_7_TARVEL_FRAMELESS", "tarvel_frameless_cat", layer_fronts, "Tarvel frameless"},
          {"SUBCOL_8_ARLEN", "arlen_cat", layer_fronts, "Arlen"},
          {"SUBCOL_9_SELVI", "selvi_cat", layer_fronts, "Selvi"},
          {"GT_PANELING", "paneling_cat", layer_panelling, "Panelling"},
          {"UITAB_ACCESSORIES", "accessories_cat", layer_fronts, "Accessories"}},
         1,
         -1},
        {"SUBCOL_3_TURNING_DOORS",
         {{"TAB_TURNING_DOORS", "halvo_cat", layer_fronts, "Halvo hinged doors"},
          {"TAB_INTERIOR_HALVO_DELUXE", "interior_halvo_deluxe_cat", layer_fronts, "Halvo Deluxe"}},
         0,
         -1},
        {"SUBCOL_5_BREKKO", {{"TAB_INTERIOR_BREKKO", "brekko_std_cat", layer_interiors, "Brekko"}}, -1, -1},
        {"SUBCOL_7_VELMO",
         {{"TAB_VELMO_IN", "velmo_in_cat", layer_interiors, "Velmo-In"},
          {"TAB_VELMO_UP", "velmo_up_cat", layer_interiors, "Velmo-Up"}},
         -1,
         0},
        {"SUBCOL_8_BRANTEL",
         {{"TAB_BRANTEL_HANG", "brantel_hanging_cat", brantel_switches, "Wall-hung cabinets"}},
         -1,
         -1},
        {"SUBCOL_8_PELLAM",
         {{"TAB_PELLAM_COMMODE", "pellam_commode_cat", layer_interiors, "Pellam chest of drawers"},
          {"TAB_BOOKSHELF_SENNET", "sennet_cat", layer_interiors, "Bookshelf Sennet"},
          {"TAB_WALL_OBJECTS", "wall_cat", layer_interiors, "Wall"}},
         -1,
         0},
    };
    return table;
}

TEST_F(catalogue, each_subcollection_registers_its_categories_in_tab_order)
{
    provide_data();
    start();
    const subcollection_map& map = *get_collection()->get_subcollections();
    // The equal size rules out an extra subcollection, because each expected key is looked up
    // below; a missing key makes at() throw.
    ASSERT_EQ(map.size(), expected_subcollections().size());
    for (const expected_subcollection& expected : expected_subcollections()) {
        SCOPED_TRACE(expected.key);
        subcollection& sub = *map.at(expected.key);
        const auto& categories = sub.get_categories();
        // This has to stop the test on a mismatch, since the loop below uses one index for both
        // lists.
        ASSERT_EQ(categories.size(), expected.categories.size());
        // The set is new for each subcollection: ids must differ within one, yet accessories_cat
        // stands in both SUBCOL_1_INTERIORS and SUBCOL_2_DOORS.
        std::set<std::string> ids;
        for (std::size_t i = 0; i < categories.size(); ++i) {
            const expected_category& want = expected.categories[i];
            const parts_category& got = *categories[i];
            EXPECT_EQ(got.get_caption_key(), want.caption_key) << i;
            EXPECT_EQ(got.get_id(), want.id) << i;
            EXPECT_EQ(got.get_kind(), 1) << i;
            // The marker never reaches get_layer(): a Brantel category must report -1, as its
            // subcollection switches the layers itself.
            EXPECT_EQ(got.get_layer_index(), want.layer_entry == brantel_switches ? -1 : get_layer(want.layer_entry))
                << i;
            EXPECT_EQ(got.get_display_name(), want.caption) << i;
            EXPECT_EQ(got.get_frame(), nullptr) << "no catalogue window without a widget application";
            ids.insert(got.get_id());
        }
        EXPECT_EQ(ids.size(), categories.size()) << "category ids are distinct";
        EXPECT_EQ(sub.get_default_category_index(), expected.default_index);
        EXPECT_EQ(sub.get_int_property(), expected.int_property);
    }
}

TEST_F(catalogue, captions_follow_the_language)
{
    provide_data();
    start();
    // The language changes after the start, when the categories already exist, so a caption fixed
    // at registration would fail here.
    get_collection()->init_language("German");
    const subcollection_map& map = *get_collection()->get_subcollections();
    EXPECT_EQ(map.at("SUBCOL_8_BRANTEL")->get_categories().front()->get_display_name(), "Hängeschränke");
    EXPECT_EQ(map.at("SUBCOL_2_DOORS")->get_categories().at(2)->get_display_name(), "Tarvel rahmenlos");
}

using layer_switching = hosted_catalogue;

TEST_F(layer_switching, showing_the_turning_doors_page_shows_interiors_and_fronts)
{
    start_hosted();
    program.layer_registry.disable(get_layer(layer_interiors));
    program.layer_registry.disable(get_layer(layer_fronts));
    sub("SUBCOL_3_TURNING_DOORS").on_show();
    EXPECT_TRUE(shown(layer_interiors));
    EXPECT_TRUE(shown(layer_fronts));
    // One refresh serves both layers. The count covers the whole test so far, so neither the start
    // nor disabling a layer may add to it.
    EXPECT_EQ(program.refreshes, 1);

    // Other pages leave the layers to the program.
    program.layer_registry.disable(get_layer(layer_fronts));
    sub("SUBCOL_2_DOORS").on_show();
    EXPECT_FALSE(shown(layer_fronts));
    // Still the one refresh from the turning doors: a page that leaves the layers alone does not
    // refresh either.
    EXPECT_EQ(program.refreshes, 1);
}

TEST_F(layer_switching, only_brantel_switches_the_layers_of_its_categories)
{
    start_hosted();
    for (const expected_subcollection& expected : expected_subcollections()) {
        subcollection& s = sub(expected.key);
        // The first category stands for its subcollection. Wrapping the key in std::string
        // compares the text; two plain pointers would compare addresses.
        EXPECT_EQ(s.handles_layers(s.get_categories().front()), std::string(expected.key) == "SUBCOL_8_BRANTEL")
            << expected.key;
    }
    // Without its frame (no widget application) the hanging cabinets show their fronts.
    program.layer_registry.disable(get_layer(layer_interiors));
    program.layer_registry.disable(get_layer(layer_fronts));
    subcollection& brantel = sub("SUBCOL_8_BRANTEL");
    // Called directly with the category, not through on_show(), so the result rests on this one
    // step.
    brantel.manage_layer_activation(brantel.get_categories().front());
    EXPECT_TRUE(shown(layer_interiors));
    EXPECT_TRUE(shown(layer_fronts));
    EXPECT_EQ(program.refreshes, 1);
}

} // namespace qrvtest::catalogue_subcollections_test
