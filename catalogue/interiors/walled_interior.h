// zel::walled_interior: the interior of every wardrobe and cabinet line whose
// modules stand between side panels. Beside the module list it keeps the
// list of side panels, links sides and modules, splits and merges modules
// when sides are added or removed, follows the corner modules that join two
// runs, keeps heights and the back-panel depth offset consistent, checks the
// run against the room height and propagates the drawer style of the run.
// The interior framework owns this class and its operation names.
#pragma once

#include "catalogue/carcass/carcass_module.h"
#include "catalogue/interiors/corner_rules.h"
#include "catalogue/part_base/interior.h"

#include <vector>

namespace zel {

class corner_module;
class module_side;
class plinth;
class walled_module;
struct xz_bounds;

namespace doors {
class frame;
}

class walled_interior : public interior, public carcass_run
{
public:
    explicit walled_interior(translation_repository* repository) : interior(repository) {}
    // Copies the four attributes and rebuilds the side list from the copied children.
    walled_interior(const walled_interior& other);
    ~walled_interior() override;

    // A line part of the kind walled_interior (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::walled_interior || interior::is_line_part(kind);
    }

    // ---- Overrides of the model's and the interior's operations ----

    // "caps" (true when missing), "grooved_side_left", "grooved_side_right",
    // "plinth_at_front" after the interior's keys.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // The side list from the children, sorted by x; the run is laid out, the
    // depth offset found again, and the first environment check re-lays the
    // run once more.
    void on_xml_read(const version& application, const version& collection) override;
    // Visits as a walled interior when the visitor handles that class.
    bool accept(visitor& v, bool go_up) override;
    // A side joins or drops the modules beside it (the run marks itself for
    // deletion when its last side goes); other children go to the interior.
    bool delete_child(object* child) override;
    // Re-lays a loaded run once, keeps heights and the drawer style, removes
    // an emptied run and checks the height ("ERR_OBJECT_TOO_HIGH", state 1).
    void calc_env_dependencies() override;
    // Builds the run of modules and sides for the placed size; null when no
    // module fits.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The corner modules at the run's ends move with it (and an empty run
    // beyond a corner with them); nothing while the run moves passively.
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    // While the run writes its own width after a layout the size is taken as it is.
    bool adapt_size(vector3<int>& size) override;
    // The placing width of whole modules (the line's first step), the
    // depth of the line, flipped towards the wall's start on the far half of
    // the snap wall; then the size rule.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // The width kept in the room and within the line's limits, the depth and
    // height snapped to the line, the level of the obstacles under the
    // footprint; false when the depth does not snap, the ceiling leaves less
    // than the smallest height or the footprint stands on uneven obstacles.
    bool adapt_interior_size(sized_object* positioned, vector3<int>& size) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Listens on the side-lighting channel of the design it belongs to.
    void on_set_object_space(object_space* old_space, object_space* new_space) override;
    // Every side re-lays its lighting on a side-lighting update.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // Setting "FLAG_HEIGHTS_NOT_ON_RASTER" takes the heights from the modules.
    void on_set_flag(const std::string& name, bool removed) override;
    // The error outline takes the run's size.
    void recalc_primitives() override;
    // An interior roof is taken as a child; other objects go to the model's rule.
    bool accept_object(object* o) override;
    // As the interior's, the depth counted from the deepest module.
    vector3<double> get_default_campos_local(int view_position) const override;
    vector3<int> get_magnetize_size() const override;
    // A run of the same line turned by a quarter turn against this one may
    // reach into it (the two are joined at the corner where they meet), so
    // this run does not limit its free floor; everything else it limits.
    bool limits_free_floor_of(const object& placed) const override;
    // The run's box down to its deepest module; a side with lighting adds
    // the depth the light reaches in front of it.
    collision_box get_bounding_collision_box() const override;
    // The boxes of all children in the run's frame.
    std::vector<collision_box> get_collision_boxes() const override;

    // Snaps to the nearest wall while placing freely near it (or along a
    // wall for placement kind 2), keeps that wall until the point has left
    // it, pulls a point outside the room onto the wall's segment and
    // magnetizes it. Always true.
    bool adapt_interior_position(vector3<int>& position, sized_object* positioned) override;
    void on_modules_changed() override {}
    bool allows_modules() const override { return true; }
    // Every side from the last to the first, then every module.
    void delete_all_modules() override;
    // Modules from the left allowance, widths carried in whole millimetres,
    // sides beside their modules, the run's width from its ends. A run of
    // sides only moves to its first side, which stands at the allowance.
    void relayout_modules() override;
    std::vector<module*> get_modules() const override;
    std::vector<interior*> collect_connected_interiors() override;
    bool is_placeable_type(int type) const override { return type == 2 || type == 4; }
    int get_placement_mode() const override { return -1; }
    interior_frame_match* get_frame_match() override { return nullptr; }
    bool has_plateau_link() const override { return false; }
    // Sides fit their heights, modules fit under slopes and into the run.
    void on_layout_done() override;
    int get_drawing_height() const override { return -1; }

    // ---- Virtual operations after interior's, in slot order ----

    // The standard height of the run for an object in the present room; with
    // use_room_rule the policy may allow the full room height.
    virtual int get_standard_height(const object* o, bool use_room_rule) const;
    virtual void set_heights_manual();
    // Widest interior the policy allows; the size rule caps |width| at a
    // positive answer.
    virtual int get_info_value(const object* o, const interior_info* policy) const;
    // Where a new side that splits the module at x would stand; false when none may.
    // The first module whose x range (from its position over its width) holds x, or null.
    module* get_module_at(int x) const;
    virtual bool get_new_side_position(int x, int& position) const;
    virtual bool insert_side(int x, module_side* side);
    virtual module_side* create_module_side() = 0;
    virtual module_side* find_side_at(int x) const;
    // Removes a side and joins or drops the modules beside it.
    virtual bool join_modules_at_side(module_side* side);
    // Merges the right module into the left one.
    virtual bool merge_modules(walled_module* left, walled_module* right);
    virtual bool can_join_modules(const walled_module* m) const;
    virtual bool remove_module_between_corners(walled_module* m);
    virtual int get_max_backpanel_space(bool with_corners) const;
    // The leftmost interior of the chain joined by corner modules.
    virtual walled_interior* calc_connected();
    // Whether the order document lists the interior as one article of its
    // own (islands and commodes sold whole); false for wardrobe interiors.
    virtual bool is_single_article() const { return false; }

    // ---- Non-virtual operations ----

    void connect_side(module_side* side, walled_module* left, walled_module* right);
    // Unlinks and destroys a side.
    void remove_side(module_side* side);
    // Strips the run to its first (last) side: every other side and every
    // module goes, and the run is laid out around the side kept, which
    // stays where it stands. A run without sides stays as it is.
    void reduce_to_first_side();
    void reduce_to_last_side();
    // The chain of modules through the neighbour links, from its left end,
    // each module once (a ring from the module after the run's first).
    std::vector<walled_module*> collect_modules_in_order() const;
    void set_grooved_side(int end, bool value);
    bool is_grooved_side(int end) const;
    bool can_groove_side(int end) const;
    bool has_plinth_at_front() const override;
    int get_depth_offset() const override;
    bool has_caps() const;
    void set_caps(bool value);
    void update_heights() override;
    void shift_depth(int amount);
    void update_drawer_style();
    bool has_drawer_style(bool onlaying) const override;
    // The drawer that sets the common level, or null.
    interior_object* apply_common_drawer_raster(object* drawer) override;
    // The parts between the old and the new drawer level go, in the module
    // whose drawer was placed or deleted only: no other module of the run
    // changes (nothing without that module, nor in a module that is not a
    // walled module).
    void clear_drawer_range(object* old_drawer, object* new_drawer, carcass_module* in_module) override;
    // The first or the last of get_sides(), or null without sides.
    interior_object* get_outer_side(int end) const override;
    // The modules laid out again behind the frame's doors; false when the
    // frame does not match the run (nothing changed).
    bool match_frame(doors::frame* door_frame);
    void update_side_lighting();
    void clear_parts_from_right();
    void clear_parts_from_left();
    static bool find_corner_pair(walled_interior* a, walled_interior* b, walled_interior*& first,
                                 walled_interior*& second);
    // The sides of the run, left to right.
    const std::vector<module_side*>& get_sides() const { return m_sides; }
    // The corner modules beyond the first and the last side, or null.
    corner_module* get_left_corner() const;
    corner_module* get_right_corner() const;

protected:
    // The run's policy for the size and height rules: the record's override, else its own.
    const interior_info* sizing_policy() const;
    // The width rules of adapt_interior_size (the layout limit, the widest
    // interior, whole module widths) on a size already kept in the bounds;
    // false refuses the size.
    virtual bool adapt_run_width(sized_object* o, vector3<int>& size, const xz_bounds& bounds);
    // The gap kept below the ceiling by adapt_interior_size: the policy's
    // clearance (its off-raster one while "FLAG_HEIGHTS_NOT_ON_RASTER" is set).
    virtual int get_sizing_ceiling_clearance() const;
    // Sets the size a layout found, without the size rules.
    void set_size_as_laid(const vector3<int>& size);
    // The module width, or the width of the line's first step of modules and sides.
    int get_placing_width() const;
    // The side list itself, for a line that keeps sides of its own apart
    // from the run's (the Velmo islands' back row).
    std::vector<module_side*>& side_list() { return m_sides; }

private:
    void reduce_to(module_side* kept);
    // The width written after a layout, without the size rules.
    void write_width(int width);
    void add_end_parts(const vector3<int>& placed_size, int backpanel_space);
    void sort_sides();

    int m_depth_offset = 0;
    bool m_caps = true;
    bool m_grooved_left = false;
    bool m_grooved_right = false;
    bool m_plinth_at_front = false;
    std::vector<module_side*> m_sides;
    bool m_writing_size = false;
};

// Joins two interiors that meet at a room corner with a corner module of the
// line; the second form also honours corner types, corner depths and depth
// offsets. The lines' overlap resolution chooses the form.
void join_at_corner(walled_interior* left, walled_interior* right, corner_module* corner);
void join_at_corner_by_type(walled_interior* left, walled_interior* right, corner_module* corner);
// The nearest walled interior above the object, or null (walled_lookups.cpp).
walled_interior* find_walled_interior(object* o);
// The lowest ceiling over the footprint of o at a size.
int find_min_room_height(const object_space* space, const sized_object* o, const vector3<int>& size);
// The collision boxes of all direct children of an object, each in the
// object's own frame (the object as their reference).
std::vector<collision_box> collect_child_collision_boxes(const sized_object& owner);
// Every plinth under an object, through the whole child tree.
std::vector<plinth*> collect_plinths(object* o);

} // namespace zel
