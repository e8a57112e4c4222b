// The catalogue classes of grips/ filed in the object factory.
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/grips/grip_models.h"
#include "modelbase/objects/object.h"

// Pairs each concrete grip class with its type id on the registrar the caller passes in, and keeps
// nothing itself. The pairs form one chained statement, every further add being called on the
// result of the one before. The class goes in as a template argument and the id as an ordinary
// one, so each pairing is fixed by hand in its own line. The shared base interior_grip is not
// among them.
inline void register_grips_classes(factory_registrar<zel::object>& registrar)
{
    // Class and id have the same name apart from the qrv_ prefix, as in grip_d_160 with
    // qrv_grip_d_160. A new pair should keep to this, since nothing else here ties the two halves
    // together.
    registrar.add<zel::grip_internal>(zel::qrv_grip_internal)
        .add<zel::grip_knob>(zel::qrv_grip_knob)
        .add<zel::grip_d_160>(zel::qrv_grip_d_160)
        .add<zel::grip_d_320>(zel::qrv_grip_d_320)
        .add<zel::grip_d_1104>(zel::qrv_grip_d_1104)
        .add<zel::grip_zubor>(zel::qrv_grip_zubor)
        .add<zel::grip_none>(zel::qrv_grip_none)
        .add<zel::grip_custom>(zel::qrv_grip_custom)
        .add<zel::grip_hollin_knob>(zel::qrv_grip_hollin_knob)
        .add<zel::grip_hollin_dhandle>(zel::qrv_grip_hollin_dhandle)
        .add<zel::grip_hollin_tap>(zel::qrv_grip_hollin_tap)
        .add<zel::grip_square_narrow>(zel::qrv_grip_square_narrow)
        .add<zel::grip_square_wide>(zel::qrv_grip_square_wide)
        .add<zel::grip_krellin>(zel::qrv_grip_krellin)
        .add<zel::grip_leather>(zel::qrv_grip_leather)
        .add<zel::grip_soft>(zel::qrv_grip_soft)
        .add<zel::grip_fendro>(zel::qrv_grip_fendro)
        .add<zel::grip_pull>(zel::qrv_grip_pull)
        .add<zel::grip_asmira>(zel::qrv_grip_asmira)
        .add<zel::grip_dumarel>(zel::qrv_grip_dumarel)
        .add<zel::grip_halvo_deluxe>(zel::qrv_grip_halvo_deluxe)
        .add<zel::grip_3157>(zel::qrv_grip_3157)
        .add<zel::grip_3158>(zel::qrv_grip_3158)
        .add<zel::grip_3159>(zel::qrv_grip_3159)
        .add<zel::grip_3160>(zel::qrv_grip_3160)
        .add<zel::grip_3187_inlaying>(zel::qrv_grip_3187_inlaying)
        .add<zel::grip_3188_arch>(zel::qrv_grip_3188_arch)
        .add<zel::grip_krellin_handle_240>(zel::qrv_grip_krellin_handle_240)
        .add<zel::grip_krellin_handle_1040>(zel::qrv_grip_krellin_handle_1040)
        .add<zel::grip_munsel_handle_250>(zel::qrv_grip_munsel_handle_250)
        .add<zel::grip_munsel_handle_500>(zel::qrv_grip_munsel_handle_500)
        .add<zel::grip_munsel_handle_1150>(zel::qrv_grip_munsel_handle_1150)
        .add<zel::grip_d_wood>(zel::qrv_grip_d_wood)
        .add<zel::grip_knob_wood>(zel::qrv_grip_knob_wood);
}
