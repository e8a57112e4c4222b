// The chain of door systems: the walk from any start, over lines, rings and
// the links of damaged designs; the corner bumpers where two systems meet;
// the bottom profiles, seals, end caps, options and frame height of a chain.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/base_top_profile.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/styles/dalent/dalent_top_profile.h"
#include "catalogue/doors/assembly/system_measure_step.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/xml/tag.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/extras/end_side.h"
#include "modelbase/space/object_space.h"
#include "support/log_capture.h"
#include "test_line_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_system_chain_test {

using zel::doors::door;
using zel::doors::system;

// Systems of test-line doors in one room; the links are the test's. The
// links go before the systems, so that no system dies while another still
// names it.
struct door_chain : test_line::line_test
{
    // Undoes the links of all systems first and destroys them afterwards. Clearing inside the loop
    // would let an early system die while a later one still names it as neighbour.
    void TearDown() override
    {
        for (const auto& s : owned) {
            // A test may have deleted a system itself, as the ring test does with the second one;
            // its slot then stays in the vector as a null pointer.
            if (!s) {
                continue;
            }
            s->set_neighbour(false, nullptr);
            s->set_neighbour(true, nullptr);
            // The walk test has already taken one system per case out of the room, and a system
            // without a room must not be removed again.
            if (s->get_object_space()) {
                space.remove_object(s.get());
            }
        }
        owned.clear();
        line_test::TearDown();
    }

    // Makes the given number of test-line doors and hands them to add_doors, so with the default
    // the doors of a system have the indices 0 and 1, which the bumper strings below rely on.
    system* add(int doors = 2)
    {
        std::vector<door*> made;
        for (int i = 0; i < doors; ++i) {
            made.push_back(test_line::make_door());
        }
        return add_doors(made);
    }
    // A system of these test-line doors, side by side.
    system* add_doors(const std::vector<door*>& doors)
    {
        test_line::line_system made;
        catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({});
        made.system.reset(parts.system);
        made.group = parts.group;
        // The running x puts each door where the one before it ends: the first at 0, the second at
        // the first one's width.
        int x = 0;
        for (door* d : doors) {
            d->set_position(vector3<int>(x, 0, 0));
            x += d->get_width();
            parts.group->take_door(d);
        }
        system* s = made.system.get();
        // The id is taken before the push, so it carries the index the system gets in owned: the
        // first is "system_0". Slots are emptied but never erased during a test, which keeps the
        // ids distinct and the indices stable.
        s->set_id("system_" + std::to_string(owned.size()));
        // owned and groups grow together, because the helpers below use one index for both. Code
        // that adds a system by hand must push to both as well.
        owned.push_back(std::move(made.system));
        groups.push_back(made.group);
        space.add_object(s);
        return s;
    }
    // Joins a's right end to b's left end, both ways.
    static void join(system* a, system* b)
    {
        a->set_neighbour(true, b);
        b->set_neighbour(false, a);
    }
    // Translates system pointers into their positions in owned, so that a walk can be compared
    // with plain numbers. A system that the fixture does not own comes out as -1.
    std::vector<int> indices(const std::vector<system*>& chain) const
    {
        std::vector<int> found;
        for (const system* s : chain) {
            int index = -1;
            for (std::size_t i = 0; i < owned.size(); ++i) {
                index = owned[i].get() == s ? static_cast<int>(i) : index;
            }
            found.push_back(index);
        }
        return found;
    }
    // Gives the outermost side profile at one end of a system: the left profile of its first door
    // or the right profile of its last. The system needs a group with at least one door, since
    // front and back are taken unchecked.
    zel::doors::base_profile* end_profile(int system_index, bool right) const
    {
        const std::vector<door*> doors = doors_of(system_index);
        return (right ? doors.back() : doors.front())->get_side_profile(right);
    }
    // Reads the doors from the recorded group, so the index must not be that of a system whose
    // groups entry is null, such as the bare system or the deleted one.
    std::vector<door*> doors_of(int system_index) const
    {
        std::vector<door*> doors;
        for (unsigned i = 0; i < groups[system_index]->get_door_count(); ++i) {
            doors.push_back(groups[system_index]->get_door(i));
        }
        return doors;
    }
    // Every side profile of the system's doors that carries a bumper:
    // "door index:L" or "door index:R" with the bumper's side.
    std::vector<std::string> bumpers(int system_index) const
    {
        std::vector<std::string> found;
        const std::vector<door*> doors = doors_of(system_index);
        for (std::size_t i = 0; i < doors.size(); ++i) {
            // Left comes before right within a door, and doors go by index, so the result has a
            // fixed order and tests can compare whole vectors. In a system of three doors with
            // bumpers at both ends it reads "0:L1", "2:R1".
            for (bool right : {false, true}) {
                const zel::doors::base_profile* profile = doors[i]->get_side_profile(right);
                // A door may lack a side profile and a profile may lack a bumper; both cases
                // simply add nothing to the list.
                if (const zel::doors::bumper* b = profile ? profile->get_bumper() : nullptr) {
                    found.push_back(std::to_string(i) + (right ? ":R" : ":L") + std::to_string(b->get_side()));
                }
            }
        }
        return found;
    }

    // Declared before owned, so that it is destroyed after it: the systems never outlive the room
    // they stand in.
    zel::object_space space{nullptr};
    std::vector<std::unique_ptr<catalogue_doubles::system_double>> owned;
    // Plain pointers that own nothing, parallel to owned. An entry is null for a system without a
    // group or one that was deleted.
    std::vector<catalogue_doubles::door_group_double*> groups;
};

TEST_F(door_chain, the_walk_visits_each_system_once_from_the_first_whatever_the_start)
{
    // right[i] / left[i]: the index of system i's right / left neighbour
    // (-1 none, -2 an id that names nothing in the room).
    const struct
    {
        // Names the case in the trace of a failed check.
        const char* what;
        std::vector<int> right;
        std::vector<int> left;
        int start;
        // The expected order, as indices within the case. In the case of the looping left links,
        // left leads from 0 to 1 to 2 and back to 1, where it stops, so 2 comes first. Right links
        // from 2 lead to 1 and back to 2 and would miss 0; the expected 2, 1, 0 still holds the
        // start, so the systems found on the left must be kept in the result.
        std::vector<int> walk;
    } cases[] = {
        {"a line from its first", {1, 2, 3, -1}, {-1, 0, 1, 2}, 0, {0, 1, 2, 3}},
        {"a line from its middle", {1, 2, 3, -1}, {-1, 0, 1, 2}, 2, {0, 1, 2, 3}},
        {"a line from its last", {1, 2, 3, -1}, {-1, 0, 1, 2}, 3, {0, 1, 2, 3}},
        {"a ring starts at the right neighbour", {1, 2, 3, 0}, {3, 0, 1, 2}, 0, {1, 2, 3, 0}},
        {"a ring from elsewhere", {1, 2, 3, 0}, {3, 0, 1, 2}, 2, {3, 0, 1, 2}},
        {"a link one way only, from its target", {1, -1}, {-1, -1}, 1, {1}},
        {"a link one way only, from its source", {1, -1}, {-1, -1}, 0, {0, 1}},
        {"left links looping past the start", {-1, 2, 1}, {1, 2, 1}, 0, {2, 1, 0}},
        {"a system its own neighbour", {0}, {0}, 0, {0}},
        {"a neighbour id that names nothing", {-2, -1}, {-1, -2}, 0, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<system*> systems;
        for (std::size_t i = 0; i < c.right.size(); ++i) {
            systems.push_back(add());
        }
        // An extra system that gives the links marked -2 something to point at while they are set.
        // It joins owned as well, which the offset below has to allow for.
        system* gone = add();
        for (std::size_t i = 0; i < systems.size(); ++i) {
            // Turns a table entry into a link target: -1 into no neighbour, -2 into the system
            // about to leave the room, anything else into the system of that index in this case.
            auto at = [&](int index) { return index == -1 ? nullptr : index == -2 ? gone : systems[index]; };
            systems[i]->set_neighbour(true, at(c.right[i]));
            systems[i]->set_neighbour(false, at(c.left[i]));
        }
        // This must come after the links are set, so that they name a system the room no longer
        // holds. The object itself lives on in owned until the teardown.
        space.remove_object(gone);
        // The systems of earlier cases are still in owned, so the table's indices have to be
        // shifted. In the second case owned holds ten, of which four are the case's and one is the
        // extra: 10 - 4 - 1 = 5, and the walk 1, 2, 3, 0 becomes 6, 7, 8, 5.
        const int offset = static_cast<int>(owned.size() - systems.size() - 1);
        std::vector<int> expected;
        for (int index : c.walk) {
            expected.push_back(index + offset);
        }
        EXPECT_EQ(indices(zel::doors::systems_of_chain(systems[c.start])), expected);
        // The first system asked for on its own must agree with the front of the walk, for rings
        // and damaged links too.
        EXPECT_EQ(zel::doors::first_of_chain(systems[c.start]), systems[c.walk.front()]);
        for (system* s : systems) {
            s->set_neighbour(false, nullptr);
            s->set_neighbour(true, nullptr);
        }
    }
    EXPECT_EQ(zel::doors::first_of_chain(nullptr), nullptr);
    EXPECT_TRUE(zel::doors::systems_of_chain(nullptr).empty());
    // There is no result to compare; the call just has to return when it is given no system.
    zel::doors::update_chain(nullptr);
}

TEST_F(door_chain, two_systems_get_their_corner_bumpers_by_the_turn_between_them)
{
    // The right system turned by the angle against the left one (which
    // stands at 0): the bumpers of the left and the right system, as
    // "door:side" and the bumper's kind (0 false, 1 true).
    const struct
    {
        // A negative turn gives bumpers of kind 1, zero or a positive turn kind 0. The left system
        // gets one at every turn listed, the right system only at a quarter turn: -89.6 still
        // counts as one, while -45 and -180 do not.
        double right_rotation;
        std::vector<std::string> left;
        std::vector<std::string> right;
    } cases[] = {
        {0.0, {"1:R0"}, {}},
        {-90.0, {"1:R1"}, {"0:L1"}},
        {90.0, {"1:R0"}, {"0:L0"}},
        {-89.6, {"1:R1"}, {"0:L1"}},
        {-45.0, {"1:R1"}, {}},
        {45.0, {"1:R0"}, {}},
        {-180.0, {"1:R1"}, {}},
    };
    // The same two systems serve all the cases, so an update also has to take away what the case
    // before left behind: -89.6 puts a bumper on the right system, and the -45 that follows
    // expects none there.
    system* a = add();
    system* b = add();
    join(a, b);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right_rotation);
        b->set_rotation(c.right_rotation);
        // The update is asked of the right system, yet the left one's bumper changes too, because
        // the whole chain is gone through whichever system is given.
        zel::doors::update_chain(b);
        EXPECT_EQ(bumpers(0), c.left);
        EXPECT_EQ(bumpers(1), c.right);
        EXPECT_TRUE(end_profile(0, true)->has_bumper());
    }
}

TEST_F(door_chain, a_ring_of_four_corners_has_bumpers_at_every_end)
{
    system* s[4] = {add(3), add(3), add(3), add(3)};
    for (int i = 0; i < 4; ++i) {
        // Each system is turned a further quarter: 0, -90, -180, -270. The joint from the last
        // back to the first goes from -270 to 0, a turn of 270, which is the same direction as
        // -90, so all four corners are alike.
        s[i]->set_rotation(-90.0 * i);
        join(s[i], s[(i + 1) % 4]);
    }
    zel::doors::update_chain(s[2]);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // With three doors to a system the middle one, index 1, has no end of the system on either
        // side and so carries no bumper.
        EXPECT_EQ(bumpers(i), (std::vector<std::string>{"0:L1", "2:R1"}));
    }
}

TEST_F(door_chain, a_system_deleted_from_a_ring_leaves_a_line_whose_corners_keep_their_bumpers)
{
    system* s[4] = {add(3), add(3), add(3), add(3)};
    for (int i = 0; i < 4; ++i) {
        s[i]->set_rotation(-90.0 * i);
        join(s[i], s[(i + 1) % 4]);
    }
    zel::doors::update_chain(s[0]);
    // The second goes while it stands in the room, as the program deletes it.
    owned[1].reset();
    // The group pointer would dangle once its system is gone. The slot is kept, so the remaining
    // systems still have the indices 0, 2 and 3.
    groups[1] = nullptr;
    EXPECT_EQ(s[0]->get_neighbour(true), nullptr);
    EXPECT_EQ(s[2]->get_neighbour(false), nullptr);
    // The ring 0, 1, 2, 3 has lost 1, so 2 has nothing to its left and becomes the first; the walk
    // then passes 3 and ends at 0.
    EXPECT_EQ(indices(zel::doors::systems_of_chain(s[0])), (std::vector<int>{2, 3, 0}));
    // No update_chain is called after the deletion. The bumpers at the two new free ends must
    // therefore have gone as part of deleting the system.
    EXPECT_EQ(bumpers(2), (std::vector<std::string>{"2:R1"})) << "the new first: no bumper at its free end";
    EXPECT_EQ(bumpers(3), (std::vector<std::string>{"0:L1", "2:R1"}));
    EXPECT_EQ(bumpers(0), (std::vector<std::string>{"0:L1"})) << "the new last: none at its free end";
}

TEST_F(door_chain, a_joint_undone_takes_its_bumpers_away)
{
    system* a = add();
    system* b = add();
    join(a, b);
    b->set_rotation(-90.0);
    zel::doors::update_chain(a);
    ASSERT_EQ(bumpers(1), (std::vector<std::string>{"0:L1"}));
    a->set_neighbour(true, nullptr);
    b->set_neighbour(false, nullptr);
    // Without the links these are two chains of one system each. An update reaches only the chain
    // it is given, so each side needs its own call to lose its bumper.
    zel::doors::update_chain(a);
    zel::doors::update_chain(b);
    EXPECT_TRUE(bumpers(0).empty());
    EXPECT_TRUE(bumpers(1).empty());
    EXPECT_FALSE(end_profile(0, true)->has_bumper());
}

TEST_F(door_chain, a_system_without_door_group_is_passed_over_and_named)
{
    system* a = add();
    // Built by hand because add would give it a door group. It takes index 1 in owned, with a null
    // entry in groups to keep the two vectors in step, so the third system has index 2.
    auto* bare = new catalogue_doubles::system_double;
    bare->set_id("bare_system");
    owned.emplace_back(bare);
    groups.push_back(nullptr);
    space.add_object(bare);
    system* c = add();
    join(a, bare);
    join(bare, c);
    c->set_rotation(-90.0);
    // The capture has to exist before the update, as the message is written during that call.
    zeltest::log_capture log;
    zel::doors::update_chain(c);
    EXPECT_NE(log.text().find("door system " + bare->get_id() + " has no door group"), std::string::npos) << log.text();
    // The bare system has no doors to carry bumpers, but its rotation still counts for its
    // neighbours. The first system meets it at a turn of 0 and gets kind 0; the third stands at
    // -90 to it and gets kind 1.
    EXPECT_EQ(bumpers(0), (std::vector<std::string>{"1:R0"}));
    EXPECT_EQ(bumpers(2), (std::vector<std::string>{"0:L1"}));
}

// A concrete 6 mm bottom profile: the tests need its base class, which the chain's rule looks at,
// and the fixed numbers just make the class complete.
class test_bottom_6mm : public zel::doors::bottom_profile_6mm
{
public:
    test_bottom_6mm() : bottom_profile_6mm(nullptr) {}
    zel::object* do_clone() const override { return new test_bottom_6mm(*this); }
    std::string class_id() const override { return "test_bottom_6mm"; }
    int get_filling_insertion() const override { return 40; }
    int get_first_segment_offset(const refcount_ptr<zel::object_color>&) const override { return 0; }
};

// The 55 mm counterpart. Its clone keeps the type, and that lets a test recognise copies of the
// offered profile on the doors by a dynamic_cast.
class test_bottom_55mm : public zel::doors::bottom_profile_55mm
{
public:
    test_bottom_55mm() : bottom_profile_55mm(nullptr) {}
    zel::object* do_clone() const override { return new test_bottom_55mm(*this); }
    std::string class_id() const override { return "test_bottom_55mm"; }
    int get_filling_insertion() const override { return 40; }
    int get_first_segment_offset(const refcount_ptr<zel::object_color>&) const override { return 0; }
};

TEST_F(door_chain, a_6mm_bottom_profile_needs_single_segments_that_are_not_glass_on_the_whole_chain)
{
    system* plain = add();
    // One door of a single segment and one split into two of 12000. One split door on the
    // neighbour is enough to refuse the 6 mm profile for the whole chain.
    system* split = add_doors({test_line::make_door(), test_line::make_door(8000, 160, {12000, 12000})});
    join(plain, split);
    const test_bottom_6mm thin;
    const test_bottom_55mm thick;
    // Neither a 6 mm nor a 55 mm profile, to show that other kinds are not held to the 6 mm rule.
    const test_line::bottom_profile other;

    EXPECT_TRUE(zel::doors::bottom_profile_allowed(plain, &thin)) << "no glass group: no test";
    // The group now exists but holds a colour that is on none of these doors. The refusal that
    // follows thus comes from the number of segments, not from glass.
    test_colours::colour_group("GLASS_ALL", {test_colours::grouped_colour("COL_GLASS")});
    EXPECT_FALSE(zel::doors::bottom_profile_allowed(plain, &thin)) << "two segments on the neighbour";
    EXPECT_TRUE(zel::doors::bottom_profile_allowed(plain, &thick));
    EXPECT_TRUE(zel::doors::bottom_profile_allowed(plain, &other));
    EXPECT_FALSE(zel::doors::bottom_profile_allowed(plain, nullptr));
    EXPECT_FALSE(zel::doors::bottom_profile_allowed(nullptr, &thick));

    // Without the joint the split door is no longer in the chain of the first system, and the 6 mm
    // profile becomes possible there.
    plain->set_neighbour(true, nullptr);
    split->set_neighbour(false, nullptr);
    EXPECT_TRUE(zel::doors::bottom_profile_allowed(plain, &thin)) << "one segment of panel each";
    // Defines the group anew with the doors' own panel colour. The doors stay as they were, yet
    // their single segments now count as glass.
    test_colours::colour_group("GLASS_ALL", {zel::find_color("COL_TEST_PANEL")});
    EXPECT_FALSE(zel::doors::bottom_profile_allowed(plain, &thin)) << "the segment is glass";
}

TEST_F(door_chain, a_bottom_profile_goes_on_every_door_of_the_chain_with_its_seal)
{
    system* a = add(3);
    system* b = add(3);
    join(a, b);
    const test_bottom_55mm offered;
    // The first call puts the profiles on while neither system asks for a horizontal seal, so the
    // next check can tell that a seal is still missing.
    zel::doors::apply_bottom_profile_to_chain(a, &offered);
    zel::doors::system_options options;
    options.set_brush_seal_hor(true);
    b->set_options(options);
    // The second system now wants the seal, but the call starts from the first, whose options do
    // not. Its options hold for the neighbour's doors too, so they stay without one.
    zel::doors::apply_bottom_profile_to_chain(a, &offered);
    EXPECT_EQ(doors_of(1)[0]->get_bottom_profile()->get_brush_seal_hor(), nullptr)
        << "the options of the system asked decide";
    zel::doors::apply_bottom_profile_to_chain(b, &offered);
    int copies = 0;
    for (int i : {0, 1}) {
        for (door* d : doors_of(i)) {
            const zel::doors::base_bottom_profile* bottom = d->get_bottom_profile();
            ASSERT_NE(bottom, nullptr);
            // The offered profile is a local object of the test, so the doors must hold copies of
            // it and never the object itself.
            EXPECT_NE(bottom, &offered);
            copies += dynamic_cast<const test_bottom_55mm*>(bottom) ? 1 : 0;
            EXPECT_NE(bottom->get_brush_seal_hor(), nullptr);
        }
    }
    // Two systems of three doors, each with a copy of its own type.
    EXPECT_EQ(copies, 6);
}

TEST_F(door_chain, vertical_seals_stand_where_a_door_runs_on_another_track_than_the_one_before)
{
    system* a = add(4);
    const std::vector<door*> doors = doors_of(0);
    // Compared with the door before, the tracks 1, 0, 0, 1 change at the second and the fourth
    // door. The first has no door before it, so the expected seals are no, yes, no, yes.
    const unsigned tracks[] = {1, 0, 0, 1};
    for (std::size_t i = 0; i < doors.size(); ++i) {
        doors[i]->set_track_index(tracks[i]);
    }
    // A seal put by hand where the rule wants none. It stays while the option is off and must be
    // gone once the option is on, so applying the seals also removes those out of place.
    doors[0]->get_side_profile(false)->set_brush_seal(new zel::doors::brush_seal_ver(nullptr), true);
    zel::doors::apply_vertical_brush_seals(a);
    EXPECT_NE(doors[0]->get_side_profile(false)->get_brush_seal(), nullptr) << "without the option nothing changes";

    zel::doors::system_options options;
    options.set_brush_seal_ver(true);
    a->set_options(options);
    zel::doors::apply_vertical_brush_seals(a);
    std::vector<bool> sealed;
    for (door* d : doors) {
        sealed.push_back(d->get_side_profile(false)->get_brush_seal() != nullptr);
    }
    EXPECT_EQ(sealed, (std::vector<bool>{false, true, false, true}));
}

TEST_F(door_chain, the_chain_options_replace_the_flags_and_keep_each_systems_counts)
{
    system* a = add();
    system* b = add();
    join(a, b);
    // Counts that belong to the second system alone; they have to survive when the options of the
    // chain are set from the first.
    zel::doors::system_options own;
    own.set_dampers(3);
    own.set_stoppers(2);
    b->set_options(own);
    zel::doors::system_options given;
    given.set_room_divider(true);
    given.set_brush_seal_ver(true);
    // A count in the given options is not passed on: the first system stays at 0 dampers and the
    // second keeps its 3, instead of both getting 9.
    given.set_dampers(9);
    zel::doors::set_chain_options(a, given);
    for (system* s : {a, b}) {
        EXPECT_TRUE(s->get_options().has_room_divider());
        EXPECT_TRUE(s->get_options().has_brush_seal_ver());
        EXPECT_FALSE(s->get_options().has_brush_seal_hor());
    }
    EXPECT_EQ(a->get_options().get_dampers(), 0);
    EXPECT_EQ(b->get_options().get_dampers(), 3);
    EXPECT_EQ(b->get_options().get_stoppers(), 2);
}

TEST_F(door_chain, the_chain_height_goes_to_every_frame_and_its_limit_leaves_each_holder_its_minimum)
{
    system* a = add();
    system* b = add();
    join(a, b);
    auto* holder_a = new catalogue_doubles::ceiling_holder_double;
    holder_a->set_min_height(800);
    a->get_inner_system()->set_ceiling_attachment(holder_a);
    auto* holder_b = new catalogue_doubles::ceiling_holder_double;
    holder_b->set_min_height(1500);
    // The second system allows 25000 - 1500 = 23500, the first 24000 - 800 = 23200. The smaller
    // one limits the whole chain, even though the second system is the one asked.
    b->set_height(25000);
    b->get_inner_system()->set_ceiling_attachment(holder_b);
    EXPECT_EQ(zel::doors::get_chain_frame_height_limit(b), 23200) << "24000 less 800 on the left";
    EXPECT_EQ(zel::doors::get_chain_frame_height_limit(nullptr), 0);

    zel::doors::set_system_chain_height(a, 22000, false);
    for (system* s : {a, b}) {
        const zel::doors::frame* f = s->get_inner_system()->get_frame();
        EXPECT_EQ(f->get_height(), 22000);
        EXPECT_EQ(f->get_position().y, 0);
    }
}

// A side panel that stands where it is put.
class panel : public zel::base_end_side
{
public:
    panel() : base_end_side(nullptr) {}
    object* do_clone() const override { return new panel(*this); }
    std::string class_id() const override { return "test_panel"; }
};

class backwall : public zel::doors::std_backwall_attachment
{
public:
    backwall() : std_backwall_attachment(nullptr) {}
    object* do_clone() const override { return new backwall(*this); }
    std::string class_id() const override { return "test_backwall"; }
};

TEST_F(door_chain, end_caps_close_the_free_ends_of_rails_that_take_them)
{
    // The lines have to be built before end caps are updated, because the system's collection id
    // is looked up among them. They are freed again at the end of the test.
    zel::doors::build_door_descriptors();
    // What stands at the system's ends, its floor rail, and the caps the
    // ceiling rail and the floor rail get (left, right).
    const struct
    {
        const char* what;
        bool panel_left;
        // A panel or a wall attachment on the left takes the left cap from both rails, a neighbour
        // on the right the right one. The backwall case loses the right caps as well, although
        // nothing stands at that end.
        bool wall_left;
        bool backwall;
        bool neighbour_right;
        const char* rail;
        unsigned tracks;
        // Ceiling and floor are listed apart because the floor rail's type and track count matter
        // to its own caps only: with three tracks, or on the carpet rail, the floor rail gets none
        // while the ceiling rail keeps both.
        std::vector<bool> ceiling;
        std::vector<bool> floor;
    } cases[] = {
        {"free ends", false, false, false, false, "ostrel_b_std", 2, {true, true}, {true, true}},
        {"three tracks", false, false, false, false, "ostrel_b_std", 3, {true, true}, {false, false}},
        {"a rail without caps", false, false, false, false, "ostrel_b_carpet", 1, {true, true}, {false, false}},
        {"a side panel", true, false, false, false, "ostrel_b_std", 2, {false, true}, {false, true}},
        {"a wall attachment", false, true, false, false, "ostrel_b_std", 2, {false, true}, {false, true}},
        {"a neighbour", false, false, false, true, "ostrel_b_std", 2, {true, false}, {true, false}},
        {"a backwall: the line wants none", false, true, true, false, "ostrel_b_std", 2, {false, false},
         {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        system* s = add();
        s->set_collection_id("qrv_ostrel_rolling");
        zel::doors::frame* f = s->get_inner_system()->get_frame();
        auto* ceiling = new catalogue_doubles::ceiling_rail_double;
        f->set_ceiling_rail(ceiling);
        auto* floor = new catalogue_doubles::floor_rail_double;
        f->set_floor_rail(floor);
        floor->set_rail_type(c.rail);
        floor->set_track_count(c.tracks);
        ceiling->set_track_count(c.tracks);
        // The panel and the wall attachment live on the stack for one round of the loop. They have
        // to be taken off the system and out of the room before the round ends, or both would keep
        // pointers to dead objects.
        panel side;
        catalogue_doubles::wall_attachment_double wall;
        space.add_object(&side);
        space.add_object(&wall);
        if (c.panel_left) {
            s->set_sidepanel(false, &side);
        }
        if (c.wall_left) {
            s->set_wall_attachment(false, &wall);
        }
        if (c.backwall) {
            s->add_child_object(new backwall);
        }
        system* right = c.neighbour_right ? add() : nullptr;
        if (right) {
            join(s, right);
        }
        // An adapter rail in front and a light rail behind take the ceiling
        // rail's caps.
        auto* adapter = new zel::doors::adapter_rail(nullptr);
        auto* light = new zel::doors::light_rail(nullptr);
        ceiling->set_attachment(false, adapter);
        ceiling->set_attachment(true, light);
        // The cast to the common base is needed because a braced list of two different pointer
        // types gives the loop no single type.
        for (auto* attachment : {static_cast<zel::doors::ceiling_rail_attachment*>(adapter),
                                 static_cast<zel::doors::ceiling_rail_attachment*>(light)}) {
            // Each cap starts as the opposite of what is expected, so the checks below can pass
            // only if the update sets both ends of both attachments.
            attachment->set_end_cap(0, !c.ceiling[0]);
            attachment->set_end_cap(1, !c.ceiling[1]);
        }
        zel::doors::update_end_caps(s);
        EXPECT_EQ((std::vector<bool>{ceiling->has_cap(false), ceiling->has_cap(true)}), c.ceiling);
        EXPECT_EQ((std::vector<bool>{floor->has_cap(false), floor->has_cap(true)}), c.floor);
        EXPECT_EQ((std::vector<bool>{adapter->get_end_cap(0), adapter->get_end_cap(1)}), c.ceiling) << "front";
        EXPECT_EQ((std::vector<bool>{light->get_end_cap(0), light->get_end_cap(1)}), c.ceiling) << "back";
        s->set_sidepanel(false, nullptr);
        s->set_wall_attachment(false, nullptr);
        space.remove_object(&side);
        space.remove_object(&wall);
        s->set_neighbour(true, nullptr);
        if (right) {
            right->set_neighbour(false, nullptr);
        }
    }
    zeltest::log_capture log;
    // A collection id that no line has: the update reports it in the log and returns.
    system* unknown = add();
    unknown->set_collection_id("qrv_gone");
    zel::doors::update_end_caps(unknown);
    EXPECT_NE(log.text().find("names no sliding-door line \"qrv_gone\""), std::string::npos) << log.text();
    zel::doors::update_end_caps(nullptr);
    zel::doors::free_door_descriptors();
}

// A top profile of the base's own rules that counts its living objects.
class top_profile : public zel::doors::base_top_profile
{
public:
    top_profile() : base_top_profile(nullptr) { ++alive; }
    // Clones are made through this constructor. Without the count here the destructors would take
    // away more than was added, and the number of living profiles would be wrong.
    top_profile(const top_profile& other) : base_top_profile(other) { ++alive; }
    ~top_profile() override { --alive; }
    zel::object* do_clone() const override { return new top_profile(*this); }
    std::string class_id() const override { return "test_top_profile"; }
    int get_top_inset() const override { return 140; }
    int get_material_allowance(const refcount_ptr<zel::object_color>& c) const override
    {
        // The base rule takes something off the 25 by the colour's material group: 15 for 4+5 mm,
        // which leaves 10, and 5 for 6 mm, which leaves 20. Another material, or no colour, keeps
        // 25.
        return adjust_for_material(25, c);
    }
    static int alive;
};
int top_profile::alive = 0;

TEST_F(door_chain, a_top_profile_takes_the_material_rule_and_keeps_its_seal_as_wide_as_itself)
{
    const auto thin = test_colours::grouped_colour("COL_THIN", {"MATERIAL_4+5MM"});
    const auto six = test_colours::grouped_colour("COL_SIX", {"MATERIAL_6MM"});
    const auto other = test_colours::grouped_colour("COL_OTHER");
    top_profile p;
    EXPECT_EQ(p.get_material_allowance(thin), 10);
    EXPECT_EQ(p.get_material_allowance(six), 20);
    EXPECT_EQ(p.get_material_allowance(other), 25);
    EXPECT_EQ(p.get_material_allowance({}), 25);
    EXPECT_EQ(p.get_resize_axes(), vector3b(false, true, false));

    p.set_size(vector3<int>(8000, 300, 400));
    // The seal is given no width of its own; it takes the 8000 of the profile when it is set.
    p.set_brush_seal(new zel::doors::brush_seal_hor(nullptr));
    auto* seal = dynamic_cast<zel::doors::brush_seal_hor*>(p.get_brush_seal());
    ASSERT_NE(seal, nullptr);
    EXPECT_EQ(seal->get_width(), 8000);
    p.set_width(9000);
    EXPECT_EQ(seal->get_width(), 9000) << "the seal follows the profile's width";

    std::unique_ptr<zel::object> copy(p.clone());
    const zel::object* copied_seal = static_cast<top_profile*>(copy.get())->get_brush_seal();
    ASSERT_NE(copied_seal, nullptr);
    // The copied seal must hang on the copy. If the copy still referred to the original's seal,
    // its parent would be the original profile.
    EXPECT_EQ(copied_seal->get_parent(), copy.get()) << "the copy finds its own seal";

    p.set_brush_seal(nullptr);
    EXPECT_EQ(p.get_brush_seal(), nullptr);
    xml::tag element;
    p.write_to_xml(element);
    ASSERT_NE(element.get_subtag("brush_seal_hor_id"), nullptr) << "written also when empty";
    EXPECT_EQ(element.get_subtag("brush_seal_hor_id")->get_value(), "");
}

TEST_F(door_chain, a_top_profile_dropped_on_a_door_goes_on_all_six_doors_of_two_systems)
{
    system* a = add(3);
    system* b = add(3);
    join(a, b);
    // The counter is shared by all profiles of this class, so the checks compare with the number
    // alive before the drop.
    const int before = top_profile::alive;
    zel::doors::distribute_top_profile(doors_of(1)[1], new top_profile);
    int copies = 0;
    for (int i : {0, 1}) {
        for (door* d : doors_of(i)) {
            copies += dynamic_cast<top_profile*>(d->get_top_profile()) ? 1 : 0;
        }
    }
    EXPECT_EQ(copies, 6);
    // Six clones are added and the dropped profile does not remain, so distribute_top_profile
    // takes over the object it is given. The caller must not use or delete it afterwards.
    EXPECT_EQ(top_profile::alive, before + 6) << "the dropped one is deleted";

    int beeps = 0;
    // Setting a beep returns the one that was in place. It has to be put back at the end, because
    // this lambda refers to a local counter.
    const auto host_beep = zel::set_refusal_beep([&beeps] { ++beeps; });
    zel::doors::distribute_top_profile(doors_of(0)[0], nullptr);
    EXPECT_EQ(beeps, 1);
    std::unique_ptr<door> loose(test_line::make_door());
    zel::doors::distribute_top_profile(loose.get(), new top_profile);
    EXPECT_EQ(loose->get_top_profile(), nullptr) << "no system: nothing placed";
    // The profile offered to the loose door is deleted as well; it is taken over even when it
    // cannot be placed anywhere.
    EXPECT_EQ(top_profile::alive, before + 6);
    zel::set_refusal_beep(host_beep);
}

TEST_F(door_chain, the_dalent_top_profile_keeps_the_allowance_only_for_thin_materials)
{
    const auto thin = test_colours::grouped_colour("COL_THIN", {"MATERIAL_4+5MM"});
    const auto six = test_colours::grouped_colour("COL_SIX", {"MATERIAL_6MM"});
    const auto other = test_colours::grouped_colour("COL_OTHER");
    zel::doors::dalent_std::dalent_std_top_profile p(nullptr);
    const struct
    {
        const char* what;
        refcount_ptr<zel::object_color> colour;
        int allowance;
    } cases[] = {{"4+5 mm", thin, 25}, {"6 mm", six, 25}, {"other", other, 10}, {"none", {}, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(p.get_material_allowance(c.colour), c.allowance) << c.what;
        // The rule runs the other way round from the base's: 4+5 mm and 6 mm keep the value,
        // everything else loses 15. So 300 stays 300 for thin materials, which is 25 + 275, and
        // becomes 285 for the others, which is 10 + 275.
        EXPECT_EQ(p.adjust_for_material(300, c.colour), c.allowance + 275) << c.what;
    }
    EXPECT_EQ(p.get_top_inset(), 140);
    EXPECT_EQ(p.class_id(), zel::qrv_dalent_std_top_profile);

    p.set_size(vector3<int>(8000, 300, 400));
    EXPECT_EQ(p.get_box().get_size(), vector3<double>(8000, 220, 140)) << "the box follows the size, the line's height and depth";
    std::unique_ptr<zel::object> copy(p.clone());
    EXPECT_NE(dynamic_cast<zel::doors::dalent_std::dalent_std_top_profile*>(copy.get()), nullptr);
}

TEST_F(door_chain, a_dalent_top_profile_dropped_on_a_door_of_two_systems_of_three_reaches_all_six)
{
    system* a = add(3);
    system* b = add(3);
    join(a, b);
    zel::doors::distribute_top_profile(doors_of(0)[2], new zel::doors::dalent_std::dalent_std_top_profile(nullptr));
    std::vector<const zel::doors::base_top_profile*> seen;
    for (int i : {0, 1}) {
        for (door* d : doors_of(i)) {
            const auto* p = dynamic_cast<zel::doors::dalent_std::dalent_std_top_profile*>(d->get_top_profile());
            EXPECT_NE(p, nullptr) << "system " << i;
            if (p) {
                EXPECT_EQ(p->get_parent(), d);
                // Counted before the profile is added to the list, so a second find of the same
                // pointer would show that two doors share one object.
                EXPECT_EQ(std::count(seen.begin(), seen.end(), p), 0) << "each door its own copy";
                seen.push_back(p);
            }
        }
    }
    // Missing profiles are skipped above rather than ending the test, so the total is checked here
    // once more.
    EXPECT_EQ(seen.size(), 6u);
}

// A measuring step that records what the wizard's calls run.
class recording_step : public zel::doors::system_measure_step
{
public:
    void refresh_captions() override { calls += "refresh "; }
    void load_from_system() override { calls += "load "; }
    bool validate() override
    {
        calls += "validate ";
        return valid;
    }
    void reset_to_defaults() override { calls += "reset "; }
    QWidget* get_frame() override { return nullptr; }
    QWidget* peek_frame() override { return nullptr; }
    void free_frame() override {}
    std::string calls;
    // What validate answers. It starts as false, so the first report the handler hears is a
    // negative one.
    bool valid = false;
};

TEST(measure_step, the_wizard_binds_resets_loads_and_hears_the_validity_in_order)
{
    zel::doors::system_builder2 builder;
    recording_step step;
    step.notify_validity();
    EXPECT_EQ(step.calls, "") << "no handler: validate is not asked";
    step.attach(&builder);
    EXPECT_EQ(step.get_builder(), &builder);
    // Plain attach binds the builder and resets the step to its defaults; it neither loads nor
    // asks for the validity.
    EXPECT_EQ(step.calls, "reset ");
    std::vector<bool> heard;
    step.set_on_validity_changed([&](zel::doors::system_measure_step& from, bool valid) {
        EXPECT_EQ(&from, &step);
        heard.push_back(valid);
    });
    // Drops the earlier "reset " so that the next comparison sees the calls of attach_and_load
    // alone.
    step.calls.clear();
    zel::doors::system_builder2 other;
    step.attach_and_load(&other);
    EXPECT_EQ(step.get_builder(), &other);
    // Loading takes the place of the reset, the captions follow the loaded values, and validate
    // runs last because a handler is set by now. That handler hears the first false.
    EXPECT_EQ(step.calls, "load refresh validate ");
    step.valid = true;
    step.notify_validity();
    // One report from attach_and_load, while valid was still false, and one from the explicit call
    // after it became true.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

} // namespace catalogue_doors_system_chain_test
