// What every door style shares: the filling kept at the depth of the left
// side profile's filling groove, the binding of the style's parts to the
// door by its add visitor (side profiles, bottom profile, filling), the
// style's visitors made of mix-ins, and the factory's one-segment filling.
// A style offers a part to its visitors without going up the part's
// classes, so that only the style's own part classes are taken.
#pragma once

#include "catalogue/doors/door.h"
#include "catalogue/doors/door_factory.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors {

class base_bottom_profile;
class base_profile;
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
void bind_filling(door& d, segmented_filling& f);
// Whether the object takes the visitor as its own class (null: false).
bool offer_part(object* o, visitor& v);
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

} // namespace style_visitors

} // namespace zel::doors
