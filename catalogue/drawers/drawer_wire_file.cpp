// zel::wire_drawer, zel::file_drawer and zel::a4_file_drawer: the drawers
// that stand on a shelf of a walled module between separations or beside
// the module's sides.
#include "catalogue/base/measure_obj.h"
#include "catalogue/base/object_text.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace zel {

namespace drawers_drawer_wire_file {

// Lengths are in tenths of a millimetre, as the 50 mm snap distance written as 500 shows: a wire
// drawer is 564 mm wide and 500 mm deep.
constexpr int wire_width = 5640;
constexpr int wire_depth = 5000;
constexpr int basket_height = 1500;
constexpr int file_height = 2800;
constexpr int file_depth = 3550;
// A side or separation this near a placing point takes the drawer's edge.
constexpr int support_snap = 500;

std::string line_text(const interior_object& o, const char* key)
{
    return o.get_interior_info_name() + " " + object_text(o, key);
}

// The walled parent with a line, or null.
carcass_module* lined_module(object* o)
{
    // A module without interior info counts as no module at all. Code holding a non-null result
    // therefore uses get_interior_info() without testing it again.
    auto* m = dynamic_cast<carcass_module*>(o);
    return m && m->get_interior_info() ? m : nullptr;
}

// The shelf child whose x span holds the point, the highest not above it.
shelf* shelf_below(const carcass_module* module, const vector3<int>& p)
{
    shelf* found = nullptr;
    for (object* child : module->get_child_objects()) {
        auto* s = dynamic_cast<shelf*>(child);
        // The span includes both ends, and a shelf exactly at the point's height counts as below
        // it. Of two shelves at the same height the first child is kept.
        if (!s || p.x < s->get_position().x || p.x > s->get_position().x + s->get_width() ||
            s->get_position().y > p.y) {
            continue;
        }
        if (!found || s->get_position().y > found->get_position().y) {
            found = s;
        }
    }
    return found;
}

std::vector<const separation*> separations_of(const carcass_module* module)
{
    std::vector<const separation*> found;
    for (const object* child : module->get_child_objects()) {
        if (const auto* s = dynamic_cast<const separation*>(child)) {
            found.push_back(s);
        }
    }
    return found;
}

// Whether the side (0 left, 1 right) of the box rests on the module's inner
// side or on a separation.
bool has_support(int side, const vector3<int>& position, const vector3<int>& size, object* part,
                 const carcass_module* module)
{
    // A drawer growing to the left arrives with a negative width. The copies are normalised so
    // that p.x is the left edge and p.x + s.x the right one, and the caller's values stay as they
    // are.
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, part);
    // The range is asked for at the middle of the box, so the answer belongs to the free width the
    // box lies in and not to a neighbour that one of its edges touches.
    const auto [left, right] = module->get_internal_x_range(vector3<int>(p.x + s.x / 2, p.y, p.z));
    for (const separation* sep : separations_of(module)) {
        const int x = sep->get_position().x;
        // The faces have to meet exactly; there is no tolerance. A right edge needs a separation's
        // left face, a left edge needs a separation's right face. Positions must therefore have
        // been snapped before this gives a useful answer.
        if (side == 1 ? x == p.x + s.x : x + sep->get_width() == p.x) {
            return true;
        }
    }
    return side == 1 ? p.x + s.x == right : left == p.x;
}

// The point's x moves onto the nearest support edge within 50 mm: the
// nearer end of the free width (the right on a tie) or a face of a
// separation standing at the point's height. The module or the separation
// that won, null when none was near enough (the point unchanged).
const object* snap_to_support_edge(vector3<int>& point, const carcass_module* module)
{
    const auto [left, right] = module->get_internal_x_range(point);
    const bool right_nearer = std::abs(right - point.x) <= std::abs(left - point.x);
    int target = right_nearer ? right : left;
    int best = std::abs(target - point.x);
    const object* winner = module;
    const int u = module->get_interior_info() ? module->get_interior_info()->get_side_thickness() : 0;
    for (const separation* sep : separations_of(module)) {
        // Heights are compared for equality, so the point must already stand on its shelf. Callers
        // run stand_on_shelf_below first or pass the position of a placed part.
        if (sep->get_position().y != point.y) {
            continue;
        }
        int d = sep->get_position().x - point.x;
        int edge = sep->get_position().x;
        // A separation that starts left of the point offers its right face. With a board at 3000
        // and u = 190, a point at 3300 gives d = -110 and the edge 3190, while a point at 2900
        // gives d = 100 and the edge 3000.
        if (d < 0) {
            d += u;
            edge += u;
        }
        // The comparison is strict, so the module's end wins over a separation that is equally
        // near.
        if (std::abs(d) < best) {
            best = std::abs(d);
            target = edge;
            winner = sep;
        }
    }
    if (best > support_snap) {
        return nullptr;
    }
    point.x = target;
    return winner;
}

// Whether a drawer at x grows to the right: towards the far side of its
// free width's middle when nothing is near; away from the module's end or
// the separation it stands against.
bool grows_right(const vector3<int>& position, const carcass_module* module)
{
    // Only the copy is snapped. The comparisons below use the original x, so a position that is
    // near an edge but not exactly on it counts as standing on the wrong side and gives false; the
    // placing position should have been snapped beforehand.
    vector3<int> probe = position;
    const object* near = snap_to_support_edge(probe, module);
    const auto [left, right] = module->get_internal_x_range(position);
    if (!near) {
        // The middle of the free width, not half its right end (D-977).
        return !((left + right) / 2 < position.x);
    }
    if (near == module) {
        return position.x == left;
    }
    // The cast holds because snap_to_support_edge returns null, the module or one of its
    // separations, and the first two are dealt with above.
    const auto* sep = static_cast<const separation*>(near);
    return sep->get_position().x + sep->get_width() == position.x;
}

// The placing point on the highest shelf below it that holds its x, the
// part's depth from the module's back; false when no shelf holds it.
bool stand_on_shelf_below(const carcass_module* module, vector3<int>& position, int depth)
{
    // The depth is set before the shelf is looked for, so position.z is changed even when the
    // result is false. The lookup itself uses only x and y.
    position.z = module->get_depth() - depth;
    const shelf* below = shelf_below(module, position);
    if (!below) {
        return false;
    }
    position.y = below->get_position().y + below->get_height();
    return true;
}

// The height of a part standing at `at`, and its depth when the height
// stays under the module's top (false when it does not).
bool fits_below_top(const carcass_module* module, const vector3<int>& at, vector3<int>& size, int height,
                    int depth)
{
    size.y = height;
    // A part that ends exactly at the module's height still fits. On failure size.y already holds
    // the new height, while size.z is untouched.
    if (at.y + size.y > module->get_height()) {
        return false;
    }
    size.z = depth;
    return true;
}

// A drawer's width w (growing right or left from `at`) with a side board's
// thickness more for each side that neither the module nor a separation
// supports: the separation placed there takes it.
int widened_for_separations(int w, bool right, const vector3<int>& at, const vector3<int>& size, object* part,
                            const carcass_module* module)
{
    // The sign of the width carries the direction of growth, and has_support resolves it. Both
    // sides are tested against the width before widening. With w = 5640 and u = 190, one
    // unsupported side gives 5830 and two give 6020; place() takes the extra out again when it
    // puts the separations in.
    const vector3<int> asked(right ? w : -w, size.y, size.z);
    const int u = module->get_interior_info()->get_side_thickness();
    int widened = w;
    for (int side : {0, 1}) {
        if (!has_support(side, at, asked, part, module)) {
            widened += u;
        }
    }
    return widened;
}

// The drawers' shared check: a drawer without support on a side goes.
void check_supports(drawer& d)
{
    // A drawer whose parent is no walled module is left alone.
    const carcass_module* module = dynamic_cast<const carcass_module*>(d.get_parent());
    if (!module) {
        return;
    }
    // Because the support test is exact, a drawer is marked as soon as a separation or side next
    // to it no longer meets its edge, even by one unit.
    if (!has_support(0, d.get_position(), d.get_size(), &d, module) ||
        !has_support(1, d.get_position(), d.get_size(), &d, module)) {
        d.mark_for_delete(true);
    }
}

// A separation made in the module at the position; the shelf at or above
// it goes when it lies lower than the compartment height (D-976).
void add_separation(interior_object& part, const vector3<int>& position, int compartment)
{
    carcass_module* module = lined_module(part.get_parent());
    if (!module) {
        return;
    }
    auto made = std::make_unique<separation>(part.get_repository());
    separation* board = made.get();
    // The unique_ptr keeps the board until the module has accepted it. A refusal destroys the
    // board on return; after acceptance release() gives up ownership so that it is not deleted
    // twice.
    if (!module->add_object(board)) {
        return;
    }
    made.release();
    vector3<int> at = position;
    // The result is not tested: the board goes to whatever position this leaves in `at`. When the
    // size is refused next, the compartment height stands in for the board's height.
    board->adapt_placing_position(board, at, module);
    board->set_position(at);
    vector3<int> size;
    if (!board->adapt_placing_size(board, size, module)) {
        size.y = compartment;
    }
    board->place(at, size);
    // The shelf is looked up with the position that was asked for, not with the one the board has
    // adjusted for itself.
    if (shelf* above = module->find_shelf_at_position(position);
        above && above->get_position().y - position.y < compartment) {
        above->mark_for_delete(true);
    }
}

} // namespace drawers_drawer_wire_file

using namespace drawers_drawer_wire_file;

// ---- Wire drawer ----

wire_drawer::wire_drawer(translation_repository* repository) : drawer(repository)
{
    set_id("wire_drawer");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, true, false));
    primitives::wire_drawer_shape basket;
    basket.set_brush(drawer_part_color);
    basket.set_size(vector3<int>(500, 1250, 500));
    basket.set_wire_parameter_b(50);
    basket.set_post_offset(150);
    basket.set_wire_parameter_c(6);
    basket.set_bar_size(100);
    basket.build();
    // The three baskets are copies of one prototype whose size is provisional, since
    // recalc_primitives gives each the drawer's width and depth. The positions set below are not
    // touched there, so the constructor is what fixes the levels.
    m_baskets.assign(3, basket);
    // At a basket height of 1500 the baskets fill 180 to 1680, 2000 to 3500 and 3820 to 5320, with
    // 320 free between them.
    const int levels[] = {180, 2000, 3820};
    for (std::size_t i = 0; i < m_baskets.size(); ++i) {
        m_baskets[i].set_position(vector3<int>(0, levels[i], 0));
    }
    set_size(wire_drawer_size);
    recalc_primitives();
}

object* wire_drawer::do_clone() const
{
    return new wire_drawer(*this);
}

std::string wire_drawer::class_id() const
{
    return qrv_wire_drawer;
}

// The proposed colour is ignored and replaced by the default for this type.
bool wire_drawer::adapt_color(refcount_ptr<object_color>& color)
{
    color = get_default_color(qrv_wire_drawer);
    return true;
}

std::string wire_drawer::get_display_name() const
{
    return line_text(*this, "ODN_WIRE_DRAWER");
}

void wire_drawer::recalc_primitives()
{
    drawer::recalc_primitives();
    for (primitives::wire_drawer_shape& basket : m_baskets) {
        basket.set_size(vector3<int>(get_width(), basket_height, get_depth()));
        basket.build();
    }
}

void wire_drawer::do_publish(unsigned flags)
{
    for (primitives::wire_drawer_shape& basket : m_baskets) {
        for (primitives::basic_object* p : basket.get_primitives()) {
            add_primitive(p, CATEGORY_ALL_VIEWS, flags);
        }
    }
    // This goes straight to interior_object and passes over drawer's own publishing, which
    // file_drawer does use.
    interior_object::do_publish(flags);
}

void wire_drawer::calc_env_dependencies()
{
    drawer::calc_env_dependencies();
    check_supports(*this);
}

bool wire_drawer::adapt_size(vector3<int>& size)
{
    // A new wire drawer takes the size it is given (as the separation, D-972).
    if (!get_parent()) {
        return true;
    }
    const interior_info* info = get_interior_info();
    if (!info) {
        return false;
    }
    // Inside a parent the asked size plays no part; all three dimensions come from the constants
    // and the interior info. Without that info the size stays as given and is refused.
    size = vector3<int>(wire_width, info->get_wire_drawer_depth(), wire_depth);
    return true;
}

bool wire_drawer::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const carcass_module* module = lined_module(reference);
    if (!module) {
        return false;
    }
    if (!stand_on_shelf_below(module, position, wire_depth)) {
        return false;
    }
    // The shelf comes first because the snap considers only separations standing at the point's
    // height. The result is ignored: with no edge near, x stays and the place is still accepted.
    snap_to_support_edge(position, module);
    return true;
}

// size.x comes out negative when the drawer grows to the left from its placing point, and it
// includes room for separations still to be made. place() expects both.
bool wire_drawer::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const carcass_module* module = lined_module(reference);
    if (!module) {
        return false;
    }
    const interior_info* info = module->get_interior_info();
    const vector3<int> at = placed ? placed->get_position() : get_position();
    if (!fits_below_top(module, at, size, info->get_wire_drawer_depth(), wire_depth)) {
        return false;
    }
    // In a shallower module the z from stand_on_shelf_below, module depth less 5000, would be
    // negative.
    if (module->get_depth() < wire_depth) {
        return false;
    }
    const bool right = grows_right(at, module);
    int w = wire_width;
    w = widened_for_separations(w, right, at, size, this, module);
    size.x = right ? w : -w;
    // The check needs the real left edge, so the signed size is normalised on copies. Growing
    // right from 190 with one separation to add, the box spans 190 to 6020 and needs a free width
    // reaching at least that far.
    vector3<int> p = at;
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    const auto [left, right_end] = module->get_internal_x_range(vector3<int>(p.x + s.x / 2, p.y, p.z));
    return p.x >= left && p.x + s.x <= right_end;
}

void wire_drawer::add_separation_at(const vector3<int>& position)
{
    const interior_info* info = get_interior_info();
    add_separation(*this, position, info ? info->get_wire_drawer_limit() : 0);
}

// Puts the drawer in and makes the separations it lacks. The left side is settled before the
// drawer is placed because it shifts the drawer; the right one afterwards, from the position and
// width the drawer really got.
object* wire_drawer::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    // This drops the thickness that adapt_placing_size added. Growing left from 10190 with u =
    // 190, the size is -5830 and p.x becomes 4360: the separation goes there, the drawer starts at
    // 4550 and its 5640 end at 10190 again.
    s.x = wire_width;
    carcass_module* module = lined_module(get_parent());
    if (!module) {
        // Without a walled module that has interior info no separations are made; the drawer is
        // simply placed and takes its info from any parent that is a module.
        object* placed = interior_object::place(p, s);
        if (auto* m = dynamic_cast<zel::module*>(get_parent())) {
            set_interior_info(m->get_interior_info());
        }
        return placed;
    }
    const interior_info* info = module->get_interior_info();
    // This must precede add_separation_at, which reads the compartment limit from the drawer's own
    // interior info.
    set_interior_info(info);
    const int u = info->get_side_thickness();
    if (!has_support(0, p, s, this, module)) {
        add_separation_at(p);
        p.x += u;
    }
    object* placed = interior_object::place(p, s);
    const vector3<int> at = get_position();
    if (!has_support(1, at, get_size(), this, module)) {
        add_separation_at(vector3<int>(at.x + get_width(), at.y, at.z));
    }
    // A lower internal side beside it rises to the wire drawer's compartment.
    const int top = at.y + get_height();
    const auto [left_part, right_part] =
        module->get_internal_x_range_alt(vector3<int>(at.x + get_width() / 2, at.y + 10, at.z));
    for (object* bound : {left_part, right_part}) {
        // The cast also filters: a bound that is null or some other kind of part is skipped.
        auto* side = dynamic_cast<module_internal_side*>(bound);
        if (!side) {
            continue;
        }
        const int side_top = side->get_position().y + side->get_height();
        const bool touches =
            side->get_position().x + side->get_width() == at.x || side->get_position().x == at.x + get_width();
        // Only an internal side that shares a face with the drawer and ends below its top is
        // raised; one already high enough keeps its height.
        if (side_top < top && touches) {
            side->set_height(info->get_wire_drawer_limit() + at.y + info->get_default_thickness(nullptr, nullptr));
            module->move_internal_side(side, side->get_position());
            check_conflicts(side, 1);
        }
    }
    return placed;
}

// ---- File drawer ----

file_drawer::file_drawer(translation_repository* repository) : drawer(repository)
{
    set_id("file_drawer");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, true, false));
    m_left_rail.set_name("left_rail");
    m_right_rail.set_name("right_rail");
    m_front_plate.set_name("front");
    m_back_plate.set_name("back");
    set_size(file_drawer_size);
    recalc_primitives();
}

object* file_drawer::do_clone() const
{
    return new file_drawer(*this);
}

std::string file_drawer::class_id() const
{
    return qrv_file_drawer;
}

bool file_drawer::adapt_color(refcount_ptr<object_color>& color)
{
    color = get_default_color(class_id());
    return true;
}

std::string file_drawer::get_display_name() const
{
    return line_text(*this, "ODN_FILE_DRAWER");
}

// The result tells whether clamping altered the width: 4000 becomes 4210 and gives true, 5000
// stays and gives false. The overrides in the other classes return true every time.
bool file_drawer::snap_width(int& width) const
{
    const int snapped = std::clamp(width, 4210, 10640);
    const bool changed = snapped != width;
    width = snapped;
    return changed;
}

void file_drawer::recalc_primitives()
{
    drawer::recalc_primitives();
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    // Without a colour the boxes keep the brushes they had; the geometry below is set in either
    // case.
    if (const refcount_ptr<object_color> colour = get_color()) {
        for (primitives::box* b : {&m_left_rail, &m_right_rail, &m_front_plate, &m_back_plate}) {
            b->set_brush(graphics::brush(colour->get_draw_color()));
        }
    }
    // The rails fill the top 900 at both sides, and the plates close the w - 960 between them at
    // front and back. At h = 2800 the rails start at 1900 and the plates at 1805, which is 95
    // lower.
    m_left_rail.set_size(vector3<int>(480, 900, d));
    m_left_rail.set_position(vector3<int>(0, h - 900, 0));
    m_right_rail.set_size(vector3<int>(480, 900, d));
    m_right_rail.set_position(vector3<int>(w - 480, h - 900, 0));
    m_front_plate.set_size(vector3<int>(w - 960, 900, 10));
    m_front_plate.set_position(vector3<int>(480, h - 995, d - 10));
    m_back_plate.set_size(vector3<int>(w - 960, 900, 10));
    m_back_plate.set_position(vector3<int>(480, h - 995, 0));
}

void file_drawer::do_publish(unsigned flags)
{
    drawer::do_publish(flags);
    for (primitives::box* b : {&m_left_rail, &m_right_rail, &m_front_plate, &m_back_plate}) {
        add_primitive(b, CATEGORY_ALL_VIEWS, flags);
    }
}

void file_drawer::calc_env_dependencies()
{
    drawer::calc_env_dependencies();
    check_supports(*this);
}

bool file_drawer::adapt_size(vector3<int>& size)
{
    // The call is virtual, so an A4 drawer snaps to its list of widths here while the plain one is
    // clamped. Height and depth are fixed whatever was asked.
    snap_width(size.x);
    size.y = file_height;
    size.z = file_depth;
    return true;
}

bool file_drawer::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const carcass_module* module = lined_module(reference);
    if (!module) {
        return false;
    }
    if (!stand_on_shelf_below(module, position, file_depth)) {
        return false;
    }
    snap_to_support_edge(position, module);
    const interior_info* info = module->get_interior_info();
    // The drawer is refused when its shelf's top is not strictly above the raster switch height
    // plus one board. The position has already been moved by then.
    return position.y > info->get_default_thickness(nullptr, nullptr) + module->get_raster_switch_height();
}

bool file_drawer::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    carcass_module* module = lined_module(reference);
    if (!module) {
        return false;
    }
    const vector3<int> at = placed ? placed->get_position() : get_position();
    if (!fits_below_top(module, at, size, file_height, file_depth)) {
        return false;
    }
    // The depth is taken at the height of the drawer's top edge, not at its shelf, so a slope that
    // cuts into the upper part is noticed.
    const auto [usable, rear] = module->get_depth_under_slope(at.y + size.y);
    if (size.z > static_cast<int>(usable - rear)) {
        return false;
    }
    const bool right = grows_right(at, module);
    // size.x may still be negative from an earlier pass in which the drawer grew to the left.
    int w = std::abs(size.x);
    vector3<int> far(right ? at.x + w : at.x - w, at.y, at.z);
    // The far edge is pulled to a support within reach so that the drawer fills the gap. From 190
    // with a width of 5000 it lies at 5190; a separation at 5400 is 210 away, which makes the
    // width 5210.
    if (snap_to_support_edge(far, module)) {
        w = std::abs(far.x - at.x);
    }
    int snapped = w;
    // Whether the override reports a real change or just returns true, w ends up as the snapped
    // width.
    if (snap_width(snapped)) {
        w = snapped;
    }
    w = widened_for_separations(w, right, at, size, this, module);
    const auto [left, right_end] = module->get_internal_x_range(at);
    // The cap comes last because the widening for separations could make the drawer wider than the
    // whole free width.
    w = std::min(w, right_end - left);
    size.x = right ? w : -w;
    return true;
}

void file_drawer::add_separation_at(const vector3<int>& position)
{
    const interior_info* info = get_interior_info();
    add_separation(*this, position, info ? info->get_fitting_depth() : 0);
}

object* file_drawer::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    carcass_module* module = lined_module(get_parent());
    bool open_right = false;
    if (module) {
        set_interior_info(module->get_interior_info());
        const int u = module->get_interior_info()->get_side_thickness();
        // Both sides are tested before p and s are changed, since the test compares edges exactly
        // and the trimmed box would no longer match. For p.x = 3000, s.x = 5380 and u = 190 with
        // both sides open, a separation goes to 3000, the drawer to 3190 with a width of 5000, and
        // the other separation to 8190.
        const bool open_left = !has_support(0, p, s, this, module);
        open_right = !has_support(1, p, s, this, module);
        if (open_left) {
            add_separation_at(p);
            p.x += u;
            s.x -= u;
        }
        if (open_right) {
            s.x -= u;
        }
    }
    object* placed = drawer::place(p, s);
    // The right separation waits until the drawer is placed, because it starts at the drawer's
    // final right edge.
    if (open_right) {
        const vector3<int> at = get_position();
        add_separation_at(vector3<int>(at.x + get_width(), at.y, at.z));
    }
    // This also reaches parents that are modules but were turned down by lined_module above.
    if (auto* m = dynamic_cast<zel::module*>(get_parent())) {
        set_interior_info(m->get_interior_info());
    }
    return placed;
}

// ---- A4 file drawer ----

a4_file_drawer::a4_file_drawer(translation_repository* repository) : file_drawer(repository)
{
    set_id("a4_file_drawer");
    // The base constructor's call ran file_drawer's version, as virtual calls there do not reach
    // this class. Only this second call lays out the compartments.
    recalc_primitives();
}

object* a4_file_drawer::do_clone() const
{
    return new a4_file_drawer(*this);
}

std::string a4_file_drawer::class_id() const
{
    return qrv_a4_file_drawer;
}

bool a4_file_drawer::adapt_color(refcount_ptr<object_color>& color)
{
    color = get_default_color(qrv_a4_file_drawer);
    return true;
}

std::string a4_file_drawer::get_display_name() const
{
    return line_text(*this, "ODN_A4_FILE_DRAWER");
}

bool a4_file_drawer::snap_width(int& width) const
{
    measure_obj widths;
    for (int w : {4190, 5800, 7800, 8800, 9800, 11800}) {
        widths.add_value(w);
    }
    // The same variable serves as input and output. A width of 6500 becomes 5800, which is 700
    // away, and not 7800, which is 1300 away.
    widths.snap(width, width);
    return true;
}

void a4_file_drawer::recalc_primitives()
{
    file_drawer::recalc_primitives();
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    if (const refcount_ptr<object_color> colour = get_color()) {
        for (primitives::box& b : m_compartments) {
            apply_color_to_primitive(&b, colour, true);
        }
    }
    // k is the number of 3300 wide compartments, and g the equal gap beside and between them once
    // the two 480 rails are taken off. For w = 7800, k is 2 and g is (7800 - 6600 - 960) / 3 = 80,
    // so they start at 560 and 3940 and the second ends 80 before the right rail.
    const int k = w == 11800 ? 3 : (w >= 7800 && w <= 9800 ? 2 : 1);
    const int g = (w - k * 3300 - 960) / (k + 1);
    const int xs[] = {480 + g, 480 + 2 * g + 3300, 480 + 3 * g + 6600};
    // Every compartment gets a place, even those beyond k; do_publish decides by width which of
    // them are shown.
    for (std::size_t i = 0; i < m_compartments.size(); ++i) {
        m_compartments[i].set_size(vector3<int>(3300, 2500, 3300));
        m_compartments[i].set_position(vector3<int>(xs[i], h - 2500, (d - 3300) / 2));
    }
}

void a4_file_drawer::do_publish(unsigned flags)
{
    file_drawer::do_publish(flags);
    add_primitive(&m_compartments[0], CATEGORY_ALL_VIEWS, flags);
    // For the widths snap_width allows, these limits show as many compartments as k counts in
    // recalc_primitives: one up to 5800, two from 7800 to 9800, three at 11800. A new width in the
    // list has to fit both places.
    if (get_width() > 5800) {
        add_primitive(&m_compartments[1], CATEGORY_ALL_VIEWS, flags);
    }
    if (get_width() > 9800) {
        add_primitive(&m_compartments[2], CATEGORY_ALL_VIEWS, flags);
    }
}

// ---- File drawer shelf ----

namespace {

constexpr int shelf_narrow = 3550;
constexpr int shelf_wide = 7100;
constexpr int module_edge_snap = 500;

} // namespace

file_drawer_shelf::file_drawer_shelf(translation_repository* repository) : interior_object(repository)
{
    set_id("file_drawer_shelf");
}

object* file_drawer_shelf::do_clone() const
{
    return new file_drawer_shelf(*this);
}

std::string file_drawer_shelf::class_id() const
{
    return qrv_file_drawer_shelf;
}

bool file_drawer_shelf::adapt_color(refcount_ptr<object_color>& color)
{
    color = get_default_color(qrv_file_drawer_shelf);
    return true;
}

std::string file_drawer_shelf::get_display_name() const
{
    return line_text(*this, "ODN_FILE_DRAWER_SHELF");
}

bool file_drawer_shelf::snap_width(int& width) const
{
    // The switch lies at 5325, where both distances are 1775 and the narrow width wins; 5326
    // already gives the wide one.
    width = std::abs(width - shelf_narrow) <= std::abs(width - shelf_wide) ? shelf_narrow : shelf_wide;
    return true;
}

void file_drawer_shelf::recalc_primitives()
{
    const interior_info* info = get_interior_info();
    // The board thickness shapes all three boxes, so without interior info they are left as they
    // were and no update is requested.
    if (!info) {
        return;
    }
    const int t = info->get_side_thickness();
    const int w = get_width();
    // The boxes stand on the connecting shelf and together with it make up file_height: with t =
    // 190 they are 2610 high and end at 2800.
    m_first_box.set_size(vector3<int>(3300, file_height - t, 3300));
    m_first_box.set_position(vector3<int>(150, t, 150));
    m_second_box.set_size(vector3<int>(3300, file_height - t, 3300));
    // The second box is placed from the right end, leaving 150 there. At 7100 it starts at 3650,
    // 200 after the first ends; at the narrow width it would overlap the first, and do_publish
    // leaves it out.
    m_second_box.set_position(vector3<int>(w - 3450, t, 150));
    m_connection_shelf.set_size(vector3<int>(w, t, get_depth()));
    m_connection_shelf.set_position(vector3<int>(0, 0, 0));
    if (const refcount_ptr<object_color> colour = get_color()) {
        for (primitives::box* b : {&m_first_box, &m_second_box, &m_connection_shelf}) {
            apply_color_to_primitive(b, colour, true);
        }
    }
    set_need_prim_update();
}

void file_drawer_shelf::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_first_box, CATEGORY_ALL_VIEWS, flags);
    if (get_width() > shelf_narrow) {
        add_primitive(&m_second_box, CATEGORY_ALL_VIEWS, flags);
    }
    add_primitive(&m_connection_shelf, CATEGORY_ALL_VIEWS, flags);
}

void file_drawer_shelf::calc_env_dependencies()
{
    interior_object::calc_env_dependencies();
    check_blocked_at(get_depth(), 0, 0);
}

object* file_drawer_shelf::place(const vector3<int>& position, const vector3<int>& size)
{
    return place_taking_module_line(*this, position, size);
}

bool file_drawer_shelf::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const carcass_module* module = lined_module(reference);
    if (!module) {
        return false;
    }
    if (!stand_on_shelf_below(module, position, file_depth)) {
        return false;
    }
    const auto [left, right] = module->get_internal_x_range(position);
    const int to_left = std::abs(position.x - left);
    const int to_right = std::abs(right - position.x);
    // Only the ends of the free width attract this part; separations are not looked at as they are
    // for the drawers. An end exactly 500 away still counts, and the right one wins a tie.
    if (std::min(to_left, to_right) <= module_edge_snap) {
        position.x = to_right <= to_left ? right : left;
    }
    return true;
}

bool file_drawer_shelf::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const carcass_module* module = lined_module(reference);
    if (!module) {
        return false;
    }
    const vector3<int> at = placed ? placed->get_position() : get_position();
    if (!fits_below_top(module, at, size, file_height, file_depth)) {
        return false;
    }
    const auto [left, right] = module->get_internal_x_range(at);
    // The direction depends only on the half the point lies in, with the exact middle growing
    // right. In a free width from 190 to 10190, a wide shelf placed at 10190 grows left and spans
    // 3090 to 10190.
    const bool grows_right = at.x <= (left + right) / 2;
    int w = std::abs(size.x);
    snap_width(w);
    size.x = grows_right ? w : -w;
    const int x0 = grows_right ? at.x : at.x - w;
    // The part is not trimmed to fit: if the snapped width overruns either end the place is
    // refused, although size already holds the new values.
    return x0 >= left && x0 + w <= right;
}

} // namespace zel
