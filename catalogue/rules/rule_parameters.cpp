// The property names of the catalogue's rule leaves and their registration.
#include "catalogue/rules/rule_parameters.h"

#include "catalogue/rules/rule_leaves.h"

namespace {

using zel::article::booltree_leaf;

template <class Leaf> booltree_leaf* create_rule_leaf()
{
    return new Leaf;
}

// What a leaf answers for an object of none of the classes it reads.
enum class other_object_answer
{
    false_result,   // false
    negate_flag,    // the leaf's negate flag
    empty_text,     // the empty text compared with the stored value
    false_compared, // false compared with the stored value
};

// The stand-in of a leaf whose classes are not part of the plug-in.
template <other_object_answer answer> class leaf_without_classes : public booltree_leaf
{
public:
    bool evaluate(const zel::evaluatable&) const override
    {
        switch (answer) {
        case other_object_answer::negate_flag:
            return negate();
        case other_object_answer::empty_text:
            return compare_string(std::string(), false);
        case other_object_answer::false_compared:
            return compare(false);
        case other_object_answer::false_result:
            break;
        }
        return false;
    }
};

template <other_object_answer answer> booltree_leaf* create_leaf_without_classes()
{
    return new leaf_without_classes<answer>;
}

constexpr auto no_object = &create_leaf_without_classes<other_object_answer::false_result>;
constexpr auto negated = &create_leaf_without_classes<other_object_answer::negate_flag>;
constexpr auto false_compared = &create_leaf_without_classes<other_object_answer::false_compared>;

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
        {"PT_INTERIOR_SECONDARY_COLOR", negated},
        {"PT_DEPTH_TYPE", &create_rule_leaf<eval_depth_type>},
        {"PT_HEIGHT_TYPE", &create_rule_leaf<eval_height_type>},
        {"PT_WIDTH_TYPE", &create_rule_leaf<eval_width_type>},
        {"PT_ADDITIONAL_SEGMENT", false_compared},
        {"PT_VINTRA_UC_TYPE", &create_rule_leaf<eval_vintra_undercarriage_type>},
        {"PT_VINTRA_FILLING_TYPE", &create_rule_leaf<eval_vintra_variable_filling>},
        {"PT_NUMBER_OF_MODULES", &create_rule_leaf<eval_number_of_modules>},
        {"PT_KALDER_STANDER_TYPE", &create_rule_leaf<eval_kalder_stander_type>},
        {"PT_KALDER_HEIGHT_ADJ_TYPE", &create_rule_leaf<eval_kalder_stander_height_adjust_type>},
        {"PT_SENNET_NUM_GLASS_SIDES", &create_rule_leaf<eval_sennet_num_glass_sides>},
        {"PT_TURNING_DOOR_FRAME", no_object},
        {"PT_TURNING_DOOR_VARIANT", no_object},
        {"PT_EVAL_SIDE_LIGHT_SETS", &create_rule_leaf<eval_side_light_sets>},
        {"PT_SIDE_LIGHT_SET_MOTION_SENSOR", &create_rule_leaf<eval_side_light_set_motion_sensor>},
        {"PT_HAS_GRIP_OF_TYPE", &create_rule_leaf<eval_has_grip_type>},
        {"PT_TOP_THICKNESS", &create_rule_leaf<eval_top_thickness>},
        {"PT_VELMOUP_NUM_GLASSPLATES", &create_rule_leaf<eval_velmoup_num_glassplates>},
        {"PT_TORVA_ELEMENT_TYPE", &create_rule_leaf<eval_torva_panel_type>},
        {"PT_BED_HAS_HEADBOARD", &create_rule_leaf<eval_bed_has_headboard>},
        {"PT_BREKKO_HORIZONTAL_BLENDE_TYPE", &create_rule_leaf<eval_brekko_horizontal_blende_type>},
        {"PT_BRANTEL_ELEMENT_VARIANT", &create_rule_leaf<eval_brantel_element_variant>},
    };
    return parameters;
}

void register_rule_parameters()
{
    zel::article::booltree_factory& factory = zel::article::get_booltree_factory();
    for (const auto& [name, creator] : rule_parameters()) {
        factory.register_leaf(name, creator);
    }
}

void unregister_rule_parameters()
{
    zel::article::booltree_factory& factory = zel::article::get_booltree_factory();
    for (const auto& [name, creator] : rule_parameters()) {
        factory.unregister_leaf(name);
    }
}
