// The Halvo Deluxe door: two hinges 66 mm from its top and bottom edges
// whatever its colour, mirror or frame, only its own grip, its name without
// a frame word and its empty order text; and a door whose line snaps its
// width at the first placing step, as the Halvo Deluxe line does, placed
// with one click covers the opening under the cursor: one door where one
// fits, else a pair.
#include "turning_door_support.h"

#include "catalogue/grips/grip_models.h"
#include "catalogue/lines/common/line_turning_door_info.h"
#include "catalogue/turning_doors/back_mirror.h"
#include "catalogue/turning_doors/halvo_deluxe_door.h"

#include <memory>

namespace tests_catalogue_turning_doors_halvo_deluxe_door_test {

using turning_door_support::placing;
using turning_door_support::turning_door_world;

using turning_door_support::snapping_rules;

class HalvoDeluxeDoor : public turning_door_world
{
};

TEST_F(HalvoDeluxeDoor, TwoHingesSixtySixMillimetresFromTopAndBottomWhateverTheDoorCarries)
{
    const struct
    {
        const char* what;
        int height;
        bool mirror;
        bool frame;
        bool glass;
    } rows[] = {
        {"plain, 2000 mm", 20000, false, true, false},
        {"with a back mirror", 20000, true, true, false},
        {"without frame", 24000, false, false, false},
        {"in a glass colour", 22040, false, true, true},
        {"low", 5000, false, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        zel::turning_door_halvo_deluxe door(nullptr);
        door.set_has_alu_frame(r.frame);
        door.set_size(vector3<int>(5000, r.height, 350));
        door.set_reference_size(vector3<int>(5000, r.height, 350));
        if (r.mirror) {
            door.add_child_object(new zel::turning_door_back_mirror(nullptr));
        }
        if (r.glass) {
            refcount_ptr<zel::color_group> glass(new zel::color_group("GLASS_ALL"));
            glass->add_color(white, 10);
            zel::get_color_group_repos()["GLASS_ALL"] = glass;
            door.zel::object::set_color(white);
        }
        door.calc_hinge_positions();
        EXPECT_EQ(door.get_number_of_hinges(), 2);
        EXPECT_FALSE(door.needs_extra_hinge());
        EXPECT_EQ(door.get_hinge_positions(), (std::vector<int>{660, r.height - 660}));
        const std::vector<std::pair<int, int>> ranges = {{410, 910}, {r.height - 910, r.height - 410}};
        EXPECT_EQ(door.get_hinge_ranges(), ranges);
    }
}

TEST_F(HalvoDeluxeDoor, OnlyItsOwnGripIsTakenAndADoorWithoutGripGetsIt)
{
    zel::turning_door_halvo_deluxe door(nullptr);
    door.set_size(vector3<int>(5000, 20000, 350));
    const std::unique_ptr<zel::object> others[] = {
        std::make_unique<zel::grip_knob>(nullptr),     std::make_unique<zel::grip_d_160>(nullptr),
        std::make_unique<zel::grip_zubor>(nullptr),    std::make_unique<zel::grip_none>(nullptr),
        std::make_unique<zel::grip_internal>(nullptr), std::make_unique<zel::grip_3187_inlaying>(nullptr),
    };
    for (const auto& g : others) {
        EXPECT_FALSE(door.accept_object(g.get())) << g->class_id();
    }
    zel::grip_halvo_deluxe own(nullptr);
    EXPECT_TRUE(door.accept_object(&own));
    door.rebuild_grips();
    const zel::interior_grip* grip = door.get_grip();
    ASSERT_NE(grip, nullptr);
    EXPECT_NE(dynamic_cast<const zel::grip_halvo_deluxe*>(grip), nullptr) << grip->class_id();
    EXPECT_EQ(door.get_extra_text(), "") << "its order line has no extra text";
    EXPECT_EQ(door.get_door_variant(), 2);
}

// Placed with one click the door is in its first placing step.
TEST_F(HalvoDeluxeDoor, PlacedWithOneClickItCoversTheOpeningOrMakesAPair)
{
    const snapping_rules snapping;
    const struct
    {
        int opening;
        int width;
        bool pair;
    } rows[] = {
        {5000, 5000, false},  // one door fits (up to 5860)
        {5860, 5860, false},
        {5870, 5870, true},   // a pair of two halves
        {11000, 11000, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.opening);
        restart();
        line.door_rules = &snapping;
        auto* m = module_of(r.opening);
        zel::turning_door door(nullptr);
        vector3<int> position(0, 0, 0);
        door.set_placement_step(0);
        ASSERT_TRUE(door.adapt_placing_position(&door, position, m));
        door.set_position(position);
        // No pull yet: no width, the height the line gives.
        vector3<int> size(0, 20000, 0);
        EXPECT_TRUE(door.adapt_placing_size(&door, size, m));
        EXPECT_EQ(size.x, r.width);
        EXPECT_EQ(door.is_double_door(), r.pair);
    }
    // A line that does not snap keeps the narrowest width at the first step.
    restart();
    auto* m = module_of(5000);
    zel::turning_door door(nullptr);
    vector3<int> position(0, 0, 0);
    door.set_placement_step(0);
    ASSERT_TRUE(door.adapt_placing_position(&door, position, m));
    door.set_position(position);
    vector3<int> size(0, 20000, 0);
    EXPECT_TRUE(door.adapt_placing_size(&door, size, m));
    EXPECT_EQ(size.x, 2000);
    EXPECT_FALSE(door.is_double_door());
    EXPECT_TRUE(halvo_deluxe_turning_door_info().snaps_width_at_first_step());
    EXPECT_FALSE(turning_door_info().snaps_width_at_first_step());
}

} // namespace tests_catalogue_turning_doors_halvo_deluxe_door_test
