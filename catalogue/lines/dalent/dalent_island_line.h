// The free-standing Dalent islands: a walled interior whose front row of
// modules and sides is doubled back to back by a twin row of clones turned
// by 180 degrees (island_rows.h), on a bottom board. The "in" island carries
// one top plate (on which a glass plate may lie), the "up" island a raised
// box on top and a glass plate on each side of it. The island modules fill
// themselves with shelves on the line's step, keep shelves behind the edges
// of onlaying drawers and take Dalent drawers, turning doors and shelves.
//
// Islands reach a design through the class registry (designs, undo
// snapshots) and through the island tool when something hands it one.
// Lengths are tenths of a millimetre; x along the width, y up, z through the
// depth.
#pragma once

#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/islands/island_base.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/part_base/interior_object.h"
#include "graphics/primitives/box.h"

#include <string>
#include <vector>

class interior_info;

namespace zel {

class dalent_island_top;
class dalent_island_in_glass_plate;

// The Dalent island's policy, or null while the policies are not built.
const interior_info* dalent_island_line_policy();

// The islands' placing visitor: the interior placing visitor, unchanged.
class dalent_island_adapt_position_visitor : public adapt_interior_position_visitor
{
public:
    ~dalent_island_adapt_position_visitor() override;
};

// ---- The islands ----

class dalent_island_interior : public island_interior
{
public:
    // The Dalent island policy and its default colour.
    explicit dalent_island_interior(translation_repository* repository);
    // The copy's rows are its own children, found again by their flag.
    dalent_island_interior(const dalent_island_interior& other);
    ~dalent_island_interior() override;

    // ---- Overrides ----

    // Unless it colours already: the whole island; the bottom board always.
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The walled interior's, then the bottom board.
    void do_publish(unsigned flags) override;
    // The four lists from the children (by their flag), then the rows laid out.
    void on_xml_read(const version& application, const version& collection) override;
    // The bottom board (nothing without a policy).
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_ISLAND".
    std::string get_display_name() const override;
    // Island modules and sides; else the walled interior's rule.
    bool accept_object(object* o) override;
    // An island side is never deleted; other children as the walled interior.
    bool delete_child(object* child) override;
    // The first front module's; the island's width without one.
    int get_width_type() const override;
    // The front row (walled interior), even widths, then the back row cloned.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The depth on 2 mm, the walled interior's, then whole modules.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    std::string get_qtx_group_code() const override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    module* create_module(int index) override;
    // The front row (walled interior), then the back row mirrored onto it
    // and the side levels.
    void relayout_modules() override;
    module_side* create_module_side() override;
    // All front modules one width: (W - t (n + 1)) / n in whole millimetres.
    void equalize_module_widths() override;

    // ---- New virtual operations ----

    // Appends a front module with its right side and answers it.
    virtual module* add_module();
    // Colours the island and every child (nothing for no colour or while it
    // colours already; a colour of the same id only when forced).
    virtual void apply_color_to_children(const refcount_ptr<object_color>& color, bool force);

    // ---- Own operations ----

    // The side added to the back row between the modules, turned and flagged,
    // keeping its position.
    void insert_back_side(module_side* side, module* left, module* right);
    // The modules of the back row for kind 5, of the front row for any other.
    std::vector<module*> get_modules_of_kind(int kind) const;
    const primitives::box& get_bottom_board() const { return m_bottom_board; }
    // "H " and (height - 100) / 1920 with at most one decimal ("H 4", "H 4.5").
    static std::string height_code(const sized_object& o);
    // The placing depth: cut to whole 2 mm.
    static int placing_depth(int depth);
    // The island's width of whole modules for the width asked (its sign
    // kept, 0 staying 0): n modules of w and n - 1 inner sides, w the equal
    // share raised to whole millimetres within the line's module widths; n
    // the count given (from 0), else the fewest within the widest module.
    static int fit_width(const interior_info& policy, int width, int module_count);

protected:
    // A module of the class: the island's depth, its height less the floor
    // gap and the board, the island's colour and policy; not added.
    template <class M> module* make_module();
    // A new side or a join shares the width out among n modules and n - 1 sides.
    int side_count_for(int modules) const override { return modules - 1; }

private:
    primitives::box m_bottom_board;
};

class dalent_island_in_interior : public dalent_island_interior
{
public:
    explicit dalent_island_in_interior(translation_repository* repository);
    dalent_island_in_interior(const dalent_island_in_interior& other);
    ~dalent_island_in_interior() override;

    object* do_clone() const override;
    // "top_extended_front", "top_extended_back" (a missing one reads true)
    // and "top_thickness" (missing: 180) after the island's keys.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "Dalent Island (H 4) - Top plate: 18mm".
    std::string get_display_name() const override;
    bool accept_object(object* o) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    module* create_module(int index) override;

    // Creates or re-sizes the one top plate over the island.
    void update_top();
    int get_top_thickness() const { return m_top_thickness; }
    bool is_top_extended_front() const { return m_top_extended_front; }
    bool is_top_extended_back() const { return m_top_extended_back; }

private:
    int m_top_thickness = 180;
    bool m_top_extended_front = false;
    bool m_top_extended_back = false;
};

class dalent_island_up_interior : public dalent_island_interior
{
public:
    explicit dalent_island_up_interior(translation_repository* repository);
    dalent_island_up_interior(const dalent_island_up_interior& other);
    ~dalent_island_up_interior() override;

    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // The island's, then the upper box: (W - 2t, 380, 1800) at (t, H - 380, D/2 - 900).
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_VELMO_UP_ISLAND".
    std::string get_display_name() const override;
    bool accept_object(object* o) override;
    // A glass plate just goes; other children as the island.
    bool delete_child(object* child) override;
    // The read colour reaches the bottom board and the upper box.
    void on_xml_read(const version& application, const version& collection) override;
    // The front modules, then the back modules, decide their listed shelves.
    void update_listed_parts() override;
    module* create_module(int index) override;

    const primitives::box& get_upper_box() const { return m_upper_box; }

private:
    primitives::box m_upper_box;
};

// ---- The modules ----

class dalent_island_module : public line_module_parts<walled_module>
{
public:
    explicit dalent_island_module(translation_repository* repository);

    // Unless it colours already: the linked children take the colour.
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    // A back panel re-lays the island's heights and marks the sides; it is
    // added as any child.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // A linked child's new colour becomes the module's.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // Turning doors, Dalent drawers and shelves.
    bool accept_object(object* o) override;
    // The back panel's going clears the sides' marks.
    bool delete_child(object* child) override;
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // (side thickness, 0, 0) at either side.
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    // Mirrored for a module turned by 180 degrees.
    void align_to_left_neighbour(module* left) override;
    void align_to_right_neighbour(module* right) override;
    int get_backpanel_space() const override { return 110; }
    bool snap_part_height(int& height, int part_kind) const override;
    std::pair<bool, int> get_bottom_level() const override { return {true, 220}; }
    // Shelves on the line's step.
    void rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves) override;
    // Every child but back panels, plinths and shelves goes.
    void clear_filling() override;
    shelf* create_shelf() override;
    bool allows_contents() const override { return false; }
    // Drawers marked by the shelves behind their edges, construction
    // shelves behind open edges, shelves between two fronts reduced.
    void update_shelf_flags() override;
    variable_size_drawer* create_variable_size_drawer() override;

protected:
    // The id, the policy, the size 4620 x 9820 x 4500 and the policy's colour.
    void start_module(const char* id);
    // The shelves the loop of the default filling makes, from the step up
    // while below the limit.
    void fill_shelves(int limit);
};

class dalent_island_in_module : public dalent_island_module
{
public:
    explicit dalent_island_in_module(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::pair<bool, int> get_top_level() const override;
    // The read colour reaches the centre board (reading sets no colour through on_set_color).
    void on_xml_read(const version& application, const version& collection) override;

    const primitives::box& get_centre_board() const { return m_centre_board; }

private:
    primitives::box m_centre_board;
};

class dalent_island_up_module : public dalent_island_module
{
public:
    explicit dalent_island_up_module(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // A shelf's new colour becomes the module's.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // Every shelf but the highest is listed.
    void update_listed_parts() override;
    // The module's checks, then the listing of its shelves as they stand:
    // the shelf left out of the order is marked from the placing on, so a
    // design saved before its order was listed is saved alike after.
    void calc_env_dependencies() override;
    // Shelves on the step below H - 2 steps and a fixed one at H - 2260.
    void rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves) override;
    void on_xml_read(const version& application, const version& collection) override;

    const primitives::box& get_centre_board() const { return m_centre_board; }

private:
    primitives::box m_centre_board;
};

// ---- Side, top plate, glass plates ----

class dalent_island_side : public island_side
{
public:
    explicit dalent_island_side(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // The island's height, less 180 between two modules.
    void update_height() override;
};

class dalent_island_top : public island_plate
{
public:
    explicit dalent_island_top(translation_repository* repository);

    // The plate's, then the island takes the colour.
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // How the top meets the fronts at the front and at the back.
    std::string get_extra_text() const override;
    bool accept_object(object* o) override;
    // The glass plates on it fit themselves again.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
};

class dalent_island_in_glass_plate : public island_glass_top
{
public:
    explicit dalent_island_in_glass_plate(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // On a top: 10 in from its edges on its top; refused elsewhere.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
};

class dalent_island_up_glass_plate : public island_plate
{
public:
    explicit dalent_island_up_glass_plate(translation_repository* repository);

    bool adapt_color(refcount_ptr<object_color>& color) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    int get_width_type() const override;
    // In an up island: the half of the requested z, from 900 beyond the
    // middle plane outwards (the front half turned by 180).
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
};

// ---- Look-ups ----

// The nearest ancestor that is a Dalent island (the object itself not
// counted); null for none or a null object.
dalent_island_interior* find_dalent_island_interior(const object* o);
// The descendants of the kind as the islands look them up: for each child in
// order, the child itself when it is one is appended, and the ones found
// below it are inserted ahead of all found so far. None for a null object.
std::vector<dalent_island_top*> collect_dalent_island_tops(const object* o);
std::vector<dalent_island_in_glass_plate*> collect_dalent_island_in_glass_plates(const object* o);

// Destroys the modules' shared resize visitor when it was built.
void release_dalent_island_statics();

} // namespace zel
