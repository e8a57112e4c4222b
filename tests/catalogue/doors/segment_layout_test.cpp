// The segmented filling's layout and division: stacked segments between
// dividers by each colour's reach under the divider, the one segment of a
// door by its colour's margins, side-by-side segments by the margins of the
// profile on their side (a turned back filling, an object beside a
// profile), dividers cut off under a slope, even spreading, a door too wide
// for one panel, segments too tall for the line, typed sizes, and a damaged
// or unsized filling.
#include "../grouped_colour.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "door_frame_fixture.h"
#include "modelbase/colors/color_repository.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>

namespace catalogue_doors_segment_layout_test {

using catalogue_doubles::div_profile_double;
using catalogue_doubles::segment_double;
using door_frame_fixture::test_system;
using zel::doors::door;
using zel::doors::segmented_filling;

// A divider that a segment of the colour `far` reaches 50 under, any other 30.
class reaching_divider : public div_profile_double
{
public:
    // Without this override a clone would be a plain div_profile_double, with neither the colour
    // nor the offsets set here. The copy constructor takes far along.
    zel::object* do_clone() const override { return new reaching_divider(*this); }
    int get_segment_edge_offset(const refcount_ptr<zel::object_color>& c) const override
    {
        // The test for a colour comes first because an unset far is empty too. Without it, no
        // colour would equal no far and would get 50 instead of 30.
        return c && c == far ? 50 : 30;
    }
    refcount_ptr<zel::object_color> far;
};

// A side profile of the test style whose margin for the colour `wide` is set
// here (100 otherwise), with an object beside it of `offset`.
class coloured_profile : public test_door_style::side_profile
{
public:
    zel::object* do_clone() const override { return new coloured_profile(*this); }
    int get_filling_insertion(const refcount_ptr<zel::object_color>& c) const override
    {
        // As in reaching_divider, an empty colour must not match an unset wide; it gets the
        // profile's own margin of 100.
        return c && c == wide ? wide_margin : 100;
    }
    int get_side_offset() const override { return offset; }
    refcount_ptr<zel::object_color> wide;
    int wide_margin = 100;
    int offset = 0;
};

class lifted_bottom_profile : public test_door_style::bottom_profile
{
public:
    zel::object* do_clone() const override { return new lifted_bottom_profile(*this); }
    // The same for every colour, so a segment that starts at 25 can have that height only from the
    // bottom profile.
    int get_first_segment_offset(const refcount_ptr<zel::object_color>&) const override { return 25; }
};

// A line whose segments may be at most 10000 high.
class low_segment_line : public catalogue_doubles::doors_info_double
{
public:
    low_segment_line() { default_factory_name = "test_b"; }
    int get_max_door_height_for(const zel::object* o) const override
    {
        // Only segments get the low limit; a door or a frame keeps the base's value. dynamic_cast
        // gives null for a null pointer, so that case goes to the base as well.
        return dynamic_cast<const zel::doors::segment*>(o) ? 10000 : doors_info_double::get_max_door_height_for(o);
    }
};

segment_double* segment_at(int x, int y, const refcount_ptr<zel::object_color>& c = {})
{
    auto* s = new segment_double;
    s->set_position(vector3<int>(x, y, 0));
    // Without a colour set_color is not called at all, and the segment keeps whatever it was made
    // with.
    if (c) {
        s->set_color(c);
    }
    return s;
}

// The thickness is 200 in both directions. The length of 1000 is only a start: the layout
// stretches the divider across its filling. The test that needs another divider class names it as
// the template argument.
template <class Divider = div_profile_double> Divider* divider_at(int x, int y, bool vertical)
{
    auto* d = new Divider;
    d->set_vertical(vertical);
    d->set_size(vertical ? vector3<int>(200, 1000, 40) : vector3<int>(1000, 200, 40));
    d->set_position(vector3<int>(x, y, 0));
    return d;
}

// The filling belongs to no door, so no profile takes a margin from it and the segments can use
// the whole width and height.
std::unique_ptr<segmented_filling> filling_of(int width, int height)
{
    auto f = std::make_unique<segmented_filling>(nullptr);
    f->set_size(vector3<int>(width, height, 80));
    return f;
}

struct segment_layout : ::testing::Test
{
    // googletest makes a new fixture for each test, so the style files are set up before and taken
    // down after every one of them.
    door_frame_fixture::test_style_files files;
};

// ---- Layout ----

TEST_F(segment_layout, stacked_segments_reach_under_their_dividers_by_their_colour)
{
    const auto near = test_colours::grouped_colour("NEAR");
    const auto far = test_colours::grouped_colour("FAR");
    const std::unique_ptr<segmented_filling> f = filling_of(8000, 24000);
    // The heights 0, 8100 and 16100 only put the segments in order between the dividers. The
    // layout replaces them with exact ones.
    f->add_segment(segment_at(0, 0, near));
    f->add_segment(segment_at(0, 8100, far));
    f->add_segment(segment_at(0, 16100, near));
    for (int y : {8000, 16000}) {
        auto* d = divider_at<reaching_divider>(0, y, false);
        d->far = far;
        f->add_div_profile(d);
    }
    f->update_layout();
    const struct
    {
        // The dividers cover 8000 to 8200 and 16000 to 16200. The first segment ends 30 inside the
        // lower one at 8030. The second, of the far colour, runs from 8150 to 16050 and is 7900
        // high. The third runs from 16170 to 24000 and is 7830 high.
        int y, height;
    } expected[] = {{0, 8000 + 30}, {8200 - 50, 16000 - 8150 + 50}, {16200 - 30, 24000 - 16170}};
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(f->get_segment(i)->get_position().y, expected[i].y) << i;
        EXPECT_EQ(f->get_segment(i)->get_height(), expected[i].height) << i;
        EXPECT_EQ(f->get_segment(i)->get_width(), 8000) << i;
    }
    EXPECT_EQ(f->get_div_profile(0)->get_width(), 8000) << "no door: across the segment";
    EXPECT_EQ(f->get_div_profile(1)->get_position().y, 16000);
}

TEST_F(segment_layout, the_one_segment_of_a_door_keeps_its_colours_margins)
{
    const auto six = test_colours::grouped_colour("GLASS_6", {"MATERIAL_6MM"});
    test_door_style::factory style;
    std::unique_ptr<door> d(style.build_door());
    d->set_size(vector3<int>(8000, 24000, 350));
    d->set_bottom_profile(new lifted_bottom_profile);
    zel::doors::segment* only = d->get_segments().front();
    only->set_color(six);
    // Profile and colour are both in place before this call, so one update has to bring both
    // margins into the segment.
    d->update_door();
    const zel::doors::filling* f = d->get_filling();
    EXPECT_EQ(only->get_position(), vector3<int>(0, 25, 0));
    // The lower margin comes from the bottom profile and the upper one from the colour. A filling
    // 23000 high would give a segment of 23000 - 25 - 10 = 22965.
    EXPECT_EQ(only->get_height(), f->get_height() - 25 - 10) << "6 mm glass: 10 below the filling's top";
    EXPECT_EQ(only->get_width(), f->get_width());
}

// The outer segments side by side keep the margin of their colour at the
// profile on their own side; the filling's edge stands at the profile's own
// margin and the object beside the profile (D-601).
TEST_F(segment_layout, side_by_side_segments_keep_the_margins_of_the_profile_on_their_side)
{
    const auto c = test_colours::grouped_colour("WIDE_GLASS");
    const struct
    {
        const char* what;
        bool back;
        int left_offset;
        // The filling already ends at the profile's own margin of 100, so a segment keeps only the
        // difference: 130 - 100 = 30 at the left profile and 170 - 100 = 70 at the right. A turned
        // back filling has the right profile at its left, which swaps the two. The object of 60
        // moves the filling's edge and leaves both numbers alone.
        int first_x, last_right_margin;
    } cases[] = {
        {"front", false, 0, 130 - 100, 170 - 100},
        {"front beside an object", false, 60, 130 - 100, 170 - 100},
        {"back, turned", true, 0, 170 - 100, 130 - 100},
    };
    for (const auto& k : cases) {
        test_door_style::factory style;
        // Has to be set before build_door, which makes the filling.
        style.double_filling = k.back;
        std::unique_ptr<door> d(style.build_door());
        d->set_size(vector3<int>(8000, 24000, 350));
        auto* left = new coloured_profile;
        left->set_side(1);
        left->wide = c;
        left->wide_margin = 130;
        left->offset = k.left_offset;
        auto* right = new coloured_profile;
        right->set_side(2);
        right->wide = c;
        right->wide_margin = 170;
        d->set_side_profile(left);
        d->set_side_profile(right);
        zel::doors::filling* part = d->get_filling();
        if (auto* pair = dynamic_cast<zel::doors::double_filling*>(part)) {
            // Takes the back face. For a single filling the cast gives null and part stays the
            // filling itself.
            part = pair->get_filling(true);
        }
        auto* f = dynamic_cast<segmented_filling*>(part);
        ASSERT_NE(f, nullptr) << k.what;
        f->get_segment(0)->set_color(c);
        // The divider covers 3900 to 4100, where the second segment starts. The segment is added
        // before the layout runs, since a filling needs one segment more than it has dividers.
        f->add_div_profile(divider_at(3900, 0, true));
        f->add_segment(segment_at(4100, 0, c));
        f->update_layout();
        ASSERT_EQ(f->get_segment_count(), 2u) << k.what;
        EXPECT_EQ(f->get_segment(0)->get_position().x, k.first_x) << k.what;
        const zel::doors::segment* last = f->get_segment(1);
        // The right margin is what remains between the segment's right edge and the width of the
        // filling.
        EXPECT_EQ(f->get_width() - (last->get_position().x + last->get_width()), k.last_right_margin) << k.what;
        EXPECT_EQ(f->get_div_profile(0)->get_position().x, 3900) << k.what;
    }
}

TEST_F(segment_layout, dividers_that_run_into_the_sloped_top_go_with_the_segments_above)
{
    const std::unique_ptr<segmented_filling> f = filling_of(8000, 24000);
    f->add_segment(segment_at(0, 0));
    f->add_segment(segment_at(0, 8200));
    f->add_segment(segment_at(0, 18100));
    f->add_div_profile(divider_at(0, 8000, false));
    f->add_div_profile(divider_at(0, 17900, false));
    // The cut is 4000 wide and 6000 high, so the left side ends at 24000 - 6000 = 18000. The first
    // divider ends at 8200 and stays; the second ends at 18100 and goes, together with the segment
    // above it.
    f->set_slope(0, zel::slope(4000, 6000));
    ASSERT_EQ(f->get_div_profile_count(), 1u) << "the second divider's top 18100 is above 18000";
    ASSERT_EQ(f->get_segment_count(), 2u);
    // Two segments and one divider are left as children. Objects taken only out of the lists would
    // still be counted here.
    EXPECT_EQ(f->get_child_objects().size(), 3u) << "the objects are deleted";
    EXPECT_TRUE(f->get_segment(1)->is_sloped()) << "the second segment takes the sloped top";
}

TEST_F(segment_layout, dividers_are_spread_in_whole_millimetres_by_segments_and_their_decor_strips)
{
    const std::unique_ptr<segmented_filling> f = filling_of(8000, 20000);
    f->add_segment(segment_at(0, 0));
    f->add_segment(segment_at(0, 5200));
    f->add_div_profile(divider_at(0, 5000, false));
    f->distribute_div_profiles();
    // Two segments share 20000 in two steps of 10000. The step is the divider's centre line, so
    // its lower edge is half its 200 lower, at 9900.
    EXPECT_EQ(f->get_div_profile(0)->get_position().y, 10000 - 100) << "centred at 10000";
    auto* first = static_cast<segment_double*>(f->get_segment(0));
    auto* strip = new catalogue_doubles::decor_profile_double;
    strip->set_size(vector3<int>(1000, 100, 20));
    strip->set_position(vector3<int>(0, 500, 20));
    first->add_profile(0, strip);
    f->distribute_div_profiles();
    // The strip counts as one more line to place, which makes three steps of 20000 / 3 = 6666,
    // taken as 6670. The divider stands above the strip, at the second step: 13340 for its centre
    // and 13240 for its edge.
    EXPECT_EQ(f->get_div_profile(0)->get_position().y, 2 * 6670 - 100) << "two steps of 6666 to whole mm";
    EXPECT_EQ(strip->get_position().y, (first->get_height() - 100) / 2) << "the segment spread its strip again";

    const std::unique_ptr<segmented_filling> side = filling_of(9000, 20000);
    side->add_segment(segment_at(0, 0));
    side->add_segment(segment_at(5000, 0));
    side->add_div_profile(divider_at(4000, 0, true));
    side->distribute_div_profiles();
    // The same rule across the width: 9000 / 2 = 4500, less half of the divider's 200.
    EXPECT_EQ(side->get_div_profile(0)->get_position().x, 4500 - 100);
}

TEST_F(segment_layout, typed_sizes_place_the_dividers_from_the_top_segment_down)
{
    const std::unique_ptr<segmented_filling> f = filling_of(8000, 24000);
    for (int y : {0, 8200, 16200}) {
        f->add_segment(segment_at(0, y));
    }
    f->add_div_profile(divider_at(0, 8000, false));
    f->add_div_profile(divider_at(0, 16000, false));
    std::vector<util::bounded_size> sizes(3);
    sizes[0].value = 6000;
    sizes[1].value = 7000;
    // The list starts with the top segment, so this last entry is the lowest one. Its fraction is
    // cut off: 8000.7 places the first divider at 8000, where rounding would give 8001.
    sizes[2].value = 8000.7;
    f->apply_segment_sizes(sizes);
    EXPECT_EQ(f->get_div_profile(0)->get_position().y, 8000);
    // Counted up from the bottom: the lowest segment of 8000, the divider of 200 and the middle
    // segment of 7000 make 15200. The top segment's 6000 places no divider; it gets what is left
    // above.
    EXPECT_EQ(f->get_div_profile(1)->get_position().y, 8000 + 200 + 7000);

    zeltest::log_capture log;
    // A list of the wrong length is refused as a whole, before any divider is moved.
    f->apply_segment_sizes(std::vector<util::bounded_size>(2));
    EXPECT_EQ(log.count("2 segment sizes for 3 segments"), 1) << log.text();
    EXPECT_EQ(f->get_div_profile(1)->get_position().y, 15200) << "nothing is changed";

    const std::unique_ptr<segmented_filling> side = filling_of(9000, 20000);
    side->add_segment(segment_at(0, 0));
    side->add_segment(segment_at(5000, 0));
    side->add_div_profile(divider_at(4000, 0, true));
    std::vector<util::bounded_size> widths(2);
    // Widths run from left to right, unlike the heights. The first one places the divider at 3000,
    // and 3000 + 200 + 5800 fills the 9000.
    widths[0].value = 3000;
    widths[1].value = 5800;
    side->apply_segment_widths(widths);
    EXPECT_EQ(side->get_div_profile(0)->get_position().x, 3000);
}

// ---- Division ----

// Doors of 10150 in 20000 on a line that takes at most 8000 in one panel.
TEST_F(segment_layout, a_door_too_wide_for_one_panel_is_divided_unless_its_glass_spans_it)
{
    const refcount_ptr<zel::object_color> white = zel::find_color("WHITE");
    const auto other = test_colours::grouped_colour("OTHER_GLASS");
    using colours = std::vector<refcount_ptr<zel::object_color>>;
    const struct
    {
        const char* what;
        colours all;
        colours wide_segmented;
        bool groups;
        // The door stays whole only if its colour is in GLASS_ALL and not in
        // GLASS_WIDE_DOORS_SEGMENTED. A colour outside GLASS_ALL is divided like a door without
        // any groups, whatever the second group says.
        unsigned segments;
    } cases[] = {
        {"no glass groups", {}, {}, false, 2},
        {"glass that may span a wide door", {white}, {other}, true, 1},
        {"glass that must be divided", {white}, {white, other}, true, 2},
        {"no glass", {other}, {other}, true, 2},
    };
    for (const auto& c : cases) {
        // The groups are global and outlast a row, so they are removed first. Otherwise the row
        // without groups could run with those of an earlier test.
        zel::get_color_group_repos().erase("GLASS_ALL");
        zel::get_color_group_repos().erase("GLASS_WIDE_DOORS_SEGMENTED");
        if (c.groups) {
            test_colours::colour_group("GLASS_ALL", c.all);
            test_colours::colour_group("GLASS_WIDE_DOORS_SEGMENTED", c.wide_segmented);
        }
        test_system s(20000, 25000);
        s.line.max_unsegmented_width = 8000;
        s.style.makes_dividers = true;
        s.group->create_doors(nullptr, -1);
        for (const door* d : s.doors()) {
            // The whole table rests on the doors starting out white, since its groups are written
            // for that colour.
            ASSERT_EQ(d->get_segments().front()->get_color(), white);
            EXPECT_EQ(d->get_segments().size(), c.segments) << c.what;
            EXPECT_FALSE(d->get_flag(zel::doors::FLAG_WIDE_UNSEGMENTED_WITHOUT_GLASS)) << c.what;
        }
    }
}

TEST_F(segment_layout, a_wide_door_that_cannot_be_divided_is_marked_until_it_is_narrow_again)
{
    test_system s(20000, 25000);
    s.line.max_unsegmented_width = 9000;
    // The style is not told to make dividers here, so the doors of 10150 stay whole although they
    // are wider than 9000.
    s.style.set_profile_kind(7);
    s.group->create_doors(nullptr, -1);
    door* d = s.group->get_door(0);
    EXPECT_TRUE(d->get_flag(zel::doors::FLAG_WIDE_UNSEGMENTED_WITHOUT_GLASS));
    EXPECT_NE(d->get_error_state() & zel::doors::ERR_UNSEGMENTED_WITHOUT_GLASS, 0);
    EXPECT_EQ(d->get_error_msg_id(), "ERR_UNSEGMENTED_WITHOUT_GLASS");
    // The style is shared by all doors. If the attempt at a division left another kind behind, the
    // next door would be built with it.
    EXPECT_EQ(s.style.get_profile_kind(), 7) << "the shared style gets its kind back";
    s.frame->set_size(vector3<int>(17500, 25000, 600));
    // Checks that the narrower frame really brings the door under the limit; otherwise the cleared
    // flag below would prove nothing.
    ASSERT_LE(d->get_width(), 9000);
    EXPECT_FALSE(d->get_flag(zel::doors::FLAG_WIDE_UNSEGMENTED_WITHOUT_GLASS));
    EXPECT_EQ(d->get_error_state() & zel::doors::ERR_UNSEGMENTED_WITHOUT_GLASS, 0);
}

TEST_F(segment_layout, a_system_that_forbids_division_keeps_its_doors_whole)
{
    test_system s(20000, 25000);
    s.line.max_unsegmented_width = 8000;
    s.style.makes_dividers = true;
    s.system->set_flag(zel::doors::FLAG_NO_SEGMENTATION_ADJUST);
    s.group->create_doors(nullptr, -1);
    for (const door* d : s.doors()) {
        EXPECT_EQ(d->get_segments().size(), 1u);
    }
    // The flag is looked at before the style is asked for a divider, not after a divider has been
    // made and dropped.
    EXPECT_EQ(s.style.divider_requests, 0);
}

TEST_F(segment_layout, segments_too_tall_for_the_line_get_dividers_on_their_own_face)
{
    for (bool pair : {false, true}) {
        test_system s(20000, 25000);
        low_segment_line line;
        // The system keeps only the address of the line, so it has to be given another one before
        // this local ends.
        s.system->info = &line;
        s.style.makes_dividers = true;
        s.style.double_filling = pair;
        s.group->create_doors(nullptr, -1);
        const door* d = s.group->get_door(0);
        std::vector<segmented_filling*> faces;
        // A double filling is tested on both faces, since each is divided for itself; a single one
        // gives a list of one face.
        if (auto* both = dynamic_cast<zel::doors::double_filling*>(d->get_filling())) {
            faces = {static_cast<segmented_filling*>(both->get_filling(false)),
                     static_cast<segmented_filling*>(both->get_filling(true))};
        } else {
            faces = {static_cast<segmented_filling*>(d->get_filling())};
        }
        for (const segmented_filling* f : faces) {
            // Two segments would each be about 12200 high, still over 10000. Three are about 8100
            // each, so the division needs two dividers.
            EXPECT_EQ(f->get_segment_count(), 3u) << "24445 in three of at most 10000, double " << pair;
            EXPECT_TRUE(f->segments_within_max_height());
        }
        EXPECT_FALSE(s.frame->get_flag(zel::doors::FLAG_RECALC_FRAME_HEIGHT)) << pair;
        // line is declared after s and is destroyed first. Without this the system would hold the
        // address of a dead line while it is taken down.
        s.system->info = &s.line;
    }
}

// A divider that makes no cut (it places itself, and nowhere) ends the
// division after one try; so does the line's largest segment count (D-602).
TEST_F(segment_layout, a_division_that_makes_no_progress_ends_and_asks_the_frame_for_its_limit)
{
    test_system s(20000, 25000);
    low_segment_line line;
    s.system->info = &line;
    s.style.makes_dividers = true;
    s.style.dividers_place_themselves = true;
    s.style.divider_limit = 50;
    s.group->create_doors(nullptr, -1);
    auto* f = static_cast<segmented_filling*>(s.group->get_door(0)->get_filling());
    EXPECT_EQ(f->get_segment_count(), 1u);
    EXPECT_TRUE(s.frame->get_flag(zel::doors::FLAG_RECALC_FRAME_HEIGHT));
    // create_doors has already asked for dividers, so the count starts again and shows the next
    // call alone.
    s.style.divider_requests = 0;
    f->divide_wide_filling();
    EXPECT_EQ(s.style.divider_requests, 1) << "one try";

    test_system counted(20000, 25000);
    low_segment_line two;
    // Two segments of the door are still higher than 10000, but the count allows no third one. The
    // division ends there and the frame is asked to recalculate its height.
    two.max_segment_count = 2;
    counted.system->info = &two;
    counted.style.makes_dividers = true;
    counted.group->create_doors(nullptr, -1);
    EXPECT_EQ(counted.group->get_door(0)->get_segments().size(), 2u) << "the line's largest count";
    EXPECT_TRUE(counted.frame->get_flag(zel::doors::FLAG_RECALC_FRAME_HEIGHT));
    // Both systems get their own line back before the two local lines are destroyed.
    counted.system->info = &counted.line;
    s.system->info = &s.line;
}

// ---- A damaged or unsized filling ----

TEST_F(segment_layout, a_filling_with_more_dividers_than_segments_is_told_once_and_left_alone)
{
    const std::unique_ptr<segmented_filling> f = filling_of(8000, 24000);
    f->add_segment(segment_at(0, 0));
    // Two dividers need three segments and the filling has one. With that the segments can't be
    // matched to the gaps between the dividers.
    f->add_div_profile(divider_at(0, 8000, false));
    f->add_div_profile(divider_at(0, 16000, false));
    zeltest::log_capture log;
    f->update_layout();
    f->distribute_div_profiles();
    f->set_size(vector3<int>(8000, 20000, 80));
    // The layout, the spreading and the new size each meet the same damage, yet it is logged only
    // once.
    EXPECT_EQ(log.count("2 dividers"), 1) << log.text();
    EXPECT_EQ(f->get_div_profile(1)->get_position().y, 16000) << "left as it was";
}

TEST_F(segment_layout, an_unsized_door_and_segment_are_laid_out_without_fault)
{
    test_system s(20000, 25000);
    s.style.makes_dividers = true;
    s.line.max_unsegmented_width = 8000;
    std::unique_ptr<door> d(s.style.build_door());
    // A size of 0 must not lead to a division of the door, although the style is ready to give
    // dividers.
    d->set_size(vector3<int>(0, 0, 0));
    EXPECT_EQ(d->get_segments().size(), 1u);
    const std::unique_ptr<segmented_filling> f = filling_of(0, 0);
    f->add_segment(segment_at(0, 0));
    f->add_segment(segment_at(0, 0));
    f->add_div_profile(divider_at(0, 0, false));
    f->update_layout();
    f->distribute_div_profiles();
    // The step is 0, so the centre line is at 0 and the lower edge half the divider's 200 below
    // it.
    EXPECT_EQ(f->get_div_profile(0)->get_position().y, -100) << "a height of 0 spreads nothing";
    EXPECT_TRUE(f->segments_within_max_height());
}

} // namespace catalogue_doors_segment_layout_test
