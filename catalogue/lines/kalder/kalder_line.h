// The Kalder upright system: a free-standing run of modules that hang between
// 300 x 300 aluminium uprights standing on the floor. An upright is fixed
// between floor and ceiling (connection type 1) or stands on the floor and is
// tied to the wall behind it (type 2); it decides which from the room heights
// at its corners, the sloped ceiling above it and the distance to the wall
// behind it, which the wall probe measures, and adds the back-wall connectors
// it needs. A module fills itself by its line's board thickness; its shelves,
// its bottom plate on four feet and the top panel over the upright heads are
// the line's boards. The classes of the corner module and the accessories
// (glass shelves, rods, baskets, drawer box, drawer block, trolley, lift, shoe
// rack) are declared here with their type ids; the accessories' own rules
// come with their step.
//
// Lengths are tenths of a millimetre; x runs along the run, y up, z = 0 at
// the back and z = depth at the front. Defined in kalder_probe.cpp (the wall
// probe), kalder_interior.cpp (interior, module), kalder_upright.cpp (the
// upright) and kalder_parts.cpp (boards, connector, foot, side panel and the
// accessories).
#pragma once

#include "catalogue/grips/grip_holder.h"
#include "catalogue/part_base/wall_placing.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/shapes/undercarriages.h"
#include "catalogue/shapes/wire_drawer_shape.h"
#include "graphics/color.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/custom.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/path_extrusion.h"

#include <limits>
#include <string>
#include <vector>

namespace zel {

class object_space;
class sized_object;
class Kalder_backwall_connector;
class Kalder_module_side;

// The plain Kalder policy, whose side thickness and front inset every Kalder
// module measures from; null while the policies are not built.
const interior_info* plain_kalder_policy();

// ---- The wall probe ----

// How far the wall behind an object is: the distance from the object's front
// corners back along its side lines to the nearest wall (a sloped wall where
// its slope is at the height) or wall obstacle reaching the height. The
// distance is 2147483647.0 while nothing was found: a mark, no length, that
// callers ask `found` about before they reckon with the distance.
struct wall_probe_result
{
    bool found = false;
    double distance = 2147483647.0;
};
wall_probe_result probe_wall_distance(const sized_object& object, const object_space& space, int height);

// The error of an upright that cannot be held (under a slope or in a room
// higher than the line allows, with no wall within reach) and of a
// connector that no longer reaches the wall.
inline constexpr char ERR_KALDER_NOT_FIXED[] = "ERR_KALDER_NOT_FIXED";
inline constexpr char ERR_KALDER_CONNECTOR_WALL[] = "ERR_KALDER_CONNECTOR_WALL";

// The brush of every bottom plate's feet: grey 192, reflection 0.3, shininess 64.
const graphics::color& kalder_foot_color();

// ---- Interior ----

class Kalder_interior : public walled_interior
{
public:
    explicit Kalder_interior(translation_repository* repository);
    // With the line's policy and its default colour.
    Kalder_interior(translation_repository* repository, const interior_info* policy);

    object* do_clone() const override;
    // "preferred_connect" after the walled interior's keys (0 when missing
    // or out of 0 … 2, told).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_interior, walled_interior>(*this, v, go_up);
    }
    std::string class_id() const override;
    // (width / 2, height / 2, 0).
    vector3<double> get_default_camorientpos_local(int view_position) const override;
    // In front of the deepest Kalder module (its depth + 300); z -300 from view position 1.
    vector3<double> get_default_campos_local(int view_position) const override;
    // The walled interior's, and Kalder modules, uprights, top panels and trolleys.
    bool accept_object(object* o) override;
    // A top panel goes at once; the rest by the walled rule.
    bool delete_child(object* child) override;
    // The walled interior's layout, then every Kalder module's default filling.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Of each upright's back-wall connectors the first is not listed, the others are.
    void update_listed_parts() override;
    // Two Kalder runs that meet at a right angle are joined by one Kalder corner module.
    void on_modules_changed() override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    // The walled interior's rule (its refusal stands), a floor-to-wall run no
    // higher than the room (and 23610 unless precise), at least 2500 deep.
    bool adapt_interior_size(sized_object* positioned, vector3<int>& size) override;
    module* create_module(int index) override;
    module_side* create_module_side() override;

    virtual module* add_module();

    // 0 none chosen, 1 floor to ceiling, 2 floor to wall. Setting it changes
    // nothing else; the uprights that follow it are checked again.
    int get_preferred_connect() const { return m_preferred_connect; }
    void set_preferred_connect(int connect);

    // The floor-to-wall height limit of a run that is not placed precisely.
    static constexpr int max_floor_to_wall_height = 23610;
    static constexpr int min_depth = 2500;

private:
    int m_preferred_connect = 0;
};

// ---- Module ----

class Kalder_module : public line_module_parts<walled_module>
{
public:
    // 4620 x 25000 x 4740, no policy.
    explicit Kalder_module(translation_repository* repository);
    // The policy, its default colour, then 4620 x 25000 x 4740 through the setters.
    Kalder_module(translation_repository* repository, const interior_info* policy);

    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_module, walled_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The Kalder parts, the variable drawer box and the Vintra variable interior only.
    bool accept_object(object* o) override;
    // (300, 0, 0): the upright's thickness, whatever the policy.
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    // The smallest ceiling over the footprint widened by the uprights.
    int adapt_to_parent_interior(const vector3<int>& size) override;
    // The default filling.
    void fill(int room_height, bool with_back_panel) override;
    // The top shelf's level: the uprights' usable height less the board; 0 without policy.
    int get_max_height(int room_height) const override;
    // A Kalder shelf, as deep as the module less the plain Kalder front inset.
    shelf* create_shelf() override;

    // 38 mm: a bottom plate, the top shelf and a fixed ladder; otherwise the
    // standard filling with a bottom plate for the shelf at the base height.
    virtual void fill_default(int ignored, int room_height);
    // The nearer wall distance of the two uprights; 2147483647 when none is measured.
    virtual int get_wall_distance() const;

    // The smaller usable height of the two uprights (the module's height for a missing one).
    int get_usable_upright_height() const;
    // A bottom plate at (0, 0, back), sized by its placing rule.
    void add_bottom_plate(int back);
    // The levels of the 38 mm ladder.
    static constexpr int ladder_levels[] = {4950, 8950, 12950, 16700, 20630, 24470};
};

// The module's resize: the walled module's, and whether a part still fits
// below the uprights.
class Kalder_resize_visitor : public walled_module_resize_visitor
{
public:
    virtual bool fits_below_uprights(const sized_object& part) const;
};

// ---- Upright ----

class Kalder_module_side : public module_side
{
public:
    explicit Kalder_module_side(translation_repository* repository);
    Kalder_module_side(const Kalder_module_side& other);

    // Inside a Kalder run z is 2900 - D (runs deeper than 4000) or (run depth - D) / 2.
    bool adapt_position(vector3<int>& position, int step) override;
    // A real move re-adapts the connectors.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    // The shapes take the colour; the run and the linked parts follow.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "connect_type", "preferred_connect", "height_adjust_type",
    // "check_second_connector" after the module side's keys.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_module_side, module_side>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The policy's name, the connection and the adjuster (and the slope).
    std::string get_display_name() const override;
    // The sized object's message: a profile post has no notches to tell.
    std::string get_status_msg() const override;
    // Connectors, support feet and the profile parts.
    bool accept_object(object* o) override;
    // The only connector of a floor-to-wall upright stays.
    bool delete_child(object* child) override;
    // The connection decision; the upright then listens to the colour of the
    // other uprights of its run and of the runs joined to it by a corner.
    void calc_env_dependencies() override;
    // A linked upright's colour change is taken unless this upright is
    // colouring its own run; then the object's own handling.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // Growing above 25000 asks for a second connector.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Takes the run's preferred connection when it has none, then the side's placing.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // "I012".
    std::string get_qtx_article_code() const override;
    // The upright's size rule.
    bool adapt_side_size(sized_object* sized, vector3<int>& size, object* target) override;
    // An upright stands in its run, not between board neighbours: its own position rule.
    bool adapt_side_position(sized_object* placed, vector3<int>& position, object* target) override;
    // Its height is its own (the connection decision), not the taller neighbour's.
    void update_height() override;
    // No slope cuts.
    bool accepts_side_slopes() const override;

    // 1 floor to ceiling, 2 floor to wall.
    virtual int get_connect_type() const { return m_connect_type; }
    // 0 standard, 1 luxury.
    virtual int get_height_adjust_type() const { return m_height_adjust_type; }
    virtual int get_depth_position() const;

    // Stores the type and rebuilds the shapes.
    void set_connect_type(int type);
    int get_preferred_connect() const { return m_preferred_connect; }
    // Changes nothing else; the next environment pass decides again.
    void set_preferred_connect(int connect);
    bool has_sloped_wall_connector() const { return m_sloped_wall_connector; }
    bool has_sideways_slope() const { return m_sideways_slope; }
    bool needs_second_connector() const { return m_check_second_connector; }
    double get_slope_angle() const { return m_slope_angle; }
    // H - 300 floor to wall, H - 250 otherwise.
    int get_usable_height() const;
    // The height the wall probe measures at.
    int get_probe_height() const;
    // The gap between the back face and the wall (its position z without a wall).
    int get_backwall_distance() const;
    int get_backwall_distance_at(int height) const;
    // Every connector placed and sized again.
    void readapt_connectors();
    // The nearest Kalder run among the ancestors, or null.
    Kalder_interior* find_kalder_interior() const;
    // The upright's run and the Kalder runs joined to it by a corner module
    // (empty without a run).
    std::vector<Kalder_interior*> linked_runs() const;
    // The post's section (28 points in the x-z plane, y 0), reversed.
    std::vector<vector3<double>> build_base_profile() const;

    const primitives::path_extrusion& get_post() const { return m_post; }
    const primitives::path_extrusion& get_wall_plate() const { return m_wall_plate; }
    const primitives::box& get_top_block() const { return m_top_block; }
    const primitives::box& get_foot_block() const { return m_foot_block; }
    const primitives::cylinder& get_top_adjuster() const { return m_top; }
    const primitives::cylinder& get_foot_adjuster() const { return m_foot; }

    static constexpr int second_connector_height = 25000;
    static constexpr int max_wall_distance = 2900;

private:
    void name_primitives();
    // Registers on the colour messages of the linked runs' other uprights.
    void listen_to_linked_uprights();
    // Adds one connector at the height, placed and sized through its rules.
    void add_connector_at(int height);

    int m_connect_type = 1;
    int m_preferred_connect = 0;
    int m_height_adjust_type = 0;
    bool m_check_second_connector = false;
    bool m_sloped_wall_connector = false;
    bool m_sideways_slope = false;
    double m_slope_angle = 0.0;
    int m_slope_room_height = 0;
    // Set while the colour spreads from this upright.
    bool m_spreading_color = false;
    primitives::path_extrusion m_post;
    primitives::path_extrusion m_wall_plate;
    primitives::box m_top_block;
    primitives::box m_foot_block;
    primitives::cylinder m_foot;
    primitives::cylinder m_foot_screw;
    primitives::cylinder m_top;
    primitives::cylinder m_top_screw;
};

// ---- Boards ----

class Kalder_shelf : public shelf
{
public:
    explicit Kalder_shelf(translation_repository* repository);

    object* do_clone() const override;
    // "glass_clamps" after the shelf's keys (false when missing).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override { return accept_as<Kalder_shelf, shelf>(*this, v, go_up); }
    std::string class_id() const override;
    // No rods and lights; the shelf's children and the Kalder under-shelf parts.
    bool accept_object(object* o) override;
    // Marked for deletion above the module's top-shelf level.
    void calc_env_dependencies() override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    bool is_construction_shelf() const override { return false; }
    bool is_bottom_shelf() const override { return false; }
    bool is_plain_shelf() const override { return true; }

    bool has_glass_clamps() const { return m_glass_clamps; }
    void set_glass_clamps(bool value) { m_glass_clamps = value; }

    // The depth of a Kalder shelf for a module: its own once placed, else the
    // frame's part depth (or the module's depth) less the front inset.
    static int get_part_depth(const shelf& s, const walled_module& m, int front_inset);
    // The part depth picked in the Kalder frame; -1: none picked.
    static int part_depth;
    static constexpr int standard_part_depth = -1;

private:
    bool m_glass_clamps = false;
};

// A Kalder shelf on four 600 x 300 x 600 feet, standing on the floor of its module.
class Kalder_bottom_plate : public Kalder_shelf
{
public:
    explicit Kalder_bottom_plate(translation_repository* repository);
    Kalder_bottom_plate(const Kalder_bottom_plate& other);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // Shows only an error of its own.
    const object* get_shown_error_holder() const override { return nullptr; }
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_bottom_plate, Kalder_shelf>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    void calc_env_dependencies() override {}
    // The plate and its feet: the policy's board + 300 (D-105).
    bool adapt_size(vector3<int>& size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // Its height (board and feet).
    int get_thickness() const override;

    const primitives::box& get_plate() const { return m_plate; }
    primitives::undercarriage_standing_2& get_feet() { return m_feet; }

    static constexpr int feet_height = 300;

private:
    primitives::box m_plate;
    primitives::undercarriage_standing_2 m_feet;
};

// The L-shaped bottom plate of a Kalder corner module, 350 over the board.
class Kalder_corner_bottom_plate : public corner_shelf
{
public:
    explicit Kalder_corner_bottom_plate(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_corner_bottom_plate, corner_shelf>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // Its sub-shelves are Kalder sub-plates on feet.
    corner_sub_shelf_short* new_short_sub_shelf() const override;
    corner_sub_shelf_long* new_long_sub_shelf() const override;
};

// The two boards of the corner bottom plate, each on four feet.
template <class Base> class Kalder_corner_sub_plate : public Base
{
public:
    Kalder_corner_sub_plate(translation_repository* repository, const std::string& name, const std::string& key);
    Kalder_corner_sub_plate(const Kalder_corner_sub_plate& other);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void do_publish(unsigned flags) override;
    // Without an error of its own it shows its corner module's.
    const object* get_shown_error_holder() const override;
    void recalc_primitives() override;
    std::string get_display_name() const override;
    // Only clears the error state.
    void calc_env_dependencies() override;

private:
    std::string m_key;
    primitives::box m_body;
    primitives::undercarriage_standing_2 m_feet;
};

class Kalder_corner_sub_bottom_plate_short : public Kalder_corner_sub_plate<corner_sub_shelf_short>
{
public:
    explicit Kalder_corner_sub_bottom_plate_short(translation_repository* repository);
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_corner_sub_bottom_plate_short, corner_sub_shelf_short>(*this, v, go_up);
    }
    std::string class_id() const override;
};

class Kalder_corner_sub_bottom_plate_long : public Kalder_corner_sub_plate<corner_sub_shelf_long>
{
public:
    explicit Kalder_corner_sub_bottom_plate_long(translation_repository* repository);
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_corner_sub_bottom_plate_long, corner_sub_shelf_long>(*this, v, go_up);
    }
    std::string class_id() const override;
};

// The panel over the heads of the uprights of a run.
class Kalder_top_shelf : public interior_object
{
public:
    explicit Kalder_top_shelf(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_top_shelf, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Marked for deletion unless both ends meet uprights and it passes over
    // no floor-to-ceiling upright.
    void calc_env_dependencies() override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::box& get_box() const { return m_box; }

private:
    primitives::box m_box;
};

// ---- Connector, foot, side panel ----

// The rail that ties an upright to the wall behind it.
class Kalder_backwall_connector : public interior_object
{
public:
    explicit Kalder_backwall_connector(translation_repository* repository);

    // The connector follows its upright: the upright's own colour is always
    // taken (also one the line's profile colours would not give, as a white
    // upright read from a design); any other colour as the line decides.
    bool adapt_color(refcount_ptr<object_color>& color) override;

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "FLAG_LINK_COLOR_TO_PARENT" again.
    void on_xml_read(const version& application, const version& collection) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_backwall_connector, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // A connector that no longer reaches the wall: state 1, "ERR_KALDER_CONNECTOR_WALL".
    void calc_env_dependencies() override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // The rail's section in the x-y plane, 28 points.
    std::vector<vector3<double>> build_profile() const;
    const primitives::path_extrusion& get_rail() const { return m_rail; }
    const primitives::box& get_cap() const { return m_cap; }

    static constexpr int max_depth = 2600;

private:
    primitives::path_extrusion m_rail;
    primitives::path_extrusion m_wall_plate;
    primitives::box m_cap;
};

// The aluminium strut on the floor in front of an upright.
class Kalder_support_foot : public interior_object
{
public:
    explicit Kalder_support_foot(translation_repository* repository);

    // Always the "STD_ALU" colour.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_support_foot, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::path_extrusion& get_strut() const { return m_strut; }

private:
    primitives::path_extrusion m_strut;
};

class Kalder_drawer_box;

// The 22 mm board that closes the open side of a Kalder drawer box.
class Kalder_vertical_sidepanel : public interior_object
{
public:
    explicit Kalder_vertical_sidepanel(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_vertical_sidepanel, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::box& get_box() const { return m_box; }

private:
    primitives::box m_box;
};

// ---- Corner module and accessories (declared; their rules come with their step) ----

class Kalder_corner_module : public line_module_parts<corner_module>
{
public:
    // The Kalder 22 mm policy, 27800 high, 12000 standard width.
    explicit Kalder_corner_module(translation_repository* repository);
    Kalder_corner_module(translation_repository* repository, const interior_info* policy);
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_corner_module, corner_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    // A corner shelf going lowers the corner side to the next highest top.
    bool delete_child(object* child) override;
    module_resize_visitor* get_resize_visitor() override;
    // The corner module's fit, then the corner side's height.
    void fit_corner_under_slopes() override;
    // The corner side (and plinths where the line builds them), a corner
    // bottom plate on the floor, the top shelf and the raster between, all
    // at the plain shift depths.
    void build_corner_filling(int room_height) override;
    // 220, whatever the line and the extended corner side say.
    int get_corner_side_width() const override { return 220; }
    // Every corner side as high as the highest corner shelf's top (kept
    // when no shelf top is above the floor).
    void update_corner_side_heights();
};

// The Kalder corner module's resize: the line's corner resize, the corner
// side heights after a corner back panel, and the corner bottom plate
// refitted at the plain shift depths (deleted above the new height).
class Kalder_corner_resize_visitor : public line_corner_resize_visitor,
                                     public base_visitor<Kalder_corner_bottom_plate>
{
public:
    using line_corner_resize_visitor::visit;
    void visit(corner_backpanel& part) override;
    void visit(Kalder_corner_bottom_plate& part) override;
};

// The clear glass shelf, 10 mm, always the "STD_GLASS" colour and no wider
// than the line's glass-shelf limit.
class Kalder_glass_shelf : public Kalder_shelf
{
public:
    explicit Kalder_glass_shelf(translation_repository* repository);
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_glass_shelf, Kalder_shelf>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // The thickness stays the glass's.
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    static constexpr int thickness = 100;
};

// The single coloured glass shelf, 8 mm, at most 7000 wide, in the colours of
// "ALLOWED_KALDER_GLASS_SHELF_COLORS" once it has a line.
class Kalder_glass_shelf_colored : public Kalder_shelf
{
public:
    explicit Kalder_glass_shelf_colored(translation_repository* repository);
    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_glass_shelf_colored, Kalder_shelf>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    static constexpr int thickness = 80;
    static constexpr int max_width = 7000;
};

// The double-sided coloured glass shelf, 18 mm: a clear 10 mm core between
// two coloured 4 mm layers, at most 5030 deep.
class Kalder_glass_shelf_colored_dblside : public Kalder_shelf
{
public:
    explicit Kalder_glass_shelf_colored_dblside(translation_repository* repository);
    Kalder_glass_shelf_colored_dblside(const Kalder_glass_shelf_colored_dblside& other);
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // The layers take the colour; the core stays clear glass.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_glass_shelf_colored_dblside, Kalder_shelf>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    bool adapt_size(vector3<int>& size) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::box& get_upper_layer() const { return m_upper; }
    const primitives::box& get_lower_layer() const { return m_lower; }
    // The core: the shelf's body in "COL_STD_GLASS" when the catalogue has it.
    const primitives::fourway_sloped_box& get_core() const
    {
        return const_cast<Kalder_glass_shelf_colored_dblside*>(this)->body();
    }

    static constexpr int thickness = 180;
    static constexpr int layer = 40;
    static constexpr int max_depth = 5030;

private:
    void colour_core();

    primitives::box m_upper;
    primitives::box m_lower;
    refcount_ptr<object_color> m_core_color;
};

// The clothes rail between the two uprights of a module of a deep Kalder
// run, on two end brackets that widen towards the uprights.
class Kalder_rod : public rod
{
public:
    explicit Kalder_rod(translation_repository* repository);
    object* do_clone() const override;
    // The tube and the two brackets.
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override { return accept_as<Kalder_rod, rod>(*this, v, go_up); }
    std::string class_id() const override;
    // State 1 when the module's wall is nearer than the line's rod depth.
    void calc_env_dependencies() override;
    // 350 high and 300 deep, whatever is asked.
    bool adapt_size(vector3<int>& size) override;
    // Hung 350 down; the module's shelves in its area go and it takes the module's line.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Only in a module of a Kalder run deeper than 4000, centred on the uprights.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The rod's, never in a corner module.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I012"; empty when the line gives the rod no code.
    std::string get_qtx_article_code() const override;

    const primitives::extruded_polygon& get_left_bracket() const { return m_left_bracket; }
    const primitives::extruded_polygon& get_right_bracket() const { return m_right_bracket; }

    static constexpr int height = 350;
    static constexpr int depth = 300;
    static constexpr int bracket = 130;

private:
    primitives::extruded_polygon m_left_bracket;
    primitives::extruded_polygon m_right_bracket;
};

// A rail hung under a shelf; in a Kalder module centred on the uprights.
class Kalder_shelf_rod : public rod
{
public:
    explicit Kalder_shelf_rod(translation_repository* repository);
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override { return accept_as<Kalder_shelf_rod, rod>(*this, v, go_up); }
    std::string class_id() const override;
    std::string get_display_name() const override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
};

// What hangs under a Kalder shelf at one fixed size, always aluminium: left,
// centred or right by where it is dropped, flush with the shelf's back.
class Kalder_under_shelf_object : public under_shelf_object
{
public:
    using under_shelf_object::under_shelf_object;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_under_shelf_object, under_shelf_object>(*this, v, go_up);
    }
    // Any colour becomes the "STD_ALU" default.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // Marked for deletion once it sticks out of its shelf on the right.
    void calc_env_dependencies() override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    static constexpr int end_margin = 275;

protected:
    // The line's name and the translated key.
    std::string text_of(const std::string& key) const;
};

class Kalder_wire_basket : public Kalder_under_shelf_object
{
public:
    explicit Kalder_wire_basket(translation_repository* repository);
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_wire_basket, Kalder_under_shelf_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    vector3<int> get_fixed_size() const override { return {4350, 1850, 5000}; }

    const primitives::wire_drawer_shape& get_shape() const { return m_shape; }

private:
    primitives::wire_drawer_shape m_shape;
};

class Kalder_pants_rack : public Kalder_under_shelf_object
{
public:
    explicit Kalder_pants_rack(translation_repository* repository);
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_pants_rack, Kalder_under_shelf_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    vector3<int> get_fixed_size() const override { return {4350, 550, 5000}; }

    const primitives::cylinder& get_bar(int i) const { return m_bars[i]; }
    const primitives::box& get_back_rail() const { return m_back; }

private:
    primitives::box m_left;
    primitives::box m_right;
    primitives::box m_back;
    primitives::cylinder m_bars[4];
};

// The drawer box of the Kalder system: a drawer box that may close its open
// sides between the uprights with a vertical side panel on its left, its
// right or both, made and sized when it is placed. In a Kalder module of
// exactly one drawer-box width inside it takes the module's depth and the
// line's raster.
class Kalder_drawer_box : public drawer_box
{
public:
    // No side panels.
    explicit Kalder_drawer_box(translation_repository* repository);
    object* do_clone() const override;
    // The side flags again from the side panels among the children (they are not saved).
    void on_xml_read(const version& application, const version& collection) override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_drawer_box, drawer_box>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The drawer's, and its side panels.
    bool accept_object(object* o) override;
    // The size with the width of the box without its side panels.
    vector3<int> get_catalog_size() const override;
    // W less the side panels: the width the article is chosen by.
    int get_width_type() const override;
    // The drawer box's size; where the Kalder rule sizes the box (see
    // adapt_placing_size) its standard 3620 high, so that the height the
    // rule placed it with stays when it is sized again or read back.
    bool adapt_size(vector3<int>& size) override;
    // The drawer box's placing (sized again at its new place); then the side
    // panel of each flagged side (the one it has, or a new one) at that
    // side, as high as the box and as deep as get_side_panel_depth, flush
    // with the box's front.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // In a Kalder module one drawer-box width wide inside, without side
    // panels: on the line's raster, at the module's left and at its front
    // by the box's depth, unless it stands on a shelf (not a bottom plate)
    // right below; elsewhere the drawer box's rule.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // Refused on a Kalder bottom plate; in such a module without side
    // panels and not on a shelf right below: the module's inner width, the
    // standard 3620 high and the module's depth snapped; else the drawer box's rule.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // 220 on a side with a side panel, else 0.
    int get_left_side_thickness() const override;
    int get_right_side_thickness() const override;
    // The side panels' width off, the drawer box's width rule, the side panels' width back on.
    bool snap_width(int& width) const override;

    // The depth of the side panels: the box's, or the deeper of the shelf
    // below (not a bottom plate) and the shelf above (unless the box stands
    // on a bottom plate).
    virtual int get_side_panel_depth() const;

    void set_left_side_panel(bool on) { m_left = on; }
    void set_right_side_panel(bool on) { m_right = on; }
    bool has_left_side_panel() const { return m_left; }
    bool has_right_side_panel() const { return m_right; }
    // The first side panel of collect_side_panels at x 0 (left), at another x (right); null when none.
    Kalder_vertical_sidepanel* find_left_side_panel() const;
    Kalder_vertical_sidepanel* find_right_side_panel() const;
    // Every side panel among the children and their descendants, in child order.
    std::vector<Kalder_vertical_sidepanel*> collect_side_panels() const;
    // Left and right thickness: 0, 220 or 440.
    int get_side_panels_width() const;

private:
    // The Kalder rule's module: a Kalder module with a line, no side
    // panels, one drawer-box width wide inside; null otherwise.
    const walled_module* kalder_rule_module(const object* reference) const;
    // The Kalder rule sizes a box at this point of the reference: its
    // module, and no shelf (a bottom plate counts) right below the point.
    bool kalder_rule_sizes(const object* reference, const vector3<int>& at) const;

    bool m_left = false;
    bool m_right = false;
};

// The Kalder drawer block: two drawers of equal fronts (a gap of 40 between
// them) in one body of bottom, top, sides and back, 2950 high, hung between
// the uprights of a Kalder module: it takes the module's free width, its top
// on the line's part raster, its front on the usable depth's front line, a
// grip on each front. It reserves 320 above and below itself.
class Kalder_variable_size_drawerblock : public drawer, public grip_holder
{
public:
    // 5000 x 2950 x 4000, no line and no colour until placed.
    explicit Kalder_variable_size_drawerblock(translation_repository* repository);
    Kalder_variable_size_drawerblock(const Kalder_variable_size_drawerblock& other);
    Kalder_variable_size_drawerblock& operator=(const Kalder_variable_size_drawerblock&) = delete;

    // Red pens of width 2 on both fronts; back to their brushes' normal pens.
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    // Only in the group "KALDER_22_ALL".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // A grip dropped on it replaces its grips one for one.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    // The error box, then the fronts and the body.
    void do_publish(unsigned flags) override;
    // Its default grips after a design is read.
    void on_xml_read(const version& application, const version& collection) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_variable_size_drawerblock, drawer>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name and "ODN_VARIABLE_SIZE_DRAWER_BLOCK", then the material orientation.
    std::string get_display_name() const override;
    // "ODN_GRIP": the grip's name (and its error while it has one).
    std::string get_extra_text() const override;
    // Interior grips other than the push-to-open Zubor grip.
    bool accept_object(object* o) override;
    // Narrower than 4000 it goes; it keeps the module's inner width; the blocking check.
    void calc_env_dependencies() override;
    // The height is the block's height.
    bool adapt_size(vector3<int>& size) override;
    // The drawer's placing, the module's line, the default grips.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // In a walled module of the Kalder line: its top on the part raster, at
    // the left of the free range, its front on the front of the usable depth.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The free width at mid height (at least 4000, the same at its top and
    // bottom row), the module's depth held by the guider.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // 320 below and above it are kept free.
    bool adapt_conflict_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_conflict_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    bool use_extended_conflict_check() const override { return true; }
    collision_box get_bounding_collision_box() const override;
    std::vector<collision_box> get_collision_boxes() const override;
    // "I012"; empty with a line that has no article codes.
    std::string get_qtx_article_code() const override;

    // ---- Grip holder ----

    // calc_grip_position.
    bool adapt_grip_position(interior_grip* grip, vector3<int>& position, const vector3<int>& size,
                             sized_object* placing) override;
    interior_grip* get_grip() const override;

    // ---- Its own operations ----

    // Valid from 4000; a depth above 6000 becomes 6000.
    virtual bool snap_depth_to_guider(int& depth) const;
    virtual void on_colors_changed(const refcount_ptr<object_color>& a, const refcount_ptr<object_color>& b);
    virtual std::string get_material_orientation_text() const;
    virtual void set_block_height(int h) { m_block_height = h; }
    int get_block_height() const { return m_block_height; }
    // The point's height through the Kalder part raster (offset by the raster offset + 20).
    virtual bool snap_top_to_raster(const walled_module& module, vector3<int>& point) const;
    // Where the grip sits on the upper or lower front; false where it may not.
    virtual bool calc_grip_position(interior_grip* grip, vector3<int>& position, vector3<int>& size);
    // Every grip but the Munsel 500 handle.
    virtual bool accepts_grip(const interior_grip* grip) const;
    // A door's grip says it goes onto a door.
    std::string refusal_reason(const object& product) const override;
    // Two grips, one on each front: internal ones in a melamine colour, else knobs.
    virtual void create_default_grips();
    virtual void reposition_grips();
    // Whether its first grip is an internal one (the fronts are notched).
    bool has_internal_grip() const;
    // Internal grips on the lower front point up, the others down.
    void orient_internal_grips();

    static constexpr int standard_height = 2950;
    static constexpr int front_gap = 40;
    static constexpr int reserved = 320;

    const primitives::extruded_polygon& get_lower_front() const { return m_lower_front; }
    const primitives::extruded_polygon& get_upper_front() const { return m_upper_front; }
    const primitives::box& get_back() const { return m_back; }
    const primitives::box& get_bottom() const { return m_bottom; }
    const primitives::box& get_top() const { return m_top; }
    const primitives::box& get_left_side() const { return m_left_side; }
    const primitives::box& get_right_side() const { return m_right_side; }

private:
    // The free x-range at the point between the module's dividing parts.
    std::pair<int, int> free_range_at(const walled_module& module, const vector3<int>& point) const;

    int m_block_height = standard_height;
    primitives::extruded_polygon m_lower_front;
    primitives::extruded_polygon m_upper_front;
    primitives::box m_back;
    primitives::box m_bottom;
    primitives::box m_top;
    primitives::box m_left_side;
    primitives::box m_right_side;
    primitives::custom m_lower_grip_model;
    primitives::custom m_upper_grip_model;
};

// The Kalder trolley: an aluminium rack of four wire drawers on wheels that
// stands on the room floor, under or beside a Kalder run.
class Kalder_trolley : public interior_object
{
public:
    // 4500 x 9100 x 5000, the Kalder 22 mm line, "STD_ALU".
    explicit Kalder_trolley(translation_repository* repository);
    // Always the "STD_ALU" default.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The wire drawers and the wheels.
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_trolley, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    bool is_toplevel_objecttype() const override { return true; }
    std::string get_display_name() const override;
    // On the floor; never refused. While it follows the mouse in a room: it
    // turns to the wall it comes near (kept until it leaves that wall's
    // attraction), a point outside the room is pulled onto the nearest wall
    // within its length, the point stays on the room's free floor and, unless
    // placed precisely, is attracted by the walls and guides.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // Its own size.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // Every module side of the space, in the space's object order.
    virtual std::vector<module_side*> collect_module_sides(const object_space& space) const;

    const primitives::wire_drawer_shape& get_drawer(int k) const { return m_drawers[k]; }
    // The wall it turned to last while placed (not saved); null when none.
    const wall_binding& get_remembered_wall() const { return m_wall; }

private:
    primitives::wire_drawer_shape m_drawers[4];
    primitives::undercarriage_rolling m_wheels;
    wall_binding m_wall;
};

// The pull-down clothes rail between the uprights of a Kalder module; placed,
// it ties each upright without a back-wall connector to the wall.
class Kalder_lift : public lift
{
public:
    explicit Kalder_lift(translation_repository* repository);
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override { return accept_as<Kalder_lift, lift>(*this, v, go_up); }
    std::string class_id() const override;
    // Its own rod, grip, handle, anchors and poles (the lift's without thickeners).
    void recalc_primitives() override;
    // 8600 high and 2000 deep once it has a line.
    bool adapt_size(vector3<int>& size) override;
    // Marked for deletion outside its own widths (6000 ... 9440), not the lift's.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The lift's placing, then a connector on each upright that has none.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // In a Kalder module only: on the part raster, at the inner range's left,
    // centred on the uprights, in a module 6000 ... 9440 wide and 3050 deep.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The inner width held to 6000 ... 9440 (false when it was outside), hung 8600 down, 2000 deep.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    static constexpr int min_width = 6000;
    static constexpr int max_width = 9440;
    static constexpr int height = 8600;
    static constexpr int depth = 2000;
};

// A Kalder shoe rack of variable width: two aluminium bars on two moulded
// side pieces between the uprights of a module, facing the front (1) or the
// back (2); a front-and-back rack (3) becomes a front rack and a back rack
// 150 higher when it is placed.
class Kalder_shoerack_variable : public interior_object
{
public:
    explicit Kalder_shoerack_variable(translation_repository* repository, int place_side = 1);

    // Always the "STD_ALU" default.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "place_side" after the part's keys (1 when missing or out of 1 ... 3).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<Kalder_shoerack_variable, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // 300 high; a front-and-back rack adds its back rack to the module.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // In a Kalder module only: at the inner range's left, on the part
    // raster, centred on the uprights' mid-depth.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The module's inner width, 300 high (450 front and back), its own depth.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I012"; empty when the line gives it no code.
    std::string get_qtx_article_code() const override;

    virtual int get_place_side() const { return m_place_side; }
    void set_place_side(int side) { m_place_side = side; }

    const primitives::custom& get_side_piece(int i) const { return i == 0 ? m_left : m_right; }
    const primitives::cylinder& get_bar(int i) const { return i == 0 ? m_low_bar : m_high_bar; }

private:
    // The side piece's bounding box (mw, mh, md); zero while no mesh is filed.
    vector3<int> side_piece_size() const;

    int m_place_side = 1;
    primitives::custom m_left;
    primitives::custom m_right;
    primitives::cylinder m_low_bar;
    primitives::cylinder m_high_bar;
};

// Names the system knows as children of the Kalder parts; nothing builds them.
class Kalder_std_fixed_size : public interior_object
{
public:
    using interior_object::interior_object;
};
class Kalder_std_side_mounted : public interior_object
{
public:
    using interior_object::interior_object;
};
class Kalder_shelf_sidepanels : public interior_object
{
public:
    using interior_object::interior_object;
};
class Kalder_clothing_hooks : public interior_object
{
public:
    using interior_object::interior_object;
};
class Kalder_support_profile : public interior_object
{
public:
    using interior_object::interior_object;
};
class Kalder_stander_clipprofile : public interior_object
{
public:
    using interior_object::interior_object;
};
class Kalder_stander_lighting : public interior_object
{
public:
    using interior_object::interior_object;
};
class Kalder_rail_holder : public interior_object
{
public:
    using interior_object::interior_object;
};

} // namespace zel
