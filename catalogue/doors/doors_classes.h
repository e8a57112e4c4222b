// The catalogue classes of doors/ filed in the object factory (a design
// names the one-segment filling of older files "qrv_single_filling").
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/doors/styles/arlen/arlen_parts.h"
#include "catalogue/doors/styles/arlen/arlen_style.h"
#include "catalogue/doors/styles/caravo/caravo_grip.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/styles/caravo/caravo_style.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/styles/dalent/dalent_style.h"
#include "catalogue/doors/styles/dalent/dalent_top_profile.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/styles/dornik/dornik_style.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/styles/gandor/gandor_door.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/styles/lumo/lumo_styles.h"
#include "catalogue/doors/styles/lumoplus/lumoplus_styles.h"
#include "catalogue/doors/styles/ostrel/ostrel_styles.h"
#include "catalogue/doors/styles/quellin/quellin_styles.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/styles/rundvik/rundvik_profiles.h"
#include "catalogue/doors/styles/rundvik/rundvik_styles.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/styles/selvi/selvi_grip.h"
#include "catalogue/doors/styles/selvi/selvi_style.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/styles/tarvel/tarvel_hanging_styles.h"
#include "catalogue/doors/styles/tarvel/tarvel_styles.h"
#include "catalogue/doors/styles/teskel/teskel_door.h"
#include "catalogue/doors/styles/vantor/vantor_styles.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "modelbase/objects/object.h"

// Binds each concrete door class to the type id under which the object factory knows it, as one
// chain of calls on the registrar the caller passes in. The template argument gives the class and
// the call argument gives its id, so a stored id and a C++ type meet only in this table. The
// function keeps no state of its own and returns nothing; its whole effect is on the registrar.
// Shared bases such as filling and the Dornik profile base have no entry here, while the classes
// built on them do. Being inline, the definition can sit in a header without breaking the
// one-definition rule.
inline void register_doors_classes(factory_registrar<zel::object>& registrar)
{
    // The same class is entered under two ids, so qrv_segmented_filling and qrv_single_filling
    // both lead to segmented_filling, and the id cannot be worked out from the class alone.
    // Dropping the second entry would leave designs that carry the older id without a class from
    // this table. Each add is called on the result of the one before, so entries run from top to
    // bottom and a new one belongs before the closing semicolon. Namespaces matter because short
    // names repeat: tarvel::mid_segment pairs with qrv_tarvel_mid_segment and arlen::mid_segment
    // with qrv_arlen_mid_segment, and the door classes differ by namespace alone.
    registrar.add<zel::doors::segmented_filling>(zel::qrv_segmented_filling)
        .add<zel::doors::segmented_filling>(zel::qrv_single_filling)
        .add<zel::doors::double_filling>(zel::qrv_double_filling)
        .add<zel::doors::door_group>(zel::qrv_door_group)
        .add<zel::doors::frame>(zel::qrv_frame)
        .add<zel::doors::system>(zel::qrv_system)
        .add<zel::doors::inner_system>(zel::qrv_inner_system)
        .add<zel::doors::floor_rail>(zel::qrv_floor_rail)
        .add<zel::doors::ceiling_rail>(zel::qrv_ceiling_rail)
        .add<zel::doors::fixed_grip>(zel::qrv_fixed_grip)
        .add<zel::doors::lever_grip>(zel::qrv_lever_grip)
        .add<zel::doors::base_grip>(zel::qrv_base_grip)
        .add<zel::doors::rv55_grip>(zel::qrv_rv55_grip)
        .add<zel::doors::rv55_grip_inlaying_closed>(zel::qrv_rv55_grip_inlaying_closed)
        .add<zel::doors::rv55_grip_inlaying_open>(zel::qrv_rv55_grip_inlaying_open)
        .add<zel::doors::tarvel_grip_flat>(zel::qrv_tarvel_grip_flat)
        .add<zel::doors::tarvel_grip_bugle>(zel::qrv_tarvel_grip_bugle)
        .add<zel::doors::tarvel_grip_inlaying_closed>(zel::qrv_tarvel_grip_inlaying_closed)
        .add<zel::doors::tarvel_grip_inlaying_open>(zel::qrv_tarvel_grip_inlaying_open)
        .add<zel::doors::teskel_grip_inlaying_closed>(zel::qrv_teskel_grip_inlaying_closed)
        .add<zel::doors::teskel_grip_inlaying_open>(zel::qrv_teskel_grip_inlaying_open)
        .add<zel::doors::grip_inlaying_open_ral>(zel::qrv_grip_inlaying_open_ral)
        .add<zel::doors::lumo_grip_onlaying_open>(zel::qrv_lumo_grip_onlaying_open)
        .add<zel::doors::lumo_grip_v3>(zel::qrv_lumo_grip_v3)
        .add<zel::doors::tarvel::tarvel_closing_post>(zel::qrv_tarvel_closing_post)
        .add<zel::doors::quellin::quellin_closing_post>(zel::qrv_quellin_closing_post)
        .add<zel::doors::swivel_lock>(zel::qrv_swivel_lock)
        .add<zel::doors::floor_lock>(zel::qrv_floor_lock)
        .add<zel::doors::lumo_ostrel_swivel_lock>(zel::qrv_lumo_ostrel_swivel_lock)
        .add<zel::doors::brush_seal_hor>(zel::qrv_brush_seal_hor)
        .add<zel::doors::brush_seal_ver>(zel::qrv_brush_seal_ver)
        .add<zel::doors::bumper>(zel::qrv_bumper)
        .add<zel::doors::ceiling_attachment_holder>(zel::qrv_ceiling_attachment_holder)
        .add<zel::doors::empty_attachment>(zel::qrv_empty_attachment)
        .add<zel::doors::homemade_ceiling_attachment>(zel::qrv_homemade_ceiling_attachment)
        .add<zel::doors::ceiling_board>(zel::qrv_ceiling_board)
        .add<zel::doors::ceiling_reducers>(zel::qrv_ceiling_reducers)
        .add<zel::doors::parallel_slope_reducers>(zel::qrv_parallel_slope_reducers)
        .add<zel::doors::parallel_slope_reducers_v2>(zel::qrv_parallel_slope_reducers_v2)
        .add<zel::doors::std_backwall_attachment>(zel::qrv_std_backwall_attachment)
        .add<zel::doors::tarvel_backwall_attachment>(zel::qrv_tarvel_backwall_attachment)
        .add<zel::doors::adapter_rail>(zel::qrv_adapter_rail)
        .add<zel::doors::hanging_rail_blende>(zel::qrv_hanging_rail_blende)
        .add<zel::doors::light_rail>(zel::qrv_light_rail)
        .add<zel::doors::segment>(zel::qrv_segment)
        .add<zel::doors::decor_profile>(zel::qrv_decor_profile)
        .add<zel::doors::decor_profile_14mm>(zel::qrv_decor_profile_14mm)
        .add<zel::doors::decor_profile_lumo_vert_segmented>(zel::qrv_decor_profile_lumo_vert_segmented)
        .add<zel::doors::sunken_border_profile>(zel::qrv_sunken_border_profile)
        .add<zel::doors::div_profile_std>(zel::qrv_div_profile_std)
        .add<zel::doors::div_profile_std_14mm>(zel::qrv_div_profile_std_14mm)
        .add<zel::doors::div_profile_lumo_vertical>(zel::qrv_div_profile_lumo_vertical)
        .add<zel::doors::div_profile_dalent>(zel::qrv_div_profile_dalent)
        .add<zel::doors::div_profile_adaptive>(zel::qrv_div_profile_adaptive)
        .add<zel::doors::vantor_b::door>(zel::qrv_vantor_b_door)
        .add<zel::doors::vantor_h::door>(zel::qrv_vantor_h_door)
        .add<zel::doors::vantor::vantor_profile>(zel::qrv_vantor_profile)
        .add<zel::doors::vantor::vantor_bottom_profile>(zel::qrv_vantor_bottom_profile)
        .add<zel::doors::rundvik::rv25l_profile>(zel::qrv_rv25l_profile)
        .add<zel::doors::rundvik::rv25u_profile>(zel::qrv_rv25u_profile)
        .add<zel::doors::rundvik::rv35_profile>(zel::qrv_rv35_profile)
        .add<zel::doors::rundvik::rv45_profile>(zel::qrv_rv45_profile)
        .add<zel::doors::rundvik::rv55_profile>(zel::qrv_rv55_profile)
        .add<zel::doors::rundvik::rundvik_bottom_profile>(zel::qrv_rundvik_bottom_profile)
        .add<zel::doors::rundvik::rundvik_bumper>(zel::qrv_rundvik_bumper)
        .add<zel::doors::rundvik_b::door>(zel::qrv_rundvik_b_door)
        .add<zel::doors::rundvik_h::door>(zel::qrv_rundvik_h_door)
        .add<zel::doors::ostrel::ostrel_profile>(zel::qrv_ostrel_profile)
        .add<zel::doors::ostrel::ostrel_bottom_profile>(zel::qrv_ostrel_bottom_profile)
        .add<zel::doors::ostrel_b::door>(zel::qrv_ostrel_b_door)
        .add<zel::doors::ostrel_h::door>(zel::qrv_ostrel_h_door)
        .add<zel::doors::gandor::gandor_profile>(zel::qrv_gandor_profile)
        .add<zel::doors::gandor::gandor_profile_none>(zel::qrv_gandor_profile_none)
        .add<zel::doors::gandor_h::door>(zel::qrv_gandor_h_door)
        .add<zel::doors::tarvel::tarvel_profile>(zel::qrv_tarvel_profile)
        .add<zel::doors::tarvel::tarvel_std_s_profile>(zel::qrv_tarvel_std_s_profile)
        .add<zel::doors::tarvel::tarvel_std_d_profile>(zel::qrv_tarvel_std_d_profile)
        .add<zel::doors::tarvel::tarvel_frameless_s_profile>(zel::qrv_tarvel_frameless_s_profile)
        .add<zel::doors::tarvel::tarvel_frameless_d_profile>(zel::qrv_tarvel_frameless_d_profile)
        .add<zel::doors::tarvel::tarvel_bottom_profile>(zel::qrv_tarvel_bottom_profile)
        .add<zel::doors::tarvel::tarvel_bottom_profile_frameless>(zel::qrv_tarvel_bottom_profile_frameless)
        .add<zel::doors::tarvel::mid_filling>(zel::qrv_tarvel_mid_filling)
        .add<zel::doors::tarvel::mid_segment>(zel::qrv_tarvel_mid_segment)
        .add<zel::doors::tarvel_b::door>(zel::qrv_tarvel_b_door)
        .add<zel::doors::tarvel_b_frameless::door>(zel::qrv_tarvel_b_frameless_door)
        .add<zel::doors::tarvel_h::door>(zel::qrv_tarvel_h_door)
        .add<zel::doors::tarvel_h_frameless::door>(zel::qrv_tarvel_h_frameless_door)
        .add<zel::doors::cover_closed>(zel::qrv_cover_closed)
        .add<zel::doors::cover_short_tube>(zel::qrv_cover_short_tube)
        .add<zel::doors::cover_long_tube>(zel::qrv_cover_long_tube)
        .add<zel::doors::cover_cup_grips>(zel::qrv_cover_cup_grips)
        .add<zel::doors::cover_bugle_grip>(zel::qrv_cover_bugle_grip)
        .add<zel::doors::cover_dust_brush>(zel::qrv_cover_dust_brush)
        .add<zel::doors::cover_lock>(zel::qrv_cover_lock)
        .add<zel::doors::cover_lock_new>(zel::qrv_cover_lock_new)
        .add<zel::doors::cover_dust_brush_lock>(zel::qrv_cover_dust_brush_lock)
        .add<zel::doors::std_dust_brush>(zel::qrv_std_dust_brush)
        .add<zel::doors::horizontal_cover_cup_grips>(zel::qrv_horizontal_cover_cup_grips)
        .add<zel::doors::rundvik_tgrip>(zel::qrv_rundvik_tgrip)
        .add<zel::doors::guider_profile>(zel::qrv_guider_profile)
        .add<zel::doors::dummy_wall_attachment>(zel::qrv_dummy_wall_attachment)
        .add<zel::doors::straight_wall_attachment>(zel::qrv_straight_wall_attachment)
        .add<zel::doors::straight_aluminum_wall_attachment>(zel::qrv_straight_aluminum_wall_attachment)
        .add<zel::doors::diagonal_wall_attachment>(zel::qrv_diagonal_wall_attachment)
        .add<zel::doors::side_box_wall_attachment>(zel::qrv_side_box_wall_attachment)
        .add<zel::doors::decor_profile_sticker>(zel::qrv_decor_profile_sticker)
        .add<zel::doors::div_profile_gandor>(zel::qrv_div_profile_gandor)
        .add<zel::doors::div_profile_dornik>(zel::qrv_div_profile_dornik)
        .add<zel::doors::div_profile_tarvel>(zel::qrv_div_profile_tarvel)
        .add<zel::doors::mid_div_profile_tarvel>(zel::qrv_mid_div_profile_tarvel)
        .add<zel::doors::arlen::mid_segment>(zel::qrv_arlen_mid_segment)
        .add<zel::doors::arlen::mid_filling>(zel::qrv_arlen_mid_filling)
        .add<zel::doors::arlen::arlen_segment>(zel::qrv_arlen_segment)
        .add<zel::doors::arlen::arlen_profile>(zel::qrv_arlen_profile)
        .add<zel::doors::arlen::arlen_bottom_profile>(zel::qrv_arlen_bottom_profile)
        .add<zel::doors::arlen_b::door>(zel::qrv_arlen_b_door)
        .add<zel::doors::caravo::caravo_segment>(zel::qrv_caravo_segment)
        .add<zel::doors::caravo::caravo_straight_h_div_profile_main>(zel::qrv_caravo_straight_h_div_profile_main)
        .add<zel::doors::caravo::caravo_straight_h_div_profile_secondary>(
            zel::qrv_caravo_straight_h_div_profile_secondary)
        .add<zel::doors::caravo::caravo_straight_v_div_profile_main>(zel::qrv_caravo_straight_v_div_profile_main)
        .add<zel::doors::caravo::caravo_straight_v_div_profile_grip_main>(
            zel::qrv_caravo_straight_v_div_profile_grip_main)
        .add<zel::doors::caravo::caravo_straight_v_div_profile_secondary>(
            zel::qrv_caravo_straight_v_div_profile_secondary)
        .add<zel::doors::caravo::caravo_straight_v_div_profile_grip_secondary>(
            zel::qrv_caravo_straight_v_div_profile_grip_secondary)
        .add<zel::doors::caravo::caravo_angled_grip>(zel::qrv_caravo_angled_grip)
        .add<zel::doors::caravo::caravo_profile>(zel::qrv_caravo_profile)
        .add<zel::doors::caravo::caravo_bottom_profile>(zel::qrv_caravo_bottom_profile)
        .add<zel::doors::caravo_b::door>(zel::qrv_caravo_b_door)
        .add<zel::doors::selvi_grip_round>(zel::qrv_selvi_grip_round)
        .add<zel::doors::dalent_std::dalent_std_top_profile>(zel::qrv_dalent_std_top_profile)
        .add<zel::doors::dalent_std::dalent_std_profile>(zel::qrv_dalent_std_profile)
        .add<zel::doors::dalent_std::dalent_std_bottom_profile>(zel::qrv_dalent_std_bottom_profile)
        .add<zel::doors::dalent_std::dalent_std_bumper>(zel::qrv_dalent_std_bumper)
        .add<zel::doors::dalent_std_b::door>(zel::qrv_dalent_std_b_door)
        .add<zel::doors::dalent_std_cover_closed>(zel::qrv_dalent_std_cover_closed)
        .add<zel::doors::dalent_std_cover_dust_brush>(zel::qrv_dalent_std_cover_dust_brush)
        .add<zel::doors::lumo::lumo_profile>(zel::qrv_lumo_profile)
        .add<zel::doors::lumo::lumo_bottom_profile>(zel::qrv_lumo_bottom_profile)
        .add<zel::doors::lumo_b::door>(zel::qrv_lumo_b_door)
        .add<zel::doors::lumoplus::lumoplus_profile>(zel::qrv_lumoplus_profile)
        .add<zel::doors::lumoplus::lumoplus_bottom_profile>(zel::qrv_lumoplus_bottom_profile)
        .add<zel::doors::lumoplus_b::door>(zel::qrv_lumoplus_b_door)
        .add<zel::doors::lumoplus_h::door>(zel::qrv_lumoplus_h_door)
        .add<zel::doors::teskel::teskel_profile>(zel::qrv_teskel_profile)
        .add<zel::doors::teskel::teskel_bottom_profile>(zel::qrv_teskel_bottom_profile)
        .add<zel::doors::teskel_b::door>(zel::qrv_teskel_b_door)
        .add<zel::doors::selvi::selvi_profile>(zel::qrv_selvi_profile)
        .add<zel::doors::selvi::selvi_bottom_profile>(zel::qrv_selvi_bottom_profile)
        .add<zel::doors::selvi_b::door>(zel::qrv_selvi_b_door)
        .add<zel::doors::dornik::dornik_profile>(zel::qrv_dornik_profile)
        .add<zel::doors::dornik::dornik_reduced_profile>(zel::qrv_dornik_reduced_profile)
        .add<zel::doors::dornik::dornik_bottom_profile>(zel::qrv_dornik_bottom_profile)
        .add<zel::doors::dornik_b::door>(zel::qrv_dornik_b_door)
        .add<zel::doors::quellin::quellin_profile>(zel::qrv_quellin_profile)
        .add<zel::doors::quellin::quellin_bottom_profile>(zel::qrv_quellin_bottom_profile)
        .add<zel::doors::quellin_b::door>(zel::qrv_quellin_b_door)
        .add<zel::doors::quellin_h::door>(zel::qrv_quellin_h_door);
}
