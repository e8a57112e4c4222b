// The covers that close the open channel of a door's side profile over its
// whole height, on the profile's front face (unturned) or its back face
// (turned by 180 degrees), with the fitting each kind carries: a closed
// cover, a short or a long tube, two cup grips, a bugle grip, a dust brush,
// three lock covers, and the standard dust brush; the covers that reach into
// the next track (tubes, bugle grip) are door blockers. Beside them the
// horizontal covers laid across a door's filling at 1000 mm. The sliding-door
// hardware owns these classes and their operation names. Defined in
// catalogue/doors/hardware/covers.cpp.
//
// A cover's sizes are (width, height, depth) along its own x (across the
// profile face), y (up the profile) and z (out of the face); a placed cover
// has the profile's width and height and the depth 63, its origin at the
// profile's foot. Position codes: 1 front left, 2 front right, 3 back left,
// 4 back right, 0 off a side profile.
#pragma once

#include "catalogue/base/quorvane_object.h"
#include "catalogue/doors/core/door_blocker.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/path_extrusion.h"
#include "modelbase/colors/object_color.h"

#include <string>
#include <vector>

namespace zel::doors {

class base_profile;
class cover_long_tube;
class cover_short_tube;

class cover : public quorvane_object
{
public:
    // On the fronts layer; only the height resizable; no placement rule.
    explicit cover(translation_repository* repository);
    cover(const cover& other);
    ~cover() override;

    using quorvane_object::set_color;

    // ---- Overrides of quorvane_object's operations, in slot order ----

    // A colour of "ALLOWED_DECOSTRIP_COLORS_RUNDVIK" (none without the group).
    bool adapt_color(refcount_ptr<object_color>& color) override;
    // The body takes the colour.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The body (D-890); the kinds add their fittings after it.
    void do_publish(unsigned flags) override;
    // Without a colour read, the parent's colour at the next environment pass.
    void on_xml_read(const version& application, const version& collection) override;
    // The channel-shaped body up the profile, its top following a door slope.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    // Whatever part is hit, the whole cover.
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    // The parent's colour when flagged, then the placement rule again (a
    // refused cover is marked for deletion).
    void calc_env_dependencies() override;
    // Then the parent's colour (D-37: placed as a child of its profile).
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // The face by the pointer's depth, the turn and the position on the profile.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The profile's width and height, 63 deep; an unturned blocker is refused
    // where the facing profile of the neighbouring system carries one.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // ---- Virtual operations after quorvane_object's, in slot order ----

    // The placement rule: not on the face past which the neighbouring door
    // runs (unturned: delta not +1; turned: delta not -1).
    virtual bool allows_placement(int track_index, int track_count, int neighbour_delta, bool unturned) const;
    // True when the pointer's depth does not choose the face.
    virtual bool is_face_fixed() const;
    // True when the cover always sits turned, on the back face.
    virtual bool is_always_turned() const;
    virtual int get_position_code() const;

    // ---- Non-virtual operations ----

    void set_checks_placement(bool value) { m_checks_placement = value; }
    bool checks_placement() const { return m_checks_placement; }
    // The track of the door beside the profile less the track of the
    // profile's own door; 0 without a neighbour door.
    static int get_neighbour_track_delta(const base_profile* profile);
    const primitives::path_extrusion& get_body() const { return m_body; }

protected:
    // Whether a dust-brush cover on the profile's door keeps its place as an
    // outer door's brush (first or last door of a line that allows it).
    static bool is_outer_dust_brush_place(const base_profile* profile);
    // The track index and track count above the profile (0 without door or frame).
    static void tracks_of(const base_profile* profile, int& track_index, int& track_count);
    // Whether the cover was placed as an outer door's dust brush and keeps
    // its place whatever its neighbours (dust-brush kinds only).
    virtual bool exempts_outer_door() const { return false; }

private:
    bool m_checks_placement = false;
    primitives::path_extrusion m_body;
};

// A cover whose fitting reaches into the neighbouring track. The span is the
// cover's whole width unless fixed.
class cover_based_door_blocker : public door_blocker
{
public:
    int get_blocking_offset(int side) const override;
    int get_blocked_track() const override;
    virtual int get_span_begin() const;
    virtual int get_span_end() const;

protected:
    cover_based_door_blocker() = default;
    cover_based_door_blocker(const cover_based_door_blocker&) = default;
    ~cover_based_door_blocker() = default;

private:
    bool m_fixed_span = false;
    int m_span_begin = 10;
    int m_span_end = 40;
};

class cover_closed : public cover
{
public:
    explicit cover_closed(translation_repository* repository) : cover(repository) {}
    object* do_clone() const override { return new cover_closed(*this); }
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
};

// What the two tube covers share: two or three blocks and a tube, the tube's
// and the blocks' colour ids (saved as "tube_color" and "block_color").
class tube_cover : public cover, public cover_based_door_blocker
{
public:
    explicit tube_cover(translation_repository* repository);

    using cover::set_color;

    // ---- Overrides, in slot order ----

    // The tube follows the cover's colour while it had it.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void do_publish(unsigned flags) override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // The brushes of the tube and the blocks as the saved ids name them; an
    // id that names no colour is logged (file, cover, key) and kept.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    void recalc_primitives() override;
    // On the tube a colour for the tube alone; elsewhere the whole cover.
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    // The sized object's text, then the tube's and the blocks' colour codes.
    std::string get_status_msg() const override;
    // Marked for deletion below the kind's minimum height.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Refused below the minimum height, and on the other face from a tube of
    // the other length on the same profile.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // ---- Virtual operations after the cover's ----

    // The colour of its tube; unset when its id names no colour.
    virtual refcount_ptr<object_color> get_tube_color() const;

    // ---- Non-virtual operations ----

    refcount_ptr<object_color> get_block_color() const;
    // An unset colour clears the id and leaves the blocks' brushes.
    void set_block_color(const refcount_ptr<object_color>& color);
    const std::string& get_tube_color_id() const { return m_tube_color; }
    const std::string& get_block_color_id() const { return m_block_color; }
    const primitives::cylinder& get_tube() const { return m_tube; }
    const std::vector<primitives::box>& get_blocks() const { return m_blocks; }

protected:
    // The lowest profile height the kind keeps.
    virtual int minimum_height() const = 0;
    // The tube covers of the other length below the profile.
    virtual std::vector<cover*> other_tubes(object* profile) const = 0;
    // Where the tube's foot and its length lie, and the blocks' heights.
    virtual void lay_out(int height, int& foot, int& length, std::vector<int>& block_heights) const = 0;
    // Whether block i is drawn.
    virtual bool shows_block(unsigned index) const;

    std::vector<primitives::box> m_blocks;

private:
    void paint_blocks();

    primitives::cylinder m_tube;
    std::string m_tube_color;
    std::string m_block_color;
};

class cover_short_tube : public tube_cover
{
public:
    explicit cover_short_tube(translation_repository* repository);
    object* do_clone() const override { return new cover_short_tube(*this); }
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;

protected:
    int minimum_height() const override { return 12900; }
    std::vector<cover*> other_tubes(object* profile) const override;
    void lay_out(int height, int& foot, int& length, std::vector<int>& block_heights) const override;
};

class cover_long_tube : public tube_cover
{
public:
    explicit cover_long_tube(translation_repository* repository);
    object* do_clone() const override { return new cover_long_tube(*this); }
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;

protected:
    int minimum_height() const override { return 6320; }
    std::vector<cover*> other_tubes(object* profile) const override;
    void lay_out(int height, int& foot, int& length, std::vector<int>& block_heights) const override;
    // The middle block only on a cover higher than 5000.
    bool shows_block(unsigned index) const override;
};

class cover_cup_grips : public cover
{
public:
    explicit cover_cup_grips(translation_repository* repository);
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override { return new cover_cup_grips(*this); }
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Marked for deletion below 10700.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;

    const primitives::cylinder& get_cup(int index) const { return index == 0 ? m_cup1 : m_cup2; }

private:
    primitives::cylinder m_cup1;
    primitives::cylinder m_cup2;
};

class cover_bugle_grip : public cover, public cover_based_door_blocker
{
public:
    explicit cover_bugle_grip(translation_repository* repository);
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override { return new cover_bugle_grip(*this); }
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Marked for deletion below 11760.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;

    const primitives::cylinder& get_bugle() const { return m_bugle; }

private:
    primitives::box m_block1;
    primitives::box m_block2;
    primitives::cylinder m_bugle;
};

// A dark brush strip 100 wide down the middle of the cover.
class cover_dust_brush : public cover
{
public:
    explicit cover_dust_brush(translation_repository* repository);
    object* do_clone() const override { return new cover_dust_brush(*this); }
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Always turned; an outer door's brush where the line allows it.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // No frame: refused; one track: allowed; else the neighbouring door on
    // the track in front (unturned) or behind (turned).
    bool allows_placement(int track_index, int track_count, int neighbour_delta, bool unturned) const override;

    const primitives::box& get_brush() const { return m_brush; }

protected:
    bool exempts_outer_door() const override { return true; }

private:
    primitives::box m_brush;
};

// The older lock cover (read from designs only): a keyhole at 1000 mm.
class cover_lock : public cover
{
public:
    explicit cover_lock(translation_repository* repository);
    object* do_clone() const override { return new cover_lock(*this); }
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Only where the neighbouring door runs behind (unturned) or in front (turned).
    bool allows_placement(int track_index, int track_count, int neighbour_delta, bool unturned) const override;

    const primitives::extruded_polygon& get_keyhole() const { return m_keyhole; }

private:
    primitives::extruded_polygon m_keyhole;
};

// The newer lock cover: a keyhole and a lock body, always on the back face.
class cover_lock_new : public cover
{
public:
    explicit cover_lock_new(translation_repository* repository);
    object* do_clone() const override { return new cover_lock_new(*this); }
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // No frame: refused; one track: allowed; else turned with the delta -1.
    bool allows_placement(int track_index, int track_count, int neighbour_delta, bool unturned) const override;
    bool is_always_turned() const override { return true; }

    const primitives::extruded_polygon& get_keyhole() const { return m_keyhole; }
    const primitives::extruded_polygon& get_container() const { return m_container; }

protected:
    primitives::extruded_polygon m_keyhole;
    primitives::extruded_polygon m_container;
};

// The lock shapes of the newer lock cover with the dust brush strip; the face
// follows the pointer; the dust brush's rule.
class cover_dust_brush_lock : public cover_lock_new
{
public:
    explicit cover_dust_brush_lock(translation_repository* repository);
    object* do_clone() const override { return new cover_dust_brush_lock(*this); }
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    bool allows_placement(int track_index, int track_count, int neighbour_delta, bool unturned) const override;
    bool is_always_turned() const override { return false; }

    const primitives::box& get_brush() const { return m_brush; }

protected:
    bool exempts_outer_door() const override { return true; }

private:
    primitives::box m_brush;
};

// The standard dust brush: a narrow brush strip up a side profile, always
// turned, on the profile's depth-0 face where the door overlaps the door of
// the track behind.
class std_dust_brush : public cover
{
public:
    explicit std_dust_brush(translation_repository* repository);

    // ---- Overrides, in slot order ----

    // Its boxes keep the dark colour.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override { return new std_dust_brush(*this); }
    // The strip; the back block only on a Tarvel frameless single-sided profile.
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The profile's height, 80 wide and deep.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    bool allows_placement(int track_index, int track_count, int neighbour_delta, bool unturned) const override;

    const primitives::box& get_brush_strip() const { return m_brush_strip; }
    const primitives::box& get_back_block() const { return m_back_block; }

protected:
    bool exempts_outer_door() const override { return true; }

private:
    primitives::box m_brush_strip;
    primitives::box m_back_block;
};

// A flat bar across one face of a door's filling between its side profiles,
// at 1000 mm.
class horizontal_cover : public quorvane_object
{
public:
    // On the fronts layer (D-149); only the width resizable.
    explicit horizontal_cover(translation_repository* repository);
    horizontal_cover(const horizontal_cover& other);
    ~horizontal_cover() override;

    using quorvane_object::set_color;

    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    bool set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                   primitives::basic_object* primitive) override;
    // Then the colour of the door's left side profile.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // On the filling's face by the pointer's depth, at y 10000; refused
    // under a top lower than 10350 and on a door without filling (D-893).
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The door's width less its side profiles, 350 high, 63 deep.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    const primitives::path_extrusion& get_extrusion() const { return m_extrusion; }

private:
    primitives::path_extrusion m_extrusion;
};

class horizontal_cover_cup_grips : public horizontal_cover
{
public:
    explicit horizontal_cover_cup_grips(translation_repository* repository) : horizontal_cover(repository) {}
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override { return new horizontal_cover_cup_grips(*this); }
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;

    const primitives::cylinder& get_cup(int index) const { return index == 0 ? m_cup1 : m_cup2; }

private:
    primitives::cylinder m_cup1;
    primitives::cylinder m_cup2;
};

// The Dalent standard line's closed cover: the cover that a Dalent dust
// brush puts on the facing profile of the neighbouring door (flagged
// FLAG_PLACED_AUTOMATICALLY), or one the user placed.
class dalent_std_cover_closed : public cover
{
public:
    explicit dalent_std_cover_closed(translation_repository* repository) : cover(repository) {}
    object* do_clone() const override { return new dalent_std_cover_closed(*this); }
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_COVER_CLOSED".
    std::string get_display_name() const override;
};

// The Dalent standard line's dust-brush cover: a dust brush on the back face
// whose brush runs against the neighbouring door; placed on a side profile,
// it closes the facing profile of that door with a Dalent closed cover on
// its front face unless one already stands there.
class dalent_std_cover_dust_brush : public cover_dust_brush
{
public:
    explicit dalent_std_cover_dust_brush(translation_repository* repository) : cover_dust_brush(repository) {}
    object* do_clone() const override { return new dalent_std_cover_dust_brush(*this); }
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // The dust brush's placing, then the closed cover on the facing profile.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
};

// Every Dalent closed cover below the object, in pre-order.
std::vector<dalent_std_cover_closed*> collect_dalent_std_covers_closed(object* o);
// The facing profile of the neighbouring door in the profile's door group:
// the right profile of the previous door for a left profile, the left
// profile of the next door for a right profile; null without one.
base_profile* find_neighbour_facing_profile(const cover* c, const base_profile* profile);
// The first Dalent closed cover on the profile whose position code c lies in
// 1 <= c <= 5 - code (code 1: any of 1 to 4; code 4: only 1); null for none,
// for a null profile and for a code outside 1 to 4.
dalent_std_cover_closed* find_dalent_std_cover_closed_for_code(const cover* c, base_profile* profile, int code);

// The nearest side profile above the object (from its parent); null when none.
base_profile* find_parent_side_profile(const object* o);
// Every cover, short-tube or long-tube cover below the object, in pre-order.
std::vector<cover*> collect_covers(object* o);
std::vector<cover_short_tube*> collect_cover_short_tubes(object* o);
std::vector<cover_long_tube*> collect_cover_long_tubes(object* o);
// The lock shapes: a keyhole extruded 80 deep, a lock body extruded 134 deep.
void build_lock_keyhole(primitives::extruded_polygon& shape);
void build_lock_container(primitives::extruded_polygon& shape);

} // namespace zel::doors
