// line_policy_part: what the line policies ask of the part they answer for. The
// colour rules of interior_info, its answers that read the parts of an
// interior and rundvik_info's rules tell parts apart by the kinds below and
// ask them the few values those rules read. Every interior part is a
// line_policy_part through zel::interior_object (catalogue/part_base/), and each
// part class answers in its own folder; the policies stay below the parts
// (docs/catalogue-model.md, levels). line_eo_board is what the policies ask
// of an extra orderable board (zel::eo_quorvane_object, catalogue/extras/).
//
// The interior framework owns these classes and their operation names
// (docs/NAMES.md).
#pragma once

namespace zel {
class hinged_door;
class object;
} // namespace zel

// The part kinds the policies' rules tell apart. A part is of its own
// class's kind and of the kinds of its bases (a sloped shelf is a shelf, a
// pull shelf a variable-size drawer, a walled module a module).
enum class line_part_kind
{
    turning_door,
    drawer_box,
    variable_drawer_box,
    drawer_sub_module,
    drawer_sub_module_v2,
    variable_drawer,
    double_drawer_set,
    pull_shelf,
    rod,
    lift,
    vintra_variable,
    side_light_profile,
    glass_shelf_top,
    glass_inset,
    section_box,
    shoe_rack,
    shoe_shelf,
    module_side,
    internal_side,
    plinth,
    shelf,
    sloped_shelf,
    steel_shelf,
    module,
    walled_module,
    interior,
    walled_interior,
};

class line_policy_part
{
public:
    // Whether the part is of the kind; false here (a part of no kind the
    // rules name).
    virtual bool is_line_part(line_part_kind kind) const;
    // The turning door the part is, as the door policies ask it; null for
    // every other part.
    virtual const zel::hinged_door* as_hinged_door() const;
    // The door's variant (1 high gloss, 2 Halvo deluxe); 0 for other parts.
    virtual int get_door_variant() const;
    // A drawer box's front type (0 plain, 1 inlaying grip, others glass); 0
    // for other parts.
    virtual int get_front_type() const;
    // Whether a variable-size drawer's (or a drawer block's) front lies on
    // the sides; false for other parts.
    virtual bool is_onlaying() const;
    // The module's height below which parts snap on the line's raster C; 0
    // for other parts.
    virtual int get_raster_switch_height() const;
    // A shelf's type (2 a shelf that takes no LED strip); 0 for other parts.
    virtual int get_shelf_type() const;
    // Whether an interior's modules hold steel shelves, and whether they
    // stand at the fixed depth of 394 mm; false for other parts.
    virtual bool has_steel_shelves() const;
    virtual bool has_fixed_depth_394() const;

protected:
    line_policy_part() = default;
    line_policy_part(const line_policy_part&) = default;
    line_policy_part& operator=(const line_policy_part&) = default;
    ~line_policy_part() = default;
};

// What the policies ask of an extra orderable board: its edge bands by face
// (100 … 600). A face without a band answers false and ignores the setters.
class line_eo_board
{
public:
    virtual bool has_edge_band(int face) const = 0;
    virtual void set_edge_band_active(int face, bool active) = 0;
    // Sets whether the band may take the type 0 to 3.
    virtual void set_edge_band_type_allowed(int face, int type, bool allowed) = 0;
    // Whether the band's chosen type is one it allows.
    virtual bool edge_band_type_allowed(int face) const = 0;
    virtual void set_edge_band_type(int face, int type) = 0;
    virtual void set_edge_band_valid(int face, bool valid) = 0;

protected:
    ~line_eo_board() = default;
};

// The object as a line part; null for null and for objects that are none.
const line_policy_part* as_line_part(const zel::object* object);
// Whether the object is a line part of the kind (false for null).
bool is_line_part(const zel::object* object, line_part_kind kind);
