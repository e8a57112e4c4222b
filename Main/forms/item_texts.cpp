// The texts of the shown widgets and item views that do not show whole (item_texts.h).
#include "Main/forms/item_texts.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QModelIndex>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QTreeView>

#include <string>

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
    // A view whose icon size was never set returns an invalid size; the style's small icon size
    // stands in for it.
    option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(icon, icon);
    option.showDecorationSelected = view.style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, &view);
    return option;
}

// Whether the group box's title reaches past its right edge, where the box
// cuts it: the style's place of the title, as wide as the text.
bool title_cut(const QGroupBox& box)
{
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.features = box.isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // Only the left edge of the style's rectangle is used, and the width is measured from the text
    // itself. A title that starts at 9 and is 120 wide needs 129, so a box 125 wide cuts it.
    return title.left() + box.fontMetrics().horizontalAdvance(box.title()) > box.width();
}

} // namespace

std::vector<QString> cut_item_texts(const QAbstractItemView& view)
{
    std::vector<QString> cut;
    const QAbstractItemModel* model = view.model();
    // A header is an item view too, but its titles are sections and not items, so it is left to
    // cut_header_texts.
    if (!model || qobject_cast<const QHeaderView*>(&view)) {
        return cut;
    }
    const QRect shown = view.viewport()->rect();
    const QScrollBar* sideways = view.horizontalScrollBar();
    // True only while the bar has travel left to the right. At its maximum nothing more can be
    // brought in, so text past the edge then counts as cut.
    const bool scrolls_right = view.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && sideways &&
                               sideways->value() < sideways->maximum();
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    const QStyleOptionViewItem options = item_options(view);
    // The rows under the parent, and below them the rows of an expanded tree branch.
    std::vector<QModelIndex> parents{view.rootIndex()};
    // Walks the tree with an explicit stack instead of recursion. Each round takes one parent,
    // stacks its expanded children for later and then checks the parent's own rows. In a list or
    // table nothing is stacked, so the loop runs once, for the root.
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
                // An empty rectangle means the view gives the item no place. The position test is
                // vertical only, so a cell that lies off to the side is still checked against the
                // right edge below.
                if (text.isEmpty() || cell.isEmpty() || cell.bottom() < shown.top() || cell.top() > shown.bottom()) {
                    continue;
                }
                const QAbstractItemDelegate* delegate = view.itemDelegateForIndex(index);
                QStyleOptionViewItem option = options;
                option.rect = cell;
                // The delegate's size hint is the width the item would like, including what the
                // delegate adds around the text, so it can be compared with the cell directly.
                const int needs = delegate ? delegate->sizeHint(option, index).width() : 0;
                const bool elided = needs > cell.width();
                // QRect::right() is left + width - 1, hence the + 1. In a viewport 200 wide, a
                // cell at 150 that needs 50 just fits, and one that needs 51 is past the edge.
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
        // Hidden sections are left out because they have no size to show a title in, and each of
        // them would be reported.
        if (!text.isEmpty() && !header.isSectionHidden(section) &&
            header.sectionSizeHint(section) > header.sectionSize(section)) {
            cut.push_back(text);
        }
    }
    return cut;
}

std::string clipped_widgets(QWidget& root)
{
    std::string found;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        // Compares the exact class, so widgets derived from QWidget are still checked. A derived
        // class without Q_OBJECT shares QWidget's meta-object and is skipped as a plain container
        // as well.
        if (!w->isVisible() || w->isWindow() || w->metaObject() == &QWidget::staticMetaObject) {
            continue;
        }
        bool clipped = false;
        // Checks the widget against each ancestor up to and including its window, and stops at the
        // first one it sticks out of. Every rectangle is mapped into that ancestor's coordinates
        // first, since a widget's own position is relative to its direct parent.
        for (QWidget* up = w->parentWidget(); up && !clipped; up = up->isWindow() ? nullptr : up->parentWidget()) {
            const QRect in_up(w->mapTo(up, QPoint(0, 0)), w->size());
            clipped = !up->rect().contains(in_up);
        }
        const auto* label = qobject_cast<QLabel*>(w);
        const auto* button = qobject_cast<QAbstractButton*>(w);
        const auto* tool = qobject_cast<QToolButton*>(w);
        const auto* box = qobject_cast<QGroupBox*>(w);
        // A tool button that shows its picture alone draws no text: its text
        // (a name, a tip's source) needs no room.
        const bool text_drawn = button && !button->text().isEmpty() &&
                                !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull());
        if (label && !label->text().isEmpty()) {
            // A wrapping label can always break its lines, so it is its height at the present
            // width that decides; a label on one line lacks room only in width.
            clipped = clipped || (label->wordWrap() ? label->height() < label->heightForWidth(label->width())
                                                    : label->width() < label->sizeHint().width());
        } else if (text_drawn) {
            // The height may fall up to 6 pixels short of the hint: with a hint of 25, a button 19
            // high passes and one 18 high is reported.
            clipped = clipped || button->width() < button->sizeHint().width() ||
                      button->height() < button->sizeHint().height() - 6;
        } else if (box && !box->title().isEmpty()) {
            clipped = clipped || title_cut(*box);
        }
        const std::string name = w->objectName().toStdString() + "(" + w->metaObject()->className() + ")";
        if (clipped) {
            found += " " + name;
        }
        // The header has to be tested first, because it would also pass the cast to
        // QAbstractItemView, where cut_item_texts returns nothing for it.
        if (const auto* header = qobject_cast<QHeaderView*>(w)) {
            // A view's own header goes by the view's name.
            const QWidget* view = header->objectName().isEmpty() ? header->parentWidget() : nullptr;
            const std::string title = view ? view->objectName().toStdString() + "(QHeaderView)" : name;
            for (const QString& text : cut_header_texts(*header)) {
                found += " " + title + "[" + text.toStdString() + "]";
            }
        } else if (const auto* view = qobject_cast<QAbstractItemView*>(w)) {
            for (const QString& text : cut_item_texts(*view)) {
                found += " " + name + "[" + text.toStdString() + "]";
            }
        }
    }
    return found.empty() ? " none" : found;
}

std::string sideways_views(QWidget& root)
{
    std::string found;
    for (const QAbstractItemView* view : root.findChildren<QAbstractItemView*>()) {
        // The bar's maximum is above 0 when there is something to scroll to. Its policy is not
        // asked, so a view that hides its bar can be listed too.
        if (view->isVisible() && qobject_cast<const QHeaderView*>(view) == nullptr &&
            view->horizontalScrollBar()->maximum() > 0) {
            found += " " + view->objectName().toStdString() + "(" + view->metaObject()->className() + ")";
        }
    }
    return found.empty() ? " none" : found;
}
