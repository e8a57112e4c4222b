// The shell's window half: construction and the small collection switches.
#include "Main/shell/shell_gui.h"

#include "Main/app/design_services.h"
#include "Main/shell/collection_extensions.h"

shell_gui::shell_gui(cls_global& global, shell_widgets widgets) : m_global(global), m_widgets(widgets) {}

shell_gui::~shell_gui() = default;

void shell_gui::set_use_assistants(bool on)
{
    if (m_global.use_assistants == on) {
        return;
    }
    m_global.use_assistants = on;
    // The plug-in reads the manager's switch: it scans the design for
    // assistants when they are on and removes its own when they are off.
    if (m_global.design) {
        m_global.design->use_assistants(on);
    }
    if (m_global.active_collection) {
        if (col_interface* collection = m_global.active_collection->get_collection_interface()) {
            collection->handle_message("ZEL2_TOGGLE_ASSISTANTS");
        }
    }
    if (m_global.design) {
        m_global.design->eval_assistant_states();
    }
}

void shell_gui::set_drag_wall_corners(bool on)
{
    if (m_global.drag_wall_corners != on) {
        m_global.drag_wall_corners = on;
    }
}
