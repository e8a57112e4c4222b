// The clothes rod with its basic, lacquered and LED-lighted variants, and
// the corner rod.
#include "catalogue/fittings/fittings.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/fittings/shelf_lookups.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/fittings/fitting_support.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"

#include <algorithm>

namespace zel {

namespace {

// Builds the straight and corner clothes rods from tubes and end pieces and decides where they may
// hang. The adapt_placing methods fit a position and size to a shelf, a corner board or a module;
// on a board the straight rod also shows a marker box. Its place() then takes the marker away,
// clears shelves and plinths from the height the rod needs and hands over to the base class. The
// primitives are derived from the size, so recalc_primitives() lays them out again when it
// changes. The corner rod has its own base class and checks later that a corner shelf still lies
// on it.
constexpr int rod_end_offset = 0;
constexpr int rod_end_thickness = 25;
constexpr int rod_height = 800;
constexpr int rod_depth = 500;
constexpr int rod_radius = 100;
// The rod depth of a part without a line.
constexpr int rod_base_rod_depth = 2450;
// Rods hang only under shelves this deep, and in modules this deep.
constexpr int rod_min_shelf_depth = 3300;
// Applies to modules without a corner; at a corner both legs are measured against the line's rod
// depth plus the reserve.
constexpr int rod_min_module_depth = 3050;
// A rod needs this much depth behind its rod depth.
constexpr int rod_depth_reserve = 500;
// The hanger set starts this far in from each end.
constexpr int rod_hanger_inset = 400;
// Tolerance of the shelf-top test.
constexpr double rod_top_tolerance = 1e-6;
// The corner rod stands this far out of the back-panel space on both legs.
constexpr int corner_rod_inset = 3000;
constexpr int corner_rod_end_offset = 50;
constexpr int corner_rod_min_leg = 3050;

// Falls back to the base depth for null, for an object that is no interior_object and for a part
// without a line, so callers need no check of their own.
int rod_depth_of(const object* part)
{
    const auto* p = dynamic_cast<const interior_object*>(part);
    const interior_info* policy = p ? p->get_interior_info() : nullptr;
    return policy ? policy->get_rod_depth() : rod_base_rod_depth;
}

// At a corner the single boards carry a rod, not the corner shelf as a whole.
bool rod_hangs_under(const object* o)
{
    return dynamic_cast<const shelf*>(o) || dynamic_cast<const carcass_corner_board*>(o);
}

// The part's parent when it is a corner module, or null.
const carcass_module* parent_corner_module(const object& o)
{
    const auto* m = dynamic_cast<const carcass_module*>(o.get_parent());
    return m && m->get_corner() ? m : nullptr;
}

} // namespace

// ---- Rod ----

rod::rod(translation_repository* repository) : interior_object(repository)
{
    set_id("rod");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, false));
    m_tube.set_name("rod");
    m_left_end.set_name("left end");
    m_right_end.set_name("right end");
    m_tube.set_radius(rod_radius);
    // Turned about the z axis, the tube lies along the width, so its height is the length of the
    // rod.
    m_tube.set_orientation(vector3<double>(0.0, 0.0, 1.0), 270.0);
    for (primitives::basic_object* p : {static_cast<primitives::basic_object*>(&m_tube),
                                        static_cast<primitives::basic_object*>(&m_left_end),
                                        static_cast<primitives::basic_object*>(&m_right_end)}) {
        p->set_brush(graphics::brush(fitting_grey));
    }
    set_size({5000, rod_height, rod_depth});
    set_default_color(qrv_rod);
    set_colored_manual(true);
    // In a constructor this call reaches rod's own version, even when a derived rod is being
    // built.
    recalc_primitives();
}

// Only the base parts and the three primitives are copied. The marker is left out, since the box
// on the holder belongs to the original's search for a place and not to the clone.
rod::rod(const rod& other)
    : interior_object(other), hanger_carrier(other), m_tube(other.m_tube), m_left_end(other.m_left_end),
      m_right_end(other.m_right_end)
{
}

rod::~rod()
{
    // The holder keeps a bare pointer to the marker box in its extra primitives; it has to be
    // taken out before the rod goes, or the holder would draw a box that no longer exists.
    clear_marker();
}

object* rod::do_clone() const
{
    return new rod(*this);
}

std::string rod::class_id() const
{
    return qrv_rod;
}

bool rod::checks_shelf_top() const
{
    // adapt_placing_size() asks this before it tests the strip at the rod's top for other parts; a
    // variant that answers false skips that test.
    return true;
}

std::string rod::get_display_key() const
{
    return "ODN_ROD_ALU";
}

void rod::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const vector3<double> end(rod_end_thickness, rod_height, rod_depth);
    m_left_end.set_size(end);
    m_left_end.set_position(vector3<double>(rod_end_offset, 0.0, 0.0));
    m_right_end.set_size(end);
    // For a width of 5000 the right end starts at 4975 and the tube runs from 25 over a length of
    // 4950, so it fits exactly between the two ends.
    m_right_end.set_position(vector3<double>(size.x - rod_end_offset - rod_end_thickness, 0.0, 0.0));
    m_tube.set_position(vector3<double>(rod_end_offset + rod_end_thickness, rod_radius, rod_depth / 2.0));
    m_tube.set_height(size.x - 2 * rod_end_thickness - 2 * rod_end_offset);
}

void rod::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_left_end, new_color, false);
    apply_color_to_primitive(&m_right_end, new_color, false);
    apply_color_to_primitive(&m_tube, new_color, false);
}

void rod::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_left_end, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_right_end, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_tube, CATEGORY_ALL_VIEWS, flags);
}

bool rod::adapt_size(vector3<int>& size)
{
    // Only the width is free; whatever height and depth are asked for, the rod keeps its own.
    size.y = rod_height;
    size.z = rod_depth;
    return true;
}

void rod::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_object::on_set_size(old_size, new_size);
    // Hangers take their place and width from the rod, so they are fitted again after each change
    // of size. The answers of the adapt calls are not used: a hanger is resized and not removed
    // here.
    for (clothes_hanger* hanger : find_descendants<clothes_hanger>(this)) {
        vector3<int> position = hanger->get_position();
        vector3<int> size = hanger->get_size();
        hanger->adapt_placing_position(hanger, position, this);
        hanger->adapt_placing_size(hanger, size, this);
        hanger->set_position(position);
        hanger->set_size(size);
    }
}

bool rod::accept_object(object* o)
{
    return dynamic_cast<clothes_hanger*>(o) != nullptr || interior_object::accept_object(o);
}

object* rod::get_collision_parent()
{
    // A rod under a shelf collides with what surrounds the shelf, so the question is passed on to
    // the shelf.
    if (dynamic_cast<shelf*>(get_parent())) {
        return get_parent()->get_collision_parent();
    }
    return interior_object::get_collision_parent();
}

// ---- The marker box on the shelf under the pointer ----

object* rod::get_marker_holder() const
{
    // The holder's orientation primitive is the marker's parent while both
    // live: a holder destroyed first leaves the marker without parent.
    const primitives::basic_object* parent = const_cast<rod*>(this)->get_marker_box().get_parent();
    // The order of the tests matters: the stored holder is only dereferenced while the marker
    // still has a parent, because the pointer may outlive the object it names.
    return parent && m_marker_holder && parent == m_marker_holder->get_orientation_primitive() ? m_marker_holder
                                                                                              : nullptr;
}

void rod::clear_marker()
{
    primitives::box& marker = get_marker_box();
    // The holder has to be found before the parent is reset, since get_marker_holder() recognises
    // it by that parent.
    if (object* holder = get_marker_holder()) {
        auto& shown = holder->extra_primitives;
        shown.erase(std::remove(shown.begin(), shown.end(), &marker), shown.end());
    }
    marker.set_parent(nullptr);
    m_marker_holder = nullptr;
}

void rod::show_marker_on(object* holder)
{
    // The marker stands on one holder at a time, so the previous one is cleared even when the new
    // one has no size and gets no box.
    clear_marker();
    auto* sized = dynamic_cast<sized_object*>(holder);
    if (!sized) {
        return;
    }
    primitives::box& marker = get_marker_box();
    marker.set_size(vector3<double>(sized->get_size()));
    marker.set_position(vector3<double>(0.0, 0.0, 0.0));
    marker.set_owner_id(holder->get_id());
    // This parent link is what get_marker_holder() compares later; without it the box could not be
    // removed from the holder's list.
    marker.set_parent(holder->get_orientation_primitive());
    holder->extra_primitives.push_back(&marker);
    m_marker_holder = holder;
}

// ---- Placing ----

bool rod::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    if (placed && placed->get_object_space()) {
        clear_marker();
    }
    if (rod_hangs_under(reference)) {
        const auto* board = static_cast<const sized_object*>(reference);
        // Under a board the rod starts at the board's left edge and at its height, as far forward
        // as the rod depth of the board's line.
        position = vector3<int>(0, 0, rod_depth_of(reference));
        show_marker_on(reference);
        // The marker is already shown at this point, so it also appears on a board that is then
        // refused.
        bool free = board->get_size().z >= rod_min_shelf_depth;
        if (const auto* s = dynamic_cast<const shelf*>(reference)) {
            // These two limits concern plain shelves; a corner board is judged by its depth alone.
            free = free && !s->has_drawer_above() && !s->get_flag(FLAG_SHELF_GROOVE_FOR_GLASS_INSET_BELOW);
        }
        return free;
    }
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return false;
    }
    const int t = policy->get_default_thickness(placed, m);
    // The raster applies to the top of the shelf above, one thickness higher than the rod, so the
    // thickness is added before snapping and taken off afterwards. With a thickness of 220, a
    // height of 10000 is offered as 10220; if that snaps to 10240, the rod lands at 10020.
    int snapped = position.y + t;
    // The module's part raster: the line's snapping is asked for the module (D-3947).
    if (!policy->snap_part_position(position.y + t, snapped, 0, m->get_height(), m, 0)) {
        return false;
    }
    position.y = snapped - t;
    const int rod_depth_here = policy->get_rod_depth();
    int test = m->get_depth();
    if (const carcass_corner* corner = m->get_corner()) {
        // An unturned rod runs along the width and starts behind the left leg's shift depth; a
        // turned one runs along the depth and starts at its far end.
        if (!fitting_is_turned(placed ? placed->get_rotation() : get_rotation())) {
            position.z = rod_depth_here + corner->get_right_shift_depth();
            position.x = corner->get_left_shift_depth();
            // For corner type 0 a corner side that is not extended stands where the rod begins, so
            // the rod starts after it; adapt_placing_size() takes the same width off the length.
            if (corner->get_corner_type() == 0 && !corner->has_extended_corner_side()) {
                position.x += corner->get_corner_side_width();
            }
        } else {
            position.z = m->get_depth();
            position.x = rod_depth_here + corner->get_left_shift_depth();
        }
        // At a corner both legs have to be deep enough: the left one is tested here, the right one
        // by the return at the end.
        if (corner->get_left_depth() < rod_depth_here + rod_depth_reserve) {
            return false;
        }
        test = corner->get_right_depth();
    } else {
        position.x = m->get_internal_x_range(position).first;
        position.z = rod_depth_here;
    }
    // With a rod depth of 2450 the module needs at least 2450 + 500 = 2950.
    return test >= rod_depth_here + rod_depth_reserve;
}

bool rod::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    if (rod_hangs_under(reference)) {
        const auto* board = static_cast<const sized_object*>(reference);
        size.x = board->get_size().x;
        // The height is negative because the rod hangs down from its position. A taller downward
        // drag is kept: -1200 stays, while 300 becomes -800.
        size.y = std::min(size.y, -rod_height);
        size.z = rod_depth;
        return board->get_size().z >= rod_min_shelf_depth;
    }
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    // The free width depends on where the rod stands in the module, so the position has to be
    // settled before the size is asked for.
    const vector3<int> at = placed ? placed->get_position() : get_position();
    const auto [x0, x1] = m->get_internal_x_range(at);
    size.x = x1 - x0;
    const interior_info* policy = m->get_interior_info();
    if (!policy) {
        return false;
    }
    size.z = rod_depth;
    size.y = std::min(size.y, -rod_height);
    if (const carcass_corner* corner = m->get_corner()) {
        const bool side_counts = !corner->has_extended_corner_side();
        if (!fitting_is_turned(placed ? placed->get_rotation() : get_rotation())) {
            // The length runs from the end of the shift depth to the far side of the module, along
            // the width when unturned and along the depth when turned.
            size.x = m->get_width() - corner->get_left_shift_depth();
            if (corner->get_corner_type() == 0 && side_counts) {
                size.x -= corner->get_corner_side_width();
            }
        } else {
            size.x = m->get_depth() - corner->get_right_shift_depth();
            if (corner->get_corner_type() != 0 && side_counts) {
                size.x -= corner->get_corner_side_width();
            }
        }
        const int least = policy->get_rod_depth() + rod_depth_reserve;
        if (corner->get_left_depth() < least || corner->get_right_depth() < least) {
            return false;
        }
    } else if (m->get_depth() < rod_min_module_depth) {
        return false;
    }
    if (checks_shelf_top()) {
        const int t = policy->get_default_thickness(placed, m);
        // A strip one shelf thickness high at the rod's position stands for the place its shelf
        // needs. It is tested against the parts of the module.
        const collision_box top(m, vector3<double>(at), vector3<double>(size.x, t, size.z));
        const std::vector<collision_box> tested{top};
        for (object* child : m->get_child_objects()) {
            auto* part = dynamic_cast<sized_object*>(child);
            // The rod itself and the part being placed would always touch the strip, so they are
            // left out.
            if (!part || part == this || part == placed) {
                continue;
            }
            verify_shelf_top_visitor plain;
            // A part that touches the strip refuses the rod unless it accepts the visitor, so the
            // visitor decides which parts may lie there.
            if (detect_collision(tested, part->get_collision_boxes(), rod_top_tolerance) &&
                !part->accept(plain, false)) {
                return false;
            }
        }
    }
    return true;
}

object* rod::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> at = position;
    vector3<int> extent = size;
    // The asked height is dropped for the rod itself: it is placed 800 downwards, and the negative
    // extent is then turned round into the corner point. The untouched position and size still
    // give the range to clear below.
    extent.y = -rod_height;
    correct_for_negative_size(at, extent, this);
    clear_marker();
    object* parent = get_parent();
    if (auto* s = dynamic_cast<shelf*>(parent)) {
        // The shelf's lights are brought up to date because a rod and a centred light exclude each
        // other under one shelf.
        s->set_shelf_type(1);
        s->update_shelf_lights();
        if (auto* m = dynamic_cast<carcass_module*>(s->get_parent())) {
            // The position is relative to the shelf, while shelves and plinths are removed by
            // their height in the module.
            const int y = transform_coords(position, s, m).y;
            delete_shelves_in_height_range(m, y, y + size.y);
            // The plinth range is ordered from low to high and the shelf range is handed over as
            // drawn: with y at 10000 and a height of -800, shelves get 10000 and 9200, plinths
            // 9200 and 10000.
            delete_plinths_in_height_range(m, std::min(y, y + size.y), std::max(y, y + size.y));
        }
    } else if (auto* m = dynamic_cast<carcass_module*>(parent)) {
        delete_shelves_in_height_range(m, position.y, position.y + size.y);
        delete_plinths_in_height_range(m, std::min(position.y, position.y + size.y),
                                       std::max(position.y, position.y + size.y));
        // Only a rod placed straight in a module takes over its line here.
        set_interior_info(m->get_interior_info());
    } else if (carcass_module* corner = carcass_corner_module_above(*this)) {
        const int y = transform_coords(position, parent, corner).y;
        const auto* board = dynamic_cast<const carcass_corner_board*>(parent);
        // The short board clears the sub-shelves of its own leg; the long board clears the
        // module's shelves and plinths. A parent that is no corner board clears nothing.
        if (board && !board->is_long_board()) {
            delete_corner_sub_shelves_in_height_range(corner, y, y + size.y);
        } else if (board) {
            delete_shelves_in_height_range(corner, y, y + size.y);
            delete_plinths_in_height_range(corner, std::min(y, y + size.y), std::max(y, y + size.y));
        }
    }
    return interior_object::place(at, extent);
}

// ---- Checks, texts, codes ----

void rod::calc_env_dependencies()
{
    const int reach = (clothes_hanger_size.z - rod_depth_of(this)) / 2;
    check_blocked(reach, vector3<int>(0, -rod_height, 0), vector3<int>(0, rod_height, 0));
    // A drawer can arrive above the shelf after the rod was placed; the rod is then removed, by
    // the same rule that refuses it under such a shelf.
    if (const auto* s = dynamic_cast<const shelf*>(get_parent()); s && s->has_drawer_above()) {
        mark_for_delete(true);
    }
}

std::string rod::get_display_name() const
{
    std::string text = carcass_text(*this, get_display_key());
    if (rod_hangs_under(get_parent())) {
        text += " (" + carcass_text(*this, "ODN_UNDER_SHELF") + ")";
    }
    // The colour is named only when it has no code of its own.
    if (const refcount_ptr<object_color> color = get_color(); color && color->get_color_code().empty()) {
        text += " - " + color->get_display_name();
    }
    return get_interior_info_name() + " " + text;
}

std::string rod::get_qtx_group_code() const
{
    return fitting_group_code(*this, "I006", true);
}

bool rod::get_hanger_offset(vector3<int>& position)
{
    // The hangers start 400 from the left end, hang their full height below the rod's origin and
    // are centred on its depth.
    position = vector3<int>(rod_hanger_inset, -clothes_hanger_size.y, get_size().z / 2 - clothes_hanger_size.z / 2);
    return true;
}

bool rod::get_hanger_span(const vector3<int>&, vector3<int>& size)
{
    size = clothes_hanger_size;
    // The inset counts at both ends: a rod of 5000 leaves 4200 for the hangers.
    size.x = get_size().x - 2 * rod_hanger_inset;
    return true;
}

// ---- Variants ----

object* rod_basic::do_clone() const
{
    return new rod_basic(*this);
}

std::string rod_basic::class_id() const
{
    return qrv_rod_basic;
}

std::string rod_basic::get_display_key() const
{
    // The base class builds the display name around this key, so a variant only has to supply its
    // own word.
    return "ODN_ROD_BASIC";
}

object* rod_lacquered::do_clone() const
{
    return new rod_lacquered(*this);
}

std::string rod_lacquered::class_id() const
{
    return qrv_rod_lacquered;
}

std::string rod_lacquered::get_display_key() const
{
    return "ODN_ROD_LACQUERED";
}

rod_led_lighted::rod_led_lighted(translation_repository* repository) : rod(repository)
{
    set_id("rod_led_lighted");
    m_cone.set_height(1000.0);
    m_cone.set_radius(500.0);
    m_cone.set_brush(graphics::brush(graphics::color(241, 252, 44, 96)));
    // The base constructor could not reach this class's version, so the cone gets its first
    // position here.
    recalc_primitives();
}

object* rod_led_lighted::do_clone() const
{
    return new rod_led_lighted(*this);
}

std::string rod_led_lighted::class_id() const
{
    return qrv_rod_led_lighted;
}

void rod_led_lighted::recalc_primitives()
{
    rod::recalc_primitives();
    const vector3<int> size = get_size();
    // The cone hangs under the middle of the rod; its height of 1000 brings its top level with the
    // rod's origin.
    m_cone.set_position(vector3<double>(size.x / 2.0, -1000.0, size.z / 2.0));
}

void rod_led_lighted::do_publish(unsigned flags)
{
    rod::do_publish(flags);
    // The light cone is published for the line views only, unlike the rod's own parts.
    add_primitive(&m_cone, CATEGORY_LINES, flags);
}

std::string rod_led_lighted::get_display_name() const
{
    return fitting_line_text(*this, "ODN_ROD_LED_LIGHTED");
}

bool rod_led_lighted::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    // The base has to run first, because it sets the width that is compared with the least width
    // of the LED rod.
    const bool fits = rod::adapt_placing_size(placed, size, reference);
    return fits && size.x >= rod_led_min_width;
}

// ---- Corner rod ----

corner_rod::corner_rod(translation_repository* repository) : corner_interior_object(repository)
{
    set_id("corner_rod");
    // A square block sits in the bend; one tube leaves it along the depth and the other along the
    // width, and each closes with its own end piece.
    m_block.set_size(vector3<double>(rod_depth, rod_height, rod_depth));
    m_depth_end.set_size(vector3<double>(rod_depth, rod_height, rod_end_thickness));
    m_width_end.set_size(vector3<double>(rod_end_thickness, rod_height, rod_depth));
    m_first_tube.set_radius(rod_radius);
    m_first_tube.set_orientation(vector3<double>(1.0, 0.0, 0.0), 90.0);
    m_first_tube.set_position(vector3<double>(250.0, rod_radius, rod_depth));
    m_second_tube.set_radius(rod_radius);
    m_second_tube.set_orientation(vector3<double>(0.0, 0.0, 1.0), 270.0);
    m_second_tube.set_position(vector3<double>(rod_depth, rod_radius, 250.0));
    for (primitives::basic_object* p :
         {static_cast<primitives::basic_object*>(&m_first_tube), static_cast<primitives::basic_object*>(&m_second_tube),
          static_cast<primitives::basic_object*>(&m_depth_end), static_cast<primitives::basic_object*>(&m_width_end),
          static_cast<primitives::basic_object*>(&m_block)}) {
        p->set_brush(graphics::brush(fitting_grey));
    }
    set_size({5000, rod_height, rod_depth});
    recalc_primitives();
}

object* corner_rod::do_clone() const
{
    return new corner_rod(*this);
}

std::string corner_rod::class_id() const
{
    return qrv_corner_rod;
}

void corner_rod::recalc_primitives()
{
    corner_interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const int reach = corner_rod_end_offset + rod_end_thickness;
    m_width_end.set_position(vector3<double>(size.x - reach, 0.0, 0.0));
    m_depth_end.set_position(vector3<double>(0.0, 0.0, size.z - reach));
    // Each tube fills the space between the block and its end piece: a depth of 6000 puts the end
    // piece at 5925 and leaves 5925 - 500 = 5425 for the tube.
    m_first_tube.set_height(size.z - reach - rod_depth);
    m_second_tube.set_height(size.x - reach - rod_depth);
}

void corner_rod::do_publish(unsigned flags)
{
    corner_interior_object::do_publish(flags);
    for (primitives::basic_object* p :
         {static_cast<primitives::basic_object*>(&m_block), static_cast<primitives::basic_object*>(&m_depth_end),
          static_cast<primitives::basic_object*>(&m_width_end), static_cast<primitives::basic_object*>(&m_first_tube),
          static_cast<primitives::basic_object*>(&m_second_tube)}) {
        add_primitive(p, CATEGORY_ALL_VIEWS, flags);
    }
}

bool corner_rod::adapt_color(refcount_ptr<object_color>& color)
{
    // The incoming colour is replaced, so a corner rod keeps its default one.
    color = get_default_color(qrv_corner_rod);
    return true;
}

bool corner_rod::adapt_size(vector3<int>& size)
{
    if (const carcass_module* corner = parent_corner_module(*this)) {
        // The rod reaches from its inset to the far sides of the module: a width of 10000 with a
        // back-panel space of 200 gives 6800. Outside a corner module only the height is fixed.
        const int space = corner->get_backpanel_space();
        size.x = corner->get_width() - space - corner_rod_inset;
        size.z = corner->get_depth() - space - corner_rod_inset;
    }
    size.y = rod_height;
    return true;
}

bool corner_rod::adapt_position(vector3<int>& position, int step)
{
    if (const carcass_module* corner = parent_corner_module(*this)) {
        position.x = corner->get_backpanel_space() + corner_rod_inset;
        // Both legs use the same distance, which matches what adapt_size() takes off. Only the
        // height is left as it came in, so in a corner module the rod cannot be shifted sideways.
        position.z = position.x;
        return true;
    }
    return corner_interior_object::adapt_position(position, step);
}

bool corner_rod::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return false;
    }
    int snapped = position.y;
    // The module's raster (a Rundvik module's lower one below its switch height).
    if (!policy->snap_part_position(position.y, snapped, 0, m->get_height(), m, 0)) {
        return false;
    }
    position.y = snapped - policy->get_default_thickness(placed, m);
    const carcass_corner* corner = m->get_corner();
    if (!corner) {
        return true;
    }
    const int inset = m->get_backpanel_space() + corner_rod_inset;
    position.x = inset;
    // A turned rod has its origin at the far end of the depth instead of at the inset.
    position.z = fitting_is_turned(placed ? placed->get_rotation() : get_rotation()) ? m->get_depth() : inset;
    // The position is filled in even when a leg is too short and the rod is refused.
    return corner->get_left_depth() >= corner_rod_min_leg && corner->get_right_depth() >= corner_rod_min_leg;
}

void corner_rod::calc_env_dependencies()
{
    const auto* m = dynamic_cast<const module*>(get_parent());
    if (!m) {
        return;
    }
    // A shelf belongs to the rod when its height equals the rod's top exactly: a rod at 9200 with
    // a height of 800 needs a corner shelf at 10000.
    const int top = get_position().y + get_size().y;
    for (const object* child : m->get_child_objects()) {
        if (dynamic_cast<const carcass_corner_shelf*>(child) && child->get_position().y == top) {
            return;
        }
    }
    // Without such a shelf the rod would hang free, so it goes when the shelf is moved or deleted.
    // A rod whose parent is no module has already returned above and stays.
    mark_for_delete(true);
}

std::string corner_rod::get_display_name() const
{
    return fitting_line_text(*this, "ODN_CORNER_ROD");
}

std::string corner_rod::get_qtx_group_code() const
{
    return fitting_group_code(*this, "I006", false);
}

} // namespace zel
