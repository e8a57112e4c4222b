// The two Vantor door styles, bottom-rolling "vantor_b" and top-hung
// "vantor_h": each a factory (one static instance, filed in the door-factory
// registry under its name at plug-in start), a door, an acceptance and an add
// visitor. Both make the Vantor side and bottom profiles and a one-segment
// filling; they differ in their names, keys and line descriptor, and the
// top-hung factory makes a back-wall attachment. A Vantor door takes no
// divider profile, and grips and locks it accepts are not added to it.
#pragma once

#include "catalogue/doors/door.h"
#include "catalogue/doors/door_factory.h"
#include "catalogue/doors/door_style_frame.h"
#include "catalogue/doors/filling.h"
#include "catalogue/doors/segment_profile.h"
#include "catalogue/doors/vantor_profiles.h"
#include "modelbase/colors/color_repository.h"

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

// The door of a Vantor style; Style gives its identifier and type key.
template <class Style> class style_door : public zel::doors::door
{
public:
    explicit style_door(translation_repository* repository) : zel::doors::door(repository) {}

    // The filling at the left profile's filling depth.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override
    {
        zel::doors::door::on_set_position(old_position, new_position);
        keep_filling_at_profile_depth(*this);
    }
    // Only the style's parts are added; always true.
    bool do_add_object(object* child, bool& handled) override
    {
        add_visitor binder(*this);
        handled = offer_part(child, binder);
        return true;
    }
    object* do_clone() const override { return new style_door(*this); }
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<style_door>(*this, v) || (go_up && zel::doors::door::accept(v, go_up));
    }
    std::string class_id() const override { return Style::door_class_id; }
    // A divider only when the door's rule and the style's parts both take
    // it (so none); the style's parts; else the door's rule.
    bool accept_object(object* o) override
    {
        if (!o) {
            return false;
        }
        acceptance_visitor parts;
        if (dynamic_cast<div_profile*>(o)) {
            return zel::doors::door::accept_object(o) && offer_part(o, parts);
        }
        return offer_part(o, parts) || zel::doors::door::accept_object(o);
    }
    std::string get_type_key() const override { return Style::type_key; }
    std::string get_line_key() const override { return "VANTOR"; }
    // "ALLOWED_COLORS_OSTREL" for every part.
    refcount_ptr<color_group> get_allowed_color_group(const object*) const override
    {
        return find_color_group("ALLOWED_COLORS_OSTREL");
    }
    refcount_ptr<color_group> get_allowed_color_group_b(const object*) const override
    {
        return find_color_group("ALLOWED_COLORS_OSTREL");
    }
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

struct style
{
    static constexpr const char* name = "vantor_b";
    static constexpr const char* door_class_id = "qrv_vantor_b_door";
    static constexpr const char* type_key = "VANTOR_B";
};

using door = vantor::style_door<style>;
using vantor_b_acceptance_visitor = vantor::acceptance_visitor;
using vantor_b_add_visitor = vantor::add_visitor;

class d_factory : public vantor::factory
{
public:
    std::string get_name() const override { return style::name; }
    // "qrv_vantor_rolling".
    std::string get_info_name() const override;
    zel::doors::door* create_door() override;
    // The style's one factory.
    static d_factory& instance();

protected:
    unsigned line_index() const override;
};

} // namespace zel::doors::vantor_b

namespace zel::doors::vantor_h {

struct style
{
    static constexpr const char* name = "vantor_h";
    static constexpr const char* door_class_id = "qrv_vantor_h_door";
    static constexpr const char* type_key = "VANTOR_H";
};

using door = vantor::style_door<style>;
using vantor_h_acceptance_visitor = vantor::acceptance_visitor;
using vantor_h_add_visitor = vantor::add_visitor;

class d_factory : public vantor::factory
{
public:
    // A standard back-wall attachment (D-932).
    sized_object* create_backwall_attachment(translation_repository* repository) override;
    std::string get_name() const override { return style::name; }
    // "qrv_vantor_hanging".
    std::string get_info_name() const override;
    zel::doors::door* create_door() override;
    static d_factory& instance();

protected:
    unsigned line_index() const override;
};

} // namespace zel::doors::vantor_h
