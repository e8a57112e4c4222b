// The size-editing frame and its rows.
#include "catalogue/dialogs/edit_sizes_frame.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/part_base/edit_sizes.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/range_message.h"
#include "util/words.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Shows the entries of an edit_sizes model as rows of name, size, Fixed box and limits under a
// resizable header, and carries typed sizes back into the model. set_sizes builds the rows so that
// row i stands for entry i, which the later lookups rely on. Events of the fields arrive in
// eventFilter, row_of finds their row, and commit_row checks and stores one size, while store_rows
// stores all at once. Fields show whole millimetres and the model holds tenths, so an untouched
// row is left alone instead of being read back. After a change update_rows writes the model's
// values into the rows.
const int row_height = 18;
const int least_column = 20;

bool holds_whole_number(const QString& text)
{
    // At most eight digits are taken, so 99999999 mm times ten still fits an int. Spaces around
    // the number are allowed; a decimal point, a unit or an empty text is not.
    static const QRegularExpression whole("^[+-]?[0-9]{1,8}$");
    return whole.match(text.trimmed()).hasMatch();
}

// A whole number of millimetres (optional sign, decimal digits) in tenths;
// 0 for any other text.
int tenths_of(const QString& text)
{
    // The 0 for an unreadable text looks the same as a typed 0, so callers that must tell them
    // apart ask holds_whole_number first.
    return holds_whole_number(text) ? text.trimmed().toInt() * 10 : 0;
}

QString whole_mm_number(int tenths)
{
    return QString::number(to_mm(tenths) / 10);
}

} // namespace

// ---- Rows ----

scrollbox_entry_abstract::scrollbox_entry_abstract(QWidget* parent, const QString& label, bool fixed, int min,
                                                   int max, bool round_down)
    : m_item(new QLabel(label, parent)),
      m_fixed(new QCheckBox(parent)),
      m_min(new QLabel(whole_mm_number(min), parent)),
      m_max(new QLabel(whole_mm_number(max), parent)),
      m_round_down(round_down)
{
    // Ticking the box must not take the focus from the size field, because leaving the field
    // commits it.
    m_fixed->setFocusPolicy(Qt::NoFocus);
    m_fixed->setChecked(fixed);
    for (QWidget* w : {static_cast<QWidget*>(m_item), static_cast<QWidget*>(m_fixed), static_cast<QWidget*>(m_min),
                       static_cast<QWidget*>(m_max)}) {
        w->show();
    }
}

scrollbox_entry_abstract::~scrollbox_entry_abstract() = default;

// Each column starts at the sum of the widths before it, plus 5 pixels of margin. With widths 100,
// 60 and 40, say, the Fixed box of row 2 stands at x 165 and, at height 18, at y 36. Column 1 is
// left out here; the derived rows put their control there with place_control.
void scrollbox_entry_abstract::set_position(int index, const entry_layout& l)
{
    const int top = index * l.height;
    const int* w = l.widths;
    m_item->setGeometry(5, top, w[0] - 5, l.height);
    m_fixed->setGeometry(w[0] + w[1] + 5, top, w[2] - 5, l.height);
    m_min->setGeometry(w[0] + w[1] + w[2] + 5, top, w[3] - 5, l.height);
    m_max->setGeometry(w[0] + w[1] + w[2] + w[3] + 5, top, w[4] - 5, l.height);
}

void scrollbox_entry_abstract::set_fixed(bool fixed)
{
    m_fixed->setChecked(fixed);
}

bool scrollbox_entry_abstract::is_fixed() const
{
    return m_fixed->isChecked();
}

QString scrollbox_entry_abstract::shown(int size) const
{
    // Rounding down goes towards the smaller number: 12349 tenths show as 1234, and -5 tenths as
    // -1.
    if (m_round_down) {
        return QString::number(static_cast<long long>(std::floor(size * 0.1)));
    }
    return whole_mm_number(size);
}

namespace {

void place_control(QWidget* control, int index, const entry_layout& l)
{
    control->setGeometry(l.widths[0] + 5, index * l.height, l.widths[1] - 5, l.height);
}

} // namespace

scrollbox_entry_edit::scrollbox_entry_edit(QWidget* parent, const QString& label, int size, bool fixed, int min,
                                           int max, bool round_down)
    : scrollbox_entry_abstract(parent, label, fixed, min, max, round_down), m_edit(new QLineEdit(parent))
{
    m_edit->setFrame(false);
    m_edit->show();
    set_value(size);
}

// Answers and forgets: reading the flag clears it, so a second call gives false until the user
// types again. commit_row therefore asks once per commit.
bool scrollbox_entry_edit::is_modified()
{
    const bool modified = m_edit->isModified();
    m_edit->setModified(false);
    return modified;
}

void scrollbox_entry_edit::set_value(int size)
{
    m_edit->setText(shown(size));
}

int scrollbox_entry_edit::get_value() const
{
    return tenths_of(m_edit->text());
}

void scrollbox_entry_edit::set_position(int index, const entry_layout& layout)
{
    place_control(m_edit, index, layout);
    scrollbox_entry_abstract::set_position(index, layout);
}

QWidget* scrollbox_entry_edit::get_control() const
{
    return m_edit;
}

QString scrollbox_entry_edit::text() const
{
    return m_edit->text();
}

scrollbox_entry_combobox::scrollbox_entry_combobox(QWidget* parent, const QString& label, int size, bool fixed,
                                                   int min, int max, bool round_down)
    : scrollbox_entry_abstract(parent, label, fixed, min, max, round_down), m_combo(new QComboBox(parent))
{
    m_combo->setEditable(true);
    // Without this, Enter would add the typed size to the list of standard sizes.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->show();
    set_value(size);
}

// Compared by value with m_remembered, so unlike in the edit row the question changes nothing, and
// a text typed back to the same number counts as unmodified.
bool scrollbox_entry_combobox::is_modified()
{
    return get_value() != m_remembered;
}

void scrollbox_entry_combobox::set_value(int size)
{
    m_combo->setEditText(shown(size));
}

int scrollbox_entry_combobox::get_value() const
{
    return tenths_of(m_combo->currentText());
}

void scrollbox_entry_combobox::set_position(int index, const entry_layout& layout)
{
    place_control(m_combo, index, layout);
    scrollbox_entry_abstract::set_position(index, layout);
}

QWidget* scrollbox_entry_combobox::get_control() const
{
    return m_combo;
}

QString scrollbox_entry_combobox::text() const
{
    return m_combo->currentText();
}

// ---- The frame ----

TfrEditSizes::TfrEditSizes(QWidget* parent) : QWidget(parent)
{
    setObjectName("TfrEditSizes");
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    HeaderControl1 = new QHeaderView(Qt::Horizontal, Panel1);
    HeaderControl1->setObjectName("HeaderControl1");
    auto* captions = new QStandardItemModel(0, 5, HeaderControl1);
    const char* texts[] = {"Item", "Size", "Fixed", "Min", "Max"};
    for (int i = 0; i < 5; ++i) {
        captions->setHeaderData(i, Qt::Horizontal, texts[i]);
    }
    HeaderControl1->setModel(captions);
    HeaderControl1->setSectionResizeMode(QHeaderView::Interactive);
    HeaderControl1->setStretchLastSection(false);
    // One line of caption: the rows get the rest of the height.
    HeaderControl1->setFixedHeight(std::max(20, HeaderControl1->fontMetrics().height() + 8));
    HeaderControl1->setMinimumSectionSize(least_column);
    const entry_layout start;
    for (int i = 0; i < 5; ++i) {
        HeaderControl1->resizeSection(i, start.widths[i]);
    }
    ScrollBox1 = new QScrollArea(Panel1);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    // Created without a parent because setWidget hands it to the scroll area. The area does not
    // resize it, so set_sizes and HeaderControl1SectionTrack give it the size of the rows.
    m_rows_area = new QWidget;
    m_rows_area->setObjectName("rows");
    m_rows_area->setAutoFillBackground(true);
    m_rows_area->setBackgroundRole(QPalette::Base);
    ScrollBox1->setWidget(m_rows_area);
    auto* inner = new QVBoxLayout(Panel1);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->setSpacing(0);
    inner->addWidget(HeaderControl1);
    inner->addWidget(ScrollBox1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Panel1);
    zel::ui::connect_guarded(HeaderControl1, &QHeaderView::sectionResized, this,
                             [this] { HeaderControl1SectionTrack(); });
}

TfrEditSizes::~TfrEditSizes()
{
    // The rows' controls go with the scroll box; no event reaches a row after this.
    for (const auto& r : m_rows) {
        r->get_control()->removeEventFilter(this);
        // In a combo row the inner line edit got a filter of its own in set_sizes, so it has to be
        // removed as well.
        if (auto* list = qobject_cast<QComboBox*>(r->get_control()); list && list->lineEdit()) {
            list->lineEdit()->removeEventFilter(this);
        }
    }
}

void TfrEditSizes::translate()
{
    const char* keys[] = {"UIFS_ITEM", "UIFS_SIZE", "UIFS_FIXED", "UIFS_MIN", "UIFS_MAX"};
    for (int i = 0; i < 5; ++i) {
        HeaderControl1->model()->setHeaderData(i, Qt::Horizontal,
                                               QString::fromStdString(catalogue_translations.get_string(keys[i])));
    }
    fit_columns();
}

// Columns are only widened here, never narrowed, so a width the user has dragged larger stays. A
// name whose hint is 120 pixels asks for a first column of 130. translate and set_sizes both end
// with this call, since both change what has to fit.
void TfrEditSizes::fit_columns()
{
    const entry_layout start;
    for (int i = 0; i < 5; ++i) {
        int width = std::max(start.widths[i], HeaderControl1->sectionSizeHint(i));
        if (i == 0) {
            // A row's name stands 5 pixels into the column.
            for (const auto& r : m_rows) {
                width = std::max(width, r->item_label()->sizeHint().width() + 10);
            }
        }
        if (HeaderControl1->sectionSize(i) < width) {
            HeaderControl1->resizeSection(i, width); // the rows follow the header
        }
    }
}

void TfrEditSizes::set_round_down(bool value)
{
    m_round_down = value;
    for (const auto& r : m_rows) {
        r->set_round_down(value);
    }
}

entry_layout TfrEditSizes::current_layout() const
{
    entry_layout l;
    for (int i = 0; i < 5; ++i) {
        l.widths[i] = HeaderControl1->sectionSize(i);
    }
    l.height = row_height;
    return l;
}

void TfrEditSizes::set_sizes(zel::edit_sizes* model)
{
    m_sizes = model;
    if (!model) {
        return;
    }
    const entry_layout layout = current_layout();
    // A row's name starts with a capital in every language ("Cabinet module 1").
    const QString name = QString::fromStdString(
        util::first_letter_capitalised(catalogue_translations.get_string(model->get_item_name())));
    for (unsigned i = 0; i < model->size(); ++i) {
        const util::bounded_size& e = model->get_entry(i);
        const QString label = name + " " + QString::number(i + 1);
        const int value = static_cast<int>(e.value);
        const int min = static_cast<int>(e.min);
        const int max = static_cast<int>(e.max);
        scrollbox_entry_abstract* r = nullptr;
        if (e.standard_values.empty()) {
            r = new scrollbox_entry_edit(m_rows_area, label, value, e.fixed, min, max, m_round_down);
        } else {
            auto* combo_row = new scrollbox_entry_combobox(m_rows_area, label, value, e.fixed, min, max, m_round_down);
            {
                // The signals are blocked while the list is filled. The first item added to an
                // empty combo box becomes current and replaces the text in the field, so the row's
                // own size is written again at the end.
                const QSignalBlocker quiet(combo_row->combo());
                for (int s : e.standard_values) {
                    combo_row->combo()->addItem(whole_mm_number(s));
                }
                combo_row->set_value(value);
            }
            r = combo_row;
            QComboBox* combo = combo_row->combo();
            // activated comes only from a choice by the user, and picking a size ticks Fixed just
            // as clicking into the field does.
            zel::ui::connect_guarded(combo, &QComboBox::activated, this, [this, combo] { size_click(combo); });
            if (combo->lineEdit()) {
                // Clicks into the text of an editable combo box reach its line edit, not the combo
                // box; row_of finds the row through the line edit's parent.
                combo->lineEdit()->installEventFilter(this);
            }
        }
        r->set_position(static_cast<int>(i), layout);
        r->get_control()->setObjectName(QString("edSize%1").arg(i));
        r->fixed_box()->setObjectName(QString("cbFixed%1").arg(i));
        r->get_control()->installEventFilter(this);
        QCheckBox* box = r->fixed_box();
        // Connected after the constructor has set the tick, so the model's own state is not sent
        // back to it. Later changes made by set_fixed do arrive in fixed_click, unless signals are
        // blocked.
        zel::ui::connect_guarded(box, &QCheckBox::toggled, this, [this, box] { fixed_click(box); });
        m_rows.emplace_back(r);
    }
    m_rows_area->resize(layout.widths[0] + layout.widths[1] + layout.widths[2] + layout.widths[3] + layout.widths[4],
                        static_cast<int>(m_rows.size()) * row_height);
    fit_columns();
}

void TfrEditSizes::HeaderControl1SectionTrack()
{
    HeaderControl1->setMinimumSectionSize(least_column);
    for (int i = 0; i < 5; ++i) {
        if (HeaderControl1->sectionSize(i) < least_column) {
            HeaderControl1->resizeSection(i, least_column); // tracks again, with the column at its least
            return;
        }
    }
    const entry_layout layout = current_layout();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i]->set_position(static_cast<int>(i), layout);
    }
    int width = 0;
    for (int w : layout.widths) {
        width += w;
    }
    m_rows_area->resize(width, static_cast<int>(m_rows.size()) * row_height);
}

// A size control, its direct child or a Fixed box leads to the row; -1 means the sender belongs to
// none, and the callers check for that.
int TfrEditSizes::row_of(const QObject* sender) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const scrollbox_entry_abstract& r = *m_rows[i].get();
        const QWidget* control = r.get_control();
        if (sender == control || sender == r.fixed_box() || (sender && sender->parent() == control)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The filter sees each event before the field does: the value is remembered before the first key
// changes it, and a row is ticked before the character is entered. Except for Enter in a row,
// events go on to the field.
bool TfrEditSizes::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        zel::ui::run_guarded("size field entered", [&] { size_enter(watched); });
        break;
    case QEvent::FocusOut: {
        // A popup of the pick list or another window taking the focus is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            zel::ui::run_guarded("size field left", [&] { size_exit(watched); });
        }
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        zel::ui::run_guarded("size field key", [&] { size_key_down(watched, key); });
        // Enter commits the row; it does not press the dialog's default button.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && row_of(watched) >= 0) {
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        zel::ui::run_guarded("size field clicked", [&] { size_click(watched); });
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrEditSizes::size_enter(QObject* sender)
{
    const int i = row_of(sender);
    if (i < 0 || !m_sizes) {
        return;
    }
    m_rows[static_cast<std::size_t>(i)]->remember_value();
    m_sizes->highlight_entry(i);
}

void TfrEditSizes::size_key_down(QObject* sender, int key)
{
    const int i = row_of(sender);
    if (i < 0) {
        return;
    }
    // The tick is set before the commit, because commit_row reads it and passes it to the model.
    // If it changes, the box's toggled signal brings it to the model through fixed_click as well.
    m_rows[static_cast<std::size_t>(i)]->set_fixed(true);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        commit_row(i);
    }
}

void TfrEditSizes::size_click(QObject* sender)
{
    const int i = row_of(sender);
    if (i >= 0) {
        m_rows[static_cast<std::size_t>(i)]->set_fixed(true);
    }
}

void TfrEditSizes::size_exit(QObject* sender)
{
    const int i = row_of(sender);
    if (i >= 0) {
        commit_row(i);
    }
}

void TfrEditSizes::fixed_click(QObject* sender)
{
    const int i = row_of(sender);
    if (i < 0 || !m_sizes || static_cast<unsigned>(i) >= m_sizes->size()) {
        return;
    }
    m_sizes->set_entry_fixed(static_cast<unsigned>(i), m_rows[static_cast<std::size_t>(i)]->is_fixed());
}

void TfrEditSizes::tell_refused(int index, const QString& typed)
{
    // The range the entry can take beside the others, not its own limits alone.
    const auto [low, high] = m_sizes->get_entry_range(static_cast<unsigned>(index));
    const std::string caption = window() ? window()->windowTitle().toStdString() : std::string();
    const QString field = m_rows[static_cast<std::size_t>(index)]->item_label()->text();
    util::tell_out_of_range(&catalogue_translations, caption, field.toStdString() + " (mm)", typed.toStdString(),
                            whole_mm_number(static_cast<int>(low)).toStdString(),
                            whole_mm_number(static_cast<int>(high)).toStdString());
}

// False means only that a size was refused; a missing model, a row without an entry or a commit
// already running gives true, so the caller is not held up.
bool TfrEditSizes::commit_row(int index)
{
    // A message box of a refusal takes the focus: no second commit meanwhile.
    if (m_committing || !m_sizes || index < 0 || static_cast<unsigned>(index) >= m_sizes->size()) {
        return true;
    }
    m_committing = true;
    const unsigned i = static_cast<unsigned>(index);
    scrollbox_entry_abstract& r = *m_rows[i].get();
    const bool fixed = r.is_fixed();
    if (r.is_modified()) {
        m_sizes->set_entry_fixed(i, fixed);
    }
    const QString typed = r.text();
    const util::bounded_size& e = m_sizes->get_entry(i);
    const int v = r.get_value();
    // A text that is no whole number, or a size outside the entry's own
    // limits, is refused before the model sees it.
    const bool readable = holds_whole_number(typed);
    // The tests run from left to right, so set_entry_size is called only with a readable size
    // within the entry's limits. With limits 3000 and 9000 the text 250 becomes 2500 and is
    // refused here, while 500 becomes 5000 and goes to the model, which can still refuse it.
    bool taken = readable && v >= e.min && v <= e.max && m_sizes->set_entry_size(i, v);
    if (taken) {
        // All rows are rewritten, since the model may have changed other entries to make room.
        update_rows();
    } else {
        r.set_fixed(fixed);
        r.restore_value();
        tell_refused(index, typed);
    }
    m_committing = false;
    return taken;
}

// The dialogs' buttons take no focus and so cause no FocusOut: when one is clicked, the field
// being typed has not been committed yet, and this does it. False means the size was refused and
// the caller must not go on.
bool TfrEditSizes::commit_focused()
{
    QWidget* focus = QApplication::focusWidget();
    const int i = focus ? row_of(focus) : -1;
    if (i < 0) {
        return true;
    }
    scrollbox_entry_abstract& r = *m_rows[static_cast<std::size_t>(i)].get();
    // The field still shows its entry: nothing to commit.
    if (r.shows(static_cast<int>(m_sizes->get_entry(static_cast<unsigned>(i)).value))) {
        return true;
    }
    return commit_row(i);
}

void TfrEditSizes::update_rows()
{
    if (!m_sizes) {
        return;
    }
    const unsigned n = std::min<unsigned>(m_sizes->size(), row_count());
    for (unsigned i = 0; i < n; ++i) {
        const util::bounded_size& e = m_sizes->get_entry(i);
        scrollbox_entry_abstract& r = *m_rows[i].get();
        r.set_value(static_cast<int>(e.value));
        // The box is set from the model, so its toggled signal must not carry the same state back
        // through fixed_click.
        const QSignalBlocker quiet(r.fixed_box());
        r.set_fixed(e.fixed);
    }
}

// Writes all rows into the model's entries first and lets redistribute judge them together, so
// sizes that fit only as a set are not refused one by one. After a failure the copies in before
// put back the size and tick of each entry. If rows 1 and 2 were changed, counted from 0, the
// message names row 1; with no changed row it names row 0.
bool TfrEditSizes::store_rows()
{
    if (!m_sizes) {
        return true;
    }
    const unsigned n = std::min<unsigned>(m_sizes->size(), row_count());
    std::vector<util::bounded_size> before;
    int changed = -1;
    for (unsigned i = 0; i < n; ++i) {
        util::bounded_size& e = m_sizes->get_entry(i);
        before.push_back(e);
        // An entry of 12345 tenths shown rounded down reads 1234; storing that would give 12340
        // and lose 5 tenths, so unchanged rows must be skipped.
        const scrollbox_entry_abstract& r = *m_rows[i].get();
        // A row that holds no whole number, or still shows its entry, keeps
        // the entry's size as it is (no rounding to whole millimetres).
        if (holds_whole_number(r.text()) && !r.shows(static_cast<int>(e.value))) {
            e.value = r.get_value();
            changed = changed < 0 ? static_cast<int>(i) : changed;
        }
        e.fixed = r.is_fixed();
    }
    if (m_sizes->redistribute()) {
        return true;
    }
    const int told = changed < 0 ? 0 : changed;
    // The typed text is read before update_rows overwrites the field, so that the message can
    // quote it.
    const QString typed = n > 0 ? m_rows[static_cast<std::size_t>(told)]->text() : QString();
    for (unsigned i = 0; i < n; ++i) {
        m_sizes->get_entry(i) = before[i];
    }
    update_rows();
    if (n > 0) {
        tell_refused(told, typed);
    }
    return false;
}
