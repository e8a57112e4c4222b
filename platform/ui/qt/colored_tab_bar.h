// A tab bar that paints each tab in the colour of its state: the current tab,
// the other tabs, and either of them when the tab is highlighted.
#pragma once

#include <QColor>
#include <QSet>
#include <QTabBar>

namespace platform::ui {

struct tab_colors
{
    QColor active{Qt::white};
    QColor inactive{Qt::lightGray};
    QColor highlighted_active{Qt::white};
    QColor highlighted_inactive{Qt::lightGray};
    QColor font{Qt::black};
};

class colored_tab_bar : public QTabBar
{
public:
    explicit colored_tab_bar(QWidget* parent = nullptr);
    ~colored_tab_bar() override;

    void set_colors(const tab_colors& colors);
    const tab_colors& colors() const { return m_colors; }
    void set_show_borders(bool on);
    bool show_borders() const { return m_show_borders; }

    void set_highlighted(int index, bool on);
    bool is_highlighted(int index) const;
    // The colour tab `index` is painted with in its present state.
    QColor color_of(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void tabRemoved(int index) override;
    void tabInserted(int index) override;
    QSize tabSizeHint(int index) const override;

private:
    tab_colors m_colors;
    bool m_show_borders = true;
    QList<bool> m_highlighted;
};

} // namespace platform::ui
