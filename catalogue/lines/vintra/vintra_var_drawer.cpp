// The Vintra variable drawer, the module's overlap resolution and the
// module resize visitor.
#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/lines/vintra/vintra_var_drawer.h"
#include "catalogue/lines/vintra/vintra_var_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/frames.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"

#include <memory>
#include <vector>

namespace zel {

namespace {

// The drawer stands this far in front of its module's back.
constexpr int back_gap = 180;
// The drawer's side walls: the catalogue width and the inserts' space lie within them.
constexpr int side_wall = 220;

// Null both for no module and for a module without a policy, so callers need just one test.
const interior_info* module_policy(const carcass_module* m)
{
    return m ? m->get_interior_info() : nullptr;
}

// Holds when both are the same object or when one lies above the other in the tree; two children
// of one parent are not related. Each loop climbs from one side, because the caller does not know
// which of the two is the holder.
bool tree_related(const object* a, const object* b)
{
    for (const object* p = a; p; p = p->get_parent()) {
        if (p == b) {
            return true;
        }
    }
    for (const object* p = b; p; p = p->get_parent()) {
        if (p == a) {
            return true;
        }
    }
    return false;
}

} // namespace

// The limits are the midpoints between neighbouring heights: (1190 + 2420) / 2 = 1805 and (2420 +
// 3650) / 2 = 3035. So 1804 gives 1190 and 1805 gives 2420. Zero and negative heights end at 1190,
// and whatever exceeds 3650 comes back down to it.
int snap_vintra_front_height(int h)
{
    if (h < 1805) {
        return 1190;
    }
    return h < 3035 ? 2420 : 3650;
}

vintra_var_drawer::vintra_var_drawer(translation_repository* repository) : variable_size_drawer(repository)
{
    set_id("vintra_var_drawer");
    // Resizable along every axis but movable in height alone: x and z follow from the module when
    // the drawer is placed.
    set_resize_axes(vector3b(true, true, true));
    set_move_axes(vector3b(false, true, false));
}

object* vintra_var_drawer::do_clone() const
{
    return new vintra_var_drawer(*this);
}

std::string vintra_var_drawer::class_id() const
{
    return qrv_vintra_var_drawer;
}

// Needs a walled module with a policy as the direct parent, so a drawer that has not been put into
// one refuses every colour, as does a policy whose group is not found.
bool vintra_var_drawer::adapt_color(refcount_ptr<object_color>& color)
{
    const interior_info* policy = module_policy(dynamic_cast<const walled_module*>(get_parent()));
    if (!policy || !color) {
        return false;
    }
    const refcount_ptr<color_group> group = find_color_group(policy->get_drawer_color_group());
    return group && group->contains_color(color);
}

int vintra_var_drawer::snap_front_height(int h) const
{
    return snap_vintra_front_height(h);
}

std::string vintra_var_drawer::get_display_name() const
{
    // H3 stands for every height other than 1190 and 2420, not just for 3650.
    const char* number = get_height() == 1190 ? " H1" : (get_height() == 2420 ? " H2" : " H3");
    return translate("ODN_VARIABLE_SIZE_DRAWER") + number;
}

std::string vintra_var_drawer::get_extra_text() const
{
    std::string text = variable_size_drawer::get_extra_text();
    if (get_error_state() != 0) {
        text += " - " + translate(get_error_msg_id());
    }
    if (!has_free_front_width()) {
        // The slash only separates: with no text before it, the warning stands alone.
        if (!text.empty()) {
            text += " / ";
        }
        text += translate("WARNING_DRAWERFRONT_WIDTH");
    }
    return text;
}

bool vintra_var_drawer::has_free_front_width() const
{
    // The two 4 mm strips beside the front, over the pull-out space; read
    // only, so that building an order text changes no error state.
    const object_space* space = get_object_space();
    // Outside a space nothing can stand in the way, so no warning is given.
    if (!space) {
        return true;
    }
    const int reach = get_depth();
    const double depth = reach - 220;
    // The strips start at the front plane, z = depth. A drawer 5000 wide and 4000 deep tests x -40
    // to 0 and x 5000 to 5040, both over z 4000 to 7780.
    for (const double x : {-40.0, static_cast<double>(get_width())}) {
        const collision_box strip(this, vector3<double>(x, 0, get_depth()), vector3<double>(40, get_height(), depth));
        for (sized_object* c : find_conflicting_objects(strip, *const_cast<object_space*>(space), false)) {
            // The drawer's own inserts and the module above it are no obstacle. Another drawer in
            // the same module is not tree related, so it does count.
            if (c->is_physical_object() && !tree_related(c, this)) {
                return false;
            }
        }
    }
    return true;
}

bool vintra_var_drawer::accept_object(object* o)
{
    // These four kinds are taken without asking the base class, whose rule decides on everything
    // else.
    if (dynamic_cast<drawer_section_divider*>(o) || dynamic_cast<drawer_fixed_section_divider*>(o) ||
        dynamic_cast<drawer_variable_section_divider*>(o) || dynamic_cast<vardrawer_inlay*>(o)) {
        return true;
    }
    return variable_size_drawer::accept_object(o);
}

namespace {

// The Kalder module a Vintra interior at or above `place` is linked into; null when none.
const walled_module* linked_holder(const object* place)
{
    const Vintravar_interior* interior = nullptr;
    // The search begins with the place itself and ends at the nearest interior. If that one is not
    // linked the answer is null, even if another interior lies further up. A null place also gives
    // null.
    for (const object* up = place; up && !interior; up = up->get_parent()) {
        interior = dynamic_cast<const Vintravar_interior*>(up);
    }
    return interior ? interior->find_linked_module() : nullptr;
}

} // namespace

bool vintra_var_drawer::pull_out_lets_through(const object& in_the_way, const object* place) const
{
    // The same rule as the filter in calc_env_dependencies, but for a given place instead of the
    // current parent; the two must stay in step.
    const walled_module* holder = linked_holder(place);
    return holder && tree_related(&in_the_way, holder);
}

void vintra_var_drawer::calc_env_dependencies()
{
    // In a Kalder module the drawers pull out of the module's run: the run
    // and its module (and what they hold) do not block them; anything else does.
    const walled_module* holder = linked_holder(get_parent());
    // The verdict rests on the module: its move, resize or deletion is news for this check.
    if (object_space* space = holder ? get_object_space() : nullptr) {
        space->env_depends_on(*holder);
    }
    check_blocked_passing(*this, get_depth(), vector3<int>(0, 0, 0), vector3<int>(0, 0, 0),
                          [holder](const object* o) { return holder && tree_related(o, holder); });
    auto* m = dynamic_cast<walled_module*>(get_parent());
    if (!m) {
        return;
    }
    // The range is asked for at the drawer's centre, so that it belongs to the space the drawer
    // stands in and not to something at its edge.
    const vector3<int> c(get_position().x + get_width() / 2, get_position().y + get_height() / 2, 0);
    const std::pair<int, int> range = m->get_internal_x_range(c);
    const int width = range.second - range.first;
    // Position and size are written only when the width differs, so a repeated check leaves a
    // fitting drawer untouched. With a range of 180 to 5820 the drawer gets x 180 and width 5640;
    // y, z, height and depth stay.
    if (get_width() != width) {
        set_position(vector3<int>(range.first, get_position().y, get_position().z));
        set_size(vector3<int>(width, get_height(), get_depth()));
    }
}

vector3<int> vintra_var_drawer::get_catalog_size() const
{
    vector3<int> size = get_size();
    size.x -= 2 * side_wall;
    return size;
}

bool vintra_var_drawer::snap_depth(int&) const
{
    // The depth is neither changed nor refused, so the depth test in adapt_placing_size can fail
    // only through an override.
    return true;
}

bool vintra_var_drawer::fit_insert(object* insert, vector3<int>& position, vector3<int>& size)
{
    // The base class fits the insert first and its result is then moved inside the walls: x 0 and
    // width 5640 become 220 and 5200. This happens even when the base reports no fit.
    const bool fitted = variable_size_drawer::fit_insert(insert, position, size);
    position.x += side_wall;
    size.x -= 2 * side_wall;
    return fitted;
}

bool vintra_var_drawer::snap_to_module_raster(const carcass_module* module, vector3<int>& position) const
{
    const interior_info* policy = module_policy(module);
    if (!policy) {
        return false;
    }
    int snapped = position.y;
    // The policy may choose a y between 0 and the module's height. The caller's position is
    // written only after success, so a refusal leaves it as it was.
    if (!policy->snap_part_position(position.y, snapped, 0, module->get_height(), this, 0)) {
        return false;
    }
    position.y = snapped;
    return true;
}

bool vintra_var_drawer::snap_position_in_module(const carcass_module* module, const vector3<int>& position) const
{
    // It is the top edge that must lie on the raster, as in placing: a drawer 1190 high at y 100
    // passes if 1290 snaps to itself.
    vector3<int> top = position;
    top.y += get_height();
    vector3<int> snapped = top;
    return snap_to_module_raster(module, snapped) && snapped.y == top.y;
}

bool vintra_var_drawer::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<Vintravar_module*>(reference);
    if (!m || !m->get_interior_info()) {
        return false;
    }
    // Without a placed object the drawer asks for itself.
    const sized_object* ref = placed ? placed : this;
    vector3<int> t = position;
    if (!snap_to_module_raster(m, t)) {
        return false;
    }
    // The asked y is the drawer's top.
    if (ref->get_height() > 0) {
        // A snapped top of 5000 and a height of 1190 give y 3810. The height must therefore be set
        // before this call; a reference object without height keeps the asked y.
        position.y = t.y - get_height();
    }
    // For the drawer itself x is its left edge, so half the width leads to its centre, where the
    // inner range is asked for.
    if (ref == this) {
        t.x += get_width() / 2;
    }
    position.x = m->get_internal_x_range(t).first;
    position.z = back_gap;
    // A drawer reaching below the module's bottom is refused, but position has been overwritten by
    // then.
    return position.y >= 0;
}

bool vintra_var_drawer::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<Vintravar_module*>(reference);
    if (!m || !m->get_interior_info()) {
        return false;
    }
    const sized_object* ref = placed ? placed : this;
    size.y = get_height();
    // The range depends on where the object already stands, so its position has to be set before
    // its size is adapted.
    vector3<int> p = ref->get_position();
    if (ref == this) {
        p.x += get_width() / 2;
    }
    p.y += get_height() / 2;
    const std::pair<int, int> range = m->get_internal_x_range(p);
    size.x = range.second - range.first;
    size.z = m->get_depth() - back_gap;
    // Refuses only a drawer whose top would lie below the module's bottom.
    if (ref->get_position().y + size.y < 0) {
        return false;
    }
    return snap_depth(size.z);
}

object* vintra_var_drawer::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    if (const auto* m = dynamic_cast<const walled_module*>(get_parent())) {
        if (const interior_info* policy = m->get_interior_info()) {
            if (refcount_ptr<object_color> color = policy->get_default_color()) {
                set_color(color);
            }
        }
    }
    object* result = variable_size_drawer::place(p, s);
    // The overlap resolution reads position and size from the drawer itself, so it has to follow
    // the base class's placing.
    if (auto* m = dynamic_cast<Vintravar_module*>(get_parent())) {
        m->resolve_drawer_overlaps(this);
    }
    return result ? result : this;
}

// ---- Overlaps in the module ----

void Vintravar_module::resolve_drawer_overlaps(vintra_var_drawer* placed)
{
    if (!placed) {
        return;
    }
    const vector3<int> P = placed->get_position();
    const vector3<int> E = P + placed->get_size();
    // The drawers the placed one covers go once all are judged: one may hold
    // another (a damaged design), which goes with it.
    std::vector<vintra_var_drawer*> covered;
    for (vintra_var_drawer* d : find_descendants<vintra_var_drawer>(this)) {
        if (d == placed) {
            continue;
        }
        const vector3<int> Q = d->get_position();
        const vector3<int> F = Q + d->get_size();
        // Edges that merely touch count as overlapping. A drawer of a valid height that ends
        // exactly at P.y is then cut to the height it already has.
        if (!(Q.x <= E.x && F.x >= P.x && Q.y <= E.y && F.y >= P.y)) {
            continue;
        }
        if (Q.y >= P.y && F.y <= E.y) {
            covered.push_back(d);
            continue;
        }
        // What gets here is not covered in height, so it sticks out below, above or at both ends.
        const bool below = P.y > Q.y;
        const bool above = E.y < F.y;
        vintra_var_drawer* upper = d;
        // Sticking out at both ends takes two drawers: the clone becomes the upper piece and the
        // existing one stays as the lower.
        if (below && above) {
            upper = static_cast<vintra_var_drawer*>(d->clone());
            add_object(upper);
        }
        if (above) {
            // Height first, since the placing works down from the top by it. Say a drawer from 0
            // to 3650 gets one placed over 1230 to 2420: the 1230 left above snaps to 1190, and
            // with its top kept at 3650 the piece starts at 2460.
            upper->set_front_height(upper->snap_front_height(F.y - E.y));
            vector3<int> t = F;
            upper->adapt_placing_position(upper, t, this);
            upper->set_position(t);
            upper->update_grips();
        }
        if (below) {
            // The lower piece keeps its position and only loses height: in the same example 1230
            // becomes 1190, leaving a gap of 40 below the placed drawer.
            d->set_front_height(d->snap_front_height(P.y - Q.y));
            d->update_grips();
        }
    }
    delete_collected(*this, covered, [this](object&, object& d) { delete_child(&d); });
}

// ---- The module resize visitor ----

void vintra_var_module_resize_visitor::visit(vintra_var_drawer& part)
{
    vector3<int> p = part.get_position();
    const vector3<int> c(p.x + part.get_width() / 2, p.y + part.get_height() / 2, 0);
    std::pair<int, int> range(0, 0);
    // The drawer's own parent decides the range; the visitor's module stands in only when that
    // parent is no walled module.
    if (auto* m = dynamic_cast<walled_module*>(part.get_parent())) {
        range = m->get_internal_x_range(c);
    } else if (walled_module* m = get_walled_module()) {
        range = m->get_internal_x_range(c);
    }
    p.x = range.first;
    int depth = get_new_size().z - back_gap;
    const vector3<int> size(range.second - range.first, part.get_height(), depth);
    const bool ok = part.snap_depth(depth) && fits_in_height(&part);
    if (!ok) {
        // A drawer that no longer fits is only marked here, and keeps its old size and position.
        part.mark_for_delete(true);
        return;
    }
    // Lines the front up with the new usable depth: a module depth of 5800 gives a drawer 5620
    // deep, which stands at z 180 if all 5800 are usable and further back if less is.
    p.z = get_new_usable_depth(range.first, range.second) - size.z;
    part.set_size(size);
    part.set_position(p);
}

} // namespace zel
