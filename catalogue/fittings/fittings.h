// The interior fittings. Built: the clothes rods with their hanger sets, the
// corner rod and the pull-out clothes hanger, the lift, the fold-out bed,
// the section box, the glass inset, the shoe shelf and the shoe racks (their
// shelf lookups in shelf_lookups.h), the parts on a module side (hooks,
// pull-out tie rack and trouser holder, Servetto pull-outs), the parts under
// a shelf, the trouser carousel, the wire part holder, the interior light
// and the shelf light. Declared for the article rules, the light assistant
// and the conflict visitors: shelf LED strips and side lights, with only the
// operations that other parts of the catalogue read or call; the step that
// builds them implements them here.
// The interior fittings own these classes and their operation names.
#pragma once

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/fittings/fitting_light_support.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/shapes/pants_shape.h"
#include "catalogue/shapes/shoe_rack_shape.h"
#include "catalogue/shapes/wire_drawer_shape.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/cone.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/line.h"
#include "graphics/primitives/path_extrusion.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class carcass_module;

// A frame standing on a shelf at the left or right module side with two
// levels, each a wire basket ("top_type", "bottom_type" 0) or a shoe rack
// (any other value). Defined in fitting_under_shelf.cpp.
class wire_part_holder : public interior_object
{
public:
    explicit wire_part_holder(translation_repository* repository);

    // Any colour becomes the catalogue default of "qrv_wire_part_holder".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "top_type", "bottom_type" (missing or malformed: 0, D-957).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<wire_part_holder, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name, a blank and the text of its kind.
    std::string get_display_name() const override;
    // Wire drawers and shoe racks.
    bool accept_object(object* o) override;
    // "ERR_OBJECT_BLOCKED" when the room in front as deep as the holder is not free.
    void calc_env_dependencies() override;
    // Pulled out by its own depth, as its blocking check tests.
    int get_pull_out_reach() const override { return get_size().z; }
    // 4680 high, 5150 deep, the width snapped within the parent's.
    bool adapt_size(vector3<int>& size) override;
    // Narrower than 4000 it is marked for deletion.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The module's line taken, the baskets sized on its width raster.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // At the nearer module side, on the shelf below the pointer; false in a
    // module without a line (D-956), narrower than 5300, with less than
    // 5900 before its back panel, or where it would rise above the module.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // 5300 or 7700 wide, negative (growing to the left) at the right side.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    int get_top_type() const { return m_top_type; }
    int get_bottom_type() const { return m_bottom_type; }
    // "HCT_DOUBLE_SHOERACK" with no wire basket, "HCT_DRAWER_SHOERACK" with
    // one, "HCT_DOUBLE_DRAWER" with two.
    virtual std::string get_holder_kind() const;
    // The width snapped to the line's width raster within it (the width
    // itself when none fits); 0 without a line.
    int get_inner_width() const;
    // The width snapped to 5300, 7700, -5300 or -7700 within -limit .. limit;
    // unchanged when none fits.
    static int snap_width(int width, int limit);

    const primitives::wire_drawer_shape& get_upper_basket() const { return m_upper_basket; }
    const primitives::wire_drawer_shape& get_lower_basket() const { return m_lower_basket; }
    const primitives::path_extrusion& get_left_frame() const { return m_left_frame; }

private:
    void size_baskets();

    int m_top_type = 0;
    int m_bottom_type = 0;
    primitives::wire_drawer_shape m_upper_basket;
    primitives::wire_drawer_shape m_lower_basket;
    primitives::shoe_rack_shape m_upper_rack;
    primitives::shoe_rack_shape m_lower_rack;
    primitives::path_extrusion m_left_frame;
    primitives::path_extrusion m_right_frame;
};

// A cabinet light under a shelf that takes the shelf's size: one spot, two
// on a shelf wider than 700 mm. Lights are defined in fitting_lights.cpp.
class interior_light : public interior_object
{
public:
    explicit interior_light(translation_repository* repository);

    // Any colour becomes the catalogue default of "qrv_interior_light".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<interior_light, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name, a blank and "ODN_INTERIOR_LIGHT".
    std::string get_display_name() const override;
    // On a shelf, which becomes a construction shelf; elsewhere nothing.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // At the shelf's origin; false off a shelf or on a bottom shelf.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The shelf's size; false off a shelf.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // 2 when wider than 7000, else 1.
    int get_light_count() const;
    const primitives::cylinder& get_disc(int index) const { return m_discs[static_cast<std::size_t>(index)]; }

private:
    std::array<primitives::cylinder, 2> m_discs;
    std::array<primitives::extruded_polygon, 2> m_beams;
};

// One to three spots under a plain or corner shelf, at the front or in the
// centre of its depth ("num_lights", "depth_position", "light_temp").
class shelf_light : public interior_object, public light_temperature
{
public:
    explicit shelf_light(translation_repository* repository);
    // The design's light-accessories assistant counts again (D-964).
    ~shelf_light() override;

    // Any colour becomes the catalogue default of "qrv_interior_light".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    // The spots its count and its corner module show.
    void do_publish(unsigned flags) override;
    // "num_lights" 1 to 3 (default 1), "depth_position" 0 or 1 (default 1
    // when missing), "light_temp" 1 or 2 (default 2); a value out of range
    // takes the default and is logged (D-961).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // Read outside a plain or corner shelf it is dropped, logged (D-968).
    void on_xml_read(const version& application, const version& collection) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<shelf_light, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_SHELF_LIGHT (n, T) - GT_FRONT" or "- GT_CENTER".
    std::string get_display_name() const override;
    // "WARNING_ORDER_SHELF_LIGHT_COMPONENTS" without a line or where the line
    // has lighting accessories.
    std::string get_extra_text() const override;
    // "WARNING_SHELF_LIGHT_RECOMMENDED_SPACE" (state 2) closer to the wall
    // than the back-panel profile, "WARNING_SHELF_LIGHT_NO_BACKPANEL" (state
    // 1, replacing it) without a back panel; never refused.
    void calc_env_dependencies() override;
    // A narrower width takes at most its spots.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Under a shelf: merged into a light already there, else laid out; the
    // light temperature of another light of the design (D-963).
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // The number of spots it counts for.
    virtual int get_light_count() const;
    // Where along the shelf's depth it hangs: 0 at the front, 1 at the centre.
    virtual int get_depth_position() const { return m_depth_position; }
    virtual void set_depth_position(int position) { m_depth_position = position; }

    int get_num_lights() const { return m_num_lights; }
    // Stores the spots and rebuilds.
    void set_num_lights(int count);
    // 3 above 7000, 2 above 4500, else 1.
    static int max_lights_for_width(int width);

    // This light's temperature (1 cold, 2 warm); every light of the design
    // takes the temperature through set_light_temp_of_all (D-98).
    int get_light_temp() const override { return m_light_temp; }
    void set_light_temp(int temperature) override { m_light_temp = temperature; }
    void set_light_temp_of_all(int temperature);

    const primitives::cylinder& get_disc(int index) const { return m_discs[static_cast<std::size_t>(index)]; }

private:
    int m_num_lights = 1;
    int m_depth_position = 0;
    int m_light_temp = 2;
    bool m_short_leg_lit = true;
    std::array<primitives::cylinder, 3> m_discs;
    std::array<primitives::cone, 3> m_cones;
};

// An LED strip under a shelf or a corner sub-shelf, 91 mm behind its front
// edge ("light_temp", "wire_side"); like a shelf light it needs the light
// accessories. Side lights and strips are defined in
// fitting_side_lights.cpp.
class shelf_led_strip : public interior_object, public light_temperature
{
public:
    explicit shelf_led_strip(translation_repository* repository);
    // The design's light-accessories assistant counts again (D-964).
    ~shelf_led_strip() override;

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "light_temp" 1 or 2 (default 2), "wire_side" 0 to 2 (default 0); a
    // value out of range takes the default and is logged.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<shelf_led_strip, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_SHELF_LED_STRIP (T), ODN_WIRING_DIRECTION: GT_BACK".
    std::string get_display_name() const override;
    // "WARNING_ORDER_SHELF_LIGHT_COMPONENTS" as the shelf light.
    std::string get_extra_text() const override;
    // The shelf light's warnings.
    void calc_env_dependencies() override;
    // On a shelf or corner sub-shelf the shelf's line and the design's light
    // temperature; on a Torva corner shelf a Torva corner strip made through
    // the class registry takes its place.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // A new line gives the strip the line's default wire side (not while read).
    void on_interior_info_changed() override;

    // Takes the line's default wire side when the present one is not
    // allowed; may mark the strip for deletion.
    virtual void fix_wire_side();
    // "ODN_SHELF_LED_STRIP" translated; the Torva corner strip answers its own.
    virtual std::string get_strip_name() const;
    // "ODN_WIRING_DIRECTION: " and the side's text.
    std::string get_wiring_text() const;

    // 0 back, 1 left, 2 right (a 16-bit value, as the article rules read it).
    std::int16_t get_wire_side() const { return m_wire_side; }
    // Stores the side; the walled interior works out its depth shift again.
    void set_wire_side(std::int16_t side);
    // Whether the strip's line allows the side (false without a line).
    bool accepts_wire_side(int side) const;

    // This strip's temperature; the design's through set_light_temp_of_all
    // (D-98).
    int get_light_temp() const override { return m_light_temp; }
    void set_light_temp(int temperature) override { m_light_temp = temperature; }
    void set_light_temp_of_all(int temperature);

    const primitives::box& get_body() const { return m_body; }

protected:
    // The light cone under the strip ("bottom_light").
    primitives::path_extrusion& beam() { return m_beam; }

private:
    int m_light_temp = 2;
    std::int16_t m_wire_side = 0;
    primitives::box m_body;
    primitives::path_extrusion m_beam;
};

// The LED strip under a Torva corner shelf: a 10 mm square strip ("corner_strip")
// along the left leg from the front, round the inner corner on a 10 mm arc,
// and along the width, with its light cone below it. The strip under a Torva
// corner shelf is replaced by this one (made through the class registry).
class torva_corner_shelf_led_strip : public shelf_led_strip
{
public:
    explicit torva_corner_shelf_led_strip(translation_repository* repository);

    // The strip's colour, also on the corner strip.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The error outline, the corner strip and the light cone (not the straight body).
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<torva_corner_shelf_led_strip, shelf_led_strip>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_CORNER_SHELF_LED_STRIP" translated.
    std::string get_strip_name() const override;

    const primitives::path_extrusion& get_corner_strip() const { return m_corner_strip; }
    const primitives::path_extrusion& get_beam() { return beam(); }

private:
    primitives::path_extrusion m_corner_strip;
};

// The light set at the plinth of a walled module ("light_temp",
// "motion_sensor"); the module sides beside it carry side light profiles.
class side_light_set : public interior_object, public light_temperature
{
public:
    explicit side_light_set(translation_repository* repository);

    // Any colour becomes the catalogue default of "qrv_interior_light".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "light_temp" 1 or 2 (1 when missing), "motion_sensor" (default true);
    // a value out of range takes the default and is logged.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<side_light_set, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    std::string get_extra_text() const override;
    // Re-fitted to its plinth; without plinth or beside an onlaying front it
    // is deleted.
    void calc_env_dependencies() override;
    // The standard plinth height.
    bool adapt_size(vector3<int>& size) override;
    // In a walled module: the design's light temperature, then "LIGHT_ADDED"
    // on the side-lighting channel.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // At the front face of the module's plinth; false beside an onlaying front.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The plinth's width, its height and 10 deep, turned as the plinth.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "V002"; empty when its line gives it no article code.
    std::string get_qtx_group_code() const override;

    // The narrowest plinth of a corner module, the widest of another module;
    // null without plinth.
    static plinth* find_plinth(carcass_module* module);

    virtual bool has_motion_sensor() const { return m_motion_sensor; }

    // This set's temperature (1 cold, 2 warm) and motion sensor; the design's
    // through the "_of_all" operations (D-98).
    int get_light_temp() const override { return m_light_temp; }
    void set_light_temp(int temperature) override { m_light_temp = temperature; }
    void set_motion_sensor(bool on) { m_motion_sensor = on; }
    void set_light_temp_of_all(int temperature);
    void set_motion_sensor_of_all(bool on);

private:
    int m_light_temp = 2;
    bool m_motion_sensor = true;
    primitives::cylinder m_disc;
};

// The lacquered glass plate laid on a shelf, as the shelf's child, 5 mm in
// front of a glass inset behind it.
class glass_shelf_top : public interior_object
{
public:
    explicit glass_shelf_top(translation_repository* repository);

    // A line part of the kind glass_shelf_top (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::glass_shelf_top || interior_object::is_line_part(kind);
    }

    // The colour the line allows for it must be the colour asked for.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The body (every view) and a picking box 25 mm higher (pick only).
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<glass_shelf_top, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The translation of "ODN_GLASS_SHELF_TOP".
    std::string get_display_name() const override;
    // 6 mm high.
    bool adapt_size(vector3<int>& size) override;
    // On a shelf only: on its top face at its back, 5 mm forward before a
    // glass inset that reaches above the top.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The shelf's width and depth less the top's z; off a shelf the default
    // size and false.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I003"; empty when the line gives the part no code of its own.
    std::string get_qtx_group_code() const override;
    std::string get_article_code() const override;

private:
    primitives::box m_body;
    primitives::box m_picking_box;
};

// The light profile a module side stands at its front edge beside modules
// with side light sets ("light_temp", "motion_sensor", "show_left",
// "show_right"); only the side makes, moves and deletes it.
class side_light_profile : public interior_object, public light_temperature
{
public:
    explicit side_light_profile(translation_repository* repository);

    // A line part of the kind side_light_profile (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::side_light_profile || interior_object::is_line_part(kind);
    }

    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    // The body takes the colour; every other profile of the walled interior
    // takes it too (once, "FLAG_PASSIVE_COLORING").
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "light_temp" 1 or 2 (1 when missing), the flags (default true, false,
    // false); a value out of range takes the default and is logged.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<side_light_profile, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    drag_handler* get_drag_handler(const vector3<double>&) override { return nullptr; }
    bool allow_delete(const vector3<double>&) const override { return false; }
    // 215 wide, 212 deep, the side's height on a module side.
    bool adapt_size(vector3<int>& size) override;
    std::string get_qtx_group_code() const override;

    // The side light sets counted for it while the order is built; not saved.
    virtual int get_side_light_set_count() const { return m_side_light_set_count; }
    void set_side_light_set_count(int count) { m_side_light_set_count = count; }
    virtual bool has_motion_sensor() const { return m_motion_sensor; }

    // Its temperature (1 cold, 2 warm), taken from the light sets beside its
    // side when the side makes it.
    int get_light_temp() const override { return m_light_temp; }
    void set_light_temp(int temperature) override { m_light_temp = temperature; }
    void set_motion_sensor(bool on) { m_motion_sensor = on; }
    // Whether it lights towards the module on its left and on its right
    // (saved as "show_left" and "show_right"); the side sets both on each
    // size change.
    bool get_show_left() const { return m_show_left; }
    bool get_show_right() const { return m_show_right; }
    void set_show_left(bool show) { m_show_left = show; }
    void set_show_right(bool show) { m_show_right = show; }
    // Outlined red while in an error state.
    const primitives::path_extrusion& get_body() const { return m_body; }

private:
    int m_light_temp = 2;
    bool m_motion_sensor = true;
    bool m_show_left = false;
    bool m_show_right = false;
    int m_side_light_set_count = 0;
    primitives::path_extrusion m_body;
    primitives::path_extrusion m_left_beam;
    primitives::path_extrusion m_right_beam;
};

// Every light of the object space (side light sets and profiles, shelf
// lights, LED strips, the Brekko blende lights) takes the temperature;
// nothing for a null space.
void set_light_temp_of_all_lights(object_space* space, int temperature);
// The temperature of the first light of the object space in `temperature`,
// `skip` left out; false when it has none.
bool find_first_light_temp(object_space* space, int& temperature, const object* skip = nullptr);

// ---- Clothes rods and hangers, standing fittings (built here) ----
//
// Lengths are tenths of a millimetre; x along the module's width, y upwards,
// z along the depth with z = 0 at the back. Their sources are the
// fitting_*.cpp beside this header (they ask their walled module through
// catalogue/carcass/carcass_module.h), their QTX features in catalogue/qtx/.

// The box of one hanger set: length along the carrier, drop below the
// hanging line, hanger depth.
inline const vector3<int> clothes_hanger_size(4000, 1500, 4400);
// The default size of the pull-out clothes hanger.
inline const vector3<int> extendable_hanger_size(200, 400, 2600);
// The narrowest LED-lighted rod.
inline constexpr int rod_led_min_width = 3390;
// A lift's height, its narrowest and widest width, and the least module
// depth it stands in (placed and kept by a module resize alike, D-774).
inline constexpr int lift_height = 8900;
inline constexpr int lift_min_width = 7700;
inline constexpr int lift_max_width = 12000;
inline constexpr int lift_min_module_depth = 3200;
// The fixed size of the fold-out bed.
inline const vector3<int> foldout_bed_size(10200, 20200, 4000);
// The least width, fixed height and least depth of a shoe rack; the widest
// extendible rack, and the depth at which racks get a sixth bar.
inline const vector3<int> shoe_rack_min_size(4000, 3620, 4000);
inline const vector3<int> shoe_rack_max_size(12000, 3620, 6000);

// The check messages of the section box, the shoe racks and the shoe shelf.
inline constexpr char ERR_HINGE_CONFLICT[] = "ERR_HINGE_CONFLICT";
inline constexpr char ERR_SHOE_SHELF_NOT_DEEP_ENOUGH[] = "ERR_SHOE_SHELF_NOT_DEEP_ENOUGH";

// What carries clothes hangers (rods, lifts, the pull-out clothes hanger):
// where a hanger set hangs on it, how long it is, how it is turned and how
// many hangers it gets. A second base without data.
class hanger_carrier
{
public:
    // Writes the carrier-local position of the hanger set's origin; true when
    // hangers can hang here.
    virtual bool get_hanger_offset(vector3<int>& position) = 0;
    // Writes the size of the hanger set at `position`: the hanger set's size
    // with its width the usable hanging length on this carrier; true when
    // hangers can hang here.
    virtual bool get_hanger_span(const vector3<int>& position, vector3<int>& size) = 0;
    // The rotation about the vertical axis given to a hanger set on it; 0.
    virtual double get_hanger_rotation() const;
    // The number of hangers a hanger set placed on it gets; 5.
    virtual int get_default_hanger_amount() const;

protected:
    hanger_carrier() = default;
    hanger_carrier(const hanger_carrier&) = default;
    hanger_carrier& operator=(const hanger_carrier&) = default;
    ~hanger_carrier() = default;
};

// A set of clothes hangers drawn on a carrier: "amount" hangers spread
// evenly over its width. It follows its carrier and is never placed alone.
class clothes_hanger : public interior_object
{
public:
    explicit clothes_hanger(translation_repository* repository);
    // The drawn hangers are rebuilt for the copy.
    clothes_hanger(const clothes_hanger& other);

    // Any colour becomes the catalogue default of "qrv_clothes_hanger".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // The colour is not drawn: hangers keep their dark grey.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "amount" (0 to 100; another value takes 5 and is told, D-772).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<clothes_hanger, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name, a blank and "ODN_CLOTHES_HANGER".
    std::string get_display_name() const override;
    bool adapt_size(vector3<int>& size) override;
    // Takes the line of an interior-part parent and the default amount of a carrier parent.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The reference must be a carrier: its offset, and its rotation when it answers true.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The reference must be a carrier: its span.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    int get_amount() const { return m_amount; }
    // Stores the amount (0 to 100, others clamped) and rebuilds.
    void set_amount(int amount);
    // The drawn hangers: a neck and a body for each.
    const std::vector<refcount_ptr<primitives::basic_object>>& get_hangers() const { return m_hangers; }

private:
    primitives::cylinder m_neck;
    primitives::extruded_polygon m_body;
    int m_amount = 5;
    std::vector<refcount_ptr<primitives::basic_object>> m_hangers;
};

// The pull-out clothes hanger hung under the nearest shelf, on the module's
// x raster, as deep as the module allows (330, 380 or 480 mm).
class extendable_clothes_hanger : public interior_object, public hanger_carrier
{
public:
    explicit extendable_clothes_hanger(translation_repository* repository);

    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "amount" as the clothes hanger (kept, never used by the part itself).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<extendable_clothes_hanger, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_EXTENDABLE_CLOTHES_HANGER".
    std::string get_display_name() const override;
    // Clothes hangers.
    bool accept_object(object* o) override;
    // The room it is pulled out into must be free.
    void calc_env_dependencies() override;
    // Pulled out by its depth less the 30 mm its bracket keeps behind.
    int get_pull_out_reach() const override { return get_size().z - 300; }
    // 40 mm high in a line.
    bool adapt_size(vector3<int>& size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // False in a module less than 3500 deep.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I006", empty when the line lists no article code.
    std::string get_qtx_group_code() const override;
    int uses_hanging_add_handler() const override;
    // The I006 record filled for a pull-out hanger (catalogue/qtx/).
    std::vector<refcount_ptr<qtx_feature>> get_qtx_features(refcount_ptr<qtx_features_params> params) const override;

    bool get_hanger_offset(vector3<int>& position) override;
    bool get_hanger_span(const vector3<int>& position, vector3<int>& size) override;
    // 270.
    double get_hanger_rotation() const override;

    int get_amount() const { return m_amount; }

private:
    // The allowed depth not above the module's depth; 0 when none fits.
    static int depth_in(int module_depth);

    primitives::box m_plate;
    primitives::path_extrusion m_bar;
    int m_amount = 5;
};

// A clothes rod: hung under a shelf (or corner sub-shelf) or on the module's
// raster, with an end plate at each end. Its hanger sets span its width less
// 800, 400 in from each end. The basic, lacquered and LED-lighted rods are
// its catalogue variants.
class rod : public interior_object, public hanger_carrier
{
public:
    explicit rod(translation_repository* repository);
    // The copy's marker box highlights nothing.
    rod(const rod& other);
    // Takes its highlight off the shelf it outlined (D-771).
    ~rod() override;

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override { return accept_as<rod, interior_object>(*this, v, go_up); }
    std::string class_id() const override;
    // "ODN_ROD_ALU" (the display key), " (ODN_UNDER_SHELF)" under a shelf, a
    // colour without colour code by name; after the line's name.
    std::string get_display_name() const override;
    // Under a shelf its collision parent's.
    object* get_collision_parent() override;
    // Clothes hangers (D-100).
    bool accept_object(object* o) override;
    // The room the hangers need must be free; over a variable drawer on its
    // shelf the rod is marked for deletion.
    void calc_env_dependencies() override;
    // 80 mm high and 50 mm deep.
    bool adapt_size(vector3<int>& size) override;
    // The hanger sets follow the new width.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Hung 80 mm down; a shelf above becomes a construction shelf, and the
    // shelves and plinths its height crosses go.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Under a shelf at the line's rod depth, outlining the shelf; in a
    // module on the raster.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override;
    // The I006 record of an aluminium rod (catalogue/qtx/).
    std::vector<refcount_ptr<qtx_feature>> get_qtx_features(refcount_ptr<qtx_features_params> params) const override;

    // A line part of the kind rod (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::rod || interior_object::is_line_part(kind);
    }

    // ---- Virtual operations, in slot order ----

    // Whether placing the rod keeps its top free of anything but shelves.
    virtual bool checks_shelf_top() const;
    // The key of its order text.
    virtual std::string get_display_key() const;

    bool get_hanger_offset(vector3<int>& position) override;
    bool get_hanger_span(const vector3<int>& position, vector3<int>& size) override;

    // ---- Non-virtual operations ----

    // The object whose extra primitives show the rod's marker box; null when none.
    object* get_marker_holder() const;
    // Takes the marker box off the object it outlines.
    void clear_marker();
    const primitives::cylinder& get_tube() const { return m_tube; }
    const primitives::box& get_left_end() const { return m_left_end; }
    const primitives::box& get_right_end() const { return m_right_end; }

protected:
    // The tube, for the line rods that lay it out themselves.
    primitives::cylinder& tube() { return m_tube; }
    // Outlines the holder with the rod's marker box.
    void show_marker_on(object* holder);

private:

    primitives::cylinder m_tube;
    primitives::box m_left_end;
    primitives::box m_right_end;
    object* m_marker_holder = nullptr;
};

class rod_basic : public rod
{
public:
    explicit rod_basic(translation_repository* repository) : rod(repository) {}
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override { return accept_as<rod_basic, rod>(*this, v, go_up); }
    std::string class_id() const override;
    std::string get_display_key() const override;
};

class rod_lacquered : public rod
{
public:
    explicit rod_lacquered(translation_repository* repository) : rod(repository) {}
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override { return accept_as<rod_lacquered, rod>(*this, v, go_up); }
    std::string class_id() const override;
    std::string get_display_key() const override;
    // The I006 record of a lacquered rod.
    std::vector<refcount_ptr<qtx_feature>> get_qtx_features(refcount_ptr<qtx_features_params> params) const override;
};

// A rod with a light under it; at least 339 mm wide.
class rod_led_lighted : public rod
{
public:
    explicit rod_led_lighted(translation_repository* repository);

    object* do_clone() const override;
    // The light cone in the error-box kind (4).
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override { return accept_as<rod_led_lighted, rod>(*this, v, go_up); }
    std::string class_id() const override;
    // The line's name and "ODN_ROD_LED_LIGHTED".
    std::string get_display_name() const override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::cone& get_light_cone() const { return m_cone; }

private:
    primitives::cone m_cone;
};

// The clothes rod of a corner module: two tubes meeting in a corner block
// under a corner shelf.
class corner_rod : public corner_interior_object
{
public:
    explicit corner_rod(translation_repository* repository);

    // In a corner module at the back-panel space plus 300 mm on both legs.
    bool adapt_position(vector3<int>& position, int step) override;
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<corner_rod, corner_interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Marked for deletion unless a corner shelf stands exactly on its top.
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    std::string get_qtx_group_code() const override;

private:
    primitives::cylinder m_first_tube;
    primitives::cylinder m_second_tube;
    primitives::box m_depth_end;
    primitives::box m_width_end;
    primitives::box m_block;
};

// A lowering clothes lift: a rail on two arms that pulls down into the room,
// with a 20 mm thickener on either side between the module side and its anchor.
class lift : public interior_object, public hanger_carrier
{
public:
    explicit lift(translation_repository* repository);

    // A line part of the kind lift (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::lift || interior_object::is_line_part(kind);
    }

    // Red pens on its rod, poles, anchors, handle and grip; back to normal.
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "thickener_left" and "thickener_right"; thickeners its width cannot
    // take are dropped and told (D-776).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override { return accept_as<lift, interior_object>(*this, v, go_up); }
    std::string class_id() const override;
    // The line's name and "ODN_CLOTHES_LIFT".
    std::string get_display_name() const override;
    // Clothes hangers.
    bool accept_object(object* o) override;
    // The room it is pulled down into must be free.
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    // Narrower or wider than a lift can be, it is marked for deletion.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Hung from a raster level less one board (its lower end when
    // re-adapted with "INTERNAL_MEASUREMENT").
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The inner width within 7700 .. 12000 and the room for its height (D-775).
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override;
    // The I006 record of a lift.
    std::vector<refcount_ptr<qtx_feature>> get_qtx_features(refcount_ptr<qtx_features_params> params) const override;

    bool get_hanger_offset(vector3<int>& position) override;
    bool get_hanger_span(const vector3<int>& position, vector3<int>& size) override;

    // Side 0 left, 1 right; other sides have none.
    bool has_thickener(int side) const;
    // Sets the flag of side 0 or 1 without rebuilding.
    void set_thickener(int side, bool on);
    // 200 when the side has a thickener, else 0.
    int get_thickener_width(int side) const;
    // The thickeners switched on: 0, 1 or 2.
    int count_thickeners() const;
    // Whether the thickener of side 0 or 1 may be switched: always when it
    // is on, else when the width leaves 200 per thickener above the minimum.
    bool is_thickener_allowed(int side) const;

    const primitives::cylinder& get_rod() const { return m_rod; }
    const primitives::box& get_left_pole() const { return m_left_pole; }
    const primitives::box& get_left_thickener() const { return m_left_thickener; }
    const primitives::cylinder& get_handle() const { return m_handle; }
    const primitives::cylinder& get_grip() const { return m_grip; }
    const primitives::box& get_right_pole() const { return m_right_pole; }
    const primitives::extruded_polygon& get_left_anchor() const { return m_left_anchor; }
    const primitives::extruded_polygon& get_right_anchor() const { return m_right_anchor; }
    const primitives::box& get_error_outline() const { return m_error_outline; }

protected:
    // The parts a line's lift lays out on its own.
    primitives::cylinder m_rod;
    primitives::cylinder m_handle;
    primitives::cylinder m_grip;
    primitives::box m_left_pole;
    primitives::box m_right_pole;
    primitives::extruded_polygon m_left_anchor;
    primitives::extruded_polygon m_right_anchor;
    primitives::box m_left_thickener;
    primitives::box m_right_thickener;
    primitives::box m_error_outline;

private:
    bool m_thickener_left = false;
    bool m_thickener_right = false;
};

// A bed that folds down out of a module: fixed size, standing at the back
// of the module on its floor.
class foldout_bed : public interior_object
{
public:
    explicit foldout_bed(translation_repository* repository);

    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    // Only colours of "FOLDOUT_BED_ALLOWED_COLORS"; none without the group.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // Built once, in the constructor.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<foldout_bed, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_FOLDOUT_BED", with ": " and the colour's name.
    std::string get_display_name() const override;
    // The floor it folds down over must be free.
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Centred on the pointer, pushed inside the module's width.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "S009", empty when the line lists no article code.
    std::string get_qtx_group_code() const override;

private:
    primitives::box m_panel;
    primitives::path_extrusion m_left_bracket;
    primitives::path_extrusion m_right_bracket;
    primitives::path_extrusion m_top_bracket;
    primitives::box m_error_outline;
};

// A box of compartments standing on a shelf: variant 0 three rows, 1 two
// rows, 2 one row of a chosen number of columns. Its type id follows the
// variant (D-171).
class section_box : public interior_object
{
public:
    explicit section_box(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "variant" (0 to 2; without it the variant its type id names, D-773),
    // "hor_sections" (1 to 7), "custom_depth".
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<section_box, interior_object>(*this, v, go_up);
    }
    // qrv_section_box, qrv_section_box_horizontal_2high or qrv_section_box_vertical.
    std::string class_id() const override;
    // "ODN_SECTION_BOX - GT_VERTICAL|GT_HORIZONTAL (c x r ODN_SECTIONS)", made to measure when not 360 mm high.
    std::string get_display_name() const override;
    // "ERR_HINGE_CONFLICT" (state 2) where a door hinge meets it.
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    // The columns follow the width.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // On the shelf below the pointer, at the back limit.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The free width, the gap to the shelf above, the free depth; never
    // taller than the gap (D-777).
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I011".
    std::string get_qtx_group_code() const override;

    // A line part of the kind section_box (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::section_box || interior_object::is_line_part(kind);
    }

    // ---- Virtual operations, in slot order ----

    // The room left between the box's top and the shelf above it, and kept
    // off the depth the module offers (20).
    virtual int get_clearance() const;
    // Sets custom_depth and then the depth.
    virtual void set_custom_depth(int depth);

    // ---- Non-virtual operations ----

    int get_variant() const { return m_variant; }
    // Stores the variant without rebuilding.
    void set_variant(int variant) { m_variant = variant; }
    bool has_custom_depth() const { return m_custom_depth; }
    // 3, 2 or 1 by the variant.
    int get_rows() const;
    // The number of columns (variant 2: the chosen one, else from the width)
    // and the bounds a one-row box may choose within.
    int get_columns() const;
    int get_min_columns() const;
    int get_max_columns() const;
    // Variant 2 takes the count within its bounds, the others their count by
    // width; answers the count kept.
    int set_columns(int count);
    // The boards in order: bottom, top, left, right, eight shelves (two per
    // column), six dividers, back.
    const std::vector<primitives::box>& get_boards() const { return m_boards; }

private:
    int m_variant = 0;
    int m_hor_sections = 2;
    bool m_custom_depth = false;
    std::vector<primitives::box> m_boards;
};

// A pane of glass standing at the back of a module between a lower and an
// upper support (shelf or drawer sub-module), reaching 5 mm into the upper one.
class glass_inset : public interior_object
{
public:
    explicit glass_inset(translation_repository* repository);

    // A line part of the kind glass_inset (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::glass_inset || interior_object::is_line_part(kind);
    }

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<glass_inset, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_GLASS_INSET".
    std::string get_display_name() const override;
    bool adapt_size(vector3<int>& size) override;
    // (width + 10, height - 50, depth).
    vector3<int> get_catalog_size() const override;
    int get_width_type() const override;
    int get_height_type() const override;
    // The glass shelf tops of its module re-adapt.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // Up to 5 mm into the support above; at most 1200 mm high.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override;

    // The support of the module below a position (kind 1) or above it (kind
    // 2): the nearer of the nearest shelf and drawer sub-module, the shelf
    // on a tie; null when none or for another kind.
    virtual object* find_part_below(object* module, const vector3<int>& position, int kind) const;

private:
    // A corner module and a module without back panel take no inset (the refusal says which).
    bool inset_module_takes(const carcass_module& m) const;
    primitives::box m_pane;
};

// A sloped shoe shelf: a tilted board with a front lip in the second colour.
class shoe_shelf : public interior_object
{
public:
    explicit shoe_shelf(translation_repository* repository);

    // A line part of the kind shoe_shelf (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::shoe_shelf || interior_object::is_line_part(kind);
    }

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<shoe_shelf, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_SHOE_SHELF".
    std::string get_display_name() const override;
    // "ERR_SHOE_SHELF_NOT_DEEP_ENOUGH" (state 4) below the line's depth.
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    vector3<int> get_catalog_size() const override;
    int get_height_type() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    void set_secondary_colors(const refcount_ptr<object_color>& old_color,
                              const refcount_ptr<object_color>& new_color) override;
    std::string get_qtx_group_code() const override;
    bool has_secondary_color() const override;
    std::string get_secondary_color_name() const override;
    bool is_secondary_color_primitive(const primitives::basic_object* primitive) const override;

    // The free depth at its height in the reference module; false below the
    // line's shoe-shelf depth.
    virtual bool fit_depth(sized_object* placed, vector3<int>& size, object* reference);

private:
    primitives::box m_board;
    primitives::path_extrusion m_lip;
};

// The newer shoe rack: two side panels with a front bar and seven bars.
class shoe_rack_new : public interior_object
{
public:
    explicit shoe_rack_new(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<shoe_rack_new, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_SHOE_RACK_NEW".
    std::string get_display_name() const override;
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The free width (at least 400 mm, D-778) and depth.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    void set_secondary_colors(const refcount_ptr<object_color>& old_color,
                              const refcount_ptr<object_color>& new_color) override;
    std::string get_qtx_group_code() const override;
    bool has_secondary_color() const override;
    std::string get_secondary_color_name() const override;
    bool is_secondary_color_primitive(const primitives::basic_object* primitive) const override;

    // At least 400 mm.
    virtual bool accepts_module_depth(int depth) const;

    // The seven bars, "bar1" to "bar7".
    std::vector<const primitives::cylinder*> get_bars() const;
    const primitives::cylinder& get_front_bar() const { return m_front_bar; }

private:
    // The front bar and the seven bars.
    std::vector<primitives::cylinder*> get_bars_mutable();

    primitives::box m_left_side;
    primitives::box m_right_side;
    primitives::cylinder m_front_bar;
    std::array<primitives::cylinder, 7> m_bars;
};

class separation;
class variable_size_pullshelf;

// A shoe rack: two side boards with chrome bars, fixed (type 0) or
// extendible on rails (type 1), standing on a shelf (beside separations it
// adds where nothing bounds it) or on a variable pull shelf.
class shoe_rack : public interior_object
{
public:
    explicit shoe_rack(translation_repository* repository);

    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "type" (0 or 1; without it 0).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<shoe_rack, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_SHOE_RACK" or "ODN_SHOE_RACK_EXTENDIBLE"; on a pull shelf of
    // variant 2, 3 or 4 its own text.
    std::string get_display_name() const override;
    // On a pull shelf the pull shelf's collision parent.
    object* get_collision_parent() override;
    object* get_collision_parent(object* placed) override;
    bool supports_placebox_collision_parent() const override;
    void calc_env_dependencies() override;
    // The rack on rails (type 1) is pulled out by its depth; the plain one stays.
    int get_pull_out_reach() const override { return m_type == 1 ? get_size().z : 0; }
    bool adapt_size(vector3<int>& size) override;
    // Separations where its edges are open; on a pull shelf placed as it is.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    void set_secondary_colors(const refcount_ptr<object_color>& old_color,
                              const refcount_ptr<object_color>& new_color) override;
    std::string get_qtx_group_code() const override;
    bool has_secondary_color() const override;
    std::string get_secondary_color_name() const override;
    bool is_secondary_color_primitive(const primitives::basic_object* primitive) const override;

    // A line part of the kind shoe_rack (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::shoe_rack || interior_object::is_line_part(kind);
    }

    // ---- Virtual operations, in slot order ----

    // The type stored under "type": 0 fixed, 1 extendible.
    virtual int get_type() const;
    virtual void set_type(int type);
    // Leaves the depth unchanged; at least 400 mm (the module resize
    // visitor keeps the rack by it, D-172).
    virtual bool accepts_module_depth(int& depth) const;
    // The highest shelf child of the module under the point (x inclusive, y
    // at or below); the first met on equal y.
    virtual shelf* find_supporting_shelf(const vector3<int>& point, const object* module) const;
    // Whether the left (0) or right (1) edge of the box meets the module's
    // inner side or a separation.
    virtual bool is_edge_supported(int side, const vector3<int>& position, const vector3<int>& size,
                                   const object* module) const;
    // Moves point.x onto the nearest inner side or separation face within
    // 50 mm; the module or the separation, null when none is that near.
    virtual object* snap_to_separation(vector3<int>& point, const object* module) const;
    // A separation at the position in its walled module.
    virtual void add_separation(const vector3<int>& position);

    const std::vector<primitives::cylinder>& get_bars() const { return m_bars; }

private:
    // The pull shelf it stands on, or null.
    variable_size_pullshelf* get_pull_shelf() const;

    int m_type = 0;
    primitives::box m_left_side;
    primitives::box m_right_side;
    std::vector<primitives::cylinder> m_bars;
    std::array<primitives::line, 4> m_marks;
};

// A shoe rack on its own bottom board, 503 or 600 mm deep.
class shoe_rack_shelf : public interior_object
{
public:
    explicit shoe_rack_shelf(translation_repository* repository);

    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<shoe_rack_shelf, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name and "ODN_SHOE_RACK_SHELF".
    std::string get_display_name() const override;
    void calc_env_dependencies() override;
    // Pulled out by its own depth, as its blocking check tests.
    int get_pull_out_reach() const override { return get_size().z; }
    bool adapt_size(vector3<int>& size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // The largest allowed depth (503 or 600 mm) not above the depth; false
    // when none fits (D-779).
    virtual bool snap_depth(int& depth) const;

private:
    primitives::box m_left_side;
    primitives::box m_right_side;
    primitives::box m_shelf;
    std::vector<primitives::cylinder> m_bars;
    std::array<primitives::line, 4> m_marks;
};


// ---- Under-shelf fittings and the trouser carousel ----
//
// Sources in fitting_under_shelf.cpp.

inline const vector3<int> pants_caroussel_size(4300, 750, 4300);
inline const vector3<int> shelf_pants_rack_size(6500, 6150, 4700);
inline const vector3<int> wire_part_holder_size(5300, 4680, 5150);
inline const vector3<int> pullout_rod_size(480, 1700, 4800);

// A part of one fixed size hung under the nearest shelf above the pointer,
// centred on it (from its own corner while it carries
// "FLAG_MEASUREMENTS_NOT_FROM_CURSOR"), flush with the module's front.
class under_shelf_object : public interior_object
{
public:
    explicit under_shelf_object(translation_repository* repository);

    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<under_shelf_object, interior_object>(*this, v, go_up);
    }
    // The translation of "ODN_PANTS_RACK_CHROME".
    std::string get_display_name() const override;
    // The fixed size.
    bool adapt_size(vector3<int>& size) override;
    // Normalised and placed; under a shelf it takes the shelf's line.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // False outside a walled module, without a shelf at or above the point,
    // off the shelf's left end or past the module's inner range, or deeper
    // than the module.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The fixed size; true.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // 1: the placing tool hangs it.
    int uses_hanging_add_handler() const override;

    virtual vector3<int> get_fixed_size() const = 0;

protected:
    under_shelf_object(const under_shelf_object&) = default;
};

// A chrome trouser rack under a shelf, with three pairs of trousers.
class shelf_pants_rack : public under_shelf_object
{
public:
    explicit shelf_pants_rack(translation_repository* repository);

    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<shelf_pants_rack, under_shelf_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    void calc_env_dependencies() override;
    // Pulled out by its own depth, as its blocking check tests.
    int get_pull_out_reach() const override { return get_size().z; }
    // "I005"; empty when its line lists no article codes.
    std::string get_qtx_group_code() const override;
    vector3<int> get_fixed_size() const override;

    const std::array<primitives::cylinder, 8>& get_left_bars() const { return m_left_bars; }
    const std::array<primitives::pants_shape, 3>& get_trousers() const { return m_trousers; }

private:
    primitives::box m_holder;
    std::array<primitives::cylinder, 8> m_left_bars;
    std::array<primitives::cylinder, 8> m_right_bars;
    std::array<primitives::pants_shape, 3> m_trousers;
};

// A turnable pin under a shelf that carries one hanger.
class turnable_pin : public under_shelf_object, public hanger_carrier
{
public:
    explicit turnable_pin(translation_repository* repository);

    // Any colour becomes the catalogue default of "STD_ALU".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // Its geometry is laid once, in the constructor.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<turnable_pin, under_shelf_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The translation of "ACC_TURNABLE_PIN".
    std::string get_display_name() const override;
    // Clothes hangers.
    bool accept_object(object* o) override;
    void calc_env_dependencies() override;
    // Pulled out by its own depth, as its blocking check tests.
    int get_pull_out_reach() const override { return get_size().z; }
    // "I005".
    std::string get_qtx_group_code() const override;
    // 1060 x 500 x 1060.
    vector3<int> get_fixed_size() const override;

    bool get_hanger_offset(vector3<int>& position) override;
    bool get_hanger_span(const vector3<int>& position, vector3<int>& size) override;
    // 1.
    int get_default_hanger_amount() const override;

private:
    primitives::cylinder m_plate;
    primitives::cylinder m_stem;
    primitives::cylinder m_pin;
    primitives::cone m_tip;
};

// A pull-out rod under a shelf along the module's depth: 330, 380 or 480 mm
// by the module's part depth.
class pullout_rod : public interior_object, public hanger_carrier
{
public:
    explicit pullout_rod(translation_repository* repository);

    // Any colour becomes the catalogue default of "STD_ALU".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pullout_rod, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The translation of "ODN_PULLOUT_ROD".
    std::string get_display_name() const override;
    // Clothes hangers.
    bool accept_object(object* o) override;
    void calc_env_dependencies() override;
    // Pulled out by its own depth, as its blocking check tests.
    int get_pull_out_reach() const override { return get_size().z; }
    // Any size.
    bool adapt_size(vector3<int>& size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I006".
    std::string get_qtx_group_code() const override;

    bool get_hanger_offset(vector3<int>& position) override;
    bool get_hanger_span(const vector3<int>& position, vector3<int>& size) override;
    // 270.
    double get_hanger_rotation() const override;

    // -1 below 3300; else 3300, 3800 or 4800, the largest not above the depth.
    static int snap_depth(int depth);

private:
    primitives::box m_carriage;
    primitives::path_extrusion m_front_hanger;
    primitives::path_extrusion m_back_hanger;
    primitives::path_extrusion m_rail;
};

// A trouser carousel: a pole with eight arms fanned over a quarter turn,
// under a shelf in a back corner of its module.
class pants_caroussel : public interior_object
{
public:
    explicit pants_caroussel(translation_repository* repository);

    // Any colour becomes the catalogue default of "qrv_pants_rack".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // It fans out from the back corner of the half of the module's inner
    // range its middle lies in (the middle itself: the right, D-958).
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pants_caroussel, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name, a blank and "ODN_PANTS_CAROUSSEL".
    std::string get_display_name() const override;
    void calc_env_dependencies() override;
    // Pulled out by its own depth, as its blocking check tests.
    int get_pull_out_reach() const override { return get_size().z; }
    bool adapt_size(vector3<int>& size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Under the shelf above the pointer, inside the inner range, at the
    // module's front (D-959).
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The fixed size; false in a module narrower than 430 mm.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::cylinder& get_pole() const { return m_pole; }
    const std::array<primitives::cylinder, 8>& get_arms() const { return m_arms; }

private:
    primitives::cylinder m_pole;
    std::array<primitives::cylinder, 8> m_arms;
};

// The fittings that the conflict visitors judge by their class alone: each
// accepts visitors as its own class (D-441).


// ---- Side-mounted and Servetto pull-outs ----
//
// Sources in fitting_side_mounted.cpp. They hang on the
// left or right inner side of a walled module (or on a leg of a corner
// module), at its front, with their lower edge one board below a level of
// the module's part raster; their size is their kind's fixed size.

// The default sizes of the Servetto tie and trouser racks; the tie rack's
// depth is the rail length of every Servetto pull-out.
inline const vector3<int> servetto_tie_rack_size(800, 850, 5000);
inline const vector3<int> servetto_pants_rack_size(760, 2150, 5000);
inline constexpr char ERR_OTHER_OBJECT_BLOCKING[] = "ERR_OTHER_OBJECT_BLOCKING";

// A part fixed to one inner side of its module: on the left side while
// `reversed` is false, on the right while true (saved as "reversed"; only
// placing and reading change it).
class wall_mounted_object : public interior_object
{
public:
    explicit wall_mounted_object(translation_repository* repository);

    // "reversed" (a missing or malformed value: false, D-952).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<wall_mounted_object, interior_object>(*this, v, go_up);
    }
    // "_generic wall mounhted object"; every kind answers its own.
    std::string get_display_name() const override;
    // The kind's fixed size.
    bool adapt_size(vector3<int>& size) override;
    // Normalised, placed, and the policy of a module parent taken.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The nearer inner side of a plain module (the exact middle counts as
    // right), or the leg of a corner module its rotation faces (90 degrees
    // within a thousandth, D-950); at the front, one board below a raster
    // level. False outside a walled module, when the inner width is below
    // the size plus the extra width, the module too shallow, the raster
    // without a level or the leg shorter than its shift depth.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The fixed size; true in any module.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    virtual vector3<int> get_default_size() const = 0;
    // Width that must stay free beside the part; 0.
    virtual int get_extra_width() const;
    virtual bool is_reversed() const;

protected:
    wall_mounted_object(const wall_mounted_object&) = default;

private:
    bool m_reversed = false;
};

// A panel with five hooks: a rail along the depth and hooks bent in a half
// circle (radius 195 at the fixed width) spread from 300 to depth - 300.
class wall_hooks : public wall_mounted_object
{
public:
    explicit wall_hooks(translation_repository* repository);

    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<wall_hooks, wall_mounted_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The translation of "ACC_PANEL_HOOKS".
    std::string get_display_name() const override;
    void calc_env_dependencies() override;
    // "I005".
    std::string get_qtx_group_code() const override;
    // 450 x 480 x 3500.
    vector3<int> get_default_size() const override;

    const primitives::box& get_rail() const { return m_rail; }
    const std::array<primitives::path_extrusion, 5>& get_hooks() const { return m_hooks; }
    // The radius of the hooks' bend.
    static int get_hook_radius();

private:
    primitives::box m_rail;
    std::array<primitives::path_extrusion, 5> m_hooks;
};

// A pull-out tie rack: a rail profile with a bracket, two stops, a wire
// loop and 17 pegs.
class tie_rack_2 : public wall_mounted_object
{
public:
    explicit tie_rack_2(translation_repository* repository);

    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<tie_rack_2, wall_mounted_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The translation of "ACC_TIE_RACK_PULL".
    std::string get_display_name() const override;
    // "ERR_OBJECT_BLOCKED" when the 400 mm in front of it are not free.
    void calc_env_dependencies() override;
    // The 400 mm it is pulled forward.
    int get_pull_out_reach() const override;
    // "I005".
    std::string get_qtx_group_code() const override;
    // 1150 x 930 x 5400.
    vector3<int> get_default_size() const override;

    const std::array<primitives::cylinder, 17>& get_pegs() const { return m_pegs; }
    const primitives::path_extrusion& get_profile() const { return m_profile; }

private:
    primitives::box m_bracket;
    primitives::path_extrusion m_profile;
    primitives::path_extrusion m_loop;
    std::array<primitives::cylinder, 2> m_stops;
    std::array<primitives::cylinder, 17> m_pegs;
};

// A pull-out trouser holder: ten bars under a runner, with two pairs of
// trousers hung on them.
class pants_rack_2 : public wall_mounted_object
{
public:
    explicit pants_rack_2(translation_repository* repository);

    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pants_rack_2, wall_mounted_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The translation of "ACC_TROUSER_HOLDER_PULL".
    std::string get_display_name() const override;
    // "ERR_OBJECT_BLOCKED" (400 mm in front), then "ERR_OTHER_OBJECT_BLOCKING"
    // (state 4) in a parent narrower than the holder.
    // The 400 mm it is pulled forward.
    int get_pull_out_reach() const override;
    void calc_env_dependencies() override;
    // "I005".
    std::string get_qtx_group_code() const override;
    // 4770 x 6300 x 5050.
    vector3<int> get_default_size() const override;
    // 230.
    int get_extra_width() const override;

    const std::array<primitives::cylinder, 10>& get_bars() const { return m_bars; }
    const std::array<primitives::pants_shape, 2>& get_trousers() const { return m_trousers; }

private:
    primitives::box m_side_plate;
    primitives::box m_runner;
    primitives::box m_carrier;
    std::array<primitives::cylinder, 10> m_bars;
    std::array<primitives::pants_shape, 2> m_trousers;
};

// A small pull-out of the supplier Servetto: a mounting plate and a rail on
// a module side, with an optional thickener (110 wide) between side and
// plate (saved as "has_thickener").
class small_servetto_extendable : public interior_object
{
public:
    explicit small_servetto_extendable(translation_repository* repository);

    void do_publish(unsigned flags) override;
    // "has_thickener" (missing or malformed: false, D-952).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<small_servetto_extendable, interior_object>(*this, v, go_up);
    }
    // "ERR_OBJECT_BLOCKED" when the room in front as deep as the part, less
    // the thickener on its mounting side, is not free.
    void calc_env_dependencies() override;
    // Pulled out by its depth; a thickener on its mounting side narrows the room.
    int get_pull_out_reach() const override { return get_size().z; }
    std::pair<int, int> get_pull_out_insets() const override;
    // The default size widened by the thickener.
    bool adapt_size(vector3<int>& size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The nearer inner side of a plain module, a corner module's leg by the
    // rotation; at the front, one board below a raster level; false outside
    // a walled module, without a raster level or in a module too shallow.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The default size widened by the thickener; true in any module.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    virtual vector3<int> get_default_size() const = 0;

    bool has_thickener() const { return m_has_thickener; }
    // 110 with the thickener, else 0.
    int get_thickener_width() const;
    // The plate and the rail: 210.
    int get_mount_width() const;
    // Switches the thickener and places the part again at its side, at its
    // height; where the placing refuses it stays where it was (D-951).
    void set_has_thickener(bool on);
    // Whether it hangs on its module's left side (its middle left of the
    // middle of the inner range); true outside a walled module.
    bool is_mounted_left() const;

    const primitives::box& get_plate() const { return m_plate; }
    const primitives::box& get_rail() const { return m_rail; }
    const primitives::box& get_thickener() const { return m_thickener; }

protected:
    small_servetto_extendable(const small_servetto_extendable&) = default;
    // The plate, the rail and the thickener.
    primitives::box& plate() { return m_plate; }
    primitives::box& rail() { return m_rail; }

private:
    bool m_has_thickener = false;
    primitives::box m_plate;
    primitives::box m_rail;
    primitives::box m_thickener;
};

// The Servetto tie rack: eight bars across.
class tie_rack : public small_servetto_extendable
{
public:
    explicit tie_rack(translation_repository* repository);

    // Any colour becomes the catalogue default of "qrv_tie_rack".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<tie_rack, small_servetto_extendable>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The translation of "ACC_SERVETTO_TIE_RACK_PULL".
    std::string get_display_name() const override;
    // "I005".
    std::string get_qtx_group_code() const override;
    vector3<int> get_default_size() const override;

    const std::array<primitives::cylinder, 8>& get_bars() const { return m_bars; }

protected:
    // The bars as long as a rack of that size (its width less the mount and 50) allows.
    tie_rack(translation_repository* repository, const vector3<int>& size);

private:
    std::array<primitives::cylinder, 8> m_bars;
};

// The Servetto trouser rack: four bars between two end boxes.
class pants_rack : public small_servetto_extendable
{
public:
    explicit pants_rack(translation_repository* repository);

    // Only colours of the group "qrv_pants_rack".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // The bars, end boxes, plate and rail take the colour; the thickener not.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pants_rack, small_servetto_extendable>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name, a blank and "ODN_PANTS_RACK".
    std::string get_display_name() const override;
    vector3<int> get_default_size() const override;

    const std::array<primitives::cylinder, 4>& get_bars() const { return m_bars; }
    const std::array<primitives::box, 2>& get_end_boxes() const { return m_ends; }

private:
    std::array<primitives::cylinder, 4> m_bars;
    std::array<primitives::box, 2> m_ends;
};

} // namespace zel
