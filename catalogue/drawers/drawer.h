// zel::drawer: the common base of every drawer-like interior part (single
// drawers, variable-size drawers and their kinds, drawer boxes, wire and file
// drawers, the drawer blocks of some lines). It adds the grip type and the
// grain direction of the front, the operations through which its subclasses
// describe their body (front zone, back board, side inset, standard depths),
// placing in a walled module, the laying of drawer inserts, and its part of
// the conflict check. The drawers subsystem owns this class and its
// operation names.
//
// x width, y height, z depth growing towards the module front; tenths of a
// millimetre.
#pragma once

#include "catalogue/part_base/interior_object.h"

namespace zel {

class interior_grip;

class drawer : public interior_object
{
public:
    explicit drawer(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override { return accept_as<drawer, interior_object>(*this, v, go_up); }

    // ---- Virtual operations after interior_object's, in slot order ----

    virtual void on_grip_type_changed(int grip_type) = 0;
    virtual void on_grip_added(interior_grip* grip) = 0;
    // The point of the inner floor at which inserts stand.
    virtual bool get_insert_origin(vector3<int>& origin) const = 0;
    virtual bool allows_addon_rack() const = 0;
    // The largest standard depth not above the depth; false when none is.
    virtual bool snap_depth(int& depth) const = 0;
    // Asked before a drawer stays in a module of a new depth.
    virtual bool accepts_module_depth(int module_depth) const = 0;
    virtual bool fit_insert(object* insert, vector3<int>& position, vector3<int>& size) = 0;
    virtual int get_body_side_inset() const = 0;
    virtual vector3<int> get_body_size() const = 0;
    // Depth taken by the front zone at the front of the body (220).
    virtual int get_front_inset() const = 0;
    virtual int get_front_thickness() const = 0;
    // Depth of the back board (140).
    virtual int get_back_inset() const = 0;

    // ---- Non-virtual operations ----

    // Also the grip type every new drawer starts with.
    void set_grip_type(int grip_type);
    int get_grip_type() const;
    void set_front_material_direction(int direction);
    int get_front_material_direction() const;
};

} // namespace zel
