// The Rundvik side profiles and bottom profile.
#include "catalogue/doors/styles/rundvik/rundvik_profiles.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/hardware/side_objects.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/visitor.h"

namespace doors_rundvik_profiles {

using point_list = std::vector<std::pair<double, double>>;

// Holds the outlines of the five Rundvik side profiles and the behaviour of these profiles and of
// the line's bottom profile. Each side-profile constructor calls build_section with its kind
// number; section_of_kind picks the outline, which is then extruded, coloured and painted. The
// classes differ mainly in their colour groups, the parts they accept and how far the filling goes
// in. Later colour changes pass from a side profile to its bumper, and a changed corner bumper
// makes the door lay itself out again.
const point_list rv25l = {{0, 0},    {13, 0},    {13, 60},   {197, 60},  {197, 0},   {210, 0},   {210, 133},
                          {80, 133}, {80, 213},  {210, 213}, {210, 346}, {197, 346}, {197, 286}, {0, 286}};
// The rv25l outline turned over in z: z becomes 346 - z, so (13, 0) there is (13, 346) here. The
// points are also listed in reverse, which keeps the outline running in the same sense.
const point_list rv25u = {{0, 60},     {197, 60},  {197, 0},   {210, 0},   {210, 133}, {80, 133}, {80, 213},
                          {210, 213},  {210, 346}, {197, 346}, {197, 286}, {13, 286},  {13, 346}, {0, 346}};
// Besides the filling groove at high x, a second channel opens at x 0, 70 deep and from z 113 to
// 233.
const point_list rv35 = {{0, 10},    {10, 0},    {305, 0},   {315, 10},  {315, 133}, {185, 133},
                         {185, 213}, {315, 213}, {315, 336}, {305, 346}, {10, 346},  {0, 336},
                         {0, 233},   {70, 233},  {70, 113},  {0, 113}};
// The body runs from z 63 to 283, and two ribs on each face stand out 50 from it, to z 13 and 333.
// The outline mirrors about z 173.
const point_list rv45 = {{0, 63},    {25, 63},   {25, 43},   {15, 43},   {15, 28},   {30, 13},   {40, 13},
                         {55, 28},   {55, 63},   {400, 63},  {400, 28},  {415, 13},  {425, 13},  {440, 28},
                         {440, 43},  {430, 43},  {430, 63},  {455, 63},  {455, 133}, {325, 133}, {325, 213},
                         {455, 213}, {455, 283}, {430, 283}, {430, 303}, {440, 303}, {440, 318}, {425, 333},
                         {415, 333}, {400, 318}, {400, 283}, {55, 283},  {55, 318},  {40, 333},  {30, 333},
                         {15, 318},  {15, 303},  {25, 303},  {25, 283},  {0, 283}};
// A plain box with the groove cut in. The groove is 130 deep and 80 wide in all five outlines, but
// here it lies at z 130 to 210 instead of 133 to 213.
const point_list rv55 = {{0, 0}, {570, 0}, {570, 130}, {440, 130}, {440, 210}, {570, 210}, {570, 340}, {0, 340}};

// The translated name with " (", the end-of-life text and ")".
std::string with_end_of_life(const std::string& name, const zel::translation_repository* repository)
{
    // Only the end-of-life text is looked up here; the name arrives translated, so the two may
    // come from different repositories.
    return name + " (" + zel::doors::translate_key(repository, "GT_ENDOFLIFE") + ")";
}

} // namespace doors_rundvik_profiles

namespace zel::doors::rundvik {

using namespace doors_rundvik_profiles;

// Returns a copy, so a caller may reorder or change the points without touching the shared lists.
std::vector<std::pair<double, double>> section_of_kind(int kind)
{
    switch (kind) {
    case 1:
        return doors_rundvik_profiles::rv25u;
    case 2:
        return doors_rundvik_profiles::rv25l;
    case 4:
        return doors_rundvik_profiles::rv45;
    case 5:
        return doors_rundvik_profiles::rv55;
    // Kind 3 has no case of its own and lands here, as does any unknown number: 0 or 9 gives the
    // rv35 outline, not an error.
    default:
        return doors_rundvik_profiles::rv35;
    }
}

// ---- Bottom profile ----

rundvik_bottom_profile::rundvik_bottom_profile(translation_repository* repository) : box_bottom_profile(repository)
{
    start_in_default_color("DEFAULT_PROFILE_COLOR");
}

bool rundvik_bottom_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_RUNDVIK_ALL", color);
}

void rundvik_bottom_profile::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    // Paints with the colour handed in, not with get_color(), so the result does not depend on
    // when the stored colour changes.
    apply_color_to_primitive(&m_box, new_color, true);
    set_need_prim_update();
}

object* rundvik_bottom_profile::do_clone() const
{
    return new rundvik_bottom_profile(*this);
}

void rundvik_bottom_profile::recalc_primitives()
{
    // The box follows the object's present size and is then painted again; its position is not
    // touched here.
    m_box.set_size(vector3<double>(get_size()));
    apply_color_to_primitive(&m_box, get_color(), true);
    set_need_prim_update();
}

bool rundvik_bottom_profile::accept(visitor& v, bool go_up)
{
    // The step up happens only if the visitor did not take this class and go_up is set; it goes
    // straight to base_bottom_profile.
    return visit_as<rundvik_bottom_profile>(*this, v) || (go_up && base_bottom_profile::accept(v, go_up));
}

std::string rundvik_bottom_profile::class_id() const
{
    return qrv_rundvik_bottom_profile;
}

int rundvik_bottom_profile::get_first_segment_offset(const refcount_ptr<object_color>& color) const
{
    return adjust_for_material(20, color);
}

int rundvik_bottom_profile::adjust_for_material(int value, const refcount_ptr<object_color>& color) const
{
    // A null colour is passed on as it is, whereas the rv35 and rv55 side profiles catch it first
    // and take off 20.
    return less_thin_material(value, color);
}

// ---- Side-profile base ----

bool profile::accept_object(object*)
{
    // The line's default is to take no parts; rv35, rv45 and rv55 override it with rules of their
    // own.
    return false;
}

void profile::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    // Base first, then the bumper, so that both end up in the new colour.
    base_profile::on_set_color(old_color, new_color);
    if (bumper* b = get_bumper()) {
        b->set_color(new_color);
    }
}

bumper* profile::create_bumper(int side)
{
    return new rundvik_bumper(get_repository(), side);
}

void profile::set_corner_bumper(bool)
{
    // Without a bumper the joint makes no difference to the layout, so side objects and door are
    // left alone.
    if (!get_bumper()) {
        return;
    }
    for (doorprofile_sideobject* side_object : collect_side_objects()) {
        // Side objects are only marked in this loop, not destroyed.
        side_object->mark_for_delete(true);
    }
    // A profile that is not on a door has nothing to lay out; its side objects stay marked all the
    // same.
    if (auto* d = dynamic_cast<door*>(get_parent())) {
        d->set_flag(FLAG_RECALC_SIZE_AND_POSITION);
    }
}

const base_profile_info* profile::get_profile_info() const
{
    return &profile_info::instance();
}

// Meant for the constructor of the concrete kind: by then virtual calls reach that class's
// overrides, which they would not do from the constructor of this base.
void profile::build_section(int kind, const char* default_color_key)
{
    m_extrusion = section_extrusion(section_of_kind(kind));
    // With no default colour the profile keeps the colour state it has, and painting still
    // follows.
    if (const refcount_ptr<object_color> color = line_rules::default_color(default_color_key)) {
        set_color(color);
    }
    // The extrusion was replaced above, so it needs its paint after that step, not before.
    apply_color_to_primitive(&m_extrusion, get_color(), false);
}

// ---- The five kinds ----

rv25l_profile::rv25l_profile(translation_repository* repository) : profile(repository)
{
    // Kind 2 is the rv25l outline and kind 1 the rv25u one; swapping the numbers would turn both
    // profiles over.
    build_section(2, "DEFAULT_PROFILE_COLOR");
}

bool rv25l_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("PROF_ALU", color);
}

object* rv25l_profile::do_clone() const
{
    return new rv25l_profile(*this);
}

bool rv25l_profile::accept(visitor& v, bool go_up)
{
    // If visit_as returns true the chain ends there. Otherwise go_up leads directly to
    // base_profile, past the line's own base class.
    return visit_as<rv25l_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string rv25l_profile::class_id() const
{
    return qrv_rv25l_profile;
}

std::string rv25l_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_RV25L_PROFILE");
}

rv25u_profile::rv25u_profile(translation_repository* repository) : profile(repository)
{
    build_section(1, "DEFAULT_PROFILE_COLOR");
}

bool rv25u_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("PROF_ALU", color);
}

object* rv25u_profile::do_clone() const
{
    return new rv25u_profile(*this);
}

bool rv25u_profile::accept(visitor& v, bool go_up)
{
    return visit_as<rv25u_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string rv25u_profile::class_id() const
{
    return qrv_rv25u_profile;
}

std::string rv25u_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_RV25U_PROFILE");
}

rv35_profile::rv35_profile(translation_repository* repository) : profile(repository)
{
    // rv35 and rv55 start from default colour keys of their own; the other three kinds share
    // "DEFAULT_PROFILE_COLOR".
    build_section(3, "DEFAULT_PROFILE_COLOR_RV35");
}

bool rv35_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_RUNDVIK", color);
}

object* rv35_profile::do_clone() const
{
    return new rv35_profile(*this);
}

bool rv35_profile::accept_object(object* o)
{
    // Tested first, so this grip passes whatever the cover rules below say.
    if (dynamic_cast<rundvik_tgrip*>(o)) {
        return true;
    }
    // Of the covers, the dust brush and the cover_lock are left out. Anything that is no cover
    // fails at the first cast, and so does null.
    return dynamic_cast<cover*>(o) && !dynamic_cast<std_dust_brush*>(o) && !dynamic_cast<cover_lock*>(o);
}

bool rv35_profile::accept(visitor& v, bool go_up)
{
    return visit_as<rv35_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string rv35_profile::class_id() const
{
    return qrv_rv35_profile;
}

std::string rv35_profile::get_display_name() const
{
    // The name comes from the profile's own repository, the end-of-life text from the shared
    // catalogue.
    return with_end_of_life(translate_key(get_repository(), "ODN_RV35_PROFILE"), &catalogue_translations);
}

int rv35_profile::get_filling_insertion(const refcount_ptr<object_color>& color) const
{
    return adjust_for_material(230, color);
}

int rv35_profile::adjust_for_material(int value, const refcount_ptr<object_color>& color) const
{
    // No colour counts as the full 20 off, so an insertion of 230 becomes 210; with a colour,
    // less_thin_material decides.
    return color ? less_thin_material(value, color) : value - 20;
}

rv45_profile::rv45_profile(translation_repository* repository) : profile(repository)
{
    build_section(4, "DEFAULT_PROFILE_COLOR");
}

bool rv45_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_RUNDVIK", color);
}

object* rv45_profile::do_clone() const
{
    return new rv45_profile(*this);
}

// Unlike rv35 there is no branch for rundvik_tgrip, so that grip is judged by the cover test
// alone.
bool rv45_profile::accept_object(object* o)
{
    // The new lock's class holds the dust-brush lock too.
    return dynamic_cast<cover*>(o) && !dynamic_cast<std_dust_brush*>(o) && !dynamic_cast<cover_lock_new*>(o);
}

bool rv45_profile::accept(visitor& v, bool go_up)
{
    return visit_as<rv45_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string rv45_profile::class_id() const
{
    return qrv_rv45_profile;
}

std::string rv45_profile::get_display_name() const
{
    // Both texts come from the profile's own repository here, unlike in rv35.
    return with_end_of_life(translate_key(get_repository(), "ODN_RV45_PROFILE"), get_repository());
}

rv55_profile::rv55_profile(translation_repository* repository) : profile(repository)
{
    build_section(5, "DEFAULT_PROFILE_COLOR_RV55");
}

bool rv55_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_RUNDVIK_55", color);
}

object* rv55_profile::do_clone() const
{
    return new rv55_profile(*this);
}

void rv55_profile::recalc_primitives()
{
    // The base goes first, so the paint lands on the extrusion as the base leaves it. Without a
    // colour that result stands as it is.
    base_profile::recalc_primitives();
    if (const refcount_ptr<object_color> color = get_color()) {
        apply_color_to_primitive(&m_extrusion, color, false);
    }
}

bool rv55_profile::accept_object(object* o)
{
    // A closed list instead of a cover test: another kind of cover is refused unless it is one of
    // these classes, while the dust brush, refused by rv35 and rv45, is welcome.
    return dynamic_cast<rv55_grip*>(o) || dynamic_cast<rv55_grip_inlaying_open*>(o) ||
           dynamic_cast<rv55_grip_inlaying_closed*>(o) || dynamic_cast<grip_inlaying_open_ral*>(o) ||
           dynamic_cast<std_dust_brush*>(o);
}

bool rv55_profile::accept(visitor& v, bool go_up)
{
    return visit_as<rv55_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string rv55_profile::class_id() const
{
    return qrv_rv55_profile;
}

std::string rv55_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_RV55_PROFILE");
}

void rv55_profile::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    // The base takes in the new size before the grips are placed against this profile.
    base_profile::on_set_size(old_size, new_size);
    for (object* child : get_child_objects()) {
        // Only grips are placed again; other children are left to the base.
        if (auto* grip = dynamic_cast<base_grip*>(child)) {
            vector3<int> position = grip->get_position();
            // The position is a local copy and is written back only on success, so a grip that
            // gets no new place stays where it was.
            if (grip->adapt_placing_position(grip, position, this)) {
                grip->set_position(position);
            }
        }
    }
}

int rv55_profile::get_filling_insertion(const refcount_ptr<object_color>& color) const
{
    // Without a colour this gives 460 - 20 = 440, the x of the groove's inner wall in the rv55
    // outline.
    return adjust_for_material(460, color);
}

int rv55_profile::adjust_for_material(int value, const refcount_ptr<object_color>& color) const
{
    // The null test has to come first: a missing colour takes off the full 20 and never reaches
    // less_thin_material.
    return color ? less_thin_material(value, color) : value - 20;
}

} // namespace zel::doors::rundvik
