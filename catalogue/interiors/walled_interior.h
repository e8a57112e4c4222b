// zel::walled_interior: the interior of every wardrobe and cabinet line whose
// modules stand between side panels. Beside the module list it keeps the
// list of side panels, links sides and modules, splits and merges modules
// when sides are added or removed, follows the corner modules that join two
// runs, keeps heights and the back-panel depth offset consistent, checks the
// run against the room height and propagates the drawer style of the run.
// The interior framework owns this class and its operation names.
#pragma once

#include "catalogue/interiors/interior.h"

#include <vector>

namespace zel {

class corner_module;
class module_side;
class plinth;
class walled_module;

namespace doors {
class frame;
}

class walled_interior : public interior
{
public:
    explicit walled_interior(translation_repository* repository) : interior(repository) {}

    // ---- Virtual operations after interior's, in slot order ----

    // The standard height of the run for an object in the present room; with
    // use_room_rule the policy may allow the full room height.
    virtual int get_standard_height(const object* o, bool use_room_rule) const = 0;
    virtual void set_heights_manual() = 0;
    // Widest interior the policy allows; the size rule caps |width| at a
    // positive answer.
    virtual int get_info_value(const object* o, const interior_info* policy) const = 0;
    // Where a new side that splits the module at x would stand; false when none may.
    virtual bool get_new_side_position(int x, int& position) const = 0;
    virtual bool insert_side(int x, module_side* side) = 0;
    virtual module_side* create_module_side() = 0;
    virtual module_side* find_side_at(int x) const = 0;
    // Removes a side and joins or drops the modules beside it.
    virtual bool join_modules_at_side(module_side* side) = 0;
    // Merges the right module into the left one.
    virtual bool merge_modules(walled_module* left, walled_module* right) = 0;
    virtual bool can_join_modules(const walled_module* m) const = 0;
    virtual bool remove_module_between_corners(walled_module* m) = 0;
    virtual int get_max_backpanel_space(bool with_corners) const = 0;
    // The leftmost interior of the chain joined by corner modules.
    virtual walled_interior* calc_connected() = 0;

    // ---- Non-virtual operations ----

    void connect_side(module_side* side, walled_module* left, walled_module* right);
    // Unlinks and destroys a side.
    void remove_side(module_side* side);
    std::vector<walled_module*> collect_modules_in_order() const;
    void set_grooved_side(int end, bool value);
    bool is_grooved_side(int end) const;
    bool can_groove_side(int end) const;
    bool has_plinth_at_front() const;
    int get_depth_offset() const;
    bool has_caps() const;
    void set_caps(bool value);
    void update_heights();
    void shift_depth(int amount);
    void update_drawer_style();
    bool has_drawer_style(bool onlaying) const;
    void apply_common_drawer_raster(object* drawer);
    void clear_drawer_range(object* old_drawer, object* new_drawer);
    void match_frame(doors::frame* door_frame);
    void update_side_lighting();
    void clear_parts_from_right();
    void clear_parts_from_left();
    static bool find_corner_pair(walled_interior* a, walled_interior* b, walled_interior*& first,
                                 walled_interior*& second);
};

// Joins two interiors that meet at a room corner with a corner module of the
// line; the second form also honours corner types, corner depths and depth
// offsets. The lines' overlap resolution chooses the form.
void join_at_corner(walled_interior* left, walled_interior* right, corner_module* corner);
void join_at_corner_by_type(walled_interior* left, walled_interior* right, corner_module* corner);
// Every plinth under an object, through the whole child tree.
std::vector<plinth*> collect_plinths(object* o);

} // namespace zel
