// The classes of boards/ in the factories.
#include "catalogue/boards/boards_classes.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/boards/board_panels.h"
#include "modelbase/objects/object.h"

void register_boards_classes(factory_registrar<zel::object>& registrar)
{
    registrar.add<zel::fitting_panel>(zel::qrv_fitting_panel).add<zel::floor_panel>(zel::qrv_floor_panel);
}
