// The walled interior's drawer style and common drawer level, its grooved
// outer sides, side lighting, collision boxes, camera and magnetizing size,
// and the refits after a layout.
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <set>

namespace zel {

namespace {

constexpr char style_side_lighting_channel[] = "MSG_CHANNEL_SIDE_LIGHTING_UPDATE";
constexpr char style_onlaying_flag[] = "FLAG_ONLAYING_DRAWERS";
constexpr char style_inlaying_flag[] = "FLAG_INLAYING_DRAWERS";
constexpr char style_not_on_raster_flag[] = "FLAG_HEIGHTS_NOT_ON_RASTER";
// How far the light of a lit side reaches in front of it.
constexpr int style_side_light_reach = 212;

// Whether a drawer sits in a drawer sub-module below the module m.
bool style_drawer_in_sub_module(const object* drawer, const object* m)
{
    for (const object* p = drawer->get_parent(); p && p != m; p = p->get_parent()) {
        if (dynamic_cast<const drawer_sub_module*>(p) || dynamic_cast<const drawer_sub_module_v2*>(p)) {
            return true;
        }
    }
    return false;
}

// Whether the module holds a variable drawer of that laying that sets the
// run's drawer style (none in a drawer sub-module, no double set).
bool style_drawer_held(module* m, bool onlaying)
{
    for (const variable_size_drawer* d : collect_variable_size_drawers_deep(m)) {
        if (!style_drawer_in_sub_module(d, m) && !dynamic_cast<const double_vardrawer_set*>(d) &&
            d->is_onlaying() == onlaying) {
            return true;
        }
    }
    return false;
}

// Carries one of the two style flags (or none), never both.
void style_flags_set(object* o, const char* kept)
{
    for (const char* flag : {style_onlaying_flag, style_inlaying_flag}) {
        if (kept && std::string(flag) == kept) {
            o->set_flag(flag);
        } else {
            o->remove_flag(flag);
        }
    }
}

// The rotation of an object against the world, through its frame parents.
double style_world_rotation(const object* o)
{
    double degrees = 0.0;
    for (; o; o = o->get_frame_parent()) {
        degrees += o->get_rotation();
    }
    return degrees;
}

} // namespace

// ---- Drawer style ----

void walled_interior::update_drawer_style()
{
    const std::vector<walled_module*> modules = collect_modules_in_order();
    const char* style = nullptr;
    for (walled_module* m : modules) {
        if (style_drawer_held(m, true)) {
            style = style_onlaying_flag;
        } else if (style_drawer_held(m, false)) {
            style = style_inlaying_flag;
        }
        if (style) {
            break;
        }
    }
    // Without a deciding drawer the runs lose the flags as well: a style
    // left behind would keep them from the common drawer level.
    std::set<walled_interior*> runs{this};
    for (walled_module* m : modules) {
        if (auto* run = dynamic_cast<walled_interior*>(m->get_parent())) {
            runs.insert(run);
        }
    }
    for (walled_interior* run : runs) {
        style_flags_set(run, style);
    }
    for (walled_module* m : modules) {
        style_flags_set(m, style);
    }
}

bool walled_interior::has_drawer_style(bool onlaying) const
{
    return get_flag(onlaying ? style_onlaying_flag : style_inlaying_flag);
}

interior_object* walled_interior::apply_common_drawer_raster(object* drawer)
{
    if (get_flag(style_onlaying_flag)) {
        return nullptr;
    }
    const std::vector<walled_module*> modules = collect_modules_in_order();
    interior_object* top = nullptr;
    int top_level = 0;
    for (walled_module* m : modules) {
        interior_object* candidate = find_top_inlaying_drawer(m, drawer);
        if (!candidate) {
            continue;
        }
        const int level = candidate->get_position().y + candidate->get_height();
        if (!top || level > top_level) {
            top = candidate;
            top_level = level;
        }
    }
    int level = 0;
    if (top) {
        const interior_info* policy = sizing_policy();
        level = top_level + (policy ? policy->get_default_thickness(top, nullptr) : 0);
        if (dynamic_cast<variable_size_drawer*>(top)) {
            level += 50;
        }
    }
    std::vector<int> old_levels;
    old_levels.reserve(modules.size());
    for (walled_module* m : modules) {
        old_levels.push_back(m->get_raster_switch_height());
        m->set_raster_switch_height(level);
    }
    for (std::size_t i = 0; i < modules.size(); ++i) {
        modules[i]->apply_drawer_level(old_levels[i], level);
    }
    return top;
}

// ---- Grooved outer sides ----

void walled_interior::set_grooved_side(int end, bool value)
{
    if (end != 0 && end != 1) {
        return;
    }
    (end == 0 ? m_grooved_left : m_grooved_right) = value;
    update_heights();
    for (module* m : get_modules()) {
        m->resize_contents(m->get_size(), m->get_size());
    }
}

bool walled_interior::can_groove_side(int end) const
{
    const interior_info* policy = get_interior_info();
    if ((end != 0 && end != 1) || !policy || policy->get_backpanel_profile_size() <= 0 || m_sides.empty()) {
        return false;
    }
    const module_side* side = end == 0 ? m_sides.front() : m_sides.back();
    if (end == 0 ? side->get_left_module() != nullptr : side->get_right_module() != nullptr) {
        return false;
    }
    return !side->has_width_slope();
}

// ---- Side lighting ----

void walled_interior::on_set_object_space(object_space* old_space, object_space* new_space)
{
    interior::on_set_object_space(old_space, new_space);
    if (old_space) {
        old_space->get_messenger()->unregister_object(this, style_side_lighting_channel);
    }
    if (new_space) {
        new_space->get_messenger()->register_object(this, style_side_lighting_channel);
    }
}

void walled_interior::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    if (channel == style_side_lighting_channel) {
        update_side_lighting();
        return;
    }
    interior::on_message(message, channel);
}

void walled_interior::update_side_lighting()
{
    const std::vector<module_side*> sides = m_sides;
    for (module_side* side : sides) {
        side->update_side_light_profiles();
    }
}

// ---- Flags, primitives, children ----

void walled_interior::on_set_flag(const std::string& name, bool removed)
{
    interior::on_set_flag(name, removed);
    if (name == style_not_on_raster_flag && !removed) {
        set_heights_manual();
    }
}

void walled_interior::recalc_primitives()
{
    interior::recalc_primitives();
    set_error_box_geometry(vector3<int>(0, 0, 0), get_size());
}

bool walled_interior::accept_object(object* o)
{
    if (dynamic_cast<interior_roof*>(o)) {
        return true;
    }
    return interior::accept_object(o);
}

void walled_interior::on_layout_done()
{
    for (module_side* side : m_sides) {
        side->update_height();
    }
    for (module* m : get_modules()) {
        if (auto* walled = dynamic_cast<walled_module*>(m)) {
            walled->fit_under_slopes();
        }
        vector3<int> size = m->get_size();
        const int height = m->adapt_to_parent_interior(size);
        if (height != size.y) {
            size.y = height;
            m->set_size(size);
        }
    }
}

// ---- Taking the run apart ----

void walled_interior::clear_parts_from_right()
{
    const std::vector<module_side*> sides = m_sides;
    for (std::size_t i = sides.size(); i-- > 1;) {
        if (std::find(m_sides.begin(), m_sides.end(), sides[i]) != m_sides.end()) {
            join_modules_at_side(sides[i]);
        }
    }
    for (module* m : get_modules()) {
        remove_module(m);
    }
}

void walled_interior::clear_parts_from_left()
{
    // A side that cannot be joined ends the walk.
    while (m_sides.size() > 1 && join_modules_at_side(m_sides.front())) {
    }
    for (module* m : get_modules()) {
        remove_module(m);
    }
}

std::vector<plinth*> collect_plinths(object* o)
{
    return find_descendants<plinth>(o);
}

// ---- Camera, magnetizing and collision ----

vector3<double> walled_interior::get_default_campos_local(int view_position) const
{
    const vector3<int> size = get_size();
    if (view_position == 1) {
        return interior::get_default_campos_local(view_position);
    }
    return vector3<double>(size.x / 2, size.y / 2, size.z + m_depth_offset + 600.0);
}

vector3<int> walled_interior::get_magnetize_size() const
{
    vector3<int> size = get_size();
    size.z += m_depth_offset;
    return size;
}

collision_box walled_interior::get_bounding_collision_box() const
{
    const vector3<int> size = get_size();
    int depth = size.z + m_depth_offset;
    for (const module_side* side : m_sides) {
        if (side->has_side_lighting()) {
            depth = std::max(depth, side->get_position().z + side->get_depth() + style_side_light_reach);
        }
    }
    return collision_box(this, vector3<double>(0, 0, 0), vector3<double>(size.x, size.y, depth));
}

std::vector<collision_box> walled_interior::get_collision_boxes() const
{
    return collect_child_collision_boxes(*this);
}

std::vector<collision_box> collect_child_collision_boxes(const sized_object& owner)
{
    std::vector<collision_box> boxes;
    const double own_rotation = style_world_rotation(&owner);
    for (object* child : owner.get_child_objects()) {
        const auto* part = dynamic_cast<const sized_object*>(child);
        if (!part) {
            continue;
        }
        for (collision_box box : part->get_collision_boxes()) {
            // The turn centre (position + pivot) moves into the owner's frame,
            // the box keeps its pivot and takes the frame's turn.
            const object* frame = box.get_object();
            const vector3<double> centre = box.get_position() + box.get_pivot();
            const vector3<double> world = frame ? frame->local_to_world(centre) : centre;
            box.set_position(owner.world_to_local(world) - box.get_pivot());
            box.set_rotation(box.get_rotation() + style_world_rotation(frame) - own_rotation);
            boxes.push_back(collision_box(&owner, box.get_position(), box.get_size()));
            boxes.back().set_pivot(box.get_pivot());
            boxes.back().set_rotation(box.get_rotation());
        }
    }
    return boxes;
}

} // namespace zel
