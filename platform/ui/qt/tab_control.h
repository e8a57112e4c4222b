// tab_control: the program's page control. A tab widget whose tabs are painted
// in one colour for the current tab and another for the others, with a
// second pair for highlighted tabs, a font colour for their captions, and
// borders that can be switched off. Page controls of the main window and of
// the catalogue categories use it.
#pragma once

#include "platform/ui/qt/colored_tab_bar.h"

#include <QTabWidget>

namespace platform::ui {

class tab_control : public QTabWidget
{
public:
    explicit tab_control(QWidget* parent = nullptr);
    ~tab_control() override;

    void set_tab_color(const QColor& color);
    void set_inactive_tab_color(const QColor& color);
    void set_highlighted_tab_color(const QColor& color);
    void set_highlighted_inactive_tab_color(const QColor& color);
    void set_font_color(const QColor& color);
    // Borders around the tabs and the page area.
    void set_show_borders(bool on);
    bool show_borders() const;

    void set_tab_highlighted(int index, bool on);
    bool is_tab_highlighted(int index) const;
    // The colour tab `index` is painted with now.
    QColor tab_color_of(int index) const;

    colored_tab_bar* colored_bar() const { return m_bar; }

private:
    colored_tab_bar* m_bar;
};

} // namespace platform::ui
