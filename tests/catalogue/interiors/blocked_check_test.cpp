// The blocking check of interior parts: which objects in the space in front
// of a part block it (doors across it, doors that cannot slide clear, doors
// it reaches into, turning doors on its side, closing posts beside it) and
// which never do (its own module, a door's grips and cabinet, the doors of
// its own module but for a variable drawer box, a corner module's shelves
// behind its doors, place boxes).
#include "interior_support.h"

#include "catalogue/part_base/pull_out_obstacles.h"
#include "modelbase/objects/placebox.h"

#include <functional>
#include <memory>

namespace catalogue_interiors_blocked_check_test {

using catalogue_doubles::closing_post_double;
using catalogue_doubles::corner_module_double;
using catalogue_doubles::door_group_double;
using catalogue_doubles::drawer_box_variable_double;
using catalogue_doubles::make_door_system;
using catalogue_doubles::turning_door_double;
using interior_test_support::part;
using interior_test_support::test_module;

// The world of every case: a module at the origin, 10000 wide and 6000 deep,
// holding the checked part at (1000, 2000, 0), 4000 x 2000 x 5000. With a
// reach of 3000 the tested space is x 1000 to 5000, y 2000 to 4000 and z
// 5000 to 8000 in the world.
class BlockedCheck : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        module = add(new test_module);
        module->set_size(vector3<int>(10000, 20000, 6000));
        module->set_interior_info(&line);
    }

    template <class T> T* put_in_module(T* p, const vector3<int>& position, const vector3<int>& size)
    {
        p->set_position(position);
        p->set_size(size);
        module->add_child_object(p);
        return p;
    }

    zel::interior_object* checked_part() { return checked ? checked : make_checked(new part); }
    zel::interior_object* make_checked(zel::interior_object* p)
    {
        checked = put_in_module(p, vector3<int>(1000, 2000, 0), vector3<int>(4000, 2000, 5000));
        return checked;
    }

    // A loose box standing in the world.
    part* box_at(const vector3<int>& position, const vector3<int>& size)
    {
        auto* p = add(new part);
        p->set_position(position);
        p->set_size(size);
        return p;
    }

    // A closing post 450 wide, 2000 high and 380 deep standing in the world.
    closing_post_double* post_at(const vector3<int>& position)
    {
        auto* post = new closing_post_double;
        post->set_position(position);
        post->set_size({450, 2000, 380});
        space->add_object(post);
        return post;
    }

    // A door system 12000 wide and 600 deep whose doors can slide clear or not.
    door_group_double* door_system_at(const vector3<int>& position, double rotation, bool doors_can_clear)
    {
        catalogue_doubles::door_system_fixture s = make_door_system({4000, 4000, 4000}, 600);
        s.system->set_position(position);
        s.system->set_rotation(rotation);
        s.group->doors_can_clear = doors_can_clear;
        add(s.system);
        return s.group;
    }

    // A place box standing where the checked part stands, in the module.
    zel::placebox* place_box_of_checked_part()
    {
        auto* box = new zel::placebox(nullptr);
        space->add_object(box);
        placeboxes.emplace_back(box);
        box->set_reference(module);
        box->set_position({1000, 2000, 0});
        box->set_size({4000, 2000, 5000});
        return box;
    }

    // Starts every case in a fresh world.
    void restart()
    {
        TearDown();
        placeboxes.clear();
        SetUp();
        checked = nullptr;
    }

    // Gives the door the line and an opening that its overlaps reach beyond
    // by left and right (each less half the side thickness).
    void give_overlaps(turning_door_double* door, int left, int right)
    {
        door->set_interior_info(&line);
        const int t = line.get_side_thickness();
        const vector3<int> p = door->get_position();
        const vector3<int> s = door->get_size();
        door->reference_position = vector3<int>(p.x + left - t / 2, p.y, p.z);
        door->reference_size = vector3<int>(s.x + t - left - right, s.y, s.z);
        ASSERT_EQ(door->get_left_overlap(), left);
        ASSERT_EQ(door->get_right_overlap(), right);
    }

    test_module* module = nullptr;
    zel::interior_object* checked = nullptr;
    // Place boxes stay their adder's.
    std::vector<std::unique_ptr<zel::placebox>> placeboxes;
};

TEST_F(BlockedCheck, NothingInFrontLeavesThePartFreeAndOutlinesTheTestedSpace)
{
    zel::interior_object* p = checked_part();
    EXPECT_EQ(p->check_blocked(3000, vector3<int>(), vector3<int>()), nullptr);
    EXPECT_EQ(p->get_error_state(), 0);
    const primitives::box& outline = p->get_error_box();
    EXPECT_EQ(outline.get_position(), vector3<double>(0, 0, 5000));
    EXPECT_EQ(outline.get_size(), vector3<double>(4000, 2000, 3000));
    EXPECT_EQ(outline.get_name(), "error_box");
    EXPECT_EQ(outline.get_pen().get_color(), graphics::color(255, 0, 0));
    EXPECT_EQ(outline.get_pen().get_width(), 2u);
    for (const auto* primitive : p->get_primitives()) {
        EXPECT_NE(primitive, &outline) << "no outline while the part is free";
    }
}

// One arrangement in front of the checked part and what the check finds.
struct block_case
{
    const char* name;
    // Builds the arrangement; answers the object expected to block (null: none).
    std::function<zel::object*(BlockedCheck&)> arrange;
};

TEST_F(BlockedCheck, WhatBlocksThePart)
{
    const block_case cases[] = {
        {"a box in the tested space",
         [](BlockedCheck& t) -> zel::object* {
             return t.box_at({2000, 2500, 6000}, {500, 500, 500});
         }},
        {"a box beside the tested space",
         [](BlockedCheck& t) -> zel::object* {
             t.box_at({5000, 2500, 6000}, {500, 500, 500});
             return nullptr;
         }},
        {"a part of the same module in front",
         [](BlockedCheck& t) -> zel::object* {
             return t.put_in_module(new part, {1500, 3000, 5500},
                                                                      {2000, 220, 400});
         }},
        {"a place box",
         [](BlockedCheck& t) -> zel::object* {
             auto* box = new zel::placebox(nullptr);
             box->set_position({2000, 2500, 6000});
             box->set_size({500, 500, 500});
             t.space->add_object(box);
             t.placeboxes.emplace_back(box);
             return nullptr;
         }},
        {"a door group at right angles",
         [](BlockedCheck& t) -> zel::object* {
             return t.door_system_at({2000, 0, 12000}, 90.0, true);
         }},
        {"a facing door group whose doors slide clear",
         [](BlockedCheck& t) -> zel::object* {
             t.door_system_at({12000, 0, 7600}, 180.0, true);
             return nullptr;
         }},
        {"a facing door group whose doors cannot slide clear",
         [](BlockedCheck& t) -> zel::object* {
             return t.door_system_at({12000, 0, 7600}, 180.0, false);
         }},
        {"a facing door group the part reaches into",
         [](BlockedCheck& t) -> zel::object* {
             return t.door_system_at({12000, 0, 5500}, 180.0, true);
         }},
        {"a door group turned the same way, doors sliding clear",
         [](BlockedCheck& t) -> zel::object* {
             t.door_system_at({0, 0, 7000}, 0.0, true);
             return nullptr;
         }},
        {"a closing post 149 beside the tested space",
         [](BlockedCheck& t) -> zel::object* {
             return t.post_at({5149, 2000, 6000});
         }},
        {"a closing post 150 beside the tested space",
         [](BlockedCheck& t) -> zel::object* {
             t.post_at({5150, 2000, 6000});
             return nullptr;
         }},
        {"a closing post beside a box that blocks: the post is the answer",
         [](BlockedCheck& t) -> zel::object* {
             t.box_at({2000, 2500, 6000}, {500, 500, 500});
             return t.post_at({500, 2000, 6000});
         }},
    };
    for (const block_case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        zel::object* expected = c.arrange(*this);
        zel::interior_object* p = checked_part();
        EXPECT_EQ(p->check_blocked(3000, vector3<int>(), vector3<int>()), expected);
        EXPECT_EQ(p->get_error_state(), expected ? 1 : 0);
        EXPECT_EQ(p->get_error_msg_id(), expected ? zel::ERR_OBJECT_BLOCKED : "");
    }
}

TEST_F(BlockedCheck, ParallelDoorsAreAskedToClearTheWidenedSpaceInTheirOwnFrame)
{
    door_group_double* group = door_system_at({12000, 0, 7600}, 180.0, true);
    checked_part()->check_blocked(3000, vector3<int>(), vector3<int>());
    // The part's x 0 and 4000 widened by 250 lie at 11250 and 6750 of the facing group.
    ASSERT_EQ(group->asked_spans.size(), 1u);
    EXPECT_EQ(group->asked_spans.front(), std::make_pair(6750, 11250));

    door_group_double* across = door_system_at({2000, 0, 12000}, 90.0, true);
    checked_part()->check_blocked(3000, vector3<int>(), vector3<int>());
    EXPECT_TRUE(across->asked_spans.empty()) << "doors across the part block without asking";
}

// A part pulled out by its reach (3000 unless told).
class pulled_part : public part
{
public:
    object* do_clone() const override { return new pulled_part(*this); }
    int get_pull_out_reach() const override { return reach; }
    int reach = 3000;
};

// Before the click: the place box of a part pulled out by 3000, standing in
// the module where the checked part stands, meets the sliding doors in front
// that cannot slide clear of its width widened by 250 on both sides (asked
// in the group's frame: 6750 to 11250); doors that can, doors across the
// part, and a part that is not pulled out find nothing in the way.
TEST_F(BlockedCheck, TheSlidingDoorsInFrontOfAModuleAreInTheWayOfWhatTheyCannotClear)
{
    const struct
    {
        const char* what;
        double rotation;
        bool doors_can_clear;
        int reach;
        bool in_the_way;
    } cases[] = {
        {"facing doors that cannot clear the width", 180.0, false, 3000, true},
        {"facing doors that slide clear", 180.0, true, 3000, false},
        {"a part that is not pulled out", 180.0, false, 0, false},
        {"doors across the part", 90.0, false, 3000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        door_group_double* group = c.rotation == 180.0 ? door_system_at({12000, 0, 7600}, 180.0, c.doors_can_clear)
                                                       : door_system_at({2000, 0, 12000}, 90.0, c.doors_can_clear);
        zel::placebox* box = place_box_of_checked_part();
        const zel::object* found = zel::sliding_doors_in_the_way(*box, c.reach, *space);
        EXPECT_EQ(found, c.in_the_way ? group : nullptr);
        // The placing tool's one search answers the same.
        pulled_part pulled;
        pulled.reach = c.reach;
        EXPECT_EQ(zel::find_pull_out_obstacles(*box, pulled, *space).sliding_doors, found);
        if (c.in_the_way) {
            ASSERT_FALSE(group->asked_spans.empty());
            EXPECT_EQ(group->asked_spans.back(), std::make_pair(6750, 11250));
        }
        box->set_reference(nullptr);
    }
}

// Before the click: the place box of a part pulled out by 3000, standing in
// the module where the checked part stands (its room in front: world x 1000
// to 5000, y 2000 to 4000, z 5000 to 8000), and what stands in that room,
// beside it or in the box itself. The first object in the way is the answer;
// what the box itself meets is left to the conflict test, and a closing post
// less than 150 beside the room is in the way.
TEST_F(BlockedCheck, TheRoomAPulledOutPartNeedsIsJudgedBeforeTheClick)
{
    const block_case cases[] = {
        {"nothing", [](BlockedCheck&) -> zel::object* { return nullptr; }},
        {"a box in the room",
         [](BlockedCheck& t) -> zel::object* { return t.box_at({2000, 2500, 6000}, {500, 500, 500}); }},
        {"a box reaching 1 into the room's far end",
         [](BlockedCheck& t) -> zel::object* { return t.box_at({2000, 2500, 7999}, {500, 500, 500}); }},
        {"a box touching the room's far end",
         [](BlockedCheck& t) -> zel::object* {
             t.box_at({2000, 2500, 8000}, {500, 500, 500});
             return nullptr;
         }},
        {"a box beside the room",
         [](BlockedCheck& t) -> zel::object* {
             t.box_at({5000, 2500, 6000}, {500, 500, 500});
             return nullptr;
         }},
        {"a box above the room",
         [](BlockedCheck& t) -> zel::object* {
             t.box_at({2000, 4000, 6000}, {500, 500, 500});
             return nullptr;
         }},
        {"a box in the place box and the room both",
         [](BlockedCheck& t) -> zel::object* {
             t.box_at({2000, 2500, 4000}, {500, 500, 2000});
             return nullptr;
         }},
        {"a box in the place box and one in the room",
         [](BlockedCheck& t) -> zel::object* {
             t.box_at({2000, 2500, 1000}, {500, 500, 500});
             return t.box_at({3000, 2500, 6000}, {500, 500, 500});
         }},
        {"a closing post 149 beside the room",
         [](BlockedCheck& t) -> zel::object* {
             return t.post_at({5149, 2000, 6000});
         }},
        {"a closing post 149 beside the room's left side",
         [](BlockedCheck& t) -> zel::object* {
             return t.post_at({401, 2000, 6000});
         }},
        {"a closing post 150 beside the room",
         [](BlockedCheck& t) -> zel::object* {
             t.post_at({5150, 2000, 6000});
             return nullptr;
         }},
        {"a box in the room and a closing post beside it: the box comes first",
         [](BlockedCheck& t) -> zel::object* {
             part* box = t.box_at({2000, 2500, 6000}, {500, 500, 500});
             t.post_at({500, 2000, 6000});
             return box;
         }},
    };
    for (const block_case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        const zel::object* expected = c.arrange(*this);
        zel::placebox* box = place_box_of_checked_part();
        const pulled_part pulled;
        EXPECT_EQ(zel::pull_out_room_blocker(*box, pulled, *space), expected);
        const zel::pull_out_obstacles in_the_way = zel::find_pull_out_obstacles(*box, pulled, *space);
        EXPECT_EQ(in_the_way.room_blocker, expected) << "the placing tool's one search";
        EXPECT_EQ(in_the_way.sliding_doors, nullptr);
        box->set_reference(nullptr);
    }
}

// The place box of the previous test (world x 1000 to 5000, pulled out by
// 3000) before facing doors that clear the given world spans: the widest
// span they clear from either end of the box, narrowed by the part's
// insets, with the door margin of 250 on both sides; none below 1000.
TEST_F(BlockedCheck, TheWidestSpanTheDoorsClearIsMeasuredFromEitherEndOfThePart)
{
    struct row
    {
        const char* name;
        std::vector<std::pair<int, int>> world_spans;
        std::pair<int, int> insets;
        int widest;
    };
    const row rows[] = {
        {"the doors clear the left end: the right end up to 3500", {{-10000, 3750}}, {0, 0}, 2500},
        {"the doors clear the right end: the left end from 2250", {{2000, 30000}}, {0, 0}, 2750},
        {"both ends: the wider", {{-10000, 3750}, {2000, 30000}}, {0, 0}, 2750},
        {"narrower than the narrowest span", {{-10000, 2200}}, {0, 0}, 0},
        {"the part's own insets narrow it first", {{-10000, 3750}}, {500, 0}, 2000},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        restart();
        door_group_double* group = door_system_at({12000, 0, 7600}, 180.0, false);
        for (const auto& [from, to] : r.world_spans) {
            group->clearable.emplace_back(12000 - to, 12000 - from);
        }
        zel::placebox* box = place_box_of_checked_part();
        EXPECT_EQ(zel::widest_span_doors_clear(*box, 3000, *space, r.insets, 1000), r.widest);
        box->set_reference(nullptr);
    }
}

TEST_F(BlockedCheck, ADoorsOwnGripAndCarryingCabinetNeverBlock)
{
    for (const bool grip_on_door : {true, false}) {
        SCOPED_TRACE(grip_on_door ? "the grip on the door" : "a loose part in the same place");
        restart();
        // A cabinet in front holds a turning door whose hinges are far from the part.
        part* cabinet = box_at({-1000, 0, 5300}, {14000, 20000, 2000});
        auto* door = new turning_door_double;
        door->set_position({1000, 0, 200});
        door->set_size({6000, 20000, 190});
        cabinet->add_child_object(door);
        auto* grip = new part;
        grip->set_position({2000, 2500, 300});
        grip->set_size({500, 500, 300});
        if (grip_on_door) {
            door->add_child_object(grip);
        } else {
            cabinet->add_child_object(grip);
        }
        zel::object* blocker = checked_part()->check_blocked(3000, vector3<int>(), vector3<int>());
        EXPECT_EQ(blocker, grip_on_door ? nullptr : grip);
    }
}

// A turning door in front of the part, in another cabinet: its hinge side
// and its overlaps decide whether the part's space lies in its swing.
TEST_F(BlockedCheck, TurningDoorsBlockOnTheirHingeSide)
{
    struct row
    {
        const char* name;
        int door_x; // the door's x in the world
        int hinge_side;
        int left_overlap, right_overlap;
        double rotation;
        bool blocks;
    };
    // The tested space runs from x 1000 to 5000 in the world; a door at x 0
    // and 6000 wide leaves it clear when 1000 > left overlap + 220 (hinges
    // left) or 5000 < 6000 - right overlap - 220 (hinges right).
    const row rows[] = {
        {"hinges left, the space clear of the swing", 0, 0, 779, 0, 0.0, false},
        {"hinges left, the space at the swing's margin", 0, 0, 780, 0, 0.0, true},
        {"hinges right, the space clear of the swing", 0, 1, 0, 779, 0.0, false},
        {"hinges right, the space at the swing's margin", 0, 1, 0, 780, 0.0, true},
        {"a door turned against the part", 6000, 0, 0, 0, 180.0, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        restart();
        auto* door = add(new turning_door_double);
        door->set_position({r.door_x, 0, 6000});
        door->set_rotation(r.rotation);
        door->set_size({6000, 20000, 190});
        door->hinge_side = r.hinge_side;
        give_overlaps(door, r.left_overlap, r.right_overlap);
        zel::object* blocker = checked_part()->check_blocked(3000, vector3<int>(), vector3<int>());
        EXPECT_EQ(blocker, r.blocks ? door : nullptr);
    }
}

TEST_F(BlockedCheck, TheDoorsOfItsOwnModuleBlockOnlyAVariableDrawerBox)
{
    for (const bool drawer_box : {true, false}) {
        SCOPED_TRACE(drawer_box ? "a variable drawer box" : "another part of the module");
        restart();
        // A door of the module, in front of the part, whose swing takes the space.
        auto* door = put_in_module(new turning_door_double, {0, 0, 5500}, {6000, 20000, 190});
        door->hinge_side = 0;
        give_overlaps(door, 5000, 0);
        zel::interior_object* p =
            drawer_box ? make_checked(new drawer_box_variable_double) : make_checked(new part);
        EXPECT_EQ(p->check_blocked(3000, vector3<int>(), vector3<int>()), drawer_box ? door : nullptr);
    }
}

TEST_F(BlockedCheck, ACornerModulesDoorIsNotBlockedByTheModulesOwnContents)
{
    // Beside the fixture's module.
    auto* corner = add(new corner_module_double);
    corner->set_position({20000, 0, 0});
    corner->set_size({10000, 20000, 10000});
    auto* door = new turning_door_double;
    door->set_size({4000, 20000, 190});
    corner->add_child_object(door);
    auto* shelf = new part;
    shelf->set_position({500, 3000, 2000});
    shelf->set_size({3000, 220, 3000});
    corner->add_child_object(shelf);
    EXPECT_EQ(door->check_blocked(3000, vector3<int>(), vector3<int>()), nullptr);

    part* outside = box_at({20500, 3000, 1000}, {500, 500, 500});
    EXPECT_EQ(door->check_blocked(3000, vector3<int>(), vector3<int>()), outside);
}

TEST_F(BlockedCheck, WideningAndMovingTheTestedSpace)
{
    // Just left of the part's width: blocks only a drawer whose front overlaps by 180.
    part* beside = box_at({850, 2500, 6000}, {100, 500, 500});
    EXPECT_EQ(checked_part()->check_blocked_at(3000, 0, 0), nullptr);
    EXPECT_EQ(checked_part()->check_blocked_at(3000, -180, -180), beside);

    // A rod's space: as high as the rod, 800 lower, where the clothes hang.
    restart();
    part* below = box_at({2000, 1300, 6000}, {500, 500, 500});
    EXPECT_EQ(checked_part()->check_blocked(3000, vector3<int>(), vector3<int>()), nullptr);
    EXPECT_EQ(checked_part()->check_blocked(3000, vector3<int>(0, -800, 0), vector3<int>(0, 800, 0)), below);
    EXPECT_EQ(checked_part()->get_error_box().get_position(), vector3<double>(0, -800, 5000));
}

TEST_F(BlockedCheck, EachCheckResetsOnlyTheBlockedState)
{
    zel::interior_object* p = checked_part();
    part* box = box_at({2000, 2500, 6000}, {500, 500, 500});
    ASSERT_EQ(p->check_blocked(3000, vector3<int>(), vector3<int>()), box);
    bool outlined = false;
    for (const auto* primitive : p->get_primitives()) {
        outlined = outlined || primitive == &p->get_error_box();
    }
    EXPECT_TRUE(outlined) << "the tested space is drawn while the part is blocked";

    space->remove_object(box);
    delete box;
    p->set_error_state(4); // another pass's finding
    EXPECT_EQ(p->check_blocked(3000, vector3<int>(), vector3<int>()), nullptr);
    EXPECT_EQ(p->get_error_state(), 4);

    part loose;
    loose.set_error_state(1);
    EXPECT_EQ(loose.check_blocked(3000, vector3<int>(), vector3<int>()), nullptr) << "outside any design";
    EXPECT_EQ(loose.get_error_state(), 0);
}

} // namespace catalogue_interiors_blocked_check_test
