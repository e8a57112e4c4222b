// The module, side, top plate and glass plate of both commode lines.
#include "catalogue/lines/commodes/commode_line.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/turning_doors/turning_door.h"
#include "graphics/appearance.h"
#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/translation_repository.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/dalent/dalent_drawer.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/turning_doors/dalent_door.h"

#include <algorithm>
#include <memory>

namespace zel {

namespace commode_parts_detail {

// Without a repository the key itself is returned, so an object that has none still gets a
// readable name instead of an empty one.
std::string part_text(const object& o, const std::string& key)
{
    const translation_repository* repository = o.get_repository();
    return repository ? repository->get_string(key) : key;
}

// The line's name, a blank and the part's key.
std::string part_name(const interior_object& o, const std::string& key)
{
    return o.get_interior_info_name() + " " + part_text(o, key);
}

// The light grey of the legs, built once per program run.
const graphics::brush& leg_brush()
{
    static const graphics::brush brush(graphics::color(192, 192, 192, 255, 0.3, 64.0f));
    return brush;
}

// A missing group and an unset colour both give false, so callers can pass a part's colour on
// without testing it first.
bool in_glass_group(const refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> glass = cached_color_group("GLASS_ALL");
    return glass && color && glass->contains_color(color);
}

// The test goes by class id, not by type, so it needs no door header, and a door class that
// reports another id does not count.
bool is_pellam_door(const object* o)
{
    return o && o->class_id() == qrv_pellam_commode_turning_door;
}

// Also a test by class id; update_glass_top_panel creates the panel by the same id, so the two
// always mean the same part.
bool is_glass_top_panel(const object* o)
{
    return o && o->class_id() == qrv_pellam_commode_glass_top_panel;
}

// The Pellam commode's drawers under the object.
std::vector<variable_size_drawer*> pellam_drawers_under(object* o)
{
    // A vector of derived pointers does not convert to a vector of base pointers, so the drawers
    // are copied over one by one.
    std::vector<variable_size_drawer*> drawers;
    for (pellam_commode_drawer* d : find_descendants<pellam_commode_drawer>(o)) {
        drawers.push_back(d);
    }
    return drawers;
}

// One resizer serves every module that uses the template's get_resize_visitor. It holds one module
// at a time and is pointed at the asking module on each call.
walled_module_resize_visitor commode_module_resizer;

// Walks up the parents and returns the nearest one of the wanted type. The search starts at the
// parent, so the object itself is never the answer; a null object or a chain without a match gives
// null.
template <class Interior> Interior* commode_above(const object* o)
{
    for (object* up = o ? o->get_parent() : nullptr; up; up = up->get_parent()) {
        if (auto* c = dynamic_cast<Interior*>(up)) {
            return c;
        }
    }
    return nullptr;
}

} // namespace commode_parts_detail

using namespace commode_parts_detail;

// ---- commode_module ----

template <class L>
commode_module<L>::commode_module(translation_repository* repository) : line_module_parts<walled_module>(repository)
{
    set_id("pellam_commode_Module");
    set_interior_info(L::policy());
    set_size(vector3<int>(4620, 23490, 4740));
    // The default colour comes from the line's policy, so the policy has to be set before this
    // point.
    if (const interior_info* policy = get_interior_info()) {
        if (refcount_ptr<object_color> color = policy->get_default_color()) {
            set_color(color);
        }
    }
    // The legs have a fixed brush of their own. The colour handling below touches only the three
    // boxes, so the legs stay grey whatever colour the module gets.
    m_legs.set_brush(leg_brush());
}

template <class L> commode_module<L>::commode_module(const commode_module& other) = default;

template <class L> commode_module<L>::~commode_module() = default;

template <class L> bool commode_module<L>::accept(visitor& v, bool go_up)
{
    // The downward cast is valid only because each commode_module<L> is the base part of an
    // L::module. A class derived from the template in any other way would break it.
    return accept_as<typename L::module, walled_module>(static_cast<typename L::module&>(*this), v, go_up);
}

template <class L> std::string commode_module<L>::class_id() const
{
    return commode_line_traits<L>::module_type_id;
}

// Looks at the direct parent only, unlike commode_above. The result is null while the module
// stands outside a commode, so every caller has to test it.
template <class L> typename L::interior* commode_module<L>::commode() const
{
    return dynamic_cast<interior_type*>(get_parent());
}

template <class L> int commode_module<L>::get_commode_base_type() const
{
    const interior_type* c = commode();
    // A module without a commode counts as base type 1, the type for which do_publish shows the
    // legs.
    return c ? c->get_base_type() : 1;
}

template <class L> void commode_module<L>::recalc_primitives()
{
    walled_module::recalc_primitives();
    const double w = get_width();
    const double h = get_height();
    const double d = get_depth();
    m_back_panel_box.set_size(vector3<double>(w, h, 80));
    m_back_panel_box.set_position(vector3<double>(0, 0, 20));
    m_bottom_box.set_size(vector3<double>(w, 220, d));
    m_bottom_box.set_position(vector3<double>(0, 0, 0));
    const interior_type* c = commode();
    // Only a commode whose top thickness is 0 counts as having no top; a module without a commode
    // is treated as if a top were there. With no top the board shrinks to a strip 1150 deep,
    // starting at z 0, and the rest of the module is open above.
    const bool top_present = !(c && c->get_top_thickness() == 0);
    m_top_board_box.set_size(vector3<double>(w, 220, top_present ? d : 1150));
    m_top_board_box.set_position(vector3<double>(0, h - 220, 0));
    m_legs.set_leg_size(vector3<double>(600, 350, 600));
    m_legs.set_size(vector3<double>(w, 350, d));
    vector3<double> inset(50, 0, 50);
    // The legs line up with the parent, not with the module: the parent's origin is carried over
    // into module coordinates and x starts 50 from there. Without a sized parent the legs stay 50
    // in from the module's own origin.
    if (const auto* parent = dynamic_cast<const sized_object*>(get_parent())) {
        const vector3<double> p = transform_coords(vector3<double>(0, 0, 0), parent, this);
        inset = vector3<double>(p.x + 50, -p.y, 50);
    }
    m_legs.set_position(inset);
    set_need_prim_update();
}

template <class L> void commode_module<L>::do_publish(unsigned flags)
{
    walled_module::do_publish(flags);
    add_primitive(&m_back_panel_box, CATEGORY_ALL_VIEWS, flags);
    // Only the Pellam line shows the top board, though the box is sized and coloured in both
    // lines.
    if constexpr (L::pellam) {
        add_primitive(&m_top_board_box, CATEGORY_ALL_VIEWS, flags);
    }
    add_primitive(&m_bottom_box, CATEGORY_ALL_VIEWS, flags);
    if (get_commode_base_type() == 1) {
        for (primitives::basic_object* leg : m_legs.get_primitives()) {
            add_primitive(leg, CATEGORY_ALL_VIEWS, flags);
        }
    }
}

template <class L>
void commode_module<L>::on_set_color(const refcount_ptr<object_color>& old_color,
                                     const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    for (primitives::box* box : {&m_back_panel_box, &m_bottom_box, &m_top_board_box}) {
        apply_color_to_primitive(box, new_color, true);
    }
    // Only unlisted shelves, such as the one update_hidden_shelf makes, follow the module's
    // colour. Listed shelves keep the colour they have.
    for (shelf* s : find_descendants<shelf>(this)) {
        if (!s->is_listed()) {
            s->set_color(new_color);
        }
    }
    // A colour set on one module spreads to the whole commode. A change that arrives while
    // FLAG_COLORING_ALL is set stays in this module, so a colouring of the whole commode does not
    // start another one from here.
    if (interior_type* c = commode(); c && !c->get_flag(FLAG_COLORING_ALL)) {
        c->color_all(new_color);
    }
}

template <class L> void commode_module<L>::on_xml_read(const version& application, const version& collection)
{
    line_module_parts<walled_module>::on_xml_read(application, collection);
    // The boxes are plain members and not child objects, so after reading they are given the
    // module's stored colour by hand.
    for (primitives::box* box : {&m_back_panel_box, &m_bottom_box, &m_top_board_box}) {
        apply_color_to_primitive(box, get_color(), true);
    }
}

template <class L> bool commode_module<L>::do_add_object(object* child, bool& handled)
{
    // The module reports the request as dealt with even when adding fails; success is told by the
    // return value alone.
    handled = true;
    const bool added = add_child_object(child);
    update_shelf_sizes();
    return added;
}

template <class L> bool commode_module<L>::delete_child(object* child)
{
    const bool deleted = walled_module::delete_child(child);
    // The child is gone before the layout runs, so depths and shelves are worked out without it.
    // The depths come first because the shelves are sized inside them.
    if (interior_type* c = commode()) {
        c->layout_module_depths();
    }
    update_shelf_sizes();
    return deleted;
}

template <class L>
void commode_module<L>::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    // A turning door's colour decides in get_depth_under_slope whether shelves lose depth behind
    // it, so a door that changes colour makes the shelf sizes due again. Nothing else is acted on
    // here.
    if (channel == MSG_CHANNEL_OBJECT_PROPERTIES && dynamic_cast<const color_change_message*>(message.get()) &&
        dynamic_cast<const turning_door*>(message->get_sender())) {
        update_shelf_sizes();
    }
}

// Shelves fit in both lines; beyond that each line takes only its own drawers and doors. A null
// object is refused.
template <class L> bool commode_module<L>::accept_object(object* o)
{
    if (!o) {
        return false;
    }
    if (dynamic_cast<shelf*>(o)) {
        return true;
    }
    if constexpr (L::pellam) {
        if (dynamic_cast<pellam_commode_drawer*>(o) || is_pellam_door(o)) {
            return true;
        }
        // The glass panel takes the place of a missing top, so it is accepted only when the
        // commode's top thickness is 0. A module outside a commode refuses it.
        if (is_glass_top_panel(o)) {
            const interior_type* c = commode();
            return c && c->get_top_thickness() == 0;
        }
        return false;
    } else {
        return dynamic_cast<dalent_variable_size_drawer*>(o) || dynamic_cast<turning_door_dalent*>(o);
    }
}

template <class L> void commode_module<L>::calc_env_dependencies()
{
    walled_module::calc_env_dependencies();
    // The check runs after the base class has done its part, and only the Pellam line has such a
    // panel.
    if constexpr (L::pellam) {
        update_glass_top_panel();
    }
}

// The inner space starts one side thickness in from the left and at the module's own bottom and
// back. The argument makes no difference, and without a policy the origin is zero.
template <class L> vector3<int> commode_module<L>::get_inner_origin(int) const
{
    const interior_info* policy = get_interior_info();
    return {policy ? policy->get_side_thickness() : 0, 0, 0};
}

// The returned visitor is shared and must not be deleted. It works on this module only until
// another module asks for it, so use it before calling this on a second one.
template <class L> module_resize_visitor* commode_module<L>::get_resize_visitor()
{
    commode_module_resizer.set_module(this);
    return &commode_module_resizer;
}

// Moves a height onto the line's raster, leaving room for one default thickness below the top.
// With a module height of 23490 and a thickness of 220 the limit is 23270, and a height of 23270
// or more is refused.
template <class L> bool commode_module<L>::snap_part_height(int& height, int part_kind) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return false;
    }
    const int limit = get_height() - policy->get_default_thickness(nullptr, nullptr);
    if (height >= limit) {
        return false;
    }
    int snapped = height;
    if (!policy->snap_part_position(height, snapped, 0, limit, this, part_kind)) {
        return false;
    }
    // The height is written before the last test, so a negative result is returned along with
    // false. Callers must look at the return value before using the height; on the earlier
    // refusals it is left as it was.
    height = snapped - policy->get_raster_offset(nullptr, this);
    return height >= 0;
}

// There is no automatic filling to build for a commode, so a rebuild only empties the module and
// the arguments are ignored.
template <class L> void commode_module<L>::rebuild_filling(int, bool, bool)
{
    clear_filling();
}

template <class L> void commode_module<L>::clear_filling()
{
    const interior_info* policy = get_interior_info();
    const int base = policy ? policy->get_base_height() : 0;
    // Ids are collected first and the children deleted in a second pass, so the child list is not
    // changed while it is being walked.
    std::vector<std::string> doomed;
    for (object* child : get_child_objects()) {
        if (dynamic_cast<backpanel_base*>(child) || dynamic_cast<plinth*>(child)) {
            continue;
        }
        auto* s = dynamic_cast<shelf*>(child);
        if (!s) {
            doomed.push_back(child->get_id());
            continue;
        }
        // A shelf goes only if it is listed and lies strictly between the base and the top. In a
        // module 23490 high, a shelf 220 thick at 23270 ends exactly at the top and stays, while
        // one at 10000 goes if the base is lower than that.
        if (s->is_listed() && s->get_position().y > base && s->get_position().y + s->get_height() < get_height()) {
            doomed.push_back(child->get_id());
        }
    }
    for (const std::string& id : doomed) {
        // Each child is looked up again by its id, so one that disappeared along with an earlier
        // child is skipped.
        if (object* child = get_child_object(id)) {
            delete_child(child);
        }
    }
}

// Returns the front and back depth limits at a given height. They depend on glass doors and the
// back panel space; the first value is the full depth unless a glass door covers that height.
template <class L> std::pair<double, double> commode_module<L>::get_depth_under_slope(int level)
{
    const interior_info* policy = get_interior_info();
    double front = get_depth();
    const double back = policy ? policy->get_backpanel_space() : 0;
    for (turning_door* door : collect_turning_doors_deep(this)) {
        const int y = door->get_position().y;
        // Both bounds are strict and the lower one lies 250 above the door's bottom edge. A glass
        // door at 0 with height 10000 takes 220 off the depth for levels 251 to 9999, so 4740
        // becomes 4520; level 250 keeps the full depth.
        if (in_glass_group(door->get_color()) && y + 250 < level && level < y + door->get_height()) {
            front = get_depth() - 220;
        }
    }
    return {front, back};
}

template <class L> void commode_module<L>::update_shelf_sizes()
{
    for (shelf* s : find_descendants<shelf>(this)) {
        // The shelf is handed the size it already has, so any change comes from the shelf's own
        // handling of set_size and not from here.
        s->set_size(s->get_size());
    }
}

// A shelf is wanted once the drawer leaves at least 400 free beneath it; exactly 400 is enough.
template <class L> bool commode_module<L>::wants_shelf_below(const variable_size_drawer* drawer) const
{
    return drawer && drawer->get_position().y >= 400;
}

// The same 400 measured upwards: in a module 23490 high a drawer whose top edge is at 23090 still
// wants a shelf, one at 23091 does not.
template <class L> bool commode_module<L>::wants_shelf_above(const variable_size_drawer* drawer) const
{
    return drawer && get_height() - 400 >= drawer->get_position().y + drawer->get_height();
}

// Gathers the drawers of this module and of the direct neighbour commodes, one step to each side.
// Outside a commode the list is empty, even if the module itself holds drawers.
template <class L> std::vector<variable_size_drawer*> commode_module<L>::collect_variable_drawers()
{
    std::vector<variable_size_drawer*> found;
    interior_type* c = commode();
    if (!c) {
        return found;
    }
    found = collect_variable_size_drawers_deep(this);
    for (int side : {0, 1}) {
        if (interior_type* n = c->find_neighbour_commode(side)) {
            const std::vector<variable_size_drawer*> more = collect_variable_size_drawers_deep(n);
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

// Has the same reach as collect_variable_drawers: this module, then one neighbour commode on each
// side, and nothing at all without a commode.
template <class L> std::vector<turning_door*> commode_module<L>::collect_turning_doors()
{
    std::vector<turning_door*> found;
    interior_type* c = commode();
    if (!c) {
        return found;
    }
    found = collect_turning_doors_deep(this);
    for (int side : {0, 1}) {
        if (interior_type* n = c->find_neighbour_commode(side)) {
            const std::vector<turning_door*> more = collect_turning_doors_deep(n);
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

// Unlike the two collectors above, this one follows the row of neighbours to its end on both
// sides, taking module 0 of each commode. The module itself always comes first, so the list is
// never empty.
template <class L> std::vector<walled_module*> commode_module<L>::collect_linked_modules()
{
    std::vector<walled_module*> found{this};
    interior_type* c = commode();
    if (!c) {
        return found;
    }
    for (int side : {0, 1}) {
        interior_type* n = c->find_neighbour_commode(side);
        // The guard ends the walk after 1000 steps, so neighbours that link back to each other
        // cannot keep it running for ever.
        for (int guard = 0; n && guard < 1000; ++guard) {
            if (auto* first = dynamic_cast<walled_module*>(n->get_module(0))) {
                found.push_back(first);
            }
            n = n->find_neighbour_commode(side);
        }
    }
    return found;
}

template <class L> bool commode_module<L>::has_glass_turning_door(const object* o)
{
    // The collector takes a non-const object, hence the cast; here the doors are only asked for
    // their class id and colour.
    for (turning_door* door : collect_turning_doors_deep(const_cast<object*>(o))) {
        if (is_pellam_door(door) && in_glass_group(door->get_color())) {
            return true;
        }
    }
    return false;
}

// The front overlaps of Pellam drawers depend on the whole row of linked commodes: one door, or
// one glass door, anywhere in it counts for this module too. Only this module's drawers are set,
// so each module in the row needs its own call.
template <class L> void commode_module<L>::update_front_overlaps()
{
    if constexpr (!L::pellam) {
        walled_module::update_front_overlaps();
    } else {
        const auto has_door = [](object* o) {
            const std::vector<turning_door*> doors = collect_turning_doors_deep(o);
            return std::any_of(doors.begin(), doors.end(), [](const turning_door* d) { return is_pellam_door(d); });
        };
        bool no_glass = !has_glass_turning_door(this);
        bool has_doors = has_door(this);
        for (walled_module* m : collect_linked_modules()) {
            if (!dynamic_cast<pellam_commode_module*>(m)) {
                continue;
            }
            if (has_glass_turning_door(m)) {
                no_glass = false;
            }
            if (has_door(m)) {
                has_doors = true;
            }
        }
        for (variable_size_drawer* drawer : pellam_drawers_under(this)) {
            for (int side : {0, 1}) {
                // With a door in the row both sides take the default overlap, chosen by whether
                // the row is free of glass doors. Without any door the overlap is a fixed 200.
                if (has_doors) {
                    drawer->set_default_front_overlap(side, no_glass);
                } else {
                    drawer->set_front_overlap(side, 200);
                }
            }
        }
    }
}

// Brings the number of unlisted shelves to one if wanted and to none otherwise. An existing one is
// reused before a new one is made.
template <class L> void commode_module<L>::update_hidden_shelf(bool wanted)
{
    std::vector<shelf*> hidden;
    for (shelf* s : find_descendants<shelf>(this)) {
        if (!s->is_listed()) {
            hidden.push_back(s);
        }
    }
    // Starting at 1 spares the first shelf for reuse. With three hidden shelves two are marked
    // when one is wanted, and all three when none is.
    for (std::size_t i = wanted ? 1 : 0; i < hidden.size(); ++i) {
        hidden[i]->mark_for_delete(true);
    }
    if (wanted) {
        shelf* s = hidden.empty() ? nullptr : hidden.front();
        if (!s) {
            s = new shelf(get_repository());
            add_object(s);
        }
        const interior_info* policy = get_interior_info();
        // In a module 23490 high the shelf lies at 21590.
        vector3<int> position(0, get_height() - 1900, 0);
        vector3<int> size(get_width(), policy ? policy->get_default_thickness(nullptr, nullptr) : 0, get_depth());
        // Its own rules give it its place in the module, not its height (they
        // would snap it onto the part raster): it stays 1900 below the top.
        s->adapt_placing_position(s, position, this);
        position.y = get_height() - 1900;
        s->set_position(position);
        s->adapt_placing_size(s, size, this);
        s->set_size(size);
        s->place(position, size);
        s->set_flag("FLAG_NO_DELETE");
        s->set_flag(FLAG_NO_DRAG);
        // Being unlisted is how the next call finds this shelf again, and how on_set_color and
        // clear_filling tell it from a shelf the user can see and edit. Leave it listed and each
        // call would add another.
        s->set_listed(false);
    }
    // Only the shelves found at the start are looked at, so a shelf made in this call cannot be
    // deleted by it.
    std::vector<shelf*> marked;
    for (shelf* s : hidden) {
        if (s->is_marked_for_delete()) {
            marked.push_back(s);
        }
    }
    delete_collected(*this, marked);
}

// Adds the glass panel to an open Pellam commode as soon as a door or drawer reaches its top. It
// only ever adds: a panel that is no longer needed is not taken away here.
template <class L> void commode_module<L>::update_glass_top_panel()
{
    if constexpr (L::pellam) {
        const interior_type* c = commode();
        if (!c || c->get_top_thickness() != 0) {
            return;
        }
        // The whole subtree is searched, so repeated calls do not stack up panels.
        const std::vector<object*> under = find_descendants<object>(this);
        if (std::any_of(under.begin(), under.end(), [](const object* o) { return is_glass_top_panel(o); })) {
            return;
        }
        // A front reaches the top when its upper edge is less than 200 below the module's. With a
        // height of 23490 an edge at 23291 counts and one at 23290 does not.
        bool reaches_top = false;
        for (turning_door* door : collect_turning_doors_deep(this)) {
            reaches_top = reaches_top || door->get_position().y + door->get_height() > get_height() - 200;
        }
        for (variable_size_drawer* drawer : pellam_drawers_under(this)) {
            reaches_top = reaches_top || drawer->get_position().y + drawer->get_height() > get_height() - 200;
        }
        if (!reaches_top) {
            return;
        }
        // The panel is the line's own part class, filed where that part is built.
        object* made = create_object(qrv_pellam_commode_glass_top_panel);
        auto* panel = dynamic_cast<sized_object*>(made);
        if (!panel) {
            // An object of another type still belongs to this method and is freed here; if nothing
            // was created, deleting null does nothing.
            delete made;
            log_error("Pellam commode module \"" + get_id() + "\": no glass top panel class is filed; "
                      "the open commode gets none");
            return;
        }
        // The panel starts on top of the module, at its full height. Width and depth come from the
        // module, the thickness from the panel itself, and the placing rules may then adjust both
        // position and size.
        vector3<int> position(0, get_height(), 0);
        panel->adapt_placing_position(panel, position, this);
        panel->set_position(position);
        vector3<int> size(get_width(), panel->get_height(), get_depth());
        panel->adapt_placing_size(panel, size, this);
        panel->set_size(size);
        // The panel is added directly and not through do_add_object, so the shelf sizes are not
        // refreshed for it.
        add_child_object(panel);
    }
}

// ---- commode_side ----

template <class L> commode_side<L>::commode_side(translation_repository* repository) : module_side(repository)
{
    set_id("pellam_commode_side");
    take_line_policy(*this, L::policy());
}

template <class L> commode_side<L>::commode_side(const commode_side& other) = default;

template <class L> commode_side<L>::~commode_side() = default;

template <class L> bool commode_side<L>::accept(visitor& v, bool go_up)
{
    return accept_as<typename L::side, module_side>(static_cast<typename L::side&>(*this), v, go_up);
}

template <class L> std::string commode_side<L>::class_id() const
{
    return commode_line_traits<L>::side_type_id;
}

template <class L> void commode_side<L>::recalc_primitives()
{
    module_side::recalc_primitives();
    // The extra box is a wider target for picking: it reaches 200 past the side to the left and
    // right and 20 past it at front and back. A side 220 wide gets a box from -200 to 420.
    m_extra_box.set_size(vector3<double>(get_width() + 400, get_height(), get_depth() + 40));
    m_extra_box.set_position(vector3<double>(-200, 0, -20));
    set_need_prim_update();
}

template <class L> void commode_side<L>::do_publish(unsigned flags)
{
    module_side::do_publish(flags);
    add_primitive(&m_extra_box, CATEGORY_PICK_ONLY | CATEGORY_ALL_VIEWS, flags);
}

template <class L> std::string commode_side<L>::get_display_name() const
{
    return part_name(*this, "ODN_MODULE_SIDE");
}

// No handler is given for any point, so a side cannot be dragged through it.
template <class L> drag_handler* commode_side<L>::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

template <class L> object* commode_side<L>::place(const vector3<int>& position, const vector3<int>& size)
{
    object* result = module_side::place(position, size);
    // Moving or resizing a side changes the room for the module, so the commode lays out its
    // widths once the side has its new place. A side without a commode as direct parent is simply
    // placed.
    if (auto* c = dynamic_cast<typename L::interior*>(get_parent())) {
        c->layout_module_widths();
    }
    return result;
}

// ---- commode_top_plate ----

template <class L>
commode_top_plate<L>::commode_top_plate(translation_repository* repository) : interior_object(repository)
{
    set_id("pellam_commode_top_plate");
    // The plate moves only up and down and is resized only in width and depth; its thickness is
    // not open to resizing.
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    set_size(vector3<int>(5000, 250, 3800));
}

template <class L> commode_top_plate<L>::commode_top_plate(const commode_top_plate& other) = default;

template <class L> commode_top_plate<L>::~commode_top_plate() = default;

template <class L> std::string commode_top_plate<L>::class_id() const
{
    return commode_line_traits<L>::top_plate_type_id;
}

// Any position is accepted as it stands, and adapt_size does the same for sizes.
template <class L> bool commode_top_plate<L>::adapt_position(vector3<int>&, int)
{
    return true;
}

template <class L> bool commode_top_plate<L>::adapt_size(vector3<int>&)
{
    return true;
}

template <class L>
void commode_top_plate<L>::on_set_color(const refcount_ptr<object_color>& old_color,
                                        const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_plate_box, new_color, true);
}

template <class L> void commode_top_plate<L>::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    apply_color_to_primitive(&m_plate_box, get_color(), true);
}

template <class L> void commode_top_plate<L>::do_publish(unsigned flags)
{
    // An unlisted plate draws nothing but remains in its commode. That is how widen hides an
    // absorbed plate, and why split can show it again without building a new one.
    if (!is_listed()) {
        return;
    }
    interior_object::do_publish(flags);
    add_primitive(&m_plate_box, CATEGORY_ALL_VIEWS, flags);
}

template <class L> void commode_top_plate<L>::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_plate_box.set_size(vector3<double>(get_width(), get_height(), get_depth()));
    set_need_prim_update();
}

template <class L> std::string commode_top_plate<L>::get_display_name() const
{
    return part_name(*this, "ODN_TOP_PLATE");
}

// Only the glass plate of the same line can lie on the plate.
template <class L> bool commode_top_plate<L>::accept_object(object* o)
{
    return dynamic_cast<typename L::glass_plate*>(o) != nullptr;
}

template <class L>
void commode_top_plate<L>::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_object::on_set_size(old_size, new_size);
    const int inset = commode_line_traits<L>::glass_inset;
    // The glass keeps its thickness and the same inset on all four edges. With an inset of 100, a
    // plate of 5000 by 3800 gets a glass of 4800 by 3600. The sum must match the one in
    // adapt_placing_size of the glass plate.
    for (auto* glass : find_descendants<typename L::glass_plate>(this)) {
        glass->set_size(vector3<int>(get_width() - 2 * inset, glass->get_height(), get_depth() - 2 * inset));
    }
}

// Finds the commodes under this plate without any stored list: the plate's own commode, then each
// neighbour on side 1 whose first plate is unlisted. If A shows its plate and B and C hide theirs,
// A's plate covers all three; once C shows its own, only A and B. Outside a commode the result is
// empty.
template <class L> std::vector<typename L::interior*> commode_top_plate<L>::get_covered_interiors() const
{
    std::vector<interior_type*> covered;
    interior_type* c = commode_above<interior_type>(this);
    if (!c) {
        return covered;
    }
    covered.push_back(c);
    for (interior_type* n = c->find_neighbour_commode(1); n && covered.size() < 1000; n = n->find_neighbour_commode(1)) {
        const typename L::top_plate* plate = n->get_first_top_plate();
        // A neighbour already in the list also ends the run, so a closed ring of commodes is not
        // counted twice.
        if (!plate || plate->is_listed() || std::find(covered.begin(), covered.end(), n) != covered.end()) {
            break;
        }
        covered.push_back(n);
    }
    return covered;
}

template <class L> bool commode_top_plate<L>::can_widen(int side) const
{
    if constexpr (!L::pellam) {
        (void)side;
        return false;
    } else {
        const std::vector<interior_type*> covered = get_covered_interiors();
        if (covered.empty() || !is_listed() || (side != 0 && side != 1)) {
            return false;
        }
        // The comparison is made at the end of the covered run on the chosen side, not at the
        // plate's own commode.
        const interior_type* b = side == 1 ? covered.back() : covered.front();
        const interior_type* n = b->find_neighbour_commode(side);
        // Depth, height and top thickness must all be equal, as one plate has a single depth,
        // level and thickness.
        if (!n || n->get_depth() != b->get_depth() || n->get_height() != b->get_height() ||
            n->get_top_thickness() != b->get_top_thickness()) {
            return false;
        }
        const typename L::top_plate* r = n->get_listed_top_plate();
        if (!r || !r->is_listed()) {
            return false;
        }
        const auto* policy = dynamic_cast<const ::pellam_commode_info*>(get_interior_info());
        // The two widths together may equal the limit: without a Pellam policy, two plates of
        // 13950 make exactly 27900 and can still be joined.
        const int longest = policy ? policy->get_max_joined_top_length() : 27900;
        return r->get_width() + get_width() <= longest;
    }
}

// Joins this plate with the neighbour's on the given side. It does not compare the commodes'
// measures or the joined length, so can_widen has to be asked first.
template <class L> void commode_top_plate<L>::widen(int side)
{
    const std::vector<interior_type*> covered = get_covered_interiors();
    if (covered.empty() || !is_listed() || (side != 0 && side != 1)) {
        return;
    }
    interior_type* b = side == 1 ? covered.back() : covered.front();
    interior_type* n = b->find_neighbour_commode(side);
    typename L::top_plate* r = n ? n->get_listed_top_plate() : nullptr;
    // A neighbour whose listed plate is this very plate is already covered, and a plate cannot
    // absorb itself.
    if (!r || r == this) {
        return;
    }
    // The plate nearer side 0 always survives, because get_covered_interiors looks for hidden
    // plates towards side 1 only. After a widening to side 0 this plate is therefore the hidden
    // one.
    typename L::top_plate* survivor = side == 1 ? &self() : r;
    typename L::top_plate* absorbed = side == 1 ? r : &self();
    // The absorbed plate's far corner, seen from the survivor, gives the new width. If the
    // survivor is 5000 wide and the other starts at 5000 and is 4000 wide, x is 9000. It has to be
    // read before the absorbed plate's width is reset below.
    const vector3<int> far = transform_coords(absorbed->get_size(), absorbed, survivor);
    survivor->set_width(far.x);
    survivor->set_listed(true);
    // The absorbed plate goes back to the width of its own commode, so it does not keep a joined
    // width from an earlier widening.
    if (const interior_type* own = commode_above<interior_type>(absorbed)) {
        absorbed->set_width(own->get_width());
    }
    absorbed->set_listed(false);
    // Glass on a hidden plate is removed; the survivor keeps its own.
    delete_collected(*absorbed, find_descendants<typename L::glass_plate>(absorbed),
                     [](object& parent, object& glass) {
                         glass.mark_for_delete(true);
                         parent.delete_child(&glass);
                     });
    survivor->set_need_prim_update();
    absorbed->set_need_prim_update();
}

template <class L> bool commode_top_plate<L>::is_widened() const
{
    if constexpr (!L::pellam) {
        return false;
    } else {
        return get_covered_interiors().size() >= 2;
    }
}

template <class L> void commode_top_plate<L>::split()
{
    // The run and the glass plates are read before the loop. As soon as a plate is listed again it
    // ends the run, so asking later would find fewer commodes.
    const std::vector<interior_type*> covered = get_covered_interiors();
    const std::vector<typename L::glass_plate*> glasses = find_descendants<typename L::glass_plate>(this);
    for (interior_type* c : covered) {
        for (typename L::top_plate* plate : find_descendants<typename L::top_plate>(c)) {
            // Each plate gets its commode's width before any glass is copied, because the glass
            // takes its size from the plate.
            plate->set_width(c->get_width());
            plate->set_listed(true);
            // The plates take over the colour of the joined plate, so the row looks the same after
            // the split. An unset colour is not passed on.
            if (get_color()) {
                plate->set_color(get_color());
            }
            plate->set_need_prim_update();
            // This plate still has its original glass; only the other plates need copies.
            if (plate == this) {
                continue;
            }
            for (const auto* glass : glasses) {
                auto* copy = dynamic_cast<typename L::glass_plate*>(glass->clone());
                if (!copy) {
                    continue;
                }
                plate->add_object(copy);
                // The copy lies on its own plate, at its size.
                vector3<int> position = copy->get_position();
                copy->adapt_placing_position(copy, position, plate);
                copy->set_position(position);
                vector3<int> size = copy->get_size();
                copy->adapt_placing_size(copy, size, plate);
                copy->set_size(size);
            }
        }
    }
}

// ---- commode_glass_plate ----

template <class L>
commode_glass_plate<L>::commode_glass_plate(translation_repository* repository) : interior_object(repository)
{
    set_id(commode_line_traits<L>::glass_plate_object_id);
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    m_glass_box.set_name(commode_line_traits<L>::glass_plate_object_id);
    set_size(vector3<int>(3800, 40, 3800));
    set_default_color("DEFAULT_LACQUERED_GLASS");
}

template <class L> commode_glass_plate<L>::commode_glass_plate(const commode_glass_plate& other) = default;

template <class L> commode_glass_plate<L>::~commode_glass_plate() = default;

template <class L> std::string commode_glass_plate<L>::class_id() const
{
    return commode_line_traits<L>::glass_plate_type_id;
}

// Says whether a colour belongs to the line's glass group and never swaps it for another. An unset
// colour or a missing group is refused.
template <class L> bool commode_glass_plate<L>::adapt_color(refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> group = cached_color_group(commode_line_traits<L>::glass_color_group);
    return group && color && group->contains_color(color);
}

template <class L>
void commode_glass_plate<L>::on_set_color(const refcount_ptr<object_color>& old_color,
                                          const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_glass_box, new_color, true);
}

template <class L> void commode_glass_plate<L>::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    apply_color_to_primitive(&m_glass_box, get_color(), true);
}

template <class L> void commode_glass_plate<L>::do_publish(unsigned flags)
{
    add_primitive(&m_glass_box, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_extra_box, CATEGORY_PICK_ONLY | CATEGORY_ALL_VIEWS, flags);
}

template <class L> void commode_glass_plate<L>::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_glass_box.set_size(vector3<double>(get_width(), get_height(), get_depth()));
    m_glass_box.set_position(vector3<double>(0, 0, 0));
    // The glass is only 40 thick by default, so a box 200 high on top of it gives picking more to
    // hit; at that thickness it spans 40 to 240.
    m_extra_box.set_size(vector3<double>(get_width(), 200, get_depth()));
    m_extra_box.set_position(vector3<double>(0, get_height(), 0));
    set_need_prim_update();
}

template <class L> std::string commode_glass_plate<L>::get_display_name() const
{
    return part_name(*this, "ODN_GLASS_TOP_PANEL");
}

template <class L> int commode_glass_plate<L>::get_depth_type() const
{
    const interior_info* policy = get_interior_info();
    int snapped = get_depth();
    // The depth is asked for again on failure, since a failed snap may have left something else in
    // the variable.
    if (policy && policy->snap_position(get_depth(), snapped)) {
        return snapped;
    }
    return get_depth();
}

// Puts the glass on the upper face of the top plate, moved in by the inset from the left and the
// back. For any other reference the position is left untouched.
template <class L>
bool commode_glass_plate<L>::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* plate = dynamic_cast<const typename L::top_plate*>(reference);
    if (!plate) {
        return false;
    }
    const int inset = commode_line_traits<L>::glass_inset;
    position = vector3<int>(inset, plate->get_height(), inset);
    return true;
}

template <class L>
bool commode_glass_plate<L>::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* plate = dynamic_cast<const typename L::top_plate*>(reference);
    if (!plate) {
        // Unlike the position, the size is changed even when false is returned: the glass falls
        // back to 4100 by 4000 with its own thickness.
        size = vector3<int>(4100, get_height(), 4000);
        return false;
    }
    const int inset = commode_line_traits<L>::glass_inset;
    size = vector3<int>(plate->get_width() - 2 * inset, get_height(), plate->get_depth() - 2 * inset);
    return true;
}

// ---- The leaves ----

object* dalent_commode_module::do_clone() const
{
    // Each leaf copies itself through its own copy constructor, so a clone has the full leaf type
    // and not just the template's part of it.
    return new dalent_commode_module(*this);
}

object* pellam_commode_module::do_clone() const
{
    return new pellam_commode_module(*this);
}

// Pellam modules use a resizer of their own type. It is built on the first call, shared by all of
// them and pointed at the asking module each time, so the rule about using it at once holds here
// too.
module_resize_visitor* pellam_commode_module::get_resize_visitor()
{
    static pellam_commode_module_resize_visitor resizer;
    resizer.set_module(this);
    return &resizer;
}

object* dalent_commode_side::do_clone() const
{
    return new dalent_commode_side(*this);
}

object* pellam_commode_side::do_clone() const
{
    return new pellam_commode_side(*this);
}

object* dalent_commode_top_plate::do_clone() const
{
    return new dalent_commode_top_plate(*this);
}

// The plates name their leaf class here, so they need no downward cast such as the one in the
// accept of the module and the side.
bool dalent_commode_top_plate::accept(visitor& v, bool go_up)
{
    return accept_as<dalent_commode_top_plate, interior_object>(*this, v, go_up);
}

object* pellam_commode_top_plate::do_clone() const
{
    return new pellam_commode_top_plate(*this);
}

bool pellam_commode_top_plate::accept(visitor& v, bool go_up)
{
    return accept_as<pellam_commode_top_plate, interior_object>(*this, v, go_up);
}

object* dalent_commode_glass_plate::do_clone() const
{
    return new dalent_commode_glass_plate(*this);
}

bool dalent_commode_glass_plate::accept(visitor& v, bool go_up)
{
    return accept_as<dalent_commode_glass_plate, interior_object>(*this, v, go_up);
}

object* pellam_commode_glass_plate::do_clone() const
{
    return new pellam_commode_glass_plate(*this);
}

bool pellam_commode_glass_plate::accept(visitor& v, bool go_up)
{
    return accept_as<pellam_commode_glass_plate, interior_object>(*this, v, go_up);
}

// The members are defined in a source file and not in a header, so other sources can link only
// against the versions built here. A further line would need its own four entries.
template class commode_module<dalent_commode_line>;
template class commode_module<pellam_commode_line>;
template class commode_side<dalent_commode_line>;
template class commode_side<pellam_commode_line>;
template class commode_top_plate<dalent_commode_line>;
template class commode_top_plate<pellam_commode_line>;
template class commode_glass_plate<dalent_commode_line>;
template class commode_glass_plate<pellam_commode_line>;

} // namespace zel
