// The release of the plug-in's tools.
#include "catalogue/frames/catalogue_tools.h"

#include "catalogue/data/collection_holder.h"
#include "catalogue/doors/assembly/add_object_mousehandler.h"
#include "catalogue/editing/interior_mouse.h"
#include "catalogue/editing/interior_placing_tools.h"
#include "catalogue/editing/roof_tool.h"
#include "modelbase/p_interface.h"

void release_catalogue_tools()
{
    // The view must not keep a tool of a plug-in that goes.
    if (zel::p_interface* host = colouring_tool_active() ? current_host() : nullptr) {
        host->neutral_mode();
    }
    release_colouring_tool();
    release_collection_std_add_tool();
    release_collection_placing_tools();
    release_collection_roof_tool();
    add_object_mousehandler::release();
}
