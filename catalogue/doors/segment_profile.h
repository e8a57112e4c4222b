// The strips in or on a door's filling. zel::doors::segment_profile is their
// base (vertical or horizontal); zel::doors::div_profile the divider profile
// that stands between two segments of a segmented filling;
// zel::doors::double_filling_linked_div_profile a divider that knows its
// partner in the other filling of a double filling and keeps it in step;
// zel::doors::decor_profile the decorative strip on a face of one segment. The
// sliding-door system assembly owns these classes and their operation names
// (docs/catalogue-model.md gives the decided meaning of
// get_segment_edge_offset).
#pragma once

#include "modelbase/objects/sloped_object.h"

namespace zel::doors {

class door;
class segment;

class segment_profile : public sloped_object
{
public:
    explicit segment_profile(translation_repository* repository) : sloped_object(repository) {}

    bool is_vertical() const;
    void set_vertical(bool vertical);
};

class div_profile : public segment_profile
{
public:
    explicit div_profile(translation_repository* repository) : segment_profile(repository) {}

    // ---- Virtual operations after segment_profile's, in slot order ----

    virtual int get_kind_value() const = 0;
    // How far an adjacent segment of that colour reaches into the divider,
    // from the divider's edge on that segment's side: height / 2 less the
    // colour's material allowance, so that the segment stops that allowance
    // short of the centre line.
    virtual int get_segment_edge_offset(const refcount_ptr<object_color>& color) const = 0;
    virtual int get_material_allowance(int base_value, const refcount_ptr<object_color>& color) const = 0;
    // 1 when the segment on that side is shown, 2 or 3 when it is hidden.
    virtual int get_segment_visibility(int side_kind) const = 0;
    virtual void apply_segment_visibility(segment* s, int side_kind) = 0;
    virtual bool places_itself() const = 0;
    virtual void place_in_door(door* d) = 0;
};

// The divider of the Tarvel line, which keeps the two faces of a double
// filling divided alike.
class div_profile_tarvel : public div_profile
{
public:
    explicit div_profile_tarvel(translation_repository* repository) : div_profile(repository) {}
};

class double_filling_linked_div_profile : public div_profile
{
public:
    explicit double_filling_linked_div_profile(translation_repository* repository) : div_profile(repository)
    {
    }

    // ---- Virtual operations after div_profile's, in slot order ----

    // The partner, searched first when none is linked (may stay null).
    virtual double_filling_linked_div_profile* get_linked() = 0;
    virtual void set_linked(double_filling_linked_div_profile* partner) = 0;
    virtual double_filling_linked_div_profile* create_partner() = 0;
    virtual void find_linked() = 0;
    // The partner's position for a position of this divider (the filling
    // width less x less the own width across a vertical division).
    virtual vector3<int> mirror_position(const vector3<int>& position) const = 0;
};

class decor_profile : public segment_profile
{
public:
    explicit decor_profile(translation_repository* repository) : segment_profile(repository) {}

    // ---- Virtual operations after segment_profile's, in slot order ----

    // The segment fits a horizontal strip between the adjacent profiles.
    virtual bool spans_between_profiles() const = 0;
};

// The kinds of divider and decor profile that the line rules tell apart by
// their class: the 14 mm standard divider, the 14 mm decor strip, the
// vertical decor strip of vertically divided Lumo doors, and the sunken
// border of the Teskel country front. Only the classes are declared here.
class div_profile_std_14mm : public div_profile
{
public:
    explicit div_profile_std_14mm(translation_repository* repository) : div_profile(repository) {}
};

class decor_profile_14mm : public decor_profile
{
public:
    explicit decor_profile_14mm(translation_repository* repository) : decor_profile(repository) {}
};

class decor_profile_lumo_vert_segmented : public decor_profile
{
public:
    explicit decor_profile_lumo_vert_segmented(translation_repository* repository) : decor_profile(repository)
    {
    }
};

class sunken_border_profile : public decor_profile
{
public:
    explicit sunken_border_profile(translation_repository* repository) : decor_profile(repository) {}
};

} // namespace zel::doors
