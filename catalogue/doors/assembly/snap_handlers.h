// The snap handlers of the door-system tool: what the start of a new
// sliding-door system is tied to (a wall, a sloped wall, a wall obstacle, an
// end side, a floor panel, the free end of a door system, or nothing). A
// handler knows the directions a system may leave its target in (sectors
// relative to the reference angle), snaps a drawn direction to them, and
// gives the start of the system's centre line for a snapped direction.
// Lengths are tenths of a millimetre, angles degrees; plan points (x, y)
// stand for the room points (x, 0, y). Each concrete handler exists once
// (get_..._snap_handler) and is shared: whoever selects one overwrites its
// reference, parameters and builder.
#pragma once

#include "catalogue/doors/assembly/system_builder2.h"
#include "graphics/geometry.h"

#include <vector>

namespace zel {
class base_end_side;
class floor_panel;
} // namespace zel

namespace zel::doors {

class system;

using plan_point = geometry::vector<double, 2>;

// The plan geometry the snap handlers and visitors share.
namespace snap_geometry {
double radians(double degrees);
// The room's plan point of an object's local plan point.
plan_point to_world(const object& o, double x, double y);
} // namespace snap_geometry

// One allowed sector of directions relative to the reference angle.
struct orientation_range
{
    // One exact direction.
    explicit orientation_range(double angle) : min_angle(angle), max_angle(angle) {}
    orientation_range(double min, double max, bool to_middle)
        : min_angle(min), max_angle(max), snap_to_middle(to_middle)
    {
    }
    double min_angle;
    double max_angle;
    // An angle that falls to this sector becomes its middle; else it is clamped into it.
    bool snap_to_middle = false;
};

// The sectors of one handler in the order they were added; the order decides ties.
class orientation_range_list
{
public:
    void add(const orientation_range& range) { m_ranges.push_back(range); }
    const std::vector<orientation_range>& ranges() const { return m_ranges; }
    // The nearest sector's answer for a relative angle (unchanged without sectors).
    double apply(double angle) const;

private:
    std::vector<orientation_range> m_ranges;
};

struct snap_reference
{
    // On the target (used by the obstacle handler).
    plan_point foot_point{0.0, 0.0};
    // Where the tool measures the drawn direction from.
    plan_point origin{0.0, 0.0};
    // The direction a system leaves the target at right angles; 0 where the target gives none.
    double angle = 0.0;
};

struct endside_snap_params
{
    base_end_side* end_side = nullptr;
    // Along the end side's depth.
    double position = 0.0;
    // 0 the face at local x 0, 1 the face at its width.
    int face = 0;
};

struct floorpanel_snap_params
{
    floor_panel* panel = nullptr;
};

struct system_snap_params
{
    system* door_system = nullptr;
    // 0 its left end, 1 its right end.
    int end = 0;
};

class snap_handler
{
public:
    snap_handler() = default;
    snap_handler(const snap_handler&) = delete;
    snap_handler& operator=(const snap_handler&) = delete;
    virtual ~snap_handler();
    // The start of the system's centre line for a direction that snap_angle answered.
    virtual plan_point snap(double angle) const = 0;

    void add_range(const orientation_range& range) { ranges.add(range); }
    const orientation_range_list& get_ranges() const { return ranges; }
    void set_reference(const snap_reference& r) { reference = r; }
    snap_reference get_reference() const { return reference; }
    void set_builder(system_builder2* b) { builder = b; }
    system_builder2* get_builder() const { return builder; }
    // The allowed absolute direction nearest to a drawn one.
    double snap_angle(double angle) const;

protected:
    // The depth of the planned rail system (0 without a builder).
    double system_depth() const;
    // The line's distance of the system from the wall (0 without a line).
    double wall_distance(bool only_when_kept) const;

    orientation_range_list ranges;
    snap_reference reference;
    system_builder2* builder = nullptr;
};

template <class P> class snap_handler_impl : public snap_handler
{
public:
    void set_params(const P& p) { params = p; }
    const P& get_params() const { return params; }

protected:
    P params{};
};

// A wall: at right angles (snapped from 5 degrees), obliquely up to 60
// degrees, or along it; the start keeps the system flush with the wall.
class wall_snap_handler : public snap_handler_impl<wall_snap_params>
{
public:
    wall_snap_handler();
    plan_point snap(double angle) const override;
};

class sloped_wall_snap_handler : public snap_handler_impl<wall_snap_params>
{
public:
    sloped_wall_snap_handler();
    plan_point snap(double angle) const override;
};

class obstacle_snap_handler : public snap_handler_impl<wall_snap_params>
{
public:
    obstacle_snap_handler();
    plan_point snap(double angle) const override;
};

class endside_snap_handler : public snap_handler_impl<endside_snap_params>
{
public:
    endside_snap_handler();
    plan_point snap(double angle) const override;
};

class floorpanel_snap_handler : public snap_handler_impl<floorpanel_snap_params>
{
public:
    floorpanel_snap_handler();
    plan_point snap(double angle) const override;
};

// The free end of a door system: a corner joint at right angles, half the
// system's depth in from its end, or the system continued in line from the
// middle of its end face.
class system_snap_handler : public snap_handler_impl<system_snap_params>
{
public:
    system_snap_handler();
    plan_point snap(double angle) const override;
};

// No target: every multiple of 45 degrees snaps within 5 degrees, any other direction stays.
class free_snap_handler : public snap_handler
{
public:
    free_snap_handler();
    plan_point snap(double angle) const override;
};

wall_snap_handler* get_wall_snap_handler();
sloped_wall_snap_handler* get_sloped_wall_snap_handler();
obstacle_snap_handler* get_obstacle_snap_handler();
endside_snap_handler* get_endside_snap_handler();
floorpanel_snap_handler* get_floorpanel_snap_handler();
system_snap_handler* get_system_snap_handler();
free_snap_handler* get_free_snap_handler();
// Destroys the handlers that were made (when the plug-in is unloaded).
void release_snap_handlers();

} // namespace zel::doors
