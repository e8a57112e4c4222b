// The Lumoplus line's profiles, for both Lumoplus styles: the line base
// zel::doors::lumoplus::profile (a plain bumper 20 into the profile, the
// colour rules that involve the door system), the side profile
// lumoplus_profile with the Lumo line's narrow outline and filling numbers,
// and the bottom profile lumoplus_bottom_profile drawn as a box. Both take
// their allowed colours from their Lumoplus door, which switches them while
// it is divided vertically. Lengths in 0.1 mm.
#pragma once

#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/line_profile_support.h"

namespace zel::doors::lumoplus {

// The colours of a Lumoplus profile: those its Lumoplus door allows for its
// profiles, or "ALLOWED_PROFILE_COLORS_LUMOPLUS" off such a door; a colour
// is allowed when that group exists and holds it.
bool allows_profile_color(const object& profile, const refcount_ptr<object_color>& color);

class profile : public base_profile
{
public:
    explicit profile(translation_repository* repository) : base_profile(repository, 0) {}

    // The base's colour, then the bumper's; in a door system with a frame
    // the chain's frame height is applied again.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // With a bumper, on a Lumoplus door: the door lays its parts out again.
    void set_corner_bumper(bool at_joint) override;
    // A bumper stands 20 into the profile, whatever its depth.
    vector3<int> get_bumper_position(const bumper* b) const override;
    const base_profile_info* get_profile_info() const override;
};

class lumoplus_profile : public profile
{
public:
    // The Lumo outline in "DEFAULT_PROFILE_COLOR".
    explicit lumoplus_profile(translation_repository* repository);

    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_LUMOPLUS_PROFILE".
    std::string get_display_name() const override;
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return 160; }
    int get_profile_depth() const override { return 340; }
    // 55 less the material: 40, 50, 55, or 35 without a colour.
    int get_filling_insertion(const refcount_ptr<object_color>& color) const override;
    int get_filling_depth_position() const override { return 130; }
    int get_overlap() const override { return 160; }
    std::array<int, 4> get_corner_offsets() const override { return {430, 0, 430, 0}; }
};

// 540 x 190 at z 80 (the lines' box rules), the filling 415 above the door's
// bottom edge.
class lumoplus_bottom_profile : public box_bottom_profile
{
public:
    // In "DEFAULT_PROFILE_COLOR".
    explicit lumoplus_bottom_profile(translation_repository* repository);

    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    int get_filling_insertion() const override { return 415; }
    // 15 less the material: 0, 10, or 15 (also without a colour).
    int get_first_segment_offset(const refcount_ptr<object_color>& color) const override;
};

} // namespace zel::doors::lumoplus
