// The Lumo door style, bottom-rolling "lumo_b": a factory (one static
// instance, filed in the door-factory registry under its name at plug-in
// start), a door, an acceptance and an add visitor. The factory makes the
// Lumo side and bottom profiles, the 14 mm divider and a one-segment
// filling. A Lumo door takes the 14 mm divider and no other, and the two
// Lumo grips as plain children; its profile colour reaches its side profiles
// and every version 3 Lumo grip below it (the onlaying grip keeps its own).
#pragma once

#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_style_frame.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/lumo/lumo_profiles.h"
#include "catalogue/doors/core/segment_profile.h"

namespace zel::doors {

// The colour goes to the door's left and right side profiles (each when
// present), then to every version 3 Lumo grip below the door, depth first;
// the rule of the Lumo and Lumoplus doors.
void color_profiles_and_lumo_v3_grips(door& d, const refcount_ptr<object_color>& color);

} // namespace zel::doors

namespace zel::doors::lumo_b {

// The parts a Lumo door takes.
class lumo_b_acceptance_visitor : public visitor,
                                  public style_visitors::takes<lumo::lumo_profile>,
                                  public style_visitors::takes<lumo::lumo_bottom_profile>,
                                  public style_visitors::takes<segmented_filling>,
                                  public style_visitors::takes<div_profile_std_14mm>,
                                  public style_visitors::takes<lumo_grip_onlaying_open>,
                                  public style_visitors::takes<lumo_grip_v3>
{
};

// The grips are not bound: they become plain children of the door.
class lumo_b_add_visitor : public visitor,
                           public style_visitors::binds_side_profile<lumo::lumo_profile>,
                           public style_visitors::binds_bottom_profile<lumo::lumo_bottom_profile>,
                           public style_visitors::binds_filling<segmented_filling>,
                           public style_visitors::binds_div_profile<div_profile_std_14mm>
{
public:
    explicit lumo_b_add_visitor(zel::doors::door& d) { target = &d; }
};

struct style
{
    using acceptance_visitor = lumo_b_acceptance_visitor;
    using add_visitor = lumo_b_add_visitor;
    static constexpr const char* name = "lumo_b";
    static constexpr const char* info_name = "qrv_lumo_rolling";
    static constexpr unsigned line = door_line_index::lumo_rolling;
    static constexpr const char* door_class_id = "qrv_lumo_b_door";
    static constexpr const char* type_key = "LUMO_B";
    static constexpr const char* line_key = "LUMO";
    static constexpr const char* allowed_colors = "ALLOWED_COLORS_LUMO";
    // A Lumo profile.
    static base_profile* new_side_profile(const zel::doors::door& d);
};

// The filling 115 below the top; the topmost segment's clearance is the
// door's own (0, 10 or 15 by material).
class door : public style_door<style>
{
public:
    explicit door(translation_repository* repository) : style_door<style>(repository) {}

    object* do_clone() const override { return new door(*this); }
    bool accept(visitor& v, bool go_up) override;
    // The side profiles, then every version 3 Lumo grip below the door.
    void set_profile_color(const refcount_ptr<object_color>& color) override;
    int get_filling_top_offset() const override { return 115; }
};

class d_factory : public style_factory_of<style, door, style_factory>
{
public:
    // A Lumo profile, whatever the profile kind.
    base_profile* create_side_profile() override;
    // A 14 mm divider.
    div_profile* create_div_profile() override;
    base_bottom_profile* create_bottom_profile() override;
    // The style's one factory.
    static d_factory& instance();
};

} // namespace zel::doors::lumo_b
