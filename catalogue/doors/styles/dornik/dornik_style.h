// The Dornik door style, bottom-rolling "dornik_b": a factory (one static
// instance, filed in the door-factory registry under its name at plug-in
// start), a door, an acceptance and an add visitor. The factory's profile
// kind chooses the side profile: 1 the Dornik profile, any other the reduced
// one. A Dornik door takes the Dornik divider and no other, and a door wider
// than 2500 mm refuses the segment colours of "DORNIK_MAXWIDTH_2500".
#pragma once

#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_style_frame.h"
#include "catalogue/doors/styles/dornik/dornik_profiles.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment_profile.h"

namespace zel::doors::dornik_b {

// The parts a Dornik door takes as its own.
class dornik_b_acceptance_visitor : public visitor,
                                    public style_visitors::takes<dornik::dornik_profile>,
                                    public style_visitors::takes<dornik::dornik_reduced_profile>,
                                    public style_visitors::takes<dornik::dornik_bottom_profile>,
                                    public style_visitors::takes<segmented_filling>,
                                    public style_visitors::takes<div_profile_dornik>
{
};

class dornik_b_add_visitor : public visitor,
                             public style_visitors::binds_side_profile<dornik::dornik_profile>,
                             public style_visitors::binds_side_profile<dornik::dornik_reduced_profile>,
                             public style_visitors::binds_bottom_profile<dornik::dornik_bottom_profile>,
                             public style_visitors::binds_filling<segmented_filling>,
                             public style_visitors::binds_div_profile<div_profile_dornik>
{
public:
    explicit dornik_b_add_visitor(zel::doors::door& d) { target = &d; }
};

struct style
{
    using acceptance_visitor = dornik_b_acceptance_visitor;
    using add_visitor = dornik_b_add_visitor;
    static constexpr const char* name = "dornik_b";
    static constexpr const char* info_name = "qrv_dornik_rolling";
    static constexpr unsigned line = door_line_index::dornik_rolling;
    static constexpr const char* door_class_id = "qrv_dornik_b_door";
    static constexpr const char* type_key = "DORNIK_B";
    static constexpr const char* line_key = "DORNIK";
    static constexpr const char* allowed_colors = "ALLOWED_COLORS_DORNIK";
    // The profile of the factory's kind.
    static base_profile* new_side_profile(const zel::doors::door& d);
};

// The widest door whose segments take every colour of the line.
inline constexpr int widest_door_of_all_colors = 25000;

class door : public style_door<style>
{
public:
    explicit door(translation_repository* repository) : style_door<style>(repository) {}

    object* do_clone() const override { return new door(*this); }
    bool accept(visitor& v, bool go_up) override;
    // "ALLOWED_COLORS_DORNIK" up to 25000 wide; a wider door answers a new
    // group "DORNIK_LIMITED" of the line's colours less those of
    // "DORNIK_MAXWIDTH_2500" (null without the line's group).
    refcount_ptr<color_group> get_allowed_color_group(const object* part) const override;
};

class d_factory : public style_factory_of<style, door, style_factory>
{
public:
    // Kind 1: a Dornik profile; any other kind a reduced one.
    base_profile* create_side_profile() override;
    // A Dornik divider, for every type asked.
    div_profile* create_div_profile() override;
    base_bottom_profile* create_bottom_profile() override;
    // The style's one factory.
    static d_factory& instance();
};

// The side profile of a profile kind: 1 the Dornik profile, else the reduced one.
base_profile* new_profile_of_kind(int profile_kind);

} // namespace zel::doors::dornik_b
