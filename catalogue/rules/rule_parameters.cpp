// The property names of the catalogue's rule leaves and their registration.
#include "catalogue/rules/rule_parameters.h"

#include "catalogue/rules/rule_leaves.h"

namespace {

using zel::article::booltree_leaf;
using zel::article::booltree_leaf_creator;

template <class Leaf> booltree_leaf* create_rule_leaf()
{
    return new Leaf;
}

constexpr const char* object_color_key = "PT_OBJECT_COLOR";

// While the catalogue's names are registered: the creator that was filed
// under "PT_OBJECT_COLOR" before them (null when none was).
bool registered = false;
booltree_leaf_creator object_color_before = nullptr;

} // namespace

const rule_parameter_table& rule_parameters()
{
    using namespace zel::article;
    static const rule_parameter_table parameters{
        {"PT_INTERIOR_COLLECTION", &create_rule_leaf<eval_interior_collection>},
        {"PT_BOARD_COLLECTION", &create_rule_leaf<eval_board_collection>},
        {"PT_SHELF_TYPE", &create_rule_leaf<eval_shelf_type>},
        {"PT_CORNER_LEFT_DEPTH", &create_rule_leaf<eval_corner_left_depth>},
        {"PT_CORNER_RIGHT_DEPTH", &create_rule_leaf<eval_corner_right_depth>},
        {"PT_MODULE_SIDE_TYPE", &create_rule_leaf<eval_module_side_type>},
        {"PT_EDGE_BAND_TYPE", &create_rule_leaf<eval_edge_band>},
        {"PT_WIRE_HOLDER_TYPE", &create_rule_leaf<eval_wire_holder_type>},
        {"PT_SHOE_RACK_TYPE", &create_rule_leaf<eval_shoe_rack_type>},
        {"PT_PULLSHELF_VARIANT", &create_rule_leaf<eval_pullshelf_variant>},
        {"PT_NUM_SHELF_LIGHTS", &create_rule_leaf<eval_num_shelf_lights>},
        {"PT_DRAWERBLOCK_POSITION", &create_rule_leaf<eval_drawerblock_position>},
        {"PT_DRAWERSUBMODULE_HEIGHTNUMBER", &create_rule_leaf<eval_drawer_sub_module_height_number>},
        {"PT_WIDTH_SECTIONS", &create_rule_leaf<eval_width_sections>},
        {"PT_DEPTH_SECTIONS", &create_rule_leaf<eval_depth_sections>},
        {"PT_ROOM_DIVIDER", &create_rule_leaf<eval_room_divider>},
        {"PT_SOLID_ATT_BOARD_SIDE", &create_rule_leaf<eval_solid_attachment_board_side>},
        {"PT_DOOR_COLLECTION", &create_rule_leaf<eval_door_collection>},
        {"PT_DOORS_HANGING", &create_rule_leaf<eval_doors_hanging>},
        {"PT_NUMBER_OF_TRACKS", &create_rule_leaf<eval_number_of_tracks>},
        {"PT_NR_OF_LIGHTRAIL_LIGHTS", &create_rule_leaf<eval_lightrail_number_of_lights>},
        {"PT_INTERIOR_SECONDARY_COLOR", &create_rule_leaf<eval_interior_secondary_color>},
        {"PT_DEPTH_TYPE", &create_rule_leaf<eval_depth_type>},
        {"PT_HEIGHT_TYPE", &create_rule_leaf<eval_height_type>},
        {"PT_WIDTH_TYPE", &create_rule_leaf<eval_width_type>},
        {"PT_ADDITIONAL_SEGMENT", &create_rule_leaf<eval_additional_segment>},
        {"PT_DOOR_WIDTH", &create_rule_leaf<eval_door_width>},
        {"PT_DOOR_HEIGHT", &create_rule_leaf<eval_door_height>},
        {"PT_DOOR_PROFILE", &create_rule_leaf<eval_door_profile>},
        {"PT_DOOR_PROFILE_COLOR", &create_rule_leaf<eval_door_profile_color>},
        {"PT_SEGMENT_BACK_COLOR", &create_rule_leaf<eval_segment_back_color>},
        {"PT_NUMBER_OF_SEGMENTS", &create_rule_leaf<eval_door_number_of_segments>},
        {"PT_NUMBER_OF_DECOSTRIPS", &create_rule_leaf<eval_door_number_of_decostrips>},
        {"PT_TUBE_COLOR", &create_rule_leaf<eval_tube_color>},
        {"PT_GRIP_ATTACH_SURF_COL", &create_rule_leaf<eval_grip_attach_surface_color>},
        {"PT_LO_DOOR_LOCK_TYPE", &create_rule_leaf<eval_lumo_ostrel_door_lock_variant>},
        {"PT_WIDTH_TYPE_ALTERNATE", &create_rule_leaf<eval_alternate_object_width_type>},
        {"PT_VINTRA_UC_TYPE", &create_rule_leaf<eval_vintra_undercarriage_type>},
        {"PT_VINTRA_FILLING_TYPE", &create_rule_leaf<eval_vintra_variable_filling>},
        {"PT_NUMBER_OF_MODULES", &create_rule_leaf<eval_number_of_modules>},
        {"PT_KALDER_STANDER_TYPE", &create_rule_leaf<eval_kalder_stander_type>},
        {"PT_KALDER_HEIGHT_ADJ_TYPE", &create_rule_leaf<eval_kalder_stander_height_adjust_type>},
        {"PT_SENNET_NUM_GLASS_SIDES", &create_rule_leaf<eval_sennet_num_glass_sides>},
        {"PT_TURNING_DOOR_FRAME", &create_rule_leaf<eval_turning_door_frame>},
        {"PT_TURNING_DOOR_VARIANT", &create_rule_leaf<eval_turning_door_variant>},
        {"PT_EVAL_SIDE_LIGHT_SETS", &create_rule_leaf<eval_side_light_sets>},
        {"PT_SIDE_LIGHT_SET_MOTION_SENSOR", &create_rule_leaf<eval_side_light_set_motion_sensor>},
        {"PT_WALL_PANEL_TYPE", &create_rule_leaf<eval_wall_panel_type>},
        {"PT_WALL_PATTERN_ROTATED", &create_rule_leaf<eval_pattern_rotated>},
        {"PT_WALL_SHELF_SHAPE", &create_rule_leaf<eval_shelf_side>},
        {"PT_WALL_AUDIOSET_VARIANT", &create_rule_leaf<eval_wall_audioset_variant>},
        {"PT_PELLAM_TYPE", &create_rule_leaf<eval_pellam_type>},
        {"PT_HAS_GRIP_OF_TYPE", &create_rule_leaf<eval_has_grip_type>},
        {"PT_TOP_THICKNESS", &create_rule_leaf<eval_top_thickness>},
        {"PT_VELMOUP_NUM_GLASSPLATES", &create_rule_leaf<eval_velmoup_num_glassplates>},
        {"PT_TORVA_ELEMENT_TYPE", &create_rule_leaf<eval_torva_panel_type>},
        {"PT_BED_HAS_HEADBOARD", &create_rule_leaf<eval_bed_has_headboard>},
        {"PT_BREKKO_HORIZONTAL_BLENDE_TYPE", &create_rule_leaf<eval_brekko_horizontal_blende_type>},
        {"PT_BRANTEL_ELEMENT_VARIANT", &create_rule_leaf<eval_brantel_element_variant>},
        {object_color_key, &create_rule_leaf<eval_quorvane_object_color>},
    };
    return parameters;
}

void register_rule_parameters()
{
    zel::article::booltree_factory& factory = zel::article::get_booltree_factory();
    if (!registered) {
        object_color_before = factory.find_creator(object_color_key);
        registered = true;
    }
    for (const auto& [name, creator] : rule_parameters()) {
        if (name == object_color_key) {
            factory.unregister_leaf(name);
        }
        factory.register_leaf(name, creator);
    }
}

void unregister_rule_parameters()
{
    if (!registered) {
        return;
    }
    zel::article::booltree_factory& factory = zel::article::get_booltree_factory();
    for (const auto& [name, creator] : rule_parameters()) {
        factory.unregister_leaf(name);
    }
    factory.register_leaf(object_color_key, object_color_before);
    registered = false;
    object_color_before = nullptr;
}
