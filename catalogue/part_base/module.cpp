// The module base: neighbour and back-panel links by id, the cross marker of
// non-standard widths, the height rules and the resize step.
#include "catalogue/part_base/module.h"

#include "catalogue/part_base/interior.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/debug.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <unordered_set>

namespace zel {

namespace {

// These keys are shared by do_read_from_xml and do_write_to_xml. Renaming one makes designs
// already saved fall back to the default for that value.
constexpr char left_module_key[] = "left_module";
constexpr char right_module_key[] = "right_module";
constexpr char back_panel_key[] = "back_panel";
constexpr char raster_variant_key[] = "raster_variant";
constexpr char raster_switch_height_key[] = "raster_switch_height";

// The cross above a module of non-standard width: half the length of its
// diagonals in every axis, and its height above the module's top.
constexpr double marker_half_size = 150.0;
constexpr double marker_lift = 500.0;
// How deep the back plane that picking finds is.
constexpr double pick_back_depth = 10.0;

// The ids of the children not marked for deletion, in id order, drawer
// fronts apart from the other children.
void split_children_for_resize(const object& m, std::vector<std::string>& fronts, std::vector<std::string>& others)
{
    std::vector<const object*> children(m.child_objects_begin(), m.child_objects_end());
    std::sort(children.begin(), children.end(),
              [](const object* a, const object* b) { return a->get_id() < b->get_id(); });
    for (const object* child : children) {
        if (child->is_marked_for_delete()) {
            continue;
        }
        // A child that is no interior_object leaves part null and counts among the others.
        const auto* part = dynamic_cast<const interior_object*>(child);
        (part && part->is_variable_drawer_front() ? fronts : others).push_back(child->get_id());
    }
}

} // namespace

module::module(translation_repository* repository) : interior_object(repository) {}

// The ids of the neighbours are not copied: the neighbours name the source module, so a copy that
// took them over would claim places beside modules that do not link back to it.
module::module(const module& other)
    : interior_object(other), m_raster_variant(other.m_raster_variant),
      m_raster_switch_height(other.m_raster_switch_height), m_being_deleted(other.m_being_deleted),
      m_marker_lines(other.m_marker_lines), m_pick_back(other.m_pick_back), m_is_standard_width(other.m_is_standard_width),
      m_publishes_pick_back(other.m_publishes_pick_back)
{
    // The copied children are in place: the link names the copy's own back panel.
    for (object* child : get_child_objects()) {
        // Each child can be passed, as set_back_panel ignores null and parts that are no back
        // panel. With several back panels the last one visited is linked.
        set_back_panel(dynamic_cast<interior_object*>(child));
    }
}

module::~module()
{
    // Set before the interior is told, so the flag already holds while remove_module runs. The
    // parts of derived classes are destroyed by then: virtual calls on this module reach only the
    // versions of this class and its bases.
    m_being_deleted = true;
    if (auto* run = dynamic_cast<interior*>(get_parent())) {
        run->remove_module(this);
    }
}

// ---- Neighbours and back panel ----

module* module::find_module(const std::string& id) const
{
    // The id is resolved anew on each call, so a link to a module that has left the object space
    // answers null instead of a dangling pointer. Null also comes back outside an object space,
    // for an empty id and for an object that is no module; callers have to test for it.
    object_space* space = get_object_space();
    return space && !id.empty() ? dynamic_cast<module*>(space->find_object(id)) : nullptr;
}

module* module::get_left_module() const
{
    return find_module(m_left_module_id);
}

module* module::get_right_module() const
{
    return find_module(m_right_module_id);
}

void module::set_left_module(module* left)
{
    // Only this side of the link is set; the caller sets the other one, as align_to_left_neighbour
    // does. Null clears the link. The id is stored before the hook runs, so the hook can already
    // use get_left_module.
    m_left_module_id = left ? left->get_id() : std::string();
    on_left_module_set(left);
}

void module::set_right_module(module* right)
{
    m_right_module_id = right ? right->get_id() : std::string();
    on_right_module_set(right);
}

void module::on_left_module_set(module*) {}

void module::on_right_module_set(module*) {}

backpanel_base* module::get_back_panel() const
{
    // The link may name a child that is gone or is no back panel; both answer null here, so the id
    // itself says nothing about whether a panel exists.
    auto* part = m_back_panel_id.empty() ? nullptr : dynamic_cast<interior_object*>(get_child_object(m_back_panel_id));
    return part ? part->as_back_panel() : nullptr;
}

bool module::has_back_panel() const
{
    return get_back_panel() != nullptr;
}

void module::set_back_panel(interior_object* panel)
{
    // Null or a part of another kind leaves the link as it was, so this method cannot be used to
    // clear it.
    if (panel && panel->as_back_panel()) {
        m_back_panel_id = panel->get_id();
    }
}

int module::get_backpanel_space() const
{
    const interior_info* policy = get_interior_info();
    return policy && has_back_panel() ? policy->get_backpanel_space() : 0;
}

void module::align_to_left_neighbour(module* left)
{
    const vector3<int> inner = get_inner_origin(0);
    // The left edge goes to the neighbour's right edge plus the own left inner offset: a neighbour
    // at x 1000 with width 600 and an offset of 0 gives x 1600. The own z is kept.
    const vector3<int> position(left->get_position().x + left->get_width() + inner.x,
                                left->get_position().y + inner.y - left->get_inner_origin(1).y, get_position().z);
    set_position(position);
    // Both modules are linked, each to the other, as one setter alone would leave a one-sided
    // link.
    left->set_right_module(this);
    set_left_module(left);
}

void module::align_to_right_neighbour(module* right)
{
    const vector3<int> inner_left = get_inner_origin(0);
    const vector3<int> inner_right = get_inner_origin(1);
    const vector3<int> theirs = right->get_inner_origin(0);
    // Counted back from the neighbour's left edge: with the neighbour at x 2000, an own width of
    // 600 and a left offset of 20, the module stands at x 1380. Unlike on the left side, z follows
    // the neighbour too.
    const vector3<int> position(right->get_position().x - (get_width() + inner_left.x),
                                right->get_position().y + inner_right.y - theirs.y,
                                right->get_position().z + inner_right.z - theirs.z);
    set_position(position);
    right->set_left_module(this);
    set_right_module(right);
}

// The callers pass 0 for the left side and 1 for the right. The base module has no offset, so its
// neighbours stand edge to edge.
vector3<int> module::get_inner_origin(int) const
{
    return vector3<int>(0, 0, 0);
}

// ---- Width and marker ----

bool module::check_standard_width()
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        m_is_standard_width = true;
        return true;
    }
    const int width = get_width();
    int snapped = width;
    // The width counts as standard only when snapping leaves it unchanged: 600 snapped to 600 is
    // standard, 620 snapped to 600 is not and gets the marker.
    if (policy->snap_width(width, snapped, 0, width)) {
        m_is_standard_width = snapped == width;
    } else {
        // A line without standard widths takes any width.
        m_is_standard_width = policy->get_standard_widths().empty();
    }
    // do_publish reads the flag to decide on the marker, so the primitives have to be brought up
    // to date after it is set.
    set_need_prim_update();
    return m_is_standard_width;
}

void module::recalc_primitives()
{
    const vector3<int> size = get_size();
    // The line ends below are offsets from this centre. A module 600 wide, 2000 high and 560 deep
    // has its centre at (300, 2500, 280), so the cross spans the heights 2350 to 2650.
    const vector3<double> centre(size.x / 2.0, size.y + marker_lift, size.z / 2.0);
    const double e = marker_half_size;
    const vector3<double> ends[4][2] = {
        {{-e, -e, -e}, {e, e, e}},
        {{-e, e, e}, {e, -e, -e}},
        {{e, e, e}, {-e, -e, -e}},
        {{e, e, -e}, {-e, -e, e}},
    };
    // The table has four rows, so m_marker_lines must not hold more than four lines.
    for (std::size_t i = 0; i < m_marker_lines.size(); ++i) {
        m_marker_lines[i].set_position(centre);
        m_marker_lines[i][0] = ends[i][0];
        m_marker_lines[i][1] = ends[i][1];
    }
    m_pick_back.set_size(vector3<double>(size.x, size.y, pick_back_depth));
    m_pick_back.set_position(vector3<int>(0, 0, 0));
    interior_object::recalc_primitives();
}

void module::do_publish(unsigned flags)
{
    // The module draws nothing but the marker; its parts draw the cabinet.
    // Its back plane is there for picking: the module is found where it is
    // seen empty (D-1904), unless the module's carcass has a back board that
    // is found there (D-2400).
    quorvane_object::do_publish(flags);
    if (m_publishes_pick_back) {
        add_primitive(&m_pick_back, CATEGORY_PICK_ONLY | CATEGORY_ALL_VIEWS, flags);
    }
    if (!m_is_standard_width) {
        add_primitive(&m_marker_lines[0], CATEGORY_LINES, flags);
        add_primitive(&m_marker_lines[1], CATEGORY_LINES, flags);
    }
}

// ---- Model hooks ----

void module::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    interior_object::on_set_position(old_position, new_position);
    if (old_position != new_position) {
        set_size(get_size()); // the height follows the interior and the room at the new place
    }
}

bool module::adapt_size(vector3<int>& size)
{
    // Only the height is adapted; width and depth pass through as asked, and no size is refused.
    size.y = adapt_to_parent_interior(size);
    return true;
}

void module::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_object::on_set_size(old_size, new_size);
    // The calls below read the size from the module and not from the arguments, so the new size
    // must already be stored when this hook runs.
    resize_contents(old_size, new_size);
    check_standard_width();
    recalc_primitives();
}

bool module::accept(visitor& v, bool go_up)
{
    // The base class is tried only when visit_as answers false and go_up is set.
    return visit_as<module>(*this, v) || (go_up && interior_object::accept(v, go_up));
}

bool module::accept_object(object*)
{
    return false;
}

bool module::allow_delete(const vector3<double>&) const
{
    return false;
}

drag_handler* module::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

// ---- Design keys ----

void module::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // The links are only stored as ids here; on_xml_read checks them later, when neighbours can be
    // looked up.
    m_left_module_id = read_text_value(element, left_module_key, "");
    m_right_module_id = read_text_value(element, right_module_key, "");
    m_back_panel_id = read_text_value(element, back_panel_key, "");
    // Variants name a shelf distance of (variant + 12) raster steps.
    m_raster_variant = read_int_value(element, raster_variant_key, 0, -11, 99);
    // The lower bound of -11 on the variant above leaves a shelf distance of at least one raster
    // step (-11 + 12 = 1).
    m_raster_switch_height = read_int_value(element, raster_switch_height_key, 0, 0, 1000000);
}

void module::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    // The neighbours must be in the object space by now: a link whose module is not found is
    // passed over unchecked.
    check_neighbour_links();
    check_standard_width();
}

void module::check_neighbour_links()
{
    auto drop = [this](std::string& id, const char* key, const std::string& why) {
        get_debug().log(DEBUG_ERROR, xml_read_source::current() + ": module " + get_id() + ", key " + key + ": " +
                                         why + "; the link is dropped");
        id.clear();
    };
    for (const bool right : {false, true}) {
        std::string& id = right ? m_right_module_id : m_left_module_id;
        const char* key = right ? right_module_key : left_module_key;
        if (id.empty()) {
            continue;
        }
        if (id == get_id()) {
            drop(id, key, "the module names itself as its neighbour");
            continue;
        }
        const module* neighbour = find_module(id);
        if (!neighbour) {
            continue; // no module of that id: the link answers none
        }
        // A neighbour may leave the link back out, but not name another module.
        const std::string& back = right ? neighbour->m_left_module_id : neighbour->m_right_module_id;
        // If this module names B on its right while B names C on its left, this module's link is
        // dropped and B's stays.
        if (!back.empty() && back != get_id()) {
            drop(id, key, "its neighbour " + id + " names " + back + " as its neighbour on this side");
        }
    }
    // A ring through the right links: it stands only where runs join at corners.
    std::unordered_set<const module*> seen{this};
    bool corner = is_corner_module();
    module* last = this;
    // Follows the right links until they end, return to this module or repeat. For A, B, C and
    // back to A, checked from A, last ends as C. For A, B, C and back to B, the second B fails to
    // insert and the check stops; without the set the loop would not end.
    for (module* m = get_right_module(); m && m != this; m = m->get_right_module()) {
        if (!seen.insert(m).second) {
            return; // a loop that does not come back here: its own module breaks it
        }
        corner = corner || m->is_corner_module();
        last = m;
    }
    if (last != this && last->get_right_module() == this && !corner) {
        const std::string ring_end = last->get_id();
        std::string closing = ring_end; // the log names the link; the ring opens on both of its ends
        // drop clears the string it is given, here a copy, so this call only logs. The real links
        // are cleared below: the last module's right link, and the own left link only if it names
        // that module. In the example, A, B, C stays as an open row.
        drop(closing, left_module_key, "its neighbours form a ring back to it through " + ring_end);
        last->m_right_module_id.clear();
        if (m_left_module_id == ring_end) {
            m_left_module_id.clear();
        }
    }
}

void module::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, left_module_key, m_left_module_id);
    add_value(element, right_module_key, m_right_module_id);
    add_value(element, back_panel_key, m_back_panel_id);
    add_value(element, raster_variant_key, m_raster_variant);
    add_value(element, raster_switch_height_key, m_raster_switch_height);
}

// ---- Resize ----

void module::resize_contents(const vector3<int>& old_size, const vector3<int>& new_size)
{
    // Without a visitor the children are left as they are, and none is deleted.
    module_resize_visitor* v = get_resize_visitor();
    if (!v) {
        return;
    }
    // Both sizes must be set before the first visit, as fits_in_height and the visits work with
    // them.
    v->set_old_size(old_size);
    v->set_new_size(new_size);
    std::vector<std::string> fronts;
    std::vector<std::string> others;
    // The ids are gathered before the visits, so parts that a visit adds are not visited in the
    // same resize. Fronts go first.
    split_children_for_resize(*this, fronts, others);
    for (const std::vector<std::string>* ids : {&fronts, &others}) {
        for (const std::string& id : *ids) {
            if (object* child = get_child_object(id)) { // a visit may have removed it
                child->accept(*v, true);
            }
        }
    }
    // Fronts marked for deletion are left to their owners.
    for (const std::string& id : others) {
        // Deletion waits until all visits are over, so a visit can still find parts marked by an
        // earlier one. Children marked before the resize are not in the lists and stay.
        object* child = get_child_object(id);
        if (child && child->is_marked_for_delete()) {
            delete_child(child);
        }
    }
}

// ---- Heights ----

int module::adapt_to_parent_interior(const vector3<int>& size)
{
    object_space* space = get_object_space();
    auto* run = dynamic_cast<interior*>(get_parent());
    if (!space || !run) {
        return size.y;
    }
    const int y0 = run->get_position().y;
    // Both heights are raised by the interior's y, since the room limits count from the room's
    // zero; it is taken off again below. With y0 100, a wanted height of 2400 and an interior of
    // 2300, h is 2400; a room limit of 2350 then leaves 2250.
    int h = std::min(size.y + y0, run->get_height() + y0);
    const int left_x = -get_inner_origin(0).x;
    const int right_x = size.x + get_inner_origin(1).x;
    for (const int x : {left_x, right_x}) {
        for (const int z : {0, size.z}) {
            const vector3<int> floor_point = local_to_world(vector3<int>(x, 0, z));
            // Each corner's result goes into the next call, so the lowest limit under a sloping
            // ceiling holds for the whole module. The corners come from the module's present
            // position, so a move must be stored first.
            h = space->limit_height_at(floor_point.x, floor_point.z, h);
        }
    }
    h -= y0;
    if (const interior_info* policy = get_interior_info()) {
        int snapped = h;
        // Snapped after y0 is taken off, so the raster counts from the module's foot. If the
        // policy finds no position, the unsnapped height stands.
        if (policy->snap_part_position(h, snapped, 0, h, nullptr, 0)) {
            h = snapped;
        }
    }
    return h;
}

int module::get_max_height(int room_height) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return 0;
    }
    const int thickness = policy->get_default_thickness(nullptr, nullptr);
    int h = get_height();
    // The room counts only when the policy allows full room height and the module would not fit
    // below the ceiling. With room 2500, thickness 19, clearance 20 and a module height of 2490,
    // 2481 is less than 2490, so h becomes 2480 and, if the snap keeps it, the answer is 2461.
    if (policy->allows_full_room_height() && room_height - thickness < h) {
        h = room_height - policy->get_ceiling_clearance();
        int snapped = h;
        if (policy->snap_part_position(h, snapped, 0, h, nullptr, 0)) {
            h = snapped;
        }
    }
    return h - thickness;
}

bool module::snap_part_height(int& height, int) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return false;
    }
    // The policy is asked for the module's values; the part kind picks no other.
    const int offset = policy->get_raster_offset(nullptr, this);
    const int top = get_height() - policy->get_default_thickness(nullptr, this);
    int y = height;
    // Below the top board the height goes to the raster, less the offset: 700 snapped to 704 with
    // an offset of 32 gives 672. At or above it, the part is held at the top without the raster.
    if (y < top) {
        int snapped = y;
        if (!policy->snap_part_position(y, snapped, 0, get_height(), this, 0)) {
            return false;
        }
        y = snapped - offset;
    } else {
        y = top;
    }
    if (const object_space* space = get_object_space()) {
        // The cap comes after the snap, so a capped height need not lie on the raster.
        y = std::min(y, get_max_height(space->get_height()));
    }
    // The height is written even when it is negative and the answer is false; the earlier returns
    // leave it untouched. Callers should use it only after true.
    height = y;
    return y >= 0;
}

int module::query_info_value(int key) const
{
    const interior_info* policy = get_interior_info();
    return policy ? policy->query_module_value(this, key) : 0;
}

void module::on_contents_changed(int, int, const vector3<int>&) {}

void module::on_heights_changed() {}

void module::on_height_changed() {}

std::pair<bool, int> module::get_top_level() const
{
    return {false, -1};
}

std::pair<bool, int> module::get_bottom_level() const
{
    return {false, -1};
}

bool module::allows_filling_kind(int) const
{
    return true;
}

// ---- Resize visitor ----

void module_resize_visitor::set_old_size(const vector3<int>& size)
{
    m_old_size = size;
}

vector3<int> module_resize_visitor::get_old_size() const
{
    return m_old_size;
}

void module_resize_visitor::set_new_size(const vector3<int>& size)
{
    m_new_size = size;
}

vector3<int> module_resize_visitor::get_new_size() const
{
    return m_new_size;
}

object* module_resize_visitor::replace_part(sized_object* part)
{
    vector3<int> position = part->get_position();
    vector3<int> size = part->get_size();
    // The position is settled and set first, so the size is adapted with the part already at its
    // new place. If the size is then refused, the part stays moved but is marked for deletion, and
    // resize_contents removes it unless it is a drawer front.
    if (part->adapt_placing_position(part, position, m_module)) {
        part->set_position(position);
        if (part->adapt_placing_size(part, size, m_module)) {
            // The answer is whatever place returns, which the caller should use instead of
            // assuming it is the same part.
            return part->place(position, size);
        }
    }
    part->mark_for_delete(true);
    return nullptr;
}

bool module_resize_visitor::fits_in_height(const sized_object* part) const
{
    // A part that ends exactly at the new height fits: at height 2000, a part at y 1800 may be 200
    // high, but not 201.
    return m_new_size.y >= part->get_position().y + part->get_height();
}

} // namespace zel
