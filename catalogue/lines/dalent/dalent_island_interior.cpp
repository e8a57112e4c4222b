// The Dalent islands: the common island, the in island with its top plate
// and the up island with its upper box.
#include "catalogue/lines/dalent/dalent_island_line.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "util/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace zel {

namespace dalent_island_interior_detail {

constexpr const char* top_extended_front_key = "top_extended_front";
constexpr const char* top_extended_back_key = "top_extended_back";
constexpr const char* top_thickness_key = "top_thickness";
// A top plate thicker than 10 cm is no island's.
constexpr int max_top_thickness = 1000;
// The upper box of the up island: its height and depth.
constexpr int upper_box_height = 380;
constexpr int upper_box_depth = 1800;
// The bottom board: its thickness, how far it stays in from the faces, and
// how high above the floor gap it lies.
constexpr int bottom_board_thickness = 180;
constexpr int bottom_board_inset = 250;
constexpr int bottom_board_lift = 20;
// How much lower the inner sides stand than the outer ones.
constexpr int inner_side_lift = 220;

// One visitor is created at the first call and shared by all Dalent islands until the program
// ends. Callers get its address through get_adapt_position_visitor and must not delete it.
dalent_island_adapt_position_visitor& position_visitor()
{
    static dalent_island_adapt_position_visitor visitor;
    return visitor;
}

// Falls back to 180 without a policy, so that layout still has a board thickness to work with.
int side_thickness_of(const interior_info* policy)
{
    return policy ? policy->get_side_thickness() : 180;
}

// Zero has no sign and gives 0. fit_width uses this to hand a negative width back as negative.
int sign_of(int v)
{
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

} // namespace dalent_island_interior_detail

using namespace dalent_island_interior_detail;

const interior_info* dalent_island_line_policy()
{
    return find_interior_info("dalent_island");
}
using island_rows::text_of;

dalent_island_adapt_position_visitor::~dalent_island_adapt_position_visitor() = default;

// ---- dalent_island_interior ----

dalent_island_interior::dalent_island_interior(translation_repository* repository) : island_interior(repository)
{
    set_id("island_interior");
    take_line_policy(*this, dalent_island_line_policy());
    // The modules share the width evenly (D-3662).
    module_info info = get_module_info();
    info.set_option_flag(true);
    // info is a local copy, so the flag takes effect only when the copy is handed back.
    set_module_info(info);
}

dalent_island_interior::dalent_island_interior(const dalent_island_interior& other)
    : island_interior(other), m_bottom_board(other.m_bottom_board)
{
}

dalent_island_interior::~dalent_island_interior() = default;

object* dalent_island_interior::do_clone() const
{
    return new dalent_island_interior(*this);
}

bool dalent_island_interior::accept(visitor& v, bool go_up)
{
    return accept_as<dalent_island_interior, island_interior>(*this, v, go_up);
}

std::string dalent_island_interior::class_id() const
{
    return "qrv_dalent_island_interior";
}

std::string dalent_island_interior::get_qtx_group_code() const
{
    return "S158";
}

std::string dalent_island_interior::get_display_name() const
{
    return text_of(*this, "ODN_ISLAND");
}

adapt_interior_position_visitor* dalent_island_interior::get_adapt_position_visitor()
{
    return &position_visitor();
}

int dalent_island_interior::get_width_type() const
{
    // The first module speaks for the whole row; an island without modules answers with its own
    // width.
    return get_module_count() > 0 ? get_module(0)->get_width_type() : get_width();
}

std::string dalent_island_interior::height_code(const sized_object& o)
{
    // Subtracts 100 from the height and counts the rest in steps of 1920: a height of 9700 gives
    // 9600 / 1920 = 5. The cast to 64 bits comes before the multiplication, because 9600 times a
    // million no longer fits into 32 bits.
    const std::int64_t micros = static_cast<std::int64_t>(o.get_height() - 100) * util::decimal::one / 1920;
    return "H " + util::format_one_place(util::decimal::from_micros(micros));
}

// Builds a module of the kind M for the create_module overrides, so that the islands differ in
// module class but not in set-up. The result has no parent yet; the caller has to insert it.
template <class M> module* dalent_island_interior::make_module()
{
    auto* m = new M(get_repository());
    const interior_info* policy = get_interior_info();
    const int gap = policy ? policy->get_height_allowance(this) : 0;
    const int board = policy ? policy->get_default_thickness(nullptr, nullptr) : 0;
    // The module fills the height left by the floor gap and one board, and half the depth, since
    // two rows stand back to back. With height 9700, gap 200 and board 180 it is 9320 high. The
    // width stays the module's own until equalize_module_widths sets it.
    m->set_size(vector3<int>(m->get_width(), get_height() - gap - board, get_depth() / 2));
    if (get_color()) {
        m->set_color(get_color());
    }
    m->set_interior_info(policy);
    return m;
}

module* dalent_island_interior::create_module(int)
{
    return make_module<dalent_island_module>();
}

module_side* dalent_island_interior::create_module_side()
{
    return new dalent_island_side(get_repository());
}

std::vector<module*> dalent_island_interior::get_modules_of_kind(int kind) const
{
    // Kind 5 selects the back row; any other number gives the front row.
    return kind == 5 ? m_back_modules : get_modules();
}

// ---- Rows ----

void dalent_island_interior::insert_back_side(module_side* side, module* left, module* right)
{
    if (!side) {
        return;
    }
    // The list grows in the order of the calls, from the island's right end to its left.
    // relayout_modules relies on that when it pairs front and back sides.
    m_back_sides.push_back(side);
    // The caller's position is kept and set again at the very end, so that whatever adding,
    // linking and turning the side do to it has no lasting effect.
    const vector3<int> kept = side->get_position();
    add_child_object(side);
    if (left || right) {
        side->set_left_module(left);
        side->set_right_module(right);
    }
    side->set_rotation(180.0);
    side->set_flag(FLAG_VELMO_OBJECT_REVERSED);
    side->set_position(kept);
}

void dalent_island_interior::equalize_module_widths()
{
    // Besides having nothing to share out, an empty island would lead to a division by zero below.
    const int n = get_module_count();
    if (n < 1) {
        return;
    }
    const int t = side_thickness_of(get_interior_info());
    // n modules stand between n + 1 sides, and the width may be negative, hence std::abs. For
    // width 20000, three modules and sides of 180: (20000 - 720) / 3 = 6426, cut to 6420 by the
    // next line. Rounding down keeps the sum within the island.
    int w = (std::abs(get_width()) - t * (n + 1)) / n;
    w = w / 10 * 10;
    for (module* m : module_list()) {
        m->set_width(w);
        if (auto* walled = dynamic_cast<walled_module*>(m)) {
            // A walled module also has an internal width, which must agree with the shared width.
            walled->set_internal_width(w);
        }
    }
    relayout_modules();
    set_width(get_width());
}

void dalent_island_interior::relayout_modules()
{
    // The generic layout goes first, because the steps below correct the positions it gives.
    walled_interior::relayout_modules();
    const interior_info* policy = get_interior_info();
    const int depth = get_depth();
    // Both rows stand back to back on the island's middle plane, where the
    // modules' centre boards lie (D-3664).
    island_rows::stand_on_middle_plane(get_modules(), depth, true);
    if (!m_back_modules.empty()) {
        module* first = m_back_modules.front();
        const bool outer_sides = policy ? policy->duplicates_outer_sides() : true;
        vector3<int> p = first->get_position();
        // The back row is turned by 180 degrees, so its first module starts at the island's right
        // end and the row runs leftwards.
        p.x = get_width() - (policy ? policy->get_side_inset(0) : 0);
        if (outer_sides) {
            const vector3<int> origin = first->get_inner_origin(0);
            p.x -= origin.x;
            p.y += origin.y;
        }
        first->set_position(p);
        // Puts the first module on the middle plane before the others are lined up against it.
        first->set_position(vector3<int>(first->get_position().x, first->get_position().y, depth / 2));
        for (std::size_t i = 1; i < m_back_modules.size(); ++i) {
            // Each module takes its place from the one before it, so the loop has to run forwards
            // from the second.
            m_back_modules[i]->align_to_left_neighbour(m_back_modules[i - 1]);
        }
        island_rows::stand_on_middle_plane(m_back_modules, depth, false);
        for (module* m : m_back_modules) {
            auto* w = dynamic_cast<walled_module*>(m);
            if (!w) {
                continue;
            }
            const vector3<int> mp = w->get_position();
            // A turned side at the front face spans the island's depth backwards.
            if (module_side* left = w->get_left_side(); left && left->get_parent() == this) {
                // Seen from the front, the left side of a turned module is on its right. So the
                // left side goes beyond the module's origin, and the right side one module width
                // to the left of it.
                left->set_position(vector3<int>(mp.x + w->get_inner_origin(0).x, mp.y, depth));
                left->update_height();
            }
            if (module_side* right = w->get_right_side(); right && right->get_parent() == this) {
                right->set_position(vector3<int>(mp.x - w->get_width(), mp.y, depth));
                right->update_height();
            }
        }
    }
    // Both rows' sides take their height from the island (D-3663).
    for (module_side* side : get_sides()) {
        side->update_height();
    }
    // Outer sides at the floor gap, inner sides 220 above it.
    const std::vector<module_side*>& sides = get_sides();
    const int c = static_cast<int>(sides.size());
    const int gap = policy ? policy->get_height_allowance(nullptr) : 0;
    for (int k = 0; k < c; ++k) {
        // Back sides are listed from right to left, so front side k stands back to back with back
        // side c - 1 - k: of four sides, front 0 pairs with back 3.
        const int twin = c - 1 - k;
        // While place is still building, the back list is empty or short; a front side without its
        // twin then keeps its height position.
        if (twin >= static_cast<int>(m_back_sides.size())) {
            continue;
        }
        // With a gap of 100 the first and last sides stand at 100 and those between them at 320.
        // Both sides of a pair get the same value, so front and back stay level.
        const int y = k == 0 || k == c - 1 ? gap : gap + inner_side_lift;
        for (module_side* side : {sides[static_cast<std::size_t>(k)], m_back_sides[static_cast<std::size_t>(twin)]}) {
            const vector3<int> sp = side->get_position();
            if (sp.y != y) {
                side->set_position(vector3<int>(sp.x, y, sp.z));
            }
        }
    }
}

// ---- Placing ----

object* dalent_island_interior::place(const vector3<int>& position, const vector3<int>& size)
{
    // Placed again, the island is built afresh: the walled interior's
    // placing adds modules and sides to those it has.
    if (get_module_count() > 0 || !get_sides().empty() || !m_back_modules.empty() || !m_back_sides.empty()) {
        delete_all_modules();
    }
    // Marks the time in which the rows are incomplete. Both ways out below clear it again; a new
    // early return has to do so too.
    m_laying_out = true;
    // The walled interior builds the front row alone. The back row is then made from copies of it,
    // so the front must have its final widths first.
    object* result = walled_interior::place(position, size);
    if (!result || get_module_count() == 0) {
        m_laying_out = false;
        return result;
    }
    equalize_module_widths();
    relayout_modules();
    const interior_info* policy = get_interior_info();
    const bool outer_sides = policy ? policy->duplicates_outer_sides() : true;
    // Sides and modules are copied into local lists, so the indexes below hold while the back row
    // is being inserted.
    const std::vector<module_side*> sides = get_sides();
    const std::vector<module*> front = get_modules();
    const int depth = get_depth();
    auto back_side_of = [depth](module_side* front_side) -> module_side* {
        auto* side = dynamic_cast<module_side*>(front_side->clone());
        if (side) {
            const vector3<int> sp = front_side->get_position();
            // A half turn swings the side round its origin, so the origin moves by the side's
            // width: a side at x 5000 and 180 wide gets x 5180 and, once turned, covers 5000 to
            // 5180 again. The z is mirrored over the island's depth. A failed clone gives null,
            // which insert_back_side ignores.
            side->set_position(vector3<int>(sp.x + side->get_width(), sp.y, depth - sp.z));
        }
        return side;
    };
    module* previous = nullptr;
    // Runs from the right so that the back row is listed as seen from its own front: modules 0, 1,
    // 2 get their twins in the order 2, 1, 0.
    for (int i = static_cast<int>(front.size()) - 1; i >= 0; --i) {
        module* m = front[static_cast<std::size_t>(i)];
        auto* twin = dynamic_cast<module*>(m->clone());
        if (!twin) {
            continue;
        }
        const vector3<int> p = m->get_position();
        twin->set_position(vector3<int>(p.x + twin->get_width(), p.y, p.z));
        twin->set_height(m->get_height());
        insert_back_module(twin, twin->get_position().x);
        if (dynamic_cast<walled_module*>(twin)) {
            // Front module i has sides[i + 1] on its right, which is the left side of its turned
            // twin. It therefore links the twin inserted before with this one; for the first twin
            // previous is null and the side is the row's outer one.
            const std::size_t right = static_cast<std::size_t>(i) + 1;
            if (outer_sides && right < sides.size()) {
                insert_back_side(back_side_of(sides[right]), previous, twin);
            }
            previous = twin;
        }
    }
    if (previous && outer_sides && !sides.empty()) {
        // The leftmost front side closes the back row. With it, n walled modules have n + 1 back
        // sides, as in front.
        insert_back_side(back_side_of(sides.front()), previous, nullptr);
    }
    // Now that both rows are complete, sides can be paired and stood at their heights, which the
    // earlier layout had to skip.
    relayout_modules();
    m_laying_out = false;
    return result;
}

bool dalent_island_interior::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    // Rounded before the generic check, so that the check sees the depth the island will get.
    size.z = placing_depth(size.z);
    const bool result = walled_interior::adapt_placing_size(placed, size, reference);
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return result;
    }
    const module_info& info = get_module_info();
    // -1 leaves the module count to fit_width. The width is fitted even when the generic check
    // refused; its result is passed on as it is.
    size.x = fit_width(*policy, size.x, info.has_fixed_module_count() ? info.get_module_count() : -1);
    return result;
}

int dalent_island_interior::placing_depth(int depth)
{
    // A multiple of 20 can be halved into whole millimetres for the two rows: 9015 becomes 9000,
    // and each row is 4500 deep.
    return depth / 20 * 20;
}

// Finds the nearest width the island can really have, built from equal modules within the policy's
// limits. Take width 20000, insets and sides of 180 and a maximum of 8000: a is 19820, which needs
// 3 modules; 19820 / 3 - 180 = 6426 is rounded up to 6430, and the island becomes 3 * 6430 + 2 *
// 180 + 360 = 20010. A width of -20000 gives -20010.
int dalent_island_interior::fit_width(const interior_info& policy, int width, int module_count)
{
    if (width == 0) {
        return 0;
    }
    const int e0 = policy.get_side_inset(0);
    const int e1 = policy.get_side_inset(1);
    const int t = policy.get_side_thickness();
    const int max = policy.get_max_width(nullptr);
    const int min = policy.get_min_width(nullptr);
    // One extra side thickness is added, so that n modules with n - 1 sides between them fill
    // exactly n * (w + t).
    const double a = std::abs(width) - e0 - e1 + t;
    // Takes the smallest count that keeps a module within the maximum, but not less than the
    // policy's first step value.
    int n = static_cast<int>(std::max(std::ceil(a / (max + t)), static_cast<double>(policy.get_first_step_value())));
    if (module_count >= 0) {
        n = module_count;
    }
    // A fixed count of no module leaves the width as it is.
    if (n <= 0) {
        return width;
    }
    int w = static_cast<int>(a / n - t);
    w = static_cast<int>(std::ceil(w * 0.1)) * 10;
    // The minimum is applied last and wins. After this clamp the resulting width can lie far from
    // the one asked for, above all with a fixed count.
    w = std::max(std::min(w, max), min);
    return sign_of(width) * (n * w + (n - 1) * t + e0 + e1);
}

// Appends a module to the front row together with the side to its right. The back row is not
// touched here; place derives it from the front row.
module* dalent_island_interior::add_module()
{
    module_side* first = nullptr;
    // The first module also needs the island's left outer side. It is connected without
    // neighbours, as the module does not exist yet, and linked to it further down.
    if (get_sides().empty()) {
        first = create_module_side();
        connect_side(first, nullptr, nullptr);
    }
    module* m = create_module(get_module_count());
    m->set_interior_info(get_interior_info());
    module_side* right = create_module_side();
    if (first) {
        first->set_right_module(m);
    }
    right->set_left_module(m);
    int x = m->get_inner_origin(0).x;
    if (get_module_count() > 0) {
        // The new module starts at the right end of the last one. This has to be read before
        // insert_module, after which the last module could be the new one.
        module* last = get_module(get_module_count() - 1);
        m->set_left_module(last);
        x += last->get_position().x + last->get_width();
    }
    insert_module(m, x);
    connect_side(right, dynamic_cast<walled_module*>(m), nullptr);
    return m;
}

// ---- Geometry ----

void dalent_island_interior::recalc_primitives()
{
    walled_interior::recalc_primitives();
    const interior_info* policy = get_interior_info();
    // The board's measures all depend on the policy, so without one it keeps its previous size and
    // place.
    if (!policy) {
        return;
    }
    const double t = policy->get_side_thickness();
    const double gap = policy->get_height_allowance(this);
    // The board fits between the outer sides and stays in from both faces: an island of 20010 x
    // 9000 with sides of 180 gets a board of 19650 x 8500.
    m_bottom_board.set_size(
        vector3<double>(get_width() - 2 * t, bottom_board_thickness, get_depth() - 2 * bottom_board_inset));
    m_bottom_board.set_position(vector3<double>(t, gap + bottom_board_lift, bottom_board_inset));
    set_need_prim_update();
}

void dalent_island_interior::do_publish(unsigned flags)
{
    walled_interior::do_publish(flags);
    add_primitive(&m_bottom_board, CATEGORY_ALL_VIEWS, flags);
}

// ---- Colour ----

void dalent_island_interior::on_set_color(const refcount_ptr<object_color>& old_color,
                                          const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    // apply_color_to_children sets this flag and then colours the island itself. The check keeps
    // that inner colouring from starting another round over the children.
    if (!get_flag(FLAG_COLORING_ALL)) {
        apply_color_to_children(new_color, true);
    }
    // The board is a primitive, not a child, so colouring the children does not reach it.
    apply_color_to_primitive(&m_bottom_board, new_color, true);
}

void dalent_island_interior::apply_color_to_children(const refcount_ptr<object_color>& color, bool force)
{
    if (!color || get_flag(FLAG_COLORING_ALL)) {
        return;
    }
    // An unchanged colour is skipped unless forced. on_set_color forces it, because the island may
    // already hold the new colour while its children do not.
    if (get_color() && get_color()->get_id() == color->get_id() && !force) {
        return;
    }
    set_flag(FLAG_COLORING_ALL);
    set_color(color);
    // Works on a copy of the list, so that a child which changes the island's children while being
    // coloured does not break the loop.
    for (object* child : std::vector<object*>(get_child_objects().begin(), get_child_objects().end())) {
        child->set_color(color);
    }
    // No return may come between setting and removing the flag, or later colours would no longer
    // reach the children.
    remove_flag(FLAG_COLORING_ALL);
}

// ---- Children ----

bool dalent_island_interior::accept_object(object* o)
{
    if (dynamic_cast<dalent_island_module*>(o) || dynamic_cast<dalent_island_side*>(o)) {
        return true;
    }
    return walled_interior::accept_object(o);
}

bool dalent_island_interior::delete_child(object* child)
{
    if (dynamic_cast<dalent_island_side*>(child)) {
        // A single side cannot be deleted, because the layout counts on n + 1 sides and on the
        // pairing of front and back.
        return false;
    }
    return walled_interior::delete_child(child);
}

// ---- Reading ----

void dalent_island_interior::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    // Sorts the children that were read into the rows; this must come before relayout_modules,
    // which works from those lists.
    collect_rows();
    if (const interior_info* policy = get_interior_info()) {
        const std::vector<int> widths = policy->get_standard_widths();
        if (!widths.empty()) {
            module_info info = get_module_info();
            // The module width kept for later use is reset to the line's first standard width,
            // whatever was read.
            info.set_width(widths.front());
            set_module_info(info);
        }
    }
    relayout_modules();
    apply_color_to_primitive(&m_bottom_board, get_color(), true);
}

// ---- dalent_island_in_interior ----

dalent_island_in_interior::dalent_island_in_interior(translation_repository* repository)
    : dalent_island_interior(repository)
{
    set_id("island_in_interior");
    // While the base constructor ran, virtual calls could not reach this class yet, so the line is
    // taken again at this level.
    take_line_policy(*this, dalent_island_line_policy());
}

dalent_island_in_interior::dalent_island_in_interior(const dalent_island_in_interior& other) = default;

dalent_island_in_interior::~dalent_island_in_interior() = default;

object* dalent_island_in_interior::do_clone() const
{
    return new dalent_island_in_interior(*this);
}

bool dalent_island_in_interior::accept(visitor& v, bool go_up)
{
    return accept_as<dalent_island_in_interior, dalent_island_interior>(*this, v, go_up);
}

std::string dalent_island_in_interior::class_id() const
{
    return "qrv_dalent_island_in_interior";
}

module* dalent_island_in_interior::create_module(int)
{
    return make_module<dalent_island_in_module>();
}

bool dalent_island_in_interior::accept_object(object* o)
{
    return dynamic_cast<dalent_island_top*>(o) != nullptr || dalent_island_interior::accept_object(o);
}

void dalent_island_in_interior::do_read_from_xml(const xml::tag& element, const version& application,
                                                 const version& collection)
{
    dalent_island_interior::do_read_from_xml(element, application, collection);
    // Files without these keys get a plate that is extended on both sides and 180 thick. The
    // thickness is passed with the limits 0 and max_top_thickness.
    m_top_extended_front = read_bool_value(element, top_extended_front_key, true);
    m_top_extended_back = read_bool_value(element, top_extended_back_key, true);
    m_top_thickness = read_int_value(element, top_thickness_key, 180, 0, max_top_thickness);
}

void dalent_island_in_interior::do_write_to_xml(xml::tag& element) const
{
    dalent_island_interior::do_write_to_xml(element);
    add_value(element, top_extended_front_key, m_top_extended_front);
    add_value(element, top_extended_back_key, m_top_extended_back);
    add_value(element, top_thickness_key, m_top_thickness);
}

std::string dalent_island_in_interior::get_display_name() const
{
    // The thickness is stored in tenths of a millimetre: 180 is shown as 18mm.
    return get_interior_info_name() + " " + text_of(*this, "ODN_ISLAND") + " (" + height_code(*this) + ") - " +
           text_of(*this, "ODN_TOP_PLATE") + ": " + std::to_string(m_top_thickness / 10) + "mm";
}

// Creates the top plate when there is none and otherwise fits the existing one, so it can be
// called again after any change of size without adding plates.
void dalent_island_in_interior::update_top()
{
    const std::vector<dalent_island_top*> tops = collect_dalent_island_tops(this);
    dalent_island_top* top = tops.empty() ? nullptr : tops.front();
    if (!top) {
        top = new dalent_island_top(get_repository());
        // As a child the plate belongs to the island; later calls find it there through
        // collect_dalent_island_tops.
        add_child_object(top);
        if (get_color()) {
            top->set_color(get_color());
        }
        // Part of the island's price: drawn, but left out of the order (as D-3500).
        top->set_flag(FLAG_NOT_ORDERED);
    }
    const interior_info* policy = get_interior_info();
    const int projection = policy ? policy->get_glass_plate_inset(this) : 0;
    // An extended edge reaches the island's face, the other stays back by the policy's inset. With
    // depth 9000, inset 200 and only the front extended, the plate is 8800 deep and starts at z
    // 200.
    const int front = m_top_extended_front ? 0 : projection;
    const int back = m_top_extended_back ? 0 : projection;
    top->set_size(vector3<int>(get_width(), m_top_thickness, get_depth() - front - back));
    // The plate lies on top of the island, so its thickness is not part of the island's height.
    top->set_position(vector3<int>(0, get_height(), back));
}

void dalent_island_in_interior::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    dalent_island_interior::on_set_size(old_size, new_size);
    // During reading the stored plate may not be among the children yet, and update_top would then
    // add a second one.
    if (!is_reading_from_xml()) {
        update_top();
    }
}

object* dalent_island_in_interior::place(const vector3<int>& position, const vector3<int>& size)
{
    object* result = dalent_island_interior::place(position, size);
    // Follows the base placing, which may have rebuilt the modules and changed the size; it runs
    // whatever the result was.
    update_top();
    return result;
}

// ---- dalent_island_up_interior ----

dalent_island_up_interior::dalent_island_up_interior(translation_repository* repository)
    : dalent_island_interior(repository)
{
    set_id("island_up_interior");
    take_line_policy(*this, dalent_island_line_policy());
    apply_color_to_primitive(&m_upper_box, get_color(), true);
}

dalent_island_up_interior::dalent_island_up_interior(const dalent_island_up_interior& other) = default;

dalent_island_up_interior::~dalent_island_up_interior() = default;

object* dalent_island_up_interior::do_clone() const
{
    return new dalent_island_up_interior(*this);
}

bool dalent_island_up_interior::accept(visitor& v, bool go_up)
{
    return accept_as<dalent_island_up_interior, dalent_island_interior>(*this, v, go_up);
}

std::string dalent_island_up_interior::class_id() const
{
    return "qrv_dalent_island_up_interior";
}

std::string dalent_island_up_interior::get_display_name() const
{
    return text_of(*this, "ODN_VELMO_UP_ISLAND");
}

void dalent_island_up_interior::on_set_color(const refcount_ptr<object_color>& old_color,
                                             const refcount_ptr<object_color>& new_color)
{
    dalent_island_interior::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_upper_box, new_color, true);
}

void dalent_island_up_interior::on_xml_read(const version& application, const version& collection)
{
    dalent_island_interior::on_xml_read(application, collection);
    apply_color_to_primitive(&m_upper_box, get_color(), true);
}

void dalent_island_up_interior::do_publish(unsigned flags)
{
    dalent_island_interior::do_publish(flags);
    add_primitive(&m_upper_box, CATEGORY_ALL_VIEWS, flags);
}

void dalent_island_up_interior::recalc_primitives()
{
    dalent_island_interior::recalc_primitives();
    const int t = side_thickness_of(get_interior_info());
    m_upper_box.set_size(vector3<double>(get_width() - 2 * t, upper_box_height, upper_box_depth));
    // The box ends flush with the island's top and is centred in its depth: with height 9700 and
    // depth 9000 it starts at y 9320 and covers z 3600 to 5400.
    m_upper_box.set_position(
        vector3<double>(t, get_height() - upper_box_height, get_depth() / 2 - 0.5 * upper_box_depth));
    set_need_prim_update();
}

bool dalent_island_up_interior::accept_object(object* o)
{
    return dynamic_cast<dalent_island_up_glass_plate*>(o) != nullptr || dalent_island_interior::accept_object(o);
}

bool dalent_island_up_interior::delete_child(object* child)
{
    if (dynamic_cast<dalent_island_up_glass_plate*>(child)) {
        // Glass plates are not part of the module rows, so their deletion goes straight to the
        // basic object and passes over the interior's rules for modules and sides.
        return object::delete_child(child);
    }
    return dalent_island_interior::delete_child(child);
}

module* dalent_island_up_interior::create_module(int)
{
    return make_module<dalent_island_up_module>();
}

void dalent_island_up_interior::update_listed_parts()
{
    // Both rows have to be visited, as get_modules gives the front row alone.
    for (module* m : get_modules()) {
        m->update_listed_parts();
    }
    for (module* m : get_back_modules()) {
        m->update_listed_parts();
    }
}

// ---- Look-ups ----

dalent_island_interior* find_dalent_island_interior(const object* o)
{
    // The search starts at the parent, so an island passed in does not find itself. Null, or an
    // object outside any Dalent island, gives null.
    for (object* up = o ? o->get_parent() : nullptr; up; up = up->get_parent()) {
        if (auto* island = dynamic_cast<dalent_island_interior*>(up)) {
            return island;
        }
    }
    return nullptr;
}

namespace {

// Collects the objects of type T below o, not o itself, at any depth. Hits among a child's
// descendants go to the front of the list, direct hits to its end: for child A with B below it,
// then child C with D below it, all of type T, the order is D, B, A, C. update_top takes the first
// entry, so this order decides which plate it fits.
template <class T> std::vector<T*> collect_found_below_first(const object* o)
{
    std::vector<T*> found;
    if (!o) {
        return found;
    }
    for (object* child : o->get_child_objects()) {
        if (auto* hit = dynamic_cast<T*>(child)) {
            found.push_back(hit);
        }
        const std::vector<T*> below = collect_found_below_first<T>(child);
        found.insert(found.begin(), below.begin(), below.end());
    }
    return found;
}

} // namespace

std::vector<dalent_island_top*> collect_dalent_island_tops(const object* o)
{
    return collect_found_below_first<dalent_island_top>(o);
}

std::vector<dalent_island_in_glass_plate*> collect_dalent_island_in_glass_plates(const object* o)
{
    return collect_found_below_first<dalent_island_in_glass_plate>(o);
}

} // namespace zel
