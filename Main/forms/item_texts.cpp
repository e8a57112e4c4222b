// The item views' texts that do not show whole (item_texts.h).
#include "Main/forms/item_texts.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QModelIndex>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

namespace {

// The options the view paints its items with, as far as the size of an
// item's text depends on them.
QStyleOptionViewItem item_options(const QAbstractItemView& view)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.font = view.font();
    option.textElideMode = view.textElideMode();
    const int icon = view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
    option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(icon, icon);
    option.showDecorationSelected = view.style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, &view);
    return option;
}

} // namespace

std::vector<QString> cut_item_texts(const QAbstractItemView& view)
{
    std::vector<QString> cut;
    const QAbstractItemModel* model = view.model();
    if (!model || qobject_cast<const QHeaderView*>(&view)) {
        return cut;
    }
    const QRect shown = view.viewport()->rect();
    const QScrollBar* sideways = view.horizontalScrollBar();
    const bool scrolls_right = view.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && sideways &&
                               sideways->value() < sideways->maximum();
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    const QStyleOptionViewItem options = item_options(view);
    // The rows under the parent, and below them the rows of an expanded tree branch.
    std::vector<QModelIndex> parents{view.rootIndex()};
    while (!parents.empty()) {
        const QModelIndex parent = parents.back();
        parents.pop_back();
        const int rows = model->rowCount(parent);
        const int columns = model->columnCount(parent);
        // Backwards onto the stack, so that the rows come off it in their order.
        for (int row = rows - 1; row >= 0; --row) {
            const QModelIndex first = model->index(row, 0, parent);
            if (tree && model->hasChildren(first) && tree->isExpanded(first)) {
                parents.push_back(first);
            }
        }
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QModelIndex index = model->index(row, column, parent);
                const QString text = index.data(Qt::DisplayRole).toString();
                const QRect cell = view.visualRect(index);
                if (text.isEmpty() || cell.isEmpty() || cell.bottom() < shown.top() || cell.top() > shown.bottom()) {
                    continue;
                }
                const QAbstractItemDelegate* delegate = view.itemDelegateForIndex(index);
                QStyleOptionViewItem option = options;
                option.rect = cell;
                const int needs = delegate ? delegate->sizeHint(option, index).width() : 0;
                const bool elided = needs > cell.width();
                const bool past_the_edge = cell.left() + needs > shown.right() + 1 && !scrolls_right;
                if (elided || past_the_edge) {
                    cut.push_back(text);
                }
            }
        }
    }
    return cut;
}

std::vector<QString> cut_header_texts(const QHeaderView& header)
{
    std::vector<QString> cut;
    const QAbstractItemModel* model = header.model();
    if (!model || !header.isVisible()) {
        return cut;
    }
    for (int section = 0; section < header.count(); ++section) {
        const QString text = model->headerData(section, header.orientation(), Qt::DisplayRole).toString();
        if (!text.isEmpty() && !header.isSectionHidden(section) &&
            header.sectionSizeHint(section) > header.sectionSize(section)) {
            cut.push_back(text);
        }
    }
    return cut;
}
