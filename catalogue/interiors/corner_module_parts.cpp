// The corner module's parts: corner side, back panels and the side panels'
// flags, the corner filling, the refit after a resize and the fit under slopes.
#include "catalogue/interiors/corner_module.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/factories.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

namespace zel {

namespace {

// A corner shelf that a slope cuts is lowered at most this often.
constexpr int corner_slope_steps = 100;

// The set is built on the first call and shared by later ones. accept_object compares the class id
// text with it, so a class listed here is admitted whatever its C++ type.
const std::set<std::string>& corner_module_accepted_class_ids()
{
    static const std::set<std::string> ids = {
        qrv_corner_backpanel, qrv_corner_rod,  qrv_tie_rack,   qrv_tie_rack_servetto_8405,   qrv_tie_rack_2,
        qrv_pants_rack,       qrv_pants_rack_2, qrv_corner_side, qrv_pants_rack_servetto_8411};
    return ids;
}

// Null means there is no side or its parent is not a walled interior. delete_child,
// update_shift_depths and set_corner_type read it as "no run joined on that side".
walled_interior* corner_side_run(const module_side* side)
{
    return side ? dynamic_cast<walled_interior*>(side->get_parent()) : nullptr;
}

// A new object of the factory's class when it is a T; null otherwise.
template <class T> T* corner_module_create(const std::string& class_id)
{
    // The caller owns what comes back. An object of another class is destroyed here, so a null
    // result leaves nothing to clean up.
    object* created = create_object(class_id);
    T* typed = dynamic_cast<T*>(created);
    if (!typed) {
        delete created;
    }
    return typed;
}

// The corner side stands on the leg of the long sub-shelves at the shift
// depths: for type 0 across the leg along x (its thickness along x), for
// other types turned by 90 across the leg along z.
void lay_corner_side(const corner_module& m, corner_side& side, int left_depth, int right_depth,
                     const vector3<int>& size)
{
    const int a = m.get_left_shift_depth_total();
    const int b = m.get_right_shift_depth_total();
    const int t = m.get_corner_side_width();
    if (m.get_corner_type() == 0) {
        side.set_rotation(0.0);
        side.set_position({a, 0, b});
        side.set_size({t, size.y, right_depth});
    } else {
        side.set_rotation(90.0);
        // The size stays in the side's own axes, thickness first, also when it is turned. The turn
        // brings the thickness onto z, so the origin moves by one thickness: with b = 200 and t =
        // 190 it lies at z = 390.
        side.set_position({a, 0, b + t});
        side.set_size({t, size.y, left_depth});
    }
}

// The deepest cut of the slopes into a box of the module.
int corner_slope_cut(const corner_module& m, const vector3<int>& position, const vector3<int>& size)
{
    slope_fit fit;
    fit.set_flags(true, true);
    // The fit is local, so measuring a trial box leaves the module's own slope fits untouched.
    // Position and size are in the module's coordinates.
    fit.fit_box(&m, position, size, 0, m.get_object_space());
    // Starting from 0 makes "no slope" and "a slope that does not reach the box" give the same
    // answer, which fit_corner_under_slopes takes as "leave the shelf".
    int cut = 0;
    for (int side : {0, 1, 4, 5}) {
        const slope_record& r = fit.get_record(side);
        if (slope_record_has_slope(r)) {
            cut = std::max(cut, r.height);
        }
    }
    return cut;
}

// Collects the direct children only. The pointers are a snapshot: they hold as long as nobody
// deletes a shelf, which is why the slope fit marks shelves and does not delete them while it
// walks the list.
std::vector<corner_shelf*> corner_module_shelves(const corner_module& m)
{
    std::vector<corner_shelf*> shelves;
    for (object* child : m.get_child_objects()) {
        if (auto* s = dynamic_cast<corner_shelf*>(child); s && !s->is_marked_for_delete()) {
            shelves.push_back(s);
        }
    }
    return shelves;
}

} // namespace

corner_module* find_parent_corner_module(const object* o)
{
    // The search begins at the parent, so a corner module passed in does not find itself.
    for (object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* corner = dynamic_cast<corner_module*>(p)) {
            return corner;
        }
    }
    return nullptr;
}

// ---- Children ----

bool corner_module::accept(visitor& v, bool go_up)
{
    // The walled module's accept is tried only if the visitor did not take a corner module and
    // go_up is set, so one call does not visit the module as both.
    return visit_as<corner_module>(*this, v) || (go_up && walled_module::accept(v, go_up));
}

bool corner_module::accept_object(object* o)
{
    if (!o) {
        return false;
    }
    return dynamic_cast<corner_shelf*>(o) || dynamic_cast<plinth*>(o) || dynamic_cast<backpanel_base*>(o) ||
           dynamic_cast<shelf*>(o) || dynamic_cast<rod*>(o) || dynamic_cast<corner_side*>(o) ||
           dynamic_cast<base_wall_panel_object*>(o) || corner_module_accepted_class_ids().count(o->class_id()) != 0;
}

// Stricter than accept_object: a rod or a plain shelf may be added, yet one such child makes this
// answer false. A module without children passes.
bool corner_module::check_children() const
{
    for (object* child : get_child_objects()) {
        if (!dynamic_cast<corner_shelf*>(child) && !dynamic_cast<plinth*>(child) &&
            !dynamic_cast<corner_side*>(child) && !dynamic_cast<backpanel_base*>(child)) {
            return false;
        }
    }
    return true;
}

bool corner_module::delete_child(object* child)
{
    bool done = false;
    if (dynamic_cast<backpanel_base*>(child)) {
        done = walled_module::delete_child(child);
        // The flags depend on has_back_panel(), so they are set again only after the walled module
        // has handled the deletion.
        update_side_backpanel_flags();
    } else if (dynamic_cast<corner_side*>(child)) {
        // The corner side belongs to the module; only its extension goes.
        m_extended_corner_side = false;
        done = true;
    } else {
        done = walled_module::delete_child(child);
    }
    // Deleting a part refits the others at an unchanged size, but only when neither side stands in
    // a run. The m_visiting test stops recursion: the resize visitor deletes corner shelves
    // through this method, and a refit from there would start a second visit inside the first.
    if (!m_visiting && !corner_side_run(get_left_side()) && !corner_side_run(get_right_side())) {
        on_set_size(get_size(), get_size());
    }
    return done;
}

corner_side* corner_module::find_corner_side() const
{
    for (object* child : get_child_objects()) {
        if (auto* side = dynamic_cast<corner_side*>(child)) {
            return side;
        }
    }
    return nullptr;
}

// Both ends of the x range count, while y is exclusive. With shelves at 700 and 1020, asking at y
// = 1020 gives the one at 700; asking at y = 700 gives null.
corner_shelf* corner_module::find_corner_shelf_at(int x, int y) const
{
    corner_shelf* found = nullptr;
    for (corner_shelf* s : corner_module_shelves(*this)) {
        const int left = s->get_position().x;
        if (x >= left && x <= left + s->get_width() && s->get_position().y < y &&
            (!found || s->get_position().y > found->get_position().y)) {
            found = s;
        }
    }
    return found;
}

backpanel_base* corner_module::create_backpanel()
{
    auto* panel = corner_module_create<backpanel_base>(qrv_backpanel);
    if (panel) {
        panel->set_interior_info(get_interior_info());
    }
    return panel;
}

object* corner_module::create_corner_shelf_part()
{
    return create_corner_shelf();
}

corner_shelf* corner_module::create_corner_shelf()
{
    return new corner_shelf(get_repository());
}

// ---- Back panels and side panels ----

void corner_module::update_side_backpanel_flags()
{
    module_side* left = get_left_side();
    module_side* right = get_right_side();
    // Both flags are cleared before one is set, so after a type change or the loss of the panel
    // the side that carried it before does not keep its flag.
    if (left) {
        left->set_backpanel_right(false);
    }
    if (right) {
        right->set_backpanel_left(false);
    }
    if (!has_back_panel()) {
        return;
    }
    // The panel lies against the right side for type 0 and against the left one for other types.
    // If that side is missing, no flag is set, even when the other side exists.
    if (m_type != 0 && left) {
        left->set_backpanel_right(true);
    } else if (m_type == 0 && right) {
        right->set_backpanel_left(true);
    }
}

void corner_module::set_extended_corner_side(bool left, bool right)
{
    // The two arguments swap roles with the type. For type 0, (true, false) extends the corner
    // side and removes a back panel; for another type the same call adds a panel and ends the
    // extension.
    const bool extended = m_type != 0 ? right : left;
    const bool with_panel = m_type != 0 ? left : right;
    m_extended_corner_side = extended;
    // When the panel is already as wanted, only the extension flag has changed and no part is
    // created or deleted.
    if (with_panel == has_back_panel()) {
        return;
    }
    if (!with_panel) {
        delete_child(get_back_panel());
        return;
    }
    if (backpanel_base* panel = create_backpanel()) {
        panel->set_rotation(m_type != 0 ? 90.0 : 0.0);
        // The module owns the panel only once add_object succeeds; until then it must be deleted
        // here.
        if (!add_object(panel)) {
            delete panel;
        }
    }
}

// A side without a run keeps its last shift depth; it is not reset to 0.
void corner_module::update_shift_depths()
{
    if (const walled_interior* run = corner_side_run(get_left_side())) {
        m_left_shift_depth = run->get_max_backpanel_space(true);
    }
    if (const walled_interior* run = corner_side_run(get_right_side())) {
        m_right_shift_depth = run->get_max_backpanel_space(true);
    }
}

// ---- Size ----

corner_module_resize_visitor* corner_module::prepared_resize_visitor()
{
    auto* v = dynamic_cast<corner_module_resize_visitor*>(get_resize_visitor());
    if (v) {
        // The module and shift depths are set again on each call, but sizes and leg depths are
        // not: the caller must fill them in before it starts a visit.
        v->set_module(this);
        v->set_left_shift_depth(m_left_shift_depth);
        v->set_right_shift_depth(m_right_shift_depth);
    }
    return v;
}

void corner_module::prepare_resize_visitor(int old_left_depth, int old_right_depth, int new_left_depth,
                                           int new_right_depth)
{
    corner_module_resize_visitor* v = prepared_resize_visitor();
    if (!v) {
        return;
    }
    v->set_old_size(get_size());
    v->set_new_size(get_size());
    v->set_old_left_depth(old_left_depth);
    v->set_old_right_depth(old_right_depth);
    v->set_new_left_depth(new_left_depth);
    v->set_new_right_depth(new_right_depth);
    visit_children(*v);
}

void corner_module::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_object::on_set_size(old_size, new_size);
    set_internal_width(new_size.x);
    // Must come before prepared_resize_visitor, which copies the shift depths. In the other order
    // the parts would be laid with those of the previous size.
    update_shift_depths();
    corner_module_resize_visitor* v = prepared_resize_visitor();
    if (v) {
        v->set_old_size(old_size);
        v->set_new_size(new_size);
        // Only the outer size changes here, so old and new leg depths are equal. A change of the
        // legs goes through prepare_resize_visitor.
        v->set_old_left_depth(m_left_depth);
        v->set_old_right_depth(m_right_depth);
        v->set_new_left_depth(m_left_depth);
        v->set_new_right_depth(m_right_depth);
    }
    // Comes before the visit because the visitor deletes corner shelves that fail its height test,
    // so the top shelf has to be adjusted first.
    adjust_top_corner_shelf(this, old_size, new_size);
    if (object_space* space = get_object_space()) {
        const interior_info* policy = get_interior_info();
        // Both fits are renewed before the visit, so a part that asks the module for its slopes
        // while it is refitted gets those of the new size.
        own_slope_fit().set_flags(true, true);
        own_slope_fit().fit_object(this, get_parent(), space, 0);
        column_slope_fit().set_flags(true, true);
        column_slope_fit().fit_box(this, {0, 0, 0}, new_size, policy ? policy->get_backpanel_depth() : 0, space);
    }
    if (v) {
        visit_children(*v);
    }
    check_standard_width();
    recalc_primitives();
}

void corner_module::visit_children(visitor& v)
{
    // Ids are kept instead of pointers because a visit may delete children, and a stored pointer
    // would then dangle.
    std::vector<std::string> ids;
    for (object* child : get_child_objects()) {
        ids.push_back(child->get_id());
    }
    // Makes the order independent of how the children are stored. The ids compare as text, so "10"
    // comes before "9".
    std::sort(ids.begin(), ids.end());
    // Restores the flag however the visits end.
    struct visiting
    {
        bool& flag;
        const bool before;
        // Puts back the earlier value, not false: a visit nested in another must leave the flag
        // set for the outer one.
        ~visiting() { flag = before; }
    } guard{m_visiting, m_visiting};
    m_visiting = true;
    for (const std::string& id : ids) {
        object* child = get_child_object(id); // a visit may have removed it
        if (child && !child->is_marked_for_delete()) {
            child->accept(v, true);
        }
    }
    // The guard is still alive here, so a part deleted during the slope fit does not start a refit
    // either.
    fit_corner_under_slopes();
}

std::vector<collision_box> corner_module::get_collision_boxes() const
{
    const vector3<int> size = get_size();
    // The boxes overlap in the corner. With an outer square of 10820 and legs of 4520 they cover
    // 10820 by 4520 and 4520 by 10820, sharing 4520 by 4520, so their areas must not simply be
    // added.
    return {collision_box(this, {0.0, 0.0, 0.0}, vector3<double>(size.x, size.y, m_right_depth)),
            collision_box(this, {0.0, 0.0, 0.0}, vector3<double>(m_left_depth, size.y, size.z))};
}

bool corner_module::has_slope()
{
    for (int side : {0, 1, 5, 4}) {
        if (slope_record_has_slope(get_slope_info(side))) {
            return true;
        }
    }
    return false;
}

void corner_module::update_sloped_shelf() {}

void corner_module::update_backpanels()
{
    for (backpanel_base* panel : collect_backpanels()) {
        panel->set_size(panel->get_size());
    }
    fit_corner_under_slopes();
}

void corner_module::fit_corner_under_slopes()
{
    // The corner side is fitted even without an object space or policy; only the shelves below
    // need both.
    if (corner_side* side = find_corner_side()) {
        side->fit_under_slopes();
    }
    const interior_info* policy = get_interior_info();
    if (!get_object_space() || !policy) {
        return;
    }
    const bool on_raster = !get_flag("FLAG_HEIGHTS_NOT_ON_RASTER");
    const int base = policy->get_base_height();
    for (corner_shelf* s : corner_module_shelves(*this)) {
        // Each pass measures again at the new position, since a lowered shelf may still be cut. A
        // shelf still cut after the last pass stays at the level it has reached.
        for (int i = 0; i < corner_slope_steps; ++i) {
            const vector3<int> at = s->get_position();
            const vector3<int> size = s->get_size();
            // Each leg is measured as a box of its own. One box over the full size would include
            // the open corner outside the L and lower the shelf for a slope that does not touch
            // it.
            const int cut = std::max(corner_slope_cut(*this, at, {s->get_left_depth(), size.y, size.z}),
                                     corner_slope_cut(*this, at, {size.x, size.y, s->get_right_depth()}));
            if (cut <= 0) {
                break;
            }
            // The highest level the slope leaves; on the raster, the highest
            // raster level not above it.
            const int target = at.y - cut;
            int level = target;
            int probe = target;
            // Snapping may land above the target, so the probe goes down by the overshoot plus one
            // until it does not. Example with a raster of 320 snapping to the nearest level:
            // target 1850 snaps to 1920, probe 1779 snaps to 1920 again, probe 1708 snaps to 1600,
            // which is taken. If snapping fails, the level stays at the unsnapped target.
            for (int j = 0; on_raster && j < corner_slope_steps; ++j) {
                int snapped = probe;
                if (!snap_part_height(snapped, 0)) {
                    break;
                }
                if (snapped <= target) {
                    level = snapped;
                    break;
                }
                probe -= snapped - target + 1;
            }
            if (level < base) {
                s->mark_for_delete(true);
                break;
            }
            s->set_position({at.x, level, at.z});
        }
    }
}

// ---- Type ----

void corner_module::set_corner_type(int type)
{
    const bool changed = type != m_type;
    m_type = type;
    if (changed) {
        // Raised only for a real change, because the turning door visit flips the door whenever it
        // finds the flag. Setting the same type again refits the parts without turning the doors.
        set_flag("FLAG_CORNER_MODULE_TYPE_CHANGED");
    }
    if (get_left_side() && get_right_side()) {
        for (walled_interior* run : {corner_side_run(get_left_side()), corner_side_run(get_right_side())}) {
            if (run) {
                run->update_heights();
            }
        }
        // The size is unchanged; the call is made for its visit, which lays the corner side and
        // turns back panels and doors for the new type while the flag is up.
        on_set_size(get_size(), get_size());
        update_side_backpanel_flags();
    }
    // Must follow the refit and must not be skipped: with the flag left on, the next refit would
    // turn the doors back.
    remove_flag("FLAG_CORNER_MODULE_TYPE_CHANGED");
}

// ---- Filling ----

void corner_module::add_corner_side_and_plinths()
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return;
    }
    const vector3<int> size = get_size();
    auto* side = new corner_side(get_repository());
    side->set_interior_info(policy);
    // The side has to be a child before the fit, since fit_corner_under_slopes looks for it among
    // the module's children.
    if (add_child_object(side)) {
        lay_corner_side(*this, *side, m_left_depth, m_right_depth, size);
        fit_corner_under_slopes();
    } else {
        delete side;
    }

    if (policy->creates_standard_filling()) {
        const struct
        {
            vector3<int> at;
            double turn;
        } plinths[] = {{{0, 0, m_right_depth}, 0.0}, {{m_left_depth, 0, 0}, 90.0}};
        for (const auto& p : plinths) {
            auto* board = corner_module_create<plinth>(qrv_plinth);
            if (!board) {
                continue;
            }
            board->set_interior_info(policy);
            board->set_rotation(p.turn);
            vector3<int> position = p.at;
            vector3<int> extent;
            // The board is not yet a child, so the module is passed in explicitly as the place to
            // adapt to.
            board->adapt_placing_position(board, position, this);
            board->adapt_placing_size(board, extent, this);
            board->set_position(position);
            board->set_size(extent);
            if (!add_child_object(board)) {
                delete board;
            }
        }
    }
}

void corner_module::build_corner_filling(int room_height)
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return;
    }
    const vector3<int> size = get_size();
    add_corner_side_and_plinths();

    // Carries the settings common to all levels and is only cloned, never added, so it is
    // destroyed when the method ends.
    const std::unique_ptr<corner_shelf> prototype(create_corner_shelf());
    if (!prototype) {
        return;
    }
    const int a = get_left_shift_depth_total();
    const int b = get_right_shift_depth_total();
    prototype->set_interior_info(policy);
    prototype->set_size({size.x - a, policy->get_default_thickness(prototype.get(), this), size.z - b});
    for (int y : get_corner_filling_levels(room_height)) {
        auto* s = static_cast<corner_shelf*>(prototype->clone());
        s->set_position({a, y, b});
        if (!add_child_object(s)) {
            delete s;
            continue;
        }
        // Follows the successful add, so a shelf the module refused gets no sub-shelves.
        s->create_sub_shelves();
    }
}

std::vector<int> corner_module::get_corner_filling_levels(int room_height) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return {};
    }
    const int base = policy->get_base_height();
    // The levels come as base, top, then raster, not sorted by height.
    std::vector<int> levels = {base, get_max_height(room_height)};
    const std::vector<int> raster = raster_shelf_levels(get_height(), base, policy->get_raster_offset(nullptr, this),
                                                        policy->get_raster_start_height(get_raster_variant()));
    levels.insert(levels.end(), raster.begin(), raster.end());
    return levels;
}

// ---- Resize visitor ----

corner_module* corner_module_resize_visitor::get_corner_module() const
{
    return dynamic_cast<corner_module*>(get_module());
}

void corner_module_resize_visitor::visit(corner_shelf& part)
{
    corner_module* m = get_corner_module();
    const vector3<int> n = get_new_size();
    if (!m || !fits_in_height(&part)) {
        if (object* parent = part.get_parent()) {
            // The part may be gone after this call, so nothing may touch it before the return. A
            // corner shelf is also deleted when the visited module is not a corner module.
            parent->delete_child(&part);
        }
        return;
    }
    const interior_info* policy = part.get_interior_info();
    const int bps =
        policy && policy->shift_depth_includes_backpanel() ? policy->get_backpanel_space() : 0;
    const int a = m_left_shift_depth + bps;
    const int b = m_right_shift_depth + bps;
    // The space behind the panel shifts the shelf and also shortens its legs. With a shift depth
    // of 100, a space of 20 and a front inset of 30, the shelf starts at 120 and a leg of 4520
    // becomes 4470.
    const int inset = (policy ? policy->get_front_inset() : 0) + bps;
    part.set_position({a, part.get_position().y, b});
    part.set_size({n.x - a, policy ? policy->get_default_thickness(&part, m) : part.get_height(), n.z - b});
    part.set_left_depth(m_new_left_depth - inset);
    part.set_right_depth(m_new_right_depth - inset);
}

void corner_module_resize_visitor::visit(backpanel_base& part)
{
    corner_module* m = get_corner_module();
    if (!m) {
        return;
    }
    // The turn comes first because the placing calls receive the part itself. If one of them
    // refuses, the old position or size is kept.
    part.set_rotation(m->get_corner_type() != 0 ? 90.0 : 0.0);
    vector3<int> position = part.get_position();
    if (part.adapt_placing_position(&part, position, m)) {
        part.set_position(position);
    }
    vector3<int> size = part.get_size();
    if (part.adapt_placing_size(&part, size, m)) {
        part.set_size(size);
    }
}

void corner_module_resize_visitor::visit(rod& part)
{
    vector3<int> position = part.get_position();
    vector3<int> size = part.get_size();
    // Same stretch, opposite direction: z 100 with depth 800 becomes z 900 with depth -800.
    position.z += size.z;
    size.z = -size.z;
    part.set_position(position);
    part.set_size(size);
    replace_part(&part);
}

void corner_module_resize_visitor::visit(plinth& part)
{
    replace_part(&part);
}

void corner_module_resize_visitor::visit(turning_door& part)
{
    corner_module* m = get_corner_module();
    if (!m) {
        return;
    }
    vector3<int> position = part.get_reference_position();
    vector3<int> size = part.get_reference_size();
    if (m->get_flag("FLAG_CORNER_MODULE_TYPE_CHANGED")) {
        // Rounding lets an angle such as 89.9999 count as 90, so the door goes to 0 and is not set
        // to 90 once more.
        part.set_rotation(std::lround(part.get_rotation()) != 90 ? 90.0 : 0.0);
    }
    if (m->is_reading_from_xml()) {
        return;
    }
    // The size is tried only if the position was accepted. The door is placed when both succeed,
    // otherwise it is marked for deletion.
    if (part.adapt_placing_position(&part, position, m) && part.adapt_placing_size(&part, size, m)) {
        part.place(position, size);
    } else {
        part.mark_for_delete(true);
    }
}

void corner_module_resize_visitor::visit(corner_side& part)
{
    if (corner_module* m = get_corner_module()) {
        // Uses the same laying as a new filling, so both agree. The shift depths come from the
        // module, not from the visitor's copies.
        lay_corner_side(*m, part, m_new_left_depth, m_new_right_depth, get_new_size());
    }
}

} // namespace zel
