// zel::object_space: construction, events, the object map and the wall map,
// ownership of top-level objects, selection and the clear operations.
#include "modelbase/space/object_space.h"

#include "modelbase/space/wall_obstacle.h"

#include "modelbase/debug.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/object.h"
#include "modelbase/objects/object_numbers.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/env_pass.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <utility>

namespace zel {

object_space::object_space(translation_repository* repository)
    : room_object(repository), plan_camera(repository), front_camera(repository),
      m_messenger(std::make_unique<messaging_object>())
{
    forget_object_entries();
    plan_camera.set_position({0.0, get_height() + 20000.0, 0.0});
    plan_camera.set_direction({0.0, -1.0, 0.0});
    plan_camera.set_updir({0.0, 0.0, -1.0});
    front_camera.set_position({0.0, get_height() / 2.0, 0.0});
    front_camera.set_direction({0.0, 0.0, -1.0});
    front_camera.set_updir({0.0, 1.0, 0.0});
    set_default_lighting();
}

object_space::~object_space()
{
    m_destroying = true;
    // What the environment passes noted of the objects goes at once: no pass
    // follows, and the objects leaving are not taken out of its sets and
    // records one by one (nor noted as changed as they are marked to go).
    m_env.reset();
    for (eo_object* o : m_eo_objects) {
        delete o;
    }
    m_eo_objects.clear();
    // Every object goes: the object map and the walls' map go at once when
    // the last one has gone, without taking each entry out on its own (the
    // objects and walls leaving touch them no more, and a search by id finds
    // none of them).
    object_map gone;
    gone.swap(m_objects);
    forget_object_entries();
    wall_map walls_gone;
    walls_gone.swap(m_walls);
    m_entries_gone = true;
    delete_owned(m_owned);
    const std::vector<object*> helpers = std::exchange(m_helpers, {});
    for (object* o : helpers) {
        detail::place_in_space(*o).set(detail::space_place::in_list, false);
    }
    for (object* o : helpers) {
        o->set_object_space(nullptr);
    }
}

// ---- Events ----

void object_space::trigger_OnChanged(object* o)
{
    if (on_view_refresh) {
        on_view_refresh(o);
    }
}

void object_space::request_undo(object* o)
{
    if (on_snapshot) {
        on_snapshot(o);
    }
}

void object_space::request_revert(object* o)
{
    if (on_revert) {
        on_revert(o);
    }
}

// ---- Membership ----

namespace {

// The entry of the id in a map ordered by id, or its end: an id outside the
// range of its keys needs no search (a design's walls and its other objects
// mostly carry ids of different ranges).
template <typename Map>
typename Map::const_iterator find_in_range(const Map& map, const std::string& id)
{
    if (map.empty() || map.key_comp()(id, map.begin()->first) || map.key_comp()(map.rbegin()->first, id)) {
        return map.end();
    }
    return map.find(id);
}

} // namespace

bool object_space::id_taken(const std::string& id, const object* o) const
{
    auto it = find_in_range(m_objects, id);
    if (it != m_objects.end() && it->second != o) {
        return true;
    }
    auto w = find_in_range(m_walls, id);
    return w != m_walls.end() && w->second != o;
}

std::string object_space::unique_id(const object& o, const std::string& wanted) const
{
    if (!wanted.empty() && !id_taken(wanted, &o)) {
        return wanted;
    }
    std::string fresh;
    do {
        fresh = o.get_base_id() + "_" + std::to_string(next_object_number());
    } while (id_taken(fresh, &o));
    get_debug().log(DEBUG_TRACE,
                    "object space: id \"" + wanted + "\" is taken; the object gets \"" + fresh + "\"");
    return fresh;
}

void object_space::trees_changed()
{
    if (m_env) {
        ++m_env->tree_revision;
        ++m_env->geometry_revision;
    }
}

std::optional<std::string> object_space::object_entering(object& o)
{
    env_pass_state& s = env();
    ++s.geometry_revision;
    ++s.tree_revision;
    // Before a pass over every object (a design read) no object needs noting.
    if (!s.whole || s.running) {
        s.moved.insert(&o);
    }
    if (s.running && !s.settling) {
        s.moves.push_back({&o, s.order});
    }
    detail::space_place place = detail::place_in_space(o);
    std::optional<std::string> renamed_from;
    if (auto* w = dynamic_cast<wall*>(&o)) {
        // One search of the walls' map finds whether the id is free and
        // where it goes (the object map is searched only within its range).
        const std::string& wanted = o.get_id();
        auto at = m_walls.end();
        if (!wanted.empty() && find_in_range(m_objects, wanted) == m_objects.end()) {
            at = m_walls.lower_bound(wanted);
            if (at == m_walls.end() || at->first != wanted) {
                at = m_walls.emplace_hint(at, wanted, w);
            } else if (at->second != w) {
                at = m_walls.end();
            }
        }
        if (at == m_walls.end()) {
            if (std::string fresh = unique_id(o, wanted); fresh != place.id) {
                renamed_from = std::exchange(place.id, std::move(fresh));
            }
            m_walls[place.id] = w;
        }
        place.set(detail::space_place::in_walls, true);
        if (!m_reading) {
            recalc_floor();
        }
        announce(o, MSG_ID_OBJECT_ADD);
        return renamed_from;
    }
    // One search of the object map (none beside an entry put in last) finds
    // whether the id is free and where it goes.
    const std::string& wanted = o.get_id();
    bool taken = false;
    if (wanted.empty() || find_in_range(m_walls, wanted) != m_walls.end()) {
        taken = true;
    } else if (const auto at = place_object_entry(wanted, o, taken); !taken) {
        note_recent_entry(at); // the object keeps its id: none is answered
        place.entry = at;
        place.set(detail::space_place::in_map, true);
    }
    if (taken) {
        // The entry is keyed by the object's own id: it carries the fresh one first.
        std::string fresh = unique_id(o, wanted);
        renamed_from = std::exchange(place.id, std::move(fresh));
        enter_object_entry(o);
    }
    if (dynamic_cast<const wall_obstacle*>(&o)) {
        add_wall_obstacle(o);
    }
    announce(o, MSG_ID_OBJECT_ADD);
    return renamed_from;
}

void object_space::enter_object_entry(object& o)
{
    detail::space_place place = detail::place_in_space(o);
    forget_object_entries();
    place.entry = m_objects.emplace(object_id_key(place.id), &o).first;
    place.set(detail::space_place::in_map, true);
}

void object_space::add_wall_obstacle(object& o)
{
    detail::space_place place = detail::place_in_space(o);
    place.obstacle_index = static_cast<std::uint32_t>(m_wall_obstacles.size());
    m_wall_obstacles.push_back(&o);
    place.set(detail::space_place::wall_obstacle, true);
}

void object_space::remove_wall_obstacle(object& o)
{
    detail::space_place place = detail::place_in_space(o);
    place.set(detail::space_place::wall_obstacle, false);
    object* last = m_wall_obstacles.back();
    m_wall_obstacles[place.obstacle_index] = last;
    detail::place_in_space(*last).obstacle_index = place.obstacle_index;
    m_wall_obstacles.pop_back();
}

object_space::object_map::iterator object_space::place_object_entry(const std::string& id, object& o, bool& taken)
{
    // Right after an entry put in last, where the id lies between it and the next one.
    for (const object_map::iterator recent : m_recent_entries) {
        if (recent != m_objects.end() && recent->first < id) {
            const auto next = std::next(recent);
            if (next == m_objects.end() || id < next->first) {
                taken = false;
                return m_objects.emplace_hint(next, object_id_key(id), &o);
            }
        }
    }
    const auto at = m_objects.lower_bound(id);
    if (at != m_objects.end() && at->first == id) {
        taken = at->second != &o;
        return at;
    }
    taken = false;
    return m_objects.emplace_hint(at, object_id_key(id), &o);
}

void object_space::erase_object_entry(object_map::iterator it)
{
    if (m_entries_gone) {
        return;
    }
    for (object_map::iterator& recent : m_recent_entries) {
        if (recent == it) {
            recent = m_objects.end();
        }
    }
    m_objects.erase(it);
}

void object_space::note_recent_entry(object_map::iterator at)
{
    // The latest first; one right after an entry kept takes its place (ids
    // of one kind follow one another), any other pushes the oldest out.
    std::size_t keep = recent_entries - 1;
    for (std::size_t i = 0; i < recent_entries; ++i) {
        if (m_recent_entries[i] == m_objects.end() || std::next(m_recent_entries[i]) == at) {
            keep = i;
            break;
        }
    }
    for (std::size_t i = keep; i > 0; --i) {
        m_recent_entries[i] = m_recent_entries[i - 1];
    }
    m_recent_entries[0] = at;
}

void object_space::forget_object_entries()
{
    m_recent_entries.fill(m_objects.end());
}

void object_space::object_destroying(object&)
{
    trees_changed();
}

void object_space::announce(object& o, const char* msg_id)
{
    if (m_clearing || !m_messenger || !m_messenger->has_listeners()) {
        return;
    }
    m_messenger->send_message(refcount_ptr<object_message>(new child_object_message(&o, msg_id, &o)),
                              MSG_CHANNEL_ADD_REMOVE_OBJECT);
}

void object_space::object_leaving(object& o)
{
    if (m_env) {
        env_pass_state& s = *m_env;
        ++s.geometry_revision;
        ++s.tree_revision;
        s.moved.erase(&o);
        s.changed.erase(&o);
        std::erase_if(s.moves, [&o](const env_pass_state::move& m) { return m.moved == &o; });
        if (s.running) {
            s.left_in_pass.insert(&o);
        }
        if (const auto r = s.records.find(&o); r != s.records.end()) {
            if (!m_destroying && !m_clearing) {
                s.vacated.push_back(r->second.own);
            }
            s.records.erase(r);
        }
    }
    bool was_wall = false;
    detail::space_place place = detail::place_in_space(o);
    if (place.has(detail::space_place::wall_obstacle)) {
        remove_wall_obstacle(o);
    }
    if (place.has(detail::space_place::in_map)) {
        place.set(detail::space_place::in_map, false);
        erase_object_entry(place.entry);
    } else if (place.has(detail::space_place::in_walls)) {
        place.set(detail::space_place::in_walls, false);
        if (m_entries_gone) {
            // The walls' map went with the object map.
        } else if (auto w = find_in_range(m_walls, o.get_id()); w != m_walls.end() && w->second == &o) {
            m_walls.erase(w);
            was_wall = true;
        } else {
            // The id changed without notice: find the wall by its address.
            const std::size_t before = m_walls.size();
            std::erase_if(m_walls,
                          [&](const auto& entry) { return static_cast<object*>(entry.second) == &o; });
            was_wall = m_walls.size() != before;
        }
    }
    unlist(o);
    announce(o, MSG_ID_OBJECT_REMOVE);
    if (hover_object == &o) {
        hover_object = nullptr;
    }
    if (m_selected == &o) {
        m_selected = nullptr;
    }
    if (static_cast<object*>(m_measured) == &o || m_measured_reference == &o) {
        m_measured = nullptr;
        m_measured_reference = nullptr;
        m_parent_box_position = m_parent_box_size = vector3<double>();
    }
    if (was_wall && !m_destroying && !m_reading && !m_clearing_walls) {
        recalc_floor();
    }
}

void object_space::object_parented(object& o)
{
    unlist(o);
}

void object_space::unlist(object& o)
{
    detail::space_place place = detail::place_in_space(o);
    if (!place.has(detail::space_place::listed)) {
        return;
    }
    trees_changed();
    const bool owned = place.has(detail::space_place::owned);
    const bool in_list = place.has(detail::space_place::in_list);
    place.set(detail::space_place::listed | detail::space_place::owned | detail::space_place::in_list, false);
    if (in_list) {
        std::vector<object*>& list = owned ? m_owned : m_helpers;
        list.erase(std::find(list.begin(), list.end(), &o));
    } else if (owned && m_deleting_owned > 0) {
        m_gone_early.insert(&o);
    }
}

bool object_space::lists(const object* o) const
{
    return o && o->get_object_space() == this && (detail::place_flags(*o) & detail::space_place::listed) != 0;
}

bool object_space::owns(const object* o) const
{
    return lists(o) && (detail::place_flags(*o) & detail::space_place::owned) != 0;
}

std::string object_space::object_renamed(object& o, const std::string& old_id)
{
    // The walls are searched in the order of their ids.
    trees_changed();
    auto* w = dynamic_cast<wall*>(&o);
    detail::space_place place = detail::place_in_space(o);
    if (w) {
        if (auto it = m_walls.find(old_id); it != m_walls.end() && it->second == w) {
            m_walls.erase(it);
        }
    } else if (place.has(detail::space_place::in_map)) {
        place.set(detail::space_place::in_map, false);
        erase_object_entry(place.entry);
    }
    // The entry is keyed by the object's own id: it carries the id answered first.
    place.id = unique_id(o, o.get_id());
    if (w) {
        m_walls[place.id] = w;
        place.set(detail::space_place::in_walls, true);
    } else {
        enter_object_entry(o);
    }
    return place.id;
}

bool object_space::is_still_here(const std::string& id, const object* o) const
{
    auto it = m_objects.find(id);
    if (it != m_objects.end() && it->second == o) {
        return true;
    }
    auto w = m_walls.find(id);
    return w != m_walls.end() && w->second == o;
}

// ---- Objects ----

bool object_space::add_object(object* o)
{
    if (!o) {
        return false;
    }
    if (lists(o)) {
        return true;
    }
    if (object* parent = o->get_parent()) {
        parent->remove_child_object(o);
    }
    if (object_space* other = o->get_object_space(); other && other != this) {
        other->remove_object(o);
    }
    const bool owned = o->is_physical_object();
    trees_changed();
    (owned ? m_owned : m_helpers).push_back(o);
    detail::place_in_space(*o).set(detail::space_place::listed | detail::space_place::in_list, true);
    detail::place_in_space(*o).set(detail::space_place::owned, owned);
    m_gone_early.erase(o);
    o->set_object_space(this);
    return true;
}

object* object_space::remove_object(object* o)
{
    if (!lists(o)) {
        return nullptr;
    }
    unlist(*o);
    o->set_object_space(nullptr);
    return o;
}

object* object_space::find_object(const std::string& id) const
{
    auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : it->second;
}

std::vector<object*> object_space::get_toplevel_objects() const
{
    std::vector<object*> result;
    for (object* o : m_owned) {
        if (!dynamic_cast<wall*>(o)) {
            result.push_back(o);
        }
    }
    result.insert(result.end(), m_helpers.begin(), m_helpers.end());
    return result;
}

std::vector<const wall_obstacle*> object_space::get_wall_obstacles() const
{
    std::vector<const wall_obstacle*> found;
    found.reserve(m_wall_obstacles.size());
    for (const object* o : m_wall_obstacles) {
        if (const auto* w = dynamic_cast<const wall_obstacle*>(o)) {
            found.push_back(w);
        }
    }
    std::sort(found.begin(), found.end(),
              [](const wall_obstacle* a, const wall_obstacle* b) { return a->get_id() < b->get_id(); });
    return found;
}

std::vector<object*> object_space::get_bounding_objects() const
{
    std::vector<object*> result;
    for (object* o : get_toplevel_objects()) {
        if (o->is_physical_object() && dynamic_cast<sized_object*>(o)) {
            result.push_back(o);
        }
    }
    return result;
}

void object_space::select(object* o)
{
    if (m_selected && m_selected != o) {
        m_selected->deselect();
    }
    m_selected = o;
    if (o) {
        o->select();
    }
}

void object_space::del_object_primitives(object* o)
{
    if (!o || o->get_object_space() != this) {
        return;
    }
    if (!remove_object(o)) {
        if (object* parent = o->get_parent()) {
            parent->remove_child_object(o);
        }
    }
}

std::vector<primitives::basic_object*> object_space::get_primitives(unsigned mask)
{
    std::vector<primitives::basic_object*> result;
    auto collect = [&](auto& self, object* o) -> void {
        for (primitives::basic_object* p : o->get_primitives(mask)) {
            result.push_back(p);
        }
        for (object* child : o->get_child_objects()) {
            self(self, child);
        }
    };
    for (wall* w : walls_in_order()) {
        collect(collect, w);
    }
    for (primitives::basic_object* p : room_object::get_primitives(mask)) {
        result.push_back(p);
    }
    for (object* o : m_owned) {
        if (!dynamic_cast<wall*>(o)) {
            collect(collect, o);
        }
    }
    return result;
}

// The victims still owned leave m_owned together first; then each is deleted
// unless an earlier one's deletion took it away (deleted or moved) already.
namespace {

// How many objects ahead the deletion asks for the memory of the next ones.
constexpr std::size_t objects_fetched_ahead = 8;

} // namespace

void object_space::delete_owned(std::vector<object*> victims)
{
    ++m_deleting_owned;
    // Everything doomed is marked before anything goes, so that what a dying
    // object does to the others it links to spares those that die with it.
    std::vector<object*> doomed;
    doomed.reserve(victims.size());
    for (std::size_t i = 0; i < victims.size(); ++i) {
        // The objects of a large design lie far apart, out of the caches: the
        // listing of the ones a few places on is asked for while this one is marked.
        if (i + objects_fetched_ahead < victims.size()) {
            __builtin_prefetch(&detail::place_in_space(*victims[i + objects_fetched_ahead]).flags);
        }
        object* o = victims[i];
        detail::space_place place = detail::place_in_space(*o);
        if (owns(o) && place.has(detail::space_place::in_list)) {
            place.set(detail::space_place::in_list, false);
            doomed.push_back(o);
            o->mark_for_delete(true);
        }
    }
    trees_changed();
    // Each doomed object is one of the list's (once): all of them, or those no longer in it.
    if (doomed.size() == m_owned.size()) {
        m_owned.clear();
    } else {
        std::erase_if(m_owned,
                      [](object* o) { return !detail::place_in_space(*o).has(detail::space_place::in_list); });
    }
    const bool was_clearing = m_clearing;
    m_clearing = true;
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // As above: the object a few places on is asked for while this one goes.
        if (i + objects_fetched_ahead < doomed.size()) {
            __builtin_prefetch(doomed[i + objects_fetched_ahead]);
        }
        object* o = doomed[i];
        // Taken away by an earlier one's deletion: deleted (only its address is left) or moved.
        if (m_gone_early.count(o) == 0 && owns(o)) {
            // Its own deletion ends its listing: it is not one that went early.
            detail::place_in_space(*o).set(detail::space_place::listed | detail::space_place::owned, false);
            delete o;
        }
    }
    if (--m_deleting_owned == 0) {
        m_gone_early.clear();
    }
    m_clearing = was_clearing;
}

// ---- Clearing ----

void object_space::clear()
{
    request_whole_env_pass();
    std::vector<object*> victims;
    for (object* o : m_owned) {
        if (!dynamic_cast<wall*>(o)) {
            victims.push_back(o);
        }
    }
    delete_owned(victims);
    m_guides.clear();
    m_guide_set.clear();
    m_guide_selected = false;
    m_remarks.clear();
    hover_remark = -1;
    m_symbols.clear();
    m_color_extensions.clear();
    for (eo_object* o : m_eo_objects) {
        delete o;
    }
    m_eo_objects.clear();
    window3d_camera.reset();
}

void object_space::clear_furniture()
{
    std::vector<object*> victims;
    for (object* o : m_owned) {
        if (!dynamic_cast<wall*>(o) && !dynamic_cast<obstacle*>(o)) {
            victims.push_back(o);
        }
    }
    delete_owned(victims);
    m_remarks.clear();
    hover_remark = -1;
    for (eo_object* o : m_eo_objects) {
        delete o;
    }
    m_eo_objects.clear();
}

void object_space::clear_room()
{
    clear();
    room_object::clear();
}

// ---- Extra orderable objects ----

void object_space::add_eo_object(eo_object* o)
{
    if (o && std::find(m_eo_objects.begin(), m_eo_objects.end(), o) == m_eo_objects.end()) {
        m_eo_objects.push_back(o);
    }
}

bool object_space::delete_eo_object(int index)
{
    if (index < 0 || index >= static_cast<int>(m_eo_objects.size())) {
        return false;
    }
    eo_object* o = m_eo_objects[index];
    m_eo_objects.erase(m_eo_objects.begin() + index);
    delete o;
    return true;
}

bool object_space::replace_eo_object(int index, eo_object* o)
{
    if (!o || index < 0 || index >= static_cast<int>(m_eo_objects.size())) {
        return false;
    }
    if (m_eo_objects[index] != o) {
        delete m_eo_objects[index];
        m_eo_objects[index] = o;
    }
    return true;
}

} // namespace zel
