// The context menus of interior objects: the commands behind their entries
// (the change, the undo step they ask for, the beep for a wrong object), the
// delete from a menu, and the entries the menu builder offers.
#include "../doubles/doubles.h"
#include "../drawings/group_pieces.h"
#include "../model/model_stubs.h"
#include "../room_walls.h"

#include "catalogue/beds/bed_lines.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/editing/menu_item_ex.h"
#include "catalogue/editing/roof_placer.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/menus/amount_dialog.h"
#include "catalogue/menus/delete_commands.h"
#include "catalogue/menus/edge_band_dialog.h"
#include "catalogue/menus/grip_height_dialog.h"
#include "catalogue/menus/interior_commands.h"
#include "catalogue/menus/interior_menus.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/refusal_beep.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/roofs/roof.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace qrvtest::interior_menus_test {

using zel::menus::cm_set_edge_band;

// An object of no interior class.
class plain_object : public zel::object
{
public:
    plain_object() : object(nullptr) {}
    object* do_clone() const override { return new plain_object(*this); }
    std::string class_id() const override { return "plain_object"; }
};

// Shared ground of the tests: one design whose hooks count what a command asks for, plus two beep
// handlers that count instead of sounding. A test calls a command directly or triggers an entry of
// a built menu, then reads the counters. Nothing resets the counters within a test, so a loop over
// cases sets them back itself before the call it measures.
struct interior_menus : ::testing::Test
{
    void SetUp() override
    {
        // The design has to exist before its hooks can be set in the next lines.
        space = std::make_unique<zel::object_space>(nullptr);
        // Stands in for the undo machinery: a step is counted and the object it was asked for is
        // remembered. The pointer serves for comparison alone, as the object may be gone by the
        // time a test looks. Nothing is stored for a later undo.
        space->on_snapshot = [this](zel::object* o) {
            ++undo_steps;
            undo_object = o;
        };
        // View refreshes count as change notices, apart from the undo steps, because a delete asks
        // for one of both while a grip moved in its dialog gives a notice of its own.
        space->on_view_refresh = [this](zel::object*) { ++change_notices; };
        // Both setters hand back the handler they replace, which is kept for TearDown. The command
        // beep (a wrong object, nothing to choose) and the refusal beep (a parent that will not
        // delete) go to different counters, so a test can tell which of the two was given.
        previous_beep = zel::menus::set_command_beep([this] { ++beeps; });
        previous_warning = zel::set_refusal_beep([this] { ++warnings; });
    }
    // The beep handlers capture this fixture and outlive it, so the previous ones go back first.
    // The design is then destroyed here instead of with the members: its hooks write to counters
    // declared after it, which would already be gone by then, and a derived fixture lends it a
    // member that dies earlier still.
    void TearDown() override
    {
        zel::menus::set_command_beep(previous_beep);
        zel::set_refusal_beep(previous_warning);
        space.reset();
    }

    // A walled module in the design with one shelf in it.
    catalogue_doubles::walled_module_double* module_with_shelf()
    {
        auto* m = new catalogue_doubles::walled_module_double;
        space->add_object(m);
        // The member is overwritten by the newest shelf, so a test that calls this in a loop works
        // on a fresh one each time while the earlier modules stay in the design.
        board = new zel::shelf(nullptr);
        // An ASSERT would not compile here, since it returns without a value and this function
        // returns the module; hence EXPECT.
        EXPECT_TRUE(m->add_child_object(board));
        return m;
    }

    // Counts placing boxes by class, whatever their ids. The measuring tests call it from inside
    // the undo and revert hooks, where 0 proves that the box had left the design before the step
    // was asked for.
    int boxes_in_space() const
    {
        int n = 0;
        for (const auto& [id, o] : space->get_objects()) {
            n += dynamic_cast<zel::placebox*>(o) ? 1 : 0;
        }
        return n;
    }

    // A plug-in menu item with the tag, as the builder makes them.
    quorvane::TMenuItemEx* item(int tag, zel::object* o)
    {
        // The item goes to the fixture's menu, and no test deletes one. It plays the sender of a
        // command, from which the tag is read; commands that need no tag are called with nullptr
        // instead.
        auto* i = new quorvane::TMenuItemEx(&menu, o);
        i->set_tag(tag);
        return i;
    }

    std::unique_ptr<zel::object_space> space;
    QMenu menu;
    // Borrowed: the module holding the shelf owns it. Null until module_with_shelf has run.
    zel::shelf* board = nullptr;
    int undo_steps = 0;
    int change_notices = 0;
    int beeps = 0;
    int warnings = 0;
    // Starts out null, and a delete asks for its step with null too, so a test has to read it
    // together with undo_steps.
    zel::object* undo_object = nullptr;
    std::function<void()> previous_beep;
    std::function<void()> previous_warning;
};

// The tag is a face code plus a type; the shelf has the back face (300)
// only, with none and PVC allowed.
TEST_F(interior_menus, QuickEdgeBandingDecodesTheTagAndTakesOneUndoStepOnlyForAValidOne)
{
    // A tag is the sum of face and type: 301 is face 300 with type 1. The rows show three
    // outcomes: the band is written; the setter turns the request down but the step has been taken
    // (302, 101); the tag itself is turned down before a step (304, 250, 701).
    const struct
    {
        int tag;
        int back_type;
        int undo_steps;
    } cases[] = {
        {301, 1, 1}, // PVC on the back
        {300, 0, 1}, // none on the back
        {302, 0, 1}, // aluminium is not allowed: the band stays, the step is taken
        {304, 0, 0}, // remainder 4: nothing
        {250, 0, 0}, // no face 250
        {701, 0, 0}, // no face 700
        {101, 0, 1}, // a face the shelf does not have: ignored by its setter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        module_with_shelf();
        // Starting from 0 makes an expected 0 mean that nothing was written. For tag 300 the start
        // equals the result, so there the undo step is the sole sign that the command acted.
        board->set_edge_band_type(300, 0);
        ASSERT_EQ(board->get_edge_band_type(300), 0);
        // Reset after the preparation, so that nothing counted while the module was being built is
        // taken for the command's doing.
        undo_steps = 0;
        undo_object = nullptr;
        cm_set_edge_band(item(c.tag, board), board);
        EXPECT_EQ(board->get_edge_band_type(300), c.back_type);
        EXPECT_EQ(undo_steps, c.undo_steps);
        // Without a step the hook did not run and the pointer is still null, so there is nothing
        // to compare.
        if (c.undo_steps) {
            EXPECT_EQ(undo_object, board);
        }
    }
}

TEST_F(interior_menus, QuickEdgeBandingWithoutAPlugInItemChangesNothing)
{
    module_with_shelf();
    // A bare QObject carries no menu tag. The command has to notice this from the sender's class,
    // since the shelf itself would be a valid target.
    QObject plain;
    cm_set_edge_band(&plain, board);
    EXPECT_EQ(board->get_edge_band_type(300), 0);
    EXPECT_EQ(undo_steps, 0);
}

// On a module the choice reaches its shelves, in one undo step on the module.
TEST_F(interior_menus, QuickEdgeBandingOnAModuleReachesItsShelves)
{
    auto* m = module_with_shelf();
    // A second shelf makes the count meaningful: a step per shelf would give 2, a single step for
    // the whole choice gives 1.
    auto* second = new zel::shelf(nullptr);
    ASSERT_TRUE(m->add_child_object(second));
    cm_set_edge_band(item(301, m), m);
    EXPECT_EQ(board->get_edge_band_type(300), 1);
    EXPECT_EQ(second->get_edge_band_type(300), 1);
    EXPECT_EQ(undo_steps, 1);
    EXPECT_EQ(undo_object, m);
}

TEST_F(interior_menus, FlippingACornerSwapsTypesZeroAndOneAndKeepsOthersWithOneUndoStepEach)
{
    auto* corner = new catalogue_doubles::corner_module_double;
    space->add_object(corner);
    // Type 5 has no counterpart, so it stays, yet the command still takes its step. The undo step
    // follows from the class of the object, not from whether the type changed.
    const struct
    {
        int type;
        int flipped;
    } cases[] = {{0, 1}, {1, 0}, {5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        corner->set_corner_type(c.type);
        undo_steps = 0;
        zel::menus::cm_flip_corner(nullptr, corner);
        EXPECT_EQ(corner->get_corner_type(), c.flipped);
        EXPECT_EQ(undo_steps, 1);
    }
    EXPECT_EQ(beeps, 0);
}

// Commands given an object of another class: a beep, no change, no undo
// step; the silent ones not even the beep.
TEST_F(interior_menus, ACommandOnTheWrongObjectBeepsOrStaysSilentAsItsEntryRequires)
{
    auto* m = module_with_shelf();
    // The commands share one signature, sender first and object second, which lets a table hold
    // them as plain function pointers. The expected beeps differ by command: the notch and shelf
    // type commands give none.
    const struct
    {
        const char* name;
        void (*command)(QObject*, zel::object*);
        int beeps;
    } cases[] = {
        {"flip corner", zel::menus::cm_flip_corner, 1},
        {"thickener", zel::menus::cm_toggle_thickener, 1},
        {"lift thickener", zel::menus::cm_lift_thickener_left, 1},
        {"distribute", zel::menus::cm_distribute_shelves, 1},
        {"notch", zel::menus::cm_notch_right, 0},
        {"shelf type", zel::menus::cm_shelf_type, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        beeps = 0;
        undo_steps = 0;
        // The shelf stands for every command but the shelf type's, which is
        // given the module.
        zel::object* wrong = c.command == zel::menus::cm_shelf_type ? static_cast<zel::object*>(m) : board;
        // A proper item with a tag is passed along, so a refusal can be put down to the object's
        // class and not to a missing sender.
        c.command(item(1, wrong), wrong);
        EXPECT_EQ(beeps, c.beeps);
        EXPECT_EQ(undo_steps, 0);
    }
}

TEST_F(interior_menus, TheThickenerOfAServettoPullOutIsSwitchedOverWithOneUndoStep)
{
    auto* pull_out = new zel::tie_rack(nullptr);
    space->add_object(pull_out);
    // The toggle is judged by the change it makes, so the starting state is made certain first.
    // Two calls lead back to it, with a step for each.
    ASSERT_FALSE(pull_out->has_thickener());
    zel::menus::cm_toggle_thickener(nullptr, pull_out);
    EXPECT_TRUE(pull_out->has_thickener());
    zel::menus::cm_toggle_thickener(nullptr, pull_out);
    EXPECT_FALSE(pull_out->has_thickener());
    EXPECT_EQ(undo_steps, 2);
    EXPECT_EQ(undo_object, pull_out);
}

TEST_F(interior_menus, ANotchAlreadyChosenTakesNoUndoStep)
{
    auto* side = new zel::module_side(nullptr);
    space->add_object(side);
    // Set through the object and not through a command, so no step is counted. Type 1 is the right
    // notch and 0 the left one, as the two commands below show.
    side->set_notch_type(1);
    zel::menus::cm_notch_right(nullptr, side);
    // The command compares before it acts: asking for the notch already there must not leave an
    // undo step that undoes nothing.
    EXPECT_EQ(undo_steps, 0);
    zel::menus::cm_notch_left(nullptr, side);
    EXPECT_EQ(side->get_notch_type(), 0u);
    EXPECT_EQ(undo_steps, 1);
}

// One light colour for the whole design, whichever light it is chosen on.
TEST_F(interior_menus, ALightColourChosenOnOneLightChangesEveryLightInOneUndoStep)
{
    auto* light = new zel::shelf_light(nullptr);
    auto* strip = new zel::shelf_led_strip(nullptr);
    auto* set = new zel::side_light_set(nullptr);
    // The three lights are of different classes, and the loop below clicks on each in turn, so the
    // command has to find the other two from any of them.
    for (zel::object* o : std::initializer_list<zel::object*>{light, strip, set}) {
        space->add_object(o);
    }
    // Reads the three colours afresh at each call, in a fixed order, so that one comparison covers
    // them all.
    const auto temps = [&] {
        return std::vector<int>{light->get_light_temp(), strip->get_light_temp(), set->get_light_temp()};
    };
    int tag = 2;
    for (zel::object* clicked : std::initializer_list<zel::object*>{light, strip, set}) {
        SCOPED_TRACE(clicked->class_id());
        undo_steps = 0;
        zel::menus::cm_light_color(item(tag, clicked), clicked);
        // Parentheses matter here: they make three copies of the tag, whereas braces would make a
        // vector of the two numbers 3 and tag.
        EXPECT_EQ(temps(), std::vector<int>(3, tag));
        EXPECT_EQ(undo_steps, 1);
        EXPECT_EQ(undo_object, clicked);
        // Swaps 2 and 1 (3 - 2 = 1, 3 - 1 = 2), so the clicks ask for 2, 1 and 2. With the same
        // colour again the lights would match before the command ran and the check would prove
        // nothing.
        tag = 3 - tag;
    }
    zel::menus::cm_motion_sensor(item(1, set), set);
    EXPECT_TRUE(set->has_motion_sensor());
    // The counter was last reset at the start of the loop's third round, so 2 is that round's
    // colour step plus the step for the motion sensor.
    EXPECT_EQ(undo_steps, 2);
}

// A profile whose side has no light set beside it changes nothing and takes
// no undo step; another object beeps.
TEST_F(interior_menus, ALightColourOnAProfileWithoutASetOrOnAShelfChangesNothing)
{
    auto* light = new zel::shelf_light(nullptr);
    space->add_object(light);
    const int before = light->get_light_temp();
    auto* profile = new zel::side_light_profile(nullptr);
    space->add_object(profile);
    // With colours 1 and 2, 3 - before is the one the light does not have, so a change that
    // slipped through would show.
    zel::menus::cm_light_color(item(3 - before, profile), profile);
    module_with_shelf();
    zel::menus::cm_light_color(item(3 - before, board), board);
    EXPECT_EQ(light->get_light_temp(), before);
    EXPECT_EQ(undo_steps, 0);
    // The single beep comes from the shelf. The profile is a valid object with nothing to change,
    // so it stays silent.
    EXPECT_EQ(beeps, 1);
}

// ---- Deleting ----

// A parent that refuses to delete its child.
class refusing_module : public catalogue_doubles::walled_module_double
{
public:
    // Says no and leaves the child where it is. The delete command has to go by this answer, as
    // the child still exists afterwards.
    bool delete_child(zel::object*) override { return false; }
};

// A part whose deletion marks another object for delete, as parts do that
// take something with them.
class taking_part : public zel::shelf
{
public:
    explicit taking_part(zel::object* taken) : shelf(nullptr), m_taken(taken) {}
    // The mark is set while the delete of this part is under way, so a sweep has to run after the
    // delete to find it. The marked object must still be alive at this moment, which means the
    // part has to go first.
    ~taking_part() override { m_taken->mark_for_delete(true); }

private:
    // Borrowed, not owned: marking is all this part does to it.
    zel::object* m_taken;
};

TEST_F(interior_menus, DeletingAShelfTakesOneUndoStepAndOneChangeNotice)
{
    auto* m = module_with_shelf();
    zel::menus::delete_menu_object(board);
    EXPECT_TRUE(m->get_child_objects().empty());
    EXPECT_EQ(undo_steps, 1);
    // The step is asked for without an object, since the shelf is already gone. The member starts
    // out null as well, so it is the count above that shows a step was taken.
    EXPECT_EQ(undo_object, nullptr);
    EXPECT_EQ(change_notices, 1);
    EXPECT_EQ(warnings, 0);
}

TEST_F(interior_menus, DeletingSweepsAwayWhatTheDeletionMarked)
{
    auto* m = module_with_shelf();
    // The order to follow: deleting the part marks the first shelf, the sweep then deletes that
    // shelf, and the module ends up empty although the command was given one of its two children.
    auto* part = new taking_part(board);
    ASSERT_TRUE(m->add_child_object(part));
    // The counterpart: it carries no mark and has to survive the sweep.
    auto* loose = new zel::floor_panel(nullptr);
    space->add_object(loose);
    zel::menus::delete_menu_object(part);
    EXPECT_TRUE(m->get_child_objects().empty());
    EXPECT_EQ(space->get_objects().count(loose->get_id()), 1u);
    EXPECT_EQ(undo_steps, 1);
}

TEST_F(interior_menus, AParentThatRefusesGivesTheWarningBeepAndTheUndoStepStillFollows)
{
    auto* m = new refusing_module;
    space->add_object(m);
    auto* held = new zel::shelf(nullptr);
    ASSERT_TRUE(m->add_child_object(held));
    zel::menus::delete_menu_object(held);
    // The child is still held, the refusal beep has sounded, and a step has been taken all the
    // same. A caller therefore cannot read from the undo step that the object is gone.
    EXPECT_EQ(m->get_child_objects().size(), 1u);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(undo_steps, 1);
}

TEST_F(interior_menus, ATopLevelObjectLeavesTheDesign)
{
    auto* panel = new zel::floor_panel(nullptr);
    space->add_object(panel);
    // Copied beforehand, because the panel no longer exists when the design is searched for it.
    const std::string id = panel->get_id();
    zel::menus::delete_menu_object(panel);
    EXPECT_EQ(space->get_objects().count(id), 0u);
    EXPECT_EQ(undo_steps, 1);
}

// An attachment that notes, as it goes, whether it still named a system.
class watched_attachment : public catalogue_doubles::wall_attachment_double
{
public:
    // Keeps a reference to the caller's list, which therefore has to outlive the attachment.
    explicit watched_attachment(std::vector<bool>& gone) : m_gone(gone) {}
    // Runs before the base class is torn down, so the link can still be read. A true means that
    // the attachment was deleted while it still pointed at its system.
    ~watched_attachment() override { m_gone.push_back(get_system() != nullptr); }

private:
    std::vector<bool>& m_gone;
};

TEST_F(interior_menus, ADoorSystemGoesWithBothWallAttachmentsInOneUndoStep)
{
    catalogue_doubles::door_system_fixture s = catalogue_doubles::make_door_system({8000, 8000}, 600);
    space->add_object(s.system);
    std::vector<bool> still_linked;
    // One attachment for each side; false and true are the two sides a system can hold one on.
    for (bool side : {false, true}) {
        auto* attachment = new watched_attachment(still_linked);
        space->add_object(attachment);
        s.system->set_wall_attachment(side, attachment);
    }
    // The system and its two attachments; other objects may be there as well, hence at least three
    // and not exactly three.
    ASSERT_EQ(space->get_objects().size() >= 3, true);
    zel::menus::cm_delete_by_visitor(nullptr, s.system);
    // Two entries say that both attachments were deleted, and false in each says that its link was
    // cut beforehand. A list of another length or with a true would fail alike.
    EXPECT_EQ(still_linked, (std::vector<bool>{false, false}));
    for (const auto& [id, o] : space->get_objects()) {
        EXPECT_EQ(dynamic_cast<zel::doors::system*>(o), nullptr) << id;
        EXPECT_EQ(dynamic_cast<zel::doors::wall_attachment*>(o), nullptr) << id;
    }
    // Three objects leave, but the user undoes them together and the view is refreshed once.
    EXPECT_EQ(undo_steps, 1);
    EXPECT_EQ(change_notices, 1);
}

// The deleting visitor leaves objects of other classes alone.
TEST_F(interior_menus, TheDeletingVisitorLeavesAShelfAlone)
{
    auto* m = module_with_shelf();
    // The same shelf would be deleted by delete_menu_object. This command acts through a visitor
    // that handles certain classes, and for another one it does nothing and asks for no step.
    zel::menus::cm_delete_by_visitor(nullptr, board);
    EXPECT_EQ(m->get_child_objects().size(), 1u);
    EXPECT_EQ(undo_steps, 0);
}

// ---- The menu ----

// A repository with the texts of the entries, so captions are no raw keys.
struct texts
{
    texts()
    {
        repository.set_language("English");
        for (const char* key : {"UIGEN_DELETE", "UICM_SHELF_TYPE", "ODN_SHELF", "ODN_CONSTRUCTION_SHELF",
                                "ODN_BOTTOM_SHELF", "ODN_THICKENER"}) {
            // The key is kept inside the text, so a caption shows both that it was translated and
            // from which key. A raw key on an entry would lack the prefix.
            const std::string english = std::string("text of ") + key;
            repository.add_dict_entry(new zel::dict_entry(key, "", english, "", "", "", ""));
        }
    }
    zel::translation_repository repository;
};

QMenu* submenu(QMenu& menu, const std::string& name)
{
    // Looks for the object name at any depth, since findChild is recursive by default. Callers use
    // this to reach a nested group straight from the top menu. Null when no submenu has the name.
    return menu.findChild<QMenu*>(QString::fromStdString(name));
}

QAction* entry(QMenu* parent, const char* key)
{
    // Looks at the direct entries of this one menu, not into its submenus. It compares object
    // names and not captions, so it works the same with and without translations. Null when
    // nothing matches; the parent itself must not be null.
    for (QAction* a : parent->actions()) {
        if (a->objectName() == key) {
            return a;
        }
    }
    return nullptr;
}

TEST_F(interior_menus, AShelfInAModuleOffersItsEntriesTranslatedAndItsDeleteIsOneUndoStep)
{
    texts t;
    auto* m = module_with_shelf();
    // Unlike the first shelf, this one gets the repository, which is where its menu takes the
    // captions from.
    auto* named = new zel::shelf(&t.repository);
    ASSERT_TRUE(m->add_child_object(named));
    // Type 2 is the bottom shelf, whose entry has to come out ticked. It is set before the menu is
    // built because the ticks are set during the build.
    named->set_shelf_type(2);
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(&menu, named, {}, nullptr));
    QMenu* sub = submenu(menu, "menu_" + named->class_id());
    ASSERT_NE(sub, nullptr);
    QAction* erase = entry(sub, "UIGEN_DELETE");
    ASSERT_NE(erase, nullptr);
    EXPECT_EQ(erase->text().toStdString(), "text of UIGEN_DELETE");
    QMenu* type = submenu(*sub, "UICM_SHELF_TYPE");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->title().toStdString(), "text of UICM_SHELF_TYPE");
    ASSERT_NE(entry(type, "ODN_BOTTOM_SHELF"), nullptr);
    EXPECT_TRUE(entry(type, "ODN_BOTTOM_SHELF")->isChecked());
    EXPECT_FALSE(entry(type, "ODN_SHELF")->isChecked());

    // trigger runs the connected command as a click would, so this covers the way from the entry
    // with its tag to the setter: the plain shelf's entry stores type 0.
    entry(type, "ODN_SHELF")->trigger();
    EXPECT_EQ(named->get_shelf_type(), 0);
    EXPECT_EQ(undo_steps, 1);

    erase->trigger();
    // The shelf made by module_with_shelf is left. The named one is gone and its pointer must not
    // be used below this point.
    EXPECT_EQ(m->get_child_objects().size(), 1u);
    EXPECT_EQ(undo_steps, 2);
}

// A standard wall panel on a wall: delete, the grain as far as its size
// allows it, and the side-panel option ticked; each change is one undo step
// and the panel deleted from its menu takes what hangs on it along.
TEST_F(interior_menus, AWallPanelOffersItsGrainAndItsSidePanelsAndGoesWithWhatHangsOnIt)
{
    // Set up before a wall object is made and freed again in the last line, so that the policies
    // do not stay on for the next test.
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<wall_info>});
    catalogue_rooms::add_room_walls(*space);
    auto* panel = new zel::wall_panel_std(nullptr);
    space->add_object(panel);
    panel->set_precise_placing(true);
    panel->set_position({10000, 0, 0});
    // Lengths are in tenths of a millimetre: 20000 by 12000 is the 2000 x 1200 mm panel named in
    // the message below.
    panel->set_size({20000, 12000, 440});
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(&menu, panel, {}, nullptr));
    QMenu* sub = submenu(menu, "menu_" + panel->class_id());
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(entry(sub, "UIGEN_DELETE"), nullptr);
    QMenu* grain = submenu(*sub, "UICM_MATERIAL_DIRECTION");
    ASSERT_NE(grain, nullptr);
    QAction* vertical = entry(grain, "GT_VERTICAL");
    QAction* horizontal = entry(grain, "GT_HORIZONTAL");
    ASSERT_NE(vertical, nullptr);
    ASSERT_NE(horizontal, nullptr);
    // Ticked and enabled say different things: the tick is the direction the panel has now,
    // enabled says whether the panel would fit a board in that direction.
    EXPECT_TRUE(vertical->isChecked());
    EXPECT_TRUE(vertical->isEnabled()) << "2000 x 1200 mm fits a board with the grain up";
    EXPECT_TRUE(horizontal->isEnabled());
    QAction* sides = entry(sub, "ODN_WALL_PANEL_WITH_SIDES");
    ASSERT_NE(sides, nullptr);
    EXPECT_FALSE(sides->isChecked());

    horizontal->trigger();
    // The horizontal grain is stored as the panel being rotated, the vertical one as not rotated.
    EXPECT_TRUE(panel->is_rotated());
    sides->trigger();
    EXPECT_TRUE(panel->has_sides());
    EXPECT_TRUE(panel->has_side_panel(0));
    EXPECT_EQ(undo_steps, 2);

    // Now 2700 mm wide and 700 mm high. With the grain up, the width would lie across it and no
    // board is that wide, so the vertical entry must be greyed while the horizontal one stays
    // chosen.
    panel->set_size({27000, 7000, 3220});
    // A new menu is built because ticks and greying are worked out when a menu is built; the first
    // menu still shows the earlier size.
    QMenu again;
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(&again, panel, {}, nullptr));
    QMenu* grain_again = submenu(again, "UICM_MATERIAL_DIRECTION");
    ASSERT_NE(grain_again, nullptr);
    EXPECT_FALSE(entry(grain_again, "GT_VERTICAL")->isEnabled()) << "2700 mm across the grain fits no board";
    EXPECT_TRUE(entry(grain_again, "GT_HORIZONTAL")->isChecked());
    EXPECT_TRUE(entry(submenu(again, "menu_" + panel->class_id()), "ODN_WALL_PANEL_WITH_SIDES")->isChecked());

    // Put on the front of the panel: its x of 15000 lies between the panel's 10000 and 37000, its
    // y of 3000 below the height of 7000.
    auto* spot = drawing_pieces::place<drawing_pieces::wall_spot>(*space, {15000, 3000, 440}, {450, 450, 1100});
    const std::string spot_id = spot->get_id();
    entry(submenu(again, "menu_" + panel->class_id()), "UIGEN_DELETE")->trigger();
    EXPECT_EQ(space->find_object(spot_id), nullptr);
    // The panel and the spot were the last objects of the design; the room walls put up at the
    // start are not among those listed here.
    EXPECT_TRUE(space->get_objects().empty());
    EXPECT_EQ(undo_steps, 3);

    auto* shelf = new zel::wall_shelf(nullptr);
    space->add_object(shelf);
    QMenu shelf_menu;
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(&shelf_menu, shelf, {}, nullptr));
    QMenu* shelf_sub = submenu(shelf_menu, "menu_" + shelf->class_id());
    ASSERT_NE(shelf_sub, nullptr);
    ASSERT_NE(entry(shelf_sub, "GT_RIGHT"), nullptr);
    // The shelf was made without a repository, so the caption is put together from the raw keys.
    EXPECT_EQ(entry(shelf_sub, "GT_RIGHT")->text().toStdString(), "ODN_SIDE: GT_RIGHT");
    EXPECT_FALSE(entry(shelf_sub, "GT_RIGHT")->isChecked());
    entry(shelf_sub, "GT_RIGHT")->trigger();
    // Side 1 is the right one and 0 the left one, and the entry has to switch its own side alone.
    EXPECT_TRUE(shelf->has_side(1));
    EXPECT_FALSE(shelf->has_side(0));
    EXPECT_EQ(shelf->get_height(), 1500);
    EXPECT_EQ(undo_steps, 4);

    // This shelf is not added to the design, so nobody else deletes it and the test does so itself
    // after the check. A shelf is no wall panel, hence the beep.
    zel::menus::cm_toggle_wall_panel_sides(nullptr, board = new zel::shelf(nullptr));
    EXPECT_EQ(beeps, 1);
    delete board;
    free_interior_policies();
}

// An add-on panel on a standard panel 2760 x 700 mm with the grain along it:
// delete and the grain as far as its size allows it, no side-panel entry;
// the grain is one undo step, and the add-on deleted from its menu takes
// the spot on its front along, not the one on the panel beside it.
TEST_F(interior_menus, AnAddonPanelOffersItsGrainAndGoesWithWhatHangsOnItsFront)
{
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<wall_info>});
    catalogue_rooms::add_room_walls(*space);
    auto* panel = new zel::wall_panel_std(nullptr);
    space->add_object(panel);
    panel->set_precise_placing(true);
    panel->set_position({5000, 0, 0});
    panel->set_rotated(true);
    ASSERT_TRUE(panel->set_size({27600, 7000, 440}));
    auto* addon = new zel::wall_addon_panel(nullptr);
    space->add_object(addon);
    addon->set_precise_placing(true);
    // Its depth position equals the thickness of the flat panel, so the add-on lies on the panel's
    // front. In x it runs from 5300 to 32300 and in y from 1000 to 5000, inside the panel's 5000
    // to 32600 and 0 to 7000.
    addon->set_position({5300, 1000, zel::wall_panel_std::flat_depth});
    addon->set_rotated(true);
    ASSERT_TRUE(addon->set_size({27000, 4000, zel::wall_addon_panel::thickness}));
    // Read back because the greying checked below depends on exactly this width.
    ASSERT_EQ(addon->get_width(), 27000);

    const std::string menu_name = "menu_" + addon->class_id();
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(&menu, addon, {}, nullptr));
    QMenu* sub = submenu(menu, menu_name);
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(entry(sub, "UIGEN_DELETE"), nullptr);
    EXPECT_EQ(entry(sub, "ODN_WALL_PANEL_WITH_SIDES"), nullptr) << "an add-on has no side panels";
    QMenu* grain = submenu(*sub, "UICM_MATERIAL_DIRECTION");
    ASSERT_NE(grain, nullptr);
    ASSERT_NE(entry(grain, "GT_VERTICAL"), nullptr);
    ASSERT_NE(entry(grain, "GT_HORIZONTAL"), nullptr);
    EXPECT_TRUE(entry(grain, "GT_HORIZONTAL")->isChecked());
    EXPECT_FALSE(entry(grain, "GT_VERTICAL")->isEnabled()) << "2700 mm across the grain fits no board";
    EXPECT_EQ(undo_steps, 0);

    // Down from 2700 mm to 800 mm, which fits a board across the grain, so the vertical entry
    // becomes available. The add-on now ends at x 13300 (5300 + 8000), which decides further down
    // which spot hangs on it.
    ASSERT_TRUE(addon->set_size({8000, 4000, zel::wall_addon_panel::thickness}));
    QMenu smaller;
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(&smaller, addon, {}, nullptr));
    QMenu* smaller_grain = submenu(smaller, "UICM_MATERIAL_DIRECTION");
    ASSERT_NE(smaller_grain, nullptr);
    QAction* vertical = entry(smaller_grain, "GT_VERTICAL");
    ASSERT_TRUE(vertical->isEnabled());
    vertical->trigger();
    EXPECT_FALSE(addon->is_rotated());
    EXPECT_EQ(undo_steps, 1);
    EXPECT_EQ(undo_object, addon);

    // The add-on's front is the panel's thickness plus its own; a spot has to sit at this depth to
    // hang on the add-on and not on the panel behind it.
    const int front = zel::wall_panel_std::flat_depth + zel::wall_addon_panel::thickness;
    // At x 9000 and y 2000 this spot is within the add-on (5300 to 13300, 1000 to 5000) and goes
    // with it. The next one, at x 20000 and y 5500, is outside on both axes and sits on the
    // panel's own front at 440, so it has to stay.
    auto* on_addon = drawing_pieces::place<drawing_pieces::wall_spot>(*space, {9000, 2000, front}, {450, 450, 1100});
    auto* beside = drawing_pieces::place<drawing_pieces::wall_spot>(*space, {20000, 5500, 440}, {450, 450, 1100});
    // The ids are taken while the objects still exist: after the delete, the pointers to the
    // add-on and its spot may no longer be followed, and the design is asked by id.
    const std::string on_addon_id = on_addon->get_id(), beside_id = beside->get_id(), addon_id = addon->get_id();
    entry(submenu(smaller, menu_name), "UIGEN_DELETE")->trigger();
    EXPECT_EQ(space->find_object(addon_id), nullptr);
    EXPECT_EQ(space->find_object(on_addon_id), nullptr);
    EXPECT_NE(space->find_object(beside_id), nullptr);
    // The panel carries the add-on, not the other way round, so the delete must not reach it; its
    // pointer may still be used here.
    EXPECT_NE(space->find_object(panel->get_id()), nullptr);
    EXPECT_EQ(undo_steps, 2);
    free_interior_policies();
}

// The thickener entry of a Servetto pull-out (a tie rack) carries its state and switches it.
// The rounded corner element offers its dimensions, its variants as far as
// it fits them, its blendes in the variant with blendes (never the last one
// off) and the flip; each command is one undo step.
TEST_F(interior_menus, TheRoundedElementOffersTheVariantsItFitsItsBlendesAndTheFlip)
{
    build_interior_policies({make_interior_policy<interior_info>, make_interior_policy<rundvik_info>});
    auto* element = new zel::quarter_element(nullptr);
    space->add_object(element);
    element->set_size({3000 + 440, 23490, 5000 + 440});
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(&menu, element, {}, nullptr));
    QMenu* sub = submenu(menu, "menu_" + element->class_id());
    ASSERT_NE(sub, nullptr);
    QMenu* type = submenu(*sub, "GT_TYPE");
    ASSERT_NE(type, nullptr);
    QAction* bare = entry(type, "ODN_WITHOUT_SIDES");
    QAction* sided = entry(type, "ODN_WITH_SIDES");
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(sided, nullptr);
    EXPECT_FALSE(bare->isEnabled()) << "no neighbours to hang on";
    EXPECT_TRUE(sided->isChecked());
    EXPECT_EQ(submenu(*sub, "ODN_BLENDE"), nullptr) << "only in the variant with blendes";
    ASSERT_NE(entry(sub, "UICM_CORNER_FLIP"), nullptr);
    QAction* dimensions = entry(sub, "UICMF_CAPTION");
    ASSERT_NE(dimensions, nullptr) << "the measuring dialog on the element";
    // Position matters as well as presence: the dimensions entry has to follow directly after the
    // delete entry.
    EXPECT_EQ(sub->actions().indexOf(dimensions), sub->actions().indexOf(entry(sub, "UIGEN_DELETE")) + 1);

    // Brings the element into the variant with blendes and takes the left one off, so the back one
    // is the last and its entry has to be ticked but greyed.
    element->set_variant(2);
    element->set_blende_left(false);
    QMenu again;
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(&again, element, {}, nullptr));
    QMenu* blendes = submenu(again, "ODN_BLENDE");
    ASSERT_NE(blendes, nullptr);
    QAction* left = entry(blendes, "GT_LEFT");
    QAction* back = entry(blendes, "GT_BACK");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(left->isChecked());
    EXPECT_TRUE(back->isChecked());
    EXPECT_FALSE(back->isEnabled()) << "the last blende stays";
    left->trigger();
    EXPECT_TRUE(element->has_blende_left());
    EXPECT_EQ(undo_steps, 1);
    // The entry asks for a variant with sides, and the element is already in one. It therefore
    // keeps variant 2, and the command still counts as a step.
    entry(submenu(*submenu(again, "menu_" + element->class_id()), "GT_TYPE"), "ODN_WITH_SIDES")->trigger();
    EXPECT_EQ(element->get_variant(), 2) << "tag 2 keeps the variant with blendes";
    EXPECT_EQ(undo_steps, 2);
    // Called directly with tags, as an entry would be greyed where a variant does not fit. Tag 1
    // is stored, while tag 0 is turned down and leaves variant 1.
    zel::menus::cm_quarter_element_variant(item(1, element), element);
    EXPECT_EQ(element->get_variant(), 1);
    zel::menus::cm_quarter_element_variant(item(0, element), element);
    EXPECT_EQ(element->get_variant(), 1) << "variant 0 does not fit";
    // Two more steps than before: the refused variant 0 took one too.
    EXPECT_EQ(undo_steps, 4);
    // The entry belongs to the first menu, built before the later changes. It still works, because
    // its command acts on the element and not on a state kept in the menu.
    entry(sub, "UICM_CORNER_FLIP")->trigger();
    EXPECT_TRUE(element->is_reversed());
    EXPECT_EQ(undo_steps, 5);
    // Lives on the stack and is not put in the design; it merely plays the object of the wrong
    // class for the next two commands.
    plain_object other;
    zel::menus::cm_quarter_element_blende(item(0, &other), &other);
    EXPECT_EQ(beeps, 1) << "another object";
    zel::menus::cm_quarter_element_precise(nullptr, &other);
    EXPECT_EQ(beeps, 2) << "another object";
    EXPECT_EQ(undo_steps, 5);
    // Removes the element from the design while the policies it was made under still exist; they
    // are freed in the line after.
    space->clear();
    free_interior_policies();
}

TEST_F(interior_menus, TheServettoThickenerEntryIsTickedByItsStateAndSwitchesIt)
{
    texts t;
    auto* pull_out = new zel::tie_rack(&t.repository);
    space->add_object(pull_out);
    // Has to come before the build, which is when the entry gets its tick.
    pull_out->set_has_thickener(true);
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(&menu, pull_out, {}, nullptr));
    QAction* thickener = entry(submenu(menu, "menu_" + pull_out->class_id()), "ODN_THICKENER");
    ASSERT_NE(thickener, nullptr);
    EXPECT_EQ(thickener->text().toStdString(), "text of ODN_THICKENER");
    EXPECT_TRUE(thickener->isChecked());
    thickener->trigger();
    EXPECT_FALSE(pull_out->has_thickener());
    EXPECT_EQ(undo_steps, 1);
}

// A lift 8000 wide: both thickener entries enabled; with the left one on,
// the right one is greyed (8000 - 400 is below the lift's least width) and
// the left one stays enabled and ticked. The entry switches its side only.
TEST_F(interior_menus, TheLiftsThickenerEntriesFollowItsWidthAndSwitchTheirSide)
{
    texts t;
    auto* l = new zel::lift(&t.repository);
    space->add_object(l);
    l->set_size({8000, 2000, 5000});
    // Makes sure the lift accepted the width as given, because the greying is worked out from it.
    ASSERT_EQ(l->get_size().x, 8000);
    // Builds the menu afresh, as the entries show the state at build time. QMenu::clear drops the
    // actions but leaves the submenus as children, so they are deleted by hand; otherwise the
    // search by name could find the submenu of the previous round. The pair it returns points into
    // the new menu and is void after the next call.
    const auto entries = [this, l] {
        menu.clear();
        for (QMenu* sub : menu.findChildren<QMenu*>()) {
            delete sub;
        }
        EXPECT_TRUE(zel::menus::build_catalogue_context_menu(&menu, l, {}, nullptr));
        QMenu* sub = submenu(menu, "menu_" + l->class_id());
        return std::make_pair(entry(sub, "miThickenerLeft"), entry(sub, "miThickenerRight"));
    };
    auto [left, right] = entries();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The repository knows ODN_THICKENER but not UIGEN_LEFT, so the first part is translated and
    // the side stays a raw key.
    EXPECT_EQ(left->text().toStdString(), "text of ODN_THICKENER (UIGEN_LEFT)");
    EXPECT_TRUE(left->isEnabled());
    EXPECT_TRUE(right->isEnabled());
    left->trigger();
    // Index 0 is the left side, 1 the right side.
    EXPECT_TRUE(l->has_thickener(0));
    EXPECT_FALSE(l->has_thickener(1));
    EXPECT_EQ(undo_steps, 1);
    // The earlier two pointers died with the old submenu, so both are replaced before they are
    // used again.
    std::tie(left, right) = entries();
    EXPECT_TRUE(left->isChecked());
    EXPECT_TRUE(left->isEnabled());
    EXPECT_FALSE(right->isEnabled());
}

TEST_F(interior_menus, TheSennetDoorsMenuFlipsItsHingeSideWithOneUndoStep)
{
    auto* door = new zel::glass_door_sennet(nullptr);
    space->add_object(door);
    QMenu menu;
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(&menu, door, {}, nullptr));
    QMenu* sub = submenu(menu, "menu_" + door->class_id());
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(entry(sub, "UIGEN_DELETE"), nullptr);
    QAction* flip = entry(sub, "UICM_CORNER_FLIP");
    ASSERT_NE(flip, nullptr);
    // Side 2 has no counterpart: the door keeps it, and the command takes its step none the less.
    const struct
    {
        unsigned side;
        unsigned flipped;
    } cases[] = {{0, 1}, {1, 0}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        // The one entry built above is triggered for every row, so the command must read the hinge
        // side when it runs and not when the menu is built.
        door->set_hinge_side(c.side);
        undo_steps = 0;
        flip->trigger();
        EXPECT_EQ(door->get_hinge_side(), c.flipped);
        EXPECT_EQ(undo_steps, 1);
    }
    beeps = 0;
    zel::menus::cm_flip_glass_door(nullptr, board);
    EXPECT_EQ(beeps, 1) << "another object";
}

// "UICM_EXACTPOSITION" of an extended roof: the measuring dialog works on a
// placing box in the design that starts where the roof lies; the roof takes
// what the box shows after any answer, OK keeps it in one undo step, Cancel
// and OK in error revert; the box is gone from the design before either.
TEST_F(interior_menus, TheExtendedRoofIsMeasuredAgainAndKeptOnlyAfterOk)
{
    auto* r = new zel::extended_roof(nullptr);
    space->add_object(r);
    r->set_rotation(90);
    r->set_position({3000, 23000, 1000});
    // Width and depth are chosen here, while the thickness is the roof's own, read back from it.
    r->set_size({20000, r->get_size().y, 6000});
    const vector3<int> size = r->get_size();
    int reverts = 0;
    // Replaces the fixture's hooks for this test, to check at the moment of the call what could
    // not be seen afterwards: the object concerned, and that the box has left the design.
    space->on_revert = [&](zel::object* o) {
        ++reverts;
        EXPECT_EQ(o, r);
        EXPECT_EQ(boxes_in_space(), 0) << "the box leaves the design first";
    };
    space->on_snapshot = [&](zel::object* o) {
        ++undo_steps;
        EXPECT_EQ(o, r);
        EXPECT_EQ(boxes_in_space(), 0) << "the box leaves the design first";
    };
    QMenu menu;
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(&menu, r, {}, nullptr));
    QMenu* sub = submenu(menu, "menu_" + r->class_id());
    ASSERT_NE(sub, nullptr);
    QAction* measure = entry(sub, "UICM_EXACTPOSITION");
    ASSERT_NE(measure, nullptr);
    // Answer 1 is kept with a step; 2 and 3 both lead to a revert, so a row with a step has no
    // revert and the other way round.
    const struct
    {
        int answer;
        int undo_steps;
        int reverts;
    } cases[] = {{1, 1, 0}, {2, 0, 1}, {3, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Read anew in each row: the revert hook counts but restores nothing, so the roof stays
        // where the last row put it and starts 500 further along x each time.
        const vector3<int> start = r->get_position();
        // Plays the dialog: it runs inside the command, checks the box it is given, moves and
        // sizes it as a user would, and returns the answer of the row. It captures local variables
        // by reference, so the previous dialog is put back before they go out of scope.
        const zel::roof_measure_dialog previous = zel::set_roof_measure_dialog([&](zel::placebox& box) {
            EXPECT_EQ(box.get_master(), r);
            EXPECT_EQ(box.get_object_space(), space.get());
            EXPECT_DOUBLE_EQ(box.get_rotation(), 90);
            EXPECT_EQ(box.get_position(), start);
            EXPECT_EQ(box.get_size(), r->get_size());
            box.set_position(start + vector3<int>(500, 0, 0));
            box.set_size({18000, size.y, 6500});
            return c.answer;
        });
        undo_steps = 0;
        reverts = 0;
        measure->trigger();
        zel::set_roof_measure_dialog(previous);
        // Holds for Cancel as well. The command writes the box's values to the roof first and
        // leaves it to the design's revert to bring the old state back.
        EXPECT_EQ(r->get_position(), start + vector3<int>(500, 0, 0));
        EXPECT_EQ(r->get_size(), vector3<int>(18000, size.y, 6500));
        EXPECT_TRUE(r->precise_placing());
        EXPECT_EQ(undo_steps, c.undo_steps);
        EXPECT_EQ(reverts, c.reverts);
        EXPECT_EQ(boxes_in_space(), 0);
    }

    // Without the dialog the roof stays as it is and the user hears it.
    const zel::roof_measure_dialog previous = zel::set_roof_measure_dialog(nullptr);
    // The rows above left precise placing switched on. Cleared here, it shows below whether the
    // command touched the roof.
    r->set_precise_placing(false);
    const vector3<int> position = r->get_position();
    undo_steps = 0;
    reverts = 0;
    beeps = 0;
    measure->trigger();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(r->get_position(), position);
    EXPECT_FALSE(r->precise_placing());
    // A sum of 0 means neither a step nor a revert: with no dialog there is nothing to keep and
    // nothing to take back.
    EXPECT_EQ(undo_steps + reverts, 0);
    EXPECT_EQ(boxes_in_space(), 0);
    zel::set_roof_measure_dialog(previous);

    beeps = 0;
    module_with_shelf();
    zel::menus::cm_measure_roof(nullptr, board);
    EXPECT_EQ(beeps, 1) << "another object";
}

// A bed of no line.
class plain_bed : public model_stubs::interior_object_stub<zel::stepped_bed>
{
public:
    // The stub base fills in what an interior object needs; the bed itself adds the headboard
    // height.
    plain_bed() : interior_object_stub(nullptr) {}
    // The headboard is as high as the whole bed, 4000 at the size used below.
    int get_headboard_height() const override { return get_height(); }
};

class fenn_line_bed : public model_stubs::interior_object_stub<zel::fenn_bed>
{
public:
    // Differs from the bed above in its base class alone, which is what makes the measuring
    // command pass another headboard mode.
    fenn_line_bed() : interior_object_stub(nullptr) {}
    int get_headboard_height() const override { return get_height(); }
};

// "UICM_EXACTPOSITION" of a bed: the dialog works on a placing box in the
// bed's space with the bed as master, starting at its place, turn and size,
// and may turn it; the bed takes the box's turn, place and size after any
// answer, OK keeps it in one undo step, Cancel and OK in error revert, and
// the box is gone from the design before either.
TEST_F(interior_menus, ABedIsMeasuredAgainAndKeptOnlyAfterOk)
{
    auto* bed = new plain_bed;
    space->add_object(bed);
    bed->set_position({2000, 0, 3000});
    bed->set_size({16440, 4000, 21440});
    int reverts = 0;
    // As in the roof's test, the hooks check the object and that the box is gone at the moment
    // they are called.
    space->on_revert = [&](zel::object* o) {
        ++reverts;
        EXPECT_EQ(o, bed);
        EXPECT_EQ(boxes_in_space(), 0) << "the box leaves the design first";
    };
    space->on_snapshot = [&](zel::object* o) {
        ++undo_steps;
        EXPECT_EQ(o, bed);
        EXPECT_EQ(boxes_in_space(), 0) << "the box leaves the design first";
    };
    QMenu menu;
    ASSERT_TRUE(zel::menus::build_catalogue_context_menu(&menu, bed, {}, nullptr));
    QMenu* sub = submenu(menu, "menu_" + bed->class_id());
    ASSERT_NE(sub, nullptr);
    QAction* measure = entry(sub, "UICM_EXACTPOSITION");
    ASSERT_NE(measure, nullptr);
    const struct
    {
        int answer;
        int undo_steps;
        int reverts;
    } cases[] = {{1, 1, 0}, {2, 0, 1}, {3, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const vector3<int> start = bed->get_position();
        // The turn carries over too: the revert hook restores nothing, so each row begins 90
        // degrees further than the one before.
        const double turn = bed->get_rotation();
        // A value the dialog is not given here, so the later check for 0 also proves that the
        // dialog was really run.
        int mode = -1;
        const zel::menus::bed_measure_dialog previous =
            zel::menus::set_bed_measure_dialog([&](zel::placebox& box, int headboard_mode) {
                mode = headboard_mode;
                EXPECT_EQ(box.get_master(), bed);
                EXPECT_EQ(box.get_object_space(), space.get());
                // While the dialog is open the box is part of the design, exactly one of it; in
                // the hooks above the count is back to 0.
                EXPECT_EQ(boxes_in_space(), 1);
                EXPECT_DOUBLE_EQ(box.get_rotation(), turn);
                EXPECT_EQ(box.get_position(), start);
                EXPECT_EQ(box.get_size(), bed->get_size());
                box.set_rotation(turn + 90);
                box.set_position(start + vector3<int>(500, 0, 0));
                box.set_size({18440, 4000, 21440});
                return c.answer;
            });
        undo_steps = 0;
        reverts = 0;
        measure->trigger();
        zel::menus::set_bed_measure_dialog(previous);
        EXPECT_EQ(mode, 0);
        // Turn, place and size come over together, whatever the answer. The roof's dialog left the
        // turn alone, the bed's may change it.
        EXPECT_DOUBLE_EQ(bed->get_rotation(), turn + 90);
        EXPECT_EQ(bed->get_position(), start + vector3<int>(500, 0, 0));
        EXPECT_EQ(bed->get_size(), vector3<int>(18440, 4000, 21440));
        EXPECT_TRUE(bed->precise_placing());
        // Precise placing goes with a step of 1, the finest whole one.
        EXPECT_EQ(bed->get_placement_step(), 1);
        EXPECT_EQ(undo_steps, c.undo_steps);
        EXPECT_EQ(reverts, c.reverts);
        EXPECT_EQ(boxes_in_space(), 0);
    }

    // A Fenn bed is measured without its headboard row.
    space->on_revert = [&](zel::object*) { ++reverts; };
    // The hooks set at the top expect the first bed and would fail for another, so plain counting
    // ones take over from here.
    space->on_snapshot = [&](zel::object*) { ++undo_steps; };
    auto* fenn = new fenn_line_bed;
    space->add_object(fenn);
    int fenn_mode = -1;
    const zel::menus::bed_measure_dialog before_fenn =
        zel::menus::set_bed_measure_dialog([&](zel::placebox&, int headboard_mode) {
            fenn_mode = headboard_mode;
            // Cancel: the mode handed to the dialog is all that matters here.
            return 2;
        });
    zel::menus::cm_measure_bed(nullptr, fenn);
    zel::menus::set_bed_measure_dialog(before_fenn);
    EXPECT_EQ(fenn_mode, 1);

    // Without the dialog the bed stays as it is and the user hears it.
    const zel::menus::bed_measure_dialog previous = zel::menus::set_bed_measure_dialog(nullptr);
    // A new bed, because the first one is already placed precisely and could not show that the
    // command left this setting alone.
    auto* other = new plain_bed;
    space->add_object(other);
    const vector3<int> position = other->get_position();
    undo_steps = 0;
    reverts = 0;
    beeps = 0;
    zel::menus::cm_measure_bed(nullptr, other);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(other->get_position(), position);
    EXPECT_FALSE(other->precise_placing());
    EXPECT_EQ(undo_steps + reverts, 0);
    EXPECT_EQ(boxes_in_space(), 0);
    zel::menus::set_bed_measure_dialog(previous);

    beeps = 0;
    module_with_shelf();
    zel::menus::cm_measure_bed(nullptr, board);
    EXPECT_EQ(beeps, 1) << "another object";
}

// Measured onto a neighbour's right front corner (300 along x, 200 along z),
// the roof mitres that corner in the same undo step.
TEST_F(interior_menus, AnExtendedRoofMeasuredOverANeighbourMitresItsCorner)
{
    auto* neighbour = new zel::interior_roof(nullptr);
    space->add_object(neighbour);
    // Covers x from 2000 to 12000 and z from 2000 to 6000, so its right front corner is at (12000,
    // 6000).
    neighbour->set_position({2000, 20000, 2000});
    neighbour->set_size({10000, neighbour->get_size().y, 4000});
    auto* r = new zel::extended_roof(nullptr);
    space->add_object(r);
    // Far away from the neighbour at first, so the two have no joint to begin with.
    r->set_position({30000, 20000, 20000});
    r->set_size({5000, r->get_size().y, 4000});
    // Works out the joints once before the command; the corner then has a mitre of 0, which makes
    // the later legs the command's doing.
    zel::update_roof_joints(*space);
    ASSERT_EQ(neighbour->get_board_shape().corner_mitre(3).leg_along_side(), 0);
    const zel::roof_measure_dialog previous = zel::set_roof_measure_dialog([](zel::placebox& box) {
        // From here the overlap with the neighbour's corner is 12000 - 11700 = 300 along x and
        // 6000 - 5800 = 200 along z, the two legs expected below.
        box.set_position({11700, 20000, 5800});
        return 1;
    });
    undo_steps = 0;
    zel::menus::cm_measure_roof(nullptr, r);
    zel::set_roof_measure_dialog(previous);
    EXPECT_EQ(r->get_position(), vector3<int>(11700, 20000, 5800));
    EXPECT_EQ(neighbour->get_board_shape().corner_mitre(3).leg_along_side(), 300);
    EXPECT_EQ(neighbour->get_board_shape().corner_mitre(3).leg_along_previous(), 200);
    // The joints are worked out before the step is taken. A step of their own would give 2 here,
    // and the user would have to undo twice.
    EXPECT_EQ(undo_steps, 1);
}

TEST_F(interior_menus, AnObjectOfNoInteriorClassAddsNothing)
{
    plain_object plain;
    EXPECT_FALSE(zel::menus::build_catalogue_context_menu(&menu, &plain, {}, nullptr));
    // Null is allowed and treated like an object of a foreign class: false is returned and the
    // menu is left untouched.
    EXPECT_FALSE(zel::menus::build_catalogue_context_menu(&menu, nullptr, {}, nullptr));
    EXPECT_TRUE(menu.isEmpty());
}

// An object flagged to add nothing still lets its module add its submenu.
TEST_F(interior_menus, AnObjectWithoutAMenuOfItsOwnLeavesItToItsAncestors)
{
    module_with_shelf();
    board->set_flag("FLAG_CONTEXT_MENU_NONE");
    zel::menus::build_catalogue_context_menu(&menu, board, {}, nullptr);
    EXPECT_EQ(submenu(menu, "menu_" + board->class_id()), nullptr);
}

// ---- The edge-band dialog ----

std::vector<int> faces_of(const TfEditEdgeBand& dialog)
{
    std::vector<int> faces;
    // Keeps the order of the bands, which is the order of the dialog's rows, so comparing the
    // result checks both which faces are shown and where.
    for (const zel::edge_band& band : dialog.get_bands()) {
        faces.push_back(band.get_side());
    }
    return faces;
}

TEST_F(interior_menus, TheEdgeBandDialogShowsTheFacesOfEachBoardClassInRowOrder)
{
    // One dialog for four objects in a row, so set_object has to clear away the rows of the object
    // before: four faces, four others, then one, then none.
    TfEditEdgeBand dialog(nullptr);
    zel::module_side side(nullptr);
    dialog.set_object(&side);
    EXPECT_EQ(faces_of(dialog), (std::vector<int>{100, 300, 200, 400}));
    // Row and face go together by position: face 300, the back, is second for a side and so
    // labelled in row 1, but first for a shelf, where it is labelled in row 0.
    EXPECT_EQ(dialog.lblEB[1]->text().toStdString(), "UIGEN_BACK");
    // isHidden and not isVisible, because the dialog is not shown in the test and its children
    // would count as invisible in any case.
    EXPECT_FALSE(dialog.cmbEB[3]->isHidden());

    zel::floor_panel panel(nullptr);
    dialog.set_object(&panel);
    EXPECT_EQ(faces_of(dialog), (std::vector<int>{100, 300, 500, 600}));

    zel::shelf shelf(nullptr);
    dialog.set_object(&shelf);
    EXPECT_EQ(faces_of(dialog), (std::vector<int>{300}));
    EXPECT_EQ(dialog.lblEB[0]->text().toStdString(), "UIGEN_BACK");
    for (std::size_t row : {1u, 2u, 3u}) {
        EXPECT_TRUE(dialog.lblEB[row]->isHidden()) << row;
        EXPECT_TRUE(dialog.cmbEB[row]->isHidden()) << row;
    }
    // The shelf's back band allows none and PVC, the current type selected.
    ASSERT_EQ(dialog.cmbEB[0]->count(), 2);
    EXPECT_EQ(dialog.cmbEB[0]->itemText(0).toStdString(), "UICM_EDGE_BANDING_NONE");
    EXPECT_EQ(dialog.cmbEB[0]->itemText(1).toStdString(), "UICM_EDGE_BANDING_PVC");
    EXPECT_EQ(dialog.cmbEB[0]->currentIndex(), 0);

    plain_object plain;
    dialog.set_object(&plain);
    // An object without edge bands is no error: the dialog goes empty and its first row is hidden.
    EXPECT_TRUE(dialog.get_bands().empty());
    EXPECT_TRUE(dialog.cmbEB[0]->isHidden());
}

// A choice is written at once; OK keeps it as one undo step, Cancel reverts.
TEST_F(interior_menus, TheEdgeBandCommandKeepsTheChoiceOnOkAndRevertsOnCancel)
{
    module_with_shelf();
    int reverts = 0;
    // Counts the revert without carrying it out, which is why the band is still PVC after Cancel
    // in the check below.
    space->on_revert = [&reverts](zel::object*) { ++reverts; };
    for (const int result : {TfEditEdgeBand::result_ok, TfEditEdgeBand::result_cancel}) {
        SCOPED_TRACE(result);
        // Back to none for each round; otherwise the second would begin with the band the first
        // one left.
        board->set_edge_band_type(300, 0);
        ASSERT_EQ(board->get_edge_band_type(300), 0);
        undo_steps = 0;
        reverts = 0;
        // Runs in place of the modal dialog: it selects PVC (index 1), calls the change handler by
        // hand and returns the result of the round.
        const auto previous = zel::menus::set_edge_band_dialog_runner([result](TfEditEdgeBand& dialog) {
            dialog.cmbEB[0]->setCurrentIndex(1);
            dialog.cmbEB3Change(dialog.cmbEB[0]);
            return result;
        });
        zel::menus::cm_edit_edge_band(nullptr, board);
        zel::menus::set_edge_band_dialog_runner(previous);
        EXPECT_EQ(board->get_edge_band_type(300), 1);
        // OK gives one step and no revert, Cancel no step and one revert.
        EXPECT_EQ(undo_steps, result == TfEditEdgeBand::result_ok ? 1 : 0);
        EXPECT_EQ(reverts, result == TfEditEdgeBand::result_ok ? 0 : 1);
    }
}

// ---- The amount dialog ----

// What a scripted amount dialog was shown, and what it answers.
struct amount_script
{
    int minimum = 0, maximum = 0, value = 0;
    // Stays empty unless the runner was called; tests use this as proof that no dialog was opened.
    std::string caption;
    int typed = 0;
    int result = TfSimpleAmount::result_ok;
    zel::menus::amount_dialog_runner previous;

    amount_script(int typed_value, int modal_result) : typed(typed_value), result(modal_result)
    {
        // Reads the limits, the value and the title as the command prepared them, and puts the
        // typed amount in afterwards. The runner captures this object, so a script must stay where
        // it was made, and in scope, while the command runs.
        previous = zel::menus::set_amount_dialog_runner([this](TfSimpleAmount& dialog) {
            minimum = dialog.seAmount->minimum();
            maximum = dialog.seAmount->maximum();
            value = dialog.seAmount->value();
            caption = dialog.windowTitle().toStdString();
            dialog.seAmount->setValue(typed);
            return result;
        });
    }
    // Puts the previous runner back at the end of the scope, even when an ASSERT leaves the test
    // early.
    ~amount_script() { zel::menus::set_amount_dialog_runner(previous); }
};

TEST_F(interior_menus, TheHangerAmountIsAskedFromOneToAThousandAndKeptOnOkOnly)
{
    int reverts = 0;
    space->on_revert = [&reverts](zel::object*) { ++reverts; };
    auto* hangers = new zel::clothes_hanger(nullptr);
    space->add_object(hangers);
    hangers->set_amount(3);
    {
        // In a block of its own, so that this script has given the runner back before the next one
        // takes it over.
        amount_script script(7, TfSimpleAmount::result_ok);
        zel::menus::cm_clothes_hanger_amount(nullptr, hangers);
        EXPECT_EQ(std::make_tuple(script.minimum, script.maximum, script.value), std::make_tuple(1, 1000, 3));
        EXPECT_EQ(script.caption, "ODN_CLOTHES_HANGER");
    }
    EXPECT_EQ(hangers->get_amount(), 7);
    EXPECT_EQ(undo_steps, 1);
    EXPECT_EQ(undo_object, hangers);
    {
        amount_script script(9, TfSimpleAmount::result_cancel);
        zel::menus::cm_clothes_hanger_amount(nullptr, hangers);
    }
    // The 9 typed before Cancel does not reach the hangers: unlike the edge-band dialog, this one
    // writes on OK alone. The revert is asked for nevertheless.
    EXPECT_EQ(hangers->get_amount(), 7);
    EXPECT_EQ(undo_steps, 1);
    EXPECT_EQ(reverts, 1);
}

// The holder allows max(0, (width - 800) / 840) grooves; the dialog counts
// one more than the grooves, from 1 (no groove).
TEST_F(interior_menus, TheGroovesHolderOffersOneMoreThanItsGroovesUpToItsMost)
{
    // Worked out: at width 2400, (2400 - 800) / 840 is cut down to 1 groove, so the dialog goes up
    // to 2; at 5000, 4200 / 840 gives 5 and the dialog goes up to 6. A typed 6 then means 5
    // grooves, a typed 1 none.
    const struct
    {
        int width;
        int grooves_before;
        int typed;
        int maximum;
        int grooves;
    } cases[] = {
        {2400, 0, 2, 2, 1},
        {5000, 0, 6, 6, 5},
        {5000, 0, 3, 6, 2},
        {2400, 0, 1, 2, 0}, // no groove can be kept
        {5000, 2, 1, 6, 0}, // every groove taken away
        {5000, 2, 3, 6, 2}, // OK on the value shown keeps the grooves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.grooves_before) + " " +
                     std::to_string(c.typed));
        // A new holder for each row, so that grooves from an earlier row cannot count.
        auto* holder = new zel::grooves_holder(nullptr);
        space->add_object(holder);
        holder->set_size({c.width, 2560, 4000});
        ASSERT_EQ(holder->get_size().x, c.width);
        holder->set_groove_count(c.grooves_before);
        ASSERT_EQ(holder->count_grooves(), c.grooves_before);
        undo_steps = 0;
        amount_script script(c.typed, TfSimpleAmount::result_ok);
        zel::menus::cm_grooves_holder_amount(nullptr, holder);
        EXPECT_EQ(std::make_tuple(script.minimum, script.maximum, script.value),
                  std::make_tuple(1, c.maximum, c.grooves_before + 1));
        EXPECT_EQ(holder->count_grooves(), c.grooves);
        // OK takes its step even when the count stays the same, as in the rows that end with the
        // grooves they began with.
        EXPECT_EQ(undo_steps, 1);
    }
    EXPECT_EQ(beeps, 0);
}

// A holder too narrow for a groove leaves nothing to choose (the limits 1
// and 1): a beep, no dialog, nothing stored, no undo step.
TEST_F(interior_menus, AGroovesHolderTooNarrowForAGrooveBeepsWithoutADialog)
{
    int reverts = 0;
    space->on_revert = [&reverts](zel::object*) { ++reverts; };
    auto* holder = new zel::grooves_holder(nullptr);
    space->add_object(holder);
    holder->set_size({800, 2560, 4000});
    // (800 - 800) / 840 is 0 grooves, so the dialog would go from 1 to 1.
    ASSERT_EQ(holder->get_max_grooves(), 0);
    amount_script script(5, TfSimpleAmount::result_ok);
    zel::menus::cm_grooves_holder_amount(nullptr, holder);
    EXPECT_TRUE(script.caption.empty()) << "no dialog";
    EXPECT_EQ(holder->count_grooves(), 0);
    EXPECT_EQ(undo_steps, 0);
    EXPECT_EQ(reverts, 0);
    EXPECT_EQ(beeps, 1);
}

TEST_F(interior_menus, TheAmountCommandsBeepOnAnotherObjectWithoutADialog)
{
    module_with_shelf();
    amount_script script(5, TfSimpleAmount::result_ok);
    zel::menus::cm_clothes_hanger_amount(nullptr, board);
    zel::menus::cm_grooves_holder_amount(nullptr, board);
    EXPECT_EQ(beeps, 2);
    // An empty caption means that the runner was not called: the class is checked before a dialog
    // is made.
    EXPECT_TRUE(script.caption.empty());
    EXPECT_EQ(undo_steps, 0);
}

// ---- The grip-height dialog ----

// A door front the grip hangs on: 20000 high, its bottom 1000 above the floor.
class door_front : public zel::sized_object
{
public:
    door_front() : sized_object(nullptr) {}
    object* do_clone() const override { return new door_front(*this); }
    std::string class_id() const override { return "door_front"; }
};

// A grip of no particular model.
class plain_grip : public zel::interior_grip
{
public:
    plain_grip() : interior_grip(nullptr) {}
    object* do_clone() const override { return new plain_grip(*this); }
    std::string class_id() const override { return "plain_grip"; }
};

// A door with a grip as its child, at heights chosen for the distances measured below. The door
// goes into the design and the grip into the door, so this struct deletes neither and must not
// outlive the design. The initialisers of the members run before the constructor's body, so both
// objects exist when it starts.
struct grip_on_door
{
    explicit grip_on_door(zel::object_space& space)
    {
        space.add_object(door);
        // Bottom at 1000 and height 20000 put the door's top at 21000, the number the distances
        // from the top are taken from.
        door->set_position({0, 1000, 0});
        door->set_size({5000, 20000, 190});
        EXPECT_TRUE(door->add_child_object(grip));
        grip->set_size({400, 300, 200});
        // Read back rather than assumed to be 300, so the expected distances hold for whatever
        // height the grip really took. The position set next is relative to the door: for a height
        // of 300 it is 10855 - 1000 - 150 = 9705.
        height = grip->get_size().y;
        // The grip's centre 10855 above the floor.
        grip->set_position({1000, 10855 - 1000 - height / 2, 0});
    }
    door_front* door = new door_front;
    zel::interior_grip* grip = new plain_grip;
    int height = 0;
};

TEST_F(interior_menus, TheGripDialogShowsTheDistanceOfTheChosenEndsInWholeMillimetres)
{
    grip_on_door g(*space);
    TfGripHeight dialog(nullptr, nullptr);
    dialog.set_grip(g.grip);
    // From the floor to the grip's centre at first.
    EXPECT_TRUE(dialog.rbFloor->isChecked());
    EXPECT_TRUE(dialog.rbGripCentre->isChecked());
    // 10855 tenths are 1085.5 mm; the text is cut to whole millimetres, not rounded.
    EXPECT_EQ(dialog.leDistance->text().toStdString(), "1085");
    // Each distance is the difference of two heights above the floor, in tenths of a millimetre.
    // From the door's top to the grip's centre it is 21000 - 10855 = 10145, which the edit shows
    // as 1014.
    const struct
    {
        QRadioButton* from;
        QRadioButton* to;
        int distance;
    } cases[] = {
        {dialog.rbDoorTop, dialog.rbGripCentre, 21000 - 10855},
        {dialog.rbDoorTop, dialog.rbGripTop, 21000 - 10855 - g.height / 2},
        {dialog.rbDoorBottom, dialog.rbGripBottom, 10855 - g.height / 2 - 1000},
        {dialog.rbFloor, dialog.rbGripBottom, 10855 - g.height / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from->objectName().toStdString() + " " + c.to->objectName().toStdString());
        c.from->setChecked(true);
        c.to->setChecked(true);
        // Checking a button from code does not count as a click, so the handler that works out the
        // distance is called by hand.
        dialog.rbDoorTopClick();
        EXPECT_EQ(dialog.get_distance(), c.distance);
        EXPECT_EQ(dialog.leDistance->text().toStdString(), std::to_string(c.distance / 10));
    }
}

TEST_F(interior_menus, ADistanceTypedFromTheDoorBottomToTheGripBottomPutsTheGripThere)
{
    grip_on_door g(*space);
    TfGripHeight dialog(nullptr, nullptr);
    dialog.set_grip(g.grip);
    dialog.rbDoorBottom->setChecked(true);
    dialog.rbGripBottom->setChecked(true);
    // 900 is in whole millimetres and so stands for 9000 tenths. Setting the text does not move
    // the grip; the Enter key sent next does.
    dialog.leDistance->setText("900");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key at once and not through the event loop, so the result can be
    // checked in the next line.
    QCoreApplication::sendEvent(dialog.leDistance, &enter);
    // 9000 above the door's bottom, which is itself 1000 above the floor. The position in the
    // door, checked next, is therefore 9000, and the one across the door stays at 1000.
    EXPECT_EQ(g.grip->local_to_world(vector3<int>(0, 0, 0)).y, 1000 + 9000);
    EXPECT_EQ(g.grip->get_position().y, 9000);
    EXPECT_EQ(g.grip->get_position().x, 1000);
    // Set along with the move; the test with the letter shows that it stays off when nothing is
    // moved.
    EXPECT_TRUE(g.grip->get_flag(zel::flag_grip_calc_refpos_from_pos));
    EXPECT_FALSE(g.grip->precise_placing());
    EXPECT_EQ(change_notices, 1);
    EXPECT_EQ(dialog.leDistance->text().toStdString(), "900");
}

TEST_F(interior_menus, ALetterTypedIntoTheGripDistanceChangesNothing)
{
    grip_on_door g(*space);
    const vector3<int> before = g.grip->get_position();
    TfGripHeight dialog(nullptr, nullptr);
    dialog.set_grip(g.grip);
    dialog.leDistance->setText("9a");
    dialog.leDistanceExit();
    // The text is turned down as a whole: the leading 9 is not used. It also stays in the edit as
    // typed and is not replaced by the old distance.
    EXPECT_EQ(g.grip->get_position(), before);
    EXPECT_FALSE(g.grip->get_flag(zel::flag_grip_calc_refpos_from_pos));
    EXPECT_EQ(dialog.leDistance->text().toStdString(), "9a");
    EXPECT_EQ(change_notices, 0);
}

TEST_F(interior_menus, TheGripCommandKeepsOnOkRevertsOnCancelAndIgnoresOtherObjects)
{
    grip_on_door g(*space);
    int reverts = 0;
    space->on_revert = [&reverts](zel::object*) { ++reverts; };
    std::string caption;
    // The dialogs move nothing, so the step and the revert follow from the answer alone.
    for (const int result : {TfGripHeight::result_ok, TfGripHeight::result_cancel}) {
        const auto previous =
            zel::menus::set_grip_height_dialog_runner([&caption, result](TfGripHeight& dialog) {
                caption = dialog.windowTitle().toStdString();
                return result;
            });
        zel::menus::cm_edit_grip_height(nullptr, g.grip);
        zel::menus::set_grip_height_dialog_runner(previous);
    }
    EXPECT_EQ(caption, g.grip->get_display_name());
    EXPECT_EQ(undo_steps, 1);
    EXPECT_EQ(undo_object, g.grip);
    EXPECT_EQ(reverts, 1);
    zel::menus::cm_edit_grip_height(nullptr, g.door);
    // Still one step and one revert from the loop, so the door added neither. It is ignored
    // without a beep, unlike the objects refused by the amount commands.
    EXPECT_EQ(undo_steps + reverts, 2);
    EXPECT_EQ(beeps, 0);
}

// ---- Module, divider and interior commands ----

// A board recording the band setter's calls, (face, type) each.
class recording_panel : public zel::floor_panel
{
public:
    recording_panel() : floor_panel(nullptr) {}
    bool set_edge_band_type(int face, int type) override
    {
        // Noted before the call is passed on, so a type that the panel itself turns down is seen
        // too.
        calls.emplace_back(face, type);
        return floor_panel::set_edge_band_type(face, type);
    }
    std::vector<std::pair<int, int>> calls;
};

// The tag decoded into the setter's call; a tag no entry carries beeps.
TEST_F(interior_menus, QuickEdgeBandingCallsTheSetterWithTheFaceAndTypeOfTheTag)
{
    using calls = std::vector<std::pair<int, int>>;
    // Where the earlier table looks at the band that results, this one looks at the call itself.
    // Tag 603 becomes face 600 with type 3, and 100 becomes face 100 with type 0. For a tag that
    // cannot be split this way the setter is not called at all.
    const struct
    {
        int tag;
        calls setter;
        int undo_steps;
        int beeps;
    } cases[] = {
        {301, {{300, 1}}, 1, 0},
        {603, {{600, 3}}, 1, 0},
        {100, {{100, 0}}, 1, 0},
        {404, {}, 0, 1}, // remainder 4
        {250, {}, 0, 1}, // no face 250
        {701, {}, 0, 1}, // no face 700
        {-1, {}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        auto* panel = new recording_panel;
        space->add_object(panel);
        undo_steps = 0;
        beeps = 0;
        cm_set_edge_band(item(c.tag, panel), panel);
        EXPECT_EQ(panel->calls, c.setter);
        EXPECT_EQ(undo_steps, c.undo_steps);
        EXPECT_EQ(beeps, c.beeps);
    }
}

// The base fixture with a complete interior in its design: a run, one module in it and a side next
// to the module. The module commands need a module that has an interior as its parent, which the
// modules made by module_with_shelf do not have.
struct module_commands : interior_menus
{
    void SetUp() override
    {
        // First, because it creates the design that the run is added to.
        interior_menus::SetUp();
        run = new catalogue_doubles::walled_interior_double;
        space->add_object(run);
        run->set_interior_info(&line);
        run->set_size({12000, 24000, 6000});
        m = new catalogue_doubles::walled_module_double;
        m->set_interior_info(&line);
        m->set_size({6000, 24000, 5800});
        run->insert_module(m, 0);
        // The null stands for the missing module on the side's other hand: the side closes the run
        // and belongs to one module.
        run->connect_side(new catalogue_doubles::module_side_double, nullptr, m);
        // A precondition of the tests below: without the parent the commands would beep. A fatal
        // failure in SetUp also keeps the test body from running.
        ASSERT_EQ(m->get_parent(), run);
    }
    // Lent by pointer to the run and the module. It is destroyed with this fixture before the
    // base's design would be, so the design has to be gone already when TearDown ends.
    catalogue_doubles::interior_info_double line;
    catalogue_doubles::walled_interior_double* run = nullptr;
    catalogue_doubles::walled_module_double* m = nullptr;
};

// The raster variant of the tag, then the default filling built again for
// the design's room height, the module's back panel and the interior's
// steel shelves, all in one undo step on the module.
TEST_F(module_commands, AShelfRasterBuildsTheFillingAgainInOneUndoStep)
{
    // Taken out, changed and set again on the run, as the filling is expected to get its steel
    // shelves from the interior and not from the module.
    zel::module_info record = run->get_module_info();
    record.set_has_steel_shelves(true);
    run->set_module_info(record);
    for (const int tag : {-1, 0}) {
        SCOPED_TRACE(tag);
        undo_steps = 0;
        // The module double notes the arguments of each filling. Emptied here, the list must hold
        // exactly one entry afterwards, so a filling built twice would fail.
        m->fillings.clear();
        zel::menus::cm_shelf_raster(item(tag, m), m);
        EXPECT_EQ(m->get_raster_variant(), tag);
        // The inner list is one call: the design's room height, the back panel as 1 or 0, and 1
        // for the steel shelves switched on above.
        EXPECT_EQ(m->fillings, (std::vector<std::vector<int>>{{space->get_height(), m->has_back_panel() ? 1 : 0, 1}}));
        EXPECT_EQ(undo_steps, 1);
        EXPECT_EQ(undo_object, m);
    }
    EXPECT_EQ(beeps, 0);
}

TEST_F(module_commands, ClearingAModuleTakesItsShelvesInOneUndoStep)
{
    auto* middle = new zel::shelf(nullptr);
    middle->set_size({6000, 190, 5000});
    ASSERT_TRUE(m->add_child_object(middle));
    // Within the module's height of 24000, so the shelf stands in the middle of it before it is
    // cleared away.
    middle->set_position({0, 10000, 0});
    zel::menus::cm_clear_module(nullptr, m);
    EXPECT_TRUE(find_descendants<zel::shelf>(m).empty());
    EXPECT_EQ(undo_steps, 1);
    EXPECT_EQ(undo_object, m);
}

TEST_F(module_commands, TheSlopeVariantOfTheTagIsKeptInOneUndoStep)
{
    // The 0 comes second on purpose: it replaces a stored 2, which a command that skipped 0 would
    // leave standing.
    for (const int tag : {2, 0}) {
        SCOPED_TRACE(tag);
        undo_steps = 0;
        zel::menus::cm_slope_variant(item(tag, m), m);
        EXPECT_EQ(m->get_slope_variant(), tag);
        EXPECT_EQ(undo_steps, 1);
    }
}

// The custom-heights flag goes on the interior, its sides and its modules,
// and the next time off them all, an undo step each time.
TEST_F(module_commands, CustomHeightsSwitchTheFlagOnTheInteriorItsSidesAndItsModules)
{
    const char* flag = "FLAG_HEIGHTS_NOT_ON_RASTER";
    // Makes sure there is a side, since the lambda below takes the first one without asking.
    ASSERT_EQ(run->get_sides().size(), 1u);
    // Reads the interior, its side and its module in this order, so one comparison shows whether
    // they agree.
    const auto flags = [&] {
        return std::vector<bool>{run->get_flag(flag), run->get_sides().front()->get_flag(flag), m->get_flag(flag)};
    };
    zel::menus::cm_allow_custom_heights(nullptr, run);
    EXPECT_EQ(flags(), std::vector<bool>(3, true));
    EXPECT_EQ(undo_steps, 1);
    zel::menus::cm_allow_custom_heights(nullptr, run);
    EXPECT_EQ(flags(), std::vector<bool>(3, false));
    EXPECT_EQ(undo_steps, 2);
    EXPECT_EQ(undo_object, run);
    // The module carries the flag too, but the command wants the interior itself: it beeps and the
    // step count stays at 2.
    zel::menus::cm_allow_custom_heights(nullptr, m);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(undo_steps, 2);
}

// The tag of the entry's group says across which the compartments go; the
// divider keeps the count within its limits.
TEST_F(interior_menus, TheSectionDividerTakesTheCountAcrossTheWidthOrTheDepthOfItsGroup)
{
    auto* divider = new zel::drawer_variable_section_divider(nullptr);
    space->add_object(divider);
    // Limits of 6 across the width and 3 across the depth follow from this size; the row that asks
    // for 9 relies on the 6.
    divider->set_size({6000, 800, 3000});
    ASSERT_EQ(divider->get_max_width_sections(), 6);
    ASSERT_EQ(divider->get_max_depth_sections(), 3);
    QMenu across_width;
    // The direction is not in the entry's own tag, which holds the count, but in a property of the
    // menu the entry belongs to: 0 for the width, 1 for the depth.
    across_width.setProperty("tag", 0);
    QMenu across_depth;
    across_depth.setProperty("tag", 1);
    QMenu without_tag;
    // The rows build on each other, as they share one divider: the 5 set in the first is still
    // there in the second. A count of 9 is cut to 6 and takes its step, while a group without the
    // property changes nothing and takes none.
    const struct
    {
        QMenu* group;
        int count;
        int width_sections;
        int depth_sections;
        int undo_steps;
    } cases[] = {
        {&across_width, 5, 5, 2, 1},
        {&across_depth, 3, 5, 3, 1},
        {&across_width, 9, 6, 3, 1}, // at most six across this width
        {&without_tag, 2, 6, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        undo_steps = 0;
        // Made in the group and not in the fixture's menu, so that the command can read the
        // direction from it.
        auto* entry = new quorvane::TMenuItemEx(c.group, divider);
        entry->set_tag(c.count);
        zel::menus::cm_section_divider_count(entry, divider);
        EXPECT_EQ(divider->get_width_sections(), c.width_sections);
        EXPECT_EQ(divider->get_depth_sections(), c.depth_sections);
        EXPECT_EQ(undo_steps, c.undo_steps);
    }
    module_with_shelf();
    zel::menus::cm_section_divider_count(item(2, board), board);
    // One beep in the whole test, the shelf's. The group without a tag was therefore passed over
    // in silence.
    EXPECT_EQ(beeps, 1);
}

// A module whose interior is gone (it has no parent): the module commands
// beep and change nothing, without an undo step.
TEST_F(interior_menus, AModuleCommandOnAModuleWhoseInteriorIsGoneBeepsAndChangesNothing)
{
    const struct
    {
        const char* name;
        void (*command)(QObject*, zel::object*);
    } cases[] = {
        {"shelf raster", zel::menus::cm_shelf_raster},
        {"clear", zel::menus::cm_clear_module},
        {"slope variant", zel::menus::cm_slope_variant},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* orphan = module_with_shelf();
        // The module stands directly in the design, which for an ordinary module means that its
        // interior is gone.
        ASSERT_EQ(orphan->get_parent(), nullptr);
        beeps = 0;
        undo_steps = 0;
        c.command(item(2, orphan), orphan);
        EXPECT_EQ(beeps, 1);
        EXPECT_EQ(undo_steps, 0);
        // The values are those a new module has: neither the tag 2 nor a filling reached it, and
        // its one shelf is still there, also after the clear command.
        EXPECT_TRUE(orphan->fillings.empty());
        EXPECT_EQ(orphan->get_raster_variant(), 0);
        EXPECT_EQ(orphan->get_slope_variant(), 0);
        EXPECT_EQ(orphan->get_child_objects().size(), 1u);
    }
}

// A corner module joining two runs stands in the design without a parent:
// the module commands work on it; out of the design it is left alone.
TEST_F(interior_menus, AModuleCommandWorksOnACornerModuleInTheDesignOnly)
{
    auto* corner = new catalogue_doubles::corner_module_double;
    space->add_object(corner);
    zel::menus::cm_slope_variant(item(2, corner), corner);
    EXPECT_EQ(corner->get_slope_variant(), 2);
    zel::menus::cm_shelf_raster(item(-1, corner), corner);
    // A stored -1 shows that a negative tag is a valid choice here, unlike for the edge bands.
    EXPECT_EQ(corner->get_raster_variant(), -1);
    EXPECT_EQ(undo_steps, 2);
    EXPECT_EQ(beeps, 0);

    space->remove_object(corner);
    // Taking the object out of the design does not delete it, so from here the test owns it and
    // frees it at the end, also when a check fails.
    std::unique_ptr<zel::corner_module> loose(corner);
    zel::menus::cm_slope_variant(item(0, corner), corner);
    // Still the 2 from before: outside the design the command beeps, and neither the variant nor
    // the step count moves.
    EXPECT_EQ(corner->get_slope_variant(), 2);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(undo_steps, 2);
}

// A marked object and its marked child swept together: the child goes with
// its parent and is not deleted a second time (ASan tells a second delete).
TEST_F(interior_menus, DeletingSweepsAMarkedObjectTogetherWithItsMarkedChildOnce)
{
    auto* m = new catalogue_doubles::walled_module_double;
    // The id is chosen so that the module sorts before its shelf in the design's map. The sweep
    // then meets the parent first, and deleting it takes the shelf along; a list of marked objects
    // made beforehand would still name the shelf.
    m->set_id("module");
    space->add_object(m);
    board = new zel::shelf(nullptr);
    ASSERT_TRUE(m->add_child_object(board));
    auto* loose = new zel::floor_panel(nullptr);
    space->add_object(loose);
    // The map visits the module before its shelf.
    ASSERT_LT(m->get_id(), board->get_id());
    // Kept as text, because the shelf is gone when the design is asked for it.
    const std::string shelf_id = board->get_id();
    board->mark_for_delete(true);
    m->mark_for_delete(true);
    // A third object, unmarked, is the one deleted: the sweep that follows has to pick up the
    // marked pair.
    zel::menus::delete_menu_object(loose);
    EXPECT_EQ(space->find_object(shelf_id), nullptr);
    for (const auto& [id, o] : space->get_objects()) {
        EXPECT_FALSE(o->is_marked_for_delete()) << id;
    }
    EXPECT_EQ(undo_steps, 1);
}

// OK commits a distance typed without Enter and with the focus still in the
// edit; the command then keeps it in one undo step.
TEST_F(interior_menus, TheGripDialogsOkKeepsADistanceTypedWithoutEnter)
{
    grip_on_door g(*space);
    const auto previous = zel::menus::set_grip_height_dialog_runner([](TfGripHeight& dialog) {
        dialog.rbDoorBottom->setChecked(true);
        dialog.rbGripBottom->setChecked(true);
        // Works out the distance for the newly chosen ends before the text is replaced, as it
        // would be after a real click.
        dialog.rbDoorTopClick();
        dialog.leDistance->setText("900");
        // No Enter and no change of focus comes before this, so the OK handler has to take over
        // the text itself before it closes the dialog.
        dialog.sbOK->click();
        // Hands on the result set by the OK button, so the test also shows that the click closed
        // the dialog as accepted.
        return dialog.result();
    });
    zel::menus::cm_edit_grip_height(nullptr, g.grip);
    zel::menus::set_grip_height_dialog_runner(previous);
    EXPECT_EQ(g.grip->local_to_world(vector3<int>(0, 0, 0)).y, 1000 + 9000);
    EXPECT_TRUE(g.grip->get_flag(zel::flag_grip_calc_refpos_from_pos));
    EXPECT_EQ(undo_steps, 1);
    EXPECT_EQ(undo_object, g.grip);
}

// OK on the distance as shown leaves the grip where it is (the shown
// distance is whole millimetres of a position in tenths).
TEST_F(interior_menus, TheGripDialogsOkOnTheShownDistanceMovesNothing)
{
    grip_on_door g(*space);
    const vector3<int> before = g.grip->get_position();
    TfGripHeight dialog(nullptr, nullptr);
    dialog.set_grip(g.grip);
    ASSERT_EQ(dialog.leDistance->text().toStdString(), "1085");
    // The edit shows 1085 for 10855 tenths. Taken at its word it would put the grip's centre at
    // 10850, half a millimetre lower, so a text that was not changed must not be written back.
    dialog.sbOK->click();
    EXPECT_EQ(dialog.result(), TfGripHeight::result_ok);
    EXPECT_EQ(g.grip->get_position(), before);
    // No refresh either: the grip was not set to the same place again, it was left alone.
    EXPECT_EQ(change_notices, 0);
}

} // namespace qrvtest::interior_menus_test
