// zel::drawer_box_variable: a unit of two drawers, one above the other, that
// stands on a shelf of a walled module, 400 to 900 mm wide and as deep as
// the module, with real grips and colours of its own for the drawer pan and
// the body. It may not stand behind the turning doors of its module. The
// drawers subsystem owns this class and its operation names. Defined in
// catalogue/drawers/drawer_boxes.cpp.
#pragma once

#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_box_shape.h"
#include "catalogue/grips/grip_holder.h"

#include "graphics/primitives/box.h"
#include "graphics/primitives/path_extrusion.h"

#include <string>

class interior_info;

namespace zel {

class drawer_box_variable : public shaped_drawer, public grip_holder
{
public:
    // Id "drawer_box", size 3500 x 3620 x 3940, front type 1.
    explicit drawer_box_variable(translation_repository* repository);
    drawer_box_variable(const drawer_box_variable& other);
    drawer_box_variable& operator=(const drawer_box_variable&) = delete;

    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "front_type" (1 when absent), "drawer_color_id" and "body_color_id"
    // ("COL_STD_WHITE" when absent) after the drawer's keys.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // Two grips after a design is read.
    void on_xml_read(const version& application, const version& collection) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_DRAWERBOX" and the material orientation text.
    std::string get_display_name() const override;
    // The grip, the drawer pan and the body colours.
    std::string get_extra_text() const override;
    // Interior grips only.
    bool accept_object(object* o) override;
    // A grip replaces the present grips one for one.
    bool do_add_object(object* child, bool& handled) override;
    // As the drawer box's; blocked by a turning door of its own module the
    // message is "ERR_NO_DRW_BOXES_BEHIND_TURN_DOOR".
    void calc_env_dependencies() override;
    // Width 4000 to 9000, the line's drawer box height, the module's depth
    // tested by check_depth.
    bool adapt_size(vector3<int>& size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // A width of 0 becomes 4000.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I009".
    std::string get_qtx_group_code() const override;
    // A swatch takes a drawer colour and the outline a body colour the line
    // allows (a refused one changes nothing); another part colours the box.
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    using drawer::set_color;
    int allow_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                    const primitives::basic_object* primitive) const override;
    using drawer::allow_color;
    // With a line: the line's drawer and body colours for the box's colour.
    void on_interior_info_changed() override;

    // A line part of the kind variable_drawer_box (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::variable_drawer_box || drawer::is_line_part(kind);
    }

    // ---- Grip holder ----

    // On the upper or lower front; false for a grip the box refuses.
    bool adapt_grip_position(interior_grip* grip, vector3<int>& position, const vector3<int>& size,
                             sized_object* placing) override;
    interior_grip* get_grip() const override;

    // ---- Virtual operations after the drawer's, in slot order ----

    // Paints both swatches.
    virtual void on_drawer_color_changed(const refcount_ptr<object_color>& old_color,
                                         const refcount_ptr<object_color>& new_color);
    // Paints the body and the outline; the outline's fill at most alpha 168, pen style 1.
    virtual void on_body_color_changed(const refcount_ptr<object_color>& old_color,
                                       const refcount_ptr<object_color>& new_color);
    // Without a line true; else the line's allowed colour (part kind 1 or 2) is that colour.
    virtual bool is_drawer_color_allowed(const refcount_ptr<object_color>& color) const;
    virtual bool is_body_color_allowed(const refcount_ptr<object_color>& color) const;
    // t + 3000 <= depth <= 6000 with t the line's part thickness (at most 220).
    virtual bool check_depth(int& depth, const interior_info* info) const;
    // Clamps to 4000..9000; true.
    virtual bool snap_width(int& width) const;
    // False for custom grips and the long Munsel handle.
    virtual bool accepts_grip(const interior_grip* grip) const;
    // A door's grip says it goes onto a door.
    std::string refusal_reason(const object& product) const override;
    // Two grips, one on each front: internal ones in a melamine colour, else knobs.
    virtual void ensure_grips();
    virtual void reposition_grips();
    virtual void set_front_type(int type) { m_front_type = type; }
    int get_front_type() const override { return m_front_type; }

    // ---- Non-virtual operations ----

    const std::string& get_drawer_color_id() const { return m_drawer_color_id; }
    const std::string& get_body_color_id() const { return m_body_color_id; }
    void set_drawer_color_id(const std::string& id) { m_drawer_color_id = id; }
    void set_body_color_id(const std::string& id) { m_body_color_id = id; }

private:
    int m_front_type = 1;
    std::string m_drawer_color_id;
    std::string m_body_color_id;
    primitives::box m_upper_swatch;
    primitives::box m_lower_swatch;
    primitives::path_extrusion m_outline;

public:
    const primitives::box& get_upper_swatch() const { return m_upper_swatch; }
    const primitives::box& get_lower_swatch() const { return m_lower_swatch; }
    const primitives::path_extrusion& get_outline() const { return m_outline; }
};

} // namespace zel
