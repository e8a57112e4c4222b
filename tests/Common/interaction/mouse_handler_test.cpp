// The mouse handler interface and the two views' calling patterns.
#include "Common/interaction/mouse_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Common_interaction_mouse_handler_test {

// Records every call as "name button shift x y".
class recording_handler : public mouse_default
{
public:
    // The log is not owned and must outlive the handler. The tag goes in front of each line, so
    // that two handlers can share one log and still be told apart.
    explicit recording_handler(std::vector<std::string>* log, std::string tag = "") : m_log(log), m_tag(std::move(tag))
    {
    }
    // Moves and drags come without a button, so they pass -1 and add() leaves the button part out.
    void mouse_move(QObject*, shift_state shift, int x, int y) override { add("move", -1, shift, x, y); }
    void mouse_drag(QObject*, shift_state shift, int x, int y) override { add("drag", -1, shift, x, y); }
    void mouse_down(QObject*, mouse_button b, shift_state shift, int x, int y) override { add("down", b, shift, x, y); }
    void mouse_up(QObject*, mouse_button b, shift_state shift, int x, int y) override { add("up", b, shift, x, y); }
    void click(QObject*, mouse_button b, shift_state shift, int x, int y) override { add("click", b, shift, x, y); }
    void double_click(QObject*, mouse_button b, shift_state shift, int x, int y) override
    {
        add("dblclick", b, shift, x, y);
    }
    void activate() override { m_log->push_back(m_tag + "activate"); }
    void deactivate() override { m_log->push_back(m_tag + "deactivate"); }

private:
    // Builds one line: a press of mb_right with ss_right at 30, 40 becomes "down b1 s16 30,40".
    void add(const char* what, int button, shift_state shift, int x, int y)
    {
        std::string line = m_tag + what;
        // The test must include 0, because that is the number of the left button, logged as "b0".
        if (button >= 0) {
            line += " b" + std::to_string(button);
        }
        line += " s" + std::to_string(shift) + " " + std::to_string(x) + "," + std::to_string(y);
        m_log->push_back(line);
    }
    std::vector<std::string>* m_log;
    std::string m_tag;
};

TEST(MouseHandler, InstallingActivatesAndDeactivatesOnlyOnChange)
{
    std::vector<std::string> log;
    // Both handlers write to one log, which makes the order between them visible: A is deactivated
    // before B is activated. They are declared before the view and so outlive it.
    recording_handler a(&log, "A:"), b(&log, "B:");
    main_view_mouse_dispatch view;

    struct step
    {
        mouse_handler* install;
        std::vector<std::string> expected;
    };
    // The order of the steps matters, as each starts with the handler that the step before left
    // installed. Repeating a handler, or null, expects no calls.
    const step steps[] = {
        {&a, {"A:activate"}},
        {&a, {}},
        {&b, {"A:deactivate", "B:activate"}},
        {nullptr, {"B:deactivate"}},
        {nullptr, {}},
        {&a, {"A:activate"}},
    };
    for (const step& s : steps) {
        // Cleared for each step, so that the log holds only the calls made by this installation.
        log.clear();
        view.set_mouse_handler(s.install);
        EXPECT_EQ(log, s.expected);
        EXPECT_EQ(view.get_mouse_handler(), s.install);
    }
    log.clear();
    // Closing deactivates the installed handler and also forgets it, as installing null does.
    view.close();
    EXPECT_EQ(log, std::vector<std::string>{"A:deactivate"});
    EXPECT_EQ(view.get_mouse_handler(), nullptr);
}

TEST(MouseHandler, MainViewWithoutHandlerIgnoresEvents)
{
    // With no handler installed, each event must return without calling through the null pointer.
    main_view_mouse_dispatch view;
    view.move(nullptr, 0, 1, 2);
    view.down(nullptr, mb_right, ss_right, 1, 2);
    view.up(nullptr, mb_right, 0, 1, 2);
    view.click(nullptr);
    view.double_click(nullptr);
    view.close();
    EXPECT_EQ(view.get_mouse_handler(), nullptr);
}

TEST(MouseHandler, MainViewCallsMoveNeverDragAndClicksCarryLastPressAndPosition)
{
    std::vector<std::string> log;
    recording_handler h(&log);
    main_view_mouse_dispatch view;
    view.set_mouse_handler(&h);
    // Drops the "activate" line that the installation has just logged.
    log.clear();

    // A click after a move without any press: left button, the move's position and shift.
    view.move(nullptr, ss_ctrl, 10, 20);
    // A click brings no button, shift or position of its own, so the view supplies those it
    // remembers from earlier events.
    view.click(nullptr);
    // Moves with a button held are still moves; the click takes the press's button.
    view.down(nullptr, mb_right, ss_right, 30, 40);
    view.move(nullptr, ss_right | ss_shift, 31, 41);
    // The release at 32, 42 with shift 0 does not replace what the view remembers: both clicks
    // below carry 31, 41 and shift 17 (16 for ss_right plus 1 for ss_shift) from the last move.
    view.up(nullptr, mb_right, 0, 32, 42);
    view.click(nullptr);
    view.double_click(nullptr);

    const std::vector<std::string> expected = {
        "move s4 10,20",  "click b0 s4 10,20",  "down b1 s16 30,40",    "move s17 31,41",
        "up b1 s0 32,42", "click b1 s17 31,41", "dblclick b1 s17 31,41",
    };
    EXPECT_EQ(log, expected);
}

TEST(MouseHandler, PanelDragsWhileAButtonIsHeldAndNeverActivates)
{
    std::vector<std::string> log;
    recording_handler h(&log);
    panel_mouse_dispatch panel;
    // The log is not cleared after this, so the expected list, which starts with a move, also
    // proves that a panel does not call activate().
    panel.set_mouse_handler(&h);
    panel.move(nullptr, 0, 1, 1);
    panel.down(nullptr, mb_left, ss_left, 2, 2);
    EXPECT_TRUE(panel.button_held());
    // The same call that logged "move" before the press logs "drag" now, and "move" again once the
    // button is up.
    panel.move(nullptr, ss_left, 3, 3);
    panel.up(nullptr, mb_left, 0, 4, 4);
    EXPECT_FALSE(panel.button_held());
    panel.move(nullptr, 0, 5, 5);
    const std::vector<std::string> expected = {"move s0 1,1", "down b0 s8 2,2", "drag s8 3,3", "up b0 s0 4,4",
                                               "move s0 5,5"};
    EXPECT_EQ(log, expected);
}

TEST(MouseHandler, DefaultHandlerAcceptsEveryEventThroughTheInterface)
{
    mouse_default plain;
    // Calling through the interface checks that mouse_default implements every operation, so a
    // handler need override only those it uses.
    mouse_handler& h = plain;
    h.mouse_move(nullptr, 0, 0, 0);
    h.mouse_drag(nullptr, 0, 0, 0);
    h.mouse_down(nullptr, mb_middle, ss_middle, 0, 0);
    h.mouse_up(nullptr, mb_middle, 0, 0, 0);
    h.click(nullptr, mb_left, 0, 0, 0);
    h.reserved_after_click();
    h.double_click(nullptr, mb_left, ss_double, 0, 0);
    h.reserved_after_double_click();
    h.activate();
    h.deactivate();
    SUCCEED();
}

} // namespace Common_interaction_mouse_handler_test
