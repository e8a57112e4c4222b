// The range line of a dialog's measuring fields: a line under the fields
// that tells the range of values the field with the focus takes ("Height
// at the left: 1000 to 2500 mm") and, the moment its typed text is no value
// in the range, why not, in red: what a field refuses is said before OK,
// not found after it. Every dialog that binds its fields with a range
// (util::member_wrapper::set_range) shows it alike. Texts come from the
// repository given (keys when null): "UIMSF_RANGE", "UIMSF_VALUE",
// "ERR_MEASURE_NOT_WHOLE", "ERR_MEASURE_OUTSIDE", "ERR_NEGATIVEMEASURE"
// (a decimal field's: its own keys and "ERR_MEASURE_NOT_A_NUMBER").
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace util {
class member_wrapper;
}

namespace zel {
class translation_repository;
}

namespace zel::ui {

class decimal_field;

// The text of the key with %1, %2 … replaced by the values (their blanks
// around trimmed), a lower-case first letter made a capital.
std::string text_with(const translation_repository* texts, const std::string& key,
                      const std::vector<std::string>& values);
// Tenths of a millimetre as whole millimetres (halves away from zero).
std::string whole_mm_text(int tenths);
// "1000 to 2500 mm" for a range in tenths.
std::string range_text(const translation_repository* texts, int low, int high);

class range_line : public QObject
{
public:
    range_line(QLabel* line, const translation_repository* texts);
    // The field of the binding (given its range) under its caption; shown
    // when the field takes the focus or its text changes.
    // A note follows the refusal of a value outside the range (why the
    // range is what it is).
    void watch(util::member_wrapper& binding, const QString& caption, const QString& note = QString());
    // A decimal field alike: its range shown on focus, its refusal as typed.
    void watch(decimal_field& field, const QString& caption);
    void set_note(const QWidget* field, const QString& note);
    // What is wrong with the binding's present text under the caption;
    // empty when the field takes it.
    static std::string refusal(const util::member_wrapper& binding, const QString& caption,
                               const translation_repository* texts);
    // The refusal of the field's text with its note; empty when it takes it.
    std::string refusal_of(const util::member_wrapper& binding) const;
    // The caption of a watched field; empty for another.
    QString caption_of(const QWidget* field) const;
    // Shows the binding's range, or the refusal of its text.
    void show_for(const util::member_wrapper& binding);
    void show_for(const decimal_field& field);
    QLabel* label() const { return m_line; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLabel> m_line;
    const translation_repository* m_texts;
    std::map<const QWidget*, QString> m_captions;
    std::map<const QWidget*, QString> m_notes;
};

// The refusal (under its caption, with its note) of the first field of the
// form, along its tab chain, whose text is no value it takes, and that
// field; empty and null when every field takes its text. OK of a dialog
// asks it before it closes.
std::pair<std::string, QWidget*> first_refusal(QWidget* form, const translation_repository* texts);

} // namespace zel::ui
