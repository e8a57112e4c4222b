// zel::drawer: the common base of every drawer-like interior part (single
// drawers, variable-size drawers and their kinds, drawer boxes, wire and file
// drawers, the drawer blocks of some lines). It adds the grip type and the
// grain direction of the front, the operations through which its subclasses
// describe their body (front zone, back board, side inset, standard depths),
// placing in a walled module, the laying of drawer inserts, and its part of
// the conflict check. zel::drawer itself is abstract (no copy of its own);
// zel::single_drawer is the simplest concrete drawer. The drawers subsystem
// owns these classes and their operation names.
// Defined in drawer.cpp and single_drawer.cpp; placing and the check, which
// ask the module through carcass_module, in drawer_placing.cpp.
//
// x width, y height, z depth growing towards the module front; tenths of a
// millimetre.
#pragma once

#include "catalogue/part_base/interior_object.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/custom.h"

#include <string>
#include <utility>
#include <vector>

namespace zel {

class interior_grip;

// The grip type numbers a drawer stores and saves, and their meshes:
// 0 no grip, 1 the handle ("AN_GRIP_HANDLE"), 2 the recessed grip
// ("AN_GRIP_INTERNAL"). Other numbers are refused.
inline constexpr int grip_type_none = 0;
inline constexpr int grip_type_handle = 1;
inline constexpr int grip_type_internal = 2;
inline constexpr int grip_type_last = 2;
// The mesh id of a grip type; empty for 0 and for numbers outside the types.
std::string grip_mesh_id(int grip_type);

class drawer : public interior_object
{
public:
    // Its depth: a drawer comes out by its whole guider length.
    int get_pull_out_reach() const override { return get_depth(); }
    // Id "drawer", size 5000 x 2560 x 4000, the last grip type, the error
    // box as a red outline.
    explicit drawer(translation_repository* repository);
    drawer(const drawer& other);

    // ---- Overrides of the model's and the interior object's operations ----

    // "grip_type" (0 to 2) and "front_material_direction" (0 to 2) after the
    // interior object's keys; a value out of range is told in the log and
    // taken as 0 (the last grip type stays).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // A drawer read into a design outside a module is told in the log (it stays).
    void on_xml_read(const version& application, const version& collection) override;
    // The error box: the drawer's size at (0, 0, depth).
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    // The line's name, "ODN_SINGLE_DRAWER" and the grip text.
    std::string get_display_name() const override;
    // Anti-slip mats and add-on racks only.
    bool accept_object(object* o) override;
    // The blocking check in front of the drawer, then the grips' blocked checks.
    void calc_env_dependencies() override;
    // Keeps the height; the depth snaps to a standard depth.
    bool adapt_size(vector3<int>& size) override;
    // Stores both (negative sizes corrected); in a module the drawer takes
    // the module's policy.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // On the line's drawer raster in a walled module, over a free width that
    // is a raster width, at a standard depth ending at the line's front inset.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The free width at mid height, equal at the top and bottom edge.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // ---- Virtual operations after interior_object's, in slot order ----

    // Nothing here; called by set_grip_type.
    virtual void on_grip_type_changed(int grip_type);
    // Nothing here; called by subclasses after a grip was added.
    virtual void on_grip_added(interior_grip* grip);
    // The point of the inner floor at which inserts stand: (0, 0, 0), true.
    virtual bool get_insert_origin(vector3<int>& origin) const;
    virtual bool allows_addon_rack() const;
    // The largest standard depth not above the depth (4200 here); false,
    // with the depth unchanged, when none is.
    virtual bool snap_depth(int& depth) const;
    // Asked by the module resize visitor before a drawer stays in a module
    // of a new depth; true here.
    virtual bool accepts_module_depth(int module_depth) const;
    // Lays an insert inside the body (size and position); false for a part
    // that is no insert of the drawer.
    virtual bool fit_insert(object* insert, vector3<int>& position, vector3<int>& size);
    virtual int get_body_side_inset() const;
    // The drawer's size.
    virtual vector3<int> get_body_size() const;
    // Depth taken by the front zone at the front of the body (220).
    virtual int get_front_inset() const;
    // The line's front thickness for the drawer's colour when it depends on
    // the colour, else 220.
    virtual int get_front_thickness() const;
    // Depth of the back board (140).
    virtual int get_back_inset() const;
    // Whether the drawer stands in what holds it (a module or a drawer
    // sub-module; a line's own cabinet for its drawers); a read drawer that
    // does not is told.
    virtual bool stands_in_holder() const;

    // ---- Non-virtual operations ----

    // Stores a grip type of 0 to 2 (another is told in the log and left) in
    // the drawer and as the last grip type, then on_grip_type_changed and a
    // rebuild.
    void set_grip_type(int grip_type);
    int get_grip_type() const { return m_grip_type; }
    // Stores 0 automatic, 1 or 2 fixed (another is told in the log and
    // left) and applies the colour again so that the grain follows.
    void set_front_material_direction(int direction);
    int get_front_material_direction() const { return m_front_material_direction; }

    // The grip type every new drawer starts with: the last one set, 0 at
    // start and after every load of the catalogue (reset_last_grip_type).
    static int get_last_grip_type();
    static void reset_last_grip_type();

protected:
    // Empty for grip type 0, else "(" and the grip's translated text key ")".
    std::string get_grip_text() const;
    // The translation of a key through the drawer's repository (the key without one).
    std::string translate(const std::string& key) const;
    // The blocking check over the drawer's depth, widened on the left and right.
    object* check_front_blocked(int left_widening, int right_widening);
    // Why a door's grip (a long door handle, the Munsel handle 500) goes not
    // onto the drawer's front; empty for any other product.
    std::string door_grip_reason(const object& product) const;
    // The grips' blocked checks: a blocked grip puts a drawer without error
    // into state 2 with the grip's message.
    void check_grips_blocked();
    // The free range at a point between the children of the listed types.
    static std::pair<int, int> free_range(const object* module, const vector3<int>& point,
                                          const std::vector<std::string>& class_ids);
    // Sets the size with its height (adapt_size keeps the height otherwise).
    void set_size_with_height(const vector3<int>& size);

private:
    int m_front_material_direction = 0;
    int m_grip_type = 0;
    bool m_taking_height = false;
};

// A fixed-height drawer drawn as a body box, a front box and a grip. The
// catalogue frames set its height (1350 low, 1670 middle, 1990 high) with
// set_height_value before handing it to the placing tool.
class single_drawer : public drawer
{
public:
    explicit single_drawer(translation_repository* repository);
    single_drawer(const single_drawer& other);
    single_drawer& operator=(const single_drawer&) = delete;

    // Red pens of width 2 on front and body; back to each brush's normal pen.
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    // Body and front take the colour; the grip keeps its own brush.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // Body and front take the read colour.
    void on_xml_read(const version& application, const version& collection) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // The line's name, "ODN_SINGLE_DRAWER" and, when there is one, the grip text.
    std::string get_display_name() const override;
    // The grip shows the mesh of the new type.
    void on_grip_type_changed(int grip_type) override;
    // From a height of 1990.
    bool allows_addon_rack() const override;

    // Sets the height only, without a rebuild.
    void set_height_value(int height);

    const primitives::box& get_body() const { return m_body; }
    const primitives::box& get_front() const { return m_front; }
    const primitives::custom& get_grip_primitive() const { return m_grip; }

private:
    primitives::box m_body;
    primitives::box m_front;
    primitives::custom m_grip;
};

} // namespace zel
