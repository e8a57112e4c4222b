// The ceiling rail: its skins along sloped ends, the attachments on its two
// faces and the check that a rail below the ceiling has one, its ordered
// length, the objects it takes and its keys in a design file.
#include "catalogue/doors/hardware/ceiling_rail.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/assembly/ceiling_rail_drag.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace doors_ceiling_rail {

// The order has to match plate_index below: the constructors name m_plates[i] from entry i,
// recalc_primitives fills the plates by enum value and get_plate finds them by name. With two
// entries swapped, get_plate would hand out the wrong skin.
constexpr const char* plate_names[9] = {"left_back", "left_top", "left_front", "mid_back", "mid_top",
                                        "mid_front", "right_back", "right_top", "right_front"};
enum plate_index
{
    left_back,
    left_top,
    left_front,
    mid_back,
    mid_top,
    mid_front,
    right_back,
    right_top,
    right_front
};

using quad = std::array<vector3<double>, 4>;

// The attachment the rail's system holds above its frame, or null.
const zel::object* holder_attachment(const zel::doors::ceiling_rail& r)
{
    // The parents are walked directly, rail to frame to inner system. A missing link or a system
    // without a holder gives null, and the callers then act as if nothing were held.
    const zel::object* f = r.get_parent();
    const auto* inner = f ? dynamic_cast<const zel::doors::inner_system*>(f->get_parent()) : nullptr;
    const zel::doors::ceiling_attachment_holder* holder = inner ? inner->get_ceiling_attachment() : nullptr;
    return holder ? holder->get_child_attachment() : nullptr;
}

bool over_parallel_reducers(const zel::doors::ceiling_rail& r)
{
    return dynamic_cast<const zel::doors::parallel_slope_reducers_base*>(holder_attachment(r)) != nullptr;
}

void set_plate(primitives::extruded_polygon& plate, const vector3<double>& extrusion,
               std::initializer_list<vector3<double>> points)
{
    // The plates are filled again at each recalculation; without the clear the new corners would
    // be added to the old ones.
    plate.clear();
    plate.set_extrusion(extrusion);
    for (const vector3<double>& p : points) {
        plate.add_point(p);
    }
}

} // namespace doors_ceiling_rail

namespace zel::doors {

int get_ceiling_rail_depth(int track_count)
{
    return 470 * track_count + 20;
}

// ---- Construction and copy ----

ceiling_rail::ceiling_rail(translation_repository* repository) : rail(repository)
{
    set_id("ceiling_rail");
    // get_plate searches by these names. With culling off a skin is also drawn when seen from
    // behind.
    for (std::size_t i = 0; i < m_plates.size(); ++i) {
        m_plates[i].set_name(doors_ceiling_rail::plate_names[i]);
        m_plates[i].set_backface_culling(false);
    }
    set_height(460);
}

ceiling_rail::ceiling_rail(const ceiling_rail& other) : rail(other)
{
    for (std::size_t i = 0; i < m_plates.size(); ++i) {
        m_plates[i].set_name(doors_ceiling_rail::plate_names[i]);
        m_plates[i].set_backface_culling(false);
    }
    // The ids are worked out from where the children sit. At a depth of 960 an attachment at z 960
    // goes to the front, and one at z 0 or exactly 480 to the back, the same split that
    // do_add_object makes.
    for (object* child : get_child_objects()) {
        if (const auto* a = dynamic_cast<const ceiling_rail_attachment*>(child)) {
            (a->get_position().z > get_depth() / 2 ? m_front_attachment_id : m_back_attachment_id) = a->get_id();
        }
    }
}

object* ceiling_rail::do_clone() const
{
    return new ceiling_rail(*this);
}

std::string ceiling_rail::class_id() const
{
    return qrv_ceiling_rail;
}

std::string ceiling_rail::get_display_name() const
{
    translation_repository* texts = get_repository();
    return texts ? texts->get_string("ODN_CEILING_RAIL") : std::string("ODN_CEILING_RAIL");
}

// ---- Lengths ----

int ceiling_rail::get_straight_length() const
{
    int length = get_width();
    // Side 0 is the left end and side 1 the right, here and in the other methods. A width of 30000
    // with runs of 4000 and 5000 leaves 21000.
    for (int side : {0, 1}) {
        if (get_slope(side).is_sloped()) {
            length -= get_slope(side).get_dx();
        }
    }
    return length;
}

int ceiling_rail::sloped_length(int side) const
{
    const slope& s = get_slope(side);
    if (!s.is_sloped()) {
        return 0;
    }
    const double dx = s.get_dx();
    const double dy = s.get_dy();
    // The length along the slope plus the height times the tangent of the slope angle, which is
    // the extra a square-ended band needs to be cut upright at its outer end. With dx 4000, dy
    // 3000 and height 460 that is 5000 + 345 = 5345, cut to a whole number before to_mm.
    const double length = std::sqrt(dx * dx + dy * dy) + get_height() * dy / dx;
    return to_mm(static_cast<int>(length));
}

int ceiling_rail::get_left_sloped_length() const
{
    return sloped_length(0);
}

int ceiling_rail::get_right_sloped_length() const
{
    return sloped_length(1);
}

vector3<int> ceiling_rail::get_catalog_size() const
{
    vector3<int> size = get_size();
    if (!m_straight_mode) {
        const int left = get_left_sloped_length();
        const int right = get_right_sloped_length();
        // The 5000 is added once, also when both ends slope. With a width of 30000, one run of
        // 4000 and a sloped length of 5345 the result is 5345 + 26000 + 5000 = 36345. Without
        // sloped ends the sum is the plain width again.
        size.x = left + get_straight_length() + right + (left > 0 || right > 0 ? 5000 : 0);
    }
    return size;
}

// ---- Collision ----

collision_box ceiling_rail::get_bounding_collision_box() const
{
    collision_box box = rail::get_bounding_collision_box();
    const double h = get_height();
    // The deeper of the two ends counts. A sloped band reaches dy plus its upright thickness,
    // height / cos(angle), below the rail's top: dx 4000, dy 3000 and height 460 give 3000 + 575 =
    // 3575.
    double reach = 0.0;
    for (int side : {0, 1}) {
        if (const slope& s = get_slope(side); s.is_sloped()) {
            const double dx = s.get_dx(), dy = s.get_dy();
            reach = std::max(reach, dy + h / std::cos(std::atan(dy / dx)));
        }
    }
    vector3<double> size = box.get_size();
    if (reach > size.y) {
        vector3<double> position = box.get_position();
        // The box grows downwards with its top kept in place, so the position drops by the
        // difference: a reach of 3575 instead of 460 lowers it by 3115. This has to use size.y
        // before it is overwritten below.
        position.y -= reach - size.y;
        box.set_position(position);
        size.y = reach;
        box.set_size(size);
    }
    return box;
}

std::vector<collision_box> ceiling_rail::get_collision_boxes() const
{
    const slope& left = get_slope(0);
    const slope& right = get_slope(1);
    if (!left.is_sloped() && !right.is_sloped()) {
        return {collision_box(*this)};
    }
    const double w = get_width();
    const double h = get_height();
    const vector3<double> along_z(0.0, 0.0, 1.0);
    std::vector<collision_box> boxes;
    if (left.is_sloped()) {
        const double angle = std::atan(static_cast<double>(left.get_dy()) / left.get_dx());
        collision_box box(*this);
        box.set_size(vector3<double>(get_left_sloped_length(), box.get_size().y, box.get_size().z));
        box.set_rotation_axis(along_z);
        box.set_rotation(angle * 180.0 / std::numbers::pi);
        // This is the lower outer corner of the band. With dx 4000, dy 3000 and height 460, y is
        // 460 - (3000 + 575) = -3115, the value m that recalc_primitives uses for the skin, so box
        // and skin agree.
        box.set_position(vector3<double>(0.0, h - (left.get_dy() + h / std::cos(angle)), 0.0));
        boxes.push_back(box);
    }
    collision_box middle(*this);
    middle.set_size(vector3<double>(get_straight_length(), middle.get_size().y, middle.get_size().z));
    if (left.is_sloped()) {
        middle.set_position(vector3<double>(left.get_dx(), 0.0, 0.0));
    }
    boxes.push_back(middle);
    if (right.is_sloped()) {
        const double angle = std::atan(static_cast<double>(right.get_dy()) / right.get_dx());
        collision_box box(*this);
        box.set_size(vector3<double>(get_right_sloped_length(), box.get_size().y, box.get_size().z));
        box.set_rotation_axis(along_z);
        box.set_rotation(-angle * 180.0 / std::numbers::pi);
        // The shift puts the turned box's upper left corner on the rail's top edge where the right
        // run starts. With width 30000, dx 4000, dy 3000 and height 460 the position is (25724,
        // 92); the corner lies 276 further right and 368 higher, at (26000, 460).
        box.set_position(vector3<double>(w - right.get_dx() - h * std::sin(angle), h * (1.0 - std::cos(angle)), 0.0));
        boxes.push_back(box);
    }
    return boxes;
}

// ---- Attachments ----

object* ceiling_rail::get_attachment(bool back) const
{
    const std::string& id = back ? m_back_attachment_id : m_front_attachment_id;
    return id.empty() ? nullptr : get_child_object(id);
}

bool ceiling_rail::set_attachment(bool back, ceiling_rail_attachment* attachment)
{
    // An attachment moved to the other face is no longer that face's.
    std::string& other = back ? m_front_attachment_id : m_back_attachment_id;
    if (attachment && other == attachment->get_id()) {
        other.clear();
    }
    // Fitting and checking come after the replacement because both look at the faces through
    // get_attachment, which reads these ids.
    replace_child_part(*this, back ? m_back_attachment_id : m_front_attachment_id, attachment);
    fit_attachments();
    return check_attachments();
}

void ceiling_rail::fit_attachments()
{
    for (bool back : {false, true}) {
        auto* a = dynamic_cast<ceiling_rail_attachment*>(get_attachment(back));
        if (!a) {
            continue;
        }
        // By default an attachment leaves its fitting to the rail. The light rail answers false,
        // because its ends depend on the neighbouring systems and its vertical place on the
        // ceiling, and works them out in readapt_to_rail.
        if (a->is_fitted_by_rail()) {
            fit(*this, *a, back ? 0 : 1, -a->get_fit_inset_left(back, this), -a->get_fit_inset_right(back, this));
        } else {
            a->readapt_to_rail();
        }
    }
}

bool ceiling_rail::check_attachments()
{
    const object_space* space = get_object_space();
    const object* held = doors_ceiling_rail::holder_attachment(*this);
    // An attachment is required when the rail is in a space, its system holds something above the
    // frame that is neither homemade nor a parallel-slope reducer, and the rail's top is below the
    // space's height: at y 24000 with height 460 in a space 25000 high, 24460 is below 25000. One
    // occupied face is then enough.
    const bool needs = space && held && !dynamic_cast<const homemade_ceiling_attachment*>(held) &&
                       !dynamic_cast<const parallel_slope_reducers_base*>(held) &&
                       get_position().y + get_height() < space->get_height();
    if (needs && !get_attachment(false) && !get_attachment(true)) {
        set_error_state(1);
        set_error_msg_id("ERR_CEILINGRAIL_NO_ATTACHMENTS");
        return true;
    }
    // An error set by an earlier check must go once an attachment is there or none is required any
    // more.
    reset_error_state();
    return false;
}

void ceiling_rail_attachment_changed(ceiling_rail* r, ceiling_rail_attachment* attachment, bool back)
{
    system* s = find_parent_system(r);
    if (!s) {
        return;
    }
    // A null attachment stands for a removal: the face given by back is emptied on the rail in the
    // system's frame first, so that the updates below find the face without it.
    if (!attachment) {
        const inner_system* inner = s->get_inner_system();
        const frame* f = inner ? inner->get_frame() : nullptr;
        if (ceiling_rail* own = f ? f->get_ceiling_rail() : nullptr) {
            own->set_attachment(back, nullptr);
        }
    }
    for (system* at : systems_of_chain(s)) {
        const inner_system* inner = at->get_inner_system();
        const frame* f = inner ? inner->get_frame() : nullptr;
        if (f && f->get_ceiling_rail()) {
            at->update_inner_system();
        }
    }
    // This runs for the starting system whether or not its frame has a ceiling rail. The end caps
    // follow the updates of the inner systems.
    s->update_inner_system();
    update_end_caps(s);
}

bool ceiling_rail::do_add_object(object* child, bool& handled)
{
    // The result says whether there was a child to add, handled whether it was registered here. A
    // child that is no attachment gets the colour and returns true with handled left false.
    handled = false;
    if (!child) {
        return false;
    }
    if (const refcount_ptr<object_color> color = get_color()) {
        child->set_color(color);
    }
    if (auto* attachment = dynamic_cast<ceiling_rail_attachment*>(child)) {
        // Registered on the face its place gives (D-38); the same object again changes nothing.
        const bool back = attachment->get_position().z <= get_depth() / 2;
        set_attachment(back, attachment);
        handled = true;
        ceiling_rail_attachment_changed(this, attachment, back);
    }
    return true;
}

bool ceiling_rail::accept_object(object* o)
{
    if (!o || doors_ceiling_rail::over_parallel_reducers(*this)) {
        return false;
    }
    // A blende is a ceiling_rail_attachment too, so it has to be tested first; the general test at
    // the end would also take it for doors that do not hang.
    if (dynamic_cast<hanging_rail_blende*>(o)) {
        const doors_info* info = get_doors_info(this);
        return info && info->is_hanging();
    }
    return dynamic_cast<ceiling_rail_attachment*>(o) != nullptr;
}

drag_handler* ceiling_rail::get_drag_handler(const vector3<double>& view_direction)
{
    const double length = std::sqrt(view_direction.x * view_direction.x + view_direction.y * view_direction.y +
                                    view_direction.z * view_direction.z);
    // For a view along y the length equals |y|, so (0, -1, 0) gives 0 and no handler, while (0,
    // -0.6, 0.8) leaves 0.4 and can get one. A zero vector gets none either.
    if (length - std::abs(view_direction.y) < 1e-6 || doors_ceiling_rail::over_parallel_reducers(*this)) {
        return nullptr;
    }
    // The handler is shared between rails, so it is pointed at this rail on each request; the
    // caller gets no object of its own to delete.
    ceiling_rail_drag_handler& handler = get_ceiling_rail_drag_handler();
    handler.set_rail(this);
    return &handler;
}

// ---- Size and shape ----

void ceiling_rail::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    rail::on_set_size(old_size, new_size);
    fit_attachments();
    recalc_primitives();
}

void ceiling_rail::on_set_slope()
{
    rail::on_set_slope();
    recalc_primitives();
}

void ceiling_rail::on_set_shape(const vector3<int>& size, const slope& left, const slope& right)
{
    rail::on_set_shape(size, left, right);
    recalc_primitives();
}

void ceiling_rail::on_set_side_slope(int side)
{
    rail::on_set_side_slope(side);
    recalc_primitives();
}

void ceiling_rail::on_track_count_changed()
{
    set_size(get_size());
}

const primitives::extruded_polygon* ceiling_rail::get_plate(const std::string& name) const
{
    // The pointer leads into m_plates, so it is good for as long as the rail exists, and the
    // plate's points change at the next recalculation. An unknown name gives null.
    for (const primitives::extruded_polygon& plate : m_plates) {
        if (plate.get_name() == name) {
            return &plate;
        }
    }
    return nullptr;
}

void ceiling_rail::recalc_primitives()
{
    using namespace doors_ceiling_rail;
    rail::recalc_primitives();
    const double w = get_width();
    const double h = get_height();
    const double d = get_depth();
    // The ends in plan: xl0 and xr0 are the corners at the back (z 0), xld and xrd those at the
    // front (z = depth). A side slope moves one corner inwards: on the left, side 0 with length
    // 250.7 makes xl0 250 and leaves xld at 0.
    double xl0 = 0.0, xld = 0.0, xr0 = w, xrd = w;
    if (const side_slope& l = get_side_slope(0); l.is_sloped()) {
        (l.get_side() == 0 ? xl0 : xld) += std::trunc(l.get_length());
    }
    if (const side_slope& r = get_side_slope(1); r.is_sloped()) {
        (r.get_side() == 0 ? xr0 : xrd) -= std::trunc(r.get_length());
    }
    // Top, front and back corners of the left and right end. The left quads finish with their two
    // inner corners (indices 2 and 3), the right ones begin with them (0 and 1). The middle plates
    // are built from these corners, so the order of the points must stay.
    quad tl, fl, bl, tr, fr, br;
    if (const slope& s = get_slope(0); s.is_sloped()) {
        const double dx = s.get_dx(), dy = s.get_dy();
        // t is the slope, k the band's upright thickness, m the height of its lower edge at the
        // outer end and n the x where that edge reaches y 0. With dx 4000, dy 3000 and height 460:
        // t 0.75, k 575, m -3115 and n about 4153.
        const double t = dy / dx, k = h / std::cos(std::atan(t)), m = (h - dy) - k, n = std::abs(m) / t;
        tl = {{{0, h - dy, 0}, {0, h - dy, d}, {dx, h, d}, {dx, h, 0}}};
        fl = {{{0, h - dy, d}, {0, m, d}, {n, 0, d}, {dx, h, d}}};
        bl = {{{0, h - dy, 0}, {0, m, 0}, {n, 0, 0}, {dx, h, 0}}};
    } else {
        // An unsloped end collapses to a line: its outer and inner corners coincide, so the end
        // plates have no width and the middle ones reach right up to the end.
        tl = {{{xl0, h, 0}, {xld, h, d}, {xld, h, d}, {xl0, h, 0}}};
        fl = {{{xld, h, d}, {xld, 0, d}, {xld, 0, d}, {xld, h, d}}};
        bl = {{{xl0, h, 0}, {xl0, 0, 0}, {xl0, 0, 0}, {xl0, h, 0}}};
    }
    if (const slope& s = get_slope(1); s.is_sloped()) {
        const double dx = s.get_dx(), dy = s.get_dy();
        const double t = dy / dx, k = h / std::cos(std::atan(t)), m = (h - dy) - k, n = w - std::abs(m) / t;
        tr = {{{w - dx, h, 0}, {w - dx, h, d}, {w, h - dy, d}, {w, h - dy, 0}}};
        fr = {{{w - dx, h, d}, {n, 0, d}, {w, m, d}, {w, h - dy, d}}};
        br = {{{w - dx, h, 0}, {n, 0, 0}, {w, m, 0}, {w, h - dy, 0}}};
    } else {
        tr = {{{xr0, h, 0}, {xrd, h, d}, {xrd, h, d}, {xr0, h, 0}}};
        fr = {{{xrd, h, d}, {xrd, 0, d}, {xrd, 0, d}, {xrd, h, d}}};
        br = {{{xr0, h, 0}, {xr0, 0, 0}, {xr0, 0, 0}, {xr0, h, 0}}};
    }
    const vector3<double> down(0, -15, 0), forward(0, 0, 15), backward(0, 0, -15);
    set_plate(m_plates[left_top], down, {tl[0], tl[1], tl[2], tl[3]});
    // The front corners run in the opposite direction to the back ones, so the two faces wind
    // opposite ways, just as their extrusions point opposite ways.
    set_plate(m_plates[left_front], forward, {fl[3], fl[2], fl[1], fl[0]});
    set_plate(m_plates[left_back], backward, {bl[0], bl[1], bl[2], bl[3]});
    set_plate(m_plates[right_top], down, {tr[0], tr[1], tr[2], tr[3]});
    set_plate(m_plates[right_front], forward, {fr[3], fr[2], fr[1], fr[0]});
    set_plate(m_plates[right_back], backward, {br[0], br[1], br[2], br[3]});
    set_plate(m_plates[mid_top], down, {tl[3], tl[2], tr[1], tr[0]});
    set_plate(m_plates[mid_front], forward, {fl[2], fl[3], fr[0], fr[1]});
    set_plate(m_plates[mid_back], backward, {bl[3], bl[2], br[1], br[0]});
    m_outline.clear();
    for (const vector3<double>& p : {vector3<double>(xl0, 0, 0), vector3<double>(xr0, 0, 0),
                                     vector3<double>(xrd, 0, d), vector3<double>(xld, 0, d),
                                     vector3<double>(xl0, 0, 0)}) {
        m_outline.add_point(p);
    }
    m_outline.set_pen(graphics::pen(graphics::color(192, 192, 192)));
    // Both caps are sized whether or not they are shown; do_publish asks has_cap for that. The
    // left one spans x -1 to 14, the right one width - 9 to width + 6.
    m_left_cap.set_size(vector3<double>(15, h, d));
    m_left_cap.set_position(vector3<double>(-1, 0, 0));
    m_right_cap.set_size(vector3<double>(15, h, d));
    m_right_cap.set_position(vector3<double>(w - 9, 0, 0));
    // A design file sets the colour without the change that paints the skins.
    if (const refcount_ptr<object_color> color = get_color()) {
        for (primitives::extruded_polygon& plate : m_plates) {
            apply_color_to_primitive(&plate, color, true);
        }
        apply_color_to_primitive(&m_left_cap, color, false);
        apply_color_to_primitive(&m_right_cap, color, false);
    }
    set_need_prim_update();
}

void ceiling_rail::do_publish(unsigned flags)
{
    using namespace doors_ceiling_rail;
    rail::do_publish(flags);
    if (get_height() <= 0) {
        return;
    }
    const unsigned top = CATEGORY_ALL_VIEWS | CATEGORY_3D;
    add_primitive(&m_outline, CATEGORY_ALL_VIEWS | CATEGORY_TOP, flags);
    for (plate_index part : {left_top, left_front, left_back, mid_top, mid_front, mid_back, right_top, right_front,
                             right_back}) {
        const bool is_top = part == left_top || part == mid_top || part == right_top;
        add_primitive(&m_plates[part], is_top ? top : CATEGORY_ALL_VIEWS, flags);
    }
    if (has_cap(false)) {
        add_primitive(&m_left_cap, CATEGORY_ALL_VIEWS, flags);
    }
    if (has_cap(true)) {
        add_primitive(&m_right_cap, CATEGORY_ALL_VIEWS, flags);
    }
}

// ---- Colours ----

void ceiling_rail::on_set_color(const refcount_ptr<object_color>& old_color,
                                const refcount_ptr<object_color>& new_color)
{
    rail::on_set_color(old_color, new_color);
    // The same calls with the same last arguments stand at the end of recalc_primitives, so a
    // recoloured rail and a rebuilt one are painted alike.
    for (primitives::extruded_polygon& plate : m_plates) {
        apply_color_to_primitive(&plate, new_color, true);
    }
    apply_color_to_primitive(&m_left_cap, new_color, false);
    apply_color_to_primitive(&m_right_cap, new_color, false);
}

int ceiling_rail::allow_color(const refcount_ptr<object_color>& color) const
{
    const doors_info* info = get_doors_info(this);
    if (!info || !color) {
        return 0;
    }
    const refcount_ptr<color_group> group = find_color_group(info->get_allowed_rail_colors_key(this));
    return group && group->contains_color(color) ? 1 : 0;
}

// ---- Design files ----

void ceiling_rail::do_write_to_xml(xml::tag& element) const
{
    rail::do_write_to_xml(element);
    add_value(element, "front_attachment_id", m_front_attachment_id);
    add_value(element, "back_attachment_id", m_back_attachment_id);
}

void ceiling_rail::do_read_from_xml(const xml::tag& element, const version& application,
                                    const version& collection)
{
    rail::do_read_from_xml(element, application, collection);
    // Taken as plain text at this point; on_xml_read checks whether the id names a child.
    m_front_attachment_id = read_text_value(element, "front_attachment_id", "");
    m_back_attachment_id = read_text_value(element, "back_attachment_id", "");
}

void ceiling_rail::on_xml_read(const version& application, const version& collection)
{
    rail::on_xml_read(application, collection);
    for (auto [id, key] : {std::pair{&m_front_attachment_id, "front_attachment_id"},
                           std::pair{&m_back_attachment_id, "back_attachment_id"}}) {
        // The cast also catches an id that names a child of some other class. The key is the one
        // from the pair, and id points at the member, so clear() empties the rail's own value.
        if (!id->empty() && !dynamic_cast<ceiling_rail_attachment*>(get_child_object(*id))) {
            get_debug().log(DEBUG_ERROR, xml_read_source::current() + ": ceiling rail " + get_id() + ": " + key +
                                             " \"" + *id + "\" names no attachment of it; that face has none");
            id->clear();
        }
    }
    recalc_primitives();
}

} // namespace zel::doors
