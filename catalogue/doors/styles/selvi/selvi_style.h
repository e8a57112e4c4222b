// The Selvi door style, bottom-rolling "selvi_b": a factory (one static
// instance, filed in the door-factory registry under its name at plug-in
// start), a door, an acceptance and an add visitor. The factory makes the
// Selvi side and bottom profiles and a one-segment filling, and no divider.
// A Selvi door has no top profile: its filling reaches to 15 below the top.
// It takes the Selvi round grip and the Tarvel and RAL inlaying grips, no
// divider offered to it, and fits its grips again after every size change.
#pragma once

#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_style_frame.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/styles/selvi/selvi_grip.h"
#include "catalogue/doors/styles/selvi/selvi_profiles.h"

namespace zel::doors::selvi_b {

// The parts a Selvi door takes as its own.
class selvi_b_acceptance_visitor : public visitor,
                                   public style_visitors::takes<selvi::selvi_profile>,
                                   public style_visitors::takes<selvi::selvi_bottom_profile>,
                                   public style_visitors::takes<selvi_grip_round>,
                                   public style_visitors::takes<segmented_filling>
{
};

// A 14 mm divider handed to the door goes into its filling.
class selvi_b_add_visitor : public visitor,
                            public style_visitors::binds_side_profile<selvi::selvi_profile>,
                            public style_visitors::binds_bottom_profile<selvi::selvi_bottom_profile>,
                            public style_visitors::binds_filling<segmented_filling>,
                            public style_visitors::binds_div_profile<div_profile_std_14mm>
{
public:
    explicit selvi_b_add_visitor(zel::doors::door& d) { target = &d; }
};

struct style
{
    using acceptance_visitor = selvi_b_acceptance_visitor;
    using add_visitor = selvi_b_add_visitor;
    static constexpr const char* name = "selvi_b";
    static constexpr const char* info_name = "qrv_selvi_rolling";
    static constexpr unsigned line = door_line_index::selvi_rolling;
    static constexpr const char* door_class_id = "qrv_selvi_b_door";
    static constexpr const char* type_key = "SELVI_B";
    static constexpr const char* line_key = "SELVI";
    static constexpr const char* allowed_colors = "ALLOWED_COLORS_SELVI";
    // A Selvi profile.
    static base_profile* new_side_profile(const zel::doors::door& d);
};

class door : public style_door<style>
{
public:
    explicit door(translation_repository* repository) : style_door<style>(repository) {}

    object* do_clone() const override { return new door(*this); }
    bool accept(visitor& v, bool go_up) override;
    // The door's rule, then every grip below the door is placed again.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // No divider; the Tarvel closed and open and the RAL open inlaying grips
    // outright; the style's parts; else the door's rule.
    bool accept_object(object* o) override;
    // 15: no top profile.
    int get_filling_top_offset() const override { return 15; }
    // 15 for a colour of "MATERIAL_4+5MM", else (also without one) 20.
    int get_material_allowance(const refcount_ptr<object_color>& color) const override;
};

class d_factory : public style_factory_of<style, door, style_factory>
{
public:
    // A Selvi profile, whatever the profile kind.
    base_profile* create_side_profile() override;
    // None, for every type asked.
    div_profile* create_div_profile() override { return nullptr; }
    div_profile* create_div_profile_for(int) override { return nullptr; }
    base_bottom_profile* create_bottom_profile() override;
    // The style's one factory.
    static d_factory& instance();
};

} // namespace zel::doors::selvi_b
