// The side-position and corner-module dialogs and their commands.
#include "catalogue/dialogs/side_corner_forms.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/feedback.h"
#include "catalogue/editing/command_beep.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/ui/range_line.h"
#include "modelbase/ui/range_message.h"
#include "platform/ui/user_interaction.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace side_corner_forms {

// Builds two modal size dialogs and the commands that open them, keep their result or revert it.
// Lengths are held in tenths of a millimetre, and messages divide them by ten. A focus or key
// event reaches a dialog's eventFilter, goes through filter_edit to commit, which reads the text
// into an int member, checks it against the model's limits and hands it to the model. refresh then
// loads the members from the design again and rewrites the fields, so both a refused and an
// accepted edit end with the fields showing the actual sizes. The command destroys the dialog
// before it asks the object space for an undo step or a revert.
QString text(const char* key)
{
    return QString::fromStdString(catalogue_translations.get_string(key));
}

// The line that says why OK is off, hidden until there is a reason.
QLabel* conflict_label(QDialog& form)
{
    auto* label = new QLabel(&form);
    label->setObjectName("lblConflict");
    label->setWordWrap(true);
    label->hide();
    return label;
}

// The line under the fields for the focused field's range (two lines high).
QLabel* range_label(QDialog& form)
{
    auto* label = new QLabel(&form);
    label->setObjectName("lblRange");
    label->setMinimumHeight(label->fontMetrics().lineSpacing() * 2 + 4);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

// Makes an icon-only button that leaves the keyboard alone: it is not auto-default, so QDialog
// does not click it when Enter is pressed. As it takes no focus, clicking it sends no focus-out to
// the edit, and the OK handlers therefore have to commit by themselves.
QPushButton* flat_button(QDialog& form, QStyle::StandardPixmap icon, const char* name)
{
    auto* b = new QPushButton(form.style()->standardIcon(icon), "", &form);
    b->setObjectName(name);
    b->setFlat(true);
    b->setAutoDefault(false);
    // No focus: the field being typed keeps it, and OK applies it first.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Makes an edit and its label, naming the label after the edit with the first two characters cut
// off: "leHeight" gives "lblHeight". The name must therefore be at least two characters long. The
// label comes back through the reference parameter.
QLineEdit* labelled_edit(QDialog& form, const char* name, QLabel*& label)
{
    auto* edit = new QLineEdit(&form);
    edit->setObjectName(name);
    label = new QLabel(&form);
    label->setObjectName(QString("lbl") + (name + 2));
    label->setBuddy(edit);
    // The form itself is the filter, so its eventFilter sees the edit's keys and focus changes
    // first. The destructors take this off again.
    edit->installEventFilter(&form);
    return edit;
}

// A binding's refusal of the edit's text told: no whole number, or negative.
bool read_told(util::control_binding& binding)
{
    // The read comes first, because error() is asked about the text just read. Only the ok result
    // passes silently; any other shows a warning, and the caller is left to put the old size back
    // in the field.
    binding.read();
    std::string message;
    const int result = binding.error(message);
    if (result == util::control_binding::ok) {
        return true;
    }
    platform::ui::message_box box;
    box.text = result == util::control_binding::negative ? catalogue_translations.get_string("ERR_NEGATIVEMEASURE")
                                                         : message + catalogue_translations.get_string("ERR_STRTOINT");
    box.kind = platform::ui::icon::warning;
    platform::ui::current_user_interaction().show_message(box);
    return false;
}

// A value outside [lower, upper] told, in whole millimetres.
void tell_outside(const QDialog& form, const QLabel* label, int typed, int lower, int upper)
{
    // The bounds are rounded inwards, so that for bounds of zero or more both numbers told can be
    // typed: a lower bound of 1234 is told as 124 and an upper bound of 5678 as 567. Rounding the
    // lower one down to 123 would offer a value that commit refuses. Without a label the field
    // name is just the unit.
    util::tell_out_of_range(&catalogue_translations, form.windowTitle().toStdString(),
                            (label ? label->text().toStdString() : std::string()) + " (mm)",
                            std::to_string(typed / 10), std::to_string((lower + 9) / 10),
                            std::to_string(upper / 10));
}

// Enter in an edit applies it; the focus entering it is told to `on_enter`.
template <class Apply, class Enter>
bool filter_edit(QEvent* event, Apply&& apply, Enter&& on_enter)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Returning true afterwards eats the key, so the dialog does not handle Enter as well.
            // All other events return false and still reach the edit, which needs the focus events
            // for its own cursor and selection.
            zel::ui::run_guarded("size field", apply);
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        zel::ui::run_guarded("size field", on_enter);
    } else if (event->type() == QEvent::FocusOut) {
        // Leaving the field applies it; a message box or the dialog closing
        // takes the focus without the user leaving it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            zel::ui::run_guarded("size field", apply);
        }
    }
    return false;
}

// An error of the placement; the mark of a colour that stands in for a
// missing default is none.
bool in_error(const zel::object& o)
{
    // The one tolerated bit is masked out before the test: a state with only that bit gives 0 and
    // no error, while the same bit together with another one still counts as an error.
    return (o.get_error_state() & ~zel::ERROR_STATE_DEFAULT_COLOR) != 0;
}

// Gets the binding back from the edit alone, so commit needs no index into m_bindings. Both
// commits treat null as nothing to apply.
util::control_binding* binding_of(QLineEdit* edit)
{
    return util::control_binding::of(edit);
}

} // namespace side_corner_forms

// ---- TFormEditModuleSidePos ----

TFormEditModuleSidePos::TFormEditModuleSidePos(QWidget* owner, zel::module_side* side)
    : QDialog(owner), m_side(side), m_model(side),
      m_interior(side ? dynamic_cast<zel::walled_interior*>(side->get_parent()) : nullptr)
{
    using side_corner_forms::text;
    // m_interior is null when there is no side or when its parent is no walled interior; refresh
    // then keeps the interior width hidden.
    setObjectName("FormEditModuleSidePos");
    zel::ui::use_main_background(*this);
    setWindowTitle(text("UICM_EXACTPOSITION"));
    leLeftWidth = side_corner_forms::labelled_edit(*this, "leLeftWidth", lblLeftWidth);
    leRightWidth = side_corner_forms::labelled_edit(*this, "leRightWidth", lblRightWidth);
    lblLeftWidth->setText(text("UISPF_LEFT_WIDTH"));
    lblRightWidth->setText(text("UISPF_RIGHT_WIDTH"));
    lblInteriorWidthLabel = new QLabel(text("UISPF_INTERIOR_WIDTH"), this);
    lblInteriorWidthLabel->setObjectName("lblInteriorWidthLabel");
    lblInteriorWidthValue = new QLabel(this);
    lblInteriorWidthValue->setObjectName("lblInteriorWidthValue");
    lblConflict = side_corner_forms::conflict_label(*this);
    lblRange = side_corner_forms::range_label(*this);
    // The range line gets the label to write in, so lblRange has to exist before it.
    m_range_line = new zel::ui::range_line(lblRange, &catalogue_translations);
    sbOK = side_corner_forms::flat_button(*this, QStyle::SP_DialogOkButton, "sbOK");
    sbCancel = side_corner_forms::flat_button(*this, QStyle::SP_DialogCancelButton, "sbCancel");
    // The order matters: index 0 is the left width and index 1 the right one, here and in refresh.
    // Each binding holds the address of an int member of this dialog, so it must not outlive the
    // dialog.
    m_bindings.push_back(std::make_unique<util::control_binding>(leLeftWidth, &left_width));
    m_bindings.push_back(std::make_unique<util::control_binding>(leRightWidth, &right_width));
    // A side with no module on one hand has nothing to resize there. The read-only state is also
    // what commit and refresh test to leave that field alone.
    leLeftWidth->setReadOnly(!side || !side->get_left_module());
    leRightWidth->setReadOnly(!side || !side->get_right_module());
    // The caption is passed as text at this moment, so the labels must have their translated texts
    // before this call.
    m_range_line->watch(*m_bindings[0], lblLeftWidth->text());
    m_range_line->watch(*m_bindings[1], lblRightWidth->text());

    auto* widths = new QHBoxLayout;
    // Each label stands above its edit, and the two columns stand side by side in the order of the
    // modules.
    for (auto [label, edit] : {std::pair{lblLeftWidth, leLeftWidth}, std::pair{lblRightWidth, leRightWidth}}) {
        auto* column = new QVBoxLayout;
        column->addWidget(label);
        column->addWidget(edit);
        widths->addLayout(column);
    }
    auto* interior_width = new QHBoxLayout;
    interior_width->addWidget(lblInteriorWidthLabel);
    interior_width->addWidget(lblInteriorWidthValue, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(sbOK);
    buttons->addWidget(sbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(widths);
    layout->addLayout(interior_width);
    layout->addWidget(lblRange);
    layout->addWidget(lblConflict);
    layout->addLayout(buttons);
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
    // Comes last, since it uses the bindings, the labels and the buttons made above.
    refresh();
}

// The fields apply nothing more; the bindings go first, then the model,
// which takes its highlight off.
TFormEditModuleSidePos::~TFormEditModuleSidePos()
{
    // The edits are child widgets that QWidget's destructor deletes later, after this class's
    // members are gone. With the filter off, a focus change during the teardown cannot start a
    // commit.
    for (QLineEdit* edit : {leLeftWidth, leRightWidth}) {
        edit->removeEventFilter(this);
    }
    m_bindings.clear();
}

// Loads the sizes from the model into the members, then the members into the edits, and works out
// whether OK may be used. It runs after construction and after each commit that applied or refused
// something, so a text that was turned down is replaced by the current width.
void TFormEditModuleSidePos::refresh()
{
    sbOK->setEnabled(true);
    lblInteriorWidthLabel->hide();
    lblInteriorWidthValue->hide();
    const zel::walled_module* left = m_model.get_left_module();
    const zel::walled_module* right = m_model.get_right_module();
    // Without a module on the left the member keeps its value, which is 0 from the start, as the
    // read-only field never changes it.
    if (left) {
        left_width = left->get_width();
    }
    if (right) {
        // A corner module on the right counts with its depth, the same measure the corner dialog
        // shows as its left width. Any other module counts with its width.
        right_width = dynamic_cast<const zel::corner_module*>(right) ? right->get_depth() : right->get_width();
    }
    // True when exactly one neighbour exists, that is, for an outer side. With two neighbours, or
    // none, the two labels stay hidden.
    if ((left == nullptr) != (right == nullptr) && m_interior) {
        lblInteriorWidthLabel->show();
        lblInteriorWidthValue->show();
        // Shown in whole millimetres with the rest cut off: 24005 appears as 2400.
        lblInteriorWidthValue->setText(QString::number(m_interior->get_width() / 10));
    }
    // The widths each field takes now: marked as typed, refused by commit.
    if (left && !leLeftWidth->isReadOnly()) {
        m_bindings[0]->set_range(m_model.get_left_range().lower, m_model.get_left_range().upper, false);
    }
    if (right && !leRightWidth->isReadOnly()) {
        m_bindings[1]->set_range(m_model.get_right_range().lower, m_model.get_right_range().upper, false);
    }
    for (const auto& b : m_bindings) {
        b->update_control();
    }
    // commit passes over an edit whose modified flag is off. Clearing both flags here means that
    // only text typed after this refresh is applied, and that leaving an untouched field changes
    // nothing.
    leLeftWidth->setModified(false);
    leRightWidth->setModified(false);
    sbOK->setEnabled(!m_model.has_conflict());
    using reason = zel::edit_module_side_pos::conflict_reason;
    std::string why;
    if (m_model.has_conflict()) {
        // A conflict for which the model gives no reason shares the text for outside the room, so
        // that a disabled OK still comes with an explanation. Only the blocked case puts a name
        // into its text.
        switch (m_model.get_conflict_reason()) {
        case reason::blocked:
            why = catalogue_text_with("UISPF_CONFLICT_BLOCKED", {m_model.get_blocker_name()});
            break;
        case reason::low_ceiling:
            why = catalogue_translations.get_string("UISPF_CONFLICT_CEILING");
            break;
        case reason::outside_room:
        case reason::none:
            why = catalogue_translations.get_string("UISPF_CONFLICT_OUTSIDE");
            break;
        }
    }
    lblConflict->setText(QString::fromStdString(why));
    lblConflict->setVisible(!why.empty());
    // The same text serves as the button's tooltip; an empty one takes the tooltip away.
    sbOK->setToolTip(QString::fromStdString(why));
}

// Tells the object space that the side changed. A side that is in no space has nobody to tell, and
// the call does nothing.
void TFormEditModuleSidePos::notify_side()
{
    if (m_side && m_side->get_object_space()) {
        m_side->get_object_space()->trigger_OnChanged(m_side);
    }
}

// True means that the caller may go on: the width was applied or there was nothing to apply. False
// means that the user was told and the field was reset, which keeps OK from closing the dialog.
bool TFormEditModuleSidePos::commit(QLineEdit* edit)
{
    util::control_binding* binding = side_corner_forms::binding_of(edit);
    if (!binding || edit->isReadOnly() || !edit->isModified()) {
        return true;
    }
    const bool left = edit == leLeftWidth;
    int& member = left ? left_width : right_width;
    // Reading the binding writes straight into the member, before any range check, so the old
    // width is kept to be put back on refusal.
    const int before = member;
    if (!side_corner_forms::read_told(*binding)) {
        refresh();
        return false;
    }
    // Both ends are allowed. With a range of 3000 to 6000, a member of 2500 is refused and told as
    // 250 against 300 and 600, while 3000 and 6000 pass.
    const zel::int_range& range = left ? m_model.get_left_range() : m_model.get_right_range();
    if (member < range.lower || member > range.upper) {
        side_corner_forms::tell_outside(*this, left ? lblLeftWidth : lblRightWidth, member, range.lower,
                                        range.upper);
        member = before;
        refresh();
        return false;
    }
    if (left) {
        m_model.set_left_width(member);
    } else {
        m_model.set_right_width(member);
    }
    // The space hears of the change after the model has it, and refresh then reads both widths
    // again, since setting one also moves the other.
    notify_side();
    refresh();
    return true;
}

// The result is dropped on purpose of leaving the field: after a refusal commit has already told
// the user and restored the width.
void TFormEditModuleSidePos::leLeftWidthExit()
{
    commit(leLeftWidth);
}

void TFormEditModuleSidePos::leRightWidthExit()
{
    commit(leRightWidth);
}

// Marks the module that the focused field measures. The notification has to follow the highlight,
// as it is what announces the change to the space.
void TFormEditModuleSidePos::leLeftWidthEnter()
{
    m_model.highlight_left();
    notify_side();
}

void TFormEditModuleSidePos::leRightWidthEnter()
{
    m_model.highlight_right();
    notify_side();
}

// Sends the events of the two edits to the shared filter with their own handlers; everything else
// keeps QDialog's treatment.
bool TFormEditModuleSidePos::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == leLeftWidth) {
        return side_corner_forms::filter_edit(event, [this] { leLeftWidthExit(); }, [this] { leLeftWidthEnter(); });
    }
    if (watched == leRightWidth) {
        return side_corner_forms::filter_edit(event, [this] { leRightWidthExit(); },
                                              [this] { leRightWidthEnter(); });
    }
    return QDialog::eventFilter(watched, event);
}

// Only the field being typed is applied: the other one follows from it.
void TFormEditModuleSidePos::sbOKClick()
{
    // The left field goes first. If it is applied, its refresh clears the right field's modified
    // flag, so the second commit finds nothing to do and does not overwrite the width that
    // followed. A refusal of either leaves the dialog open.
    if (!commit(leLeftWidth) || !commit(leRightWidth)) {
        return;
    }
    // Asked again although the button was enabled when clicked, because the commit just above may
    // have brought about a conflict.
    if (!m_model.has_conflict()) {
        // The commands compare the dialog's result with 1; it is the only value that keeps the
        // change.
        done(1);
    }
}

void TFormEditModuleSidePos::sbCancelClick()
{
    // Any result other than 1 makes the command revert. Closing the dialog with Escape gives
    // QDialog's 0 and ends the same way.
    done(2);
}

// ---- TFormEditCornerModule ----

TFormEditCornerModule::TFormEditCornerModule(QWidget* owner, zel::corner_module* corner)
    : QDialog(owner), m_corner(corner), m_model(corner)
{
    using side_corner_forms::text;
    // Unlike the side dialog, this one accepts a null corner: refresh then keeps OK off, and
    // point_arrow and commit do nothing.
    setObjectName("FormEditCornerModule");
    zel::ui::use_main_background(*this);
    setWindowTitle(text("UICMF_CAPTION"));
    leLeftWidth = side_corner_forms::labelled_edit(*this, "leLeftWidth", lblLeftWidth);
    leRightWidth = side_corner_forms::labelled_edit(*this, "leRightWidth", lblRightWidth);
    leLeftShelfDepth = side_corner_forms::labelled_edit(*this, "leLeftShelfDepth", lblLeftShelfDepth);
    leRightShelfDepth = side_corner_forms::labelled_edit(*this, "leRightShelfDepth", lblRightShelfDepth);
    leHeight = side_corner_forms::labelled_edit(*this, "leHeight", lblHeight);
    sbOk = side_corner_forms::flat_button(*this, QStyle::SP_DialogOkButton, "sbOk");
    sbCancel = side_corner_forms::flat_button(*this, QStyle::SP_DialogCancelButton, "sbCancel");
    auto* fields = new QFormLayout;
    const std::pair<QLabel*, QLineEdit*> rows[] = {{lblLeftWidth, leLeftWidth},
                                                   {lblRightWidth, leRightWidth},
                                                   {lblLeftShelfDepth, leLeftShelfDepth},
                                                   {lblRightShelfDepth, leRightShelfDepth},
                                                   {lblHeight, leHeight}};
    for (const auto& [label, edit] : rows) {
        fields->addRow(label, edit);
    }
    // The shelf depths are kept for the model's codes but never shown.
    fields->setRowVisible(leLeftShelfDepth, false);
    fields->setRowVisible(leRightShelfDepth, false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(sbOk);
    buttons->addWidget(sbCancel);
    lblConflict = side_corner_forms::conflict_label(*this);
    lblRange = side_corner_forms::range_label(*this);
    m_range_line = new zel::ui::range_line(lblRange, &catalogue_translations);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(lblRange);
    layout->addWidget(lblConflict);
    layout->addLayout(buttons);

    // The arrow joins the space before it is first pointed, so the notification sent by
    // point_arrow already finds it there.
    show_arrow_symbol(corner ? corner->get_object_space() : nullptr);
    m_arrow.set_pen(graphics::pen(graphics::color(0, 0, 255), 2));
    m_arrow.set_visible(true);
    // The order fixes the indices: 0 left width, 1 right width, 2 and 3 the shelf depths, 4
    // height. refresh and the range line below pick 0, 1 and 4 by number, so a new field belongs
    // at the end.
    for (const auto& [edit, member] : {std::pair{leLeftWidth, &left_width}, std::pair{leRightWidth, &right_width},
                                       std::pair{leLeftShelfDepth, &left_shelf_depth},
                                       std::pair{leRightShelfDepth, &right_shelf_depth},
                                       std::pair{leHeight, &height}}) {
        m_bindings.push_back(std::make_unique<util::control_binding>(edit, member));
    }
    refresh();
    // Gives the arrow a place and a length before any field has had the focus.
    point_arrow(leLeftWidth);
    lblLeftWidth->setText(text("UICMF_LEFT_WIDTH"));
    lblRightWidth->setText(text("UICMF_RIGHT_WIDTH"));
    lblLeftShelfDepth->setText(text("UICMF_LEFT_SHELF_DEPTH"));
    lblRightShelfDepth->setText(text("UICMF_RIGHT_SHELF_DEPTH"));
    lblHeight->setText(text("GT_HEIGHT"));
    // The shown fields' ranges under them (the hidden shelf depths are not typed).
    m_range_line->watch(*m_bindings[0], lblLeftWidth->text());
    m_range_line->watch(*m_bindings[1], lblRightWidth->text());
    m_range_line->watch(*m_bindings[4], lblHeight->text());
    zel::ui::connect_guarded(sbOk, &QPushButton::clicked, this, [this] { sbOkClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
}

TFormEditCornerModule::~TFormEditCornerModule()
{
    // Done first, so that no focus change during the teardown reaches commit while the arrow and
    // the bindings are being taken away.
    for (QLineEdit* edit : {leLeftWidth, leRightWidth, leLeftShelfDepth, leRightShelfDepth, leHeight}) {
        edit->removeEventFilter(this);
    }
    if (m_arrow_space) {
        // The space was given the address of a member of this dialog. It has to let go of it here,
        // before the member is destroyed.
        m_arrow_space->remove_symbol(&m_arrow);
        m_arrow_space = nullptr;
    }
    m_bindings.clear();
}

// Adds the arrow once and remembers the space for the destructor. A null space, or a second call
// while the arrow is already in one, changes nothing.
void TFormEditCornerModule::show_arrow_symbol(zel::object_space* space)
{
    if (space && !m_arrow_space) {
        space->add_symbol(&m_arrow);
        m_arrow_space = space;
    }
}

// Reads the corner's sizes into the members and the edits, sets the limits of the three shown
// fields and decides on OK. commit relies on it to undo a refused entry, as all five members are
// loaded anew.
void TFormEditCornerModule::refresh()
{
    sbOk->setEnabled(true);
    if (!m_corner) {
        sbOk->setEnabled(false);
        return;
    }
    const interior_info* info = m_corner->get_interior_info();
    // The shelf depths are shown without the front inset: a left depth of 6000 with an inset of
    // 200 gives 5800, and value_of adds the 200 again on the way back. Without interior info the
    // inset is 0, and both places must use the same one.
    const int inset = info ? info->get_front_inset() : 0;
    // The left width is the corner's depth and the right width its width, since the left arm runs
    // along the depth. point_arrow uses the same pairing.
    left_width = m_corner->get_depth();
    right_width = m_corner->get_width();
    left_shelf_depth = m_corner->get_left_depth() - inset;
    right_shelf_depth = m_corner->get_right_depth() - inset;
    height = m_model.get_height();
    // What each shown field takes now: marked as typed, refused by commit.
    for (const auto& [index, code] : {std::pair{0, zel::edit_corner_module::left_width},
                                      std::pair{1, zel::edit_corner_module::right_width},
                                      std::pair{4, zel::edit_corner_module::height}}) {
        m_bindings[index]->set_range(m_model.get_lower(code), m_model.get_upper(code), false);
    }
    for (const auto& b : m_bindings) {
        b->update_control();
    }
    for (QLineEdit* edit : {leLeftWidth, leRightWidth, leLeftShelfDepth, leRightShelfDepth, leHeight}) {
        edit->setModified(false);
    }
    std::string why;
    // A conflict found by the model goes before an error on the corner itself. An error without a
    // message id of its own falls back on the text for the row.
    if (m_model.has_conflict()) {
        why = catalogue_translations.get_string("UISPF_CONFLICT_ROW");
    } else if (side_corner_forms::in_error(*m_corner)) {
        const std::string message = m_corner->get_error_msg_id();
        why = catalogue_translations.get_string(message.empty() ? "UISPF_CONFLICT_ROW" : message.c_str());
    }
    sbOk->setEnabled(why.empty());
    lblConflict->setText(QString::fromStdString(why));
    lblConflict->setVisible(!why.empty());
    sbOk->setToolTip(QString::fromStdString(why));
}

// Works in the corner's own coordinates, with x along the width, y upwards and z along the depth,
// and turns the start point into world coordinates at the end. An edit that is none of the five
// leaves the arrow as it was.
void TFormEditCornerModule::point_arrow(QLineEdit* edit)
{
    if (!m_corner) {
        return;
    }
    const int ld = m_corner->get_left_depth();
    const int rd = m_corner->get_right_depth();
    const int w = m_corner->get_width();
    const int h = m_corner->get_height();
    const int d = m_corner->get_depth();
    const double r = m_corner->get_rotation();
    vector3<int> at;
    int length = 0;
    vector3<int> axis(0, 1, 0);
    double angle = r;
    if (edit == leLeftWidth) {
        // Starts in the middle of the left arm's thickness at half height and runs the whole
        // depth. An arrow at the corner's rotation lies along the width, so a quarter turn less
        // lays it along the depth.
        at = {ld / 2, h / 2, 0};
        length = d;
        angle = mod_angle(r - 90);
    } else if (edit == leRightWidth) {
        at = {0, h / 2, rd / 2};
        length = w;
    } else if (edit == leLeftShelfDepth) {
        // Halfway along the part of the left arm that reaches beyond the right one: with d 9000
        // and rd 6000 this is 9000 - 1500 = 7500. The arrow then crosses the arm over its depth
        // ld.
        at = {0, h / 2, d - (d - rd) / 2};
        length = ld;
    } else if (edit == leRightShelfDepth) {
        // The same for the right arm, along the width: with w 10000 and ld 6000 the arrow starts
        // at x 8000.
        at = {w - (w - ld) / 2, h / 2, 0};
        length = rd;
        angle = mod_angle(r - 90);
    } else if (edit == leHeight) {
        // Stands at the inner corner where the two arms meet. Turned by 90 about z it points
        // upwards, and the corner's own rotation is left out because it does not change a vertical
        // direction.
        at = {ld, 0, rd};
        length = h;
        axis = {0, 0, 1};
        angle = 90;
    } else {
        return;
    }
    m_arrow.set_position(m_corner->local_to_world(vector3<double>(at.x, at.y, at.z)));
    m_arrow.set_length(length);
    m_arrow.set_orientation(axis, angle);
    notify_corner();
}

void TFormEditCornerModule::notify_corner()
{
    if (m_corner && m_corner->get_object_space()) {
        m_corner->get_object_space()->trigger_OnChanged(m_corner);
    }
}

// Compares the pointers only. The -1 for any other edit is what eventFilter and commit test to
// leave it alone.
int TFormEditCornerModule::code_of(const QLineEdit* edit) const
{
    return edit == leLeftWidth          ? zel::edit_corner_module::left_width
           : edit == leRightWidth       ? zel::edit_corner_module::right_width
           : edit == leLeftShelfDepth   ? zel::edit_corner_module::left_shelf_depth
           : edit == leRightShelfDepth  ? zel::edit_corner_module::right_shelf_depth
           : edit == leHeight           ? zel::edit_corner_module::height
                                        : -1;
}

// Gives the size as the model counts it, from the members and not from the text, so the binding
// must have been read before. An unknown edit would fall through to the height, which is why
// commit checks the code first.
int TFormEditCornerModule::value_of(const QLineEdit* edit) const
{
    const interior_info* info = m_corner ? m_corner->get_interior_info() : nullptr;
    const int inset = info ? info->get_front_inset() : 0;
    return edit == leLeftWidth         ? left_width
           : edit == leRightWidth      ? right_width
           : edit == leLeftShelfDepth  ? inset + left_shelf_depth
           : edit == leRightShelfDepth ? inset + right_shelf_depth
                                       : height;
}

bool TFormEditCornerModule::commit(QLineEdit* edit)
{
    util::control_binding* binding = side_corner_forms::binding_of(edit);
    const int code = code_of(edit);
    // No corner, no binding, an unknown edit or an untouched text all count as nothing to apply,
    // so OK may go on to the next field.
    if (!m_corner || !binding || code < 0 || !edit->isModified()) {
        return true;
    }
    if (!side_corner_forms::read_told(*binding)) {
        refresh();
        return false;
    }
    const int value = value_of(edit);
    const int lower = m_model.get_lower(code);
    const int upper = m_model.get_upper(code);
    if (value < lower || value > upper) {
        // Told in the field's own terms: the shelf depths without the inset.
        const int shown = *binding->target();
        // Zero for the widths and the height, minus the inset for the shelf depths. With an inset
        // of 200, a member of 2500 gives the value 2700; against a lower limit of 3000 the message
        // says 250 and a limit of 280, as 3000 - 200 is 2800.
        const int offset = shown - value;
        const QLabel* label = edit == leLeftWidth         ? lblLeftWidth
                              : edit == leRightWidth      ? lblRightWidth
                              : edit == leLeftShelfDepth  ? lblLeftShelfDepth
                              : edit == leRightShelfDepth ? lblRightShelfDepth
                                                          : lblHeight;
        side_corner_forms::tell_outside(*this, label, shown, lower + offset, upper + offset);
        refresh();
        return false;
    }
    // The model takes the value with the inset included. The refresh after the notification shows
    // what the corner really became and whether it now collides.
    m_model.set_dimension(code, value);
    notify_corner();
    refresh();
    return true;
}

// Serves all five edits: the sender, not the method, decides which measure the arrow shows.
void TFormEditCornerModule::leRightWidthEnter(QLineEdit* sender)
{
    if (sender) {
        point_arrow(sender);
    }
}

void TFormEditCornerModule::leLeftWidthExit()
{
    commit(leLeftWidth);
}

void TFormEditCornerModule::leRightWidthExit()
{
    commit(leRightWidth);
}

void TFormEditCornerModule::leLeftShelfDepthExit()
{
    commit(leLeftShelfDepth);
}

void TFormEditCornerModule::leRightShelfDepthExit()
{
    commit(leRightShelfDepth);
}

void TFormEditCornerModule::leHeightExit()
{
    commit(leHeight);
}

// Covers all five edits with one branch, since code_of tells them apart from other watched
// objects. The cast gives null for anything that is no line edit.
bool TFormEditCornerModule::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && code_of(edit) >= 0) {
        return side_corner_forms::filter_edit(event, [this, edit] { commit(edit); },
                                              [this, edit] { leRightWidthEnter(edit); });
    }
    return QDialog::eventFilter(watched, event);
}

// Every field still being typed is applied first (the height too).
void TFormEditCornerModule::sbOkClick()
{
    // Needed because clicking OK does not take the focus from the edit. The first refusal ends the
    // loop and leaves the dialog open with the field reset.
    for (QLineEdit* edit : {leLeftWidth, leRightWidth, leLeftShelfDepth, leRightShelfDepth, leHeight}) {
        if (!commit(edit)) {
            return;
        }
    }
    // Tested after the commits, as one of them may have caused the collision or error while the
    // button was still enabled.
    if (m_model.has_conflict() || (m_corner && side_corner_forms::in_error(*m_corner))) {
        return;
    }
    done(1);
}

void TFormEditCornerModule::sbCancelClick()
{
    done(2);
}

// ---- the commands ----

namespace zel::menus {

namespace {

// One runner for the whole program, created empty on first use; an empty one means that the dialog
// is run modally.
side_pos_dialog_runner& side_pos_runner_slot()
{
    static side_pos_dialog_runner runner;
    return runner;
}

corner_module_dialog_runner& corner_runner_slot()
{
    static corner_module_dialog_runner runner;
    return runner;
}

// OK keeps the design as an undo step for o, anything else reverts it.
void keep_or_revert_object(bool ok, object& o)
{
    // An object that is in no space has no undo steps, so nothing is kept or reverted.
    if (object_space* space = o.get_object_space()) {
        if (ok) {
            space->request_undo(&o);
        } else {
            space->request_revert(&o);
        }
    }
}

} // namespace

side_pos_dialog_runner set_side_pos_dialog_runner(side_pos_dialog_runner runner)
{
    // The old runner is handed back, so a caller can restore it after its own use.
    return std::exchange(side_pos_runner_slot(), std::move(runner));
}

corner_module_dialog_runner set_corner_module_dialog_runner(corner_module_dialog_runner runner)
{
    return std::exchange(corner_runner_slot(), std::move(runner));
}

bool show_module_side_pos_dialog(QWidget* parent, module_side& side)
{
    // Checked before the dialog exists, so a refused side is neither changed nor reverted.
    if (!dynamic_cast<walled_interior*>(side.get_parent())) {
        command_beep();
        return false;
    }
    bool ok = false;
    {
        // The block ends the dialog's life before the undo step or the revert is asked for. Its
        // model takes the highlight off on the way out, so the highlight is gone by then.
        TFormEditModuleSidePos dialog(parent, &side);
        const side_pos_dialog_runner& runner = side_pos_runner_slot();
        // Only a result of 1 is OK, whether it comes from a runner or from the modal loop.
        ok = (runner ? runner(dialog) : ui::exec_over(dialog, parent)) == 1;
    }
    keep_or_revert_object(ok, side);
    return ok;
}

bool show_corner_module_dialog(QWidget* parent, corner_module& corner)
{
    bool ok = false;
    {
        // Destroyed at the end of the block for the same reason: the arrow has left the object
        // space before the design is kept or reverted.
        TFormEditCornerModule dialog(parent, &corner);
        const corner_module_dialog_runner& runner = corner_runner_slot();
        ok = (runner ? runner(dialog) : ui::exec_over(dialog, parent)) == 1;
    }
    keep_or_revert_object(ok, corner);
    return ok;
}

void cm_arrange_module(QObject*, object* o)
{
    // A null object fails the cast too and beeps. The result is not needed here, as the dialog
    // function has already kept or reverted the change.
    if (auto* side = dynamic_cast<module_side*>(o)) {
        show_module_side_pos_dialog(QApplication::activeWindow(), *side);
    } else {
        command_beep();
    }
}

void cm_edit_corner_module_sizes(QObject*, object* o)
{
    if (auto* corner = dynamic_cast<corner_module*>(o)) {
        show_corner_module_dialog(QApplication::activeWindow(), *corner);
    } else {
        command_beep();
    }
}

} // namespace zel::menus
