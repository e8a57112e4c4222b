// zel::walled_module's fillings: the standard filling of shelves on the
// line's raster with plinth and back panel, the variants with rods and
// drawers, emptying a module, and the depth its parts get.
#include "catalogue/interiors/walled_module.h"

#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/factories.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zel {

namespace {

// Drawers of the three-drawer filling stand this far apart.
constexpr int walled_module_drawer_gap = 320;

// A new object of the factory's class when it is a T; null otherwise.
template <class T> T* walled_module_create(const std::string& class_id)
{
    // The factory may return null or an object of another class. Both end as null here, and an
    // object of the wrong class is destroyed. The caller owns a returned object until a parent
    // accepts it.
    object* created = create_object(class_id);
    T* typed = dynamic_cast<T*>(created);
    if (!typed) {
        delete created;
    }
    return typed;
}

// Without a line policy the spacing is 0, and every user treats that as no raster:
// raster_shelf_levels returns no levels, and the variants stop before they divide by it.
int walled_module_shelf_spacing(const walled_module& m, const interior_info* policy)
{
    return policy ? policy->get_raster_start_height(m.get_raster_variant()) : 0;
}

// The space the filling leaves for its back panel: the module's own space is
// that of a back panel it already holds, and a filling first empties it.
int walled_module_filling_back_space(const interior_info* policy, bool with_back_panel)
{
    return policy && with_back_panel ? policy->get_backpanel_space() : 0;
}

// The depth of the filling's shelves.
int walled_module_filling_depth(const walled_module& m, const interior_info* policy, int back_space)
{
    // With a depth of 600, a back space of 20 and a front inset of 30 the shelves become 550 deep.
    // The back space is passed in because the module holds no back panel yet while it is being
    // filled.
    return m.get_depth() - back_space - (policy ? policy->get_front_inset() : 0);
}

// The shelves of the module in child order.
// The back panel of the line behind the whole module, half the line's
// position offset wider on each side, behind its back face.
void walled_module_add_back_panel(walled_module& m, const interior_info* policy)
{
    auto* panel = walled_module_create<backpanel_base>("qrv_backpanel");
    if (!panel) {
        return;
    }
    const vector3<int> size = m.get_size();
    const int offset = policy ? policy->get_backpanel_position_offset() : 0;
    const int thickness = policy ? policy->get_backpanel_thickness() : 0;
    panel->set_interior_info(policy);
    // The halving is an integer division: an offset of 5 starts the panel at x = -2 and makes it 5
    // wider, so it reaches 2 past the left edge and 3 past the right. With z at minus the
    // thickness, the panel's front face lies at z = 0.
    panel->set_position({-offset / 2, 0, -thickness});
    panel->set_size({size.x + offset, size.y, thickness});
    // The module takes ownership only when it accepts the panel. It is told about its back panel
    // after that, so it never refers to one that is deleted here.
    if (m.add_child_object(panel)) {
        m.set_back_panel(panel);
    } else {
        delete panel;
    }
}

// The list is a snapshot: shelves placed after the call are not in it. The module keeps ownership
// of the shelves.
std::vector<shelf*> walled_module_filling_shelves(const walled_module& m)
{
    std::vector<shelf*> shelves;
    for (object* child : m.get_child_objects()) {
        if (auto* s = dynamic_cast<shelf*>(child)) {
            shelves.push_back(s);
        }
    }
    return shelves;
}

} // namespace

// The range is not used here, so the depth is the same across the whole width. A module with 600
// depth, 20 back-panel space and 30 inset gives 550. The inset counts as 0 without a policy.
int walled_module::get_depth_for_range(int, int) const
{
    const interior_info* policy = get_interior_info();
    return get_depth() - get_backpanel_space() - (policy ? policy->get_front_inset() : 0);
}

// The free range around the point is looked up first and handed on, so an override of
// get_depth_for_range that does depend on the range is answered for the right section.
int walled_module::get_part_depth(const vector3<int>& point) const
{
    const auto [left, right] = get_internal_x_range(point);
    return get_depth_for_range(left, right);
}

void walled_module::fill(int room_height, bool with_back_panel)
{
    rebuild_filling(room_height, with_back_panel, false);
}

void walled_module::rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves)
{
    build_default_filling(room_height, with_back_panel, steel_shelves);
}

void walled_module::on_contents_changed(int kind, int room_height, const vector3<int>&)
{
    // This is asked before any builder runs, because each builder that fills the module empties it
    // first. The new filling thus asks for a back panel exactly when the old one had one.
    const bool back_panel = has_back_panel();
    switch (kind) {
    case 2:
        build_filling_variant_a(room_height, back_panel);
        break;
    case 3:
        build_filling_variant_b(room_height, back_panel);
        break;
    case 4:
        build_filling_variant_c(room_height, back_panel);
        break;
    case 5:
        build_filling_variant_d(room_height, back_panel);
        break;
    default:
        build_default_filling(room_height, back_panel, false);
        break;
    }
}

// The prototype stays with the caller and only its clone enters the module. A clone the module
// refuses is deleted and null is returned, so callers must test the result before using it.
shelf* walled_module::place_shelf(const shelf* prototype, const vector3<int>& position, bool settle)
{
    auto* s = static_cast<shelf*>(prototype->clone());
    s->set_position(position);
    if (!add_child_object(s)) {
        delete s;
        return nullptr;
    }
    // Settling works on the shelf in its parent, so it has to follow the adding. The standard
    // filling passes false because its template already carries width and depth, while the
    // variants over it copy a template without a size.
    if (settle) {
        s->readapt_in_parent();
    }
    return s;
}

bool walled_module::hang_rod(shelf* on)
{
    auto* hanging = walled_module_create<rod>("qrv_rod");
    if (!hanging) {
        return false;
    }
    // The hanger is optional: when it cannot be made or the rod refuses it, the rod is still hung.
    if (object* hanger = create_object("qrv_clothes_hanger"); hanger && !hanging->add_child_object(hanger)) {
        delete hanger;
    }
    if (!on->add_child_object(hanging)) {
        delete hanging;
        return false;
    }
    // Both values start at zero and are worked out with the shelf as the parent, then applied
    // together. The rod is already a child of the shelf at this point.
    vector3<int> position;
    vector3<int> size;
    hanging->adapt_placing_position(hanging, position, on);
    hanging->adapt_placing_size(hanging, size, on);
    hanging->place(position, size);
    return true;
}

// The order is to empty the module, add the plinth, the bottom and top shelf, the shelves on the
// raster between them, and last the back panel. Without a policy the base height and spacing are
// 0, so there is no plinth and no raster shelf, but the bottom and top shelf are still tried.
void walled_module::build_default_filling(int room_height, bool with_back_panel, bool steel_shelves)
{
    // This empties the module completely, unlike clear_filling, which spares plinths, back panels,
    // protected parts and the outer shelves.
    clear_child_objects();
    const interior_info* policy = get_interior_info();
    const vector3<int> size = get_size();
    const int back_space = walled_module_filling_back_space(policy, with_back_panel);
    const int base = policy ? policy->get_base_height() : 0;

    if (policy && policy->creates_standard_filling()) {
        if (auto* p = walled_module_create<plinth>("qrv_plinth")) {
            vector3<int> position;
            vector3<int> plinth_size;
            // The plinth is fitted against this module, passed as its parent, before it is added.
            p->adapt_placing_position(p, position, this);
            p->adapt_placing_size(p, plinth_size, this);
            p->set_position(position);
            p->set_size(plinth_size);
            if (!add_child_object(p)) {
                delete p;
            }
        }
    }

    const std::unique_ptr<shelf> prototype(create_shelf());
    if (prototype) {
        prototype->set_shelf_type(0);
        prototype->set_interior_info(policy);
        prototype->set_shelf_type(1);
        const int width = get_internal_width();
        prototype->set_size({width, 0, walled_module_filling_depth(*this, policy, back_space)});
        // Type 2 marks the bottom shelf. clear_filling recognises the module's floor by it and
        // keeps that shelf at whatever level it stands.
        if (shelf* bottom = place_shelf(prototype.get(), {0, base, back_space}, false)) {
            bottom->set_shelf_type(2);
        }
        place_shelf(prototype.get(), {0, get_max_height(room_height), back_space}, false);
    }

    if (steel_shelves || prototype) {
        const std::unique_ptr<steel_shelf> steel(steel_shelves ? create_steel_shelf() : nullptr);
        if (steel) {
            steel->set_interior_info(policy);
            steel->set_size({get_internal_width(), 0, 0});
        }
        const int offset = policy ? policy->get_raster_offset(nullptr, this) : 0;
        // For a height of 2400, a base of 100, an offset of 20 and a spacing of 400 the count is
        // floor(2280 / 400 + 0.5) - 1 = 5, which gives the levels 500, 900, 1300, 1700 and 2100.
        const std::vector<int> levels =
            raster_shelf_levels(size.y, base, offset, walled_module_shelf_spacing(*this, policy));
        const int n = static_cast<int>(levels.size());
        for (int i = 1; i <= n; ++i) {
            const vector3<int> position{0, levels[static_cast<std::size_t>(i - 1)], back_space};
            if (steel_shelves) {
                // When steel shelves are asked for but no template can be made, the levels stay
                // empty; ordinary shelves do not take their place.
                if (steel) {
                    auto* s = static_cast<steel_shelf*>(steel->clone());
                    s->set_position(position);
                    if (!add_child_object(s)) {
                        delete s;
                    }
                }
            } else if (prototype) {
                auto* s = static_cast<shelf*>(prototype->clone());
                s->set_position(position);
                if (i == n / 2 + 1) {
                    s->set_shelf_type(1);
                }
                if (!add_child_object(s)) {
                    delete s;
                }
            }
        }
    }

    if (with_back_panel) {
        walled_module_add_back_panel(*this, policy);
    }
}

// This is the base on which the rod and drawer variants build: they add their own shelves, so the
// space between the bottom and the top shelf has to stay free.
void walled_module::build_default_filling_simple(int room_height, bool with_back_panel)
{
    clear_child_objects();
    const interior_info* policy = get_interior_info();
    if (policy && policy->creates_standard_filling()) {
        if (auto* p = walled_module_create<plinth>("qrv_plinth")) {
            vector3<int> position;
            vector3<int> plinth_size;
            p->adapt_placing_position(p, position, this);
            p->adapt_placing_size(p, plinth_size, this);
            p->set_position(position);
            p->set_size(plinth_size);
            if (!add_child_object(p)) {
                delete p;
            }
        }
    }
    const int back_space = walled_module_filling_back_space(policy, with_back_panel);
    if (const std::unique_ptr<shelf> prototype(create_shelf()); prototype) {
        prototype->set_shelf_type(0);
        prototype->set_interior_info(policy);
        prototype->set_shelf_type(1);
        prototype->set_size(
            {get_internal_width(), 0, walled_module_filling_depth(*this, policy, back_space)});
        const int base = policy ? policy->get_base_height() : 0;
        if (shelf* bottom = place_shelf(prototype.get(), {0, base, back_space}, false)) {
            bottom->set_shelf_type(2);
        }
        place_shelf(prototype.get(), {0, get_max_height(room_height), back_space}, false);
    }
    if (with_back_panel) {
        walled_module_add_back_panel(*this, policy);
    }
}

namespace {

// The shelf template of the variants: type 1 with the module's line, no size.
std::unique_ptr<shelf> walled_module_variant_prototype(walled_module& m)
{
    std::unique_ptr<shelf> prototype(m.create_shelf());
    if (prototype) {
        prototype->set_shelf_type(0);
        prototype->set_interior_info(m.get_interior_info());
        prototype->set_shelf_type(1);
    }
    return prototype;
}

// The last of the shelves whose level is at least the level.
shelf* walled_module_last_shelf_from(const std::vector<shelf*>& shelves, int level)
{
    // Later matches replace earlier ones, so child order decides and not the height. The callers
    // ask with the top shelf's level to find the top shelf just built. Null means no shelf reaches
    // that level, and then no rod is hung.
    shelf* found = nullptr;
    for (shelf* s : shelves) {
        if (s->get_position().y >= level) {
            found = s;
        }
    }
    return found;
}

// What the variants over the standard filling share: the standard filling
// built, the shelf spacing, the hat shelf's height, the raster offset and a
// shelf to copy; none without a line policy, a shelf or a spacing (the
// standard filling stays built when only the shelf or the spacing is missing).
struct variant_basis
{
    int spacing = 0;
    int hat = 0;
    int offset = 0;
    std::unique_ptr<shelf> prototype;
};

std::optional<variant_basis> begin_filling_variant(walled_module& m, int room_height, bool with_back_panel)
{
    const interior_info* policy = m.get_interior_info();
    // Leaving before the build keeps the module's present contents untouched when there is no
    // policy.
    if (!policy) {
        return std::nullopt;
    }
    m.build_default_filling_simple(room_height, with_back_panel);
    variant_basis basis;
    basis.spacing = walled_module_shelf_spacing(m, policy);
    basis.hat = policy->get_filling_height_limit();
    basis.offset = policy->get_raster_offset(nullptr, &m);
    basis.prototype = walled_module_variant_prototype(m);
    // The spacing must be positive because rod_and_shelves_above divides by it.
    if (!basis.prototype || basis.spacing <= 0) {
        return std::nullopt;
    }
    return basis;
}

} // namespace

void walled_module::build_filling_variant_a(int room_height, bool with_back_panel)
{
    const std::optional<variant_basis> b = begin_filling_variant(*this, room_height, with_back_panel);
    if (!b) {
        return;
    }
    const int s = b->spacing;
    const int top = get_max_height(room_height);
    // A separate hat shelf is placed only when it lies at least half a spacing below the top
    // level. With top 2300 and spacing 400 the limit is 2100: a hat level of 2000 gets its own
    // shelf, while at 2200 the rod hangs under the top shelf instead.
    shelf* rod_shelf = top - s / 2 < b->hat
                           ? walled_module_last_shelf_from(walled_module_filling_shelves(*this), top)
                           : place_shelf(b->prototype.get(), {0, b->hat, 0});
    rod_and_shelves_above(rod_shelf, top, s, b->offset, b->prototype.get());
}

void walled_module::rod_and_shelves_above(shelf* rod_shelf, int top, int spacing, int offset,
                                          const shelf* prototype)
{
    int next = top;
    if (rod_shelf) {
        // The result is not needed: the shelves above are laid out even when no rod could be hung.
        hang_rod(rod_shelf);
        // The level is read from the shelf itself rather than from the position asked for, so a
        // shift made while it settled is taken into account.
        next = rod_shelf->get_position().y + spacing;
    }
    // The division is done in double so that the count rounds to the nearest whole number. With
    // height 2400, rod shelf at 1600, spacing 300 and offset 20, next is 1900, the count is
    // floor(500 / 300 + 0.5) = 2 and the shelves go to 1880 and 2180. A count of 0 or less places
    // none.
    const int m = static_cast<int>(std::floor(static_cast<double>(get_height() - next) / spacing + 0.5));
    for (int j = 1; j <= m; ++j) {
        place_shelf(prototype, {0, (j - 1) * spacing + next - offset, 0});
    }
}

void walled_module::build_filling_variant_b(int room_height, bool with_back_panel)
{
    const std::optional<variant_basis> b = begin_filling_variant(*this, room_height, with_back_panel);
    if (!b) {
        return;
    }
    const int s = b->spacing;
    const int top = get_max_height(room_height);
    // The shelves are listed before the lower rod shelf is added, so that shelf can never be
    // picked to carry the upper rod.
    const std::vector<shelf*> shelves = walled_module_filling_shelves(*this);
    // With a hat level of 1900, an offset of 20 and a spacing of 400 the lower rod shelf goes to
    // 1120 and the upper one to 2300. If the lower one is refused, the upper rod is still built.
    if (shelf* lower = place_shelf(b->prototype.get(), {0, b->hat + b->offset - 2 * s, 0})) {
        hang_rod(lower);
    }
    shelf* rod_shelf = top - s / 2 < b->hat + s ? walled_module_last_shelf_from(shelves, top)
                                                : place_shelf(b->prototype.get(), {0, b->hat + s, 0});
    rod_and_shelves_above(rod_shelf, top, s, b->offset, b->prototype.get());
}

void walled_module::build_filling_variant_c(int room_height, bool with_back_panel)
{
    const std::optional<variant_basis> b = begin_filling_variant(*this, room_height, with_back_panel);
    if (!b) {
        return;
    }
    shelf* lower = place_shelf(b->prototype.get(), {0, b->hat + b->offset - 2 * b->spacing, 0});
    if (lower) {
        // The top level passed as 0 is never read, because the start is taken from the lower
        // shelf, which is not null here.
        rod_and_shelves_above(lower, 0, b->spacing, b->offset, b->prototype.get());
    }
}

void walled_module::build_filling_variant_d(int room_height, bool with_back_panel)
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return;
    }
    build_default_filling_simple(room_height, with_back_panel);
    const int s = walled_module_shelf_spacing(*this, policy);
    // The space is read after the standard filling is built, so a back panel added there is
    // already counted.
    const int back_space = get_backpanel_space();
    int level = policy->get_base_height() + walled_module_drawer_gap;
    // If no drawer is placed, the shelves above start from this level, 320 over the base height.
    int top = level;
    const std::unique_ptr<variable_size_drawer> prototype(create_variable_size_drawer());
    if (prototype) {
        prototype->set_front_height(policy->get_drawer_max_height(false));
        for (int i = 0; i < 3; ++i) {
            auto* d = static_cast<variable_size_drawer*>(prototype->clone());
            vector3<int> position{0, level, back_space};
            vector3<int> size{get_internal_width(), 0, 0};
            d->set_position(position);
            d->set_size(size);
            if (!add_child_object(d)) {
                delete d;
                break;
            }
            // The fitting runs once the drawer is in the module and starts from the provisional
            // position and size above. The final height is therefore known only after place.
            d->adapt_placing_position(d, position, this);
            d->adapt_placing_size(d, size, this);
            d->place(position, size);
            // The next level follows from the drawer as it was fitted: one at 420 with a height of
            // 200 ends at 620, and the next is asked for at 940. After a refusal the last accepted
            // drawer still sets the top.
            top = d->get_position().y + d->get_size().y;
            level = top + walled_module_drawer_gap;
        }
    }
    const std::unique_ptr<shelf> shelf_prototype = walled_module_variant_prototype(*this);
    // The test comes after the drawers, so they stay even when no shelves can be put above them.
    if (!shelf_prototype || s <= 0) {
        return;
    }
    const int width = get_internal_width();
    // The depth is taken at the middle of the width and depth, at the level of the first shelf,
    // and is used for all copies.
    shelf_prototype->set_size({width, 0, get_part_depth({width / 2, top, get_depth() / 2})});
    // The offset enters only the count, not the levels. With height 2400, top 1300, offset 20 and
    // spacing 400 the count is floor(1080 / 400 + 0.5) = 3, and the shelves go to 1300, 1700 and
    // 2100, the first level with the top of the drawers.
    const int start = policy->get_raster_offset(nullptr, this) + top;
    const int m = static_cast<int>(std::floor(static_cast<double>(get_height() - start) / s + 0.5));
    for (int j = 1; j <= m; ++j) {
        place_shelf(shelf_prototype.get(), {0, (j - 1) * s + top, 0});
    }
}

void walled_module::clear_filling()
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return;
    }
    const int base = policy->get_base_height();
    // Ids are collected instead of pointers because delete_child may also remove or refit other
    // parts. A part that went along with an earlier one is then simply not found.
    std::vector<std::string> doomed;
    // Construction shelves that would go, by their distance from the middle
    // of the module's height, with their ids.
    std::vector<std::pair<int, std::string>> holding;
    // This counts the construction shelves that stay, which are those of a type other than 0.
    int kept_holding = 0;
    for (object* child : get_child_objects()) {
        if (dynamic_cast<backpanel_base*>(child) || dynamic_cast<plinth*>(child) ||
            child->get_flag(FLAG_NO_DELETE)) {
            continue;
        }
        if (const auto* steel = dynamic_cast<const steel_shelf*>(child)) {
            // The value is twice the distance between the two middles, which avoids halves: a
            // shelf at 1300 with thickness 20 in a module 2400 high gives 2600 + 20 - 2400 = 220,
            // so 110 off the middle. Only the order matters.
            holding.emplace_back(std::abs(2 * steel->get_position().y + steel->get_size().y - get_height()),
                                 child->get_id());
        } else if (const auto* s = dynamic_cast<const shelf*>(child)) {
            const int level = s->get_position().y;
            const bool holds = s->get_shelf_type() != 0;
            // The bottom shelf is the module's floor, wherever the line stands it.
            if (!(level + s->get_size().y < get_height() && level > base) || s->get_shelf_type() == 2) {
                // Shelves that stay are the bottom shelf, those at or below the base height and
                // those whose upper face reaches the module's height. Only construction shelves
                // among them count towards stability.
                kept_holding += holds ? 1 : 0;
                continue;
            }
            if (holds) {
                holding.emplace_back(std::abs(2 * level + s->get_size().y - get_height()), child->get_id());
            }
        }
        doomed.push_back(child->get_id());
    }
    // The module keeps as many of its construction shelves as hold it
    // together (its stability test counts them), those nearest its middle
    // first (D-1901).
    std::sort(holding.begin(), holding.end());
    // The target is three construction shelves, or two with a back panel. If the bottom and top
    // shelf are kept, a module without a back panel saves one more and a module with one saves
    // none. Equal distances are decided by id.
    for (const auto& [distance, id] : holding) {
        if (kept_holding > 2 || (kept_holding == 2 && has_back_panel())) {
            break;
        }
        // Taking the id off the list is what saves the shelf from the deletion below.
        std::erase(doomed, id);
        ++kept_holding;
    }
    for (const std::string& id : doomed) {
        if (object* child = get_child_object(id)) {
            delete_child(child);
        }
    }
    // What hangs under or lies on a kept shelf (a rod, a light, a glass top) goes with the filling.
    for (object* child : get_child_objects()) {
        if (auto* kept = dynamic_cast<shelf*>(child)) {
            // The ids are gathered first so that the shelf's children are not deleted while they
            // are being walked. Protected parts stay on their shelf.
            std::vector<std::string> parts;
            for (object* part : kept->get_child_objects()) {
                if (!part->get_flag(FLAG_NO_DELETE)) {
                    parts.push_back(part->get_id());
                }
            }
            for (const std::string& id : parts) {
                if (object* part = kept->get_child_object(id)) {
                    kept->delete_child(part);
                }
            }
        }
    }
}

// Only direct children are looked at, so a rod hung under a shelf does not matter. An empty module
// passes.
bool walled_module::check_children() const
{
    for (object* child : get_child_objects()) {
        if (!dynamic_cast<shelf*>(child) && !dynamic_cast<plinth*>(child) &&
            !dynamic_cast<backpanel_base*>(child)) {
            return false;
        }
    }
    return true;
}

} // namespace zel
