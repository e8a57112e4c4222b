// The two Vantor door styles, bottom-rolling "vantor_b" and top-hung
// "vantor_h": each a factory (one static instance, filed in the door-factory
// registry under its name at plug-in start), a door, an acceptance and an add
// visitor. Both make the Vantor side and bottom profiles and a one-segment
// filling; they differ in their names, keys and line descriptor, and the
// top-hung factory makes a back-wall attachment. A Vantor door takes no
// divider profile, and grips and locks it accepts are not added to it.
#pragma once

#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_style_frame.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/styles/vantor/vantor_profiles.h"

namespace zel::doors::vantor {

// The parts a Vantor door takes.
class acceptance_visitor : public visitor,
                           public style_visitors::takes<vantor_profile>,
                           public style_visitors::takes<vantor_bottom_profile>,
                           public style_visitors::takes<segmented_filling>
{
};

class add_visitor : public visitor,
                    public style_visitors::binds_side_profile<vantor_profile>,
                    public style_visitors::binds_bottom_profile<vantor_bottom_profile>,
                    public style_visitors::binds_filling<segmented_filling>
{
public:
    explicit add_visitor(door& d) { target = &d; }
};

// What the two Vantor doors share (style_door, door_style_frame.h): the
// Vantor parts, line key "VANTOR", "ALLOWED_COLORS_OSTREL" for every part.
struct line_style
{
    using acceptance_visitor = vantor::acceptance_visitor;
    using add_visitor = vantor::add_visitor;
    static constexpr const char* line_key = "VANTOR";
    static constexpr const char* allowed_colors = "ALLOWED_COLORS_OSTREL";
    // A Vantor profile.
    static base_profile* new_side_profile(const door& d);
};

// The factory of a Vantor style.
class factory : public style_factory
{
public:
    base_profile* create_side_profile() override;
    base_bottom_profile* create_bottom_profile() override;
};

} // namespace zel::doors::vantor

namespace zel::doors::vantor_b {

struct style : vantor::line_style
{
    static constexpr const char* name = "vantor_b";
    static constexpr const char* info_name = "qrv_vantor_rolling";
    static constexpr unsigned line = door_line_index::vantor_rolling;
    static constexpr const char* door_class_id = "qrv_vantor_b_door";
    static constexpr const char* type_key = "VANTOR_B";
};

using door = style_door<style>;
using vantor_b_acceptance_visitor = vantor::acceptance_visitor;
using vantor_b_add_visitor = vantor::add_visitor;

class d_factory : public style_factory_of<style, door, vantor::factory>
{
public:
    // The style's one factory.
    static d_factory& instance();
};

} // namespace zel::doors::vantor_b

namespace zel::doors::vantor_h {

struct style : vantor::line_style
{
    static constexpr const char* name = "vantor_h";
    static constexpr const char* info_name = "qrv_vantor_hanging";
    static constexpr unsigned line = door_line_index::vantor_hanging;
    static constexpr const char* door_class_id = "qrv_vantor_h_door";
    static constexpr const char* type_key = "VANTOR_H";
};

using door = style_door<style>;
using vantor_h_acceptance_visitor = vantor::acceptance_visitor;
using vantor_h_add_visitor = vantor::add_visitor;

class d_factory : public style_factory_of<style, door, vantor::factory>
{
public:
    // A standard back-wall attachment (D-932).
    sized_object* create_backwall_attachment(translation_repository* repository) override;
    // The style's one factory.
    static d_factory& instance();
};

} // namespace zel::doors::vantor_h
