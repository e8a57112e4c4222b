// Stands in for the door group's door list and span clearing, the frame's,
// inner system's and system's part links, the system's wall attachments,
// collection id and options, the frame's track count, the door's segment at
// a height, the segment's colours, back colour and index, the divider's
// orientation, the rail's track count, the system builder's parameters and
// strategy, the system chain's bottom profiles and horizontal seals (walked
// along the doubles' neighbour links) and the Gandor lookup until the
// sliding-door assembly is built.
#include "doubles.h"

#include "catalogue/doors/base_bottom_profile.h"
#include "catalogue/doors/door.h"
#include "catalogue/doors/door_group.h"
#include "catalogue/doors/door_hardware.h"
#include "catalogue/doors/door_lookups.h"
#include "catalogue/doors/doors_info.h"
#include "catalogue/doors/filling.h"
#include "catalogue/doors/frame.h"
#include "catalogue/doors/segment.h"
#include "catalogue/doors/system_builder2.h"
#include "catalogue/doors/system_chain.h"
#include "catalogue/lines/line_parts.h"
#include "catalogue/part_base/deviation.h"
#include "modelbase/objects/frames.h"

#include <algorithm>
#include <iterator>

namespace catalogue_doubles_door_doubles {

template <class T> T* first_child_of(const zel::object& o)
{
    for (zel::object* child : o.get_child_objects()) {
        if (auto* match = dynamic_cast<T*>(child)) {
            return match;
        }
    }
    return nullptr;
}

std::vector<zel::doors::door*> doors_of(const zel::doors::door_group& group)
{
    std::vector<zel::doors::door*> doors;
    for (zel::object* child : group.get_child_objects()) {
        if (auto* d = dynamic_cast<zel::doors::door*>(child)) {
            doors.push_back(d);
        }
    }
    return doors;
}

// The nearest ancestor of the object that is a T.
template <class T> T* nearest_above(const zel::object* o)
{
    for (zel::object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* match = dynamic_cast<T*>(p)) {
            return match;
        }
    }
    return nullptr;
}

// The doors of every system of the chain of system doubles, from the first
// of the chain to the right (a ring is walked once).
std::vector<zel::doors::door*> doors_of_chain(zel::doors::system* s)
{
    std::vector<zel::doors::door*> doors;
    auto* first = dynamic_cast<catalogue_doubles::system_double*>(s);
    while (first && first->left_neighbour && first->left_neighbour != s) {
        first = first->left_neighbour;
    }
    for (catalogue_doubles::system_double* each = first; each;) {
        zel::doors::inner_system* inner = each->get_inner_system();
        zel::doors::frame* f = inner ? inner->get_frame() : nullptr;
        if (zel::doors::door_group* group = f ? f->get_door_group() : nullptr) {
            const std::vector<zel::doors::door*> own = doors_of(*group);
            doors.insert(doors.end(), own.begin(), own.end());
        }
        each = each->right_neighbour == first ? nullptr : each->right_neighbour;
    }
    return doors;
}

} // namespace catalogue_doubles_door_doubles

namespace zel::doors {

unsigned door_group::get_door_count() const
{
    return static_cast<unsigned>(catalogue_doubles_door_doubles::doors_of(*this).size());
}

door* door_group::get_door(unsigned index) const
{
    const std::vector<door*> doors = catalogue_doubles_door_doubles::doors_of(*this);
    return index < doors.size() ? doors[index] : nullptr;
}

bool door_group::can_clear_span(int a, int b) const
{
    const auto* group = dynamic_cast<const catalogue_doubles::door_group_double*>(this);
    if (!group) {
        return true;
    }
    group->asked_spans.emplace_back(a, b);
    return group->doors_can_clear;
}

door_group* frame::get_door_group() const
{
    return catalogue_doubles_door_doubles::first_child_of<door_group>(*this);
}

frame* inner_system::get_frame() const
{
    return catalogue_doubles_door_doubles::first_child_of<frame>(*this);
}

inner_system* system::get_inner_system() const
{
    return catalogue_doubles_door_doubles::first_child_of<inner_system>(*this);
}

wall_attachment* system::get_wall_attachment(bool side) const
{
    const auto* system = dynamic_cast<const catalogue_doubles::system_double*>(this);
    return system ? system->attachments[side ? 1 : 0] : nullptr;
}

std::string system::get_collection_id() const
{
    const auto* system = dynamic_cast<const catalogue_doubles::system_double*>(this);
    return system ? system->collection_id : std::string();
}

const system_options& system::get_options() const
{
    static const system_options none;
    const auto* system = dynamic_cast<const catalogue_doubles::system_double*>(this);
    return system ? system->options : none;
}

unsigned frame::get_track_count() const
{
    const auto* frame = dynamic_cast<const catalogue_doubles::frame_double*>(this);
    return frame ? frame->track_count : 0;
}

refcount_ptr<object_color> segment::get_back_color() const
{
    const auto* part = dynamic_cast<const catalogue_doubles::segment_double*>(this);
    return part ? part->back_color : refcount_ptr<object_color>();
}

refcount_ptr<object_color> segment::get_center_color() const
{
    const auto* part = dynamic_cast<const catalogue_doubles::segment_double*>(this);
    return part ? part->center_color : refcount_ptr<object_color>();
}

refcount_ptr<object_color> segment::get_article_color() const
{
    const auto* part = dynamic_cast<const catalogue_doubles::segment_double*>(this);
    return part ? part->article_color : refcount_ptr<object_color>();
}

bool segment::has_back_color() const
{
    const auto* part = dynamic_cast<const catalogue_doubles::segment_double*>(this);
    return part && part->own_back_color;
}

void segment::set_back_color(const refcount_ptr<object_color>& color)
{
    if (auto* part = dynamic_cast<catalogue_doubles::segment_double*>(this)) {
        part->back_color = color;
    }
}

void segment::set_has_back_color(bool value)
{
    if (auto* part = dynamic_cast<catalogue_doubles::segment_double*>(this)) {
        part->own_back_color = value;
    }
}

void segment::set_index(int index)
{
    if (auto* part = dynamic_cast<catalogue_doubles::segment_double*>(this)) {
        part->index = index;
    }
}

bool segment_profile::is_vertical() const
{
    const auto* profile = dynamic_cast<const catalogue_doubles::vertical_flag*>(this);
    return profile && profile->vertical;
}

unsigned rail::get_track_count() const
{
    const auto* r = dynamic_cast<const catalogue_doubles::rail_double*>(this);
    return r ? r->track_count : 2;
}

system_builder2* get_system_builder()
{
    static system_builder2 builder;
    return &builder;
}

int system_builder2::largest_height(const deviation& measured) const
{
    return std::max({measured.get_value(0), measured.get_value(1), measured.get_value(2)});
}

int system_builder2::largest_width(const deviation& measured) const
{
    return std::max({measured.get_value(3), measured.get_value(4), measured.get_value(5)});
}

void system_builder2::set_parameter(int index, int value)
{
    catalogue_doubles::system_builder_record& record = catalogue_doubles::builder_record();
    if (index >= 0 && index < static_cast<int>(std::size(record.parameters))) {
        record.parameters[index] = value;
    }
}

int system_builder2::get_parameter(int index) const
{
    const catalogue_doubles::system_builder_record& record = catalogue_doubles::builder_record();
    return index >= 0 && index < static_cast<int>(std::size(record.parameters)) ? record.parameters[index]
                                                                                : 0;
}

void system_builder2::set_placement_strategy(const refcount_ptr<door_placement_strategy>& strategy)
{
    catalogue_doubles::system_builder_record& record = catalogue_doubles::builder_record();
    record.strategy = strategy;
    record.parameters[1] = -1;
}

doors_info* get_doors_info(const object* o)
{
    const auto* system = dynamic_cast<const catalogue_doubles::system_double*>(o);
    if (!system) {
        system = catalogue_doubles_door_doubles::nearest_above<catalogue_doubles::system_double>(o);
    }
    return system ? system->info : nullptr;
}

gandor_interior* find_parent_gandor_interior(const object* o)
{
    return catalogue_doubles_door_doubles::nearest_above<gandor_interior>(o);
}

bool bottom_profile_allowed(system* s, const base_bottom_profile* profile)
{
    return s && profile;
}

void apply_bottom_profile_to_chain(system* s, const base_bottom_profile* profile)
{
    if (!profile) {
        return;
    }
    for (door* d : catalogue_doubles_door_doubles::doors_of_chain(s)) {
        d->set_bottom_profile(static_cast<base_bottom_profile*>(profile->clone()));
    }
    apply_horizontal_brush_seals(s);
}

void apply_horizontal_brush_seals(system* s)
{
    const auto* own = dynamic_cast<const catalogue_doubles::system_double*>(s);
    if (!own || !own->options.has_brush_seal_hor()) {
        return;
    }
    for (door* d : catalogue_doubles_door_doubles::doors_of_chain(s)) {
        if (base_bottom_profile* bottom = d->get_bottom_profile()) {
            bottom->set_brush_seal_hor(new brush_seal_hor(bottom->get_repository()));
        }
    }
}

base_end_side* system::get_sidepanel(bool side) const
{
    const auto* system = dynamic_cast<const catalogue_doubles::system_double*>(this);
    return system ? system->sidepanels[side ? 1 : 0] : nullptr;
}

void system::set_sidepanel(bool side, base_end_side* panel)
{
    if (auto* system = dynamic_cast<catalogue_doubles::system_double*>(this)) {
        system->sidepanels[side ? 1 : 0] = panel;
    }
}

void update_end_caps(system* s)
{
    if (auto* system = dynamic_cast<catalogue_doubles::system_double*>(s)) {
        ++system->end_cap_updates;
    }
}

} // namespace zel::doors

namespace catalogue_doubles {

void linked_div_profile_double::find_linked()
{
    ++searches;
    auto* pair =
        get_parent() ? dynamic_cast<zel::doors::double_filling*>(get_parent()->get_parent()) : nullptr;
    linked = pair ? dynamic_cast<zel::doors::double_filling_linked_div_profile*>(
                        pair->find_linked_div_profile(this))
                  : nullptr;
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
        part = pair->get_filling(side == 1);
    }
    const auto* segmented = dynamic_cast<const zel::doors::segmented_filling*>(part);
    if (!segmented) {
        return nullptr;
    }
    const vector3<int> at = zel::transform_coords(vector3<int>(get_size().x / 2, height, 0), this, segmented);
    return segmented->get_segment_at_height(at.y);
}

door_system_fixture make_door_system(const std::vector<int>& door_widths, int depth)
{
    door_system_fixture parts;
    int width = 0;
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
    parts.system->add_child_object(inner);
    inner->add_child_object(parts.frame);
    parts.frame->add_child_object(parts.group);
    int x = 0;
    for (int w : door_widths) {
        auto* d = new door_double;
        d->set_size(vector3<int>(w, 24000, 200));
        d->set_position(vector3<int>(x, 0, 0));
        parts.group->add_child_object(d);
        parts.doors.push_back(d);
        x += w;
    }
    return parts;
}

} // namespace catalogue_doubles
