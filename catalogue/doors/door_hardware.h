// The sliding-door hardware on and beside the doors: the light rail on its
// ceiling-rail attachment base, the profile covers with a short or a long
// tube on their cover base and the standard dust brush, the swivel lock of
// the Lumo and Ostrel lines, the blende of a hanging rail, the guider profile
// under a sloped door with the builder of the guiders, the objects fixed
// beside a side profile, the brush seals and bumpers of the side and bottom
// profiles, the two slope reducers and the back-wall attachment. The
// sliding-door hardware owns these classes and their operation names. The
// lock, the seals and the bumper are built
// (catalogue/doors/lumo_ostrel_swivel_lock.cpp, catalogue/doors/seals_bumpers.cpp);
// of the others only the operations that other parts of the catalogue call
// are declared, the virtual ones as pure virtual operations, and the step
// that builds them implements them here (with their other operations and
// bases).
#pragma once

#include "catalogue/base/quorvane_object.h"
#include "catalogue/base/quorvane_sloped_object.h"
#include "catalogue/doors/ceiling_attachments.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/path_extrusion.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/objects/visitor.h"

#include <string>

namespace zel::doors {

// A part carried in front of or behind a ceiling rail.
class ceiling_rail_attachment : public quorvane_sloped_object
{
public:
    explicit ceiling_rail_attachment(translation_repository* repository) : quorvane_sloped_object(repository)
    {
    }
};

// A rail with up to six built-in lights that lights the doors from above.
class light_rail : public ceiling_rail_attachment
{
public:
    explicit light_rail(translation_repository* repository) : ceiling_rail_attachment(repository) {}

    // The number of its lights.
    virtual int get_light_count() const = 0;

    // With automatic placement on: the lights again along each door of the door group.
    void place_lights_automatically();
};

// The blende that covers the front of a hanging system's ceiling rail.
class hanging_rail_blende : public ceiling_rail_attachment
{
public:
    explicit hanging_rail_blende(translation_repository* repository) : ceiling_rail_attachment(repository) {}
};

// A cover that closes the channel of a door's side profile.
class cover : public quorvane_object
{
public:
    explicit cover(translation_repository* repository) : quorvane_object(repository) {}
    // Visited as its own class by the conflict visitor.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<cover>(*this, v) || (go_up && quorvane_object::accept(v, go_up));
    }
};

class cover_short_tube : public cover
{
public:
    explicit cover_short_tube(translation_repository* repository) : cover(repository) {}

    // The colour of its tube; unset when its colour id names no colour.
    virtual refcount_ptr<object_color> get_tube_color() const = 0;
};

class cover_long_tube : public cover
{
public:
    explicit cover_long_tube(translation_repository* repository) : cover(repository) {}

    // The colour of its tube; unset when its colour id names no colour.
    virtual refcount_ptr<object_color> get_tube_color() const = 0;
};

// The standard dust brush that runs up a side profile (a kind of cover).
class std_dust_brush : public cover
{
public:
    explicit std_dust_brush(translation_repository* repository) : cover(repository) {}
};

class base_profile;

// An object fixed to the outer side of a door's side profile along the whole
// door edge (the Rundvik T-grip).
class doorprofile_sideobject : public quorvane_object
{
public:
    explicit doorprofile_sideobject(translation_repository* repository) : quorvane_object(repository) {}

    // ---- Virtual operations after quorvane_object's, in slot order ----

    // Its distance from the profile's face in depth.
    virtual int get_depth_offset(const base_profile* profile) const = 0;
    // The width it takes beside the profile.
    virtual int get_side_width() const = 0;
};

// The lock bar across the back of a Lumo or Ostrel door's filling, with a
// lock cylinder and key plate at its left end, its right end or both, where
// the neighbouring door runs on the track one lower. The line descriptor's
// lock pass creates, places, sizes and flags it; the lock checks its place
// on the door whenever the design changes.
class lumo_ostrel_swivel_lock : public quorvane_object
{
public:
    // On the fronts layer, 500 x 1000 x 800, neither cylinder.
    explicit lumo_ostrel_swivel_lock(translation_repository* repository);
    lumo_ostrel_swivel_lock(const lumo_ostrel_swivel_lock& other) = default;

    // ---- Overrides of quorvane_object's operations, in slot order ----

    ~lumo_ostrel_swivel_lock() override;
    // No colour of its own.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The bar, and the cylinder and key plate of each end that has one.
    void do_publish(unsigned flags) override;
    // The sized object's keys, then "left" and "right"; a missing one is
    // false and told (file, lock, key).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_SLIDING_DOOR_LOCK", ": ", then "GT_LEFT", " + ", "GT_RIGHT" as flagged.
    std::string get_display_name() const override;
    // The check: error 1 "ERR_LOCK_ON_TWO_SEGMENTS" when its bottom and top
    // lie in two segments, else error 2 "ERR_LOCK_ON_TRANSPARENT_GLASS" on
    // transparent glass; the segments' own back colours become the safety
    // foil where a supplementary panel is allowed, else none.
    void calc_env_dependencies() override;
    // Behind the filling, 10 in from the left side profile, its middle at y
    // = 10390; false without a door or filling.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The clear width between the side profiles less 20, 1000 high, the
    // filling's depth + 120; false without a door or filling.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;

    // ---- Virtual operations after quorvane_object's, in slot order ----

    // Whether it has a cylinder at its left end (toward the door before it).
    virtual bool get_left() const;
    // Whether it has a cylinder at its right end.
    virtual bool get_right() const;

    // ---- Non-virtual operations ----

    void set_left(bool value);
    void set_right(bool value);

    const primitives::path_extrusion& get_cylinder(bool right) const;
    const primitives::box& get_key_plate(bool right) const;
    const primitives::box& get_bar() const { return m_bar; }

private:
    bool m_left = false;
    bool m_right = false;
    primitives::path_extrusion m_left_cylinder;
    primitives::path_extrusion m_right_cylinder;
    primitives::box m_left_key_plate;
    primitives::box m_right_key_plate;
    primitives::box m_bar;
};

// The colour lookups the Lumo and Ostrel lock keeps for the whole run, let go
// when the plug-in is freed (before the colours).
void release_swivel_lock_colors();

// The horizontal profile that guides a sloped door below the ceiling rail.
class guider_profile : public quorvane_object
{
public:
    explicit guider_profile(translation_repository* repository) : quorvane_object(repository) {}
};

// Decides for every door of a frame whether it needs a guider profile, and
// creates, places and deletes them.
class guider_builder
{
public:
    explicit guider_builder(translation_repository* repository) : m_repository(repository) {}

    // The guiders of the doors of the object's door group (a frame or a door group).
    void update_guiders(object* o);

private:
    translation_repository* m_repository;
};

// What the two brush seals share: a body of the seal's size in the seal's
// standard colour (the default colour of its type identifier), on the
// fronts layer.
class brush_seal : public sized_object
{
public:
    brush_seal(translation_repository* repository, const char* type, const vector3<int>& size,
               unsigned brush_style);

    // ---- Overrides of sized_object's operations, in slot order ----

    // Only the default colour of its type identifier (the same colour object).
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void do_publish(unsigned flags) override;
    // A body of the object's size and colour (it keeps its brush without a colour).
    void recalc_primitives() override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;

    const primitives::box& get_body() const { return m_body; }

private:
    const char* m_type;
    unsigned m_brush_style;
    primitives::box m_body;
};

// The brush strip under a door's bottom profile, on the floor in front of
// the profile's face: 1000 x 150 x 10 until the profile gives it its width;
// not resizable; a brush-style fill.
class brush_seal_hor : public brush_seal
{
public:
    explicit brush_seal_hor(translation_repository* repository);

    // ---- Overrides, in slot order ----

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
};

// The brush strip along a door's left side profile where it overlaps the
// door before it: 50 x 1000 x 70 until the profile gives it its height.
class brush_seal_ver : public brush_seal
{
public:
    explicit brush_seal_ver(translation_repository* repository);

    // ---- Overrides, in slot order ----

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
};

// The end piece a side profile carries where its door system joins a
// neighbouring one; the lines' own bumpers derive from it. Side 0 left, 1 right.
class bumper : public sized_object
{
public:
    // On the fronts layer, 250 wide and deep (the profile gives the height),
    // in the default colour of "qrv_bumper".
    explicit bumper(translation_repository* repository, int side = 0);

    // ---- Overrides of sized_object's operations, in slot order ----

    // In a door system the line's bumper colour for the one asked (refused
    // when the line gives none); elsewhere a colour of "STD_BUMPER_COLORS".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // The sized object's keys, then "side" ("left" or "right"; another text is right).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // The five-point base outline of its side extruded up its height.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;

    // ---- Non-virtual operations ----

    int get_side() const { return m_side; }
    void set_side(int side);
    const primitives::extruded_polygon& get_body() const { return m_body; }

private:
    primitives::extruded_polygon m_body;
    int m_side = 0;
};

} // namespace zel::doors
