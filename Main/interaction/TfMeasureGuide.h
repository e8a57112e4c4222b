// TfMeasureGuide: sets a guide line's value exactly, as a coordinate or as a
// distance from one of the walls that run parallel to it. While it is open
// the guide's marker follows the value and an arrow runs from the guide to
// the middle of each parallel wall (the selected wall's wide and blue).
#pragma once

#include "Main/interaction/measure_dialog.h"
#include "graphics/appearance.h"
#include "modelbase/space/guide.h"
#include "util/refcount_ptr.h"

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace primitives {
class arrow;
}

namespace zel {
class object_space;
class wall;
} // namespace zel

class TfMeasureGuide : public measure_dialog
{
public:
    TfMeasureGuide(room_view& view, zel::translation_repository* texts, QWidget* parent = nullptr);
    ~TfMeasureGuide() override;

    void set_texts();
    // Hands over the marker (its space is the dialog's) and the guide.
    void set_guide(zel::object* marker, const zel::guide& g);
    int get_guide_value() const { return m_guide.get_value(); }
    const zel::guide& get_guide() const { return m_guide; }

    // The walls of the space parallel to the guide, in wall-map order:
    // axis 1 those at 90 or 270 degrees, axis 3 those at 0 or 180, axis 2 none.
    static std::vector<zel::wall*> collect_parallel_walls(const zel::object_space& space, const zel::guide& g);
    // The distance from the middle of the wall's base line to the guide.
    static int wall_distance(const zel::wall& w, const zel::guide& g);
    // The guide value at the distance in front of the wall's middle.
    static int guide_value_at_distance(const zel::wall& w, int distance, const zel::guide& g);

    void udWallsClick();
    int wall_index() const { return m_wall_index; }
    const std::vector<zel::wall*>& parallel_walls() const { return m_walls; }
    const std::vector<refcount_ptr<primitives::arrow>>& wall_arrows() const { return m_arrows; }
    static const graphics::pen& selected_pen();
    static const graphics::pen& normal_pen();

    QLineEdit* eValue;
    QSpinBox* udWalls;
    QLabel* lblDistance;
    QLabel* lblPrevWall;
    QLabel* lblNextWall;
    QLabel* lblMeasurement;
    QLabel* lblChangeView;
    QGroupBox* gbPosition;

protected:
    void apply_values(int* edited) override;
    // The guide within the room: its coordinate between the room's walls
    // (0 to the room height for a height guide), its distance from the
    // selected wall 0 up to the room's far side in front of it.
    bool range_of(const int* field, int& low, int& high, bool& refuses) const override;
    void update_preview() override;
    zel::object* edited_object() const override { return m_marker; }
    QLineEdit* first_edit() const override { return eValue; }
    void hideEvent(QHideEvent* event) override;

private:
    void move_marker();
    void remove_arrows();

    int m_value = 0;
    int m_wall_index = -1;
    zel::guide m_guide;
    zel::object* m_marker = nullptr;
    zel::object_space* m_space = nullptr;
    std::vector<zel::wall*> m_walls;
    std::vector<refcount_ptr<primitives::arrow>> m_arrows;
};
