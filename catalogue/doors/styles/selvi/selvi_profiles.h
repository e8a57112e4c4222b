// The Selvi line's profiles: the line base zel::doors::selvi::profile (a
// plain bumper placed 5 mm into the depth and recoloured with the profile,
// the chain's heights applied again after a colour change), the narrow side
// profile selvi_profile with its web reaching into the door, and the bottom
// profile selvi_bottom_profile, a section extruded along the door's width.
// Lengths in 0.1 mm.
#pragma once

#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "graphics/primitives/path_extrusion.h"

#include <utility>
#include <vector>

namespace zel::doors::selvi {

// The side section (24 points) as (x, z) in the order they are added, before
// the reversal: 82 wide and 340 deep, a web 15 thick along the z = 0 face out
// to x = 485, a notch and the filling slot (x 15 to 82, z 220 to 325) in the
// inner edge, a recess 5 deep in the outer edge.
std::vector<std::pair<double, double>> section_points();
// The bottom section (14 points) as (y, z) in the order they are added
// (not reversed): 500 high and 313 deep.
std::vector<std::pair<double, double>> bottom_section_points();

class profile : public base_profile
{
public:
    explicit profile(translation_repository* repository) : base_profile(repository, 0) {}

    // The base's colour, then the bumper's; in a door system under a frame
    // the chain takes the frame's height again (not while a design is read).
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // A plain bumper of the side.
    bumper* create_bumper(int side) override;
    // With a bumper the door lays its parts out again; nothing is stored.
    void set_corner_bumper(bool at_joint) override;
    // (0, 0, 50) for a bumper, else (0, 0, 0).
    vector3<int> get_bumper_position(const bumper* b) const override;
    const base_profile_info* get_profile_info() const override;
};

class selvi_profile : public profile
{
public:
    // The section in "DEFAULT_PROFILE_COLOR".
    explicit selvi_profile(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_SELVI".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_SELVI_PROFILE".
    std::string get_display_name() const override;
    bool get_profile_flag() const override { return false; }
    int get_profile_width() const override { return 82; }
    int get_profile_depth() const override { return 340; }
    // 35 less the material: 15 without a colour, 30 for "MATERIAL_4+5MM", else 35.
    int get_filling_insertion(const refcount_ptr<object_color>& color) const override;
    int get_filling_depth_position() const override { return 220; }
    int get_overlap() const override { return 200; }
    std::array<int, 4> get_corner_offsets() const override { return {490, 0, 490, 0}; }
    // - 20 without a colour, - 5 for "MATERIAL_4+5MM", else unchanged.
    int adjust_for_material(int value, const refcount_ptr<object_color>& color) const override;
};

class selvi_bottom_profile : public base_bottom_profile
{
public:
    // The section in "DEFAULT_PROFILE_COLOR".
    explicit selvi_bottom_profile(translation_repository* repository);

    // A red pen of width 2; the normal pen of the brush again.
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    // (82, 0, 27): past the left side profile, 2.7 mm into the depth.
    bool adapt_position(vector3<int>& position, int step) override;
    // A colour of "ALLOWED_PROFILE_COLORS_SELVI".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // The section's path along the width: (0,0,0), (w,0,0), (w+1,0,0).
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // On a door its width less both side profiles (164); 500 high, 313 deep.
    bool adapt_size(vector3<int>& size) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // (0, 0, 27) with a reference.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // A sized reference's width.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    int get_filling_insertion() const override { return 15; }
    // 20 less the material: 15 for "MATERIAL_4+5MM", else 20.
    int get_first_segment_offset(const refcount_ptr<object_color>& color) const override;
    // - 5 for a colour of "MATERIAL_4+5MM", else unchanged.
    int adjust_for_material(int value, const refcount_ptr<object_color>& color) const override;

    const primitives::path_extrusion& get_section() const { return m_section; }

private:
    primitives::path_extrusion m_section;
};

} // namespace zel::doors::selvi
