// The door-part lookups: nearest ancestors, the collectors' order, the
// placement test of grips and locks against the parts on a door, and
// degrees to radians.
#include "../doubles/doubles.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/core/system.h"
#include "modelbase/colors/color_repository.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace catalogue_doors_door_lookups_test {

using catalogue_doubles::decor_profile_double;
using catalogue_doubles::div_profile_double;
using catalogue_doubles::door_double;
using zel::doors::door;

struct door_lookups : ::testing::Test
{
    void TearDown() override { zel::clear_color_repositories(); }
};

TEST_F(door_lookups, an_ancestor_is_searched_from_the_parent_up)
{
    catalogue_doubles::door_system_fixture s = catalogue_doubles::make_door_system({8000});
    std::unique_ptr<zel::doors::system> owner(s.system);
    door* d = s.doors.front();
    auto* pair = new zel::doors::double_filling(nullptr);
    d->set_filling(pair);
    auto* front = new zel::doors::segmented_filling(nullptr);
    pair->set_filling(false, front);
    auto* part = new catalogue_doubles::segment_double;
    front->add_segment(part);

    EXPECT_EQ(zel::doors::find_parent_door(part), d);
    EXPECT_EQ(zel::doors::find_parent_door(d), nullptr) << "a door is not its own door";
    EXPECT_EQ(zel::doors::find_parent_system(part), s.system);
    EXPECT_EQ(zel::doors::find_parent_system(s.system), nullptr);
    EXPECT_EQ(zel::doors::find_parent_door_group(part), s.group);
    EXPECT_EQ(zel::doors::find_parent_frame(d), s.frame);
    EXPECT_EQ(zel::doors::find_parent_double_filling(part), pair);
    EXPECT_EQ(zel::doors::find_parent_double_filling(pair), nullptr);
    EXPECT_EQ(zel::doors::find_parent_segmented_filling(part), front);
    EXPECT_EQ(zel::doors::find_parent_door(nullptr), nullptr);
    EXPECT_EQ(zel::doors::find_parent_system(nullptr), nullptr);
}

// c1 and c2 on the door, d1 below c1 and d2 below c2: the order of
// find_descendants (D-29), not the front insertion's d2, d1, c1, c2.
TEST_F(door_lookups, the_collectors_answer_in_pre_order)
{
    door_double d;
    auto* c1 = new decor_profile_double;
    auto* c2 = new decor_profile_double;
    auto* d1 = new decor_profile_double;
    auto* d2 = new decor_profile_double;
    d.add_child_object(c1);
    d.add_child_object(c2);
    c1->add_child_object(d1);
    c2->add_child_object(d2);
    EXPECT_EQ(zel::doors::collect_decor_profiles(&d),
              (std::vector<zel::doors::decor_profile*>{c1, d1, c2, d2}));
    EXPECT_TRUE(zel::doors::collect_decor_profiles(nullptr).empty());
    EXPECT_TRUE(zel::doors::collect_decor_profiles(d1).empty()) << "the object itself is not collected";
}

TEST_F(door_lookups, grips_locks_and_dividers_are_collected_wherever_they_hang)
{
    door_double d;
    auto* pair = new zel::doors::double_filling(nullptr);
    d.set_filling(pair);
    auto* back = new zel::doors::segmented_filling(nullptr);
    pair->set_filling(true, back);
    auto* divider = new div_profile_double;
    back->add_child_object(divider);
    auto* first = new zel::doors::fixed_grip(nullptr);
    auto* second = new zel::doors::lever_grip(nullptr);
    d.add_child_object(first);
    d.add_child_object(second);
    auto* swivel = new zel::doors::swivel_lock(nullptr);
    d.add_child_object(swivel);
    d.add_child_object(new zel::doors::lumo_ostrel_swivel_lock(nullptr));

    EXPECT_EQ(zel::doors::collect_div_profiles(&d), (std::vector<zel::doors::div_profile*>{divider}))
        << "a divider in a segmented filling inside a double filling";
    EXPECT_EQ(zel::doors::collect_grips(&d), (std::vector<zel::doors::grip*>{first, second}))
        << "child order";
    EXPECT_EQ(zel::doors::collect_locks(&d), (std::vector<zel::doors::lock*>{swivel}))
        << "the Lumo and Ostrel lock is no lock of the collector";
}

// What stands on the door, at (1000, 10000, 0), 1200 x 1200 x 100.
enum class on_door
{
    fixed,
    lever,
    swivel,
    horizontal_decor,
    vertical_decor,
    divider,
};

// The part that is placed.
enum class placed_kind
{
    fixed,
    lever,
    swivel,
};

zel::sized_object* make_existing(on_door kind)
{
    zel::sized_object* part = nullptr;
    switch (kind) {
    case on_door::fixed:
        part = new zel::doors::fixed_grip(nullptr);
        break;
    case on_door::lever:
        part = new zel::doors::lever_grip(nullptr);
        break;
    case on_door::swivel:
        part = new zel::doors::swivel_lock(nullptr);
        break;
    case on_door::horizontal_decor:
    case on_door::vertical_decor: {
        auto* strip = new decor_profile_double;
        strip->set_vertical(kind == on_door::vertical_decor);
        part = strip;
        break;
    }
    case on_door::divider:
        part = new div_profile_double;
        break;
    }
    part->set_size(vector3<int>(1200, 1200, 100));
    part->set_position(vector3<int>(1000, 10000, 0));
    return part;
}

std::unique_ptr<zel::sized_object> make_placed(placed_kind kind)
{
    switch (kind) {
    case placed_kind::fixed:
        return std::make_unique<zel::doors::fixed_grip>(nullptr);
    case placed_kind::lever:
        return std::make_unique<zel::doors::lever_grip>(nullptr);
    case placed_kind::swivel:
        break;
    }
    return std::make_unique<zel::doors::swivel_lock>(nullptr);
}

TEST_F(door_lookups, a_placed_grip_or_lock_collides_with_the_parts_on_the_door)
{
    const struct
    {
        on_door existing;
        placed_kind placed;
        int x;
        bool collides;
        const char* why;
    } cases[] = {
        {on_door::fixed, placed_kind::lever, 1500, false, "a lever grip may sit on a fixed grip"},
        {on_door::lever, placed_kind::fixed, 1500, false, "a fixed grip may sit on a lever grip"},
        {on_door::fixed, placed_kind::fixed, 1500, true, "two fixed grips"},
        {on_door::lever, placed_kind::lever, 1500, true, "two lever grips"},
        {on_door::fixed, placed_kind::swivel, 1500, true, "a lock over a grip"},
        {on_door::lever, placed_kind::swivel, 1500, true, "a lock over a lever grip"},
        {on_door::swivel, placed_kind::fixed, 1500, true, "a grip over a lock"},
        {on_door::swivel, placed_kind::swivel, 1500, true, "two locks"},
        {on_door::horizontal_decor, placed_kind::fixed, 1500, true, "a horizontal decor profile blocks"},
        {on_door::horizontal_decor, placed_kind::swivel, 1500, true,
         "a horizontal decor profile blocks a lock"},
        {on_door::vertical_decor, placed_kind::fixed, 1500, false, "a vertical decor profile never blocks"},
        {on_door::vertical_decor, placed_kind::swivel, 1500, false, "nor a lock"},
        {on_door::divider, placed_kind::lever, 1500, true, "a divider blocks"},
        // The existing part ends at x 2200.
        {on_door::fixed, placed_kind::fixed, 2200, false, "touching is no overlap"},
        {on_door::horizontal_decor, placed_kind::lever, 2200, false, "touching a decor profile"},
        {on_door::divider, placed_kind::swivel, 2200, false, "touching a divider"},
        {on_door::swivel, placed_kind::swivel, 2200, false, "touching a lock"},
        {on_door::fixed, placed_kind::fixed, 2199, true, "an overlap of 1.0 is one"},
        {on_door::divider, placed_kind::fixed, 2199, true, "an overlap of 1.0 with a divider"},
    };
    for (const auto& c : cases) {
        door_double d;
        d.set_size(vector3<int>(8000, 24000, 350));
        d.add_child_object(make_existing(c.existing));
        const std::unique_ptr<zel::sized_object> placed = make_placed(c.placed);
        EXPECT_EQ(
            zel::doors::collides_with_door_parts(&d, vector3<int>(c.x, 10200, 0), placed.get(), placed.get()),
            c.collides)
            << c.why;
    }
}

TEST_F(door_lookups, a_decor_profile_placed_meets_only_decor_profiles_of_its_orientation)
{
    door_double d;
    d.set_size(vector3<int>(8000, 24000, 350));
    d.add_child_object(make_existing(on_door::vertical_decor));
    d.add_child_object(make_existing(on_door::divider));
    decor_profile_double upright;
    upright.set_vertical(true);
    upright.set_size(vector3<int>(100, 5000, 50));
    EXPECT_TRUE(zel::doors::collides_with_door_parts(&d, vector3<int>(1500, 8000, 0), &upright, &upright));
    decor_profile_double flat;
    flat.set_size(vector3<int>(100, 5000, 50));
    EXPECT_TRUE(zel::doors::collides_with_door_parts(&d, vector3<int>(1500, 8000, 0), &flat, &flat))
        << "the divider blocks a horizontal one";
    auto* only_vertical = new decor_profile_double;
    only_vertical->set_vertical(true);
    only_vertical->set_size(vector3<int>(1200, 1200, 100));
    only_vertical->set_position(vector3<int>(1000, 10000, 0));
    door_double other;
    other.add_child_object(only_vertical);
    other.add_child_object(make_existing(on_door::divider));
    EXPECT_FALSE(
        zel::doors::collides_with_door_parts(&other, vector3<int>(5000, 8000, 0), &upright, &upright))
        << "no divider is asked for a vertical decor profile";
    EXPECT_FALSE(zel::doors::collides_with_door_parts(&other, vector3<int>(1000, 10000, 0), only_vertical,
                                                      only_vertical))
        << "a profile does not meet itself";
}

TEST_F(door_lookups, an_empty_door_and_missing_arguments_collide_with_nothing)
{
    door_double d;
    zel::doors::fixed_grip g(nullptr);
    EXPECT_FALSE(zel::doors::collides_with_door_parts(&d, vector3<int>(0, 0, 0), &g, &g));
    EXPECT_FALSE(zel::doors::collides_with_door_parts(nullptr, vector3<int>(0, 0, 0), &g, &g));
    EXPECT_FALSE(zel::doors::collides_with_door_parts(&d, vector3<int>(0, 0, 0), nullptr, &g));
}

TEST_F(door_lookups, degrees_to_radians)
{
    EXPECT_DOUBLE_EQ(zel::doors::degrees_to_radians(180.0), std::numbers::pi);
    EXPECT_DOUBLE_EQ(zel::doors::degrees_to_radians(360.0), 2.0 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(zel::doors::degrees_to_radians(0.0), 0.0);
    EXPECT_DOUBLE_EQ(zel::doors::degrees_to_radians(-90.0), -std::numbers::pi / 2.0);
}

} // namespace catalogue_doors_door_lookups_test
