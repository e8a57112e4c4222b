// Collision boxes and conflict searches. A collision_box is a box given in the
// frame of a reference object: a local origin, an extent (negative
// components are taken as the box reaching the other way) and a turn about
// an axis through the origin (plus a pivot), the vertical one unless set. Two boxes collide when
// they overlap by at least the tolerance along every separating axis, so
// touching boxes do not collide for a positive tolerance.
#pragma once

#include "graphics/matrix.h"
#include "graphics/vector3.h"

#include <array>
#include <vector>

class ray;

namespace zel {

class object;
class sized_object;

class collision_box
{
public:
    // A zero box in world coordinates.
    collision_box();
    // The object's own box: its frame, origin (0, 0, 0), its size.
    explicit collision_box(const sized_object& o);
    // A box in the reference's frame (null: the world).
    collision_box(const object* reference, const vector3<double>& position, const vector3<double>& size);

    const object* get_object() const { return m_reference; }
    const vector3<double>& get_position() const { return m_position; }
    void set_position(const vector3<double>& p) { m_position = p; }
    const vector3<double>& get_size() const { return m_size; }
    void set_size(const vector3<double>& s) { m_size = s; }
    // Degrees about the rotation axis through position + pivot.
    double get_rotation() const { return m_rotation; }
    void set_rotation(double degrees) { m_rotation = degrees; }
    // The turn's axis, in the reference's frame; (0, 1, 0) unless set.
    const vector3<double>& get_rotation_axis() const { return m_axis; }
    void set_rotation_axis(const vector3<double>& axis) { m_axis = axis; }
    const vector3<double>& get_pivot() const { return m_pivot; }
    void set_pivot(const vector3<double>& p) { m_pivot = p; }

    // The extent with every component made non-negative.
    vector3<double> get_extent() const;
    // Box coordinates (0 … extent) to the reference's frame.
    matrix<double, 4> get_transformation_matrix() const;
    // Box coordinates to the world.
    matrix<double, 4> get_world_matrix() const;
    std::array<vector3<double>, 8> get_world_corners() const;

private:
    const object* m_reference = nullptr;
    vector3<double> m_position;
    vector3<double> m_size;
    vector3<double> m_pivot;
    vector3<double> m_axis{0.0, 1.0, 0.0};
    double m_rotation = 0.0;
};

bool detect_collision(const collision_box& a, const collision_box& b, double tolerance);
// Whether any box of a collides with any box of b.
bool detect_collision(const std::vector<collision_box>& a, const std::vector<collision_box>& b,
                      double tolerance);

// The first point (ray parameter t >= 0) where the ray meets the box; hit, when
// given, gets it in box coordinates.
bool ray_box_intersection(const ray& r, const collision_box& box, vector3<double>* hit = nullptr);
// The stretch of the ray (parameters t >= 0) that lies in the box: t_enter is
// 0 for a ray that starts inside, t_exit where it leaves. False when the ray
// misses the box.
bool ray_box_span(const ray& r, const collision_box& box, double& t_enter, double& t_exit);

// Whether part is container or lies below it in the tree.
bool is_part_of(const object* container, const object* part);

// Whether the box meets the object's collision boxes by more than 1e-6: its
// detailed boxes (get_collision_boxes) when detailed is set, else its
// bounding box. The test of find_conflicting_objects.
bool conflicts_with(const sized_object& o, const collision_box& box, bool detailed);

// The sized objects of the trees under the roots (every object, children
// included; place boxes never) whose collision boxes meet the box by more
// than 1e-6: the detailed boxes (get_collision_boxes) when detailed is set,
// else the bounding box. In tree order.
std::vector<sized_object*> find_conflicting_objects(const collision_box& box,
                                                    const std::vector<object*>& roots, bool detailed);

} // namespace zel
