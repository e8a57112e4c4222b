// The module side's drawing, placing and sizing: its body, swatches and
// back-panel profile, its depth between the neighbours, its height under the
// room and the slopes, its place in the run and its side light profiles.
#include "catalogue/interiors/module_side.h"

#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"

#include <algorithm>
#include <climits>

namespace zel {

namespace {

const graphics::color side_profile_grey(192, 192, 192);
// The height of a lone side outside a walled interior.
constexpr int side_lone_height = 20000;
// The profile stands this far behind the back face, its flange 20 deep.
constexpr double side_profile_stem_depth = 80.0;
constexpr double side_profile_depth = 100.0;
// Set on the placing or sizing target, this flag makes adapt_side_size skip the raster and keep
// the height the room allows.
constexpr char side_heights_not_on_raster_flag[] = "FLAG_HEIGHTS_NOT_ON_RASTER";
// Carried by a new side light profile only while update_side_light_profiles adds, places and
// colours it.
constexpr char side_passive_coloring_flag[] = "FLAG_PASSIVE_COLORING";

bool side_has_slope(const slope_record& r)
{
    return slope_record_has_slope(r);
}

// z of a neighbour's back in the run's frame: a corner module by the leg
// that meets the run.
int side_neighbour_back(const walled_module& m, const walled_interior& run, bool on_left)
{
    // A corner module's own position does not say where its leg ends, so its origin is first
    // brought into the run's frame. A plain module's position is used directly.
    if (const auto* corner = dynamic_cast<const corner_module*>(&m)) {
        const int z = transform_coords(vector3<int>(0, 0, 0), corner, &run).z;
        // A module on the side's left meets it with its right leg, so on_left picks the right-hand
        // values, and the other way round.
        return z + (on_left ? corner->get_right_shift_depth() : corner->get_left_shift_depth());
    }
    return m.get_position().z;
}

// The counterpart of side_neighbour_back: the same back z plus the depth of the module, or of the
// corner leg that meets the side. A plain module at z 100 with depth 5700 has its front at 5800.
int side_neighbour_front(const walled_module& m, const walled_interior& run, bool on_left)
{
    if (const auto* corner = dynamic_cast<const corner_module*>(&m)) {
        const int z = transform_coords(vector3<int>(0, 0, 0), corner, &run).z;
        return on_left ? z + corner->get_right_depth() + corner->get_right_shift_depth()
                       : z + corner->get_left_depth() + corner->get_left_shift_depth();
    }
    return m.get_position().z + m.get_depth();
}

// The module's slope fit is in use: its shelves follow the slopes.
bool side_fitted(const walled_module* m)
{
    // Null answers false, so update_height may use the module without a further test once this is
    // true.
    return m && m->is_sloped_door_variant_active();
}

} // namespace

// ---- Drawing ----

void module_side::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const double w = size.x;
    const double h = size.y;
    const double d = size.z;
    if (const refcount_ptr<object_color> color = get_color()) {
        m_body.apply_color(color, false, false);
    }
    // The grey goes on after the board colour, so faces with an aluminium band end up grey. The
    // bottom band has no part in this.
    for (const auto& [b, face] : {std::pair{&m_front_band, 2}, std::pair{&m_back_band, 3}, std::pair{&m_top_band, 4}}) {
        if (b->get_type() == edge_band::type_alu) {
            m_body.set_face_brush(face, graphics::brush(side_profile_grey));
        }
    }
    // The body gets its full size first; the slope records then cut that box.
    m_body.set_size(vector3<double>(size));
    primitives::cut_by_slope_records(m_body, m_slopes);
    // The swatches are flat patches beside the board, as wide as the board and twice that in their
    // other direction. The front one moves from 100 to 250 before the front edge when side light
    // profiles stand there.
    m_front_swatch.set_position(vector3<double>(0.0, 0.0, d + (has_side_lighting() ? 250.0 : 100.0)));
    m_front_swatch.set_size(vector3<double>(w, 2.0 * w, 0.0));
    m_back_swatch.set_position(vector3<double>(0.0, 0.0, -100.0));
    m_back_swatch.set_size(vector3<double>(w, 2.0 * w, 0.0));
    m_top_swatch.set_position(vector3<double>(0.0, h + 100.0, 0.0));
    m_top_swatch.set_size(vector3<double>(w, 0.0, 2.0 * w));

    const interior_info* policy = get_interior_info();
    // The inset of the profile's stem from each face of the board: half the line's offset, or 50
    // without a line policy.
    const double a = policy ? policy->get_backpanel_position_offset() / 2 : 50;
    m_profile.clear_polygon();
    // The outline is a T seen from above: a narrow stem from the back face to 80 behind it, then a
    // flange over the full board width down to 100. With w = 190 and a = 50 the stem runs from x
    // 50 to 140 and the flange from 0 to 190.
    for (const vector3<double>& p :
         {vector3<double>(a, 0.0, 0.0), vector3<double>(w - a, 0.0, 0.0), vector3<double>(w - a, 0.0, -side_profile_stem_depth),
          vector3<double>(w, 0.0, -side_profile_stem_depth), vector3<double>(w, 0.0, -side_profile_depth),
          vector3<double>(0.0, 0.0, -side_profile_depth), vector3<double>(0.0, 0.0, -side_profile_stem_depth),
          vector3<double>(a, 0.0, -side_profile_stem_depth)}) {
        m_profile.add_polygon_vertex(p);
    }
    // The profile stands behind the back face, so the back slope and the two width slopes shorten
    // it, by the tallest of the three; the front slope (record 4) does not count. With h = 24000
    // and slope heights 3000, 0 and 1200 it ends at 21000, and the path adds one last step of 1.
    int m = 0;
    for (int record : {5, 0, 1}) {
        m = std::max(m, m_slopes.get_record(record).height);
    }
    m_profile.clear_path();
    m_profile.add_path_vertex(vector3<double>(0.0, 0.0, 0.0));
    m_profile.add_path_vertex(vector3<double>(0.0, h - m, 0.0));
    m_profile.add_path_vertex(vector3<double>(0.0, h - m + 1, 0.0));
    set_need_prim_update();
}

// Chooses what is shown from the current bands, back panels and side lights. The shapes themselves
// come from recalc_primitives, which prepares all swatches and the profile whether or not they are
// published.
void module_side::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    std::vector<primitives::basic_object*> faces;
    m_body.publish(faces, *this, 2, flags);
    for (primitives::basic_object* face : faces) {
        add_primitive(face, CATEGORY_ALL_VIEWS, flags);
    }
    if (carries_backpanel_profile()) {
        add_primitive(&m_profile, CATEGORY_ALL_VIEWS, flags);
    }
    // Side light profiles bring out the front swatch even when the front band is not aluminium.
    if (m_front_band.get_type() == edge_band::type_alu || has_side_lighting()) {
        add_primitive(&m_front_swatch, CATEGORY_LINES | CATEGORY_FRONT, flags);
    }
    if (m_back_band.get_type() == edge_band::type_alu) {
        add_primitive(&m_back_swatch, CATEGORY_LINES | CATEGORY_FRONT, flags);
    }
    if (m_top_band.get_type() == edge_band::type_alu) {
        add_primitive(&m_top_swatch, CATEGORY_LINES | CATEGORY_TOP, flags);
    }
}

void module_side::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    if (new_color) {
        m_body.apply_color(new_color, false, false);
    }
    for (primitives::box* swatch : {&m_front_swatch, &m_back_swatch, &m_top_swatch}) {
        apply_color_to_primitive(swatch, new_color, false);
    }
    // A brush can only be made from an existing colour. The front swatch is left out here and
    // keeps what apply_color_to_primitive gave it.
    if (new_color) {
        const graphics::brush plain(new_color->get_draw_color());
        m_back_swatch.set_brush(plain);
        m_top_swatch.set_brush(plain);
    }
    // The outline pen is derived from the part's colour, so it is set anew after a colour change;
    // this also replaces a red outline.
    do_reset_error_state();
}

void module_side::do_set_error_state(int state)
{
    interior_object::do_set_error_state(state);
    // The pen is set after the base class has handled the state, so the red outline is the last
    // word on the body.
    if (state >= 1) {
        m_body.set_pen(graphics::pen(graphics::color(255, 0, 0), 2));
    } else {
        do_reset_error_state();
    }
}

void module_side::do_reset_error_state()
{
    interior_object::do_reset_error_state();
    const refcount_ptr<object_color> color = get_color();
    // A side without a colour gets a plain black outline.
    m_body.set_pen(color ? get_normal_pen(graphics::brush(color->get_draw_color())) : graphics::pen(graphics::color(0, 0, 0)));
}

std::vector<collision_box> module_side::get_collision_boxes() const
{
    vector3<double> at(0.0, 0.0, 0.0);
    vector3<double> extent(get_size());
    const interior_info* policy = get_interior_info();
    if ((m_backpanel_left || m_backpanel_right) && policy) {
        // The start moves back by the same amount as the box grows, so the front face stays where
        // it is. With depth 5800 and a space of 200 the box runs from z -200 to 5800.
        at.z -= policy->get_backpanel_space();
        extent.z += policy->get_backpanel_space();
    }
    std::vector<collision_box> boxes{collision_box(this, at, extent)};
    for (const object* child : get_child_objects()) {
        const auto* part = dynamic_cast<const sized_object*>(child);
        if (!part) {
            continue;
        }
        for (const collision_box& box : part->get_collision_boxes()) {
            // A child's box may be given in the frame of some deeper object; without one it is in
            // the child's own frame. Only its position is converted, its size is taken over, and
            // the resulting box names this side as its object.
            const object* frame = box.get_object() ? box.get_object() : part;
            boxes.emplace_back(this, transform_coords(box.get_position(), frame, this), box.get_size());
        }
    }
    return boxes;
}

// ---- Back and front, depth ----

int module_side::get_back_z() const
{
    const walled_interior* run = get_walled_interior();
    if (!run) {
        return get_position().z;
    }
    // A grooved side takes its back from the run and not from its neighbours: the run's depth
    // offset less the size of the back-panel profile. This test must stay ahead of the neighbour
    // tests.
    if (is_grooved()) {
        const interior_info* policy = run->get_interior_info();
        return run->get_depth_offset() - (policy ? policy->get_backpanel_profile_size() : 0);
    }
    const walled_module* left = get_left_module();
    const walled_module* right = get_right_module();
    if (!left && !right) {
        return 0;
    }
    const int z_left = left ? side_neighbour_back(*left, *run, true) : side_neighbour_back(*right, *run, false);
    // A missing neighbour takes over the other one's back, so it cannot pull the minimum to 0.
    // Backs at 100 and 40 give 40; a single neighbour at 100 gives 100.
    const int z_right = right ? side_neighbour_back(*right, *run, false) : z_left;
    return std::min(z_left, z_right);
}

int module_side::get_front_z() const
{
    const walled_interior* run = get_walled_interior();
    if (!run) {
        return get_position().z + get_depth();
    }
    const walled_module* left = get_left_module();
    const walled_module* right = get_right_module();
    // Here a missing neighbour counts as 0, which leaves the larger value to the neighbour that
    // exists as long as its front lies at or above 0. With no neighbour at all the result is 0.
    const int f_left = left ? side_neighbour_front(*left, *run, true) : 0;
    const int f_right = right ? side_neighbour_front(*right, *run, false) : 0;
    return std::max(f_left, f_right);
}

int module_side::calc_depth() const
{
    // Fronts at 5800 and 5600 with backs at 100 and 40 give 5800 - 40 = 5760, a depth that covers
    // both neighbours.
    return std::abs(get_front_z() - get_back_z());
}

// ---- Placing and sizing ----

bool module_side::adapt_side_position(sized_object*, vector3<int>& position, object*)
{
    // Only z is overruled, and only below a sized parent; elsewhere the position passes unchanged.
    if (dynamic_cast<const sized_object*>(get_parent())) {
        position.z = get_back_z();
    }
    return true;
}

bool module_side::adapt_position(vector3<int>& position, int step)
{
    // The base class decides first; if it refuses, z is not touched.
    return interior_object::adapt_position(position, step) && adapt_side_position(this, position, get_parent());
}

void module_side::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    interior_object::on_set_position(old_position, new_position);
    // The height is counted from the side's own y, and the slope fit depends on where the side
    // stands, so both are worked out again after a move.
    if (old_position != new_position) {
        update_height();
    }
}

bool module_side::adapt_side_size(sized_object* sized, vector3<int>& size, object* target)
{
    const interior_info* policy = get_interior_info();
    // A side that is still being placed may have no interior of its own yet; the line's policy
    // then comes from the interior it is placed into.
    if (!policy && dynamic_cast<interior*>(target)) {
        policy = static_cast<interior*>(target)->get_interior_info();
    }
    const bool lone = !get_left_module() && !get_right_module();
    if (policy) {
        size.x = policy->get_side_thickness();
        // The depth is taken from the neighbours only when the side sizes itself and has at least
        // one. For a lone side calc_depth has no neighbour to measure, so the requested depth
        // stays and is only limited below.
        if (sized == this && !lone) {
            size.z = calc_depth();
        }
        if (lone) {
            const auto* run = dynamic_cast<const walled_interior*>(target);
            size.y = run ? run->get_height() : side_lone_height;
        }
        const std::vector<int> depths = policy->get_standard_depths();
        // The upper limit is the line's maximum depth when the line asks for that or has no
        // standard depths. Otherwise it is the last standard depth, taken as the largest, plus the
        // back-panel profile: a last entry of 5800 and a profile of 100 allow 5900.
        const int largest = policy->uses_max_depth_for_side(this) || depths.empty()
                                ? policy->get_max_depth(this)
                                : depths.back() + policy->get_backpanel_profile_size();
        // The minimum is applied before the maximum, so the maximum wins if the two conflict. A
        // limit of 0 or less means no upper limit.
        size.z = std::max(size.z, policy->get_min_depth(this));
        if (largest > 0) {
            size.z = std::min(size.z, largest);
        }
    }
    object_space* space = sized ? sized->get_object_space() : nullptr;
    // The height stays as it is without an object space to ask, without a policy, or on a sloped
    // side, whose height update_height takes from the slope fit.
    if (!space || get_flag(FLAG_SIDE_SLOPED) || !policy) {
        return true;
    }
    // The height is the side's own, from its level: its top keeps below the
    // ceiling over all four footprint corners (D-752).
    const auto* run = dynamic_cast<const interior*>(target);
    // The interior's level and the side's own level add up to the height at which the board's foot
    // stands.
    const int b = run ? run->get_position().y : 0;
    const int y = get_position().y;
    int available = INT_MAX;
    for (const vector3<int>& corner : {vector3<int>(0, 0, 0), vector3<int>(size.x, 0, 0), vector3<int>(0, 0, size.z),
                                       vector3<int>(size.x, 0, size.z)}) {
        // The room is measured at world points, so every footprint corner is converted, and the
        // lowest answer counts because the ceiling may slope in either direction.
        const vector3<int> p = sized->local_to_world(corner);
        available = std::min(available, space->limit_height_at(p.x, p.z, b + y + size.y));
    }
    // From a top in the room back to a board height: a limit of 21000 over a foot at 1000 leaves
    // 20000.
    available -= b + y;
    // The left neighbour serves as the raster's reference when there is one, otherwise the right;
    // a lone side passes null.
    const object* raster_module = get_left_module() ? get_left_module() : get_right_module();
    int snapped = available;
    // The snapped height is taken only if the line uses the raster, the target does not opt out by
    // its flag and the snap succeeds. In all other cases the room's limit stands.
    if (policy->adapts_side_positions() && target && !target->get_flag(side_heights_not_on_raster_flag) &&
        policy->snap_module_position(available, snapped, 0, available + y, raster_module, target)) {
        available = snapped;
    }
    size.y = available;
    return true;
}

bool module_side::adapt_size(vector3<int>& size)
{
    return adapt_side_size(this, size, get_parent());
}

bool module_side::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* run = dynamic_cast<walled_interior*>(reference);
    // A side that already stands in a run, or a target that is not a walled interior, needs no
    // place between modules, so only the usual depth rule applies.
    if (get_walled_interior() || !run) {
        return adapt_side_position(placed, position, reference);
    }
    int x = position.x;
    // The run works out the x for a new side; its refusal refuses the placing, with the position
    // left unchanged.
    if (!run->get_new_side_position(position.x, x)) {
        return false;
    }
    position.y = 0;
    // The depth comes from the module under the requested x, moved forward by its back-panel
    // space. Both ends of a module count, so on a shared boundary the first one in the list
    // decides. The requested x must survive until this search is done, hence the assignment of the
    // new x after it.
    for (const module* m : run->get_modules()) {
        if (m->get_position().x <= position.x && position.x <= m->get_position().x + m->get_width()) {
            position.z = m->get_position().z + m->get_backpanel_space();
            break;
        }
    }
    position.x = x;
    return true;
}

bool module_side::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    if (auto* run = dynamic_cast<interior*>(reference)) {
        const walled_module* left = get_left_module();
        const walled_module* right = get_right_module();
        // A starting depth for the limits in adapt_side_size: a lone side takes the interior's
        // depth less the interior's z, a side with neighbours at least the depth of the left one,
        // or of the right one if there is no left.
        if (!left && !right) {
            size.z = run->get_depth() - run->get_position().z;
        } else if (left) {
            size.z = std::max(size.z, left->get_depth());
        } else {
            size.z = std::max(size.z, right->get_depth());
        }
    }
    return adapt_side_size(placed, size, reference);
}

object* module_side::place(const vector3<int>& position, const vector3<int>&)
{
    walled_interior* run = get_walled_interior();
    if (!run) {
        return this;
    }
    // The side leaves the run before insert_side enters it at the new x. The run pointer was
    // fetched beforehand because the side has no parent in between.
    run->remove_child_object(this);
    if (!run->insert_side(position.x, this)) {
        // Refused: the run keeps the side only to delete it (D-757).
        run->add_child_object(this);
        mark_for_delete(true);
        return this;
    }
    // The height can only be laid after the insertion, when the side stands in its new place in
    // the run.
    update_height();
    return this;
}

void module_side::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_object::on_set_size(old_size, new_size);
    // The side light profiles take their height and their z from the side's size, so they follow
    // every change of it.
    update_side_light_profiles();
}

// ---- Height and slopes ----

bool module_side::has_slope_record(int record) const
{
    // Other record numbers answer false before the slope fit is asked for them.
    return (record == 0 || record == 1 || record == 4 || record == 5) && side_has_slope(m_slopes.get_record(record));
}

bool module_side::is_cut_full_width() const
{
    for (int record : {0, 1}) {
        const slope_record& r = m_slopes.get_record(record);
        // Only an exact match counts: the slope's depth, after to_mm, must equal the width of the
        // board.
        if (side_has_slope(r) && to_mm(r.depth) == get_width()) {
            return true;
        }
    }
    return false;
}

void module_side::update_height()
{
    if (m_laying_height) {
        return;
    }
    m_laying_height = true;
    walled_interior* run = get_walled_interior();
    walled_module* left = get_left_module();
    walled_module* right = get_right_module();
    const object* parent = get_parent();
    // The top of a neighbour, 0 for none: height 22000 at y 1000 gives 23000. For a corner module
    // the level of the side's parent is taken off, so that both neighbours are compared from the
    // same base.
    const auto top_of = [parent](const walled_module* m) {
        if (!m) {
            return 0;
        }
        const int parent_y = dynamic_cast<const corner_module*>(m) && parent ? parent->get_position().y : 0;
        return m->get_height() + m->get_position().y - parent_y;
    };
    int h = std::max(top_of(left), top_of(right));

    bool cut = false;
    // The left module's right slope (record 1) lies against this side and cuts it at once. Its
    // left slope (record 0) reaches the side only when it runs across the whole inside, with a
    // tolerance of 1: for an internal width of 6000 a depth of 5999 is enough, 5998 is not.
    if (side_fitted(left)) {
        const slope_record r1 = left->get_slope_info(1);
        const slope_record r0 = left->get_slope_info(0);
        cut = side_has_slope(r1) || (side_has_slope(r0) && r0.depth >= left->get_internal_width() - 1);
    }
    // The mirror case, asked only if the left module did not already settle it. The near slope of
    // a plain module is its record 0; a corner module's leg uses records 4 and 5 instead of 0 and
    // 1.
    if (!cut && side_fitted(right)) {
        const bool corner = dynamic_cast<const corner_module*>(right) != nullptr;
        const slope_record near = right->get_slope_info(corner ? 4 : 0);
        const slope_record far = right->get_slope_info(corner ? 5 : 1);
        cut = side_has_slope(near) || (side_has_slope(far) && far.depth >= right->get_internal_width() - 1);
    }

    bool groove_left_off = false;
    bool groove_right_off = false;
    object_space* space = get_object_space();
    if (cut && run) {
        // The flag goes on before the height is set, because adapt_side_size leaves a flagged
        // side's height alone.
        set_flag(FLAG_SIDE_SLOPED);
        const interior_info* policy = run->get_interior_info();
        vector3<int> size = get_size();
        // The fit starts from the full height of the run above the side's own level, 25000 - 1000
        // = 24000 for example, and not from the neighbours' tops; the slopes bring it down from
        // there.
        size.y = run->get_height() - get_position().y;
        m_slopes.set_flags(true, true);
        m_slopes.fit_box(this, {0, 0, 0}, size, policy ? policy->get_backpanel_depth() : 0, space);
        set_height(m_slopes.get_fitted_height());
        const std::vector<module_side*>& sides = run->get_sides();
        // Only the first side of the run can carry the groove at end 0 and only the last the one
        // at end 1; a single side can be both. The answers are just noted here and acted on after
        // the layout.
        groove_left_off = !sides.empty() && sides.front() == this && run->is_grooved_side(0);
        groove_right_off = !sides.empty() && sides.back() == this && run->is_grooved_side(1);
        if (m_top_band.get_type() != edge_band::type_none) {
            m_top_band.set_type(edge_band::type_none);
        }
    } else {
        remove_flag(FLAG_SIDE_SLOPED);
        // A neighbour is fitted to slopes that do not reach this side, so the side takes the run's
        // full height in place of the taller top.
        if (run && (side_fitted(left) || side_fitted(right))) {
            h = run->get_height();
        }
        // h is a top, so the side's own level is taken off to get a board height.
        set_height(h - get_position().y);
        if (space) {
            // The slopes are fitted after the height is set, so that the records belong to the
            // board as it now stands.
            m_slopes.fit_object(this, get_parent(), space, 0);
        }
    }
    // The records shape the body's cuts and the length of the profile, so the drawing is renewed
    // even if the height itself stayed the same.
    recalc_primitives();
    m_laying_height = false;
    // The groove goes once the side is laid: switching it off re-lays the
    // run's heights, which ask this side again (D-751).
    if (groove_left_off) {
        run->set_grooved_side(0, false);
    }
    if (groove_right_off) {
        run->set_grooved_side(1, false);
    }
}

// ---- Side light profiles ----

bool module_side::has_side_lighting() const
{
    // The cast only serves the search, which changes nothing on the side.
    return !find_descendants<side_light_profile>(const_cast<module_side*>(this)).empty();
}

void module_side::update_side_light_profiles()
{
    const bool left_lit = !find_descendants<side_light_set>(get_left_module()).empty();
    const bool right_lit = !find_descendants<side_light_set>(get_right_module()).empty();
    std::vector<side_light_profile*> profiles = find_descendants<side_light_profile>(this);
    // With no side light set in either neighbour the profiles have no purpose; they are marked for
    // deletion, not deleted on the spot.
    if (!left_lit && !right_lit) {
        for (side_light_profile* p : profiles) {
            p->mark_for_delete(true);
        }
        return;
    }
    const vector3<int> size = get_size();
    if (profiles.empty()) {
        // The fittings file the profile class; without it no profile is made.
        auto* made = dynamic_cast<side_light_profile*>(create_object("qrv_side_light_profile"));
        if (!made) {
            return;
        }
        made->set_flag(side_passive_coloring_flag);
        // If the side does not accept the profile, it still belongs to this method and is deleted
        // here.
        if (!add_child_object(made)) {
            delete made;
            return;
        }
        // Centred on the board's front edge: a board of 190 and a profile of 170 give x = 10.
        made->set_position({(size.x - made->get_width()) / 2, 0, size.z});
        made->set_height(size.y);
        if (const walled_interior* run = get_walled_interior()) {
            // The new profile takes the colour of the first other one found in the run, sides
            // before modules. It is already a child of this side by now, so the search has to skip
            // it.
            std::vector<object*> parts(run->get_sides().begin(), run->get_sides().end());
            for (module* m : run->get_modules()) {
                parts.push_back(m);
            }
            for (object* part : parts) {
                const std::vector<side_light_profile*> others = find_descendants<side_light_profile>(part);
                const auto other = std::find_if(others.begin(), others.end(),
                                                [made](const side_light_profile* p) { return p != made; });
                if (other != others.end()) {
                    made->set_color((*other)->get_color());
                    break;
                }
            }
        }
        made->remove_flag(side_passive_coloring_flag);
        profiles.push_back(made);
    }
    // Existing and new profiles alike are laid to the current size and then tested for conflicts.
    for (side_light_profile* p : profiles) {
        p->set_position({(size.x - p->get_width()) / 2, 0, size.z});
        p->set_height(size.y);
        // An error from an earlier pass is cleared first, so that a profile with nothing in its
        // way any more loses its mark.
        p->reset_error_state();
        for (sized_object* other : find_conflicting_objects(p, true)) {
            // The side itself, the objects it stands in and objects without a physical body do not
            // count as obstacles. The first real one is enough to mark the profile.
            if (other != this && other != p && other->is_physical_object() && !has_ancestor(this, other)) {
                p->set_error_msg_id(ERR_OBJECT_BLOCKED);
                p->set_error_state(1);
                break;
            }
        }
    }
}

} // namespace zel
