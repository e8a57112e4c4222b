// The carcass board parts of a wardrobe interior: shelves (plain,
// construction, bottom, sliding-top and top shelves), the sloped shelf, the
// glass and steel shelves, the support bars, the pull-out shelf and the
// plinth, with the helpers that module builders, drawers and fittings call;
// the vertical parts inside a module (internal and distancing sides,
// separations) and the base of the corner parts. The side panels between
// modules are in catalogue/interiors/module_side.h, the glass shelf top in
// catalogue/fittings/fittings.h. The interior carcass parts own these
// classes and their operation names (docs/NAMES.md).
//
// Defined in carcass_*.cpp beside this header: the shelves, plinths,
// internal sides, separations, pull-out shelves, support bars, glass and
// sloped shelves and the shelves' texts, asking their module, its corner,
// its sides and its run through carcass_module.h. Their QTX features in
// catalogue/qtx/carcass_features.cpp.
//
// Lengths are tenths of a millimetre. A part's size is (width, height,
// depth); z = 0 is its back edge, z = depth its front edge. Edge codes are
// those of zel::edge_band: 100 front, 200 top, 300 back, 400 bottom.
#pragma once

#include "catalogue/base/edge_band.h"
#include "catalogue/part_base/fourway_sloped_box.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/part_base/slope_record.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/line.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zel {

class internal_support_bar;
class module_internal_side;
class side_light_set;
class carcass_module;
class walled_module;

// Flags the walled module sets on shelves next to a glass inset, and the
// flag a shelf's own check sets where a door lock reaches it.
inline constexpr char FLAG_SHELF_GROOVE_FOR_GLASS_INSET_ABOVE[] = "FLAG_SHELF_GROOVE_FOR_GLASS_INSET_ABOVE";
inline constexpr char FLAG_SHELF_GROOVE_FOR_GLASS_INSET_BELOW[] = "FLAG_SHELF_GROOVE_FOR_GLASS_INSET_BELOW";
inline constexpr char FLAG_SHELF_IN_FRONT_OF_GLASS_INSET[] = "FLAG_SHELF_IN_FRONT_OF_GLASS_INSET";
inline constexpr char FLAG_TURNINGDOOR_LOCKPIN[] = "FLAG_TURNINGDOOR_LOCKPIN";
inline constexpr char FLAG_SLOPED_SHELF_PRE_1_21_8_0[] = "FLAG_SLOPED_SHELF_PRE_1_21_8_0";

// The check messages of the shelves.
inline constexpr char ERR_SHELF_TOO_HIGH[] = "ERR_SHELF_TOO_HIGH";
inline constexpr char ERR_SHELF_HINGE_CONFLICT[] = "ERR_SHELF_HINGE_CONFLICT";
inline constexpr char ERR_TOPSHELF_MIN_450MM[] = "ERR_TOPSHELF_MIN_450MM";

// The horizontal board of a module. Its type: 0 shelf, 1 construction shelf
// (carries the carcass), 2 bottom shelf, 3 sliding-top shelf, 4 top shelf.
// It snaps onto its walled module's raster, takes the depth the module gives
// at its height (80 less where a door lock or a back mirror needs room),
// carries lights, LED strips, rods, glass tops and its support bar, and
// checks its height, the hinges of turning doors and the size of top shelves.
class shelf : public interior_object
{
public:
    explicit shelf(translation_repository* repository);
    // The copy's band is bound to the copy; primitives are copied.
    shelf(const shelf& other);

    // Tells the module and lets the glass tops on it re-adapt.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    // Body and swatches take the new colour; LED strips below that had the
    // old colour take the new one.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The read colour reaches the body, the swatches and the outline, as a colour set does.
    void on_xml_read(const version& application, const version& collection) override;
    // Set in front of a glass inset, the shelf loses its lights and its LED
    // strips whose wire side cannot be kept.
    void on_set_flag(const std::string& name, bool removed) override;
    object* do_clone() const override;
    // Body (every view), front outline (front view, edges only with bit 64),
    // the aluminium back swatch, the construction lines of construction and
    // sliding-top shelves.
    void do_publish(unsigned flags) override;
    // Without an error of its own the shelf shows its module's.
    const object* get_shown_error_holder() const override { return get_parent(); }
    // "type" (0 to 4) and the back band after the interior part's keys.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override { return accept_as<shelf, interior_object>(*this, v, go_up); }
    std::string class_id() const override;
    // Thickness in mm, "mm", a blank and the kind ("ODN_SHELF" ...), with the
    // blendes and internal sides that meet it, its rods and its glass grooves.
    std::string get_display_name() const override;
    // The notches of internal sides below, and the depth reduction under a slope.
    std::string get_extra_text() const override;
    // Interior lights, shelf lights and LED strips the line allows, rods (not
    // basic ones, none on a sliding top), glass tops; a pull-out shelf as
    // its module decides.
    bool accept_object(object* o) override;
    // "ERR_SHELF_TOO_HIGH" (state 1) above the module's highest level,
    // "ERR_SHELF_HINGE_CONFLICT" (state 2) on a door hinge, the lock-pin
    // flag, "ERR_TOPSHELF_MIN_450MM" (state 4) for small top shelves.
    void calc_env_dependencies() override;
    // The line's thickness, then the depth the module gives (fit_depth),
    // unless the shelf keeps the depth it is given.
    bool adapt_size(vector3<int>& size) override;
    // Support bar, rods, lights and LED strips follow; too narrow for the
    // line, the shelf is marked for deletion.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The parent's depth (the interior depth of the order).
    int get_depth_type() const override;
    // In a walled module deletes the plinths in its height range.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // x at the free width's left, y snapped by the module, z at the rear
    // offset of the depth at its top; in a corner module at the shift depths.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The free width, the line's thickness and the module's depth.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // With the lock-pin flag 200 higher, and the pin's box beside the board's.
    collision_box get_bounding_collision_box() const override;
    std::vector<collision_box> get_collision_boxes() const override;
    // "I003"; empty when the line gives the part no code of its own.
    std::string get_qtx_group_code() const override;
    // Position and size again after the raster offset; false when the
    // module is lower than that.
    bool readapt_in_parent() override;
    // The shelf record's features (catalogue/qtx/).
    std::vector<refcount_ptr<qtx_feature>> get_qtx_features(refcount_ptr<qtx_features_params> params) const override;
    // Logs once per class when the catalogue has no master code for it.
    std::string get_article_code() const override;

    // A line part of the kind shelf (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::shelf || interior_object::is_line_part(kind);
    }

    // ---- Virtual operations, in slot order ----

    // The depth the module gives at the size's top (front less rear limit),
    // 80 less for a lock or back mirror; false below the line's minimum
    // shelf depth. Outside a walled module true and unchanged.
    virtual bool fit_depth(sized_object* placed, vector3<int>& size, object* parent);
    virtual int get_thickness() const;
    // Under the module's front or back slope.
    virtual bool needs_depth_reduction() const;
    // Width or depth at least 4500.
    virtual bool is_large() const;
    // The top keeps the line's ceiling clearance.
    virtual bool fits_room_height() const;
    // Type 3 deletes the rods below; the light rules run again.
    virtual void set_shelf_type(int type);
    virtual bool is_construction_shelf() const;
    virtual bool is_bottom_shelf() const;
    virtual bool is_plain_shelf() const;
    // Type 3, or a large shelf under the ceiling where the line offers it.
    virtual bool is_sliding_top() const;
    virtual bool is_top_shelf() const;
    // The width of the first drawer blende ending at (starting on) the
    // shelf over its left (0) or right (1) half; 0 for none. Above, a drawer
    // box blende answers 1.
    virtual int get_blende_below_width(int side) const;
    virtual int get_blende_above_width(int side) const;
    // A variable-size drawer within 320 above (below) the shelf.
    virtual bool has_drawer_above() const;
    virtual bool has_drawer_below() const;
    // An internal side ends under the shelf.
    virtual bool has_side_below() const;
    virtual void update_shelf_lights();
    virtual bool is_free_for_lights() const;
    // The stored type (0 to 4).
    int get_shelf_type() const override;
    // A copy of the back band for code 300, an empty band for other codes.
    virtual edge_band get_edge_band(int code) const;

    // ---- Non-virtual operations ----

    // The back band's type for code 300, -1 for other codes.
    int get_edge_band_type(int code) const;
    // For code 300: takes an allowed type; whether it changed.
    bool set_edge_band_type(int code, int type);
    // The internal sides of the module that end under the shelf within its width.
    std::vector<module_internal_side*> find_sides_below() const;
    internal_support_bar* find_internal_support_bar() const;
    // While set, the size rule keeps the depth the shelf is given (the
    // thickness is still the line's): a shelf split around an internal side
    // is cut to the side's depth less 1 mm, which the module's depth would
    // replace at once (D-670). A copy starts without it; it is not saved.
    void set_keeps_given_depth(bool keep) { m_keeps_given_depth = keep; }
    bool keeps_given_depth() const { return m_keeps_given_depth; }

protected:
    // The parent walled module, or null.
    carcass_module* get_walled_module() const;
    // The body, swatches and outline, for the sloped shelf's colour.
    primitives::fourway_sloped_box& body() { return m_body; }
    primitives::box& front_swatch() { return m_front_swatch; }
    primitives::box& back_swatch() { return m_back_swatch; }
    // The depth rule with or without the back mirrors.
    bool fit_depth_for(sized_object* placed, vector3<int>& size, object* parent, bool with_mirrors);
    // The raster offset step of readapt_in_parent, with or without the
    // module-height test.
    bool readapt_with(bool check_height);
    // Narrower than the line's minimum shelf width (its smallest part when
    // the line gives none), the shelf is marked for deletion.
    void delete_when_too_narrow(int width);

private:
    void bind_band();

    int m_type = 0;
    bool m_keeps_given_depth = false;
    edge_band m_band;
    primitives::box m_front_swatch;
    primitives::box m_back_swatch;
    primitives::box m_front_outline;
    primitives::fourway_sloped_box m_body;
    primitives::line m_construction_line_1;
    primitives::line m_construction_line_2;
};

// The top construction board under a sloping ceiling: a shelf whose left,
// right or both ends follow the ceiling down. The module gives it the two
// slopes; its body is the profile extruded over the depth. Always a
// construction shelf; no children, no checks.
class sloped_shelf : public shelf
{
public:
    explicit sloped_shelf(translation_repository* repository);

    // Only the positions are compared: neither the module nor glass tops are told.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The profile (every view) and its outline (front view); without the
    // base publishing and without the module's error state.
    void do_publish(unsigned flags) override;
    const object* get_shown_error_holder() const override { return nullptr; }
    // A design of collection version 1.21.8.0 or older sets
    // "FLAG_SLOPED_SHELF_PRE_1_21_8_0".
    void on_xml_read(const version& application, const version& collection) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override { return accept_as<sloped_shelf, shelf>(*this, v, go_up); }
    std::string class_id() const override;
    // Thickness, "ODN_SLOPED_SHELF", ", " and the slope text.
    std::string get_display_name() const override;
    bool accept_object(object* o) override;
    // None: the error state stays as the module's slope checks left it.
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The size with its width by the width type.
    vector3<int> get_catalog_size() const override;
    // Width type 0 the width, 1 the slope length, 2 the flat width.
    int get_width_type() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // x 0, y as given, z at the rear offset.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The module's internal width; false in a corner module.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override;
    // As the shelf, without the module-height test.
    bool readapt_in_parent() override;
    // Locks only; back mirrors are not looked at.
    bool fit_depth(sized_object* placed, vector3<int>& size, object* parent) override;
    std::vector<refcount_ptr<qtx_feature>> get_qtx_features(refcount_ptr<qtx_features_params> params) const override;
    bool is_construction_shelf() const override;
    bool is_bottom_shelf() const override;
    bool is_plain_shelf() const override;
    bool is_sliding_top() const override;
    int get_blende_below_width(int side) const override;
    int get_blende_above_width(int side) const override;
    bool has_drawer_above() const override;
    bool has_side_below() const override;

    // A line part of the kind sloped_shelf (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::sloped_shelf || shelf::is_line_part(kind);
    }

    // ---- Virtual operations ----

    // "GT_LEFTSLOPE: <angle> GT_DEGREES (GT_HEIGHT_ABBR: <h>, GT_WIDTH_ABBR:
    // <d>)", " / " and the same for the right slope, each when set.
    virtual std::string get_slope_text() const;
    // The slope of side 0 (left) or 1 (right); the primitives are rebuilt.
    virtual void set_slope(int side, const slope_record& record);
    // Length of the sloped end, of the left slope when set, else the right
    // one; 0 without. Rounded to whole mm (to_mm), in tenths (D-269).
    virtual int get_slope_length() const;
    // The width less the runs of the slopes (both ends, D-660), rounded to
    // whole mm; the plain width without slopes.
    virtual int get_flat_width() const;
    // The lowest point of the body in the parent's frame.
    virtual int get_lowest_point() const;

    // ---- Non-virtual operations ----

    const slope_record& get_slope(int side) const { return side == 0 ? m_left : m_right; }
    int get_width_kind() const { return m_width_type; }
    // 0 width, 1 slope length, 2 flat width; set by the order document.
    void set_width_kind(int kind) { m_width_type = kind; }
    // The profile points in the x-y plane, in order.
    std::vector<vector3<double>> get_profile() const;

private:
    primitives::extruded_polygon m_profile;
    primitives::extruded_polygon m_outline;
    slope_record m_left;
    slope_record m_right;
    int m_width_type = 0;
};

// A glass shelf on a walled module's raster, as deep as the module gives at
// its height, never wider than the line's largest glass shelf; in front of a
// glass inset it starts in front of the inset.
class glass_shelf : public interior_object
{
public:
    explicit glass_shelf(translation_repository* repository);

    // Any colour becomes the catalogue's glass-shelf colour.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<glass_shelf, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The translation of "ODN_GLASS_SHELF".
    std::string get_display_name() const override;
    // "ERR_SHELF_TOO_HIGH" (state 1) above the module's highest level.
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    // Marked for deletion outside the line's glass width range.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override;
    bool readapt_in_parent() override;
    std::vector<refcount_ptr<qtx_feature>> get_qtx_features(refcount_ptr<qtx_features_params> params) const override;
    std::string get_article_code() const override;

    // ---- Virtual operations ----

    // The depth the module gives at the size's top less what glass insets
    // behind it take (D-661), at least the line's minimum shelf depth, and
    // the width capped at the line's largest glass shelf; false when either
    // was corrected or the reference is no walled module with a line.
    virtual bool fit_to_module(sized_object* placed, vector3<int>& size, object* reference);

private:
    primitives::fourway_sloped_box m_body;
};

// A steel shelf of the line's fixed height and depth; it fits only modules
// whose usable depth is the line's steel depth, and takes the line's steel
// colours.
class steel_shelf : public interior_object
{
public:
    explicit steel_shelf(translation_repository* repository);

    // A line part of the kind steel_shelf (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::steel_shelf || interior_object::is_line_part(kind);
    }

    // In a module of a line, a colour the line's steel group refuses gives
    // way to the line's steel default.
    void on_set_parent(object* old_parent, object* new_parent) override;
    // The line's steel-shelf group holds the colour.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<steel_shelf, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name, a blank and "ODN_STEEL_SHELF".
    std::string get_display_name() const override;
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // False outside the line's steel width range or where the module's depth
    // at the shelf is not the line's steel module depth.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override;
    std::vector<refcount_ptr<qtx_feature>> get_qtx_features(refcount_ptr<qtx_features_params> params) const override;
    std::string get_article_code() const override;

private:
    primitives::fourway_sloped_box m_body;
};

// A metal bar across a module under the lowest shelf above the pointer,
// centred in that shelf's depth.
class support_bar : public interior_object
{
public:
    explicit support_bar(translation_repository* repository);

    // Any colour becomes the support bars' default.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<support_bar, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_article_code() const override;

private:
    primitives::box m_box;
};

// The bar of one shelf (its child), drawn in the plan and front views as a
// strip along the shelf's front edge.
class internal_support_bar : public interior_object
{
public:
    explicit internal_support_bar(translation_repository* repository);

    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<internal_support_bar, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_article_code() const override;

    const primitives::box& get_box() const { return m_box; }

private:
    primitives::box m_box;
};

// A vertical divider inside a module: it stands on the module's floor and
// reaches up to a shelf (or stands between two shelves), bounds the free
// width of the parts placed beside it, and snaps so that the compartments
// beside it keep their minimum width and, where possible, a standard width.
class module_internal_side : public interior_object
{
public:
    explicit module_internal_side(translation_repository* repository);
    // The copy's bands are its own.
    module_internal_side(const module_internal_side& other);

    // In a walled module the position rule; elsewhere the position is kept
    // (D-761).
    bool adapt_position(vector3<int>& position, int step) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "between_shelf" and the four bands after the part's keys.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<module_internal_side, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name and "ODN_MODULE_SIDE" between shelves, else
    // "ODN_MODULE_SIDE_UNDER_SHELF".
    std::string get_display_name() const override;
    // In a walled module the size rule; elsewhere the size is kept (D-761).
    bool adapt_size(vector3<int>& size) override;
    // Negative sizes normalised, then placed; a construction shelf above it
    // (ensure_construction_shelf_above); in a walled module the other parts
    // follow the side at its place (walled_module::move_internal_side: parts
    // other than shelves, plinths and rods are placed again in their
    // compartment), its top band goes by what meets its top, and the shelves
    // lay out their lights again (D-741).
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The position rule, then snapped to the nearest compartment width.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The size rule in a walled module; elsewhere (250, 10000, 3000) and false.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I001".
    std::string get_qtx_group_code() const override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    std::string get_article_code() const override;

    // A line part of the kind internal_side (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::internal_side || interior_object::is_line_part(kind);
    }

    // ---- Virtual operations ----

    // The level at which the side begins in the module: its floor, 0.
    virtual int get_bottom_level(const object* module) const;

    // ---- Non-virtual operations ----

    bool is_between_shelf() const { return m_between_shelf; }
    void set_between_shelf(bool value) { m_between_shelf = value; }
    // A copy of the band of code 100 to 400; a default band for other codes.
    edge_band get_edge_band(int code) const;
    // Takes an allowed type for codes 100 to 400; whether it changed.
    bool set_edge_band_type(int code, int type);
    // The depth and thickness of the line in the module, the top on the
    // line's raster up to the module's height (true without a line).
    bool adapt_internal_side_size(sized_object* sized, vector3<int>& size, carcass_module* m);
    // On the module's floor behind the back-panel space, x kept between the
    // compartments' minimum widths; false when the module is too narrow
    // (true without a line).
    bool adapt_internal_side_position(sized_object* placed, vector3<int>& position, carcass_module* m);
    const primitives::box& get_body() const { return m_body; }

private:
    edge_band* band(int code);

    primitives::box m_body;
    bool m_between_shelf = false;
    edge_band m_front_band;
    edge_band m_back_band;
    edge_band m_top_band;
    edge_band m_bottom_band;
};

// A shelf board that slides out: plain (kind 0, end of life) or with a tube
// along its front on two blocks (kind 1). It snaps onto a walled module's
// raster or hangs directly under a shelf, which then carries the carcass.
class pull_shelf : public interior_object
{
public:
    // Its depth: it comes out over its whole length.
    int get_pull_out_reach() const override { return get_size().z; }
    explicit pull_shelf(translation_repository* repository);
    pull_shelf(const pull_shelf& other);

    // Hung under a shelf, that shelf becomes a construction shelf.
    void on_set_parent(object* old_parent, object* new_parent) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // Body, drawing lines; for the tube kind the blocks and the tube.
    void do_publish(unsigned flags) override;
    // The back band, "pull_shelf_type" (0 or 1), "tube_color",
    // "block_color" and, when fixed, "board_thickness" (D-662).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pull_shelf, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    using interior_object::set_color;
    // On the tube: a colour of "ALLOWED_DECOSTRIP_COLORS_RUNDVIK" becomes the
    // tube colour (D-663); on any other primitive the part's colour.
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    // The base text, width and depth in mm.
    std::string get_status_msg() const override;
    // "ODN_19_MM"/"ODN_22_MM"/"ODN_38_MM" by the height (else the line's
    // name), a blank and the kind.
    std::string get_display_name() const override;
    // The blocked check of the space in front of it.
    void calc_env_dependencies() override;
    // The kind's height (D-664); false without a line, wider than the line's
    // largest or shallower than its smallest pull-out shelf.
    bool adapt_size(vector3<int>& size) override;
    int get_depth_type() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_article_code() const override;

    // ---- Virtual operations ----

    // 0: the line's thickness.
    virtual void set_board_thickness(int thickness);
    // The fixed thickness, else the line's pull-out thickness of the
    // reference's module (a shelf's parent); 0 without.
    virtual int get_board_thickness(const object* reference) const;
    virtual int get_pull_shelf_type() const;
    virtual void set_pull_shelf_type(int kind);
    // A copy of the back band for code 300, an empty band for other codes.
    virtual edge_band get_edge_band(int code) const;

    // ---- Non-virtual operations ----

    bool set_edge_band_type(int code, int type);
    // The colours of the stored ids; null when empty or unknown.
    refcount_ptr<object_color> get_block_color() const;
    refcount_ptr<object_color> get_tube_color() const;
    // A valid colour becomes the blocks' colour; any other empties it (D-93).
    void set_block_color(const refcount_ptr<object_color>& color);
    int get_fixed_board_thickness() const { return m_board_thickness; }
    // The height of the kind for a board thickness: th, or th + 260 with the tube.
    int height_for(int thickness) const;
    const primitives::cylinder& get_tube() const { return m_tube; }

private:
    void bind_band();

    primitives::fourway_sloped_box m_body;
    std::array<primitives::line, 4> m_lines;
    primitives::box m_block_1;
    primitives::box m_block_2;
    primitives::cylinder m_tube;
    edge_band m_band;
    int m_kind = 0;
    std::string m_tube_color_id;
    std::string m_block_color_id;
    int m_board_thickness = 0;
};

// The low board that closes a module at the floor, at the front or at the
// back: at most two at one x of a walled module, along both legs of a corner
// module. Its height follows the module's drawers, its depth is the line's
// board thickness.
class plinth : public interior_object
{
public:
    explicit plinth(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The body; the symbol lines when another plinth stands at its place.
    void do_publish(unsigned flags) override;
    // A plinth read outside a module is told (D-665).
    void on_xml_read(const version& application, const version& collection) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override { return accept_as<plinth, interior_object>(*this, v, go_up); }
    std::string class_id() const override;
    // "ODN_PLINTH" ("ODN_CORNER_PLINTH_LONG"/"_SHORT" in a corner module),
    // with the order text of its side light set.
    std::string get_display_name() const override;
    // The symbol rule: another plinth at the same place.
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    vector3<int> get_catalog_size() const override;
    // In a corner module the length along the corner without the setback.
    int get_width_type() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Front or back of the module at the free width's left; a third plinth
    // at one x is refused.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I004".
    std::string get_qtx_group_code() const override;
    std::vector<refcount_ptr<qtx_feature>> get_qtx_features(refcount_ptr<qtx_features_params> params) const override;
    std::string get_article_code() const override;

    // A line part of the kind plinth (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::plinth || interior_object::is_line_part(kind);
    }

    // ---- Non-virtual operations ----

    // In a corner module: rotation 0 in type 0, or turned in type 1.
    bool is_long_corner_plinth() const;
    // The side light set of the module whose plinth this is; null when none.
    side_light_set* find_side_light_set() const;
    bool shows_symbol() const { return m_symbol; }
    const std::array<primitives::line, 4>& get_symbol_lines() const { return m_symbol_lines; }

private:
    bool adapt_corner_position(sized_object* placed, vector3<int>& position, object* reference);
    bool adapt_corner_size(sized_object* placed, vector3<int>& size, object* reference);

    primitives::box m_body;
    std::array<primitives::line, 4> m_symbol_lines;
    bool m_symbol = false;
};

// A spacer board between two shelves beside a drawer: it fills the gap
// between the shelf below and the shelf above against the nearer wall of
// the module and pushes the drawers it overlaps, and the internal sides
// beside them, aside by its own width.
class distancing_side : public interior_object
{
public:
    explicit distancing_side(translation_repository* repository);

    // Any colour becomes the type's default colour.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<distancing_side, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name and "ODN_DISTANCING_SIDE".
    std::string get_display_name() const override;
    // Finds the shelves at its top and bottom; changes nothing.
    void calc_env_dependencies() override;
    // Size and position are kept.
    bool adapt_size(vector3<int>& size) override;
    bool adapt_position(vector3<int>& position, int step) override;
    // The depth and 110.
    int get_depth_type() const override;
    // Placed, it pushes the drawers aside; refused (marked for deletion)
    // when a pushed part would leave the module (D-760).
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Against the nearer wall on the shelf below the point; false without one.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // Between the shelf below and the shelf above; false without both, or
    // when the drawers it pushes would leave the module.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_article_code() const override;

    // ---- Non-virtual operations ----

    // Each drawer of the module that the side's box meets moves by the
    // side's width away from the side, with the internal sides touching it
    // on that side; false (nothing moves) when one would leave the module.
    bool push_aside_drawers(const vector3<int>& position, const vector3<int>& size);

private:
    primitives::box m_body;
};

// The upright board that stands on a shelf of a walled module between
// drawer boxes, file drawers, wire drawers or shoe racks and reaches up to
// the shelf above. Defined in carcass_separation.cpp.
class separation : public interior_object
{
public:
    // Id "separation", size 220 x 3620 x 3940, moving in x and y, no size
    // handles; one box "separation" in (244, 220, 186).
    explicit separation(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<separation, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_SEPARATION".
    std::string get_display_name() const override;
    // The sideways drag of the interior parts.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // A separation off the line's separation height marks itself for
    // deletion unless a wire drawer touches it.
    void calc_env_dependencies() override;
    // In a walled module with a line, on a shelf: the line's upright
    // thickness and the module's depth; the height stays (placing makes the
    // shelf above when there is none). Without a parent the size stands as
    // given; in another parent it is refused.
    bool adapt_size(vector3<int>& size) override;
    // Placed in a walled module it takes the line and makes the shelf at its
    // top a construction shelf, adding one where none lies.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // On the shelf below, within the free width, against the side of a
    // drawer box on that shelf within 100 mm.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The upright thickness, the clear height between the shelves (which
    // must be the line's separation height) and the module's depth.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I007".
    std::string get_qtx_group_code() const override;

    const primitives::box& get_board() const { return m_board; }

private:
    primitives::box m_board;
};

// The base of the corner parts: the depths of the corner's two legs. The
// left depth is the extent in x of the leg that runs along z, the right depth
// the extent in z of the leg that runs along x.
class corner_interior_object : public interior_object
{
public:
    explicit corner_interior_object(translation_repository* repository) : interior_object(repository) {}

    // Put into a corner module, the part takes the module's legs less the
    // line's front inset, and the module's floor less the shift depths.
    void on_set_parent(object* old_parent, object* new_parent) override;
    // "left_depth" and "right_depth" after the part's keys.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<corner_interior_object, interior_object>(*this, v, go_up);
    }

    // Hooks after a leg depth changed; nothing here.
    virtual void on_left_depth_changed() {}
    virtual void on_right_depth_changed() {}
    virtual int get_left_depth() const { return m_left_depth; }
    virtual int get_right_depth() const { return m_right_depth; }

    // Store the depth, call the hook, rebuild the geometry.
    void set_left_depth(int depth);
    void set_right_depth(int depth);

private:
    int m_left_depth = 4520;
    int m_right_depth = 4520;
};

// ---- Helpers of the carcass parts ----

// The blocked check of the space in front of a part over its own depth;
// the blocking object or null.
object* check_part_blocked(interior_object* part);
// Whether the boxes from each position to its far corner collide (tolerance 1).
bool boxes_overlap(const vector3<int>& position_1, const vector3<int>& far_1, const vector3<int>& position_2,
                   const vector3<int>& far_2);
// The sized direct children of the object whose box overlaps the box from
// the position to the far corner, in child order; none for a null object.
std::vector<sized_object*> find_colliding_children(const object* o, const vector3<int>& position,
                                                   const vector3<int>& far_corner);
// A shelf of the type made by the module, snapped and sized at the
// position and added; null (the module unchanged) when it would overlap
// anything but a place box or when the module refuses the place (D-666).
// The repository is not used: the module's shelf has its own.
shelf* create_shelf_at(carcass_module* m, const vector3<int>& position, translation_repository* repository,
                       int shelf_type);
// Deletes, through the object's delete_child, every shelf or corner shelf
// child whose bottom or top lies strictly between the two levels.
void delete_shelves_in_height_range(object* o, int level1, int level2);
// The same, for children whose left or right edge also lies within
// [left x, right x].
void delete_shelves_in_area(object* o, int level1, int level2, int left_x, int right_x);
// Deletes, through the object's delete_child, every plinth child whose height
// range [bottom, top] meets [low, high].
void delete_plinths_in_height_range(object* o, int low, int high);
// For every corner shelf child whose bottom or top lies strictly between the
// two levels, deletes its short sub-shelf (through the corner shelf's delete_child).
void delete_corner_sub_shelves_in_height_range(object* corner_module, int level1, int level2);
// The module's shelf children whose x span holds the point: (the lowest at
// or above it, the highest at or below it), the first met on equal heights;
// null where none.
std::pair<shelf*, shelf*> find_adjacent_shelves(const carcass_module* module, const vector3<int>& point);
// Whether a turning door of the part's walled module overlaps the x and y
// range of the two points (part coordinates) with a hinge in the y range;
// with hinge_side_only only the 100 mm strip at each door's hinge side (D-92).
bool has_hinge_conflict(const vector3<int>& point_1, const vector3<int>& point_2, const object* part,
                        bool hinge_side_only);
// Makes sure a construction shelf lies above the part: a plain shelf found
// there becomes one, else a new one is added (the corner module's own
// corner shelf in a corner module). True when a shelf was added or the
// part stands in no walled module.
bool ensure_construction_shelf_above(interior_object* part);

} // namespace zel
