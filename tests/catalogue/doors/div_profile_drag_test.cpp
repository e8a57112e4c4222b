// Dragging divider profiles: the allowed positions of a divider between its
// neighbours, the door's profiles, a sloped end and the largest door height;
// the drag itself (ghost, clamp, release and layout), the linked divider that
// takes its partner along, and which handler a divider hands out in which
// view. Without a host the view's pixels are the world's coordinates.
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/assembly/div_profile_drag.h"
#include "catalogue/doors/assembly/door_drag_handler.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "door_frame_fixture.h"
#include "modelbase/objects/placebox.h"
#include "support/log_capture.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace catalogue_doors_div_profile_drag_test {

using catalogue_doubles::segment_double;
using zel::doors::clamp_range;
using zel::doors::div_profile;
using zel::doors::segmented_filling;

// A filling of the size and slopes holding dividers 280 thick at the places
// given (y for horizontal, x for vertical ones, half the filling's height),
// one segment more than dividers, laid out.
std::unique_ptr<segmented_filling> divided(const vector3<int>& size, const std::vector<int>& places, bool vertical,
                                           const zel::slope& left = {}, const zel::slope& right = {})
{
    // The order of the calls is the structure: one segment first, then a divider and a segment for
    // each place, so three places give four segments and divider i lies between segments i and i +
    // 1. Tests that ask for a segment by index rely on this.
    auto f = std::make_unique<segmented_filling>(nullptr);
    f->set_size(size);
    f->set_shape(size, left, right);
    f->add_segment(new segment_double);
    for (int at : places) {
        auto* d = new div_profile(nullptr);
        d->set_vertical(vertical);
        // The thickness of 280 goes along the division: an upright is 280 wide, a crossbar 280
        // high and as wide as the filling. A place is the divider's near edge, so a divider at
        // 5000 ends at 5280, and upper bounds in the tests take the 280 off.
        d->set_size(vertical ? vector3<int>(280, size.y / 2, 140) : vector3<int>(size.x, 280, 140));
        d->set_position(vertical ? vector3<int>(at, 0, 0) : vector3<int>(0, at, 0));
        f->add_div_profile(d);
        f->add_segment(new segment_double);
    }
    // The layout runs once, when all dividers and segments are in. The tests that read segment
    // positions need it done, since they compare those edges with the dividers' places.
    f->update_layout();
    return f;
}

std::pair<int, int> bounds(const clamp_range& r)
{
    // A pair lets one EXPECT_EQ compare both ends at once and print both numbers when it fails.
    return {r.lower, r.upper};
}

TEST(divider_ranges, a_divider_keeps_the_default_spaces_to_its_neighbours_and_the_filling_edges)
{
    // The lower bound is the lower neighbour's end plus 1000, the upper one the next neighbour's
    // start less 280 and 1000. For the middle of three that is 5000 + 280 + 1000 = 6280 and 15000
    // - 280 - 1000 = 13720. At the filling's edges 0 and 20000 take the neighbours' part: 1000 and
    // 18720. The divider's own place does not enter.
    const struct
    {
        const char* name;
        std::vector<int> places;
        bool vertical;
        unsigned index;
        // The two heights are set together or not at all. Under a slope the lower of the two sides
        // counts, whichever it is: 18000 and 16000 give the same upper bound as 16000 and 18000,
        // which is 16000 - 280 = 15720 with no further 1000.
        int left_height, right_height; // 0: not sloped
        std::pair<int, int> expected;
    } cases[] = {
        {"one divider", {9860}, false, 0, 0, 0, {1000, 18720}},
        {"the first of three", {5000, 10000, 15000}, false, 0, 0, 0, {1000, 8720}},
        {"the middle of three", {5000, 10000, 15000}, false, 1, 0, 0, {6280, 13720}},
        {"the last of three", {5000, 10000, 15000}, false, 2, 0, 0, {11280, 18720}},
        {"the last under a slope: up to the lower side, no space", {5000, 10000}, false, 1, 18000, 16000, {6280, 15720}},
        {"one under a slope", {9860}, false, 0, 16000, 18000, {1000, 15720}},
        {"one upright", {3000}, true, 0, 0, 0, {1000, 9000 - 280 - 1000}},
        {"the first of two uprights", {3000, 6000}, true, 0, 0, 0, {1000, 6000 - 280 - 1000}},
        {"the last of two uprights", {3000, 6000}, true, 1, 0, 0, {3000 + 280 + 1000, 9000 - 280 - 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A slope takes its width and how far it comes down from the top, so the wanted side
        // height is turned round: 16000 of 20000 becomes a drop of 4000.
        const zel::slope left = c.left_height ? zel::slope(2000, 20000 - c.left_height) : zel::slope();
        const zel::slope right = c.right_height ? zel::slope(2000, 20000 - c.right_height) : zel::slope();
        const auto f = divided(vector3<int>(9000, 20000, 80), c.places, c.vertical, left, right);
        ASSERT_EQ(f->get_div_profile_count(), c.places.size());
        // This makes sure that the slopes really gave the side heights of the row; otherwise a
        // wrong range could come from the setup.
        if (c.left_height) {
            ASSERT_EQ(f->get_side_height(0), c.left_height);
            ASSERT_EQ(f->get_side_height(1), c.right_height);
        }
        const div_profile& p = *f->get_div_profile(c.index);
        // The range functions are not named in a using declaration. They are found through the
        // namespace of their arguments, so the arguments have to keep their zel::doors types.
        const clamp_range r = c.vertical ? get_divider_x_range(*f, p) : get_divider_y_range(*f, p);
        EXPECT_EQ(bounds(r), c.expected);
    }
}

TEST(divider_ranges, an_upright_under_slopes_stays_clear_of_the_slopes_widths)
{
    // Both slopes are wider than the default space of 1000, so the slope widths decide: 2500 on
    // the left and 9000 - 1500 - 280 = 7220 on the right. The 1000 is not added on top of them.
    const auto f = divided(vector3<int>(9000, 20000, 80), {3000}, true, zel::slope(2500, 4000), zel::slope(1500, 2000));
    ASSERT_EQ(f->get_div_profile_count(), 1u);
    EXPECT_EQ(bounds(get_divider_x_range(*f, *f->get_div_profile(0))), std::make_pair(2500, 9000 - 1500 - 280));
}

TEST(divider_ranges, a_divider_of_another_filling_has_no_range)
{
    const auto f = divided(vector3<int>(9000, 20000, 80), {9860}, false);
    // The stranger is in no filling, so it has no neighbours to measure from. Both functions
    // answer with 0 to 0 and do not fail, and a caller has to take that as no range.
    div_profile stranger(nullptr);
    EXPECT_EQ(bounds(get_divider_y_range(*f, stranger)), std::make_pair(0, 0));
    EXPECT_EQ(bounds(get_divider_x_range(*f, stranger)), std::make_pair(0, 0));
}

// The test line with its own spaces beside a divider.
class spaced_line : public catalogue_doubles::doors_info_double
{
public:
    // The same number is given for both sides and for any divider. A test changes it before it
    // asks for a range; left alone, it equals the default of 1000.
    int get_min_segment_before_divider(const zel::object*) const override { return space; }
    int get_min_segment_after_divider(const zel::object*) const override { return space; }
    int space = 1000;
};

// A door 9000 x 24000 of the test style (side profiles 350, filling margin
// 100, bottom profile) in a system of the line, its filling divided anew.
struct door_of_line : ::testing::Test
{
    door_of_line()
    {
        // The line is put into the system before the door joins it and gets its size, so whatever
        // the door asks of its line on the way finds this one.
        system.info = &line;
        d = style.build_door();
        system.add_child_object(d);
        d->set_size(vector3<int>(9000, 24000, 350));
    }
    segmented_filling* divide(const std::vector<int>& places, bool vertical)
    {
        auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
        EXPECT_NE(f, nullptr);
        // The new filling takes over the size of the one it replaces, read before the exchange.
        // release() hands it to the door, and the result is asked of the door again, so a test
        // works on what the door really holds. A test that divides twice has to take the new
        // pointer each time.
        d->set_filling(divided(f->get_size(), places, vertical).release());
        return dynamic_cast<segmented_filling*>(d->get_filling());
    }
    // Members are built in this order and destroyed in reverse: the style files are there before
    // the style that builds the door, and the line outlives the system that points to it.
    door_frame_fixture::test_style_files files;
    spaced_line line;
    test_door_style::factory style;
    catalogue_doubles::system_double system;
    zel::doors::door* d = nullptr;
};

TEST_F(door_of_line, an_upright_keeps_the_lines_spaces_to_the_side_profiles)
{
    line.space = 2500;
    segmented_filling* f = divide({4000}, true);
    ASSERT_NE(f, nullptr);
    // The expected numbers below rest on this offset: the profile's inner edge at 350 in the door
    // is 350 - 100 = 250 in the filling, and 9000 - 350 - 100 = 8550 on the other side. With 2500
    // kept on both sides the upright may stand from 2750 to 5770.
    ASSERT_EQ(f->get_position().x, 100);
    // The side profiles end 350 from the door's edges: 250 and 8550 in the filling.
    EXPECT_EQ(bounds(get_divider_x_range(*f, *f->get_div_profile(0))), std::make_pair(250 + 2500, 8550 - 280 - 2500));
}

TEST_F(door_of_line, a_lumoplus_upright_keeps_3000_to_its_neighbours_and_a_crossbar_1000)
{
    zel::doors::lumoplus_rolling_info lumoplus;
    system.info = &lumoplus;
    segmented_filling* f = divide({4000}, true);
    ASSERT_NE(f, nullptr);
    // The space of 3000 counts from the side profiles, not from the filling's edges: 3250 to 5270.
    EXPECT_EQ(bounds(get_divider_x_range(*f, *f->get_div_profile(0))), std::make_pair(250 + 3000, 8550 - 280 - 3000));
    f = divide({3000, 9000, 15000}, false);
    ASSERT_NE(f, nullptr);
    // For a crossbar the same line keeps 1000: 3000 + 280 + 1000 = 4280 below and 15000 - 280 -
    // 1000 = 13720 above.
    EXPECT_EQ(bounds(get_divider_y_range(*f, *f->get_div_profile(1))), std::make_pair(4280, 13720));
}

TEST_F(door_of_line, a_divider_stays_above_the_bottom_profile_and_below_the_top_zone)
{
    segmented_filling* f = divide({9000}, false);
    ASSERT_NE(f, nullptr);
    zel::doors::base_bottom_profile* bottom = d->get_bottom_profile();
    ASSERT_NE(bottom, nullptr);
    // The bottom profile is made 500 high so that its top lies above the filling's lower edge.
    // Otherwise the edge, not the profile, would set the lower bound, and the test would show
    // nothing about the profile.
    bottom->set_size(vector3<int>(bottom->get_width(), 500, bottom->get_depth()));
    // Both positions are in the door's coordinates; taking off the filling's y turns the profile's
    // top into the filling's, in which the range is given.
    const int bottom_top = bottom->get_position().y + bottom->get_height() - f->get_position().y;
    ASSERT_GT(bottom_top, 0) << "the bottom profile reaches into the filling";
    const int top_zone = 24000 - d->get_filling_top_cut_offset() - f->get_position().y;
    const clamp_range r = get_divider_y_range(*f, *f->get_div_profile(0));
    EXPECT_EQ(r.lower, bottom_top + 1000);
    // Whichever comes first from below limits the divider: the top zone or the filling's own upper
    // edge.
    EXPECT_EQ(r.upper, std::min(top_zone, f->get_height()) - 280 - 1000);
}

TEST_F(door_of_line, no_segment_beside_a_divider_grows_beyond_the_largest_door_height)
{
    line.max_door_height = 8000;
    segmented_filling* f = divide({9000}, false);
    ASSERT_NE(f, nullptr);
    const zel::doors::segment* below = f->get_segment(0);
    const zel::doors::segment* above = f->get_segment(1);
    const clamp_range r = get_divider_y_range(*f, *f->get_div_profile(0));
    // Each bound comes from one segment alone. The upper one lets the segment below reach 8000
    // from its foot, the lower one goes 8000 down from the top of the segment above. The two are
    // independent, so once the segments together span more than 16000 the lower bound lies above
    // the upper one.
    EXPECT_EQ(r.upper, below->get_position().y + 8000);
    EXPECT_EQ(r.lower, above->get_position().y + above->get_height() - 8000);
}

// ---- The drag ----

TEST(divider_drag, the_ghost_is_held_to_the_bounds_and_the_divider_and_its_segments_move_on_release)
{
    const auto f = divided(vector3<int>(9000, 20000, 80), {5000, 10000, 15000}, false);
    div_profile* middle = f->get_div_profile(1);
    const vector3<int> before = middle->get_position();
    // The getter hands out one shared handler, so a drag left unfinished would carry over into the
    // next test. Each drag that begins here is ended.
    zel::doors::divprofile_drag_handler& drag = zel::doors::get_divprofile_drag_handler();
    drag.begin(middle, 0, 0);
    ASSERT_NE(drag.get_ghost(), nullptr);
    EXPECT_EQ(drag.get_parent_filling(), f.get());
    EXPECT_EQ(bounds(drag.get_bounds()), std::make_pair(6280, 13720));
    EXPECT_EQ(drag.get_ghost()->get_position(), before);

    // The ghost goes to the pointer's own y, not by the distance moved: from a start at 0 the
    // pointer at 12000 puts it at 12000. The x of 4321 is ignored. The last move, to 7000, shows
    // that being held at a bound does not stick once the pointer is back inside.
    const struct
    {
        int y;
        int ghost_y;
    } moves[] = {{12000, 12000}, {19999, 13720}, {100, 6280}, {7000, 7000}};
    for (const auto& m : moves) {
        drag.drag_to(4321, m.y);
        EXPECT_EQ(drag.get_ghost()->get_position(), vector3<int>(before.x, m.ghost_y, before.z)) << m.y;
    }
    EXPECT_EQ(middle->get_position(), before) << "the divider waits for the release";
    // This move lies above the whole filling, so the release has to use the ghost's held place,
    // not the pointer's.
    drag.drag_to(0, 30000);
    drag.end();
    EXPECT_EQ(drag.get_ghost(), nullptr);
    EXPECT_EQ(middle->get_position().y, 13720) << "a drop beyond the bounds: the nearest bound";
    // The segments between the moved divider and its neighbours follow it.
    EXPECT_EQ(f->get_segment(1)->get_position().y + f->get_segment(1)->get_height(),
              13720 + middle->get_segment_edge_offset(f->get_segment(1)->get_color()));
    // The divider now ends at 13720 + 280 = 14000. The segment above starts lower than that by the
    // edge offset, just as the one below ends higher than 13720 by it: both reach into the
    // divider.
    EXPECT_EQ(f->get_segment(2)->get_position().y, 13720 + 280 - middle->get_segment_edge_offset({}));

    drag.drag_to(0, 7000);
    drag.end();
    EXPECT_EQ(middle->get_position().y, 13720) << "after the release, moves and releases do nothing";
}

TEST(divider_drag, an_upright_moves_along_x_only)
{
    const auto f = divided(vector3<int>(9000, 20000, 80), {3000}, true);
    div_profile* upright = f->get_div_profile(0);
    const vector3<int> before = upright->get_position();
    zel::doors::vdivprofile_drag_handler& drag = zel::doors::get_vdivprofile_drag_handler();
    drag.begin(upright, 0, 0);
    // 5000 is inside the upright's bounds of 1000 and 7720 and is taken unchanged, while the y of
    // 17000 has no effect on the ghost.
    drag.drag_to(5000, 17000);
    ASSERT_NE(drag.get_ghost(), nullptr);
    EXPECT_EQ(drag.get_ghost()->get_position(), vector3<int>(5000, before.y, before.z));
    drag.end();
    EXPECT_EQ(upright->get_position(), vector3<int>(5000, before.y, before.z));
}

// The ghost runs the divider's placing rules, which put a divider on a door
// at the left profile and in front (z -1); the release takes only the place
// along the division.
TEST_F(door_of_line, a_divider_on_a_door_keeps_its_place_across_the_division)
{
    segmented_filling* f = divide({9000}, false);
    ASSERT_NE(f, nullptr);
    div_profile* p = f->get_div_profile(0);
    const vector3<int> before = p->get_position();
    zel::doors::divprofile_drag_handler& drag = zel::doors::get_divprofile_drag_handler();
    drag.begin(p, 0, 0);
    // The door's filling does not start at the world's origin, so the wanted place of 11000 is
    // turned into world coordinates first. The pointer takes whole numbers, hence the casts.
    const vector3<double> world = f->local_to_world(vector3<double>(0, 11000, 0));
    drag.drag_to(static_cast<int>(world.x), static_cast<int>(world.y));
    drag.end();
    EXPECT_EQ(p->get_position(), vector3<int>(before.x, 11000, before.z));
}

TEST(divider_drag, an_object_of_another_kind_or_outside_a_segmented_filling_is_not_dragged)
{
    zel::doors::divprofile_drag_handler& drag = zel::doors::get_divprofile_drag_handler();
    segment_double not_a_divider;
    drag.begin(&not_a_divider, 0, 0);
    EXPECT_EQ(drag.get_ghost(), nullptr);
    zel::doors::linkeddivprofile_drag_handler& linked = zel::doors::get_linkeddivprofile_drag_handler();
    // The linked handler takes only the linked kind, although that kind is itself a div_profile; a
    // plain divider has no partner to move.
    div_profile plain(nullptr);
    linked.begin(&plain, 0, 0);
    EXPECT_EQ(linked.get_ghost(), nullptr) << "a plain divider is not a linked one";

    // The capture starts only now, so the text looked for below must come from beginning a drag
    // with the loose divider.
    zeltest::log_capture log;
    div_profile loose(nullptr);
    drag.begin(&loose, 0, 0);
    EXPECT_EQ(drag.get_ghost(), nullptr);
    EXPECT_NE(log.text().find("m_pparent != 0"), std::string::npos) << log.text();
    // Without a ghost, moving and releasing must do nothing; the divider's place at the origin
    // proves it.
    drag.drag_to(0, 5000);
    drag.end();
    EXPECT_EQ(loose.get_position(), vector3<int>(0, 0, 0));
}

// A double filling 9000 wide whose faces each hold one linked upright 140
// wide, the back face turned to the far side.
struct linked_uprights
{
    linked_uprights()
    {
        pair->set_size(vector3<int>(9000, 20000, 200));
        // The flag serves as the index too: false is face 0, the front, and true is face 1, the
        // back.
        for (bool back : {false, true}) {
            auto* f = new segmented_filling(nullptr);
            f->set_size(vector3<int>(9000, 20000, 80));
            pair->set_filling(back, f);
            faces[back] = f;
            f->add_segment(new segment_double);
            own[back] = new zel::doors::double_filling_linked_div_profile(nullptr);
            own[back]->set_vertical(true);
            own[back]->set_size(vector3<int>(140, 20000, 140));
            // Each face counts x from its own left, and the back is seen from the other side. The
            // partner of 3000 therefore stands at 9000 - 3000 - 140 = 5860, and the two uprights
            // lie behind each other.
            own[back]->set_position(vector3<int>(back ? 9000 - 3000 - 140 : 3000, 0, 0));
            f->add_div_profile(own[back]);
            f->add_segment(new segment_double);
        }
        // The pair is laid out only when both faces hold their upright; the test then expects each
        // divider to know its partner.
        pair->update_layout();
    }
    std::unique_ptr<zel::doors::double_filling> pair = std::make_unique<zel::doors::double_filling>(nullptr);
    segmented_filling* faces[2] = {};
    zel::doors::double_filling_linked_div_profile* own[2] = {};
};

TEST(divider_drag, a_linked_upright_takes_its_partner_to_the_mirrored_place)
{
    linked_uprights door;
    ASSERT_EQ(door.own[0]->get_linked(), door.own[1]);
    zel::doors::linkeddivprofile_drag_handler& drag = zel::doors::get_linkeddivprofile_drag_handler();
    drag.begin(door.own[0], 0, 0);
    ASSERT_NE(drag.get_ghost(), nullptr);
    // The place is given in the front face's coordinates, and the y of 500 plays no part for an
    // upright.
    const vector3<double> world = door.faces[0]->local_to_world(vector3<double>(4000, 500, 0));
    drag.drag_to(static_cast<int>(world.x), static_cast<int>(world.y));
    drag.end();
    EXPECT_EQ(door.own[0]->get_position().x, 4000);
    // Mirrored, the near edge of one is the far edge of the other: 4000 + 140 + 4860 = 9000.
    EXPECT_EQ(door.own[1]->get_position().x, 9000 - 4000 - 140);
    // The partner's face is laid out anew: its first segment ends at the partner.
    const zel::doors::segment* first = door.faces[1]->get_segment(0);
    EXPECT_EQ(first->get_position().x + first->get_width(),
              9000 - 4000 - 140 + door.own[1]->get_segment_edge_offset(first->get_color()));
}

// ---- Which handler ----

TEST(divider_drag, each_divider_hands_out_the_handler_of_its_kind_and_its_door_from_above)
{
    door_frame_fixture::test_style_files files;
    test_door_style::factory style;
    std::unique_ptr<zel::doors::door> d(style.build_door());
    d->set_size(vector3<int>(9000, 24000, 350));
    auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
    ASSERT_NE(f, nullptr);
    auto* across = new div_profile(nullptr);
    auto* upright = new div_profile(nullptr);
    upright->set_vertical(true);
    auto* linked = new zel::doors::double_filling_linked_div_profile(nullptr);
    // The dividers are added as plain children, with no segments between them. That is enough
    // here, as only the way up to the door counts. The cast gives all three list elements one
    // type.
    for (div_profile* p : {across, upright, static_cast<div_profile*>(linked)}) {
        f->add_child_object(p);
    }
    // The two view directions: the first runs mainly along -z with a slight tilt down and still
    // counts as the front, the second runs mainly along -y.
    const vector3<double> front(0, -0.2, -1);
    const vector3<double> above(0, -1, 0.1);
    const struct
    {
        const char* name;
        div_profile* p;
        drag_handler* expected;
    } cases[] = {
        {"horizontal", across, &zel::doors::get_divprofile_drag_handler()},
        {"vertical", upright, &zel::doors::get_vdivprofile_drag_handler()},
        {"linked", linked, &zel::doors::get_linkeddivprofile_drag_handler()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.p->get_drag_handler(front), c.expected);
        EXPECT_EQ(c.p->get_drag_handler(above), &zel::doors::door_drag_handler::instance());
        // Asking for the handler from above has a side effect: the shared door handler is set to
        // the door that the divider belongs to.
        EXPECT_EQ(zel::doors::door_drag_handler::instance().get_object(), d.get());
    }
    // The shared handler outlives this test's door, so its pointer is cleared before the door is
    // destroyed at the end of the scope.
    zel::doors::door_drag_handler::instance().set_object(nullptr);
}

} // namespace catalogue_doors_div_profile_drag_test
