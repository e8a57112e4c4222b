// The modules, sides, top plate, glass plates and drawer of the Velmo islands.
#include "catalogue/lines/velmo/velmo_line.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/turning_doors/halvo_deluxe_door.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace zel {

namespace velmo_parts_detail {

const interior_info* velmo_in_line()
{
    return find_interior_info("velmo_in");
}

const interior_info* velmo_up_line()
{
    return find_interior_info("velmo_up");
}

// One visitor serves every Velmo module. It is built on first use and destroyed by
// release_velmo_statics.
std::unique_ptr<walled_module_resize_visitor>& resize_visitor()
{
    static std::unique_ptr<walled_module_resize_visitor> visitor;
    return visitor;
}

// Rotations within 0.1 degree of 0 or of 360 count as unturned, so a full turn is not taken for a
// back-row module: 180 answers true, 0 and 359.95 answer false.
bool turned(const object& o)
{
    return std::abs(o.get_rotation()) > 0.1 && std::abs(o.get_rotation() - 360.0) > 0.1;
}

} // namespace velmo_parts_detail

using namespace velmo_parts_detail;
using namespace island_rows;

// ---- velmo_module ----

velmo_module::velmo_module(translation_repository* repository) : line_module_parts<walled_module>(repository)
{
    set_id("velmo_Module");
    set_interior_info(velmo_in_line());
    set_width(4620);
    set_height(9820);
    set_depth(4500);
    // The policy and its default colour may both be missing. The module then keeps the fixed size
    // set above and takes no colour here.
    if (const interior_info* policy = get_interior_info()) {
        if (refcount_ptr<object_color> color = policy->get_default_color()) {
            set_color(color);
        }
    }
}

velmo_module::velmo_module(const velmo_module& other) : line_module_parts<walled_module>(other)
{
    listen_to_children();
}

object* velmo_module::do_clone() const
{
    return new velmo_module(*this);
}

bool velmo_module::accept(visitor& v, bool go_up)
{
    return accept_as<velmo_module, walled_module>(*this, v, go_up);
}

std::string velmo_module::class_id() const
{
    return "qrv_velmo_module";
}

drag_handler* velmo_module::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

vector3<int> velmo_module::get_inner_origin(int) const
{
    const interior_info* policy = get_interior_info();
    // The inner origin lies one side thickness in from the neighbour, for both sides alike. The
    // align methods below use this x as the gap between two modules, so a changed value moves
    // whole rows.
    return {policy ? policy->get_side_thickness() : 220, 0, 0};
}

module_resize_visitor* velmo_module::get_resize_visitor()
{
    auto& visitor = resize_visitor();
    if (!visitor) {
        visitor = std::make_unique<walled_module_resize_visitor>();
    }
    // The shared visitor is bound to this module at each request. A visitor obtained earlier for
    // another module is the same object and works on this one from now on, so it must not be kept
    // across calls.
    visitor->set_module(this);
    return visitor.get();
}

variable_size_drawer* velmo_module::create_variable_size_drawer()
{
    return new velmo_drawer(get_repository());
}

bool velmo_module::accept_object(object* o)
{
    // Doors are decided here alone: a Halvo Deluxe door is itself a turning_door, so it has to be
    // sorted out before the general yes.
    if (dynamic_cast<turning_door*>(o)) {
        return !dynamic_cast<turning_door_halvo_deluxe*>(o);
    }
    return dynamic_cast<velmo_drawer*>(o) || dynamic_cast<shelf*>(o);
}

// Prepares a new child but does not insert it: handled is set to false and the answer is true for
// every kind of child. Refusing a part is the task of accept_object.
bool velmo_module::do_add_object(object* child, bool& handled)
{
    if (dynamic_cast<backpanel_base*>(child)) {
        if (auto* run = dynamic_cast<walled_interior*>(get_parent())) {
            run->update_heights();
        }
        // Seen from the left side board the panel lies to its right, and seen from the right board
        // to its left, hence the crossed names. delete_child takes the same two marks back.
        if (module_side* left = get_left_side()) {
            left->set_backpanel_right(true);
        }
        if (module_side* right = get_right_side()) {
            right->set_backpanel_left(true);
        }
    } else if (dynamic_cast<shelf*>(child)) {
        // on_message passes on a colour change only from parts that carry this flag, so without it
        // a recoloured shelf would leave the rest of the island as it was.
        child->set_flag(FLAG_LINK_COLOR_TO_PARENT);
    }
    listen_to(child);
    handled = false;
    return true;
}

void velmo_module::listen_to(object* child)
{
    if (!child) {
        return;
    }
    messaging_object* messenger = child->get_messenger();
    // The check for an existing registration lets this run again for the same child. That is
    // needed because adding, reading, copying and each calc_env_dependencies all lead here.
    if (messenger && !messenger->is_registered(this, MSG_CHANNEL_OBJECT_PROPERTIES)) {
        messenger->register_object(this, MSG_CHANNEL_OBJECT_PROPERTIES);
    }
}

void velmo_module::listen_to_children()
{
    for (object* child : get_child_objects()) {
        listen_to(child);
    }
}

void velmo_module::on_xml_read(const version& application, const version& collection)
{
    line_module_parts<walled_module>::on_xml_read(application, collection);
    listen_to_children();
}

// Deleting the back panel undoes what do_add_object did for it. The heights and the side marks
// change only after the deletion has succeeded, so a refused deletion leaves the sides marked. A
// null child goes straight to the walled module.
bool velmo_module::delete_child(object* child)
{
    if (child && child == get_back_panel()) {
        const bool deleted = walled_module::delete_child(child);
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

void velmo_module::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    if (channel != MSG_CHANNEL_OBJECT_PROPERTIES || !message || message->get_msg_id() != MSG_ID_COLOR_CHANGED) {
        return;
    }
    const auto* change = dynamic_cast<const color_change_message*>(message.get());
    const object* sender = message->get_sender();
    // Parts without the link flag may have a colour of their own, so their changes stop here.
    if (!change || !sender || !sender->get_flag(FLAG_LINK_COLOR_TO_PARENT)) {
        return;
    }
    // Colouring the island changes the parts' colours, and those changes are reported back to this
    // method. While FLAG_COLORING_ALL is set the reports are dropped, which keeps one change from
    // starting the colouring again and again.
    if (velmo_interior* island = find_velmo_interior(this); island && !island->get_flag(FLAG_COLORING_ALL)) {
        island->apply_color_to_children(change->get_new_value());
    }
}

// The children are registered first, so that colour changes made during the pass are heard. The
// shelves are then put in order before the walled module's pass, which therefore sees the shelves
// that were added and no longer those that were removed.
void velmo_module::calc_env_dependencies()
{
    listen_to_children();
    update_shelf_flags();
    walled_module::calc_env_dependencies();
}

bool velmo_module::snap_part_height(int& height, int part_kind) const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return false;
    }
    // A part has to start below the module's top board. With a height of 9820 and a thickness of
    // 220 the limit is 9600, and a part at 9600 or higher is refused before any snapping.
    const int limit = get_height() - policy->get_default_thickness(nullptr, this);
    if (height >= limit) {
        return false;
    }
    int snapped = height;
    if (!policy->snap_part_position(height, snapped, 0, limit, this, part_kind)) {
        return false;
    }
    // The raster gives the position before the front setback is taken off. A raster position
    // smaller than the setback would end below the module's bottom and is refused.
    height = snapped - policy->get_front_setback(nullptr, this);
    return height >= 0;
}

std::pair<double, double> velmo_module::get_depth_under_slope(int)
{
    const int space = get_backpanel_space();
    // The level plays no part: a module 4500 deep answers 4390 of usable depth, starting 110 from
    // its back plane.
    return {static_cast<double>(get_depth() - space), static_cast<double>(space)};
}

// Sets this module to the right of its neighbour and links the two in both directions. The height
// is matched through the inner origins, while z stays this module's own. A null neighbour changes
// nothing, not even an existing link.
void velmo_module::align_to_left_neighbour(module* left)
{
    if (!left) {
        return;
    }
    vector3<int> p = left->get_position();
    p.y += get_inner_origin(0).y - left->get_inner_origin(1).y;
    p.z = get_position().z;
    const int gap = left->get_width() + get_inner_origin(0).x;
    // A turned module's own x axis runs against the island's, so its right-hand neighbour lies at
    // the smaller x. For a neighbour 4620 wide and a side of 220 the step is 4840, added in the
    // front row and subtracted in the back row.
    p.x += get_rotation() == 180.0 ? -gap : gap;
    set_position(p);
    left->set_right_module(this);
    set_left_module(left);
}

void velmo_module::align_to_right_neighbour(module* right)
{
    if (!right) {
        return;
    }
    vector3<int> p = right->get_position();
    p.y += get_inner_origin(1).y - right->get_inner_origin(0).y;
    p.z += get_inner_origin(1).z - right->get_inner_origin(0).z;
    // Here the step counts this module's own width, since it lies to the left of the neighbour.
    // The left-hand alignment counts the neighbour's width instead. A row of unequal widths goes
    // wrong if the two are mixed up.
    const int gap = get_width() + get_inner_origin(1).x;
    p.x += get_rotation() == 180.0 ? gap : -gap;
    set_position(p);
    right->set_left_module(this);
    set_right_module(right);
}

void velmo_module::rebuild_filling(int, bool, bool)
{
    // The old contents go first, drawers and doors included. Without a policy or with a raster
    // step of zero the module therefore stays empty; the test below also keeps the loop from
    // running for ever on a zero step.
    clear_child_objects();
    const interior_info* policy = get_interior_info();
    const int r = policy ? policy->get_raster_step() : 0;
    if (r <= 0) {
        return;
    }
    std::unique_ptr<shelf> prototype(create_shelf());
    // Shelves start one step above the bottom and stay more than one step below the top. With a
    // step of 320 and a height of 9820, for instance, they lie at 320, 640 and so on up to 9280,
    // since 9600 is not below 9500.
    for (int y = r; y < get_height() - r; y += r) {
        auto* s = dynamic_cast<shelf*>(prototype->clone());
        if (!settle_in(*this, s, vector3<int>(0, y, 0), vector3<int>(get_width(), prototype->get_height(), get_depth()))) {
            // A clone that does not settle has no owner yet and must be deleted here. The
            // prototype is never added to the module and goes with its unique_ptr.
            delete s;
            continue;
        }
        s->place(s->get_position(), s->get_size());
    }
}

// Works in two passes over the drawers and shelves below the module. The first marks where an
// onlaying front's edge meets a shelf and collects shelves caught between two fronts. The second
// adds shelves for fronts with nothing near their lower or upper edge. The collected shelves are
// deleted last, because the second pass still reads them through its list.
void velmo_module::update_shelf_flags()
{
    std::vector<variable_size_drawer*> drawers = find_descendants<variable_size_drawer>(this);
    std::vector<shelf*> shelves = find_descendants<shelf>(this);
    for (variable_size_drawer* d : drawers) {
        // The marks are worked out afresh each time. A mark left from an earlier pass would make
        // the second pass believe in a shelf that has since moved or gone.
        d->remove_flag("FLAG_SHELF_BELOW");
        d->remove_flag("FLAG_SHELF_ABOVE");
    }
    std::vector<shelf*> doomed;
    for (shelf* s : shelves) {
        const bool had = s->get_flag("FLAG_BEHIND_DRAWER_BOTTOM");
        const extent se = extent_of(*s);
        bool under = false;
        bool over = false;
        for (variable_size_drawer* d : drawers) {
            if (!d->is_onlaying()) {
                continue;
            }
            const extent de = extent_of(*d);
            // The front reaches past the drawer's body, below by at most 90. A drawer with its
            // bottom at 4220 and an overlap of 100 has its lower front edge at 4130, which falls
            // inside a shelf from 4000 to 4220 and marks it.
            const int fb = de.bottom - std::min(d->get_front_overlap(3), 90);
            const int ft = de.top + d->get_front_overlap(2);
            if (!x_ranges_meet(de, se)) {
                continue;
            }
            // Both comparisons are strict: a front edge exactly level with the shelf's top or
            // bottom face does not count as meeting it.
            if (se.bottom < fb && fb < se.top) {
                d->set_flag("FLAG_SHELF_BELOW");
                under = true;
            }
            if (se.bottom < ft && ft < se.top) {
                d->set_flag("FLAG_SHELF_ABOVE");
                over = true;
            }
        }
        if (under && over) {
            // A shelf that can be neither dragged nor deleted, such as the fixed one of a Velmo-Up
            // module, stays even between two fronts, and its flag is left as it was.
            if (!(s->get_flag(FLAG_NO_DRAG) && s->get_flag(FLAG_NO_DELETE))) {
                doomed.push_back(s);
            }
        } else if (under && !had) {
            s->set_flag("FLAG_BEHIND_DRAWER_BOTTOM");
            // The shelf fits itself again only when its flag really changes, so a repeated pass
            // over an unchanged module leaves the shelves alone.
            s->readapt_in_parent();
        } else if (!under && had) {
            s->remove_flag("FLAG_BEHIND_DRAWER_BOTTOM");
            s->readapt_in_parent();
        }
    }
    const int height = get_height();
    for (variable_size_drawer* d : drawers) {
        if (dynamic_cast<variable_size_pullshelf*>(d)) {
            continue;
        }
        const extent de = extent_of(*d);
        const int lo = de.bottom - 320;
        const int hi = de.top + 320;
        // Near the module's ends no shelf is needed. A drawer whose bottom is below 720 counts as
        // supported below, and in a module 9820 high one whose top is above 9340 counts as closed
        // above.
        bool below = d->get_flag("FLAG_SHELF_BELOW") || lo < 400;
        bool above = d->get_flag("FLAG_SHELF_ABOVE") || height - 160 < hi;
        if (!d->is_onlaying() || (below && above)) {
            continue;
        }
        const bool rack = dynamic_cast<pants_drawer_rack*>(d) != nullptr;
        for (variable_size_drawer* o : drawers) {
            if (o == d) {
                continue;
            }
            const extent oe = extent_of(*o);
            if (!x_ranges_meet(oe, de)) {
                continue;
            }
            // A neighbouring drawer can stand in for a shelf: its top edge within 320 of this
            // drawer's extent serves as the lower support, its bottom edge as the upper one. A
            // pants rack does not count as the upper one.
            if (lo < oe.top && oe.top < hi) {
                below = true;
            }
            if (lo < oe.bottom && oe.bottom < hi && !dynamic_cast<pants_drawer_rack*>(o)) {
                above = true;
            }
        }
        const int front_z = d->get_position().z + d->get_depth();
        // A shelf that its own placing puts where a shelf lies already is
        // not added again, so that repeated passes add nothing (D-3004).
        auto add_shelf = [this, &shelves](const vector3<int>& at) {
            shelf* s = create_shelf();
            vector3<int> position = at;
            vector3<int> size(0, 0, 0);
            // The shelf's own placing turns the requested point into the final one, so the
            // comparison with the existing shelves has to come after it. Until add_object the
            // shelf belongs to this function, which is why both early returns delete it.
            if (!s->adapt_placing_position(s, position, this)) {
                delete s;
                return;
            }
            for (const shelf* other : shelves) {
                if (other->get_position().y == position.y && other->get_position().x == position.x) {
                    delete s;
                    return;
                }
            }
            s->set_position(position);
            s->adapt_placing_size(s, size, this);
            s->set_size(size);
            s->set_shelf_type(0);
            // Adding goes through do_add_object, which links the shelf's colour and registers the
            // module as its listener. Putting it in the list as well lets the drawers still to
            // come find it and not add it twice.
            add_object(s);
            shelves.push_back(s);
        };
        if (!above) {
            // These are requested points, not final ones: 130 below the drawer's top at its right
            // front edge, and further down 160 below its bottom at its left back edge.
            add_shelf(vector3<int>(de.right, hi - 450, front_z));
        }
        if (!below && !rack) {
            add_shelf(vector3<int>(de.left, lo + 160, d->get_position().z));
        }
    }
    delete_collected(*this, doomed, [this](object&, object& s) { delete_child(&s); });
}

// ---- velmo_in_module ----

velmo_in_module::velmo_in_module(translation_repository* repository) : velmo_module(repository)
{
    set_id("velmo_in_module");
    set_interior_info(velmo_in_line());
    set_width(4620);
    set_height(9820);
    set_depth(4500);
    if (const interior_info* policy = get_interior_info()) {
        if (refcount_ptr<object_color> color = policy->get_default_color()) {
            set_color(color);
        }
    }
}

object* velmo_in_module::do_clone() const
{
    return new velmo_in_module(*this);
}

bool velmo_in_module::accept(visitor& v, bool go_up)
{
    return accept_as<velmo_in_module, velmo_module>(*this, v, go_up);
}

std::string velmo_in_module::class_id() const
{
    return "qrv_velmo_in_module";
}

std::pair<bool, int> velmo_in_module::get_top_level() const
{
    const interior_info* policy = get_interior_info();
    // This is the underside of the top board that recalc_primitives lays: 9820 less a thickness of
    // 220 gives 9600. The two must use the same thickness.
    return {true, get_height() - (policy ? policy->get_default_thickness(nullptr, this) : 220)};
}

void velmo_in_module::recalc_primitives()
{
    velmo_module::recalc_primitives();
    const interior_info* policy = get_interior_info();
    const int t = policy ? policy->get_default_thickness(nullptr, this) : 220;
    const auto* velmo = dynamic_cast<const velmo_info*>(policy);
    const int allowance = velmo ? velmo->get_inner_side_value() : 220;
    const double w = get_width();
    const double h = get_height();
    const double d = get_depth();
    m_middle_panel.set_size(vector3<double>(w, h - allowance, 220));
    // The panel is 220 thick and starts 110 behind the module's back plane, so it straddles the
    // island's middle plane. The panels of a front module and its turned twin fill the same space.
    m_middle_panel.set_position(vector3<double>(0, 220, -110));
    // The top board starts at the panel's front face, 110 from the back plane, and so is 110
    // shorter than the module. At a depth of 4500 it is 4390 deep and ends flush at 4500; with an
    // inset of 250 it is 4140 deep and ends at 4250.
    double top_depth = d - 110;
    if (const auto* island = dynamic_cast<const velmo_in_interior*>(get_parent())) {
        // The turned modules form the back row, so each row follows the setting for its own face
        // of the island.
        const bool extended = turned(*this) ? island->is_top_extended_back() : island->is_top_extended_front();
        if (!extended) {
            top_depth -= policy ? policy->get_glass_plate_inset(island) : 250;
        }
    }
    m_top_board.set_size(vector3<double>(w, t, top_depth));
    m_top_board.set_position(vector3<double>(0, h - t, 110));
    set_need_prim_update();
}

void velmo_in_module::do_publish(unsigned flags)
{
    velmo_module::do_publish(flags);
    // The top board is drawn only for a direct child of an island that shows module tops. The
    // middle panel is drawn in any case.
    if (const auto* island = dynamic_cast<const velmo_interior*>(get_parent()); island && island->shows_module_tops()) {
        add_primitive(&m_top_board, CATEGORY_ALL_VIEWS, flags);
    }
    add_primitive(&m_middle_panel, CATEGORY_ALL_VIEWS, flags);
}

void velmo_in_module::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_top_board, new_color, true);
    apply_color_to_primitive(&m_middle_panel, new_color, true);
    // One module's new colour spreads to the whole island. When the island itself is handing out
    // the colour the flag is set, and the module then paints only its own boards.
    if (velmo_interior* island = find_velmo_interior(this); island && !island->get_flag(FLAG_COLORING_ALL)) {
        island->apply_color_to_children(new_color);
    }
}

void velmo_in_module::on_xml_read(const version& application, const version& collection)
{
    velmo_module::on_xml_read(application, collection);
    apply_color_to_primitive(&m_top_board, get_color(), true);
    apply_color_to_primitive(&m_middle_panel, get_color(), true);
}

// ---- velmo_up_module ----

velmo_up_module::velmo_up_module(translation_repository* repository) : velmo_module(repository)
{
    set_id("velmo_up_module");
    // The base constructor has already chosen the Velmo-In policy. This replaces it, so the colour
    // below comes from the Velmo-Up line.
    set_interior_info(velmo_up_line());
    set_width(4620);
    set_height(9820);
    set_depth(4500);
    if (const interior_info* policy = get_interior_info()) {
        if (refcount_ptr<object_color> color = policy->get_default_color()) {
            set_color(color);
        }
    }
}

object* velmo_up_module::do_clone() const
{
    return new velmo_up_module(*this);
}

bool velmo_up_module::accept(visitor& v, bool go_up)
{
    return accept_as<velmo_up_module, velmo_module>(*this, v, go_up);
}

std::string velmo_up_module::class_id() const
{
    return "qrv_velmo_up_module";
}

void velmo_up_module::recalc_primitives()
{
    velmo_module::recalc_primitives();
    // The panel ends 380 below the module's top, which is the height of the island's central
    // block. For a module 9820 high it is 9220 high, from 220 up to 9440.
    m_middle_panel.set_size(vector3<double>(get_width(), get_height() - 600, 220));
    m_middle_panel.set_position(vector3<double>(0, 220, -110));
    set_need_prim_update();
}

void velmo_up_module::on_xml_read(const version& application, const version& collection)
{
    velmo_module::on_xml_read(application, collection);
    apply_color_to_primitive(&m_middle_panel, get_color(), true);
}

void velmo_up_module::do_publish(unsigned flags)
{
    velmo_module::do_publish(flags);
    add_primitive(&m_middle_panel, CATEGORY_ALL_VIEWS, flags);
}

void velmo_up_module::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_middle_panel, new_color, true);
    for (shelf* s : find_descendants<shelf>(this)) {
        // Shelves that already have the colour are passed over. The others report their change to
        // on_message, which compares colours in turn, and so the exchange comes to an end.
        if (s->get_color().get() != new_color.get()) {
            s->set_color(new_color);
        }
    }
    if (velmo_interior* island = find_velmo_interior(this); island && !island->get_flag(FLAG_COLORING_ALL)) {
        island->apply_color_to_children(new_color);
    }
}

void velmo_up_module::on_message(const refcount_ptr<object_message>& message, const std::string& channel)
{
    if (channel != MSG_CHANNEL_OBJECT_PROPERTIES || !message || message->get_msg_id() != MSG_ID_COLOR_CHANGED) {
        return;
    }
    const auto* s = dynamic_cast<const shelf*>(message->get_sender());
    // Takes the place of the base module's rule: only shelves count here, whether linked or not.
    // Setting the module's colour carries it on to the other shelves and the island; equal colours
    // end the chain.
    if (s && s->get_color() && s->get_color().get() != get_color().get()) {
        set_color(s->get_color());
    }
}

void velmo_up_module::calc_env_dependencies()
{
    velmo_module::calc_env_dependencies();
    // The listing has to follow the base pass, because that pass may add or remove shelves and so
    // change which one is the topmost.
    update_listed_parts();
}

void velmo_up_module::update_listed_parts()
{
    // The topmost shelf stays drawn: it is only left out of the order.
    island_rows::list_all_but_highest(find_descendants<shelf>(this));
}

void velmo_up_module::rebuild_filling(int, bool, bool)
{
    clear_child_objects();
    const interior_info* policy = get_interior_info();
    const int r = policy ? policy->get_raster_step() : 0;
    if (r <= 0) {
        return;
    }
    std::unique_ptr<shelf> prototype(create_shelf());
    const vector3<int> size(get_width(), prototype->get_height(), get_depth());
    // The raster ends one step lower than in the base module. With a step of 320 and a height of
    // 9820 the last shelf lies at 8960, below the limit of 9180.
    for (int y = r; y < get_height() - 2 * r; y += r) {
        auto* s = dynamic_cast<shelf*>(prototype->clone());
        if (!settle_in(*this, s, vector3<int>(0, y, 0), size)) {
            delete s;
            continue;
        }
        s->place(s->get_position(), s->get_size());
    }
    auto* fixed = dynamic_cast<shelf*>(prototype->clone());
    if (settle_in(*this, fixed, vector3<int>(0, get_height() - 2260, 0), size)) {
        fixed->place(fixed->get_position(), fixed->get_size());
        // Both flags are needed: update_shelf_flags spares a shelf between two fronts only if it
        // carries the two together.
        fixed->set_flag(FLAG_NO_DELETE);
        fixed->set_flag(FLAG_NO_DRAG);
    } else {
        delete fixed;
    }
}

void release_velmo_statics()
{
    // Must not run while a visitor handed out by get_resize_visitor is still in use. A later
    // request simply builds a new one.
    resize_visitor().reset();
}

velmo_up_module* find_velmo_up_module(const object* o)
{
    for (object* up = o ? o->get_parent() : nullptr; up; up = up->get_parent()) {
        if (auto* m = dynamic_cast<velmo_up_module*>(up)) {
            return m;
        }
    }
    return nullptr;
}

// ---- velmo_side ----

velmo_side::velmo_side(translation_repository* repository) : island_side(repository)
{
    set_id("velmo_side");
    take_line_policy(*this, velmo_in_line());
}

object* velmo_side::do_clone() const
{
    return new velmo_side(*this);
}

bool velmo_side::accept(visitor& v, bool go_up)
{
    return accept_as<velmo_side, island_side>(*this, v, go_up);
}

std::string velmo_side::class_id() const
{
    return "qrv_velmo_side";
}

void velmo_side::on_set_color(const refcount_ptr<object_color>& old_color,
                              const refcount_ptr<object_color>& new_color)
{
    island_side::on_set_color(old_color, new_color);
    if (velmo_interior* island = find_velmo_interior(this); island && !island->get_flag(FLAG_COLORING_ALL)) {
        island->apply_color_to_children(new_color);
    }
}

void velmo_side::update_height()
{
    const auto* run = dynamic_cast<const walled_interior*>(get_parent());
    if (!run) {
        // A side outside a walled interior has nothing to measure against and gets height 0. Here
        // and below the height is set only when it differs, so that an unchanged side triggers no
        // further resizing.
        if (get_height() != 0) {
            set_height(0);
        }
        return;
    }
    const interior_info* policy = get_interior_info();
    const auto* velmo = dynamic_cast<const velmo_info*>(policy);
    const int plinth = policy ? policy->get_height_allowance(nullptr) : 0;
    const int allowance = velmo ? velmo->get_inner_side_value(this) : 0;
    // From the plinth level: an end side reaches the island's top, an inner
    // side stands on the base board (D-3001).
    const int height = std::abs(run->get_height()) - plinth - allowance;
    if (get_height() != height) {
        set_height(height);
    }
}

// ---- velmo_top ----

// ---- base_velmo ----

base_velmo::base_velmo(translation_repository* repository) : interior_object(repository)
{
    set_id("base_velmo");
}

object* base_velmo::do_clone() const
{
    return new base_velmo(*this);
}

bool base_velmo::accept(visitor& v, bool go_up)
{
    return accept_as<base_velmo, interior_object>(*this, v, go_up);
}

std::string base_velmo::class_id() const
{
    return "qrv_base_velmo";
}

void base_velmo::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_box, CATEGORY_ALL_VIEWS, flags);
}

void base_velmo::recalc_primitives()
{
    interior_object::recalc_primitives();
    // The box always equals the part's size and starts at its origin, so a resized part needs this
    // pass before it is drawn correctly.
    m_box.set_size(vector3<double>(get_width(), get_height(), get_depth()));
    m_box.set_position(vector3<double>(0, 0, 0));
    set_need_prim_update();
}

// ---- velmo_top ----

velmo_top::velmo_top(translation_repository* repository) : island_plate(repository)
{
    set_id("velmo_top");
}

object* velmo_top::do_clone() const
{
    return new velmo_top(*this);
}

bool velmo_top::accept(visitor& v, bool go_up)
{
    return accept_as<velmo_top, island_plate>(*this, v, go_up);
}

std::string velmo_top::class_id() const
{
    return "qrv_velmo_top";
}

std::string velmo_top::get_extra_text() const
{
    // The edge settings belong to the Velmo-In island, so a top with any other parent, or none,
    // has no extra text.
    const auto* island = dynamic_cast<const velmo_in_interior*>(get_parent());
    if (!island) {
        return std::string();
    }
    return island_rows::top_edges_text(*this, island->is_top_extended_front(), island->is_top_extended_back());
}

bool velmo_top::accept_object(object* o)
{
    return dynamic_cast<velmo_in_glass_plate*>(o) != nullptr;
}

void velmo_top::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    // The top takes its new size first, since the glass panels below measure themselves against
    // it.
    island_plate::on_set_size(old_size, new_size);
    for (velmo_in_glass_plate* glass : find_descendants<velmo_in_glass_plate>(this)) {
        island_rows::fit_on_top(*glass, this);
    }
}

// ---- velmo_in_glass_plate ----

velmo_in_glass_plate::velmo_in_glass_plate(translation_repository* repository)
    : island_glass_top(repository, "velmo_in_glass_plate", "ALLOWED_VELMO_IN_GLASS_PLATE")
{
}

object* velmo_in_glass_plate::do_clone() const
{
    return new velmo_in_glass_plate(*this);
}

bool velmo_in_glass_plate::accept(visitor& v, bool go_up)
{
    return accept_as<velmo_in_glass_plate, island_glass_top>(*this, v, go_up);
}

std::string velmo_in_glass_plate::class_id() const
{
    return "qrv_velmo_in_glass_plate";
}

bool velmo_in_glass_plate::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    // The Velmo glass covers its top to the edges.
    return position_on_top(dynamic_cast<const velmo_top*>(reference), 0, position);
}

bool velmo_in_glass_plate::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    // The zero has to agree with the one in adapt_placing_position; with different values the
    // panel's size would no longer match its position on the top.
    return size_on_top(dynamic_cast<const velmo_top*>(reference), 0, size);
}

// ---- velmo_up_glass_plate ----

velmo_up_glass_plate::velmo_up_glass_plate(translation_repository* repository) : island_plate(repository)
{
    set_id("velmo_up_glass_plate");
    set_default_color("qrv_velmo_up_glass_plate");
}

object* velmo_up_glass_plate::do_clone() const
{
    return new velmo_up_glass_plate(*this);
}

bool velmo_up_glass_plate::accept(visitor& v, bool go_up)
{
    return accept_as<velmo_up_glass_plate, island_plate>(*this, v, go_up);
}

std::string velmo_up_glass_plate::class_id() const
{
    return "qrv_velmo_up_glass_plate";
}

bool velmo_up_glass_plate::adapt_color(refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> group = cached_color_group("ALLOWED_VELMO_UP_GLASS_PLATE");
    // The colour is only tested, never replaced. A missing group or a null colour is refused.
    return group && color && group->contains_color(color);
}

int velmo_up_glass_plate::get_width_type() const
{
    if (const velmo_interior* island = find_velmo_interior(this)) {
        // Within an island the plate reports the island's width type, not one from its own
        // narrower width.
        return island->get_width_type();
    }
    return get_width();
}

bool velmo_up_glass_plate::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const auto* island = dynamic_cast<const velmo_up_interior*>(reference);
    if (!island) {
        return false;
    }
    const interior_info* policy = island->get_interior_info();
    const int t = policy ? policy->get_side_thickness() : 220;
    const int half = island->get_depth() / 2;
    sized_object* turned_object = placed ? placed : this;
    // The plate is 100 thick, so its upper face is level with the island's top.
    position.y = island->get_height() - 100;
    // The requested z only chooses the half and is then replaced. In an island 9000 deep, 5000
    // gives 5400 without a turn, and 4500 or less gives 3600 with a turn. The answer lies in the
    // same half, so asking again changes nothing.
    if (half < position.z) {
        position.x = t;
        position.z = half + 900;
        turned_object->set_rotation(0.0);
    } else {
        // A plate turned by 180 degrees extends from its origin towards smaller x and z, so it
        // starts at the inner face of the right-hand side. The rotation is set on the placed
        // object as part of this call, before any placing is confirmed.
        position.x = island->get_width() - t;
        position.z = half - 900;
        turned_object->set_rotation(180.0);
    }
    return true;
}

bool velmo_up_glass_plate::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* island = dynamic_cast<const velmo_up_interior*>(reference);
    if (!island) {
        // A size is filled in even though the answer is a refusal, so the caller's value is
        // overwritten outside a Velmo-Up island too.
        size = vector3<int>(8000, 100, 3750);
        return false;
    }
    const interior_info* policy = island->get_interior_info();
    const int t = policy ? policy->get_side_thickness() : 220;
    const int inset = policy ? policy->get_glass_plate_inset(island) : 250;
    // The depth runs from the central block to the inset before the island's face. With an island
    // 9900 wide and 9000 deep, sides of 220 and an inset of 250, the plate is 9460 wide and 3350
    // deep; starting at z 5400 it ends at 8750.
    size = vector3<int>(island->get_width() - 2 * t, 100, island->get_depth() / 2 - 900 - inset);
    return true;
}

// ---- velmo_drawer ----

velmo_drawer::velmo_drawer(translation_repository* repository) : variable_size_drawer(repository)
{
    set_id("velmo_drawer");
    set_resize_axes(vector3b(true, true, true));
    // The drawer can be resized along all three axes but moved only up and down.
    set_move_axes(vector3b(false, true, false));
    set_onlaying(true);
}

object* velmo_drawer::do_clone() const
{
    return new velmo_drawer(*this);
}

bool velmo_drawer::accept(visitor& v, bool go_up)
{
    return accept_as<velmo_drawer, variable_size_drawer>(*this, v, go_up);
}

std::string velmo_drawer::class_id() const
{
    return "qrv_velmo_drawer";
}

std::string velmo_drawer::get_display_name() const
{
    std::string text = variable_size_drawer::get_display_name();
    // The drawer's top edge decides: in a module 9820 high the addition appears once the edge is
    // above 9600.
    if (const velmo_up_module* m = find_velmo_up_module(this);
        m && get_position().y + get_height() > m->get_height() - 220) {
        text += ", " + text_of(*this, "ODN_FOR_TOP_SECTION");
    }
    return text;
}

std::string velmo_drawer::get_extra_text() const
{
    std::string text = variable_size_drawer::get_extra_text();
    if (get_error_state() != 0) {
        text += " / " + text_of(*this, get_error_msg_id());
    }
    return text;
}

object* velmo_drawer::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    return variable_size_drawer::place(p, s);
}

bool velmo_drawer::snap_rundvik_height(carcass_module* module, vector3<int>& top)
{
    if (!module) {
        return false;
    }
    const auto* policy = dynamic_cast<const velmo_info*>(module->get_interior_info());
    if (!policy) {
        return false;
    }
    int snapped = top.y;
    // The drawer raster comes from velmo_info, so a module with another kind of policy is refused.
    // The caller's top is written only after a successful snap within the module's height.
    if (!policy->snap_drawer_position(top.y, snapped, 0, module->get_height(), this)) {
        return false;
    }
    top.y = snapped;
    return true;
}

} // namespace zel
