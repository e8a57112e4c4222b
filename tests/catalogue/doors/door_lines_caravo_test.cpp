// The rules of the Arlen, Caravo, Selvi and Gandor line descriptors.
#include "catalogue/doors/descriptors/door_lines.h"
#include "line_parts_doubles.h"

#include <gtest/gtest.h>

#include <vector>

namespace catalogue_doors_door_lines_caravo_test {

using namespace zel::doors;
using line_parts::built_lines;
using line_parts::door_in_system;
using zel::object_color;

// A Caravo door in a Caravo system: a double filling whose front filling
// holds the given dividers between segments (one more than the dividers),
// and whose back filling holds one segment.
struct caravo_door_in_system : door_in_system
{
    // Plain pointers into the tree built below: both fillings go to the pair and the pair to the
    // door. They are kept here for the tests to reach the parts and are not deleted by this
    // struct.
    segmented_filling* front = new catalogue_doubles::segmented_filling_double;
    segmented_filling* back = new catalogue_doubles::segmented_filling_double;
    std::vector<line_parts::caravo_segment*> front_segments;
    line_parts::caravo_segment* back_segment = new line_parts::caravo_segment;

    explicit caravo_door_in_system(const std::vector<div_profile*>& front_dividers, int width = 8000)
        : door_in_system("qrv_caravo_rolling", new line_parts::caravo_door, nullptr, {}, width)
    {
        // Runs once more than there are dividers, so segments and dividers alternate and a segment
        // comes last. With two dividers, segments stand at 0, 2000 and 4000 and dividers at 1000
        // and 3000.
        for (std::size_t i = 0; i <= front_dividers.size(); ++i) {
            auto* s = new line_parts::caravo_segment;
            // The same value goes into x and y, so the order of the parts is right whether the
            // dividers given are vertical or horizontal.
            s->set_position(vector3<int>(static_cast<int>(i) * 2000, static_cast<int>(i) * 2000, 0));
            front->add_child_object(s);
            front_segments.push_back(s);
            if (i < front_dividers.size()) {
                front_dividers[i]->set_position(
                    vector3<int>(static_cast<int>(i) * 2000 + 1000, static_cast<int>(i) * 2000 + 1000, 0));
                front->add_child_object(front_dividers[i]);
            }
        }
        back->add_child_object(back_segment);
        // The parts were added as plain children, so the fillings' lists of segments and dividers
        // have to be rebuilt before the line's rules look for neighbours in them.
        front->rebuild_part_lists();
        back->rebuild_part_lists();
        auto* pair = new catalogue_doubles::double_filling_double;
        pair->set_filling(false, front);
        pair->set_filling(true, back);
        door->set_filling(pair);
    }
};

using caravo_line = built_lines;

TEST_F(caravo_line, the_door_height_follows_the_front_division_and_material)
{
    const refcount_ptr<object_color> melamine = colours.add("TEST_DECOR", {"MATERIAL_MAX_2790"});
    const refcount_ptr<object_color> glass = colours.add("TEST_GLASS", {});
    const doors_info& caravo = line(caravo_rolling);
    caravo_door_in_system horizontal({new line_parts::caravo_h_main});
    // Even with the limited material a horizontally divided front keeps 30000: the division is
    // what lifts the limit here.
    horizontal.front_segments[0]->set_color(melamine);
    EXPECT_EQ(caravo.get_max_door_height(horizontal.door), 30000) << "divided horizontally";
    caravo_door_in_system vertical({new line_parts::caravo_v_main(true)});
    ASSERT_TRUE(vertical.front->is_vertically_segmented());
    // The limited colour is on the second segment, so looking at the first one alone would miss
    // it. One such segment is enough to bring the door down to 27900.
    vertical.front_segments[0]->set_color(glass);
    vertical.front_segments[1]->set_color(melamine);
    EXPECT_EQ(caravo.get_max_door_height(vertical.door), 27900);
    vertical.front_segments[1]->set_color(glass);
    EXPECT_EQ(caravo.get_max_door_height(vertical.door), 30000);
    // The system is a Caravo one but the door is not, and the lower limit holds. A null door gets
    // the same answer.
    door_in_system plain("qrv_caravo_rolling", new catalogue_doubles::door_double, nullptr, {24000});
    EXPECT_EQ(caravo.get_max_door_height(plain.door), 27900) << "no Caravo door";
    EXPECT_EQ(caravo.get_max_door_height(nullptr), 27900);
}

TEST_F(caravo_line, without_the_material_group_the_door_is_not_limited)
{
    // D-155.
    caravo_door_in_system vertical({new line_parts::caravo_v_main(true)});
    EXPECT_EQ(line(caravo_rolling).get_max_door_height(vertical.door), 30000);
}

TEST_F(caravo_line, a_segment_between_grip_dividers_is_narrower)
{
    const doors_info& caravo = line(caravo_rolling);
    // The segment in the middle has variant 3 before it and variant 4 after it. Each of these
    // takes 291 off the 2120; the outer segments have the same dividers on their other sides and
    // lose nothing.
    caravo_door_in_system facing(
        {new line_parts::caravo_v_grip_main(3), new line_parts::caravo_v_grip_main(4)});
    EXPECT_EQ(caravo.get_min_segment_width(facing.front_segments[1]), 1538) << "2120 - 291 - 291";
    EXPECT_EQ(caravo.get_min_segment_width(facing.front_segments[0]), 2120);
    EXPECT_EQ(caravo.get_min_segment_width(facing.front_segments[2]), 2120);
    // With the variants exchanged the middle segment keeps its 2120, and the first one, now
    // followed by variant 4, goes down to 2120 - 291 = 1829. So the side counts as well as the
    // variant.
    caravo_door_in_system swapped(
        {new line_parts::caravo_v_grip_main(4), new line_parts::caravo_v_grip_main(3)});
    EXPECT_EQ(caravo.get_min_segment_width(swapped.front_segments[1]), 2120);
    EXPECT_EQ(caravo.get_min_segment_width(swapped.front_segments[0]), 1829)
        << "the divider after has variant 4";
    EXPECT_EQ(caravo.get_min_segment_width(facing.back_segment), 2120) << "the back filling";
    // The reduction concerns the width alone; the height stays 2120 beside a grip divider.
    EXPECT_EQ(caravo.get_min_segment_height(facing.front_segments[0]), 2120);
}

TEST_F(caravo_line, a_grip_divider_leaves_less_room_beside_it)
{
    const doors_info& caravo = line(caravo_rolling);
    auto* first = new line_parts::caravo_v_grip_main(3);
    auto* second = new line_parts::caravo_v_grip_main(4);
    auto* third = new line_parts::caravo_v_main(true);
    // Two grip dividers and then a plain one, so that the middle divider has a grip neighbour on
    // one side and a plain one on the other.
    caravo_door_in_system door({first, second, third});
    EXPECT_EQ(caravo.get_min_segment_before_divider(second), 1418)
        << "its neighbour before is a grip divider";
    EXPECT_EQ(caravo.get_min_segment_after_divider(second), 1695) << "no grip divider after it";
    // There is no divider before the first one, and that counts like a plain neighbour: 1695.
    EXPECT_EQ(caravo.get_min_segment_before_divider(first), 1695);
    EXPECT_EQ(caravo.get_min_segment_after_divider(first), 1418);
    // The plain divider has a grip divider before it and still asks for 2000. The smaller values
    // are for dividers that are grip dividers themselves.
    EXPECT_EQ(caravo.get_min_segment_before_divider(third), 2000);
    EXPECT_EQ(caravo.get_min_segment_after_divider(third), 2000);
    auto* a = new line_parts::caravo_v_grip_main(3);
    auto* b = new line_parts::caravo_v_grip_main(3);
    caravo_door_in_system both_left({a, b});
    // Two dividers of the same variant give 1390, not the 1418 of variants 3 and 4, so the
    // variants of both neighbours enter the result.
    EXPECT_EQ(caravo.get_min_segment_before_divider(b), 1390);
    EXPECT_EQ(caravo.get_max_segment_count(third), 3);
    // This divider is in no door at all: the limit of 6 against 3 follows from its direction
    // alone.
    const line_parts::caravo_h_main horizontal;
    EXPECT_EQ(caravo.get_max_segment_count(&horizontal), 6);
}

TEST_F(caravo_line, a_segment_takes_straight_horizontal_dividers_while_there_is_room)
{
    const doors_info& caravo = line(caravo_rolling);
    const line_parts::caravo_h_main main;
    const line_parts::caravo_h_secondary secondary;
    const line_parts::caravo_v_main vertical(true);
    const line_parts::decor_plain strip;
    // Three segments and horizontal dividers only, well below the limit of 6, so what decides in
    // the next lines is the profile offered.
    caravo_door_in_system horizontal({new line_parts::caravo_h_main, new line_parts::caravo_h_main});
    EXPECT_TRUE(caravo.allows_decor_profile(horizontal.front_segments[0], &main));
    EXPECT_TRUE(caravo.allows_decor_profile(horizontal.front_segments[0], &secondary));
    EXPECT_FALSE(caravo.allows_decor_profile(horizontal.front_segments[0], &vertical))
        << "no straight horizontal";
    EXPECT_FALSE(caravo.allows_decor_profile(horizontal.front_segments[0], &strip));
    // A null profile is refused, not passed through.
    EXPECT_FALSE(caravo.allows_decor_profile(horizontal.front_segments[0], nullptr));
    // Offers the same profile that was accepted above; the vertical divider already in the front
    // is what turns it down.
    caravo_door_in_system mixed({new line_parts::caravo_v_main(true)});
    EXPECT_FALSE(caravo.allows_decor_profile(mixed.front_segments[0], &main))
        << "a vertical divider is there";
    // Five dividers make six segments, the most a horizontal division may have, so one more cannot
    // go in. The door takes these dividers over as children.
    std::vector<div_profile*> five;
    for (int i = 0; i < 5; ++i) {
        five.push_back(new line_parts::caravo_h_main);
    }
    caravo_door_in_system full(five);
    EXPECT_FALSE(caravo.allows_decor_profile(full.front_segments[0], &main)) << "6 segments";
}

TEST_F(caravo_line, taking_a_system_refreshes_the_segment_flags_of_its_doors)
{
    // Without dividers the front holds a single segment.
    caravo_door_in_system door({});
    line(caravo_rolling).prepare_system(door.parts.system);
    // The counter shows that prepare_system reached the door exactly once. The cast holds because
    // the fixture always builds a caravo_door.
    EXPECT_EQ(static_cast<line_parts::caravo_door*>(door.door)->flag_updates, 1);
    EXPECT_EQ(get_front_segmented_filling(door.door), door.front);
    EXPECT_EQ(get_back_segmented_filling(door.door), door.back);
    EXPECT_EQ(find_parent_caravo_door(door.back_segment), door.door);
    // The helpers must answer with null for a door that has no double filling and for a segment
    // whose door is not a Caravo one.
    door_in_system plain("qrv_caravo_rolling", new catalogue_doubles::door_double, nullptr, {24000});
    EXPECT_EQ(get_front_segmented_filling(plain.door), nullptr) << "no double filling";
    EXPECT_EQ(find_parent_caravo_door(plain.segments[0]), nullptr);
    // The concrete class is needed for the calls below. Cast as a reference, a wrong line would
    // throw and fail the test instead of giving a null pointer.
    const auto& caravo = dynamic_cast<const caravo_rolling_info&>(line(caravo_rolling));
    EXPECT_EQ(caravo.get_double_filling_depth(2), 380);
    EXPECT_EQ(caravo.get_rail_depth(1, 0), 1050);
    // Three tracks give the same depth as one: 1050 does not grow with the first argument as
    // Selvi's rail depths do.
    EXPECT_EQ(caravo.get_rail_depth(3, 2), 1050);
    EXPECT_EQ(caravo.get_material_thickness({}), 80);
}

using arlen_line = built_lines;

TEST_F(arlen_line, mid_segments_and_the_others_take_their_own_colours_and_defaults)
{
    const refcount_ptr<object_color> mid = colours.add("TEST_MID", {"ALLOWED_COLORS_TARVEL_MIDSEG"});
    const refcount_ptr<object_color> door_colour = colours.add("TEST_ARLEN", {"ALLOWED_COLORS_ARLEN"});
    const refcount_ptr<object_color> melamine_default = colours.add("TEST_MELAMINE", {});
    const refcount_ptr<object_color> arlen_default = colours.add("TEST_ARLEN_DEFAULT", {});
    // These defaults are registered outside the fixture and have to be removed again below, or
    // later tests in the same run would find them.
    zel::add_default_color("DEFAULT_MELAMINE", melamine_default);
    zel::add_default_color("DEFAULT_DOORS_ARLEN", arlen_default);
    const doors_info& arlen = line(arlen_rolling);
    line_parts::arlen_mid_segment mid_segment;
    catalogue_doubles::segment_double segment;
    const vector3<int> point(0, 0, 0);
    // The two kinds of segment are checked against separate groups, so a colour allowed for one is
    // refused for the other.
    EXPECT_TRUE(arlen.allows_segment_material(&mid_segment, mid, point));
    EXPECT_FALSE(arlen.allows_segment_material(&mid_segment, door_colour, point));
    EXPECT_TRUE(arlen.allows_segment_material(&segment, door_colour, point));
    EXPECT_FALSE(arlen.allows_segment_material(&segment, mid, point));
    // Each segment now has the other kind's colour, which its own group does not hold, so the
    // default for its kind is given instead.
    mid_segment.set_color(door_colour);
    segment.set_color(mid);
    EXPECT_EQ(arlen.get_default_segment_color(&mid_segment), melamine_default);
    EXPECT_EQ(arlen.get_default_segment_color(&segment), arlen_default);
    mid_segment.set_color(mid);
    // A colour that is allowed is returned as it is, and the default is not used.
    EXPECT_EQ(arlen.get_default_segment_color(&mid_segment), mid);
    // A null segment is treated as an ordinary one, not as a mid segment.
    EXPECT_EQ(arlen.get_default_segment_color(nullptr), arlen_default);
    zel::remove_default_color("DEFAULT_MELAMINE");
    zel::remove_default_color("DEFAULT_DOORS_ARLEN");
    catalogue_doubles::rail_double rail;
    // One track and three tracks have keys of their own; two tracks get the general key. The same
    // rail is changed between calls, so the key must be worked out each time.
    rail.set_track_count(1);
    EXPECT_EQ(arlen.get_allowed_rail_colors_key(&rail), "ALLOWED_PROFILE_COLORS_ARLEN_SINGLE_RAIL");
    rail.set_track_count(3);
    EXPECT_EQ(arlen.get_allowed_rail_colors_key(&rail), "ALLOWED_PROFILE_COLORS_ARLEN_ALU");
    rail.set_track_count(2);
    EXPECT_EQ(arlen.get_allowed_rail_colors_key(&rail), "ALLOWED_PROFILE_COLORS_ARLEN");
}

TEST_F(arlen_line, without_its_groups_every_colour_is_taken)
{
    // The colour is in no group, and neither ALLOWED_COLORS group is filled in this test. An
    // absent group means no restriction, not that nothing is allowed.
    const refcount_ptr<object_color> any = colours.add("TEST_ANY", {});
    line_parts::arlen_mid_segment mid_segment;
    EXPECT_TRUE(line(arlen_rolling).allows_segment_material(&mid_segment, any, vector3<int>(0, 0, 0)));
}

using selvi_line = built_lines;

TEST_F(selvi_line, its_rails_grips_and_surcharge)
{
    const doors_info& selvi = line(selvi_rolling);
    // The steps are 417 and 419, so the depths cannot be reckoned as a multiple of one track.
    EXPECT_EQ(selvi.get_rail_depth(1, 0), 484);
    EXPECT_EQ(selvi.get_rail_depth(2, 0), 901);
    EXPECT_EQ(selvi.get_rail_depth(3, 0), 1320);
    EXPECT_FALSE(selvi.allows_inlaying_grip(nullptr, true)) << "asked with 1: not turned";
    EXPECT_TRUE(selvi.allows_inlaying_grip(nullptr, false));
    // Another line accepts the same arguments, so the refusal above is Selvi's own rule.
    EXPECT_TRUE(line(rundvik_rolling).allows_inlaying_grip(nullptr, true));
    catalogue_doubles::door_double door;
    door.set_size(vector3<int>(8000, 27900, 350));
    // 27900 already costs the surcharge while 27800 does not, so the upper height belongs to the
    // range that is charged.
    EXPECT_DOUBLE_EQ(selvi.get_height_surcharge(&door), 15.0);
    door.set_size(vector3<int>(8000, 27800, 350));
    EXPECT_DOUBLE_EQ(selvi.get_height_surcharge(&door), 0.0);
    EXPECT_FALSE(selvi.allows_segment_color(nullptr, {}));
    // Asked without a divider: the limit depends on the line here and not on the direction, unlike
    // Caravo's.
    EXPECT_EQ(selvi.get_max_segment_count(nullptr), 6);
    EXPECT_EQ(line(gandor_hanging).get_max_segment_count(nullptr), 4);
}

using gandor_line = built_lines;

TEST_F(gandor_line, a_divided_filling_takes_glass_only)
{
    const refcount_ptr<object_color> glass = colours.add("TEST_GLASS", {"GLASS_ALL"});
    const refcount_ptr<object_color> wood = colours.add("TEST_WOOD", {});
    const doors_info& gandor = line(gandor_hanging);
    // Two heights make two segments and so a divided filling. Wood is refused for that reason
    // alone, as the undivided door below takes it.
    door_in_system divided("qrv_gandor_hanging", new line_parts::gandor_door, nullptr, {12000, 12000});
    const vector3<int> point(0, 0, 0);
    EXPECT_FALSE(gandor.allows_segment_material(divided.segments[1], wood, point));
    EXPECT_TRUE(gandor.allows_segment_material(divided.segments[1], glass, point));
    door_in_system undivided("qrv_gandor_hanging", new line_parts::gandor_door, nullptr, {24000});
    EXPECT_TRUE(gandor.allows_segment_material(undivided.segments[0], wood, point));
    EXPECT_TRUE(gandor.allows_segment_material(undivided.segments[0], glass, point));
}

TEST_F(gandor_line, a_door_without_side_profiles_takes_no_glass_divided_or_not)
{
    const refcount_ptr<object_color> glass = colours.add("TEST_GLASS", {"GLASS_ALL"});
    const refcount_ptr<object_color> wood = colours.add("TEST_WOOD", {});
    const doors_info& gandor = line(gandor_hanging);
    const vector3<int> point(0, 0, 0);
    // Runs the same checks undivided and divided, since the missing profiles must rule out glass
    // in both; SCOPED_TRACE names the number of segments when one fails.
    for (const std::vector<int>& heights : {std::vector<int>{24000}, std::vector<int>{12000, 12000}}) {
        door_in_system door("qrv_gandor_hanging", new line_parts::gandor_door, nullptr, heights);
        // Set after the door is built and read when the line is asked, so no new layout is needed
        // in between.
        door.door->set_flag("FLAG_OPTION_NO_PROFILE");
        SCOPED_TRACE(heights.size());
        EXPECT_FALSE(gandor.allows_segment_material(door.segments[0], glass, point));
        // D-632: a divided door without profiles takes wood (it took no colour at all).
        EXPECT_TRUE(gandor.allows_segment_material(door.segments[0], wood, point));
    }
}

TEST_F(gandor_line, without_the_glass_group_every_colour_is_taken)
{
    const refcount_ptr<object_color> wood = colours.add("TEST_WOOD", {});
    // Both conditions that restrict the material are present, the division and the missing
    // profiles, yet with no colour in GLASS_ALL neither can be applied and wood is accepted.
    door_in_system divided("qrv_gandor_hanging", new line_parts::gandor_door, nullptr, {12000, 12000});
    divided.door->set_flag("FLAG_OPTION_NO_PROFILE");
    EXPECT_TRUE(
        line(gandor_hanging).allows_segment_material(divided.segments[0], wood, vector3<int>(0, 0, 0)));
}

TEST_F(gandor_line, its_doors_cannot_be_deleted_nor_edited_from_menus)
{
    const doors_info& gandor = line(gandor_hanging);
    line_parts::gandor_door gandor_door;
    catalogue_doubles::door_double other;
    // The door's class decides: the same line lets the menu open for a door that is not a Gandor
    // one.
    EXPECT_FALSE(gandor.allows_door_menu(&gandor_door));
    EXPECT_TRUE(gandor.allows_door_menu(&other));
    EXPECT_TRUE(gandor.hides_system_menu());
    EXPECT_FALSE(gandor.allows_door_drag());
    const line_parts::decor_14mm fourteen;
    door_in_system door("qrv_gandor_hanging", new line_parts::gandor_door, nullptr, {24000});
    // The segment comes from an undivided Gandor door, so the refusal is not due to a lack of room
    // from earlier dividers.
    EXPECT_FALSE(gandor.allows_decor_profile(door.segments[0], &fourteen));
    EXPECT_EQ(gandor.get_material_thickness({}), 220);
    EXPECT_FALSE(gandor.spare_flag_f());
    EXPECT_FALSE(gandor.allows_segment_color(door.segments[0], {}));
}

} // namespace catalogue_doors_door_lines_caravo_test
