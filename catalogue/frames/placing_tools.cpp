// The collection view of the frames: the plug-in's collection by default.
#include "catalogue/frames/placing_tools.h"

#include "catalogue/core/collection_holder.h"

object_placing_tool::~object_placing_tool() = default;
multi_object_placing_tool::~multi_object_placing_tool() = default;
frame_collection::~frame_collection() = default;

namespace {

// The plug-in's collection object. The placing tools come with the interior
// editing; until the collection holds them it offers none.
class plugin_frame_collection : public frame_collection
{
public:
    zel::p_interface* get_frame_host() override { return current_host(); }
    object_placing_tool* get_interior_tool() override { return nullptr; }
    object_placing_tool* get_interior_measure_width_tool() override { return nullptr; }
    object_placing_tool* get_precise_interior_tool() override { return nullptr; }
    multi_object_placing_tool* get_multiple_objects_tool() override { return nullptr; }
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
