// Placing from a frame: which speed buttons are released, which tool gets the
// object, the options set after it, and the tool installed through the host.
#include "catalogue/frames/placement_helpers.h"
#include "catalogue/editing/tool_end_notice.h"
#include "../model/model_stubs.h"
#include "frame_fakes.h"

#include "util/zel_exception.h"

#include <QAction>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace catalogue_frames_placement_helpers_test {

using namespace frametest;

// A button that starts pressed, so that a release can be seen. setCheckable() has to come first,
// as Qt ignores setChecked() on a button that is not checkable. The parent owns the button.
QToolButton* speed_button(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setCheckable(true);
    b->setChecked(true);
    return b;
}

// A frame with speed buttons at three places and a set of fake tools that write into one log. The
// shared log is what lets the tests compare the order of calls across the host and the tools.
// GoogleTest builds a new fixture for each test, so a test may set a tool or the host to null
// without putting it back.
struct frame_placement : ::testing::Test
{
    frame_placement()
    {
        collection.host = &host;
        collection.interior = &interior;
        collection.measure_width = &measure_width;
        collection.precise = &precise;
        collection.multiple = &multiple;
        frame.setObjectName("frCatTest");
        // The mark makes the widget the owner of the components below it. frame owns the panel,
        // sbShelf, sbRod and embedded; embedded is marked too and keeps sbEmbedded for itself.
        mark_component_owner(&frame);
        // One button sits on a panel of the frame; the embedded frame's button is its own.
        auto* panel = new QWidget(&frame);
        panel->setObjectName("pnlProducts");
        sbShelf = speed_button(panel, "sbShelf");
        sbRod = speed_button(&frame, "sbRod");
        embedded = new QWidget(&frame);
        embedded->setObjectName("frEmbedded");
        mark_component_owner(embedded);
        sbEmbedded = speed_button(embedded, "sbEmbedded");
    }

    // Declared before the host and the tools, which all keep its address, and so destroyed after
    // them.
    std::vector<std::string> log;
    frame_host host{&log};
    recording_tool interior{&log, "interior"};
    // The second argument is the prefix of the tool's log lines, so this one appears as "width"
    // and not under its member name.
    recording_tool measure_width{&log, "width"};
    recording_tool precise{&log, "precise"};
    recording_multi_tool multiple{&log, "multi"};
    fake_frame_collection collection;
    // Comes after collection, so it is destroyed before the collection it refers to.
    scoped_frame_collection installed{collection};

    QWidget frame;
    // These pointers do not own; the widgets go with frame, their ancestor.
    QToolButton* sbShelf;
    QToolButton* sbRod;
    QWidget* embedded;
    QToolButton* sbEmbedded;
};

TEST_F(frame_placement, ReleasesTheOtherSpeedButtonsOfTheFrameOnly)
{
    // sbShelf is the sender and stays down although it is a speed button like the others. sbRod
    // lies at another depth of the frame and is released all the same.
    release_other_speed_buttons(&frame, sbShelf);
    EXPECT_TRUE(sbShelf->isChecked());
    EXPECT_FALSE(sbRod->isChecked());
    EXPECT_TRUE(sbEmbedded->isChecked()) << "the embedded frame's button is not the frame's";

    sbShelf->setChecked(true);
    sbRod->setChecked(true);
    // Without a sender no button is spared, so sbShelf, kept above, is released now.
    release_other_speed_buttons(&frame, nullptr);
    EXPECT_FALSE(sbShelf->isChecked());
    EXPECT_FALSE(sbRod->isChecked());
    EXPECT_TRUE(sbEmbedded->isChecked());
}

// A tool that gives its end notice when the test says so.
class noticing_tool : public tool_end_notice
{
public:
    // Lets the test choose the moment at which the tool tells its end.
    void end() { tell_end(); }
};

TEST_F(frame_placement, AHeldButtonIsDownUntilItsToolEndsAndANewHoldReleasesTheOneBefore)
{
    noticing_tool tool;
    // All buttons start pressed, so this step shows only what is released; the notice that follows
    // is what lets sbShelf go.
    hold_speed_button_while_tool_runs(sbShelf, &frame, &tool);
    EXPECT_TRUE(sbShelf->isChecked());
    EXPECT_FALSE(sbRod->isChecked()) << "the frame's other buttons are released";
    EXPECT_TRUE(sbEmbedded->isChecked()) << "not the embedded frame's";
    tool.end();
    EXPECT_FALSE(sbShelf->isChecked());

    hold_speed_button_while_tool_runs(sbShelf, &frame, &tool);
    // The same tool is taken over by a second button while it still runs for the first.
    hold_speed_button_while_tool_runs(sbRod, &frame, &tool);
    EXPECT_FALSE(sbShelf->isChecked()) << "the tool runs for the second button now";
    EXPECT_TRUE(sbRod->isChecked());
    // Pressed again by hand, so that a notice still going to the earlier button would show as a
    // release.
    sbShelf->setChecked(true);
    tool.end();
    EXPECT_FALSE(sbRod->isChecked());
    EXPECT_TRUE(sbShelf->isChecked()) << "the notice goes to the button held last only";

    // Without a tool that tells its end the button is not held down.
    hold_speed_button_while_tool_runs(sbRod, &frame, nullptr);
    // sbShelf was still down from the step before, so this call has released the sender as well as
    // the other button.
    EXPECT_FALSE(sbRod->isChecked());
    EXPECT_FALSE(sbShelf->isChecked());

    // A button gone before its tool ends is left alone.
    auto* gone = speed_button(&frame, "sbGone");
    hold_speed_button_while_tool_runs(gone, &frame, &tool);
    delete gone;
    // No expectation follows: the test passes when the notice comes through without reaching for
    // the deleted button.
    tool.end();
}

// The answer counts the components looked at and not the releases: 4 here, though only two buttons
// go up. The embedded frame counts as one, and its button is left out.
TEST_F(frame_placement, ReleaseAllAnswersTheComponentCount)
{
    // The panel, its button, the frame's own button and the embedded frame.
    EXPECT_EQ(release_all_speed_buttons(&frame), 4);
    EXPECT_FALSE(sbShelf->isChecked());
    EXPECT_FALSE(sbRod->isChecked());
    // A widget without children and a null frame both give 0.
    QWidget empty;
    EXPECT_EQ(release_all_speed_buttons(&empty), 0);
    EXPECT_EQ(release_all_speed_buttons(nullptr), 0);
}

TEST_F(frame_placement, HandsTheObjectToTheInteriorToolThenSetsItsOptionsAndInstallsIt)
{
    // Plain new without a delete: the placement passes the object on to the tool, which holds it
    // from then on.
    auto* shelf = new box_part("shelf");
    // The flags run repeat, single click, then after frame and sender the layer filter, conflict
    // search and attach as child. They alternate here, so two neighbours that are swapped change
    // the log.
    start_object_placement(shelf, true, false, &frame, sbShelf, false, true, false);
    // The order is part of the check: the object goes first, its options next, and the tool is
    // installed last, so it is fully set up when it becomes active.
    const std::vector<std::string> expected = {
        "interior: set_object_to_add shelf repeat 1 single_click 0",
        "interior: set_layer_filter 0",
        "interior: set_conflict_search_flag 1",
        "interior: set_attach_as_child 0",
        "host: set_mouse_handler",
        "interior: activate",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(interior.object.get(), shelf) << "the tool owns the object";
    EXPECT_EQ(host.dispatch.get_mouse_handler(), &interior);
    // The sender stays down while its object is being placed.
    EXPECT_TRUE(sbShelf->isChecked());
    EXPECT_FALSE(sbRod->isChecked());
}

// An interior part that answers the hanging query as told.
class hanging_part : public model_stubs::interior_object_stub<zel::interior_object>
{
public:
    // The fixed id "rack" is what the tool's log line prints.
    explicit hanging_part(int hangs) : interior_object_stub(nullptr), m_hangs(hangs) { set_exact_id("rack"); }
    int uses_hanging_add_handler() const override { return m_hangs; }

private:
    int m_hangs;
};

TEST_F(frame_placement, APartHungUnderAShelfGoesToTheWidthAndPositionTool)
{
    auto* rack = new hanging_part(1);
    // Every flag is the opposite of the one in the test before, so between the two each option is
    // seen both on and off.
    start_object_placement(rack, false, true, &frame, sbShelf, true, false, true);
    const std::vector<std::string> expected = {
        "width: set_object_to_add rack repeat 0 single_click 1",
        "width: set_layer_filter 1",
        "width: set_conflict_search_flag 0",
        "width: set_attach_as_child 1",
        "host: set_mouse_handler",
        "width: activate",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(measure_width.object.get(), rack);

    // An interior part that does not hang goes to the interior tool.
    log.clear();
    start_object_placement(new hanging_part(0), true, true, &frame, sbShelf, true, true, true);
    // front() on an empty log would be undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "interior: set_object_to_add rack repeat 1 single_click 1");
    EXPECT_EQ(host.dispatch.get_mouse_handler(), &interior);
}

TEST_F(frame_placement, ANewToolReplacesTheActiveOneAndANullObjectIsPassedOn)
{
    // Makes the interior tool the active one; its own lines are then cleared away so that only the
    // change of tool is compared.
    start_object_placement(new box_part("shelf"), true, true, &frame, sbShelf, true, true, true);
    log.clear();
    // The placement above had sbShelf as sender and released this button.
    sbRod->setChecked(true); // pressed by the user
    // This call goes to the precise tool. A null object is no error: it is handed on, and the
    // options and the installation follow as usual.
    start_interior_placement(nullptr, false, false, &frame, sbRod, true, false, true);
    // The old tool is deactivated before the new one is activated, and both happen after the host
    // was told.
    const std::vector<std::string> expected = {
        "precise: set_object_to_add null repeat 0 single_click 0",
        "precise: set_layer_filter 1",
        "precise: set_conflict_search_flag 0",
        "precise: set_attach_as_child 1",
        "host: set_mouse_handler",
        "interior: deactivate",
        "precise: activate",
    };
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(sbShelf->isChecked());
    EXPECT_TRUE(sbRod->isChecked());
}

TEST_F(frame_placement, AMenuItemAsSenderReleasesEverySpeedButton)
{
    QAction item(&frame);
    // The menu item is not a speed button, so there is none to spare, and the frame's own buttons
    // all go up.
    start_object_placement(new box_part("rod"), true, true, &frame, &item, true, true, true);
    EXPECT_FALSE(sbShelf->isChecked());
    EXPECT_FALSE(sbRod->isChecked());
    EXPECT_TRUE(sbEmbedded->isChecked());
}

// The placement takes over the object on the call, so it also has to delete it when it fails. Two
// cases are tried: no tool to give it to, and a tool but no host to install it through.
TEST_F(frame_placement, WithoutATool_TheObjectIsDeletedAndTheFailureReported)
{
    bool deleted = false;
    collection.interior = nullptr;
    EXPECT_THROW(start_object_placement(new box_part("shelf", &deleted), true, true, &frame, sbShelf, true, true,
                                        true),
                 zel_msg_exception);
    EXPECT_TRUE(deleted);

    // Reset, or the second case would pass on the flag of the first.
    deleted = false;
    collection.interior = &interior;
    collection.host = nullptr;
    EXPECT_THROW(start_object_placement(new box_part("shelf", &deleted), true, true, &frame, sbShelf, true, true,
                                        true),
                 zel_msg_exception);
    EXPECT_TRUE(deleted);
    // The host has to be found missing before the hand-over; otherwise the tool would be left
    // holding the deleted object.
    EXPECT_FALSE(interior.object) << "nothing was handed over";
}

TEST_F(frame_placement, MultiObjectPlacementKeepsConflictSearchUnlessAskedOtherwise)
{
    auto* left = new box_part("speaker_left");
    auto* right = new box_part("speaker_right");
    // With the last flag false no conflict search line is expected in the log; the call is made
    // only when the flag asks for the search to be switched off, as in the second placement.
    start_multi_object_placement({left, right}, true, &frame, sbShelf, false);
    std::vector<std::string> expected = {
        "multi: set_objects speaker_left speaker_right single_click 1",
        "host: set_mouse_handler",
        "multi: activate",
    };
    EXPECT_EQ(log, expected);
    // The tool gets the same objects in the order they were given.
    EXPECT_EQ(multiple.objects, (std::vector<zel::sized_object*>{left, right}));

    log.clear();
    start_multi_object_placement({new box_part("plateau")}, false, &frame, sbShelf, true);
    expected = {
        "multi: set_objects plateau single_click 0",
        "multi: set_conflict_search_flag 0",
        "host: set_mouse_handler",
    };
    EXPECT_EQ(log, expected) << "installing the active tool again does not re-activate it";
    delete left;
    delete right;
}

TEST_F(frame_placement, MultiObjectPlacementWithoutAToolDeletesTheObjects)
{
    bool first = false;
    bool second = false;
    collection.multiple = nullptr;
    // Each object has a flag of its own, so a clean-up that stopped after the first one would be
    // noticed. The null sender spares no button.
    EXPECT_THROW(start_multi_object_placement({new box_part("a", &first), new box_part("b", &second)}, true, &frame,
                                              nullptr, false),
                 zel_msg_exception);
    EXPECT_TRUE(first && second);
}

TEST(ui_cg_def, KeepsGroupAndCaptionKey)
{
    // Both arguments are strings, so the compiler would not notice an exchange; two different
    // texts make it show.
    const ui_cg_def row("INTERIOR_NEW_19MM_ALL", "UICG_INTERIOR_DECOR");
    EXPECT_EQ(row.get_color_group(), "INTERIOR_NEW_19MM_ALL");
    EXPECT_EQ(row.get_caption_key(), "UICG_INTERIOR_DECOR");
}

} // namespace catalogue_frames_placement_helpers_test
