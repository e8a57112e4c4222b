// zel::adapt_position_visitor: snaps the point at which the user places an
// interior or a free-standing element to the edge of the footprint of an
// object already standing there. The caller shows it the candidate objects
// whose footprint contains the point; it keeps the best snap. The lines'
// position visitors derive from it. The interior framework owns this class
// and its operation names.
#pragma once

#include "graphics/vector3.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/space/xz_bounds.h"

namespace zel {

class object;
class sized_object;
class wall_panel_std;

class adapt_position_visitor : public visitor,
                               public base_visitor<sized_object>,
                               public base_visitor<wall_panel_std>
{
public:
    // ---- Virtual operations after visitor's, in slot order ----

    // One snap attempt against an object; updates the best distance and the result point.
    virtual void adapt(object* v, bool free_sides, bool attract) = 0;
    // Offers every top-level sized object whose footprint holds the query point.
    virtual void collect_candidates() = 0;
    virtual void visit_sized_object(sized_object& v) = 0;
    virtual void visit_wall_panel_std(wall_panel_std& v) = 0;

    // ---- Non-virtual operations ----

    void run(object* v, bool free_sides);
    bool get_free_bounds(object* v, xz_bounds& bounds) const;
    void set_query_point(const vector3<int>& point);
    vector3<int> get_query_point() const;
    void set_object_position(const vector3<int>& position);
    vector3<int> get_object_position() const;
    void set_result_point(const vector3<int>& point);
    vector3<int> get_result_point() const;
    void set_requested_point(const vector3<int>& point);
    vector3<int> get_requested_point() const;
    void set_best_distance(double distance);
    double get_best_distance() const;
    void set_context_object(object* context);
    object* get_context_object() const;
    void set_reference_object(sized_object* reference);
    sized_object* get_reference_object() const;
};

} // namespace zel
