// The Vantor and Rundvik profiles: their sections (side, flip and the Vantor
// bumper end), the Rundvik bumper's outline, the line constants and material
// rules, the colour groups, the bottom profiles' placing rules, and what a
// Rundvik profile does when it gets a bumper.
#include "../rule_leaf_cases.h"
#include "catalogue/doors/core/door_style_frame.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/styles/rundvik/rundvik_profiles.h"
#include "catalogue/doors/styles/vantor/vantor_profiles.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "support/text_patterns.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace catalogue_doors_line_profiles_test {

using namespace zel::doors;
using point = std::pair<double, double>;

// Drops y from each vertex, leaving x across the door and z through its depth. The stored order is
// kept, because the tests below check the direction of the outline as well as its shape.
std::vector<point> section_of(const base_profile& p)
{
    std::vector<point> points;
    for (unsigned i = 0; i < p.get_extrusion().polygon_size(); ++i) {
        const vector3<double> v = p.get_extrusion().get_polygon_vertex(i);
        points.emplace_back(v.x, v.z);
    }
    return points;
}

// The bumper counterpart of section_of: it reads the points of the bumper's section object, again
// as x and z in their stored order.
std::vector<point> outline_of(const rundvik::rundvik_bumper& b)
{
    std::vector<point> points;
    for (const vector3<double>& v : b.get_section().get_points()) {
        points.emplace_back(v.x, v.z);
    }
    return points;
}

// Compares point by point in order, so the same shape listed the other way round fails. The
// tolerance absorbs rounding in computed coordinates.
void expect_points(const std::vector<point>& got, const std::vector<point>& expected, const char* what)
{
    // A fatal assertion leaves this helper, not the calling test. It keeps the loop from indexing
    // past the end of the shorter list, while the caller goes on with its next check.
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, expected[i].first, 1e-9) << what << " point " << i;
        EXPECT_NEAR(got[i].second, expected[i].second, 1e-9) << what << " point " << i;
    }
}

// Mirroring an outline about one axis turns its direction round, so an expected outline mirrored
// once is compared in reversed order.
std::vector<point> reversed(std::vector<point> points)
{
    // The braces pick the iterator-range constructor, since a reverse iterator does not convert to
    // a point.
    return {points.rbegin(), points.rend()};
}

// A test door 9000 x 24000 without parts, for the profiles to stand on.
std::unique_ptr<test_door_style::door> bare_door()
{
    auto d = std::make_unique<test_door_style::door>();
    d->set_size(vector3<int>(9000, 24000, 410));
    return d;
}

// Compares the vertex count and both end points of each section, which is enough to notice a lost
// point or a changed order. The second half switches the Vantor bumper end on and off again on a
// single profile.
TEST(line_profile_sections, each_kind_stores_its_points_reversed_and_the_vantor_bumper_end_reaches_beyond_the_edge)
{
    const struct
    {
        const char* kind;
        // The unique_ptr makes a row impossible to copy, so the loop below has to take the rows by
        // reference.
        std::unique_ptr<base_profile> profile;
        std::size_t count;
        point first, last;
    } rows[] = {
        {"vantor", std::make_unique<vantor::vantor_profile>(nullptr), 42, {0, 320}, {0, 20}},
        {"rv25l", std::make_unique<rundvik::rv25l_profile>(nullptr), 14, {0, 286}, {0, 0}},
        {"rv25u", std::make_unique<rundvik::rv25u_profile>(nullptr), 14, {0, 346}, {0, 60}},
        {"rv35", std::make_unique<rundvik::rv35_profile>(nullptr), 16, {0, 113}, {0, 10}},
        {"rv45", std::make_unique<rundvik::rv45_profile>(nullptr), 40, {0, 283}, {0, 63}},
        {"rv55", std::make_unique<rundvik::rv55_profile>(nullptr), 8, {0, 340}, {0, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        const std::vector<point> s = section_of(*r.profile);
        ASSERT_EQ(s.size(), r.count);
        EXPECT_EQ(s.front(), r.first);
        EXPECT_EQ(s.back(), r.last);
        // A profile that stands on no door reports side 0, so the sections in the table are the
        // unmirrored ones.
        EXPECT_EQ(r.profile->get_side(), 0);
    }

    // The bumper end changes the section itself: 42 points become 47, and the last one lies at x =
    // -238, outside the profile's edge at x = 0. That is why has_bumper() is true although
    // create_bumper() yields no separate object for either side.
    vantor::vantor_profile end(nullptr);
    end.set_corner_bumper(true);
    const std::vector<point> b = section_of(end);
    ASSERT_EQ(b.size(), 47u);
    EXPECT_EQ(b.back(), point(-238, 52));
    EXPECT_TRUE(end.has_bumper());
    EXPECT_EQ(end.create_bumper(0), nullptr);
    EXPECT_EQ(end.create_bumper(1), nullptr);
    // The shortened recess ends at 120 degrees.
    EXPECT_NEAR(b[47 - 37].first, 137.5, 1e-9);
    // Index 47 - 37 = 10 counts from the back because the points are stored reversed: stored point
    // 10 of 47 is point 36 of the unreversed list, counted from zero.
    EXPECT_NEAR(b[47 - 37].second, 240.048, 1e-3);
    // Switching the end off must bring back the plain section and not merely clear the mark, hence
    // the check on both the vertex count and has_bumper().
    end.set_corner_bumper(false);
    EXPECT_EQ(section_of(end).size(), 42u);
    EXPECT_FALSE(end.has_bumper());
}

// Builds the three expected outlines from the plain section, then compares them with profiles
// standing on a door. Each is checked again after a rebuild, since mirroring an already mirrored
// section would give the plain one back.
TEST(line_profile_sections, a_right_profile_is_mirrored_across_and_a_flipped_one_front_to_back_never_twice)
{
    const std::vector<point> a = section_of(vantor::vantor_profile(nullptr));
    std::vector<point> across;
    std::vector<point> depth;
    // One mirroring, in x or in z, is paired with the reversed order. In depth, z becomes 340 - z,
    // so the end points (0, 320) and (0, 20) change places: 340 - 320 = 20 and 340 - 20 = 320.
    for (const point& p : reversed(a)) {
        across.emplace_back(-p.first, p.second);
        depth.emplace_back(p.first, 340 - p.second);
    }
    std::vector<point> both;
    // Two mirrorings cancel the change of direction, so this loop runs over the section in its own
    // order.
    for (const point& p : a) {
        both.emplace_back(-p.first, 340 - p.second);
    }
    const auto d = bare_door();
    auto* right = new vantor::vantor_profile(nullptr);
    // The position is set before the door gets the profile. At x = 9000, the door's full width,
    // the profile ends up with side 2, whereas the left profile below stays at its default
    // position and is not mirrored across.
    right->set_position(vector3<int>(9000, 0, 0));
    d->set_side_profile(right);
    ASSERT_EQ(right->get_side(), 2);
    expect_points(section_of(*right), across, "right");
    // The bumper end is already off, so the call only has the section built anew. The expected
    // outline stays the same, mirrored once.
    right->set_corner_bumper(false);
    expect_points(section_of(*right), across, "right, rebuilt");

    auto* left = new vantor::vantor_profile(nullptr);
    d->set_side_profile(left);
    left->flip();
    expect_points(section_of(*left), depth, "flipped left");
    left->set_corner_bumper(false);
    expect_points(section_of(*left), depth, "flipped left, rebuilt");
    // The right profile is already mirrored across, so the flip adds the second mirroring and the
    // direction returns to that of the plain section.
    right->flip();
    expect_points(section_of(*right), both, "flipped right");
}

// Side 0 is side 1 mirrored in depth, with z becoming 346 - z. The point (241, 105) of side 1
// turns into (241, 241), since 346 - 105 = 241, and the order is reversed as for the profiles.
TEST(line_profile_sections, the_rundvik_bumper_outline_follows_its_size_and_side)
{
    rundvik::rundvik_bumper one(nullptr, 1);
    EXPECT_EQ(one.get_size(), vector3<int>(346, 0, 346));
    expect_points(outline_of(one),
                  {{10, 0}, {346, 0}, {241, 105}, {20, 105}, {10, 115}, {10, 231}, {-50, 231}, {-50, 115},
                   {0, 115}, {10, 105}},
                  "side 1");
    rundvik::rundvik_bumper zero(nullptr, 0);
    expect_points(outline_of(zero),
                  reversed({{10, 346}, {346, 346}, {241, 241}, {20, 241}, {10, 231}, {10, 115}, {-50, 115},
                            {-50, 231}, {0, 231}, {10, 241}}),
                  "side 0");
    // Width and depth differ here, so a mix-up of the two would show. Point 2 keeps its distance
    // of 105 from the far edge: 500 - 105 = 395. Point 6 keeps 115 from the back: 400 - 115 = 285.
    // Point 7 is measured from the front and stays at 115.
    one.set_size(vector3<int>(500, 20000, 400));
    const std::vector<point> wide = outline_of(one);
    EXPECT_EQ(wide[2], point(395, 105));
    EXPECT_EQ(wide[6], point(-50, 285));
    EXPECT_EQ(wide[7], point(-50, 115));
    // The height does not enter the outline; it becomes the length of the extrusion along y.
    EXPECT_EQ(one.get_section().get_extrusion(), vector3<double>(0, 20000, 0));
}

// GoogleTest builds a new fixture object for each test, so every test works with its own
// registered_colours and adds the colours it needs, even under an id that another test uses with
// different groups.
struct line_colours : ::testing::Test
{
    rule_leaf_cases::registered_colours colours;
};

// Each profile is asked with no colour, with both materials and with a colour in no material
// group. For rv35 and rv55 the last case gives the 6 mm value, while no colour at all gives a
// smaller one: 210 against 225 for rv35.
TEST_F(line_colours, the_filling_margin_of_rv35_and_rv55_follows_the_material_and_the_others_are_constant)
{
    const refcount_ptr<zel::object_color> thin = colours.add("TEST_MIRROR_4MM", {"MATERIAL_4+5MM"});
    const refcount_ptr<zel::object_color> thick = colours.add("TEST_GLASS_6MM", {"MATERIAL_6MM"});
    const refcount_ptr<zel::object_color> other = colours.add("TEST_WHITE", {});
    const struct
    {
        const char* kind;
        std::unique_ptr<base_profile> profile;
        // The expected margins in the order in which the loop asks: null colour, 4+5 mm, 6 mm, no
        // material group.
        int none, four_five, six, plain;
    } rows[] = {
        {"rv25l", std::make_unique<rundvik::rv25l_profile>(nullptr), 80, 80, 80, 80},
        {"rv25u", std::make_unique<rundvik::rv25u_profile>(nullptr), 80, 80, 80, 80},
        {"rv35", std::make_unique<rundvik::rv35_profile>(nullptr), 210, 220, 225, 225},
        {"rv45", std::make_unique<rundvik::rv45_profile>(nullptr), 325, 325, 325, 325},
        {"rv55", std::make_unique<rundvik::rv55_profile>(nullptr), 440, 450, 455, 455},
        {"vantor", std::make_unique<vantor::vantor_profile>(nullptr), 220, 220, 220, 220},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        EXPECT_EQ(r.profile->get_filling_insertion(nullptr), r.none);
        EXPECT_EQ(r.profile->get_filling_insertion(thin), r.four_five);
        EXPECT_EQ(r.profile->get_filling_insertion(thick), r.six);
        EXPECT_EQ(r.profile->get_filling_insertion(other), r.plain);
    }
    // The bottom profile's own margin takes no colour; the material shifts the first segment
    // instead, by 10 for 4+5 mm and by 15 otherwise. Here a null colour counts like an unknown
    // material, unlike in the side profiles above.
    rundvik::rundvik_bottom_profile bottom(nullptr);
    EXPECT_EQ(bottom.get_filling_insertion(), 415);
    EXPECT_EQ(bottom.get_first_segment_offset(thin), 10);
    EXPECT_EQ(bottom.get_first_segment_offset(thick), 15);
    EXPECT_EQ(bottom.get_first_segment_offset(other), 15);
    EXPECT_EQ(bottom.get_first_segment_offset(nullptr), 15);
    vantor::vantor_bottom_profile vantor_bottom(nullptr);
    EXPECT_EQ(vantor_bottom.get_filling_insertion(), 430);
    EXPECT_EQ(vantor_bottom.get_first_segment_offset(thin), 0);
}

// Asks each of the nine parts for all four colours, so a part that accepts too much fails just as
// one that accepts too little.
TEST_F(line_colours, each_part_takes_the_colours_of_its_own_group_and_refuses_all_without_it)
{
    const refcount_ptr<zel::object_color> alu = colours.add("TEST_ALU", {"PROF_ALU", "ALLOWED_PROFILE_COLORS_OSTREL"});
    // This variable has the same name as the namespace. The rows below still compile, because a
    // name in front of :: is looked up among namespaces and types and passes over variables.
    const refcount_ptr<zel::object_color> rundvik = colours.add(
        "TEST_BLACK", {"ALLOWED_PROFILE_COLORS_RUNDVIK", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL"});
    const refcount_ptr<zel::object_color> oak = colours.add("TEST_OAK", {"ALLOWED_PROFILE_COLORS_RUNDVIK_55"});
    const refcount_ptr<zel::object_color> quellin = colours.add("TEST_QUELLIN", {"ALLOWED_PROFILE_COLORS_QUELLIN"});
    const struct
    {
        const char* part;
        std::unique_ptr<zel::object> object;
        refcount_ptr<zel::object_color> allowed;
    } rows[] = {
        {"rv25l", std::make_unique<rundvik::rv25l_profile>(nullptr), alu},
        {"rv25u", std::make_unique<rundvik::rv25u_profile>(nullptr), alu},
        {"rv35", std::make_unique<rundvik::rv35_profile>(nullptr), rundvik},
        {"rv45", std::make_unique<rundvik::rv45_profile>(nullptr), rundvik},
        {"rv55", std::make_unique<rundvik::rv55_profile>(nullptr), oak},
        {"rundvik bottom", std::make_unique<rundvik::rundvik_bottom_profile>(nullptr), rundvik},
        {"rundvik bumper", std::make_unique<rundvik::rundvik_bumper>(nullptr, 1), rundvik},
        {"vantor", std::make_unique<vantor::vantor_profile>(nullptr), alu},
        {"vantor bottom", std::make_unique<vantor::vantor_bottom_profile>(nullptr), quellin},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.part);
        for (const refcount_ptr<zel::object_color>& c : {alu, rundvik, oak, quellin}) {
            // adapt_color may write to its argument, so it gets a copy. The copy is compared
            // afterwards, since a refusal must not swap in another colour.
            refcount_ptr<zel::object_color> asked = c;
            EXPECT_EQ(r.object->adapt_color(asked), c == r.allowed) << c->get_id();
            EXPECT_EQ(asked, c) << "never replaced";
        }
    }
}

// The size starts at (1, 1, 1) and the position at odd values, so every number expected below has
// to come from the profile's rules or from the door.
TEST(line_bottom_profiles, a_bottom_profile_on_a_door_takes_its_width_at_the_fixed_height_and_depth)
{
    const auto d = bare_door();
    std::unique_ptr<base_bottom_profile> kinds[] = {std::make_unique<rundvik::rundvik_bottom_profile>(nullptr),
                                                    std::make_unique<vantor::vantor_bottom_profile>(nullptr)};
    for (const auto& p : kinds) {
        SCOPED_TRACE(p->class_id());
        // The size is checked after both calls: the width 9000 is the door's, while 540 and 190
        // hold whatever was asked for.
        vector3<int> size(1, 1, 1);
        EXPECT_TRUE(p->adapt_placing_size(p.get(), size, d.get()));
        EXPECT_TRUE(p->adapt_size(size));
        EXPECT_EQ(size, vector3<int>(9000, 540, 190));
        vector3<int> at(5, 6, 7);
        EXPECT_TRUE(p->adapt_placing_position(p.get(), at, d.get()));
        EXPECT_EQ(at, vector3<int>(0, 0, 160));
        // Without a door to refer to, the placing still succeeds but leaves the position as it is.
        vector3<int> loose(5, 6, 7);
        EXPECT_TRUE(p->adapt_placing_position(p.get(), loose, nullptr));
        EXPECT_EQ(loose, vector3<int>(5, 6, 7));
        // Moving follows a different rule from placing: x = 33 is kept, y goes to 0, and z becomes
        // 80 instead of the 160 used when placing.
        vector3<int> moved(33, 44, 55);
        EXPECT_TRUE(p->adapt_position(moved, 0));
        EXPECT_EQ(moved, vector3<int>(33, 0, 80));
    }
}

// The colour belongs to the groups of both bottom profiles, so neither has a reason to refuse it.
TEST_F(line_colours, a_new_bottom_profile_is_drawn_in_its_default_colour)
{
    const refcount_ptr<zel::object_color> alu = colours.add(
        "TEST_ALU", {"ALLOWED_PROFILE_COLORS_QUELLIN", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL"});
    // The default has to be known before the profiles are built, because they take it up in their
    // constructors. It is removed again before the checks, which therefore see what the profiles
    // hold and not a later lookup.
    zel::add_default_color("DEFAULT_PROFILE_COLOR", alu);
    vantor::vantor_bottom_profile vantor_bottom(nullptr);
    rundvik::rundvik_bottom_profile rundvik_bottom(nullptr);
    zel::remove_default_color("DEFAULT_PROFILE_COLOR");
    // The casts give both pointers one common type, without which the braced list would have no
    // element type for the loop.
    for (const box_bottom_profile* p :
         {static_cast<const box_bottom_profile*>(&vantor_bottom), static_cast<const box_bottom_profile*>(&rundvik_bottom)}) {
        SCOPED_TRACE(p->class_id());
        EXPECT_EQ(p->get_color(), alu);
        // Checked apart from the colour above: a profile could store its colour and still leave
        // the brush of its box untouched.
        EXPECT_EQ(p->get_box().get_brush().get_color(), alu->get_draw_color()) << "the line's own colouring";
    }
}

// A grip that a profile places 100 below its top, and refuses on a profile
// lower than 2000.
class placed_grip : public base_grip
{
public:
    placed_grip() : base_grip(nullptr) {}
    zel::object* do_clone() const override { return new placed_grip(*this); }
    std::string class_id() const override { return "test_placed_grip"; }
    bool is_on_front() const override { return true; }
    // Changes y alone, and does so after the checks, so a refusal leaves the caller's position
    // untouched. A null reference, or one without a size, fails the cast and is refused as well.
    bool adapt_placing_position(zel::sized_object*, vector3<int>& position, zel::object* reference) override
    {
        const auto* profile = dynamic_cast<const zel::sized_object*>(reference);
        if (!profile || profile->get_height() < 2000) {
            return false;
        }
        position.y = profile->get_height() - 100;
        return true;
    }
};

// The starting height 500 differs from every result the grip could be given, so y = 23900 shows
// that the resize placed it: 24000 - 100.
TEST(line_rv55_profiles, each_grip_is_placed_again_when_the_profile_changes_height_and_a_refused_one_stays)
{
    rundvik::rv55_profile profile(nullptr);
    auto* grip = new placed_grip;
    profile.add_child_object(grip);
    grip->set_position(vector3<int>(10, 500, 20));
    profile.set_size(vector3<int>(570, 24000, 340));
    EXPECT_EQ(grip->get_position(), vector3<int>(10, 23900, 20));
    // 1500 is below the grip's limit of 2000. Had the refusal been ignored, the grip would no
    // longer be at 23900.
    profile.set_size(vector3<int>(570, 1500, 340));
    EXPECT_EQ(grip->get_position(), vector3<int>(10, 23900, 20)) << "refused: the grip keeps its place";
}

// An object beside a side profile, 120 wide.
class side_object : public doorprofile_sideobject
{
public:
    side_object() : doorprofile_sideobject(nullptr) {}
    zel::object* do_clone() const override { return new side_object(*this); }
    std::string class_id() const override { return "test_side_object"; }
    int get_depth_offset(const base_profile*) const override { return 0; }
    int get_side_width() const override { return 120; }
};

// Runs the same switch twice, first without a bumper and then with one, to show that the bumper
// object is what sets off the clean-up.
TEST_F(line_colours, a_rundvik_profile_that_gets_a_bumper_loses_its_side_objects_and_its_bumper_takes_its_colour)
{
    const refcount_ptr<zel::object_color> black = colours.add(
        "TEST_BLACK", {"ALLOWED_PROFILE_COLORS_RUNDVIK", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL"});
    const refcount_ptr<zel::object_color> grey = colours.add("TEST_GREY", {"ALLOWED_PROFILE_COLORS_RUNDVIK"});
    const auto d = bare_door();
    auto* profile = new rundvik::rv35_profile(nullptr);
    d->set_side_profile(profile);
    auto* beside = new side_object;
    profile->add_child_object(beside);
    // Adding the profile and its side object may already have raised the flag. Clearing it ties a
    // raised flag further down to set_corner_bumper.
    d->remove_flag(FLAG_RECALC_SIZE_AND_POSITION);

    profile->set_corner_bumper(true);
    EXPECT_FALSE(beside->is_marked_for_delete()) << "no bumper yet: nothing happens";
    EXPECT_FALSE(d->get_flag(FLAG_RECALC_SIZE_AND_POSITION));

    bumper* b = profile->create_bumper(1);
    ASSERT_NE(dynamic_cast<rundvik::rundvik_bumper*>(b), nullptr);
    EXPECT_EQ(b->get_side(), 1);
    // create_bumper only hands back an object; the profile knows it after set_bumper. The switch
    // is then set to true a second time and must act although its value does not change.
    profile->set_bumper(b);
    profile->set_corner_bumper(true);
    // The side object is marked and not yet destroyed, so the pointer may still be read here.
    EXPECT_TRUE(beside->is_marked_for_delete());
    EXPECT_TRUE(d->get_flag(FLAG_RECALC_SIZE_AND_POSITION));

    ASSERT_TRUE(profile->set_color(black));
    EXPECT_EQ(b->get_color(), black);
    // A second colour shows that the bumper follows each change and not just the first. Grey is in
    // one Rundvik group but not in the _ALL group, and it reaches the bumper all the same.
    ASSERT_TRUE(profile->set_color(grey));
    EXPECT_EQ(b->get_color(), grey);
}

// Both halves follow one pattern: something the profile needs is absent or out of range, a message
// names it, and the section is still built with its full number of points.
TEST(line_profile_designs, a_missing_default_colour_or_a_side_out_of_range_is_told_and_the_rest_stays)
{
    {
        // A missing catalogue key is told once between two builds of the descriptors.
        zel::doors::free_door_descriptors();
        // The capture has to exist before the profile, since the message comes while the profile
        // is being built. The block ends it before the second capture starts.
        zeltest::log_capture log;
        rundvik::rv35_profile uncoloured(nullptr);
        EXPECT_FALSE(uncoloured.get_color());
        EXPECT_EQ(uncoloured.get_extrusion().polygon_size(), 16u);
        EXPECT_TRUE(log.contains("DEFAULT_PROFILE_COLOR_RV35")) << log.text();
    }
    const auto d = bare_door();
    auto* right = new rundvik::rv45_profile(nullptr);
    // At x = 9000 the profile gets side 2, which puts the text replaced below into its XML.
    right->set_position(vector3<int>(9000, 0, 0));
    d->set_side_profile(right);
    const std::string text = test_door_style::xml_text_of(*right);
    const std::string damaged = zel_test::replace_matches(text, "<side>2</side>", "<side>7</side>");
    // If the text held no such element, the replacement would change nothing; stopping here tells
    // that apart from an error in reading.
    ASSERT_NE(damaged, text);
    xml::tag element;
    element.parse(damaged, xml::ignore_whitespace_between_elements);
    rundvik::rv45_profile read(nullptr);
    zeltest::log_capture log;
    {
        // The source names the design being read, and its block spans the read, so the message can
        // say which file held the bad value.
        zel::xml_read_source source("design.zelqv");
        read.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    }
    EXPECT_TRUE(log.contains("side")) << log.text();
    EXPECT_TRUE(log.contains("design.zelqv")) << log.text();
    // The side falls back to 0, not to the 2 of the saved profile, while size and section come out
    // as for an undamaged one.
    EXPECT_EQ(read.get_side(), 0);
    EXPECT_EQ(read.get_size(), right->get_size()) << "the rest of the profile is read";
    EXPECT_EQ(read.get_extrusion().polygon_size(), 40u);
}

} // namespace catalogue_doors_line_profiles_test
