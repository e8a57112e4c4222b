// Decimal measures typed into a line edit, with their range.
#include "modelbase/ui/decimal_field.h"

#include "modelbase/translation_repository.h"
#include "modelbase/ui/range_line.h"
#include "util/number_text.h"

#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zel::ui {

namespace modelbase_decimal_field {

// Ties a range check to a line edit, with a pointer to the field stored on the edit under this
// property so that it can be found from the widget. Each text change runs mark, which gets a code
// from check_text, recolours the edit if needed and passes the code to on_check. The refusal text
// is worked out afresh from the present text, not from the last mark.
const char* const field_property = "zel_decimal_field";

} // namespace modelbase_decimal_field

std::string decimal_text(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 9), value);
    std::string text = buffer;
    // Zeros are cut only after a point, or "100" would become "1". With two decimals 12.5 goes
    // from "12.50" to "12.5", and 3 from "3.00" through "3." to "3".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    // A small negative such as -0.001 at two decimals prints "-0.00", which is cut to "-0" by now.
    return text == "-0" ? std::string("0") : text;
}

decimal_field::decimal_field(QLineEdit* edit, double low, double high, std::string range_key,
                             std::string outside_key)
    : m_edit(edit), m_low(std::min(low, high)), m_high(std::max(low, high)), m_range_key(std::move(range_key)),
      m_outside_key(std::move(outside_key))
{
    if (!m_edit) {
        return;
    }
    m_edit->setProperty(modelbase_decimal_field::field_property, QVariant::fromValue(static_cast<void*>(this)));
    // Marked as it is typed, not only when it is left.
    m_watch = QObject::connect(m_edit, &QLineEdit::textChanged, m_edit, [this] { mark(); });
}

decimal_field::~decimal_field()
{
    // The connection holds this object's address and would otherwise outlive it on the edit.
    QObject::disconnect(m_watch);
    // The edit may be gone already, or a later field may have put itself on it; that one's pointer
    // has to stay.
    if (m_edit && of(m_edit) == this) {
        m_edit->setProperty(modelbase_decimal_field::field_property, QVariant::fromValue(static_cast<void*>(nullptr)));
    }
}

decimal_field* decimal_field::of(const QObject* edit)
{
    return edit ? static_cast<decimal_field*>(edit->property(modelbase_decimal_field::field_property).value<void*>())
                : nullptr;
}

int decimal_field::check_text(double& value) const
{
    double number = 0;
    // Not-a-number has to be refused here, since both range comparisons below would be false for
    // it and it would pass. The caller's value is left untouched in this case.
    if (!m_edit || !util::parse_decimal(m_edit->text().toStdString(), number) || !std::isfinite(number)) {
        return not_a_number;
    }
    value = number;
    // Both ends belong to the range: with -89 to 89, 89 is taken and 89.5 refused, though value
    // still receives it.
    return number < m_low || number > m_high ? out_of_range : ok;
}

int decimal_field::mark()
{
    double value = 0;
    const int code = check_text(value);
    const bool refused = code != ok;
    // The style is set only when the state flips, not on every keystroke; on_check below is told
    // each time.
    if (m_edit && refused != m_marked) {
        m_marked = refused;
        m_edit->setStyleSheet(refused ? QStringLiteral("QLineEdit { background-color: #ffc8c8; }") : QString());
        m_edit->setProperty("zel_refused", refused);
    }
    if (on_check) {
        on_check(*this, code);
    }
    return code;
}

std::string decimal_field::range_text(const translation_repository* texts) const
{
    return text_with(texts, m_range_key, {decimal_text(m_low, 2), decimal_text(m_high, 2)});
}

std::string decimal_field::refusal(const QString& caption, const translation_repository* texts) const
{
    double value = 0;
    const int code = check_text(value);
    if (code == ok) {
        return {};
    }
    const std::string name = caption.isEmpty() ? text_with(texts, "UIMSF_VALUE", {}) : caption.toStdString();
    const std::string typed = m_edit ? m_edit->text().trimmed().toStdString() : std::string();
    if (code == not_a_number) {
        return text_with(texts, "ERR_MEASURE_NOT_A_NUMBER", {name, typed});
    }
    return text_with(texts, m_outside_key, {name, typed, decimal_text(m_low, 2), decimal_text(m_high, 2)});
}

} // namespace zel::ui
