#include "catalogue/frames/profile_coloring.h"

#include "catalogue/doors/profile_color_visitor.h"
#include "catalogue/frames/catalogue_tools.h"
#include "catalogue/frames/placing_tools.h"
#include "modelbase/p_interface.h"
#include "util/zel_exception.h"

void start_profile_coloring(const refcount_ptr<zel::object_color>& color)
{
    if (!color) {
        return;
    }
    zel::p_interface* host = current_frame_collection().get_frame_host();
    if (!host) {
        ZEL_THROW_MSG("the catalogue has no host to colour profiles in");
    }
    mouse_std_color& tool = catalogue_colouring_tool();
    tool.set_visitor(new zel::doors::profile_color_visitor(color));
    host->set_mouse_handler(tool.get_mouse_handler());
}
