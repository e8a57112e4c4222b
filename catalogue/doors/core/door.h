// zel::doors::door: one sliding door of a door system, a sloped object that
// stands in a door group inside the frame of an inner system. It owns its
// left and right side profiles, bottom profile, optional top profile and one
// filling as children and remembers them by id; grips, locks, covers, guider
// profiles and divider profiles may be added as further children. Everything
// that differs between product lines lives in the style doors, which derive
// from this class; the line's numbers come from the line descriptor. The
// sliding-door model core owns this class and its operation names
// (docs/NAMES.md lists the other names met, docs/catalogue-model.md the
// decided meanings of the filling margins).
//
// Door frame: x along the width from the left edge, y up from the bottom
// edge, z through the door with the back face at 0. Lengths are tenths of a
// millimetre.
#pragma once

#include "graphics/primitives/arrow.h"
#include "graphics/primitives/box.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/objects/sloped_object.h"
#include "modelbase/objects/visitor.h"

#include <array>
#include <string>
#include <vector>

namespace zel::doors {

class base_bottom_profile;
class base_profile;
class base_top_profile;
class div_profile;
class double_filling;
class filling;
class segment;
class segmented_filling;

// The door's flags (named flags of the model objects).
inline constexpr char FLAG_RECALC_SIZE_AND_POSITION[] = "FLAG_RECALC_SIZE_AND_POSITION";
inline constexpr char FLAG_NO_SEGMENTATION_ADJUST[] = "FLAG_NO_SEGMENTATION_ADJUST";
inline constexpr char FLAG_DOOR_COPIED_FROM_OTHER[] = "FLAG_DOOR_COPIED_FROM_OTHER";
inline constexpr char FLAG_FILLING_WIDTH_CALC_CHANGED_IN_NEW_VERSION[] =
    "FLAG_FILLING_WIDTH_CALC_CHANGED_IN_NEW_VERSION";
inline constexpr char FLAG_FILLING_HEIGHT_CALC_CHANGED_IN_NEW_VERSION[] =
    "FLAG_FILLING_HEIGHT_CALC_CHANGED_IN_NEW_VERSION";
inline constexpr char FLAG_DOOR_NO_WIDTH_CHANGE[] = "FLAG_DOOR_NO_WIDTH_CHANGE";
inline constexpr char FLAG_DOOR_NO_HEIGHT_CHANGE[] = "FLAG_DOOR_NO_HEIGHT_CHANGE";
inline constexpr char FLAG_WIDE_UNSEGMENTED_WITHOUT_GLASS[] = "FLAG_WIDE_UNSEGMENTED_WITHOUT_GLASS";

// The error bits of the door's own checks (the validation resets and sets
// only these, D-2) and of its door group's layout.
inline constexpr int ERR_DOOR_MIN_STRAIGHT_SECTION = 1;
inline constexpr int ERR_DOOR_MIN_HEIGHT = 2;
inline constexpr int ERR_UNSEGMENTED_WITHOUT_GLASS = 8;
inline constexpr int ERR_DOOR_LAYOUT = 16;
inline constexpr int door_check_bits =
    ERR_DOOR_MIN_STRAIGHT_SECTION | ERR_DOOR_MIN_HEIGHT | ERR_UNSEGMENTED_WITHOUT_GLASS;

class door : public sloped_object
{
public:
    // The fronts layer; the parts and flags take their defaults.
    explicit door(translation_repository* repository);
    // The copy names its own parts: its ids come from its copied children.
    door(const door& other);

    // ---- Overrides of sloped_object's operations, in slot order ----

    ~door() override;
    // y 0, z the line's depth position of the track (track x 470 + 40
    // without a line); always taken.
    bool adapt_position(vector3<int>& position, int step) override;
    // A grip or a lock is added as a child; anything else is refused (the
    // styles add their parts through their own add visitors).
    bool do_add_object(object* child, bool& handled) override;
    // The direction arrows (when the plug-in shows them) and the markers of
    // the dampers that are on, in the plan (18) and front (34) views.
    void do_publish(unsigned flags) override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // Restores the ids from the children, validates, and marks a file of an
    // older collection version with the filling-calculation flags.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;
    // "ODN_DOOR".
    std::string get_display_name() const override;
    // The base's text, with the transparent-glass warning when a segment is
    // of "GLASS_TRANSPARENT".
    std::string get_extra_text() const override;
    // A grip, a cover, a guider profile, a lock or a divider profile.
    bool accept_object(object* o) override;
    // Deletes the child with the object's id; false when there is none.
    bool delete_child(object* child) override;
    // The plug-in's door drag handler, set to this door.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // update_door when the door carries FLAG_RECALC_SIZE_AND_POSITION.
    void calc_env_dependencies() override;
    // The height at most get_max_height, the depth the line's door depth (410
    // without a line); always taken.
    bool adapt_size(vector3<int>& size) override;
    // update_door, then the damper rules of the line for the new width.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    int get_width_type() const override;
    // With a reference: y 0. Without one: refused.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // In a door group: the group's height. Elsewhere: refused.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // update_door, then validate.
    void on_set_shape(const vector3<int>& size, const slope& left, const slope& right) override;
    void on_set_slope() override;

    // ---- Virtual operations after sloped_object's, in slot order ----

    // The style's type key, such as "TESKEL_B".
    virtual std::string get_type_key() const = 0;
    // The line descriptor's collection code for the door; empty without descriptor.
    virtual std::string get_collection_code() const;
    // The outer x edge of a side including its bumpers, in door-group coordinates.
    virtual int get_outer_edge_in_group(int side) const;
    // The outer x edge of a side including its bumpers (at most 0 for side 0,
    // at least the width for side 1).
    virtual int get_outer_edge(int side) const;
    // Colours both side profiles that exist.
    virtual void set_profile_color(const refcount_ptr<object_color>& color);
    // The filling whose segments a segment dialog edits (the given one in the base).
    virtual segmented_filling* get_segments_filling(segmented_filling* f);
    // The segments of the segmented filling, or of the segmented front of a
    // double filling, in list order; empty otherwise.
    virtual std::vector<segment*> get_segments() const;
    // Empty in the base.
    virtual std::vector<segment*> get_back_segments() const;
    // Top margin of the filling below the door's top edge when the door has
    // no top profile (165).
    virtual int get_filling_top_offset() const;
    // Inset of a segment of that colour below the top of the filling: 0 for
    // "MATERIAL_4+5MM", 10 for "MATERIAL_6MM", else (and without a colour or
    // group) 15.
    virtual int get_material_allowance(const refcount_ptr<object_color>& color) const;
    // Height of the top zone that covers the filling's upper edge (200); the
    // filling reaches this less get_filling_top_offset into it.
    virtual int get_filling_top_cut_offset() const;
    // The left side profile's line widths: the minimum (2000 without left
    // profile), the maximum when editing, the maximum when an opening is
    // divided into doors (0 without left profile).
    virtual int get_min_width() const;
    virtual int get_max_width() const;
    virtual int get_max_division_width() const;
    // The descriptor's door heights; 4000 and 28000 without descriptor (D-45).
    virtual int get_min_height() const;
    virtual int get_max_height() const;
    virtual std::string get_line_key() const = 0;
    // The colours allowed for a part of the door (a segment, a mid segment).
    virtual refcount_ptr<color_group> get_allowed_color_group(const object* part) const = 0;
    // The style's second allowed-colour group (the door's plain group).
    virtual refcount_ptr<color_group> get_allowed_color_group_b(const object* part) const = 0;
    // Width by which a neighbour door on another track overlaps this one:
    // the left side profile's overlap (0 without left profile).
    virtual int get_overlap() const;
    // Whether a divider profile of a side's filling overlaps the height band (false in the base).
    virtual bool has_div_profile_between(int lower, int upper, int side) const;
    virtual segment* get_segment_at(int height, int side) const;
    virtual void aids_on();
    virtual void aids_off();
    // True in the base.
    virtual bool grip_side_allowed(int side) const;
    virtual bool reaches_into_ceiling_rail() const;
    // A copy of the template divider (null for none), or the line's own divider.
    virtual div_profile* make_div_profile(const div_profile* templ);
    // Nothing in the base.
    virtual void update_segment_ratios();
    virtual void validate();
    virtual void fit_side_profiles();
    virtual void fit_bottom_profile();
    virtual void fit_top_profile();
    virtual void layout_filling();
    virtual void replace_grips();
    // Clears the door's own error bits (ERR_DOOR_*) on the door and its parts.
    virtual void reset_errors();
    // Sets the bits and the key on the door, its bottom profile, every
    // segment and its side profiles.
    virtual void set_error(int state, const std::string& message_key);

    // ---- Non-virtual operations ----

    // The part named by its id, or null.
    base_profile* get_side_profile(bool right) const;
    base_bottom_profile* get_bottom_profile() const;
    base_top_profile* get_top_profile() const;
    filling* get_filling() const;
    // A profile without side becomes the left one when it stands in the left
    // half of the door; it replaces the profile of its side (position 0 or
    // the door width) and takes the left profile's colour. The profile must be given.
    void set_side_profile(base_profile* profile);
    // Each replaces the part (a null part removes it); a new bottom or top
    // profile takes the colour of the one it replaces.
    void set_bottom_profile(base_bottom_profile* profile);
    void set_top_profile(base_top_profile* profile);
    void set_filling(filling* f);
    unsigned get_track_index() const { return m_track_index; }
    // Below 3; the door's depth position follows the track.
    void set_track_index(unsigned index);
    int get_subgroup() const { return m_subgroup; }
    void set_subgroup(int subgroup) { m_subgroup = subgroup; }
    bool is_fixed_width() const { return m_fixed_width; }
    // Takes the five part ids from the children (the last one of a kind wins).
    void restore_ids();
    // After a read: one side profile per side. A profile without a valid
    // side takes the half of the door it stands in; a second one of a side
    // goes (the one its stored id names stays, else the first). Each is told.
    void settle_side_profiles();
    // Lays the parts out again: profiles, filling, grips, aids, brush seals.
    void update_door();
    // Inserts a copy of the divider into the filling (or both faces of a
    // divided double filling); the divider itself stays the caller's.
    void add_div_profile(div_profile* divider);
    // add_div_profile for a divider handed over to the door (an object offered
    // to add_object): the offered one, a template, is deleted unless
    // something took it as a child.
    void take_div_profile(div_profile* offered);
    // After a drag has put the door on another track: the neighbouring
    // systems' doors next to it follow onto that track.
    void align_neighbour_tracks();

    bool has_damper(bool right) const;
    void set_damper(bool right, bool on);
    bool has_middle_damper() const;
    void set_middle_damper(bool on);
    bool needs_damper_guider() const;
    void set_needs_damper_guider(bool value);
    bool has_stopper(bool right) const;
    void set_stopper(bool right, bool on);
    bool has_damper_on_slope(int side) const;
    bool can_slide(int side) const;
    int get_track_step_to_neighbour(int side, bool same_subgroup_only) const;
    void arrange_aids();

protected:
    std::string m_left_profile_id;
    std::string m_right_profile_id;
    std::string m_bottom_profile_id;
    std::string m_top_profile_id;
    std::string m_filling_id;
    bool m_left_damper = false;
    bool m_right_damper = false;
    bool m_middle_damper = false;
    bool m_needs_damper_guider = false;
    bool m_stopper_left = false;
    bool m_stopper_right = false;
    // The direction aids; rebuilt, never saved.
    std::array<primitives::arrow, 4> m_direction_arrows;
    // Left, right and middle damper in publishing set 18, then the same in set 34.
    std::array<primitives::box, 6> m_damper_markers;
    unsigned m_track_index = 0;
    bool m_fixed_width = false;
    int m_subgroup = 0;

private:
    // Deletes the child of the id, when there is one and it is not its successor.
    void replace_part(const std::string& id, const object* successor);
    // The part replaces the one the id names (null removes it), with its
    // colour when it takes it over; then the door is laid out again.
    void put_part(std::string& id, object* part, bool takes_color);
};

// Adds the error bits to the object and makes the key its current one,
// listing the key once among its keys.
void add_error(object* o, int state, const std::string& message_key);

// Puts a copy of the divider into the filling, its colour the door's left
// profile's, and cuts the segment at the divider's height (the first one
// when none lies there) with a copy of it.
void insert_div_profile_copy(door& d, const div_profile& divider, segmented_filling& f);
// Copies onto the other face of the double filling each divider of one face
// (the back when source_back) that the other face lacks at the same height.
void mirror_segmentation(double_filling& pair, bool source_back);

// Takes the ids of a door's parts from the children it is offered (the
// plain filling, the side profiles by their side, the bottom and top profile).
class restore_id_visitor : public visitor,
                           public base_visitor<base_profile>,
                           public base_visitor<base_bottom_profile>,
                           public base_visitor<base_top_profile>,
                           public base_visitor<filling>
{
public:
    void visit(base_profile& profile) override;
    void visit(base_bottom_profile& profile) override;
    void visit(base_top_profile& profile) override;
    void visit(filling& f) override;

    std::string left_profile_id;
    std::string right_profile_id;
    std::string bottom_profile_id;
    std::string top_profile_id;
    std::string filling_id;
};

} // namespace zel::doors
