// The article-rule leaves of the sliding doors on the real door model: a
// door of the test style in a real door group and frame (3 tracks), with its
// side profiles and segmented filling, as the order document evaluates
// them; the leaves made by property name as the rule loader makes them. The
// door system and the segments are still the doubles of their classes.
#include "../rule_leaf_cases.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/rules/rule_parameters.h"
#include "door_frame_fixture.h"

#include <gtest/gtest.h>

namespace catalogue_doors_door_rule_leaves_test {

using rule_leaf_cases::check;
using rule_leaf_cases::plain_part;

// Operator codes for the fifth field of each case below: how the property's value is compared with
// the text in the fourth. With `member` that text names a colour group instead of a single value.
constexpr int equal = 0;
constexpr int greater = 1;
constexpr int member = 6;
constexpr int unequal = 10;

// Registers the rule parameters before each test and takes them out again after it, so that leaves
// can be made by property name. The style files are a member, so they exist before SetUp runs and
// until after TearDown.
struct door_leaves : ::testing::Test
{
    void SetUp() override { register_rule_parameters(); }
    void TearDown() override { unregister_rule_parameters(); }
    door_frame_fixture::test_style_files files;
};

TEST_F(door_leaves, a_real_door_in_its_group_and_frame_answers_the_door_leaves)
{
    // Declared ahead of the door system, so the registered colour is released only after the
    // system that uses it is gone.
    rule_leaf_cases::registered_colours colours;
    // Being in GROUP_TEST_PROFILES lets one colour serve two cases: equality by its own name and
    // membership by its group.
    const auto anodised = colours.add("COL_TEST_ANODISED", {"GROUP_TEST_PROFILES"});
    door_frame_fixture::test_system s(30000, 25000, 3, "door_strategy3");
    s.system->set_collection_id("qrv_rundvik_rolling");
    // Makes the PT_DOORS_HANGING case, compared with "1", the only one below that expects false.
    s.line.hanging = false;
    s.group->create_doors(nullptr, 3);
    ASSERT_EQ(s.group->get_door_count(), 3u);
    zel::doors::door* d = s.group->get_door(0);
    d->set_profile_color(anodised);
    // The cast gives null for any other kind of filling; the assertions then end the test before a
    // segment is fetched.
    auto* f = dynamic_cast<zel::doors::segmented_filling*>(d->get_filling());
    ASSERT_NE(f, nullptr) << "the test style's doors have a segmented filling";
    ASSERT_GE(f->get_segment_count(), 1u);
    zel::doors::segment* seg = f->get_segment(0);
    // The expected sizes and segment count are read from the model, so the cases hold whatever
    // widths the layout gives the three doors.
    const std::string width = std::to_string(d->get_width());
    const std::string height = std::to_string(d->get_height());
    const std::string segments = std::to_string(f->get_segment_count());
    // A part with no door above it: its height compares as 0, and its empty profile text makes the
    // `unequal` case hold.
    const plain_part outside;
    // The part asked matters: a segment finds its door's width and its filling's segment count,
    // while the door itself, asked for PT_NUMBER_OF_SEGMENTS, compares equal to 1.
    check({
        {"the system of a segment", seg, "PT_DOOR_COLLECTION", "qrv_rundvik_rolling", equal, false, true},
        {"a rolling line", d, "PT_DOORS_HANGING", "1", equal, false, false},
        {"the frame's three tracks, on a segment", seg, "PT_NUMBER_OF_TRACKS", "3", equal, false, true},
        {"the frame's tracks, on the door group", s.group, "PT_NUMBER_OF_TRACKS", "2", greater, false, true},
        {"the door's width", d, "PT_DOOR_WIDTH", width.c_str(), equal, false, true},
        {"the width of the door above", seg, "PT_DOOR_WIDTH", width.c_str(), equal, false, true},
        {"the door's height", seg, "PT_DOOR_HEIGHT", height.c_str(), equal, false, true},
        {"the left profile's class", seg, "PT_DOOR_PROFILE", "test_style_profile", equal, false, true},
        {"the left profile's colour", d, "PT_DOOR_PROFILE_COLOR", "COL_TEST_ANODISED", equal, false, true},
        {"in its group", seg, "PT_DOOR_PROFILE_COLOR", "GROUP_TEST_PROFILES", member, false, true},
        {"the filling's segments, on a segment", seg, "PT_NUMBER_OF_SEGMENTS", segments.c_str(), equal, false,
         true},
        {"the filling itself", f, "PT_NUMBER_OF_SEGMENTS", segments.c_str(), equal, false, true},
        {"on the door itself: no door above", d, "PT_NUMBER_OF_SEGMENTS", "1", equal, false, true},
        {"no decor profiles below the door", seg, "PT_NUMBER_OF_DECOSTRIPS", "0", equal, false, true},
        {"not a room divider", seg, "PT_ROOM_DIVIDER", "FALSE", equal, false, true},
        {"no door: the empty profile text", &outside, "PT_DOOR_PROFILE", "test_style_profile", unequal, false,
         true},
        {"no door: 0 compared", &outside, "PT_DOOR_HEIGHT", "0", equal, false, true},
    });
}

} // namespace catalogue_doors_door_rule_leaves_test
