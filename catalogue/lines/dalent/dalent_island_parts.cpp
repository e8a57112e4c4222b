// The modules, side, top plate and glass plates of the Dalent islands.
#include "catalogue/lines/dalent/dalent_island_line.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/translation_repository.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/dalent/dalent_drawer.h"
#include "catalogue/lines/common/line_module_parts.h"
#include "catalogue/part_base/interior_object.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace zel {

namespace dalent_island_parts_detail {

// One resize visitor serves the modules here. Being local to the function, it is made on first
// use; it starts out empty, is filled by get_resize_visitor() and emptied again by
// release_dalent_island_statics().
std::unique_ptr<walled_module_resize_visitor>& resize_visitor()
{
    static std::unique_ptr<walled_module_resize_visitor> visitor;
    return visitor;
}

// The centre board between the two rows: 220 thick on the middle plane.
constexpr int centre_board_thickness = 220;
// The up module's fixed shelf stands this far below the module's top.
constexpr int fixed_shelf_drop = 2260;
// The glass plate on an in island's top stays 1 mm in from each edge.
constexpr int top_glass_inset = 10;
// The up glass plates' thickness and how far they stay from the middle plane.
constexpr int up_glass_thickness = 100;
// Placing and sizing of an up glass plate both use this gap: the plate starts here and its depth
// is shortened by the same amount, so the two must change together.
constexpr int up_glass_middle_gap = 900;

// The type is tested along with the channel and the id, since dalent_island_module::on_message()
// casts the message statically once this has answered true. An empty message answers false.
bool is_colour_change_of(const refcount_ptr<object_message>& message, const std::string& channel)
{
    return channel == MSG_CHANNEL_OBJECT_PROPERTIES && message && message->get_msg_id() == MSG_ID_COLOR_CHANGED &&
           dynamic_cast<const color_change_message*>(message.get());
}

} // namespace dalent_island_parts_detail

using namespace dalent_island_parts_detail;
using namespace island_rows;

// ---- dalent_island_module ----

dalent_island_module::dalent_island_module(translation_repository* repository)
    : line_module_parts<walled_module>(repository)
{
    start_module("island_Module");
}

// Called from the base constructor and again from the constructors of the in and up modules, so
// the second call replaces the id set by the first. A virtual call made during construction
// reaches only the override of the class under construction; hence the repeat in the derived
// constructor runs with that class's own overrides in force.
void dalent_island_module::start_module(const char* id)
{
    set_id(id);
    set_interior_info(dalent_island_line_policy());
    set_width(4620);
    set_height(9820);
    set_depth(4500);
    // Without a policy the module still gets its size, 462 x 982 x 450 mm, but no colour is set.
    if (const interior_info* policy = get_interior_info()) {
        if (refcount_ptr<object_color> color = policy->get_default_color()) {
            set_color(color);
        }
    }
}

object* dalent_island_module::do_clone() const
{
    return new dalent_island_module(*this);
}

bool dalent_island_module::accept(visitor& v, bool go_up)
{
    return accept_as<dalent_island_module, walled_module>(*this, v, go_up);
}

std::string dalent_island_module::class_id() const
{
    return "qrv_dalent_island_module";
}

drag_handler* dalent_island_module::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

// Both sides give the same answer, so the side index is ignored; 180 stands in when there is no
// policy. The x value is also the gap the two align methods leave between neighbouring modules.
vector3<int> dalent_island_module::get_inner_origin(int) const
{
    const interior_info* policy = get_interior_info();
    return {policy ? policy->get_side_thickness() : 180, 0, 0};
}

// The visitor is shared, and each call points it at the module asked. A pointer kept from an
// earlier call therefore works on whichever module asked last. It stays owned here, so the caller
// must not delete it.
module_resize_visitor* dalent_island_module::get_resize_visitor()
{
    auto& visitor = resize_visitor();
    if (!visitor) {
        visitor = std::make_unique<walled_module_resize_visitor>();
    }
    visitor->set_module(this);
    return visitor.get();
}

variable_size_drawer* dalent_island_module::create_variable_size_drawer()
{
    return new dalent_variable_size_drawer(get_repository());
}

shelf* dalent_island_module::create_shelf()
{
    shelf* s = new shelf(get_repository());
    // on_message() takes over a child's new colour only when the child carries this flag.
    s->set_flag(FLAG_LINK_COLOR_TO_PARENT);
    return s;
}

bool dalent_island_module::accept_object(object* o)
{
    return dynamic_cast<turning_door*>(o) || dynamic_cast<dalent_variable_size_drawer*>(o) ||
           dynamic_cast<shelf*>(o);
}

// The flag keeps a colouring that is under way from starting another one. on_message() tests the
// same flag, so children recoloured meanwhile do not send their colour back up into the module.
void dalent_island_module::on_set_color(const refcount_ptr<object_color>& old_color,
                                        const refcount_ptr<object_color>& new_color)
{
    walled_module::on_set_color(old_color, new_color);
    if (!get_flag(FLAG_COLORING_ALL)) {
        set_color_with_children(new_color, true, false);
    }
}

bool dalent_island_module::do_add_object(object* child, bool& handled)
{
    // A module standing alone, or in a parent that is no walled interior, has no heights to lay
    // out again; the sides are still marked when there is some parent.
    if (dynamic_cast<backpanel_base*>(child) && get_parent()) {
        if (auto* run = dynamic_cast<walled_interior*>(get_parent())) {
            run->update_heights();
        }
        // The marks are seen from the side, not from the module: the panel lies to the right of
        // the left side and to the left of the right side.
        if (module_side* left = get_left_side()) {
            left->set_backpanel_right(true);
        }
        if (module_side* right = get_right_side()) {
            right->set_backpanel_left(true);
        }
    }
    // Leaves the adding itself to the caller, for a back panel as for any other child.
    handled = false;
    return true;
}

bool dalent_island_module::delete_child(object* child)
{
    // The comparison comes before the deletion because the child may not be used afterwards. The
    // null test matters too: in a module without a back panel, a null child would otherwise
    // compare equal to it.
    if (child && child == get_back_panel()) {
        const bool deleted = walled_module::delete_child(child);
        // Heights and marks change only once the panel has really gone; a refused deletion leaves
        // the neighbours as they were.
        if (deleted) {
            if (auto* run = dynamic_cast<walled_interior*>(get_parent())) {
                run->update_heights();
            }
            if (module_side* left = get_left_side()) {
                left->set_backpanel_right(false);
            }
            if (module_side* right = get_right_side()) {
                right->set_backpanel_left(false);
            }
        }
        return deleted;
    }
    return walled_module::delete_child(child);
}

void dalent_island_module::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    if (!is_colour_change_of(message, channel)) {
        return;
    }
    const object* sender = message->get_sender();
    // Only a direct child that is linked by colour counts, and only while the module is not itself
    // handing out a colour.
    if (sender && sender->get_flag(FLAG_LINK_COLOR_TO_PARENT) && sender->get_parent() == this &&
        !get_flag(FLAG_COLORING_ALL)) {
        set_color(static_cast<const color_change_message*>(message.get())->get_new_value());
    }
}

// Turns a wished height into one on the line's raster. With a module height of 9820 and a
// thickness of 180 the limit is 9640: a wish of 9640 is refused at once, 9639 goes on to the
// policy.
bool dalent_island_module::snap_part_height(int& height, int part_kind) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return false;
    }
    const int limit = get_height() - policy->get_default_thickness(nullptr, this);
    if (height >= limit) {
        return false;
    }
    int snapped = height;
    // The policy works on a copy, so a refusal up to this point leaves the caller's height
    // untouched.
    if (!policy->snap_part_position(height, snapped, 0, limit, this, part_kind)) {
        return false;
    }
    // The offset comes off after snapping and may push a low part below zero. The answer is then
    // false although height has already been overwritten, so a caller must test the result before
    // using the height.
    height = snapped - policy->get_raster_offset(nullptr, this);
    return height >= 0;
}

// Places this module one side thickness beyond its left neighbour and links the two both ways. The
// depth position stays this module's own. A null neighbour changes nothing, not even an existing
// link.
void dalent_island_module::align_to_left_neighbour(module* left)
{
    if (!left) {
        return;
    }
    vector3<int> p = left->get_position();
    p.y += get_inner_origin(0).y - left->get_inner_origin(0).y;
    p.z = get_position().z;
    // The neighbour's width counts here, since positions are measured from a module's origin. A
    // neighbour at x 180 with width 4620 and sides of 180 puts this module at 180 + 4800 = 4980.
    // Turned by 180 degrees, a module runs towards smaller x, so the gap is subtracted: 9780 -
    // 4800 = 4980.
    const int gap = left->get_width() + get_inner_origin(0).x;
    p.x += get_rotation() == 180.0 ? -gap : gap;
    set_position(p);
    left->set_right_module(this);
    set_left_module(left);
}

void dalent_island_module::align_to_right_neighbour(module* right)
{
    if (!right) {
        return;
    }
    vector3<int> p = right->get_position();
    p.y += get_inner_origin(0).y - right->get_inner_origin(0).y;
    // Unlike the left alignment, this one takes its depth position from the neighbour.
    p.z += get_inner_origin(0).z - right->get_inner_origin(0).z;
    // This module's own width counts here, as it lies between the two origins: a neighbour at 4980
    // puts an unturned module of 4620 at 4980 - 4800 = 180.
    const int gap = get_width() + get_inner_origin(0).x;
    p.x += get_rotation() == 180.0 ? gap : -gap;
    set_position(p);
    right->set_left_module(this);
    set_right_module(right);
}

// Tries a shelf at each multiple of the step below the limit, which is itself excluded. A step of
// 320 and a limit of 1000 give 320, 640 and 960. A height the module refuses is skipped and the
// loop goes on.
void dalent_island_module::fill_shelves(int limit)
{
    const interior_info* policy = get_interior_info();
    const int step = policy ? policy->get_raster_step() : 0;
    // A step of zero would keep the loop below from ending; no policy counts as step zero.
    if (step <= 0) {
        return;
    }
    // The prototype is only measured and cloned and is freed on return. A clone belongs to the
    // module once it has settled in; until then it is this method's to delete.
    std::unique_ptr<shelf> prototype(create_shelf());
    for (int y = step; y < limit; y += step) {
        auto* s = dynamic_cast<shelf*>(prototype->clone());
        const vector3<int> size(get_width(), prototype->get_height(), get_depth());
        if (!settle_in(*this, s, vector3<int>(0, y, 0), size)) {
            delete s;
            continue;
        }
        s->place(vector3<int>(0, y, 0), size);
    }
}

// Takes the limit from the module's own height and ignores all three arguments. The children are
// cleared first, so the new shelves do not have to settle among old parts.
void dalent_island_module::rebuild_filling(int, bool, bool)
{
    clear_child_objects();
    fill_shelves(get_height());
}

void dalent_island_module::clear_filling()
{
    if (!get_interior_info()) {
        return;
    }
    // Ids are gathered first because deleting alters the child list being walked. Each id is then
    // looked up afresh, so a child that disappeared along with an earlier one is simply not found.
    std::vector<std::string> ids;
    for (object* child : get_child_objects()) {
        if (!dynamic_cast<backpanel_base*>(child) && !dynamic_cast<plinth*>(child) && !dynamic_cast<shelf*>(child)) {
            ids.push_back(child->get_id());
        }
    }
    for (const std::string& id : ids) {
        for (object* child : get_child_objects()) {
            if (child->get_id() == id) {
                delete_child(child);
                // The list has changed after the deletion, so the loop must not take another step.
                // The first child with the id is the one that goes, which relies on ids being
                // distinct within the module.
                break;
            }
        }
    }
}

// Works in stages that build on each other: the drawers' marks are cleared, each shelf is compared
// with the front edges of the onlaying drawers, edges still open get a construction shelf, and
// last the shelves lying behind two fronts are thinned out. The marks set in the second stage
// decide what the third one creates.
void dalent_island_module::update_shelf_flags()
{
    // Copies of the pointers, because shelves are added and deleted below. Shelves made by this
    // run are not in the list, which is why they are tracked separately by created.
    std::vector<variable_size_drawer*> drawers;
    std::vector<shelf*> shelves;
    for (object* child : get_child_objects()) {
        if (auto* d = dynamic_cast<variable_size_drawer*>(child)) {
            drawers.push_back(d);
        } else if (auto* s = dynamic_cast<shelf*>(child)) {
            shelves.push_back(s);
        }
    }
    for (variable_size_drawer* d : drawers) {
        d->remove_flag("FLAG_SHELF_BELOW");
        d->remove_flag("FLAG_SHELF_ABOVE");
    }
    std::vector<shelf*> between;
    for (shelf* s : shelves) {
        // The earlier state is kept so that a shelf is adapted again only when its mark really
        // changes.
        const bool had = s->get_flag("FLAG_BEHIND_DRAWER_BOTTOM");
        const extent se = extent_of(*s);
        bool under = false;
        bool over = false;
        for (variable_size_drawer* d : drawers) {
            if (!d->is_onlaying()) {
                continue;
            }
            const extent de = extent_of(*d);
            if (!x_ranges_meet(de, se)) {
                continue;
            }
            // The front reaches beyond the drawer body, by at most 90 at the bottom and without a
            // cap at the top. A drawer bottom at 3200 with an overlap of 120 puts the edge at
            // 3110; a shelf from 3040 to 3220 lies behind it. An edge exactly level with a shelf's
            // face does not count.
            const int front_bottom = de.bottom - std::min(d->get_front_overlap(3), 90);
            const int front_top = de.top + d->get_front_overlap(2);
            if (se.bottom < front_bottom && front_bottom < se.top) {
                d->set_flag("FLAG_SHELF_BELOW");
                under = true;
            }
            if (se.bottom < front_top && front_top < se.top) {
                d->set_flag("FLAG_SHELF_ABOVE");
                over = true;
            }
        }
        // Such a shelf is only put aside, with its mark left as it was; whether it stays is
        // settled at the end.
        if (under && over) {
            between.push_back(s);
        } else if (under && !had) {
            s->set_flag("FLAG_BEHIND_DRAWER_BOTTOM");
            s->readapt_in_parent();
        } else if (!under && had) {
            s->remove_flag("FLAG_BEHIND_DRAWER_BOTTOM");
            s->readapt_in_parent();
        }
    }
    const interior_info* policy = get_interior_info();
    const int raster_offset = policy ? policy->get_raster_offset(nullptr, this) : 0;
    const int height = get_height();
    bool created = false;
    // Makes a construction shelf near the point given. The point is only a request: the shelf
    // adapts its position first and then its size, which starts from zero, and is added to the
    // module last.
    auto add_shelf = [this, &created](const vector3<int>& at) {
        shelf* s = create_shelf();
        vector3<int> position = at;
        vector3<int> size(0, 0, 0);
        s->adapt_placing_position(s, position, this);
        s->set_position(position);
        s->adapt_placing_size(s, size, this);
        s->set_size(size);
        s->set_shelf_type(1);
        add_object(s);
        created = true;
    };
    for (variable_size_drawer* d : drawers) {
        // Pull-out shelves and drawers that are not onlaying get no construction shelf of their
        // own, yet they still count as neighbours in the inner loop.
        if (dynamic_cast<variable_size_pullshelf*>(d) || !d->is_onlaying()) {
            continue;
        }
        const extent de = extent_of(*d);
        // The zone reaches 32 mm beyond the drawer at both ends. Near the module's ends an edge
        // counts as covered without a shelf: at the bottom when the drawer starts below 720, at
        // the top, in a module 9820 high, when it ends above 9340.
        const int zone_bottom = de.bottom - 320;
        const int zone_top = de.top + 320;
        bool below = d->get_flag("FLAG_SHELF_BELOW") || zone_bottom < 400;
        bool above = d->get_flag("FLAG_SHELF_ABOVE") || height - 160 < zone_top;
        const bool rack = dynamic_cast<pants_drawer_rack*>(d) != nullptr;
        if (!below || !above) {
            for (variable_size_drawer* e : drawers) {
                if (e == d) {
                    continue;
                }
                const extent ee = extent_of(*e);
                if (!x_ranges_meet(ee, de)) {
                    continue;
                }
                if (zone_bottom < ee.top && ee.top < zone_top) {
                    below = true;
                }
                // Another drawer's edge within the zone closes this one, except that a rack above
                // does not. A rack asks for no shelf below itself either, so the shelf between the
                // two comes from the lower drawer.
                if (zone_bottom < ee.bottom && ee.bottom < zone_top && !dynamic_cast<pants_drawer_rack*>(e)) {
                    above = true;
                }
            }
        }
        if (!above) {
            // The request is made from the drawer's upper right corner at its far depth, the one
            // further down from its lower left corner at its own z. For a drawer bottom at 3200
            // the lower shelf is asked for at 3040.
            add_shelf(vector3<int>(de.right, de.top - raster_offset - 20, d->get_position().z + d->get_depth()));
        }
        if (!below && !rack) {
            add_shelf(vector3<int>(de.left, de.bottom - 160, d->get_position().z));
        }
    }
    // If other shelves remain or new ones were made, everything put aside can go: with three
    // shelves of which two lie behind two fronts, both are deleted. With no shelves at all and
    // none created, the method runs on and the loops find nothing.
    if (between.size() != shelves.size() || created) {
        for (shelf* s : between) {
            delete_child(s);
        }
        return;
    }
    // Every shelf lies between two fronts: the one nearest half the height stays.
    shelf* kept = nullptr;
    // In a module 9820 high, half is 4910; of shelves at 3200 and 6400 the second stays, being
    // 1490 away rather than 1710. On a tie the one earlier in child order stays.
    for (shelf* s : between) {
        const int off = std::abs(s->get_position().y - height / 2);
        if (!kept || off < std::abs(kept->get_position().y - height / 2)) {
            kept = s;
        }
    }
    for (shelf* s : between) {
        if (s != kept) {
            delete_child(s);
        }
    }
}

// ---- dalent_island_in_module ----

dalent_island_in_module::dalent_island_in_module(translation_repository* repository)
    : dalent_island_module(repository)
{
    start_module("island_in_module");
}

object* dalent_island_in_module::do_clone() const
{
    return new dalent_island_in_module(*this);
}

bool dalent_island_in_module::accept(visitor& v, bool go_up)
{
    return accept_as<dalent_island_in_module, dalent_island_module>(*this, v, go_up);
}

std::string dalent_island_in_module::class_id() const
{
    return "qrv_dalent_island_in_module";
}

// A module 9820 high with a thickness of 180 has its top level at 9640. The same policy value
// shortens the centre board in recalc_primitives().
std::pair<bool, int> dalent_island_in_module::get_top_level() const
{
    const interior_info* policy = get_interior_info();
    return {true, get_height() - (policy ? policy->get_default_thickness(nullptr, nullptr) : 180)};
}

void dalent_island_in_module::recalc_primitives()
{
    const interior_info* policy = get_interior_info();
    const int allowance = policy ? policy->get_default_thickness(nullptr, nullptr) : 180;
    m_centre_board.set_size(vector3<double>(get_width(), get_height() - allowance, centre_board_thickness));
    // Half the board's thickness back from the module's z of zero, so the board spans -110 to 110.
    // This offset has to follow if centre_board_thickness changes.
    m_centre_board.set_position(vector3<double>(0, 220, -110));
    set_need_prim_update();
}

// The module must be read first: only then does get_color() answer the colour from the design.
void dalent_island_in_module::on_xml_read(const version& application, const version& collection)
{
    dalent_island_module::on_xml_read(application, collection);
    apply_color_to_primitive(&m_centre_board, get_color(), true);
}

void dalent_island_in_module::do_publish(unsigned flags)
{
    dalent_island_module::do_publish(flags);
    add_primitive(&m_centre_board, CATEGORY_ALL_VIEWS, flags);
}

// The board, the whole island and then this module's children take the colour. The island colours
// its modules in turn, which leads back here; its flag is then set and the round ends. A module
// outside an island, as during construction, colours just itself.
void dalent_island_in_module::on_set_color(const refcount_ptr<object_color>&,
                                           const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_centre_board, new_color, true);
    if (dalent_island_interior* island = find_dalent_island_interior(this);
        island && !island->get_flag(FLAG_COLORING_ALL)) {
        island->apply_color_to_children(new_color, false);
    }
    set_color_with_children(new_color, true, true);
}

// ---- dalent_island_up_module ----

dalent_island_up_module::dalent_island_up_module(translation_repository* repository)
    : dalent_island_module(repository)
{
    start_module("island_up_module");
}

object* dalent_island_up_module::do_clone() const
{
    return new dalent_island_up_module(*this);
}

bool dalent_island_up_module::accept(visitor& v, bool go_up)
{
    return accept_as<dalent_island_up_module, dalent_island_module>(*this, v, go_up);
}

std::string dalent_island_up_module::class_id() const
{
    return "qrv_dalent_island_up_module";
}

void dalent_island_up_module::recalc_primitives()
{
    // The height allowance is a plain 600 here and does not depend on the policy, so a module 9820
    // high gets a board of 9220.
    m_centre_board.set_size(vector3<double>(get_width(), get_height() - 600, centre_board_thickness));
    m_centre_board.set_position(vector3<double>(0, 220, -110));
    set_need_prim_update();
}

void dalent_island_up_module::on_xml_read(const version& application, const version& collection)
{
    dalent_island_module::on_xml_read(application, collection);
    apply_color_to_primitive(&m_centre_board, get_color(), true);
}

void dalent_island_up_module::do_publish(unsigned flags)
{
    dalent_island_module::do_publish(flags);
    add_primitive(&m_centre_board, CATEGORY_ALL_VIEWS, flags);
}

void dalent_island_up_module::on_set_color(const refcount_ptr<object_color>&,
                                           const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_centre_board, new_color, true);
    for (object* child : get_child_objects()) {
        // Shelves that already hold this very colour object are passed over. Together with the
        // same test in on_message(), this ends the exchange between a shelf and its module.
        if (auto* s = dynamic_cast<shelf*>(child); s && s->get_color().get() != new_color.get()) {
            s->set_color(new_color);
        }
    }
    if (dalent_island_interior* island = find_dalent_island_interior(this);
        island && !island->get_flag(FLAG_COLORING_ALL)) {
        island->apply_color_to_children(new_color, false);
    }
}

void dalent_island_up_module::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    if (!is_colour_change_of(message, channel)) {
        return;
    }
    const auto* s = dynamic_cast<const shelf*>(message->get_sender());
    // Unlike the base module, neither the link flag nor the parent is asked for: a shelf as sender
    // with a colour object other than the module's is enough.
    if (s && s->get_color() && s->get_color().get() != get_color().get()) {
        set_color(s->get_color());
    }
}

void dalent_island_up_module::calc_env_dependencies()
{
    dalent_island_module::calc_env_dependencies();
    update_listed_parts();
}

void dalent_island_up_module::update_listed_parts()
{
    // Collected anew on each call, so a shelf added or moved since the last call can become the
    // highest one.
    std::vector<shelf*> shelves;
    for (object* child : get_child_objects()) {
        if (auto* s = dynamic_cast<shelf*>(child)) {
            shelves.push_back(s);
        }
    }
    // The highest shelf stays drawn: it is only left out of the order (as D-3500).
    list_all_but_highest(shelves);
}

// The step shelves come first, the fixed one after them. With a step of 320 and a height of 9820
// the limit is 9180, so 8960 is the last height tried, and the fixed shelf is asked for at 9820 -
// 2260 = 7560. Without a policy there are no step shelves, but the fixed one is still tried.
void dalent_island_up_module::rebuild_filling(int, bool, bool)
{
    clear_child_objects();
    const interior_info* policy = get_interior_info();
    const int step = policy ? policy->get_raster_step() : 0;
    fill_shelves(get_height() - 2 * step);
    std::unique_ptr<shelf> prototype(create_shelf());
    auto* fixed = dynamic_cast<shelf*>(prototype->clone());
    const vector3<int> at(0, get_height() - fixed_shelf_drop, 0);
    const vector3<int> size(get_width(), prototype->get_height(), get_depth());
    if (settle_in(*this, fixed, at, size)) {
        fixed->place(at, size);
        // Marked only after it has settled in and been placed; from then on it is neither to be
        // deleted nor dragged.
        fixed->set_flag(FLAG_NO_DELETE);
        fixed->set_flag(FLAG_NO_DRAG);
    } else {
        delete fixed;
    }
}

// Pointers handed out by get_resize_visitor() are dead after this. A later call there builds a new
// visitor.
void release_dalent_island_statics()
{
    resize_visitor().reset();
}

// ---- dalent_island_side ----

dalent_island_side::dalent_island_side(translation_repository* repository) : island_side(repository)
{
    set_id("island_side");
    take_line_policy(*this, dalent_island_line_policy());
}

object* dalent_island_side::do_clone() const
{
    return new dalent_island_side(*this);
}

bool dalent_island_side::accept(visitor& v, bool go_up)
{
    return accept_as<dalent_island_side, island_side>(*this, v, go_up);
}

std::string dalent_island_side::class_id() const
{
    return "qrv_dalent_island_side";
}

void dalent_island_side::on_set_color(const refcount_ptr<object_color>& old_color,
                                      const refcount_ptr<object_color>& new_color)
{
    island_side::on_set_color(old_color, new_color);
    // The side's colour spreads to the whole island unless the island is the one handing it out. A
    // side not yet in an island keeps the colour to itself.
    if (dalent_island_interior* island = find_dalent_island_interior(this);
        island && !island->get_flag(FLAG_COLORING_ALL)) {
        island->apply_color_to_children(new_color, false);
    }
}

// Follows the walled interior it stands in, whatever the sign of that interior's height; without
// one the height becomes 0. In an island 9820 high a side between two modules gets 9640. A policy
// of another kind takes nothing off.
void dalent_island_side::update_height()
{
    const auto* run = dynamic_cast<const walled_interior*>(get_parent());
    int height = 0;
    if (run) {
        const auto* island_policy = dynamic_cast<const dalent_island_info*>(get_interior_info());
        height = std::abs(run->get_height()) - (island_policy ? island_policy->get_inner_side_value(this) : 0);
    }
    // Set only on a real change, so repeated calls do not resize the side again.
    if (get_height() != height) {
        set_height(height);
    }
}

// ---- dalent_island_top ----

dalent_island_top::dalent_island_top(translation_repository* repository) : island_plate(repository)
{
    set_id("island_top");
}

object* dalent_island_top::do_clone() const
{
    return new dalent_island_top(*this);
}

bool dalent_island_top::accept(visitor& v, bool go_up)
{
    return accept_as<dalent_island_top, island_plate>(*this, v, go_up);
}

std::string dalent_island_top::class_id() const
{
    return "qrv_dalent_island_top";
}

void dalent_island_top::on_set_color(const refcount_ptr<object_color>& old_color,
                                     const refcount_ptr<object_color>& new_color)
{
    island_plate::on_set_color(old_color, new_color);
    if (dalent_island_interior* island = find_dalent_island_interior(this);
        island && !island->get_flag(FLAG_COLORING_ALL)) {
        island->apply_color_to_children(new_color, false);
    }
}

std::string dalent_island_top::get_extra_text() const
{
    // The two extension settings live in the in island, not in the plate, so a top with any other
    // parent has no text.
    const auto* island = dynamic_cast<const dalent_island_in_interior*>(get_parent());
    if (!island) {
        return std::string();
    }
    return island_rows::top_edges_text(*this, island->is_top_extended_front(), island->is_top_extended_back());
}

bool dalent_island_top::accept_object(object* o)
{
    return dynamic_cast<dalent_island_in_glass_plate*>(o) != nullptr;
}

void dalent_island_top::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    // The plate's own handling comes first; the glass plates are then fitted to the top as it
    // stands after the resize.
    island_plate::on_set_size(old_size, new_size);
    for (dalent_island_in_glass_plate* glass : collect_dalent_island_in_glass_plates(this)) {
        island_rows::fit_on_top(*glass, this);
    }
}

// ---- dalent_island_in_glass_plate ----

dalent_island_in_glass_plate::dalent_island_in_glass_plate(translation_repository* repository)
    : island_glass_top(repository, "island_in_glass_plate", "ALLOWED_DALENT_TOP_GLASS_PLATE")
{
}

object* dalent_island_in_glass_plate::do_clone() const
{
    return new dalent_island_in_glass_plate(*this);
}

bool dalent_island_in_glass_plate::accept(visitor& v, bool go_up)
{
    return accept_as<dalent_island_in_glass_plate, island_glass_top>(*this, v, go_up);
}

std::string dalent_island_in_glass_plate::class_id() const
{
    return "qrv_dalent_island_in_glass_plate";
}

// A null reference, or one that is not a Dalent top, reaches the helper as null. The inset must be
// the same here and in adapt_placing_size(), or the glass would not sit evenly between the edges.
bool dalent_island_in_glass_plate::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    return position_on_top(dynamic_cast<const dalent_island_top*>(reference), top_glass_inset, position);
}

bool dalent_island_in_glass_plate::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    return size_on_top(dynamic_cast<const dalent_island_top*>(reference), top_glass_inset, size);
}

// ---- dalent_island_up_glass_plate ----

dalent_island_up_glass_plate::dalent_island_up_glass_plate(translation_repository* repository)
    : island_plate(repository)
{
    set_id("island_up_glass_plate");
    set_default_color("qrv_dalent_island_up_glass_plate");
}

object* dalent_island_up_glass_plate::do_clone() const
{
    return new dalent_island_up_glass_plate(*this);
}

bool dalent_island_up_glass_plate::accept(visitor& v, bool go_up)
{
    return accept_as<dalent_island_up_glass_plate, island_plate>(*this, v, go_up);
}

std::string dalent_island_up_glass_plate::class_id() const
{
    return "qrv_dalent_island_up_glass_plate";
}

// Only judges the colour and leaves it unchanged. No colour, or a group that cannot be had, counts
// as refused.
bool dalent_island_up_glass_plate::adapt_color(refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> group = cached_color_group("ALLOWED_VELMO_UP_GLASS_PLATE");
    return group && color && group->contains_color(color);
}

// Inside an island the plate answers with the island's width type, and on its own with its plain
// width.
int dalent_island_up_glass_plate::get_width_type() const
{
    const dalent_island_interior* island = find_dalent_island_interior(this);
    return island ? island->get_width_type() : get_width();
}

// Chooses the half from the requested z before overwriting it, and also turns the plate. With a
// width of 9960, a depth of 9000 and sides of 180, a z of 6000 gives x 180, z 5400 and no
// rotation; a z of 4500, exactly the middle, falls to the other half with x 9780 and z 3600.
bool dalent_island_up_glass_plate::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                          object* reference)
{
    const auto* island = dynamic_cast<const dalent_island_up_interior*>(reference);
    if (!island) {
        return false;
    }
    const interior_info* policy = island->get_interior_info();
    const int t = policy ? policy->get_side_thickness() : 180;
    const int half = island->get_depth() / 2;
    // The rotation goes to the object being placed, or to this plate when none is handed in.
    sized_object& o = placed ? *placed : *this;
    position.y = island->get_height() - up_glass_thickness;
    if (half < position.z) {
        position.x = t;
        position.z = half + up_glass_middle_gap;
        o.set_rotation(0.0);
    } else {
        // A plate turned by 180 degrees extends from its origin towards smaller x and z, so it
        // starts at the far side.
        position.x = island->get_width() - t;
        position.z = half - up_glass_middle_gap;
        o.set_rotation(180.0);
    }
    return true;
}

bool dalent_island_up_glass_plate::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* island = dynamic_cast<const dalent_island_up_interior*>(reference);
    if (!island) {
        // Although the answer is a refusal, the caller still receives a usable size for a plate
        // without an island.
        size = vector3<int>(8000, up_glass_thickness, 3750);
        return false;
    }
    const interior_info* policy = island->get_interior_info();
    const int t = policy ? policy->get_side_thickness() : 180;
    const int projection = policy ? policy->get_glass_plate_inset(island) : 0;
    // Matches the positions above. A width of 9960 with sides of 180 gives 9600, reaching from 180
    // to 9780. A depth of 9000 with an inset of 40 gives 4500 - 40 - 900 = 3560, so a plate
    // starting at 5400 ends at 8960, 40 short of the island's edge.
    size = vector3<int>(island->get_width() - 2 * t, up_glass_thickness,
                        island->get_depth() / 2 - projection - up_glass_middle_gap);
    return true;
}

} // namespace zel
