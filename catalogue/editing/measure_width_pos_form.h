// TfMeasureWidthPos: the modal dialog in which the width of a part and its
// clear distances to the left and right end of the object it stands in (the
// place box's reference) are typed in, or the free space is spread equally
// to both sides. It works on the place box handed to it: every committed
// field moves or resizes the box at once; the caller commits the box after
// OK (result 1) and nothing after Cancel (result 2). A blue arrow along the
// reference shows the distance whose field has the focus. The rules of the
// fields, OK and Cancel are measure_dialog's; a width or distance beyond the
// reference's width is refused with its range.
#pragma once

#include "catalogue/editing/measure_dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {
class arrow;
class crosshair;
} // namespace zel

class TfMeasureWidthPos : public measure_dialog
{
public:
    explicit TfMeasureWidthPos(QWidget* parent = nullptr);
    ~TfMeasureWidthPos() override;

    void translate();
    // Not owned.
    void set_placebox(zel::placebox* box) { m_box = box; }

    void sbEqualSpaceClick();
    void FormShow();

    const zel::measure::width_pos_measures& get_values() const { return m_values; }
    zel::arrow* get_distance_arrow() const { return m_arrow; }

    QGroupBox* gbMeasurements;
    QLabel* lblWidth;
    QLineEdit* eWidth;
    QLabel* imgDistLeft;
    QLabel* imgDistRight;
    QLineEdit* eDistLeft;
    QLineEdit* eDistRight;
    QWidget* pnlEqualSpace;
    QPushButton* sbEqualSpace;
    QWidget* pnlButtons;
    QWidget* Panel7;
    QWidget* Panel8;
    QPushButton* sbOK;
    QPushButton* sbCancel;

protected:
    void showEvent(QShowEvent* event) override;
    bool commit() override;

private:
    void normalize_placebox();
    void load_from_placebox();
    void apply_width();
    void move_box_to_left_distance();
    void update_arrow();
    // Each field's range on the range line, after the values of now.
    void set_ranges();

    zel::measure::width_pos_measures m_values;
    zel::arrow* m_arrow = nullptr;
    zel::crosshair* m_crosshair = nullptr;
};
