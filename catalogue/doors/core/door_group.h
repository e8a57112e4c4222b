// zel::doors::door_group: the doors of one door system. It owns the sliding
// doors as children in left-to-right order, knows their style (a door
// factory) and the rule that assigns them to tracks (a placement strategy),
// and divides its width into subgroups, the stretches in each of which one
// run of overlapping doors slides. Every change of its size, shape, subgroups
// or door set ends in a new layout of the doors. The sliding-door model core
// owns this class and its operation names.
//
// x runs along the opening from the group's left edge, z is depth; lengths
// are tenths of a millimetre.
#pragma once

#include "modelbase/objects/sloped_object.h"
#include "util/bounded_size.h"
#include "util/refcount_ptr.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zel::doors {

class door;
class door_blocker;
class door_factory;
class door_placement_strategy;

// One stretch of the opening: its left and right x borders in the group's
// coordinates; neighbouring subgroups share a border.
struct subgroup
{
    int left = 0;
    int right = 0;

    friend bool operator==(const subgroup& a, const subgroup& b)
    {
        return a.left == b.left && a.right == b.right;
    }
};

// Walks the children of a parent by a list of their ids (Parent the parent,
// Child the class of the children, Iterator a position in the id list, which
// the parent's child_at turns into the child it names). The
// child is looked up on first reading and kept until the iterator steps; an
// id that names no child of that class reads as null.
template <class Parent, class Child, class Iterator> class child_iterator
{
public:
    child_iterator(const Parent* parent, Iterator position) : m_parent(parent), m_position(position) {}
    // At a position whose child is known already (a lookup table's).
    child_iterator(const Parent* parent, Iterator position, Child* child)
        : m_parent(parent), m_position(position), m_child(child)
    {
    }

    Child* operator*() const
    {
        if (!m_child && m_parent) {
            m_child = dynamic_cast<Child*>(m_parent->child_at(m_position));
        }
        return m_child;
    }
    Child* operator->() const { return **this; }
    child_iterator& operator++()
    {
        ++m_position;
        m_child = nullptr;
        return *this;
    }
    Iterator position() const { return m_position; }
    friend bool operator==(const child_iterator& a, const child_iterator& b)
    {
        return a.m_position == b.m_position;
    }
    friend bool operator!=(const child_iterator& a, const child_iterator& b) { return !(a == b); }

private:
    const Parent* m_parent;
    Iterator m_position;
    mutable Child* m_child = nullptr;
};

class door_group : public sloped_object
{
public:
    using door_id_iterator = child_iterator<door_group, door, std::vector<std::string>::const_iterator>;

    // On the fronts layer, with one subgroup (0, 0); no factory, no strategy, no doors.
    explicit door_group(translation_repository* repository);
    // The copy shares the factory and the strategy and names its own doors (D-82).
    door_group(const door_group& other);

    // ---- Overrides of sloped_object's operations, in slot order ----

    ~door_group() override;
    // Its system's name.
    std::string get_display_name() const override;
    // Keeps the inner subgroup borders where they are in the parent.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    // Inserts a door that accept_object takes and lays the doors out again
    // with equal widths; a door whose subgroup cannot then be laid out is
    // taken out again and refused (the caller keeps it).
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // Rebuilds the door list from the door children, left to right.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // Visited as its own class by the conflict visitor.
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // A door of the first door's class dropped on a door whose subgroup can
    // give one more door its minimum width.
    bool accept_object(object* o) override;
    // Removes a door and lays the others out again; false, with nothing
    // changed, when the object is no door of the group or its subgroup
    // cannot be laid out without it.
    bool delete_child(object* child) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    void on_set_shape(const vector3<int>& size, const slope& left, const slope& right) override;
    void on_set_slope() override;
    void on_set_side_slope(int side) override;

    // ---- Non-virtual operations (the group adds no virtual operation) ----

    unsigned get_door_count() const;
    // The index must be below the count.
    door* get_door(unsigned index) const;
    // The door must be in the group.
    unsigned get_door_index(const door* d) const;
    bool has_door(const door* d) const;
    door_factory* get_factory() const { return m_factory; }
    void set_factory(door_factory* factory) { m_factory = factory; }
    const refcount_ptr<door_placement_strategy>& get_placement_strategy() const { return m_dps; }
    void set_placement_strategy(const refcount_ptr<door_placement_strategy>& strategy);
    unsigned get_subgroup_count() const;
    std::vector<subgroup>::const_iterator begin_subgroups() const;
    std::vector<subgroup>::const_iterator end_subgroups() const;
    // Replaces the subgroups and rebuilds every door from the first one.
    void set_subgroups(const std::vector<subgroup>& subgroups);
    // All doors, left to right, and the run of doors of one subgroup: the
    // doors next to each other in the list that carry its index.
    door_id_iterator begin_doors() const;
    door_id_iterator end_doors() const;
    door_id_iterator subgroup_doors_begin(unsigned index) const;
    door_id_iterator subgroup_doors_end(unsigned index) const;
    // The doors of a subgroup, in order.
    std::vector<door*> get_subgroup_doors(unsigned index) const;
    // Each adds the door as a child on track 0 and takes the grips and
    // locks off every door; the layout is the caller's.
    void append_door(door* d);
    // In front of the door under x, in its subgroup; nothing when no door
    // stands at x (the caller keeps the door).
    void insert_door_at(door* d, int x);
    // Builds the doors of every subgroup from a template or the factory; a
    // count of -1 means no wish.
    void create_doors(const door* templ, int count);
    void clear_doors();
    void remove_grips_and_locks();
    // Neighbouring door pairs on different tracks within one subgroup.
    int count_overlaps() const;
    // Clears the dampers at the ends where the system has a neighbour system.
    void clear_side_dampers();
    unsigned arrange_door_aids();

    // Layout. layout_doors is true when every subgroup that holds doors was
    // laid out; a subgroup that could not be keeps its doors where they were
    // and marks them with ERR_DOOR_LAYOUT (D-27).
    bool layout_doors(bool equalize);
    bool layout_subgroup(unsigned index, bool equalize);
    // Whether the doors of the subgroup fall short of its stretch even at
    // their widest (a layout would add a door).
    bool needs_more_doors(unsigned index) const;
    int get_door_gap() const;
    long double get_side_offset(int side, unsigned door_index) const;
    std::pair<int, int> get_side_offsets() const;
    bool is_open_side(unsigned index, int side) const;
    int get_usable_width(unsigned index) const;
    int get_required_door_width(unsigned index) const;
    // Neighbouring door pairs of a subgroup on different tracks, on the same track.
    std::pair<int, int> count_neighbour_pairs(unsigned index) const;
    // One entry per door of the subgroup: its width limits, and the target
    // (when above 0) or its width as value.
    std::vector<util::bounded_size> collect_size_bounds(unsigned index, double target) const;
    void apply_sizes(unsigned index, const std::vector<util::bounded_size>& entries);
    void fit_door_to_group(door* d);

    // While a lookup scope of the group is open, its door lookups (a door's
    // index, the door on a track next to a door, the reaches of its doors)
    // come from a table made once for the scope, so that the reaches of
    // every door of a long group take linear time. Nothing may change the
    // group's doors while a scope is open. Scopes nest.
    class lookup_scope
    {
    public:
        explicit lookup_scope(const door_group& group);
        ~lookup_scope();
        lookup_scope(const lookup_scope&) = delete;
        lookup_scope& operator=(const lookup_scope&) = delete;

    private:
        const door_group& m_group;
    };
    // The door at the index of the id list (null when the id names no door
    // child); from the table inside a lookup scope.
    const door* door_at(unsigned index) const;
    // The child the id at a place of the door id list names, or null.
    object* child_at(std::vector<std::string>::const_iterator place) const;

    // Sliding reach and blocked spans.
    bool can_clear_span(int a, int b) const;
    bool can_leave_span(const door* d, int a, int b) const;
    int get_sliding_reach(const door* d, int side, int from_side, bool keep_in_place) const;
    door_id_iterator find_door_on_track(const door* d, int side, unsigned track) const;
    std::vector<door_blocker*> collect_door_blockers(object* o) const;

protected:
    // The ids of the door children, left to right; a test's fixture fills it directly.
    std::vector<std::string> m_door_ids;

private:
    // get_sliding_reach without the scope's table of known reaches.
    int sliding_reach(const door* d, int side, int from_side, bool keep_in_place) const;
    // Lays every subgroup out; the answer of each, by index.
    std::vector<bool> layout_subgroups(bool equalize);
    // Marks or clears ERR_DOOR_LAYOUT on the doors of a subgroup.
    void mark_layout(unsigned index, bool failed);
    // The door under x (both ends of a door count), or the end.
    std::vector<std::string>::iterator find_door_at(int x);
    void insert_door(door* d, std::vector<std::string>::iterator before);
    // At least one subgroup, the last one ending at the width.
    void ensure_subgroups();

    door_factory* m_factory = nullptr;
    refcount_ptr<door_placement_strategy> m_dps;
    std::vector<subgroup> m_subgroups;

    // The table of the open lookup scopes (none between them; a copy of the
    // group starts without one).
    struct door_table;
    struct table_holder
    {
        table_holder() = default;
        table_holder(const table_holder&) {}
        table_holder& operator=(const table_holder&) { return *this; }
        ~table_holder();
        door_table* table = nullptr;
        int scopes = 0;
    };
    mutable table_holder m_lookup;

    // Outside a lookup scope, where the last look-ups found things: the
    // first index of each door id in the list, and the place among the
    // children of the child each index names. Each answer is checked
    // against the ids before it is used; a stale one makes the whole hint
    // again in one pass, so a pass over every door after a change of the
    // list takes linear time. A copy starts without hints.
    struct lookup_hints
    {
        lookup_hints() = default;
        lookup_hints(const lookup_hints&) {}
        lookup_hints& operator=(const lookup_hints&)
        {
            index.clear();
            child_place.clear();
            return *this;
        }
        std::unordered_map<std::string, unsigned> index;
        std::vector<std::size_t> child_place;
    };
    mutable lookup_hints m_hints;
    // The child the id at the index names (null when none does).
    object* door_child(unsigned index) const;
    // The first index of the id in the list, or the count when it is not there.
    unsigned index_of_id(const std::string& id) const;
};

} // namespace zel::doors
