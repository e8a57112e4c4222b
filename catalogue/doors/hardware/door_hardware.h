// The sliding-door hardware on and beside the doors: the parts on a ceiling
// rail's faces (the attachment base, the adapter rail, the blende of a
// hanging rail and the light rail), the swivel lock of the Lumo and Ostrel
// lines, the brush seals and bumpers of the side and bottom profiles; the
// ceiling attachments (catalogue/doors/hardware/ceiling_attachments.h), the covers
// (catalogue/doors/hardware/covers.h), the objects beside a side profile
// (catalogue/doors/hardware/side_objects.h) and the guider profiles
// (catalogue/doors/hardware/guiders.h) have headers of their own, included here. The
// sliding-door hardware owns these classes and their operation names.
#pragma once

#include "catalogue/base/quorvane_object.h"
#include "catalogue/base/placing_carrier.h"
#include "catalogue/base/quorvane_sloped_object.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/hardware/guiders.h"
#include "catalogue/doors/hardware/side_objects.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/path_extrusion.h"
#include "graphics/primitives/polyline.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/objects/visitor.h"

#include <string>
#include <vector>

namespace zel::doors {

class ceiling_rail;

// A part carried in front of or behind a ceiling rail, a child of the rail
// registered as its front or back attachment: it snaps to the rail under the
// mouse, the rail keeps it fitted to its length, and dragging it drags the
// rail. On the fronts layer, with an end cap wanted at both ends.
class ceiling_rail_attachment : public quorvane_sloped_object
{
public:
    explicit ceiling_rail_attachment(translation_repository* repository);
    ~ceiling_rail_attachment() override;

    // ---- Overrides, in slot order ----

    // The sloped object's keys, then "cap_left" and "cap_right" (true when missing).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;
    // The ceiling rail's drag handler; none for a view with a vertical part,
    // or without inner system, frame or rail.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // On a ceiling rail: y 0; the front half (z above half its depth) puts it
    // at (0, 0, depth) unturned, the back half at (width, 0, 0) turned by 180.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;

    // ---- Virtual operations after quorvane_sloped_object's, in slot order ----

    // The insets at the rail's ends that the rail's fitting uses; 0 here.
    virtual int get_fit_inset_left(bool back, const ceiling_rail* rail) const;
    virtual int get_fit_inset_right(bool back, const ceiling_rail* rail) const;
    // Whether the rail fits it to its own length (else it re-places itself).
    virtual bool is_fitted_by_rail() const;
    // What the rail calls instead of fitting; nothing here.
    virtual void readapt_to_rail();

    // ---- Non-virtual operations ----

    // Side 0 the left end, any other the right end.
    void set_end_cap(int side, bool value);
    bool get_end_cap(int side) const { return side == 0 ? m_cap_left : m_cap_right; }

private:
    bool m_cap_left = true;
    bool m_cap_right = true;
};

// The adapter rail on a ceiling rail's face: 20000 x 350 x 490 until placed,
// then the rail's width.
class adapter_rail : public ceiling_rail_attachment
{
public:
    explicit adapter_rail(translation_repository* repository);
    ~adapter_rail() override;

    // ---- Overrides, in slot order ----

    // The colours of "PROFILE_COLORS".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // On a ceiling rail: (rail width, 350, 490).
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::extruded_polygon& get_body() const { return m_body; }

private:
    primitives::extruded_polygon m_body;
};

// The blende that stands against a top-hung system's ceiling rail and
// reaches 90 mm below it: 900 high and 57 deep, in the rail's colour.
class hanging_rail_blende : public ceiling_rail_attachment, public placing_carrier_finder
{
public:
    explicit hanging_rail_blende(translation_repository* repository);
    ~hanging_rail_blende() override;

    // ---- Overrides, in slot order ----

    // The colours of the line's blende group for the parent rail.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Height 900 and depth 57 whatever is asked.
    bool adapt_size(vector3<int>& size) override;
    // The box takes the new size, so that the views draw and pick the blende
    // as long as its rail (D-4804).
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // On a ceiling rail: there, registered on the face its z gives, in the rail's colour.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // On a ceiling rail: 2.8 mm below its top, from its left end, just behind
    // its back face (z below half its depth) or in front of its front face.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // On a ceiling rail: (rail width, own height, own depth).
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // The ceiling rail of the door system under the mouse, when the rail
    // takes the blende and the point lies where the blende would hang (along
    // the rail, from its top down to the blende's foot): a rail drawn as a
    // line (the Gandor line's, 0 high) is hit by no click of its own
    // (D-4943). `local`: on the rail's front face for a view from the front,
    // its back face for one from behind, else the point itself.
    object* find_carrier(const sized_object& under_mouse, const vector3<double>& world, const vector3<double>& view,
                         vector3<int>& local) override;

    const primitives::box& get_body() const { return m_body; }

private:
    primitives::box m_body;
};

// A rail with up to six built-in lights in front of or behind a ceiling rail;
// its kind of light is an option flag (LED cold, LED warm, halogen without
// either) shared by the light rails on that side of a chain of systems.
class light_rail : public ceiling_rail_attachment
{
public:
    // A light at a position along the light rail.
    struct light
    {
        light() = default;
        explicit light(int x) : xpos(x) {}
        int xpos = 0;
        friend bool operator==(const light& a, const light& b) { return a.xpos == b.xpos; }
    };
    // What the light-rail dialog restores on cancel: every setting the
    // dialog changes, the cable side and the transformers included.
    struct memento
    {
        int wire_type = 2;
        bool automatic = true;
        int lights_per_door = 1;
        std::vector<light> lights;
        int cable_pos = 0;
        bool trafos_follow_lights = true;
        int trafo_count = 1;
    };
    static constexpr int max_lights = 6;

    explicit light_rail(translation_repository* repository);
    light_rail(const light_rail& other);
    light_rail& operator=(const light_rail&) = delete;
    ~light_rail() override;

    // ---- Overrides, in slot order ----

    // The colours of the line's light-rail group; none outside a system.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // Keeps the two LED options exclusive and gives the one set or removed
    // to the light rails on the same side of the whole chain.
    void on_set_flag(const std::string& name, bool removed) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // The attachment's keys, then the light rail's; the lights sorted and at
    // most six, a seventh and more dropped (told), an unknown wire type taken
    // as 2 (told).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // The lights' positions in whole millimetres.
    std::string get_extra_text() const override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Puts it down on its ceiling rail, registered, coloured, cold when a
    // neighbouring light rail on the same side is.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // On a ceiling rail: the top at the room height, at the left end offset
    // in front (unturned) or the right end offset behind (turned by 180).
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // On a ceiling rail: its width less both end offsets, 520, 640; false
    // outside 8000..60000.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    bool is_fitted_by_rail() const override;
    void readapt_to_rail() override;

    // ---- Virtual operations after ceiling_rail_attachment's, in slot order ----

    // "V001".
    std::string get_qtx_article_code() const override;
    // How far it stops short of the rail's left (right) end; negative: runs past it.
    virtual int get_left_end_offset(bool back, const ceiling_rail* rail) const;
    virtual int get_right_end_offset(bool back, const ceiling_rail* rail) const;
    // The gap to the rail's face: 37 beside an end side with an edge-band
    // profile on its front edge, else 30.
    virtual int get_rail_gap(bool back, const ceiling_rail* rail) const;

    // ---- Non-virtual operations ----

    // The number of its lights (what the article rule on lights reads).
    virtual int get_light_count() const { return static_cast<int>(m_lights.size()); }
    std::vector<light> get_lights() const { return m_lights; }
    light& get_light(int index);
    // Inserted after the lights not further along; 0 and nothing added when
    // six are there already.
    int add_light(const light& l);
    // False (nothing removed) for an index out of range.
    bool remove_light(int index);
    void set_wire_type(int type) { m_wire_type = type; }
    int get_wire_type() const { return m_wire_type; }
    void set_automatic(bool value);
    bool is_automatic() const { return m_automatic; }
    void set_lights_per_door(int count);
    int get_lights_per_door() const { return m_lights_per_door; }
    // 0 the left end, 1 the right end.
    void set_cable_pos(int end);
    int get_cable_pos() const { return m_cable_pos; }
    void set_infrared_switch(bool value) { m_infrared_switch = value; }
    bool has_infrared_switch() const { return m_infrared_switch; }
    void set_automatic_trafos(bool value) { m_automatic_trafos = value; }
    bool has_automatic_trafos() const { return m_automatic_trafos; }
    int get_trafo_count() const { return m_ntrafos; }
    // One transformer per started six lights, when they follow the lights.
    void update_trafo_count();
    // With automatic placement on: lights in the middles of equal parts of
    // each door of the door group, the first six on the light rail.
    void place_lights_automatically();
    memento create_memento() const;
    void restore_memento(const memento& m);
    // The side slopes toward the light rails of the neighbouring systems.
    void update_corner_mitres();

    const primitives::extruded_polygon& get_body() const { return m_body; }
    const std::vector<primitives::polyline>& get_cones() const { return m_cones; }
    const std::vector<primitives::polyline>& get_markers() const { return m_markers; }
    const primitives::polyline& get_cable_symbol(bool plan) const { return plan ? m_plan_cable : m_front_cable; }

    // The cable and plug symbol: lying on the top face (plan) or standing on
    // the outer face, at the cable's end.
    static primitives::polyline make_cable_symbol(int width, int height, int depth, bool plan, int cable_end);

private:
    void add_light_symbols(int x, std::vector<primitives::polyline>& cones,
                           std::vector<primitives::polyline>& markers) const;

    int m_wire_type = 2;
    bool m_automatic = true;
    int m_lights_per_door = 1;
    int m_cable_pos = 0;
    bool m_infrared_switch = false;
    bool m_automatic_trafos = true;
    int m_ntrafos = 1;
    primitives::extruded_polygon m_body;
    std::vector<light> m_lights;
    std::vector<primitives::polyline> m_cones;
    std::vector<primitives::polyline> m_markers;
    primitives::polyline m_plan_cable;
    primitives::polyline m_front_cable;
};

// The option keys of the two LED kinds of light.
extern const char* const OPTION_QUORVANE_LED_LIGHTING;
extern const char* const OPTION_QUORVANE_LED_LIGHTING_WARM;

class base_profile;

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

namespace rundvik {

// The bumper that the Rundvik, Ostrel, Caravo, Dornik and Quellin side
// profiles put where two door systems meet (defined in seals_bumpers.cpp).
// Side 1: its body in z 0 to 105; any other side: in z D - 105 to D; a
// tongue from x -50 to 10 between z 115 and D - 115; 346 wide and deep.
class rundvik_bumper : public bumper
{
public:
    explicit rundvik_bumper(translation_repository* repository, int side = 0);

    // A colour of "ALLOWED_PROFILE_COLORS_RUNDVIK".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // The ten-point outline of the side, extruded up the height.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;

    const primitives::extruded_polygon& get_section() const { return m_section; }

private:
    primitives::extruded_polygon m_section;
};

} // namespace rundvik

} // namespace zel::doors
