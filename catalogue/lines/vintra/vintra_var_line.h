// The Vintra variable interior: a low chest of equal-width drawer modules
// between aluminium connector profiles, on a bottom plate, under one top
// plate per run of modules with a common top, standing on legs under every
// module (base type 1) or on a base board (base type 2). It stands freely
// or inside one module of a Kalder interior, where it takes the module's
// inner width and depth, removes the module's parts in its volume and
// follows the module when it moves or changes width. Its modules hold the
// Vintra drawers only (vintra_var_drawer, catalogue/lines/vintra/vintra_var_drawer.h).
//
// Lengths are tenths of a millimetre; x is the width, y the height, z the
// depth with z = 0 at the back.
#pragma once

#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/common/line_board.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/shapes/undercarriages.h"
#include "graphics/primitives/box.h"

#include <string>

namespace zel {

class Kalder_interior;
class vintra_var_drawer;

// The interior stands this far in from the left of the Kalder module it stands in.
inline constexpr int VINTRAVAR_MODULE_OFFSET = 10;

class Vintravar_interior : public walled_interior
{
public:
    // The Vintra variable 22 policy and its default colour; base type 1.
    explicit Vintravar_interior(translation_repository* repository);
    ~Vintravar_interior() override;

    // ---- Overrides ----

    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // "original_width", "base_type", "module_id", "module_dist_left" and
    // "module_dist_right" after the walled interior's keys; a base type
    // other than 1 or 2 or a negative width is logged (file and key) and
    // the default taken.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // The walled interior's; then the interior listens again to the Kalder
    // module it stands in (subscriptions are not saved).
    void on_xml_read(const version& application, const version& collection) override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Vintravar_interior, walled_interior>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Follows the Kalder module it stands in (size and position messages of that module only).
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // "ODN_VINTRA_VARIABLE (22mm)" by the policy's board thickness.
    std::string get_display_name() const override;
    // Its modules, plates, base and connector sides; else the walled rule.
    bool accept_object(object* o) override;
    // Plates and base are plain children; a connector side removed makes
    // the remaining modules equally wide again.
    bool delete_child(object* child) override;
    // The walled interior's size rule; the bottom plate and the base follow
    // and the top plates are laid again.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The run, its equal widths, the bottom plate, the top plates, the base
    // (base type 2) and, inside a Kalder module, the module's parts in its
    // volume removed and the link to the module.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Drops the link to a module, then the walled interior's position rule
    // (a Kalder module under the point sets the link again).
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // Free: refused below the policy's smallest width; in a Kalder module:
    // the module's inner width less 1 mm on each side and its depth.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    module* create_module(int index) override;
    // A new side stands in the middle of the module at x when one module
    // more keeps the equal width and the module count within the policy.
    bool get_new_side_position(int x, int& position) const override;
    module_side* create_module_side() override;
    // Merges when one module less keeps the equal width within the policy's maximum.
    bool merge_modules(walled_module* left, walled_module* right) override;
    // Ordered as one article (its first module's).
    bool is_single_article() const override { return true; }

    // ---- New virtual operations ----

    // Appends a module with a plain side at the right end of the run.
    virtual module* add_module();
    virtual std::string get_module_id() const { return m_module_id; }

    // ---- Accessors and layout ----

    int get_base_type() const { return m_base_type; }
    void set_base_type(int base_type) { m_base_type = base_type; }
    void set_module_id(const std::string& id) { m_module_id = id; }
    int get_module_dist_left() const { return m_module_dist_left; }
    void set_module_dist_left(int distance) { m_module_dist_left = distance; }
    int get_module_dist_right() const { return m_module_dist_right; }
    void set_module_dist_right(int distance) { m_module_dist_right = distance; }
    int get_original_width() const { return m_original_width; }
    void set_original_width(int width) { m_original_width = width; }
    int get_module_offset() const { return VINTRAVAR_MODULE_OFFSET; }

    // Every module takes the equal width of "original_width" in whole
    // millimetres; the run is laid out again and the interior takes the
    // run's width.
    void distribute_module_widths();
    // One top plate over each run of neighbouring modules with one top;
    // plates left over are flagged "DELETION_AUTHORIZED" and marked for deletion.
    void layout_top_plates();
    // Colours the interior and its direct children once (guarded by "FLAG_COLORING_ALL").
    void apply_color_to_all(const refcount_ptr<object_color>& color);
    // The policy's module base height for this interior (the bottom zone under the modules).
    int get_module_base_height() const;

    // The Kalder module named by "module_id" in the design, or null.
    walled_module* find_linked_module() const;

private:
    void place_in_module(walled_module& m);
    // Listens to the module's and its run's size and position messages.
    void listen_to(walled_module& m);

    int m_original_width = 0;
    int m_base_type = 1;
    std::string m_module_id;
    int m_module_dist_left = 0;
    int m_module_dist_right = 0;
    // Set while the interior moves with its module.
    bool m_following = false;
};

class Vintravar_module : public line_module_parts<walled_module>
{
public:
    // The Vintra variable 22 policy and its colour; 4620 x 23490 x 4740.
    explicit Vintravar_module(translation_repository* repository);
    ~Vintravar_module() override;

    // The three boxes take the colour; the whole interior follows.
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    // A back panel re-lays the run's heights and marks the sides beside the module.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Vintravar_module, walled_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Vintra drawers only (beyond the walled rule).
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    // One side thickness in from the left edge.
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    // Every child goes; H1 drawers on the drawer pitch up to the height.
    void rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves) override;

    // The base type of the Vintra interior it stands in; 1 otherwise.
    int get_parent_base_type() const;
    // Cuts, splits or removes the other drawers that the placed one overlaps.
    void resolve_drawer_overlaps(vintra_var_drawer* placed);
    // The height divided by the drawer pitch (1230); 0 without a policy.
    int get_drawer_pitch_count() const;

    const primitives::box& get_left_box() const { return m_left; }
    const primitives::box& get_right_box() const { return m_right; }
    const primitives::box& get_back_box() const { return m_back; }
    const primitives::undercarriage_standing_2& get_legs() const { return m_legs; }

private:
    primitives::box m_left;
    primitives::box m_right;
    primitives::box m_back;
    primitives::undercarriage_standing_2 m_legs;
};

// The aluminium profile between two Vintra modules; whatever colour is given, it stays "STD_ALU".
class Vintravar_connector_side : public module_side
{
public:
    explicit Vintravar_connector_side(translation_repository* repository);

    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Vintravar_connector_side, module_side>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    drag_handler* get_drag_handler(const vector3<double>&) override { return nullptr; }
    // The side's placing; in a Vintra interior the modules are made equally wide again.
    object* place(const vector3<int>& position, const vector3<int>& size) override;

    const primitives::box& get_profile() const { return m_profile; }

private:
    primitives::box m_profile;
};

// The boards of the interior: one box each, in the interior's colour.
class vintra_var_board : public line_board
{
public:
    explicit vintra_var_board(translation_repository* repository);

    // The part's policy name, a blank and the translated order text key.
    std::string get_display_name() const override;

protected:
    // The whole interior follows the board's colour.
    void spread_color(const refcount_ptr<object_color>& color) override;
};

class bottom_plate_vintra_var : public vintra_var_board
{
public:
    explicit bottom_plate_vintra_var(translation_repository* repository);

    // x and z 0, y as asked.
    bool adapt_position(vector3<int>& position, int step) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<bottom_plate_vintra_var, vintra_var_board>(*this, v, go_up);
    }
    std::string class_id() const override;
    // In a Vintra interior: its footprint, one board thick; else 380 high.
    bool adapt_size(vector3<int>& size) override;

protected:
    const char* display_key() const override { return "ODN_BOTTOM_PLATE"; }
};

class top_plate_vintra_var : public vintra_var_board
{
public:
    explicit top_plate_vintra_var(translation_repository* repository);

    // The interior alone sizes and places a top plate.
    bool adapt_position(vector3<int>&, int) override { return true; }
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<top_plate_vintra_var, vintra_var_board>(*this, v, go_up);
    }
    std::string class_id() const override;
    bool accept_object(object*) override { return false; }
    bool adapt_size(vector3<int>&) override { return true; }

protected:
    const char* display_key() const override { return "ODN_TOP_PLATE"; }
};

class base_vintra_var : public vintra_var_board
{
public:
    explicit base_vintra_var(translation_repository* repository);

    // (100, 0, 100): 10 mm in from every edge.
    bool adapt_position(vector3<int>& position, int step) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<base_vintra_var, vintra_var_board>(*this, v, go_up);
    }
    std::string class_id() const override;
    // In a Vintra interior: 200 narrower and shallower, one board high; else 380 high.
    bool adapt_size(vector3<int>& size) override;
    // The width type of the interior's first module; else its own width.
    int get_width_type() const override;

protected:
    const char* display_key() const override { return "ODN_BASE"; }
};

// The placing visitor of the interior: a Kalder module under the point takes it.
class Vintravar_adapt_position_visitor : public adapt_interior_position_visitor,
                                         public base_visitor<Kalder_interior>
{
public:
    using adapt_interior_position_visitor::visit;
    void visit(Kalder_interior& v) override;
};

// Refits the Vintra drawers of a resized module: the full inner width, the
// new depth less 180; a drawer above the new height goes.
class vintra_var_module_resize_visitor : public walled_module_resize_visitor,
                                         public base_visitor<vintra_var_drawer>
{
public:
    using walled_module_resize_visitor::visit;
    void visit(vintra_var_drawer& part) override;
};

// The translation of a key in the object's repository (the key without one).
std::string vintra_text(const object& o, const char* key);

// The standard front height nearest to h: 1190, 2420 or 3650 (halfway goes up).
int snap_vintra_front_height(int h);

} // namespace zel
