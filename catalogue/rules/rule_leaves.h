// The leaves of the article-code rules that read catalogue objects: one class
// per property name, each testing one property of the object whose code is
// composed. A leaf recognises the classes it reads by a dynamic cast, in the
// order its comment gives; it compares the value under its operator and
// negation (booltree_leaf), and answers false for any other object unless its
// comment says otherwise. A leaf never lets an exception out: a failure while
// it reads the object is logged and answers false. The catalogue database owns
// these classes and their names.
#pragma once

#include "modelbase/article/booltree.h"

namespace zel::article {

// "PT_INTERIOR_COLLECTION": The id word of the part's product line (interior parts, loose interior parts:
// the line policy's id, false without a policy) or of its board's line (board holders, loose boards), as text.
class eval_interior_collection : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_BOARD_COLLECTION": The name of the board of a board holder or a loose board, as text.
class eval_board_collection : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_INTERIOR_SECONDARY_COLOR": The second colour of an interior part: equal and unequal compare its id (the
// empty text without a second colour), member tests the colour group named by the stored value, other
// operators fail; for any other object the negate flag.
class eval_interior_secondary_color : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_DEPTH_TYPE": The depth type of a loose sized object or a sized object, as a number.
class eval_depth_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_HEIGHT_TYPE": The height type, as the depth type.
class eval_height_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_WIDTH_TYPE": The width type, as the depth type.
class eval_width_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_SHELF_TYPE": The shelf type: 0 shelf, 1 construction shelf, 2 bottom shelf, 3 sliding-top shelf.
class eval_shelf_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_EDGE_BAND_TYPE": The type of the visible edge band of a shelf or pull shelf (code 300), a module side or
// an end side (code 100), -1 when none is chosen; a loose board compares 1.
class eval_edge_band : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_CORNER_LEFT_DEPTH": The left depth of a corner part.
class eval_corner_left_depth : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_CORNER_RIGHT_DEPTH": The right depth of a corner part.
class eval_corner_right_depth : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_MODULE_SIDE_TYPE": Where a module side has modules: "M" both sides, "R" left only, "L" right only, "I"
// none.
class eval_module_side_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_WIRE_HOLDER_TYPE": The holder type text of a wire part holder.
class eval_wire_holder_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_SHOE_RACK_TYPE": The type number of a shoe rack.
class eval_shoe_rack_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_PULLSHELF_VARIANT": The variant of a variable-size pull shelf as its text ("PV_TOP_CLOSED" ...); an
// unknown variant gives the negate flag.
class eval_pullshelf_variant : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_NUM_SHELF_LIGHTS": The lights a shelf light counts for; a rounded corner shelf counts 1 when it carries
// lights, else 0.
class eval_num_shelf_lights : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_NUMBER_OF_MODULES": The number of modules of the object's interior; without an interior the negate
// flag.
class eval_number_of_modules : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_VINTRA_UC_TYPE": The undercarriage of a Vintra interior or variable element as its text ("ST_CAPS",
// "ST_WHEELS", "ST_HANGING").
class eval_vintra_undercarriage_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_VINTRA_FILLING_TYPE": The filling of a Vintra variable element as its text ("SFT_3_LOW_DRW",
// "SFT_1_LOW_1_HIGH_DRW").
class eval_vintra_variable_filling : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_DRAWERBLOCK_POSITION": The block position of a variable-size drawer, as decimal text.
class eval_drawerblock_position : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_DRAWERSUBMODULE_HEIGHTNUMBER": The height number of a drawer sub-module, as a number; otherwise the
// negate flag.
class eval_drawer_sub_module_height_number : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_WIDTH_SECTIONS": The compartments across the width of a section divider, as decimal text.
class eval_width_sections : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_DEPTH_SECTIONS": The compartments across the depth of a section divider, as decimal text.
class eval_depth_sections : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_KALDER_STANDER_TYPE": The connection of a Kalder upright ("CT_FLOOR_CEILING", "CT_FLOOR_WALL", else
// empty text).
class eval_kalder_stander_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_KALDER_HEIGHT_ADJ_TYPE": The height adjuster of a Kalder upright ("HA_STANDARD", "HA_LUXURY", else
// empty text).
class eval_kalder_stander_height_adjust_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_TORVA_ELEMENT_TYPE": A Torva panel: "START_ELEMENT" or "ADDON_ELEMENT"; other objects compare the empty
// text.
class eval_torva_panel_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_SENNET_NUM_GLASS_SIDES": The glass panels of a Sennet back panel.
class eval_sennet_num_glass_sides : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_TURNING_DOOR_FRAME": Whether a turning door has an aluminium frame: "TRUE" or "FALSE"; false for
// any other object.
class eval_turning_door_frame : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_TURNING_DOOR_VARIANT": The kind of a turning door: "HALVO_DELUXE" (variant 2), else for variants 0
// and 1 "HALVO_SECTIONS" with a panel style, "HALVO_GROOVES" with a grooves holder below it, else
// "HALVO_STANDARD"; another variant the negate flag; false for any other object.
class eval_turning_door_variant : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_HAS_GRIP_OF_TYPE": The type identifier of a grip holder's grip; without a grip the negate flag.
class eval_has_grip_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_EVAL_SIDE_LIGHT_SETS": The side light sets of a side light profile.
class eval_side_light_sets : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_SIDE_LIGHT_SET_MOTION_SENSOR": Whether a side light profile has a motion sensor.
class eval_side_light_set_motion_sensor : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_TOP_THICKNESS": The top thickness of a Velmo-In interior or a Pellam commode interior.
class eval_top_thickness : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_VELMOUP_NUM_GLASSPLATES": The glass plates among a Velmo-Up interior's children.
class eval_velmoup_num_glassplates : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_BED_HAS_HEADBOARD": Whether a stepped bed is lower than its headboard.
class eval_bed_has_headboard : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_BREKKO_HORIZONTAL_BLENDE_TYPE": A Brekko horizontal blende: "BREKKO_HORIZONTAL_BLENDE_BOTTOM" or
// "BREKKO_HORIZONTAL_BLENDE_TOP".
class eval_brekko_horizontal_blende_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_BRANTEL_ELEMENT_VARIANT": The variant of a Brantel element, as a number, negated once.
class eval_brantel_element_variant : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_ADDITIONAL_SEGMENT": Whether a segment is the first segment of the front filling of its double filling.
// The sliding doors are not part of the plug-in yet: false compared, as for any other object.
class eval_additional_segment : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_OBJECT_COLOR": The colour of an object, in place of modelbase's leaf of that name. A loose catalogue
// object answers the colour of its colour property (no colour: equal and unequal fail); a door segment the
// colour it is ordered in (its centre colour under sunken borders, else by the supplementary-panel and vinyl
// groups); a Pellam interior its drawer colour; any other model object its own colour. Equal and unequal
// compare the colour's id, member tests the colour group named by the stored value; other operators fail. An
// item that is no model object fails.
class eval_quorvane_object_color : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_SOLID_ATT_BOARD_SIDE": Never holds.
class eval_solid_attachment_board_side : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_ROOM_DIVIDER": "TRUE" or "FALSE" by the room-divider option of the nearest door system above the
// object; without one false.
class eval_room_divider : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_DOOR_COLLECTION": The collection id of the door system that is or holds the object; without one false
// compared.
class eval_door_collection : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_DOORS_HANGING": Whether the line descriptor that applies to a sized object is top-hung; false compared
// without one.
class eval_doors_hanging : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_NUMBER_OF_TRACKS": The track count of the frame of the door system that is or holds the object; false
// compared without one.
class eval_number_of_tracks : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_NR_OF_LIGHTRAIL_LIGHTS": The lights of a light rail; other objects 0 compared.
class eval_lightrail_number_of_lights : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_DOOR_WIDTH": The width type of the door that is or holds the object; without one 0 compared.
class eval_door_width : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_DOOR_HEIGHT": The height type of that door; without one 0 compared.
class eval_door_height : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_DOOR_PROFILE": The class id of that door's left side profile; without door or profile the empty text
// compared.
class eval_door_profile : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_DOOR_PROFILE_COLOR": The colour of that door's left side profile (equal and unequal compare its id,
// member tests the group named by the stored value, other operators fail); without one false.
class eval_door_profile_color : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_SEGMENT_BACK_COLOR": The back colour of a segment, or its colour when that is in
// "SUPPLEMENTARY_PANELS", compared as the profile colour; other objects false.
class eval_segment_back_color : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_NUMBER_OF_SEGMENTS": The segments of a Gandor interior (one), of a segmented filling, or of the
// segmented filling of the nearest door above the object; otherwise 1 compared.
class eval_door_number_of_segments : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_NUMBER_OF_DECOSTRIPS": The decor profiles at any depth below the nearest door above the object; without
// one 0 compared.
class eval_door_number_of_decostrips : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_TUBE_COLOR": The tube colour of a short-tube or long-tube cover, compared as the profile colour; no
// tube colour and other objects false.
class eval_tube_color : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_GRIP_ATTACH_SURF_COL": The colour of the door surface under a door grip (the segment at its origin,
// its back colour for a grip on the back face), unless the line's grips keep their own colour; compared as
// the profile colour, except that without a colour (and for other objects) equal fails and unequal holds.
class eval_grip_attach_surface_color : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_LO_DOOR_LOCK_TYPE": The lock text of a Lumo or Ostrel swivel lock: "LOCKTYPE_GLASS" or
// "LOCKTYPE_PANEL" by the segment of its door's front filling at its height (empty without one), then "_" and
// its number of cylinders (0 to 2); other objects the negate flag.
class eval_lumo_ostrel_door_lock_variant : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_WIDTH_TYPE_ALTERNATE": The width type of the Gandor interior holding a segment; without one the negate
// flag.
class eval_alternate_object_width_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// The wall-object and Pellam leaves answer false, without comparing, for any
// other object.

// "PT_WALL_PANEL_TYPE": A standard wall panel: "PANEL_SIDES" with a side panel on either side, else
// "PANEL_STANDARD".
class eval_wall_panel_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_WALL_PATTERN_ROTATED": Whether a standard or add-on wall panel's grain is rotated: "TRUE" or "FALSE".
class eval_pattern_rotated : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_WALL_SHELF_SHAPE": A wall shelf's shape: "SHELF_SHAPE_U" with both sides, "SHELF_SHAPE_L" with one,
// "SHELF_SHAPE_STANDARD" with none.
class eval_shelf_side : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_WALL_AUDIOSET_VARIANT": A wall audio set: "ASV_BLUETOOTH" for variant 2, else "ASV_DOCKING_STATION".
class eval_wall_audioset_variant : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

// "PT_PELLAM_TYPE": The type code of a Pellam interior, or of the nearest one above a Pellam drawer.
class eval_pellam_type : public booltree_leaf
{
public:
    bool evaluate(const evaluatable& object) const override;
};

} // namespace zel::article
