// TFormMeasureRoof: the modal dialog that measures a roof (a top board over
// a run of cabinets) on the placing box handed to it: its width, height and
// depth, its distances to the left, right, front and back edges of the free
// rectangle around it (in world axes, whatever the roof's turn) and to the
// room's floor and ceiling. Every committed field moves and resizes the box
// at once; the rules of the fields are measure_dialog's (Escape does
// nothing here, Cancel commits nothing). A size beyond the free rectangle or
// the room, or a distance beyond what the footprint leaves free, is refused
// with its range. OK answers 1, or 3 with a beep when the box is in error;
// Cancel answers 2. The dialog takes no undo step and runs no conflict test.
#pragma once

#include "catalogue/editing/measure_dialog.h"
#include "modelbase/space/xz_bounds.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {
class arrow;
} // namespace zel

class TFormMeasureRoof : public measure_dialog
{
public:
    explicit TFormMeasureRoof(QWidget* parent = nullptr);
    ~TFormMeasureRoof() override;

    // Stores the box (not owned); a negative size moves its origin by it
    // along the world axes and turns positive.
    void set_placebox(zel::placebox* box);
    void translate();

    void FormShow();

    const zel::measure::roof_measures& get_values() const { return m_values; }
    zel::arrow* get_distance_arrow() const { return m_arrow; }

    QGroupBox* gbMeasurements;
    QLabel* lblWidth;
    QLabel* lblHeight;
    QLabel* lblDepth;
    QLineEdit* eWidth;
    QLineEdit* eHeight;
    QLineEdit* eDepth;
    QGroupBox* gbPosition;
    QLabel* imgDistLeft;
    QLabel* imgDistRight;
    QLabel* imgDistFront;
    QLabel* imgDistBack;
    QLabel* lblDistFloor;
    QLabel* lblDistCeiling;
    QLineEdit* eDistLeft;
    QLineEdit* eDistRight;
    QLineEdit* eDistFront;
    QLineEdit* eDistBack;
    QLineEdit* eDistFloor;
    QLineEdit* eDistCeiling;
    QPushButton* sbOK;
    QPushButton* sbCancel;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool commit() override;
    bool commits_on_cancel() const override { return false; }
    bool takes_keys() const override { return false; }
    int ok_result() override;

private:
    zel::measure::field field_of(const QWidget* f) const;
    const QLabel* caption_of(zel::measure::field f) const;
    void read_back();
    // Each measure's range on the range line, after the values of now.
    void set_ranges();
    void update_arrow();

    zel::measure::roof_measures m_values;
    // The free rectangle's smallest and largest corner in world axes.
    vector3<int> m_free_min;
    vector3<int> m_free_max;
    zel::arrow* m_arrow = nullptr;
};

namespace zel {
// Shows TFormMeasureRoof modally over the active window on the box and
// answers its result (the function the roof placer and the roof command are
// given by the plug-in).
int run_roof_measure_dialog(placebox& box);
} // namespace zel
