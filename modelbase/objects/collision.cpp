// Collision boxes, box tests, ray hits and the conflict search over object trees.
#include "modelbase/objects/collision.h"

#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/objects/sized_object.h"

#include <cmath>
#include <limits>

namespace zel {

namespace {

// Boxes that share a face can overlap by a tiny amount after the matrix products; this slack keeps
// such rounding from counting as a conflict.
constexpr double conflict_tolerance = 1e-6;

matrix<double, 4> translation(const vector3<double>& t)
{
    matrix<double, 4> m;
    make_translation_matrix(m, t.x, t.y, t.z);
    return m;
}

} // namespace

collision_box::collision_box() = default;

// The size is taken once, here, while the frame is read through the pointer at each query: a later
// move of the object is followed, a later resize is not. The pointer is not owned, so the object
// must outlive the matrix and corner queries on this box.
collision_box::collision_box(const sized_object& o) : m_reference(&o), m_size(vector3<double>(o.get_size()))
{
}

collision_box::collision_box(const object* reference, const vector3<double>& position,
                             const vector3<double>& size)
    : m_reference(reference), m_position(position), m_size(size)
{
}

vector3<double> collision_box::get_extent() const
{
    return vector3<double>(std::fabs(m_size.x), std::fabs(m_size.y), std::fabs(m_size.z));
}

// Box coordinates start at the low corner. They are shifted by low, turned about the pivot, then
// moved to position + pivot. With size.x = -50 and no turn, box x 0 … 50 lands at position.x - 50
// … position.x.
matrix<double, 4> collision_box::get_transformation_matrix() const
{
    const vector3<double> low(std::min(m_size.x, 0.0), std::min(m_size.y, 0.0), std::min(m_size.z, 0.0));
    // The upright axis takes the path whose sine and cosine are exact at multiples of 90 degrees.
    // An axis of (0, -1, 0) fails the y test and goes through the general matrix.
    if (m_axis.x == 0.0 && m_axis.z == 0.0 && m_axis.y > 0.0) {
        return turn_and_move_matrix(m_position + m_pivot, m_rotation) * translation(low - m_pivot);
    }
    matrix<double, 4> turn;
    make_rotation_matrix(turn, m_rotation, m_axis.x, m_axis.y, m_axis.z);
    return translation(m_position + m_pivot) * turn * translation(low - m_pivot);
}

matrix<double, 4> collision_box::get_world_matrix() const
{
    matrix<double, 4> m = get_transformation_matrix();
    return m_reference ? object_to_world_matrix(*m_reference) * m : m;
}

std::array<vector3<double>, 8> collision_box::get_world_corners() const
{
    const matrix<double, 4> m = get_world_matrix();
    const vector3<double> e = get_extent();
    std::array<vector3<double>, 8> corners;
    // The bits of i choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is (e.x, 0,
    // e.z).
    for (int i = 0; i < 8; ++i) {
        corners[static_cast<std::size_t>(i)] = transform_vector(
            m, vector3<double>((i & 1) ? e.x : 0.0, (i & 2) ? e.y : 0.0, (i & 4) ? e.z : 0.0));
    }
    return corners;
}

bool detect_collision(const collision_box& a, const collision_box& b, double tolerance)
{
    // The helper's answer is inverted: true from it means that the boxes do not collide.
    return !test_overlapping_boxes(a.get_extent(), a.get_world_matrix(), b.get_extent(), b.get_world_matrix(),
                                   tolerance);
}

bool detect_collision(const std::vector<collision_box>& a, const std::vector<collision_box>& b,
                      double tolerance)
{
    // Stops at the first colliding pair; an empty list on either side gives false.
    for (const collision_box& x : a) {
        for (const collision_box& y : b) {
            if (detect_collision(x, y, tolerance)) {
                return true;
            }
        }
    }
    return false;
}

namespace {

// Slab test in box coordinates; origin and direction get the ray in them.
bool box_slab_span(const ray& r, const collision_box& box, double& t_enter, double& t_exit,
                   vector3<double>& origin, vector3<double>& direction)
{
    // Both matrices of the box only turn and move, so the inverse keeps lengths. The direction
    // skips the translation and is not normalized, which makes t the same parameter in box and
    // world coordinates.
    const matrix<double, 4> to_box = inverse(box.get_world_matrix());
    origin = transform_vector(to_box, r.get_origin());
    direction = transform_vector_3x3(to_box, r.get_direction());
    const vector3<double> e = box.get_extent();
    // Starting at 0 cuts off the part behind the origin: a box wholly behind the ray ends with
    // t_max < 0 and is a miss.
    double t_min = 0.0;
    double t_max = std::numeric_limits<double>::infinity();
    const double o[3] = {origin.x, origin.y, origin.z};
    const double d[3] = {direction.x, direction.y, direction.z};
    const double hi[3] = {e.x, e.y, e.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, and dividing by d[i] would give
        // infinity or NaN. It misses when it runs outside them; otherwise this axis sets no limit.
        if (std::fabs(d[i]) < 1e-15) {
            if (o[i] < 0.0 || o[i] > hi[i]) {
                return false;
            }
            continue;
        }
        // For a slab 0 … 100, origin -50 and direction 1 give 50 and 150. Origin 150 and direction
        // -1 give 150 and 50, which the swap puts in order.
        double t1 = (0.0 - o[i]) / d[i];
        double t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        t_min = std::max(t_min, t1);
        t_max = std::min(t_max, t2);
        if (t_min > t_max) {
            return false;
        }
    }
    // The span is written only on a hit; origin and direction have been overwritten even when the
    // ray misses.
    t_enter = t_min;
    t_exit = t_max;
    return true;
}

} // namespace

bool ray_box_span(const ray& r, const collision_box& box, double& t_enter, double& t_exit)
{
    vector3<double> origin;
    vector3<double> direction;
    return box_slab_span(r, box, t_enter, t_exit, origin, direction);
}

bool ray_box_intersection(const ray& r, const collision_box& box, vector3<double>* hit)
{
    double t_enter = 0.0;
    double t_exit = 0.0;
    vector3<double> origin;
    vector3<double> direction;
    if (!box_slab_span(r, box, t_enter, t_exit, origin, direction)) {
        return false;
    }
    if (hit) {
        *hit = origin + direction * t_enter;
    }
    return true;
}

bool is_part_of(const object* container, const object* part)
{
    // The climb starts at part itself, so an object counts as part of itself. A null part or a
    // null container gives false.
    for (const object* o = part; o; o = o->get_parent()) {
        if (o == container) {
            return true;
        }
    }
    return false;
}

bool conflicts_with(const sized_object& o, const collision_box& box, bool detailed)
{
    const std::vector<collision_box> boxes =
        detailed ? o.get_collision_boxes() : std::vector<collision_box>{o.get_bounding_collision_box()};
    // The braces make a one-element list, which selects the list overload. An object that answers
    // no detailed boxes conflicts with nothing.
    return detect_collision({box}, boxes, conflict_tolerance);
}

namespace {

void collect_conflicts(object& o, const collision_box& box, bool detailed, std::vector<sized_object*>& found)
{
    auto* sized = dynamic_cast<sized_object*>(&o);
    // Place boxes are only kept out of the result; the walk below still enters their children, as
    // it does for objects that are not sized or do not conflict.
    if (sized && !dynamic_cast<placebox*>(sized) && conflicts_with(*sized, box, detailed)) {
        found.push_back(sized);
    }
    for (object* child : o.get_child_objects()) {
        collect_conflicts(*child, box, detailed, found);
    }
}

} // namespace

// Null roots are skipped. Nothing else is filtered: the box's own reference object can be
// reported, and an object reached from two of the roots is listed twice.
std::vector<sized_object*> find_conflicting_objects(const collision_box& box,
                                                    const std::vector<object*>& roots, bool detailed)
{
    std::vector<sized_object*> found;
    for (object* root : roots) {
        if (root) {
            collect_conflicts(*root, box, detailed, found);
        }
    }
    return found;
}

} // namespace zel
