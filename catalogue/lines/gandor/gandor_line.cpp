// The Gandor interior, module and side: the placing size of whole modules
// behind doors no narrower than the line's smallest Gandor door, the run
// laid 600 lower than the interior under the door rail, the door system
// built in front of it, the end shapes, the colouring of the whole
// interior, the standard filling and the shelf-light rule of a module.
#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/styles/gandor/gandor_door.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/gandor/gandor_info.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/lines/common/line_source_helpers.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace zel {

namespace {

// Lays out, rebuilds, colours and lights a wardrobe interior with its modules, dividing sides and
// door system. A placing first passes adapt_placing_size, which rounds the size to whole modules;
// place then lays the run, restores the full height, refits the sides and builds the doors last,
// because these need the final size and module count. The interior reaches its doors only through
// a stored id, and the right end shape depends on them, so building or deleting doors recalculates
// the primitives. A colour set on a module or side climbs to the interior and spreads down again,
// with FLAG_COLORING_ALL stopping the echo.
class gandor_adapt_position_visitor : public adapt_interior_position_visitor
{
};

// One instance serves every interior, and the resize visitor below serves every module, so neither
// may hold anything that has to outlast a single use.
gandor_adapt_position_visitor gandor_adapt_position;
gandor_module_resize_visitor gandor_module_resize;

const interior_info* gandor22_line()
{
    return find_interior_info("gandor_22");
}

// Zero counts as positive, so a width multiplied by its sign keeps its direction and a zero width
// stays zero.
int sign_of(int v)
{
    return v < 0 ? -1 : 1;
}

} // namespace

// ---- gandor_interior ----

gandor_interior::gandor_interior(translation_repository* repository) : walled_interior(repository)
{
    set_id("gandor_interior");
    take_line_policy(*this, gandor22_line());
    // Free width: the modules share the interior's width evenly (the
    // catalogue frame's record says the same).
    module_info info = get_module_info();
    info.set_option_flag(true);
    set_module_info(info);
}

gandor_interior::~gandor_interior()
{
    // The system is normally the interior's own child, which goes with it;
    // one that lives elsewhere in the design is marked for deletion.
    object_space* space = get_object_space();
    if (m_system_id.empty() || !space) {
        return;
    }
    object* system = space->find_object(m_system_id);
    if (!system) {
        return;
    }
    // The walk climbs through all ancestors, so a system nested deeper inside the interior also
    // counts as its own and is left to go with it.
    for (const object* p = system->get_parent(); p; p = p->get_parent()) {
        if (p == this) {
            return;
        }
    }
    system->mark_for_delete(true);
}

object* gandor_interior::do_clone() const
{
    return new gandor_interior(*this);
}

std::string gandor_interior::class_id() const
{
    return qrv_gandor_interior;
}

void gandor_interior::do_read_from_xml(const xml::tag& element, const version& application,
                                       const version& collection)
{
    walled_interior::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, gandor22_line());
    // Read after the walled interior's values, because a missing entry falls back to the width the
    // interior has at this point, taken without its sign.
    m_original_width = read_int_value(element, "original_width", std::abs(get_width()), 0, 1000000);
    m_base_type = read_int_value(element, "base_type", 1, 0, 3);
    m_system_id = read_text_value(element, "system_id", "");
}

void gandor_interior::do_write_to_xml(xml::tag& element) const
{
    walled_interior::do_write_to_xml(element);
    add_value(element, "original_width", m_original_width);
    add_value(element, "base_type", m_base_type);
    add_value(element, "system_id", m_system_id);
}

void gandor_interior::on_xml_read(const version& application, const version& collection)
{
    walled_interior::on_xml_read(application, collection);
    // Grouping compares the sets of a module with each other, so it waits until the base class has
    // finished its own work after reading.
    recalc_drawer_sets();
}

void gandor_interior::on_message(const refcount_ptr<object_message>&, const std::string&) {}

bool gandor_interior::accept_object(object* o)
{
    if (object_is<gandor_module>(o) || object_is<gandor_side>(o) || object_is<doors::system>(o)) {
        return true;
    }
    return walled_interior::accept_object(o);
}

bool gandor_interior::delete_child(object* child)
{
    if (object_is<doors::system>(child) && child->get_parent() == this) {
        // The id is forgotten before the object is deleted, so no later lookup goes after a system
        // that is gone. Another door system among the children can be deleted without touching the
        // stored id.
        if (child->get_id() == m_system_id) {
            m_system_id.clear();
        }
        delete child;
        // Without a door system get_end_side_depth falls back to the shorter right end, so the end
        // shapes must be laid again.
        recalc_primitives();
        return true;
    }
    return walled_interior::delete_child(child);
}

// Without a policy there are no insets to take off, and the full width is returned.
int gandor_interior::get_width_type() const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return get_width();
    }
    return get_width() - policy->get_side_inset(0) - policy->get_side_inset(1);
}

doors::system* gandor_interior::get_door_system() const
{
    object_space* space = get_object_space();
    if (!space || m_system_id.empty()) {
        return nullptr;
    }
    return dynamic_cast<doors::system*>(space->find_object(m_system_id));
}

// Both ends start from the depth less 940. At an interior depth of 6680 that is 5740, so an end
// side is 6070 deep, and the right one 6390 when the last door runs on track 1. Each link from the
// system to its last door may be null, and a gap anywhere in the chain gives the shorter depth.
int gandor_interior::get_end_side_depth(int side) const
{
    const int d0 = get_depth() - 940;
    if (side != 1) {
        return d0 + 330;
    }
    doors::system* system = get_door_system();
    doors::inner_system* inner = system ? system->get_inner_system() : nullptr;
    doors::frame* frame = inner ? inner->get_frame() : nullptr;
    doors::door_group* group = frame ? frame->get_door_group() : nullptr;
    if (group && group->get_door_count() > 0) {
        const doors::door* last = group->get_door(group->get_door_count() - 1);
        if (last && last->get_track_index() == 1) {
            return d0 + 650;
        }
    }
    return d0 + 330;
}

// The end shapes take the interior's full height, not the lowered height of the modules. The right
// one is placed from the right edge inwards by its own inset; 220 stands in for both insets when
// there is no policy.
void gandor_interior::recalc_primitives()
{
    walled_interior::recalc_primitives();
    const interior_info* policy = get_interior_info();
    const int left = policy ? policy->get_side_inset(0) : 220;
    const int right = policy ? policy->get_side_inset(1) : 220;
    m_left_end_shape.set_size(vector3<double>(left, get_height(), get_end_side_depth(0)));
    m_left_end_shape.set_position(vector3<int>(0, 0, 0));
    m_right_end_shape.set_size(vector3<double>(right, get_height(), get_end_side_depth(1)));
    m_right_end_shape.set_position(vector3<int>(get_width() - right, 0, 0));
    set_need_prim_update();
}

void gandor_interior::do_publish(unsigned flags)
{
    walled_interior::do_publish(flags);
    for (primitives::fourway_sloped_box* shape : {&m_left_end_shape, &m_right_end_shape}) {
        std::vector<primitives::basic_object*> parts;
        shape->publish(parts, *this, CATEGORY_ALL_VIEWS, flags);
        for (primitives::basic_object* p : parts) {
            add_primitive(p, CATEGORY_ALL_VIEWS, flags);
        }
    }
}

// The end shapes are primitives and not child objects, so colouring the children does not reach
// them and they are coloured here.
void gandor_interior::on_set_color(const refcount_ptr<object_color>& old_color,
                                   const refcount_ptr<object_color>& new_color)
{
    m_left_end_shape.apply_color(new_color, false, false);
    m_right_end_shape.apply_color(new_color, false, false);
    walled_interior::on_set_color(old_color, new_color);
}

void gandor_interior::color_all(const refcount_ptr<object_color>& color)
{
    set_color_with_children(color, false, false);
}

int gandor_interior::recalc_drawer_sets()
{
    int count = 0;
    for (module* m : get_modules()) {
        if (auto* g = dynamic_cast<gandor_module*>(m)) {
            g->recalc_drawer_sets();
        }
        // Counts every module, including one that is not a Gandor module and had nothing to
        // regroup.
        ++count;
    }
    return count;
}

// Works on the magnitude of the width and puts the sign back, so an interior drawn to the left
// keeps its direction. The order matters: standard sizes first, then whole modules, then the door
// minimum, then the room, whose corners need the final width. Too great a height is cut down,
// while too narrow a width or a corner outside the room is refused.
bool gandor_interior::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    // Followed by the exact-size tool before it has a width of its own (the
    // frame's interior takes the free width at the click): the width stays
    // zero and is not refused for the doors it cannot have yet (D-3942).
    const bool no_width_yet = size.x == 0 && (placed ? placed : this)->get_placement_step() == 0;
    const bool r0 = walled_interior::adapt_placing_size(placed, size, reference);
    // The walled interior's rule may have filled in a width, so the zero is restored before the
    // module count is worked out.
    if (no_width_yet) {
        size.x = 0;
    }
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return r0;
    }
    const int left = policy->get_side_inset(0);
    const int right = policy->get_side_inset(1);
    const int t = policy->get_side_thickness();
    const int g = policy->get_height_allowance(this);
    const int e = policy->get_height_extra();
    if (m_uses_standard_sizes) {
        if (const auto* line = dynamic_cast<const gandor_info*>(policy)) {
            size.x = sign_of(size.x) * line->snap_total_width(std::abs(size.x));
        }
        // The policy snaps the height without the floor allowance and the extra, so both come off
        // first and go back on afterwards. When nothing fits, the asked height stays.
        int h = size.y - g - e;
        if (policy->snap_height(h, h, 0, h)) {
            size.y = g + h + e;
        }
    }
    // One side thickness is added so that each module can be counted together with one side: n
    // modules have only n - 1 sides between them.
    const int inner = std::abs(size.x) - left - right + t;
    const int max_module = policy->get_max_width(nullptr);
    // Takes the fewest modules that keep each within the largest width, but no fewer than the
    // policy's first step value.
    const int n = std::max(static_cast<int>(std::ceil(static_cast<double>(inner) / (max_module + t))),
                           policy->get_first_step_value());
    int w = static_cast<int>(static_cast<double>(inner) / n - t);
    // Module widths go up to the next ten. With insets and sides of 220, a largest module of 10000
    // and 20010 asked, inner is 19790, which gives two modules; 9675 becomes 9680 and the total
    // 20020. The result can therefore be slightly wider than asked.
    w = static_cast<int>(std::ceil(w * 0.1)) * 10;
    const int total = size.x == 0 ? 0 : n * w + (n - 1) * t + left + right;
    size.x = sign_of(size.x) * total;
    const int min_door = doors::gandor::profile_info::instance().get_min_door_width(nullptr);
    // Takes one door per module and 220 off for each pair of neighbours. Two doors of at least
    // 5000 thus need 9780, and a narrower interior is refused.
    if (total < n * min_door - (n - 1) * 220 && !no_width_yet) {
        return false;
    }
    auto* target = placed ? placed : this;
    object_space* space = target->get_object_space();
    // Outside an object space there is no room to test against, so the walled interior's answer
    // stands.
    if (!space) {
        return r0;
    }
    const vector3<int> corners[] = {vector3<int>(0, 0, 0), vector3<int>(0, 0, size.z), vector3<int>(size.x, 0, 0),
                                    vector3<int>(size.x, 0, size.z)};
    vector3<int> world[4];
    // The lowest height at the four floor corners limits the interior, so under a sloping ceiling
    // the lowest corner decides.
    int room = space->get_height();
    for (int i = 0; i < 4; ++i) {
        world[i] = target->local_to_world(corners[i]);
        room = std::min(room, space->get_roomheight_at(world[i].x, world[i].z));
    }
    room -= policy->get_ceiling_clearance();
    if (size.y > room) {
        int h = room - g - e;
        int snapped = h;
        // The limits are reduced by the same allowance and extra as h, so all three are in the
        // same measure. If no snapped height is found, the height is cut to exactly what the room
        // leaves.
        if (policy->snap_part_position(h, snapped, policy->get_min_height(this) - g - e, room - g - e, nullptr, 0)) {
            h = snapped;
        }
        size.y = g + e + h;
    }
    // The walled interior's refusal (no depth of the line, an uneven
    // footing) stands beside the room test.
    for (const vector3<int>& p : world) {
        // A corner exactly on a wall is accepted, so an interior can stand flush against it.
        if (!space->contains_point(p.x, p.z) && !space->point_is_on_wall(p.x, p.z)) {
            return false;
        }
    }
    return r0;
}

object* gandor_interior::place(const vector3<int>& position, const vector3<int>& size)
{
    m_original_width = std::abs(size.x);
    // Placed again, the interior is built afresh: the walled interior's
    // placing adds modules and sides to those it has.
    if (get_module_count() > 0 || !get_sides().empty()) {
        delete_all_modules();
    }
    vector3<int> lowered = size;
    // The run is laid with the lowered height so that the modules end below the door rail; the
    // interior itself gets the asked height back further down.
    lowered.y -= gandor_module_height_reduction;
    object* placed = walled_interior::place(position, lowered);
    // The run gives its modules its own depth; a Gandor module stands 1940
    // shallower, in front of it the end sides and the door zone.
    for (module* m : get_modules()) {
        if (auto* g = dynamic_cast<gandor_module*>(m)) {
            // Must come before the relayout and the sides' own sizing, which go by the depth of
            // the modules.
            g->set_depth(get_depth() - gandor_module_depth_reduction);
        }
    }
    // Width and depth are taken from the interior as laid and only the height from the request,
    // which undoes the 600 taken off above.
    set_size_as_laid(vector3<int>(get_width(), size.y, get_depth()));
    relayout_modules();
    // The sides were laid at the run's depth; each takes its own size rule
    // (as deep as the modules it stands by), as a design read back gives it (D-3945).
    for (module_side* side : get_sides()) {
        side->set_size(side->get_size());
    }
    create_door_system(position, get_size());
    return placed;
}

// Safe to call again for an interior that already has doors. Leaves the interior without a door
// system, and without an id, when the build fails, and does nothing outside an object space.
void gandor_interior::create_door_system(const vector3<int>&, const vector3<int>& size)
{
    object_space* space = get_object_space();
    if (!space) {
        return;
    }
    // Placed again, the interior keeps one system: the former one goes.
    if (doors::system* old = get_door_system()) {
        if (old->get_parent() == this) {
            // A system owned by the interior goes through delete_child, and one without a parent
            // is taken out of the space and deleted. One that belongs to another object is left
            // alone and only its id is forgotten.
            delete_child(old);
        } else if (!old->get_parent()) {
            delete space->remove_object(old);
        }
        m_system_id.clear();
    }
    const int z = size.z - gandor_door_zone_depth;
    // The builder measures in the object space, so both ends are turned from the interior's own
    // coordinates into world ones. They span the whole width, end sides included, at the back of
    // the door zone: z is 6380 for a depth of 6680.
    const vector3<double> left = local_to_world(vector3<double>(0.0, 0.0, z));
    const vector3<double> right = local_to_world(vector3<double>(size.x, 0.0, z));
    doors::system_builder2* builder = doors::get_system_builder();
    builder->reset_measurement();
    builder->set_factory(&doors::gandor_h::d_factory::instance());
    if (doors::door_factory* factory = builder->get_factory()) {
        factory->set_profile_kind(1);
    }
    // The Gandor doors hang on two tracks, whatever a wizard left in the builder.
    doors::set_rail_count(1);
    builder->set_uniform_height(size.y);
    builder->set_end_point(0, flatten(left));
    builder->set_end_point(1, flatten(right));
    builder->set_parameter(3, size.y);
    builder->set_parameter(1, get_module_count());
    doors::system* system = builder->build_system(*space, false);
    // The builder forgets the measurement after a build; when the build
    // failed it is forgotten here so that nothing leaks into the next one.
    builder->reset_measurement();
    if (!system) {
        return;
    }
    // The id is stored before the system becomes a child, so get_door_system can find it from then
    // on.
    m_system_id = system->get_id();
    system->set_listed(false);
    add_object(system);
    // Set after adding, because the position now counts from the interior: the front of the system
    // lies flush with the interior's front.
    system->set_position(vector3<int>(0, 0, get_depth() - system->get_depth()));
    system->set_rotation(0.0);
    // The right end side may have to reach further forward now that the track of the last door is
    // known.
    recalc_primitives();
}

void gandor_interior::update_listed_parts()
{
    const std::vector<gandor_shelf*> shelves = find_descendants<gandor_shelf>(this);
    const std::vector<gandor_var_drawer*> sets = find_descendants<gandor_var_drawer>(this);
    for (gandor_shelf* s : shelves) {
        if (s->get_flag(FLAG_CONTEXT_MENU_NONE)) {
            continue;
        }
        bool on_set = false;
        for (const gandor_var_drawer* d : sets) {
            // Tests a height 100 above the top of the set, which falls inside a shelf lying
            // directly on it. A set at 820 and 3620 high ends at 4440, so the level is 4540; a
            // shelf 220 thick at 4440 covers it and is unlisted, while one at 4600 stays listed.
            const int level = d->get_position().y + d->get_height() + 100;
            // Positions count from the parent, so heights are comparable only within the same
            // module.
            if (d->get_parent() == s->get_parent() && s->get_position().y <= level &&
                level <= s->get_position().y + s->get_height()) {
                on_set = true;
                break;
            }
        }
        s->set_listed(!on_set);
    }
    recalc_drawer_sets();
}

adapt_interior_position_visitor* gandor_interior::get_adapt_position_visitor()
{
    return &gandor_adapt_position;
}

module* gandor_interior::create_module(int)
{
    auto* m = new gandor_module(get_repository());
    m->set_depth(get_depth() - gandor_module_depth_reduction);
    // Marks the height as set by hand, since it follows the interior less the floor allowance.
    // While place is running, the interior's height is the lowered one.
    m->set_manual_height(true);
    const interior_info* policy = get_interior_info();
    m->set_height(get_height() - (policy ? policy->get_height_allowance(this) : 0));
    m->set_color(get_color());
    m->set_interior_info(policy);
    return m;
}

module_side* gandor_interior::create_module_side()
{
    return new gandor_side(get_repository());
}

// The new side is centred in the module: one at 220 and 9780 wide with a 220 side gives 5000, so
// the side covers 5000 to 5220 around the middle at 5110. Both edges of a module count as inside,
// and the first module that holds x decides. The position is filled in even when the answer is
// false.
bool gandor_interior::get_new_side_position(int x, int& position) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return false;
    }
    const int t = policy->get_side_thickness();
    for (module* m : get_modules()) {
        const int mx = m->get_position().x;
        if (mx <= x && x <= mx + m->get_width()) {
            position = (mx + mx + m->get_width() - t) / 2;
            // One module more than now, hence one side less than n between them; the width is
            // tested as if all modules were laid evenly again.
            const int n = get_module_count() + 1;
            const int w = (get_width() - t * (n - 1)) / n;
            return w >= policy->get_min_width(nullptr) && policy->get_layout_limit() >= n;
        }
    }
    return false;
}

// Checks the width left after the merge before anything is changed. Going from three modules to
// two in a width of 20000 with sides of 220 gives 9890 each, and a result above the line's largest
// width is refused.
bool gandor_interior::merge_modules(walled_module* left, walled_module* right)
{
    const interior_info* policy = get_interior_info();
    if (!left || !right || !policy) {
        return false;
    }
    const int n = get_module_count() - 1;
    if (n < 1) {
        return false;
    }
    const int w = (get_width() - policy->get_side_thickness() * (n - 1)) / n;
    if (w > policy->get_max_width(this)) {
        return false;
    }
    return walled_interior::merge_modules(left, right);
}

module* gandor_interior::add_module()
{
    auto* m = new gandor_module(get_repository());
    m->set_interior_info(get_interior_info());
    m->set_manual_height(true);
    return append_line_module(*this, m);
}

// ---- gandor_module ----

gandor_module::gandor_module(translation_repository* repository) : line_module_parts<walled_module>(repository)
{
    set_id("gandor_module");
    take_line_policy(*this, gandor22_line());
    set_width(4620);
    set_height(23490);
    set_depth(4740);
}

object* gandor_module::do_clone() const
{
    return new gandor_module(*this);
}

std::string gandor_module::class_id() const
{
    return qrv_gandor_module;
}

// The back panel box is 80 thick and stands 20 off the back. The plinth box is as high as the base
// and ends flush with the module's front.
void gandor_module::recalc_primitives()
{
    walled_module::recalc_primitives();
    m_back_panel_box.set_size(vector3<double>(get_width(), get_height(), 80));
    m_back_panel_box.set_position(vector3<int>(0, 0, 20));
    const interior_info* policy = get_interior_info();
    const int t = policy ? policy->get_default_thickness(nullptr, nullptr) : 220;
    const int base = policy ? policy->get_base_height() : 600;
    m_plinth_box.set_size(vector3<double>(get_width(), base, t));
    m_plinth_box.set_position(vector3<int>(0, 0, get_depth() - t));
    set_need_prim_update();
}

void gandor_module::do_publish(unsigned flags)
{
    walled_module::do_publish(flags);
    add_primitive(&m_back_panel_box, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_plinth_box, CATEGORY_ALL_VIEWS, flags);
}

void gandor_module::on_set_color(const refcount_ptr<object_color>& old_color,
                                 const refcount_ptr<object_color>& new_color)
{
    walled_module::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_back_panel_box, new_color, false);
    apply_color_to_primitive(&m_plinth_box, new_color, true);
    gandor_interior* interior = doors::find_parent_gandor_interior(this);
    // While the interior is colouring its children it carries the flag, and calling it again from
    // here would run in a circle.
    if (interior && !interior->get_flag(FLAG_COLORING_ALL)) {
        interior->set_color_with_children(new_color, false, false);
    }
    // Comes after the interior's turn, so the module's own children are coloured as well.
    set_color_with_children(new_color, true, true);
}

void gandor_module::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    if (channel != MSG_CHANNEL_OBJECT_PROPERTIES || !message || message->get_msg_id() != MSG_ID_COLOR_CHANGED) {
        return;
    }
    const auto* change = dynamic_cast<const color_change_message*>(message.get());
    const object* sender = message->get_sender();
    // Only a sender linked to its parent's colour can recolour the module. The module's own flag
    // keeps the messages its children send during colouring from starting it again.
    if (change && sender && sender->get_flag(FLAG_LINK_COLOR_TO_PARENT) && !get_flag(FLAG_COLORING_ALL)) {
        set_color(change->get_new_value());
    }
}

bool gandor_module::accept_object(object* o)
{
    return object_is<gandor_var_drawer>(o) || object_is<gandor_shelf>(o) || object_is<drawer_box>(o) || object_is<drawer_box_variable>(o) ||
           object_is<rod>(o);
}

bool gandor_module::do_add_object(object* child, bool& handled)
{
    add_to_line_module(*this, child, module_add_rules{true, false});
    if (object_is<gandor_var_drawer>(child)) {
        // Only asks for the regrouping; calc_env_dependencies carries it out later, so several
        // sets added or removed in a row are regrouped once.
        set_flag(FLAG_RECALC_DRAWER_SETS);
    }
    handled = false;
    return true;
}

bool gandor_module::delete_child(object* child)
{
    // The back panel has its own removal by the line's shared rule and must be caught before the
    // walled module's general one.
    if (child && child == static_cast<object*>(get_back_panel())) {
        return delete_from_line_module(*this, child, true);
    }
    if (object_is<gandor_var_drawer>(child)) {
        set_flag(FLAG_RECALC_DRAWER_SETS);
    }
    return walled_module::delete_child(child);
}

void gandor_module::calc_env_dependencies()
{
    if (get_flag(FLAG_RECALC_DRAWER_SETS)) {
        // The flag is removed before the work, so a request raised during the regrouping is kept
        // for the next pass.
        remove_flag(FLAG_RECALC_DRAWER_SETS);
        recalc_drawer_sets();
    }
    walled_module::calc_env_dependencies();
}

vector3<int> gandor_module::get_inner_origin(int) const
{
    const interior_info* policy = get_interior_info();
    return vector3<int>(policy ? policy->get_side_thickness() : 220, 0, 0);
}

module_resize_visitor* gandor_module::get_resize_visitor()
{
    // The shared visitor is bound to this module until another module asks for it, so the returned
    // pointer must be used before that happens.
    gandor_module_resize.set_module(this);
    return &gandor_module_resize;
}

// Sets only the depth; width and position are left to the caller.
shelf* gandor_module::create_shelf()
{
    auto* s = new gandor_shelf(get_repository());
    s->set_depth(get_depth());
    return s;
}

// Clears all child objects first, so drawers, rods and added shelves do not survive. The three
// arguments are not used: the filling is the same whatever the room height or shelf kind.
void gandor_module::rebuild_filling(int, bool, bool)
{
    clear_child_objects();
    const interior_info* policy = get_interior_info();
    const int thickness = policy ? policy->get_default_thickness(nullptr, nullptr) : 220;
    const int inset = policy ? policy->get_backpanel_inset() : 0;
    const int base = policy ? policy->get_base_height() : 600;
    auto top = std::make_unique<gandor_shelf>(get_repository());
    top->set_shelf_type(1);
    top->set_position(vector3<int>(0, get_height() - top->get_height(), 0));
    top->set_size(vector3<int>(get_width(), thickness, get_depth() - inset));
    for (const char* flag : {FLAG_CONTEXT_MENU_NONE, FLAG_NO_DRAG, FLAG_LINK_COLOR_TO_PARENT}) {
        top->set_flag(flag);
    }
    top->set_listed(true);
    // Cloned only after size, flags and listing are set, so the bottom shelf starts as a copy of
    // the finished top and needs just its own height.
    std::unique_ptr<object> bottom(top->clone());
    bottom->set_position(vector3<int>(0, base, 0));
    // Ownership passes to the module only when it takes the shelf; a refused one is deleted at the
    // end of the method.
    if (add_object(top.get())) {
        top.release();
    }
    if (add_object(bottom.get())) {
        bottom.release();
    }
}

int gandor_module::count_shelf_lights() const
{
    return static_cast<int>(find_descendants<shelf_light>(const_cast<gandor_module*>(this)).size());
}

// Lights are counted over the whole module, not per shelf. With five lights a new one is refused
// while the existing five stay allowed; with six, the answer is false for whichever shelf asks. A
// shelf at or below the base, such as the built-in bottom, and one carrying a drawer set take
// none.
bool gandor_module::shelf_light_allowed(const shelf* s, bool adding) const
{
    if (!s) {
        return false;
    }
    if (const auto* g = dynamic_cast<const gandor_shelf*>(s); g && g->carries_drawer_set()) {
        return false;
    }
    const interior_info* policy = get_interior_info();
    if (policy && s->get_position().y <= policy->get_base_height()) {
        return false;
    }
    const int n = count_shelf_lights();
    if (adding) {
        // A shelf holds one light at most, so an earlier one below it rules out another.
        return find_descendants<shelf_light>(const_cast<shelf*>(s)).empty() && n < max_shelf_lights;
    }
    return n <= max_shelf_lights;
}

// ---- gandor_side ----

gandor_side::gandor_side(translation_repository* repository) : module_side(repository)
{
    set_id("gandor_side");
    take_line_policy(*this, gandor22_line());
    set_flag(FLAG_CONTEXT_MENU_NONE);
}

object* gandor_side::do_clone() const
{
    return new gandor_side(*this);
}

std::string gandor_side::class_id() const
{
    return qrv_gandor_side;
}

std::string gandor_side::get_display_name() const
{
    const std::string key = "ODN_MODULE_SIDE";
    // Without a repository the key itself appears in the name.
    const std::string text = get_repository() ? get_repository()->get_string(key) : key;
    return get_interior_info_name() + " " + text;
}

void gandor_side::recalc_primitives()
{
    module_side::recalc_primitives();
    // Larger than the side by 200 left and right and by 20 at front and back, so a thin side is
    // easier to hit. A side 220 wide gets a box of 620, from -200 to 420.
    m_extra_box.set_size(vector3<double>(get_width() + 400, get_height(), get_depth() + 40));
    m_extra_box.set_position(vector3<int>(-200, 0, -20));
    set_need_prim_update();
}

void gandor_side::do_publish(unsigned flags)
{
    module_side::do_publish(flags);
    // Published for picking only, so the larger box does not show as part of the side.
    add_primitive(&m_extra_box, CATEGORY_PICK_ONLY | CATEGORY_ALL_VIEWS, flags);
}

void gandor_side::on_set_color(const refcount_ptr<object_color>& old_color,
                               const refcount_ptr<object_color>& new_color)
{
    module_side::on_set_color(old_color, new_color);
    gandor_interior* interior = doors::find_parent_gandor_interior(this);
    // Skipped while the interior is already colouring, since the side is then being coloured by
    // it.
    if (interior && !interior->get_flag(FLAG_COLORING_ALL)) {
        interior->color_all(new_color);
    }
}

} // namespace zel

namespace zel::doors {

// Starts at the parent, so an interior passed in is not its own answer, and the nearest Gandor
// interior above wins. Null for a null object or when there is none above it.
gandor_interior* find_parent_gandor_interior(const object* o)
{
    for (object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* g = dynamic_cast<gandor_interior*>(p)) {
            return g;
        }
    }
    return nullptr;
}

} // namespace zel::doors
