// The Pellam bedroom line: the bedside unit (a walled interior of one module
// between two sides, standing on legs, on a plinth board or on a wall
// plateau that it follows, filled with drawers, with a glass plate on top),
// and the parts of the Pellam commode that its catalogue page adds to a
// commode (catalogue/lines/commodes/commode_line.h holds the commode, its module,
// sides and plates): the commode's variable drawer, its plinth base (base
// type 2), the open glass plate inside the top of a commode without top
// plate, its turning door, and the headboard panel that stands at the head
// of a bed.
//
// A commode's drawers and turning doors agree on glass or non-glass fronts:
// recolouring one between the two recolours the others (under
// "FLAG_PASSIVE_COLORING", so that the colour is not passed back), and a
// glass colour is refused on a drawer of a commode that has turning doors
// (the change starts at the doors).
//
// Defined in catalogue/lines/pellam/pellam_bedside.cpp (the bedside unit) and
// catalogue/lines/pellam/pellam_commode_parts.cpp.
// x width, y height, z depth (0 at the back); tenths of a millimetre.
#pragma once

#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/shapes/undercarriages.h"
#include "catalogue/turning_doors/turning_door.h"
#include "graphics/primitives/box.h"

#include <string>
#include <vector>

namespace zel {

class object_space;
class pellam_commode_interior;
class stepped_bed;
class wall_plateau;

// ---- The plinth board of both Pellam units ----

// The plinth board under a Pellam unit of base type 2 (the bedside unit's
// base_pellam, the commode's pellam_commode_base): 100 in from every side of
// the unit, as high as the line's board; recolouring it recolours the unit.
class pellam_plinth_board : public interior_object
{
public:
    pellam_plinth_board(translation_repository* repository, const std::string& id);

    // (100, 0, 100).
    bool adapt_position(vector3<int>& position, int step) override;
    // Under its unit the unit's width and depth less 200, the board's
    // thickness high; elsewhere only the height (380).
    bool adapt_size(vector3<int>& size) override;
    // The board takes the colour; the whole unit follows.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    std::string get_display_name() const override;
    // The unit's first module's width type, else its own width.
    int get_width_type() const override;

    const primitives::box& get_base_box() const { return m_base_box; }

protected:
    // The unit when it is the board's parent (null otherwise; the board
    // itself knows no unit, also while it is destroyed).
    virtual const walled_interior* parent_unit() const { return nullptr; }
    // The nearest unit above the board, or null.
    virtual walled_interior* enclosing_unit() const { return nullptr; }
    // The unit and its direct children take the colour (once, guarded).
    virtual void color_unit(walled_interior&, const refcount_ptr<object_color>&) {}

private:
    primitives::box m_base_box;
};

// ---- The Pellam bedside unit ----

class pellam_module;

// The bedside unit: one Pellam module between two Pellam sides. Base type 1
// on legs, 2 on a base_pellam board, 3 on a wall plateau, to which it stays
// linked (plateau_id) and which it follows.
class pellam_interior : public walled_interior
{
public:
    // The Pellam policy and its default colour; no plateau.
    explicit pellam_interior(translation_repository* repository);
    pellam_interior(const pellam_interior& other);
    // Leaves the plateau's messenger.
    ~pellam_interior() override;

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // "original_width", "base_type" (1..3) and "plateau_id" after the walled
    // interior's keys; a value out of range is logged and the default taken.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // The walled interior's; then the unit listens to its plateau again.
    void on_xml_read(const version& application, const version& collection) override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pellam_interior, walled_interior>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Follows its plateau (size and position messages of that sender only).
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // "ODN_NIGHTSTAND", the type code and the board thickness ("10-L (22mm)").
    std::string get_display_name() const override;
    // Its module, glass top panel, sides and base; else the walled rule.
    bool accept_object(object* o) override;
    // A removed Pellam side lays the width out again.
    bool delete_child(object* child) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Unless placed precisely: no plateau, base type 1; the line's visitor
    // snaps onto a wall plateau.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // At least the line's smallest width; on a plateau no further than its right end.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    module* create_module(int index) override;
    // Where a new side would split the module at x; never allowed beyond the
    // line's layout limit (1: a bedside unit keeps one module).
    bool get_new_side_position(int x, int& position) const override;
    module_side* create_module_side() override;
    // Joins two modules while the even division stays within the widest module.
    bool merge_modules(walled_module* left, walled_module* right) override;
    bool has_plateau_link() const override { return !m_plateau_id.empty(); }

    // Appends a module with plain sides (the walled lines' operation).
    virtual module* add_module();

    int get_base_type() const { return m_base_type; }
    void set_base_type(int base_type) { m_base_type = base_type; }
    int get_original_width() const { return m_original_width; }
    const std::string& get_plateau_id() const { return m_plateau_id; }
    void set_plateau_id(const std::string& id) { m_plateau_id = id; }

    // 5 x the drawer steps of the first module, then "-L" when a part
    // reaches into its top step, else "-O"; empty without a module.
    std::string get_type_code() const;
    // The colour of the unit's dearest drawer (by the price of its
    // "qrv_fake_pellam_drw" article); empty without drawers or rule.
    refcount_ptr<object_color> get_article_color() const;
    // Whether a drawer of the unit has a glass front ("GLASS_ALL").
    bool has_glass_drawer_front() const;
    // Modules 130 shallower than the unit behind a glass front; the glass
    // top panels take the unit's width and the modules' depth.
    void update_depths();
    // Every module takes the original width less the sides, in whole millimetres.
    void apply_original_width();
    // The unit and its direct children take the colour (once, guarded by "FLAG_COLORING_ALL").
    void apply_color_to_all(const refcount_ptr<object_color>& color);

private:
    object* find_plateau() const;
    void listen_to_plateau(bool listen);

    int m_original_width = 0;
    int m_base_type = 1;
    std::string m_plateau_id;
};

// The carcass of the bedside unit: sides, back panel, top plate, rails and
// bottom, on four legs while its unit stands on legs; filled with drawers.
class pellam_module : public line_module_parts<walled_module>
{
public:
    explicit pellam_module(translation_repository* repository);
    pellam_module(const pellam_module& other);
    ~pellam_module() override;

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The read colour reaches the carcass boxes.
    void on_xml_read(const version& application, const version& collection) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pellam_module, walled_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Pellam drawers; else the walled module's rule.
    bool accept_object(object* o) override;
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    // Drawers from the bottom: 1880 high, the first 2840 for an odd count
    // of steps, 40 apart.
    void rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves) override;
    variable_size_drawer* create_variable_size_drawer() override;

    // The base type of the unit the module stands in; 1 without one.
    int get_base_type() const;
    // The seven carcass boxes in publishing order, then the legs.
    std::vector<const primitives::box*> get_carcass_boxes() const;
    std::vector<primitives::basic_object*> get_leg_primitives() { return m_legs.get_primitives(); }

private:
    primitives::box m_left_side;
    primitives::box m_back_panel;
    primitives::box m_right_side;
    primitives::box m_top_plate;
    primitives::box m_upper_rail;
    primitives::box m_bottom;
    primitives::box m_middle_rail;
    primitives::undercarriage_standing_2 m_legs;
};

// The connector side of the bedside unit; it cannot be dragged.
class pellam_side : public module_side
{
public:
    explicit pellam_side(translation_repository* repository);
    pellam_side(const pellam_side& other);
    ~pellam_side() override;

    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override { return accept_as<pellam_side, module_side>(*this, v, go_up); }
    std::string class_id() const override;
    // The line's name and "ODN_VINTRA_CONNECTOR_SIDE".
    std::string get_display_name() const override;
    drag_handler* get_drag_handler(const vector3<double>&) override { return nullptr; }
    // The module side's place; the unit lays its width out again.
    object* place(const vector3<int>& position, const vector3<int>& size) override;

    const primitives::box& get_connector_box() const { return m_connector_box; }

private:
    primitives::box m_connector_box;
};

// The bedside unit's drawer: inlaying, spanning its module's inner width
// from 180 behind the back to the front; its front 250 thick (120 glass,
// 220 before its first colour); named H1 or H1.5.
class pellam_drawer : public variable_size_drawer
{
public:
    explicit pellam_drawer(translation_repository* repository);

    // In a walled module with a policy: the policy's drawer group holds the colour.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // The drawer's colouring, the front thickness, the unit's depths.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pellam_drawer, variable_size_drawer>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_VARIABLE_SIZE_DRAWER H1" (H1.5 at a height of 2840), the inlay.
    std::string get_display_name() const override;
    // The drawer's text, its error, the front-width warning.
    std::string get_extra_text() const override;
    drag_handler* get_drag_handler(const vector3<double>&) override { return nullptr; }
    // In a Pellam module only the drawer nearest the top (see D-3905).
    bool allow_delete(const vector3<double>& view_direction) const override;
    // The pull-out zone must be free; the drawer spans its module's free width.
    void calc_env_dependencies() override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    int get_front_thickness() const override { return m_front_thickness; }
    // Any depth: the guider lengths of the variable drawers do not apply.
    bool snap_depth(int&) const override { return true; }

    // The module's policy snaps the position's height; false without a module.
    bool snap_top_to_raster(walled_module* module, vector3<int>& position) const;
    // Whether the front has room beside the drawer (40 on either side).
    bool check_front_width();

private:
    int m_front_thickness = 220;
};

// The glass plate lying on top of a bedside unit, as wide and deep as it.
class pellam_glass_top_panel : public interior_object
{
public:
    explicit pellam_glass_top_panel(translation_repository* repository);

    // In "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER" and in "GLASS_ALL".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pellam_glass_top_panel, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // On a bedside unit: (0, unit height, 0).
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // On a bedside unit: its width and depth; else (4100, own height, 4000) and false.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::box& get_panel_box() const { return m_panel_box; }

private:
    primitives::box m_panel_box;
};

// The bedside unit's plinth board (base type 2).
class base_pellam : public pellam_plinth_board
{
public:
    explicit base_pellam(translation_repository* repository);
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override { return accept_as<base_pellam, interior_object>(*this, v, go_up); }
    std::string class_id() const override;

protected:
    const walled_interior* parent_unit() const override;
    walled_interior* enclosing_unit() const override;
    void color_unit(walled_interior& unit, const refcount_ptr<object_color>& color) override;
};

// Refits the drawers of a resized Pellam module: full free width, the new
// depth less 180; a drawer above the new height is marked for deletion.
class pellam_module_resize_visitor : public walled_module_resize_visitor, public base_visitor<pellam_drawer>
{
public:
    using walled_module_resize_visitor::visit;
    void visit(pellam_drawer& drawer) override;
};

// The bedside unit's placing visitor: onto the top of a wall plateau, at its back.
class pellam_adapt_position_visitor : public adapt_interior_position_visitor, public base_visitor<wall_plateau>
{
public:
    using adapt_interior_position_visitor::visit;
    void visit(wall_plateau& plateau) override;
};

// The nearest bedside unit above the object (the object itself not counted); null for none.
pellam_interior* find_parent_pellam_interior(const object* o);
// The bedside parts under an object, each before its own descendants.
std::vector<pellam_drawer*> collect_pellam_drawers(object* o);
std::vector<pellam_glass_top_panel*> collect_pellam_glass_top_panels(object* o);

// The Pellam line's shared answers: the translation of a key in the part's
// repository (the key without one); whether a colour group exists and holds
// the colour; whether "GLASS_ALL" holds it.
std::string pellam_text(const object& o, const std::string& key);
bool pellam_group_holds(const std::string& key, const refcount_ptr<object_color>& color);
bool is_pellam_glass_color(const refcount_ptr<object_color>& color);

// Whether the colour group "HOLLIN_ALL" or "HIGH_GLOSS_ALL" holds the colour
// (false for a missing group or no colour).
bool is_hollin_or_high_gloss_color(const refcount_ptr<object_color>& color);

// The commode drawer: a variable drawer of the Pellam commode line. The
// catalogue page makes it onlaying with the line's front height. Its front is
// 250 thick (120 glass, 220 before its first colour); it spans its module's
// inner width; a drawer reaching into the top 220 of its module is named for
// the top section; a drawer without grip gets the push-to-open fitting.
class pellam_commode_drawer : public variable_size_drawer
{
public:
    // Id "pellam_commode_drawer", inlaying until a page makes it onlaying.
    explicit pellam_commode_drawer(translation_repository* repository);

    // False outside a walled module with a policy or for a colour outside the
    // policy's drawer group; a glass colour is refused while the commode has
    // a turning door (the feedback says why).
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // The drawer's colouring; a change between glass and non-glass takes the
    // commode's turning doors along (unless passive); the front thickness.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pellam_commode_drawer, variable_size_drawer>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The drawer's name; ", " and "ODN_FOR_TOP_SECTION" when its top lies in
    // the top 220 of its module.
    std::string get_display_name() const override;
    // The drawer's text; its error after " / " unless the grip says it.
    std::string get_extra_text() const override;
    // The variable drawer's checks; in the top 220 of the module no top overlap.
    void calc_env_dependencies() override;
    // The catalogue size with the module's depth.
    vector3<int> get_catalog_size() const override;
    // At least the line's smallest width (4000).
    int get_width_type() const override;
    // A negative size turned positive first.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The drawer's top edge on the line's drawer raster (raised by 620 for the snap).
    bool snap_rundvik_height(carcass_module* module, vector3<int>& top) override;
    // The line's smallest width less both sides (3560).
    int get_min_width() const override;
    // The depth kept free beside the guider: the back-panel space and 30.
    int get_depth_reserve(const object* module) const override;
    // "(LR - BT)" in whole millimetres: side overlaps, then bottom and top
    // with the line's vertical overlap added (a top-section drawer takes the
    // line's top overlap).
    std::string get_overlap_text() const override;
    // The push-to-open fitting when the drawer shows its front and has no grip.
    void add_default_grip() override;
    // 90 on a free top or bottom edge, 0 where a drawer, a door or the
    // module's top section lies within a board of it.
    void adapt_vertical_overlaps() override;

    // 220 before the first colour, then 120 for a glass front, else 250.
    int get_front_thickness() const override { return m_front_thickness; }

private:
    int m_front_thickness = 220;
};

// The commode module's own resize rule (its one instance is shared by every
// Pellam commode module): a drawer takes the free width at its middle and
// the new module depth less 30 down to the nearest guider depth, its back
// that depth before the module's front plus its front's thickness; a drawer
// for which no guider is left, or that no longer fits in height, is marked
// for deletion. The other parts as in every walled module.
class pellam_commode_module_resize_visitor : public walled_module_resize_visitor,
                                             public base_visitor<pellam_commode_drawer>
{
public:
    using walled_module_resize_visitor::visit;
    void visit(pellam_commode_drawer& drawer) override;
};

// The commode's plinth board (base type 2).
class pellam_commode_base : public pellam_plinth_board
{
public:
    explicit pellam_commode_base(translation_repository* repository);
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pellam_commode_base, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;

protected:
    const walled_interior* parent_unit() const override;
    walled_interior* enclosing_unit() const override;
    void color_unit(walled_interior& unit, const refcount_ptr<object_color>& color) override;
};

// The open glass plate: inside the top of a commode module without top
// plate, flush with its top, 1150 clear of the back.
class pellam_commode_glass_top_panel : public interior_object
{
public:
    explicit pellam_commode_glass_top_panel(translation_repository* repository);

    // In "ALLOWED_PELLAM_COMMODE_OPEN_GLASS_PLATE" and in "GLASS_ALL".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pellam_commode_glass_top_panel, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // In a commode module: (0, module height - own height, 1150).
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // In a commode module: (module width, own height, module depth - 1150);
    // else (4100, own height, 4000) and false.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::box& get_panel_box() const { return m_panel_box; }

private:
    primitives::box m_panel_box;
};

// The commode's turning door: the push-to-open fitting unless it carries
// another grip, internal grips only on melamine, only the push-to-open
// fitting on glass, grooves only on Hollin and high-gloss colours; it takes
// the commode's other doors and drawers along between glass and non-glass.
class pellam_commode_turning_door : public turning_door
{
public:
    // The Pellam commode line and its default colour, no aluminium frame.
    explicit pellam_commode_turning_door(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    using turning_door::set_color;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pellam_commode_turning_door, turning_door>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_TURNING_DOOR" hinge side (grip figures), the material
    // orientation, ", ODN_TURN_DOOR_COMM_TOP" when it reaches the top 220.
    std::string get_display_name() const override;
    std::string display_name_with_side(const std::string& side) const override;
    // A grooves holder on a Hollin or high-gloss door; else the door's rule.
    bool accept_object(object* o) override;
    // The door's place; the commode's drawers of the other front kind
    // (glass or not) take its colour.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // No internal grip off melamine; nothing but the push-to-open fitting on glass.
    bool place_grip(interior_grip* grip, vector3<int>& position, vector3<int>& size) override;
    // A door without grip gets the push-to-open fitting.
    void rebuild_grips() override;
    // The door's rule; an edge in the top 220 of a linked module is not
    // free, nor the side edges beside a glass door.
    void check_neighbour_door(const object* o, bool& free_left, bool& free_right, bool& free_top,
                              bool& free_bottom) override;
    // Of the commode and its two neighbours.
    std::vector<variable_size_drawer*> get_drawers_behind() override;
    std::vector<turning_door*> get_doors_beside() override;

    // The grip figures "(LR - BT)": the grip distances to the door's edges
    // in whole millimetres.
    std::string get_overlap_text() const override;
};

// The headboard panel: 38 mm thick, at one end of the head edge (z = 0 in
// the bed's axes) of a stepped bed of the room, as high as its headboard,
// the line's smallest width to 1 m wide, running outwards at its smallest.
class pellam_commode_headboard_panel : public interior_object
{
public:
    explicit pellam_commode_headboard_panel(translation_repository* repository);

    bool adapt_position(vector3<int>&, int) override { return true; }
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pellam_commode_headboard_panel, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    std::string get_extra_text() const override { return {}; }
    drag_handler* get_drag_handler(const vector3<double>&) override { return nullptr; }
    // "ERR_NOT_IN_ROOM" (error state 2) outside the room, cleared inside it.
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    // Positive size, then placed; from then on placed precisely.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // At the bed end on the pointer's side, turned as the bed; false without
    // a bed or with a corner outside the room.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // 380 thick, the headboard's height, the line's smallest to 10000 wide;
    // without a bed (10000, 10000, 380) and false; false under a slope too low.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // The stepped bed of the space at whose head the point lies; null for none.
    stepped_bed* find_bed(object_space* space, const vector3<int>& point) const;

    const primitives::box& get_box() const { return m_box; }

private:
    bool fit_size(sized_object* placed, vector3<int>& size);

    primitives::box m_box;
};

// The Pellam commode parts under an object (depth first).
std::vector<pellam_commode_turning_door*> collect_pellam_commode_turning_doors(object* o);
std::vector<pellam_commode_drawer*> collect_pellam_commode_drawers(object* o);

} // namespace zel
