// The shell's work on the main window: catalogue pages, collection menus and
// exports, the feedback panel, the assistants switch, and the room-template
// pictures with the application of a template.
#include "Common/collection/parts_category.h"
#include "Main/shell/room_selector.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "Main/app/app_database.h"
#include "platform/db/database.h"
#include "window_fixture.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace Main_shell_gui_test {

using windowtest::shell_window;
namespace fs = std::filesystem;

// The tests drive the shell through the shell_window fixture, which supplies the tabs, menus,
// feedback panel and design that the shell works on. A test calls start() first, with a plug-in of
// its choice or none, and then the shell's build, bind or load step, since later calls use what
// these steps leave behind. Results are read from the widgets, from the shared global state and
// from what the design recorded, such as plans and snapshots. Questions to the user are answered
// in advance through ui. Menus are compared as lists of captions, with "-" for a separator.
QStringList texts_of(const QMenu& menu)
{
    QStringList texts;
    for (QAction* action : menu.actions()) {
        texts << (action->isSeparator() ? "-" : action->text());
    }
    return texts;
}

TEST_F(shell_window, OnePagePerSubcollectionAfterTheWindowsOwnPage)
{
    start();
    shell->build_subcollection_tabs();
    // The window's own page comes first, so tab i belongs to tab_pages[i - 1]: the doors are tab 2
    // and tab_pages[1].
    ASSERT_EQ(tabs.count(), 4);
    EXPECT_EQ(tabs.widget(1)->objectName(), "SUBCOL_1_INTERIORS");
    EXPECT_EQ(tabs.widget(2)->objectName(), "SUBCOL_2_DOORS");
    EXPECT_EQ(tabs.widget(3)->objectName(), "SUBCOL_3_TURNING_DOORS");
    ASSERT_EQ(shell->tab_pages.size(), 3u);
    // The start-up extension names the doors.
    EXPECT_EQ(global->start_page_index, 2);
    // These settings come from the start-up extension too. With the plug-in that lacks it,
    // start_in_front_view ends up true instead.
    EXPECT_FALSE(global->ask_room_height_at_start);
    EXPECT_TRUE(shell->use_perspective_projection);
    EXPECT_FALSE(shell->start_in_front_view);
    EXPECT_EQ(global->default_room_height, 26000);

    const subcollection_tabsheet& doors = shell->tab_pages[1];
    ASSERT_EQ(doors.categories.size(), 3u);
    EXPECT_EQ(doors.category_tabs->count(), 3);
    EXPECT_EQ(doors.category_tabs->currentIndex(), 1); // the subcollection's default category
    EXPECT_EQ(doors.category_tabs->tabText(0), "Doors");
    EXPECT_EQ(doors.categories[2].second->property("Tag").toInt(), 3);
    // Tab colours: the extension's active colour, the default inactive one, black captions.
    EXPECT_EQ(doors.category_tabs->colored_bar()->colors().active, QColor(0xFF, 0xF4, 0xE8));
    EXPECT_EQ(doors.category_tabs->colored_bar()->colors().inactive, zel::ui::to_qcolor(UI::clTabLvl2Inactive));
    EXPECT_EQ(doors.category_tabs->colored_bar()->colors().highlighted_active,
              zel::ui::to_qcolor(UI::clManufacturerOnlyBackground));
    EXPECT_EQ(doors.category_tabs->colored_bar()->colors().font, QColor(Qt::black));
}

TEST_F(shell_window, CategoryFramesSitOnPanelsOfTheCategorysWidth)
{
    start();
    shell->build_subcollection_tabs();
    // A category pairs the parts_category in first with the sheet that shows it in second.
    const subcollection_tabsheet& turning = shell->tab_pages[2];
    ASSERT_EQ(turning.categories.size(), 2u);
    parts_category& wide = *turning.categories[1].first;
    QWidget* frame = wide.get_frame();
    ASSERT_NE(frame, nullptr);
    // The frame's parent is the panel inside the scroll area. It takes the category's width of
    // 1200, and the frame is stretched to match.
    EXPECT_EQ(frame->parentWidget()->width(), 1200);
    EXPECT_EQ(frame->width(), 1200); // widened to its panel
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    auto* scroller = turning.categories[1].second->findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->horizontalScrollBar()->singleStep(), 22);

    const subcollection_tabsheet& interiors = shell->tab_pages[0];
    ASSERT_EQ(interiors.categories.size(), 3u);
    // This category has no frame, yet its sheet still gets a scroll area, with a bare panel 400
    // wide and the Tag -1.
    QWidget* empty_sheet = interiors.categories[2].second;
    auto* empty_scroller = empty_sheet->findChild<QScrollArea*>();
    ASSERT_NE(empty_scroller, nullptr);
    EXPECT_EQ(empty_scroller->widget()->width(), 400);
    EXPECT_TRUE(empty_scroller->widget()->children().isEmpty());
    EXPECT_EQ(empty_sheet->property("Tag").toInt(), -1);
}

TEST_F(shell_window, ShowingACategoryReachesTheMainWindow)
{
    start();
    std::vector<QWidget*> shown;
    // The hook is set before the pages are built, so it may already be called during the build.
    shell->on_category_shown = [&](QWidget* sheet) { shown.push_back(sheet); };
    shell->build_subcollection_tabs();
    const subcollection_tabsheet& doors = shell->tab_pages[1];
    // Drops what building the pages reported, so that only the switch below is counted.
    shown.clear();
    // Page 1 is current after the build, so 2 is a real change; choosing the current page again
    // would give no signal.
    doors.category_tabs->setCurrentIndex(2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], doors.categories[2].second);
}

TEST_F(shell_window, WithoutACollectionOnlyTheWindowsOwnPageStays)
{
    // An empty plug-in name starts the window without a collection.
    start("");
    shell->build_subcollection_tabs();
    EXPECT_EQ(tabs.count(), 1);
    EXPECT_TRUE(shell->tab_pages.empty());
    EXPECT_EQ(global->start_page_index, 0);
}

TEST_F(shell_window, AnExtensionOfAnotherKindCountsAsAbsent)
{
    // The plain test plug-in hands out "ext_collection_ui" as an object of another kind.
    start(shelltest::plugin_complete);
    shell->build_subcollection_tabs();
    // The pages do not depend on the extension: all three are built, and only the colour and the
    // start-up view fall back to defaults.
    ASSERT_EQ(shell->tab_pages.size(), 3u);
    EXPECT_EQ(shell->tab_pages[0].category_tabs->colored_bar()->colors().active,
              zel::ui::to_qcolor(UI::clTabLvl2Active));
    EXPECT_TRUE(shell->start_in_front_view);
}

TEST_F(shell_window, StartUpPageAndPagesShownByTheStartUpStep)
{
    start();
    shell->build_subcollection_tabs();
    // Undoes the start page that the build chose and hides the last tab, so both checks below
    // depend on the start-up step alone.
    global->start_page_index = 0;
    tabs.setTabVisible(3, false);
    shell->apply_startup_subcollection();
    EXPECT_EQ(global->start_page_index, 2);
    EXPECT_TRUE(tabs.isTabVisible(3));
}

TEST_F(shell_window, CollectionItemsGoToTheEndsOfTheirMenusOnce)
{
    start();
    shell->add_collection_menu_items();
    // The second call must find the items already there and add nothing.
    shell->add_collection_menu_items();
    EXPECT_EQ(texts_of(*menus[4]), QStringList({"Tools item", "Catalogue settings..."}));
    EXPECT_EQ(texts_of(*menus[5]), QStringList({"Help item", "Catalogue price list"}));
    // The menus the collection has no items for keep their single entry.
    for (int i : {0, 1, 2, 3}) {
        EXPECT_EQ(menus[i]->actions().size(), 1) << i;
    }
    shell->remove_collection_menu_items();
    EXPECT_EQ(texts_of(*menus[4]), QStringList({"Tools item"}));
    // Removing twice must leave the window's own items alone.
    shell->remove_collection_menu_items();
    // An item added in between shows that the collection's items go to the end as it is at the
    // time of adding, not to a remembered position.
    menus[4]->addAction("Added later");
    shell->add_collection_menu_items();
    EXPECT_EQ(texts_of(*menus[4]), QStringList({"Tools item", "Added later", "Catalogue settings..."}));
    EXPECT_TRUE(global->main_menu_items_added);
}

TEST_F(shell_window, ExportsFollowASeparatorWithTheirPositionsAsTags)
{
    start();
    std::vector<int> run;
    // Records the tag handed over, in place of a real export.
    shell->run_export = [&](int tag) { run.push_back(tag); };
    shell->bind_menu_extensions();
    const QList<QAction*> items = export_menu.actions();
    // Two items of the window's own, the separator and two exports make five.
    ASSERT_EQ(items.size(), 5);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[2]->objectName(), "ExportSeparator");
    EXPECT_EQ(items[3]->text(), "Parts list (XML)...");
    // The tag is the export's position in export_names, not in the menu: the item at menu position
    // 4 has tag 1 and so stands for EXPORT_CUTLIST.
    EXPECT_EQ(items[3]->property("Tag").toInt(), 0);
    EXPECT_EQ(items[4]->property("Tag").toInt(), 1);
    items[4]->trigger();
    EXPECT_EQ(run, std::vector<int>({1}));
    EXPECT_EQ(global->export_names, (std::vector<std::string>{"EXPORT_PARTS", "EXPORT_CUTLIST"}));
    EXPECT_TRUE(global->adjust_room_available);
    EXPECT_NE(shell->adjust_room_extension, nullptr);
}

TEST_F(shell_window, WithoutExportsOrMenusNothingIsAdded)
{
    // This plug-in offers no exports, menu items or room adjustment, so the export menu keeps its
    // two items and gets no separator either.
    start(shelltest::plugin_complete);
    shell->add_collection_menu_items();
    shell->bind_menu_extensions();
    EXPECT_EQ(export_menu.actions().size(), 2);
    EXPECT_FALSE(global->main_menu_items_added);
    EXPECT_FALSE(global->adjust_room_available);
}

TEST_F(shell_window, FeedbackShowsOnlyWhenEnabledAndRemembersWhatItWasGiven)
{
    start();
    // A fixed pointer position makes the panel's place predictable: from (100, 200) it goes to
    // (110, 130), which is 10 to the right and 70 up.
    shell->last_mouse_position = [] { return QPoint(100, 200); };
    view.show();
    shell->show_feedback(2, true, "Too deep for this wall", "");
    EXPECT_FALSE(feedback->isVisible());
    // The text is remembered even while feedback is switched off.
    EXPECT_EQ(global->feedback_text, "Too deep for this wall");

    shell->set_feedback_enabled(true);
    shell->show_feedback(2, true, "Too deep for this wall", "");
    EXPECT_TRUE(feedback->isVisible());
    EXPECT_EQ(feedback->pos(), QPoint(110, 130));
    // The kind picks the background: 2 gives red here, and 1 gives yellow below.
    EXPECT_EQ(feedback->palette().color(QPalette::Window), QColor(Qt::red));
    // The same text again was recorded while hidden: only placed and shown, not rewritten.
    EXPECT_EQ(feedback_text->toPlainText(), "");

    shell->show_feedback(1, true, "Place it against a wall", "");
    EXPECT_EQ(feedback_text->toPlainText(), "Place it against a wall");
    EXPECT_EQ(feedback->palette().color(QPalette::Window), QColor(Qt::yellow));

    shell->show_feedback(1, false, "", "");
    EXPECT_FALSE(feedback->isVisible());
    shell->set_feedback_enabled(false);
    EXPECT_FALSE(feedback->isVisible());
}

// Counts the paint events the watched widgets receive.
class paint_counter : public QObject
{
public:
    // The counter is installed as an event filter on each widget given, so paints of their child
    // widgets are not counted unless those are listed too.
    explicit paint_counter(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* w : widgets) {
            w->installEventFilter(this);
        }
    }
    int paints = 0;

protected:
    // Only looks on: the base class returns false, so the widgets still receive their events.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The panel stands over the OpenGL view, which is drawn anew under each of
// its repaints: the same feedback given again (as each move of the pointer
// gives it) paints neither the panel nor the view under it, while a new
// text, kind or picture and the panel shown again are painted at once.
// The feedback panel shown over the view on the screen, its paints done.
class feedback_paints : public shell_window
{
protected:
    // Waits until the view is exposed, since a window is not painted before that, and ends by
    // running the pending events, so that a counter made afterwards starts without leftover
    // paints.
    void show_over_view()
    {
        start();
        shell->last_mouse_position = [] { return QPoint(100, 200); };
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        shell->set_feedback_enabled(true);
        shell->show_feedback(2, true, "Too deep for this wall", "");
        QCoreApplication::processEvents();
    }
};

TEST_F(feedback_paints, TheSameFeedbackGivenAgainPaintsNothing)
{
    // A failed ASSERT in the helper only returns from the helper, so this check is needed to stop
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(show_over_view());
    ASSERT_TRUE(feedback->isVisible());

    // The view is watched along with the panel, because a repaint of the panel would also draw the
    // view beneath it.
    paint_counter counter({&view, feedback});
    shell->show_feedback(2, true, "Too deep for this wall", "");
    shell->show_feedback(2, true, "Too deep for this wall", "");
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0) << "the same feedback given again";

    struct change
    {
        const char* what;
        int kind;
        const char* text;
    };
    // The rows build on each other and must keep their order: the first changes only the text, the
    // second only the kind from 2 to 1, and the third changes neither but follows a switch off and
    // on.
    for (const change& c : {change{"a new text", 2, "Place it against a wall"},
                            change{"a new kind", 1, "Place it against a wall"},
                            change{"shown again after switched off", 1, "Place it against a wall"}}) {
        // The step is chosen by the row's description, so the two texts must stay equal.
        if (std::string(c.what) == "shown again after switched off") {
            shell->set_feedback_enabled(false);
            shell->set_feedback_enabled(true);
            // Runs the paints caused by hiding the panel, so that they are not counted as those of
            // the feedback shown next.
            QCoreApplication::processEvents();
        }
        counter.paints = 0;
        shell->show_feedback(c.kind, true, c.text, "");
        QCoreApplication::processEvents();
        EXPECT_GT(counter.paints, 0) << c.what;
        EXPECT_EQ(feedback_text->toPlainText(), c.text) << c.what;
    }
}

// A new feedback given on a move that the view redraws for (a refused part's
// reason beside its ghost) is painted with the view in one paint, not first
// in a paint of its own that draws the view under it too.
TEST_F(feedback_paints, ANewFeedbackIsPaintedWithTheViewsRedraw)
{
    ASSERT_NO_FATAL_FAILURE(show_over_view());

    // Not painted on its own at once: with the view, when the event loop comes round.
    paint_counter counter({feedback});
    shell->show_feedback(2, true, "Place it against a wall", "");
    // The event loop has not run since the call, so a paint counted here would have been made
    // inside show_feedback.
    EXPECT_EQ(counter.paints, 0);
    // update() only queues a repaint. Qt handles the pending repaints of a window together, so the
    // panel is painted once.
    view.update();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(feedback_text->toPlainText(), "Place it against a wall");
}

TEST_F(shell_window, AFeedbackPictureIsShownHiddenOrLogged)
{
    start();
    view.show();
    shell->set_feedback_enabled(true);
    zeltest::temp_dir dir("feedback");
    const std::string good = (dir.path() / "hint.png").string();
    const std::string broken = (dir.path() / "broken.png").string();
    QImage(16, 16, QImage::Format_RGB32).save(QString::fromStdString(good));
    // This file exists but holds no image, which is a different case from the missing file: only
    // this one is checked for a log entry.
    zeltest::write_file(broken, "no picture");

    shell->show_feedback(0, true, "Hint", good);
    EXPECT_TRUE(feedback_picture->isVisible());
    shell->show_feedback(0, true, "Hint", (dir.path() / "missing.png").string());
    EXPECT_FALSE(feedback_picture->isVisible());
    // Capturing starts after the missing picture, so the message found belongs to the broken one.
    shelltest::log_capture log;
    shell->show_feedback(0, true, "Hint", broken);
    EXPECT_TRUE(log.contains("[1] Failed to load image: " + broken));
    // A picture that cannot be loaded does not hold back the text.
    EXPECT_TRUE(feedback->isVisible());
}

// The plug-in reads the manager's switch when it is told: the manager is
// switched first, the assistants are evaluated after the plug-in's answer.
TEST_F(shell_window, TheAssistantsSwitchTellsThePlugInOnlyOnAChangeAfterTheManager)
{
    start();
    using messages_fn = const std::vector<std::string>* (*)();
    // Looks up a function of the loaded plug-in that gives the messages it has received.
    auto messages = plugin_function<messages_fn>("zel_gui_test_messages");
    ASSERT_NE(messages, nullptr);
    // Lets the design note how many messages had arrived at each of its calls. "on after 0
    // messages" followed by "eval after 1 messages" thus proves that the message came between the
    // two.
    design.plugin_messages = [messages] { return messages()->size(); };
    // Starts from a known state, so that switching off is no change and must send nothing.
    global->use_assistants = false;
    shell->set_use_assistants(false);
    EXPECT_TRUE(messages()->empty());
    EXPECT_TRUE(design.assistants.empty());
    shell->set_use_assistants(true);
    EXPECT_EQ(*messages(), std::vector<std::string>({"ZEL2_TOGGLE_ASSISTANTS"}));
    EXPECT_EQ(design.assistants, std::vector<std::string>({"on after 0 messages", "eval after 1 messages"}));
    shell->set_use_assistants(false);
    EXPECT_EQ(design.assistants, std::vector<std::string>({"on after 0 messages", "eval after 1 messages",
                                                           "off after 1 messages", "eval after 2 messages"}));
}

TEST_F(shell_window, TemplatePicturesStandInARowAndTheFirstIsSelected)
{
    start();
    shell->load_room_templates();
    ASSERT_EQ(shell->room_selectors.size(), 4u);
    // The pictures stand 100 apart after a margin of 5, and the row's width is 4 x 100 = 400.
    const int lefts[] = {5, 105, 205, 305};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shell->room_selectors[i]->x(), lefts[i]);
        EXPECT_EQ(shell->room_selectors[i]->y(), 0);
        EXPECT_EQ(shell->room_selectors[i]->is_selected(), i == 0);
    }
    EXPECT_EQ(rooms->width(), 400);
    EXPECT_EQ(shell->current_room_template, shell->room_selectors[0]);
    EXPECT_EQ(shell->default_room_template, shell->room_selectors[0]);
}

TEST_F(shell_window, AClickOnAnEmptyDesignAppliesTheTemplateAndLeavesAnUndoStep)
{
    start();
    shell->load_room_templates();
    global->room_height = 24000;
    // Calls the click handler directly, with the picture itself as the sender.
    shell->room_selectors[2]->OnClick(shell->room_selectors[2]);
    EXPECT_TRUE(shell->room_selectors[2]->is_selected());
    EXPECT_FALSE(shell->room_selectors[0]->is_selected());
    EXPECT_EQ(shell->current_room_template, shell->room_selectors[2]);
    ASSERT_EQ(design.plans.size(), 1u);
    EXPECT_EQ(design.plans[0].walls.size(), 6u); // the L-shaped room
    // The plan takes its height from the global room height set above.
    EXPECT_EQ(design.plans[0].height, 24000);
    EXPECT_EQ(design.snapshots, 1);
}

TEST_F(shell_window, AClickOverADesignAsksFirst)
{
    start();
    shell->load_room_templates();
    design.content = true;
    // The answer must be in place before the click, because the question is asked inside it.
    ui.answer_message(platform::ui::answer::no, "replaced by the chosen floor plan");
    shell->room_selectors[1]->OnClick(shell->room_selectors[1]);
    EXPECT_TRUE(design.plans.empty());
    EXPECT_EQ(design.snapshots, 0);
    // Refusing leaves the earlier choice in force, so the current template still matches the
    // design.
    EXPECT_EQ(shell->current_room_template, shell->room_selectors[0]);

    ui.answer_message(platform::ui::answer::yes, "replaced by the chosen floor plan");
    shell->room_selectors[1]->OnClick(shell->room_selectors[1]);
    EXPECT_EQ(design.plans.size(), 1u);
    EXPECT_EQ(design.snapshots, 1);
    EXPECT_EQ(shell->current_room_template, shell->room_selectors[1]);
}

TEST_F(shell_window, TheCollectionScalesTheTemplate)
{
    // Set before start(), so the scale is in place from the moment the collection is loaded.
    shelltest::scoped_env scale("ZEL_TEST_ROOM_SCALE", "1.5");
    start();
    shell->load_room_templates();
    // Applies the current template, which is the first one after loading, without a click.
    shell->apply_room_template(25000);
    ASSERT_EQ(design.plans.size(), 1u);
    EXPECT_EQ(design.plans[0].walls[0].x2, 60000); // 40000 x 1.5
    EXPECT_EQ(design.plans[0].walls[1].y2, 45000); // 30000 x 1.5
    // The cameras stay over the unscaled rectangle.
    EXPECT_EQ(design.plans[0].plan_camera_position, vector3<double>(20000, 45000, 14000));
}

TEST_F(shell_window, WithoutTemplatesNothingIsApplied)
{
    start();
    // Both tables exist but hold no rows. This is a valid database without templates and must not
    // be taken for an unreadable one.
    const fs::path empty = home.path() / "empty.sqlite";
    {
        platform::db::database db(empty, platform::db::open_mode::create);
        db.execute("CREATE TABLE Room (RoomID TEXT, RoomNr INTEGER)");
        db.execute("CREATE TABLE Wall (RoomID TEXT, WallID TEXT, X1 INT, Y1 INT, X2 INT, Y2 INT, "
                   "ConnectWall1 TEXT, ConnectWall2 TEXT)");
    }
    // The inner block has closed the database by now, so the file is complete when it is opened
    // again here.
    global->app_database = std::make_unique<TdmZEL>(empty);
    shell->load_room_templates();
    EXPECT_TRUE(shell->room_selectors.empty());
    EXPECT_EQ(shell->current_room_template, nullptr);
    // With no current template there is nothing to apply, and the call must return without making
    // a plan.
    shell->apply_room_template(25000);
    EXPECT_TRUE(design.plans.empty());
}

TEST_F(shell_window, UnreadableTemplatesStopTheStart)
{
    start();
    const fs::path broken = home.path() / "broken.sqlite";
    {
        platform::db::database db(broken, platform::db::open_mode::create);
        db.execute("CREATE TABLE Room (RoomID TEXT, RoomNr INTEGER)");
        // There is a room but no Wall table, so reading the room's walls fails.
        db.execute("INSERT INTO Room VALUES ('A', 1)");
    }
    global->app_database = std::make_unique<TdmZEL>(broken);
    ui.answer_message(platform::ui::answer::ok, "Unable to load rooms.");
    shell->load_room_templates();
    // The shell asks for the end of the program through a flag, which lets the test go on and
    // check that no pictures were left.
    EXPECT_TRUE(global->terminate_requested);
    EXPECT_TRUE(shell->room_selectors.empty());
}

TEST_F(shell_window, AdjustingTheRoomMarksItAndAsksTheCollection)
{
    start();
    using calls_fn = int (*)();
    // The plug-in counts its own calls, which shows that the request got through to the
    // collection.
    auto calls = plugin_function<calls_fn>("zel_gui_test_adjust_room_calls");
    ASSERT_NE(calls, nullptr);
    // Must come before adjust_room(), as this is the step that finds the collection's extension
    // for it.
    shell->bind_menu_extensions();
    shell->adjust_room();
    EXPECT_EQ(design.readjusted, 1);
    EXPECT_EQ(calls(), 1);
}

} // namespace Main_shell_gui_test
