// The segmented filling: its id lists in the order of their positions, the
// orientation, the neighbours of a segment, the parts at a height or x, and
// deleting a divider with the segment below it and its linked twin.
#include "../doubles/doubles.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment_profile.h"
#include "test_door_style.h"

#include <gtest/gtest.h>

#include <memory>

namespace catalogue_doors_filling_test {

using catalogue_doubles::div_profile_double;
using catalogue_doubles::segment_double;
using zel::doors::segmented_filling;

// x and y are the left and lower edges. The returned segment has no owner until a filling adds it.
segment_double* segment_at(int x, int y, int width, int height)
{
    auto* s = new segment_double;
    s->set_position(vector3<int>(x, y, 0));
    s->set_size(vector3<int>(width, height, 40));
    return s;
}

// The divider is 200 thick across the division: placed at 9900 it fills the gap up to 10100
// between the two segments. A vertical one takes its thickness in x, a horizontal one in y.
div_profile_double* divider_at(int x, int y, bool vertical)
{
    auto* d = new div_profile_double;
    d->set_vertical(vertical);
    d->set_position(vector3<int>(x, y, 0));
    d->set_size(vertical ? vector3<int>(200, 20000, 40) : vector3<int>(8000, 200, 40));
    return d;
}

// Segments stacked 0-9900, 10100-20000 (or side by side at those x) with a
// divider between, the parts added in the reverse order.
std::unique_ptr<segmented_filling> two_segments(bool vertical)
{
    auto f = std::make_unique<segmented_filling>(nullptr);
    f->set_size(vector3<int>(vertical ? 20000 : 8000, vertical ? 20000 : 20000, 80));
    if (vertical) {
        // The segment at 10100 goes in before the one at 0, so a list that merely kept the order
        // of adding would give the wrong segment first.
        f->add_segment(segment_at(10100, 0, 9900, 20000));
        f->add_div_profile(divider_at(9900, 0, true));
        f->add_segment(segment_at(0, 0, 9900, 20000));
    } else {
        f->add_segment(segment_at(0, 10100, 8000, 9900));
        f->add_div_profile(divider_at(0, 9900, false));
        f->add_segment(segment_at(0, 0, 8000, 9900));
    }
    return f;
}

TEST(segmented_filling, the_lists_follow_the_positions_along_the_division)
{
    for (bool vertical : {false, true}) {
        const std::unique_ptr<segmented_filling> f = two_segments(vertical);
        ASSERT_EQ(f->get_segment_count(), 2u);
        ASSERT_EQ(f->get_div_profile_count(), 1u);
        // Index 0 must be the segment at 0 although it was added last; the coordinate that counts
        // is x for a vertical division and y for a horizontal one.
        const zel::doors::segment* first = f->get_segment(0);
        EXPECT_EQ(vertical ? first->get_position().x : first->get_position().y, 0) << "bottom or left first";
        EXPECT_EQ(f->is_vertically_segmented(), vertical);
        EXPECT_EQ(f->is_horizontally_segmented(), !vertical);
        // Each segment is also told its own place in the list, and that number has to agree with
        // the index it is found under.
        EXPECT_EQ(static_cast<const segment_double*>(f->get_segment(0))->get_index(), 0);
        EXPECT_EQ(static_cast<const segment_double*>(f->get_segment(1))->get_index(), 1);
        EXPECT_EQ(f->collect_segments().size(), 2u);
    }
    // The orientation needs a division: with a single segment both questions are answered with no,
    // and there is no divider on any side.
    segmented_filling one(nullptr);
    one.add_segment(segment_at(0, 0, 8000, 20000));
    EXPECT_FALSE(one.is_vertically_segmented()) << "one segment: neither";
    EXPECT_FALSE(one.is_horizontally_segmented());
    for (int side = 0; side < 4; ++side) {
        EXPECT_EQ(one.get_adjacent_div_profile(one.get_segment(0), side), nullptr) << side;
    }
}

TEST(segmented_filling, a_segment_finds_the_divider_on_each_side_of_the_division)
{
    const std::unique_ptr<segmented_filling> stacked = two_segments(false);
    const std::unique_ptr<segmented_filling> side_by_side = two_segments(true);
    // Belongs to no filling; used at the end for a segment that the list does not hold.
    segment_double stranger;
    // The sides are 0 left, 1 right, 2 above and 3 below. A divider is found only along the
    // division and only towards the other segment: in the stack, segment 0 has it above and
    // segment 1 below, while left and right give nothing.
    const struct
    {
        const segmented_filling* f;
        unsigned segment;
        int side;
        bool found;
    } cases[] = {
        {stacked.get(), 0, 2, true},       {stacked.get(), 0, 3, false},
        {stacked.get(), 1, 3, true},       {stacked.get(), 1, 2, false},
        {stacked.get(), 0, 0, false},      {stacked.get(), 0, 1, false},
        {side_by_side.get(), 0, 1, true},  {side_by_side.get(), 0, 0, false},
        {side_by_side.get(), 1, 0, true},  {side_by_side.get(), 1, 1, false},
        {side_by_side.get(), 0, 2, false}, {side_by_side.get(), 1, 3, false},
    };
    for (const auto& c : cases) {
        const zel::doors::div_profile* found =
            c.f->get_adjacent_div_profile(c.f->get_segment(c.segment), c.side);
        // Each filling has just one divider, so a hit can only be divider 0.
        EXPECT_EQ(found, c.found ? c.f->get_div_profile(0) : nullptr)
            << (c.f == stacked.get() ? "stacked " : "side by side ") << c.segment << " side " << c.side;
    }
    EXPECT_EQ(stacked->get_adjacent_div_profile(&stranger, 2), nullptr) << "not in the list";
}

// A filling with more segments than its dividers allow (a damaged design):
// the segment above the last divider has none below it, where there is none.
TEST(segmented_filling, a_segment_past_the_last_divider_finds_none_instead_of_reading_past_the_list)
{
    const std::unique_ptr<segmented_filling> stacked = two_segments(false);
    // Adds a third segment without a second divider, giving three segments to one divider.
    stacked->add_segment(segment_at(0, 20100, 8000, 4000));
    ASSERT_EQ(stacked->get_segment_count(), 3u);
    ASSERT_EQ(stacked->get_div_profile_count(), 1u);
    ASSERT_TRUE(stacked->is_horizontally_segmented());
    // The divider below segment i has the index i - 1: segment 1 still gets divider 0.
    EXPECT_EQ(stacked->get_adjacent_div_profile(stacked->get_segment(1), 3), stacked->get_div_profile(0));
    // Segment 2 would need divider 1 below it and divider 2 above it, but the list ends after
    // divider 0; both must give null.
    EXPECT_EQ(stacked->get_adjacent_div_profile(stacked->get_segment(2), 3), nullptr);
    EXPECT_EQ(stacked->get_adjacent_div_profile(stacked->get_segment(2), 2), nullptr);
}

TEST(segmented_filling, the_parts_at_a_height_lie_strictly_between_their_edges)
{
    const std::unique_ptr<segmented_filling> stacked = two_segments(false);
    // The edges themselves do not count: 1 and 9899 lie in the lower segment, 0 and 9900 do not.
    // 10000 is within the divider and so in no segment, and 20000 is the upper edge of the second
    // one. -1 stands for no segment.
    const struct
    {
        int y;
        int segment;
    } heights[] = {{0, -1}, {1, 0}, {9899, 0}, {9900, -1}, {10000, -1}, {10100, -1}, {10101, 1}, {20000, -1}};
    for (const auto& c : heights) {
        zel::doors::segment* found = stacked->get_segment_at_height(c.y);
        EXPECT_EQ(found, c.segment < 0 ? nullptr : stacked->get_segment(static_cast<unsigned>(c.segment)))
            << c.y;
    }
    // The same holds for the divider from 9900 to 10100: its middle finds it, its lower edge does
    // not.
    EXPECT_EQ(stacked->get_div_profile_at_height(10000), stacked->get_div_profile(0));
    EXPECT_EQ(stacked->get_div_profile_at_height(9900), nullptr);
    const std::unique_ptr<segmented_filling> side_by_side = two_segments(true);
    // Side by side, the same limits apply to x: 5000 is in the left segment, 9900 on its edge,
    // 15000 in the right one.
    EXPECT_EQ(side_by_side->get_segment_at_x(5000), side_by_side->get_segment(0));
    EXPECT_EQ(side_by_side->get_segment_at_x(9900), nullptr);
    EXPECT_EQ(side_by_side->get_segment_at_x(15000), side_by_side->get_segment(1));
}

TEST(segmented_filling, deleting_the_divider_takes_the_segment_below_it)
{
    const std::unique_ptr<segmented_filling> f = two_segments(false);
    // Both are fetched first because the deletion renumbers the list. Afterwards lower must not be
    // read any more, as it goes with the divider.
    zel::doors::segment* lower = f->get_segment(0);
    zel::doors::segment* upper = f->get_segment(1);
    // The refusal must leave everything in place: two segments and one divider make three
    // children.
    EXPECT_FALSE(f->delete_child(upper)) << "a segment is not deleted through its filling";
    EXPECT_EQ(f->get_segment_count(), 2u);
    EXPECT_EQ(f->get_child_objects().size(), 3u);
    // Removing a divider alone would leave two segments with nothing between them. The segment
    // below goes along, so one segment and no divider remain.
    ASSERT_TRUE(f->delete_child(f->get_div_profile(0)));
    ASSERT_EQ(f->get_segment_count(), 1u);
    EXPECT_EQ(f->get_div_profile_count(), 0u);
    EXPECT_EQ(f->get_segment(0), upper);
    EXPECT_EQ(f->get_child_objects().size(), 1u);
    EXPECT_EQ(static_cast<const segment_double*>(upper)->get_index(), 0) << "renumbered";
    (void)lower;
}

TEST(segmented_filling, list_contracts_are_checked)
{
    const std::unique_ptr<segmented_filling> f = two_segments(false);
    // Index 2 is the first one past the two segments. EXPECT_DEATH runs the statement in a child
    // process, so f is unchanged for the next checks.
    EXPECT_DEATH(f->get_segment(2), "index < m_segment_ids.size()");
    EXPECT_DEATH(f->get_div_profile(1), "index < m_divprofile_ids.size()");
    EXPECT_DEATH(f->remove_div_profile("no_such_divider"), "pi != m_divprofile_ids.end()");
    segmented_filling lone(nullptr);
    // One divider and no segments break the rule that segments are one more than dividers, which
    // is checked on removal and not on adding.
    lone.add_div_profile(divider_at(0, 100, false));
    // The pattern is a regular expression: unescaped, the parentheses would be an empty group and
    // the plus a repetition, and the text would not match.
    EXPECT_DEATH(lone.remove_div_profile(lone.get_div_profile(0)->get_id()),
                 "m_segment_ids.size\\(\\) == m_divprofile_ids.size\\(\\) \\+ 1");
}

TEST(segmented_filling, the_twin_of_a_linked_divider_goes_with_it)
{
    zel::doors::double_filling pair(nullptr);
    // Both parts get the same stack with the divider at 9900, so each divider has a counterpart at
    // its height.
    for (bool back : {false, true}) {
        auto* f = new segmented_filling(nullptr);
        f->add_segment(segment_at(0, 0, 8000, 9900));
        f->add_segment(segment_at(0, 10100, 8000, 9900));
        auto* divider = new catalogue_doubles::linked_div_profile_double;
        divider->set_position(vector3<int>(0, 9900, 0));
        f->add_div_profile(divider);
        pair.set_filling(back, f);
    }
    auto* front = static_cast<segmented_filling*>(pair.get_filling(false));
    auto* back = static_cast<segmented_filling*>(pair.get_filling(true));
    auto* divider = dynamic_cast<catalogue_doubles::linked_div_profile_double*>(front->get_div_profile(0));
    auto* twin = dynamic_cast<catalogue_doubles::linked_div_profile_double*>(back->get_div_profile(0));
    ASSERT_NE(divider, nullptr);
    ASSERT_NE(twin, nullptr);
    // The search works in both directions and needs no link yet; it goes by the position in the
    // other part.
    EXPECT_EQ(pair.find_linked_div_profile(divider), twin) << "the other filling's divider at its height";
    EXPECT_EQ(pair.find_linked_div_profile(twin), divider);
    // Nothing is read from a file here, so the test sets the links by hand, each pointing to the
    // other.
    divider->linked = twin;
    twin->linked = divider;
    // After this neither divider nor twin may be used, as both are deleted; the checks below go
    // through the fillings only.
    ASSERT_TRUE(front->delete_child(divider));
    EXPECT_EQ(front->get_div_profile_count(), 0u);
    EXPECT_EQ(back->get_div_profile_count(), 0u) << "the twin is deleted in the other filling";
    EXPECT_EQ(back->get_segment_count(), 1u);
}

TEST(segmented_filling, a_line_without_unsegmented_fillings_takes_the_glass_finishes_off)
{
    catalogue_doubles::door_system_fixture parts = catalogue_doubles::make_door_system({8000});
    catalogue_doubles::doors_info_double line;
    // The system only points to the line, so line and strict have to outlive its use.
    parts.system->info = &line;
    auto* f = new segmented_filling(nullptr);
    parts.doors.front()->set_filling(f);
    auto* first = segment_at(0, 0, 8000, 20000);
    first->set_flag("FRONT_BAROK");
    f->add_segment(first);
    EXPECT_TRUE(first->get_flag("FRONT_BAROK")) << "the line allows unsegmented fillings";

    struct strict_line : catalogue_doubles::doors_info_double
    {
        strict_line() { m_unsegmented_allowed = false; }
    } strict;
    // Changing the line alters no segment by itself; the flags go when the next segment is added.
    parts.system->info = &strict;
    auto* second = segment_at(0, 20000, 8000, 1000);
    for (const char* flag : {"FRONT_BAROK", "BACK_BAROK", "FRONT_STRIPES", "BACK_STRIPES", "FRONT_SANDED"}) {
        second->set_flag(flag);
    }
    // Adding the second segment applies the rule to the whole filling: the first one, added while
    // the flag was still allowed, loses it as well.
    f->add_segment(second);
    for (const zel::doors::segment* s :
         {static_cast<zel::doors::segment*>(first), static_cast<zel::doors::segment*>(second)}) {
        for (const char* flag : {"FRONT_BAROK", "BACK_BAROK", "FRONT_STRIPES", "BACK_STRIPES"}) {
            EXPECT_FALSE(s->get_flag(flag)) << flag;
        }
    }
    EXPECT_TRUE(second->get_flag("FRONT_SANDED")) << "other finishes stay";
    // Deleted by hand, while the two lines it was given are still alive.
    delete parts.system;
}

TEST(segmented_filling, a_copy_names_its_own_segments_and_dividers)
{
    const std::unique_ptr<segmented_filling> f = two_segments(true);
    std::unique_ptr<segmented_filling> copy(static_cast<segmented_filling*>(f->clone()));
    ASSERT_EQ(copy->get_segment_count(), 2u);
    ASSERT_EQ(copy->get_div_profile_count(), 1u);
    for (unsigned i = 0; i < 2; ++i) {
        // The parent shows whose segment the copy's id list finds; ids left over from the original
        // could not lead to children of the copy.
        EXPECT_EQ(copy->get_segment(i)->get_parent(), copy.get());
        EXPECT_EQ(copy->get_segment(i)->get_position(), f->get_segment(i)->get_position());
    }
    EXPECT_EQ(copy->get_div_profile(0)->get_parent(), copy.get());
    EXPECT_EQ(copy->class_id(), "qrv_segmented_filling");
    EXPECT_EQ(copy->get_depth(), 80) << "a filling is 80 deep";
}

} // namespace catalogue_doors_filling_test
