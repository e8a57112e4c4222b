// The context menus of door systems and their parts and the commands behind
// their entries, on systems of the built door lines: which entries a system,
// a door, a segmented filling, a segment and a light rail offer, and what a
// command does to the design (one undo step on OK, a revert on Cancel), with
// scripted dialogs in place of the door-system dialogs.
#include "../doubles/doubles.h"
#include "../frames/frame_fakes.h"
#include "../grouped_colour.h"
#include "../widget_application.h"
#include "catalogue/data/color_tables.h"
#include "catalogue/doors/styles/arlen/arlen_parts.h"
#include "catalogue/doors/styles/arlen/arlen_style.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/door_size_models.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/styles/rundvik/rundvik_styles.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/styles/tarvel/tarvel_hanging_styles.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/doors/styles/tarvel/tarvel_styles.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/editing/distance_tool.h"
#include "catalogue/editing/door_context_menu.h"
#include "catalogue/editing/menu_item_ex.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/editing/system_cm_dispatcher.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/menus/delete_commands.h"
#include "catalogue/menus/interior_commands.h"
#include "catalogue/menus/interior_menus.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/refusal_beep.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "test_door_style.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_door_context_menu_test {

using namespace zel::doors;
using door_system = zel::doors::system;
using entries = std::vector<std::string>;

// Each test works on its own copy of this state. SetUp fills process-wide registries and installs
// counting hooks; add_system builds a door system in `space`; menu_of or a catalogue builder fills
// `menu`; item finds an entry in it; and the counters tell what a click or a direct command did.
// Because the registries, the dialogs and the beep are global, whatever SetUp registers has to be
// undone in TearDown, or it would leak into the next test.
struct door_context_menu : ::testing::Test
{
    // Runs once, before the first test of the suite. The tests create QMenu objects, which need a
    // widget application to exist, and Qt reads the platform variable while that application is
    // constructed, so the variable has to be set first.
    static void SetUpTestSuite()
    {
        // A platform named in the environment is kept; an unset or empty variable becomes
        // "offscreen", which lets the menus be built on a machine without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        qrvtest::ensure_widget_application();
    }

    // Registers what the door systems are built from before a test can call add_system: classes,
    // descriptors, placement strategies, style factories and the default colours. The hooks that
    // count undo steps, reverts and beeps come after that.
    void SetUp() override
    {
        register_all_classes(zel::get_object_factory());
        build_door_descriptors();
        register_placement_strategies();
        register_door_factories(door_style_factories());
        auto white = colour("WHITE", {});
        zel::add_default_color("DEFAULT_DOORS", white);
        // One colour stands behind three default keys. It is put in the two ALLOWED_PROFILE_COLORS
        // groups as well as PROF_ALU, so a new default key for profiles can be added to the list
        // below without another colour.
        auto alu = colour("ALU", {"PROF_ALU", "ALLOWED_PROFILE_COLORS_RUNDVIK", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL"});
        for (const char* key : {"DEFAULT_PROFILE_COLOR", "DEFAULT_PROFILE_COLOR_RV55", "qrv_bumper"}) {
            zel::add_default_color(key, alu);
        }
        // An undo step and a cancelled edit are seen only through these two callbacks of the
        // space. They count from here on, including whatever building a system may raise, which is
        // why tests set the counters to 0 right before the action they measure.
        space.on_snapshot = [this](zel::object*) { ++snapshots; };
        space.on_revert = [this](zel::object*) { ++reverts; };
        previous_beep = zel::set_refusal_beep([this] { ++beeps; });
        // An empty set of dialogs is installed and the earlier set is kept for TearDown. A test
        // therefore starts with no dialog, and menu entries that need one are missing until it
        // calls install_dialogs or installs its own set.
        previous_dialogs = set_door_menu_dialogs({});
    }
    // The installed hooks hold pointers to this fixture or to locals of a test, so the earlier
    // ones are put back first. The space is emptied before the factories, strategies, descriptors
    // and classes go, since the objects in it were built with them. The colour repositories are
    // cleared last, after the objects that use the colours.
    void TearDown() override
    {
        set_door_menu_dialogs(previous_dialogs);
        zel::set_refusal_beep(previous_beep);
        space.clear();
        release_door_factories();
        release_placement_strategies();
        free_door_descriptors();
        unregister_all_classes();
        zel::clear_color_repositories();
    }

    // Makes a colour that belongs to the given groups. Some tests call it for that effect alone
    // and drop the pointer, because the menus find panel colours through their group and not
    // through a pointer handed to them.
    static refcount_ptr<zel::object_color> colour(const std::string& name, const std::vector<std::string>& groups)
    {
        return test_colours::grouped_colour(name, groups);
    }

    // Turns a line's index, such as rundvik_rolling, into the collection id a system is given. The
    // entry is dereferenced unchecked, so the index has to be that of a built line; an unknown
    // line is tested by passing a made-up id to add_system instead.
    static std::string line_id(unsigned index) { return get_doors_info_entry(index)->get_collection_id(); }

    // A system of the line at x 1000, 10000 wide, with the doors of the
    // Rundvik rolling style on two tracks.
    door_system* add_system(const std::string& line, int doors = 2, int width = 10000, door_factory* style = nullptr)
    {
        // The tree is put together from the top: system, inner system, frame, rails, door group.
        // Each part is hung on its parent before the next level is made, and the system has its
        // size before anything is placed inside it.
        auto* s = new door_system(nullptr);
        s->set_collection_id(line);
        space.add_object(s);
        s->set_position(vector3<int>(1000, 0, 1000));
        s->set_size(vector3<int>(width, 25000, 6000));
        auto* inner = new inner_system(nullptr);
        s->set_inner_system(inner);
        auto* f = new frame(nullptr);
        inner->set_frame(f);
        auto* ceiling = new ceiling_rail(nullptr);
        f->set_ceiling_rail(ceiling);
        // The ceiling rail's depth is computed for two tracks and the frame is told the same
        // number below. The two have to be changed together; the floor rail has a fixed depth.
        ceiling->set_size(vector3<int>(width, 460, get_ceiling_rail_depth(2)));
        auto* floor = new floor_rail(nullptr);
        f->set_floor_rail(floor);
        floor->set_size(vector3<int>(width, 80, 854));
        f->set_track_count(2);
        auto* group = new door_group(nullptr);
        // Without a style the doors come from rundvik_b, whatever line the id names. A system of
        // lumo_rolling or of an unknown line thus still has Rundvik doors: the id selects the
        // line's rules, and the style selects the door classes.
        group->set_factory(style ? style : &rundvik_b::d_factory::instance());
        group->set_placement_strategy(create_placement_strategy("door_strategy2"));
        f->set_door_group(group);
        // Doors are created last, when the group has its factory and placement strategy and
        // already sits in a frame with both rails and a track count.
        group->create_doors(nullptr, doors);
        return s;
    }
    // Follows system, inner system, frame and door group without checking any of them. It suits
    // systems from add_system; a bare `new door_system`, which has no inner system, must not be
    // passed here.
    static door_group* group_of(const door_system* s) { return s->get_inner_system()->get_frame()->get_door_group(); }

    // The entries (object names) of the object's submenu, in menu order;
    // "-" when the menu has no submenu for it.
    entries menu_of(zel::object& clicked, zel::object& owner, const door_menu_commands& commands = erase_only())
    {
        // Assigning a new menu destroys the one before it together with its entries. Pointers got
        // from item() or findChild are therefore dead after the next call, and a test that clicks
        // and then wants to see the new state has to build the menu again.
        menu = std::make_unique<QMenu>();
        build_door_context_menu(menu.get(), &clicked, click_point, commands);
        // Submenus are told apart by their object name, "menu_" plus the class id of the object
        // they belong to. `clicked` and `owner` may differ: clicking a door and asking for the
        // system's submenu shows what the system adds to a click on its door.
        auto* sub = menu->findChild<QMenu*>(QString::fromStdString("menu_" + owner.class_id()));
        if (!sub) {
            // The dash keeps "no submenu" apart from "a submenu without entries", which would come
            // back as an empty list.
            return {"-"};
        }
        entries names;
        for (QAction* a : sub->actions()) {
            // An entry that opens a further submenu is listed by the name of that submenu, since
            // the name is set on the QMenu and not on the action that opens it. UIGEN_FRONTSIDE is
            // such a name.
            names.push_back(a->menu() ? a->menu()->objectName().toStdString() : a->objectName().toStdString());
        }
        return names;
    }
    // Supplies a delete command that does nothing and no distance command. UIGEN_DELETE is then
    // offered but UIGEN_SET_DISTANCE_TO is not, so lists of expected entries stay free of the
    // latter. Tests that click a real delete build the catalogue's menu instead.
    static door_menu_commands erase_only()
    {
        return {[](QObject*, zel::object*) {}, {}};
    }
    // The entry of the submenu (searched at any depth), or null.
    quorvane::TMenuItemEx* item(const char* name) const
    {
        // Null when no menu was built or no entry has the name. Where a name occurs in several
        // submenus, as UIGEN_DELETE does for a door and its system, it is not clear from the call
        // which one is found, so such tests first find the submenu and search inside it.
        return menu ? menu->findChild<quorvane::TMenuItemEx*>(name) : nullptr;
    }
    // Every dialog answers `result` and counts its call.
    void install_dialogs(int result)
    {
        // Builds a full set of scripted dialogs. The tests pass 1 for OK and 2 for Cancel; the
        // comma expression raises `shown` first and then gives the result, so a command that opens
        // a dialog leaves a trace even when it is cancelled.
        door_menu_dialogs d;
        d.system_properties = [this, result](door_system&) { return ++shown, result; };
        d.door_sizes = [this, result](edit_doors&) { return ++shown, result; };
        // The subgroup dialog answers a whole choice and not just a result: here mode 0 with three
        // zero measures, which stands for doors over the full width.
        d.subgroups = [this, result](door_system&) { return ++shown, subgroup_choice{result, 0, 0, 0, 0}; };
        d.segment_sizes = [this, result](segmented_filling&, bool) { return ++shown, result; };
        d.door_properties = [this, result](door&) { return ++shown, result; };
        d.blende_height = [this, result](door_system&) { return ++shown, result; };
        d.reenter_system_height = [this, result](door_system&) { return ++shown, result; };
        d.light_rail = [this, result](light_rail&) { return ++shown, result; };
        d.reducer_count = [this, result](ceiling_reducers&) { return ++shown, result; };
        // The opener does not raise `shown`; it records what it was asked to open. Path and anchor
        // are joined with "#", and an empty anchor leaves the path alone. Having an opener
        // installed is also what makes the grips' help entry appear.
        d.open_document = [this](const std::string& path, const std::string& anchor) {
            opened.push_back(anchor.empty() ? path : path + "#" + anchor);
        };
        // Replaces the installed set as a whole. The set returned here is dropped on purpose:
        // TearDown puts back the one SetUp saved, however often a test installs new dialogs.
        set_door_menu_dialogs(d);
    }

    zel::object_space space{nullptr};
    // Handed to build_door_context_menu by menu_of. A test that cares about the point sets this
    // member before it builds the menu.
    vector3<double> click_point{0, 0, 0};
    std::unique_ptr<QMenu> menu;
    std::function<void()> previous_beep;
    door_menu_dialogs previous_dialogs;
    // Counters raised by the hooks and the scripted dialogs. Nothing sets them back between the
    // rows of a table, so each loop does that itself.
    int beeps = 0;
    int snapshots = 0;
    int reverts = 0;
    int shown = 0;
    std::vector<std::string> opened;
};

// ---- Door-system menus ----

TEST_F(door_context_menu, aSystemOffersTheEntriesOfItsLineItsPlaceAndItsErrors)
{
    // The error state is a set of bits: 1 wall, 2 end side, 4 corner. 1 | 4 gives the wall and
    // corner fixes and 7 gives all three, always in the order wall, end side, corner. The row with
    // error 2 and no dialogs shows that the fix entries need no dialog, and the child row with 7
    // shows that a system inside another object gets no fix entry at all.
    const struct
    {
        const char* what;
        unsigned line;
        bool child;
        int errors;
        bool dialogs;
        entries expected;
    } rows[] = {
        {"a free system",
         rundvik_rolling,
         false,
         0,
         true,
         {"UIGEN_DELETE", "UIGEN_EDIT_SIZES", "UIGEN_EDIT_SUBGROUPS", "UIGEN_SYSTEM_PROPERTIES", "UIGEN_BLENDE_HEIGHT",
          "UICM_REENTER_SYSTEMHEIGHT"}},
        {"all three connection errors: wall, end side, corner",
         rundvik_rolling,
         false,
         7,
         true,
         {"UIGEN_DELETE", "UIGEN_EDIT_SIZES", "UIGEN_EDIT_SUBGROUPS", "UIGEN_SYSTEM_PROPERTIES", "UIGEN_BLENDE_HEIGHT",
          "UICM_WALL_SYSTEM_FIX", "UICM_ENDSIDE_SYSTEM_FIX", "UICM_CORNER_SYSTEM_FIX", "UICM_REENTER_SYSTEMHEIGHT"}},
        {"the wall and corner errors: their fixes in that order",
         rundvik_rolling,
         false,
         1 | 4,
         true,
         {"UIGEN_DELETE", "UIGEN_EDIT_SIZES", "UIGEN_EDIT_SUBGROUPS", "UIGEN_SYSTEM_PROPERTIES", "UIGEN_BLENDE_HEIGHT",
          "UICM_WALL_SYSTEM_FIX", "UICM_CORNER_SYSTEM_FIX", "UICM_REENTER_SYSTEMHEIGHT"}},
        {"the end-side error alone",
         rundvik_rolling,
         false,
         2,
         false,
         {"UIGEN_DELETE", "UICM_ENDSIDE_SYSTEM_FIX"}},
        {"a child of another object: the first four",
         rundvik_rolling,
         true,
         7,
         true,
         {"UIGEN_DELETE", "UIGEN_EDIT_SIZES", "UIGEN_EDIT_SUBGROUPS", "UIGEN_SYSTEM_PROPERTIES"}},
        {"Lumo: no system properties",
         lumo_rolling,
         true,
         0,
         true,
         {"UIGEN_DELETE", "UIGEN_EDIT_SIZES", "UIGEN_EDIT_SUBGROUPS"}},
        {"no dialog installed: none of their entries", rundvik_rolling, false, 0, false, {"UIGEN_DELETE"}},
        {"Gandor top-hung: no menu at all", gandor_hanging, false, 7, true, {"-"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Installed anew for each row, because a row without dialogs empties the set and would
        // otherwise spoil the rows after it.
        install_dialogs(1);
        if (!r.dialogs) {
            set_door_menu_dialogs({});
        }
        door_system* s = add_system(line_id(r.line));
        // The holder is added in every row, so that the rows differ only in whether the system
        // hangs under it. The system is first built free in the space and then moved.
        auto* holder = new frametest::box_part("holder");
        space.add_object(holder);
        if (r.child) {
            holder->add_child_object(s);
        }
        // The bits are set directly, with no real neighbour or wall involved, so the row tests the
        // menu and not how connection errors are found.
        s->set_error_state(r.errors);
        EXPECT_EQ(menu_of(*s, *s), r.expected);
        space.clear();
    }
}

TEST_F(door_context_menu, aSystemOfAnUnknownLineOrWithoutDoorGroupGetsNoEntryThatCanFail)
{
    // With all dialogs installed, a missing entry can only come from the unknown line or the
    // missing door group, not from a missing dialog.
    install_dialogs(1);
    door_system* unknown = add_system("qrv_no_such_line");
    EXPECT_EQ(menu_of(*unknown, *unknown), entries{"UIGEN_DELETE"});
    // The second command of the set is the distance one. Passing any callable there is enough to
    // bring its entry, even on an unknown line, as it needs nothing from the line.
    EXPECT_EQ(menu_of(*unknown, *unknown, {erase_only().erase, [](QObject*, zel::object*) {}}),
              (entries{"UIGEN_DELETE", "UIGEN_SET_DISTANCE_TO"}));
    zel::object* door = group_of(unknown)->get_door(0);
    EXPECT_EQ(menu_of(*door, *unknown), entries{"UIGEN_DELETE"});
    // The door keeps its delete and copy entries, but the properties entry, which depends on the
    // line's damper rules, is not offered when the line is unknown.
    EXPECT_EQ(menu_of(*door, *door), (entries{"UIGEN_DELETE", "UIGEN_COPY_SEGMENTS"}));

    // The opposite case: a known line but no inner system, hence no frame and no door group.
    // Neither the dialogs nor all three error bits bring an entry that would have to reach the
    // group.
    auto* bare = new door_system(nullptr);
    bare->set_collection_id(line_id(rundvik_rolling));
    space.add_object(bare);
    bare->set_error_state(7);
    EXPECT_EQ(menu_of(*bare, *bare), entries{"UIGEN_DELETE"});
    for (const char* name : {"UIGEN_DELETE"}) {
        ASSERT_NE(item(name), nullptr);
    }
    // Reached anyway, the commands change nothing and fail nowhere.
    system_cm_dispatcher& commands = get_system_cm_dispatcher();
    // These four commands are called directly since the menu no longer offers them. A caller may
    // still hold an old entry, so each has to cope with a system that has no door group; `shown`
    // staying 0 means that none got as far as its dialog.
    for (auto command : {&system_cm_dispatcher::edit_door_sizes, &system_cm_dispatcher::edit_subgroups,
                         &system_cm_dispatcher::fix_wall, &system_cm_dispatcher::fix_endside}) {
        (commands.*command)(nullptr, bare);
    }
    EXPECT_EQ(shown, 0);
}

// The catalogue's one menu visitor reaches the door objects: a segment,
// its door and its system add their submenus in that order, and the remark
// entry for the system comes last.
TEST_F(door_context_menu, theCatalogueMenuShowsSegmentDoorAndSystemThenTheRemarkForTheSystem)
{
    install_dialogs(1);
    door_system* s = add_system(line_id(rundvik_rolling));
    door* d = group_of(s)->get_door(0);
    // A std::function rather than a plain lambda, because the search calls itself by name. It goes
    // depth first through the children and returns the first segment it meets, or null for a
    // branch without one.
    std::function<segment*(zel::object*)> first_segment = [&](zel::object* o) -> segment* {
        if (auto* found = dynamic_cast<segment*>(o)) {
            return found;
        }
        for (zel::object* child : o->get_child_objects()) {
            if (segment* found = first_segment(child)) {
                return found;
            }
        }
        return nullptr;
    };
    segment* clicked = first_segment(d);
    ASSERT_NE(clicked, nullptr);
    menu = std::make_unique<QMenu>();
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(menu.get(), clicked, {1500, 800, 900}, nullptr));
    entries top;
    for (QAction* a : menu->actions()) {
        // Top-level actions are mixed here: the object submenus are listed by their menu's name,
        // the remark entry by its own.
        top.push_back(a->menu() ? a->menu()->objectName().toStdString() : a->objectName().toStdString());
    }
    EXPECT_EQ(top, (entries{"menu_" + clicked->class_id(), "menu_" + d->class_id(), "menu_" + s->class_id(),
                            "UICM_ADD_REMARK"}));
    // The remark is asked for on a segment but belongs to the system, and it carries the click
    // point unchanged. Both are stored in the menu item, so they have to be right when the menu is
    // built.
    auto* remark = dynamic_cast<quorvane::TMenuItemEx*>(menu->actions().back());
    ASSERT_NE(remark, nullptr);
    EXPECT_EQ(remark->get_object(), s);
    EXPECT_EQ(remark->get_point(), vector3<double>(1500, 800, 900));

    // The Gandor top-hung line hides its system's menu: the door's alone.
    door_system* gandor = add_system(line_id(gandor_hanging));
    menu = std::make_unique<QMenu>();
    zel::menus::build_catalogue_context_menu(menu.get(), gandor, {}, nullptr);
    EXPECT_EQ(menu->findChild<QMenu*>(QString::fromStdString("menu_" + gandor->class_id())), nullptr);
}

// ---- Door and filling menus ----

TEST_F(door_context_menu, aDoorOffersItsPropertiesWhenWideEnoughOrCarryingAnyDamper)
{
    install_dialogs(1);
    // The rows below rely on one line having dampers and the other not. If a line's data changed,
    // these checks would stop the test instead of letting rows pass for the wrong reason.
    ASSERT_TRUE(get_doors_info_entry(rundvik_rolling)->has_soft_close());
    ASSERT_FALSE(get_doors_info_entry(lumo_rolling)->has_soft_close());
    const struct
    {
        const char* what;
        unsigned line;
        int width;
        bool left, middle;
        bool offered;
    } rows[] = {
        {"wide enough for a damper", rundvik_rolling, 30000, false, false, true},
        {"too narrow for any damper", rundvik_rolling, 5200, false, false, false},
        {"a line without dampers", lumo_rolling, 30000, false, false, false},
        {"a line without dampers, a door carrying a left damper", lumo_rolling, 30000, true, false, true},
        {"a line without dampers, a door carrying only a middle damper, which it must be able to take off",
         lumo_rolling, 30000, false, true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        door_system* s = add_system(line_id(r.line), 2, r.width);
        door* d = group_of(s)->get_door(0);
        // Entered only by the row with width 5200, where two doors share a narrow system. The
        // checks make sure that the entry is missing because the door is below both damper limits,
        // and not because it was never properly laid out.
        if (r.width < 10000) {
            const doors_info* line = get_doors_info(d);
            ASSERT_GE(d->get_width(), d->get_min_width()) << "a door laid out, however narrow";
            ASSERT_LT(d->get_width(), line->get_min_soft_close_width(d, false));
            ASSERT_LT(d->get_width(), line->get_min_middle_damper_width(d));
        }
        // The dampers are set by hand, also on the line that has none, to stand for a door that
        // already carries one. The first argument false means the left side. The two checks after
        // it confirm that the door really took the values.
        d->set_damper(false, r.left);
        d->set_middle_damper(r.middle);
        ASSERT_EQ(d->has_damper(false), r.left);
        ASSERT_EQ(d->has_middle_damper(), r.middle);
        // Delete and copy are offered in every row; the properties entry, when offered, comes
        // after them.
        entries expected{"UIGEN_DELETE", "UIGEN_COPY_SEGMENTS"};
        if (r.offered) {
            expected.push_back("UIGEN_DOOR_PROPERTIES");
        }
        EXPECT_EQ(menu_of(*d, *d), expected);
        space.clear();
    }
}

TEST_F(door_context_menu, aRightClickOnADoorPartShowsTheMenusOfTheDoorAndItsSystemToo)
{
    install_dialogs(1);
    door_system* s = add_system(line_id(rundvik_rolling));
    door* d = group_of(s)->get_door(1);
    // The click lands on the filling, which is neither a door nor a system, so the menu has to
    // climb from the part to its owners.
    zel::object* part = d->get_filling();
    ASSERT_NE(part, nullptr);
    menu = std::make_unique<QMenu>();
    click_point = vector3<double>(4000, 100, 3000);
    ASSERT_TRUE(build_door_context_menu(menu.get(), part, click_point, erase_only()));
    std::vector<std::string> titles;
    for (QAction* a : menu->actions()) {
        // Here each top-level action is taken to open a submenu and its menu is dereferenced
        // unchecked. That holds for build_door_context_menu; the catalogue's menu also has the
        // remark entry, which opens none.
        titles.push_back(a->menu()->objectName().toStdString());
    }
    EXPECT_EQ(titles.back(), "menu_qrv_system");
    EXPECT_NE(std::find(titles.begin(), titles.end(), "menu_" + d->class_id()), titles.end());
    // The dispatcher is shared and keeps the click point from the moment the menu is built.
    // Commands that depend on where the user clicked, such as the door sizes, read it later when
    // their entry is chosen.
    EXPECT_EQ(get_system_cm_dispatcher().get_click_point(), click_point) << "the system's menu hands on the point";
    // Every entry's text is a translation's, not a raw key, once the key is known.
    EXPECT_FALSE(menu->actions().front()->text().isEmpty());
}

TEST_F(door_context_menu, thePlugInsDeleteTakesADoorOffItsGroupAndASystemOutOfTheDesignInOneStepEach)
{
    door_system* s = add_system(line_id(rundvik_rolling), 3, 20000);
    door* d = group_of(s)->get_door(1);
    // The id is copied before the delete, because the door must not be touched afterwards; looking
    // the id up in the space is how the test sees that it is gone.
    const std::string door_id = d->get_id();
    delete_door_object(nullptr, d);
    EXPECT_EQ(space.find_object(door_id), nullptr);
    EXPECT_EQ(group_of(s)->get_door_count(), 2u);
    EXPECT_EQ(snapshots, 1);

    // A refused delete leaves the door and records no undo step: the count stays at the 1 from the
    // first delete.
    group_of(s)->get_door(0)->set_flag(zel::FLAG_NO_DELETE);
    delete_door_object(nullptr, group_of(s)->get_door(0));
    EXPECT_EQ(group_of(s)->get_door_count(), 2u) << "a door that may not be deleted stays";
    EXPECT_EQ(snapshots, 1);

    const std::string system_id = s->get_id();
    delete_door_object(nullptr, s);
    EXPECT_EQ(space.find_object(system_id), nullptr);
    EXPECT_EQ(snapshots, 2);
}

// ---- Commands: one undo step on OK, a revert on Cancel ----

TEST_F(door_context_menu, everyDialogCommandTakesOneUndoStepOnOkAndRevertsOnCancel)
{
    using command = void (system_cm_dispatcher::*)(QObject*, zel::object*);
    // Each row names a command, the object it acts on and whether Cancel reverts. The subgroup
    // command is the exception: its dialog only hands back a choice, which is applied after OK, so
    // on Cancel there is nothing to take back. The other dialogs are given the object or a model
    // of it to edit.
    const struct
    {
        const char* what;
        command run;
        char target; // s system, d door, f filling
        bool reverts_on_cancel;
    } rows[] = {
        {"system properties", &system_cm_dispatcher::edit_system_properties, 's', true},
        {"door sizes", &system_cm_dispatcher::edit_door_sizes, 's', true},
        {"subgroups", &system_cm_dispatcher::edit_subgroups, 's', false},
        {"segment sizes", &system_cm_dispatcher::edit_segment_sizes, 'f', true},
        {"door properties", &system_cm_dispatcher::edit_door_properties, 'd', true},
        {"blende height", &system_cm_dispatcher::edit_blende_height, 's', true},
        {"re-entered height", &system_cm_dispatcher::reenter_system_height, 's', true},
    };
    for (const auto& r : rows) {
        for (const int result : {1, 2}) {
            SCOPED_TRACE(std::string(r.what) + (result == 1 ? " OK" : " Cancel"));
            install_dialogs(result);
            door_system* s = add_system(line_id(rundvik_rolling));
            door* d = group_of(s)->get_door(0);
            // The casts give the three branches one common type, which the conditional operator
            // needs.
            zel::object* target = r.target == 's' ? static_cast<zel::object*>(s)
                                  : r.target == 'd' ? static_cast<zel::object*>(d)
                                                    : static_cast<zel::object*>(d->get_filling());
            // In the middle of the first door, in system coordinates turned to the world.
            get_system_cm_dispatcher().set_click_point(group_of(s)->local_to_world(vector3<double>(1000, 100, 100)));
            // Set to 0 only after the system is built and the click point stored, so that the
            // counts belong to the command alone.
            snapshots = reverts = shown = 0;
            (get_system_cm_dispatcher().*r.run)(nullptr, target);
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(snapshots, result == 1 ? 1 : 0);
            // OK gives one snapshot and no revert. Cancel gives no snapshot and one revert, or
            // neither for the subgroups: 1 and 0, 0 and 1, or 0 and 0.
            EXPECT_EQ(reverts, result == 1 || !r.reverts_on_cancel ? 0 : 1);
            space.clear();
        }
    }
}

TEST_F(door_context_menu, aCommandOnAnObjectOfTheWrongClassBeepsAndChangesNothing)
{
    install_dialogs(1);
    door_system* s = add_system(line_id(rundvik_rolling));
    door* d = group_of(s)->get_door(0);
    using command = void (system_cm_dispatcher::*)(QObject*, zel::object*);
    // Most commands beep when given an object of another class, while the subgroup and reducer
    // commands return without a sound. The table fixes this per command, so a check shared by all
    // of them would have to keep the two silent ones apart.
    const struct
    {
        const char* what;
        command run;
        zel::object* target;
        int beeps;
    } rows[] = {
        {"system properties on a door", &system_cm_dispatcher::edit_system_properties, d, 1},
        {"door sizes on a door", &system_cm_dispatcher::edit_door_sizes, d, 1},
        {"segment sizes on a system", &system_cm_dispatcher::edit_segment_sizes, s, 1},
        {"copy segments on a system", &system_cm_dispatcher::copy_segments_to_group, s, 1},
        {"door properties on a system", &system_cm_dispatcher::edit_door_properties, s, 1},
        {"material direction on a door", &system_cm_dispatcher::set_material_direction, d, 1},
        {"rail attachment on a door", &system_cm_dispatcher::delete_rail_attachment, d, 1},
        {"light rail on a door", &system_cm_dispatcher::edit_light_rail, d, 1},
        {"subgroups on a door: silent", &system_cm_dispatcher::edit_subgroups, d, 0},
        {"reducers on a door: silent", &system_cm_dispatcher::edit_reducer_count, d, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Set back for each row, as the fixture's counters run on through the whole test.
        beeps = snapshots = reverts = shown = 0;
        (get_system_cm_dispatcher().*r.run)(nullptr, r.target);
        EXPECT_EQ(beeps, r.beeps);
        // None of the counters can be negative, so a sum of 0 means that no dialog opened, no undo
        // step was taken and nothing was reverted.
        EXPECT_EQ(shown + snapshots + reverts, 0);
    }
}

TEST_F(door_context_menu, theDoorSizeDialogEditsTheSubgroupUnderTheClickAndNothingInAnOpening)
{
    door_system* s = add_system(line_id(rundvik_rolling), 2, 24000);
    door_group* group = group_of(s);
    // Three subgroups over 24000 with an opening from 14000 to 16000. The first two touch at 8000,
    // which gives the rows a border without a gap.
    group->set_subgroups({{0, 8000}, {8000, 14000}, {16000, 24000}});
    std::vector<zel::object*> edited;
    door_menu_dialogs d;
    // Notes the first object of the model it is given, or null for an empty model, and answers 2
    // for Cancel. The layout therefore stays the same for the rows that follow.
    d.door_sizes = [&](edit_doors& model) {
        edited.push_back(model.size() > 0 ? model.get_object(0) : nullptr);
        return 2;
    };
    set_door_menu_dialogs(d);
    // A subgroup includes its left end and excludes its right one: 8000 belongs to {8000, 14000},
    // 23999 to the last and 24000 to none. The position is truncated to a whole number first, so
    // -0.5 becomes 0 and still hits the first subgroup; 15000 falls in the opening.
    const struct
    {
        const char* what;
        double x;
        int subgroup;
    } rows[] = {
        {"on the border: the right-hand subgroup", 8000, 1},
        {"just left of the group: truncated to 0, the first subgroup", -0.5, 0},
        {"in the last one", 23999, 2},
        {"in the opening between", 15000, -1},
        {"beside the doors", 24000, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        edited.clear();
        snapshots = reverts = 0;
        // The rows give x in the group's own coordinates, whereas the dispatcher holds a world
        // point, so the point is converted before it is stored.
        get_system_cm_dispatcher().set_click_point(group->local_to_world(vector3<double>(r.x, 100, 100)));
        get_system_cm_dispatcher().edit_door_sizes(nullptr, s);
        if (r.subgroup < 0) {
            // In an opening no dialog opens, so there is nothing to cancel either and no revert is
            // counted.
            EXPECT_TRUE(edited.empty());
            EXPECT_EQ(reverts, 0);
            continue;
        }
        const std::vector<door*> doors = group->get_subgroup_doors(static_cast<unsigned>(r.subgroup));
        ASSERT_FALSE(doors.empty());
        // The dialog opened exactly once, and its first object is the first door of the subgroup
        // that was clicked.
        EXPECT_EQ(edited, std::vector<zel::object*>{doors.front()});
        EXPECT_EQ(reverts, 1) << "Cancel reverts";
    }
}

TEST_F(door_context_menu, theSubgroupDialogsModesBecomeTheDoorGroupsSubgroups)
{
    // With the answers 3000, 5000 and 9000 on a system of 20000: mode 0 ignores them and spans the
    // width; mode 1 starts at 3000 and is 9000 long, ending at 12000; mode 2 has doors to 3000, an
    // opening of 5000 up to 8000 and doors for 9000 up to 17000; mode 3 keeps the left part; mode
    // 4 fills the 5000 from 3000 to 8000. A subgroup holds its two ends, not a start and a length.
    const struct
    {
        int mode;
        std::vector<subgroup> expected;
    } rows[] = {
        {0, {{0, 20000}}},
        {1, {{3000, 12000}}},
        {2, {{0, 3000}, {8000, 17000}}},
        {3, {{0, 3000}}},
        {4, {{3000, 8000}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        door_system* s = add_system(line_id(rundvik_rolling), 2, 20000);
        door_menu_dialogs d;
        // The answer has result 1, the mode and the three measures. The lambda refers to the row,
        // and the next pass installs a new one for its own row.
        d.subgroups = [&](door_system&) { return subgroup_choice{1, r.mode, 3000, 5000, 9000}; };
        set_door_menu_dialogs(d);
        snapshots = 0;
        get_system_cm_dispatcher().edit_subgroups(nullptr, s);
        const std::vector<subgroup> got(group_of(s)->begin_subgroups(), group_of(s)->end_subgroups());
        EXPECT_EQ(got, r.expected);
        EXPECT_EQ(snapshots, 1);
        space.clear();
    }
}

// The subgroup dialog opens on the layout the group has and answers it back
// after OK without an edit (a kind-2 layout read in whole millimetres): the
// command leaves the doors as they are, yet records its undo step. A mode the
// dialog never answers changes nothing and records none.
TEST_F(door_context_menu, theSubgroupLayoutTheGroupAlreadyHasLeavesEveryDoorAsItWas)
{
    // In the second row the group ends at 9996 and resumes at 20004. Read in whole millimetres of
    // ten units, these become 10000 and 20000, so the dialog answers 10000 for the left part,
    // 10000 for the opening and 10000 for the right part. The command has to see this as the same
    // layout although the numbers differ by 4.
    const struct
    {
        const char* what;
        std::vector<subgroup> subgroups;
        subgroup_choice answer;
        int snapshots;
    } rows[] = {
        {"doors over the whole width", {{0, 30000}}, {1, 0, 0, 30000, 0}, 1},
        {"an opening in the middle, read rounded", {{0, 9996}, {20004, 30000}}, {1, 2, 10000, 10000, 10000}, 1},
        {"an unknown mode", {{0, 9996}, {20004, 30000}}, {1, 7, 10000, 10000, 10000}, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        door_system* s = add_system(line_id(rundvik_rolling), 4, 30000);
        door_group* group = group_of(s);
        group->set_subgroups(r.subgroups);
        ASSERT_GE(group->get_door_count(), 2u);
        door* second = group->get_door(1);
        // The stopper marks the second door. If the doors were made again, both the pointer and
        // this setting would be lost, and the checks below look at both.
        second->set_stopper(true, true); // a door of its own, unlike the first
        door_menu_dialogs d;
        d.subgroups = [&](door_system&) { return r.answer; };
        set_door_menu_dialogs(d);
        snapshots = reverts = 0;
        get_system_cm_dispatcher().edit_subgroups(nullptr, s);
        ASSERT_GE(group->get_door_count(), 2u);
        EXPECT_EQ(group->get_door(1), second) << "the doors were rebuilt";
        EXPECT_TRUE(group->get_door(1)->has_stopper(true));
        // The group keeps its exact 9996 and 20004; the rounded answer is not written back.
        EXPECT_EQ(std::vector<subgroup>(group->begin_subgroups(), group->end_subgroups()), r.subgroups);
        // An unchanged layout still records the step after OK, while mode 7, which no layout
        // belongs to, records none.
        EXPECT_EQ(snapshots, r.snapshots);
        EXPECT_EQ(reverts, 0);
        space.clear();
    }
}

TEST_F(door_context_menu, copyingTheSegmentsGivesEveryOtherDoorTheClickedDoorsLayoutInOneUndoStep)
{
    door_system* s = add_system(line_id(rundvik_rolling), 3, 20000);
    door_group* group = group_of(s);
    door* clicked = group->get_door(1);
    auto* source = dynamic_cast<segmented_filling*>(clicked->get_filling());
    ASSERT_NE(source, nullptr);
    // A divider and a second segment are added to the middle door, so that its layout differs from
    // the single segment its neighbours start with. update_layout runs after both are in place and
    // arranges them.
    source->add_div_profile(clicked->make_div_profile(nullptr));
    source->add_segment(new segment(nullptr));
    source->update_layout();
    ASSERT_EQ(source->get_segment_count(), 2u);
    std::vector<zel::object*> before;
    for (unsigned i = 0; i < group->get_door_count(); ++i) {
        // Remembers each door's filling before the command, to tell a filling that was replaced
        // from one that was changed in place.
        before.push_back(group->get_door(i)->get_filling());
    }
    get_system_cm_dispatcher().copy_segments_to_group(nullptr, clicked);
    for (unsigned i = 0; i < group->get_door_count(); ++i) {
        SCOPED_TRACE(i);
        door* d = group->get_door(i);
        auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->get_segment_count(), 2u);
        EXPECT_EQ(f->get_div_profile_count(), 1u);
        // The flag marks the doors that received a copy; the clicked door, as the source, keeps
        // its own filling and stays unmarked.
        EXPECT_EQ(d->get_flag(FLAG_DOOR_COPIED_FROM_OTHER), d != clicked);
        EXPECT_EQ(f == before[i], d == clicked) << "the others take new fillings";
    }
    EXPECT_EQ(snapshots, 1);

    // A group with a single door has nowhere to copy to: the filling stays the same object and the
    // flag stays off, yet the command still records its undo step.
    door_system* alone = add_system(line_id(rundvik_rolling), 1, 8000);
    door* only = group_of(alone)->get_door(0);
    zel::object* own = only->get_filling();
    snapshots = 0;
    get_system_cm_dispatcher().copy_segments_to_group(nullptr, only);
    EXPECT_EQ(only->get_filling(), own);
    EXPECT_FALSE(only->get_flag(FLAG_DOOR_COPIED_FROM_OTHER));
    EXPECT_EQ(snapshots, 1) << "the only door of its group still records the step";
}

// ---- Door parts ----

class counting_segment : public segment
{
public:
    // Counts how often the segment's drawing is rebuilt and passes the call on to the real
    // segment, so its behaviour is unchanged. The finish test needs this because the finish flags
    // alone do not show whether the drawing was renewed.
    counting_segment() : segment(nullptr) {}
    void recalc_primitives() override
    {
        ++rebuilds;
        segment::recalc_primitives();
    }
    int rebuilds = 0;
};

TEST_F(door_context_menu, aGlassFinishClearsTheFacesFinishesSetsTheChosenOneAndShowsIt)
{
    // The number holds face and finish: 1000 and above mean the back face, and the rest is the
    // finish, with 0 standard, 1 striped, 2 sanded, 3 both and 4 baroque. So 1004 is baroque on
    // the back. A finish outside these, such as 7, clears the face like the standard one.
    const struct
    {
        const char* what;
        int tag;
        int face;
        bool sanded, striped, baroque;
    } rows[] = {
        {"back baroque", 1004, 1, false, false, true},
        {"front standard", 0, 0, false, false, false},
        {"back standard", 1000, 1, false, false, false},
        {"front striped", 1, 0, false, true, false},
        {"front sanded", 2, 0, true, false, false},
        {"front sanded and striped", 3, 0, true, true, false},
        {"an unknown number: standard", 7, 0, false, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The segment lives on the stack, unlike the other objects put into the space, so it has
        // to be taken out before the pass ends. The checks in this loop are all EXPECT for that
        // reason: an ASSERT would return early and leave the space with a dangling pointer.
        counting_segment s;
        space.add_object(&s);
        // Both faces start with every finish on. This way the test sees that the chosen face is
        // cleared before its finish is set, and that the other face is left alone.
        for (int face : {0, 1}) {
            s.set_sanded(face, true);
            s.set_striped(face, true);
            s.set_baroque(face, true);
        }
        // Setting the finishes above may already have rebuilt the drawing, so counting starts
        // here.
        s.rebuilds = 0;
        snapshots = 0;
        // The command reads the finish number from the data of the item that sent it, not from the
        // segment, so the test makes an item just to carry that number.
        quorvane::TMenuItemEx sender(nullptr, &s);
        sender.setData(r.tag);
        get_system_cm_dispatcher().set_glass_finish(&sender, &s);
        EXPECT_EQ(s.is_sanded(r.face), r.sanded);
        EXPECT_EQ(s.is_striped(r.face), r.striped);
        EXPECT_EQ(s.is_baroque(r.face), r.baroque);
        const int other = 1 - r.face;
        EXPECT_TRUE(s.is_sanded(other) && s.is_striped(other) && s.is_baroque(other)) << "the other face stays";
        EXPECT_GE(s.rebuilds, 1) << "the new finish is drawn at once";
        EXPECT_EQ(snapshots, 1);
        space.remove_object(&s);
    }
}

TEST_F(door_context_menu, aSegmentOffersMaterialDirectionAndTheFinishesItsColoursAllow)
{
    auto glass = colour("GLASS_CLEAR", {});
    auto plain = colour("PLAIN", {});
    // A colour offers stripes when it has a striped partner in these tables. They are global and
    // kept in both directions, and since TearDown does not clear them, the test does so at its
    // end.
    ss_color_combinations["GLASS_CLEAR"] = "GLASS_STRIPED";
    ss_color_combinations_reverse["GLASS_STRIPED"] = "GLASS_CLEAR";
    door_system* s = add_system(line_id(rundvik_rolling));
    segment* seg = group_of(s)->get_door(0)->get_segments().front();
    seg->set_color(glass);
    seg->set_horizontal_front(true);
    // The glass colour has a striped partner, so the front gets its finish submenu. The segment
    // has no back colour of its own and no baroque, so no back submenu appears.
    EXPECT_EQ(menu_of(*seg, *seg), (entries{"UICM_MATERIAL_DIRECTION", "UIGEN_FRONTSIDE"}));
    ASSERT_NE(item("UICM_SANDED_STRIPED"), nullptr);
    EXPECT_TRUE(item("GT_STANDARD")->isChecked());
    EXPECT_TRUE(item("GT_HORIZONTAL")->isChecked());
    EXPECT_FALSE(item("GT_VERTICAL")->isChecked());
    EXPECT_EQ(item("UICM_GLASS_BAROK"), nullptr) << "baroque only when the face is baroque";

    ASSERT_TRUE(item("GT_VERTICAL")->isEnabled());
    // Click runs the command behind the entry. The open menu is not updated by it, so the result
    // is read from the segment.
    item("GT_VERTICAL")->Click();
    EXPECT_FALSE(seg->is_horizontal_front());
    EXPECT_EQ(snapshots, 1);

    // With a plain colour the front loses its submenu, but baroque set on face 1 is enough to
    // bring the back one: a finish that is on must stay reachable so that it can be taken off.
    seg->set_color(plain);
    seg->set_baroque(1, true);
    EXPECT_EQ(menu_of(*seg, *seg), (entries{"UICM_MATERIAL_DIRECTION", "UIGEN_BACKSIDE"}));
    EXPECT_TRUE(item("UICM_GLASS_BAROK")->isChecked());
    EXPECT_EQ(item("UICM_GLASS_BAROK")->data().toInt(), 1004);

    // A back face of its own colour, with a sanded-stripes partner, and baroque.
    seg->set_has_back_color(true);
    seg->set_back_color(glass);
    seg->set_baroque(1, true);
    menu_of(*seg, *seg);
    auto* back = menu->findChild<QMenu*>("UIGEN_BACKSIDE");
    ASSERT_NE(back, nullptr);
    std::vector<int> tags;
    for (QAction* a : back->actions()) {
        tags.push_back(a->data().toInt());
    }
    // Standard, striped and baroque of the back face. The sanded finishes 1002 and 1003 are not
    // offered as entries, although the command understands their numbers.
    EXPECT_EQ(tags, (std::vector<int>{1000, 1001, 1004}));
    ss_color_combinations.clear();
    ss_color_combinations_reverse.clear();
}

TEST_F(door_context_menu, lightRailSwitchesRecordAnUndoStepEach)
{
    auto* rail = new light_rail(nullptr);
    space.add_object(rail);
    EXPECT_EQ(menu_of(*rail, *rail), (entries{"UIGEN_DELETE", "ACC_RAIL_INFRARED_SWITCH", "OPTION_QUORVANE_LED_LIGHTING",
                                              "OPTION_QUORVANE_LED_LIGHTING_WARM", "UICM_LIGHT_RAIL_CABLE"}));
    // The rows build on each other with one rail: the switch set by the first row stays on in the
    // next two, while the cable position goes from 0 to 1 with the right entry and back to 0 with
    // the left one.
    const struct
    {
        const char* entry;
        bool infrared;
        int cable;
    } rows[] = {{"ACC_RAIL_INFRARED_SWITCH", true, 0}, {"UIGEN_RIGHT", true, 1}, {"UIGEN_LEFT", true, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.entry);
        // Built again for each row, so the entry clicked belongs to the rail's present state.
        menu_of(*rail, *rail);
        snapshots = 0;
        item(r.entry)->Click();
        EXPECT_EQ(rail->has_infrared_switch(), r.infrared);
        EXPECT_EQ(rail->get_cable_pos(), r.cable);
        EXPECT_EQ(snapshots, 1);
    }
    menu_of(*rail, *rail);
    item("OPTION_QUORVANE_LED_LIGHTING")->Click();
    // The option is stored as a flag of the same name as the entry. The command takes that name
    // from its sender, so without a sender it has no option to switch and beeps.
    EXPECT_TRUE(rail->get_flag("OPTION_QUORVANE_LED_LIGHTING"));
    beeps = 0;
    get_system_cm_dispatcher().toggle_led_option(nullptr, rail);
    EXPECT_EQ(beeps, 1) << "a sender without text";
}

// The documents the help entries open ship in the plug-in's data folder:
// PDF files, the grips' one holding the named destination of the grip's page.
TEST(door_help_documents, shipInThePluginsDataFolderTheGripsOneWithItsDestination)
{
    // A plain TEST without the fixture: it reads files from the source tree and needs neither the
    // registries nor a widget application.
    const std::filesystem::path data = std::filesystem::path(ZEL_SOURCE_DATA_DIR) / "plugin";
    for (const char* document : {zel::doors::lumo_help_document, zel::doors::grip_help_document}) {
        std::ifstream in(data / document, std::ios::binary);
        ASSERT_TRUE(in) << document;
        // The file is opened in binary mode so that its bytes arrive unchanged. The extra
        // parentheses around the first iterator keep the line from being parsed as a function
        // declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // rfind with position 0 can match only at the start, which makes it a test for a prefix.
        EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u) << document;
        EXPECT_NE(bytes.find("%%EOF"), std::string::npos) << document;
        // Compared as a std::string, since comparing two character pointers would compare
        // addresses and not text.
        if (std::string(document) == zel::doors::grip_help_document) {
            const std::string destination = zel::doors::grip_help_destination;
            ASSERT_EQ(destination.rfind("nameddest=", 0), 0u);
            // "nameddest=" has ten characters, so substr(10) leaves the bare name. The search
            // expects it as the first name of the list and in plain text, so a document saved with
            // this part compressed, or with another name before it, would fail here even if the
            // link itself worked.
            EXPECT_NE(bytes.find("/Dests << /Names [(" + destination.substr(10) + ")"), std::string::npos);
        }
    }
}

TEST_F(door_context_menu, theHelpEntriesOpenTheirDocumentsThroughTheOpener)
{
    install_dialogs(1);
    // Both help commands are called without sender and object: they depend on nothing but the
    // installed opener, which has to be there before they run.
    get_system_cm_dispatcher().show_door_help(nullptr, nullptr);
    get_system_cm_dispatcher().show_grip_help(nullptr, nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"docs/Lumo.pdf", "docs/named_dest.pdf#nameddest=named_dest.indd:Test1:17"}));
}

// ---- Lumo grips ----

// A Lumo grip on a door of a system: its submenu offers the help page, when a
// document opener is installed, then the delete, which an undeletable grip
// goes without; the catalogue's menu shows the grip's, the door's and the
// system's menus. The help opens its page and changes nothing; the delete
// takes the grip off its door in one undo step.
TEST_F(door_context_menu, aLumoGripOffersItsHelpPageAndItsDeleteAndTheDeleteIsOneUndoStep)
{
    door_system* s = add_system(line_id(rundvik_rolling));
    door* d = group_of(s)->get_door(0);
    auto* bar = new lumo_grip_onlaying_open(nullptr);
    auto* hooks = new lumo_grip_v3(nullptr);
    // The two grips are of different classes, so the list needs their common base pointer.
    for (zel::object* grip : {static_cast<zel::object*>(bar), static_cast<zel::object*>(hooks)}) {
        d->add_child_object(grip);
        SCOPED_TRACE(grip->class_id());
        EXPECT_EQ(menu_of(*grip, *grip), (entries{"UIGEN_DELETE"})) << "no opener: no help";
        install_dialogs(1);
        EXPECT_EQ(menu_of(*grip, *grip), (entries{"UICM_HELP", "UIGEN_DELETE"}));
        // The flag removes the delete but not the help. It is taken off again below, because the
        // grip is really deleted later in the test.
        grip->set_flag(zel::FLAG_NO_DELETE);
        EXPECT_EQ(menu_of(*grip, *grip), (entries{"UICM_HELP"}));
        grip->remove_flag(zel::FLAG_NO_DELETE);
        // Emptied at the end of each pass, so that the second grip also starts without an opener
        // and its first check means the same as for the first grip.
        set_door_menu_dialogs({});
    }

    install_dialogs(1);
    menu = std::make_unique<QMenu>();
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(menu.get(), hooks, {1500, 800, 900}, nullptr));
    entries top;
    for (QAction* a : menu->actions()) {
        top.push_back(a->menu() ? a->menu()->objectName().toStdString() : a->objectName().toStdString());
    }
    EXPECT_EQ(top, (entries{"menu_qrv_lumo_grip_v3", "menu_" + d->class_id(), "menu_qrv_system", "UICM_ADD_REMARK"}));
    auto* grip_menu = menu->findChild<QMenu*>("menu_qrv_lumo_grip_v3");
    ASSERT_NE(grip_menu, nullptr);
    // Searched inside the grip's own submenu: the door and the system have a UIGEN_DELETE too, and
    // triggering one of those would delete the wrong object.
    auto* help = grip_menu->findChild<quorvane::TMenuItemEx*>("UICM_HELP");
    auto* erase = grip_menu->findChild<quorvane::TMenuItemEx*>("UIGEN_DELETE");
    ASSERT_TRUE(help && erase);
    EXPECT_EQ(help->get_object(), hooks);
    help->trigger();
    EXPECT_EQ(opened, (std::vector<std::string>{"docs/named_dest.pdf#nameddest=named_dest.indd:Test1:17"}));
    EXPECT_EQ(snapshots, 0) << "the help changes nothing";
    EXPECT_EQ(beeps, 0);

    // Copied before the delete, after which `hooks` must no longer be used. The other grip is
    // still there, so its id can be read afterwards.
    const std::string id = hooks->get_id();
    erase->trigger();
    EXPECT_EQ(d->get_child_object(id), nullptr) << "the grip left its door";
    EXPECT_EQ(snapshots, 1) << "one undo step";
    EXPECT_NE(d->get_child_object(bar->get_id()), nullptr) << "the other grip stays";
}

// ---- Tarvel cover variants ----

// A Tarvel door that binds its side profiles and filling as the test
// style's door does, and a framed single-sided Tarvel profile of the test
// style's sizes; a style that makes them.
class tarvel_door : public ::model_stubs::door_stub_of<tarvel_h::door>
{
public:
    // Combines the real Tarvel door's behaviour with parts of the test style, so the cover menu
    // can be tested without a complete real door. It is made by tarvel_style and handed to
    // add_system through the style.
    tarvel_door() : door_stub_of(nullptr) {}
    zel::object* do_clone() const override { return new tarvel_door(*this); }
    std::string class_id() const override { return "test_tarvel_door"; }
    // Puts each child into the slot for its kind: side profile, filling or bottom profile. Setting
    // `handled` tells the caller that the child was taken; any other child goes to the base class,
    // which decides about `handled` itself.
    bool do_add_object(zel::object* child, bool& handled) override
    {
        if (auto* p = dynamic_cast<base_profile*>(child)) {
            set_side_profile(p);
        } else if (auto* f = dynamic_cast<filling*>(child)) {
            set_filling(f);
        } else if (auto* b = dynamic_cast<base_bottom_profile*>(child)) {
            set_bottom_profile(b);
        } else {
            return door_stub_of::do_add_object(child, handled);
        }
        handled = true;
        return true;
    }
};

// A real Tarvel profile class with fixed sizes, so that variants and pairing come from the class
// under test while the measures are the test's. Its width of 350 is larger than its overlap of
// 300.
class tarvel_side : public ::model_stubs::base_profile_stub_of<tarvel::tarvel_std_s_profile>
{
public:
    tarvel_side() : base_profile_stub_of(nullptr) {}
    zel::object* do_clone() const override { return new tarvel_side(*this); }
    std::string class_id() const override { return "test_tarvel_profile"; }
    // Accepts any colour that is set, leaves it as it is and refuses an empty pointer.
    bool adapt_color(refcount_ptr<zel::object_color>& color) override { return static_cast<bool>(color); }
    int get_profile_width() const override { return 350; }
    int get_overlap() const override { return 300; }
    const base_profile_info* get_profile_info() const override
    {
        // One shared object for all profiles of this class; being static, it stays valid for as
        // long as a caller may hold the pointer.
        static const test_door_style::profile_info info;
        return &info;
    }
};

// Replaces the door and the side profile of the test style and inherits the rest, so the two
// classes above always occur together.
class tarvel_style : public test_door_style::factory
{
public:
    door* create_door() override { return new tarvel_door; }
    base_profile* create_side_profile() override { return new tarvel_side; }
};

// A Tarvel door offers a cover submenu for each side profile: the
// variants its neighbour on the same track and the frame's closing posts
// allow, its own checked; a choice gives the facing profile the partner
// variant, keeps the profile as set by hand and takes one undo step.
TEST_F(door_context_menu, aTarvelDoorChoosesTheCoverVariantOfEachProfileInOneUndoStep)
{
    tarvel_style style;
    door_system* s = add_system(line_id(tarvel_hanging), 2, 10000, &style);
    door& first = *group_of(s)->get_door(0);
    door& second = *group_of(s)->get_door(1);
    // Moving the second door onto the first one's track makes them neighbours. From then on the
    // right profile of the first door (argument true) faces the left profile of the second
    // (argument false), and the move itself pairs their variants.
    second.set_track_index(first.get_track_index());
    auto* right = dynamic_cast<tarvel::tarvel_profile*>(first.get_side_profile(true));
    auto* facing = dynamic_cast<tarvel::tarvel_profile*>(second.get_side_profile(false));
    ASSERT_TRUE(right && facing);

    const entries names = menu_of(first, first);
    // Counted and not compared as a whole list, so the other entries of the door's menu may change
    // without breaking this test.
    EXPECT_EQ(std::count(names.begin(), names.end(), "UICM_COVER_GT_LEFT"), 1) << ::testing::PrintToString(names);
    EXPECT_EQ(std::count(names.begin(), names.end(), "UICM_COVER_GT_RIGHT"), 1) << ::testing::PrintToString(names);
    // Both cover submenus hold the same three keys, so the side's submenu is found first and the
    // key is searched inside it. item() could return the entry of the wrong side.
    auto variant_item = [this](const char* side, const char* key) {
        QMenu* covers = menu->findChild<QMenu*>(side);
        return covers ? covers->findChild<quorvane::TMenuItemEx*>(key) : nullptr;
    };
    const struct
    {
        const char* side;
        const char* key;
        bool enabled;
        bool checked;
    } shown[] = {
        {"UICM_COVER_GT_LEFT", "ODN_COVER_NORMAL", true, true},
        {"UICM_COVER_GT_LEFT", "ODN_COVER_MALE", false, false},  // no door left of it
        {"UICM_COVER_GT_LEFT", "ODN_COVER_FEMALE", false, false},
        // The second door on its track: the door paired the facing profiles
        // when it moved onto that track (right female, facing male).
        {"UICM_COVER_GT_RIGHT", "ODN_COVER_NORMAL", true, false},
        {"UICM_COVER_GT_RIGHT", "ODN_COVER_MALE", true, false},
        {"UICM_COVER_GT_RIGHT", "ODN_COVER_FEMALE", true, true},
    };
    EXPECT_EQ(facing->get_profile_variant(), tarvel::profile_variant_male);
    for (const auto& r : shown) {
        quorvane::TMenuItemEx* item = variant_item(r.side, r.key);
        ASSERT_NE(item, nullptr) << r.side << " " << r.key;
        EXPECT_EQ(item->isEnabled(), r.enabled) << r.side << " " << r.key;
        EXPECT_EQ(item->isChecked(), r.checked) << r.side << " " << r.key;
    }

    // The numbers are 0 normal, 1 male and 3 female. Male and female are partners, so choosing 1
    // gives the facing profile 3 and the other way round, while normal faces normal. The last
    // choice leaves both at 0, which the checks after the loop build on.
    const struct
    {
        const char* key;
        int variant;
        int partner;
    } choices[] = {{"ODN_COVER_MALE", 1, 3}, {"ODN_COVER_FEMALE", 3, 1}, {"ODN_COVER_NORMAL", 0, 0}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.key);
        menu_of(first, first);
        quorvane::TMenuItemEx* item = variant_item("UICM_COVER_GT_RIGHT", c.key);
        ASSERT_NE(item, nullptr);
        snapshots = 0;
        item->trigger();
        EXPECT_EQ(right->get_profile_variant(), c.variant);
        EXPECT_EQ(facing->get_profile_variant(), c.partner);
        EXPECT_TRUE(right->is_manual_profile_setting());
        EXPECT_FALSE(facing->is_manual_profile_setting()) << "only the chosen profile is set by hand";
        EXPECT_EQ(snapshots, 1);
    }

    // The command on another object, or from no menu item, changes nothing.
    snapshots = 0;
    // The item carries 1 and would choose male, but the object is the door and not a profile. The
    // second call has a proper profile but no item to read a number from. In both cases the right
    // profile stays at 0 and no step is recorded.
    quorvane::TMenuItemEx sender(nullptr, &first);
    sender.setData(1);
    get_system_cm_dispatcher().choose_cover_variant(&sender, &first);
    get_system_cm_dispatcher().choose_cover_variant(nullptr, right);
    EXPECT_EQ(right->get_profile_variant(), 0);
    EXPECT_EQ(snapshots, 0);
}

} // namespace catalogue_doors_door_context_menu_test

namespace catalogue_doors_door_context_menu_test {

// ---- Supplementary panels behind a segment ----

TEST_F(door_context_menu, aSegmentThatTakesASupplementaryPanelOffersThePanelColoursAndTakesTheChosenOne)
{
    // The order in which the four colours are made matters, because an entry's number is the
    // colour's place in the group: PANEL_A 0, PANEL_OLD 1, PANEL_NO 2 and PANEL_B 3.
    auto first = colour("PANEL_A", {"SUPPLEMENTARY_PANELS", "ALLOW_SUPPLEMENTARY_PANEL"});
    auto expired = colour("PANEL_OLD", {"SUPPLEMENTARY_PANELS"});
    expired->set_expired(true);
    auto refused = colour("PANEL_NO", {"SUPPLEMENTARY_PANELS", "SUPPLEMENTARY_PANELS_DISALLOWED"});
    auto chosen = colour("PANEL_B", {"SUPPLEMENTARY_PANELS"});
    door_system* s = add_system(line_id(rundvik_rolling));
    segment* seg = group_of(s)->get_door(0)->get_segments().front();
    seg->set_color(first);
    // PANEL_A is itself in the group that allows a panel, so the segment qualifies and the same
    // colour can also appear as a choice.
    ASSERT_TRUE(needs_supplementary_panel(seg));
    EXPECT_EQ(menu_of(*seg, *seg), (entries{"UICM_MATERIAL_DIRECTION", "UICM_FINISHING_BACKSIDE"}));
    auto* colours = menu->findChild<QMenu*>("UICM_FINISHING_BACKSIDE");
    ASSERT_NE(colours, nullptr);
    std::vector<std::pair<std::string, int>> listed;
    for (QAction* a : colours->actions()) {
        listed.emplace_back(a->objectName().toStdString(), a->data().toInt());
    }
    // The expired and the disallowed colours are left out but keep their places.
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, int>>{{"PANEL_A", 0}, {"PANEL_B", 3}}));
    EXPECT_TRUE(item("PANEL_A")->isChecked()) << "the segment's own colour";
    EXPECT_FALSE(item("PANEL_B")->isChecked());

    snapshots = 0;
    // The command finds the colour by its place in the group. If the menu numbered only the
    // entries it shows, PANEL_B would carry 1 and the click would pick the expired colour.
    item("PANEL_B")->Click();
    EXPECT_TRUE(seg->has_back_color());
    ASSERT_TRUE(seg->get_back_color());
    EXPECT_EQ(seg->get_back_color()->get_id(), "PANEL_B");
    EXPECT_EQ(seg->get_color()->get_id(), "PANEL_A") << "a colour that allows a panel keeps its front";
    EXPECT_EQ(snapshots, 1);
    // Before the choice the tick stood at the segment's own colour. Once there is a back colour,
    // the tick follows that one.
    menu_of(*seg, *seg);
    EXPECT_TRUE(item("PANEL_B")->isChecked()) << "the back colour now";
}

TEST_F(door_context_menu, aSegmentWhoseLineOrColourTakesNoPanelOffersNoPanelColours)
{
    // A usable panel colour exists, so the missing entry is due to the segment's plain colour and
    // not to an empty list of panels.
    colour("PANEL_A", {"SUPPLEMENTARY_PANELS", "ALLOW_SUPPLEMENTARY_PANEL"});
    auto plain = colour("PLAIN", {});
    door_system* s = add_system(line_id(rundvik_rolling));
    segment* seg = group_of(s)->get_door(0)->get_segments().front();
    seg->set_color(plain);
    EXPECT_FALSE(needs_supplementary_panel(seg));
    EXPECT_EQ(menu_of(*seg, *seg), (entries{"UICM_MATERIAL_DIRECTION"}));
    // A segment with no door system above it has no line to ask, and a null pointer is accepted as
    // well; both answer false.
    segment loose(nullptr);
    EXPECT_FALSE(needs_supplementary_panel(&loose)) << "outside a door system";
    EXPECT_FALSE(needs_supplementary_panel(nullptr));
}

// ---- Turning doors ----

class gripped_turning_door : public catalogue_doubles::turning_door_double
{
public:
    // Lets a test give the door a grip or take it away. The door owns the grip and hands out a
    // bare pointer, which is null while there is none.
    zel::interior_grip* get_grip() const override { return grip.get(); }
    std::unique_ptr<zel::interior_grip> grip;
};

TEST_F(door_context_menu, aTurningDoorsStripesEntryFollowsItsColourStripesAndGrip)
{
    auto glass = colour("GLASS_CLEAR", {});
    ss_color_combinations["GLASS_CLEAR"] = "GLASS_STRIPED";
    ss_color_combinations_reverse["GLASS_STRIPED"] = "GLASS_CLEAR";
    auto* door = new gripped_turning_door;
    space.add_object(door);
    door->set_color(glass);
    // Builds the menu anew and returns the stripes entry, or null when it is not offered. The
    // item() calls after it look into the same new menu, so each change to the door is followed by
    // a call of this helper.
    const auto stripes_entry = [&]() -> quorvane::TMenuItemEx* {
        menu = std::make_unique<QMenu>();
        zel::menus::build_catalogue_context_menu(menu.get(), door, {}, nullptr);
        return item("UICM_SANDED_STRIPED");
    };
    ASSERT_NE(stripes_entry(), nullptr);
    // The entry is shown because the colour has a striped partner, but it is enabled only if there
    // is a suitable grip or the stripes are already on.
    EXPECT_FALSE(item("UICM_SANDED_STRIPED")->isEnabled()) << "no stripes and no push-to-open fitting";
    door->grip = std::make_unique<zel::grip_zubor>(nullptr);
    ASSERT_TRUE(stripes_entry()->isEnabled());
    EXPECT_FALSE(item("UICM_SANDED_STRIPED")->isChecked());
    item("UICM_SANDED_STRIPED")->Click();
    EXPECT_TRUE(door->has_front_stripes());
    EXPECT_EQ(snapshots, 1);
    // The grip goes while the stripes stay. The entry has to remain enabled here, or the user
    // could no longer remove the stripes.
    door->grip.reset();
    ASSERT_TRUE(stripes_entry()->isEnabled()) << "stripes on: the entry takes them off";
    EXPECT_TRUE(item("UICM_SANDED_STRIPED")->isChecked());
    item("UICM_SANDED_STRIPED")->Click();
    EXPECT_FALSE(door->has_front_stripes());
    EXPECT_EQ(snapshots, 2);

    // Another number records the step and leaves the stripes.
    quorvane::TMenuItemEx other(nullptr, door);
    other.setData(4);
    get_system_cm_dispatcher().set_glass_finish(&other, door);
    EXPECT_FALSE(door->has_front_stripes());
    EXPECT_EQ(snapshots, 3);

    door->set_color(colour("PLAIN", {}));
    EXPECT_EQ(stripes_entry(), nullptr) << "a colour without a striped partner";
    ss_color_combinations.clear();
    ss_color_combinations_reverse.clear();
}

// ---- The distance entry ----

TEST_F(door_context_menu, theCatalogueMenuOfAFreeSystemInstallsTheDistanceToolWithTheSystemPicked)
{
    // The host, the collection and the installed scope are declared in this order so that they are
    // destroyed in reverse: the collection is uninstalled before it and its host go away.
    frametest::frame_host host;
    host.space = &space;
    frametest::fake_frame_collection collection;
    collection.host = &host;
    scoped_frame_collection installed{collection};
    door_system* s = add_system(line_id(rundvik_rolling));
    menu = std::make_unique<QMenu>();
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(menu.get(), s, {}, nullptr));
    ASSERT_NE(item("UIGEN_SET_DISTANCE_TO"), nullptr);
    // Reached through the catalogue's menu, whose distance command is the real one; the fixture's
    // erase_only set has none.
    item("UIGEN_SET_DISTANCE_TO")->Click();
    EXPECT_EQ(host.dispatch.get_mouse_handler(), &zel::menus::distance_tool());
    EXPECT_EQ(zel::menus::distance_tool().get_main_object(), s);
    EXPECT_EQ(zel::menus::distance_tool().get_state(), 1) << "the next click picks the target";
    // The tool is shared between tests. The host leaves the tool's mode first and the tool is
    // released after that, so that the host is not left with a released tool as its mouse handler.
    host.neutral_mode();
    zel::menus::release_distance_tool();
}

} // namespace catalogue_doors_door_context_menu_test

namespace catalogue_doors_door_context_menu_test {

// ---- The door parts' own entries ----

// The entries of the part's submenu in the catalogue's menu; "-" without one.
entries part_menu(std::unique_ptr<QMenu>& menu, zel::object& part)
{
    // Works like menu_of but through the catalogue's builder, so the entries run the real
    // commands. It stores the menu in the caller's variable, which is the fixture's, so item()
    // finds its entries afterwards.
    menu = std::make_unique<QMenu>();
    zel::menus::build_catalogue_context_menu(menu.get(), &part, {}, nullptr);
    auto* sub = menu->findChild<QMenu*>(QString::fromStdString("menu_" + part.class_id()));
    if (!sub) {
        return {"-"};
    }
    entries names;
    for (QAction* a : sub->actions()) {
        names.push_back(a->menu() ? a->menu()->objectName().toStdString() : a->objectName().toStdString());
    }
    return names;
}

TEST_F(door_context_menu, theDoorPartsOfferTheirOwnEntries)
{
    // The flag column shows two different rules: with FLAG_NO_DELETE a divider keeps its delete
    // entry, whereas a grip loses it. The grip's empty list means that the submenu is there
    // without entries; the mid divider's dash means that there is no submenu.
    const struct
    {
        const char* what;
        zel::object* part;
        const char* flag;
        entries shown;
    } rows[] = {
        {"divider", new div_profile_std(nullptr), nullptr, {"UIGEN_DELETE"}},
        {"divider with the no-delete flag: deleted through the visitor all the same", new div_profile_std(nullptr),
         zel::FLAG_NO_DELETE, {"UIGEN_DELETE"}},
        {"Tarvel divider", new div_profile_tarvel(nullptr), nullptr,
         {"UIGEN_DELETE", "UICM_REMOVE_ALL_SEGMENTATION_TXT"}},
        {"Tarvel mid divider", new mid_div_profile_tarvel(nullptr), nullptr, {"-"}},
        {"decor profile", new decor_profile(nullptr), nullptr, {"UIGEN_DELETE"}},
        {"grip", new fixed_grip(nullptr), nullptr, {"UIGEN_DELETE"}},
        {"grip with the no-delete flag", new fixed_grip(nullptr), zel::FLAG_NO_DELETE, {}},
        {"lock", new swivel_lock(nullptr), nullptr, {"UIGEN_DELETE"}},
        {"wall attachment", new straight_wall_attachment(nullptr), nullptr, {"UIGEN_DELETE"}},
        {"swivel lock bar", new lumo_ostrel_swivel_lock(nullptr), nullptr, {"UIGEN_DELETE"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        space.add_object(r.part);
        if (r.flag) {
            r.part->set_flag(r.flag);
        }
        EXPECT_EQ(part_menu(menu, *r.part), r.shown);
    }
}

// Three dividers across each filling of a double filling of Tarvel dividers.
struct tarvel_double
{
    // Index 0 of `fillings` is the front and 1 the back, matching the false and true that
    // set_filling takes.
    double_filling* pair = nullptr;
    segmented_filling* fillings[2] = {nullptr, nullptr};
};

// Builds both fillings alike, with four segments and three dividers each, because a divider's twin
// is the one at the same place in the other filling. If the two loops placed them differently, the
// twin test would lose its ground.
tarvel_double add_tarvel_double(zel::object_space& space)
{
    tarvel_double made;
    made.pair = new double_filling(nullptr);
    space.add_object(made.pair);
    for (bool back : {false, true}) {
        auto* f = new segmented_filling(nullptr);
        made.pair->set_filling(back, f);
        for (int i = 0; i < 4; ++i) {
            auto* s = new segment(nullptr);
            // Segments start every 5000 and are 4900 high, which leaves gaps of 100. Divider i
            // starts at i * 5000 - 100, so the first lies at 4900 and, being 95 high, ends at
            // 4995, inside the gap before the segment at 5000.
            s->set_position(vector3<int>(0, i * 5000, 0));
            s->set_size(vector3<int>(8000, 4900, 40));
            f->add_segment(s);
        }
        for (int i = 1; i < 4; ++i) {
            auto* d = new div_profile_tarvel(nullptr);
            d->set_position(vector3<int>(0, i * 5000 - 100, 0));
            d->set_size(vector3<int>(8000, 95, 120));
            f->add_div_profile(d);
        }
        made.fillings[back ? 1 : 0] = f;
    }
    return made;
}

TEST_F(door_context_menu, aTarvelDividerGoesWithItsTwinAndRemovingTheDivisionLeavesOneSegment)
{
    tarvel_double made = add_tarvel_double(space);
    segmented_filling& front = *made.fillings[0];
    segmented_filling& back = *made.fillings[1];
    auto* middle = dynamic_cast<div_profile_tarvel*>(front.get_div_profile(1));
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->get_twin(), back.get_div_profile(1));

    part_menu(menu, *middle);
    snapshots = 0;
    // Deleting the middle divider takes its twin along: both fillings go from 3 dividers to 2. The
    // front goes from 4 segments to 3, since the two segments the divider parted become one. The
    // whole is a single undo step.
    item("UIGEN_DELETE")->Click();
    EXPECT_EQ(front.get_div_profile_count(), 2u);
    EXPECT_EQ(back.get_div_profile_count(), 2u) << "its twin in the other filling goes too";
    EXPECT_EQ(front.get_segment_count(), 3u);
    EXPECT_EQ(snapshots, 1);

    // `middle` is gone by now, so a divider still in the front filling is asked for again.
    part_menu(menu, *front.get_div_profile(0));
    snapshots = 0;
    item("UICM_REMOVE_ALL_SEGMENTATION_TXT")->Click();
    EXPECT_EQ(front.get_div_profile_count(), 0u);
    EXPECT_EQ(front.get_segment_count(), 1u);
    EXPECT_EQ(back.get_div_profile_count(), 2u) << "only the clicked filling's division";
    EXPECT_EQ(snapshots, 1);

    // On another object the command beeps; a divider outside a segmented filling stays.
    int command_beeps = 0;
    // The menu commands have a beep of their own, apart from the refusal beep the fixture counts.
    // The earlier one is put back soon after, since this lambda refers to a local variable.
    auto previous = zel::menus::set_command_beep([&] { ++command_beeps; });
    snapshots = 0;
    zel::menus::cm_remove_all_segmentation(nullptr, back.get_segment(0));
    EXPECT_EQ(command_beeps, 1);
    zel::menus::set_command_beep(previous);
    auto* loose = new div_profile_tarvel(nullptr);
    space.add_object(loose);
    // Without a segmented filling around it, a divider has nothing to be taken out of: the command
    // leaves it in the space and records no step.
    zel::menus::cm_delete_by_visitor(nullptr, loose);
    EXPECT_EQ(space.find_object(loose->get_id()), loose);
    EXPECT_EQ(snapshots, 0);
}

TEST_F(door_context_menu, deletingASwivelLockSwitchesTheSystemsLocksOffInOneUndoStep)
{
    door_system* s = add_system(line_id(rundvik_rolling));
    // The system-wide setting and the lock on the door belong together. Deleting one lock has to
    // switch the setting off as well, and then no swivel lock may remain anywhere under the
    // system.
    s->set_system_wide_locks(true);
    auto* lock = new lumo_ostrel_swivel_lock(nullptr);
    ASSERT_TRUE(group_of(s)->get_door(0)->add_child_object(lock));
    part_menu(menu, *lock);
    snapshots = 0;
    item("UIGEN_DELETE")->Click();
    EXPECT_FALSE(s->has_system_wide_locks());
    EXPECT_TRUE(zel::find_descendants<lumo_ostrel_swivel_lock>(s).empty()) << "every swivel lock of the system goes";
    EXPECT_EQ(snapshots, 1);

    // A lock with no system above it has no setting to switch off, so the command does nothing,
    // not even an undo step.
    auto* alone = new lumo_ostrel_swivel_lock(nullptr);
    space.add_object(alone);
    snapshots = 0;
    zel::menus::cm_delete_by_visitor(nullptr, alone);
    EXPECT_EQ(space.find_object(alone->get_id()), alone) << "outside a system nothing happens";
    EXPECT_EQ(snapshots, 0);
}

// The system's delete in the catalogue's menu takes its wall attachments along.
TEST_F(door_context_menu, theCatalogueMenusSystemDeleteTakesItsWallAttachmentsInOneStep)
{
    door_system* s = add_system(line_id(rundvik_rolling));
    std::vector<std::string> attachments;
    for (bool side : {false, true}) {
        auto* a = new straight_wall_attachment(nullptr);
        // The attachments are objects of the space in their own right, not children of the system,
        // and are linked in both directions. Removing the system alone would therefore leave them
        // standing, which the empty space at the end rules out.
        space.add_object(a);
        a->set_system(s);
        s->set_wall_attachment(side, a);
        attachments.push_back(a->get_id());
    }
    menu = std::make_unique<QMenu>();
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(menu.get(), s, {}, nullptr));
    snapshots = 0;
    item("UIGEN_DELETE")->Click();
    EXPECT_TRUE(space.get_objects().empty()) << "no attachment is left behind";
    EXPECT_EQ(snapshots, 1);
}

} // namespace catalogue_doors_door_context_menu_test

namespace catalogue_doors_door_context_menu_test {

// The real Tarvel frameless doors: a segment's "UICM_MID_PANEL" is checked
// while the mid panel behind it is listed and switches it, one undo step
// each time; a door whose mid filling went gets one again that shows only
// that panel; building the menu makes no mid filling. The door's cover menu
// chooses the variant of its profile, the facing profile taking the partner.
TEST_F(door_context_menu, aTarvelSegmentSwitchesItsMidPanelAndATarvelDoorItsCover)
{
    door_factory& style = tarvel_b_frameless::d_factory::instance();
    // The factory is one shared instance. The profile kind is set just for building these doors
    // and put back to 0 right after, so that later tests find the style as it was.
    style.set_profile_kind(3);
    door_system* s = add_system(line_id(tarvel_frameless_rolling), 2, 16000, &style);
    style.set_profile_kind(0);
    door& first = *group_of(s)->get_door(0);
    auto* d = dynamic_cast<tarvel::door*>(&first);
    ASSERT_NE(d, nullptr);
    segment* front = dynamic_cast<segmented_filling*>(first.get_filling())->get_segment(0);
    segmented_filling* mid = find_tarvel_mid_filling(d);
    ASSERT_NE(mid, nullptr);
    segment* panel = mid->get_segment(0);
    // The mid panel exists from the start but is not listed, so the first pass below begins with
    // an unticked entry.
    ASSERT_FALSE(panel->is_listed());

    // In each pass `listed` is the state after the click, so the tick seen before it has to be the
    // opposite: first off and then on, after that on and then off.
    for (bool listed : {true, false}) {
        SCOPED_TRACE(listed);
        const entries names = menu_of(*front, *front);
        EXPECT_EQ(std::count(names.begin(), names.end(), "UICM_MID_PANEL"), 1) << ::testing::PrintToString(names);
        quorvane::TMenuItemEx* entry = item("UICM_MID_PANEL");
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isEnabled());
        EXPECT_EQ(entry->isChecked(), !listed);
        snapshots = 0;
        entry->trigger();
        EXPECT_EQ(panel->is_listed(), listed);
        EXPECT_EQ(snapshots, 1);
    }

    // From here on `mid` and `panel` point to deleted objects; the new filling is looked up again
    // after the click.
    delete_tarvel_mid_fillings(d);
    ASSERT_EQ(find_tarvel_mid_filling(d), nullptr);
    // Opening a menu must not change the design, so the entry is shown unticked without a mid
    // filling being made. Only choosing it makes one.
    menu_of(*front, *front);
    EXPECT_EQ(find_tarvel_mid_filling(d), nullptr) << "the menu made no mid filling";
    ASSERT_NE(item("UICM_MID_PANEL"), nullptr);
    EXPECT_FALSE(item("UICM_MID_PANEL")->isChecked());
    item("UICM_MID_PANEL")->trigger();
    segmented_filling* made = find_tarvel_mid_filling(d);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->get_segment(0)->is_listed()) << "the panel behind the segment shown";

    // The second door moves onto the first one's track: the facing profiles pair.
    door& second = *group_of(s)->get_door(1);
    second.set_track_index(first.get_track_index());
    auto* right = dynamic_cast<tarvel::tarvel_profile*>(first.get_side_profile(true));
    auto* facing = dynamic_cast<tarvel::tarvel_profile*>(second.get_side_profile(false));
    ASSERT_TRUE(right && facing);
    EXPECT_EQ(right->get_profile_variant(), tarvel::profile_variant_female);
    menu_of(first, first);
    QMenu* covers = menu->findChild<QMenu*>("UICM_COVER_GT_RIGHT");
    ASSERT_NE(covers, nullptr);
    auto* male = covers->findChild<quorvane::TMenuItemEx*>("ODN_COVER_MALE");
    ASSERT_NE(male, nullptr);
    EXPECT_TRUE(male->isEnabled());
    snapshots = 0;
    // The pair starts with the right profile female. Choosing male turns both round in one undo
    // step, and the facing profile becomes female.
    male->trigger();
    EXPECT_EQ(right->get_profile_variant(), tarvel::profile_variant_male);
    EXPECT_EQ(facing->get_profile_variant(), tarvel::profile_variant_female);
    EXPECT_TRUE(right->is_manual_profile_setting());
    EXPECT_EQ(snapshots, 1);
}

} // namespace catalogue_doors_door_context_menu_test

namespace catalogue_doors_door_context_menu_test {

// The mid-panel entry on the doors of the other two mid-panel styles, an
// Arlen door and a framed double-sided top-hung Tarvel door: a segment of
// the door's front offers "UICM_MID_PANEL" once, checked while the mid
// panel behind it is listed, and each choice switches that panel in one
// undo step; a door whose mid filling went gets one again that shows only
// the panel behind the clicked segment; building the menu makes no mid
// filling; the mid panel itself offers no such entry.
TEST_F(door_context_menu, anArlenAndATopHungTarvelSegmentSwitchTheMidPanelBehindThem)
{
    // Each row holds a shared style instance, the line it belongs to and the profile kind its
    // doors are built with. As in the test before, the kind goes back to 0 once the doors exist.
    const struct
    {
        door_factory& style;
        unsigned line;
        int kind;
    } rows[] = {{arlen_b::d_factory::instance(), arlen_rolling, 0}, {tarvel_h::d_factory::instance(), tarvel_hanging, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.style.get_name());
        r.style.set_profile_kind(r.kind);
        door_system* s = add_system(line_id(r.line), 2, 16000, &r.style);
        r.style.set_profile_kind(0);
        door& first = *group_of(s)->get_door(0);
        const bool arlen = dynamic_cast<arlen::door*>(&first) != nullptr;
        // The mid filling the door's layout made, and how the menu's command finds it.
        const auto mid_of = [&first, arlen]() -> segmented_filling* {
            // The two door families keep their mid filling in different ways, so each has its own
            // search. It is a function and not a stored pointer because the filling is deleted and
            // made again during the test.
            return arlen ? find_arlen_mid_filling(&first) : find_tarvel_mid_filling(&first);
        };
        const auto delete_mids = [&first, arlen] {
            if (arlen) {
                delete_arlen_mid_fillings(dynamic_cast<arlen::door*>(&first));
            } else {
                delete_tarvel_mid_fillings(&first);
            }
        };
        filling* own = first.get_filling();
        // A double-sided door wraps its fillings in a pair; the front one, with argument false, is
        // then taken. A door with a simple filling is used as it is.
        if (auto* pair = dynamic_cast<double_filling*>(own)) {
            own = pair->get_filling(false);
        }
        auto* faces = dynamic_cast<segmented_filling*>(own);
        ASSERT_NE(faces, nullptr);
        segment* front = faces->get_segment(0);
        ASSERT_NE(mid_of(), nullptr);
        segment* panel = mid_of()->get_segment(0);
        ASSERT_FALSE(panel->is_listed()) << "a new mid panel is not shown";

        for (bool listed : {true, false}) {
            SCOPED_TRACE(listed);
            const entries names = menu_of(*front, *front);
            EXPECT_EQ(std::count(names.begin(), names.end(), "UICM_MID_PANEL"), 1) << ::testing::PrintToString(names);
            quorvane::TMenuItemEx* entry = item("UICM_MID_PANEL");
            ASSERT_NE(entry, nullptr);
            EXPECT_TRUE(entry->isEnabled());
            EXPECT_EQ(entry->isChecked(), !listed);
            snapshots = 0;
            entry->trigger();
            EXPECT_EQ(panel->is_listed(), listed);
            EXPECT_EQ(snapshots, 1);
        }
        // The mid panel is a segment too, so it goes through the same menu code. It must not be
        // offered a switch for a panel behind itself.
        const entries of_panel = menu_of(*panel, *panel);
        EXPECT_EQ(std::count(of_panel.begin(), of_panel.end(), "UICM_MID_PANEL"), 0)
            << ::testing::PrintToString(of_panel);

        delete_mids();
        ASSERT_EQ(mid_of(), nullptr);
        menu_of(*front, *front);
        EXPECT_EQ(mid_of(), nullptr) << "the menu made no mid filling";
        ASSERT_NE(item("UICM_MID_PANEL"), nullptr);
        EXPECT_FALSE(item("UICM_MID_PANEL")->isChecked());
        // The click does two things, making the filling and listing its panel, and both have to
        // fall into one undo step.
        snapshots = 0;
        item("UICM_MID_PANEL")->trigger();
        ASSERT_NE(mid_of(), nullptr);
        EXPECT_EQ(mid_of()->get_segment_count(), 1u);
        EXPECT_TRUE(mid_of()->get_segment(0)->is_listed()) << "the panel behind the segment shown";
        EXPECT_EQ(snapshots, 1);
        // Empties the space so the next style starts without the doors of this one; `first` and
        // the two lambdas that refer to it end with this pass.
        space.clear();
    }
}

} // namespace catalogue_doors_door_context_menu_test
