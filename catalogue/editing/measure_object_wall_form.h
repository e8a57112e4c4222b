// TfMeasureObjectWall: the modal dialog that places a wall-mounted object or
// a hanging element on a wall or on a wall obstacle: its width, height and
// depth and its distances to the left and right ends of the wall (or
// obstacle) and to its floor and ceiling. It works on the place box handed
// to it; every committed field moves and resizes the box at once. The rules
// of the fields are measure_dialog's (Escape does nothing here, Cancel
// commits nothing); a size or distance beyond the usable width or height is
// refused with its range, so no size turns negative. OK answers 1, or 3
// with a beep when the box then overlaps another object; Cancel answers 2.
// On an obstacle that the object faces from its other side the distances
// count from the obstacle's far end.
#pragma once

#include "catalogue/editing/measure_dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {
class arrow;
class object;
class wall;
class wall_obstacle;
} // namespace zel

class TfMeasureObjectWall : public measure_dialog
{
public:
    explicit TfMeasureObjectWall(QWidget* parent = nullptr);
    ~TfMeasureObjectWall() override;

    void translate();
    // Stores the box (not owned) and turns negative sizes positive.
    void set_placebox(zel::placebox* box);
    void set_wall(zel::wall* wall);
    void set_wall_obstacle(zel::wall_obstacle* obstacle);

    void FormShow();

    const zel::measure::wall_measures& get_values() const { return m_values; }
    zel::arrow* get_distance_arrow() const { return m_arrow; }

    QLabel* lblMeasurement;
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
    QLabel* imgDistBottom;
    QLabel* imgDistTop;
    QLineEdit* eDistLeft;
    QLineEdit* eDistRight;
    QLineEdit* eDistFloor;
    QLineEdit* eDistCeiling;
    QLineEdit* eDistFront;
    QLineEdit* eDistBack;
    QPushButton* sbOK;
    QPushButton* sbCancel;

protected:
    void showEvent(QShowEvent* event) override;
    bool commit() override;
    bool commits_on_cancel() const override { return false; }
    bool takes_keys() const override { return false; }
    int ok_result() override;

private:
    zel::object* reference() const;
    // The object hangs on the obstacle's other face: distances from its far end.
    bool from_behind() const;
    void read_back();
    // Each field's range on the range line, after the values of now.
    void set_ranges();
    void update_arrow();

    zel::measure::wall_measures m_values;
    int m_front = 0; // bound to the hidden front field; never computed
    zel::wall* m_wall = nullptr;
    zel::wall_obstacle* m_obstacle = nullptr;
    zel::arrow* m_arrow = nullptr;
};
