// The measuring dialogs' rules without their widgets.
#include "catalogue/editing/measure_core.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <utility>

namespace zel::measure {

int to_int(double value)
{
    return static_cast<int>(std::clamp<double>(std::llround(value), INT_MIN, INT_MAX));
}

vector3<int> whole(const vector3<double>& v)
{
    return vector3<int>(to_int(v.x), to_int(v.y), to_int(v.z));
}

arrow_points footprint_arrow(const vector3<double>& corner, const vector3<double>& opposite, field side, int length,
                             int y)
{
    const double min_x = std::min(corner.x, opposite.x), max_x = std::max(corner.x, opposite.x);
    const double min_z = std::min(corner.z, opposite.z), max_z = std::max(corner.z, opposite.z);
    const double mid_x = (min_x + max_x) / 2, mid_z = (min_z + max_z) / 2;
    double begin_x = mid_x, begin_z = mid_z, end_x = mid_x, end_z = mid_z;
    switch (side) {
    case field::left:
        begin_x = min_x;
        end_x = min_x - length;
        break;
    case field::right:
        begin_x = max_x;
        end_x = max_x + length;
        break;
    case field::front:
        begin_z = max_z;
        end_z = max_z + length;
        break;
    case field::back:
        begin_z = min_z;
        end_z = min_z - length;
        break;
    default:
        break;
    }
    return {vector3<int>(to_int(begin_x), y, to_int(begin_z)), vector3<int>(to_int(end_x), y, to_int(end_z))};
}

namespace {

// A clamp that never sees crossed bounds: a range whose top lies below its
// bottom holds the value at the top (the space there is smaller than the
// least value; the caller tells it).
int hold(int value, int low, int high)
{
    return high < low ? high : std::clamp(value, low, high);
}

// Refuses the value when it lies outside [low, high]: it takes `old` again.
void check_range(int& value, int old, int low, int high, refusal& result)
{
    if (high < low) {
        low = high;
    }
    if (value < low || value > high) {
        value = old;
        result = refusal{true, low, high};
    }
}

bool is_size(field f)
{
    return f == field::width || f == field::height || f == field::depth;
}

// At a quarter turn the values are reconciled in the object's own axes: a
// size field swaps the free lengths and the distances, any other field the
// width and the depth.
void exchange(free_space_measures& m, bool size_field)
{
    if (size_field) {
        std::swap(m.free_x, m.free_z);
        std::swap(m.left, m.front);
        std::swap(m.right, m.back);
    } else {
        std::swap(m.width, m.depth);
    }
}

} // namespace

int whole_degrees(double rotation)
{
    if (!std::isfinite(rotation)) {
        return 0;
    }
    long long degrees = std::llrint(std::fmod(rotation, 360.0));
    degrees %= 360;
    if (degrees < 0) {
        degrees += 360;
    }
    return static_cast<int>(degrees);
}

bool quarter_turned(int degrees)
{
    return degrees == 90 || degrees == 270;
}

void distances_from_bounds(const xz_bounds& b, int degrees, free_space_measures& m)
{
    const double w = m.width, d = m.depth;
    switch (degrees) {
    case 90:
        m.left = to_int(-b.z_min);
        m.right = to_int(b.z_max - d);
        m.back = to_int(b.x_max - w);
        m.front = to_int(-b.x_min);
        m.free_x = to_int(b.z_max - b.z_min);
        m.free_z = to_int(b.x_max - b.x_min);
        break;
    case 180:
        m.left = to_int(b.x_max - w);
        m.right = to_int(-b.x_min);
        m.back = to_int(b.z_max - d);
        m.front = to_int(-b.z_min);
        m.free_x = to_int(b.x_max - b.x_min);
        m.free_z = to_int(b.z_max - b.z_min);
        break;
    case 270:
        m.left = to_int(b.z_max - d);
        m.right = to_int(-b.z_min);
        m.back = to_int(-b.x_min);
        m.front = to_int(b.x_max - w);
        m.free_x = to_int(b.z_max - b.z_min);
        m.free_z = to_int(b.x_max - b.x_min);
        break;
    default:
        m.left = to_int(-b.x_min);
        m.right = to_int(b.x_max - w);
        m.back = to_int(-b.z_min);
        m.front = to_int(b.z_max - d);
        m.free_x = to_int(b.x_max - b.x_min);
        m.free_z = to_int(b.z_max - b.z_min);
        break;
    }
}

vector3<int> position_from_distances(const xz_bounds& b, int degrees, const vector3<int>& p,
                                     const free_space_measures& m)
{
    double x = p.x, z = p.z;
    switch (degrees) {
    case 90:
        x = p.x + b.z_min + m.left;
        z = p.z - b.x_min - m.front;
        break;
    case 180:
        x = p.x - b.x_min - m.right;
        z = p.z - b.z_min - m.front;
        break;
    case 270:
        x = p.x - b.z_min - m.right;
        z = p.z + b.x_min + m.back;
        break;
    default:
        x = p.x + b.x_min + m.left;
        z = p.z + b.z_min + m.back;
        break;
    }
    return vector3<int>(to_int(x), p.y, to_int(z));
}

bool too_shallow(const free_space_measures& m, int degrees, int min_depth)
{
    // The free length along the object's own depth.
    return (quarter_turned(degrees) ? m.free_x : m.free_z) < min_depth;
}

bool free_space_range(const free_space_measures& m, field f, int degrees, int min_depth, int& low, int& high)
{
    free_space_measures t = m;
    if (quarter_turned(degrees)) {
        exchange(t, is_size(f));
    }
    const int free_x = std::max(t.free_x, 0);
    const int free_z = std::max(t.free_z, 0);
    switch (f) {
    case field::width:
        low = 0;
        high = free_x;
        return true;
    case field::depth:
        low = std::min(min_depth, free_z);
        high = free_z;
        return true;
    case field::left:
    case field::right:
        low = 0;
        high = std::max(free_x - t.width, 0);
        return true;
    case field::front:
    case field::back:
        low = 0;
        high = std::max(free_z - t.depth, 0);
        return true;
    default:
        return false;
    }
}

refusal reconcile_free_space(free_space_measures& m, field committed, int degrees, int min_depth,
                             const free_space_measures& before)
{
    const bool turned = quarter_turned(degrees);
    const bool size_field = is_size(committed);
    free_space_measures old = before;
    if (turned) {
        exchange(m, size_field);
        exchange(old, size_field);
    }
    // Which value now holds the object's own depth (the other its width).
    int& own_depth = turned && !size_field ? m.width : m.depth;
    int& own_width = turned && !size_field ? m.depth : m.width;
    const int free_x = std::max(m.free_x, 0);
    const int free_z = std::max(m.free_z, 0);
    const int depth_room = turned && !size_field ? free_x : free_z;
    const int width_room = turned && !size_field ? free_z : free_x;

    refusal result;
    switch (committed) {
    case field::width:
        check_range(m.width, old.width, 0, free_x, result);
        break;
    case field::depth:
        check_range(m.depth, old.depth, std::min(min_depth, free_z), free_z, result);
        break;
    case field::left:
        check_range(m.left, old.left, 0, free_x - m.width, result);
        break;
    case field::right:
        check_range(m.right, old.right, 0, free_x - m.width, result);
        break;
    case field::front:
        check_range(m.front, old.front, 0, free_z - m.depth, result);
        break;
    case field::back:
        check_range(m.back, old.back, 0, free_z - m.depth, result);
        break;
    default:
        break;
    }

    own_width = hold(own_width, 0, width_room);
    // Every dimension by its own least value; a space too shallow for it
    // holds the depth at the space (OK is refused then).
    own_depth = hold(own_depth, min_depth, depth_room);
    m.left = hold(m.left, 0, std::max(free_x - m.width, 0));
    m.right = hold(m.right, 0, std::max(free_x - m.width, 0));
    m.front = hold(m.front, 0, std::max(free_z - m.depth, 0));
    m.back = hold(m.back, 0, std::max(free_z - m.depth, 0));

    switch (committed) {
    case field::left:
        m.right = m.free_x - m.left - m.width;
        break;
    case field::right:
        m.left = m.free_x - m.right - m.width;
        break;
    case field::front:
        m.back = m.free_z - m.front - m.depth;
        break;
    case field::back:
        m.front = m.free_z - m.back - m.depth;
        break;
    case field::width:
    case field::height:
        std::fill(std::begin(m.deviation_heights), std::end(m.deviation_heights), m.height);
        std::fill(std::begin(m.deviation_widths), std::end(m.deviation_widths), m.width);
        break;
    default:
        break;
    }
    if (turned) {
        exchange(m, size_field);
    }
    if (committed == field::deviation_height || committed == field::deviation_width) {
        m.height = *std::min_element(std::begin(m.deviation_heights), std::end(m.deviation_heights));
        m.width = *std::min_element(std::begin(m.deviation_widths), std::end(m.deviation_widths));
    }
    return result;
}

int inner_bed_size(int outer, int board_thickness)
{
    return outer - 2 * board_thickness;
}

int outer_bed_size(int inner, int board_thickness)
{
    return inner + 2 * board_thickness;
}

void show_bed_sizes(bed_measures& m, int board_thickness)
{
    m.shown_width = inner_bed_size(m.outer.width, board_thickness);
    m.shown_depth = inner_bed_size(m.outer.depth, board_thickness);
}

refusal reconcile_bed(bed_measures& m, field committed, int degrees, int min_depth, int board_thickness,
                      const bed_measures& before)
{
    if (committed == field::width) {
        m.outer.width = outer_bed_size(m.shown_width, board_thickness);
    } else if (committed == field::depth) {
        m.outer.depth = outer_bed_size(m.shown_depth, board_thickness);
    } else if (committed == field::height && before.outer.height == before.headboard) {
        // A headboard as high as the bed follows its height.
        m.headboard = m.outer.height;
    }
    const refusal result = reconcile_free_space(m.outer, committed, degrees, min_depth, before.outer);
    if (result) {
        // The refused size is shown as the outer one it keeps.
        m.outer.width = committed == field::width ? before.outer.width : m.outer.width;
        m.outer.depth = committed == field::depth ? before.outer.depth : m.outer.depth;
    }
    show_bed_sizes(m, board_thickness);
    // The range of a shown size is told in shown sizes.
    const bool shown = committed == field::width || committed == field::depth;
    const auto told = [&](int v) { return shown ? std::max(inner_bed_size(v, board_thickness), 0) : v; };
    return refusal{result.refused, told(result.low), told(result.high)};
}

bool bed_range(const bed_measures& m, field f, int degrees, int min_depth, int board_thickness, int& low,
               int& high)
{
    if (!free_space_range(m.outer, f, degrees, min_depth, low, high)) {
        return false;
    }
    if (f == field::width || f == field::depth) {
        low = std::max(inner_bed_size(low, board_thickness), 0);
        high = std::max(inner_bed_size(high, board_thickness), 0);
    }
    return true;
}

void roof_extents(roof_measures& m, double rotation)
{
    const double turn = std::isfinite(rotation) ? rotation * 3.14159265358979323846 / 180.0 : 0.0;
    const double c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
    m.extent_x = to_int(m.width * c + m.depth * s);
    m.extent_z = to_int(m.width * s + m.depth * c);
}

bool roof_range(const roof_measures& m, field f, int& low, int& high)
{
    const int room = std::max(m.room_height, 0);
    low = 0;
    switch (f) {
    case field::width:
        high = std::max(m.free_own_x, 0);
        return true;
    case field::depth:
        high = std::max(m.free_own_z, 0);
        return true;
    case field::height:
        high = room;
        return true;
    case field::left:
    case field::right:
        high = std::max(m.free_x - m.extent_x, 0);
        return true;
    case field::front:
    case field::back:
        high = std::max(m.free_z - m.extent_z, 0);
        return true;
    case field::floor:
    case field::ceiling:
        high = std::max(room - m.height, 0);
        return true;
    default:
        return false;
    }
}

refusal reconcile_roof(roof_measures& m, field committed, double rotation, const roof_measures& before)
{
    refusal result;
    const int room = std::max(m.room_height, 0);
    const auto value_of = [committed](roof_measures& r) -> int* {
        switch (committed) {
        case field::width: return &r.width;
        case field::height: return &r.height;
        case field::depth: return &r.depth;
        case field::left: return &r.left;
        case field::right: return &r.right;
        case field::front: return &r.front;
        case field::back: return &r.back;
        case field::floor: return &r.floor;
        case field::ceiling: return &r.ceiling;
        default: return nullptr;
        }
    };
    roof_measures old = before;
    int low = 0;
    int high = 0;
    if (int* value = value_of(m); value && roof_range(m, committed, low, high)) {
        check_range(*value, *value_of(old), low, high, result);
    }
    if (committed == field::width || committed == field::depth) {
        roof_extents(m, rotation);
    }
    const int room_x = std::max(m.free_x - m.extent_x, 0);
    const int room_z = std::max(m.free_z - m.extent_z, 0);
    const int room_y = std::max(room - m.height, 0);
    m.left = hold(m.left, 0, room_x);
    m.right = hold(m.right, 0, room_x);
    m.front = hold(m.front, 0, room_z);
    m.back = hold(m.back, 0, room_z);
    m.floor = hold(m.floor, 0, room_y);
    m.ceiling = hold(m.ceiling, 0, room_y);
    switch (committed) {
    case field::right:
        m.left = m.free_x - m.right - m.extent_x;
        break;
    case field::front:
        m.back = m.free_z - m.front - m.extent_z;
        break;
    case field::ceiling:
        m.floor = room - m.height - m.ceiling;
        break;
    default:
        // Left, back and floor hold; their opposites (and those of a new
        // size) follow.
        m.right = m.free_x - m.left - m.extent_x;
        m.front = m.free_z - m.back - m.extent_z;
        m.ceiling = room - m.floor - m.height;
        break;
    }
    return result;
}

bool width_pos_range(const width_pos_measures& m, field f, int& low, int& high)
{
    const int available = std::max(m.available, 0);
    low = 0;
    switch (f) {
    case field::width:
        high = available;
        return true;
    case field::left:
    case field::right:
        high = std::max(available - m.width, 0);
        return true;
    default:
        return false;
    }
}

refusal reconcile_width_pos(width_pos_measures& m, field committed, const width_pos_measures& before)
{
    const int available = std::max(m.available, 0);
    if (available == 0 && committed != field::none) {
        // Nothing to measure in: the part keeps the measures it has, and a
        // value typed that would change them is refused.
        const bool changed = m.width != before.width || m.left != before.left || m.right != before.right;
        const int kept_available = m.available;
        m = before;
        m.available = kept_available;
        return changed ? refusal{true, 0, 0} : refusal{};
    }
    refusal result;
    int low = 0;
    int high = 0;
    const auto value_of = [committed](width_pos_measures& w) -> int* {
        return committed == field::width   ? &w.width
               : committed == field::left  ? &w.left
               : committed == field::right ? &w.right
                                           : nullptr;
    };
    width_pos_measures old = before;
    if (int* value = value_of(m); value && width_pos_range(m, committed, low, high)) {
        check_range(*value, *value_of(old), low, high, result);
    }
    m.width = hold(m.width, 0, available);
    m.left = hold(m.left, 0, available - m.width);
    m.right = hold(m.right, 0, available - m.width);
    if (committed == field::left) {
        m.right = available - m.left - m.width;
    } else if (committed == field::right) {
        m.left = available - m.right - m.width;
    }
    return result;
}

void spread_equally(width_pos_measures& m)
{
    // The left half down to a whole millimetre: an odd millimetre goes right.
    const int free = std::max(m.left + m.right, 0);
    m.left = free / 20 * 10;
    m.right = free - m.left;
}

bool wall_range(const wall_measures& m, field f, int& low, int& high)
{
    low = 0;
    switch (f) {
    case field::width:
    case field::left:
    case field::right:
        high = std::max(m.usable_width, 0);
        return true;
    case field::height:
    case field::floor:
    case field::ceiling:
        high = std::max(m.usable_height, 0);
        return true;
    default:
        return false;
    }
}

refusal reconcile_wall(wall_measures& m, field committed, const wall_measures& before)
{
    const int usable_width = std::max(m.usable_width, 0);
    const int usable_height = std::max(m.usable_height, 0);
    refusal result;
    const auto value_of = [](wall_measures& w, field f) -> int* {
        switch (f) {
        case field::width: return &w.width;
        case field::height: return &w.height;
        case field::left: return &w.left;
        case field::right: return &w.right;
        case field::floor: return &w.floor;
        case field::ceiling: return &w.ceiling;
        default: return nullptr;
        }
    };
    int low = 0;
    int high = 0;
    wall_measures old = before;
    if (int* value = value_of(m, committed); value && wall_range(m, committed, low, high)) {
        check_range(*value, *value_of(old, committed), low, high, result);
    }
    m.height = hold(m.height, 0, usable_height);
    m.width = hold(m.width, 0, usable_width);
    switch (committed) {
    case field::width:
        m.left = std::min(m.left, usable_width - m.width);
        m.right = usable_width - m.width - m.left;
        break;
    case field::left:
        m.width = std::min(m.width, usable_width - m.left);
        m.right = usable_width - m.width - m.left;
        break;
    case field::right:
        m.width = std::min(m.width, usable_width - m.right);
        m.left = usable_width - m.right - m.width;
        break;
    case field::floor:
        m.height = std::min(m.height, usable_height - m.floor);
        m.ceiling = usable_height - m.floor - m.height;
        break;
    case field::ceiling:
        m.height = std::min(m.height, usable_height - m.ceiling);
        m.floor = usable_height - m.height - m.ceiling;
        break;
    default:
        break;
    }
    return result;
}

} // namespace zel::measure
