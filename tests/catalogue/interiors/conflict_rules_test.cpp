// The conflict verdicts between end sides and door systems, between covers,
// and a shelf shortened beside a new drawer-box blende.
#include "interior_support.h"

#include "catalogue/boards/board_panels.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/conflict_visitor.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/obstacle.h"
#include "catalogue/turning_doors/turning_door.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tests_catalogue_interiors_conflict_rules_test {

using catalogue_doubles::shelf_double;
using catalogue_doubles::system_double;
using catalogue_doubles::turning_door_double;
using catalogue_doubles::walled_module_double;
using interior_test_support::conflict_verdict;
using interior_test_support::part;
using zel::object;

class test_end_side : public zel::end_side
{
public:
    test_end_side() : end_side(nullptr) { set_id("end_side"); }
    object* do_clone() const override { return new test_end_side(*this); }
    std::string class_id() const override { return "qrv_end_side"; }
};

// A cover of the door hardware, one kind of the covers the rule judges.
class test_cover : public zel::doors::cover_short_tube
{
public:
    test_cover() : cover_short_tube(nullptr) { set_id("cover"); }
};

class test_roof : public zel::extended_roof
{
public:
    test_roof() : extended_roof(nullptr) { set_id("roof"); }
    object* do_clone() const override { return new test_roof(*this); }
    std::string class_id() const override { return "qrv_extended_roof"; }
};

// A drawer-box blende whose line the test can switch. While line is null the shelf cases run
// without a smallest width from the blende; the last cases set it to bring that limit in.
class box_blende : public model_stubs::interior_object_stub<zel::drawer_box_blende>
{
public:
    box_blende() : interior_object_stub(nullptr) { set_id("box_blende"); }
    const interior_info* get_interior_info() const override { return line; }
    const interior_info* line = nullptr;
};

class ConflictRules : public interior_test_support::interior_test
{
};

TEST_F(ConflictRules, AnEndSideAndADoorSystemMeetWhileTheEndSideCarriesNone)
{
    auto* system = add(new system_double);
    auto* free_side = add(new test_end_side);
    auto* carrying = add(new test_end_side);
    carrying->set_door_system(true, system);
    auto* was_carrying = add(new test_end_side);
    // This system is assigned to the end side and then destroyed, so the row about a deleted
    // system meets an end side that once had one. It leaves the space before the delete, as the
    // space would otherwise still hold a freed object.
    auto* gone = new system_double;
    add(gone);
    was_carrying->set_door_system(false, gone);
    space->remove_object(gone);
    delete gone;
    walled_module_double module;

    // The free end side passes in either order, the carrying one conflicts in either order. The
    // last three rows show that the leniency is for this pair alone: a module over an end side or
    // a system, and two end sides, still conflict.
    const struct
    {
        const char* what;
        zel::sized_object* placed;
        object* visited;
        bool conflict;
    } cases[] = {
        {"free end side over a system", free_side, system, false},
        {"system over a free end side", system, free_side, false},
        {"end side carrying a system over a system", carrying, system, true},
        {"system over an end side carrying one", system, carrying, true},
        {"end side whose system was deleted", was_carrying, system, false},
        {"module over a free end side", &module, free_side, true},
        {"end side over an end side", carrying, free_side, true},
        {"module over a system", &module, system, true},
    };
    for (const auto& c : cases) {
        const auto [accepted, conflict] = conflict_verdict(*c.placed, *c.visited);
        // Checked apart from the verdict, because an object that no visit judged could also report
        // no conflict, and a row expecting false would then pass for the wrong reason.
        EXPECT_TRUE(accepted) << c.what;
        EXPECT_EQ(conflict, c.conflict) << c.what;
    }
}

// A side filler meets what stands on the floor, a slope panel a door
// system; the other variants and what hangs above the floor conflict.
TEST_F(ConflictRules, FittingPanelsOfTheirVariantMeetFloorObstaclesAndDoorSystems)
{
    auto* system = add(new system_double);
    auto* on_floor = add(new zel::box_obstacle(nullptr));
    on_floor->set_size(vector3<int>(1000, 1000, 1000));
    auto* above_floor = add(new zel::box_obstacle(nullptr));
    // The two obstacles differ in height alone: 500 lifts this one 50 mm off the floor, which is
    // what turns the side filler's verdict from false to true.
    above_floor->set_position(vector3<int>(0, 500, 0));
    above_floor->set_size(vector3<int>(1000, 1000, 1000));
    zel::fitting_panel panels[] = {zel::fitting_panel(nullptr), zel::fitting_panel(nullptr),
                                   zel::fitting_panel(nullptr)};
    for (int variant = 1; variant <= 3; ++variant) {
        panels[variant - 1].set_variant(variant);
    }
    // Variant 1 lets the floor obstacle through but not the system, variant 3 the reverse, and
    // variant 2 neither. The rows pick their panel by variant - 1, so a further variant needs a
    // further element in panels.
    const struct
    {
        int variant;
        object* visited;
        bool conflict;
    } cases[] = {
        {1, on_floor, false}, {1, above_floor, true}, {1, system, true},
        {2, on_floor, true},  {2, system, true},       {3, system, false},
        {3, on_floor, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + " over " + c.visited->class_id());
        const auto [accepted, conflict] = conflict_verdict(panels[c.variant - 1], *c.visited);
        EXPECT_TRUE(accepted);
        EXPECT_EQ(conflict, c.conflict);
    }
}

// Age is read from the object number, so the order of construction decides which cover is older.
// In mode 0 the visit gives a verdict and leaves the covers alone; in mode 1 it marks the visited
// cover for deletion when the placed one is newer.
TEST_F(ConflictRules, ANewCoverReplacesTheOlderCoversItMeets)
{
    test_cover older;
    test_cover newer;
    test_roof roof;
    part some_part;
    ASSERT_LT(older.get_object_number(), newer.get_object_number());

    EXPECT_EQ(conflict_verdict(newer, older), std::make_pair(true, false));
    EXPECT_FALSE(older.is_marked_for_delete()) << "a test only judges";
    // Placed and visited change places here: the older cover is laid over the newer, and the
    // visited one must stay unmarked. This runs before the pass that marks the older cover, so
    // neither is marked yet.
    conflict_verdict(older, newer, 1);
    EXPECT_FALSE(newer.is_marked_for_delete()) << "the newer one stays";
    conflict_verdict(newer, older, 1);
    EXPECT_TRUE(older.is_marked_for_delete());

    EXPECT_TRUE(conflict_verdict(some_part, newer).second) << "anything else over a cover";
    EXPECT_FALSE(conflict_verdict(newer, roof).first) << "no visit judges a cover over a roof";
    EXPECT_TRUE(interior_test_support::loop_verdict(newer, roof)) << "which the loop counts as a conflict";
}

TEST_F(ConflictRules, AShelfBesideANewDrawerBoxBlendeIsShortened)
{
    auto* m = add(new walled_module_double);
    m->set_size({10000, 23000, 5800});
    // Makes a shelf at height 5000 to 5190, inside the blende's 4000 to 7000, so that x and width
    // alone decide the case. The module owns the shelf; the pointer returned is for looking at it.
    const auto shelf_at = [m](int x, int width) {
        auto* s = new shelf_double(1);
        s->set_position({x, 5000, 0});
        s->set_size({width, 190, 5000});
        EXPECT_TRUE(m->add_child_object(s));
        return s;
    };
    // Compares addresses without reading o, so it can be asked about a shelf that the resolve pass
    // has taken out of the module.
    const auto holds = [m](const object* o) {
        const auto& children = m->get_child_objects();
        return std::find(children.begin(), children.end(), o) != children.end();
    };
    box_blende blende;
    blende.set_position({2000, 4000, 0});
    blende.set_size({190, 3000, 5000});

    // Boxes to the blende's right (type 0): the shelf starts at its right edge.
    auto* right_of = shelf_at(2000, 8000);
    EXPECT_EQ(conflict_verdict(blende, *right_of), std::make_pair(true, false));
    EXPECT_EQ(right_of->get_size().x, 8000) << "a test only judges";
    // The blende covers 2000 to 2190 and the shelf 2000 to 10000: the start moves by 190 to 2190
    // and the width falls to 7810, which keeps the right end at 10000.
    conflict_verdict(blende, *right_of, 1);
    EXPECT_EQ(right_of->get_position().x, 2190);
    EXPECT_EQ(right_of->get_size().x, 7810);

    // Boxes to its left (type 1): the shelf keeps its start.
    blende.set_type(1);
    auto* left_of = shelf_at(0, 2190);
    conflict_verdict(blende, *left_of, 1);
    EXPECT_EQ(left_of->get_position().x, 0);
    EXPECT_EQ(left_of->get_size().x, 2000);

    // A blende reaching only partly over the shelf's start takes only the
    // width they share.
    blende.set_type(0);
    blende.set_position({1900, 4000, 0});
    // The blende now covers 1900 to 2090 and shares 90 with the shelf, so the start goes from 2000
    // to 2090 and the width from 8000 to 7910, not by the full 190.
    auto* partly = shelf_at(2000, 8000);
    conflict_verdict(blende, *partly, 1);
    EXPECT_EQ(partly->get_position().x, 2090);
    EXPECT_EQ(partly->get_size().x, 7910);
    blende.set_type(1);
    blende.set_position({2000, 4000, 0});

    // A shelf left no wider than the line's smallest width goes.
    line.min_width = 2000;
    blende.line = &line;
    // Cut by 190 this shelf would be 2000 wide, exactly the smallest width, and goes: the limit
    // itself is too narrow. The next one, 2200 wide, is left with 2010 and stays.
    auto* narrow = shelf_at(0, 2190);
    conflict_verdict(blende, *narrow, 1);
    EXPECT_FALSE(holds(narrow));
    auto* wider = shelf_at(0, 2200);
    conflict_verdict(blende, *wider, 1);
    EXPECT_TRUE(holds(wider));
    EXPECT_EQ(wider->get_size().x, 2010);
}

// A door in a module standing at x 20000: a new door's box is compared in
// the module's frame wherever the box itself stands in the design.
TEST_F(ConflictRules, ANewDoorIsComparedWithADoorInTheDoorsOwnFrame)
{
    auto* m = add(new walled_module_double);
    m->set_position({20000, 0, 0});
    m->set_size({10000, 23000, 5800});
    auto* door = new turning_door_double;
    ASSERT_TRUE(m->add_child_object(door));
    // The door's reference box is in the module's frame: x 0 to 5000 there is 20000 to 25000 in
    // the design, and z 5800 is the module's depth, so the door stands at its front.
    door->set_reference_position({0, 0, 5800});
    door->set_reference_size({5000, 20000, 190});
    turning_door_double placed;

    // In the module's frame the first box covers x 1000 to 4000, within the door's 0 to 5000. The
    // second covers -19000 to -16000 and misses it, though its design x of 1000, taken
    // unconverted, would land on the door.
    const struct
    {
        const char* what;
        vector3<int> world;
        bool conflict;
    } cases[] = {
        {"over the door", {21000, 0, 5800}, true},
        {"far from it, where the module's frame would put it over the door", {1000, 0, 5800}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zel::placebox ghost(nullptr);
        ghost.set_position(c.world);
        ghost.set_size({3000, 20000, 190});
        zel::conflict_visitor v;
        v.set_placed_object(&placed);
        v.set_placing_box(&ghost);
        EXPECT_TRUE(door->accept(v, true));
        EXPECT_EQ(v.get_conflict(), c.conflict);
    }
}

class test_rod : public model_stubs::interior_object_stub<zel::rod>
{
public:
    test_rod() : interior_object_stub(nullptr) { set_id("rod"); }
};

// The parts of a corner module, each held by a module, with what is placed
// over them: (conflict, still held) after the pass.
TEST_F(ConflictRules, TheCornerPartsMeetTheirOwnNeighbours)
{
    test_rod rod;
    turning_door_double door;
    part other;
    shelf_double shelf;
    zel::corner_shelf corner_shelf_placed(nullptr);
    catalogue_doubles::module_internal_side_double internal_side;
    zel::placebox ghost(nullptr);
    // The two rod rows differ in mode alone: the verdict is false in both, but the resolve pass
    // takes the corner shelf away. The holder and the visited part are made anew for each row, so
    // a removal does not carry over.
    const struct
    {
        const char* what;
        const char* visited;
        zel::sized_object* placed;
        int mode;
        bool conflict;
        bool kept;
    } cases[] = {
        {"a rod over a corner shelf, tested", "corner_shelf", &rod, 0, false, true},
        {"a rod over a corner shelf, resolved", "corner_shelf", &rod, 1, false, false},
        {"a turning door over a corner shelf", "corner_shelf", &door, 1, false, true},
        {"a ghost over a corner shelf", "corner_shelf", &ghost, 1, false, true},
        {"another part over a corner shelf", "corner_shelf", &other, 1, true, true},
        {"anything over a long sub-shelf", "long", &other, 1, false, true},
        {"anything over a short sub-shelf", "short", &other, 1, false, true},
        {"a shelf over the corner side", "corner_side", &shelf, 1, false, true},
        {"a corner shelf over the corner side", "corner_side", &corner_shelf_placed, 1, false, true},
        {"an internal side over the corner side", "corner_side", &internal_side, 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        walled_module_double holder;
        zel::interior_object* visited = nullptr;
        const std::string kind = c.visited;
        if (kind == "corner_shelf") {
            visited = new zel::corner_shelf(nullptr);
        } else if (kind == "long") {
            visited = new zel::corner_sub_shelf_long(nullptr);
        } else if (kind == "short") {
            visited = new zel::corner_sub_shelf_short(nullptr);
        } else {
            // Names other than the three above end up here, so a new kind in the rows needs a
            // branch of its own before this one.
            visited = new zel::corner_side(nullptr);
        }
        ASSERT_TRUE(holder.add_child_object(visited));
        EXPECT_EQ(conflict_verdict(*c.placed, *visited, c.mode), std::make_pair(true, c.conflict));
        // The visited part is the holder's sole child, so an empty holder means that the pass
        // removed it. The part itself is not read again, since it may be gone.
        EXPECT_EQ(!holder.get_child_objects().empty(), c.kept);
    }
}

} // namespace tests_catalogue_interiors_conflict_rules_test
