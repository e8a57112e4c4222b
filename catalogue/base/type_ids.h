// The type identifiers of the catalogue objects: what each class answers from
// zel::object::class_id() (the design assistants from zel::assistant::class_id()),
// what designs record for each object and the key under which the registry
// files the class's creator. Every identifier is "qrv_" followed by lower-case
// letters, digits and underscores, but for qrv_shoe_rack_servetto_TAC_8403.
// Alternative identifiers of one class are distinct constants all the same.
#pragma once

#include "catalogue/base/id_table.h"

// clang-format off
#define ZEL_QRV_CATALOGUE_OBJECT_IDS(X)                 \
    /* Design assistants */                             \
    X(qrv_light_accessories_assistant)                  \
    X(qrv_lowboard_assistant_master)                    \
    X(qrv_lowboard_assistant)                           \
    /* General objects */                               \
    X(qrv_placebox)                                     \
    X(qrv_end_side)                                     \
    X(qrv_guider_profile)                               \
    /* Olmera */                                        \
    X(qrv_olmera_interior)                              \
    X(qrv_olmera_module)                                \
    /* Rundvik and Rundvik 38 interiors */              \
    X(qrv_rundvik_interior)                             \
    X(qrv_rundvik_module)                               \
    X(qrv_rundvik_corner_module)                        \
    X(qrv_rundvik38_interior)                           \
    X(qrv_rundvik38_module)                             \
    X(qrv_rundvik38_corner_module)                      \
    /* Rounded quarter element */                       \
    X(qrv_quarter_element)                              \
    X(qrv_quarter_element_module)                       \
    X(qrv_quarter_element_blende)                       \
    X(qrv_quarter_rounded_shelf)                        \
    /* Torva */                                         \
    X(qrv_torva_interior)                               \
    X(qrv_torva_module)                                 \
    X(qrv_torva_side_profile)                           \
    X(qrv_torva_closing_profile)                        \
    X(qrv_torva_mounting_bracket)                       \
    X(qrv_torva_shelf)                                  \
    X(qrv_torva_corner_shelf)                           \
    X(qrv_torva_rod)                                    \
    X(qrv_torva_corner_rod)                             \
    X(qrv_torva_corner_shelf_led_strip)                 \
    X(qrv_torva_panel)                                  \
    X(qrv_torva_corner_module)                          \
    X(qrv_torva_section_box)                            \
    X(qrv_torva_section_box_horizontal_2high)           \
    X(qrv_torva_section_box_vertical)                   \
    X(qrv_torva_pants_drawer_rack)                      \
    X(qrv_torva_plateau)                                \
    X(qrv_torva_corner_plateau)                         \
    /* Dalent 18 mm */                                  \
    X(qrv_interior_dalent_18mm)                         \
    X(qrv_module_dalent_18mm)                           \
    X(qrv_corner_module_dalent_18mm)                    \
    X(qrv_interior_18mm)                                \
    X(qrv_module_18mm)                                  \
    X(qrv_corner_module_18mm)                           \
    /* 19 mm interior */                                \
    X(qrv_interior_19mm)                                \
    X(qrv_interior_19mm_module)                         \
    X(qrv_interior_19mm_corner_module)                  \
    X(qrv_interior_19mm_variable_size_drawer)           \
    /* New 19 mm interior */                            \
    X(qrv_interior_new_19mm)                            \
    X(qrv_interior_new_19mm_module)                     \
    X(qrv_interior_new_19mm_corner_module)              \
    X(qrv_interior_new_19mm_variable_size_drawer)       \
    X(qrv_interior_new_19mm_drawer_construction_panel)  \
    X(qrv_interior_new_19mm_separation)                 \
    X(qrv_drawer_sub_module_v2_19mm)                    \
    /* Brekko */                                        \
    X(qrv_brekko_interior)                              \
    X(qrv_brekko_module)                                \
    X(qrv_brekko_corner_module)                         \
    X(qrv_brekko_module_side)                           \
    X(qrv_brekko_double_blende_module_side)             \
    X(qrv_brekko_blende)                                \
    X(qrv_brekko_vertical_blende)                       \
    X(qrv_brekko_vertical_double_blende)                \
    X(qrv_brekko_horizontal_blende)                     \
    X(qrv_brekko_connector_shelf)                       \
    X(qrv_brekko_blende_led_set)                        \
    X(qrv_brekko_blende_led_strip)                      \
    /* Gandor interior */                               \
    X(qrv_gandor_interior)                              \
    X(qrv_gandor_module)                                \
    X(qrv_gandor_side)                                  \
    X(qrv_gandor_shelf)                                 \
    X(qrv_gandor_var_drawer)                            \
    /* Vintra */                                        \
    X(qrv_vintra_interior)                              \
    X(qrv_vintra_drawer_box)                            \
    X(qrv_vintra_variable)                              \
    X(qrv_vintravar_interior)                           \
    X(qrv_vintravar_module)                             \
    X(qrv_vintravar_connector_side)                     \
    X(qrv_bottom_plate_vintra_var)                      \
    X(qrv_top_plate_vintra_var)                         \
    X(qrv_base_vintra_var)                              \
    X(qrv_vintra_var_drawer)                            \
    /* Ostrel and Quellin interiors */                  \
    X(qrv_ostrel_interior)                              \
    X(qrv_ostrel_module)                                \
    X(qrv_ostrel_corner_module)                         \
    X(qrv_quellin_interior)                             \
    X(qrv_quellin_module)                               \
    X(qrv_quellin_corner_module)                        \
    /* Sennet */                                        \
    X(qrv_interior_sennet)                              \
    X(qrv_module_sennet)                                \
    X(qrv_shelf_sennet)                                 \
    X(qrv_module_side_sennet)                           \
    X(qrv_bottom_plate_sennet)                          \
    X(qrv_top_plate_sennet)                             \
    X(qrv_base_sennet)                                  \
    X(qrv_backpanel_sennet)                             \
    X(qrv_glass_panel_sennet)                           \
    X(qrv_glass_top_panel_sennet)                       \
    X(qrv_glass_door_sennet)                            \
    /* Roofs, panels, shelves, sides and back panels */ \
    X(qrv_interior_roof)                                \
    X(qrv_extended_roof)                                \
    X(qrv_fitting_panel)                                \
    X(qrv_floor_panel)                                  \
    X(qrv_shelf)                                        \
    X(qrv_sloped_shelf)                                 \
    X(qrv_glass_shelf)                                  \
    X(qrv_steel_shelf)                                  \
    X(qrv_glass_shelf_top)                              \
    X(qrv_plinth)                                       \
    X(qrv_corner_shelf)                                 \
    X(qrv_corner_sub_shelf_short)                       \
    X(qrv_corner_sub_shelf_long)                        \
    X(qrv_corner_shelf_continous)                       \
    X(qrv_corner_side)                                  \
    X(qrv_backpanel)                                    \
    X(qrv_corner_backpanel)                             \
    X(qrv_glass_inset)                                  \
    X(qrv_module_side)                                  \
    X(qrv_module_internal_side)                         \
    X(qrv_distancing_side)                              \
    /* Drawers and drawer parts */                      \
    X(qrv_single_drawer)                                \
    X(qrv_variable_size_drawer)                         \
    X(qrv_shoe_drawer)                                  \
    X(qrv_double_vardrawer_set)                         \
    X(qrv_double_vardrawer_set_blende)                  \
    X(qrv_pants_drawer_rack)                            \
    X(qrv_variable_size_pullshelf)                      \
    X(qrv_variable_size_drawer_block)                   \
    X(qrv_variable_size_drawer_blende)                  \
    X(qrv_drawer_box)                                   \
    X(qrv_drawer_box_variable)                          \
    X(qrv_file_drawer)                                  \
    X(qrv_a4_file_drawer)                               \
    X(qrv_file_drawer_shelf)                            \
    X(qrv_drawer_box_blende)                            \
    X(qrv_separation)                                   \
    X(qrv_drawer_sub_module)                            \
    X(qrv_drawer_sub_module_v2)                         \
    X(qrv_anti_slip_mat)                                \
    X(qrv_vardrawer_inlay)                              \
    X(qrv_drawer_addon_rack)                            \
    X(qrv_drawer_sides)                                 \
    X(qrv_drawer_section_divider)                       \
    X(qrv_drawer_fixed_section_divider)                 \
    X(qrv_drawer_variable_section_divider)              \
    X(qrv_drawer_internal_light)                        \
    X(qrv_commode_feet)                                 \
    /* Hanging, racks, lights and section boxes */      \
    X(qrv_clothes_hanger)                               \
    X(qrv_extendable_clothes_hanger)                    \
    X(qrv_rod)                                          \
    X(qrv_rod_led_lighted)                              \
    X(qrv_rod_lacquered)                                \
    X(qrv_rod_basic)                                    \
    X(qrv_corner_rod)                                   \
    X(qrv_lift)                                         \
    X(qrv_foldout_bed)                                  \
    X(qrv_wire_drawer)                                  \
    X(qrv_shoe_shelf)                                   \
    X(qrv_shoe_rack)                                    \
    X(qrv_shoe_rack_shelf)                              \
    X(qrv_shoe_rack_servetto_TAC_8403)                  \
    X(qrv_tie_rack)                                     \
    X(qrv_tie_rack_servetto_8405)                       \
    X(qrv_tie_rack_2)                                   \
    X(qrv_pants_rack)                                   \
    X(qrv_pants_rack_servetto_8411)                     \
    X(qrv_pants_rack_2)                                 \
    X(qrv_turnable_pin)                                 \
    X(qrv_pullout_rod)                                  \
    X(qrv_pants_caroussel)                              \
    X(qrv_shelf_pants_rack)                             \
    X(qrv_shelf_pants_rack_wide_8450)                   \
    X(qrv_shelf_pants_rack_small_8451)                  \
    X(qrv_wire_part_holder)                             \
    X(qrv_wall_hooks)                                   \
    X(qrv_pull_shelf)                                   \
    X(qrv_interior_light)                               \
    X(qrv_shelf_light)                                  \
    X(qrv_shelf_led_strip)                              \
    X(qrv_side_light_set)                               \
    X(qrv_side_light_profile)                           \
    X(qrv_support_bar)                                  \
    X(qrv_internal_support_bar)                         \
    X(qrv_section_box)                                  \
    X(qrv_section_box_horizontal_2high)                 \
    X(qrv_section_box_vertical)                         \
    X(qrv_shoe_rack_new)                                \
    /* Turning doors */                                 \
    X(qrv_turning_door)                                 \
    X(qrv_turning_door_back_mirror)                     \
    X(qrv_turning_door_dalent)                          \
    X(qrv_dalent_variable_size_drawer)                  \
    X(qrv_pullout_wardrobe_deluxe_dalent)               \
    X(qrv_turning_door_halvo_deluxe)                    \
    X(qrv_grooves_holder)                               \
    X(qrv_groove_object)                                \
    /* Grips of fronts */                               \
    X(qrv_grip_internal)                                \
    X(qrv_grip_dalent_std)                              \
    X(qrv_grip_knob)                                    \
    X(qrv_grip_d_160)                                   \
    X(qrv_grip_d_320)                                   \
    X(qrv_grip_d_1104)                                  \
    X(qrv_grip_zubor)                                   \
    X(qrv_grip_hollin_knob)                             \
    X(qrv_grip_hollin_dhandle)                          \
    X(qrv_grip_hollin_tap)                              \
    X(qrv_grip_square_narrow)                           \
    X(qrv_grip_square_wide)                             \
    X(qrv_grip_krellin)                                 \
    X(qrv_grip_leather)                                 \
    X(qrv_grip_soft)                                    \
    X(qrv_grip_fendro)                                  \
    X(qrv_grip_pull)                                    \
    X(qrv_grip_asmira)                                  \
    X(qrv_grip_dumarel)                                 \
    X(qrv_grip_halvo_deluxe)                            \
    X(qrv_grip_none)                                    \
    X(qrv_grip_custom)                                  \
    X(qrv_grip_3157)                                    \
    X(qrv_grip_3158)                                    \
    X(qrv_grip_3159)                                    \
    X(qrv_grip_3160)                                    \
    X(qrv_grip_3187_inlaying)                           \
    X(qrv_grip_3188_arch)                               \
    X(qrv_grip_krellin_handle_240)                      \
    X(qrv_grip_krellin_handle_1040)                     \
    X(qrv_grip_munsel_handle_250)                       \
    X(qrv_grip_munsel_handle_500)                       \
    X(qrv_grip_munsel_handle_1150)                      \
    X(qrv_grip_d_wood)                                  \
    X(qrv_grip_knob_wood)                               \
    /* Kalder */                                        \
    X(qrv_kalder_interior)                              \
    X(qrv_kalder_module)                                \
    X(qrv_kalder_corner_module)                         \
    X(qrv_kalder_module_side)                           \
    X(qrv_kalder_backwall_connector)                    \
    X(qrv_kalder_shelf)                                 \
    X(qrv_kalder_top_shelf)                             \
    X(qrv_kalder_glass_shelf)                           \
    X(qrv_kalder_glass_shelf_colored)                   \
    X(qrv_kalder_glass_shelf_colored_dblside)           \
    X(qrv_kalder_bottom_plate)                          \
    X(qrv_kalder_corner_bottom_plate)                   \
    X(qrv_kalder_corner_sub_bottom_plate_short)         \
    X(qrv_kalder_corner_sub_bottom_plate_long)          \
    X(qrv_kalder_rod)                                   \
    X(qrv_kalder_variable_size_drawerblock)             \
    X(qrv_kalder_drawer_box)                            \
    X(qrv_kalder_vertical_sidepanel)                    \
    X(qrv_kalder_wire_basket)                           \
    X(qrv_kalder_pants_rack)                            \
    X(qrv_kalder_trolley)                               \
    X(qrv_kalder_rail_holder)                           \
    X(qrv_kalder_outside_corner_module)                 \
    X(qrv_kalder_support_foot)                          \
    X(qrv_kalder_corner_shelf)                          \
    X(qrv_kalder_shelf_sidepanels)                      \
    X(qrv_kalder_support_profile)                       \
    X(qrv_kalder_clothing_hooks)                        \
    X(qrv_kalder_shelf_rod)                             \
    X(qrv_kalder_shelf_corner_rod)                      \
    X(qrv_kalder_lift)                                  \
    X(qrv_kalder_display_shelf)                         \
    X(qrv_kalder_cd_filling)                            \
    X(qrv_kalder_dvd_filling)                           \
    X(qrv_kalder_cd_pullout_shelf)                      \
    X(qrv_kalder_dvd_pullout_shelf)                     \
    X(qrv_kalder_family_box)                            \
    X(qrv_kalder_key_box)                               \
    X(qrv_kalder_universal_box)                         \
    X(qrv_kalder_small_sections_box)                    \
    X(qrv_kalder_tie_rack)                              \
    X(qrv_kalder_belt_holder)                           \
    X(qrv_kalder_enlarging_mirror)                      \
    X(qrv_kalder_stander_clipprofile)                   \
    X(qrv_kalder_stander_lighting)                      \
    X(qrv_kalder_shoerack_variable)                     \
    X(qrv_kalder_shoerack_fixed)                        \
    X(qrv_kalder_compartments_large)                    \
    X(qrv_kalder_compartments_small)                    \
    /* Wall objects */                                  \
    X(qrv_wall_panel_std)                               \
    X(qrv_wall_addon_panel)                             \
    X(qrv_wall_shelf)                                   \
    X(qrv_wall_drawer)                                  \
    X(qrv_wall_plateau)                                 \
    X(qrv_wall_audioset)                                \
    X(qrv_wall_spot)                                    \
    /* Pellam */                                        \
    X(qrv_pellam_interior)                              \
    X(qrv_pellam_module)                                \
    X(qrv_pellam_side)                                  \
    X(qrv_top_plate_pellam)                             \
    X(qrv_base_pellam)                                  \
    X(qrv_pellam_drawer)                                \
    X(qrv_pellam_glass_top_panel)                       \
    X(qrv_pellam_commode_interior)                      \
    X(qrv_pellam_commode_module)                        \
    X(qrv_pellam_commode_side)                          \
    X(qrv_pellam_commode_top_plate)                     \
    X(qrv_pellam_commode_glass_plate)                   \
    X(qrv_pellam_commode_base)                          \
    X(qrv_pellam_commode_drawer)                        \
    X(qrv_pellam_commode_glass_top_panel)               \
    X(qrv_pellam_commode_turning_door)                  \
    X(qrv_pellam_commode_headboard_panel)               \
    /* Dalent islands and commodes */                   \
    X(qrv_dalent_island_interior)                       \
    X(qrv_dalent_island_in_interior)                    \
    X(qrv_dalent_island_up_interior)                    \
    X(qrv_dalent_island_module)                         \
    X(qrv_dalent_island_in_module)                      \
    X(qrv_dalent_island_up_module)                      \
    X(qrv_dalent_island_side)                           \
    X(qrv_dalent_island_top)                            \
    X(qrv_island_drawer)                                \
    X(qrv_dalent_base_island)                           \
    X(qrv_dalent_island_in_glass_plate)                 \
    X(qrv_dalent_island_up_glass_plate)                 \
    X(qrv_dalent_commode_interior)                      \
    X(qrv_dalent_commode_module)                        \
    X(qrv_dalent_commode_side)                          \
    X(qrv_dalent_commode_top_plate)                     \
    X(qrv_dalent_commode_glass_plate)                   \
    /* Velmo */                                         \
    X(qrv_velmo_interior)                               \
    X(qrv_velmo_in_interior)                            \
    X(qrv_velmo_up_interior)                            \
    X(qrv_velmo_module)                                 \
    X(qrv_velmo_in_module)                              \
    X(qrv_velmo_up_module)                              \
    X(qrv_velmo_side)                                   \
    X(qrv_velmo_top)                                    \
    X(qrv_velmo_drawer)                                 \
    X(qrv_base_velmo)                                   \
    X(qrv_velmo_in_glass_plate)                         \
    X(qrv_velmo_up_glass_plate)                         \
    /* Brantel */                                       \
    X(qrv_brantel_hanging_element_open)                 \
    X(qrv_brantel_hanging_element_flap)                 \
    X(qrv_brantel_hanging_element_drawer)               \
    X(qrv_brantel_top)                                  \
    X(qrv_brantel_module)                               \
    X(qrv_brantel_shelf)                                \
    X(qrv_brantel_divider)                              \
    X(qrv_brantel_flap)                                 \
    X(qrv_brantel_drawer)                               \
    X(qrv_brantel_turning_door)                         \
    /* Beds */                                          \
    X(qrv_tovan_bed)                                    \
    X(qrv_kestrin_bed)                                  \
    X(qrv_ulmora_bed)                                   \
    X(qrv_fenn_bed)                                     \
    X(qrv_mirel_bed)
// clang-format on

namespace zel {

ZEL_QRV_CATALOGUE_OBJECT_IDS(ZEL_QRV_ID_CONSTANT)

inline constexpr const char* catalogue_object_ids[] = {ZEL_QRV_CATALOGUE_OBJECT_IDS(ZEL_QRV_ID_ENTRY)};

} // namespace zel
