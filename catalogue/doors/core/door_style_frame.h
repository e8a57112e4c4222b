// What every door style shares: the filling kept at the depth of the left
// side profile's filling groove, the binding of the style's parts to the
// door by its add visitor (side profiles, bottom profile, filling), the
// style's visitors made of mix-ins, and the factory's one-segment filling.
// A style offers a part to its visitors without going up the part's
// classes, so that only the style's own part classes are taken.
#pragma once

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/segment_profile.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/visitor.h"

#include <memory>

namespace zel::doors {

class base_bottom_profile;
class base_profile;
class filling;
class segmented_filling;

// The filling keeps x and y and stands at the left side profile's filling
// depth; nothing without a filling or a left side profile.
void keep_filling_at_profile_depth(door& d);
// The profile goes to its side of the door (by its side, or by its place
// when it has none), and the door systems chained to the door follow.
void bind_side_profile(door& d, base_profile& profile);
// In a door system every door of the system takes a copy; a door without
// parent takes the profile itself.
void bind_bottom_profile(door& d, base_bottom_profile& profile);
void bind_filling(door& d, filling& f);
// Whether the object takes the visitor as its own class (null: false).
bool offer_part(object* o, visitor& v);
// While a door is read: a side that no side profile child stands on takes a
// new profile of make, its id stored in the side's id, told in one log line
// that names the id the design gave; answers whether a profile was given.
bool give_missing_side_profiles(door& d, std::string& left_id, std::string& right_id,
                                base_profile* (*make)(const door&));
// A segmented filling with one segment of the class that the class registry
// files as "qrv_segment"; without one, the filling stays empty and a log line
// says so.
segmented_filling* one_segment_filling();
// The standard back-wall attachment of the top-hung styles, of the class that
// the class registry files as "qrv_std_backwall_attachment" (null, with a
// log line, while none is filed).
sized_object* new_std_backwall_attachment();

// What the factories of the styles share: the default colour keys
// "DEFAULT_DOORS" and "DEFAULT_DOORS_BACKSIDE", the rail depth of the style's
// line descriptor and the one-segment filling.
class style_factory : public door_factory
{
public:
    style_factory();

    // The line descriptor's rail depth for the track count and the profile
    // kind; 0 before the descriptors are built.
    int get_info_value(int track_count) const override;
    filling* create_filling() override;

protected:
    // The index of the style's line descriptor in the descriptor table.
    virtual unsigned line_index() const = 0;
};

// The factory of one style: Style gives its name, the collection id of its
// line descriptor (info_name) and the descriptor's index (line), Door the
// style's door class, Base the line's factory.
template <class Style, class Door, class Base> class style_factory_of : public Base
{
public:
    std::string get_name() const override { return Style::name; }
    std::string get_info_name() const override { return Style::info_name; }
    door* create_door() override { return new Door(&catalogue_translations); }

protected:
    unsigned line_index() const override { return Style::line; }
};

namespace style_visitors {

// The door that an add visitor's mix-ins bind parts to.
struct bound_door
{
    door* target = nullptr;
};

// Acceptance: visiting is the answer.
template <class T> struct takes : base_visitor<T>
{
    void visit(T&) override {}
};

template <class T> struct binds_side_profile : base_visitor<T>, virtual bound_door
{
    void visit(T& profile) override { bind_side_profile(*target, profile); }
};

template <class T> struct binds_bottom_profile : base_visitor<T>, virtual bound_door
{
    void visit(T& profile) override { bind_bottom_profile(*target, profile); }
};

template <class T> struct binds_filling : base_visitor<T>, virtual bound_door
{
    void visit(T& f) override { bind_filling(*target, f); }
};

// An offered divider is inserted as the door's own copy; the offered one, a
// template, is deleted when the visitor ends (it is still being visited).
template <class T> struct binds_div_profile : base_visitor<T>, virtual bound_door
{
    std::unique_ptr<T> offered;
    void visit(T& divider) override
    {
        target->add_div_profile(&divider);
        if (!divider.get_parent()) {
            offered.reset(&divider);
        }
    }
};

// An offered mid filling becomes a plain child of the door (never routed
// through the door's own adding again).
template <class T> struct binds_mid_filling : base_visitor<T>, virtual bound_door
{
    void visit(T& f) override { target->add_child_object(&f); }
};

} // namespace style_visitors

// The door of a style whose parts are its visitors' classes, on the line's
// door base Base (the door, or a line's base such as the Tarvel door). Style
// names the door's identifier (door_class_id), type key, line key, the
// colour group of its door and segments (allowed_colors), its
// acceptance_visitor and add_visitor (constructed with the door), and
// new_side_profile(door), the side profile a door read without one takes.
template <class Style, class Base = door> class style_door : public Base
{
public:
    explicit style_door(translation_repository* repository) : Base(repository) {}

    // The base's, then the filling at the left profile's filling depth.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override
    {
        Base::on_set_position(old_position, new_position);
        keep_filling_at_profile_depth(*this);
    }
    // Only the style's parts are bound; the rest become plain children. Always true.
    bool do_add_object(object* child, bool& handled) override
    {
        typename Style::add_visitor binder(*this);
        handled = offer_part(child, binder);
        return true;
    }
    object* do_clone() const override { return new style_door(*this); }
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<style_door>(*this, v) || (go_up && Base::accept(v, go_up));
    }
    std::string class_id() const override { return Style::door_class_id; }
    // A side without its profile takes a new one of the style (told), then
    // the base's reading; the door is laid out again when it took one.
    void on_xml_read(const version& application, const version& collection) override
    {
        this->settle_side_profiles();
        const bool given = give_missing_side_profiles(*this, this->m_left_profile_id, this->m_right_profile_id,
                                                      &Style::new_side_profile);
        Base::on_xml_read(application, collection);
        if (given) {
            this->update_door();
        }
    }
    // A divider only when the base's rule and the style's parts both take
    // it; the style's parts; else the base's rule.
    bool accept_object(object* o) override
    {
        if (!o) {
            return false;
        }
        typename Style::acceptance_visitor parts;
        if (dynamic_cast<div_profile*>(o)) {
            return Base::accept_object(o) && offer_part(o, parts);
        }
        return offer_part(o, parts) || Base::accept_object(o);
    }
    std::string get_type_key() const override { return Style::type_key; }
    std::string get_line_key() const override { return Style::line_key; }
    // The style's group for every part; none when the catalogue lacks it.
    refcount_ptr<color_group> get_allowed_color_group(const object*) const override
    {
        return find_color_group(Style::allowed_colors);
    }
    refcount_ptr<color_group> get_allowed_color_group_b(const object*) const override
    {
        return find_color_group(Style::allowed_colors);
    }
};

} // namespace zel::doors
