// The item views' texts that do not show whole: a tree's category named
// longer than its column is elided, a column wider than a view that cannot
// scroll sideways cuts its text at the view's edge, a header elides a title
// longer than its section; a view that scrolls to the text, a branch folded
// away and a text that fits are whole.
#include "Main/forms/item_texts.h"

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QStringList>
#include <QString>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Main_item_texts_test {

const QString long_name = QStringLiteral("Éléments d'aménagement intérieur");
const QString short_name = QStringLiteral("Vis");

// A tree of two categories, the first one long-named, with a sub-category
// as long-named: the header hidden, as the extra articles' categories show.
std::unique_ptr<QTreeWidget> category_tree(int width)
{
    auto tree = std::make_unique<QTreeWidget>();
    tree->setHeaderHidden(true);
    auto* first = new QTreeWidgetItem(tree.get(), QStringList{long_name});
    new QTreeWidgetItem(first, QStringList{long_name + " 2"});
    new QTreeWidgetItem(tree.get(), QStringList{short_name});
    tree->resize(width, 200);
    return tree;
}

// The width of the text in the view's font, in pixels.
int text_width(const QWidget& view, const QString& text)
{
    return view.fontMetrics().horizontalAdvance(text);
}

std::vector<QString> shown_cut(QAbstractItemView& view)
{
    view.show();
    QApplication::processEvents();
    return cut_item_texts(view);
}

struct tree_case {
    std::string what;
    bool wide;                // the view twice as wide as the long name, else half as wide
    bool column_to_contents;  // the column as wide as its widest text, not the view's width
    bool scrolls_sideways;    // the view's horizontal scroll bar as needed, else never
    bool expanded;            // the first category's branch open
    std::vector<QString> cut;
};

TEST(cut_item_texts, ATreeNamesTheShownItemsItCuts)
{
    const std::vector<tree_case> cases = {
        {"a column of the view's width, narrower than the name", false, false, true, false, {long_name}},
        {"a view wide enough", true, false, true, false, {}},
        {"a branch opened in a narrow view", false, false, true, true, {long_name, long_name + " 2"}},
        {"a column to its contents that the view scrolls to", false, true, true, true, {}},
        {"a column to its contents, the view never scrolls sideways", false, true, false, false, {long_name}},
        {"an opened branch in a wide view", true, false, true, true, {}},
    };
    for (const tree_case& c : cases) {
        QTreeWidget probe;
        const int name = text_width(probe, long_name + " 2");
        const std::unique_ptr<QTreeWidget> tree = category_tree(c.wide ? 2 * name + 80 : name / 2);
        if (c.column_to_contents) {
            tree->header()->setStretchLastSection(false);
            tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        }
        tree->setHorizontalScrollBarPolicy(c.scrolls_sideways ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        if (c.expanded) {
            tree->expandAll();
        }
        EXPECT_EQ(shown_cut(*tree), c.cut) << c.what;
    }
}

// A table's narrow column elides its long text, a text that fits in the
// column beside it is whole, an empty cell has nothing to cut.
TEST(cut_item_texts, ATableNamesTheCellsItCutsAndNoOther)
{
    QTableWidget table(2, 2);
    table.resize(600, 200);
    table.setItem(0, 0, new QTableWidgetItem(long_name));
    table.setItem(0, 1, new QTableWidgetItem(long_name));
    table.setItem(1, 0, new QTableWidgetItem(short_name));
    table.setColumnWidth(0, text_width(table, long_name) / 2);
    table.setColumnWidth(1, text_width(table, long_name) + 40);
    EXPECT_EQ(shown_cut(table), std::vector<QString>{long_name});
    table.setColumnWidth(0, text_width(table, long_name) + 40);
    EXPECT_EQ(cut_item_texts(table), std::vector<QString>{}) << "the column widened to the text";
}

// A header's title longer than its section is elided; the same title in a
// section widened to it, a short one and a hidden section's are whole.
TEST(cut_header_texts, AHeaderNamesTheTitlesItCuts)
{
    QTableWidget table(1, 3);
    table.resize(900, 200);
    table.setHorizontalHeaderLabels(QStringList{long_name, short_name, long_name + " 3"});
    table.setColumnWidth(0, text_width(table, long_name) / 2);
    table.setColumnWidth(1, text_width(table, long_name));
    table.setColumnWidth(2, text_width(table, long_name) / 2);
    table.show();
    QApplication::processEvents();
    EXPECT_EQ(cut_header_texts(*table.horizontalHeader()), (std::vector<QString>{long_name, long_name + " 3"}));
    table.setColumnWidth(0, text_width(table, long_name) + 40);
    table.setColumnHidden(2, true);
    EXPECT_EQ(cut_header_texts(*table.horizontalHeader()), std::vector<QString>{});
    EXPECT_EQ(cut_item_texts(*table.horizontalHeader()), std::vector<QString>{}) << "a header's items are its titles";
}

// The `clipped` step's answer for a window holding a category tree: the
// tree too narrow for its first category names the tree and the cut text;
// widened to it, the window is whole (" none").
TEST(clipped_widgets, AWindowsListWithACutItemSaysSoAndAWholeOneSaysNone)
{
    QWidget window;
    window.setObjectName("window");
    auto* layout = new QVBoxLayout(&window);
    auto* tree = new QTreeWidget;
    tree->setObjectName("tvCategories");
    tree->setHeaderHidden(true);
    new QTreeWidgetItem(tree, QStringList{long_name});
    new QTreeWidgetItem(tree, QStringList{short_name});
    layout->addWidget(tree);
    const int name = text_width(*tree, long_name);
    window.resize(name / 2, 200);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(clipped_widgets(window), " tvCategories(QTreeWidget)[" + long_name.toStdString() + "]");
    window.resize(2 * name + 80, 200);
    QApplication::processEvents();
    EXPECT_EQ(clipped_widgets(window), " none");
}

// The `sideways` step's answer: a list of names narrower than its longest
// name scrolls sideways and is named; as wide as the name, the window says " none".
TEST(sideways_views, AListNarrowerThanItsLongestNameIsNamedAndAWideOneIsNot)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QListWidget;
    list->setObjectName("lbGroups");
    list->addItems({short_name, long_name});
    layout->addWidget(list);
    const int name = text_width(*list, long_name);
    window.resize(name / 2, 200);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(sideways_views(window), " lbGroups(QListWidget)");
    window.resize(2 * name + 80, 200);
    QApplication::processEvents();
    EXPECT_EQ(sideways_views(window), " none");
}

} // namespace Main_item_texts_test
