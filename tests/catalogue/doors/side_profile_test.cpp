// The side profile base on a test line's profile: its path up the door edge
// and along a sloped top, mirroring, the bumper and vertical seal, size and
// placing rules, the material rule, colours and error pen, side objects,
// and its keys in a design file.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "modelbase/objects/slope.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "support/log_capture.h"
#include "test_door_style.h"
#include "test_line_parts.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace catalogue_doors_side_profile_test {

using zel::doors::base_profile;
using zel::doors::door;

using side_profiles = test_line::line_test;

// Copies the extrusion's path vertices out in order, so that a test can compare the whole path as
// one value. An empty path gives an empty vector.
std::vector<vector3<double>> path_of(const base_profile& p)
{
    std::vector<vector3<double>> points;
    for (unsigned i = 0; i < p.get_extrusion().path_size(); ++i) {
        points.push_back(p.get_extrusion().get_path_vertex(i));
    }
    return points;
}

// Does for the cross section what path_of does for the path. The section's points lie in x and z
// with y at 0, and their order counts, because mirroring and flipping both reverse it.
std::vector<vector3<double>> section_of(const base_profile& p)
{
    std::vector<vector3<double>> points;
    for (unsigned i = 0; i < p.get_extrusion().polygon_size(); ++i) {
        points.push_back(p.get_extrusion().get_polygon_vertex(i));
    }
    return points;
}

// Compares point by point with a tolerance, since expected values such as 23844.44 are rounded. A
// failing ASSERT leaves only this helper, so the calling test carries on with its next check.
void expect_path(const base_profile& p, const std::vector<vector3<double>>& expected, const char* what)
{
    const std::vector<vector3<double>> path = path_of(p);
    // The sizes must agree before the loop, which indexes both vectors with the same i.
    ASSERT_EQ(path.size(), expected.size()) << what;
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_NEAR(path[i].x, expected[i].x, 0.01) << what << " point " << i;
        EXPECT_NEAR(path[i].y, expected[i].y, 0.01) << what << " point " << i;
        EXPECT_NEAR(path[i].z, expected[i].z, 0.01) << what << " point " << i;
    }
}

// A door 9000 x 24000 of the test line with profiles 350 wide.
std::unique_ptr<door> door_9000()
{
    // make_door hands back a raw pointer that the caller has to own. The 350 applies to this
    // door's own profiles; a side_profile built on its own is 160 wide, and several tests below
    // rely on that difference.
    return std::unique_ptr<door>(test_line::make_door(9000, 350));
}

TEST_F(side_profiles, an_unsloped_profile_is_a_straight_bar_up_the_door_edge)
{
    const std::unique_ptr<door> d = door_9000();
    // A straight path has three points: the foot, the door height of 24000 and one more point 1
    // above it. The right profile's path has the same heights at x 9000, the door's width.
    expect_path(*d->get_side_profile(false), {{0, 0, 0}, {0, 24000, 0}, {0, 24001, 0}}, "left");
    expect_path(*d->get_side_profile(true), {{9000, 0, 0}, {9000, 24000, 0}, {9000, 24001, 0}}, "right");
}

// The slope takes 4000 off the door's 24000, so the upright part ends at 20000. The path then
// climbs until the slope ends or until it meets the other profile at 9000 - 350 = 8650, whichever
// comes first.
TEST_F(side_profiles, a_sloped_profile_runs_up_the_slope_to_the_door_height_or_the_other_profile)
{
    const struct
    {
        int dx;
        std::vector<vector3<double>> path;
        const char* what;
    } cases[] = {
        {3000,
         {{0, 0, 0}, {0, 20000, 0}, {3000, 24000, 0}, {6000, 20000, 0}},
         "8650 > 3000: up to the door height"},
        {9000,
         {{0, 0, 0}, {0, 20000, 0}, {8650, 23844.44, 0}, {17300, 20000, 0}},
         "8650 not above 9000: up to the right profile"},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<door> d = door_9000();
        // Index 0 slopes the left side and index 1 the right. The slope is set before the height,
        // so the path checked is the one that set_height leaves with the slope in place.
        d->set_slope(0, zel::slope(c.dx, 4000));
        base_profile* left = d->get_side_profile(false);
        left->set_height(20000);
        expect_path(*left, c.path, c.what);

        const std::unique_ptr<door> mirrored = door_9000();
        mirrored->set_slope(1, zel::slope(c.dx, 4000));
        base_profile* right = mirrored->get_side_profile(true);
        right->set_height(20000);
        // The right profile's expected path is the left one mirrored at x 0, so (3000, 24000)
        // becomes (-3000, 24000). Heights and point order stay the same.
        std::vector<vector3<double>> negated = c.path;
        for (vector3<double>& p : negated) {
            p.x = -p.x;
        }
        expect_path(*right, negated, c.what);
    }
}

// A profile that belongs to no door has no edge or slope to follow, so set_height must leave the
// two-point path as it was and must not fail.
TEST_F(side_profiles, without_a_door_the_shape_stays)
{
    test_line::side_profile loose;
    loose.set_height(20000);
    EXPECT_EQ(path_of(loose), (std::vector<vector3<double>>{{0, 0, 0}, {0, 1, 0}}))
        << "the line's placeholder";
}

// Sides 0 and 1 both mean the left orientation and side 2 the right one. Mirroring has to depend
// on a change of orientation and not on each call, or setting side 2 twice would turn the section
// back.
TEST_F(side_profiles, the_side_mirrors_the_section_when_the_orientation_changes)
{
    test_line::side_profile p;
    const std::vector<vector3<double>> left = section_of(p);
    // The section is an L, 160 wide and 340 deep with legs 20 thick. Negating x alone would turn
    // round the direction in which the outline runs; reversing the order of the points restores
    // it.
    const std::vector<vector3<double>> right = {{0, 0, 340},   {-20, 0, 340}, {-20, 0, 20},
                                                {-160, 0, 20}, {-160, 0, 0},  {0, 0, 0}};
    p.set_side(1);
    EXPECT_EQ(section_of(p), left) << "side 1 keeps the left orientation";
    p.set_side(2);
    EXPECT_EQ(section_of(p), right) << "x negated, the order reversed";
    p.set_side(2);
    EXPECT_EQ(section_of(p), right) << "no second mirroring";
    p.set_side(0);
    EXPECT_EQ(section_of(p), left) << "back to the left orientation";
}

// Flipping turns the section front to back within its depth of 340: a point at z 20 moves to 320
// and one at z 340 to 0. Unlike set_side, each call flips again, so two calls cancel out.
TEST_F(side_profiles, flipping_twice_gives_the_first_section_back)
{
    test_line::side_profile p;
    const std::vector<vector3<double>> first = section_of(p);
    p.flip();
    EXPECT_TRUE(p.is_flipped());
    EXPECT_EQ(section_of(p),
              (std::vector<vector3<double>>{
                  {0, 0, 0}, {20, 0, 0}, {20, 0, 320}, {160, 0, 320}, {160, 0, 340}, {0, 0, 340}}))
        << "z becomes the depth less z, the order reversed";
    p.flip();
    EXPECT_FALSE(p.is_flipped());
    EXPECT_EQ(section_of(p), first);
}

// F21: the new body of a flip keeps the colour's texture.
TEST_F(side_profiles, a_flipped_profile_keeps_its_colour_texture)
{
    // The colour needs the PROFILE_COLORS group, because a profile refuses a colour without it and
    // the test would stop at set_color.
    const refcount_ptr<zel::object_color> oak = test_colours::grouped_colour("COL_OAK", {"PROFILE_COLORS"});
    zel::object_color::texture_params texture;
    texture.texture_id = 17;
    oak->set_texture_params(texture);
    const std::unique_ptr<door> d = door_9000();
    base_profile* left = d->get_side_profile(false);
    ASSERT_TRUE(left->set_color(oak));
    // Makes sure that the texture was there before the flip; otherwise the check after it would
    // show nothing about keeping it.
    ASSERT_EQ(left->get_extrusion().get_texture_id(), 17u);
    left->flip();
    EXPECT_EQ(left->get_extrusion().get_texture_id(), 17u);
    EXPECT_TRUE(left->get_extrusion().texturing_enabled());
    EXPECT_EQ(left->get_extrusion().get_brush().get_color(), oak->get_draw_color());
    // The path is checked as well as the texture, since a new body that kept its colour could
    // still have lost the path along the door.
    expect_path(*left, {{0, 0, 0}, {0, 24000, 0}, {0, 24001, 0}}, "the flipped body follows the door edge");
}

// The bumper is 250 deep in a profile 340 deep, which leaves (340 - 250) / 2 = 45 on either side.
// On the right it starts at z 45. On the left it is turned by 180 degrees and reaches back from
// its position, so it is placed at 45 + 250 = 295 to fill the same space.
TEST_F(side_profiles, a_bumper_stands_centred_in_the_depth_turned_on_the_left_profile)
{
    const std::unique_ptr<door> d = door_9000();
    const struct
    {
        bool right;
        int z;
        double rotation;
    } cases[] = {{false, 45 + 250, 180.0}, {true, 45, 0.0}};
    for (const auto& c : cases) {
        base_profile* p = d->get_side_profile(c.right);
        // Bumper sides count from 0 for left and 1 for right, while the profile's own sides are 1
        // and 2. Passing get_side() of the profile here would be wrong.
        zel::doors::bumper* b = p->create_bumper(c.right ? 1 : 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->get_side(), c.right ? 1 : 0);
        EXPECT_EQ(b->get_size(), vector3<int>(250, 0, 250));
        // create_bumper only makes the bumper. Position, rotation and height are checked after
        // set_bumper, which attaches it to the profile.
        p->set_bumper(b);
        EXPECT_EQ(p->get_bumper(), b);
        EXPECT_TRUE(p->has_bumper());
        EXPECT_EQ(b->get_position(), vector3<int>(0, 0, c.z)) << c.right;
        EXPECT_EQ(b->get_rotation(), c.rotation) << c.right;
        EXPECT_EQ(b->get_height(), 24000) << "the profile's height";
        p->set_height(21000);
        EXPECT_EQ(b->get_height(), 21000) << "the bumper follows the profile's height";
    }
}

// F22 (D-32): the flag follows the bumper the profile carries, and is saved so.
TEST_F(side_profiles, a_removed_bumper_takes_its_flag_along)
{
    const std::unique_ptr<door> d = door_9000();
    base_profile* p = d->get_side_profile(false);
    p->set_bumper(p->create_bumper(0));
    ASSERT_TRUE(p->has_bumper());
    // Passing null removes the bumper and deletes it, so a pointer to the old one must not be used
    // after this call.
    p->set_bumper(nullptr);
    EXPECT_EQ(p->get_bumper(), nullptr);
    EXPECT_TRUE(p->get_child_objects().empty()) << "the bumper is deleted";
    EXPECT_FALSE(p->has_bumper());
    xml::tag element;
    p->write_to_xml(element);
    // The key is written even when the value is false, so a reader can tell "no bumper" from a
    // missing key.
    ASSERT_NE(element.get_subtag("has_bumper"), nullptr);
    EXPECT_FALSE(element.get_subtag("has_bumper")->get_value_as_bool());
}

// The flag chooses the z position: true puts the seal in front at -70, false puts it behind at
// 340, which is the profile's depth. The x of 150 is the same for both.
TEST_F(side_profiles, a_vertical_seal_stands_at_half_the_overlap_in_front_of_or_behind_the_profile)
{
    const std::unique_ptr<door> d = door_9000();
    base_profile* p = d->get_side_profile(false);
    auto* front = new zel::doors::brush_seal_ver(nullptr);
    p->set_brush_seal(front, true);
    EXPECT_EQ(p->get_brush_seal(), front);
    EXPECT_EQ(front->get_position(), vector3<int>(150, 0, -70));
    EXPECT_EQ(front->get_height(), 24000);
    auto* back = new zel::doors::brush_seal_ver(nullptr);
    // Setting a second seal deletes the first, so front is a dangling pointer from here on. The
    // child count of 1 below shows that the old seal was not left behind.
    p->set_brush_seal(back, false);
    EXPECT_EQ(p->get_brush_seal(), back);
    EXPECT_EQ(back->get_position(), vector3<int>(150, 0, 340));
    EXPECT_EQ(p->get_child_objects().size(), 1u) << "the old seal is deleted";
    p->set_brush_seal(nullptr, true);
    EXPECT_EQ(p->get_brush_seal(), nullptr);
    EXPECT_TRUE(p->get_child_objects().empty());
}

// set_size succeeds although it does not take over every value: the 999 given for width and depth
// is replaced by the line's 160 and 340, and only the height of 20000 is kept. Callers should read
// the size back.
TEST_F(side_profiles, the_width_and_depth_are_the_lines_and_the_height_is_free)
{
    test_line::side_profile p;
    ASSERT_TRUE(p.set_size(vector3<int>(999, 20000, 999)));
    EXPECT_EQ(p.get_size(), vector3<int>(160, 20000, 340));
    EXPECT_EQ(p.get_resize_axes(), vector3b(true, true, false));
    EXPECT_EQ(p.get_bottom_profile_inset(), 160) << "the profile's width";
    EXPECT_EQ(p.get_dust_brush_offset(), 20);
    EXPECT_FALSE(p.has_div_profile_inset());
    EXPECT_EQ(p.get_div_profile_inset(), 0);
}

// The position is an in and out parameter: x decides the side and is then replaced, while y and z
// are set to 0. The door's middle at 4500 already counts as right, so 4499 gives side 1 and 4500
// gives side 2.
TEST_F(side_profiles, placed_by_the_mouse_a_profile_takes_the_side_of_the_half_it_is_dropped_in)
{
    const std::unique_ptr<door> d = door_9000();
    const struct
    {
        int x;
        int side;
        // A right profile is placed by its left edge at 9000 - 160 = 8840. The 160 is the width of
        // the loose profile being placed, not the 350 of the profiles in the door.
        int placed_x;
    } cases[] = {{4499, 1, 0}, {4500, 2, 9000 - 160}, {0, 1, 0}, {8999, 2, 9000 - 160}};
    for (const auto& c : cases) {
        test_line::side_profile p;
        vector3<int> position(c.x, 700, 90);
        EXPECT_TRUE(p.adapt_placing_position(&p, position, d.get()));
        EXPECT_EQ(p.get_side(), c.side) << c.x;
        EXPECT_EQ(position, vector3<int>(c.placed_x, 0, 0)) << c.x;
    }
    // Only the right side is sloped, so the two sides differ in height: 24000 - 4000 = 20000 on
    // the right and the full 24000 on the left. The side must be set first, as it decides which
    // height is taken.
    d->set_slope(1, zel::slope(3000, 4000));
    test_line::side_profile right;
    right.set_side(2);
    vector3<int> size(160, 1, 340);
    EXPECT_TRUE(right.adapt_placing_size(&right, size, d.get()));
    EXPECT_EQ(size.y, 20000) << "the right side height";
    test_line::side_profile left;
    left.set_side(1);
    // The size is reset because the call for the right profile has overwritten its height; a left
    // profile that wrote nothing would otherwise go unnoticed less clearly.
    size = vector3<int>(160, 1, 340);
    EXPECT_TRUE(left.adapt_placing_size(&left, size, d.get()));
    EXPECT_EQ(size.y, 24000);
    // Another reference leaves the values as they are.
    vector3<int> position(5, 6, 7);
    EXPECT_TRUE(left.adapt_placing_position(&left, position, nullptr));
    EXPECT_EQ(position, vector3<int>(5, 6, 7));
}

// The right profile's path runs along x 9000, but its box has to cover the material inside the
// door, so it starts at 9000 - 350 = 8650. The left profile's box starts at x 0.
TEST_F(side_profiles, the_collision_box_of_a_right_profile_reaches_into_the_door)
{
    const std::unique_ptr<door> d = door_9000();
    const std::vector<zel::collision_box> right = d->get_side_profile(true)->get_collision_boxes();
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].get_position(), vector3<double>(9000 - 350, 0, 0));
    EXPECT_EQ(right[0].get_size(), vector3<double>(350, 24000, 340));
    const std::vector<zel::collision_box> left = d->get_side_profile(false)->get_collision_boxes();
    EXPECT_EQ(left[0].get_position(), vector3<double>(0, 0, 0));
}

// The amount taken off depends on the colour's material group: 20 without a colour, 15 for
// MATERIAL_4+5MM, 5 for MATERIAL_6MM and nothing for a colour in neither group. No colour and a
// colour without a group are therefore different cases.
TEST_F(side_profiles, the_material_rule_reduces_a_value_by_the_fillings_material)
{
    const auto thin = test_colours::grouped_colour("COL_THIN", {"MATERIAL_4+5MM"});
    const auto six = test_colours::grouped_colour("COL_SIX", {"MATERIAL_6MM"});
    const auto plain = test_colours::grouped_colour("COL_PLAIN");
    test_line::side_profile p;
    EXPECT_EQ(p.adjust_for_material(240, {}), 220);
    EXPECT_EQ(p.adjust_for_material(240, thin), 225);
    EXPECT_EQ(p.adjust_for_material(240, six), 235);
    EXPECT_EQ(p.adjust_for_material(240, plain), 240);
}

TEST_F(side_profiles, a_profile_takes_only_profile_colours_and_draws_its_error_in_red)
{
    const auto alu = test_colours::grouped_colour("COL_ALU", {"PROFILE_COLORS"});
    const auto oak = test_colours::grouped_colour("COL_OAK");
    test_line::side_profile p;
    EXPECT_TRUE(p.set_color(alu));
    // A refused colour gives false and leaves the earlier one in place, which the next two checks
    // confirm for both the stored colour and the brush.
    EXPECT_FALSE(p.set_color(oak));
    EXPECT_EQ(p.get_color(), alu);
    EXPECT_EQ(p.get_extrusion().get_brush().get_color(), alu->get_draw_color());
    p.set_error_state(1);
    EXPECT_EQ(p.get_extrusion().get_pen(), graphics::pen(graphics::color(255, 0, 0), 2));
    p.reset_error_state();
    // The pen after a reset is worked out from the current brush, so it fits the colour set above
    // and is not a fixed default.
    EXPECT_EQ(p.get_extrusion().get_pen(), zel::get_normal_pen(p.get_extrusion().get_brush()));
    // Clearing comes last because the checks above need the group to exist. The colour itself
    // stays valid, being held by the counted pointer alu.
    zel::clear_color_repositories();
    test_line::side_profile no_group;
    EXPECT_FALSE(no_group.set_color(alu)) << "without the group every colour is refused";
}

// One extrusion is published twice, under categories 34 and 10, and the outline separately under
// 18. The pointers are compared, so the profile must publish its own members and not copies. The
// checks also fix the order of the entries.
TEST_F(side_profiles, the_body_is_shown_in_the_front_and_3d_views_and_its_section_in_the_plan)
{
    const std::unique_ptr<door> d = door_9000();
    base_profile* p = d->get_side_profile(false);
    const auto& published = p->get_published_primitives();
    ASSERT_EQ(published.size(), 3u);
    EXPECT_EQ(published[0].primitive, &p->get_extrusion());
    EXPECT_EQ(published[0].category, 34u);
    EXPECT_EQ(published[1].primitive, &p->get_extrusion());
    EXPECT_EQ(published[1].category, 10u);
    EXPECT_EQ(published[2].primitive, &p->get_outline());
    EXPECT_EQ(published[2].category, 18u);
    EXPECT_EQ(p->get_outline().size(), 6u) << "the section at the foot";
}

// A side object 220 wide beside the profile.
class side_object : public zel::doors::doorprofile_sideobject
{
public:
    side_object() : doorprofile_sideobject(nullptr) {}
    zel::object* do_clone() const override { return new side_object(*this); }
    std::string class_id() const override { return "test_side_object"; }
    int get_depth_offset(const base_profile*) const override { return 2; }
    // This width is what get_side_offset reports for the profile, and it also sets the far end of
    // the object at 220 + 220 = 440.
    int get_side_width() const override { return 220; }
};

// Adding a side object asks the door for a new layout, which moves the profile in by the object's
// width. The slope then has to be followed from that new position, so the object's height depends
// on where the profile stands.
TEST_F(side_profiles, a_side_object_sets_the_profile_in_and_follows_the_sloped_door)
{
    const std::unique_ptr<door> d = door_9000();
    base_profile* left = d->get_side_profile(false);
    EXPECT_EQ(left->get_side_offset(), 0);
    auto* beside = new side_object;
    ASSERT_TRUE(left->add_object(beside));
    EXPECT_TRUE(d->get_flag(zel::doors::FLAG_RECALC_SIZE_AND_POSITION))
        << "the door lays its parts out again";
    EXPECT_EQ(left->collect_side_objects(), (std::vector<zel::doors::doorprofile_sideobject*>{beside}));
    EXPECT_EQ(left->get_side_offset(), 220);
    d->set_slope(0, zel::slope(3000, 4500));
    // 19500 is the door height of 24000 less the slope's 4500, the height at which the slope
    // starts on the left.
    left->set_height(19500);
    ASSERT_EQ(left->get_position().x, 220) << "the door sets the profile in by the side object";
    // The object's x is relative to the profile, so 0 here means 220 in the door, and its other
    // end lies at 440.
    ASSERT_EQ(beside->get_position().x, 0);
    // Shows that the two ends really differ in height; if they were equal, the next check would
    // pass whichever end was used. The slope rises 1.5 per unit, so the end at 440 is 330 higher.
    EXPECT_GT(d->get_height_at_xpos(440), d->get_height_at_xpos(220));
    EXPECT_EQ(beside->get_height(), d->get_height_at_xpos(440)) << "the higher of its two ends on the slope";
    // A marked object is left out of the sum at once, before it is actually deleted.
    beside->mark_for_delete(true);
    EXPECT_EQ(left->get_side_offset(), 0) << "one marked for deletion counts no more";
}

// accept_object only answers whether a child would be allowed and takes nothing over, which is why
// objects on the stack can be passed. Null is answered with false.
TEST_F(side_profiles, only_standard_dust_brushes_are_accepted_as_children)
{
    test_line::side_profile p;
    class dust_brush : public zel::doors::std_dust_brush
    {
    public:
        dust_brush() : std_dust_brush(nullptr) {}
        zel::object* do_clone() const override { return new dust_brush(*this); }
        std::string class_id() const override { return "test_dust_brush"; }
    } brush;
    zel::doors::fixed_grip grip(nullptr);
    EXPECT_TRUE(p.accept_object(&brush));
    EXPECT_FALSE(p.accept_object(&grip));
    EXPECT_FALSE(p.accept_object(nullptr));
}

// A flipped right profile with a bumper and a seal, written and read back.
TEST_F(side_profiles, written_and_read_back_a_profile_finds_its_bumper_and_seal_again)
{
    // Profiles of the line's own width, which the design does not hold.
    const std::unique_ptr<door> d(test_line::make_door(9000));
    base_profile* right = d->get_side_profile(true);
    right->set_bumper(right->create_bumper(1));
    right->set_brush_seal(new zel::doors::brush_seal_ver(nullptr), false);
    // The flip comes after the bumper and seal are attached, so the file has to carry the flipped
    // state together with both children.
    right->flip();
    const std::string written = test_door_style::xml_text_of(*d);

    // The capture starts after writing, so the empty log required below speaks for the reading
    // alone.
    zeltest::log_capture log;
    xml::tag parsed;
    parsed.parse(written, xml::ignore_whitespace_between_elements);
    test_line::door back;
    back.read_from_xml(parsed, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    EXPECT_TRUE(log.lines().empty()) << log.text();
    // Writing the door again and comparing the text finds any key lost or changed on reading,
    // beyond the ones checked one by one below.
    EXPECT_EQ(test_door_style::xml_text_of(back), written);
    base_profile* read = back.get_side_profile(true);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->get_side(), 2);
    EXPECT_TRUE(read->is_flipped());
    EXPECT_EQ(section_of(*read), section_of(*right));
    ASSERT_NE(read->get_bumper(), nullptr);
    // The bumper is stored as a child and also named by its id. The parent check proves that the
    // profile found its own child again.
    EXPECT_EQ(read->get_bumper()->get_parent(), read);
    EXPECT_EQ(read->get_bumper()->get_side(), 1);
    EXPECT_TRUE(read->has_bumper());
    ASSERT_NE(read->get_brush_seal(), nullptr);
    EXPECT_EQ(read->get_brush_seal()->get_parent(), read);

    // A copy names its own copied children.
    std::unique_ptr<zel::object> copy(right->clone());
    auto* profile_copy = static_cast<base_profile*>(copy.get());
    ASSERT_NE(profile_copy->get_bumper(), nullptr);
    EXPECT_EQ(profile_copy->get_bumper()->get_parent(), profile_copy);
    EXPECT_NE(profile_copy->get_bumper(), right->get_bumper());
    ASSERT_NE(profile_copy->get_brush_seal(), nullptr);
    EXPECT_EQ(profile_copy->get_brush_seal()->get_parent(), profile_copy);
    EXPECT_TRUE(profile_copy->is_flipped());
    EXPECT_EQ(profile_copy->get_side(), 2);
}

// Each fault in the profile's element must be reported by key and must not stop the loading, so
// the door's other parts are still there afterwards.
TEST_F(side_profiles, a_damaged_design_loads_the_profile_and_tells_what_it_lacks)
{
    const std::unique_ptr<door> d = door_9000();
    base_profile* left = d->get_side_profile(false);
    // The bumper makes the writer put out a true has_bumper, which the test needs for the
    // contradiction it builds below.
    left->set_bumper(left->create_bumper(0));
    xml::tag element;
    d->write_to_xml(element);
    // The left profile's element: no "side", a bumper id naming nothing, a seal id naming nothing.
    xml::tag* profile = nullptr;
    // Finds the profile by its id, so the test does not depend on the order of the door's
    // children. A child without an mb_id is passed over.
    for (xml::tag* child : element.get_subtag("mb_children")->get_subtags()) {
        const xml::tag* id = child->get_subtag("mb_id");
        if (id && id->get_value() == left->get_id()) {
            profile = child;
        }
    }
    ASSERT_NE(profile, nullptr);
    profile->get_subtag("bumper")->set_value(std::string("bumper_gone"));
    profile->get_subtag("brush")->set_value(std::string("seal_gone"));
    // Renaming a key makes it missing for the reader while the rest of the element stays as
    // written.
    profile->get_subtag("side")->set_name("side_of_another_writer");
    // Hiding the list of children takes the bumper away while has_bumper remains true, which leads
    // to the message that the profile carries none.
    profile->get_subtag("mb_children")->set_name("children_of_another_writer");

    zeltest::log_capture log;
    test_line::door back;
    back.read_from_xml(element, zel::version("1.4.1.0"), zel::version("1.21.13.0"));
    EXPECT_NE(log.text().find("key side: missing"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("key bumper: \"bumper_gone\" names no bumper"), std::string::npos)
        << log.text();
    EXPECT_NE(log.text().find("key has_bumper: true while the profile carries none"), std::string::npos)
        << log.text();
    EXPECT_NE(log.text().find("key brush: \"seal_gone\" names no brush seal"), std::string::npos)
        << log.text();
    // The right profile, the filling and the bottom profile were left undamaged, so each must be
    // found.
    EXPECT_NE(back.get_side_profile(true), nullptr) << "the rest of the door is read";
    EXPECT_NE(back.get_filling(), nullptr);
    EXPECT_NE(back.get_bottom_profile(), nullptr);
}

} // namespace catalogue_doors_side_profile_test
