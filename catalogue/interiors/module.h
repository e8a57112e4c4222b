// zel::module: one cabinet section of an interior, the base of the walled
// module, the corner module and every line's module class. It links to its
// left and right neighbour modules and its back panel by object id, keeps the
// raster variant of the line's hole raster, fits its height under its
// interior and the room, snaps part heights to its raster and hands its
// children to a resize visitor when its size changes. zel::module_info is the
// record of creation parameters a catalogue frame hands to a new interior;
// zel::module_resize_visitor the base of the module resize visitors. The
// interior framework owns these classes and their operation names.
#pragma once

#include "catalogue/interiors/interior_object.h"
#include "modelbase/objects/visitor.h"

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
    explicit module(translation_repository* repository) : interior_object(repository) {}

    // ---- Virtual operations after interior_object's, in slot order ----

    virtual void on_left_module_set(module* left) = 0;
    virtual void on_right_module_set(module* right) = 0;
    // Whether the width is one of the line's standard widths (else a cross
    // marker is drawn above the module).
    virtual bool check_standard_width() = 0;
    // Offset of the module's contents at a side (0 left, 1 right).
    virtual vector3<int> get_inner_origin(int side) const = 0;
    virtual module_resize_visitor* get_resize_visitor() = 0;
    virtual void resize_contents(const vector3<int>& old_size, const vector3<int>& new_size) = 0;
    virtual void align_to_left_neighbour(module* left) = 0;
    virtual void align_to_right_neighbour(module* right) = 0;
    virtual int get_backpanel_space() const = 0;
    // The fitted height for a proposed size under the parent interior and the room.
    virtual int adapt_to_parent_interior(const vector3<int>& size) = 0;
    // Builds the module's standard filling.
    virtual void fill(int room_height, bool with_back_panel) = 0;
    // Builds the filling of a kind (the walled module's variants) for a room
    // height; the point is where the user asked for it (unused by the variants).
    virtual void on_contents_changed(int kind, int room_height, const vector3<int>& point) = 0;
    virtual int query_info_value(int key) const = 0;
    // Snaps a part height onto the module's raster; false when none fits.
    virtual bool snap_part_height(int& height, int part_kind) const = 0;
    virtual int get_max_height(int room_height) const = 0;
    virtual void on_heights_changed() = 0;
    virtual void on_height_changed() = 0;
    // (has a level, level); (false, -1) when the module has none.
    virtual std::pair<bool, int> get_top_level() const = 0;
    virtual std::pair<bool, int> get_bottom_level() const = 0;
    // Whether the filling tool may build a filling of that kind in the module.
    virtual bool allows_filling_kind(int kind) const = 0;

    // ---- Non-virtual operations ----

    module* get_left_module() const;
    module* get_right_module() const;
    void set_left_module(module* left);
    void set_right_module(module* right);
    backpanel_base* get_back_panel() const;
    bool has_back_panel() const;
    void set_back_panel(backpanel_base* panel);
    int get_raster_variant() const;
    void set_raster_variant(int variant);
    int get_raster_switch_height() const;
    void set_raster_switch_height(int height);
    bool is_being_deleted() const;
};

// Base of the visitors that refit a module's children after a resize.
class module_resize_visitor : public visitor
{
public:
    virtual void set_old_size(const vector3<int>& size) = 0;
    virtual vector3<int> get_old_size() const = 0;
    virtual void set_new_size(const vector3<int>& size) = 0;
    virtual vector3<int> get_new_size() const = 0;

    void set_module(module* resized);
    module* get_module() const;
    // Places a part again in the resized module, or marks it for deletion
    // when it no longer fits.
    object* replace_part(sized_object* part);
    // The part still fits under the new height.
    bool fits_in_height(const sized_object* part) const;
};

// The tallest height a module's fronts must cover (its own, its walled
// interior's, and for a corner module the interiors of its side panels).
int get_module_outer_height(const module* m);
// The topmost inlaying drawer under an object, skipping one part; null when
// an onlaying drawer is present.
variable_size_drawer* find_top_inlaying_drawer(object* o, const object* excluded);
bool contains_drawer_or_door(object* o, bool onlaying);
std::vector<variable_size_drawer*> collect_variable_size_drawers_deep(object* o);
std::vector<turning_door*> collect_turning_doors_deep(object* o);

} // namespace zel
