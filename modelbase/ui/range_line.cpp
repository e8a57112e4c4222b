// The range line of the measuring fields.
#include "modelbase/ui/range_line.h"

#include "modelbase/translation_repository.h"
#include "modelbase/ui/decimal_field.h"
#include "modelbase/ui/member_wrapper.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace zel::ui {

namespace modelbase_range_line {

// Words the range or the refusal of a measuring field and shows it in one shared label. The watch
// methods store a field's caption, install this object as event filter and set on_check; after
// that, gaining focus or a new check of the focused field leads to show_for, which writes the
// refusal or, without one, the range. For member_wrapper fields caption and note are also kept as
// properties of the widget, so first_refusal can word a refusal without a range_line object.
// Without a translation repository the key itself serves as text.
std::string text_of(const translation_repository* texts, const char* key)
{
    return texts ? texts->get_string(key) : std::string(key);
}

} // namespace modelbase_range_line

using modelbase_range_line::text_of;

std::string text_with(const translation_repository* texts, const std::string& key,
                      const std::vector<std::string>& values)
{
    std::string text = text_of(texts, key.c_str());
    // From the highest place down, so that "%1" does not match the front of "%10".
    for (std::size_t i = values.size(); i-- > 0;) {
        const std::string mark = "%" + std::to_string(i + 1);
        // A name comes without the blanks around it.
        std::string value = values[i];
        // For a value of blanks only the search gives npos; the limit to the size then erases the
        // whole value.
        value.erase(0, std::min(value.find_first_not_of(' '), value.size()));
        // When nothing is left, npos + 1 wraps to 0 and the erase does nothing on the empty
        // string.
        value.erase(value.find_last_not_of(' ') + 1);
        // The search goes on behind the inserted value, so a value that contains its own mark does
        // not loop for ever.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    // A name at the start of the sentence begins it with a capital.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        // Only a plain a to z is raised; other first letters, such as an umlaut, stay as they are.
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

std::string whole_mm_text(int tenths)
{
    // Rounds halves away from zero: 8125 gives 813 and -8125 gives -813. The negative side is
    // mirrored because integer division cuts towards zero.
    const int whole = tenths >= 0 ? (tenths + 5) / 10 : -((-tenths + 5) / 10);
    return std::to_string(whole);
}

std::string range_text(const translation_repository* texts, int low, int high)
{
    return text_with(texts, "UIMSF_RANGE", {whole_mm_text(low), whole_mm_text(high)});
}

// The label becomes the parent and deletes this object along with itself.
range_line::range_line(QLabel* line, const translation_repository* texts)
    : QObject(line), m_line(line), m_texts(texts)
{
    if (m_line) {
        m_line->setWordWrap(true);
        m_line->clear();
    }
}

void range_line::watch(util::member_wrapper& binding, const QString& caption, const QString& note)
{
    QWidget* field = binding.control();
    if (!field) {
        return;
    }
    // The maps are keyed by the widget's address; watching a field again replaces its caption and
    // note.
    m_captions[field] = caption;
    m_notes[field] = note;
    field->setProperty("zel_range_caption", caption);
    field->setProperty("zel_range_note", note);
    field->installEventFilter(this);
    // The inner edit of an editable combo box is filtered as well under the same caption;
    // eventFilter gets from it to the binding through its parent.
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit()) {
        m_captions[combo->lineEdit()] = caption;
        combo->lineEdit()->installEventFilter(this);
    }
    QPointer<QWidget> watched = field;
    // Replaces any on_check set on the binding before.
    binding.on_check = [this, watched](util::member_wrapper& b, int, int) {
        // The fields share one label, so only the focused one may write to it; otherwise reading a
        // whole form would leave the text of whichever field was checked last. The QPointer is
        // null once the field is gone.
        if (watched && watched->hasFocus()) {
            show_for(b);
        }
    };
}

void range_line::watch(decimal_field& field, const QString& caption)
{
    QLineEdit* edit = field.edit();
    if (!edit) {
        return;
    }
    // The edit is the key here, because show_for looks the caption up by field.edit().
    m_captions[edit] = caption;
    edit->installEventFilter(this);
    QPointer<QLineEdit> watched = edit;
    field.on_check = [this, watched](decimal_field& f, int) {
        if (watched && watched->hasFocus()) {
            show_for(f);
        }
    };
}

void range_line::show_for(const decimal_field& field)
{
    if (!m_line) {
        return;
    }
    const QString caption = caption_of(field.edit());
    // An empty refusal means that the field takes its text, and the range is shown instead.
    const std::string refused = field.refusal(caption, m_texts);
    if (!refused.empty()) {
        m_line->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
        m_line->setText(QString::fromStdString(refused));
    } else {
        m_line->setStyleSheet(QString());
        m_line->setText(caption + QStringLiteral(": ") + QString::fromStdString(field.range_text(m_texts)));
    }
}

void range_line::set_note(const QWidget* field, const QString& note)
{
    // The label is not redrawn here; the new note appears with the next show_for.
    m_notes[field] = note;
    if (field) {
        // first_refusal reads the note from this property, so it must change together with the
        // map. The cast is needed because setProperty is not const.
        const_cast<QWidget*>(field)->setProperty("zel_range_note", note);
    }
}

std::pair<std::string, QWidget*> first_refusal(QWidget* form, const translation_repository* texts)
{
    util::member_wrapper* refused = util::first_refused_field(form);
    // Every field takes its text: an empty text and no widget.
    if (!refused || !refused->control()) {
        return {std::string(), nullptr};
    }
    QWidget* field = refused->control();
    std::string text = range_line::refusal(*refused, field->property("zel_range_caption").toString(), texts);
    int value = 0;
    const QString note = field->property("zel_range_note").toString();
    // The note follows only a refusal for the range, as in refusal_of.
    if (refused->check_text(value) == util::member_wrapper::out_of_range && !note.isEmpty()) {
        text += " " + note.toStdString();
    }
    return {text, field};
}

// Gives the same sentence as first_refusal, but takes caption and note from the maps of this
// object instead of the widget's properties.
std::string range_line::refusal_of(const util::member_wrapper& binding) const
{
    std::string text = refusal(binding, caption_of(binding.control()), m_texts);
    int value = 0;
    const auto note = m_notes.find(binding.control());
    if (!text.empty() && binding.check_text(value) == util::member_wrapper::out_of_range && note != m_notes.end() &&
        !note->second.isEmpty()) {
        text += " " + note->second.toStdString();
    }
    return text;
}

QString range_line::caption_of(const QWidget* field) const
{
    // Looked up with find, since operator[] would insert an empty caption and cannot be used in a
    // const method.
    const auto found = m_captions.find(field);
    return found == m_captions.end() ? QString() : found->second;
}

std::string range_line::refusal(const util::member_wrapper& binding, const QString& caption,
                                const translation_repository* texts)
{
    int value = 0;
    const int code = binding.check_text(value);
    // A field without a caption is named by a general word.
    const std::string name =
        caption.isEmpty() ? text_of(texts, "UIMSF_VALUE") : caption.toStdString();
    const QWidget* field = binding.control();
    // Stays empty for a control that is neither an edit nor a combo box.
    std::string typed;
    if (const auto* edit = qobject_cast<const QLineEdit*>(field)) {
        typed = edit->text().toStdString();
    } else if (const auto* combo = qobject_cast<const QComboBox*>(field)) {
        typed = combo->currentText().toStdString();
    }
    switch (code) {
    case util::member_wrapper::not_an_integer:
        return text_with(texts, "ERR_MEASURE_NOT_WHOLE", {name, typed});
    case util::member_wrapper::negative:
        return name + ": " + text_of(texts, "ERR_NEGATIVEMEASURE");
    case util::member_wrapper::out_of_range:
        // The limits are taken as tenths of a millimetre: 0 and 8000 appear as "0" and "800".
        return text_with(texts, "ERR_MEASURE_OUTSIDE",
                                   {name, typed, whole_mm_text(binding.low()), whole_mm_text(binding.high())});
    default:
        return {};
    }
}

void range_line::show_for(const util::member_wrapper& binding)
{
    if (!m_line) {
        return;
    }
    const QString caption = caption_of(binding.control());
    const std::string refused = refusal_of(binding);
    if (!refused.empty()) {
        m_line->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
        m_line->setText(QString::fromStdString(refused));
    } else {
        m_line->setStyleSheet(QString());
        // A binding without a range has nothing to tell while its text is taken, so the label is
        // emptied.
        m_line->setText(binding.has_range()
                            ? caption + QStringLiteral(": ") +
                                  QString::fromStdString(range_text(m_texts, binding.low(), binding.high()))
                            : QString());
    }
}

bool range_line::eventFilter(QObject* watched, QEvent* event)
{
    // Losing focus is not handled, so the label keeps the text of the last field.
    if (event->type() == QEvent::FocusIn) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Decimal fields are asked first, as they carry no member_wrapper tag that the steps below
        // look for.
        if (const decimal_field* decimal = decimal_field::of(widget)) {
            show_for(*decimal);
            return QObject::eventFilter(watched, event);
        }
        // A widget without a binding of its own may be a combo box's inner edit; its parent
        // carries the binding.
        if (widget && !util::member_wrapper::of(widget) && widget->parentWidget()) {
            widget = widget->parentWidget();
        }
        if (const util::member_wrapper* binding = widget ? util::member_wrapper::of(widget) : nullptr) {
            show_for(*binding);
        }
    }
    // The base method answers false, so the field still gets the event itself.
    return QObject::eventFilter(watched, event);
}

} // namespace zel::ui
