// A walled module that moves reaches up to its interior's top again (unless
// its height was set by hand) and fits under the room; deleting the run's
// top drawer clears the parts between the old and the new drawer level in
// its own module (the run's other modules keep theirs); a part's colour in its line's group of back-wall glass
// colours.
#include "interior_support.h"
#include "../room_walls.h"

#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "modelbase/objects/messages.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tests_catalogue_interiors_walled_module_moves_test {

using catalogue_doubles::backpanel_double;
using catalogue_doubles::shelf_double;
using catalogue_doubles::walled_interior_double;
using catalogue_doubles::walled_module_double;
using interior_test_support::part;
using zel::object;

// A module that fits its height under its interior and the room by the
// walled module's own rule.
class fitted_module : public walled_module_double
{
public:
    int adapt_to_parent_interior(const vector3<int>& size) override
    {
        return zel::walled_module::adapt_to_parent_interior(size);
    }
};

class file_drawer_part : public model_stubs::interior_object_stub<zel::file_drawer>
{
public:
    file_drawer_part() : interior_object_stub(nullptr) { set_id("file_drawer"); }
    object* do_clone() const override { return new file_drawer_part(*this); }
    std::string class_id() const override { return "qrv_file_drawer"; }
};

class shelf_light_part : public model_stubs::interior_object_stub<zel::shelf_light>
{
public:
    shelf_light_part() : interior_object_stub(nullptr) { set_id("shelf_light"); }
    int get_light_count() const override { return 1; }
};

class drawer_front : public catalogue_doubles::variable_size_drawer_blende_double
{
};

// The room (0, 0) to (40000, 30000), 25000 high, and in it a run of two
// modules 10000 wide standing 50 above the run's bottom.
class WalledModuleMoves : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        catalogue_rooms::add_room_walls(*space);
        ASSERT_TRUE(space->is_closed());

        run = add(new walled_interior_double);
        run->set_interior_info(&line);
        run->set_position({1000, 0, 1000});
        run->set_size({20380, 24000, 5800});
        a = module_in(0);
        b = module_in(10190);
        a->set_right_module(b);
        b->set_left_module(a);
    }

    fitted_module* module_in(int x)
    {
        auto* m = new fitted_module;
        m->set_interior_info(&line);
        m->set_size({10000, 23000, 5800});
        run->insert_module(m, x);
        m->set_manual_height(true);
        m->set_position({x, 50, 0});
        m->set_manual_height(false);
        m->set_internal_width(10000);
        return m;
    }

    template <class T> T* child(object* parent, T* p, vector3<int> position, vector3<int> size)
    {
        catalogue_doubles::set_box(p, position, size);
        EXPECT_TRUE(parent->add_child_object(p));
        return p;
    }

    static bool holds(const object* parent, const object* o)
    {
        const auto& children = parent->get_child_objects();
        return std::find(children.begin(), children.end(), o) != children.end();
    }

    walled_interior_double* run = nullptr;
    fitted_module* a = nullptr;
    fitted_module* b = nullptr;
};

// ---- The height after a move ----

TEST_F(WalledModuleMoves, AMovedModuleReachesUpToItsInteriorsTop)
{
    ASSERT_EQ(a->get_height(), 23000);
    a->set_position({0, 50, 200});
    EXPECT_EQ(a->get_height(), 24000 - 50);

    // A higher interior: the module follows it up at its next move.
    run->set_size({20380, 24400, 5800});
    EXPECT_EQ(a->get_height(), 23950) << "no move, no change";
    a->set_position({0, 100, 200});
    EXPECT_EQ(a->get_height(), 24400 - 100);

    // An interior above the room's ceiling: the module's top keeps the
    // line's clearance (220) below the ceiling.
    run->set_size({20380, 27000, 5800});
    a->set_position({0, 50, 200});
    EXPECT_EQ(a->get_height(), 25000 - 220 - 50);
}

TEST_F(WalledModuleMoves, AHeightSetByHandOrWithoutAnInteriorStays)
{
    a->set_manual_height(true);
    a->set_size({10000, 15000, 5800});
    a->set_position({0, 50, 300});
    EXPECT_EQ(a->get_height(), 15000);

    auto* loose = add(new fitted_module);
    loose->set_size({10000, 12000, 5800});
    loose->set_position({5000, 0, 5000});
    EXPECT_EQ(loose->get_height(), 12000);
}

TEST_F(WalledModuleMoves, TheRunsModulesFollowAMoveAlongItsDepth)
{
    run->set_size({20380, 24400, 5800});
    run->shift_depth(250);
    EXPECT_EQ(a->get_height(), 24400 - 50);
    EXPECT_EQ(b->get_height(), 24400 - 50);
    EXPECT_EQ(run->get_depth_offset(), 250);
}

// ---- What stands between two drawer levels ----

// Board 190, base height 1000: a variable drawer's level is its top + 50 +
// 190, a front's its top + 190, no drawer's 1000 + 190.
TEST_F(WalledModuleMoves, DeletingTheTopDrawerClearsThePartsBetweenTheTwoLevels)
{
    auto* low = child(a, catalogue_doubles::new_variable_drawer(), {0, 1000, 0}, {10000, 2000, 5000});  // level 3240
    auto* high = child(a, catalogue_doubles::new_variable_drawer(), {0, 3000, 0}, {10000, 2000, 5000}); // level 5240
    auto* between = child(a, new shelf_double(1), {0, 4000, 0}, {10000, 190, 5000});
    auto* above = child(a, new shelf_double(1), {0, 5240, 0}, {10000, 190, 5000});
    auto* below = child(a, new shelf_double(1), {0, 3050, 0}, {10000, 190, 5000});
    auto* box_under = child(a, new file_drawer_part, {0, 5000, 0}, {3000, 1000, 5000});
    auto* box_over = child(a, new file_drawer_part, {0, 5430, 0}, {3000, 1000, 5000});
    // A module wider than high: a shelf at its right end goes too.
    a->set_manual_height(true);
    a->set_size({10000, 8000, 5800});
    auto* right_end = child(a, new shelf_double(1), {8500, 4200, 0}, {1500, 190, 5000});
    // The other module's parts at the same heights.
    auto* beside = child(b, new shelf_double(1), {0, 4500, 0}, {10000, 190, 5000});
    auto* beside_low = child(b, new shelf_double(1), {0, 1500, 0}, {10000, 190, 5000});
    auto* beside_box = child(b, new file_drawer_part, {0, 5000, 0}, {3000, 1000, 5000});

    EXPECT_TRUE(a->delete_child(high));
    EXPECT_FALSE(holds(a, between));
    EXPECT_TRUE(holds(a, above)) << "its bottom lies at the old level";
    EXPECT_TRUE(holds(a, below)) << "its top lies at the new level";
    EXPECT_FALSE(holds(a, box_under)) << "below the board over the old level";
    EXPECT_TRUE(holds(a, box_over));
    EXPECT_FALSE(holds(a, right_end));
    EXPECT_TRUE(holds(a, low));

    // The last drawer: down to the base level.
    auto* low_shelf = child(a, new shelf_double(1), {0, 1500, 0}, {10000, 190, 5000});
    auto* base_shelf = child(a, new shelf_double(1), {0, 1000, 0}, {10000, 190, 5000});
    EXPECT_TRUE(a->delete_child(low));
    EXPECT_FALSE(holds(a, low_shelf));
    EXPECT_FALSE(holds(a, below));
    EXPECT_TRUE(holds(a, base_shelf)) << "its top lies at the base level";
    // The module that lost no drawer keeps every part: no other module of
    // the run changes without the user's say.
    for (const object* kept : {static_cast<const object*>(beside), static_cast<const object*>(beside_low),
                               static_cast<const object*>(beside_box)}) {
        EXPECT_TRUE(holds(b, kept)) << kept->get_id();
    }
}

TEST_F(WalledModuleMoves, WhenTheDrawerLevelsStayNothingIsCleared)
{
    const struct
    {
        const char* what;
        bool onlaying_run;
        bool blende_text;
        bool delete_top;
    } cases[] = {
        {"a drawer below the top one", false, true, false},
        {"a run of onlaying drawers", true, true, true},
        {"a line that shows no blende texts", false, false, true},
    };
    for (const auto& c : cases) {
        line.blende_text = c.blende_text;
        if (c.onlaying_run) {
            run->set_flag("FLAG_ONLAYING_DRAWERS");
        } else {
            run->remove_flag("FLAG_ONLAYING_DRAWERS");
        }
        auto* low = child(a, catalogue_doubles::new_variable_drawer(), {0, 1000, 0}, {10000, 2000, 5000});
        auto* high = child(a, catalogue_doubles::new_variable_drawer(), {0, 3000, 0}, {10000, 2000, 5000});
        auto* shelf = child(b, new shelf_double(1), {0, 4000, 0}, {10000, 190, 5000});
        EXPECT_TRUE(a->delete_child(c.delete_top ? high : low)) << c.what;
        EXPECT_TRUE(holds(b, shelf)) << c.what;
        a->clear_child_objects();
        b->clear_child_objects();
    }
}

TEST_F(WalledModuleMoves, AFrontAndADrawerInASubModuleSetTheirLevelsInTheirModule)
{
    // A front's level is its top and the board: 6000 + 190.
    auto* front = child(a, new drawer_front, {0, 4000, 0}, {10000, 2000, 190});
    auto* under_front = child(a, new shelf_double(1), {0, 5900, 0}, {10000, 190, 5000});
    auto* over_front = child(a, new shelf_double(1), {0, 6190, 0}, {10000, 190, 5000});
    auto* other_module = child(b, new shelf_double(1), {0, 5900, 0}, {10000, 190, 5000});
    run->clear_drawer_range(front, nullptr, a);
    EXPECT_FALSE(holds(a, under_front));
    EXPECT_TRUE(holds(a, over_front));
    EXPECT_TRUE(holds(b, other_module)) << "only the module named is cleared";

    // A drawer 2000 up in a sub-module 1000 up: level 1000 + 2000 + 2000 + 50 + 190.
    auto* sub = child(a, new catalogue_doubles::drawer_sub_module_double, {0, 1000, 0}, {10000, 5000, 5000});
    auto* drawer = child(sub, catalogue_doubles::new_variable_drawer(), {0, 2000, 0}, {10000, 2000, 5000});
    auto* under_drawer = child(a, new shelf_double(1), {0, 5100, 0}, {10000, 190, 5000});
    auto* over_drawer = child(a, new shelf_double(1), {0, 5240, 0}, {10000, 190, 5000});
    run->clear_drawer_range(nullptr, drawer, a);
    EXPECT_FALSE(holds(a, under_drawer));
    EXPECT_TRUE(holds(a, over_drawer));
}

// ---- The line's group of back-wall glass colours ----

TEST_F(WalledModuleMoves, APartsColourInItsLinesGlassGroup)
{
    refcount_ptr<zel::color_group> glass(new zel::color_group("BACKWALL_GLASS"));
    glass->add_color(white, 1);
    zel::get_color_group_repos()["BACKWALL_GLASS"] = glass;

    backpanel_double panel;
    panel.set_interior_info(&line);
    panel.set_color(white);
    EXPECT_FALSE(panel.has_descriptor_group_color()) << "the line names no group";
    line.backwall_glass_group = "BACKWALL_GLASS";
    EXPECT_TRUE(panel.has_descriptor_group_color());
    panel.set_color(oak);
    EXPECT_FALSE(panel.has_descriptor_group_color()) << "a colour outside the group";
    panel.set_color(white);
    line.backwall_glass_group = "NO_SUCH_GROUP";
    EXPECT_FALSE(panel.has_descriptor_group_color()) << "a group the catalogue does not have";
    line.backwall_glass_group = "BACKWALL_GLASS";
    panel.set_interior_info(nullptr);
    EXPECT_FALSE(panel.has_descriptor_group_color()) << "no line";
}

TEST_F(WalledModuleMoves, ABackPanelOfGlassColourTakesTheShelfLightsAway)
{
    refcount_ptr<zel::color_group> glass(new zel::color_group("BACKWALL_GLASS"));
    glass->add_color(white, 1);
    zel::get_color_group_repos()["BACKWALL_GLASS"] = glass;
    line.backwall_glass_group = "BACKWALL_GLASS";

    auto* light = child(a, new shelf_light_part, {0, 5000, 0}, {100, 100, 100});
    auto* panel = child(a, new backpanel_double, {0, 0, -80}, {10000, 23000, 80});
    panel->set_interior_info(&line);
    panel->set_color(oak);
    const auto colour_change = [&](const refcount_ptr<zel::object_color>& from,
                                   const refcount_ptr<zel::object_color>& to) {
        panel->set_color(to);
        a->on_message(refcount_ptr<zel::object_message>(
                          new zel::color_change_message(panel, zel::MSG_ID_COLOR_CHANGED, from, to)),
                      zel::MSG_CHANNEL_OBJECT_PROPERTIES);
    };
    colour_change(white, oak);
    EXPECT_TRUE(holds(a, light));
    colour_change(oak, white);
    EXPECT_FALSE(holds(a, light));
}

} // namespace tests_catalogue_interiors_walled_module_moves_test
