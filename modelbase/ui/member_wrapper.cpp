// Reading and writing bound controls.
#include "modelbase/ui/member_wrapper.h"

#include "util/number_text.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <vector>

namespace util {

namespace {

// Moves whole numbers between a control and an int variable. A binding stores its own address in a
// dynamic property of its control, and the form-wide functions at the end find the bindings by
// reading that property back from the form and its child widgets. The judgement of a typed text
// lies in check_text alone; read, mark and first_refused_field start from its code. Checkable
// buttons bypass it, as they carry a state and no text.
const char* const tag_property = "zel_member_wrapper";

// The property holds a bare pointer that keeps nothing alive, so the destructor has to set it back
// to null.
void set_tag(QWidget* control, member_wrapper* wrapper)
{
    if (control) {
        control->setProperty(tag_property, QVariant::fromValue(static_cast<void*>(wrapper)));
    }
}

// Null for a spin box and for a combo box that is not editable; callers handle those apart.
QLineEdit* line_edit_of(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable()) {
        return combo->lineEdit();
    }
    return nullptr;
}

// The text a control shows: an edit's or a combo box's; empty for any other kind.
QString text_of(QWidget* control)
{
    if (QLineEdit* edit = line_edit_of(control)) {
        return edit->text();
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        return combo->currentText();
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        return spin->text();
    }
    return {};
}

// A plain push button is a QAbstractButton too but has no state to store, so only a checkable one
// counts.
QAbstractButton* check_button_of(QWidget* control)
{
    auto* button = qobject_cast<QAbstractButton*>(control);
    return button && button->isCheckable() ? button : nullptr;
}

} // namespace

bool parse_whole_number(const std::string& text, int& value)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Blanks or a sign alone are no number.
    if (i == text.size()) {
        return false;
    }
    long long number = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
        number = number * 10 + (text[i] - '0');
        // One more than INT_MAX may pass here so that "-2147483648" can be read; stopping now also
        // keeps a long row of digits from overflowing the long long.
        if (number > static_cast<long long>(INT_MAX) + 1) {
            return false;
        }
    }
    number = negative ? -number : number;
    // Without its minus sign 2147483648 is refused here.
    if (number > INT_MAX || number < INT_MIN) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

member_wrapper::member_wrapper(QWidget* control, int* target) : member_wrapper(control, target, 10.0, false) {}

member_wrapper::member_wrapper(QWidget* control, int* target, double scale, bool allow_negative)
    : m_control(control), m_target(target), m_scale(scale), m_allow_negative(allow_negative)
{
    // A second binding on the same control takes over the tag from the first.
    set_tag(control, this);
}

member_wrapper::~member_wrapper()
{
    // The connected lambda holds this binding's address, and the edit may outlive the binding.
    QObject::disconnect(m_watch);
    // The tag is cleared only if it is still this binding's, so a later binding on the control
    // stays reachable.
    if (m_control && of(m_control) == this) {
        set_tag(m_control, nullptr);
    }
}

member_wrapper* member_wrapper::of(const QWidget* control)
{
    if (!control) {
        return nullptr;
    }
    return static_cast<member_wrapper*>(control->property(tag_property).value<void*>());
}

// With scale 10 the text "812" gives 8120. The value is set for the codes negative and
// out_of_range too, so that callers can report it; not_an_integer leaves it untouched.
int member_wrapper::check_text(int& value) const
{
    const std::string text = text_of(m_control).toStdString();
    int number = 0;
    double scaled = 0;
    // The comma expression scales first, then tests the product: 300000000 fits an int, but at
    // scale 10 it becomes 3000000000, which does not.
    if (!parse_scaled_whole(text, 1.0, number) ||
        !(scaled = std::trunc(number * m_scale), scaled >= INT_MIN && scaled <= INT_MAX)) {
        return not_an_integer;
    }
    value = static_cast<int>(scaled);
    // Tested before the range, so a forbidden negative value gives code 2 even when it also lies
    // below the lower limit.
    if (!m_allow_negative && value < 0) {
        return negative;
    }
    if (m_has_range && (value < m_low || value > m_high)) {
        return out_of_range;
    }
    return ok;
}

void member_wrapper::read()
{
    m_error = ok;
    m_error_text.clear();
    if (!m_target) {
        return;
    }
    if (QAbstractButton* button = check_button_of(m_control)) {
        *m_target = button->isChecked() ? 1 : 0;
        return;
    }
    int value = *m_target;
    m_error = check_text(value);
    // A range that only marks lets the value through to the variable; mark still colours the
    // field.
    if (m_error == out_of_range && !m_range_refuses) {
        m_error = ok;
    }
    if (m_error == not_an_integer) {
        m_error_text = "'" + text_of(m_control).toStdString() + "'";
    }
    // A refused text leaves the variable as it was.
    if (m_error == ok) {
        *m_target = value;
    }
    if (m_has_range) {
        mark();
    }
}

void member_wrapper::set_range(int low, int high, bool refuses)
{
    m_has_range = true;
    m_range_refuses = refuses;
    // The limits may come in either order.
    m_low = std::min(low, high);
    m_high = std::max(low, high);
    QLineEdit* edit = line_edit_of(m_control);
    // Connected once only; the lambda reads the limits at each call, so a later set_range needs no
    // new connection.
    if (edit && !m_watch) {
        // The field is marked as its text is typed, not only when it is left.
        m_watch = QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { mark(); });
    }
    mark();
}

int member_wrapper::mark()
{
    int value = 0;
    const int code = check_button_of(m_control) ? ok : check_text(value);
    // Without a range a field is never marked, even when its text is no number.
    const bool refused = m_has_range && code != ok;
    // The style sheet is touched only when the state changes, not at each typed character.
    if (m_control && refused != m_marked) {
        m_marked = refused;
        if (QLineEdit* edit = line_edit_of(m_control)) {
            edit->setStyleSheet(refused ? QStringLiteral("QLineEdit { background-color: #ffc8c8; }") : QString());
        }
        m_control->setProperty("zel_refused", refused);
    }
    // Told on each call, even when the marking stays the same; the value is 0 for a button or a
    // text that is no number.
    if (on_check) {
        on_check(*this, code, value);
    }
    return code;
}

int member_wrapper::error(std::string& message) const
{
    message = m_error_text;
    return m_error;
}

void member_wrapper::update_control()
{
    if (!m_control || !m_target) {
        return;
    }
    if (QAbstractButton* button = check_button_of(m_control)) {
        button->setChecked(*m_target != 0);
        return;
    }
    // A scale of 0 cannot divide, so the variable is shown as it is. Otherwise the fraction is
    // cut: 8125 at scale 10 shows 812, and a later read stores 8120.
    const double shown = m_scale == 0 ? *m_target : std::trunc(*m_target / m_scale);
    const QString text = QString::number(static_cast<long long>(shown));
    if (QLineEdit* edit = line_edit_of(m_control)) {
        edit->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(m_control)) {
        const int index = combo->findText(text);
        // A value that is not among the items leaves the selection as it was.
        if (index >= 0) {
            combo->setCurrentIndex(index);
        }
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(m_control)) {
        // QAbstractSpinBox has no public setter for its text, so its inner edit is filled and
        // interpretText makes the box take the text as its value.
        if (QLineEdit* inner = spin->findChild<QLineEdit*>()) {
            inner->setText(text);
            spin->interpretText();
        }
    }
}

namespace {

template <class Move>
void for_each_binding(QWidget* form, Move move)
{
    if (!form) {
        return;
    }
    // findChildren leaves out the form itself, so its own binding comes first.
    if (member_wrapper* own = member_wrapper::of(form)) {
        move(*own);
    }
    for (QWidget* child : form->findChildren<QWidget*>()) {
        if (member_wrapper* wrapper = member_wrapper::of(child)) {
            move(*wrapper);
        }
    }
}

} // namespace

void update_controls(QWidget* form)
{
    for_each_binding(form, [](member_wrapper& w) { w.update_control(); });
}

void update_members(QWidget* form)
{
    for_each_binding(form, [](member_wrapper& w) { w.read(); });
}

member_wrapper* first_refused_field(QWidget* form)
{
    std::vector<member_wrapper*> refused;
    for_each_binding(form, [&refused](member_wrapper& w) {
        int value = 0;
        // Disabled fields are passed over. A range that only marks counts as refused here, since
        // check_text does not look at that setting.
        if (w.control() && w.control()->isEnabled() && !check_button_of(w.control()) &&
            w.check_text(value) != member_wrapper::ok) {
            refused.push_back(&w);
        }
    });
    if (refused.empty() || !form) {
        return nullptr;
    }
    // The first of them along the tab chain from the form.
    QWidget* start = form;
    // The focus chain is a ring, so the walk ends when it is back at the form.
    for (QWidget* w = form->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        for (member_wrapper* r : refused) {
            // The chain may hold an inner widget of the control, such as a spin box's edit.
            if (r->control() == w || (r->control() && r->control()->isAncestorOf(w))) {
                return r;
            }
        }
    }
    // None was met along the chain: the first in child order.
    return refused.front();
}

} // namespace util
