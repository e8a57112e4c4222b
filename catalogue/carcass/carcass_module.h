// zel::carcass_module: what the carcass parts, the interior fittings, the
// drawers and the turning doors ask of the walled module they stand in: the
// free width and depth at a point, the slopes over it, the shelves in it and
// the moves of its internal sides, the doors and drawers in it and beside it.
// The parts find their module through this class, so that they need not know
// the interior framework above them; catalogue/interiors/walled_module.h
// implements it (every walled module is one).
//
// Module frame: x from the inner face of the left side panel, y from the
// module's bottom, z from the back.
#pragma once

#include "catalogue/part_base/module.h"
#include "catalogue/part_base/slope_record.h"
#include "graphics/vector3.h"

#include <string>
#include <utility>
#include <vector>

namespace zel {

class carcass_module;
class interior_grip;
class interior_object;
class module_internal_side;
class object;
class shelf;
class turning_door;
class variable_size_drawer;

// What the parts ask of a corner module, which joins two runs meeting at a
// room corner: the depths of its two legs, how far the runs beside it shift
// the backs of the legs, its corner type (0: not turned, 1: turned by 90),
// its corner side and whether its side back panel reaches over the corner.
// catalogue/interiors/corner_module.h implements it.
class carcass_corner
{
public:
    virtual int get_left_depth() const = 0;
    virtual int get_right_depth() const = 0;
    virtual int get_left_shift_depth() const = 0;
    virtual int get_right_shift_depth() const = 0;
    // The shift depths with the back-panel space where the line counts it
    // in: where a shelf in the corner starts on each leg.
    virtual int get_left_shift_depth_total() const = 0;
    virtual int get_right_shift_depth_total() const = 0;
    virtual int get_corner_type() const = 0;
    virtual bool has_extended_corner_side() const = 0;
    virtual int get_corner_side_width() const = 0;
    virtual bool has_extended_side_backpanel() const = 0;
    // The corner module's plinths stand at the very front.
    virtual bool has_plinth_at_front() const = 0;

protected:
    ~carcass_corner() = default;
};

// A board of a corner shelf (catalogue/interiors/corner_parts.h), under which
// a rod hangs: the short board over the corner or the long one along a leg.
class carcass_corner_board
{
public:
    virtual bool is_long_board() const = 0;

protected:
    ~carcass_corner_board() = default;
};

// A corner shelf (catalogue/interiors/corner_parts.h): its short board over
// the corner, or null when it has none.
class carcass_corner_shelf
{
public:
    virtual object* get_short_board() const = 0;
    // Lays out the shelf's boards over the corner and along the legs.
    virtual void create_sub_shelves() = 0;
    // Whether the shelf is one board over the corner and both legs (a
    // continuous corner shelf) rather than a short and a long board.
    virtual bool is_continuous() const = 0;

protected:
    ~carcass_corner_shelf() = default;
};

// What the parts ask of the walled interior that holds their module (the
// module's get_walled_run): whether the run's plinths stand at the very
// front, and its heights worked out again (a back panel put in); of its
// drawers, whether it holds drawers of a front style (onlaying or
// inlaying), the drawer that sets its common drawer level, and the parts
// between an old and a new drawer level cleared from one module; its outer
// side panels.
// catalogue/interiors/walled_interior.h implements it.
class carcass_run
{
public:
    virtual bool has_plinth_at_front() const = 0;
    virtual void update_heights() = 0;
    virtual bool has_drawer_style(bool onlaying) const = 0;
    // The drawer that sets the common level, or null.
    virtual interior_object* apply_common_drawer_raster(object* drawer) = 0;
    // The parts between the old and the new drawer level go, in the module
    // whose drawer was placed or deleted only: no other module of the run
    // changes (nothing without that module).
    virtual void clear_drawer_range(object* old_drawer, object* new_drawer, carcass_module* in_module) = 0;
    // The run's outer side panel at an end (0 the first, 1 the last), or
    // null when it has no sides: a fitting panel attaches beside it.
    virtual interior_object* get_outer_side(int end) const = 0;

protected:
    ~carcass_run() = default;
};

// What the back panels ask of a side panel of their module: its slope
// records at the back and the front, whether no module stands beside it
// towards an end (0 left, 1 right), and the flags that a back panel of the
// module on its left or right leans on it; and of the fitting panels, the
// module beside it. The side is a sized part, whose
// height and depth are its own. catalogue/interiors/module_side.h
// implements it.
class carcass_side
{
public:
    virtual slope_record get_back_slope_record() const = 0;
    virtual slope_record get_front_slope_record() const = 0;
    virtual bool has_no_module_towards(int side) const = 0;
    virtual void set_backpanel_left(bool value) = 0;
    virtual void set_backpanel_right(bool value) = 0;
    // The module beside the side towards 0 (left) or 1 (right), or null.
    virtual module* get_module_towards(int side) const = 0;

protected:
    ~carcass_side() = default;
};

class carcass_module : public module
{
public:
    explicit carcass_module(translation_repository* repository) : module(repository) {}

    // Free width (left x, right x) at a point, between the module's dividers.
    virtual std::pair<int, int> get_internal_x_range(const vector3<int>& point) const = 0;
    // The dividers bounding that free width (null where a side panel bounds it).
    virtual std::pair<object*, object*> get_internal_x_range_alt(const vector3<int>& point) const = 0;
    // Free width at a point between the children whose class id is listed.
    virtual std::pair<int, int> get_internal_x_range_by_class(const vector3<int>& point,
                                                              const std::vector<std::string>& class_ids) const = 0;
    // Depth less the back-panel space and the front inset.
    virtual int get_depth_for_range(int left_x, int right_x) const = 0;
    // That depth for the free width at a point.
    virtual int get_part_depth(const vector3<int>& point) const = 0;
    // The module's internal width, as stored.
    virtual int get_internal_width() const = 0;
    // The slope record of the module's column on that side.
    virtual slope_record get_slope_info(int side) const = 0;
    // At a level: (usable depth, rear offset) under the slopes.
    virtual std::pair<double, double> get_depth_under_slope(int level) = 0;
    // Of the shelves that cover the point's x: the highest one below the
    // point, and the lowest one at or above it (null when there is none).
    virtual shelf* find_shelf_at(const vector3<int>& point) const = 0;
    virtual shelf* find_shelf_at_position(const vector3<int>& point) const = 0;
    // Moves an internal side to a position; the parts beside it follow.
    virtual void move_internal_side(module_internal_side* side, const vector3<int>& position) = 0;
    // A new shelf of the module's line.
    virtual shelf* create_shelf() = 0;
    // The walled interior that holds the module (its parent when it is one), or null.
    virtual object* get_walled_run() const = 0;
    // The module's side panels, or null.
    virtual carcass_side* get_left_side() const = 0;
    virtual carcass_side* get_right_side() const = 0;
    // Whether the module's doors are cut to a slope (the back panel then
    // takes the side's height).
    virtual bool is_sloped_door_variant_active() const = 0;
    // Depth less the line's front inset.
    virtual int get_usable_depth() const = 0;
    // The parts that stand in the module besides its children (a line's
    // blendes over it), whose fronts the drawers' overlaps look at.
    virtual std::vector<object*> collect_extra_objects() = 0;
    // This module, then its left and right neighbour when they are walled
    // modules (walled_module::collect_linked_modules).
    virtual std::vector<carcass_module*> collect_linked_carcass_modules() = 0;
    // Push-to-open is all or nothing across the interior: a drawer that got
    // a push-to-open grip (or lost one) hands it to the interior's other drawers.
    virtual void update_push_to_open_grips(variable_size_drawer* drawer, interior_grip* grip) = 0;
    // The height the module's turning doors may reach: its own height, or
    // a line's own (the Brekko module's).
    virtual int get_total_height() const = 0;
    // 90 plus the angle in degrees of the slope over the module's column on
    // that side (0 left, 1 right); 90 without slope.
    virtual double get_slope_angle(int side) const = 0;
    // The sloped turning-door variant is on while a door reaches above the module.
    virtual void update_slope_flag() = 0;
    // The variable drawers and the turning doors of this module, then of
    // its left and its right neighbour.
    virtual std::vector<variable_size_drawer*> collect_variable_drawers() = 0;
    virtual std::vector<turning_door*> collect_turning_doors() = 0;
    // The module as a corner module, or null (here).
    virtual const carcass_corner* get_corner() const { return nullptr; }
    // A new corner shelf of a corner module's line, not yet added; null here.
    virtual object* create_corner_shelf_part() { return nullptr; }
    // A corner module sets its sides' back-panel flags again; nothing here.
    virtual void update_side_backpanel_flags() {}
    using module::on_height_changed;
    // A shelf of the module moved: the module may take it for another kind
    // of shelf (its top or bottom shelf); nothing here.
    virtual void on_height_changed(shelf& moved) { static_cast<void>(moved); }
};

} // namespace zel
