// When the program has settled after a step of synthetic input, for the
// unattended runs' script player and menu walk: the events the step posted
// are delivered and whatever they set off has run, so the next step meets
// the program as a user's next move would, without a fixed wait.
//
// Settled means, checked on short ticks of the event loop:
// - the event loop came round `quiet_ticks` times with no event delivered
//   in the main thread (the watch's own ticks aside);
// - no guarded single shot due soon is pending (zel::ui::single_shot_guarded:
//   a layout after a window is shown, a window closed after its dialog);
// - no open menu has a timer running (a submenu opens a moment after the
//   click on its item);
// - the X server has answered a round trip after that, and the loop again
//   came round with nothing delivered: the windows' expose, focus and
//   activation events that the step caused are in and handled.
// A program that never settles (a step that keeps it busy for good) is given
// the next step after `longest_ms`, and that is logged.
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QMenu;

class settle_watch : public QObject
{
public:
    // Milliseconds between the ticks, the quiet ticks asked for, the longest wait.
    static constexpr int tick_ms = 3;
    static constexpr int quiet_ticks = 3;
    static constexpr int longest_ms = 5000;

    explicit settle_watch(QObject* parent);
    ~settle_watch() override;

    // Calls `then` once the program has settled, from a timer of the event
    // loop (so also inside a modal dialog's loop), guarded under `command`.
    // A call before the last one's `then` came replaces it.
    void when_settled(std::string command, std::function<void()> then);

    // Milliseconds the last settling took, from when_settled to `then`.
    qint64 last_wait_ms() const { return m_last_wait_ms; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void stop_ticks();
    bool held_by_timers() const;
    // Keeps the list of shown menus as their show and hide events pass the
    // filter (the ticks look at those, not at every window of the program).
    void note_menu(QMenu* menu, bool shown);
    // The receivers' classes and the types of the last events delivered, for the log.
    std::string last_events() const;

    struct delivered_event
    {
        const char* receiver = "";
        QEvent::Type type = QEvent::None;
    };
    std::array<delivered_event, 8> m_last_events{};
    // The menus shown (a menu destroyed while shown leaves a null pointer).
    std::vector<QPointer<QMenu>> m_shown_menus;

    std::function<void()> m_then;
    std::string m_command;
    int m_timer = 0;
    unsigned long long m_delivered = 0;
    unsigned long long m_seen = 0;
    int m_quiet = 0;
    bool m_synced = false;
    QElapsedTimer m_since;
    qint64 m_last_wait_ms = 0;
};
