// The six fields of a wall opening's deviations, laid out alike wherever they
// are typed (the placing measuring dialog, the door-system measuring wizard):
// a group box with the three heights side by side (left, centre, right) and
// the three widths below each other (top, centre, bottom), and the record
// they make. Fields show whole millimetres; the values are tenths.
#pragma once

#include <array>

class QGroupBox;
class QLineEdit;
class QWidget;

namespace zel {
class deviation;
}

namespace zel::ui {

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

} // namespace zel::ui
