// zel::variable_size_drawer: the drawer whose height follows the place it is
// put in: the front height snaps to the line's drawer raster, the depth
// follows the module and a table of guider lengths, and the front lies on
// the carcass edges (onlaying) or between them (inlaying). It carries one
// grip, accepts inserts and grooves holders, and gives its colour to all its
// parts; the double drawer set, shoe drawer, trouser racks, pull shelf and
// the variable drawers of several lines derive from it. The drawers
// subsystem owns this class and its operation names.
#pragma once

#include "catalogue/drawers/drawer.h"
#include "catalogue/grips/grip_holder.h"

#include <string>
#include <vector>

namespace zel {

class walled_interior;
class walled_module;
class turning_door;

// The grip answers of grip_holder: adapt_grip_position places a grip on the
// front (its admission part is accepts_grip); get_grip is the first grip child.
class variable_size_drawer : public drawer, public grip_holder
{
public:
    explicit variable_size_drawer(translation_repository* repository) : drawer(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<variable_size_drawer, drawer>(*this, v, go_up);
    }

    // ---- Virtual operations after drawer's, in slot order ----

    virtual void on_colors_changed(const refcount_ptr<object_color>& old_color,
                                   const refcount_ptr<object_color>& new_color) = 0;
    virtual bool has_pullshelf_front() const = 0;
    virtual bool hides_front() const = 0;
    virtual bool hides_body() const = 0;
    virtual std::string get_material_orientation_text() const = 0;
    virtual std::string get_overlap_text() const = 0;
    virtual std::string get_guider_length_text() const = 0;
    virtual bool is_at_rundvik_top_level() const = 0;
    // Sets the height and the front height together.
    virtual void set_front_height(int height) = 0;
    // Depth the onlaying front adds (220).
    virtual int get_onlay_depth() const = 0;
    virtual int get_available_depth() const = 0;
    // The grip types that limit the drawer's width.
    virtual std::vector<int> get_width_limiting_types() const = 0;
    virtual bool accepts_grip(const interior_grip* grip) const = 0;
    virtual void add_default_grip() = 0;
    virtual void replace_grip(interior_grip* grip) = 0;
    // The Rundvik raster for the proposed top; other lines give their own rule.
    virtual bool snap_rundvik_height(walled_module* module, vector3<int>& top) = 0;
    virtual int get_min_depth() const = 0;
    // Depth kept free behind the drawer.
    virtual int get_depth_reserve() const = 0;
    virtual int get_min_width() const = 0;
    virtual variable_size_drawer* find_drawer_below(const vector3<int>& point, object* parent) const = 0;
    virtual int get_min_height() const = 0;
    virtual void adapt_vertical_overlaps() = 0;
    virtual int get_top() const = 0;
    virtual int get_bottom() const = 0;
    virtual void ensure_inlay() = 0;
    virtual void update_grips() = 0;
    // The drawer's block position code, 0 or 1 (read by the article rules).
    virtual int get_drawerblock_position() const = 0;
    // Whether the position is a place of the module's drawer raster under
    // the module's line rules (the conflict rules of two variable drawers).
    virtual bool snap_position_in_module(const walled_module* module, const vector3<int>& position) const = 0;

    // ---- Non-virtual operations ----

    bool is_onlaying() const;
    void set_onlaying(bool onlaying);
    // Sides 0 left, 1 right, 2 top, 3 bottom.
    int get_front_overlap(int side) const;
    void set_front_overlap(int side, int value);
    void set_default_front_overlap(int side, bool wide);
};

walled_interior* find_walled_interior(object* o);
walled_module* find_walled_module(object* o);
std::vector<turning_door*> find_turning_doors(object* o);
// True when a drawer of that position and size must be refused in the module.
bool check_off_raster_drawer_height(const vector3<int>& position, const vector3<int>& size,
                                    walled_module* module, bool onlaying);

} // namespace zel
