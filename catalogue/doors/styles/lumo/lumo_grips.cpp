// The Lumo grips: the onlaying open grip and the version 3 grip, their
// placing on a door face, the line rule "LUMO_GRIP_NOT_ALLOWED", the check
// after a change of the door and their mirrored bodies.
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace doors_lumo_grips {

using zel::doors::base_grip;

// The distances and sizes here feed both the placing and the two places that lay out the version 3
// grip, its constructor and rebuild, so a changed value has to fit all of them.
constexpr int lumo_edge_distance = 160;
constexpr int lumo_top_distance = 3490;
constexpr int lumo_highest_bottom = 9630;
// The height of a hook and, through get_height() - 160, the place of the upper one: on the 1750
// high version 3 grip it starts at 1590 and so ends level with the top of the plate.
constexpr int lumo_hook_height = 160;
// Used for the plate's path along x and for its place in the grip: 350 - 50 = 300 when not
// mirrored, 0 when mirrored.
constexpr int lumo_plate_width = 50;
constexpr int lumo_plate_depth_offset = 50;
constexpr const char* lumo_forbidden_group = "LUMO_GRIP_NOT_ALLOWED";

// Whether the line rule lets a Lumo grip stand on the door at height y: the
// first segment strictly around y of a segmented filling must not have a
// colour of the group. The group is looked up on every use: the catalogue
// may be loaded again while the plug-in runs.
bool lumo_allows_height(const zel::doors::door& d, int y)
{
    // A door without a filling, or with one that is not segmented, has no segment colour to test,
    // so every height passes.
    const auto* f = dynamic_cast<const zel::doors::segmented_filling*>(d.get_filling());
    if (!f) {
        return true;
    }
    // The rule only forbids on a positive match: a missing group, a missing segment and a segment
    // without a colour all count as allowed.
    const refcount_ptr<zel::color_group> group = zel::find_color_group(lumo_forbidden_group);
    if (!group) {
        return true;
    }
    const zel::doors::segment* s = f->get_segment_at_height(y);
    if (!s) {
        return true;
    }
    const refcount_ptr<zel::object_color> c = s->get_color();
    return !c || !group->contains_color(c);
}

// Placing on the face nearer to the pointer, the outer end 160 from the
// nearer vertical edge, the depth from the filling (e in front of its face).
bool lumo_place_on_door(base_grip& grip, zel::sized_object* placed, vector3<int>& position, zel::object* reference,
                   int e)
{
    // When the reference is no door or has no filling, the result is false and position, rotation
    // and side stay as they were.
    auto* d = dynamic_cast<zel::doors::door*>(reference);
    const zel::doors::filling* f = d ? d->get_filling() : nullptr;
    if (!f) {
        // Without a filling the depth has nothing to go by.
        return false;
    }
    // The height of the pointer is ignored. A door 12000 high gives 12000 - 3490 = 8510; from a
    // height of 13120 on the cap of 9630 holds.
    position.y = std::min(d->get_height() - lumo_top_distance, lumo_highest_bottom);
    const int W = d->get_width(), w = grip.get_width(), D = d->get_depth();
    const int fz = f->get_position().z, fd = f->get_depth();
    // Both choices must be made before position.x and position.z are overwritten below, as they
    // read the pointer's place from them. A point exactly on W / 2 counts as the right half, one
    // exactly on D / 2 as the front.
    const bool left_half = position.x < W / 2;
    const bool back = D / 2 > position.z;
    const double rotation = back ? 180.0 : 0.0;
    // The placing tools copy only position and size from their place box:
    // the grip turns itself too (D-1105).
    placed->set_rotation(rotation);
    // The placed object may be the grip itself, which has then been turned already.
    if (placed != &grip) {
        grip.set_rotation(rotation);
    }
    // Has to be set here, since lumo_derived_mirrored reads the face when place rebuilds the body.
    grip.set_on_front(!back);
    if (back) {
        // Turned by 180 degrees the body runs from its position towards smaller x, so the position
        // is its right end. With w 350 the left half gives x 510 and a body from 160 to 510; on a
        // door 9000 wide the right half gives 8840 and a body from 8490 to 8840.
        position.x = left_half ? w + lumo_edge_distance : W - lumo_edge_distance;
        position.z = fz - e;
    } else {
        // Not turned, the position is the left end: 160 on the left half, and 9000 - 350 - 160 =
        // 8490 on the right half of a door 9000 wide.
        position.x = left_half ? lumo_edge_distance : W - w - lumo_edge_distance;
        position.z = fz + fd + e;
    }
    // Position, rotation and side are already written when the rule says no; only the result tells
    // the caller.
    return lumo_allows_height(*d, position.y);
}

void lumo_log_deleted(const base_grip& grip, const zel::doors::door& d, const std::string& reason)
{
    get_debug().log(DEBUG_TRACE, "Lumo grip " + grip.get_id() + " (" + grip.class_id() + ") on door " + d.get_id() +
                                     " deleted: " + reason);
}

// The check after a change of the door the grip is a child of; both tests run.
void lumo_check(base_grip& grip)
{
    // Comes first so that an error from an earlier check does not outlast its cause; it also runs
    // for a grip whose parent is no door.
    grip.reset_error_state();
    const auto* d = dynamic_cast<const zel::doors::door*>(grip.get_parent());
    if (!d) {
        return;
    }
    // This test sets the error message and state as well as the deletion mark; the colour rule
    // below sets the mark alone.
    if (zel::doors::collides_with_segment_profiles(grip)) {
        grip.set_error_msg_id("ERR_GRIP_SEGMENTATION");
        grip.set_error_state(1);
        grip.mark_for_delete(true);
        lumo_log_deleted(grip, *d, "it touches a divider or decor profile (ERR_GRIP_SEGMENTATION)");
    }
    // Tested at the height the grip has now, not the one placing would choose. A grip that fails
    // both tests gets two log lines.
    if (!lumo_allows_height(*d, grip.get_position().y)) {
        grip.mark_for_delete(true);
        lumo_log_deleted(grip, *d, std::string("its segment's colour is in ") + lumo_forbidden_group);
    }
}

// The closed side towards the door's centre on either face.
bool lumo_derived_mirrored(const base_grip& grip)
{
    // Front left gives true != true, so not mirrored; front right is mirrored. On the back the
    // grip is turned by 180 degrees, which swaps its ends, so there the left half is mirrored and
    // the right half is not.
    return grip.is_on_left_half() != grip.is_on_front();
}

bool lumo_read_mirrored(const xml::tag& element)
{
    // Designs from before the state was saved read as not mirrored.
    return zel::read_bool_value(element, "mirrored", false);
}

} // namespace doors_lumo_grips

namespace zel::doors {

using namespace doors_lumo_grips;

// ---- The onlaying open grip ----

lumo_grip_onlaying_open::lumo_grip_onlaying_open(translation_repository* repository)
    : base_grip(repository), m_frame(make_open_grip_frame(false))
{
    // The grip starts with the frame that is not mirrored; placing and reading replace it through
    // rebuild.
    set_default_color("DEFAULT_PROFILE_COLOR");
    brush_from_color(m_frame, get_color());
    set_size(vector3<int>(330, 1740, 70));
}

bool lumo_grip_onlaying_open::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("PROF_ALU", color);
}

void lumo_grip_onlaying_open::on_set_color(const refcount_ptr<object_color>&,
                                           const refcount_ptr<object_color>& new_color)
{
    // Paints with the colour handed in rather than get_color(), so it does not matter whether the
    // new one is stored yet.
    brush_from_color(m_frame, new_color);
}

object* lumo_grip_onlaying_open::do_clone() const
{
    return new lumo_grip_onlaying_open(*this);
}

void lumo_grip_onlaying_open::do_publish(unsigned flags)
{
    add_primitive(&m_frame, 2, flags);
}

void lumo_grip_onlaying_open::recalc_primitives()
{
    // Renews the paint only; the shape changes in rebuild alone.
    brush_from_color(m_frame, get_color());
}

void lumo_grip_onlaying_open::do_read_from_xml(const xml::tag& element, const version& application,
                                               const version& collection)
{
    base_grip::do_read_from_xml(element, application, collection);
    // Comes after the base's reading because rebuild paints with get_color() as that reading
    // leaves it.
    rebuild(lumo_read_mirrored(element));
}

void lumo_grip_onlaying_open::do_write_to_xml(xml::tag& element) const
{
    base_grip::do_write_to_xml(element);
    // Writes the state derived from the grip's present half and face, not m_mirrored, so a grip
    // moved since its last rebuild is saved with the side it has now.
    add_value(element, "mirrored", lumo_derived_mirrored(*this));
}

bool lumo_grip_onlaying_open::accept(visitor& v, bool go_up)
{
    // The base class is tried only when the visitor did not take this type and go_up is set.
    return visit_as<lumo_grip_onlaying_open>(*this, v) || (go_up && base_grip::accept(v, go_up));
}

std::string lumo_grip_onlaying_open::class_id() const
{
    return qrv_lumo_grip_onlaying_open;
}

std::string lumo_grip_onlaying_open::get_display_name() const
{
    return name_with_side("ODN_DOORGRIP_LUMO");
}

void lumo_grip_onlaying_open::calc_env_dependencies()
{
    lumo_check(*this);
}

object* lumo_grip_onlaying_open::place(const vector3<int>& position, const vector3<int>& size)
{
    // The base places first: the half and the face that decide the mirroring depend on where the
    // grip then stands. The rebuild runs on this grip whatever the base returns, and that result
    // is passed on unchanged.
    object* standing = base_grip::place(position, size);
    rebuild(lumo_derived_mirrored(*this));
    return standing;
}

bool lumo_grip_onlaying_open::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                     object* reference)
{
    // An e of 0 puts the grip directly on the filling's face; the version 3 grip stands 19 off it.
    return lumo_place_on_door(*this, placed, position, reference, 0);
}

bool lumo_grip_onlaying_open::adapt_placing_size(sized_object*, vector3<int>& size, object*)
{
    // The size asked for is replaced by the grip's own, as its body is built to fixed measures.
    size = get_size();
    return true;
}

void lumo_grip_onlaying_open::rebuild(bool mirrored)
{
    m_mirrored = mirrored;
    // The new frame replaces the old one together with its brush, so it must be painted again
    // afterwards.
    m_frame = make_open_grip_frame(mirrored);
    brush_from_color(m_frame, get_color());
}

// ---- The version 3 grip ----

lumo_grip_v3::lumo_grip_v3(translation_repository* repository)
    : base_grip(repository),
      m_lower_hook(make_lumo_grip_hook(false)),
      m_upper_hook(make_lumo_grip_hook(false)),
      m_plate(make_lumo_grip_plate())
{
    set_default_color("DEFAULT_PROFILE_COLOR");
    // The plate in the grip's colour too: it is the part the hand sees.
    paint_in(get_color());
    // Must come before the two positions below, which read the height and width: 1750 - 160 = 1590
    // for the upper hook, 350 - 50 = 300 for the plate. The lower hook stays at the origin.
    set_size(vector3<int>(350, 1750, 130));
    m_upper_hook.set_position(vector3<double>(0, get_height() - lumo_hook_height, 0));
    m_plate.set_position(vector3<double>(get_width() - lumo_plate_width, 0, lumo_plate_depth_offset));
}

bool lumo_grip_v3::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("ALLOWED_PROFILE_COLORS_LUMOPLUS", color);
}

void lumo_grip_v3::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    paint_in(new_color);
}

object* lumo_grip_v3::do_clone() const
{
    return new lumo_grip_v3(*this);
}

void lumo_grip_v3::do_publish(unsigned flags)
{
    // The addresses of the members are handed over; rebuild assigns into the same members, so
    // these addresses stay the same for the life of the grip.
    add_primitive(&m_lower_hook, 2, flags);
    add_primitive(&m_upper_hook, 2, flags);
    add_primitive(&m_plate, 2, flags);
}

void lumo_grip_v3::recalc_primitives()
{
    paint_in(get_color());
}

void lumo_grip_v3::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    base_grip::do_read_from_xml(element, application, collection);
    // The base's reading goes first, since rebuild uses the height, width and colour the grip has
    // after it.
    rebuild(lumo_read_mirrored(element));
}

void lumo_grip_v3::do_write_to_xml(xml::tag& element) const
{
    base_grip::do_write_to_xml(element);
    add_value(element, "mirrored", lumo_derived_mirrored(*this));
}

bool lumo_grip_v3::accept(visitor& v, bool go_up)
{
    return visit_as<lumo_grip_v3>(*this, v) || (go_up && base_grip::accept(v, go_up));
}

std::string lumo_grip_v3::class_id() const
{
    return qrv_lumo_grip_v3;
}

std::string lumo_grip_v3::get_display_name() const
{
    return name_with_side("ODN_DOORGRIP_LUMO");
}

void lumo_grip_v3::calc_env_dependencies()
{
    lumo_check(*this);
}

object* lumo_grip_v3::place(const vector3<int>& position, const vector3<int>& size)
{
    object* standing = base_grip::place(position, size);
    rebuild(lumo_derived_mirrored(*this));
    return standing;
}

bool lumo_grip_v3::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    return lumo_place_on_door(*this, placed, position, reference, 19);
}

bool lumo_grip_v3::adapt_placing_size(sized_object*, vector3<int>& size, object*)
{
    size = get_size();
    return true;
}

void lumo_grip_v3::rebuild(bool mirrored)
{
    m_mirrored = mirrored;
    m_lower_hook = make_lumo_grip_hook(mirrored);
    m_upper_hook = make_lumo_grip_hook(mirrored);
    // A fresh hook starts at the origin again, so the upper one has to be lifted each time.
    m_upper_hook.set_position(vector3<double>(0, get_height() - lumo_hook_height, 0));
    // The plate has the same section along its whole width, so mirroring only moves it to the
    // other end and its shape is not made again.
    m_plate.set_position(vector3<double>(mirrored ? 0 : get_width() - lumo_plate_width, 0, lumo_plate_depth_offset));
    paint_in(get_color());
}

void lumo_grip_v3::paint_in(const refcount_ptr<object_color>& color)
{
    apply_color_to_primitive(&m_lower_hook, color, true);
    apply_color_to_primitive(&m_upper_hook, color, true);
    apply_color_to_primitive(&m_plate, color, true);
}

// ---- Shapes ----

primitives::path_extrusion make_lumo_grip_hook(bool mirrored)
{
    // The hook is a strip t = 20 thick that bends from the face outwards. The mirror axis of 350
    // is the width set in the version 3 grip's constructor; the two must change together.
    constexpr double x0 = 280, R = 50, r = 30, t = R - r, axis = 350;
    constexpr double step = std::numbers::pi / 6;
    std::vector<vector3<double>> outline{vector3<double>(0, 0, 0), vector3<double>(x0, 0, 0)};
    // The outer arc around (280, 50), from -60 to 0 degrees in steps of 30: about (305, 6.7),
    // (323.3, 25) and (330, 50). Its start at -90 degrees is the point (280, 0) already in the
    // list.
    for (int i = 1; i <= 3; ++i) {
        const double a = i * step - std::numbers::pi / 2;
        outline.emplace_back(x0 + R * std::cos(a), 0, R + R * std::sin(a));
    }
    // The end of the strip, from x 330 to 310 at z 50, where the plate begins: it spans x 300 to
    // 350 from that depth on.
    outline.emplace_back(x0 + r, 0, R);
    // The inner arc runs back around the same centre, as t + r is R: about (306, 35), (295, 24)
    // and (280, 20).
    for (int j = 1; j <= 3; ++j) {
        const double a = -j * step;
        outline.emplace_back(x0 + r * std::cos(a), 0, t + r + r * std::sin(a));
    }
    outline.emplace_back(0, 0, t);
    primitives::path_extrusion hook;
    for (const vector3<double>& v : outline) {
        // Mirrored, x 330 becomes 20 and x 0 becomes 350, so the bent end meets the plate moved to
        // x 0.
        hook.add_polygon_vertex(mirrored ? vector3<double>(axis - v.x, v.y, v.z) : v);
    }
    if (!mirrored) {
        // Mirroring turns the winding; the plain outline is turned here instead.
        hook.reverse_polygon_vertices();
    }
    // The outline lies in x and z and is drawn upwards along y, so the hook's origin is its lower
    // end.
    for (const vector3<double>& p :
         {vector3<double>(0, 0, 0), vector3<double>(0, lumo_hook_height, 0), vector3<double>(0, lumo_hook_height + 1, 0)}) {
        hook.add_path_vertex(p);
    }
    hook.set_closed(false);
    hook.set_capped(true);
    return hook;
}

primitives::path_extrusion make_lumo_grip_plate()
{
    primitives::path_extrusion plate;
    // The outline in y and z, its ends bevelled alike (y 9 and 30 below, 1741 and 1720 above). The
    // height of 1750 is written out here and must match the size set in the constructor.
    for (const vector3<double>& v : {vector3<double>(0, 0, 0), vector3<double>(0, 0, 30), vector3<double>(0, 9, 51),
                                     vector3<double>(0, 30, 60), vector3<double>(0, 1720, 60),
                                     vector3<double>(0, 1741, 51), vector3<double>(0, 1750, 30),
                                     vector3<double>(0, 1750, 0)}) {
        plate.add_polygon_vertex(v);
    }
    // Turned in every case: the plate is not mirrored, so there is one winding only.
    plate.reverse_polygon_vertices();
    for (const vector3<double>& p :
         {vector3<double>(0, 0, 0), vector3<double>(lumo_plate_width, 0, 0), vector3<double>(lumo_plate_width + 1, 0, 0)}) {
        plate.add_path_vertex(p);
    }
    plate.set_closed(false);
    plate.set_capped(true);
    return plate;
}

} // namespace zel::doors
