// The registrations of the catalogue's classes. A product line's classes are
// added here when the line is built; the registry's test lists the type
// identifiers whose class does not exist yet.
#include "catalogue/core/class_registry.h"

#include "catalogue/assistants/light_accessories_assistant.h"
#include "catalogue/assistants/lowboard_assistants.h"
#include "catalogue/base/eo_type_ids.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/core/col_repos.h"
#include "catalogue/extras/eo_board_object.h"
#include "catalogue/extras/eo_interior_object.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/interiors/board_panels.h"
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
        .add<zel::fitting_panel>(zel::qrv_fitting_panel)
        .add<zel::floor_panel>(zel::qrv_floor_panel);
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
