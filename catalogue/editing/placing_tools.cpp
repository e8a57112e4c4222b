// The collection view of the frames: the plug-in's collection by default.
#include "catalogue/editing/placing_tools.h"

#include "catalogue/data/collection_holder.h"
#include "catalogue/editing/color_tool.h"
#include "catalogue/editing/interior_mouse.h"
#include "catalogue/editing/interior_placing_tools.h"

object_placing_tool::~object_placing_tool() = default;
multi_object_placing_tool::~multi_object_placing_tool() = default;
frame_collection::~frame_collection() = default;
object_coloring_tool::~object_coloring_tool() = default;

void object_placing_tool::set_measure_mode(int) {}

void object_placing_tool::set_turn_mode(int) {}

void object_placing_tool::set_bbox_picking(bool) {}

zel::object* object_placing_tool::get_current_object()
{
    return nullptr;
}

object_coloring_tool* frame_collection::get_color_tool()
{
    return nullptr;
}

object_placing_tool* frame_collection::get_std_add_tool()
{
    return nullptr;
}

object_placing_tool* frame_collection::get_precise_wall_tool()
{
    return nullptr;
}

object_placing_tool* frame_collection::get_hanging_element_tool()
{
    return nullptr;
}

namespace {

// The plug-in's collection object. Its placing tools are the interior
// editing's: the interior placing tool (a part taken to its reference under
// the mouse), the precise interior tool (the frames' interiors, end sides
// and panels measured on the first click, on the floor), the
// width-and-position, multi-object, wall-object and hanging-element tools;
// its colouring tool colours what is clicked.
class plugin_frame_collection : public frame_collection
{
public:
    zel::p_interface* get_frame_host() override { return current_host(); }
    object_placing_tool* get_interior_tool() override { return &collection_interior_tool(); }
    object_placing_tool* get_interior_measure_width_tool() override { return &collection_measure_width_tool(); }
    object_placing_tool* get_precise_interior_tool() override { return &collection_precise_interior_tool(); }
    multi_object_placing_tool* get_multiple_objects_tool() override { return &collection_multiple_objects_tool(); }
    object_coloring_tool* get_color_tool() override { return &catalogue_colouring_tool(); }
    object_placing_tool* get_std_add_tool() override { return &collection_std_add_tool(); }
    object_placing_tool* get_precise_wall_tool() override { return &collection_wall_object_tool(); }
    object_placing_tool* get_hanging_element_tool() override { return &collection_hanging_element_tool(); }
};

plugin_frame_collection plugin_collection_view;
frame_collection* installed_collection_view = nullptr;

} // namespace

frame_collection& current_frame_collection()
{
    return installed_collection_view ? *installed_collection_view : plugin_collection_view;
}

scoped_frame_collection::scoped_frame_collection(frame_collection& collection)
    : m_previous(installed_collection_view)
{
    installed_collection_view = &collection;
}

scoped_frame_collection::~scoped_frame_collection()
{
    installed_collection_view = m_previous;
}
