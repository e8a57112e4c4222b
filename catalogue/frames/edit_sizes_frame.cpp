// The size-editing frame.
#include "catalogue/frames/edit_sizes_frame.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/part_base/edit_sizes.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/range_message.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace {

// The values are the grid's column indices, so they must match the five columns made in the
// constructor and the order of the header texts, both there and in translate.
enum column
{
    item_column = 0,
    size_column = 1,
    fixed_column = 2,
    min_column = 3,
    max_column = 4,
};

QTableWidgetItem* read_only(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Sizes in the model are tenths of a millimetre. lround rounds halves away from zero, so 4004
// shows as "400" and 4005 as "401". commit compares cell texts with this same form, so a change of
// format here also changes what counts as a typed size.
QString mm(double tenths)
{
    return QString::number(static_cast<long long>(std::lround(tenths / 10.0)));
}

} // namespace

TfrEditSizes::TfrEditSizes(QWidget* parent) : QWidget(parent)
{
    setObjectName("TfrEditSizes");
    m_grid = new QTableWidget(0, 5, this);
    m_grid->setObjectName("sgSizes");
    m_grid->setHorizontalHeaderLabels({"Item", "Size", "Fixed", "Min", "Max"});
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    zel::ui::connect_guarded(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (m_model) {
            m_model->highlight_entry(row);
        }
    });
}

TfrEditSizes::~TfrEditSizes() = default;

void TfrEditSizes::translate()
{
    QStringList headers;
    for (const char* key : {"UIFS_ITEM", "UIFS_SIZE", "UIFS_FIXED", "UIFS_MIN", "UIFS_MAX"}) {
        headers << QString::fromStdString(catalogue_translations.get_string(key));
    }
    m_grid->setHorizontalHeaderLabels(headers);
}

// The model is borrowed: the frame keeps the pointer and does not delete it, so it must stay alive
// until another model or null is bound. Null empties the grid and makes commit succeed at once.
void TfrEditSizes::bind_model(zel::edit_sizes* model)
{
    m_model = model;
    refresh();
}

void TfrEditSizes::refresh()
{
    const unsigned rows = m_model ? m_model->size() : 0;
    m_grid->setRowCount(static_cast<int>(rows));
    const QString name = m_model ? QString::fromStdString(catalogue_translations.get_string(m_model->get_item_name()))
                                 : QString();
    for (unsigned i = 0; i < rows; ++i) {
        const util::bounded_size& e = m_model->get_entry(i);
        const int row = static_cast<int>(i);
        // setItem takes the new item and deletes the one it replaces, so refresh can run again
        // over filled rows.
        m_grid->setItem(row, item_column, read_only(name + " " + QString::number(i + 1)));
        m_grid->setItem(row, size_column, new QTableWidgetItem(mm(e.value)));
        auto* fixed = new QTableWidgetItem;
        // Without the editable flag the cell takes a tick but opens no text editor, although the
        // grid allows every edit trigger.
        fixed->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        fixed->setCheckState(e.fixed ? Qt::Checked : Qt::Unchecked);
        m_grid->setItem(row, fixed_column, fixed);
        m_grid->setItem(row, min_column, read_only(mm(e.min)));
        m_grid->setItem(row, max_column, read_only(mm(e.max)));
    }
}

bool TfrEditSizes::commit()
{
    if (!m_model) {
        return true;
    }
    if (QWidget* editor = m_grid->focusWidget(); editor && editor != m_grid) {
        m_grid->setFocus(); // the open cell editor hands its text to the cell
    }
    // The model may have changed its number of entries since the last refresh, so only rows
    // present on both sides are read.
    const unsigned rows = std::min<unsigned>(m_model->size(), static_cast<unsigned>(m_grid->rowCount()));
    // A copy of every entry is taken before the loop writes to the model, because a bad text in a
    // later row must also undo the rows already taken.
    std::vector<util::bounded_size> before;
    for (unsigned i = 0; i < m_model->size(); ++i) {
        before.push_back(m_model->get_entry(i));
    }
    const std::string caption = window() ? window()->windowTitle().toStdString() : std::string();
    std::vector<bool> typed(rows, false);
    for (unsigned i = 0; i < rows; ++i) {
        const int row = static_cast<int>(i);
        util::bounded_size& e = m_model->get_entry(i);
        const QString text = m_grid->item(row, size_column) ? m_grid->item(row, size_column)->text() : QString();
        bool number = false;
        const int value = text.trimmed().toInt(&number);
        const QString field = m_grid->item(row, item_column) ? m_grid->item(row, item_column)->text() : QString();
        // The typed whole millimetres are scaled to the model's tenths before the test, and both
        // limits are allowed: with min 2500 and max 6000, "250" and "600" pass and "249" is
        // refused. Empty text is no number and is refused too.
        if (!number || value * 10.0 < e.min || value * 10.0 > e.max) {
            util::tell_out_of_range(&catalogue_translations, caption, field.toStdString() + " (mm)",
                                    text.toStdString(), mm(e.min).toStdString(), mm(e.max).toStdString());
            for (unsigned k = 0; k < before.size(); ++k) {
                m_model->get_entry(k) = before[k];
            }
            refresh();
            return false;
        }
        // Must be tested before the value is overwritten. An untouched row keeps its exact tenths:
        // 4004 shows as "400", and reading "400" back leaves 4004 instead of cutting it to 4000.
        typed[i] = mm(e.value) != text.trimmed();
        if (typed[i]) {
            e.value = value * 10.0;
        }
        e.fixed = m_grid->item(row, fixed_column) && m_grid->item(row, fixed_column)->checkState() == Qt::Checked;
    }
    // The typed sizes stay while the others take up the difference.
    std::vector<bool> user_fixed;
    for (unsigned i = 0; i < rows; ++i) {
        // The user's own tick is kept aside because the flag is borrowed to hold typed sizes. With
        // row 0 typed and row 2 ticked, the model sees true, false, true, and row 1 is left to
        // take up the difference.
        user_fixed.push_back(m_model->get_entry(i).fixed);
        m_model->get_entry(i).fixed = user_fixed.back() || typed[i];
    }
    const bool taken = m_model->redistribute();
    // The ticks go back whether or not the model took the sizes; otherwise each typed size would
    // stay fixed after the commit.
    for (unsigned i = 0; i < rows; ++i) {
        m_model->get_entry(i).fixed = user_fixed[i];
    }
    if (!taken) {
        // Whole entries are copied back, so ticks changed in this commit are undone together with
        // the sizes.
        for (unsigned k = 0; k < before.size(); ++k) {
            m_model->get_entry(k) = before[k];
        }
        // The first typed size is named: the others could not take up the rest.
        int t = 0;
        // The bound stops the search at the last row, so the index stays within the rows when no
        // size was typed.
        while (t + 1 < static_cast<int>(rows) && !typed[static_cast<std::size_t>(t)]) {
            ++t;
        }
        const QString field = m_grid->item(t, item_column) ? m_grid->item(t, item_column)->text() : QString();
        const QString text = m_grid->item(t, size_column) ? m_grid->item(t, size_column)->text() : QString();
        util::tell_out_of_range(&catalogue_translations, caption, field.toStdString() + " (mm)", text.toStdString(),
                                mm(before[static_cast<std::size_t>(t)].min).toStdString(),
                                mm(before[static_cast<std::size_t>(t)].max).toStdString());
    }
    // On success this shows the sizes the model has redistributed, on failure the restored ones.
    refresh();
    return taken;
}
