// The ceiling attachments: the holder above a door system's frame that fills
// the space up to the ceiling and carries the attachment that closes it (none,
// a homemade one, ceiling reducers, reducers under a parallel slope or the
// back-wall angle of a top-hung line) and a ceiling board in the last 22 mm
// of its depth. The holder picks the kind by its height and lays both out in
// its own box with its slopes. The sliding-door hardware owns these classes
// and their operation names.
#pragma once

#include "catalogue/base/quorvane_sloped_object.h"
#include "catalogue/boards/has_board_info.h"
#include "graphics/primitives/arrow.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/polyline.h"
#include "modelbase/objects/visitor.h"

#include <string>
#include <vector>

namespace zel::doors {

class ceiling_board;
class doors_info;
class inner_system;

// The first inner system among the object's ancestors (its parent first);
// null for null or when there is none.
inner_system* find_parent_inner_system(const object* o);

// What every attachment kind shares: on the fronts layer, width and height
// resizable.
class ceiling_attachment : public quorvane_sloped_object
{
public:
    explicit ceiling_attachment(translation_repository* repository);
    ~ceiling_attachment() override;
    bool accept(visitor& v, bool go_up) override;

    // The size, then both slopes, then on_set_shape once with the old
    // shape. A slope that drops more than the new height is cut at that
    // height along its own line (the holder passes passing shapes while a
    // system is resized or a slope lowered).
    void apply_shape(const vector3<int>& size, const slope& left, const slope& right);
};

// Nothing between the frame and the ceiling (a holder of height 0).
class empty_attachment : public ceiling_attachment
{
public:
    explicit empty_attachment(translation_repository* repository);
    ~empty_attachment() override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // Both do nothing.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    void on_set_slope() override;
};

// The part the customer makes himself; drawn as its sloped box.
class homemade_ceiling_attachment : public ceiling_attachment
{
public:
    explicit homemade_ceiling_attachment(translation_repository* repository);
    ~homemade_ceiling_attachment() override;
    // Exactly the colours of "CEILING_ATTACHMENT".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    void on_set_slope() override;
    // set_shape's report: as a new size.
    void on_set_shape(const vector3<int>& size, const slope& left, const slope& right) override;

    const primitives::extruded_polygon& get_body() const { return m_body; }

private:
    primitives::extruded_polygon m_body;
};

// The fitting panel (22 mm) in the last 220 of the holder's depth; dragging
// it drags the system's ceiling rail.
class ceiling_board : public sloped_object, public has_board_info
{
public:
    // On the Rundvik board ("board_rundvik").
    explicit ceiling_board(translation_repository* repository);
    ~ceiling_board() override;
    void do_set_error_state(int state) override;
    // With a board: the board's colours; without: "FITTING_PANEL_RUNDVIK_ALLOWED".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "board_info_id": the board's name, or an empty value for none; a
    // missing key is the Rundvik board, a name no board has is none (told).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The y and z of the current cut panel.
    int get_height_type() const override;
    int get_depth_type() const override;
    void on_set_slope() override;
    void on_set_shape(const vector3<int>& size, const slope& left, const slope& right) override;
    // The cut panels (thickness, side, side): one of the board's own size
    // without a board, else the board's grid of equal panels.
    std::vector<vector3<int>> get_pieces() const override;

    const primitives::extruded_polygon& get_body() const { return m_body; }
    const primitives::polyline& get_outline() const { return m_outline; }

private:
    primitives::extruded_polygon m_body;
    primitives::polyline m_outline;
};

// The box between the frame and the ceiling in the inner system; it owns the
// attachment and the board as children, found again by their ids.
class ceiling_attachment_holder : public quorvane_sloped_object
{
public:
    explicit ceiling_attachment_holder(translation_repository* repository);
    ceiling_attachment_holder(const ceiling_attachment_holder& other);
    ceiling_attachment_holder& operator=(const ceiling_attachment_holder&) = delete;
    ~ceiling_attachment_holder() override;

    object* do_clone() const override;
    // Publishes nothing of its own.
    void do_publish(unsigned flags) override;
    // "child_id", "board_id", "min_height"; a missing "child_id" is none (told).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // Chooses the attachment for the new height, then lays the children out.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    void on_set_slope() override;
    // set_shape's report: the children are laid out again.
    void on_set_shape(const vector3<int>& size, const slope& left, const slope& right) override;

    // The attachment child, or null.
    object* get_child_attachment() const;
    // Takes the attachment (null: none) in place of the current one, which
    // it deletes, then lays the children out.
    void set_child_attachment(object* attachment);
    ceiling_board* get_board() const;
    void set_board(ceiling_board* board);
    // The least height a system with a back-wall attachment keeps; stored only.
    int get_min_height() const { return m_min_height; }
    void set_min_height(int height) { m_min_height = height; }
    // The attachment gets the full width and height and the depth less 220,
    // the board the last 220 of the depth.
    void layout_children();
    // A new homemade attachment, in the colour of the current one when that
    // is homemade; the caller owns it.
    object* make_homemade_attachment() const;

private:
    void add_board_if_missing();

    std::string m_child_id;
    std::string m_board_id;
    int m_min_height = 0;
};

// Spacer blocks 75 mm wide, spread evenly along the width, each with an
// arrow over it; one translucent block with a red outline while none fits.
class ceiling_reducers : public ceiling_attachment
{
public:
    explicit ceiling_reducers(translation_repository* repository);
    ~ceiling_reducers() override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "reducer_count" after the sloped object's keys.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    void on_set_slope() override;
    void on_set_shape(const vector3<int>& size, const slope& left, const slope& right) override;

    // The count asked for; the width may draw fewer (get_drawn_count), the
    // count itself is kept and saved.
    int get_reducer_count() const { return m_count; }
    void set_reducer_count(int count);
    // The blocks that fit: the count, at most width / 750.
    int get_drawn_count() const;
    void rebuild();

    const std::vector<primitives::box>& get_boxes() const { return m_boxes; }
    const std::vector<primitives::arrow>& get_arrows() const { return m_arrows; }

private:
    int m_count = 0;
    std::vector<primitives::box> m_boxes;
    std::vector<primitives::arrow> m_arrows;
};

// The reducers under a ceiling sloping parallel to the system (from the
// front to the back), which lower the system.
class parallel_slope_reducers_base : public ceiling_reducers
{
public:
    explicit parallel_slope_reducers_base(translation_repository* repository);
    ~parallel_slope_reducers_base() override;
    bool accept(visitor& v, bool go_up) override;

    // The height the system gives up under a slope of the angle (degrees);
    // the rail depth is not used.
    virtual double get_height_reduction(const doors_info* info, double angle, int rail_depth,
                                        int offset) const = 0;
};

// The first (plastic) version, met only in saved designs.
class parallel_slope_reducers : public parallel_slope_reducers_base
{
public:
    explicit parallel_slope_reducers(translation_repository* repository);
    ~parallel_slope_reducers() override;
    // Exactly the colours of "CEILING_ATTACHMENT"; colour changes are ignored.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // tan(angle) x the line's reducer depth; 0 without a line.
    double get_height_reduction(const doors_info* info, double angle, int rail_depth,
                                int offset) const override;
    // The line's collection code for it ("2515"); empty without a line.
    std::string get_qtx_article_code() const override;
};

// The second (metal) version, the one the system builder makes.
class parallel_slope_reducers_v2 : public parallel_slope_reducers_base
{
public:
    explicit parallel_slope_reducers_v2(translation_repository* repository);
    ~parallel_slope_reducers_v2() override;
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // 400 + 486 / cos(angle) + (offset + 400) x tan(angle).
    double get_height_reduction(const doors_info* info, double angle, int rail_depth,
                                int offset) const override;
    // The line's collection code for it ("2546"); empty without a line.
    std::string get_qtx_article_code() const override;
};

// The angle profile (2 mm sheet) by which a top-hung system is fixed to the
// back wall: 600 high and 400 deep at (x, -580, -50); only its length
// follows the holder.
class std_backwall_attachment : public ceiling_attachment
{
public:
    explicit std_backwall_attachment(translation_repository* repository);
    ~std_backwall_attachment() override;
    // Keeps x; y and z are the class's own.
    bool adapt_position(vector3<int>& position, int step) override;
    // Always the default colour of "qrv_std_backwall_attachment".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // The section extruded along the width.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Keeps the width; height and depth are the class's own.
    bool adapt_size(vector3<int>& size) override;

    const primitives::extruded_polygon& get_body() const { return m_body; }

protected:
    // The fixed height, depth and place (y, z) of the class.
    struct fixed_shape
    {
        int height;
        int depth;
        int y;
        int z;
    };
    virtual fixed_shape get_fixed_shape() const;
    void build_section();

private:
    primitives::extruded_polygon m_body;
};

// The larger profile of the two Tarvel top-hung styles: 666 high, 518 deep
// at (x, -646, -130).
class tarvel_backwall_attachment : public std_backwall_attachment
{
public:
    explicit tarvel_backwall_attachment(translation_repository* repository);
    ~tarvel_backwall_attachment() override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;

protected:
    fixed_shape get_fixed_shape() const override;
};

} // namespace zel::doors
