// TfMeasureDoorway: the doorway of a wall obstacle, an opening of a width and
// a height at a distance from the obstacle's left end, edited on the real
// obstacle while the dialog is open. A doorway lower than the obstacle is the
// obstacle's own; one as high as the obstacle cuts it in two: the obstacle
// keeps the left part and a new obstacle of the design is the right part.
// Lowering the height again removes the right part. The opener keeps the
// change on OK and returns to the design's last undo step otherwise.
#pragma once

#include "Main/interaction/measure_dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace zel {
class object_space;
class wall_obstacle;
} // namespace zel

class TfMeasureDoorway : public measure_dialog
{
public:
    TfMeasureDoorway(room_view& view, zel::translation_repository* texts, QWidget* parent = nullptr);
    ~TfMeasureDoorway() override;

    // Takes the obstacle and shows its doorway at once: its own, or a third
    // of its width in the middle, four fifths of its height high.
    void set_object(zel::wall_obstacle* obstacle);
    void set_texts();
    // Forgets the obstacle and the right part without touching them (after
    // the opener's revert they may be gone).
    void release_object();

    int width() const { return m_width; }
    int height() const { return m_height; }
    int distance_left() const { return m_left; }
    int distance_right() const { return m_right; }
    int distance_ceiling() const { return m_ceiling; }
    zel::wall_obstacle* right_part() const { return m_right_part; }

    QLineEdit* eWidth;
    QLineEdit* eHeight;
    QLineEdit* eDistLeft;
    QLineEdit* eDistRight;
    QLineEdit* eDistCeiling;
    QGroupBox* gbMeasurements;
    QLabel* lblMeasurement;
    QLabel* lblWidth;
    QLabel* lblHeight;
    QLabel* lblDistCeiling;
    QLabel* imgDistLeft;
    QLabel* imgDistRight;
    QLabel* lblChangeView;

protected:
    void apply_values(int* edited) override;
    int limit_of(const int* field, const int* edited) const override;
    zel::object* edited_object() const override;
    QLineEdit* first_edit() const override { return eWidth; }

private:
    void remove_right_part();

    zel::wall_obstacle* m_obstacle = nullptr;
    zel::wall_obstacle* m_right_part = nullptr;
    zel::object_space* m_space = nullptr;
    int m_obstacle_width = 0;
    int m_obstacle_height = 0;
    int m_width = 0;
    int m_height = 0;
    int m_left = 0;
    int m_right = 0;
    int m_ceiling = 0;
};
