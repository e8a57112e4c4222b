// The door-system dialogs on the screen, on Rundvik rolling systems of the
// test door style: the user's clicks and keys on the subgroup, door
// properties, system properties, re-entered heights, blende height, ceiling
// reducers and light rail dialogs, what OK and Cancel leave in the design
// (the undo step or the return to it that the design is asked for), bad
// text refused and told, and every dialog translated and within 1366 x 768.
#include "../doors/chain_room.h"
#include "../doubles/doubles.h"
#include "../frames/catalogue_texts.h"
#include "../frames/window_helpers.h"
#include "support/display.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/dialogs/blende_height_form.h"
#include "catalogue/dialogs/ceiling_reducers_form.h"
#include "catalogue/dialogs/door_properties_form.h"
#include "catalogue/dialogs/edit_sizes_forms.h"
#include "catalogue/dialogs/edit_sizes_frame.h"
#include "catalogue/dialogs/edit_subgroups_form.h"
#include "catalogue/dialogs/light_rail_form.h"
#include "catalogue/dialogs/list_edit.h"
#include "catalogue/dialogs/position_frames.h"
#include "catalogue/dialogs/reenter_system_height_form.h"
#include "catalogue/dialogs/system_properties_form.h"
#include "catalogue/dialogs/wall_attachment_form.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/editing/system_cm_dispatcher.h"
#include "catalogue/part_base/deviation.h"
#include "catalogue/part_base/refusal_beep.h"
#include "graphics/primitives/arrow.h"
#include "modelbase/translation_repository.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"
#include "platform/ui/scripted_user_interaction_gtest.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace catalogue_dialogs_door_dialogs_window_test {

using namespace frametest;
using namespace zel::doors;

// Finds a control by type and object name anywhere below parent. A missing one is reported here by
// name and comes back as null. EXPECT is used because gtest's ASSERT macros cannot stand in a
// function that returns a value, so the caller goes on after the failure.
template <class T> T* child(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(name);
    EXPECT_TRUE(found) << "no control " << name;
    return found;
}

// Runs act in the modal dialog once it is shown; a dialog still open after
// act is a failure, and is closed.
void in_dialog(std::function<void(QDialog&)> act, int waited_ms = 0)
{
    // Must be called before the call that opens the dialog: that call blocks in the dialog's own
    // event loop, and the timer fires inside it. act is copied into the timer, but what act
    // captures by reference has to live until the dialog is closed, which holds when the opening
    // call follows in the same scope.
    QTimer::singleShot(10, [act, waited_ms] {
        // A modal widget that is not a QDialog gives null here and counts as no dialog yet, so the
        // polling goes on.
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (modal && modal->isVisible() && QTest::qWaitForWindowExposed(modal)) {
            modal->activateWindow();
            (void)QTest::qWaitForWindowActive(modal, 500);
            // act usually closes the dialog. The QPointer turns null if the dialog is destroyed
            // meanwhile, so the check after act never touches a dead object.
            QPointer<QDialog> shown(modal);
            act(*modal);
            if (shown && shown->isVisible()) {
                ADD_FAILURE() << "the dialog " << shown->objectName().toStdString() << " stayed open";
                // Ends the dialog's event loop, so that the test reports the failure and goes on
                // instead of waiting for a user. It also catches an ASSERT that left act early,
                // before its closing click.
                shown->reject();
            }
        } else if (waited_ms < 5000) {
            // Each poll adds 10 to waited_ms, so the search gives up after about 500 polls. Time
            // spent waiting for a window to be exposed is not counted.
            in_dialog(act, waited_ms + 10);
        } else {
            ADD_FAILURE() << "no modal dialog was shown";
        }
    });
}

// Replaces the text key by key, so the edit's change signals fire as they do for a user, starting
// with the emptied field. Neither Tab nor Enter is sent: where a dialog takes a value only when
// the field is left, the test has to send that key itself.
void type_into(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Goes through a real mouse click rather than QAbstractButton::click(), so the event reaches the
// button the way a user's does.
void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
}

// Aims at the indicator near the left edge. A box stretched by its layout can be much wider than
// its label, and a click in its middle may then fall where the box does not react.
void click_box(QAbstractButton* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Shared by most of the tests below: a room whose undo and revert requests and refusal beeps are
// recorded instead of acted on. Because a revert is only noted down, whatever a dialog wrote while
// it was open is still in the design after Cancel, and a test can look at it there.
struct door_dialogs : ::testing::Test
{
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        read_catalogue_translations(catalogue_translations);
        catalogue_translations.set_language("English");
        // Notes the object the undo step was asked for. The tests compare these pointers to see
        // that one edit makes one step, on the right object.
        room.space.on_snapshot = [this](zel::object* o) { snapshots.push_back(o); };
        room.space.on_revert = [this](zel::object* o) { reverts.push_back(o); };
        // The beep hook is global to the program and this one captures the fixture, so the earlier
        // hook is kept and put back in TearDown.
        previous_beep = zel::set_refusal_beep([this] { ++beeps; });
    }
    void TearDown() override
    {
        zel::set_refusal_beep(previous_beep);
        catalogue_translations.clear();
    }

    // The dialog fits the screen and shows no text key; its picture is kept.
    static void look_at(QDialog& dialog, const std::string& name)
    {
        // frameGeometry includes the title bar and borders the window system adds, so look_at is
        // called with the dialog already on the screen.
        EXPECT_LE(dialog.frameGeometry().width(), 1366) << name;
        EXPECT_LE(dialog.frameGeometry().height(), 768) << name;
        EXPECT_EQ(key_like_texts(dialog), std::vector<std::string>{}) << name;
        keep_picture(dialog, "door_dialog_" + name);
    }

    chain_room::room room;
    std::vector<zel::object*> snapshots;
    // Objects whose return to the last undo step was asked for, in order. Unless a test replaces
    // on_revert, nothing is really read back.
    std::vector<zel::object*> reverts;
    int beeps = 0;
    std::function<void()> previous_beep;
};

// ---- Subgroups ----

TEST_F(door_dialogs, an_opening_in_the_middle_typed_by_the_user_becomes_the_door_groups_subgroups)
{
    zel::doors::system* s = room.add_system(0, 30000, 3);
    door_group* group = chain_room::room::group_of(*s);
    // Measures in the design are tenths of a millimetre while the fields show whole millimetres:
    // the system of 30000 is 3000 mm wide. With 1200 typed for the middle and 1000 left of it, the
    // right run gets 3000 - 1000 - 1200 = 800, which gives the runs 0 to 10000 and 22000 to 30000.
    in_dialog([&](QDialog& d) {
        look_at(d, "subgroups");
        click(child<QToolButton>(&d, "ToolButton1")); // opening left
        click_box(child<QCheckBox>(&d, "cbSectR_OverlapLeft"));
        click(child<QToolButton>(&d, "ToolButton3")); // opening in the middle
        EXPECT_FALSE(child<QCheckBox>(&d, "cbSectR_OverlapLeft")->isChecked()) << "a new layout unticks the boxes";
        EXPECT_EQ(child<QLineEdit>(&d, "MiddleEdit")->text(), "1000");
        type_into(child<QLineEdit>(&d, "MiddleEdit"), "1200");
        // Leaving the field is what makes the dialog take the typed width and work out the others,
        // so the right field is read only after the Tab.
        QTest::keyClick(child<QLineEdit>(&d, "MiddleEdit"), Qt::Key_Tab);
        EXPECT_EQ(child<QLineEdit>(&d, "RightEdit")->text(), "800") << "the least recently edited takes the rest";
        look_at(d, "subgroups_middle");
        click(child<QPushButton>(&d, "SpeedButton2"));
    });
    EXPECT_TRUE(show_edit_subgroups_dialog(nullptr, *s));
    EXPECT_EQ(std::vector<subgroup>(group->begin_subgroups(), group->end_subgroups()),
              (std::vector<subgroup>{{0, 10000}, {22000, 30000}}));
    EXPECT_EQ(snapshots, std::vector<zel::object*>{group});
}

// The runs end at 999.6 and begin again at 2000.4 mm, values that whole millimetres cannot show.
// If OK wrote back what the fields display, the runs would become 10000 and 20000 and the doors
// would be laid out anew.
TEST_F(door_dialogs, ok_without_an_edit_leaves_every_door_as_it_was)
{
    zel::doors::system* s = room.add_system(0, 30000, 4);
    door_group* group = chain_room::room::group_of(*s);
    group->set_subgroups({{0, 9996}, {20004, 30000}});
    ASSERT_GE(group->get_door_count(), 2u);
    door* second = group->get_door(1);
    // Marks the door by its state as well as by its address, so that a newly built door is noticed
    // by either check.
    second->set_stopper(true, true); // a door of its own, unlike the first
    in_dialog([&](QDialog& d) { click(child<QPushButton>(&d, "SpeedButton2")); });
    EXPECT_TRUE(show_edit_subgroups_dialog(nullptr, *s));
    ASSERT_GE(group->get_door_count(), 2u);
    EXPECT_EQ(group->get_door(1), second) << "the doors were rebuilt";
    EXPECT_TRUE(group->get_door(1)->has_stopper(true));
    EXPECT_EQ(std::vector<subgroup>(group->begin_subgroups(), group->end_subgroups()),
              (std::vector<subgroup>{{0, 9996}, {20004, 30000}}));
}

// The door menu's subgroup command with the plug-in's dialog: the layout
// the user chose, the left run's overlap into the opening included, becomes
// the door group's subgroups in one undo step; Cancel after the same clicks
// leaves the subgroups and asks for no undo step and no revert.
TEST_F(door_dialogs, the_menus_subgroup_command_applies_the_dialogs_layout_with_its_overlap)
{
    door_menu_dialogs installed;
    installed.subgroups = [](zel::doors::system& s) { return run_edit_subgroups_dialog(nullptr, s); };
    // The menu's dialogs are a global setting. The former set is kept and put back at the end, so
    // that later tests do not open these.
    const door_menu_dialogs previous = set_door_menu_dialogs(installed);
    const struct
    {
        const char* button;
        std::vector<subgroup> expected;
        std::size_t snapshots;
    } rows[] = {
        {"SpeedButton2", {{0, 10300}, {20000, 30000}}, 1}, // the test doors overlap 30 mm
        {"SpeedButton1", {{0, 30000}}, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button);
        // Each row gets a system of its own, so the Cancel row starts from one undivided run and
        // not from the subgroups the OK row has written.
        zel::doors::system* s = room.add_system(0, 30000, 3, false);
        door_group* group = chain_room::room::group_of(*s);
        // Cleared after the system is built, so that only requests made by the command itself are
        // counted.
        snapshots.clear();
        in_dialog([&](QDialog& d) {
            click(child<QToolButton>(&d, "ToolButton3")); // opening in the middle
            // Ticked after the layout is chosen, because choosing a layout unticks the overlap
            // boxes. The left run then reaches 300 past its edge at 10000, to 10300, while the
            // right run still starts at 20000.
            click_box(child<QCheckBox>(&d, "cbSectL_OverlapRight"));
            click(child<QPushButton>(&d, r.button));
        });
        get_system_cm_dispatcher().edit_subgroups(nullptr, s);
        EXPECT_EQ(std::vector<subgroup>(group->begin_subgroups(), group->end_subgroups()), r.expected);
        EXPECT_EQ(snapshots.size(), r.snapshots);
        if (r.snapshots) {
            EXPECT_EQ(snapshots.front(), group);
        }
        // reverts is not cleared between the rows, so this covers the OK row and the Cancel row
        // together.
        EXPECT_TRUE(reverts.empty());
    }
    set_door_menu_dialogs(previous);
}

// Three kinds of bad text are tried in one dialog: wider than the system's 3000 mm, not a number,
// and negative. After each one the field shows 1500 again, half of the system, which the layout
// with the opening on the left started with.
TEST_F(door_dialogs, a_width_beyond_the_system_is_told_and_the_last_value_shown_again)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    zel::doors::system* s = room.add_system(0, 30000, 3);
    door_group* group = chain_room::room::group_of(*s);
    // The answers are queued before the dialog opens, because the messages come up while the
    // opening call still blocks. Their order has to follow the order in which the bad texts are
    // typed.
    ui.answer_message(platform::ui::answer::ok, "4000")
        .answer_message(platform::ui::answer::ok, "abc")
        .answer_message(platform::ui::answer::ok, "-100");
    in_dialog([&](QDialog& d) {
        click(child<QToolButton>(&d, "ToolButton1")); // opening left
        auto* left = child<QLineEdit>(&d, "LeftEdit");
        type_into(left, "4000");
        QTest::keyClick(left, Qt::Key_Tab);
        EXPECT_EQ(left->text(), "1500");
        type_into(left, "abc");
        QTest::keyClick(left, Qt::Key_Tab);
        EXPECT_EQ(left->text(), "1500");
        type_into(left, "-100");
        QTest::keyClick(left, Qt::Key_Tab);
        EXPECT_EQ(left->text(), "1500") << "a negative width";
        click(child<QPushButton>(&d, "SpeedButton1"));
    });
    EXPECT_FALSE(show_edit_subgroups_dialog(nullptr, *s));
    ASSERT_EQ(ui.calls().size(), 3u);
    // The message has to name the field it is about, by the translated word for the left one.
    EXPECT_NE(ui.calls()[0].text.find(catalogue_translations.get_string("UIGEN_LEFT")), std::string::npos)
        << ui.calls()[0].text;
    EXPECT_EQ(std::vector<subgroup>(group->begin_subgroups(), group->end_subgroups()),
              (std::vector<subgroup>{{0, 30000}}))
        << "Cancel changes nothing";
    EXPECT_TRUE(snapshots.empty());
}

// No in_dialog is set up here, since nothing may open: a dialog that did would wait for a user.
// The refusal has to come back at once, with one beep.
TEST_F(door_dialogs, a_system_without_door_group_opens_no_dialog)
{
    auto* s = new zel::doors::system(nullptr);
    room.space.add_object(s);
    s->set_size(vector3<int>(30000, 25000, 1300));
    EXPECT_FALSE(show_edit_subgroups_dialog(nullptr, *s));
    EXPECT_EQ(beeps, 1);
}

// Stands outside the fixture and so makes its own room. The dialog is never shown: paint_layout is
// called directly on an image, which lets the test read a pixel without depending on the window's
// size or style.
TEST(subgroup_picture, a_system_narrower_than_tall_is_drawn)
{
    ZEL_REQUIRE_DISPLAY();
    chain_room::room room;
    zel::doors::system* s = room.add_system(0, 9000, 1);
    TFormEditSubgroups dialog(nullptr, s);
    // The image starts with undefined contents, so the colour tested below has to come from
    // paint_layout.
    QImage picture(400, 300, QImage::Format_RGB32);
    QPainter painter(&picture);
    dialog.paint_layout(painter, picture.width(), picture.height());
    // Painting is ended before the picture is read, so that everything drawn has reached the
    // image.
    painter.end();
    // The run of doors (light blue-grey) stands in the middle of the picture.
    EXPECT_EQ(picture.pixelColor(200, 200), QColor(230, 233, 242));
}

// ---- Door widths ----

// Types into a size field of the frame as the user does: a click into it,
// the old text selected and replaced, Enter (or not: then OK has to take it).
void type_row(TfrEditSizes* rows, unsigned row, const QString& text, bool with_enter = true)
{
    // A row's control is either a plain line edit or a combo box with a line edit inside. A combo
    // box that cannot be edited gives no line edit and ends in the failure below.
    QWidget* field = rows->row(row).get_control();
    auto* editor = qobject_cast<QLineEdit*>(field);
    if (auto* list = qobject_cast<QComboBox*>(field)) {
        editor = list->lineEdit(); // the standard widths' pick list
    }
    QTest::mouseClick(editor ? static_cast<QWidget*>(editor) : field, Qt::LeftButton);
    // Leaves only this helper: the calling test goes on with the text not typed.
    ASSERT_TRUE(editor) << "no size field";
    editor->selectAll();
    QTest::keyClicks(editor, text);
    // Without Enter the text is still pending in the field, and the click on OK that follows has
    // to pick it up and check it.
    if (with_enter) {
        QTest::keyClick(editor, Qt::Key_Return);
    }
}

TEST_F(door_dialogs, a_door_width_typed_in_the_grid_is_kept_and_the_others_take_up_the_rest)
{
    zel::doors::system* s = room.add_system(0, 30000, 3);
    door_group* group = chain_room::room::group_of(*s);
    const std::vector<door*> doors = group->get_subgroup_doors(0);
    ASSERT_EQ(doors.size(), 3u);
    const int first = doors[0]->get_width();
    // Cuts the width to whole millimetres and adds 100 mm, so that the typed text gives exactly
    // this value back: a door of 10133 would give (1013 + 100) * 10 = 11130, typed as 1113.
    const int wanted = (first / 10 + 100) * 10;
    in_dialog([&](QDialog& d) {
        look_at(d, "door_widths");
        TfrEditSizes* rows = child<TfrEditSizes>(&d, "TfrEditSizes1");
        // Inside the callback ASSERT leaves the callback and not the test; in_dialog then closes
        // the dialog and the test goes on after the opening call.
        ASSERT_EQ(rows->row_count(), 3u);
        EXPECT_EQ(rows->header()->model()->headerData(1, Qt::Horizontal).toString().toStdString(),
                  catalogue_translations.get_string("UIFS_SIZE"));
        type_row(rows, 0, QString::number(wanted / 10));
        // In this dialog SpeedButton1 is OK and SpeedButton2 is Cancel, the other way round than
        // in the subgroup and segment dialogs.
        click(child<QPushButton>(&d, "SpeedButton1"));
    });
    // The point tells which run of doors is meant. Here it lies in the middle of the only run,
    // 1500 mm from the system's start, and is turned into world coordinates because that is what
    // the dialog call takes.
    EXPECT_TRUE(show_edit_doors_dialog(nullptr, *s, s->local_to_world(vector3<double>(15000, 1000, 0))));
    // The door is asked from the group again, since the list taken before the dialog describes the
    // state before the edit.
    EXPECT_EQ(group->get_subgroup_doors(0)[0]->get_width(), wanted);
    EXPECT_EQ(snapshots, std::vector<zel::object*>{s});
}

// The text is left pending, so it is the click on OK that finds 99999 mm too wide. OK has to tell
// this once, show the old width again and leave the dialog open, and the Cancel after it must not
// tell it a second time.
TEST_F(door_dialogs, a_door_width_beyond_its_limits_is_told_and_the_dialog_stays)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    zel::doors::system* s = room.add_system(0, 30000, 3);
    door_group* group = chain_room::room::group_of(*s);
    const int first = group->get_subgroup_doors(0)[0]->get_width();
    ui.answer_message(platform::ui::answer::ok, "99999");
    in_dialog([&](QDialog& d) {
        TfrEditSizes* rows = child<TfrEditSizes>(&d, "TfrEditSizes1");
        type_row(rows, 0, "99999", false);
        click(child<QPushButton>(&d, "SpeedButton1"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(rows->row(0).text().toInt(), first / 10) << "the last value shown again";
        click(child<QPushButton>(&d, "SpeedButton2"));
    });
    EXPECT_FALSE(show_edit_doors_dialog(nullptr, *s, s->local_to_world(vector3<double>(15000, 1000, 0))));
    EXPECT_EQ(reverts, std::vector<zel::object*>{s});
    EXPECT_EQ(ui.calls().size(), 1u);
}

// The point at 15000 lies in the opening between the runs 0 to 10000 and 20000 to 30000, so there
// is no run to edit and the call returns without a beep. A system without a door group is refused
// as well, but with a beep.
TEST_F(door_dialogs, door_widths_clicked_in_an_opening_open_nothing)
{
    zel::doors::system* s = room.add_system(0, 30000, 3);
    chain_room::room::group_of(*s)->set_subgroups({{0, 10000}, {20000, 30000}});
    EXPECT_FALSE(show_edit_doors_dialog(nullptr, *s, s->local_to_world(vector3<double>(15000, 1000, 0))));
    EXPECT_EQ(beeps, 0);
    auto* bare = new zel::doors::system(nullptr);
    room.space.add_object(bare);
    EXPECT_FALSE(show_edit_doors_dialog(nullptr, *bare, vector3<double>(0, 0, 0)));
    EXPECT_EQ(beeps, 1);
}

// ---- Segment sizes ----

// A segment of at least 1000 high and 1500 wide.
class sized_segment : public catalogue_doubles::segment_double
{
public:
    // Takes any size as it is, so the heights the dialog writes arrive unchanged and can be
    // compared exactly.
    bool adapt_size(vector3<int>&) override { return true; }
    int get_min_width() const override { return 1500; }
    int get_min_height() const override { return 1000; }
    // Copies the whole object as its own type, so a clone keeps the minimum sizes given here.
    object* do_clone() const override { return new sized_segment(*this); }
};

// Three unequal segments fill the filling exactly: 4000 + 6000 + 8000 = 18000. Equal spacing
// therefore gives each 18000 / 3 = 6000, shown as 600 mm. The dividing profiles have no height and
// take nothing from the sum.
TEST_F(door_dialogs, equal_spacing_gives_the_stacked_segments_one_height_and_ok_writes_it)
{
    // Segments of 4000 (bottom), 6000 and 8000 (top), 8000 wide, in the design.
    auto* f = new segmented_filling(nullptr);
    room.space.add_object(f);
    f->set_size(vector3<int>(8000, 18000, 80));
    const int heights[] = {4000, 6000, 8000};
    int y = 0;
    // Builds from the bottom up, with a profile at each joint, at 4000 and at 10000. The dialog
    // lists the segments the other way round, so its row 0 is the last one added here, 8000 high.
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            auto* d = new catalogue_doubles::div_profile_double;
            d->set_position(vector3<int>(0, y, 0));
            d->set_size(vector3<int>(8000, 0, 40));
            f->add_div_profile(d);
        }
        auto* segment = new sized_segment;
        segment->set_position(vector3<int>(0, y, 0));
        segment->set_size(vector3<int>(8000, heights[i], 40));
        f->add_segment(segment);
        y += heights[i];
    }
    in_dialog([&](QDialog& d) {
        look_at(d, "segment_sizes");
        TfrEditSizes* rows = child<TfrEditSizes>(&d, "TfrEditSizes1");
        ASSERT_EQ(rows->row_count(), 3u);
        EXPECT_EQ(rows->row(0).text(), "800") << "the top segment first";
        click(child<QPushButton>(&d, "sbEqualSpace"));
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(rows->row(static_cast<unsigned>(row)).text(), "600") << row;
        }
        // SpeedButton2 is OK in this dialog.
        click(child<QPushButton>(&d, "SpeedButton2"));
    });
    EXPECT_TRUE(show_edit_segments_dialog(nullptr, *f));
    for (const zel::doors::segment* segment : f->collect_segments()) {
        EXPECT_EQ(segment->get_height(), 6000);
    }
    EXPECT_EQ(snapshots, std::vector<zel::object*>{f});
}

// ---- Door properties ----

TEST_F(door_dialogs, a_door_between_the_widths_for_one_and_for_two_dampers_keeps_the_last_ticked)
{
    zel::doors::system* s = room.add_system(0, 30000, 3);
    door* d = chain_room::room::group_of(*s)->get_door(0);
    const doors_info* info = get_doors_info(d);
    ASSERT_TRUE(info);
    const int one = info->get_min_soft_close_width(d, false);
    const int both = info->get_min_soft_close_width(d, true);
    // The test needs a width that allows one damper but not two. With limits of 5000 and 8000,
    // say, the door is made 6500 wide; were the limits equal, no such width would exist.
    ASSERT_LT(one, both);
    d->set_width((one + both) / 2);
    in_dialog([&](QDialog& dialog) {
        look_at(dialog, "door_properties");
        click_box(child<QCheckBox>(&dialog, "chbDamperLeft"));
        click_box(child<QCheckBox>(&dialog, "chbDamperRight"));
        EXPECT_FALSE(child<QCheckBox>(&dialog, "chbDamperLeft")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(&dialog, "chbDamperRight")->isChecked());
        click(child<QPushButton>(&dialog, "sbCancel"));
    });
    EXPECT_FALSE(show_door_properties_dialog(nullptr, *d));
    // The dialog has already written to the door and the fixture only records the revert, so the
    // clicked state can still be read after Cancel. The argument true asks for the right damper,
    // the one ticked last.
    EXPECT_TRUE(d->has_damper(true)) << "each click is applied at once";
    EXPECT_FALSE(d->has_damper(false));
    EXPECT_EQ(reverts, std::vector<zel::object*>{d}) << "Cancel returns to the last undo step";
    EXPECT_TRUE(snapshots.empty());
}

// ---- System properties ----

TEST_F(door_dialogs, ok_gives_the_room_divider_to_the_chain_and_the_counts_to_this_system)
{
    // The second system starts at 20000, where the first one ends, so the two are joined into a
    // chain. What OK passes on to the neighbour can be seen only on such a pair.
    zel::doors::system* a = room.add_system(0, 20000, 2);
    zel::doors::system* b = room.add_system(20000, 20000, 2);
    // The options are a copy: changes reach the system only through set_options.
    zel::doors::system_options own = a->get_options();
    own.set_room_divider(true);
    own.set_brush_seal_hor(true);
    a->set_options(own);
    zel::doors::system_options other = b->get_options();
    // A count unlike that of the first system, so that it would show if OK copied all the options
    // over instead of the chain's own ones.
    other.set_stoppers(4);
    b->set_options(other);
    in_dialog([&](QDialog& d) {
        look_at(d, "system_properties");
        type_into(child<QLineEdit>(&d, "eEndStoppers"), "3");
        click(child<QPushButton>(&d, "sbOK1"));
    });
    // The room divider box is hidden in the form; the chain rule is the
    // dialog's all the same.
    EXPECT_TRUE(show_system_properties_dialog(nullptr, *a));
    EXPECT_EQ(a->get_options().get_end_stoppers(), 3);
    EXPECT_EQ(b->get_options().get_end_stoppers(), 0);
    EXPECT_EQ(b->get_options().get_stoppers(), 4) << "the neighbour keeps its own counts";
    EXPECT_TRUE(b->get_options().has_room_divider());
    EXPECT_TRUE(b->get_options().has_brush_seal_hor());
    // The neighbour changes too, yet one undo step is asked for, on the system the dialog was
    // opened for.
    EXPECT_EQ(snapshots, std::vector<zel::object*>{a});
}

// The count is checked when OK is pressed. The refusal names the field by its translated label,
// the box goes back to the stored 0 and the dialog stays open, so a separate Cancel has to close
// it.
TEST_F(door_dialogs, a_negative_count_is_refused_and_told)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    zel::doors::system* s = room.add_system(0, 20000, 2);
    ui.answer_message(platform::ui::answer::ok, catalogue_translations.get_string("PRN_DOOR_END_STOP"));
    in_dialog([&](QDialog& d) {
        type_into(child<QLineEdit>(&d, "eEndStoppers"), "-2");
        click(child<QPushButton>(&d, "sbOK1"));
        EXPECT_TRUE(d.isVisible()) << "OK wrote nothing";
        EXPECT_EQ(child<QLineEdit>(&d, "eEndStoppers")->text(), "0");
        click(child<QPushButton>(&d, "sbCancel1"));
    });
    EXPECT_FALSE(show_system_properties_dialog(nullptr, *s));
    EXPECT_EQ(s->get_options().get_end_stoppers(), 0);
    EXPECT_EQ(ui.calls().size(), 1u);
}

// The ceiling rail is taken out of an otherwise complete frame. The dialog has to open all the
// same, with the cap boxes greyed out, and OK still has to succeed with no rail to write to.
TEST_F(door_dialogs, a_frame_without_ceiling_rail_opens_with_the_caps_disabled)
{
    zel::doors::system* s = room.add_system(0, 20000, 2);
    frame* f = s->get_inner_system()->get_frame();
    f->delete_child(f->get_ceiling_rail());
    ASSERT_EQ(f->get_ceiling_rail(), nullptr);
    in_dialog([&](QDialog& d) {
        EXPECT_FALSE(child<QCheckBox>(&d, "cbCapWithStopperLeft")->isEnabled());
        EXPECT_FALSE(child<QCheckBox>(&d, "cbCapCeilingRight")->isEnabled());
        click(child<QPushButton>(&d, "sbOK1"));
    });
    EXPECT_TRUE(show_system_properties_dialog(nullptr, *s));
}

// The door is in no design and belongs to the test alone. Two of the three dialogs beep when they
// find no system, hence the count of 2, and none of them may ask for an undo step or a revert.
TEST_F(door_dialogs, the_system_dialogs_on_no_door_system_beep_and_open_nothing)
{
    // A loose door: no door system is it or holds it.
    std::unique_ptr<door> loose(room.style.build_door());
    EXPECT_FALSE(show_system_properties_dialog(nullptr, *loose));
    EXPECT_FALSE(show_reenter_system_height_dialog(nullptr, *loose));
    EXPECT_FALSE(show_blende_height_dialog(nullptr, *loose));
    EXPECT_EQ(beeps, 2) << "the blende dialog opens nothing without a beep";
    EXPECT_TRUE(snapshots.empty());
    EXPECT_TRUE(reverts.empty());
}

// The dialog is called with a door and has to look for the system that holds it. The revert after
// Cancel shows which object it worked on: the system and not the door.
TEST_F(door_dialogs, the_reentered_heights_open_on_the_system_above_a_door)
{
    zel::doors::system* s = room.add_system(0, 20000, 2);
    in_dialog([&](QDialog& d) { click(child<QPushButton>(&d, "sbCancel1")); });
    EXPECT_FALSE(show_reenter_system_height_dialog(nullptr, *chain_room::room::group_of(*s)->get_door(0)));
    EXPECT_EQ(reverts, std::vector<zel::object*>{s});
}

// ---- Re-entered heights ----

TEST_F(door_dialogs, reentered_heights_set_system_and_frame_height_and_keep_the_measured_widths)
{
    zel::doors::system* s = room.add_system(0, 20000, 2);
    room.space.set_height(30000);
    zel::deviation measured;
    for (int i = 0; i < 6; ++i) {
        // Values 0 to 2 are the heights and 3 to 5 the widths. The widths all differ (20003,
        // 20004, 20005), so one that is overwritten or swapped shows in the check at the end.
        measured.set_value(i, i < 3 ? 25000 : 20000 + i);
    }
    s->set_deviation(measured);
    in_dialog([&](QDialog& d) {
        type_into(child<QLineEdit>(&d, "eDevHeightL_new"), "2400");
        type_into(child<QLineEdit>(&d, "eDevHeightC_new"), "2410");
        type_into(child<QLineEdit>(&d, "eDevHeightR_new"), "2430");
        // Tab leaves the last field, so that its height is taken before the proposed system height
        // is read.
        QTest::keyClick(child<QLineEdit>(&d, "eDevHeightR_new"), Qt::Key_Tab);
        EXPECT_EQ(child<QLineEdit>(&d, "leSystemHeightNew")->text(), "2430");
        look_at(d, "reenter_system_height");
        click(child<QPushButton>(&d, "sbOK1"));
    });
    EXPECT_TRUE(show_reenter_system_height_dialog(nullptr, *s));
    // Of the typed 2400, 2410 and 2430 mm the greatest becomes the system's height, 24300, and the
    // least the frame's, 24000. The room keeps its own 30000.
    EXPECT_EQ(s->get_height(), 24300);
    EXPECT_EQ(s->get_inner_system()->get_frame()->get_height(), 24000);
    EXPECT_EQ(s->get_placed_roomheight(), 30000);
    EXPECT_EQ(s->get_deviation().get_value(0), 24000);
    for (int i = 3; i < 6; ++i) {
        EXPECT_EQ(s->get_deviation().get_value(i), 20000 + i) << "width " << i;
    }
}

// In a room of 2500 mm each new height takes the frame's least 1000 mm up
// to the room's 2500 mm: the line under the boxes names the range, a text
// outside is marked as typed and left as it is (the heights beside it not
// recomputed from a value the system cannot have), and OK refuses it with
// the reason and stays open; mended, OK writes the heights.
TEST_F(door_dialogs, a_reentered_height_outside_the_room_is_marked_and_ok_refuses_it_with_the_reason)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    zel::doors::system* s = room.add_system(0, 20000, 2);
    room.space.set_height(25000);
    const struct
    {
        const char* field;
        const char* typed;
        const char* line;
    } refused[] = {
        {"eDevHeightL_new", "2600", "Height at the left: 2600 mm lies outside 1000 to 2500 mm."},
        {"eDevHeightC_new", "999", "Height in the centre: 999 mm lies outside 1000 to 2500 mm."},
        {"eDevHeightR_new", "-5", "Height at the right: A measure cannot be negative."},
    };
    // Each press of OK on a bad text brings one message, in the order of the table, and the
    // message has to carry the same words as the line under the boxes.
    for (const auto& r : refused) {
        ui.answer_message(platform::ui::answer::ok, r.line);
    }
    in_dialog([&](QDialog& d) {
        // The cast is unchecked: it relies on the re-entered heights dialog being the one opened
        // below.
        auto* dialog = static_cast<TfReenterSystemHeight*>(&d);
        QLabel* line = dialog->range_label();
        ASSERT_NE(line, nullptr);
        for (const auto& r : refused) {
            SCOPED_TRACE(r.field);
            auto* field = child<QLineEdit>(&d, r.field);
            // A good height comes first, so that the line shows the allowed range before the bad
            // text replaces it with the reason.
            type_into(field, "2400");
            EXPECT_NE(line->text().toStdString().find(": 1000 to 2500 mm"), std::string::npos)
                << line->text().toStdString();
            type_into(field, r.typed);
            EXPECT_TRUE(field->property("zel_refused").toBool()) << "marked as typed";
            EXPECT_EQ(line->text().toStdString(), r.line);
            QTest::keyClick(field, Qt::Key_Tab);
            EXPECT_EQ(field->text().toStdString(), r.typed) << "left as typed";
            click(child<QPushButton>(&d, "sbOK1"));
            EXPECT_TRUE(d.isVisible()) << "OK refuses";
            // Mended before the next row, so that the next OK has only that row's own field to
            // refuse. After the last row all three heights stand at 2400, which the final OK
            // writes as 24000.
            type_into(field, "2400");
            QTest::keyClick(field, Qt::Key_Tab);
        }
        look_at(d, "reenter_system_height_range");
        click(child<QPushButton>(&d, "sbOK1"));
    });
    EXPECT_TRUE(show_reenter_system_height_dialog(nullptr, *s));
    // No answer is left over, so every refusal in the table was really told to the user.
    EXPECT_EQ(ui.pending_answers(), 0u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s->get_deviation().get_value(i), 24000) << "height " << i;
    }
    EXPECT_EQ(s->get_height(), 24000);
}

// ---- Blende height ----

TEST_F(door_dialogs, a_frame_height_above_the_system_is_held_to_it_on_the_whole_chain)
{
    zel::doors::system* a = room.add_system(0, 20000, 2);
    zel::doors::system* b = room.add_system(20000, 20000, 2);
    TfBlendeHeight dialog(nullptr);
    dialog.load(a);
    // Called directly with tenths of a millimetre, without showing the dialog or typing. 40000
    // lies above the system, so both frames are held to the system's height and nothing is left
    // for the blende.
    dialog.on_heights_changed(40000);
    EXPECT_EQ(a->get_inner_system()->get_frame()->get_height(), a->get_height());
    EXPECT_EQ(b->get_inner_system()->get_frame()->get_height(), a->get_height());
    EXPECT_EQ(dialog.frame()->get_blende_height(), 0);
    // 200 mm lies below the least frame height and is raised to 1000 mm. The check is on the
    // second system, to show that the whole chain follows.
    dialog.on_heights_changed(2000);
    EXPECT_EQ(b->get_inner_system()->get_frame()->get_height(), 10000) << "never below 1000 mm";
}

TEST_F(door_dialogs, cancel_in_the_blende_dialog_returns_the_design_to_its_last_undo_step)
{
    zel::doors::system* s = room.add_system(0, 20000, 2);
    in_dialog([&](QDialog& d) {
        look_at(d, "blende_height");
        auto* frame_height = child<QLineEdit>(&d, "leFrameHeight");
        type_into(frame_height, "2000");
        QTest::keyClick(frame_height, Qt::Key_Tab);
        click(child<QPushButton>(&d, "sbCancel"));
    });
    EXPECT_FALSE(show_blende_height_dialog(nullptr, *s));
    EXPECT_EQ(reverts, std::vector<zel::object*>{s});
}

// ---- A chain of two systems ----

// The lines in which two texts differ ("" when they are equal).
std::string differing_lines(const std::string& a, const std::string& b)
{
    std::istringstream left(a);
    std::istringstream right(b);
    std::string l;
    std::string r;
    std::string found;
    // Both texts are read in step and the loop ends only when both are used up, so the extra lines
    // of a longer text are listed against an empty one. Comparing the lines x, y with x alone
    // gives "2: y | ".
    for (int line = 1;; ++line) {
        const bool more_left = static_cast<bool>(std::getline(left, l));
        const bool more_right = static_cast<bool>(std::getline(right, r));
        if (!more_left && !more_right) {
            break;
        }
        if (l != r) {
            found += std::to_string(line) + ": " + l + " | " + r + "\n";
        }
        // At the end of a text getline fails and leaves the string as it was. Without clearing,
        // the last line of the shorter text would be compared again with each further line of the
        // longer one.
        l.clear();
        r.clear();
    }
    return found;
}

// The door menu's commands with the plug-in's dialogs on the first of two
// joined systems, the design's undo steps kept as the program keeps them (a
// snapshot is the design's text, a revert reads the last one back): the
// blende height changes the whole chain while the dialog is open and the
// end-cap recalculation the caps of both; Cancel leaves both systems as they
// were, the revert asked once.
TEST_F(door_dialogs, cancel_on_a_two_system_chain_leaves_both_systems_as_they_were)
{
    door_menu_dialogs installed;
    installed.blende_height = [](zel::doors::system& s) { return run_blende_height_dialog(nullptr, s); };
    installed.system_properties = [](zel::doors::system& s) { return run_system_properties_dialog(nullptr, s); };
    const door_menu_dialogs previous = set_door_menu_dialogs(installed);
    // The system is remembered by its id and not by its pointer, because reading the design back
    // puts other objects in the place of those read before.
    const std::string first = room.add_system(0, 20000, 2)->get_id();
    room.add_system(20000, 20000, 2);
    const auto design = [this] {
        xml::tag root("design");
        room.space.write_to_xml(root);
        std::ostringstream out;
        root.write_to_stream(out);
        return out.str();
    };
    const auto read_back = [this](const std::string& text) {
        xml::tag root;
        root.parse(text, 0);
        room.space.read_from_xml(root, zel::version("1.4.0.0"), zel::version("1.30.0.0"));
    };
    // The last undo step as the program takes it, of a design that reads
    // back as it was written (reading lays the joined systems' doors out; a
    // second reading settles a door's position in whole tenths).
    for (int reading = 0; reading < 3; ++reading) {
        read_back(design());
    }
    const std::string last_step = design();
    // Replaces the fixture's recorder: the request is still noted, but the design is now also read
    // back from the last step, as needed to see what Cancel really leaves behind.
    room.space.on_revert = [&](zel::object* o) {
        reverts.push_back(o);
        read_back(last_step);
    };
    using command = void (system_cm_dispatcher::*)(QObject*, zel::object*);
    const struct
    {
        const char* what;
        command run;
        // Set where the edit must show in the design while the dialog is open. Where it is false
        // nothing is checked about that moment, only the state after Cancel.
        bool changes_while_open;
        std::function<void(QDialog&)> edit;
    } rows[] = {
        {"blende height", &system_cm_dispatcher::edit_blende_height, true,
         [](QDialog& d) {
             auto* frame_height = child<QLineEdit>(&d, "leFrameHeight");
             type_into(frame_height, "2000");
             QTest::keyClick(frame_height, Qt::Key_Tab);
             click(child<QPushButton>(&d, "sbCancel"));
         }},
        {"system properties", &system_cm_dispatcher::edit_system_properties, false,
         [](QDialog& d) {
             type_into(child<QLineEdit>(&d, "eEndStoppers"), "3");
             click_box(child<QCheckBox>(&d, "cbCapWithStopperLeft"));
             click(child<QPushButton>(&d, "sbRecalcCapsRolling"));
             click(child<QPushButton>(&d, "sbCancel1"));
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        reverts.clear();
        // Looked up afresh for each row, since the revert of the row before has replaced the
        // systems.
        zel::object* s = room.space.find_object(first);
        ASSERT_NE(s, nullptr);
        bool changed_while_open = false;
        in_dialog([&](QDialog& d) {
            r.edit(d);
            // Cancel has been clicked by now, but this callback still runs inside the dialog's
            // event loop. The revert follows once that loop has ended, so the live edits can still
            // be seen here.
            changed_while_open = design() != last_step;
        });
        (get_system_cm_dispatcher().*r.run)(nullptr, s);
        EXPECT_EQ(reverts.size(), 1u);
        if (r.changes_while_open) {
            EXPECT_TRUE(changed_while_open) << "the chain changes while the dialog is open";
        }
        // Compares the whole written design, so a change left in the second system is found as
        // well, and a failure prints just the lines that differ.
        EXPECT_EQ(differing_lines(design(), last_step), "");
        EXPECT_TRUE(snapshots.empty());
    }
    EXPECT_EQ(room.space.find_object(first) ? 1 : 0, 1);
    set_door_menu_dialogs(previous);
}

// ---- Systems without parts ----

// The door menu's system commands with the plug-in's dialogs on a system
// without inner system and on one whose frame has no rails and no door
// group (an old or partly read design): the dialogs that need no door group
// open, take the end-cap recalculation (system properties) or OK (re-entered
// heights) without a crash and close; the door widths and the subgroups
// open nothing.
TEST_F(door_dialogs, a_system_missing_its_parts_opens_the_dialogs_that_need_none_and_no_other)
{
    door_menu_dialogs installed;
    installed.system_properties = [](zel::doors::system& s) { return run_system_properties_dialog(nullptr, s); };
    installed.door_sizes = [](edit_doors& model) { return run_edit_doors_dialog(nullptr, model); };
    installed.subgroups = [](zel::doors::system& s) { return run_edit_subgroups_dialog(nullptr, s); };
    installed.blende_height = [](zel::doors::system& s) { return run_blende_height_dialog(nullptr, s); };
    installed.reenter_system_height = [](zel::doors::system& s) {
        return run_reenter_system_height_dialog(nullptr, s);
    };
    const door_menu_dialogs previous = set_door_menu_dialogs(installed);
    // The first system stops at the outermost level, with no inner system at all. The second one
    // goes two levels deeper, to an inner system with an empty frame, so a dialog that checks only
    // for the inner system would still be caught out.
    auto* bare = new zel::doors::system(nullptr);
    room.space.add_object(bare);
    bare->set_size(vector3<int>(20000, 25000, 1300));
    auto* framed = new zel::doors::system(nullptr);
    framed->set_collection_id("qrv_rundvik_rolling");
    room.space.add_object(framed);
    framed->set_size(vector3<int>(20000, 25000, 1300));
    auto* inner = new zel::doors::inner_system(nullptr);
    framed->set_inner_system(inner);
    inner->set_frame(new zel::doors::frame(nullptr));
    using command = void (system_cm_dispatcher::*)(QObject*, zel::object*);
    const struct
    {
        const char* what;
        command run;
        const char* cancel; // the dialog's Cancel, or null: no dialog
        const char* before; // a button clicked before Cancel, or null
    } rows[] = {
        {"system properties", &system_cm_dispatcher::edit_system_properties, "sbCancel1", "sbRecalcCapsRolling"},
        {"blende height", &system_cm_dispatcher::edit_blende_height, "sbCancel", nullptr},
        {"re-entered heights", &system_cm_dispatcher::reenter_system_height, "sbCancel1", "sbOK1"},
        {"door widths", &system_cm_dispatcher::edit_door_sizes, nullptr, nullptr},
        {"subgroups", &system_cm_dispatcher::edit_subgroups, nullptr, nullptr},
    };
    for (zel::doors::system* s : {bare, framed}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(r.what) + (s == bare ? " without inner system" : " without rails and doors"));
            bool shown = false;
            // For a command that should open nothing no callback is set up, because in_dialog
            // itself fails when no dialog comes. That the command returns and shown stays false is
            // then the proof.
            if (r.cancel) {
                in_dialog([&](QDialog& d) {
                    shown = true;
                    look_at(d, std::string("without_parts_") + d.objectName().toStdString());
                    if (r.before) {
                        click(child<QPushButton>(&d, r.before));
                    }
                    // The button clicked before may have closed the dialog already, as OK on the
                    // re-entered heights can, so Cancel is clicked only if it is still open.
                    if (d.isVisible()) {
                        click(child<QPushButton>(&d, r.cancel));
                    }
                });
            }
            (get_system_cm_dispatcher().*r.run)(nullptr, s);
            EXPECT_EQ(shown, r.cancel != nullptr);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    }
    set_door_menu_dialogs(previous);
}

// ---- Ceiling reducers ----

TEST_F(door_dialogs, the_reducer_count_is_held_to_what_fits_and_cancel_puts_it_back)
{
    ceiling_reducers reducers(nullptr);
    reducers.set_size(vector3<int>(2000, 200, 500));
    // Set before the dialog is loaded, because this is the count that Cancel has to bring back.
    reducers.set_reducer_count(1);
    TfCeilingReducers dialog(nullptr);
    dialog.load(&reducers);
    ASSERT_TRUE(show_and_wait(dialog));
    look_at(dialog, "ceiling_reducers");
    auto* amount = child<QLineEdit>(&dialog, "leAmountReducers");
    // The count is applied while typing, with no Tab needed: two reducers fit into this size, so 3
    // turns into 2 at once, both in the field and in the object.
    type_into(amount, "3");
    EXPECT_EQ(amount->text(), "2");
    EXPECT_EQ(reducers.get_reducer_count(), 2);
    type_into(amount, "-3");
    EXPECT_EQ(reducers.get_reducer_count(), 0);
    EXPECT_EQ(amount->text(), "0");
    auto* spin = child<QScrollBar>(&dialog, "sbAmtReducers");
    // The scroll bar's value gives a direction and not the count: 51 counts one down and 49 one
    // up. At 0 the step down has no effect and the step up gives 1.
    spin->setValue(51); // the down arrow at 0
    EXPECT_EQ(amount->text(), "0");
    spin->setValue(49); // up
    EXPECT_EQ(amount->text(), "1");
    click(child<QPushButton>(&dialog, "sbCancel"));
    // The reducers stand in no design here, so there is no undo step to return to: the dialog
    // itself has to put the old count back.
    EXPECT_EQ(reducers.get_reducer_count(), 1);
}

// ---- Light rail ----

TEST_F(door_dialogs, a_light_added_to_two_spaces_three_evenly_and_cancel_restores_every_setting)
{
    light_rail rail(nullptr);
    rail.set_size(vector3<int>(30000, 520, 640));
    // The lights are placed by hand in this test, so the automatic mode is switched off before any
    // is added.
    rail.set_automatic(false);
    rail.add_light(light_rail::light(3000));
    rail.add_light(light_rail::light(9000));
    rail.set_cable_pos(0);
    TfEditLightRail dialog(nullptr, &rail);
    ASSERT_TRUE(show_and_wait(dialog));
    look_at(dialog, "light_rail");
    click(child<QPushButton>(&dialog, "BtnAdd"));
    std::vector<int> positions;
    for (const light_rail::light& l : rail.get_lights()) {
        positions.push_back(l.xpos);
    }
    // Each light stands in the middle of its share of the rail: 30000 / 3 = 10000 for each, which
    // gives 5000, 15000 and 25000. The two old lights move from 3000 and 9000 as well.
    EXPECT_EQ(positions, (std::vector<int>{5000, 15000, 25000}));
    ASSERT_EQ(dialog.list()->get_count(), 3);
    EXPECT_EQ(dialog.list()->get_item(2).value, "2500");
    // Changed behind the dialog's back, on the rail itself. Cancel has to bring back the 0 the
    // rail had when the dialog was made, together with the two lights and their places.
    rail.set_cable_pos(1); // as the hidden cable box does
    click(child<QPushButton>(&dialog, "BtnCancel"));
    EXPECT_EQ(rail.get_light_count(), 2);
    EXPECT_EQ(rail.get_lights().back().xpos, 9000);
    EXPECT_EQ(rail.get_cable_pos(), 0);
}

// The rail is put into the design this time, because the arrow that marks the edited light is
// shown there as a symbol. The block around the dialog ends its life before the last check, which
// expects the symbol gone.
TEST_F(door_dialogs, a_light_typed_beyond_the_rail_keeps_its_place_and_the_arrow_marks_the_light_edited)
{
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    // The rail of 2500 mm takes a light 0 to 2499 mm from its start.
    const std::string refusal = "Light: 3000 mm lies outside 0 to 2499 mm.";
    ui.answer_message(platform::ui::answer::ok, refusal);
    auto* rail = new light_rail(nullptr);
    room.space.add_object(rail);
    rail->set_size(vector3<int>(25000, 520, 640));
    rail->set_automatic(false);
    rail->add_light(light_rail::light(5000));
    rail->add_light(light_rail::light(15000));
    {
        TfEditLightRail dialog(nullptr, rail);
        ASSERT_TRUE(show_and_wait(dialog));
        // Only addresses are compared. The cast is needed because the dialog gives its arrow as
        // const while the design's list holds plain pointers.
        EXPECT_EQ(room.space.get_symbols(), std::vector<primitives::basic_object*>{
                                                const_cast<primitives::arrow*>(&dialog.arrow())});
        EXPECT_FALSE(dialog.arrow().visible());
        TListEdit* list = dialog.list();
        list->select(1);
        EXPECT_TRUE(dialog.arrow().visible());
        // The arrow reaches from the rail's start to the selected light, so its length is that
        // light's position.
        EXPECT_EQ(dialog.arrow().get_length(), 15000);
        list->select(0);
        type_into(list->get_edit(), "3000");
        EXPECT_TRUE(list->get_edit()->property("zel_refused").toBool()) << "marked as typed";
        EXPECT_EQ(dialog.range_label()->text().toStdString(), refusal);
        // Typing only marks the text; Return is what tries to store it. 3000 mm is beyond the
        // rail, so the light stays at 5000 and the user is told once.
        QTest::keyClick(list->get_edit(), Qt::Key_Return);
        EXPECT_EQ(rail->get_lights().front().xpos, 5000);
        EXPECT_EQ(ui.calls().size(), 1u) << "told why";
        list->select(1);
        type_into(list->get_edit(), "200");
        QTest::keyClick(list->get_edit(), Qt::Key_Return);
        // The second light moves from 15000 to 2000 and so passes the one at 5000. The rail keeps
        // its lights sorted by position, and the edited light is now the first.
        EXPECT_EQ(rail->get_lights().front().xpos, 2000) << "the edited light takes its sorted place";
        EXPECT_EQ(rail->get_lights().back().xpos, 5000);
        click(child<QPushButton>(&dialog, "BtnOk"));
    }
    EXPECT_TRUE(room.space.get_symbols().empty()) << "the arrow leaves the view with the dialog";
}

// ---- Wall attachment ----

TEST_F(door_dialogs, the_wall_attachment_dialog_shows_the_ends_record)
{
    TfWallAttachment dialog(nullptr);
    wall_snap_params end;
    end.m_attachment = 2;
    // The record is handed over before the dialog is shown, and its attachment of 2 has to appear
    // as a ticked box.
    dialog.frame()->set_wall_end(end);
    dialog.frame()->set_active(true);
    ASSERT_TRUE(show_and_wait(dialog));
    look_at(dialog, "wall_attachment");
    EXPECT_TRUE(dialog.frame()->cbAttachment->isChecked());
}

} // namespace catalogue_dialogs_door_dialogs_window_test
