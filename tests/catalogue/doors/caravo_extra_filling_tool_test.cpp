// The Caravo extra-filling tool over Caravo doors of the real door model,
// through a host that picks what the test names: the back segment under the
// cursor of a door divided side by side, the fields it refuses, and what a
// click shows, with its undo step; a stale target beeps.
#include "../frames/frame_fakes.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/editing/caravo_extra_filling_tool.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace catalogue_doors_caravo_extra_filling_tool_test {

using namespace zel::doors;
using namespace zel::doors::caravo;

class filling_caravo_door : public caravo_door
{
public:
    filling_caravo_door() : caravo_door(nullptr) {}
    zel::object* do_clone() const override { return nullptr; }
    std::string class_id() const override { return "test_caravo_door"; }
    void update_segment_flags() override {}
    std::string get_type_key() const override { return "test_caravo"; }
    std::string get_line_key() const override { return "test_caravo"; }
    refcount_ptr<zel::color_group> get_allowed_color_group(const zel::object*) const override { return {}; }
    refcount_ptr<zel::color_group> get_allowed_color_group_b(const zel::object*) const override { return {}; }
};

// A vertical divider of the back whose side states (0 towards the segment
// before it in the back filling, 1 towards the one after) the test sets.
class back_divider : public div_profile
{
public:
    back_divider() : div_profile(nullptr) { set_vertical(true); }
    zel::object* do_clone() const override { return new back_divider(*this); }
    std::string class_id() const override { return "test_back_divider"; }
    int get_segment_visibility(int side_kind) const override { return side_kind == 0 ? left_state : right_state; }
    int left_state = 1;
    int right_state = 1;
};

// The tool with its hover rule at a world point the test gives.
class probed_tool : public mouse_add_caravo_extra_filling
{
public:
    using mouse_add_caravo_extra_filling::hover;
};

class filling_host : public frametest::frame_host
{
public:
    void push_undo() override { ++undo_steps; }
    int undo_steps = 0;
};

struct caravo_extra_filling : ::testing::Test
{
    void SetUp() override
    {
        host.space = &space;
        collection.host = &host;
        space.on_snapshot = [this](zel::object*) { ++snapshots; };
        previous_beep = zel::set_refusal_beep([this] { ++beeps; });
        tool.activate();
    }
    void TearDown() override
    {
        tool.deactivate();
        release_caravo_extra_filling_tool();
        space.clear();
        zel::set_refusal_beep(previous_beep);
    }

    // A door 10000 x 20000 at the world's origin whose front filling holds
    // `fields` segments; side by side (a vertical divider between each two,
    // in the front and in the back) or one above the other. The back's
    // hidden flags as given.
    filling_caravo_door* add_door(int fields, bool side_by_side, std::vector<bool> back_hidden)
    {
        auto* d = new filling_caravo_door;
        space.add_object(d);
        d->set_size(vector3<int>(10000, 20000, 400));
        auto* pair = new double_filling(nullptr);
        d->set_filling(pair);
        auto* front = new segmented_filling(nullptr);
        auto* back = new segmented_filling(nullptr);
        pair->set_filling(false, front);
        pair->set_filling(true, back);
        const int step = (side_by_side ? 10000 : 20000) / fields;
        for (segmented_filling* f : {front, back}) {
            for (int i = 0; i < fields; ++i) {
                auto* s = new caravo_segment(nullptr);
                s->set_position(side_by_side ? vector3<int>(i * step + (i ? 100 : 0), 0, 0)
                                             : vector3<int>(0, i * step, 0));
                s->set_size(side_by_side ? vector3<int>(step - 100, 20000, 40) : vector3<int>(10000, step, 40));
                if (f == back) {
                    s->set_hidden(back_hidden[static_cast<std::size_t>(i)]);
                }
                f->add_segment(s);
            }
            for (int i = 1; i < fields; ++i) {
                div_profile* divider = nullptr;
                if (side_by_side) {
                    divider = f == back ? static_cast<div_profile*>(new back_divider)
                                        : new caravo_straight_v_div_profile_main(nullptr);
                    divider->set_vertical(true);
                    divider->set_position(vector3<int>(i * step - 100, 0, 0));
                    divider->set_size(vector3<int>(200, 20000, 50));
                } else {
                    divider = new caravo_straight_h_div_profile_main(nullptr);
                    divider->set_position(vector3<int>(0, i * step, 0));
                    divider->set_size(vector3<int>(10000, 200, 50));
                }
                f->add_div_profile(divider);
            }
        }
        return d;
    }
    static segmented_filling& back(const door* d) { return *get_back_segmented_filling(d); }
    // The world point over x of the back filling (which the door turns to
    // its far face).
    static vector3<int> over_back(const door* d, int x)
    {
        return zel::transform_coords(vector3<int>(x, 5000, 0), &back(d), nullptr);
    }
    // The cursor over x of the back filling, the door's front filling picked.
    void hover_at(const door* d, int x)
    {
        tool.hover(400, 300, over_back(d, x), {get_front_segmented_filling(d)->get_segment(0)});
    }
    zel::placebox& box() { return *tool.get_place_box(); }

    zel::object_space space{nullptr};
    filling_host host;
    frametest::fake_frame_collection collection;
    scoped_frame_collection installed{collection};
    probed_tool tool;
    std::function<void()> previous_beep;
    int beeps = 0;
    int snapshots = 0;
};

TEST_F(caravo_extra_filling, over_a_hidden_back_segment_a_click_shows_it_as_one_undo_step)
{
    filling_caravo_door* d = add_door(2, true, {true, true});
    segment* right = back(d).get_segment(1);
    hover_at(d, 7500);
    EXPECT_EQ(box().get_error_state(), 0);
    EXPECT_EQ(box().get_reference(), right);
    EXPECT_EQ(box().get_position(), vector3<int>(0, 0, 0));
    EXPECT_EQ(box().get_size(), right->get_size());

    const int refreshes = host.refreshes;
    tool.click(nullptr, mb_left, 0, 400, 300);
    EXPECT_FALSE(right->is_hidden());
    EXPECT_TRUE(back(d).get_segment(0)->is_hidden()) << "only the field under the cursor";
    EXPECT_EQ(snapshots, 1);
    EXPECT_GT(host.refreshes, refreshes);
    EXPECT_EQ(host.neutral_calls, 0) << "the tool stays for the next field";

    // Now shown, the field refuses a second panel.
    hover_at(d, 7500);
    EXPECT_EQ(box().get_error_state(), 1);
    tool.click(nullptr, mb_left, 0, 400, 300);
    EXPECT_EQ(snapshots, 1);
}

TEST_F(caravo_extra_filling, refuses_fields_it_cannot_fill)
{
    const struct
    {
        const char* what;
        int fields;
        bool side_by_side;
        int x;
        int left_state, right_state;
        bool with_reference;
    } rows[] = {
        {"one field, no divider", 1, true, 2500, 1, 1, false},
        {"divided one above the other", 2, false, 2500, 1, 1, false},
        {"on the divider between two back segments", 2, true, 5000, 1, 1, false},
        {"a divider keeps the back segment before it hidden", 2, true, 2500, 2, 1, true},
        {"a divider keeps the back segment after it hidden", 2, true, 7500, 1, 2, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        filling_caravo_door* d = add_door(r.fields, r.side_by_side, {true, true});
        if (auto* divider = dynamic_cast<back_divider*>(back(d).get_div_profile_count() ? back(d).get_div_profile(0)
                                                                                         : nullptr)) {
            divider->left_state = r.left_state;
            divider->right_state = r.right_state;
        }
        hover_at(d, r.x);
        EXPECT_EQ(box().get_error_state(), 1);
        EXPECT_EQ(box().get_reference() != nullptr, r.with_reference);
        if (!r.with_reference) {
            EXPECT_EQ(box().get_position(), over_back(d, r.x)) << "at the cursor";
            EXPECT_EQ(box().get_size(), vector3<int>(1000, 1000, 1000));
        }
        delete space.remove_object(d);
    }
    // No object under the cursor.
    tool.hover(400, 300, vector3<int>(100, 200, 300), {});
    EXPECT_EQ(box().get_error_state(), 1);
    EXPECT_EQ(box().get_reference(), nullptr);
    EXPECT_EQ(snapshots, 0);
}

TEST_F(caravo_extra_filling, a_click_on_a_segment_that_left_the_design_beeps_and_changes_nothing)
{
    filling_caravo_door* d = add_door(2, true, {true, true});
    hover_at(d, 2500);
    ASSERT_EQ(box().get_error_state(), 0);
    // The design is replaced under the cursor (a file opened, an undo).
    space.clear();
    tool.click(nullptr, mb_left, 0, 400, 300);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(snapshots, 0);
}

TEST_F(caravo_extra_filling, the_tool_is_installed_with_the_hosts_exact_pick_and_the_right_button_ends_it)
{
    mouse_add_caravo_extra_filling& installed_tool = caravo_extra_filling_tool();
    host.set_mouse_handler(&installed_tool);
    ASSERT_NE(installed_tool.get_place_box(), nullptr);
    installed_tool.mouse_down(nullptr, mb_right, 0, 400, 300);
    EXPECT_EQ(host.neutral_calls, 1);
    EXPECT_EQ(installed_tool.get_place_box(), nullptr);
}

} // namespace catalogue_doors_caravo_extra_filling_tool_test
