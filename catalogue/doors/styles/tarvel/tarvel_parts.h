// The Tarvel line's door parts, shared by its four door styles (bottom-rolling
// and top-hung, framed and frameless): the common door base
// zel::doors::tarvel::door with its rim, its pairing of the profile variants
// of neighbouring doors, its grip, divider and segment rules and its side of
// the mid filling; the line's side-profile base, the profile with its variant
// (normal, male or female, paired with the facing profile of the neighbouring
// door on the same track) and its four kinds (framed and frameless, each
// single- or double-sided) with their outlines; the two bottom profiles; the
// mid filling with its mid panels (a layer of the door between the front and
// the back filling, whose panels are shown and ordered only while listed);
// the lookups that reach a Tarvel door and its parts. The Tarvel door styles
// own these classes and their operation names (docs/NAMES.md lists the names
// the top-hung styles and the other subsystems use). The bottom-rolling
// styles are in tarvel_styles.h, the top-hung ones in
// tarvel_hanging_styles.h; the closing post is in closing_post.h.
//
// Lengths are tenths of a millimetre. Outlines lie in a part's x-z plane,
// given for a left profile: x from the door edge into the door, z through
// the depth.
#pragma once

#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/line_profile_support.h"
#include "catalogue/doors/core/segment.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/path_extrusion.h"
#include "graphics/primitives/polygon.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zel::doors {

class closing_post;
class div_profile;
class frame;
class mid_div_profile_tarvel;

namespace tarvel {

class mid_filling;
class mid_segment;

// The rim's cross-section: 12 points (x, 0, z) in the order given, then
// reversed as every other section (so that its faces point outwards), on an
// empty path.
primitives::path_extrusion rim_section();
// The cross-section of the framed doors' frame rings: a 55 x 15 bar with
// chamfered corners, 8 points in the order given and then reversed, on an
// empty path.
primitives::path_extrusion frame_ring_section();

// The door base of the four Tarvel styles. A style gives its rim the rim
// section in its constructor and rebuilds it in its recalc_primitives
// (rebuild_rim).
class door : public zel::doors::door
{
public:
    explicit door(translation_repository* repository);
    door(const door& other) = default;

    // ---- Overrides, in slot order ----

    ~door() override;
    // The subscription to the segments' colour messages follows the space.
    void on_set_object_space(object_space* old_space, object_space* new_space) override;
    // The filling at the left profile's filling depth; in a frame the
    // variants of both side profiles made consistent and paired with the
    // facing profiles of the neighbouring doors on the track (not while the
    // door is read from a design: it keeps the variants it was saved with).
    void on_set_position(const vector3<int>& old_position, const vector3<int>& new_position) override;
    // The door's, then the rim (view mask 2).
    void do_publish(unsigned flags) override;
    bool accept(visitor& v, bool go_up) override;
    // A segment of a double filling that takes a colour of
    // "TARVEL_MID_FILLING_SUGGESTED" while the segment behind (in front of)
    // it has one too lists the mid panel between them.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // The four Tarvel grips; not the RAL inlaying grip; else the door's rule.
    bool accept_object(object* o) override;
    // The door's rule; grips in the right half keep their distance from the
    // right edge, and a width change clears the manual variant choice of
    // both side profiles; then the variants are checked as after a move
    // (none of it while the door is read).
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Whether the height span touches a Tarvel divider of the face's filling
    // (side 0 front, 1 back; a door without double filling has only the front).
    bool has_div_profile_between(int low, int high, int side) const override;
    // Single-sided profiles or no frame: the front only. Else the front on
    // the frame's front track, the back on its rear track, otherwise only
    // while no Tarvel door on the neighbouring track in that direction
    // carries a grip on the facing face.
    bool grip_side_allowed(int side) const override;
    // The door's layout, then the mid filling's (made when the door has none).
    void layout_filling() override;

    // ---- Virtual operations after the door's ----

    // The colours of the mid panels: "ALLOWED_COLORS_TARVEL_MIDSEG".
    virtual refcount_ptr<color_group> get_mid_segment_colors() const;

    // ---- Non-virtual operations ----

    const primitives::path_extrusion& get_rim() const { return m_rim; }

protected:
    // The rim's closed path round the door, its position (17, 0, mid filling
    // depth - 80) and the left side profile's colour.
    void rebuild_rim();
    // In a frame (and not while read): each side profile's variant made
    // consistent, then normal facing profiles on the track paired.
    void check_profile_variants();

    primitives::path_extrusion m_rim;
};

// The line's side-profile base: a bumper stands 30 deep in the profile.
class profile : public base_profile
{
public:
    explicit profile(translation_repository* repository) : base_profile(repository, 0) {}

    // The shape is rebuilt; the has-bumper flag follows the bumper (D-32).
    void set_corner_bumper(bool at_joint) override;
    // (0, 0, 30) for a bumper, (0, 0, 0) for none.
    vector3<int> get_bumper_position(const bumper* b) const override;
    const base_profile_info* get_profile_info() const override;
};

// The profile variants: 0 normal, 1 male (protrudes beyond the door edge),
// 3 female (recessed); 1 and 3 are partners, 0 its own.
inline constexpr int profile_variant_normal = 0;
inline constexpr int profile_variant_male = 1;
inline constexpr int profile_variant_female = 3;

// The outlines of the profile kinds, points (x, z) in the order they are
// added (before the reversal).
enum class outline_kind
{
    framed_single_normal,
    framed_single_male,
    framed_single_male_at_post,
    framed_single_female,
    framed_double_normal,
    framed_double_male,
    framed_double_female,
    frameless_normal,
    frameless_male,
    frameless_female,
};
const std::vector<std::pair<double, double>>& outline_points(outline_kind kind);

class tarvel_profile : public profile
{
public:
    // The framed single-sided normal outline in "DEFAULT_PROFILE_COLOR".
    explicit tarvel_profile(translation_repository* repository);
    tarvel_profile(const tarvel_profile& other) = default;

    // ---- Overrides, in slot order ----

    // A colour of "ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_FULL".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // The body's, then the bumper's colour.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The base's, then the selection shape (65554).
    void do_publish(unsigned flags) override;
    // The side profile's keys, then "connecting_closing_post",
    // "manual_profile_setting" and "profile_variant"; the stored variant's
    // outline is installed without touching the neighbour, and a flipped
    // profile stays flipped.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // The base's sweep, then the selection shape 50 mm wider than the profile.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_TARVEL_PROFILE" and the variant's name.
    std::string get_display_name() const override;
    bool get_profile_flag() const override { return true; }
    int get_profile_width() const override { return 350; }
    int get_profile_depth() const override { return 440; }
    int get_filling_insertion(const refcount_ptr<object_color>&) const override { return 50; }
    int get_filling_depth_position() const override { return 18; }
    int get_overlap() const override { return 250; }
    std::array<int, 4> get_corner_offsets() const override { return {353, 0, 353, 0}; }

    // ---- Virtual operations after the side profile's ----

    // The outline mirrored front to back (z to depth - z, order reversed),
    // brush and pen kept, the path empty; the shape is not rebuilt.
    virtual void mirror_outline_in_depth();
    // Installs the outline of the new variant; the base class keeps its outline.
    virtual void apply_profile_variant(int old_variant, int new_variant);

    // ---- Non-virtual operations ----

    // Stores the variant; with propagate the neighbouring profile takes the
    // partner variant (0 to 0, 1 to 3, 3 to 1) without propagating further.
    void set_profile_variant(int variant, bool propagate);
    int get_profile_variant() const { return m_profile_variant; }
    // 0 without a connecting closing post; 1 with one or with a neighbour; 3
    // with a neighbour; never any other value.
    bool is_profile_variant_possible(int variant) const;
    // Whether the variant matches the closing post and the neighbour's variant.
    bool is_profile_variant_consistent() const;
    void update_connecting_closing_post();
    bool has_connecting_closing_post() const { return m_connecting_closing_post; }
    // The Tarvel closing post of the frame end this profile faces (the left
    // post for the first door's left profile, the right one for the last
    // door's right profile); null elsewhere.
    closing_post* find_connecting_closing_post() const;
    // The facing profile of the nearest door on the same track (left of a
    // left profile, right of a right one); null when that door's profile is
    // no Tarvel profile or no door on the track is there.
    tarvel_profile* find_neighbour_profile() const;
    bool is_manual_profile_setting() const { return m_manual_profile_setting; }
    void set_manual_profile_setting(bool manual) { m_manual_profile_setting = manual; }
    // The translated name of the variant ("ODN_COVER_NORMAL", "ODN_COVER_MALE",
    // "ODN_COVER_FEMALE"); empty for any other value.
    std::string get_cover_variant_text() const;
    const primitives::box& get_selection_shape() const { return m_selection_shape; }

protected:
    // The outline of the points (reversed, on the placeholder path) replaces
    // the body in the left orientation; the side's mirroring and the flip
    // are given again, the body painted.
    void install_outline(const std::vector<std::pair<double, double>>& points);
    // The variant's outline of a kind: normal for any value but 1 and 3.
    void install_variant_outline(int variant, outline_kind normal, outline_kind male, outline_kind female);

private:
    bool m_connecting_closing_post = false;
    bool m_manual_profile_setting = false;
    int m_profile_variant = profile_variant_normal;
    primitives::box m_selection_shape;
};

// Framed single-sided: 24 x 338, the filling at depth 240; its male variant
// at a closing post has an outline of its own.
class tarvel_std_s_profile : public tarvel_profile
{
public:
    explicit tarvel_std_s_profile(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    int get_profile_width() const override { return 24; }
    int get_profile_depth() const override { return 338; }
    int get_filling_depth_position() const override { return 240; }
    void apply_profile_variant(int old_variant, int new_variant) override;
};

// Framed double-sided: 24 x 440, the filling at depth 18.
class tarvel_std_d_profile : public tarvel_profile
{
public:
    explicit tarvel_std_d_profile(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    int get_profile_width() const override { return 24; }
    void apply_profile_variant(int old_variant, int new_variant) override;
};

// Frameless single-sided: 17 x 340, the filling 25 in at depth 255.
class tarvel_frameless_s_profile : public tarvel_profile
{
public:
    explicit tarvel_frameless_s_profile(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    int get_profile_width() const override { return 17; }
    int get_profile_depth() const override { return 340; }
    int get_filling_insertion(const refcount_ptr<object_color>&) const override { return 25; }
    int get_filling_depth_position() const override { return 255; }
    std::array<int, 4> get_corner_offsets() const override { return {430, 0, 430, 0}; }
    void apply_profile_variant(int old_variant, int new_variant) override;
};

// Frameless double-sided: the frameless outlines, the filling at depth 5,
// doors at most 10000 wide.
class tarvel_frameless_d_profile : public tarvel_profile
{
public:
    explicit tarvel_frameless_d_profile(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    int get_profile_width() const override { return 17; }
    int get_profile_depth() const override { return 340; }
    int get_filling_insertion(const refcount_ptr<object_color>&) const override { return 25; }
    int get_filling_depth_position() const override { return 5; }
    const base_profile_info* get_profile_info() const override;
    std::array<int, 4> get_corner_offsets() const override { return {430, 0, 430, 0}; }
    void apply_profile_variant(int old_variant, int new_variant) override;
};

// The bottom profiles: a box 140 in from each door edge, sized by the kind of
// the left side profile of the door above it (framed 1 and 2, frameless 3
// and 4, none 0), in a colour of "ALLOWED_PROFILE_COLORS_TARVEL". What the
// two share; each kind gives its height and depths.
class bottom_profile_base : public box_bottom_profile
{
public:
    explicit bottom_profile_base(translation_repository* repository);

    // x 140, y 0; z the parent's depth - 338 framed, 85 frameless, kept without kind.
    bool adapt_position(vector3<int>& position, int step) override;
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // Width door width - 280 under a Tarvel door, the kind's height, the
    // kind's depth (kept without kind).
    bool adapt_size(vector3<int>& size) override;
    // x 140, y 0 when there is a reference.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // A sized reference: its width - 280 and the kind's placing depth.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // 10 frameless, 33 otherwise.
    int get_filling_insertion() const override;
    int get_first_segment_offset(const refcount_ptr<object_color>&) const override { return 0; }

    // The kind of the left side profile of the door above (0 to 4).
    int get_side_profile_kind() const;

protected:
    virtual int profile_height() const = 0;
    // The depth for framed (true) and frameless (false) doors.
    virtual int profile_depth(bool framed) const = 0;
    virtual int placing_depth(bool framed) const = 0;
};

// The bottom profile of every Tarvel door: 10 high, 270 deep framed, 140 frameless.
class tarvel_bottom_profile : public bottom_profile_base
{
public:
    explicit tarvel_bottom_profile(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;

protected:
    int profile_height() const override { return 10; }
    int profile_depth(bool framed) const override { return framed ? 270 : 140; }
    int placing_depth(bool framed) const override { return framed ? 240 : 170; }
};

// The second bottom profile (only from designs): 330 high, 240 deep framed, 170 frameless.
class tarvel_bottom_profile_frameless : public bottom_profile_base
{
public:
    explicit tarvel_bottom_profile_frameless(translation_repository* repository);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;

protected:
    int profile_height() const override { return 330; }
    int profile_depth(bool framed) const override { return framed ? 240 : 170; }
    int placing_depth(bool framed) const override { return framed ? 240 : 170; }
};

// The mid filling: the third filling layer of a Tarvel door, of mid panels
// and mid dividers. Never the door's own filling.
class mid_filling : public segmented_filling
{
public:
    explicit mid_filling(translation_repository* repository) : segmented_filling(repository) {}

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "_mid_filling".
    std::string get_display_name() const override;
    // A mid divider, or what any object takes; no other divider.
    bool accept_object(object* o) override;
    bool is_plain_filling() const override { return false; }
};

// A mid panel: drawn, with a 150 mm square of its colour on each face of the
// door, only while listed; in a colour of the door's mid-panel group.
class mid_segment : public segment
{
public:
    explicit mid_segment(translation_repository* repository);

    bool adapt_color(refcount_ptr<object_color>& color) override;
    // Both squares take the colour (no colour messages are sent).
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_MID_SEGMENT".
    std::string get_display_name() const override;

    const primitives::polygon& get_front_swatch() const { return m_front_swatch; }
    const primitives::polygon& get_back_swatch() const { return m_back_swatch; }

private:
    void paint_swatches(const refcount_ptr<object_color>& color);

    primitives::polygon m_front_swatch;
    primitives::polygon m_back_swatch;
};

} // namespace tarvel

namespace tarvel_b {
class door;
} // namespace tarvel_b

namespace tarvel_h {
class door;
} // namespace tarvel_h

namespace tarvel_b_frameless {
class door;
} // namespace tarvel_b_frameless

namespace tarvel_h_frameless {
class door;
} // namespace tarvel_h_frameless

// 1 when the door's first (left) side profile is framed single-sided, 2
// framed double-sided, 3 frameless single-sided, 4 frameless double-sided,
// 0 for any other profile, no profile or no door.
int get_tarvel_profile_kind(const zel::doors::door* d);
// (810, 810, z): the mid filling's side and bottom margin and its depth
// position by the profile kind (78, 180, 130, 130); (0, 0, 0) for kind 0.
vector3<int> get_tarvel_mid_filling_offset(const zel::doors::door* d);
// The mid filling's top margin: 810.
int get_mid_filling_top_inset(const zel::doors::door* d);

// The nearest Tarvel door above the object; null when none.
tarvel::door* find_parent_tarvel_door(const object* o);

// The door's mid filling (the segmented filling of class
// "qrv_tarvel_mid_filling" below it); null when it has none. Never makes one.
segmented_filling* find_tarvel_mid_filling(const object* door);
// The door's mid filling; one is made (its panels unlisted) when it has none.
tarvel::mid_filling* get_tarvel_mid_filling(tarvel::door* d);
// The first mid filling below the door, or a new one attached to it, laid
// out and given a mid divider at each divider of the door's filling (the
// back of a divided double filling, else the front); unless keep_listed,
// its panels are unlisted.
tarvel::mid_filling* add_tarvel_mid_filling(tarvel::door* d, bool keep_listed);
// Deletes every mid filling below the object.
void delete_tarvel_mid_fillings(object* o);
// The mid panel (mid divider) at the height of the object's centre; null when none.
tarvel::mid_segment* find_tarvel_mid_segment_at(tarvel::door* d, const object* o);
mid_div_profile_tarvel* find_tarvel_mid_div_profile_at(tarvel::door* d, const object* o);
// The mid filling gets a mid divider at the centre height of every divider
// of the reference filling and none elsewhere: with as many dividers each
// mid divider moves to its partner's height (its panels keep their listing);
// otherwise the mid dividers that do not match are deleted and the missing
// ones added, each new panel a copy of the panel it cuts.
void sync_tarvel_mid_filling(tarvel::door* d, segmented_filling* reference);
// The reference is the double filling's face with more dividers (the front
// on a tie), or the door's segmented filling.
void resync_tarvel_mid_filling(tarvel::door* d);
// The mid divider of the moved divider's index follows its new centre height.
void sync_tarvel_mid_div_profile(tarvel::door* d, div_profile* divider, const vector3<int>& old_position,
                                 const vector3<int>& new_position);
// True when a segment of the filling is listed.
bool any_segment_listed(const segmented_filling* f);
// Every Tarvel door takes mid panels.
bool allows_mid_panel(const tarvel::door* d);

} // namespace zel::doors
