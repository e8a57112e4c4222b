// The plug-in's placing and colouring tools.
#include "catalogue/frames/catalogue_tools.h"

#include "catalogue/editing/color_tool.h"
#include "catalogue/editing/interior_mouse.h"
#include "catalogue/editing/interior_placing_tools.h"
#include "catalogue/editing/roof_tool.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/doors/add_object_mousehandler.h"
#include "catalogue/doors/door_color_visitors.h"
#include "catalogue/frames/interior_measure_form.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/part_base/conflict_visitor.h"
#include "catalogue/part_base/interior_util.h"
#include "graphics/projection.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/ui_constants.h"
#include "util/zel_exception.h"

#include <algorithm>
#include <cmath>

namespace {

std::unique_ptr<catalogue_add_tool> placing_tool;

zel::p_interface* tools_host()
{
    return current_frame_collection().get_frame_host();
}

// Whether the box at its measures overlaps an object that its object may
// not meet (the placing tools' conflict test).
bool catalogue_tools_blocked(zel::placebox& box, bool detailed)
{
    zel::conflict_visitor check;
    check.set_placed_object(box.get_master());
    check.set_placing_box(&box);
    return zel::run_conflict_loop(check, zel::find_conflicting_objects(&box, detailed));
}

// The wall whose room-side face lies nearest in front of the floor point
// (within the wall's length; a point in the wall's body counts as on its
// face); none in a room without walls.
const zel::wall* wall_in_front_of(const zel::object_space& space, const vector3<int>& point)
{
    const zel::wall* nearest = nullptr;
    double distance = 0.0;
    for (const auto& [id, w] : space.get_walls()) {
        const vector3<double> local = w->world_to_local(vector3<double>(point));
        if (local.x < 0.0 || local.x > w->get_width() || local.z < -(w->get_thickness() + 1.0)) {
            continue;
        }
        const double to_face = std::max(local.z, 0.0);
        if (!nearest || to_face < distance) {
            nearest = w;
            distance = to_face;
        }
    }
    return nearest;
}

} // namespace

catalogue_add_tool& catalogue_placing_tool()
{
    if (!placing_tool) {
        placing_tool = std::make_unique<catalogue_add_tool>();
    }
    return *placing_tool;
}

void release_catalogue_tools()
{
    // The view must not keep a tool of a plug-in that goes.
    const bool installed = (placing_tool && placing_tool->is_active()) || colouring_tool_active();
    if (zel::p_interface* host = installed ? current_host() : nullptr) {
        host->neutral_mode();
    }
    placing_tool.reset();
    release_colouring_tool();
    release_collection_std_add_tool();
    release_collection_placing_tools();
    release_collection_roof_tool();
    add_object_mousehandler::release();
}

// ---- Placing ----

catalogue_add_tool::catalogue_add_tool() = default;

catalogue_add_tool::~catalogue_add_tool()
{
    delete_place_box();
}

void catalogue_add_tool::delete_place_box()
{
    // Deleting the box takes it out of the object space it is listed in.
    delete m_box;
    m_box = nullptr;
}

void catalogue_add_tool::set_object_to_add(zel::object* o, bool repeat, bool single_click)
{
    auto* sized = dynamic_cast<zel::sized_object*>(o);
    if (o && !sized) {
        delete o;
        ZEL_THROW_MSG("only sized objects can be placed with the mouse");
    }
    if (m_box) {
        m_box->set_master(nullptr);
    }
    m_prototype.reset(sized);
    m_repeat = repeat;
    m_single_click = single_click;
    m_turn_mode = 0;
    if (m_box && m_prototype) {
        m_box->set_master(m_prototype.get());
        m_box->set_size(m_prototype->get_size());
    }
}

void catalogue_add_tool::activate()
{
    m_active = true;
    delete_place_box();
    m_positioned = false;
    zel::p_interface* host = tools_host();
    if (!host || !m_prototype) {
        return;
    }
    m_box = new zel::placebox(&catalogue_translations);
    m_box->set_master(m_prototype.get());
    m_box->set_size(m_prototype->get_size());
    if (zel::object_space* space = host->get_object_space()) {
        space->add_object(m_box);
    }
    host->set_cursor(UI::cursors::cur_cross);
}

void catalogue_add_tool::deactivate()
{
    m_active = false;
    delete_place_box();
    if (zel::p_interface* host = tools_host()) {
        host->set_cursor(UI::cursors::cur_select);
    }
}

void catalogue_add_tool::mouse_move(QObject*, shift_state, int x, int y)
{
    zel::p_interface* host = tools_host();
    if (!m_box || !host || !m_prototype) {
        return;
    }
    zel::object_space* space = host->get_object_space();
    camera* view_camera = host->get_view_camera();
    projector* view_projector = host->get_view_projector();
    if (!space || !view_camera || !view_projector) {
        return;
    }
    if (m_box->get_object_space() != space) {
        space->add_object(m_box);
    }
    // The floor point under the mouse, at the depth of the box's foot.
    vector3<double> screen = project(vector3<double>(m_box->get_position()), *view_camera, *view_projector);
    screen.x = x;
    screen.y = y;
    vector3<int> point = round_vector_to_mm(unproject(screen, *view_camera, *view_projector));
    point.y = 0;
    m_box->reset_error_state();
    // An interior stands with its back to the nearest wall: turned as that
    // wall runs, its depth reaches into the room.
    if (dynamic_cast<const zel::walled_interior*>(m_prototype.get())) {
        if (const zel::wall* back = wall_in_front_of(*space, point)) {
            m_box->set_rotation(std::round(zel::get_global_rotation(*back)));
        }
    }
    m_box->set_position(point);
    // Asked without a height, the object's rules take the height its place offers.
    vector3<int> size = m_prototype->get_size();
    size.y = 0;
    m_box->set_size(size);
    // The test pass: a box that meets what its object may not meet shows in error.
    if (m_box->get_error_state() == 0 && catalogue_tools_blocked(*m_box, m_conflict_search)) {
        m_box->set_error_state(1);
    }
    m_positioned = true;
    host->refresh();
}

void catalogue_add_tool::mouse_down(QObject*, mouse_button button, shift_state, int, int)
{
    if (button != mb_right) {
        return;
    }
    if (zel::p_interface* host = tools_host()) {
        host->neutral_mode();
        host->refresh();
    }
}

void catalogue_add_tool::click(QObject* sender, mouse_button button, shift_state shift, int x, int y)
{
    if (button != mb_left || !m_box || !m_prototype) {
        return;
    }
    zel::p_interface* host = tools_host();
    zel::object_space* space = host ? host->get_object_space() : nullptr;
    if (!space) {
        return;
    }
    if (!m_positioned) {
        mouse_move(sender, shift, x, y);
    }
    if (m_box->get_error_state() != 0) {
        host->set_status_text(0, refusal_text());
        return;
    }
    if (!confirm_measures()) {
        host->neutral_mode();
        host->refresh();
        return;
    }
    if (m_box->get_error_state() != 0) {
        // The measures put the object where it cannot stand: nothing is added.
        host->set_status_text(0, refusal_text());
        host->neutral_mode();
        host->refresh();
        return;
    }
    std::unique_ptr<zel::object> copy(m_prototype->clone());
    auto* placed = dynamic_cast<zel::sized_object*>(copy.get());
    if (!placed) {
        ZEL_THROW_MSG("the object to place cannot be copied");
    }
    placed->set_rotation(m_box->get_rotation());
    space->add_object(copy.release());
    placed->place(m_box->get_position(), m_box->get_size());
    // The resolve pass: the parts the new object meets make room for it.
    zel::check_conflicts(placed, 1);
    get_debug().log(DEBUG_TRACE, "Placing: " + placed->class_id() + " added, its conflicts resolved");
    placed->calc_env_dependencies();
    space->request_undo(nullptr);
    // A refusal told before no longer holds.
    host->set_status_text(0, std::string());
    if (!m_repeat) {
        host->neutral_mode();
    }
    host->refresh();
}

std::string catalogue_add_tool::refusal_text() const
{
    // The object's rules name why they refuse the place; otherwise another
    // object is in the way, or it lies outside the room.
    const std::string id = m_box ? m_box->get_error_msg_id() : std::string();
    if (!id.empty()) {
        return catalogue_translations.get_string(id);
    }
    const bool blocked = m_box && catalogue_tools_blocked(*m_box, m_conflict_search);
    return catalogue_translations.get_string(blocked ? "ERR_OBJECT_BLOCKED" : "ERR_NOT_IN_ROOM");
}

bool catalogue_add_tool::confirm_measures()
{
    zel::p_interface* host = tools_host();
    QWidget* owner = host ? host->get_left_panel() : nullptr;
    TfInteriorMeasure dialog;
    dialog.translate();
    dialog.set_measure_mode(m_measure_mode);
    dialog.set_turn_mode(m_turn_mode);
    // The object's placing rules see the box as the object placed: both
    // are placed precisely, and in the sizing step when placed with two
    // clicks, so that a typed size is not replaced by a snapped or default one.
    const int step = m_single_click ? 0 : 1;
    for (zel::sized_object* placed : {static_cast<zel::sized_object*>(m_box), m_prototype.get()}) {
        placed->set_precise_placing(true);
        placed->set_placement_step(step);
    }
    dialog.set_placebox(m_box, m_conflict_search);
    const int result = zel::ui::exec_over(dialog, owner);
    for (zel::sized_object* placed : {static_cast<zel::sized_object*>(m_box), m_prototype.get()}) {
        placed->set_placement_step(0);
    }
    m_box->set_precise_placing(false);
    if (result != 1) {
        m_prototype->set_precise_placing(false);
        return false;
    }
    m_measure_mode = 2;
    return true;
}
