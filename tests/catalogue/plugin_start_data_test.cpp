// The built plug-in's start-up data seen from a host that loads it: every
// rule name makes the plug-in's leaf class while it is loaded and none is left
// after the unload, which puts back modelbase's object colour leaf; every
// model key is filed through the program's OBJ import; and loading the
// plug-in a second time holds no more textures than the first load did.
#include "Main/app/obj_mesh_import.h"
#include "fake_host.h"
#include "graphics/custom_mesh.h"
#include "graphics/texture_manager.h"
#include "modelbase/article/booltree_factory.h"
#include "modelbase/objects/object_color_leaf.h"
#include "plugin_test_support.h"

#include <cxxabi.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace tests_catalogue_plugin_start_data_test {

using qrvtest::bound_plugin;
using qrvtest::scoped_home;

// The program's own OBJ import behind the fake host.
struct importing_host : qrvtest::fake_host
{
    int import_obj_mesh(const std::string& file_name, std::string mesh_name) override
    {
        return ::import_obj_mesh(file_name, mesh_name) ? 1 : 0;
    }
};

std::string class_name(const zel::article::booltree_leaf& leaf)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(leaf).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : typeid(leaf).name();
}

// Every rule name of the plug-in with the class of its leaf.
const std::vector<std::pair<const char*, const char*>> rule_classes = {
    {"PT_INTERIOR_COLLECTION", "eval_interior_collection"},
    {"PT_BOARD_COLLECTION", "eval_board_collection"},
    {"PT_SHELF_TYPE", "eval_shelf_type"},
    {"PT_CORNER_LEFT_DEPTH", "eval_corner_left_depth"},
    {"PT_CORNER_RIGHT_DEPTH", "eval_corner_right_depth"},
    {"PT_MODULE_SIDE_TYPE", "eval_module_side_type"},
    {"PT_EDGE_BAND_TYPE", "eval_edge_band"},
    {"PT_WIRE_HOLDER_TYPE", "eval_wire_holder_type"},
    {"PT_SHOE_RACK_TYPE", "eval_shoe_rack_type"},
    {"PT_PULLSHELF_VARIANT", "eval_pullshelf_variant"},
    {"PT_NUM_SHELF_LIGHTS", "eval_num_shelf_lights"},
    {"PT_DRAWERBLOCK_POSITION", "eval_drawerblock_position"},
    {"PT_DRAWERSUBMODULE_HEIGHTNUMBER", "eval_drawer_sub_module_height_number"},
    {"PT_WIDTH_SECTIONS", "eval_width_sections"},
    {"PT_DEPTH_SECTIONS", "eval_depth_sections"},
    {"PT_ROOM_DIVIDER", "eval_room_divider"},
    {"PT_SOLID_ATT_BOARD_SIDE", "eval_solid_attachment_board_side"},
    {"PT_DOOR_COLLECTION", "eval_door_collection"},
    {"PT_DOORS_HANGING", "eval_doors_hanging"},
    {"PT_NUMBER_OF_TRACKS", "eval_number_of_tracks"},
    {"PT_NR_OF_LIGHTRAIL_LIGHTS", "eval_lightrail_number_of_lights"},
    {"PT_INTERIOR_SECONDARY_COLOR", "eval_interior_secondary_color"},
    {"PT_DEPTH_TYPE", "eval_depth_type"},
    {"PT_HEIGHT_TYPE", "eval_height_type"},
    {"PT_WIDTH_TYPE", "eval_width_type"},
    {"PT_ADDITIONAL_SEGMENT", "eval_additional_segment"},
    {"PT_DOOR_WIDTH", "eval_door_width"},
    {"PT_DOOR_HEIGHT", "eval_door_height"},
    {"PT_DOOR_PROFILE", "eval_door_profile"},
    {"PT_DOOR_PROFILE_COLOR", "eval_door_profile_color"},
    {"PT_SEGMENT_BACK_COLOR", "eval_segment_back_color"},
    {"PT_NUMBER_OF_SEGMENTS", "eval_door_number_of_segments"},
    {"PT_NUMBER_OF_DECOSTRIPS", "eval_door_number_of_decostrips"},
    {"PT_TUBE_COLOR", "eval_tube_color"},
    {"PT_GRIP_ATTACH_SURF_COL", "eval_grip_attach_surface_color"},
    {"PT_LO_DOOR_LOCK_TYPE", "eval_lumo_ostrel_door_lock_variant"},
    {"PT_WIDTH_TYPE_ALTERNATE", "eval_alternate_object_width_type"},
    {"PT_VINTRA_UC_TYPE", "eval_vintra_undercarriage_type"},
    {"PT_VINTRA_FILLING_TYPE", "eval_vintra_variable_filling"},
    {"PT_NUMBER_OF_MODULES", "eval_number_of_modules"},
    {"PT_KALDER_STANDER_TYPE", "eval_kalder_stander_type"},
    {"PT_KALDER_HEIGHT_ADJ_TYPE", "eval_kalder_stander_height_adjust_type"},
    {"PT_SENNET_NUM_GLASS_SIDES", "eval_sennet_num_glass_sides"},
    {"PT_TURNING_DOOR_FRAME", "eval_turning_door_frame"},
    {"PT_TURNING_DOOR_VARIANT", "eval_turning_door_variant"},
    {"PT_EVAL_SIDE_LIGHT_SETS", "eval_side_light_sets"},
    {"PT_SIDE_LIGHT_SET_MOTION_SENSOR", "eval_side_light_set_motion_sensor"},
    {"PT_WALL_PANEL_TYPE", "eval_wall_panel_type"},
    {"PT_WALL_PATTERN_ROTATED", "eval_pattern_rotated"},
    {"PT_WALL_SHELF_SHAPE", "eval_shelf_side"},
    {"PT_WALL_AUDIOSET_VARIANT", "eval_wall_audioset_variant"},
    {"PT_PELLAM_TYPE", "eval_pellam_type"},
    {"PT_HAS_GRIP_OF_TYPE", "eval_has_grip_type"},
    {"PT_TOP_THICKNESS", "eval_top_thickness"},
    {"PT_VELMOUP_NUM_GLASSPLATES", "eval_velmoup_num_glassplates"},
    {"PT_TORVA_ELEMENT_TYPE", "eval_torva_panel_type"},
    {"PT_BED_HAS_HEADBOARD", "eval_bed_has_headboard"},
    {"PT_BREKKO_HORIZONTAL_BLENDE_TYPE", "eval_brekko_horizontal_blende_type"},
    {"PT_BRANTEL_ELEMENT_VARIANT", "eval_brantel_element_variant"},
    {"PT_OBJECT_COLOR", "eval_quorvane_object_color"},
};

const char* const model_keys[] = {
    "MODEL_KALDER_SHOERACK_SIDE",    "MODEL_GRIP_HOLLIN_TAP",         "MODEL_GRIP_HOLLIN_KNOB",
    "MODEL_GRIP_FENDRO",             "MODEL_GRIP_HOLLIN_HANDLE",      "MODEL_GRIP_HALVO_DELUXE",
    "MODEL_GRIP_3157",               "MODEL_GRIP_3158",               "MODEL_GRIP_3159",
    "MODEL_GRIP_MUNSEL_HANDLE_250",  "MODEL_GRIP_MUNSEL_HANDLE_500",  "MODEL_GRIP_MUNSEL_HANDLE_1150",
    "MODEL_GRIP_D_WOOD",             "MODEL_WALL_SPOT",
};

TEST(plugin_start_data, rule_leaves_and_models_while_loaded_and_nothing_of_the_rules_after)
{
    using namespace zel::article;
    scoped_home home;
    importing_host host;
    booltree_factory& factory = get_booltree_factory();
    {
        bound_plugin plugin;
        plugin.init_zellib(&host);
        EXPECT_EQ(rule_classes.size(), 60u);
        for (const auto& [key, leaf_class] : rule_classes) {
            SCOPED_TRACE(key);
            refcount_ptr<booltree_leaf> leaf(factory.create(key));
            ASSERT_TRUE(leaf);
            EXPECT_EQ(class_name(*leaf), std::string("zel::article::") + leaf_class);
        }

        graphics::custom_mesh_map& meshes = graphics::get_global_mesh_map();
        for (const char* key : model_keys) {
            SCOPED_TRACE(key);
            ASSERT_EQ(meshes.count(key), 1u);
            EXPECT_EQ(meshes.at(key)->m_name, key);
            EXPECT_FALSE(meshes.at(key)->m_faces.empty());
        }
        // One file, two keys: two meshes of the same geometry.
        const graphics::custom_mesh& knob = *meshes.at("MODEL_GRIP_HOLLIN_KNOB");
        const graphics::custom_mesh& deluxe = *meshes.at("MODEL_GRIP_HALVO_DELUXE");
        EXPECT_NE(&knob, &deluxe);
        EXPECT_EQ(knob.m_vertices, deluxe.m_vertices);

        plugin.free_zellib();
    }
    for (const auto& [key, leaf_class] : rule_classes) {
        if (std::string(key) != "PT_OBJECT_COLOR") {
            EXPECT_FALSE(factory.is_registered(key)) << key;
        }
    }
    refcount_ptr<booltree_leaf> color(factory.create("PT_OBJECT_COLOR"));
    ASSERT_TRUE(color);
    const booltree_leaf& leaf = *color;
    EXPECT_EQ(typeid(leaf), typeid(object_color_leaf)) << "modelbase's leaf is back";
    EXPECT_EQ(graphics::get_global_mesh_map().count("MODEL_WALL_SPOT"), 1u) << "the map keeps the program's meshes";
}

TEST(plugin_start_data, loading_the_plugin_again_holds_no_more_textures_than_the_first_load)
{
    scoped_home home;
    qrvtest::fake_host host;
    graphics::counting_texture_manager textures;
    graphics::set_global_texture_manager(&textures);
    unsigned first = 0;
    for (int load = 0; load < 2; ++load) {
        bound_plugin plugin;
        plugin.init_zellib(&host);
        if (load == 0) {
            first = textures.live();
        }
        EXPECT_EQ(textures.live(), first) << "load " << load + 1;
        plugin.free_zellib();
        EXPECT_EQ(textures.live(), 0u) << "every texture given back by the free";
    }
    graphics::set_global_texture_manager(nullptr);
    EXPECT_GT(first, 20u);
    // The glass finishes of 77 glass colours share their images' textures.
    EXPECT_LT(first, 100u);
    EXPECT_EQ(textures.created(), 2 * first);
}

} // namespace tests_catalogue_plugin_start_data_test
