// The walled interior: its side list, placing a run of modules and sides,
// laying the run out, adding, removing and merging at sides, the room-height
// check and reloading.
#include "catalogue/interiors/walled_interior.h"

#include "catalogue/boards/board_info.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/interior_frame_match.h"
#include "catalogue/interiors/interior_placing_host.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/run_layout.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_set>
#include <cstdlib>
#include <memory>

namespace zel {

namespace {

// These keys are shared by do_write_to_xml and do_read_from_xml. A key changed here no longer
// matches stored designs, and the reader then quietly takes its default for that value.
constexpr char caps_key[] = "caps";
constexpr char grooved_left_key[] = "grooved_side_left";
constexpr char grooved_right_key[] = "grooved_side_right";
constexpr char plinth_at_front_key[] = "plinth_at_front";
// Set at the end of on_xml_read and consumed once by calc_env_dependencies, which waits until the
// space has finished reading before it does the layout again.
constexpr char reposition_flag[] = "FLAG_REPOSITION_AFTER_LOAD";
constexpr char depth_shift_flag[] = "FLAG_RECALC_DEPTH_SHIFT";
// While this flag is on a run, on_set_position stops after the base class handling, so the corner
// modules and the runs beyond them stay where they are.
constexpr char passive_flag[] = "PASSIVE_POSITION";
constexpr char calc_connected_flag[] = "FLAG_CALC_CONNECTED";
// Selects the off-raster ceiling clearance in get_standard_height. prepare_corner spreads it over
// both runs and the corner when either run carries it.
constexpr char not_on_raster_flag[] = "FLAG_HEIGHTS_NOT_ON_RASTER";

// Moves an object along its own x without its position hooks reaching the
// neighbours.
void move_passively(object* o, int dx)
{
    // The flag must be on before set_position and come off after it. Without it on_set_position
    // would drag the corners along, although the callers here move only the run's own origin to
    // make up for a change of its contents.
    o->set_flag(passive_flag);
    const vector3<int> p = o->get_position();
    // The difference of two transformed points leaves only the rotated direction, without the
    // object's position. For a run turned by 90 degrees a dx of 500 therefore ends up in the
    // room's z and x stays as it was. The height is taken over unchanged.
    const vector3<int> along = o->local_to_world(vector3<int>(dx, 0, 0)) - o->local_to_world(vector3<int>(0, 0, 0));
    o->set_position(vector3<int>(p.x + along.x, p.y, p.z + along.z));
    o->remove_flag(passive_flag);
}

} // namespace

// m_sides is not copied: the other run's list points at the other run's children. It is gathered
// again from the children this object has after the base copy, then sorted, because child order
// need not be the order along x.
walled_interior::walled_interior(const walled_interior& other)
    : interior(other), m_depth_offset(other.m_depth_offset), m_caps(other.m_caps),
      m_grooved_left(other.m_grooved_left), m_grooved_right(other.m_grooved_right),
      m_plinth_at_front(other.m_plinth_at_front)
{
    for (object* child : get_child_objects()) {
        if (auto* side = dynamic_cast<module_side*>(child)) {
            m_sides.push_back(side);
        }
    }
    sort_sides();
}

// The sides go with the run as its children; a corner module beside it finds
// them gone by their ids.
walled_interior::~walled_interior() = default;

// Much of the class takes m_sides.front() for the left end and m_sides.back() for the right end,
// which holds only while the list is ordered by local x. connect_side merely appends, so code that
// adds a side in the middle has to sort afterwards. Sides at the same x keep their order.
void walled_interior::sort_sides()
{
    std::stable_sort(m_sides.begin(), m_sides.end(), [](const module_side* a, const module_side* b) {
        return a->get_position().x < b->get_position().x;
    });
}

// The override in the module record wins over the interior's own policy. get_standard_height asks
// for its policy here, while the layout code uses get_interior_info directly.
const interior_info* walled_interior::sizing_policy() const
{
    const interior_info* override_policy = get_module_info().get_interior_info_override();
    return override_policy ? override_policy : get_interior_info();
}

// Writes a width the layout has already worked out. m_writing_size makes adapt_size accept the
// value as it is and keeps on_set_size away from the interior's own reaction, which would
// otherwise answer a layout result with another change. An unchanged width causes no size call at
// all.
void walled_interior::write_width(int width)
{
    vector3<int> size = get_size();
    if (size.x == width) {
        return;
    }
    size.x = width;
    m_writing_size = true;
    set_size(size);
    m_writing_size = false;
}

// Same bypass as write_width, for a complete size and without the test for an unchanged value.
void walled_interior::set_size_as_laid(const vector3<int>& size)
{
    m_writing_size = true;
    set_size(size);
    m_writing_size = false;
}

// The short circuit matters: during a layout write adapt_interior_size is not even called, so it
// cannot alter the size passed by reference.
bool walled_interior::adapt_size(vector3<int>& size)
{
    return m_writing_size || adapt_interior_size(this, size);
}

// During a layout write the call goes straight to interior_object and leaves out interior's
// handler. A size that comes from elsewhere takes the full path.
void walled_interior::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    if (m_writing_size) {
        interior_object::on_set_size(old_size, new_size);
        return;
    }
    interior::on_set_size(old_size, new_size);
}

// Returns a separate list of pointers, so a caller such as apply_trim can remove modules from the
// run while it walks the list.
std::vector<module*> walled_interior::get_modules() const
{
    std::vector<module*> modules;
    for (int i = 0; i < get_module_count(); ++i) {
        modules.push_back(get_module(i));
    }
    return modules;
}

// End 0 is the left side and every other value means the right one. In a run with a single side
// both ends give that same side, and without sides the answer is null.
interior_object* walled_interior::get_outer_side(int end) const
{
    if (m_sides.empty()) {
        return nullptr;
    }
    return end == 0 ? m_sides.front() : m_sides.back();
}

// A run holds no pointer to its corners. They are reached through the outer neighbour of the end
// side, so the answer is null when there are no sides, when the end side has no such link, or when
// the neighbour is an ordinary module.
corner_module* walled_interior::get_left_corner() const
{
    return m_sides.empty() ? nullptr : dynamic_cast<corner_module*>(m_sides.front()->get_left_module());
}

corner_module* walled_interior::get_right_corner() const
{
    return m_sides.empty() ? nullptr : dynamic_cast<corner_module*>(m_sides.back()->get_right_module());
}

// Moving a run takes the corners at its ends with it, and also a run beyond such a corner if that
// run consists of sides only. The base class is served first, even for a passive move.
void walled_interior::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    interior::on_set_position(old_position, new_position);
    if (get_flag(passive_flag) || m_sides.empty()) {
        return;
    }
    // Marks this run for the time of the whole chain, so a position change that comes back to it
    // from a corner or a neighbour ends at the test above instead of moving everything again.
    set_flag(passive_flag);
    const vector3<int> moved = new_position - old_position;
    const std::pair<corner_module*, module_side*> corners[] = {
        {get_left_corner(), get_left_corner() ? get_left_corner()->get_left_side() : nullptr},
        {get_right_corner(), get_right_corner() ? get_right_corner()->get_right_side() : nullptr}};
    for (const auto& [corner, far_side] : corners) {
        if (!corner) {
            continue;
        }
        corner->set_position(corner->get_position() + moved);
        auto* far_run = far_side ? dynamic_cast<walled_interior*>(far_side->get_parent()) : nullptr;
        // A far run that has modules keeps its place. One without modules is just the sides
        // standing at the corner, so it has to follow or it would be left behind. It gets the
        // passive flag too, so that it does not move its own corners in turn.
        if (far_run && far_run != this && far_run->get_module_count() == 0) {
            far_run->set_flag(passive_flag);
            far_run->set_position(far_run->get_position() + moved);
            far_run->remove_flag(passive_flag);
        }
    }
    remove_flag(passive_flag);
}

// ---- XML ----

void walled_interior::do_read_from_xml(const xml::tag& element, const version& application,
                                       const version& collection)
{
    interior::do_read_from_xml(element, application, collection);
    // A design without this value counts as having caps, while the two grooves and the front
    // plinth default to false.
    m_caps = read_bool_value(element, caps_key, true);
    m_grooved_left = read_bool_value(element, grooved_left_key, false);
    m_grooved_right = read_bool_value(element, grooved_right_key, false);
    m_plinth_at_front = read_bool_value(element, plinth_at_front_key, false);
}

void walled_interior::do_write_to_xml(xml::tag& element) const
{
    interior::do_write_to_xml(element);
    add_value(element, caps_key, m_caps);
    add_value(element, grooved_left_key, m_grooved_left);
    add_value(element, grooved_right_key, m_grooved_right);
    add_value(element, plinth_at_front_key, m_plinth_at_front);
}

void walled_interior::on_xml_read(const version& application, const version& collection)
{
    interior::on_xml_read(application, collection);
    // Child pointers exist only after reading, so the side list is built here from scratch. The
    // order of the steps counts: sort first, since the layout uses the first and last side, then
    // lay out, then derive the depth offset from where the parts stand.
    m_sides.clear();
    for (object* child : get_child_objects()) {
        if (auto* side = dynamic_cast<module_side*>(child)) {
            m_sides.push_back(side);
        }
    }
    sort_sides();
    relayout_modules();
    // The depth offset the run was saved with: where its modules stand, in
    // a run of sides only where its sides stand.
    int smallest = get_depth();
    // The search starts at the run's depth and goes down to the smallest z. With modules at z 100
    // and 250 the offset becomes 100. Sides are asked only if there is no module, because
    // relayout_modules gives them the z of their modules.
    for (const module* m : get_modules()) {
        smallest = std::min(smallest, m->get_position().z);
    }
    if (get_module_count() == 0) {
        for (const module_side* side : m_sides) {
            smallest = std::min(smallest, side->get_position().z);
        }
    }
    const interior_info* policy = get_interior_info();
    // The value must match where the modules really stand, since update_heights moves them by the
    // difference between the needed space and this offset. A policy that does not keep the offset
    // starts from 0 and so receives the full shift.
    m_depth_offset = !policy || policy->keeps_depth_offset() ? smallest : 0;
    if (get_module_count() == 0) {
        update_heights();
    }
    relayout_modules();
    // The remaining adjustment is left to calc_env_dependencies, because the depth also depends on
    // corner modules, which are not children of this run.
    set_flag(reposition_flag);
}

// ---- Sides ----

void walled_interior::connect_side(module_side* side, walled_module* left, walled_module* right)
{
    if (!side) {
        return;
    }
    // The side becomes a child of the run and an entry in m_sides, and both have to stay in step.
    // The entry goes to the end of the list whatever its x is.
    m_sides.push_back(side);
    add_child_object(side);
    // With neither neighbour given, the links the side already holds are left alone. With only one
    // given, the other link is cleared.
    if (left || right) {
        side->set_left_module(left);
        side->set_right_module(right);
    }
    if (left) {
        side->set_backpanel_left(left->has_back_panel());
    }
    if (right) {
        side->set_backpanel_right(right->has_back_panel());
    }
    // The modules name the side beside them (the side's id is final once it is a child).
    if (left && left->get_parent() == this) {
        left->set_right_side(side);
    }
    if (right && right->get_parent() == this) {
        right->set_left_side(side);
    }
    vector3<int> position = side->get_position();
    // The side ends level with the run's depth: in a run 6000 deep, a side 5900 deep gets z 100.
    // Beside a module of this run the next relayout_modules replaces this z by the module's.
    position.z = get_depth() - side->get_depth();
    side->set_position(position);
    side->set_size(side->get_size());
}

void walled_interior::remove_side(module_side* side)
{
    auto found = std::find(m_sides.begin(), m_sides.end(), side);
    if (found == m_sides.end()) {
        return;
    }
    // A module's link is cleared only if it still names this side, so a module that has already
    // been given another side keeps it.
    if (walled_module* right = side->get_right_module(); right && right->get_left_side() == side) {
        right->set_left_side(nullptr);
    }
    if (walled_module* left = side->get_left_module(); left && left->get_right_side() == side) {
        left->set_right_side(nullptr);
    }
    m_sides.erase(found);
    // The qualified call is deliberate in its effect: the override in this class would try to join
    // the modules at the side and mark adjoining corners for deletion. The entry leaves m_sides
    // first, so the list holds no pointer to a deleted child.
    object::delete_child(side);
}

void walled_interior::reduce_to_first_side()
{
    if (!m_sides.empty()) {
        reduce_to(m_sides.front());
    }
}

void walled_interior::reduce_to_last_side()
{
    if (!m_sides.empty()) {
        reduce_to(m_sides.back());
    }
}

void walled_interior::reduce_to(module_side* kept)
{
    // The loop works on a copy because remove_side erases from m_sides. The modules then go from
    // the last index down, which keeps the lower indexes valid. With no module left,
    // relayout_modules shrinks the run around the kept side without moving that side in the room.
    const std::vector<module_side*> sides = m_sides;
    for (module_side* side : sides) {
        if (side != kept) {
            remove_side(side);
        }
    }
    for (int i = get_module_count() - 1; i >= 0; --i) {
        remove_module(get_module(i));
    }
    relayout_modules();
}

module* walled_interior::get_module_at(int x) const
{
    for (module* m : get_modules()) {
        const int left = m->get_position().x;
        // Both edges belong to the module. For a module at 190 that is 4000 wide, x from 190 to
        // 4190 finds it. An x inside the side between two modules finds nothing, and where two
        // modules touch the earlier one wins.
        if (left <= x && x <= left + m->get_width()) {
            return m;
        }
    }
    return nullptr;
}

// The output is written only together with a true result. The minimum width and the side thickness
// go into new_side_position, which gives no value when it finds no place for the side.
bool walled_interior::get_new_side_position(int x, int& position) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return false;
    }
    const module* m = get_module_at(x);
    if (!m) {
        return false;
    }
    const std::optional<int> at = new_side_position(m->get_position().x, m->get_width(), policy->get_min_width(m),
                                                    policy->get_side_thickness());
    if (!at) {
        return false;
    }
    position = *at;
    return true;
}

// Splits the module at x into two with the new side between them. Each refusal comes before the
// run is altered, though the side may by then have taken the depth of its neighbour; on false the
// side has not become part of the run.
bool walled_interior::insert_side(int x, module_side* side)
{
    const interior_info* policy = get_interior_info();
    if (!policy || !side) {
        return false;
    }
    auto* m = dynamic_cast<walled_module*>(get_module_at(x));
    if (!m) {
        return false;
    }
    const int t = policy->get_side_thickness();
    module_side* old_right_side = m->get_right_side();
    if (old_right_side) {
        vector3<int> size = side->get_size();
        size.z = old_right_side->get_depth();
        side->set_size(size);
    }
    module* old_right = m->get_right_module();
    auto* m2 = dynamic_cast<walled_module*>(m->clone());
    if (!m2) {
        return false;
    }
    // Worked through: a module at 190, 8000 wide, with x = 4190 and t = 190. The left part becomes
    // 4000 wide and the clone starts at 4380 with 8000 - 4000 - 190 = 3810, so it ends at 8190 as
    // the old module did. The width is read back from m, so the sum holds for the width it really
    // has.
    const int old_width = m->get_width();
    m->set_width(x - m->get_position().x);
    m2->set_position(vector3<int>(x + t, m->get_position().y, m->get_position().z));
    vector3<int> size2 = m2->get_size();
    size2.y += policy->get_height_allowance(this) - policy->get_height_allowance(nullptr);
    m2->set_size(size2);
    insert_module(m2, x + t);
    m2->set_width(old_width - m->get_width() - t);

    // The clone's outer links are set to the old right neighbours explicitly, whatever it took
    // over from m. connect_side sets the links around the new side, and the lines after it join
    // the two modules and point the old right side and module at the clone.
    m2->set_right_module(old_right);
    m->set_right_module(nullptr);
    m2->set_right_side(nullptr);
    connect_side(side, m, m2);
    m->set_right_module(m2);
    m2->set_left_module(m);
    if (old_right_side) {
        old_right_side->set_left_module(m2);
        m2->set_right_side(old_right_side);
    }
    if (old_right) {
        old_right->set_left_module(m2);
    }
    // The new side was appended last, so without sorting it would pass for the right end of the
    // run and the relayout and the corner lookup would start from the wrong side.
    sort_sides();
    relayout_modules();

    // The module height is the run's height less the allowance, unless the policy counts the
    // allowance into module heights: 24000 with an allowance of 700 gives 23300. Modules whose
    // height was set by hand keep it.
    int h = get_height();
    if (!policy->module_heights_include_allowance()) {
        h -= policy->get_height_allowance(this);
    }
    for (walled_module* w : {m, m2}) {
        if (!w->is_manual_height() && w->get_height() != h) {
            vector3<int> size = w->get_size();
            size.y = h;
            w->set_size(size);
        }
    }
    return true;
}

module_side* walled_interior::find_side_at(int x) const
{
    // The spans are in the order of m_sides, so the index that comes back can be used on that list
    // directly. A negative index means that no side was found.
    std::vector<side_span> spans;
    for (const module_side* side : m_sides) {
        spans.push_back({side->get_position().x, side->get_width()});
    }
    const int index = find_side_index(spans, x);
    return index < 0 ? nullptr : m_sides[static_cast<std::size_t>(index)];
}

bool walled_interior::accept(visitor& v, bool go_up)
{
    return accept_as<walled_interior, interior>(*this, v, go_up);
}

bool walled_interior::delete_child(object* child)
{
    if (auto* side = dynamic_cast<module_side*>(child)) {
        if (std::find(m_sides.begin(), m_sides.end(), side) == m_sides.end()) {
            // A side the run never took (a refused insertion) just goes.
            return interior::delete_child(child);
        }
        // A corner module beside the side goes with it; the side of the run
        // beyond it loses its link (D-750).
        std::vector<corner_module*> corners;
        // The corners are noted before the join, because the side and its links may be gone
        // afterwards.
        for (walled_module* m : {side->get_left_module(), side->get_right_module()}) {
            if (auto* corner = dynamic_cast<corner_module*>(m)) {
                corners.push_back(corner);
            }
        }
        // The join is refused only in merge_modules, which is reached only with a module of this
        // run on both sides. In that case no corner was collected, so a refusal leaves the side
        // and its surroundings as they were.
        const bool joined = join_modules_at_side(side);
        for (corner_module* corner : corners) {
            if (module_side* far = corner->get_left_side(); far && far->get_parent() != this) {
                far->set_right_module(nullptr);
            }
            if (module_side* far = corner->get_right_side(); far && far->get_parent() != this) {
                far->set_left_module(nullptr);
            }
            corner->mark_for_delete(true);
        }
        if (m_sides.empty()) {
            mark_for_delete(true);
        }
        return joined;
    }
    return interior::delete_child(child);
}

// Three outcomes: two modules of this run are merged, a single one goes together with the side,
// and with none just the side goes. Corners and modules of other runs count as no module here, so
// they are not removed by this method.
bool walled_interior::join_modules_at_side(module_side* side)
{
    if (std::find(m_sides.begin(), m_sides.end(), side) == m_sides.end()) {
        return false;
    }
    walled_module* left = side->get_left_module();
    walled_module* right = side->get_right_module();
    if (dynamic_cast<corner_module*>(left) || (left && left->get_parent() != this)) {
        left = nullptr;
    }
    if (dynamic_cast<corner_module*>(right) || (right && right->get_parent() != this)) {
        right = nullptr;
    }
    if (left && right) {
        return merge_modules(left, right);
    }
    if (left) {
        // The outer side of the removed module becomes the new end of the run, so its link and
        // that of the next module must be cleared before the module goes.
        if (module_side* outer = left->get_left_side()) {
            outer->set_right_module(nullptr);
        }
        if (module* n = left->get_left_module()) {
            n->set_right_module(nullptr);
        }
        remove_module(left);
    }
    if (right) {
        // Removing the first module would let the relayout pull the rest to the left. The run's
        // origin therefore moves right by what disappears: a module of 4000 and a side of 190 give
        // 4190, and the remaining modules keep their place in the room.
        move_passively(this, right->get_width() + side->get_width());
        if (module_side* outer = right->get_right_side()) {
            outer->set_left_module(nullptr);
        }
        if (module* n = right->get_right_module()) {
            n->set_left_module(nullptr);
        }
        remove_module(right);
    }
    remove_side(side);
    relayout_modules();
    return true;
}

// The reverse of insert_side: the left module grows over the side and the right module. Refusals
// come before any change, so a false result leaves both modules and the side in place.
bool walled_interior::merge_modules(walled_module* left, walled_module* right)
{
    const interior_info* policy = get_interior_info();
    if (!left || !right || !policy) {
        return false;
    }
    if (!can_merge_modules(left->get_position().x, right->get_position().x, right->get_width(),
                           policy->get_max_width(this), !policy->get_standard_widths().empty())) {
        return false;
    }
    // The new width reaches to the right module's right edge: 4380 + 3810 - 190 = 8000. The width
    // and the outer neighbours are read now because the right module is gone before they are used.
    const int width = right->get_position().x + right->get_width() - left->get_position().x;
    module_side* between = left->get_right_side();
    module_side* far_side = right->get_right_side();
    module* far_module = right->get_right_module();
    left->set_width(width);
    if (between) {
        // remove_side and not delete_child: the latter would lead through join_modules_at_side
        // back into this method.
        remove_side(between);
    }
    right->set_right_side(nullptr);
    remove_module(right);
    left->set_right_side(far_side);
    left->set_right_module(far_module);
    if (far_module) {
        far_module->set_left_module(left);
    }
    if (far_side) {
        far_side->set_left_module(left);
    }
    relayout_modules();
    return true;
}

bool walled_interior::can_join_modules(const walled_module* m) const
{
    const interior_info* policy = get_interior_info();
    if (!m || !policy) {
        return false;
    }
    const auto* left = dynamic_cast<const corner_module*>(m->get_left_module());
    const auto* right = dynamic_cast<const corner_module*>(m->get_right_module());
    if (!left || !right) {
        return false;
    }
    // The two corners are measured differently, the left one by its width and the right one by its
    // depth, so the corner type selects the opposite policy width for each.
    const int c = left->get_corner_type() == 1 ? policy->get_corner_width_type1() : policy->get_corner_width_type0();
    const int d = right->get_corner_type() != 0 ? policy->get_corner_width_type0() : policy->get_corner_width_type1();
    // True when the corners at their policy widths plus one side reach as far as the present
    // arrangement. With 9000 for each corner and a side of 190, corners that already measure 9000
    // allow a run of at most 190 between them.
    return c + d + policy->get_side_thickness() >= left->get_width() + get_width() + right->get_depth();
}

bool walled_interior::remove_module_between_corners(walled_module* m)
{
    if (!can_join_modules(m)) {
        return false;
    }
    const interior_info* policy = get_interior_info();
    auto* left = dynamic_cast<corner_module*>(m->get_left_module());
    auto* right = dynamic_cast<corner_module*>(m->get_right_module());
    relayout_modules();
    // Cuts a length down to a multiple of ten, so 9005 becomes 9000.
    const auto whole_mm = [](int v) { return v - v % 10; };
    const int left_width = whole_mm(left->get_corner_type() == 1 ? policy->get_corner_width_type1()
                                                                   : policy->get_corner_width_type0());
    const int right_depth = whole_mm(right->get_corner_type() != 0 ? policy->get_corner_width_type0()
                                                                    : policy->get_corner_width_type1());
    // Taken before the corner is resized. If the left corner goes from 9500 to 9000, the run
    // follows it by 500 to the left. The move is passive because the right corner is aligned
    // separately below.
    const int moved = left->get_width() - left_width;
    left->set_width(left_width);
    right->set_depth(right_depth);
    move_passively(this, -moved);
    remove_module(m);
    // With the module gone the two corners become direct neighbours. The links and the new left
    // width must be in place before the right corner is aligned to the left one.
    left->set_right_module(right);
    right->set_left_module(left);
    right->align_to_left_neighbour(left);
    relayout_modules();
    return true;
}

// Finds the largest depth that anything in the run needs at the back, not a sum. For example, back
// panels needing 100 and a corner needing 250 give 250. update_heights uses the result as the new
// depth offset.
int walled_interior::get_max_backpanel_space(bool with_corners) const
{
    const interior_info* policy = get_interior_info();
    int r = 0;
    if (policy) {
        for (const module* m : get_modules()) {
            if (m->has_back_panel()) {
                r = std::max(r, policy->get_backpanel_space());
            }
        }
        if (!m_sides.empty()) {
            // An end side with nothing beyond it asks for the panel profile size, even if no
            // module in the run has a back panel.
            if (m_sides.front()->has_no_module_towards(0) || m_sides.back()->has_no_module_towards(1)) {
                r = std::max(r, policy->get_backpanel_profile_size());
            }
        }
    }
    if (with_corners) {
        if (const corner_module* c = get_left_corner()) {
            // A left corner of type 1 and a right corner of type 0 count only through an extended
            // corner side. The other types count with their own back panel space.
            if (c->get_corner_type() == 1) {
                if (c->has_extended_corner_side()) {
                    r = std::max(r, c->get_corner_side_width());
                }
            } else {
                r = std::max(r, c->get_backpanel_space());
            }
        }
        if (const corner_module* c = get_right_corner()) {
            if (c->get_corner_type() == 0) {
                if (c->has_extended_corner_side()) {
                    r = std::max(r, c->get_corner_side_width());
                }
            } else {
                r = std::max(r, c->get_backpanel_space());
            }
        }
    }
    return r;
}

walled_interior* walled_interior::calc_connected()
{
    // The walk goes left from corner to corner and returns the run at the far end: for runs A, B
    // and C joined in that order, C gives A. The flag marks runs under way, so in a closed ring
    // the walk comes back to the run it began at and returns that one.
    if (get_flag(calc_connected_flag)) {
        return this;
    }
    set_flag(calc_connected_flag);
    walled_interior* answer = this;
    if (const corner_module* c = get_left_corner()) {
        if (module_side* far_side = c->get_left_side()) {
            if (auto* run = dynamic_cast<walled_interior*>(far_side->get_parent())) {
                answer = run->calc_connected();
            }
        }
    }
    remove_flag(calc_connected_flag);
    return answer;
}

std::vector<walled_module*> walled_interior::collect_modules_in_order() const
{
    // A run with sides only has no module to begin with, so the walk starts at the module beyond
    // its first side, on the left if there is one and otherwise on the right.
    module* start = get_module(0);
    if (!start && !m_sides.empty()) {
        start = m_sides.front()->get_left_module();
        if (!start) {
            start = m_sides.front()->get_right_module();
        }
    }
    std::vector<walled_module*> modules;
    if (!start) {
        return modules;
    }
    // Each walk visits a module once: a ring, or links that loop without
    // coming back to where the walk began, end it.
    module* first = start;
    std::unordered_set<const module*> met{start};
    while (module* left = first->get_left_module()) {
        if (!met.insert(left).second) {
            break;
        }
        first = left;
    }
    met.clear();
    // The first loop found the leftmost module; this one lists from there to the right, across
    // corners into neighbouring runs. In a ring 1-2-3-4 entered at 2, the first walk stops at 3
    // and the list becomes 3, 4, 1, 2.
    for (module* m = first; m && met.insert(m).second; m = m->get_right_module()) {
        if (auto* walled = dynamic_cast<walled_module*>(m)) {
            modules.push_back(walled);
        }
    }
    return modules;
}

std::vector<interior*> walled_interior::collect_connected_interiors()
{
    if (m_sides.empty()) {
        return {this};
    }
    std::vector<walled_module*> modules = collect_modules_in_order();
    if (modules.empty()) {
        return {this};
    }
    std::vector<interior*> result;
    auto append = [&result](object* o) {
        auto* run = dynamic_cast<interior*>(o);
        // Only a repeat directly after itself is dropped, which folds the many modules of one run
        // into one entry. A run met again later in the walk would be listed again.
        if (run && (result.empty() || result.back() != run)) {
            result.push_back(run);
        }
    };
    // A run that has only sides contributes no module to the walk, so it would be missed. At the
    // left end it is found through the left side of the first corner, and in the loop below
    // through the right side of each corner.
    if (auto* c = dynamic_cast<corner_module*>(modules.front()); c && !c->get_left_module()) {
        if (module_side* s = c->get_left_side()) {
            append(s->get_parent());
        }
    }
    for (walled_module* m : modules) {
        append(m->get_parent() ? m->get_parent() : m);
        if (auto* c = dynamic_cast<corner_module*>(m)) {
            if (module_side* s = c->get_right_side()) {
                append(s->get_parent());
            }
        }
    }
    if (result.empty()) {
        result.push_back(this);
    }
    return result;
}

void walled_interior::delete_all_modules()
{
    // delete_child and remove_side change m_sides and make the iterator invalid, so each pass
    // starts again from the last side. Every pass removes at least the side it looked at, which
    // makes the loop end.
    for (auto it = m_sides.rbegin(); it != m_sides.rend();) {
        module_side* side = *it;
        delete_child(side);
        if (std::find(m_sides.begin(), m_sides.end(), side) != m_sides.end()) {
            remove_side(side); // a side whose modules refused to merge goes all the same
        }
        it = m_sides.rbegin();
    }
    for (int i = get_module_count() - 1; i >= 0; --i) {
        remove_module(get_module(i));
    }
}

// ---- Layout ----

void walled_interior::relayout_modules()
{
    // Brings the run back into a consistent state: modules in a row from the left, sides beside
    // their modules, and the run's width around all of it. Methods that change modules or sides
    // call this last, and it must not be relied on before the neighbour links are set.
    const interior_info* policy = get_interior_info();
    const int allowance = policy ? policy->get_outer_allowance(this) : 0;
    const bool outer_sides = policy ? policy->duplicates_outer_sides() : true;
    const std::vector<module*> modules = get_modules();
    if (modules.empty()) {
        if (m_sides.empty()) {
            return;
        }
        // The run shrinks to its sides: it moves to where the first one
        // stands (its end modules, the corners, stay), the sides stay where
        // they are in the room.
        const int x0 = m_sides.front()->get_position().x - allowance;
        // For a single side at 4190, 190 wide, with an allowance of 100: x0 is 4090 and right is
        // 4380. The run moves by 4090, the side ends up at 100, and the width becomes 4380 + 100 -
        // 4090 = 390, which is the side with the allowance on both ends.
        const int right = m_sides.back()->get_position().x + m_sides.back()->get_width();
        if (x0 != 0) {
            move_passively(this, x0);
        }
        for (module_side* side : m_sides) {
            vector3<int> p = side->get_position();
            p.x -= x0;
            side->set_position(p);
        }
        write_width(right + allowance - x0);
        return;
    }

    module* first = modules.front();
    vector3<int> p = first->get_position();
    // The first module starts behind the allowance and, if the policy has outer sides of their
    // own, behind the left one. With no allowance and an inner origin of 190 the module stands at
    // 190 and the side fills 0 to 190.
    p.x = allowance + (outer_sides ? first->get_inner_origin(0).x : 0);
    first->set_position(p);
    // Each position depends on the module before it, so this has to run from left to right.
    for (std::size_t i = 1; i < modules.size(); ++i) {
        modules[i]->align_to_left_neighbour(modules[i - 1]);
    }

    if (!policy || !policy->has_fixed_module_widths()) {
        std::vector<walled_module*> walled;
        std::vector<int> widths;
        std::vector<int> internal;
        for (module* m : modules) {
            if (auto* w = dynamic_cast<walled_module*>(m)) {
                walled.push_back(w);
                widths.push_back(w->get_width());
                internal.push_back(w->get_internal_width());
            }
        }
        // The targets are worked out from all widths together before the first one is written.
        // Each module is aligned again before its own width is set, because its left neighbour may
        // just have changed width.
        const std::vector<int> targets = carry_module_widths(widths, internal);
        for (std::size_t i = 0; i < walled.size(); ++i) {
            if (i > 0) {
                walled[i]->align_to_left_neighbour(walled[i - 1]);
            }
            if (walled[i]->get_width() != targets[i]) {
                walled[i]->set_width(targets[i]);
            }
        }
    }

    for (module* m : modules) {
        auto* w = dynamic_cast<walled_module*>(m);
        if (!w) {
            continue;
        }
        // Sides take their place from the modules, not the other way round. A side between two
        // modules is set twice, as the right side of one and the left side of the next, and the
        // later module has the last word. Sides that belong to another run are left alone.
        const vector3<int> mp = w->get_position();
        const vector3<int> o0 = w->get_inner_origin(0);
        if (module_side* left = w->get_left_side(); left && left->get_parent() == this) {
            left->set_position(vector3<int>(mp.x - o0.x, mp.y + o0.y, mp.z));
        }
        if (module_side* right = w->get_right_side(); right && right->get_parent() == this) {
            right->set_position(vector3<int>(mp.x + w->get_width(), mp.y + o0.y, mp.z));
        }
    }

    const module* last = modules.back();
    // With a first module at 190, inner origins of 190 at both ends, a last module ending at 8190
    // and no allowance, l becomes 0 and r 8380, so the run is 8380 wide. Without outer sides only
    // the modules' own edges count.
    int l = first->get_position().x;
    int r = last->get_position().x + last->get_width();
    if (outer_sides) {
        l -= first->get_inner_origin(0).x;
        r += last->get_inner_origin(1).x;
    }
    write_width(r + allowance - (l - allowance));
}

// ---- Placing ----

object* walled_interior::place(const vector3<int>& position, const vector3<int>& size)
{
    const interior_info* policy = get_interior_info();
    m_caps = true;
    module_info info = get_module_info();
    // One module and one side are fully prepared and then cloned for each place in the plan. The
    // unique pointers release these patterns on every way out.
    std::unique_ptr<module> prototype(create_module(0));
    std::unique_ptr<module_side> side_prototype(create_module_side());
    if (!prototype || !side_prototype) {
        return nullptr;
    }
    prototype->set_raster_variant(info.get_raster_variant());

    vector3<int> s = size;
    // A size drawn towards the back is the same area seen from a run turned by 180 degrees, so
    // both x and z change sign: 4000 by -6000 becomes -4000 by 6000 and then counts as flipped.
    if (s.z < 0) {
        set_rotation(get_rotation() + 180.0);
        s.x = -s.x;
        s.z = -s.z;
    }
    if (policy && policy->reduces_placing_depth()) {
        s.z -= policy->get_depth_reduction(this);
    }
    const bool flipped = s.x < 0;
    const board_info* left_board = info.get_left_end_side_board();
    const board_info* right_board = info.get_right_end_side_board();
    const int board_widths = (left_board ? left_board->get_thickness() : 0) +
                             (right_board ? right_board->get_thickness() : 0);
    // The boards of the end sides come out of the drawn width. From 8000 with two boards of 190
    // there remain 7620 for the run itself.
    const int width = std::abs(s.x) - board_widths;
    s.x = width;

    const bool equal = info.get_option_flag();
    const vector3<int> origin0 = prototype->get_inner_origin(0);
    const vector3<int> origin1 = prototype->get_inner_origin(1);
    const int allowance = policy ? policy->get_outer_allowance(this) : 0;
    module_division division;
    if (equal) {
        const int available = width - 2 * allowance - origin0.x;
        // A count of -1 stands for no fixed number of modules. The resulting width goes into the
        // module record, because the prototype below takes its width from there.
        division = compute_module_division(this, available, origin0.x,
                                           info.has_fixed_module_count() ? info.get_module_count() : -1,
                                           info.get_max_module_width());
        info.set_width(division.width);
        set_module_info(info);
    }

    const int inset = 0; // no line insets its modules from the front
    const int backpanel_space = policy ? policy->get_backpanel_space() : 0;
    const bool with_floor = m_caps && policy;
    const int floor_offset = with_floor ? policy->get_height_allowance(this) : 0;
    // The filling is built while the prototype still has the full height. Only afterwards is the
    // floor offset taken off, so with 24000 and an offset of 700 the module becomes 23300 high and
    // later stands at y 700.
    prototype->set_size(vector3<int>(info.get_width(), s.y, s.z - inset));
    const int room_height = get_object_space() ? get_object_space()->get_height() : s.y;
    if (auto* walled = dynamic_cast<walled_module*>(prototype.get())) {
        walled->rebuild_filling(room_height, info.has_backpanel(), info.has_steel_shelves());
    }
    if (with_floor) {
        side_prototype->set_size(vector3<int>(policy->get_side_thickness(), s.y - floor_offset, s.z - backpanel_space));
        prototype->set_size(vector3<int>(info.get_width(), s.y - floor_offset, s.z - inset));
    } else {
        side_prototype->set_size(vector3<int>(policy ? policy->get_default_thickness(this, nullptr) : 0, s.y,
                                              s.z - backpanel_space));
    }

    run_layout_input input;
    // The direction of drawing travels in the sign of the width. The remainder limits below it
    // include the right inner origin, and fixed values stand in when there is no policy.
    input.width = flipped ? -width : width;
    input.module_width = prototype->get_width();
    input.inner_origin_left = origin0.x;
    input.inner_origin_right = origin1.x;
    input.min_remainder = policy ? policy->get_min_width(prototype.get()) + origin1.x : origin1.x + 2500;
    input.max_remainder = policy ? policy->get_max_width(this) : origin1.x + 15000;
    input.outer_sides = policy ? policy->duplicates_outer_sides() : true;
    input.inner_sides = policy ? policy->extends_last_module() : true;
    input.equal_division = equal;
    input.equal_count = division.count;
    input.equal_narrower = division.excess;
    // A refused plan is reported with a beep before any module or side is inserted and before the
    // run's position and size are set.
    const std::optional<run_plan> plan = plan_run(input);
    if (!plan) {
        beep_refused_placing();
        return nullptr;
    }

    vector3<int> at = position;
    if (flipped) {
        // W to the left along the interior's own x.
        at = at - (local_to_world(vector3<int>(width, 0, 0)) - local_to_world(vector3<int>(0, 0, 0)));
    }
    if (left_board) {
        // add_end_parts puts the left board at a negative x, so the run itself has to begin one
        // board thickness further in.
        at = at + (local_to_world(vector3<int>(left_board->get_thickness(), 0, 0)) -
                   local_to_world(vector3<int>(0, 0, 0)));
    }
    set_position(at);
    m_writing_size = true;
    set_size(s + vector3<int>(0, policy ? policy->get_height_extra() : 0, 0));
    m_writing_size = false;

    std::vector<walled_module*> built;
    for (const planned_module& planned : plan->modules) {
        auto* m = dynamic_cast<module*>(prototype->clone());
        if (!m) {
            return nullptr;
        }
        m->set_position(vector3<int>(planned.x, floor_offset, inset));
        m->set_width(planned.width);
        insert_module(m, planned.x);
        // One entry is kept for each planned module, null if it is not a walled one, because the
        // planned sides refer to their modules by index into this list.
        built.push_back(dynamic_cast<walled_module*>(m));
    }
    for (std::size_t i = 1; i < built.size(); ++i) {
        if (built[i] && built[i - 1]) {
            built[i]->set_left_module(built[i - 1]);
            built[i - 1]->set_right_module(built[i]);
        }
    }
    for (const planned_side& planned : plan->sides) {
        auto* side = dynamic_cast<module_side*>(side_prototype->clone());
        side->set_position(vector3<int>(0, floor_offset, 0));
        // A negative index means that the side has no module in that direction. The x given above
        // is provisional; relayout_modules sets it from the modules linked here.
        connect_side(side, planned.left >= 0 ? built[static_cast<std::size_t>(planned.left)] : nullptr,
                     planned.right >= 0 ? built[static_cast<std::size_t>(planned.right)] : nullptr);
    }

    relayout_modules();
    for (module_side* side : m_sides) {
        vector3<int> side_size = side->get_size();
        // The run's height may contain the policy's height extra, which the side prototype did not
        // have, so the sides get their height again from the finished run.
        side_size.y = get_height() - floor_offset;
        side->set_size(side_size);
    }
    // The modules may react to this call, so the layout runs once more afterwards. Frame matching,
    // end parts and the depth shift then start from settled widths and positions.
    on_modules_changed();
    relayout_modules();

    if (equal && policy && policy->matches_door_frames()) {
        for (doors::frame* door_frame : find_frames_in_front(this, settings::max_interior_door_match_distance)) {
            match_frame(door_frame);
        }
    }
    add_end_parts(size, backpanel_space);
    update_heights();
    reevaluate_after_placing(this);
    return this;
}

bool walled_interior::match_frame(doors::frame* door_frame)
{
    return interior_frame_match().match(this, door_frame);
}

// The roof over the run and the end sides beside it, of the boards the
// record names, as parts of the design beside the run; only where the
// catalogue has those parts.
void walled_interior::add_end_parts(const vector3<int>& placed_size, int backpanel_space)
{
    const module_info& info = get_module_info();
    const board_info* roof_board = info.get_roof_board();
    const board_info* left_board = info.get_left_end_side_board();
    const board_info* right_board = info.get_right_end_side_board();
    object_space* space = get_object_space();
    const interior_info* policy = get_interior_info();
    if (!space || (!roof_board && !left_board && !right_board)) {
        return;
    }
    // The roof and both end sides share one depth. It starts from the drawn depth with its
    // additions and is then cut to the smallest maximum among the boards in use: 6100 with a board
    // that allows 6050 gives 6050.
    int depth = (policy ? policy->get_end_side_depth_extra() : 0) + std::abs(placed_size.z) +
                (info.has_backpanel() ? backpanel_space : 0);
    for (const board_info* board : {roof_board, left_board, right_board}) {
        if (board) {
            depth = std::min(depth, board->get_max_depth(get_color()));
        }
    }
    // With a roof the end sides reach up to its top edge, for example 190 + 24000 = 24190. Without
    // one they take the height of the room.
    const int height = roof_board ? roof_board->get_thickness() + std::abs(placed_size.y) : space->get_height();
    auto make = [this](const char* class_id, const board_info* board) -> sized_object* {
        object* made = create_object(class_id);
        auto* part = dynamic_cast<sized_object*>(made);
        auto* holder = dynamic_cast<has_board_info*>(made);
        // The object is usable only if it can both be sized and carry a board. Anything else is
        // deleted here, and deleting null has no effect. A part that is returned belongs to the
        // caller until it is added to the space.
        if (!part || !holder) {
            delete made;
            return nullptr;
        }
        part->set_rotation(get_rotation());
        holder->set_board_info(board);
        return part;
    };
    if (roof_board) {
        if (sized_object* roof = make("qrv_extended_roof", roof_board)) {
            const vector3<int> at = local_to_world(vector3<int>(0, get_height(), 0));
            const vector3<int> roof_size(get_width(), roof_board->get_thickness(), depth);
            roof->set_position(at);
            roof->set_size(roof_size);
            space->add_object(roof);
            roof->place(at, roof_size);
        }
    }
    // The end boards stand outside the run: the left one ends at x 0 and the right one begins at
    // the run's width.
    for (const auto& [board, x] : {std::pair<const board_info*, int>(left_board, left_board ? -left_board->get_thickness() : 0),
                                   std::pair<const board_info*, int>(right_board, get_width())}) {
        if (!board) {
            continue;
        }
        if (sized_object* end = make("qrv_end_side", board)) {
            end->set_position(local_to_world(vector3<int>(x, 0, 0)));
            end->set_size(vector3<int>(board->get_thickness(), height, depth));
            space->add_object(end);
        }
    }
}

// ---- Heights ----

int walled_interior::get_standard_height(const object* o, bool use_room_rule) const
{
    // Takes the room height less the ceiling clearance and limits it to the tallest standard
    // height. For a room of 25000, a clearance of 100, a tallest height of 23600 and an allowance
    // of 700 with no extra, the smaller of 24900 and 24300 is returned. Without a policy it is the
    // plain room height.
    const interior_info* policy = sizing_policy();
    object_space* space = get_object_space();
    const int room_height = space ? space->get_height() : get_height();
    if (!policy) {
        return room_height;
    }
    const int f = policy->get_height_allowance(o);
    const int e = policy->get_height_extra();
    const int c = o && o->get_flag(not_on_raster_flag) ? policy->get_off_raster_ceiling_clearance()
                                                        : policy->get_ceiling_clearance();
    int h = room_height;
    // The clearance is dropped only if the caller asks for the room rule and the policy allows the
    // full height. calc_env_dependencies asks for it, so a run that fills the room is then not
    // reported as too high.
    if (!use_room_rule || !policy->allows_full_room_height()) {
        h -= c;
    }
    const std::vector<int> heights = policy->get_standard_heights();
    if (!heights.empty()) {
        // The last entry is taken as the tallest, so the policy has to list its heights in
        // ascending order.
        h = std::min(heights.back() + f + e, h);
    }
    return h;
}

void walled_interior::set_heights_manual()
{
    const interior_info* policy = get_interior_info();
    int tallest = 0;
    for (const module* m : get_modules()) {
        tallest = std::max(tallest, m->get_height());
    }
    const int f = policy ? policy->get_height_allowance(this) : 0;
    // Precise placing is switched on just for this size change, and the earlier setting is put
    // back afterwards.
    const bool precise = precise_placing();
    set_precise_placing(true);
    vector3<int> size = get_size();
    size.y = f + tallest;
    set_size(size);
    set_precise_placing(precise);
    // Every module, and the corners at the run's ends, take the tallest
    // height; a module whose height changed (or was set by hand) keeps the
    // manual-height mark.
    std::vector<module*> targets;
    if (corner_module* left = get_left_corner()) {
        targets.push_back(left);
    }
    for (module* m : get_modules()) {
        targets.push_back(m);
    }
    if (corner_module* right = get_right_corner()) {
        targets.push_back(right);
    }
    for (module* m : targets) {
        auto* walled = dynamic_cast<walled_module*>(m);
        // This has to be worked out before the mark is cleared and the size is written, since both
        // destroy what it compares. The mark stays off during set_size and is then set from the
        // result.
        const bool changed = (walled && walled->is_manual_height()) || m->get_height() != tallest;
        if (walled) {
            walled->set_manual_height(false);
        }
        const interior_info* own = m->get_interior_info();
        vector3<int> module_size = m->get_size();
        // Whether a module's height contains the allowance is decided by its own policy. With a
        // tallest module of 23300 and an allowance of 700 the module gets 23300 or 24000.
        module_size.y = own && own->module_heights_include_allowance() ? f + tallest : tallest;
        m->set_size(module_size);
        if (walled) {
            walled->set_manual_height(changed);
        }
    }
    for (module_side* side : m_sides) {
        side->update_height();
    }
}

int walled_interior::get_info_value(const object*, const interior_info* policy) const
{
    return policy ? policy->get_max_interior_width() : 0;
}

void walled_interior::shift_depth(int amount)
{
    if (amount == 0) {
        return;
    }
    // The stored offset and the z of the parts change together. If one moved without the other,
    // the next update_heights would work out a wrong difference. All parts move by the same
    // amount, so depth differences between modules remain.
    m_depth_offset += amount;
    for (module* m : get_modules()) {
        vector3<int> p = m->get_position();
        p.z += amount;
        m->set_position(p);
    }
    for (module_side* side : m_sides) {
        vector3<int> p = side->get_position();
        p.z += amount;
        side->set_position(p);
    }
}

void walled_interior::update_heights()
{
    // What changes here for the run is its depth position, not its height. The shift is the needed
    // space less the offset already applied: from 0 to 100 the parts move by 100, and a second
    // call with nothing changed moves them by 0.
    const int n = get_max_backpanel_space(true);
    // The corners re-apply their size: an unchanged size would not reach
    // their shift depths through set_size.
    for (corner_module* c : {get_left_corner(), get_right_corner()}) {
        if (c) {
            c->on_set_size(c->get_size(), c->get_size());
        }
    }
    shift_depth(n - m_depth_offset);
}

int walled_interior::get_depth_offset() const
{
    return m_depth_offset;
}

bool walled_interior::has_caps() const
{
    return m_caps;
}

void walled_interior::set_caps(bool value)
{
    m_caps = value;
}

bool walled_interior::has_plinth_at_front() const
{
    return m_plinth_at_front;
}

bool walled_interior::is_grooved_side(int end) const
{
    // Values other than 0 and 1 name no end and answer false.
    return end == 0 ? m_grooved_left : end == 1 ? m_grooved_right : false;
}

// ---- Environment check ----

void walled_interior::calc_env_dependencies()
{
    object_space* space = get_object_space();
    // The work left over from loading waits until the space has finished reading. Both flags are
    // removed first, since update_heights covers the depth shift as well and it would otherwise
    // run twice.
    if (get_flag(reposition_flag) && space && !space->is_reading_from_xml()) {
        remove_flag(reposition_flag);
        remove_flag(depth_shift_flag);
        update_heights();
        relayout_modules();
    }
    if (get_flag(depth_shift_flag)) {
        remove_flag(depth_shift_flag);
        update_heights();
    }
    update_drawer_style();
    // Clears the earlier error, so the height test at the end decides afresh and a run that fits
    // again loses its message.
    reset_error_state();
    if (get_child_objects().empty()) {
        mark_for_delete(true);
        return;
    }
    // A lone side that joins nothing, neither a module nor a corner, is no longer a run. A side
    // that still has a neighbour keeps the run alive.
    if (get_child_objects().size() == 1 && m_sides.size() == 1 && !m_sides.front()->get_left_module() &&
        !m_sides.front()->get_right_module()) {
        delete_child(m_sides.front());
        mark_for_delete(true);
        return;
    }
    // Only a run above the standard height is reported; one of exactly that height passes.
    if (get_standard_height(this, true) < get_height()) {
        set_error_state(1);
        set_error_msg_id("ERR_OBJECT_TOO_HIGH");
    }
}

// ---- Corner pairing ----

bool walled_interior::limits_free_floor_of(const object& placed) const
{
    const auto* run = dynamic_cast<const walled_interior*>(&placed);
    // Only another run of exactly the same class with the same policy object can be an exception.
    // The run itself, other kinds of objects and runs of another line limit the floor as usual.
    if (!run || run == this || typeid(*run) != typeid(*this) || run->get_interior_info() != get_interior_info()) {
        return true;
    }
    // The difference is rounded to whole degrees and brought into 0 to 359, because the remainder
    // of a negative number is negative: -90 becomes 270. Runs at a right angle do not limit each
    // other, which leaves room for them to meet at a corner.
    const long turn = ((std::lround(run->get_rotation() - get_rotation()) % 360) + 360) % 360;
    return turn != 90 && turn != 270;
}

bool walled_interior::find_corner_pair(walled_interior* a, walled_interior* b, walled_interior*& first,
                                       walled_interior*& second)
{
    if (!a || !b) {
        return false;
    }
    // The order is decided in b's own frame, from where a's origin lies in it. On false the two
    // output pointers are left untouched.
    const vector3<int> origin_in_b = b->world_to_local(a->local_to_world(vector3<int>(0, 0, 0)));
    switch (find_corner_order(a->get_rotation(), b->get_rotation(), origin_in_b.x, origin_in_b.z, b->get_width())) {
    case corner_order::a_first:
        first = a;
        second = b;
        return true;
    case corner_order::b_first:
        first = b;
        second = a;
        return true;
    case corner_order::none:
        break;
    }
    return false;
}

} // namespace zel

// ---- Corner joins ----

namespace zel {

namespace {

// The modules of a run as values for the trimming rules.
std::vector<trimmed_module> trimmed_modules_of(const walled_interior& run)
{
    // The result has one entry for each module in the same order. apply_trim pairs values and
    // modules by index, so no module may be added or removed between the two calls.
    std::vector<trimmed_module> values;
    for (const module* m : run.get_modules()) {
        trimmed_module v;
        v.x = m->get_position().x;
        v.width = m->get_width();
        v.origin_left = m->get_inner_origin(0).x;
        v.origin_right = m->get_inner_origin(1).x;
        const interior_info* policy = m->get_interior_info();
        v.min_width = policy ? policy->get_min_width(m) : 0;
        v.corner = dynamic_cast<const corner_module*>(m) != nullptr;
        v.corner_min = policy ? std::min(policy->get_corner_width_type0(), policy->get_corner_width_type1()) : 0;
        v.depth = m->get_depth();
        values.push_back(v);
    }
    return values;
}

// Applies trimmed widths to a run: removed modules go with their side
// towards the corner (the right side before it, the left side after it).
void apply_trim(walled_interior& run, const std::vector<trimmed_module>& values, bool before_corner)
{
    // The list is taken before anything is removed, so the index still matches the values after a
    // module has gone.
    const std::vector<module*> modules = run.get_modules();
    for (std::size_t i = 0; i < modules.size() && i < values.size(); ++i) {
        auto* m = dynamic_cast<walled_module*>(modules[i]);
        if (!m) {
            continue;
        }
        if (values[i].removed) {
            // The side towards the corner goes with the module, so the side on its other edge
            // remains and closes the run at its new end.
            module_side* side = before_corner ? m->get_right_side() : m->get_left_side();
            // The neighbours are linked past the module first, as its own links are no longer
            // available once it has been removed.
            if (module* left = m->get_left_module()) {
                left->set_right_module(m->get_right_module());
            }
            if (module* right = m->get_right_module()) {
                right->set_left_module(m->get_left_module());
            }
            if (side) {
                run.remove_side(side);
            }
            run.remove_module(m);
            continue;
        }
        if (m->get_width() != values[i].width) {
            m->set_width(values[i].width);
        }
    }
}

// Moves a run along its own x so that its origin comes onto the given point's x.
void move_along_x_to(object* o, const vector3<int>& world_point)
{
    // The x of the point in the object's own frame is exactly the distance still to go. Any offset
    // across the run is ignored, so the run stays on its line.
    const int dx = o->world_to_local(world_point).x;
    if (dx != 0) {
        move_passively(o, dx);
    }
}

// The corner's policy (the left run's when the corner has none) with the
// height raster flag shared by the runs and the corner; null when there is none.
const interior_info* prepare_corner(walled_interior* left, walled_interior* right, corner_module* corner)
{
    if (!left || !right || !corner || !left->get_object_space()) {
        return nullptr;
    }
    const interior_info* policy = corner->get_interior_info();
    // A corner without a policy keeps the left run's from here on. Null means that the join cannot
    // go ahead, and both callers then stop before they change a run.
    if (!policy) {
        policy = left->get_interior_info();
        corner->set_interior_info(policy);
    }
    if (!policy) {
        return nullptr;
    }
    // One run off the height raster is enough to put all three off it, so that get_standard_height
    // applies the same clearance to both runs. If neither is, the corner loses a flag left from
    // before.
    if (left->get_flag(not_on_raster_flag) || right->get_flag(not_on_raster_flag)) {
        for (object* o : std::initializer_list<object*>{left, right, corner}) {
            o->set_flag(not_on_raster_flag);
        }
    } else {
        corner->remove_flag(not_on_raster_flag);
    }
    return policy;
}

// Makes room for the legs in both runs, places the corner between them and links the three.
void join_with_legs(walled_interior* left, walled_interior* right, corner_module* corner,
                    const interior_info* policy, corner_legs legs, int test_leg_right, int allowance)
{
    object_space* space = left->get_object_space();
    const int t = policy->get_side_thickness();
    const int min_width = policy->get_min_width(nullptr);
    const int corner_width = policy->get_corner_width_type1();

    // Along the left run: its modules make room for the leg at its right end.
    const corner_leg leg_left =
        fit_corner_leg(legs.along_left, legs.along_left, left->get_width(), t, min_width, corner_width, allowance);
    module_side* left_end_side = left->get_sides().empty() ? nullptr : left->get_sides().back();
    walled_module* left_neighbour = left_end_side ? left_end_side->get_left_module() : nullptr;
    // In this case the corner connects to the side at the run's far end and to whatever stands
    // beyond it, for example another corner. That side survives the trimming, which removes
    // modules together with their right side.
    if (leg_left.takes_end_side && !left->get_sides().empty()) {
        left_end_side = left->get_sides().front();
        left_neighbour = left_end_side->get_left_module();
    }
    if (!corner->get_object_space()) {
        space->add_object(corner);
    }
    std::vector<trimmed_module> values = trimmed_modules_of(*left);
    // The leg takes its length away from the right end of the left run. The trim changes only the
    // values; apply_trim carries them over to the modules, and the returned shift moves the run's
    // origin.
    const int shift = trim_before_corner(values, left->get_width(), leg_left.length, t);
    apply_trim(*left, values, true);
    if (shift != 0) {
        move_passively(left, -shift);
    }
    left->relayout_modules();

    // Along the right run: its modules make room for the leg at its left end.
    const corner_leg leg_right =
        fit_corner_leg(legs.along_right, test_leg_right, right->get_width(), t, min_width, corner_width, allowance);
    module_side* right_end_side = right->get_sides().empty() ? nullptr : right->get_sides().front();
    walled_module* right_neighbour = right_end_side ? right_end_side->get_right_module() : nullptr;
    if (leg_right.takes_end_side && !right->get_sides().empty()) {
        right_end_side = right->get_sides().back();
        right_neighbour = right_end_side->get_right_module();
    }
    values = trimmed_modules_of(*right);
    trim_after_corner(values, leg_right.length, t, policy->get_max_width(left));
    apply_trim(*right, values, false);
    right->relayout_modules();
    // Trimming may have deleted the end side found earlier, so the side and its neighbour are
    // looked up again on both runs. Using the earlier pointers here could reach a deleted side.
    if (!leg_left.takes_end_side) {
        left_end_side = left->get_sides().empty() ? nullptr : left->get_sides().back();
        left_neighbour = left_end_side ? left_end_side->get_left_module() : nullptr;
    }
    if (!leg_right.takes_end_side) {
        right_end_side = right->get_sides().empty() ? nullptr : right->get_sides().front();
        right_neighbour = right_end_side ? right_end_side->get_right_module() : nullptr;
    }

    // The corner stands in the right run's frame: x at the left run's origin,
    // z at the right run's origin, on the floor offset.
    const bool caps = left->has_caps();
    const int floor_offset = caps ? policy->get_height_allowance(left) : 0;
    corner->set_rotation(right->get_rotation());
    const vector3<int> left_origin = left->get_position();
    const vector3<int> right_origin = right->get_position();
    // The corner is put at the origin first, so that both run origins are measured in its rotation
    // alone. For an unturned right run, a left origin of x 1000, z 5000 and a right origin of x
    // 3000, z 200 put the corner at x 1000, z 200.
    corner->set_position(vector3<int>(0, 0, 0));
    const vector3<int> a = corner->world_to_local(left_origin);
    const vector3<int> b = corner->world_to_local(right_origin);
    corner->set_position(corner->local_to_world(vector3<int>(a.x, 0, b.z)) + vector3<int>(0, floor_offset, 0));

    // Heights: the lower run sets the corner's, unless the line fits runs to the room.
    int h = std::min(left->get_height(), right->get_height());
    // For 24000 and 23000 the corner normally follows 23000 and the taller run is lowered to it.
    // If the policy fits runs to the room, the corner follows 24000 and neither run is resized.
    if (policy->fits_to_room_height()) {
        h = std::max(left->get_height(), right->get_height());
    } else {
        for (walled_interior* run : {left, right}) {
            if (run->get_height() != h) {
                vector3<int> size = run->get_size();
                size.y = h;
                run->set_size(size);
            }
        }
    }
    // The corner lies in the right run's direction, so the leg along that run is its width and the
    // leg along the left run its depth. The size must be set before the right run is moved,
    // because its new start is read from the corner's width.
    corner->set_size(vector3<int>(leg_right.length, h - floor_offset, leg_left.length));
    corner->set_left_depth(left->get_depth());
    corner->set_right_depth(right->get_depth());

    // The right run starts where the corner's leg along it ends.
    move_along_x_to(right, corner->local_to_world(vector3<int>(corner->get_width() - allowance, 0, 0)));
    right->relayout_modules();

    // Links go both ways and to modules as well as sides. get_left_corner and get_right_corner
    // find the corner through the end side's link, so without it the runs would not count the
    // corner in their depth or take it along when moved.
    if (left_neighbour) {
        corner->set_raster_variant(left_neighbour->get_raster_variant());
        corner->set_left_module(left_neighbour);
        left_neighbour->set_right_module(corner);
    }
    if (left_end_side) {
        left_end_side->set_right_module(corner);
        corner->set_left_side(left_end_side);
    }
    if (right_neighbour) {
        corner->set_right_module(right_neighbour);
        right_neighbour->set_left_module(corner);
    }
    if (right_end_side) {
        right_end_side->set_left_module(corner);
        corner->set_right_side(right_end_side);
    }
    // The new corner's own parts for the room's height, and its back panel
    // as the modules beside it have theirs.
    if (corner->get_child_objects().empty()) {
        corner->build_corner_filling(space->get_height());
        corner->set_extended_corner_side(left_neighbour && left_neighbour->has_back_panel(),
                                         right_neighbour && right_neighbour->has_back_panel());
    }
    // This comes last because the depth space of both runs now includes the corner, which is
    // reachable only through the links set above.
    left->update_heights();
    right->update_heights();
}

} // namespace

void join_at_corner(walled_interior* left, walled_interior* right, corner_module* corner)
{
    const interior_info* policy = prepare_corner(left, right, corner);
    if (!policy) {
        return;
    }
    // Both legs get the smaller of the two corner widths, and the right run's outer allowance is
    // kept. The corner type plays no part in the legs here, unlike in join_at_corner_by_type.
    const int leg = std::min(policy->get_corner_width_type0(), policy->get_corner_width_type1());
    join_with_legs(left, right, corner, policy, {leg, leg}, leg, policy->get_outer_allowance(right));
}

// The legs follow the corner type, the corner depth and the runs' depth
// offsets; no outer allowance is kept.
void join_at_corner_by_type(walled_interior* left, walled_interior* right, corner_module* corner)
{
    const interior_info* policy = prepare_corner(left, right, corner);
    if (!policy) {
        return;
    }
    typed_corner_input in;
    in.type = corner->get_corner_type();
    in.min_corner_width = std::min(policy->get_corner_width_type0(), policy->get_corner_width_type1());
    in.corner_depth = policy->get_corner_depth();
    in.backpanel_margin = std::max(policy->get_backpanel_profile_size(), policy->get_backpanel_inset());
    in.outer_side_thickness = policy->get_outer_side_thickness();
    const std::vector<module*> left_modules = left->get_modules();
    const std::vector<module*> right_modules = right->get_modules();
    // The two modules that meet at the corner are asked, the last of the left run and the first of
    // the right run. A run without modules counts as having no back panel there.
    in.left_last_has_backpanel = !left_modules.empty() && left_modules.back()->has_back_panel();
    in.right_first_has_backpanel = !right_modules.empty() && right_modules.front()->has_back_panel();
    in.left_depth_offset = left->get_depth_offset();
    in.right_depth_offset = right->get_depth_offset();
    in.left_depth = left->get_depth();
    in.right_depth = right->get_depth();
    const corner_legs legs = typed_corner_legs(in);
    join_with_legs(left, right, corner, policy, legs, legs.along_right, 0);
}
} // namespace zel
