// The catalogue classes of interiors/ filed in the object factory.
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/dalent/dalent_drawer.h"
#include "catalogue/lines/dalent/dalent_island_line.h"
#include "catalogue/lines/interior_19mm/drawers_19mm.h"
#include "catalogue/lines/dalent/dalent_racks.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/lines/pravik/pravik_line.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/lines/rundvik/rundvik38_line.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/lines/torva/torva_corner.h"
#include "catalogue/lines/torva/torva_fittings.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "catalogue/lines/velmo/velmo_line.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/lines/vintra/vintra_var_drawer.h"
#include "catalogue/lines/vintra/vintra_var_line.h"
#include "modelbase/objects/object.h"

// Fills the object factory's registrar with the catalogue classes of the interiors and their
// product lines, each add taking the class as template argument and its type id as call argument.
// The adds form one chained statement: each call is made on what the call before it returned, and
// no condition or state of its own decides what gets filed. The pairing is read from id to class,
// so an id stands here once, while a class may stand under several ids. The entries are grouped by
// product line, from the shared corner parts at the head to the Kalder uprights at the end.
inline void register_interiors_classes(factory_registrar<zel::object>& registrar)
{
    // The class name alone does not tell how many ids lead to it. torva_section_box is filed three
    // times, under its plain, horizontal 2high and vertical ids, so removing one of these adds
    // leaves that id without a class here while the other two still work. The three Dalent 18 mm
    // classes are each filed twice, which makes six adds: interior_dalent_18mm, for one, answers
    // to both qrv_interior_dalent_18mm and qrv_interior_18mm. Renaming such a class means changing
    // each of its adds. The only semicolon follows the last add, so a new entry has to go before
    // it to stay in the chain.
    registrar.add<zel::corner_shelf>(zel::qrv_corner_shelf)
        .add<zel::corner_sub_shelf_short>(zel::qrv_corner_sub_shelf_short)
        .add<zel::corner_sub_shelf_long>(zel::qrv_corner_sub_shelf_long)
        .add<zel::corner_shelf_continous>(zel::qrv_corner_shelf_continous)
        .add<zel::corner_side>(zel::qrv_corner_side)
        .add<zel::module_side>(zel::qrv_module_side)
        .add<zel::Rundvik_interior>(zel::qrv_rundvik_interior)
        .add<zel::Rundvik_module>(zel::qrv_rundvik_module)
        .add<zel::Rundvik_corner_module>(zel::qrv_rundvik_corner_module)
        .add<zel::Rundvik38_interior>(zel::qrv_rundvik38_interior)
        .add<zel::Rundvik38_module>(zel::qrv_rundvik38_module)
        .add<zel::Rundvik38_corner_module>(zel::qrv_rundvik38_corner_module)
        .add<zel::quarter_element>(zel::qrv_quarter_element)
        .add<zel::quarter_element_module>(zel::qrv_quarter_element_module)
        .add<zel::quarter_element_blende>(zel::qrv_quarter_element_blende)
        .add<zel::quarter_rounded_shelf>(zel::qrv_quarter_rounded_shelf)
        .add<zel::Quellin_interior>(zel::qrv_quellin_interior)
        .add<zel::Quellin_module>(zel::qrv_quellin_module)
        .add<zel::Quellin_corner_module>(zel::qrv_quellin_corner_module)
        // The Brekko line.
        .add<zel::brekko_interior>(zel::qrv_brekko_interior)
        .add<zel::brekko_module>(zel::qrv_brekko_module)
        .add<zel::brekko_corner_module>(zel::qrv_brekko_corner_module)
        .add<zel::brekko_module_side>(zel::qrv_brekko_module_side)
        .add<zel::brekko_double_blende_module_side>(zel::qrv_brekko_double_blende_module_side)
        .add<zel::brekko_vertical_blende>(zel::qrv_brekko_vertical_blende)
        .add<zel::brekko_vertical_double_blende>(zel::qrv_brekko_vertical_double_blende)
        .add<zel::brekko_horizontal_blende>(zel::qrv_brekko_horizontal_blende)
        .add<zel::brekko_connector_shelf>(zel::qrv_brekko_connector_shelf)
        .add<zel::brekko_blende_led_set>(zel::qrv_brekko_blende_led_set)
        .add<zel::brekko_blende_led_strip>(zel::qrv_brekko_blende_led_strip)
        // The Torva wall-panel system's run.
        .add<zel::torva_interior>(zel::qrv_torva_interior)
        .add<zel::torva_module>(zel::qrv_torva_module)
        .add<zel::torva_side_profile>(zel::qrv_torva_side_profile)
        .add<zel::torva_closing_profile>(zel::qrv_torva_closing_profile)
        .add<zel::torva_mounting_bracket>(zel::qrv_torva_mounting_bracket)
        .add<zel::torva_panel>(zel::qrv_torva_panel)
        .add<zel::torva_shelf>(zel::qrv_torva_shelf)
        // Its corner and rods.
        .add<zel::torva_corner_module>(zel::qrv_torva_corner_module)
        .add<zel::torva_corner_shelf>(zel::qrv_torva_corner_shelf)
        .add<zel::torva_rod>(zel::qrv_torva_rod)
        .add<zel::torva_corner_rod>(zel::qrv_torva_corner_rod)
        .add<zel::torva_section_box>(zel::qrv_torva_section_box)
        .add<zel::torva_section_box>(zel::qrv_torva_section_box_horizontal_2high)
        .add<zel::torva_section_box>(zel::qrv_torva_section_box_vertical)
        .add<zel::torva_pants_drawer_rack>(zel::qrv_torva_pants_drawer_rack)
        .add<zel::torva_plateau>(zel::qrv_torva_plateau)
        .add<zel::torva_corner_plateau>(zel::qrv_torva_corner_plateau)
        // The Vardun 19 mm, Dalent 18 mm (also under its older ids) and Ostrel lines.
        .add<zel::interior_19mm>(zel::qrv_interior_19mm)
        .add<zel::interior_19mm_module>(zel::qrv_interior_19mm_module)
        .add<zel::interior_19mm_corner_module>(zel::qrv_interior_19mm_corner_module)
        .add<zel::interior_dalent_18mm>(zel::qrv_interior_dalent_18mm)
        .add<zel::module_dalent_18mm>(zel::qrv_module_dalent_18mm)
        .add<zel::corner_module_dalent_18mm>(zel::qrv_corner_module_dalent_18mm)
        .add<zel::interior_dalent_18mm>(zel::qrv_interior_18mm)
        .add<zel::module_dalent_18mm>(zel::qrv_module_18mm)
        .add<zel::corner_module_dalent_18mm>(zel::qrv_corner_module_18mm)
        .add<zel::Ostrel_interior>(zel::qrv_ostrel_interior)
        .add<zel::Ostrel_module>(zel::qrv_ostrel_module)
        .add<zel::Ostrel_corner_module>(zel::qrv_ostrel_corner_module)
        // The Pravik 19 mm line.
        .add<zel::interior_new_19mm>(zel::qrv_interior_new_19mm)
        .add<zel::interior_new_19mm_module>(zel::qrv_interior_new_19mm_module)
        .add<zel::interior_new_19mm_corner_module>(zel::qrv_interior_new_19mm_corner_module)
        .add<zel::interior_new_19mm_separation>(zel::qrv_interior_new_19mm_separation)
        .add<zel::interior_19mm_variable_size_drawer>(zel::qrv_interior_19mm_variable_size_drawer)
        .add<zel::interior_new_19mm_variable_size_drawer>(zel::qrv_interior_new_19mm_variable_size_drawer)
        .add<zel::interior_new_19mm_drawer_construction_panel>(zel::qrv_interior_new_19mm_drawer_construction_panel)
        .add<zel::drawer_sub_module_v2_19mm>(zel::qrv_drawer_sub_module_v2_19mm)
        // The Sennet bookshelf.
        .add<zel::interior_sennet>(zel::qrv_interior_sennet)
        .add<zel::module_sennet>(zel::qrv_module_sennet)
        .add<zel::shelf_sennet>(zel::qrv_shelf_sennet)
        .add<zel::module_side_sennet>(zel::qrv_module_side_sennet)
        .add<zel::bottom_plate_sennet>(zel::qrv_bottom_plate_sennet)
        .add<zel::top_plate_sennet>(zel::qrv_top_plate_sennet)
        .add<zel::base_sennet>(zel::qrv_base_sennet)
        .add<zel::backpanel_sennet>(zel::qrv_backpanel_sennet)
        .add<zel::glass_panel_sennet>(zel::qrv_glass_panel_sennet)
        .add<zel::glass_top_panel_sennet>(zel::qrv_glass_top_panel_sennet)
        .add<zel::glass_door_sennet>(zel::qrv_glass_door_sennet)
        // The Dalent and Pellam commodes.
        .add<zel::dalent_commode_interior>(zel::qrv_dalent_commode_interior)
        .add<zel::dalent_commode_module>(zel::qrv_dalent_commode_module)
        .add<zel::dalent_commode_side>(zel::qrv_dalent_commode_side)
        .add<zel::dalent_commode_top_plate>(zel::qrv_dalent_commode_top_plate)
        .add<zel::dalent_commode_glass_plate>(zel::qrv_dalent_commode_glass_plate)
        .add<zel::pellam_commode_interior>(zel::qrv_pellam_commode_interior)
        .add<zel::pellam_commode_module>(zel::qrv_pellam_commode_module)
        .add<zel::pellam_commode_side>(zel::qrv_pellam_commode_side)
        .add<zel::pellam_commode_top_plate>(zel::qrv_pellam_commode_top_plate)
        .add<zel::pellam_commode_glass_plate>(zel::qrv_pellam_commode_glass_plate)
        .add<zel::pellam_commode_base>(zel::qrv_pellam_commode_base)
        .add<zel::pellam_commode_drawer>(zel::qrv_pellam_commode_drawer)
        .add<zel::pellam_commode_glass_top_panel>(zel::qrv_pellam_commode_glass_top_panel)
        .add<zel::pellam_commode_turning_door>(zel::qrv_pellam_commode_turning_door)
        .add<zel::pellam_commode_headboard_panel>(zel::qrv_pellam_commode_headboard_panel)
        // The Pellam bedside unit (its sides and base too: they are saved with it).
        .add<zel::pellam_interior>(zel::qrv_pellam_interior)
        .add<zel::pellam_module>(zel::qrv_pellam_module)
        .add<zel::pellam_side>(zel::qrv_pellam_side)
        .add<zel::base_pellam>(zel::qrv_base_pellam)
        .add<zel::pellam_drawer>(zel::qrv_pellam_drawer)
        .add<zel::pellam_glass_top_panel>(zel::qrv_pellam_glass_top_panel)
        // The Vintra variable interior and its parts.
        .add<zel::Vintravar_interior>(zel::qrv_vintravar_interior)
        .add<zel::Vintravar_module>(zel::qrv_vintravar_module)
        .add<zel::Vintravar_connector_side>(zel::qrv_vintravar_connector_side)
        .add<zel::bottom_plate_vintra_var>(zel::qrv_bottom_plate_vintra_var)
        .add<zel::top_plate_vintra_var>(zel::qrv_top_plate_vintra_var)
        .add<zel::base_vintra_var>(zel::qrv_base_vintra_var)
        .add<zel::vintra_var_drawer>(zel::qrv_vintra_var_drawer)
        // The stand-alone Vintra elements, read from designs.
        .add<zel::Vintra_interior>(zel::qrv_vintra_interior)
        .add<zel::vintra_drawer_box>(zel::qrv_vintra_drawer_box)
        .add<zel::Vintra_variable>(zel::qrv_vintra_variable)
        // The Velmo islands (the plain island and module are bases only).
        .add<zel::velmo_in_interior>(zel::qrv_velmo_in_interior)
        .add<zel::velmo_up_interior>(zel::qrv_velmo_up_interior)
        .add<zel::velmo_in_module>(zel::qrv_velmo_in_module)
        .add<zel::velmo_up_module>(zel::qrv_velmo_up_module)
        .add<zel::velmo_side>(zel::qrv_velmo_side)
        .add<zel::velmo_top>(zel::qrv_velmo_top)
        .add<zel::velmo_drawer>(zel::qrv_velmo_drawer)
        .add<zel::velmo_in_glass_plate>(zel::qrv_velmo_in_glass_plate)
        .add<zel::velmo_up_glass_plate>(zel::qrv_velmo_up_glass_plate)
        // The Dalent islands (the plain island and module are bases only).
        .add<zel::dalent_island_in_interior>(zel::qrv_dalent_island_in_interior)
        .add<zel::dalent_island_up_interior>(zel::qrv_dalent_island_up_interior)
        .add<zel::dalent_island_in_module>(zel::qrv_dalent_island_in_module)
        .add<zel::dalent_island_up_module>(zel::qrv_dalent_island_up_module)
        .add<zel::dalent_island_side>(zel::qrv_dalent_island_side)
        .add<zel::dalent_island_top>(zel::qrv_dalent_island_top)
        .add<zel::dalent_island_in_glass_plate>(zel::qrv_dalent_island_in_glass_plate)
        .add<zel::dalent_island_up_glass_plate>(zel::qrv_dalent_island_up_glass_plate)
        .add<zel::dalent_variable_size_drawer>(zel::qrv_dalent_variable_size_drawer)
        // The Gandor interior behind its top-hung doors.
        .add<zel::gandor_interior>(zel::qrv_gandor_interior)
        .add<zel::gandor_module>(zel::qrv_gandor_module)
        .add<zel::gandor_side>(zel::qrv_gandor_side)
        .add<zel::gandor_shelf>(zel::qrv_gandor_shelf)
        .add<zel::gandor_var_drawer>(zel::qrv_gandor_var_drawer)
        // The Dalent wardrobe parts under a shelf.
        .add<zel::pullout_wardrobe_deluxe_dalent>(zel::qrv_pullout_wardrobe_deluxe_dalent)
        .add<zel::shelf_pants_rack_wide_8450>(zel::qrv_shelf_pants_rack_wide_8450)
        .add<zel::shelf_pants_rack_small_8451>(zel::qrv_shelf_pants_rack_small_8451)
        // The Servetto accessories fixed in a module.
        .add<zel::shoe_rack_servetto_TAC_8403>(zel::qrv_shoe_rack_servetto_TAC_8403)
        .add<zel::tie_rack_servetto_8405>(zel::qrv_tie_rack_servetto_8405)
        .add<zel::pants_rack_servetto_8411>(zel::qrv_pants_rack_servetto_8411)
        // The Kalder upright system (the support foot and shelf rod too, D-107).
        .add<zel::Kalder_interior>(zel::qrv_kalder_interior)
        .add<zel::Kalder_module>(zel::qrv_kalder_module)
        .add<zel::Kalder_corner_module>(zel::qrv_kalder_corner_module)
        .add<zel::Kalder_module_side>(zel::qrv_kalder_module_side)
        .add<zel::Kalder_backwall_connector>(zel::qrv_kalder_backwall_connector)
        .add<zel::Kalder_shelf>(zel::qrv_kalder_shelf)
        .add<zel::Kalder_top_shelf>(zel::qrv_kalder_top_shelf)
        .add<zel::Kalder_glass_shelf>(zel::qrv_kalder_glass_shelf)
        .add<zel::Kalder_glass_shelf_colored>(zel::qrv_kalder_glass_shelf_colored)
        .add<zel::Kalder_glass_shelf_colored_dblside>(zel::qrv_kalder_glass_shelf_colored_dblside)
        .add<zel::Kalder_bottom_plate>(zel::qrv_kalder_bottom_plate)
        .add<zel::Kalder_corner_bottom_plate>(zel::qrv_kalder_corner_bottom_plate)
        .add<zel::Kalder_corner_sub_bottom_plate_short>(zel::qrv_kalder_corner_sub_bottom_plate_short)
        .add<zel::Kalder_corner_sub_bottom_plate_long>(zel::qrv_kalder_corner_sub_bottom_plate_long)
        .add<zel::Kalder_rod>(zel::qrv_kalder_rod)
        .add<zel::Kalder_shelf_rod>(zel::qrv_kalder_shelf_rod)
        .add<zel::Kalder_variable_size_drawerblock>(zel::qrv_kalder_variable_size_drawerblock)
        .add<zel::Kalder_drawer_box>(zel::qrv_kalder_drawer_box)
        .add<zel::Kalder_vertical_sidepanel>(zel::qrv_kalder_vertical_sidepanel)
        .add<zel::Kalder_wire_basket>(zel::qrv_kalder_wire_basket)
        .add<zel::Kalder_pants_rack>(zel::qrv_kalder_pants_rack)
        .add<zel::Kalder_trolley>(zel::qrv_kalder_trolley)
        .add<zel::Kalder_lift>(zel::qrv_kalder_lift)
        .add<zel::Kalder_shoerack_variable>(zel::qrv_kalder_shoerack_variable)
        .add<zel::Kalder_support_foot>(zel::qrv_kalder_support_foot);
}
