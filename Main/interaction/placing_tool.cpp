/*
 * Turns mouse events into a placed room object. start_placing puts a ghost into the design space,
 * mouse_move converts the pointer into the ghost's position or size and sets its error state, and
 * click advances the state or calls the virtual commit. The tool owns the clone until the design
 * accepts it, while the ghost holds a plain pointer to it, so the ghost lets go before the clone
 * is deleted. A dialog runs inside commit and the tool can be left meanwhile, so the members are
 * tested again afterwards.
 */
#include "Main/interaction/placing_tool.h"

#include "Main/interaction/hit_testing.h"
#include "Main/interaction/room_view.h"
#include "graphics/projection.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/space/view.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_object.h"
#include "modelbase/space/xz_bounds.h"
#include "modelbase/ui_constants.h"

#include <cmath>
#include <cstdlib>

placing_dialogs::~placing_dialogs() = default;

mouse_main_std_add::mouse_main_std_add(room_view& view, placing_dialogs& dialogs) : m_view(view), m_dialogs(dialogs)
{
}

mouse_main_std_add::~mouse_main_std_add()
{
    // Members are destroyed in reverse order of declaration, which would take m_clone before
    // m_ghost, so the ghost is detached and removed while its master still exists.
    free_ghost();
}

// Unhooks the ghost from its master, its reference and its space before deleting it, as the space
// was given a plain pointer and would otherwise be left with a dangling one. Does nothing when
// there is no ghost.
void mouse_main_std_add::free_ghost()
{
    if (m_ghost) {
        m_ghost->set_master(nullptr);
        m_ghost->set_reference(nullptr);
        if (m_ghost->get_object_space()) {
            m_ghost->get_object_space()->remove_object(m_ghost.get());
        }
    }
    m_ghost.reset();
}

void mouse_main_std_add::start_placing(std::unique_ptr<zel::object> prototype, bool repeat, bool one_step,
                                       bool allow_error)
{
    m_repeat = repeat;
    m_one_step = one_step;
    m_allow_error = allow_error;
    free_ghost();
    m_clone.reset();
    m_prototype = std::move(prototype);
    zel::object_space* space = m_view.design_space();
    m_state = inactive;
    if (!space || !m_prototype) {
        return;
    }
    m_ghost = std::make_unique<zel::placebox>(space->get_repository());
    create_ghost();
    space->add_object(m_ghost.get());
    m_state = positioning;
}

// Gives the existing ghost a fresh clone of the prototype, so that repeated placing reuses one
// ghost while each placed object is a clone of its own.
void mouse_main_std_add::create_ghost()
{
    if (!m_ghost || !m_prototype) {
        return;
    }
    m_ghost->set_master(nullptr);
    m_ghost->set_reference(nullptr);
    std::unique_ptr<zel::object> copy(m_prototype->clone());
    auto* sized = dynamic_cast<zel::sized_object*>(copy.get());
    // Ownership passes to m_clone only if the copy is a sized_object. Any other copy is deleted by
    // its unique_ptr, m_clone ends up empty and mouse_move then does nothing.
    if (sized) {
        copy.release();
    }
    m_clone.reset(sized);
    if (!m_clone) {
        return;
    }
    m_ghost->set_master(m_clone.get());
    m_ghost->set_size(m_clone->get_size());
    zel::object_space* space = m_view.design_space();
    if (space && !space->get_walls().empty()) {
        m_ghost->set_position(space->get_walls().begin()->second->get_position());
    }
    m_clone->set_position(m_ghost->get_position());
}

bool mouse_main_std_add::adapt_position(vector3<int>&, int)
{
    return true;
}

bool mouse_main_std_add::adapt_size(vector3<int>&, int)
{
    return true;
}

// Projects the anchor to the screen, swaps in the pointer's x and y and unprojects at the anchor's
// depth, which gives the pointer a place in the room. The error state is cleared first and rebuilt
// from the adapt results, a missing reference and conflicts, so an error from an earlier position
// does not stick. click relies on this state.
void mouse_main_std_add::mouse_move(QObject*, shift_state, int x, int y)
{
    if (m_in_dialog || m_state == inactive || !m_ghost || !m_clone) {
        return;
    }
    m_ghost->reset_error_state();
    // The ghost's origin while positioning, its far corner while sizing.
    const vector3<double> anchor = m_ghost->local_to_world(
        m_state == positioning ? vector3<double>(0, 0, 0) : vector3<double>(m_ghost->get_size()));
    zel::view& cam = m_view.view_camera();
    const projector& proj = m_view.view_projector();
    vector3<double> s = project(anchor, cam, proj);
    s.x = x;
    s.y = y;
    vector3<int> p = round_vector_to_mm(unproject(s, cam, proj));
    bool ok = true;
    bool in_error = false;
    if (m_state == positioning) {
        m_clone->set_placement_step(0);
        if (m_clone->is_toplevel_objecttype()) {
            ok = adapt_position(p, 0);
            m_ghost->set_position(p);
        } else {
            zel::object* reference = interaction::reference_under_point(m_view, x, y, m_clone.get());
            m_ghost->set_reference(reference);
            if (reference) {
                vector3<int> local = reference->world_to_local(p);
                if (dynamic_cast<zel::wall_object*>(m_clone.get())) {
                    // The pointer holds the middle of the wall object, not its corner: at local x
                    // 20000, one 9000 wide starts at 15500. The height is centred too, unless the
                    // view uses the plan camera.
                    local.x -= m_clone->get_width() / 2;
                    zel::object_space* space = m_view.design_space();
                    if (!space || &m_view.view_camera() != &space->plan_camera) {
                        local.y -= m_clone->get_height() / 2;
                    }
                }
                ok = adapt_position(local, 0);
                m_ghost->set_position(local);
            } else {
                ok = adapt_position(p, 0);
                m_ghost->set_position(p);
                in_error = true;
            }
        }
        vector3<int> size = m_clone->get_size();
        if (ok) {
            ok = adapt_size(size, 0);
        }
        m_ghost->set_size(size);
    } else {
        m_clone->set_placement_step(1);
        // The ghost's position is the origin of its own coordinates, so the pointer in them is the
        // size. It is negative along an axis where the pointer went back past the origin.
        vector3<int> size = m_ghost->world_to_local(p);
        ok = adapt_size(size, 1);
        m_ghost->set_size(size);
    }
    if (!ok || in_error) {
        m_ghost->set_error_state(1);
    }
    for (zel::sized_object* o : zel::find_conflicting_objects(m_ghost.get(), true)) {
        if (o != m_ghost.get()) {
            m_ghost->set_error_state(1);
            break;
        }
    }
    m_view.refresh_view();
}

void mouse_main_std_add::mouse_down(QObject*, mouse_button button, shift_state, int, int)
{
    if (m_in_dialog || button != mb_right) {
        return;
    }
    if (m_state == positioning || m_state == sizing) {
        m_state = inactive;
        m_view.neutral_mode();
        m_view.refresh_view();
    }
}

void mouse_main_std_add::click(QObject*, mouse_button button, shift_state, int, int)
{
    if (m_in_dialog || button != mb_left || !m_ghost) {
        return;
    }
    switch (m_state) {
    case positioning:
        // A one-step tool places on this click, and an error blocks it. commit may run a dialog
        // and end with ghost and prototype freed, hence the test before the next clone is made.
        if (m_one_step) {
            if (m_ghost->get_error_state() != 0) {
                return;
            }
            commit();
            if (m_prototype && m_ghost) {
                create_ghost();
            }
        } else {
            if (m_ghost->get_error_state() != 0 && !may_start_in_error()) {
                return;
            }
            m_state = sizing;
        }
        break;
    case sizing:
        commit();
        if (m_repeat && m_prototype && m_ghost) {
            create_ghost();
            m_state = positioning;
        } else {
            if (m_ghost) {
                m_ghost->set_master(nullptr);
            }
            m_clone.reset();
            m_view.neutral_mode();
        }
        break;
    default:
        return;
    }
    m_view.refresh_view();
}

// Offers the clone to the reference or the space first and releases it only once accepted; after a
// refusal m_clone still owns it. The snapshot is pushed last, when the object has its final
// rotation, position and size.
bool mouse_main_std_add::add_clone_to_design()
{
    zel::object_space* space = m_view.design_space();
    if (!m_ghost || !m_clone || !space || m_ghost->get_error_state() != 0) {
        return false;
    }
    zel::object* reference = m_ghost->get_reference();
    bool added = reference ? reference->add_object(m_clone.get()) : space->add_object(m_clone.get());
    if (!added) {
        return false;
    }
    zel::sized_object* clone = m_clone.release();
    m_ghost->set_master(nullptr);
    clone->set_rotation(m_ghost->get_rotation());
    clone->place(m_ghost->get_position(), m_ghost->get_size());
    m_view.push_snapshot();
    return true;
}

void mouse_main_std_add::commit()
{
    add_clone_to_design();
}

void mouse_main_std_add::activate()
{
    m_view.set_view_cursor(UI::cursors::cur_cross);
}

void mouse_main_std_add::deactivate()
{
    if (m_in_dialog) {
        // The dialog still shows the ghost: it is freed when the dialog closes.
        m_state = inactive;
        return;
    }
    free_ghost();
    m_prototype.reset();
    m_clone.reset();
    m_state = inactive;
}

// Call it after run_dialog has returned. The inactive state is the trace deactivate leaves when it
// runs during a dialog. After a false answer m_ghost and m_clone may be null, so callers must not
// use them untested.
bool mouse_main_std_add::finish_dialog(bool ok)
{
    if (m_state == inactive) {
        // The tool was left while the dialog was open.
        free_ghost();
        m_prototype.reset();
        m_clone.reset();
        return false;
    }
    return ok;
}

// ---- Obstacles ----

mouse_main_add_obstacle::~mouse_main_add_obstacle() = default;

void mouse_main_add_obstacle::commit()
{
    if (!m_ghost || !m_clone) {
        return;
    }
    m_clone->set_precise_placing(true);
    bool ok = finish_dialog(run_dialog([this] { return m_dialogs.measure_obstacle(*m_ghost); }));
    if (ok) {
        // Kept because add_clone_to_design empties m_clone on success. The object lives on either
        // way, owned by the design or still by m_clone.
        zel::sized_object* clone = m_clone.get();
        add_clone_to_design();
        clone->set_precise_placing(false);
        if (m_clone) {
            m_clone->set_precise_placing(false);
            m_ghost->set_master(nullptr);
            m_clone.reset();
        }
    }
    m_view.neutral_mode();
    m_view.refresh_view();
}

// ---- Obstacles against a wall ----

footprint_turn turn_footprint(const vector3<int>& s)
{
    // The longer side ends up in x, and a tie counts as a longer z. For example, (1000, y, 3000)
    // gives (3000, y, -1000) with 270, and (-3000, y, -1000) gives (3000, y, 1000) with 180.
    if (std::abs(s.x) > std::abs(s.z)) {
        return s.z >= 0 ? footprint_turn{{s.x, s.y, s.z}, 0} : footprint_turn{{-s.x, s.y, -s.z}, 180};
    }
    return s.x < 0 ? footprint_turn{{-s.z, s.y, s.x}, 90} : footprint_turn{{s.z, s.y, -s.x}, 270};
}

mouse_main_add_wall_obstacle::~mouse_main_add_wall_obstacle() = default;

// Forgets the snapped wall so that the next ghost picks its wall and rotation afresh. A remembered
// wall still within reach would keep adapt_position from setting the rotation.
void mouse_main_add_wall_obstacle::create_ghost()
{
    mouse_main_std_add::create_ghost();
    m_wall = nullptr;
}

bool mouse_main_add_wall_obstacle::adapt_position(vector3<int>& position, int)
{
    zel::object_space* space = m_view.design_space();
    if (!space) {
        return false;
    }
    const int attract = settings::attract_distance;
    position.y = 0;
    auto [nearest, distance] = space->get_nearest_wall(position);
    if (nearest && distance < attract) {
        // The ghost keeps its wall until it is farther than attract from it, so in a corner it
        // does not flip between two walls. A wall at 90 degrees gives the ghost 0, a wall at 0
        // gives it 270.
        if (!m_wall || m_wall->distance_to(position) > attract) {
            m_wall = nearest;
            m_ghost->set_rotation((static_cast<int>(nearest->get_rotation()) + 270) % 360);
        }
    }
    // A point outside the room is brought back in the nearest wall's coordinates. With a wall 4000
    // wide, local x 4500 and z -300 become 4000 and 0.
    if (nearest && !space->contains_point(position.x, position.z)) {
        vector3<double> local = nearest->world_to_local(vector3<double>(position));
        if (local.z < 0) {
            local.z = 0;
        }
        local.x = std::min(std::max(local.x, 0.0), static_cast<double>(nearest->get_width()));
        vector3<double> world = nearest->local_to_world(local);
        position = vector3<int>(static_cast<int>(std::floor(world.x)), static_cast<int>(std::floor(world.y)),
                                static_cast<int>(std::floor(world.z)));
    }
    bool snapped = false;
    position = round_vector(space->magnetize(vector3<double>(position), attract, nullptr, true, false, true, snapped,
                                             true, {}));
    return true;
}

bool mouse_main_add_wall_obstacle::adapt_size(vector3<int>& size, int step)
{
    zel::object_space* space = m_view.design_space();
    if (!space || !m_ghost) {
        return false;
    }
    const int attract = settings::attract_distance;
    if (step == 0) {
        size.x = 2000;
        size.z = 1000;
        const vector3<int>& at = m_ghost->get_position();
        // Reads the position mouse_move has just set, so position must be adapted before size. On
        // a snapped wall 4000 wide, local x 1500 gives a depth of -1000, while 2000 keeps 1000.
        if (m_wall && m_wall->distance_to(at) < attract && m_wall->world_to_local(at).x < m_wall->get_width() / 2) {
            size.z = -1000;
        }
    } else {
        // The size was measured in the ghost's current rotation, so the turn is added to that
        // rotation instead of replacing it. The drag then decides only the sign of the depth, not
        // its amount.
        footprint_turn turn = turn_footprint(size);
        size = turn.size;
        m_ghost->set_rotation(static_cast<int>(m_ghost->get_rotation() + turn.rotation));
        size.z = size.z < 0 ? -1000 : 1000;
    }
    zel::xz_bounds bounds = space->get_xz_bounds(m_ghost.get(), vector3<double>(0, 0, 0), vector3<double>(size), 0);
    if (step == 1) {
        bool snapped = false;
        vector3<double> m = space->magnetize(vector3<double>(size), attract, m_ghost.get(), true, false, false,
                                             snapped, true, {});
        size = vector3<int>(static_cast<int>(std::floor(m.x)), static_cast<int>(std::floor(m.y)),
                            static_cast<int>(std::floor(m.z)));
    }
    size = bounds.enforce(size);
    size.y = space->get_height();
    return true;
}

void mouse_main_add_wall_obstacle::commit()
{
    zel::object_space* space = m_view.design_space();
    if (!m_ghost || !m_clone || !space || m_ghost->get_error_state() != 0) {
        return;
    }
    vector3<int> position = m_ghost->get_position();
    vector3<int> size = m_ghost->get_size();
    zel::correct_for_negative_size(position, size, m_ghost.get());
    m_ghost->set_position(position);
    m_ghost->set_size(size);
    bool ok = finish_dialog(run_dialog([this] { return m_dialogs.measure_obstacle(*m_ghost); }));
    if (!ok || !m_clone) {
        return;
    }
    // The ghost's values are read after the dialog, which may have changed them, and set before
    // add_object. If the space refuses the clone, m_clone keeps it and no snapshot is pushed.
    m_clone->set_size(m_ghost->get_size());
    m_clone->set_position(m_ghost->get_position());
    m_clone->set_rotation(m_ghost->get_rotation());
    if (space->add_object(m_clone.get())) {
        m_ghost->set_master(nullptr);
        m_clone.release();
        m_view.push_snapshot();
    }
}

// ---- Doors and windows ----

mouse_main_addwallobjects::~mouse_main_addwallobjects() = default;

void mouse_main_addwallobjects::commit()
{
    zel::object_space* space = m_view.design_space();
    if (!m_ghost || !m_clone || !space) {
        return;
    }
    const bool is_obstacle = dynamic_cast<zel::obstacle*>(m_clone.get()) != nullptr;
    m_clone->set_precise_placing(true);
    auto* opening = dynamic_cast<zel::wall_object*>(m_clone.get());
    // A window still at height 0 is raised to 10000 before the dialog opens, so measuring starts
    // from there. Other wall objects, and windows already at another height, stay where they are.
    if (opening && opening->get_object_type() == zel::WALL_OBJECT_WINDOW && m_ghost->get_position().y == 0) {
        vector3<int> position = m_ghost->get_position();
        position.y = 10000;
        m_ghost->set_position(position);
    }
    auto* wall = dynamic_cast<zel::wall*>(m_ghost->get_reference());
    if (wall) {
        space->front_camera.set_camera(wall->get_default_camera(0));
        m_view.set_view(0);
        m_view.reset_zoom();
        m_view.refresh_view();
    }
    bool ok = finish_dialog(run_dialog([this, is_obstacle] {
        return is_obstacle ? m_dialogs.measure_obstacle(*m_ghost) : m_dialogs.measure_wall_object(*m_ghost);
    }));
    if (ok) {
        zel::sized_object* clone = m_clone.get();
        if (add_clone_to_design()) {
            clone->set_precise_placing(false);
            if (wall) {
                wall->remove_invalid_wall_objects();
            }
        }
        if (m_ghost) {
            m_ghost->set_master(nullptr);
        }
        // Deletes the clone only if the add was refused; after a successful add m_clone is already
        // empty.
        m_clone.reset();
    }
    m_view.neutral_mode();
    m_view.set_view(1);
    m_view.refresh_view();
}
