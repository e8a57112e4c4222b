// The free-standing Velmo islands: a row of modules that faces the front, a
// mirrored twin row that faces the back, side boards between and beside the
// modules, a base board that carries the modules and four legs under it.
// The Velmo-In island carries one top plate over its whole width (on which
// a glass panel may lie); the Velmo-Up island a raised central block with a
// glass plate on each side of it. The modules take shelves on the line's
// raster, Velmo drawers and turning doors.
//
// The back row is not stored apart: its modules and sides are ordinary
// children of the island, turned by 180 degrees and flagged
// FLAG_VELMO_OBJECT_REVERSED, and the island finds them again when a design
// is read or the island is copied.
//
// Lengths are tenths of a millimetre; x runs along the island's width, y
// upwards, z through its depth from the back face (z = 0) to the front face.
// Both rows have their modules' back plane on the island's middle plane
// (z = depth / 2): a front-row module reaches forward from there, a
// back-row module (turned) backwards.
#pragma once

#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/islands/island_base.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/shapes/undercarriages.h"
#include "graphics/primitives/box.h"

#include <string>
#include <vector>

namespace zel {

class shelf;
class velmo_top;
class velmo_in_glass_plate;
class velmo_up_glass_plate;


// The island's placing visitor: the interior placing visitor, unchanged.
class velmo_adapt_position_visitor : public adapt_interior_position_visitor
{
public:
    ~velmo_adapt_position_visitor() override;
};

// ---- The island ----

class velmo_interior : public island_interior
{
public:
    // The Velmo-In policy and its default colour; grey legs.
    explicit velmo_interior(translation_repository* repository);
    // The copy's rows are its own children, found again by their flag.
    velmo_interior(const velmo_interior& other);
    ~velmo_interior() override;

    // ---- Overrides ----

    // A new colour (another id) colours the whole island; the base board always.
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The error outline, the base board and the four legs.
    void do_publish(unsigned flags) override;
    // The four lists from the children (by their flag), the rows laid out;
    // older designs get the shelf flags and placing of newer versions.
    void on_xml_read(const version& application, const version& collection) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Velmo modules, sides and base parts; else the walled interior's rule.
    bool accept_object(object* o) override;
    // A Velmo side is not deleted by the user; other children as the walled interior.
    bool delete_child(object* child) override;
    // Builds the front row (walled interior), evens out the module widths
    // and mirrors the row into the back row. Placed again, the island is
    // built afresh.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The walled interior's, then the width snapped to whole modules.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    module* create_module(int index) override;
    // The front row (walled interior), then the back row mirrored onto it
    // and the side levels.
    void relayout_modules() override;
    // The island brings a door-frame matcher of its own (a walled interior none).
    interior_frame_match* get_frame_match() override;
    module_side* create_module_side() override;
    // The base interior's rule; then both rows follow the island's new size:
    // module heights, depths and even widths (D-3005).
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;

    // ---- New virtual operations ----

    // Appends a module with its sides at the right end and answers it.
    virtual module* add_module();
    // Colours the island, its direct children but the top plate, and every
    // shelf below it; nothing for no colour or while it colours already.
    virtual void apply_color_to_children(const refcount_ptr<object_color>& color);

    // ---- Own operations ----

    // The width of whole modules nearest to the width (its sign kept): n
    // modules of w and n + 1 sides, w within the line's module widths in
    // whole millimetres rounded up; n the given count, or (count 0) the
    // fewest within the line's module count that keep w at most the widest.
    static int fit_width(const interior_info& policy, int width, int module_count);
    // "H " and (height - 410) / 1920 with at most one decimal ("H 2", "H 2,5").
    static std::string get_height_code_text(const sized_object& o);
    void add_back_side(module_side* side, module* left, module* right);
    // Both rows' modules one width: (W - t (n + 1)) / n in whole millimetres.
    void equalize_module_widths() override;
    bool shows_module_tops() const { return m_module_tops_shown; }
    const primitives::box& get_base_board() const { return m_base_board; }
    std::vector<primitives::basic_object*> get_leg_primitives() { return m_legs.get_primitives(); }
    const primitives::undercarriage_standing_2& get_legs() const { return m_legs; }
    // The plinth level: 190, 0 on a floor panel.
    int get_plinth_height() const;

protected:
    // A module of the class for the island: depth half the island's, height
    // island height - plinth - board, the island's colour and policy.
    template <class M> module* make_module();
    // Every share of the width counts n modules and n + 1 sides (D-3005).
    int side_count_for(int modules) const override { return modules + 1; }

    bool m_module_tops_shown = true;

private:
    primitives::box m_base_board;
    primitives::undercarriage_standing_2 m_legs;
};

class velmo_in_interior : public velmo_interior
{
public:
    explicit velmo_in_interior(translation_repository* repository);
    velmo_in_interior(const velmo_in_interior& other);
    ~velmo_in_interior() override;

    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // "top_extended_front", "top_extended_back", "top_thickness" after the
    // island's keys; a missing one reads as true, true, 220.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "Velmo-In (H 2) - Top plate: 22mm".
    std::string get_display_name() const override;
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    module* create_module(int index) override;

    int get_top_thickness() const { return m_top_thickness; }
    // Each setter stores the value and lays the top plate again.
    void set_top_thickness(int thickness);
    bool is_top_extended_front() const { return m_top_extended_front; }
    void set_top_extended_front(bool extended);
    bool is_top_extended_back() const { return m_top_extended_back; }
    void set_top_extended_back(bool extended);
    // Creates or re-sizes the one top plate over the island.
    virtual void update_top();

private:
    int m_top_thickness = 220;
    bool m_top_extended_front = true;
    bool m_top_extended_back = true;
};

class velmo_up_interior : public velmo_interior
{
public:
    explicit velmo_up_interior(translation_repository* repository);
    velmo_up_interior(const velmo_up_interior& other);
    ~velmo_up_interior() override;

    // The island's; the central block takes the second colour.
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // The island's, then the central block: (W - 2t, 380, 1800) at (t, H - 380, D/2 - 900).
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "Velmo-Up (H 2) - With glass plate (2)" or "... - Without glass plate".
    std::string get_display_name() const override;
    bool accept_object(object* o) override;
    // A glass plate just goes; other children as the island.
    bool delete_child(object* child) override;
    // The island's, then a glass plate behind and one in front of the block
    // (a half that has one keeps it, laid again).
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The front modules, then the back modules, decide their listed shelves.
    void update_listed_parts() override;
    module* create_module(int index) override;

    const primitives::box& get_central_block() const { return m_central_block; }

private:
    primitives::box m_central_block;
};

// ---- The modules ----

class velmo_module : public line_module_parts<walled_module>
{
public:
    explicit velmo_module(translation_repository* repository);
    // The copy hears its own copied parts.
    velmo_module(const velmo_module& other);

    // A back panel marks the sides and re-lays the island's heights; a shelf
    // follows its parent's colour.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // A colour change of a linked part recolours the island; nothing else.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // Turning doors but Halvo Deluxe doors, Velmo drawers and shelves.
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // The walled module's pass, with the shelf rules of the island's drawers.
    void calc_env_dependencies() override;
    // An island's modules are made to measure.
    bool check_standard_width() override { return true; }
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    // Mirrored for a module turned by 180 degrees.
    void align_to_left_neighbour(module* left) override;
    void align_to_right_neighbour(module* right) override;
    int get_backpanel_space() const override { return 110; }
    bool snap_part_height(int& height, int part_kind) const override;
    std::pair<bool, int> get_bottom_level() const override { return {true, 220}; }
    // Shelves on the line's raster.
    void rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves) override;
    // (depth - 110, 110) at every level.
    std::pair<double, double> get_depth_under_slope(int level) override;
    bool allows_contents() const override { return false; }
    // Drawers touching shelves are marked, onlaying fronts get the shelves
    // they need, shelves between two fronts go.
    void update_shelf_flags() override;
    variable_size_drawer* create_variable_size_drawer() override;
    // The read module listens to its parts' colours again.
    void on_xml_read(const version& application, const version& collection) override;

protected:
    // The module hears the colour changes of its direct children (a part's
    // messenger keeps no parent of its own accord).
    void listen_to_children();
    void listen_to(object* child);
};

class velmo_in_module : public velmo_module
{
public:
    explicit velmo_in_module(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::pair<bool, int> get_top_level() const override;
    // The read colour reaches the boards (reading sets no colour through on_set_color).
    void on_xml_read(const version& application, const version& collection) override;

    const primitives::box& get_top_board() const { return m_top_board; }
    const primitives::box& get_middle_panel() const { return m_middle_panel; }

private:
    primitives::box m_top_board;
    primitives::box m_middle_panel;
};

class velmo_up_module : public velmo_module
{
public:
    explicit velmo_up_module(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // A shelf's new colour becomes the module's.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // Every shelf is listed (drawn); the topmost carries FLAG_NOT_ORDERED, the others not.
    void update_listed_parts() override;
    // The module's checks, then the listing of its shelves as they stand:
    // the shelf left out of the order is marked from the placing on, so a
    // design saved before its order was listed is saved alike after.
    void calc_env_dependencies() override;
    // Shelves on the raster below H - 2 rasters and a fixed one at H - 2260.
    void rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves) override;
    // The read colour reaches the middle panel.
    void on_xml_read(const version& application, const version& collection) override;

    const primitives::box& get_middle_panel() const { return m_middle_panel; }

private:
    primitives::box m_middle_panel;
};

// ---- Side, top plate, glass plates ----

class velmo_side : public island_side
{
public:
    explicit velmo_side(translation_repository* repository);

    // The module side's; then the whole island takes the colour.
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // From the plinth level up to the island's top, less the inner-side
    // value for a side between two modules.
    void update_height() override;
};

class velmo_top : public island_plate
{
public:
    explicit velmo_top(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // How the top meets the fronts at the front and at the back.
    std::string get_extra_text() const override;
    bool accept_object(object* o) override;
    // The glass panels on it fit themselves again.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
};

class velmo_in_glass_plate : public island_glass_top
{
public:
    explicit velmo_in_glass_plate(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // On a Velmo top: on its top over its whole size; refused elsewhere.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
};

class velmo_up_glass_plate : public island_plate
{
public:
    explicit velmo_up_glass_plate(translation_repository* repository);

    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    int get_width_type() const override;
    // In a Velmo-Up island: behind the central block (unturned) when asked
    // for in the back half, else in front of it (turned by 180).
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
};

// A board part the island admits as a child; nothing in the catalogue makes
// one (no frame, no registry entry): one box over its size, drawn in every view.
class base_velmo : public interior_object
{
public:
    explicit base_velmo(translation_repository* repository);

    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;

    const primitives::box& get_box() const { return m_box; }

private:
    primitives::box m_box;
};

// ---- The drawer ----

class velmo_drawer : public variable_size_drawer
{
public:
    // Onlaying from the start.
    explicit velmo_drawer(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // The drawer's name; in the top section of a Velmo-Up module ", For the top section".
    std::string get_display_name() const override;
    // The drawer's text; " / " and its error message while it is in error.
    std::string get_extra_text() const override;
    // A negative size is turned positive first.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The drawer's top on the Velmo drawer raster.
    bool snap_rundvik_height(carcass_module* module, vector3<int>& top) override;
    int get_depth_reserve(const object*) const override { return 110; }
};

// ---- Look-ups ----

// The nearest ancestor of the kind (the object itself not counted); null for
// none or a null object.
velmo_interior* find_velmo_interior(const object* o);
velmo_up_module* find_velmo_up_module(const object* o);
// The object itself when it is a Velmo-In island, else its nearest ancestor
// that is one; null for none or a null object.
velmo_in_interior* find_velmo_in_interior(object* o);

// Destroys the modules' shared resize visitor when it was built.
void release_velmo_statics();

} // namespace zel
