// zel::doors::dalent_std::dalent_std_top_profile: the Dalent standard line's
// top profile, the one concrete top profile. It takes 140 at the top of its
// door and keeps the full material allowance only for the thin and 6 mm
// materials. Drawn as one box of its size. Lengths in 0.1 mm.
#pragma once

#include "catalogue/doors/core/base_top_profile.h"
#include "graphics/primitives/box.h"

#include <string>

namespace zel::doors::dalent_std {

class dalent_std_top_profile : public base_top_profile
{
public:
    // In "DEFAULT_PROFILE_COLOR".
    explicit dalent_std_top_profile(translation_repository* repository);

    // A red pen of width 2 on the box.
    void do_set_error_state(int state) override;
    // A black pen on the box.
    void do_reset_error_state() override;
    // z 45 (x and y kept).
    bool adapt_position(vector3<int>& position, int step) override;
    // A colour of "ALLOWED_PROFILE_COLORS_DALENT_STD".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    std::string class_id() const override;
    // "ODN_DOORS_STANDAARD_TOP_PROFILE".
    std::string get_display_name() const override;
    bool accept(visitor& v, bool go_up) override;
    // Height 220, depth 140.
    bool adapt_size(vector3<int>& size) override;
    // The base's rule (the seal's width), then the box.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // (0, 0, 135) with a reference.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // A sized reference's width.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // The colour and its texture on the box, not rotated.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void recalc_primitives() override;
    // The box in the front view (34) and in the 3D views (10).
    void do_publish(unsigned flags) override;

    int get_top_inset() const override { return 140; }
    // adjust_for_material of 25.
    int get_material_allowance(const refcount_ptr<object_color>& color) const override;
    // The value for a colour of "MATERIAL_4+5MM" or "MATERIAL_6MM", the
    // value less 15 for any other colour or none.
    int adjust_for_material(int value, const refcount_ptr<object_color>& color) const override;

    const primitives::box& get_box() const { return m_box; }

private:
    primitives::box m_box;
};

} // namespace zel::doors::dalent_std
