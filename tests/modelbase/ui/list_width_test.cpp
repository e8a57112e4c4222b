// A list of names widened to its longest name: shown, every item's rectangle
// lies within the list's viewport, so nothing scrolls sideways; short names
// keep the designed width; refilled with short names, the list gives the room back.
#include "modelbase/ui/list_width.h"

#include <QListWidget>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace modelbase_ui_list_width_test {

void fill(QListWidget& list, const QStringList& names)
{
    list.clear();
    list.addItems(names);
}

TEST(widen_to_items, TheLongestNameFitsAndShortNamesKeepTheDesignedWidth)
{
    const QStringList long_names{QStringLiteral("Holz"),
                                 QStringLiteral("Hochglanz-Oberflächen mit Strukturprägung und Spiegelglas")};
    const QStringList short_names{QStringLiteral("RAL 1"), QStringLiteral("RAL 2")};
    QListWidget list;
    list.resize(160, 300);
    fill(list, long_names);
    zel::ui::widen_to_items(list, 160);
    list.show();
    ASSERT_GT(list.width(), 160) << "the long name needs more than the designed width";
    EXPECT_EQ(list.minimumWidth(), list.maximumWidth()) << "the width is fixed, not a lower bound";
    for (int row = 0; row < list.count(); ++row) {
        const QRect rect = list.visualItemRect(list.item(row));
        EXPECT_LE(rect.right(), list.viewport()->width() - 1) << row;
        EXPECT_GE(rect.left(), 0) << row;
    }
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0) << "nothing to scroll sideways";

    fill(list, short_names);
    zel::ui::widen_to_items(list, 160);
    EXPECT_EQ(list.width(), 160);
}

} // namespace modelbase_ui_list_width_test
