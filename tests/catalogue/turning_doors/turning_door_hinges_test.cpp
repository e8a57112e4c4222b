// The turning door's hinges: the count by the opening's height for a door
// with aluminium frame, with a back mirror and a plain one, the extra hinge
// of a glass front, the positions stepping from top and bottom, and the
// hinge side whose change moves the grip and marks the drawer sub-modules.
#include "turning_door_support.h"

#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/turning_doors/back_mirror.h"
#include "modelbase/colors/color_group.h"

namespace tests_catalogue_turning_doors_turning_door_hinges_test {

using turning_door_support::turning_door_world;

class TurningDoorHinges : public turning_door_world
{
public:
    std::unique_ptr<zel::turning_door> door(int reference_height, bool frame, bool mirror, int height = 0)
    {
        auto d = std::make_unique<zel::turning_door>(nullptr);
        d->set_has_alu_frame(frame);
        d->set_size(vector3<int>(5000, height > 0 ? height : reference_height, 220));
        d->set_reference_size(vector3<int>(5000, reference_height, 220));
        if (mirror) {
            d->add_child_object(new zel::turning_door_back_mirror(nullptr));
        }
        return d;
    }
};

TEST_F(TurningDoorHinges, TheCountFollowsTheOpeningsHeight)
{
    const struct
    {
        int reference, height;
        bool frame, mirror;
        int hinges;
    } cases[] = {
        {8950, 0, false, false, 2},   {8951, 0, false, false, 3},   {14070, 0, false, false, 3},
        {14071, 0, false, false, 4},  {21110, 0, false, false, 4},  {21111, 0, false, false, 5},
        {8960, 0, true, false, 2},    {8961, 0, true, false, 3},    {13760, 0, true, false, 3},
        {20800, 0, true, false, 4},   {20801, 0, true, false, 5},   {8950, 0, false, true, 2},
        {12790, 0, false, true, 3},   {16630, 0, false, true, 4},   {20470, 0, false, true, 5},
        {21000, 27600, false, true, 6}, {21000, 27700, false, true, 5},
        // The aluminium frame's table holds whatever the mirror.
        {21000, 27600, true, true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.reference) + " " + std::to_string(c.height) + (c.frame ? " frame" : "") +
                     (c.mirror ? " mirror" : ""));
        EXPECT_EQ(door(c.reference, c.frame, c.mirror, c.height)->get_number_of_hinges(), c.hinges);
    }
}

// A plain door at the base of a line-less module: lower 45 mm, upper 83 mm
// below its top, then 384 mm steps from the top and from the bottom.
TEST_F(TurningDoorHinges, ThePositionsStepFromTheTopAndTheBottom)
{
    auto d = door(20000, false, false);
    d->calc_hinge_positions();
    EXPECT_EQ(d->get_hinge_positions(), (std::vector<int>{450, 19170, 15330, 4290}));
    EXPECT_EQ(d->get_hinge_ranges().front(), std::make_pair(150, 750));
    auto framed = door(20000, true, false);
    framed->calc_hinge_positions();
    EXPECT_EQ(framed->get_hinge_positions(), (std::vector<int>{640, 19040, 15200, 4480}));
}

// A glass front hangs on one hinge more, one step above the highest lower one.
TEST_F(TurningDoorHinges, AGlassFrontGetsOneMoreHinge)
{
    refcount_ptr<zel::color_group> glass(new zel::color_group("GLASS_ALL"));
    glass->add_color(oak, 10);
    zel::get_color_group_repos()["GLASS_ALL"] = glass;
    auto d = door(20000, false, false);
    d->set_color(oak);
    EXPECT_TRUE(d->needs_extra_hinge());
    EXPECT_EQ(d->get_number_of_hinges(), 5);
    d->calc_hinge_positions();
    EXPECT_EQ(d->get_hinge_positions(), (std::vector<int>{450, 19170, 15330, 4290, 8130}));
    auto back = door(20000, false, false);
    back->set_color(white);
    back->set_back_color(oak);
    EXPECT_TRUE(back->needs_extra_hinge()) << "a glass back counts too";
}

// The side changes: the grip goes to the other edge and the sub-modules of
// the module recheck their clearance; the same side only marks them.
TEST_F(TurningDoorHinges, ChangingTheHingeSideMovesTheGripAndMarksTheSubModules)
{
    auto* m = module_of(5000);
    auto* sub = new zel::drawer_sub_module_v2(nullptr);
    ASSERT_TRUE(m->add_child_object(sub));
    auto* d = new zel::turning_door(nullptr);
    click(d, *m, try_place(*d, *m, {0, 0, 0}, {4000, 20000, 0}));
    ASSERT_EQ(d->get_hinge_side(), 0);
    const zel::interior_grip* grip = d->get_grip();
    ASSERT_NE(grip, nullptr);
    EXPECT_GT(grip->get_position().x, d->get_width() / 2) << "on the opening edge, right";
    sub->calc_env_dependencies();
    ASSERT_FALSE(sub->doors_changed());
    d->set_hinge_side(1);
    EXPECT_LT(grip->get_position().x, d->get_width() / 2) << "now on the left";
    EXPECT_TRUE(sub->doors_changed());
    sub->calc_env_dependencies();
    d->set_hinge_side(1);
    EXPECT_TRUE(sub->doors_changed()) << "the same side marks them too";
}

} // namespace tests_catalogue_turning_doors_turning_door_hinges_test
