// The Tarvel side profiles with their variants and outlines, and the two
// Tarvel bottom profiles.
#include "catalogue/base/door_type_ids.h"
#include "catalogue/base/object_text.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"

namespace doors_tarvel_profiles {

using points = std::vector<std::pair<double, double>>;

// The name of a variant's display key; null for a value without one.
const char* variant_key(int variant)
{
    // The display name and the cover text both depend on the null for an unlisted value, because
    // set_profile_variant() stores any number it is given. A new variant needs a case here as well
    // as in the switches of set_profile_variant(), is_profile_variant_possible() and
    // is_profile_variant_consistent().
    switch (variant) {
    case zel::doors::tarvel::profile_variant_normal:
        return "ODN_COVER_NORMAL";
    case zel::doors::tarvel::profile_variant_male:
        return "ODN_COVER_MALE";
    case zel::doors::tarvel::profile_variant_female:
        return "ODN_COVER_FEMALE";
    default:
        return nullptr;
    }
}

// Each table lists the corners of one closed section in contour order, as pairs of x across the
// profile and y through its depth, here from 0 to 338. The order of the points is part of the
// shape: sorting or swapping them would make the contour cross itself.
const points framed_single_normal = {{0, 0},    {17, 0},   {17, 15},  {15, 15},  {15, 46},  {85, 54},
                                     {85, 68},  {17, 65},  {17, 173}, {85, 168}, {85, 181}, {15, 189},
                                     {15, 190}, {15, 310}, {24, 310}, {24, 338}, {0, 338}};
// The male section has the normal one's outer contour plus a tongue on the negative x side that
// reaches x = -72. At x = 0 the tongue spans y 75 to 160, and at its tip 90 to 145.
const points framed_single_male = {{0, 0},    {17, 0},   {17, 15},  {15, 15},   {15, 46},   {85, 54},
                                   {85, 68},  {17, 65},  {17, 89},  {-63, 103}, {-63, 132}, {17, 148},
                                   {17, 173}, {85, 168}, {85, 181}, {15, 189},  {15, 310},  {24, 310},
                                   {24, 338}, {0, 338},  {0, 160},  {-72, 145}, {-72, 90},  {0, 75}};
// Same tongue length as the plain male section, but sitting 50 further along the depth: the back
// points at y 75, 90, 145 and 160 become 125, 140, 195 and 210.
const points framed_single_male_at_post = {
    {0, 0},    {17, 0},   {17, 15},   {15, 15},   {15, 46}, {85, 54}, {85, 68},   {17, 65},   {17, 127},
    {10, 137}, {0, 144},  {-63, 155}, {-63, 184}, {0, 193}, {7, 181}, {17, 173},  {85, 168},  {85, 181},
    {15, 189}, {15, 310}, {24, 310},  {24, 338},  {0, 338}, {0, 210}, {-72, 195}, {-72, 140}, {0, 125}};
// The pocket opens at x = 0 from y 58 to 178 and is 120 deep, so the male tongue (75 to 160, 72
// long) enters with 17 and 18 to spare at the mouth. Change either table only together with the
// other.
const points framed_single_female = {{0, 0},     {17, 0},    {17, 15},  {15, 15},  {15, 46},  {136, 64},
                                     {136, 172}, {15, 190},  {15, 310}, {24, 310}, {24, 338}, {0, 338},
                                     {0, 178},   {120, 160}, {120, 76}, {0, 58}};
// The double-sided framed sections are 440 deep instead of 338. Their tongue (178 to 263) and
// pocket (161 to 281) keep the same spare room of 17 and 18.
const points framed_double_normal = {{0, 0},    {17, 0},   {17, 28},  {15, 28},  {15, 149}, {85, 157},
                                     {85, 170}, {17, 168}, {17, 276}, {85, 271}, {85, 284}, {15, 292},
                                     {15, 412}, {17, 412}, {17, 440}, {0, 440}};
const points framed_double_male = {{0, 0},    {17, 0},   {17, 15},  {15, 15},   {15, 149},  {85, 157},
                                   {85, 171}, {17, 168}, {17, 192}, {-63, 206}, {-63, 235}, {17, 251},
                                   {17, 276}, {85, 271}, {85, 285}, {15, 292},  {15, 412},  {24, 412},
                                   {24, 440}, {0, 440},  {0, 263},  {-72, 248}, {-72, 193}, {0, 178}};
const points framed_double_female = {{0, 0},     {17, 0},    {17, 15},   {15, 15},  {15, 149}, {136, 167},
                                     {136, 275}, {15, 293},  {15, 412},  {24, 412}, {24, 440}, {0, 440},
                                     {0, 281},   {120, 263}, {120, 179}, {0, 161}};
// The frameless sections are 340 deep and serve both the single-sided and the double-sided kind.
// The tongue spans 128 to 213 and the pocket 110 to 232, which leaves 18 and 19.
const points frameless_normal = {{0, 0},    {17, 0},   {17, 101}, {85, 109}, {85, 122}, {17, 119},
                                 {17, 225}, {85, 222}, {85, 235}, {17, 240}, {17, 340}, {0, 340}};
const points frameless_male = {{0, 0},    {17, 0},   {17, 101},  {85, 109},  {85, 122},
                               {17, 119}, {17, 143}, {-63, 157}, {-63, 186}, {17, 202},
                               {17, 225}, {85, 222}, {85, 235},  {17, 240},  {17, 340},
                               {0, 340},  {0, 213},  {-72, 198}, {-72, 143}, {0, 128}};
const points frameless_female = {{0, 0},    {17, 0},  {17, 102}, {135, 117}, {135, 225}, {17, 240},
                                 {17, 340}, {0, 340}, {0, 232},  {120, 213}, {120, 125}, {0, 110}};

// The kind of a door's left side profile: 1 and 2 framed, 3 and 4 frameless.
bool is_framed(int kind)
{
    return kind == 1 || kind == 2;
}

// Kind 0, which get_side_profile_kind() gives without a door, is neither framed nor frameless.
// Callers must therefore test both and not treat one as the negation of the other.
bool is_frameless(int kind)
{
    return kind == 3 || kind == 4;
}

} // namespace doors_tarvel_profiles

namespace zel::doors::tarvel {

namespace tp = doors_tarvel_profiles;

// The result refers to a constant of this namespace, so it stays valid while the program runs and
// needs no copy. A value outside the enumeration falls through to the normal single-sided framed
// section.
const std::vector<std::pair<double, double>>& outline_points(outline_kind kind)
{
    switch (kind) {
    case outline_kind::framed_single_normal:
        return tp::framed_single_normal;
    case outline_kind::framed_single_male:
        return tp::framed_single_male;
    case outline_kind::framed_single_male_at_post:
        return tp::framed_single_male_at_post;
    case outline_kind::framed_single_female:
        return tp::framed_single_female;
    case outline_kind::framed_double_normal:
        return tp::framed_double_normal;
    case outline_kind::framed_double_male:
        return tp::framed_double_male;
    case outline_kind::framed_double_female:
        return tp::framed_double_female;
    case outline_kind::frameless_normal:
        return tp::frameless_normal;
    case outline_kind::frameless_male:
        return tp::frameless_male;
    case outline_kind::frameless_female:
        return tp::frameless_female;
    }
    return tp::framed_single_normal;
}

// ---- Line base ----

void profile::set_corner_bumper(bool)
{
    // The flag is ignored: whichever value comes in, the call only rebuilds the primitives.
    recalc_primitives();
}

vector3<int> profile::get_bumper_position(const bumper* b) const
{
    return b ? vector3<int>(0, 0, 30) : vector3<int>();
}

const base_profile_info* profile::get_profile_info() const
{
    return &profile_info::instance();
}

// ---- The profile with its variant ----

tarvel_profile::tarvel_profile(translation_repository* repository) : profile(repository)
{
    // While this constructor runs, virtual calls do not reach the derived kinds, so a variant
    // outline cannot be chosen through apply_profile_variant() here. This section is a starting
    // body, and each kind's constructor then installs its own normal section.
    install_outline(tp::framed_single_normal);
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
    // Called with the present colour as both old and new, so the body takes it even when no
    // default colour was found. The qualified name goes past the override below, which would also
    // look for a bumper.
    base_profile::on_set_color(get_color(), get_color());
    m_selection_shape.set_name("selection shape");
}

// Builds the body anew from the point table on each call, so mirroring never adds up over repeated
// variant changes. Flip and side are read at the time of the call: a profile whose side or flip
// changes afterwards needs its outline installed again or mirrored.
void tarvel_profile::install_outline(const std::vector<std::pair<double, double>>& points)
{
    primitives::path_extrusion section = section_extrusion(points);
    if (is_flipped()) {
        // A flipped profile keeps its flip whatever its variant (D-2502).
        mirror_section_depth(section, get_profile_depth());
        section.add_path_vertex(vector3<double>(0.0, 1000.0, 0.0));
        section.add_path_vertex(vector3<double>(0.0, 1001.0, 0.0));
    }
    if (get_side() == 2) {
        // The tables are drawn for side 1. Side 2 negates x, so (85, 54) becomes (-85, 54), and
        // since such a reflection turns the winding of the contour round, the vertices are
        // reversed to restore it.
        section.scale_polygon_vertices(vector3<double>(-1.0, 1.0, 1.0));
        section.reverse_polygon_vertices();
    }
    // Brush and pen have to be taken from the old body before the assignment below overwrites it,
    // otherwise the look set so far would be lost.
    section.set_brush(m_extrusion.get_brush());
    section.set_pen(m_extrusion.get_pen());
    m_extrusion = section;
    // The colour with its texture and the error pen on the new body.
    base_profile::on_set_color(get_color(), get_color());
}

// Shared last step of the kinds' apply_profile_variant(). A variant that is neither male nor
// female, unknown numbers included, gets the normal section, so a body always exists even for a
// value the door has yet to replace.
void tarvel_profile::install_variant_outline(int variant, outline_kind normal, outline_kind male,
                                             outline_kind female)
{
    outline_kind chosen = normal;
    if (variant == profile_variant_male) {
        chosen = male;
    } else if (variant == profile_variant_female) {
        chosen = female;
    }
    install_outline(outline_points(chosen));
    recalc_primitives();
}

bool tarvel_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_FULL", color);
}

// A bumper on the profile follows its colour. install_outline() calls the base version directly,
// so a mere change of outline leaves the bumper alone.
void tarvel_profile::on_set_color(const refcount_ptr<object_color>& old_color,
                                  const refcount_ptr<object_color>& new_color)
{
    base_profile::on_set_color(old_color, new_color);
    if (bumper* b = get_bumper()) {
        b->set_color(new_color);
    }
}

// Every concrete kind overrides this with its own type, because copying through this version would
// yield a plain tarvel_profile without the kind's variants and class id.
object* tarvel_profile::do_clone() const
{
    return new tarvel_profile(*this);
}

void tarvel_profile::do_publish(unsigned flags)
{
    base_profile::do_publish(flags);
    add_primitive(&m_selection_shape, 65554, flags);
}

void tarvel_profile::recalc_primitives()
{
    base_profile::recalc_primitives();
    const vector3<int> size = get_size();
    // The selection shape is 500 wider than the profile and grows to the same side as the outline.
    // With a size.x of 100 it is 600 wide and covers x 0 to 600 on side 1, and -600 to 0 on side
    // 2. For another side value the last position stays.
    const double wide = size.x + 500;
    m_selection_shape.set_size(vector3<double>(wide, size.y, size.z));
    if (get_side() == 1) {
        m_selection_shape.set_position(vector3<double>(0, 0, 0));
    } else if (get_side() == 2) {
        m_selection_shape.set_position(vector3<double>(-wide, 0, 0));
    }
    set_need_prim_update();
}

// The visitor is offered the exact type first. Only when that is not handled and go_up is set does
// the call climb to the base class, so the most derived match wins. The kinds below chain to this
// method in the same way.
bool tarvel_profile::accept(visitor& v, bool go_up)
{
    return visit_as<tarvel_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string tarvel_profile::class_id() const
{
    return qrv_tarvel_profile;
}

std::string tarvel_profile::get_display_name() const
{
    const char* key = tp::variant_key(m_profile_variant);
    return translate_key(get_repository(), "ODN_TARVEL_PROFILE") + " " +
           (key ? translate_key(get_repository(), key) : std::string());
}

void tarvel_profile::do_write_to_xml(xml::tag& element) const
{
    profile::do_write_to_xml(element);
    add_value(element, "connecting_closing_post", m_connecting_closing_post);
    add_value(element, "manual_profile_setting", m_manual_profile_setting);
    add_value(element, "profile_variant", m_profile_variant);
}

void tarvel_profile::do_read_from_xml(const xml::tag& element, const version& application,
                                      const version& collection)
{
    profile::do_read_from_xml(element, application, collection);
    // Both flags are read before the variant, because setting the variant redraws the outline at
    // once and the single-sided framed kind asks has_connecting_closing_post() while choosing its
    // male section.
    m_connecting_closing_post = read_bool_value(element, "connecting_closing_post", false);
    m_manual_profile_setting = read_bool_value(element, "manual_profile_setting", false);
    // Any other value than 0, 1 and 3 is kept: it is never possible nor
    // consistent, so the door replaces it at its next check. The neighbour
    // keeps the variant it was saved with (D-2502).
    set_profile_variant(read_int_value(element, "profile_variant", profile_variant_normal, -1000000, 1000000),
                        false);
}

// Changes the present body in place, whereas install_outline() starts again from the table and
// mirrors only if is_flipped() holds. The flip state must agree with this call, or the next
// variant change drops the mirroring.
void tarvel_profile::mirror_outline_in_depth()
{
    mirror_section_depth(m_extrusion, get_profile_depth());
}

// The plain profile has no sections per variant, so a change of variant leaves its body as it is.
// The four kinds override this.
void tarvel_profile::apply_profile_variant(int, int) {}

// Stores the variant, redraws, and if asked brings the neighbour into the matching state: male
// here makes the neighbour female, female makes it male, normal makes it normal. The neighbour is
// called with propagate false, which stops the two profiles from calling each other without end.
void tarvel_profile::set_profile_variant(int variant, bool propagate)
{
    const int old = m_profile_variant;
    m_profile_variant = variant;
    apply_profile_variant(old, variant);
    if (!propagate) {
        return;
    }
    tarvel_profile* neighbour = find_neighbour_profile();
    if (!neighbour) {
        return;
    }
    switch (variant) {
    case profile_variant_normal:
        neighbour->set_profile_variant(profile_variant_normal, false);
        break;
    case profile_variant_male:
        neighbour->set_profile_variant(profile_variant_female, false);
        break;
    case profile_variant_female:
        neighbour->set_profile_variant(profile_variant_male, false);
        break;
    // An unknown value has no counterpart, so the neighbour keeps its variant.
    default:
        break;
    }
}

// Tells what the surroundings allow, without looking at the neighbour's present variant. At a
// closing post only male remains: normal is refused there, and female needs a neighbour, which the
// outward side of an outermost door cannot have.
bool tarvel_profile::is_profile_variant_possible(int variant) const
{
    switch (variant) {
    case profile_variant_normal:
        return find_connecting_closing_post() == nullptr;
    case profile_variant_male:
        return find_connecting_closing_post() != nullptr || find_neighbour_profile() != nullptr;
    case profile_variant_female:
        return find_neighbour_profile() != nullptr;
    default:
        return false;
    }
}

// Stricter than is_profile_variant_possible(), as the neighbour's variant must match too. Male
// beside male is possible but not consistent, male beside female is both. A neighbour that is not
// a Tarvel profile counts as none, so normal is then consistent.
bool tarvel_profile::is_profile_variant_consistent() const
{
    const bool post = find_connecting_closing_post() != nullptr;
    // A post and a neighbour exclude each other, so the search is spared when a post was found.
    const tarvel_profile* neighbour = post ? nullptr : find_neighbour_profile();
    switch (m_profile_variant) {
    case profile_variant_normal:
        return !post && (!neighbour || neighbour->get_profile_variant() == profile_variant_normal);
    case profile_variant_male:
        return post || (neighbour && neighbour->get_profile_variant() == profile_variant_female);
    case profile_variant_female:
        return !post && neighbour && neighbour->get_profile_variant() == profile_variant_male;
    default:
        return false;
    }
}

// The stored flag is a snapshot of the search and is written with the profile. It does not follow
// later changes of the door group by itself, so this has to run again after them.
void tarvel_profile::update_connecting_closing_post()
{
    m_connecting_closing_post = find_connecting_closing_post() != nullptr;
}

// Only the outward side of an outermost door can meet a post. With three doors that is the left
// profile of door 0 and the right profile of door 2, since 2 + 1 equals the count. Null also
// results when the profile is not yet inside a door, group and frame, or when the post is of
// another type.
closing_post* tarvel_profile::find_connecting_closing_post() const
{
    const tarvel::door* d = find_parent_tarvel_door(this);
    const door_group* group = find_parent_door_group(this);
    const frame* f = find_parent_frame(this);
    // Membership is checked before the index is asked for, so the comparison below works on a real
    // position in the group.
    if (!d || !group || !f || !group->has_door(d)) {
        return nullptr;
    }
    const unsigned index = group->get_door_index(d);
    const bool left = get_side() == 1;
    if (left ? index != 0 : index + 1 != group->get_door_count()) {
        return nullptr;
    }
    closing_post* post = f->get_closing_post(!left);
    return dynamic_cast<tarvel_closing_post*>(post);
}

// Walks outward from this door and stops at the first door on the same track, passing over doors
// on other tracks. With tracks 0, 1, 0 the left profile of door 2 skips door 1 and finds door 0.
tarvel_profile* tarvel_profile::find_neighbour_profile() const
{
    const tarvel::door* d = find_parent_tarvel_door(this);
    const door_group* group = find_parent_door_group(this);
    if (!d || !group || !group->has_door(d)) {
        return nullptr;
    }
    // Signed numbers are needed here: going left from door 0 gives -1, which ends the loop, while
    // an unsigned index would wrap to a huge value.
    const int index = static_cast<int>(group->get_door_index(d));
    const int count = static_cast<int>(group->get_door_count());
    const bool left = get_side() == 1;
    for (int i = left ? index - 1 : index + 1; i >= 0 && i < count; i += left ? -1 : 1) {
        const zel::doors::door* other = group->get_door(static_cast<unsigned>(i));
        if (other && other->get_track_index() == d->get_track_index()) {
            // The profile wanted is the one facing this profile, on the opposite side of the other
            // door. The search ends here even if the cast gives null, so a door beyond this one is
            // never taken as the neighbour.
            return dynamic_cast<tarvel_profile*>(other->get_side_profile(left));
        }
    }
    return nullptr;
}

std::string tarvel_profile::get_cover_variant_text() const
{
    const char* key = tp::variant_key(m_profile_variant);
    return key ? zel::object_text(*this, key) : std::string();
}

// ---- The four kinds ----

tarvel_std_s_profile::tarvel_std_s_profile(translation_repository* repository) : tarvel_profile(repository)
{
    install_outline(tp::framed_single_normal);
}

object* tarvel_std_s_profile::do_clone() const
{
    return new tarvel_std_s_profile(*this);
}

bool tarvel_std_s_profile::accept(visitor& v, bool go_up)
{
    return visit_as<tarvel_std_s_profile>(*this, v) || (go_up && tarvel_profile::accept(v, go_up));
}

std::string tarvel_std_s_profile::class_id() const
{
    return qrv_tarvel_std_s_profile;
}

// The kinds name their construction and leave the variant out. It is available separately through
// get_cover_variant_text().
std::string tarvel_std_s_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_TARVEL_FRAMED_PROFILE") + " " +
           translate_key(get_repository(), "GT_SINGLE_SIDED");
}

void tarvel_std_s_profile::apply_profile_variant(int, int new_variant)
{
    // The search fails while the profile is not yet part of a frame, for instance during loading,
    // and then the stored flag decides. As a flag that is still set also wins over a failed
    // search, update_connecting_closing_post() has to run before the variant is applied once a
    // door has left the post.
    const bool at_post = find_connecting_closing_post() != nullptr || has_connecting_closing_post();
    install_variant_outline(new_variant, outline_kind::framed_single_normal,
                            at_post ? outline_kind::framed_single_male_at_post
                                    : outline_kind::framed_single_male,
                            outline_kind::framed_single_female);
}

tarvel_std_d_profile::tarvel_std_d_profile(translation_repository* repository) : tarvel_profile(repository)
{
    install_outline(tp::framed_double_normal);
}

object* tarvel_std_d_profile::do_clone() const
{
    return new tarvel_std_d_profile(*this);
}

bool tarvel_std_d_profile::accept(visitor& v, bool go_up)
{
    return visit_as<tarvel_std_d_profile>(*this, v) || (go_up && tarvel_profile::accept(v, go_up));
}

std::string tarvel_std_d_profile::class_id() const
{
    return qrv_tarvel_std_d_profile;
}

std::string tarvel_std_d_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_TARVEL_FRAMED_PROFILE") + " " +
           translate_key(get_repository(), "GT_DOUBLE_SIDED");
}

// There is no separate section at a closing post for this kind: a male profile looks the same
// beside a post and beside a neighbour.
void tarvel_std_d_profile::apply_profile_variant(int, int new_variant)
{
    install_variant_outline(new_variant, outline_kind::framed_double_normal, outline_kind::framed_double_male,
                            outline_kind::framed_double_female);
}

tarvel_frameless_s_profile::tarvel_frameless_s_profile(translation_repository* repository)
    : tarvel_profile(repository)
{
    install_outline(tp::frameless_normal);
}

object* tarvel_frameless_s_profile::do_clone() const
{
    return new tarvel_frameless_s_profile(*this);
}

bool tarvel_frameless_s_profile::accept(visitor& v, bool go_up)
{
    return visit_as<tarvel_frameless_s_profile>(*this, v) || (go_up && tarvel_profile::accept(v, go_up));
}

std::string tarvel_frameless_s_profile::class_id() const
{
    return qrv_tarvel_frameless_s_profile;
}

std::string tarvel_frameless_s_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_TARVEL_FRAMELESS_PROFILE") + " " +
           translate_key(get_repository(), "GT_SINGLE_SIDED");
}

void tarvel_frameless_s_profile::apply_profile_variant(int, int new_variant)
{
    install_variant_outline(new_variant, outline_kind::frameless_normal, outline_kind::frameless_male,
                            outline_kind::frameless_female);
}

tarvel_frameless_d_profile::tarvel_frameless_d_profile(translation_repository* repository)
    : tarvel_profile(repository)
{
    // Uses the same sections as the single-sided frameless kind. What sets this kind apart here is
    // its profile info, display name and class id.
    install_outline(tp::frameless_normal);
}

object* tarvel_frameless_d_profile::do_clone() const
{
    return new tarvel_frameless_d_profile(*this);
}

bool tarvel_frameless_d_profile::accept(visitor& v, bool go_up)
{
    return visit_as<tarvel_frameless_d_profile>(*this, v) || (go_up && tarvel_profile::accept(v, go_up));
}

std::string tarvel_frameless_d_profile::class_id() const
{
    return qrv_tarvel_frameless_d_profile;
}

std::string tarvel_frameless_d_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_TARVEL_FRAMELESS_PROFILE");
}

const base_profile_info* tarvel_frameless_d_profile::get_profile_info() const
{
    return &profile_info_frameless_double::instance();
}

void tarvel_frameless_d_profile::apply_profile_variant(int, int new_variant)
{
    install_variant_outline(new_variant, outline_kind::frameless_normal, outline_kind::frameless_male,
                            outline_kind::frameless_female);
}

// ---- Bottom profiles ----

bottom_profile_base::bottom_profile_base(translation_repository* repository) : box_bottom_profile(repository)
{
    start_in_default_color("DEFAULT_PROFILE_COLOR");
}

// Gives 0 while the profile is outside a door. The adapt methods then leave the depth values they
// were handed, as there is nothing to derive them from.
int bottom_profile_base::get_side_profile_kind() const
{
    const zel::doors::door* d = find_parent_door(this);
    return d ? get_tarvel_profile_kind(d) : 0;
}

// The 140 at the left matches the 280 taken off the width in adapt_size(), which leaves 140 at
// each end. The incoming position is overwritten, so the profile cannot be moved freely along x or
// y.
bool bottom_profile_base::adapt_position(vector3<int>& position, int)
{
    position.x = 140;
    position.y = 0;
    const int kind = get_side_profile_kind();
    if (tp::is_framed(kind)) {
        const auto* parent = dynamic_cast<const sized_object*>(get_parent());
        // Places the profile 338 before the full depth of the parent, the depth of the
        // single-sided framed section: a parent depth of 400 gives z = 62. Without a sized parent
        // the depth counts as 0.
        position.z = (parent ? parent->get_depth() : 0) - 338;
    } else if (tp::is_frameless(kind)) {
        position.z = 85;
    }
    return true;
}

bool bottom_profile_base::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_TARVEL", color);
}

bool bottom_profile_base::adapt_size(vector3<int>& size)
{
    if (const tarvel::door* d = find_parent_tarvel_door(this)) {
        // A door 2000 wide gives a profile 1720 long. Outside a Tarvel door the requested length
        // stays.
        size.x = d->get_width() - 280;
    }
    size.y = profile_height();
    const int kind = get_side_profile_kind();
    if (tp::is_framed(kind) || tp::is_frameless(kind)) {
        size.z = profile_depth(tp::is_framed(kind));
    }
    return true;
}

bool bottom_profile_base::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    if (reference) {
        position.x = 140;
        position.y = 0;
    }
    return true;
}

// Sizes the profile while it is being placed, taking the width from the reference where
// adapt_size() takes it from the door. A null reference, or one without a size, leaves the size
// untouched and is still accepted.
bool bottom_profile_base::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    const auto* sized = dynamic_cast<const sized_object*>(reference);
    if (!sized) {
        return true;
    }
    size.x = sized->get_width() - 280;
    // The kind is the door's above this profile, whatever the reference.
    const int kind = get_side_profile_kind();
    if (tp::is_framed(kind) || tp::is_frameless(kind)) {
        size.z = placing_depth(tp::is_framed(kind));
    }
    return true;
}

int bottom_profile_base::get_filling_insertion() const
{
    // The 33 applies to framed doors and equally to a profile that has no door yet, because kind 0
    // is not frameless.
    return tp::is_frameless(get_side_profile_kind()) ? 10 : 33;
}

tarvel_bottom_profile::tarvel_bottom_profile(translation_repository* repository)
    : bottom_profile_base(repository)
{
}

object* tarvel_bottom_profile::do_clone() const
{
    return new tarvel_bottom_profile(*this);
}

// When the exact type is not handled, the climb goes on directly at base_bottom_profile, without a
// step for bottom_profile_base in between. The frameless type below does the same.
bool tarvel_bottom_profile::accept(visitor& v, bool go_up)
{
    return visit_as<tarvel_bottom_profile>(*this, v) || (go_up && base_bottom_profile::accept(v, go_up));
}

std::string tarvel_bottom_profile::class_id() const
{
    return qrv_tarvel_bottom_profile;
}

tarvel_bottom_profile_frameless::tarvel_bottom_profile_frameless(translation_repository* repository)
    : bottom_profile_base(repository)
{
}

object* tarvel_bottom_profile_frameless::do_clone() const
{
    return new tarvel_bottom_profile_frameless(*this);
}

bool tarvel_bottom_profile_frameless::accept(visitor& v, bool go_up)
{
    return visit_as<tarvel_bottom_profile_frameless>(*this, v) ||
           (go_up && base_bottom_profile::accept(v, go_up));
}

std::string tarvel_bottom_profile_frameless::class_id() const
{
    return qrv_tarvel_bottom_profile_frameless;
}

} // namespace zel::doors::tarvel
