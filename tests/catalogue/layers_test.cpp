// The catalogue layers: registration with the host, the table, and the
// release before the plug-in is unloaded.
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/layers.h"

#include <map>

namespace qrvtest {
namespace {

TEST_F(catalogue, layers_are_registered_in_entry_order_under_their_keys)
{
    provide_data();
    // With data provided but no collection created yet, the lookup answers 0 for an entry instead
    // of failing.
    EXPECT_EQ(get_layer(layer_fronts), 0);
    EXPECT_EQ(get_layer(layer_panelling), 0);
    create_collection(&host, where);
    EXPECT_TRUE(host.registered.empty()) << "construction registers no layer";
    get_collection()->init();
    // The layers appear only after init(), in entry order, so the host's record can be compared by
    // position.
    ASSERT_EQ(host.registered.size(), 3u);
    const char* names[] = {"LAYER_FRONTS", "SUBCOL_1_INTERIORS", "SUBCOL_PANELLING"};
    for (int entry = 0; entry < 3; ++entry) {
        EXPECT_EQ(host.registered[entry].name, names[entry]);
        EXPECT_EQ(host.registered[entry].translations, &catalogue_translations);
        // The table must hold the index the host handed out, not the entry number: entry 2, the
        // panelling, is found at 9.
        EXPECT_EQ(get_layer(entry), 7 + entry);
    }
}

TEST_F(catalogue, subcollections_sit_on_the_fronts_or_the_interiors_layer)
{
    provide_data();
    start();
    // By the indices of the registration test, 7 is the fronts layer and 8 the interiors layer;
    // both door subcollections belong on 7, and none of these sits on 9.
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
    // Layers go back in the reverse of their registration order, 7, 8, 9.
    EXPECT_EQ(host.unregistered, (std::vector<int>{9, 8, 7}));
    EXPECT_EQ(get_layer(layer_fronts), 0);
    // A second call must find nothing left to give back, so the record stays at three entries.
    free_collection();
    EXPECT_EQ(host.unregistered.size(), 3u);
    EXPECT_EQ(host.live_layers(), 0u);
}

// A placed part on one layer.
class layered_part : public zel::sized_object
{
public:
    layered_part(const std::string& id, int layer) : sized_object(nullptr)
    {
        set_id(id);
        set_layer_index(layer);
    }
    // The clone is built from the id and layer index alone, the two values the constructor takes.
    object* do_clone() const override { return new layered_part(get_id(), get_layer_index()); }
    std::string class_id() const override { return "layer_test_part"; }
};

TEST_F(catalogue, hidden_layers_drop_out_of_picked_objects_in_order)
{
    provide_data();
    zel::layers registry;
    registry.register_layer("UI_ROOM_LAYER", nullptr, true, false);
    // The registry is attached before start(), because that is when the catalogue layers get
    // registered.
    host.layer_registry = &registry;
    start();
    layered_part door1("door1", get_layer(layer_fronts)), shelf("shelf", get_layer(layer_interiors));
    layered_part door2("door2", get_layer(layer_fronts)), side("side", get_layer(layer_interiors));
    layered_part loose("loose", -1);
    // Fronts and interiors alternate here, so a filter that regrouped the survivors would fail the
    // comparison.
    const std::vector<zel::sized_object*> picked{&door1, &shelf, &door2, &loose, &side};
    const std::map<const zel::sized_object*, std::string> names{
        {&door1, "door1"}, {&shelf, "shelf"}, {&door2, "door2"}, {&loose, "loose"}, {&side, "side"}};
    auto ids = [&](const std::vector<zel::sized_object*>& objects) {
        std::vector<std::string> out;
        for (const zel::sized_object* o : objects) {
            // Objects are matched by address; at() throws for a pointer that was not among those
            // picked.
            out.push_back(names.at(o));
        }
        return out;
    };
    const struct
    {
        const char* name;
        bool fronts_shown;
        std::vector<std::string> kept;
    } cases[] = {
        {"every layer shown", true, {"door1", "shelf", "door2", "loose", "side"}},
        {"fronts hidden", false, {"shelf", "loose", "side"}},
        {"fronts shown again", true, {"door1", "shelf", "door2", "loose", "side"}},
    };
    // The cases share one registry and build on each other: the third shows the fronts that the
    // second hid.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fronts_shown) {
            registry.enable(get_layer(layer_fronts));
        } else {
            registry.disable(get_layer(layer_fronts));
        }
        // The filter edits the vector it is given, so each case starts from a fresh copy of the
        // full pick.
        std::vector<zel::sized_object*> objects = picked;
        remove_hidden_objects(objects);
        EXPECT_EQ(ids(objects), c.kept);
        EXPECT_EQ(is_on_visible_layer(&door1), c.fronts_shown);
        EXPECT_TRUE(is_on_visible_layer(&loose)) << "no layer: always shown";
    }
    std::vector<zel::sized_object*> none;
    remove_hidden_objects(none);
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace qrvtest
