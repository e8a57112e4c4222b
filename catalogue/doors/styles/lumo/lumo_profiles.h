// The Lumo line's profiles: the line base zel::doors::lumo::profile (no
// bumper of its own), the narrow side profile lumo_profile (160 wide, 340
// deep, with the panel groove, its name always marked end of life) and the
// bottom profile lumo_bottom_profile drawn as a box. They keep the side and
// bottom profile bases' material rules. The outline of the side profile is
// the Lumoplus line's too. Lengths in 0.1 mm.
#pragma once

#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/line_profile_support.h"

#include <utility>
#include <vector>

namespace zel::doors::lumo {

// The side outline (22 points) as (x, z) in the order they are added,
// before the reversal: 160 x 340 with bevelled corners, the panel groove
// opening on the face x 160 between z 120 and 220 (x 28 to 122 from z 131
// to 209) and a recess 4 deep on the face x 0.
std::vector<std::pair<double, double>> section_points();

class profile : public base_profile
{
public:
    explicit profile(translation_repository* repository) : base_profile(repository, 0) {}

    // None: the line draws no corner bumper.
    bumper* create_bumper(int side) override;
    // Rebuilds the shape; the door is not laid out again.
    void set_corner_bumper(bool at_joint) override;
    const base_profile_info* get_profile_info() const override;
};

class lumo_profile : public profile
{
public:
    // The outline in "DEFAULT_PROFILE_COLOR".
    explicit lumo_profile(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_LUMO".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_LUMO_PROFILE", then " (", the translated "GT_ENDOFLIFE", ")".
    std::string get_display_name() const override;
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return 160; }
    int get_profile_depth() const override { return 340; }
    // 55 less the material: 40, 50, 55, or 35 without a colour.
    int get_filling_insertion(const refcount_ptr<object_color>& color) const override;
    int get_filling_depth_position() const override { return 130; }
    int get_overlap() const override { return 160; }
    std::array<int, 4> get_corner_offsets() const override { return {50, 405, 50, 405}; }
};

// 540 x 190 at z 80 (the lines' box rules, line_profile_support.h), the
// filling 410 above the door's bottom edge.
class lumo_bottom_profile : public box_bottom_profile
{
public:
    // In "DEFAULT_PROFILE_COLOR".
    explicit lumo_bottom_profile(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_LUMO".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    int get_filling_insertion() const override { return 410; }
    // 20 less the material: 5, 15, or 20 (also without a colour).
    int get_first_segment_offset(const refcount_ptr<object_color>& color) const override;
};

} // namespace zel::doors::lumo
