// The size-editing model base: a typed size taken up by the free entries
// within their limits, a refused change leaving entries and design alone, the
// equal distribution and the highlight box on the selected entry's object.
#include "size_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace catalogue_editing_edit_sizes_test {

using size_rows::row_model;

struct typed_case
{
    const char* name;
    std::vector<double> values;
    std::vector<bool> fixed;
    bool round;
    unsigned index;
    int size;
    bool taken;
    std::vector<double> after;
};

class typed_size : public ::testing::TestWithParam<typed_case>
{
};

TEST_P(typed_size, IsTakenUpByTheFreeEntriesOrRefused)
{
    const typed_case& c = GetParam();
    row_model m(c.values, 3000, 9000, 15000, c.round);
    for (unsigned i = 0; i < c.fixed.size(); ++i) {
        m.set_entry_fixed(i, c.fixed[i]);
    }
    EXPECT_EQ(m.applied, 0) << "fixing applies nothing";
    EXPECT_EQ(m.set_entry_size(c.index, c.size), c.taken);
    const std::vector<double> after = m.values();
    ASSERT_EQ(after.size(), c.after.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i], c.after[i], 0.01) << "entry " << i;
    }
    // An accepted size is applied by the distribution and once more after it;
    // a refused one leaves the design alone.
    EXPECT_EQ(m.applied, c.taken ? 2 : 0);
    if (c.taken) {
        EXPECT_EQ(m.blocks[1]->get_size().x, static_cast<int>(c.after[1]));
    } else {
        EXPECT_EQ(m.blocks[1]->get_size().x, 5000) << "the design unchanged";
    }
}

INSTANTIATE_TEST_SUITE_P(
    rows, typed_size,
    ::testing::Values(
        typed_case{"fixed_first", {5000, 5000, 5000}, {true}, false, 0, 6000, true, {6000, 4500, 4500}},
        typed_case{"fixed_first_mm", {5000, 5000, 5000}, {true}, true, 0, 6000, true, {6000, 4500, 4500}},
        // The typed entry is free too: all three shrink by one share.
        typed_case{"free", {5000, 5000, 5000}, {}, false, 0, 6000, true, {5666.67, 4666.67, 4666.67}},
        // Share 330, the one extra step of 10 to the first entry.
        typed_case{"free_mm", {5000, 5000, 5000}, {}, true, 0, 6000, true, {5660, 4670, 4670}},
        // One millimetre is within the tolerance: nobody takes it up.
        typed_case{"one_mm", {5000, 5000, 5000}, {}, false, 0, 5010, true, {5010, 5000, 5000}},
        // Only the free entry moves.
        typed_case{"one_free", {5000, 5000, 5000}, {true, false, true}, false, 0, 6000, true, {6000, 4000, 5000}},
        // The free entry would go below its minimum.
        typed_case{"one_free_refused", {5000, 5000, 5000}, {true, false, true}, false, 0, 7500, false,
                   {5000, 5000, 5000}},
        // Every entry fixed: nothing can take up the change.
        typed_case{"all_fixed", {5000, 5000, 5000}, {true, true, true}, false, 1, 5500, false, {5000, 5000, 5000}}),
    [](const ::testing::TestParamInfo<typed_case>& info) { return std::string(info.param.name); });

// The range a refusal names: what the entry can take while the others keep the total.
TEST(edit_sizes, an_entrys_range_is_what_the_other_entries_leave_it)
{
    row_model three({5000, 5000, 5000}, 3000, 9000, 15000, false);
    EXPECT_EQ(three.get_entry_range(0), (std::pair<double, double>{3000, 9000}));
    three.set_entry_fixed(2, true);
    EXPECT_EQ(three.get_entry_range(0), (std::pair<double, double>{3000, 7000})) << "the fixed one keeps its 5000";
    // Two stacked segments of a 2389 mm filling: the one not typed keeps at least 50 mm.
    row_model two({11945, 11945}, 500, 23950, 23890, false);
    EXPECT_EQ(two.get_entry_range(1), (std::pair<double, double>{500, 23390}));
}

TEST(edit_sizes, a_shrink_of_fifty_in_whole_millimetres_takes_the_extra_step_from_the_first_entry)
{
    row_model m({5000, 5000, 5000}, 3000, 9000, 14950, true);
    EXPECT_TRUE(m.redistribute());
    EXPECT_EQ(m.values(), (std::vector<double>{4990, 4980, 4980}));
    EXPECT_EQ(m.applied, 1);
}

TEST(edit_sizes, a_total_outside_the_limits_is_refused_and_nothing_changes)
{
    for (int total : {8000, 28000}) {
        row_model m({5000, 5000, 5000}, 3000, 9000, total, false);
        EXPECT_FALSE(m.redistribute()) << total;
        EXPECT_EQ(m.values(), (std::vector<double>{5000, 5000, 5000})) << total;
        EXPECT_EQ(m.applied, 0) << total;
    }
}

TEST(edit_sizes, equal_distribution_rounds_the_average_down_and_keeps_the_fixed)
{
    row_model m({5005, 5005, 5000}, 3000, 9000, 15010, true);
    EXPECT_TRUE(m.distribute_equally());
    EXPECT_EQ(m.values(), (std::vector<double>{5000, 5000, 5000}));

    row_model fixed({6000, 4000, 5000}, 3000, 9000, 15000, false);
    fixed.set_entry_fixed(0, true);
    EXPECT_TRUE(fixed.distribute_equally());
    EXPECT_EQ(fixed.values(), (std::vector<double>{6000, 4500, 4500}));

    // A fixed size the others cannot reach: all entries come back.
    row_model refused({7000, 3000, 3400}, 3000, 3500, 15000, false);
    refused.set_entry_fixed(0, true);
    refused.get_entry(0).max = 9000;
    EXPECT_FALSE(refused.distribute_equally());
    EXPECT_EQ(refused.values(), (std::vector<double>{7000, 3000, 3400}));
    EXPECT_EQ(refused.applied, 0);
}

TEST(edit_sizes, the_highlight_box_marks_one_object_at_a_time_and_goes_with_minus_one)
{
    row_model m({5000, 5000, 5000}, 3000, 9000, 15000, false);
    m.add_entry(util::bounded_size{}, nullptr);
    m.highlight_entry(1);
    EXPECT_EQ(m.get_selected(), 1);
    ASSERT_EQ(m.blocks[1]->extra_primitives.size(), 1u);
    EXPECT_EQ(m.blocks[1]->extra_primitives[0], &m.get_highlight());
    EXPECT_EQ(m.get_highlight().get_size(), vector3<double>(5000, 20000, 6000));
    EXPECT_EQ(m.get_highlight().get_position(), vector3<double>(0, 0, 0));
    EXPECT_EQ(m.get_highlight().get_pen().get_color(), graphics::color(0, 0, 255));

    m.conflict(true);
    m.highlight_entry(2);
    EXPECT_TRUE(m.blocks[1]->extra_primitives.empty());
    ASSERT_EQ(m.blocks[2]->extra_primitives.size(), 1u);
    EXPECT_EQ(m.get_highlight().get_pen().get_color(), graphics::color(255, 0, 0));

    m.highlight_entry(3); // no object: no box, no error
    m.highlight_entry(-1);
    for (const auto& b : m.blocks) {
        EXPECT_TRUE(b->extra_primitives.empty());
    }
    EXPECT_EQ(m.get_selected(), -1);
}

TEST(edit_sizes, clear_forgets_the_objects_so_the_end_of_the_model_leaves_them_alone)
{
    auto m = std::make_unique<row_model>(std::vector<double>{5000, 5000}, 3000, 9000, 10000, false);
    m->highlight_entry(0);
    m->clear();
    EXPECT_EQ(m->size(), 0u);
    EXPECT_EQ(m->get_object(0), nullptr);
    // An extra of the object's own that the end of the model must not touch.
    primitives::box own;
    m->blocks[0]->extra_primitives = {&own};
    auto blocks = std::move(m->blocks);
    m.reset();
    EXPECT_EQ(blocks[0]->extra_primitives.size(), 1u);
}

TEST(edit_sizes_death, an_index_beyond_the_entries_stops_with_the_condition)
{
    row_model m({5000}, 3000, 9000, 5000, false);
    EXPECT_DEATH(m.get_entry(1), "index < m_data.size\\(\\)");
    EXPECT_DEATH(m.set_entry_fixed(3, true), "index < m_data.size\\(\\)");
}

} // namespace catalogue_editing_edit_sizes_test
