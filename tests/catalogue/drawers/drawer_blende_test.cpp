// The blendes beside variable drawers and double drawer sets: the end of the
// free span they go to, the room the drawers leave them, the check between
// two shelves, the order text, and the colour they exchange with the sets.
#include "drawer_fixture.h"

#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"

#include <memory>

namespace catalogue_drawers_blende_test {

using namespace drawer_test_support;
using zel::double_vardrawer_set_blende;
using zel::variable_size_drawer_blende;

class drawer_blendes : public drawers_test
{
public:
    // A shelf across the module whose top is at y.
    catalogue_doubles::shelf_double* shelf_at(drawer_module* m, int y)
    {
        auto* s = new catalogue_doubles::shelf_double(0);
        EXPECT_TRUE(m->add_child_object(s));
        s->set_position({0, y - 220, 0});
        s->set_size({module_width, 220, module_depth});
        return s;
    }
};

TEST_F(drawer_blendes, a_blende_goes_to_the_nearer_end_of_the_free_span)
{
    drawer_module* m = add_module();
    variable_size_drawer_blende blende(nullptr);
    const ghost left = hover(blende, m, {3000, 3000, 1000});
    ASSERT_TRUE(left.size_taken);
    EXPECT_EQ(left.position.x, 0);
    EXPECT_EQ(left.position.z, 0);
    EXPECT_EQ(left.size.x, 1000);
    EXPECT_EQ(left.size.z, module_depth);
    const ghost right = hover(blende, m, {6000, 3000, 1000});
    ASSERT_TRUE(right.size_taken);
    auto* placed = new variable_size_drawer_blende(nullptr);
    ASSERT_TRUE(m->add_object(placed));
    placed->place({module_width, right.position.y, 0}, {-1000, right.size.y, module_depth});
    EXPECT_EQ(placed->get_position().x, module_width - 1000) << "the negative width made positive";
    EXPECT_EQ(placed->get_width(), 1000);
    EXPECT_TRUE(placed->has_side_on_left());
    EXPECT_EQ(placed->get_side().get_position().x, 0);

    // In a compartment right of an internal side the blende goes to the side.
    auto* side = new internal_side;
    ASSERT_TRUE(m->add_child_object(side));
    side->set_position({2000, 0, 0});
    side->set_size({220, module_height, module_depth});
    vector3<int> at(2400, 3000, 0);
    ASSERT_TRUE(blende.snap_position(m, at));
    EXPECT_EQ(at.x, 2220);
}

TEST_F(drawer_blendes, the_drawers_beside_leave_room_for_the_blende)
{
    const struct
    {
        int width;
        bool with_drawer;
        bool taken;
    } cases[] = {{4000, true, true}, {4100, true, false}, {3000, false, true}, {3100, false, false}};
    for (const auto& c : cases) {
        drawer_module* m = add_module();
        m->set_internal_width(7000);
        if (c.with_drawer) {
            m->set_internal_width(module_width);
            auto* d = new_drawer(false);
            ASSERT_TRUE(m->add_child_object(d));
            d->set_size({8000, 0, 5620});
            d->set_position({0, 4000, 380});
        }
        variable_size_drawer_blende blende(nullptr);
        blende.set_size({c.width, 7460, 5030});
        EXPECT_EQ(hover(blende, m, {100, 3000, 0}).size_taken, c.taken) << c.width << " " << c.with_drawer;
    }
}

// Held between a shelf below and one above, with 2 mm at each end.
TEST_F(drawer_blendes, a_blende_short_of_its_shelves_is_not_supported)
{
    const struct
    {
        int gap_above;
        bool supported;
    } cases[] = {{0, true}, {20, true}, {21, false}};
    for (const auto& c : cases) {
        drawer_module* m = add_module();
        shelf_at(m, 3000);
        shelf_at(m, 3000 + 7460 + c.gap_above + 220);
        auto* blende = new variable_size_drawer_blende(nullptr);
        ASSERT_TRUE(m->add_child_object(blende));
        blende->set_position({0, 3000, 0});
        blende->set_size({1000, 7460, 5030});
        blende->calc_env_dependencies();
        EXPECT_EQ(blende->get_error_state() == 0, c.supported) << c.gap_above;
        EXPECT_EQ(blende->get_error_msg_id(), c.supported ? "" : "ERR_BLENDE_NOT_SUPPORTED") << c.gap_above;
    }
    variable_size_drawer_blende loose(nullptr);
    loose.calc_env_dependencies();
    EXPECT_EQ(loose.get_error_msg_id(), "ERR_BLENDE_NOT_SUPPORTED") << "outside a module";
}

TEST_F(drawer_blendes, the_order_text_counts_the_height)
{
    variable_size_drawer_blende blende(nullptr);
    EXPECT_EQ(blende.get_display_name(), "ODN_VARIABLE_SIZE_DRAWER_BLENDE (6)");
    blende.set_interior_info(rundvik);
    EXPECT_EQ(blende.get_display_name(), "ODN_VARIABLE_SIZE_DRAWER_BLENDE (6)");
    double_vardrawer_set_blende beside_sets(nullptr);
    EXPECT_EQ(beside_sets.get_display_name(), "ODN_VARIABLE_SIZE_DRAWER_BLENDE");
    EXPECT_EQ(beside_sets.get_width(), 800);
    EXPECT_EQ(blende.get_qtx_group_code(), "I007");
}

// A blende takes the colour of a set beside it without passing it back,
// passes its own to the sets it touches side by side, and a set passes its
// colour to the blendes beside it over its whole height.
TEST_F(drawer_blendes, blende_and_sets_exchange_their_colours_once)
{
    drawer_module* m = add_module();
    m->set_interior_info(nullptr);
    auto* set = new zel::double_vardrawer_set(nullptr);
    ASSERT_TRUE(m->add_child_object(set));
    set->set_position({0, 1000, 380});
    set->set_size({6000, 0, 5000});
    ASSERT_TRUE(set->set_color(wood));
    auto* blende = new double_vardrawer_set_blende(nullptr);
    blende->set_position({6000, 1000, 0});
    blende->set_size({800, 3340, 5030});
    ASSERT_TRUE(m->add_child_object(blende));
    EXPECT_EQ(blende->get_color(), wood) << "taken from the set beside it";
    ASSERT_TRUE(blende->set_color(melamine));
    EXPECT_EQ(set->get_color(), melamine) << "passed to the set it touches";
    ASSERT_TRUE(set->set_color(hollin));
    EXPECT_EQ(blende->get_color(), hollin) << "passed back from the set";
    auto* far = new zel::double_vardrawer_set(nullptr);
    ASSERT_TRUE(m->add_child_object(far));
    far->set_position({7000, 12000, 380});
    far->set_size({0, 0, 5000});
    ASSERT_TRUE(far->set_color(wood));
    EXPECT_EQ(blende->get_color(), hollin) << "a set elsewhere leaves it";
}

// The room is asked of the drawer beside the blende, not of the module's
// first drawer.
TEST_F(drawer_blendes, the_room_is_asked_of_the_drawer_beside_the_blende)
{
    drawer_module* m = add_module();
    auto* narrow = new_drawer(false);
    ASSERT_TRUE(m->add_child_object(narrow));
    narrow->set_size({4500, 0, 5620});
    narrow->set_position({0, 15000, 380});
    auto* wide = new_drawer(false);
    ASSERT_TRUE(m->add_child_object(wide));
    wide->set_size({8000, 0, 5620});
    wide->set_position({0, 4000, 380});
    variable_size_drawer_blende blende(nullptr);
    blende.set_size({4000, 7460, 5030});
    EXPECT_TRUE(hover(blende, m, {100, 3000, 0}).size_taken) << "beside the 8000 drawer";
    blende.set_size({4100, 7460, 5030});
    EXPECT_FALSE(hover(blende, m, {100, 3000, 0}).size_taken);
}

} // namespace catalogue_drawers_blende_test
