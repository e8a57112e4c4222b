// The Torva wall-panel system: a run of wall panels that hangs flat against a
// room wall (or the front of a wall obstacle). Aluminium side profiles stand
// between the modules; each module carries a wall panel behind it and
// construction shelves that rest on the mounting brackets of its two side
// profiles; the run ends at each open side in a closing profile. The run
// keeps one colour for all its brackets and closing profiles, decides which
// wall panel is the start element of a chain, and fits the Pellam commodes
// linked to its modules or side profiles between the profiles.
//
// Lengths are tenths of a millimetre; x runs along the run, y upwards, z
// from the wall to the front.
#pragma once

#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/part_base/interior_util.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/path_extrusion.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zel {

class pellam_commode_interior;
class torva_corner_module;
class torva_plateau;
class wall_obstacle;

// Set on a side profile whose mounting brackets are made again at its next check.
extern const char* const FLAG_RECALC_MOUNTING_BRACKETS;
// Marks the wall panel that is the start element of a chain.
extern const char* const FLAG_TORVA_START_PANEL;
// Set on a Torva shelf lying on a Torva section box, and on such a box.
extern const char* const FLAG_SHELF_ABOVE_SECTION_BOX;

// The Torva 22 mm policy, or null while the policies are not built.
const interior_info* torva22_line_policy();

// Tells a module side (when there is one) that an object was added to or
// removed from its run (msg_id), on the add-remove channel.
void post_to_side(module_side* side, object* about, const char* msg_id);

// The side profile's section: (x, 0, z) points of the extrusion's polygon.
std::vector<vector3<double>> torva_profile_section();
// The closing profile's section for a side (0 left end, other right end)
// and a width, as (x, z) corners in polygon order.
std::vector<std::pair<int, int>> torva_closing_section(int side, int width);
// The mounting bracket's section for a board thickness, a height and a
// depth, as (y, z) corners in polygon order (already reversed).
std::vector<std::pair<int, int>> torva_bracket_section(int thickness, int height, int depth);

// ---- The run ----

// Where a linked object meets a side profile while the run fits it (one
// record per profile, for one fitting pass).
class torva_side_profile;
struct profile_dist_info
{
    torva_side_profile* profile = nullptr;
    torva_plateau* plateau_left = nullptr;
    torva_plateau* plateau_right = nullptr;
    pellam_commode_interior* commode_left = nullptr;
    pellam_commode_interior* commode_right = nullptr;
    // At the profile's x = 0 when true, at its width when false.
    bool anchor_at_origin = true;
};

class torva_interior : public walled_interior
{
public:
    // Id "torva_interior", the Torva 22 mm policy and its default colour,
    // the bracket colour of "DEFAULT_TORVA_MOUNTING_BRACKET".
    explicit torva_interior(translation_repository* repository);

    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    // The walled interior's keys, then "bracket_color_id" ("COL_STD_WHITE"
    // when missing). An id the catalogue does not know is logged and the
    // brackets keep their colours.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // Placed precisely from then on: the run keeps its stored place.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<torva_interior, walled_interior>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name, a blank and "ODN_WALLPANEL_SYSTEM".
    std::string get_display_name() const override;
    // Torva modules and side profiles; the rest by the walled rule.
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    // Only the linked objects are fitted (update_linked_objects).
    void calc_env_dependencies() override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    void on_modules_changed() override;
    adapt_interior_position_visitor* get_adapt_position_visitor() override;
    // The walled rule, and the run stands against a wall or the front of a
    // wall obstacle over its whole width, clear of the obstacle's doorway.
    bool adapt_interior_size(sized_object* positioned, vector3<int>& size) override;
    module* create_module(int index) override;
    module_side* create_module_side() override;
    int get_max_backpanel_space(bool with_corners) const override;

    // Gives every bracket and closing profile of the system the new colour
    // and every Torva interior joined to it the same bracket colour.
    virtual void apply_bracket_color(const refcount_ptr<object_color>& old_color,
                                     const refcount_ptr<object_color>& new_color);
    // Appends a module with its side profiles at the run's right end.
    virtual module* add_module();
    // Fits the bound plateaus and the linked Pellam commodes between the profiles.
    virtual void update_linked_objects();

    // The colour of the stored id; null when empty or unknown.
    refcount_ptr<object_color> get_bracket_color() const;
    const std::string& get_bracket_color_id() const { return m_bracket_color_id; }
    void set_bracket_color(const refcount_ptr<object_color>& color);
    // One start panel per open chain: the first panel of its leftmost module.
    void update_start_panels();
    std::vector<torva_plateau*> find_bound_plateaus() const;
    std::vector<pellam_commode_interior*> find_linked_commodes() const;
    void fit_plateau_between_profiles(sized_object* o, const profile_dist_info* left,
                                      const profile_dist_info* right);
    void fit_commode_between_profiles(pellam_commode_interior* commode, const profile_dist_info* left,
                                      const profile_dist_info* right);
    void distribute_commodes(std::vector<pellam_commode_interior*> commodes);
    // The wall rule of adapt_interior_size for the run's two ends p and q
    // (world points): both on one wall's plane within its width, or both on
    // one wall obstacle's front (or back plane) within its width and clear
    // of its doorway. Points are compared after rounding to a tenth.
    bool hangs_against_wall(const vector3<double>& p, const vector3<double>& q) const;
    // The same in the design given (the box of a run being placed stands in it, the run not yet).
    static bool hangs_against_wall_in(const object_space& space, const vector3<double>& p, const vector3<double>& q);

private:
    // Steps 1, 2, 4 and 5 of the fitting; the new width (or the old one).
    int fit_between(sized_object* o, const profile_dist_info* left, const profile_dist_info* right);

    std::string m_bracket_color_id;
};

// Gives the start panels of the chain that the interior begins
// "FLAG_TORVA_START_PANEL" and takes it from the others (the Torva line's rule).
// Defined in torva_start_panels.cpp, an archive member of its own, so that the
// tests of the order document can record the calls with a double in its place.
void assign_torva_start_panel_flags(torva_interior* interior);

// Every wall obstacle of the design in its object map's order.
std::vector<wall_obstacle*> find_wall_obstacles(const object_space* space, bool skip_marked);

// ---- The module ----

class torva_module : public line_module_parts<walled_module>
{
public:
    // Id "torva_module", the Torva 22 mm policy, 4620 x 23490 x 4740, the
    // policy's default colour.
    explicit torva_module(translation_repository* repository);

    // Reaches from its position to its interior's top unless its height was set by hand.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    // A back panel sets its sides' flags; shelves and drawers tell the sides.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<torva_module, walled_module>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The line's name, a blank and "ODN_WALLPANEL_ELEMENT".
    std::string get_display_name() const override;
    // Torva shelves, panels, section boxes and pants drawer racks.
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    // The room test ("ERR_NOT_IN_ROOM", state 2, cleared again when the
    // module is back in the room) and the section boxes on the shelves.
    void calc_env_dependencies() override;
    void set_width(int width) override;
    void set_depth(int depth) override;
    std::vector<collision_box> get_collision_boxes() const override;
    // (the policy's side thickness, 0, 0) at either end.
    vector3<int> get_inner_origin(int side) const override;
    module_resize_visitor* get_resize_visitor() override;
    int adapt_to_parent_interior(const vector3<int>& size) override;
    bool snap_part_height(int& height, int part_kind) const override;
    // The height less the board thickness less 1130.
    int get_max_height(int room_height) const override;
    // Construction shelves every 3840 from 4770 while 1920 fit above, and the wall panel.
    void rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves) override;
    shelf* create_shelf() override;
    // The walled module's, then the shelves clear their neighbours and the
    // side profiles make their brackets again.
    void distribute_shelves() override;
    bool allows_contents() const override { return false; }
};

// A part's height in a Torva module or corner: snapped on the line's part
// raster, then lowered by the front setback; refused at the module's
// highest part position plus a board and above.
bool snap_torva_part_height(const walled_module& m, int& height, int part_kind);

// ---- The side profile ----

class torva_side_profile : public module_side
{
public:
    // Id "torva_side_profile", the Torva 22 mm policy, 30 x 23610 x 370,
    // the aluminium colour.
    explicit torva_side_profile(translation_repository* repository);

    void on_set_parent(object* old_parent, object* new_parent) override;
    // Always against the wall: z 0.
    bool adapt_position(vector3<int>& position, int step) override;
    // Always "STD_ALU".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // Reading stores the colour without on_set_color: it is applied here.
    void on_xml_read(const version& application, const version& collection) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<torva_side_profile, module_side>(*this, v, go_up);
    }
    std::string class_id() const override;
    // Shelves, corner shelves and drawers added to or removed from a
    // neighbour mark the brackets for a new layout.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    std::string get_display_name() const override;
    // Mounting brackets and closing profiles.
    bool accept_object(object* o) override;
    bool delete_child(object* child) override;
    void calc_env_dependencies() override;
    // The closing profiles take the new height; the geometry follows it.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    std::vector<collision_box> get_collision_boxes() const override;
    std::string get_qtx_article_code() const override { return {}; }
    // The size rule is calc_placing_size (the constructor's size is taken as it is).
    bool adapt_size(vector3<int>& size) override;
    bool adapt_side_size(sized_object* sized, vector3<int>& size, object* target) override;
    void set_left_module(module* left) override;
    void set_right_module(module* right) override;
    std::string get_backpanel_fitting_id() const override { return {}; }

    // The height the profile takes between its neighbours (or in its parent).
    bool calc_placing_size(vector3<int>& size, object* parent) const;
    void recalc_mounting_brackets();
    // Keeps one closing profile on side 0 (left) or 1 (right) while needed.
    void update_closing_profile(int side, bool needed);
    // Levels of the shelves of a neighbour: key -> (shelf left, shelf right).
    static void collect_shelf_levels(const walled_module* m, std::map<int, std::pair<bool, bool>>& levels, bool left);
    const primitives::path_extrusion& get_extrusion() const { return m_extrusion; }
    const primitives::box& get_pick_box() const { return m_box; }

private:
    primitives::path_extrusion m_extrusion;
    primitives::box m_box;
    bool m_constructing = false;
};

// ---- The parts on a side profile ----

class torva_closing_profile : public interior_object
{
public:
    explicit torva_closing_profile(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // Reading stores the colour without on_set_color: it is applied here.
    void on_xml_read(const version& application, const version& collection) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // The part's keys, then "side" (0 when missing).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<torva_closing_profile, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_CLOSING_PROFILE" and the colour's name.
    std::string get_display_name() const override;
    drag_handler* get_drag_handler(const vector3<double>&) override { return nullptr; }
    std::string get_qtx_group_code() const override { return "I025"; }

    void set_side(int side) { m_side = side; }
    int get_side() const { return m_side; }
    const primitives::path_extrusion& get_extrusion() const { return m_extrusion; }

private:
    primitives::path_extrusion m_extrusion;
    int m_side = 0;
};

class torva_mounting_bracket : public interior_object
{
public:
    explicit torva_mounting_bracket(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // Reading stores the colour without on_set_color: it is applied here.
    void on_xml_read(const version& application, const version& collection) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // The part's keys, then "shelf_left" and "shelf_right" (false when missing).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<torva_mounting_bracket, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_MOUNTING_BRACKET" (double-sided, or one-sided with its side) and the colour's name.
    std::string get_display_name() const override;
    drag_handler* get_drag_handler(const vector3<double>&) override { return nullptr; }
    std::string get_qtx_group_code() const override { return "I025"; }

    void set_shelf_left(bool value) { m_shelf_left = value; }
    bool has_shelf_left() const { return m_shelf_left; }
    void set_shelf_right(bool value) { m_shelf_right = value; }
    bool has_shelf_right() const { return m_shelf_right; }
    const primitives::path_extrusion& get_extrusion() const { return m_extrusion; }
    const primitives::box& get_pick_box() const { return m_box; }

private:
    primitives::path_extrusion m_extrusion;
    primitives::box m_box;
    bool m_shelf_left = false;
    bool m_shelf_right = false;
};

// ---- The wall panel and the shelf ----

class torva_panel : public backpanel
{
public:
    explicit torva_panel(translation_repository* repository) : backpanel(repository) {}

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override { return accept_as<torva_panel, backpanel>(*this, v, go_up); }
    std::string class_id() const override;
    // Start or add-on element; in a corner module which of its two panels.
    std::string get_display_name() const override;
    bool allow_delete(const vector3<double>&) const override { return false; }
    std::string get_qtx_article_code() const override { return "I025"; }
};

class torva_shelf : public shelf
{
public:
    // Depth 5600.
    explicit torva_shelf(translation_repository* repository);

    // A drawer rack hung under it tells the side profiles of its module.
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    // The body, and the construction lines of a construction shelf.
    void do_publish(unsigned flags) override;
    bool accept(visitor& v, bool go_up) override { return accept_as<torva_shelf, shelf>(*this, v, go_up); }
    std::string class_id() const override;
    // Thickness in mm, "mm", a blank, the shelf's name and its rod, pants
    // rack and section-box suffixes.
    std::string get_display_name() const override;
    // Torva rods, Torva pants drawer racks, shelf lights and LED strips.
    bool accept_object(object* o) override;
    // The pants drawer racks below take the shelf's new width.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    std::string get_qtx_group_code() const override { return "I025"; }
};

// Marks for deletion the Torva shelves 320 to 959 above or below the shelf
// in its module and the module's two neighbours; answers them.
std::vector<object*> remove_nearby_shelves(object* s);
// A shelf placed by the user that took the answered shelves away says so
// on the status line ("HINT_NEARBY_SHELVES_REMOVED" with their names).
void tell_removed_shelves(const std::vector<object*>& removed);

} // namespace zel
