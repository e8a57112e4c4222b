// The Tarvel door base (rim, variant pairing, grip, divider and segment
// rules, the mid panels listed from segment colours), the mid filling with
// its mid panels, and the operations that make, find and keep the mid
// filling in step with the door's filling.
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/doors/styles/tarvel/tarvel_styles.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/space/object_space.h"

#include <algorithm>

namespace doors_tarvel_door {

using zel::doors::div_profile;
using zel::doors::segment;
using zel::doors::segmented_filling;
using zel::doors::tarvel::mid_filling;

// A divider's centre height in the coordinates of the filling `into`.
int centre_in(const div_profile& p, const zel::object* into)
{
    // The position is the lower edge, so half the height is added after the change of coordinates.
    // The division is whole-numbered: a divider at 1000 that is 141 high has its centre at 1070.
    return zel::transform_coords(p.get_position(), p.get_parent(), into).y + p.get_height() / 2;
}

// The segment of the mid filling at the height, else the highest one below
// it, else the first; null without segments.
segment* segment_to_cut(const segmented_filling& m, int y)
{
    // A height that falls between two segments, for instance on a divider, finds no segment
    // directly. With segments starting at 0, 800 and 1600 and y = 1550 in such a gap, the loop
    // below picks the one at 800.
    if (segment* s = m.get_segment_at_height(y)) {
        return s;
    }
    segment* below = nullptr;
    for (unsigned i = 0; i < m.get_segment_count(); ++i) {
        segment* s = m.get_segment(i);
        if (s && s->get_position().y <= y && (!below || s->get_position().y > below->get_position().y)) {
            below = s;
        }
    }
    return below ? below : (m.get_segment_count() > 0 ? m.get_segment(0) : nullptr);
}

// A new mid divider at the centre of the reference's divider j, with a copy
// of the mid panel it cuts standing where the reference's next segment stands.
void add_mid_divider(zel::doors::tarvel::door& d, mid_filling& m, const segmented_filling& r, unsigned j)
{
    const div_profile* from = r.get_div_profile(j);
    if (!from) {
        return;
    }
    auto* divider = new zel::doors::mid_div_profile_tarvel(d.get_repository());
    vector3<int> p = zel::transform_coords(from->get_position(), &r, &m);
    // Centres are aligned, not lower edges, because the two dividers may differ in height. A
    // reference divider at 1000 that is 200 high and a mid divider 140 high give 1000 + 100 - 70 =
    // 1030, so both centres lie at 1100.
    p.y += from->get_height() / 2 - divider->get_height() / 2;
    divider->set_position(p);
    // The panel is looked up before the divider is added, while the mid filling still has its old
    // division.
    segment* cut = segment_to_cut(m, divider->get_position().y);
    const segment* next = j + 1 < r.get_segment_count() ? r.get_segment(j + 1) : nullptr;
    m.add_div_profile(divider);
    if (from->get_color()) {
        divider->set_color(from->get_color());
    }
    if (!cut) {
        // Without a panel to cut, the divider stays in place and no copy is made.
        return;
    }
    // The clone keeps the panel's dynamic type, so a mid panel yields a mid panel. The colour is
    // then set explicitly on the copy.
    auto* copy = static_cast<segment*>(cut->clone());
    if (cut->get_color()) {
        copy->set_color(cut->get_color());
    }
    copy->set_position(next ? next->get_position() : divider->get_position());
    m.add_segment(copy);
}

bool group_holds(const refcount_ptr<zel::color_group>& group, const refcount_ptr<zel::object_color>& color)
{
    // A missing group or colour counts as not held, which spares the callers their own null
    // checks.
    return group && color && group->contains_color(color);
}

zel::doors::tarvel::mid_filling* existing_mid_filling(zel::doors::tarvel::door* d)
{
    const std::vector<zel::doors::tarvel::mid_filling*> found =
        zel::find_descendants<zel::doors::tarvel::mid_filling>(d);
    return found.empty() ? nullptr : found.front();
}

// The height of the object's centre in the mid filling; false without one.
bool centre_height_in(const zel::object* o, const zel::doors::tarvel::mid_filling& m, int& y)
{
    // An object without a size has no centre; y is then left untouched, so callers must look at
    // the result first.
    const auto* sized = dynamic_cast<const zel::sized_object*>(o);
    if (!sized) {
        return false;
    }
    const vector3<int> size = sized->get_size();
    y = zel::transform_coords(vector3<int>(size.x / 2, size.y / 2, size.z / 2), o, &m).y;
    return true;
}

} // namespace doors_tarvel_door

namespace zel::doors {

namespace td = doors_tarvel_door;

// ---- Sections ----

primitives::path_extrusion tarvel::rim_section()
{
    primitives::path_extrusion rim;
    // A U open towards x = 0: two walls 48 thick (z 9 to 57 and 190 to 238) enclose a groove 133
    // wide that ends at x = 337. From x = 420 outwards the section is 9 thicker on both faces,
    // which gives the full depth of 247.
    for (const auto& [x, z] : std::initializer_list<std::pair<double, double>>{{0, 9},
                                                                               {420, 9},
                                                                               {420, 0},
                                                                               {843, 0},
                                                                               {843, 247},
                                                                               {420, 247},
                                                                               {420, 238},
                                                                               {0, 238},
                                                                               {0, 190},
                                                                               {337, 190},
                                                                               {337, 57},
                                                                               {0, 57}}) {
        rim.add_polygon_vertex(vector3<double>(x, 0.0, z));
    }
    // Turned as every other section, so that the swept faces point outwards.
    rim.reverse_polygon_vertices();
    return rim;
}

primitives::path_extrusion tarvel::frame_ring_section()
{
    primitives::path_extrusion ring;
    // A bar 55 wide and 15 deep with its four corners bevelled by 3.
    for (const auto& [x, z] : std::initializer_list<std::pair<double, double>>{
             {3, 0}, {52, 0}, {55, 3}, {55, 12}, {52, 15}, {3, 15}, {0, 12}, {0, 3}}) {
        ring.add_polygon_vertex(vector3<double>(x, 0.0, z));
    }
    ring.reverse_polygon_vertices();
    return ring;
}

// ---- Lookups ----

vector3<int> get_tarvel_mid_filling_offset(const zel::doors::door* d)
{
    // The inset across and up is the same for the four known kinds; the depth is what differs.
    // Another kind gets the zero vector, which layout_filling and rebuild_rim then use as it is.
    switch (get_tarvel_profile_kind(d)) {
    case 1:
        return {810, 810, 78};
    case 2:
        return {810, 810, 180};
    case 3:
    case 4:
        return {810, 810, 130};
    default:
        return {};
    }
}

int get_mid_filling_top_inset(const zel::doors::door*)
{
    // The same number as the y inset in the table above, but independent of the profile kind, so
    // the top stays inset where the offset is zero.
    return 810;
}

// ---- The door base ----

namespace tarvel {

door::door(translation_repository* repository) : zel::doors::door(repository) {}

door::~door() = default;

void door::on_set_object_space(object_space* old_space, object_space* new_space)
{
    zel::doors::door::on_set_object_space(old_space, new_space);
    // Either space can be null, when the door enters its first space or leaves its last. Leaving
    // the old messenger keeps messages of a space the door is no longer in from reaching
    // on_message.
    if (old_space) {
        old_space->get_messenger()->unregister_object(this, MSG_CHANNEL_SEGMENT_COLORED);
    }
    if (new_space) {
        new_space->get_messenger()->register_object(this, MSG_CHANNEL_SEGMENT_COLORED);
    }
}

void door::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    zel::doors::door::on_set_position(old_position, new_position);
    keep_filling_at_profile_depth(*this);
    // A move can bring another profile opposite this door's, so the variants are checked again.
    check_profile_variants();
}

void door::check_profile_variants()
{
    // A door read keeps the variants it was saved with (D-2504).
    if (is_reading_from_xml() || !find_parent_frame(this)) {
        return;
    }
    for (bool right : {false, true}) {
        auto* profile = dynamic_cast<tarvel_profile*>(get_side_profile(right));
        if (!profile) {
            continue;
        }
        // First the profile's own variant is put right: normal where that is possible, otherwise
        // male. The pairing below then works with the corrected value.
        if (!profile->is_profile_variant_consistent()) {
            profile->set_profile_variant(profile->is_profile_variant_possible(profile_variant_normal)
                                             ? profile_variant_normal
                                             : profile_variant_male,
                                         true);
        }
        // Two facing normal profiles are turned into a pair, unless one of them was set by hand. A
        // door's right profile becomes female and its left one male, and the neighbour gets the
        // opposite. Where a right profile faces a left one, it therefore makes no difference which
        // of the two doors runs the check.
        tarvel_profile* facing = profile->find_neighbour_profile();
        if (facing && !profile->is_manual_profile_setting() && !facing->is_manual_profile_setting() &&
            profile->get_profile_variant() == profile_variant_normal &&
            facing->get_profile_variant() == profile_variant_normal) {
            profile->set_profile_variant(right ? profile_variant_female : profile_variant_male, true);
            facing->set_profile_variant(right ? profile_variant_male : profile_variant_female, true);
        }
    }
}

void door::do_publish(unsigned flags)
{
    zel::doors::door::do_publish(flags);
    // A sweep needs at least two path points. Until rebuild_rim has run, the path is empty and no
    // rim is published.
    if (m_rim.path_size() > 1) {
        add_primitive(&m_rim, 2, flags);
    }
}

bool door::accept(visitor& v, bool go_up)
{
    return visit_as<door>(*this, v) || (go_up && zel::doors::door::accept(v, go_up));
}

void door::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    zel::doors::door::on_message(message, channel);
    if (channel != MSG_CHANNEL_SEGMENT_COLORED || !message) {
        return;
    }
    const refcount_ptr<color_group> suggested = find_color_group("TARVEL_MID_FILLING_SUGGESTED");
    // The message's id names the colour that was applied. Colours outside the suggested group end
    // the matter here, as does a missing group.
    if (!suggested || !td::group_holds(suggested, find_color(message->get_msg_id()))) {
        return;
    }
    auto* s = dynamic_cast<segment*>(message->get_sender());
    auto* f = s ? dynamic_cast<segmented_filling*>(s->get_parent()) : nullptr;
    auto* pair = dynamic_cast<double_filling*>(get_filling());
    // The messenger belongs to the whole object space, so segments of other doors report here too
    // and have to be filtered out. The mid filling's own panels are also skipped, and a door
    // without a double filling has no opposite face to compare.
    if (!s || !f || !pair || find_parent_tarvel_door(s) != this || dynamic_cast<mid_filling*>(f)) {
        return;
    }
    auto* front = dynamic_cast<segmented_filling*>(pair->get_filling(false));
    auto* back = dynamic_cast<segmented_filling*>(pair->get_filling(true));
    // The comparison goes by the segment's centre, converted into the other filling's coordinates,
    // because the two faces may be divided differently.
    const vector3<int> centre(s->get_width() / 2, s->get_height() / 2, s->get_depth() / 2);
    const segment* opposite = nullptr;
    if (f == front && back) {
        opposite = back->get_segment_at_height(transform_coords(centre, s, back).y);
    } else if (f == back && front) {
        opposite = front->get_segment_at_height(transform_coords(centre, s, front).y);
    }
    // Both faces must show a suggested colour. If just one does, or nothing lies opposite, the
    // panel keeps its state.
    if (!opposite || !td::group_holds(suggested, opposite->get_color())) {
        return;
    }
    if (mid_segment* panel = find_tarvel_mid_segment_at(this, s)) {
        // A listed panel starts to publish its primitives, so it has to be redrawn. Nothing in
        // this method unlists it again when a colour changes later.
        panel->set_listed(true);
        panel->set_need_prim_update();
    }
}

bool door::accept_object(object* o)
{
    // The RAL grip is refused before the base class is asked, whatever its rule would say.
    if (!o || dynamic_cast<grip_inlaying_open_ral*>(o)) {
        return false;
    }
    if (dynamic_cast<tarvel_grip_flat*>(o) || dynamic_cast<tarvel_grip_bugle*>(o) ||
        dynamic_cast<tarvel_inlaying_grip*>(o)) {
        return true;
    }
    return zel::doors::door::accept_object(o);
}

void door::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    zel::doors::door::on_set_size(old_size, new_size);
    // A door read keeps its grips and its manual choices (D-2504).
    if (is_reading_from_xml()) {
        return;
    }
    // Manual variant choices are dropped on a change of width; a change of height alone keeps
    // them.
    if (old_size.x != new_size.x) {
        for (bool right : {false, true}) {
            if (auto* profile = dynamic_cast<tarvel_profile*>(get_side_profile(right))) {
                profile->set_manual_profile_setting(false);
            }
        }
    }
    for (base_grip* grip : find_descendants<base_grip>(this)) {
        vector3<int> p = grip->get_position();
        // A grip right of the old centre keeps its distance to the right edge: at 7400 in a door
        // of 8000, it moves to 9000 - (8000 - 7400) = 8400 when the door grows to 9000. A grip at
        // or left of the centre keeps its x.
        if (old_size.x / 2 < p.x) {
            p.x = new_size.x - (old_size.x - p.x);
            grip->set_position(p);
        }
    }
    // A door its frame resizes (a closing post placed at its end) checks its
    // variants as a moved one does (D-2505).
    check_profile_variants();
}

bool door::has_div_profile_between(int low, int high, int side) const
{
    filling* f = get_filling();
    std::vector<div_profile_tarvel*> dividers;
    if (auto* pair = dynamic_cast<double_filling*>(f)) {
        // Side 0 is the front filling and side 1 the back one. A door with a single filling has
        // its dividers counted for side 0, and other sides give false.
        if (side == 0 || side == 1) {
            dividers = find_descendants<div_profile_tarvel>(
                dynamic_cast<segmented_filling*>(pair->get_filling(side == 1)));
        }
    } else if (side == 0) {
        dividers = find_descendants<div_profile_tarvel>(const_cast<door*>(this));
    }
    for (const div_profile_tarvel* p : dividers) {
        const int bottom = transform_coords(vector3<int>(), p, this).y;
        const int top = transform_coords(p->get_size(), p, this).y;
        // Touching counts as overlapping: a divider from 1000 to 1140 is hit by the range 1140 to
        // 1300, but not by 1141 to 1300.
        if (high >= bottom && low <= top) {
            return true;
        }
    }
    return false;
}

bool door::grip_side_allowed(int side) const
{
    const base_profile* left = get_side_profile(false);
    const frame* f = find_parent_frame(this);
    // With one of these two left profiles, or outside a frame, grips are allowed on side 0 alone
    // and neighbouring tracks are not examined.
    if (dynamic_cast<const tarvel_std_s_profile*>(left) ||
        dynamic_cast<const tarvel_frameless_s_profile*>(left) || !f) {
        return side == 0;
    }
    // The indices are compared as signed numbers, so that tracks - 1 and the track before this one
    // cannot wrap around.
    const int track = static_cast<int>(get_track_index());
    const int tracks = static_cast<int>(f->get_track_count());
    int looked_at = 0;
    bool front_face = false;
    // A grip on side 0 faces the next higher track and could meet a grip on the back of a door
    // there; a grip on the other side faces the next lower track and the fronts there. On three
    // tracks, a door on track 2 may use side 0 at once, while side 1 makes it look at track 1.
    if (side == 0) {
        if (track == tracks - 1) {
            return true;
        }
        looked_at = track + 1;
        front_face = false;
    } else {
        if (track == 0) {
            return true;
        }
        looked_at = track - 1;
        front_face = true;
    }
    // The Tarvel doors of the whole frame on that track count, wherever they stand along its
    // width, since doors slide past one another.
    for (door* other : find_descendants<door>(const_cast<frame*>(f))) {
        if (static_cast<int>(other->get_track_index()) != looked_at) {
            continue;
        }
        for (const base_grip* grip : find_descendants<base_grip>(other)) {
            if (grip->is_on_front() == front_face) {
                return false;
            }
        }
    }
    return true;
}

void door::layout_filling()
{
    zel::doors::door::layout_filling();
    // This call makes a missing mid filling, and making one calls layout_filling again. The
    // nesting ends there, because the new filling is already a child of the door by then.
    mid_filling* m = get_tarvel_mid_filling(this);
    if (!m) {
        return;
    }
    const vector3<int> o = get_tarvel_mid_filling_offset(this);
    // The left, right and bottom insets apply where the door has the profile in question; without
    // it the mid filling reaches to the door's edge. The top inset is taken in every case.
    const int bottom = get_bottom_profile() ? o.y : 0;
    const int left = get_side_profile(false) ? o.x : 0;
    const int right = get_side_profile(true) ? o.x : 0;
    const int top = get_mid_filling_top_inset(this);
    // The depth is noted before shrink and put back after it, so this layout changes the position,
    // width and height but not the thickness.
    const int depth = m->get_depth();
    m->set_position(vector3<int>(left, bottom, o.z));
    shrink(*this, *m, left, bottom, right, top, left, right);
    // Set a second time so that the position holds whatever shrink did to it.
    m->set_position(vector3<int>(left, bottom, o.z));
    m->set_depth(depth);
    // The mid filling follows the door's division, not a width rule of its
    // own: the door's flag of a wide undivided filling is its filling's
    // (D-2503).
    resync_tarvel_mid_filling(this);
}

refcount_ptr<color_group> door::get_mid_segment_colors() const
{
    return find_color_group("ALLOWED_COLORS_TARVEL_MIDSEG");
}

void door::rebuild_rim()
{
    const double w = get_width();
    const double h = get_height();
    // The path is a closed rectangle 34 narrower than the door. Moved in by 17, it leaves the same
    // margin on both sides: a door 8000 wide has it from x = 17 to x = 7983.
    m_rim.clear_path();
    for (const vector3<double>& p : {vector3<double>(0, 0, 0), vector3<double>(0, h, 0),
                                     vector3<double>(w - 34, h, 0), vector3<double>(w - 34, 0, 0)}) {
        m_rim.add_path_vertex(p);
    }
    m_rim.set_closed(true);
    // The rim starts 80 before the mid filling's depth offset: 78 - 80 = -2 for kind 1, 100 for
    // kind 2 and 50 for kinds 3 and 4.
    m_rim.set_position(vector3<double>(17, 0, get_tarvel_mid_filling_offset(this).z - 80));
    // The left profile alone decides the rim's colour; without it the rim keeps the colour it had.
    if (const base_profile* left = get_side_profile(false)) {
        apply_color_to_primitive(&m_rim, left->get_color(), false);
    }
    set_need_prim_update();
}

// ---- Mid filling and mid panels ----

object* mid_filling::do_clone() const
{
    return new mid_filling(*this);
}

bool mid_filling::accept(visitor& v, bool go_up)
{
    return visit_as<mid_filling>(*this, v) || (go_up && segmented_filling::accept(v, go_up));
}

std::string mid_filling::class_id() const
{
    return qrv_tarvel_mid_filling;
}

std::string mid_filling::get_display_name() const
{
    return "_mid_filling";
}

bool mid_filling::accept_object(object* o)
{
    if (!o) {
        return false;
    }
    // Dividers are decided here and never reach the base rule: the mid divider is taken and other
    // kinds are refused.
    if (dynamic_cast<div_profile*>(o)) {
        return dynamic_cast<mid_div_profile_tarvel*>(o) != nullptr;
    }
    return segmented_filling::accept_object(o);
}

mid_segment::mid_segment(translation_repository* repository) : segment(repository) {}

void mid_segment::paint_swatches(const refcount_ptr<object_color>& color)
{
    apply_color_to_primitive(&m_front_swatch, color, false);
    apply_color_to_primitive(&m_back_swatch, color, false);
}

bool mid_segment::adapt_color(refcount_ptr<object_color>& color)
{
    const door* d = find_parent_tarvel_door(this);
    const refcount_ptr<color_group> allowed = d ? d->get_mid_segment_colors() : refcount_ptr<color_group>();
    // Outside a Tarvel door, or without the colour group, anything passes, even no colour. Inside
    // one, a null colour is refused.
    return !allowed || (color && allowed->contains_color(color));
}

void mid_segment::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    // The colour goes to the two swatches; the segment's own handling of a colour change is not
    // called.
    paint_swatches(new_color);
    set_need_prim_update();
}

object* mid_segment::do_clone() const
{
    return new mid_segment(*this);
}

void mid_segment::do_publish(unsigned flags)
{
    // An unlisted panel shows nothing at all, neither its body nor its swatches, yet it remains a
    // segment of the mid filling and takes part in its division.
    if (!is_listed()) {
        return;
    }
    segment::do_publish(flags);
    add_primitive(&m_front_swatch, 36, flags);
    add_primitive(&m_back_swatch, 36, flags);
}

void mid_segment::recalc_primitives()
{
    segment::recalc_primitives();
    m_front_swatch.clear();
    m_back_swatch.clear();
    // Both swatches are squares of 1500, but their points run in opposite directions, so that one
    // faces the front and the other the back.
    for (const vector3<double>& p : {vector3<double>(0, 0, 0), vector3<double>(1500, 0, 0),
                                     vector3<double>(1500, 1500, 0), vector3<double>(0, 1500, 0)}) {
        m_front_swatch.add_point(p);
    }
    for (const vector3<double>& p : {vector3<double>(0, 0, 0), vector3<double>(0, 1500, 0),
                                     vector3<double>(1500, 1500, 0), vector3<double>(1500, 0, 0)}) {
        m_back_swatch.add_point(p);
    }
    const door* d = find_parent_tarvel_door(this);
    // Without a door the swatches have their shape but no new place, as the place depends on the
    // door's faces.
    if (!d) {
        return;
    }
    // The door's two faces are expressed in the panel's coordinates, and the swatches are put 10
    // outside them. With unturned axes, a panel at z = 130 in a door 340 deep gets zf = 210 and zb
    // = -130, hence swatches at 220 and -140.
    const int zf = transform_coords(vector3<int>(0, 0, d->get_depth()), d, this).z;
    const int zb = transform_coords(vector3<int>(), d, this).z;
    m_front_swatch.set_position(vector3<double>(500, 500, zf + 10));
    // The 2000 is the swatch's 1500 plus a margin of 500 at the right edge, matching the front
    // swatch's margin at the left.
    m_back_swatch.set_position(vector3<double>(get_width() - 2000, 500, zb - 10));
    if (get_color()) {
        paint_swatches(get_color());
    }
    set_need_prim_update();
}

bool mid_segment::accept(visitor& v, bool go_up)
{
    return visit_as<mid_segment>(*this, v) || (go_up && segment::accept(v, go_up));
}

std::string mid_segment::class_id() const
{
    return qrv_tarvel_mid_segment;
}

std::string mid_segment::get_display_name() const
{
    return translate_key(get_repository(), "ODN_MID_SEGMENT");
}

} // namespace tarvel

tarvel::mid_filling* get_tarvel_mid_filling(tarvel::door* d)
{
    if (!d) {
        return nullptr;
    }
    std::vector<tarvel::mid_filling*> found = find_descendants<tarvel::mid_filling>(d);
    if (found.empty()) {
        // A mid filling made on request starts with its panels unlisted, so asking for it does not
        // make panels appear.
        add_tarvel_mid_filling(d, false);
        found = find_descendants<tarvel::mid_filling>(d);
    }
    return found.empty() ? nullptr : found.front();
}

tarvel::mid_filling* add_tarvel_mid_filling(tarvel::door* d, bool keep_listed)
{
    if (!d) {
        return nullptr;
    }
    const std::vector<tarvel::mid_filling*> found = find_descendants<tarvel::mid_filling>(d);
    // A door has at most one mid filling made here. An existing one is returned unchanged, and
    // keep_listed has no effect on it.
    if (!found.empty()) {
        return found.front();
    }
    auto* m = new tarvel::mid_filling(d->get_repository());
    auto* panel = new tarvel::mid_segment(d->get_repository());
    // The first panel must be there before the dividers: add_mid_divider copies an existing panel,
    // and would have nothing to cut otherwise.
    m->add_segment(panel);
    m->set_depth(80);
    panel->set_depth(80);
    m->set_position(get_tarvel_mid_filling_offset(d));
    // Plain ownership: the style's adding would route it here again (D-2503).
    d->add_child_object(m);
    // This has to follow the adding, since the layout searches the door for its mid filling and
    // would make another if it found none.
    d->layout_filling();
    segmented_filling* reference = nullptr;
    filling* own = d->get_filling();
    if (auto* pair = dynamic_cast<double_filling*>(own)) {
        auto* back = dynamic_cast<segmented_filling*>(pair->get_filling(true));
        // The back filling is the reference if it has dividers, otherwise the front one.
        reference = back && back->get_div_profile_count() > 0
                        ? back
                        : dynamic_cast<segmented_filling*>(pair->get_filling(false));
    } else {
        reference = dynamic_cast<segmented_filling*>(own);
    }
    sync_tarvel_mid_filling(d, reference);
    if (!keep_listed) {
        // Runs after the sync so that the panels copied for new dividers are unlisted as well.
        for (unsigned i = 0; i < m->get_segment_count(); ++i) {
            if (segment* s = m->get_segment(i)) {
                s->set_listed(false);
            }
        }
    }
    return m;
}

void delete_tarvel_mid_fillings(object* o)
{
    // The fillings are collected before the first is deleted, so the search never walks a tree
    // that is changing.
    delete_collected(*o, find_descendants<tarvel::mid_filling>(o));
}

tarvel::mid_segment* find_tarvel_mid_segment_at(tarvel::door* d, const object* o)
{
    // Asking never makes a mid filling (D-2503).
    tarvel::mid_filling* m = d ? td::existing_mid_filling(d) : nullptr;
    int y = 0;
    if (!m || !td::centre_height_in(o, *m, y)) {
        return nullptr;
    }
    // Null when the centre falls on a divider or outside the panels, as well as without a mid
    // filling.
    return dynamic_cast<tarvel::mid_segment*>(m->get_segment_at_height(y));
}

mid_div_profile_tarvel* find_tarvel_mid_div_profile_at(tarvel::door* d, const object* o)
{
    tarvel::mid_filling* m = d ? td::existing_mid_filling(d) : nullptr;
    int y = 0;
    if (!m || !td::centre_height_in(o, *m, y)) {
        return nullptr;
    }
    return dynamic_cast<mid_div_profile_tarvel*>(m->get_div_profile_at_height(y));
}

void sync_tarvel_mid_filling(tarvel::door* d, segmented_filling* reference)
{
    // Fetched before the reference is checked, so a door without a mid filling gets one even when
    // the reference is null. A null door yields null here and ends the call.
    tarvel::mid_filling* m = get_tarvel_mid_filling(d);
    if (!reference || !m) {
        return;
    }
    const unsigned wanted = reference->get_div_profile_count();
    bool changed = false;
    if (m->get_div_profile_count() == wanted) {
        // As many: each mid divider moves to its partner, its panels kept.
        for (unsigned i = 0; i < wanted; ++i) {
            div_profile* own = m->get_div_profile(i);
            const div_profile* from = reference->get_div_profile(i);
            if (!own || !from) {
                continue;
            }
            const int centre = td::centre_in(*from, m);
            // Centres are compared, as the partners may differ in height, and a divider already in
            // place is not touched.
            if (own->get_position().y + own->get_height() / 2 != centre) {
                vector3<int> p = own->get_position();
                p.y = centre - own->get_height() / 2;
                own->set_position(p);
                changed = true;
            }
        }
    } else {
        // Runs from the last divider down, because a deletion shifts the indices above it. With
        // mid centres 1000, 2000 and 3000 and reference centres 1000 and 3000, index 2 has no
        // partner and goes, index 1 does not match 3000 and goes, and index 0 stays. The loop
        // below then adds one divider at 3000.
        for (unsigned i = m->get_div_profile_count(); i-- > 0;) {
            div_profile* own = m->get_div_profile(i);
            const div_profile* from = i < wanted ? reference->get_div_profile(i) : nullptr;
            if (own && (!from || td::centre_in(*from, m) != own->get_position().y + own->get_height() / 2)) {
                m->delete_child(own);
                changed = true;
            }
        }
        for (unsigned j = 0; j < wanted; ++j) {
            const div_profile* from = reference->get_div_profile(j);
            // The count is read afresh on every pass, since dividers added earlier in this loop
            // are already part of it.
            const div_profile* own = j < m->get_div_profile_count() ? m->get_div_profile(j) : nullptr;
            if (!from || (own && own->get_position().y + own->get_height() / 2 == td::centre_in(*from, m))) {
                continue;
            }
            td::add_mid_divider(*d, *m, *reference, j);
            changed = true;
        }
    }
    // One layout pass covers all the moves, deletions and additions; an unchanged division causes
    // none.
    if (changed) {
        m->update_layout();
    }
}

void resync_tarvel_mid_filling(tarvel::door* d)
{
    filling* own = d ? d->get_filling() : nullptr;
    if (auto* pair = dynamic_cast<double_filling*>(own)) {
        auto* front = dynamic_cast<segmented_filling*>(pair->get_filling(false));
        auto* back = dynamic_cast<segmented_filling*>(pair->get_filling(true));
        const unsigned f = front ? front->get_div_profile_count() : 0;
        const unsigned b = back ? back->get_div_profile_count() : 0;
        // The face with more dividers leads, and the front wins a tie: 1 in front and 2 behind
        // follows the back, 2 and 2 the front.
        sync_tarvel_mid_filling(d, f >= b ? front : back);
    } else if (auto* segmented = dynamic_cast<segmented_filling*>(own)) {
        sync_tarvel_mid_filling(d, segmented);
    }
}

void sync_tarvel_mid_div_profile(tarvel::door* d, div_profile* divider, const vector3<int>&,
                                 const vector3<int>& new_position)
{
    tarvel::mid_filling* m = d ? td::existing_mid_filling(d) : nullptr;
    auto* r = divider ? dynamic_cast<segmented_filling*>(divider->get_parent()) : nullptr;
    // Partners are matched by index, which means something just when both fillings have equally
    // many dividers. The test m == r keeps a mid divider's own move from being applied to itself.
    if (!m || !r || m == r || m->get_div_profile_count() != r->get_div_profile_count()) {
        return;
    }
    for (unsigned i = 0; i < r->get_div_profile_count(); ++i) {
        if (r->get_div_profile(i) != divider) {
            continue;
        }
        div_profile* own = m->get_div_profile(i);
        if (!own) {
            return;
        }
        // The new position is taken from the argument and not read from the divider, and it is
        // understood in the coordinates of the divider's filling.
        const vector3<int> t = transform_coords(new_position, r, m);
        const int centre = t.y + divider->get_height() / 2;
        if (own->get_position().y + own->get_height() / 2 != centre) {
            vector3<int> p = own->get_position();
            p.y = centre - own->get_height() / 2;
            own->set_position(p);
            // The layout runs when the partner has really moved, so the neighbouring panels follow
            // the new division.
            m->update_layout();
        }
        return;
    }
}

bool any_segment_listed(const segmented_filling* f)
{
    if (!f) {
        return false;
    }
    for (unsigned i = 0; i < f->get_segment_count(); ++i) {
        if (const segment* s = f->get_segment(i); s && s->is_listed()) {
            return true;
        }
    }
    return false;
}

bool allows_mid_panel(const tarvel::door*)
{
    // The door is not examined, so the answer is the same for a null pointer.
    return true;
}

bool is_tarvel_door(const object* o)
{
    return dynamic_cast<const tarvel::door*>(o) != nullptr;
}

void follow_tarvel_divider(div_profile* divider, const vector3<int>& old_position, const vector3<int>& new_position)
{
    // A divider outside a Tarvel door is ignored, so callers need not check the door's style
    // first.
    if (tarvel::door* d = find_parent_tarvel_door(divider)) {
        sync_tarvel_mid_div_profile(d, divider, old_position, new_position);
    }
}

} // namespace zel::doors
