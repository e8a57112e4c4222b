// zel::ui::decimal_field: a line edit that takes a decimal measure (an
// angle in degrees, say) within a range, typed in the user's decimal form
// (a point or a comma: util::parse_decimal). The field is marked (a light
// red ground) the moment its text is no number or a number outside the
// range, and unmarked when it is one again; a range_line watching it shows
// its range and, while its text is refused, why. The field never puts a
// value outside its range into its range's ends: the owner refuses it.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

class QLineEdit;

namespace zel {
class translation_repository;
}

namespace zel::ui {

class decimal_field
{
public:
    enum result
    {
        ok = 0,
        not_a_number = 1,
        out_of_range = 3,
    };

    // The range's texts come under the keys given: range_key holds "%1 to
    // %2" with the unit, outside_key "%1: %2 … outside %3 to %4" (the caption,
    // the typed text, the ends).
    decimal_field(QLineEdit* edit, double low, double high, std::string range_key, std::string outside_key);
    ~decimal_field();
    decimal_field(const decimal_field&) = delete;
    decimal_field& operator=(const decimal_field&) = delete;

    // The code of the present text, and in `value` the number it holds when
    // it is one.
    int check_text(double& value) const;
    // Marks or unmarks the field as its text is refused or taken, tells
    // on_check and answers the code.
    int mark();
    bool is_marked() const { return m_marked; }
    std::function<void(decimal_field&, int)> on_check;

    double low() const { return m_low; }
    double high() const { return m_high; }
    QLineEdit* edit() const { return m_edit; }

    // "-89 to 89°" in the texts' language.
    std::string range_text(const translation_repository* texts) const;
    // Why the present text is refused, under the caption; empty when taken.
    std::string refusal(const QString& caption, const translation_repository* texts) const;

    // The field a line edit carries, or null.
    static decimal_field* of(const QObject* edit);

private:
    QPointer<QLineEdit> m_edit;
    double m_low;
    double m_high;
    std::string m_range_key;
    std::string m_outside_key;
    bool m_marked = false;
    QMetaObject::Connection m_watch;
};

// A number as the program shows a decimal measure: at most `decimals`
// places, no trailing zeros, a point ("-89", "12.5").
std::string decimal_text(double value, int decimals);

} // namespace zel::ui
