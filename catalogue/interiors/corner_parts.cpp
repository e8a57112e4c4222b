// The corner parts: leg depths, the corner shelf's sub-shelves and the corner side.
#include "catalogue/interiors/corner_parts.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/article/repositories.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// A sub-shelf this wide or deep is a large board.
constexpr int corner_large_board = 4500;
// Stands in for the back panel depth in fit_under_slopes() when the corner module carries no
// interior info.
constexpr int corner_side_default_backpanel_depth = 200;
// Rods hang only under boards this deep.
constexpr int corner_rod_min_depth = 3300;
// A board this close to the ceiling can be a sliding top.
constexpr int corner_sliding_top_clearance = 220;
// The short board's minimum width when it has no interior info to ask for a corner depth.
constexpr int corner_default_corner_depth = 1500;

// Walks the whole tree below o depth first and appends each match to found, which is not cleared
// first. The object o itself is not tested, a match is searched for further matches inside it, and
// o must not be null.
template <class T> void corner_collect(object* o, std::vector<T*>& found)
{
    for (object* child : o->get_child_objects()) {
        if (auto* t = dynamic_cast<T*>(child)) {
            found.push_back(t);
        }
        corner_collect(child, found);
    }
}

// Without a repository the key itself comes back, so a name is still built, just untranslated.
std::string corner_translate(const object& o, const std::string& key)
{
    translation_repository* repository = o.get_repository();
    return repository ? repository->get_string(key) : key;
}

} // namespace

// ---- Corner shelf ----

corner_shelf::corner_shelf(translation_repository* repository) : corner_interior_object(repository)
{
    set_size({10820, 250, 10820});
    set_move_axes(vector3b(false, true, false));
}

corner_shelf::corner_shelf(const corner_shelf& other) : corner_interior_object(other)
{
    // The copy derives its ids from its own children instead of relying on those of the source.
    link_sub_shelves();
}

// Finds the two boards by their type among the direct children. An id stays empty when its board
// is absent, and with two boards of one type the later one wins. The getters and
// layout_sub_shelves() depend on these ids.
void corner_shelf::link_sub_shelves()
{
    m_short_id.clear();
    m_long_id.clear();
    for (object* child : get_child_objects()) {
        if (dynamic_cast<corner_sub_shelf_short*>(child)) {
            m_short_id = child->get_id();
        } else if (dynamic_cast<corner_sub_shelf_long*>(child)) {
            m_long_id = child->get_id();
        }
    }
}

object* corner_shelf::do_clone() const
{
    return new corner_shelf(*this);
}

std::string corner_shelf::class_id() const
{
    return qrv_corner_shelf;
}

std::string corner_shelf::get_display_name() const
{
    return get_interior_info_name() + " " + corner_translate(*this, "ODN_CORNER_SHELF");
}

void corner_shelf::on_xml_read(const version& application, const version& collection)
{
    corner_interior_object::on_xml_read(application, collection);
    // Has to follow the base call, since the ids are taken from the children that are there once
    // reading is done.
    link_sub_shelves();
}

bool corner_shelf::accept_object(object* o)
{
    return dynamic_cast<shelf_light*>(o) != nullptr || corner_interior_object::accept_object(o);
}

// The short board can go while the long one stays. Its id is cleared before the base call, while
// the child can still be compared, and from then on the long board takes the name of a single
// straight shelf.
bool corner_shelf::delete_child(object* child)
{
    if (child && child == get_short_sub_shelf()) {
        m_short_id.clear();
    }
    return corner_interior_object::delete_child(child);
}

// Only the height is dictated, by the interior info's thickness. Width and depth pass unchanged,
// and without interior info the whole size does.
bool corner_shelf::adapt_size(vector3<int>& size)
{
    if (const interior_info* policy = get_interior_info()) {
        size.y = policy->get_default_thickness(this, get_parent());
    }
    return true;
}

// Shelf lights that are direct children get the full size of the shelf, whereas the boards get
// only their share of it through layout_sub_shelves().
void corner_shelf::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    corner_interior_object::on_set_size(old_size, new_size);
    for (object* child : get_child_objects()) {
        if (auto* light = dynamic_cast<shelf_light*>(child)) {
            light->set_size(new_size);
        }
    }
    layout_sub_shelves();
}

object* corner_shelf::place(const vector3<int>& position, const vector3<int>& size)
{
    if (dynamic_cast<walled_module*>(get_parent())) {
        // Taking the minimum and maximum keeps the range in order even for a negative height. A
        // shelf at 1000 with height 250 clears plinths from 1000 to 1250.
        const int low = std::min(get_position().y, get_position().y + get_height());
        const int high = std::max(get_position().y, get_position().y + get_height());
        delete_plinths_in_height_range(get_parent(), low, high);
    }
    return corner_interior_object::place(position, size);
}

// Puts the shelf at the module's two shift depths and leaves the height to the module's snapping,
// whose result is returned. x and z are therefore already overwritten when the snapping fails.
bool corner_shelf::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* corner = dynamic_cast<corner_module*>(reference);
    if (!corner) {
        return false;
    }
    position.x = corner->get_left_shift_depth_total();
    position.z = corner->get_right_shift_depth_total();
    return corner->snap_part_height(position.y, 0);
}

bool corner_shelf::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    auto* corner = dynamic_cast<corner_module*>(reference);
    if (!corner) {
        return false;
    }
    // Matches adapt_placing_position(): the shelf begins at the shift depth and ends at the
    // module's far edge. A module 10820 wide with a left shift of 200 gives a width of 10620,
    // starting at x = 200.
    size.x = corner->get_width() - corner->get_left_shift_depth_total();
    size.z = corner->get_depth() - corner->get_right_shift_depth_total();
    const interior_info* policy = get_interior_info();
    size.y = policy ? policy->get_default_thickness(this, corner) : size.y;
    return true;
}

// Returns one box for each board instead of one around the whole shelf, so the open inner corner
// does not count as occupied. A missing board is skipped.
std::vector<collision_box> corner_shelf::get_collision_boxes() const
{
    std::vector<collision_box> boxes;
    for (const object* sub : {static_cast<const object*>(get_short_sub_shelf()),
                              static_cast<const object*>(get_long_sub_shelf())}) {
        const auto* board = dynamic_cast<const sized_object*>(sub);
        if (!board) {
            continue;
        }
        // The board's origin is expressed in shelf coordinates, and the box then takes the board's
        // rotation, because one of the two boards is turned by 90 degrees.
        const vector3<double> at = transform_coords(vector3<double>(0.0, 0.0, 0.0), board, this);
        collision_box box(this, at, vector3<double>(board->get_size()));
        box.set_rotation(board->get_rotation());
        boxes.push_back(box);
    }
    return boxes;
}

// Fits the shelf to its module again after a change. A false result means it no longer fits.
// Without a corner module or interior info there is nothing to fit against, so the shelf is
// accepted as it is.
bool corner_shelf::readapt_in_parent()
{
    auto* corner = dynamic_cast<corner_module*>(get_parent());
    const interior_info* policy = get_interior_info();
    if (!corner || !policy) {
        return true;
    }
    vector3<int> position = get_position();
    // The shelf needs the raster offset free above its position. With an offset of 300, a shelf at
    // 20000 still fits a module 20300 high but not one of 20299.
    if (corner->get_height() < position.y + policy->get_raster_offset(this, corner)) {
        return false;
    }
    vector3<int> size = get_size();
    // The position is settled first, and the size is worked out only if that succeeded. The
    // position is set in either case, the size only after a success.
    const bool position_taken = adapt_placing_position(this, position, corner);
    set_position(position);
    const bool size_taken = position_taken && adapt_placing_size(this, size, corner);
    if (position_taken) {
        set_size(size);
    }
    return position_taken && size_taken;
}

// The leg depths are not part of the shelf's size, so a changed depth must trigger the layout
// itself. The same holds for the right leg below.
void corner_shelf::on_left_depth_changed()
{
    layout_sub_shelves();
}

void corner_shelf::on_right_depth_changed()
{
    layout_sub_shelves();
}

corner_sub_shelf_short* corner_shelf::new_short_sub_shelf() const
{
    return new corner_sub_shelf_short(get_repository());
}

corner_sub_shelf_long* corner_shelf::new_long_sub_shelf() const
{
    return new corner_sub_shelf_long(get_repository());
}

// Replaces both boards with new ones that share the shelf's interior info, then lays them out.
void corner_shelf::create_sub_shelves()
{
    // The two ids of a damaged design may name one board, or one inside the other.
    delete_collected(*this,
                     std::vector<object*>{get_short_sub_shelf(), get_long_sub_shelf()},
                     [this](object& parent, object& old) {
                         &parent == this ? corner_interior_object::delete_child(&old) : parent.delete_child(&old);
                     });
    // From here until both new boards have been added the getters return null, so no stale id can
    // be followed.
    m_short_id.clear();
    m_long_id.clear();
    corner_sub_shelf_short* short_board = new_short_sub_shelf();
    corner_sub_shelf_long* long_board = new_long_sub_shelf();
    for (interior_object* board : {static_cast<interior_object*>(short_board), static_cast<interior_object*>(long_board)}) {
        board->set_interior_info(get_interior_info());
        if (!add_child_object(board)) {
            delete board;
            return;
        }
    }
    m_short_id = short_board->get_id();
    m_long_id = long_board->get_id();
    // The layout finds the boards through the ids, so it can only run once both are set.
    layout_sub_shelves();
}

// Divides the L into two rectangles that meet without overlapping. The corner type decides which
// leg runs through the corner: the long board takes the corner and the short one stops at its
// edge. Nothing happens without a corner module or interior info.
void corner_shelf::layout_sub_shelves()
{
    const auto* corner = dynamic_cast<const corner_module*>(get_parent());
    if (!corner || !get_interior_info()) {
        return;
    }
    const vector3<int> size = get_size();
    const int w = size.x;
    const int h = size.y;
    const int d = size.z;
    const int l = get_left_depth();
    const int r = get_right_depth();
    // The long board leaves room for the corner side, unless that side is extended, in which case
    // the board reaches fully into the corner.
    const int csw = corner->has_extended_corner_side() ? 0 : corner->get_corner_side_width();
    corner_sub_shelf_short* short_board = get_short_sub_shelf();
    corner_sub_shelf_long* long_board = get_long_sub_shelf();
    // Skips a board that does not exist, which is normal after the short one was deleted.
    const auto lay = [](interior_object* board, const vector3<int>& at, const vector3<int>& extent, double turn) {
        if (board) {
            board->set_rotation(turn);
            board->set_position(at);
            board->set_size(extent);
        }
    };
    // With w = d = 10820, l = r = 4000 and csw = 200, the long board covers x from 200 to 10820.
    // The short one starts at z = 10820 and, turned by 90 degrees, runs 6820 back to z = 4000,
    // where the long board's depth ends.
    if (corner->get_corner_type() == 0) {
        lay(short_board, {0, 0, d}, {d - r, h, l}, 90.0);
        lay(long_board, {csw, 0, 0}, {w - csw, h, r}, 0.0);
    } else {
        // The mirrored case: with the same numbers the short board runs along x from 4000 to
        // 10820, and the turned long board runs from z = 10820 back to z = 200.
        lay(short_board, {l, 0, 0}, {w - l, h, r}, 0.0);
        lay(long_board, {0, 0, d}, {d - csw, h, l}, 90.0);
    }
}

// A rod anywhere below the shelf rules out the lights at depth position 1. They are only marked
// here, and lights at other positions stay.
void corner_shelf::update_shelf_lights()
{
    std::vector<shelf_light*> lights;
    corner_collect(this, lights);
    std::vector<rod*> rods;
    corner_collect(this, rods);
    if (rods.empty()) {
        return;
    }
    for (shelf_light* light : lights) {
        if (light->get_depth_position() == 1) {
            light->mark_for_delete(true);
        }
    }
}

// The comparison is exact: a shelf even one unit off the base height is not a bottom, and neither
// is one without interior info.
bool corner_shelf::is_bottom() const
{
    const interior_info* policy = get_interior_info();
    return policy && get_position().y == policy->get_base_height();
}

// Returns null for an empty id, an unknown child or a child of another type, so callers must check
// the result.
corner_sub_shelf_short* corner_shelf::get_short_sub_shelf() const
{
    return m_short_id.empty() ? nullptr : dynamic_cast<corner_sub_shelf_short*>(get_child_object(m_short_id));
}

object* corner_shelf::get_short_board() const
{
    return get_short_sub_shelf();
}

corner_sub_shelf_long* corner_shelf::get_long_sub_shelf() const
{
    return m_long_id.empty() ? nullptr : dynamic_cast<corner_sub_shelf_long*>(get_child_object(m_long_id));
}

// ---- Sub-shelves ----

corner_sub_shelf::corner_sub_shelf(translation_repository* repository, const std::string& object_name)
    : interior_object(repository)
{
    m_body.set_name(object_name);
    set_size({5000, 250, 4000});
    set_move_axes(vector3b(false, true, false));
    m_body.set_brush(graphics::brush(graphics::color(244, 220, 186)));
    m_front_outline.set_brush(graphics::brush(graphics::color(255, 255, 255, 1)));
    m_front_outline.set_pen(graphics::pen(graphics::color(0, 0, 0), 1));
}

corner_sub_shelf::corner_sub_shelf(const corner_sub_shelf& other) = default;

void corner_sub_shelf::on_set_color(const refcount_ptr<object_color>& old_color,
                                    const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_body, new_color, false);
}

void corner_sub_shelf::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_front_outline, CATEGORY_LINES | CATEGORY_FRONT, flags);
}

// Errors are found on the board but shown on the corner module around it.
const object* corner_sub_shelf::get_shown_error_holder() const
{
    return find_parent_corner_module(this);
}

void corner_sub_shelf::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    m_body.set_size(vector3<double>(size));
    // Places the outline 250 beyond the board's front edge. For a board 4000 deep it spans z from
    // 4250 to 4270.
    m_front_outline.set_position(vector3<double>(0.0, 0.0, size.z + 250.0));
    m_front_outline.set_size(vector3<double>(size.x, size.y, 20.0));
    set_need_prim_update();
}

// LED strips are welcome on any board, and apart from them only rods that are not of the basic
// class. A null object fails the rod test before its class id is asked for.
bool corner_sub_shelf::accept_object(object* o)
{
    if (dynamic_cast<shelf_led_strip*>(o)) {
        return true;
    }
    if (!dynamic_cast<rod*>(o) || o->class_id() == qrv_rod_basic) {
        return false;
    }
    // No rod under a sub-shelf of the Rundvik line.
    const interior_info* policy = get_interior_info();
    // The interior infos are compared by pointer, not by name. A board without interior info
    // accepts the rod.
    return !policy || policy != find_interior_info("rundvik");
}

drag_handler* corner_sub_shelf::get_drag_handler(const vector3<double>&)
{
    return get_corner_sub_shelf_drag();
}

// A board cannot be deleted by itself through picking: the request is passed to the parent that
// holds it.
object* corner_sub_shelf::get_delete_object(const vector3<double>&)
{
    return get_parent();
}

// Carries a new board size over to what hangs on it. Rods are stretched to the new width or
// dropped, and LED strips fit themselves again or are dropped.
void corner_sub_shelf::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    interior_object::on_set_size(old_size, new_size);
    std::vector<rod*> rods;
    corner_collect(this, rods);
    for (rod* r : rods) {
        // The limit itself is still deep enough: a board 3300 deep keeps its rods, one of 3299
        // loses them.
        if (new_size.z < corner_rod_min_depth) {
            r->mark_for_delete(true);
        } else {
            vector3<int> size = r->get_size();
            size.x = new_size.x;
            r->set_size(size);
        }
    }
    std::vector<shelf_led_strip*> strips;
    corner_collect(this, strips);
    for (shelf_led_strip* strip : strips) {
        if (!strip->readapt_in_parent()) {
            strip->mark_for_delete(true);
        }
    }
}

// Reports an error when the board lies at the height of a door hinge. Doors are gathered from the
// whole module, then narrowed to those facing the same way and overlapping the board in width and
// height.
void corner_sub_shelf::calc_env_dependencies()
{
    reset_error_state();
    corner_module* corner = find_parent_corner_module(this);
    if (!corner) {
        return;
    }
    const vector3<int> size = get_size();
    std::vector<turning_door*> doors;
    corner_collect(corner, doors);
    for (const turning_door* d : doors) {
        // Rounding to whole degrees keeps tiny floating point differences from hiding a door that
        // belongs to this leg.
        if (std::lround(d->get_rotation()) != std::lround(get_rotation())) {
            continue;
        }
        const vector3<int> p0 = transform_coords(vector3<int>(0, 0, 0), d, this);
        const vector3<int> p1 = transform_coords(d->get_size(), d, this);
        // The door's corners are now in board coordinates and may come in either order, hence the
        // minimum and maximum. Ranges that merely touch count as overlapping, and depth is not
        // compared.
        if (size.x < std::min(p0.x, p1.x) || std::max(p0.x, p1.x) < 0 || size.y < std::min(p0.y, p1.y) ||
            std::max(p0.y, p1.y) < 0) {
            continue;
        }
        for (const auto& [low, high] : d->get_hinge_ranges()) {
            const int lower = transform_coords(vector3<int>(0, low, 0), d, this).y;
            const int upper = transform_coords(vector3<int>(0, high, 0), d, this).y;
            // The board spans 0 to size.y. With a height of 250, a hinge range from 200 to 900
            // conflicts, while one from 251 to 900 does not.
            if (upper >= 0 && size.y >= lower) {
                set_error_state(2);
                set_error_msg_id("ERR_SHELF_HINGE_CONFLICT");
            }
        }
    }
}

// Needs interior info that allows the shelf option, an object space and a large board close to the
// ceiling. If any of these is absent the answer is false.
bool corner_sub_shelf::is_sliding_top() const
{
    const interior_info* policy = get_interior_info();
    const object_space* space = get_object_space();
    if (!policy || !policy->allows_shelf_option() || !space) {
        return false;
    }
    const int top = local_to_world(get_size()).y;
    // In a room 25000 high the board's top must lie above 24780; exactly 24780 is not enough.
    return space->get_height() - corner_sliding_top_clearance < top && is_large();
}

corner_shelf* corner_sub_shelf::get_corner_shelf() const
{
    return dynamic_cast<corner_shelf*>(get_parent());
}

// Adds the rod word once, however many rods there are. The const_cast is needed because
// corner_collect() takes a non-const object, and the tree is only read.
std::string corner_sub_shelf::with_line_and_rods(const std::string& text) const
{
    std::vector<rod*> rods;
    corner_collect(const_cast<corner_sub_shelf*>(this), rods);
    const std::string hung = rods.empty() ? "" : " (" + corner_translate(*this, "ODN_ROD") + ")";
    return get_interior_info_name() + " " + text + hung;
}

std::string corner_sub_shelf_short::get_display_name() const
{
    std::string key = "ODN_CORNER_SUB_SHELF_SHORT";
    if (const corner_shelf* s = get_corner_shelf(); s && s->is_bottom()) {
        key = "ODN_CORNER_SUB_BOTTOM_PLATE_SHORT";
    }
    // Checked last, so for the short board the sliding top name wins over the bottom plate name.
    if (is_sliding_top()) {
        key = "ODN_CORNER_SUB_SHELF_SHORT_SLIDING_TOP";
    }
    return with_line_and_rods(corner_translate(*this, key));
}

void corner_sub_shelf_short::calc_env_dependencies()
{
    // Must come first, because it resets the error state and would wipe out an error set before
    // it.
    corner_sub_shelf::calc_env_dependencies();
    if (!find_parent_corner_module(this)) {
        return;
    }
    const interior_info* policy = get_interior_info();
    // The width has to reach the corner depth. With the default, 1499 is reported and 1500 is not.
    if (get_width() < (policy ? policy->get_corner_depth() : corner_default_corner_depth)) {
        set_error_state(1);
        add_error_msg_id_to_list("ERR_CORNER_SHORTSHELF_TOO_NARROW");
    }
}

// Here the bottom name is chosen last and wins over the sliding top, the reverse of the short
// board. Without a short board beside it, the long one is named as an ordinary straight shelf.
std::string corner_sub_shelf_long::get_display_name() const
{
    const bool sliding = is_sliding_top();
    std::string key = sliding ? "ODN_CORNER_SUB_SHELF_LONG_SLIDING_TOP" : "ODN_CORNER_SUB_SHELF_LONG";
    const corner_shelf* s = get_corner_shelf();
    if (s && !s->get_short_sub_shelf()) {
        key = sliding ? "ODN_SLIDING_TOP_SHELF" : "ODN_CONSTRUCTION_SHELF";
    }
    if (s && s->is_bottom()) {
        key = s->get_short_sub_shelf() ? "ODN_CORNER_SUB_BOTTOM_PLATE_LONG" : "ODN_BOTTOM_SHELF";
    }
    return with_line_and_rods(corner_translate(*this, key));
}

std::string corner_sub_shelf::get_qtx_group_code() const
{
    return "I003";
}

std::string corner_sub_shelf::get_article_code() const
{
    return carcass_article_code(*this);
}

// One dimension is enough: a board of 4500 by 600 is large, one of 4499 by 4499 is not.
bool corner_sub_shelf::is_large() const
{
    return get_width() >= corner_large_board || get_depth() >= corner_large_board;
}

object* corner_sub_shelf_short::do_clone() const
{
    return new corner_sub_shelf_short(*this);
}

std::string corner_sub_shelf_short::class_id() const
{
    return qrv_corner_sub_shelf_short;
}

object* corner_sub_shelf_long::do_clone() const
{
    return new corner_sub_shelf_long(*this);
}

std::string corner_sub_shelf_long::class_id() const
{
    return qrv_corner_sub_shelf_long;
}

// ---- Corner side ----

namespace {

const graphics::color corner_profile_grey(192, 192, 192);
constexpr char corner_profile_fitting[] = "qrv_fake_backpanel_profile";

} // namespace

corner_side::corner_side(translation_repository* repository) : interior_object(repository)
{
    m_profile.set_name("backpanel_profile");
    m_profile.set_brush(graphics::brush(corner_profile_grey));
    m_profile.set_capped(true);
    m_body.set_brush(graphics::brush(graphics::color(244, 220, 186)));
    set_id("corner_side");
    set_size({5000, 250, 4000});
    set_move_axes(vector3b(false, true, false));
    // Users can change width and depth but not height, which fit_under_slopes() determines.
    set_resize_axes(vector3b(true, false, true));
}

object* corner_side::do_clone() const
{
    return new corner_side(*this);
}

void corner_side::on_set_color(const refcount_ptr<object_color>& old_color,
                               const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    // Without a new colour the body keeps the one it had.
    if (new_color) {
        m_body.apply_color(new_color, false, false);
    }
}

// The one test for whether the profile exists. Drawing, article code and text key all ask it, so
// the profile is never drawn without being listed or the other way round.
const corner_module* corner_side::module_with_back_panel() const
{
    const auto* corner = dynamic_cast<const corner_module*>(get_parent());
    return corner && corner->get_back_panel() ? corner : nullptr;
}

void corner_side::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    std::vector<primitives::basic_object*> faces;
    m_body.publish(faces, *this, 2, flags);
    for (primitives::basic_object* face : faces) {
        add_primitive(face, CATEGORY_ALL_VIEWS, flags);
    }
    if (module_with_back_panel()) {
        add_primitive(&m_profile, CATEGORY_ALL_VIEWS, flags);
    }
}

const object* corner_side::get_shown_error_holder() const
{
    return dynamic_cast<const corner_module*>(get_parent());
}

void corner_side::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const double w = size.x;
    const double h = size.y;
    const double d = size.z;
    m_body.set_size(vector3<double>(size));
    // Cuts the freshly sized body by the records of the last slope fit, so the size has to be set
    // before this.
    primitives::cut_by_slope_records(m_body, m_slope_fit);
    m_profile.clear_polygon();
    // The cross-section is a flat strip with a narrower block on it. For d = 4000 the strip is
    // 4000 wide and 20 thick, from z = -100 to -80, and the block is 3900 wide and reaches from
    // there to z = 0.
    for (const vector3<double>& p : {vector3<double>(50.0, 0.0, 0.0), vector3<double>(d - 50.0, 0.0, 0.0),
                                     vector3<double>(d - 50.0, 0.0, -80.0), vector3<double>(d, 0.0, -80.0),
                                     vector3<double>(d, 0.0, -100.0), vector3<double>(0.0, 0.0, -100.0),
                                     vector3<double>(0.0, 0.0, -80.0), vector3<double>(50.0, 0.0, -80.0)}) {
        m_profile.add_polygon_vertex(p);
    }
    // Starting from 0 means that negative record heights cannot lengthen the profile.
    int t = 0;
    for (int record : {0, 4, 5}) {
        t = std::max(t, m_slope_fit.get_record(record).height);
    }
    m_profile.clear_path();
    m_profile.add_path_vertex(vector3<double>(0.0, 0.0, 0.0));
    // The profile is shortened by the largest of the three record heights. With h = 20000 and t =
    // 3000 it rises to 17000, and the closing vertex lies at 17001.
    m_profile.add_path_vertex(vector3<double>(0.0, h - t, 0.0));
    m_profile.add_path_vertex(vector3<double>(0.0, h - t + 1, 0.0));
    if (const auto* corner = dynamic_cast<const corner_module*>(get_parent())) {
        // The turn lays the profile's width along the side's depth and puts its 100 of thickness
        // outside the panel: from x = w to w + 100 for type 0, from x = -100 to 0 otherwise.
        if (corner->get_corner_type() == 0) {
            m_profile.set_position(vector3<double>(w, 0.0, 0.0));
            m_profile.set_orientation(vector3<double>(0.0, 1.0, 0.0), -90.0);
        } else {
            m_profile.set_position(vector3<double>(0.0, 0.0, d));
            m_profile.set_orientation(vector3<double>(0.0, 1.0, 0.0), 90.0);
        }
    }
    set_need_prim_update();
}

std::string corner_side::class_id() const
{
    return qrv_corner_side;
}

std::string corner_side::get_display_name() const
{
    return corner_translate(*this, "ODN_CORNER_SIDE");
}

void corner_side::calc_env_dependencies()
{
    reset_error_state();
}

// Width and depth change places for the catalogue: a side of 200 x 20000 x 5800 is listed as 5800
// x 20000 x 200. The two type getters below are swapped to match, and all three must stay in step.
vector3<int> corner_side::get_catalog_size() const
{
    const vector3<int> size = get_size();
    return {size.z, size.y, size.x};
}

int corner_side::get_width_type() const
{
    // The explicit base class is essential: unqualified calls would bounce between the two swapped
    // getters without end.
    return interior_object::get_depth_type();
}

int corner_side::get_depth_type() const
{
    return interior_object::get_width_type();
}

std::string corner_side::get_qtx_group_code() const
{
    return "I001";
}

std::string corner_side::get_article_code() const
{
    return carcass_article_code(*this);
}

// Fits the side's box under the slopes and takes over the resulting height. The interior info
// comes from the module, not from the side itself. Outside a corner module nothing changes.
void corner_side::fit_under_slopes()
{
    auto* corner = dynamic_cast<corner_module*>(get_parent());
    if (!corner) {
        return;
    }
    const interior_info* policy = corner->get_interior_info();
    m_slope_fit.set_flags(true, true);
    m_slope_fit.fit_box(this, {0, 0, 0}, get_size(),
                        policy ? policy->get_backpanel_depth() : corner_side_default_backpanel_depth,
                        get_object_space());
    set_height(m_slope_fit.get_fitted_height());
    // The slope records also shape the body and the profile, so the primitives must be rebuilt
    // even if the height came out the same.
    recalc_primitives();
}

// Empty without a back panel, and also when no master code is registered for the fitting.
std::string corner_side::get_backpanel_profile_article_code() const
{
    if (!module_with_back_panel()) {
        return {};
    }
    const refcount_ptr<article::subcode> rule = article::find_master_code(corner_profile_fitting);
    return rule ? rule->get_code_string(*this) : std::string();
}

std::string corner_side::get_backpanel_profile_text_key() const
{
    return module_with_back_panel() ? "PRN_BACKPANEL_PROFILE" : "";
}

// ---- Continuous corner shelf ----

namespace {

// (0 - pi/2) / 7: the step between the eight points of the rounded corner.
const double corner_arc_step = (0.0 - M_PI / 2.0) / 7.0;

} // namespace

corner_shelf_continous::corner_shelf_continous(translation_repository* repository) : corner_shelf(repository)
{
    m_body.set_backface_culling(false);
    set_id("corner_shelf_continous");
}

object* corner_shelf_continous::do_clone() const
{
    return new corner_shelf_continous(*this);
}

std::string corner_shelf_continous::class_id() const
{
    return qrv_corner_shelf_continous;
}

void corner_shelf_continous::set_corner_radius(int radius)
{
    // A negative radius becomes 0, which gives a sharp inner corner.
    m_corner_radius = std::max(0, radius);
    recalc_primitives();
}

// This shelf is a single piece, so it creates no boards. The inherited layout then has nothing to
// place, and outline and collision boxes are built here instead.
void corner_shelf_continous::create_sub_shelves() {}

void corner_shelf_continous::on_set_color(const refcount_ptr<object_color>& old_color,
                                          const refcount_ptr<object_color>& new_color)
{
    corner_shelf::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_body, new_color, false);
}

void corner_shelf_continous::recalc_primitives()
{
    corner_shelf::recalc_primitives();
    // Outside a corner module the primitives are left as they were.
    if (!dynamic_cast<const corner_module*>(get_parent())) {
        return;
    }
    const vector3<int> size = get_size();
    const double w = size.x;
    const double h = size.y;
    const double d = size.z;
    const double l = get_left_depth();
    const double r = get_right_depth();
    const double radius = m_corner_radius;
    // The outline goes round the L in order: back corner, end of the left leg, inner corner, end
    // of the right leg. The order matters, as swapped points would make the edges cross.
    m_body.clear_polygon();
    m_body.add_polygon_vertex(vector3<double>(0.0, 0.0, 0.0));
    m_body.add_polygon_vertex(vector3<double>(0.0, 0.0, d));
    m_body.add_polygon_vertex(vector3<double>(l, 0.0, d));
    if (m_corner_radius < 1) {
        m_body.add_polygon_vertex(vector3<double>(l, 0.0, r));
    } else {
        for (int i = 0; i <= 7; ++i) {
            // The angle falls from 90 to 0 degrees around the centre (l + radius, r + radius).
            // With l = r = 4000 and a radius of 1000, the arc runs from (4000, 5000) to (5000,
            // 4000), filling the inner corner with a concave curve.
            const double a = M_PI / 2.0 + i * corner_arc_step;
            m_body.add_polygon_vertex(
                vector3<double>(l + radius - radius * std::sin(a), 0.0, r + radius - radius * std::cos(a)));
        }
    }
    m_body.add_polygon_vertex(vector3<double>(w, 0.0, r));
    m_body.add_polygon_vertex(vector3<double>(w, 0.0, 0.0));
    m_body.clear_path();
    m_body.add_path_vertex(vector3<double>(0.0, 0.0, 0.0));
    m_body.add_path_vertex(vector3<double>(0.0, h, 0.0));
    m_body.add_path_vertex(vector3<double>(0.0, h + 1, 0.0));
    // Two plain boxes, one for each leg and overlapping in the corner, which do_publish() adds for
    // picking only.
    m_selection_1.set_size(vector3<double>(l, h, d));
    m_selection_2.set_size(vector3<double>(w, h, r));
    set_need_prim_update();
}

void corner_shelf_continous::do_publish(unsigned flags)
{
    // Goes straight to quorvane_object, passing over the publishing of corner_shelf.
    quorvane_object::do_publish(flags);
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_selection_1, CATEGORY_PICK_ONLY | CATEGORY_ALL_VIEWS | CATEGORY_FRONT, flags);
    add_primitive(&m_selection_2, CATEGORY_PICK_ONLY | CATEGORY_ALL_VIEWS | CATEGORY_FRONT, flags);
}

// The inherited version would find no boards and return nothing. Here the two legs overlap in the
// corner, and a third box covers the full square around the rounding, somewhat more than the curve
// fills.
std::vector<collision_box> corner_shelf_continous::get_collision_boxes() const
{
    const vector3<int> size = get_size();
    const double h = size.y;
    const double l = get_left_depth();
    const double r = get_right_depth();
    const double radius = m_corner_radius;
    return {collision_box(this, vector3<double>(0.0, 0.0, 0.0), vector3<double>(size.x, h, r)),
            collision_box(this, vector3<double>(0.0, 0.0, 0.0), vector3<double>(l, h, size.z)),
            collision_box(this, vector3<double>(l, 0.0, r), vector3<double>(radius, h, radius))};
}

std::string corner_shelf_continous::get_display_name() const
{
    std::vector<rod*> rods;
    corner_collect(const_cast<corner_shelf_continous*>(this), rods);
    std::string text = corner_translate(*this, "ODN_CORNER_SHELF");
    if (!rods.empty()) {
        text += " (" + corner_translate(*this, "ODN_ROD") + ")";
    }
    // The left leg runs along z and the right one along x, so the left figure is the depth and the
    // right one the width.
    const std::string legs = "(" + corner_translate(*this, "GT_LEFT_ABBR") + ": " + carcass_mm(get_depth()) + "mm, " +
                             corner_translate(*this, "GT_RIGHT_ABBR") + ": " + carcass_mm(get_width()) + "mm)";
    return get_interior_info_name() + " " + text + " " + legs;
}

} // namespace zel
