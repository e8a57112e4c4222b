// The Vantor line's profiles: the line base zel::doors::vantor::profile, the
// one side profile vantor_profile and the bottom profile
// vantor_bottom_profile. The Vantor line has no bumper object: a side
// profile at a joint with a neighbouring door system draws its bumper end
// in its own section (section B), which it rebuilds from the line's
// constants whenever its bumper end changes, so that side, flip and bumper
// end always apply to a fresh section. Its doors have the Ostrel line's
// width limits. Lengths in 0.1 mm.
#pragma once

#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/line_profile_support.h"

#include <utility>
#include <vector>

namespace zel::doors::vantor {

// The standard section (the Ostrel section, 42 points) and the bumper-end
// section (47 points) as (x, z), in the order they are added, before the
// reversal.
std::vector<std::pair<double, double>> standard_section();
std::vector<std::pair<double, double>> bumper_end_section();

class profile : public base_profile
{
public:
    explicit profile(translation_repository* repository) : base_profile(repository, 0) {}

    // None: the bumper end is drawn by the section.
    bumper* create_bumper(int side) override;
    // Stores the bumper end and rebuilds the section.
    void set_corner_bumper(bool at_joint) override;
    // The bumper end (the line carries no bumper object, D-930).
    bool has_bumper() const override;
    // The Ostrel line's descriptor.
    const base_profile_info* get_profile_info() const override;
    // The sized object's and the base's keys; "has_bumper" is the bumper end.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

    // Rebuilds the section from the line's constants for the profile's
    // bumper end, side and flip, then the sweep.
    virtual void rebuild_section() = 0;

protected:
    bool m_bumper_end = false;
};

class vantor_profile : public profile
{
public:
    // Section A in "DEFAULT_PROFILE_COLOR".
    explicit vantor_profile(translation_repository* repository);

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
    // 220 for any colour.
    int get_filling_insertion(const refcount_ptr<object_color>& color) const override;
    int get_filling_depth_position() const override { return 130; }
    int get_overlap() const override { return 350; }
    std::array<int, 4> get_corner_offsets() const override { return {353, 0, 353, 0}; }

    // Section B at a joint (mirrored front to back when the neighbouring
    // system on the profile's side is turned towards it), section A
    // elsewhere; a right profile mirrored across (its order reversed, so
    // that it keeps its orientation, D-931); a flipped one front to back.
    void rebuild_section() override;
};

// Drawn as its box (D-931), with the lines' box rules (line_profile_support.h).
class vantor_bottom_profile : public box_bottom_profile
{
public:
    // In "DEFAULT_PROFILE_COLOR".
    explicit vantor_bottom_profile(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_QUELLIN".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    int get_filling_insertion() const override { return 430; }
    // 0 for any colour.
    int get_first_segment_offset(const refcount_ptr<object_color>& color) const override;
};

} // namespace zel::doors::vantor
