// The one guard of the program's and the plug-in's event handlers: commands,
// menu items, buttons, mouse tools and timers. A handler that throws stops
// there; the failure is written to the debug log's error channel and told to
// the user through the platform's user interaction; the program goes on with
// the design and its undo snapshots as they are. No exception reaches Qt's
// event loop. How to use it: docs/command-guard.md.
//
//   zel::ui::connect_guarded(sbSwap, &QToolButton::clicked, this, [this] { sbSwapClick(); });
//   zel::ui::single_shot_guarded(0, this, "first layout", [this] { first_layout(); });
//   zel::ui::run_guarded("mouse tool", [&] { tool->mouse_down(...); });
//   panel->on_click = zel::ui::guarded("room picture", [this](room_selector* r) { ... });
#pragma once

#include <QApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <concepts>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zel {
class translation_repository;
}

namespace zel::ui {

// The texts the user is told come from these translations (not owned; null:
// English texts).
void set_command_guard_translations(const translation_repository* translations);

// Logs and tells the failure of a command. While the user is being told of
// one failure, others are only logged; a failure the user was told of is only
// logged when it comes again from the same command before that command has
// succeeded once (a mouse tool failing on every move shows one box).
void report_command_failure(std::string_view command, std::string_view reason) noexcept;
// Ends the silence on a command's repeated failure (run_guarded calls it).
void command_succeeded(std::string_view command) noexcept;

// Runs the handler; false when it threw (the failure then reported).
template <class Handler>
requires std::invocable<Handler>
bool run_guarded(std::string_view command, Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
        command_succeeded(command);
        return true;
    } catch (const std::exception& e) {
        report_command_failure(command, e.what());
    } catch (...) {
        report_command_failure(command, "unknown error");
    }
    return false;
}

// A callable that runs the handler guarded, with the arguments it is called
// with (for std::function callbacks).
template <class Handler> auto guarded(std::string command, Handler handler)
{
    return [command = std::move(command), handler = std::move(handler)](auto&&... arguments) mutable {
        run_guarded(std::string_view(command),
                    [&] { handler(std::forward<decltype(arguments)>(arguments)...); });
    };
}

namespace detail {

// The sender's object name (or class) when no command name is given.
std::string command_name(const std::string& given, const QObject* sender);

template <class Handler, class Tuple, class Indices> struct takes_leading;
template <class Handler, class Tuple, std::size_t... I>
struct takes_leading<Handler, Tuple, std::index_sequence<I...>>
    : std::is_invocable<Handler&, std::tuple_element_t<I, Tuple>...>
{
};

template <class Handler, class Tuple, std::size_t... I>
void call_leading(Handler& handler, Tuple& arguments, std::index_sequence<I...>)
{
    handler(std::get<I>(arguments)...);
}

// Calls the handler with as many of the leading arguments as it takes.
template <std::size_t N, class Handler, class Tuple>
void call_with_leading(Handler& handler, Tuple& arguments)
{
    if constexpr (takes_leading<Handler, Tuple, std::make_index_sequence<N>>::value) {
        call_leading(handler, arguments, std::make_index_sequence<N>{});
    } else if constexpr (N > 0) {
        call_with_leading<N - 1>(handler, arguments);
    } else {
        static_assert(N > 0, "the handler takes none of the signal's leading arguments");
    }
}

} // namespace detail

// Connects a signal to a handler through the guard. The handler takes the
// signal's leading arguments (all, some or none). The command's name in the
// log and the message is `command`, or the sender's object name when empty.
template <class Sender, class Owner, class... Args, class Handler>
QMetaObject::Connection connect_guarded(Sender* sender, void (Owner::*signal)(Args...),
                                        const QObject* context, Handler handler, std::string command = {})
{
    QPointer<const QObject> source(sender);
    return QObject::connect(
        sender, signal, context,
        [source, command = std::move(command), handler = std::move(handler)](Args... arguments) mutable {
            run_guarded(std::string_view(detail::command_name(command, source.data())), [&] {
                auto all = std::forward_as_tuple(arguments...);
                detail::call_with_leading<sizeof...(Args)>(handler, all);
            });
        });
}

// QTimer::singleShot through the guard.
void single_shot_guarded(int milliseconds, const QObject* context, std::string command,
                         std::function<void()> handler);

// A guarded single shot of the main thread started with at most this delay is
// due soon: work the program has put off a moment (a layout after the window
// is shown, a window closed after its dialog, the catalogue's frames made
// after the first picture).
inline constexpr int single_shot_due_soon_ms = 1000;
// How many such single shots have neither run nor gone with their context:
// the unattended runs' script player waits until none is left before it
// plays the next step.
int pending_single_shots_due_soon() noexcept;

// The last line of defence: an application whose event delivery catches what
// a handler outside the guard throws, and reports it as the guard does.
class guarded_application : public QApplication
{
public:
    guarded_application(int& argc, char** argv);
    ~guarded_application() override;

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace zel::ui
