// The shoe rack (on a shelf between separations, or on a variable pull
// shelf) and the shoe rack on its own bottom board.
#include "catalogue/fittings/fittings.h"
#include "catalogue/fittings/shelf_lookups.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/fittings/fitting_support.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace zel {

namespace {

constexpr char shoe_rack_type_key[] = "type";
constexpr char shoe_rack_profile_key[] = "DEFAULT_PROFILE_COLOR";
// This is also where the bars start and end, so a rack 6000 wide has bars 5560 long between its
// sides.
constexpr int shoe_rack_side = 220;
// The side boards are this much lower than the rack.
constexpr int shoe_rack_side_drop = 1620;
// A point this near an inner side or a separation snaps onto it.
constexpr int shoe_rack_snap_distance = 500;
// On a pull shelf: where the rack stands and what it leaves of the shelf.
const vector3<int> shoe_rack_on_pull_shelf(70, 380, 0);
constexpr int shoe_rack_pull_shelf_z = 220;
// Twice the z offset of 220: a pull shelf 5000 deep takes a rack 4560 deep, with 220 left free
// behind and in front of it. Variant 2 uses neither value.
constexpr int shoe_rack_pull_shelf_depth_allowance = 440;
// Twice the x offset of 70, so the rack stands centred on the pull shelf. Change it together with
// the offset.
constexpr int shoe_rack_pull_shelf_width_allowance = 140;
constexpr int shoe_rack_shelf_height = 3520;
// Keep these in ascending order, because snap_depth takes the last entry that fits.
constexpr int shoe_rack_shelf_depths[] = {5030, 6000};
// Taken off the full height to find the top of the side boards: 3520 - 1520 leaves 2000, to which
// recalc_primitives adds the board thickness.
constexpr int shoe_rack_shelf_base = 1520;

// A separation: what the rack stands beside.
bool is_separation(const object* o)
{
    return dynamic_cast<const separation*>(o) != nullptr;
}

// The bars of a rack standing on its board: lower ones at y, upper ones
// and the sixth (only on a rack as deep as the deepest) at the top.
void lay_shoe_bars(std::vector<primitives::cylinder>& bars, int w, int lower_y, int upper_y, int depth,
                   const int (&lower_z)[3], const int (&upper_z)[3])
{
    // All six bars get the new length, even when the sixth is not laid out below. That one then
    // keeps its former position, so do_publish has to leave it out by the same depth test.
    for (primitives::cylinder& bar : bars) {
        bar.set_height(w - 2 * shoe_rack_side);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        bars[i].set_position(vector3<double>(shoe_rack_side, lower_y, lower_z[i]));
    }
    bars[3].set_position(vector3<double>(shoe_rack_side, upper_y, upper_z[0]));
    bars[4].set_position(vector3<double>(shoe_rack_side, upper_y, upper_z[1]));
    if (depth == shoe_rack_max_size.z) {
        bars[5].set_position(vector3<double>(shoe_rack_side, upper_y, upper_z[2]));
    }
}

// The six bars of a rack: radius 100, along x, fitting grey; the first "bar".
std::vector<primitives::cylinder> make_shoe_bars()
{
    primitives::cylinder first;
    first.set_name("bar");
    first.set_radius(100.0);
    first.set_orientation(vector3<double>(0.0, 0.0, 1.0), 270.0);
    first.set_brush(graphics::brush(fitting_grey));
    return std::vector<primitives::cylinder>(6, first);
}

// The two V marks of an extendible rack on its front edge at the height.
void lay_shoe_marks(std::array<primitives::line, 4>& marks, int w, int y, int depth)
{
    const char* names[] = {"shelf_pullshape1_line1", "shelf_pullshape1_line2", "shelf_pullshape2_line1",
                           "shelf_pullshape2_line2"};
    // Marks 0 and 1 form the left V, 2 and 3 the right one. For w = 8000 the tips are at x 500 and
    // 7500, and the arms of each run 100 to the left and right and 200 up, so the left V ends at x
    // 400 and 600.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        marks[i].set_name(names[i]);
        marks[i].set_position(vector3<double>(i < 2 ? 500 : w - 500, y, depth));
        marks[i][0] = vector3<double>(0.0, 0.0, 0.0);
        marks[i][1] = vector3<double>(i % 2 == 0 ? -100.0 : 100.0, 200.0, 0.0);
    }
}

const int shoe_rack_lower_z[3] = {200, 2100, 3900};
const int shoe_rack_upper_z[3] = {1150, 3050, 4900};
const int shoe_rack_shelf_lower_z[3] = {500, 2500, 4500};
// The third value is for the sixth bar alone. At 5500 it would lie in front of a rack that is 5030
// deep.
const int shoe_rack_shelf_upper_z[3] = {1500, 3500, 5500};

} // namespace

// ---- Shoe rack ----

shoe_rack::shoe_rack(translation_repository* repository)
    : interior_object(repository), m_bars(make_shoe_bars())
{
    // The bars already exist here, made in the initializer list. lay_shoe_bars indexes up to
    // bars[5], so the vector must hold six before recalc_primitives runs.
    set_id("shoe_rack");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    m_left_side.set_name("left_side");
    m_right_side.set_name("right_side");
    set_default_secondary_color_key(shoe_rack_profile_key);
    set_secondary_color(get_default_secondary_color());
    set_type(0);
    set_size(shoe_rack_min_size);
    recalc_primitives();
}

object* shoe_rack::do_clone() const
{
    return new shoe_rack(*this);
}

std::string shoe_rack::class_id() const
{
    return qrv_shoe_rack;
}

int shoe_rack::get_type() const
{
    return m_type;
}

void shoe_rack::set_type(int type)
{
    m_type = type;
}

// Null when the rack has no parent or stands directly in a module. The naming, collision and
// placing code uses this to tell the two situations apart.
variable_size_pullshelf* shoe_rack::get_pull_shelf() const
{
    return dynamic_cast<variable_size_pullshelf*>(get_parent());
}

// Derives all geometry from the current size. Without a colour the sides keep the brushes they
// had, while sizes and positions are still updated.
void shoe_rack::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const int side_height = size.y - shoe_rack_side_drop;
    if (const refcount_ptr<object_color> color = get_color()) {
        m_left_side.set_brush(graphics::brush(color->get_draw_color()));
        m_right_side.set_brush(graphics::brush(color->get_draw_color()));
    }
    m_left_side.set_size(vector3<double>(shoe_rack_side, side_height, size.z));
    m_left_side.set_position(vector3<double>(0.0, 0.0, 0.0));
    m_right_side.set_size(vector3<double>(shoe_rack_side, side_height, size.z));
    m_right_side.set_position(vector3<double>(size.x - shoe_rack_side, 0.0, 0.0));
    lay_shoe_bars(m_bars, size.x, 300, side_height - 300, size.z, shoe_rack_lower_z, shoe_rack_upper_z);
    lay_shoe_marks(m_marks, size.x, 0, size.z);
    // The error box is only as high as the side boards, not the full height of the rack, and
    // reaches 350 beyond the front edge.
    set_error_box_geometry(vector3<int>(0, 0, 0), vector3<int>(size.x, side_height, size.z + 350));
}

void shoe_rack::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_left_side, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_right_side, CATEGORY_ALL_VIEWS, flags);
    // The sixth bar is only given a position at the greatest depth, so at other depths it must not
    // be published.
    const std::size_t shown = get_size().z == shoe_rack_max_size.z ? m_bars.size() : m_bars.size() - 1;
    for (std::size_t i = 0; i < shown; ++i) {
        add_primitive(&m_bars[i], CATEGORY_ALL_VIEWS, flags);
    }
    // Only the extendible type shows the pull marks, though recalc_primitives lays them out for
    // both types.
    if (m_type == 1) {
        for (primitives::line& mark : m_marks) {
            add_primitive(&mark, CATEGORY_LINES, flags);
        }
    }
}

void shoe_rack::set_secondary_colors(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    // Colours the sixth bar too, even while it is hidden, so that it matches the others if the
    // rack later gets its greatest depth.
    for (primitives::cylinder& bar : m_bars) {
        apply_color_to_primitive(&bar, new_color, true);
    }
}

bool shoe_rack::has_secondary_color() const
{
    return true;
}

std::string shoe_rack::get_secondary_color_name() const
{
    return carcass_text(*this, "ODN_PROFILE_COLOR");
}

bool shoe_rack::is_secondary_color_primitive(const primitives::basic_object* primitive) const
{
    // Compares addresses, not names or colours: only bars held by this very rack count, not those
    // of a clone.
    return std::any_of(m_bars.begin(), m_bars.end(),
                       [primitive](const primitives::cylinder& bar) { return &bar == primitive; });
}

void shoe_rack::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // The type decides whether the marks are drawn, which display name is used and whether the
    // space in front is checked. The value must stay under the same key that do_write_to_xml uses.
    m_type = read_int_value(element, shoe_rack_type_key, 0, 0, 1);
}

void shoe_rack::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, shoe_rack_type_key, m_type);
}

std::string shoe_rack::get_display_name() const
{
    if (const variable_size_pullshelf* pull = get_pull_shelf()) {
        switch (pull->get_variant()) {
        case 2:
            return carcass_text(*this, "ODN_SHOERACK_ON_PULLSHELF_NO_FRONT");
        case 3:
            return carcass_text(*this, "ODN_SHOERACK_ON_PULLSHELF_FRONT_78");
        case 4:
            return carcass_text(*this, "ODN_SHOERACK_ON_PULLSHELF_FRONT_119");
        // Variant 1 can carry a rack but has no name of its own here, so it gets the ordinary name
        // for the rack's type.
        default:
            break;
        }
    }
    return carcass_text(*this, m_type != 0 ? "ODN_SHOE_RACK_EXTENDIBLE" : "ODN_SHOE_RACK");
}

object* shoe_rack::get_collision_parent()
{
    // A rack on a pull shelf passes the question on, so it shares the collision parent of the
    // shelf that carries it.
    if (variable_size_pullshelf* pull = get_pull_shelf()) {
        return pull->get_collision_parent();
    }
    return interior_object::get_collision_parent();
}

object* shoe_rack::get_collision_parent(object* placed)
{
    if (variable_size_pullshelf* pull = get_pull_shelf()) {
        return pull->get_collision_parent();
    }
    return interior_object::get_collision_parent(placed);
}

bool shoe_rack::supports_placebox_collision_parent() const
{
    return true;
}

bool shoe_rack::accepts_module_depth(int& depth) const
{
    return depth >= shoe_rack_min_size.z;
}

shelf* shoe_rack::find_supporting_shelf(const vector3<int>& point, const object* module) const
{
    // As the shelf lookup below a point, a shelf at the point's height included.
    return find_child_by_height<shelf>(module, point, [](int y, int at) { return y <= at; },
                                       [](int y, int best) { return y > best; });
}

// Tells whether the left edge (side 0) or the right edge (side 1) touches an inner side of the
// module or the facing side of a separation. The match is exact, so edges have to be snapped
// beforehand; being one unit off counts as open.
bool shoe_rack::is_edge_supported(int side, const vector3<int>& position, const vector3<int>& size,
                                  const object* module) const
{
    const auto* m = dynamic_cast<const carcass_module*>(module);
    if (!m) {
        return false;
    }
    vector3<int> at = position;
    vector3<int> extent = size;
    // adapt_placing_size gives a negative width to a rack that extends to the left of its point.
    // After this step at.x is the left edge: a point at 4000 with width -3000 has its edges at
    // 1000 and 4000.
    correct_for_negative_size(at, extent, nullptr);
    const auto [x0, x1] = m->get_internal_x_range(at);
    const int edge = side == 0 ? at.x : at.x + extent.x;
    if (edge == (side == 0 ? x0 : x1)) {
        return true;
    }
    for (const object* child : m->get_child_objects()) {
        const auto* s = dynamic_cast<const sized_object*>(child);
        if (!s || !is_separation(child)) {
            continue;
        }
        // A left edge rests against the right face of a separation, a right edge against its left
        // face.
        const int face = side == 0 ? s->get_position().x + s->get_width() : s->get_position().x;
        if (face == edge) {
            return true;
        }
    }
    return false;
}

// Moves point.x to the nearest face within the snap distance and returns what it hit: the module
// itself for an inner side, or the separation. Null means nothing was near enough or there is no
// policy, and then the point is unchanged. Callers compare the result with the module to tell the
// cases apart.
object* shoe_rack::snap_to_separation(vector3<int>& point, const object* module) const
{
    const auto* m = dynamic_cast<const carcass_module*>(module);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return nullptr;
    }
    const auto [x0, x1] = m->get_internal_x_range(point);
    // At equal distance the right inner side wins over the left one. A separation has to be
    // strictly nearer than the inner side to replace it.
    const bool right_nearer = std::abs(x1 - point.x) <= std::abs(x0 - point.x);
    int target = right_nearer ? x1 : x0;
    int best = std::abs(target - point.x);
    const object* answer = m;
    const int thickness = policy->get_side_thickness();
    for (const object* child : m->get_child_objects()) {
        const auto* s = dynamic_cast<const sized_object*>(child);
        // Only separations starting at exactly the point's height are considered, so the caller
        // must have settled y before snapping x.
        if (!s || !is_separation(child) || s->get_position().y != point.y) {
            continue;
        }
        int d = s->get_position().x - point.x;
        int face = s->get_position().x;
        // When the separation starts left of the point, its right face is used. With a thickness
        // of 190 and a separation at 4000, a point at 4300 gives d = -300 + 190 = -110 and snaps
        // to 4190, while a point at 3900 snaps to 4000.
        if (d < 0) {
            d += thickness;
            face += thickness;
        }
        if (std::abs(d) < best) {
            best = std::abs(d);
            target = face;
            answer = child;
        }
    }
    if (best > shoe_rack_snap_distance) {
        return nullptr;
    }
    point.x = target;
    return const_cast<object*>(answer);
}

void shoe_rack::add_separation(const vector3<int>& position)
{
    auto* m = dynamic_cast<carcass_module*>(get_parent());
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return;
    }
    // The pointer owns the new separation until the module has accepted it; each early return
    // before release() destroys it again.
    std::unique_ptr<object> made(create_object(qrv_separation));
    auto* board = dynamic_cast<sized_object*>(made.get());
    if (!board) {
        get_debug().log(DEBUG_ERROR, "The catalogue has no separation: the shoe rack " + get_id() +
                                         " stands without one at x " + std::to_string(position.x));
        return;
    }
    if (!m->add_object(board)) {
        return;
    }
    // From here on the module holds the separation. Without the release it would be deleted at the
    // end of this method while still a child of the module.
    made.release();
    vector3<int> at = position;
    board->adapt_placing_position(board, at, m);
    vector3<int> size;
    board->adapt_placing_size(board, size, m);
    size.y = policy->get_fitting_depth();
    board->place(at, size);
}

bool shoe_rack::adapt_size(vector3<int>& size)
{
    // The height is fixed; width and depth pass through unchanged.
    size.y = shoe_rack_min_size.y;
    return true;
}

bool shoe_rack::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    // On a pull shelf the requested position is discarded: the rack has one fixed place, which
    // differs between variants only in z.
    if (const auto* pull = dynamic_cast<const variable_size_pullshelf*>(reference)) {
        // The pull shelf decides which of its variants take a rack (D-70).
        const int variant = pull->get_variant();
        if (variant < 1 || variant > 4) {
            return false;
        }
        position = shoe_rack_on_pull_shelf;
        position.z = variant == 2 ? 0 : shoe_rack_pull_shelf_z;
        return true;
    }
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return false;
    }
    const int depth = std::max(m->get_depth(), shoe_rack_min_size.z);
    // This is 0 in a module at least as deep as the smallest rack. In a shallower one it turns
    // negative, but adapt_placing_size refuses such a module.
    position.z = m->get_depth() - depth;
    const shelf* support = find_supporting_shelf(position, m);
    int y = position.y;
    // A place off the raster is refused (D-782).
    if (!policy->snap_part_position(position.y, y, 0, m->get_height(), this, 0)) {
        return false;
    }
    bool on_shelf = false;
    // If the raster height falls inside the supporting shelf, the rack is lifted onto its top:
    // with a shelf at 3000 that is 190 thick, a snapped y of 3100 becomes 3190.
    if (support && y < support->get_position().y + support->get_size().y) {
        position.y = support->get_position().y + support->get_size().y;
        on_shelf = true;
    } else {
        position.y = y - policy->get_raster_offset(this, m) + policy->get_default_thickness(this, m);
    }
    vector3<int> snapped = position;
    // This comes after y is final, since separations are matched by height.
    if (snap_to_separation(snapped, m)) {
        position = snapped;
    }
    // Off a shelf the rack takes the full inner width, so it starts at the left inner side
    // whatever the snap above found.
    if (!on_shelf) {
        position.x = m->get_internal_x_range(position).first;
    }
    return true;
}

// Works out the size for the position the rack already has, so the position must be adapted and
// set first. The incoming size.x is the wanted width; the outgoing one is negative when the rack
// extends to the left of its position.
bool shoe_rack::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    if (const auto* pull = dynamic_cast<const variable_size_pullshelf*>(reference)) {
        const int variant = pull->get_variant();
        if (variant < 1 || variant > 4) {
            return false;
        }
        size.y = shoe_rack_min_size.y;
        size.z = pull->get_depth() - (variant == 2 ? 0 : shoe_rack_pull_shelf_depth_allowance);
        size.x = pull->get_width() - shoe_rack_pull_shelf_width_allowance;
        const carcass_module* m = carcass_module_above(*pull);
        return !m || m->get_depth() >= shoe_rack_min_size.z;
    }
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return false;
    }
    const vector3<int> at = placed ? placed->get_position() : get_position();
    size.y = shoe_rack_min_size.y;
    if (at.y + size.y > m->get_height() || m->get_depth() < shoe_rack_min_size.z) {
        return false;
    }
    size.z = m->get_depth();
    const auto [x0, x1] = m->get_internal_x_range(at);
    const shelf* support = find_supporting_shelf(at, m);
    // Not standing on a shelf: the rack spans from inner side to inner side and needs no
    // separations. A rack that adapt_placing_position put on a shelf has y equal to the shelf's
    // top and goes on below.
    if (!support || support->get_position().y + support->get_size().y < at.y) {
        size.x = x1 - x0;
        return true;
    }
    // The direction points away from whatever the rack's position touches: right from the left
    // inner side or a separation's right face, left from the opposite ones.
    int direction = 1;
    vector3<int> probe = at;
    const object* near = snap_to_separation(probe, m);
    if (!near) {
        // The middle of the free width, not half its right end (D-784).
        direction = at.x > (x0 + x1) / 2 ? -1 : 1;
    } else if (near == m) {
        direction = at.x == x0 ? 1 : -1;
    } else {
        // The cast holds because snap_to_separation returns only the module, handled above, or a
        // child it has already found to be a sized_object.
        const auto* s = static_cast<const sized_object*>(near);
        direction = s->get_position().x + s->get_width() == at.x ? 1 : -1;
    }
    int n = std::clamp(std::abs(size.x), shoe_rack_min_size.x, shoe_rack_max_size.x);
    vector3<int> far = at;
    far.x = at.x + direction * n;
    // The far end may stretch or shrink to meet a face close by. Starting at 190 with n = 6000 it
    // lies at 6190; a separation at 6500 is 310 away, so n becomes 6310. This happens after the
    // clamp, so n may end up outside the clamped range.
    if (snap_to_separation(far, m)) {
        n = std::abs(far.x - at.x);
    }
    // Room for the separation placing adds at each open edge (D-781).
    const int thickness = policy->get_side_thickness();
    const vector3<int> signed_size(direction * n, size.y, size.z);
    int width = n;
    for (int side : {0, 1}) {
        if (!is_edge_supported(side, at, signed_size, m)) {
            width += thickness;
        }
    }
    // The width including the added separations is capped at the inner width of the module. The
    // sign carries the direction until correct_for_negative_size turns it into a left edge and a
    // positive width.
    size.x = direction * std::min(width, x1 - x0);
    return true;
}

// Places the rack and closes each open edge with a new separation, whose thickness is taken from
// the width given. With a thickness of 190, x 1000, width 6000 and both edges open, the
// separations go to 1000 and 6810 and the rack stands at 1190 with a width of 5620.
object* shoe_rack::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> at = position;
    vector3<int> extent = size;
    correct_for_negative_size(at, extent, this);
    if (get_pull_shelf()) {
        return interior_object::place(at, extent);
    }
    auto* m = dynamic_cast<carcass_module*>(get_parent());
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    bool right_open = false;
    if (policy) {
        // Both edges are tested before anything is cut, because the tests need the full extent;
        // trimming the left edge first would test the wrong box.
        const bool left_open = !is_edge_supported(0, at, extent, m);
        right_open = !is_edge_supported(1, at, extent, m);
        const int thickness = policy->get_side_thickness();
        if (left_open) {
            add_separation(at);
            at.x += thickness;
            extent.x -= thickness;
        }
        if (right_open) {
            extent.x -= thickness;
        }
    }
    object* placed = interior_object::place(at, extent);
    if (right_open) {
        // Uses the trimmed extent, so the separation starts exactly where the rack ends.
        add_separation(vector3<int>(at.x + extent.x, at.y, at.z));
    }
    if (auto* parent = dynamic_cast<module*>(get_parent())) {
        set_interior_info(parent->get_interior_info());
    }
    return placed;
}

void shoe_rack::calc_env_dependencies()
{
    // Clears what an earlier check left, so that an error does not outlast the situation that
    // caused it.
    reset_error_state();
    const vector3<int> size = get_size();
    if (m_type == 1) {
        check_blocked_at(size.z, 0, 0);
    }
    // The tested box has the height of the side boards, as the error box does, but without the
    // extra 350 in front.
    if (has_hinge_conflict(vector3<int>(0, 0, 0),
                           vector3<int>(size.x, size.y - shoe_rack_side_drop, size.z), this, false)) {
        set_error_state(2);
        set_error_msg_id(ERR_HINGE_CONFLICT);
    }
}

std::string shoe_rack::get_qtx_group_code() const
{
    return fitting_group_code(*this, "I005", false);
}

// ---- Shoe rack shelf ----

shoe_rack_shelf::shoe_rack_shelf(translation_repository* repository)
    : interior_object(repository), m_bars(make_shoe_bars())
{
    set_id("shoe_rack_shelf");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    m_left_side.set_name("left_side");
    m_right_side.set_name("right_side");
    m_shelf.set_name("shelf");
    set_size(shoe_rack_min_size);
    // Without an interior info this returns before laying out any boards or bars; their geometry
    // comes with a later recalculation, once the info is set.
    recalc_primitives();
}

object* shoe_rack_shelf::do_clone() const
{
    return new shoe_rack_shelf(*this);
}

std::string shoe_rack_shelf::class_id() const
{
    return qrv_shoe_rack_shelf;
}

// Rounds down to an available depth: 5500 becomes 5030 and 6200 becomes 6000. Below 5030 it
// returns false and leaves the value as it was.
bool shoe_rack_shelf::snap_depth(int& depth) const
{
    // The largest depth that fits, never one deeper than the room (D-779).
    int fitting = 0;
    for (int d : shoe_rack_shelf_depths) {
        if (d <= depth) {
            fitting = d;
        }
    }
    if (fitting == 0) {
        return false;
    }
    depth = fitting;
    return true;
}

void shoe_rack_shelf::recalc_primitives()
{
    interior_object::recalc_primitives();
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return;
    }
    const vector3<int> size = get_size();
    const int t = policy->get_default_thickness(this, get_parent());
    const int u = policy->get_side_thickness();
    // For the full height of 3520 and both thicknesses at 190, top is 2190: the sides stand on the
    // bottom board and are 2000 high, with the bars at y 490 and 1890.
    const int top = size.y - shoe_rack_shelf_base + t;
    if (const refcount_ptr<object_color> color = get_color()) {
        for (primitives::box* board : {&m_left_side, &m_right_side, &m_shelf}) {
            board->set_brush(graphics::brush(color->get_draw_color()));
        }
    }
    m_left_side.set_size(vector3<double>(shoe_rack_side, top - u, size.z));
    m_left_side.set_position(vector3<double>(0.0, u, 0.0));
    m_right_side.set_size(vector3<double>(shoe_rack_side, top - u, size.z));
    m_right_side.set_position(vector3<double>(size.x - shoe_rack_side, u, 0.0));
    m_shelf.set_size(vector3<double>(size.x, u, size.z));
    m_shelf.set_position(vector3<double>(0.0, 0.0, 0.0));
    lay_shoe_bars(m_bars, size.x, t + 300, top - 300, size.z, shoe_rack_shelf_lower_z, shoe_rack_shelf_upper_z);
    // The tips are 200 below the rack's origin, so the arms, which rise by 200, end level with the
    // underside of the bottom board.
    lay_shoe_marks(m_marks, size.x, -200, size.z);
}

void shoe_rack_shelf::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    for (primitives::box* board : {&m_left_side, &m_right_side, &m_shelf}) {
        add_primitive(board, CATEGORY_ALL_VIEWS, flags);
    }
    const std::size_t shown = get_size().z == shoe_rack_max_size.z ? m_bars.size() : m_bars.size() - 1;
    for (std::size_t i = 0; i < shown; ++i) {
        add_primitive(&m_bars[i], CATEGORY_ALL_VIEWS, flags);
    }
    // Unlike the plain rack, this one has no type and publishes its marks every time.
    for (primitives::line& mark : m_marks) {
        add_primitive(&mark, CATEGORY_LINES, flags);
    }
}

std::string shoe_rack_shelf::get_display_name() const
{
    return fitting_line_text(*this, "ODN_SHOE_RACK_SHELF");
}

bool shoe_rack_shelf::adapt_size(vector3<int>& size)
{
    // Without a line the size is kept as given (the constructor's among them, D-783).
    if (get_interior_info()) {
        size.y = shoe_rack_shelf_height;
    }
    return true;
}

object* shoe_rack_shelf::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> at = position;
    vector3<int> extent = size;
    correct_for_negative_size(at, extent, this);
    // The result is ignored on purpose of the flow here: a depth too small for either step is
    // passed on unchanged, since refusing is done in the adapt methods.
    snap_depth(extent.z);
    return carcass_place(*this, at, extent);
}

bool shoe_rack_shelf::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return false;
    }
    const int height = placed ? placed->get_size().y : get_size().y;
    // A sloping ceiling can leave less depth at the rack's top than the module has, so the depth
    // is taken at the height of its upper edge and then rounded down.
    const auto [front, back] = m->get_depth_under_slope(height + position.y);
    int depth = std::min(m->get_depth(), static_cast<int>(front - back));
    if (!snap_depth(depth)) {
        return false;
    }
    // Puts the remainder behind the rack and its front level with the module's: at a module depth
    // of 5600 the rack is 5030 deep and starts at z 570.
    position.z = m->get_depth() - depth;
    position.x = 0;
    return carcass_snap_board(*m, *policy, policy->get_side_thickness(), position.y);
}

bool shoe_rack_shelf::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m || !m->get_interior_info()) {
        return false;
    }
    const vector3<int> at = placed ? placed->get_position() : get_position();
    // The height must be set before the checks below, which use it to find the rack's upper edge.
    // As the position is read from the placed object, that has to be settled earlier too.
    size.y = shoe_rack_shelf_height;
    if (at.y + size.y > m->get_height() || m->get_depth() < shoe_rack_min_size.z) {
        return false;
    }
    const auto [front, back] = m->get_depth_under_slope(at.y + size.y);
    int depth = std::min(m->get_depth(), static_cast<int>(front - back));
    if (!snap_depth(depth)) {
        return false;
    }
    size.z = depth;
    const auto [x0, x1] = m->get_internal_x_range(at);
    size.x = x1 - x0;
    return true;
}

void shoe_rack_shelf::calc_env_dependencies()
{
    check_blocked_at(get_size().z, 0, 0);
}

} // namespace zel
