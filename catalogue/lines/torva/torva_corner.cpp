// The Torva corner: the corner module with its profiles, corner filling,
// panels, drawer flags, messages, height rule and room test; its resize and
// overlap visitors; the corner shelf; the Torva rod and the corner rod.
#include "catalogue/lines/torva/torva_corner.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/lines/common/line_source_helpers.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace zel {

namespace {

// Corner shelves of the filling: 4770 + n x 3840, n = 0 .. 5, each with
// more than 1920 free above it.
constexpr int corner_first_level = 4770;
constexpr int corner_level_step = 3840;
constexpr int corner_levels = 6;
constexpr int corner_top_free = 1920;
// The corner rod's parts.
constexpr int corner_rod_plate = 25;
constexpr int corner_rod_height = 800;
constexpr int corner_rod_block = 500;
constexpr int corner_rod_radius = 100;
// A rod under a corner shelf needs a shelf this deep.
constexpr int corner_rod_min_shelf_depth = 3300;

torva_corner_resize_visitor torva_corner_resize;

// The path is emptied before it is laid, so recalc_primitives can call this after each change of
// height without the earlier vertices staying in the path. The last vertex lies one unit above the
// height, so the path is slightly longer than the module is high.
void set_profile_path(primitives::path_extrusion& e, int height)
{
    e.clear_path();
    e.add_path_vertex(vector3<double>(0, 0, 0));
    e.add_path_vertex(vector3<double>(0, height, 0));
    e.add_path_vertex(vector3<double>(0, height + 1.0, 0));
}

// The one layout of a corner's two Torva panels, for a corner of W x H x D
// and the policy's back-panel space s and thickness t: the side panel
// (turned by 90) along the left wall, the back panel along the back wall.
void lay_corner_panel(backpanel_base& panel, bool back, const vector3<int>& size, int s, int t)
{
    if (back) {
        panel.set_rotation(0.0);
        // With W 12000, s 300 and t 200 the panel starts at x 120 and is 11875 wide, so it ends at
        // 11995, 5 short of the module's width. Its depth position of 100 plus its thickness fills
        // the back-panel space exactly up to s.
        panel.set_position(vector3<int>(s - t + 20, 0, s - t));
        panel.set_size(vector3<int>(size.x - 5 - (s - t + 20), size.y, t));
    } else {
        panel.set_rotation(90.0);
        // The turned panel starts at the open end, 5 short of the depth, and its length runs along
        // z. With D 12000 and s 300 it starts at 11995 and is 11655 long, which leaves 340 at the
        // back wall, past the 300 that the back panel takes there.
        panel.set_position(vector3<int>(s - t, 0, size.z - 5));
        panel.set_size(vector3<int>(size.z - 5 - (s + 40), size.y, t));
    }
}

int rod_depth_for(const object* o)
{
    // The cast gives null both for a null pointer and for a part of another kind, so these cases
    // and a part without a policy share the fallback depth.
    const auto* part = dynamic_cast<const interior_object*>(o);
    const interior_info* policy = part ? part->get_interior_info() : nullptr;
    return policy ? policy->get_rod_depth() : 2450;
}

} // namespace

graphics::brush torva_profile_brush()
{
    return graphics::brush(graphics::color(192, 192, 192));
}

// ---- torva_corner_module ----

torva_corner_module::torva_corner_module(translation_repository* repository)
    : line_module_parts<corner_module>(repository)
{
    set_id("torva_corner_module");
    // The policy is set before take_line_policy, which is handed the policy that get_interior_info
    // returns at that moment.
    set_interior_info(torva22_line_policy());
    set_height(27800);
    set_std_width(12000);
    take_line_policy(*this, get_interior_info());
    m_left_profile.set_name("base_profile_left");
    m_right_profile.set_name("base_profile_right");
    for (primitives::path_extrusion* p : {&m_left_profile, &m_right_profile}) {
        // The cross-section is added once, here. Later recalculations replace only the path it is
        // drawn along, so adding it in recalc_primitives would repeat its vertices.
        for (const vector3<double>& v : torva_profile_section()) {
            p->add_polygon_vertex(v);
        }
        p->set_brush(torva_profile_brush());
    }
    recalc_primitives();
}

void torva_corner_module::on_set_flag(const std::string& name, bool removed)
{
    walled_module::on_set_flag(name, removed);
    if (name == FLAG_ONLAYING_DRAWERS && removed) {
        // The boxes go before the shelves are adapted again below, so the shelves are fitted to
        // the corner as it is without those drawers.
        delete_collected(*this, find_descendants<drawer_box>(this));
    }
    if (name != FLAG_ONLAYING_DRAWERS && name != FLAG_INLAYING_DRAWERS) {
        return;
    }
    const interior_info* policy = get_interior_info();
    const int t = policy ? policy->get_default_thickness(nullptr, this) : 220;
    for (corner_shelf* s : find_descendants<corner_shelf>(this)) {
        s->readapt_in_parent();
        // The position is read after the shelf has been adapted again, because that step may have
        // moved it.
        vector3<int> p = s->get_position();
        // With a height of 27800 and a thickness of 220, a shelf at 27580 or higher counts as the
        // top one and is set so that its upper face lies exactly at 27800. A shelf below that
        // level keeps the position it has.
        if (p.y >= get_height() - t) {
            p.y = get_height() - s->get_height();
            s->set_position(p);
        }
    }
}

bool torva_corner_module::do_add_object(object* child, bool& handled)
{
    if (object_is<corner_shelf>(child)) {
        post_to_side(get_left_side(), child, MSG_ID_OBJECT_ADD);
        post_to_side(get_right_side(), child, MSG_ID_OBJECT_ADD);
    }
    // The messages above only announce the shelf. For every child the answer is the same, true
    // with handled false, so this override neither refuses a child nor claims to have dealt with
    // it.
    handled = false;
    return true;
}

object* torva_corner_module::do_clone() const
{
    return new torva_corner_module(*this);
}

void torva_corner_module::do_publish(unsigned flags)
{
    // The base's do_publish is not called, so nothing it would add is drawn for the corner.
    add_primitive(&m_left_profile, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_right_profile, CATEGORY_ALL_VIEWS, flags);
}

void torva_corner_module::recalc_primitives()
{
    corner_module::recalc_primitives();
    const int h = get_height();
    // Only the paths depend on the module's size, and only on its height. The offsets 530 and 830
    // and the left profile's quarter turn are fixed, so a new width or depth leaves the profiles
    // where they are.
    set_profile_path(m_left_profile, h);
    m_left_profile.set_orientation(vector3<double>(0, 1, 0), 90.0);
    m_left_profile.set_position(vector3<double>(0, 0, 530));
    set_profile_path(m_right_profile, h);
    m_right_profile.set_position(vector3<double>(830, 0, 0));
}

std::string torva_corner_module::class_id() const
{
    return qrv_torva_corner_module;
}

bool torva_corner_module::accept_object(object* o)
{
    // This test comes before the one for wall-mounted objects, so a Torva panel or a continuous
    // corner shelf is accepted even if it also counts as wall-mounted.
    if (object_is<torva_panel>(o) || object_is<corner_shelf_continous>(o)) {
        return true;
    }
    if (object_is<wall_mounted_object>(o)) {
        return false;
    }
    return corner_module::accept_object(o);
}

bool torva_corner_module::delete_child(object* child)
{
    if (object_is<corner_shelf>(child)) {
        // Both sides are told before the base deletes the child, since the messages carry a
        // pointer to it.
        post_to_side(get_left_side(), child, MSG_ID_OBJECT_REMOVE);
        post_to_side(get_right_side(), child, MSG_ID_OBJECT_REMOVE);
    }
    return corner_module::delete_child(child);
}

void torva_corner_module::calc_env_dependencies()
{
    if (!get_object_space()) {
        return;
    }
    // Reading marks the shelf depths for the first check; the corner shelves
    // take theirs from the legs, and the mark must not be saved again.
    remove_flag("FLAG_RECALC_SHELF_DEPTHS");
    update_corner_plateaus();
    // The room error is this check's own: cleared when the corner is back in the room.
    if (get_error_msg_id() == "ERR_NOT_IN_ROOM") {
        reset_error_state();
    }
    // Only this error is ever cleared above, so errors set by other checks survive while the
    // corner stands in the room. Once a floor corner is outside, this error replaces whatever
    // message was there.
    if (!floor_corners_in_room()) {
        set_error_state(2);
        set_error_msg_id("ERR_NOT_IN_ROOM");
    }
}

bool torva_corner_module::adapt_size(vector3<int>& size)
{
    size.y = adapt_to_parent_interior(size);
    return true;
}

void torva_corner_module::set_width(int width)
{
    vector3<int> size = get_size();
    size.x = width;
    set_size(size);
}

void torva_corner_module::set_depth(int depth)
{
    vector3<int> size = get_size();
    size.z = depth;
    set_size(size);
}

std::vector<collision_box> torva_corner_module::get_collision_boxes() const
{
    return collect_child_collision_boxes(*this);
}

module_resize_visitor* torva_corner_module::get_resize_visitor()
{
    // One visitor object serves all Torva corners, so it is bound to this module on each request.
    // The caller does not own it, and it works for this corner only until another one asks for it.
    torva_corner_resize.set_module(this);
    return &torva_corner_resize;
}

int torva_corner_module::adapt_to_parent_interior(const vector3<int>& size)
{
    object_space* space = get_object_space();
    const interior_info* policy = get_interior_info();
    if (!space || !policy) {
        return size.y;
    }
    const int y = get_position().y;
    const int c = policy->get_ceiling_clearance();
    // The limit is the wanted top edge plus the ceiling clearance, measured from the parent's zero
    // level. With a height of 27800 at y 0 and a clearance of 100 it is 27900.
    const int limit = size.y + y + c;
    const int x0 = get_inner_origin(0).x;
    const int x1 = get_inner_origin(1).x;
    const int z = get_position().z;
    int m = limit;
    // The four points span the corner together with the inner origins on both sides, and from the
    // parent's back plane (local -z) to the front. Testing all four finds the lowest place under a
    // slope, whichever way it falls.
    for (const vector3<int>& p : {vector3<int>(-x0, 0, -z), vector3<int>(-x0, 0, size.z),
                                  vector3<int>(x1 + size.x, 0, -z), vector3<int>(x1 + size.x, 0, size.z)}) {
        const vector3<int> w = local_to_world(p);
        m = std::min(m, space->limit_height_at(w.x, w.z, limit));
    }
    // The search starts at the limit and only goes down, so the result is never more than the
    // height asked for. If one point allows 26000 in the example above, the result is 25900.
    return m - y - c;
}

int torva_corner_module::get_max_height(int) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return 0;
    }
    const int v = get_height() - 1130;
    int snapped = v;
    // The snapping call writes into its argument, so after a refusal the unsnapped value is put
    // back. For a height of 27800 that is 26670, from which the front setback is then taken.
    if (!policy->snap_part_position(v, snapped, 0, v, this, 0)) {
        snapped = v;
    }
    return snapped - policy->get_front_setback(nullptr, this);
}

bool torva_corner_module::snap_part_height(int& height, int part_kind) const
{
    return snap_torva_part_height(*this, height, part_kind);
}

void torva_corner_module::distribute_shelves()
{
    corner_module::distribute_shelves();
    for (torva_corner_shelf* s : find_descendants<torva_corner_shelf>(this)) {
        remove_nearby_shelves(s);
    }
    // The brackets are laid last, after the base has distributed the shelves and the nearby ones
    // are gone, so that they match the shelves that remain. A side that is not a Torva side
    // profile is passed over.
    if (auto* left = dynamic_cast<torva_side_profile*>(get_left_side())) {
        left->recalc_mounting_brackets();
    }
    if (auto* right = dynamic_cast<torva_side_profile*>(get_right_side())) {
        right->recalc_mounting_brackets();
    }
}

void torva_corner_module::visit_children(visitor& v)
{
    // A visit may delete a part: each is found again by its id.
    std::vector<std::string> ids;
    // The list is fixed before the first visit, so a part that a visit adds under a new id is not
    // visited in this pass.
    for (object* child : get_child_objects()) {
        ids.push_back(child->get_id());
    }
    for (const std::string& id : ids) {
        object* child = get_child_object(id);
        if (child && !child->is_marked_for_delete()) {
            child->accept(v, true);
        }
    }
}

backpanel_base* torva_corner_module::create_backpanel()
{
    auto* panel = new torva_panel(get_repository());
    take_module_policy_and_color(*panel);
    return panel;
}

int torva_corner_module::get_corner_option_a() const
{
    const interior_info* policy = get_interior_info();
    return policy ? policy->get_backpanel_space() : 0;
}

int torva_corner_module::get_corner_option_b() const
{
    return get_corner_option_a();
}

void torva_corner_module::build_corner_filling(int)
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return;
    }
    int ls = get_left_shift_depth();
    int rs = get_right_shift_depth();
    // Under such a policy each shelf leg also gives up the back-panel space. With a width of
    // 12000, a left shift depth of 0 and a space of 300, the shelf becomes 11700 wide.
    if (policy->shift_depth_includes_backpanel()) {
        ls += policy->get_backpanel_space();
        rs += policy->get_backpanel_space();
    }
    // The prototype is never added to the corner. It carries the policy, colour and size once for
    // all levels, and the pointer frees it on leaving the method.
    const std::unique_ptr<corner_shelf> prototype(create_corner_shelf());
    take_module_policy_and_color(*prototype);
    prototype->set_size(
        vector3<int>(get_width() - ls, policy->get_default_thickness(prototype.get(), this), get_depth() - rs));
    for (int n = 0; n < corner_levels; ++n) {
        const int h = corner_first_level + n * corner_level_step;
        // The space above must be strictly more than 1920. At a height of 20000 the level 16290
        // needs 18210 and is kept, while 20130 needs 22050 and is left out, so four shelves are
        // made.
        if (h + corner_top_free >= get_height()) {
            continue;
        }
        auto* s = static_cast<corner_shelf*>(prototype->clone());
        // A shelf that the corner refuses still belongs to this loop and must be deleted here. The
        // position is set only after the shelf has been added, when it has its parent.
        if (!add_object(s)) {
            delete s;
            continue;
        }
        vector3<int> p(0, h, 0);
        s->adapt_placing_position(s, p, this);
        s->set_position(p);
    }
    // The panels come after the shelves, and the call is made even when no level fits. Its two
    // arguments are ignored.
    set_extended_corner_side(false, false);
}

void torva_corner_module::set_extended_corner_side(bool, bool)
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return;
    }
    backpanel_base* back = nullptr;
    backpanel_base* side = nullptr;
    // The exact comparison with 0.0 works because lay_corner_panel sets precisely that rotation.
    // Any other angle counts as the side panel, and if there are several of one kind the last one
    // found is used.
    for (backpanel_base* b : find_descendants<backpanel_base>(this)) {
        (b->get_rotation() == 0.0 ? back : side) = b;
    }
    // Only a missing panel is created, so a repeated call lays the existing pair again instead of
    // adding more. A new panel gets its rotation, which tells the two apart next time, from the
    // layout below.
    if (!side) {
        side = create_backpanel();
        add_object(side);
    }
    if (!back) {
        back = create_backpanel();
        add_object(back);
    }
    const int s = policy->get_backpanel_space();
    const int t = policy->get_backpanel_thickness();
    lay_corner_panel(*side, false, get_size(), s, t);
    lay_corner_panel(*back, true, get_size(), s, t);
    // The module names its first panel, as reading the corner does (the
    // other one is the panel turned against it), so that a saved corner
    // reads back the same.
    if (!get_back_panel()) {
        for (object* child : get_child_objects()) {
            if (auto* panel = dynamic_cast<backpanel_base*>(child)) {
                set_back_panel(panel);
                break;
            }
        }
    }
}

corner_shelf* torva_corner_module::create_corner_shelf()
{
    return new torva_corner_shelf(get_repository());
}

int torva_corner_module::get_right_total_depth() const
{
    const interior_info* policy = get_interior_info();
    return get_right_depth() + (policy ? policy->get_corner_depth() : 0);
}

int torva_corner_module::get_left_total_depth() const
{
    const interior_info* policy = get_interior_info();
    return get_left_depth() + (policy ? policy->get_corner_depth() : 0);
}

int torva_corner_module::get_info_depth_a() const
{
    // The smallest leg includes the space behind the shelf: a minimum depth of 3000 with a
    // back-panel space of 300 gives 3300. The largest leg is built the same way from the maximum
    // depth.
    const interior_info* policy = get_interior_info();
    return policy ? policy->get_min_depth(this) + policy->get_backpanel_space() : 0;
}

int torva_corner_module::get_info_depth_b() const
{
    return get_info_depth_a();
}

int torva_corner_module::get_max_left_depth() const
{
    const interior_info* policy = get_interior_info();
    return policy ? policy->get_max_depth(this) + policy->get_backpanel_space() : 0;
}

int torva_corner_module::get_max_right_depth() const
{
    return get_max_left_depth();
}

void torva_corner_module::take_module_policy_and_color(interior_object& part) const
{
    part.set_interior_info(get_interior_info());
    // If the module has no colour, the part keeps the one it was created with.
    if (refcount_ptr<object_color> color = get_color()) {
        part.set_color(color);
    }
}

void torva_corner_module::update_corner_plateaus()
{
    object_space* space = get_object_space();
    // While a file is being read the plateaus keep the size stored for them.
    if (!space || space->is_reading_from_xml()) {
        return;
    }
    for (torva_corner_plateau* plateau : find_descendants<torva_corner_plateau>(this)) {
        vector3<int> size = plateau->get_size();
        plateau->adapt_placing_size(plateau, size, this);
        // Each environment check comes through here, so an unchanged plateau is left alone and
        // does not run its size reactions every time.
        if (size != plateau->get_size()) {
            plateau->set_size(size);
        }
    }
}

// ---- The visitors ----

void torva_corner_resize_visitor::visit(corner_backpanel& part)
{
    refit_corner_backpanel(*this, part);
}

void torva_corner_resize_visitor::visit(corner_rod& part)
{
    refit_corner_rod(*this, part);
}

void torva_corner_resize_visitor::visit(torva_panel& part)
{
    const auto* m = dynamic_cast<const interior_object*>(get_module());
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    // Without a policy there is no space or thickness to lay the panel by, so it stays as it is.
    if (!policy) {
        return;
    }
    // The layout of a new corner, for the new size: a corner's panels do not
    // change with a resize that keeps its size.
    lay_corner_panel(part, part.get_rotation() == 0.0, get_new_size(), policy->get_backpanel_space(),
                     policy->get_backpanel_thickness());
}

bool find_torva_corner_pair(walled_interior* a, walled_interior* b, walled_interior*& first,
                            walled_interior*& second)
{
    first = nullptr;
    second = nullptr;
    if (!a || !b) {
        return false;
    }
    // The remainder keeps the sign of the difference, so negative values are moved into 0 to 359.
    // Rotations of 0 and 90 give -90, which becomes 270.
    long d = std::lround(a->get_rotation() - b->get_rotation()) % 360;
    if (d < 0) {
        d += 360;
    }
    // The origin of a is expressed in b's own coordinates, so the tests below hold however the
    // pair is turned in the room.
    const vector3<double> p = b->world_to_local(a->local_to_world(vector3<double>(0, 0, 0)));
    const long px = std::lround(p.x);
    const long pz = std::lround(p.z);
    if (pz < 0) {
        return false;
    }
    if (d == 90 && px == 0) {
        first = a;
        second = b;
        return true;
    }
    // Here the roles are swapped, because a stands at the far end of b. For a b 12000 wide, an x
    // of 12003 is accepted and 12006 is not; the other case, at b's origin, has no such tolerance.
    if (d == 270 && px >= b->get_width() && px <= b->get_width() + 5) {
        first = b;
        second = a;
        return true;
    }
    return false;
}

torva_resolve_overlap_visitor::~torva_resolve_overlap_visitor() = default;

void torva_resolve_overlap_visitor::visit(torva_interior& other)
{
    walled_interior* first = nullptr;
    walled_interior* second = nullptr;
    // The order of the tests matters: first and second are set only when a pair was found. The
    // subject visiting itself has a rotation difference of 0 and stops here, and so does a pair
    // that is already joined, which would otherwise get a second corner.
    if (!find_torva_corner_pair(m_subject, &other, first, second) || !object_is<torva_interior>(first) ||
        !object_is<torva_interior>(second) || joined_at_corner(*first, *second)) {
        return;
    }
    auto* corner = new torva_corner_module(&catalogue_translations);
    // The constructor has set the 22 mm policy; the corner takes that of the first run instead.
    corner->set_interior_info(first->get_interior_info());
    join_at_corner(first, second, corner);
    // Whether the join succeeded is read from the object space. A corner that did not enter one is
    // owned by nobody else and is freed here.
    if (!corner->get_object_space()) {
        delete corner;
    }
}

// ---- torva_corner_shelf ----

torva_corner_shelf::torva_corner_shelf(translation_repository* repository) : corner_shelf_continous(repository) {}

void torva_corner_shelf::on_set_position(const vector3<int>&, const vector3<int>&) {}

void torva_corner_shelf::on_xml_read(const version& application, const version& collection)
{
    corner_shelf_continous::on_xml_read(application, collection);
    show_read_color(*this);
}

object* torva_corner_shelf::do_clone() const
{
    return new torva_corner_shelf(*this);
}

std::string torva_corner_shelf::class_id() const
{
    return qrv_torva_corner_shelf;
}

bool torva_corner_shelf::accept_object(object* o)
{
    if (object_is<torva_rod>(o) || object_is<torva_corner_shelf_led_strip>(o) || object_is<shelf_led_strip>(o)) {
        return true;
    }
    return corner_shelf_continous::accept_object(o);
}

void torva_corner_shelf::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    corner_shelf_continous::on_set_size(old_size, new_size);
    for (torva_corner_rod* r : find_descendants<torva_corner_rod>(this)) {
        vector3<int> s = r->get_size();
        if (r->adapt_placing_size(r, s, this)) {
            // The placing rule returns a negative y for a rod, so the rod's own height is put
            // back. For a shelf of 12000 x 9000 and a rod depth of 2450 the legs become 9550 and
            // 6550. If the rule refuses, the rod keeps its old size.
            s.y = r->get_height();
            r->set_size(s);
        }
    }
    for (torva_corner_shelf_led_strip* l : find_descendants<torva_corner_shelf_led_strip>(this)) {
        vector3<int> s = l->get_size();
        if (l->adapt_placing_size(l, s, this)) {
            s.y = l->get_height();
            l->set_size(s);
        }
    }
}

object* torva_corner_shelf::place(const vector3<int>& position, const vector3<int>& size)
{
    object* result = corner_shelf_continous::place(position, size);
    // Nearby shelves are looked for only after the base has placed this one, since its final
    // position decides which are too close.
    tell_removed_shelves(remove_nearby_shelves(this));
    return result;
}

// ---- torva_rod ----

torva_rod::torva_rod(translation_repository* repository) : rod(repository) {}

object* torva_rod::do_clone() const
{
    return new torva_rod(*this);
}

std::string torva_rod::class_id() const
{
    return qrv_torva_rod;
}

object* torva_rod::place(const vector3<int>& position, const vector3<int>& size)
{
    // The base places the rod first, which gives it the parent and the position that are read
    // below.
    object* result = rod::place(position, size);
    auto* cs = dynamic_cast<torva_corner_shelf*>(get_parent());
    if (!cs) {
        return result;
    }
    auto* corner = new torva_corner_rod(get_repository());
    corner->set_interior_info(cs->get_interior_info());
    corner->add_object(new clothes_hanger(get_repository()));
    corner->set_position(get_position());
    // The height passed in comes from the placing rule and points downwards, so only the two legs
    // are taken from it.
    corner->set_size(vector3<int>(size.x, corner->get_height(), size.z));
    cs->add_object(corner);
    // The straight rod is marked rather than deleted because its own method is still running.
    // Callers must go on with the returned corner rod, not with the rod they placed.
    mark_for_delete(true);
    return corner;
}

bool torva_rod::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* cs = dynamic_cast<torva_corner_shelf*>(reference);
    if (!cs) {
        return rod::adapt_placing_position(placed, position, reference);
    }
    if (placed && placed->get_object_space()) {
        clear_marker();
    }
    const int r = rod_depth_for(cs);
    // The position passed in is overwritten, so wherever the rod is held over the shelf it goes to
    // the same place.
    position = vector3<int>(r, 0, r);
    show_marker_on(cs);
    return true;
}

bool torva_rod::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const auto* cs = dynamic_cast<const torva_corner_shelf*>(reference);
    if (!cs) {
        return rod::adapt_placing_size(placed, size, reference);
    }
    const int r = rod_depth_for(cs);
    size.x = cs->get_width() - r;
    // Heights count downwards here: -300 becomes -800, while -1500 stays.
    size.y = std::min(size.y, -corner_rod_height);
    size.z = cs->get_depth() - r;
    // The size has already been written when the answer is false, so a caller must check the
    // answer before using it. Only the depth leg is tested.
    return cs->get_depth() >= corner_rod_min_shelf_depth;
}

std::string torva_rod::get_display_key() const
{
    return "ODN_ROD_LACQUERED";
}

// ---- torva_corner_rod ----

torva_corner_rod::torva_corner_rod(translation_repository* repository) : torva_rod(repository)
{
    set_id("torva_corner_rod");
    m_corner_block.set_size(vector3<double>(corner_rod_block, corner_rod_height, corner_rod_block));
    m_depth_end.set_size(vector3<double>(corner_rod_block, corner_rod_height, corner_rod_plate));
    m_width_end.set_size(vector3<double>(corner_rod_plate, corner_rod_height, corner_rod_block));
    for (primitives::cylinder* c : {&m_depth_rod, &m_width_rod}) {
        c->set_radius(corner_rod_radius);
    }
    m_depth_rod.set_orientation(vector3<double>(1, 0, 0), 90.0);
    // The rod starts at the block's face and in the middle of its width. Its axis lies one radius
    // up, so its underside is level with the block's.
    m_depth_rod.set_position(vector3<double>(corner_rod_block / 2, corner_rod_radius, corner_rod_block));
    m_width_rod.set_orientation(vector3<double>(0, 0, 1), 270.0);
    m_width_rod.set_position(vector3<double>(corner_rod_block, corner_rod_radius, corner_rod_block / 2));
    for (primitives::basic_object* p : std::initializer_list<primitives::basic_object*>{
             &m_corner_block, &m_depth_end, &m_width_end, &m_depth_rod, &m_width_rod}) {
        p->set_brush(torva_profile_brush());
    }
    set_size(vector3<int>(5000, corner_rod_height, 500));
    recalc_primitives();
}

void torva_corner_rod::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    // The same five parts are listed in the constructor and in do_publish. A new part has to join
    // all three lists, or it lacks its brush, its colour or its place in the drawing.
    for (primitives::basic_object* p : std::initializer_list<primitives::basic_object*>{
             &m_corner_block, &m_depth_end, &m_width_end, &m_depth_rod, &m_width_rod}) {
        apply_color_to_primitive(p, new_color, false);
    }
}

void torva_corner_rod::on_xml_read(const version& application, const version& collection)
{
    torva_rod::on_xml_read(application, collection);
    show_read_color(*this);
}

object* torva_corner_rod::do_clone() const
{
    return new torva_corner_rod(*this);
}

void torva_corner_rod::do_publish(unsigned flags)
{
    // This goes straight to interior_object, past the straight rod's classes, so that nothing of a
    // straight rod is drawn as well.
    interior_object::do_publish(flags);
    for (primitives::basic_object* p : std::initializer_list<primitives::basic_object*>{
             &m_corner_block, &m_depth_end, &m_width_end, &m_depth_rod, &m_width_rod}) {
        add_primitive(p, CATEGORY_ALL_VIEWS, flags);
    }
}

void torva_corner_rod::recalc_primitives()
{
    const vector3<int> size = get_size();
    vector3<double> p = m_width_end.get_position();
    p.x = size.x - corner_rod_plate;
    m_width_end.set_position(p);
    p = m_depth_end.get_position();
    p.z = size.z - corner_rod_plate;
    m_depth_end.set_position(p);
    // Each rod fills the gap between the block and its end plate. With a width leg of 9550 the
    // plate stands at 9525 and the rod runs from 500 to there, 9025 long.
    m_depth_rod.set_height(size.z - corner_rod_block - corner_rod_plate);
    m_width_rod.set_height(size.x - corner_rod_block - corner_rod_plate);
}

std::string torva_corner_rod::class_id() const
{
    return qrv_torva_corner_rod;
}

std::string torva_corner_rod::get_display_name() const
{
    std::string name = get_interior_info_name() + " " + carcass_text(*this, "ODN_CORNER_ROD_LACQUERED");
    if (const auto* cs = dynamic_cast<const torva_corner_shelf*>(get_parent())) {
        // Left is the shelf's depth and right its width. The whole-number division turns tenths
        // into millimetres and drops the rest, so 9005 is shown as 900mm.
        name += " (" + carcass_text(*this, "GT_LEFT_ABBR") + ": " + std::to_string(cs->get_depth() / 10) + "mm, " +
                carcass_text(*this, "GT_RIGHT_ABBR") + ": " + std::to_string(cs->get_width() / 10) + "mm)";
    }
    return name;
}

void torva_corner_rod::calc_env_dependencies()
{
    // The straight rod's test of the room its hangers need runs along one
    // leg and meets the corner's own panels: the corner rod's hangers hang
    // inside the corner shelf's legs.
    if (get_error_msg_id() == "ERR_OBJECT_BLOCKED") {
        // Other errors are left standing.
        reset_error_state();
    }
}

bool torva_corner_rod::adapt_size(vector3<int>& size)
{
    // This also keeps the negative height of the placing rule from becoming the rod's height.
    size.y = corner_rod_height;
    return true;
}

int torva_corner_rod::get_width_type() const
{
    const auto* cs = dynamic_cast<const torva_corner_shelf*>(get_parent());
    // Under a shelf the answer is the shelf's full leg, not the rod's shorter one: 12000 rather
    // than 9550 in the case of a rod depth of 2450. Any value other than 1 selects the depth leg.
    if (m_width_leg == 1) {
        return cs ? cs->get_width() : get_width();
    }
    return cs ? cs->get_depth() : get_depth();
}

// The resulting z is -1950, so a hanger 4400 deep reaches from -1950 to 2450, with its middle at
// 250, the middle of the block.
bool torva_corner_rod::get_hanger_offset(vector3<int>& position)
{
    // The clothes hanger drops 1500 and is 4400 deep, centred on the block.
    position = vector3<int>(400, -1500, corner_rod_block / 2 - 4400 / 2);
    return true;
}

} // namespace zel
