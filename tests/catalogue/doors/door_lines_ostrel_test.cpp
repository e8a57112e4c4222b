// The rules of the Ostrel, Lumo, Lumoplus, Quellin and Dornik line
// descriptors.
#include "catalogue/doors/descriptors/door_lines.h"
#include "line_parts_doubles.h"

#include <gtest/gtest.h>

namespace catalogue_doors_door_lines_ostrel_test {

using namespace zel::doors;
using line_parts::built_lines;
using line_parts::door_in_system;
using zel::object_color;

// A door of the line with a left side profile of the given colour (none when
// empty) and segments of the given heights.
struct line_door : door_in_system
{
    // A null profile colour does double duty: it leaves the door without a left side profile and
    // skips the colouring below. The base constructor has finished by the time the body runs, so
    // the door and its profile already exist there.
    line_door(const std::string& id, const std::vector<int>& heights,
              const refcount_ptr<object_color>& profile_color, int width = 8000)
        : door_in_system(id, new catalogue_doubles::door_double,
                         profile_color ? new catalogue_doubles::base_profile_double : nullptr, heights, width)
    {
        // With a null colour no profile was handed to the base, so there is nothing on the left
        // side to colour.
        if (profile_color) {
            door->get_side_profile(false)->set_color(profile_color);
        }
    }
};

using ostrel_lines = built_lines;

// The profile colour is weighed first and can settle the answer: a short colour gives 27900 even
// with two glass segments, a filling that reaches 32000 under a tall colour. Under a tall colour,
// or with no profile, the number and material of the segments decide between 32000 and 30500.
TEST_F(ostrel_lines, a_rolling_door_is_limited_by_its_profile_colour_then_by_its_filling)
{
    const refcount_ptr<object_color> tall_profile =
        colours.add("TEST_ALU", {"PROFILES_MAX_DOOR_HEIGHT_3200"});
    // This colour belongs to no group. The tall group has to exist through TEST_ALU for that to
    // count, because a missing group restricts nothing.
    const refcount_ptr<object_color> short_profile = colours.add("TEST_BLACK", {});
    const refcount_ptr<object_color> melamine = colours.add("TEST_DECOR", {"MATERIAL_MAX_2790"});
    const refcount_ptr<object_color> glass = colours.add("TEST_GLASS", {});
    const doors_info& rolling = line(ostrel_rolling);
    // The rows change one thing at a time. Two glass segments reach 32000, one glass segment of
    // the same total height drops to 30500, and one melamine segment is back at 32000. The last
    // row has no profile and gets the same 30500 as a tall one, so a missing profile is not
    // treated as a short one.
    const struct
    {
        const char* what;
        refcount_ptr<object_color> profile;
        std::vector<int> heights;
        refcount_ptr<object_color> material;
        int expected;
    } cases[] = {
        {"a profile colour outside the tall group", short_profile, {12000, 12000}, glass, 27900},
        {"two segments", tall_profile, {12000, 12000}, glass, 32000},
        {"one segment outside the 2790 group", tall_profile, {24000}, glass, 30500},
        // D-83: the line states it so.
        {"one segment inside the 2790 group", tall_profile, {24000}, melamine, 32000},
        {"no profile, one glass segment", {}, {24000}, glass, 30500},
    };
    for (const auto& c : cases) {
        line_door door("qrv_ostrel_rolling", c.heights, c.profile);
        // The segments of a door share one material here, so the two-segment rows say nothing
        // about mixed fillings.
        for (segment* s : door.segments) {
            s->set_color(c.material);
        }
        EXPECT_EQ(rolling.get_max_door_height(door.door), c.expected) << c.what;
    }
    // A door without segments gets 30500, the value of a single glass segment, although its tall
    // profile would permit 32000.
    line_door unfilled("qrv_ostrel_rolling", {}, tall_profile);
    EXPECT_EQ(rolling.get_max_door_height(unfilled.door), 30500) << "no segmented filling";
    // The query by kind sees no door, so neither colour nor filling can lower it; it gives the
    // highest value of the table.
    EXPECT_EQ(rolling.get_max_door_height_by_kind(1), 32000);
    // The colour query below is made on the concrete descriptor. A reference cast throws
    // std::bad_cast if the index yields another type, so the test fails here instead of going on
    // with a wrong object.
    const auto& ostrel = dynamic_cast<const ostrel_rolling_info&>(rolling);
    // This is the first of the two steps on its own: 32000 for the tall colour, which the filling
    // may still bring down to 30500, and 27900 for the other.
    EXPECT_EQ(ostrel.get_max_door_height_for_profile_color(tall_profile), 32000);
    EXPECT_EQ(ostrel.get_max_door_height_for_profile_color(short_profile), 27900);
}

// Each door carries the short profile colour that holds a rolling door at 27900, yet two of the
// three rows go above that. What counts is the filling, and the material works the other way round
// from the rolling line: one melamine segment lowers the height here.
TEST_F(ostrel_lines, a_hanging_door_ignores_its_profile_colour)
{
    const refcount_ptr<object_color> short_profile = colours.add("TEST_BLACK", {});
    // The returned colour is not needed, but adding it brings the tall group into being. Without
    // that group the short colour would be unrestricted anyway, and the test could not tell that
    // the line ignores it.
    colours.add("TEST_ALU", {"PROFILES_MAX_DOOR_HEIGHT_3200"});
    const refcount_ptr<object_color> melamine = colours.add("TEST_DECOR", {"MATERIAL_MAX_2790"});
    const refcount_ptr<object_color> glass = colours.add("TEST_GLASS", {});
    const doors_info& hanging = line(ostrel_hanging);
    // One glass segment gives 30500 and one melamine segment 27900. Dividing the melamine into two
    // lifts the door to 32000, so the 2790 group matters for an undivided filling.
    const struct
    {
        std::vector<int> heights;
        refcount_ptr<object_color> material;
        int expected;
    } cases[] = {
        {{24000}, glass, 30500},
        {{24000}, melamine, 27900},
        {{12000, 12000}, melamine, 32000},
    };
    for (const auto& c : cases) {
        line_door door("qrv_ostrel_hanging", c.heights, short_profile);
        for (segment* s : door.segments) {
            s->set_color(c.material);
        }
        EXPECT_EQ(hanging.get_max_door_height(door.door), c.expected) << c.heights.size() << " segments";
    }
    EXPECT_EQ(hanging.get_max_door_height_by_kind(2), 32000);
}

// The answer depends on the part's colour, with the lower height as the fallback when there is no
// colour to judge by. The rolling values lie 1160 below the hanging ones in both cases: 30500 -
// 1160 = 29340 and 27900 - 1160 = 26740.
TEST_F(ostrel_lines, the_height_for_a_part_follows_its_material)
{
    const refcount_ptr<object_color> melamine = colours.add("TEST_DECOR", {"MATERIAL_MAX_2790"});
    const refcount_ptr<object_color> glass = colours.add("TEST_GLASS", {});
    catalogue_doubles::segment_double in_group;
    in_group.set_color(melamine);
    catalogue_doubles::segment_double outside;
    outside.set_color(glass);
    // No colour is set on purpose: such a part must get the cautious lower height, as if it were
    // in the group.
    catalogue_doubles::segment_double uncoloured;
    EXPECT_EQ(line(ostrel_rolling).get_max_door_height_for(&outside), 29340);
    EXPECT_EQ(line(ostrel_rolling).get_max_door_height_for(&in_group), 26740);
    EXPECT_EQ(line(ostrel_rolling).get_max_door_height_for(&uncoloured), 26740);
    EXPECT_EQ(line(ostrel_hanging).get_max_door_height_for(&outside), 30500);
    EXPECT_EQ(line(ostrel_hanging).get_max_door_height_for(&in_group), 27900);
    // A null part is a permitted argument and gets the same lower height as a part in the group.
    EXPECT_EQ(line(ostrel_hanging).get_max_door_height_for(nullptr), 27900);
}

// One and three tracks share a colour key while two tracks have their own, so the rule is no
// simple threshold. The same rail is changed between the calls, which shows that the key follows
// the current track count.
TEST_F(ostrel_lines, the_rolling_rails_offer_colours_by_their_tracks)
{
    catalogue_doubles::rail_double rail;
    const doors_info& rolling = line(ostrel_rolling);
    rail.set_track_count(1);
    EXPECT_EQ(rolling.get_allowed_rail_colors_key(&rail), "ALLOWED_PROFILE_COLORS_OSTREL_ALU");
    rail.set_track_count(2);
    EXPECT_EQ(rolling.get_allowed_rail_colors_key(&rail), "ALLOWED_PROFILE_COLORS_OSTREL_OTHER");
    rail.set_track_count(3);
    EXPECT_EQ(rolling.get_allowed_rail_colors_key(&rail), "ALLOWED_PROFILE_COLORS_OSTREL_ALU");
    // The carpet floor rail answers like the standard one.
    const floorrail_info* carpet = rolling.find_own_floorrail_info("ostrel_b_carpet");
    // A fatal assertion is needed because the loop below dereferences the pointer.
    ASSERT_NE(carpet, nullptr);
    for (unsigned tracks : {1u, 2u, 3u}) {
        rail.set_track_count(tracks);
        // The expected key is taken from the default floor rail and not written out, so this check
        // keeps holding if the keys of both rails change together.
        EXPECT_EQ(carpet->get_allowed_colors_key(&rail),
                  rolling.get_default_floorrail_info()->get_allowed_colors_key(&rail))
            << tracks;
    }
    // The depths have to be kept per track count: 851 is not twice 434, and 1290 is not three
    // times 434, so none can be computed from the first.
    EXPECT_EQ(rolling.get_rail_depth(1, 0), 434);
    EXPECT_EQ(rolling.get_rail_depth(2, 0), 851);
    EXPECT_EQ(rolling.get_rail_depth(3, 0), 1290);
}

using lumo_line = built_lines;

// Two conditions must meet for a refusal: the material is in the laminated group and the door is
// wider than 10000. The widths 10000 and 10001 pin the limit as inclusive.
TEST_F(lumo_line, laminated_glass_only_up_to_doors_10000_wide)
{
    const refcount_ptr<object_color> laminated = colours.add("TEST_LAMINATED", {"GELAAGD_GLAS_ALL"});
    const refcount_ptr<object_color> clear = colours.add("TEST_CLEAR", {});
    const doors_info& lumo = line(lumo_rolling);
    line_door at_limit("qrv_lumo_rolling", {24000}, {}, 10000);
    line_door wider("qrv_lumo_rolling", {24000}, {}, 10001);
    const vector3<int> point(100, 100, 0);
    EXPECT_TRUE(lumo.allows_segment_material(at_limit.segments[0], laminated, point));
    EXPECT_FALSE(lumo.allows_segment_material(wider.segments[0], laminated, point));
    // The clear colour passes on the very door that refused the laminated one, so width alone is
    // no reason to refuse.
    EXPECT_TRUE(lumo.allows_segment_material(wider.segments[0], clear, point));
}

// The strip must be of the 14mm kind and the door must have a single segment. Each refusal below
// breaks just one of these: a plain strip on one segment, then a 14mm strip on a door of two.
TEST_F(lumo_line, only_14mm_strips_on_an_undivided_door)
{
    const line_parts::decor_14mm fourteen;
    const line_parts::decor_plain plain;
    const doors_info& lumo = line(lumo_rolling);
    line_door one("qrv_lumo_rolling", {24000}, {});
    line_door two("qrv_lumo_rolling", {12000, 12000}, {});
    EXPECT_TRUE(lumo.allows_decor_profile(one.segments[0], &fourteen));
    EXPECT_FALSE(lumo.allows_decor_profile(one.segments[0], &plain));
    EXPECT_FALSE(lumo.allows_decor_profile(two.segments[0], &fourteen));
    // The Lumo depth is the same for one and three tracks, unlike the Ostrel depths, which grow
    // with the count.
    EXPECT_EQ(lumo.get_rail_depth(1, 0), 851);
    EXPECT_EQ(lumo.get_rail_depth(3, 0), 851);
    EXPECT_TRUE(lumo.is_end_of_life()) << "its name carries the end-of-life suffix";
}

using lumoplus_lines = built_lines;

// A Lumoplus door whose filling is divided vertically (or horizontally).
struct lumoplus_door_in_system : door_in_system
{
    // The height of 24000 is shared out evenly, so two segments are 12000 each. The count must be
    // at least 1 because it is the divisor, and a count that does not divide 24000 loses the
    // remainder. The parentheses around the vector arguments matter: braces would make a list of
    // two numbers.
    lumoplus_door_in_system(bool vertical, unsigned segments, bool rolling = true)
        : door_in_system(rolling ? "qrv_lumoplus_rolling" : "qrv_lumoplus_hanging",
                         new line_parts::lumoplus_door, nullptr,
                         std::vector<int>(segments, 24000 / static_cast<int>(segments)))
    {
        // The dividers exist once the base constructor is done, so their direction can be set only
        // now.
        for (div_profile* divider : dividers) {
            divider->set_vertical(vertical);
        }
        // This comes after the turning of the dividers, so that the filling's lists are built from
        // their final direction before a descriptor asks how the door is divided.
        filling->rebuild_part_lists();
    }
};

// Both lines must give the same limits, and the direction of the division chooses between two
// sets. A vertical division gives 3000 as the minimum and 3 segments at most; a horizontal one
// gives 500 or 1000 and 6 segments.
TEST_F(lumoplus_lines, vertical_segments_are_at_least_3000_and_at_most_3)
{
    line_parts::decor_lumo_vertical vertical_strip;
    // The direction has to be set explicitly: a strip is accepted below when it runs vertically on
    // a vertically divided door.
    vertical_strip.set_vertical(true);
    line_parts::decor_plain horizontal_strip;
    for (unsigned index : {lumoplus_rolling, lumoplus_hanging}) {
        const doors_info& info = line(index);
        SCOPED_TRACE(info.get_collection_id());
        lumoplus_door_in_system vertical(true, 2);
        lumoplus_door_in_system horizontal(false, 2);
        // The vertical expectations mean nothing unless the helper really produced a vertical
        // division, so a failure here ends the test.
        ASSERT_TRUE(vertical.filling->is_vertically_segmented());
        EXPECT_EQ(info.get_min_segment_width(vertical.segments[0]), 3000);
        EXPECT_EQ(info.get_min_segment_width(horizontal.segments[0]), 500);
        // These queries start from a divider and not from a segment. For a vertical division they
        // agree with the segment width of 3000, but for a horizontal one they give 1000 where the
        // segment query gives 500.
        EXPECT_EQ(info.get_min_segment_before_divider(vertical.dividers[0]), 3000);
        EXPECT_EQ(info.get_min_segment_after_divider(vertical.dividers[0]), 3000);
        EXPECT_EQ(info.get_min_segment_before_divider(horizontal.dividers[0]), 1000);
        EXPECT_EQ(info.get_max_segment_count(vertical.dividers[0]), 3);
        EXPECT_EQ(info.get_max_segment_count(horizontal.dividers[0]), 6);
        // Strip and division are varied separately: a plain strip is refused on the vertical door,
        // and the vertical strip is refused on the horizontal door.
        EXPECT_TRUE(info.allows_decor_profile(vertical.segments[0], &vertical_strip));
        EXPECT_FALSE(info.allows_decor_profile(vertical.segments[0], &horizontal_strip));
        EXPECT_FALSE(info.allows_decor_profile(horizontal.segments[0], &vertical_strip));
    }
}

// The Ostrel group restricts horizontally divided doors alone. The colour outside it is refused
// there and accepted on the vertical door at the same point, so the difference comes from the
// division.
TEST_F(lumoplus_lines, a_horizontally_divided_door_takes_only_the_ostrel_colours)
{
    const refcount_ptr<object_color> ostrel = colours.add("TEST_OSTREL", {"ALLOWED_COLORS_OSTREL"});
    const refcount_ptr<object_color> other = colours.add("TEST_OTHER", {});
    for (unsigned index : {lumoplus_rolling, lumoplus_hanging}) {
        const doors_info& info = line(index);
        lumoplus_door_in_system horizontal(false, 2);
        lumoplus_door_in_system vertical(true, 2);
        const vector3<int> point(0, 0, 0);
        EXPECT_TRUE(info.allows_segment_material(horizontal.segments[0], ostrel, point));
        EXPECT_FALSE(info.allows_segment_material(horizontal.segments[0], other, point));
        EXPECT_TRUE(info.allows_segment_material(vertical.segments[0], other, point))
            << "the base rule decides";
    }
}

TEST_F(lumoplus_lines, without_the_ostrel_colours_a_horizontal_door_is_not_restricted)
{
    // D-634: a missing group restricts nothing, as everywhere in the lines.
    lumoplus_door_in_system horizontal(false, 2);
    // A colour of this name and without groups is refused in the test above, where TEST_OSTREL
    // brings the group along. This test adds no colour of that group, so the door accepts it.
    EXPECT_TRUE(line(lumoplus_rolling)
                    .allows_segment_material(horizontal.segments[0], colours.add("TEST_OTHER", {}),
                                             vector3<int>(0, 0, 0)));
}

// A segment keeps its own colour if that suits the division of its door; otherwise it gets a
// default, and which one depends on the division again. The two colours are swapped between the
// doors, so each is kept once and replaced once.
TEST_F(lumoplus_lines, a_segment_takes_its_colour_or_the_default_of_its_division)
{
    const refcount_ptr<object_color> vertical_ok =
        colours.add("TEST_VERTICAL", {"ALLOWED_LUMOPLUS_VERTICALLY_SEGMENTED"});
    const refcount_ptr<object_color> ostrel = colours.add("TEST_OSTREL", {"ALLOWED_COLORS_OSTREL"});
    const refcount_ptr<object_color> vertical_default = colours.add("TEST_VERTICAL_DEFAULT", {});
    const refcount_ptr<object_color> doors_default = colours.add("TEST_DOORS_DEFAULT", {});
    // The defaults are registered through free functions and not through the fixture, so they are
    // taken out again at the end to keep them from reaching other tests.
    zel::add_default_color("DEFAULT_LUMOPLUS_VERTICALLY_SEGMENTED", vertical_default);
    zel::add_default_color("DEFAULT_DOORS", doors_default);
    const doors_info& info = line(lumoplus_rolling);
    lumoplus_door_in_system vertical(true, 2);
    lumoplus_door_in_system horizontal(false, 2);
    vertical.segments[0]->set_color(vertical_ok);
    vertical.segments[1]->set_color(ostrel);
    horizontal.segments[0]->set_color(ostrel);
    horizontal.segments[1]->set_color(vertical_ok);
    EXPECT_EQ(info.get_default_segment_color(vertical.segments[0]), vertical_ok);
    // The Ostrel colour is not in the vertical group, so it gives way to the vertical default and
    // not to the general one.
    EXPECT_EQ(info.get_default_segment_color(vertical.segments[1]), vertical_default);
    EXPECT_EQ(info.get_default_segment_color(horizontal.segments[0]), ostrel);
    EXPECT_EQ(info.get_default_segment_color(horizontal.segments[1]), doors_default)
        << "refused by the material rule";
    // Without a segment there is no division to look at, and the general default is returned.
    EXPECT_EQ(info.get_default_segment_color(nullptr), doors_default);
    // The checks above are non-fatal, so these removals run even after a failed expectation.
    zel::remove_default_color("DEFAULT_LUMOPLUS_VERTICALLY_SEGMENTED");
    zel::remove_default_color("DEFAULT_DOORS");
}

// The key for a divider can come from its door, while a side profile, a null part and a rail are
// answered from the line's own keys.
TEST_F(lumoplus_lines, a_divider_takes_the_colours_of_its_door_and_the_other_parts_the_lines)
{
    const doors_info& rolling = line(lumoplus_rolling);
    lumoplus_door_in_system door(true, 2);
    // The cast is valid because the helper always builds its door as a lumoplus_door; the colour
    // group is a field of that type.
    auto* lumoplus = static_cast<line_parts::lumoplus_door*>(door.door);
    // The name of the group is what comes back as the key, so the door needs no separate key
    // string.
    lumoplus->divider_colors = refcount_ptr<zel::color_group>(
        new zel::color_group("ALLOWED_PROFILE_COLORS_LUMOPLUS_VERTICAL_SEGMENTS"));
    EXPECT_EQ(rolling.get_allowed_profile_colors_key(door.dividers[0]),
              "ALLOWED_PROFILE_COLORS_LUMOPLUS_VERTICAL_SEGMENTS");
    // Clearing the group on the same door changes the answer at once, so the key is looked up on
    // each call and not remembered.
    lumoplus->divider_colors = {};
    EXPECT_EQ(rolling.get_allowed_profile_colors_key(door.dividers[0]), "ALLOWED_PROFILE_COLORS_LUMOPLUS")
        << "no group: the stored key";
    // D-631: a side profile takes the line's profile colours, not the rail key
    // of three tracks.
    catalogue_doubles::base_profile_double side;
    EXPECT_EQ(rolling.get_allowed_profile_colors_key(&side), "ALLOWED_PROFILE_COLORS_LUMOPLUS");
    EXPECT_EQ(rolling.get_allowed_profile_colors_key(nullptr), "ALLOWED_PROFILE_COLORS_LUMOPLUS");
    catalogue_doubles::rail_double rail;
    // Three tracks is the count with a key of its own, which makes a mix-up between the rail query
    // and the profile query visible.
    rail.set_track_count(3);
    EXPECT_EQ(rolling.get_allowed_rail_colors_key(&rail), "ALLOWED_PROFILE_COLORS_LUMOPLUS_3_TRACKS");
    EXPECT_EQ(line(lumoplus_hanging).get_allowed_blende_colors_key(&rail), "ALLOWED_HANGRAIL_BLENDE_LUMO");
}

// Both profiles are of the same class and sit on the same segment, so the face index is what
// separates them: the one on face 0 stays listed and the one on face 1 does not.
TEST_F(lumoplus_lines, taking_a_system_unlists_the_back_faces_decor_profiles)
{
    lumoplus_door_in_system door(true, 2);
    auto* segment = static_cast<catalogue_doubles::segment_double*>(door.segments[0]);
    auto* front = new line_parts::decor_lumo_vertical;
    auto* back = new line_parts::decor_lumo_vertical;
    segment->add_profile(0, front);
    segment->add_profile(1, back);
    // The profiles must be in place before this call, since it goes through what the system holds
    // at that moment.
    line(lumoplus_hanging).prepare_system(door.parts.system);
    EXPECT_TRUE(front->is_listed());
    EXPECT_FALSE(back->is_listed());
}

using quellin_lines = built_lines;

// A post is recognised by its class id. The local type differs from the refused one in nothing but
// that string, and the door has to be present as well.
TEST_F(quellin_lines, only_a_quellin_closing_post_is_accepted)
{
    catalogue_doubles::closing_post_double other;
    struct quellin_post : catalogue_doubles::closing_post_double
    {
        std::string class_id() const override { return "qrv_quellin_closing_post"; }
    } quellin;
    catalogue_doubles::door_double door;
    for (unsigned index : {quellin_rolling, quellin_hanging}) {
        EXPECT_TRUE(line(index).accepts_closing_post(&door, &quellin));
        EXPECT_FALSE(line(index).accepts_closing_post(&door, &other));
        EXPECT_FALSE(line(index).accepts_closing_post(nullptr, &quellin)) << "no object";
    }
    EXPECT_FALSE(line(rundvik_rolling).accepts_closing_post(&door, &quellin)) << "the base accepts none";
}

using dornik_line = built_lines;

// A segment's height is scaled by the door height over the sum of the segment heights, and the
// fraction is dropped. The numbers are chosen so that the segments add up to 2100 in a door of
// 2000.
TEST_F(dornik_line, a_segments_height_class_is_rescaled_to_the_door)
{
    const doors_info& dornik = line(dornik_rolling);
    // 700 * 2000 / 2100 is 666.67 and becomes 666; 500 gives 476.19 and 1600 gives 1523.81, so 476
    // and 1523. Because of the truncation the results add up to 1998 and 1999, a little less than
    // the door.
    const struct
    {
        std::vector<int> heights;
        std::vector<int> expected;
    } cases[] = {
        {{700, 700, 700}, {666, 666, 666}},
        {{500, 1600}, {476, 1523}},
    };
    for (const auto& c : cases) {
        line_door door("qrv_dornik_rolling", c.heights, {});
        // The door lays its segments out when it is resized: the segments
        // take their heights after it.
        door.door->set_size(vector3<int>(8000, 2000, 350));
        // All heights are set before the first one is queried, because each result depends on the
        // sum over the whole door.
        for (std::size_t i = 0; i < c.heights.size(); ++i) {
            door.segments[i]->set_size(vector3<int>(8000, c.heights[i], 80));
        }
        for (std::size_t i = 0; i < c.heights.size(); ++i) {
            EXPECT_EQ(dornik.get_segment_type_height(door.segments[i]), c.expected[i]) << c.heights[i];
        }
    }
    // With no door there is nothing to scale to, so the segment's own height comes back unchanged.
    catalogue_doubles::segment_double loose;
    loose.set_size(vector3<int>(1000, 700, 80));
    EXPECT_EQ(dornik.get_segment_type_height(&loose), 700) << "no door";
    line_door unsized("qrv_dornik_rolling", {1000}, {});
    // Setting the door's one segment to zero height makes the sum zero, the case in which the
    // scaling has no divisor.
    unsized.segments[0]->set_size(vector3<int>(8000, 0, 80));
    EXPECT_EQ(dornik.get_segment_type_height(unsized.segments[0]), 0) << "no division by zero";
}

// One face in the narrow group is enough to bring the limit from 29000 down to 25000, whichever
// segment or side it is on.
TEST_F(dornik_line, a_door_with_a_segment_face_in_the_narrow_group_is_narrower)
{
    const refcount_ptr<object_color> narrow = colours.add("TEST_NARROW", {"DORNIK_MAXWIDTH_2500"});
    const refcount_ptr<object_color> wood = colours.add("TEST_WOOD", {});
    const auto* dornik = dynamic_cast<const dornik_rolling_info*>(&line(dornik_rolling));
    // The width is asked of the concrete descriptor, so a failed cast must stop the test before
    // the pointer is used.
    ASSERT_NE(dornik, nullptr);
    for (bool back : {false, true}) {
        line_door door("qrv_dornik_rolling", {12000, 12000}, {});
        door.segments[0]->set_color(wood);
        // The narrow colour sits on one face of the second segment, and the first segment is plain
        // wood. A search that stopped at the first segment or looked at front faces alone would
        // miss it.
        door.segments[1]->set_color(back ? wood : narrow);
        door.segments[1]->set_back_color(back ? narrow : wood);
        EXPECT_EQ(dornik->get_max_door_width(door.door), 25000) << (back ? "back face" : "front face");
    }
    line_door plain("qrv_dornik_rolling", {24000}, {});
    plain.segments[0]->set_color(wood);
    EXPECT_EQ(dornik->get_max_door_width(plain.door), 29000);
}

// Size, colour and shape can each refuse a panel. The steps change one of them at a time on two
// doors, so their order matters: the small door is recoloured and then sloped.
TEST_F(dornik_line, full_and_supplementary_panels_have_size_limits)
{
    const refcount_ptr<object_color> white = colours.add("TEST_WHITE", {"ALLOW_SUPPLEMENTARY_PANEL"});
    const refcount_ptr<object_color> wood = colours.add("TEST_WOOD", {});
    const doors_info& dornik = line(dornik_rolling);
    line_door large("qrv_dornik_rolling", {12600}, {}, 12600);
    // The colour is one that permits the supplementary panel, so the size is left as the reason
    // for the refusal.
    large.segments[0]->set_color(white);
    EXPECT_FALSE(dornik.allows_supplementary_panel(large.segments[0])) << "12600 high in 12600 wide";
    EXPECT_FALSE(dornik.allows_full_panel(large.segments[0]));
    line_door small("qrv_dornik_rolling", {12000}, {}, 8000);
    small.segments[0]->set_color(wood);
    EXPECT_FALSE(dornik.allows_supplementary_panel(small.segments[0]));
    // The front stays wood, which was refused just before. A permitted colour on the back is
    // enough once the segment is also marked as having its own back colour.
    small.segments[0]->set_back_color(white);
    small.segments[0]->set_has_back_color(true);
    EXPECT_TRUE(dornik.allows_supplementary_panel(small.segments[0])) << "its own back colour";
    EXPECT_TRUE(dornik.allows_full_panel(small.segments[0]));
    // The same segment took a full panel one step earlier, so the slope is the sole change behind
    // the refusal.
    small.segments[0]->set_slope(0, zel::slope(1000, 2000));
    EXPECT_FALSE(dornik.allows_full_panel(small.segments[0])) << "sloped";
    EXPECT_EQ(dornik.get_max_door_height_for(nullptr), 12535);
    const line_parts::dornik_full full;
    const line_parts::dornik_reduced reduced;
    // Kinds are counted from 1, and -1 stands for no kind, which is also the answer for a null
    // profile.
    EXPECT_EQ(dornik.get_profile_kind(&full), 1);
    EXPECT_EQ(dornik.get_profile_kind(&reduced), 2);
    EXPECT_EQ(dornik.get_profile_kind(nullptr), -1);
}

} // namespace catalogue_doors_door_lines_ostrel_test
