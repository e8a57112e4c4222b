// The hover tool base: place box, candidates under the cursor, click and cancel.
#include "catalogue/editing/mouse_add_entity.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/editing/interior_mouse.h"
#include "catalogue/editing/placing_tools.h"
#include "graphics/projection.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/ui_constants.h"

mouse_add_entity::mouse_add_entity() = default;

mouse_add_entity::~mouse_add_entity()
{
    // A tool destroyed while still active owns its box, so the box is deleted here; after
    // deactivate the pointer is already null and this does nothing.
    delete_place_box();
}

void mouse_add_entity::delete_place_box()
{
    // Deleting the box takes it out of the object space it is listed in.
    delete m_place_box;
    // Activate, deactivate and the destructor all come through here, so the pointer must be null
    // afterwards or a second call would delete the box twice. Null is also how mouse_move and
    // click recognise an inactive tool.
    m_place_box = nullptr;
}

void mouse_add_entity::activate()
{
    // Activating twice in a row would otherwise leak the earlier box.
    delete_place_box();
    m_place_box = new zel::placebox(&catalogue_translations);
    zel::p_interface* host = current_frame_collection().get_frame_host();
    // Without a host the box exists but is listed in no object space; mouse_move adds it once a
    // host with a space is there.
    if (!host) {
        return;
    }
    if (zel::object_space* space = host->get_object_space()) {
        space->add_object(m_place_box);
    }
    host->set_cursor(UI::cursors::cur_cross);
}

void mouse_add_entity::deactivate()
{
    delete_place_box();
    if (zel::p_interface* host = current_frame_collection().get_frame_host()) {
        host->set_cursor(UI::cursors::cur_select);
    }
}

void mouse_add_entity::mouse_move(QObject*, shift_state, int x, int y)
{
    zel::p_interface* host = current_frame_collection().get_frame_host();
    if (!m_place_box || !host) {
        return;
    }
    zel::object_space* space = host->get_object_space();
    camera* view_camera = host->get_view_camera();
    projector* view_projector = host->get_view_projector();
    if (!space || !view_camera || !view_projector) {
        return;
    }
    // The box leaves a design that is closed under it; it follows into the new one.
    if (m_place_box->get_object_space() != space) {
        space->add_object(m_place_box);
    }
    // The depth comes from where the box stood after the previous move, so the point has to be
    // worked out before hover places the box again.
    const vector3<int> point =
        cursor_point_at_depth(vector3<double>(m_place_box->get_position()), x, y, *view_camera, *view_projector);

    std::vector<zel::sized_object*> candidates;
    if (pick_by_bounding_box) {
        candidates = zel::get_objects_under_cursor_bb(x, y, *space, *view_projector, *view_camera);
    } else {
        // The exact pick returns objects of other kinds too; those that are not sized objects are
        // dropped and the order of the rest is kept.
        std::vector<zel::object*> picked;
        host->pick_objects(x, y, view_camera, view_projector, picked);
        for (zel::object* o : picked) {
            if (auto* sized = dynamic_cast<zel::sized_object*>(o)) {
                candidates.push_back(sized);
            }
        }
    }
    // Place boxes stand for objects being placed; they are never a target.
    std::erase_if(candidates, [](const zel::sized_object* o) { return dynamic_cast<const zel::placebox*>(o); });
    remove_hidden_objects(candidates, host->get_layers());
    refusal.clear();
    hover(x, y, point, candidates);
    host->refresh();
}

void mouse_add_entity::mouse_down(QObject*, mouse_button button, shift_state, int, int)
{
    if (button != mb_right) {
        return;
    }
    if (zel::p_interface* host = current_frame_collection().get_frame_host()) {
        // The neutral tool replaces this one, which deactivates it.
        host->neutral_mode();
        host->refresh();
    }
}

void mouse_add_entity::click(QObject*, mouse_button, shift_state, int, int)
{
    // The click's own coordinates are ignored: what counts is the error state the last hover left
    // on the box. A refused click with an empty refusal does nothing here.
    if (m_place_box && m_place_box->get_error_state() == 0) {
        apply();
    } else if (zel::p_interface* host = current_frame_collection().get_frame_host(); host && !refusal.empty()) {
        host->set_status_text(0, refusal);
    }
}

void mouse_add_entity::hover(int, int, vector3<int>, std::vector<zel::sized_object*>) {}

void mouse_add_entity::apply() {}
