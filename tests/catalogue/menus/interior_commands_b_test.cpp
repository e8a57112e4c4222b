// The context-menu commands of turning doors, section boxes, lowered
// ceilings, modules between corners, back panels, drawer fronts, lights,
// tube pull shelves and Kalder shelves: the change, the undo step or revert
// they ask for, the beep for an object or item they cannot serve, and the
// entries through which the menu offers them.
#include "../interiors/interior_support.h"
#include "../interiors/line_run.h"
#include "menu_tree.h"

#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/dialogs/tools_dialogs.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/editing/menu_item_ex.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/torva/torva_fittings.h"
#include "catalogue/menus/amount_dialog.h"
#include "catalogue/menus/interior_commands.h"
#include "catalogue/menus/interior_commands_b.h"
#include "catalogue/menus/interior_menus.h"
#include "catalogue/plugin/plugin_dialogs.h"
#include "catalogue/policies/rundvik_info.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/space/object_space.h"

#include <QLabel>
#include <QMenu>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace qrvtest::interior_commands_b_test {

using line_run::line_corner;
using line_run::line_interior;
using line_run::t;

using command_fn = void (*)(QObject*, zel::object*);

// A line whose drawers let the user choose the front's grain.
class grain_line : public interior_test_support::interior_info_double
{
public:
    grain_line() { m_offers_material_direction = true; }
};

// A Rundvik-family line that takes every colour as it is given.
class any_colour_rundvik : public rundvik_info
{
public:
    refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                      const zel::object*, int) const override
    {
        return color;
    }
};

struct interior_commands_b : interior_test_support::interior_test
{
    void SetUp() override
    {
        interior_test::SetUp();
        space->on_snapshot = [this](zel::object* o) {
            ++undo_steps;
            undo_object = o;
        };
        space->on_revert = [this](zel::object*) { ++reverts; };
        previous_beep = zel::menus::set_command_beep([this] { ++beeps; });
        line.standard_widths = {4430};
        line.min_width = 3000;
        line.max_width = 6000;
        line.corner_width_type0 = 6500;
        line.corner_width_type1 = 6000;
    }
    void TearDown() override
    {
        zel::menus::set_command_beep(previous_beep);
        interior_test::TearDown();
    }

    // A run of the test line with the modules of the width given.
    line_interior* run_of(int modules, const vector3<int>& at = {1000, 0, 0})
    {
        auto* run = add(new line_interior);
        run->set_interior_info(&line);
        zel::module_info record;
        record.set_width(4430);
        run->set_module_info(record);
        EXPECT_NE(run->place(at, {modules * (4430 + t) + t, 23000, 6000}), nullptr);
        EXPECT_EQ(run->get_modules().size(), static_cast<size_t>(modules));
        return run;
    }

    // A plug-in item with the tag, in the group given (the menu by default).
    quorvane::TMenuItemEx* item(int tag, zel::object* o, QObject* group = nullptr)
    {
        auto* i = new quorvane::TMenuItemEx(group ? group : &menu, o);
        i->set_tag(tag);
        return i;
    }

    bool build(zel::object* clicked)
    {
        menu_tree::clear(menu);
        zel::menus::quorvane_bcm_visitor visitor;
        visitor.set_remark_command({});
        return visitor.accept_with_ancestors(&menu, clicked);
    }
    QMenu* submenu_of(const zel::object& o) { return menu_tree::submenu(menu, "menu_" + o.class_id()); }

    QMenu menu;
    int undo_steps = 0;
    int reverts = 0;
    int beeps = 0;
    zel::object* undo_object = nullptr;
    std::function<void()> previous_beep;
};

// What a scripted amount dialog was shown, and what it answers.
struct depth_script
{
    int shown = 0;
    int minimum = 0, maximum = 0, value = 0;
    std::string caption, label;
    int typed = 0;
    int result = TfSimpleAmount::result_ok;
    zel::menus::amount_dialog_runner previous;

    depth_script(int typed_value, int modal_result) : typed(typed_value), result(modal_result)
    {
        previous = zel::menus::set_amount_dialog_runner([this](TfSimpleAmount& dialog) {
            ++shown;
            minimum = dialog.seAmount->minimum();
            maximum = dialog.seAmount->maximum();
            value = dialog.seAmount->value();
            caption = dialog.windowTitle().toStdString();
            label = dialog.lblDescription->text().toStdString();
            dialog.seAmount->setValue(typed);
            return result;
        });
    }
    ~depth_script() { zel::menus::set_amount_dialog_runner(previous); }
};

// ---- Turning doors ----

TEST_F(interior_commands_b, LockAndLinkOfATurningDoorExcludeEachOther)
{
    const struct
    {
        command_fn command;
        bool lock, link;
        bool lock_after, link_after;
    } cases[] = {
        {zel::menus::cm_toggle_lock, false, false, true, false},
        {zel::menus::cm_toggle_lock, false, true, true, false},
        {zel::menus::cm_toggle_lock, true, false, false, false},
        {zel::menus::cm_toggle_link, false, false, false, true},
        {zel::menus::cm_toggle_link, true, false, false, true},
        {zel::menus::cm_toggle_link, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.command == zel::menus::cm_toggle_lock) + std::to_string(c.lock) +
                     std::to_string(c.link));
        auto* door = add(new catalogue_doubles::turning_door_double);
        door->lock = c.lock;
        door->link = c.link;
        undo_steps = 0;
        c.command(nullptr, door);
        EXPECT_EQ(std::make_pair(bool(door->lock), bool(door->link)), std::make_pair(c.lock_after, c.link_after));
        EXPECT_EQ(undo_steps, 1);
        EXPECT_EQ(undo_object, door);
    }
    EXPECT_EQ(beeps, 0);
}

// Tag 2 the top, 3 the bottom; any other tag is no end of the door.
TEST_F(interior_commands_b, TheExtraExtensionFollowsTheTagsEndAndRefusesOtherTags)
{
    const struct
    {
        int tag;
        bool top, bottom;
        int undo_steps, beeps;
    } cases[] = {
        {2, true, false, 1, 0},
        {3, false, true, 1, 0},
        {4, false, false, 0, 1},
        {0, false, false, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        auto* door = add(new catalogue_doubles::turning_door_double);
        undo_steps = beeps = 0;
        zel::menus::cm_toggle_extra_extend(item(c.tag, door), door);
        EXPECT_EQ(std::make_pair(bool(door->extend_top), bool(door->extend_bottom)), std::make_pair(c.top, c.bottom));
        EXPECT_EQ(std::make_pair(undo_steps, beeps), std::make_pair(c.undo_steps, c.beeps));
    }
    auto* door = add(new catalogue_doubles::turning_door_double);
    door->extend_top = true;
    zel::menus::cm_toggle_extra_extend(item(2, door), door);
    EXPECT_FALSE(door->extend_top) << "switched over";
    beeps = undo_steps = 0;
    zel::menus::cm_toggle_extra_extend(nullptr, door);
    EXPECT_EQ(std::make_pair(undo_steps, beeps), std::make_pair(0, 1)) << "no plug-in item";
}

// Every command given an object of a class it does not serve changes
// nothing and takes no undo step; most beep, those whose entry says so stay
// silent.
TEST_F(interior_commands_b, ACommandOnAnObjectOfAnotherClassTakesNoUndoStep)
{
    const struct
    {
        const char* name;
        command_fn command;
        int beeps;
    } cases[] = {
        {"lock", zel::menus::cm_toggle_lock, 1},
        {"link", zel::menus::cm_toggle_link, 1},
        {"extend", zel::menus::cm_toggle_extra_extend, 1},
        {"box depth", zel::menus::cm_section_box_depth, 1},
        {"compartments", zel::menus::cm_section_box_compartments, 1},
        {"torva depth", zel::menus::cm_torva_section_box_depth, 1},
        {"ceiling", zel::menus::cm_adapt_to_lowered_ceiling, 1},
        {"between corners", zel::menus::cm_delete_module_between_corners, 1},
        {"grain", zel::menus::cm_drawer_material_direction, 1},
        {"glass clamps", zel::menus::cm_toggle_glass_clamps, 1},
        {"poli edges", zel::menus::cm_toggle_poli_edges, 0},
        {"tube block", zel::menus::cm_tube_block_color, 0},
    };
    auto* other = add(new zel::shelf(nullptr));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        depth_script script(300, TfSimpleAmount::result_ok);
        beeps = undo_steps = reverts = 0;
        auto* i = new quorvane::TMenuItemEx_AnsiString(&menu, other);
        i->set_tag(2);
        i->set_text("WHITE");
        c.command(i, other);
        EXPECT_EQ(beeps, c.beeps);
        EXPECT_EQ(undo_steps + reverts + script.shown, 0);
    }
}

// ---- Section boxes ----

TEST_F(interior_commands_b, ASectionBoxOutsideAModuleOffersTwoHundredAndTwoToFiveHundredAndNinetyEight)
{
    auto* box = add(new zel::section_box(nullptr));
    ASSERT_EQ(box->get_depth(), 4780);
    {
        depth_script script(400, TfSimpleAmount::result_ok);
        zel::menus::cm_section_box_depth(nullptr, box);
        EXPECT_EQ(std::make_tuple(script.minimum, script.maximum, script.value), std::make_tuple(202, 598, 478));
        EXPECT_EQ(std::make_pair(script.caption, script.label), std::make_pair(std::string("ODN_SECTION_BOX"),
                                                                              std::string("GT_DEPTH")));
    }
    EXPECT_EQ(box->get_depth(), 4000);
    EXPECT_TRUE(box->has_custom_depth());
    EXPECT_EQ(std::make_tuple(undo_steps, reverts, undo_object), std::make_tuple(1, 0, box));
    {
        depth_script script(500, TfSimpleAmount::result_cancel);
        zel::menus::cm_section_box_depth(nullptr, box);
    }
    EXPECT_EQ(std::make_pair(undo_steps, reverts), std::make_pair(1, 1));
}

// In a module the most is the depth the module offers at the box's top less
// the box's clearance of 20, in whole millimetres; a module too shallow for
// 202 mm crosses the limits: a beep and no dialog.
TEST_F(interior_commands_b, ASectionBoxInAModuleIsLimitedByTheModulesDepth)
{
    const struct
    {
        int module_depth;
        int shown, maximum, beeps;
    } cases[] = {{4000, 1, 398, 0}, {2040, 1, 202, 0}, {2039, 0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module_depth);
        auto* m = add(new catalogue_doubles::walled_module_double);
        m->set_size({5000, 20000, c.module_depth});
        auto* box = new zel::section_box(nullptr);
        ASSERT_TRUE(m->add_child_object(box));
        ASSERT_EQ(box->get_parent(), m);
        beeps = undo_steps = reverts = 0;
        depth_script script(202, TfSimpleAmount::result_ok);
        zel::menus::cm_section_box_depth(nullptr, box);
        EXPECT_EQ(std::make_tuple(script.shown, script.maximum, beeps), std::make_tuple(c.shown, c.maximum, c.beeps));
        EXPECT_EQ(undo_steps, c.shown);
    }
}

// The group of the width carries the tag 0; the box keeps the count within
// its limits (2 to 7 at 9000 wide). Another group's tag changes nothing but
// still takes the step; a count beyond the entries or an item outside a
// group beeps.
TEST_F(interior_commands_b, TheCompartmentsOfASectionBoxFollowTheWidthGroupOnly)
{
    auto* box = add(new zel::section_box(nullptr));
    box->set_variant(2);
    box->set_size({9000, 3600, 4780});
    box->set_columns(3);
    QMenu width_group;
    width_group.setProperty("tag", 0);
    QMenu depth_group;
    depth_group.setProperty("tag", 1);
    const struct
    {
        int count;
        QObject* group;
        int columns, undo_steps, beeps;
    } cases[] = {
        {5, &width_group, 5, 1, 0},
        {1, &width_group, 2, 1, 0},
        {7, &depth_group, 2, 1, 0},
        {8, &width_group, 2, 0, 1},
        {0, &width_group, 2, 0, 1},
        {4, &menu, 2, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        undo_steps = beeps = 0;
        zel::menus::cm_section_box_compartments(item(c.count, box, c.group), box);
        EXPECT_EQ(std::make_tuple(box->get_columns(), undo_steps, beeps),
                  std::make_tuple(c.columns, c.undo_steps, c.beeps));
    }
}

TEST_F(interior_commands_b, ATorvaSectionBoxTakesOnlyItsTwoDepths)
{
    const struct
    {
        int tag, depth, undo_steps, beeps;
    } cases[] = {{5600, 5600, 1, 0}, {5320, 5320, 1, 0}, {5000, 5320, 0, 1}, {0, 5320, 0, 1}};
    auto* box = add(new zel::torva_section_box(nullptr));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        undo_steps = beeps = 0;
        zel::menus::cm_torva_section_box_depth(item(c.tag, box), box);
        EXPECT_EQ(std::make_tuple(box->get_depth(), undo_steps, beeps),
                  std::make_tuple(c.depth, c.undo_steps, c.beeps));
    }
}

// ---- The lowered ceiling ----

TEST_F(interior_commands_b, AnInteriorUnderALoweredCeilingComesDownToItsStandardHeight)
{
    line_interior* run = run_of(2);
    space->set_height(21000);
    const int standard = run->get_standard_height(run, true);
    ASSERT_LT(standard, 23000);
    std::vector<int> fits;
    for (zel::module_side* side : run->get_sides()) {
        fits.push_back(dynamic_cast<line_run::module_side_double&>(*side).height_fits);
    }
    zel::menus::cm_adapt_to_lowered_ceiling(nullptr, run);
    EXPECT_EQ(run->get_height(), standard);
    for (const zel::module* m : run->get_modules()) {
        EXPECT_LE(m->get_height(), standard);
    }
    for (size_t i = 0; i < fits.size(); ++i) {
        EXPECT_GT(dynamic_cast<line_run::module_side_double&>(*run->get_sides()[i]).height_fits, fits[i])
            << "every side fitted to its modules";
    }
    EXPECT_FALSE(run->precise_placing());
    EXPECT_EQ(std::make_tuple(undo_steps, undo_object, beeps), std::make_tuple(1, run, 0));
    // Already low enough: the height stays, the step is taken.
    space->set_height(25000);
    zel::menus::cm_adapt_to_lowered_ceiling(nullptr, run);
    EXPECT_EQ(run->get_height(), standard);
    EXPECT_EQ(undo_steps, 2);
}

// A corner module lowers itself to the standard height of the interior its
// side stands in, and that interior takes the step; without a line or
// without a side in an interior it beeps.
TEST_F(interior_commands_b, ACornerModuleUnderALoweredCeilingComesDownWithItsInterior)
{
    line_interior* run = run_of(1);
    auto* corner = add(new line_corner);
    corner->set_interior_info(&line);
    corner->set_size({6000, 23000, 6000});
    space->set_height(21000);
    const int standard = run->get_standard_height(corner, true);
    ASSERT_LT(standard, 23000);

    zel::menus::cm_adapt_to_lowered_ceiling(nullptr, corner);
    EXPECT_EQ(std::make_tuple(corner->get_height(), undo_steps, beeps), std::make_tuple(23000, 0, 1))
        << "no side in an interior";

    corner->set_right_side(run->get_sides().front());
    beeps = 0;
    zel::menus::cm_adapt_to_lowered_ceiling(nullptr, corner);
    // The corner's own size rule takes what is left of the standard height.
    EXPECT_LE(corner->get_height(), standard);
    EXPECT_GT(corner->get_height(), standard - 500);
    EXPECT_FALSE(corner->precise_placing());
    EXPECT_EQ(std::make_tuple(undo_steps, undo_object, beeps), std::make_tuple(1, run, 0));

    auto* no_line = add(new line_corner);
    no_line->set_size({6000, 23000, 6000});
    no_line->set_right_side(run->get_sides().front());
    undo_steps = beeps = 0;
    zel::menus::cm_adapt_to_lowered_ceiling(nullptr, no_line);
    EXPECT_EQ(std::make_tuple(no_line->get_height(), undo_steps, beeps), std::make_tuple(23000, 0, 1));
}

// ---- The module between two corners ----

TEST_F(interior_commands_b, AModuleBetweenTwoCornersGoesInOneUndoStepOnlyWhenTheCornersMeet)
{
    const struct
    {
        int left_width, right_depth;
        int modules_left, undo_steps, beeps;
    } cases[] = {{4000, 3000, 0, 1, 0}, {5000, 5000, 1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left_width);
        line_interior* run = run_of(1);
        auto* m = dynamic_cast<zel::walled_module*>(run->get_modules()[0]);
        auto* left = add(new line_corner);
        auto* right = add(new line_corner);
        for (line_corner* corner : {left, right}) {
            corner->set_interior_info(&line);
        }
        left->set_size({c.left_width, 20000, 6000});
        right->set_size({6000, 20000, c.right_depth});
        m->set_left_module(left);
        m->set_right_module(right);
        undo_steps = beeps = 0;
        zel::menus::cm_delete_module_between_corners(nullptr, m);
        EXPECT_EQ(static_cast<int>(run->get_modules().size()), c.modules_left);
        EXPECT_EQ(std::make_pair(undo_steps, beeps), std::make_pair(c.undo_steps, c.beeps));
        if (c.undo_steps == 1) {
            EXPECT_EQ(undo_object, run);
            EXPECT_EQ(left->get_right_module(), right);
        }
        space->clear();
    }
    // A module whose interior is gone.
    auto* lone = add(new catalogue_doubles::walled_module_double);
    undo_steps = beeps = 0;
    zel::menus::cm_delete_module_between_corners(nullptr, lone);
    EXPECT_EQ(std::make_pair(undo_steps, beeps), std::make_pair(0, 1));
}

// ---- Back panels, drawer fronts, lights, pull shelves, Kalder shelves ----

// A back panel outside the line's glass colours keeps no polished edges;
// the command takes no undo step of its own and needs a plug-in item.
TEST_F(interior_commands_b, PolishedEdgesNeedAPlugInItemAndAGlassPanel)
{
    auto* panel = add(new catalogue_doubles::backpanel_double);
    zel::menus::cm_toggle_poli_edges(nullptr, panel);
    zel::menus::cm_toggle_poli_edges(item(0, panel), panel);
    EXPECT_FALSE(panel->has_poli_edges());
    EXPECT_EQ(std::make_pair(undo_steps, beeps), std::make_pair(0, 0));
}

TEST_F(interior_commands_b, TheDrawerFrontsGrainTakesTheTagsOfItsThreeEntries)
{
    const struct
    {
        int tag, direction, undo_steps, beeps;
    } cases[] = {{1, 1, 1, 0}, {2, 2, 1, 0}, {0, 0, 1, 0}, {3, 0, 0, 1}, {-1, 0, 0, 1}};
    zel::variable_size_drawer* drawer = add(catalogue_doubles::new_variable_drawer());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        undo_steps = beeps = 0;
        zel::menus::cm_drawer_material_direction(item(c.tag, drawer), drawer);
        EXPECT_EQ(std::make_tuple(drawer->get_front_material_direction(), undo_steps, beeps),
                  std::make_tuple(c.direction, c.undo_steps, c.beeps));
    }
}

TEST_F(interior_commands_b, TheLightComponentsOpenTheAccessoriesOnTheOneChannelSwitch)
{
    tools_dialogs saved = get_tools_dialogs();
    std::vector<std::string> opened;
    get_tools_dialogs().accessories = [&opened](const std::string& code) {
        opened.push_back(code);
        return true;
    };
    auto* light = add(new zel::shelf_light(nullptr));
    zel::menus::cm_light_components(nullptr, light);
    EXPECT_EQ(opened, std::vector<std::string>{"ACC_SHELF_LIGHT_SWITCH_1_CHANNEL"});
    EXPECT_EQ(std::make_pair(undo_steps, beeps), std::make_pair(0, 0)) << "the dialog takes its own step";

    get_tools_dialogs().accessories = {};
    zel::menus::cm_light_components(nullptr, light);
    EXPECT_EQ(beeps, 1) << "without the dialog";

    // The plug-in installs the real accessories dialog behind the seam.
    install_plugin_dialogs();
    EXPECT_TRUE(static_cast<bool>(get_tools_dialogs().accessories));
    release_plugin_dialogs();
    get_tools_dialogs() = saved;
}

// The item carries a colour id: a known colour becomes the blocks' colour;
// an unknown one leaves it, and the step is taken either way.
TEST_F(interior_commands_b, TheTubeBlockColourIsTheColourTheItemNames)
{
    auto* shelf = add(new zel::pull_shelf(nullptr));
    shelf->set_pull_shelf_type(1);
    const auto colour_item = [&](const std::string& id) {
        auto* i = new quorvane::TMenuItemEx_AnsiString(&menu, shelf);
        i->set_text(id);
        return i;
    };
    zel::menus::cm_tube_block_color(colour_item("WHITE"), shelf);
    EXPECT_EQ(shelf->get_block_color().get(), white.get());
    EXPECT_EQ(undo_steps, 1);
    zel::menus::cm_tube_block_color(colour_item("NO_SUCH_COLOUR"), shelf);
    EXPECT_EQ(shelf->get_block_color().get(), white.get());
    EXPECT_EQ(undo_steps, 2);
    zel::menus::cm_tube_block_color(item(0, shelf), shelf);
    EXPECT_EQ(std::make_pair(undo_steps, beeps), std::make_pair(2, 0)) << "an item without a colour id";
}

TEST_F(interior_commands_b, TheGlassClampsOfAKalderShelfAreSwitchedOverWithOneUndoStepEach)
{
    auto* shelf = add(new zel::Kalder_shelf(nullptr));
    zel::menus::cm_toggle_glass_clamps(nullptr, shelf);
    EXPECT_TRUE(shelf->has_glass_clamps());
    zel::menus::cm_toggle_glass_clamps(nullptr, shelf);
    EXPECT_FALSE(shelf->has_glass_clamps());
    EXPECT_EQ(std::make_tuple(undo_steps, undo_object, beeps), std::make_tuple(2, shelf, 0));
}

// ---- The entries ----

TEST_F(interior_commands_b, ATurningDoorOffersItsLinkTickedOrGreyedByItsState)
{
    // A door on a module's opening whose left edge rests on the module's
    // left side: its right edge inside the module takes a link, on the
    // right side it does not.
    auto* cabinet = add(new catalogue_doubles::walled_module_double);
    cabinet->set_size(vector3<int>(6000, 20000, 5000));
    auto* door = new catalogue_doubles::turning_door_double;
    ASSERT_TRUE(cabinet->add_child_object(door));
    door->reference_position = vector3<int>(-95, 0, 5000);
    const auto link_possible = [door](bool possible) {
        door->reference_size = vector3<int>(possible ? 3000 : 6190, 20000, 190);
    };
    const struct
    {
        bool link, allowed;
        std::string caption;
    } cases[] = {
        {false, true, "UICM_LINK"},
        {true, true, "UICM_LINK [x]"},
        {true, false, "UICM_LINK [x]"},
        {false, false, "UICM_LINK (off)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        door->link = c.link;
        link_possible(c.allowed);
        ASSERT_EQ(door->allows_link(), c.allowed);
        ASSERT_TRUE(build(door));
        QMenu* sub = submenu_of(*door);
        ASSERT_NE(sub, nullptr);
        QAction* link = menu_tree::entry(sub, "UICM_LINK");
        ASSERT_NE(link, nullptr);
        QMenu single;
        single.addAction(link);
        EXPECT_EQ(menu_tree::captions(single), std::vector<std::string>{c.caption});
    }
    // A door with a lock takes no link: the entry is greyed and does nothing.
    door->link = false;
    link_possible(true);
    door->lock = true;
    ASSERT_TRUE(build(door));
    undo_steps = 0;
    QAction* greyed = menu_tree::entry(submenu_of(*door), "UICM_LINK");
    EXPECT_FALSE(greyed->isEnabled());
    greyed->trigger();
    EXPECT_EQ(std::make_tuple(bool(door->link), bool(door->lock), undo_steps), std::make_tuple(false, true, 0));
}

// The lock entry needs the glass colours of the hinged doors: its caption
// tells a glass door (a colour of the group) from a panel door.
TEST_F(interior_commands_b, ATurningDoorsLockEntryNamesAGlassOrAPanelDoorByItsColour)
{
    // A door on a module's opening above a shelf that carries its lock, or
    // lifted clear of every shelf, which leaves none to carry one.
    auto* cabinet = add(new catalogue_doubles::walled_module_double);
    cabinet->set_size(vector3<int>(6000, 20000, 5000));
    auto* board = new zel::shelf(nullptr);
    ASSERT_TRUE(cabinet->add_child_object(board));
    board->set_position(vector3<int>(0, 1000, 0));
    board->set_size(vector3<int>(6000, 220, 5000));
    auto* door = new catalogue_doubles::turning_door_double;
    ASSERT_TRUE(cabinet->add_child_object(door));
    door->reference_size = vector3<int>(6190, 15000, 190);
    const auto lock_possible = [door](bool possible) {
        door->reference_position = vector3<int>(-95, possible ? 1220 : 4000, 5000);
    };
    lock_possible(true);
    door->set_color(white);
    ASSERT_TRUE(build(door));
    EXPECT_EQ(menu_tree::entry(submenu_of(*door), "UICM_LOCK_HINGED_PANEL_DOOR"), nullptr) << "no glass colours";
    EXPECT_EQ(menu_tree::entry(submenu_of(*door), "UICM_LOCK_HINGED_GLASS_DOOR"), nullptr);

    auto glass = refcount_ptr<zel::color_group>(new zel::color_group("ALLOWED_TURNING_DOOR_COLORS_RUNDVIK_GLASS"));
    glass->add_color(oak, 1);
    zel::get_color_group_repos()["ALLOWED_TURNING_DOOR_COLORS_RUNDVIK_GLASS"] = glass;
    const struct
    {
        refcount_ptr<zel::object_color> colour;
        bool lock, allowed;
        std::string key, caption;
    } cases[] = {
        {white, false, true, "UICM_LOCK_HINGED_PANEL_DOOR", "UICM_LOCK_HINGED_PANEL_DOOR"},
        {oak, true, false, "UICM_LOCK_HINGED_GLASS_DOOR", "UICM_LOCK_HINGED_GLASS_DOOR [x]"},
        {oak, false, false, "UICM_LOCK_HINGED_GLASS_DOOR", "UICM_LOCK_HINGED_GLASS_DOOR (off)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        door->set_color(c.colour);
        door->lock = c.lock;
        lock_possible(c.allowed);
        ASSERT_EQ(door->allows_lock(), c.allowed);
        ASSERT_TRUE(build(door));
        QAction* lock = menu_tree::entry(submenu_of(*door), c.key);
        ASSERT_NE(lock, nullptr);
        QMenu single;
        single.addAction(lock);
        EXPECT_EQ(menu_tree::captions(single), std::vector<std::string>{c.caption});
    }
    // A door with a link takes no lock: the entry is greyed and does nothing.
    door->lock = false;
    lock_possible(true);
    door->link = true;
    ASSERT_TRUE(build(door));
    undo_steps = 0;
    QAction* greyed = menu_tree::entry(submenu_of(*door), "UICM_LOCK_HINGED_GLASS_DOOR");
    EXPECT_FALSE(greyed->isEnabled());
    greyed->trigger();
    EXPECT_EQ(std::make_tuple(bool(door->lock), bool(door->link), undo_steps), std::make_tuple(false, true, 0));
}

// The tube pull shelf lists the colours of "TUBE_BLOCK_COLORS" by their
// names, its own ticked; a click sets the colour in one undo step.
TEST_F(interior_commands_b, ATubePullShelfOffersTheTubeBlockColoursAndTakesTheOneClicked)
{
    auto* shelf = add(new zel::pull_shelf(nullptr));
    ASSERT_TRUE(build(shelf));
    EXPECT_EQ(menu_tree::submenu(*submenu_of(*shelf), "ODN_TUBE_BLOCK"), nullptr) << "a plain pull shelf";
    shelf->set_pull_shelf_type(1);
    ASSERT_TRUE(build(shelf));
    QMenu* blocks = menu_tree::submenu(*submenu_of(*shelf), "ODN_TUBE_BLOCK");
    ASSERT_NE(blocks, nullptr);
    EXPECT_TRUE(blocks->actions().empty()) << "no colour group";

    auto group = refcount_ptr<zel::color_group>(new zel::color_group("TUBE_BLOCK_COLORS"));
    group->add_color(white, 1);
    group->add_color(alu, 2);
    zel::get_color_group_repos()["TUBE_BLOCK_COLORS"] = group;
    shelf->set_block_color(alu);
    ASSERT_TRUE(build(shelf));
    blocks = menu_tree::submenu(*submenu_of(*shelf), "ODN_TUBE_BLOCK");
    ASSERT_NE(blocks, nullptr);
    std::vector<std::string> names;
    for (const QAction* a : blocks->actions()) {
        names.push_back(a->objectName().toStdString() + (a->isChecked() ? " [x]" : ""));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"WHITE", "ALU [x]"})) << "in the order of the group";
    undo_steps = 0;
    menu_tree::entry(blocks, "WHITE")->trigger();
    EXPECT_EQ(shelf->get_block_color().get(), white.get());
    EXPECT_EQ(undo_steps, 1);
}

// A glass back panel of the Rundvik family offers its polished edges, greyed
// beyond 2500 mm; a panel of another colour or line offers none.
TEST_F(interior_commands_b, AGlassBackPanelOfARundvikLineOffersItsPolishedEdgesUpTo2500mm)
{
    const any_colour_rundvik rundvik;
    const std::string group = rundvik.get_backwall_glass_color_group();
    refcount_ptr<zel::color_group> glass(new zel::color_group(group));
    glass->add_color(white, 1);
    zel::get_color_group_repos()[group] = glass;
    const struct
    {
        const char* what;
        const interior_info* policy;
        refcount_ptr<zel::object_color> colour;
        int height;
        std::vector<std::string> entries;
    } cases[] = {
        {"glass", &rundvik, white, 23490, {"UIGEN_DELETE", "UICM_POLI_EDGE"}},
        {"glass, 2600 mm", &rundvik, white, 26000, {"UIGEN_DELETE", "UICM_POLI_EDGE (off)"}},
        {"oak", &rundvik, oak, 23490, {"UIGEN_DELETE"}},
        {"another line", &line, white, 23490, {"UIGEN_DELETE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* panel = add(new catalogue_doubles::backpanel_double);
        panel->set_interior_info(c.policy);
        panel->set_size({5000, c.height, 80});
        panel->set_color(c.colour);
        ASSERT_EQ(panel->get_height(), c.height);
        ASSERT_EQ(panel->get_color().get(), c.colour.get());
        ASSERT_TRUE(build(panel));
        ASSERT_NE(submenu_of(*panel), nullptr);
        EXPECT_EQ(menu_tree::captions(*submenu_of(*panel)), c.entries);
    }
    auto* panel = add(new catalogue_doubles::backpanel_double);
    panel->set_interior_info(&rundvik);
    panel->set_size({5000, 23490, 80});
    panel->set_color(white);
    ASSERT_TRUE(build(panel));
    menu_tree::entry(submenu_of(*panel), "UICM_POLI_EDGE")->trigger();
    EXPECT_TRUE(panel->has_poli_edges());
    EXPECT_EQ(undo_steps, 1) << "the change is one undo step";
    ASSERT_TRUE(build(panel));
    menu_tree::entry(submenu_of(*panel), "UICM_POLI_EDGE")->trigger();
    EXPECT_FALSE(panel->has_poli_edges());
    EXPECT_EQ(undo_steps, 2);
}

// A one-row box: 1 to 3 at 5000 wide, 2 to 7 at 9000; boxes of more rows
// offer no compartments.
TEST_F(interior_commands_b, ASectionBoxOffersTheCompartmentsItsWidthAllowsAndItsDepth)
{
    const struct
    {
        int variant, width;
        std::vector<std::string> counts;
    } cases[] = {
        {2, 5000, {"1", "2 [x]", "3", "4 (off)", "5 (off)", "6 (off)", "7 (off)"}},
        {2, 9000, {"1 (off)", "2 [x]", "3", "4", "5", "6", "7"}},
        {0, 9000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width * 10 + c.variant);
        auto* box = add(new zel::section_box(nullptr));
        box->set_variant(c.variant);
        box->set_size({c.width, 3600, 4780});
        box->set_columns(2);
        ASSERT_TRUE(build(box));
        QMenu* sub = submenu_of(*box);
        ASSERT_NE(sub, nullptr);
        QMenu* counts = menu_tree::submenu(*sub, "GT_WIDTH");
        EXPECT_EQ(counts ? menu_tree::captions(*counts) : std::vector<std::string>{}, c.counts);
        EXPECT_NE(menu_tree::entry(sub, "UIGEN_CHANGE_DEPTH"), nullptr);
        if (counts) {
            counts->setTitle(counts->title());
            EXPECT_EQ(counts->title().toStdString(), "ODN_NUMBER_OF_COMPARTMENTS: GT_WIDTH");
            menu_tree::entry(counts, "3")->trigger();
            EXPECT_EQ(box->get_columns(), 3);
        }
    }
}

TEST_F(interior_commands_b, ATorvaSectionBoxOffersItsTwoDepthsAndNoFreeDepth)
{
    auto* box = add(new zel::torva_section_box(nullptr));
    ASSERT_TRUE(box->change_depth(5600));
    ASSERT_TRUE(build(box));
    QMenu* sub = submenu_of(*box);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(menu_tree::entry(sub, "UIGEN_CHANGE_DEPTH"), nullptr);
    QMenu* depths = menu_tree::submenu(*sub, "GT_DEPTH");
    ASSERT_NE(depths, nullptr);
    EXPECT_EQ(menu_tree::captions(*depths), (std::vector<std::string>{"532 mm", "560 mm [x]"}));
    menu_tree::entry(depths, "532 mm")->trigger();
    EXPECT_EQ(std::make_pair(box->get_depth(), undo_steps), std::make_pair(5320, 1));
}

// The entry follows the first error bit (too high for the room) of the
// interior and of the corner module.
TEST_F(interior_commands_b, TheLoweredCeilingEntryShowsOnlyWhileTheObjectIsTooHigh)
{
    line_interior* run = run_of(1);
    auto* corner = add(new line_corner);
    corner->set_interior_info(&line);
    for (zel::object* o : std::vector<zel::object*>{run, corner}) {
        SCOPED_TRACE(o->class_id());
        o->reset_error_state();
        ASSERT_TRUE(build(o));
        ASSERT_NE(submenu_of(*o), nullptr);
        EXPECT_EQ(menu_tree::entry(submenu_of(*o), "UICM_ADAPT_TO_LOWERED_CEILING"), nullptr);
        o->set_error_state(1);
        ASSERT_TRUE(build(o));
        EXPECT_NE(menu_tree::entry(submenu_of(*o), "UICM_ADAPT_TO_LOWERED_CEILING"), nullptr);
    }
}

TEST_F(interior_commands_b, AModuleBetweenTwoCornersOffersItsDeleteGreyedUnlessTheCornersCanMeet)
{
    const struct
    {
        int left_width, right_depth;
        bool enabled;
    } cases[] = {{4000, 3000, true}, {5000, 5000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left_width);
        line_interior* run = run_of(1);
        auto* m = dynamic_cast<zel::walled_module*>(run->get_modules()[0]);
        ASSERT_TRUE(build(m));
        EXPECT_EQ(menu_tree::entry(submenu_of(*m), "UIGEN_DELETE"), nullptr) << "no corners beside it";
        auto* left = add(new line_corner);
        auto* right = add(new line_corner);
        left->set_interior_info(&line);
        right->set_interior_info(&line);
        left->set_size({c.left_width, 20000, 6000});
        right->set_size({6000, 20000, c.right_depth});
        m->set_left_module(left);
        m->set_right_module(right);
        ASSERT_TRUE(build(m));
        QAction* erase = menu_tree::entry(submenu_of(*m), "UIGEN_DELETE");
        ASSERT_NE(erase, nullptr);
        EXPECT_EQ(erase->isEnabled(), c.enabled);
        space->clear();
    }
}

TEST_F(interior_commands_b, LightsDrawersAndKalderShelvesOfferTheirEntries)
{
    auto* light = add(new zel::shelf_light(nullptr));
    ASSERT_TRUE(build(light));
    ASSERT_NE(submenu_of(*light), nullptr);
    EXPECT_NE(menu_tree::entry(submenu_of(*light), "ODN_LIGHT_COMPONENTS"), nullptr);

    grain_line grain;
    zel::variable_size_drawer* drawer = add(catalogue_doubles::new_variable_drawer());
    ASSERT_TRUE(build(drawer));
    EXPECT_EQ(menu_tree::submenu(*submenu_of(*drawer), "UICM_MATERIAL_DIRECTION"), nullptr)
        << "a line without the choice";
    drawer->set_interior_info(&grain);
    drawer->set_front_material_direction(2);
    ASSERT_TRUE(build(drawer));
    QMenu* directions = menu_tree::submenu(*submenu_of(*drawer), "UICM_MATERIAL_DIRECTION");
    ASSERT_NE(directions, nullptr);
    EXPECT_EQ(menu_tree::captions(*directions),
              (std::vector<std::string>{"GT_STANDARD", "GT_VERTICAL", "GT_HORIZONTAL [x]"}));
    menu_tree::entry(directions, "GT_VERTICAL")->trigger();
    EXPECT_EQ(drawer->get_front_material_direction(), 1);

    auto* shelf = add(new zel::Kalder_shelf(nullptr));
    shelf->set_glass_clamps(true);
    ASSERT_TRUE(build(shelf));
    QMenu* sub = submenu_of(*shelf);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(menu_tree::entry(sub, "KALDER_GLASS_CLAMPS")->isChecked());
    EXPECT_EQ(menu_tree::submenu(*sub, "UICM_SHELF_TYPE"), nullptr);
    menu_tree::entry(sub, "KALDER_GLASS_CLAMPS")->trigger();
    EXPECT_FALSE(shelf->has_glass_clamps());
}

} // namespace qrvtest::interior_commands_b_test
