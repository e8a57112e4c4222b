// zel::object_space: the passes over every object (environment dependencies,
// deleting marked objects, listing) and snapping points to walls, objects
// and guides.
#include "modelbase/space/object_space.h"

#include "modelbase/objects/collision.h"
#include "modelbase/objects/object.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/env_pass.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/xml/tag.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zel {

namespace {

using entry = std::pair<std::string, object*>;

// A changed object's box is looked for this far around it: a check that
// reads its neighbours finds them touching its own box.
constexpr double env_margin = 10.0;

// One hashing step: xor first, then multiply, wrapping modulo 2^64. The order of the values
// counts, so callers must feed them in a fixed order to get comparable results.
std::uint64_t mix(std::uint64_t h, std::uint64_t v)
{
    return (h ^ v) * 1099511628211ull;
}

// The closing 0xFF marks where a text ends, so the pairs "ab", "c" and "a", "bc" feed different
// sequences. Reading the characters as unsigned keeps bytes above 127 from being sign-extended to
// 64 bits.
std::uint64_t mix_text(std::uint64_t h, const std::string& text)
{
    for (const unsigned char c : text) {
        h = mix(h, c);
    }
    return mix(h, 0xFF);
}

// Hashes the bit pattern, not a rounded value: the smallest change counts, and 0.0 and -0.0 hash
// differently though they compare equal.
std::uint64_t mix_double(std::uint64_t h, double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return mix(h, bits);
}

// An object that is not a sized_object has no extent of its own and gets a default-constructed
// box.
world_box own_box(const object& o)
{
    const auto* s = dynamic_cast<const sized_object*>(&o);
    return s ? world_box_of(*s) : world_box();
}

// Adds what lies below o, but not o itself. A child already in the set is not descended into
// again, so whoever puts an object in by hand must add its descendants as well.
void add_descendants(const object& o, std::unordered_set<const object*>& into)
{
    for (const object* child : o.get_child_objects()) {
        if (into.insert(child).second) {
            add_descendants(*child, into);
        }
    }
}

// The conflict search's roots: the walls, then the top-level objects, but
// the excluded one.
std::vector<object*> search_roots(const object_space& space, const object* excluded)
{
    std::vector<object*> roots;
    // An object whose destruction is under way (a part's destructor asking)
    // is only its object part: it is passed over.
    for (const auto& [id, w] : space.get_walls()) {
        if (w != excluded && !w->is_being_destroyed()) {
            roots.push_back(w);
        }
    }
    for (object* o : space.get_toplevel_objects()) {
        if (o != excluded && !o->is_being_destroyed()) {
            roots.push_back(o);
        }
    }
    return roots;
}

// The running check's record while it runs.
class checking
{
public:
    // Keeps the former record so that a check started within another gives it back at the end. The
    // destructor does this also when the check throws, so current never points to a record that
    // has gone out of scope.
    checking(env_pass_state& state, env_record& record) : m_state(state), m_former(state.current)
    {
        m_state.current = &record;
    }
    ~checking() { m_state.current = m_former; }
    checking(const checking&) = delete;
    checking& operator=(const checking&) = delete;

private:
    env_pass_state& m_state;
    env_record* m_former;
};

// Marks the pass as running for exactly the lifetime of this object, exceptions included.
// object_changed and find_conflicts behave differently while the mark is set.
class running_pass
{
public:
    explicit running_pass(env_pass_state& state) : m_state(state) { m_state.running = true; }
    ~running_pass()
    {
        m_state.running = false;
        m_state.current = nullptr;
    }
    running_pass(const running_pass&) = delete;
    running_pass& operator=(const running_pass&) = delete;

private:
    env_pass_state& m_state;
};

} // namespace

// The state is made on first use, even from const methods, so callers need no null check.
env_pass_state& object_space::env() const
{
    if (!m_env) {
        m_env = std::make_unique<env_pass_state>();
    }
    return *m_env;
}

// Notes a change for the next pass and, while a pass runs, for the pass itself. Geometry changes
// are kept apart from others because they also make the conflict index stale and concern the
// object's descendants.
void object_space::object_changed(object& o, bool geometry)
{
    env_pass_state& s = env();
    if (geometry) {
        // find_conflicts compares this count with the one its index was made for, so every
        // geometry change must raise it.
        ++s.geometry_revision;
        // Before a pass over every object (a design read) no object needs noting.
        if (!s.whole || s.running) {
            s.moved.insert(&o);
        }
        if (s.running) {
            // The same object may be noted several times here; find_conflicts removes the
            // duplicates before refreshing.
            s.index_moves.push_back(&o);
        }
        // The move carries the number of the check that made it, so the pass can tell which checks
        // ran before it. Moves made in the settling round are left out, which limits that round to
        // one; they still reach the next pass through moved.
        if (s.running && !s.settling) {
            s.moves.push_back({&o, s.order});
        }
    } else if (!s.running && !s.whole) {
        // What a check does to its own objects (error states and their
        // pictures) is the pass's result, not a change for the next pass; and
        // before a pass over every object no object needs noting.
        s.changed.insert(&o);
    }
}

// Holds until the next pass starts, which takes the request over and clears it. A request made
// while a pass runs is therefore kept for the one after.
void object_space::request_whole_env_pass()
{
    env().whole = true;
}

// When off, each pass checks every object and each stale index is built anew, which gives a
// reference to compare incremental results with.
void object_space::set_incremental_env_pass(bool on)
{
    env().incremental = on;
}

// For checks that read another object directly instead of through find_conflicts. The box is
// stored as it is at this moment; outside a check there is no record and the call does nothing.
void object_space::env_depends_on(const object& other) const
{
    env_pass_state& s = env();
    if (s.current) {
        s.current->looked_at.push_back(own_box(other));
    }
}

// Gives each round its own number, so a result kept by a caller can be tied to one round: pass 3
// yields 6 in its main round and 7 while settling. Outside a pass it is 0.
std::uint64_t object_space::env_pass_round() const
{
    const env_pass_state& s = env();
    return s.running ? 2 * s.passes + (s.settling ? 1 : 0) : 0;
}

std::size_t object_space::last_env_pass_checked() const
{
    return env().last_checked;
}

std::size_t object_space::conflict_index_builds() const
{
    return env().index_builds;
}

std::size_t object_space::conflict_index_refreshes() const
{
    return env().index_refreshes;
}

// Covers the height, the wall thickness and each wall's id with its written XML. A change to
// anything a wall writes thus leads to a whole pass even if nobody reported it. The price is
// writing out all walls once per pass.
std::uint64_t object_space::room_fingerprint() const
{
    std::uint64_t h = 1469598103934665603ull;
    h = mix(h, static_cast<std::uint64_t>(get_height()));
    h = mix_double(h, get_wall_thickness());
    for (const auto& [id, w] : m_walls) {
        xml::tag element;
        w->write_to_xml(element);
        std::ostringstream text;
        element.write_to_stream(text);
        h = mix_text(mix_text(h, id), text.str());
    }
    return h;
}

// Outside a pass the objects are searched directly; within one, all checks share an index that is
// brought up to date on the first query after a geometry change. Both ways leave out
// excluded_root.
std::vector<sized_object*> object_space::find_conflicts(const collision_box& box, bool detailed,
                                                        const object* excluded_root) const
{
    env_pass_state& s = env();
    // The box is recorded whether or not anything is found in it: an object that later moves into
    // an empty place must lead to a new check of the one that looked there.
    if (s.current) {
        s.current->looked_at.push_back(world_box_of(box));
    }
    if (!s.running) {
        return find_conflicting_objects(box, search_roots(*this, excluded_root), detailed);
    }
    if (s.index_revision != s.geometry_revision) {
        // Moves alone refresh the boxes they moved (a pass that checks
        // every object for a comparison builds the index anew every time).
        bool refreshed = s.incremental && s.index_revision != 0 && s.index_tree_revision == s.tree_revision;
        if (refreshed) {
            // Sorting by address serves only to bring duplicates together for unique; the order
            // has no other meaning.
            std::sort(s.index_moves.begin(), s.index_moves.end());
            s.index_moves.erase(std::unique(s.index_moves.begin(), s.index_moves.end()), s.index_moves.end());
            for (const object* o : s.index_moves) {
                // One object that the index cannot refresh is enough to give up and build the
                // whole index, since a partly refreshed one would hold old boxes.
                if (!s.index.refresh(*o)) {
                    refreshed = false;
                    break;
                }
            }
        }
        if (refreshed) {
            ++s.index_refreshes;
        } else {
            // Nothing is excluded here, because later queries with other excluded roots use the
            // same index; each exclusion is applied when the candidates are fetched.
            s.index.build(search_roots(*this, nullptr));
            s.index_tree_revision = s.tree_revision;
            ++s.index_builds;
        }
        s.index_moves.clear();
        s.index_revision = s.geometry_revision;
    }
    std::vector<sized_object*> candidates;
    s.index.candidates(world_box_of(box), excluded_root, candidates);
    std::vector<sized_object*> found;
    // The index narrows the choice by boxes; conflicts_with then makes the decision for each
    // candidate, taking the detailed flag into account.
    for (sized_object* c : candidates) {
        if (conflicts_with(*c, box, detailed)) {
            found.push_back(c);
        }
    }
    return found;
}

// Runs in stages: list the objects, decide between a whole and a partial pass, take over the notes
// made since the last pass, check, settle once, and finally delete what was marked. The notes must
// be read before they are cleared and cleared before the first check, since the checks write new
// ones.
void object_space::calc_env_dependencies()
{
    env_pass_state& s = env();
    // A copy of the maps, because checks may add or delete objects while the loops run. Each
    // pointer is used only after is_still_here has confirmed it with its id; objects added during
    // the pass are not in this list.
    std::vector<entry> all;
    for (const auto& [id, w] : m_walls) {
        all.emplace_back(id, w);
    }
    for (const auto& [id, o] : m_objects) {
        all.emplace_back(id, o);
    }

    const std::uint64_t room = room_fingerprint();
    bool whole = s.whole || !s.incremental || room != s.room_fingerprint;
    std::unordered_set<const object*> touched;
    // Boxes noted as vacated count as changed places too, so those who stood or looked there are
    // checked even though nothing at that place is marked as touched.
    std::vector<world_box> regions = s.vacated;
    if (!whole) {
        for (const object* o : s.moved) {
            touched.insert(o);
            add_descendants(*o, touched);
        }
        // Must come after the moved objects: add_descendants stops at an object already in the
        // set, so a changed child inserted first would keep its own children from being added.
        touched.insert(s.changed.begin(), s.changed.end());
        for (const object* o : touched) {
            // A touched wall turns the pass into a whole one, so the regions collected so far no
            // longer matter.
            if (dynamic_cast<const wall*>(o)) {
                whole = true;
                break;
            }
            // The old place counts as well as the new one: for an object moved from x = 0 to x =
            // 5000, the neighbours it left and those it joined both need a check.
            if (const auto r = s.records.find(o); r != s.records.end()) {
                regions.push_back(r->second.own);
            }
            regions.push_back(own_box(*o));
        }
    }
    // These verdicts come from the last pass's settling round, which had no further round to pass
    // them on. They are taken out before the list starts collecting this pass's own.
    const std::vector<env_pass_state::verdict> verdicts = std::move(s.verdicts);
    s.verdicts.clear();
    s.moved.clear();
    s.changed.clear();
    s.vacated.clear();
    s.whole = false;
    s.room_fingerprint = room;

    // What this pass checks: everything, or what changed, what lies above
    // it in its tree, and what stood or looked where a change happened.
    std::vector<char> check(all.size(), whole ? 1 : 0);
    if (!whole) {
        std::unordered_set<const object*> above;
        for (const object* o : touched) {
            // Climbs to the root but stops at the first parent already in the set, since
            // everything above that one was added with it.
            for (const object* p = o->get_parent(); p && above.insert(p).second; p = p->get_parent()) {
            }
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            const object* o = all[i].second;
            if (touched.count(o) || above.count(o)) {
                check[i] = 1;
                continue;
            }
            const auto r = s.records.find(o);
            // Without a record nothing is known about what the object read, so it has to be
            // checked.
            if (r == s.records.end()) {
                check[i] = 1;
                continue;
            }
            const env_record& record = r->second;
            const auto looked_at = [&record](const world_box& c) {
                return record.own.meets(c, env_margin) ||
                       std::any_of(record.looked_at.begin(), record.looked_at.end(),
                                   [&c](const world_box& b) { return b.meets(c, env_margin); });
            };
            if (std::any_of(regions.begin(), regions.end(), looked_at) ||
                std::any_of(verdicts.begin(), verdicts.end(), [&](const env_pass_state::verdict& v) {
                    // Example: a verdict was made in pass 7 by check 12. An object last checked in
                    // pass 7 as number 5 read the old verdict, as did one last checked in pass 6;
                    // number 20 already read the new one and is left alone.
                    const bool saw_old = record.pass != v.pass || record.order < v.order;
                    return v.changed != o && saw_old && looked_at(v.box);
                })) {
                check[i] = 1;
            }
        }
    }

    std::size_t checked = 0;
    const std::uint64_t pass_number = ++s.passes;
    {
        // Running ends with this block, so the deletions after it happen outside the pass, and a
        // conflict search they cause looks at the objects directly instead of the index.
        running_pass pass(s);
        s.index_revision = 0; // built afresh for every pass
        s.index_moves.clear();
        s.moves.clear();
        s.left_in_pass.clear();
        // Runs one check and stores what it read. The counter goes on through the settling round,
        // so a later check has a higher number than all earlier ones of the pass.
        const auto check_one = [&](const std::string& id, object* o) {
            env_record record;
            record.pass = pass_number;
            record.order = checked;
            s.order = checked;
            const int former_state = o->get_error_state();
            const std::string former_message = o->get_error_msg_id();
            {
                const checking scope(s, record);
                o->calc_env_dependencies();
            }
            ++checked;
            // The check may have deleted its own object; then neither its state may be read nor a
            // record be stored under its address.
            if (is_still_here(id, o)) {
                // Taken after the check, which may itself move or resize the object.
                record.own = own_box(*o);
                // A new verdict is news for the checks that read it.
                if (o->get_error_state() != former_state || o->get_error_msg_id() != former_message) {
                    s.verdicts.push_back({o, record.own, pass_number, record.order});
                }
                s.records[o] = std::move(record);
            }
        };
        for (std::size_t i = 0; i < all.size(); ++i) {
            const auto& [id, o] = all[i];
            // Asked again for each object, because an earlier check may have deleted it.
            if (check[i] && is_still_here(id, o)) {
                check_one(id, o);
            }
        }
        // The objects checked; the round below checks some of them again.
        s.last_checked = checked;
        // A check may change what an earlier check read: a new verdict, or
        // an object it moved or brought in (a door fitted to its opening).
        // The same pass checks again, once, the objects that saw the old
        // verdict or the old place, so that its verdicts are those of a pass
        // after which nothing changed; what this round changes is news for
        // the next pass.
        const std::vector<env_pass_state::verdict> news = std::move(s.verdicts);
        s.verdicts.clear();
        struct moved_region
        {
            std::size_t order = 0;
            std::vector<world_box> boxes;
        };
        // Every object a check moved, with its descendants, and its latest move.
        std::unordered_map<const object*, moved_region> moved;
        for (const env_pass_state::move& m : s.moves) {
            // Descendants move along with their parent, so those who read a child's place are
            // concerned as much as those who read the parent's.
            std::unordered_set<const object*> group{m.moved};
            add_descendants(*m.moved, group);
            for (const object* g : group) {
                moved_region& region = moved[g];
                // If checks 3 and 8 both moved an object, 8 is kept: check 5 saw the first move
                // but not the second and must run again.
                region.order = std::max(region.order, m.order);
            }
        }
        s.moves.clear();
        // The moved objects stay noted for the next pass as well: a check may
        // move what its own result depends on (a module fitting its drawers'
        // fronts after it read them), and the next pass checks it again.
        std::unordered_set<const object*> above_moved;
        // Collects for each moved object the box in its record and its present one, so that checks
        // which looked at either place are found.
        for (auto& [o, region] : moved) {
            if (const auto r = s.records.find(o); r != s.records.end()) {
                region.boxes.push_back(r->second.own);
            }
            region.boxes.push_back(own_box(*o));
            for (const object* p = o->get_parent(); p; p = p->get_parent()) {
                above_moved.insert(p);
            }
        }
        if (!news.empty() || !moved.empty()) {
            // While this is set, further moves are no longer collected for the current pass and
            // env_pass_round gives the settling round's number.
            s.settling = true;
            for (std::size_t i = 0; i < all.size(); ++i) {
                const auto& id = all[i].first;
                const auto o = all[i].second;
                if (!is_still_here(id, o)) {
                    continue;
                }
                const auto r = s.records.find(o);
                if (r == s.records.end()) {
                    continue;
                }
                const env_record& record = r->second;
                // The comparison is strict, so the check that made a change does not run again on
                // its account. A record from an earlier pass counts as old whatever its number.
                const auto saw_before = [&](std::size_t order) {
                    return record.pass != pass_number || record.order < order;
                };
                const auto looked_at = [&record](const world_box& c) {
                    return record.own.meets(c, env_margin) ||
                           std::any_of(record.looked_at.begin(), record.looked_at.end(),
                                       [&c](const world_box& b) { return b.meets(c, env_margin); });
                };
                bool again = std::any_of(news.begin(), news.end(), [&](const env_pass_state::verdict& v) {
                    return v.changed != o && saw_before(v.order) && looked_at(v.box);
                });
                if (!again && !moved.empty()) {
                    // The object was moved after its own check, so its result still belongs to the
                    // former place.
                    if (const auto self = moved.find(o); self != moved.end() && saw_before(self->second.order)) {
                        again = true;
                    }
                }
                // The set of parents is a cheap filter; the search through the moved objects then
                // finds out whether one of o's parts moved after o was checked.
                if (!again && above_moved.count(o)) {
                    again = std::any_of(moved.begin(), moved.end(), [&](const auto& m) {
                        return saw_before(m.second.order) && is_part_of(o, m.first);
                    });
                }
                // Last comes the neighbourhood: o stood at or looked at the old or new place of
                // something else that moved later.
                if (!again) {
                    again = std::any_of(moved.begin(), moved.end(), [&](const auto& m) {
                        return m.first != o && saw_before(m.second.order) &&
                               std::any_of(m.second.boxes.begin(), m.second.boxes.end(), looked_at);
                    });
                }
                if (again) {
                    // This replaces the entry that record refers to, so saw_before and looked_at
                    // must not be used after it in this turn.
                    check_one(id, o);
                    // A check may delete objects another one moved: they are passed over.
                    if (!s.left_in_pass.empty()) {
                        // Their pointers would otherwise be followed by the tests for the
                        // remaining objects.
                        std::erase_if(moved, [&s](const auto& m) { return s.left_in_pass.count(m.first) != 0; });
                    }
                }
            }
            s.settling = false;
        }
    }
    delete_marked_objects();
}

// Each round first collects the marked objects and only then deletes, because a deletion changes
// the maps being walked. The set of tried pairs ensures an end: an object that stays marked but is
// not removed is not collected again.
void object_space::delete_marked_objects()
{
    // An object that goes may mark others (what hangs on it): they go in a
    // further round. Each marked object is dealt with once.
    std::set<std::pair<std::string, const object*>> tried;
    for (bool any = true; any;) {
        std::vector<entry> marked;
        for (const auto& [id, w] : m_walls) {
            if (w->is_marked_for_delete() && !tried.count({id, w})) {
                marked.emplace_back(id, w);
            }
        }
        for (const auto& [id, o] : m_objects) {
            if (o->is_marked_for_delete() && !tried.count({id, o})) {
                marked.emplace_back(id, o);
            }
        }
        any = !marked.empty();
        for (const auto& [id, o] : marked) {
            tried.insert({id, o});
        }
        for (const auto& [id, o] : marked) {
            if (!is_still_here(id, o)) {
                continue; // gone with a parent deleted before it
            }
            // A child goes through its parent, so that the parent can drop it from its children. A
            // top-level object is deleted here only if this space owns it.
            if (object* parent = o->get_parent()) {
                parent->delete_child(o);
            } else if (owns(o)) {
                delete o;
            }
        }
    }
}

// Walls come first, in their order, then the other objects. The objects are copied because a call
// may add or remove some; one added meanwhile is not visited.
void object_space::before_listing()
{
    for (wall* w : walls_in_order()) {
        w->before_listing();
    }
    std::vector<entry> all(m_objects.begin(), m_objects.end());
    for (const auto& [id, o] : all) {
        if (is_still_here(id, o)) {
            o->before_listing();
        }
    }
}

// ---- Snapping ----

namespace {

// The best attraction found for one coordinate.
struct attraction
{
    double value = 0.0;
    // The largest double stands for "nothing found yet", so any accepted offer is nearer.
    double distance = std::numeric_limits<double>::max();

    // Both comparisons are strict: a target exactly at the limit does not attract, and of two
    // equally near targets the first one stays. With coordinate 98 and limit 5, target 100 (2
    // away) beats target 95 (3 away) in either order.
    void offer(double coordinate, double target, double limit)
    {
        const double d = std::fabs(coordinate - target);
        if (d < limit && d < distance) {
            distance = d;
            value = target;
        }
    }
    bool found() const { return distance != std::numeric_limits<double>::max(); }
};

// Tests both directions, so leaving out an object also leaves out its parts and whatever contains
// it. Null entries in the list are passed over.
bool excluded(const object* o, const object* ignore, const std::vector<const object*>& exclusions)
{
    if (ignore && (is_part_of(ignore, o) || is_part_of(o, ignore))) {
        return true;
    }
    return std::any_of(exclusions.begin(), exclusions.end(),
                       [o](const object* x) { return x && (is_part_of(x, o) || is_part_of(o, x)); });
}

} // namespace

// Each coordinate is attracted on its own, so x may come from a wall and z from a guide. Distances
// are measured from the original point, never from a partly snapped one.
vector3<double> object_space::magnetize(const vector3<double>& point, double distance, const object* ignore,
                                        bool snap_walls, bool snap_objects, bool snap_y, bool& snapped,
                                        bool snap_guides, const std::vector<const object*>& exclusions) const
{
    snapped = false;
    vector3<double> p = point;
    // Written as a negation so that NaN is turned away along with zero and negative distances.
    if (!(distance > 0.0)) {
        return p;
    }
    attraction ax, ay, az;

    if (snap_walls) {
        // A corner attracts both plan coordinates, else the nearest inner face one.
        double corner_distance = distance;
        const wall* face_wall = nullptr;
        double face_distance = distance;
        for (const wall* w : walls_in_order()) {
            if (excluded(w, ignore, exclusions)) {
                continue;
            }
            for (const vector3<double>& c : {w->get_start_point(), w->get_end_point()}) {
                const double d = std::hypot(c.x - point.x, c.z - point.z);
                if (d < corner_distance) {
                    corner_distance = d;
                    // Set directly instead of offered, so that x and z always come from the same
                    // corner. Both carry the plan distance: a corner 30 off in x and 40 off in z
                    // rates 50, so an object face 45 away in x can still win x while z stays at
                    // the corner.
                    ax = {c.x, d};
                    az = {c.z, d};
                }
            }
            const vector3<double> local = w->world_to_local(point);
            // The point must lie beside the wall, between its ends; a wall's plane extended beyond
            // its ends does not attract.
            if (local.x >= 0.0 && local.x <= w->get_width() && std::fabs(local.z) < face_distance) {
                face_distance = std::fabs(local.z);
                face_wall = w;
            }
        }
        // A corner within reach wins over any face, even a nearer one: with a distance of 100, a
        // corner 80 away is taken before a face 5 away.
        if (!ax.found() && face_wall) {
            vector3<double> local = face_wall->world_to_local(point);
            local.z = 0.0;
            const vector3<double> on_face = face_wall->local_to_world(local);
            ax = {on_face.x, face_distance};
            az = {on_face.z, face_distance};
        }
        if (snap_y) {
            ay.offer(point.y, 0.0, distance);
            ay.offer(point.y, get_height(), distance);
        }
    }

    if (snap_objects) {
        for (object* o : get_bounding_objects()) {
            const auto* s = dynamic_cast<const sized_object*>(o);
            if (!s || s->ignore_for_magnetism() || excluded(o, ignore, exclusions)) {
                continue;
            }
            const vector3<double> origin(s->get_local_magnetize_position());
            const vector3<double> size(s->get_magnetize_size());
            const vector3<double> local = s->world_to_local(point);
            // A size may be negative, so the bounds are sorted: origin 10 with size -4 gives 6 to
            // 10.
            const double lo[3] = {std::min(origin.x, origin.x + size.x),
                                  std::min(origin.y, origin.y + size.y),
                                  std::min(origin.z, origin.z + size.z)};
            const double hi[3] = {std::max(origin.x, origin.x + size.x),
                                  std::max(origin.y, origin.y + size.y),
                                  std::max(origin.z, origin.z + size.z)};
            const double l[3] = {local.x, local.y, local.z};
            // Near the box along the other axes (within the distance).
            auto near_box = [&](int skip) {
                for (int i = 0; i < 3; ++i) {
                    if (i != skip && (l[i] < lo[i] - distance || l[i] > hi[i] + distance)) {
                        return false;
                    }
                }
                return true;
            };
            for (int axis : {0, 1, 2}) {
                if ((axis == 1 && !snap_y) || !near_box(axis)) {
                    continue;
                }
                for (double face : {lo[axis], hi[axis]}) {
                    vector3<double> target_local = local;
                    (axis == 0 ? target_local.x : axis == 1 ? target_local.y : target_local.z) = face;
                    // The face is moved in the object's own axes and turned back into the world,
                    // so a face of a rotated object can shift both x and z.
                    const vector3<double> target = s->local_to_world(target_local);
                    const double d = (target - point).length();
                    if (d < distance) {
                        // Offer the world coordinates that the face moves.
                        if (std::fabs(target.x - point.x) > 1e-9) {
                            ax.offer(point.x, target.x, distance);
                        }
                        if (std::fabs(target.y - point.y) > 1e-9) {
                            ay.offer(point.y, target.y, distance);
                        }
                        if (std::fabs(target.z - point.z) > 1e-9) {
                            az.offer(point.z, target.z, distance);
                        }
                    }
                }
            }
        }
    }

    if (snap_guides) {
        for (const guide& g : m_guides) {
            switch (g.get_axis()) {
            case GUIDE_AXIS_X:
                ax.offer(point.x, g.get_value(), distance);
                break;
            case GUIDE_AXIS_Y:
                if (snap_y) {
                    ay.offer(point.y, g.get_value(), distance);
                }
                break;
            // Any axis other than X and Y is handled as z.
            default:
                az.offer(point.z, g.get_value(), distance);
                break;
            }
        }
    }

    // A coordinate that nothing attracted keeps the value of the given point.
    if (ax.found()) {
        p.x = ax.value;
    }
    if (ay.found()) {
        p.y = ay.value;
    }
    if (az.found()) {
        p.z = az.value;
    }
    snapped = ax.found() || ay.found() || az.found();
    return p;
}

} // namespace zel
