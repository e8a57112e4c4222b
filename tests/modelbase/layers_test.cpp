// The layer registry: indices in registration order, switching, unknown
// indices, names and the memento.
#include "modelbase/space/layers.h"
#include "modelbase/translation_repository.h"

#include <gtest/gtest.h>

namespace modelbase_layers_test {

TEST(Layers, RegisterSwitchAndName)
{
    zel::translation_repository translations;
    translations.add_dict_entry(new zel::dict_entry("LAYER_FRONTS", "Fronten", "Fronts", "Fronten", "Façades",
                                                    "Frontali", "Frentes"));
    translations.set_language("English");
    zel::layers registry;
    EXPECT_EQ(registry.register_layer("UI_ROOM_LAYER", &translations, true, false), 0);
    EXPECT_EQ(registry.register_layer("LAYER_FRONTS", &translations, true, false), 1);
    EXPECT_EQ(registry.register_layer("SUBCOL_1_INTERIORS", nullptr, false, true), 2);
    EXPECT_EQ(registry.size(), 3);
    EXPECT_EQ(registry.get_name(1), "LAYER_FRONTS");
    EXPECT_EQ(registry.get_display_name(1), "Fronts");
    EXPECT_EQ(registry.get_display_name(2), "SUBCOL_1_INTERIORS");
    EXPECT_TRUE(registry.get_flag(2));
    EXPECT_FALSE(registry.enabled(2));

    registry.disable(1);
    EXPECT_FALSE(registry.enabled(1));
    registry.enable(2);
    EXPECT_TRUE(registry.enabled(2));
    registry.disable(0);
    registry.enable_all();
    for (int i = 0; i < registry.size(); ++i) {
        EXPECT_TRUE(registry.enabled(i)) << i;
    }
    // Unknown indices: switching does nothing, and nothing is hidden on them.
    registry.disable(7);
    registry.disable(-1);
    EXPECT_TRUE(registry.enabled(7));
    EXPECT_TRUE(registry.enabled(-1));
    EXPECT_EQ(registry.get_name(7), "");
}

TEST(Layers, MementoRestoresTheLayersItKnew)
{
    zel::layers registry;
    registry.register_layer("A", nullptr, true, false);
    registry.register_layer("B", nullptr, false, false);
    const zel::layers::memento saved = registry.create_memento();
    registry.enable(1);
    registry.disable(0);
    registry.register_layer("C", nullptr, false, false);
    registry.restore_memento(saved);
    EXPECT_TRUE(registry.enabled(0));
    EXPECT_FALSE(registry.enabled(1));
    EXPECT_FALSE(registry.enabled(2)); // registered later: left as it is
    registry.restore_memento(zel::layers::memento());
    EXPECT_TRUE(registry.enabled(0));
}

TEST(Layers, ALayerTakenBackKeepsItsSlotEnabledAndNameless)
{
    zel::translation_repository plugin_texts;
    zel::layers registry;
    registry.register_layer("UI_ROOM_LAYER", nullptr, true, false);
    registry.register_layer("LAYER_FRONTS", &plugin_texts, true, true);
    registry.register_layer("LAYER_INTERIORS", &plugin_texts, true, false);
    registry.disable(1);
    const zel::layers::memento saved = registry.create_memento();

    registry.unregister_layer(1);
    EXPECT_FALSE(registry.is_registered(1));
    EXPECT_TRUE(registry.is_registered(2));
    EXPECT_EQ(registry.size(), 3) << "the other layers keep their indices";
    EXPECT_EQ(registry.get_name(1), "");
    EXPECT_EQ(registry.get_display_name(1), "") << "the plug-in's repository is no longer read";
    EXPECT_FALSE(registry.get_flag(1));
    EXPECT_TRUE(registry.enabled(1)) << "objects left on it are not hidden";
    registry.disable(1);
    registry.restore_memento(saved);
    EXPECT_TRUE(registry.enabled(1)) << "neither switching nor a memento touches a slot taken back";

    EXPECT_EQ(registry.register_layer("LAYER_FRONTS", &plugin_texts, true, true), 3) << "no index is given twice";
    registry.unregister_layer(-1);
    registry.unregister_layer(7);
    EXPECT_EQ(registry.size(), 4);
    EXPECT_FALSE(registry.is_registered(-1));
}

} // namespace modelbase_layers_test
