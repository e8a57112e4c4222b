// The Caravo extra-filling tool: the back segment under the cursor, shown.
#include "catalogue/editing/caravo_extra_filling_tool.h"

#include "catalogue/doors/styles/caravo/caravo_grip.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"

#include <memory>

namespace editing_caravo_extra_filling_tool {

// Hovering turns the cursor's place into one back segment of a Caravo door and keeps it in two
// forms, the place box's reference and an id. A click looks the id up again in the host's object
// space and unhides the segment only if it is still the box's reference. Both steps thus depend on
// the last hover. The tool itself is a single instance made on first request and given back
// through the release function.
std::unique_ptr<zel::doors::caravo::mouse_add_caravo_extra_filling> extra_filling_tool;

zel::p_interface* filling_host()
{
    return current_frame_collection().get_frame_host();
}

// The Caravo door the picked object is or lies in.
zel::doors::caravo::caravo_door* caravo_door_of(zel::object* o)
{
    if (auto* d = dynamic_cast<zel::doors::caravo::caravo_door*>(o)) {
        return d;
    }
    return zel::doors::find_parent_caravo_door(o);
}

// What a neighbouring divider says of the segment on its side; 3 without one.
int side_state(const zel::doors::div_profile* divider, int side)
{
    // The 3 for a missing divider passes the test in hover, where only 2 blocks, so the outer edge
    // of the filling never keeps a segment hidden.
    return divider ? divider->get_segment_visibility(side) : 3;
}

} // namespace editing_caravo_extra_filling_tool

namespace zel::doors::caravo {

using namespace editing_caravo_extra_filling_tool;

mouse_add_caravo_extra_filling::mouse_add_caravo_extra_filling()
{
    pick_by_bounding_box = false;
}

void mouse_add_caravo_extra_filling::hover(int, int, vector3<int> point, std::vector<sized_object*> candidates)
{
    placebox* box = get_place_box();
    if (!box) {
        return;
    }
    // The error of the previous hover is cleared first; every path below sets it again except the
    // one for a hidden segment with free sides.
    box->reset_error_state();
    caravo_door* d = candidates.empty() ? nullptr : caravo_door_of(candidates.front());
    segmented_filling* front = d ? get_front_segmented_filling(d) : nullptr;
    segmented_filling* back = d ? get_back_segmented_filling(d) : nullptr;
    caravo_segment* s = nullptr;
    if (front && back && front->is_vertically_segmented()) {
        // The segment is looked up by x in the back filling's own frame, so the cursor's point has
        // to be converted first.
        const vector3<int> local = transform_coords(point, nullptr, back);
        s = dynamic_cast<caravo_segment*>(back->get_segment_at_x(local.x));
    }
    if (!s) {
        // Between two back segments too: no field, so that a click never
        // reaches the one the cursor left.
        box->set_reference(nullptr);
        box->set_position(point);
        box->set_size(vector3<int>(1000, 1000, 1000));
        box->set_error_state(1);
        // An empty id sends apply to its refusal branch.
        m_target_id.clear();
        return;
    }
    box->set_reference(s);
    box->set_position(vector3<int>(0, 0, 0));
    box->set_size(s->get_size());
    m_target_id = s->get_id();
    if (s->is_hidden()) {
        // Each divider is asked about the side facing this segment: side 1 of the left one, side 0
        // of the right one. With no left divider and a right one answering 2, the values are 3 and
        // 2 and the error state is set.
        const int left = side_state(back->get_adjacent_div_profile(s, 0), 1);
        const int right = side_state(back->get_adjacent_div_profile(s, 1), 0);
        if (left != 2 && right != 2) {
            return;
        }
    }
    box->set_error_state(1);
}

void mouse_add_caravo_extra_filling::apply()
{
    zel::p_interface* host = filling_host();
    object_space* space = host ? host->get_object_space() : nullptr;
    placebox* box = get_place_box();
    object* found = space && box && !m_target_id.empty() ? space->find_object(m_target_id) : nullptr;
    // The reference is only compared here, not dereferenced; the segment used is the one just
    // found by its id.
    auto* s = found && found == box->get_reference() ? dynamic_cast<segment*>(found) : nullptr;
    if (s) {
        s->set_hidden(false);
        // The back grips of that field give way to the new panel.
        if (caravo_door* d = find_parent_caravo_door(s)) {
            for (caravo_angled_grip* grip : d->collect_angled_grips()) {
                grip->recalc_primitives();
            }
        }
        if (object_space* own = s->get_object_space()) {
            own->request_undo(s);
        }
    } else {
        beep_refused_placing();
    }
    if (host) {
        host->refresh();
    }
}

mouse_add_caravo_extra_filling& caravo_extra_filling_tool()
{
    if (!extra_filling_tool) {
        extra_filling_tool = std::make_unique<mouse_add_caravo_extra_filling>();
    }
    return *extra_filling_tool;
}

void release_caravo_extra_filling_tool()
{
    // A place box is taken as the sign that the tool is installed. The host must switch tools
    // before the reset, while the instance still exists. A second call does nothing, as the
    // pointer is empty by then.
    if (extra_filling_tool && extra_filling_tool->get_place_box()) {
        if (zel::p_interface* host = filling_host()) {
            host->neutral_mode();
        }
    }
    extra_filling_tool.reset();
}

} // namespace zel::doors::caravo
