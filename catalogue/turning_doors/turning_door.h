// zel::turning_door: the hinged front that closes one opening of a walled
// module, a commode or a cabinet. It carries its grip, a grooves holder and a
// back mirror as children, draws a front panel with hinge, link and lock
// symbols, places itself (single door or pair) on the opening it covers,
// validates itself with error bits and shows in the order through its
// display name and order text. The Halvo Deluxe, Dalent, Brantel and Pellam
// commode doors derive from it. The turning doors own this class and its
// operation names; docs/NAMES.md lists the other names met.
//
// x width, y height, z depth; tenths of a millimetre. Hinge side: 0 left, 1 right.
#pragma once

#include "catalogue/grips/grip_holder.h"
#include "catalogue/part_base/interior_object.h"
#include "graphics/appearance.h"

#include <string>
#include <utility>
#include <vector>

namespace zel {

class corner_module;
class grip_position;
class turning_door_back_mirror;
class variable_size_drawer;

// The grip answers of grip_holder: adapt_grip_position is the door's place_grip.
class turning_door : public interior_object, public grip_holder
{
public:
    explicit turning_door(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<turning_door, interior_object>(*this, v, go_up);
    }

    // ---- Virtual operations after interior_object's, in slot order ----

    virtual void recalc_style_geometry() = 0;
    virtual void recalc_style_sections() = 0;
    virtual void update_slope_fit() = 0;
    // Marks the drawer sub-modules of the parent for a clearance check.
    virtual void update_drawer_sub_modules() = 0;
    // Whether an object of the door faces the corner of its corner module.
    virtual bool faces_corner(const object* o, const corner_module* corner) const = 0;
    virtual std::string get_material_orientation_text() const = 0;
    virtual std::string get_slope_text() const = 0;
    virtual std::string get_overlap_text() const = 0;
    // Where a grip of that size goes on the door, and whether it may.
    virtual bool place_grip(interior_grip* grip, vector3<int>& position, vector3<int>& size) = 0;
    virtual bool allows_style(int style) const = 0;
    // (width, height, 0) the door needs for a panel style.
    virtual vector3<int> get_style_min_size(int style) const = 0;
    virtual refcount_ptr<object_color> get_link_color() const = 0;
    // Gives a door without grip its default grip.
    virtual void rebuild_grips() = 0;
    virtual bool accepts_grip(const interior_grip* grip) const = 0;
    virtual int get_number_of_hinges() const = 0;
    virtual bool needs_extra_hinge() const = 0;
    virtual std::vector<int> get_hinge_positions() const = 0;
    virtual std::vector<std::pair<int, int>> get_hinge_ranges() const = 0;
    virtual void calc_hinge_positions() = 0;
    virtual graphics::brush get_back_brush() const = 0;
    // Clears the flags of the door edges that the object borders.
    virtual void check_neighbour_door(const object* o, bool& free_left, bool& free_right, bool& free_top,
                                      bool& free_bottom) = 0;
    virtual std::vector<variable_size_drawer*> get_drawers_behind() = 0;
    virtual std::vector<turning_door*> get_doors_beside() = 0;
    virtual void check_slope_fit() = 0;

    // ---- Non-virtual operations ----

    int get_door_variant() const;
    void set_door_variant(int variant);
    int get_door_style() const;
    void set_door_style(int style);
    int get_hinge_side() const;
    void set_hinge_side(int side);
    vector3<int> get_reference_position() const;
    void set_reference_position(const vector3<int>& position);
    vector3<int> get_reference_size() const;
    void set_reference_size(const vector3<int>& size);
    refcount_ptr<object_color> get_profile_color() const;
    void set_profile_color(const refcount_ptr<object_color>& color);
    bool has_alu_frame() const;
    void set_has_alu_frame(bool value);
    refcount_ptr<object_color> get_back_color() const;
    void set_back_color(const refcount_ptr<object_color>& color);
    bool has_165_degree_hinges() const;
    bool uses_155_degree_hinges() const;
    void set_155_degree_hinges(bool value);
    bool has_lock() const;
    void set_lock(bool value);
    bool allows_lock() const;
    bool has_link() const;
    void set_link(bool value);
    bool allows_link() const;
    // Side codes: 2 top, 3 bottom.
    bool has_extra_extend(int code) const;
    void set_extra_extend(int code, bool value);
    bool can_extend(int code) const;
    bool is_double_door() const;
    void set_double_door(bool value);
    bool has_bugle_grip() const;
    bool has_internal_grip() const;
    bool has_d_grip_160() const;
    bool has_d_grip_320() const;
    bool has_push_to_open_grip() const;
    bool has_front_stripes() const;
    void set_front_stripes(bool value);
    // How far the door reaches beyond the left (right) edge of its opening,
    // plus half the line's side thickness.
    int get_left_overlap() const;
    int get_right_overlap() const;
    turning_door_back_mirror* get_back_mirror() const;
    grip_position get_grip_position(int id, const interior_grip* grip) const;
    vector3<int> get_default_grip_position() const;
    std::pair<int, grip_position> find_internal_grip_position(const interior_grip* grip) const;
    void check_grip_grooves();
    void replace_grip();
    // The other doors of the module whose hinge side differs and whose
    // opening lies within this door's height extent.
    std::vector<turning_door*> get_partner_doors() const;
    // Whether that vertical edge of the door's opening rests on a side board.
    bool is_edge_on_side(int side) const;
    bool is_sloped() const;
    // A slope cuts the whole top edge.
    bool is_fully_sloped() const;
};

// The Halvo Deluxe turning door; the module sides beside its module name it
// in their order texts. Its own rules come with the Halvo Deluxe door.
class turning_door_halvo_deluxe : public turning_door
{
public:
    explicit turning_door_halvo_deluxe(translation_repository* repository) : turning_door(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<turning_door_halvo_deluxe, turning_door>(*this, v, go_up);
    }
};

// The mirror on the back of a turning door, a child of the door; the order
// lists it under the door's line.
class turning_door_back_mirror : public interior_object
{
public:
    explicit turning_door_back_mirror(translation_repository* repository) : interior_object(repository) {}
};

// Panel sections of a style (5 gives 2).
int style_section_count(int style);

} // namespace zel
