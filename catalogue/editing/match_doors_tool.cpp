// The match-to-doors tool.
#include "catalogue/editing/match_doors_tool.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/objects/object.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui_constants.h"
#include "util/zel_exception.h"

#include <memory>

namespace editing_match_doors_tool {

std::unique_ptr<mouse_matchtodoors> tool;

// The object under the cursor, else null.
zel::object* picked_at(zel::p_interface& host, int x, int y)
{
    return host.pick_object(x, y, host.get_view_camera(), host.get_view_projector());
}

// The first object of kind T from `o` up through its parents (`o` counts);
// each step up to a parent shows the door cursor.
template <class T>
T* climb_to(zel::object* o, zel::p_interface& host)
{
    while (o) {
        if (auto* found = dynamic_cast<T*>(o)) {
            return found;
        }
        o = o->get_parent();
        if (o) {
            host.set_cursor(UI::cursors::cur_match_door);
        }
    }
    return nullptr;
}

// The status line's first panel says the tool's next step or why a click took nothing.
void tell(zel::p_interface& host, const char* key)
{
    host.set_status_text(0, key ? catalogue_translations.get_string(key) : std::string());
}

// Whether the design holds a door frame an interior could be matched to.
bool holds_door_frame(const zel::object_space* space)
{
    if (!space) {
        return false;
    }
    for (const auto& [id, o] : space->get_objects()) {
        if (dynamic_cast<const zel::doors::frame*>(o)) {
            return true;
        }
    }
    return false;
}

} // namespace editing_match_doors_tool

using namespace editing_match_doors_tool;

mouse_matchtodoors::~mouse_matchtodoors() = default;

zel::p_interface* mouse_matchtodoors::host()
{
    return current_frame_collection().get_frame_host();
}

void mouse_matchtodoors::mouse_move(QObject*, shift_state, int, int) {}

void mouse_matchtodoors::reserved_after_click() {}

void mouse_matchtodoors::activate()
{
    if (zel::p_interface* h = host()) {
        h->set_cursor(UI::cursors::cur_match_interior);
        tell(*h, "HINT_MATCH_DOORS_PICK_INTERIOR");
    }
}

void mouse_matchtodoors::deactivate()
{
    state = 0;
    // What the tool said goes with it.
    if (zel::p_interface* h = host()) {
        tell(*h, nullptr);
    }
}

void mouse_matchtodoors::mouse_down(QObject*, mouse_button button, shift_state, int, int)
{
    if (button != mb_right) {
        return;
    }
    state = 0;
    if (zel::p_interface* h = host()) {
        tell(*h, nullptr);
        h->neutral_mode();
        h->refresh();
    }
}

void mouse_matchtodoors::click(QObject*, mouse_button button, shift_state, int x, int y)
{
    zel::p_interface* h = host();
    if (button != mb_left || !h) {
        return;
    }
    zel::object* picked = picked_at(*h, x, y);
    if (!picked) {
        return;
    }
    if (state == 0) {
        auto* found = climb_to<zel::walled_interior>(picked, *h);
        if (!found) {
            tell(*h, "ERR_MATCH_DOORS_NO_INTERIOR");
            zel::beep_refused_placing();
            return;
        }
        interior = found;
        m_interior_id = found->get_id();
        state = 1;
        tell(*h, "HINT_MATCH_DOORS_PICK_DOORS");
        return;
    }
    auto* found = climb_to<zel::doors::frame>(picked, *h);
    zel::object_space* space = h->get_object_space();
    const bool interior_held = space && !m_interior_id.empty() && space->find_object(m_interior_id) == interior;
    if (!found || !interior_held) {
        if (!interior_held) {
            // The interior left the design since the first click: wait for a new one.
            interior = nullptr;
            state = 0;
            h->set_cursor(UI::cursors::cur_match_interior);
        }
        tell(*h, interior_held ? "ERR_MATCH_DOORS_NO_FRAME" : "ERR_MATCH_DOORS_INTERIOR_GONE");
        zel::beep_refused_placing();
        return;
    }
    door_frame = found;
    if (!interior->match_frame(found)) {
        // A frame beside the run or across it: nothing changed, the tool
        // waits for another frame.
        tell(*h, "ERR_MATCH_DOORS_NOT_BEFORE");
        zel::beep_refused_placing();
        return;
    }
    h->push_undo();
    tell(*h, nullptr);
    state = 0;
    h->neutral_mode();
}

namespace zel::doors {

mouse_matchtodoors& match_to_doors_tool()
{
    if (!editing_match_doors_tool::tool) {
        editing_match_doors_tool::tool = std::make_unique<mouse_matchtodoors>();
    }
    return *editing_match_doors_tool::tool;
}

void release_match_to_doors_tool()
{
    if (!editing_match_doors_tool::tool) {
        return;
    }
    // The view may still hold the tool: the neutral tool takes its place.
    if (zel::p_interface* h = current_frame_collection().get_frame_host()) {
        h->neutral_mode();
    }
    editing_match_doors_tool::tool.reset();
}

void start_match_to_doors()
{
    zel::p_interface* h = current_frame_collection().get_frame_host();
    if (!h) {
        ZEL_THROW_MSG("the catalogue has no host to install the match-to-doors tool in");
    }
    // Without sliding doors there is nothing to match to: said, no tool waits.
    if (!holds_door_frame(h->get_object_space())) {
        tell(*h, "ERR_MATCH_DOORS_NONE");
        zel::beep_refused_placing();
        return;
    }
    h->set_mouse_handler(&match_to_doors_tool());
}

} // namespace zel::doors
