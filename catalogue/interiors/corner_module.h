// zel::corner_module: the L-shaped walled module that joins two walled
// interiors meeting at a room corner. The full width and depth form its outer
// square; the left and right depths give the depths of its two legs. It
// carries corner shelves, corner back panels, a corner side that can be
// extended to carry a back panel on the other face, and moves its corner
// parts when the leg depths change. Every line's corner module derives from
// it. The interior framework owns this class and its operation names.
#pragma once

#include "catalogue/interiors/walled_module.h"
#include "graphics/primitives/extruded_polygon.h"

namespace zel {

class backpanel_base;
class corner_module_resize_visitor;
class corner_shelf;
class corner_side;
class plinth;
class rod;

class corner_module : public walled_module, public carcass_corner
{
public:
    explicit corner_module(translation_repository* repository);

    // ---- Overrides of the walled module's operations ----

    bool is_corner_module() const override { return true; }
    const carcass_corner* get_corner() const override { return this; }
    // create_corner_shelf.
    object* create_corner_shelf_part() override;

    // The L-shaped outline of the floor, as high as the module.
    void recalc_primitives() override;
    // The walled module's primitives and, in an error state, the outline.
    void do_publish(unsigned flags) override;
    // The outline turns red in an error state and black again after it.
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;

    // The walled module's keys and "left_depth", "right_depth",
    // "left_shift_depth", "right_shift_depth", "std_width", "type",
    // "extended_corner_side", "plinth_at_front".
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // A corner module never shows the cross marker.
    bool check_standard_width() override;
    // The height under the ceiling at the six corners of the L-shaped floor
    // (the lowest counts), less the clearance; snapped to the line when it
    // adapts side positions.
    bool adapt_size(vector3<int>& size) override;
    // A back panel is kept only in the orientation of the corner type (0:
    // not turned, 1: turned by 90); one in the other orientation is marked
    // for deletion and the extended corner side stands in for it.
    bool do_add_object(object* child, bool& handled) override;
    // Too high for the run beside it (state 1), a floor corner outside the
    // room (state 2, "ERR_NOT_IN_ROOM").
    void calc_env_dependencies() override;
    bool allow_delete(const vector3<double>& view_direction) const override;
    // Visits as a corner module, else (going up) as a walled module.
    bool accept(visitor& v, bool go_up) override;
    // Corner shelves, plinths, back panels, shelves, rods, racks, wall-mounted
    // objects and corner sides.
    bool accept_object(object* o) override;
    // A back panel goes with the walled module's rule and the side panels'
    // back-panel flags follow; the corner side is not deleted, only the
    // extended corner side is cleared.
    bool delete_child(object* child) override;
    // The shift depths follow the neighbour interiors, the shelves stay
    // under the new height, the slopes are fitted again and every part is
    // refitted to the new size and leg depths.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Both legs as boxes from the origin.
    std::vector<collision_box> get_collision_boxes() const override;
    // Only corner shelves, plinths, corner sides and back panels.
    bool check_children() const override;
    // A slope on side 0, 1, 5 or 4 of the module's own fit.
    bool has_slope() override;
    // A corner module has no sloped shelf.
    void update_sloped_shelf() override;
    // Every back panel applies its size again; then the corner parts are
    // fitted under the slopes.
    void update_backpanels() override;
    std::pair<int, int> get_internal_x_range(const vector3<int>& point) const override;
    bool is_toplevel_objecttype() const override;
    // The line's name and "ODN_CORNER_CABINET".
    std::string get_display_name() const override;
    // Once read, the parts are fitted to the module's size and leg depths.
    void on_xml_read(const version& application, const version& collection) override;
    // Remarks are placed against the two leg boxes, 600 in front of them.
    bool use_detailed_collision_boxes_for_remarks() const override;
    int get_remark_detailed_collision_box_front_offset() const override;
    // The module's own variable drawers (with their front overlaps) and
    // turning doors that reach over the side.
    std::vector<front_height_range> get_fronts_over_side(int side) const override;
    // The corner shelves ("qrv_corner_shelf", anywhere below the module)
    // spread evenly from the base height up to the top construction shelf's
    // level; a single one stands at the base height.
    void distribute_shelves() override;

    // ---- Virtual operations after walled_module's, in slot order ----

    // Hands every part to the module's resize visitor with the old and new
    // leg depths (the size stays).
    virtual void prepare_resize_visitor(int old_left_depth, int old_right_depth, int new_left_depth,
                                        int new_right_depth);
    // Every child, in id order, accepts the visitor; then the corner parts
    // are fitted under the slopes.
    virtual void visit_children(visitor& v);
    // The corner side takes the height the slopes leave it; a corner shelf
    // that a slope cuts over one of its legs goes down (onto the raster when
    // the module's heights are on it) until the slope passes over it, and is
    // marked for deletion when that would take it below the base height.
    virtual void fit_corner_under_slopes();
    // A new back panel from the object factory ("qrv_backpanel").
    virtual backpanel_base* create_backpanel();
    virtual int get_corner_option_a() const;
    virtual int get_corner_option_b() const;
    virtual bool allows_corner_shelf() const;
    // The filling of a new corner module: the corner side, the plinths of
    // both legs when the line builds a standard filling, and corner shelves
    // at the base height, at the top and on the raster between.
    virtual void build_corner_filling(int room_height);
    // The levels of the filling's corner shelves: the base height, the top
    // and the raster between.
    virtual std::vector<int> get_corner_filling_levels(int room_height) const;
    // For type 0 the left flag is the extended corner side and the right one
    // the back panel; for other types the other way round (the back panel
    // then turned by 90).
    virtual void set_extended_corner_side(bool left, bool right);
    virtual corner_shelf* create_corner_shelf();
    int get_corner_side_width() const override;
    bool has_extended_side_backpanel() const override;
    virtual int get_right_total_depth() const;
    virtual int get_left_total_depth() const;
    virtual int get_left_corner_width() const;
    virtual int get_right_corner_width() const;
    virtual int get_info_depth_a() const;
    virtual int get_info_depth_b() const;
    virtual int get_max_left_depth() const;
    virtual int get_max_right_depth() const;

    // ---- Non-virtual operations ----

    int get_left_depth() const override;
    void set_left_depth(int depth);
    int get_right_depth() const override;
    void set_right_depth(int depth);
    int get_left_shift_depth() const override;
    int get_right_shift_depth() const override;
    int get_left_shift_depth_total() const override;
    int get_right_shift_depth_total() const override;
    void update_shift_depths();
    void set_std_width(int width);
    int get_corner_type() const override;
    void set_corner_type(int type);
    bool has_extended_corner_side() const override;
    bool has_plinth_at_front() const override;
    void update_side_backpanel_flags() override;
    corner_side* find_corner_side() const;
    // The highest corner shelf below y whose x range contains x.
    corner_shelf* find_corner_shelf_at(int x, int y) const;
    const primitives::extruded_polygon& get_error_outline() const { return m_error_outline; }

protected:
    // The module's resize visitor as a corner module's, ready for this
    // module; null when the line answers none.
    corner_module_resize_visitor* prepared_resize_visitor();
    // The first part of every corner filling: the corner side laid and
    // fitted under the slopes, and the plinths of both legs when the line
    // builds a standard filling. Nothing without a line policy.
    void add_corner_side_and_plinths();

private:
    int m_left_depth = 4520;
    int m_right_depth = 4520;
    int m_left_shift_depth = 0;
    int m_right_shift_depth = 0;
    int m_std_width = 10820;
    int m_type = 0;
    bool m_extended_corner_side = false;
    bool m_plinth_at_front = false;
    primitives::extruded_polygon m_error_outline;
    // Set while visit_children runs: a part deleted by the visit does not
    // start another refit.
    bool m_visiting = false;
};

// The nearest corner module among an object's ancestors, or null.
corner_module* find_parent_corner_module(const object* o);

class turning_door;

// Refits the parts of a corner module after its size or leg depths changed.
// Parts that no longer fit are deleted (corner shelves) or marked for
// deletion (the others).
class corner_module_resize_visitor : public walled_module_resize_visitor,
                                     public base_visitor<corner_shelf>,
                                     public base_visitor<corner_side>,
                                     public base_visitor<plinth>
{
public:
    using walled_module_resize_visitor::visit;

    // The shelf takes the new floor less the shift depths and the new leg
    // depths less the front inset; deleted when it no longer fits in height.
    void visit(corner_shelf& part) override;
    // Turned by 90 for a type other than 0; placed again in the module.
    void visit(backpanel_base& part) override;
    // Runs the other way in the corner; placed again.
    void visit(rod& part) override;
    void visit(plinth& part) override;
    // Stands across the leg of the long sub-shelves, as high as the module.
    void visit(corner_side& part) override;
    // Turns between 0 and 90 while the corner type changes; placed again
    // unless the module is being read.
    void visit(turning_door& part) override;

    void set_old_left_depth(int depth) { m_old_left_depth = depth; }
    void set_old_right_depth(int depth) { m_old_right_depth = depth; }
    void set_new_left_depth(int depth) { m_new_left_depth = depth; }
    void set_new_right_depth(int depth) { m_new_right_depth = depth; }
    void set_left_shift_depth(int depth) { m_left_shift_depth = depth; }
    void set_right_shift_depth(int depth) { m_right_shift_depth = depth; }
    int get_new_left_depth() const { return m_new_left_depth; }
    int get_new_right_depth() const { return m_new_right_depth; }
    int get_left_shift_depth() const { return m_left_shift_depth; }
    int get_right_shift_depth() const { return m_right_shift_depth; }

private:
    corner_module* get_corner_module() const;

    int m_old_left_depth = 0;
    int m_old_right_depth = 0;
    int m_new_left_depth = 0;
    int m_new_right_depth = 0;
    int m_left_shift_depth = 0;
    int m_right_shift_depth = 0;
};

} // namespace zel
