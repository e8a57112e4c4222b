// The Gandor line: a wardrobe interior of two or three modules behind the
// top-hung Gandor sliding-door system that the interior builds when it is
// placed and keeps as an unlisted child (found again by its saved id). The
// interior's two outer end sides are shapes of its own that reach further
// forward than the modules; its modules hold Gandor shelves, Gandor drawer
// sets (two stacked drawers framed by facing strips, grouped into stacks of
// up to four that are ordered as one), drawer boxes and rods; a module
// allows up to five shelf lights above its base.
//
// Lengths are tenths of a millimetre; x from the left, y up, z = 0 at the
// back. Defined in gandor_line.cpp (interior, module, side) and
// gandor_parts.cpp (shelf, drawer set, the module's grouping of its sets).
#pragma once

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/part_base/fourway_sloped_box.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/path_extrusion.h"

#include <string>

namespace zel {

namespace doors {
class system;
}

class gandor_module;
class gandor_var_drawer;

// A Gandor module carries it while its drawer sets must be regrouped.
inline constexpr char FLAG_RECALC_DRAWER_SETS[] = "FLAG_RECALC_DRAWER_SETS";

// The depth of the door zone in front of a Gandor interior (the top-hung
// Gandor door line's zone) and the height the modules stand lower than the
// interior (the door rail above them).
inline constexpr int gandor_door_zone_depth = 300;
inline constexpr int gandor_module_height_reduction = 600;
// How much shallower a module stands than its interior.
inline constexpr int gandor_module_depth_reduction = 1940;

// The Gandor interior, behind the top-hung Gandor door system that it builds.
class gandor_interior : public walled_interior
{
public:
    // Id "gandor_interior", the 22 mm policy and its default colour,
    // standard sizes on.
    explicit gandor_interior(translation_repository* repository);
    // Marks its door system for deletion (when it is still in the design).
    ~gandor_interior() override;

    // Both end shapes take the colour.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The walled interior's, then both end shapes.
    void do_publish(unsigned flags) override;
    // "original_width" (the width when missing), "base_type" (1), "system_id" (empty).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // The walled interior's, then the drawer sets of every module regrouped.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // The walled interior's, then the end shapes (the right one deeper over a last door on track 1).
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<gandor_interior, walled_interior>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Ignores every message.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // Gandor modules, Gandor sides and the door system; else the walled rule.
    bool accept_object(object* o) override;
    // The door system goes (its id forgotten, the right end side shortened);
    // the rest by the walled rule.
    bool delete_child(object* child) override;
    // The width less both end allowances.
    int get_width_type() const override;
    // Modules 600 lower than the interior, which keeps the asked height, then the door system.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Standard widths and heights (while on), whole modules of the line, the
    // door minimum, the room's height and floor (see the line's rules).
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // Shelves that lie on a drawer set are unlisted; the drawer sets regrouped.
    void update_listed_parts() override;
    std::string get_qtx_group_code() const override { return "S007"; }
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    // A Gandor module of the interior's depth less 1940, as high as the
    // interior less the floor gap, of its colour and policy.
    module* create_module(int index) override;
    module_side* create_module_side() override;
    // Where a side dividing the module at x would stand: the module's middle
    // at the floor gap, while the evenly divided width stays at the line's
    // minimum and the count within its largest.
    bool get_new_side_position(int x, int& position) const override;
    // False while the evenly divided width of one module fewer would exceed
    // the line's largest module width or no module would remain.
    bool merge_modules(walled_module* left, walled_module* right) override;

    // ---- Own virtual operations ----

    // Appends a module with plain sides at the right end of the run.
    virtual module* add_module();
    // Builds the interior's door system in front of it (see place).
    virtual void create_door_system(const vector3<int>& position, const vector3<int>& size);

    // ---- Non-virtual operations ----

    bool uses_standard_sizes() const { return m_uses_standard_sizes; }
    void set_uses_standard_sizes(bool value) { m_uses_standard_sizes = value; }
    const std::string& get_system_id() const { return m_system_id; }
    void set_system_id(const std::string& id) { m_system_id = id; }
    int get_original_width() const { return m_original_width; }
    int get_base_type() const { return m_base_type; }
    // The door system of the stored id in the object space; null without
    // id, without object space or when the id names no door system.
    doors::system* get_door_system() const;
    // The order counts a Gandor interior as one segment.
    int get_number_of_segments() const { return 1; }
    // The colour on the interior and each of its direct children, once
    // (nothing for an empty colour, while colouring or for the colour it has).
    void color_all(const refcount_ptr<object_color>& color);
    // Regroups the drawer sets of every Gandor module; the number of modules.
    int recalc_drawer_sets();
    // The depth of the left (0) or right (1) end side.
    int get_end_side_depth(int side) const;
    const primitives::fourway_sloped_box& get_end_shape(int side) const
    {
        return side == 0 ? m_left_end_shape : m_right_end_shape;
    }

private:
    int m_original_width = 0;
    int m_base_type = 1;
    std::string m_system_id;
    primitives::fourway_sloped_box m_left_end_shape;
    primitives::fourway_sloped_box m_right_end_shape;
    bool m_uses_standard_sizes = true;
};

// A module of the Gandor interior, with its back panel and plinth boxes.
class gandor_module : public line_module_parts<walled_module>
{
public:
    // Id "gandor_module", the 22 mm policy and its colour, 4620 x 23490 x 4740.
    explicit gandor_module(translation_repository* repository);

    // The boxes take the colour; the interior and the linked children follow.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // A back panel lays the heights again and marks the sides; a drawer set
    // asks for a regrouping.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<gandor_module, walled_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    // A linked child's colour change colours the module.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // Gandor drawer sets and shelves, drawer boxes, variable drawer boxes and rods only.
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    drag_handler* get_drag_handler(const vector3<double>&) override { return nullptr; }
    // Regroups the drawer sets when asked to, then the walled module's checks.
    void calc_env_dependencies() override;
    // (side thickness, 0, 0).
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    // A top and a bottom construction shelf, fixed and coloured with the module.
    void rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves) override;
    // A Gandor shelf of the module's depth.
    shelf* create_shelf() override;

    // Whether the shelf may carry a light: while adding, whether a new one
    // may go on it.
    bool shelf_light_allowed(const shelf* s, bool adding) const;
    // The shelf lights below the module.
    int count_shelf_lights() const;
    // Groups the stacked drawer sets (see gandor_parts.cpp).
    void recalc_drawer_sets();

    static constexpr int max_shelf_lights = 5;

    const primitives::box& get_back_panel_box() const { return m_back_panel_box; }
    const primitives::box& get_plinth_box() const { return m_plinth_box; }

private:
    primitives::box m_back_panel_box;
    primitives::box m_plinth_box;
};

// A side between two Gandor modules; its pick box reaches 200 beyond it.
class gandor_side : public module_side
{
public:
    explicit gandor_side(translation_repository* repository);

    // The module side's; inside a Gandor interior the whole interior follows.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override { return accept_as<gandor_side, module_side>(*this, v, go_up); }
    std::string class_id() const override;
    // The line's name and "ODN_MODULE_SIDE".
    std::string get_display_name() const override;
    drag_handler* get_drag_handler(const vector3<double>&) override { return nullptr; }

    const primitives::box& get_extra_box() const { return m_extra_box; }

private:
    primitives::box m_extra_box;
};

// A shelf of a Gandor module; the built-in tops carry "FLAG_CONTEXT_MENU_NONE".
class gandor_shelf : public shelf
{
public:
    explicit gandor_shelf(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override { return accept_as<gandor_shelf, shelf>(*this, v, go_up); }
    std::string class_id() const override;
    // Under a drawer set the line's name and "ODN_SHELF_FOR_DRAWERSET".
    std::string get_display_name() const override;
    // Shelf lights; else the shelf's rule.
    bool accept_object(object* o) override;
    // Lights the module no longer allows go.
    void calc_env_dependencies() override;
    // Empty for a built-in shelf, else "S007-20".
    std::string get_qtx_article_code() const override;
    bool is_construction_shelf() const override { return false; }
    bool is_bottom_shelf() const override { return false; }
    bool is_plain_shelf() const override { return true; }

    // A new shelf light (two spots at the front, the shelf's size) as the
    // shelf's child.
    virtual void add_shelf_light();
    // Whether a drawer set of the module stands on the shelf (its bottom at
    // most 50 above the shelf's top, overlapping it in x).
    bool carries_drawer_set() const;
};

// A Gandor drawer set: two stacked drawers on a shelf over a module's inner
// width, framed by facing strips; stacked sets of equal size and colours
// are ordered as one, the lowest naming the drawers of the stack.
class gandor_var_drawer : public drawer
{
public:
    // Id "gandor_var_drawer", 3500 x 3620 x 3940, no policy and no colour.
    explicit gandor_var_drawer(translation_repository* repository);

    // Fronts and facing strips red (width 2); the normal pens again.
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    // Fronts, bodies and floors take the colour; the facing strips while they have none of their own.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "blende_color" (a colour id) after the drawer's keys.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<gandor_var_drawer, drawer>(*this, v, go_up);
    }
    std::string class_id() const override;
    // A facing strip takes the colour as the strips' own; another primitive colours the set.
    using interior_object::set_color;
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    // "ODN_GANDOR_DRAWER_SET_" and the drawer count.
    std::string get_display_name() const override;
    // The blocking test; without a shelf below it drops to 0; the shelves
    // below and above become construction shelves.
    void calc_env_dependencies() override;
    // Height 3620, the module's depth less 200 (3940 outside a module).
    bool adapt_size(vector3<int>& size) override;
    int get_width_type() const override { return get_width(); }
    // Corrected for negative sizes; a top shelf when the place is free; the module's policy.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // At the inner left of the module, 200 from its back, on the shelf below.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The module's inner width at the set's centre, 3620 high, the module depth less 200.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override { return "S007-10"; }

    // ---- Own virtual operations ----

    // depth less 200; always true.
    virtual bool snap_depth_to_guider(int& depth) const;
    virtual int get_left_blende_width() const { return 800; }
    virtual int get_right_blende_width() const { return 800; }
    // The blende widths: the set is pulled out between its facing strips (D-3943).
    std::pair<int, int> get_pull_out_insets() const override
    {
        return {get_left_blende_width(), get_right_blende_width()};
    }

    // ---- Non-virtual operations ----

    // The colour of the facing strips and carcass sides; empty until set.
    refcount_ptr<object_color> get_blende_color() const { return m_blende_color; }
    void set_blende_color(const refcount_ptr<object_color>& color);
    // The drawers its order text names: 2, or 2 for each set of its stack.
    int get_drawer_count() const { return m_drawer_count; }
    void set_drawer_count(int count) { m_drawer_count = count; }
    // The colour of the shelf above the set's centre among its parent's
    // children (find_shelf, above); empty when there is none.
    refcount_ptr<object_color> get_top_shelf_color() const;
    // Among the parent's direct children that are shelves whose x range
    // holds the point's x: below, the highest at or below the point's y;
    // above, the lowest at or above it; the first met on equal heights.
    // Null for a null parent or when none fits.
    static shelf* find_shelf(const vector3<int>& point, const object* parent, bool below);
    // A construction shelf on the set when the place above it is free
    // (whether it was); a colliding shelf becomes a construction shelf.
    bool ensure_top_shelf();

    const primitives::box& get_front(bool top) const { return top ? m_front_top : m_front_bottom; }
    const primitives::box& get_blende(bool left) const { return left ? m_left_blende : m_right_blende; }
    const primitives::box& get_inner_side(bool left) const { return left ? m_left_inner_side : m_right_inner_side; }
    const primitives::box& get_floor(bool top) const { return top ? m_drawer_floor_top : m_drawer_floor_bottom; }
    const primitives::path_extrusion& get_body(bool upper) const
    {
        return upper ? m_upper_drawer_body : m_lower_drawer_body;
    }

private:
    primitives::box m_front_top;
    primitives::box m_front_bottom;
    primitives::path_extrusion m_upper_drawer_body;
    primitives::path_extrusion m_lower_drawer_body;
    primitives::box m_drawer_floor_top;
    primitives::box m_drawer_floor_bottom;
    primitives::box m_left_blende;
    primitives::box m_right_blende;
    primitives::box m_left_inner_side;
    primitives::box m_right_inner_side;
    refcount_ptr<object_color> m_blende_color;
    int m_drawer_count = 2;
};

// The Gandor module's resize: the walled module's, and the drawer sets
// refitted to the new inner width and depth (or marked for deletion).
class gandor_module_resize_visitor : public walled_module_resize_visitor, public base_visitor<gandor_var_drawer>
{
public:
    using walled_module_resize_visitor::visit;
    void visit(gandor_var_drawer& part) override;
};

} // namespace zel
