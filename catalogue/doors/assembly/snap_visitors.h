// The two searches of the door-system tool over the room: the start search
// picks the snap handler for what lies under the mouse and writes the
// builder's end record 0; the end search finds what the drawn centre line
// runs into and writes the builder's end point 1 and, for most targets, its
// end record 1. Targets compete by priority (walls, wall obstacles, end
// sides and door-system ends 30, floor panels and guides 20, other objects
// 10); within the snap radius a higher priority always wins, among equal
// ones the nearer. Also the plan geometry of walls and obstacle sides that
// the builder's analyses share, and the clipping of the drawn line at the
// walls. Lengths are tenths of a millimetre, angles degrees.
#pragma once

#include "catalogue/doors/assembly/snap_handlers.h"
#include "modelbase/objects/visitor.h"

namespace zel {
class end_side;
class floor_panel;
class guide;
class interior;
class object_space;
class placebox;
class sized_object;
class wall;
class wall_obstacle;
} // namespace zel

namespace zel::doors {

// Both searches look this far (200 mm).
inline constexpr double snap_radius = 2000.0;

class snap_visitor : public visitor,
                     public base_visitor<wall>,
                     public base_visitor<end_side>,
                     public base_visitor<floor_panel>,
                     public base_visitor<system>,
                     public base_visitor<wall_obstacle>,
                     public base_visitor<sized_object>,
                     public base_visitor<placebox>
{
public:
    snap_visitor(const plan_point& point, double radius, system_builder2* builder);
    ~snap_visitor() override;

    void visit(wall& w) override;
    void visit(end_side& e) override;
    void visit(floor_panel& f) override;
    void visit(system& s) override;
    void visit(wall_obstacle& o) override;
    void visit(sized_object& o) override;
    void visit(placebox& b) override;
    virtual void visit_guide(const guide& g);

    snap_handler* get_handler() const { return m_handler; }
    double get_limit(unsigned priority) const;

private:
    bool take(double distance, unsigned priority);
    // The target's handler with its reference and parameters; end record 0.
    template <class P>
    void choose(snap_handler_impl<P>* h, const snap_reference& r, const P& params, const wall_space_end& end);

    plan_point m_point;
    double m_best;
    double m_radius;
    snap_handler* m_handler = nullptr;
    unsigned m_priority = 0;
    system_builder2* m_builder;
};

class directed_snap_visitor : public visitor,
                              public base_visitor<wall>,
                              public base_visitor<end_side>,
                              public base_visitor<floor_panel>,
                              public base_visitor<system>,
                              public base_visitor<wall_obstacle>,
                              public base_visitor<interior>,
                              public base_visitor<sized_object>,
                              public base_visitor<placebox>
{
public:
    // u: the unit direction of the drawn line, which ends at the point.
    directed_snap_visitor(const plan_point& point, const plan_point& u, double radius, system_builder2* builder);
    ~directed_snap_visitor() override;

    void visit(wall& w) override;
    void visit(end_side& e) override;
    void visit(floor_panel& f) override;
    void visit(system& s) override;
    void visit(wall_obstacle& o) override;
    // A walled interior: its front and back lines and the door lines a
    // line's door offset before and behind it; any other interior as a
    // sized object.
    void visit(interior& i) override;
    void visit(sized_object& o) override;
    void visit(placebox& b) override;
    virtual void visit_guide(const guide& g);

    bool has_found() const { return m_found; }
    double get_limit(unsigned priority) const;

private:
    // Takes a candidate at distance δ with priority p when δ < get_limit(p):
    // best distance, priority, found, and the builder's end point 1.
    bool take(double distance, unsigned priority, const plan_point& end_point);
    // A wall or obstacle side found parallel behind the line: priority 30 at distance 0.
    void take_parallel_end(wall_snap_params& params);
    double parallel_spacing() const;
    // The relative angle of the line to an object of rotation rot.
    double relative(double rot) const;
    // The face lines of a sized object, tried against the given priority.
    void try_line(const object& o, const plan_point& a, const plan_point& b, unsigned priority,
                  const plan_point& offset);

    plan_point m_point;
    plan_point m_u;
    double m_best;
    double m_radius;
    bool m_found = false;
    system_builder2* m_builder;
    unsigned m_priority = 0;
};

// The handler for a system that starts at the mouse point (never null); its
// reference, parameters and builder are set, and end record 0 is written
// when the target has one.
snap_handler* find_start_handler(object_space& space, const plan_point& mouse, system_builder2* builder);
// The walls of the room, then every object of the space without a parent.
void visit_room_objects(object_space& space, visitor& v);
// Every guide of the space to the visitor's guide visit.
void visit_guides(object_space& space, snap_visitor& v);
void visit_guides(object_space& space, directed_snap_visitor& v);
// The end of the segment, or the first wall it meets more than 100 mm from its start.
plan_point clip_at_walls(const object_space& space, const geometry::line_segment& segment);

// The end records of kinds 2, 3 and 1.
wall_space_end make_endside_end(const endside_snap_params& p);
wall_space_end make_floorpanel_end(const floorpanel_snap_params& p);
wall_space_end make_system_end(const system_snap_params& p);

// ---- Plan geometry of walls and obstacle sides ----

// The distance of a plan point from the object's footprint (0 inside).
double distance2d(const plan_point& p, const sized_object& o);
// 0 front (y = 0), 1 right (x = W), 2 left (x = 0), 3 back (y = D), by the footprint's diagonals.
int obstacle_side_of(const plan_point& p, const wall_obstacle& o);
// The point's local x in the wall, held to 0 … the wall's width.
double position_along_wall(const plan_point& p, const wall& w);
plan_point project_on_obstacle_side(const plan_point& p, const wall_obstacle& o);
snap_reference wall_reference(const wall& w, double position);
snap_reference obstacle_reference(const wall_obstacle& o, const plan_point& p);
geometry::line_segment wall_front_segment(const wall& w);
geometry::line_segment obstacle_side_segment(const wall_obstacle& o, int side);
// Where a system's centre line ends at a wall met at the relative angle rel.
plan_point wall_end_point(const wall& w, double position, double rel, double depth);
plan_point obstacle_end_point(const wall_obstacle& o, int side, double position, double rel, double depth);
// No wall attachment, side panel or neighbour at the end (0 left, 1 right).
bool system_end_is_free(const system& s, int end);

} // namespace zel::doors
