// The Gandor line's side profiles: the line base zel::doors::gandor::profile
// and its two kinds, gandor_profile (340 wide, 270 deep) and
// gandor_profile_none for a door without visible profiles (0 wide, the
// filling reaching the door's edge). Both take their section from the
// door's place: the full section with the grip rib on track 1 and at the
// outer edges of the door group, the plain one elsewhere; the section is
// rebuilt on every recalculation. No bumpers. Lengths in 0.1 mm.
#pragma once

#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/line_profile_support.h"

#include <utility>
#include <vector>

namespace zel::doors::gandor {

// The door flag that switches a Gandor door's side profiles to the kind
// without visible profile.
inline constexpr char FLAG_OPTION_NO_PROFILE[] = "FLAG_OPTION_NO_PROFILE";

// The full section (24 points) and the plain section (10 points) as (x, z),
// in the order they are added, before the reversal.
std::vector<std::pair<double, double>> full_section();
std::vector<std::pair<double, double>> plain_section();

class profile : public base_profile
{
public:
    // The full section in "DEFAULT_PROFILE_COLOR".
    explicit profile(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_GANDOR".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // "ODN_GANDOR_PROFILE".
    std::string get_display_name() const override;
    // The section for the door's place, right profiles mirrored across and
    // flipped ones front to back (both wound as a left one, D-1011), then
    // the base's sweep.
    void recalc_primitives() override;
    // None: the line takes no bumpers.
    bumper* create_bumper(int side) override;
    // Rebuilds the shape.
    void set_corner_bumper(bool at_joint) override;
    const base_profile_info* get_profile_info() const override;
    bool get_profile_flag() const override { return true; }
    int get_filling_depth_position() const override { return 22; }
    int get_overlap() const override { return 220; }
    std::array<int, 4> get_corner_offsets() const override { return {353, 0, 353, 0}; }

    // Whether the profile takes the plain section: not on a door of track 1,
    // nor as the left profile of its group's first door or the right one of
    // its last door; always without a door in a group.
    bool uses_plain_section() const;
};

class gandor_profile : public profile
{
public:
    explicit gandor_profile(translation_repository* repository) : profile(repository) {}

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    int get_profile_width() const override { return 340; }
    int get_profile_depth() const override { return 270; }
    // 30 for any colour.
    int get_filling_insertion(const refcount_ptr<object_color>& color) const override;
    bool has_div_profile_inset() const override { return true; }
    int get_div_profile_inset() const override { return 110; }
};

// Published for picking only (the flag 65536 with the base's sets 34 and 18).
class gandor_profile_none : public profile
{
public:
    explicit gandor_profile_none(translation_repository* repository) : profile(repository) {}

    object* do_clone() const override;
    // The body with 65570, the plan outline with 65554.
    void do_publish(unsigned flags) override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    int get_profile_width() const override { return 0; }
    int get_profile_depth() const override { return 445; }
    // 0 for any colour.
    int get_filling_insertion(const refcount_ptr<object_color>& color) const override;
};

} // namespace zel::doors::gandor
