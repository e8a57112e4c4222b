/*
 * Gives the collection's colouring tool a visitor for the colour and makes the tool the host's
 * mouse handler; host and tool are checked before the visitor is created, so a throw there leaves
 * the tool's present visitor in place.
 */
#include "catalogue/frames/profile_coloring.h"

#include "catalogue/doors/core/profile_color_visitor.h"
#include "catalogue/editing/placing_tools.h"
#include "modelbase/p_interface.h"
#include "util/zel_exception.h"

void start_profile_coloring(const refcount_ptr<zel::object_color>& color)
{
    if (!color) {
        return;
    }
    frame_collection& collection = current_frame_collection();
    zel::p_interface* host = collection.get_frame_host();
    if (!host) {
        ZEL_THROW_MSG("the catalogue has no host to colour profiles in");
    }
    object_coloring_tool* tool = collection.get_color_tool();
    if (!tool) {
        ZEL_THROW_MSG("the catalogue offers no colouring tool");
    }
    tool->set_visitor(new zel::doors::profile_color_visitor(color));
    host->set_mouse_handler(tool->get_mouse_handler());
}
