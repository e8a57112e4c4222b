// The Kalder interior and module: a run of modules between Kalder uprights,
// its height rule, its default fillings, the top-shelf level under the
// uprights, the wall distance and the height limit over the widened footprint.
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/lines/kalder/kalder_info.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/lines/common/line_source_helpers.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace zel {

namespace {

line_adapt_position_visitor<Kalder_interior> kalder_adapt_position;
// One instance serves every Kalder module: get_resize_visitor points it at the module that asks
// and hands it out. A pointer kept from an earlier call therefore works on whichever module asked
// last, so finish one module's resize before starting another's.
Kalder_resize_visitor kalder_module_resize;

// Joins the run with another Kalder run it meets at a right angle through
// one Kalder corner module, whose corner side then takes its height.
class Kalder_resolve_overlap_visitor : public visitor, public base_visitor<Kalder_interior>
{
public:
    explicit Kalder_resolve_overlap_visitor(Kalder_interior* subject) : m_subject(subject) {}
    void visit(Kalder_interior& other) override
    {
        walled_interior* first = nullptr;
        walled_interior* second = nullptr;
        // Fills first and second only as a result of the search, so nothing below may use them
        // when it returns false.
        if (!find_line_corner_pair<Kalder_interior>(m_subject, &other, first, second)) {
            return;
        }
        // The corner takes the line of the run whose overlap is resolved.
        join_line_corner_made<Kalder_interior>(m_subject, &other, [this] {
            return new Kalder_corner_module(&catalogue_translations, m_subject->get_interior_info());
        });
        // The cast skips a missing right corner and a corner of another type; only a Kalder corner
        // module has corner side heights to update.
        if (auto* corner = dynamic_cast<Kalder_corner_module*>(first->get_right_corner())) {
            corner->update_corner_side_heights();
        }
    }

private:
    Kalder_interior* m_subject;
};

} // namespace

const interior_info* plain_kalder_policy()
{
    // Looked up again at each call and not kept, so a null answer can become a policy later.
    // Callers must carry their own fallback, as get_inner_origin does with 300 and create_shelf
    // with an inset of 0.
    return find_interior_info("kalder");
}

// ---- Kalder_interior ----

Kalder_interior::Kalder_interior(translation_repository* repository) : walled_interior(repository)
{
    set_id("Kalder_Interior");
}

Kalder_interior::Kalder_interior(translation_repository* repository, const interior_info* policy)
    : Kalder_interior(repository)
{
    take_line_policy(*this, policy);
}

object* Kalder_interior::do_clone() const
{
    return new Kalder_interior(*this);
}

std::string Kalder_interior::class_id() const
{
    return qrv_kalder_interior;
}

void Kalder_interior::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    walled_interior::do_read_from_xml(element, application, collection);
    m_preferred_connect = read_int_value(element, "preferred_connect", 0, 0, 2);
}

void Kalder_interior::do_write_to_xml(xml::tag& element) const
{
    walled_interior::do_write_to_xml(element);
    add_value(element, "preferred_connect", m_preferred_connect);
}

void Kalder_interior::set_preferred_connect(int connect)
{
    m_preferred_connect = connect;
    // The uprights without a choice of their own follow the run's at their next check.
    for (Kalder_module_side* upright : find_descendants<Kalder_module_side>(this)) {
        upright->env_changed();
    }
}

vector3<double> Kalder_interior::get_default_camorientpos_local(int) const
{
    return vector3<double>(get_width() / 2, get_height() / 2, 0.0);
}

vector3<double> Kalder_interior::get_default_campos_local(int view_position) const
{
    const double x = get_width() / 2;
    const double y = get_height() / 2;
    if (view_position == 1) {
        return vector3<double>(x, y, -300.0);
    }
    int depth = get_depth();
    // Only a Kalder module deeper than the run moves the camera out. In a run 4000 deep, a module
    // of 4740 gives 5040, while with modules of 4000 or less the camera stays at the run's own
    // depth of 4000.
    for (module* m : get_modules()) {
        if (object_is<Kalder_module>(m) && m->get_depth() > get_depth()) {
            depth = std::max(depth, m->get_depth() + 300);
        }
    }
    return vector3<double>(x, y, depth);
}

bool Kalder_interior::accept_object(object* o)
{
    return walled_interior::accept_object(o) || object_is<Kalder_module>(o) || object_is<Kalder_module_side>(o) ||
           object_is<Kalder_top_shelf>(o) || object_is<Kalder_trolley>(o);
}

bool Kalder_interior::delete_child(object* child)
{
    // The parent test limits this shortcut to a panel directly in this run. After it returns true
    // the panel has been freed, so the caller must not use child again.
    if (object_is<Kalder_top_shelf>(child) && child->get_parent() == this) {
        remove_child_object(child);
        delete child;
        return true;
    }
    return walled_interior::delete_child(child);
}

// Placing a run replaces the contents of its Kalder modules, because fill clears the children
// before it builds. Anything added to such a module earlier is gone after another place.
object* Kalder_interior::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = walled_interior::place(position, size);
    for (module* m : get_modules()) {
        if (auto* k = dynamic_cast<Kalder_module*>(m)) {
            k->fill(get_height(), false);
            // Old and new size are the same here: the pass applies the resize rules to the parts
            // just built, not to a change of size.
            k->resize_contents(k->get_size(), k->get_size());
        }
    }
    return placed;
}

void Kalder_interior::update_listed_parts()
{
    for (Kalder_module_side* upright : find_descendants<Kalder_module_side>(this)) {
        // Starts again for each upright, so two connectors on one upright get false and true,
        // whatever the uprights before it had.
        bool first = true;
        for (Kalder_backwall_connector* c : find_descendants<Kalder_backwall_connector>(upright)) {
            c->set_listed(!first);
            first = false;
        }
    }
}

void Kalder_interior::on_modules_changed()
{
    resolve_overlaps<Kalder_resolve_overlap_visitor>(*this);
}

adapt_interior_position_visitor* Kalder_interior::get_adapt_position_visitor()
{
    return &kalder_adapt_position;
}

bool Kalder_interior::adapt_interior_size(sized_object* positioned, vector3<int>& size)
{
    // The walled interior's refusal stands (no policy, a depth off the line).
    const bool fits = walled_interior::adapt_interior_size(positioned, size);
    // Applies to a floor-to-wall run only, and only lowers the height. Asked for 25000 in a room
    // 24000 high, the run becomes 23610, or 24000 with precise placing. Without an object or a
    // space there is no room to measure, and the height stays as it is.
    if (m_preferred_connect == 2 && positioned && positioned->get_object_space()) {
        int h = positioned->get_object_space()->get_height();
        if (!precise_placing()) {
            h = std::min(h, max_floor_to_wall_height);
        }
        size.y = std::min(size.y, h);
    }
    // The depth is raised even when the walled rule has refused, so a false result can still come
    // with a changed size.
    size.z = std::max(size.z, min_depth);
    return fits;
}

module* Kalder_interior::create_module(int)
{
    // The constructor gives the standard size and the line's default colour, so the run's depth,
    // height and colour must be set after it. The width stays at 4620.
    auto* m = new Kalder_module(get_repository(), get_interior_info());
    m->set_depth(get_depth());
    m->set_height(get_height());
    m->set_color(get_color());
    return m;
}

module_side* Kalder_interior::create_module_side()
{
    auto* upright = new Kalder_module_side(get_repository());
    // 0 means that the run has no preference and is not a connection type; passing it on would
    // overwrite the upright's own default of 1.
    if (m_preferred_connect != 0) {
        upright->set_connect_type(m_preferred_connect);
    }
    return upright;
}

module* Kalder_interior::add_module()
{
    auto* m = new Kalder_module(get_repository(), get_interior_info());
    // Uprights come from create_module_side through the callback, so they take up the run's
    // preferred connection like those of the normal layout.
    return append_line_module(*this, m, [this] { return create_module_side(); });
}

// ---- Kalder_module ----

Kalder_module::Kalder_module(translation_repository* repository) : line_module_parts(repository)
{
    set_id("Kalder_Module");
    set_size({4620, 25000, 4740});
}

Kalder_module::Kalder_module(translation_repository* repository, const interior_info* policy)
    : line_module_parts(repository)
{
    set_id("Kalder_Module");
    take_line_policy(*this, policy);
    set_width(4620);
    set_height(25000);
    set_depth(4740);
}

object* Kalder_module::do_clone() const
{
    return new Kalder_module(*this);
}

std::string Kalder_module::class_id() const
{
    return qrv_kalder_module;
}

void Kalder_module::do_publish(unsigned flags)
{
    // The module's own publishing: a Kalder module shows no error outline.
    module::do_publish(flags);
}

bool Kalder_module::accept_object(object* o)
{
    return object_is<Kalder_shelf>(o) || object_is<Kalder_bottom_plate>(o) || object_is<Kalder_glass_shelf>(o) || object_is<Kalder_rod>(o) ||
           object_is<Kalder_shelf_rod>(o) || object_is<Kalder_lift>(o) || object_is<Kalder_std_fixed_size>(o) ||
           object_is<Kalder_std_side_mounted>(o) || object_is<Kalder_shoerack_variable>(o) || object_is<Kalder_drawer_box>(o) ||
           object_is<drawer_box_variable>(o) || object_is<Kalder_variable_size_drawerblock>(o) || object_is<Vintra_variable>(o);
}

vector3<int> Kalder_module::get_inner_origin(int) const
{
    // Asks the plain line and not the module's own policy, so modules of different board thickness
    // start their parts at the same x.
    const interior_info* plain = plain_kalder_policy();
    return {plain ? plain->get_side_thickness() : 300, 0, 0};
}

module_resize_visitor* Kalder_module::get_resize_visitor()
{
    kalder_module_resize.set_module(this);
    return &kalder_module_resize;
}

shelf* Kalder_module::create_shelf()
{
    // The shelf is not added to the module and has no line set here. The caller owns it until an
    // add succeeds, which is why fill_default holds its pattern shelf in a unique_ptr.
    auto* s = new Kalder_shelf(get_repository());
    const interior_info* plain = plain_kalder_policy();
    s->set_depth(get_depth() - (plain ? plain->get_front_inset() : 0));
    return s;
}

void Kalder_module::fill(int room_height, bool)
{
    // The back panel flag is dropped: fill_default asks has_back_panel itself.
    fill_default(0, room_height);
}

void Kalder_module::fill_default(int, int room_height)
{
    clear_child_objects();
    const interior_info* policy = get_interior_info();
    const int back = get_backpanel_space();
    // Without a policy this cast also gives null, so such a module takes the standard filling
    // below.
    if (dynamic_cast<const kalder38_info*>(policy)) {
        // A pattern only: clones of it go into the module, and it is freed when this branch ends.
        std::unique_ptr<shelf> ladder(create_shelf());
        ladder->set_shelf_type(0);
        ladder->set_interior_info(policy);
        const int width = get_internal_width();
        ladder->set_size({width, 0, get_part_depth({width / 2, get_height() / 2, get_depth() / 2})});
        add_bottom_plate(back);
        // The room height has no say in this level, which follows the uprights. With
        // floor-to-ceiling uprights of 25000 and a board of 380 it is 25000 - 250 - 380 = 24370.
        const int top = get_max_height(room_height);
        auto add_copy = [&](int y) {
            object* copy = ladder->clone();
            add_object(copy);
            copy->set_position({0, y, back});
        };
        add_copy(top);
        // A ladder shelf never reaches into the top shelf (W2).
        const int board = policy->get_default_thickness(this, nullptr);
        for (int level : ladder_levels) {
            // Both tests must hold: more than 960 of module above the level, and the board ending
            // at or below the top shelf. At height 25000 with the top shelf at 24370, level 20630
            // passes (21590 and 21010), but 24470 fails because 25430 exceeds 25000.
            if (get_height() > level + 960 && level + board <= top) {
                add_copy(level);
            }
        }
        return;
    }
    build_default_filling(room_height, has_back_panel(), false);
    add_bottom_plate(back);
    if (!policy) {
        return;
    }
    const int base = policy->get_base_height();
    for (Kalder_shelf* s : find_descendants<Kalder_shelf>(this)) {
        // The bottom plate takes the place of the standard filling's lowest shelf. The match is
        // exact, so a shelf one unit higher or lower stays.
        if (s->get_position().y == base) {
            delete_child(s);
        }
    }
}

void Kalder_module::add_bottom_plate(int back)
{
    auto* plate = new Kalder_bottom_plate(get_repository());
    // Once added, the plate belongs to the module; a refused plate has no owner and must be freed
    // here.
    if (!add_object(plate)) {
        delete plate;
        return;
    }
    plate->set_position({0, 0, back});
    // Its size by its own placing rule: the inner width, the part depth, the board on its feet.
    vector3<int> size = plate->get_size();
    plate->adapt_placing_size(plate, size, this);
    plate->set_size(size);
}

int Kalder_module::get_max_height(int) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return 0;
    }
    // With uprights of 25000 floor to ceiling and 23610 floor to wall, the usable heights are
    // 24750 and 23310. The smaller one counts, so a board of 220 puts the shelf at 23090.
    return get_usable_upright_height() - policy->get_default_thickness(this, nullptr);
}

int Kalder_module::get_usable_upright_height() const
{
    const auto usable = [this](module_side* side) {
        // A missing side and a side of another type both give null here and count with the
        // module's full height.
        const auto* upright = dynamic_cast<const Kalder_module_side*>(side);
        return upright ? upright->get_usable_height() : get_height();
    };
    return std::min(usable(get_left_side()), usable(get_right_side()));
}

int Kalder_module::get_wall_distance() const
{
    const object_space* space = get_object_space();
    int nearest = INT_MAX;
    if (!space) {
        // INT_MAX is a mark for no measured wall: compare with it, but do not add to it.
        return nearest;
    }
    for (module_side* side : {get_left_side(), get_right_side()}) {
        const auto* upright = dynamic_cast<const Kalder_module_side*>(side);
        if (!upright) {
            continue;
        }
        const wall_probe_result probe = probe_wall_distance(*upright, *space, upright->get_probe_height());
        if (!probe.found) {
            continue; // no wall: no length to compare
        }
        // Rounds to the nearest whole unit, so 1234.5 becomes 1235. The bound in the next line is
        // needed because converting a double too large for int is undefined.
        const double rounded = std::floor(probe.distance + 0.5);
        nearest = std::min(nearest, rounded >= INT_MAX ? INT_MAX : static_cast<int>(rounded));
    }
    return nearest;
}

int Kalder_module::adapt_to_parent_interior(const vector3<int>& size)
{
    const object_space* space = get_object_space();
    const auto* run = dynamic_cast<const interior*>(get_parent());
    if (!space || !run) {
        return size.y;
    }
    const int side = get_inner_origin(0).x;
    // The ceiling query works in room heights, so the run's own y is added here and taken off
    // again after the loop. A run at y 100 and 25000 high asks up to 25100; a slope at 22100 then
    // leaves 22000.
    const int top = std::min(size.y, run->get_height()) + run->get_position().y;
    int limit = INT_MAX;
    // Widened by an upright on each side: a module 4620 wide is tested at x -300 and 4920, at back
    // and front. The lowest of the four corners decides, so a slope that touches only one upright
    // still lowers the module.
    for (int x : {-side, size.x + side}) {
        for (int z : {0, size.z}) {
            const vector3<int> corner = local_to_world(vector3<int>(x, 0, z));
            limit = std::min(limit, space->limit_height_at(corner.x, corner.z, top));
        }
    }
    limit -= run->get_position().y;
    if (const interior_info* policy = get_interior_info()) {
        limit -= policy->get_height_allowance(run);
        int snapped = limit;
        // Snapping is tried only when the limit lies below the run's height, and only for a policy
        // that adapts side positions. If the snap fails, the unsnapped limit stands.
        if (limit < run->get_height() && policy->adapts_side_positions() &&
            policy->snap_part_position(limit, snapped, 0, limit, this, 0)) {
            limit = snapped;
        }
    }
    return limit;
}

bool Kalder_resize_visitor::fits_below_uprights(const sized_object& part) const
{
    // The answer is for the module the shared visitor is bound to; with none, or one of another
    // type, no part fits.
    const auto* m = dynamic_cast<const Kalder_module*>(get_module());
    if (!m) {
        return false;
    }
    if (!m->get_object_space()) {
        return true;
    }
    const int top = part.get_position().y + part.get_size().y;
    // The new height is used because a resize is under way, and the uprights may allow less than
    // it or more. A part at 22000 that is 220 high needs 22220, and one that ends exactly at the
    // limit still fits.
    return top <= std::min(m->get_usable_upright_height(), get_new_size().y);
}

} // namespace zel
