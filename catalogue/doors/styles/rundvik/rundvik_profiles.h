// The profiles of the Rundvik line: the line's side-profile base
// zel::doors::rundvik::profile and its five kinds rv25l, rv25u, rv35, rv45
// and rv55 (the same classes serve both mounting kinds) and the bottom
// profile; their bumper, which the Ostrel, Caravo, Dornik and Quellin side
// profiles put too, is the door hardware's (door_hardware.h). Each kind builds its section
// once and the base mirrors it for side and flip. The line descriptors tell
// a Rundvik door by the kind of its left side profile. Lengths in 0.1 mm.
#pragma once

#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/line_profile_support.h"
#include "graphics/primitives/extruded_polygon.h"

#include <utility>
#include <vector>

namespace zel::doors::rundvik {

// The sections of the kinds as (x, z), in the order they are added, before
// the reversal: rv25l, rv25u, rv35, rv45, rv55.
std::vector<std::pair<double, double>> section_of_kind(int kind);

// A box drawn with its colour's texture turned by 90 degrees.
class rundvik_bottom_profile : public box_bottom_profile
{
public:
    // In "DEFAULT_PROFILE_COLOR".
    explicit rundvik_bottom_profile(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The box takes the size and the colour's texture, turned.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    int get_filling_insertion() const override { return 415; }
    // 10 for a colour of "MATERIAL_4+5MM", else 15.
    int get_first_segment_offset(const refcount_ptr<object_color>& color) const override;
    // value - 10 for a colour of "MATERIAL_4+5MM", else (and without a colour) value - 5.
    int adjust_for_material(int value, const refcount_ptr<object_color>& color) const override;
};

class profile : public base_profile
{
public:
    explicit profile(translation_repository* repository) : base_profile(repository, 0) {}

    // Refuses every object.
    bool accept_object(object* o) override;
    // The base's colour, then the bumper's.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // A new rundvik_bumper of the side.
    bumper* create_bumper(int side) override;
    // With a bumper: every side object below is marked for deletion and the
    // door lays its parts out again.
    void set_corner_bumper(bool at_joint) override;
    const base_profile_info* get_profile_info() const override;

protected:
    // The kind's section in its default colour.
    void build_section(int kind, const char* default_color_key);
};

class rv25l_profile : public profile
{
public:
    explicit rv25l_profile(translation_repository* repository);
    // A colour of "PROF_ALU".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    bool get_profile_flag() const override { return false; }
    int get_profile_width() const override { return 210; }
    int get_profile_depth() const override { return 346; }
    int get_filling_insertion(const refcount_ptr<object_color>&) const override { return 80; }
    int get_filling_depth_position() const override { return 133; }
    int get_overlap() const override { return 210; }
    std::array<int, 4> get_corner_offsets() const override { return {390, 0, 390, 0}; }
};

class rv25u_profile : public profile
{
public:
    explicit rv25u_profile(translation_repository* repository);
    // A colour of "PROF_ALU".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    bool get_profile_flag() const override { return false; }
    int get_profile_width() const override { return 210; }
    int get_profile_depth() const override { return 346; }
    int get_filling_insertion(const refcount_ptr<object_color>&) const override { return 80; }
    int get_filling_depth_position() const override { return 133; }
    int get_overlap() const override { return 210; }
    std::array<int, 4> get_corner_offsets() const override { return {415, 0, 415, 0}; }
};

class rv35_profile : public profile
{
public:
    explicit rv35_profile(translation_repository* repository);
    // A colour of "ALLOWED_PROFILE_COLORS_RUNDVIK".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // With the end-of-life mark.
    std::string get_display_name() const override;
    // Covers but the standard dust brush and the lock; the T-grip.
    bool accept_object(object* o) override;
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return 340; }
    int get_profile_depth() const override { return 346; }
    // 230 less the material: 210 without a colour, 220 for "MATERIAL_4+5MM", else 225.
    int get_filling_insertion(const refcount_ptr<object_color>& color) const override;
    int get_filling_depth_position() const override { return 133; }
    int get_overlap() const override { return 340; }
    std::array<int, 4> get_corner_offsets() const override { return {415, 0, 415, 0}; }
    // - 20 without a colour, - 10 for "MATERIAL_4+5MM", else - 5.
    int adjust_for_material(int value, const refcount_ptr<object_color>& color) const override;
};

class rv45_profile : public profile
{
public:
    explicit rv45_profile(translation_repository* repository);
    // A colour of "ALLOWED_PROFILE_COLORS_RUNDVIK".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // With the end-of-life mark.
    std::string get_display_name() const override;
    // Covers but the standard dust brush, the new lock and the dust-brush lock.
    bool accept_object(object* o) override;
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return 455; }
    int get_profile_depth() const override { return 346; }
    int get_filling_insertion(const refcount_ptr<object_color>&) const override { return 325; }
    int get_filling_depth_position() const override { return 133; }
    int get_overlap() const override { return 460; }
    std::array<int, 4> get_corner_offsets() const override { return {415, 0, 415, 0}; }
};

class rv55_profile : public profile
{
public:
    explicit rv55_profile(translation_repository* repository);
    // A colour of "ALLOWED_PROFILE_COLORS_RUNDVIK_55".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    // The base's shape, then the colour with its texture.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // The rv55 grips and the standard dust brush.
    bool accept_object(object* o) override;
    // The base's rule, then each grip on it is placed again.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return 570; }
    int get_profile_depth() const override { return 340; }
    // 460 less the material: 440, 450 or 455.
    int get_filling_insertion(const refcount_ptr<object_color>& color) const override;
    int get_filling_depth_position() const override { return 130; }
    int get_overlap() const override { return 570; }
    std::array<int, 4> get_corner_offsets() const override { return {415, 0, 415, 0}; }
    int adjust_for_material(int value, const refcount_ptr<object_color>& color) const override;
};

} // namespace zel::doors::rundvik
