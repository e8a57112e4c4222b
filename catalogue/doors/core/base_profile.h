// zel::doors::base_profile: the abstract base of the side profile of every
// sliding-door line, the vertical profile along a door's left or right edge.
// It owns the profile's section swept along the door edge (and along a
// sloped door top), its mirroring between the two edges and front to back,
// the bumper and vertical brush-seal children, and the per-line constants that
// the door, its fillings, divider profiles, covers, guiders and the order
// documents read. The sliding-door hardware owns this class and its operation
// names; docs/NAMES.md lists the other names met and docs/catalogue-model.md the
// decided meaning of the filling margins. Defined in catalogue/doors/core/base_profile.cpp.
//
// Section x runs across the door from the door edge (x = 0) into the door;
// z through the depth. A line gives the section of a left profile as points
// (x, 0, z) in m_extrusion's polygon; a right profile holds it mirrored
// (x negated), since the door puts its origin at the door's right edge.
// Side: 0 not chosen, 1 left edge, 2 right edge (sides 0 and 1 share the
// left orientation).
#pragma once

#include "graphics/primitives/path_extrusion.h"
#include "graphics/primitives/polygon.h"
#include "modelbase/objects/sized_object.h"

#include <array>
#include <string>
#include <vector>

namespace zel::doors {

class brush_seal_ver;
class bumper;
class doorprofile_sideobject;

class door;

// How narrow and how wide a door of one line may be; every side profile of
// the line answers the line's one static descriptor (D-25: five values; the
// descriptors of the lines are in profile_descriptors.h). The door may be
// null. Defined in catalogue/doors/core/profile_descriptors.cpp.
class base_profile_info
{
public:
    // 5000; 15000 rolling, 12500 hanging; layout 12500 and 12500.
    base_profile_info() = default;
    base_profile_info(int min_door_width, int max_width_rolling, int max_width_hanging, int layout_width_rolling,
                      int layout_width_hanging);
    base_profile_info(const base_profile_info&) = delete;
    base_profile_info& operator=(const base_profile_info&) = delete;
    virtual ~base_profile_info() = default;

    // The line's narrowest door, whatever the door.
    virtual int get_min_door_width(const door* d) const;
    // The start value of the door's system kind (hanging outside a system),
    // lowered by the segments' materials: 12500 for a face of "VINYL", 11500
    // for a baroque face, 12500 for a supplementary panel.
    virtual int get_max_door_width(const door* d) const;
    // Largest door width when an opening is divided into doors: the start
    // value lowered by the "VINYL" and baroque caps.
    virtual int get_layout_max_door_width(const door* d) const;

    int min_door_width() const { return m_min_door_width; }
    int max_width_rolling() const { return m_max_width_rolling; }
    int max_width_hanging() const { return m_max_width_hanging; }
    int layout_width_rolling() const { return m_layout_width_rolling; }
    int layout_width_hanging() const { return m_layout_width_hanging; }

private:
    int m_min_door_width = 5000;
    int m_max_width_rolling = 15000;
    int m_max_width_hanging = 12500;
    int m_layout_width_rolling = 12500;
    int m_layout_width_hanging = 12500;
};

class base_profile : public sized_object
{
public:
    // On the fronts layer; resizable in width and height, not in depth. The
    // lines pass side 0.
    explicit base_profile(translation_repository* repository, int side = 0);
    // The side, the flip and the section; the ids name the copied bumper and seal.
    base_profile(const base_profile& other);

    // ---- Overrides of sized_object's operations, in slot order ----

    // A red pen of width 2 on the body.
    void do_set_error_state(int state) override;
    // The normal pen of the body's brush.
    void do_reset_error_state() override;
    // A colour of "PROFILE_COLORS".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The colouring tool's answer for a colour: 0 without one, 1 when the
    // profile takes it as it is (its line's adapt_color), 2 otherwise.
    int allow_color(const refcount_ptr<object_color>& color) const override;
    using sized_object::allow_color;
    // A side object marks the door for a new layout; always true.
    bool do_add_object(object* child, bool& handled) override;
    // The body with 34 and 10, the plan outline with 18.
    void do_publish(unsigned flags) override;
    // The sized object's keys, then "side", "bumper", "has_bumper", "brush", "flipped".
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // A bumper or seal id that names no child is told (file, profile, key)
    // and dropped; the colour read reaches the body.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // The path up the door edge and along a sloped top; nothing outside a door.
    void recalc_primitives() override;
    // Visits as a base_profile, else as a sized_object.
    bool accept(visitor& v, bool go_up) override;
    // Only standard dust brushes.
    bool accept_object(object* o) override;
    // The width and depth are the line's; the height is free.
    bool adapt_size(vector3<int>& size) override;
    // The height goes to the bumper, the seal and the covers; a side object
    // takes the higher of the door's heights at its two ends.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Left of half the reference's width a left profile at x 0, else a right
    // one at its right edge; y and z 0.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The height of the sloped reference at the profile's side.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // One box; a right profile's box reaches to negative x.
    std::vector<collision_box> get_collision_boxes() const override;

    // ---- Virtual operations after sized_object's, in slot order ----

    // Whether the profile carries a bumper (D-32: follows set_bumper).
    virtual bool has_bumper() const;
    // The bumper this line puts where the system chain asks for one (side 0
    // left, 1 right); null when the profile draws its corner bumper itself.
    virtual bumper* create_bumper(int side);
    // The profile now stands (true) or no longer stands at a joint with a
    // neighbouring door system. Nothing in the base.
    virtual void set_corner_bumper(bool at_joint);
    // Where a bumper stands in the profile: centred in its depth.
    virtual vector3<int> get_bumper_position(const bumper* b) const;
    virtual bool get_profile_flag() const = 0;
    virtual int get_profile_width() const = 0;
    virtual int get_profile_depth() const = 0;
    // The filling's margin at this side: the distance from the profile's
    // outer edge (the door edge) to the edge of a filling of that material;
    // with a null colour the margin of the filling as a whole. The door adds
    // get_side_offset.
    virtual int get_filling_insertion(const refcount_ptr<object_color>& color) const = 0;
    // Distance by which the door sets the profile in from its edge because an
    // object stands beside it: the side width of the first side object.
    virtual int get_side_offset() const;
    // Divider profiles end at get_div_profile_inset from the door edge
    // instead of at the profile width (false, 0 in the base).
    virtual bool has_div_profile_inset() const;
    virtual int get_div_profile_inset() const;
    // The profile's width in the base.
    virtual int get_bottom_profile_inset() const;
    // Depth (z) at which the door's filling stands.
    virtual int get_filling_depth_position() const = 0;
    // Width by which neighbouring doors overlap at this profile.
    virtual int get_overlap() const = 0;
    // 20 in the base.
    virtual int get_dust_brush_offset() const;
    virtual const base_profile_info* get_profile_info() const = 0;
    // Offsets of the doors at a joint of two systems meeting at an angle: the
    // first two when the corner turns to one side (the second at exactly 45
    // degrees), the last two when it turns to the other.
    virtual std::array<int, 4> get_corner_offsets() const = 0;
    virtual void line_hook();
    // A nominal value reduced by the filling material of the colour: - 20
    // without a colour, - 15 for "MATERIAL_4+5MM", - 5 for "MATERIAL_6MM".
    virtual int adjust_for_material(int value, const refcount_ptr<object_color>& color) const;

    // ---- Non-virtual operations ----

    int get_side() const { return m_side; }
    // Mirrors the section when the orientation changes (side 2 against the
    // others); does not rebuild the shape.
    void set_side(int side);
    // Mirrors the section front to back and rebuilds the shape, keeping the colour.
    void flip();
    bool is_flipped() const { return m_flipped; }
    bumper* get_bumper() const;
    // Replaces the bumper child (null removes it): turned on a left profile,
    // the profile's height.
    void set_bumper(bumper* b);
    brush_seal_ver* get_brush_seal() const;
    // Replaces the vertical seal child (null removes it), in front of the
    // profile or behind it.
    void set_brush_seal(brush_seal_ver* seal, bool front);
    // Every side object below the profile, depth first.
    std::vector<doorprofile_sideobject*> collect_side_objects() const;

    const primitives::path_extrusion& get_extrusion() const { return m_extrusion; }
    const primitives::polygon& get_outline() const { return m_outline; }

protected:
    // The section at the foot, for a line that publishes it itself.
    primitives::polygon& outline() { return m_outline; }

    // The body: the line's section (its polygon) swept along the path.
    primitives::path_extrusion m_extrusion;

private:
    // The colour (with its texture) and the error pen on the body.
    void paint_body();

    bool m_has_bumper = false;
    int m_side = 0;
    std::string m_bumper_id;
    std::string m_seal_id;
    bool m_flipped = false;
    // The section at the foot, shown in the plan.
    primitives::polygon m_outline;
};

} // namespace zel::doors
