// Event handlers run guarded: whatever they throw is logged and told to the
// user, and nothing escapes, not even when telling fails.
#include "modelbase/ui/guarded_handler.h"

#include "modelbase/debug.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "platform/ui/unattended_user_interaction.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace modelbase_ui_guarded_handler_test {

using platform::ui::answer;

// A handler is run through run_guarded, which returns whether it succeeded and turns a failure
// into a log entry and an error box. Each parameter pairs a throwing handler with the text it must
// lead to, and the fixture captures the log and the message boxes around it. Separate tests cover
// handlers that do not fail and a message box that throws itself.
struct failing_handler
{
    const char* name;
    std::function<void()> handler;
    const char* told;
};

// Lets GoogleTest print a parameter by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const failing_handler& c)
{
    return os << c.name;
}

struct guarded_handler : ::testing::TestWithParam<failing_handler>
{
    // The debug stream is shared by the whole program and would outlive `log`, so the destructor
    // detaches it.
    guarded_handler() { get_debug().set_stream(&log); }
    ~guarded_handler() override { get_debug().set_stream(nullptr); }

    std::ostringstream log;
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
};

TEST_P(guarded_handler, AFailureIsLoggedAndToldAndGoesNoFurther)
{
    const failing_handler& c = GetParam();
    ui.answer_message(answer::ok, c.told);
    EXPECT_FALSE(zel::ui::run_guarded("Custom colour", c.handler));
    // Stops the test if no box was shown, as the checks below index the first call.
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].caption, "Custom colour");
    EXPECT_EQ(ui.calls()[0].text, c.told);
    EXPECT_EQ(ui.calls()[0].kind_of_icon, platform::ui::icon::error);
    EXPECT_NE(log.str().find(c.told), std::string::npos) << log.str();
}

INSTANTIATE_TEST_SUITE_P(
    throws, guarded_handler,
    ::testing::Values(
        failing_handler{"program_message", [] { ZEL_THROW_MSG("The undo file could not be written"); },
                        "The undo file could not be written"},
        failing_handler{"standard_exception", [] { throw std::runtime_error("disk full"); }, "disk full"},
        failing_handler{"anything_else", [] { throw 42; }, "unknown error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(run_guarded, AHandlerThatSucceedsTellsNothing)
{
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    int runs = 0;
    EXPECT_TRUE(zel::ui::run_guarded("", [&] { ++runs; }));
    // An empty handler counts as success rather than raising bad_function_call.
    EXPECT_TRUE(zel::ui::run_guarded("", nullptr));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(ui.calls().empty());
}

// A user interaction that cannot show anything.
class broken_user_interaction : public platform::ui::unattended_user_interaction
{
public:
    answer show_message(const platform::ui::message_box&) override { throw std::runtime_error("no display"); }
};

TEST(run_guarded, AFailureThatCannotBeShownIsStillOnlyLogged)
{
    std::ostringstream log;
    get_debug().set_stream(&log);
    broken_user_interaction ui;
    platform::ui::scoped_user_interaction installed{ui};
    EXPECT_FALSE(zel::ui::run_guarded("", [] { throw std::runtime_error("disk full"); }));
    // Detached before `log` goes out of scope.
    get_debug().set_stream(nullptr);
    // Both failures have to be logged: the handler's own and the one from trying to show it.
    EXPECT_NE(log.str().find("disk full"), std::string::npos);
    EXPECT_NE(log.str().find("no display"), std::string::npos);
}

} // namespace modelbase_ui_guarded_handler_test
