// The Dalent standard line's profiles: the line base
// zel::doors::dalent_std::profile (its bumper recoloured with it, the
// chain's frame height applied again after a colour change), the side
// profile dalent_std_profile, which carries the line's covers, the bottom
// profile dalent_std_bottom_profile drawn as a box, and the Dalent bumper.
// The top profile is in dalent_top_profile.h. The line treats both thin
// panel materials ("MATERIAL_4+5MM", "MATERIAL_6MM") alike. Lengths in
// 0.1 mm; sections lie in a part's x-z plane, given for a left profile.
#pragma once

#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/extruded_polygon.h"

#include <utility>
#include <vector>

namespace zel::doors::dalent_std {

// Whether a colour is a thin panel's: set, and in "MATERIAL_4+5MM" or
// "MATERIAL_6MM" (a missing group holds nothing).
bool is_thin_panel(const refcount_ptr<object_color>& color);

// The side section (24 points) as (x, z) in the order they are added,
// before the reversal: 190 wide (two ridges to 200), 410 deep.
const std::vector<std::pair<double, double>>& side_section_points();

class profile : public base_profile
{
public:
    explicit profile(translation_repository* repository) : base_profile(repository, 0) {}

    // The base's colour, then the bumper's; in a door system with a frame
    // the chain's frame height is applied again.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // A new Dalent bumper of the type.
    bumper* create_bumper(int side) override;
    // With a bumper the door lays its parts out again.
    void set_corner_bumper(bool at_joint) override;
    const base_profile_info* get_profile_info() const override;
};

class dalent_std_profile : public profile
{
public:
    // The section in "DEFAULT_PROFILE_COLOR".
    explicit dalent_std_profile(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_DALENT_STD".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_DALENT_PROFILE".
    std::string get_display_name() const override;
    // A cover that is neither the standard dust brush nor the older lock cover.
    bool accept_object(object* o) override;
    // A Dalent dust-brush cover takes along the closed cover that was placed
    // with it on the facing profile of the neighbouring door.
    bool delete_child(object* child) override;
    // (0, 0, 30) on a right profile, else (0, 0, 280); (0, 0, 0) for none.
    vector3<int> get_bumper_position(const bumper* b) const override;
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return 190; }
    int get_profile_depth() const override { return 410; }
    // adjust_for_material of 115: 115 for a thin panel, 105 for another
    // colour, 95 without a colour.
    int get_filling_insertion(const refcount_ptr<object_color>& color) const override;
    int get_filling_depth_position() const override { return 165; }
    int get_overlap() const override { return 200; }
    std::array<int, 4> get_corner_offsets() const override { return {420, 0, 420, 0}; }
    // The value for a thin panel, less 10 for another colour, less 20 without one.
    int adjust_for_material(int value, const refcount_ptr<object_color>& color) const override;
};

// A box of its size: 560 high, 150 deep, at z 130.
class dalent_std_bottom_profile : public base_bottom_profile
{
public:
    // In "DEFAULT_PROFILE_COLOR".
    explicit dalent_std_bottom_profile(translation_repository* repository);

    // A red pen of width 2 on the box.
    void do_set_error_state(int state) override;
    // A black pen on the box.
    void do_reset_error_state() override;
    // y 0, z 130.
    bool adapt_position(vector3<int>& position, int step) override;
    // A colour of "ALLOWED_PROFILE_COLORS_DALENT_STD".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The box (2).
    void do_publish(unsigned flags) override;
    // The box takes the profile's size.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_BOTTOM_PROFILE".
    std::string get_display_name() const override;
    // Height 560, depth 150.
    bool adapt_size(vector3<int>& size) override;
    // The base's rule (the seal's width), then the box.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // (0, 0, 130) with a reference.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // A sized reference's width.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // 430: the filling reaches 130 into the profile.
    int get_filling_insertion() const override { return 430; }
    // adjust_for_material of 25: 25 for a thin panel, else 10.
    int get_first_segment_offset(const refcount_ptr<object_color>& color) const override;
    // The value for a thin panel, less 15 otherwise (also without a colour).
    int adjust_for_material(int value, const refcount_ptr<object_color>& color) const override;

    const primitives::box& get_box() const { return m_box; }

private:
    primitives::box m_box;
};

// The Dalent bumper: 250 wide, 247 deep, the profile's height; the nose of
// type 1 bevelled towards z 0, the other type mirrored in z.
class dalent_std_bumper : public bumper
{
public:
    explicit dalent_std_bumper(translation_repository* repository, int side = 0);

    // A colour of "ALLOWED_PROFILE_COLORS_RUNDVIK".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // The seven-point outline of the type, extruded up the height.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_BUMPER".
    std::string get_display_name() const override;

    const primitives::extruded_polygon& get_outline() const { return m_outline; }

private:
    primitives::extruded_polygon m_outline;
};

} // namespace zel::doors::dalent_std
