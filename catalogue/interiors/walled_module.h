// zel::walled_module: the cabinet section between two side panels of a
// walled interior, the box into which shelves, rods, drawers, back panel,
// plinth and the other interior parts go. Every line's module class and the
// corner module derive from it. It keeps the ids of its two side panels, its
// internal width, its filling variants, the free width and depth at a point
// for the parts placed in it, the relations between its parts, its fit under
// sloped ceilings and its stability, room and blocking checks. The interior
// framework owns this class and its operation names.
//
// Module frame: x from the inner face of the left side panel, y from the
// module's bottom, z from the back.
#pragma once

#include "catalogue/carcass/carcass_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/part_base/slope_record.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/line.h"

#include <string>
#include <utility>
#include <vector>

namespace zel {

class backpanel;
class interior_grip;
class module_internal_side;
class module_side;
class shelf;
class steel_shelf;

// A front that reaches over a side panel: its lower and upper level and the
// variable-size drawer or turning door it belongs to.
struct front_height_range
{
    int lower = 0;
    int upper = 0;
    object* part = nullptr;
};

class walled_module : public carcass_module
{
public:
    explicit walled_module(translation_repository* repository);

    // Error outline: in error state bit 1 two red diagonals over the front
    // (at the back-panel space), in bit 2 a red box of the module's size;
    // both in the 2D views' line category.
    void recalc_primitives() override;
    void do_publish(unsigned flags) override;
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;

    // Settles the parts (shelves behind fronts, duplicates, depths), then
    // checks stability ("ERR_MODULE_UNSTABLE", state 1, also on the back
    // panel) and the floor corners against the room ("ERR_NOT_IN_ROOM",
    // state 2), and fits the module under the slopes.
    void calc_env_dependencies() override;
    // Side ids, internal width (the width when absent), manual height and
    // the slope variant (written only when not 0); reading marks the slope
    // fit and the shelf depths for the next check.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // Deleting an internal side closes the gap it leaves; deleting a
    // distancing side, the back panel or a drawer-box blende refits the
    // parts; a shelf lets the internal sides stand on what is left; a glass
    // inset lets the glass shelf tops re-adapt; a variable drawer or front
    // clears the parts between the old and the new top drawer level of the
    // interior; a side light set tells the side lighting ("LIGHT_REMOVED").
    bool delete_child(object* child) override;
    // Set that dimension; the height is fitted again.
    void set_width(int width) override;
    void set_depth(int depth) override;
    // Lock changes of a turning door refit the shelves; a back mirror marks
    // the shelf depths; a back panel turning to its line's colour group drops
    // the shelf lights and fixes the LED strips' wire sides.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // The line's name and the translation of "ODN_WALLED_MODULE".
    std::string get_display_name() const override;
    // The interior parts a module holds (see walled_module_accepted_class_ids).
    bool accept_object(object* o) override;
    // The height the module can take below the interior's top and the room's
    // ceiling and slopes, keeping the line's clearance.
    int adapt_to_parent_interior(const vector3<int>& size) override;
    // The internal width follows the width before the parts are refitted;
    // then the sloped shelf follows the new size.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // A moved module reaches up to its interior's top again, unless its
    // height was set by hand; its height is then fitted under the room.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    // Drawer fronts turning onlaying or inlaying place the plinths again; no
    // onlaying drawers any more clears the raster switch height.
    void on_set_flag(const std::string& name, bool removed) override;
    // The top construction shelf's level; it stays at least 320 below the
    // sloped shelf.
    int get_max_height(int room_height) const override;
    // rebuild_filling without steel shelves.
    void fill(int room_height, bool with_back_panel) override;
    // Builds the filling variant of the kind: 2 to 5 variants a to d, any
    // other the default filling.
    void on_contents_changed(int kind, int room_height, const vector3<int>& point) override;
    // Visits as a walled module when the visitor handles that class.
    bool accept(visitor& v, bool go_up) override;

    // A line part of the kind walled_module (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::walled_module || carcass_module::is_line_part(kind);
    }

    // ---- Virtual operations after module's, in slot order ----

    // The standard filling: plinth, bottom and top shelf, construction shelves
    // on the raster, back panel; the variants add rods or drawers. Plinths,
    // back panels, rods and hangers come from the object factory.
    virtual void build_default_filling(int room_height, bool with_back_panel, bool steel_shelves);
    // Without the construction shelves between the bottom and the top shelf.
    virtual void build_default_filling_simple(int room_height, bool with_back_panel);
    // One rod under the hat shelf (or under the top shelf when that is close).
    virtual void build_filling_variant_a(int room_height, bool with_back_panel);
    // Two rods.
    virtual void build_filling_variant_b(int room_height, bool with_back_panel);
    // One lower rod.
    virtual void build_filling_variant_c(int room_height, bool with_back_panel);
    // Three drawers, shelves above.
    virtual void build_filling_variant_d(int room_height, bool with_back_panel);
    virtual void rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves);
    // Empties the module except its carcass: back panels, plinths, protected
    // parts and the bottom and top shelves stay.
    virtual void clear_filling();
    shelf* create_shelf() override = 0;
    // The parent when it is a walled interior (walled_lookups.cpp).
    object* get_walled_run() const override;
    // Without an error of its own the module shows its run's (a run reaching
    // above a ceiling lowered after it was placed).
    const object* get_shown_error_holder() const override { return get_walled_run(); }
    virtual steel_shelf* create_steel_shelf() = 0;
    virtual variable_size_drawer* create_variable_size_drawer() = 0;
    // Only shelves, plinths and back panels.
    virtual bool check_children() const;
    // Spreads the shelves evenly from the base height up to the top
    // construction shelf's level; the lowest becomes the bottom shelf.
    virtual void distribute_shelves();
    // Applies the current size again (the height is fitted again).
    virtual void recalc_height();
    // At a level: (usable depth, rear offset) under the slopes.
    std::pair<double, double> get_depth_under_slope(int level) override;
    // The highest level at which a shelf of the line's minimum depth fits
    // under the slope.
    virtual int get_max_min_depth_shelf_level();
    // The height up to which the module's inside is free under a sloped
    // ceiling, taken at the module's depth less the line's depth; the
    // module's height where no slope cuts it or without a line policy. The
    // line policies' top-shelf rule (adjust_top_shelf) reads it.
    virtual int get_top_under_slope() = 0;
    // Re-lays the module's shelves onto its raster after a size change (the
    // sloped shelf's slopes and lowest point included); the size hook runs it
    // before adjust_top_shelf.
    virtual void update_shelf_raster() = 0;
    // Free width (left x, right x) at a point, between the module's dividers.
    std::pair<int, int> get_internal_x_range(const vector3<int>& point) const override;
    std::pair<object*, object*> get_internal_x_range_alt(const vector3<int>& point) const override;
    virtual std::pair<object*, object*>
    get_internal_x_range_ext(const vector3<int>& point, const std::vector<std::string>& class_ids) const;
    // Depth less the policy's front inset.
    int get_usable_depth() const override;
    virtual bool allows_contents() const;
    // Each onlaying drawer front reaches wide over a side panel, or narrow
    // where a neighbour's front of overlapping height, another drawer or a
    // door shares that edge.
    virtual void update_front_overlaps();
    // The onlaying drawer fronts and turning doors that reach over side 0
    // (left) or 1 (right).
    virtual std::vector<front_height_range> get_fronts_over_side(int side) const;
    // Raises the module (and its interior when lower) to the interior's new
    // common drawer level, snapped onto the module raster.
    virtual void apply_drawer_level(int old_level, int new_level);
    // Deletes shelves between two levels within [left x, right x], then the
    // drawer boxes, file drawers and shoe shelves below the higher level.
    virtual void remove_drawers_in_range(int level1, int level2, int left_x, int right_x);
    // Every shelf applies its size again (its depth follows the module).
    virtual void update_shelf_sizes();
    virtual void update_shelf_flags();
    virtual void remove_duplicate_shelves();
    // Glass insets re-adapt (and the glass shelf tops under the part below a
    // moved inset); shelves and drawer sub-modules take the groove and
    // in-front flags of the insets that meet them.
    virtual void update_glass_insets();
    virtual bool wants_shelf_below(const variable_size_drawer* drawer) const;
    virtual bool wants_shelf_above(const variable_size_drawer* drawer) const;
    // Push-to-open is all or nothing across the interior: a drawer that got
    // a push-to-open grip (or lost one) hands it to the interior's other drawers.
    void update_push_to_open_grips(variable_size_drawer* drawer, interior_grip* grip) override;
    // Shelves behind the bottom and top edges of the module's turning doors.
    virtual void update_shelf_flags_2();
    int get_total_height() const override;
    // Of this module, then of its left and its right neighbour.
    std::vector<variable_size_drawer*> collect_variable_drawers() override;
    std::vector<turning_door*> collect_turning_doors() override;
    std::vector<object*> collect_extra_objects() override;
    // This module, then its left and right neighbour when they are walled modules.
    virtual std::vector<walled_module*> collect_linked_modules();
    // collect_linked_modules, for the parts that ask a carcass_module.
    std::vector<carcass_module*> collect_linked_carcass_modules() override;
    // Fits the module's own box and its column up to the interior's top
    // under the room's slopes.
    virtual void fit_under_slopes();
    virtual bool has_slope();
    // The sloped turning-door variant is on while a door reaches above the module.
    void update_slope_flag() override;
    // Places and checks the module's one sloped shelf; the shelf reports
    // "ERR_STRAIGHT_LENGTH_TOO_SMALL", "ERR_SLOPED_LENGTH_TOO_SMALL" or
    // "ERR_SHELF_SECTIONS_NOT_DEEP_ENOUGH_FOR_WIDTH" (state 1).
    virtual void update_sloped_shelf();
    // The column's slope on side 0 or 1 measured from the module's inner edge.
    virtual slope_record get_slope_record(int side);
    // Every back panel applies its size again.
    virtual void update_backpanels();
    // The stability answer (enough construction shelves for the back panel).
    virtual bool count_shelves() const;

    // ---- Non-virtual operations ----

    module_side* get_left_side() const override;
    module_side* get_right_side() const override;
    void set_left_side(module_side* side);
    void set_right_side(module_side* side);
    int get_internal_width() const override;
    void set_internal_width(int width);
    bool is_manual_height() const;
    void set_manual_height(bool value);
    slope_record get_slope_info(int side) const override;
    slope_record get_own_slope_info(int side) const;
    int get_slope_variant() const;
    void set_slope_variant(int variant);
    bool is_sloped_door_variant_active() const override;
    bool slope_angles_allowed() const;
    // 90 plus the slope's angle in degrees, 90 without slope.
    double get_slope_angle(int side) const override;
    int get_sloped_shelf_level() const;
    // Slope angles this close to the line's limits still count as within them.
    static constexpr double slope_angle_tolerance = 0.05;
    int get_part_depth(const vector3<int>& point) const override;
    // Depth less the back-panel space and the front inset.
    int get_depth_for_range(int left_x, int right_x) const override;
    shelf* find_shelf_at(const vector3<int>& point) const override;
    shelf* find_shelf_at_position(const vector3<int>& point) const override;
    // Free width at a point between the children whose class id is listed.
    std::pair<int, int> get_internal_x_range_by_class(const vector3<int>& point,
                                                      const std::vector<std::string>& class_ids) const override;
    std::vector<backpanel_base*> collect_backpanels() const;
    void move_internal_side(module_internal_side* side, const vector3<int>& position) override;
    void close_internal_side_gap(const vector3<int>& position, const vector3<int>& size);
    // Every internal side stands on the level it asks for, keeping its top.
    void refit_internal_sides();
    // Objects of other interiors or of the room that collide with the module
    // and that the conflict check does not let pass put it in error state 4
    // ("ERR_OBJECT_BLOCKED").
    void check_module_blocked();

protected:
    // Whether the four corners of the module's floor lie in the room or on a
    // wall; true outside an object space.
    bool floor_corners_in_room() const;
    // The height ranges of the given drawers' fronts and of the turning doors
    // that reach over a side (0 left, 1 right).
    std::vector<front_height_range> fronts_over_side(int side,
                                                     const std::vector<variable_size_drawer*>& drawers) const;

    // The slope records, for the fitting of a line's module.
    slope_fit& own_slope_fit() { return m_own_slope_fit; }
    slope_fit& column_slope_fit() { return m_column_slope_fit; }

private:
    // A clone of the shelf template at a position, added, and settled in
    // the module when asked.
    shelf* place_shelf(const shelf* prototype, const vector3<int>& position, bool settle = true);
    // A new rod with its hanger hung under a shelf; false when none is made.
    bool hang_rod(shelf* on);
    // A rod under the rod shelf when there is one, and shelves at the spacing
    // from there (or from the top) up to the module's height.
    void rod_and_shelves_above(shelf* rod_shelf, int top, int spacing, int offset, const shelf* prototype);

    std::string m_left_side_id;
    std::string m_right_side_id;
    int m_internal_width = 0;
    bool m_manual_height = false;
    bool m_slope_fit_pending = true;
    int m_slope_variant = 0;
    int m_sloped_shelf_level = 0;
    slope_fit m_own_slope_fit;
    slope_fit m_column_slope_fit;
    primitives::line m_error_line_1;
    primitives::line m_error_line_2;
    primitives::box m_error_box;
};

// The levels of the construction shelves between the bottom and the top shelf
// of the standard filling: base height + i * spacing for i = 1 .. n, with
// n = floor((height - (shelf offset + base height)) / spacing + 0.5) - 1
// (none when n < 1 or the spacing is not positive).
std::vector<int> raster_shelf_levels(int height, int base_height, int shelf_offset, int spacing);
// The levels of count shelves spread evenly over span from base: base + i *
// (span / (count - 1)), integer division; the single level base for one shelf.
std::vector<int> distributed_shelf_levels(int count, int base, int span);
// The nearest walled module above the object, or null (walled_lookups.cpp).
walled_module* find_walled_module(object* o);

class drawer_box;
class drawer_box_blende;
class drawer_sub_module;
class drawer_sub_module_v2;
class lift;
class pull_shelf;
class rod;
class shoe_rack;
class under_shelf_object;
class variable_size_drawer_blende;

// Refits the parts of a walled module after its size changed, part class by
// part class; each line's module answers its own visitor derived from this
// one. Parts that no longer fit are marked for deletion; the owner of the
// loop destroys them. The sizes keep their widths in whole millimetres.
class walled_module_resize_visitor : public module_resize_visitor,
                                     public base_visitor<shelf>,
                                     public base_visitor<pull_shelf>,
                                     public base_visitor<backpanel_base>,
                                     public base_visitor<drawer_box>,
                                     public base_visitor<variable_size_drawer>,
                                     public base_visitor<variable_size_drawer_blende>,
                                     public base_visitor<drawer_box_blende>,
                                     public base_visitor<drawer_sub_module>,
                                     public base_visitor<drawer_sub_module_v2>,
                                     public base_visitor<rod>,
                                     public base_visitor<shoe_rack>,
                                     public base_visitor<lift>,
                                     public base_visitor<interior_object>,
                                     public base_visitor<module_internal_side>,
                                     public base_visitor<turning_door>,
                                     public base_visitor<under_shelf_object>
{
public:
    void set_old_size(const vector3<int>& size) override;
    void set_new_size(const vector3<int>& size) override;

    void visit(shelf& part) override;
    void visit(pull_shelf& part) override;
    void visit(backpanel_base& part) override;
    void visit(drawer_box& part) override;
    void visit(variable_size_drawer& part) override;
    void visit(variable_size_drawer_blende& part) override;
    void visit(drawer_box_blende& part) override;
    void visit(drawer_sub_module& part) override;
    void visit(drawer_sub_module_v2& part) override;
    void visit(rod& part) override;
    void visit(shoe_rack& part) override;
    void visit(lift& part) override;
    void visit(module_internal_side& part) override;
    void visit(turning_door& part) override;
    void visit(under_shelf_object& part) override;
    void visit(interior_object& part) override;

    walled_module* get_walled_module() const;
    // The depth a part gets between two x after the resize: the new depth
    // less the policy's front inset.
    int get_new_usable_depth(int left_x, int right_x) const;

private:
    // Widens a part by the change of the module's width and places it again.
    void widen_and_replace(interior_object& part);
};

class corner_module;

// Moves the top shelf of a module after a change of its height (only the two
// heights of the sizes are read); the second form does the same for the
// corner shelves of a corner module.
void adjust_top_shelf(walled_module* m, const vector3<int>& old_size, const vector3<int>& new_size);
void adjust_top_corner_shelf(corner_module* m, const vector3<int>& old_size, const vector3<int>& new_size);

} // namespace zel
