// The command guard: handlers that throw, connected to signals, run by timers
// and as callbacks, are stopped, logged and told once; the event loop and the
// test go on. The application of these tests is the guarded one.
#include "modelbase/ui/command_guard.h"

#include "modelbase/translation_repository.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "platform/ui/unattended_user_interaction.h"
#include "support/log_capture.h"
#include "util/zel_exception.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>

namespace modelbase_ui_command_guard_test {

using platform::ui::answer;

struct command_guard : ::testing::Test
{
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    zeltest::log_capture log;
    QPushButton button;
    int runs = 0;
    bool fail = true;

    // A name of the test's own: what one test was told does not silence another.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();

    void SetUp() override
    {
        button.setObjectName(QString::fromStdString(name));
        zel::ui::connect_guarded(&button, &QPushButton::clicked, &button, [this] {
            ++runs;
            if (fail) {
                throw std::runtime_error("the disk is full");
            }
        });
    }

    // Lets queued events and due timers run.
    static void settle(int ms = 50)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

TEST_F(command_guard, AFailingButtonIsLoggedAndToldAndTheProgramGoesOn)
{
    ui.answer_message(answer::ok, "the disk is full");
    EXPECT_NO_THROW(button.click());
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].caption, "Error");
    EXPECT_NE(ui.calls()[0].text.find("The command could not be completed"), std::string::npos)
        << ui.calls()[0].text;
    EXPECT_EQ(ui.calls()[0].kind_of_icon, platform::ui::icon::error);
    EXPECT_TRUE(log.contains(1, "Command failed: " + name + ": the disk is full")) << log.text();
}

// The same failure of the same command is told once, until the command works again.
TEST_F(command_guard, ARepeatedFailureIsToldOnceUntilTheCommandSucceeds)
{
    ui.answer_message(answer::ok, "the disk is full");
    button.click();
    button.click();
    EXPECT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(log.count("Command failed: " + name), 2);

    fail = false;
    button.click();
    fail = true;
    ui.answer_message(answer::ok, "the disk is full");
    button.click();
    EXPECT_EQ(ui.calls().size(), 2u);
    EXPECT_EQ(runs, 4);
}

TEST_F(command_guard, TimersAndCallbacksAndTheTextsLanguage)
{
    zel::translation_repository translations;
    translations.add_dict_entry(
        new zel::dict_entry("UIERR_TITLE", "Fout", "Error", "Fehler", "Erreur", "Errore", "Error"));
    translations.add_dict_entry(new zel::dict_entry(
        "UIERR_COMMAND", "-", "-", "Der Befehl konnte nicht ausgeführt werden.", "-", "-", "-"));
    translations.set_language("German");
    zel::ui::set_command_guard_translations(&translations);

    ui.answer_message(answer::ok, "Der Befehl konnte nicht ausgeführt werden.");
    zel::ui::single_shot_guarded(0, &button, name + " timer", [] { throw std::runtime_error("no layout"); });
    settle();
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].caption, "Fehler");
    EXPECT_TRUE(log.contains(1, "Command failed: " + name + " timer: no layout"));

    ui.answer_message(answer::ok, "the slot is empty");
    std::function<void(int)> on_slot = zel::ui::guarded(name + " slot", [](int slot) {
        throw std::out_of_range("the slot is empty: " + std::to_string(slot));
    });
    EXPECT_NO_THROW(on_slot(3));
    EXPECT_TRUE(log.contains(1, "Command failed: " + name + " slot: the slot is empty: 3"));
    zel::ui::set_command_guard_translations(nullptr);
}

// A timer's handler goes with its context: nothing of it is kept until the
// program ends (a plug-in's handler would outlive the plug-in's code).
TEST_F(command_guard, ATimersHandlerIsFreedWithItsContextAndNeverRuns)
{
    auto held = std::make_shared<int>(0);
    auto context = std::make_unique<QObject>();
    zel::ui::single_shot_guarded(10000, context.get(), "late timer", [held] { ++*held; });
    EXPECT_EQ(held.use_count(), 2);
    context.reset();
    EXPECT_EQ(held.use_count(), 1);
    settle();
    EXPECT_EQ(*held, 0);

    QObject kept;
    zel::ui::single_shot_guarded(0, &kept, "timer", [held] { ++*held; });
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(*held, 1);
    EXPECT_EQ(held.use_count(), 1);
}

// A single shot due soon counts as pending until its handler starts (one that
// opens a dialog's loop no longer counts while the dialog is open), or until
// it goes unrun with its context; one due later never counts, nor does one
// whose handler throws once it has run.
TEST_F(command_guard, ASingleShotDueSoonIsPendingUntilItRunsOrGoes)
{
    const int before = zel::ui::pending_single_shots_due_soon();
    int seen_in_handler = -1;
    QObject kept;
    zel::ui::single_shot_guarded(zel::ui::single_shot_due_soon_ms, &kept, "soon", [] {});
    zel::ui::single_shot_guarded(0, &kept, "nested", [&] {
        seen_in_handler = zel::ui::pending_single_shots_due_soon();
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    });
    zel::ui::single_shot_guarded(zel::ui::single_shot_due_soon_ms + 1, &kept, "late", [] {});
    EXPECT_EQ(zel::ui::pending_single_shots_due_soon(), before + 2);
    settle();
    EXPECT_EQ(seen_in_handler, before + 1) << "the nested one stopped counting when it started";
    EXPECT_EQ(zel::ui::pending_single_shots_due_soon(), before + 1) << "the one due in a second still counts";

    auto context = std::make_unique<QObject>();
    zel::ui::single_shot_guarded(0, context.get(), "gone", [] {});
    EXPECT_EQ(zel::ui::pending_single_shots_due_soon(), before + 2);
    context.reset();
    EXPECT_EQ(zel::ui::pending_single_shots_due_soon(), before + 1);

    ui.answer_message(answer::ok, "no layout");
    zel::ui::single_shot_guarded(0, &kept, "thrown", [] { throw std::runtime_error("no layout"); });
    settle(zel::ui::single_shot_due_soon_ms + 100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(zel::ui::pending_single_shots_due_soon(), before);
}

// Whatever a handler throws is caught; the reason told and logged is the
// exception's text, or "unknown error" for what is no exception.
struct throwing_handler
{
    const char* name;
    std::function<void()> handler;
    const char* told;
};

std::ostream& operator<<(std::ostream& os, const throwing_handler& c)
{
    return os << c.name;
}

struct command_guard_throws : ::testing::TestWithParam<throwing_handler>
{
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    zeltest::log_capture log;
};

TEST_P(command_guard_throws, TheFailureIsLoggedAndToldAndGoesNoFurther)
{
    const throwing_handler& c = GetParam();
    const std::string command = std::string("throws ") + c.name;
    ui.answer_message(answer::ok, c.told);
    EXPECT_FALSE(zel::ui::run_guarded(command, c.handler));
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].kind_of_icon, platform::ui::icon::error);
    EXPECT_TRUE(log.contains(1, "Command failed: " + command + ": " + c.told)) << log.text();
}

INSTANTIATE_TEST_SUITE_P(
    kinds, command_guard_throws,
    ::testing::Values(
        throwing_handler{"program_message", [] { ZEL_THROW_MSG("The undo file could not be written"); },
                         "The undo file could not be written"},
        throwing_handler{"standard_exception", [] { throw std::runtime_error("disk full"); }, "disk full"},
        throwing_handler{"anything_else", [] { throw 42; }, "unknown error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(command_guard, AHandlerThatSucceedsTellsAndLogsNothing)
{
    EXPECT_TRUE(zel::ui::run_guarded(name, [this] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(ui.calls().empty());
    EXPECT_EQ(log.count("Command failed"), 0);
}

// A user interaction that cannot show anything.
class broken_user_interaction : public platform::ui::unattended_user_interaction
{
public:
    answer show_message(const platform::ui::message_box&) override { throw std::runtime_error("no display"); }
};

TEST_F(command_guard, AFailureThatCannotBeShownIsStillLogged)
{
    broken_user_interaction broken;
    platform::ui::scoped_user_interaction no_display{broken};
    EXPECT_FALSE(zel::ui::run_guarded(name, [] { throw std::runtime_error("disk full"); }));
    EXPECT_TRUE(log.contains(1, "Command failed: " + name + ": disk full")) << log.text();
    EXPECT_TRUE(log.contains(1, "the user could not be told: " + name + ": no display")) << log.text();

    // The user never saw it: once a box can be shown, the same failure is told.
    platform::ui::scoped_user_interaction shown{ui};
    ui.answer_message(answer::ok, "disk full");
    EXPECT_FALSE(zel::ui::run_guarded(name, [] { throw std::runtime_error("disk full"); }));
    EXPECT_EQ(ui.calls().size(), 1u);
}

// A handler may take the signal's leading arguments only.
TEST_F(command_guard, AHandlerTakesTheLeadingArgumentsOfTheSignal)
{
    QTreeWidget tree;
    auto* first = new QTreeWidgetItem(&tree, QStringList{"a"});
    auto* second = new QTreeWidgetItem(&tree, QStringList{"b"});
    std::vector<QTreeWidgetItem*> current;
    int plain = 0;
    zel::ui::connect_guarded(&tree, &QTreeWidget::currentItemChanged, &tree,
                             [&](QTreeWidgetItem* item) { current.push_back(item); });
    zel::ui::connect_guarded(&tree, &QTreeWidget::currentItemChanged, &tree, [&] { ++plain; });
    tree.setCurrentItem(first);
    tree.setCurrentItem(second);
    EXPECT_EQ(current, (std::vector<QTreeWidgetItem*>{first, second}));
    EXPECT_EQ(plain, 2);
}

// While the user is told of one failure, another (a timer's, during the box)
// is only logged.
struct failing_while_telling : platform::ui::scripted_user_interaction
{
    using scripted_user_interaction::scripted_user_interaction;
    answer show_message(const platform::ui::message_box& box) override
    {
        zel::ui::run_guarded("hint timer", [] { throw std::runtime_error("no hint while telling"); });
        return scripted_user_interaction::show_message(box);
    }
};

TEST_F(command_guard, AFailureDuringTheMessageIsOnlyLogged)
{
    failing_while_telling nested{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction telling{nested};
    nested.answer_message(answer::ok, "the disk is full");
    button.click();
    EXPECT_EQ(nested.calls().size(), 1u);
    EXPECT_TRUE(log.contains(1, "Command failed: hint timer: no hint while telling"));
}

// The application's last line of defence: an event handler outside the guard.
struct throwing_object : QObject
{
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            throw std::logic_error("unguarded handler");
        }
        return QObject::event(e);
    }
};

TEST_F(command_guard, TheApplicationCatchesWhatAnUnguardedHandlerThrows)
{
    ASSERT_NE(dynamic_cast<zel::ui::guarded_application*>(QCoreApplication::instance()), nullptr);
    throwing_object receiver;
    receiver.setObjectName(QString::fromStdString(name));
    ui.answer_message(answer::ok, "unguarded handler");
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    settle();
    EXPECT_EQ(log.count("Command failed: " + name + ": unguarded handler"), 2);
    EXPECT_EQ(ui.calls().size(), 1u) << "the same failure is told once";
}

} // namespace modelbase_ui_command_guard_test
