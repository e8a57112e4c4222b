// The Velmo islands: the common island, the Velmo-In island with its top
// plate and the Velmo-Up island with its central block and glass plates.
#include "catalogue/lines/velmo/velmo_line.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/interior_frame_match.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/debug.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "modelbase/version_record.h"
#include "util/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace zel {

namespace velmo_interior_detail {

// These three keys serve both reading and writing of the Velmo-In island. A changed key makes
// values stored under the old one fall back to the reading defaults.
constexpr const char* top_extended_front_key = "top_extended_front";
constexpr const char* top_extended_back_key = "top_extended_back";
constexpr const char* velmo_top_thickness_key = "top_thickness";
// A top plate thicker than 10 cm is no island's.
constexpr int velmo_max_top_thickness = 1000;
// The raised block of the Velmo-Up island: its height and depth.
constexpr int block_height = 380;
// Lengths here are in tenths of a millimetre: the display name divides the top thickness by 10 to
// print mm. So the block is 38 mm high and 180 mm deep.
constexpr int block_depth = 1800;
// The base board's thickness and how far it stays in from the faces.
constexpr int base_board_thickness = 220;
// Also stands in for the policy's glass plate inset when an island has no policy, so a change here
// moves the module sides and the Velmo-In top plate in that case too.
constexpr int base_board_inset = 250;
// The glass plates of the Velmo-Up island.
constexpr int up_glass_thickness = 100;

// The light grey of the legs, built once per program run.
const graphics::brush& velmo_leg_brush()
{
    static const graphics::brush brush(graphics::color(192, 192, 192, 255, 0.3, 64.0f));
    return brush;
}

// One visitor is shared by the islands for the whole program run. Callers get its address through
// get_adapt_position_visitor and must not delete it; state kept in it would carry over from one
// island to the next.
velmo_adapt_position_visitor& position_visitor()
{
    static velmo_adapt_position_visitor visitor;
    return visitor;
}

int side_thickness_of(const interior_info* policy)
{
    return policy ? policy->get_side_thickness() : 220;
}

// Zero counts as positive, so a product with this sign does not vanish for a zero width.
int velmo_sign_of(int v)
{
    return v < 0 ? -1 : 1;
}

} // namespace velmo_interior_detail

using namespace velmo_interior_detail;
using island_rows::text_of;

velmo_adapt_position_visitor::~velmo_adapt_position_visitor() = default;

// ---- velmo_interior ----

velmo_interior::velmo_interior(translation_repository* repository) : island_interior(repository)
{
    set_id("velmo_interior");
    // The derived islands run this constructor first and then take their own policy, so the
    // Velmo-Up island starts with "velmo_in" and ends with "velmo_up".
    take_line_policy(*this, find_interior_info("velmo_in"));
    m_legs.set_brush(velmo_leg_brush());
    // The modules share the width evenly.
    module_info info = get_module_info();
    info.set_option_flag(true);
    set_module_info(info);
}

// Written by hand, so a field added to this class is copied by do_clone only if it is listed here.
// The two derived islands have defaulted copying and rely on this constructor for their common
// part.
velmo_interior::velmo_interior(const velmo_interior& other)
    : island_interior(other), m_module_tops_shown(other.m_module_tops_shown), m_base_board(other.m_base_board),
      m_legs(other.m_legs)
{
}

velmo_interior::~velmo_interior() = default;

object* velmo_interior::do_clone() const
{
    return new velmo_interior(*this);
}

bool velmo_interior::accept(visitor& v, bool go_up)
{
    return accept_as<velmo_interior, island_interior>(*this, v, go_up);
}

std::string velmo_interior::class_id() const
{
    return "qrv_velmo_interior";
}

std::string velmo_interior::get_qtx_group_code() const
{
    return "S008";
}

std::string velmo_interior::get_display_name() const
{
    return text_of(*this, "ODN_VELMO_ISLAND");
}

adapt_interior_position_visitor* velmo_interior::get_adapt_position_visitor()
{
    return &position_visitor();
}

// Height below the modules, taken from the policy; without a policy the modules start at 0.
int velmo_interior::get_plinth_height() const
{
    const interior_info* policy = get_interior_info();
    return policy ? policy->get_height_allowance(this) : 0;
}

std::string velmo_interior::get_height_code_text(const sized_object& o)
{
    // Counts steps of 1920 above a base of 410: a height of 8090 gives 7680 / 1920 = 4. The
    // difference is widened to 64 bits and scaled up before the division, so that the fraction
    // survives and the product does not overflow an int.
    const std::int64_t micros = static_cast<std::int64_t>(o.get_height() - 410) * util::decimal::one / 1920;
    return "H " + util::format_one_place(util::decimal::from_micros(micros));
}

// Shared by the create_module overrides, which differ just in the type M. The module gets half the
// island's depth because two rows stand back to back, and the height left after the plinth and one
// board. Its width stays the module's own here; equalize_module_widths sets the final one.
template <class M> module* velmo_interior::make_module()
{
    auto* m = new M(get_repository());
    const interior_info* policy = get_interior_info();
    m->set_interior_info(policy);
    const int board = policy ? policy->get_default_thickness(nullptr, nullptr) : 0;
    m->set_size(vector3<int>(m->get_width(), get_height() - get_plinth_height() - board, get_depth() / 2));
    if (get_color()) {
        m->set_color(get_color());
    }
    return m;
}

// add_module calls this hook, so a derived island changes its module type by overriding it. The
// index is ignored: the modules of one island are of one kind.
module* velmo_interior::create_module(int)
{
    return make_module<velmo_module>();
}

module_side* velmo_interior::create_module_side()
{
    return new velmo_side(get_repository());
}

// ---- Rows ----

void velmo_interior::add_back_side(module_side* side, module* left, module* right)
{
    // A null side is ignored, and nothing is added to the back list.
    if (!side) {
        return;
    }
    m_back_sides.push_back(side);
    add_child_object(side);
    // With both neighbours null the side keeps the links it came with; otherwise both links are
    // overwritten, one possibly with null, as for the sides at the ends of the row.
    if (left || right) {
        side->set_left_module(left);
        side->set_right_module(right);
    }
    side->set_rotation(180.0);
    side->set_flag(FLAG_VELMO_OBJECT_REVERSED);
    const vector3<int> p = side->get_position();
    // Turned by 180 degrees, the side reaches from its position towards z = 0, so it starts at the
    // far face. relayout_modules later draws it in by the face inset.
    side->set_position(vector3<int>(p.x, p.y, get_depth()));
}

// Solves W = n w + (n + 1) t for w, with n taken from the front row, and gives both rows the same
// width. The width may be negative, hence the absolute value. Ends with a relayout, as the old
// positions no longer fit the new widths.
void velmo_interior::equalize_module_widths()
{
    const int n = get_module_count();
    if (n < 1) {
        return;
    }
    const int t = side_thickness_of(get_interior_info());
    int w = (std::abs(get_width()) - t * (n + 1)) / n;
    // Rounds down to whole millimetres so that the row cannot outgrow the island: W = 30000, n = 3
    // and t = 220 give 29120 / 3 = 9706, then 9700, which leaves 20 unused.
    w = w / 10 * 10;
    for (const std::vector<module*>* row : {&module_list(), &m_back_modules}) {
        for (module* m : *row) {
            m->set_width(w);
            if (auto* walled = dynamic_cast<walled_module*>(m)) {
                walled->set_internal_width(w);
            }
        }
    }
    relayout_modules();
}

// Puts both rows and their sides in place from the current sizes. It may run before the back row
// exists, as in the middle of place; the parts for the back row are then skipped.
void velmo_interior::relayout_modules()
{
    walled_interior::relayout_modules();
    const interior_info* policy = get_interior_info();
    const int depth = get_depth();
    const int half = depth / 2;
    const int inset = policy ? policy->get_glass_plate_inset(this) : base_board_inset;
    // Both rows stand with their back plane on the island's middle plane.
    island_rows::stand_on_middle_plane(get_modules(), depth, true);
    if (!m_back_modules.empty()) {
        module* first = m_back_modules.front();
        const int end = policy ? policy->get_outer_allowance(this) : 0;
        const bool outer_sides = policy ? policy->duplicates_outer_sides() : true;
        vector3<int> p = first->get_position();
        // The back row runs from the island's far end towards x = 0, each module reaching from its
        // x down to x less its width. With a width of 30000, no end allowance and an inner origin
        // of 220, the first one stands at 29780.
        p.x = get_width() - end;
        if (outer_sides) {
            const vector3<int> origin = first->get_inner_origin(0);
            p.x -= origin.x;
            p.y += origin.y;
        }
        p.z = half;
        first->set_position(p);
        // Ascending order matters: a module is aligned to the one before it, which must already be
        // in its final place.
        for (std::size_t i = 1; i < m_back_modules.size(); ++i) {
            module* m = m_back_modules[i];
            const vector3<int> own = m->get_position();
            m->set_position(vector3<int>(own.x, own.y, half));
            m->align_to_left_neighbour(m_back_modules[i - 1]);
        }
        island_rows::stand_on_middle_plane(m_back_modules, depth, false);
        for (module* m : m_back_modules) {
            auto* w = dynamic_cast<walled_module*>(m);
            if (!w) {
                continue;
            }
            const vector3<int> mp = w->get_position();
            // Sides are moved just when the island itself is their parent, since the position is
            // worked out in the island's coordinates. Left and right are seen from the back, so
            // the left side lies at the higher x.
            if (module_side* left = w->get_left_side(); left && left->get_parent() == this) {
                left->set_position(vector3<int>(mp.x + w->get_inner_origin(0).x, left->get_position().y, mp.z));
            }
            if (module_side* right = w->get_right_side(); right && right->get_parent() == this) {
                right->set_position(vector3<int>(mp.x - w->get_width(), right->get_position().y, mp.z));
            }
        }
    }
    // Side levels: the outer sides stand at the plinth level, the inner ones
    // on the base board; a side spans the island's depth less the face
    // insets, a back side (turned) from the front face back.
    const std::vector<module_side*>& sides = get_sides();
    const int n = static_cast<int>(sides.size());
    const int plinth = policy ? policy->get_height_allowance(nullptr) : 0;
    for (int k = 0; k < n; ++k) {
        // The first and the last side are the outer ones. With four sides, 1 and 2 are inner and
        // stand on the base board, 220 above the plinth level.
        const bool inner = k > 0 && k < n - 1;
        const int y = inner ? plinth + base_board_thickness : plinth;
        module_side* front_side = sides[static_cast<std::size_t>(k)];
        const vector3<int> fp = front_side->get_position();
        front_side->set_position(vector3<int>(fp.x, y, inset));
        front_side->update_height();
        // The back sides are listed in the opposite direction, so front side k faces back side n -
        // 1 - k: of four, 0 faces 3 and 1 faces 2. The check against the list's size covers an
        // island whose back sides are not built yet.
        const int twin = n - 1 - k;
        if (twin < static_cast<int>(m_back_sides.size())) {
            module_side* back_side = m_back_sides[static_cast<std::size_t>(twin)];
            const vector3<int> bp = back_side->get_position();
            back_side->set_position(vector3<int>(bp.x, y, depth - inset));
            back_side->update_height();
        }
    }
    // With a depth of 12000 and an inset of 250 a side is 11500 deep. A front side then runs from
    // 250 up to 11750, and its turned twin from 11750 down to 250, so the two cover the same span.
    for (module_side* side : m_back_sides) {
        vector3<int> s = side->get_size();
        if (s.z != depth - 2 * inset) {
            s.z = depth - 2 * inset;
            side->set_size(s);
        }
    }
    for (module_side* side : sides) {
        vector3<int> s = side->get_size();
        if (s.z != depth - 2 * inset) {
            s.z = depth - 2 * inset;
            side->set_size(s);
        }
    }
}

// ---- Placing ----

object* velmo_interior::place(const vector3<int>& position, const vector3<int>& size)
{
    // Placed again, the island is built afresh: the walled interior's
    // placing adds modules and sides to those it has (D-3004).
    if (get_module_count() > 0 || !get_sides().empty() || !m_back_modules.empty() || !m_back_sides.empty()) {
        delete_all_modules();
    }
    // While this flag is set, on_set_size stops after the walled interior's part. Without it, a
    // size change during the build would equalize and lay out half-built rows.
    m_laying_out = true;
    object* result = walled_interior::place(position, size);
    m_laying_out = false;
    // A failed placing or one without modules leaves nothing to mirror; the flag is already
    // cleared at this point.
    if (!result || get_module_count() == 0) {
        return result;
    }
    m_laying_out = true;
    // The front row must have its final widths and positions before the twins are cloned, because
    // a twin's place is worked out from the module it copies.
    equalize_module_widths();
    relayout_modules();
    const interior_info* policy = get_interior_info();
    const bool outer_sides = policy ? policy->duplicates_outer_sides() : true;
    // Copies of the lists, not references, because the loops below add modules and sides to the
    // island while they walk through them.
    const std::vector<module_side*> sides = get_sides();
    const std::vector<module*> front = get_modules();
    module* previous = nullptr;
    // Goes from the last front module to the first, which gives the back row its reversed order.
    // Two modules with three sides yield back sides 2, 1, 0: side 2 before the first twin, side 1
    // between the twins and side 0 after the second.
    for (int i = static_cast<int>(front.size()) - 1; i >= 0; --i) {
        module* m = front[static_cast<std::size_t>(i)];
        auto* twin = dynamic_cast<module*>(m->clone());
        if (!twin) {
            continue;
        }
        const vector3<int> p = twin->get_position();
        // A back module reaches from its x towards lower x, so the twin starts at the other end of
        // the original: a module at 220 with a width of 9700 has its twin at 9920, and both cover
        // the same stretch.
        twin->set_position(vector3<int>(p.x + twin->get_width(), p.y, p.z));
        twin->set_height(m->get_height());
        insert_back_module(twin, twin->get_position().x);
        if (dynamic_cast<walled_module*>(twin)) {
            // add_module makes one side before the first module and one after each, so sides[i +
            // 1] is the right side of front module i. Seen from the back it is the twin's left
            // side, shared with the twin made just before.
            const std::size_t right = static_cast<std::size_t>(i) + 1;
            if (outer_sides && right < sides.size()) {
                auto* side = dynamic_cast<module_side*>(sides[right]->clone());
                if (side) {
                    const vector3<int> sp = side->get_position();
                    side->set_position(vector3<int>(sp.x + side->get_width(), sp.y, sp.z));
                    add_back_side(side, previous, twin);
                }
            }
            previous = twin;
        }
    }
    // Closes the back row with the copy of the first front side, which has a module on its left
    // and none on its right. If the policy does not duplicate outer sides, the back row gets no
    // sides at all, inner ones included.
    if (previous && outer_sides && !sides.empty()) {
        if (auto* side = dynamic_cast<module_side*>(sides.front()->clone())) {
            const vector3<int> sp = side->get_position();
            side->set_position(vector3<int>(sp.x + side->get_width(), sp.y, sp.z));
            add_back_side(side, previous, nullptr);
        }
    }
    // The first relayout knew the front row alone; this one places the back modules and lines the
    // back sides up with their front twins.
    relayout_modules();
    m_laying_out = false;
    return result;
}

void velmo_interior::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    walled_interior::on_set_size(old_size, new_size);
    // Resizing adjusts the rows just for a finished island. During placing, place does this
    // itself, and during reading on_xml_read lays the modules out once the rows are collected.
    if (m_laying_out || is_reading_from_xml() || get_module_count() == 0 || old_size == new_size) {
        return;
    }
    // Keeps a size change set off by the lines below from entering this part a second time.
    m_laying_out = true;
    const int height = std::abs(new_size.y) - get_plinth_height();
    for (const std::vector<module*>* row : {&module_list(), &m_back_modules}) {
        for (module* m : *row) {
            if (m->get_height() != height) {
                m->set_height(height);
            }
        }
    }
    // Also ends in relayout_modules, so both rows are moved to match the new size.
    equalize_module_widths();
    m_laying_out = false;
}

bool velmo_interior::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const bool result = walled_interior::adapt_placing_size(placed, size, reference);
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return result;
    }
    // One rule for the island's width and its modules': W = n w + (n + 1) t
    // (D-3005).
    const module_info& info = get_module_info();
    // A count of 0 tells fit_width to choose the number of modules itself.
    const int count = info.has_fixed_module_count() && info.get_module_count() > 0 ? info.get_module_count() : 0;
    size.x = fit_width(*policy, size.x, count);
    return result;
}

// Returns the width nearest the wish that whole modules can fill, keeping its sign. For 30000 with
// t = 220, a largest module of 10000 and no end allowance: length is 29780, n = ceil(29780 /
// 10220) = 3, w = 9706 rounded up to 9710, and the result is 3 * 9710 + 4 * 220 = 30010.
int velmo_interior::fit_width(const interior_info& policy, int width, int module_count)
{
    const int ends = policy.get_outer_allowance(nullptr) * 2;
    const int t = policy.get_side_thickness();
    const int max = policy.get_max_width(nullptr);
    const int min = policy.get_min_width(nullptr);
    // One side is taken off beforehand, so that n equal parts remain, each a module with one side.
    const double length = std::abs(width) - ends - t;
    int n = module_count;
    if (n <= 0) {
        n = static_cast<int>(std::max(std::ceil(length / (max + t)), 1.0));
        // A layout limit below 1 is treated as 1, which keeps n from becoming 0 in the division
        // below. A given module count is not held to this limit.
        n = std::min(n, std::max(policy.get_layout_limit(), 1));
    }
    int w = static_cast<int>(length / n - t);
    w = static_cast<int>(std::ceil(w * 0.1)) * 10;
    // The clamp can move the result far from the wish: once the layout limit caps n, a very wide
    // island shrinks to n modules of the largest width.
    w = std::max(std::min(w, max), min);
    return velmo_sign_of(width) * (n * w + (n + 1) * t + ends);
}

// Appends one module to the front row. The first call also makes the leftmost side; later calls
// reuse the last side as the new module's left one, so neighbours share a side and n modules have
// n + 1 sides.
module* velmo_interior::add_module()
{
    module_side* left = nullptr;
    if (get_sides().empty()) {
        left = create_module_side();
        connect_side(left, nullptr, nullptr);
    } else {
        left = get_sides().back();
    }
    module* m = create_module(get_module_count());
    m->set_interior_info(get_interior_info());
    module_side* right = create_module_side();
    left->set_right_module(m);
    right->set_left_module(m);
    int x = m->get_inner_origin(0).x;
    if (get_module_count() > 0) {
        module* last = get_module(get_module_count() - 1);
        m->set_left_module(last);
        // With an inner origin of 220 and modules 9700 wide, the first module stands at 220 and
        // the second at 220 + 9700 + 220 = 10140; the gap is the place of the shared side.
        x += last->get_position().x + last->get_width();
    }
    insert_module(m, x);
    connect_side(right, dynamic_cast<walled_module*>(m), nullptr);
    return m;
}

// ---- Geometry ----

void velmo_interior::recalc_primitives()
{
    walled_interior::recalc_primitives();
    const double w = get_width();
    const double d = get_depth();
    if (const interior_info* policy = get_interior_info()) {
        const double t = policy->get_side_thickness();
        const double b = get_plinth_height();
        // The board fills the space between the outer sides: 30000 less 2 * 220 is 29560. It lies
        // on the plinth level, and its thickness is what relayout_modules adds for the inner
        // sides, so the two must change together. Without a policy the board keeps its former
        // size.
        m_base_board.set_size(vector3<double>(w - 2 * t, base_board_thickness, d - 2 * base_board_inset));
        m_base_board.set_position(vector3<double>(t, b, base_board_inset));
    }
    m_legs.set_leg_size(vector3<double>(600, 0, 600));
    m_legs.set_size(vector3<double>(w, 300, d));
    m_legs.set_position(vector3<double>(50, 0, 300));
    set_need_prim_update();
}

void velmo_interior::do_publish(unsigned flags)
{
    walled_interior::do_publish(flags);
    add_primitive(&m_base_board, CATEGORY_ALL_VIEWS, flags);
    for (primitives::basic_object* leg : m_legs.get_primitives()) {
        add_primitive(leg, CATEGORY_ALL_VIEWS, flags);
    }
}

// ---- Colour ----

void velmo_interior::on_set_color(const refcount_ptr<object_color>& old_color,
                                  const refcount_ptr<object_color>& new_color)
{
    // Calls interior_object's handler directly, so walled_interior's own is not run; the spreading
    // of the colour to the children is decided below.
    interior_object::on_set_color(old_color, new_color);
    // Colours are compared by id, so another object with the same id does not recolour the
    // children. A null colour is not spread either, though the base board still receives it.
    if (!get_flag(FLAG_COLORING_ALL) && new_color && (!old_color || old_color->get_id() != new_color->get_id())) {
        apply_color_to_children(new_color);
    }
    apply_color_to_primitive(&m_base_board, new_color, true);
}

void velmo_interior::apply_color_to_children(const refcount_ptr<object_color>& color)
{
    if (!color || get_flag(FLAG_COLORING_ALL)) {
        return;
    }
    // set_color on the next line leads back into on_set_color, which would call this method again;
    // the flag breaks that circle and must be removed at the end, or later colour changes would no
    // longer reach the children.
    set_flag(FLAG_COLORING_ALL);
    set_color(color);
    // Walks a copy of the child list, so a child that changes the list while being coloured cannot
    // invalidate the loop. Top plates are left out and keep a colour of their own.
    for (object* child : std::vector<object*>(get_child_objects().begin(), get_child_objects().end())) {
        if (!dynamic_cast<velmo_top*>(child)) {
            child->set_color(color);
        }
    }
    // Shelves are searched for at greater depth as well, since the loop above reaches just the
    // island's direct children.
    for (shelf* s : find_descendants<shelf>(this)) {
        s->set_color(color);
    }
    remove_flag(FLAG_COLORING_ALL);
}

// ---- Children ----

bool velmo_interior::accept_object(object* o)
{
    if (dynamic_cast<velmo_module*>(o) || dynamic_cast<velmo_side*>(o) || dynamic_cast<base_velmo*>(o)) {
        return true;
    }
    return walled_interior::accept_object(o);
}

interior_frame_match* velmo_interior::get_frame_match()
{
    // A matcher keeps nothing between matches: one serves every island.
    static interior_frame_match matcher;
    return &matcher;
}

bool velmo_interior::delete_child(object* child)
{
    // A side is shared by neighbouring modules, and its index pairs front with back, so a single
    // one cannot be deleted.
    if (dynamic_cast<velmo_side*>(child)) {
        return false;
    }
    return walled_interior::delete_child(child);
}

// ---- Reading ----

void velmo_interior::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    // Must come before relayout_modules, which works on the row lists and not on the raw children.
    collect_rows();
    if (const interior_info* policy = get_interior_info()) {
        const std::vector<int> widths = policy->get_standard_widths();
        if (!widths.empty()) {
            module_info info = get_module_info();
            info.set_width(widths.front());
            set_module_info(info);
        }
    }
    relayout_modules();
    // Shelves of older versions follow the island's colour; the oldest ones
    // also take their place again.
    if (collection <= version("1.21.9")) {
        const bool readapt = collection <= version("1.20.13");
        for (shelf* s : find_descendants<shelf>(this)) {
            s->set_flag(FLAG_LINK_COLOR_TO_PARENT);
            if (readapt) {
                s->readapt_in_parent();
            }
        }
    }
}

// ---- velmo_in_interior ----

velmo_in_interior::velmo_in_interior(translation_repository* repository) : velmo_interior(repository)
{
    set_id("velmo_in_interior");
    take_line_policy(*this, find_interior_info("velmo_in"));
}

velmo_in_interior::velmo_in_interior(const velmo_in_interior& other) = default;

velmo_in_interior::~velmo_in_interior() = default;

object* velmo_in_interior::do_clone() const
{
    return new velmo_in_interior(*this);
}

bool velmo_in_interior::accept(visitor& v, bool go_up)
{
    return accept_as<velmo_in_interior, velmo_interior>(*this, v, go_up);
}

std::string velmo_in_interior::class_id() const
{
    return "qrv_velmo_in_interior";
}

void velmo_in_interior::do_publish(unsigned flags)
{
    velmo_interior::do_publish(flags);
}

void velmo_in_interior::recalc_primitives()
{
    velmo_interior::recalc_primitives();
}

bool velmo_in_interior::delete_child(object* child)
{
    return velmo_interior::delete_child(child);
}

module* velmo_in_interior::create_module(int)
{
    return make_module<velmo_in_module>();
}

bool velmo_in_interior::accept_object(object* o)
{
    return dynamic_cast<velmo_top*>(o) || velmo_interior::accept_object(o);
}

void velmo_in_interior::do_read_from_xml(const xml::tag& element, const version& application,
                                         const version& collection)
{
    velmo_interior::do_read_from_xml(element, application, collection);
    // A file without these values gets a top extended on both faces and 22 mm thick. The fields
    // are just stored here; the plate itself is not touched.
    m_top_extended_front = read_bool_value(element, top_extended_front_key, true);
    m_top_extended_back = read_bool_value(element, top_extended_back_key, true);
    m_top_thickness = read_int_value(element, velmo_top_thickness_key, 220, 0, velmo_max_top_thickness);
}

void velmo_in_interior::do_write_to_xml(xml::tag& element) const
{
    velmo_interior::do_write_to_xml(element);
    add_value(element, top_extended_front_key, m_top_extended_front);
    add_value(element, top_extended_back_key, m_top_extended_back);
    add_value(element, velmo_top_thickness_key, m_top_thickness);
}

std::string velmo_in_interior::get_display_name() const
{
    // Whole millimetres: 220 shows as 22mm, and a remainder of tenths is dropped.
    return text_of(*this, "ODN_VELMO_IN_ISLAND") + " (" + get_height_code_text(*this) + ") - " +
           text_of(*this, "ODN_TOP_PLATE") + ": " + std::to_string(m_top_thickness / 10) + "mm";
}

void velmo_in_interior::set_top_thickness(int thickness)
{
    // Stored before update_top, which sizes the plate from this field; the two setters below keep
    // the same order.
    m_top_thickness = thickness;
    update_top();
}

void velmo_in_interior::set_top_extended_front(bool extended)
{
    m_top_extended_front = extended;
    update_top();
}

void velmo_in_interior::set_top_extended_back(bool extended)
{
    m_top_extended_back = extended;
    update_top();
}

// Brings the top plate in line with the island's size and the three top fields. The first plate
// found is reused and one is made if there is none, so repeated calls do not pile up plates.
void velmo_in_interior::update_top()
{
    const std::vector<velmo_top*> tops = find_descendants<velmo_top>(this);
    velmo_top* top = tops.empty() ? nullptr : tops.front();
    if (!top) {
        top = new velmo_top(get_repository());
        add_child_object(top);
        if (get_color()) {
            // A new plate takes the island's colour once, here; later colour changes of the island
            // skip it.
            top->set_color(get_color());
        }
    }
    const interior_info* policy = get_interior_info();
    const int face = policy ? policy->get_glass_plate_inset(this) : base_board_inset;
    const int front = m_top_extended_front ? 0 : face;
    const int back = m_top_extended_back ? 0 : face;
    // An extended face has no inset. The back value trims the end at z = 0, the front value the
    // opposite one: with a depth of 12000, an inset of 250 and just the front extended, the plate
    // runs from z = 250 to 12000. It lies on top of the island's height, not within it.
    top->set_size(vector3<int>(get_width(), m_top_thickness, get_depth() - front - back));
    top->set_position(vector3<int>(0, get_height(), back));
    // The modules' own top boards follow the extensions.
    for (module* m : get_modules()) {
        m->recalc_primitives();
    }
    for (module* m : get_back_modules()) {
        m->recalc_primitives();
    }
}

void velmo_in_interior::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    velmo_interior::on_set_size(old_size, new_size);
    // Runs even when velmo_interior's part returned early, for instance during placing.
    update_top();
}

object* velmo_in_interior::place(const vector3<int>& position, const vector3<int>& size)
{
    object* result = velmo_interior::place(position, size);
    // Needed after the build, as the modules of both rows must exist for their top boards to be
    // recalculated.
    update_top();
    return result;
}

// The search starts with the object itself, so an island finds itself; null gives null.
velmo_in_interior* find_velmo_in_interior(object* o)
{
    for (; o; o = o->get_parent()) {
        if (auto* island = dynamic_cast<velmo_in_interior*>(o)) {
            return island;
        }
    }
    return nullptr;
}

// ---- velmo_up_interior ----

velmo_up_interior::velmo_up_interior(translation_repository* repository) : velmo_interior(repository)
{
    set_id("velmo_up_interior");
    take_line_policy(*this, find_interior_info("velmo_up"));
    m_module_tops_shown = false;
}

velmo_up_interior::velmo_up_interior(const velmo_up_interior& other) = default;

velmo_up_interior::~velmo_up_interior() = default;

object* velmo_up_interior::do_clone() const
{
    return new velmo_up_interior(*this);
}

bool velmo_up_interior::accept(visitor& v, bool go_up)
{
    return accept_as<velmo_up_interior, velmo_interior>(*this, v, go_up);
}

std::string velmo_up_interior::class_id() const
{
    return "qrv_velmo_up_interior";
}

void velmo_up_interior::on_set_color(const refcount_ptr<object_color>& old_color,
                                     const refcount_ptr<object_color>& new_color)
{
    velmo_interior::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_central_block, new_color, true);
}

void velmo_up_interior::do_publish(unsigned flags)
{
    velmo_interior::do_publish(flags);
    add_primitive(&m_central_block, CATEGORY_ALL_VIEWS, flags);
}

void velmo_up_interior::recalc_primitives()
{
    velmo_interior::recalc_primitives();
    const int t = side_thickness_of(get_interior_info());
    // The block fits between the outer sides, ends flush with the island's height and is centred
    // in depth: at 12000 deep it runs from 5100 to 6900.
    m_central_block.set_size(vector3<double>(get_width() - 2 * t, block_height, block_depth));
    m_central_block.set_position(
        vector3<double>(t, get_height() - block_height, get_depth() / 2 - block_depth / 2));
    set_need_prim_update();
}

std::string velmo_up_interior::get_display_name() const
{
    std::string text = text_of(*this, "ODN_VELMO_UP_ISLAND") + " (" + get_height_code_text(*this) + ") - ";
    // The cast is there because the search takes a non-const object; the plates are merely
    // counted.
    const std::size_t n = find_descendants<velmo_up_glass_plate>(const_cast<velmo_up_interior*>(this)).size();
    if (n > 0) {
        text += text_of(*this, "ODN_WITH_GLASS_PLATE") + " (" + std::to_string(n) + ")";
    } else {
        text += text_of(*this, "ODN_WITHOUT_GLASS_PLATE");
    }
    return text;
}

bool velmo_up_interior::accept_object(object* o)
{
    return dynamic_cast<velmo_up_glass_plate*>(o) || velmo_interior::accept_object(o);
}

bool velmo_up_interior::delete_child(object* child)
{
    // Glass plates go straight to object's deletion, past the rules of the Velmo and walled
    // interiors, so they can be removed one at a time. Placing the island again makes a new plate
    // for the half that lacks one.
    if (dynamic_cast<velmo_up_glass_plate*>(child)) {
        return object::delete_child(child);
    }
    return velmo_interior::delete_child(child);
}

module* velmo_up_interior::create_module(int)
{
    return make_module<velmo_up_module>();
}

object* velmo_up_interior::place(const vector3<int>& position, const vector3<int>& size)
{
    object* result = velmo_interior::place(position, size);
    if (!result) {
        return result;
    }
    const int half = get_depth() / 2;
    const std::vector<velmo_up_glass_plate*> plates = find_descendants<velmo_up_glass_plate>(this);
    // The back plate, then the front plate; a half that has a plate keeps it
    // (placed again, the island gets no second pair, D-3004).
    for (const int z : {get_depth(), 0}) {
        // A plate belongs to the half its z falls in: at a depth of 12000, one beyond 6000 counts
        // for the pass with z = 12000, the others for the pass with z = 0.
        const bool back = half < z;
        velmo_up_glass_plate* plate = nullptr;
        for (velmo_up_glass_plate* p : plates) {
            if (p->get_parent() == this && (half < p->get_position().z) == back) {
                plate = p;
                break;
            }
        }
        if (!plate) {
            plate = new velmo_up_glass_plate(get_repository());
            // Added before the adapting calls, which get the island as reference and change the
            // position and size handed to them; the plate is then set and placed with the adapted
            // values.
            add_child_object(plate);
        }
        vector3<int> at(0, get_height(), z);
        plate->adapt_placing_position(plate, at, this);
        plate->set_position(at);
        vector3<int> s = plate->get_size();
        plate->adapt_placing_size(plate, s, this);
        plate->set_size(s);
        plate->place(at, s);
    }
    return result;
}

void velmo_up_interior::update_listed_parts()
{
    for (module* m : get_modules()) {
        m->update_listed_parts();
    }
    // get_modules covers the front row alone, so the back row needs its own loop.
    for (module* m : get_back_modules()) {
        m->update_listed_parts();
    }
}

// ---- Look-ups ----

velmo_interior* find_velmo_interior(const object* o)
{
    // Unlike find_velmo_in_interior, this starts at the parent: an island passed in does not find
    // itself. A null object gives null.
    for (object* up = o ? o->get_parent() : nullptr; up; up = up->get_parent()) {
        if (auto* island = dynamic_cast<velmo_interior*>(up)) {
            return island;
        }
    }
    return nullptr;
}

} // namespace zel
