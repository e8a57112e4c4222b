/*
 * Sorts one Qt event by its type and calls the matching handler if that is set; the event is only
 * read, so the caller still decides how it is processed further.
 */
#include "modelbase/ui/field_events.h"

#include "modelbase/ui/command_guard.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace zel::ui {

void dispatch_field_event(const QEvent& event, const std::string& dialog, const field_event_handlers& handlers)
{
    switch (event.type()) {
    case QEvent::FocusIn:
        if (handlers.entered) {
            run_guarded(dialog + ": field entered", handlers.entered);
        }
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
        // Qt reports these two reasons when the window is deactivated or a popup opens; moves by
        // Tab or mouse pass.
        if (handlers.left && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            handlers.left();
        }
        break;
    }
    case QEvent::KeyRelease:
        if (handlers.key_released) {
            const int key = static_cast<const QKeyEvent&>(event).key();
            run_guarded(dialog + ": key", [&] { handlers.key_released(key); });
        }
        break;
    default:
        break;
    }
}

} // namespace zel::ui
