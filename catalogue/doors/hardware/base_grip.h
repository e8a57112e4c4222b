// zel::doors::base_grip: the common base of the grips that sit on a sliding
// door, on one of its faces or on a side profile (the grips of the door
// styles; the fixed and lever grips of the door hardware are zel::doors::grip,
// another family). It keeps the face the grip sits on, names that face and
// the half of the door, and holds the placing rules and the check after a
// change of the door that the concrete grips share, with the frame shapes
// they are built of. The concrete grips built here: the Rundvik 55 grips, the
// Tarvel grips, the Teskel inlaying grips, the RAL inlaying grip and the
// Lumo grips.
// Defined in catalogue/doors/hardware/door_grips.cpp.
//
// Lengths are tenths of a millimetre. In a grip's frame x runs along the
// door's width, y up and z out of the face; a grip's size is fixed by its
// class. Faces are 0 front, 1 back.
#pragma once

#include "catalogue/base/quorvane_object.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/path_extrusion.h"

#include <string>
#include <vector>

namespace zel::doors {

class door;
class segment_profile;

// Whether the object is a Tarvel door, the only door that a grip placed with
// door_face_rule::tarvel_only takes. Defined with the Tarvel doors
// (catalogue/doors/styles/tarvel/tarvel_door.cpp), so that the grips name no
// line's class.
bool is_tarvel_door(const object* o);

class base_grip : public quorvane_object
{
public:
    // What a grip on a door face (not) lies on: a segment of the front face
    // with the finish, at the grip's bottom or at its top.
    enum class finish
    {
        sanded,
        striped,
        baroque,
    };
    struct finish_check
    {
        finish kind;
        bool at_top;
    };
    // The options of placing on a door face.
    struct door_face_rule
    {
        // Only a Tarvel door takes the grip (else any door).
        bool tarvel_only = false;
        int cap = 0;
        // The grip's top 1840 below the lower top of a sloped door.
        bool slope_cap = false;
        // The back only where the door's line allows an inlaying grip there.
        bool line_permission = false;
        // The door's own answer for the face decides last.
        bool side_permission = false;
        std::vector<finish_check> finishes;
    };

    // On the fronts layer, on the back face until placed.
    explicit base_grip(translation_repository* repository);

    // ---- Overrides of quorvane_object's operations, in slot order ----

    object* do_clone() const override;
    // "is_on_front" after the sized object's keys; a missing one reads as
    // false (the back) and is logged with the file and the grip.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // Colouring any part of a grip colours the whole grip.
    using quorvane_object::set_color;
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;

    // ---- Virtual operations after quorvane_object's, in slot order ----

    // True when the grip sits on the front face of its door or profile, false for the back face.
    virtual bool is_on_front() const;
    virtual void set_on_front(bool on_front);
    // Whether the grip's middle lies in the left half of its door (in the
    // door's own frame, so a grip on the back near the left edge is left);
    // false without a door.
    virtual bool is_on_left_half() const;
    // The translated face and half: "<face>-<half>".
    virtual std::string get_side_text() const;
    // Fits the grip again to its parent after the parent changed; true and
    // nothing here.
    virtual bool readapt_placement();

protected:
    base_grip(const base_grip&) = default;

    // The translated display key, ", " and the side text.
    std::string name_with_side(const char* key) const;

    // Placing on a side profile (the reference): the grip's bottom at
    // min(profile height - dy, cap), centred on the profile's width, on the
    // face nearer to the pointer (position.z): the back half turns the placed
    // object and the grip by 180 and puts z at 0, otherwise z is the
    // profile's depth. False for a reference that is no side profile.
    bool place_on_side_profile(sized_object* placed, vector3<int>& position, object* reference, int dy, int cap);

    // Placing on a door face: the bottom at min(door height - 3490, cap)
    // (lowered by the slope cap), the outer edge 380 from the nearer
    // vertical edge of the door, on the back (turned by 180, z 0) when the
    // pointer is in the back half and the back is allowed, else on the front
    // (z the door's depth). Refused over a divider of that face, on a finish
    // the rule names, or where the door refuses the face. A refused grip
    // may already be turned and moved.
    bool place_on_door_face(sized_object* placed, vector3<int>& position, object* reference,
                            const door_face_rule& rule);
    // The check after a change of the door the grip is a child of: a grip
    // over a divider of its face shows "ERR_GRIP_SEGMENTATION" and is marked
    // for deletion; one on a finish the rule names is marked for deletion.
    // Each deletion is logged with the grip and the reason. Only the error
    // state is reset without such a door.
    void check_on_door(const door_face_rule& rule);

private:
    bool m_on_front = false;
};

// ---- The Rundvik 55 grips: on the rv55 side profile ----

// A flat rectangular frame, 300 x 1700 x 30, with a plate, in a colour of
// "PROF_ALU"; its bottom at min(profile height - 3450, 9650).
class rv55_grip : public base_grip
{
public:
    explicit rv55_grip(translation_repository* repository);

    // ---- Overrides, in slot order ----

    bool adapt_color(refcount_ptr<object_color>& color) override;
    // Frame and plate take the new colour.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // Frame and plate in the colour (a design read sets it without a change).
    void recalc_primitives() override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::path_extrusion& get_frame() const { return m_frame; }
    const primitives::box& get_plate() const { return m_plate; }

private:
    primitives::path_extrusion m_frame;
    primitives::box m_plate;
};

// The inlaying grip body, 360 x 1740 x 40: the common grip frame and a plate
// 200 x 1580 x 10 at (80, 80, 0) in its opening, published frame then plate.
// The open kind's plate is in the fixed open-plate colour while the grip has
// the default profile colour, else in the grip's colour.
class inlaying_grip : public base_grip
{
public:
    // ---- Overrides, in slot order ----

    // Frame and plate take the new colour.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void do_publish(unsigned flags) override;
    // Frame and plate in the colour (a design read sets it without a change).
    void recalc_primitives() override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::path_extrusion& get_frame() const { return m_frame; }
    const primitives::box& get_plate() const { return m_plate; }

protected:
    inlaying_grip(translation_repository* repository, bool open);
    // The default colour of the key (the kind's own group decides, so the
    // most derived constructor calls it).
    void start_colors(const char* default_key = "DEFAULT_PROFILE_COLOR");

private:
    void paint_in(const refcount_ptr<object_color>& color);

    primitives::path_extrusion m_frame;
    primitives::box m_plate;
    bool m_open = false;
    const char* m_default_key = "DEFAULT_PROFILE_COLOR";
};

// The Rundvik 55 inlaying grips: on the rv55 profile, the bottom at
// min(profile height - 3490, 9630).
class rv55_inlaying_grip : public inlaying_grip
{
public:
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;

protected:
    using inlaying_grip::inlaying_grip;
};

class rv55_grip_inlaying_closed : public rv55_inlaying_grip
{
public:
    explicit rv55_grip_inlaying_closed(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_GRIP_INLAYING_CLOSED".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
};

class rv55_grip_inlaying_open : public rv55_inlaying_grip
{
public:
    explicit rv55_grip_inlaying_open(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_GRIP_INLAYING_OPEN".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
};

// ---- The Tarvel grips: on a door face ----

// The flat grip: the common grip frame alone, 360 x 1740 x 40, in a colour
// of "GRIP_COLORS_TARVEL_FLAT"; only on a Tarvel door. Placing refuses a
// front baroque segment at its bottom and a front sanded one at its top; the
// check after a change of the door deletes it on either finish at its bottom.
class tarvel_grip_flat : public base_grip
{
public:
    explicit tarvel_grip_flat(translation_repository* repository);

    // ---- Overrides, in slot order ----

    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    void calc_env_dependencies() override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::path_extrusion& get_frame() const { return m_frame; }

private:
    primitives::path_extrusion m_frame;
};

// The bugle grip, 360 x 1740 x 240: the common grip frame 200 off the door
// face on two spacers 360 x 80 x 200 at the bottom and the top, in a colour
// of "PROF_ALU"; only on a Tarvel door, never refused for a glass finish.
class tarvel_grip_bugle : public base_grip
{
public:
    explicit tarvel_grip_bugle(translation_repository* repository);

    // ---- Overrides, in slot order ----

    bool adapt_color(refcount_ptr<object_color>& color) override;
    // Frame and spacers take the new colour.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    void calc_env_dependencies() override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::path_extrusion& get_frame() const { return m_frame; }
    const primitives::box& get_upper_spacer() const { return m_upper; }
    const primitives::box& get_lower_spacer() const { return m_lower; }

private:
    primitives::path_extrusion m_frame;
    primitives::box m_upper;
    primitives::box m_lower;
};

// The Tarvel inlaying grips: on any door's face, 1840 below the lowest top of
// a sloped door, on the back only where the door's line allows it; placing
// and the check refuse a front striped segment at the grip's bottom or top.
class tarvel_inlaying_grip : public inlaying_grip
{
public:
    void calc_env_dependencies() override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;

protected:
    using inlaying_grip::inlaying_grip;
};

class tarvel_grip_inlaying_closed : public tarvel_inlaying_grip
{
public:
    explicit tarvel_grip_inlaying_closed(translation_repository* repository);

    // A colour of "GRIP_COLORS_TARVEL_INLAYING_CLOSED".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
};

class tarvel_grip_inlaying_open : public tarvel_inlaying_grip
{
public:
    explicit tarvel_grip_inlaying_open(translation_repository* repository);

    // A colour of "GRIP_COLORS_TARVEL_INLAYING_OPEN".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
};

// ---- The Teskel inlaying grips: on a door's front face only ----

// Any door; a pointer in the back half of the door's depth is refused. The
// bottom at min(door height - 3490, 9530), 380 from the nearer edge; no
// check for dividers or glass finishes.
class teskel_inlaying_grip : public inlaying_grip
{
public:
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;

protected:
    using inlaying_grip::inlaying_grip;
};

class teskel_grip_inlaying_closed : public teskel_inlaying_grip
{
public:
    explicit teskel_grip_inlaying_closed(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_GRIP_INLAYING_CLOSED".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
};

class teskel_grip_inlaying_open : public teskel_inlaying_grip
{
public:
    explicit teskel_grip_inlaying_open(translation_repository* repository);

    // A colour of "ALLOWED_PROFILE_COLORS_GRIP_INLAYING_OPEN".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
};

// ---- The RAL inlaying grip: on a side profile or a door face ----

// The inlaying body in a colour of "ALLOWED_COLORS_GRIP_INLAYING_OPEN_RAL",
// starting in "DEFAULT_GRIP_RAL", frame and plate in the grip's colour. On a
// side profile as the Rundvik 55 inlaying grips; on a door face as the Tarvel
// inlaying grips, with the cap half a grip below the door's highest grip
// middle (9630, 9530 on a Teskel rolling door). No check of its own.
class grip_inlaying_open_ral : public inlaying_grip
{
public:
    explicit grip_inlaying_open_ral(translation_repository* repository);

    // ---- Overrides, in slot order ----

    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // The grip's name, " RAL, ", for a colour without a colour code the
    // translated "GT_COLOR", ": ", the colour's name and " ,", then the side text.
    std::string get_display_name() const override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
};

// ---- The Lumo grips: on a door face, never on a side profile ----

// What the two Lumo grips share beside their body: placing on the face
// nearer to the pointer, the outer end 160 from the nearer vertical edge of
// the door, the bottom at min(door height - 3490, 9630), the depth from the
// door's filling (its face, or e in front of it: e 0 for the onlaying grip,
// 19 for the version 3 grip); a door without filling refuses the grip. The
// line rule: no Lumo grip on a segment of the filling whose colour is in
// "LUMO_GRIP_NOT_ALLOWED" (a catalogue without the group forbids nothing, a
// filling that is not segmented never applies it). The body is mirrored when
// is_on_left_half() differs from is_on_front(), so that the closed side faces
// the door's centre; the state is saved as "mirrored" and a design read takes
// the saved one (false when missing). Placing's rotation turns the placed
// object and the grip alike (D-1105); a refused place may already be moved.
// The check after a change of the door: a grip touching a divider or decor
// profile shows "ERR_GRIP_SEGMENTATION" and is marked for deletion, one on
// a forbidden segment is marked without an error key.

// The open U-shaped bar on the door face, 330 x 1740 x 70, in a colour of
// "PROF_ALU", starting in the default profile colour.
class lumo_grip_onlaying_open : public base_grip
{
public:
    explicit lumo_grip_onlaying_open(translation_repository* repository);

    // ---- Overrides, in slot order ----

    bool adapt_color(refcount_ptr<object_color>& color) override;
    // The frame takes the new colour.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // The frame in the colour (a design read sets it without a change).
    void recalc_primitives() override;
    // The body in the saved "mirrored" state.
    void do_read_from_xml(const xml::tag& element, const version& application, const version& collection) override;
    // "mirrored" after the grip base's keys: the state derived now.
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    void calc_env_dependencies() override;
    // Sets position and size, then rebuilds the body for the derived mirrored state.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::path_extrusion& get_frame() const { return m_frame; }
    bool is_mirrored() const { return m_mirrored; }

private:
    void rebuild(bool mirrored);

    primitives::path_extrusion m_frame;
    // The state the body is built in.
    bool m_mirrored = false;
};

// The third Lumo grip, 350 x 1750 x 130: two hooks 160 high at the bottom
// and the top and a plate 50 wide on the side towards the door's centre, in
// a colour of "ALLOWED_PROFILE_COLORS_LUMOPLUS", starting in the default
// profile colour; it stands 19 in front of the filling.
class lumo_grip_v3 : public base_grip
{
public:
    explicit lumo_grip_v3(translation_repository* repository);

    // ---- Overrides, in slot order ----

    bool adapt_color(refcount_ptr<object_color>& color) override;
    // The lower hook, the upper hook and the plate take the new colour.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    void do_read_from_xml(const xml::tag& element, const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    void calc_env_dependencies() override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::path_extrusion& get_lower_hook() const { return m_lower_hook; }
    const primitives::path_extrusion& get_upper_hook() const { return m_upper_hook; }
    const primitives::path_extrusion& get_plate() const { return m_plate; }
    bool is_mirrored() const { return m_mirrored; }

private:
    void rebuild(bool mirrored);
    void paint_in(const refcount_ptr<object_color>& color);

    primitives::path_extrusion m_lower_hook;
    primitives::path_extrusion m_upper_hook;
    primitives::path_extrusion m_plate;
    bool m_mirrored = false;
};

// ---- Shapes and lookups of the grips ----

// The colour the open grips' plates start in: (212, 217, 219).
const graphics::color& open_grip_plate_color();
// The common grip frame: a bar 80 wide and 40 deep round a 360 x 1740 rectangle.
primitives::path_extrusion make_grip_frame();
// The Rundvik 55 frame: a bar 50 wide and 30 deep round a 300 x 1700 rectangle.
primitives::path_extrusion make_rv55_grip_frame();
// The open frame of the Lumo onlaying grip: along the bottom, up one long
// side and back along the top (x 0 to 330, height 1740), open on the other
// long side; mirrored, the open side is the other one.
primitives::path_extrusion make_open_grip_frame(bool mirrored);
// The hook of the version 3 Lumo grip: a strip 20 thick from x 0 to 280 in
// the x-z plane that curls up in a quarter ring (radii 50 and 30 about
// (280, 50)), swept 160 (and a last step of 1) up y, open and capped;
// mirrored, its x runs 350 - x.
primitives::path_extrusion make_lumo_grip_hook(bool mirrored);
// The plate of the version 3 Lumo grip: a bar 1750 high and 60 deep with
// bevelled front corners in the y-z plane, swept 50 (and 1) along x.
primitives::path_extrusion make_lumo_grip_plate();
// Every divider or decor profile below the object, each before its own
// descendants; empty for null.
std::vector<segment_profile*> collect_segment_profiles(object* o);
// Whether the grip's box touches a divider or decor profile of its door
// (false without a door).
bool collides_with_segment_profiles(const base_grip& grip);
// The highest a grip's middle may go on the door: 10400 on a Teskel
// bottom-rolling door, else 10500.
int get_max_grip_centre_height(const object* d);

} // namespace zel::doors
