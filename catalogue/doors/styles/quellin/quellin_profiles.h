// The profiles of the Quellin line: the line's side-profile base
// zel::doors::quellin::profile (a Rundvik bumper recoloured with the
// profile, the door laid out again when a bumper stands at a joint), the
// flanged side profile quellin_profile with its filling groove, and the
// bottom profile, a box under the filling that takes wood colours only on
// two-track bottom-rolling Quellin frames. The closing post of the line is
// in closing_post.h. The Quellin door styles own these classes and their
// operation names. Lengths in 0.1 mm.
#pragma once

#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/line_profile_support.h"

#include <utility>
#include <vector>

namespace zel::doors::quellin {

// The side section (18 points) as (x, z) in the order they are added, before
// the reversal: a body 320 wide from z 60 to 280 with chamfered outer
// corners, a flange 40 wide standing out 60 at both faces, and the filling
// groove (x 190 to 320, z 130 to 210).
std::vector<std::pair<double, double>> section_points();

class profile : public base_profile
{
public:
    explicit profile(translation_repository* repository) : base_profile(repository, 0) {}

    // The base's colour, then the bumper's.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // A new rundvik_bumper of the side.
    bumper* create_bumper(int side) override;
    // With a bumper the door lays its parts out again; nothing is stored.
    void set_corner_bumper(bool at_joint) override;
    const base_profile_info* get_profile_info() const override;
};

class quellin_profile : public profile
{
public:
    // The section in "DEFAULT_PROFILE_COLOR".
    explicit quellin_profile(translation_repository* repository);

    // On a door, a colour of the group its line names for profiles; else
    // (and off a door) a colour of "ALLOWED_PROFILE_COLORS_QUELLIN".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_QUELLIN_PROFILE" with the end-of-life mark.
    std::string get_display_name() const override;
    // Nothing, not even a dust brush.
    bool accept_object(object* o) override;
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return 320; }
    int get_profile_depth() const override { return 340; }
    // 190 less the material: 175, 185, 170 without a colour, else 190.
    int get_filling_insertion(const refcount_ptr<object_color>& color) const override;
    int get_filling_depth_position() const override { return 130; }
    int get_overlap() const override { return 300; }
    std::array<int, 4> get_corner_offsets() const override { return {415, 0, 415, 0}; }
};

// A box 540 high and 190 deep at z 75 (placed by a reference: (0, 0, 160)).
class quellin_bottom_profile : public box_bottom_profile
{
public:
    // In "DEFAULT_PROFILE_COLOR".
    explicit quellin_bottom_profile(translation_repository* repository);

    // A colour of "PROFILE_COLORS"; on a door of a bottom-rolling Quellin
    // frame with a floor rail and a two-track ceiling rail also one of
    // "PROF_WOOD_QUELLIN".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    int get_filling_insertion() const override { return 430; }
    // 0 for every colour.
    int get_first_segment_offset(const refcount_ptr<object_color>&) const override { return 0; }

private:
    // Whether the wood colours are offered: see adapt_color.
    bool on_two_track_rolling_frame() const;
};

} // namespace zel::doors::quellin
