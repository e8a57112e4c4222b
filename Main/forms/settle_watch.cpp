// Telling when the program has settled after a step of synthetic input.
#include "Main/forms/settle_watch.h"

#include "modelbase/debug.h"
#include "modelbase/ui/command_guard.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QTimerEvent>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// A round trip to the X server: when its answer is in, so are the events of
// every request before it (a window shown, the focus given). Nothing off X.
void round_trip_with_x_server()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Null when the platform plug-in isn't X11 or no application object exists; the round trip is
    // then skipped.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection) {
        // Waiting for the reply blocks until the server has answered. The reply is allocated by
        // xcb and freed here; a null one after an error does no harm to free.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
}

} // namespace

settle_watch::settle_watch(QObject* parent) : QObject(parent)
{
    // The menus open already; later ones are noted as they are shown.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible()) {
            note_menu(menu, true);
        }
    }
    // Installed on the application object, the filter sees the events of the main thread's objects
    // before their receivers do.
    QCoreApplication::instance()->installEventFilter(this);
}

settle_watch::~settle_watch()
{
    // The application object may already be gone when the watch is destroyed.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

void settle_watch::when_settled(std::string command, std::function<void()> then)
{
    m_then = std::move(then);
    m_command = std::move(command);
    // Events delivered before this call don't count as activity; only later ones delay the
    // callback.
    m_seen = m_delivered;
    m_quiet = 0;
    m_synced = false;
    m_since.start();
    // A new timer each time: a timer whose own tick opened a dialog's loop
    // would not tick inside it.
    stop_ticks();
    m_timer = startTimer(tick_ms, Qt::PreciseTimer);
}

void settle_watch::stop_ticks()
{
    if (m_timer != 0) {
        killTimer(m_timer);
        m_timer = 0;
    }
}

void settle_watch::note_menu(QMenu* menu, bool shown)
{
    // Drops the menu's old entry along with those of destroyed menus, so a menu shown twice is
    // listed once.
    std::erase_if(m_shown_menus, [menu](const QPointer<QMenu>& m) { return !m || m == menu; });
    if (shown) {
        m_shown_menus.emplace_back(menu);
    }
}

bool settle_watch::eventFilter(QObject* watched, QEvent* event)
{
    // The watch's own tick events are left out; counted, they would make every tick look busy.
    if (watched != this) {
        // A ring of eight: event number 10 overwrites slot 2. The name belongs to the class's meta
        // object, so it outlives the receiver.
        m_last_events[m_delivered % m_last_events.size()] = {watched->metaObject()->className(), event->type()};
        ++m_delivered;
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            if (auto* menu = qobject_cast<QMenu*>(watched); menu && menu->isWindow()) {
                note_menu(menu, event->type() == QEvent::Show);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

std::string settle_watch::last_events() const
{
    std::string text;
    const std::size_t known = std::min<std::size_t>(m_delivered, m_last_events.size());
    // Oldest first: after 10 events, numbers 2 to 9 are listed, from slots 2 to 7, then 0 and 1.
    for (std::size_t i = m_delivered - known; i < m_delivered; ++i) {
        const delivered_event& e = m_last_events[i % m_last_events.size()];
        text += std::string(text.empty() ? "" : ", ") + e.receiver + " " + std::to_string(static_cast<int>(e.type));
    }
    return text.empty() ? "none" : text;
}

bool settle_watch::held_by_timers() const
{
    if (zel::ui::pending_single_shots_due_soon() > 0) {
        return true;
    }
    // With no popup open, the timers of listed menus don't matter.
    if (!QApplication::activePopupWidget()) {
        return false;
    }
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (const QPointer<QMenu>& menu : m_shown_menus) {
        if (menu && menu->isVisible() && dispatcher && !dispatcher->registeredTimers(menu).isEmpty()) {
            return true;
        }
    }
    return false;
}

// Six quiet ticks in a row are needed: the third makes the round trip and restarts the count, the
// sixth calls back, about 18 ms after the start at 3 ms a tick. A busy tick before the time limit
// resets both the count and the round trip.
void settle_watch::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer) {
        QObject::timerEvent(event);
        return;
    }
    const bool busy = m_delivered != m_seen || held_by_timers();
    m_seen = m_delivered;
    // Once the limit has passed, a busy tick falls through to the callback, without a round trip.
    if (busy && m_since.elapsed() < longest_ms) {
        m_quiet = 0;
        m_synced = false;
        return;
    }
    if (!busy && ++m_quiet < quiet_ticks) {
        return;
    }
    if (!busy && !m_synced) {
        round_trip_with_x_server();
        m_synced = true;
        m_quiet = 0;
        return;
    }
    if (busy) {
        get_debug().log(DEBUG_TRACE, "Test hook: still busy after " + std::to_string(longest_ms) +
                                         " ms, the next step plays on (the last events: " + last_events() +
                                         (held_by_timers() ? "; timers due soon" : "") + ")");
    }
    // The ticks stop and the callback is moved out before it runs, because it may call
    // when_settled again, as the script player does. Stopping or clearing afterwards would wipe
    // out that new wait.
    stop_ticks();
    m_last_wait_ms = m_since.elapsed();
    std::function<void()> then = std::exchange(m_then, {});
    if (then) {
        zel::ui::run_guarded(m_command, then);
    }
}
