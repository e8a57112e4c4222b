// The Rundvik interior line: its interior, module and corner module with the
// line's policy, appending modules, what a module takes, the back-panel and
// fold-out-bed rules, the corner resize, the corner join of two runs, and a
// design's round trip through the class registry.
#include "../grouped_colour.h"
#include "../interiors/interior_support.h"
#include "../room_walls.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_block.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/class_registry.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/rundvik_info.h"
#include "modelbase/objects/factories.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using zel::object;
using zel::Rundvik_corner_module;
using zel::Rundvik_interior;
using zel::Rundvik_module;

// Fixture for the Rundvik tests, with the Quellin policy beside it for comparison. The fixtures
// further down build on it: one adds a corner with a rod and a back panel, one puts a door class
// into the object factory, one registers all classes for reading designs. A test on this base
// alone runs without those classes, which some tests depend on, such as the one that places a run
// for doors that can't be made.
class RundvikLine : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        // Built ahead of the lookups and of any part, since parts take their policy while they are
        // being constructed.
        build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>,
                                 make_interior_policy<quellin_info>});
        rundvik = find_interior_info("rundvik");
        quellin = find_interior_info("quellin");
        // gtest does not run the test body after a fatal failure here, so the tests can use both
        // pointers without checking them.
        ASSERT_NE(rundvik, nullptr);
        ASSERT_NE(quellin, nullptr);
        // Oak has to belong to the line's group as well, because a test gives a run this colour
        // and expects its module to take it over.
        test_colours::in_groups(oak, {"RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE"});
        test_colours::in_groups(white, {"RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE"});
        zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
    }
    void TearDown() override
    {
        interior_test::TearDown();
        // Freed after the base class has finished, because the two fields below and the parts'
        // get_interior_info point at these policies.
        free_interior_policies();
    }

    // A run in the design with n appended modules.
    Rundvik_interior* run_of(int n)
    {
        auto* run = add(new Rundvik_interior(nullptr));
        run->set_size({0, 23490, 6000});
        for (int i = 0; i < n; ++i) {
            run->add_module();
        }
        // Has to follow the last add_module: the tests that join two runs place the second one at
        // the width the first has after this call. With n = 0 it runs on an empty list.
        run->relayout_modules();
        return run;
    }

    // Not owned; valid from SetUp until the policies are freed in TearDown.
    const interior_info* rundvik = nullptr;
    const interior_info* quellin = nullptr;
};

TEST_F(RundvikLine, NewPartsTakeTheLinePolicyAndTheirDefaults)
{
    Rundvik_interior run(nullptr);
    Rundvik_module module(nullptr);
    Rundvik_corner_module corner(nullptr);
    EXPECT_EQ(run.class_id(), zel::qrv_rundvik_interior);
    EXPECT_EQ(module.class_id(), zel::qrv_rundvik_module);
    EXPECT_EQ(corner.class_id(), zel::qrv_rundvik_corner_module);
    // The casts give the list a single element type, without which three pointers to different
    // classes could not stand in one braced list.
    for (const zel::interior_object* o : {static_cast<zel::interior_object*>(&run),
                                          static_cast<zel::interior_object*>(&module),
                                          static_cast<zel::interior_object*>(&corner)}) {
        EXPECT_EQ(o->get_interior_info(), rundvik) << o->class_id();
    }
    EXPECT_EQ(module.get_size(), vector3<int>(4620, 23490, 4740));
    for (const zel::object* o : {static_cast<zel::object*>(&run), static_cast<zel::object*>(&module),
                                 static_cast<zel::object*>(&corner)}) {
        EXPECT_EQ(o->get_color(), white) << "the line's default colour, " << o->class_id();
    }
    EXPECT_EQ(corner.get_height(), 27800);
    // The contents start one side thickness in from the left, for either side.
    EXPECT_EQ(module.get_inner_origin(0), vector3<int>(220, 0, 0));
    EXPECT_EQ(module.get_inner_origin(1), vector3<int>(220, 0, 0));
}

TEST_F(RundvikLine, CreateModuleTakesTheRunsDepthHeightPolicyAndColour)
{
    Rundvik_interior run(nullptr);
    const int allowance = rundvik->get_height_allowance(&run);
    // The allowance is added here and taken off again by create_module, so the module comes out at
    // the height the run settled on less the allowance.
    run.set_size({20000, 23490 + allowance, 5800});
    run.set_color(oak);
    // create_module hands over a module that has no parent yet, so the test has to own it.
    // add_module, in contrast, inserts the module it makes into the run.
    std::unique_ptr<zel::module> m(run.create_module(0));
    ASSERT_NE(dynamic_cast<Rundvik_module*>(m.get()), nullptr);
    // The run keeps its own line's depth and height steps.
    ASSERT_NE(run.get_depth(), 4740);
    EXPECT_EQ(m->get_depth(), run.get_depth());
    EXPECT_EQ(m->get_height(), run.get_height() - allowance) << "the run's height less the module base height";
    EXPECT_EQ(m->get_interior_info(), rundvik);
    EXPECT_EQ(m->get_color(), oak);
    EXPECT_EQ(m->get_parent(), nullptr) << "not inserted";
}

// The left and right module of each side, as indices into the module list (-1 none).
std::vector<std::pair<int, int>> side_links(const zel::walled_interior& run)
{
    const std::vector<zel::module*> modules = run.get_modules();
    // Returns -1 for a null pointer, which is what the outer face of the first and the last side
    // gives. Three modules in a row yield {-1, 0}, {0, 1}, {1, 2}, {2, -1}. Indices instead of
    // pointers let a run be compared with its copy read from text.
    auto index = [&modules](const zel::module* m) {
        for (std::size_t i = 0; i < modules.size(); ++i) {
            if (modules[i] == m) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    std::vector<std::pair<int, int>> links;
    for (const zel::module_side* s : run.get_sides()) {
        links.emplace_back(index(s->get_left_module()), index(s->get_right_module()));
    }
    return links;
}

TEST_F(RundvikLine, AddModuleOnAnEmptyRunMakesTwoSidesAndOneModule)
{
    Rundvik_interior* run = run_of(0);
    zel::module* m = run->add_module();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(run->get_module_count(), 1);
    ASSERT_EQ(run->get_sides().size(), 2u);
    // The first side has no module on its left and the last none on its right; the one module lies
    // between them.
    EXPECT_EQ(side_links(*run), (std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}}));
    auto* wm = dynamic_cast<zel::walled_module*>(m);
    ASSERT_NE(wm, nullptr);
    EXPECT_EQ(wm->get_left_side(), run->get_sides()[0]);
    EXPECT_EQ(wm->get_right_side(), run->get_sides()[1]);
    EXPECT_EQ(m->get_parent(), run);
    EXPECT_EQ(m->get_size(), vector3<int>(4620, 23490, 4740)) << "the constructor's size, not the run's";
}

TEST_F(RundvikLine, AddModuleOnKModulesAddsOneOfEachLinkedBothWays)
{
    for (int k = 1; k <= 3; ++k) {
        Rundvik_interior* run = run_of(k);
        // The last module and side are noted before the append, because the new module must be
        // linked to exactly these two and not to a fresh side.
        zel::module* last = run->get_module(k - 1);
        zel::module_side* last_side = run->get_sides().back();
        auto* m = dynamic_cast<zel::walled_module*>(run->add_module());
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(run->get_module_count(), k + 1) << k;
        // k modules stand between k + 1 sides, and the append brings one more of each: from k = 2
        // the run goes to three modules and four sides.
        EXPECT_EQ(run->get_sides().size(), static_cast<std::size_t>(k + 2)) << k;
        EXPECT_EQ(run->get_module(k), m) << "appended at the right end, k = " << k;
        EXPECT_EQ(m->get_left_side(), last_side) << "the former last side, k = " << k;
        EXPECT_EQ(last_side->get_left_module(), last) << k;
        EXPECT_EQ(last_side->get_right_module(), m) << k;
        EXPECT_EQ(m->get_left_module(), last) << "the former last module is its left neighbour, k = " << k;
        EXPECT_EQ(last->get_right_module(), m) << "and the new module its right neighbour, k = " << k;
        // Counts along the neighbour links instead of the stored list, so a module that was
        // appended but not linked would be missing here.
        EXPECT_EQ(run->collect_modules_in_order().size(), static_cast<std::size_t>(k + 1))
            << "the neighbour chain reaches the new module, k = " << k;
        EXPECT_EQ(run->get_sides().back()->get_left_module(), m) << k;
        EXPECT_EQ(run->get_sides().back()->get_right_module(), nullptr) << k;
        // Removes the run before the next k; the pointers taken in this round end with it.
        space->clear();
    }
}

// ---- What a module and a corner module take ----

class sub_module_v2_other : public zel::drawer_sub_module_v2
{
public:
    sub_module_v2_other() : drawer_sub_module_v2(nullptr) {}
    object* do_clone() const override { return new sub_module_v2_other(*this); }
    // The object is still a drawer_sub_module_v2 by inheritance but reports another id. The module
    // refuses it, so for this part the decision goes by the id and not by the C++ type.
    std::string class_id() const override { return "qrv_drawer_sub_module_v2_other"; }
};

// The two flags are not used alike. module_takes is compared in both directions, while the corner
// is asked only where corner_takes is true; a false there means not checked, not refused.
struct accept_case
{
    const char* name;
    std::function<object*()> make;
    bool module_takes;
    bool corner_takes;
};

TEST_F(RundvikLine, ModulesAndCornersTakeTheLinesParts)
{
    const accept_case cases[] = {
        {"turning door", [] { return new catalogue_doubles::turning_door_double; }, true, true},
        {"glass shelf", [] { return new zel::glass_shelf(nullptr); }, true, false},
        {"steel shelf", [] { return new zel::steel_shelf(nullptr); }, true, false},
        {"plinth", [] { return new zel::plinth(nullptr); }, true, false},
        {"glass inset", [] { return new zel::glass_inset(nullptr); }, true, false},
        {"variable drawer", [] { return new zel::variable_size_drawer(nullptr); }, true, false},
        {"drawer block", [] { return new zel::variable_size_drawer_block(nullptr); }, true, false},
        {"drawer blende", [] { return new zel::variable_size_drawer_blende(nullptr); }, true, false},
        {"drawer sub-module", [] { return new zel::drawer_sub_module(nullptr); }, true, false},
        {"drawer sub-module v2", [] { return new zel::drawer_sub_module_v2(nullptr); }, true, false},
        {"v2 subclass of another type id", [] { return new sub_module_v2_other; }, false, false},
        {"side light set", [] { return new zel::side_light_set(nullptr); }, true, true},
        {"section box", [] { return new zel::section_box(nullptr); }, true, false},
        {"shoe rack", [] { return new zel::shoe_rack_new(nullptr); }, true, false},
        {"shelf pants rack", [] { return new zel::shelf_pants_rack(nullptr); }, true, false},
        {"shoe shelf", [] { return new zel::shoe_shelf(nullptr); }, true, false},
    };
    Rundvik_module module(nullptr);
    Rundvik_corner_module corner(nullptr);
    for (const accept_case& c : cases) {
        // The part stays with the test: accept_object only answers and inserts nothing, so the
        // same two modules serve all cases.
        std::unique_ptr<object> o(c.make());
        EXPECT_EQ(module.accept_object(o.get()), c.module_takes) << c.name;
        if (c.corner_takes) {
            EXPECT_TRUE(corner.accept_object(o.get())) << c.name;
        }
    }
}

// Below a module's raster switch height the Rundvik line snaps on its lower
// raster (170, 490, 810, 2040, 2320 ... 0.1 mm), above it on the part
// raster (170 + k x 320). A part that sits a board (220) below a raster
// level, asked at 1830, meets the level 2050: the lower raster's nearest
// level is 2040 (the part at 1820), the part raster's 2090 (at 1870). The
// newer shoe rack stands 90 - 220 off its level: asked at 2180 it meets
// 2050, so 2170 on the lower raster, 2220 on the part raster.
TEST_F(RundvikLine, RodsRacksAndSideMountedFittingsSnapOnTheRasterOfTheirModule)
{
    // The corner rod is asked by its level, not by its own position: 2050 meets 2040 or 2090, and
    // the rod ends 220 below, at 1820 or 1870. The shoe rack stands 130 above its level: 2180 -
    // 130 = 2050, which gives 2040 + 130 = 2170 or 2090 + 130 = 2220.
    const struct
    {
        const char* name;
        std::function<zel::sized_object*()> make;
        int asked;
        int below_switch;
        int above_switch;
    } cases[] = {
        {"corner rod", [] { return new zel::corner_rod(nullptr); }, 2050, 1820, 1870},
        {"newer shoe rack", [] { return new zel::shoe_rack_new(nullptr); }, 2180, 2170, 2220},
        {"extendible trouser rack", [] { return new zel::pants_rack_2(nullptr); }, 1830, 1820, 1870},
        {"extendible tie rack", [] { return new zel::tie_rack_2(nullptr); }, 1830, 1820, 1870},
    };
    Rundvik_interior* run = run_of(1);
    auto* m = dynamic_cast<zel::walled_module*>(run->get_module(0));
    ASSERT_NE(m, nullptr);
    for (const auto& c : cases) {
        // At 12480 all the asked heights are below the switch and use the lower raster; at 0 no
        // height is below it, so the part raster applies.
        for (const int switch_height : {12480, 0}) {
            SCOPED_TRACE(std::string(c.name) + (switch_height ? " below the switch" : " without a switch"));
            m->set_raster_switch_height(switch_height);
            std::unique_ptr<zel::sized_object> part(c.make());
            vector3<int> position(1000, c.asked, 1000);
            // The position is passed in and changed in place; its y afterwards is the snapped
            // height.
            part->adapt_placing_position(part.get(), position, m);
            EXPECT_EQ(position.y, switch_height ? c.below_switch : c.above_switch);
        }
    }
}

TEST_F(RundvikLine, TheRunTakesItsModulesAndAnySide)
{
    Rundvik_interior run(nullptr);
    Rundvik_module module(nullptr);
    zel::module_side side(nullptr);
    // A walled module that is not of this line. Its refusal shows that the run looks for its own
    // module class and not just for the shared base.
    catalogue_doubles::walled_module_double other_module;
    EXPECT_TRUE(run.accept_object(&module));
    EXPECT_TRUE(run.accept_object(&side));
    EXPECT_FALSE(run.accept_object(&other_module)) << "a module of another line";
}

// ---- Back panels and fold-out beds ----

TEST_F(RundvikLine, ABackPanelMarksTheSidesBesideItsModuleUntilItIsRemoved)
{
    // The middle one of three modules is used, so that both its sides have a neighbour on the far
    // face whose mark could be set by mistake.
    Rundvik_interior* run = run_of(3);
    auto* m = dynamic_cast<Rundvik_module*>(run->get_module(1));
    ASSERT_NE(m, nullptr);
    zel::module_side* left = m->get_left_side();
    zel::module_side* right = m->get_right_side();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    auto* panel = new zel::backpanel(nullptr);
    ASSERT_TRUE(m->add_object(panel));
    // Adding the panel makes it a child; this call makes it the module's back panel, and the marks
    // on the sides are read after both.
    m->set_back_panel(panel);
    // The marks are named from the side's point of view: the module lies to the right of its left
    // side and to the left of its right side.
    EXPECT_TRUE(left->get_backpanel_right());
    EXPECT_TRUE(right->get_backpanel_left());
    EXPECT_FALSE(left->get_backpanel_left()) << "the side's other face is another module's";
    // Deletes the panel as well as unlinking it, so panel must not be used after this. The marks
    // have to go with it, or the sides would still count a panel that is gone.
    ASSERT_TRUE(m->delete_child(panel));
    EXPECT_FALSE(left->get_backpanel_right());
    EXPECT_FALSE(right->get_backpanel_left());
}

TEST_F(RundvikLine, AFoldOutBedRemovesTheBackPanelsAndPlinths)
{
    Rundvik_interior* run = run_of(1);
    auto* m = dynamic_cast<Rundvik_module*>(run->get_module(0));
    ASSERT_NE(m, nullptr);
    auto* panel = new zel::backpanel(nullptr);
    m->add_object(panel);
    m->set_back_panel(panel);
    m->add_object(new zel::plinth(nullptr));
    // Both kinds of part must be present first, or the empty lists after the bed is added would
    // prove nothing.
    ASSERT_FALSE(m->collect_backpanels().empty());
    ASSERT_FALSE(zel::collect_plinths(m).empty());
    // Adding the bed is enough to clear the module; no other call is needed. The panel pointer is
    // not to be used from here on.
    m->add_object(new zel::foldout_bed(nullptr));
    EXPECT_TRUE(m->collect_backpanels().empty());
    EXPECT_TRUE(zel::collect_plinths(m).empty());
    // The removal by the bed must also clear the mark on the side, just as deleting the panel
    // directly does.
    EXPECT_FALSE(m->get_left_side()->get_backpanel_right());
}

// ---- Corner resize ----

class RundvikCorner : public RundvikLine
{
public:
    void SetUp() override
    {
        RundvikLine::SetUp();
        corner = add(new Rundvik_corner_module(nullptr));
        // The size is set while the corner has no rod or panel, so no child is refitted or removed
        // by it.
        corner->set_size({12000, 27800, 12000});
        rod = new zel::corner_rod(nullptr);
        corner->add_object(rod);
        // Kept as text because a resize can delete the rod; looking the id up among the children
        // then still works, where reading through rod would not.
        rod_id = rod->get_id();
        panel = new zel::corner_backpanel(nullptr);
        corner->add_object(panel);
    }

    // The corner belongs to the design, and the rod and the panel belong to the corner.
    Rundvik_corner_module* corner = nullptr;
    zel::corner_rod* rod = nullptr;
    std::string rod_id;
    zel::corner_backpanel* panel = nullptr;
};

TEST_F(RundvikCorner, TheRodStaysWhileBothLegsAreAtLeast3050)
{
    struct leg_case
    {
        int left, right;
        bool kept;
    };
    // The limit holds for each leg on its own: 3050 is enough on both, while 3049 on either side
    // loses the rod even if the other leg is 6000.
    for (const leg_case c : {leg_case{3050, 3050, true}, leg_case{6000, 3050, true}, leg_case{3049, 6000, false},
                             leg_case{6000, 3049, false}}) {
        // A deleted rod does not come back, so each case gets a new corner. gtest's own SetUp and
        // TearDown run around this loop too, so both must allow being called twice in a row.
        SetUp();
        corner->prepare_resize_visitor(6000, 6000, c.left, c.right);
        EXPECT_EQ(corner->get_child_object(rod_id) != nullptr, c.kept) << c.left << " " << c.right;
        TearDown();
    }
}

// Two rods go in one visit of a leg below 3050; the back panel that stands
// between them among the corner's children is refitted all the same.
TEST_F(RundvikCorner, RodsDeletedDuringTheVisitLeaveTheOtherChildrenVisited)
{
    auto* second = new zel::corner_rod(nullptr);
    corner->add_object(second);
    const std::string second_id = second->get_id();
    // Gives the panel a size that doesn't suit the corner, so that a refit can be seen in its
    // size.
    panel->set_size({5000, 20000, 5000});
    corner->prepare_resize_visitor(6000, 6000, 3049, 6000);
    EXPECT_EQ(corner->get_child_object(rod_id), nullptr);
    EXPECT_EQ(corner->get_child_object(second_id), nullptr);
    // The refit goes by the corner's own 12000, not by the 6000 passed to the visit, and leaves
    // the height alone: 11980 by 20000 by 11980.
    EXPECT_EQ(panel->get_size(), vector3<int>(12000 - 20, 20000, 12000 - 20));
}

TEST_F(RundvikCorner, TheBackPanelIs20NarrowerAndShallowerThanTheModule)
{
    panel->set_size({5000, 20000, 5000});
    // Here the corner's set_size alone brings the refit: 11000 - 20 = 10980 wide and 10000 - 20 =
    // 9980 deep, each from its own measure, with the panel's height kept.
    corner->set_size({11000, 27800, 10000});
    EXPECT_EQ(panel->get_size(), vector3<int>(10980, 20000, 9980));
}

TEST_F(RundvikCorner, TheResizeVisitorIsTheLinesAndPointsAtTheAskingModule)
{
    Rundvik_corner_module other(nullptr);
    EXPECT_NE(dynamic_cast<zel::Rundvik_corner_resize_visitor*>(corner->get_resize_visitor()), nullptr);
    // The other corner is asked first and the fixture's corner after it, so a visitor still
    // holding the module from the call before would fail the last check.
    EXPECT_EQ(other.get_resize_visitor()->get_module(), &other);
    EXPECT_EQ(corner->get_resize_visitor()->get_module(), corner);
}

// A rod hangs under a corner sub-shelf of any line but the Rundvik line; a
// basic rod under none.
TEST_F(RundvikLine, NoRodGoesUnderACornerSubShelfOfTheRundvikLine)
{
    struct rod_case
    {
        // Holds the address of one of the fixture's policy fields, so it is dereferenced once to
        // get the policy pointer.
        const interior_info* const* line;
        bool basic;
        bool taken;
    };
    // The four combinations of line and rod kind; one is accepted, the ordinary rod under a
    // Quellin shelf. A basic rod is refused there although the line would allow a rod.
    const rod_case cases[] = {
        {&rundvik, false, false}, {&quellin, false, true}, {&quellin, true, false}, {&rundvik, true, false}};
    for (const rod_case& c : cases) {
        zel::corner_sub_shelf_short sub_shelf(nullptr);
        sub_shelf.set_interior_info(*c.line);
        std::unique_ptr<zel::rod> rod(c.basic ? new zel::rod_basic(nullptr) : new zel::rod(nullptr));
        EXPECT_EQ(sub_shelf.accept_object(rod.get()), c.taken)
            << (*c.line)->get_id() << (c.basic ? ", basic rod" : ", rod");
    }
    // The long board is a class of its own, so the line's refusal is checked on it separately.
    zel::corner_sub_shelf_long long_board(nullptr);
    long_board.set_interior_info(rundvik);
    zel::rod rod(nullptr);
    EXPECT_FALSE(long_board.accept_object(&rod));
}

// ---- Corner join ----

TEST_F(RundvikLine, TwoRunsAtARightAngleGetOneCornerModule)
{
    Rundvik_interior* a = run_of(2);
    Rundvik_interior* b = run_of(2);
    b->set_rotation(-90.0);
    // Turned by -90 degrees and set at the first run's right end, the second run starts where the
    // first one stops. Its left end is then the one that shares the corner.
    b->set_position(vector3<int>(a->get_width(), 0, 0));
    // The first run is told of a change and does the join itself; the second gets its link to the
    // corner without a call of its own.
    a->on_modules_changed();
    auto* corner = dynamic_cast<Rundvik_corner_module*>(a->get_right_corner());
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner, b->get_left_corner());
    EXPECT_EQ(corner->get_interior_info(), rundvik);
    // The new corner is filled: its corner side and corner shelves from the
    // base height up (the plinths come from the object factory, which this
    // test does not fill; the program test finds them).
    EXPECT_EQ(zel::find_descendants<zel::corner_side>(corner).size(), 1u);
    const std::vector<zel::corner_shelf*> shelves = zel::find_descendants<zel::corner_shelf>(corner);
    // Guards the front() below, which is undefined on an empty vector, and asks for at least one
    // shelf besides the lowest.
    ASSERT_GE(shelves.size(), 2u);
    int lowest = shelves.front()->get_position().y;
    for (const zel::corner_shelf* shelf : shelves) {
        lowest = std::min(lowest, shelf->get_position().y);
    }
    EXPECT_EQ(lowest, rundvik->get_base_height());
}

// A run of the same line at a quarter turn may reach into a run (the two
// are joined at the corner where they meet): the run does not limit its
// free floor. Any other run it limits.
TEST_F(RundvikLine, OnlyARunOfTheLineAtAQuarterTurnMayReachIntoARun)
{
    Rundvik_interior* standing = run_of(2);
    // 270 and -90 are the same direction and must give the same answer, so the angle can't be
    // compared as a plain number. The last row has the right angle but another line, and is
    // limited.
    const struct
    {
        double rotation;
        bool of_the_line;
        bool limited;
    } cases[] = {
        {90.0, true, false}, {-90.0, true, false}, {270.0, true, false}, {0.0, true, true},
        {180.0, true, true}, {45.0, true, true},   {90.0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotation << (c.of_the_line ? " Rundvik" : " Quellin"));
        std::unique_ptr<zel::walled_interior> placed;
        if (c.of_the_line) {
            placed = std::make_unique<Rundvik_interior>(nullptr);
        } else {
            placed = std::make_unique<zel::Quellin_interior>(nullptr);
        }
        placed->set_rotation(c.rotation);
        // The placed run is not put into the design and gets no position; its rotation and its
        // class are what differ between the cases.
        EXPECT_EQ(standing->limits_free_floor_of(*placed), c.limited);
    }
    EXPECT_TRUE(standing->limits_free_floor_of(*standing));
}

TEST_F(RundvikLine, RunsInAnyOtherArrangementAreLeftAsTheyAre)
{
    Rundvik_interior* a = run_of(2);
    Rundvik_interior* b = run_of(2);
    // Both runs point the same way and the second begins halfway along the first, so they overlap
    // without forming a corner.
    b->set_position(vector3<int>(a->get_width() / 2, 0, 0));
    // The visitor is applied directly to the second run, so the outcome is that of the overlap
    // step itself. No corner may appear on either run.
    zel::Rundvik_resolve_overlap_visitor resolve(a);
    b->accept(resolve, false);
    EXPECT_EQ(a->get_right_corner(), nullptr);
    EXPECT_EQ(b->get_left_corner(), nullptr);
}

// ---- Placing ----

TEST_F(RundvikLine, PlacingWithoutTheHalvoDeluxeFlagSetsHeightsOffTheRaster)
{
    Rundvik_interior* run = run_of(0);
    // The width is that of two modules of the default width with three sides: 9240 + 660 = 9900.
    run->place({0, 0, 0}, {2 * 4620 + 3 * 220, 23490, 6000});
    EXPECT_TRUE(run->get_flag("FLAG_HEIGHTS_NOT_ON_RASTER"));
    for (zel::module* m : run->get_modules()) {
        EXPECT_TRUE(zel::collect_turning_doors_deep(m).empty());
    }
}

TEST_F(RundvikLine, PlacingForHalvoDeluxeWithoutTheDoorClassPlacesTheRunAndLogs)
{
    zeltest::log_capture log;
    Rundvik_interior* run = run_of(0);
    // Must be set before place, which decides by it whether to look for doors and whether to mark
    // the heights as off the raster.
    run->set_flag(zel::FLAG_PLACE_FOR_HALVO_DELUXE);
    run->place({0, 0, 0}, {2 * 4620 + 3 * 220, 23490, 6000});
    // The missing door class does not send placing back to the unflagged case: the run keeps its
    // heights on the raster and the lack of doors is logged.
    EXPECT_FALSE(run->get_flag("FLAG_HEIGHTS_NOT_ON_RASTER"));
    EXPECT_TRUE(log.contains("no Halvo Deluxe turning door class"));
}

// A Halvo Deluxe door of the test: it takes its place and, when it fits,
// the height of the line's doors.
class halvo_door : public catalogue_doubles::turning_door_double
{
public:
    halvo_door() { set_id("halvo_door"); }
    object* do_clone() const override { return new halvo_door(*this); }
    bool adapt_placing_position(zel::sized_object*, vector3<int>&, object*) override { return true; }
    bool adapt_placing_size(zel::sized_object*, vector3<int>& size, object*) override
    {
        // Written before the answer is given, so a door that doesn't fit also leaves 24000 in the
        // caller's size. The run must go by the returned value and not by the changed size.
        size.y = 24000;
        return fits;
    }
    // Static because the doors are made by the factory during place, where the test can't reach
    // the single object. It outlasts a test, so the fixture's TearDown sets it back to true.
    static inline bool fits = true;
};

// Places runs with a door class in the object factory. The factory entry and halvo_door::fits both
// outlive a test, so TearDown restores them; otherwise the test that expects no door class, or a
// later one that needs fitting doors, would depend on the order of the tests.
class HalvoDeluxePlacing : public RundvikLine
{
public:
    void SetUp() override
    {
        RundvikLine::SetUp();
        // The maker is found by class id, and place creates its doors through it, so the entry has
        // to be there before place is called.
        zel::get_object_factory()[zel::qrv_turning_door_halvo_deluxe] = [] { return new halvo_door; };
    }
    void TearDown() override
    {
        zel::get_object_factory().erase(zel::qrv_turning_door_halvo_deluxe);
        halvo_door::fits = true;
        RundvikLine::TearDown();
    }
    Rundvik_interior* placed_for_halvo()
    {
        Rundvik_interior* run = run_of(0);
        // Set before place, as the run decides on doors while it is being placed.
        run->set_flag(zel::FLAG_PLACE_FOR_HALVO_DELUXE);
        run->place({0, 0, 0}, {2 * 4620 + 3 * 220, 23490, 6000});
        return run;
    }
};

TEST_F(HalvoDeluxePlacing, EveryModuleGetsADoorAndTheRunEnds110AboveIt)
{
    // A twin run placed without doors, given the height door top + 110 by
    // hand: the run's own height rule applies to both.
    zel::get_object_factory().erase(zel::qrv_turning_door_halvo_deluxe);
    Rundvik_interior* twin = placed_for_halvo();
    // Kept to show below that the height set by hand really moves the twin; if it did not, equal
    // heights would prove nothing about the doors.
    const int without_doors = twin->get_height();
    zel::get_object_factory()[zel::qrv_turning_door_halvo_deluxe] = [] { return new halvo_door; };
    Rundvik_interior* run = placed_for_halvo();
    ASSERT_GT(run->get_module_count(), 0);
    for (zel::module* m : run->get_modules()) {
        EXPECT_EQ(zel::collect_turning_doors_deep(m).size(), 1u);
    }
    zel::module* last = run->get_module(run->get_module_count() - 1);
    // The door top is the last module's y plus the 24000 that the test door writes. The height
    // goes through set_height, so any adjustment the run makes to heights acts on the twin too,
    // and the two results can be compared directly.
    twin->set_height(last->get_position().y + 24000 + 110);
    EXPECT_NE(twin->get_height(), without_doors);
    EXPECT_EQ(run->get_height(), twin->get_height());
}

TEST_F(HalvoDeluxePlacing, ADoorThatDoesNotFitIsRemovedAndLeavesTheHeight)
{
    // The height the run takes when no door is made at all.
    zel::get_object_factory().erase(zel::qrv_turning_door_halvo_deluxe);
    // Only the number is kept, since the run it comes from is removed by the clear on the next
    // line.
    const int without_doors = placed_for_halvo()->get_height();
    space->clear();
    zel::get_object_factory()[zel::qrv_turning_door_halvo_deluxe] = [] { return new halvo_door; };
    // Set after the comparison run is measured and before the second one is placed, because the
    // doors are asked during place.
    halvo_door::fits = false;
    Rundvik_interior* run = placed_for_halvo();
    // Without modules the loop below would pass without checking anything.
    ASSERT_GT(run->get_module_count(), 0);
    for (zel::module* m : run->get_modules()) {
        EXPECT_TRUE(zel::collect_turning_doors_deep(m).empty());
    }
    EXPECT_EQ(run->get_height(), without_doors) << "a door that did not fit sets no height";
}

// ---- The Quellin line ----

TEST_F(RundvikLine, AQuellinModuleKeepsItsPolicyInARunOfAnotherLine)
{
    zel::Quellin_interior run(nullptr);
    EXPECT_EQ(run.get_interior_info(), quellin);
    // The run now has another policy than its class gave it, so the module shows which values come
    // from the run and which from its own constructor: depth and height allowance from the run,
    // the policy from the constructor.
    run.set_interior_info(rundvik);
    run.set_size({20000, 25000, 6000});
    std::unique_ptr<zel::module> m(run.create_module(0));
    ASSERT_NE(dynamic_cast<zel::Quellin_module*>(m.get()), nullptr);
    EXPECT_EQ(m->get_interior_info(), quellin) << "the constructor's policy stays";
    EXPECT_EQ(m->get_depth(), run.get_depth());
    EXPECT_EQ(m->get_height(), run.get_height() - rundvik->get_height_allowance(&run))
        << "the run's policy gives the module base height";
    zel::Quellin_module plain(nullptr);
    EXPECT_EQ(plain.get_size(), vector3<int>(4620, 23490, 4740));
    // The inner origin is compared with the thickness the Quellin policy reports, where the
    // Rundvik test has the fixed 220.
    EXPECT_EQ(plain.get_inner_origin(1).x, quellin->get_default_thickness(&plain, nullptr));
}

TEST_F(RundvikLine, AQuellinBackPanelLeavesTheSidesMarks)
{
    auto* run = add(new zel::Quellin_interior(nullptr));
    run->add_module();
    run->add_module();
    run->relayout_modules();
    // The second module is used so that its left side is shared with a neighbour, and the
    // neighbour links can be checked in both directions.
    auto* m = dynamic_cast<zel::Quellin_module*>(run->get_module(1));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->get_left_module(), run->get_module(0));
    EXPECT_EQ(run->get_module(0)->get_right_module(), m);
    auto* panel = new zel::backpanel(nullptr);
    ASSERT_TRUE(m->add_object(panel));
    m->set_back_panel(panel);
    // The same two steps set the marks in a Rundvik run; a Quellin module leaves its sides as they
    // were.
    EXPECT_FALSE(m->get_left_side()->get_backpanel_right());
    EXPECT_FALSE(m->get_right_side()->get_backpanel_left());
    // Removal has to work as well when there are no marks to take back.
    EXPECT_TRUE(m->delete_child(panel));
}

// The same two objects are offered to both corners, so the different answers come from the corner
// classes.
TEST_F(RundvikLine, OnlyTheRundvikCornerTakesDoorsAndSideLights)
{
    Rundvik_corner_module rundvik_corner(nullptr);
    zel::Quellin_corner_module quellin_corner(nullptr);
    EXPECT_EQ(quellin_corner.get_interior_info(), quellin);
    EXPECT_EQ(quellin_corner.get_height(), 27800);
    catalogue_doubles::turning_door_double door;
    zel::side_light_set lights(nullptr);
    for (object* o : {static_cast<object*>(&door), static_cast<object*>(&lights)}) {
        EXPECT_TRUE(rundvik_corner.accept_object(o));
        EXPECT_FALSE(quellin_corner.accept_object(o));
    }
}

TEST_F(RundvikLine, TwoQuellinRunsAtARightAngleGetAQuellinCorner)
{
    // Stands in for run_of, which builds Rundvik runs.
    auto make_run = [this] {
        auto* run = add(new zel::Quellin_interior(nullptr));
        run->set_size({0, 23490, 6000});
        run->add_module();
        run->add_module();
        run->relayout_modules();
        return run;
    };
    zel::Quellin_interior* a = make_run();
    zel::Quellin_interior* b = make_run();
    b->set_rotation(-90.0);
    b->set_position(vector3<int>(a->get_width(), 0, 0));
    a->on_modules_changed();
    // The steps are those of the Rundvik join; the class and the policy of the corner must follow
    // the runs that meet.
    auto* corner = dynamic_cast<zel::Quellin_corner_module*>(a->get_right_corner());
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner, b->get_left_corner());
    EXPECT_EQ(corner->get_interior_info(), quellin);
}

// ---- Reading and writing ----

class RundvikDesign : public RundvikLine
{
public:
    void SetUp() override
    {
        RundvikLine::SetUp();
        // Fills the factory that read_text needs to make the objects of a design again from their
        // classes.
        register_all_classes(zel::get_object_factory());
    }
    void TearDown() override
    {
        // Undone before the base tear-down frees the policies.
        unregister_all_classes();
        RundvikLine::TearDown();
    }
};

TEST_F(RundvikDesign, ARunReadBackHasItsClassesLinksAndPolicy)
{
    Rundvik_interior* run = run_of(3);
    const std::string id = run->get_id();
    // Taken before writing, as indices, because the copy's modules and sides are other objects at
    // other addresses.
    const std::vector<std::pair<int, int>> links = side_links(*run);
    std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    // The id is what ties the copy to the original; it must come through the text unchanged.
    auto* copy = dynamic_cast<Rundvik_interior*>(loaded->find_object(id));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_interior_info(), rundvik);
    ASSERT_EQ(copy->get_module_count(), 3);
    for (zel::module* m : copy->get_modules()) {
        EXPECT_NE(dynamic_cast<Rundvik_module*>(m), nullptr);
        EXPECT_EQ(m->get_interior_info(), rundvik);
    }
    EXPECT_EQ(side_links(*copy), links);
}

TEST_F(RundvikDesign, AQuellinRunReadBackHasItsClassesAndPolicy)
{
    auto* run = add(new zel::Quellin_interior(nullptr));
    run->add_module();
    run->add_module();
    run->relayout_modules();
    const std::string id = run->get_id();
    std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    auto* copy = dynamic_cast<zel::Quellin_interior*>(loaded->find_object(id));
    ASSERT_NE(copy, nullptr);
    // The copy must have the Quellin policy although the Rundvik one is in the list too.
    EXPECT_EQ(copy->get_interior_info(), quellin);
    ASSERT_EQ(copy->get_module_count(), 2);
    for (zel::module* m : copy->get_modules()) {
        EXPECT_NE(dynamic_cast<zel::Quellin_module*>(m), nullptr);
    }
}

// A room of four walls: a run of two modules placed against the back wall,
// two modules appended, a second run along the right-hand wall turned by 90
// degrees, joined at the corner; saved and read back.
TEST_F(RundvikDesign, ARoomWithTwoJoinedRunsReadsBackAsSaved)
{
    catalogue_rooms::add_room_walls(*space);
    auto* back = add(new Rundvik_interior(nullptr));
    ASSERT_NE(back->place({0, 0, 0}, {2 * 4620 + 3 * 220, 23490, 6000}), nullptr);
    // place chooses the number of modules itself, so it is read here and the later count is
    // checked against it.
    const int placed_modules = back->get_module_count();
    ASSERT_GT(placed_modules, 0);
    back->add_module();
    back->add_module();
    // Needed before get_width is read below: the second run has to stand at the end of the
    // lengthened run.
    back->relayout_modules();
    ASSERT_EQ(back->get_module_count(), placed_modules + 2);
    auto* right = run_of(2);
    right->set_rotation(-90.0);
    right->set_position(vector3<int>(back->get_width(), 0, 0));
    back->on_modules_changed();
    auto* corner = dynamic_cast<Rundvik_corner_module*>(back->get_right_corner());
    ASSERT_NE(corner, nullptr);
    ASSERT_EQ(right->get_left_corner(), corner);
    const std::string back_id = back->get_id();
    const std::string right_id = right->get_id();
    const std::string corner_id = corner->get_id();
    // Counts, links and ids are all taken after the join, so they describe the design in the state
    // in which it is written.
    const int back_modules = back->get_module_count();
    const int right_modules = right->get_module_count();
    const std::vector<std::pair<int, int>> back_links = side_links(*back);

    std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    auto* back_copy = dynamic_cast<Rundvik_interior*>(loaded->find_object(back_id));
    auto* right_copy = dynamic_cast<Rundvik_interior*>(loaded->find_object(right_id));
    ASSERT_NE(back_copy, nullptr);
    ASSERT_NE(right_copy, nullptr);
    EXPECT_NE(dynamic_cast<Rundvik_corner_module*>(loaded->find_object(corner_id)), nullptr);
    EXPECT_EQ(back_copy->get_module_count(), back_modules);
    EXPECT_EQ(right_copy->get_module_count(), right_modules);
    EXPECT_EQ(side_links(*back_copy), back_links);
    // Both runs must point at the very object found under the corner's id; two equal corners, one
    // for each run, would not do.
    EXPECT_EQ(back_copy->get_right_corner(), loaded->find_object(corner_id));
    EXPECT_EQ(right_copy->get_left_corner(), loaded->find_object(corner_id));
    EXPECT_EQ(back_copy->get_rotation(), back->get_rotation());
    EXPECT_EQ(right_copy->get_rotation(), right->get_rotation());
    // place set this mark because the run was not placed for Halvo Deluxe doors, and it has to
    // come through the text with the run.
    EXPECT_TRUE(back_copy->get_flag("FLAG_HEIGHTS_NOT_ON_RASTER"));
}

TEST_F(RundvikDesign, ARunOfAnUnknownLineKeepsTheRundvikPolicyAndIsLogged)
{
    Rundvik_interior* run = run_of(2);
    const std::string id = run->get_id();
    std::string text = text_of(*space);
    // Matches the name only as a whole value between brackets, so a longer name that begins the
    // same way is left alone. Nine characters are replaced, the length of the search text, and the
    // replacement can't be matched again.
    for (std::size_t at = text.find(">rundvik<"); at != std::string::npos; at = text.find(">rundvik<", at)) {
        text.replace(at, 9, ">nowhere<");
    }
    // Starts before reading, which is when the unknown name is reported.
    zeltest::log_capture log;
    std::unique_ptr<zel::object_space> loaded = read_text(text);
    auto* copy = dynamic_cast<Rundvik_interior*>(loaded->find_object(id));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.contains("nowhere"));
    // A name without a policy neither stops the reading nor leaves the run without one: the run
    // keeps what its constructor set, and so do both modules.
    EXPECT_EQ(copy->get_interior_info(), rundvik);
    ASSERT_EQ(copy->get_module_count(), 2);
    for (zel::module* m : copy->get_modules()) {
        EXPECT_EQ(m->get_interior_info(), rundvik);
    }
}

} // namespace
