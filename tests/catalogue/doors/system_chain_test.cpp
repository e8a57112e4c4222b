// The chain of door systems: the walk from any start, over lines, rings and
// the links of damaged designs, and the corner bumpers where two systems meet.
#include "../doubles/doubles.h"
#include "catalogue/doors/base_profile.h"
#include "catalogue/doors/door.h"
#include "catalogue/doors/door_hardware.h"
#include "catalogue/doors/system.h"
#include "catalogue/doors/system_chain.h"
#include "modelbase/space/object_space.h"
#include "support/log_capture.h"
#include "test_line_parts.h"

#include <gtest/gtest.h>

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
    void TearDown() override
    {
        for (const auto& s : owned) {
            s->set_neighbour(false, nullptr);
            s->set_neighbour(true, nullptr);
            if (s->get_object_space()) {
                space.remove_object(s.get());
            }
        }
        owned.clear();
        line_test::TearDown();
    }

    system* add(int doors = 2)
    {
        test_line::line_system made = test_line::make_system(doors);
        system* s = made.system.get();
        s->set_id("system_" + std::to_string(owned.size()));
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
    zel::doors::base_profile* end_profile(int system_index, bool right) const
    {
        const std::vector<door*> doors = doors_of(system_index);
        return (right ? doors.back() : doors.front())->get_side_profile(right);
    }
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
            for (bool right : {false, true}) {
                const zel::doors::base_profile* profile = doors[i]->get_side_profile(right);
                if (const zel::doors::bumper* b = profile ? profile->get_bumper() : nullptr) {
                    found.push_back(std::to_string(i) + (right ? ":R" : ":L") + std::to_string(b->get_side()));
                }
            }
        }
        return found;
    }

    zel::object_space space{nullptr};
    std::vector<std::unique_ptr<catalogue_doubles::system_double>> owned;
    std::vector<catalogue_doubles::door_group_double*> groups;
};

TEST_F(door_chain, the_walk_visits_each_system_once_from_the_first_whatever_the_start)
{
    // right[i] / left[i]: the index of system i's right / left neighbour
    // (-1 none, -2 an id that names nothing in the room).
    const struct
    {
        const char* what;
        std::vector<int> right;
        std::vector<int> left;
        int start;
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
        system* gone = add();
        for (std::size_t i = 0; i < systems.size(); ++i) {
            auto at = [&](int index) { return index == -1 ? nullptr : index == -2 ? gone : systems[index]; };
            systems[i]->set_neighbour(true, at(c.right[i]));
            systems[i]->set_neighbour(false, at(c.left[i]));
        }
        space.remove_object(gone);
        const int offset = static_cast<int>(owned.size() - systems.size() - 1);
        std::vector<int> expected;
        for (int index : c.walk) {
            expected.push_back(index + offset);
        }
        EXPECT_EQ(indices(zel::doors::systems_of_chain(systems[c.start])), expected);
        EXPECT_EQ(zel::doors::first_of_chain(systems[c.start]), systems[c.walk.front()]);
        for (system* s : systems) {
            s->set_neighbour(false, nullptr);
            s->set_neighbour(true, nullptr);
        }
    }
    EXPECT_EQ(zel::doors::first_of_chain(nullptr), nullptr);
    EXPECT_TRUE(zel::doors::systems_of_chain(nullptr).empty());
    zel::doors::update_chain(nullptr);
}

TEST_F(door_chain, two_systems_get_their_corner_bumpers_by_the_turn_between_them)
{
    // The right system turned by the angle against the left one (which
    // stands at 0): the bumpers of the left and the right system, as
    // "door:side" and the bumper's kind (0 false, 1 true).
    const struct
    {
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
    system* a = add();
    system* b = add();
    join(a, b);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right_rotation);
        b->set_rotation(c.right_rotation);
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
        s[i]->set_rotation(-90.0 * i);
        join(s[i], s[(i + 1) % 4]);
    }
    zel::doors::update_chain(s[2]);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bumpers(i), (std::vector<std::string>{"0:L1", "2:R1"}));
    }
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
    zel::doors::update_chain(a);
    zel::doors::update_chain(b);
    EXPECT_TRUE(bumpers(0).empty());
    EXPECT_TRUE(bumpers(1).empty());
    EXPECT_FALSE(end_profile(0, true)->has_bumper());
}

TEST_F(door_chain, a_system_without_door_group_is_passed_over_and_named)
{
    system* a = add();
    auto* bare = new catalogue_doubles::system_double;
    bare->set_id("bare_system");
    owned.emplace_back(bare);
    groups.push_back(nullptr);
    space.add_object(bare);
    system* c = add();
    join(a, bare);
    join(bare, c);
    c->set_rotation(-90.0);
    zeltest::log_capture log;
    zel::doors::update_chain(c);
    EXPECT_NE(log.text().find("door system " + bare->get_id() + " has no door group"), std::string::npos) << log.text();
    EXPECT_EQ(bumpers(0), (std::vector<std::string>{"1:R0"}));
    EXPECT_EQ(bumpers(2), (std::vector<std::string>{"0:L1"}));
}

} // namespace catalogue_doors_system_chain_test
