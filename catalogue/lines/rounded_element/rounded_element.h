// The rounded corner element: a free-standing quarter-round shelf unit that
// closes a wardrobe run's end or stands at a wall. The element is an
// interior that owns one module of rounded corner shelves; in variant 0 it
// has no sides of its own and hangs its shelves on its neighbours' sides, in
// variant 1 it draws two side boards, and in variant 2 it also carries one
// or two blendes that cover shelf lights. Its coordinates: the origin is the
// corner where its two sides meet, the rounded shelf fronts lie at the
// opposite corner (width, depth). The link pass marks the end sides and
// interiors that a variant-0 element hangs on; the order texts read them.
#pragma once

#include "catalogue/fittings/fitting_light_support.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/part_base/module.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/path_extrusion.h"

#include <string>
#include <utility>
#include <vector>

namespace zel {

class quarter_element_module;
class quarter_element_blende;

// The rounded corner shelf's front: from (w - r, d) to (w, d - r) in ten
// points, r = min(w, d) - 200; a plain corner (w, d) when r is not positive.
// The outline starts at (0, 0) and (0, d) and ends at (w, 0), all at y 0.
std::vector<vector3<double>> rounded_shelf_outline(int width, int depth);

// The rounded corner shelf of the rounded element's module: a shelf whose
// front corner is a quarter circle. It may carry shelf lights; adding or
// removing one switches its element to or from the variant with blendes.
class quarter_rounded_shelf : public interior_object, public light_shelf
{
public:
    explicit quarter_rounded_shelf(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<quarter_rounded_shelf, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Shelf lights only.
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    // Takes over the element's error state and messages.
    void calc_env_dependencies() override;
    // Only in the rounded element's module: at its left back corner, the
    // height snapped by the module.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The module's width and depth, the line's default thickness.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // Whether the shelf carries at least one shelf light.
    virtual bool has_shelf_lights() const;
    // True without an element, else whether the element fits its variant with blendes.
    bool allows_light() const override;
    const primitives::path_extrusion& get_extrusion() const { return m_extrusion; }

private:
    primitives::path_extrusion m_extrusion;
};

// One-shot mark from a rounded shelf that took a shelf light: the element's
// next check switches it to the variant with blendes.
extern const char* const FLAG_LIGHT_ADDED;

class quarter_element : public interior
{
public:
    // Variant 1 with both blende flags set and the Rundvik line's policy.
    explicit quarter_element(translation_repository* repository);

    object* do_clone() const override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void do_publish(unsigned flags) override;
    // "variant", "reversed", "blende_left", "blende_right" after the
    // interior's keys; a missing or bad key takes its default and is logged.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override { return accept_as<quarter_element, interior>(*this, v, go_up); }
    std::string class_id() const override;
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    std::string get_display_name() const override;
    // Its module and its blendes.
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    void calc_env_dependencies() override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    vector3<int> get_catalog_size() const override;
    int get_width_type() const override;
    int get_depth_type() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The placing rules move, turn and size the placed object (the element
    // itself or the place box standing for it): at a neighbour's end, else
    // free at the nearest wall; the legs between their limits, held to the
    // room and the objects around, magnetized while the size is drawn.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    void on_interior_info_changed() override;
    // "I018".
    std::string get_qtx_group_code() const override;

    void on_modules_changed() override {}
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    bool adapt_interior_position(vector3<int>&, sized_object*) override { return true; }
    bool adapt_interior_size(sized_object*, vector3<int>&) override { return true; }
    bool allows_modules() const override { return true; }
    module* create_module(int index) override;
    void delete_all_modules() override;
    void relayout_modules() override { adapt_module(); }
    std::vector<module*> get_modules() const override;
    std::vector<interior*> collect_connected_interiors() override { return {this}; }
    bool is_placeable_type(int) const override { return false; }
    int get_placement_mode() const override { return -1; }
    interior_frame_match* get_frame_match() override { return nullptr; }
    bool has_plateau_link() const override { return false; }
    void on_layout_done() override {}
    int get_drawing_height() const override { return -1; }

    // Colours the element and every child once (not while it already does).
    virtual void apply_color_to_all(const refcount_ptr<object_color>& color);

    // ---- Non-virtual operations ----

    int get_variant() const { return m_variant; }
    void set_variant(int variant);
    bool is_reversed() const { return m_reversed; }
    void set_reversed(bool reversed);
    bool has_blende_left() const { return m_blende_left; }
    void set_blende_left(bool value);
    bool has_blende_right() const { return m_blende_right; }
    void set_blende_right(bool value);
    // Whether the element may take the variant: its own always; another one
    // by the leg limits (3000 to 7000 each, not both below 5000, counted
    // inside the sides and blendes of that variant); variant 0 also needs no
    // shelf light and a neighbour on either side.
    bool fits_variant(int variant) const;
    // The first module of the module list, null when there is none.
    quarter_element_module* get_module() const;
    // Sides and blendes in x and z, the module base height in y; (0, 0, 0)
    // without a policy.
    vector3<int> get_inset() const;
    // The side thickness counted for the variant (220 without a policy).
    int get_side_thickness() const;
    // The nearest top-level end side or walled interior ending within 5000
    // left of the world point (left), and the nearest starting within 5000
    // right of it (right), each over a depth that holds the point; a later
    // candidate wins a tie. Both null without a space.
    std::pair<object*, object*> find_linked_neighbours(const object_space* space, const vector3<int>& point) const;
    // The neighbours seen from the element's own point (1000, 0, 1000).
    std::pair<object*, object*> find_own_neighbours() const;
    // The blendes of variant 2 created, laid out or removed, then the module laid out.
    void update_blendes();
    // The module takes the size and position inside the inset.
    void adapt_module();

private:
    // Free placing: the nearest wall becomes the placing wall (near it or
    // outside the room) and turns the placed object, the point is magnetized
    // and held on the room's side of the nearest wall.
    void place_freely(const object_space& space, sized_object& placed, vector3<int>& position);
    // The design of the placed object (the element or its place box), else the element's.
    object_space* placing_space(const sized_object& placed) const;

    int m_variant = 1;
    bool m_reversed = false;
    bool m_blende_left = true;
    bool m_blende_right = true;
    primitives::box m_left_side;
    primitives::box m_right_side;
};

// The element's adapt-position pass: the framework's pass for interiors.
class quarter_element_adapt_position_visitor : public adapt_interior_position_visitor
{
};

// Refits the rounded shelves of the element's module after a resize; one
// that no longer fits is marked for deletion.
class quarter_element_module_resize_visitor : public module_resize_visitor,
                                              public base_visitor<quarter_rounded_shelf>
{
public:
    void visit(quarter_rounded_shelf& part) override;
};

class quarter_element_module : public module
{
public:
    explicit quarter_element_module(translation_repository* repository);

    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    bool accept(visitor& v, bool go_up) override { return accept_as<quarter_element_module, module>(*this, v, go_up); }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Rounded corner shelves only.
    bool accept_object(object* o) override;
    // A rounded shelf that carries lights first tells the element that its light goes.
    bool delete_child(object* child) override;
    module_resize_visitor* get_resize_visitor() override;
    // The proposed height, lowered to the room's height limit over the
    // footprint and snapped to the line's module raster.
    int adapt_to_parent_interior(const vector3<int>& size) override;
    void fill(int room_height, bool with_back_panel) override;

    // A bottom and a top rounded shelf, and one at every standard shelf
    // position of the line that stays 960 below the top.
    virtual void build_default_filling(int room_height);

    // The rounded shelf with the greatest y below the point whose width holds
    // the point's x; null when there is none.
    quarter_rounded_shelf* find_shelf_below(const vector3<int>& point) const;
};

class quarter_element_blende : public interior_object
{
public:
    explicit quarter_element_blende(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<quarter_element_blende, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;

private:
    primitives::box m_first;
    primitives::box m_second;
};

} // namespace zel
