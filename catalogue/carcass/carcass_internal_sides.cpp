// The upright boards inside a module: the internal side that divides it into
// compartments, and the distancing side that pushes drawers aside.
#include "catalogue/carcass/carcass_parts.h"

#include "catalogue/base/measure_obj.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"

#include <algorithm>

namespace zel {

namespace {

// Builds two upright boards for a walled module and fits each to the module's interior policy and
// shelves. The internal side takes its place from the free widths on both sides of it and its
// height from the policy's snapping, both when placed and when changed later. The distancing side
// is fitted only while being placed: it goes to one end of the module, between the shelves below
// and above. Its position has to be settled before its size, because the size looks up the shelves
// from that position. Drawer moves are planned in full first, then carried out once the board is
// placed.
constexpr char upright_between_shelf_key[] = "between_shelf";
const graphics::color upright_wood(244, 220, 186);
// The ghost's size where it meets no walled module.
const vector3<int> upright_outside_size(250, 10000, 3000);
// The distancing side keeps this far behind the module's front.
constexpr int distancing_front_gap = 10;
// Its depth for the order is this much more.
constexpr int distancing_order_depth_extra = 110;

// The four bands of an internal side in the order 100, 300, 200, 400.
std::vector<edge_band*> upright_bands(edge_band& front, edge_band& back, edge_band& top, edge_band& bottom)
{
    // These point into the board's own members, so the list must not outlive the board.
    return {&front, &back, &top, &bottom};
}

// What a distancing side placed in a module pushes: the drawers it meets
// and the internal sides touching them, each with its move along x.
struct distancing_push
{
    // Children of the module, not owned here. The number is an offset to add to the current x, not
    // a target position.
    std::vector<std::pair<drawer*, int>> drawers;
    std::vector<std::pair<module_internal_side*, int>> uprights;
};

// Each drawer of the module that the box meets (touching counts) moves by the
// box's width away from it: rightwards when the box starts left of the
// drawer's middle (D-760); an internal side touching the drawer on that side
// moves with it. False when a moved part would leave the module.
bool plan_distancing_push(const carcass_module& m, const vector3<int>& position, const vector3<int>& size,
                          distancing_push& push)
{
    const int inner = m.get_internal_width();
    std::vector<module_internal_side*> uprights;
    for (object* child : m.get_child_objects()) {
        if (auto* d = dynamic_cast<drawer*>(child)) {
            const vector3<int> p = d->get_position();
            const vector3<int> s = d->get_size();
            // Only x and y are compared, so a drawer counts as met whatever its depth. The
            // comparisons are inclusive, which catches a drawer whose edge merely lies on the
            // box's edge.
            if (p.x <= position.x + size.x && position.x <= p.x + s.x && p.y <= position.y + size.y &&
                position.y <= p.y + s.y) {
                // With a box 190 wide and a drawer at 100 of width 6000, the middle is 3100: a box
                // starting at 0 pushes the drawer by 190, one starting at 6000 pushes it by -190.
                push.drawers.emplace_back(d, position.x < p.x + s.x / 2 ? size.x : -size.x);
            }
        } else if (auto* upright = dynamic_cast<module_internal_side*>(child)) {
            // Collected now and matched later, since an internal side may come before the drawer
            // it touches in the child list.
            uprights.push_back(upright);
        }
    }
    // Both limits are inclusive: a part may end flush with either end of the internal width.
    const auto inside = [inner](int left, int right) { return left >= 0 && right <= inner; };
    for (const auto& [d, dx] : push.drawers) {
        const int left = d->get_position().x;
        const int right = left + d->get_width();
        if (!inside(left + dx, right + dx)) {
            // The plan is part filled at this point, so a caller must drop it when the result is
            // false.
            return false;
        }
        for (module_internal_side* upright : uprights) {
            const int x = upright->get_position().x;
            // The touch test is exact and uses positions from before any move. A drawer from 100
            // to 6100 pushed right takes along an internal side at 6100, but not one at 6101.
            const bool touches = dx > 0 ? x == right : x + upright->get_width() == left;
            const bool listed = std::any_of(push.uprights.begin(), push.uprights.end(),
                                            [upright](const auto& entry) { return entry.first == upright; });
            // An internal side touched by two pushed drawers is listed once, with the move of the
            // first, so it isn't shifted twice.
            if (!touches || listed) {
                continue;
            }
            if (!inside(x + dx, x + upright->get_width() + dx)) {
                return false;
            }
            push.uprights.emplace_back(upright, dx);
        }
    }
    return true;
}

} // namespace

// ---- Internal side ----

module_internal_side::module_internal_side(translation_repository* repository)
    : interior_object(repository),
      m_front_band(edge_band::side_front, edge_band::type_pvc, false, true, false, false),
      m_back_band(edge_band::side_back, edge_band::type_none, true, true, false, false),
      m_top_band(edge_band::side_top, edge_band::type_none, true, true, false, false),
      m_bottom_band(edge_band::side_bottom, edge_band::type_none, true, true, false, false)
{
    for (edge_band* b : upright_bands(m_front_band, m_back_band, m_top_band, m_bottom_band)) {
        b->set_owner(this, {});
    }
    m_body.set_name("module_internal_side");
    m_body.set_brush(graphics::brush(upright_wood));
    set_id("module_internal_side");
    set_size({30, 23490, 4300});
    // Only x can be dragged and only height and depth resized; the thickness comes from the policy
    // in adapt_internal_side_size.
    set_move_axes(vector3b(true, false, false));
    set_resize_axes(vector3b(false, true, true));
}

module_internal_side::module_internal_side(const module_internal_side& other)
    : interior_object(other), m_body(other.m_body), m_between_shelf(other.m_between_shelf),
      m_front_band(other.m_front_band), m_back_band(other.m_back_band), m_top_band(other.m_top_band),
      m_bottom_band(other.m_bottom_band)
{
    // Whatever owner the copied bands carry, they must refer to this new board and not to the one
    // it was copied from.
    for (edge_band* b : upright_bands(m_front_band, m_back_band, m_top_band, m_bottom_band)) {
        b->set_owner(this, {});
    }
}

object* module_internal_side::do_clone() const
{
    return new module_internal_side(*this);
}

std::string module_internal_side::class_id() const
{
    return qrv_module_internal_side;
}

// Both the position and the height calculation use this level, so the board's foot and its height
// stay in step.
int module_internal_side::get_bottom_level(const object*) const
{
    return 0;
}

edge_band* module_internal_side::band(int code)
{
    return side_board_bands{&m_front_band, &m_back_band, &m_top_band, &m_bottom_band}.of(code);
}

// Returns a copy, so changing it leaves the board as it was; set_edge_band_type is the way to
// change a band. A code without a band yields a default one.
edge_band module_internal_side::get_edge_band(int code) const
{
    const edge_band* b = const_cast<module_internal_side*>(this)->band(code);
    return b ? *b : edge_band();
}

bool module_internal_side::set_edge_band_type(int code, int type)
{
    return side_board_bands{&m_front_band, &m_back_band, &m_top_band, &m_bottom_band}.set_type(code, type);
}

void module_internal_side::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_body.set_size(vector3<double>(get_size()));
    set_need_prim_update();
}

void module_internal_side::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
}

void module_internal_side::on_set_color(const refcount_ptr<object_color>& old_color,
                                        const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_body, new_color, false);
}

void module_internal_side::do_read_from_xml(const xml::tag& element, const version& application,
                                            const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // This flag has to survive saving, because it decides whether the height is shortened and
    // which display name is used.
    m_between_shelf = read_bool_value(element, upright_between_shelf_key, false);
    for (edge_band* b : upright_bands(m_front_band, m_back_band, m_top_band, m_bottom_band)) {
        b->read_from_xml(element);
    }
}

void module_internal_side::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, upright_between_shelf_key, m_between_shelf);
    // upright_bands takes non-const references, so this const method lists the bands itself, in
    // the same order as the reader.
    for (const edge_band* b : {&m_front_band, &m_back_band, &m_top_band, &m_bottom_band}) {
        b->write_to_xml(element);
    }
}

std::string module_internal_side::get_display_name() const
{
    return get_interior_info_name() + " " +
           carcass_text(*this, m_between_shelf ? "ODN_MODULE_SIDE" : "ODN_MODULE_SIDE_UNDER_SHELF");
}

std::string module_internal_side::get_qtx_group_code() const
{
    return "I001";
}

drag_handler* module_internal_side::get_drag_handler(const vector3<double>&)
{
    return get_module_internal_side_drag();
}

std::string module_internal_side::get_article_code() const
{
    return carcass_article_code(*this);
}

// Keeps at least the policy's minimum width free on both sides of the board. Without a module or a
// policy the position passes unchanged. When the module is too narrow the result is false, with y
// and z already written but x untouched.
bool module_internal_side::adapt_internal_side_position(sized_object*, vector3<int>& position, carcass_module* m)
{
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return true;
    }
    // Must agree with the depth in adapt_internal_side_size: a board starting in front of the
    // back-panel space is also shorter by that space.
    position.z = policy->depth_excludes_backpanel() ? 0 : m->get_backpanel_space();
    position.y = get_bottom_level(m);
    const int min_width = policy->get_min_width(m);
    const int inner = m->get_internal_width();
    const int t = policy->get_side_thickness();
    if (inner < 2 * min_width + t) {
        return false;
    }
    // With an internal width of 10000, a minimum of 1500 and a thickness of 190, x is held within
    // 1500 to 8310. The check above guarantees that the lower limit doesn't exceed the upper one.
    position.x = std::min(std::max(min_width, position.x), inner - min_width - t);
    return true;
}

// Works out all three dimensions from the module and policy. The height is not taken as given: the
// board's upper end is converted to a raster level, snapped, and converted back. The foot is read
// from the sized object, which during placing is the object passed in, while the between-shelf
// flag is this board's own.
bool module_internal_side::adapt_internal_side_size(sized_object* sized, vector3<int>& size, carcass_module* m)
{
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return true;
    }
    size.z = m->get_depth() - policy->get_front_inset() -
             (policy->depth_excludes_backpanel() ? 0 : m->get_backpanel_space());
    size.x = policy->get_side_thickness();
    const int board = policy->get_default_thickness(nullptr, m);
    // The distance between the snapped level and the board's upper end. It is subtracted before
    // snapping and added back after. With a board of 190, a raster offset of 95 and a level
    // snapped to 19840, the height from level 0 is 19935; when shortened it is 19745, one board
    // thickness less.
    int off = board - policy->get_raster_offset(this, m);
    if (policy->shortens_internal_sides() && !m_between_shelf) {
        off -= board;
    }
    const int low = policy->get_min_height(this);
    int top = sized->get_position().y + size.y - off;
    int snapped = top;
    if (policy->snap_part_position(top, snapped, low, m->get_height(), m, 0)) {
        top = snapped;
    } else {
        // If no snap position is found, a level below the minimum rises to the minimum; any other
        // goes to the module's full height.
        top = top < low ? low : m->get_height();
    }
    size.y = top + off - get_bottom_level(m);
    return true;
}

// The base class may refuse first; only then is the module consulted. A board outside a module
// keeps what the base accepted.
bool module_internal_side::adapt_position(vector3<int>& position, int step)
{
    if (!interior_object::adapt_position(position, step)) {
        return false;
    }
    carcass_module* m = carcass_module_of(*this);
    return !m || adapt_internal_side_position(this, position, m);
}

bool module_internal_side::adapt_size(vector3<int>& size)
{
    carcass_module* m = carcass_module_of(*this);
    return !m || adapt_internal_side_size(this, size, m);
}

// Beyond the clamping used for later moves, placing also snaps x to a set of preferred positions.
// A reference that isn't a walled module is refused.
bool module_internal_side::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m || !adapt_internal_side_position(placed, position, m)) {
        return false;
    }
    const interior_info* policy = m->get_interior_info();
    // The call above also succeeds without a policy, so this has to be checked again before the
    // policy is used.
    if (!policy) {
        return true;
    }
    const int min_width = policy->get_min_width(m);
    const int inner = m->get_internal_width();
    const int t = policy->get_side_thickness();
    if (inner < 2 * min_width + t) {
        return false;
    }
    std::vector<int> candidates{min_width, inner - min_width - t};
    for (int s : policy->get_standard_widths()) {
        // A standard width is offered only if the compartment left over on the other side still
        // has the minimum width.
        if (s + t < inner && s >= min_width && inner - s - t >= min_width) {
            candidates.push_back(s);
            // The mirrored position gives the right-hand compartment the standard width. With an
            // internal width of 10000, a thickness of 190 and a standard width of 4000, the
            // candidates are 4000 and 5810.
            candidates.push_back(inner - s - t);
        }
    }
    std::sort(candidates.begin(), candidates.end());
    measure_obj allowed;
    for (int c : candidates) {
        allowed.add_value(c);
    }
    // Starts as the clamped position, so that value remains if snapping writes nothing.
    int x = position.x;
    allowed.snap(position.x, x);
    position.x = x;
    return true;
}

bool module_internal_side::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        // The ghost still gets a visible size here, although the placement is refused.
        size = upright_outside_size;
        return false;
    }
    return adapt_internal_side_size(placed, size, m);
}

// ---- Distancing side ----

distancing_side::distancing_side(translation_repository* repository) : interior_object(repository)
{
    m_body.set_name("distancing_side");
    m_body.set_brush(graphics::brush(upright_wood));
    set_id("distancing_side");
    set_size({30, 23490, 4300});
    set_move_axes(vector3b(true, false, false));
    set_resize_axes(vector3b(false, true, true));
}

object* distancing_side::do_clone() const
{
    return new distancing_side(*this);
}

std::string distancing_side::class_id() const
{
    return qrv_distancing_side;
}

bool distancing_side::adapt_color(refcount_ptr<object_color>& color)
{
    // The offered colour is replaced by the class's default one, so a choice made elsewhere has no
    // effect on this board.
    color = get_default_color(qrv_distancing_side);
    return true;
}

void distancing_side::on_set_color(const refcount_ptr<object_color>& old_color,
                                   const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    // With a null colour the body keeps its previous brush.
    if (new_color) {
        m_body.set_brush(graphics::brush(new_color->get_draw_color()));
    }
}

void distancing_side::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_body.set_size(vector3<double>(get_size()));
    set_need_prim_update();
}

void distancing_side::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
}

std::string distancing_side::get_display_name() const
{
    return get_interior_info_name() + " " + carcass_text(*this, "ODN_DISTANCING_SIDE");
}

void distancing_side::calc_env_dependencies() {}

// Accepts any size as it is; the fitting happens in adapt_placing_size. adapt_position does
// likewise.
bool distancing_side::adapt_size(vector3<int>&)
{
    return true;
}

bool distancing_side::adapt_position(vector3<int>&, int)
{
    return true;
}

int distancing_side::get_depth_type() const
{
    // Affects only the reported value, not the board's geometry: a depth of 5000 is reported as
    // 5110.
    return get_depth() + distancing_order_depth_extra;
}

std::string distancing_side::get_article_code() const
{
    return carcass_article_code(*this);
}

bool distancing_side::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!m) {
        return false;
    }
    const int t = policy ? policy->get_default_thickness(this, m) : 0;
    // The board goes to one end or the other, never in between; a position exactly at half the
    // width goes to 0. This must come before the shelf lookup, which depends on the point's x.
    position.x = position.x > m->get_width() / 2 ? m->get_width() - t : 0;
    const shelf* below = m->find_shelf_at(position);
    if (!below) {
        return false;
    }
    // The board stands on the upper face of the shelf below and starts at that shelf's z.
    position.y = below->get_position().y + below->get_height();
    position.z = below->get_position().z;
    return true;
}

// Expects the placed object to have its adapted position already. A shelf is needed both below and
// above; otherwise the result is false, with the thickness already written.
bool distancing_side::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        size = upright_outside_size;
        return false;
    }
    const interior_info* policy = m->get_interior_info();
    const vector3<int> at = placed->get_position();
    size.x = policy ? policy->get_default_thickness(this, m) : size.x;
    const shelf* above = m->find_shelf_at_position(at);
    const shelf* below = m->find_shelf_at(at);
    if (!above || !below) {
        return false;
    }
    // The clear height between the two shelves: with the lower one at 2000 and 190 high and the
    // upper one at 8000, it is 5810.
    size.y = above->get_position().y - below->get_position().y - below->get_height();
    size.z = m->get_depth() - m->get_backpanel_space() - (policy ? policy->get_front_inset() : 0) - distancing_front_gap;
    distancing_push push;
    // A trial run that moves nothing: the plan is discarded, and only whether the drawers could
    // make way counts.
    return plan_distancing_push(*m, at, size, push);
}

object* distancing_side::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> at = position;
    vector3<int> extent = size;
    // Done first so that the base class and the drawer test work with a box of positive extent.
    correct_for_negative_size(at, extent, this);
    interior_object::place(at, extent);
    // Uses the position and size as stored after placing, not the arguments. If the drawers can't
    // make way, the board is marked for deletion, yet it is still returned, so a caller can't tell
    // failure from the pointer.
    if (!push_aside_drawers(get_position(), get_size())) {
        mark_for_delete(true);
    }
    return this;
}

// All or nothing: the whole plan is checked before the first move, so a refusal leaves drawers and
// internal sides where they were. Outside a module there is nothing to push and the result is
// true.
bool distancing_side::push_aside_drawers(const vector3<int>& position, const vector3<int>& size)
{
    carcass_module* m = carcass_module_of(*this);
    if (!m) {
        return true;
    }
    distancing_push push;
    if (!plan_distancing_push(*m, position, size, push)) {
        return false;
    }
    for (const auto& [d, dx] : push.drawers) {
        d->set_position(d->get_position() + vector3<int>(dx, 0, 0));
    }
    for (const auto& [upright, dx] : push.uprights) {
        // Goes through the module instead of setting the position directly, so that the parts
        // beside the internal side follow.
        m->move_internal_side(upright, upright->get_position() + vector3<int>(dx, 0, 0));
    }
    return true;
}

} // namespace zel
