// zel::drawer_sub_module and zel::drawer_sub_module_v2: a self-contained
// block of inlaying variable-size drawers with its own side, top and bottom
// boards that stands on a shelf of a walled module, usually behind turning
// doors; the drawers in it take their position, size and policy from it.
// The second generation also reads the doors in front of it: which side
// carries hinges (and whether wide-angle ones), whether a door has a lock,
// and adds hinge spacers. The drawers subsystem owns these classes and their
// operation names. Defined in catalogue/drawers/drawer_sub_module.cpp and,
// their placing and the doors they read, drawer_sub_module_placing.cpp.
//
// x width, y height, z depth (z = depth is the front); tenths of a millimetre.
#pragma once

#include "catalogue/part_base/interior_object.h"
#include "graphics/primitives/box.h"

#include <string>

namespace zel {

class interior_grip;
class variable_size_drawer;

// The message of a second-generation sub-module that no turning door covers.
inline constexpr char ERR_DRAWER_SUB_MODULE_NOT_BEHIND_DOORS[] = "ERR_DRAWER_SUB_MODULE_NOT_BEHIND_DOORS";
// The display-name key of a sub-module for a turning door with a lock.
inline constexpr char UITAB_DRAWER_SUB_MODULE_FOR_TURNDOOR_WITH_LOCK[] =
    "UITAB_DRAWER_SUB_MODULE_FOR_TURNDOOR_WITH_LOCK";

class drawer_sub_module : public interior_object
{
public:
    // Id "drawer_sub_module", size 2120 x 3620 x 3940; sides, top and bottom.
    explicit drawer_sub_module(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // The drawers take their sizes again.
    void on_xml_read(const version& application, const version& collection) override;
    // Only with a line: sides 380 wide, the line's top board, a 220 bottom
    // board that shows with "FLAG_DRAWER_SUB_MODULE_FOR_LOCK".
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<drawer_sub_module, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_DRAWER_SUB_MODULE" (with the flag the lock key) and "H" with the
    // number of 123 mm steps.
    std::string get_display_name() const override;
    // Inlaying variable drawers, not the trouser rack.
    bool accept_object(object* o) override;
    // True, the size unchanged.
    bool adapt_size(vector3<int>& size) override;
    // The drawers take the size the layout gives them.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The height in whole 123 mm steps.
    int get_height_type() const override;
    // Placed in a module it takes the line and fills itself when empty.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // On the shelf at the point, at the left end of its free width.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The free width, the module's depth less 100 mm and a height on the
    // 123 mm steps; false when no guider fits.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I016".
    std::string get_qtx_group_code() const override;

    // A line part of the kind drawer_sub_module (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::drawer_sub_module || interior_object::is_line_part(kind);
    }

    // ---- Own operations, in slot order ----

    // One inlaying variable drawer for each 123 mm step of the height.
    virtual void fill_with_drawers();
    // The place and size the layout gives a drawer asked at that place and size.
    virtual vector3<int> get_drawer_position(const variable_size_drawer* drawer, const vector3<int>& position) const;
    virtual vector3<int> get_drawer_size(const variable_size_drawer* drawer, const vector3<int>& size) const;

    const primitives::box& get_left_side() const { return m_left_side; }
    const primitives::box& get_right_side() const { return m_right_side; }
    const primitives::box& get_top() const { return m_top; }
    const primitives::box& get_bottom() const { return m_bottom; }

private:
    primitives::box m_left_side;
    primitives::box m_right_side;
    primitives::box m_top;
    primitives::box m_bottom;
};

class drawer_sub_module_v2 : public interior_object
{
public:
    // Id "drawer_sub_module", size 2120 x 3620 x 3940; sides, top, bottom
    // and two hinge spacers.
    explicit drawer_sub_module_v2(translation_repository* repository);

    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    // The doors are read again at the next check.
    void on_xml_read(const version& application, const version& collection) override;
    // Only with a line.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<drawer_sub_module_v2, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // "ODN_DRAWER_SUB_MODULE" (behind a locked door the lock key), "H" with
    // the height number and the hinge kinds, as "H3 110/-".
    std::string get_display_name() const override;
    // The glass-inset notes.
    std::string get_extra_text() const override;
    // Plain inlaying variable drawers ("qrv_variable_size_drawer") only.
    bool accept_object(object* o) override;
    // Reads the doors when they changed; "ERR_DRAWER_SUB_MODULE_NOT_BEHIND_DOORS"
    // (bit 4) without a door in front, then "ERR_HINGE_CONFLICT" (state 2)
    // for a hinge at its top or bottom board.
    void calc_env_dependencies() override;
    bool adapt_size(vector3<int>& size) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    int get_height_type() const override;
    // As the first generation's, then it reads the doors.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // At the left end of the free width, on the module's part raster, at
    // the rear offset; false where the bottom board meets a locked door's
    // lower edge or the line's base height.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I016".
    std::string get_qtx_group_code() const override;

    // A line part of the kind drawer_sub_module_v2 (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::drawer_sub_module_v2 || interior_object::is_line_part(kind);
    }

    // ---- Own operations, in slot order ----

    virtual void fill_with_drawers();
    // (height / 10) / 123 in whole numbers; a line with another scale
    // answers its own (D-71).
    virtual double get_height_number() const;
    virtual vector3<int> get_drawer_position(const variable_size_drawer* drawer, const vector3<int>& position) const;
    virtual vector3<int> get_drawer_size(const variable_size_drawer* drawer, const vector3<int>& size) const;
    // Gives the sub-module's other drawers the push-to-open grip (or the
    // plain grip) that one drawer got, so that all of them open alike.
    virtual void align_push_to_open_grips(variable_size_drawer* drawer, interior_grip* grip);

    // ---- Non-virtual operations ----

    // Marks the sub-module to read the turning doors in front of it at its next check.
    void mark_doors_changed() { m_doors_changed = true; }
    bool doors_changed() const { return m_doors_changed; }
    // Reads the turning doors of the walled parent: the lock, the hinge kinds
    // at each side, the spacers; lays out the drawers and rebuilds.
    void update_from_doors();
    int get_left_spacer_width() const { return m_left_spacer_width; }
    int get_right_spacer_width() const { return m_right_spacer_width; }
    // How far the side boards stop behind the front (300).
    int get_front_gap() const { return 300; }
    // 0 none, 1 normal, 2 wide-angle hinges at that side.
    int get_left_hinge() const { return m_left_hinge; }
    int get_right_hinge() const { return m_right_hinge; }
    bool is_behind_locked_door() const { return m_behind_locked_door; }

    const primitives::box& get_left_side() const { return m_left_side; }
    const primitives::box& get_right_side() const { return m_right_side; }
    const primitives::box& get_top() const { return m_top; }
    const primitives::box& get_bottom() const { return m_bottom; }
    const primitives::box& get_right_spacer() const { return m_right_spacer; }
    const primitives::box& get_left_spacer() const { return m_left_spacer; }
    int get_side_thickness() const { return m_side_thickness; }
    int get_drawer_pitch() const { return m_drawer_pitch; }

protected:
    // A line's sub-module with its own boards and height raster: the
    // heights 2 x thickness + first step + i x pitch for i below count.
    void set_raster(int side_thickness, int count, int pitch, int first_step)
    {
        m_side_thickness = side_thickness;
        m_max_drawer_count = count;
        m_drawer_pitch = pitch;
        m_first_drawer_step = first_step;
    }

private:
    // The drawer depth of the layout: the depth less the front gap and the
    // drawer's reserve (less 140 more behind a locked door), on a guider.
    int drawer_depth(const variable_size_drawer* drawer) const;
    // Every variable drawer child takes the place and size of the layout.
    void lay_out_drawers();

    primitives::box m_left_side;
    primitives::box m_right_side;
    primitives::box m_top;
    primitives::box m_bottom;
    primitives::box m_right_spacer;
    primitives::box m_left_spacer;
    int m_right_spacer_width = 0;
    int m_left_spacer_width = 0;
    int m_left_hinge = 0;
    int m_right_hinge = 0;
    bool m_behind_locked_door = false;
    bool m_doors_changed = false;
    int m_side_thickness = 220;
    int m_max_drawer_count = 10;
    int m_drawer_pitch = 1230;
    int m_first_drawer_step = 1280;
};

} // namespace zel
