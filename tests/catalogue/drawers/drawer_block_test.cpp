// The block of variable drawers: where its top belongs, its compartment and
// depth, the drawers it fills its height with, the drawers a module refuses,
// and that it leaves nothing but its drawers.
#include "drawer_fixture.h"

#include "catalogue/drawers/drawer_block.h"
#include "catalogue/model/find_descendants.h"
#include "support/log_capture.h"

#include <memory>

namespace catalogue_drawers_block_test {

using namespace drawer_test_support;
using zel::variable_size_drawer_block;

using drawer_block = drawers_test;

TEST_F(drawer_block, the_probes_lie_below_the_top_by_a_quarter_and_a_pitch)
{
    variable_size_drawer_block block(nullptr);
    EXPECT_EQ(block.get_height(), 7340);
    // The depths lie 1250 apart: 297, 297 + 1250 = 1547, and so on to 297 + 5 * 1250 = 6547, still
    // inside the 7340 of the block.
    EXPECT_EQ(block.get_probe_depths(), (std::vector<int>{297, 1547, 2797, 4047, 5297, 6547}));
    block.set_drawer_height(2420);
    // Higher drawers mean fewer probes: three of 2420 take 7260 of the 7340.
    EXPECT_EQ(block.get_probe_depths().size(), 3u);
    block.set_drawer_height(8000);
    EXPECT_TRUE(block.get_probe_depths().empty()) << "a drawer higher than the block";
    // A block is a placing aid that goes once its drawers exist, so it is not written to a design.
    EXPECT_FALSE(block.allow_save_to_xml());
    EXPECT_EQ(block.get_display_name(), "ODN_VARIABLE_SIZE_DRAWER_BLOCK");
}

TEST_F(drawer_block, the_depth_snaps_to_the_guider_lengths)
{
    const struct
    {
        int depth;
        bool taken;
        int snapped;
    } cases[] = {{5700, true, 5620}, {3119, false, 3119}, {3120, true, 3120}, {9000, true, 6120}};
    // Depths go down to a guider length, 5700 to 5620, and anything above the longest ends at
    // 6120. Below 3120 no guider fits: the call fails and leaves the depth alone.
    variable_size_drawer_block block(nullptr);
    for (const auto& c : cases) {
        int depth = c.depth;
        EXPECT_EQ(block.snap_depth(depth), c.taken) << c.depth;
        EXPECT_EQ(depth, c.snapped) << c.depth;
    }
}

TEST_F(drawer_block, the_top_goes_to_the_level_of_the_modules_drawers)
{
    drawer_module* m = add_module();
    variable_size_drawer_block block(nullptr);
    vector3<int> high(0, 9000, 0);
    // The answer is written into the y of the position. There are two levels, 8320 and 12160: in
    // an empty module 9000 lies above the lower one and goes up, 5000 goes to 8320.
    ASSERT_TRUE(block.snap_block_top(m, high));
    EXPECT_EQ(high.y, 12160) << "above the lower level in an empty module";
    vector3<int> low(0, 5000, 0);
    ASSERT_TRUE(block.snap_block_top(m, low));
    EXPECT_EQ(low.y, 8320);

    auto* d = new_drawer(false);
    ASSERT_TRUE(m->add_child_object(d));
    // Puts the drawer's top exactly at the upper level.
    d->set_position({0, 12160 - d->get_height(), 380});
    vector3<int> anywhere(0, 3000, 0);
    ASSERT_TRUE(block.snap_block_top(m, anywhere));
    // Drawers already in the module outweigh the asked height: 3000 alone would have given 8320.
    EXPECT_EQ(anywhere.y, 12160) << "the drawers reach the upper level";
    d->set_position({0, 4000, 380});
    anywhere.y = 20000;
    ASSERT_TRUE(block.snap_block_top(m, anywhere));
    // The drawer's top now matches neither level, so even an asked 20000 falls back to the lower
    // one.
    EXPECT_EQ(anywhere.y, 8320) << "any other top: the lower level";

    drawer_module* flat = add_module();
    // A module 8000 high ends below the lower level of 8320, so there is no level to take.
    flat->set_size({module_width, 8000, module_depth});
    vector3<int> none(0, 5000, 0);
    EXPECT_FALSE(block.snap_block_top(flat, none)) << "too low for the lower level";
}

// Dropped into a module, the block fills its height with six drawers on the
// raster, in the front kind the frame chose, and goes.
TEST_F(drawer_block, a_placed_block_leaves_its_drawers)
{
    for (bool onlaying : {false, true}) {
        drawer_module* m = add_module();
        // The depth goes through two steps: 5800 less 100 for the back panel is 5700, which then
        // snaps to the guider length 5620.
        m->set_size({module_width, module_height, 5800});
        auto* block = new variable_size_drawer_block(nullptr);
        // Front kind and drawer height must be set before place, because place makes the drawers
        // from them.
        block->set_onlaying(onlaying);
        block->set_drawer_height(rundvik->get_drawer_min_height(onlaying));
        const ghost g = hover(*block, m, {4000, 7000, 0});
        ASSERT_TRUE(g.size_taken) << onlaying;
        EXPECT_EQ(g.position.x, 0);
        // The asked 7000 leads to the top level 8320; the position is the block's lower edge, 8320
        // - 7340 = 980.
        EXPECT_EQ(g.position.y, 8320 - 7340);
        EXPECT_EQ(g.size, vector3<int>(module_width, 7340, 5620)) << "5700 after the back panel";
        ASSERT_TRUE(m->add_object(block));
        // place makes the drawers in the module and marks the block for deletion. The block is not
        // destroyed at once, so its counts can still be read below.
        block->place(g.position, g.size);
        EXPECT_TRUE(block->is_marked_for_delete());
        const std::vector<variable_size_drawer*> drawers = zel::find_descendants<variable_size_drawer>(m);
        EXPECT_EQ(block->get_created_count(), static_cast<int>(drawers.size()));
        EXPECT_EQ(block->get_refused_count(), 0) << onlaying;
        ASSERT_FALSE(drawers.empty());
        for (const variable_size_drawer* d : drawers) {
            EXPECT_EQ(d->is_onlaying(), onlaying) << "the frame's front kind";
            EXPECT_EQ(d->get_height(), rundvik->get_drawer_min_height(onlaying));
            // Asking the drawer to snap from where it stands shows that the module would accept
            // that place.
            EXPECT_TRUE(d->snap_position_in_module(m, d->get_position())) << "on the raster";
            EXPECT_LE(d->get_position().y + d->get_height(), 8320);
        }
        // The same 7340 is filled by three onlaying drawers or by six of the other kind.
        EXPECT_EQ(drawers.size(), onlaying ? 3u : 6u);
    }
}

// A drawer whose probe the module refuses is left out and told, not set
// where it was asked.
TEST_F(drawer_block, drawers_the_module_refuses_are_left_out)
{
    drawer_module* m = add_module();
    auto* block = new variable_size_drawer_block(nullptr);
    ASSERT_TRUE(m->add_object(block));
    // The capture must be in place before the block is, since the refusals are logged during
    // place.
    zeltest::log_capture log;
    // The block spans -4000 to 3340. Its probes run from 3340 - 297 = 3043 down to 3340 - 6547 =
    // -3207, so several lie below the module.
    block->place({0, -4000, 380}, {module_width, 7340, 5620});
    EXPECT_GT(block->get_refused_count(), 0);
    // One log line for each refused drawer.
    EXPECT_EQ(log.count("no place for drawer"), block->get_refused_count());
    const std::vector<variable_size_drawer*> drawers = zel::find_descendants<variable_size_drawer>(m);
    EXPECT_EQ(static_cast<int>(drawers.size()), block->get_created_count());
    for (std::size_t i = 0; i < drawers.size(); ++i) {
        EXPECT_GE(drawers[i]->get_position().y, 0) << "no drawer below the module";
        // Compares each pair once; two probes that snapped to the same raster place would show up
        // here.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(drawers[i]->get_position().y, drawers[j]->get_position().y) << "no two in one place";
        }
    }
}

TEST_F(drawer_block, outside_a_rundvik_module_the_block_is_refused_and_makes_nothing)
{
    // Static, so that the line outlives the module it is set on by address.
    static const interior_info plain;
    drawer_module* m = add_module();
    m->set_interior_info(&plain);
    auto* block = new variable_size_drawer_block(nullptr);
    EXPECT_FALSE(hover(*block, m, {4000, 7000, 0}).position_taken);
    ASSERT_TRUE(m->add_object(block));
    // Placing in spite of the refusal still has to end cleanly: the block marks itself for
    // deletion and makes no drawers.
    block->place({0, 1000, 0}, {module_width, 7340, 5620});
    EXPECT_TRUE(block->is_marked_for_delete());
    EXPECT_EQ(block->get_created_count(), 0);
    EXPECT_TRUE(zel::find_descendants<variable_size_drawer>(m).empty());
}

TEST_F(drawer_block, a_narrow_or_changing_compartment_refuses_the_size)
{
    drawer_module* m = add_module();
    auto* side = new internal_side;
    ASSERT_TRUE(m->add_child_object(side));
    // The side splits the module into a left compartment 3900 wide and a right one starting at
    // 3900 + 220 = 4120; the x of the hover point picks between them.
    side->set_position({3900, 0, 0});
    side->set_size({220, module_height, module_depth});
    variable_size_drawer_block block(nullptr);
    EXPECT_FALSE(hover(block, m, {1000, 7000, 0}).size_taken) << "3900 wide";
    const ghost right = hover(block, m, {6000, 7000, 0});
    EXPECT_TRUE(right.size_taken);
    EXPECT_EQ(right.position.x, 4120);
    EXPECT_EQ(right.size.x, module_width - 4120);
}

} // namespace catalogue_drawers_block_test
