// Stands in for the door group's span clearing (a real group answers for
// itself), the door's segment at
// a height, the segment's colours, back colour, index, hidden flag, centre
// zone and decor profiles, the divider's orientation, the guider builder
// until the sliding-door hardware and assembly are built.
#include "doubles.h"

#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_reach.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/part_base/deviation.h"
#include "modelbase/objects/frames.h"
#include "util/zel_assert.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>

namespace catalogue_doubles_door_doubles {

// Answers door operations from values a test sets, records the calls it gets, and builds door
// systems to run them on. make_door_system nests system, inner system, frame, group and doors;
// joined_chain then links such systems as neighbours for its lifetime. Span requests and guider
// updates are logged, the latter in a static list that outlives a single test, while segment and
// twin look-ups walk the real filling structure.
template <class T> T* first_child_of(const zel::object& o)
{
    for (zel::object* child : o.get_child_objects()) {
        if (auto* match = dynamic_cast<T*>(child)) {
            return match;
        }
    }
    return nullptr;
}

// The nearest ancestor of the object that is a T.
template <class T> T* nearest_above(const zel::object* o)
{
    // The walk starts at the parent, so an object that is itself a T is not its own answer.
    for (zel::object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* match = dynamic_cast<T*>(p)) {
            return match;
        }
    }
    return nullptr;
}

} // namespace catalogue_doubles_door_doubles

namespace zel::doors {

bool door_group::can_clear_span(int a, int b) const
{
    const auto* group = dynamic_cast<const catalogue_doubles::door_group_double*>(this);
    // A group that is not the double gets the real calculation, and its request is not recorded.
    if (!group) {
        return clear_span(*this, a, b);
    }
    group->asked_spans.emplace_back(a, b);
    if (!group->clearable.empty()) {
        // The span must fit inside a single entry. With {0, 1000} and {1000, 2000}, 200 to 900
        // clears but 500 to 1500 does not, though the two together cover it.
        return std::any_of(group->clearable.begin(), group->clearable.end(),
                           [a, b](const std::pair<int, int>& span) { return span.first <= a && b <= span.second; });
    }
    return group->doors_can_clear;
}

void guider_builder::update_guiders(object* o)
{
    catalogue_doubles::guider_updates().push_back(o);
}

} // namespace zel::doors

namespace catalogue_doubles {

void linked_div_profile_double::find_linked()
{
    ++searches;
    // The divider's parent is its filling and the grandparent the double filling. Without one,
    // linked becomes null, replacing any earlier twin.
    auto* pair =
        get_parent() ? dynamic_cast<zel::doors::double_filling*>(get_parent()->get_parent()) : nullptr;
    linked = pair ? dynamic_cast<zel::doors::double_filling_linked_div_profile*>(
                        pair->find_linked_div_profile(this))
                  : nullptr;
}

joined_chain::joined_chain(std::vector<zel::doors::system*> chain, zel::object_space* design, bool ring)
    : systems(std::move(chain)), m_own_space(design == nullptr)
{
    for (zel::doors::system* s : systems) {
        if (m_own_space) {
            space.add_object(s);
        } else {
            ZEL_ASSERT(s->get_object_space() == design);
        }
    }
    // Three systems need 2 links in a row and 3 in a ring. Subtracting min(size, 1) keeps an empty
    // chain at 0 links, where subtracting 1 would wrap the unsigned count.
    const std::size_t links = ring ? systems.size() : systems.size() - std::min<std::size_t>(systems.size(), 1);
    for (std::size_t i = 0; i < links; ++i) {
        // The modulo matters only for a ring, where the last system's right neighbour wraps to
        // index 0.
        zel::doors::system* right = systems[(i + 1) % systems.size()];
        systems[i]->set_neighbour(true, right);
        right->set_neighbour(false, systems[i]);
    }
}

joined_chain::~joined_chain()
{
    // The systems must still be alive here. Links are cut on both sides before a system leaves the
    // space, since neighbours are found through it.
    for (zel::doors::system* s : systems) {
        s->set_neighbour(false, nullptr);
        s->set_neighbour(true, nullptr);
        if (m_own_space) {
            space.remove_object(s);
        }
    }
}

std::vector<const object*>& guider_updates()
{
    // Entries pile up across calls until a caller clears the list.
    static std::vector<const object*> updates;
    return updates;
}

system_builder_record& builder_record()
{
    static system_builder_record record;
    return record;
}

zel::doors::segment* door_double::get_segment_at(int height, int side) const
{
    zel::doors::filling* part = get_filling();
    if (const auto* pair = dynamic_cast<const zel::doors::double_filling*>(part)) {
        // Side 1 picks the back filling; any other value picks the front.
        part = pair->get_filling(side == 1);
    }
    const auto* segmented = dynamic_cast<const zel::doors::segmented_filling*>(part);
    if (!segmented) {
        return nullptr;
    }
    // The height is given in the door's coordinates and has to be converted to the filling's
    // before the look-up, which uses only y.
    const vector3<int> at = zel::transform_coords(vector3<int>(get_size().x / 2, height, 0), this, segmented);
    return segmented->get_segment_at_height(at.y);
}

door_system_fixture make_door_system(const std::vector<int>& door_widths, int depth)
{
    door_system_fixture parts;
    int width = 0;
    // The outer parts span all doors, so the sum is needed first: widths 1000 and 1200 give 2200,
    // with doors at x 0 and 1000.
    for (int w : door_widths) {
        width += w;
    }
    parts.system = new system_double;
    parts.system->set_size(vector3<int>(width, 24000, depth));
    auto* inner = new inner_system_double;
    inner->set_size(vector3<int>(width, 24000, depth));
    parts.frame = new frame_double;
    parts.frame->set_size(vector3<int>(width, 24000, depth));
    parts.group = new door_group_double;
    parts.group->set_size(vector3<int>(width, 24000, depth));
    parts.system->set_inner_system(inner);
    inner->set_frame(parts.frame);
    parts.frame->set_door_group(parts.group);
    int x = 0;
    for (int w : door_widths) {
        auto* d = new door_double;
        d->set_size(vector3<int>(w, 24000, 200));
        d->set_position(vector3<int>(x, 0, 0));
        // take_door adds the door without a layout, so the size and position set above stay as
        // they are.
        parts.group->take_door(d);
        parts.doors.push_back(d);
        x += w;
    }
    return parts;
}

} // namespace catalogue_doubles
