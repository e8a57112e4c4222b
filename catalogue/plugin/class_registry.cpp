// The registrations of the catalogue's classes. A product line's classes are
// added here when the line is built; the registry's test lists the type
// identifiers whose class does not exist yet.
#include "catalogue/plugin/class_registry.h"

#include "catalogue/assistants/light_accessories_assistant.h"
#include "catalogue/assistants/lowboard_assistants.h"
#include "catalogue/base/eo_type_ids.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/extras/eo_board_object.h"
#include "catalogue/extras/eo_interior_object.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "modelbase/assistants/assistant.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/objects/object.h"

namespace {

factory_filing<zel::object> object_filing;
factory_filing<zel::eo_object> eo_filing;
factory_filing<zel::assistant> assistant_filing;

} // namespace

void register_all_classes(zel::object_factory& factory)
{
    factory_registrar<zel::object>(factory, &catalogue_translations, object_filing)
        .add<zel::end_side>(zel::qrv_end_side)
        .add<zel::grooves_holder>(zel::qrv_grooves_holder)
        .add<zel::groove_object>(zel::qrv_groove_object)
        .add<zel::grip_internal>(zel::qrv_grip_internal)
        .add<zel::grip_knob>(zel::qrv_grip_knob)
        .add<zel::grip_d_160>(zel::qrv_grip_d_160)
        .add<zel::grip_d_320>(zel::qrv_grip_d_320)
        .add<zel::grip_d_1104>(zel::qrv_grip_d_1104)
        .add<zel::grip_zubor>(zel::qrv_grip_zubor)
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
        .add<zel::grip_krellin_handle_240>(zel::qrv_grip_krellin_handle_240)
        .add<zel::grip_krellin_handle_1040>(zel::qrv_grip_krellin_handle_1040)
        .add<zel::grip_munsel_handle_250>(zel::qrv_grip_munsel_handle_250)
        .add<zel::grip_munsel_handle_500>(zel::qrv_grip_munsel_handle_500)
        .add<zel::grip_munsel_handle_1150>(zel::qrv_grip_munsel_handle_1150)
        .add<zel::grip_d_wood>(zel::qrv_grip_d_wood)
        .add<zel::grip_knob_wood>(zel::qrv_grip_knob_wood)
        .add<zel::fitting_panel>(zel::qrv_fitting_panel)
        .add<zel::floor_panel>(zel::qrv_floor_panel)
        .add<zel::corner_shelf>(zel::qrv_corner_shelf)
        .add<zel::corner_sub_shelf_short>(zel::qrv_corner_sub_shelf_short)
        .add<zel::corner_sub_shelf_long>(zel::qrv_corner_sub_shelf_long)
        .add<zel::corner_side>(zel::qrv_corner_side);
}

void register_eo_classes(zel::eo_object_factory& factory)
{
    // The two plain kinds are modelbase's; filed here so that they too get the catalogue translations.
    factory_registrar<zel::eo_object>(factory, &catalogue_translations, eo_filing)
        .add<zel::eo_object>(zel::EO_SIMPLE_CLASS_ID)
        .add<zel::eo_sized_object>(zel::EO_SIZED_CLASS_ID)
        .add<zel::eo_interior_object>(zel::qrv_eo_interior_object)
        .add<zel::eo_board_object>(zel::qrv_eo_board_object);
}

void register_assistant_classes(zel::assistant_factory& factory)
{
    factory_registrar<zel::assistant>(factory, &catalogue_translations, assistant_filing)
        .add<zel::light_accessories_assistant>(zel::qrv_light_accessories_assistant)
        .add<zel::lowboard_assistant_master>(zel::qrv_lowboard_assistant_master)
        .add<zel::lowboard_assistant>(zel::qrv_lowboard_assistant);
}

void unregister_all_classes()
{
    object_filing.take_back();
    eo_filing.take_back();
    assistant_filing.take_back();
}
