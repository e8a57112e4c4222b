// The turning door placed on a walled module's opening with the base
// policy: the single door or the pair the opening's width gives, the anchor
// on the nearer side's centre line, the click that normalises a door drawn to
// the left and makes the pair, the bottom clearance and the top snap, the
// gaps of stacked doors, and the openings no door fits.

#include "turning_door_support.h"
#include "catalogue/carcass/carcass_parts.h"

#include "catalogue/data/feedback.h"
#include "catalogue/drawers/drawer_constants.h"

#include <functional>

namespace tests_catalogue_turning_doors_turning_door_placing_test {

using turning_door_support::placing;
using turning_door_support::turning_door_world;

class TurningDoorPlacing : public turning_door_world
{
};

// A line whose doors take only the openings it lists (382, 482 mm single,
// 786 mm a pair), as the Halvo Deluxe doors do.
class listed_widths_rules : public turning_door_info
{
public:
    listed_widths_rules()
    {
        m_size_variant_count = 2;
        m_inner_widths = {3820, 4820};
        m_pair_widths = {7860};
    }
};

// A corner module of the test line (the double answers no line of its own).
class lined_corner : public catalogue_doubles::corner_module_double
{
public:
    using corner_module_double::corner_module_double;
    const interior_info* get_interior_info() const override { return zel::module::get_interior_info(); }
};

// With the base policy (widths 2000 to 6000, side overlap 7 mm, gap -2 mm),
// the door drawn from the left side's centre line to the right.
TEST_F(TurningDoorPlacing, TheOpeningsWidthGivesASingleDoorOrAPair)
{
    const struct
    {
        int opening, proposed;
        int width;
        bool pair;
    } cases[] = {
        {5000, 4000, 5000, false}, // at least half the opening: one door over it
        {5000, 2000, 5000, true},  // less than half: a pair of 2500
        {11000, 9000, 11000, true}, // wider than 5860: always a pair of 5500
        {12000, 9000, 5950, false}, // clamped to 11900: the widest single door, 5950
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.opening) + " " + std::to_string(c.proposed));
        restart();
        auto* m = module_of(c.opening);
        zel::turning_door door(nullptr);
        const placing p = try_place(door, *m, {0, 0, 0}, {c.proposed, 20000, 0});
        ASSERT_TRUE(p.position_ok);
        EXPECT_EQ(p.position.x, -110) << "the left side's centre line";
        EXPECT_EQ(p.position.z, 5800) << "the module's front";
        EXPECT_TRUE(p.size_ok);
        EXPECT_EQ(p.size.x, c.width);
        EXPECT_EQ(p.pair, c.pair);
        EXPECT_EQ(p.size.z, 220) << "the policy's door thickness";
    }
}

TEST_F(TurningDoorPlacing, TheClickMakesThePairWithHingesOutside)
{
    auto* m = module_of(5000);
    auto* door = new zel::turning_door(nullptr);
    const placing p = try_place(*door, *m, {0, 0, 0}, {2000, 20000, 0});
    ASSERT_TRUE(p.pair);
    click(door, *m, p);
    const std::vector<zel::turning_door*> doors = zel::collect_turning_doors_deep(m);
    ASSERT_EQ(doors.size(), 2u);
    EXPECT_EQ(doors[0], door);
    EXPECT_EQ(door->get_reference_position().x, -110);
    EXPECT_EQ(door->get_reference_size().x, 2500);
    EXPECT_EQ(door->get_hinge_side(), 0);
    EXPECT_EQ(doors[1]->get_reference_position().x, -110 + 2500);
    EXPECT_EQ(doors[1]->get_reference_size().x, 2500);
    EXPECT_EQ(doors[1]->get_hinge_side(), 1);
    EXPECT_FALSE(door->is_double_door());
    // Each leaf overlaps its side by 7 mm and leaves a 2 mm gap to the other.
    EXPECT_EQ(door->get_position().x, -110 - 70);
    EXPECT_EQ(door->get_width(), 2500 + 70 - 20);
    EXPECT_EQ(doors[1]->get_position().x, -110 + 2500 + 20);
    EXPECT_EQ(doors[1]->get_width(), 2500 - 20 + 70);
    EXPECT_NE(door->get_grip(), nullptr);
    EXPECT_NE(doors[1]->get_grip(), nullptr);
}

// Dropped right of the middle, the door anchors on the right side's centre
// line and reaches to the left; the click turns it into a door with hinges
// on the right.
TEST_F(TurningDoorPlacing, ADoorDroppedRightAnchorsRightAndHingesRight)
{
    auto* m = module_of(5000);
    auto* door = new zel::turning_door(nullptr);
    const placing p = try_place(*door, *m, {3500, 0, 0}, {-4000, 20000, 0});
    ASSERT_TRUE(p.position_ok);
    EXPECT_EQ(p.position.x, 4780 + 110);
    ASSERT_TRUE(p.size_ok);
    EXPECT_EQ(p.size.x, -5000);
    EXPECT_FALSE(p.pair);
    click(door, *m, p);
    EXPECT_EQ(door->get_reference_position().x, -110);
    EXPECT_EQ(door->get_reference_size().x, 5000);
    EXPECT_EQ(door->get_hinge_side(), 1);
}

TEST_F(TurningDoorPlacing, TheBottomStartsAtTheClearanceAndTheTopSnapsToTheModule)
{
    auto* m = module_of(5000);
    zel::turning_door door(nullptr);
    // At or below the line's base height (70 mm) the door starts 10 mm up.
    for (const int y : {0, 500, 700}) {
        placing p = try_place(door, *m, {0, y, 0}, {4000, 20000, 0});
        EXPECT_EQ(p.position.y, 100) << y;
    }
    // Above it the door's foot snaps on the line's part raster.
    EXPECT_EQ(try_place(door, *m, {0, 1000, 0}, {4000, 10000, 0}).position.y, 960);
    // A top within 32 mm of the module's top (2400 mm) reaches it.
    placing top = try_place(door, *m, {0, 0, 0}, {4000, 23700, 0});
    EXPECT_EQ(top.position.y + top.size.y, 24000);
    placing below = try_place(door, *m, {0, 0, 0}, {4000, 23500, 0});
    EXPECT_EQ(below.position.y + below.size.y, 23680) << "on the raster below it";
}

TEST_F(TurningDoorPlacing, StackedDoorsKeepAGapWhereTheyMeet)
{
    auto* m = module_of(5000);
    auto* lower = new zel::turning_door(nullptr);
    click(lower, *m, try_place(*lower, *m, {0, 0, 0}, {4000, 12060, 0}));
    ASSERT_EQ(lower->get_reference_position().y + lower->get_reference_size().y, 12160);
    auto* upper = new zel::turning_door(nullptr);
    click(upper, *m, try_place(*upper, *m, {0, 12160, 0}, {4000, 11840, 0}));
    ASSERT_EQ(upper->get_reference_position().y, 12160);
    // The lower door's foot rests at the clearance (its overlap below is
    // limited to it); the meeting edges keep 2 mm each; the top overlaps 7 mm.
    EXPECT_EQ(lower->get_position().y, 100);
    EXPECT_EQ(lower->get_position().y + lower->get_height(), 12160 - 20);
    EXPECT_EQ(upper->get_position().y, 12160 + 20);
    EXPECT_EQ(upper->get_position().y + upper->get_height(), 24000 + 70);
}

// An opening narrower than the narrowest door takes no door: the placing
// says why, rather than a door 595 mm wide over its neighbours.
TEST_F(TurningDoorPlacing, AnOpeningBelowTheSmallestDoorIsRefusedWithItsReason)
{
    auto* m = module_of(1800);
    zel::turning_door door(nullptr);
    const placing p = try_place(door, *m, {0, 0, 0}, {1500, 20000, 0});
    EXPECT_FALSE(p.size_ok);
    EXPECT_EQ(std::abs(p.size.x), 2000) << "not the widest single door";
    EXPECT_EQ(door.get_error_msg_id(), "ERR_TURNING_DOOR_TOO_NARROW");
}

// A door that the validation would find wider than high, overlaps
// included, is refused while it is placed, so that none is placed and lost.
TEST_F(TurningDoorPlacing, ADoorThatWouldBeWiderThanHighIsRefused)
{
    auto* m = module_of(5500);
    zel::turning_door door(nullptr);
    const placing low = try_place(door, *m, {0, 0, 0}, {5500, 5000, 0});
    EXPECT_EQ(low.size.x, 5500);
    EXPECT_EQ(low.size.y, 5120 - 100) << "the height on the raster";
    EXPECT_FALSE(low.size_ok);
    EXPECT_EQ(door.get_error_msg_id(), "ERR_TURNING_DOOR_WIDER_THAN_HIGH");
    door.set_error_msg_id("");
    const placing tall = try_place(door, *m, {0, 0, 0}, {5500, 20000, 0});
    EXPECT_TRUE(tall.size_ok);
}

// Should a change beside a placed door still leave it wider than high, the
// door stays, in error with its reason.
TEST_F(TurningDoorPlacing, AValidationThatFindsTheDoorWiderThanHighKeepsItInError)
{
    auto* m = module_of(5000);
    auto* door = new zel::turning_door(nullptr);
    click(door, *m, try_place(*door, *m, {0, 0, 0}, {4000, 20000, 0}));
    door->set_reference_size(vector3<int>(5000, 4000, 220));
    door->calc_env_dependencies();
    EXPECT_FALSE(door->is_marked_for_delete());
    EXPECT_NE(door->get_error_state() & zel::TURNING_DOOR_WIDER_THAN_HIGH, 0);
    bool named = false;
    for (int i = 0; i < door->get_number_of_error_ids_in_list(); ++i) {
        named = named || door->get_error_msg_id(i) == "ERR_TURNING_DOOR_WIDER_THAN_HIGH";
    }
    EXPECT_TRUE(named);
}

// Each refusal while the door is placed (a place box stands for it) names
// its reason for the status line.
TEST_F(TurningDoorPlacing, EveryRefusalWhilePlacingNamesItsReason)
{
    const listed_widths_rules listed;
    const struct
    {
        const char* name;
        std::function<zel::walled_module*(TurningDoorPlacing&)> module;
        std::string reason;
    } cases[] = {
        {"a line without hinged doors",
         [](TurningDoorPlacing& t) {
             t.line.door_rules = nullptr;
             return t.module_of(5000);
         },
         "ERR_TURNING_DOOR_NOT_ON_LINE"},
        {"an opening its line does not list",
         [&listed](TurningDoorPlacing& t) {
             t.line.door_rules = &listed;
             return t.module_of(9700);
         },
         "ERR_TURNING_DOOR_LISTED_WIDTHS"},
        {"a module with inset drawers",
         [](TurningDoorPlacing& t) {
             zel::walled_module* m = t.module_of(5000);
             m->set_flag(zel::FLAG_INLAYING_DRAWERS);
             return m;
         },
         "ERR_TURNING_DOOR_BEFORE_INSET_DRAWERS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        feedback.set_message(0, std::string(), std::string());
        zel::walled_module* m = c.module(*this);
        zel::turning_door door(nullptr);
        zel::placebox box(nullptr);
        box.set_placement_step(1);
        vector3<int> position(0, 0, 0);
        const bool position_ok = door.adapt_placing_position(&box, position, m);
        box.set_position(position);
        vector3<int> size(4000, 20000, 0);
        const bool size_ok = door.adapt_placing_size(&box, size, m);
        EXPECT_FALSE(position_ok && size_ok);
        EXPECT_EQ(feedback.get_kind(), 2);
        EXPECT_EQ(feedback.get_text(), c.reason);
    }
    // The door tried for itself (no place box) tells nothing.
    restart();
    feedback.set_message(0, std::string(), std::string());
    line.door_rules = nullptr;
    zel::turning_door door(nullptr);
    vector3<int> position(0, 0, 0);
    EXPECT_FALSE(door.adapt_placing_position(&door, position, module_of(5000)));
    EXPECT_EQ(feedback.get_kind(), 0);
}

// Without a turning-door policy of the module's line no door is placed.
TEST_F(TurningDoorPlacing, AModuleWhoseLineHasNoDoorPolicyTakesNoDoor)
{
    auto* m = module_of(5000);
    line.door_rules = nullptr;
    zel::turning_door door(nullptr);
    vector3<int> position(0, 0, 0);
    EXPECT_FALSE(door.adapt_placing_position(&door, position, m));
    vector3<int> size(4000, 20000, 0);
    EXPECT_FALSE(door.adapt_placing_size(&door, size, m));
}

// A door in a corner module 1000 x 1000 mm (corner type 0, no shifts) with
// the base policy and sides of 22 mm: the door not turned faces the corner
// and stands its depth (22 mm thick + 1 + the allowance of 2 = 25 mm) off
// the left leg, at the right leg's depth, and reaches the module's width
// and half a side: 1011 - (left depth + 25 mm); the door turned by 90
// stands at the front (1000 + 11 mm) beside the left leg and reaches the
// depth less the right leg and the allowance: 1011 - (right depth + 2 mm).
// A leg that leaves less than the narrowest door (200 mm) refuses it. A
// door not turned hinges right, one turned hinges left.
TEST_F(TurningDoorPlacing, InACornerModuleTheDoorStandsByTheLegsAndIsAsWideAsTheFreeRun)
{
    const struct
    {
        double rotation;
        int left_depth;
        int x, z, width;
        bool fits;
        int hinge_side;
    } rows[] = {
        {0.0, 5000, 5250, 6000, 4860, true, 1},
        {90.0, 5000, 5000, 10110, 4090, true, 0},
        {0.0, 8500, 8750, 6000, 2000, false, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("rotation " + std::to_string(r.rotation) + ", left depth " + std::to_string(r.left_depth));
        restart();
        auto* corner = add(new lined_corner);
        corner->set_interior_info(&line);
        corner->set_size(vector3<int>(10000, 24000, 10000));
        corner->set_left_depth(r.left_depth);
        corner->set_right_depth(6000);
        ASSERT_EQ(corner->get_corner_type(), 0);
        auto* door = new zel::turning_door(nullptr);
        door->set_has_alu_frame(false);
        door->set_rotation(r.rotation);
        const placing p = try_place(*door, *corner, {3000, 0, 0}, {3000, 20000, 0});
        EXPECT_TRUE(p.position_ok);
        EXPECT_EQ(p.position.x, r.x);
        EXPECT_EQ(p.position.z, r.z);
        EXPECT_EQ(p.size.x, r.width);
        EXPECT_EQ(p.size_ok, r.fits);
        EXPECT_FALSE(p.pair);
        if (!r.fits) {
            EXPECT_EQ(door->get_error_msg_id(), "ERR_TURNING_DOOR_TOO_NARROW");
        }
        ASSERT_TRUE(corner->add_child_object(door));
        door->place(p.position, p.size);
        EXPECT_EQ(door->get_hinge_side(), r.hinge_side);
        EXPECT_EQ(door->is_edge_on_side(0), r.rotation != 0.0);
        EXPECT_EQ(door->is_edge_on_side(1), r.rotation == 0.0);
    }
}

// A plain door pulled from the floor over 2000 mm of an opening 5000 wide:
// its opening runs from the bottom clearance (100) to 20160 on the raster,
// 20060 high, so four hinges; the line sets its fronts back by nothing, so
// a hinge stands half a board (110) higher than the rule's base: the lower
// at 100 + 110 + 450 + 710 = 1370 and 1370 + 3840 = 5210, the upper at
// 20160 + 110 - 830 = 19440 and 19440 - 3840 = 15600, each 300 either
// side. A shelf of 22 mm whose board a hinge's band touches or crosses
// refuses the door while it is placed, with the reason for the status line;
// one clear of every band takes it. The door placed there anyway makes the
// shelf judge alike.
TEST_F(TurningDoorPlacing, ADoorWhoseHingesWouldMeetAShelfIsRefusedWhileItIsPlaced)
{
    const struct
    {
        int shelf_y;
        bool refused;
    } cases[] = {
        {15600, true},  // across the band 15300 .. 15900
        {15080, true},  // its top touches the band's bottom
        {15079, false}, // 0.1 mm below
        {15900, true},  // its bottom touches the band's top
        {15901, false}, // 0.1 mm above
        {8400, false},  // between the hinges
        {5000, true},   // in the band 4910 .. 5510
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shelf_y);
        restart();
        auto* m = module_of(5000);
        auto* board = new zel::shelf(nullptr);
        ASSERT_TRUE(m->add_child_object(board));
        board->set_position(vector3<int>(0, c.shelf_y, 0));
        board->set_size(vector3<int>(4780, 220, 5800));
        auto* door = new zel::turning_door(nullptr);
        door->set_has_alu_frame(false);
        const placing p = try_place(*door, *m, {0, 0, 0}, {4000, 20000, 0});
        EXPECT_EQ(p.size_ok, !c.refused);
        EXPECT_EQ(door->get_error_msg_id() == "ERR_TURNING_DOOR_HINGE_ON_SHELF", c.refused)
            << door->get_error_msg_id();
        click(door, *m, p);
        EXPECT_EQ(door->get_reference_position().y, 100);
        EXPECT_EQ(door->get_reference_size().y, 20060);
        board->calc_env_dependencies();
        EXPECT_EQ(board->get_error_msg_id() == zel::ERR_SHELF_HINGE_CONFLICT, c.refused);
    }
}

} // namespace tests_catalogue_turning_doors_turning_door_placing_test

namespace tests_catalogue_turning_doors_turning_door_placing_test {

using turning_door_support::snapping_rules;

// Placed with one click (no pull yet), the door covers the opening it was
// clicked in from whichever side it hangs: from the left side's centre line
// (-110) to the right, or from the right side's (4890 in a module 5000 wide
// between the side centres) to the left, whatever size the box still had.
// The opening is 5000 wide both ways, one door; one of 11000 is wider than
// a single door may be (5860) and takes a pair of 5500 from either side.
TEST_F(TurningDoorPlacing, OneClickGivesTheSameOpeningFromEitherSide)
{
    const snapping_rules snapping;
    const struct
    {
        int opening, click_x, box_width;
        int position, width;
        bool pair;
    } cases[] = {
        {5000, 1000, 4000, -110, 5000, false},
        {5000, 1000, -4000, -110, 5000, false},
        {5000, 3500, 4000, 4890, -5000, false},
        {5000, 3500, -4000, 4890, -5000, false},
        {5000, 3500, 0, 4890, -5000, false},
        {11000, 1000, 4000, -110, 11000, true},
        {11000, 9000, 4000, 10890, -11000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.opening) + " clicked at " + std::to_string(c.click_x) + ", box " +
                     std::to_string(c.box_width));
        restart();
        line.door_rules = &snapping;
        auto* m = module_of(c.opening);
        auto* door = new zel::turning_door(nullptr);
        door->set_placement_step(0);
        vector3<int> position(c.click_x, 0, 0);
        ASSERT_TRUE(door->adapt_placing_position(door, position, m));
        EXPECT_EQ(position.x, c.position);
        door->set_position(position);
        vector3<int> size(c.box_width, 20000, 0);
        EXPECT_TRUE(door->adapt_placing_size(door, size, m)) << door->get_error_msg_id();
        EXPECT_EQ(size.x, c.width);
        EXPECT_EQ(door->is_double_door(), c.pair);
        // The click makes the door (or the pair) over the whole opening.
        click(door, *m, placing{true, true, position, size, door->is_double_door()});
        int covered = 0;
        for (const zel::turning_door* d : zel::collect_turning_doors_deep(m)) {
            EXPECT_GE(d->get_reference_position().x, -110);
            covered += d->get_reference_size().x;
        }
        EXPECT_EQ(covered, c.opening);
    }
}

} // namespace tests_catalogue_turning_doors_turning_door_placing_test
