// The size models of the door widths and segment sizes dialogs: their
// entries and totals from the design, the slope minimum of the first
// segment, the highlight box, the write-back of every entry and the
// distribution of a typed size over the others.
#include "catalogue/doors/core/door_size_models.h"
#include "catalogue/doors/core/filling.h"
#include "door_frame_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace catalogue_doors_door_size_models_test {

using catalogue_doubles::div_profile_double;
using zel::doors::segmented_filling;

// A segment of at least 1000 high and 1500 wide, as thick as it is made
// (no colour gives it a thickness).
class sized_segment : public catalogue_doubles::segment_double
{
public:
    bool adapt_size(vector3<int>&) override { return true; }
    int get_min_width() const override { return 1500; }
    int get_min_height() const override { return 1000; }
    object* do_clone() const override { return new sized_segment(*this); }
};

sized_segment* segment_at(int x, int y, int width, int height)
{
    auto* s = new sized_segment;
    s->set_position(vector3<int>(x, y, 0));
    s->set_size(vector3<int>(width, height, 40));
    return s;
}

div_profile_double* divider_at(int x, int y, bool vertical)
{
    auto* d = new div_profile_double;
    d->set_vertical(vertical);
    d->set_position(vector3<int>(x, y, 0));
    // A vertical one below the slopes, which would cut it off.
    d->set_size(vertical ? vector3<int>(0, 10000, 40) : vector3<int>(8000, 0, 40));
    return d;
}

// Segments of 4000 (bottom), 6000 and 8000 (top), 8000 wide.
std::unique_ptr<segmented_filling> stacked()
{
    auto f = std::make_unique<segmented_filling>(nullptr);
    f->set_size(vector3<int>(8000, 18000, 80));
    f->add_segment(segment_at(0, 0, 8000, 4000));
    f->add_div_profile(divider_at(0, 4000, false));
    f->add_segment(segment_at(0, 4000, 8000, 6000));
    f->add_div_profile(divider_at(0, 10000, false));
    f->add_segment(segment_at(0, 10000, 8000, 8000));
    return f;
}

// Segments of 3000 (left), 5000 and 2000 (right), 18000 high.
std::unique_ptr<segmented_filling> side_by_side()
{
    auto f = std::make_unique<segmented_filling>(nullptr);
    f->set_size(vector3<int>(10000, 18000, 80));
    f->add_segment(segment_at(8000, 0, 2000, 18000));
    f->add_div_profile(divider_at(8000, 0, true));
    f->add_segment(segment_at(3000, 0, 5000, 18000));
    f->add_div_profile(divider_at(3000, 0, true));
    f->add_segment(segment_at(0, 0, 3000, 18000));
    return f;
}

std::vector<double> values(zel::edit_sizes& model)
{
    std::vector<double> found;
    for (unsigned i = 0; i < model.size(); ++i) {
        found.push_back(model.get_entry(i).value);
    }
    return found;
}

TEST(door_size_models, stacked_segments_give_their_heights_from_the_top)
{
    auto f = stacked();
    zel::doors::edit_segments model(f.get());
    EXPECT_EQ(model.get_item_name(), "OBJ_SEGMENT");
    EXPECT_EQ(values(model), (std::vector<double>{8000, 6000, 4000}));
    EXPECT_EQ(model.get_total(), 18000);
    EXPECT_EQ(model.get_object(0), f->get_segment(2)) << "the top segment first";
    EXPECT_EQ(model.get_entry(0).min, 1000);
    EXPECT_EQ(model.get_entry(0).max, 18000) << "at most the filling's height";
    EXPECT_TRUE(model.get_entry(0).standard_values.empty());
    EXPECT_FALSE(model.get_entry(0).fixed);
}

TEST(door_size_models, the_first_segment_of_a_sloped_filling_is_at_least_as_high_as_the_slopes_rise)
{
    auto f = stacked();
    f->set_slope(0, zel::slope(2000, 3000));
    f->set_slope(1, zel::slope(2000, 5000));
    zel::doors::edit_segments model(f.get());
    ASSERT_EQ(model.size(), 3u);
    EXPECT_EQ(model.get_entry(0).min, 5000) << "the higher rise, of the right slope";
    EXPECT_EQ(model.get_entry(1).min, 1000);

    auto g = side_by_side();
    g->set_slope(0, zel::slope(2500, 3000));
    zel::doors::edit_segments_horizontal across(g.get());
    EXPECT_EQ(values(across), (std::vector<double>{3000, 5000, 2000}));
    EXPECT_EQ(across.get_total(), 10000);
    EXPECT_EQ(across.get_entry(0).min, 2500) << "the left slope's run";
    EXPECT_EQ(across.get_entry(2).min, 1500);
    EXPECT_EQ(across.get_entry(0).max, 10000);
}

TEST(door_size_models, a_selected_segment_shows_a_box_deeper_than_it_from_in_front_of_it)
{
    auto f = stacked();
    zel::doors::edit_segments model(f.get());
    zel::doors::segment* top = f->get_segment(2);
    model.highlight_entry(0);
    ASSERT_EQ(top->extra_primitives.size(), 1u);
    EXPECT_EQ(top->extra_primitives[0], &model.get_highlight());
    EXPECT_EQ(model.get_highlight().get_position(), vector3<double>(0, 0, -50));
    EXPECT_EQ(model.get_highlight().get_size(), vector3<double>(8000, 8000, 140));
    model.highlight_entry(1);
    EXPECT_TRUE(top->extra_primitives.empty()) << "one object shows the box";
    EXPECT_EQ(f->get_segment(1)->extra_primitives.size(), 1u);
    model.highlight_entry(-1);
    EXPECT_TRUE(f->get_segment(1)->extra_primitives.empty());
    EXPECT_EQ(model.get_selected(), -1);
    model.highlight_entry(7);
    EXPECT_EQ(model.get_selected(), 7) << "an index past the end shows nothing";
}

TEST(door_size_models, a_typed_height_is_taken_from_the_free_segments_and_written_back)
{
    auto f = stacked();
    zel::doors::edit_segments model(f.get());
    // The typed entry and the bottom one fixed: the middle one gives way.
    model.set_entry_fixed(0, true);
    model.set_entry_fixed(2, true);
    ASSERT_TRUE(model.set_entry_size(0, 7000));
    EXPECT_EQ(values(model), (std::vector<double>{7000, 7000, 4000}));
    EXPECT_EQ(f->get_segment(2)->get_height(), 7000) << "the segments take the sizes";
    EXPECT_EQ(f->get_segment(1)->get_height(), 7000);
    // Out of the bounds: the free segment cannot take it; nothing changes.
    EXPECT_FALSE(model.set_entry_size(0, 17500));
    EXPECT_EQ(values(model), (std::vector<double>{7000, 7000, 4000}));
    // Below its own minimum: held to it.
    ASSERT_TRUE(model.set_entry_size(0, -3000));
    EXPECT_EQ(values(model), (std::vector<double>{1000, 13000, 4000}));
}

struct door_widths : ::testing::Test
{
    door_frame_fixture::test_style_files files;
};

TEST_F(door_widths, a_subgroup_of_three_doors_gives_three_entries_offering_their_limits)
{
    door_frame_fixture::test_system s(30000, 25000, 3, "door_strategy3");
    s.group->create_doors(nullptr, 3);
    ASSERT_EQ(s.group->get_door_count(), 3u);
    zel::doors::edit_doors model(s.group, 0);
    EXPECT_EQ(model.get_item_name(), "OBJ_DOOR");
    ASSERT_EQ(model.size(), 3u);
    EXPECT_EQ(model.get_total(), s.group->get_required_door_width(0));
    for (unsigned i = 0; i < 3; ++i) {
        const zel::doors::door* d = s.group->get_door(i);
        EXPECT_EQ(model.get_object(i), d) << "left to right";
        EXPECT_EQ(model.get_entry(i).value, d->get_width());
        EXPECT_EQ(model.get_entry(i).min, d->get_min_width());
        EXPECT_EQ(model.get_entry(i).max, d->get_max_width());
        EXPECT_EQ(model.get_entry(i).standard_values, (std::vector<int>{d->get_min_width(), d->get_max_width()}));
    }
    model.highlight_entry(1);
    EXPECT_EQ(model.get_highlight().get_position(), vector3<double>(0, 0, 0));
    EXPECT_EQ(model.get_highlight().get_size(), vector3<double>(s.group->get_door(1)->get_size()));

    // A wider first door: the others give way, the group places them.
    const int total = model.get_total();
    const int first = static_cast<int>(model.get_entry(0).value);
    const std::size_t guiders = catalogue_doubles::guider_updates().size();
    model.set_entry_fixed(0, true);
    ASSERT_TRUE(model.set_entry_size(0, first + 1000));
    EXPECT_EQ(s.group->get_door(0)->get_width(), first + 1000);
    EXPECT_NEAR(model.get_entry(1).value + model.get_entry(2).value, total - first - 1000, 10);
    EXPECT_GT(catalogue_doubles::guider_updates().size(), guiders) << "the guiders are built again";
    EXPECT_EQ(s.group->get_door(1)->extra_primitives.size(), 1u) << "the selection stays marked";
}

TEST_F(door_widths, a_model_of_no_group_or_no_subgroup_has_no_entries)
{
    door_frame_fixture::test_system s(30000, 25000, 3, "door_strategy3");
    s.group->create_doors(nullptr, 3);
    zel::doors::edit_doors outside(s.group, 5);
    EXPECT_EQ(outside.size(), 0u);
    outside.apply();
    zel::doors::edit_doors none(nullptr, 0);
    EXPECT_EQ(none.size(), 0u);
    none.highlight_entry(0);
    zel::doors::edit_segments no_filling(nullptr);
    EXPECT_EQ(no_filling.size(), 0u);
    no_filling.apply();
}

} // namespace catalogue_doors_door_size_models_test
