// The door's own layout, checks and dividers: the filling between the
// profiles by their margins (D-31), the profiles along the edges and the
// slopes, the depth by track, dividers kept in place for older files, the
// outer edges, the placing rules; the checks of the straight section, the
// height and a too wide door, their bits among another pass's (D-2); the
// texts; dividers cutting segments and the two faces of a double filling.
#include "../grouped_colour.h"
#include "catalogue/base/flag_names.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_top_profile.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "door_frame_fixture.h"
#include "modelbase/objects/frames.h"
#include "modelbase/translation_repository.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace catalogue_doors_door_layout_test {

using catalogue_doubles::div_profile_double;
using catalogue_doubles::segment_double;
using zel::doors::door;
using zel::doors::segmented_filling;

// A side profile of the test style whose margin and side offset are set
// here, and that can fail when its width is read.
class settable_profile : public test_door_style::side_profile
{
public:
    // Copies margin, offset and fails along with the rest, so a clone of this profile answers with
    // the same settings as the one it was taken from.
    zel::object* do_clone() const override { return new settable_profile(*this); }
    int get_filling_insertion(const refcount_ptr<zel::object_color>&) const override { return margin; }
    int get_side_offset() const override { return offset; }
    int get_profile_width() const override
    {
        // The switch is read at each call, so a test can hand over a working profile, let the door
        // lay itself out with it, and make the width fail afterwards.
        if (fails) {
            throw std::runtime_error("the profile's table is missing");
        }
        return 350;
    }
    // How far in from the door edge the filling begins. With the width of 350, a margin of 100
    // leaves 250 of the profile lying over the filling.
    int margin = 100;
    // Distance the profile stands in from the door edge. It adds to the margin: 60 and 100 put the
    // filling at 160.
    int offset = 0;
    bool fails = false;
};

class test_bumper : public model_stubs::object_stub<zel::doors::bumper>
{
public:
    test_bumper() : object_stub(nullptr) {}
};

class tarvel_divider : public model_stubs::div_profile_stub<zel::doors::div_profile_tarvel>
{
public:
    // The 200 is the height across the cut; a segment that follows this divider therefore starts
    // at its position plus 200.
    tarvel_divider() : div_profile_stub(nullptr) { set_size(vector3<int>(1000, 200, 40)); }
    // Without its own clone the copies that a filling makes would not be of this class, and the
    // cast to tarvel_divider on the front's dividers would give null.
    zel::object* do_clone() const override { return new tarvel_divider(*this); }
    std::string class_id() const override { return "test_tarvel_divider"; }
};

// The first argument is the place along the direction being divided: y for a horizontal divider, x
// for a vertical one. The caller owns the result until a filling takes it, so a divider that
// serves merely as a template has to be held in a unique_ptr.
div_profile_double* divider_at(int y, bool vertical = false)
{
    auto* d = new div_profile_double;
    d->set_vertical(vertical);
    d->set_size(vertical ? vector3<int>(200, 1000, 40) : vector3<int>(1000, 200, 40));
    d->set_position(vertical ? vector3<int>(y, 0, 0) : vector3<int>(0, y, 0));
    return d;
}

// With the default empty colour set_color is not called at all, and the segment stays without
// colour.
segment_double* segment_at(int y, const refcount_ptr<zel::object_color>& colour = {})
{
    auto* s = new segment_double;
    s->set_position(vector3<int>(0, y, 0));
    if (colour) {
        s->set_color(colour);
    }
    return s;
}

struct door_layout : ::testing::Test
{
    // The door has no line and no group around it, so its own limits and margins apply. Settings
    // of the style, such as with_top_profile, must be made before this call, because the parts are
    // built here.
    std::unique_ptr<door> built(int width = 8000, int height = 24000)
    {
        std::unique_ptr<door> d(style.build_door());
        d->set_size(vector3<int>(width, height, 350));
        return d;
    }
    // Members are constructed in this order and destroyed in reverse, so the style files are there
    // before the factory and outlive it.
    door_frame_fixture::test_style_files files;
    test_door_style::factory style;
};

// ---- Layout ----

// A side profile 350 wide whose filling margin is 100 (the test style's)
// puts the filling 100 in from the door edge and covers 250 of it; the
// bottom profile's margin 40 is the height of the filling's lower edge, and
// the bottom profile runs between the side profiles.
TEST_F(door_layout, the_filling_lies_within_the_profiles_margins)
{
    const std::unique_ptr<door> d = built();
    const zel::doors::filling* f = d->get_filling();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->get_position(), vector3<int>(100, 40, 0));
    EXPECT_EQ(f->get_width(), 8000 - 100 - 100);
    // 24000 - 40 - 165 = 23795, which the segment's height below starts from: 23795 - 15 = 23780.
    EXPECT_EQ(f->get_height(), 24000 - 40 - 165) << "no top profile: the door's top margin 165";
    const vector3<int> centre(f->get_width() / 2, f->get_height() / 2, 0);
    // Asked at the middle of the filling, where side 0 is the left and side 1 the right: 350 - 100
    // = 250 on both.
    EXPECT_EQ(f->get_inset(0, f, centre), 250) << "the profile covers its width less the margin";
    EXPECT_EQ(f->get_inset(1, f, centre), 250);
    EXPECT_EQ(d->get_side_profile(false)->get_position().x, 0);
    // The right profile's origin lies on the door's right edge itself, not 350 further in, so its
    // position is the full door width.
    EXPECT_EQ(d->get_side_profile(true)->get_position().x, 8000);
    EXPECT_EQ(d->get_side_profile(true)->get_height(), 24000);
    EXPECT_EQ(d->get_bottom_profile()->get_position().x, 350) << "the left profile's width is its bottom inset";
    EXPECT_EQ(d->get_bottom_profile()->get_width(), 8000 - 350 - 350);
    const auto* segmented = dynamic_cast<const segmented_filling*>(f);
    ASSERT_NE(segmented, nullptr);
    const zel::doors::segment* only = segmented->get_segment(0);
    EXPECT_EQ(only->get_position(), vector3<int>(0, 0, 0));
    EXPECT_EQ(only->get_size().x, 7800);
    EXPECT_EQ(only->get_size().y, f->get_height() - 15) << "the top margin of a segment without colour";
}

TEST_F(door_layout, an_object_beside_the_left_profile_moves_the_profile_and_the_filling)
{
    const std::unique_ptr<door> d = built();
    auto* left = new settable_profile;
    left->offset = 60;
    left->set_side(1);
    // Taking the profile lays the door out at once: no set_size follows before the positions are
    // read. The side and the offset are therefore set beforehand.
    d->set_side_profile(left);
    EXPECT_EQ(left->get_position().x, 60);
    EXPECT_EQ(d->get_filling()->get_position().x, 160);
    // Only the left side gives way: 8000 - 160 - 100 = 7740, with the right margin still the
    // style's 100.
    EXPECT_EQ(d->get_filling()->get_width(), 8000 - 160 - 100);
}

TEST_F(door_layout, a_door_without_line_stands_by_its_track_and_takes_its_own_depth)
{
    const std::unique_ptr<door> d = built();
    // The track alone settles z here, since there is no group or line to ask. Depth comes out as
    // 410 although the door was built with 350.
    d->set_track_index(2);
    EXPECT_EQ(d->get_position().z, 980);
    EXPECT_EQ(d->get_position().y, 0);
    EXPECT_EQ(d->get_depth(), 410);
    d->set_size(vector3<int>(8000, 30000, 350));
    EXPECT_EQ(d->get_height(), 28000) << "no line: at most 28000";
    vector3<int> p(10, 20, 30);
    // Without a parent the position is refused. With a group it is accepted and y alone is
    // changed: (10, 20, 30) becomes (10, 0, 30), so the door stands on the group's floor.
    EXPECT_FALSE(d->adapt_placing_position(d.get(), p, nullptr));
    zel::doors::door_group group(nullptr);
    group.set_size(vector3<int>(20000, 23000, 600));
    EXPECT_TRUE(d->adapt_placing_position(d.get(), p, &group));
    EXPECT_EQ(p, vector3<int>(10, 0, 30));
    // The height of 1000 is deliberately far from the group's, to show that it is replaced by
    // 23000 and not merely limited.
    vector3<int> size(8000, 1000, 350);
    EXPECT_FALSE(d->adapt_placing_size(d.get(), size, d.get())) << "only in a door group";
    EXPECT_TRUE(d->adapt_placing_size(d.get(), size, &group));
    EXPECT_EQ(size.y, 23000);
}

TEST_F(door_layout, a_slope_reaching_the_far_profile_lets_it_stand_a_margin_higher)
{
    const std::unique_ptr<door> d = built();
    // The slope ends at 7800 while the right profile begins at 7650, so the profile's inner edge
    // is still under the slope, about 2000 * 150 / 7800 = 38 below the top.
    d->set_slope(0, zel::slope(7800, 2000));
    const zel::doors::base_profile* right = d->get_side_profile(true);
    const int inner = d->get_height_at_xpos(8000 - 350);
    ASSERT_LT(inner, 24000);
    // The profile may rise 30 above the height at its inner edge, but not above the door at its
    // outer edge: roughly 23962 + 30 = 23992, which stays below 24000.
    EXPECT_EQ(right->get_height(), std::min(inner + 30, d->get_height_at_xpos(8000)));
    const zel::doors::base_profile* left = d->get_side_profile(false);
    // The left profile gets no such margin. It takes the lower of the heights at its two edges,
    // which keeps it under the slope over its whole width.
    EXPECT_EQ(left->get_height(), std::min(d->get_height_at_xpos(0), d->get_height_at_xpos(350)));
}

TEST_F(door_layout, a_top_profile_between_slopes_wider_than_the_door_has_no_width)
{
    // Has to come before built(), which makes the door with or without a top profile.
    style.with_top_profile = true;
    const std::unique_ptr<door> d = built();
    ASSERT_NE(d->get_top_profile(), nullptr);
    EXPECT_EQ(d->get_top_profile()->get_width(), 8000 - 350 - 350);
    // The two slopes need 5000 + 5000 = 10000 of a door 8000 wide. The rest would be -2000, and
    // the width must stop at 0 instead of turning negative; the position still follows the end of
    // the left slope.
    d->set_shape(d->get_size(), zel::slope(5000, 1000), zel::slope(5000, 1000));
    EXPECT_EQ(d->get_top_profile()->get_width(), 0);
    EXPECT_EQ(d->get_top_profile()->get_position().x, 5000);
}

// A door of an older file (its filling width reckoned anew) whose width
// does not change keeps its vertical dividers where they stand on the door
// when the filling's margin moves.
TEST_F(door_layout, an_older_door_keeps_its_dividers_when_only_the_filling_margin_moves)
{
    // Both runs make the same changes and differ in the flag alone, so the different divider
    // positions can come from nothing else.
    for (bool older : {false, true}) {
        const std::unique_ptr<door> d = built();
        auto* left = new settable_profile;
        left->set_side(1);
        d->set_side_profile(left);
        // The 1000 does not survive: a lone vertical divider is put in the middle of the filling,
        // its origin half its width of 200 before the centre.
        const std::unique_ptr<div_profile_double> templ(divider_at(1000, true));
        d->add_div_profile(templ.get());
        auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->get_div_profile_count(), 1u);
        // Carries the divider's origin into door coordinates. Its position within the filling
        // would not do, as the filling itself moves when the margin changes.
        const int on_door = zel::transform_coords(vector3<int>(), f->get_div_profile(0), d.get()).x;
        // 100 + 3900 - 100 = 3900 on the door.
        EXPECT_EQ(on_door, 100 + 7800 / 2 - 100) << "spread evenly";
        if (older) {
            d->set_flag(zel::doors::FLAG_FILLING_WIDTH_CALC_CHANGED_IN_NEW_VERSION);
        }
        // Changing the margin does not lay anything out. The set_size after it does, and it
        // changes the height from 24000 to 23000 while the width stays 8000, which is the case the
        // flag is for.
        left->margin = 150;
        d->set_size(vector3<int>(8000, 23000, 350));
        ASSERT_EQ(f->get_position().x, 150);
        const int after = zel::transform_coords(vector3<int>(), f->get_div_profile(0), d.get()).x;
        if (older) {
            EXPECT_EQ(after, on_door) << "kept on the door";
        } else {
            // The filling is now 8000 - 150 - 100 = 7750 wide, so the new middle is 150 + 3875 -
            // 100 = 3925, against 3900 for the divider that is kept.
            EXPECT_EQ(after, 150 + 7750 / 2 - 100) << "spread again";
        }
        EXPECT_FALSE(d->get_flag(zel::doors::FLAG_DOOR_NO_WIDTH_CHANGE)) << "the hint lasts for the layout only";
    }
}

TEST_F(door_layout, the_outer_edges_take_in_the_bumpers)
{
    door_frame_fixture::test_system s(20000, 25000);
    s.group->create_doors(nullptr, -1);
    door* d = s.group->get_door(1);
    auto* bumper = new test_bumper;
    bumper->set_size(vector3<int>(250, 1000, 250));
    // The bumper fills -250 to 0, just outside the door's left edge. It hangs on the left profile,
    // whose origin is at that edge, so the same numbers hold for the door.
    bumper->set_position(vector3<int>(-250, 0, 0));
    d->get_side_profile(false)->add_child_object(bumper);
    EXPECT_EQ(d->get_outer_edge(0), -250);
    EXPECT_EQ(d->get_outer_edge(1), d->get_width()) << "no bumper on the right";
    EXPECT_EQ(d->get_outer_edge_in_group(0), d->get_position().x - 250);
    // The point is given in the door's coordinates; x = 30000 is past any part of a door in a
    // system 20000 wide and must give null, not the nearest segment.
    EXPECT_EQ(d->get_segment_at(1000, 0), d->get_segments().front());
    EXPECT_EQ(d->get_segment_at(30000, 0), nullptr);
}

TEST_F(door_layout, a_door_reaches_into_the_ceiling_rail_when_its_top_passes_the_rails_foot)
{
    door_frame_fixture::test_system s(20000, 25000);
    // The clearance is taken off the system's height: 25000 - 600 = 24400. It reaches the doors
    // through update_parts, so that call must follow each change of the line's value.
    s.line.top_clearance = 600;
    s.frame->update_parts();
    s.group->create_doors(nullptr, -1);
    EXPECT_FALSE(s.group->get_door(0)->reaches_into_ceiling_rail()) << "24400 below the rail's 24500";
    // The doors are not created again; update_parts alone brings the new top of 25000 - 200 =
    // 24800 to them.
    s.line.top_clearance = 200;
    s.frame->update_parts();
    EXPECT_TRUE(s.group->get_door(0)->reaches_into_ceiling_rail()) << "24800";
}

// ---- Checks ----

struct door_checks : door_layout
{
    // Tests the one bit, so other errors on the same object do not disturb the answer. A null
    // object counts as not marked, which means that a missing part fails where a mark is expected
    // but passes where none is.
    static bool marked(const zel::object* o, int bit) { return o && (o->get_error_state() & bit) != 0; }
};

TEST_F(door_checks, a_slope_that_leaves_too_short_a_straight_top_marks_the_door_and_its_profiles)
{
    // On a door 3000 wide, 2000 leaves 1000 straight and is marked. 2700 and 3000 end beyond 2650,
    // the right profile's inner edge, so no straight top is left between the profiles, and these
    // are not marked; nor is a door without slope.
    const struct
    {
        int dx;
        bool marked;
    } cases[] = {{2000, true}, {2700, false}, {3000, false}, {0, false}};
    for (const auto& c : cases) {
        // A new door for each case, so that no mark is carried over from the one before.
        const std::unique_ptr<door> d = built(3000);
        d->set_slope(0, zel::slope(c.dx, 1000));
        for (const zel::object* o : {static_cast<const zel::object*>(d.get()),
                                     static_cast<const zel::object*>(d->get_bottom_profile()),
                                     static_cast<const zel::object*>(d->get_side_profile(false)),
                                     static_cast<const zel::object*>(d->get_side_profile(true))}) {
            EXPECT_EQ(marked(o, zel::doors::ERR_DOOR_MIN_STRAIGHT_SECTION), c.marked) << c.dx;
        }
        EXPECT_FALSE(marked(d->get_segments().front(), zel::doors::ERR_DOOR_MIN_STRAIGHT_SECTION))
            << "segments are not marked";
        if (c.marked) {
            EXPECT_EQ(d->get_error_msg_id(), "ERR_DOOR_MIN_STRAIGHT_SECTION");
        }
    }
}

TEST_F(door_checks, a_low_door_marks_every_part_and_its_key_comes_last)
{
    const std::unique_ptr<door> d = built(3000, 3000);
    // Adds the second error to the one the height of 3000 gives: the slope leaves 3000 - 2000 =
    // 1000 straight. Both bits stand together, while the message key is the height's.
    d->set_slope(0, zel::slope(2000, 1000));
    EXPECT_TRUE(marked(d.get(), zel::doors::ERR_DOOR_MIN_STRAIGHT_SECTION));
    EXPECT_TRUE(marked(d.get(), zel::doors::ERR_DOOR_MIN_HEIGHT));
    EXPECT_EQ(d->get_error_msg_id(), "ERR_DOOR_MIN_HEIGHT");
    // Unlike the straight section's error, this one goes to the segments too.
    EXPECT_TRUE(marked(d->get_segments().front(), zel::doors::ERR_DOOR_MIN_HEIGHT));
    EXPECT_TRUE(marked(d->get_side_profile(true), zel::doors::ERR_DOOR_MIN_HEIGHT));
    const int states = d->get_error_state();
    // Repeated checks must neither add the keys to the list again nor switch a bit off, as a
    // toggle would.
    d->validate();
    d->validate();
    EXPECT_EQ(d->get_error_state(), states) << "twice is once";
    EXPECT_EQ(d->get_number_of_error_ids_in_list(), 2) << "each key once";
    // Height and slopes change in one call, which removes both causes together; the bits must then
    // go from the door and from its parts.
    d->set_shape(vector3<int>(3000, 24000, 350), zel::slope(), zel::slope());
    EXPECT_EQ(d->get_error_state(), 0);
    EXPECT_EQ(d->get_segments().front()->get_error_state(), 0);
}

// Another pass's error on a part stays through the door's checks (D-2).
TEST_F(door_checks, the_checks_set_and_clear_only_their_own_bits)
{
    const std::unique_ptr<door> d = built(3000, 3000);
    zel::doors::segment* s = d->get_segments().front();
    // Bit 4 is set by hand in place of another pass. The door's checks have to combine their bits
    // with it, not assign the state anew.
    s->set_error_state(4);
    s->set_error_msg_id("ERR_SEGMENT_OWN");
    d->validate();
    EXPECT_EQ(s->get_error_state(), 4 | zel::doors::ERR_DOOR_MIN_HEIGHT);
    d->set_shape(vector3<int>(3000, 24000, 350), zel::slope(), zel::slope());
    EXPECT_EQ(s->get_error_state(), 4) << "the segment's own error stays";
    // The flag takes effect with the next validate, which is why the call follows. The height is
    // in order by now, so the new error is the only one of the door's own.
    d->set_flag(zel::doors::FLAG_WIDE_UNSEGMENTED_WITHOUT_GLASS);
    d->validate();
    EXPECT_EQ(s->get_error_state(), 4 | zel::doors::ERR_UNSEGMENTED_WITHOUT_GLASS);
    EXPECT_EQ(d->get_error_msg_id(), "ERR_UNSEGMENTED_WITHOUT_GLASS");
}

TEST_F(door_checks, a_check_that_fails_is_told)
{
    const std::unique_ptr<door> d = built();
    auto* left = new settable_profile;
    left->set_side(1);
    d->set_side_profile(left);
    // Switched on only after the profile is in place, so the failure falls into validate and not
    // into the layout. The exception must not leave validate, and its text has to reach the log
    // exactly once.
    left->fails = true;
    zeltest::log_capture log;
    d->validate();
    EXPECT_EQ(log.count("the profile's table is missing"), 1) << log.text();
    left->fails = false;
}

TEST_F(door_checks, the_door_warns_of_transparent_glass_in_its_extra_text)
{
    const std::unique_ptr<door> d = built();
    const auto clear = test_colours::grouped_colour("GLASS_CLEAR", {"GLASS_TRANSPARENT"});
    EXPECT_EQ(d->get_extra_text(), "");
    // The text follows from the segment's colour when it is asked for; neither a layout nor
    // validate is called in between.
    d->get_segments().front()->set_color(clear);
    EXPECT_EQ(d->get_extra_text(), catalogue_translations.get_string("WARNING_TRANSPARENT_GLASS_OVERLAP"));
    EXPECT_EQ(d->get_display_name(), catalogue_translations.get_string("ODN_DOOR"));
}

// ---- Dividers ----

TEST_F(door_layout, a_divider_cuts_the_segment_it_falls_into_with_a_copy_of_it)
{
    const auto red = test_colours::grouped_colour("RED");
    const auto green = test_colours::grouped_colour("GREEN");
    const std::unique_ptr<door> d = built();
    auto* f = new segmented_filling(nullptr);
    f->add_segment(segment_at(0, red));
    f->add_segment(segment_at(8000, green));
    f->add_segment(segment_at(16000, red));
    // Each divider is 200 high and centred on a boundary: 7900 + 100 = 8000 and 15900 + 100 =
    // 16000.
    f->add_div_profile(divider_at(7900));
    f->add_div_profile(divider_at(15900));
    d->set_filling(f);
    ASSERT_EQ(f->get_segment(1)->get_color(), green);
    // 12000 lies in the middle segment, between 8000 and 16000. Green there and red on both sides
    // show which segment was copied.
    const std::unique_ptr<div_profile_double> templ(divider_at(12000));
    d->add_div_profile(templ.get());
    ASSERT_EQ(f->get_segment_count(), 4u);
    EXPECT_EQ(f->get_div_profile_count(), 3u);
    EXPECT_EQ(f->get_segment(1)->get_color(), green);
    EXPECT_EQ(f->get_segment(2)->get_color(), green) << "the copy of the cut segment";
    EXPECT_EQ(f->get_segment(3)->get_color(), red);
    EXPECT_EQ(templ->get_parent(), nullptr) << "the divider given stays the caller's";
}

TEST_F(door_layout, a_divider_for_the_back_goes_into_the_back_filling)
{
    style.double_filling = true;
    const std::unique_ptr<door> d = built();
    auto* pair = dynamic_cast<zel::doors::double_filling*>(d->get_filling());
    ASSERT_NE(pair, nullptr);
    const std::unique_ptr<div_profile_double> templ(divider_at(12000));
    // The flag on the template picks the face; the front must stay undivided.
    templ->set_flag(zel::FLAG_DOUBLE_FILLING_BACK);
    d->add_div_profile(templ.get());
    EXPECT_EQ(static_cast<segmented_filling*>(pair->get_filling(true))->get_div_profile_count(), 1u);
    EXPECT_EQ(static_cast<segmented_filling*>(pair->get_filling(false))->get_div_profile_count(), 0u);
}

TEST_F(door_layout, a_tarvel_divider_for_an_undivided_face_copies_the_other_faces_dividers)
{
    style.double_filling = true;
    const std::unique_ptr<door> d = built();
    auto* pair = dynamic_cast<zel::doors::double_filling*>(d->get_filling());
    ASSERT_NE(pair, nullptr);
    auto* back = static_cast<segmented_filling*>(pair->get_filling(true));
    auto* front = static_cast<segmented_filling*>(pair->get_filling(false));
    // Each divider is followed by a segment starting at its upper edge, y + 200, which keeps the
    // back at one segment more than dividers.
    for (int y : {7900, 15900}) {
        auto* divider = new tarvel_divider;
        divider->set_position(vector3<int>(0, y, 0));
        back->add_div_profile(divider);
        back->add_segment(segment_at(y + 200));
    }
    ASSERT_EQ(back->get_div_profile_count(), 2u);
    tarvel_divider templ;
    // The template's own 4000 must not turn up in the front: it gets the back's two dividers and
    // not a third. The template lives on the stack, so the filling may only take copies.
    templ.set_position(vector3<int>(0, 4000, 0));
    d->add_div_profile(&templ);
    ASSERT_EQ(front->get_div_profile_count(), 2u);
    EXPECT_EQ(front->get_segment_count(), 3u);
    for (unsigned i = 0; i < 2; ++i) {
        EXPECT_EQ(front->get_div_profile(i)->get_position().y, back->get_div_profile(i)->get_position().y) << i;
        // The copies must keep their class as well as their place.
        EXPECT_NE(dynamic_cast<tarvel_divider*>(front->get_div_profile(i)), nullptr);
    }
    EXPECT_EQ(back->get_div_profile_count(), 2u) << "the back keeps its own";
}

} // namespace catalogue_doors_door_layout_test
