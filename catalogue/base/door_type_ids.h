// The type identifiers of the sliding-door parts: rails, segments, fillings,
// door groups, wall and ceiling attachments, profiles, grips, locks, covers
// and the doors of every door line. Each class answers its identifier from
// zel::object::class_id(); designs record it and the registry files the
// class's creator under it.
#pragma once

#include "catalogue/base/id_table.h"

// clang-format off
#define ZEL_QRV_DOOR_PART_IDS(X)                                               \
    /* Rails, segments, fillings, door groups, attachments and system parts */ \
    X(qrv_ceiling_rail)                                                        \
    X(qrv_floor_rail)                                                          \
    X(qrv_bottom_profile_6mm)                                                  \
    X(qrv_bottom_profile_55mm)                                                 \
    X(qrv_segment)                                                             \
    X(qrv_single_filling)                                                      \
    X(qrv_double_filling)                                                      \
    X(qrv_segmented_filling)                                                   \
    X(qrv_door_group)                                                          \
    X(qrv_dummy_wall_attachment)                                               \
    X(qrv_diagonal_wall_attachment)                                            \
    X(qrv_straight_wall_attachment)                                            \
    X(qrv_straight_aluminum_wall_attachment)                                   \
    X(qrv_side_box_wall_attachment)                                            \
    X(qrv_side_interior_wall_attachment)                                       \
    X(qrv_ceiling_attachment_holder)                                           \
    X(qrv_empty_attachment)                                                    \
    X(qrv_homemade_ceiling_attachment)                                         \
    X(qrv_ceiling_board)                                                       \
    X(qrv_ceiling_reducers)                                                    \
    X(qrv_parallel_slope_reducers)                                             \
    X(qrv_parallel_slope_reducers_v2)                                          \
    X(qrv_std_backwall_attachment)                                             \
    X(qrv_inner_system)                                                        \
    X(qrv_system)                                                              \
    X(qrv_frame)                                                               \
    X(qrv_bumper)                                                              \
    X(qrv_spacer)                                                              \
    X(qrv_brush_seal_hor)                                                      \
    X(qrv_brush_seal_ver)                                                      \
    /* Divider and decor profiles */                                           \
    X(qrv_div_profile_std)                                                     \
    X(qrv_div_profile_std_14mm)                                                \
    X(qrv_div_profile_lumo_vertical)                                           \
    X(qrv_div_profile_adaptive)                                                \
    X(qrv_div_profile_30mm)                                                    \
    X(qrv_div_profile_16mm)                                                    \
    X(qrv_div_profile_9mm)                                                     \
    X(qrv_div_profile_lisenen)                                                 \
    X(qrv_decor_profile)                                                       \
    X(qrv_sunken_border_profile)                                               \
    X(qrv_decor_profile_14mm)                                                  \
    X(qrv_decor_profile_lumo_vert_segmented)                                   \
    X(qrv_decor_profile_sticker)                                               \
    X(qrv_decor_profile_sprosse)                                               \
    /* Door grips and locks */                                                 \
    X(qrv_fixed_grip)                                                          \
    X(qrv_lever_grip)                                                          \
    X(qrv_swivel_lock)                                                         \
    X(qrv_floor_lock)                                                          \
    X(qrv_floor_pz_lock)                                                       \
    X(qrv_lumo_ostrel_swivel_lock)                                             \
    /* Covers */                                                               \
    X(qrv_cover_closed)                                                        \
    X(qrv_cover_short_tube)                                                    \
    X(qrv_cover_long_tube)                                                     \
    X(qrv_cover_cup_grips)                                                     \
    X(qrv_cover_bugle_grip)                                                    \
    X(qrv_cover_dust_brush)                                                    \
    X(qrv_dalent_std_cover_closed)                                             \
    X(qrv_dalent_std_cover_dust_brush)                                         \
    X(qrv_cover_lock)                                                          \
    X(qrv_cover_lock_new)                                                      \
    X(qrv_cover_dust_brush_lock)                                               \
    X(qrv_horizontal_cover_cup_grips)                                          \
    X(qrv_std_dust_brush)                                                      \
    /* Base grip and Rundvik grips */                                          \
    X(qrv_base_grip)                                                           \
    X(qrv_rv55_grip)                                                           \
    X(qrv_rv55_grip_inlaying_closed)                                           \
    X(qrv_rv55_grip_inlaying_open)                                             \
    X(qrv_grip_inlaying_open_ral)                                              \
    X(qrv_rundvik_tgrip)                                                       \
    /* Dalent standard doors */                                                \
    X(qrv_dalent_std_b_door)                                                   \
    X(qrv_dalent_std_profile)                                                  \
    X(qrv_dalent_std_bottom_profile)                                           \
    X(qrv_dalent_std_top_profile)                                              \
    X(qrv_dalent_std_bumper)                                                   \
    X(qrv_div_profile_dalent)                                                  \
    /* Tessun, Plivane, Vardun and basic doors */                              \
    X(qrv_tessun_profile)                                                      \
    X(qrv_plivane_profile)                                                     \
    X(qrv_vardun_door)                                                         \
    X(qrv_vardun_floor_rail_flat_hard)                                         \
    X(qrv_vardun_floor_rail_high)                                              \
    X(qrv_vardun_floor_rail_flat_carpet)                                       \
    X(qrv_basic_profile)                                                       \
    X(qrv_basic_door)                                                          \
    X(qrv_basic_floor_rail)                                                    \
    /* Quellin doors */                                                        \
    X(qrv_quellin_profile)                                                     \
    X(qrv_quellin_bottom_profile)                                              \
    X(qrv_quellin_closing_post)                                                \
    X(qrv_quellin_b_door)                                                      \
    X(qrv_quellin_b_floor_rail)                                                \
    X(qrv_quellin_h_door)                                                      \
    X(qrv_quellin_h_floor_rail)                                                \
    /* Ostrel doors */                                                         \
    X(qrv_ostrel_profile)                                                      \
    X(qrv_ostrel_bottom_profile)                                               \
    X(qrv_ostrel_b_door)                                                       \
    X(qrv_ostrel_b_floor_rail)                                                 \
    X(qrv_ostrel_h_door)                                                       \
    X(qrv_ostrel_h_floor_rail)                                                 \
    /* Lumo and Lumoplus doors */                                              \
    X(qrv_lumo_profile)                                                        \
    X(qrv_lumo_bottom_profile)                                                 \
    X(qrv_lumo_b_door)                                                         \
    X(qrv_lumo_b_floor_rail)                                                   \
    X(qrv_lumo_grip_onlaying_open)                                             \
    X(qrv_lumo_grip_v3)                                                        \
    X(qrv_lumoplus_profile)                                                    \
    X(qrv_lumoplus_bottom_profile)                                             \
    X(qrv_lumoplus_b_door)                                                     \
    X(qrv_lumoplus_b_floor_rail)                                               \
    X(qrv_lumoplus_h_door)                                                     \
    X(qrv_lumoplus_h_floor_rail)                                               \
    /* Vantor doors */                                                         \
    X(qrv_vantor_profile)                                                      \
    X(qrv_vantor_bottom_profile)                                               \
    X(qrv_vantor_b_door)                                                       \
    X(qrv_vantor_b_floor_rail)                                                 \
    X(qrv_vantor_h_door)                                                       \
    X(qrv_vantor_h_floor_rail)                                                 \
    /* Dornik doors */                                                         \
    X(qrv_dornik_profile)                                                      \
    X(qrv_dornik_reduced_profile)                                              \
    X(qrv_dornik_bottom_profile)                                               \
    X(qrv_div_profile_dornik)                                                  \
    X(qrv_dornik_b_door)                                                       \
    X(qrv_dornik_b_floor_rail)                                                 \
    /* Tarvel and Teskel grips, Tarvel mid parts */                            \
    X(qrv_tarvel_backwall_attachment)                                          \
    X(qrv_tarvel_profile)                                                      \
    X(qrv_tarvel_mid_filling)                                                  \
    X(qrv_tarvel_mid_segment)                                                  \
    X(qrv_tarvel_grip_flat)                                                    \
    X(qrv_tarvel_grip_bugle)                                                   \
    X(qrv_tarvel_grip_inlaying_closed)                                         \
    X(qrv_tarvel_grip_inlaying_open)                                           \
    X(qrv_tarvel_grip_clamp)                                                   \
    X(qrv_teskel_grip_inlaying_closed)                                         \
    X(qrv_teskel_grip_inlaying_open)                                           \
    /* Arlen doors */                                                          \
    X(qrv_arlen_profile)                                                       \
    X(qrv_arlen_mid_filling)                                                   \
    X(qrv_arlen_mid_segment)                                                   \
    X(qrv_arlen_bottom_profile)                                                \
    X(qrv_arlen_b_door)                                                        \
    X(qrv_arlen_segment)                                                       \
    /* Caravo doors */                                                         \
    X(qrv_caravo_profile)                                                      \
    X(qrv_caravo_bottom_profile)                                               \
    X(qrv_caravo_b_door)                                                       \
    X(qrv_caravo_segment)                                                      \
    X(qrv_caravo_angled_grip)                                                  \
    X(qrv_caravo_straight_h_div_profile_main)                                  \
    X(qrv_caravo_straight_h_div_profile_secondary)                             \
    X(qrv_caravo_straight_v_div_profile_main)                                  \
    X(qrv_caravo_straight_v_div_profile_secondary)                             \
    X(qrv_caravo_straight_v_div_profile_grip_main)                             \
    X(qrv_caravo_straight_v_div_profile_grip_secondary)                        \
    /* Selvi doors */                                                          \
    X(qrv_selvi_profile)                                                       \
    X(qrv_selvi_bottom_profile)                                                \
    X(qrv_selvi_b_door)                                                        \
    X(qrv_selvi_b_floor_rail)                                                  \
    X(qrv_selvi_grip_round)                                                    \
    /* Gandor doors */                                                         \
    X(qrv_gandor_profile)                                                      \
    X(qrv_gandor_profile_none)                                                 \
    X(qrv_gandor_bottom_profile)                                               \
    X(qrv_div_profile_gandor)                                                  \
    X(qrv_gandor_h_door)                                                       \
    X(qrv_gandor_h_floor_rail)                                                 \
    /* Tarvel doors */                                                         \
    X(qrv_div_profile_tarvel)                                                  \
    X(qrv_mid_div_profile_tarvel)                                              \
    X(qrv_tarvel_std_s_profile)                                                \
    X(qrv_tarvel_std_d_profile)                                                \
    X(qrv_tarvel_frameless_s_profile)                                          \
    X(qrv_tarvel_frameless_d_profile)                                          \
    X(qrv_tarvel_bottom_profile)                                               \
    X(qrv_tarvel_bottom_profile_frameless)                                     \
    X(qrv_tarvel_closing_post)                                                 \
    X(qrv_tarvel_b_door)                                                       \
    X(qrv_tarvel_b_frameless_door)                                             \
    X(qrv_tarvel_b_floor_rail)                                                 \
    X(qrv_tarvel_h_door)                                                       \
    X(qrv_tarvel_h_frameless_door)                                             \
    X(qrv_tarvel_h_floor_rail)                                                 \
    /* Teskel doors */                                                         \
    X(qrv_teskel_profile)                                                      \
    X(qrv_teskel_bottom_profile)                                               \
    X(qrv_teskel_b_door)                                                       \
    X(qrv_teskel_b_floor_rail)                                                 \
    /* Rundvik doors */                                                        \
    X(qrv_rv25u_profile)                                                       \
    X(qrv_rv25l_profile)                                                       \
    X(qrv_rv35_profile)                                                        \
    X(qrv_rv45_profile)                                                        \
    X(qrv_rv55_profile)                                                        \
    X(qrv_rundvik_bottom_profile)                                              \
    X(qrv_rundvik_bumper)                                                      \
    X(qrv_rundvik_b_door)                                                      \
    X(qrv_rundvik_b_floor_rail)                                                \
    X(qrv_rundvik_h_door)                                                      \
    X(qrv_rundvik_h_floor_rail)                                                \
    /* Light rail, adapter rail and hanging-rail blende */                     \
    X(qrv_light_rail)                                                          \
    X(qrv_adapter_rail)                                                        \
    X(qrv_hanging_rail_blende)
// clang-format on

namespace zel {

ZEL_QRV_DOOR_PART_IDS(ZEL_QRV_ID_CONSTANT)

inline constexpr const char* door_part_ids[] = {ZEL_QRV_DOOR_PART_IDS(ZEL_QRV_ID_ENTRY)};

} // namespace zel
