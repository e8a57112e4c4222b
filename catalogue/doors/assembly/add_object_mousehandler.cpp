// The door-part placing tool: the place box that follows the object under the
// mouse which accepts the part, and the release that adds a copy of the part.
#include "catalogue/doors/assembly/add_object_mousehandler.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/feedback.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/part_base/refusal_beep.h"
#include "graphics/projection.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui_constants.h"

#include <cmath>
#include <typeinfo>
#include <vector>

namespace doors_add_object_mousehandler {

std::unique_ptr<add_object_mousehandler> tool;
zel::p_interface* test_host = nullptr;

zel::p_interface* host()
{
    return test_host ? test_host : current_host();
}

} // namespace doors_add_object_mousehandler

add_object_mousehandler::add_object_mousehandler() = default;

add_object_mousehandler::~add_object_mousehandler()
{
    reset();
}

add_object_mousehandler& add_object_mousehandler::instance()
{
    if (!doors_add_object_mousehandler::tool) {
        doors_add_object_mousehandler::tool = std::make_unique<add_object_mousehandler>();
    }
    return *doors_add_object_mousehandler::tool;
}

void add_object_mousehandler::release()
{
    auto& tool = doors_add_object_mousehandler::tool;
    if (tool && tool->m_part) {
        // The view must not keep a tool of a plug-in that goes.
        if (zel::p_interface* h = doors_add_object_mousehandler::host()) {
            h->neutral_mode();
        }
    }
    tool.reset();
}

void add_object_mousehandler::set_host(zel::p_interface* host)
{
    doors_add_object_mousehandler::test_host = host;
}

zel::p_interface* add_object_mousehandler::host()
{
    return doors_add_object_mousehandler::host();
}

void add_object_mousehandler::reset()
{
    if (m_place_box) {
        // Deleting the box takes it out of the design it is shown in.
        m_place_box->set_master(nullptr);
        m_place_box->set_reference(nullptr);
        m_place_box.reset();
    }
    m_part.reset();
}

void add_object_mousehandler::set_object(zel::sized_object* part)
{
    m_keep_active = false;
    reset();
    m_part.reset(part);
    if (!part) {
        return;
    }
    m_place_box = std::make_unique<zel::placebox>(&catalogue_translations);
    m_place_box->set_master(part);
    m_place_box->set_size(part->get_size());
    m_place_box->set_position(part->get_position());
    zel::p_interface* h = doors_add_object_mousehandler::host();
    if (!h) {
        return;
    }
    if (zel::object_space* space = h->get_object_space()) {
        space->add_object(m_place_box.get());
    }
    h->set_cursor(UI::cursors::cur_cross);
}

bool add_object_mousehandler::cursor_point(int x, int y, vector3<double>& point) const
{
    zel::p_interface* h = doors_add_object_mousehandler::host();
    camera* view_camera = h ? h->get_view_camera() : nullptr;
    projector* view_projector = h ? h->get_view_projector() : nullptr;
    if (!view_camera || !view_projector) {
        return false;
    }
    point = unproject(vector3<double>(x, y, -0.99), *view_camera, *view_projector);
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

zel::object* add_object_mousehandler::find_reference(int x, int y, zel::sized_object* part)
{
    zel::p_interface* h = doors_add_object_mousehandler::host();
    zel::object_space* space = h ? h->get_object_space() : nullptr;
    camera* view_camera = h ? h->get_view_camera() : nullptr;
    projector* view_projector = h ? h->get_view_projector() : nullptr;
    vector3<double> p;
    if (!part || !space || !view_camera || !view_projector || !cursor_point(x, y, p)) {
        return nullptr;
    }
    std::vector<zel::sized_object*> candidates =
        zel::get_objects_under_cursor_bb(x, y, *space, *view_projector, *view_camera);
    remove_hidden_objects(candidates, h->get_layers());
    for (zel::sized_object* candidate : candidates) {
        if (dynamic_cast<zel::placebox*>(candidate) || candidate == part) {
            continue;
        }
        for (zel::object* o = candidate; o; o = o->get_parent()) {
            part->set_position(round_vector(o->world_to_local(p)));
            if (o->accept_object(part)) {
                return o;
            }
        }
    }
    return nullptr;
}

void add_object_mousehandler::follow_design()
{
    zel::p_interface* h = doors_add_object_mousehandler::host();
    zel::object_space* current = h ? h->get_object_space() : nullptr;
    if (!m_place_box || m_place_box->get_object_space() == current) {
        return;
    }
    // The design the box stood in was closed (it let the box go).
    m_place_box->set_reference(nullptr);
    if (current) {
        current->add_object(m_place_box.get());
    }
}

void add_object_mousehandler::mouse_move(QObject*, shift_state, int x, int y)
{
    vector3<double> p;
    if (!m_place_box || !m_part || !cursor_point(x, y, p)) {
        return;
    }
    follow_design();
    zel::object* reference = find_reference(x, y, m_part.get());
    if (!reference) {
        m_place_box->set_reference(nullptr);
        m_place_box->set_position(round_vector(p));
        m_place_box->set_error_state(1);
    } else {
        m_place_box->set_error_state(0);
        m_place_box->set_reference(reference);
        m_place_box->set_position(reference->world_to_local(round_vector(p)));
    }
    if (zel::p_interface* h = doors_add_object_mousehandler::host()) {
        h->refresh();
    }
}

void add_object_mousehandler::mouse_up(QObject*, mouse_button button, shift_state, int x, int y)
{
    zel::p_interface* h = doors_add_object_mousehandler::host();
    if (button == mb_left && m_part) {
        follow_design();
        zel::object* reference = find_reference(x, y, m_part.get());
        if (!reference || !m_place_box || m_place_box->get_error_state() != 0) {
            zel::beep_refused_placing();
            if (h) {
                h->set_status_text(0, refusal(x, y, reference));
            }
        } else {
            m_part->set_size(m_place_box->get_size());
            m_part->set_position(m_place_box->get_position());
            std::unique_ptr<zel::object> copy(m_part->clone());
            if (!reference->add_object(copy.get())) {
                // The object took the part on the move but not now: nothing placed.
                zel::beep_refused_placing();
                if (h) {
                    h->set_status_text(0, refusal(x, y, reference));
                }
            } else {
                copy.release();
                if (h) {
                    h->push_undo();
                    h->refresh();
                }
            }
        }
    }
    if (m_keep_active && button != mb_right) {
        return;
    }
    // Neutral mode deactivates the tool, which frees the part and the box.
    if (h) {
        h->neutral_mode();
    }
    reset();
}

namespace {

// Where a decor profile goes, for a refusal with no segment under the mouse
// that takes it: onto a segment of a divided door; the Lumo profile onto a
// segment of a door divided vertically. Empty for any other part, and where
// a segment that the rules do not refuse for that is under the mouse.
std::string decor_profile_hint(const zel::object* part, const std::vector<zel::sized_object*>& candidates)
{
    if (!dynamic_cast<const zel::doors::decor_profile*>(part)) {
        return {};
    }
    const bool vertical_only = dynamic_cast<const zel::doors::decor_profile_lumo_vert_segmented*>(part) != nullptr;
    const zel::doors::segment* under = nullptr;
    for (const zel::sized_object* c : candidates) {
        for (const zel::object* o = c; o && !under; o = o->get_parent()) {
            under = dynamic_cast<const zel::doors::segment*>(o);
        }
    }
    const auto* filling = under ? dynamic_cast<const zel::doors::segmented_filling*>(under->get_parent()) : nullptr;
    if (vertical_only && (!under || (filling && !filling->is_vertically_segmented()))) {
        return catalogue_translations.get_string("HINT_PLACE_DECOR_ON_VERTICAL_SEGMENT");
    }
    return under ? std::string() : catalogue_translations.get_string("HINT_PLACE_DECOR_ON_SEGMENT");
}

} // namespace

std::string add_object_mousehandler::refusal(int x, int y, const zel::object* reference) const
{
    zel::p_interface* h = doors_add_object_mousehandler::host();
    zel::object_space* space = h ? h->get_object_space() : nullptr;
    camera* view_camera = h ? h->get_view_camera() : nullptr;
    projector* view_projector = h ? h->get_view_projector() : nullptr;
    const std::string part = refusal_subject(m_part.get(), m_place_box.get());
    if (reference) {
        return catalogue_text_with("ERR_PLACE_REFUSED", {part, reference->get_display_name()});
    }
    std::vector<zel::sized_object*> candidates;
    if (space && view_camera && view_projector) {
        candidates = zel::get_objects_under_cursor_bb(x, y, *space, *view_projector, *view_camera);
        remove_hidden_objects(candidates, h->get_layers());
    }
    std::erase_if(candidates, [this](const zel::sized_object* c) {
        return dynamic_cast<const zel::placebox*>(c) || c == m_part.get();
    });
    if (candidates.empty()) {
        return catalogue_text_with("ERR_PLACE_NOTHING_UNDER_MOUSE", {part});
    }
    // A door goes only into a system whose doors are of its own class.
    if (const auto* dropped = dynamic_cast<const zel::doors::door*>(m_part.get())) {
        for (const zel::object* o = candidates.front(); o; o = o->get_parent()) {
            const auto* group = dynamic_cast<const zel::doors::door_group*>(o);
            const zel::doors::door* first = group ? group->get_door(0) : nullptr;
            if (first && typeid(*first) != typeid(*dropped)) {
                return catalogue_translations.get_string("ERR_DOOR_OTHER_STYLE");
            }
        }
    }
    // The part under the mouse by its name (a part without one of its own,
    // such as the door group, shows its class and is passed over).
    const zel::sized_object* named = candidates.front();
    for (const zel::sized_object* c : candidates) {
        if (c->get_display_name() != c->class_id()) {
            named = c;
            break;
        }
    }
    if (const std::string hint = decor_profile_hint(m_part.get(), candidates); !hint.empty()) {
        return catalogue_text_with("ERR_PLACE_NO_CARRIER_HINT", {part, named->get_display_name(), hint});
    }
    return catalogue_text_with("ERR_PLACE_NO_CARRIER", {part, named->get_display_name()});
}

void add_object_mousehandler::deactivate()
{
    reset();
}
