// The plug-in's context menu of catalogue objects: the clicked object and then
// its menu ancestors each accept one quorvane_bcm_visitor, and every visit
// that offers something adds a submenu captioned with the object's display
// name, with the entries of the object's class; the entry "UICM_ADD_REMARK"
// comes last, for the topmost object of the chain. The interior commands are
// those of interior_commands.h and delete_commands.h, the door objects'
// entries those of door_context_menu.h. The visitor has a mix-in for every
// catalogue class with a menu; a class not built yet has an empty visit
// (no submenu), filled by the step that builds the class.
#pragma once

#include "graphics/vector3.h"
#include "modelbase/objects/visitor.h"

#include <functional>

class QMenu;
class QObject;
class camera;

namespace zel {
class edge_band;
class object;
class Kalder_interior;
class Kalder_module_side;
class Kalder_shelf;
class Vintra_interior;
class Vintra_variable;
class Vintravar_module;
class backpanel;
class brantel_flap;
class brantel_module;
class brantel_turning_door;
class brekko_blende_led_strip;
class clothes_hanger;
class corner_module;
class corner_sub_shelf_long;
class corner_sub_shelf_short;
class drawer_variable_section_divider;
class end_side;
class extended_roof;
class fenn_bed;
class floor_panel;
class gandor_shelf;
class glass_door_sennet;
class groove_object;
class grooves_holder;
class interior_grip;
class lift;
class module;
class module_internal_side;
class module_side;
class pellam_commode_module;
class pellam_commode_top_plate;
class pellam_module;
class plinth;
class pull_shelf;
class quarter_element;
class quorvane_object;
class section_box;
class shelf;
class shelf_led_strip;
class shelf_light;
class shelf_sennet;
class side_light_profile;
class side_light_set;
class small_servetto_extendable;
class stepped_bed;
class torva_plateau;
class torva_section_box;
class turning_door;
class variable_size_drawer;
class velmo_top;
class vintra_var_drawer;
class wall_addon_panel;
class base_wall_panel_object;
class wall_panel_std;
class wall_shelf;
class walled_interior;
class walled_module;
} // namespace zel
namespace zel::doors {
class ceiling_board;
class ceiling_rail_attachment;
class ceiling_reducers;
class cover_long_tube;
class cover_short_tube;
class decor_profile;
class div_profile;
class div_profile_tarvel;
class door;
class grip;
class homemade_ceiling_attachment;
class light_rail;
class lock;
class lumo_grip_onlaying_open;
class lumo_grip_v3;
class lumo_ostrel_swivel_lock;
class mid_div_profile_tarvel;
class segment;
class segmented_filling;
class system;
class wall_attachment;
} // namespace zel::doors
namespace zel::doors::tarvel {
class door;
class mid_filling;
} // namespace zel::doors::tarvel
namespace zel::doors::gandor_h {
class door;
} // namespace zel::doors::gandor_h
namespace zel::doors::caravo {
class caravo_door;
class caravo_segment;
} // namespace zel::doors::caravo

namespace quorvane {
class TMenuItemEx;
}

namespace zel::menus {

class quorvane_bcm_visitor : public visitor,
                             public base_visitor<quorvane_object>,
                             public base_visitor<walled_interior>,
                             public base_visitor<Kalder_interior>,
                             public base_visitor<Kalder_module_side>,
                             public base_visitor<Kalder_shelf>,
                             public base_visitor<gandor_shelf>,
                             public base_visitor<module_side>,
                             public base_visitor<extended_roof>,
                             public base_visitor<floor_panel>,
                             public base_visitor<backpanel>,
                             public base_visitor<shelf>,
                             public base_visitor<pull_shelf>,
                             public base_visitor<corner_sub_shelf_short>,
                             public base_visitor<corner_sub_shelf_long>,
                             public base_visitor<variable_size_drawer>,
                             public base_visitor<drawer_variable_section_divider>,
                             public base_visitor<plinth>,
                             public base_visitor<section_box>,
                             public base_visitor<module_internal_side>,
                             public base_visitor<small_servetto_extendable>,
                             public base_visitor<clothes_hanger>,
                             public base_visitor<lift>,
                             public base_visitor<side_light_profile>,
                             public base_visitor<side_light_set>,
                             public base_visitor<shelf_light>,
                             public base_visitor<shelf_led_strip>,
                             public base_visitor<module>,
                             public base_visitor<walled_module>,
                             public base_visitor<corner_module>,
                             public base_visitor<quarter_element>,
                             public base_visitor<turning_door>,
                             public base_visitor<interior_grip>,
                             public base_visitor<grooves_holder>,
                             public base_visitor<groove_object>,
                             public base_visitor<wall_panel_std>,
                             public base_visitor<wall_addon_panel>,
                             public base_visitor<wall_shelf>,
                             public base_visitor<pellam_module>,
                             public base_visitor<pellam_commode_module>,
                             public base_visitor<pellam_commode_top_plate>,
                             public base_visitor<torva_plateau>,
                             public base_visitor<torva_section_box>,
                             public base_visitor<brekko_blende_led_strip>,
                             public base_visitor<velmo_top>,
                             public base_visitor<stepped_bed>,
                             public base_visitor<fenn_bed>,
                             public base_visitor<brantel_module>,
                             public base_visitor<brantel_flap>,
                             public base_visitor<brantel_turning_door>,
                             public base_visitor<doors::system>,
                             public base_visitor<doors::tarvel::door>,
                             public base_visitor<doors::gandor_h::door>,
                             public base_visitor<doors::caravo::caravo_door>,
                             public base_visitor<doors::door>,
                             public base_visitor<glass_door_sennet>,
                             public base_visitor<shelf_sennet>,
                             public base_visitor<end_side>,
                             public base_visitor<Vintra_interior>,
                             public base_visitor<Vintra_variable>,
                             public base_visitor<Vintravar_module>,
                             public base_visitor<vintra_var_drawer>,
                             public base_visitor<doors::div_profile>,
                             public base_visitor<doors::div_profile_tarvel>,
                             public base_visitor<doors::mid_div_profile_tarvel>,
                             public base_visitor<doors::wall_attachment>,
                             public base_visitor<doors::segmented_filling>,
                             public base_visitor<doors::tarvel::mid_filling>,
                             public base_visitor<doors::segment>,
                             public base_visitor<doors::caravo::caravo_segment>,
                             public base_visitor<doors::cover_short_tube>,
                             public base_visitor<doors::cover_long_tube>,
                             public base_visitor<doors::ceiling_rail_attachment>,
                             public base_visitor<doors::light_rail>,
                             public base_visitor<doors::decor_profile>,
                             public base_visitor<doors::grip>,
                             public base_visitor<doors::lumo_grip_onlaying_open>,
                             public base_visitor<doors::lumo_grip_v3>,
                             public base_visitor<doors::lock>,
                             public base_visitor<doors::lumo_ostrel_swivel_lock>,
                             public base_visitor<doors::homemade_ceiling_attachment>,
                             public base_visitor<doors::ceiling_reducers>,
                             public base_visitor<doors::ceiling_board>
{
public:
    using command = std::function<void(QObject*, object*)>;

    quorvane_bcm_visitor();

    void set_click_point(const vector3<double>& point) { m_point = point; }
    vector3<double> get_click_point() const { return m_point; }
    // The view's camera at the click (not owned); the remark entry carries it.
    void set_camera(camera* view_camera) { m_camera = view_camera; }
    camera* get_camera() const { return m_camera; }
    void set_menu(QMenu* menu) { m_menu = menu; }
    // The remark entry's command (place_remark unless replaced); an empty one
    // leaves the entry out.
    void set_remark_command(command c) { m_remark = std::move(c); }

    // Fills the menu for the object and its menu ancestors ("STD_CONTEXT_MENU");
    // an object flagged "FLAG_CONTEXT_MENU_NONE" adds nothing. The walk stops
    // at an object whose menu parent is none although it has a parent; the
    // remark entry goes to the last object reached. True when at least one
    // object of the chain was visited (an empty visit too).
    bool accept_with_ancestors(QMenu* menu, object* o);

    void visit(quorvane_object& o) override;
    void visit(walled_interior& o) override;
    void visit(Kalder_interior& o) override;
    void visit(Kalder_module_side& o) override;
    void visit(Kalder_shelf& o) override;
    void visit(gandor_shelf& o) override;
    void visit(module_side& o) override;
    void visit(extended_roof& o) override;
    void visit(floor_panel& o) override;
    void visit(backpanel& o) override;
    void visit(shelf& o) override;
    void visit(pull_shelf& o) override;
    void visit(corner_sub_shelf_short& o) override;
    void visit(corner_sub_shelf_long& o) override;
    void visit(variable_size_drawer& o) override;
    void visit(drawer_variable_section_divider& o) override;
    void visit(plinth& o) override;
    void visit(section_box& o) override;
    void visit(module_internal_side& o) override;
    void visit(small_servetto_extendable& o) override;
    void visit(clothes_hanger& o) override;
    void visit(lift& o) override;
    void visit(side_light_profile& o) override;
    void visit(side_light_set& o) override;
    void visit(shelf_light& o) override;
    void visit(shelf_led_strip& o) override;
    void visit(module& o) override;
    void visit(walled_module& o) override;
    void visit(corner_module& o) override;
    // The rounded corner element: its variants, its blendes in the variant
    // with blendes, and the flip.
    void visit(quarter_element& o) override;
    void visit(turning_door& o) override;
    void visit(interior_grip& o) override;
    void visit(grooves_holder& o) override;
    void visit(groove_object& o) override;
    void visit(wall_panel_std& o) override;
    void visit(wall_addon_panel& o) override;
    void visit(wall_shelf& o) override;
    void visit(pellam_module& o) override;
    void visit(pellam_commode_module& o) override;
    void visit(pellam_commode_top_plate& o) override;
    void visit(torva_plateau& o) override;
    void visit(torva_section_box& o) override;
    void visit(brekko_blende_led_strip& o) override;
    void visit(velmo_top& o) override;
    void visit(stepped_bed& o) override;
    void visit(fenn_bed& o) override;
    void visit(brantel_module& o) override;
    void visit(brantel_flap& o) override;
    void visit(brantel_turning_door& o) override;
    void visit(doors::system& o) override;
    void visit(doors::tarvel::door& o) override;
    void visit(doors::gandor_h::door& o) override;
    void visit(doors::caravo::caravo_door& o) override;
    void visit(doors::door& o) override;
    void visit(glass_door_sennet& o) override;
    void visit(shelf_sennet& o) override;
    void visit(end_side& o) override;
    void visit(Vintra_interior& o) override;
    void visit(Vintra_variable& o) override;
    void visit(Vintravar_module& o) override;
    void visit(vintra_var_drawer& o) override;
    void visit(doors::div_profile& o) override;
    void visit(doors::div_profile_tarvel& o) override;
    void visit(doors::mid_div_profile_tarvel& o) override;
    void visit(doors::wall_attachment& o) override;
    void visit(doors::segmented_filling& o) override;
    void visit(doors::tarvel::mid_filling& o) override;
    void visit(doors::segment& o) override;
    void visit(doors::caravo::caravo_segment& o) override;
    void visit(doors::cover_short_tube& o) override;
    void visit(doors::cover_long_tube& o) override;
    void visit(doors::ceiling_rail_attachment& o) override;
    void visit(doors::light_rail& o) override;
    void visit(doors::decor_profile& o) override;
    void visit(doors::grip& o) override;
    void visit(doors::lumo_grip_onlaying_open& o) override;
    void visit(doors::lumo_grip_v3& o) override;
    void visit(doors::lock& o) override;
    void visit(doors::lumo_ostrel_swivel_lock& o) override;
    void visit(doors::homemade_ceiling_attachment& o) override;
    void visit(doors::ceiling_reducers& o) override;
    void visit(doors::ceiling_board& o) override;

private:
    // The object's submenu at the menu's root, opening with "UICM_HELP" when
    // the help page has a topic for its class.
    QMenu* add_object_submenu(object& o);
    // Unless the object carries FLAG_NO_DELETE: "UIGEN_DELETE" with cm_delete.
    void add_delete_entry(QMenu* sub, object& o);
    // "UICM_ADD_REMARK" at the menu's root, carrying the click point and the camera.
    void add_remark_entry(object& o);
    // The catalogue object's own entries: a submenu with the delete entry.
    void add_generic_entries(object& o);
    // "UIGEN_SET_DISTANCE_TO": the distance tool with the object picked.
    void add_set_distance_entry(QMenu* sub, object& o);
    // "UIGEN_DELETE" through the deleting visitor (cm_delete_by_visitor),
    // whatever the object's flags.
    void add_visitor_delete_entry(QMenu* sub, object& o);
    // "UICM_MATERIAL_DIRECTION" with "GT_VERTICAL" (tag 0) and "GT_HORIZONTAL"
    // (tag 1), the panel's grain ticked, each greyed when the size does not fit it.
    void add_material_direction_entries(base_wall_panel_object& panel, QMenu* parent);
    // The door objects' submenus (door_context_menu.h).
    void add_door_entries(object& o);
    // "ODN_COLD_LIGHT" (1) and "ODN_WARM_LIGHT" (2), the current one ticked.
    void add_light_colour_entries(QMenu* sub, object& o, int current);
    // "ODN_NUMBER_OF_COMPARTMENTS: GT_WIDTH" with the counts 1 to 7 of a
    // one-row section box, those outside the box's limits greyed.
    void add_section_compartment_entries(section_box& box, QMenu* sub);
    // "UICM_ADAPT_TO_LOWERED_CEILING" while the object reports its first
    // error bit (too high for the room).
    void add_lowered_ceiling_entry(QMenu* sub, object& o);
    // The quick edge-banding choices of one face, tagged face code + type.
    void add_edge_band_face_entries(QMenu* parent, object& o, const edge_band& band);

    QMenu* m_menu = nullptr;
    vector3<double> m_point;
    camera* m_camera = nullptr;
    command m_remark;
};

// The plug-in's menu entry of one object: captioned with the translation of
// the key (named by the key), carrying the object and running the command.
quorvane::TMenuItemEx* add_entry(QMenu* parent, object& o, const char* key,
                                 void (*command)(QObject*, object*));

// The rounded corner element's variant := the item's tag when the element
// fits it; one undo step in any case.
void cm_quarter_element_variant(QObject* sender, object* o);
// The element's measuring dialog on its own place: precise placing on, the
// element's measuring drag begun and ended, precise placing off; one undo
// step when OK moved or resized the element, none after Cancel.
void cm_quarter_element_precise(QObject* sender, object* o);
// "UIGEN_EDIT_SIZES" of an end side: the measuring dialog on its own place,
// the side's precise placing on while it is open; one undo step when OK
// moved or resized it, none after Cancel. Another object beeps.
void cm_end_side_sizes(QObject* sender, object* o);
// "UICM_EXACTPOSITION" of a board part standing on its own (a floor panel):
// the same, the part going to placement step 1 first.
void cm_board_exact_position(QObject* sender, object* o);
// The element's right blende (tag 0) or left blende (tag 1) switched; one undo step.
void cm_quarter_element_blende(QObject* sender, object* o);

// The collection interface's context-menu answer: one visitor with the
// camera and the click point; false without an object, the menu untouched.
bool build_catalogue_context_menu(QMenu* menu, object* clicked, const vector3<double>& point,
                                  camera* view_camera);

} // namespace zel::menus
