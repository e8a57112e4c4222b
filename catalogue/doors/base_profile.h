// zel::doors::base_profile: the abstract base of the side profile of every
// sliding-door line, the vertical profile along a door's left or right edge.
// It owns the profile's section swept along the door edge, its mirroring
// between the two edges and front to back, the bumper and vertical
// brush-seal children, and the per-line constants that the door, its
// fillings, divider profiles, covers, guiders and the order documents read.
// The sliding-door hardware owns this class and its operation names;
// docs/NAMES.md lists the other names met and docs/catalogue-model.md the
// decided meaning of the filling margins.
//
// Section x runs across the door from the door edge (x = 0) into the door;
// z through the depth. Side: 0 not chosen, 1 left edge, 2 right edge.
#pragma once

#include "modelbase/objects/sized_object.h"

#include <array>
#include <vector>

namespace zel::doors {

class brush_seal_ver;
class bumper;
class doorprofile_sideobject;

class door;

// How narrow and how wide a door of one line may be; every side profile of
// the line answers the line's one static descriptor. The door may be null.
class base_profile_info
{
public:
    base_profile_info() = default;
    base_profile_info(const base_profile_info&) = delete;
    base_profile_info& operator=(const base_profile_info&) = delete;
    virtual ~base_profile_info() = default;

    virtual int get_min_door_width(const door* d) const = 0;
    virtual int get_max_door_width(const door* d) const = 0;
    // Largest door width when an opening is divided into doors.
    virtual int get_layout_max_door_width(const door* d) const = 0;
};

class base_profile : public sized_object
{
public:
    explicit base_profile(translation_repository* repository) : sized_object(repository) {}

    // Visits as a base_profile, else as a sized_object.
    bool accept(visitor& v, bool go_up) override;

    // ---- Virtual operations after sized_object's, in slot order ----

    virtual bool has_bumper() const = 0;
    // The bumper this line puts where the system chain asks for one (side 0
    // left, 1 right); null when the profile draws its corner bumper itself.
    virtual bumper* create_bumper(int side) = 0;
    // The profile now stands (true) or no longer stands at a joint with a
    // neighbouring door system.
    virtual void set_corner_bumper(bool at_joint) = 0;
    virtual vector3<int> get_bumper_position(const bumper* b) const = 0;
    virtual bool get_profile_flag() const = 0;
    virtual int get_profile_width() const = 0;
    virtual int get_profile_depth() const = 0;
    // The filling's margin at this side: the distance from the profile's
    // outer edge (the door edge) to the edge of a filling of that material;
    // with a null colour the margin of the filling as a whole. The door adds
    // get_side_offset.
    virtual int get_filling_insertion(const refcount_ptr<object_color>& color) const = 0;
    // Distance by which the door sets the profile in from its edge because an
    // object stands beside it.
    virtual int get_side_offset() const = 0;
    // Divider profiles end at get_div_profile_inset from the door edge
    // instead of at the profile width.
    virtual bool has_div_profile_inset() const = 0;
    virtual int get_div_profile_inset() const = 0;
    virtual int get_bottom_profile_inset() const = 0;
    // Depth (z) at which the door's filling stands.
    virtual int get_filling_depth_position() const = 0;
    // Width by which neighbouring doors overlap at this profile.
    virtual int get_overlap() const = 0;
    virtual int get_dust_brush_offset() const = 0;
    virtual const base_profile_info* get_profile_info() const = 0;
    // Offsets of the doors at a joint of two systems meeting at an angle: the
    // first two when the corner turns to one side (the second at exactly 45
    // degrees), the last two when it turns to the other.
    virtual std::array<int, 4> get_corner_offsets() const = 0;
    virtual void line_hook() = 0;
    // A nominal value reduced by the filling material of the colour.
    virtual int adjust_for_material(int value, const refcount_ptr<object_color>& color) const = 0;

    // ---- Non-virtual operations ----

    int get_side() const;
    void set_side(int side);
    // Mirrors the section front to back.
    void flip();
    bool is_flipped() const;
    bumper* get_bumper() const;
    void set_bumper(bumper* b);
    brush_seal_ver* get_brush_seal() const;
    void set_brush_seal(brush_seal_ver* seal, bool front);
    std::vector<doorprofile_sideobject*> collect_side_objects() const;
};

} // namespace zel::doors
