// The two Lumoplus door styles, bottom-rolling "lumoplus_b" and top-hung
// "lumoplus_h": each a factory (one static instance, filed in the
// door-factory registry under its name at plug-in start), a door on the
// Lumoplus door base, an acceptance and an add visitor. Both factories make
// the Lumoplus side and bottom profiles and a one-segment filling; the
// bottom-rolling one makes the 14 mm divider, the top-hung one a back-wall
// attachment. A Lumoplus door takes the 14 mm and the vertical Lumo divider,
// all of one orientation (a vertical one only where the door allows it),
// the two Lumo grips and the Lumo and Ostrel lock as plain children; a new
// version 3 Lumo grip takes the colour of the door's left side profile.
#pragma once

#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_style_frame.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/lumoplus/lumoplus_door.h"
#include "catalogue/doors/styles/lumoplus/lumoplus_profiles.h"
#include "catalogue/doors/core/segment_profile.h"

namespace zel::doors::lumoplus {

// The parts a Lumoplus door takes (both styles).
class acceptance_visitor : public visitor,
                           public style_visitors::takes<lumoplus_profile>,
                           public style_visitors::takes<lumoplus_bottom_profile>,
                           public style_visitors::takes<segmented_filling>,
                           public style_visitors::takes<div_profile_std_14mm>,
                           public style_visitors::takes<div_profile_lumo_vertical>,
                           public style_visitors::takes<lumo_grip_onlaying_open>,
                           public style_visitors::takes<lumo_grip_v3>,
                           public style_visitors::takes<lumo_ostrel_swivel_lock>
{
};

// The grips and the lock are not bound: they become plain children.
class add_visitor : public visitor,
                    public style_visitors::binds_side_profile<lumoplus_profile>,
                    public style_visitors::binds_bottom_profile<lumoplus_bottom_profile>,
                    public style_visitors::binds_filling<segmented_filling>,
                    public style_visitors::binds_div_profile<div_profile_std_14mm>,
                    public style_visitors::binds_div_profile<div_profile_lumo_vertical>
{
public:
    explicit add_visitor(zel::doors::door& d) { target = &d; }
};

// What the two Lumoplus styles share.
struct line_style
{
    using acceptance_visitor = lumoplus::acceptance_visitor;
    using add_visitor = lumoplus::add_visitor;
    static constexpr const char* line_key = "LUMOPLUS";
    static constexpr const char* allowed_colors = "ALLOWED_COLORS_OSTREL";
    // A Lumoplus profile.
    static base_profile* new_side_profile(const zel::doors::door& d);
};

// Whether a Lumoplus door takes the divider: none of another orientation
// below it, a vertical one only where the door allows vertical segments.
bool takes_divider_orientation(const door& d, const div_profile& divider);
// A version 3 Lumo grip takes the colour of the door's left side profile.
void color_new_grip(const door& d, object* part);

// The door of a Lumoplus style.
template <class Style> class style_door : public zel::doors::style_door<Style, lumoplus::door>
{
public:
    using base = zel::doors::style_door<Style, lumoplus::door>;
    explicit style_door(translation_repository* repository) : base(repository) {}

    // The style's parts bound; a new version 3 Lumo grip takes the left
    // profile's colour. Always true.
    bool do_add_object(object* child, bool& handled) override
    {
        // Only a grip is looked at after the adding: an offered divider is
        // gone by then (the door keeps a copy of it).
        object* grip = dynamic_cast<lumo_grip_v3*>(child);
        base::do_add_object(child, handled);
        color_new_grip(*this, grip);
        return true;
    }
    object* do_clone() const override { return new style_door(*this); }
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<style_door>(*this, v) || (go_up && lumoplus::door::accept(v, go_up));
    }
    // A divider of the door's one orientation that the door allows, and
    // then the style's rule.
    bool accept_object(object* o) override
    {
        const auto* divider = dynamic_cast<const div_profile*>(o);
        if (divider && !takes_divider_orientation(*this, *divider)) {
            return false;
        }
        return base::accept_object(o);
    }
    // The Lumoplus door's colour groups (they follow its division).
    refcount_ptr<color_group> get_allowed_color_group(const object* part) const override
    {
        return lumoplus::door::get_allowed_color_group(part);
    }
    refcount_ptr<color_group> get_allowed_color_group_b(const object* part) const override
    {
        return lumoplus::door::get_allowed_color_group_b(part);
    }
};

// What the two factories share: the profiles.
class factory : public style_factory
{
public:
    // A Lumoplus profile, whatever the profile kind.
    base_profile* create_side_profile() override;
    base_bottom_profile* create_bottom_profile() override;
};

} // namespace zel::doors::lumoplus

namespace zel::doors::lumoplus_b {

struct style : lumoplus::line_style
{
    static constexpr const char* name = "lumoplus_b";
    static constexpr const char* info_name = "qrv_lumoplus_rolling";
    static constexpr unsigned line = door_line_index::lumoplus_rolling;
    static constexpr const char* door_class_id = "qrv_lumoplus_b_door";
    static constexpr const char* type_key = "LUMOPLUS_B";
};

using door = lumoplus::style_door<style>;
using lumoplus_b_acceptance_visitor = lumoplus::acceptance_visitor;
using lumoplus_b_add_visitor = lumoplus::add_visitor;

class d_factory : public style_factory_of<style, door, lumoplus::factory>
{
public:
    // A 14 mm divider.
    div_profile* create_div_profile() override;
    // The style's one factory.
    static d_factory& instance();
};

} // namespace zel::doors::lumoplus_b

namespace zel::doors::lumoplus_h {

struct style : lumoplus::line_style
{
    static constexpr const char* name = "lumoplus_h";
    static constexpr const char* info_name = "qrv_lumoplus_hanging";
    static constexpr unsigned line = door_line_index::lumoplus_hanging;
    static constexpr const char* door_class_id = "qrv_lumoplus_h_door";
    static constexpr const char* type_key = "LUMOPLUS_H";
};

using door = lumoplus::style_door<style>;
using lumoplus_h_acceptance_visitor = lumoplus::acceptance_visitor;
using lumoplus_h_add_visitor = lumoplus::add_visitor;

class d_factory : public style_factory_of<style, door, lumoplus::factory>
{
public:
    // A standard back-wall attachment.
    sized_object* create_backwall_attachment(translation_repository* repository) override;
    // The style's one factory.
    static d_factory& instance();
};

} // namespace zel::doors::lumoplus_h
