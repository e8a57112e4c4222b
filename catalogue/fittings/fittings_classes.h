// The catalogue classes of fittings/ filed in the object factory.
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/fittings/fittings.h"
#include "modelbase/objects/object.h"

inline void register_fittings_classes(factory_registrar<zel::object>& registrar)
{
    registrar.add<zel::glass_shelf_top>(zel::qrv_glass_shelf_top)
        .add<zel::clothes_hanger>(zel::qrv_clothes_hanger)
        .add<zel::extendable_clothes_hanger>(zel::qrv_extendable_clothes_hanger)
        .add<zel::rod>(zel::qrv_rod)
        .add<zel::rod_basic>(zel::qrv_rod_basic)
        .add<zel::rod_lacquered>(zel::qrv_rod_lacquered)
        .add<zel::rod_led_lighted>(zel::qrv_rod_led_lighted)
        .add<zel::corner_rod>(zel::qrv_corner_rod)
        .add<zel::lift>(zel::qrv_lift)
        .add<zel::foldout_bed>(zel::qrv_foldout_bed)
        .add<zel::section_box>(zel::qrv_section_box)
        .add_made(zel::qrv_section_box_horizontal_2high, [](zel::translation_repository* repository) -> zel::object* {
            auto* box = new zel::section_box(repository);
            box->set_variant(1);
            return box;
        })
        .add_made(zel::qrv_section_box_vertical, [](zel::translation_repository* repository) -> zel::object* {
            auto* box = new zel::section_box(repository);
            box->set_variant(2);
            return box;
        })
        .add<zel::glass_inset>(zel::qrv_glass_inset)
        .add<zel::shoe_shelf>(zel::qrv_shoe_shelf)
        .add<zel::shoe_rack_new>(zel::qrv_shoe_rack_new)
        .add<zel::shoe_rack>(zel::qrv_shoe_rack)
        .add<zel::shoe_rack_shelf>(zel::qrv_shoe_rack_shelf)
        .add<zel::wall_hooks>(zel::qrv_wall_hooks)
        .add<zel::tie_rack_2>(zel::qrv_tie_rack_2)
        .add<zel::pants_rack_2>(zel::qrv_pants_rack_2)
        .add<zel::tie_rack>(zel::qrv_tie_rack)
        .add<zel::pants_rack>(zel::qrv_pants_rack)
        .add<zel::shelf_pants_rack>(zel::qrv_shelf_pants_rack)
        .add<zel::turnable_pin>(zel::qrv_turnable_pin)
        .add<zel::pullout_rod>(zel::qrv_pullout_rod)
        .add<zel::pants_caroussel>(zel::qrv_pants_caroussel)
        .add<zel::wire_part_holder>(zel::qrv_wire_part_holder)
        .add<zel::interior_light>(zel::qrv_interior_light)
        .add<zel::shelf_light>(zel::qrv_shelf_light)
        .add<zel::shelf_led_strip>(zel::qrv_shelf_led_strip)
        .add<zel::torva_corner_shelf_led_strip>(zel::qrv_torva_corner_shelf_led_strip)
        .add<zel::side_light_set>(zel::qrv_side_light_set)
        .add<zel::side_light_profile>(zel::qrv_side_light_profile);
}
