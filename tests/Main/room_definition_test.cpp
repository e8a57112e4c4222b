// The room defined in the main window's stages (shown under Xvfb, its view
// drawn with OpenGL), on the real design model with
// the catalogue plug-in that has a user interface: the wall-length edits over
// the plan view, the room-height question, the stage pages with their view
// modes and undo histories, the catalogue pages with their layers, the placing
// buttons, and New, Clear room and the title through their actions.
#include "Common/collection/parts_category.h"
#include "Common/collection/subcollection.h"
#include "Main/dialogs/TfRoomHeight.h"
#include "Common/render/glrenderpanel.h"
#include "Main/collection/collection.h"
#include "Main/documents/design_model.h"
#include "Main/forms/TfMain.h"
#include "Main/interaction/room_tools.h"
#include "Main/shell/room_selector.h"
#include "Main/shell/shell_gui.h"
#include "application_fixture.h"
#include "gl_test_context.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_object.h"
#include "platform/ui/qt/tab_control.h"
#include "support/window_focus.h"
#include "window_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Main_room_definition_test {

namespace fs = std::filesystem;
using platform::ui::answer;

// A piece of furniture: what the stages and Clear room remove (obstacles
// belong to the room and stay).
class test_furniture : public zel::sized_object
{
public:
    test_furniture() : sized_object(nullptr) {}
    object* do_clone() const override { return new test_furniture; }
    std::string class_id() const override { return "test_room_furniture"; }
};

struct room_definition : shelltest::application
{
    std::unique_ptr<cls_global> global;
    std::unique_ptr<design_model> model;
    std::unique_ptr<TfMain> window;

    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        zel::get_object_factory()["test_room_furniture"] = [] { return new test_furniture; };
        shelltest::install_collection(home.collections(), "demo", "009002", "2.0.1.0", windowtest::gui_plugin);
        global = make();
        model = std::make_unique<design_model>(*global);
        global->design = model.get();
        window = std::make_unique<TfMain>(*global);
        window->FormCreate();
        window->FormShow();
        ASSERT_TRUE(global->active_collection);
        window->resize(1200, 860);
        ASSERT_TRUE(zeltest::show_exposed(*window));
        global->show_confirmations = true;
        // New shows the floor plan, not the catalogue page the plug-in starts on.
        global->start_page_index = 0;
        to_floor_plan();
    }
    void TearDown() override
    {
        if (window && !window->is_terminating()) {
            global->show_confirmations = false;
            window->FormClose();
        }
        window.reset();
        zel::get_object_factory().erase("test_room_furniture");
    }

    // As a user does: the room page, its floor-plan stage, the first picture.
    void to_floor_plan()
    {
        window->pcMainTabs->setCurrentWidget(window->tsDefineSpace);
        if (!space().get_walls().empty()) {
            ui.answer_message(answer::yes, global->translations.get_string("UIWARNING_ROOMCLEAR"));
        }
        window->pcSpaceDefinition->setCurrentWidget(window->tsBasicSpace);
        ASSERT_EQ(window->get_view_mode(), 0);
        ASSERT_FALSE(window->shell().room_selectors.empty());
        QTest::mouseClick(window->shell().room_selectors.front(), Qt::LeftButton);
        ASSERT_EQ(walls().size(), 4u);
    }

    zel::object_space& space() { return *model->get_object_space(); }
    std::vector<zel::wall*> walls()
    {
        std::vector<zel::wall*> out;
        for (const auto& [id, w] : space().get_walls()) {
            out.push_back(w);
        }
        return out;
    }
    QLineEdit* edit_of(const std::string& wall_id)
    {
        for (QLineEdit* e : window->wall_width_edits()) {
            if (e && e->objectName().toStdString() == wall_id) {
                return e;
            }
        }
        return nullptr;
    }
    void type_into(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void add_box()
    {
        auto* box = new zel::box_obstacle(&global->translations);
        box->set_position({5000, 0, 5000});
        box->set_size({3000, 5000, 3000});
        space().add_object(box);
        model->push_snapshot();
        window->update_undo_actions();
    }
    void add_furniture()
    {
        auto* piece = new test_furniture;
        piece->set_position({5000, 0, 5000});
        piece->set_size({3000, 5000, 3000});
        space().add_object(piece);
        model->push_snapshot();
        window->update_undo_actions();
    }
    int furniture()
    {
        int n = 0;
        for (zel::object* o : space().get_toplevel_objects()) {
            n += dynamic_cast<test_furniture*>(o) != nullptr;
        }
        return n;
    }
    subcollection_tabsheet& catalogue_page(std::size_t i) { return window->shell().tab_pages.at(i); }
};

TEST_F(room_definition, EveryWallHasALengthEditThatShowsItOnlyOnTheFloorPlan)
{
    ASSERT_EQ(window->wall_width_edits().size(), 4u);
    for (zel::wall* w : walls()) {
        QLineEdit* edit = edit_of(w->get_id());
        ASSERT_NE(edit, nullptr) << w->get_id();
        EXPECT_EQ(edit->text().toInt(), w->get_width() / 10);
        EXPECT_TRUE(edit->isVisible());
        EXPECT_TRUE(window->render_panel->rect().contains(edit->geometry())) << "placed on the view";
    }
    EXPECT_TRUE(window->pnlRoomHeight->isVisible());
    window->pcSpaceDefinition->setCurrentWidget(window->tsWallSpecification);
    EXPECT_FALSE(edit_of(walls().front()->get_id())->isVisible());
    EXPECT_FALSE(window->pnlRoomHeight->isVisible());
}

// The rectangle: shortening a wall by 500 mm shortens the opposite wall by as
// much and moves the start of the two after it; the fourth keeps its length.
TEST_F(room_definition, ALengthTypedWithEnterChangesTheRectangleAndMovesToTheNextWall)
{
    zel::wall* w = walls().front();
    const std::string id = w->get_id();
    zel::wall* w1 = w->next();
    zel::wall* w2 = w1->next();
    zel::wall* w3 = w2->next();
    ASSERT_EQ(w3->next(), w) << "a closed rectangle";
    const int width = w->get_width(), opposite = w2->get_width(), side = w3->get_width();
    const vector3<double> start1 = w1->get_start_point();

    type_into(edit_of(w->get_id()), QString::number(width / 10 - 500));
    EXPECT_EQ(w->get_width(), width - 5000);
    EXPECT_EQ(w2->get_width(), opposite - 5000);
    EXPECT_EQ(w3->get_width(), side);
    EXPECT_NEAR((w1->get_start_point() - start1).length(), 5000.0, 1.0);
    EXPECT_EQ(edit_of(w2->get_id())->text().toInt(), (opposite - 5000) / 10) << "every edit rewritten";
    EXPECT_EQ(window->focusWidget(), edit_of(w1->get_id())) << "the next wall's edit";
    EXPECT_TRUE(window->aUndo->isEnabled());

    // Not a number: nothing changes, the edit shows the length again.
    type_into(edit_of(w->get_id()), "12a");
    EXPECT_EQ(w->get_width(), width - 5000);
    EXPECT_EQ(edit_of(w->get_id())->text().toInt(), (width - 5000) / 10);
    // Zero: refused, the wall keeps its length; the shortest wall is 1 mm.
    type_into(edit_of(w->get_id()), "0");
    EXPECT_EQ(w->get_width(), width - 5000);
    type_into(edit_of(w->get_id()), "1");
    EXPECT_EQ(w->get_width(), 10);

    // Undo on the floor plan: the edits show the restored lengths.
    window->aUndo->trigger();
    window->aUndo->trigger();
    ASSERT_EQ(walls().size(), 4u);
    for (zel::wall* restored : walls()) {
        EXPECT_EQ(edit_of(restored->get_id())->text().toInt(), restored->get_width() / 10);
    }
    EXPECT_EQ(space().get_wall(id)->get_width(), width);
}

// Each wall-length edit takes 1 mm up to 100 m, less where the wall after
// next, which takes up the difference, would keep less than 1 mm: in the L
// room (3000, 1500, 2000, 2500, 5000, 4000 mm round the room) the first
// wall grows at most by the third's 2000 mm less 1 mm, to 4999 mm. The
// line under the focused edit names the range; a text outside is marked as
// it is typed, with the reason (the wall after next bounds it), and Enter
// refuses it: the wall stays, the focus and the text stay in the edit, the
// line keeps the reason. A length inside is taken
// and the focus moves on.
TEST_F(room_definition, AWallLengthOutsideItsRangeIsMarkedAsTypedAndRefusedWithTheReason)
{
    ASSERT_TRUE(global->translations.set_language("English"));
    ASSERT_GE(window->shell().room_selectors.size(), 3u);
    if (model->has_design_content()) {
        ui.answer_message(answer::yes, global->translations.get_string("UIWARNING_ROOMTEMPLATE"));
    }
    QTest::mouseClick(window->shell().room_selectors.at(2), Qt::LeftButton);
    ASSERT_EQ(walls().size(), 6u) << "the L room";
    zel::wall* first = nullptr;
    for (zel::wall* w : walls()) {
        if (w->get_width() == 30000 && w->next() && w->next()->get_width() == 15000) {
            first = w;
        }
    }
    ASSERT_NE(first, nullptr);
    zel::wall* third = first->next()->next();
    ASSERT_EQ(third->get_width(), 20000);
    QLineEdit* edit = edit_of(first->get_id());
    ASSERT_NE(edit, nullptr);
    QLabel* line = window->wall_range_label();
    ASSERT_NE(line, nullptr);
    const std::string note = " The wall after the next one takes up the difference and keeps at least 1 mm.";
    const auto focus_edit = [&] { return zeltest::give_focus(*window, *edit); };

    const struct
    {
        const char* typed;
        bool taken;
        const char* shown; // on the line as the text is typed
        int width;         // the first wall's after Enter, tenths
        int third_width;
    } cases[] = {
        {"5000", false, "Wall length: 5000 mm lies outside 1 to 4999 mm.", 30000, 20000},
        {"0", false, "Wall length: 0 mm lies outside 1 to 4999 mm.", 30000, 20000},
        {"-3000", false, "Wall length: A measure cannot be negative.", 30000, 20000},
        {"4999", true, "Wall length: 1 to 4999 mm", 49990, 10},
    };
    ASSERT_TRUE(focus_edit());
    EXPECT_TRUE(line->isVisible()) << "under the focused edit";
    EXPECT_EQ(line->text().toStdString(), "Wall length: 1 to 4999 mm");
    EXPECT_FALSE(line->geometry().intersects(edit->geometry())) << "beside the edit, not over it";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->property("zel_refused").toBool(), !c.taken) << "marked as typed";
        // A length outside the range says what bounds it.
        const bool outside = std::string(c.shown).find("outside") != std::string::npos;
        EXPECT_EQ(line->text().toStdString(), std::string(c.shown) + (outside ? note : ""));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(first->get_width(), c.width);
        EXPECT_EQ(third->get_width(), c.third_width);
        if (c.taken) {
            EXPECT_EQ(window->focusWidget(), edit_of(first->next()->get_id())) << "on to the next wall";
        } else {
            EXPECT_EQ(window->focusWidget(), edit) << "kept to be mended";
            EXPECT_EQ(edit->text().toStdString(), c.typed);
            EXPECT_TRUE(line->isVisible());
            EXPECT_EQ(line->text().toStdString(), std::string(c.shown) + (outside ? note : ""));
        }
    }
    // The first wall of 4999 mm may now grow by the third's 1 mm less 1 mm
    // only; shorter is taken down to 1 mm.
    ASSERT_TRUE(focus_edit());
    EXPECT_EQ(line->text().toStdString(), "Wall length: 1 to 4999 mm");
    type_into(edit, "3000");
    EXPECT_EQ(first->get_width(), 30000);
    EXPECT_EQ(third->get_width(), 20000);
}

TEST_F(room_definition, TheRoomHeightQuestionHoldsOneRangeOnOKAndOnEnter)
{
    TfRoomHeight dialog(window.get());
    int beeps = 0;
    dialog.beep = [&] { ++beeps; };
    dialog.translate_texts(global->translations);
    EXPECT_EQ(dialog.lblRoomHeight->text().toStdString(), global->translations.get_string("UIBSTLBL_MAXROOMHEIGHT"));
    dialog.set_room_height(10000);
    EXPECT_EQ(dialog.get_room_height(), 15000);
    EXPECT_EQ(dialog.eRoomHeight->text(), "1500");

    const struct
    {
        const char* typed; // millimetres
        bool enter;        // else the OK button
        bool closes;
        int height;
    } cases[] = {
        {"9000", false, false, 90000}, {"9000", true, false, 90000}, {"1000", true, false, 10000},
        {"2600", true, true, 26000},   {"8000", false, true, 80000},
    };
    const std::string not_taken = global->translations.get_string("ERR_VALUE_NOT_TAKEN");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog.setResult(0);
        beeps = 0;
        if (!c.closes) {
            // The reason with the range: "<label>: 9000 lies outside the range 1500 - 8000. It was not taken."
            ui.answer_message(answer::ok, std::string(c.typed) + " " +
                                              global->translations.get_string("ERR_VALUE_OUTSIDE") + " 1500 - 8000. " +
                                              not_taken);
        }
        dialog.eRoomHeight->setText(c.typed);
        if (c.enter) {
            QTest::keyClick(dialog.eRoomHeight, Qt::Key_Return);
        } else {
            dialog.sbOK->click();
        }
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.closes);
        EXPECT_EQ(beeps, c.closes ? 0 : 1);
        EXPECT_EQ(dialog.get_room_height(), c.height);
        EXPECT_EQ(ui.pending_answers(), 0u);
    }
    // Leaving the edit clamps; OK then closes.
    dialog.setResult(0);
    dialog.eRoomHeight->setText("9000");
    dialog.eExit();
    EXPECT_EQ(dialog.eRoomHeight->text(), "8000");
    dialog.sbOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(room_definition, ANewRoomAsksItsHeightOnlyWhenConfirmationsAreOnAndTheCollectionAsks)
{
    std::vector<int> asked;
    window->room_height_question = [&](int height) {
        asked.push_back(height);
        return 31000;
    };
    global->room_height = 90000;
    global->ask_room_height_at_start = true;
    global->show_confirmations = false;
    window->ask_room_height();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(space().get_height(), 80000) << "the stored height held to the range";
    EXPECT_EQ(window->eRoomHeight->text(), "8000");

    global->show_confirmations = true;
    window->ask_room_height();
    EXPECT_EQ(asked, std::vector<int>{80000});
    EXPECT_EQ(space().get_height(), 31000);
    for (zel::wall* w : walls()) {
        EXPECT_EQ(w->get_height(), 31000);
    }
    EXPECT_TRUE(window->pnlRoomHeight->isVisible());
}

// Forward, the stages keep the undo history: the wall edit of the floor plan
// stays one undo away; back, the work of the later stage is lost and the user
// is asked first; Cancel stays where it was.
TEST_F(room_definition, StagesSetTheViewModeAndKeepTheUndoHistory)
{
    const std::string first_wall = walls().front()->get_id();
    const int before = walls().front()->get_width();
    ASSERT_NE(before, 30000);
    type_into(edit_of(first_wall), "3000");
    ASSERT_TRUE(window->aUndo->isEnabled());

    window->pcSpaceDefinition->setCurrentWidget(window->tsWallSpecification);
    EXPECT_EQ(window->get_view_mode(), 1);
    EXPECT_TRUE(window->aUndo->isEnabled()) << "the wall edit is still one undo away";
    EXPECT_TRUE(window->aWallMeasurements->isChecked());

    window->pcSpaceDefinition->setCurrentWidget(window->tsObstacles);
    EXPECT_EQ(window->get_view_mode(), 2);
    ASSERT_TRUE(window->aUndo->isEnabled());
    window->aUndo->trigger();
    EXPECT_EQ(space().get_wall(first_wall)->get_width(), before) << "undo reaches the floor plan's edit";
    EXPECT_EQ(window->get_view_mode(), 2) << "undo changes the design, not the stage";
    ASSERT_TRUE(window->aRedo->isEnabled());
    window->aRedo->trigger();
    EXPECT_EQ(space().get_wall(first_wall)->get_width(), 30000);
    add_furniture();

    // Back to the walls: Cancel keeps the furniture and the page.
    ui.answer_message(answer::cancel, global->translations.get_string("UIWARNING_SAVEFILE"));
    window->pcSpaceDefinition->setCurrentWidget(window->tsWallSpecification);
    EXPECT_EQ(window->pcSpaceDefinition->currentWidget(), window->tsObstacles);
    EXPECT_EQ(window->get_view_mode(), 2);
    EXPECT_EQ(furniture(), 1);
    // No: the furniture goes, the walls stay.
    ui.answer_message(answer::no, global->translations.get_string("UIWARNING_SAVEFILE"));
    window->pcSpaceDefinition->setCurrentWidget(window->tsWallSpecification);
    EXPECT_EQ(window->get_view_mode(), 1);
    EXPECT_EQ(furniture(), 0);
    EXPECT_EQ(walls().size(), 4u);

    // Back to the floor plan from the walls: the room goes, so the user is
    // asked; No stays on the walls.
    add_furniture();
    ui.answer_message(answer::no, global->translations.get_string("UIWARNING_ROOMCLEAR"));
    window->pcSpaceDefinition->setCurrentWidget(window->tsBasicSpace);
    EXPECT_EQ(window->pcSpaceDefinition->currentWidget(), window->tsWallSpecification);
    EXPECT_EQ(window->get_view_mode(), 1);
    EXPECT_EQ(walls().size(), 4u);
    ui.answer_message(answer::yes, global->translations.get_string("UIWARNING_ROOMCLEAR"));
    window->pcSpaceDefinition->setCurrentWidget(window->tsBasicSpace);
    EXPECT_EQ(window->get_view_mode(), 0);
    EXPECT_TRUE(walls().empty()) << "the room is chosen anew";
    EXPECT_FALSE(window->aWallMeasurements->isChecked()) << "the floor plan's edits show the lengths";
    // The step is one undo away from the room.
    ASSERT_TRUE(window->aUndo->isEnabled());
    window->aUndo->trigger();
    EXPECT_EQ(walls().size(), 4u);
}

// A tab switch never cuts the undo history: the wall edit made on the floor
// plan is undone and redone from a catalogue page.
TEST_F(room_definition, CataloguePagesShowTheirLayersAndKeepTheUndoHistoryOfTheFloorPlan)
{
    const std::string first_wall = walls().front()->get_id();
    const int before = walls().front()->get_width();
    ASSERT_NE(before, 30000);
    type_into(edit_of(first_wall), "3000");
    ASSERT_TRUE(window->aUndo->isEnabled());
    zel::layers& layers = global->layers;
    subcollection_tabsheet& first = catalogue_page(0);
    subcollection_tabsheet& second = catalogue_page(1);
    window->pcMainTabs->setCurrentWidget(first.page);
    EXPECT_EQ(window->get_view_mode(), 2);
    EXPECT_FALSE(window->pnlRoomHeight->isVisible());
    ASSERT_TRUE(window->aUndo->isEnabled()) << "the wall edit is still one undo away";
    window->aUndo->trigger();
    EXPECT_EQ(space().get_wall(first_wall)->get_width(), before);
    ASSERT_TRUE(window->aRedo->isEnabled());
    window->aRedo->trigger();
    EXPECT_EQ(space().get_wall(first_wall)->get_width(), 30000);

    add_box();
    window->pcMainTabs->setCurrentWidget(second.page);
    EXPECT_TRUE(window->aUndo->isEnabled()) << "between catalogue pages the history stays";
    const int first_layer = first.sub->get_layer_index();
    if (first_layer > 0) {
        EXPECT_FALSE(layers.enabled(first_layer)) << "the page left hides its layer";
    }

    // A category with a layer of its own shows that layer alone (layer 0 stays).
    while (layers.size() < 5) {
        layers.register_layer("test layer " + std::to_string(layers.size()), nullptr, true, false);
    }
    for (auto& [category, sheet] : second.categories) {
        const int tag = category->get_layer_index();
        if (tag <= 0 || tag >= layers.size()) {
            continue;
        }
        layers.enable_all();
        window->pcSubTabsChange(sheet);
        for (int layer = 0; layer < layers.size(); ++layer) {
            EXPECT_EQ(layers.enabled(layer), layer == 0 || layer == tag) << "layer " << layer;
        }
    }

    // The room page shows every layer on its obstacles stage.
    window->pcMainTabs->setCurrentWidget(window->tsDefineSpace);
    EXPECT_EQ(window->pcSpaceDefinition->currentWidget(), window->tsObstacles);
    for (int layer = 0; layer < layers.size(); ++layer) {
        EXPECT_TRUE(layers.enabled(layer)) << "layer " << layer;
    }
    EXPECT_EQ(window->get_view_mode(), 2);
}

TEST_F(room_definition, TheStageButtonsStartPlacingTheirObjects)
{
    window->pcSpaceDefinition->setCurrentWidget(window->tsWallSpecification);
    room_tools& tools = window->tools();
    const int thickness = static_cast<int>(space().get_wall_thickness());
    const struct
    {
        QToolButton* button;
        mouse_handler* tool;
        int type; // of the wall object, 0 for an obstacle
    } cases[] = {
        {window->sbDoor, &tools.add_wall_objects, zel::WALL_OBJECT_DOOR},
        {window->sbWindow, &tools.add_wall_objects, zel::WALL_OBJECT_WINDOW},
        {window->SpeedButton2, &tools.add_wall_objects, zel::WALL_OBJECT_DOOR},
        {window->SpeedButton1, &tools.add_wall_objects, zel::WALL_OBJECT_WINDOW},
        {window->sbObstacle, &tools.add_obstacle, 0},
        {window->sbExtraWall, &tools.add_wall_obstacle, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        window->select_neutral_mode();
        c.button->click();
        EXPECT_EQ(window->get_mouse_handler(), c.tool);
        auto* placing = dynamic_cast<mouse_main_std_add*>(c.tool);
        ASSERT_NE(placing, nullptr);
        ASSERT_NE(placing->placed_clone(), nullptr);
        if (auto* o = dynamic_cast<zel::wall_object*>(placing->placed_clone())) {
            EXPECT_EQ(o->get_object_type(), c.type);
            if (c.type == zel::WALL_OBJECT_DOOR) {
                EXPECT_EQ(o->get_size(), vector3<int>(8500, 22500, thickness));
            }
        } else {
            EXPECT_EQ(c.type, 0);
            EXPECT_EQ(placing->placed_clone()->get_height(), space().get_height());
        }
    }
    window->select_neutral_mode();
    // A geometry obstacle needs a chosen geometry.
    window->lbGeometry->setCurrentItem(nullptr);
    window->lbGeometryDblClick();
    EXPECT_NE(window->get_mouse_handler(), &tools.add_obstacle);
}

// New with confirmations off: the first template again (and its picture
// selected), the default height, no question, a history of one state.
TEST_F(room_definition, NewRebuildsTheFirstTemplateAndShowsItChosen)
{
    auto& selectors = window->shell().room_selectors;
    ASSERT_GE(selectors.size(), 2u);
    global->ask_room_height_at_start = true;
    int asked = 0;
    window->room_height_question = [&](int h) {
        ++asked;
        return h;
    };
    QTest::mouseClick(selectors[1], Qt::LeftButton);
    ASSERT_TRUE(selectors[1]->is_selected());
    global->show_confirmations = false;
    window->aNew->trigger();
    EXPECT_TRUE(selectors[0]->is_selected());
    EXPECT_FALSE(selectors[1]->is_selected());
    EXPECT_EQ(space().get_height(), global->default_room_height);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(window->get_view_mode(), 0);
    EXPECT_EQ(window->pcSpaceDefinition->currentWidget(), window->tsBasicSpace);
    EXPECT_FALSE(window->aUndo->isEnabled());
    EXPECT_EQ(window->wall_width_edits().size(), walls().size());
}

TEST_F(room_definition, ClearRoomKeepsTheWallsAndIsOneUndoStep)
{
    window->pcSpaceDefinition->setCurrentWidget(window->tsWallSpecification);
    window->pcSpaceDefinition->setCurrentWidget(window->tsObstacles);
    add_furniture();
    window->sbRecycleBin->click();
    EXPECT_EQ(furniture(), 0);
    EXPECT_EQ(walls().size(), 4u);
    window->aUndo->trigger();
    EXPECT_EQ(furniture(), 1);
    EXPECT_EQ(window->get_view_mode(), 2);
}

TEST_F(room_definition, TheTitleNamesTheSavedFile)
{
    const std::string base = window->windowTitle().toStdString();
    EXPECT_EQ(base, global->translations.get_string("UIMF_TITLE") + ": " + global->active_collection->get_name());
    type_into(edit_of(walls().front()->get_id()), "3000");
    const fs::path folder = home.path() / "designs";
    fs::create_directories(folder);
    ui.answer_save_file((folder / "room.zelqv").string());
    window->aSave->trigger();
    EXPECT_EQ(window->windowTitle().toStdString(), base + " - room.zelqv");
    // Open asks about unsaved work first; Cancel keeps it and opens nothing.
    type_into(edit_of(walls().front()->get_id()), "3100");
    ui.answer_message(answer::cancel, global->translations.get_string("UIWARNING_SAVEFILE"));
    window->aOpen->trigger();
    EXPECT_EQ(walls().front()->get_width(), 31000);
    EXPECT_TRUE(window->is_top_view());
}

} // namespace Main_room_definition_test
