// The status bar's panels: side by side within the bar, a text too long for
// its panel cut with an ellipsis and whole in the tool tip, which follows the
// text and the panel's width.
#include "Main/forms/status_panel.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace Main_status_panel_test {

TEST(StatusPanel, ALongReasonIsCutWithAnEllipsisBesideTheSecondPanelAndWholeInItsToolTip)
{
    QMainWindow window;
    auto* first = new main_view::status_panel(window.statusBar());
    auto* second = new main_view::status_panel(window.statusBar());
    window.statusBar()->addWidget(first, 0);
    window.statusBar()->addWidget(second, 1);
    window.resize(800, 300);
    window.show();

    const QString reason = QString("The sliding doors in front cannot slide far enough aside to pull this part out "
                                   "here: they clear 685 mm of the 717 mm it needs. ")
                               .repeated(2);
    first->set_panel_text(reason);
    second->set_panel_text("22 mm cabinet module");
    QApplication::processEvents();

    EXPECT_GE(first->width(), 200);
    EXPECT_LE(first->geometry().right(), second->geometry().left()) << "the panels overlap";
    EXPECT_LE(second->geometry().right(), window.statusBar()->width());
    EXPECT_EQ(second->shown_text(), "22 mm cabinet module");
    EXPECT_EQ(second->toolTip(), "");
    const QString shown = first->shown_text();
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(reason.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_EQ(first->toolTip(), reason);
    EXPECT_EQ(first->text(), reason) << "the panel keeps the whole text";

    // Wide enough, the text is whole again and the tip goes; a short text drops it too.
    const struct {
        int window_width;
        QString text;
        bool cut;
    } cases[] = {{800, "Wall W1", false}, {800, reason, true}, {4000, reason, false}, {800, reason, true},
                 {800, QString(), false}};
    for (const auto& c : cases) {
        window.resize(c.window_width, 300);
        first->set_panel_text(c.text);
        QApplication::processEvents();
        EXPECT_EQ(first->shown_text() != c.text, c.cut) << c.window_width << " " << c.text.size();
        EXPECT_EQ(first->toolTip(), c.cut ? c.text : QString()) << c.window_width << " " << c.text.size();
    }
}

} // namespace Main_status_panel_test
