// The two Ostrel door styles, bottom-rolling "ostrel_b" and top-hung
// "ostrel_h": each a factory (one static instance, filed in the door-factory
// registry under its name at plug-in start), a door, an acceptance and an add
// visitor. Both make the Ostrel side and bottom profiles, the 14 mm divider
// and a one-segment filling; they differ in their names, keys and line
// descriptor, and the top-hung factory makes a back-wall attachment. An
// Ostrel door takes the 14 mm divider and no other, and the Lumo and Ostrel
// swivel lock as a plain child.
#pragma once

#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_style_frame.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/ostrel/ostrel_profiles.h"
#include "catalogue/doors/core/segment_profile.h"

namespace zel::doors::ostrel {

// The parts an Ostrel door takes.
class acceptance_visitor : public visitor,
                           public style_visitors::takes<ostrel_profile>,
                           public style_visitors::takes<ostrel_bottom_profile>,
                           public style_visitors::takes<segmented_filling>,
                           public style_visitors::takes<div_profile_std_14mm>,
                           public style_visitors::takes<lumo_ostrel_swivel_lock>
{
};

class add_visitor : public visitor,
                    public style_visitors::binds_side_profile<ostrel_profile>,
                    public style_visitors::binds_bottom_profile<ostrel_bottom_profile>,
                    public style_visitors::binds_filling<segmented_filling>,
                    public style_visitors::binds_div_profile<div_profile_std_14mm>
{
public:
    explicit add_visitor(door& d) { target = &d; }
};

// What the two Ostrel doors share.
struct line_style
{
    using acceptance_visitor = ostrel::acceptance_visitor;
    using add_visitor = ostrel::add_visitor;
    static constexpr const char* line_key = "OSTREL";
    static constexpr const char* allowed_colors = "ALLOWED_COLORS_OSTREL";
    // An Ostrel profile.
    static base_profile* new_side_profile(const door& d);
};

// The door of an Ostrel style: the filling 140 below the top, the topmost
// segment 15 below it for a 4 + 5 mm material and 20 otherwise.
template <class Style> class style_door : public zel::doors::style_door<Style>
{
public:
    explicit style_door(translation_repository* repository) : zel::doors::style_door<Style>(repository) {}

    object* do_clone() const override { return new style_door(*this); }
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<style_door>(*this, v) || (go_up && zel::doors::door::accept(v, go_up));
    }
    int get_filling_top_offset() const override { return 140; }
    int get_material_allowance(const refcount_ptr<object_color>& color) const override
    {
        return color_group_holds("MATERIAL_4+5MM", color) ? 15 : 20;
    }
};

// The factory of an Ostrel style.
class factory : public style_factory
{
public:
    base_profile* create_side_profile() override;
    // A 14 mm divider.
    div_profile* create_div_profile() override;
    base_bottom_profile* create_bottom_profile() override;
};

} // namespace zel::doors::ostrel

namespace zel::doors::ostrel_b {

struct style : ostrel::line_style
{
    static constexpr const char* name = "ostrel_b";
    static constexpr const char* info_name = "qrv_ostrel_rolling";
    static constexpr unsigned line = door_line_index::ostrel_rolling;
    static constexpr const char* door_class_id = "qrv_ostrel_b_door";
    static constexpr const char* type_key = "OSTREL_B";
};

using door = ostrel::style_door<style>;
using ostrel_b_acceptance_visitor = ostrel::acceptance_visitor;
using ostrel_b_add_visitor = ostrel::add_visitor;

class d_factory : public style_factory_of<style, door, ostrel::factory>
{
public:
    // The style's one factory.
    static d_factory& instance();
};

} // namespace zel::doors::ostrel_b

namespace zel::doors::ostrel_h {

struct style : ostrel::line_style
{
    static constexpr const char* name = "ostrel_h";
    static constexpr const char* info_name = "qrv_ostrel_hanging";
    static constexpr unsigned line = door_line_index::ostrel_hanging;
    static constexpr const char* door_class_id = "qrv_ostrel_h_door";
    static constexpr const char* type_key = "OSTREL_H";
};

using door = ostrel::style_door<style>;
using ostrel_h_acceptance_visitor = ostrel::acceptance_visitor;
using ostrel_h_add_visitor = ostrel::add_visitor;

class d_factory : public style_factory_of<style, door, ostrel::factory>
{
public:
    // A standard back-wall attachment (D-932).
    sized_object* create_backwall_attachment(translation_repository* repository) override;
    // The style's one factory.
    static d_factory& instance();
};

} // namespace zel::doors::ostrel_h
