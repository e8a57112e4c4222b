// TfMeasureWallObject: the width, height and distances (left, right along
// the wall; floor, ceiling) of a door, window or other object in a wall,
// edited on the placebox that stands for it (its reference is the wall).
// Each distance keeps its partner so that the object stays in the wall's
// face under the slope's start height. A door's floor and ceiling edits are
// off in the top view.
#pragma once

#include "Main/interaction/measure_dialog.h"
#include "modelbase/objects/parent_box_visitor.h"
#include "modelbase/objects/visitor.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace primitives {
class arrow;
}

namespace zel {
class object_space;
class placebox;
class wall;
class wall_object;
} // namespace zel

// Keeps a placed wall object inside the face of its wall: the parent box runs
// from the wall's start at the floor to its width and height.
class parent_wallobject_visitor : public zel::parent_box_visitor, public zel::base_visitor<zel::wall_object>
{
public:
    void visit(zel::wall_object& o) override;
};

class TfMeasureWallObject : public measure_dialog
{
public:
    TfMeasureWallObject(room_view& view, zel::translation_repository* texts, QWidget* parent = nullptr);
    ~TfMeasureWallObject() override;

    void set_texts();
    // The placebox must stand in a wall (its reference); a negative width or
    // height is made positive by moving the position.
    void set_object(zel::placebox* object);
    void read_object();

    int width() const { return m_width; }
    int height() const { return m_height; }
    int distance_left() const { return m_left; }
    int distance_right() const { return m_right; }
    int distance_floor() const { return m_floor; }
    int distance_ceiling() const { return m_ceiling; }
    // The arrow over the distance of the control; hidden for any other control.
    void show_distance_arrow(const QWidget* control);
    const primitives::arrow& distance_arrow() const { return *m_arrow; }
    parent_wallobject_visitor& parent_box() { return m_parent_box; }

    QLineEdit* eWidth;
    QLineEdit* eHeight;
    QLineEdit* eDistLeft;
    QLineEdit* eDistRight;
    QLineEdit* eDistFloor;
    QLineEdit* eDistCeiling;
    QGroupBox* gbMeasurements;
    QGroupBox* gbPosition;
    QGroupBox* gbDoor;
    QRadioButton* rbDoorLeft;
    QRadioButton* rbDoorRight;
    QRadioButton* rbDoorIn;
    QRadioButton* rbDoorOut;
    QLabel* lblMeasurement;
    QLabel* lblWidth;
    QLabel* lblHeight;
    QLabel* lblDistFloor;
    QLabel* lblDistCeiling;
    QLabel* imgDistLeft;
    QLabel* imgDistRight;
    QLabel* lblChangeView;

protected:
    void apply_values(int* edited) override;
    int limit_of(const int* field, const int* edited) const override;
    zel::object* edited_object() const override;
    QLineEdit* first_edit() const override { return eWidth; }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void update_preview() override;
    void view_switched(int view) override;

private:
    void apply_to_object();
    void remove_arrow();

    zel::placebox* m_object = nullptr;
    zel::wall* m_wall = nullptr;
    zel::object_space* m_space = nullptr;
    double m_wall_angle = 0.0;
    std::unique_ptr<primitives::arrow> m_arrow;
    parent_wallobject_visitor m_parent_box;
    int m_width = 0;
    int m_height = 0;
    int m_left = 0;
    int m_right = 0;
    int m_floor = 0;
    int m_ceiling = 0;
};
