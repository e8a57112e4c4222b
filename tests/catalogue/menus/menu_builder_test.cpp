// The catalogue's right-click menu as one visitor builds it over a real
// walled interior of a test line: the chain of submenus and the remark entry,
// the walk's stops, the flags, the walled module's groups by line policy, and
// that building menus leaves the design as it was.
#include "../frames/frame_fakes.h"
#include "../interiors/interior_support.h"
#include "../interiors/line_run.h"
#include "menu_tree.h"

#include "catalogue/boards/board_panels.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/editing/context_help.h"
#include "catalogue/editing/distance_tool.h"
#include "catalogue/editing/menu_item_ex.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/lines/interior_19mm/interior19mm_info.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/menus/interior_menus.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/roofs/roof.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "graphics/camera.h"
#include "modelbase/space/object_space.h"
#include "modelbase/ui/context_help_handler.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace qrvtest::menu_builder_test {

using line_run::line_interior;
using line_run::t;

// A catalogue part that names no menu parent although it has a parent.
class orphan_part : public interior_test_support::part
{
public:
    object* do_clone() const override { return new orphan_part(*this); }
    std::string class_id() const override { return "test_orphan_part"; }
    object* get_menu_parent(const std::string&) override { return nullptr; }
};

// A line whose modules may stand under slopes.
class sloped_line : public interior_test_support::interior_info_double
{
public:
    sloped_line() { m_supports_slopes = true; }
};

// A module under a sloped ceiling: fitting it under the slopes lowers it,
// as the room's slope would.
class module_under_slope : public line_run::line_module
{
public:
    object* do_clone() const override { return new module_under_slope(*this); }
    void fit_under_slopes() override
    {
        if (lowers) {
            lowers = false;
            set_size({get_size().x, get_size().y - 1000, get_size().z});
        }
    }
    // Set once the module stands: its own sizing does not lower it.
    bool lowers = false;
};

struct menu_builder : interior_test_support::interior_test
{
    void SetUp() override
    {
        interior_test::SetUp();
        space->on_snapshot = [this](zel::object*) { ++undo_steps; };
        space->on_view_refresh = [this](zel::object*) { ++change_notices; };
        line.standard_widths = {4430};
        line.min_width = 3000;
        line.max_width = 6000;
        run = add(new line_interior);
        run->set_interior_info(&line);
        zel::module_info record;
        record.set_width(4430);
        run->set_module_info(record);
        ASSERT_NE(run->place({1000, 0, 0}, {2 * (4430 + t) + t, 23000, 6000}), nullptr);
        ASSERT_EQ(run->get_modules().size(), 2u);
        module = dynamic_cast<zel::walled_module*>(run->get_modules()[0]);
        ASSERT_NE(module, nullptr);
        board = new zel::shelf(nullptr);
        board->set_id("clicked_shelf");
        ASSERT_TRUE(module->add_child_object(board));
    }

    bool build(zel::object* clicked, const vector3<double>& point = {})
    {
        menu_tree::clear(menu);
        zel::menus::quorvane_bcm_visitor visitor;
        visitor.set_camera(&view_camera);
        visitor.set_click_point(point);
        visitor.set_remark_command([this](QObject*, zel::object* o) { remarked = o; });
        return visitor.accept_with_ancestors(&menu, clicked);
    }

    line_interior* run = nullptr;
    zel::walled_module* module = nullptr;
    zel::shelf* board = nullptr;
    QMenu menu;
    camera view_camera{vector3<double>(0, 10000, 40000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0)};
    zel::object* remarked = nullptr;
    int undo_steps = 0;
    int change_notices = 0;
};

// Shelf, module and interior each add their submenu in that order; the
// remark entry comes last and acts on the interior at the point clicked on
// the shelf, seen through the click's camera.
TEST_F(menu_builder, AShelfShowsItsModuleAndInteriorThenTheRemarkForTheInteriorAtTheShelfsPoint)
{
    const vector3<double> point(2500, 8000, 5800);
    ASSERT_TRUE(build(board, point));
    EXPECT_EQ(menu_tree::top_names(menu),
              (std::vector<std::string>{"menu_" + board->class_id(), "menu_test_line_module",
                                        "menu_test_line_interior", "UICM_ADD_REMARK"}));
    auto* remark = dynamic_cast<quorvane::TMenuItemEx*>(menu.actions().back());
    ASSERT_NE(remark, nullptr);
    EXPECT_EQ(remark->get_object(), run);
    EXPECT_EQ(remark->get_point(), point);
    EXPECT_EQ(remark->get_camera(), &view_camera);
    remark->Click();
    EXPECT_EQ(remarked, run);
}

// The walk ends where a parent names no menu parent: the part's own submenu,
// then the remark for the part; nothing of the module or interior.
TEST_F(menu_builder, AnObjectWithoutMenuParentEndsTheWalkWithTheRemarkForItself)
{
    auto* part = new orphan_part;
    ASSERT_TRUE(module->add_child_object(part));
    ASSERT_TRUE(build(part));
    EXPECT_EQ(menu_tree::top_names(menu),
              (std::vector<std::string>{"menu_test_orphan_part", "UICM_ADD_REMARK"}));
    dynamic_cast<quorvane::TMenuItemEx*>(menu.actions().back())->Click();
    EXPECT_EQ(remarked, part);
}

TEST_F(menu_builder, TheFlagsAndEmptyVisitsDecideWhatTheChainShows)
{
    const struct
    {
        const char* what;
        const char* flag;
        bool orphan_module; // the clicked object is a plain module without parent
        std::vector<std::string> top;
        bool deletable;
    } cases[] = {
        {"no flag", nullptr, false,
         {"menu_test_part", "menu_test_line_module", "menu_test_line_interior", "UICM_ADD_REMARK"}, true},
        {"no own submenu", "FLAG_CONTEXT_MENU_NONE", false,
         {"menu_test_line_module", "menu_test_line_interior", "UICM_ADD_REMARK"}, false},
        {"no delete", zel::FLAG_NO_DELETE, false,
         {"menu_test_part", "menu_test_line_module", "menu_test_line_interior", "UICM_ADD_REMARK"}, false},
        {"an empty visit at the top", nullptr, true, {"UICM_ADD_REMARK"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zel::object* clicked = nullptr;
        if (c.orphan_module) {
            clicked = add(new interior_test_support::test_module);
        } else {
            auto* part = new interior_test_support::part;
            part->set_id(std::string("part_") + c.what);
            ASSERT_TRUE(module->add_child_object(part));
            clicked = part;
        }
        if (c.flag) {
            clicked->set_flag(c.flag);
        }
        EXPECT_TRUE(build(clicked));
        EXPECT_EQ(menu_tree::top_names(menu), c.top);
        QMenu* own = menu_tree::submenu(menu, "menu_test_part");
        EXPECT_EQ(own && menu_tree::entry(own, "UIGEN_DELETE"), c.deletable);
    }
}

// Each line family's shelf distances: the office raster and the standard
// one, captioned with the line's distance; the current one ticked.
TEST_F(menu_builder, TheShelfDistancesOfAModuleFollowItsLine)
{
    const rundvik_info rundvik;
    const rundvik38_info rundvik38;
    const interior19mm_info vardun;
    const struct
    {
        const char* what;
        const interior_info* policy;
        std::vector<std::string> group;
    } cases[] = {
        {"Rundvik", &rundvik, {"330 mm", "362 mm [x]", "UIGEN_DISTRIBUTE_EQUAL"}},
        {"Rundvik 38", &rundvik38, {"362 mm [x]", "UIGEN_DISTRIBUTE_EQUAL"}},
        {"19 mm", &vardun, {"362 mm: 365 mm [x]", "UIGEN_DISTRIBUTE_EQUAL"}},
        {"another line", &line, {}},
        {"a line not known (none read from the file)", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        module->set_interior_info(c.policy);
        ASSERT_TRUE(build(module));
        QMenu* sub = menu_tree::submenu(menu, "menu_test_line_module");
        ASSERT_NE(sub, nullptr);
        EXPECT_NE(menu_tree::entry(sub, "UICM_CLEAR_MODULE"), nullptr);
        QMenu* group = menu_tree::submenu(*sub, "UIGEN_SHELF_DIST");
        EXPECT_EQ(group ? menu_tree::captions(*group) : std::vector<std::string>{}, c.group);
    }
}

// A shelf distance chosen rebuilds the module on its raster in one undo step.
TEST_F(menu_builder, ChoosingTheOfficeRasterRebuildsTheModuleInOneUndoStep)
{
    const rundvik_info rundvik;
    module->set_interior_info(&rundvik);
    ASSERT_TRUE(build(module));
    QMenu* group = menu_tree::submenu(*menu_tree::submenu(menu, "menu_test_line_module"), "UIGEN_SHELF_DIST");
    ASSERT_NE(group, nullptr);
    auto* office = dynamic_cast<quorvane::TMenuItemEx*>(menu_tree::entry(group, "330 mm"));
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->get_tag(), -1);
    const auto before = static_cast<const line_run::line_module*>(module)->fillings.size();
    undo_steps = 0;
    office->Click();
    EXPECT_EQ(module->get_raster_variant(), -1);
    EXPECT_EQ(static_cast<const line_run::line_module*>(module)->fillings.size(), before + 1);
    EXPECT_EQ(undo_steps, 1);
}

// Building the menu of every object of a design, sloped modules too, leaves
// the design's text as it was, and asks for no undo step or redraw.
TEST_F(menu_builder, BuildingMenusChangesNothing)
{
    sloped_line sloped;
    sloped.standard_widths = {4430};
    module->set_interior_info(&sloped);
    module->set_slope_variant(1);
    auto* under_slope = add(new module_under_slope);
    under_slope->set_id("under_slope");
    under_slope->set_interior_info(&sloped);
    under_slope->set_size({4430, 23000, 6000});
    under_slope->set_slope_variant(1);
    under_slope->lowers = true;
    const std::string before = text_of(*space);
    std::vector<zel::object*> all{run, under_slope};
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (zel::object* child : all[i]->get_child_objects()) {
            all.push_back(child);
        }
    }
    undo_steps = 0;
    change_notices = 0;
    for (zel::object* o : all) {
        SCOPED_TRACE(o->get_id());
        EXPECT_TRUE(build(o));
    }
    ASSERT_TRUE(build(module));
    EXPECT_NE(menu_tree::submenu(*menu_tree::submenu(menu, "menu_test_line_module"), "UICM_SLOPED_MODULE_VARIANT"),
              nullptr);
    EXPECT_EQ(text_of(*space), before);
    EXPECT_EQ(undo_steps, 0);
    EXPECT_EQ(change_notices, 0);
}

// The boards' entries by their line: the Rundvik family's lines offer the
// edge bands of internal sides and pull shelves, every line those of a roof
// (which is also measured again and measured to); the long corner sub-shelf
// and the Sennet bookshelf's shelf offer nothing, not even a shelf's entries.
TEST_F(menu_builder, TheBoardsOfferTheirEdgeBandsByTheirLine)
{
    const rundvik_info rundvik;
    const struct
    {
        const char* what;
        zel::object* part;
        const interior_info* policy; // for an interior part
        std::vector<std::string> entries; // empty: no submenu
    } cases[] = {
        {"internal side, Rundvik", new zel::module_internal_side(nullptr), &rundvik,
         {"UIGEN_DELETE", "UICM_EDGE_BANDING"}},
        {"internal side, another line", new zel::module_internal_side(nullptr), &line, {"UIGEN_DELETE"}},
        {"pull shelf, Rundvik", new zel::pull_shelf(nullptr), &rundvik, {"UIGEN_DELETE", "UICM_EDGE_BANDING"}},
        {"pull shelf, another line", new zel::pull_shelf(nullptr), &line, {"UIGEN_DELETE"}},
        {"extended roof", new zel::extended_roof(nullptr), nullptr,
         {"UIGEN_DELETE", "UICM_EXACTPOSITION", "UICM_EDGE_BANDING", "UIGEN_SET_DISTANCE_TO"}},
        {"back panel", new zel::backpanel(nullptr), &line, {"UIGEN_DELETE"}},
        {"long corner sub-shelf", new zel::corner_sub_shelf_long(nullptr), &line, {}},
        {"Sennet shelf", new zel::shelf_sennet(nullptr), &line, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        add(c.part);
        if (auto* part = dynamic_cast<zel::interior_object*>(c.part)) {
            part->set_interior_info(c.policy);
        }
        EXPECT_TRUE(build(c.part));
        QMenu* sub = menu_tree::submenu(menu, "menu_" + c.part->class_id());
        EXPECT_EQ(sub ? menu_tree::captions(*sub) : std::vector<std::string>{}, c.entries);
    }
}

// A corner module under a slope offers the sloped-module variants when its
// line supports slopes; the automatic one is ticked.
TEST_F(menu_builder, ACornerModuleUnderASlopeOffersTheSlopedVariantsOfASlopedLine)
{
    class sloped_corner : public line_run::line_corner
    {
    public:
        object* do_clone() const override { return new sloped_corner(*this); }
        bool has_slope() override { return true; }
    };
    sloped_line sloped;
    sloped.standard_widths = {4430};
    interior_test_support::interior_info_double flat;
    flat.slopes = false;
    flat.standard_widths = {4430};
    auto* corner = add(new sloped_corner);
    for (const interior_info* policy : {static_cast<const interior_info*>(&sloped),
                                        static_cast<const interior_info*>(&flat)}) {
        SCOPED_TRACE(policy == &flat ? "a line without slopes" : "a sloped line");
        corner->set_interior_info(policy);
        ASSERT_TRUE(build(corner));
        QMenu* sub = menu_tree::submenu(menu, "menu_test_line_corner");
        ASSERT_NE(sub, nullptr);
        QMenu* group = menu_tree::submenu(*sub, "UICM_SLOPED_MODULE_VARIANT");
        EXPECT_EQ(group ? menu_tree::captions(*group) : std::vector<std::string>{},
                  policy == &flat ? std::vector<std::string>{}
                                  : (std::vector<std::string>{"UICM_SLOPED_MODULE_VARIANT_AUTO [x]",
                                                              "UICM_SLOPED_MODULE_VARIANT_STRAIGHT",
                                                              "UICM_SLOPED_MODULE_VARIANT_SLOPED"}));
    }
}

// A drawer section divider offers its compartment counts from 2 up to what
// its width (at most 12) and depth (at most 4) allow, the current ones
// ticked; a count chosen is one undo step.
TEST_F(menu_builder, ASectionDividerOffersTheCountsItsSizeAllows)
{
    const struct
    {
        vector3<int> size;
        std::vector<std::string> widths;
        std::vector<std::string> depths;
    } cases[] = {
        {{6500, 800, 3800}, {"2", "3", "4 [x]", "5", "6"}, {"2 [x]", "3"}},
        {{15000, 800, 4000}, {"2", "3", "4 [x]", "5", "6", "7", "8", "9", "10", "11", "12"}, {"2 [x]", "3", "4"}},
        {{6500, 800, 1800}, {"2", "3", "4 [x]", "5", "6"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.x * 100000 + c.size.z);
        auto* divider = add(new zel::drawer_variable_section_divider(nullptr));
        divider->set_size(c.size);
        ASSERT_TRUE(build(divider));
        QMenu* sub = menu_tree::submenu(menu, "menu_" + divider->class_id());
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(menu_tree::captions(*menu_tree::submenu(*sub, "GT_WIDTH")), c.widths);
        EXPECT_EQ(menu_tree::captions(*menu_tree::submenu(*sub, "GT_DEPTH")), c.depths);
        EXPECT_NE(menu_tree::entry(sub, "UIGEN_DELETE"), nullptr);
    }
    auto* divider = add(new zel::drawer_variable_section_divider(nullptr));
    divider->set_size({6500, 800, 3800});
    ASSERT_TRUE(build(divider));
    QMenu* sub = menu_tree::submenu(menu, "menu_" + divider->class_id());
    undo_steps = 0;
    menu_tree::entry(menu_tree::submenu(*sub, "GT_DEPTH"), "3")->trigger();
    EXPECT_EQ(divider->get_depth_sections(), 3);
    EXPECT_EQ(divider->get_width_sections(), 4);
    menu_tree::entry(menu_tree::submenu(*sub, "GT_WIDTH"), "6")->trigger();
    EXPECT_EQ(divider->get_width_sections(), 6);
    EXPECT_EQ(undo_steps, 2);
}

// A front with a holder H1 of its own and a part holding H2 deeper down:
// H2 first, whichever child comes first; holders side by side in order.
TEST(find_grooves_holders, AHolderDeeperDownComesFirstAndSideBySideInOrder)
{
    // The ids the holders were given, before the parents made them unique.
    const auto ids = [](const std::vector<zel::grooves_holder*>& holders) {
        std::vector<std::string> names;
        for (const zel::grooves_holder* h : holders) {
            names.push_back(h->get_id().substr(0, h->get_id().find('_')));
        }
        return names;
    };
    for (bool holder_first : {true, false}) {
        SCOPED_TRACE(holder_first);
        interior_test_support::part front;
        auto* h1 = new zel::grooves_holder(nullptr);
        h1->set_id("H1");
        auto* inner = new interior_test_support::part;
        inner->set_id("inner");
        auto* h2 = new zel::grooves_holder(nullptr);
        h2->set_id("H2");
        ASSERT_TRUE(inner->add_child_object(h2));
        if (holder_first) {
            ASSERT_TRUE(front.add_child_object(h1));
            ASSERT_TRUE(front.add_child_object(inner));
        } else {
            ASSERT_TRUE(front.add_child_object(inner));
            ASSERT_TRUE(front.add_child_object(h1));
        }
        EXPECT_EQ(ids(zel::find_grooves_holders(&front)), (std::vector<std::string>{"H2", "H1"}));
    }
    interior_test_support::part pair;
    for (const char* id : {"A", "B"}) {
        auto* h = new zel::grooves_holder(nullptr);
        h->set_id(id);
        ASSERT_TRUE(pair.add_child_object(h));
    }
    EXPECT_EQ(ids(zel::find_grooves_holders(&pair)), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(zel::find_grooves_holders(nullptr).empty());
}

} // namespace qrvtest::menu_builder_test

namespace qrvtest::menu_builder_test {

// The objects that stand on their own offer the distance to a wall or
// another object last in their submenu (a walled interior whose top is not
// under a lowered ceiling); the parts inside them do not.
TEST_F(menu_builder, TheObjectsThatStandOnTheirOwnOfferTheDistanceEntry)
{
    const struct
    {
        const char* what;
        zel::object* clicked;
        std::string submenu;
        bool offers;
    } cases[] = {
        {"walled interior", run, "menu_test_line_interior", true},
        {"floor panel", add(new zel::floor_panel(nullptr)), "", true},
        {"end side", add(new zel::end_side(nullptr)), "", true},
        {"extended roof", add(new zel::extended_roof(nullptr)), "", true},
        {"shelf", board, "", false},
        {"module", module, "menu_test_line_module", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(build(c.clicked));
        QMenu* sub = menu_tree::submenu(menu, c.submenu.empty() ? "menu_" + c.clicked->class_id() : c.submenu);
        ASSERT_NE(sub, nullptr);
        ASSERT_FALSE(sub->actions().empty());
        EXPECT_EQ(menu_tree::name_of(sub->actions().back()) == "UIGEN_SET_DISTANCE_TO", c.offers)
            << ::testing::PrintToString(menu_tree::captions(*sub));
        EXPECT_EQ(menu_tree::entry(sub, "UIGEN_SET_DISTANCE_TO") != nullptr, c.offers);
    }
}

// The entry installs the distance tool with the interior picked; the next
// click picks the target.
TEST_F(menu_builder, TheDistanceEntryOfAnInteriorInstallsTheDistanceToolWithItPicked)
{
    frametest::frame_host host;
    host.space = space.get();
    frametest::fake_frame_collection collection;
    collection.host = &host;
    scoped_frame_collection installed{collection};
    ASSERT_TRUE(build(run));
    QAction* entry = menu_tree::entry(menu_tree::submenu(menu, "menu_test_line_interior"), "UIGEN_SET_DISTANCE_TO");
    ASSERT_NE(entry, nullptr);
    dynamic_cast<quorvane::TMenuItemEx*>(entry)->Click();
    EXPECT_EQ(host.dispatch.get_mouse_handler(), &zel::menus::distance_tool());
    EXPECT_EQ(zel::menus::distance_tool().get_main_object(), run);
    EXPECT_EQ(zel::menus::distance_tool().get_state(), 1);
    host.neutral_mode();
    zel::menus::release_distance_tool();
}

// A help page whose element ids name classes: the submenus of those classes
// open with "UICM_HELP", door objects' too; the others have none, nor has any
// without a page.
TEST_F(menu_builder, TheHelpEntryOpensTheSubmenusOfTheClassesThePageHasATopicFor)
{
    const std::filesystem::path page =
        std::filesystem::temp_directory_path() / ("menu_help_" + std::to_string(::getpid()) + ".html");
    const std::string shelf_class = board->class_id();
    std::ofstream(page) << "<html><body><h2 id=\"" << shelf_class
                        << "\">Shelves</h2><a name=\"qrv_system\"></a></body></html>";
    struct restore_help
    {
        ~restore_help() { zel::menus::collection_help_handler().release(); }
    } restore;
    zel::menus::collection_help_handler().set_file_name(page.string());
    auto* doors = add(new zel::doors::system(nullptr));
    const struct
    {
        const char* what;
        zel::object* clicked;
        std::string submenu;
        bool helped;
    } cases[] = {
        {"shelf", board, "menu_" + shelf_class, true},
        {"its module", board, "menu_test_line_module", false},
        {"door system", doors, "menu_qrv_system", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(build(c.clicked));
        QMenu* sub = menu_tree::submenu(menu, c.submenu);
        ASSERT_NE(sub, nullptr);
        const QList<QAction*> actions = sub->actions();
        ASSERT_FALSE(actions.empty());
        EXPECT_EQ(menu_tree::name_of(actions.front()) == "UICM_HELP", c.helped);
        EXPECT_EQ(std::count_if(actions.begin(), actions.end(),
                                [](const QAction* a) { return menu_tree::name_of(a) == "UICM_HELP"; }),
                  c.helped ? 1 : 0);
    }
    std::filesystem::remove(page);
    ASSERT_TRUE(build(board));
    EXPECT_EQ(menu_tree::entry(menu_tree::submenu(menu, "menu_" + shelf_class), "UICM_HELP"), nullptr)
        << "no page, no help";
}

} // namespace qrvtest::menu_builder_test
