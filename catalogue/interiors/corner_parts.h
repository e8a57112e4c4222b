// The carcass parts of a corner module: the L-shaped corner shelf with its
// short and long sub-shelves, the continuous corner shelf made of one
// board, and the corner side that closes the module's inner corner. The interior carcass parts own these classes and their
// operation names.
//
// Corner module frame: x from 0 to the width W, z from 0 to the depth D; the
// leg along x is the band 0 <= z <= right depth, the leg along z the band
// 0 <= x <= left depth.
#pragma once

#include "catalogue/carcass/carcass_module.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/part_base/fourway_sloped_box.h"
#include "catalogue/part_base/slope_record.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/path_extrusion.h"

#include <string>
#include <vector>

namespace zel {

class corner_module;
class corner_sub_shelf_short;
class corner_sub_shelf_long;

// An L-shaped shelf over the floor of a corner module: not an order line
// itself, it carries a short and a long sub-shelf, one on each leg (which
// leg gets which depends on the corner type).
class corner_shelf : public corner_interior_object, public carcass_corner_shelf
{
public:
    explicit corner_shelf(translation_repository* repository);
    // The copy's sub-shelf links name the copied children (D-759).
    corner_shelf(const corner_shelf& other);

    object* do_clone() const override;
    // The links to the sub-shelves found among the children.
    void on_xml_read(const version& application, const version& collection) override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<corner_shelf, corner_interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name and the translation of "ODN_CORNER_SHELF".
    std::string get_display_name() const override;
    // Shelf lights; the rest as any object.
    bool accept_object(object* o) override;
    // Deleting the short sub-shelf clears its link.
    bool delete_child(object* child) override;
    // The height is the line's board thickness.
    bool adapt_size(vector3<int>& size) override;
    // Shelf lights take the new size; the sub-shelves are laid out again.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Deletes the plinths of a walled module within the shelf's height range.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Only in a corner module: x and z its shift depths, y snapped by the module.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // Only in a corner module: its floor less the shift depths, the board thickness high.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // The boxes of both sub-shelves, none of its own.
    std::vector<collision_box> get_collision_boxes() const override;
    // False when the module became lower than the shelf's level plus the
    // raster offset; else placed again in the module.
    bool readapt_in_parent() override;
    void on_left_depth_changed() override;
    void on_right_depth_changed() override;

    // ---- Virtual operations ----

    // Replaces both sub-shelves by new ones and lays them out.
    void create_sub_shelves() override;
    // With rods hanging below, the shelf lights at the centre depth go.
    virtual void update_shelf_lights();
    // The two new boards create_sub_shelves lays out (a line's own kinds).
    virtual corner_sub_shelf_short* new_short_sub_shelf() const;
    virtual corner_sub_shelf_long* new_long_sub_shelf() const;

    // ---- Non-virtual operations ----

    // Position, size and rotation of the sub-shelves by the corner type.
    void layout_sub_shelves();
    // The shelf stands at the line's base height.
    bool is_bottom() const;
    corner_sub_shelf_short* get_short_sub_shelf() const;
    object* get_short_board() const override;
    bool is_continuous() const override { return false; }
    corner_sub_shelf_long* get_long_sub_shelf() const;

private:
    // The links to the sub-shelves among the children.
    void link_sub_shelves();

    std::string m_short_id;
    std::string m_long_id;
};

// The board of a corner shelf on one leg; an order line of its own.
class corner_sub_shelf : public interior_object, public carcass_corner_board
{
public:
    // The body is named by the object name.
    corner_sub_shelf(translation_repository* repository, const std::string& object_name);
    corner_sub_shelf(const corner_sub_shelf& other);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void do_publish(unsigned flags) override;
    // Without an error of its own it shows its corner module's.
    const object* get_shown_error_holder() const override;
    void recalc_primitives() override;
    // Rods (not basic ones) and shelf LED strips.
    bool accept_object(object* o) override;
    // The corner sub-shelves' drag handler.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // Deleting a sub-shelf deletes its corner shelf.
    object* get_delete_object(const vector3<double>& view_direction) override;
    // A turning door of the corner module with the board's rotation whose
    // hinge meets the board: state 2, "ERR_SHELF_HINGE_CONFLICT".
    void calc_env_dependencies() override;
    // Rods stay (as wide as the board) only on a board 3300 deep or more;
    // LED strips that cannot re-adapt go.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    std::string get_qtx_group_code() const override;
    std::string get_article_code() const override;

    // Within 220 of the ceiling on a line that offers the sliding top, a
    // large board is a sliding top.
    virtual bool is_sliding_top() const;
    // width >= 4500 or depth >= 4500.
    virtual bool is_large() const;

protected:
    // The parent corner shelf, or null.
    corner_shelf* get_corner_shelf() const;
    // The line's name, a blank and the text, with " (" rod ")" when rods hang below.
    std::string with_line_and_rods(const std::string& text) const;

private:
    primitives::box m_body;
    primitives::box m_front_outline;
};

class corner_sub_shelf_short : public corner_sub_shelf
{
public:
    explicit corner_sub_shelf_short(translation_repository* repository)
        : corner_sub_shelf(repository, "corner_sub_shelf_short")
    {
    }
    bool is_long_board() const override { return false; }
    object* do_clone() const override;
    std::string class_id() const override;
    // "ODN_CORNER_SUB_SHELF_SHORT", as bottom plate or sliding top by its place.
    std::string get_display_name() const override;
    // Also narrower than the line's corner depth: state 1 and
    // "ERR_CORNER_SHORTSHELF_TOO_NARROW" in the message list.
    void calc_env_dependencies() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<corner_sub_shelf_short, interior_object>(*this, v, go_up);
    }
    // The shelf record's features (catalogue/qtx/).
    std::vector<refcount_ptr<qtx_feature>> get_qtx_features(refcount_ptr<qtx_features_params> params) const override;
};

class corner_sub_shelf_long : public corner_sub_shelf
{
public:
    explicit corner_sub_shelf_long(translation_repository* repository)
        : corner_sub_shelf(repository, "corner_sub_shelf_long")
    {
    }
    bool is_long_board() const override { return true; }
    object* do_clone() const override;
    std::string class_id() const override;
    // "ODN_CORNER_SUB_SHELF_LONG"; a plain shelf or bottom shelf when its
    // corner shelf has no short board.
    std::string get_display_name() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<corner_sub_shelf_long, interior_object>(*this, v, go_up);
    }
    // The shelf record's features (catalogue/qtx/).
    std::vector<refcount_ptr<qtx_feature>> get_qtx_features(refcount_ptr<qtx_features_params> params) const override;
};

// A corner shelf of one L-shaped board: the outline of both legs extruded,
// the inner corner rounded; no sub-shelves.
class corner_shelf_continous : public corner_shelf
{
public:
    bool is_continuous() const override { return true; }
    explicit corner_shelf_continous(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The board (every view) and two selection boxes (picking); no error outline.
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<corner_shelf_continous, corner_shelf>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name, "ODN_CORNER_SHELF" (with " (" rod ")" when rods hang
    // below) and the two legs in mm.
    std::string get_display_name() const override;
    // Both legs and the rounded inner corner.
    std::vector<collision_box> get_collision_boxes() const override;
    // Nothing: the board has no sub-shelves.
    void create_sub_shelves() override;

    int get_corner_radius() const { return m_corner_radius; }
    // The larger of 0 and the radius; not saved.
    void set_corner_radius(int radius);
    const primitives::path_extrusion& get_body() const { return m_body; }

private:
    primitives::path_extrusion m_body;
    primitives::box m_selection_1;
    primitives::box m_selection_2;
    int m_corner_radius = 1000;
};

// The vertical board that closes a corner module's inner corner; it follows
// the room's slopes, draws the back-panel profile beside the module's back
// panel and is measured with width and depth exchanged.
class corner_side : public interior_object
{
public:
    explicit corner_side(translation_repository* repository);

    object* do_clone() const override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void do_publish(unsigned flags) override;
    // Without an error of its own it shows its corner module's.
    const object* get_shown_error_holder() const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<corner_side, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The translation of "ODN_CORNER_SIDE".
    std::string get_display_name() const override;
    // Resets the error state; nothing else.
    void calc_env_dependencies() override;
    // Width and depth exchanged.
    vector3<int> get_catalog_size() const override;
    int get_width_type() const override;
    int get_depth_type() const override;
    std::string get_qtx_group_code() const override;
    std::string get_article_code() const override;

    // ---- Non-virtual operations ----

    // In a corner module: fits the side's box under the room's slopes
    // (behind the line's back-panel depth) and takes the height the fit leaves.
    void fit_under_slopes();
    // The code of the profile's master rule ("qrv_fake_backpanel_profile")
    // for the side when its corner module has a back panel; else empty.
    std::string get_backpanel_profile_article_code() const;
    // "PRN_BACKPANEL_PROFILE" when the corner module has a back panel, else empty.
    std::string get_backpanel_profile_text_key() const;
    const slope_fit& get_slope_fit() const { return m_slope_fit; }
    const primitives::fourway_sloped_box& get_body() const { return m_body; }
    const primitives::path_extrusion& get_profile() const { return m_profile; }

private:
    // The corner module the side stands in with its back panel, or null.
    const corner_module* module_with_back_panel() const;

    slope_fit m_slope_fit;
    primitives::fourway_sloped_box m_body;
    primitives::path_extrusion m_profile;
};

} // namespace zel
