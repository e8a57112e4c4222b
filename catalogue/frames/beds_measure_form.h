// TfBedsMeasure: the modal dialog that re-measures a bed on the placing box
// handed to it (the bed its master): its width, height and depth, its
// headboard height and its clear distances to the free rectangle around it
// (left, right, front, back); two buttons turn it by a quarter to either
// side. Width and depth show the bed's inner (mattress) sizes when its line
// is a bed line: the outer size less two of the line's boards; the lists
// hold the line's standard sizes and its two headboard limits. Every
// committed field resizes and moves the box at once and gives the bed its
// headboard height; the bed's own place and size change only through the
// command that opened the dialog. The rules of the fields are
// measure_dialog's (Cancel commits the last field first; Escape acts as OK
// under "quick_skip_forms"). OK answers 1, or 3 with a beep when the box
// then overlaps another object; Cancel answers 2.
#pragma once

#include "catalogue/editing/measure_dialog.h"
#include "modelbase/space/xz_bounds.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class bed_info;

namespace zel {
class arrow;
class crosshair;
class stepped_bed;
} // namespace zel

class TfBedsMeasure : public measure_dialog
{
public:
    // The object space is that of the frames' host at creation.
    explicit TfBedsMeasure(QWidget* parent = nullptr);
    ~TfBedsMeasure() override;

    // 0 shows the headboard row, 1 hides it; other values change nothing.
    void set_headboard_mode(int mode);
    void set_placebox(zel::placebox* box) { m_box = box; }
    void translate();

    // ---- Event handlers (the field events are measure_dialog's) ----
    void sbRotateClick();
    void sbRotateClockwiseClick();
    void FormShow();

    const zel::measure::bed_measures& get_values() const { return m_values; }
    zel::arrow* get_distance_arrow() const { return m_arrow; }
    zel::crosshair* get_height_mark() const { return m_height_mark; }

    QGroupBox* gbMeasurements;
    QLabel* lblWidth;
    QLabel* lblHeight;
    QLabel* lblDepth;
    QLabel* lblHeadboardHeight;
    QComboBox* cbxWidth;
    QComboBox* cbxHeight;
    QComboBox* cbxDepth;
    QComboBox* cbxHeadboardHeight;
    QGroupBox* gbPosition;
    QLabel* imgDistLeft;
    QLabel* imgDistRight;
    QLabel* imgDistFront;
    QLabel* imgDistBack;
    QLineEdit* eDistLeft;
    QLineEdit* eDistRight;
    QLineEdit* eDistFront;
    QLineEdit* eDistBack;
    QWidget* Panel1;
    QPushButton* sbRotate;
    QWidget* Panel2;
    QPushButton* sbRotateClockwise;
    QWidget* pnlButtons;
    QPushButton* sbOK;
    QPushButton* sbCancel;

protected:
    void showEvent(QShowEvent* event) override;
    bool commit() override;
    int ok_result() override;

private:
    zel::stepped_bed* bed() const;
    const bed_info* line() const;
    // Twice this is what the inner sizes lack of the outer ones.
    int board_thickness() const;
    zel::measure::field field_of(const QWidget* f) const;
    const QLabel* caption_of(zel::measure::field f) const;
    // The headboard to the bed, the size to the box, the conflict test.
    void apply();
    void read_back();
    void refresh_fields();
    // Each measure's range on the range line, after the values of now.
    void set_ranges();
    void fill_standard_lists();
    void update_height_mark();
    void update_arrow();
    void turn(const vector3<int>& new_origin, int degrees);

    zel::measure::bed_measures m_values;
    zel::arrow* m_arrow = nullptr;
    zel::crosshair* m_height_mark = nullptr;
};

namespace zel {
// Shows TfBedsMeasure modally over the active window on the box with the
// headboard mode and answers its result (the bed command's dialog, given by
// the plug-in).
int run_bed_measure_dialog(placebox& box, int headboard_mode);
} // namespace zel
