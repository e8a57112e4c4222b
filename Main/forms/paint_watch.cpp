// The count of view paints and window compositions of an unattended run.
#include "Main/forms/paint_watch.h"

#include "Common/render/view_paints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <numeric>

namespace {
// Measures drawing as the difference between two moments. The view counts come from a running
// total kept elsewhere, so a copy taken at the start is subtracted from it, while the compositions
// are counted here by an event filter on the application and simply cleared by restart().
long sum_of(const std::map<std::string, long>& counts)
{
    return std::accumulate(counts.begin(), counts.end(), 0L,
                           [](long total, const auto& entry) { return total + entry.second; });
}

std::string listed(const std::map<std::string, long>& counts)
{
    std::string text;
    for (const auto& [name, count] : counts) {
        if (count > 0) {
            text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
        }
    }
    return text.empty() ? "none" : text;
}
} // namespace

paint_watch::paint_watch(QObject* parent) : QObject(parent), m_paints_at_start(glutil::view_paints())
{
    // A filter on the application object sees the events of every object in its thread, so windows
    // opened later are counted too.
    QCoreApplication::instance()->installEventFilter(this);
}

paint_watch::~paint_watch()
{
    // The application object may already be gone when the watch is destroyed.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeEventFilter(this);
    }
}

void paint_watch::restart()
{
    m_paints_at_start = glutil::view_paints();
    m_compositions.clear();
}

bool paint_watch::eventFilter(QObject* watched, QEvent* event)
{
    // A widget window's repaints are gathered into one update request to the
    // top-level widget, which composes the window.
    if (event->type() == QEvent::UpdateRequest && watched->isWidgetType()) {
        const auto* widget = static_cast<const QWidget*>(watched);
        if (widget->isWindow() && widget->isVisible()) {
            const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                                : widget->objectName();
            ++m_compositions[name.toStdString()];
        }
    }
    // The event is only counted, and goes on to its receiver.
    return QObject::eventFilter(watched, event);
}

long paint_watch::view_paints() const
{
    return sum_of(glutil::view_paints()) - sum_of(m_paints_at_start);
}

long paint_watch::compositions() const
{
    return sum_of(m_compositions);
}

std::string paint_watch::summary() const
{
    std::map<std::string, long> paints = glutil::view_paints();
    for (const auto& [name, count] : m_paints_at_start) {
        // A view that has not painted since the start comes to 0 here, and listed() leaves it out.
        paints[name] -= count;
    }
    return listed(paints) + "; compositions: " + listed(m_compositions);
}
