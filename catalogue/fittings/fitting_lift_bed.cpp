// The clothes lift and the fold-out bed.
#include "catalogue/fittings/fittings.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/feedback.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/fittings/fitting_support.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"

#include <algorithm>

namespace zel {

namespace {

// Draws and places two fittings of a carcass_module, a clothes lift and a fold-out bed. For both,
// adapt_placing_position and adapt_placing_size turn a wish into values the module permits or
// refuse it, and place goes through the shared place_hanging_part. The lift is laid out anew from
// its width and its two optional side thickeners whenever recalc_primitives runs, while the bed's
// shapes are built once in the constructor for one fixed size. In the lift's two placing methods
// the INTERNAL_MEASUREMENT flag decides whether y means its bottom or its top, so they have to
// agree. The lift also tells a hanger set where to hang under its rod.
constexpr char lift_left_key[] = "thickener_left";
constexpr char lift_right_key[] = "thickener_right";
constexpr int lift_depth = 2000;
constexpr int lift_thickener_width = 200;
// A lift placed with the mouse hangs this far above the pointer's level.
constexpr int lift_mouse_offset = lift_height - 3000;
constexpr int lift_back_z = 1800;
// The room in front that the lift is pulled down into, and its side insets.
constexpr int lift_pull_room = 7900;
constexpr int lift_side_room_inset = 250;
constexpr int lift_rod_inset = 170;
constexpr char foldout_bed_group[] = "FOLDOUT_BED_ALLOWED_COLORS";

// Whether a box of a module's part, from its position over its size (either
// may point down), stands on or above the floor and under the ceiling at
// both its x ends (D-775).
bool fitting_fits_room(const carcass_module& m, const vector3<int>& position, const vector3<int>& size)
{
    const object_space* space = m.get_object_space();
    if (!space) {
        return false;
    }
    const vector3<int> a = m.local_to_world(position);
    const vector3<int> b = m.local_to_world(position + size);
    // A lift placed from its top has a negative height, so the second corner may be the lower one;
    // sorting the two serves both directions.
    const int low = std::min(a.y, b.y);
    const int high = std::max(a.y, b.y);
    // Standing exactly on the floor at 0 is accepted, touching the ceiling is not: with a room
    // height of 25000 the upper edge may reach 24999. The ceiling is read at both x ends but at
    // the depth of the first corner only, which matters under a sloping roof.
    return low >= 0 && space->get_roomheight_at(a.x, a.z) > high && space->get_roomheight_at(b.x, a.z) > high;
}

// The placing of a lift or a fold-out bed: its size made positive, the
// policy of a module parent taken, then the ordinary placing.
object* place_hanging_part(interior_object& part, const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> at = position;
    vector3<int> extent = size;
    correct_for_negative_size(at, extent, &part);
    // The policy has to be in place before the ordinary placing, because lift::adapt_size fixes
    // height and depth only when there is one.
    if (auto* m = dynamic_cast<module*>(part.get_parent())) {
        part.set_interior_info(m->get_interior_info());
    }
    // The call names the base class because lift and foldout_bed define their own place, and both
    // of those come here; going through them again would not end.
    return part.interior_object::place(at, extent);
}

} // namespace

// ---- Lift ----

lift::lift(translation_repository* repository) : interior_object(repository)
{
    set_id("clothes_lift");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, false));
    m_rod.set_name("rod");
    m_handle.set_name("handle");
    m_grip.set_name("grip");
    m_left_pole.set_name("left pole");
    m_right_pole.set_name("right pole");
    m_left_anchor.set_name("left anchor");
    m_right_anchor.set_name("right anchor");
    m_left_thickener.set_name("left_thickener");
    m_right_thickener.set_name("right_thickener");
    m_rod.set_radius(100.0);
    // The turn lays the upright cylinder along x, so its height becomes the rail's length and its
    // position the left end.
    m_rod.set_orientation(vector3<double>(0.0, 0.0, 1.0), 270.0);
    m_handle.set_radius(75.0);
    // Starting at y = 500, the handle ends at lift_height - 300, the level of the rod; the grip
    // fills the 500 below it.
    m_handle.set_height(lift_height - 800);
    m_grip.set_radius(100.0);
    m_grip.set_height(500.0);
    for (primitives::box* pole : {&m_left_pole, &m_right_pole}) {
        pole->set_size(vector3<double>(30.0, 7900.0, 500.0));
    }
    for (primitives::extruded_polygon* anchor : {&m_left_anchor, &m_right_anchor}) {
        for (const vector3<double>& p : {vector3<double>(0.0, 0.0, 0.0), vector3<double>(0.0, 0.0, 1500.0),
                                         vector3<double>(0.0, 3000.0, 1500.0), vector3<double>(0.0, 3000.0, 0.0)}) {
            anchor->add_point(p);
        }
        anchor->set_extrusion(vector3<double>(270.0, 0.0, 0.0));
    }
    for (primitives::box* thickener : {&m_left_thickener, &m_right_thickener}) {
        thickener->set_size(vector3<double>(lift_thickener_width, 3000.0, 1500.0));
        thickener->set_brush(graphics::brush(fitting_dark_grey));
    }
    for (primitives::basic_object* p : {static_cast<primitives::basic_object*>(&m_rod),
                                        static_cast<primitives::basic_object*>(&m_handle),
                                        static_cast<primitives::basic_object*>(&m_grip),
                                        static_cast<primitives::basic_object*>(&m_left_pole),
                                        static_cast<primitives::basic_object*>(&m_right_pole),
                                        static_cast<primitives::basic_object*>(&m_left_anchor),
                                        static_cast<primitives::basic_object*>(&m_right_anchor)}) {
        p->set_brush(graphics::brush(fitting_grey));
    }
    make_error_box(m_error_outline);
    // The narrowest permitted width is the starting size. It must be set before recalc_primitives,
    // which derives the rod and the right-hand parts from it.
    set_size({lift_min_width, lift_height, lift_depth});
    set_default_color("DEFAULT_LIFT");
    recalc_primitives();
}

object* lift::do_clone() const
{
    return new lift(*this);
}

std::string lift::class_id() const
{
    return qrv_lift;
}

bool lift::has_thickener(int side) const
{
    // Side 0 is left and side 1 is right; any other number counts as a side without a thickener.
    return side == 0 ? m_thickener_left : side == 1 && m_thickener_right;
}

void lift::set_thickener(int side, bool on)
{
    // Other side numbers are ignored. Only the flag changes here; the rod and the poles move when
    // recalc_primitives runs next.
    if (side == 0) {
        m_thickener_left = on;
    } else if (side == 1) {
        m_thickener_right = on;
    }
}

int lift::get_thickener_width(int side) const
{
    return has_thickener(side) ? lift_thickener_width : 0;
}

int lift::count_thickeners() const
{
    return (m_thickener_left ? 1 : 0) + (m_thickener_right ? 1 : 0);
}

bool lift::is_thickener_allowed(int side) const
{
    // A thickener already there stays allowed, so it can always be offered for removal. A new one
    // must leave the minimum width between the sides: with one in place the lift has to be at
    // least 400 wider than lift_min_width, with none 200.
    return has_thickener(side) || get_size().x - lift_thickener_width * (count_thickeners() + 1) >= lift_min_width;
}

void lift::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const int w = size.x;
    const int l = get_thickener_width(0);
    const int r = get_thickener_width(1);
    const int inner = w - l - r;
    // The rod spans what the thickeners leave, less 170 at each end. A lift 6000 wide with only a
    // left thickener has 5800 inside, so the rod is 5460 long and runs from 370 to 5830.
    m_rod.set_height(inner - 2 * lift_rod_inset);
    // Heights are counted down from lift_height and not from the current size, so the parts keep
    // their distance to the rod whatever height is set.
    m_rod.set_position(vector3<double>(l + lift_rod_inset, lift_height - 300, 1000.0));
    m_handle.set_position(vector3<double>(l + inner / 2, 500.0, 1000.0));
    m_grip.set_position(vector3<double>(l + inner / 2, 0.0, 1000.0));
    // With a length of 7900 the poles end at lift_height - 300, level with the rod, and their
    // depth of 500 is centred on the rod's z of 1000.
    m_left_pole.set_position(vector3<double>(l + lift_rod_inset, lift_height - 8200, 750.0));
    m_right_pole.set_position(vector3<double>(w - lift_rod_inset - r, lift_height - 8200, 750.0));
    m_left_anchor.set_position(vector3<double>(l, lift_height - 8400, 0.0));
    m_right_anchor.set_position(vector3<double>(w - 270 - r, lift_height - 8400, 0.0));
    m_left_thickener.set_position(vector3<double>(0.0, 500.0, 0.0));
    m_right_thickener.set_position(vector3<double>(w - lift_thickener_width, 500.0, 0.0));
    // The outline also covers the room in front, the same 7900 that calc_env_dependencies checks,
    // so an error shows the space the lift needs.
    m_error_outline.set_size(vector3<double>(w, size.y, size.z + lift_pull_room));
}

void lift::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    // Without a new colour the parts keep the brushes they have.
    if (!new_color) {
        return;
    }
    const graphics::brush brush(new_color->get_draw_color());
    for (primitives::basic_object* p : {static_cast<primitives::basic_object*>(&m_rod),
                                        static_cast<primitives::basic_object*>(&m_handle),
                                        static_cast<primitives::basic_object*>(&m_grip),
                                        static_cast<primitives::basic_object*>(&m_left_pole),
                                        static_cast<primitives::basic_object*>(&m_right_pole),
                                        static_cast<primitives::basic_object*>(&m_left_anchor),
                                        static_cast<primitives::basic_object*>(&m_right_anchor),
                                        static_cast<primitives::basic_object*>(&m_left_thickener),
                                        static_cast<primitives::basic_object*>(&m_right_thickener)}) {
        p->set_brush(brush);
    }
}

void lift::do_set_error_state(int state)
{
    interior_object::do_set_error_state(state);
    const graphics::pen red(graphics::color(255, 0, 0), 2);
    // The thickeners are left out here and in the reset below; the two lists must name the same
    // parts, or a red pen would stay behind.
    for (primitives::basic_object* p :
         {static_cast<primitives::basic_object*>(&m_rod), static_cast<primitives::basic_object*>(&m_left_pole),
          static_cast<primitives::basic_object*>(&m_right_pole), static_cast<primitives::basic_object*>(&m_left_anchor),
          static_cast<primitives::basic_object*>(&m_right_anchor), static_cast<primitives::basic_object*>(&m_handle),
          static_cast<primitives::basic_object*>(&m_grip)}) {
        p->set_pen(red);
    }
}

void lift::do_reset_error_state()
{
    interior_object::do_reset_error_state();
    for (primitives::basic_object* p :
         {static_cast<primitives::basic_object*>(&m_rod), static_cast<primitives::basic_object*>(&m_left_pole),
          static_cast<primitives::basic_object*>(&m_right_pole), static_cast<primitives::basic_object*>(&m_left_anchor),
          static_cast<primitives::basic_object*>(&m_right_anchor), static_cast<primitives::basic_object*>(&m_handle),
          static_cast<primitives::basic_object*>(&m_grip)}) {
        // The pen is derived from the present brush and not from a remembered one, so a colour set
        // during the error state is taken up.
        p->set_pen(get_normal_pen(p->get_brush()));
    }
}

void lift::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    for (primitives::basic_object* p :
         {static_cast<primitives::basic_object*>(&m_rod), static_cast<primitives::basic_object*>(&m_handle),
          static_cast<primitives::basic_object*>(&m_grip), static_cast<primitives::basic_object*>(&m_left_pole),
          static_cast<primitives::basic_object*>(&m_right_pole), static_cast<primitives::basic_object*>(&m_left_anchor),
          static_cast<primitives::basic_object*>(&m_right_anchor)}) {
        add_primitive(p, CATEGORY_ALL_VIEWS, flags);
    }
    // The outline is added only during an error and only to the line category.
    if (get_error_state() != 0) {
        add_primitive(&m_error_outline, CATEGORY_LINES, flags);
    }
    // The thickener boxes exist at all times; the flags alone decide whether they are drawn.
    if (m_thickener_left) {
        add_primitive(&m_left_thickener, CATEGORY_ALL_VIEWS, flags);
    }
    if (m_thickener_right) {
        add_primitive(&m_right_thickener, CATEGORY_ALL_VIEWS, flags);
    }
}

void lift::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    // The base class reads first, since the check below needs the width.
    interior_object::do_read_from_xml(element, application, collection);
    m_thickener_left = read_bool_value(element, lift_left_key, false);
    m_thickener_right = read_bool_value(element, lift_right_key, false);
    // Thickeners the width cannot take (each leaves 200 less of the rail) are
    // dropped, the right one first, and told in one line (D-776).
    std::string dropped;
    for (const char* key : {lift_right_key, lift_left_key}) {
        // Counted anew in each pass, so dropping the right thickener may save the left one. With
        // both set and a width of lift_min_width + 200, the first pass is 200 short and drops the
        // right; the second comes out at exactly the minimum and keeps the left.
        const int inner = get_size().x - lift_thickener_width * count_thickeners();
        // This compares addresses and not text. It works because the loop runs over the very same
        // two constants; a key from elsewhere with equal letters would not match.
        bool& on = key == lift_right_key ? m_thickener_right : m_thickener_left;
        if (on && inner < lift_min_width) {
            on = false;
            dropped += (dropped.empty() ? "" : ", ") + std::string(key);
        }
    }
    if (!dropped.empty()) {
        report_bad_value(element, dropped,
                         "a lift " + std::to_string(get_size().x) + " wide takes no such thickener; dropped");
    }
}

void lift::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, lift_left_key, m_thickener_left);
    add_value(element, lift_right_key, m_thickener_right);
}

std::string lift::get_display_name() const
{
    return fitting_line_text(*this, "ODN_CLOTHES_LIFT");
}

bool lift::accept_object(object* o)
{
    return dynamic_cast<clothes_hanger*>(o) != nullptr || interior_object::accept_object(o);
}

void lift::calc_env_dependencies()
{
    // The room in front is checked only between the sides: each inset is 250 plus the thickener
    // there, so a left thickener alone gives 450 on the left and 250 on the right.
    check_blocked_at(lift_pull_room, get_thickener_width(0) + lift_side_room_inset,
                     get_thickener_width(1) + lift_side_room_inset);
}

bool lift::adapt_size(vector3<int>& size)
{
    // With a policy, height and depth go back to their fixed values; only the width stays open,
    // matching the resize axes from the constructor.
    if (get_interior_info()) {
        size.y = lift_height;
        size.z = lift_depth;
    }
    return true;
}

void lift::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    // A width outside the range, both limits being allowed, marks the lift for deletion and skips
    // the base class, so the unusable size is not processed any further.
    if (new_size.x < lift_min_width || new_size.x > lift_max_width) {
        mark_for_delete(true);
        return;
    }
    interior_object::on_set_size(old_size, new_size);
}

object* lift::place(const vector3<int>& position, const vector3<int>& size)
{
    return place_hanging_part(*this, position, size);
}

bool lift::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    // A lift needs a module that has a policy, since the policy supplies both the board thickness
    // and the permitted heights.
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return false;
    }
    const int t = policy->get_default_thickness(nullptr, nullptr);
    // With the flag set, y is the bottom of a lift already in place; without it, y is the
    // pointer's level and the result is the lift's top. The offset turns either into the level to
    // be snapped.
    const bool readapted = get_flag(INTERNAL_MEASUREMENT);
    const int offset = readapted ? t + lift_height : lift_mouse_offset;
    int snapped = position.y + offset;
    // The upper limit is shifted by the same offset as the wish, so both are measured on one
    // scale.
    if (!policy->snap_part_position(position.y + offset, snapped, 0, m->get_height() + offset, this, 0)) {
        return false;
    }
    // The range belongs to the compartment at the position as asked, so it is looked up before y
    // is overwritten.
    position.x = m->get_internal_x_range(position).first;
    position.z = lift_back_z;
    // This tests the module's whole width; the width between its sides is tested in
    // adapt_placing_size.
    if (m->get_width() < lift_min_width || m->get_width() > lift_max_width) {
        return false;
    }
    // The snapped level includes the board thickness, so taking it off gives the lift's top.
    position.y = snapped - t;
    // The top may touch the underside of the module's upper board but not pass it: with a height
    // of 24000 and a thickness of 180, 23820 is the highest level accepted.
    if (m->get_height() - t < position.y) {
        return false;
    }
    // Back from the top to the bottom. If the level did not move in snapping, taking off the
    // thickness and the height returns the y that came in, so adapting again does not shift the
    // lift.
    if (readapted) {
        position.y -= lift_height;
    }
    position.z += m->get_backpanel_space();
    // One depth for placing and for a module resize keeping the lift (D-774).
    return m->get_depth() >= lift_min_module_depth;
}

bool lift::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    const vector3<int> at = placed ? placed->get_position() : get_position();
    const auto [x0, x1] = m->get_internal_x_range(at);
    const int w = x1 - x0;
    // The sign goes with adapt_placing_position: a bottom position takes a height upwards, a top
    // position one downwards. place_hanging_part turns the negative height into a positive one
    // later.
    size.y = get_flag(INTERNAL_MEASUREMENT) ? lift_height : -lift_height;
    size.z = lift_depth;
    // Even when refusing, the nearest permitted width is handed back, here the minimum and further
    // down the maximum.
    if (w < lift_min_width) {
        size.x = lift_min_width;
        return false;
    }
    if (w > lift_max_width) {
        size.x = lift_max_width;
        return false;
    }
    size.x = w;
    // The width suits the module, but the lift must also fit under the ceiling, which a sloping
    // roof may prevent at one end.
    return fitting_fits_room(*m, at, size);
}

std::string lift::get_qtx_group_code() const
{
    return fitting_group_code(*this, "I006", false);
}

bool lift::get_hanger_offset(vector3<int>& position)
{
    // The set's top lies 50 below the rod's axis, and half its depth is taken off z so that the
    // hangers are centred on the rod at z = 1000.
    position = vector3<int>(670, lift_height - clothes_hanger_size.y - 350, 1000 - clothes_hanger_size.z / 2);
    return true;
}

bool lift::get_hanger_span(const vector3<int>&, vector3<int>& size)
{
    size = clothes_hanger_size;
    // 1340 is twice the 670 of the offset, so the row sits in the middle: a lift 6000 wide gets
    // 4660, from 670 to 5330.
    size.x = get_size().x - 1340;
    return true;
}

// ---- Fold-out bed ----

foldout_bed::foldout_bed(translation_repository* repository) : interior_object(repository)
{
    set_id("clothes_lift");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, false));
    set_size(foldout_bed_size);
    const vector3<int> size = get_size();
    const double w = size.x;
    const double h = size.y;
    const double d = size.z;
    // The panel leaves 400 free on the left and right, where the side brackets stand, and 400
    // below it.
    m_panel.set_size(vector3<double>(w - 800.0, h - 400.0, 400.0));
    m_panel.set_position(vector3<double>(400.0, 400.0, d - 2000.0));
    // The square profile is shared by the left and the top bracket; the right one gets it with the
    // copy further down.
    for (primitives::path_extrusion* bracket : {&m_left_bracket, &m_top_bracket}) {
        for (const vector3<double>& p : {vector3<double>(0.0, 0.0, 0.0), vector3<double>(0.0, 0.0, 400.0),
                                         vector3<double>(400.0, 0.0, 400.0), vector3<double>(400.0, 0.0, 0.0)}) {
            bracket->add_polygon_vertex(p);
        }
        bracket->set_capped(true);
        bracket->set_closed(false);
        bracket->set_brush(graphics::brush(fitting_grey));
    }
    for (const vector3<double>& p : {vector3<double>(0.0, 0.0, 0.0), vector3<double>(0.0, 4000.0, 0.0),
                                     vector3<double>(0.0, 4000.0, 2500.0), vector3<double>(0.0, 0.0, 2500.0),
                                     vector3<double>(0.0, -1.0, 2500.0)}) {
        m_left_bracket.add_path_vertex(p);
    }
    // Copied only after profile, path and brush are complete, since later changes to the left
    // bracket would not reach the right one. Just the positions differ.
    m_right_bracket = m_left_bracket;
    m_left_bracket.set_position(vector3<double>(0.0, 0.0, 0.0));
    m_right_bracket.set_position(vector3<double>(w - 400.0, 0.0, 0.0));
    const double l = m_panel.get_width() - 400.0;
    // This path starts at the panel's front, goes back by 2500, across and forward again, so the
    // bracket reaches around behind the panel.
    for (const vector3<double>& p : {vector3<double>(0.0, 0.0, 0.0), vector3<double>(0.0, 0.0, -2500.0),
                                     vector3<double>(l, 0.0, -2500.0), vector3<double>(l, 0.0, 0.0),
                                     vector3<double>(l, 1.0, 0.0)}) {
        m_top_bracket.add_path_vertex(p);
    }
    m_top_bracket.set_position(
        vector3<double>(m_panel.get_position().x + 200.0, h - 4000.0, m_panel.get_position().z + 400.0));
    make_error_box(m_error_outline);
    // Setting this once is enough because adapt_size returns the same fixed size for every wish.
    m_error_outline.set_size(vector3<double>(size));
    set_default_color(qrv_foldout_bed);
}

object* foldout_bed::do_clone() const
{
    return new foldout_bed(*this);
}

std::string foldout_bed::class_id() const
{
    return qrv_foldout_bed;
}

// No part turns red and the base class is not called; an error shows through the outline that
// do_publish adds.
void foldout_bed::do_set_error_state(int) {}

void foldout_bed::do_reset_error_state() {}

void foldout_bed::recalc_primitives()
{
    // There is nothing to calculate, as the shapes do not depend on a changing size; the bed only
    // asks for its primitives to be updated.
    set_need_prim_update();
}

bool foldout_bed::adapt_color(refcount_ptr<object_color>& color)
{
    // Looked up at every question: a group cached for the run would outlive
    // the colours of a reloaded catalogue (D-780).
    const refcount_ptr<color_group> allowed = find_color_group(foldout_bed_group);
    // If the group is not found, every colour is refused. The colour itself is left as it was
    // asked for.
    return allowed && allowed->contains_color(color);
}

void foldout_bed::on_set_color(const refcount_ptr<object_color>& old_color,
                               const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    // Only the panel takes the colour; the brackets keep the grey from the constructor.
    apply_color_to_primitive(&m_panel, new_color, true);
}

void foldout_bed::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_panel, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_top_bracket, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_left_bracket, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_right_bracket, CATEGORY_ALL_VIEWS, flags);
    if (get_error_state() != 0) {
        add_primitive(&m_error_outline, CATEGORY_LINES, flags);
    }
}

std::string foldout_bed::get_display_name() const
{
    std::string text = carcass_text(*this, "ODN_FOLDOUT_BED");
    if (const refcount_ptr<object_color> color = get_color()) {
        text += ": " + color->get_display_name(false);
    }
    return text;
}

void foldout_bed::calc_env_dependencies()
{
    // Folded out, the bed reaches as far into the room as it is high, so the height serves as the
    // depth to keep clear, over the full width.
    check_blocked_at(get_size().y, 0, 0);
}

bool foldout_bed::adapt_size(vector3<int>& size)
{
    size = foldout_bed_size;
    return true;
}

object* foldout_bed::place(const vector3<int>& position, const vector3<int>& size)
{
    return place_hanging_part(*this, position, size);
}

bool foldout_bed::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    const int w = get_size().x;
    position.y = 0;
    position.z = 0;
    // For a new bed x is the pointer, which should be at the bed's middle; for this bed itself x
    // is already the left edge, and shifting it again would make it wander.
    if (placed != this) {
        position.x -= w / 2;
    }
    // Keeps the bed within the module. A bed 9000 wide in a module of 10000 may start between 0
    // and 1000, so a pointer at 9800 gives 5300 and then 1000.
    position.x = std::max(0, std::min(position.x, m->get_width() - w));
    // Fails only if the bed is wider than the module: the upper limit above is then negative, x
    // becomes 0 and the width alone exceeds the module.
    return w + position.x <= m->get_width();
}

bool foldout_bed::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    const vector3<int> at = placed ? placed->get_position() : get_position();
    const auto [x0, x1] = m->get_internal_x_range(at);
    // The bed does not shrink to fit. If the space between the module's sides is narrower, the
    // refusal is noted with both widths and the size stays untouched.
    if (x1 - x0 < get_size().x) {
        note_refusal(catalogue_text_with("ERR_PLACE_TOO_NARROW",
                                         {get_display_name(), whole_mm_text(get_size().x), whole_mm_text(x1 - x0)}));
        return false;
    }
    size = get_size();
    // As with the lift, the last word is whether the box fits between floor and ceiling at both
    // ends.
    return fitting_fits_room(*m, at, size);
}

std::string foldout_bed::get_qtx_group_code() const
{
    return fitting_group_code(*this, "S009", false);
}

} // namespace zel
