// The Arlen bottom-rolling door style "arlen_b", the one style of the Arlen
// line: a factory (one static instance, filed in the door-factory registry
// under its name at plug-in start), a door on the Arlen door base, an
// acceptance and an add visitor. The factory makes the Arlen side profile,
// the Arlen frame as the bottom profile and a filling of one rounded Arlen
// panel; no divider, top profile or back-wall attachment. The door takes no
// divider profile, takes a mid filling offered to it as a plain child, keeps
// its filling 40 mm below its top with no further clearance above the
// topmost panel, and colours its mid panels from the mid panels' group.
#pragma once

#include "catalogue/doors/styles/arlen/arlen_parts.h"
#include "catalogue/doors/styles/arlen/arlen_profiles.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_style_frame.h"
#include "catalogue/doors/core/filling.h"

namespace zel::doors::arlen_b {

class arlen_b_acceptance_visitor : public visitor,
                                   public style_visitors::takes<arlen::arlen_profile>,
                                   public style_visitors::takes<arlen::arlen_bottom_profile>,
                                   public style_visitors::takes<segmented_filling>,
                                   public style_visitors::takes<arlen::mid_filling>
{
};

class arlen_b_add_visitor : public visitor,
                            public style_visitors::binds_side_profile<arlen::arlen_profile>,
                            public style_visitors::binds_bottom_profile<arlen::arlen_bottom_profile>,
                            public style_visitors::binds_filling<segmented_filling>,
                            public style_visitors::binds_mid_filling<arlen::mid_filling>
{
public:
    explicit arlen_b_add_visitor(zel::doors::door& d) { target = &d; }
};

struct style
{
    using acceptance_visitor = arlen_b_acceptance_visitor;
    using add_visitor = arlen_b_add_visitor;
    static constexpr const char* name = "arlen_b";
    static constexpr const char* info_name = "qrv_arlen_rolling";
    static constexpr unsigned line = door_line_index::arlen_rolling;
    static constexpr const char* door_class_id = "qrv_arlen_b_door";
    static constexpr const char* type_key = "ARLEN_B";
    static constexpr const char* line_key = "ARLEN";
    static constexpr const char* allowed_colors = "ALLOWED_COLORS_ARLEN";
    // An Arlen side profile.
    static base_profile* new_side_profile(const zel::doors::door& d);
};

class door : public style_door<style, arlen::door>
{
public:
    explicit door(translation_repository* repository) : style_door<style, arlen::door>(repository) {}

    object* do_clone() const override { return new door(*this); }
    bool accept(visitor& v, bool go_up) override;
    // 400.
    int get_filling_top_offset() const override { return 400; }
    // 0 for every colour.
    int get_material_allowance(const refcount_ptr<object_color>&) const override { return 0; }
    // A mid panel: "ALLOWED_COLORS_ARLEN_MIDSEG"; any other part (or none):
    // "ALLOWED_COLORS_ARLEN".
    refcount_ptr<color_group> get_allowed_color_group(const object* part) const override;
};

class d_factory : public style_factory_of<style, door, style_factory>
{
public:
    // No back colour of its own.
    d_factory();
    // An Arlen side profile, whatever the profile kind.
    base_profile* create_side_profile() override;
    // The Arlen frame.
    base_bottom_profile* create_bottom_profile() override;
    // A segmented filling of one Arlen panel.
    filling* create_filling() override;
    static d_factory& instance();
};

} // namespace zel::doors::arlen_b
