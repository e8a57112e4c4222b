// The shelf in a walled module: snapping and depth (locks, back mirrors),
// its checks, children and light rules, what meets it and its order texts,
// and the helpers module builders and drawers call.
#include "carcass_fixture.h"

#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/interior_19mm/interior19mm_info.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/objects/placebox.h"

#include <algorithm>
#include <string>
#include <vector>

namespace catalogue_carcass_shelf_test {

using carcass_test_support::carcass_test;
using carcass_test_support::hinged_door;
using carcass_test_support::test_blende;
using carcass_test_support::test_internal_side;
using carcass_test_support::test_led_strip;
using carcass_test_support::test_light;
using carcass_test_support::test_rod;
using zel::object;

using Shelf = carcass_test;

// Lengths are in tenths of a millimetre. 9000 is 28.125 steps of 320, so it goes to step 28, and
// 8960 less the raster offset of 90 gives 8870. The x and z asked for are dropped: x goes to the
// left end of the free width, z to the rear.
TEST_F(Shelf, SnapsOntoTheRasterAtTheFreeWidthAndTheRearOfTheDepth)
{
    zel::shelf s(&texts);
    vector3<int> position(1234, 9000, 777);
    ASSERT_TRUE(s.adapt_placing_position(&s, position, module));
    // 9000 snaps to 8960 on the 320 raster and lies the raster offset lower.
    EXPECT_EQ(position, vector3<int>(0, 8870, 0));
    // The size step reads the height from the shelf itself and not from an argument, so the
    // snapped position has to be stored before the size is asked for.
    s.set_position(position);
    vector3<int> size(1, 1, 1);
    ASSERT_TRUE(s.adapt_placing_size(&s, size, module));
    EXPECT_EQ(size, vector3<int>(10000, 190, 4740));

    // The raster alone would give 62 * 320 - 90 = 19750 here. The expected 19810 is 20000 - 190,
    // so the top place is a level of its own beside the raster.
    vector3<int> high(0, 19900, 0);
    ASSERT_TRUE(s.adapt_placing_position(&s, high, module));
    EXPECT_EQ(high.y, 19810) << "above the top place the shelf goes to the module's top less its thickness";
    vector3<int> elsewhere;
    zel::shelf other(&texts);
    EXPECT_FALSE(s.adapt_placing_position(&s, elsewhere, &other)) << "only a walled module";
    EXPECT_FALSE(s.adapt_placing_position(&s, elsewhere, nullptr));
}

// The module gives a depth of 4740. A locked door leaves 4740 - 80 = 4660 to a shelf behind it,
// and a back mirror on an unlocked door takes the same 80 from the shelves at its height.
TEST_F(Shelf, ALockedDoorTakes80OffTheDepthButNotOffTheBottomShelf)
{
    auto* door = child(module, new hinged_door, {0, 0, 4740}, {10000, 20000, 190});
    door->lock = true;
    struct depth_case
    {
        const char* what;
        int type;
        int level;
        int depth;
    } const cases[] = {
        {"a shelf in the locked door's height", 0, 5000, 4660},
        {"the bottom shelf", 2, 5000, 4740},
        {"a shelf reaching above the door", 0, 19900, 4740},
    };
    // With the door ending at 19950, the shelf at 19900 starts below the door's top and ends above
    // it, at 20090. It keeps the full depth, so overlapping the door's height in part is not
    // enough to lose the 80.
    door->set_size({10000, 19950, 190});
    for (const depth_case& c : cases) {
        zel::shelf s(&texts);
        s.set_shelf_type(c.type);
        s.set_position({0, c.level, 0});
        vector3<int> size(10000, 190, 1);
        EXPECT_TRUE(s.adapt_placing_size(&s, size, module)) << c.what;
        EXPECT_EQ(size.z, c.depth) << c.what;
    }
    // The lock is released first, so that any depth lost from here on can come only from the
    // mirror.
    door->lock = false;
    auto* mirror = new carcass_test_support::back_mirror;
    ASSERT_TRUE(door->add_child_object(mirror));
    // The door stands at height 0, so the mirror's 4000 to 7000 are module heights too. The board
    // from 5000 to 5190 lies within them, the one at 8000 above them.
    mirror->set_position({1000, 4000, 0});
    mirror->set_size({2000, 3000, 40});
    zel::shelf beside(&texts);
    beside.set_position({0, 5000, 0});
    vector3<int> size(10000, 190, 1);
    beside.adapt_placing_size(&beside, size, module);
    EXPECT_EQ(size.z, 4660) << "a back mirror at its height";
    beside.set_position({0, 8000, 0});
    beside.adapt_placing_size(&beside, size, module);
    EXPECT_EQ(size.z, 4740) << "above the mirror";
}

// The filling puts its shelves in front of the back-panel space; a shelf
// standing there takes the depth up to the module's front, not the whole
// depth the module gives (it would stick out by the space).
TEST_F(Shelf, AShelfInFrontOfTheRearLimitEndsAtTheModulesFront)
{
    auto* s = new zel::shelf(&texts);
    ASSERT_TRUE(module->add_child_object(s));
    // The position comes before the size because the depth that fits depends on it: 4740 - 250 =
    // 4490.
    s->set_position({0, 5000, 250});
    ASSERT_TRUE(s->set_size({10000, 190, 4490}));
    EXPECT_EQ(s->get_size().z, 4490);
    // Setting the size it already has must change nothing. If the module's whole depth were taken
    // here, the shelf would end at 250 + 4740 = 4990, in front of the module.
    ASSERT_TRUE(s->set_size(s->get_size())) << "the module's refresh of its shelf depths";
    EXPECT_EQ(s->get_position().z + s->get_size().z, 4740);
}

// The limit lies between 2019 and 2020, and 2020 itself still passes. The depth comes from the
// module, so the module is resized and the z in the size passed in plays no part.
TEST_F(Shelf, TooShallowForTheLineIsRefused)
{
    module->set_size({10000, 20000, 2019});
    zel::shelf s(&texts);
    s.set_position({0, 5000, 0});
    vector3<int> size(10000, 190, 1);
    EXPECT_FALSE(s.adapt_placing_size(&s, size, module));
    module->set_size({10000, 20000, 2020});
    EXPECT_TRUE(s.adapt_placing_size(&s, size, module));
}

TEST_F(Shelf, ABottomAtTheModulesMaximumHeightIsNotTooHighOneAboveIs)
{
    // The highest bottom allowed is the module's height less the board, 20000 - 190 = 19810. The
    // assertion pins that number, so the two checks below sit exactly on the limit and one unit
    // above it.
    const int top = module->get_max_height(space->get_height());
    ASSERT_EQ(top, 19810);
    zel::shelf* s = shelf_at(top);
    s->calc_env_dependencies();
    EXPECT_EQ(s->get_error_state(), 0);
    s->set_position({0, top + 1, 0});
    s->calc_env_dependencies();
    EXPECT_EQ(s->get_error_state(), 1);
    EXPECT_EQ(s->get_error_msg_id(), zel::ERR_SHELF_TOO_HIGH);
}

// The board fills 5000 to 5190, and both of its faces count as part of it: a hinge range that
// shares just one height with the board is already a conflict.
TEST_F(Shelf, AHingeTouchingTheBoardIsAConflict)
{
    // The door stands at height 0, so its hinge heights can be read directly as module heights.
    auto* door = child(module, new hinged_door, {0, 0, 4740}, {10000, 20000, 190});
    zel::shelf* s = shelf_at(5000);
    struct hinge_case
    {
        int lower, upper;
        bool conflict;
    } const cases[] = {
        {4900, 5000, true},  // ends at the board's bottom
        {5190, 5300, true},  // starts at its top
        {4800, 4999, false}, // 0.1 mm below
        {5191, 5300, false}, // 0.1 mm above
    };
    for (const hinge_case& c : cases) {
        // The list is replaced for each case while the shelf stays the same. The third case
        // therefore also shows that a new check clears the conflict the second one left.
        door->hinges = {{c.lower, c.upper}};
        s->calc_env_dependencies();
        EXPECT_EQ(s->get_error_state() == 2, c.conflict) << c.lower << "-" << c.upper;
        EXPECT_EQ(s->get_error_msg_id() == zel::ERR_SHELF_HINGE_CONFLICT, c.conflict) << c.lower;
    }
}

// The door begins at 5100, inside the board's 5000 to 5190, so its lock meets the board. Moved to
// 6000, it begins above the board's top, and the flag and the box both go.
TEST_F(Shelf, ALockReachingTheBoardSetsTheLockPinAndItsBox)
{
    auto* door = child(module, new hinged_door, {0, 5100, 4740}, {10000, 8000, 190});
    door->lock = true;
    zel::shelf* s = shelf_at(5000);
    s->calc_env_dependencies();
    ASSERT_TRUE(s->get_flag(zel::FLAG_TURNINGDOOR_LOCKPIN));
    const std::vector<zel::collision_box> boxes = s->get_collision_boxes();
    ASSERT_EQ(boxes.size(), 2u);
    // Box positions are relative to the shelf. The pin's box stands on the board's top at 190,
    // starts at half the width of 10000, and at 4440 starts 300 behind the front edge of 4740.
    EXPECT_EQ(boxes[1].get_position(), vector3<double>(5000, 190, 4440));
    EXPECT_EQ(boxes[1].get_size(), vector3<double>(100, 200, 100));
    // The bounding box covers both boxes, so its height is the board's 190 plus the 200 of the
    // pin.
    EXPECT_EQ(s->get_bounding_collision_box().get_size(), vector3<double>(10000, 390, 4740));
    door->set_position({0, 6000, 4740});
    s->calc_env_dependencies();
    EXPECT_FALSE(s->get_flag(zel::FLAG_TURNINGDOOR_LOCKPIN)) << "recomputed on every check";
    EXPECT_EQ(s->get_collision_boxes().size(), 1u);
}

// The top is reported only when width and depth are both under 4500. One side of exactly 4500 is
// enough to pass, as the second and third cases show.
TEST_F(Shelf, ASmallSlidingTopIsReportedAndA450mmOneIsNot)
{
    line.shelf_option = true;
    struct size_case
    {
        int width, depth;
        bool reported;
    } const cases[] = {{4490, 4490, true}, {4500, 4490, false}, {4490, 4500, false}};
    for (const size_case& c : cases) {
        // The module gives the depth; the check judges the size the shelf has.
        module->set_size({10000, 20000, c.depth});
        zel::shelf* s = shelf_at(10000, 3);
        s->set_size({c.width, 190, c.depth});
        s->calc_env_dependencies();
        // The error state is tested as a bit here, so other errors may be set beside it. The next
        // check is stricter and wants this error's id to be the one entry in the list.
        EXPECT_EQ((s->get_error_state() & 4) != 0, c.reported) << c.width << "x" << c.depth;
        EXPECT_EQ(s->get_number_of_error_ids_in_list() == 1 && s->get_error_msg_id(0) == zel::ERR_TOPSHELF_MIN_450MM,
                  c.reported)
            << c.width << "x" << c.depth;
        // Each case puts a new shelf at the same place, so the old one has to go before the next
        // is made.
        module->delete_child(s);
    }
}

TEST_F(Shelf, ASlidingTopTakesNoRodsAndLosesThoseBelow)
{
    zel::shelf* s = shelf_at(10000);
    // This rod is allocated because the shelf takes it over as a child. The rods further down are
    // only offered to accept_object, which adds nothing, so they can live on the stack.
    auto* hanging = new test_rod;
    ASSERT_TRUE(s->accept_object(hanging));
    ASSERT_TRUE(s->add_child_object(hanging));
    // Changing the type is enough to drop the rods already hanging there; no separate check has to
    // be run. The rod is marked for deletion, so it can still be asked about.
    s->set_shelf_type(3);
    EXPECT_TRUE(hanging->is_marked_for_delete());
    test_rod another;
    EXPECT_FALSE(s->accept_object(&another));
    test_rod basic("qrv_rod_basic");
    // Back on type 0 the same shelf takes an ordinary rod again, which shows that the refusals
    // came from the type, from the basic rod's id and, last, from the line's descriptor.
    s->set_shelf_type(0);
    EXPECT_FALSE(s->accept_object(&basic)) << "no basic rods";
    EXPECT_TRUE(s->accept_object(&another));
    const interiordalent18mm_info dalent;
    s->set_interior_info(&dalent);
    EXPECT_FALSE(s->accept_object(&another)) << "the Dalent 18 mm line's shelves take no rods";
}

// A depth of 3300 still keeps the rod and 3299 loses it. The module is resized before the shelf
// each time, because the shelf's depth is taken from the module.
TEST_F(Shelf, AShelfShallowerThan3300LosesItsRodsAndDeeperOnesTakeItsWidth)
{
    zel::shelf* s = shelf_at(10000);
    auto* hanging = new test_rod;
    ASSERT_TRUE(s->add_child_object(hanging));
    // The rod starts at the old width of 10000, so the 8000 expected below can come only from the
    // shelf's own resize.
    hanging->set_size({10000, 300, 300});
    module->set_size({8000, 20000, 3300});
    s->set_size({8000, 190, 3300});
    EXPECT_FALSE(hanging->is_marked_for_delete());
    EXPECT_EQ(hanging->get_size().x, 8000);
    module->set_size({8000, 20000, 3299});
    s->set_size({8000, 190, 3299});
    EXPECT_TRUE(hanging->is_marked_for_delete());
}

TEST_F(Shelf, LightRules)
{
    zel::shelf* s = shelf_at(10000);
    auto* front = new test_light(0);
    auto* centre = new test_light(1);
    ASSERT_TRUE(s->add_child_object(front));
    ASSERT_TRUE(s->add_child_object(centre));
    // 2399 is one unit under the limit of 2400. Resizing the shelf applies the rule by itself,
    // without a call to update_shelf_lights.
    module->set_size({10000, 20000, 2399});
    s->set_size({10000, 190, 2399});
    EXPECT_EQ(front->place, 1) << "a front light on a shelf shallower than 2400 moves to the centre";

    zel::shelf* rods = shelf_at(5000);
    auto* light = new test_light(1);
    ASSERT_TRUE(rods->add_child_object(light));
    ASSERT_TRUE(rods->add_child_object(new test_rod));
    // The light was added before the rod, when nothing spoke against it. This call applies the
    // rule again to the children as they are now.
    rods->update_shelf_lights();
    EXPECT_TRUE(light->is_marked_for_delete()) << "a centre light above rods";

    zel::shelf* bottom = shelf_at(0);
    auto* under = new test_light(0);
    ASSERT_TRUE(bottom->add_child_object(under));
    bottom->set_shelf_type(2);
    EXPECT_TRUE(under->is_marked_for_delete()) << "no lights on a bottom shelf";

    zel::shelf* glass = shelf_at(15000);
    auto* strip = new test_led_strip;
    // The strip goes only because its wire side is not kept.
    strip->wire_side_kept = false;
    auto* lamp = new test_light(0);
    ASSERT_TRUE(glass->add_child_object(strip));
    ASSERT_TRUE(glass->add_child_object(lamp));
    // Setting the flag removes the parts at once. The check reads the child list and not the two
    // pointers, which may no longer point to living objects.
    glass->set_flag(zel::FLAG_SHELF_IN_FRONT_OF_GLASS_INSET);
    EXPECT_TRUE(glass->get_child_objects().empty()) << "in front of a glass inset lights and unkept strips go";
}

TEST_F(Shelf, TakesTheModulesDescriptorAndRemovesThePlinthsInItsHeightWhenPlaced)
{
    auto* low = child(module, new zel::plinth(&texts), {0, 0, 4550}, {10000, 670, 190});
    auto* shelf = new zel::shelf(&texts);
    ASSERT_TRUE(module->add_child_object(shelf));
    // The shelf fills 500 to 690 and so cuts into the plinth, which ends at 670. Placing returns
    // the shelf itself when it succeeds.
    ASSERT_EQ(shelf->place({0, 500, 0}, {10000, 190, 4740}), shelf);
    // The pointers are compared, so the shelf must share the module's descriptor and not hold a
    // copy.
    EXPECT_EQ(shelf->get_interior_info(), &line);
    // The plinth may be destroyed by now, so its address is compared with the children and it is
    // not read.
    for (object* c : module->get_child_objects()) {
        EXPECT_NE(c, low) << "the plinth in the shelf's height range is gone";
    }
    EXPECT_GT(module->height_changes, 0) << "the module hears of the move";
}

// 8870 + 90 = 8960 is step 28 of the raster, and snapping takes the 90 off again. Without the
// raise, 8870 would lie between two steps, 8640 and 8960. At 19950 the shelf is over the limit of
// 20000 - 90 = 19910.
TEST_F(Shelf, ReadaptingRaisesByTheRasterOffsetFirstAndFailsAboveTheModule)
{
    zel::shelf* s = shelf_at(8870);
    EXPECT_TRUE(s->readapt_in_parent());
    EXPECT_EQ(s->get_position().y, 8870) << "a shelf on the raster stays where it is";
    s->set_position({0, 19950, 0});
    EXPECT_FALSE(s->readapt_in_parent()) << "above the module less the raster offset";
}

// ---- Helpers ----

TEST_F(Shelf, AShelfIsMadeAtAPlaceOnlyWhereNothingButAPlaceBoxStands)
{
    // The count is taken before the drawer is added, so the drawer accounts for the one extra
    // child and a refused shelf must leave nothing behind.
    const std::size_t before = module->get_child_objects().size();
    child(module, catalogue_doubles::new_variable_drawer(), {0, 8000, 0}, {10000, 2000, 4740});
    EXPECT_EQ(zel::create_shelf_at(module, {0, 9000, 0}, &texts, 1), nullptr) << "over a drawer";
    EXPECT_EQ(module->get_child_objects().size(), before + 1) << "the module is unchanged";

    auto* ghost = new zel::placebox(&texts);
    ghost->set_size({10000, 2000, 4740});
    ASSERT_TRUE(module->add_child_object(ghost));
    ghost->set_position({0, 14000, 0});
    zel::shelf* made = zel::create_shelf_at(module, {0, 15000, 0}, &texts, 1);
    ASSERT_NE(made, nullptr) << "over a place box";
    EXPECT_EQ(made->get_parent(), module);
    EXPECT_EQ(made->get_shelf_type(), 1);
    // 14950 is step 47 of the raster, 15040, less the offset of 90: the helper snaps the height it
    // is given.
    EXPECT_EQ(made->get_position(), vector3<int>(0, 14950, 0));
    EXPECT_EQ(made->get_size(), vector3<int>(10000, 190, 4740));
}

// A board is 190 thick, so the one at 1810 ends exactly at 2000 and stays, while the one at 1900
// ends at 2090 and goes. Touching a height limit is not being in the range.
TEST_F(Shelf, TheHeightRangeDeletersKeepABoardEndingExactlyAtALimit)
{
    zel::shelf* top_at_low = shelf_at(1810);
    zel::shelf* inside = shelf_at(3000);
    zel::shelf* bottom_at_high = shelf_at(5000);
    zel::shelf* top_inside = shelf_at(1900);
    // This call passes the upper limit first; the area and plinth calls below pass the lower
    // height first.
    zel::delete_shelves_in_height_range(module, 5000, 2000);
    // Only addresses are compared, because the shelf asked about may already be deleted.
    const auto kept = [this](const object* o) {
        const auto& c = module->get_child_objects();
        return std::find(c.begin(), c.end(), o) != c.end();
    };
    EXPECT_TRUE(kept(top_at_low)) << "top exactly at low";
    EXPECT_FALSE(kept(inside));
    EXPECT_TRUE(kept(bottom_at_high)) << "bottom exactly at high";
    EXPECT_FALSE(kept(top_inside)) << "top within the range";

    // The shelf runs from x 0 to 2000. Unlike the heights, the x limits count as inside: a range
    // from 2001 misses it, one from 2000 takes it.
    zel::shelf* narrow = shelf_at(3000, 0, 2000);
    zel::delete_shelves_in_area(module, 2500, 3500, 2001, 9000);
    EXPECT_TRUE(kept(narrow)) << "neither end within the x range";
    zel::delete_shelves_in_area(module, 2500, 3500, 2000, 9000);
    EXPECT_FALSE(kept(narrow)) << "its right end on the range's left limit";

    auto* low = child(module, new zel::plinth(&texts), {0, 0, 4550}, {10000, 670, 190});
    zel::delete_plinths_in_height_range(module, 670, 1000);
    EXPECT_TRUE(kept(low)) << "a plinth ending at the range's low limit";
    zel::delete_plinths_in_height_range(module, 669, 1000);
    EXPECT_FALSE(kept(low));
}

// The two corners passed in are relative to the shelf. With the shelf at 5000, heights 0 to 190
// mean 5000 to 5190, inside the hinge's 5000 to 5500, while 600 to 700 mean 5600 to 5700, above
// it.
TEST_F(Shelf, TheHingeTestLooksOnlyAtTheHingeStripWhenAsked)
{
    auto* door = child(module, new hinged_door, {0, 0, 4740}, {5000, 20000, 190});
    door->hinges = {{5000, 5500}};
    door->hinge_side = 0;
    zel::shelf* s = shelf_at(5000);
    // A part between 200 and 300 mm from the left: over the door but not its strip.
    EXPECT_TRUE(zel::has_hinge_conflict({2000, 0, 0}, {3000, 190, 0}, s, false));
    EXPECT_FALSE(zel::has_hinge_conflict({2000, 0, 0}, {3000, 190, 0}, s, true));
    EXPECT_TRUE(zel::has_hinge_conflict({500, 0, 0}, {900, 190, 0}, s, true)) << "within the strip";
    // The strip lies on the side that carries the hinges, so the part at 500 to 900 that was a
    // conflict a moment ago is now free, and one near the door's right end at 5000 is not.
    door->hinge_side = 1;
    EXPECT_FALSE(zel::has_hinge_conflict({500, 0, 0}, {900, 190, 0}, s, true));
    EXPECT_TRUE(zel::has_hinge_conflict({4100, 0, 0}, {4200, 190, 0}, s, true)) << "the right strip";
    EXPECT_FALSE(zel::has_hinge_conflict({500, 600, 0}, {900, 700, 0}, s, false)) << "above the hinge";
}

// The result is false when a shelf already lies on the part and is turned into a construction
// shelf. True does not prove that one was made: it also comes back for a part outside a module.
TEST_F(Shelf, AConstructionShelfAboveAPartIsMadeOrAShelfThereBecomesOne)
{
    auto* side = child(module, new test_internal_side, {4000, 0, 0}, {190, 8960, 4740});
    // This board fills 8870 to 9060, so the side's top at 8960 lies within its thickness and it
    // counts as the shelf above.
    zel::shelf* above = shelf_at(8870);
    EXPECT_FALSE(zel::ensure_construction_shelf_above(side)) << "a shelf lies there";
    EXPECT_EQ(above->get_shelf_type(), 1);
    module->delete_child(above);
    EXPECT_TRUE(zel::ensure_construction_shelf_above(side));
    zel::shelf* made = nullptr;
    for (object* c : module->get_child_objects()) {
        if (auto* s = dynamic_cast<zel::shelf*>(c)) {
            made = s;
        }
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->get_shelf_type(), 1);
    // The new shelf is not snapped: the raster place for this height would be 8870, which would
    // sink the board into the side.
    EXPECT_EQ(made->get_position(), vector3<int>(0, 8960, 0)) << "on the side's top";
    EXPECT_EQ(made->get_size(), vector3<int>(10000, 190, 4740)) << "the free width over the side";
    zel::shelf loose(&texts);
    EXPECT_TRUE(zel::ensure_construction_shelf_above(&loose)) << "outside a module nothing happens";
}

// ---- What meets the shelf, order texts ----

TEST_F(Shelf, OrderTexts)
{
    line.shelf_option = true;
    struct text_case
    {
        int type;
        const char* text;
    } const cases[] = {
        {0, "19mm [ODN_SHELF]"},
        {1, "19mm [ODN_CONSTRUCTION_SHELF]"},
        {2, "19mm [ODN_BOTTOM_SHELF]"},
        {3, "19mm [ODN_SLIDING_TOP_SHELF]"},
        {4, "19mm [ODN_TOP_SHELF]"},
    };
    for (const text_case& c : cases) {
        zel::shelf* s = shelf_at(5000, c.type);
        EXPECT_EQ(s->get_display_name(), c.text);
        EXPECT_EQ(s->get_extra_text(), "");
        module->delete_child(s);
    }
    zel::shelf* s = shelf_at(5000);
    ASSERT_TRUE(s->add_child_object(new test_rod));
    s->set_flag(zel::FLAG_SHELF_GROOVE_FOR_GLASS_INSET_BELOW);
    s->set_flag(zel::FLAG_SHELF_GROOVE_FOR_GLASS_INSET_ABOVE);
    EXPECT_EQ(s->get_display_name(),
              "19mm [ODN_SHELF] ([ODN_ROD]) [PRN_FOR_ABOVE_GLASS_INSET] / [PRN_FOR_BELOW_GLASS_INSET]");
}

TEST_F(Shelf, BlendesAndSidesThatMeetTheShelfNameIt)
{
    zel::shelf* s = shelf_at(5000);
    // The blende ends at 3000 + 2000 = 5000, the shelf's underside, and lies at its left end,
    // which is index 0. The right end, index 1, still has none.
    child(module, new test_blende, {0, 3000, 4740}, {4000, 2000, 190});
    EXPECT_EQ(s->get_blende_below_width(0), 4000);
    EXPECT_EQ(s->get_blende_below_width(1), 0);
    child(module, new test_blende, {6000, 3000, 4740}, {4000, 2000, 190});
    EXPECT_EQ(s->get_display_name(), "19mm [ODN_BLENDE_TOPSHELF] [GT_LEFT_ABBR] + [GT_RIGHT_ABBR]");
    // 5190 is the shelf's top, so this blende stands on it. In the text a plus joins the two ends
    // of one face, and a slash parts what is below from what is above.
    child(module, new test_blende, {6000, 5190, 4740}, {4000, 2000, 190});
    EXPECT_EQ(s->get_blende_above_width(1), 4000);
    EXPECT_EQ(s->get_display_name(),
              "19mm [ODN_BLENDE_TOPSHELF] [GT_LEFT_ABBR] + [GT_RIGHT_ABBR] / [ODN_BLENDE_UNDERSHELF] [GT_RIGHT_ABBR]");
    EXPECT_FALSE(s->is_free_for_lights());

    zel::shelf* notched = shelf_at(12000);
    // Both sides end at 8000 + 4000 = 12000, right under the shelf. Their x of 3000 and 7000 are
    // reported as 300 and 700 mm.
    child(module, new test_internal_side, {3000, 8000, 0}, {190, 4000, 4740});
    child(module, new test_internal_side, {7000, 8000, 0}, {190, 4000, 4740});
    EXPECT_EQ(notched->get_display_name(), "19mm [ODN_SHELF_WITH_SIDE_BELOW]");
    EXPECT_EQ(notched->get_extra_text(), "[UICM_NOTCHED] ([GT_LEFTSIDE]) : 300, 700 - [PRN_SPECIAL_WORK]");
}

// An internal side in the other compartment at the same height does not
// notch the shelf (the sides below a shelf lie within its width).
TEST_F(Shelf, AnInternalSideInAnotherCompartmentDoesNotNotchTheShelf)
{
    child(module, new test_internal_side, {5000, 0, 0}, {190, 20000, 4740});
    zel::shelf* left = shelf_at(8000, 0, 5000);
    auto* right = new zel::shelf(&texts);
    // The second compartment starts behind the dividing side, at 5000 + 190, and is 10000 - 5190 =
    // 4810 wide.
    child(module, right, {5190, 8000, 0}, {4810, 190, 4740});
    // This side's top at 8000 meets the height of both shelves, so only its x can tell which one
    // it notches. The order gives the notch from the shelf's own left end: 7000 - 5190 = 1810, or
    // 181 mm.
    child(module, new test_internal_side, {7000, 4000, 0}, {190, 4000, 4740});
    EXPECT_EQ(left->find_sides_below().size(), 0u) << "the side stands under the right shelf";
    EXPECT_EQ(left->get_display_name(), "19mm [ODN_SHELF]");
    EXPECT_TRUE(left->is_free_for_lights());
    EXPECT_EQ(right->find_sides_below().size(), 1u);
    EXPECT_EQ(right->get_extra_text(), "[UICM_NOTCHED] ([GT_LEFTSIDE]) : 181");
}

// An internal side 450 mm deep placed across a shelf of the module (474 mm
// deep): the resolve pass cuts the shelf into the pieces beside the side,
// each as deep as the side less 1 mm; over one end of the shelf the side
// only shortens it. The module's refresh of its shelf depths gives every
// piece the module's depth again, and so does a piece placed again.
TEST_F(Shelf, AnInternalSideCutsTheShelfToItsDepthUntilTheModuleRefreshesIt)
{
    // The side is 190 wide. Across the shelf it leaves 0 to 4000 and 4190 to 10000, the second
    // piece 5810 wide. Over an end it leaves a single piece of 9810.
    const struct
    {
        const char* what;
        int side_x;
        std::vector<std::vector<int>> pieces; // x, width, depth
    } cases[] = {
        {"across the shelf", 4000, {{0, 4000, 4490}, {4190, 5810, 4490}}},
        {"over its left end", 0, {{190, 9810, 4490}}},
        {"over its right end", 9810, {{0, 9810, 4490}}},
    };
    // The offset lets one table serve before and after the refresh: 4740 + (4490 - 4740) is 4490
    // again. The pieces are sorted by x first, so the order of the module's children does not
    // matter.
    const auto pieces = [this](int depth_offset) {
        std::vector<std::vector<int>> found;
        for (const object* c : module->get_child_objects()) {
            if (const auto* s = dynamic_cast<const zel::shelf*>(c)) {
                found.push_back({s->get_position().x, s->get_size().x, s->get_size().z + depth_offset});
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh module: removing a side lets the parts beside it go too.
        std::vector<std::string> ids;
        for (const object* o : module->get_child_objects()) {
            ids.push_back(o->get_id());
        }
        for (const std::string& id : ids) {
            if (object* o = module->get_child_object(id)) {
                module->delete_child(o);
            }
        }
        shelf_at(5000);
        auto* side = child(module, new test_internal_side, {c.side_x, 0, 0}, {190, 20000, 4500});
        zel::check_conflicts(side, 1);
        EXPECT_EQ(pieces(0), c.pieces);

        module->update_shelf_sizes();
        EXPECT_EQ(pieces(4490 - 4740), c.pieces) << "the module's depth after its refresh";
        for (object* o : module->get_child_objects()) {
            if (auto* s = dynamic_cast<zel::shelf*>(o)) {
                // The depth is put back to the cut one first, so that the full depth found
                // afterwards must come from placing the piece again.
                s->set_depth(4490);
                s->readapt_in_parent();
            }
        }
        EXPECT_EQ(pieces(4490 - 4740), c.pieces) << "and after each piece is placed again";
    }
}

TEST_F(Shelf, TheGroupCodeFollowsTheLine)
{
    zel::shelf* s = shelf_at(18000);
    EXPECT_EQ(s->get_qtx_group_code(), "I003");
    // The shelf reads the line's setting at each call, so the change shows without making or
    // placing it again.
    line.lists_article_codes = false;
    EXPECT_EQ(s->get_qtx_group_code(), "") << "the line gives shelves no code of their own";
}

// 300 is the back face. Type 0 is no band, 1 is PVC and 2 aluminium, while -1 answers for a face
// without a band to choose. Setting returns true only when the band really changes, so a repeated
// or refused value gives false.
TEST_F(Shelf, TheBackBandTakesNoneOrPvcOnly)
{
    zel::shelf* s = shelf_at(5000);
    EXPECT_EQ(s->get_edge_band_type(300), 0);
    EXPECT_EQ(s->get_edge_band_type(100), -1);
    EXPECT_FALSE(s->set_edge_band_type(300, 2)) << "no aluminium";
    EXPECT_TRUE(s->set_edge_band_type(300, 1));
    EXPECT_FALSE(s->set_edge_band_type(300, 1)) << "unchanged";
    EXPECT_FALSE(s->set_edge_band_type(100, 1));
    EXPECT_EQ(s->get_edge_band(300).get_type(), 1);
    EXPECT_EQ(s->get_edge_band(200).get_type(), -1) << "an empty band for other faces";
}

} // namespace catalogue_carcass_shelf_test
