// zel::corner_module: the L-shaped walled module that joins two walled
// interiors meeting at a room corner. The full width and depth form its outer
// square; the left and right depths give the depths of its two legs. It
// carries corner shelves, corner back panels, a corner side that can be
// extended to carry a back panel on the other face, and moves its corner
// parts when the leg depths change. Every line's corner module derives from
// it. The interior framework owns this class and its operation names.
#pragma once

#include "catalogue/interiors/walled_module.h"

namespace zel {

class backpanel;
class corner_shelf;
class corner_side;

class corner_module : public walled_module
{
public:
    explicit corner_module(translation_repository* repository) : walled_module(repository) {}

    // ---- Overrides of the walled module's operations ----

    // The walled module's keys and "left_depth", "right_depth",
    // "left_shift_depth", "right_shift_depth", "std_width", "type",
    // "extended_corner_side", "plinth_at_front".
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // A corner module never shows the cross marker.
    bool check_standard_width() override;
    // The height under the ceiling at the six corners of the L-shaped floor
    // (the lowest counts), less the clearance; snapped to the line when it
    // adapts side positions.
    bool adapt_size(vector3<int>& size) override;
    // A back panel is kept only in the orientation of the corner type (0:
    // not turned, 1: turned by 90); one in the other orientation is marked
    // for deletion and the extended corner side stands in for it.
    bool do_add_object(object* child, bool& handled) override;
    // Too high for the run beside it (state 1), a floor corner outside the
    // room (state 2, "ERR_NOT_IN_ROOM").
    void calc_env_dependencies() override;
    bool allow_delete(const vector3<double>& view_direction) const override;
    std::pair<int, int> get_internal_x_range(const vector3<int>& point) const override;
    // The corner shelves ("qrv_corner_shelf", anywhere below the module)
    // spread evenly from the base height up to the top construction shelf's
    // level; a single one stands at the base height.
    void distribute_shelves() override;

    // ---- Virtual operations after walled_module's, in slot order ----

    virtual void prepare_resize_visitor(int old_left_depth, int old_right_depth, int new_left_depth,
                                        int new_right_depth) = 0;
    virtual void visit_children(visitor& v) = 0;
    virtual void fit_corner_under_slopes() = 0;
    virtual backpanel* create_backpanel() = 0;
    virtual int get_corner_option_a() const;
    virtual int get_corner_option_b() const;
    virtual bool allows_corner_shelf() const;
    virtual void build_corner_filling(int room_height) = 0;
    virtual void set_extended_corner_side(bool left, bool right) = 0;
    virtual corner_shelf* create_corner_shelf() = 0;
    virtual int get_corner_side_width() const;
    virtual bool has_extended_side_backpanel() const;
    virtual int get_right_total_depth() const;
    virtual int get_left_total_depth() const;
    virtual int get_left_corner_width() const;
    virtual int get_right_corner_width() const;
    virtual int get_info_depth_a() const;
    virtual int get_info_depth_b() const;
    virtual int get_max_left_depth() const;
    virtual int get_max_right_depth() const;

    // ---- Non-virtual operations ----

    int get_left_depth() const;
    void set_left_depth(int depth);
    int get_right_depth() const;
    void set_right_depth(int depth);
    int get_left_shift_depth() const;
    int get_right_shift_depth() const;
    int get_left_shift_depth_total() const;
    int get_right_shift_depth_total() const;
    void update_shift_depths();
    void set_std_width(int width);
    int get_corner_type() const;
    void set_corner_type(int type);
    bool has_extended_corner_side() const;
    bool has_plinth_at_front() const;
    void update_side_backpanel_flags();
    corner_side* find_corner_side() const;
    // The highest corner shelf below y whose x range contains x.
    corner_shelf* find_corner_shelf_at(int x, int y) const;

private:
    int m_left_depth = 4520;
    int m_right_depth = 4520;
    int m_left_shift_depth = 0;
    int m_right_shift_depth = 0;
    int m_std_width = 10820;
    int m_type = 0;
    bool m_extended_corner_side = false;
    bool m_plinth_at_front = false;
};

// The nearest corner module among an object's ancestors, or null.
corner_module* find_parent_corner_module(const object* o);

} // namespace zel
