// How far the doors of a group slide: the reach towards either end with
// every other door in place, past door blockers on a neighbouring track and
// up to a sloped side, and the spans in front of the interior that the
// doors can be slid out of.
#include "catalogue/doors/core/door_blocker.h"
#include "door_frame_fixture.h"
#include "modelbase/objects/sized_object.h"

#include <gtest/gtest.h>

#include <vector>

namespace catalogue_doors_door_reach_test {

using zel::doors::door;

// A door group whose doors a test puts in place directly, without layout.
class placed_group : public zel::doors::door_group
{
public:
    placed_group() : door_group(nullptr) {}
    void take_door(door* d)
    {
        add_child_object(d);
        m_door_ids.push_back(d->get_id());
    }
};

// A part of a door that reaches into another track.
class blocker : public zel::sized_object, public zel::doors::door_blocker
{
public:
    blocker(int track, int left, int right) : sized_object(nullptr), m_track(track), m_offsets{left, right} {}
    int get_blocking_offset(int side) const override { return m_offsets[side == 1 ? 1 : 0]; }
    int get_blocked_track() const override { return m_track; }
    object* do_clone() const override { return new blocker(*this); }
    std::string class_id() const override { return "test_door_blocker"; }

private:
    int m_track;
    int m_offsets[2];
};

struct door_at
{
    int x, width;
    unsigned track;
};

// A frame `width` wide of `tracks` tracks whose group holds the doors as
// given, left to right, with a door gap of 0.
struct placed_system
{
    placed_system(int width, unsigned tracks, const std::vector<door_at>& at) : s(width, 25000, tracks)
    {
        s.line.door_gap = 0;
        group = new placed_group;
        group->set_factory(&s.style);
        s.frame->set_door_group(group);
        group->set_size(vector3<int>(width, 24000, 600));
        group->set_position(vector3<int>(0, 0, 0));
        for (const door_at& a : at) {
            door* d = s.style.build_door();
            group->take_door(d);
            d->set_track_index(a.track);
            d->set_size(vector3<int>(a.width, 24000, 350));
            d->set_position(vector3<int>(a.x, 0, d->get_position().z));
            doors.push_back(d);
        }
    }
    int reach(int index, int side, bool from_side = false) const
    {
        return group->get_sliding_reach(doors[index], side, from_side, true);
    }
    door_frame_fixture::test_style_files files;
    door_frame_fixture::test_system s;
    placed_group* group = nullptr;
    std::vector<door*> doors;
};

TEST(door_reach, a_door_that_cannot_slide_towards_a_side_reaches_its_own_far_edge)
{
    placed_system p(30000, 2, {{0, 10000, 0}, {9000, 10000, 1}, {18000, 12000, 0}});
    EXPECT_EQ(p.reach(0, 0), 10000) << "the first door: its right edge";
    EXPECT_EQ(p.reach(2, 1), 18000) << "the last door: its left edge as x";
    EXPECT_EQ(p.reach(2, 1, true), 12000) << "the last door: from the right end";
    p.doors[1]->set_stopper(false, true);
    EXPECT_EQ(p.reach(1, 0), 19000) << "a left stopper";
    p.doors[1]->set_slope(1, zel::slope(2000, 3000));
    EXPECT_EQ(p.reach(1, 1), 9000) << "a sloped right side";
}

TEST(door_reach, a_door_slides_up_to_the_far_edge_of_the_next_door_on_its_track)
{
    // Alone on its track to the left, no side offset: its outer width.
    placed_system alone(30000, 2, {{0, 10000, 0}, {9000, 8000, 1}});
    EXPECT_EQ(alone.reach(1, 0), 8000);
    // The same-track neighbour at 5000, edges 0..8000, stays: 13000, then the door's own 8000.
    placed_system behind(30000, 2, {{0, 6000, 1}, {5000, 8000, 0}, {12000, 8000, 1}, {19000, 8000, 0}});
    EXPECT_EQ(behind.group->get_sliding_reach(behind.doors[1], 0, true, false), 13000);
    EXPECT_EQ(behind.reach(3, 0), 21000);
    // Towards the right end, from the right: door 2 stays at 12000..20000,
    // 18000 from the right end, so door 0 stops with its left edge at 6000.
    EXPECT_EQ(behind.reach(0, 1, true), 18000 + 6000);
    EXPECT_EQ(behind.reach(0, 1), 30000 - 24000) << "as an x coordinate";
}

TEST(door_reach, a_blocker_reaching_into_the_next_track_stops_the_door_at_the_door_there)
{
    // The door on track 1 to the left cannot slide: its reach is 9000.
    placed_system p(30000, 2, {{0, 9000, 1}, {8000, 8000, 0}, {15000, 8000, 1}});
    EXPECT_EQ(p.reach(1, 0), 8000) << "no blocker: the door's outer width";
    p.doors[1]->add_child_object(new blocker(1, 200, 300));
    EXPECT_EQ(p.reach(1, 0), 9000 - 200 + 8000);
    // A blocker nested below a part of the door counts as well; the smallest offset wins.
    auto* holder = new blocker(-1, 0, 0);
    p.doors[1]->add_child_object(holder);
    holder->add_child_object(new blocker(1, 100, 0));
    EXPECT_EQ(p.reach(1, 0), 9000 - 100 + 8000);
    EXPECT_EQ(p.group->collect_door_blockers(p.doors[1]).size(), 3u);
}

TEST(door_reach, a_blocker_of_the_door_on_the_next_track_stops_the_door_too)
{
    placed_system p(30000, 2, {{0, 9000, 1}, {8000, 8000, 0}, {15000, 8000, 1}});
    // The door on track 1 reaches into track 0; measured from its right edge.
    p.doors[0]->add_child_object(new blocker(0, 400, 700));
    EXPECT_EQ(p.reach(1, 0), 9000 - 700 + 8000);
    // With a same-track door between the two, that door stops it first.
    placed_system q(40000, 2, {{0, 9000, 1}, {8000, 8000, 0}, {15000, 8000, 0}, {22000, 8000, 1}});
    q.doors[0]->add_child_object(new blocker(0, 400, 700));
    // Door 1 is held by the blocker at 9000 - 700, and door 2 by door 1.
    EXPECT_EQ(q.group->get_sliding_reach(q.doors[1], 0, true, false), 8300 + 8000);
    EXPECT_EQ(q.reach(2, 0), 16300 + 8000);
}

TEST(door_reach, a_sloped_side_of_the_group_holds_the_door_back)
{
    placed_system p(30000, 2, {{0, 10000, 0}, {9000, 8000, 1}});
    p.group->set_slope(0, zel::slope(3000, 2000));
    // The slope lays the doors out again; the door's own width counts as it is then.
    const door& d = *p.doors[1];
    EXPECT_EQ(p.group->get_side_offset(0, 1), 0);
    EXPECT_EQ(p.reach(1, 0), 3000 + d.get_outer_edge(1) - d.get_outer_edge(0));
}

TEST(door_reach, a_span_is_clear_when_every_door_over_it_can_leave_it)
{
    // Two tracks: each door can slide aside over the other.
    placed_system two(20000, 2, {{0, 10000, 0}, {10000, 10000, 1}});
    EXPECT_TRUE(two.group->can_clear_span(1000, 2000));
    EXPECT_TRUE(two.group->can_clear_span(12000, 18000));
    EXPECT_FALSE(two.group->can_clear_span(5000, 15000)) << "wider than either can clear";
    EXPECT_TRUE(two.group->can_clear_span(-5000, -4000)) << "no door over the span";
    // One track: neither door moves, a span inside a door cannot be cleared.
    placed_system one(20000, 1, {{0, 10000, 0}, {10000, 10000, 0}});
    EXPECT_FALSE(one.group->can_clear_span(1000, 2000));
    EXPECT_TRUE(one.group->can_leave_span(one.doors[0], 10000, 12000));
    EXPECT_FALSE(one.group->can_leave_span(one.doors[0], 1000, 2000));
}

TEST(door_reach, the_nearest_door_on_a_track_is_found_towards_either_end)
{
    placed_system p(40000, 3, {{0, 8000, 0}, {7000, 8000, 1}, {14000, 8000, 2}, {21000, 8000, 0}});
    EXPECT_EQ(*p.group->find_door_on_track(p.doors[3], 0, 0), p.doors[0]);
    EXPECT_EQ(*p.group->find_door_on_track(p.doors[0], 1, 2), p.doors[2]);
    EXPECT_TRUE(p.group->find_door_on_track(p.doors[0], 0, 0) == p.group->end_doors()) << "none before the first";
    EXPECT_TRUE(p.group->find_door_on_track(p.doors[2], 1, 1) == p.group->end_doors());
    EXPECT_TRUE(p.group->find_door_on_track(nullptr, 1, 1) == p.group->end_doors());
    EXPECT_EQ(p.group->get_sliding_reach(nullptr, 0, false, true), 0);
}

TEST(door_reach, the_reaches_of_a_long_group_follow_from_door_to_door)
{
    // 600 doors 2000 wide, each 1000 right of the one before, on tracks 0
    // and 1 in turn: the doors of a track stand edge to edge, so each door
    // reaches as far as its own right edge towards the left end (held by the
    // chain of doors before it on its track), and no span inside the group
    // can be cleared.
    std::vector<door_at> at;
    for (int i = 0; i < 600; ++i) {
        at.push_back({i * 1000, 2000, static_cast<unsigned>(i % 2)});
    }
    placed_system p(601 * 1000, 2, at);
    for (const int i : {2, 3, 300, 598, 599}) {
        EXPECT_EQ(p.reach(i, 0), i * 1000 + 2000) << "door " << i;
        EXPECT_EQ(p.group->get_sliding_reach(p.doors[i], 0, true, false), i * 1000 + 2000) << "door " << i;
    }
    EXPECT_FALSE(p.group->can_clear_span(300000, 301000));
    EXPECT_TRUE(p.group->can_clear_span(700000, 701000)) << "beyond the doors";

    // With a blocker on every door reaching into the other track, each
    // reach depends on both neighbours, and theirs on theirs: a door is
    // held at least where the door before it on its track holds it, and
    // never further left than its own right edge.
    placed_system blocked(401 * 1000, 2, std::vector<door_at>(at.begin(), at.begin() + 400));
    for (door* d : blocked.doors) {
        d->add_child_object(new blocker(1 - static_cast<int>(d->get_track_index()), 0, 0));
    }
    int previous = 0;
    for (int i = 0; i < 400; ++i) {
        const int reach = blocked.reach(i, 0);
        EXPECT_GE(reach, i * 1000 + 2000) << "door " << i;
        EXPECT_GE(reach, previous) << "door " << i;
        previous = reach;
    }
    EXPECT_FALSE(blocked.group->can_clear_span(200000, 201000));
}

} // namespace catalogue_doors_door_reach_test
