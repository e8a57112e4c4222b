/*
 * Common base of dialogs whose edits are bound to integer fields and applied to the design while
 * the dialog is open. Leaving an edit only records it in m_last_edit; apply then runs when another
 * edit gets the focus, on Enter or on OK. It reads that one edit into its field, lets apply_values
 * adjust the fields, and writes them back to the edits before ranges, preview and view are
 * renewed. Edits have to be bound before the dialog is shown, because the event filter and the
 * first filling depend on the bindings.
 */
#include "Main/interaction/measure_dialog.h"

#include "Main/interaction/room_view.h"
#include "modelbase/objects/object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/view.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/field_events.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/ui/range_line.h"
#include "modelbase/ui/range_message.h"
#include "platform/ui/user_interaction.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

measure_dialog::measure_dialog(room_view& view, zel::translation_repository* texts, QWidget* parent)
    : QDialog(parent), m_view(view), m_texts(texts)
{
    zel::ui::use_main_background(*this);
    sbOK = new QPushButton(this);
    sbOK->setObjectName("sbOK");
    sbCancel = new QPushButton(this);
    sbCancel->setObjectName("sbCancel");
    sbChangeView = new QPushButton(this);
    sbChangeView->setObjectName("sbChangeView");
    for (QPushButton* button : {sbOK, sbCancel, sbChangeView}) {
        // Enter in an edit applies it; it does not close the dialog.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
    zel::ui::connect_guarded(sbChangeView, &QPushButton::clicked, this, [this] { sbChangeViewClick(); });
    sbChangeView->setText(QString::fromUtf8("\u21c5"));
    lblRange = new QLabel(this);
    lblRange->setObjectName("lblRange");
    lblRange->setMinimumHeight(32);
    lblRange->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_range_line = new zel::ui::range_line(lblRange, texts);
}

measure_dialog::~measure_dialog() = default;

std::string measure_dialog::text(const std::string& key) const
{
    // Without a repository the key itself is shown.
    return m_texts ? m_texts->get_string(key) : key;
}

void measure_dialog::bind(QLineEdit* edit, int* field, double scale, bool allow_negative)
{
    // The binding works through the field's address, so the field has to live as long as the
    // binding. The filter installed next is what brings the edit's focus and key events to this
    // dialog.
    m_bindings.emplace_back(new util::member_wrapper(edit, field, scale, allow_negative));
    edit->installEventFilter(this);
}

void measure_dialog::bind_all(std::initializer_list<std::pair<QLineEdit*, int*>> bindings)
{
    for (const auto& [edit, field] : bindings) {
        // Neither scale nor sign rule is passed, so an edit that needs its own has to go through
        // bind directly.
        bind(edit, field);
    }
}

QLineEdit* measure_dialog::make_edit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

void measure_dialog::lay_out(QLabel* heading, std::initializer_list<QWidget*> groups, QLabel* change_view_hint)
{
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sbOK);
    buttons->addWidget(sbCancel);
    auto* view_row = new QHBoxLayout;
    view_row->addWidget(change_view_hint);
    view_row->addWidget(sbChangeView);
    // This layout becomes the dialog's own, and a widget takes only one, so lay_out is to be
    // called once. The widgets added to it become children of the dialog.
    auto* column = new QVBoxLayout(this);
    column->addWidget(heading);
    for (QWidget* group : groups) {
        column->addWidget(group);
    }
    column->addWidget(lblRange);
    column->addLayout(view_row);
    column->addLayout(buttons);
}

void measure_dialog::set_button_texts()
{
    sbOK->setText(QString::fromStdString(text("UIGEN_OK")));
    sbCancel->setText(QString::fromStdString(text("UIGEN_CANCEL")));
}

bool measure_dialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only edits with a binding are handled. The event is then passed on, so the edit still gets
    // its normal treatment.
    if (widget && util::member_wrapper::of(widget)) {
        zel::ui::dispatch_field_event(*event, "measuring dialog",
                                      {[&] { editEnter(widget); }, [&] { editExit(widget); },
                                       [&](int key) { editKeyUp(widget, key); }});
    }
    return QDialog::eventFilter(watched, event);
}

void measure_dialog::editExit(QWidget* sender)
{
    if (sender) {
        // Nothing is applied yet. When the focus goes from edit A to edit B, A is recorded here
        // and applied as B is entered.
        m_last_edit = sender;
    }
}

void measure_dialog::editEnter(QWidget*)
{
    // Applies the edit that was left, which m_last_edit still names, and not the one just entered.
    apply();
}

void measure_dialog::editKeyUp(QWidget* sender, int key)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && sender) {
        m_last_edit = sender;
        apply();
    }
}

void measure_dialog::apply()
{
    // A message below gives the focus back to the edit when it closes: that
    // entry applies nothing again.
    if (m_applying) {
        return;
    }
    m_applying = true;
    m_refused = false;
    // Clears the flag on each way out, the early return for a refused text and an exception
    // included. Left set, it would block every later apply.
    const std::unique_ptr<bool, void (*)(bool*)> done_applying(&m_applying, [](bool* flag) { *flag = false; });
    int* edited = nullptr;
    int typed = 0;
    bool taken = false;
    // With no edit recorded, edited stays null and the values are applied without a changed field.
    if (util::member_wrapper* binding = m_last_edit ? util::member_wrapper::of(m_last_edit) : nullptr) {
        const int before = *binding->get_member_reference();
        binding->update_member();
        std::string message;
        const int result = binding->get_result(message);
        // Kept apart from the field, because apply_values may lower the field and the message
        // below needs both numbers.
        typed = *binding->get_member_reference();
        // Only a value the user changed is told about.
        taken = result == util::member_wrapper::ok && typed != before;
        if (result == util::member_wrapper::not_an_integer) {
            message += text("ERR_STRTOINT");
        } else if (result == util::member_wrapper::negative) {
            message = text("ERR_NEGATIVEMEASURE");
        }
        if (result == util::member_wrapper::out_of_range) {
            // Refused with its range: the field keeps its text, marked, and
            // the dialog its value; OK stays open. Told once for a text.
            m_refused = true;
            const QString now = binding->control() ? binding->control()->property("text").toString() : QString();
            // OK, Enter and a change of focus can each apply the same refused text again. The
            // message comes back only for another field or a changed text; the range line is shown
            // each time.
            if (m_told_field != m_last_edit || m_told_text != now) {
                m_told_field = m_last_edit;
                m_told_text = now;
                platform::ui::message_box box;
                box.text = m_range_line->refusal_of(*binding);
                platform::ui::current_user_interaction().show_message(box);
            }
            m_range_line->show_for(*binding);
            return;
        }
        // Any other result forgets the refusal, so the same text is reported again if it is typed
        // later.
        m_told_field = nullptr;
        if (result != util::member_wrapper::ok) {
            platform::ui::message_box box;
            box.text = message;
            platform::ui::current_user_interaction().show_message(box);
        }
        // Set after a failed conversion or a negative entry too: the user is told, and the dialog
        // goes on with what the field holds.
        edited = binding->get_member_reference();
    }
    // The message box below can move the focus and with it m_last_edit; the label and scale must
    // come from the edit that was applied.
    QWidget* typed_into = m_last_edit;
    apply_values(edited);
    // The edits show what the dialog holds before it says why.
    util::update_controls(this);
    // Every field's least value is 0: a typed value above what the object and
    // the room leave is limited to it, and the user is told so.
    if (edited && taken && typed > *edited) {
        util::member_wrapper* binding = util::member_wrapper::of(typed_into);
        const double scale = binding && binding->scale() != 0 ? binding->scale() : 1.0;
        // The edit's unit is the field divided by the scale, with the fraction cut off: 805 at
        // scale 10 is shown as 80. A scale of 0 counts as 1, to avoid the division by zero.
        const auto shown = [scale](int value) { return std::to_string(static_cast<long long>(value / scale)); };
        util::tell_out_of_range(m_texts, windowTitle().toStdString(), field_label(typed_into), shown(typed), "0",
                                shown(*edited), shown(*edited));
    }
    // Comes after apply_values, as the room left for one field can depend on the values just
    // applied.
    set_ranges();
    update_preview();
    m_view.refresh_view();
}

int measure_dialog::limit_of(const int*, const int*) const
{
    // A negative answer means that no limit is known; 0 is a real limit and leaves only the value
    // 0.
    return -1;
}

bool measure_dialog::range_of(const int* field, int& low, int& high, bool& refuses) const
{
    const int limit = limit_of(field, field);
    if (limit < 0) {
        // low, high and refuses are not written in this case, so the caller may use them only
        // after true.
        return false;
    }
    low = 0;
    high = limit;
    // The dialog holds a value beyond the limit to it when applied (and says so).
    refuses = false;
    return true;
}

void measure_dialog::set_ranges()
{
    for (const refcount_ptr<util::member_wrapper>& binding : m_bindings) {
        int low = 0, high = 0;
        bool refuses = false;
        // A binding without a control or without a range is passed over and keeps any range it was
        // given before.
        if (!binding->control() || !range_of(binding->target(), low, high, refuses)) {
            continue;
        }
        binding->set_range(low, high, refuses);
        m_range_line->watch(*binding, QString::fromStdString(field_label(binding->control())));
    }
}

std::string measure_dialog::field_label(QWidget* edit) const
{
    for (const QLabel* label : findChildren<QLabel*>()) {
        // The name shown in messages comes from the label whose buddy is the edit, then from the
        // tooltip, and last from the object name.
        if (label->buddy() == edit && !label->text().isEmpty()) {
            return label->text().toStdString();
        }
    }
    return edit && !edit->toolTip().isEmpty() ? edit->toolTip().toStdString()
                                              : (edit ? edit->objectName().toStdString() : std::string());
}

void measure_dialog::sbOKClick()
{
    if (m_last_edit) {
        // Setting the focus can already run apply through editEnter. The call below covers the
        // case where the edit had the focus all along, and a text refused twice is still told
        // once.
        m_last_edit->setFocus();
    }
    apply();
    // A refused text keeps the dialog open on it; it has been told.
    if (m_refused) {
        if (m_last_edit) {
            m_last_edit->setFocus();
        }
        return;
    }
    // 0 keeps the dialog open: the dialog has told the user why.
    if (const int result = finish_result()) {
        done(result);
    }
}

void measure_dialog::sbCancelClick()
{
    // Closes with 2, not with Qt's Rejected, which is 0, so a caller has to test for 2. Values
    // applied so far are not put back here.
    done(2);
}

void measure_dialog::sbChangeViewClick()
{
    zel::object_space* space = m_view.design_space();
    if (space && &m_view.view_camera() == &space->plan_camera) {
        if (zel::object* o = edited_object()) {
            // The front camera is aimed at the edited object before view 0 is shown; without such
            // an object it keeps its position. From any view but the plan, or without a space, the
            // button leads to view 1.
            space->front_camera.set_camera(o->get_default_camera(0));
        }
        m_view.set_view(0);
        view_switched(0);
    } else {
        m_view.set_view(1);
        view_switched(1);
    }
    // Zoom and redraw come last, so they take in what view_switched changed.
    m_view.reset_zoom();
    m_view.refresh_view();
}

void measure_dialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Beside the click that opened it, over the main window.
    zel::ui::place_beside_press(*this, nullptr);
    // Set before the focus is given, since entering an edit applies m_last_edit.
    m_last_edit = first_edit();
    // The edits must show the fields' values before setFocus below: the apply it can trigger reads
    // the edit's text back into the field, and an unfilled edit would be taken as input.
    util::update_controls(this);
    set_ranges();
    if (m_last_edit) {
        m_last_edit->setFocus();
    }
}
