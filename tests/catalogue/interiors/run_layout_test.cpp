// Planning a run of modules from a placed width (remainders, flipped runs,
// equal division, sides) and the millimetre carry of a laid-out run.
#include "catalogue/interiors/run_layout.h"
#include "catalogue/probe/fake_host.h"
#include "modelbase/translation_repository.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace tests_catalogue_interiors_run_layout_test {

using zel::planned_module;
using zel::planned_side;
using zel::run_layout_input;

// Module pitch 4620 and contents origins 0 unless a case says otherwise.
run_layout_input input(int width, int min_remainder, int max_remainder)
{
    // Widths here are tenths of a millimetre, so 4620 is 462 mm. The sign of width is kept,
    // because a negative width is how a case asks for a flipped run.
    run_layout_input in;
    in.width = width;
    in.module_width = 4620;
    in.min_remainder = min_remainder;
    in.max_remainder = max_remainder;
    return in;
}

// One placed width with the modules expected for it, each written as its x and its width. The x
// values count from the left end of the run, also when it is flipped.
struct plan_case
{
    std::string name;
    run_layout_input in;
    std::vector<planned_module> modules;
};

// The run covers exactly the placed width, without gaps or overlaps.
void expect_covers(const std::vector<planned_module>& modules, int width)
{
    // x is the right edge of the modules seen so far, so a gap or an overlap fails at the module
    // where it starts. This holds only for plans without sides between the modules, and not for a
    // run widened past its placed width.
    int x = 0;
    for (const planned_module& m : modules) {
        EXPECT_EQ(m.x, x);
        x = m.x + m.width;
    }
    EXPECT_EQ(x, width);
}

TEST(RunLayout, PlansModulesForThePlacedWidth)
{
    // Two modules of 5001 make 10002, one more than the placed 10001, so one module has to be 1
    // narrower. In the case of three, 3 x 3334 is 10002 against 10000, so two modules give up 1
    // each.
    run_layout_input equal_two = input(10001, 0, 0);
    equal_two.module_width = 5001;
    equal_two.equal_division = true;
    equal_two.equal_count = 2;
    equal_two.equal_narrower = 1;
    run_layout_input equal_three = input(10000, 0, 0);
    equal_three.module_width = 3334;
    equal_three.equal_division = true;
    equal_three.equal_count = 3;
    equal_three.equal_narrower = 2;

    // For 11000, two modules of 4620 leave 1760. With a smallest remainder of 2500 that joins its
    // neighbour as 4620 + 1760 = 6380. With a largest width of 6000 this no longer fits, so the
    // remainder grows to 3000 and its neighbour shrinks by the missing 1240 to 3380. For 12000 the
    // rest is 2760, wide enough to stand alone.
    const std::vector<plan_case> cases = {
        // Too small a remainder joins the last regular module.
        {"remainder joins a module", input(11000, 2500, 15000), {{0, 4620}, {4620, 6380}}},
        // Joining would pass the largest width: the remainder is widened and
        // its neighbour gives the difference.
        {"remainder widened", input(11000, 3000, 6000), {{0, 4620}, {4620, 3380}, {8000, 3000}}},
        {"remainder kept", input(12000, 2500, 15000), {{0, 4620}, {4620, 4620}, {9240, 2760}}},
        {"no remainder", input(9240, 2500, 15000), {{0, 4620}, {4620, 4620}}},
        // A flipped run mirrors the others: the remainder comes first.
        {"flipped, remainder kept", input(-12000, 2500, 15000), {{0, 2760}, {2760, 4620}, {7380, 4620}}},
        {"flipped, remainder joins", input(-11000, 2500, 15000), {{0, 6380}, {6380, 4620}}},
        {"flipped, remainder widened", input(-11000, 3000, 6000), {{0, 3000}, {3000, 3380}, {6380, 4620}}},
        // Narrower than one module: the remainder alone, at least the smallest width.
        {"only a remainder", input(4000, 2500, 15000), {{0, 4000}}},
        {"equal division, one narrower", equal_two, {{0, 5001}, {5001, 5000}}},
        {"equal division, two narrower", equal_three, {{0, 3334}, {3334, 3333}, {6667, 3333}}},
    };
    for (const plan_case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan = zel::plan_run(c.in);
        // A failed assertion leaves the whole test, so an empty plan is never dereferenced below,
        // but the cases after it do not run either.
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->flipped, c.in.width < 0);
        EXPECT_EQ(plan->modules, c.modules);
        // The plan is laid out in positive coordinates, so a flipped run is compared with the
        // absolute width.
        expect_covers(plan->modules, std::abs(c.in.width));
    }
}

TEST(RunLayout, RemainderWidenedWhenTheRunIsNarrowerThanTheSmallestModule)
{
    // The single module comes out at 2500 and overshoots the placed 2000, which is why
    // expect_covers is not used here.
    const auto plan = zel::plan_run(input(2000, 2500, 15000));
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->modules, (std::vector<planned_module>{{0, 2500}}));
}

TEST(RunLayout, PlansNothingWhenNoModuleCanBeBuilt)
{
    // Three inputs give an empty plan: a module width of zero, a placed width of zero, and equal
    // division whose count was not set.
    run_layout_input zero_pitch = input(11000, 2500, 15000);
    zero_pitch.module_width = 0;
    EXPECT_FALSE(zel::plan_run(zero_pitch));
    EXPECT_FALSE(zel::plan_run(input(0, 2500, 15000)));
    run_layout_input no_count = input(10001, 0, 0);
    no_count.equal_division = true;
    EXPECT_FALSE(zel::plan_run(no_count));
}

// Each expected side is a pair of module indices, the module on its left and the one on its right,
// with -1 where the run ends.
struct side_case
{
    std::string name;
    run_layout_input in;
    std::vector<planned_side> sides;
};

TEST(RunLayout, SidesStandBetweenTheModulesInOrder)
{
    // Sides 190 wide: pitch 4620, module 4430.
    run_layout_input sided = input(11000, 2500 + 190, 15000);
    sided.module_width = 4430;
    sided.inner_origin_left = 190;
    sided.inner_origin_right = 190;
    run_layout_input no_outer = sided;
    no_outer.outer_sides = false;
    run_layout_input no_inner = sided;
    no_inner.inner_sides = false;
    run_layout_input flipped = sided;
    // 17000 holds three pitches of 4620, together 13860, and a remainder above the smallest width:
    // four modules and so five sides. The indices still rise from left to right in a flipped run.
    flipped.width = -17000;

    const std::vector<side_case> cases = {
        {"outer and inner sides", sided, {{-1, 0}, {0, 1}, {1, -1}}},
        {"no outer sides", no_outer, {{0, 1}}},
        {"no inner sides", no_inner, {{-1, 0}, {0, 1}, {1, -1}}},
        {"flipped", flipped, {{-1, 0}, {0, 1}, {1, 2}, {2, 3}, {3, -1}}},
    };
    for (const side_case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan = zel::plan_run(c.in);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->sides, c.sides);
    }

    // Module 4430, side, remainder 6000 and the two outer sides of 190 fill 11000.
    const auto plan = zel::plan_run(sided);
    ASSERT_TRUE(plan);
    // Positions in the plan start at the first module and leave out the left outer side, so the
    // second module stands at 4430 + 190 = 4620.
    EXPECT_EQ(plan->modules, (std::vector<planned_module>{{0, 4430}, {4620, 6000}}));
}

TEST(RunLayout, CarryHandsTenthsOnAsWholeMillimetres)
{
    // The tenths left over add up from module to module: 3, then 6, then 10, which makes one whole
    // millimetre for the third.
    EXPECT_EQ(zel::carry_module_widths({4623, 4623, 4624}, {4620, 4620, 4620}),
              (std::vector<int>{4620, 4620, 4630}));
    // Whole millimetres stay; the carry never makes a module narrower.
    EXPECT_EQ(zel::carry_module_widths({4620, 5000}, {4620, 5000}), (std::vector<int>{4620, 5000}));
    // 9 tenths are carried from the first module; 18 at the second give a millimetre and leave 8;
    // 17 at the third give another. The last 7 tenths are not handed out.
    EXPECT_EQ(zel::carry_module_widths({4629, 4629, 4629}, {4620, 4620, 4620}),
              (std::vector<int>{4620, 4630, 4630}));
}

TEST(RunLayout, LaysModulesOutBetweenSidesAndAllowances)
{
    const std::vector<int> widths = {4430, 6000};
    // Here the positions do include the left outer side: 190 + 4430 + 190 = 4810, and 4810 + 6000
    // + 190 = 11000.
    const auto sided = zel::lay_out_run(widths, 190, 190, 0, 0, true);
    EXPECT_EQ(sided.module_x, (std::vector<int>{190, 4810}));
    EXPECT_EQ(sided.width, 11000);

    // The allowance of 50 shifts every module to the right, while the 30 at the other end only
    // adds to the total width.
    const auto allowances = zel::lay_out_run(widths, 190, 190, 50, 30, true);
    EXPECT_EQ(allowances.module_x, (std::vector<int>{240, 4860}));
    EXPECT_EQ(allowances.width, 11080);

    // Without outer sides the run loses 190 at both ends, but the side between the modules still
    // counts.
    const auto no_outer = zel::lay_out_run(widths, 190, 190, 0, 0, false);
    EXPECT_EQ(no_outer.module_x, (std::vector<int>{0, 4620}));
    EXPECT_EQ(no_outer.width, 10620);

    // An empty run has no width at all, even with outer sides switched on.
    EXPECT_EQ(zel::lay_out_run({}, 190, 190, 0, 0, true).width, 0);
}

TEST(RunLayout, NewSideGoesToTheModuleMiddleWhenBothHalvesStayWideEnough)
{
    // Whatever x was asked: the middle of the module less half a side.
    EXPECT_EQ(zel::new_side_position(1000, 10000, 3000, 190), 5905);
    // The limit is inclusive: 6190 less the side of 190 leaves two halves of exactly 3000, and the
    // side stands at 1000 + 3000. One tenth less is refused.
    EXPECT_EQ(zel::new_side_position(1000, 6190, 3000, 190), 4000);
    EXPECT_FALSE(zel::new_side_position(1000, 6189, 3000, 190));
}

TEST(RunLayout, FindsTheNearestSide)
{
    // Each span is the x of a side and its width. A position between two sides goes to the closer
    // one: 3000 lies nearer to 4620 than to 0, and 9000 nearer to 11000.
    const std::vector<zel::side_span> sides = {{0, 190}, {4620, 190}, {11000, 190}};
    const std::vector<std::pair<int, int>> cases = {{100, 0}, {3000, 1}, {4700, 1}, {9000, 2}, {-50, 0}, {20000, 0}};
    for (const auto& [x, index] : cases) {
        SCOPED_TRACE(x);
        EXPECT_EQ(zel::find_side_index(sides, x), index);
    }
    // Without sides there is no valid index, and callers have to expect -1.
    EXPECT_EQ(zel::find_side_index({}, 100), -1);
}

TEST(RunLayout, MergesOnlyWithinTheLargestModuleWidth)
{
    // Left module at 0, right module 4430 wide at 4620: merged 9050.
    EXPECT_FALSE(zel::can_merge_modules(0, 4620, 4430, 9000, true));
    // The merged width runs from the left module's x to the right module's far edge, 4620 + 4430,
    // so it takes in the side between them. A width equal to the largest is still allowed.
    EXPECT_TRUE(zel::can_merge_modules(0, 4620, 4430, 9050, true));
    // The last argument set to false refuses the merge however large the limit is.
    EXPECT_FALSE(zel::can_merge_modules(0, 4620, 4430, 20000, false));
}

TEST(RunLayout, SteppedWidthsComeInWholeModules)
{
    // Sides 190, modules 7600: 7980, 15770, 23560, ...
    const measure_obj open_ended = zel::stepped_widths(190, 7600, 0, 0);
    // A run of n modules has n + 1 sides, so each step is 190 + n x 7790. 12000 lies 4020 above
    // the first step and 3770 below the second, so the second is offered. A wish below the first
    // step still gets one module, and a negative wish keeps its sign.
    const std::vector<std::pair<int, int>> cases = {
        {100, 7980}, {7980, 7980}, {12000, 15770}, {-16000, -15770}, {23000, 23560}, {100000, 101460}};
    for (const auto& [wished, offered] : cases) {
        SCOPED_TRACE(wished);
        const auto result = zel::snap_stepped_width(wished, 200000, open_ended, 190, 7600);
        EXPECT_EQ(result.width, offered);
        EXPECT_TRUE(result.accepted);
    }
    // From the second step, and at most three modules.
    const measure_obj limited = zel::stepped_widths(190, 7600, 2, 3);
    EXPECT_EQ(zel::snap_stepped_width(1000, 200000, limited, 190, 7600).width, 15770);
    EXPECT_EQ(zel::snap_stepped_width(40000, 200000, limited, 190, 7600).width, 190 * 4 + 7600 * 3);
}

TEST(RunLayout, SteppedWidthBeyondTheRoomIsRefusedInTheStatusLine)
{
    const measure_obj steps = zel::stepped_widths(190, 7600, 0, 0);
    // Capped at the room's 22000, the nearest step is still 23560.
    const auto result = zel::snap_stepped_width(-30000, 22000, steps, 190, 7600);
    // The nearest step is still returned, with the sign of the wish, although it is not accepted;
    // callers have to look at accepted before using the width.
    EXPECT_EQ(result.width, -23560);
    EXPECT_FALSE(result.accepted);
    EXPECT_TRUE(result.outside_room);

    zel::translation_repository texts;
    texts.add_dict_entry(new zel::dict_entry("ERR_ELEMENT_OUTSIDE_ROOM", "Buiten de ruimte", "Outside the room",
                                             "Außerhalb des Raums", "Hors de la pièce", "Fuori dalla stanza",
                                             "Fuera de la habitación"));
    // The entry holds the text in six languages, and the language set here decides which one
    // reaches the status line.
    texts.set_language("English");
    qrvprobe::fake_host host;
    zel::show_width_outside_room(&host, &texts);
    // Asserted first because the next line reads element 0, which must exist.
    ASSERT_EQ(host.status_texts.size(), 1u);
    EXPECT_EQ(host.status_texts[0].second, "Outside the room");
}

} // namespace tests_catalogue_interiors_run_layout_test
