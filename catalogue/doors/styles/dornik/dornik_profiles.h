// The profiles of the Dornik line: the line's side-profile base
// zel::doors::dornik::profile (a Rundvik bumper recoloured with the profile,
// the door laid out again when a bumper stands at a joint), the full Dornik
// profile and the reduced one, both a neck and a half-elliptic outer edge
// on a body with the filling groove, and the bottom profile, a box under the
// filling. The Dornik door style owns these classes and their operation
// names. Lengths in 0.1 mm.
#pragma once

#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/line_profile_support.h"

#include <utility>
#include <vector>

namespace zel::doors::dornik {

// The side section as (x, z) in the order the points are added, before the
// reversal: the twelve body points (body from x 350, reduced 290, to the
// profile's width, groove floor at 775, reduced 535), then the eleven points
// of the half ellipse about (160, 170) with half axes 190 and 170.
std::vector<std::pair<double, double>> section_points(bool reduced);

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

protected:
    // The section of the kind in "DEFAULT_PROFILE_COLOR".
    void build_section(bool reduced);
};

class dornik_profile : public profile
{
public:
    explicit dornik_profile(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_DORNIK".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_DORNIK_PROFILE".
    std::string get_display_name() const override;
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return 900; }
    int get_profile_depth() const override { return 340; }
    // 775, the groove's floor, for every colour.
    int get_filling_insertion(const refcount_ptr<object_color>&) const override { return 775; }
    int get_filling_depth_position() const override { return 130; }
    int get_overlap() const override { return 900; }
    int get_dust_brush_offset() const override { return 360; }
    std::array<int, 4> get_corner_offsets() const override { return {415, 0, 415, 0}; }
};

class dornik_reduced_profile : public profile
{
public:
    explicit dornik_reduced_profile(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_DORNIK".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_DORNIK_PROFILE", as the full profile.
    std::string get_display_name() const override;
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return 660; }
    int get_profile_depth() const override { return 340; }
    // 545 less the material: 530, 540, 525 without a colour, else 545.
    int get_filling_insertion(const refcount_ptr<object_color>& color) const override;
    int get_filling_depth_position() const override { return 130; }
    int get_overlap() const override { return 660; }
    int get_dust_brush_offset() const override { return 300; }
    std::array<int, 4> get_corner_offsets() const override { return {415, 0, 415, 0}; }
};

// A box 551 high and 280 deep at z 35 (placed by a reference: (0, 0, 160)).
class dornik_bottom_profile : public box_bottom_profile
{
public:
    // In "DEFAULT_PROFILE_COLOR".
    explicit dornik_bottom_profile(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_DORNIK".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    int get_filling_insertion() const override { return 415; }
    // 15 less the material: 0, 10, else (also without a colour) 15.
    int get_first_segment_offset(const refcount_ptr<object_color>& color) const override;
};

} // namespace zel::doors::dornik
