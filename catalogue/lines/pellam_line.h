// The parts of the Pellam commode that its catalogue page adds to a commode
// (catalogue/lines/commode_line.h holds the commode, its module, sides and
// plates): the commode's variable drawer, its plinth base (base type 2), the
// open glass plate inside the top of a commode without top plate, its
// turning door, and the headboard panel that stands at the head of a bed.
//
// A commode's drawers and turning doors agree on glass or non-glass fronts:
// recolouring one between the two recolours the others (under
// "FLAG_PASSIVE_COLORING", so that the colour is not passed back), and a
// glass colour is refused on a drawer of a commode that has turning doors
// (the change starts at the doors).
//
// Defined in catalogue/lines/pellam_commode_parts.cpp.
// x width, y height, z depth (0 at the back); tenths of a millimetre.
#pragma once

#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/turning_doors/turning_door.h"
#include "graphics/primitives/box.h"

#include <string>
#include <vector>

namespace zel {

class object_space;
class stepped_bed;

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
    // The drawer's bottom on the line's drawer raster (raised by 620 for the snap).
    bool snap_rundvik_height(walled_module* module, vector3<int>& top) override;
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

// The plinth board under a commode of base type 2: 100 in from every side,
// as high as the line's board.
class pellam_commode_base : public interior_object
{
public:
    explicit pellam_commode_base(translation_repository* repository);

    // (100, 0, 100).
    bool adapt_position(vector3<int>& position, int step) override;
    // Under a Pellam commode its width and depth less 200, the board's
    // thickness high; elsewhere only the height (380).
    bool adapt_size(vector3<int>& size) override;
    // The board takes the colour; the whole commode follows.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pellam_commode_base, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    std::string get_display_name() const override;
    // The commode's first module's width type, else its own width.
    int get_width_type() const override;

    const primitives::box& get_base_box() const { return m_base_box; }

private:
    primitives::box m_base_box;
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
