// The grips of the door styles: their common base with its placing rules
// and check, the frame shapes, and the concrete grips.
#include "catalogue/doors/hardware/base_grip.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <algorithm>

namespace doors_grips {

using zel::doors::base_grip;

// Shared by paint_in, which gives it to an open plate, and by open_grip_plate_color, which hands
// it out by reference.
const graphics::color open_plate(212, 217, 219);

// The frame and the plate of a grip in its colour.
void paint(primitives::path_extrusion& frame, primitives::box& plate, const refcount_ptr<zel::object_color>& color)
{
    zel::apply_color_to_primitive(&frame, color, true);
    zel::apply_color_to_primitive(&plate, color, true);
}

// A closed sweep of the section round the rectangle w x h from the origin.
primitives::path_extrusion frame_round(const std::vector<std::pair<double, double>>& section, double w, double h)
{
    // The section lies in the x-z plane because the first leg of the path runs along y, so the
    // profile stands square to the sweep where it starts.
    primitives::path_extrusion frame;
    for (const auto& [x, z] : section) {
        frame.add_polygon_vertex(vector3<double>(x, 0, z));
    }
    // The path goes up the left side, across the top and down the right side. The bottom leg is
    // not listed: closing the path draws it back to the origin.
    for (const vector3<double>& p : {vector3<double>(0, 0, 0), vector3<double>(0, h, 0), vector3<double>(w, h, 0),
                                     vector3<double>(w, 0, 0)}) {
        frame.add_path_vertex(p);
    }
    frame.set_closed(true);
    return frame;
}

// A null segment counts as having no finish, so a height where the door has no segment never
// refuses a grip.
bool on_finish(const zel::doors::segment* s, base_grip::finish kind)
{
    if (!s) {
        return false;
    }
    switch (kind) {
    case base_grip::finish::sanded: return s->is_sanded(0);
    case base_grip::finish::striped: return s->is_striped(0);
    case base_grip::finish::baroque: return s->is_baroque(0);
    }
    return false;
}

// The first finish of the rule that the grip at y (height h) on the face lies on.
bool lies_on_finish(const zel::doors::door& d, const std::vector<base_grip::finish_check>& checks, int y, int h,
                    int side)
{
    // One matching check is enough, and an empty list gives false. A check with at_top asks at y +
    // h: a grip at 9630 with height 1740 is tested at 11370, otherwise at 9630.
    return std::any_of(checks.begin(), checks.end(), [&](const base_grip::finish_check& c) {
        return on_finish(d.get_segment_at(c.at_top ? y + h : y, side), c.kind);
    });
}

// Null means "not a door this grip belongs on", either because the object is no door at all or
// because the rule wants a Tarvel door. Placing then refuses, and the later check leaves the grip
// alone.
zel::doors::door* accepted_door(zel::object* o, bool tarvel_only)
{
    if (tarvel_only && !zel::doors::is_tarvel_door(o)) {
        return nullptr;
    }
    return dynamic_cast<zel::doors::door*>(o);
}

// Writes the trace line only. The caller has to mark the grip for deletion itself.
void log_deleted(const base_grip& grip, const zel::doors::door& d, const std::string& reason)
{
    get_debug().log(DEBUG_TRACE, "Grip " + grip.get_id() + " (" + grip.class_id() + ") on door " + d.get_id() +
                                     " deleted: " + reason);
}

} // namespace doors_grips

namespace zel::doors {

using namespace doors_grips;

// ---- Grip base ----

base_grip::base_grip(translation_repository* repository) : quorvane_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
    set_resize_axes(vector3b(false, true, false));
}

object* base_grip::do_clone() const
{
    return new base_grip(*this);
}

void base_grip::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    quorvane_object::do_read_from_xml(element, application, collection);
    // A design without this value reads as a grip on the back. The key must stay the same as the
    // one do_write_to_xml uses, or the side is lost on a save and reload.
    m_on_front = read_saved_bool(element, "is_on_front", false);
}

void base_grip::do_write_to_xml(xml::tag& element) const
{
    quorvane_object::do_write_to_xml(element);
    add_value(element, "is_on_front", m_on_front);
}

bool base_grip::accept(visitor& v, bool go_up)
{
    // The visitor is offered this type first. The parent class is tried only when that visit
    // returns false and go_up is set. The concrete grips below chain to this method in the same
    // way.
    return visit_as<base_grip>(*this, v) || (go_up && quorvane_object::accept(v, go_up));
}

std::string base_grip::class_id() const
{
    return qrv_base_grip;
}

// The point and the primitive that were hit are ignored, so a grip is coloured as a whole and
// never part by part.
bool base_grip::set_color(const refcount_ptr<object_color>& color, const vector3<double>&, primitives::basic_object*)
{
    return set_color(color);
}

bool base_grip::is_on_front() const
{
    return m_on_front;
}

void base_grip::set_on_front(bool on_front)
{
    m_on_front = on_front;
}

// Works from the centre of the grip in door coordinates rather than from its x position, because a
// grip turned by 180 degrees reaches from its position towards smaller x. A back grip at x 740
// with width 360 covers 380 to 740, so its centre is at 560. Without a parent door the answer is
// false, which get_side_text shows as right.
bool base_grip::is_on_left_half() const
{
    const door* d = find_parent_door(this);
    if (!d) {
        return false;
    }
    const vector3<int> size = get_size();
    const vector3<int> centre = transform_coords(vector3<int>(size.x / 2, size.y / 2, size.z / 2), this, d);
    return centre.x < d->get_width() / 2;
}

std::string base_grip::get_side_text() const
{
    // The face comes from the stored flag, while the half is worked out anew from the geometry.
    // The text therefore follows a grip that is moved sideways without any further update.
    return translate_key(get_repository(), is_on_front() ? "UIGEN_FRONTSIDE" : "UIGEN_BACKSIDE") + "-" +
           translate_key(get_repository(), is_on_left_half() ? "UIGEN_LEFT" : "UIGEN_RIGHT");
}

bool base_grip::readapt_placement()
{
    return true;
}

std::string base_grip::name_with_side(const char* key) const
{
    return translate_key(get_repository(), key) + ", " + get_side_text();
}

// Centres the grip across the width of a vertical profile and puts it on the face nearer to the
// incoming position. On entry position.z says which face is meant; on return position holds the
// final place. Anything but a profile is refused before a value is changed.
bool base_grip::place_on_side_profile(sized_object* placed, vector3<int>& position, object* reference, int dy,
                                      int cap)
{
    const auto* profile = dynamic_cast<const base_profile*>(reference);
    if (!profile) {
        return false;
    }
    // The grip sits dy below the top of the profile but never above cap. With dy 3450 and cap
    // 9650, a profile 12000 high gives 8550, and from 13100 upwards the cap holds.
    position.y = std::min(profile->get_height() - dy, cap);
    const int W = profile->get_width(), w = get_width(), D = profile->get_depth();
    const bool left = profile->get_side() == 1;
    // This must be read before position.z is overwritten below. The exact middle counts as front:
    // with a depth of 300, z 149 is back and z 150 is front.
    const bool back = D / 2 > position.z;
    const double rotation = back ? 180.0 : 0.0;
    // The tool copies only position and size from its place box to the grip
    // it clones: the grip turns itself too, so that the copy is turned (D-1105).
    placed->set_rotation(rotation);
    if (placed != this) {
        set_rotation(rotation);
    }
    set_on_front(!back);
    if (back) {
        // A turned grip reaches towards smaller x, so its position is its far edge. For W 350 and
        // w 300 a left profile gives 325 on the back and 25 on the front, and both cover 25 to
        // 325. A right profile extends to negative x: -25 on the back and -325 on the front both
        // cover -325 to -25.
        position.x = left ? (W + w) / 2 : (w - W) / 2;
        position.z = 0;
    } else {
        position.x = left ? (W - w) / 2 : -(W + w) / 2;
        position.z = D;
    }
    return true;
}

// Computes the height, face and half first and tests the result afterwards, since the tests need
// the final y and side. When a test refuses the place, position, rotation and the front flag have
// already been changed, so a caller must not use them after a false result.
bool base_grip::place_on_door_face(sized_object* placed, vector3<int>& position, object* reference,
                                   const door_face_rule& rule)
{
    door* d = accepted_door(reference, rule.tarvel_only);
    if (!d) {
        return false;
    }
    const int H = d->get_height();
    // For a grip 1740 high this leaves 1750 free above it until the cap takes over. With cap 9630
    // a door 12000 high gives 8510, and from 13120 upwards y stays at 9630.
    position.y = std::min(H - 3490, rule.cap);
    if (rule.slope_cap && d->is_sloped()) {
        // The lower of the two slopes limits the grip, whichever half it is on. With H 20000 and a
        // slope dy of 9000, top is 11000 and y at most 9160, so a grip 1740 high ends at 10900,
        // 100 below the slope.
        int top = H;
        for (int s : {0, 1}) {
            if (d->get_slope(s).is_sloped()) {
                top = std::min(top, H - d->get_slope(s).get_dy());
            }
        }
        position.y = std::min(position.y, top - 1840);
    }
    // The back stays allowed when the rule does not ask or the door has no info. Where the line
    // forbids it, a position on the back is not refused but moved to the front.
    bool back_allowed = true;
    if (rule.line_permission) {
        const doors_info* info = get_doors_info(d);
        back_allowed = !info || info->allows_inlaying_grip(this, true);
    }
    const int W = d->get_width(), w = get_width(), D = d->get_depth();
    // The half and the face are taken from the incoming position, so both must be read before x
    // and z are replaced.
    const bool left_half = position.x < W / 2;
    const bool back = D / 2 > position.z && back_allowed;
    const double rotation = back ? 180.0 : 0.0;
    placed->set_rotation(rotation);
    if (placed != this) {
        set_rotation(rotation);
    }
    set_on_front(!back);
    if (back) {
        // The grip keeps 380 from the nearer door edge on both faces. With w 360 the left half
        // gives 740 on the back and 380 on the front, and both cover 380 to 740, because the
        // turned grip reaches back from its position.
        position.x = left_half ? w + 380 : W - 380;
        position.z = 0;
    } else {
        position.x = left_half ? 380 : W - w - 380;
        position.z = D;
    }
    // Side 0 is the front and side 1 the back. check_on_door uses the same numbering, so both ask
    // the same face.
    const int side = back ? 1 : 0;
    const int h = get_height();
    if (d->has_div_profile_between(position.y, position.y + h, side)) {
        return false;
    }
    if (lies_on_finish(*d, rule.finishes, position.y, h, side)) {
        return false;
    }
    // The door is asked about the side only if the rule wants it; otherwise having passed the
    // divider and finish tests is enough.
    return !rule.side_permission || d->grip_side_allowed(side);
}

// Tests a grip that is already on a door against the door as it is now, for example after its
// division or finish changed. It moves nothing: a grip that no longer fits is marked for deletion.
// Of the rule it reads only tarvel_only and finishes; the cap, slope and permission settings
// matter to placing alone.
void base_grip::check_on_door(const door_face_rule& rule)
{
    // Comes before the early return, so an earlier error does not stay on a grip that now fits or
    // has no accepted door as parent.
    reset_error_state();
    const door* d = accepted_door(get_parent(), rule.tarvel_only);
    if (!d) {
        return;
    }
    const int side = is_on_front() ? 0 : 1;
    const int y = get_position().y, h = get_height();
    // A divider sets an error message and state besides the deletion mark. The finish case below
    // sets the mark alone, so the two differ in what is left on the grip.
    if (d->has_div_profile_between(y, y + h, side)) {
        set_error_msg_id("ERR_GRIP_SEGMENTATION");
        set_error_state(1);
        mark_for_delete(true);
        log_deleted(*this, *d, "it spans a divider (ERR_GRIP_SEGMENTATION)");
        return;
    }
    if (lies_on_finish(*d, rule.finishes, y, h, side)) {
        mark_for_delete(true);
        log_deleted(*this, *d, "it lies on a glass finish its kind does not take");
    }
}

// ---- Rundvik 55 grip ----

rv55_grip::rv55_grip(translation_repository* repository) : base_grip(repository), m_frame(make_rv55_grip_frame())
{
    set_default_color("DEFAULT_PROFILE_COLOR");
    set_size(vector3<int>(300, 1700, 30));
    m_plate.set_size(vector3<double>(200, 1600, 10));
    // The plate fills the opening of the frame exactly: bars 50 wide inside 300 x 1700 leave 200 x
    // 1600, starting at 50, 50. Change one of these sizes and the others have to follow, including
    // those in make_rv55_grip_frame.
    m_plate.set_position(vector3<double>(50, 50, 0));
    paint(m_frame, m_plate, get_color());
}

bool rv55_grip::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("PROF_ALU", color);
}

void rv55_grip::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    // A grip that kept its first brush showed the default colour whatever it
    // was coloured (D-1106).
    paint(m_frame, m_plate, new_color);
}

void rv55_grip::recalc_primitives()
{
    // A design read gives the grip its colour without a colour change.
    paint(m_frame, m_plate, get_color());
}

object* rv55_grip::do_clone() const
{
    return new rv55_grip(*this);
}

void rv55_grip::do_publish(unsigned flags)
{
    // The primitives are members and are passed by address, so each clone publishes its own frame
    // and plate.
    add_primitive(&m_frame, 2, flags);
    add_primitive(&m_plate, 2, flags);
}

std::string rv55_grip::class_id() const
{
    return qrv_rv55_grip;
}

std::string rv55_grip::get_display_name() const
{
    return name_with_side("ODN_RV55_GRIP");
}

bool rv55_grip::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    // The cap puts the centre of this 1700 high grip at 10500, from 9650 + 850. That is the same
    // centre the 1740 high grips reach with 9630 + 870.
    return place_on_side_profile(placed, position, reference, 3450, 9650);
}

bool rv55_grip::adapt_placing_size(sized_object*, vector3<int>& size, object*)
{
    // The requested size is replaced, so the grip is placed with its own fixed size.
    size = get_size();
    return true;
}

// ---- The inlaying grip body ----

inlaying_grip::inlaying_grip(translation_repository* repository, bool open)
    : base_grip(repository), m_frame(make_grip_frame()), m_open(open)
{
    // As on the slimmer grip, the plate matches the opening: bars 80 wide inside 360 x 1740 leave
    // 200 x 1580, starting at 80, 80. No colour is set here; each concrete constructor must call
    // start_colors.
    set_size(vector3<int>(360, 1740, 40));
    m_plate.set_size(vector3<double>(200, 1580, 10));
    m_plate.set_position(vector3<double>(80, 80, 0));
}

// Must be called from the constructor of the concrete class. A virtual call made while a base
// constructor runs does not reach the derived adapt_color.
void inlaying_grip::start_colors(const char* default_key)
{
    // The kind's own colour group decides, so the most derived class sets it.
    m_default_key = default_key;
    set_default_color(default_key);
    paint_in(get_color());
}

void inlaying_grip::paint_in(const refcount_ptr<object_color>& color)
{
    zel::apply_color_to_primitive(&m_frame, color, true);
    // The open plate shows its own colour while the grip has the default one,
    // whether new or read from a design (D-1108).
    if (m_open && (!color || color.get() == get_default_color(m_default_key).get())) {
        m_plate.set_brush(graphics::brush(open_plate));
    } else {
        zel::apply_color_to_primitive(&m_plate, color, true);
    }
}

void inlaying_grip::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    paint_in(new_color);
}

void inlaying_grip::recalc_primitives()
{
    paint_in(get_color());
}

void inlaying_grip::do_publish(unsigned flags)
{
    add_primitive(&m_frame, 2, flags);
    add_primitive(&m_plate, 2, flags);
}

bool inlaying_grip::adapt_placing_size(sized_object*, vector3<int>& size, object*)
{
    size = get_size();
    return true;
}

// ---- Rundvik 55 inlaying grips ----

bool rv55_inlaying_grip::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    // The cap takes over from a profile height of 13120 and puts the centre of the 1740 high grip
    // at 10500.
    return place_on_side_profile(placed, position, reference, 3490, 9630);
}

rv55_grip_inlaying_closed::rv55_grip_inlaying_closed(translation_repository* repository)
    : rv55_inlaying_grip(repository, false)
{
    // Runs after the base constructors, so the default colour is set and painted while this
    // class's own adapt_color is in force.
    start_colors();
}

bool rv55_grip_inlaying_closed::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("ALLOWED_PROFILE_COLORS_GRIP_INLAYING_CLOSED", color);
}

object* rv55_grip_inlaying_closed::do_clone() const
{
    return new rv55_grip_inlaying_closed(*this);
}

bool rv55_grip_inlaying_closed::accept(visitor& v, bool go_up)
{
    // Goes straight on to base_grip, so a visitor is not offered the inlaying classes in between.
    return visit_as<rv55_grip_inlaying_closed>(*this, v) || (go_up && base_grip::accept(v, go_up));
}

std::string rv55_grip_inlaying_closed::class_id() const
{
    return qrv_rv55_grip_inlaying_closed;
}

std::string rv55_grip_inlaying_closed::get_display_name() const
{
    return name_with_side("ODN_DOORGRIP_INLAYING_CLOSED");
}

rv55_grip_inlaying_open::rv55_grip_inlaying_open(translation_repository* repository)
    : rv55_inlaying_grip(repository, true)
{
    start_colors();
}

bool rv55_grip_inlaying_open::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("ALLOWED_PROFILE_COLORS_GRIP_INLAYING_OPEN", color);
}

object* rv55_grip_inlaying_open::do_clone() const
{
    return new rv55_grip_inlaying_open(*this);
}

bool rv55_grip_inlaying_open::accept(visitor& v, bool go_up)
{
    return visit_as<rv55_grip_inlaying_open>(*this, v) || (go_up && base_grip::accept(v, go_up));
}

std::string rv55_grip_inlaying_open::class_id() const
{
    return qrv_rv55_grip_inlaying_open;
}

std::string rv55_grip_inlaying_open::get_display_name() const
{
    return name_with_side("ODN_DOORGRIP_INLAYING_OPEN");
}

// ---- The Tarvel grips ----

namespace {

// The rule shared by the flat and the bugle grip, which differ only in the finishes they refuse.
// The slope cap and the line permission are not touched here and keep the defaults of the struct.
base_grip::door_face_rule tarvel_rule(std::vector<base_grip::finish_check> finishes)
{
    base_grip::door_face_rule rule;
    rule.tarvel_only = true;
    rule.cap = 9630;
    rule.side_permission = true;
    rule.finishes = std::move(finishes);
    return rule;
}

// The inlaying grips on a door face: any door, the slope cap, the back only
// where the line allows it, no front stripes at the bottom or the top.
base_grip::door_face_rule inlaying_rule(int cap)
{
    base_grip::door_face_rule rule;
    rule.cap = cap;
    rule.slope_cap = true;
    rule.line_permission = true;
    rule.side_permission = true;
    // Both ends are tested because the grip may reach from one segment into the next. For a grip
    // at 9630 the heights asked are 9630 and 11370.
    rule.finishes = {{base_grip::finish::striped, false}, {base_grip::finish::striped, true}};
    return rule;
}

} // namespace

tarvel_grip_flat::tarvel_grip_flat(translation_repository* repository)
    : base_grip(repository), m_frame(make_grip_frame())
{
    set_default_color("DEFAULT_PROFILE_COLOR");
    set_size(vector3<int>(360, 1740, 40));
    zel::apply_color_to_primitive(&m_frame, get_color(), true);
}

bool tarvel_grip_flat::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("GRIP_COLORS_TARVEL_FLAT", color);
}

void tarvel_grip_flat::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    zel::apply_color_to_primitive(&m_frame, new_color, true);
}

object* tarvel_grip_flat::do_clone() const
{
    return new tarvel_grip_flat(*this);
}

void tarvel_grip_flat::do_publish(unsigned flags)
{
    add_primitive(&m_frame, 2, flags);
}

void tarvel_grip_flat::recalc_primitives()
{
    zel::apply_color_to_primitive(&m_frame, get_color(), true);
}

bool tarvel_grip_flat::accept(visitor& v, bool go_up)
{
    return visit_as<tarvel_grip_flat>(*this, v) || (go_up && base_grip::accept(v, go_up));
}

std::string tarvel_grip_flat::class_id() const
{
    return qrv_tarvel_grip_flat;
}

std::string tarvel_grip_flat::get_display_name() const
{
    return name_with_side("ODN_DOORGRIP_FLAT");
}

void tarvel_grip_flat::calc_env_dependencies()
{
    // Placing tests the sanded finish at the top, the check at the bottom.
    check_on_door(tarvel_rule({{finish::baroque, false}, {finish::sanded, false}}));
}

bool tarvel_grip_flat::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    return place_on_door_face(placed, position, reference,
                              tarvel_rule({{finish::baroque, false}, {finish::sanded, true}}));
}

bool tarvel_grip_flat::adapt_placing_size(sized_object*, vector3<int>& size, object*)
{
    size = get_size();
    return true;
}

tarvel_grip_bugle::tarvel_grip_bugle(translation_repository* repository)
    : base_grip(repository), m_frame(make_grip_frame())
{
    set_default_color("DEFAULT_PROFILE_COLOR");
    // The size first: the upper spacer stands 80 below the grip's top.
    set_size(vector3<int>(360, 1740, 240));
    // The frame is 40 deep and stands 200 off the door face on two spacers of that depth, which
    // gives the total depth of 240 set above.
    m_frame.set_position(vector3<double>(0, 0, 200));
    m_upper.set_size(vector3<double>(360, 80, 200));
    // With the height of 1740 the upper spacer starts at 1660 and ends flush with the top of the
    // grip.
    m_upper.set_position(vector3<double>(0, get_height() - 80, 0));
    m_lower.set_size(vector3<double>(360, 80, 200));
    m_lower.set_position(vector3<double>(0, 0, 0));
    recalc_primitives();
}

bool tarvel_grip_bugle::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("PROF_ALU", color);
}

void tarvel_grip_bugle::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    // Kept in the first brush, the grip would show its default colour
    // whatever it was coloured (D-1106).
    zel::apply_color_to_primitive(&m_frame, new_color, true);
    zel::apply_color_to_primitive(&m_upper, new_color, true);
    zel::apply_color_to_primitive(&m_lower, new_color, true);
}

object* tarvel_grip_bugle::do_clone() const
{
    return new tarvel_grip_bugle(*this);
}

void tarvel_grip_bugle::do_publish(unsigned flags)
{
    add_primitive(&m_frame, 2, flags);
    add_primitive(&m_upper, 2, flags);
    add_primitive(&m_lower, 2, flags);
}

void tarvel_grip_bugle::recalc_primitives()
{
    // The old colour is ignored by on_set_color, so null is enough here and the three parts are
    // coloured in one place only.
    on_set_color(nullptr, get_color());
}

bool tarvel_grip_bugle::accept(visitor& v, bool go_up)
{
    return visit_as<tarvel_grip_bugle>(*this, v) || (go_up && base_grip::accept(v, go_up));
}

std::string tarvel_grip_bugle::class_id() const
{
    return qrv_tarvel_grip_bugle;
}

std::string tarvel_grip_bugle::get_display_name() const
{
    return name_with_side("ODN_DOORGRIP_BUGLE");
}

void tarvel_grip_bugle::calc_env_dependencies()
{
    // With no finishes in the rule, only a divider across the grip can get it deleted.
    check_on_door(tarvel_rule({}));
}

bool tarvel_grip_bugle::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    return place_on_door_face(placed, position, reference, tarvel_rule({}));
}

bool tarvel_grip_bugle::adapt_placing_size(sized_object*, vector3<int>& size, object*)
{
    size = get_size();
    return true;
}

void tarvel_inlaying_grip::calc_env_dependencies()
{
    // Uses the same rule as placing, so a finish that refuses a new grip also removes a placed
    // one. The cap has no effect in the check.
    check_on_door(inlaying_rule(9630));
}

bool tarvel_inlaying_grip::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    return place_on_door_face(placed, position, reference, inlaying_rule(9630));
}

tarvel_grip_inlaying_closed::tarvel_grip_inlaying_closed(translation_repository* repository)
    : tarvel_inlaying_grip(repository, false)
{
    start_colors();
}

bool tarvel_grip_inlaying_closed::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("GRIP_COLORS_TARVEL_INLAYING_CLOSED", color);
}

object* tarvel_grip_inlaying_closed::do_clone() const
{
    return new tarvel_grip_inlaying_closed(*this);
}

bool tarvel_grip_inlaying_closed::accept(visitor& v, bool go_up)
{
    return visit_as<tarvel_grip_inlaying_closed>(*this, v) || (go_up && base_grip::accept(v, go_up));
}

std::string tarvel_grip_inlaying_closed::class_id() const
{
    return qrv_tarvel_grip_inlaying_closed;
}

std::string tarvel_grip_inlaying_closed::get_display_name() const
{
    return name_with_side("ODN_DOORGRIP_INLAYING_CLOSED");
}

tarvel_grip_inlaying_open::tarvel_grip_inlaying_open(translation_repository* repository)
    : tarvel_inlaying_grip(repository, true)
{
    start_colors();
}

bool tarvel_grip_inlaying_open::adapt_color(refcount_ptr<object_color>& color)
{
    // The open and the closed kind have separate colour groups, so a colour one of them takes need
    // not be open to the other.
    return color_in_group("GRIP_COLORS_TARVEL_INLAYING_OPEN", color);
}

object* tarvel_grip_inlaying_open::do_clone() const
{
    return new tarvel_grip_inlaying_open(*this);
}

bool tarvel_grip_inlaying_open::accept(visitor& v, bool go_up)
{
    return visit_as<tarvel_grip_inlaying_open>(*this, v) || (go_up && base_grip::accept(v, go_up));
}

std::string tarvel_grip_inlaying_open::class_id() const
{
    return qrv_tarvel_grip_inlaying_open;
}

std::string tarvel_grip_inlaying_open::get_display_name() const
{
    return name_with_side("ODN_DOORGRIP_INLAYING_OPEN");
}

// ---- The Teskel inlaying grips ----

bool teskel_inlaying_grip::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const auto* d = dynamic_cast<const door*>(reference);
    if (!d) {
        return false;
    }
    const int W = d->get_width(), w = get_width(), D = d->get_depth();
    if (D / 2 > position.z) {
        return false;
    }
    placed->set_rotation(0.0);
    if (placed != this) {
        set_rotation(0.0);
    }
    set_on_front(true);
    // The half is read from the old x within the same statement that replaces it. For W 9000 and w
    // 360, an x of 3000 gives 380 and an x of 6000 gives 8260.
    position.x = position.x < W / 2 ? 380 : W - w - 380;
    position.z = D;
    // The cap is 100 lower than on the other inlaying grips and puts the centre at 10400. It takes
    // over from a door height of 13020.
    position.y = std::min(d->get_height() - 3490, 9530);
    return true;
}

teskel_grip_inlaying_closed::teskel_grip_inlaying_closed(translation_repository* repository)
    : teskel_inlaying_grip(repository, false)
{
    start_colors();
}

bool teskel_grip_inlaying_closed::adapt_color(refcount_ptr<object_color>& color)
{
    // The same colour groups as the Rundvik 55 inlaying grips, so a change to a group affects both
    // families.
    return color_in_group("ALLOWED_PROFILE_COLORS_GRIP_INLAYING_CLOSED", color);
}

object* teskel_grip_inlaying_closed::do_clone() const
{
    return new teskel_grip_inlaying_closed(*this);
}

bool teskel_grip_inlaying_closed::accept(visitor& v, bool go_up)
{
    return visit_as<teskel_grip_inlaying_closed>(*this, v) || (go_up && base_grip::accept(v, go_up));
}

std::string teskel_grip_inlaying_closed::class_id() const
{
    return qrv_teskel_grip_inlaying_closed;
}

std::string teskel_grip_inlaying_closed::get_display_name() const
{
    return name_with_side("ODN_DOORGRIP_INLAYING_CLOSED");
}

teskel_grip_inlaying_open::teskel_grip_inlaying_open(translation_repository* repository)
    : teskel_inlaying_grip(repository, true)
{
    start_colors();
}

bool teskel_grip_inlaying_open::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("ALLOWED_PROFILE_COLORS_GRIP_INLAYING_OPEN", color);
}

object* teskel_grip_inlaying_open::do_clone() const
{
    return new teskel_grip_inlaying_open(*this);
}

bool teskel_grip_inlaying_open::accept(visitor& v, bool go_up)
{
    return visit_as<teskel_grip_inlaying_open>(*this, v) || (go_up && base_grip::accept(v, go_up));
}

std::string teskel_grip_inlaying_open::class_id() const
{
    return qrv_teskel_grip_inlaying_open;
}

std::string teskel_grip_inlaying_open::get_display_name() const
{
    return name_with_side("ODN_DOORGRIP_INLAYING_OPEN");
}

// ---- The RAL inlaying grip ----

grip_inlaying_open_ral::grip_inlaying_open_ral(translation_repository* repository) : inlaying_grip(repository, false)
{
    start_colors("DEFAULT_GRIP_RAL");
}

bool grip_inlaying_open_ral::adapt_color(refcount_ptr<object_color>& color)
{
    return color_in_group("ALLOWED_COLORS_GRIP_INLAYING_OPEN_RAL", color);
}

object* grip_inlaying_open_ral::do_clone() const
{
    return new grip_inlaying_open_ral(*this);
}

bool grip_inlaying_open_ral::accept(visitor& v, bool go_up)
{
    return visit_as<grip_inlaying_open_ral>(*this, v) || (go_up && base_grip::accept(v, go_up));
}

std::string grip_inlaying_open_ral::class_id() const
{
    return qrv_grip_inlaying_open_ral;
}

std::string grip_inlaying_open_ral::get_display_name() const
{
    std::string colour;
    // The colour is spelled out only when it exists and has no colour code. Otherwise the name
    // goes from the RAL part directly to the side.
    if (const refcount_ptr<object_color> c = get_color(); c && c->get_color_code().empty()) {
        colour = translate_key(get_repository(), "GT_COLOR") + ": " + c->get_display_name(false) + " ,";
    }
    return translate_key(get_repository(), "ODN_DOORGRIP_INLAYING_OPEN") + " RAL, " + colour + get_side_text();
}

// Accepts a side profile as well as a door face and uses the matching placing rule for each. Any
// other reference is refused before get_max_grip_centre_height is asked about it.
bool grip_inlaying_open_ral::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    if (dynamic_cast<const base_profile*>(reference)) {
        return place_on_side_profile(placed, position, reference, 3490, 9630);
    }
    if (!dynamic_cast<const door*>(reference)) {
        return false;
    }
    // Turns the highest centre into the highest lower edge. With height 1740 this is 10500 - 870 =
    // 9630, or 10400 - 870 = 9530 on a door with teskel_rolling_info.
    return place_on_door_face(placed, position, reference,
                              inlaying_rule(get_max_grip_centre_height(reference) - get_height() / 2));
}

// ---- Shapes and lookups ----

const graphics::color& open_grip_plate_color()
{
    return open_plate;
}

primitives::path_extrusion make_grip_frame()
{
    // The section covers x 0 to 80 beside the path, so the bars grow inward from the 360 x 1740
    // outline and leave the opening that the plate of inlaying_grip fills. Reversing the vertices
    // turns the faces outward.
    primitives::path_extrusion frame = frame_round({{0, 0}, {80, 0}, {80, 40}, {0, 40}}, 360, 1740);
    frame.reverse_polygon_vertices();
    return frame;
}

primitives::path_extrusion make_rv55_grip_frame()
{
    // Wound as the common frame, so that its faces turn outward (D-1107).
    primitives::path_extrusion frame = frame_round({{0, 0}, {50, 0}, {50, 30}, {0, 30}}, 300, 1700);
    frame.reverse_polygon_vertices();
    return frame;
}

// Builds a frame open on one long side: along the bottom from a to b, up at b, and back along the
// top to a. Mirroring swaps a and b and so moves the open side from x 0 to x 330.
primitives::path_extrusion make_open_grip_frame(bool mirrored)
{
    // c lies one unit beyond a in the direction the top leg runs: 330, 0, -1 normally and 0, 330,
    // 331 when mirrored.
    const double a = mirrored ? 330 : 0, b = mirrored ? 0 : 330, c = mirrored ? 331 : -1;
    primitives::path_extrusion frame;
    // The section stands in the y-z plane at x = a, square to the first leg, which runs along x.
    // It is 140 high and 70 deep.
    for (const vector3<double>& p : {vector3<double>(a, 0, 0), vector3<double>(a, 140, 0), vector3<double>(a, 140, 70),
                                     vector3<double>(a, 0, 70)}) {
        frame.add_polygon_vertex(p);
    }
    for (const vector3<double>& p : {vector3<double>(a, 0, 0), vector3<double>(b, 0, 0), vector3<double>(b, 1740, 0),
                                     vector3<double>(a, 1740, 0), vector3<double>(c, 1740, 0)}) {
        frame.add_path_vertex(p);
    }
    // Left open on purpose of the shape: closing the path would add a leg down the side that has
    // to stay free.
    frame.set_closed(false);
    return frame;
}

// Walks the whole tree below the object, parents before their children, and looks below a found
// profile too. The object itself is not tested, and null gives an empty list. The pointers are not
// owned and are valid only as long as the tree is.
std::vector<segment_profile*> collect_segment_profiles(object* o)
{
    std::vector<segment_profile*> found;
    if (!o) {
        return found;
    }
    for (object* child : o->get_child_objects()) {
        if (auto* p = dynamic_cast<segment_profile*>(child)) {
            found.push_back(p);
        }
        const std::vector<segment_profile*> below = collect_segment_profiles(child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// Tests the grip against the segment profiles at any depth in its door and stops at the first hit.
// A grip without a parent door collides with nothing.
bool collides_with_segment_profiles(const base_grip& grip)
{
    door* d = find_parent_door(&grip);
    if (!d) {
        return false;
    }
    const collision_box own(grip);
    for (const segment_profile* p : collect_segment_profiles(d)) {
        if (detect_collision(own, collision_box(*p), 1.0)) {
            return true;
        }
    }
    return false;
}

int get_max_grip_centre_height(const object* d)
{
    // A cast of a null pointer gives null, so a door without info gets the general limit of 10500.
    return dynamic_cast<const teskel_rolling_info*>(get_doors_info(d)) ? 10400 : 10500;
}

} // namespace zel::doors
