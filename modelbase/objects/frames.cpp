// Object frames: world and local coordinates, points between frames, global
// rotations and negative sizes.
#include "modelbase/objects/frames.h"

#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/object.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace zel {

namespace {

// cos and sin of an angle in degrees, exact at multiples of 90.
void cos_sin(double degrees, double& c, double& s)
{
    // Whole quarter turns come from a table, because std::cos of 90 degrees in radians is not
    // exactly 0 and right-angled placements would drift. An infinite angle also equals its floor,
    // hence the isfinite test.
    const double quarter = degrees / 90.0;
    if (quarter == std::floor(quarter) && std::isfinite(quarter)) {
        static const double table[4][2] = {{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}};
        // std::fmod keeps the sign, so 4 is added before the second reduction: -90 degrees gives
        // -1, then 3, which is the entry (0, -1).
        const int index = static_cast<int>(std::fmod(std::fmod(quarter, 4.0) + 4.0, 4.0));
        c = table[index][0];
        s = table[index][1];
        return;
    }
    const double r = degrees * std::numbers::pi / 180.0;
    c = std::cos(r);
    s = std::sin(r);
}

vector3<int> rounded(const vector3<double>& p)
{
    return round_vector(p);
}

} // namespace

// Turning (1, 0, 0) by 90 degrees gives (0, 0, -1). turn_and_move_matrix has to use the same
// signs, since points and matrices are mixed freely.
vector3<double> turn_about_y(const vector3<double>& p, double degrees)
{
    double c, s;
    cos_sin(degrees, c, s);
    return vector3<double>(p.x * c + p.z * s, p.y, -p.x * s + p.z * c);
}

matrix<double, 4> turn_and_move_matrix(const vector3<double>& position, double degrees)
{
    double c, s;
    cos_sin(degrees, c, s);
    // Only the entries that can differ from zero are written; the others rely on a new matrix
    // being zero.
    matrix<double, 4> m;
    m(0, 0) = c;
    m(0, 2) = s;
    m(1, 1) = 1.0;
    m(2, 0) = -s;
    m(2, 2) = c;
    m(0, 3) = position.x;
    m(1, 3) = position.y;
    m(2, 3) = position.z;
    m(3, 3) = 1.0;
    return m;
}

matrix<double, 4> object_to_world_matrix(const object& o)
{
    matrix<double, 4> m = turn_and_move_matrix(vector3<double>(o.get_position()), o.get_rotation());
    // Each ancestor is multiplied on the left, so the object's own placement acts first and the
    // outermost frame last, the same order as in local_to_world.
    for (const object* p = o.get_frame_parent(); p; p = p->get_frame_parent()) {
        m = turn_and_move_matrix(vector3<double>(p->get_position()), p->get_rotation()) * m;
    }
    return m;
}

vector3<double> object::local_to_world(const vector3<double>& p) const
{
    vector3<double> result = p;
    for (const object* o = this; o; o = o->get_frame_parent()) {
        result = vector3<double>(o->m_position) + turn_about_y(result, o->m_rotation);
    }
    return result;
}

vector3<int> object::local_to_world(const vector3<int>& p) const
{
    return rounded(local_to_world(vector3<double>(p)));
}

vector3<double> object::world_to_local(const vector3<double>& p) const
{
    // The inverse must undo the outermost frame first, but the links lead only upwards, so the
    // chain is collected and then walked backwards. Within a frame the order flips too: subtract
    // the position, then turn by the negative angle.
    std::vector<const object*> chain;
    for (const object* o = this; o; o = o->get_frame_parent()) {
        chain.push_back(o);
    }
    vector3<double> result = p;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        result = turn_about_y(result - vector3<double>((*it)->m_position), -(*it)->m_rotation);
    }
    return result;
}

vector3<int> object::world_to_local(const vector3<int>& p) const
{
    return rounded(world_to_local(vector3<double>(p)));
}

vector3<double> transform_coords(const vector3<double>& point, const object* from, const object* to)
{
    const vector3<double> world = from ? from->local_to_world(point) : point;
    return to ? to->world_to_local(world) : world;
}

vector3<int> transform_coords(const vector3<int>& point, const object* from, const object* to)
{
    // The way through the world stays in doubles and is rounded once; chaining the integer
    // versions would round twice and could be off by one.
    return rounded(transform_coords(vector3<double>(point), from, to));
}

double get_global_rotation(const object& o)
{
    double sum = 0.0;
    for (const object* p = &o; p; p = p->get_frame_parent()) {
        sum += p->get_rotation();
    }
    return mod_angle(sum);
}

int global_rounded_rotation_diff(const object& a, const object& b)
{
    const double diff = mod_angle(get_global_rotation(a) - get_global_rotation(b));
    // A difference such as -179.7 is in range but rounds to -180; it is answered as 180, so
    // opposite directions have a single value.
    return static_cast<int>(std::lround(diff)) == -180 ? 180 : static_cast<int>(std::lround(diff));
}

vector3<int> correct_for_negative_size(vector3<int>& position, vector3<int>& size, const object* o)
{
    // The offset must be read before size is overwritten. Size.x = -300 at x = 1000 without
    // rotation gives size 300 and x = 700; with o turned by 90 degrees, x stays 1000 and z grows
    // by 300.
    vector3<int> offset(size.x < 0 ? size.x : 0, size.y < 0 ? size.y : 0, size.z < 0 ? size.z : 0);
    size = vector3<int>(size.x < 0 ? -size.x : size.x, size.y < 0 ? -size.y : size.y,
                        size.z < 0 ? -size.z : size.z);
    const vector3<double> moved =
        o ? turn_about_y(vector3<double>(offset), o->get_rotation()) : vector3<double>(offset);
    position = position + rounded(moved);
    return offset;
}

} // namespace zel
