// The Teskel line's profiles: the line base zel::doors::teskel::profile (a
// plain bumper 20 into the profile), the side blade teskel_profile (20 wide,
// 350 deep; the filling reaches the door's edge and stands at depth 0) and
// the bottom profile teskel_bottom_profile, a box 1 mm high that adds
// nothing below the filling. The profiles take the door colour: they start
// in "DEFAULT_DOORS", and a side profile given a new colour passes it to the
// door's other side profile and every segment of the door. Lengths in 0.1 mm.
#pragma once

#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/line_profile_support.h"

#include <utility>
#include <vector>

namespace zel::doors::teskel {

// The blade's section (6 points) as (x, z), in the order they are added;
// the order is kept (no reversal).
std::vector<std::pair<double, double>> section_points();

class profile : public base_profile
{
public:
    explicit profile(translation_repository* repository) : base_profile(repository, 0) {}

    // Rebuilds the shape.
    void set_corner_bumper(bool at_joint) override;
    // A bumper stands 20 into the profile, whatever its depth.
    vector3<int> get_bumper_position(const bumper* b) const override;
    const base_profile_info* get_profile_info() const override;
};

class teskel_profile : public profile
{
public:
    // The blade in "DEFAULT_DOORS".
    explicit teskel_profile(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_TESKEL".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // The base's colour; on a door the other side profile and every segment
    // of the door take the new colour (each when it has another; not while
    // a design is read); the bumper takes it.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The base's sweep, then the colour (a texture) on the section and its end cap.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_TESKEL_PROFILE".
    std::string get_display_name() const override;
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return 20; }
    int get_profile_depth() const override { return 350; }
    // 0 for every colour: the filling reaches the profile's outer edge.
    int get_filling_insertion(const refcount_ptr<object_color>&) const override { return 0; }
    int get_filling_depth_position() const override { return 0; }
    int get_overlap() const override { return 250; }
    std::array<int, 4> get_corner_offsets() const override { return {420, 0, 420, 0}; }

    // ---- Own operations ----

    // The section mirrored front to back (x, y, 350 - z), its order
    // reversed, brush and pen kept, no path until the next recalculation.
    void mirror_depth();
};

// 10 high and 350 deep at the door's bottom and back (z 0), taking the door's
// width when placed on it; nothing below the filling.
class teskel_bottom_profile : public box_bottom_profile
{
public:
    // In "DEFAULT_DOORS".
    explicit teskel_bottom_profile(translation_repository* repository);

    bool adapt_position(vector3<int>& position, int step) override;
    // A colour of "ALLOWED_PROFILE_COLORS_TESKEL".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    int get_filling_insertion() const override { return 0; }
    int get_first_segment_offset(const refcount_ptr<object_color>&) const override { return 0; }
};

} // namespace zel::doors::teskel
