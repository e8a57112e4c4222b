// The tab control: each tab painted in the colour of its state.
#include "platform/ui/qt/tab_control.h"

#include "window_support.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace Main_tab_control_test {

// Checks the tab control's colours by reading a pixel from the tab bar and comparing it with the
// colour set for that state. SetUp sets distinct colours and fills a shown control with three
// tabs, which the tests then select, highlight or remove. Googletest builds a new fixture for each
// test, so no selection or highlight carries over.
class tab_control_colours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tabs.set_tab_color(active);
        tabs.set_inactive_tab_color(inactive);
        tabs.set_highlighted_tab_color(highlighted);
        tabs.set_highlighted_inactive_tab_color(highlighted_inactive);
        tabs.set_font_color(Qt::black);
        // The control takes ownership of each label, so no test deletes one.
        for (const char* caption : {"First", "Second", "Third"}) {
            tabs.addTab(new QLabel(caption), caption);
        }
        tabs.resize(400, 200);
        tabs.show();
    }
    // A pixel near the left end of tab i, clear of its caption and border.
    QColor painted(int i)
    {
        QTabBar* bar = tabs.tabBar();
        const QRect r = bar->tabRect(i);
        // QRect's bottom() is the last row inside the rectangle: for a tab with top 0 and height
        // 30 it is 29, so row 25 is read.
        return windowtest::pixel_of(*bar, r.left() + 5, r.bottom() - 4);
    }

    platform::ui::tab_control tabs;
    const QColor active{250, 250, 200};
    const QColor inactive{120, 140, 180};
    const QColor highlighted{255, 236, 204};
    const QColor highlighted_inactive{240, 206, 150};
};

TEST_F(tab_control_colours, TheCurrentTabAndTheOthersHaveTheirColours)
{
    tabs.setCurrentIndex(1);
    EXPECT_EQ(painted(0), inactive);
    EXPECT_EQ(painted(1), active);
    EXPECT_EQ(painted(2), inactive);
    tabs.setCurrentIndex(2);
    EXPECT_EQ(painted(1), inactive);
    EXPECT_EQ(painted(2), active);
}

TEST_F(tab_control_colours, HighlightedTabsHaveTheirOwnPair)
{
    tabs.set_tab_highlighted(0, true);
    tabs.set_tab_highlighted(2, true);
    // Selecting tab 0 leaves tab 2 highlighted but not current, so one picture shows both
    // highlighted colours, with plain tab 1 between them.
    tabs.setCurrentIndex(0);
    EXPECT_EQ(painted(0), highlighted);
    EXPECT_EQ(painted(1), inactive);
    EXPECT_EQ(painted(2), highlighted_inactive);
    EXPECT_TRUE(tabs.is_tab_highlighted(2));
    EXPECT_EQ(tabs.tab_color_of(2), highlighted_inactive);
}

TEST_F(tab_control_colours, HighlightsFollowTheirTabsWhenTabsGo)
{
    tabs.set_tab_highlighted(2, true);
    // The later tabs move down one: "Third" goes from index 2 to 1 and must take its highlight
    // along.
    tabs.removeTab(0);
    EXPECT_FALSE(tabs.is_tab_highlighted(0));
    EXPECT_TRUE(tabs.is_tab_highlighted(1));
    tabs.set_tab_highlighted(7, true); // no such tab: ignored
    EXPECT_FALSE(tabs.is_tab_highlighted(7));
}

TEST_F(tab_control_colours, BordersCanBeSwitchedOff)
{
    EXPECT_TRUE(tabs.show_borders());
    tabs.set_show_borders(false);
    EXPECT_FALSE(tabs.show_borders());
    EXPECT_TRUE(tabs.documentMode());
}

} // namespace Main_tab_control_test
