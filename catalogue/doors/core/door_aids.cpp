// The door's dampers and stoppers, the damper rules after a size change, the
// sliding test between neighbouring doors, and the direction aids: four
// arrows and six damper markers, published in the plan (18) and front (34)
// views.
#include "catalogue/data/plugin_settings.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"

#include <cmath>
#include <set>

namespace doors_door_aids {

using zel::doors::door;
using zel::doors::door_group;
using zel::doors::frame;
using zel::doors::system;

// Set while the damper rules run: the dampers they switch off resize no door,
// but a layout they start may resize this one again.
bool damper_rules_running = false;

// Holds damper_rules_running for one scope, so that on_set_size clears it on each of its return
// paths. Copying is deleted because the end of a copy would clear the flag while the rules still
// run.
class damper_rules_guard
{
public:
    damper_rules_guard() { damper_rules_running = true; }
    ~damper_rules_guard() { damper_rules_running = false; }
    damper_rules_guard(const damper_rules_guard&) = delete;
    damper_rules_guard& operator=(const damper_rules_guard&) = delete;
};

// Null when the door has no parent or stands in something other than a door group; callers test
// for it.
door_group* group_of(const door& d)
{
    return dynamic_cast<door_group*>(d.get_parent());
}

// Needs both steps, door to group and group to frame; a door in a group outside a frame gives
// null.
frame* frame_of(const door& d)
{
    const door_group* g = group_of(d);
    return g ? dynamic_cast<frame*>(g->get_parent()) : nullptr;
}

// Every system of the chain of s, from its first system rightwards, each once.
std::vector<system*> chain_of(system* s)
{
    // The set ends the walk when neighbours form a ring, where following the left links alone
    // would never stop.
    std::set<system*> seen{s};
    system* first = s;
    for (system* left = s->get_neighbour(false); left && seen.insert(left).second; left = left->get_neighbour(false)) {
        first = left;
    }
    std::vector<system*> chain{first};
    // The set starts afresh because the left walk has already entered systems the right walk must
    // pass. In a chain A, B, C entered at C it holds all three, and without the reset the result
    // would be A alone.
    seen = {first};
    for (system* right = first->get_neighbour(true); right && seen.insert(right).second;
         right = right->get_neighbour(true)) {
        chain.push_back(right);
    }
    return chain;
}

// The frames of the chain lay their door groups out again, without dividing
// their fillings anew.
void relayout_chain(frame& f)
{
    system* s = zel::doors::find_parent_system(&f);
    // Without a parent system there is no chain to follow, so just the given frame is laid out.
    if (!s) {
        f.set_flag(zel::doors::FLAG_NO_SEGMENTATION_ADJUST);
        f.layout_door_group();
        f.remove_flag(zel::doors::FLAG_NO_SEGMENTATION_ADJUST);
        return;
    }
    for (system* member : chain_of(s)) {
        const zel::doors::inner_system* inner = member->get_inner_system();
        frame* other = inner ? inner->get_frame() : nullptr;
        if (other) {
            // The flag must be set before the layout and stands on the frame for that call only.
            // It is removed unconditionally, so a frame that carried it beforehand has lost it
            // afterwards.
            other->set_flag(zel::doors::FLAG_NO_SEGMENTATION_ADJUST);
            other->layout_door_group();
            other->remove_flag(zel::doors::FLAG_NO_SEGMENTATION_ADJUST);
        }
    }
}

// Stores a damper switch; the frames of the chain make or give back the
// room above their doors when the frame gains its first or loses its
// dampers; then the aids show it.
void switch_damper(door& d, bool& damper, bool on)
{
    frame* f = frame_of(d);
    // Asked before the switch is stored, since the comparison below needs the frame's earlier
    // state. With the left damper already on, switching the right one on finds true and true, and
    // no layout runs. The layout itself comes after the store and so meets the new value.
    const bool had = f && f->has_dampers();
    damper = on;
    if (f && had != on) {
        relayout_chain(*f);
    }
    d.arrange_aids();
}

// The profile width of a side profile, 0 without one.
int profile_width(const door& d, bool right)
{
    const zel::doors::base_profile* p = d.get_side_profile(right);
    return p ? p->get_profile_width() : 0;
}

} // namespace doors_door_aids

namespace zel::doors {

bool door::has_damper(bool right) const
{
    return right ? m_right_damper : m_left_damper;
}

void door::set_damper(bool right, bool on)
{
    doors_door_aids::switch_damper(*this, right ? m_right_damper : m_left_damper, on);
}

bool door::has_middle_damper() const
{
    return m_middle_damper;
}

void door::set_middle_damper(bool on)
{
    doors_door_aids::switch_damper(*this, m_middle_damper, on);
}

bool door::needs_damper_guider() const
{
    return m_needs_damper_guider;
}

void door::set_needs_damper_guider(bool value)
{
    m_needs_damper_guider = value;
}

bool door::has_stopper(bool right) const
{
    return right ? m_stopper_right : m_stopper_left;
}

// A stopper also decides whether neighbours on the same track can slide, as can_slide reads it
// from the next door. Inside a group the request therefore goes to the group; a door without one
// refreshes just its own aids.
void door::set_stopper(bool right, bool on)
{
    (right ? m_stopper_right : m_stopper_left) = on;
    if (door_group* group = doors_door_aids::group_of(*this)) {
        group->arrange_door_aids();
    } else {
        arrange_aids();
    }
}

bool door::has_damper_on_slope(int side) const
{
    return get_slope(side).is_sloped() && has_damper(side == 1);
}

void door::aids_on()
{
    arrange_aids();
}

void door::aids_off()
{
    arrange_aids();
}

void door::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    // The two NO_CHANGE flags tell update_door which dimension stayed the same, and they are
    // removed right after it. A door carrying both version flags that goes from 8000 x 24000 to
    // 8000 x 25000 gets the width flag but not the height flag.
    if (get_flag(FLAG_FILLING_WIDTH_CALC_CHANGED_IN_NEW_VERSION) && new_size.x == old_size.x) {
        set_flag(FLAG_DOOR_NO_WIDTH_CHANGE);
    }
    if (get_flag(FLAG_FILLING_HEIGHT_CALC_CHANGED_IN_NEW_VERSION) && new_size.y == old_size.y) {
        set_flag(FLAG_DOOR_NO_HEIGHT_CHANGE);
    }
    update_door();
    remove_flag(FLAG_DOOR_NO_WIDTH_CHANGE);
    remove_flag(FLAG_DOOR_NO_HEIGHT_CHANGE);

    const doors_info* info = get_doors_info(this);
    // The parts are already laid out here, so a nested resize still updates the door and skips
    // just the rules below. The running flag is shared by all doors, not kept per door.
    if (!info || doors_door_aids::damper_rules_running) {
        return;
    }
    const doors_door_aids::damper_rules_guard guard;
    const int width = new_size.x;
    // One damper is enough for this limit. The next test uses the limit for two dampers and is
    // reached with both still on; failing it switches off both, not one of them.
    if ((m_left_damper || m_right_damper) && width < info->get_min_soft_close_width(this, false)) {
        set_damper(false, false);
        set_damper(true, false);
    }
    if (m_left_damper && m_right_damper && width < info->get_min_soft_close_width(this, true)) {
        set_damper(false, false);
        set_damper(true, false);
    }
    if (m_middle_damper && (width < info->get_min_middle_damper_width(this) || is_sloped())) {
        set_middle_damper(false);
    }
    // Worked out anew from here, so a value given through set_needs_damper_guider lasts only until
    // a size change reaches this line. The middle damper has no influence on it.
    m_needs_damper_guider = false;
    if (!(m_left_damper || m_right_damper) || !is_sloped()) {
        return;
    }
    const slope& left = get_slope(0);
    const slope& right = get_slope(1);
    // The width left between the slopes: a door 8000 wide with a left slope running 3000 has 5000.
    const int straight = width - (left.is_sloped() ? left.get_dx() : 0) - (right.is_sloped() ? right.get_dx() : 0);
    const double left_w = doors_door_aids::profile_width(*this, false);
    const double right_w = doors_door_aids::profile_width(*this, true);
    // A sloped slope has a positive run and drop: the sine is above 0.
    if (left.is_sloped()) {
        // A damper on the sloped side needs the guider at once; one on the opposite side needs it
        // when too little straight length remains. With 5000 straight, both profiles 300 wide and
        // a slope of 45 degrees, the left profile takes 300 / 0.707, about 424, leaving about
        // 4276. That is below 4750, so a right damper needs the guider.
        m_needs_damper_guider = m_needs_damper_guider || m_left_damper;
        const double s = std::sin(std::atan2(static_cast<double>(left.get_dy()), left.get_dx()));
        const double f = straight - right_w - left_w / s;
        m_needs_damper_guider = m_needs_damper_guider || (f < 4750 && m_right_damper);
    }
    if (right.is_sloped()) {
        // The mirrored test. The "or" keeps a need already found on the left when both sides are
        // sloped.
        m_needs_damper_guider = m_needs_damper_guider || m_right_damper;
        const double s = std::sin(std::atan2(static_cast<double>(right.get_dy()), right.get_dx()));
        const double f = straight - right_w / s - left_w;
        m_needs_damper_guider = m_needs_damper_guider || (f < 4750 && m_left_damper);
    }
}

bool door::can_slide(int side) const
{
    if (get_slope(side).is_sloped() || has_stopper(side == 1)) {
        return false;
    }
    const door_group* group = doors_door_aids::group_of(*this);
    if (!group || !group->has_door(this)) {
        // Membership is tested before the index is asked for.
        return false;
    }
    const unsigned index = group->get_door_index(this);
    const door* next = nullptr;
    if (side == 0) {
        next = index > 0 ? group->get_door(index - 1) : nullptr;
    } else {
        next = index + 1 < group->get_door_count() ? group->get_door(index + 1) : nullptr;
    }
    if (!next) {
        return false;
    }
    // A neighbour of the same subgroup and track blocks the way unless it can move on itself, so
    // the question passes along the same side until a door on another track, or the end of the
    // group, answers it. With tracks 0, 0, 1 the first door can slide right, because the second
    // can pass the third. A stopper on either side of the neighbour holds both.
    if (next->get_subgroup() == get_subgroup() && next->get_track_index() == get_track_index()) {
        return !next->has_stopper(false) && !next->has_stopper(true) && next->can_slide(side);
    }
    return true;
}

int door::get_track_step_to_neighbour(int side, bool same_subgroup_only) const
{
    const door_group* group = doors_door_aids::group_of(*this);
    if (!group || !group->has_door(this)) {
        return 0;
    }
    // Signed, so that the place left of door 0 becomes -1 and is refused below instead of wrapping
    // round. A side other than 0 or 1 compares the door with itself and gives 0.
    const long index = static_cast<long>(group->get_door_index(this)) + (side == 0 ? -1 : side == 1 ? 1 : 0);
    if (index < 0 || index >= static_cast<long>(group->get_door_count())) {
        return 0;
    }
    const door* next = group->get_door(static_cast<unsigned>(index));
    if (!next || (same_subgroup_only && next->get_subgroup() != get_subgroup())) {
        return 0;
    }
    // Positive when the neighbour has the higher track index: from track 0 to track 2 gives 2. A
    // result of 0 can mean the same track or no matching neighbour.
    return static_cast<int>(next->get_track_index()) - static_cast<int>(get_track_index());
}

void door::arrange_aids()
{
    const system* s = find_parent_system(this);
    const door_group* group = doors_door_aids::group_of(*this);
    // Outside a system or a group the aids keep their previous places.
    if (!s || !group) {
        return;
    }
    const bool can_left = can_slide(0);
    const bool can_right = can_slide(1);
    const frame* f = doors_door_aids::frame_of(*this);
    const ceiling_rail* rail = f ? f->get_ceiling_rail() : nullptr;
    const auto* front = rail ? dynamic_cast<const sized_object*>(rail->get_attachment(false)) : nullptr;
    const double a = front ? front->get_depth() : 0;
    const double z_top = s->get_depth() + a + 750;
    // Signed: track 0 lies half a track spacing in front of track 1.
    const double back = (static_cast<double>(get_track_index()) - 1.0) * 500.0;
    const double w = get_width();
    // The first marker's size stands for all six.
    const double d = m_damper_markers[0].get_depth();
    const double bw = m_damper_markers[0].get_width();
    const double xs[3] = {1800, w - 1800 - bw, (w - bw) / 2};
    // Each damper has its plan marker at i and its front marker at i + 3. For a door 10000 wide
    // and markers 600 wide, the x positions are 1800, 7600 and 4700.
    for (int i = 0; i < 3; ++i) {
        m_damper_markers[static_cast<std::size_t>(i)].set_position(vector3<double>(xs[i], 2500, z_top - d - 80));
        m_damper_markers[static_cast<std::size_t>(i) + 3].set_position(
            vector3<double>(xs[i], -back - 2500 + d + 80, 0));
    }
    const graphics::pen grey(graphics::color(192, 192, 192));
    // Arrows 0 and 2 start near the right edge and are turned by 180 degrees to point left; 1 and
    // 3 start near the left edge. The length of w - 2000 ends each one 1000 before the opposite
    // edge. In the front view the track shifts y: -2000, -2500 and -3000 for tracks 0, 1 and 2.
    const vector3<double> places[4] = {{w - 1000, 2500, z_top},
                                       {1000, 2500, z_top},
                                       {w - 1000, -back - 2500, 0},
                                       {1000, -back - 2500, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        primitives::arrow& arrow = m_direction_arrows[i];
        const bool to_left = i == 0 || i == 2;
        arrow.set_position(places[i]);
        arrow.set_orientation(vector3<double>(0, 1, 0), to_left ? 180.0 : 0.0);
        arrow.set_length(w - 2000);
        arrow.set_pen(grey);
        const bool stopper = to_left ? m_stopper_left : m_stopper_right;
        if (stopper) {
            arrow.set_head_size(500, 0);
        } else {
            arrow.set_head_size(400, 500);
        }
        // A stopper makes can_slide false for its side, so it is asked for separately here;
        // otherwise its arrow would not be made visible.
        if ((to_left ? can_left : can_right) || stopper) {
            arrow.set_visible(true);
        } else {
            arrow.set_head_size(0, 0);
        }
    }
}

void door::do_publish(unsigned flags)
{
    sloped_object::do_publish(flags);
    if (qrv_settings.show_door_directions) {
        add_primitive(&m_direction_arrows[0], 18, flags);
        add_primitive(&m_direction_arrows[1], 18, flags);
        add_primitive(&m_direction_arrows[2], 34, flags);
        add_primitive(&m_direction_arrows[3], 34, flags);
    }
    // In the order of the marker array: left, right, middle. The markers do not depend on the
    // setting that shows the arrows.
    const bool on[3] = {m_left_damper, m_right_damper, m_middle_damper};
    for (std::size_t i = 0; i < 3; ++i) {
        if (on[i]) {
            m_damper_markers[i].set_owner_id("");
            m_damper_markers[i + 3].set_owner_id("");
            add_primitive(&m_damper_markers[i], 18, flags);
            add_primitive(&m_damper_markers[i + 3], 34, flags);
        }
    }
}

} // namespace zel::doors
