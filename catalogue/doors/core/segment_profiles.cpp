// The strips in and on a door's filling: the segment profile base (its
// orientation, saved form and status text), the decor strips with their
// placing, colour and width rules, and the divider profiles with their kinds,
// allowances and the linked divider of a double filling.
#include "catalogue/base/object_text.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/base/flag_names.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/assembly/div_profile_drag.h"
#include "catalogue/doors/assembly/door_drag_handler.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace doors_segment_profiles {

using zel::object_color;

// The other segmented filling of the double filling that holds the divider's own one.
const zel::doors::segmented_filling* opposite_filling(const zel::object& divider)
{
    const zel::doors::double_filling* df = zel::doors::find_parent_double_filling(&divider);
    const zel::doors::segmented_filling* own = zel::doors::find_parent_segmented_filling(&divider);
    if (!df || !own) {
        return nullptr;
    }
    const auto* front = dynamic_cast<const zel::doors::segmented_filling*>(df->get_filling(false));
    const auto* back = dynamic_cast<const zel::doors::segmented_filling*>(df->get_filling(true));
    // The owner must be one of the two faces; if it is neither, or if the other face is not a
    // segmented filling and its cast gave null, the answer is null. Callers treat null as having
    // no opposite divider.
    return own == back ? front : (own == front ? back : nullptr);
}

// Inside a segmented filling: z halfway through the filling's depth.
void centre_in_depth(const zel::sized_object& divider, vector3<int>& position)
{
    if (const zel::doors::segmented_filling* f = zel::doors::find_parent_segmented_filling(&divider)) {
        // Equal room is left in front and behind: a divider 120 deep in a filling 280 deep gets z
        // = 80. A divider deeper than its filling gets a negative z and stands out on both faces.
        // Outside a segmented filling z stays as it was passed in.
        position.z = (f->get_depth() - divider.get_depth()) / 2;
    }
}

// Whether the partner is one of the dividers of the other filling, by address only.
bool is_opposite_divider(const zel::object& divider, const zel::object* partner)
{
    const zel::doors::segmented_filling* other = opposite_filling(divider);
    if (!other) {
        return false;
    }
    for (unsigned i = 0; i < other->get_div_profile_count(); ++i) {
        if (other->get_div_profile(i) == partner) {
            return true;
        }
    }
    return false;
}

// A missing group and a missing colour both count as not in the group, so the allowance functions
// can pass a null colour and fall through to their base value.
bool in_group(const char* key, const refcount_ptr<object_color>& colour)
{
    const refcount_ptr<zel::color_group> group = zel::find_color_group(key);
    return group && colour && group->contains_color(colour);
}

// Whole millimetres of a length in tenths of a millimetre, as every size on
// the status line is given.
std::string millimetres(int length)
{
    return std::to_string(::to_mm(length) / 10);
}

// The colour rule of the strips: the group's colours, else the default
// colour for a strip without one yet.
bool take_line_color(const zel::object& o, refcount_ptr<object_color>& colour, const std::string& group_key,
                     const std::string& default_key)
{
    const refcount_ptr<zel::color_group> group = zel::find_color_group(group_key);
    if (group && colour && group->contains_color(colour)) {
        return true;
    }
    const refcount_ptr<object_color> standard = zel::get_default_color(default_key);
    // This asks for the colour the strip has now, not the one offered. A strip that already has a
    // colour therefore refuses an offered colour outside the group and leaves the argument alone,
    // while a strip without one swaps the offer for the default and accepts. The default itself is
    // not checked against the group.
    if (standard && !o.get_color()) {
        colour = standard;
        return true;
    }
    return false;
}

// The reference may be the door itself or something inside it, such as a segment, so the door cast
// is tried before the search through the parents. The placing functions refuse when this gives
// null.
zel::doors::door* door_of(zel::object* reference)
{
    if (auto* d = dynamic_cast<zel::doors::door*>(reference)) {
        return d;
    }
    return zel::doors::find_parent_door(reference);
}

// The default colour of the key when the catalogue has it.
void take_default_color(zel::object& o, const std::string& key)
{
    if (const refcount_ptr<object_color> standard = zel::get_default_color(key)) {
        o.set_color(standard);
    }
}

bool is_high(const refcount_ptr<object_color>& colour)
{
    // Looked up once per run, also when the group does not exist.
    static const refcount_ptr<zel::color_group> group = zel::find_color_group("DIV_PROFILE_ADAPTIVE_HIGH");
    return colour && group && group->contains_color(colour);
}

} // namespace doors_segment_profiles

namespace zel::doors {


// ---- Segment profile ----

segment_profile::segment_profile(translation_repository* repository) : sloped_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
}

segment_profile::segment_profile(translation_repository* repository, bool vertical)
    : sloped_object(repository), m_vertical(vertical)
{
}

void segment_profile::do_read_from_xml(const xml::tag& element, const version& application,
                                       const version& collection)
{
    // A tag without the value reads as horizontal. The direction is restored before the base class
    // reads its part, so anything that reading sets off already finds the right is_vertical().
    m_vertical = read_bool_value(element, "vertical", false);
    sloped_object::do_read_from_xml(element, application, collection);
}

void segment_profile::do_write_to_xml(xml::tag& element) const
{
    add_value(element, "vertical", m_vertical);
    sloped_object::do_write_to_xml(element);
}

// The position given is that of the strip's centre line, not of its edge: a vertical strip 140
// wide at x = 2000 reports 2070, shown as 207 mm. Vertical strips report along x, horizontal ones
// along y. Without a colour the text ends after the last comma.
std::string segment_profile::get_status_msg() const
{
    using doors_segment_profiles::millimetres;
    const vector3<int> at = get_position();
    std::string text = zel::object_text(*this, "GT_WIDTH") + ":" + millimetres(get_width()) + ", " + zel::object_text(*this, "GT_POSITION") +
                       " (";
    if (m_vertical) {
        text += zel::object_text(*this, "GT_WIDTH") + "): " + millimetres(get_width() / 2 + at.x);
    } else {
        text += zel::object_text(*this, "GT_HEIGHT") + "): " + millimetres(get_height() / 2 + at.y);
    }
    const refcount_ptr<object_color> c = get_color();
    return text + ", " + (c ? c->get_display_name(true) : std::string());
}

// ---- Decor profiles: the free functions ----

bool looks_from_above(const vector3<double>& direction)
{
    // The absolute value makes a look from below count as well. The limit 0.9 allows about 25
    // degrees off the vertical: (0, -1, 0) passes, (0, 1, 1) does not, as 1 is less than 0.9 *
    // 1.41. A zero vector fails because the comparison is strict.
    return std::abs(direction.y) > 0.9 * direction.length();
}

// Gives the x, in the segment's own coordinates, at which a horizontal strip begins (start) or
// ends. The nearest divider beside the segment sets the limit; where there is none, the side
// profiles of the door do. Position and size of a strip at placing both come from here, so the two
// ends must follow the same rules.
int get_decor_span_limit(const segment& s, bool start)
{
    const door* d = find_parent_door(&s);
    if (!d) {
        return start ? 0 : s.get_width();
    }
    const base_profile* left = d->get_side_profile(false);
    const base_profile* right = d->get_side_profile(true);
    int inner_left = left ? left->get_width() : 0;
    int inner_right = d->get_width() - (right ? right->get_width() : 0);
    // Profiles with an inset let strips and dividers reach in behind their visible width, so the
    // inset takes the place of the width on both sides. The left profile decides which of the two
    // measures is used.
    if (left && left->has_div_profile_inset()) {
        inner_left = left->get_div_profile_inset();
        inner_right = d->get_width() - (right ? right->get_div_profile_inset() : 0);
    }
    const auto* f = dynamic_cast<const segmented_filling*>(s.get_parent());
    if (!f) {
        return start ? inner_left : inner_right;
    }
    // The limit is the edge of the divider that faces the segment: its right edge, at x = width,
    // for the divider on the left, and its left edge, at x = 0, for the one on the right.
    if (const div_profile* p = f->get_adjacent_div_profile(&s, start ? 0 : 1)) {
        const vector3<int> edge = start ? vector3<int>(p->get_width(), 0, 0) : vector3<int>();
        return transform_coords(edge, p, &s).x;
    }
    // Both ends are transformed before one is chosen, because the segment's x axis may run against
    // the door's. The door's left end then lands on the larger value, and min and max still give
    // the start as the smaller one and the end as the larger.
    const int a = transform_coords(vector3<int>(inner_left, 0, 0), d, &s).x;
    const int b = transform_coords(vector3<int>(inner_right, 0, 0), d, &s).x;
    return start ? std::min(a, b) : std::max(a, b);
}

// The lower end is 0 and the upper end the filling's height. A door without a filling gives 0 for
// both, which leaves a vertical strip no length.
int get_decor_height_limit(const door& d, bool start)
{
    const filling* f = d.get_filling();
    return start || !f ? 0 : f->get_height();
}

clamp_range get_decor_y_range(const decor_profile& p, const segment& s)
{
    // The range covers the strip's lower edge: a strip 200 high in a segment 1000 high may go from
    // 0 to 800. A strip higher than its segment would make the upper bound negative, so it is held
    // at 0 and the range never turns over.
    return {0, std::max(0, s.get_height() - p.get_height())};
}

clamp_range get_decor_x_range(const decor_profile&, const segment& s)
{
    return {0, s.get_width()};
}

std::vector<decor_profile_lumo_vert_segmented*> collect_lumo_vert_segmented_profiles(object* o)
{
    return find_descendants<decor_profile_lumo_vert_segmented>(o);
}

// ---- Decor profile ----

decor_profile::decor_profile(translation_repository* repository) : decor_profile(repository, false) {}

decor_profile::decor_profile(translation_repository* repository, bool vertical)
    : segment_profile(repository, vertical)
{
    // The long side is only a starting value; adapt_placing_size replaces it with the length that
    // fits the door or the segment. The short side and the depth stay as the strip's own measures.
    set_size(vertical ? vector3<int>(200, 1000, 20) : vector3<int>(1000, 200, 20));
    doors_segment_profiles::take_default_color(*this, qrv_decor_profile);
    set_layer_index(get_layer(layer_fronts));
}

bool decor_profile::spans_between_profiles() const
{
    return true;
}

object* decor_profile::do_clone() const
{
    return new decor_profile(*this);
}

std::string decor_profile::class_id() const
{
    return qrv_decor_profile;
}

std::string decor_profile::get_display_name() const
{
    return zel::object_text(*this, "ODN_DECOR_PROFILE");
}

// The visitor is offered this type first. Only when it does not take it, and go_up is set, does
// the call move to the base class, so a visitor that handles just segment profiles still reaches
// decor strips. The other accept methods here follow the same pattern, and each must name its own
// direct base or a level is skipped.
bool decor_profile::accept(visitor& v, bool go_up)
{
    return visit_as<decor_profile>(*this, v) || (go_up && segment_profile::accept(v, go_up));
}

// The allowed and the default colours depend on the door system, so a strip for which no
// doors_info is found accepts no colour at all.
bool decor_profile::adapt_color(refcount_ptr<object_color>& color)
{
    const doors_info* info = get_doors_info(this);
    return info && doors_segment_profiles::take_line_color(*this, color, info->get_allowed_decostrip_colors_key(this),
                                                           info->get_default_decostrip_color_key(this));
}

void decor_profile::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    if (new_color) {
        m_outline.set_brush(graphics::brush(new_color->get_draw_color()));
        m_outline.enable_texturing(false);
    }
}

// Builds the front outline from six points so that either upper corner can be cut by a slope. With
// w = 1000, h = 200 and a left slope of dx 100, dy 50, the left side ends at (0, 150) and the top
// begins at (100, 200). An unsloped corner has dx = dy = 0, so its two points coincide and the
// shape is a plain rectangle.
void decor_profile::recalc_primitives()
{
    const double w = get_width();
    const double h = get_height();
    const slope& left = get_slope(0);
    const slope& right = get_slope(1);
    const double dx0 = left.is_sloped() ? left.get_dx() : 0;
    const double dy0 = left.is_sloped() ? left.get_dy() : 0;
    const double dx1 = right.is_sloped() ? right.get_dx() : 0;
    const double dy1 = right.is_sloped() ? right.get_dy() : 0;
    m_outline.clear();
    for (const vector3<double>& p : {vector3<double>(0, 0, 0), vector3<double>(w, 0, 0), vector3<double>(w, h - dy1, 0),
                                     vector3<double>(w - dx1, h, 0), vector3<double>(dx0, h, 0),
                                     vector3<double>(0, h - dy0, 0)}) {
        m_outline.add_point(p);
    }
    // The points above run counter-clockwise with y up; the outline is turned to clockwise before
    // it is extruded by the depth. Points added or moved above must keep that direction.
    m_outline.reverse_points();
    m_outline.set_extrusion(vector3<double>(0, 0, get_depth()));
    set_need_prim_update();
}

void decor_profile::do_publish(unsigned flags)
{
    add_primitive(&m_outline, 2, flags);
}

void decor_profile::on_set_size(const vector3<int>&, const vector3<int>&)
{
    recalc_primitives();
}

// A strip can be dragged only as part of its door, in the view from above. From other directions,
// or outside a door, there is no handler.
drag_handler* decor_profile::get_drag_handler(const vector3<double>& view_direction)
{
    door* d = find_parent_door(this);
    return d && looks_from_above(view_direction) ? d->get_drag_handler(view_direction) : nullptr;
}

// Moves the position to where the strip would lie and answers whether it may be placed there. A
// vertical strip starts at the bottom of the filling, a horizontal one at the left limit of its
// segment; then z is set to the front or back surface. The position may already be changed when
// the answer is false, so callers must look at the result before using it.
bool decor_profile::adapt_placing_position(sized_object* placed, vector3<int>& pos, object* reference)
{
    door* d = doors_segment_profiles::door_of(reference);
    if (!d) {
        return false;
    }
    const bool in_double = find_parent_double_filling(reference) != nullptr;
    const system* sys = find_parent_system(reference);
    const bool room_divider = sys && sys->get_options().has_room_divider();
    auto* f = dynamic_cast<segmented_filling*>(d->get_filling());
    segment* s = dynamic_cast<segment*>(reference);
    if (f && !s) {
        // When the reference is not a segment, the segment is looked up from the position, along
        // the direction in which the filling is divided. The lookup goes one unit further, so that
        // a position exactly on a border is tested just beyond it.
        s = f->is_vertically_segmented() ? f->get_segment_at_x(pos.x + 1) : f->get_segment_at_height(pos.y + 1);
    }
    if (is_vertical()) {
        pos.y = get_decor_height_limit(*d, true);
    } else {
        if (!s) {
            // No segment under the mouse: nothing to span.
            return false;
        }
        pos.x = get_decor_span_limit(*s, true);
    }
    const filling* door_filling = d->get_filling();
    const int half = s ? s->get_depth() / 2 : (door_filling ? door_filling->get_depth() / 2 : 0);
    // In a double filling z is left as it came; the surfaces worked out below apply to a door with
    // a single filling only.
    if (in_double) {
        return true;
    }
    // The half facing the viewer is in front. With a segment 100 deep, z = 60 puts the strip on
    // the front surface at z = 100, while z = 50 or less puts a strip 20 deep at z = -20, lying
    // against the back. The back is allowed only for systems with room dividers.
    if (pos.z > half) {
        pos.z = s ? s->get_depth() : (door_filling ? door_filling->get_depth() : 0);
        return true;
    }
    pos.z = -(placed ? placed->get_depth() : get_depth());
    return room_divider;
}

// Must run after the position has been adapted: the length is the far limit minus the strip's
// present position, and the sign of its z tells the face. As with the position, the size may have
// been changed although the answer is false, for instance for a vertical strip over no segment.
bool decor_profile::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    door* d = doors_segment_profiles::door_of(reference);
    if (!d) {
        return false;
    }
    const sized_object* self = placed ? placed : this;
    auto* s = dynamic_cast<segment*>(reference);
    if (is_vertical()) {
        size.y = get_decor_height_limit(*d, false) - self->get_position().y;
    } else if (s) {
        size.x = get_decor_span_limit(*s, false) - self->get_position().x;
    }
    if (!s) {
        return false;
    }
    // Each face of a segment has its own count, index 1 for the back, where z is negative. Placing
    // is refused once that face already counts six strips.
    return s->get_profile_count(self->get_position().z < 0 ? 1 : 0) < 6;
}

// ---- Decor kinds ----

decor_profile_14mm::decor_profile_14mm(translation_repository* repository, bool vertical)
    : decor_profile(repository, vertical)
{
    set_size(vector3<int>(1000, 140, 20));
    set_layer_index(get_layer(layer_fronts));
}

std::string decor_profile_14mm::class_id() const
{
    return qrv_decor_profile_14mm;
}

decor_profile_sticker::decor_profile_sticker(translation_repository* repository, bool vertical)
    : decor_profile(repository, vertical)
{
    set_layer_index(get_layer(layer_fronts));
}

std::string decor_profile_sticker::class_id() const
{
    return qrv_decor_profile_sticker;
}

std::string decor_profile_sticker::get_display_name() const
{
    return zel::object_text(*this, "ODN_DECOR_PROFILE_STICKER");
}

decor_profile_lumo_vert_segmented::decor_profile_lumo_vert_segmented(translation_repository* repository,
                                                                     bool vertical)
    : decor_profile(repository, vertical)
{
    set_size(vector3<int>(1000, 140, 20));
    set_layer_index(get_layer(layer_fronts));
}

std::string decor_profile_lumo_vert_segmented::class_id() const
{
    return qrv_decor_profile_lumo_vert_segmented;
}

// The state is cleared first, so that a strip loses its error as soon as the widths agree again.
// Each strip marks only itself; its neighbours find the same difference when their own turn comes.
void decor_profile_lumo_vert_segmented::calc_env_dependencies()
{
    reset_error_state();
    door* d = find_parent_door(this);
    if (!d) {
        return;
    }
    for (const decor_profile_lumo_vert_segmented* p : collect_lumo_vert_segmented_profiles(d)) {
        const int difference = std::abs(get_width() - p->get_width());
        // Widths must be practically equal or clearly different. Both bounds are exclusive: 1000
        // against 1030 is an error, while 1000 against 1005 or 1050 is accepted. The strip meets
        // itself in the list too, with difference 0, which never counts.
        if (difference > 5 && difference < 50) {
            set_error_state(1);
            set_error_msg_id("ERR_DECOSTRIP_NOT_ENOUGH_DIFFERENCE");
        }
    }
}

sunken_border_profile::sunken_border_profile(translation_repository* repository) : decor_profile(repository, false)
{
    set_size(vector3<int>(8000, 1300, 20));
    set_layer_index(get_layer(layer_fronts));
}

std::string sunken_border_profile::class_id() const
{
    return qrv_sunken_border_profile;
}

std::string sunken_border_profile::get_display_name() const
{
    return zel::object_text(*this, "ODN_AREA_DIVIDER");
}

void sunken_border_profile::on_set_position(const vector3<int>&, const vector3<int>&)
{
    if (auto* s = dynamic_cast<segment*>(get_parent())) {
        // The segment's drawing depends on where this border lies, so moving the border has to
        // rebuild the segment as well.
        s->recalc_primitives();
    }
}

// The offered colour is ignored: the border takes the colour of what it lies on. Without a parent
// there is nothing to copy, and the colour is refused.
bool sunken_border_profile::adapt_color(refcount_ptr<object_color>& color)
{
    if (!get_parent()) {
        return false;
    }
    color = get_parent()->get_color();
    return true;
}

void sunken_border_profile::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    if (new_color) {
        m_outline.set_brush(graphics::brush(new_color->get_draw_color()));
        m_outline.set_pen(graphics::pen(new_color->get_draw_color()));
    }
}

void sunken_border_profile::do_publish(unsigned flags)
{
    add_primitive(&m_outline, 34, flags);
}

drag_handler* sunken_border_profile::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

// ---- Divider profile ----

div_profile::div_profile(translation_repository* repository) : segment_profile(repository)
{
    m_body.set_size(vector3<double>(1000, 280, 140));
    set_layer_index(get_layer(layer_fronts));
}

object* div_profile::do_clone() const
{
    return new div_profile(*this);
}

std::string div_profile::class_id() const
{
    return qrv_div_profile_std;
}

std::string div_profile::get_display_name() const
{
    return zel::object_text(*this, "ODN_DIVPROFILE_STD");
}

drag_handler* div_profile::get_drag_handler(const vector3<double>& view_direction)
{
    if (door* d = find_parent_door(this); d && looks_from_above(view_direction)) {
        return d->get_drag_handler(view_direction);
    }
    // The linked test has to come before the vertical one, since a linked divider may itself be
    // vertical and would otherwise get the handler that knows nothing of its partner. The view
    // from above comes before both, because there the whole door is dragged.
    if (dynamic_cast<double_filling_linked_div_profile*>(this)) {
        return &get_linkeddivprofile_drag_handler();
    }
    if (is_vertical()) {
        return &get_vdivprofile_drag_handler();
    }
    return &get_divprofile_drag_handler();
}

bool div_profile::accept(visitor& v, bool go_up)
{
    return visit_as<div_profile>(*this, v) || (go_up && segment_profile::accept(v, go_up));
}

bool div_profile::adapt_color(refcount_ptr<object_color>& color)
{
    const doors_info* info = get_doors_info(this);
    return info && doors_segment_profiles::take_line_color(*this, color, info->get_allowed_profile_colors_key(this),
                                                           info->get_default_profile_color_key(this));
}

void div_profile::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    if (new_color) {
        apply_color_to_primitive(&m_body, new_color, true);
    }
}

void div_profile::recalc_primitives()
{
    m_body.set_size(vector3<double>(get_size()));
    if (const refcount_ptr<object_color> c = get_color()) {
        const object_color::texture_params& params = c->get_texture_params();
        m_body.set_brush(graphics::brush(c->get_draw_color()));
        if (params.texture_id != 0) {
            m_body.enable_texturing(true);
            m_body.set_texture_rotated(true);
            m_body.set_texture_id(params.texture_id);
            m_body.set_texgen_mode(graphics::texgen_box);
            m_body.set_texture_scale(1.0 / params.scale_u, 1.0 / params.scale_v);
        }
    }
    set_need_prim_update();
}

void div_profile::do_publish(unsigned flags)
{
    add_primitive(&m_body, 2, flags);
}

void div_profile::on_set_size(const vector3<int>&, const vector3<int>&)
{
    recalc_primitives();
}

int div_profile::get_kind_value() const
{
    return 20;
}

// Distance from the divider's centre line to the edge of the neighbouring segment. The allowance
// is how far the segment reaches into the divider: at a height of 280 a plain colour gives 140 -
// 10 = 130, one in MATERIAL_4+5MM 120 and one in MATERIAL_6MM 110.
int div_profile::get_segment_edge_offset(const refcount_ptr<object_color>& color) const
{
    return get_height() / 2 - get_material_allowance(10, color);
}

int div_profile::get_material_allowance(int base_value, const refcount_ptr<object_color>& color) const
{
    if (doors_segment_profiles::in_group("MATERIAL_4+5MM", color)) {
        return base_value + 10;
    }
    if (doors_segment_profiles::in_group("MATERIAL_6MM", color)) {
        return base_value + 20;
    }
    return base_value;
}

int div_profile::get_segment_visibility(int) const
{
    return 1;
}

void div_profile::apply_segment_visibility(segment* s, int side_kind)
{
    if (s) {
        const int visibility = get_segment_visibility(side_kind);
        // Only the values 2 and 3 hide the segment. Any other value shows it again, so a segment
        // hidden earlier does not stay hidden after a change of divider.
        s->set_hidden(visibility == 2 || visibility == 3);
    }
}

bool div_profile::places_itself() const
{
    return false;
}

void div_profile::place_in_door(door*) {}

int div_profile::get_panel_offset(const refcount_ptr<object_color>& color, int) const
{
    return get_segment_edge_offset(color);
}

// Sets the start of a new divider and answers whether the filling can take it. The start is given
// in door coordinates when the reference is the door, otherwise relative to the filling: with a
// bottom profile 500 high and the filling at y = 450, a vertical divider starts at 500 or at 50.
bool div_profile::adapt_placing_position(sized_object*, vector3<int>& pos, object* reference)
{
    const bool on_door = dynamic_cast<door*>(reference) != nullptr;
    door* d = doors_segment_profiles::door_of(reference);
    if (!d) {
        return false;
    }
    filling* f = d->get_filling();
    if (is_vertical()) {
        const base_bottom_profile* bottom = d->get_bottom_profile();
        const int y0 = bottom ? bottom->get_height() : 0;
        const int y1 = bottom && f ? y0 - f->get_position().y : 0;
        pos.y = on_door ? y0 : y1;
        // Under a sloped top a vertical divider must stand between the two slopes. With a width of
        // 9000, dx0 = 1000 and dx1 = 0, x may lie from 1001 to 9000.
        if (f && f->is_sloped()) {
            const int dx0 = f->get_slope(0).get_dx();
            const int dx1 = f->get_slope(1).get_dx();
            return dx0 < pos.x && f->get_width() - dx1 >= pos.x;
        }
    } else {
        const base_profile* left = d->get_side_profile(false);
        int x0 = left ? left->get_width() : 0;
        if (left && left->has_div_profile_inset()) {
            x0 = left->get_div_profile_inset();
        }
        const int x1 = left && f ? x0 - f->get_position().x : 0;
        pos.x = on_door ? x0 : x1;
        // A horizontal divider must stay below the point where either slope begins, so the larger
        // drop decides. With a height of 20000, dy0 = 3000 and dy1 = 1000, y may be 17000 at most.
        if (f && f->is_sloped()) {
            const int dy0 = f->get_slope(0).get_dy();
            const int dy1 = f->get_slope(1).get_dy();
            return !(f->get_height() - dy0 < pos.y) && f->get_height() - dy1 >= pos.y;
        }
    }
    const doors_info* info = f ? get_doors_info(f) : nullptr;
    segmented_filling* target = dynamic_cast<segmented_filling*>(f);
    if (auto* pair = dynamic_cast<double_filling*>(f)) {
        // The depth of the position picks the face: beyond the middle of the door it is the front
        // filling, otherwise the back one. The flag keeps that choice on the divider, and it is
        // both set and cleared here because the same object may be moved from one face to the
        // other while it is being placed.
        if (d->get_depth() / 2 < pos.z) {
            target = dynamic_cast<segmented_filling*>(pair->get_filling(false));
            remove_flag(FLAG_DOUBLE_FILLING_BACK);
        } else {
            target = dynamic_cast<segmented_filling*>(pair->get_filling(true));
            set_flag(FLAG_DOUBLE_FILLING_BACK);
        }
    }
    // Overwritten only now, because the choice of face above still needs the z of the mouse
    // position.
    pos.z = -1;
    if (info && target) {
        // The limit counts segments, and one more divider makes one more segment. A limit of 1
        // therefore allows no divider; with a limit of 5 a filling of 4 segments still takes one
        // and a filling of 5 does not. Zero or a negative value sets no limit.
        const int most = info->get_max_segment_count(this);
        if (most == 1) {
            return false;
        }
        if (most > 1 && static_cast<int>(target->get_segment_count()) >= most) {
            return false;
        }
    }
    return true;
}

// The length matches the start chosen in adapt_placing_position, so both must use the same
// measures. In a door 10000 wide, side profiles of 300 leave 9400 between them; with an inset of
// 250 on each side the divider becomes 9500 long.
bool div_profile::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    door* d = doors_segment_profiles::door_of(reference);
    if (!d) {
        return false;
    }
    if (is_vertical()) {
        const base_bottom_profile* bottom = d->get_bottom_profile();
        size.y = d->get_height() - d->get_filling_top_cut_offset() - (bottom ? bottom->get_height() : 0);
    } else {
        const base_profile* left = d->get_side_profile(false);
        const base_profile* right = d->get_side_profile(true);
        size.x = d->get_width() - (left ? left->get_width() : 0) - (right ? right->get_width() : 0);
        if (left && left->has_div_profile_inset()) {
            size.x = d->get_width() - left->get_div_profile_inset() - (right ? right->get_div_profile_inset() : 0);
        }
    }
    return true;
}

// ---- Divider kinds ----

div_profile_tarvel::div_profile_tarvel(translation_repository* repository) : div_profile(repository)
{
    set_size(vector3<int>(1000, 95, 120));
    doors_segment_profiles::take_default_color(*this, qrv_div_profile_30mm);
    set_layer_index(get_layer(layer_fronts));
}

std::string div_profile_tarvel::class_id() const
{
    return qrv_div_profile_tarvel;
}

bool div_profile_tarvel::adapt_position(vector3<int>& position, int step)
{
    div_profile::adapt_position(position, step);
    // The base class adapts the position first and the centring comes last, so that nothing
    // changes z afterwards. The position counts as adapted whatever the base class answered.
    doors_segment_profiles::centre_in_depth(*this, position);
    return true;
}

// Keeps the dividers on both faces of a double filling at one height. Only a change of y matters;
// a move along x or z ends here.
void div_profile_tarvel::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    div_profile::on_set_position(old_position, new_position);
    if (old_position.y == new_position.y) {
        return;
    }
    div_profile* twin = get_twin();
    // Moving the twin brings its own on_set_position back to this divider. The comparison of
    // heights ends that exchange, and without it the two would keep calling each other. The other
    // filling needs its layout updated because its divider was moved from outside.
    if (twin && twin->get_position().y != new_position.y) {
        twin->set_position(new_position);
        if (auto* other = find_parent_segmented_filling(twin)) {
            other->update_layout();
        }
    }
    // The mid filling's divider follows (a design read keeps its own, D-2504).
    if (!is_reading_from_xml()) {
        follow_tarvel_divider(this, old_position, new_position);
    }
}

bool div_profile_tarvel::accept(visitor& v, bool go_up)
{
    return visit_as<div_profile_tarvel>(*this, v) || (go_up && div_profile::accept(v, go_up));
}

// The twin is the divider with the same index on the other face, so both fillings must hold their
// dividers in the same order. While the counts differ, as when a divider has been added to one
// face only, no index can be relied on and there is no twin.
div_profile* div_profile_tarvel::get_twin() const
{
    const segmented_filling* own = find_parent_segmented_filling(this);
    const segmented_filling* other = doors_segment_profiles::opposite_filling(*this);
    if (!own || !other || other->get_div_profile_count() != own->get_div_profile_count()) {
        return nullptr;
    }
    for (unsigned i = 0; i < own->get_div_profile_count(); ++i) {
        if (own->get_div_profile(i) == this) {
            return other->get_div_profile(i);
        }
    }
    return nullptr;
}

mid_div_profile_tarvel::mid_div_profile_tarvel(translation_repository* repository) : div_profile(repository)
{
    set_size(vector3<int>(1000, 330, 200));
    doors_segment_profiles::take_default_color(*this, qrv_div_profile_30mm);
    set_layer_index(get_layer(layer_fronts));
}

std::string mid_div_profile_tarvel::class_id() const
{
    return qrv_mid_div_profile_tarvel;
}

bool mid_div_profile_tarvel::adapt_position(vector3<int>& position, int step)
{
    div_profile::adapt_position(position, step);
    doors_segment_profiles::centre_in_depth(*this, position);
    return true;
}

drag_handler* mid_div_profile_tarvel::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

bool mid_div_profile_tarvel::accept(visitor& v, bool go_up)
{
    return visit_as<mid_div_profile_tarvel>(*this, v) || (go_up && div_profile::accept(v, go_up));
}

div_profile_gandor::div_profile_gandor(translation_repository* repository) : div_profile(repository)
{
    set_size(vector3<int>(1000, 140, 140));
    doors_segment_profiles::take_default_color(*this, qrv_div_profile_30mm);
    set_layer_index(get_layer(layer_fronts));
}

bool div_profile_gandor::accept(visitor& v, bool go_up)
{
    return visit_as<div_profile_gandor>(*this, v) || (go_up && div_profile::accept(v, go_up));
}

std::string div_profile_gandor::class_id() const
{
    return qrv_div_profile_gandor;
}

drag_handler* div_profile_gandor::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

div_profile_dornik::div_profile_dornik(translation_repository* repository) : div_profile(repository)
{
    set_size(vector3<int>(1000, 550, 280));
    doors_segment_profiles::take_default_color(*this, qrv_div_profile_30mm);
    set_layer_index(get_layer(layer_fronts));
}

std::string div_profile_dornik::class_id() const
{
    return qrv_div_profile_dornik;
}

bool div_profile_dornik::adapt_position(vector3<int>& position, int step)
{
    div_profile::adapt_position(position, step);
    doors_segment_profiles::centre_in_depth(*this, position);
    return true;
}

div_profile_std::div_profile_std(translation_repository* repository) : div_profile(repository)
{
    set_size(vector3<int>(1000, 280, 140));
    doors_segment_profiles::take_default_color(*this, qrv_div_profile_30mm);
    set_layer_index(get_layer(layer_fronts));
}

std::string div_profile_std::class_id() const
{
    return qrv_div_profile_std;
}

div_profile_std_14mm::div_profile_std_14mm(translation_repository* repository) : div_profile(repository)
{
    set_size(vector3<int>(1000, 140, 140));
    doors_segment_profiles::take_default_color(*this, qrv_div_profile_30mm);
    set_layer_index(get_layer(layer_fronts));
}

bool div_profile_std::accept(visitor& v, bool go_up)
{
    return visit_as<div_profile_std>(*this, v) || (go_up && div_profile::accept(v, go_up));
}

bool div_profile_adaptive::accept(visitor& v, bool go_up)
{
    return visit_as<div_profile_adaptive>(*this, v) || (go_up && div_profile::accept(v, go_up));
}

bool div_profile_dornik::accept(visitor& v, bool go_up)
{
    return visit_as<div_profile_dornik>(*this, v) || (go_up && div_profile::accept(v, go_up));
}

bool div_profile_std_14mm::accept(visitor& v, bool go_up)
{
    return visit_as<div_profile_std_14mm>(*this, v) || (go_up && div_profile::accept(v, go_up));
}

std::string div_profile_std_14mm::class_id() const
{
    return qrv_div_profile_std_14mm;
}

div_profile_lumo_vertical::div_profile_lumo_vertical(translation_repository* repository) : div_profile(repository)
{
    // This kind stands upright, so its thickness is the width of 140 and the height of 1000 is the
    // length. That is why its edge offset is taken from the width, where the horizontal kinds use
    // the height.
    set_size(vector3<int>(140, 1000, 140));
    doors_segment_profiles::take_default_color(*this, "DEFAULT_PROFILE_COLOR");
    set_layer_index(get_layer(layer_fronts));
    set_vertical(true);
}

bool div_profile_lumo_vertical::accept(visitor& v, bool go_up)
{
    return visit_as<div_profile_lumo_vertical>(*this, v) || (go_up && div_profile::accept(v, go_up));
}

std::string div_profile_lumo_vertical::class_id() const
{
    return qrv_div_profile_lumo_vertical;
}

std::string div_profile_lumo_vertical::get_display_name() const
{
    return zel::object_text(*this, "ODN_DIVPROFILE_VERTICAL");
}

int div_profile_lumo_vertical::get_segment_edge_offset(const refcount_ptr<object_color>& color) const
{
    return get_width() / 2 - get_material_allowance(10, color);
}

// A missing colour has its own case here, unlike in the base class. For the base value 10 and a
// width of 140 the edge offset becomes 70 + 10 = 80 without a colour, 50 for MATERIAL_4+5MM, 65
// for MATERIAL_6MM and 60 for the rest.
int div_profile_lumo_vertical::get_material_allowance(int base_value, const refcount_ptr<object_color>& color) const
{
    if (!color) {
        return base_value - 20;
    }
    if (doors_segment_profiles::in_group("MATERIAL_4+5MM", color)) {
        return base_value + 10;
    }
    if (doors_segment_profiles::in_group("MATERIAL_6MM", color)) {
        return base_value - 5;
    }
    return base_value;
}

div_profile_dalent::div_profile_dalent(translation_repository* repository) : div_profile(repository)
{
    set_size(vector3<int>(1000, 300, 140));
    doors_segment_profiles::take_default_color(*this, qrv_div_profile_30mm);
    set_layer_index(get_layer(layer_fronts));
}

bool div_profile_dalent::accept(visitor& v, bool go_up)
{
    return visit_as<div_profile_dalent>(*this, v) || (go_up && div_profile::accept(v, go_up));
}

std::string div_profile_dalent::class_id() const
{
    return qrv_div_profile_dalent;
}

int div_profile_dalent::get_segment_edge_offset(const refcount_ptr<object_color>& color) const
{
    // The segments reach 50 further in than with the standard divider. At a height of 300 this
    // gives 150 - 10 - 50 = 90, or 75 for colours in either material group, whose allowance is 25.
    return get_height() / 2 - get_material_allowance(10, color) - 50;
}

int div_profile_dalent::get_material_allowance(int base_value, const refcount_ptr<object_color>& color) const
{
    if (doors_segment_profiles::in_group("MATERIAL_4+5MM", color) ||
        doors_segment_profiles::in_group("MATERIAL_6MM", color)) {
        return base_value + 15;
    }
    return base_value;
}

div_profile_adaptive::div_profile_adaptive(translation_repository* repository) : div_profile(repository)
{
    set_size(vector3<int>(1000, 140, 140));
    doors_segment_profiles::take_default_color(*this, qrv_div_profile_30mm);
    set_layer_index(get_layer(layer_fronts));
}

std::string div_profile_adaptive::class_id() const
{
    return qrv_div_profile_adaptive;
}

void div_profile_adaptive::on_set_color(const refcount_ptr<object_color>& old_color,
                                        const refcount_ptr<object_color>& new_color)
{
    div_profile::on_set_color(old_color, new_color);
    const bool was_high = doors_segment_profiles::is_high(old_color);
    const bool is_high = doors_segment_profiles::is_high(new_color);
    // What counts is whether the colour enters or leaves the high group. A change between two high
    // or two low colours must not touch the size, or the divider would creep with every new
    // colour. A missing colour counts as low.
    if (was_high == is_high) {
        return;
    }
    vector3<int> size = get_size();
    vector3<int> at = get_position();
    size.y = is_high ? 280 : 140;
    // Half the difference in height goes to each side, so the centre line stays put: 140 high at y
    // = 1000 becomes 280 high at y = 930, with the centre at 1070 both times.
    at.y += is_high ? -70 : 70;
    set_size(size);
    set_position(at);
}

// ---- Linked divider ----

double_filling_linked_div_profile::double_filling_linked_div_profile(const double_filling_linked_div_profile& other)
    : div_profile(other)
{
    // A copy must not take over the partner, which belongs to the original. It starts without a
    // link and get_linked searches for one once it is needed.
    m_link = nullptr;
}

object* double_filling_linked_div_profile::do_clone() const
{
    return new double_filling_linked_div_profile(*this);
}

bool double_filling_linked_div_profile::accept(visitor& v, bool go_up)
{
    return visit_as<double_filling_linked_div_profile>(*this, v) || (go_up && div_profile::accept(v, go_up));
}

void double_filling_linked_div_profile::on_set_parent(object* old_parent, object* new_parent)
{
    div_profile::on_set_parent(old_parent, new_parent);
    // The partner was found relative to the old filling, so it means nothing under a new parent.
    // The next get_linked searches again.
    m_link = nullptr;
}

// Deliberately empty in place of the base reaction: moving this divider does not move its partner
// from here.
void double_filling_linked_div_profile::on_set_position(const vector3<int>&, const vector3<int>&) {}

// Gives the partner on the other face, or null if there is none. A stored link is checked on each
// call, so one given through set_linked also lasts only while that divider is in the opposite
// filling; otherwise it is dropped and the search starts afresh.
double_filling_linked_div_profile* double_filling_linked_div_profile::get_linked()
{
    if (m_link && !doors_segment_profiles::is_opposite_divider(*this, m_link)) {
        // Compared, never read: a partner taken out of its filling may be freed.
        log_error(class_id() + " " + get_id() + ": \"linked\" partner is no longer on the other face; searched again");
        m_link = nullptr;
    }
    if (!m_link) {
        find_linked();
    }
    return m_link;
}

void double_filling_linked_div_profile::set_linked(double_filling_linked_div_profile* partner)
{
    m_link = partner;
}

// The new divider is neither linked nor put into a filling here; the caller has to do both and
// holds the only pointer to it until then.
double_filling_linked_div_profile* double_filling_linked_div_profile::create_partner()
{
    return new double_filling_linked_div_profile(get_repository());
}

void double_filling_linked_div_profile::find_linked()
{
    m_link = nullptr;
    const segmented_filling* other = doors_segment_profiles::opposite_filling(*this);
    if (!other) {
        return;
    }
    for (unsigned i = 0; i < other->get_div_profile_count(); ++i) {
        div_profile* d = other->get_div_profile(i);
        if (!d) {
            continue;
        }
        bool overlaps = false;
        if (is_vertical()) {
            // The two faces may count x in opposite directions, so both corners are brought into
            // this divider's coordinates and then sorted. At a width of 140, a candidate from 100
            // to 240 overlaps, while one from 140 to 280 only touches and does not count.
            const int a = transform_coords(vector3<int>(), d, this).x;
            const int b = transform_coords(d->get_size(), d, this).x;
            overlaps = std::min(a, b) < get_width() && std::max(a, b) > 0;
        } else {
            const int y = get_position().y;
            overlaps = d->get_position().y < y + get_height() && d->get_position().y + d->get_height() > y;
        }
        if (overlaps) {
            // The first overlapping divider settles the search. If it is of another kind, the cast
            // gives null and this divider stays without a partner.
            m_link = dynamic_cast<double_filling_linked_div_profile*>(d);
            return;
        }
    }
}

// Position of the same place seen from the other face: x is measured from the opposite side, y and
// z are kept. In a filling 9000 wide, a divider 140 wide at x = 2000 maps to 6860, and mapping
// that again gives 2000. Without a filling as parent the position is returned unchanged.
vector3<int> double_filling_linked_div_profile::mirror_position(const vector3<int>& position) const
{
    vector3<int> p = position;
    if (const auto* f = dynamic_cast<const filling*>(get_parent())) {
        p.x = f->get_width() - position.x - get_width();
    }
    return p;
}

} // namespace zel::doors
