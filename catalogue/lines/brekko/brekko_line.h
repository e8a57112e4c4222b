// The Brekko wardrobe interior line: a Rundvik run whose standard modules are
// parted by blende modules (a side, a narrow module under a vertical blende
// with three connector shelves, a second side), with three ways of finishing
// the ends of the run; its modules in four roles, its corner module, its two
// side classes, the blendes that cover the modules' fronts and the connector
// shelves of the blende modules. The LED set and strip are declared here for
// the parts that test their class.
//
// Lengths are tenths of a millimetre; x runs along the run.
#pragma once

#include "catalogue/fittings/fitting_light_support.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/part_base/interior_object.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/path_extrusion.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zel {

class brekko_connector_shelf;

// Set on a Brekko module side while it is the outer side of a single-panel
// end (a blende module of type 1 on one side, no Brekko module on the other).
extern const char* const FLAG_SIDE_STD_BLENDE_ON_SIDE;

// The Brekko policy, or null while the policies are not built.
const interior_info* brekko_line_policy();

// The board thickness of a blende colour: 180, 190 or 220 by the colour
// groups "BREKKO_18MM", "BREKKO_19MM", "BREKKO_22MM" (tested in that order);
// 0 for an empty colour and for a colour in none of the groups.
int get_brekko_board_thickness(const refcount_ptr<object_color>& color);

// Marks every Brekko LED set and LED strip under the object for deletion.
void delete_brekko_led_lights(object* o);

// The width two ends of a run take together, (least, most), by end type:
// 0 (3820, 7820), 1 twice (1190 + t), anything else (0, 0).
std::pair<int, int> brekko_end_allowance(int end_type, int side_thickness);

// The width raster of a Brekko run that is not free-width: the signed width
// |w| snapped for end type, side thickness t and module width. `fits(low)`
// answers whether the room leaves the width low unchanged; `refused` is set
// when the width had to grow to low, the room cuts it and the run has fewer
// than two modules. A free-width run keeps any width above its least.
struct brekko_width_rule
{
    int end_type = 0;
    int side_thickness = 220;
    int module_width = 7860;
    bool free_width = false;
};
int snap_brekko_width(const brekko_width_rule& rule, int width, const std::function<bool(int)>& fits, bool& refused);

class brekko_interior : public Rundvik_interior
{
public:
    // End type and size variant 0, the Brekko policy and its default colour.
    explicit brekko_interior(translation_repository* repository);
    ~brekko_interior() override;

    object* do_clone() const override;
    // The walled-interior keys, then "size_variant" and "end_type" (0 when missing).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brekko_interior, Rundvik_interior>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Brekko modules, module sides and LED sets; the rest by the Rundvik rule.
    bool accept_object(object* o) override;
    // An LED set goes with every LED set and strip of the run.
    bool delete_child(object* child) override;
    // Standard modules parted by blende modules, the ends by end type.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    void on_modules_changed() override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    // A standard Brekko module of the run's depth and colour, as high as the
    // run less the module base height.
    module* create_module(int index) override;
    module_side* create_module_side() override;
    // The room height less the run's y position.
    int get_standard_height(const object* o, bool use_room_rule) const override;
    // In the middle of a standard module wide enough for two modules, a side,
    // a blende module and a second side.
    bool get_new_side_position(int x, int& position) const override;
    // Cuts the module at x: a side, a blende module, a side, then the rest.
    bool insert_side(int x, module_side* side) override;
    bool join_modules_at_side(module_side* side) override;
    // Merges two standard modules across the blende module between them.
    bool merge_modules(walled_module* left, walled_module* right) override;
    int get_max_backpanel_space(bool with_corners) const override;
    module* add_module() override;

    int get_end_type() const { return m_end_type; }
    void set_end_type(int type) { m_end_type = type; }
    int get_size_variant() const { return m_size_variant; }
    void set_size_variant(int variant) { m_size_variant = variant; }

protected:
    bool adapt_run_width(sized_object* o, vector3<int>& size, const xz_bounds& bounds) override;
    int get_sizing_ceiling_clearance() const override { return 0; }

private:
    void reshape_sides();

    int m_end_type = 0;
    int m_size_variant = 0;
};

class brekko_module : public Rundvik_module
{
public:
    // Type and size variant 0, the Brekko policy, 4620 x 23490 x 4740.
    explicit brekko_module(translation_repository* repository);
    ~brekko_module() override;

    object* do_clone() const override;
    // The walled-module keys, then "module_type" and "size_variant" (0 when missing).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // Designs of 1.22.4 and earlier: the module's blendes may not be deleted.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brekko_module, Rundvik_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    // By module type (see brekko_line.cpp).
    bool accept_object(object* o) override;
    // 100 on the side of an end blende module that faces its double-blende
    // side, the side thickness otherwise.
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    int get_max_height(int room_height) const override;
    // Keeps the blendes and the connector shelves.
    void clear_filling() override;
    // Where a wardrobe lift goes in the module: the width and depth it
    // needs, or how high its rail may hang and where to click for it.
    std::string refusal_reason(const object& product) const override;
    // The walled fronts, then the module's vertical blendes.
    std::vector<front_height_range> get_fronts_over_side(int side) const override;
    int get_total_height() const override;
    // Its horizontal blendes, then the neighbours' vertical blendes.
    std::vector<object*> collect_extra_objects() override;
    // A blende module: more than two connector shelves; a standard module by the walled rule.
    bool count_shelves() const override;

    using Rundvik_module::on_height_changed;
    // A moved shelf behind a horizontal blende: a top shelf (4) when it
    // reaches below the blende's bottom, a bottom shelf (2) when it reaches
    // above its top; a top or bottom shelf clear of every blende a
    // construction shelf (1).
    void on_height_changed(shelf& moved) override;

    // 0 standard, 1 blende module, 2 left and 3 right end blende module.
    virtual int get_module_type() const { return m_module_type; }
    void set_module_type(int type) { m_module_type = type; }
    int get_size_variant() const { return m_size_variant; }
    void set_size_variant(int variant) { m_size_variant = variant; }

    // Shelves, two horizontal blendes and (when asked) a back panel.
    static void fill_standard_module(brekko_module& m, bool with_back_panel, int room_height);
    // A vertical blende (kind 1) or vertical double blende (kinds 2, 3) and
    // three connector shelves.
    static void fill_blende_module(brekko_module& m, int kind);

private:
    int m_module_type = 0;
    int m_size_variant = 0;
};

class brekko_corner_module : public Rundvik_corner_module
{
public:
    explicit brekko_corner_module(translation_repository* repository);
    ~brekko_corner_module() override;

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brekko_corner_module, Rundvik_corner_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
};

class brekko_module_side : public module_side
{
public:
    explicit brekko_module_side(translation_repository* repository) : module_side(repository) {}

    // The side's colouring, then the connector shelves of the blende modules beside it.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brekko_module_side, module_side>(*this, v, go_up);
    }
    std::string class_id() const override;
    // " - " and "ODN_FOR_HALVO_DELUXE" when a Halvo Deluxe door hinges on it.
    std::string get_display_name() const override;
    // 150 less while the side carries the standard blende of a single-panel end.
    int get_depth_type() const override;
    // Another object sized by the side's rule is as wide as a side, a blende
    // module and a second side.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // At a single-panel end: 0, no back panels, "FLAG_SIDE_STD_BLENDE_ON_SIDE".
    int get_back_z() const override;
};

class brekko_double_blende_module_side : public module_side
{
public:
    explicit brekko_double_blende_module_side(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The side's, then the panel takes the colour read.
    void on_xml_read(const version& application, const version& collection) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brekko_double_blende_module_side, module_side>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The side's rule, then 100 wide and 500 shallower.
    bool adapt_side_size(sized_object* sized, vector3<int>& size, object* target) override;

    // Whether its outer face stands on a wall, against an end side or a wall
    // obstacle; false without a module beside it or without an object space.
    bool is_connected() const;

private:
    primitives::box m_panel;
};

// A cover board in front of a Brekko module: one box, as deep as its
// colour's board.
class brekko_blende : public interior_object
{
public:
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The front takes the colour read (its depth is read as saved).
    void on_xml_read(const version& application, const version& collection) override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brekko_blende, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;

    // "22mm" for a 22 mm board.
    virtual std::string get_size_text() const;
    // "ODN_CONNECTOR_SHELF: <colour code>", empty without connector shelves.
    virtual std::string get_connector_shelf_text() const;
    virtual refcount_ptr<object_color> get_connector_shelf_color() const;
    // "ODN_MADE_TO_MEASURE", or "ODN_OVERSIZED" when its top lies less than
    // 10 below the room height.
    virtual std::string get_made_to_measure_text() const;
    // The blende closes the run between its modules: what it does not take
    // goes into a standard module.
    std::string refusal_reason(const object& product) const override;

protected:
    explicit brekko_blende(translation_repository* repository);
    brekko_blende(const brekko_blende&) = default;
    // The module the blende stands in, or null.
    brekko_module* module_of() const;

    primitives::box m_front;
};

// The blende module drag for a part of the module: a Brekko module of type 1
// with no corner module beside it; null otherwise.
drag_handler* brekko_blende_module_drag_for(const object* part);

// "ODN_WARDROBE_HEIGHT: <cm>" of a module, empty without module or policy.
std::string get_brekko_wardrobe_height_text(const walled_module* m);

class brekko_vertical_blende : public brekko_blende
{
public:
    explicit brekko_vertical_blende(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brekko_vertical_blende, brekko_blende>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // The blende module drag in a blende module with no corner module beside it.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override;
};

class brekko_vertical_double_blende : public brekko_blende
{
public:
    explicit brekko_vertical_double_blende(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brekko_vertical_double_blende, brekko_blende>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // LED strips only; adding one sets the LED flag, deleting one clears it and
    // marks every LED set and strip of the run for deletion.
    bool accept_object(object* o) override;
    bool do_add_object(object* child, bool& handled) override;
    bool delete_child(object* child) override;
    // The LED flag from the strips read.
    void on_xml_read(const version& application, const version& collection) override;
    // The boards follow the size, the strips re-adapt to it.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Bit 32 and "ERR_DOUBLE_BLENDE_NOT_CONNECTED" while the double-blende
    // side of its end stands free.
    void calc_env_dependencies() override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override;

    // The depth behind the front board's back face at which the back board
    // lies: the depth, 220 more with an LED strip.
    int get_back_offset() const;
    bool has_led_strip() const { return m_has_led_strip; }
    // Rebuilds the boards and lets the module's connector shelves follow.
    void set_has_led_strip(bool value);
    const primitives::box& get_front_box() const { return m_front; }
    const primitives::box& get_back_box() const { return m_back; }

private:
    bool m_has_led_strip = false;
    primitives::box m_back;
};

class brekko_horizontal_blende : public brekko_blende
{
public:
    explicit brekko_horizontal_blende(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brekko_horizontal_blende, brekko_blende>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Its width less 260.
    int get_width_type() const override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override;

    // Whether its y lies at most 1500 (the article rules' bottom blende).
    virtual bool is_bottom_blende() const;
};

// The fixed shelf of a blende module: a board over the internal width, cut
// back in an end blende module behind the double blende's back board.
class brekko_connector_shelf : public interior_object
{
public:
    explicit brekko_connector_shelf(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The board takes the colour read, without colouring the other shelves.
    void on_xml_read(const version& application, const version& collection) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brekko_connector_shelf, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // As the vertical blende's.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::path_extrusion& get_board() const { return m_board; }
    const primitives::path_extrusion& get_bracket() const { return m_bracket; }

private:
    primitives::path_extrusion m_board;
    primitives::path_extrusion m_bracket;
};

// The board outline (x, z) of a connector shelf W wide and D deep in a module
// of type k, cut back by S.
std::vector<std::pair<int, int>> brekko_connector_shelf_outline(int k, int width, int depth, int cut_back);

// The side LED set of a Brekko run with double-panel ends: one ordered
// article without geometry; placed in such a run it puts one LED strip behind
// the vertical double blende at each end.
class brekko_blende_led_set : public interior_object, public light_temperature
{
public:
    // Warm light (2), 1000 x 1000 x 212, the default colour of "DEFAULT_PROFILE".
    explicit brekko_blende_led_set(translation_repository* repository);

    object* do_clone() const override;
    void do_publish(unsigned) override {}
    // The interior-object keys, then "light_temp" (2 when missing).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brekko_blende_led_set, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    bool is_physical_object() const override { return false; }
    // "ODN_BREKKO_SIDE_LED_SET (ODN_COLD_LIGHT_4000K | ODN_WARM_LIGHT_3200K)".
    std::string get_display_name() const override;
    // Replaces the run's LED strips by one on each end's vertical double blende.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The run's origin and size; refused where there is nothing to light.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override;

    // 1 cold light 4000 K, 2 warm light 3200 K; the setter only stores.
    int get_light_temp() const override { return m_light_temp; }
    void set_light_temp(int temperature) override { m_light_temp = temperature; }
    // Whether the run has at least three modules, the first of type 2 and the last of type 3.
    static bool has_end_blende_modules(const object* interior);

private:
    int m_light_temp = 2;
};

// An LED strip behind the back board of a vertical double blende.
class brekko_blende_led_strip : public interior_object, public light_temperature
{
public:
    explicit brekko_blende_led_strip(translation_repository* repository);

    // Any colour becomes the default colour of "DEFAULT_RUNDVIK_INTERIOR".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brekko_blende_led_strip, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Behind the boards of a vertical double blende in a Brekko module.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    int get_light_temp() const override { return m_light_temp; }
    void set_light_temp(int temperature) override { m_light_temp = temperature; }
    // Every light of the design takes the temperature.
    void set_design_light_temp(int temperature);

private:
    int m_light_temp = 2;
    primitives::path_extrusion m_profile;
    primitives::path_extrusion m_left_light;
    primitives::path_extrusion m_right_light;
    primitives::box m_marker;
};

class brekko_adapt_position_visitor : public adapt_interior_position_visitor,
                                      public base_visitor<brekko_interior>
{
public:
    using adapt_interior_position_visitor::visit;
    void visit(brekko_interior& v) override;
};

class brekko_resolve_overlap_visitor : public visitor, public base_visitor<brekko_interior>
{
public:
    explicit brekko_resolve_overlap_visitor(brekko_interior* subject) : m_subject(subject) {}
    ~brekko_resolve_overlap_visitor() override;
    void visit(brekko_interior& other) override;

private:
    brekko_interior* m_subject;
};

} // namespace zel
