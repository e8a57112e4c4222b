// The module depth and height dialogs.
#include "catalogue/dialogs/module_depths_form.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/feedback.h"
#include "catalogue/dialogs/module_widths_form.h"
#include "catalogue/editing/command_beep.h"
#include "catalogue/editing/module_size_models.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/part_base/edit_sizes.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/ui/range_message.h"
#include "util/words.h"
#include "util/zel_assert.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QString text(const char* key)
{
    return QString::fromStdString(catalogue_translations.get_string(key));
}

// Sizes are held in tenths of a millimetre and shown in millimetres; size_change goes the other
// way, so a typed 560 becomes 5600.
QString whole_mm(int tenths)
{
    return QString::number(to_mm(tenths) / 10);
}

// 5625 tenths show as 562.5, 5600 as 560, in the user's decimal separator.
QString decimal_mm(double tenths)
{
    // Without this option 12345 tenths could show as 1,234.5. The boxes show and compare plain
    // digits, and holds_whole_number takes no separator.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(tenths * 0.1, 'g', QLocale::FloatingPointShortest);
}

bool holds_whole_number(const QString& s)
{
    // Eight digits at most, because size_change multiplies by ten in an int: 99999999 gives
    // 999999990, which fits, while nine digits could overflow. A sign passes here and is left to
    // the range check; 562.5 does not match.
    static const QRegularExpression whole("^[+-]?[0-9]{1,8}$");
    return whole.match(s.trimmed()).hasMatch();
}

QPushButton* flat_button(QDialog& form, QStyle::StandardPixmap icon, const char* name)
{
    auto* b = new QPushButton(form.style()->standardIcon(icon), "", &form);
    b->setObjectName(name);
    b->setFlat(true);
    b->setAutoDefault(false);
    // No focus: the box being typed keeps it, and OK commits it first.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// Focus and Enter of the row's boxes.
class scbe_module_size::watcher : public QObject
{
public:
    explicit watcher(scbe_module_size& row) : m_row(row) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The focus cases break instead of returning true, so that the box still receives its own
        // focus event from the base filter's answer.
        switch (event->type()) {
        case QEvent::FocusIn:
            zel::ui::run_guarded("size box entered", [&] { m_row.box_enter(); });
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Opening the drop-down list or switching to another window does not count as leaving
            // the box; otherwise a half-typed size would be checked, and perhaps refused, at that
            // moment.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                zel::ui::run_guarded("size box left", [&] { m_row.box_exit(); });
            }
            break;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                zel::ui::run_guarded("size box Enter", [&] { m_row.size_change(); });
                return true; // not the dialog's default button
            }
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    scbe_module_size& m_row;
};

// Builds the row's controls as children of parent and fills them from the arguments. The handlers
// do nothing until set_sizes has given the row its model, so the order of construction and binding
// is free of early commits.
scbe_module_size::scbe_module_size(QWidget* parent, const QString& label, int size, int min, int max,
                                   bool with_position)
    : m_item(new QLabel(label, parent)),
      m_size(new QComboBox(parent)),
      m_min(new QLabel(whole_mm(min), parent)),
      m_max(new QLabel(whole_mm(max), parent)),
      m_watcher(new watcher(*this))
{
    m_size->setEditable(true);
    // Enter would otherwise add the typed text to the list, and the default completer could finish
    // a typed 56 as a listed 560. The box must hold just what the user typed.
    m_size->setInsertPolicy(QComboBox::NoInsert);
    m_size->setCompleter(nullptr);
    m_size->setCurrentIndex(-1);
    m_size->setEditText(whole_mm(size));
    // An editable combo box shares focus and keys with its line edit, so both are watched. If
    // leaving is reported twice, the second box_exit finds the model's value in the box and
    // commits nothing.
    m_size->installEventFilter(m_watcher);
    m_size->lineEdit()->installEventFilter(m_watcher);
    // A size picked from the list is taken as Enter takes a typed one.
    zel::ui::connect_guarded(m_size, &QComboBox::activated, m_size, [this] { size_change(); });
    if (with_position) {
        // The item's index is the alignment number given to the model. The box is filled before it
        // is connected, so its starting index 0 does not reach position_change and overwrite the
        // entry's alignment.
        m_position = new QComboBox(parent);
        m_position->addItem(text("UIGEN_BACK"));
        m_position->setCurrentIndex(0);
        m_position->installEventFilter(m_watcher);
        zel::ui::connect_guarded(m_position, &QComboBox::currentIndexChanged, m_position,
                                 [this] { position_change(); });
    }
    // Children added to a parent that is already visible stay hidden until shown. The last pointer
    // is null for a row without a position box, hence the test in the loop.
    for (QWidget* w : {static_cast<QWidget*>(m_item), static_cast<QWidget*>(m_size), static_cast<QWidget*>(m_min),
                       static_cast<QWidget*>(m_max), static_cast<QWidget*>(m_position)}) {
        if (w) {
            w->show();
        }
    }
}

// The row has to go while its boxes still exist, since they are used here to take the filter off.
// The watcher refers back to the row and must not receive events after it.
scbe_module_size::~scbe_module_size()
{
    // The controls belong to the scroll box; the watcher is the row's.
    m_size->removeEventFilter(m_watcher);
    m_size->lineEdit()->removeEventFilter(m_watcher);
    if (m_position) {
        m_position->removeEventFilter(m_watcher);
    }
    delete m_watcher;
}

void scbe_module_size::fill_sizes(const std::vector<int>& sizes)
{
    const QSignalBlocker block(m_size);
    // Emptying the list and dropping the current index also change the edit's text, so the shown
    // size is kept aside and put back last. The blocker keeps these steps from being signalled as
    // a choice.
    const QString shown = m_size->currentText();
    m_size->clear();
    for (int s : sizes) {
        m_size->addItem(whole_mm(s));
    }
    m_size->setCurrentIndex(-1);
    m_size->setEditText(shown);
}

// Places the controls in their columns, each starting 5 pixels in. With a row height of 20 and
// widths 67, 65, 65, 65, 65, row 2 has its top at 40, the position box at 72 and the size box at
// 67 + 65 + 5 = 137, both 60 wide.
void scbe_module_size::set_position(int row, const sb_entry_size& es)
{
    const int top = row * es.height;
    const std::vector<int>& w = es.widths;
    if (m_position) {
        ZEL_ASSERT(es.widths.size() >= 5);
        m_item->setGeometry(5, top, w[0] - 5, es.height);
        m_position->setGeometry(w[0] + 5, top, w[1] - 5, es.height);
        m_size->setGeometry(w[0] + w[1] + 5, top, w[2] - 5, es.height);
        m_min->setGeometry(w[0] + w[1] + w[2] + 5, top, w[3] - 5, es.height);
        m_max->setGeometry(w[0] + w[1] + w[2] + w[3] + 5, top, w[4] - 5, es.height);
    } else {
        ZEL_ASSERT(es.widths.size() >= 4);
        m_item->setGeometry(5, top, w[0] - 5, es.height);
        m_size->setGeometry(w[0] + 5, top, w[1] - 5, es.height);
        m_min->setGeometry(w[0] + w[1] + 5, top, w[2] - 5, es.height);
        m_max->setGeometry(w[0] + w[1] + w[2] + 5, top, w[3] - 5, es.height);
    }
}

// Column 0 must hold the module's name with its margins. Column 1 is the position box in a depth
// row but the size box in a height row, which asks for nothing, as do the remaining columns.
int scbe_module_size::needed_width(int column) const
{
    if (column == 0) {
        return m_item->sizeHint().width() + 10;
    }
    // A depth row's position box shows its longest choice ("Arrière").
    return column == 1 && m_position ? m_position->sizeHint().width() + 5 : 0;
}

// Replaces the box's text with the model's value, so text not yet committed is lost. The blocker
// keeps this from being signalled as an edit by the user.
void scbe_module_size::update()
{
    if (!m_sizes) {
        return;
    }
    const QSignalBlocker block(m_size);
    m_size->setEditText(decimal_mm(m_sizes->get_entry(static_cast<unsigned>(m_index)).value));
}

bool scbe_module_size::is_edited() const
{
    if (!m_sizes) {
        return false;
    }
    const double value = m_sizes->get_entry(static_cast<unsigned>(m_index)).value;
    const QString shown = m_size->currentText().trimmed();
    // Both forms count as untouched, because the constructor writes the whole form and update the
    // decimal one. Without the second test, a row nobody touched could be committed on OK and lose
    // its half millimetre.
    return shown != decimal_mm(value) && shown != whole_mm(static_cast<int>(value));
}

// Commits the typed size and returns false only for a refusal. Nothing to commit counts as
// success, so that OK can go on past untouched rows.
bool scbe_module_size::size_change()
{
    // A message box of a refusal takes the focus: no second commit meanwhile.
    if (!m_sizes || m_committing || !is_edited()) {
        return true;
    }
    m_committing = true;
    zel::edit_sizes& model = *m_sizes.get();
    const unsigned index = static_cast<unsigned>(m_index);
    const QString typed = m_size->currentText().trimmed();
    const util::bounded_size& e = model.get_entry(index);
    const int size = holds_whole_number(typed) ? typed.toInt() * 10 : 0;
    // The model is asked last, with a size already within the limits. For limits 3000 to 6000, 560
    // becomes 5600 and is offered to it; 700 becomes 7000 and is refused here, and 562.5 is
    // refused because it is no whole number.
    const bool taken = holds_whole_number(typed) && size >= e.min && size <= e.max && model.set_entry_size(index, size);
    if (taken) {
        // Depth rows, known by their position box, carry the other modules along in any case;
        // height rows do so when linked. A module that does not take the size does not undo the
        // commit.
        if (m_position || m_linked) {
            // Every other module takes the size its own limits allow.
            for (unsigned j = 0; j < model.size(); ++j) {
                if (j != index) {
                    model.set_entry_size(j, size);
                }
            }
        }
        if (on_changed && (m_position || m_linked)) {
            on_changed(model);
        }
    }
    // The box returns to the model's value before the message opens, so a focus change caused by
    // the message finds no refused text. The message still quotes the entry from the copy in
    // typed.
    update();
    if (!taken) {
        tell_refused(typed);
    }
    m_committing = false;
    return taken;
}

void scbe_module_size::tell_refused(const QString& typed)
{
    const util::bounded_size& e = m_sizes->get_entry(static_cast<unsigned>(m_index));
    const QWidget* form = m_size->window();
    util::tell_out_of_range(&catalogue_translations, form ? form->windowTitle().toStdString() : std::string(),
                            m_item->text().toStdString() + " (mm)", typed.toStdString(),
                            whole_mm(static_cast<int>(e.min)).toStdString(),
                            whole_mm(static_cast<int>(e.max)).toStdString());
}

// Unlike a size, a position goes to this module alone. Index -1 means that no choice is shown and
// is not an alignment, so it never reaches the model.
void scbe_module_size::position_change()
{
    if (!m_sizes || !m_position || m_position->currentIndex() < 0) {
        return;
    }
    m_sizes->set_entry_alignment(static_cast<unsigned>(m_index), m_position->currentIndex());
    if (on_changed) {
        on_changed(*m_sizes.get());
    }
}

// Marks the module whose box has the focus. Leaving the box does not remove the mark;
// show_module_sizes clears it after the dialog has closed.
void scbe_module_size::box_enter()
{
    if (m_sizes) {
        m_sizes->highlight_entry(m_index);
    }
}

void scbe_module_size::box_exit()
{
    if (!m_sizes) {
        return;
    }
    // The result can be ignored: a refusal has already been told and the old value put back. This
    // also runs when the position box is left, as both boxes share the watcher.
    size_change();
    if (m_position) {
        const QSignalBlocker block(m_position);
        const int alignment = m_sizes->get_entry(static_cast<unsigned>(m_index)).alignment;
        // An alignment beyond the list shows as no choice: with one item, alignment 0 selects it
        // and 2 gives -1. The blocker keeps this from being written back to the model through
        // position_change.
        m_position->setCurrentIndex(alignment < m_position->count() ? alignment : -1);
    }
    update();
}

// ---- The dialogs ----

TFormEditModuleSizes::TFormEditModuleSizes(QWidget* owner, const refcount_ptr<zel::edit_sizes>& model, bool depths)
    : QDialog(owner)
{
    setObjectName(depths ? "FormEditModuleDepths" : "FormEditModuleHeights");
    zel::ui::use_main_background(*this);
    setWindowTitle(text(depths ? "UIGEN_EDIT_DEPTHS" : "UIGEN_EDIT_HEIGHTS"));
    frStructuredScrollbox1 = new TfrStructuredScrollbox(this);
    frStructuredScrollbox1->setObjectName("frStructuredScrollbox1");
    QHeaderView* header = frStructuredScrollbox1->header();
    // The widths and the captions below must agree in number and order with the columns of
    // set_position: five with a position box, four without.
    const std::vector<int> widths = depths ? std::vector<int>{67, 65, 65, 65, 65} : std::vector<int>{84, 81, 81, 81};
    // The sections must exist before resizeSection can give them a width.
    header->model()->insertColumns(0, static_cast<int>(widths.size()));
    for (std::size_t i = 0; i < widths.size(); ++i) {
        header->resizeSection(static_cast<int>(i), widths[i]);
    }
    const std::vector<const char*> keys =
        depths ? std::vector<const char*>{"UIFS_ITEM", "GT_POSITION", "GT_DEPTH", "UIFS_MIN", "UIFS_MAX"}
               : std::vector<const char*>{"UIFS_ITEM", "GT_HEIGHT", "UIFS_MIN", "UIFS_MAX"};
    for (const char* key : keys) {
        frStructuredScrollbox1->add_header(key);
    }
    frStructuredScrollbox1->translate();
    // Without a model the dialog opens with its headers and no rows.
    if (model) {
        // A row's name starts with a capital in every language ("Cabinet module 1").
        const QString name = QString::fromStdString(
            util::first_letter_capitalised(catalogue_translations.get_string(model->get_item_name())));
        for (unsigned i = 0; i < model->size(); ++i) {
            const util::bounded_size& e = model->get_entry(i);
            const QString label = name + " " + QString::number(i + 1);
            QWidget* parent = frStructuredScrollbox1->rows_parent();
            scbe_module_size* row = depths ? static_cast<scbe_module_size*>(new scbe_module_depth(
                                                 parent, label, static_cast<int>(e.value), e.min, e.max))
                                           : new scbe_module_height(parent, label, static_cast<int>(e.value), e.min,
                                                                    e.max);
            row->set_sizes(model);
            row->on_changed = [this](zel::edit_sizes& m) { entry_changed(m); };
            // The scroll box shares ownership of the row through this counted pointer, while
            // m_rows keeps plain pointers. Those stay valid only as long as the row is held
            // elsewhere, so removing entries from the scroll box must also clear them from m_rows.
            frStructuredScrollbox1->add_entry(refcount_ptr<base_scrollbox_entry>(row));
            m_rows.push_back(row);
            row->size_box()->setObjectName(QString("cbSize%1").arg(i));
            if (row->position_box()) {
                row->position_box()->setObjectName(QString("cbPosition%1").arg(i));
            }
            row->fill_sizes(e.standard_values);
        }
    }
    sbOK = flat_button(*this, QStyle::SP_DialogOkButton, "sbOK");
    sbCancel = flat_button(*this, QStyle::SP_DialogCancelButton, "sbCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(sbOK);
    buttons->addWidget(sbCancel);
    lblConflict = new QLabel(this);
    lblConflict->setObjectName("lblConflict");
    lblConflict->setWordWrap(true);
    lblConflict->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frStructuredScrollbox1, 1);
    layout->addWidget(lblConflict);
    layout->addLayout(buttons);
    // The columns as wide as their captions and the modules' names need.
    const int width = frStructuredScrollbox1->fit_columns();
    resize(width + 40, 260);
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
}

TFormEditModuleSizes::~TFormEditModuleSizes() = default;

// Reaches the rows that exist now, so it belongs after the constructor and before the dialog runs.
// It matters for height rows; depth rows spread their size without it.
void TFormEditModuleSizes::set_linked(bool linked)
{
    for (scbe_module_size* row : m_rows) {
        row->set_linked(linked);
    }
}

void TFormEditModuleSizes::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // By now the layout has given the scroll box its real size, so the rows are placed again to
    // match.
    frStructuredScrollbox1->relayout();
}

void TFormEditModuleSizes::sbOKClick()
{
    // The buttons take no focus: the box being typed is committed first, and
    // a refused size keeps the dialog open.
    for (scbe_module_size* row : m_rows) {
        // The first refusal stops the loop. Sizes committed by earlier rows stay in the model, and
        // the dialog remains open on them.
        if (row->is_edited() && !row->size_change()) {
            return;
        }
    }
    // Tested after the loop, because a commit made there can cause a conflict and disable the
    // button through entry_changed during this very click.
    if (!sbOK->isEnabled()) {
        return;
    }
    accept();
}

void TFormEditModuleSizes::sbCancelClick()
{
    // Nothing is undone here; show_module_sizes reverts the model once it sees that the dialog was
    // not accepted.
    reject();
}

// Runs when a row reports a change. The rows are refreshed first, since one commit may have
// changed several modules, and OK is then allowed only while get_conflict returns 0.
void TFormEditModuleSizes::entry_changed(zel::edit_sizes& model)
{
    frStructuredScrollbox1->update_entries();
    sbOK->setEnabled(model.get_conflict() == 0);
    std::string why;
    if (model.get_conflict() != 0) {
        // Only a model of this type can name what blocks the row. For another model, or an empty
        // name, the general conflict text is used.
        const auto* rows = dynamic_cast<const zel::edit_module_rows*>(&model);
        why = rows && !rows->get_blocker_name().empty()
                  ? catalogue_text_with("UISPF_CONFLICT_ROW_BLOCKED", {rows->get_blocker_name()})
                  : catalogue_translations.get_string("UISPF_CONFLICT_ROW");
    }
    lblConflict->setText(QString::fromStdString(why));
    // An empty reason hides the label again, so a solved conflict leaves neither text nor tooltip
    // behind.
    lblConflict->setVisible(!why.empty());
    sbOK->setToolTip(QString::fromStdString(why));
}

namespace zel {

namespace {

// Shared course of both dialogs: build the model on the interior, run the dialog on it, then keep
// or revert. Model must be constructible from the interior's address, and Dialog from a parent and
// the model.
template <class Model, class Dialog>
bool show_module_sizes(QWidget* parent, walled_interior& interior, bool linked)
{
    refcount_ptr<edit_sizes> model(new Model(&interior));
    bool ok = false;
    {
        // The inner block destroys the dialog, and its rows' use of the model, before the outcome
        // is settled. The model outlives it through the counted pointer above.
        Dialog dialog(parent, model);
        dialog.set_linked(linked);
        ok = zel::ui::exec_over(dialog, parent) == QDialog::Accepted;
        model->highlight_entry(-1);
    }
    // Needed after Cancel as well as OK, because sizes went into the model while the dialog was
    // open.
    keep_or_revert(ok, *model, interior);
    return ok;
}

} // namespace

bool show_edit_module_depths_dialog(QWidget* parent, walled_interior& interior)
{
    // Linking can stay false, since the depth rows' position boxes already make a size spread to
    // the other modules.
    return show_module_sizes<edit_module_depths, TFormEditModuleDepths>(parent, interior, false);
}

bool show_edit_module_heights_dialog(QWidget* parent, walled_interior& interior)
{
    const interior_info* info = interior.get_interior_info();
    // Heights are linked unless the interior's info says that it fits to the room height; an
    // interior without info is linked too.
    return show_module_sizes<edit_module_heights, TFormEditModuleHeights>(parent, interior,
                                                                         !(info && info->fits_to_room_height()));
}

void cm_edit_module_depths(QObject*, object* o)
{
    // A null object fails the cast just as one of another type does, and both end in the beep
    // without a dialog.
    if (auto* interior = dynamic_cast<walled_interior*>(o)) {
        show_edit_module_depths_dialog(QApplication::activeWindow(), *interior);
    } else {
        menus::command_beep();
    }
}

void cm_edit_module_heights(QObject*, object* o)
{
    if (auto* interior = dynamic_cast<walled_interior*>(o)) {
        show_edit_module_heights_dialog(QApplication::activeWindow(), *interior);
    } else {
        menus::command_beep();
    }
}

} // namespace zel
