// zel::adapt_position_visitor: snaps the point at which the user places an
// interior or a free-standing element to the edge of the footprint of an
// object already standing there. The caller shows it the candidate objects
// whose footprint contains the point; it keeps the best snap. The lines'
// position visitors derive from it. The interior framework owns this class
// and its operation names.
//
// Calling order of a placing routine: set the reference and the context
// object; set the best distance to 2147483647.0; set the result and the
// query point to the position found so far, the object position to the
// placed object's present position and the requested point to the position
// first asked for; offer the candidates (collect_candidates or a loop of its
// own with the same test); read the result point.
#pragma once

#include "graphics/vector3.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/space/xz_bounds.h"

namespace zel {

class box_obstacle;
class floor_panel;
class object;
class sized_object;
class wall_panel_std;

class adapt_position_visitor : public visitor,
                               public base_visitor<sized_object>,
                               public base_visitor<wall_panel_std>
{
public:
    // The four points at (0, 0, 0), no context and no reference object.
    adapt_position_visitor() = default;

    // ---- Virtual operations after visitor's, in slot order ----

    // One snap attempt against v: the query point moves onto an edge of v's
    // footprint (free_sides: only an edge with no wall right at it; attract:
    // onto every edge within the attract distance). The result point and
    // the best distance change only when the attempt comes strictly nearer.
    virtual void adapt(object* v, bool free_sides, bool attract);
    // Offers every top-level sized object of the context object's design
    // whose footprint holds the query point: it visits itself, or, when it
    // takes no visitor of this kind, is visited as a sized object.
    virtual void collect_candidates();
    // Snaps to a sized object's edges, free sides only.
    virtual void visit_sized_object(sized_object& v);
    // Wall panels do not snap.
    virtual void visit_wall_panel_std(wall_panel_std& v);

    void visit(sized_object& v) override { visit_sized_object(v); }
    void visit(wall_panel_std& v) override { visit_wall_panel_std(v); }

    // ---- Non-virtual operations ----

    // adapt without attraction.
    void run(object* v, bool free_sides);
    // The free floor around v's footprint, in v's frame: a bound beyond the
    // footprint's edge means nothing stands right at that edge. False (and
    // unbounded) when v is no sized object or stands in no design.
    bool get_free_bounds(object* v, xz_bounds& bounds) const;
    // Whether the world point lies on the footprint of o (edges included).
    static bool footprint_holds(const sized_object& o, const vector3<int>& point);

    void set_query_point(const vector3<int>& point) { m_query_point = point; }
    vector3<int> get_query_point() const { return m_query_point; }
    void set_object_position(const vector3<int>& position) { m_object_position = position; }
    vector3<int> get_object_position() const { return m_object_position; }
    void set_result_point(const vector3<int>& point) { m_result_point = point; }
    vector3<int> get_result_point() const { return m_result_point; }
    void set_requested_point(const vector3<int>& point) { m_requested_point = point; }
    vector3<int> get_requested_point() const { return m_requested_point; }
    void set_best_distance(double distance) { m_best_distance = distance; }
    double get_best_distance() const { return m_best_distance; }
    void set_context_object(object* context) { m_context = context; }
    object* get_context_object() const { return m_context; }
    void set_reference_object(sized_object* reference) { m_reference = reference; }
    sized_object* get_reference_object() const { return m_reference; }

private:
    vector3<int> m_query_point;
    vector3<int> m_object_position;
    vector3<int> m_result_point;
    vector3<int> m_requested_point;
    double m_best_distance = 2147483647.0;
    object* m_context = nullptr;
    sized_object* m_reference = nullptr;
};

// The interior framework's visitor, the base of every line's: sized objects
// snap on their free sides, box obstacles on every side within the attract
// distance, floor panels not at all.
class adapt_interior_position_visitor : public adapt_position_visitor,
                                        public base_visitor<box_obstacle>,
                                        public base_visitor<floor_panel>
{
public:
    using adapt_position_visitor::visit;

    void visit_sized_object(sized_object& v) override;
    virtual void visit_box_obstacle(box_obstacle& v);
    virtual void visit_floor_panel(floor_panel& v);

    void visit(box_obstacle& v) override { visit_box_obstacle(v); }
    void visit(floor_panel& v) override { visit_floor_panel(v); }
};

} // namespace zel
