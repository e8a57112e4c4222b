// The stand-alone Vintra elements, which only come from designs: the open
// Vintra cabinet (Vintra_interior) with up to two shelves and its drawer
// boxes, and the Vintra variable drawer chest (Vintra_variable) with three
// low fronts or one low and one high front. Both stand on caps or wheels;
// the chest may also hang in a Kalder module. Both are stepped objects: their
// sizes keep to a step table of their own.
//
// Lengths are tenths of a millimetre; x is the width W, y the height H, z
// the depth D from the back.
#pragma once

#include "catalogue/beds/stepped_object.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/shapes/undercarriages.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/custom.h"
#include "graphics/primitives/extruded_polygon.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zel {

class vintra_drawer_box;

// Widths 3940, 5940, 7440; heights 4060, 7900, 11740; depth 4200.
struct vintra_step_info : step_info
{
    vintra_step_info();
    static const vintra_step_info& get();
};

// Widths 5100 … 12000; height 3740; depths 4000, 5000.
struct vintra_variable_step_info : step_info
{
    vintra_variable_step_info();
    static const vintra_variable_step_info& get();
};

class Vintra_interior : public stepped_object
{
public:
    // The Vintra policy and its colour, caps, 4380 x 4060 x 4200.
    explicit Vintra_interior(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "type" after the interior object's keys (0 when missing or negative, told).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Vintra_interior, stepped_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Vintra drawer boxes only.
    bool accept_object(object* o) override;
    int get_height_type() const override;
    // The stepped size rule on the height above the undercarriage.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // Every module side of the design.
    std::vector<object*> get_magnetism_exceptions(object_space* space) override;

    // 0 caps, 1 wheels; other values stand on nothing drawn.
    virtual int get_undercarriage_type() const { return m_type; }
    void set_type(int type) { m_type = type; }
    // 190 on caps, 1000 on wheels (the Vintra policy), else 0.
    virtual int get_base_level() const;
    // The policy's first raster step (3840); 0 without a policy.
    virtual int get_shelf_step() const;
    // 0, 1 or 2 by the height; 0 without a step.
    virtual int get_shelf_count() const;
    // The place of a drawer box of the size: on the bottom or a shelf, at a
    // side or beside another box, flush with the front.
    virtual vector3<int> snap_drawer_box_position(const vector3<int>& position, const vector3<int>& box_size) const;
    // (T, W - T).
    virtual std::pair<int, int> get_inner_x_range() const;
    // The nearer inner end or box edge at the same height; the object
    // snapped to (this interior or a box) is answered, x moved.
    virtual const object* snap_drawer_box_x(vector3<int>& position) const;

    const std::array<primitives::box, 7>& get_boards() const { return m_boards; }
    const primitives::undercarriage_standing& get_caps() const { return m_caps; }

private:
    int board() const;
    int m_type = 0;
    // Bottom, top, left, right, back panel, first and second shelf.
    std::array<primitives::box, 7> m_boards;
    primitives::undercarriage_rolling m_wheels;
    primitives::undercarriage_standing m_caps;
};

class vintra_drawer_box : public drawer_box
{
public:
    explicit vintra_drawer_box(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<vintra_drawer_box, drawer_box>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The blocked pull-out space.
    void calc_env_dependencies() override;
    // In a Vintra cabinet (or where any drawer box stands).
    bool stands_in_holder() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Only in a Vintra cabinet: its drawer-box place.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The box width rule, a negative width at the right end or beside a
    // box, the cabinet's depth; true when the box lies in the inner range.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
};

class Vintra_variable : public stepped_object
{
public:
    // The Vintra policy and its colour, caps, three low drawers, 4380 x 4060 x 4200.
    explicit Vintra_variable(translation_repository* repository);

    // A line part of the kind vintra_variable (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::vintra_variable || stepped_object::is_line_part(kind);
    }

    // Only a hanging chest is a part of the module it hangs in.
    void on_set_parent(object* old_parent, object* new_parent) override;
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "type", "filling_type", "body_color_id" after the interior object's
    // keys; a missing body colour is the chest's own colour.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // A chest read without a body colour takes its own colour for the carcass.
    void on_xml_read(const version& application, const version& collection) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Vintra_variable, stepped_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // False only while hanging.
    bool is_toplevel_objecttype() const override;
    std::string get_display_name() const override;
    bool accept_object(object* o) override;
    void calc_env_dependencies() override;
    int get_height_type() const override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    void on_interior_info_changed() override;
    std::vector<object*> get_magnetism_exceptions(object_space* space) override;

    // 0 caps, 1 wheels, 2 hanging.
    virtual int get_undercarriage_type() const { return m_type; }
    // 0 three low drawers, 1 one low and one high drawer.
    virtual int get_filling_type() const { return m_filling_type; }
    // 190 on caps, 1000 on wheels (the Vintra policy), else 0.
    virtual int get_base_level() const;

    void set_type(int type) { m_type = type; }
    // Stores and rebuilds the fronts.
    void set_filling_type(int filling);
    // The carcass colour (by the stored id); null when the id names none.
    refcount_ptr<object_color> get_body_color() const;
    // Stores the id of a valid colour.
    void set_body_color(const refcount_ptr<object_color>& color);
    const std::string& get_body_color_id() const { return m_body_color_id; }

    const std::array<primitives::box, 5>& get_boards() const { return m_boards; }
    const std::array<primitives::extruded_polygon, 3>& get_fronts() const { return m_fronts; }
    const std::array<primitives::custom, 3>& get_grips() const { return m_grips; }
    // Whether front i has its grip notch (and shows its grip).
    bool has_grip(int i) const { return m_grip_shown[static_cast<std::size_t>(i)]; }
    // The fronts that are laid out and published: 3, or 2 for one low and one high drawer.
    int get_front_count() const { return m_filling_type == 1 ? 2 : 3; }

private:
    int board() const;
    bool glass_front() const;
    void build_front(int i, int y, int h);
    int m_type = 0;
    int m_filling_type = 0;
    std::string m_body_color_id;
    // Left, right, top, bottom, back panel.
    std::array<primitives::box, 5> m_boards;
    std::array<primitives::extruded_polygon, 3> m_fronts;
    std::array<primitives::custom, 3> m_grips;
    std::array<bool, 3> m_grip_shown{false, false, false};
    primitives::undercarriage_rolling m_wheels;
    primitives::undercarriage_standing m_caps;
};

} // namespace zel
