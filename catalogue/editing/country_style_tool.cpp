// The country-style tool: a panel style for the turning door under the cursor.
#include "catalogue/editing/country_style_tool.h"

#include "catalogue/data/feedback.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "util/zel_exception.h"

#include <algorithm>
#include <memory>

namespace editing_country_style_tool {

std::unique_ptr<mouse_change_country_turndoor_style> tool;

zel::p_interface* style_host()
{
    return current_frame_collection().get_frame_host();
}

// The candidate itself when it is a turning door, else its nearest turning
// door ancestor.
zel::turning_door* door_of(zel::object* o)
{
    for (; o; o = o->get_parent()) {
        if (auto* door = dynamic_cast<zel::turning_door*>(o)) {
            return door;
        }
    }
    return nullptr;
}

// The door the cursor is on: the first candidate's door, or the first door
// listed after parts of its own module only (a shelf behind the door, whose
// outline the pick lists first). The module itself listed first stands
// before the door: the cursor is not on the door.
zel::turning_door* door_under_cursor(const std::vector<zel::sized_object*>& candidates)
{
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        zel::turning_door* door = door_of(candidates[k]);
        if (!door) {
            continue;
        }
        const zel::object* module = door->get_parent();
        const bool behind_the_door = std::all_of(candidates.begin(), candidates.begin() + static_cast<long>(k),
                                                 [&](const zel::sized_object* before) {
                                                     return module && zel::has_ancestor(before, module);
                                                 });
        return behind_the_door ? door : nullptr;
    }
    return nullptr;
}

} // namespace editing_country_style_tool

mouse_change_country_turndoor_style::mouse_change_country_turndoor_style()
{
    pick_by_bounding_box = false;
}

bool mouse_change_country_turndoor_style::fits(const zel::turning_door& door, int style)
{
    const vector3<int> size = door.get_size();
    if (style != 0 && size.x < min_styled_width) {
        return false;
    }
    const vector3<int> min_size = door.get_style_min_size(style);
    if (size.x < min_size.x || size.y < min_size.y) {
        return false;
    }
    return door.allows_style(style);
}

void mouse_change_country_turndoor_style::activate()
{
    m_door = nullptr;
    m_door_id.clear();
    mouse_add_entity::activate();
}

void mouse_change_country_turndoor_style::hover(int, int, vector3<int> point,
                                                std::vector<zel::sized_object*> candidates)
{
    zel::placebox* box = get_place_box();
    if (!box) {
        return;
    }
    box->reset_error_state();
    m_door = editing_country_style_tool::door_under_cursor(candidates);
    if (!m_door) {
        m_door_id.clear();
        box->set_reference(nullptr);
        box->set_position(point);
        box->set_size(placeholder_size());
        box->set_error_state(1);
        // What stands under the mouse in front is named: the door may be behind it.
        refusal = candidates.empty() ? catalogue_text_with("ERR_STYLE_NO_DOOR", {})
                                     : catalogue_text_with("ERR_STYLE_NOT_ON_THIS",
                                                           {refusal_subject(candidates.front())});
        return;
    }
    m_door_id = m_door->get_id();
    box->set_reference(m_door);
    box->set_rotation(0.0);
    box->set_position(vector3<int>(0, 0, 0));
    box->set_size(m_door->get_size());
    if (!fits(*m_door, m_style)) {
        box->set_error_state(1);
        refusal = refusal_of(*m_door, m_style);
    }
}

std::string mouse_change_country_turndoor_style::refusal_of(const zel::turning_door& door, int style)
{
    // Why the door takes not the style, as fits tests it (D-3464).
    const vector3<int> size = door.get_size();
    const vector3<int> min_size = door.get_style_min_size(style);
    const int min_width = style != 0 ? std::max(min_styled_width, min_size.x) : min_size.x;
    if (size.x < min_width || size.y < min_size.y) {
        return catalogue_text_with("ERR_STYLE_DOOR_TOO_SMALL",
                                   {door.get_display_name(), whole_mm_text(min_width), whole_mm_text(min_size.y),
                                    whole_mm_text(size.x), whole_mm_text(size.y)});
    }
    // Of the lines only the high-gloss doors take sections.
    return catalogue_text_with("ERR_STYLE_NOT_FOR_DOOR", {door.get_display_name()});
}

void mouse_change_country_turndoor_style::apply()
{
    zel::p_interface* host = editing_country_style_tool::style_host();
    zel::object_space* space = host ? host->get_object_space() : nullptr;
    const zel::placebox* box = get_place_box();
    zel::turning_door* door = m_door;
    if (!door || m_door_id.empty() || !space || !box || box->get_reference() != door ||
        space->find_object(m_door_id) != door) {
        door = nullptr;
    }
    if (door) {
        door->set_door_style(m_style);
        host->push_undo();
    }
    if (host) {
        host->refresh();
    }
}

namespace zel::interiors {

mouse_change_country_turndoor_style& country_style_tool()
{
    auto& tool = editing_country_style_tool::tool;
    if (!tool) {
        tool = std::make_unique<mouse_change_country_turndoor_style>();
    }
    return *tool;
}

void start_country_style(int style)
{
    if (style < 0 || style > 4) {
        ZEL_THROW_MSG("no country style " + std::to_string(style));
    }
    p_interface* host = editing_country_style_tool::style_host();
    if (!host) {
        ZEL_THROW_MSG("the country-style tool has no host to work in");
    }
    mouse_change_country_turndoor_style& tool = country_style_tool();
    tool.set_style(style);
    host->set_mouse_handler(&tool);
}

void release_country_style_tool()
{
    auto& tool = editing_country_style_tool::tool;
    if (tool && tool->get_place_box()) {
        if (p_interface* host = editing_country_style_tool::style_host()) {
            host->neutral_mode();
        }
    }
    tool.reset();
}

} // namespace zel::interiors
