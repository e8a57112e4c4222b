// The catalogue layers: registration with the host, the table, and the
// release before the plug-in is unloaded.
#include "catalogue/core/col_repos.h"
#include "catalogue/core/collection_holder.h"
#include "catalogue/core/quorvane_collection.h"
#include "catalogue_fixture.h"

namespace qrvtest {
namespace {

TEST_F(catalogue, layers_are_registered_in_entry_order_under_their_keys)
{
    provide_data();
    EXPECT_EQ(get_layer(layer_fronts), 0);
    EXPECT_EQ(get_layer(layer_panelling), 0);
    create_collection(&host, where);
    EXPECT_TRUE(host.registered.empty()) << "construction registers no layer";
    get_collection()->init();
    ASSERT_EQ(host.registered.size(), 3u);
    const char* names[] = {"LAYER_FRONTS", "SUBCOL_1_INTERIORS", "SUBCOL_PANELLING"};
    for (int entry = 0; entry < 3; ++entry) {
        EXPECT_EQ(host.registered[entry].name, names[entry]);
        EXPECT_EQ(host.registered[entry].translations, &catalogue_translations);
        EXPECT_EQ(get_layer(entry), 7 + entry);
    }
}

TEST_F(catalogue, subcollections_sit_on_the_fronts_or_the_interiors_layer)
{
    provide_data();
    start();
    const std::pair<const char*, int> expected[] = {
        {"SUBCOL_1_INTERIORS", 8}, {"SUBCOL_2_DOORS", 7}, {"SUBCOL_3_TURNING_DOORS", 7}, {"SUBCOL_5_BREKKO", 8},
        {"SUBCOL_7_VELMO", 8},     {"SUBCOL_8_BRANTEL", 8}, {"SUBCOL_8_PELLAM", 8}};
    const subcollection_map& map = *get_collection()->get_subcollections();
    for (const auto& [key, layer] : expected) {
        EXPECT_EQ(map.at(key)->get_layer_index(), layer) << key;
    }
}

TEST_F(catalogue, free_takes_every_layer_back_once)
{
    provide_data();
    start();
    free_collection();
    EXPECT_EQ(host.unregistered, (std::vector<int>{9, 8, 7}));
    EXPECT_EQ(get_layer(layer_fronts), 0);
    free_collection();
    EXPECT_EQ(host.unregistered.size(), 3u);
    EXPECT_EQ(host.live_layers(), 0u);
}

} // namespace
} // namespace qrvtest
