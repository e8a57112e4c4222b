// The main view's right-click menus and their commands on a real design:
// the items per class, the collection asked only for objects the program
// does not handle, the remark and guide menus, the wall colour menus and the
// colour, custom-colour and texture commands in their four modes, delete,
// doorways, measurements, the distance tool, properties and remarks.
#include "Main/interaction/TfGeometryProperties.h"
#include "Main/interaction/TfMeasureDoorway.h"
#include "Main/interaction/context_menus.h"
#include "Main/interaction/distance_tool.h"
#include "Main/interaction/menu_commands.h"
#include "Main/interaction/menu_items.h"
#include "Common/collection/col_interface.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawings_section.h"
#include "modelbase/space/geometry_obstacle.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_object.h"
#include "modelbase/space/wall_obstacle.h"
#include "modelbase/ui/input_remark_form.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "room_view_double.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tests_Main_interaction_context_menus_test {

using namespace interactiontest;
using zel::menus::menu_commands;

// The window's dialogs: a scripted answer per dialog, and a record.
struct scripted_dialogs : menu_dialogs
{
    // Runs in place of the modal loop and may work the form's controls itself; its return value is
    // taken as the dialog's result.
    std::function<int(QDialog&)> answer;
    // Stands for both measuring forms; true keeps what was entered in the copy, false drops it.
    std::function<bool(zel::placebox&)> measured;
    // Object names in the order the dialogs were asked for, cancelled ones included, since the
    // name is stored before the answer runs.
    std::vector<std::string> shown;
    std::map<std::string, zel::object_color::texture_params> textures;

    int show_modal(QDialog& dialog) override
    {
        shown.push_back(dialog.objectName().toStdString());
        // With no answer set the result is 2, which the doorway and remark commands take as a
        // cancel, so a test that forgets to script a dialog changes nothing in the design by it.
        return answer ? answer(dialog) : 2;
    }
    QWidget* dialog_owner() override { return nullptr; }
    zel::translation_repository* dialog_texts() override { return nullptr; }
    std::map<std::string, zel::object_color::texture_params>* texture_table() override { return &textures; }
    bool measure_obstacle(zel::placebox& box) override
    {
        shown.push_back("TfMeasureObstacle");
        return measured && measured(box);
    }
    bool measure_wall_object(zel::placebox& box) override
    {
        shown.push_back("TfMeasureWallObject");
        return measured && measured(box);
    }
};

// A collection that adds one item for whatever it is given.
struct recording_collection : col_interface
{
    // The clicked objects in call order, one entry per request; an empty list proves that the menu
    // was filled without asking the collection.
    std::vector<zel::object*> asked;
    refcount_ptr<printer::document> build_order_document(const std::string&) override { return {}; }
    std::vector<refcount_ptr<printer::drawings_section>> get_drawing_sections() override { return {}; }
    bool build_context_menu(QMenu* menu, zel::object* clicked, const vector3<double>&) override
    {
        asked.push_back(clicked);
        // The object name is set as well as the text because entries() reads names, not texts, for
        // items outside a submenu.
        menu->addAction("COLLECTION_ITEM")->setObjectName("COLLECTION_ITEM");
        return true;
    }
    QImage* get_logo() override { return nullptr; }
    QImage* get_splash() override { return nullptr; }
    int get_charge_percentage() override { return 0; }
    int get_price_region_id() override { return 0; }
    void set_charge_percentage(int, bool) override {}
    std::string get_text(const std::string& key) override { return key; }
    std::string get_help_file() override { return {}; }
    bool is_language_supported(const std::string&) override { return true; }
};

// Each call makes a new object, even for an id used before. Tests can therefore compare pointers
// to tell whether a wall took exactly this colour and not an equal one.
refcount_ptr<zel::object_color> colour(const char* id)
{
    return refcount_ptr<zel::object_color>(new zel::object_color(id, nullptr, 10, 20, 30, 255, 0.0, 1.0f, 0, id));
}

// Member order matters, as members are built from top to bottom and destroyed in reverse. The view
// and the dialogs must exist before the distance tool and the commands that are built from them,
// and the menu comes last so that its items go while the commands they call are still alive.
struct context_menus : ::testing::Test
{
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    scripted_view view;
    scripted_dialogs dialogs;
    mouse_distance_to_object distance{view};
    menu_commands commands{view, dialogs, distance};
    recording_collection collection;
    QMenu menu;

    // The box goes straight into the design. The pointer returned is for the test to look at and
    // click on; no test deletes it, and it must not be used after a delete command has run on it.
    zel::box_obstacle* add_box(const vector3<int>& position, const vector3<int>& size)
    {
        auto* o = new zel::box_obstacle(nullptr);
        o->set_position(position);
        o->set_size(size);
        view.space->add_object(o);
        return o;
    }
    zel::wall_obstacle* add_wall_obstacle(int width, int height)
    {
        auto* o = new zel::wall_obstacle(nullptr);
        o->set_position(vector3<int>(5000, 0, 10000));
        o->set_size(vector3<int>(width, height, 1000));
        view.space->add_object(o);
        return o;
    }
    // The window is added to the wall and not to the room, so it is found among the wall's child
    // objects and its position is checked there after measuring.
    zel::wall_object* add_window(zel::wall& w)
    {
        auto* o = new zel::wall_object(nullptr, zel::WALL_OBJECT_WINDOW);
        o->set_position(vector3<int>(5000, 10000, 0));
        o->set_size(vector3<int>(8000, 10000, 1000));
        w.add_object(o);
        return o;
    }
    // Each top-level entry: its object name, or "<title>: item, item" for a submenu.
    std::vector<std::string> entries() const
    {
        // Submenu items are each put in with a leading space, which is why expected strings read
        // "title: A B" and the item lists in the tables begin with a space. Comparing the whole
        // vector also checks the order and that nothing else is in the menu.
        std::vector<std::string> out;
        for (QAction* a : menu.actions()) {
            if (QMenu* sub = a->menu()) {
                std::string line = a->text().toStdString() + ":";
                for (QAction* item : sub->actions()) {
                    line += " " + item->objectName().toStdString();
                }
                out.push_back(line);
            } else {
                out.push_back(a->objectName().toStdString());
            }
        }
        return out;
    }
    // Looks an item up by object name. If the top-level entry at that index opens a submenu, the
    // search is made there; otherwise the whole menu is searched and the index has no further
    // effect. It must still be a valid index, so the menu may not be empty. A wrong name or item
    // class gives null.
    template <class Item = TMenuItemEx> Item* item(int submenu, const char* name)
    {
        QMenu* sub = menu.actions().at(submenu)->menu();
        return sub ? sub->findChild<Item*>(name) : menu.findChild<Item*>(name);
    }
    // Modes count from 1 and the items stand in mode order, so mode 3 is the action at index 2,
    // UICM_ROOM_THIS_PART. The result is null if the action is of another class.
    TMenuItemEx* wall_item(int submenu, int mode)
    {
        return dynamic_cast<TMenuItemEx*>(menu.actions().at(submenu)->menu()->actions().at(mode - 1));
    }
};

TEST_F(context_menus, each_room_object_gets_its_own_items_and_the_collection_is_not_asked)
{
    zel::box_obstacle* box = add_box({1000, 0, 1000}, {3000, 3000, 3000});
    zel::wall_obstacle* piece = add_wall_obstacle(30000, 25000);
    auto* mesh = new zel::geometry_obstacle(nullptr);
    view.space->add_object(mesh);
    zel::wall_object* window = add_window(view.wall("W1"));
    struct row
    {
        zel::object* clicked;
        std::string items;
    };
    // The same menu is filled again for each row without being cleared here, so the exact
    // comparison also shows that a fill removes the items of the one before.
    const row rows[] = {
        {box, " UIGEN_DELETE UIGEN_SET_DISTANCE_TO UICM_MEASUREMENTS"},
        {piece, " UIGEN_DELETE UICM_MAKE_DOORWAY UICM_REMOVE_DOORWAY"},
        {window, " UICM_MEASUREMENTS UIGEN_DELETE"},
        {mesh, " UIGEN_DELETE UIGEN_PROPERTIES UIGEN_SET_DISTANCE_TO"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.items);
        zel::menus::fill_main_context_menu(&menu, r.clicked, {}, commands, &collection);
        ASSERT_EQ(entries(), std::vector<std::string>{r.clicked->get_display_name() + ":" + r.items});
    }
    // The menu still holds the mesh's items at this point, so an empty menu means that the fill
    // cleared it and added nothing for the wall.
    zel::menus::fill_main_context_menu(&menu, &view.wall("W2"), {}, commands, &collection);
    EXPECT_TRUE(menu.actions().isEmpty()) << "a wall has no menu";
    EXPECT_TRUE(collection.asked.empty());
}

TEST_F(context_menus, a_catalogue_object_gets_only_the_collections_items)
{
    test_item* cupboard = view.add_item("cupboard", {1000, 0, 1000}, {5000, 20000, 6000});
    // This first fill leaves a collection item behind on purpose; without clearing, the second
    // fill would show two.
    zel::menus::fill_main_context_menu(&menu, view.add_item("old", {9000, 0, 1000}, {100, 100, 100}), {}, commands,
                                       &collection);
    zel::menus::fill_main_context_menu(&menu, cupboard, {}, commands, &collection);
    EXPECT_EQ(entries(), std::vector<std::string>{"COLLECTION_ITEM"}) << "the earlier items are gone";
    ASSERT_EQ(collection.asked.size(), 2u);
    EXPECT_EQ(collection.asked[1], cupboard);
}

TEST_F(context_menus, remark_items_carry_the_remark_and_the_guide_item_carries_nothing)
{
    // Two remarks are added so that the menu can be opened for index 1; index 0 could not be told
    // from a value that was never set.
    view.space->add_remark(zel::remark());
    view.space->add_remark(zel::remark());
    zel::menus::fill_main_context_menu_at(&menu, view.space.get(), 1, {}, commands);
    ASSERT_EQ(entries(), (std::vector<std::string>{"UIMFMM_EDIT", "UIGEN_DELETE"}));
    for (QAction* a : menu.actions()) {
        auto* item = dynamic_cast<TMenuItemEx_Remark*>(a);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->get_index(), 1u);
        EXPECT_EQ(item->tag(), 1);
        EXPECT_EQ(item->get_object_space(), view.space.get());
    }
    // Guides use the same item class as remarks, but index and tag stay 0. The menu was last
    // filled with remark items carrying 1, so leftovers would show up here.
    zel::menus::fill_guide_context_menu(&menu, view.space.get(), zel::guide(), {}, commands);
    ASSERT_EQ(entries(), std::vector<std::string>{"UIGEN_DELETE"});
    auto* guide_item = dynamic_cast<TMenuItemEx_Remark*>(menu.actions().at(0));
    ASSERT_NE(guide_item, nullptr);
    EXPECT_EQ(guide_item->get_index(), 0u);
    EXPECT_EQ(guide_item->tag(), 0);
}

TEST_F(context_menus, a_wall_object_in_colour_mode_gets_one_menu_for_its_wall)
{
    zel::wall_object* window = add_window(view.wall("W1"));
    zel::menus::fill_color_context_menu(&menu, window, colour("RAL1"), nullptr, commands);
    // The click was on the window, yet the title is the wall's name and the items below carry the
    // wall: the fill goes up from the clicked object through its parents until it meets a wall.
    ASSERT_EQ(entries(), std::vector<std::string>{view.wall("W1").get_display_name() +
                                                  ": UICM_WALL_THIS_PART UICM_WALL_ALL_PARTS UICM_ROOM_THIS_PART "
                                                  "UICM_ROOM_ALL_PARTS"});
    for (int mode = 1; mode <= 4; ++mode) {
        EXPECT_EQ(wall_item(0, mode)->tag(), mode);
        EXPECT_EQ(wall_item(0, mode)->get_object(), &view.wall("W1"));
    }
    zel::box_obstacle* box = add_box({1000, 0, 1000}, {3000, 3000, 3000});
    zel::menus::fill_custom_color_context_menu(&menu, box, graphics::color(1, 2, 3), nullptr, commands);
    EXPECT_TRUE(menu.actions().isEmpty()) << "no wall among the object and its parents";
}

TEST_F(context_menus, without_a_clicked_object_the_menu_is_empty_and_the_stored_values_stay)
{
    const refcount_ptr<zel::object_color> first = colour("RAL1");
    zel::menus::fill_color_context_menu(&menu, &view.wall("W1"), first, view.wall("W1").get_main_primitive(),
                                        commands);
    // Filling has two effects: it builds the items and stores the colour and the clicked face in
    // the commands for a later click. Without an object the items are removed but RAL2 must not
    // replace the stored RAL1, nor null the stored face.
    zel::menus::fill_color_context_menu(&menu, nullptr, colour("RAL2"), nullptr, commands);
    EXPECT_TRUE(menu.actions().isEmpty());
    EXPECT_EQ(commands.color.color().get(), first.get());
    EXPECT_EQ(commands.color.clicked(), view.wall("W1").get_main_primitive());
    zel::menus::fill_texture_context_menu(&menu, &view.wall("W1"), {}, "oak", graphics::texture_mode(0), false, 1.0,
                                          nullptr, commands);
    // The same rule for textures: "pine" is passed without an object, so "oak" stays stored.
    zel::menus::fill_texture_context_menu(&menu, nullptr, {}, "pine", graphics::texture_mode(0), false, 1.0,
                                          nullptr, commands);
    EXPECT_EQ(commands.texture.texture_name(), "oak");
}

TEST_F(context_menus, colour_modes_paint_this_or_all_parts_of_this_or_every_wall)
{
    struct row
    {
        int mode;
        // Tells which face of W1 was clicked. It matters in modes 1 and 3, which paint one kind of
        // face; modes 2 and 4 paint both kinds.
        bool sloped_clicked;
        // Which walls' main and sloped parts take the colour (W1, W2: main, sloped).
        bool w1_main, w1_sloped, w2_main, w2_sloped;
    };
    // Modes 1 and 2 stay on the clicked wall, 3 and 4 reach the other walls too. With the sloped
    // face clicked, mode 3 gives false, true for W1 and false, true for W2: the sloped parts of
    // both and neither main part.
    const row rows[] = {
        {1, false, true, false, false, false}, {1, true, false, true, false, false},
        {2, false, true, true, false, false},  {3, false, true, false, true, false},
        {3, true, false, true, false, true},   {4, true, true, true, true, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.mode) + (r.sloped_clicked ? " sloped" : " main"));
        // Rows share one design, so both colours of each wall are taken off first; otherwise paint
        // from an earlier row would remain on the walls.
        for (const auto& [id, w] : view.space->get_walls()) {
            w->set_color(refcount_ptr<zel::object_color>());
            w->set_sloped_color(refcount_ptr<zel::object_color>());
        }
        zel::wall& w1 = view.wall("W1");
        const refcount_ptr<zel::object_color> paint = colour("RAL9");
        zel::menus::fill_color_context_menu(
            &menu, &w1, paint, r.sloped_clicked ? static_cast<primitives::basic_object*>(w1.get_sloped_primitive())
                                                : w1.get_main_primitive(),
            commands);
        // The counter runs on over the rows, so the step is measured as a difference: one click is
        // one undo step, however many walls it paints.
        const int undo = view.undo_requests;
        wall_item(0, r.mode)->Click();
        EXPECT_EQ(view.undo_requests, undo + 1);
        // Each side is a bool: whether the wall holds this very colour object must equal the
        // table's entry, so a missing colour and an unwanted one both fail.
        EXPECT_EQ(w1.get_color().get() == paint.get(), r.w1_main);
        EXPECT_EQ(w1.get_sloped_color().get() == paint.get(), r.w1_sloped);
        EXPECT_EQ(view.wall("W2").get_color().get() == paint.get(), r.w2_main);
        EXPECT_EQ(view.wall("W2").get_sloped_color().get() == paint.get(), r.w2_sloped);
    }
}

TEST_F(context_menus, a_custom_colour_clears_the_named_colour_and_paints_the_face)
{
    zel::wall& w1 = view.wall("W1");
    zel::wall& w3 = view.wall("W3");
    // Named colours are put on both faces first, so that the test can see which of them the custom
    // colour takes away. W3 stands for the walls that were not clicked.
    for (zel::wall* w : {&w1, &w3}) {
        w->set_color(colour("RAL1"));
        w->set_sloped_color(colour("RAL1"));
    }
    const graphics::color paint(200, 100, 50);
    zel::menus::fill_custom_color_context_menu(&menu, &w1, paint, w1.get_sloped_primitive(), commands);
    // Mode 3 with the sloped face clicked: the sloped parts of W1 and W3 lose their named colour
    // and take the paint in their brush, while the main parts are left alone.
    wall_item(0, 3)->Click();
    for (zel::wall* w : {&w1, &w3}) {
        EXPECT_FALSE(w->get_sloped_color());
        EXPECT_EQ(w->get_sloped_primitive()->get_brush().get_color(), paint);
        EXPECT_TRUE(w->get_color()) << "the main faces keep their colour";
    }
    // The menu is not filled again; the item works from the paint and face stored by the fill
    // above. Mode 4 now reaches the main parts as well.
    wall_item(0, 4)->Click();
    EXPECT_FALSE(w3.get_color());
    EXPECT_EQ(w3.get_main_primitive()->get_brush().get_color(), paint);
}

TEST_F(context_menus, a_texture_on_a_foreign_face_in_mode_three_changes_nothing_but_is_an_undo_step)
{
    zel::wall& w1 = view.wall("W1");
    const std::string before = view.design_xml();
    // The menu belongs to W1 but the clicked face is W2's, so it is neither the main nor the
    // sloped part of W1 and mode 3 has no kind of part to carry to the other walls.
    zel::menus::fill_texture_context_menu(&menu, &w1, {}, "oak", graphics::texture_mode(0), false, 1.0,
                                          view.wall("W2").get_main_primitive(), commands);
    const int undo = view.undo_requests;
    wall_item(0, 3)->Click();
    EXPECT_EQ(view.design_xml(), before);
    EXPECT_EQ(view.undo_requests, undo + 1);
    // The counter-check: the same texture and mode with W1's own face does alter the design, so
    // the equality above is not just a texture that never reaches the XML.
    zel::menus::fill_texture_context_menu(&menu, &w1, {}, "oak", graphics::texture_mode(0), false, 1.0,
                                          w1.get_main_primitive(), commands);
    wall_item(0, 3)->Click();
    EXPECT_NE(view.design_xml(), before);
}

TEST_F(context_menus, delete_takes_a_wall_object_from_its_wall_and_a_free_obstacle_from_the_design)
{
    zel::wall& w1 = view.wall("W1");
    zel::wall_object* window = add_window(w1);
    zel::box_obstacle* box = add_box({1000, 0, 1000}, {3000, 3000, 3000});
    // The design keeps a bare pointer to the object under the mouse. Deleting the box has to reset
    // it, or it would point at an object that is gone.
    view.space->hover_object = box;
    zel::menus::fill_main_context_menu(&menu, window, {}, commands, &collection);
    item(0, "UIGEN_DELETE")->Click();
    EXPECT_EQ(w1.child_objects_begin(), w1.child_objects_end());
    // The id is copied before the click because the box may no longer be read afterwards; the
    // lookup by id then shows that the design has dropped it.
    const std::string id = box->get_id();
    zel::menus::fill_main_context_menu(&menu, box, {}, commands, &collection);
    item(0, "UIGEN_DELETE")->Click();
    EXPECT_EQ(view.space->find_object(id), nullptr);
    EXPECT_EQ(view.space->hover_object, nullptr);
    EXPECT_EQ(view.undo_requests, 2);
}

TEST_F(context_menus, the_guide_item_deletes_the_selected_guide_only)
{
    view.space->add_guide(zel::GUIDE_AXIS_X, 12000);
    // The guide passed in is a blank one. What the item deletes is the guide selected in the
    // design at the moment of the click, so the same item does nothing first and works once a
    // guide is selected.
    zel::menus::fill_guide_context_menu(&menu, view.space.get(), zel::guide(), {}, commands);
    menu.findChild<TMenuItemEx_Remark*>("UIGEN_DELETE")->Click();
    EXPECT_EQ(view.space->get_all_guides().size(), 1u) << "no guide selected";
    EXPECT_EQ(view.undo_requests, 0);
    view.space->set_selected_guide(view.space->get_all_guides().front());
    menu.findChild<TMenuItemEx_Remark*>("UIGEN_DELETE")->Click();
    EXPECT_TRUE(view.space->get_all_guides().empty());
    EXPECT_EQ(view.undo_requests, 1);
}

TEST_F(context_menus, removing_a_doorway_is_an_undo_step)
{
    zel::wall_obstacle* piece = add_wall_obstacle(30000, 25000);
    // The doorway is set directly on the piece, without the command, so the single undo step
    // counted below comes from the removal.
    piece->set_doorway(10000, 20000, 20000);
    zel::menus::fill_main_context_menu(&menu, piece, {}, commands, &collection);
    item(0, "UICM_REMOVE_DOORWAY")->Click();
    EXPECT_FALSE(piece->has_doorway());
    EXPECT_EQ(view.undo_requests, 1);
}

TEST_F(context_menus, a_doorway_is_kept_on_ok_and_reverted_on_cancel)
{
    zel::wall_obstacle* piece = add_wall_obstacle(30000, 25000);
    dialogs.answer = [](QDialog& d) {
        auto& doorway = dynamic_cast<TfMeasureDoorway&>(d);
        // Read before the form is shown or touched: the command opens it with a width of 10000
        // already filled in.
        EXPECT_EQ(doorway.width(), 10000);
        d.show();
        // The form has to be shown and its events handled before the mouse click is sent to its OK
        // button; the result then comes from the form's own handling of that click and not from
        // the script.
        QApplication::processEvents();
        QTest::mouseClick(doorway.sbOK, Qt::LeftButton);
        return d.result();
    };
    zel::menus::fill_main_context_menu(&menu, piece, {}, commands, &collection);
    item(0, "UICM_MAKE_DOORWAY")->Click();
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"TfMeasureDoorway"});
    EXPECT_TRUE(piece->has_doorway());
    EXPECT_EQ(view.undo_requests, 1);
    EXPECT_EQ(view.reverts, 0);

    dialogs.answer = [](QDialog&) { return 2; };
    // A cancel calls for a revert instead of an undo step, so the undo counter stays at the 1 left
    // by the OK above.
    item(0, "UICM_MAKE_DOORWAY")->Click();
    EXPECT_EQ(view.reverts, 1) << "the design returns to the last undo step";
    EXPECT_EQ(view.undo_requests, 1);

    // Called directly, since the menu of a box has no doorway item. An object that is not a wall
    // obstacle gets a beep and no form: the count of dialogs stays at the two shown before.
    commands.measurements.on_make_doorway(nullptr, add_box({1000, 0, 1000}, {3000, 3000, 3000}));
    EXPECT_EQ(view.plain_beeps, 1);
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(context_menus, measuring_an_obstacle_works_on_a_copy_and_keeps_it_only_on_ok)
{
    zel::box_obstacle* box = add_box({10000, 0, 10000}, {3000, 3000, 3000});
    bool precise_while_open = false;
    // The form gets a placebox whose master is the real box. Precise placing is read in here
    // because it is on only while the form is open and is off again whether the form was kept or
    // cancelled.
    dialogs.measured = [&](zel::placebox& copy) {
        precise_while_open = box->precise_placing();
        EXPECT_EQ(copy.get_master(), box);
        copy.set_position(vector3<int>(2000, 0, 4000));
        copy.set_size(vector3<int>(6000, 5000, 4000));
        // Both values of the copy were changed before the cancel, so the untouched box below shows
        // that the edits never went to it directly.
        return false;
    };
    zel::menus::fill_main_context_menu(&menu, box, {}, commands, &collection);
    item(0, "UICM_MEASUREMENTS")->Click();
    EXPECT_TRUE(precise_while_open);
    EXPECT_FALSE(box->precise_placing());
    EXPECT_EQ(box->get_position(), vector3<int>(10000, 0, 10000));
    EXPECT_EQ(box->get_size(), vector3<int>(3000, 3000, 3000));
    EXPECT_EQ(view.undo_requests, 0);

    dialogs.measured = [](zel::placebox& copy) {
        copy.set_position(vector3<int>(2000, 0, 4000));
        copy.set_size(vector3<int>(6000, 5000, 4000));
        // The same edits, now kept: position and size are carried over to the box and make one
        // undo step.
        return true;
    };
    item(0, "UICM_MEASUREMENTS")->Click();
    EXPECT_EQ(box->get_position(), vector3<int>(2000, 0, 4000));
    EXPECT_EQ(box->get_size(), vector3<int>(6000, 5000, 4000));
    EXPECT_FALSE(box->precise_placing());
    EXPECT_EQ(view.undo_requests, 1);
    // The copy is in the design only for the time of measuring; one left behind would stay there
    // as an extra object.
    for (auto it = view.space->get_objectmap_begin(); it != view.space->get_objectmap_end(); ++it) {
        EXPECT_EQ(dynamic_cast<zel::placebox*>(it->second), nullptr) << "no copy is left in the design";
    }
}

TEST_F(context_menus, measuring_a_wall_object_moves_it_in_its_wall)
{
    zel::wall_object* window = add_window(view.wall("W1"));
    dialogs.measured = [&](zel::placebox& copy) {
        // The copy refers to the same wall as the window, so the position entered is one in that
        // wall and can be carried over as it is.
        EXPECT_EQ(copy.get_reference(), &view.wall("W1"));
        copy.set_position(vector3<int>(7000, 9000, 0));
        return true;
    };
    zel::menus::fill_main_context_menu(&menu, window, {}, commands, &collection);
    item(0, "UICM_MEASUREMENTS")->Click();
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"TfMeasureWallObject"});
    EXPECT_EQ(window->get_position().x, 7000);
    EXPECT_EQ(window->get_position().y, 9000);
    EXPECT_EQ(view.undo_requests, 1);
}

TEST_F(context_menus, set_distance_starts_the_distance_tool_waiting_for_the_target)
{
    zel::box_obstacle* box = add_box({10000, 0, 10000}, {3000, 3000, 3000});
    zel::menus::fill_main_context_menu(&menu, box, {}, commands, &collection);
    item(0, "UIGEN_SET_DISTANCE_TO")->Click();
    EXPECT_EQ(view.dispatch.get_mouse_handler(), &distance);
    EXPECT_EQ(distance.get_state(), 1);
    // The tool must be taken out of the view before the test ends: the fixture destroys it before
    // the view, whose dispatcher would otherwise still hold a pointer to it.
    view.install(nullptr);
}

TEST_F(context_menus, properties_are_kept_on_ok_and_reverted_otherwise)
{
    auto* mesh = new zel::geometry_obstacle(nullptr);
    mesh->set_style("wood", graphics::brush(graphics::color(1, 2, 3)), graphics::pen(graphics::color(0, 0, 0)));
    view.space->add_object(mesh);
    // Starts at -1 so that a form that never opened cannot pass for an empty list; the one style
    // set on the mesh gives one material.
    int listed = -1;
    dialogs.answer = [&](QDialog& d) {
        listed = dynamic_cast<TfGeometryProperties&>(d).lbMaterials->count();
        return 1;
    };
    zel::menus::fill_main_context_menu(&menu, mesh, {}, commands, &collection);
    item(0, "UIGEN_PROPERTIES")->Click();
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(view.undo_requests, 1);
    // For this form 1 means keep and 0 leads to a revert, with no further undo step.
    dialogs.answer = [](QDialog&) { return 0; };
    item(0, "UIGEN_PROPERTIES")->Click();
    EXPECT_EQ(view.reverts, 1);
    // A box has no properties item, so the command is called directly; an object of the wrong
    // class gets a beep.
    commands.on_properties(nullptr, add_box({1000, 0, 1000}, {3000, 3000, 3000}));
    EXPECT_EQ(view.plain_beeps, 1);
}

TEST_F(context_menus, a_remark_is_edited_on_ok_only_and_deleted_as_an_undo_step)
{
    zel::remark r;
    r.set_text("Hooks");
    view.space->add_remark(r);
    zel::menus::fill_main_context_menu_at(&menu, view.space.get(), 0, {}, commands);
    dialogs.answer = [](QDialog& d) {
        // The title counts remarks from 1, so index 0 is shown as 1, and it holds the bare text
        // key, as the dialogs here offer no translations.
        EXPECT_EQ(d.windowTitle().toStdString(), "UIREMF_REMARK - 1");
        d.findChild<QPlainTextEdit*>("meRemark")->setPlainText("Coat hooks");
        // The text was changed in the form before the cancel, so the command must copy it to the
        // remark only after an OK. Unlike a cancelled doorway, nothing needs reverting, as the
        // remark itself was not touched.
        return 2;
    };
    menu.findChild<TMenuItemEx_Remark*>("UIMFMM_EDIT")->Click();
    EXPECT_EQ(view.space->get_remark(0).get_text(), "Hooks");
    EXPECT_EQ(view.undo_requests, 0);
    dialogs.answer = [](QDialog& d) {
        d.findChild<QPlainTextEdit*>("meRemark")->setPlainText("Coat hooks");
        d.findChild<QPushButton*>("sbOk")->click();
        return d.result();
    };
    menu.findChild<TMenuItemEx_Remark*>("UIMFMM_EDIT")->Click();
    EXPECT_EQ(view.space->get_remark(0).get_text(), "Coat hooks");
    EXPECT_EQ(view.undo_requests, 1);
    // The menu was filled before the edit; its items hold the remark's index and not a copy of the
    // remark, so they still work on the edited one.
    menu.findChild<TMenuItemEx_Remark*>("UIGEN_DELETE")->Click();
    EXPECT_EQ(view.space->number_of_remarks(), 0);
    EXPECT_EQ(view.undo_requests, 2);
}

} // namespace tests_Main_interaction_context_menus_test
