// The rules behind the door-system dialogs, without windows: re-entered
// heights, the runs of doors and openings, the dampers a door takes, the
// even spacing of lights and the reducers that fit.
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_dialog_rules.h"
#include "catalogue/part_base/deviation.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace catalogue_doors_door_dialog_rules_test {

using namespace zel::doors;

TEST(reentered_heights, system_height_is_the_largest_and_the_frame_the_smallest_from_a_spread_of_201)
{
    struct row
    {
        std::array<int, 3> typed;
        int system_height;
        int frame_height;
    };
    const row rows[] = {
        {{24000, 24100, 24300}, 24300, 24000}, // 30 mm apart
        {{24000, 24100, 24200}, 24200, 24200}, // exactly 20 mm
        {{24000, 24100, 24201}, 24201, 24000}, // 20.1 mm
        {{24300, 24000, 24100}, 24300, 24000}, // the order does not matter
    };
    for (const row& r : rows) {
        const reentered_heights h = reenter_heights(r.typed, 30000);
        EXPECT_EQ(h.system_height, r.system_height) << r.typed[0] << " " << r.typed[2];
        EXPECT_EQ(h.frame_height, r.frame_height) << r.typed[0] << " " << r.typed[2];
    }
}

TEST(reentered_heights, a_height_above_the_room_is_held_to_it)
{
    const reentered_heights h = reenter_heights({24000, 26000, 24100}, 25000);
    EXPECT_EQ(h.heights, (std::array<int, 3>{24000, 25000, 24100}));
    EXPECT_EQ(h.system_height, 25000);
    EXPECT_EQ(h.frame_height, 24000);
}

TEST(reentered_heights, the_measured_widths_stay)
{
    zel::deviation record;
    for (int i = 0; i < 6; ++i) {
        record.set_value(i, 20000 + i);
    }
    replace_heights(record, {24000, 24100, 24300});
    EXPECT_EQ(record.get_value(0), 24000);
    EXPECT_EQ(record.get_value(2), 24300);
    EXPECT_EQ(record.get_value(3), 20003);
    EXPECT_EQ(record.get_value(4), 20004);
    EXPECT_EQ(record.get_value(5), 20005);
}

TEST(subgroup_layout, the_kind_follows_the_subgroups)
{
    struct row
    {
        std::vector<subgroup> subgroups;
        int kind;
        std::array<int, 3> widths;
    };
    const row rows[] = {
        {{{1000, 30000}}, 0, {0, 29000, 0}},          // both ends within 1001 of the edges
        {{{1001, 30000}}, 1, {1001, 0, 28999}},       // an opening left
        {{{0, 20000}}, 3, {20000, 0, 10000}},         // an opening right
        {{{5000, 25000}}, 4, {5000, 20000, 5000}},    // openings left and right
        {{{0, 9996}, {20004, 30000}}, 2, {10000, 10000, 10000}}, // rounded to whole millimetres
        {{}, 0, {0, 30000, 0}},                       // none: doors over the width
        {{{0, 9000}, {12000, 15000}, {20000, 30000}}, 2, {9000, 11000, 10000}}, // first and last
    };
    for (const row& r : rows) {
        const subgroup_layout layout(30000, r.subgroups);
        EXPECT_EQ(layout.kind(), r.kind) << r.subgroups.size();
        EXPECT_EQ(layout.widths(), r.widths) << r.subgroups.size();
    }
}

TEST(subgroup_layout, the_least_recently_edited_stretch_takes_the_rest_and_a_bad_entry_is_undone)
{
    subgroup_layout layout(30000, {{0, 10000}, {20000, 30000}});
    ASSERT_EQ(layout.kind(), 2);
    EXPECT_TRUE(layout.enter(subgroup_layout::middle_stretch, 12000));
    EXPECT_EQ(layout.widths(), (std::array<int, 3>{10000, 12000, 8000}));
    EXPECT_TRUE(layout.enter(subgroup_layout::left_stretch, 9000));
    EXPECT_EQ(layout.widths(), (std::array<int, 3>{9000, 12000, 9000}));
    EXPECT_FALSE(layout.enter(subgroup_layout::left_stretch, 19000));
    EXPECT_EQ(layout.widths(), (std::array<int, 3>{9000, 12000, 9000}));
}

TEST(subgroup_layout, entries_below_zero_or_beyond_the_width_are_refused)
{
    struct row
    {
        int kind;
        int stretch;
        int value;
    };
    const row rows[] = {
        {1, subgroup_layout::left_stretch, 31000},  // the doors would get a negative width
        {1, subgroup_layout::right_stretch, -10},   // a negative run of doors
        {3, subgroup_layout::right_stretch, 30000}, // no doors left
        {2, subgroup_layout::middle_stretch, -5000}, // a negative opening
        {4, subgroup_layout::left_stretch, 40000},
        {0, subgroup_layout::middle_stretch, 5000}, // doors over the width: nothing to enter
    };
    for (const row& r : rows) {
        subgroup_layout layout(30000, {{0, 30000}});
        layout.choose_kind(r.kind);
        const std::array<int, 3> before = layout.widths();
        EXPECT_FALSE(layout.enter(r.stretch, r.value)) << r.kind << " " << r.value;
        EXPECT_EQ(layout.widths(), before) << r.kind << " " << r.value;
        for (const subgroup& s : layout.to_subgroups()) {
            EXPECT_LE(s.left, s.right);
        }
    }
}

TEST(subgroup_layout, in_kinds_one_and_three_the_other_stretch_takes_the_rest)
{
    subgroup_layout layout(30000, {{0, 30000}});
    layout.choose_kind(1);
    EXPECT_EQ(layout.widths(), (std::array<int, 3>{15000, 0, 15000}));
    EXPECT_TRUE(layout.enter(subgroup_layout::left_stretch, 4000));
    EXPECT_EQ(layout.to_subgroups(), (std::vector<subgroup>{{4000, 30000}}));
    layout.choose_kind(3);
    EXPECT_TRUE(layout.enter(subgroup_layout::right_stretch, 4000));
    EXPECT_EQ(layout.to_subgroups(), (std::vector<subgroup>{{0, 26000}}));
}

TEST(subgroup_layout, overlaps_move_at_most_the_opening)
{
    struct row
    {
        std::vector<subgroup> subgroups;
        std::array<bool, 4> boxes; // left over right, middle over left, middle over right, right over left
        std::vector<subgroup> result;
    };
    const row rows[] = {
        {{{200, 30000}}, {false, false, false, true}, {{0, 30000}}},     // opening 200, overlap 300
        {{{2000, 30000}}, {false, false, false, true}, {{1700, 30000}}}, // overlap 300 taken
        {{{2000, 30000}}, {false, false, false, false}, {{2000, 30000}}},
        {{{0, 10000}, {20000, 30000}}, {true, false, false, true}, {{0, 10300}, {19700, 30000}}},
        {{{0, 28000}}, {true, false, false, false}, {{0, 28300}}},
        {{{5000, 25000}}, {false, true, true, false}, {{4700, 25300}}},
    };
    for (const row& r : rows) {
        subgroup_layout layout(30000, r.subgroups);
        layout.apply_overlaps(300, r.boxes[0], r.boxes[1], r.boxes[2], r.boxes[3]);
        EXPECT_EQ(layout.to_subgroups(), r.result) << layout.kind();
    }
}

TEST(subgroup_layout, a_layout_taken_back_unchanged_is_no_new_layout)
{
    const std::vector<subgroup> current{{0, 9996}, {20004, 30000}};
    // Opened and taken back: the whole-millimetre rounding alone moves the
    // borders, which is no new layout.
    const subgroup_layout layout(30000, current);
    EXPECT_FALSE(layout_changed(30000, current, layout.to_subgroups()));
    EXPECT_FALSE(layout_changed(30000, current, current));
    EXPECT_TRUE(layout_changed(30000, current, {{0, 30000}}));
    EXPECT_TRUE(layout_changed(30000, current, {{0, 9000}, {21000, 30000}}));
}

TEST(damper_rules, clicks_keep_what_fits_the_door_width)
{
    const damper_limits limits{7500, 8340, 7540};
    struct row
    {
        damper_choice before; // the boxes after the click
        int clicked;
        int width;
        damper_choice after;
    };
    const row rows[] = {
        {{true, true, false}, 1, 8000, {false, true, false}},  // left then right: right only
        {{true, true, false}, 0, 8000, {true, false, false}},  // right then left: left only
        {{true, true, false}, 1, 9000, {true, true, false}},   // wide enough for both
        {{true, false, false}, 0, 7000, {false, false, false}}, // too narrow for one
        {{false, true, false}, 1, 7000, {false, false, false}},
        {{true, false, true}, 0, 9000, {true, false, false}},  // a side damper ends the middle one
        {{true, true, true}, 2, 9000, {false, false, true}},   // the middle one ends both sides
        {{true, true, false}, 2, 9000, {true, true, false}},   // the middle box unticked
    };
    for (const row& r : rows) {
        const damper_choice c = after_damper_click(r.before, r.clicked, r.width, limits);
        EXPECT_EQ(c.left, r.after.left) << r.clicked << " " << r.width;
        EXPECT_EQ(c.right, r.after.right) << r.clicked << " " << r.width;
        EXPECT_EQ(c.middle, r.after.middle) << r.clicked << " " << r.width;
    }
}

TEST(damper_rules, a_narrow_door_opens_without_side_dampers)
{
    test_door_style::door d(nullptr);
    d.set_size(vector3<int>(7000, 24000, 350));
    d.set_damper(false, true);
    d.set_damper(true, true);
    const damper_offer offer = offered_dampers(d, {7500, 8340, 7540});
    EXPECT_FALSE(offer.choice.left);
    EXPECT_FALSE(offer.choice.right);
    EXPECT_FALSE(offer.enabled[2]); // below the middle damper's width too
    EXPECT_TRUE(offer.enabled[0]);
}

TEST(damper_rules, a_sloped_door_has_no_middle_damper_and_marks_its_guider)
{
    // No side profiles: the straight part is the width less the slope's run.
    test_door_style::door d(nullptr);
    d.set_size(vector3<int>(9000, 24000, 350));
    d.set_middle_damper(true);
    d.set_slope(0, zel::slope(3000, 2000));
    const damper_offer offer = offered_dampers(d, {7500, 8340, 7540});
    EXPECT_FALSE(offer.choice.middle);
    EXPECT_FALSE(offer.enabled[2]);
    // The straight part (6000) is too short for a damper on the right.
    EXPECT_FALSE(offer.enabled[1]);
    EXPECT_TRUE(offer.enabled[0]);
    EXPECT_TRUE(offer.guider_mark[0]);
    EXPECT_TRUE(offer.guider_mark[1]);
}

TEST(light_rules, lights_are_spaced_in_the_middles_of_equal_parts)
{
    EXPECT_EQ(evenly_spaced_lights(30000, 3), (std::vector<int>{5000, 15000, 25000}));
    EXPECT_EQ(evenly_spaced_lights(10000, 1), (std::vector<int>{5000}));
    EXPECT_EQ(evenly_spaced_lights(10001, 2), (std::vector<int>{2500, 7500}));
    EXPECT_TRUE(evenly_spaced_lights(30000, 0).empty());
}

TEST(reducer_rules, the_count_is_held_to_zero_and_to_what_fits)
{
    EXPECT_EQ(fitting_reducer_count(2000, 3), 2);
    EXPECT_EQ(fitting_reducer_count(2000, 2), 2);
    EXPECT_EQ(fitting_reducer_count(2000, -3), 0);
    EXPECT_EQ(fitting_reducer_count(500, 1), 0);
    EXPECT_EQ(fitting_reducer_count(2000, 0), 0);
}

} // namespace catalogue_doors_door_dialog_rules_test
