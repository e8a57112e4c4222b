// util::member_wrapper: binds one control of a dialog to one int variable.
// Edits and combo boxes show the variable divided by the binding's scale and
// read a whole number back multiplied by it (millimetres shown, tenths of a
// millimetre stored), read as every numeric field reads (util::number_text:
// "812,0" is 812, "812,5" is no whole number); check boxes and radio buttons show a non-zero variable as
// checked. The binding records itself on its control (the control's tag), so
// util::update_controls and util::update_members move every binding of a form
// one way or the other. A binding given the range of values its field takes
// refuses a value outside it, and marks its field the moment the typed text
// is no value it takes (and unmarks it when it is again).
#pragma once

#include <QMetaObject>
#include <QPointer>

#include <functional>
#include <string>

class QWidget;

namespace util {

class member_wrapper
{
public:
    enum result
    {
        ok = 0,
        not_an_integer = 1,
        negative = 2,
        out_of_range = 3,
    };

    // Scale 10.0, negative values refused.
    member_wrapper(QWidget* control, int* target);
    member_wrapper(QWidget* control, int* target, double scale, bool allow_negative);
    // Takes the binding off its control when the control still carries it.
    ~member_wrapper();
    member_wrapper(const member_wrapper&) = delete;
    member_wrapper& operator=(const member_wrapper&) = delete;

    // Reads the control into the variable. A text that is no whole number
    // (code 1, error text the text in single quotes) or a negative value that
    // is not allowed (code 2) leaves the variable as it was.
    void read();
    void update_member() { read(); }
    // The error code of the last read; its error text is copied into `message`.
    int error(std::string& message) const;
    int get_result(std::string& message) const { return error(message); }
    int get_status(std::string& message) const { return error(message); }
    // Writes the variable into the control.
    void update_control();

    // The values the field takes, in the variable's units, both included:
    // read() refuses one outside (code 3) and keeps the variable, and the
    // field is marked while its text is no value in the range. A range
    // that does not refuse only marks (the dialog's own rules refuse).
    void set_range(int low, int high, bool refuses = true);
    bool has_range() const { return m_has_range; }
    int low() const { return m_low; }
    int high() const { return m_high; }
    // The code read() would give the field's present text (0 when it takes
    // it), and the value the text stands for in `value` when it is a number.
    int check_text(int& value) const;
    // Marks the field (a light red ground) when its present text is no value
    // it takes, unmarks it otherwise, and tells on_check; answers the code.
    int mark();
    bool is_marked() const { return m_marked; }
    // Told after each mark: (binding, code, value the text stands for).
    std::function<void(member_wrapper&, int, int)> on_check;

    int* target() const { return m_target; }
    int* get_member_reference() const { return m_target; }
    int* get_variable() const { return m_target; }
    QWidget* control() const { return m_control; }
    double scale() const { return m_scale; }

    // The binding a control carries, or null.
    static member_wrapper* of(const QWidget* control);

private:
    QPointer<QWidget> m_control;
    int* m_target;
    double m_scale;
    bool m_allow_negative;
    int m_error = ok;
    std::string m_error_text;
    bool m_has_range = false;
    bool m_range_refuses = true;
    int m_low = 0;
    int m_high = 0;
    bool m_marked = false;
    QMetaObject::Connection m_watch;
};

// The same binding under the name the catalogue dialogs use.
using control_binding = member_wrapper;

// Writes every binding on `form` and its descendants into its control.
void update_controls(QWidget* form);
// Reads every bound control of `form` and its descendants into its variable.
void update_members(QWidget* form);
// The first binding on `form` and its descendants, in the order of the
// form's tab chain, whose field's text is no value it takes; null when every
// field takes its text.
member_wrapper* first_refused_field(QWidget* form);

// The whole number a text holds (optional blanks before, an optional sign,
// decimal digits, nothing after, within the int range), or false.
bool parse_whole_number(const std::string& text, int& value);

} // namespace util
