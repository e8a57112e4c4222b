// The module width model on a walled interior of a test line: its entries
// from the line, a wider module taken up by the free ones in whole
// millimetres or in thirds, the widths written back keeping their sum, and a
// change the others cannot take up refused with the design unchanged.
#include "../interiors/interior_support.h"
#include "../interiors/line_run.h"
#include "../room_walls.h"

#include "catalogue/editing/module_size_models.h"

#include <gtest/gtest.h>

#include <numeric>

namespace qrvtest {
namespace catalogue_editing_module_size_models_test {

using line_run::line_interior;
using line_run::t;
using line_run::widths_of;

struct module_widths : interior_test_support::interior_test
{
    // A run of count modules of 5000 in a line of 3000 to 9000.
    line_interior* run_of(int count, bool fixed_widths)
    {
        line.standard_widths = {4430, 5000, 6000};
        line.min_width = 3000;
        line.max_width = 9000;
        line.fixed_module_widths = fixed_widths;
        auto* r = add(new line_interior);
        r->set_interior_info(&line);
        zel::module_info record;
        record.set_width(5000);
        r->set_module_info(record);
        EXPECT_NE(r->place({1000, 0, 0}, {count * (5000 + t) + t, 23000, 6000}), nullptr);
        EXPECT_EQ(widths_of(*r), std::vector<int>(static_cast<std::size_t>(count), 5000));
        return r;
    }
};

TEST_F(module_widths, entries_come_from_the_line_and_the_total_is_the_sum)
{
    catalogue_rooms::add_room_walls(*space);
    line_interior* r = run_of(4, false);
    zel::edit_walled_modules model(r);
    ASSERT_EQ(model.size(), 4u);
    EXPECT_EQ(model.get_item_name(), "ODN_WALLED_MODULE");
    EXPECT_EQ(model.get_total(), 20000);
    EXPECT_EQ(model.get_entry(2).min, 3000);
    EXPECT_EQ(model.get_entry(2).max, 9000);
    EXPECT_EQ(model.get_entry(2).standard_values, (std::vector<int>{4430, 5000, 6000}));
    EXPECT_EQ(model.get_object(3), r->get_modules()[3]);
}

struct wider_case
{
    const char* name;
    bool fixed_widths;
    std::vector<int> widths;
};

class wider_module : public module_widths, public ::testing::WithParamInterface<wider_case>
{
};

TEST_P(wider_module, IsTakenUpByTheOthersAndTheRowKeepsItsSum)
{
    catalogue_rooms::add_room_walls(*space);
    line_interior* r = run_of(4, GetParam().fixed_widths);
    zel::edit_walled_modules model(r);
    model.set_entry_fixed(0, true);
    ASSERT_TRUE(model.set_entry_size(0, 5100));
    EXPECT_EQ(widths_of(*r), GetParam().widths);
    const std::vector<int> w = widths_of(*r);
    EXPECT_EQ(std::accumulate(w.begin(), w.end(), 0), 20000) << "no tenth lost to truncation";
    EXPECT_EQ(r->get_modules()[1]->get_position().x, t + 5100 + t) << "laid out again";
}

INSTANTIATE_TEST_SUITE_P(
    lines, wider_module,
    ::testing::Values(
        // Whole millimetres: 40, 30 and 30 in list order.
        wider_case{"free_widths", false, {5100, 4960, 4970, 4970}},
        // Thirds of 100: 4966.67 each, the tenths the truncation drops go to the last.
        wider_case{"fixed_widths", true, {5100, 4966, 4966, 4968}}),
    [](const ::testing::TestParamInfo<wider_case>& info) { return std::string(info.param.name); });

TEST_F(module_widths, a_width_the_others_cannot_take_up_is_refused_and_nothing_moves)
{
    catalogue_rooms::add_room_walls(*space);
    line_interior* r = run_of(3, false);
    zel::edit_walled_modules model(r);
    // Typed widths are fixed (the frame ticks Fixed at the first key).
    model.set_entry_fixed(0, true);
    model.set_entry_fixed(1, true);
    // Module 2 would have to go to 1000, below the line's 3000.
    EXPECT_FALSE(model.set_entry_size(0, 9000));
    EXPECT_EQ(widths_of(*r), (std::vector<int>{5000, 5000, 5000}));
    EXPECT_EQ(model.get_entry(0).value, 5000);
}

TEST_F(module_widths, a_single_module_cannot_change_its_width_alone)
{
    catalogue_rooms::add_room_walls(*space);
    line_interior* r = run_of(1, false);
    zel::edit_walled_modules model(r);
    model.set_entry_fixed(0, true);
    EXPECT_TRUE(model.set_entry_size(0, 5000)) << "its own width again";
    // The row keeps its total: nobody takes up a change.
    EXPECT_FALSE(model.set_entry_size(0, 6000));
    EXPECT_EQ(widths_of(*r), (std::vector<int>{5000}));
}

} // namespace catalogue_editing_module_size_models_test
} // namespace qrvtest
