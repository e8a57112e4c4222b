// The objects fixed to the outer side of a door's side profile along the
// whole door edge: zel::doors::doorprofile_sideobject, a cross-section swept
// up the door edge and along a sloped top, and its one kind, the Rundvik
// T-grip, which follows its profile's colour. The sliding-door hardware owns
// these classes and their operation names. Defined in
// catalogue/doors/hardware/side_objects.cpp.
#pragma once

#include "catalogue/base/quorvane_object.h"
#include "graphics/primitives/path_extrusion.h"
#include "graphics/primitives/polygon.h"

#include <string>

namespace zel::doors {

class base_profile;

class doorprofile_sideobject : public quorvane_object
{
public:
    // On the fronts layer; only the height resizable.
    explicit doorprofile_sideobject(translation_repository* repository);
    doorprofile_sideobject(const doorprofile_sideobject& other);
    ~doorprofile_sideobject() override;

    using quorvane_object::set_color;

    // ---- Overrides of quorvane_object's operations, in slot order ----

    // A colour of "ALLOWED_DECOSTRIP_COLORS_RUNDVIK" (none without the group).
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The body with 34 and 10, the flat section with 18.
    void do_publish(unsigned flags) override;
    // Up the door edge and along its slope; nothing without a door above and
    // a side profile as parent.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    // Nothing to check.
    void calc_env_dependencies() override;
    // The height does not shape it: it follows the door.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Then the parent's colour.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // At the profile's foot; turned on a left profile.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // Its own size with the profile's height.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // ---- Virtual operations after quorvane_object's, in slot order ----

    // Its distance from the profile's face in depth (0 in the base).
    virtual int get_depth_offset(const base_profile* profile) const;
    // The width it takes beside the profile (100 in the base).
    virtual int get_side_width() const;

    const primitives::path_extrusion& get_extrusion() const { return m_extrusion; }
    const primitives::polygon& get_outline() const { return m_outline; }

protected:
    // The kind's cross-section (points (x, 0, z)) in the polygon.
    primitives::path_extrusion m_extrusion;

private:
    primitives::polygon m_outline;
};

// The Rundvik line's T-shaped pull profile, 220 wide and 350 deep.
class rundvik_tgrip : public doorprofile_sideobject
{
public:
    explicit rundvik_tgrip(translation_repository* repository);

    // ---- Overrides, in slot order ----

    // Listens to its parent's property messages while it has the parent.
    void on_set_parent(object* old_parent, object* new_parent) override;
    object* do_clone() const override { return new rundvik_tgrip(*this); }
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // Takes the new colour its profile announces.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // "ODN_T_GRIP", then "UIGEN_LEFT" or "UIGEN_RIGHT" on a side profile.
    std::string get_display_name() const override;
    int get_depth_offset(const base_profile* profile) const override;
    int get_side_width() const override;
};

} // namespace zel::doors
