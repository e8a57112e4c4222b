// The program's own drag handlers: the wall drag, which moves a wall of the
// floor plan parallel to itself in 10 mm steps, stretching its perpendicular
// neighbours, as long as the room outline stays valid; and the guide drag,
// which moves a guide line and confirms it in the guide dialog.
#pragma once

#include "Common/interaction/drag_handler.h"
#include "graphics/plan_vector.h"
#include "graphics/vector3.h"
#include "modelbase/space/guide.h"

#include <memory>
#include <vector>

class camera;
class projector;
class room_view;

namespace zel {
class object_space;
class placebox;
class wall;
} // namespace zel

// Why the checker refused a position.
enum class wall_drag_verdict
{
    accepted,
    neighbour_too_short, // the previous or next wall would be shorter than 100 mm
    too_close,           // the wall would come within 100 mm of a wall that is not its neighbour
    crossing,            // two walls that are not neighbours would cross
    turned_over,         // the outline would turn over
};

// Validates positions of a dragged wall against the room outline taken when
// the drag began: the start points of the wall and of each following wall.
class wall_drag_checker
{
public:
    static constexpr double limit = 1000.0;

    void prepare(zel::wall* w);
    // The wall moved parallel to itself through the world point.
    wall_drag_verdict check(const vector3<double>& world_point);
    const std::vector<geometry::vector<double, 2>>& polygon() const { return m_polygon; }

private:
    std::vector<geometry::vector<double, 2>> m_polygon;
    zel::wall* m_wall = nullptr;
};

// Moves the wall parallel to itself to the pointer's offset rounded to 10 mm
// (half-way up): the previous and next walls at right angles follow.
void move_wall_to_pointer(int x, int y, zel::object_space& space, zel::wall& w, const camera& cam,
                          const projector& proj);
// The same with the offset from the wall's line given.
void move_wall_by(zel::object_space& space, zel::wall& w, double offset);

class wall_drag_handler : public drag_handler
{
public:
    explicit wall_drag_handler(room_view& view) : m_view(view) {}
    ~wall_drag_handler() override;

    void begin(zel::object* object, int x, int y) override;
    void drag_to(int x, int y) override;
    void end() override;

    wall_drag_verdict last_verdict() const { return m_verdict; }

private:
    room_view& m_view;
    wall_drag_checker m_checker;
    zel::wall* m_wall = nullptr;
    wall_drag_verdict m_verdict = wall_drag_verdict::accepted;
};

// Shapes a guide marker as a thin box across the whole view through the
// pixel: for axis 1 along the column x, for axes 2 and 3 along the row y.
void shape_guide_marker(zel::placebox& marker, int axis, int x, int y, room_view& view);
// Shapes the marker over the view along the guide as it stands (a guide
// pressed and released without a move keeps its value).
void place_guide_marker(zel::placebox& marker, const zel::guide& g, room_view& view);
// The marker position's coordinate on the axis, as a whole number.
int guide_value_of_marker(const zel::placebox& marker, int axis);

class guide_drag_handler : public drag_handler
{
public:
    explicit guide_drag_handler(room_view& view);
    ~guide_drag_handler() override;

    void begin(zel::object* object, int x, int y) override;
    void drag_to(int x, int y) override;
    void end() override;
    // Removes the dragged guide, asks the dialog for the new one and adds it;
    // a cancelled dialog puts the dragged guide back.
    virtual void finish();
    // Takes the guide to drag and makes the marker in the space.
    virtual void set_guide(int axis, int value, zel::object_space* space);

    zel::placebox* marker() const { return m_marker.get(); }

private:
    void free_marker();

    room_view& m_view;
    zel::guide m_guide;
    zel::object_space* m_space = nullptr;
    std::unique_ptr<zel::placebox> m_marker;
};
