// The module width model on a walled interior of a test line: its entries
// from the line, a wider module taken up by the free ones in whole
// millimetres or in thirds, the widths written back keeping their sum, and a
// change the others cannot take up refused with the design unchanged.
#include "../interiors/interior_support.h"
#include "../interiors/line_run.h"
#include "../room_walls.h"

#include "catalogue/editing/module_size_models.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/walled_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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

namespace qrvtest {
namespace catalogue_editing_module_depth_height_models_test {

using line_run::line_interior;
using line_run::t;

using line_run::depths_of;
using line_run::heights_of;

struct module_depths_heights : interior_test_support::interior_test
{
    // Three modules of 5000 in an interior 6000 deep and 23000 high.
    line_interior* run_of_three()
    {
        catalogue_rooms::add_room_walls(*space);
        line.min_width = 3000;
        line.max_width = 9000;
        line.min_depth = 3000;
        line.front_inset = 100;
        line.standard_depths = {5000, 6000, 7000};
        line.min_height = 10000;
        line.standard_heights = {20000, 23000, 24000};
        auto* r = add(new line_interior);
        r->set_interior_info(&line);
        zel::module_info record;
        record.set_width(5000);
        r->set_module_info(record);
        EXPECT_NE(r->place({1000, 0, 0}, {3 * (5000 + t) + t, 23000, 6000}), nullptr);
        return r;
    }
};

TEST_F(module_depths_heights, depth_entries_leave_out_the_front_inset_and_take_the_line_limits)
{
    line_interior* r = run_of_three();
    const int depth = r->get_modules()[0]->get_depth();
    zel::edit_module_depths model(r);
    ASSERT_EQ(model.size(), 3u);
    EXPECT_EQ(model.get_item_name(), "ODN_WALLED_MODULE");
    EXPECT_EQ(model.get_entry(1).value, depth - 100);
    EXPECT_EQ(model.get_entry(1).min, 3000);
    EXPECT_EQ(model.get_entry(1).max, 6900);
    EXPECT_EQ(model.get_entry(1).standard_values, (std::vector<int>{4900, 5900, 6900}));
    EXPECT_EQ(model.get_entry(1).alignment, 0);
}

TEST_F(module_depths_heights, a_deeper_module_deepens_the_interior_and_alignment_one_sits_at_the_far_side)
{
    line_interior* r = run_of_three();
    zel::edit_module_depths model(r);
    const int offset = r->get_depth_offset();
    const int shallow = r->get_modules()[2]->get_depth();
    ASSERT_TRUE(model.set_entry_size(0, 6400));
    EXPECT_EQ(r->get_modules()[0]->get_depth(), 6500) << "the front inset added back";
    EXPECT_EQ(r->get_depth(), offset + 6500);
    EXPECT_EQ(r->get_modules()[2]->get_depth(), shallow) << "no redistribution";
    ASSERT_TRUE(model.set_entry_alignment(2, 1));
    const zel::module* far = r->get_modules()[2];
    EXPECT_EQ(far->get_position().z + far->get_depth(), r->get_depth()) << "flush with the far side";
    EXPECT_EQ(r->get_modules()[1]->get_position().z, offset);
    // A model built again reads the alignment back from the design.
    zel::edit_module_depths again(r);
    EXPECT_EQ(again.get_entry(2).alignment, 1);
    EXPECT_EQ(again.get_entry(1).alignment, 0);
}

struct refused_size
{
    const char* name;
    bool depths;
    int size;
};

class a_size_beyond_the_limits : public module_depths_heights, public ::testing::WithParamInterface<refused_size>
{
};

TEST_P(a_size_beyond_the_limits, IsRefusedAndNothingChanges)
{
    line_interior* r = run_of_three();
    const std::vector<int> depths = depths_of(*r);
    const std::vector<int> heights = heights_of(*r);
    const vector3<int> size = r->get_size();
    std::unique_ptr<zel::edit_sizes> model;
    if (GetParam().depths) {
        model = std::make_unique<zel::edit_module_depths>(r);
    } else {
        model = std::make_unique<zel::edit_module_heights>(r);
    }
    const double before = model->get_entry(1).value;
    EXPECT_FALSE(model->set_entry_size(1, GetParam().size));
    EXPECT_EQ(model->get_entry(1).value, before);
    EXPECT_EQ(depths_of(*r), depths);
    EXPECT_EQ(heights_of(*r), heights);
    EXPECT_EQ(r->get_size(), size);
}

INSTANTIATE_TEST_SUITE_P(models, a_size_beyond_the_limits,
                         ::testing::Values(refused_size{"depth_below", true, 2999},
                                           refused_size{"depth_above", true, 6901},
                                           refused_size{"height_below", false, 9999},
                                           refused_size{"height_above", false, 24001}),
                         [](const ::testing::TestParamInfo<refused_size>& info) {
                             return std::string(info.param.name);
                         });

class applying_heights_twice : public module_depths_heights, public ::testing::WithParamInterface<bool>
{
};

// Whether or not the line counts the floor clearance into module heights,
// applying the entries again leaves every height where it is.
TEST_P(applying_heights_twice, ChangesNothing)
{
    line.heights_include_allowance = GetParam();
    line_interior* r = run_of_three();
    zel::edit_module_heights model(r);
    const std::vector<int> heights = heights_of(*r);
    model.apply();
    EXPECT_EQ(heights_of(*r), heights) << "the entries as read";
    ASSERT_TRUE(model.set_entry_size(1, 20000));
    const std::vector<int> changed = heights_of(*r);
    const int interior_height = r->get_height();
    model.apply();
    model.apply();
    EXPECT_EQ(heights_of(*r), changed);
    EXPECT_EQ(r->get_height(), interior_height);
    EXPECT_EQ(changed[1], (GetParam() ? 50 : 0) + 20000);
}

INSTANTIATE_TEST_SUITE_P(lines, applying_heights_twice, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "clearance_in_heights" : "heights_alone");
                         });

TEST_F(module_depths_heights, a_changed_height_marks_its_module_manual_and_the_same_height_does_not)
{
    line_interior* r = run_of_three();
    zel::edit_module_heights model(r);
    auto manual = [&](int i) { return dynamic_cast<zel::walled_module*>(r->get_modules()[static_cast<std::size_t>(i)])->is_manual_height(); };
    ASSERT_FALSE(manual(0));
    ASSERT_TRUE(model.set_entry_size(0, static_cast<int>(model.get_entry(0).value)));
    EXPECT_FALSE(manual(0));
    ASSERT_TRUE(model.set_entry_size(1, 21000));
    EXPECT_TRUE(manual(1));
    EXPECT_FALSE(manual(2)) << "no other module touched";
    EXPECT_EQ(r->get_height(), 50 + static_cast<int>(std::max({model.get_entry(0).value, model.get_entry(1).value,
                                                                model.get_entry(2).value})));
}

} // namespace catalogue_editing_module_depth_height_models_test
} // namespace qrvtest

namespace qrvtest {
namespace catalogue_editing_compartment_model_test {

using line_run::line_interior;
using line_run::t;

struct compartments : interior_test_support::interior_test
{
    // One module of internal width 12000 with sides of 190 at 4000 and 8000;
    // module widths from min_width to 9000.
    zel::walled_module* module_with_two_sides(int min_width)
    {
        catalogue_rooms::add_room_walls(*space);
        line.min_width = min_width;
        line.max_width = 9000;
        line.shelf_min_width = 1500;
        auto* r = add(new line_interior);
        r->set_interior_info(&line);
        zel::module_info record;
        record.set_width(9000);
        r->set_module_info(record);
        EXPECT_NE(r->place({1000, 0, 0}, {9000 + 2 * t, 23000, 6000}), nullptr);
        auto* m = dynamic_cast<zel::walled_module*>(r->get_modules().front());
        m->set_internal_width(12000);
        for (int x : {8000, 4000}) {
            auto* side = new zel::module_internal_side(nullptr);
            side->set_size(vector3<int>(190, 20000, 5000));
            m->add_child_object(side);
            side->set_position(vector3<int>(x, 0, 0));
            sides.push_back(side);
        }
        return m;
    }
    std::vector<int> side_xs() const
    {
        std::vector<int> xs;
        for (const zel::module_internal_side* s : sides) {
            xs.push_back(s->get_position().x);
        }
        return xs;
    }
    std::vector<zel::module_internal_side*> sides; // right one first
};

TEST_F(compartments, a_fixed_compartment_is_taken_up_by_the_free_ones_and_the_sides_move)
{
    zel::walled_module* m = module_with_two_sides(3000);
    zel::edit_internal_side_position model(m);
    ASSERT_EQ(model.size(), 3u);
    EXPECT_EQ(model.get_item_name(), "UIFS_PART");
    EXPECT_EQ(model.get_entry(0).value, 4000);
    EXPECT_EQ(model.get_entry(1).value, 3810);
    EXPECT_EQ(model.get_entry(2).value, 3810);
    EXPECT_EQ(model.get_object(0), sides[1]);
    EXPECT_EQ(model.get_object(2), nullptr) << "the last compartment has no side";
    model.set_entry_fixed(0, true);
    ASSERT_TRUE(model.set_entry_size(0, 5000));
    EXPECT_EQ(model.get_entry(1).value, 3310);
    EXPECT_EQ(model.get_entry(2).value, 3310);
    EXPECT_EQ(side_xs(), (std::vector<int>{5000 + 190 + 3310, 5000}));
    model.apply();
    EXPECT_EQ(side_xs(), (std::vector<int>{8500, 5000})) << "applying again moves nothing";
}

// The sides' own position rule keeps the outer compartments to the line's
// least module width: the model holds them to it too, so the design always
// shows what the rows say. Compartments already narrower are not raised.
TEST_F(compartments, the_line_limits_agree_with_the_sides_position_rule)
{
    zel::walled_module* m = module_with_two_sides(3000);
    line.min_width = 3500;
    zel::edit_internal_side_position model(m);
    model.apply();
    EXPECT_EQ(side_xs(), (std::vector<int>{8000, 4000})) << "opening moves nothing";
    model.set_entry_fixed(0, true);
    EXPECT_FALSE(model.set_entry_size(0, 5000)) << "3310 is below the line's 3500";
    EXPECT_EQ(side_xs(), (std::vector<int>{8000, 4000}));
    ASSERT_TRUE(model.set_entry_size(0, 4500));
    EXPECT_EQ(side_xs(), (std::vector<int>{4500 + 190 + 3560, 4500}));
    EXPECT_EQ(m->get_internal_width() - sides[0]->get_position().x - 190, model.get_entry(2).value)
        << "the sides stand where the rows say";
}

TEST_F(compartments, a_compartment_the_others_cannot_take_up_is_refused_and_no_side_moves)
{
    zel::walled_module* m = module_with_two_sides(3000);
    zel::edit_internal_side_position model(m);
    model.set_entry_fixed(0, true);
    // The other two would get 810 each, below the least shelf width of 1500.
    EXPECT_FALSE(model.set_entry_size(0, 10000));
    EXPECT_EQ(side_xs(), (std::vector<int>{8000, 4000}));
    EXPECT_EQ(model.get_entry(0).value, 4000);
}

TEST_F(compartments, a_side_gone_meanwhile_is_passed_over)
{
    zel::walled_module* m = module_with_two_sides(3000);
    zel::edit_internal_side_position model(m);
    model.highlight_entry(1);
    // The right side goes while the dialog is open (a move may delete parts).
    m->delete_child(sides[0]);
    sides.erase(sides.begin());
    model.set_entry_fixed(0, true);
    ASSERT_TRUE(model.set_entry_size(0, 4500));
    EXPECT_EQ(side_xs(), (std::vector<int>{4500}));
    EXPECT_EQ(model.get_object(1), nullptr);
    model.highlight_entry(1);
    model.highlight_entry(-1);
    EXPECT_TRUE(m->extra_primitives.empty());
}

} // namespace catalogue_editing_compartment_model_test
} // namespace qrvtest
