// The fields shared by the measuring dialogs.
#include "catalogue/editing/measure_fields.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/feedback.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/part_base/deviation.h"
#include "modelbase/p_interface.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/member_wrapper.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace zel::ui {

QLabel* make_form_label(QWidget* parent, const char* name, int x, int y, int w, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(x, y, w, 22);
    return label;
}

QLineEdit* make_form_edit(QWidget* parent, const char* name, int x, int y, int w)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, w, 22);
    return edit;
}

QComboBox* make_form_combo(QWidget* parent, const char* name, int x, int y, int w, bool editable)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setGeometry(x, y, w, 22);
    return combo;
}

object_space* frame_host_space()
{
    p_interface* host = current_frame_collection().get_frame_host();
    return host ? host->get_object_space() : nullptr;
}

distance_fields make_distance_fields(QWidget* box, const std::array<const char*, 4>& edit_names,
                                     const std::array<const char*, 4>& arrow_names)
{
    distance_fields f;
    f.arrows[0] = make_form_label(box, arrow_names[0], 34, 18, 14, QString::fromUtf8("\u2191"));
    f.edits[0] = make_form_edit(box, edit_names[0], 52, 18);
    f.arrows[2] = make_form_label(box, arrow_names[2], 4, 54, 14, QString::fromUtf8("\u2190"));
    f.edits[2] = make_form_edit(box, edit_names[2], 18, 54, 56);
    f.edits[3] = make_form_edit(box, edit_names[3], 88, 54, 56);
    f.arrows[3] = make_form_label(box, arrow_names[3], 146, 54, 14, QString::fromUtf8("\u2192"));
    f.arrows[1] = make_form_label(box, arrow_names[1], 34, 92, 14, QString::fromUtf8("\u2193"));
    f.edits[1] = make_form_edit(box, edit_names[1], 52, 92);
    return f;
}

std::array<QLineEdit*, 6> deviation_fields::all() const
{
    return {heights[0], heights[1], heights[2], widths[0], widths[1], widths[2]};
}

deviation_fields make_deviation_fields(QWidget* parent, const char* box_name)
{
    deviation_fields f;
    f.box = new QGroupBox(parent);
    f.box->setObjectName(box_name);
    f.box->setGeometry(4, 132, 325, 126);
    auto edit = [&](const char* name, int x, int y) { return make_form_edit(f.box, name, x, y, 70); };
    f.heights = {edit("eDevHeightL", 8, 22), edit("eDevHeightC", 128, 22), edit("eDevHeightR", 246, 22)};
    f.widths = {edit("eDevWidthT", 128, 50), edit("eDevWidthC", 128, 74), edit("eDevWidthB", 128, 98)};
    return f;
}

deviation deviation_of(const int (&heights)[3], const int (&widths)[3])
{
    deviation measured;
    for (int i = 0; i < 3; ++i) {
        measured.set_value(i, heights[i]);
        measured.set_value(3 + i, widths[i]);
    }
    return measured;
}

void split_deviation(const deviation& measured, int (&heights)[3], int (&widths)[3])
{
    for (int i = 0; i < 3; ++i) {
        heights[i] = measured.get_value(i);
        widths[i] = measured.get_value(3 + i);
    }
}

std::string range_text(int low, int high)
{
    return catalogue_text_with("UIMSF_RANGE", {whole_mm_text(low), whole_mm_text(high)});
}

range_line::range_line(QLabel* line) : QObject(line), m_line(line)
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
    m_captions[field] = caption;
    m_notes[field] = note;
    field->setProperty("zel_range_caption", caption);
    field->setProperty("zel_range_note", note);
    field->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit()) {
        m_captions[combo->lineEdit()] = caption;
        combo->lineEdit()->installEventFilter(this);
    }
    QPointer<QWidget> watched = field;
    binding.on_check = [this, watched](util::member_wrapper& b, int, int) {
        if (watched && watched->hasFocus()) {
            show_for(b);
        }
    };
}

void range_line::set_note(const QWidget* field, const QString& note)
{
    m_notes[field] = note;
    if (field) {
        const_cast<QWidget*>(field)->setProperty("zel_range_note", note);
    }
}

std::pair<std::string, QWidget*> first_refusal(QWidget* form)
{
    util::member_wrapper* refused = util::first_refused_field(form);
    if (!refused || !refused->control()) {
        return {std::string(), nullptr};
    }
    QWidget* field = refused->control();
    std::string text = range_line::refusal(*refused, field->property("zel_range_caption").toString());
    int value = 0;
    const QString note = field->property("zel_range_note").toString();
    if (refused->check_text(value) == util::member_wrapper::out_of_range && !note.isEmpty()) {
        text += " " + note.toStdString();
    }
    return {text, field};
}

std::string range_line::refusal_of(const util::member_wrapper& binding) const
{
    std::string text = refusal(binding, caption_of(binding.control()));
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
    const auto found = m_captions.find(field);
    return found == m_captions.end() ? QString() : found->second;
}

std::string range_line::refusal(const util::member_wrapper& binding, const QString& caption)
{
    int value = 0;
    const int code = binding.check_text(value);
    const std::string name =
        caption.isEmpty() ? catalogue_translations.get_string("UIMSF_VALUE") : caption.toStdString();
    const QWidget* field = binding.control();
    std::string typed;
    if (const auto* edit = qobject_cast<const QLineEdit*>(field)) {
        typed = edit->text().toStdString();
    } else if (const auto* combo = qobject_cast<const QComboBox*>(field)) {
        typed = combo->currentText().toStdString();
    }
    switch (code) {
    case util::member_wrapper::not_an_integer:
        return catalogue_text_with("ERR_MEASURE_NOT_WHOLE", {name, typed});
    case util::member_wrapper::negative:
        return name + ": " + catalogue_translations.get_string("ERR_NEGATIVEMEASURE");
    case util::member_wrapper::out_of_range:
        return catalogue_text_with("ERR_MEASURE_OUTSIDE",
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
        m_line->setText(binding.has_range()
                            ? caption + QStringLiteral(": ") +
                                  QString::fromStdString(range_text(binding.low(), binding.high()))
                            : QString());
    }
}

bool range_line::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && !util::member_wrapper::of(widget) && widget->parentWidget()) {
            widget = widget->parentWidget();
        }
        if (const util::member_wrapper* binding = widget ? util::member_wrapper::of(widget) : nullptr) {
            show_for(*binding);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zel::ui
