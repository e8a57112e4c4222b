// The two Quellin door styles, bottom-rolling "quellin_b" and top-hung
// "quellin_h": each a factory (one static instance, filed in the
// door-factory registry under its name at plug-in start), a door, an
// acceptance and an add visitor. Both make the Quellin side and bottom
// profiles and a one-segment filling, whatever the profile kind; they differ
// in their names, keys, line descriptor and colour group, and the top-hung
// factory makes a back-wall attachment. A Quellin door takes the standard
// and the adaptive divider; the factories' own divider, the 14 mm one, is
// refused when offered and turned into a standard one when the door's
// filling is divided for its width.
#pragma once

#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_style_frame.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/quellin/quellin_profiles.h"
#include "catalogue/doors/core/segment_profile.h"

namespace zel::doors::quellin {

// The parts a Quellin door takes as its own.
class acceptance_visitor : public visitor,
                           public style_visitors::takes<quellin_profile>,
                           public style_visitors::takes<quellin_bottom_profile>,
                           public style_visitors::takes<segmented_filling>,
                           public style_visitors::takes<div_profile_std>,
                           public style_visitors::takes<div_profile_adaptive>
{
};

class add_visitor : public visitor,
                    public style_visitors::binds_side_profile<quellin_profile>,
                    public style_visitors::binds_bottom_profile<quellin_bottom_profile>,
                    public style_visitors::binds_filling<segmented_filling>,
                    public style_visitors::binds_div_profile<div_profile_std>,
                    public style_visitors::binds_div_profile<div_profile_adaptive>
{
public:
    explicit add_visitor(door& d) { target = &d; }
};

// What the two Quellin doors share: the Quellin parts, line key "QUELLIN".
struct line_style
{
    using acceptance_visitor = quellin::acceptance_visitor;
    using add_visitor = quellin::add_visitor;
    static constexpr const char* line_key = "QUELLIN";
    // A Quellin profile.
    static base_profile* new_side_profile(const door& d);
};

// The divider a Quellin door puts in for a template: a standard one for the
// 14 mm divider of the factories, which the door refuses (D-3321), else a
// copy of the template; null for none.
div_profile* make_quellin_div_profile(const div_profile* templ);

// The door of a Quellin style.
template <class Style> class quellin_door : public style_door<Style>
{
public:
    explicit quellin_door(translation_repository* repository) : style_door<Style>(repository) {}

    object* do_clone() const override { return new quellin_door(*this); }
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<quellin_door>(*this, v) || (go_up && door::accept(v, go_up));
    }
    div_profile* make_div_profile(const div_profile* templ) override
    {
        return make_quellin_div_profile(templ);
    }
};

// The factory of a Quellin style.
class factory : public style_factory
{
public:
    // A Quellin profile, whatever the profile kind.
    base_profile* create_side_profile() override;
    // A 14 mm standard divider, for every type asked.
    div_profile* create_div_profile() override;
    base_bottom_profile* create_bottom_profile() override;
};

} // namespace zel::doors::quellin

namespace zel::doors::quellin_b {

struct style : quellin::line_style
{
    static constexpr const char* name = "quellin_b";
    static constexpr const char* info_name = "qrv_quellin_rolling";
    static constexpr unsigned line = door_line_index::quellin_rolling;
    static constexpr const char* door_class_id = "qrv_quellin_b_door";
    static constexpr const char* type_key = "QUELLIN_B";
    static constexpr const char* allowed_colors = "ALLOWED_COLORS_QUELLIN";
};

using door = quellin::quellin_door<style>;
using quellin_b_acceptance_visitor = quellin::acceptance_visitor;
using quellin_b_add_visitor = quellin::add_visitor;

class d_factory : public style_factory_of<style, door, quellin::factory>
{
public:
    // The style's one factory.
    static d_factory& instance();
};

} // namespace zel::doors::quellin_b

namespace zel::doors::quellin_h {

struct style : quellin::line_style
{
    static constexpr const char* name = "quellin_h";
    static constexpr const char* info_name = "qrv_quellin_hanging";
    static constexpr unsigned line = door_line_index::quellin_hanging;
    static constexpr const char* door_class_id = "qrv_quellin_h_door";
    static constexpr const char* type_key = "QUELLIN_H";
    static constexpr const char* allowed_colors = "DOOR_COLORS";
};

using door = quellin::quellin_door<style>;
using quellin_h_acceptance_visitor = quellin::acceptance_visitor;
using quellin_h_add_visitor = quellin::add_visitor;

class d_factory : public style_factory_of<style, door, quellin::factory>
{
public:
    // A standard back-wall attachment.
    sized_object* create_backwall_attachment(translation_repository* repository) override;
    // The style's one factory.
    static d_factory& instance();
};

} // namespace zel::doors::quellin_h
