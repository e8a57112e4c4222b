// The field events of the measuring dialogs: which handler each event runs,
// focus lost to a message box or a popup ignored, and a failing handler
// stopped, logged and told under the dialog's name.
#include "modelbase/ui/field_events.h"

#include "platform/ui/scripted_user_interaction_gtest.h"
#include "support/log_capture.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace modelbase_ui_field_events_test {

// Ready-made Qt events are passed straight to the dispatcher, without any widget, to see which of
// three handlers runs: entered, left or key. Focus events are told apart by their reason and key
// events by their type, so only a release counts. The second test lets the key handler throw and
// follows the failure to the log and the message box.
TEST(FieldEvents, EachEventRunsItsHandler)
{
    const struct
    {
        const char* what;
        std::shared_ptr<QEvent> event;
        std::string ran;
    } cases[] = {
        {"entered", std::make_shared<QFocusEvent>(QEvent::FocusIn, Qt::TabFocusReason), "entered"},
        {"left by tab", std::make_shared<QFocusEvent>(QEvent::FocusOut, Qt::TabFocusReason), "left"},
        {"left by a click", std::make_shared<QFocusEvent>(QEvent::FocusOut, Qt::MouseFocusReason), "left"},
        {"a message box took the focus", std::make_shared<QFocusEvent>(QEvent::FocusOut, Qt::ActiveWindowFocusReason),
         ""},
        {"a popup took the focus", std::make_shared<QFocusEvent>(QEvent::FocusOut, Qt::PopupFocusReason), ""},
        {"key released", std::make_shared<QKeyEvent>(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier),
         "key 16777220"},
        {"key pressed", std::make_shared<QKeyEvent>(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier), ""},
        {"other event", std::make_shared<QEvent>(QEvent::Resize), ""},
    };
    for (const auto& c : cases) {
        // The handlers append, so a second handler run by the same event would show up in the
        // text. Qt::Key_Return is 0x01000004, which prints as 16777220.
        std::string ran;
        zel::ui::dispatch_field_event(*c.event, "test dialog",
                                      {[&] { ran += "entered"; }, [&] { ran += "left"; },
                                       [&](int key) { ran += "key " + std::to_string(key); }});
        EXPECT_EQ(ran, c.ran) << c.what;
    }
    // A handler left out is not called.
    EXPECT_NO_THROW(zel::ui::dispatch_field_event(QFocusEvent(QEvent::FocusIn), "test dialog", {}));
}

TEST(FieldEvents, AFailingHandlerIsLoggedAndToldUnderTheDialogsName)
{
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    zeltest::log_capture log;
    // The user is told the bare exception text.
    ui.answer_message(platform::ui::answer::ok, "the width is no number");
    EXPECT_NO_THROW(zel::ui::dispatch_field_event(
        QKeyEvent(QEvent::KeyRelease, Qt::Key_Enter, Qt::NoModifier), "room measure",
        {nullptr, nullptr, [](int) { throw std::runtime_error("the width is no number"); }}));
    EXPECT_EQ(ui.calls().size(), 1u);
    // The log line adds the dialog's name and the kind of event, here "key", in front of the
    // exception text.
    EXPECT_TRUE(log.contains(1, "Command failed: room measure: key: the width is no number")) << log.text();
}

} // namespace modelbase_ui_field_events_test
