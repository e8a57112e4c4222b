// The Ostrel line's profiles, for both Ostrel styles: the line base
// zel::doors::ostrel::profile (the Rundvik bumper, the colour rules that
// involve the door system), the side profile ostrel_profile and the bottom
// profile ostrel_bottom_profile drawn as a box. Lengths in 0.1 mm.
#pragma once

#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/line_profile_support.h"

#include <utility>
#include <vector>

namespace zel::doors::ostrel {

// The side section (42 points) as (x, z) in the order they are added,
// before the reversal: a 350 x 340 block with cut corners, a grip channel in
// each face and the filling groove at z 130 to 210.
std::vector<std::pair<double, double>> section_points();

class profile : public base_profile
{
public:
    explicit profile(translation_repository* repository) : base_profile(repository, 0) {}

    // The base's colour, then the bumper's; in a door system with a frame
    // the chain's frame height is applied again, so that a colour with a
    // lower height limit takes effect at once.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // 0 without a colour, 2 for a colour the profile refuses, 3 when the
    // frame is higher than the rolling Ostrel line allows for the colour,
    // else 1.
    int allow_color(const refcount_ptr<object_color>& color) const override;
    // A new Rundvik bumper of the side.
    bumper* create_bumper(int side) override;
    // With a bumper the door lays its parts out again.
    void set_corner_bumper(bool at_joint) override;
    const base_profile_info* get_profile_info() const override;
};

class ostrel_profile : public profile
{
public:
    // The section in "DEFAULT_PROFILE_COLOR".
    explicit ostrel_profile(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_OSTREL".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_OSTREL_PROFILE".
    std::string get_display_name() const override;
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return 350; }
    int get_profile_depth() const override { return 340; }
    // 240 less the material: 230, 235, or 220 without a colour.
    int get_filling_insertion(const refcount_ptr<object_color>& color) const override;
    // 345: the bottom profile reaches 5 in under the side profile.
    int get_bottom_profile_inset() const override { return 345; }
    int get_filling_depth_position() const override { return 130; }
    int get_overlap() const override { return 350; }
    std::array<int, 4> get_corner_offsets() const override { return {415, 0, 415, 0}; }
    // - 20 without a colour, - 10 for "MATERIAL_4+5MM", else - 5.
    int adjust_for_material(int value, const refcount_ptr<object_color>& color) const override;
};

// 540 x 190 at z 80, with the lines' box rules (line_profile_support.h).
class ostrel_bottom_profile : public box_bottom_profile
{
public:
    // In "DEFAULT_PROFILE_COLOR".
    explicit ostrel_bottom_profile(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_QUELLIN".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    int get_filling_insertion() const override { return 415; }
    // 20 less the material: 10 or 15.
    int get_first_segment_offset(const refcount_ptr<object_color>& color) const override;
    // - 10 for "MATERIAL_4+5MM", else (also without a colour) - 5.
    int adjust_for_material(int value, const refcount_ptr<object_color>& color) const override;
};

} // namespace zel::doors::ostrel
