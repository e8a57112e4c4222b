// The module filling, Gandor shelf-light and Brantel drawer-variant tools.
#include "catalogue/editing/object_change_tools.h"

#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/feedback.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/part_base/module.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "util/zel_exception.h"

#include <memory>
#include <string>

namespace editing_object_change_tools {

// Each tool is built on first request and lives until release_object_change_tools. The host is
// only handed a plain pointer, so a tool must stop being its mouse handler before it is destroyed.
std::unique_ptr<mouse_add_module_filling> filling_tool;
std::unique_ptr<mouse_add_gandor_shelf_light> shelf_light_tool;
std::unique_ptr<mouse_change_brantel_drawer_variant> drawer_variant_tool;

zel::p_interface* change_host()
{
    return current_frame_collection().get_frame_host();
}

// The box on the target: its reference, at its origin, unturned, its size.
void cover(zel::placebox& box, zel::sized_object& target)
{
    // With a reference set, the zero position stands for the target's own origin, whereas
    // refuse_at clears the reference and passes a world point. The error state is left alone, so
    // callers reset it beforehand and may set it afterwards.
    box.set_reference(&target);
    box.set_rotation(0.0);
    box.set_position(vector3<int>(0, 0, 0));
    box.set_size(target.get_size());
}

// The box refused at the cursor, with no reference.
void refuse_at(zel::placebox& box, const vector3<int>& point, const vector3<int>& size)
{
    box.set_reference(nullptr);
    box.set_position(point);
    box.set_size(size);
    // Error state 1 keeps the base class's click from calling apply.
    box.set_error_state(1);
}

// The target of the last move while the host's design still holds it under
// its id and the box still covers it; null otherwise.
template <class T> T* live_target(T* target, const std::string& id, const zel::placebox* box)
{
    // The target may have been deleted since the last move, so its pointer is only compared here,
    // not followed. If, for example, the design was rebuilt and the id now belongs to an object at
    // another address, the comparison fails and the caller gets null.
    zel::p_interface* host = change_host();
    zel::object_space* space = host ? host->get_object_space() : nullptr;
    if (!target || id.empty() || !space || !box || box->get_reference() != target) {
        return nullptr;
    }
    return space->find_object(id) == target ? target : nullptr;
}

// One undo step for a change the tool made; the refusal beep for none.
void finish_change(bool changed)
{
    // Each apply ends here. A refused action beeps and pushes no undo step, so the user never has
    // to undo a click that changed nothing; the view is refreshed either way.
    zel::p_interface* host = change_host();
    if (!changed) {
        zel::beep_refused_placing();
    } else if (host) {
        host->push_undo();
    }
    if (host) {
        host->refresh();
    }
}

template <class T> void release_tool(std::unique_ptr<T>& tool)
{
    // An existing place box means the tool is active, so the neutral tool has to take its place
    // before the object goes. For an inactive tool this is skipped, which leaves whatever other
    // tool the user is working with in place.
    if (tool && tool->get_place_box()) {
        if (zel::p_interface* host = change_host()) {
            host->neutral_mode();
        }
    }
    tool.reset();
}

// The first candidate of that class.
template <class T> T* first_of(const std::vector<zel::sized_object*>& candidates)
{
    // Candidates arrive nearest first, so the first match is the nearest object of that class,
    // even when objects of other classes lie in front of it.
    for (zel::sized_object* o : candidates) {
        if (auto* found = dynamic_cast<T*>(o)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace editing_object_change_tools

// ---- Module filling ----

void mouse_add_module_filling::activate()
{
    // Forgetting the target makes live_target return null until a move has found a new one, so
    // nothing from an earlier use of the tool can be changed.
    module = nullptr;
    m_module_id.clear();
    cursor_in_module = vector3<int>(0, 0, 0);
    mouse_add_entity::activate();
}

void mouse_add_module_filling::hover(int, int, vector3<int> point, std::vector<zel::sized_object*> candidates)
{
    zel::placebox* box = get_place_box();
    if (!box) {
        return;
    }
    // Covering a target does not clear an error, so the state left by the previous move has to go
    // first.
    box->reset_error_state();
    zel::interior* in = nullptr;
    // The search ends at the nearest candidate without a parent, whatever its class. With a wall,
    // then an interior, then its module under the cursor, the wall is taken, the cast gives null
    // and the move is refused.
    for (zel::sized_object* o : candidates) {
        if (!o->get_parent()) {
            in = dynamic_cast<zel::interior*>(o);
            break;
        }
    }
    zel::module* found = nullptr;
    if (in) {
        // The list is searched again from the front because a module can come before its interior.
        // Only direct children count: for shelf, module, interior the first pass finds the
        // interior, and this one passes over the shelf and takes the module.
        for (zel::sized_object* o : candidates) {
            if (o->get_parent() == in) {
                if (auto* m = dynamic_cast<zel::module*>(o)) {
                    found = m;
                    break;
                }
            }
        }
    }
    module = found;
    if (!found) {
        m_module_id.clear();
        editing_object_change_tools::refuse_at(*box, point, placeholder_size());
        return;
    }
    m_module_id = found->get_id();
    editing_object_change_tools::cover(*box, *found);
    // The box still covers a module that does not take this filling, but the error state shows the
    // refusal and blocks the click.
    if (!found->allows_filling_kind(filling_kind)) {
        box->set_error_state(1);
    }
    // Kept in the module's own coordinates, because apply receives no mouse position.
    cursor_in_module = found->world_to_local(point);
}

void mouse_add_module_filling::apply()
{
    zel::module* m = editing_object_change_tools::live_target(module, m_module_id, get_place_box());
    // The kind may have changed since the move that judged the box.
    if (m && !m->allows_filling_kind(filling_kind)) {
        m = nullptr;
    }
    if (m) {
        // Host and space need no null check: live_target returns a module only after finding both.
        zel::object_space* space = editing_object_change_tools::change_host()->get_object_space();
        m->on_contents_changed(filling_kind, space->get_height(), cursor_in_module);
    }
    editing_object_change_tools::finish_change(m != nullptr);
}

// ---- Gandor shelf light ----

bool mouse_add_gandor_shelf_light::may_add_light(const zel::gandor_shelf* s)
{
    // A shelf qualifies only as a direct child of a gandor_module that permits the light; a null
    // shelf or any other parent gives false.
    const auto* m = s ? dynamic_cast<const zel::gandor_module*>(s->get_parent()) : nullptr;
    return m && m->shelf_light_allowed(s, true);
}

void mouse_add_gandor_shelf_light::activate()
{
    shelf = nullptr;
    m_shelf_id.clear();
    mouse_add_entity::activate();
}

void mouse_add_gandor_shelf_light::hover(int, int, vector3<int> point,
                                         std::vector<zel::sized_object*> candidates)
{
    zel::placebox* box = get_place_box();
    if (!box) {
        return;
    }
    box->reset_error_state();
    // Unlike the module filling, the shelf may sit at any level and need not belong to the nearest
    // top-level object.
    shelf = editing_object_change_tools::first_of<zel::gandor_shelf>(candidates);
    if (!shelf) {
        m_shelf_id.clear();
        editing_object_change_tools::refuse_at(*box, point, placeholder_size());
        return;
    }
    m_shelf_id = shelf->get_id();
    editing_object_change_tools::cover(*box, *shelf);
    if (!may_add_light(shelf)) {
        box->set_error_state(1);
    }
}

void mouse_add_gandor_shelf_light::apply()
{
    zel::gandor_shelf* s = editing_object_change_tools::live_target(shelf, m_shelf_id, get_place_box());
    if (s) {
        s->add_shelf_light();
    }
    editing_object_change_tools::finish_change(s != nullptr);
}

// ---- Brantel drawer variant ----

void mouse_change_brantel_drawer_variant::activate()
{
    drawer_element = nullptr;
    m_element_id.clear();
    mouse_add_entity::activate();
}

void mouse_change_brantel_drawer_variant::hover(int, int, vector3<int> point,
                                                std::vector<zel::sized_object*> candidates)
{
    zel::placebox* box = get_place_box();
    if (!box) {
        return;
    }
    box->reset_error_state();
    drawer_element = editing_object_change_tools::first_of<zel::brantel_hanging_element_drawer>(candidates);
    if (!drawer_element) {
        m_element_id.clear();
        editing_object_change_tools::refuse_at(*box, point, placeholder_size());
        // The base class empties the refusal before each hover, so it is filled only on the
        // refusing paths, and a later click shows it in the status line.
        refusal = catalogue_translations.get_string("ERR_BRANTEL_SWITCH_NO_ELEMENT");
        return;
    }
    m_element_id = drawer_element->get_id();
    editing_object_change_tools::cover(*box, *drawer_element);
    // Only an exact match with the switching height is accepted. The message shows the height
    // divided by ten without the remainder, so 3845 appears as 384.
    if (drawer_element->get_height() != switching_height) {
        box->set_error_state(1);
        refusal = catalogue_text_with("ERR_BRANTEL_SWITCH_HEIGHT", {drawer_element->get_display_name(),
                                                                    std::to_string(drawer_element->get_height() / 10)});
    }
}

void mouse_change_brantel_drawer_variant::apply()
{
    zel::brantel_hanging_element_drawer* e =
        editing_object_change_tools::live_target(drawer_element, m_element_id, get_place_box());
    if (e) {
        e->switch_variant();
    }
    editing_object_change_tools::finish_change(e != nullptr);
}

namespace zel::interiors {

// Repeated calls return the same object, so its filling kind persists between uses. The reference
// is valid only until release_object_change_tools; a call after that builds a new tool.
mouse_add_module_filling& module_filling_tool()
{
    auto& tool = editing_object_change_tools::filling_tool;
    if (!tool) {
        tool = std::make_unique<mouse_add_module_filling>();
    }
    return *tool;
}

mouse_add_gandor_shelf_light& gandor_shelf_light_tool()
{
    auto& tool = editing_object_change_tools::shelf_light_tool;
    if (!tool) {
        tool = std::make_unique<mouse_add_gandor_shelf_light>();
    }
    return *tool;
}

mouse_change_brantel_drawer_variant& brantel_drawer_variant_tool()
{
    auto& tool = editing_object_change_tools::drawer_variant_tool;
    if (!tool) {
        tool = std::make_unique<mouse_change_brantel_drawer_variant>();
    }
    return *tool;
}

// Tools that were never requested are null and are passed over, so this may be called at any time
// and more than once.
void release_object_change_tools()
{
    editing_object_change_tools::release_tool(editing_object_change_tools::filling_tool);
    editing_object_change_tools::release_tool(editing_object_change_tools::shelf_light_tool);
    editing_object_change_tools::release_tool(editing_object_change_tools::drawer_variant_tool);
}

void start_module_filling(int kind)
{
    // Kinds 1 to 5 are accepted; 0 or 6 throws. This check and the host check come before the tool
    // is touched, so a failed start leaves the current tool and its kind as they were.
    if (kind < 1 || kind > 5) {
        ZEL_THROW_MSG("no module filling of kind " + std::to_string(kind));
    }
    p_interface* host = editing_object_change_tools::change_host();
    if (!host) {
        ZEL_THROW_MSG("the module filling tool has no host to work in");
    }
    mouse_add_module_filling& tool = module_filling_tool();
    // The kind is set before the host gets the tool, since hover judges modules by it. If the tool
    // is already in use, the box keeps its old verdict until the next move, which is why apply
    // asks about the kind again.
    tool.set_filling_kind(kind);
    host->set_mouse_handler(&tool);
}

} // namespace zel::interiors
