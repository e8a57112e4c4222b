// The list-edit control: painting the grid, moving the in-place edit, keys.
#include "catalogue/dialogs/list_edit.h"

#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "util/zel_assert.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QFocusEvent>

#include <utility>

namespace {

// The grey of the grid lines and of a disabled control's texts.
constexpr int list_edit_grey = 8684164;

// The owner's handlers run from the user's clicks and keys, guarded under the
// control's name: a failure is logged and told and goes no further.
template <class Handler> void list_edit_guarded(const TListEdit* control, Handler&& handler)
{
    zel::ui::run_guarded(control->objectName().toStdString(), std::forward<Handler>(handler));
}

} // namespace

// The painted grid; a press selects the row under it.
class TListEdit::grid : public QWidget
{
public:
    explicit grid(TListEdit* owner) : QWidget(owner), m_owner(owner) { setObjectName("pbList"); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int rh = m_owner->m_row_height;
        const int rows = m_owner->get_count();
        const int divider = m_owner->m_divider;
        const QColor grey = zel::ui::from_tcolor(list_edit_grey);
        p.setPen(grey);
        for (int k = 1; k <= rows; ++k) {
            p.drawLine(0, k * rh, width(), k * rh);
        }
        p.drawLine(divider - 1, 0, divider - 1, rows * rh);
        p.setPen(Qt::white);
        p.drawLine(divider, 0, divider, rows * rh);
        p.setPen(m_owner->isEnabled() ? QColor(Qt::black) : grey);
        for (int k = 0; k < rows; ++k) {
            const TListEditItem& item = m_owner->m_items[static_cast<std::size_t>(k)];
            const QRect name(4, k * rh + 2, divider - 8, rh - 2);
            const QRect value(divider + 4, k * rh + 2, width() - divider - 8, rh - 2);
            p.drawText(name, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(item.name));
            p.drawText(value, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(item.value));
        }
        // The in-place edit keeps its own text while the grid repaints.
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const int rh = m_owner->m_row_height;
        const int row = rh > 0 ? static_cast<int>(event->position().y()) / rh : -1;
        list_edit_guarded(m_owner, [this, row] { m_owner->select(row); });
    }

private:
    TListEdit* m_owner;
};

// The in-place edit: leaving it commits; Enter, Up and Down move the selection.
class TListEdit::field : public QLineEdit
{
public:
    explicit field(TListEdit* owner) : QLineEdit(owner), m_owner(owner) { setObjectName("eValue"); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int selected = m_owner->m_selected;
        int next = selected;
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            next = -1;
            break;
        case Qt::Key_Up:
            next = selected > 0 ? selected - 1 : selected;
            break;
        case Qt::Key_Down:
            next = selected >= 0 && selected < m_owner->get_count() - 1 ? selected + 1 : selected;
            break;
        default:
            QLineEdit::keyPressEvent(event);
            return;
        }
        if (next != selected || next < 0) {
            list_edit_guarded(m_owner, [this, next] { m_owner->select(next); });
        }
    }

    // Leaving the edit for another control commits; the window losing the
    // focus (another window, a popup, the window closing) does not.
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
            list_edit_guarded(m_owner, [this] { m_owner->commit(); });
        }
    }

private:
    TListEdit* m_owner;
};

TListEdit::TListEdit(QWidget* owner) : QWidget(owner)
{
    setObjectName("ListEdit");
    setAutoFillBackground(false);
    m_grid = new grid(this);
    m_edit = new field(this);
    m_edit->hide();
    m_row_height = m_edit->sizeHint().height();
    m_divider = width() / 2;
    m_grid->setGeometry(rect());
}

TListEdit::~TListEdit()
{
    // The edit goes while the control is whole: whatever focus change its
    // deletion causes finds no row to commit and nobody to tell.
    m_selected = -1;
    on_select = nullptr;
    on_changed = nullptr;
    on_validate = nullptr;
    delete m_edit;
    m_edit = nullptr;
}

QSize TListEdit::sizeHint() const
{
    return QSize(200, get_count() * m_row_height);
}

QLineEdit* TListEdit::get_edit() const
{
    return m_edit;
}

void TListEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_divider = width() / 2;
    m_grid->setGeometry(rect());
    place_edit();
}

void TListEdit::place_edit()
{
    if (m_selected >= 0) {
        m_edit->setGeometry(m_divider, m_selected * m_row_height + 1, width() - m_divider, m_row_height);
    }
}

void TListEdit::add_item(const TListEditItem& item)
{
    m_items.push_back(item);
    resize(width(), get_count() * m_row_height);
    updateGeometry();
    m_grid->update();
}

void TListEdit::clear()
{
    if (m_selected >= 0) {
        select(-1);
    }
    m_items.clear();
    m_grid->update();
}

TListEditItem TListEdit::get_item(int index) const
{
    ZEL_ASSERT(index >= 0 && index < static_cast<int>(m_items.size()));
    return m_items[static_cast<std::size_t>(index)];
}

void TListEdit::commit()
{
    // An owner that opens a dialog from on_changed takes the focus from the
    // edit; that must not commit the row a second time.
    if (m_committing || m_selected < 0 || m_selected >= get_count()) {
        return;
    }
    m_committing = true;
    struct committing_end
    {
        bool& flag;
        ~committing_end() { flag = false; }
    } end{m_committing};
    const int index = m_selected;
    const std::string text = m_edit->text().toStdString();
    if (!on_validate || on_validate(text)) {
        m_items[static_cast<std::size_t>(index)].value = text;
    }
    m_grid->update();
    if (on_changed) {
        on_changed(this, index);
    }
}

void TListEdit::select(int index)
{
    if (index >= 0 && index < get_count() && m_selected >= 0) {
        // The owner hears of the commit and may change the rows.
        commit();
    }
    if (index >= 0 && index < get_count()) {
        m_selected = index;
        place_edit();
        m_edit->setText(QString::fromStdString(m_items[static_cast<std::size_t>(index)].value));
        m_edit->setSelection(0, static_cast<int>(m_edit->text().size()));
        m_edit->show();
        m_edit->setFocus();
    } else {
        if (m_selected >= 0) {
            commit();
            // Forgotten before the edit hides, so that losing the focus commits nothing more.
            m_selected = -1;
            m_edit->hide();
        }
        m_selected = -1;
    }
    if (on_select) {
        on_select(this, m_selected);
    }
}
