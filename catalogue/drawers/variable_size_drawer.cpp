// zel::variable_size_drawer: its data and parts, the front with its
// overlaps, the geometry, the grips on the front, the inserts, the order
// texts and the design keys.
#include "catalogue/drawers/variable_size_drawer.h"

#include "catalogue/base/object_text.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/data/grip_meshes.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/shapes/notched_front.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"
#include "util/decimal.h"
#include "util/number_format.h"

#include <memory>

namespace zel {

namespace drawers_variable_size_drawer {

// Models a drawer of variable size whose front is either onlaying, reaching over its surroundings
// by stored overlaps, or inlaying. Changes of overlap, colour or grip lead to recalc_primitives,
// which derives the front, sides, bottom and back from the body size, and do_publish hands out
// those members. Grips and inserts are child objects: do_add_object keeps a single grip and
// supplies the inlay a variable divider needs, while on_set_size refits them. Loading sets the
// plain values first; on_xml_read then restores the front height, paint and grip before it
// recalculates.
constexpr char onlaying_key[] = "onlaying";
// do_read_from_xml and do_write_to_xml share both names. If a spelling changes, files saved under
// the old one read as false or 0.
constexpr char height_offset_key[] = "height_offset";
// The guider lengths a variable drawer's depth snaps to.
constexpr int guider_depths[] = {3120, 3320, 3620, 3920, 4120, 4320, 4620,
                                 4920, 5120, 5320, 5620, 5920, 6120};
// The side overlaps without a line: narrow and wide.
constexpr int default_side_overlap = 90;
// Both defaults serve only a drawer without interior_info; otherwise set_default_front_overlap
// asks get_drawer_gap.
constexpr int default_wide_side_overlap = 180;
// The front gap without a line.
constexpr int default_front_gap = 90;
// A front in a second-generation sub-module reaches this far over both sides.
constexpr int sub_module_v2_side_overlap = 180;

// Tenths of a millimetre as millimetres with one place.
std::string millimetres(int tenths)
{
    // One tenth is 100000 micros, so 125 gives 12.5. The cast comes before the multiplication
    // because an int would overflow from 21475 tenths on.
    return util::format_one_place(util::decimal::from_micros(static_cast<std::int64_t>(tenths) * 100000));
}

// Looks at direct children only, not at what stands inside them. The test is a plain function
// pointer, so an is_a instance can be passed as it is.
bool has_child_of(const object& o, bool (*test)(const object*))
{
    for (const object* child : o.get_child_objects()) {
        if (test(child)) {
            return true;
        }
    }
    return false;
}

// Classes derived from T match too, and null gives false.
template <class T> bool is_a(const object* o)
{
    return dynamic_cast<const T*>(o) != nullptr;
}

} // namespace drawers_variable_size_drawer

using namespace drawers_variable_size_drawer;

variable_size_drawer::variable_size_drawer(translation_repository* repository) : drawer(repository)
{
    set_id("variable_size_drawer");
    set_resize_axes(vector3b(true, true, true));
    set_move_axes(vector3b(false, true, false));
    m_bottom.set_name("bottom");
    m_left_side.set_name("left side");
    m_right_side.set_name("right_side");
    m_front.set_name("front");
    m_back.set_name("back");
    m_grip.set_name("grip");
    // This mesh is never published by do_publish below. It is there to be measured:
    // recalc_primitives takes the size of the front's notch from its bounding box.
    m_grip.set_mesh_id(grip_mesh_internal);
}

variable_size_drawer::variable_size_drawer(const variable_size_drawer& other) = default;

object* variable_size_drawer::do_clone() const
{
    return new variable_size_drawer(*this);
}

std::string variable_size_drawer::class_id() const
{
    return qrv_variable_size_drawer;
}

bool variable_size_drawer::accept(visitor& v, bool go_up)
{
    return accept_as<variable_size_drawer, drawer>(*this, v, go_up);
}

std::string variable_size_drawer::get_qtx_group_code() const
{
    return "I010";
}

// A missing colour and an unknown group both count as not in the group. A drawer without colour is
// therefore not glass, and add_default_grip ends at the knob for it.
bool variable_size_drawer::in_group(const std::string& key, const refcount_ptr<object_color>& color)
{
    if (!color) {
        return false;
    }
    const refcount_ptr<color_group> group = find_color_group(key);
    return group && group->contains_color(color);
}

bool variable_size_drawer::is_glass(const refcount_ptr<object_color>& color)
{
    return in_group(GLASS_ALL, color);
}

// ---- Front kind and overlaps ----

void variable_size_drawer::set_onlaying(bool onlaying)
{
    // The flag must be set before the overlaps, because each set_front_overlap call already
    // recalculates the geometry and reads it.
    m_onlaying = onlaying;
    if (onlaying) {
        set_default_front_overlap(0, false);
        set_default_front_overlap(1, false);
    } else {
        set_front_overlap(0, 0);
        set_front_overlap(1, 0);
    }
    recalc_primitives();
}

// The sides are 0 left, 1 right, 2 top and 3 bottom, as recalc_primitives uses them. Any other
// index reads as 0.
int variable_size_drawer::get_front_overlap(int side) const
{
    return side >= 0 && side < 4 ? m_front_overlaps[side] : 0;
}

// An index outside 0 to 3 is ignored. The grips move too, since a grip not centred on the front
// hangs from its top edge and so follows overlap 2.
void variable_size_drawer::set_front_overlap(int side, int value)
{
    if (side < 0 || side >= 4) {
        return;
    }
    m_front_overlaps[side] = value;
    update_grips();
    recalc_primitives();
}

void variable_size_drawer::set_default_front_overlap(int side, bool wide)
{
    const interior_info* info = get_interior_info();
    const int value =
        info ? info->get_drawer_gap(wide) : (wide ? default_wide_side_overlap : default_side_overlap);
    set_front_overlap(side, value);
}

// Inside a drawer_sub_module_v2 the side overlaps are fixed, even for an inlaying drawer, and the
// stored values stay as they are. Code that calls get_front_overlap directly sees the stored
// value, not this one.
int variable_size_drawer::drawn_overlap(int side) const
{
    if (dynamic_cast<const drawer_sub_module_v2*>(get_parent()) && (side == 0 || side == 1)) {
        return sub_module_v2_side_overlap;
    }
    return m_onlaying ? get_front_overlap(side) : 0;
}

void variable_size_drawer::set_front_height(int height)
{
    // Kept beside the size because get_height_type passes it on separately from the current
    // height.
    m_front_height = height;
    vector3<int> size = get_size();
    size.y = height;
    set_size_with_height(size);
}

// ---- The class's constants ----

bool variable_size_drawer::snap_depth(int& depth) const
{
    // The table ascends, so the last guider that still fits is the longest one: 4000 becomes 3920.
    // Below 3120 nothing fits and depth keeps its value.
    const int given = depth;
    bool found = false;
    for (int guider : guider_depths) {
        if (guider <= given) {
            depth = guider;
            found = true;
        }
    }
    // The limit is held against the given depth, not the snapped one. An inlaying drawer given
    // 3400 passes and gets 3320. Given 3200 it fails, yet depth has already become 3120, so a
    // caller must check the result before using it.
    return found && given >= get_min_depth();
}

// Relies on the shortest guider standing first in the table.
bool has_guider_within(int depth)
{
    return depth >= guider_depths[0];
}

bool variable_size_drawer::get_insert_origin(vector3<int>& origin) const
{
    origin = vector3<int>(0, m_bottom_offset + 100, 0);
    return true;
}

bool variable_size_drawer::has_pullshelf_front() const
{
    return false;
}

// This answer governs more than drawing: with true, accept_object would refuse grips and
// add_default_grip would add none.
bool variable_size_drawer::hides_front() const
{
    return false;
}

bool variable_size_drawer::hides_body() const
{
    return false;
}

int variable_size_drawer::get_onlay_depth() const
{
    return 220;
}

std::vector<std::string> variable_size_drawer::get_width_limiting_types() const
{
    return {qrv_distancing_side, qrv_module_internal_side, qrv_variable_size_drawer_blende,
            qrv_double_vardrawer_set_blende};
}

// For an onlaying drawer the guider table is the tighter limit in snap_depth: 3100 passes this
// minimum but is shorter than the first guider, 3120.
int variable_size_drawer::get_min_depth() const
{
    return m_onlaying ? 3050 : 3360;
}

int variable_size_drawer::get_depth_reserve(const object* module) const
{
    // The module is a parameter, so the reserve can be asked for a module that is not the drawer's
    // parent. A drawer_sub_module_v2 makes the drawer count as onlaying whatever its own flag
    // says.
    const bool onlaying = m_onlaying || dynamic_cast<const drawer_sub_module_v2*>(module);
    // Glass is decided first, so the kind of grip plays no part for it. The grip matters only for
    // an inlaying front that is not glass, where grip_zubor raises the reserve from 150 to 200; no
    // grip at all gives 150.
    if (is_glass(get_color())) {
        return onlaying ? 130 : 240;
    }
    if (onlaying) {
        return -70;
    }
    return dynamic_cast<const grip_zubor*>(get_grip()) ? 200 : 150;
}

int variable_size_drawer::get_min_width() const
{
    return 4000;
}

int variable_size_drawer::get_min_height() const
{
    return m_onlaying ? 830 : 840;
}

int variable_size_drawer::get_top() const
{
    return get_position().y + get_height();
}

int variable_size_drawer::get_bottom() const
{
    return get_position().y;
}

int variable_size_drawer::get_drawerblock_position() const
{
    return 0;
}

// Picks the sibling with the highest position that is still not above the point and whose width
// spans point.x, both edges included. With siblings at 0 and 2000 and a point at 3000, the one at
// 2000 wins. Only a drawer's lower edge is compared, so its top may reach above the point. At
// equal heights the first child stays, and the drawer itself is skipped so that it cannot find
// itself.
variable_size_drawer* variable_size_drawer::find_drawer_below(const vector3<int>& point, object* parent) const
{
    if (!parent) {
        return nullptr;
    }
    variable_size_drawer* found = nullptr;
    for (object* child : parent->get_child_objects()) {
        auto* d = dynamic_cast<variable_size_drawer*>(child);
        if (!d || d == this) {
            continue;
        }
        const vector3<int> p = d->get_position();
        if (p.y <= point.y && p.x <= point.x && p.x + d->get_width() >= point.x &&
            (!found || p.y > found->get_position().y)) {
            found = d;
        }
    }
    return found;
}

// A drawer in a sub-module of either generation works with the part source's info instead of the
// one its base class finds. The result can be null, and callers here check for that.
const interior_info* variable_size_drawer::get_interior_info() const
{
    const interior_info* info = drawer::get_interior_info();
    const object* parent = get_parent();
    if (info && (dynamic_cast<const drawer_sub_module*>(parent) ||
                 dynamic_cast<const drawer_sub_module_v2*>(parent))) {
        return info->get_part_source_info();
    }
    return info;
}

// Without interior_info the type is simply the height.
int variable_size_drawer::get_height_type() const
{
    const interior_info* info = get_interior_info();
    return get_height() + (info ? info->get_height_type_offset(this, m_front_height) : 0);
}

std::vector<collision_box> variable_size_drawer::get_collision_boxes() const
{
    // An inlaying drawer fills a single box.
    if (!m_onlaying) {
        return {collision_box(*this)};
    }
    const vector3<double> size(get_size());
    const double zone = 220.0;
    // An onlaying drawer is split so that only the foremost 220 take the full height. The body
    // behind starts 260 up and ends 300 below the top: at height 2000 it spans 260 to 1700. At the
    // minimum onlaying height of 830 it is still 270 high.
    return {
        collision_box(this, vector3<double>(0.0, 0.0, size.z - zone), vector3<double>(size.x, size.y, zone)),
        collision_box(this, vector3<double>(0.0, 260.0, 0.0),
                      vector3<double>(size.x, size.y - 560.0, size.z - zone))};
}

drag_handler* variable_size_drawer::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

// ---- Geometry ----

void variable_size_drawer::recalc_primitives()
{
    drawer::recalc_primitives();
    const vector3<int> body = get_body_size();
    const int wb = body.x;
    const int hb = body.y;
    const int db = body.z;
    // The height between the bottom and top offsets, without overlaps. The side walls and the back
    // are derived from it as well as the front.
    const int fh = hb - m_top_offset - m_bottom_offset;
    const int ft = get_front_thickness();
    const int fi = get_front_inset();
    const int si = get_body_side_inset();
    const int l = drawn_overlap(0);
    const int r = drawn_overlap(1);
    // Top and bottom overlaps count only for an onlaying front. The sides go through drawn_overlap
    // instead, because a sub-module can impose its own value there.
    const int t = m_onlaying ? get_front_overlap(2) : 0;
    const int b = m_onlaying ? get_front_overlap(3) : 0;
    const primitives::boundingbox box = m_grip.get_boundingbox();
    // A degenerate box has no usable measures, so the notch gets size 0.
    const bool sized = !box.is_degenerate();
    const int gw = sized ? static_cast<int>(box.get_width()) : 0;
    const int gh = sized ? static_cast<int>(box.get_height()) : 0;
    const int gd = sized ? static_cast<int>(box.get_depth()) : 0;

    // The outline is relative to the front's own position, which already contains m_bottom_offset,
    // hence -b and fh + t instead of absolute heights. The last argument tells whether the child
    // grip is a grip_internal, so the grip must be in place before this runs.
    primitives::set_notched_front(m_front, -l, wb + r, -b, fh + t, 0, wb, gw, gh,
                                  dynamic_cast<grip_internal*>(get_grip()) != nullptr);
    m_front.set_extrusion(vector3<double>(0, 0, ft - 20));
    m_front.set_backface_culling(false);
    m_front.set_position(vector3<int>(0, m_bottom_offset, db - fi + 20));

    // The plate takes the rear 20 of the front's thickness and the notched part the remaining ft -
    // 20, starting where the plate ends. Together they run from db - fi to db - fi + ft, so the
    // two offsets of 20 have to change together.
    m_front_plate.set_size(vector3<double>(wb + r + l, fh + t + b, 20));
    m_front_plate.set_position(vector3<int>(-l, m_bottom_offset - b, db - fi));

    // Bottom and back fit between two walls of 140 each, which is where the 280 comes from. With
    // wb 6000 and si 0 they span 140 to 5860, and the right wall takes 5860 to 6000. The bottom
    // also starts 140 forward, in front of the back.
    m_bottom.set_size(vector3<double>(wb - 280 - 2 * si, 80, db - ft - 140));
    m_bottom.set_position(vector3<int>(si + 140, m_bottom_offset + 250, 140));
    m_left_side.set_size(vector3<double>(140, fh - 200, db - ft));
    m_left_side.set_position(vector3<int>(si, m_bottom_offset + 125, 0));
    m_right_side.set_size(vector3<double>(140, fh - 200, db - ft));
    m_right_side.set_position(vector3<int>(wb - 140 - si, m_bottom_offset + 125, 0));
    m_back.set_size(vector3<double>(wb - 280 - 2 * si, fh - 200, 140));
    m_back.set_position(vector3<int>(si + 140, m_bottom_offset + 125, 0));
    // The front's outer face lies at db - fi + ft; subtracting the grip's depth makes the grip end
    // flush with it.
    m_grip.set_position(vector3<int>(wb / 2 - gw / 2, m_bottom_offset + fh - gh, db - gd - (fi - ft)));
    set_need_prim_update();
}

void variable_size_drawer::do_publish(unsigned flags)
{
    drawer::do_publish(flags);
    if (!hides_front()) {
        add_primitive(&m_front, CATEGORY_ALL_VIEWS, flags);
        add_primitive(&m_front_plate, CATEGORY_ALL_VIEWS, flags);
    }
    if (!hides_body()) {
        add_primitive(&m_back, CATEGORY_ALL_VIEWS, flags);
        add_primitive(&m_bottom, CATEGORY_ALL_VIEWS, flags);
        add_primitive(&m_left_side, CATEGORY_ALL_VIEWS, flags);
        add_primitive(&m_right_side, CATEGORY_ALL_VIEWS, flags);
    }
}

void variable_size_drawer::do_set_error_state(int state)
{
    drawer::do_set_error_state(state);
    if (state == 0) {
        do_reset_error_state();
        return;
    }
    // Only the front shows the error, so this is the only pen do_reset_error_state has to restore.
    m_front.set_pen(graphics::pen(graphics::color(255, 0, 0), 2));
    set_need_prim_update();
}

void variable_size_drawer::do_reset_error_state()
{
    drawer::do_reset_error_state();
    m_front.set_pen(get_normal_pen(m_front.get_brush()));
    set_need_prim_update();
}

void variable_size_drawer::on_colors_changed(const refcount_ptr<object_color>&,
                                             const refcount_ptr<object_color>&)
{
    recalc_primitives();
}

void variable_size_drawer::on_grip_type_changed(int)
{
    // The mesh stays the same for any grip type, because it serves as the measure for the notch.
    // The grip the user sees is a child object.
    m_grip.set_mesh_id(grip_mesh_internal);
    m_grip.set_name("grip");
    recalc_primitives();
}

// ---- Children: grips and inserts ----

bool variable_size_drawer::accept_object(object* o)
{
    if (is_a<drawer_section_divider>(o) || is_a<drawer_fixed_section_divider>(o) ||
        is_a<drawer_variable_section_divider>(o) || is_a<vardrawer_inlay>(o)) {
        return true;
    }
    // Grooves depend on the front's colour, so the answer for the same holder can change when the
    // drawer is repainted.
    if (is_a<grooves_holder>(o)) {
        return in_group("HOLLIN_ALL", get_color()) || in_group("HIGH_GLOSS_ALL", get_color());
    }
    // Any grip passes here as long as there is a front. Whether its kind, length and colour suit
    // is left to accepts_grip and adapt_grip_position.
    if (is_a<interior_grip>(o)) {
        return !hides_front();
    }
    return drawer::accept_object(o);
}

std::string variable_size_drawer::refusal_reason(const object& product) const
{
    // accept_object is not const, hence the casts; asking it keeps the colour rule for grooves in
    // one place.
    if (dynamic_cast<const grooves_holder*>(&product) &&
        !const_cast<variable_size_drawer*>(this)->accept_object(const_cast<object*>(&product))) {
        return object_text(*this, "ERR_GROOVES_ONLY_HOLLIN_HIGH_GLOSS_FRONT");
    }
    // A door's grip (the Munsel handle 500 among them) goes onto a door; a
    // grip the front takes of its kind but not of its length: how long it
    // is, how wide a front it needs and how wide this one is.
    const auto* grip = dynamic_cast<const interior_grip*>(&product);
    // An empty door_grip_reason falls through, and the base class then words the refusal.
    if (grip && !hides_front() && !accepts_grip(grip)) {
        if (std::string reason = door_grip_reason(*grip); !reason.empty()) {
            return reason;
        }
    }
    if (grip && !hides_front() && accepts_grip(grip)) {
        const int front_width = get_front_overlap(0) + get_width() + get_front_overlap(1);
        if (front_width < grip->get_min_front_width()) {
            std::string text = object_text(*this, "ERR_GRIP_LONGER_THAN_FRONT");
            // Whole millimetres, halves up.
            const auto mm = [](int tenths) { return std::to_string((tenths + 5) / 10); };
            const std::string values[] = {mm(grip->get_model_width()), mm(grip->get_min_front_width()),
                                          mm(front_width)};
            for (int i = 2; i >= 0; --i) {
                const std::string mark = "%" + std::to_string(i + 1);
                // A mark may occur more than once in a translated text, so each occurrence is
                // replaced. The search goes on behind the inserted value and never looks into it.
                for (std::size_t at = text.find(mark); at != std::string::npos;
                     at = text.find(mark, at + values[i].size())) {
                    text.replace(at, mark.size(), values[i]);
                }
            }
            return text;
        }
    }
    return drawer::refusal_reason(product);
}

bool variable_size_drawer::do_add_object(object* child, bool& handled)
{
    if (auto* grip = dynamic_cast<interior_grip*>(child)) {
        // The other grips are collected before any is deleted, so the search does not run over a
        // changing tree. find_descendants goes deeper than the direct children, and the parent
        // test leaves grips of nested objects alone.
        std::vector<interior_grip*> others;
        for (interior_grip* other : find_descendants<interior_grip>(this)) {
            if (other != grip && other->get_parent() == this) {
                others.push_back(other);
            }
        }
        delete_collected(*this, others, [this](object&, object& other) { delete_child(&other); });
        add_child_object(grip);
        on_grip_added(grip);
        recalc_primitives();
        // The kind of grip enters get_depth_reserve, so a new grip can call for another depth.
        m_needs_depth_update = true;
        handled = true;
        return true;
    }
    if (dynamic_cast<drawer_variable_section_divider*>(child)) {
        add_child_object(child);
        ensure_inlay();
        recalc_primitives();
        handled = true;
        return true;
    }
    return drawer::do_add_object(child, handled);
}

bool variable_size_drawer::delete_child(object* child)
{
    // The variable dividers need the inlay, so it stays while one of them is there. The dividers
    // have to go first.
    if (is_a<vardrawer_inlay>(child) && has_child_of(*this, is_a<drawer_variable_section_divider>)) {
        return false;
    }
    return drawer::delete_child(child);
}

void variable_size_drawer::ensure_inlay()
{
    // Nothing happens without a variable divider, and an existing inlay is never doubled.
    if (!has_child_of(*this, is_a<drawer_variable_section_divider>) ||
        has_child_of(*this, is_a<vardrawer_inlay>)) {
        return;
    }
    // The inlay class comes from the class registry (none before the inserts are built).
    std::unique_ptr<object> made(create_object(qrv_vardrawer_inlay));
    // The cast also yields null if create_object returned nothing, so one test covers both cases.
    auto* inlay = dynamic_cast<vardrawer_inlay*>(made.get());
    if (!inlay) {
        return;
    }
    vector3<int> position;
    vector3<int> size = inlay->get_size();
    fit_insert(inlay, position, size);
    inlay->set_position(position);
    inlay->set_size(size);
    // Ownership passes on only if the child was accepted; otherwise made deletes the inlay on
    // leaving.
    if (add_child_object(inlay)) {
        made.release();
    }
}

void variable_size_drawer::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    drawer::on_set_size(old_size, new_size);
    // The loop walks its own list, so refitting a child cannot disturb the iteration.
    const child_list children = get_child_objects();
    for (object* child : children) {
        auto* part = dynamic_cast<sized_object*>(child);
        if (!part) {
            continue;
        }
        if (is_a<drawer_variable_section_divider>(child) || is_a<drawer_fixed_section_divider>(child) ||
            is_a<vardrawer_inlay>(child)) {
            vector3<int> position = part->get_position();
            vector3<int> size = part->get_size();
            fit_insert(child, position, size);
            part->set_position(position);
            part->set_size(size);
        } else if (is_a<grooves_holder>(child)) {
            vector3<int> position = part->get_position();
            vector3<int> size = part->get_size();
            // Both adaptations have to succeed before anything is written. If one fails, the
            // grooves keep their old position and size together.
            if (part->adapt_placing_position(part, position, this) &&
                part->adapt_placing_size(part, size, this)) {
                part->set_position(position);
                part->set_size(size);
            }
        }
    }
    // Runs after the new size is in place, because grip positions are derived from width and
    // height.
    update_grips();
}

// ---- Grips ----

interior_grip* variable_size_drawer::get_grip() const
{
    // The first direct child that is a grip is enough, as do_add_object removes the others.
    for (object* child : get_child_objects()) {
        if (auto* grip = dynamic_cast<interior_grip*>(child)) {
            return grip;
        }
    }
    return nullptr;
}

bool variable_size_drawer::accepts_grip(const interior_grip* grip) const
{
    if (!grip) {
        return false;
    }
    // In a drawer_sub_module_v2 only these two kinds count, and orientation is not asked.
    // Elsewhere the test works by exclusion: upright grips, door-only grips and the Munsel handle
    // 500 are refused, the rest is taken.
    if (dynamic_cast<const drawer_sub_module_v2*>(get_parent())) {
        return dynamic_cast<const grip_zubor*>(grip) || dynamic_cast<const grip_internal*>(grip);
    }
    const bool vertical = grip->get_handle_orientation() == 1 || grip->get_flag(flag_place_vertical);
    return !dynamic_cast<const grip_munsel_handle_500*>(grip) && !vertical && !grip->is_door_only();
}

bool variable_size_drawer::adapt_grip_position(interior_grip* grip, vector3<int>& position,
                                               const vector3<int>&, sized_object*)
{
    // A refusal here leaves position untouched. The later ones come after it has been filled, so
    // false does not mean that position is unchanged.
    if (!grip || !accepts_grip(grip)) {
        return false;
    }
    // Outside a drawer_sub_module_v2 accepts_grip has already turned down a grip with this flag,
    // so the removal takes effect for grips inside one.
    grip->remove_flag(flag_place_vertical);
    // The grip is measured lying: its unturned width and height.
    const vector3<int> s(grip->get_model_width(), grip->get_model_height(), grip->get_depth());
    const vector3<int> body = get_body_size();
    const int a = get_front_inset() - get_front_thickness();
    const bool recessed = dynamic_cast<grip_internal*>(grip) != nullptr;
    // The front's outer face is at get_depth() - a. A recessed grip ends there, others begin
    // there: with depth 5000, a 10 and a grip 120 deep, z is 4870 or 4990.
    position.z = get_depth() - a - (recessed ? s.z : 0);
    position.x = get_width() / 2 - s.x / 2;
    if (is_centred_grip(grip)) {
        // With a body 2000 high, an offset of 100 and a grip of 300, y is 800 + 100 = 900, which
        // leaves 800 free on either side.
        position.y = (body.y - m_bottom_offset - s.y) / 2 + m_bottom_offset;
    } else {
        // Measured down from the upper edge of the front, overlap included. A body of 2000, top
        // offset 50, grip 200, side distance 300 and overlap 90 give 1540.
        position.y = (body.y - m_top_offset) - s.y - grip->get_side_distance() + get_front_overlap(2);
    }
    const int front_width = get_front_overlap(0) + get_width() + get_front_overlap(1);
    if (front_width < grip->get_min_front_width()) {
        return false;
    }
    const refcount_ptr<object_color> color = get_color();
    // A recessed grip needs a front from one of these four groups. Without a colour none of them
    // matches, so it is refused.
    if (recessed && !in_group("MELAMINE_ALL", color) && !in_group("INTERIOR_NEW_19MM_ALL", color) &&
        !in_group("ZOOM_ALL", color) && !in_group("CLEAF_ALL", color)) {
        return false;
    }
    return !(is_glass(color) && !dynamic_cast<grip_zubor*>(grip));
}

void variable_size_drawer::update_grips()
{
    for (interior_grip* grip : find_descendants<interior_grip>(this)) {
        vector3<int> position = grip->get_position();
        // The result is ignored on purpose of position: a grip too long for the front is still
        // moved to its computed place.
        adapt_grip_position(grip, position, grip->get_size(), nullptr);
        grip->set_position(position);
    }
}

void variable_size_drawer::add_default_grip()
{
    if (hides_front() || get_grip()) {
        return;
    }
    const refcount_ptr<object_color> color = get_color();
    std::unique_ptr<interior_grip> grip;
    // The choice mirrors the colour rules in adapt_grip_position: glass takes only grip_zubor, and
    // grip_internal needs one of the four groups. A group added in one place belongs in the other
    // too.
    if (is_glass(color)) {
        grip = std::make_unique<grip_zubor>(get_repository());
    } else if (in_group("MELAMINE_ALL", color) || in_group("INTERIOR_NEW_19MM_ALL", color) ||
               in_group("ZOOM_ALL", color) || in_group("CLEAF_ALL", color)) {
        grip = std::make_unique<grip_internal>(get_repository());
    } else {
        grip = std::make_unique<grip_knob>(get_repository());
    }
    interior_grip* added = grip.get();
    // The pointer is released only once the drawer has taken the grip; on a refusal the unique_ptr
    // deletes it.
    if (!add_object(added)) {
        return;
    }
    grip.release();
    // Orientation 1 would make accepts_grip refuse the grip, so it is laid flat before the
    // position is worked out.
    added->set_handle_orientation(0);
    vector3<int> position = added->get_position();
    adapt_grip_position(added, position, added->get_size(), nullptr);
    added->place(position, added->get_size());
}

void variable_size_drawer::replace_grip(interior_grip* grip)
{
    if (!grip) {
        return;
    }
    // A clone is placed, so the grip passed in stays with the caller.
    std::unique_ptr<interior_grip> copy(dynamic_cast<interior_grip*>(grip->clone()));
    if (!copy) {
        return;
    }
    copy->set_handle_orientation(grip->get_handle_orientation());
    if (grip->get_color()) {
        copy->set_color(grip->get_color());
    }
    const interior_grip* current = get_grip();
    // Read before add_object, because adding the copy deletes the current grip and leaves that
    // pointer dangling.
    vector3<int> position = current ? current->get_position() : grip->get_position();
    const vector3<int> size = grip->get_size();
    interior_grip* added = copy.get();
    if (!add_object(added)) {
        return;
    }
    copy.release();
    if (adapt_grip_position(added, position, size, nullptr)) {
        added->place(position, size);
    } else {
        // The unsuitable copy has to go first, since add_default_grip does nothing while a grip
        // exists. The earlier grip is not brought back.
        delete_child(added);
        add_default_grip();
    }
}

// ---- Order texts ----

std::string variable_size_drawer::get_overlap_text() const
{
    const interior_info* info = get_interior_info();
    const int gap = info ? info->get_drawer_bottom_gap() : default_front_gap;
    // The order is left, right, bottom, top, so index 3 comes before index 2. Only bottom and top
    // have the gap added.
    const int values[] = {get_front_overlap(0), get_front_overlap(1), get_front_overlap(3) + gap,
                          get_front_overlap(2) + gap};
    // One value with a broken millimetre switches all four to one decimal place: 90 alone prints
    // as 9, but beside a 95 it gets a decimal as well.
    bool whole = true;
    for (int v : values) {
        whole = whole && v % 10 == 0;
    }
    const auto shown = [whole](int v) { return whole ? std::to_string(v / 10) : millimetres(v); };
    return "(" + shown(values[0]) + " " + shown(values[1]) + " - " + shown(values[2]) + " " +
           shown(values[3]) + ")";
}

std::string variable_size_drawer::get_guider_length_text() const
{
    // The guider counts 120 less than the depth, so 4120 prints as 400.
    return "(" + translate("ODN_DRAWER_GUIDER_LENGTH") + ": " + std::to_string((get_depth() - 120) / 10) +
           ")";
}

std::string variable_size_drawer::get_material_orientation_text() const
{
    const refcount_ptr<object_color> color = get_color();
    if (!color || is_glass(color)) {
        return {};
    }
    const object_color::texture_params& texture = color->get_texture_params();
    if (texture.texture_id == 0 && texture.normal_map_id == 0) {
        return {};
    }
    // Two turns cancel out: the grain is horizontal if either the front or the colour's structure
    // is rotated, but not both.
    const bool horizontal = m_front.texture_rotated() != color->structure_rotated();
    return translate("PRN_MATERIAL_ORIENTATION") + ": " +
           translate(horizontal ? "GT_HORIZONTAL" : "GT_VERTICAL");
}

std::string variable_size_drawer::get_display_name() const
{
    std::string name;
    const auto* parent = dynamic_cast<const interior_object*>(get_parent());
    const interior_info* info = get_interior_info();
    // Type, height step and overlaps need info from both the parent and the drawer. Without it
    // they are left out, while inlay and orientation can still follow.
    if (parent && parent->get_interior_info() && info) {
        name = translate("ODN_VARIABLE_SIZE_DRAWER") + ", " +
               translate(m_onlaying ? "GT_ONLAYING" : "GT_INLAYING");
        const int height = get_height();
        // The height must equal a limit exactly; anything else gives 3. The maximum is tested
        // first and wins if both limits are the same.
        const int x = height == info->get_drawer_max_height(m_onlaying)   ? 2
                      : height == info->get_drawer_min_height(m_onlaying) ? 1
                                                                          : 3;
        // Onlaying fronts count (x + 1) / 2: 1, 1.5 and 2.
        const util::decimal number =
            m_onlaying ? util::decimal::from_micros((x + 1) * util::decimal::one / 2) : util::decimal(x);
        name += " H" + util::format_one_place(number);
        if (m_onlaying) {
            // The printed height is that of the visible front: 2000 with overlaps of 90 above and
            // below gives 218.
            name += ", " + translate("ODN_FRONT_HEIGHT") + ": " +
                    std::to_string((height + get_front_overlap(3) + get_front_overlap(2)) / 10) + " " +
                    get_overlap_text();
        }
    }
    if (has_child_of(*this, is_a<vardrawer_inlay>)) {
        name += " " + translate("ODN_VARIABLE_SIZE_DRAWER_INLAY_ADDON");
    }
    const std::string orientation = get_material_orientation_text();
    if (!orientation.empty()) {
        name += ", " + orientation;
    }
    return name;
}

std::string variable_size_drawer::get_extra_text() const
{
    std::string text;
    if (const interior_grip* grip = get_grip()) {
        text = translate("ODN_GRIP") + ": " + grip->get_display_name();
        if (grip->get_error_state() != 0) {
            text += " * " + translate(grip->get_error_msg_id()) + " *";
        }
    }
    for (const object* child : get_child_objects()) {
        if (const auto* holder = dynamic_cast<const grooves_holder*>(child)) {
            // Grooves divide the front, so three of them make four strips. Only the first holder
            // is counted.
            text += " / " + translate("PRN_NUMBER_OF_STRIPS") + ": " +
                    std::to_string(holder->count_grooves() + 1);
            break;
        }
    }
    return text;
}

// ---- Design keys ----

void variable_size_drawer::do_read_from_xml(const xml::tag& element, const version& application,
                                            const version& collection)
{
    drawer::do_read_from_xml(element, application, collection);
    // Assigned directly, because set_onlaying would overwrite the side overlaps with defaults.
    m_onlaying = read_bool_value(element, onlaying_key, false);
    // A negative offset is logged by the read and taken as 0.
    m_height_offset = read_int_value(element, height_offset_key, 0, 0, 100000000);
}

void variable_size_drawer::on_xml_read(const version& application, const version& collection)
{
    drawer::on_xml_read(application, collection);
    // The front height is not saved: the read height is the one placing keeps.
    m_front_height = get_height();
    // The read colour is on the drawer, not yet on its parts.
    paint_parts(get_color());
    // Comes after the colour is known, since the colour decides the kind of grip, and before
    // recalc_primitives, which cuts the notch to match it. A grip that was read is kept.
    add_default_grip();
    recalc_primitives();
    // A drawer read stands at the depth it was saved with: its grip, read or
    // added, asks for no new depth (a Pellam commode's drawer, which its
    // module's own rule placed, would else move on opening).
    m_needs_depth_update = false;
}

void variable_size_drawer::do_write_to_xml(xml::tag& element) const
{
    drawer::do_write_to_xml(element);
    add_value(element, onlaying_key, m_onlaying);
    add_value(element, height_offset_key, m_height_offset);
}

} // namespace zel
