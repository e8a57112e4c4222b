// zel::turning_door: the hinged front that closes one opening of a walled
// module, a commode or a cabinet. It carries its grip, a grooves holder and a
// back mirror as children, draws a front panel (plain, or with sunken panels
// of a country style) with an aluminium frame, a back colour and symbols for
// hinges, link and lock, places itself (single door or pair) on the opening
// it covers, validates itself with error bits and shows in the order through
// its display name and order text. The Halvo Deluxe, Dalent, Brantel and
// Pellam commode doors derive from it. The turning doors own this class and
// its operation names; docs/NAMES.md lists the other names met.
//
// x width, y height, z depth (0 at the back); tenths of a millimetre.
// Hinge side: 0 hinges left (opening edge right), 1 hinges right.
//
// Where the work walks the module around the door (placing, validation, the
// slope fit, hinges, grips, lock and link), the door asks its module as a
// carcass_module (catalogue/carcass/carcass_module.h) and a corner module
// through its get_corner.
#pragma once

#include "catalogue/grips/grip_holder.h"
#include "catalogue/part_base/fourway_sloped_box.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/part_base/slope_record.h"
#include "catalogue/policies/hinged_door.h"
#include "graphics/appearance.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/custom.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/line.h"
#include "graphics/primitives/path_extrusion.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class turning_door_info;

namespace zel {

class carcass_module;
class turning_door_back_mirror;
class variable_size_drawer;

// Object flags of the turning door.
inline constexpr char FLAG_PAT_BORDERED[] = "FLAG_PAT_BORDERED";
// The flag of older designs that FLAG_PAT_BORDERED replaces when they are read.
inline constexpr char FLAG_PAT_SUNKEN_BORDERS[] = "FLAG_PAT_SUNKEN_BORDERS";
inline constexpr char FLAG_FRONT_STRIPES[] = "FLAG_FRONT_STRIPES";

// The error bits of the door's validation.
inline constexpr int TURNING_DOOR_DOUBLE_SLOPE = 0x2;
inline constexpr int TURNING_DOOR_TOO_TALL = 0x10;
inline constexpr int TURNING_DOOR_LENGTH_TOO_SMALL = 0x40;
inline constexpr int TURNING_DOOR_CEILING_TOO_LOW = 0x80;
inline constexpr int TURNING_DOOR_LOCK_NOT_ALLOWED = 0x100;
// A door that its validation finds wider than high (placing refuses such a
// door; one can still come of a later change beside it).
inline constexpr int TURNING_DOOR_WIDER_THAN_HIGH = 0x200;

// A candidate place of a grip on a front: the grip's centre (door-local), the
// handle orientation it takes there (0 or 1) and the angle (degrees).
struct grip_position
{
    vector3<int> position;
    int orientation = 0;
    double angle = 0.0;
};

// The ids 0 to 7 of the candidate grip positions of a door.
enum interior_grip_position_id : int
{
    grip_top_centre = 0,
    grip_top_at_opening = 1,
    grip_bottom_centre = 2,
    grip_bottom_at_opening = 3,
    grip_edge_at_hand = 4,
    grip_edge_low = 5,
    grip_edge_high = 6,
    grip_edge_middle = 7,
};

class turning_door : public interior_object, public grip_holder, public hinged_door
{
public:
    // A door 5000 x 250 x 4000 on the fronts layer, with aluminium frame and
    // the default profile colour, the symbols named and shaped.
    explicit turning_door(translation_repository* repository);
    // Member-wise: every field, primitive and list; the back colour shared.
    turning_door(const turning_door& other);
    turning_door& operator=(const turning_door&) = delete;
    // Lets the drawer sub-modules beside it re-lay without it first.
    ~turning_door() override;

    // A line part of the kind turning_door (policies/line_policy_part.h).
    bool is_line_part(line_part_kind kind) const override
    {
        return kind == line_part_kind::turning_door || interior_object::is_line_part(kind);
    }

    // ---- Operations of the bases that the door replaces ----

    // Takes the parent's policy; the new parent hears its back mirrors.
    void on_set_parent(object* old_parent, object* new_parent) override;
    // Hinge symbols red in error, back to the normal pen after.
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    bool do_add_object(object* child, bool& handled) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    using interior_object::set_color;
    // A colour dropped on the back board or its marker is the back colour.
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    // The name with the side the door hangs on (display_name_with_side).
    std::string get_display_name() const override;
    // The name with the side place would give the door on the box's
    // reference with the box's width (hinge_side_once_placed); no side word
    // where that gives none (a pair, no module).
    std::string get_display_name_as_placed(const placebox& box) const override;
    std::string get_extra_text() const override;
    bool accept_object(object* o) override;
    // Grips an aluminium-frame or high-gloss door takes not, grooves outside
    // a high-gloss door without a panel style: what it takes instead.
    std::string refusal_reason(const object& product) const override;
    bool delete_child(object* child) override;
    // None: a door is not dragged.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    void calc_env_dependencies() override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    int get_depth_type() const override;
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "F034".
    std::string get_qtx_group_code() const override;

    // The grip holder: the door's place_grip; the first grip child.
    bool adapt_grip_position(interior_grip* grip, vector3<int>& position, const vector3<int>& size,
                             sized_object* placing) override;
    interior_grip* get_grip() const override;

    // ---- Virtual operations after interior_object's, in slot order ----

    // True for every turning door.
    virtual bool is_turning_door() const;
    // Builds the sunken-panel front from the section lines.
    virtual void recalc_style_geometry();
    // The section lines of the style; drops a style the size does not take.
    virtual void recalc_style_sections();
    // Fits the slope records under the room's slopes; a cut drops the style.
    virtual void update_slope_fit();
    // Marks the drawer sub-modules of the parent for a clearance check.
    virtual void update_drawer_sub_modules();
    // Whether the placed object faces the corner of its corner module (a
    // module whose get_corner answers; any other module, or none, faces no
    // corner).
    virtual bool faces_corner(const object* o, const carcass_module* corner) const;
    virtual std::string get_material_orientation_text() const;
    virtual std::string get_slope_text() const;
    virtual std::string get_overlap_text() const;
    // The one-line name with that side word (empty: none): the line's door
    // name, the side and the overlaps, " - " and the frame and hinges; a word
    // left empty (the overlaps of a door on no line) leaves no separator.
    virtual std::string display_name_with_side(const std::string& side) const;
    // The translated word of hinge side 0 (left) or 1 (right); empty for -1.
    std::string hinge_side_word(int side) const;
    // The name a refusal gives the door while it is placed: with the side it
    // will hang on once placed, or none (-1) where that is not known.
    std::string placing_name(int side) const;
    // Where a grip of that size goes on the door (position in: proposed
    // lower-left corner, out: the place; size out), and whether it may.
    virtual bool place_grip(interior_grip* grip, vector3<int>& position, vector3<int>& size);
    virtual bool allows_style(int style) const;
    // (width, height, 0) the door needs for a panel style.
    virtual vector3<int> get_style_min_size(int style) const;
    virtual refcount_ptr<object_color> get_link_color() const;
    // Gives a door without grip its default grip.
    virtual void rebuild_grips();
    virtual bool accepts_grip(const interior_grip* grip) const;
    virtual int get_number_of_hinges() const;
    virtual bool needs_extra_hinge() const;
    virtual std::vector<int> get_hinge_positions() const;
    virtual std::vector<std::pair<int, int>> get_hinge_ranges() const;
    virtual void calc_hinge_positions();
    virtual graphics::brush get_back_brush() const;
    // Clears the flags of the door edges that the object borders.
    virtual void check_neighbour_door(const object* o, bool& free_left, bool& free_right, bool& free_top,
                                      bool& free_bottom);
    virtual std::vector<variable_size_drawer*> get_drawers_behind();
    virtual std::vector<turning_door*> get_doors_beside();
    // The slope and ceiling errors.
    virtual void check_slope_fit();
    // The heights (lower, upper) the door's hinges would take, in the
    // module's frame, were it placed on the opening at `ref_pos` of
    // `ref_size` of that module of the line.
    virtual std::vector<std::pair<int, int>> get_hinge_bands_for(const interior_info* line,
                                                                 const carcass_module* module,
                                                                 const vector3<int>& ref_pos,
                                                                 const vector3<int>& ref_size) const;

    // ---- Non-virtual operations ----

    int get_door_variant() const override { return m_door_variant; }
    const hinged_door* as_hinged_door() const override { return this; }
    void set_door_variant(int variant) { m_door_variant = variant; }
    int get_door_style() const { return m_door_style; }
    // Stores the style, then the sections and the geometry.
    void set_door_style(int style);
    const std::vector<int>& get_style_sections() const { return m_style_sections; }
    int get_hinge_side() const { return m_hinge_side; }
    // A changed side re-places the grip; then the drawer sub-modules are
    // marked and the door validated.
    void set_hinge_side(int side);
    vector3<int> get_reference_position() const { return m_reference_pos; }
    void set_reference_position(const vector3<int>& position) { m_reference_pos = position; }
    vector3<int> get_reference_size() const { return m_reference_size; }
    void set_reference_size(const vector3<int>& size) { m_reference_size = size; }
    // The colour of the profile colour id (null when none bears it).
    refcount_ptr<object_color> get_profile_color() const;
    const std::string& get_profile_color_id() const { return m_profile_color; }
    // Stores the colour's id and paints the profile; without a colour the id becomes "".
    void set_profile_color(const refcount_ptr<object_color>& color);
    bool has_alu_frame() const override { return m_has_alu_frame; }
    // Re-applies the colour, drops the style, rebuilds.
    void set_has_alu_frame(bool value);
    refcount_ptr<object_color> get_back_color() const override { return m_back_color; }
    void set_back_color(const refcount_ptr<object_color>& color);
    bool has_165_degree_hinges() const { return m_deg_165_hinges; }
    void set_165_degree_hinges(bool value) { m_deg_165_hinges = value; }
    // In a corner module, on a sloped door up to 1800 mm, or as chosen.
    bool uses_155_degree_hinges() const;
    void set_155_degree_hinges(bool value);
    bool has_lock() const { return m_lock; }
    // Announces "PROPERTY_HAS_LOCK", marks the sub-modules, validates.
    void set_lock(bool value);
    bool allows_lock() const;
    bool has_link() const { return m_link; }
    void set_link(bool value) { m_link = value; }
    bool allows_link() const;
    // Side codes: 2 top, 3 bottom.
    bool has_extra_extend(int code) const;
    void set_extra_extend(int code, bool value);
    bool can_extend(int code) const;
    bool is_double_door() const { return m_double_door; }
    void set_double_door(bool value) { m_double_door = value; }
    bool has_bugle_grip() const { return m_bugle_grip; }
    bool has_internal_grip() const { return m_internal_grip; }
    bool has_d_grip_160() const { return m_d_grip_160; }
    bool has_d_grip_320() const { return m_d_grip_320; }
    bool has_tip_on() const { return m_tip_on; }
    void set_tip_on(bool value) { m_tip_on = value; }
    bool has_push_to_open_grip() const;
    bool has_front_stripes() const;
    // Sets or clears the flag, colours the front again, checks the grip.
    void set_front_stripes(bool value);
    // How far the door reaches beyond the left (right) edge of its opening,
    // plus half the line's side thickness; 0 without a policy.
    int get_left_overlap() const;
    int get_right_overlap() const;
    turning_door_back_mirror* get_back_mirror() const;
    grip_position get_grip_position(int id, const interior_grip* grip) const;
    vector3<int> get_default_grip_position() const;
    std::pair<int, grip_position> find_internal_grip_position(const interior_grip* grip) const;
    void check_grip_grooves();
    // Re-places the grip by its reference position.
    void replace_grip();
    // The other doors of the module whose hinge side differs and whose
    // opening lies within this door's height extent.
    std::vector<turning_door*> get_partner_doors() const;
    // Spreads a push-to-open grip over the door and its partners.
    void apply_push_to_open_grip(interior_grip* grip, const std::vector<turning_door*>& partners);
    // Whether that vertical edge of the door's opening rests on a side board.
    bool is_edge_on_side(int side) const;
    bool is_sloped() const override;
    // A slope cuts the whole top edge.
    bool is_fully_sloped() const;
    const slope_fit& get_slope_fit() const { return m_slope_fit; }

    // The line's turning-door policy for the door, or null.
    const turning_door_info* get_turning_door_info() const;

    // ---- What the line's policy asks of the door (zel::hinged_door) ----

    const sized_object& get_door_part() const override { return *this; }
    // get_grip.
    const object* get_grip_part() const override;
    // get_doors_beside.
    std::vector<const hinged_door*> get_hinged_doors_beside() const override;
    // carcass_corner_module_of the door answers.
    bool stands_in_corner_module() const override;
    // faces_corner of that corner module.
    bool faces_its_corner() const override;

    // The primitives (read by views, tests and the subclasses).
    const primitives::fourway_sloped_box& get_front_board() const { return m_front_board; }
    const primitives::custom& get_pattern_front() const { return m_pattern_front; }
    const primitives::fourway_sloped_box& get_back_board() const { return m_back_board; }
    const primitives::box& get_back_color_marker() const { return m_back_color_marker; }
    const primitives::path_extrusion& get_alu_profile() const { return m_alu_profile; }
    const primitives::line& get_hinge_symbol(int pair, int line) const;
    const primitives::line& get_link_symbol() const { return m_link_symbol; }
    const primitives::extruded_polygon& get_lock_symbol() const { return m_lock_symbol; }

protected:
    slope_fit& edit_slope_fit() { return m_slope_fit; }
    primitives::fourway_sloped_box& front_board() { return m_front_board; }
    primitives::custom& pattern_front() { return m_pattern_front; }
    primitives::fourway_sloped_box& back_board() { return m_back_board; }
    primitives::box& back_color_marker() { return m_back_color_marker; }
    primitives::path_extrusion& alu_profile() { return m_alu_profile; }
    primitives::extruded_polygon& lock_symbol() { return m_lock_symbol; }
    std::vector<int>& style_sections() { return m_style_sections; }
    std::vector<int>& hinge_positions() { return m_hinge_positions; }
    std::vector<std::pair<int, int>>& hinge_ranges() { return m_hinge_ranges; }
    // Store a value as a design holds it, without what the setters do after
    // (the placing of a door, and of a subclass's door, stores its side).
    void store_door_style(int style) { m_door_style = style; }
    void store_hinge_side(int side) { m_hinge_side = side; }
    void store_lock(bool value) { m_lock = value; }
    // Gives the aluminium profile its cross-section polygon (x, z points).
    void set_profile_polygon(const std::vector<std::pair<double, double>>& points);
    // The texture is turned when the line does not link front colours.
    bool texture_rotated() const;
    // The grip-side point of the symbols: x, the clamped y, the unclamped y.
    void grip_side_point(int& x, int& y, int& y_unclamped) const;
    // The hinge symbols and the link line (both door kinds draw them alike).
    void recalc_hinge_and_link_symbols();
    // The door's own primitives (without the inherited object step): the
    // front, the back board, the frame, the symbols, the error box.
    void publish_door_primitives(unsigned flags);
    // Places the grip on the door with candidate 7 or the default place.
    void place_new_grip(interior_grip* grip, bool at_edge_middle);
    // The hinge side that place gives the door placed in the module with
    // that width (negative: reaching left from its position): by the turn
    // in a corner module; -1 for a pair of doors (one hangs on each side)
    // and while the width is not known (no width given).
    int hinge_side_once_placed(const object* turned, const carcass_module& m, const int* width) const;

private:
    void apply_back_color();
    // The hinge count of the door's rule for a nominal front of `h_ref`
    // and a door of `height`.
    int count_hinges(int h_ref, int height) const;
    // The hinge heights above the opening's bottom by the door's rule, in
    // the order the rule adds them.
    std::vector<int> hinge_levels(const interior_info* line, const carcass_module* module,
                                  const vector3<int>& ref_pos, const vector3<int>& ref_size, int height) const;
    // A shelf of the module that a hinge of the door would meet on the
    // opening, or null.
    const interior_object* shelf_in_the_hinges_way(const interior_info* line, carcass_module& module,
                                                  const vector3<int>& ref_pos, const vector3<int>& ref_size) const;
    // The doors of the same parent hinged on the other side whose height
    // spans overlap this door's (touching is no overlap).
    std::vector<turning_door*> doors_facing_across() const;
    void publish_front(unsigned flags);

    // Fields in the order of the door's data model.
    bool m_double_door = false;
    int m_hinge_side = 0;
    vector3<int> m_reference_pos;
    vector3<int> m_reference_size;
    std::string m_profile_color;
    bool m_deg_165_hinges = false;
    bool m_deg_155_hinges = false;
    bool m_lock = false;
    bool m_link = false;
    bool m_bugle_grip = false;
    bool m_internal_grip = false;
    bool m_d_grip_160 = false;
    bool m_d_grip_320 = false;
    bool m_has_alu_frame = true;
    bool m_tip_on = false;
    int m_extra_extend_bottom = 0;
    int m_extra_extend_top = 0;
    refcount_ptr<object_color> m_back_color;
    int m_door_variant = 0;
    slope_fit m_slope_fit;
    primitives::fourway_sloped_box m_front_board;
    primitives::custom m_pattern_front;
    primitives::fourway_sloped_box m_back_board;
    primitives::box m_back_color_marker;
    primitives::path_extrusion m_alu_profile;
    std::array<std::array<primitives::line, 2>, 6> m_hinge_symbols;
    primitives::line m_link_symbol;
    primitives::extruded_polygon m_lock_symbol;
    int m_door_style = 0;
    std::vector<int> m_style_sections;
    std::vector<int> m_hinge_positions;
    std::vector<std::pair<int, int>> m_hinge_ranges;
};

// Panel sections of a style: 0..4 themselves, 5 gives 2, others themselves.
int style_section_count(int style);

// The sunken-panel front of a door of the size with the section lines.
primitives::custom make_sunken_borders_mesh(const turning_door& door, const std::vector<int>& lines);

} // namespace zel
