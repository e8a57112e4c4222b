// Painting of the coloured tabs.
#include "platform/ui/qt/colored_tab_bar.h"

#include <QPainter>
#include <QPainterPath>

namespace platform::ui {

// Replaces the painting of QTabBar with shapes filled by state. m_highlighted holds one flag per
// tab position; the insert and remove hooks shift it as tabs come and go, and color_of combines
// the flag with currentIndex() while paintEvent runs. The setters only store a value and request a
// repaint.
colored_tab_bar::colored_tab_bar(QWidget* parent) : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
}

colored_tab_bar::~colored_tab_bar() = default;

void colored_tab_bar::set_colors(const tab_colors& colors)
{
    m_colors = colors;
    update();
}

void colored_tab_bar::set_show_borders(bool on)
{
    m_show_borders = on;
    update();
}

void colored_tab_bar::set_highlighted(int index, bool on)
{
    if (index >= 0 && index < m_highlighted.size()) {
        m_highlighted[index] = on;
        update();
    }
}

bool colored_tab_bar::is_highlighted(int index) const
{
    // The range check comes before the indexing, so a position without a flag counts as not
    // highlighted.
    return index >= 0 && index < m_highlighted.size() && m_highlighted[index];
}

QColor colored_tab_bar::color_of(int index) const
{
    const bool current = index == currentIndex();
    if (is_highlighted(index)) {
        return current ? m_colors.highlighted_active : m_colors.highlighted_inactive;
    }
    return current ? m_colors.active : m_colors.inactive;
}

void colored_tab_bar::tabInserted(int index)
{
    // The flags from this position on move up by one, so they stay with their tabs; the new tab
    // starts unhighlighted.
    m_highlighted.insert(index, false);
    QTabBar::tabInserted(index);
}

void colored_tab_bar::tabRemoved(int index)
{
    if (index >= 0 && index < m_highlighted.size()) {
        m_highlighted.removeAt(index);
    }
    QTabBar::tabRemoved(index);
}

QSize colored_tab_bar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    // With a font height of 16 the tab is at least 26 pixels high.
    return {size.width() + 8, std::max(size.height(), fontMetrics().height() + 10)};
}

void colored_tab_bar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A factor of 150 divides the brightness by 1.5: the default light grey of 192 gives a border
    // of 128.
    const QColor border = m_colors.inactive.darker(150);
    for (int i = 0; i < count(); ++i) {
        const bool current = i == currentIndex();
        // The current tab stands 2 pixels higher and joins the page below it.
        QRectF rect = QRectF(tabRect(i)).adjusted(1, current ? 0.5 : 2.5, -1, current ? 1 : 0);
        QPainterPath shape;
        shape.moveTo(rect.bottomLeft());
        shape.lineTo(rect.left(), rect.top() + 3);
        shape.quadTo(rect.topLeft(), QPointF(rect.left() + 3, rect.top()));
        shape.lineTo(rect.right() - 3, rect.top());
        shape.quadTo(rect.topRight(), QPointF(rect.right(), rect.top() + 3));
        // The outline is left open at the bottom: fillPath closes it implicitly, while drawPath
        // strokes only the sides and the top.
        shape.lineTo(rect.bottomRight());
        painter.fillPath(shape, color_of(i));
        if (m_show_borders) {
            painter.setPen(QPen(border, 1));
            painter.drawPath(shape);
        }
        QFont font = painter.font();
        // The painter keeps its font from one tab to the next, so bold must be switched off again
        // after the current tab.
        font.setBold(current);
        painter.setFont(font);
        painter.setPen(isTabEnabled(i) ? m_colors.font : m_colors.font.lighter(200));
        painter.drawText(rect, Qt::AlignCenter, tabText(i));
    }
    if (m_show_borders && count() > 0) {
        painter.setPen(QPen(border, 1));
        // Without antialiasing the line fills exactly the lowest pixel row instead of blurring
        // over two.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawLine(0, height() - 1, width(), height() - 1);
    }
}

} // namespace platform::ui
