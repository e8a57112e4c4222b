// zel::module: one cabinet section of an interior, the base of the walled
// module, the corner module and every line's module class. It links to its
// left and right neighbour modules and its back panel by object id, keeps the
// raster variant of the line's hole raster, fits its height under its
// interior and the room, snaps part heights to its raster and hands its
// children to a resize visitor when its size changes. zel::module_info is the
// record of creation parameters a catalogue frame hands to a new interior;
// zel::module_resize_visitor the base of the module resize visitors. The
// interior framework owns these classes and their operation names.
// The questions asked of a module's subtree at the end of this header
// (get_module_outer_height ... module_x_descending) are defined in
// catalogue/interiors/module_queries.cpp: they ask the drawers, doors and
// walled interiors above the part base.
#pragma once

#include "catalogue/part_base/interior_object.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/line.h"
#include "modelbase/objects/visitor.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class board_info;

namespace zel {

class backpanel_base;
class module_resize_visitor;
class turning_door;
class variable_size_drawer;

// Creation record of an interior, copied by value. Depth and height start at
// 0 (a frame that sets neither leaves the interior to its policy).
class module_info
{
public:
    int get_width() const { return width_; }
    void set_width(int width) { width_ = width; }
    int get_depth() const { return depth_; }
    void set_depth(int depth) { depth_ = depth; }
    int get_height() const { return height_; }
    void set_height(int height) { height_ = height; }
    bool has_backpanel() const { return has_backpanel_; }
    void set_has_backpanel(bool value) { has_backpanel_ = value; }
    bool has_steel_shelves() const { return has_steel_shelves_; }
    void set_has_steel_shelves(bool value) { has_steel_shelves_ = value; }
    bool has_fixed_depth_394() const { return has_fixed_depth_394_; }
    void set_has_fixed_depth_394(bool value) { has_fixed_depth_394_ = value; }
    // The walled interior divides its width into equal modules.
    bool get_option_flag() const { return option_flag_; }
    void set_option_flag(bool value) { option_flag_ = value; }
    // The interior width snaps to whole module widths while sizing.
    bool has_whole_module_widths() const { return whole_module_widths_; }
    void set_whole_module_widths(bool value) { whole_module_widths_ = value; }
    // Largest module width of the equal division; -1 or less: none.
    int get_max_module_width() const { return max_module_width_; }
    void set_max_module_width(int width) { max_module_width_ = width; }
    // A new interior takes the record's height while it is placed.
    bool takes_record_height() const { return takes_record_height_; }
    void set_takes_record_height(bool value) { takes_record_height_ = value; }
    bool has_fixed_module_count() const { return fixed_module_count_; }
    void set_has_fixed_module_count(bool value) { fixed_module_count_ = value; }
    // Raster variant of the first module (the standard shelf distance chosen in the frame).
    int get_raster_variant() const { return raster_variant_; }
    void set_raster_variant(int variant) { raster_variant_ = variant; }
    int get_module_count() const { return module_count_; }
    void set_module_count(int count) { module_count_ = count; }
    // Boards of an end side left and right of the interior and of a roof; not owned.
    const board_info* get_left_end_side_board() const { return left_end_side_board_; }
    void set_left_end_side_board(const board_info* board) { left_end_side_board_ = board; }
    const board_info* get_right_end_side_board() const { return right_end_side_board_; }
    void set_right_end_side_board(const board_info* board) { right_end_side_board_ = board; }
    const board_info* get_roof_board() const { return roof_board_; }
    void set_roof_board(const board_info* board) { roof_board_ = board; }
    // A policy that replaces the interior's own in the size and height rules; not owned.
    const interior_info* get_interior_info_override() const { return interior_info_override_; }
    void set_interior_info_override(const interior_info* policy) { interior_info_override_ = policy; }
    // 2: the interior is placed along a wall.
    int get_placement_kind() const { return placement_kind_; }
    void set_placement_kind(int kind) { placement_kind_ = kind; }

private:
    int width_ = 0;
    int depth_ = 0;
    int height_ = 0;
    bool has_backpanel_ = true;
    bool has_steel_shelves_ = false;
    bool has_fixed_depth_394_ = false;
    bool option_flag_ = false;
    bool whole_module_widths_ = false;
    int max_module_width_ = -1;
    bool takes_record_height_ = false;
    bool fixed_module_count_ = false;
    int raster_variant_ = 0;
    int module_count_ = -1;
    const board_info* left_end_side_board_ = nullptr;
    const board_info* right_end_side_board_ = nullptr;
    const board_info* roof_board_ = nullptr;
    const interior_info* interior_info_override_ = nullptr;
    int placement_kind_ = 0;
};

class module : public interior_object
{
public:
    // Sets no id and no policy: each line's module class does.
    explicit module(translation_repository* repository);
    // A copy has no neighbours; its back-panel link names the copied back panel.
    module(const module& other);
    // Leaves its interior's module list before its parts go.
    ~module() override;

    // A line part of the kind module (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::module || interior_object::is_line_part(kind);
    }

    // ---- Overrides of the model's and the interior object's operations ----

    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    // Publishes the cross marker above the module while its width is not a
    // standard width; nothing else.
    void do_publish(unsigned flags) override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    // A plain module takes no children.
    bool accept_object(object* o) override;
    bool allow_delete(const vector3<double>& view_direction) const override;
    // A module moves with its sides, never by itself: no drag handler (its
    // back plane is found by picking, D-1904).
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // Fits the height under the parent interior and the room.
    bool adapt_size(vector3<int>& size) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;

    // ---- Virtual operations after interior_object's, in slot order ----

    virtual void on_left_module_set(module* left);
    virtual void on_right_module_set(module* right);
    // Whether the width is one of the line's standard widths (else a cross
    // marker is drawn above the module).
    virtual bool check_standard_width();
    // Offset of the module's contents at a side (0 left, 1 right); (0, 0, 0) here.
    virtual vector3<int> get_inner_origin(int side) const;
    virtual module_resize_visitor* get_resize_visitor() = 0;
    // Hands every child to the resize visitor (drawer fronts first) and
    // deletes what it marked for deletion.
    virtual void resize_contents(const vector3<int>& old_size, const vector3<int>& new_size);
    // Moves the module to the right of the left module and links the two.
    virtual void align_to_left_neighbour(module* left);
    // Moves the module to the left of the right module and links the two.
    virtual void align_to_right_neighbour(module* right);
    // The policy's back-panel space when the module has a back panel, else 0.
    virtual int get_backpanel_space() const;
    // The fitted height for a proposed size under the parent interior and the room.
    virtual int adapt_to_parent_interior(const vector3<int>& size);
    // Builds the module's standard filling.
    virtual void fill(int room_height, bool with_back_panel) = 0;
    // Builds the filling of a kind (the walled module's variants) for a room
    // height; the point is where the user asked for it (unused by the
    // variants). Nothing here.
    virtual void on_contents_changed(int kind, int room_height, const vector3<int>& point);
    // The policy's per-module value; 0 without a policy.
    virtual int query_info_value(int key) const;
    // Snaps a part height onto the module's raster; false when none fits or
    // when even the top place lies below 0.
    virtual bool snap_part_height(int& height, int part_kind) const;
    // The highest level a part may take in the module in a room of that height.
    virtual int get_max_height(int room_height) const;
    virtual void on_heights_changed();
    virtual void on_height_changed();
    // (has a level, level); (false, -1) when the module has none.
    virtual std::pair<bool, int> get_top_level() const;
    virtual std::pair<bool, int> get_bottom_level() const;
    // Whether the filling tool may build a filling of that kind in the
    // module; true unless a line's module refuses.
    virtual bool allows_filling_kind(int kind) const;
    // Whether the module is a corner module (which joins two runs); false here.
    virtual bool is_corner_module() const { return false; }

    // ---- Non-virtual operations ----

    // The neighbour with the stored id in the object space; null outside a
    // space or when that object is gone or no module.
    module* get_left_module() const;
    module* get_right_module() const;
    // Store the neighbour's id (empty for null) and call the hook; the
    // neighbour itself is not touched.
    void set_left_module(module* left);
    void set_right_module(module* right);
    // The direct child with the stored back-panel id, when it is a back panel.
    backpanel_base* get_back_panel() const;
    bool has_back_panel() const;
    // Stores the id of the panel (a back panel, as_back_panel); null or a
    // part that is no back panel keeps the old id.
    void set_back_panel(interior_object* panel);
    int get_raster_variant() const { return m_raster_variant; }
    void set_raster_variant(int variant) { m_raster_variant = variant; }
    int get_raster_switch_height() const override { return m_raster_switch_height; }
    void set_raster_switch_height(int height) { m_raster_switch_height = height; }
    bool is_being_deleted() const { return m_being_deleted; }
    // The result of the last check_standard_width.
    bool has_standard_width() const { return m_is_standard_width; }
    // Whether the module publishes its back plane for picking (D-1904); a
    // module whose carcass has a back board of its own publishes none, so
    // that a click where it is seen empty finds that board.
    bool publishes_pick_back() const { return m_publishes_pick_back; }
    const std::array<primitives::line, 4>& get_marker_lines() const { return m_marker_lines; }

protected:
    void set_publishes_pick_back(bool on) { m_publishes_pick_back = on; }

private:
    // The object with the id in the module's object space, as a module.
    module* find_module(const std::string& id) const;
    // After a read: drops a neighbour link that names the module itself or a
    // module whose link back names another module (a link back left out is
    // allowed), and opens a ring of neighbours that passes no corner module
    // between its last module and this one (runs joined at corners may close
    // a ring); each with a log line naming the source and the modules.
    void check_neighbour_links();

    std::string m_left_module_id;
    std::string m_right_module_id;
    std::string m_back_panel_id;
    int m_raster_variant = 0;
    int m_raster_switch_height = 0;
    bool m_being_deleted = false;
    std::array<primitives::line, 4> m_marker_lines;
    // The module's back plane, for picking only: a click where the module is
    // seen empty (its back, between its parts) finds the module.
    primitives::box m_pick_back;
    bool m_is_standard_width = true;
    bool m_publishes_pick_back = true;
};

// Base of the visitors that refit a module's children after a resize.
class module_resize_visitor : public visitor
{
public:
    // ---- Virtual operations after visitor's, in slot order ----

    virtual void set_old_size(const vector3<int>& size);
    virtual vector3<int> get_old_size() const;
    virtual void set_new_size(const vector3<int>& size);
    virtual vector3<int> get_new_size() const;

    // ---- Non-virtual operations ----

    void set_module(module* resized) { m_module = resized; }
    module* get_module() const { return m_module; }
    // Places a part again in the resized module, or marks it for deletion
    // when it no longer fits; the object that now stands in the design, or
    // null.
    object* replace_part(sized_object* part);
    // The part still fits under the new height.
    bool fits_in_height(const sized_object* part) const;

private:
    vector3<int> m_old_size;
    vector3<int> m_new_size;
    module* m_module = nullptr;
};

// The tallest height a module's fronts must cover (its own, its walled
// interior's, and for a corner module the interiors of its side panels).
int get_module_outer_height(const module* m);
// The topmost inlaying variable-size drawer or drawer front under an object,
// skipping one part; null when an onlaying drawer is present.
interior_object* find_top_inlaying_drawer(object* o, const object* excluded);
// Whether the subtree holds a variable-size drawer outside a drawer
// sub-module and double set whose front lies on the sides exactly when
// onlaying says so, or else any turning door.
bool contains_drawer_or_door(object* o, bool onlaying);
// Every variable-size drawer (turning door) under an object, depth first in child order.
std::vector<variable_size_drawer*> collect_variable_size_drawers_deep(object* o);
std::vector<turning_door*> collect_turning_doors_deep(object* o);
// The two orders of modules by x position.
bool module_x_ascending(const object* a, const object* b);
bool module_x_descending(const object* a, const object* b);

} // namespace zel
