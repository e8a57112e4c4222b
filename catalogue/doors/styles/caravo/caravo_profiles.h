// The Caravo line's profiles: the line base zel::doors::caravo::profile (the
// Rundvik bumper, the chain refit on a colour change), the side profile
// caravo_profile, a stile 145 wide and 446 deep with a groove for the back
// panels (z 28 to 118) and one for the front panels (z 328 to 418), and the
// bottom profile caravo_bottom_profile, a box 405 high and 446 deep at the
// door's bottom and back. Lengths in 0.1 mm.
#pragma once

#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/line_profile_support.h"

#include <utility>
#include <vector>

namespace zel::doors::caravo {

// The stile's section (16 points) as (x, z), in the order they are added,
// before the reversal.
std::vector<std::pair<double, double>> section_points();

class profile : public base_profile
{
public:
    explicit profile(translation_repository* repository) : base_profile(repository, 0) {}

    // The base's colour, then the bumper's; in a door system with a frame
    // the chain's frame height is applied again (not while a design is read).
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // A new Rundvik bumper of the side.
    bumper* create_bumper(int side) override;
    // With a bumper the door lays its parts out again.
    void set_corner_bumper(bool at_joint) override;
    const base_profile_info* get_profile_info() const override;
};

class caravo_profile : public profile
{
public:
    // The section in "DEFAULT_PROFILE_COLOR".
    explicit caravo_profile(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_CARAVO".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_CARAVO_PROFILE".
    std::string get_display_name() const override;
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return 145; }
    int get_profile_depth() const override { return 446; }
    // 90 less the material: 75, 85, 70 without a colour.
    int get_filling_insertion(const refcount_ptr<object_color>& color) const override
    {
        return adjust_for_material(90, color);
    }
    int get_filling_depth_position() const override { return 33; }
    int get_overlap() const override { return 140; }
    std::array<int, 4> get_corner_offsets() const override { return {415, 0, 415, 0}; }

    // The section mirrored front to back (x, y, 446 - z), its order
    // reversed, brush and pen kept.
    void mirror_depth();
};

// 405 high and 446 deep at the door's bottom and back (z 0), taking the
// door's width when placed on it; the filling starts 340 above the door's
// bottom edge.
class caravo_bottom_profile : public box_bottom_profile
{
public:
    // In "DEFAULT_PROFILE_COLOR".
    explicit caravo_bottom_profile(translation_repository* repository);

    bool adapt_position(vector3<int>& position, int step) override;
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // A colour of "ALLOWED_PROFILE_COLORS_QUELLIN" (the Quellin line's group).
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    int get_filling_insertion() const override { return 340; }
    // 10 less the material: 5 for "MATERIAL_4+5MM" and "MATERIAL_6MM", else 10.
    int get_first_segment_offset(const refcount_ptr<object_color>& color) const override
    {
        return adjust_for_material(10, color);
    }
    // - 5 for a colour of "MATERIAL_4+5MM" or "MATERIAL_6MM", else (also
    // without a colour) the value.
    int adjust_for_material(int value, const refcount_ptr<object_color>& color) const override;
};

} // namespace zel::doors::caravo
