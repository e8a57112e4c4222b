// A panel of the main window's status bar.
#include "Main/forms/status_panel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace main_view {

namespace {
constexpr int minimum_width = 200;
}

status_panel::status_panel(QWidget* parent) : QLabel(parent)
{
    setMinimumWidth(minimum_width);
    setTextFormat(Qt::PlainText);
    // Preferred: the width of its text while the bar has room; below that the
    // panels give way down to their minimum, and the text is cut instead.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void status_panel::set_panel_text(const QString& shown)
{
    if (text() != shown) {
        setText(shown);
        update_tool_tip();
    }
}

QSize status_panel::minimumSizeHint() const
{
    return {minimum_width, QLabel::minimumSizeHint().height()};
}

QString status_panel::shown_text() const
{
    const int room = contentsRect().width();
    return fontMetrics().elidedText(text(), Qt::ElideRight, room);
}

void status_panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown_text(), foregroundRole());
}

void status_panel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    update_tool_tip();
}

void status_panel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        update_tool_tip();
    }
}

void status_panel::update_tool_tip()
{
    const QString whole = text();
    const QString tip = shown_text() == whole ? QString() : whole;
    if (toolTip() != tip) {
        setToolTip(tip);
    }
}

} // namespace main_view
