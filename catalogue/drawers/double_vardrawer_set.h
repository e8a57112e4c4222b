// zel::double_vardrawer_set: two variable-size drawers stacked behind one
// opening, sold and placed as one drawer: each half has its own front and
// body and its own grip (the lower one flagged "FLAG_BOTTOM_GRIP"), and the
// set has a second colour, the drawer colour of the inner drawers' sides,
// set by colouring one of two swatches on the fronts. zel::shoe_drawer: a
// deeper variable drawer whose front carries two marks and which takes no
// section dividers. The drawers subsystem owns these classes and their
// operation names. Defined in catalogue/drawers/double_vardrawer_set.cpp; what
// their placing reads of the module in catalogue/drawers/drawer_kinds_placing.cpp.
//
// x width, y height, z depth (z = depth is the front face); tenths of a millimetre.
#pragma once

#include "catalogue/drawers/variable_size_drawer.h"

#include <string>

namespace zel {

class double_vardrawer_set : public variable_size_drawer
{
public:
    // Id "double_vardrawer_set", front height 3240, no drawer colour.
    explicit double_vardrawer_set(translation_repository* repository);
    // Listens to the copied grips' colour changes.
    double_vardrawer_set(const double_vardrawer_set& other);
    double_vardrawer_set& operator=(const double_vardrawer_set&) = delete;

    // A line part of the kind double_drawer_set (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::double_drawer_set || variable_size_drawer::is_line_part(kind);
    }

    // ---- Overrides, in slot order ----

    bool adapt_color(refcount_ptr<object_color>& color) override;
    // The lower parts take the colour (the upper ones copy them); the
    // double-set blendes beside the set over its whole height follow.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // A grip replaces the set's grips and comes with its clone for the lower
    // drawer; any other child is left to the model.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "drawer_color_id" ("COL_A003_WIT" when missing) after the variable drawer's keys.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // Listens to the read grips' colour changes.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // A grip recoloured: the set's other grips follow.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // A swatch takes a drawer colour the line allows; another part colours the set.
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    using variable_size_drawer::set_color;
    int allow_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                    const primitives::basic_object* primitive) const override;
    using variable_size_drawer::allow_color;
    // "ODN_DOUBLE_DRAWER_SET".
    std::string get_display_name() const override;
    // The variable drawer's text and " / " "ODN_DRAWER_SIDE" ": " the drawer colour.
    std::string get_extra_text() const override;
    // The drawer colour becomes the line's second colour for the set's colour.
    void on_interior_info_changed() override;
    // The largest of 3000, 3500, 4500, 5000 not above the depth; false below 3000.
    bool snap_depth(int& depth) const override;
    void add_default_grip() override;
    // The part raster of the module's line, whatever the line.
    bool snap_rundvik_height(carcass_module* module, vector3<int>& top) override;
    // 210.
    int get_depth_reserve(const object* module) const override;
    // Each grip sits centred on its own half (the lower one carries
    // "FLAG_BOTTOM_GRIP"), a push-to-open grip under its half's top edge;
    // always true.
    bool adapt_grip_position(interior_grip* grip, vector3<int>& position, const vector3<int>& size,
                             sized_object* placing) override;

    // ---- Own operations ----

    // Paints both swatches with the new colour.
    virtual void apply_drawer_color(const refcount_ptr<object_color>& old_color,
                                    const refcount_ptr<object_color>& new_color);
    // True without a line; else whether the line gives this colour as the set's second colour.
    virtual bool is_drawer_color_allowed(const refcount_ptr<object_color>& color) const;

    // The colour the drawer colour id names; null when none.
    refcount_ptr<object_color> get_drawer_color() const;
    const std::string& get_drawer_color_id() const { return m_drawer_color_id; }
    // A colour stores its id and paints the swatches; null stores the empty id.
    void set_drawer_color(const refcount_ptr<object_color>& color);

    const primitives::extruded_polygon& get_upper_front() const { return m_upper_front; }
    const primitives::box& get_upper_front_plate() const { return m_upper_front_plate; }
    const primitives::box& get_upper_bottom() const { return m_upper_bottom; }
    const primitives::box& get_upper_left_side() const { return m_upper_left_side; }
    const primitives::box& get_upper_right_side() const { return m_upper_right_side; }
    const primitives::box& get_upper_back() const { return m_upper_back; }
    const primitives::box& get_lower_swatch() const { return m_lower_swatch; }
    const primitives::box& get_upper_swatch() const { return m_upper_swatch; }

private:
    // Registers the set on its grips' messengers.
    void listen_to_grips();
    bool is_swatch(const primitives::basic_object* primitive) const;

    std::string m_drawer_color_id;
    primitives::box m_upper_bottom;
    primitives::box m_upper_left_side;
    primitives::box m_upper_right_side;
    primitives::extruded_polygon m_upper_front;
    primitives::box m_upper_front_plate;
    primitives::box m_upper_back;
    primitives::box m_lower_swatch;
    primitives::box m_upper_swatch;
};

class shoe_drawer : public variable_size_drawer
{
public:
    // Id "shoe_drawer".
    explicit shoe_drawer(translation_repository* repository);
    shoe_drawer(const shoe_drawer& other) = default;
    shoe_drawer& operator=(const shoe_drawer&) = delete;

    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_SHOE_DRAWER", the front kind and the grain.
    std::string get_display_name() const override;
    // No section dividers; otherwise as the variable drawer.
    bool accept_object(object* o) override;
    // Onlaying 4550, inlaying 4860.
    int get_min_depth() const override;

    const primitives::box& get_lower_mark() const { return m_lower_mark; }
    const primitives::box& get_upper_mark() const { return m_upper_mark; }

private:
    primitives::box m_lower_mark;
    primitives::box m_upper_mark;
};

} // namespace zel
