// TfMeasureObstacle: the width, height and depth of a box obstacle and its
// distances to the free space around it (left, right, back, front along the
// world axes; floor and ceiling), edited on the placebox that stands for it.
// Each distance keeps its partner so that the obstacle stays in the free
// space; a size change keeps left and back.
#pragma once

#include "Main/interaction/measure_dialog.h"
#include "graphics/vector3.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace zel {
class arrow;
class object_space;
class placebox;
} // namespace zel

class TfMeasureObstacle : public measure_dialog
{
public:
    TfMeasureObstacle(room_view& view, zel::translation_repository* texts, QWidget* parent = nullptr);
    ~TfMeasureObstacle() override;

    void set_texts();
    // Makes a negative size positive by moving the position, then reads the box.
    void set_object(zel::placebox* object);
    // Reads size and distances from the object.
    void read_object();

    int width() const { return m_width; }
    int height() const { return m_height; }
    int depth() const { return m_depth; }
    int distance_left() const { return m_left; }
    int distance_right() const { return m_right; }
    int distance_front() const { return m_front; }
    int distance_back() const { return m_back; }
    int distance_floor() const { return m_floor; }
    int distance_ceiling() const { return m_ceiling; }
    // The arrow over the distance being edited, shown while the dialog is; null otherwise.
    zel::arrow* preview_arrow() const { return m_arrow.get(); }

    QLineEdit* eWidth;
    QLineEdit* eHeight;
    QLineEdit* eDepth;
    QLineEdit* eDistFront;
    QLineEdit* eDistBack;
    QLineEdit* eDistLeft;
    QLineEdit* eDistRight;
    QLineEdit* eDistFloor;
    QLineEdit* eDistCeiling;
    QGroupBox* gbMeasurements;
    QGroupBox* gbPosition;
    QLabel* lblMeasurement;
    QLabel* lblWidth;
    QLabel* lblHeight;
    QLabel* lblDepth;
    QLabel* lblDistFloor;
    QLabel* lblDistCeiling;
    QLabel* imgDistLeft;
    QLabel* imgDistRight;
    QLabel* imgDistFront;
    QLabel* imgDistBack;
    QLabel* lblChangeView;

protected:
    void apply_values(int* edited) override;
    int limit_of(const int* field, const int* edited) const override;
    zel::object* edited_object() const override;
    QLineEdit* first_edit() const override { return eWidth; }
    // OK with the obstacle in conflict keeps the dialog open and says why.
    int finish_result() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The arrow runs above the room along the focused distance edit.
    void update_preview() override;
    // The front view hides depth: the back and front distances are off there.
    void view_switched(int view) override;

private:
    void world_extent(vector3<int>& min, vector3<int>& max) const;
    void check_conflicts();

    void remove_arrow();

    zel::placebox* m_object = nullptr;
    zel::object_space* m_space = nullptr;
    std::unique_ptr<zel::arrow> m_arrow;
    int m_width = 0;
    int m_height = 0;
    int m_depth = 0;
    int m_front = 0;
    int m_back = 0;
    int m_left = 0;
    int m_right = 0;
    int m_floor = 0;
    int m_ceiling = 0;
    int m_x_extent = 0;
    int m_z_extent = 0;
    int m_free_x_extent = 0;
    int m_free_z_extent = 0;
    int m_room_height = 0;
    int m_max_width = 0;
    int m_max_depth = 0;
    vector3<int> m_free_min;
    vector3<int> m_free_max;
};
