/*
 * Builds and fills the runs of the Rundvik 38 line and keeps the tops of their modules in step
 * with the doors and drawers in the run. A module only marks itself when a part that moves the top
 * comes or goes or when its size is set; the run's calc_env_dependencies takes the marks off and
 * has recalc_topshelf_adaption decide for all its modules. A changed decision sets or removes the
 * adaption flag, and the module's on_set_flag answers with a new height and re-laid shelves. The
 * resize visitors are shared objects that must be pointed at a module before use.
 */
#include "catalogue/lines/rundvik/rundvik38_line.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/halvo_deluxe_door.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/space/object_space.h"

#include <memory>
#include <vector>

namespace zel {

const char* const FLAG_ADAPT_TO_22MM_TOPSHELF = "FLAG_ADAPT_TO_22MM_TOPSHELF";
const char* const FLAG_RECALC_TOPSHELF_ADAPTION = "FLAG_RECALC_TOPSHELF_ADAPTION";

namespace {

// One object of each kind serves the whole line, so a resize visitor holds just the module that
// asked for it last. Use the pointer before another module of that kind asks, and do not delete
// it.
Rundvik38_adapt_position_visitor rundvik38_adapt_position;
walled_module_resize_visitor rundvik38_module_resize;
Rundvik38_corner_resize_visitor rundvik38_corner_resize;

// The height the adapted top adds, and the top board it then counts.
constexpr int topshelf_extra = 160;
constexpr int adapted_top_board = 220;
// The construction shelves of the line's filling: 4540 + n x 3840, n = 0 .. 5,
// each while it stays 865 below the module's top.
constexpr int first_construction_level = 4540;
constexpr int construction_step = 3840;
constexpr int construction_levels = 6;
constexpr int construction_clearance = 865;

// Levels come out in ascending order, and the comparison is strict: a shelf exactly 865 below the
// top is left out. A module 23490 high gets 4540, 8380, 12220, 16060 and 19900; the sixth level,
// 23740, needs a height above 24605. A height of 5405 or less gives an empty list.
std::vector<int> construction_shelf_levels(int module_height)
{
    std::vector<int> levels;
    for (int n = 0; n < construction_levels; ++n) {
        const int y = first_construction_level + n * construction_step;
        if (y + construction_clearance < module_height) {
            levels.push_back(y);
        }
    }
    return levels;
}

// An object in no space is judged by its own state alone. The on_set_flag methods ask this so that
// an adaption flag set during reading does not move the height by 160.
bool being_read(const object& o)
{
    const object_space* space = o.get_object_space();
    return o.is_reading_from_xml() || (space && space->is_reading_from_xml());
}

// Every drawer box under the module, each deleted by its parent.
void delete_drawer_boxes(object& m)
{
    // The list is complete before the first box goes, so the tree is not searched while it is
    // being changed.
    delete_collected(m, find_descendants<drawer_box>(&m));
}

// The part re-takes its place in its parent; one in the top board band of
// the module ends flush under its top.
void settle_under_top(interior_object& part, const module& m)
{
    // The part re-takes its place first, because that can move it into or out of the band tested
    // below. With a height of 23490 and a thickness of, say, 200, a part at 23290 or higher is set
    // to 23490 less its own height, while one at 23289 stays. Without a policy the thickness is 0
    // and the band starts at the module's top edge.
    part.readapt_in_parent();
    const interior_info* policy = m.get_interior_info();
    const int t = policy ? policy->get_default_thickness(nullptr, nullptr) : 0;
    if (part.get_position().y >= m.get_height() - t) {
        const vector3<int> p = part.get_position();
        part.set_position({p.x, m.get_height() - part.get_height(), p.z});
    }
}

// The top board of a module: 220 while its top is adapted (the line's
// modules keep no shelf raster of their own), else the policy's thickness.
int top_board(const module& m, const interior_info& policy)
{
    return m.get_flag(FLAG_ADAPT_TO_22MM_TOPSHELF) ? adapted_top_board
                                                   : policy.get_default_thickness(nullptr, nullptr);
}

// The module's height up to the room less the ceiling clearance when the
// line lets a module reach the room height.
int full_room_height(const module& m, const interior_info& policy, int room_height, int t)
{
    // The cut needs the policy's leave and a room lower than the module's height plus t: an
    // adapted module of 23650 with its 220 board is cut once the room is below 23870. What is then
    // taken off the room height is the ceiling clearance, not t. Otherwise the module's own height
    // is the result.
    int r = m.get_height();
    if (policy.allows_full_room_height() && room_height - t < r) {
        r = room_height - policy.get_ceiling_clearance();
        int snapped = r;
        // The range given to the snap ends at the cut height; if the snap fails, the unsnapped
        // height stands.
        if (policy.snap_part_position(r, snapped, 0, r, nullptr, 0)) {
            r = snapped;
        }
    }
    return r;
}

// The height after the adaption mark changed: 160 more when it was set, 160
// less when it was removed, so that setting and removing it gives the module
// its height again wherever the module stands.
int adapted_height(const module& m, bool removed)
{
    return m.get_height() + (removed ? -topshelf_extra : topshelf_extra);
}

} // namespace

const interior_info* rundvik38_line_policy()
{
    return find_interior_info("rundvik38");
}

bool reaches_module_top(int height, bool adapted, int level)
{
    // Both ends of the range count. An unadapted module of 23490 gives h = 23330 and takes levels
    // from 23180 to 23490; adapted and 23650 high, it gives h = 23650 and takes 23500 to 23810.
    const int h = adapted ? height : height - topshelf_extra;
    return h - 150 <= level && level <= h + topshelf_extra;
}

// ---- Rundvik38_interior ----

Rundvik38_interior::Rundvik38_interior(translation_repository* repository) : walled_interior(repository)
{
    set_id("Rundvik38_interior");
    take_line_policy(*this, rundvik38_line_policy());
}

Rundvik38_interior::~Rundvik38_interior() = default;

object* Rundvik38_interior::do_clone() const
{
    return new Rundvik38_interior(*this);
}

std::string Rundvik38_interior::class_id() const
{
    return qrv_rundvik38_interior;
}

bool Rundvik38_interior::accept_object(object* o)
{
    if (dynamic_cast<Rundvik38_module*>(o) || dynamic_cast<module_side*>(o)) {
        return true;
    }
    return walled_interior::accept_object(o);
}

void Rundvik38_interior::calc_env_dependencies()
{
    bool marked = false;
    for (module* m : get_modules()) {
        if (m->get_flag(FLAG_RECALC_TOPSHELF_ADAPTION)) {
            // The mark comes off before the recomputation, so that a mark set again while it runs
            // is not wiped.
            m->remove_flag(FLAG_RECALC_TOPSHELF_ADAPTION);
            marked = true;
        }
        if (marked) {
            recalc_topshelf_adaption();
        }
    }
    walled_interior::calc_env_dependencies();
    // The shelves are re-laid last, on the heights the walled check leaves behind. All modules
    // take part, because the recomputation may have changed some that carried no mark.
    if (marked) {
        for (module* m : get_modules()) {
            m->on_heights_changed();
        }
    }
}

void Rundvik38_interior::recalc_topshelf_adaption()
{
    // Doors can hang on the module sides as well as in the modules, so both are searched. The
    // lists cover the whole run and are tested in full against each module.
    std::vector<turning_door*> doors;
    for (module_side* side : get_sides()) {
        for (turning_door* door : collect_turning_doors_deep(side)) {
            doors.push_back(door);
        }
    }
    const std::vector<module*> modules = get_modules();
    for (module* m : modules) {
        for (turning_door* door : collect_turning_doors_deep(m)) {
            doors.push_back(door);
        }
    }
    const std::vector<variable_size_drawer*> drawers = collect_variable_size_drawers_deep(this);

    // Decisions are kept by module index and applied in a second loop. Changing a flag at once
    // would change that module's height, and later modules would be measured in a run that is half
    // old and half new.
    std::vector<bool> decisions;
    for (const module* m : modules) {
        const bool adapted = m->get_flag(FLAG_ADAPT_TO_22MM_TOPSHELF);
        bool needs = false;
        for (const turning_door* door : doors) {
            if (const object* parent = door->get_parent()) {
                // The part's position is turned from its parent's coordinates into the module's,
                // so that its top can be compared with the module's height. Only y counts, so a
                // door in a neighbouring module weighs as much as one in the module itself. A door
                // without a parent has no frame to convert from and is skipped.
                const int top = transform_coords(door->get_reference_position(), parent, m).y +
                                door->get_reference_size().y;
                if (reaches_module_top(m->get_height(), adapted, top)) {
                    needs = true;
                    break;
                }
            }
        }
        // Drawers are looked at only if no door has settled the matter, and the first one that
        // reaches the top ends the loop.
        for (std::size_t i = 0; !needs && i < drawers.size(); ++i) {
            if (const object* parent = drawers[i]->get_parent()) {
                const int top = transform_coords(drawers[i]->get_position(), parent, m).y + drawers[i]->get_height();
                needs = reaches_module_top(m->get_height(), adapted, top);
            }
        }
        decisions.push_back(needs);
    }
    for (std::size_t i = 0; i < modules.size(); ++i) {
        // The flag is touched only when the decision differs from it, because on_set_flag moves
        // the height by 160 at each call and a repeated setting could raise the module twice.
        if (modules[i]->get_flag(FLAG_ADAPT_TO_22MM_TOPSHELF) != decisions[i]) {
            if (decisions[i]) {
                modules[i]->set_flag(FLAG_ADAPT_TO_22MM_TOPSHELF);
            } else {
                modules[i]->remove_flag(FLAG_ADAPT_TO_22MM_TOPSHELF);
            }
        }
    }
}

void Rundvik38_interior::on_modules_changed()
{
    resolve_overlaps<Rundvik38_resolve_overlap_visitor>(*this);
}

adapt_interior_position_visitor* Rundvik38_interior::get_adapt_position_visitor()
{
    return &rundvik38_adapt_position;
}

module* Rundvik38_interior::create_module(int)
{
    return make_line_module<Rundvik38_module>(*this, true);
}

module_side* Rundvik38_interior::create_module_side()
{
    return new module_side(get_repository());
}

void Rundvik38_interior::do_read_from_xml(const xml::tag& element, const version& application,
                                          const version& collection)
{
    // The base class reads first, so that keep_line_policy works on the state that came from the
    // element.
    walled_interior::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, rundvik38_line_policy());
}

module* Rundvik38_interior::add_module()
{
    return append_module<Rundvik38_module>(*this);
}

// ---- Rundvik38_module ----

Rundvik38_module::Rundvik38_module(translation_repository* repository) : line_module_parts(repository)
{
    // A new module starts unadapted; 23490 is the height to which the first adaption adds its 160.
    set_id("Rundvik38_module");
    set_interior_info(rundvik38_line_policy());
    set_width(4620);
    set_height(23490);
    set_depth(4740);
    take_line_policy(*this, get_interior_info());
}

Rundvik38_module::~Rundvik38_module() = default;

object* Rundvik38_module::do_clone() const
{
    return new Rundvik38_module(*this);
}

std::string Rundvik38_module::class_id() const
{
    return qrv_rundvik38_module;
}

void Rundvik38_module::on_set_flag(const std::string& name, bool removed)
{
    // The removed argument tells a removal from a setting, so both directions pass through here.
    // Drawer boxes go even while a design is being read, but shelves and height are left alone
    // then.
    walled_module::on_set_flag(name, removed);
    const bool read = being_read(*this);
    if (name == "FLAG_ONLAYING_DRAWERS" && removed) {
        delete_drawer_boxes(*this);
    }
    if ((name == "FLAG_ONLAYING_DRAWERS" || name == "FLAG_INLAYING_DRAWERS") && !read) {
        on_heights_changed();
    }
    if (name == FLAG_ADAPT_TO_22MM_TOPSHELF && !read) {
        const object* run = get_parent();
        // The flag itself stays as it was set, so in such a run top_board counts 220 although the
        // height has not grown.
        if (run && run->get_flag("FLAG_HEIGHTS_NOT_ON_RASTER")) {
            return;
        }
        // The height changes before the shelves are re-laid, because settle_under_top measures
        // them against it. 23490 becomes 23650, and 23490 again on removal.
        set_height(adapted_height(*this, removed));
        on_heights_changed();
    }
}

bool Rundvik38_module::accept_object(object* o)
{
    // These refusals must come before the shared rule, which lets in any turning door and any
    // shoe_shelf.
    if (dynamic_cast<turning_door_halvo_deluxe*>(o) || dynamic_cast<shoe_shelf*>(o)) {
        return false;
    }
    return rundvik_module_accepts(*this, o);
}

namespace {

// A part whose coming or going moves the module's top: a turning door or an
// onlaying variable-size drawer.
bool moves_the_top(const object* o)
{
    // For a drawer the answer depends on its style at the moment of the call: an inlaying one
    // gives false. A null part gives false too.
    if (dynamic_cast<const turning_door*>(o)) {
        return true;
    }
    const auto* drawer = dynamic_cast<const variable_size_drawer*>(o);
    return drawer && drawer->is_onlaying();
}

} // namespace

bool Rundvik38_module::do_add_object(object* child, bool& handled)
{
    // The line's own work on the child comes first, then the mark. Nothing is recomputed here,
    // since a decision needs the parts of the whole run and is left to its calc_env_dependencies.
    rundvik_module_child_added(*this, child);
    if (moves_the_top(child)) {
        set_flag(FLAG_RECALC_TOPSHELF_ADAPTION);
    }
    handled = false;
    return true;
}

bool Rundvik38_module::delete_child(object* child)
{
    // The part is examined before the deletion, as it may no longer exist afterwards. The mark
    // stays even if the deletion returns false.
    if (moves_the_top(child)) {
        set_flag(FLAG_RECALC_TOPSHELF_ADAPTION);
    }
    return rundvik_module_delete_child(*this, child);
}

void Rundvik38_module::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    walled_module::on_set_size(old_size, new_size);
    // Whether a part reaches the top depends on the module's height, so a resize asks for a new
    // decision. The mark is set whichever dimension changed.
    set_flag(FLAG_RECALC_TOPSHELF_ADAPTION);
}

vector3<int> Rundvik38_module::get_inner_origin(int) const
{
    const interior_info* policy = get_interior_info();
    // Only x is shifted, by the side's thickness, and the same origin serves whichever side is
    // asked for. Without a policy it is 0.
    return {policy ? policy->get_side_thickness() : 0, 0, 0};
}

module_resize_visitor* Rundvik38_module::get_resize_visitor()
{
    // The shared visitor still holds the module that asked before, so it must be pointed at this
    // one before it is handed out.
    rundvik38_module_resize.set_module(this);
    return &rundvik38_module_resize;
}

bool Rundvik38_module::snap_part_height(int& height, int) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return false;
    }
    // Heights at or above the underside of the top board are set to it instead of being snapped:
    // at 23490 with a thickness of, say, 200, a height of 23400 becomes 23290. Lower ones take the
    // snapped position less the raster offset. The plain thickness is used here, not the 220 of an
    // adapted top.
    const int t = policy->get_default_thickness(nullptr, this);
    const int top = get_height() - t;
    int y = height;
    if (y < top) {
        int snapped = y;
        // A failed snap leaves the caller's height untouched.
        if (!policy->snap_part_position(y, snapped, 0, get_height(), this, 0)) {
            return false;
        }
        y = snapped - policy->get_raster_offset(nullptr, this);
    } else {
        y = top;
    }
    // The result is stored before it is judged, so when this last step returns false, height holds
    // a negative value.
    height = y;
    return y >= 0;
}

int Rundvik38_module::get_max_height(int room_height) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return 0;
    }
    // Here r is the upper edge of the top board and the returned value its underside. An adapted
    // module of 23650 in a high enough room gives 23650 - 220 = 23430.
    const int t = top_board(*this, *policy);
    int r = full_room_height(*this, *policy, room_height, t);
    const int sloped = get_sloped_shelf_level();
    // Under a sloped shelf the top has to stay 150 lower: a level of 20000 starts from 19850. The
    // t added at the end of this block is taken off again by the return, so the result is the
    // snapped height less the raster offset. A level of 0 or less skips the block.
    if (sloped > 0 && r >= sloped) {
        r = to_mm(sloped - 150);
        int snapped = r;
        if (policy->snap_part_position(r, snapped, 0, r, nullptr, 0)) {
            r = snapped;
        }
        r += t - policy->get_raster_offset(nullptr, this);
    }
    return r - t;
}

void Rundvik38_module::on_heights_changed()
{
    for (shelf* s : find_descendants<shelf>(this)) {
        settle_under_top(*s, *this);
    }
}

void Rundvik38_module::rebuild_filling(int room_height, bool with_back_panel, bool)
{
    // The filling is built from nothing, so the old parts must go first or they would stand beside
    // the new ones.
    clear_child_objects();
    const interior_info* policy = get_interior_info();
    if (policy && policy->creates_standard_filling()) {
        auto* p = new plinth(get_repository());
        vector3<int> position;
        vector3<int> size;
        // The plinth is not yet a child of the module when it works out its place and size, so the
        // module is passed along.
        p->adapt_placing_position(p, position, this);
        p->adapt_placing_size(p, size, this);
        p->set_position(position);
        p->set_size(size);
        // A part that add_child_object refuses still belongs to this method and has to be deleted
        // here. The shelves and the back panel below follow the same rule.
        if (!add_child_object(p)) {
            delete p;
        }
    }
    // The prototype carries the settings the shelves share. Clones of it are added, never the
    // prototype itself, so it is freed when the method ends.
    const std::unique_ptr<shelf> prototype(create_shelf());
    prototype->set_shelf_type(0);
    prototype->set_interior_info(policy);
    prototype->set_shelf_type(1);
    const int width = get_internal_width();
    prototype->set_size({width, 0, get_part_depth({width / 2, get_height() / 2, get_depth() / 2})});
    const int z = get_backpanel_space();
    auto add_shelf = [&](int y, int type) {
        auto* s = static_cast<shelf*>(prototype->clone());
        s->set_position({0, y, z});
        // The clone already has type 1, so of the shelves added here only the bottom one, of type
        // 2, needs a change.
        if (type != 1) {
            s->set_shelf_type(type);
        }
        if (!add_child_object(s)) {
            delete s;
        }
    };
    add_shelf(policy ? policy->get_base_height() : 0, 2);
    add_shelf(get_max_height(room_height), 1);
    for (int y : construction_shelf_levels(get_height())) {
        add_shelf(y, 1);
    }
    if (with_back_panel) {
        auto* panel = new backpanel(get_repository());
        const int o = policy ? policy->get_backpanel_position_offset() : 0;
        const int k = policy ? policy->get_backpanel_thickness() : 0;
        panel->set_interior_info(policy);
        // The extra width o is split between the two sides: with o = 100 the panel starts at x =
        // -50 and is 4720 wide behind a module of 4620. From z = -k it reaches up to z = 0, so it
        // lies outside the module's own depth.
        panel->set_position({-o / 2, 0, -k});
        panel->set_size({get_width() + o, get_height(), k});
        // Only a panel that was taken in is noted as the back panel; a refused one is deleted and
        // must not stay referenced.
        if (add_child_object(panel)) {
            set_back_panel(panel);
        } else {
            delete panel;
        }
    }
}

void Rundvik38_module::do_read_from_xml(const xml::tag& element, const version& application,
                                        const version& collection)
{
    walled_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, rundvik38_line_policy());
}

// ---- Rundvik38_corner_module ----

Rundvik38_corner_module::Rundvik38_corner_module(translation_repository* repository)
    : line_module_parts(repository)
{
    set_id("Rundvik38_corner_module");
    set_interior_info(rundvik38_line_policy());
    // At 27800 there is room for all six construction shelves, the highest at 23740.
    set_height(27800);
    set_std_width(12000);
    take_line_policy(*this, get_interior_info());
}

Rundvik38_corner_module::~Rundvik38_corner_module() = default;

object* Rundvik38_corner_module::do_clone() const
{
    return new Rundvik38_corner_module(*this);
}

std::string Rundvik38_corner_module::class_id() const
{
    return qrv_rundvik38_corner_module;
}

void Rundvik38_corner_module::on_set_flag(const std::string& name, bool removed)
{
    corner_module::on_set_flag(name, removed);
    if (name == "FLAG_ONLAYING_DRAWERS" && removed) {
        delete_drawer_boxes(*this);
    }
    // Unlike in Rundvik38_module, a change of drawer style re-lays the shelves during reading as
    // well.
    if (name == "FLAG_ONLAYING_DRAWERS" || name == "FLAG_INLAYING_DRAWERS") {
        on_heights_changed();
    }
    // The raster flag is read from the corner module itself, whereas a Rundvik38_module asks its
    // run.
    if (name == FLAG_ADAPT_TO_22MM_TOPSHELF && !get_flag("FLAG_HEIGHTS_NOT_ON_RASTER") && !being_read(*this)) {
        on_heights_changed();
        set_height(adapted_height(*this, removed));
    }
}

bool Rundvik38_corner_module::accept_object(object* o)
{
    if (dynamic_cast<side_light_set*>(o)) {
        return true;
    }
    return corner_module::accept_object(o);
}

module_resize_visitor* Rundvik38_corner_module::get_resize_visitor()
{
    rundvik38_corner_resize.set_module(this);
    return &rundvik38_corner_resize;
}

int Rundvik38_corner_module::get_max_height(int room_height) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return 0;
    }
    const int t = top_board(*this, *policy);
    // No sloped shelf is considered here, unlike in the straight module. Adapted at 27960 in a
    // high enough room, the result is 27960 - 220 = 27740.
    return full_room_height(*this, *policy, room_height, t) - t;
}

void Rundvik38_corner_module::on_heights_changed()
{
    for (corner_shelf* s : find_descendants<corner_shelf>(this)) {
        settle_under_top(*s, *this);
    }
}

std::vector<int> Rundvik38_corner_module::get_corner_filling_levels(int room_height) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return {};
    }
    // The list is not sorted: bottom, top, then the construction levels upwards. Callers must not
    // take the last entry for the highest.
    std::vector<int> levels = {policy->get_base_height(), get_max_height(room_height)};
    for (int y : construction_shelf_levels(get_height())) {
        levels.push_back(y);
    }
    return levels;
}

void Rundvik38_corner_module::do_read_from_xml(const xml::tag& element, const version& application,
                                               const version& collection)
{
    corner_module::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, rundvik38_line_policy());
}

// ---- Visitors ----

void Rundvik38_adapt_position_visitor::visit(Rundvik38_interior& v)
{
    adapt(&v, false, false);
}

Rundvik38_resolve_overlap_visitor::~Rundvik38_resolve_overlap_visitor() = default;

void Rundvik38_resolve_overlap_visitor::visit(Rundvik38_interior& other)
{
    // The pair search fills in both runs when they form a corner; otherwise nothing is created.
    // The corner module has its policy before join_at_corner works with it.
    walled_interior* first = nullptr;
    walled_interior* second = nullptr;
    if (find_line_corner_pair<Rundvik38_interior>(m_subject, &other, first, second)) {
        auto* corner = new Rundvik38_corner_module(&catalogue_translations);
        corner->set_interior_info(first->get_interior_info());
        join_at_corner(first, second, corner);
    }
}

void Rundvik38_corner_resize_visitor::visit(corner_backpanel& part)
{
    // The visitor hands itself over because it carries the corner module set in
    // get_resize_visitor.
    refit_corner_backpanel(*this, part);
}

void Rundvik38_corner_resize_visitor::visit(corner_rod& part)
{
    refit_corner_rod(*this, part);
}

} // namespace zel
