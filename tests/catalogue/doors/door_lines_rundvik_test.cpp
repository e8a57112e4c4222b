// The rules of the Rundvik line descriptors (rolling and hanging) and of the
// Dalent standard rolling descriptor, on doors of the line's profile kinds.
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "line_parts_doubles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace catalogue_doors_door_lines_rundvik_test {

using namespace zel::doors;
using line_parts::built_lines;
using line_parts::door_in_system;

using rundvik_lines = built_lines;

// A Rundvik door of the given profile (none when null) with segments of the
// given heights.
struct rundvik_door : door_in_system
{
    // The profile is created by the caller, and null gives a door without a left one. The hanging
    // flag only picks the id of the door; the descriptor under test is chosen separately through
    // line().
    rundvik_door(base_profile* left, const std::vector<int>& heights = {24000}, bool hanging = false)
        : door_in_system(hanging ? "qrv_rundvik_hanging" : "qrv_rundvik_rolling",
                         new catalogue_doubles::door_double, left, heights)
    {
    }
};

// Material matters only when an rv45 door has a single segment: decor in the group gives 27900,
// glass gives 30500, and two decor segments also give 30500. Both lines must agree on this.
TEST_F(rundvik_lines, an_rv45_door_is_limited_only_by_the_material_of_its_one_segment)
{
    const refcount_ptr<zel::object_color> decor = colours.add("TEST_DECOR", {"MATERIAL_MAX_2790"});
    const refcount_ptr<zel::object_color> glass = colours.add("TEST_GLASS", {});
    for (unsigned index : {rundvik_rolling, rundvik_hanging}) {
        const doors_info& info = line(index);
        SCOPED_TRACE(info.get_collection_id());
        rundvik_door one_decor(new line_parts::rv45, {24000});
        one_decor.segments[0]->set_color(decor);
        EXPECT_EQ(info.get_max_door_height(one_decor.door), 27900);
        rundvik_door one_glass(new line_parts::rv45, {24000});
        one_glass.segments[0]->set_color(glass);
        EXPECT_EQ(info.get_max_door_height(one_glass.door), 30500);
        rundvik_door two_decor(new line_parts::rv45, {12000, 12000});
        two_decor.segments[0]->set_color(decor);
        two_decor.segments[1]->set_color(decor);
        EXPECT_EQ(info.get_max_door_height(two_decor.door), 30500) << "two segments";
        // Glass would allow 30500 on an rv45 door, so the 27900 here shows that a favourable
        // material does not raise another profile's limit.
        rundvik_door rv35_door(new line_parts::rv35, {24000});
        rv35_door.segments[0]->set_color(glass);
        EXPECT_EQ(info.get_max_door_height(rv35_door.door), 27900) << "another profile: the stored height";
        // Kinds 4 and 3 are rv45 and rv35. Without a door the material cannot be checked, so kind
        // 4 gives its unrestricted height.
        EXPECT_EQ(info.get_max_door_height_by_kind(4), 30500);
        EXPECT_EQ(info.get_max_door_height_by_kind(3), 27900);
    }
}

TEST_F(rundvik_lines, without_the_material_group_an_rv45_door_is_not_limited)
{
    // D-155: the missing "MATERIAL_MAX_2790" restricts nothing.
    rundvik_door door(new line_parts::rv45, {24000});
    // The colour has the same name as the limited one in the test above but brings no group, so
    // the single segment stays at 30500 instead of 27900.
    door.segments[0]->set_color(colours.add("TEST_DECOR", {}));
    EXPECT_EQ(line(rundvik_rolling).get_max_door_height(door.door), 30500);
}

// The side and middle dampers follow different rules. rv55 and rv25l both need 460 more than the
// others at the sides (5740 against 5280, 8540 against 8080), but in the middle only rv55 stands
// out, with 8000 against 7540.
TEST_F(rundvik_lines, rv55_and_rv25l_doors_need_their_own_damper_widths)
{
    const doors_info& rolling = line(rundvik_rolling);
    const struct
    {
        // A factory is stored and not a profile, because each row builds two doors and each door
        // needs a new profile object.
        std::function<base_profile*()> profile;
        int one_side;
        int both_sides;
        int middle;
    } cases[] = {
        {[] { return new line_parts::rv55; }, 5740, 8540, 8000},
        {[] { return new line_parts::rv25l; }, 5740, 8540, 7540},
        {[] { return new line_parts::rv35; }, 5280, 8080, 7540},
        {[] { return new line_parts::rv25u; }, 5280, 8080, 7540},
    };
    const refcount_ptr<zel::object_color> glass = colours.add("TEST_GLASS", {"GLASS_ALL"});
    const refcount_ptr<zel::object_color> wood = colours.add("TEST_WOOD", {});
    for (const auto& c : cases) {
        // Glass and wood must lead to the same widths, so each profile is tried with both; the
        // filling has no say in this rule.
        for (const refcount_ptr<zel::object_color>& material : {glass, wood}) {
            rundvik_door door(c.profile());
            door.segments[0]->set_color(material);
            SCOPED_TRACE(door.door->get_side_profile(false)->get_id());
            EXPECT_EQ(rolling.get_min_soft_close_width(door.door, false), c.one_side);
            EXPECT_EQ(rolling.get_min_soft_close_width(door.door, true), c.both_sides);
            EXPECT_EQ(rolling.get_min_middle_damper_width(door.door), c.middle);
        }
    }
}

// The numbers are shared by the rolling and hanging lines and are used as arguments elsewhere, as
// in the height by kind, so their order must not change.
TEST_F(rundvik_lines, the_profile_kinds_are_the_five_rundvik_profiles)
{
    const line_parts::rv25u rv25u;
    const line_parts::rv25l rv25l;
    const line_parts::rv35 rv35;
    const line_parts::rv45 rv45;
    const line_parts::rv55 rv55;
    // This profile is kind 1 in the Dornik line and unknown here, so a kind has a meaning only
    // together with the line that gave it.
    const line_parts::dornik_full other;
    for (unsigned index : {rundvik_rolling, rundvik_hanging}) {
        const doors_info& info = line(index);
        EXPECT_EQ(info.get_profile_kind(&rv25u), 1);
        EXPECT_EQ(info.get_profile_kind(&rv25l), 2);
        EXPECT_EQ(info.get_profile_kind(&rv35), 3);
        EXPECT_EQ(info.get_profile_kind(&rv45), 4);
        EXPECT_EQ(info.get_profile_kind(&rv55), 5);
        EXPECT_EQ(info.get_profile_kind(&other), -1);
        EXPECT_EQ(info.get_profile_kind(nullptr), -1);
    }
}

// The profile of the doors matters for two tracks alone: rv55 switches the key from OTHER to ALL,
// while one and three tracks give the ALU key for either profile.
TEST_F(rundvik_lines, a_rolling_rail_offers_colours_by_its_tracks_and_the_doors_profile)
{
    const doors_info& rolling = line(rundvik_rolling);
    for (bool rv55_doors : {false, true}) {
        // The cast gives the conditional expression a common type, since pointers to two different
        // derived classes do not convert to each other.
        rundvik_door door(rv55_doors ? static_cast<base_profile*>(new line_parts::rv55)
                                     : new line_parts::rv35);
        auto* rail = new catalogue_doubles::rail_double;
        // The rail has to stand in the frame of the same system, because the profile of the door
        // is part of the answer and the rail is the only argument.
        door.parts.frame->add_child_object(rail);
        const struct
        {
            unsigned tracks;
            const char* key;
        } cases[] = {
            {1, "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU"},
            {2, rv55_doors ? "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL" : "ALLOWED_PROFILE_COLORS_RUNDVIK_OTHER"},
            {3, "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU"},
        };
        for (const auto& c : cases) {
            rail->set_track_count(c.tracks);
            EXPECT_EQ(rolling.get_allowed_rail_colors_key(rail), c.key) << c.tracks << " tracks";
            // The blende is asked through the same rail and must give the same key for every track
            // count, including the two-track case that depends on the profile.
            EXPECT_EQ(rolling.get_allowed_blende_colors_key(rail), c.key) << "the blende follows the rail";
        }
    }
    // The hanging line answers with a fixed key even when no rail is given, so its rule needs
    // neither the tracks nor a door.
    EXPECT_EQ(line(rundvik_hanging).get_allowed_rail_colors_key(nullptr),
              "ALLOWED_HANGCEILINGRAIL_COLORS_RUNDVIK");
}

// The part must be a divider and its door must have the rv55 profile for a special key to apply,
// and the two lines then give different ones. An rv35 divider and the rv55 side profile itself
// both fall back to the common key.
TEST_F(rundvik_lines, a_divider_of_an_rv55_door_takes_its_own_colours)
{
    // Two segments are needed for the door to have a divider at all.
    rundvik_door rv55_door(new line_parts::rv55, {12000, 12000});
    rundvik_door rv35_door(new line_parts::rv35, {12000, 12000});
    const line_parts::hanging_rail_blende blende;
    EXPECT_EQ(line(rundvik_rolling).get_allowed_profile_colors_key(rv55_door.dividers[0]),
              "ALLOWED_PROFILE_COLORS_RUNDVIK_55");
    EXPECT_EQ(line(rundvik_hanging).get_allowed_profile_colors_key(rv55_door.dividers[0]),
              "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL");
    for (unsigned index : {rundvik_rolling, rundvik_hanging}) {
        EXPECT_EQ(line(index).get_allowed_profile_colors_key(rv35_door.dividers[0]),
                  "ALLOWED_PROFILE_COLORS_RUNDVIK");
        EXPECT_EQ(line(index).get_allowed_profile_colors_key(rv55_door.door->get_side_profile(false)),
                  "ALLOWED_PROFILE_COLORS_RUNDVIK")
            << "the side profile is no divider";
    }
    // The hanging rail's blende has its own key in the hanging line; the rolling line treats it
    // like any other part.
    EXPECT_EQ(line(rundvik_hanging).get_allowed_profile_colors_key(&blende), "PROF_ALU");
    EXPECT_EQ(line(rundvik_rolling).get_allowed_profile_colors_key(&blende),
              "ALLOWED_PROFILE_COLORS_RUNDVIK");
}

// The kinds fall into three groups: rv35 and rv45 take 14mm strips, rv25u and rv25l take plain
// ones, and rv55 takes neither. No kind takes both, so a strip can be refused by one door and
// welcome on another.
TEST_F(rundvik_lines, decor_profiles_follow_the_doors_profile_kind)
{
    const line_parts::decor_14mm fourteen;
    const line_parts::decor_plain plain;
    const struct
    {
        std::function<base_profile*()> profile;
        bool takes_14mm;
        bool takes_plain;
    } cases[] = {
        {[] { return new line_parts::rv55; }, false, false},
        {[] { return new line_parts::rv35; }, true, false},
        {[] { return new line_parts::rv45; }, true, false},
        {[] { return new line_parts::rv25u; }, false, true},
        {[] { return new line_parts::rv25l; }, false, true},
    };
    for (const auto& c : cases) {
        rundvik_door door(c.profile());
        SCOPED_TRACE(line(rundvik_rolling).get_profile_kind(door.door->get_side_profile(false)));
        for (unsigned index : {rundvik_rolling, rundvik_hanging}) {
            EXPECT_EQ(line(index).allows_decor_profile(door.segments[0], &fourteen), c.takes_14mm);
            EXPECT_EQ(line(index).allows_decor_profile(door.segments[0], &plain), c.takes_plain);
        }
    }
    // rv35 accepted this strip above on an undivided door, so the second segment is what rules it
    // out.
    rundvik_door divided(new line_parts::rv35, {12000, 12000});
    EXPECT_FALSE(line(rundvik_rolling).allows_decor_profile(divided.segments[0], &fourteen))
        << "two segments";
    // The kind is found through the segment's door. A segment without one is refused even the
    // plain strip that the rv25 doors accept.
    catalogue_doubles::segment_double loose;
    EXPECT_FALSE(line(rundvik_rolling).allows_decor_profile(&loose, &plain)) << "no door";
}

// The tool is given a part and has to find the door from where the part sits. The answer then
// depends on the profile of that door and on the kind of part, in line with the strips each door
// accepts.
TEST_F(rundvik_lines, the_profile_tool_offers_14mm_strips_and_dividers_on_rv35_and_rv45_doors)
{
    const doors_info& rolling = line(rundvik_rolling);
    rundvik_door rv45_door(new line_parts::rv45);
    rundvik_door rv25_door(new line_parts::rv25u);
    rundvik_door rv55_door(new line_parts::rv55);
    // The part has to be attached before it is asked about, and the same pointer is returned so
    // that placing and asking fit in one expression.
    auto place = [](rundvik_door& d, zel::object* part) {
        d.segments[0]->add_child_object(part);
        return part;
    };
    const zel::object* strip_14 = place(rv45_door, new line_parts::decor_14mm);
    // A 14mm divider counts just like a 14mm strip here, though it is a different class.
    const zel::object* divider_14 = place(rv45_door, new line_parts::divider_14mm);
    const zel::object* strip = place(rv45_door, new line_parts::decor_plain);
    EXPECT_TRUE(rolling.has_decor_profiles(strip_14));
    EXPECT_TRUE(rolling.has_decor_profiles(divider_14));
    EXPECT_FALSE(rolling.has_decor_profiles(strip));
    // The plain strip turned down on the rv45 door is accepted on an rv25u door, and the 14mm
    // strip the other way round.
    EXPECT_TRUE(rolling.has_decor_profiles(place(rv25_door, new line_parts::decor_plain)));
    EXPECT_FALSE(rolling.has_decor_profiles(place(rv25_door, new line_parts::decor_14mm)));
    EXPECT_FALSE(rolling.has_decor_profiles(place(rv55_door, new line_parts::decor_plain)));
    EXPECT_FALSE(rolling.has_decor_profiles(nullptr)) << "no door";
}

// Either end of the system can spoil the joining: a neighbour with an rv25u or rv25l profile is
// refused at end 0 as well as at end 1, whereas rv35 and rv55 neighbours are tolerated.
TEST_F(rundvik_lines, a_system_beside_rv25_doors_is_not_joined)
{
    const doors_info& rolling = line(rundvik_rolling);
    system_builder2* builder = get_system_builder();
    // The record is held by reference because the ends are changed in place; a copy would leave
    // the builder's answers as they were.
    catalogue_doubles::system_builder_record& record = catalogue_doubles::builder_record();
    const struct
    {
        std::function<base_profile*()> profile;
        bool tolerated;
    } cases[] = {
        {[] { return new line_parts::rv25u; }, false},
        {[] { return new line_parts::rv25l; }, false},
        {[] { return new line_parts::rv35; }, true},
        {[] { return new line_parts::rv55; }, true},
    };
    for (const auto& c : cases) {
        for (int side : {0, 1}) {
            rundvik_door neighbour(c.profile());
            record.sides[side].kind = 1;
            record.sides[side].door_system = neighbour.parts.system;
            EXPECT_EQ(rolling.tolerates_adjoining_system(builder), c.tolerated) << "end " << side;
            // The end is reset before the neighbour goes out of scope, so the record keeps no
            // pointer to a destroyed system and the next round has a single occupied end.
            record.sides[side] = wall_space_end();
        }
    }
    rundvik_door neighbour(new line_parts::rv25u);
    // The neighbour is an rv25u system, which is refused with kind 1. With kind 0 the same system
    // is not looked at.
    record.sides[0].kind = 0;
    record.sides[0].door_system = neighbour.parts.system;
    EXPECT_TRUE(rolling.tolerates_adjoining_system(builder)) << "a wall end";
    record.sides[0] = wall_space_end();
    // Kind 1 announces a neighbour, but no system is set for it, so the pointer must be checked
    // before its doors are examined.
    record.sides[1].kind = 1;
    EXPECT_TRUE(rolling.tolerates_adjoining_system(builder)) << "an end without its system is skipped";
    record.sides[1] = wall_space_end();
    // Without a builder there are no ends to object, so the answer is to tolerate.
    EXPECT_TRUE(rolling.tolerates_adjoining_system(nullptr));
}

// The hanging line keeps the distance for exactly one track; the rolling line never does for the
// counts tried here.
TEST_F(rundvik_lines, the_hanging_line_keeps_the_wall_distance_for_one_track)
{
    const doors_info& hanging = line(rundvik_hanging);
    system_builder2* builder = get_system_builder();
    for (int tracks : {1, 2, 3}) {
        // Parameter 0 is where the descriptor reads the number of tracks, so the builder is set
        // anew for each round.
        builder->set_parameter(0, tracks);
        EXPECT_EQ(hanging.uses_wall_distance(builder), tracks == 1) << tracks;
        EXPECT_FALSE(line(rundvik_rolling).uses_wall_distance(builder)) << tracks;
    }
    builder->set_parameter(0, 2);
    // A null builder gives no track count, and the answer is then the same as for two or three
    // tracks.
    EXPECT_FALSE(hanging.uses_wall_distance(nullptr));
}

using dalent_line = built_lines;

// The code is chosen by the type of the part, so the door, the ceiling rail and the guider each
// get a different one from the same descriptor.
TEST_F(dalent_line, its_codes_are_its_own_and_nothing_for_other_parts)
{
    const doors_info& dalent = line(dalentstd_rolling);
    catalogue_doubles::door_double door;
    ::model_stubs::rail_stub<ceiling_rail> ceiling(nullptr);
    ::model_stubs::rail_stub<floor_rail> floor_part(nullptr);
    ::model_stubs::object_stub<guider_profile> guider(nullptr);
    EXPECT_EQ(dalent.get_collection_code(&door), "F150");
    EXPECT_EQ(dalent.get_collection_code(&ceiling), "F151");
    EXPECT_EQ(dalent.get_collection_code(&guider), "F152");
    EXPECT_EQ(dalent.get_collection_code(&floor_part), "") << "not the base's F001";
    EXPECT_EQ(dalent.get_collection_code(nullptr), "");
    // The same door gets another code from the Rundvik line: the code belongs to the line asked
    // and not to the part.
    EXPECT_EQ(line(rundvik_rolling).get_collection_code(&door), "F021");
}

// The door has no profile, which the Dalent rules must cope with. A minimum of 0 lets a single
// damper into a door of any width, while dampers on both sides need 50000.
TEST_F(dalent_line, any_door_takes_one_damper_and_dampers_on_both_sides_from_50000)
{
    const doors_info& dalent = line(dalentstd_rolling);
    rundvik_door door(nullptr);
    EXPECT_EQ(dalent.get_min_soft_close_width(door.door, false), 0);
    EXPECT_EQ(dalent.get_min_soft_close_width(door.door, true), 50000);
    EXPECT_EQ(dalent.get_rail_depth(1, 1), 480);
    EXPECT_EQ(dalent.get_rail_depth(2, 1), 950);
    // Three tracks give the same depth as two; the step is from 480 to 950 and goes no further.
    EXPECT_EQ(dalent.get_rail_depth(3, 1), 950);
}

TEST_F(dalent_line, its_order_values_are_its_own)
{
    const doors_info& dalent = line(dalentstd_rolling);
    rundvik_door door(nullptr);
    EXPECT_FALSE(dalent.allows_supplementary_panel(door.segments[0]));
    EXPECT_FALSE(dalent.has_rolling_door_stop(door.door));
    EXPECT_TRUE(dalent.omits_door_stops());
    EXPECT_FALSE(line(rundvik_rolling).omits_door_stops());
    // A door of one segment may have no divider to pass, so null is passed instead; the key is
    // expected to be the same for either argument.
    EXPECT_EQ(dalent.get_allowed_profile_colors_key(door.dividers.empty() ? nullptr : door.dividers[0]),
              "ALLOWED_PROFILE_COLORS_DALENT_STD");
    auto* rail = new catalogue_doubles::ceiling_rail_double;
    rail->set_track_count(2);
    // The rail must be set in the frame before the count is asked, because the system is the
    // argument and its tracks come from there.
    door.parts.frame->set_ceiling_rail(rail);
    EXPECT_EQ(dalent.get_track_count_for(door.parts.system), 2) << "the system's tracks";
    // The door stands in that two-track system and still gives 1. The count is read from a system
    // passed directly, and any other part falls back to one track, as null does.
    EXPECT_EQ(dalent.get_track_count_for(door.door), 1) << "no system";
    EXPECT_EQ(dalent.get_track_count_for(nullptr), 1);
}

} // namespace catalogue_doors_door_lines_rundvik_test
