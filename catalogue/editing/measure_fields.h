// The fields the measuring dialogs share (the placing measuring dialog, the
// door-system measuring wizard and its frames), laid out alike wherever they
// are typed: plain labels and edits, the four distances of a point to the
// walls around it (back above, left and right beside each other, front
// below, each with its arrow), and the six deviations of a wall opening (a
// group box with the three heights side by side, left, centre, right, and
// the three widths below each other, top, centre, bottom) with the record
// they make. Fields show whole millimetres; the values are tenths.
#pragma once

#include "modelbase/ui/range_line.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <map>
#include <string>
#include <utility>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace util {
class member_wrapper;
}

namespace zel {
class deviation;
class object_space;
} // namespace zel

namespace zel::ui {

// A label or an edit of the name at (x, y), 22 high.
QLabel* make_form_label(QWidget* parent, const char* name, int x, int y, int w, const QString& text = QString());
QLineEdit* make_form_edit(QWidget* parent, const char* name, int x, int y, int w = 60);
// A combo of the name at (x, y), 22 high, that never adds what is typed as a row.
QComboBox* make_form_combo(QWidget* parent, const char* name, int x, int y, int w, bool editable);

// The object space of the frames' host; null without a host.
object_space* frame_host_space();

// The four distance edits and their arrows, in the order back, front, left, right.
struct distance_fields
{
    std::array<QLineEdit*, 4> edits{};
    std::array<QLabel*, 4> arrows{};
};

// On a box of 164 x 126; the names of the edits and of the arrows in the
// order back, front, left, right.
distance_fields make_distance_fields(QWidget* box, const std::array<const char*, 4>& edit_names,
                                     const std::array<const char*, 4>& arrow_names);

struct deviation_fields
{
    QGroupBox* box = nullptr;
    // eDevHeightL, eDevHeightC, eDevHeightR.
    std::array<QLineEdit*, 3> heights{};
    // eDevWidthT, eDevWidthC, eDevWidthB.
    std::array<QLineEdit*, 3> widths{};

    // The six fields in the record's order (heights, then widths).
    std::array<QLineEdit*, 6> all() const;
};

// A group box named `box_name` on the parent, 325 x 126, with the six fields.
deviation_fields make_deviation_fields(QWidget* parent, const char* box_name);

// The record of three heights (left, centre, right) and three widths (top,
// centre, bottom), and back.
deviation deviation_of(const int (&heights)[3], const int (&widths)[3]);
void split_deviation(const deviation& measured, int (&heights)[3], int (&widths)[3]);

// The range line (modelbase/ui/range_line.h) in the catalogue's texts.
// "1000 to 2500 mm" for a range in tenths.
std::string range_text(int low, int high);

// The refusal (under its caption, with its note) of the first field of the
// form, along its tab chain, whose text is no value it takes, and that
// field; empty and null when every field takes its text. OK of a dialog
// asks it before it closes.
std::pair<std::string, QWidget*> first_refusal(QWidget* form);

} // namespace zel::ui
