// The page control with coloured tabs.
#include "platform/ui/qt/tab_control.h"

namespace platform::ui {

// A tab widget that leaves all tab painting to its own colored_tab_bar and forwards colours,
// borders and highlights to it. The bar is installed in the constructor, since Qt wants a custom
// bar in place before any page is added. Each colour setter replaces one field of the bar's colour
// set.
tab_control::tab_control(QWidget* parent) : QTabWidget(parent), m_bar(new colored_tab_bar(this))
{
    setTabBar(m_bar);
    // The current tab has its own colour, so a switch changes both the old and the new tab; the
    // whole bar is repainted.
    connect(this, &QTabWidget::currentChanged, m_bar, [this] { m_bar->update(); });
}

tab_control::~tab_control() = default;

namespace {

// The setter must take its argument by reference, or its change is lost with the copy.
template <class Set>
void change_colors(colored_tab_bar& bar, Set set)
{
    tab_colors colors = bar.colors();
    set(colors);
    bar.set_colors(colors);
}

} // namespace

void tab_control::set_tab_color(const QColor& color)
{
    change_colors(*m_bar, [&](tab_colors& c) { c.active = color; });
}

void tab_control::set_inactive_tab_color(const QColor& color)
{
    change_colors(*m_bar, [&](tab_colors& c) { c.inactive = color; });
}

void tab_control::set_highlighted_tab_color(const QColor& color)
{
    change_colors(*m_bar, [&](tab_colors& c) { c.highlighted_active = color; });
}

void tab_control::set_highlighted_inactive_tab_color(const QColor& color)
{
    change_colors(*m_bar, [&](tab_colors& c) { c.highlighted_inactive = color; });
}

void tab_control::set_font_color(const QColor& color)
{
    change_colors(*m_bar, [&](tab_colors& c) { c.font = color; });
}

void tab_control::set_show_borders(bool on)
{
    m_bar->set_show_borders(on);
    // Qt's document mode drops the frame around the page, hence the inverted flag.
    setDocumentMode(!on);
}

bool tab_control::show_borders() const
{
    return m_bar->show_borders();
}

void tab_control::set_tab_highlighted(int index, bool on)
{
    m_bar->set_highlighted(index, on);
}

bool tab_control::is_tab_highlighted(int index) const
{
    return m_bar->is_highlighted(index);
}

QColor tab_control::tab_color_of(int index) const
{
    return m_bar->color_of(index);
}

} // namespace platform::ui
