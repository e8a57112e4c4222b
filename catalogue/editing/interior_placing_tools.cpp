// The interior, precise, width-and-position and multi-object placing tools.
#include "catalogue/editing/interior_placing_tools.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/feedback.h"
#include "catalogue/editing/interior_measure_form.h"
#include "catalogue/editing/measure_object_wall_form.h"
#include "catalogue/editing/measure_width_pos_form.h"
#include "catalogue/interiors/interior_box_visitor.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/part_base/refusal_beep.h"
#include "graphics/camera.h"
#include "graphics/projection.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/ui_constants.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>

namespace {

std::unique_ptr<mouse_add_interior> interior_tool;
std::unique_ptr<mouse_add_precise_interior> precise_tool;
std::unique_ptr<mouse_add_interior_measure_width> measure_width_tool;
std::unique_ptr<mouse_add_multiple_objects> multiple_objects_tool;
std::unique_ptr<mouse_add_precise_object_wall> wall_object_tool;
std::unique_ptr<mouse_add_precise_object_hanging_elements> hanging_element_tool;
std::unique_ptr<mouse_add_island> island_tool;

zel::interior_box_visitor multiple_objects_box_visitor;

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

template <class tool>
tool& made(std::unique_ptr<tool>& instance)
{
    if (!instance) {
        instance = std::make_unique<tool>();
    }
    return *instance;
}

} // namespace

mouse_add_interior& collection_interior_tool()
{
    return made(interior_tool);
}

mouse_add_precise_interior& collection_precise_interior_tool()
{
    return made(precise_tool);
}

mouse_add_interior_measure_width& collection_measure_width_tool()
{
    return made(measure_width_tool);
}

mouse_add_multiple_objects& collection_multiple_objects_tool()
{
    return made(multiple_objects_tool);
}

mouse_add_precise_object_wall& collection_wall_object_tool()
{
    return made(wall_object_tool);
}

mouse_add_precise_object_hanging_elements& collection_hanging_element_tool()
{
    return made(hanging_element_tool);
}

mouse_add_island& collection_island_tool()
{
    return made(island_tool);
}

void release_collection_placing_tools()
{
    mouse_std_add* tools[] = {interior_tool.get(),      precise_tool.get(),
                              measure_width_tool.get(), multiple_objects_tool.get(),
                              wall_object_tool.get(),   hanging_element_tool.get(),
                              island_tool.get()};
    for (mouse_std_add* tool : tools) {
        if (tool && tool->get_state() != 2 && tool->get_place_box()) {
            // The view must not keep a tool of a plug-in that goes.
            if (zel::p_interface* h = current_frame_collection().get_frame_host()) {
                h->neutral_mode();
            }
        }
    }
    interior_tool.reset();
    precise_tool.reset();
    measure_width_tool.reset();
    multiple_objects_tool.reset();
    wall_object_tool.reset();
    hanging_element_tool.reset();
    island_tool.reset();
}

// ---- The interior tool ----

void mouse_add_interior::mouse_move(QObject* sender, shift_state shift, int x, int y)
{
    if (m_ghost && m_state != 2) {
        m_ghost->set_placement_step(m_state);
    }
    mouse_std_add::mouse_move(sender, shift, x, y);
}

int mouse_add_interior::run_dialog(QDialog& dialog)
{
    zel::p_interface* h = host();
    return zel::ui::exec_over(dialog, h ? h->get_left_panel() : nullptr);
}

bool mouse_add_interior::box_accepted()
{
    if (!m_place_box || m_place_box->get_error_state() == 0) {
        return true;
    }
    // What refuses the box where the dialog put it.
    update_refusal(true);
    tell_refusal();
    // The click that called ends the tool.
    m_repeat = false;
    return false;
}

// ---- The precise interior tool ----

void mouse_add_precise_interior::set_object_to_add(zel::object* o, bool repeat, bool one_click)
{
    mouse_add_interior::set_object_to_add(o, repeat, one_click);
    m_turn_mode = 0;
    m_positioned = false;
}

void mouse_add_precise_interior::mouse_move(QObject* sender, shift_state shift, int x, int y)
{
    if (m_state != 0) {
        mouse_add_interior::mouse_move(sender, shift, x, y);
        return;
    }
    zel::p_interface* h = host();
    if (!h) {
        return;
    }
    follow_design();
    camera* view_camera = h->get_view_camera();
    projector* view_projector = h->get_view_projector();
    auto* prototype = dynamic_cast<zel::sized_object*>(m_object_to_add);
    if (m_place_box && m_ghost && prototype && view_camera && view_projector) {
        m_ghost->set_placement_step(0);
        m_place_box->reset_error_state();
        m_reference = nullptr;
        m_place_box->set_reference(nullptr);
        // The floor point under the mouse, at the depth of the box's foot.
        vector3<int> point = cursor_point_at_depth(m_place_box->local_to_world(vector3<double>()), x, y,
                                                   *view_camera, *view_projector);
        point.y = 0;
        m_on_floor = !m_object_space || !m_object_space->is_closed() ||
                     m_object_space->contains_point(point.x, point.z);
        if (!m_on_floor && m_object_space->point_is_on_wall(point.x, point.z)) {
            // A point in a wall's body means the wall: the box stands against
            // its face in the room.
            if (const zel::wall* w = wall_in_front_of(*m_object_space, point)) {
                vector3<double> local = w->world_to_local(vector3<double>(point));
                local.z = std::max(local.z, 0.0);
                const vector3<double> face = w->local_to_world(local);
                point = vector3<int>(static_cast<int>(std::lround(face.x)), 0, static_cast<int>(std::lround(face.z)));
                m_on_floor = m_object_space->contains_point(point.x, point.z);
            }
        }
        // An interior stands with its back to the nearest wall: turned as
        // that wall runs, its depth reaches into the room.
        if (m_object_space && dynamic_cast<const zel::walled_interior*>(prototype)) {
            if (const zel::wall* back = wall_in_front_of(*m_object_space, point)) {
                const double rotation = std::round(zel::get_global_rotation(*back));
                m_place_box->set_rotation(rotation);
                m_ghost->set_rotation(rotation);
            }
        }
        set_position(point);
        // Asked without a height, the product takes the height its place offers.
        vector3<int> size = prototype->get_size();
        size.y = 0;
        set_size(size);
        if (m_place_box->get_error_state() == 0) {
            check_conflicts();
        }
        m_positioned = true;
    }
    h->refresh();
}

void mouse_add_precise_interior::click(QObject* sender, mouse_button button, shift_state shift, int x, int y)
{
    zel::p_interface* h = host();
    if (button != mb_left || m_state != 0 || !m_place_box || !m_ghost || !h) {
        return;
    }
    if (!m_positioned) {
        mouse_move(sender, shift, x, y);
    }
    follow_design();
    if (!m_on_floor) {
        // On a wall or beyond it no product of this tool stands: said, and
        // the tool stays for another place.
        zel::beep_refused_placing();
        tell_refused_click(catalogue_text_with("ERR_PLACE_NOT_ON_FLOOR", {refusal_subject(m_ghost, m_place_box)}));
        h->refresh();
        return;
    }
    if (m_place_box->get_error_state() != 0) {
        // Refused: said, and the tool stays for another place.
        tell_refused_click(refusal_text());
        h->refresh();
        return;
    }
    const unsigned ended = get_placements_ended();
    add_object();
    if (get_placements_ended() != ended) {
        // The tool ended while its dialog was open: nothing of it is used.
        return;
    }
    if (m_repeat && m_object_to_add) {
        renew_ghost();
    } else {
        h->neutral_mode();
    }
    h->refresh();
}

std::string mouse_add_precise_interior::refusal_text()
{
    return update_refusal(true);
}

void mouse_add_precise_interior::take_free_width()
{
    if (!m_place_box || !m_object_space || m_place_box->get_reference() || m_place_box->get_size().x != 0) {
        return;
    }
    const vector3<int> size = m_place_box->get_size();
    const double far = zel::xz_bounds::unbounded / 2;
    // The free width where the product would stand against what is behind
    // it (the wall it faces, as a run is placed), not only at the click.
    const zel::xz_bounds behind = m_object_space->get_xz_bounds(m_place_box, vector3<double>(0, 0, 0),
                                                                vector3<double>(0, size.y, size.z), 0);
    const double back = behind.z_min > -far && behind.z_min < 0 ? behind.z_min : 0.0;
    const zel::xz_bounds free = m_object_space->get_xz_bounds(m_place_box, vector3<double>(0, 0, back),
                                                              vector3<double>(0, size.y, size.z), 0);
    if (free.x_min < -far || free.x_max > far || free.x_max - free.x_min < 1.0) {
        return;
    }
    const int left = static_cast<int>(std::ceil(free.x_min - 1e-6));
    const int right = static_cast<int>(std::floor(free.x_max + 1e-6));
    set_position(m_place_box->local_to_world(vector3<int>(left, 0, 0)));
    set_size(vector3<int>(right - left, size.y, size.z));
}

void mouse_add_precise_interior::add_object()
{
    if (!m_place_box || !m_ghost) {
        return;
    }
    TfInteriorMeasure dialog;
    dialog.translate();
    dialog.set_measure_mode(m_measure_mode);
    dialog.set_turn_mode(m_turn_mode);
    // The product's placing rules see the box as the product placed: both
    // are placed precisely, and in the sizing step when placed with two
    // clicks, so that a typed size is not replaced by a snapped or default one.
    const int step = m_one_click ? 0 : 1;
    for (zel::sized_object* placed : {static_cast<zel::sized_object*>(m_place_box), m_ghost}) {
        placed->set_precise_placing(true);
        placed->set_placement_step(step);
    }
    // Placed precisely, the product takes the free width as it is asked.
    take_free_width();
    dialog.set_placebox(m_place_box, m_conflict_search);
    const unsigned ended = get_placements_ended();
    const int result = run_dialog(dialog);
    if (get_placements_ended() != ended) {
        // The tool ended while the dialog was open (another tool, page or
        // command took over): its box and product have gone.
        return;
    }
    for (zel::sized_object* placed : {static_cast<zel::sized_object*>(m_place_box), m_ghost}) {
        placed->set_placement_step(0);
    }
    m_place_box->set_precise_placing(false);
    zel::p_interface* h = host();
    if (result != 1) {
        // Nothing is added, and the click that called ends the tool.
        m_ghost->set_precise_placing(false);
        m_repeat = false;
        return;
    }
    if (m_place_box->get_error_state() != 0) {
        // The measures put the product where it cannot stand: nothing is
        // added, the status line says why and the click ends the tool.
        tell_refused_click(refusal_text());
        m_repeat = false;
        return;
    }
    if (m_place_box->get_reference() || !m_object_space) {
        mouse_add_interior::add_object();
    } else if (!add_free_object()) {
        // The status line says why.
        return;
    }
    m_measure_mode = 2;
    if (h) {
        // A refusal told before no longer holds.
        h->set_status_text(0, std::string());
    }
}

bool mouse_add_precise_interior::add_free_object()
{
    zel::sized_object* placed = m_ghost;
    const std::string class_id = placed->class_id();
    m_object_space->add_object(placed);
    // The design owns it from here.
    m_ghost = nullptr;
    m_place_box->set_master(nullptr);
    const std::string id = placed->get_id();
    settle(placed, m_place_box->get_rotation(), m_place_box->get_position(), m_place_box->get_size());
    // Unless it went in settling: what it stands by and what hangs on it.
    if (m_object_space->find_object(id) == placed) {
        placed->calc_env_dependencies();
    }
    // A product that did not stay (a run that no module fits at these
    // measures goes again) is told, not reported as added.
    const zel::object* kept = m_object_space->find_object(id);
    if (!kept || kept->is_marked_for_delete()) {
        get_debug().log(DEBUG_TRACE, "Placing: " + class_id + " not placed at the measures confirmed");
        if (zel::p_interface* h = host()) {
            h->set_status_text(0, catalogue_translations.get_string("ERR_NOT_PLACED"));
        }
        m_repeat = false;
        return false;
    }
    get_debug().log(DEBUG_TRACE, "Placing: " + class_id + " added, its conflicts resolved");
    if (zel::p_interface* h = host()) {
        h->push_undo();
    }
    return true;
}

// ---- The width-and-position tool ----

void mouse_add_interior_measure_width::add_object()
{
    if (!m_place_box || !m_ghost) {
        return;
    }
    if (!m_place_box->get_reference()) {
        mouse_add_interior::add_object();
        return;
    }
    m_ghost->set_placement_step(1);
    TfMeasureWidthPos dialog;
    dialog.translate();
    dialog.set_placebox(m_place_box);
    m_ghost->set_precise_placing(true);
    const unsigned ended = get_placements_ended();
    const int result = run_dialog(dialog);
    if (get_placements_ended() != ended) {
        return;
    }
    if (result != 1) {
        // Nothing is added, and the click that called ends the tool.
        m_repeat = false;
        return;
    }
    if (box_accepted()) {
        mouse_add_interior::add_object();
    }
}

// ---- The island tool ----

void mouse_add_island::mouse_move(QObject* sender, shift_state shift, int x, int y)
{
    mouse_add_interior::mouse_move(sender, shift, x, y);
}

void mouse_add_island::click(QObject* sender, mouse_button button, shift_state shift, int x, int y)
{
    if (m_state == 0 && m_ghost) {
        // Over a reference the first click adds; elsewhere the box is drawn.
        m_one_click = find_reference(x, y) != nullptr;
    }
    mouse_std_add::click(sender, button, shift, x, y);
}

void mouse_add_island::add_object()
{
    if (!m_place_box || !m_ghost) {
        return;
    }
    if (!m_place_box->get_reference()) {
        mouse_add_precise_interior::add_object();
        return;
    }
    m_ghost->set_placement_step(1);
    TfMeasureWidthPos dialog;
    dialog.translate();
    dialog.set_placebox(m_place_box);
    m_ghost->set_precise_placing(true);
    const unsigned ended = get_placements_ended();
    const int result = run_dialog(dialog);
    if (get_placements_ended() != ended) {
        return;
    }
    if (result != 1) {
        // Nothing is added, and the click that called ends the tool.
        m_repeat = false;
        return;
    }
    if (!box_accepted()) {
        return;
    }
    mouse_std_add::add_object();
    set_measure_mode(2);
}

// ---- The multi-object tool ----

mouse_add_multiple_objects::~mouse_add_multiple_objects()
{
    delete_unplaced();
}

void mouse_add_multiple_objects::delete_unplaced()
{
    // Only the objects from the index on are the tool's: those before it
    // belong to the design.
    for (std::size_t i = static_cast<std::size_t>(std::max(m_index, 0)); i < m_objects.size(); ++i) {
        if (m_objects[i] == m_ghost) {
            if (m_place_box) {
                m_place_box->set_master(nullptr);
            }
            m_ghost = nullptr;
        }
        discard(m_objects[i]);
    }
    m_objects.clear();
    m_index = 0;
}

void mouse_add_multiple_objects::set_objects(std::vector<zel::sized_object*> objects, bool one_click)
{
    delete_unplaced();
    // A product handed before with set_object_to_add goes with its ghost.
    set_object_to_add(nullptr, false, one_click);
    m_one_click = one_click;
    m_repeat = false;
    zel::p_interface* h = host();
    m_object_space = h ? h->get_object_space() : nullptr;
    m_objects = std::move(objects);
    m_index = 0;
    m_reference = nullptr;
    m_ghost = m_objects.empty() ? nullptr : m_objects.front();
    if (!m_ghost) {
        m_state = 2;
        return;
    }
    start_place_box(&multiple_objects_box_visitor);
}

void mouse_add_multiple_objects::show_next_object()
{
    if (!m_place_box || m_index < 0 || m_index >= static_cast<int>(m_objects.size())) {
        return;
    }
    m_ghost = m_objects[static_cast<std::size_t>(m_index)];
    m_place_box->set_master(m_ghost);
    set_size(m_ghost->get_size());
    m_ghost->set_position(m_place_box->get_position());
}

void mouse_add_multiple_objects::click(QObject*, mouse_button, shift_state, int, int)
{
    zel::p_interface* h = host();
    if (m_state == 2 || !m_place_box || !h) {
        return;
    }
    follow_design();
    const auto more = [this] { return m_index < static_cast<int>(m_objects.size()); };
    if (m_state == 0) {
        if (!m_one_click) {
            set_state(1);
        } else if (m_place_box->get_error_state() == 0) {
            add_object();
            if (more()) {
                show_next_object();
            } else {
                h->neutral_mode();
            }
        }
    } else if (m_state == 1) {
        add_object();
        if (more()) {
            show_next_object();
            set_state(0);
        } else {
            h->neutral_mode();
        }
    }
    h->refresh();
}

void mouse_add_multiple_objects::add_object()
{
    if (!m_place_box || !m_ghost || m_place_box->get_error_state() != 0) {
        return;
    }
    zel::sized_object* ghost = m_ghost;
    if (zel::object* reference = m_place_box->get_reference()) {
        reference->add_object(ghost);
    } else if (m_object_space) {
        m_object_space->add_object(ghost);
    }
    // The design owns it from here.
    m_ghost = nullptr;
    m_place_box->set_master(nullptr);
    settle(ghost, m_place_box->get_rotation(), m_place_box->get_position(), m_place_box->get_size());
    ++m_index;
    if (m_object_space) {
        m_object_space->calc_env_dependencies();
    }
    if (m_index >= static_cast<int>(m_objects.size())) {
        m_objects.clear();
        m_index = 0;
        if (zel::p_interface* h = host()) {
            h->push_undo();
        }
    }
}

void mouse_add_multiple_objects::deactivate()
{
    const bool some_placed = m_index > 0;
    delete_unplaced();
    mouse_std_add::deactivate();
    // The objects placed before the tool ended stay in the design: one step.
    if (some_placed) {
        if (zel::p_interface* h = host()) {
            h->push_undo();
        }
    }
}

// ---- The wall-object and hanging-element tools ----

namespace {

// The whole-degree rotation that turns an object's front (its +z) towards
// the viewer; none in a view straight down.
std::optional<int> facing_rotation(const vector3<double>& view_direction)
{
    if (std::abs(view_direction.x) < 1e-9 && std::abs(view_direction.z) < 1e-9) {
        return std::nullopt;
    }
    const double degrees = std::atan2(-view_direction.x, -view_direction.z) * 180.0 / M_PI;
    int r = static_cast<int>(std::floor(mod_angle(degrees) + 0.5));
    if (r < 0) {
        r += 360;
    }
    return r;
}

} // namespace

bool mouse_add_precise_object_wall::prepare_move(int x, int y, bool on_surface)
{
    zel::p_interface* h = host();
    if (m_state == 2 || !m_place_box || !h) {
        return false;
    }
    m_wall = nullptr;
    m_wall_obstacle = nullptr;
    camera* view_camera = h->get_view_camera();
    projector* view_projector = h->get_view_projector();
    std::vector<zel::object*> picked;
    h->pick_objects(x, y, view_camera, view_projector, picked);
    for (zel::object* o : picked) {
        if (auto* w = dynamic_cast<zel::wall*>(o)) {
            m_wall = w;
            break;
        }
        if (auto* obstacle = dynamic_cast<zel::wall_obstacle*>(o)) {
            m_wall_obstacle = obstacle;
            break;
        }
    }
    if (!view_camera || !view_projector) {
        return true;
    }
    const ray r = zel::calc_ray(x, y, *view_projector, *view_camera);
    if (const std::optional<int> facing = facing_rotation(on_surface ? r.get_direction() : view_camera->get_direction())) {
        m_place_box->set_rotation(*facing);
        if (m_state == 0) {
            vector3<int> p = m_place_box->get_position();
            const vector3<double> eye = view_camera->get_position();
            vector3<double> hit;
            if (on_surface && m_wall && zel::ray_wall_intersection(r, *m_wall, hit)) {
                p = round_vector_to_mm(hit);
            } else if (on_surface && m_wall_obstacle) {
                for (const zel::collision_box& box : m_wall_obstacle->get_collision_boxes()) {
                    vector3<double> local;
                    if (zel::ray_box_intersection(r, box, &local)) {
                        const vector3<int> point = round_vector(transform_vector(box.get_transformation_matrix(), local));
                        p = round_vector_to_mm(m_wall_obstacle->local_to_world(vector3<double>(point)));
                        break;
                    }
                }
            } else {
                p = vector3<int>(static_cast<int>(std::floor(eye.x)), p.y, static_cast<int>(std::floor(eye.z)));
            }
            m_place_box->set_position(p);
        }
        if (m_ghost) {
            m_ghost->set_rotation(*facing);
        }
    }
    return true;
}

void mouse_add_precise_object_wall::refuse_without_wall()
{
    if (m_place_box && !m_wall && !m_wall_obstacle) {
        m_place_box->set_error_state(1);
    }
}

std::string mouse_add_precise_object_wall::cannot_stand_reason() const
{
    zel::p_interface* h = host();
    const camera* view_camera = h ? h->get_view_camera() : nullptr;
    if (view_camera && !facing_rotation(view_camera->get_direction())) {
        return catalogue_translations.get_string("HINT_PLACE_ON_WALL_IN_FRONT_VIEW");
    }
    if (!m_wall && !m_wall_obstacle) {
        return catalogue_translations.get_string("HINT_PLACE_ON_WALL");
    }
    return mouse_std_add::cannot_stand_reason();
}

void mouse_add_precise_object_wall::mouse_move(QObject* sender, shift_state shift, int x, int y)
{
    if (!prepare_move(x, y, false)) {
        return;
    }
    mouse_std_add::mouse_move(sender, shift, x, y);
    refuse_without_wall();
}

void mouse_add_precise_object_hanging_elements::set_position(const vector3<int>& position)
{
    // What the plan's click meets (the wall's top) gives no height.
    mouse_add_precise_object_wall::set_position(
        m_in_plan ? vector3<int>(position.x, plan_floor_distance, position.z) : position);
}

std::string mouse_add_precise_object_hanging_elements::cannot_stand_reason() const
{
    return m_in_plan ? mouse_std_add::cannot_stand_reason() : mouse_add_precise_object_wall::cannot_stand_reason();
}

void mouse_add_precise_object_hanging_elements::mouse_move(QObject* sender, shift_state shift, int x, int y)
{
    if (!prepare_move(x, y, true)) {
        return;
    }
    // A view straight down meets the wall's top: the box hangs at the plan's height.
    zel::p_interface* h = host();
    const camera* view_camera = h ? h->get_view_camera() : nullptr;
    m_in_plan = (m_wall || m_wall_obstacle) && view_camera && !facing_rotation(view_camera->get_direction());
    if (m_ghost && m_state != 2) {
        m_ghost->set_placement_step(m_state);
    }
    mouse_std_add::mouse_move(sender, shift, x, y);
    refuse_without_wall();
}

void mouse_add_precise_object_wall::add_object()
{
    if (!m_place_box || !m_ghost) {
        return;
    }
    if (!m_wall && !m_wall_obstacle) {
        // Nothing to measure against: the tool stays.
        zel::beep_refused_placing();
        return;
    }
    TfMeasureObjectWall dialog;
    dialog.translate();
    m_ghost->set_precise_placing(true);
    dialog.set_placebox(m_place_box);
    if (m_wall) {
        dialog.set_wall(m_wall);
    } else {
        dialog.set_wall_obstacle(m_wall_obstacle);
    }
    zel::p_interface* h = host();
    const unsigned ended = get_placements_ended();
    const int result = zel::ui::exec_over(dialog, h ? h->get_left_panel() : nullptr);
    if (get_placements_ended() != ended) {
        return;
    }
    if (result != 1) {
        // Cancel, or OK refused for an overlap: the click ends the tool.
        m_repeat = false;
        return;
    }
    mouse_std_add::add_object();
}
