// The door group: its doors in left-to-right order, their subgroups, adding,
// inserting, creating and deleting doors, and its keys in a design file.
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_group_table.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/feedback.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/model/find_descendants.h"
#include "modelbase/debug.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"
#include "util/zel_assert.h"

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <cmath>
#include <typeinfo>

namespace doors_door_group {

using zel::doors::door;

// The children of the object's copy that stand where the source's children
// of those ids stand (a copy holds copies of the children in the same order).
std::vector<std::string> ids_in_copy(const zel::object& source, const zel::object& copy,
                                     const std::vector<std::string>& ids)
{
    // The ids are matched by place, because the copied children are found under ids of their own.
    // With source children a, b, c, copied children p, q, r and the ids c, a, the result is r, p:
    // the order of the ids is kept. An id without a child is left out, so the result can be
    // shorter.
    const zel::object::child_list& from = source.get_child_objects();
    const zel::object::child_list& to = copy.get_child_objects();
    std::vector<std::string> mapped;
    for (const std::string& id : ids) {
        for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
            if (from[i]->get_id() == id) {
                mapped.push_back(to[i]->get_id());
                break;
            }
        }
    }
    return mapped;
}

// Both edges count as inside, so where two doors overlap or touch, both contain the x.
bool contains_x(const door& d, int x)
{
    return d.get_position().x <= x && x <= d.get_position().x + d.get_width();
}

// The fewest and the most doors of the prototype's style that cover an
// opening w wide: the widest doors and the narrowest ones, each pair
// overlapping. A style whose widths do not exceed its overlap makes one door.
std::pair<double, double> door_count_range(const door& prototype, int w)
{
    // n doors of width m cover n·m − (n − 1)·o, which reaches w when n is at least (w − o) / (m −
    // o). For w 30000, overlap 300, widest 12000 and narrowest 5000, the fewest are 29700 / 11700
    // = 2.54, rounded up to 3, and the most 29700 / 4700 = 6.32, rounded down to 6. Doubles keep
    // the fractions that the rounding needs. For w no larger than the overlap the fewest can be 0
    // or less; the callers raise it to 1.
    const double o = prototype.get_overlap();
    const double most_width = prototype.get_max_division_width();
    const double least_width = prototype.get_min_width();
    const double fewest = most_width > o ? std::ceil((w - o) / (most_width - o)) : 1.0;
    // n doors at their least width cover n·least − (n − 1)·o: the most that fit.
    const double most = least_width > o ? std::floor((w - o) / (least_width - o)) : fewest;
    return {fewest, most};
}

// The guiders of the object (a frame or a door group) built again.
void rebuild_guiders(zel::object* o)
{
    if (o) {
        zel::doors::guider_builder(o->get_repository()).update_guiders(o);
    }
}

} // namespace doors_door_group

namespace zel::doors {

// ---- Construction and copy ----

door_group::door_group(translation_repository* repository) : sloped_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
    // One subgroup stands here from the start, so index 0 exists before set_subgroups or a design
    // file replaces the list.
    m_subgroups.push_back(subgroup());
}

// The base is constructed first and brings the copied children, which ids_in_copy then needs to
// translate the door ids. The factory pointer and the placement strategy are shared with the
// source. The lookup table and the hints are not taken over, as they describe the source's
// children.
door_group::door_group(const door_group& other)
    : sloped_object(other), m_door_ids(doors_door_group::ids_in_copy(other, *this, other.m_door_ids)),
      m_factory(other.m_factory), m_dps(other.m_dps), m_subgroups(other.m_subgroups)
{
}

door_group::~door_group() = default;

std::string door_group::get_display_name() const
{
    return system_part_display_name(*this);
}

object* door_group::do_clone() const
{
    return new door_group(*this);
}

std::string door_group::class_id() const
{
    return qrv_door_group;
}

// Passed up, the group is visited as a sized object, not as a sloped one.
bool door_group::accept(visitor& v, bool go_up)
{
    return visit_as<door_group>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

// ---- Doors ----

unsigned door_group::get_door_count() const
{
    return static_cast<unsigned>(m_door_ids.size());
}

door* door_group::get_door(unsigned index) const
{
    ZEL_ASSERT(index < m_door_ids.size());
    // While a lookup_scope is open its table answers; otherwise the door is found through the
    // remembered child places. A child that is no door reads as null, so callers have to test the
    // result.
    if (const door_table* t = m_lookup.table) {
        return index < t->doors.size() ? const_cast<door*>(t->doors[index]) : nullptr;
    }
    return dynamic_cast<door*>(door_child(index));
}

object* door_group::door_child(unsigned index) const
{
    if (index >= m_door_ids.size()) {
        return nullptr;
    }
    const std::string& id = m_door_ids[index];
    const child_list& children = get_child_objects();
    // The remembered places are a guess that is checked against the id at each use. Code that
    // changes the children or the door order therefore need not reset them: a stale place fails
    // the check and leads to a rebuild.
    std::vector<std::size_t>& places = m_hints.child_place;
    const auto holds = [&] {
        return index < places.size() && places[index] < children.size() && children[places[index]]->get_id() == id;
    };
    if (!holds()) {
        // The rebuild finds the places of all doors at once, so a walk over the doors costs one
        // pass over the children instead of a search per door.
        std::unordered_map<std::string, std::size_t> by_id;
        by_id.reserve(children.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            by_id.emplace(children[i]->get_id(), i); // the first child of an id, as get_child_object
        }
        // The number of children serves as the mark for "not found", since it fails the range test
        // in holds().
        places.assign(m_door_ids.size(), children.size());
        for (std::size_t i = 0; i < m_door_ids.size(); ++i) {
            const auto found = by_id.find(m_door_ids[i]);
            if (found != by_id.end()) {
                places[i] = found->second;
            }
        }
        if (!holds()) {
            return nullptr;
        }
    }
    return children[places[index]];
}

object* door_group::child_at(std::vector<std::string>::const_iterator place) const
{
    // The iterator has to point into m_door_ids. Its end gives an index equal to the door count,
    // which yields null on both paths.
    const auto index = static_cast<unsigned>(place - m_door_ids.cbegin());
    if (const door_table* t = m_lookup.table) {
        return index < t->doors.size() ? const_cast<door*>(t->doors[index]) : nullptr;
    }
    return door_child(index);
}

unsigned door_group::index_of_id(const std::string& id) const
{
    // This hint is verified before use like the child places. An id the group does not hold gives
    // the door count, which the callers compare against; each such question builds the index
    // again.
    std::unordered_map<std::string, unsigned>& index = m_hints.index;
    const auto holds = [&] {
        const auto at = index.find(id);
        return at != index.end() && at->second < m_door_ids.size() && m_door_ids[at->second] == id;
    };
    if (!holds()) {
        index.clear();
        index.reserve(m_door_ids.size());
        for (std::size_t i = 0; i < m_door_ids.size(); ++i) {
            index.emplace(m_door_ids[i], static_cast<unsigned>(i)); // the first place of an id
        }
        if (!holds()) {
            return static_cast<unsigned>(m_door_ids.size());
        }
    }
    return index.find(id)->second;
}

// ---- Lookup scopes ----


door_group::table_holder::~table_holder()
{
    // Frees a table that is still there when the holder goes; after the last scope has ended the
    // pointer is null and this does nothing.
    delete table;
}

door_group::lookup_scope::lookup_scope(const door_group& group) : m_group(group)
{
    // Scopes on one group may nest: the first builds the table and the inner ones just count. The
    // table is a snapshot of the doors, their order and their tracks, so none of these may change
    // while a scope is open, or the lookups answer from the old state.
    table_holder& holder = group.m_lookup;
    if (holder.scopes++ > 0) {
        return;
    }
    auto* t = new door_table;
    std::unordered_map<std::string, const object*> children;
    for (const object* child : group.get_child_objects()) {
        children.emplace(child->get_id(), child);
    }
    const std::size_t n = group.m_door_ids.size();
    t->doors.resize(n, nullptr);
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = children.find(group.m_door_ids[i]);
        // An id without a child, or with a child that is no door, keeps a null entry, so that the
        // table's indexes stay those of m_door_ids.
        const door* d = c == children.end() ? nullptr : dynamic_cast<const door*>(c->second);
        t->doors[i] = d;
        if (d) {
            t->index.emplace(d, static_cast<unsigned>(i));
        }
    }
    // For each track and each place, the index of the nearest door on that track to the left and
    // to the right, −1 for none. The entry is written before the door itself is considered, so a
    // door does not find itself. Doors on the tracks 0, 1, 0, 1 give for track 0 the previous
    // doors −1, 0, 0, 2 and the next doors 2, 2, −1, −1.
    for (unsigned track = 0; track < 3; ++track) {
        t->previous[track].assign(n, -1);
        t->next[track].assign(n, -1);
        int last = -1;
        for (std::size_t i = 0; i < n; ++i) {
            t->previous[track][i] = last;
            if (t->doors[i] && t->doors[i]->get_track_index() == track) {
                last = static_cast<int>(i);
            }
        }
        last = -1;
        // The index is unsigned, so it is tested before it steps down: the body runs from n − 1 to
        // 0, and not at all for an empty group.
        for (std::size_t i = n; i-- > 0;) {
            t->next[track][i] = last;
            if (t->doors[i] && t->doors[i]->get_track_index() == track) {
                last = static_cast<int>(i);
            }
        }
    }
    t->reach[0].assign(n, INT_MIN);
    t->reach[1].assign(n, INT_MIN);
    // Handed over last, so that lookups do not meet a half-built table.
    holder.table = t;
}

door_group::lookup_scope::~lookup_scope()
{
    // The last scope to end drops the table, and the null pointer sends lookups back to the
    // children. The next scope builds a new one.
    table_holder& holder = m_group.m_lookup;
    if (--holder.scopes == 0) {
        delete holder.table;
        holder.table = nullptr;
    }
}

const door* door_group::door_at(unsigned index) const
{
    // Unlike get_door, this takes an index past the end and answers null.
    if (const door_table* t = m_lookup.table) {
        return index < t->doors.size() ? t->doors[index] : nullptr;
    }
    return index < m_door_ids.size() ? dynamic_cast<const door*>(door_child(index)) : nullptr;
}

unsigned door_group::get_door_index(const door* d) const
{
    // The door must belong to the group, which is asserted; has_door answers that question first.
    // With a table the door is matched by its address, without one by its id.
    if (const door_table* t = m_lookup.table) {
        const auto at = d ? t->index.find(d) : t->index.end();
        ZEL_ASSERT(at != t->index.end());
        return at->second;
    }
    const unsigned index = d ? index_of_id(d->get_id()) : static_cast<unsigned>(m_door_ids.size());
    ZEL_ASSERT(index < m_door_ids.size());
    return index;
}

bool door_group::has_door(const door* d) const
{
    if (const door_table* t = m_lookup.table) {
        return d && t->index.count(d) != 0;
    }
    return d && index_of_id(d->get_id()) < m_door_ids.size();
}

void door_group::set_placement_strategy(const refcount_ptr<door_placement_strategy>& strategy)
{
    m_dps = strategy;
}

unsigned door_group::get_subgroup_count() const
{
    return static_cast<unsigned>(m_subgroups.size());
}

std::vector<subgroup>::const_iterator door_group::begin_subgroups() const
{
    return m_subgroups.begin();
}

std::vector<subgroup>::const_iterator door_group::end_subgroups() const
{
    return m_subgroups.end();
}

door_group::door_id_iterator door_group::begin_doors() const
{
    return door_id_iterator(this, m_door_ids.begin());
}

door_group::door_id_iterator door_group::end_doors() const
{
    return door_id_iterator(this, m_door_ids.end());
}

// The run of a subgroup is the doors next to each other that carry its
// index, from the first of them: a subgroup without doors between two with
// doors has an empty run and takes none of the later subgroups' doors.
door_group::door_id_iterator door_group::subgroup_doors_begin(unsigned index) const
{
    for (auto at = m_door_ids.cbegin(); at != m_door_ids.cend(); ++at) {
        const auto* d = dynamic_cast<const door*>(child_at(at));
        if (d && d->get_subgroup() == static_cast<int>(index)) {
            return door_id_iterator(this, at);
        }
    }
    // A subgroup without doors begins at the end, and subgroup_doors_end then stops there too.
    // With doors in the subgroups 0, 0, 2, the run of 1 is empty and the run of 2 holds the third
    // door.
    return end_doors();
}

door_group::door_id_iterator door_group::subgroup_doors_end(unsigned index) const
{
    auto at = subgroup_doors_begin(index).position();
    while (at != m_door_ids.cend()) {
        const auto* d = dynamic_cast<const door*>(child_at(at));
        if (!d || d->get_subgroup() != static_cast<int>(index)) {
            break;
        }
        ++at;
    }
    return door_id_iterator(this, at);
}

std::vector<door*> door_group::get_subgroup_doors(unsigned index) const
{
    std::vector<door*> run;
    for (auto it = subgroup_doors_begin(index), end = subgroup_doors_end(index); it != end; ++it) {
        if (door* d = *it) {
            run.push_back(d);
        }
    }
    return run;
}

void door_group::append_door(door* d)
{
    insert_door(d, m_door_ids.end());
    remove_grips_and_locks();
}

void door_group::insert_door(door* d, std::vector<std::string>::iterator before)
{
    // The order from left to right is kept in m_door_ids, not in the child list. Track 0 is a
    // starting value: callers set track and subgroup after this call. The insertion invalidates
    // iterators into m_door_ids, including the one passed in.
    add_child_object(d);
    d->set_track_index(0);
    m_door_ids.insert(before, d->get_id());
}

std::vector<std::string>::iterator door_group::find_door_at(int x)
{
    // The ids are walked from the left, so where two doors overlap at x the left one is found.
    return std::find_if(m_door_ids.begin(), m_door_ids.end(), [this, x](const std::string& id) {
        const auto* d = dynamic_cast<const door*>(get_child_object(id));
        return d && doors_door_group::contains_x(*d, x);
    });
}

void door_group::insert_door_at(door* d, int x)
{
    // The new door goes in front of the one that covers x. When none does, it is not added and
    // stays with the caller.
    auto at = find_door_at(x);
    if (at == m_door_ids.end()) {
        return;
    }
    // The subgroup is read before the insertion, after which the iterator is no longer valid.
    const door* under = dynamic_cast<const door*>(get_child_object(*at));
    const int sub = under ? under->get_subgroup() : 0;
    insert_door(d, at);
    d->set_subgroup(sub);
    remove_grips_and_locks();
}

void door_group::remove_grips_and_locks()
{
    delete_collected(*this, find_descendants<grip>(this));
    delete_collected(*this, find_descendants<lock>(this));
}

void door_group::clear_doors()
{
    // This deletes every child of the group, not just the doors. The ids are emptied with them so
    // that none names a child that is gone.
    clear_child_objects();
    m_door_ids.clear();
}

void door_group::create_doors(const door* templ, int count)
{
    // With a template each door is a clone of it and the template stays the caller's; without one
    // the factory builds them. The count is a wish, and −1 means none.
    const int gap = get_door_gap();
    const auto make = [this, templ]() -> door* {
        if (templ) {
            return dynamic_cast<door*>(templ->clone());
        }
        return m_factory ? m_factory->build_door() : nullptr;
    };
    for (unsigned k = 0; k < m_subgroups.size(); ++k) {
        const int w = m_subgroups[k].right - m_subgroups[k].left;
        door* first = make();
        if (!first) {
            log_error("door group " + get_id() + " has no door style; no doors are made");
            remove_grips_and_locks();
            return;
        }
        const auto [fewest, most] = doors_door_group::door_count_range(*first, w);
        // A stretch too narrow for one door with a gap on both sides stays empty. At a least width
        // of 5000 and a gap of 50, a stretch of 5000 gets no door, as 5100 are needed. The
        // subgroups after it keep their own index.
        if (fewest <= 1 && first->get_min_width() + 2 * gap > w) {
            delete first;
            continue;
        }
        // The count starts at the fewest doors that cover the stretch, then rises to the number of
        // tracks and to the wished count, each if it is larger and the stretch can take it. With 3
        // to 6 doors possible and 2 tracks, a wish of 5 gives 5, while a wish of 7 is ignored, not
        // cut to 6, and gives 3.
        int doors = static_cast<int>(std::max(1.0, fewest));
        const int tracks = m_dps ? static_cast<int>(m_dps->get_track_count()) : 1;
        if (tracks > doors && tracks <= most) {
            doors = tracks;
        }
        if (count > doors && count <= most) {
            doors = count;
        }
        // The grips and locks go once, below, not after every door.
        insert_door(first, m_door_ids.end());
        first->set_subgroup(static_cast<int>(k));
        for (int i = 1; i < doors; ++i) {
            door* d = make();
            if (!d) {
                break;
            }
            insert_door(d, m_door_ids.end());
            // The place is counted anew in each subgroup, whose first door keeps track 0 from
            // insert_door. The cap at 2 holds the track within the three that the lookup table
            // covers.
            d->set_track_index(m_dps ? std::min(2U, m_dps->get_track_for_door(static_cast<unsigned>(i))) : 0);
            d->set_subgroup(static_cast<int>(k));
        }
    }
    remove_grips_and_locks();
    // The layout runs once all doors stand in the group with their tracks and subgroups.
    layout_doors(true);
}

void door_group::set_subgroups(const std::vector<subgroup>& subgroups)
{
    m_subgroups = subgroups;
    ensure_subgroups();
    const door* first = m_door_ids.empty() ? nullptr : get_door(0);
    // The first door is cloned before clear_doors deletes it. The clone carries the door's style
    // and settings over to the new doors; a group without doors falls back on the factory. As
    // create_doors clones it again, it is deleted here.
    door* templ = first ? dynamic_cast<door*>(first->clone()) : nullptr;
    clear_doors();
    create_doors(templ, -1);
    delete templ;
}

int door_group::count_overlaps() const
{
    int overlaps = 0;
    const door* previous = nullptr;
    // Neighbours overlap when they share a subgroup and run on different tracks. Three doors on
    // the tracks 0, 1, 0 in one subgroup give 2. A null entry breaks the chain, so no overlap is
    // counted on either side of it.
    for (auto it = begin_doors(); it != end_doors(); ++it) {
        const door* d = *it;
        if (d && previous && previous->get_subgroup() == d->get_subgroup() &&
            previous->get_track_index() != d->get_track_index()) {
            ++overlaps;
        }
        previous = d;
    }
    return overlaps;
}

void door_group::clear_side_dampers()
{
    const system* s = find_parent_system(this);
    if (!s) {
        return;
    }
    // On a side where another system adjoins, all doors of the group lose their damper for that
    // side. Without a parent system nothing changes.
    for (bool right : {false, true}) {
        if (s->get_neighbour(right)) {
            for (auto it = begin_doors(); it != end_doors(); ++it) {
                if (door* d = *it) {
                    d->set_damper(right, false);
                }
            }
        }
    }
}

unsigned door_group::arrange_door_aids()
{
    for (auto it = begin_doors(); it != end_doors(); ++it) {
        if (door* d = *it) {
            d->arrange_aids();
        }
    }
    return get_door_count();
}

// ---- Dropping, adding and deleting doors ----

bool door_group::accept_object(object* o)
{
    const auto* dropped = dynamic_cast<const door*>(o);
    // A door can be dropped only onto a door that is already there: that one gives the place and
    // the subgroup, so an empty group takes none.
    if (!dropped || m_door_ids.empty()) {
        return false;
    }
    const int x = dropped->get_position().x;
    auto at = find_door_at(x);
    if (at == m_door_ids.end()) {
        return false;
    }
    const door* under = dynamic_cast<const door*>(get_child_object(*at));
    const door* first = get_door(0);
    // The classes must be exactly the same, so a derived door class is refused as well. A negative
    // subgroup is turned away before the cast to unsigned below.
    if (!first || !under || typeid(*dropped) != typeid(*first) || under->get_subgroup() < 0) {
        return false;
    }
    const auto sub = static_cast<unsigned>(under->get_subgroup());
    // The doors there and the new one must fit at their least width. With 2 doors, a least width
    // of 5000 and a required width of 16000, 3 · 5000 = 15000 fits; at 14000 it does not. The
    // product is formed in long long so that it cannot overflow an int.
    const long long n = static_cast<long long>(get_subgroup_doors(sub).size());
    // Signed: a stretch eaten up by the offsets and gaps takes no door (D-612).
    return (n + 1) * dropped->get_min_width() <= static_cast<long long>(get_required_door_width(sub));
}

bool door_group::do_add_object(object* child, bool& handled)
{
    auto* d = dynamic_cast<door*>(child);
    if (!d || !accept_object(d)) {
        log_error("door group " + get_id() + " was given " + (child ? child->get_id() : std::string("nothing")) +
                  ", which it does not take");
        return false;
    }
    // The order is saved before the attempt, because only the layout shows whether the door fits.
    // On false the door is still the caller's; on true it is a child of the group.
    const std::vector<std::string> before = m_door_ids;
    insert_door_at(d, d->get_position().x);
    const std::vector<bool> laid_out = layout_subgroups(true);
    const auto sub = static_cast<std::size_t>(std::max(0, d->get_subgroup()));
    if (sub >= laid_out.size() || !laid_out[sub]) {
        // The doors of the subgroup cannot take one more: the door goes back
        // to the caller and the others are fitted again.
        remove_child_object(d);
        // Removing the child does not touch the id list, so the saved order is put back before the
        // remaining doors are laid out. Otherwise the layout would meet an id without a child.
        m_door_ids = before;
        layout_doors(false);
        log_error("door group " + get_id() + ": door " + d->get_id() + " does not fit in its stretch; it is not added");
        return false;
    }
    // The system chain and the guiders follow once the door is certain to stay, so a refused door
    // leaves them alone.
    if (system* s = find_parent_system(this)) {
        update_chain(s);
    }
    doors_door_group::rebuild_guiders(get_parent());
    handled = true;
    return true;
}

bool door_group::delete_child(object* child)
{
    auto at = child ? std::find(m_door_ids.begin(), m_door_ids.end(), child->get_id()) : m_door_ids.end();
    if (at == m_door_ids.end()) {
        return false;
    }
    auto* d = dynamic_cast<door*>(get_child_object(*at));
    // Only the id is taken out at first, while the door remains a child. Each refusal below can
    // therefore undo the attempt by putting the saved list back.
    const std::vector<std::string> saved = m_door_ids;
    m_door_ids.erase(at);
    const auto sub = static_cast<std::size_t>(d ? std::max(0, d->get_subgroup()) : 0);
    // The others must cover the stretch without it: a layout that had to add
    // a door again would bring the deleted one back as a copy on track 0
    // (D-1912). The door stays and the deleting command tells why.
    if (d && sub < m_subgroups.size() && needs_more_doors(static_cast<unsigned>(sub))) {
        m_door_ids = saved;
        note_refusal(catalogue_text_with("ERR_DOOR_DELETE_NEEDED",
                                         {d->get_display_name(), whole_mm_text(d->get_max_width())}));
        return false;
    }
    // The remaining doors are laid out before anything is deleted. If they cannot fill the
    // stretch, the old order returns and all doors are fitted again.
    const std::vector<bool> laid_out = layout_subgroups(false);
    if (sub < laid_out.size() && !laid_out[sub]) {
        m_door_ids = saved;
        layout_doors(false);
        return false;
    }
    // The base does the deleting; an unqualified call would come back to this method. The door is
    // gone afterwards, so its subgroup was read earlier.
    sloped_object::delete_child(d ? d : child);
    doors_door_group::rebuild_guiders(get_parent());
    if (system* s = find_parent_system(this)) {
        update_chain(s);
    }
    remove_grips_and_locks();
    return true;
}

// ---- Design file ----

void door_group::do_write_to_xml(xml::tag& element) const
{
    // The door order is not written as a list of its own: on_xml_read rebuilds it from the
    // positions of the doors. A missing style or strategy is written as an empty text.
    sloped_object::do_write_to_xml(element);
    add_value(element, "factory_id", m_factory ? m_factory->get_name() : std::string());
    add_value(element, "placement_id", std::string(m_dps ? m_dps->get_name() : ""));
    auto* list = new xml::tag("subgroup_vector");
    element.add_subtag(list);
    for (const subgroup& s : m_subgroups) {
        auto* item = new xml::tag("subgroup");
        list->add_subtag(item);
        add_value(*item, "left", s.left);
        add_value(*item, "right", s.right);
    }
}

void door_group::do_read_from_xml(const xml::tag& element, const version& application,
                                  const version& collection)
{
    sloped_object::do_read_from_xml(element, application, collection);
    const std::string factory_name = read_text_value(element, "factory_id", "");
    // The registry is asked for first, since instance() would otherwise make an empty one after
    // the factories were released.
    m_factory = door_factory_registry::exists() ? door_factory_registry::instance().find(factory_name) : nullptr;
    if (!m_factory) {
        // The line's own style is looked up once the group stands in its system.
        report_bad_value(element, "factory_id", "no door style \"" + factory_name + "\"; the line's default style is taken");
    }
    const std::string strategy_name = read_text_value(element, "placement_id", "");
    m_dps = create_placement_strategy(strategy_name);
    if (!m_dps) {
        report_bad_value(element, "placement_id", "no placement \"" + strategy_name + "\"; \"door_strategy2\" is taken");
        // The default is tried by name and then made directly, so the group leaves this block with
        // a strategy in either case.
        m_dps = create_placement_strategy("door_strategy2");
        if (!m_dps) {
            m_dps = refcount_ptr<door_placement_strategy>(new door_strategy2);
        }
    }
    m_subgroups.clear();
    const xml::tag* list = element.get_subtag("subgroup_vector");
    if (!list) {
        report_bad_value(element, "subgroup_vector", "missing; the group is one subgroup");
    } else {
        // Borders lie within the sizes a design can hold, so that the layout's
        // differences of them stay numbers; they run left to right.
        constexpr int border_limit = 100000000;
        for (const xml::tag* item : list->get_subtags()) {
            if (item && item->get_name() == "subgroup") {
                subgroup s;
                // With both borders held to the limit, their difference is at most 200000000, well
                // inside an int.
                s.left = read_int_value(*item, "left", 0, -border_limit, border_limit);
                s.right = read_int_value(*item, "right", 0, -border_limit, border_limit);
                m_subgroups.push_back(s);
            }
        }
        // Borders that touch are fine: 0 to 10000 and 10000 to 20000 pass, while a second subgroup
        // starting at 9000 runs into the first. One bad entry discards the whole list, because
        // dropping it alone would shift the indexes that the doors refer to.
        for (std::size_t k = 0; k < m_subgroups.size(); ++k) {
            const bool backwards = m_subgroups[k].right < m_subgroups[k].left;
            const bool overlapping = k > 0 && m_subgroups[k].left < m_subgroups[k - 1].right;
            if (backwards || overlapping) {
                report_bad_value(element, "subgroup_vector",
                                 "subgroup " + std::to_string(k) + " runs from " + std::to_string(m_subgroups[k].left) +
                                     " to " + std::to_string(m_subgroups[k].right) +
                                     (backwards ? ", backwards" : ", into the one before it") +
                                     "; the group is one subgroup");
                m_subgroups.clear();
                break;
            }
        }
    }
    // Runs after the base has read its values, as the single subgroup made for an empty list takes
    // its right border from the group's width.
    ensure_subgroups();
}

void door_group::on_xml_read(const version& application, const version& collection)
{
    sloped_object::on_xml_read(application, collection);
    std::vector<door*> doors;
    for (object* child : get_child_objects()) {
        if (auto* d = dynamic_cast<door*>(child)) {
            doors.push_back(d);
        }
    }
    // Doors at the same x keep the order in which they stand among the children, so reading a file
    // twice gives the same order.
    std::stable_sort(doors.begin(), doors.end(),
                     [](const door* a, const door* b) { return a->get_position().x < b->get_position().x; });
    m_door_ids.clear();
    ensure_subgroups();
    const int last = static_cast<int>(m_subgroups.size()) - 1;
    for (door* d : doors) {
        m_door_ids.push_back(d->get_id());
        // The list may have shrunk to one subgroup while reading. A door that was in subgroup 2 of
        // three then goes into subgroup 0.
        if (d->get_subgroup() > last) {
            log_error(xml_read_source::current() + ": door " + d->get_id() + " is in subgroup " +
                      std::to_string(d->get_subgroup()) + " of " + std::to_string(last + 1) +
                      "; it goes into the last one");
            d->set_subgroup(last);
        }
    }
    // A file's door count the opening cannot take is told; the layout makes the doors fit.
    for (unsigned k = 0; k < m_subgroups.size(); ++k) {
        // This pass only reports; it changes no door. Empty runs and stretches without width are
        // skipped, as there is nothing to measure.
        const std::vector<door*> run = get_subgroup_doors(k);
        if (run.empty() || !run.front()) {
            continue;
        }
        const int w = m_subgroups[k].right - m_subgroups[k].left;
        if (w <= 0) {
            continue;
        }
        const auto range = doors_door_group::door_count_range(*run.front(), w);
        // The bounds are raised so that the fewest are at least 1 and the most not below the
        // fewest. A stretch narrower than one door then reads as "1 to 1" in the message.
        const double fewest = std::max(1.0, range.first);
        const double most = std::max(fewest, range.second);
        const double count = static_cast<double>(run.size());
        if (count < fewest || count > most) {
            log_error(xml_read_source::current() + ": door group " + get_id() + " holds " +
                      std::to_string(run.size()) + (run.size() == 1 ? " door" : " doors") + " in subgroup " +
                      std::to_string(k) + " of " + std::to_string(w / 10) + " mm, which takes " +
                      std::to_string(static_cast<int>(fewest)) + " to " + std::to_string(static_cast<int>(most)) +
                      " doors; the doors are laid out again to fit it");
        }
    }
    // The style was left null while reading because the line is found through the group's place in
    // its system. If it stays null, existing doors can still be cloned by set_subgroups, but a
    // group without doors gets none.
    if (!m_factory) {
        const doors_info* info = get_doors_info(this);
        const std::string name = info ? info->get_default_factory_name() : std::string();
        m_factory = door_factory_registry::exists() ? door_factory_registry::instance().find(name) : nullptr;
        log_error(xml_read_source::current() + ": door group " + get_id() +
                  (m_factory ? " takes the door style \"" + name + "\" of its line"
                             : " has no door style; no doors can be made for it"));
    }
}

void door_group::ensure_subgroups()
{
    // Keeps the rule that the group has at least one subgroup, on which the index of the last one
    // in on_xml_read relies. The border is the width at this moment and does not follow later
    // changes by itself.
    if (m_subgroups.empty()) {
        m_subgroups.push_back(subgroup{0, get_width()});
    }
}

} // namespace zel::doors
