// The Qt controls of the extra-orderable-object property editors: a choice
// list and a field of whole numbers, each on a panel of its own that the
// dialog places in its rows. install_eoo_editors makes them the editors of
// every property (zel::set_eoo_editor_factory).
#pragma once

#include "modelbase/eo/eoo_property.h"

namespace zel::ui {

// Installs the Qt editors once; later calls change nothing.
void install_eoo_editors();
// The factory of the Qt editors (always the same object).
eoo_editor_factory& qt_eoo_editors();

} // namespace zel::ui
