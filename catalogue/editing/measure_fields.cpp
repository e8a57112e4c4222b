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

// Builds the labels, edits and combos of the measuring dialogs at fixed pixel positions, and
// converts between separate height and width arrays and a deviation record. The two group builders
// go through the single-widget makers, so every field gets its object name and its 22 pixel height
// in one place. Each widget is handed to a Qt parent, which deletes it; the returned structs hold
// plain pointers and own nothing. The last two functions only pass the catalogue's translations to
// overloads of the same name.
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
    // Indices follow back, front, left, right, but the widgets are created back, left, right,
    // front. Qt's default tab chain follows creation, so Tab runs through the cross from top to
    // bottom; reordering these lines changes that.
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
    // Braced lists are evaluated left to right, so the tab chain runs through the heights and then
    // the widths, as all() lists them. f.box must be set before, since the lambda uses it as the
    // parent.
    f.heights = {edit("eDevHeightL", 8, 22), edit("eDevHeightC", 128, 22), edit("eDevHeightR", 246, 22)};
    f.widths = {edit("eDevWidthT", 128, 50), edit("eDevWidthC", 128, 74), edit("eDevWidthB", 128, 98)};
    return f;
}

deviation deviation_of(const int (&heights)[3], const int (&widths)[3])
{
    deviation measured;
    for (int i = 0; i < 3; ++i) {
        measured.set_value(i, heights[i]);
        // Slots 0 to 2 hold the heights and 3 to 5 the widths, so widths[1], the centre, lands in
        // slot 4. split_deviation relies on the same split.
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
    return range_text(&catalogue_translations, low, high);
}

std::pair<std::string, QWidget*> first_refusal(QWidget* form)
{
    return first_refusal(form, &catalogue_translations);
}

} // namespace zel::ui
