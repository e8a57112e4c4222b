// The Arlen line's profiles: the line base zel::doors::arlen::profile (no
// bumpers), the side profile arlen_profile, which takes part in the door's
// layout, colouring and order but draws nothing, and the bottom profile
// arlen_bottom_profile, which is the door's frame: a 90 mm wide, 29.4 mm
// deep section swept round the whole outline of its door. Lengths in 0.1 mm;
// sections lie in a part's x-z plane, given for a left profile.
#pragma once

#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "graphics/primitives/path_extrusion.h"

#include <utility>
#include <vector>

namespace zel::doors::arlen {

// The side section (11 points) as (x, z) in the order they are added,
// before the reversal.
const std::vector<std::pair<double, double>>& side_section_points();
// The frame section (16 points) as (x, z) in the order they are added,
// before the reversal: 900 wide, 294 deep.
const std::vector<std::pair<double, double>>& frame_section_points();

class profile : public base_profile
{
public:
    explicit profile(translation_repository* repository) : base_profile(repository, 0) {}

    // None: the line has no bumpers.
    bumper* create_bumper(int side) override;
    // The shape is rebuilt; the has-bumper flag follows the bumper (D-32),
    // of which the line has none.
    void set_corner_bumper(bool at_joint) override;
    const base_profile_info* get_profile_info() const override;
};

class arlen_profile : public profile
{
public:
    // The section in "DEFAULT_PROFILE_COLOR".
    explicit arlen_profile(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_ARLEN_DOORS".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    // Nothing: the frame draws the door's edges.
    void do_publish(unsigned flags) override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_ARLEN_PROFILE".
    std::string get_display_name() const override;
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return 900; }
    int get_profile_depth() const override { return 294; }
    // 20 on a side where the neighbouring door of the subgroup runs on a
    // higher track, else (and outside an Arlen door) 400; the colour is not used.
    int get_filling_insertion(const refcount_ptr<object_color>& color) const override;
    int get_filling_depth_position() const override { return 294; }
    int get_overlap() const override { return 200; }
    std::array<int, 4> get_corner_offsets() const override { return {353, 0, 353, 0}; }
};

// The frame: the section swept round the door's outline (its own size stays
// the door's width x 900 x 294).
class arlen_bottom_profile : public base_bottom_profile
{
public:
    // In "DEFAULT_PROFILE_COLOR".
    explicit arlen_bottom_profile(translation_repository* repository);

    // A red pen of width 2 on the frame.
    void do_set_error_state(int state) override;
    // The normal pen of the frame's brush.
    void do_reset_error_state() override;
    // (0, 0, 0).
    bool adapt_position(vector3<int>& position, int step) override;
    // A colour of "ALLOWED_PROFILE_COLORS_ARLEN_DOORS".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // A brush of the new colour's draw colour on the frame.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The frame (2).
    void do_publish(unsigned flags) override;
    // The frame's closed path round the Arlen door's outline (its own size
    // outside one), at (0, 0, 0).
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_ARLEN_FRAME".
    std::string get_display_name() const override;
    // In a view from above or below (the direction's y more than 0.9 of its
    // length) the door's drag handler, unless the line forbids dragging;
    // none in other views or outside an Arlen door.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // (the Arlen door's width, 900, 294); outside one only y and z.
    bool adapt_size(vector3<int>& size) override;
    // The base's rule (the seal's width), then the frame.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // (0, 0, 0) with a target.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* target) override;
    // (a sized target's width, 900, 294).
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* target) override;
    int get_filling_insertion() const override { return 400; }
    int get_first_segment_offset(const refcount_ptr<object_color>&) const override { return 0; }

    const primitives::path_extrusion& get_frame() const { return m_frame; }

private:
    primitives::path_extrusion m_frame;
};

} // namespace zel::doors::arlen
