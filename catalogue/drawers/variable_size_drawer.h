// zel::variable_size_drawer: the drawer whose height follows the place it is
// put in: the front height snaps to the line's drawer raster, the depth
// follows the module and a table of guider lengths, and the front lies on
// the carcass edges (onlaying) or between them (inlaying). It carries one
// grip, accepts inserts and grooves holders, and gives its colour to all its
// parts; the double drawer set, shoe drawer, trouser racks, pull shelf and
// the variable drawers of several lines derive from it. The drawers
// subsystem owns this class and its operation names.
// Defined in catalogue/drawers/variable_size_drawer.cpp (data, parts,
// geometry, texts, grips) and catalogue/drawers/variable_size_drawer_placing.cpp
// (placing, raster, checks, the colour and grip rules that read the module
// and the interior, asked through catalogue/carcass/carcass_module.h).
//
// Positions are in the parent module's frame; tenths of a millimetre.
#pragma once

#include "catalogue/drawers/drawer.h"
#include "catalogue/grips/grip_holder.h"
#include "graphics/primitives/extruded_polygon.h"

#include <string>
#include <vector>

namespace zel {

class carcass_module;
class turning_door;

// The grip answers of grip_holder: adapt_grip_position places a grip on the
// front (its admission part is accepts_grip); get_grip is the first grip child.
class variable_size_drawer : public drawer, public grip_holder
{
public:
    // Id "variable_size_drawer", inlaying, no overlaps, the parts named.
    explicit variable_size_drawer(translation_repository* repository);
    variable_size_drawer(const variable_size_drawer& other);
    variable_size_drawer& operator=(const variable_size_drawer&) = delete;

    // A line part of the kind variable_drawer (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::variable_drawer || drawer::is_line_part(kind);
    }

    // ---- Overrides of drawer's operations ----

    // The grip primitive shows the recessed grip's mesh again.
    void on_grip_type_changed(int grip_type) override;
    // Hands the grip to the module (or the sub-module) unless the change is passive.
    void on_grip_added(interior_grip* grip) override;
    // (0, bottom offset + 100, 0).
    bool get_insert_origin(vector3<int>& origin) const override;
    // The largest guider length not above the depth; true only when one was
    // found and the depth given was at least the drawer's minimum depth.
    bool snap_depth(int& depth) const override;

    // ---- Overrides of the model's and the interior object's operations ----

    // A red pen of width 2 on the front; back to the front brush's normal pen.
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    // The line's drawer colour rule (glass only where the interior allows it).
    bool adapt_color(refcount_ptr<object_color>& color) override;
    int allow_color(const refcount_ptr<object_color>& color) const override;
    using drawer::allow_color;
    // Every part takes the colour with the grain; grooves holders and grips
    // that the colour does not take go; the interior's other drawers follow
    // between glass and not glass.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // A grip replaces the drawer's other grips; a variable section divider
    // brings an inlay.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "onlaying" and "height_offset" (not negative) after the drawer's keys.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // The front height is the read height; a drawer without grip gets its default grip.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_VARIABLE_SIZE_DRAWER", the front kind, the height number and, when
    // onlaying, the front height and overlaps; the inlay and the grain.
    std::string get_display_name() const override;
    // The grip and its error; the number of grooves.
    std::string get_extra_text() const override;
    bool accept_object(object* o) override;
    // Grooves go only into a front of a Hollin or high-gloss colour.
    std::string refusal_reason(const object& product) const override;
    // An inlay stays while the drawer has variable section dividers.
    bool delete_child(object* child) override;
    // Variable drawers are not dragged.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    void calc_env_dependencies() override;
    // The inserts, grooves holders and grips follow the new size.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    vector3<int> get_catalog_size() const override;
    int get_height_type() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // Onlaying: the front zone and the body apart.
    std::vector<collision_box> get_collision_boxes() const override;
    // In a drawer sub-module the policy's sub-module policy.
    const interior_info* get_interior_info() const override;
    // "I010".
    std::string get_qtx_group_code() const override;

    // ---- grip_holder ----

    // Where the grip goes on the front (centred across the width; on the
    // front's height or at its top edge by the grip's kind) and whether the
    // drawer admits it there.
    bool adapt_grip_position(interior_grip* grip, vector3<int>& position, const vector3<int>& size,
                             sized_object* placing) override;
    interior_grip* get_grip() const override;

    // ---- Virtual operations after drawer's, in slot order ----

    // Both colours changed: a rebuild.
    virtual void on_colors_changed(const refcount_ptr<object_color>& old_color,
                                   const refcount_ptr<object_color>& new_color);
    virtual bool has_pullshelf_front() const;
    // True suppresses front, front plate and grips.
    virtual bool hides_front() const;
    // True suppresses back, bottom and sides.
    virtual bool hides_body() const;
    virtual std::string get_material_orientation_text() const;
    virtual std::string get_overlap_text() const;
    virtual std::string get_guider_length_text() const;
    virtual bool is_at_rundvik_top_level() const;
    // Sets the height and the front height together.
    virtual void set_front_height(int height);
    // Depth the onlaying front adds (220).
    virtual int get_onlay_depth() const;
    // The module's usable depth, plus the onlay depth when onlaying.
    virtual int get_available_depth(const object* module) const;
    // The type ids of the children that bound the drawer's free width.
    virtual std::vector<std::string> get_width_limiting_types() const;
    virtual bool accepts_grip(const interior_grip* grip) const;
    // The colour's grip when the drawer has none and shows its front.
    virtual void add_default_grip();
    // A copy of the template takes the place of the drawer's grip; a copy
    // the drawer refuses goes and the default grip comes.
    virtual void replace_grip(interior_grip* grip);
    // The Rundvik raster for the proposed top; other lines give their own rule.
    virtual bool snap_rundvik_height(carcass_module* module, vector3<int>& top);
    // Onlaying 3050, inlaying 3360.
    virtual int get_min_depth() const;
    // Depth kept free in the module beside the guider (by front colour,
    // kind and grip).
    virtual int get_depth_reserve(const object* module) const;
    // 4000.
    virtual int get_min_width() const;
    virtual variable_size_drawer* find_drawer_below(const vector3<int>& point, object* parent) const;
    // Onlaying 830, inlaying 840.
    virtual int get_min_height() const;
    // Top and bottom overlaps of an onlaying front from the edges around it.
    virtual void adapt_vertical_overlaps();
    virtual int get_top() const;
    virtual int get_bottom() const;
    // An inlay under variable section dividers.
    virtual void ensure_inlay();
    // Every grip of the drawer takes its place on the front.
    virtual void update_grips();
    // The drawer's block position code, 0 or 1 (read by the article rules); 0 here.
    virtual int get_drawerblock_position() const;
    // Whether the drawer's top at that position lies on the module's drawer
    // raster under the line's rule (snap_rundvik_height leaves it where it
    // is); the conflict rules of two variable drawers ask it.
    virtual bool snap_position_in_module(const carcass_module* module, const vector3<int>& position) const;

    // The values of the placing size in a module (adapt_placing_size): the
    // height it starts from, the heights of the probes above the placed y
    // (centre, and top and bottom of the range the width must hold over) and
    // how far an onlaying front may reach above the module.
    struct module_size_rule
    {
        int height;
        int centre_probe;
        // The top probe stands this far above y, less 1 (the height the size ends with when true).
        bool top_probe_at_size;
        int bottom_probe;
        int onlay_top_extra;
    };
    // The drawer's height, the probes at its middle, its top and its bottom,
    // and the line's bottom gap.
    virtual module_size_rule get_module_size_rule(const carcass_module& module) const;

    // ---- Non-virtual operations ----

    bool is_onlaying() const override { return m_onlaying; }
    // Onlaying takes the line's side overlaps, inlaying none.
    void set_onlaying(bool onlaying);
    // Sides 0 left, 1 right, 2 top, 3 bottom; 0 for another side.
    int get_front_overlap(int side) const;
    // Stores the overlap of side 0 to 3 (another side is ignored), then update_grips.
    void set_front_overlap(int side, int value);
    // The line's side overlap (90, wide 180), then as set_front_overlap.
    void set_default_front_overlap(int side, bool wide);
    int get_front_height() const { return m_front_height; }
    int get_height_offset() const { return m_height_offset; }
    void set_height_offset(int offset) { m_height_offset = offset; }
    bool needs_depth_update() const { return m_needs_depth_update; }
    int get_bottom_offset() const { return m_bottom_offset; }
    int get_top_offset() const { return m_top_offset; }

    // The parts, for the views and tests.
    const primitives::extruded_polygon& get_front() const { return m_front; }
    const primitives::box& get_front_plate() const { return m_front_plate; }
    const primitives::box& get_bottom_part() const { return m_bottom; }
    const primitives::box& get_left_side_part() const { return m_left_side; }
    const primitives::box& get_right_side_part() const { return m_right_side; }
    const primitives::box& get_back_part() const { return m_back; }
    const primitives::custom& get_grip_primitive() const { return m_grip; }

protected:
    // The parts, for the kinds that lay them out again after recalc_primitives.
    primitives::extruded_polygon& front_part() { return m_front; }
    primitives::box& front_plate_part() { return m_front_plate; }
    primitives::box& bottom_part() { return m_bottom; }
    primitives::box& left_side_part() { return m_left_side; }
    primitives::box& right_side_part() { return m_right_side; }
    primitives::box& back_part() { return m_back; }
    void set_bottom_offset(int offset) { m_bottom_offset = offset; }
    void set_top_offset(int offset) { m_top_offset = offset; }
    void set_needs_depth_update(bool value) { m_needs_depth_update = value; }
    // The free width (right less left) at a point of the module, between the
    // children of the width-limiting types.
    int free_width_at(const object* module, const vector3<int>& point) const;
    // Whether the colour is in the group of that key (false without the group).
    static bool in_group(const std::string& key, const refcount_ptr<object_color>& color);
    // Whether the colour is a glass colour: in "GLASS_ALL".
    static bool is_glass(const refcount_ptr<object_color>& color);

private:
    // The overlap of a side as the geometry takes it (0 when inlaying).
    int drawn_overlap(int side) const;
    // Every part of front and body takes the colour, with the grain.
    void paint_parts(const refcount_ptr<object_color>& color);

    int m_front_height = 0;
    bool m_onlaying = false;
    int m_front_overlaps[4] = {0, 0, 0, 0};
    int m_height_offset = 0;
    bool m_needs_depth_update = false;
    int m_bottom_offset = 0;
    int m_top_offset = 0;

    primitives::box m_bottom;
    primitives::box m_left_side;
    primitives::box m_right_side;
    primitives::extruded_polygon m_front;
    primitives::box m_front_plate;
    primitives::box m_back;
    primitives::custom m_grip;
};

// Whether some guider length of the variable drawers is not above the depth.
bool has_guider_within(int depth);

// Every turning door among the children, depth first: a child that is one,
// then the doors inside that child.
std::vector<turning_door*> find_turning_doors(object* o);
// True when a drawer of that position and size must be refused in the
// module: only in a module (or interior) with "FLAG_HEIGHTS_NOT_ON_RASTER"
// whose height lies off the drawer raster, for a top above the height less
// 320 (and the board thickness when inlaying).
bool check_off_raster_drawer_height(const vector3<int>& position, const vector3<int>& size,
                                    carcass_module* module, bool onlaying);

} // namespace zel
