// The Dalent standard side and bottom profiles and the Dalent bumper.
#include "catalogue/doors/styles/dalent/dalent_profiles.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/line_profile_support.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors::dalent_std {

// The null test comes first, so a missing colour is reported as not thin. Callers that treat "no
// colour" differently must test for it themselves.
bool is_thin_panel(const refcount_ptr<object_color>& color)
{
    return color && (color_group_holds("MATERIAL_4+5MM", color) || color_group_holds("MATERIAL_6MM", color));
}

// Built once and shared by reference. The outline runs from (0, 5) round to (0, 310) without
// repeating the first point. Between z 155 and 255 it steps back from x 190 to 100, which leaves a
// recess 90 deep; get_filling_depth_position, 165, lies within that range.
const std::vector<std::pair<double, double>>& side_section_points()
{
    static const std::vector<std::pair<double, double>> points = {
        {0, 5},     {5, 0},     {185, 0},   {190, 5},   {190, 155}, {100, 155}, {100, 255}, {190, 255},
        {190, 285}, {195, 285}, {200, 288}, {200, 293}, {190, 300}, {185, 335}, {185, 360}, {190, 395},
        {200, 402}, {200, 407}, {195, 410}, {120, 410}, {95, 370},  {72, 345},  {40, 325},  {0, 310}};
    return points;
}

// ---- Line base ----

void profile::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    base_profile::on_set_color(old_color, new_color);
    // A profile need not have a bumper; one that exists is kept in the profile's colour.
    if (bumper* b = get_bumper()) {
        b->set_color(new_color);
    }
    // A design being read restores its heights itself.
    if (is_reading_from_xml()) {
        return;
    }
    system* s = find_parent_system(this);
    const frame* f = find_parent_frame(this);
    // Needs both a system and a frame above the profile. A profile not yet placed, as during
    // construction, finds neither and leaves the heights alone.
    if (s && f) {
        set_system_chain_height(s, f->get_height(), false);
    }
}

bumper* profile::create_bumper(int side)
{
    return new dalent_std_bumper(get_repository(), side);
}

// The argument is ignored: gaining and losing the joint both call for a new layout. Only a flag is
// set here, so the parts have not moved yet when this returns.
void profile::set_corner_bumper(bool)
{
    if (!get_bumper()) {
        return;
    }
    if (auto* d = dynamic_cast<door*>(get_parent())) {
        d->set_flag(FLAG_RECALC_SIZE_AND_POSITION);
    }
}

const base_profile_info* profile::get_profile_info() const
{
    return &profile_info::instance();
}

// ---- Side profile ----

dalent_std_profile::dalent_std_profile(translation_repository* repository) : profile(repository)
{
    m_extrusion = section_extrusion(side_section_points());
    m_extrusion.set_smoothing_threshold_angle(40);
    m_extrusion.set_visible_edge_threshold_angle(40);
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
    // Reads the colour back instead of using the default, so the extrusion shows what the profile
    // really holds, also when there was no default.
    apply_color_to_primitive(&m_extrusion, get_color(), false);
}

// Only accepts or refuses; the colour is never swapped for an allowed one, although the reference
// would permit it.
bool dalent_std_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_DALENT_STD", color);
}

object* dalent_std_profile::do_clone() const
{
    return new dalent_std_profile(*this);
}

// The base is tried only if visit_as declines and go_up is set. The call names base_profile
// directly, since the line base declares no accept of its own.
bool dalent_std_profile::accept(visitor& v, bool go_up)
{
    return visit_as<dalent_std_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string dalent_std_profile::class_id() const
{
    return qrv_dalent_std_profile;
}

std::string dalent_std_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_DALENT_PROFILE");
}

// The casts also match derived classes, so anything derived from the two excluded covers is
// refused too. A null object fails the first cast and is refused.
bool dalent_std_profile::accept_object(object* o)
{
    return dynamic_cast<cover*>(o) && !dynamic_cast<std_dust_brush*>(o) && !dynamic_cast<cover_lock*>(o);
}

bool dalent_std_profile::delete_child(object* child)
{
    if (auto* brush = dynamic_cast<dalent_std_cover_dust_brush*>(child)) {
        // The lookup uses the brush's place and position code, so it has to run before the brush
        // is deleted below.
        base_profile* facing = find_neighbour_facing_profile(brush, this);
        dalent_std_cover_closed* closed =
            find_dalent_std_cover_closed_for_code(brush, facing, brush->get_position_code());
        // The class id narrows the match to exactly this cover type, and the flag spares a closed
        // cover that was not placed automatically. The cover sits on another profile, so it is
        // only marked, not deleted here.
        if (closed && closed->class_id() == qrv_dalent_std_cover_closed &&
            closed->get_flag(FLAG_PLACED_AUTOMATICALLY)) {
            closed->mark_for_delete(true);
        }
    }
    return object::delete_child(child);
}

// The side asked is the profile's own, not the bumper's; the bumper serves only for the null test.
vector3<int> dalent_std_profile::get_bumper_position(const bumper* b) const
{
    if (!b) {
        return {0, 0, 0};
    }
    return get_side() == 2 ? vector3<int>(0, 0, 30) : vector3<int>(0, 0, 280);
}

int dalent_std_profile::get_filling_insertion(const refcount_ptr<object_color>& color) const
{
    return adjust_for_material(115, color);
}

int dalent_std_profile::adjust_for_material(int value, const refcount_ptr<object_color>& color) const
{
    // Must precede the thin-panel test, which is false for a null colour: 115 would then become
    // 105 instead of 95.
    if (!color) {
        return value - 20;
    }
    return is_thin_panel(color) ? value : value - 10;
}

// ---- Bottom profile ----

dalent_std_bottom_profile::dalent_std_bottom_profile(translation_repository* repository)
    : base_bottom_profile(repository)
{
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
}

// Every error state looks the same, as the value is ignored. Only the pen changes, so the fill
// keeps showing the profile's colour.
void dalent_std_bottom_profile::do_set_error_state(int)
{
    m_box.set_pen(graphics::pen(graphics::color(255, 0, 0), 2));
    set_need_prim_update();
}

void dalent_std_bottom_profile::do_reset_error_state()
{
    m_box.set_pen(graphics::pen(graphics::color(0, 0, 0)));
    set_need_prim_update();
}

// Corrects instead of refusing: x is kept, y and z are forced, so (300, 50, 0) becomes (300, 0,
// 130).
bool dalent_std_bottom_profile::adapt_position(vector3<int>& position, int)
{
    position.y = 0;
    position.z = 130;
    return true;
}

bool dalent_std_bottom_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_DALENT_STD", color);
}

void dalent_std_bottom_profile::on_set_color(const refcount_ptr<object_color>&,
                                             const refcount_ptr<object_color>& new_color)
{
    // Without a new colour the box keeps its last brush. The pen is not touched, so an error
    // outline survives a colour change.
    if (new_color) {
        m_box.set_brush(graphics::brush(new_color->get_draw_color()));
        set_need_prim_update();
    }
}

object* dalent_std_bottom_profile::do_clone() const
{
    return new dalent_std_bottom_profile(*this);
}

void dalent_std_bottom_profile::do_publish(unsigned flags)
{
    add_primitive(&m_box, 2, flags);
}

void dalent_std_bottom_profile::recalc_primitives()
{
    m_box.set_size(vector3<double>(get_size()));
    set_need_prim_update();
}

bool dalent_std_bottom_profile::accept(visitor& v, bool go_up)
{
    return visit_as<dalent_std_bottom_profile>(*this, v) || (go_up && base_bottom_profile::accept(v, go_up));
}

std::string dalent_std_bottom_profile::class_id() const
{
    return qrv_dalent_std_bottom_profile;
}

std::string dalent_std_bottom_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_BOTTOM_PROFILE");
}

// Only the width is free: (2000, 100, 100) becomes (2000, 560, 150).
bool dalent_std_bottom_profile::adapt_size(vector3<int>& size)
{
    size.y = 560;
    size.z = 150;
    return true;
}

// The box holds its own copy of the size, so it must be recalculated after each change or it would
// be drawn at the old one.
void dalent_std_bottom_profile::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    base_bottom_profile::on_set_size(old_size, new_size);
    recalc_primitives();
}

bool dalent_std_bottom_profile::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    if (reference) {
        position = vector3<int>(0, 0, 130);
    }
    return true;
}

// Takes just the width; adapt_size fixes the other two. A reference that is null or has no size
// leaves the size as it was.
bool dalent_std_bottom_profile::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    if (const auto* sized = dynamic_cast<const sized_object*>(reference)) {
        size.x = sized->get_width();
    }
    return true;
}

int dalent_std_bottom_profile::get_first_segment_offset(const refcount_ptr<object_color>& color) const
{
    return adjust_for_material(25, color);
}

// A missing colour counts as an ordinary one here, so 25 becomes 10 in both cases; the side
// profile tells the two apart.
int dalent_std_bottom_profile::adjust_for_material(int value, const refcount_ptr<object_color>& color) const
{
    return is_thin_panel(color) ? value : value - 15;
}

// ---- Bumper ----

dalent_std_bumper::dalent_std_bumper(translation_repository* repository, int side) : bumper(repository, side)
{
    set_width(250);
    set_depth(247);
    recalc_primitives();
}

bool dalent_std_bumper::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_RUNDVIK", color);
}

void dalent_std_bumper::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    if (new_color) {
        m_outline.set_brush(graphics::brush(new_color->get_draw_color()));
        set_need_prim_update();
    }
}

object* dalent_std_bumper::do_clone() const
{
    return new dalent_std_bumper(*this);
}

void dalent_std_bumper::do_publish(unsigned flags)
{
    add_primitive(&m_outline, 2, flags);
}

void dalent_std_bumper::recalc_primitives()
{
    const double w = get_width();
    const double d = get_depth();
    // With w 250 and d 247 this gives (0, 0), (140, 0), (190, 10), (225, 35), (250, 60), (63,
    // 247), (0, 247). The other table replaces each z by d - z and lists the points in reverse, so
    // both outlines turn the same way. The offsets presume a width above 187.
    const double type_one[7][2] = {{0, 0},           {w - 110, 0}, {w - 60, 10}, {w - 25, 35},
                                   {w, 60},          {w - 187, d}, {0, d}};
    const double other[7][2] = {{0, 0},           {w - 187, 0},     {w, d - 60},  {w - 25, d - 35},
                                {w - 60, d - 10}, {w - 110, d},     {0, d}};
    // Without this a recalculation would append seven more points to the old outline.
    m_outline.clear();
    // The choice yields one of the arrays itself only because both have the same type, so the two
    // tables must keep equal numbers of points.
    for (const auto& p : get_side() == 1 ? type_one : other) {
        m_outline.add_point(vector3<double>(p[0], 0.0, p[1]));
    }
    m_outline.set_extrusion(vector3<double>(0.0, get_height(), 0.0));
    if (const refcount_ptr<object_color> color = get_color()) {
        m_outline.set_brush(graphics::brush(color->get_draw_color()));
    }
    set_need_prim_update();
}

bool dalent_std_bumper::accept(visitor& v, bool go_up)
{
    return visit_as<dalent_std_bumper>(*this, v) || (go_up && bumper::accept(v, go_up));
}

std::string dalent_std_bumper::class_id() const
{
    return qrv_dalent_std_bumper;
}

// Uses the catalogue's translations, so the name does not depend on the repository the bumper was
// made with.
std::string dalent_std_bumper::get_display_name() const
{
    return translate_key(&catalogue_translations, "ODN_BUMPER");
}

} // namespace zel::doors::dalent_std
