// Reporting a handler's failure: the log line, the message to the user, and
// the silence on repeats and during the message.
#include "modelbase/ui/command_guard.h"

#include "modelbase/debug.h"
#include "modelbase/translation_repository.h"
#include "platform/ui/user_interaction.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>

#include <memory>

namespace zel::ui {

namespace {

struct guard_state
{
    const translation_repository* translations = nullptr;
    // The failure last told, silent until its command succeeds.
    std::string told_command;
    std::string told_reason;
    bool telling = false;
};

guard_state& state()
{
    static guard_state s;
    return s;
}

std::string guard_text(const char* key, const char* english)
{
    const translation_repository* translations = state().translations;
    if (!translations) {
        return english;
    }
    std::string text = translations->get_string(key);
    return text.empty() || text == key ? english : text;
}

} // namespace

void set_command_guard_translations(const translation_repository* translations)
{
    state().translations = translations;
}

void report_command_failure(std::string_view command, std::string_view reason) noexcept
{
    try {
        guard_state& s = state();
        get_debug().log(DEBUG_ERROR, "Command failed: " + std::string(command.empty() ? "unnamed" : command) +
                                         ": " + std::string(reason));
        if (s.telling || (s.told_command == command && s.told_reason == reason)) {
            return;
        }
        s.told_command = command;
        s.told_reason = reason;
        s.telling = true;
        struct end_telling
        {
            bool told = false;
            ~end_telling()
            {
                guard_state& s = state();
                s.telling = false;
                if (!told) {
                    // Not told: the next time is not a repeat.
                    s.told_command.clear();
                    s.told_reason.clear();
                }
            }
        } ending;
        platform::ui::tell(
            platform::ui::current_user_interaction(), guard_text("UIERR_TITLE", "Error"),
            guard_text("UIERR_COMMAND",
                       "The command could not be completed. The design and its undo steps are kept.") +
                "\n\n" + std::string(reason),
            platform::ui::icon::error);
        ending.told = true;
    } catch (const std::exception& e) {
        get_debug().log(DEBUG_ERROR, "Command failed, and the user could not be told: " +
                                         std::string(command) + ": " + e.what());
    } catch (...) {
        get_debug().log(DEBUG_ERROR,
                        "Command failed, and the user could not be told: " + std::string(command));
    }
}

void command_succeeded(std::string_view command) noexcept
{
    guard_state& s = state();
    if (!s.told_command.empty() && s.told_command == command) {
        s.told_command.clear();
        s.told_reason.clear();
    }
}

std::string detail::command_name(const std::string& given, const QObject* sender)
{
    if (!given.empty() || !sender) {
        return given;
    }
    const QString name = sender->objectName();
    return name.isEmpty() ? std::string(sender->metaObject()->className()) : name.toStdString();
}

namespace {

// The guarded single shots of the main thread due soon that have neither run
// nor gone with their context.
int& single_shots_due_soon()
{
    static int pending = 0;
    return pending;
}

} // namespace

int pending_single_shots_due_soon() noexcept
{
    return single_shots_due_soon();
}

void single_shot_guarded(int milliseconds, const QObject* context, std::string command,
                         std::function<void()> handler)
{
    if (!context || context->thread() != QThread::currentThread()) {
        QTimer::singleShot(milliseconds, context, guarded(std::move(command), std::move(handler)));
        return;
    }
    // The timer is the context's child: when the context goes before the timer
    // fires, the handler goes with it at once. (Qt's own single shot keeps the
    // handler until the event dispatcher ends, after the code of a plug-in that
    // asked for it may be unloaded.)
    auto* timer = new QTimer(const_cast<QObject*>(context));
    timer->setSingleShot(true);
    // Counted from its start until it runs (its deletion may wait for the end
    // of a dialog that its handler opens) or goes unrun with its context.
    const bool counted = QThread::currentThread() == QCoreApplication::instance()->thread() &&
                         milliseconds <= single_shot_due_soon_ms;
    auto pending = std::make_shared<bool>(counted);
    if (counted) {
        ++single_shots_due_soon();
        QObject::connect(timer, &QObject::destroyed, [pending] {
            if (*pending) {
                *pending = false;
                --single_shots_due_soon();
            }
        });
    }
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, pending, run = guarded(std::move(command), std::move(handler))]() mutable {
                         timer->deleteLater();
                         if (*pending) {
                             *pending = false;
                             --single_shots_due_soon();
                         }
                         run();
                     });
    timer->start(milliseconds);
}

guarded_application::guarded_application(int& argc, char** argv) : QApplication(argc, argv) {}

guarded_application::~guarded_application() = default;

bool guarded_application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        report_command_failure(detail::command_name({}, receiver), e.what());
    } catch (...) {
        report_command_failure(detail::command_name({}, receiver), "unknown error");
    }
    return false;
}

} // namespace zel::ui
