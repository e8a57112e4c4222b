// zel::drawer_box_blende: the front panel with a side board between a row
// of drawer boxes and the walled module's inner side.
#include "catalogue/base/object_text.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace zel {

namespace drawers_drawer_box_blende {

constexpr char type_key[] = "type";
// Widths and heights here are in tenths of a millimetre, so a blende spans 67 to 850 mm. Both
// limits are themselves allowed, and they are compared with the absolute width because a width
// being placed may be negative.
constexpr int min_width = 670;
constexpr int max_width = 8500;
constexpr int max_stack = 3650;

// Tests for either kind of box. boxes_beside relies on this answer before it casts a child to
// sized_object without a further check.
bool is_drawer_box(const object* o)
{
    return dynamic_cast<const drawer_box*>(o) || dynamic_cast<const drawer_box_variable*>(o);
}

// The drawer boxes of the module whose height span holds the point: the
// nearest with its centre left of the point and the nearest right of it.
std::pair<const sized_object*, const sized_object*> boxes_beside(const carcass_module* module,
                                                                 const vector3<int>& p)
{
    const sized_object* left = nullptr;
    const sized_object* right = nullptr;
    // A distance means nothing until the pointer of its side is set, which is why the pointer is
    // tested first in the comparisons below.
    int left_distance = 0;
    int right_distance = 0;
    for (const object* child : module->get_child_objects()) {
        if (!is_drawer_box(child)) {
            continue;
        }
        const auto* box = static_cast<const sized_object*>(child);
        const vector3<int> b = box->get_position();
        // Both ends of the height span count. That matters because adapt_placing_position asks
        // with the top of a shelf, exactly the height at which a box standing there begins.
        if (p.y < b.y || p.y > b.y + box->get_height()) {
            continue;
        }
        // The centre decides the side: a box at x 220 with width 5500 has its centre at 2970, so
        // it is left of a point at 3000. A centre exactly at the point is on neither side, and of
        // two equally near boxes the first child stays.
        const int c = b.x + box->get_width() / 2;
        if (c < p.x && (!left || p.x - c < left_distance)) {
            left = box;
            left_distance = p.x - c;
        } else if (c > p.x && (!right || c - p.x < right_distance)) {
            right = box;
            right_distance = c - p.x;
        }
    }
    return {left, right};
}

} // namespace drawers_drawer_box_blende

using namespace drawers_drawer_box_blende;

drawer_box_blende::drawer_box_blende(translation_repository* repository) : interior_object(repository)
{
    set_id("drawerbox_blende");
    set_resize_axes(vector3b(true, true, true));
    set_size(drawer_box_size);
    m_side_symbol.set_pen(graphics::pen(graphics::color(0, 0, 0), 1, 1));
    m_side_symbol.set_brush(graphics::brush(graphics::color(192, 192, 192, 64)));
}

object* drawer_box_blende::do_clone() const
{
    return new drawer_box_blende(*this);
}

std::string drawer_box_blende::class_id() const
{
    return qrv_drawer_box_blende;
}

std::string drawer_box_blende::get_qtx_group_code() const
{
    return "I007";
}

std::string drawer_box_blende::get_display_name() const
{
    return object_text(*this, "ODN_DRAWERBOX_BLENDE");
}

void drawer_box_blende::on_set_color(const refcount_ptr<object_color>& old_color,
                                     const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    // The side board and the front panel follow the product's colour; the side symbol keeps the
    // grey given in the constructor.
    apply_color_to_primitive(&m_side_board, new_color, true);
    apply_color_to_primitive(&m_front_panel, new_color, true);
    set_need_prim_update();
}

void drawer_box_blende::do_read_from_xml(const xml::tag& element, const version& application,
                                         const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    m_type = static_cast<unsigned>(read_int_value(element, drawers_drawer_box_blende::type_key, 0, 0, 1));
}

void drawer_box_blende::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, drawers_drawer_box_blende::type_key, static_cast<int>(m_type));
}

// Lays the panel across the front and the board behind it along one edge. With w 1000, d 5000 and
// t 190 the panel starts at z 4810 and the board is 4810 deep, so the two meet without
// overlapping. Without interior info the parts keep their last geometry.
void drawer_box_blende::recalc_primitives()
{
    const interior_info* info = get_interior_info();
    if (!info) {
        return;
    }
    const int t = info->get_part_thickness(this);
    constexpr int m = 30;
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    m_front_panel.set_size(vector3<int>(w, h, t));
    m_front_panel.set_position(vector3<int>(0, 0, d - t));
    m_side_board.set_size(vector3<int>(t, h, d - t));
    // Type 0 has its box on the right, so the board goes to the right edge (x 810 in a width of
    // 1000 with t 190); type 1 has its box on the left and the board at x 0.
    m_side_board.set_position(m_type == 0 ? vector3<int>(w - t, 0, 0) : vector3<int>(0, 0, 0));
    // The symbol is the board's outline drawn 30 smaller on each edge and just before the front: a
    // board of 190 gives a symbol 130 wide.
    m_side_symbol.set_size(vector3<int>(t - 2 * m, h - 2 * m, 10));
    m_side_symbol.set_position(m_type == 0 ? vector3<int>(w - t - m, m, d + 10) : vector3<int>(m, m, d + 10));
}

void drawer_box_blende::do_publish(unsigned flags)
{
    add_primitive(&m_side_symbol, CATEGORY_LINES | CATEGORY_FRONT, flags);
    add_primitive(&m_side_board, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_front_panel, CATEGORY_ALL_VIEWS, flags);
}

bool drawer_box_blende::adapt_size(vector3<int>& size)
{
    // A new blende takes the size it is given (as the separation, D-972).
    if (!get_parent()) {
        return true;
    }
    const auto* module = dynamic_cast<const carcass_module*>(get_parent());
    if (!module) {
        return false;
    }
    // The depth is overwritten by the module's whatever was asked for; the height passes through
    // unchanged.
    size.z = module->get_depth();
    // A blende of type 1 has a negative width until it is placed (D-978).
    const int w = std::abs(size.x);
    return w > min_width - 1 && w < max_width + 1;
}

object* drawer_box_blende::place(const vector3<int>& position, const vector3<int>& size)
{
    return place_taking_module_line(*this, position, size);
}

bool drawer_box_blende::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* module = dynamic_cast<const carcass_module*>(reference);
    if (!module) {
        return false;
    }
    const auto [above, below] = find_adjacent_shelves(module, position);
    if (!above || !below) {
        return false;
    }
    // The height must be set to the shelf's top before boxes_beside runs, so that the search finds
    // the boxes standing on this shelf and not those at the cursor's height.
    position.y = below->get_position().y + below->get_height();
    position.z = 0;
    const auto [left_box, right_box] = boxes_beside(module, position);
    const auto [left, right] = module->get_internal_x_range(position);
    // The blende starts at the inner side away from the box and later grows towards it. With boxes
    // on both sides, or on neither, there is no such side and the place is refused.
    if (left_box && !right_box) {
        position.x = right;
        return true;
    }
    if (right_box && !left_box) {
        position.x = left;
        return true;
    }
    return false;
}

// Derives type, signed width, depth and height from the neighbouring box and the shelves. It
// expects a position already snapped by adapt_placing_position, since the width is measured from
// the module's inner side.
bool drawer_box_blende::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const auto* module = dynamic_cast<const carcass_module*>(reference);
    if (!module) {
        return false;
    }
    const vector3<int> at = placed ? placed->get_position() : get_position();
    const shelf* below = find_adjacent_shelves(module, at).second;
    if (!below) {
        return false;
    }
    size.z = module->get_depth();
    const auto [left_box, right_box] = boxes_beside(module, at);
    const auto [left, right] = module->get_internal_x_range(at);
    const sized_object* box = nullptr;
    if (left_box && !right_box) {
        // m_type must be set before calc_stack_height is called, because that method picks its
        // flush test by it.
        m_type = 1;
        // Negative, as the blende grows leftwards from the right inner side: a box ending at 5720
        // and an inner side at 7000 give -1280. The other branch gives a positive width for a box
        // on the right.
        size.x = left_box->get_position().x + left_box->get_width() - right;
        box = left_box;
    } else if (right_box && !left_box) {
        m_type = 0;
        size.x = right_box->get_position().x - left;
        box = right_box;
    } else {
        return false;
    }
    const int w = std::abs(size.x);
    if (w < min_width || w > max_width) {
        return false;
    }
    const int stack = calc_stack_height(at, size, box, module);
    if (size.y > stack) {
        size.y = stack;
        return true;
    }
    const shelf* above = find_adjacent_shelves(module, vector3<int>(at.x, at.y + size.y, at.z)).first;
    if (!above) {
        return false;
    }
    // The free height between the two shelves: with the lower one at y 0 and 190 high and the
    // upper one at y 3810 it is 3620.
    const int clear = above->get_position().y - below->get_height() - below->get_position().y;
    if (clear <= stack) {
        size.y = clear;
        return true;
    }
    size.y = stack;
    return false;
}

int drawer_box_blende::calc_stack_height(const vector3<int>& position, const vector3<int>& size, const object* box,
                                         const object* module) const
{
    // Works on copies turned to a positive width, so that p.x is the left edge: x 7000 with width
    // -1280 becomes x 5720 with width 1280, which the flush test for type 1 compares with the
    // box's right edge.
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    const auto* m = dynamic_cast<const interior_object*>(module);
    const interior_info* info = m ? m->get_interior_info() : nullptr;
    if (!info) {
        return 0;
    }
    std::vector<const sized_object*> boxes;
    // Just the variable boxes of the module are collected. A fixed neighbour is added by the next
    // step, but other fixed boxes do not add to the height.
    for (const drawer_box_variable* b : find_descendants<drawer_box_variable>(const_cast<object*>(module))) {
        boxes.push_back(b);
    }
    // The walk starts at the box beside the blende of either kind (D-978).
    if (const auto* neighbour = dynamic_cast<const sized_object*>(box);
        neighbour && std::find(boxes.begin(), boxes.end(), neighbour) == boxes.end()) {
        boxes.push_back(neighbour);
    }
    // The walk below relies on ascending y: it skips what comes before the neighbour and then
    // tests each further box against the one before it.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const sized_object* a, const sized_object* b) { return sort_by_y_position(a, b); });
    const int b = info->get_part_thickness(this);
    int height = 0;
    const sized_object* previous = nullptr;
    bool started = false;
    for (const sized_object* o : boxes) {
        if (!started) {
            if (o != box) {
                continue;
            }
            started = true;
            // Each counted box adds 20 to its own height: a single box of 3620 gives 3640, just
            // under the cap max_stack.
            height += o->get_height() + 20;
            previous = o;
            continue;
        }
        const vector3<int> q = o->get_position();
        // A box continues the stack when exactly one part thickness separates it from the previous
        // box. With a box from 190 to 3810 and b 190 the next must start at 4000; the equality
        // leaves no tolerance.
        const bool on_previous = previous->get_position().y + previous->get_height() + b == q.y;
        const bool flush = m_type == 1 ? q.x + o->get_width() == p.x : q.x == p.x + s.x;
        if (on_previous && flush) {
            height += o->get_height() + b + 20;
        }
        previous = o;
    }
    return std::min(height, max_stack);
}

} // namespace zel
