// The covers of the side profiles: the cover base with its body, face and
// placement rule, the door-blocker role, the nine kinds with their fittings,
// the standard dust brush, and the horizontal covers across a filling.
#include "catalogue/doors/hardware/covers.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/base/flag_names.h"
#include "catalogue/base/xml_value_tags.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/sloped_object.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace doors_covers {

using zel::object_color;

const graphics::color dark(10, 10, 10);
const graphics::color grey(192, 192, 192);
// The same numbers recur as literals in the tube layout: 80 centres the blocks, 480 is subtracted
// to find the foot of the top block, and 160 sets how far the tube stands off the face. Change
// them together.
const vector3<double> tube_block_size(80, 480, 160);
// The bugle-grip layout repeats 120 when it centres the blocks and 240 when it puts the grip at
// their outer ends, so a change here has to be made there too.
const vector3<double> bugle_block_size(120, 230, 240);
// Depth given to a cover when it is sized. The placing code uses it again as the z of a turned
// cover, so that the cover's back lands on the profile's z = 0.
const int cover_depth = 63;

// A null colour and a colour group that can't be found both give false, so without the group no
// colour is accepted for a cover.
bool in_decostrip_group(const refcount_ptr<object_color>& color)
{
    const refcount_ptr<zel::color_group> group = zel::find_color_group("ALLOWED_DECOSTRIP_COLORS_RUNDVIK");
    return group && color && group->contains_color(color);
}

// A null colour leaves the primitive with the brush it already has, so callers may pass the result
// of a failed lookup.
void paint(primitives::basic_object& primitive, const refcount_ptr<object_color>& color)
{
    if (color) {
        primitive.set_brush(graphics::brush(color->get_draw_color()));
    }
}

// The margin of 0.1 absorbs rounding in the stored angle. There is no wrap-around: an angle of 360
// counts as turned.
bool is_unturned(double rotation)
{
    return std::abs(rotation) < 0.1;
}

// Finds the profile across the border between two neighbouring systems. It answers just for the
// left profile (side 1) of the first door and the right profile (side 2) of the last one. Inside a
// group, find_neighbour_facing_profile does the similar job.
zel::doors::base_profile* facing_profile(const zel::doors::base_profile* profile)
{
    using namespace zel::doors;
    door_group* group = find_parent_door_group(profile);
    zel::doors::system* s = find_parent_system(profile);
    door* d = find_parent_door(profile);
    if (!group || !s || !d || !group->has_door(d)) {
        return nullptr;
    }
    const unsigned i = group->get_door_index(d);
    // The has_door test above means the group holds at least one door, so this unsigned
    // subtraction can't wrap.
    const unsigned last = group->get_door_count() - 1;
    const bool left_end = i == 0 && profile->get_side() == 1;
    const bool right_end = i == last && profile->get_side() == 2;
    if (!left_end && !right_end) {
        return nullptr;
    }
    // The flag picks the right neighbour when true and the left one when false, and the later
    // steps mirror it. From the right end the way leads to the neighbour's door 0 and its left
    // profile; from the left end, to its last door and that door's right profile.
    zel::doors::system* neighbour = s->get_neighbour(right_end);
    inner_system* inner = neighbour ? neighbour->get_inner_system() : nullptr;
    frame* f = inner ? inner->get_frame() : nullptr;
    door_group* other = f ? f->get_door_group() : nullptr;
    // An empty group has no door to face (no door index below the count).
    if (!other || other->get_door_count() == 0) {
        return nullptr;
    }
    door* n = other->get_door(right_end ? 0 : other->get_door_count() - 1);
    return n ? n->get_side_profile(!right_end) : nullptr;
}

// Builds a closed outline 380 high: a bottom arc of radius 40 around (0, 40), straight sides at x
// = 40 and x = -40, and a head of radius 80 around (0, 300). Extrusion depth is left to the
// caller, since the two lock covers use different ones.
void keyhole_points(primitives::extruded_polygon& shape)
{
    const double r = std::numbers::pi / 180.0;
    const double s30 = std::sin(30 * r), c30 = std::cos(30 * r), s60 = std::sin(60 * r), c60 = std::cos(60 * r);
    // Height at which the straight sides meet the head: at x = 40 the circle of radius 80 is at 30
    // degrees, so a = 300 - 69.3, about 230.7.
    const double a = 300 - 80 * std::cos(std::asin(0.5));
    const double pts[][2] = {{0, 0},
                             {40 * s30, 40 * (1 - c30)},
                             {40 * s60, 40 * (1 - c60)},
                             {40, 40},
                             {40, a},
                             {80 * s30, 300 - 80 * c30},
                             {80 * s60, 300 - 80 * c60},
                             {80, 300},
                             {80 * s60, 300 + 80 * c60},
                             {80 * s30, 300 + 80 * c30},
                             {0, 380},
                             {-80 * s30, 300 + 80 * c30},
                             {-80 * s60, 300 + 80 * c60},
                             {-80, 300},
                             {-80 * s60, 300 - 80 * c60},
                             {-80 * s30, 300 - 80 * c30},
                             {-40, a},
                             {-40, 40},
                             {-40 * s60, 40 * (1 - c60)},
                             {-40 * s30, 40 * (1 - c30)},
                             {0, 0}};
    shape.clear();
    for (const auto& p : pts) {
        shape.add_point(vector3<double>(p[0], p[1], 0));
    }
    // The table runs counter-clockwise in x and y, and reversing it makes the outline clockwise.
    // The lock container is reversed in the same way, so both shapes share one winding.
    shape.reverse_points();
    shape.set_brush(graphics::brush(dark));
    shape.set_name("lock");
}

// Difference between the highest and the lowest y of the outline. An empty shape gives 0, because
// the scan starts by reading the first point.
double outline_height(const primitives::extruded_polygon& shape)
{
    if (shape.size() == 0) {
        return 0;
    }
    double low = shape[0].y, high = shape[0].y;
    for (unsigned i = 1; i < shape.size(); ++i) {
        low = std::min(low, shape[i].y);
        high = std::max(high, shape[i].y);
    }
    return high - low;
}

// The lock shapes of the newer lock cover by the position code.
void lay_out_lock(primitives::extruded_polygon& keyhole, primitives::extruded_polygon& container, int code,
                  int w, int d)
{
    // Offset that centres the keyhole on the container's height. With the outlines built in this
    // code it is (420 - 380) / 2 = 20, so the keyhole starts at 10020 beside a container at 10000.
    const int k = static_cast<int>((outline_height(container) - outline_height(keyhole)) * 0.5);
    const double container_depth = container.get_extrusion().z;
    const double keyhole_depth = keyhole.get_extrusion().z;
    // Codes 1 and 4 put the lock beyond the cover's far edge at x = w, the others before x = 0. A
    // turned cover has its x axis reversed, so in all four positions the lock points from the side
    // profile towards the middle of the door. Code 0, a cover without a side profile as parent,
    // takes the second branch.
    if (code == 1 || code == 4) {
        keyhole.set_position(vector3<double>(w + 200, 10000 + k, d - container_depth - 20));
        container.set_position(vector3<double>(w, 10000, d - container_depth));
        keyhole.set_orientation(vector3<double>(0, 1, 0), 0);
        container.set_orientation(vector3<double>(0, 1, 0), 0);
    } else {
        keyhole.set_position(vector3<double>(-200, 10000 + k, d - keyhole_depth));
        container.set_position(vector3<double>(0, 10000, d));
        keyhole.set_orientation(vector3<double>(0, 1, 0), 180);
        container.set_orientation(vector3<double>(0, 1, 0), 180);
    }
}

// The dust brushes' rule: no frame refused, one track allowed, else the
// neighbouring door in front of an unturned brush or behind a turned one.
bool dust_brush_rule(int track_count, int delta, bool unturned)
{
    if (track_count == 0) {
        return false;
    }
    // With one track there is no door in front or behind, so the track difference isn't consulted.
    if (track_count == 1) {
        return true;
    }
    // A profile at the end of its group has a difference of 0 and fails here. That is why the
    // brush covers deal with outer doors before they ask this rule.
    return unturned ? delta == 1 : delta == -1;
}

// The dark brush strip 100 wide down the middle of a dust-brush cover's face.
void dress_brush(primitives::box& brush)
{
    brush.set_name("brush");
    brush.set_brush(graphics::brush(dark));
}

// Centres the strip over the full height and starts it at z = d, so it stands 80 out from the
// cover's face. The division is in integers: a width of 315 gives x = 107.
void lay_out_brush(primitives::box& brush, int w, int h, int d)
{
    brush.set_size(vector3<double>(100, h, 80));
    brush.set_position(vector3<int>((w - 100) / 2, 0, d));
}

// Gives null both for a missing parent and for a parent without a colour, so one test tells
// callers whether there is a colour to take over. The object itself must not be null.
zel::object* parent_with_color(const zel::object* o)
{
    zel::object* parent = o->get_parent();
    return parent && parent->get_color() ? parent : nullptr;
}

} // namespace doors_covers

namespace zel::doors {

using namespace doors_covers;

// ---- Lookups ----

base_profile* find_parent_side_profile(const object* o)
{
    // The walk starts at the parent, so a side profile passed in is not its own answer. A null
    // object gives null.
    for (object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* profile = dynamic_cast<base_profile*>(p)) {
            return profile;
        }
    }
    return nullptr;
}

std::vector<cover*> collect_covers(object* o)
{
    return find_descendants<cover>(o);
}

std::vector<dalent_std_cover_closed*> collect_dalent_std_covers_closed(object* o)
{
    return find_descendants<dalent_std_cover_closed>(o);
}

// Finds the profile that meets this one within the same group. From the right profile (side 2) of
// door 1 it goes to the left profile of door 2; from the left profile (side 1) it goes to the
// right profile of door 0. At the ends of the group the result is null.
base_profile* find_neighbour_facing_profile(const cover*, const base_profile* profile)
{
    const door_group* group = find_parent_door_group(profile);
    const door* d = find_parent_door(profile);
    if (!group || !d || !group->has_door(d)) {
        return nullptr;
    }
    // The index is signed so that stepping left from door 0 gives -1, which the range check below
    // catches.
    long i = static_cast<long>(group->get_door_index(d));
    if (profile->get_side() == 2) {
        ++i;
    } else if (profile->get_side() == 1) {
        --i;
    }
    if (i < 0 || i >= static_cast<long>(group->get_door_count())) {
        return nullptr;
    }
    const door* other = group->get_door(static_cast<unsigned>(i));
    return other ? other->get_side_profile(profile->get_side() != 2) : nullptr;
}

// Looks for a closed cover that already meets a cover with the given position code; codes outside
// 1 to 4 find nothing. For the turned codes the limit 5 - code is 2 for code 3 and 1 for code 4.
// On the facing profile, which is of the opposite side, that leaves just the unturned closed
// cover.
dalent_std_cover_closed* find_dalent_std_cover_closed_for_code(const cover*, base_profile* profile, int code)
{
    if (!profile || code < 1 || code > 4) {
        return nullptr;
    }
    for (dalent_std_cover_closed* c : collect_dalent_std_covers_closed(profile)) {
        const int at = c->get_position_code();
        if (at >= 1 && at <= 5 - code) {
            return c;
        }
    }
    return nullptr;
}

std::vector<cover_short_tube*> collect_cover_short_tubes(object* o)
{
    return find_descendants<cover_short_tube>(o);
}

std::vector<cover_long_tube*> collect_cover_long_tubes(object* o)
{
    return find_descendants<cover_long_tube>(o);
}

// Same outline as the plain lock cover's keyhole, but extruded 80 deep instead of 20. lay_out_lock
// reads the depth back from the extrusion, so it must be set before the first layout.
void build_lock_keyhole(primitives::extruded_polygon& shape)
{
    keyhole_points(shape);
    shape.set_extrusion(vector3<double>(0, 0, 80));
}

// Builds a block 300 wide and 420 high with a rounded end of radius 210 around (300, 210), so it
// reaches x = 510. Its depth of 134 is read back by lay_out_lock.
void build_lock_container(primitives::extruded_polygon& shape)
{
    shape.clear();
    shape.add_point(vector3<double>(0, 0, 0));
    shape.add_point(vector3<double>(300, 0, 0));
    // Steps of 20 degrees from -90 to 70. The point (300, 420) added after the loop completes the
    // arc at 90 degrees.
    for (int i = 0; i <= 8; ++i) {
        const double t = (-90 + 20 * i) * std::numbers::pi / 180.0;
        shape.add_point(vector3<double>(300 + 210 * std::cos(t), 210 + 210 * std::sin(t), 0));
    }
    shape.add_point(vector3<double>(300, 420, 0));
    shape.add_point(vector3<double>(0, 420, 0));
    shape.add_point(vector3<double>(0, 0, 0));
    shape.reverse_points();
    shape.set_extrusion(vector3<double>(0, 0, 134));
    shape.set_brush(graphics::brush(grey));
    shape.set_name("lock_container");
}

// ---- The cover base ----

cover::cover(translation_repository* repository) : quorvane_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
    // Resizing is allowed along y alone, as width and depth are set from the side profile when the
    // cover is placed.
    set_resize_axes(vector3b(false, true, false));
    m_body.set_name("cover");
}

cover::cover(const cover& other)
    : quorvane_object(other), m_checks_placement(other.m_checks_placement), m_body(other.m_body)
{
}

cover::~cover() = default;

// Tests the colour and leaves the argument as it is: a colour outside the group is refused, not
// replaced by a near one.
bool cover::adapt_color(refcount_ptr<object_color>& color)
{
    return in_decostrip_group(color);
}

// Colours the body alone. Subclasses with fittings that follow the colour extend this and call it
// first.
void cover::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_body, new_color, false);
}

void cover::do_publish(unsigned flags)
{
    quorvane_object::do_publish(flags);
    // D-890: the body that closes the channel is drawn.
    add_primitive(&m_body, 2, flags);
}

// A cover read without a colour is just marked here. calc_env_dependencies takes the colour from
// the parent later, once there is one, and clears the mark.
void cover::on_xml_read(const version& application, const version& collection)
{
    quorvane_object::on_xml_read(application, collection);
    if (!get_color()) {
        set_flag(FLAG_REDETERMINE_COLOR);
    }
}

// Builds the body by drawing a channel section in x and z up along the height. Subclasses call
// this first and then lay out their fittings against the face at z = d.
void cover::recalc_primitives()
{
    const double w = get_width(), h = get_height(), d = get_depth();
    m_body.set_name("cover");
    m_body.clear_path();
    m_body.clear_polygon();
    // The face is 10 thick and the side walls 15, with small hooks that reach 5 inwards at z = 20.
    // At 315 by 63 the open channel runs from x = 15 to x = 300 and ends at z = 53 behind the
    // face.
    const double section[][2] = {{0, 0},       {0, d},       {w, d},           {w, 0},
                                 {w - 15, 0},  {w - 20, 20}, {w - 15, 20},     {w - 15, d - 10},
                                 {15, d - 10}, {15, 20},     {20, 20},         {15, 0}};
    for (const auto& p : section) {
        m_body.add_polygon_vertex(vector3<double>(p[0], 0, p[1]));
    }
    m_body.add_path_vertex(vector3<double>(0, 0, 0));
    m_body.add_path_vertex(vector3<double>(0, h, 0));
    // The path has three points with or without a slope. On a straight door the last one lies a
    // single unit above the top.
    vector3<double> end(0, h + 1, 0);
    const door* dr = find_parent_door(this);
    const base_profile* profile = find_parent_side_profile(this);
    if (dr && profile) {
        const bool left = profile->get_side() == 1;
        const slope& s = dr->get_slope(left ? 0 : 1);
        if (s.is_sloped()) {
            // On a sloped door the last path point moves sideways by the slope's dx, to the left
            // on a left profile and to the right on a right one, and its height changes by dy.
            end = vector3<double>((left ? -1.0 : 1.0) * s.get_dx(), h + s.get_dy(), 0);
        }
    }
    m_body.add_path_vertex(end);
    m_body.set_capped(true);
    set_need_prim_update();
}

// The visitor is offered the cover as its own type first. The base type is tried just when that
// fails and go_up is set; the subclasses repeat this pattern with their own base.
bool cover::accept(visitor& v, bool go_up)
{
    return visit_as<cover>(*this, v) || (go_up && quorvane_object::accept(v, go_up));
}

// The point and the primitive that was hit are ignored, so the whole cover takes the colour. The
// tube covers override this to paint the tube alone.
bool cover::set_color(const refcount_ptr<object_color>& color, const vector3<double>&, primitives::basic_object*)
{
    return set_color(color);
}

// A missing door gives track 0 and a missing frame gives a count of 0. The dust brushes and the
// newer lock cover read that zero count as a refusal.
void cover::tracks_of(const base_profile* profile, int& track_index, int& track_count)
{
    const door* d = find_parent_door(profile);
    const frame* f = find_parent_frame(profile);
    track_index = d ? static_cast<int>(d->get_track_index()) : 0;
    track_count = f ? static_cast<int>(f->get_track_count()) : 0;
}

// True for the first and the last door of the frame's group, if the door line allows brushes
// there. The test is per door, so both of its side profiles qualify. The comparison i + 1 == count
// avoids subtracting from an unsigned count.
bool cover::is_outer_dust_brush_place(const base_profile* profile)
{
    const door* d = find_parent_door(profile);
    const frame* f = find_parent_frame(profile);
    if (!d || !f) {
        return false;
    }
    const doors_info* line = get_doors_info(f);
    const door_group* group = f->get_door_group();
    if (!line || !line->allows_outer_door_dust_brush() || !group || !group->has_door(d)) {
        return false;
    }
    const unsigned i = group->get_door_index(d);
    return i == 0 || i + 1 == group->get_door_count();
}

void cover::calc_env_dependencies()
{
    quorvane_object::calc_env_dependencies();
    // Without a parent the mark stays set and the colour is tried again on the next call. With a
    // parent it is cleared even if that parent has no colour to give.
    if (get_flag(FLAG_REDETERMINE_COLOR) && get_parent()) {
        if (object* parent = parent_with_color(this)) {
            set_color(parent->get_color());
        }
        remove_flag(FLAG_REDETERMINE_COLOR);
    }
    const auto* profile = dynamic_cast<const base_profile*>(get_parent());
    // From here on the placing rule is applied again to a cover already in place. A change around
    // it, such as the neighbouring door moving to another track, can make the place invalid, and
    // the cover is then marked for deletion.
    if (!m_checks_placement || !profile) {
        return;
    }
    if (exempts_outer_door() && is_outer_dust_brush_place(profile)) {
        return;
    }
    int track_index = 0, track_count = 0;
    tracks_of(profile, track_index, track_count);
    if (!allows_placement(track_index, track_count, get_neighbour_track_delta(profile), get_rotation() == 0.0)) {
        mark_for_delete(true);
    }
}

// The colour is taken over after the base class has placed the cover, and it comes from the
// parent. The cover therefore has to be added to its profile before this call if it is to get the
// profile's colour.
object* cover::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = quorvane_object::place(position, size);
    if (object* parent = parent_with_color(this)) {
        set_color(parent->get_color());
    }
    return placed;
}

// Snaps the cover to the front or the back of a side profile and sets its rotation to match.
// adapt_placing_size reads that rotation, so this has to run first.
bool cover::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const auto* profile = dynamic_cast<const base_profile*>(reference);
    if (!profile) {
        return false;
    }
    position.y = 0;
    int track_index = 0, track_count = 0;
    tracks_of(profile, track_index, track_count);
    // A position in the back half of the profile's depth turns the cover. A fixed face switches
    // that test off, while a cover that must be turned is turned wherever the position lies.
    const bool turned = (!is_face_fixed() && position.z < profile->get_depth() / 2) || is_always_turned();
    const bool left = profile->get_side() == 1;
    if (turned) {
        placed->set_rotation(180);
        // A turned cover runs backwards from its origin. On a left profile 315 wide it starts at x
        // = 315 and reaches back to 0; on a right profile, whose body lies at negative x, it
        // starts at 0 and reaches -315.
        position.x = left ? profile->get_width() : 0;
        position.z = cover_depth;
    } else {
        placed->set_rotation(0);
        position.x = left ? 0 : -profile->get_width();
        position.z = profile->get_depth() - cover_depth;
    }
    return !m_checks_placement ||
           allows_placement(track_index, track_count, get_neighbour_track_delta(profile), !turned);
}

// Takes over the profile's size with the cover's own depth. For an unturned cover that is also a
// door blocker it then looks across to the neighbouring system and refuses the place if an
// unturned blocker already sits on the facing profile.
bool cover::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const auto* profile = dynamic_cast<const base_profile*>(reference);
    if (!profile) {
        // Without a profile the cover still gets a usable size, but the false result says that it
        // can't be placed there.
        size = vector3<int>(315, 4000, cover_depth);
        return false;
    }
    size = profile->get_size();
    size.z = cover_depth;
    if (!dynamic_cast<const door_blocker*>(this) || !is_unturned(placed->get_rotation())) {
        return true;
    }
    base_profile* facing = facing_profile(profile);
    if (!facing) {
        return true;
    }
    for (cover* c : collect_covers(facing)) {
        if (is_unturned(c->get_rotation()) && dynamic_cast<const door_blocker*>(c)) {
            return false;
        }
    }
    return true;
}

// Default rule: a cover must not sit on the face along which the neighbouring door runs on the
// next track. With the own door on track 0 and the neighbour on track 1 the difference is 1, so an
// unturned cover is refused and a turned one allowed.
bool cover::allows_placement(int, int, int neighbour_delta, bool unturned) const
{
    return unturned ? neighbour_delta != 1 : neighbour_delta != -1;
}

bool cover::is_face_fixed() const
{
    return false;
}

bool cover::is_always_turned() const
{
    return false;
}

// Packs side and face into one number: 1 left unturned, 2 right unturned, 3 left turned, 4 right
// turned. 0 means that the direct parent is no side profile. The lock layout, the door blocker and
// the search for closed covers depend on these values.
int cover::get_position_code() const
{
    const auto* profile = dynamic_cast<const base_profile*>(get_parent());
    if (!profile) {
        return 0;
    }
    const bool left = profile->get_side() == 1;
    if (get_rotation() == 0.0) {
        return left ? 1 : 2;
    }
    return left ? 3 : 4;
}

// Track of the adjoining door minus the own track: own track 1 and neighbour on track 0 give -1. A
// missing neighbour gives 0. The default rule accepts that, while the plain lock cover refuses it
// and the brush rule does so once there is more than one track.
int cover::get_neighbour_track_delta(const base_profile* profile)
{
    const door* d = find_parent_door(profile);
    const door_group* group = find_parent_door_group(profile);
    if (!d || !group || !group->has_door(d)) {
        return 0;
    }
    const int i = static_cast<int>(group->get_door_index(d));
    const int j = profile->get_side() == 2 ? i + 1 : profile->get_side() == 1 ? i - 1 : i;
    if (j < 0 || j >= static_cast<int>(group->get_door_count())) {
        return 0;
    }
    const door* n = group->get_door(static_cast<unsigned>(j));
    // The track indexes are cast to int before the subtraction so that the difference can be
    // negative.
    const int own = static_cast<int>(d->get_track_index());
    return (n ? static_cast<int>(n->get_track_index()) : own) - own;
}

// ---- The door blocker of a cover ----

int cover_based_door_blocker::get_span_begin() const
{
    // A fixed span uses the stored limits; otherwise the span runs from 0 to the cover's full
    // width.
    return m_fixed_span ? m_span_begin : 0;
}

int cover_based_door_blocker::get_span_end() const
{
    if (m_fixed_span) {
        return m_span_end;
    }
    // This role class is not itself a sized object, so the width is reached through a cast to the
    // other base of the complete object. If that base is missing, the span is empty.
    const auto* sized = dynamic_cast<const sized_object*>(this);
    return sized ? sized->get_width() : 0;
}

// An unturned cover blocks the next track up, a turned one the next track down. A turned cover on
// track 0 thus gives -1, the same value as a blocker without a door or a valid position.
int cover_based_door_blocker::get_blocked_track() const
{
    const auto* c = dynamic_cast<const cover*>(this);
    const door* d = c ? find_parent_door(c) : nullptr;
    if (!d) {
        return -1;
    }
    const int code = c->get_position_code();
    const int track = static_cast<int>(d->get_track_index());
    if (code == 1 || code == 2) {
        return track + 1;
    }
    if (code == 3 || code == 4) {
        return track - 1;
    }
    return -1;
}

// Distance from the left edge of the door (side 0) or its right edge (side 1) to the nearer end of
// the blocked span. A cover 315 wide at the left edge of a door 9000 wide gives 0 and 9000 - 315 =
// 8685.
int cover_based_door_blocker::get_blocking_offset(int side) const
{
    const auto* c = dynamic_cast<const cover*>(this);
    const door* d = c ? find_parent_door(c) : nullptr;
    if (!d) {
        return 0;
    }
    const int code = c->get_position_code();
    const auto x = [c, d](int v) { return transform_coords(vector3<int>(v, 0, 0), c, d).x; };
    const bool front = code == 1 || code == 2;
    const bool back = code == 3 || code == 4;
    if (!front && !back) {
        return 0;
    }
    if (side == 0) {
        // On a turned cover the local x axis runs the other way, so the end of the span is its
        // left limit in door coordinates. The begin and the end swap roles here and in the branch
        // for the right side.
        return front ? x(get_span_begin()) : x(get_span_end());
    }
    if (side == 1) {
        return d->get_width() - (front ? x(get_span_end()) : x(get_span_begin()));
    }
    return 0;
}

// ---- The closed cover ----

bool cover_closed::accept(visitor& v, bool go_up)
{
    return visit_as<cover_closed>(*this, v) || (go_up && cover::accept(v, go_up));
}

std::string cover_closed::class_id() const
{
    return qrv_cover_closed;
}

std::string cover_closed::get_display_name() const
{
    return translate_key(get_repository(), "ODN_COVER_CLOSED");
}

// ---- The Dalent standard covers ----

bool dalent_std_cover_closed::accept(visitor& v, bool go_up)
{
    return visit_as<dalent_std_cover_closed>(*this, v) || (go_up && cover::accept(v, go_up));
}

std::string dalent_std_cover_closed::class_id() const
{
    return qrv_dalent_std_cover_closed;
}

std::string dalent_std_cover_closed::get_display_name() const
{
    return translate_key(get_repository(), "ODN_COVER_CLOSED");
}

bool dalent_std_cover_dust_brush::accept(visitor& v, bool go_up)
{
    return visit_as<dalent_std_cover_dust_brush>(*this, v) || (go_up && cover_dust_brush::accept(v, go_up));
}

std::string dalent_std_cover_dust_brush::class_id() const
{
    return qrv_dalent_std_cover_dust_brush;
}

// Placing this brush also puts a closed cover on the facing profile of the neighbouring door,
// unless a matching one is there or the profile refuses it. The brush must be placed first,
// because its parent and rotation give the position code used in the search.
object* dalent_std_cover_dust_brush::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = cover_dust_brush::place(position, size);
    auto* profile = dynamic_cast<base_profile*>(get_parent());
    base_profile* facing = profile ? find_neighbour_facing_profile(this, profile) : nullptr;
    if (!facing || find_dalent_std_cover_closed_for_code(this, facing, get_position_code())) {
        return placed;
    }
    auto closed = std::make_unique<dalent_std_cover_closed>(get_repository());
    if (!facing->accept_object(closed.get())) {
        return placed;
    }
    // A z equal to the full depth lies in the front half of the profile, which selects the
    // unturned face. The brush itself is turned, so its neighbour runs one track lower and meets
    // it with its front.
    vector3<int> at(0, 0, facing->get_depth());
    vector3<int> extent;
    // The position step comes before the size step because it sets the rotation that the size step
    // reads.
    closed->adapt_placing_position(closed.get(), at, facing);
    closed->adapt_placing_size(closed.get(), extent, facing);
    closed->set_flag(FLAG_PLACED_AUTOMATICALLY);
    // Up to this point the unique_ptr deletes the cover on an early return. It is released just
    // before the profile takes it as a child, and placed after that so that it can take over the
    // profile's colour.
    dalent_std_cover_closed* added = closed.release();
    facing->add_child_object(added);
    added->place(at, extent);
    return placed;
}

// ---- The tube covers ----

tube_cover::tube_cover(translation_repository* repository) : cover(repository)
{
    set_checks_placement(true);
    m_tube.set_name("tube");
}

// The stored id is looked up first; if it names no known colour, the blocks keep their present
// brushes.
void tube_cover::paint_blocks()
{
    if (const refcount_ptr<object_color> block = find_color(m_block_color)) {
        for (primitives::box& b : m_blocks) {
            paint(b, block);
        }
    }
}

// Stores the id of the colour rather than the colour, and paints the blocks that exist at that
// moment. Constructors of subclasses must therefore create their blocks before they call this. A
// null colour clears the id and leaves the brushes alone.
void tube_cover::set_block_color(const refcount_ptr<object_color>& color)
{
    if (!color) {
        m_block_color.clear();
        return;
    }
    m_block_color = color->get_id();
    for (primitives::box& b : m_blocks) {
        paint(b, color);
    }
}

refcount_ptr<object_color> tube_cover::get_block_color() const
{
    return m_block_color.empty() ? refcount_ptr<object_color>() : find_color(m_block_color);
}

refcount_ptr<object_color> tube_cover::get_tube_color() const
{
    return m_tube_color.empty() ? refcount_ptr<object_color>() : find_color(m_tube_color);
}

void tube_cover::on_set_color(const refcount_ptr<object_color>& old_color,
                              const refcount_ptr<object_color>& new_color)
{
    cover::on_set_color(old_color, new_color);
    // The tube follows the cover as long as it had the cover's old colour or the cover had none.
    // If cover and tube are both A, changing the cover to B recolours both; a tube painted C by
    // itself stays C.
    if ((!old_color || old_color->get_id() == m_tube_color) && new_color) {
        m_tube_color = new_color->get_id();
        paint(m_tube, new_color);
    }
}

void tube_cover::do_publish(unsigned flags)
{
    cover::do_publish(flags);
    // A hidden block keeps its place in the vector and its layout and is just not drawn.
    for (unsigned i = 0; i < m_blocks.size(); ++i) {
        if (shows_block(i)) {
            add_primitive(&m_blocks[i], 2, flags);
        }
    }
    add_primitive(&m_tube, 2, flags);
}

bool tube_cover::shows_block(unsigned) const
{
    return true;
}

// Reads just the ids, and a missing tag gives an empty id. Looking up and painting wait until
// on_xml_read.
void tube_cover::do_read_from_xml(const xml::tag& element, const version& application,
                                  const version& collection)
{
    cover::do_read_from_xml(element, application, collection);
    m_tube_color = get_tag_text_or_default(element.get_subtag("tube_color"), std::string());
    m_block_color = get_tag_text_or_default(element.get_subtag("block_color"), std::string());
}

void tube_cover::on_xml_read(const version& application, const version& collection)
{
    cover::on_xml_read(application, collection);
    // The saved ids decide what is drawn, as they decide what is ordered.
    const auto tell = [this](const char* key, const std::string& id) {
        log_error(xml_read_source::current() + ": cover " + get_id() + ", key " + key + ": \"" + id +
                  "\" names no colour; the saved id is kept");
    };
    if (const refcount_ptr<object_color> tube = get_tube_color()) {
        paint(m_tube, tube);
    } else if (!m_tube_color.empty()) {
        // An id that names no known colour is reported but kept, so the next save writes it back
        // unchanged. An empty id is no error.
        tell("tube_color", m_tube_color);
    }
    if (get_block_color()) {
        paint_blocks();
    } else if (!m_block_color.empty()) {
        tell("block_color", m_block_color);
    }
}

void tube_cover::do_write_to_xml(xml::tag& element) const
{
    cover::do_write_to_xml(element);
    add_value_subtag(element, "tube_color", m_tube_color);
    add_value_subtag(element, "block_color", m_block_color);
}

// The subclass supplies foot, length and block heights through lay_out, and this code turns them
// into primitives. The blocks stand on the face at z = d, and the tube's axis lies at their outer
// ends, 160 further out.
void tube_cover::recalc_primitives()
{
    cover::recalc_primitives();
    const int w = get_width(), d = get_depth();
    int foot = 0, length = 0;
    std::vector<int> heights;
    lay_out(get_height(), foot, length, heights);
    for (unsigned i = 0; i < m_blocks.size() && i < heights.size(); ++i) {
        m_blocks[i].set_name("block_" + std::to_string(i + 1));
        m_blocks[i].set_size(tube_block_size);
        m_blocks[i].set_position(vector3<int>((w - 80) / 2, heights[i], d));
    }
    m_tube.set_name("tube");
    m_tube.set_height(length);
    m_tube.set_radius(50);
    m_tube.set_position(vector3<int>(w / 2, foot, d + 160));
}

// A hit on the tube paints the tube alone and stores its colour separately; other hits go to the
// cover. The check works on a copy because adapt_color takes its argument by reference.
bool tube_cover::set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                           primitives::basic_object* primitive)
{
    if (primitive != &m_tube) {
        return cover::set_color(color, point, primitive);
    }
    refcount_ptr<object_color> asked = color;
    if (!asked || !adapt_color(asked)) {
        return false;
    }
    m_tube_color = asked->get_id();
    paint(m_tube, asked);
    set_need_prim_update();
    return true;
}

std::string tube_cover::get_status_msg() const
{
    std::string text = cover::get_status_msg();
    if (const refcount_ptr<object_color> tube = get_tube_color()) {
        text += " " + translate_key(get_repository(), "ODN_TUBE") + " (" + tube->get_color_code() + ")";
    }
    if (const refcount_ptr<object_color> block = get_block_color()) {
        text += " " + translate_key(get_repository(), "ODN_TUBE_BLOCK") + " (" + block->get_color_code() + ")";
    }
    return text;
}

// Too low a size doesn't fail here: the cover marks itself for deletion, so shrinking the profile
// removes it.
void tube_cover::on_set_size(const vector3<int>&, const vector3<int>& new_size)
{
    if (new_size.y < minimum_height()) {
        mark_for_delete(true);
    }
}

bool tube_cover::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    if (!cover::adapt_placing_size(placed, size, reference) || size.y < minimum_height()) {
        return false;
    }
    // Short and long tube covers may share a profile just when they lie at the same z. The z is
    // read from the object being placed, so its position has to be set before this call.
    for (const cover* other : other_tubes(reference)) {
        if (other->get_position().z != placed->get_position().z) {
            return false;
        }
    }
    return true;
}

cover_short_tube::cover_short_tube(translation_repository* repository) : tube_cover(repository)
{
    // The two blocks must exist before the default colour is set, since setting it paints the
    // blocks that are present.
    m_blocks.resize(2);
    set_block_color(get_default_color("DEFAULT_TUBE_BLOCK"));
}

// The short tube has a fixed place whatever the height of the cover. It runs from 7900 to 12900,
// with blocks at 8660 and 11660, so there is 760 between each block and the nearer end of the
// tube.
void cover_short_tube::lay_out(int, int& foot, int& length, std::vector<int>& block_heights) const
{
    foot = 7900;
    length = 5000;
    block_heights = {foot + 760, foot + length - 480 - 760};
}

// Looks for the other kind of tube cover, as the long tube's version does in return. Two covers of
// the same kind are not compared.
std::vector<cover*> cover_short_tube::other_tubes(object* profile) const
{
    std::vector<cover*> found;
    for (cover_long_tube* c : collect_cover_long_tubes(profile)) {
        found.push_back(c);
    }
    return found;
}

bool cover_short_tube::accept(visitor& v, bool go_up)
{
    return visit_as<cover_short_tube>(*this, v) || (go_up && cover::accept(v, go_up));
}

std::string cover_short_tube::class_id() const
{
    return qrv_cover_short_tube;
}

std::string cover_short_tube::get_display_name() const
{
    return translate_key(get_repository(), "ODN_COVER_SHORT_TUBE");
}

cover_long_tube::cover_long_tube(translation_repository* repository) : tube_cover(repository)
{
    // Three blocks are made whatever the height; shows_block decides whether the middle one is
    // drawn.
    m_blocks.resize(3);
    set_block_color(get_default_color("DEFAULT_TUBE_BLOCK"));
}

// The long tube leaves 660 free at both ends. A height of 20000 gives a length of 18680 and blocks
// at 1420, 10000 and 18100; the middle block starts at half the height.
void cover_long_tube::lay_out(int height, int& foot, int& length, std::vector<int>& block_heights) const
{
    foot = 660;
    length = height - 1320;
    block_heights = {foot + 760, length / 2 + foot, foot + length - 480 - 760};
}

// Index 1 is the middle block, which appears only above a height of 5000. At exactly 5000 it is
// still left out.
bool cover_long_tube::shows_block(unsigned index) const
{
    return index != 1 || get_height() > 5000;
}

std::vector<cover*> cover_long_tube::other_tubes(object* profile) const
{
    std::vector<cover*> found;
    for (cover_short_tube* c : collect_cover_short_tubes(profile)) {
        found.push_back(c);
    }
    return found;
}

bool cover_long_tube::accept(visitor& v, bool go_up)
{
    return visit_as<cover_long_tube>(*this, v) || (go_up && cover::accept(v, go_up));
}

std::string cover_long_tube::class_id() const
{
    return qrv_cover_long_tube;
}

std::string cover_long_tube::get_display_name() const
{
    return translate_key(get_repository(), "ODN_COVER_LONG_TUBE");
}

// ---- The cup-grips cover ----

cover_cup_grips::cover_cup_grips(translation_repository* repository) : cover(repository)
{
    m_cup1.set_name("cup1");
    m_cup2.set_name("cup2");
}

void cover_cup_grips::on_set_color(const refcount_ptr<object_color>& old_color,
                                   const refcount_ptr<object_color>& new_color)
{
    cover::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_cup1, new_color, false);
    apply_color_to_primitive(&m_cup2, new_color, false);
}

void cover_cup_grips::do_publish(unsigned flags)
{
    cover::do_publish(flags);
    add_primitive(&m_cup1, 2, flags);
    add_primitive(&m_cup2, 2, flags);
}

void cover_cup_grips::recalc_primitives()
{
    cover::recalc_primitives();
    const int w = get_width(), d = get_depth();
    // The first cup spans 10000 to 10250 and the second, 300 higher, 10300 to 10550.
    int y = 10125;
    for (primitives::cylinder* cup : {&m_cup1, &m_cup2}) {
        cup->set_radius(125);
        // A quarter turn about x lays the cylinder's upright axis along z, so that its round end
        // shows on the face.
        cup->set_orientation(vector3<double>(1, 0, 0), 90);
        cup->set_position(vector3<int>(w / 2, y, d));
        y += 300;
    }
}

bool cover_cup_grips::accept(visitor& v, bool go_up)
{
    return visit_as<cover_cup_grips>(*this, v) || (go_up && cover::accept(v, go_up));
}

std::string cover_cup_grips::class_id() const
{
    return qrv_cover_cup_grips;
}

std::string cover_cup_grips::get_display_name() const
{
    return translate_key(get_repository(), "ODN_COVER_CUP_GRIPS");
}

void cover_cup_grips::on_set_size(const vector3<int>&, const vector3<int>& new_size)
{
    // The upper cup ends at 10550, so this limit keeps 150 of cover above it. A lower cover marks
    // itself for deletion.
    if (new_size.y < 10700) {
        mark_for_delete(true);
    }
}

// ---- The bugle-grip cover ----

cover_bugle_grip::cover_bugle_grip(translation_repository* repository) : cover(repository)
{
    set_checks_placement(true);
    m_block1.set_name("block_1");
    m_block2.set_name("block_2");
    m_bugle.set_name("bugle");
}

// Blocks and grip follow the cover's colour without a stored colour of their own, unlike the parts
// of the tube covers.
void cover_bugle_grip::on_set_color(const refcount_ptr<object_color>& old_color,
                                    const refcount_ptr<object_color>& new_color)
{
    cover::on_set_color(old_color, new_color);
    paint(m_block1, new_color);
    paint(m_block2, new_color);
    paint(m_bugle, new_color);
}

void cover_bugle_grip::do_publish(unsigned flags)
{
    cover::do_publish(flags);
    add_primitive(&m_block1, 2, flags);
    add_primitive(&m_block2, 2, flags);
    add_primitive(&m_bugle, 2, flags);
}

// The grip runs from 10200 to 11760, while its blocks start at 10200 and 11400 and the upper one
// ends at 11630. Its axis lies 240 in front of the face, at the outer ends of the blocks.
void cover_bugle_grip::recalc_primitives()
{
    cover::recalc_primitives();
    const int w = get_width(), d = get_depth();
    m_block1.set_size(bugle_block_size);
    m_block2.set_size(bugle_block_size);
    m_block1.set_position(vector3<int>((w - 120) / 2, 10200, d));
    m_block2.set_position(vector3<int>((w - 120) / 2, 11400, d));
    m_bugle.set_height(1560);
    m_bugle.set_radius(80);
    m_bugle.set_position(vector3<int>(w / 2, 10200, d + 240));
}

bool cover_bugle_grip::accept(visitor& v, bool go_up)
{
    return visit_as<cover_bugle_grip>(*this, v) || (go_up && cover::accept(v, go_up));
}

std::string cover_bugle_grip::class_id() const
{
    return qrv_cover_bugle_grip;
}

std::string cover_bugle_grip::get_display_name() const
{
    return translate_key(get_repository(), "ODN_BUGLE_GRIP");
}

void cover_bugle_grip::on_set_size(const vector3<int>&, const vector3<int>& new_size)
{
    // 11760 is the top of the grip, 10200 + 1560. The limit must follow if the grip is moved or
    // made longer.
    if (new_size.y < 11760) {
        mark_for_delete(true);
    }
}

// ---- The dust-brush cover ----

cover_dust_brush::cover_dust_brush(translation_repository* repository) : cover(repository)
{
    set_checks_placement(true);
    dress_brush(m_brush);
}

void cover_dust_brush::do_publish(unsigned flags)
{
    cover::do_publish(flags);
    add_primitive(&m_brush, 2, flags);
}

void cover_dust_brush::recalc_primitives()
{
    cover::recalc_primitives();
    lay_out_brush(m_brush, get_width(), get_height(), get_depth());
}

bool cover_dust_brush::accept(visitor& v, bool go_up)
{
    return visit_as<cover_dust_brush>(*this, v) || (go_up && cover::accept(v, go_up));
}

std::string cover_dust_brush::class_id() const
{
    return qrv_cover_dust_brush;
}

std::string cover_dust_brush::get_display_name() const
{
    return translate_key(get_repository(), "ODN_COVER_DUST_BRUSH");
}

// Unlike the general cover, this one ignores the z of the position and is turned in every case, so
// it lands on the back of the profile.
bool cover_dust_brush::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    // An earlier call over an outer door may have switched the check off, so it is switched on
    // again before the new place is judged.
    set_checks_placement(true);
    const auto* profile = dynamic_cast<const base_profile*>(reference);
    if (!profile) {
        return false;
    }
    position.y = 0;
    int track_index = 0, track_count = 0;
    tracks_of(profile, track_index, track_count);
    placed->set_rotation(180);
    position.x = profile->get_side() == 1 ? profile->get_width() : 0;
    position.z = cover_depth;
    if (is_outer_dust_brush_place(profile)) {
        // The brush rule would refuse an outer door whose neighbour is missing. With the check
        // left on, calc_env_dependencies could delete the brush after it had been placed.
        set_checks_placement(false);
        return true;
    }
    return allows_placement(track_index, track_count, get_neighbour_track_delta(profile), false);
}

bool cover_dust_brush::allows_placement(int, int track_count, int neighbour_delta, bool unturned) const
{
    return dust_brush_rule(track_count, neighbour_delta, unturned);
}

// ---- The lock covers ----

cover_lock::cover_lock(translation_repository* repository) : cover(repository)
{
    set_checks_placement(true);
    // The keyhole's shape is built once here; recalculating just moves it, centred on the width at
    // height 10000 and on the face.
    keyhole_points(m_keyhole);
    m_keyhole.set_extrusion(vector3<double>(0, 0, 20));
}

void cover_lock::do_publish(unsigned flags)
{
    cover::do_publish(flags);
    add_primitive(&m_keyhole, 2, flags);
}

void cover_lock::recalc_primitives()
{
    cover::recalc_primitives();
    m_keyhole.set_position(vector3<int>(get_width() / 2, 10000, get_depth()));
}

bool cover_lock::accept(visitor& v, bool go_up)
{
    return visit_as<cover_lock>(*this, v) || (go_up && cover::accept(v, go_up));
}

std::string cover_lock::class_id() const
{
    return qrv_cover_lock;
}

std::string cover_lock::get_display_name() const
{
    return translate_key(get_repository(), "ODN_COVER_LOCK");
}

// The reverse of the default rule: the neighbour must run on the far side of the cover. An
// unturned lock needs it one track lower and a turned one needs it one track higher. With no
// neighbour the difference is 0 and both are refused.
bool cover_lock::allows_placement(int, int, int neighbour_delta, bool unturned) const
{
    return unturned ? neighbour_delta == -1 : neighbour_delta == 1;
}

cover_lock_new::cover_lock_new(translation_repository* repository) : cover(repository)
{
    set_checks_placement(true);
    build_lock_keyhole(m_keyhole);
    build_lock_container(m_container);
}

void cover_lock_new::do_publish(unsigned flags)
{
    cover::do_publish(flags);
    add_primitive(&m_keyhole, 2, flags);
    add_primitive(&m_container, 2, flags);
}

void cover_lock_new::recalc_primitives()
{
    cover::recalc_primitives();
    // The layout depends on the position code, so both the side of the parent profile and the
    // rotation decide where the lock sits.
    lay_out_lock(m_keyhole, m_container, get_position_code(), get_width(), get_depth());
}

bool cover_lock_new::accept(visitor& v, bool go_up)
{
    return visit_as<cover_lock_new>(*this, v) || (go_up && cover::accept(v, go_up));
}

std::string cover_lock_new::class_id() const
{
    return qrv_cover_lock_new;
}

std::string cover_lock_new::get_display_name() const
{
    return translate_key(get_repository(), "ODN_COVER_LOCK");
}

// A single track is accepted on either face. With more tracks only a turned cover passes, and just
// when the neighbour runs one track lower, so an unturned one is refused there.
bool cover_lock_new::allows_placement(int, int track_count, int neighbour_delta, bool unturned) const
{
    if (track_count == 0) {
        return false;
    }
    return track_count == 1 || (!unturned && neighbour_delta == -1);
}

cover_dust_brush_lock::cover_dust_brush_lock(translation_repository* repository) : cover_lock_new(repository)
{
    dress_brush(m_brush);
}

void cover_dust_brush_lock::do_publish(unsigned flags)
{
    cover_lock_new::do_publish(flags);
    add_primitive(&m_brush, 2, flags);
}

void cover_dust_brush_lock::recalc_primitives()
{
    cover_lock_new::recalc_primitives();
    lay_out_brush(m_brush, get_width(), get_height(), get_depth());
}

bool cover_dust_brush_lock::accept(visitor& v, bool go_up)
{
    return visit_as<cover_dust_brush_lock>(*this, v) || (go_up && cover_lock_new::accept(v, go_up));
}

std::string cover_dust_brush_lock::class_id() const
{
    return qrv_cover_dust_brush_lock;
}

std::string cover_dust_brush_lock::get_display_name() const
{
    return translate_key(get_repository(), "ODN_COVER_DUST_BRUSH_LOCK");
}

// Uses the brush rule in place of the newer lock cover's own. This also admits an unturned cover
// when the neighbour runs one track higher.
bool cover_dust_brush_lock::allows_placement(int, int track_count, int neighbour_delta, bool unturned) const
{
    return dust_brush_rule(track_count, neighbour_delta, unturned);
}

// ---- The standard dust brush ----

std_dust_brush::std_dust_brush(translation_repository* repository) : cover(repository)
{
    m_brush_strip.set_brush(graphics::brush(dark));
    m_back_block.set_brush(graphics::brush(dark));
    set_checks_placement(true);
}

// Deliberately empty: the strip and the back block keep the dark brush from the constructor,
// whatever colour the object is given.
void std_dust_brush::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&) {}

void std_dust_brush::do_publish(unsigned flags)
{
    // The body is built with the cover's rules but not drawn: the strip is the brush.
    quorvane_object::do_publish(flags);
    add_primitive(&m_brush_strip, 2, flags);
    // On the frameless single Tarvel side profile (its type identifier: no class derives from it)
    // the brush shows its back block too.
    if (get_parent() && get_parent()->class_id() == qrv_tarvel_frameless_s_profile) {
        add_primitive(&m_back_block, 2, flags);
    }
}

// The strip is 30 wide in the middle of the object: at the placed width of 80 it starts at x = 25.
// The back block fills the full width and the 50 behind z = 0.
void std_dust_brush::recalc_primitives()
{
    cover::recalc_primitives();
    const int w = get_width(), h = get_height();
    m_brush_strip.set_name("brush");
    m_brush_strip.set_size(vector3<double>(30, h, 80));
    m_brush_strip.set_position(vector3<double>((w - 30) * 0.5, 0, 0));
    m_back_block.set_name("back block");
    m_back_block.set_size(vector3<double>(w, h, 50));
    m_back_block.set_position(vector3<double>(0, 0, -50));
}

bool std_dust_brush::accept(visitor& v, bool go_up)
{
    return visit_as<std_dust_brush>(*this, v) || (go_up && cover::accept(v, go_up));
}

std::string std_dust_brush::class_id() const
{
    return qrv_std_dust_brush;
}

std::string std_dust_brush::get_display_name() const
{
    return translate_key(get_repository(), "ODN_DUST_BRUSH");
}

// Takes just the height from the profile and fixes width and depth at 80. It doesn't call the
// cover's version, so the search for a facing door blocker is not made.
bool std_dust_brush::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* profile = dynamic_cast<const base_profile*>(reference);
    if (!profile) {
        size = vector3<int>(30, 4000, 80);
        return false;
    }
    size = profile->get_size();
    size.x = 80;
    size.z = 80;
    return true;
}

bool std_dust_brush::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    set_checks_placement(true);
    const auto* profile = dynamic_cast<const base_profile*>(reference);
    if (!profile) {
        return false;
    }
    position.y = 0;
    int track_index = 0, track_count = 0;
    tracks_of(profile, track_index, track_count);
    placed->set_rotation(180);
    // The cast is needed because the offset getter can't be called on a const profile.
    const int offset = const_cast<base_profile*>(profile)->get_dust_brush_offset();
    // The brush is turned, so it reaches back 80 from its origin. With an offset of 100 it starts
    // at 180 on a left profile and covers 100 to 180; on a right one it starts at -100 and covers
    // -180 to -100.
    position.x = profile->get_side() == 1 ? offset + 80 : -offset;
    position.z = 0;
    if (is_outer_dust_brush_place(profile)) {
        // Keeps calc_env_dependencies from later applying the track rule to a brush on an outer
        // door. The next call of this method switches the check on again.
        set_checks_placement(false);
        return true;
    }
    return allows_placement(track_index, track_count, get_neighbour_track_delta(profile), false);
}

bool std_dust_brush::allows_placement(int, int track_count, int neighbour_delta, bool unturned) const
{
    return dust_brush_rule(track_count, neighbour_delta, unturned);
}

// ---- The horizontal covers ----

horizontal_cover::horizontal_cover(translation_repository* repository) : quorvane_object(repository)
{
    // D-149: hidden with the fronts.
    set_layer_index(get_layer(layer_fronts));
    // Resizing is allowed along x alone; height and depth are fixed when the bar is sized.
    set_resize_axes(vector3b(true, false, false));
    m_extrusion.set_name("cover");
}

horizontal_cover::horizontal_cover(const horizontal_cover& other)
    : quorvane_object(other), m_extrusion(other.m_extrusion)
{
}

horizontal_cover::~horizontal_cover() = default;

bool horizontal_cover::adapt_color(refcount_ptr<object_color>& color)
{
    return in_decostrip_group(color);
}

void horizontal_cover::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    paint(m_extrusion, new_color);
}

void horizontal_cover::do_publish(unsigned flags)
{
    quorvane_object::do_publish(flags);
    add_primitive(&m_extrusion, 2, flags);
}

// Draws a solid rectangle of height h and depth d along x. As with the upright covers, the path
// ends in a third point, here one unit past the width.
void horizontal_cover::recalc_primitives()
{
    const double w = get_width(), h = get_height(), d = get_depth();
    m_extrusion.set_name("cover");
    m_extrusion.clear_path();
    m_extrusion.clear_polygon();
    m_extrusion.add_polygon_vertex(vector3<double>(0, 0, 0));
    m_extrusion.add_polygon_vertex(vector3<double>(0, 0, d));
    m_extrusion.add_polygon_vertex(vector3<double>(0, h, d));
    m_extrusion.add_polygon_vertex(vector3<double>(0, h, 0));
    m_extrusion.add_path_vertex(vector3<double>(0, 0, 0));
    m_extrusion.add_path_vertex(vector3<double>(w, 0, 0));
    m_extrusion.add_path_vertex(vector3<double>(w + 1, 0, 0));
    m_extrusion.set_capped(true);
    set_need_prim_update();
}

bool horizontal_cover::accept(visitor& v, bool go_up)
{
    return visit_as<horizontal_cover>(*this, v) || (go_up && quorvane_object::accept(v, go_up));
}

bool horizontal_cover::set_color(const refcount_ptr<object_color>& color, const vector3<double>&,
                                 primitives::basic_object*)
{
    return set_color(color);
}

// The parent is the door, but the colour comes from the door's left side profile. If that profile
// is missing or has no colour, the bar keeps the colour it had.
object* horizontal_cover::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = quorvane_object::place(position, size);
    const auto* d = dynamic_cast<const door*>(get_parent());
    const base_profile* left = d ? d->get_side_profile(false) : nullptr;
    if (left && left->get_color()) {
        set_color(left->get_color());
    }
    return placed;
}

// Puts the bar on the front or back face of the filling, between the two side profiles, and
// refuses doors too low for it.
bool horizontal_cover::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const auto* d = dynamic_cast<const door*>(reference);
    // D-893: a door without a filling has no face to carry the bar.
    const filling* f = d ? d->get_filling() : nullptr;
    if (!f) {
        return false;
    }
    if (position.z < d->get_depth() / 2) {
        // A turned bar runs backwards from its origin, so it starts at the inner edge of the right
        // profile. With a door of 9000 and profiles of 315 it starts at 8685 and, being 8370 long,
        // ends at 315, where the unturned bar starts.
        position.x = d->get_width() - side_profile_width(*d, true);
        placed->set_rotation(180);
        position.z = f->get_position().z;
    } else {
        placed->set_rotation(0);
        position.x = side_profile_width(*d, false);
        position.z = f->get_position().z + f->get_depth();
    }
    // The lowest side decides: a door 12000 high with a slope of dy = 2000 leaves 10000 free. The
    // bar needs 10350, its foot at 10000 plus its height of 350, so that door is refused.
    int free_height = d->get_height();
    for (int side : {0, 1}) {
        const slope& s = d->get_slope(side);
        if (s.is_sloped()) {
            free_height = std::min(free_height, d->get_height() - s.get_dy());
        }
    }
    if (free_height < 10350) {
        return false;
    }
    position.y = 10000;
    return true;
}

bool horizontal_cover::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* d = dynamic_cast<const door*>(reference);
    if (!d) {
        size = vector3<int>(4000, 350, cover_depth);
        return false;
    }
    size = d->get_size();
    // The bar fills the gap between the side profiles: 9000 - 315 - 315 = 8370.
    size.x -= side_profile_width(*d, true) + side_profile_width(*d, false);
    size.y = 350;
    size.z = cover_depth;
    return true;
}

void horizontal_cover_cup_grips::on_set_color(const refcount_ptr<object_color>& old_color,
                                              const refcount_ptr<object_color>& new_color)
{
    horizontal_cover::on_set_color(old_color, new_color);
    paint(m_cup1, new_color);
    paint(m_cup2, new_color);
}

void horizontal_cover_cup_grips::do_publish(unsigned flags)
{
    horizontal_cover::do_publish(flags);
    add_primitive(&m_cup1, 2, flags);
    add_primitive(&m_cup2, 2, flags);
}

void horizontal_cover_cup_grips::recalc_primitives()
{
    horizontal_cover::recalc_primitives();
    const int w = get_width(), h = get_height(), d = get_depth();
    m_cup1.set_name("cup1");
    m_cup2.set_name("cup2");
    for (primitives::cylinder* cup : {&m_cup1, &m_cup2}) {
        cup->set_radius(125);
        cup->set_orientation(vector3<double>(1, 0, 0), 90);
    }
    // The cups sit 725 from either end and halfway up the bar. At a height of 350 the centre is at
    // 175, and the radius of 125 leaves 50 above and below.
    m_cup1.set_position(vector3<int>(725, h / 2, d));
    m_cup2.set_position(vector3<int>(w - 725, h / 2, d));
}

bool horizontal_cover_cup_grips::accept(visitor& v, bool go_up)
{
    return visit_as<horizontal_cover_cup_grips>(*this, v) || (go_up && horizontal_cover::accept(v, go_up));
}

std::string horizontal_cover_cup_grips::class_id() const
{
    return qrv_horizontal_cover_cup_grips;
}

std::string horizontal_cover_cup_grips::get_display_name() const
{
    return translate_key(get_repository(), "ODN_COVER_CUP_GRIPS");
}

} // namespace zel::doors
