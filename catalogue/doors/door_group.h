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
#include "modelbase/objects/visitor.h"
#include "util/bounded_size.h"

#include <string>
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
};

// Walks the doors of a group by their ids (Parent the group, Child the door,
// Iterator a position in the group's id list).
template <class Parent, class Child, class Iterator> class child_iterator;

class door_group : public sloped_object
{
public:
    using door_id_iterator = child_iterator<door_group, door, std::vector<std::string>::const_iterator>;

    explicit door_group(translation_repository* repository) : sloped_object(repository) {}
    // Visited as its own class by the conflict visitor.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<door_group>(*this, v) || (go_up && sloped_object::accept(v, go_up));
    }

    // ---- Non-virtual operations (the group adds no virtual operation) ----

    unsigned get_door_count() const;
    door* get_door(unsigned index) const;
    unsigned get_door_index(const door* d) const;
    bool has_door(const door* d) const;
    door_factory* get_factory() const;
    void set_factory(door_factory* factory);
    void set_placement_strategy(const refcount_ptr<door_placement_strategy>& strategy);
    unsigned get_subgroup_count() const;
    std::vector<subgroup>::const_iterator begin_subgroups() const;
    std::vector<subgroup>::const_iterator end_subgroups() const;
    // Replaces the subgroups and rebuilds every door from the first one.
    void set_subgroups(const std::vector<subgroup>& subgroups);
    // All doors, left to right, and the run of doors of one subgroup.
    door_id_iterator begin_doors() const;
    door_id_iterator end_doors() const;
    door_id_iterator subgroup_doors_begin(unsigned index) const;
    door_id_iterator subgroup_doors_end(unsigned index) const;
    void append_door(door* d);
    // Adds a door in front of the door under x.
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
    // laid out; a subgroup that could not be keeps its doors where they were.
    bool layout_doors(bool equalize);
    bool layout_subgroup(unsigned index, bool equalize);
    int get_door_gap() const;
    long double get_side_offset(int side, unsigned door_index) const;
    std::pair<int, int> get_side_offsets() const;
    bool is_open_side(unsigned index, int side) const;
    int get_usable_width(unsigned index) const;
    int get_required_door_width(unsigned index) const;
    std::vector<util::bounded_size> collect_size_bounds(unsigned index, int target) const;
    void apply_sizes(unsigned index, const std::vector<util::bounded_size>& entries);
    void fit_door_to_group(door* d);

    // Sliding reach and blocked spans.
    bool can_clear_span(int a, int b) const;
    bool can_leave_span(const door* d, int a, int b) const;
    int get_sliding_reach(const door* d, int side, int from_side, bool keep_in_place) const;
    door_id_iterator find_door_on_track(const door* d, int side, unsigned track) const;
    std::vector<door_blocker*> collect_door_blockers(object* o) const;
};

} // namespace zel::doors
