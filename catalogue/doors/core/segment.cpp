// The door segment: its colours, back and centre colour, glass finishes,
// material directions, texts, saved form and geometry (glass plate, its back
// half, textures by finish, selection box).
#include "catalogue/doors/core/segment.h"

#include "catalogue/base/object_text.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/glass_texture_variants.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_color_visitors.h"
#include "catalogue/doors/assembly/door_drag_handler.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment_profile.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace doors_segment {

using zel::object_color;

// The finishes are kept as object flags rather than members; index 0 is the front, 1 the back.
constexpr const char* sanded_flag[2] = {"FRONT_SANDED", "BACK_SANDED"};
constexpr const char* striped_flag[2] = {"FRONT_STRIPES", "BACK_STRIPES"};
constexpr const char* baroque_flag[2] = {"FRONT_BAROK", "BACK_BAROK"};

// Every value other than 0 means the back, so the result can index the two-entry tables whatever
// the caller passes.
int face_of(int face)
{
    return face == 0 ? 0 : 1;
}

// A missing group and a missing colour both count as not in the group.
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

// A normal map alone is enough. paint_face uses this test for the front only; the back needs a
// texture id.
bool is_textured(const refcount_ptr<object_color>& c)
{
    return c && (c->get_texture_params().texture_id > 0 || c->get_texture_params().normal_map_id > 0);
}

// The finish entry of a face: baroque, else sanded (striped or not), else striped, else plain.
const zel::doors::glass_finish& pick_finish(const zel::doors::glass_texture_variants& record,
                                            const zel::doors::segment& s, int face)
{
    // The flags are independent and may be set together, so the order of the tests decides:
    // baroque hides the other two.
    if (s.is_baroque(face)) {
        return record.baroque;
    }
    if (s.is_sanded(face)) {
        return s.is_striped(face) ? record.sanded_striped : record.sanded;
    }
    return s.is_striped(face) ? record.plain_striped : record.plain;
}

// Sanded glass is lighter and duller.
graphics::color glass_draw_color(const object_color& colour, bool sanded)
{
    graphics::color c = colour.get_draw_color();
    if (sanded) {
        // Moves a component a tenth of the way to 255 and cuts off the fraction: 155 becomes 165,
        // 200 becomes 205, and 255 stays.
        auto lighter = [](unsigned v) { return static_cast<unsigned>(v + (255 - v) * 0.1); };
        c = graphics::color(lighter(c.get_red_component()), lighter(c.get_green_component()),
                            lighter(c.get_blue_component()), c.get_alpha_component(),
                            c.get_reflection() * 0.25, c.get_shininess() * 0.25f);
    }
    return c;
}

// A style of the sunken panels in the colour; magenta without one.
graphics::style panel_style(const std::string& name, const refcount_ptr<object_color>& c)
{
    if (!c) {
        const graphics::color magenta(255, 0, 255, 255, 0, 1.0f);
        return graphics::style(name, graphics::brush(magenta), graphics::pen(magenta));
    }
    graphics::style style(name, graphics::brush(c->get_draw_color()), graphics::pen(graphics::color(0, 0, 0, 255, 0, 1.0f)));
    const object_color::texture_params& t = c->get_texture_params();
    // The texture scales are passed as reciprocals, so a scale_u of 2 gives 0.5; neither scale may
    // be zero. A texture or a normal map alone switches texturing on.
    style.texture_info = graphics::texture_info(t.texture_id, t.normal_map_id, graphics::texgen_box,
                                                static_cast<graphics::texture_mode>(t.texture_mode), 1.0 / t.scale_u,
                                                1.0 / t.scale_v, t.texture_id != 0 || t.normal_map_id != 0);
    return style;
}

using vec = vector3<double>;

// Eight rings stepping down into the panel between the upper and lower
// lines, the borders around them, and the flat bottom in style 1.
void add_sunken_panel(graphics::custom_mesh& mesh, unsigned ul, unsigned ur, unsigned ll, unsigned lr, double left,
                      double right, double top, double bottom)
{
    // UL refers into the vertex vector, which may reallocate as the rings are appended. All that
    // is needed from it is therefore copied into locals first, and UL must not be read after the
    // first emplace_back.
    const vec& UL = mesh.m_vertices[ul];
    const double x_left = UL.x + left;
    const double x_right = mesh.m_vertices[ur].x - right;
    const double y_top = UL.y - top;
    const double y_bottom = mesh.m_vertices[ll].y + bottom;
    const double z0 = UL.z;
    const struct
    {
        // Per ring the change in z from the front plane and the inset k from the panel's edge.
        // Equal insets in a row make an upright wall, equal dz a flat step; the last ring lies 145
        // below the surface and 140 inside the edge.
        double dz, k;
    } rings[8] = {{0, 0}, {-10, 0}, {-40, 43}, {-70, 60}, {-70, 80}, {-100, 97}, {-130, 140}, {-145, 140}};
    // Each ring adds four corners in the order lower left, lower right, upper right, upper left,
    // so corner j of ring i has the index r0 + 4 * i + j. The faces below rely on this order.
    const unsigned r0 = static_cast<unsigned>(mesh.m_vertices.size());
    for (const auto& r : rings) {
        const double z = z0 + r.dz;
        mesh.m_vertices.emplace_back(x_left + r.k, y_bottom + r.k, z);
        mesh.m_vertices.emplace_back(x_right - r.k, y_bottom + r.k, z);
        mesh.m_vertices.emplace_back(x_right - r.k, y_top - r.k, z);
        mesh.m_vertices.emplace_back(x_left + r.k, y_top - r.k, z);
    }
    auto face = [&](unsigned a, unsigned b, unsigned c, unsigned style = 0) { mesh.m_faces.emplace_back(a, b, c, style); };
    // Eight triangles fill the flat border between the four outer corners and ring 0, two for each
    // side.
    face(ll, lr, r0);
    face(lr, r0 + 1, r0);
    face(lr, ur, r0 + 1);
    face(ur, r0 + 2, r0 + 1);
    face(ur, ul, r0 + 2);
    face(ul, r0 + 3, r0 + 2);
    face(ul, ll, r0 + 3);
    face(ll, r0, r0 + 3);
    // Seven bands join the eight rings. Each has four sides of two triangles, 56 in all; n wraps
    // from corner 3 back to 0 to close the band.
    for (unsigned i = 0; i < 7; ++i) {
        const unsigned a = r0 + 4 * i;
        const unsigned b = a + 4;
        for (unsigned j = 0; j < 4; ++j) {
            const unsigned n = (j + 1) % 4;
            face(a + j, a + n, b + j);
            face(a + n, b + n, b + j);
        }
    }
    // Ring 7 starts at 4 * 7 = 28. Its two triangles are the only ones in style 1, which
    // build_sunken_mesh fills with the centre colour.
    const unsigned r7 = r0 + 28;
    face(r7, r7 + 1, r7 + 3, 1);
    face(r7 + 1, r7 + 2, r7 + 3, 1);
}

} // namespace doors_segment

namespace zel::doors {


using doors_segment::face_of;

segment::segment(translation_repository* repository) : sloped_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
    // A catalogue without the default leaves the segment without colour.
    if (const refcount_ptr<object_color> standard = get_default_color(qrv_segment)) {
        // Runs during construction, so virtual calls from here end in segment's own versions and
        // not in those of a derived class. There is no parent yet, hence no door or line rule.
        set_color(standard);
    }
    set_resize_axes(vector3b(false, false, false));
}

segment::segment(const segment& other)
    : sloped_object(other), m_has_back_color(other.m_has_back_color), m_current_side(other.m_current_side),
      m_hidden(other.m_hidden), m_back_color(other.m_back_color), m_horizontal_front(other.m_horizontal_front),
      m_horizontal_back(other.m_horizontal_back), m_price_factor(other.m_price_factor)
{
    // The lists name child objects, so they are built anew from the copy's own children instead of
    // being copied.
    rebuild_profile_lists();
}

object* segment::do_clone() const
{
    return new segment(*this);
}

std::string segment::class_id() const
{
    return qrv_segment;
}

// Offers itself as a segment first; the base class gets its turn only if that returns false and
// go_up is set.
bool segment::accept(visitor& v, bool go_up)
{
    return visit_as<segment>(*this, v) || (go_up && sloped_object::accept(v, go_up));
}

// ---- Faces, colours and finishes ----

int segment::get_current_side() const
{
    return m_current_side;
}

void segment::set_current_side(int face)
{
    m_current_side = static_cast<unsigned char>(face_of(face));
}

bool segment::has_back_color() const
{
    return m_has_back_color;
}

// Turns the second glass on or off and leaves the back colour alone, just as set_back_color leaves
// this flag alone. A back side that is to be seen and saved needs both.
void segment::set_has_back_color(bool value)
{
    const bool old = m_has_back_color;
    m_has_back_color = value;
    on_back_color_flag_changed(old, value);
    recalc_primitives();
}

refcount_ptr<object_color> segment::get_back_color() const
{
    return m_back_color;
}

void segment::set_back_color(const refcount_ptr<object_color>& color)
{
    // Holds a reference to the former colour, so that it can still be handed to the notification
    // after the member is overwritten.
    const refcount_ptr<object_color> old = m_back_color;
    // Sanding, stripes and baroque belong to the glass being replaced. They stay while reading, or
    // the loaded finishes would be lost. Colours are compared as objects, not by id.
    if (old.get() != color.get() && !is_reading_from_xml()) {
        clear_finishes(1);
    }
    m_back_color = color;
    on_back_color_changed(old, color);
    recalc_primitives();
}

refcount_ptr<object_color> segment::get_center_color() const
{
    return m_center_color;
}

// Only the sunken mesh shows this colour. Unlike a change of the back colour, it sends no message.
void segment::set_center_color(const refcount_ptr<object_color>& color)
{
    m_center_color = color;
    recalc_primitives();
}

bool segment::is_hidden() const
{
    return m_hidden;
}

// No recalculation is needed: the shapes stay the same, and do_publish reads the flag.
void segment::set_hidden(bool value)
{
    m_hidden = value;
}

bool segment::is_horizontal_front() const
{
    return m_horizontal_front;
}

void segment::set_horizontal_front(bool value)
{
    m_horizontal_front = value;
    recalc_primitives();
}

bool segment::is_horizontal_back() const
{
    return m_horizontal_back;
}

bool segment::is_sanded(int face) const
{
    return get_flag(doors_segment::sanded_flag[face_of(face)]);
}

bool segment::is_striped(int face) const
{
    return get_flag(doors_segment::striped_flag[face_of(face)]);
}

bool segment::is_baroque(int face) const
{
    return get_flag(doors_segment::baroque_flag[face_of(face)]);
}

// The three finish setters do not clear one another; whoever wants a single finish calls
// clear_finishes first.
void segment::set_sanded(int face, bool on)
{
    on ? set_flag(doors_segment::sanded_flag[face_of(face)]) : remove_flag(doors_segment::sanded_flag[face_of(face)]);
}

void segment::set_striped(int face, bool on)
{
    on ? set_flag(doors_segment::striped_flag[face_of(face)])
       : remove_flag(doors_segment::striped_flag[face_of(face)]);
}

void segment::clear_finishes(int face)
{
    set_sanded(face, false);
    set_striped(face, false);
    set_baroque(face, false);
}

void segment::set_baroque(int face, bool on)
{
    on ? set_flag(doors_segment::baroque_flag[face_of(face)])
       : remove_flag(doors_segment::baroque_flag[face_of(face)]);
}

refcount_ptr<object_color> segment::get_article_color() const
{
    const refcount_ptr<object_color> own = get_color();
    if (!own) {
        return {};
    }
    const refcount_ptr<color_group> panels = find_color_group("SUPPLEMENTARY_PANELS");
    const refcount_ptr<color_group> allow = find_color_group("ALLOW_SUPPLEMENTARY_PANEL");
    // With a supplementary panel in front and an allowing colour behind, the sides are swapped:
    // side 0 answers the back colour and side 1 the segment's own. In other cases side 0 gives the
    // own colour and side 1 the back colour, if there is one.
    if (panels && allow && panels->contains_color(own) && m_back_color && allow->contains_color(m_back_color)) {
        return m_current_side != 0 ? own : m_back_color;
    }
    if (m_current_side != 0 && m_back_color) {
        return m_back_color;
    }
    return own;
}

bool segment::fits_max_segment_height(const vector3<int>& size) const
{
    return fits_max_segment_height(size.y);
}

// Without a line there is no limit and every length fits. A length equal to the limit still fits.
bool segment::fits_max_segment_height(int length) const
{
    const doors_info* info = get_doors_info(this);
    return !info || length <= info->get_max_segment_height(this);
}

int segment::get_index() const
{
    return m_index;
}

void segment::set_index(int index)
{
    m_index = index;
}

double segment::get_price_factor() const
{
    return m_price_factor;
}

void segment::set_price_factor(double factor)
{
    m_price_factor = factor;
}

bool segment::uses_precalculated_price_factors() const
{
    return get_flag(FLAG_USE_PRECALCULATED_PRICEFACTORS);
}

bool segment::is_in_centre_zone(int x, int y) const
{
    // The margin of 1490 is the sunken panel's border of 1350 plus the 140 inset of its last ring.
    // In a segment 8000 wide, x counts from 1490 to 6510. A change to the rings or borders in the
    // mesh needs the same change here.
    if (!(x > 1489 && x <= get_width() - 1490 && y > 1489 && y <= get_height() - 1490)) {
        return false;
    }
    for (const std::string& id : m_front_profile_ids) {
        if (const object* p = get_child_object(id)) {
            const auto* sized = dynamic_cast<const sized_object*>(p);
            // The middle of the profile's height, as build_sunken_mesh uses it; a child without a
            // size counts with its position alone.
            const int c = sized ? sized->get_height() / 2 + sized->get_position().y : p->get_position().y;
            // 790 is the border of 650 next to a profile plus the ring inset of 140. A profile
            // centred at y 5000 takes 4210 to 5790 out of the zone.
            if (std::abs(y - c) <= 790) {
                return false;
            }
        }
    }
    return true;
}

// ---- Notifications ----

void segment::on_back_color_changed(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&)
{
    notify_coloring_changed();
}

void segment::on_back_color_flag_changed(bool, bool)
{
    notify_coloring_changed();
}

void segment::notify_coloring_changed()
{
    // A segment in no object space has no messenger, so its changes go untold.
    if (object_space* space = get_object_space()) {
        space->get_messenger()->send_message(new object_message(this, MSG_ID_SEGMENT_COLORING_CHANGED),
                                             MSG_CHANNEL_SEGMENT_COLORED);
    }
}

// ---- Colour rules ----

bool segment::adapt_color(refcount_ptr<object_color>& color)
{
    // Only accepts or refuses; the colour passed in is never replaced. Outside a door, or where
    // the door names no group, everything is accepted.
    const door* d = find_parent_door(this);
    if (!d) {
        return true;
    }
    const refcount_ptr<color_group> group = d->get_allowed_color_group(this);
    return !group || group->contains_color(color);
}

void segment::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    const bool changed = old_color.get() != new_color.get();
    // A new colour drops the front's finishes, the back's stay. While reading, this is skipped and
    // the method ends after the messages, so that finishes, size, orientation and profiles remain
    // as stored.
    if (changed && !is_reading_from_xml()) {
        clear_finishes(0);
    }
    // Without a new colour the glass keeps its former brush.
    if (new_color) {
        m_front_glass.set_brush(graphics::brush(new_color->get_draw_color()));
    }
    if (object_space* space = get_object_space()) {
        messaging_object* messenger = space->get_messenger();
        // The first message carries the new colour's id, or an empty text for none; the second
        // carries both colours. Both go out before size and profiles are adjusted, so a receiver
        // still sees the old depth.
        messenger->send_message(new object_message(this, new_color ? new_color->get_id() : std::string()),
                                MSG_CHANNEL_SEGMENT_COLORED);
        messenger->send_message(new color_change_message(this, MSG_ID_COLOR_CHANGED, old_color, new_color),
                                MSG_CHANNEL_SEGMENT_COLORED);
        notify_coloring_changed();
    }
    if (is_reading_from_xml()) {
        return;
    }
    // Setting the unchanged size is no idle step: it lets adapt_size take the depth from the new
    // colour. As width and height stay equal, on_set_size does not go on to apply_default_color,
    // and no repaint loop starts.
    set_size(get_size());
    update_size_rules();
    if (!changed || m_fitting) {
        // The same colour again, or the sloped-glass rule's own repaint: no
        // new profile fit, which would repaint again.
        return;
    }
    remove_disallowed_profiles();
    fit_profiles();
    // Only the nearest filling above is laid out again; the climb stops there.
    for (object* p = get_parent(); p; p = p->get_parent()) {
        if (auto* f = dynamic_cast<filling*>(p)) {
            f->update_layout();
            break;
        }
    }
}

void segment::update_size_rules()
{
    const doors_info* info = get_doors_info(this);
    if (!info) {
        return;
    }
    // Turns the front's material so that the longer side lies along the sheet. With a limit of
    // 20000, a width of 21000 makes it horizontal and a height of 21000 vertical; if both exceed
    // it, the later test wins. Below the limit the chosen direction stays.
    const int limit = info->get_max_segment_height(this);
    if (get_width() > limit) {
        set_horizontal_front(true);
    }
    if (get_height() > limit) {
        set_horizontal_front(false);
    }
}

bool segment::set_color(const refcount_ptr<object_color>& color, const vector3<double>& point,
                        primitives::basic_object*)
{
    // Without sunken borders the point does not matter and the whole segment is coloured. With
    // them, centre and border can differ, and the line decides for each place what it takes.
    if (!get_flag(FLAG_SEGPAT_SUNKEN_BORDERS)) {
        return object::set_color(color);
    }
    const doors_info* info = get_doors_info(this);
    if (!info) {
        return false;
    }
    // Rounded down rather than towards zero, so that -0.5 becomes -1 and not a point on the
    // segment.
    const vector3<int> at(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)),
                          static_cast<int>(std::floor(point.z)));
    if (is_in_centre_zone(at.x, at.y)) {
        // A colour allowed as the segment's material paints border and centre together; one
        // allowed only as a fallback goes to the centre, and the border keeps its own.
        if (info->allows_segment_material(this, color, at)) {
            const bool done = object::set_color(color);
            set_center_color(color);
            return done;
        }
        if (info->allows_segment_color_fallback(this, color, at)) {
            set_center_color(color);
            return true;
        }
        return false;
    }
    if (!info->allows_segment_material(this, color, at)) {
        return false;
    }
    // The centre follows a border click only while both have the same colour. The test has to come
    // before object::set_color, because afterwards get_color would already give the new one.
    if (m_center_color.get() == get_color().get()) {
        set_center_color(color);
    }
    return object::set_color(color);
}

void segment::on_set_flag(const std::string& name, bool removed)
{
    sloped_object::on_set_flag(name, removed);
    if (name != FLAG_SEGPAT_SUNKEN_BORDERS) {
        return;
    }
    // Switching the borders on starts the centre in the segment's colour, unless it already has
    // one; switching them off drops the centre colour.
    if (!removed && !m_center_color) {
        set_center_color(get_color());
    } else if (removed) {
        set_center_color({});
    }
}

// ---- Sizes ----

bool segment::adapt_size(vector3<int>& size)
{
    // Only the depth is decided here: the line's thickness for the colour, without a line the
    // colour's own, without either 0. Width and height pass unchecked.
    const refcount_ptr<object_color> c = get_color();
    if (const doors_info* info = get_doors_info(this)) {
        size.z = info->get_material_thickness(c);
    } else {
        size.z = c ? static_cast<int>(c->get_material_thickness()) : 0;
    }
    return true;
}

void segment::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    // Done before the early return, since a change of depth alone also alters the geometry.
    recalc_primitives();
    const doors_info* info = get_doors_info(this);
    // The depth follows the colour; only a new width or height can put the
    // colour outside the line's sizes (D-911).
    if (!info || (old_size.x == new_size.x && old_size.y == new_size.y)) {
        return;
    }
    apply_default_color();
}

void segment::apply_default_color()
{
    const doors_info* info = get_doors_info(this);
    if (!info) {
        return;
    }
    const refcount_ptr<object_color> allowed = info->get_default_segment_color(this);
    const refcount_ptr<object_color> own = get_color();
    // Compared by id, so another object of the same colour causes no repaint. This also ends the
    // chain once the segment holds the allowed colour.
    if (allowed && (!own || own->get_id() != allowed->get_id())) {
        // The repaint goes through the door's colour visitor instead of set_color. Its view
        // direction is local -z turned into world coordinates, which looks at the front glass, the
        // half with the higher z.
        door_color_visitor repaint(allowed);
        repaint.set_apply_mode(1);
        repaint.set_view_direction(local_to_world(vector3<double>(0, 0, -1)));
        repaint.visit(*this);
    }
}

void segment::on_set_slope()
{
    recalc_primitives();
}

void segment::calc_env_dependencies()
{
    // After loading, the depth is taken from the line once. The mark is cleared only when a line
    // was found, so a segment not yet below its door tries again at the next call.
    if (!m_loaded_from_xml) {
        return;
    }
    if (const doors_info* info = get_doors_info(this)) {
        set_depth(info->get_material_thickness(get_color()));
        m_loaded_from_xml = false;
    }
}

int segment::get_min_width() const
{
    const doors_info* info = get_doors_info(this);
    return info ? info->get_min_segment_width(this) : 0;
}

int segment::get_min_height() const
{
    const doors_info* info = get_doors_info(this);
    return info ? info->get_min_segment_height(this) : 0;
}

// Measures from the middle of one neighbouring divider to the middle of the next, or to the door's
// edge, so that the sizes of all segments add up to the door's. In a door 25000 high with a
// divider centred at 10100, the lower segment is 10100 and the upper 14900. The adjacent profiles
// are asked by side: 0 left, 1 right, 2 top, 3 bottom.
int segment::get_nominal_size() const
{
    const auto* f = dynamic_cast<const segmented_filling*>(get_parent());
    const door* d = find_parent_door(this);
    if (!f || !d) {
        return get_height();
    }
    if (f->is_vertically_segmented()) {
        int left = transform_coords(vector3<int>(0, 0, 0), d, f).x;
        int right = transform_coords(vector3<int>(d->get_width(), 0, 0), d, f).x;
        // If the filling is turned against the door, the door's edges arrive in reverse order; the
        // swap keeps the result positive.
        if (right < left) {
            std::swap(left, right);
        }
        if (const div_profile* p = f->get_adjacent_div_profile(this, 0)) {
            left = transform_coords(vector3<int>(p->get_width() / 2, 0, 0), p, f).x;
        }
        if (const div_profile* p = f->get_adjacent_div_profile(this, 1)) {
            right = transform_coords(vector3<int>(p->get_width() / 2, 0, 0), p, f).x;
        }
        return right - left;
    }
    int bottom = 0;
    int top = d->get_height();
    if (const div_profile* p = f->get_adjacent_div_profile(this, 3)) {
        bottom = transform_coords(vector3<int>(0, p->get_height() / 2, 0), p, d).y;
    }
    if (const div_profile* p = f->get_adjacent_div_profile(this, 2)) {
        top = transform_coords(vector3<int>(0, p->get_height() / 2, 0), p, d).y;
    }
    return top - bottom;
}

// ---- Texts ----

int segment::get_number() const
{
    const auto* f = dynamic_cast<const segmented_filling*>(get_parent());
    if (!f) {
        return m_index;
    }
    // The numbers run against the index: of three segments, index 0 is number 3 and index 2 is
    // number 1. Otherwise they run with it, starting at 1.
    if (f->is_horizontally_segmented()) {
        return static_cast<int>(f->get_segment_count()) - m_index;
    }
    return m_index + 1;
}

std::string segment::get_display_name() const
{
    return zel::object_text(*this, "ODN_SEGMENT") + " " + std::to_string(get_number());
}

// Width and height are the door's; only the colour at the end is the segment's own.
std::string segment::get_status_msg() const
{
    const door* d = find_parent_door(this);
    if (!d) {
        return {};
    }
    const refcount_ptr<object_color> c = get_color();
    return d->get_line_key() + " " + zel::object_text(*this, "ODN_DOOR") + ", " + zel::object_text(*this, "GT_WIDTH_ABBR") + ":" +
           doors_segment::millimetres(d->get_width()) + ", " + zel::object_text(*this, "GT_HEIGHT_ABBR") + ":" +
           doors_segment::millimetres(d->get_height()) + "; " + zel::object_text(*this, "ODN_SEGMENT") + ": " +
           (c ? c->get_display_name(true) : std::string());
}

std::string segment::get_finish_text(int face) const
{
    std::string text;
    if (is_sanded(face)) {
        text = zel::object_text(*this, "UICM_GLASS_SANDED");
        if (is_striped(face)) {
            text += " & " + zel::object_text(*this, "UICM_SANDED_STRIPED");
        }
        return text;
    }
    if (is_baroque(face)) {
        return zel::object_text(*this, "UICM_GLASS_BAROK");
    }
    if (is_striped(face)) {
        text = zel::object_text(*this, "UICM_SANDED_STRIPED");
    }
    // The orientation of the material is told for the front only, and only when it is neither
    // sanded nor baroque, as those returned above.
    if (face != 0) {
        return text;
    }
    refcount_ptr<object_color> c = get_color();
    bool horizontal = m_horizontal_front;
    // An order with the sides reversed takes colour and direction from the back, but only if there
    // is a back colour.
    if (get_flag(FLAG_REVERSE_BACK_AND_FRONT_COLORS_ON_ORDER) && m_back_color) {
        c = m_back_color;
        horizontal = m_horizontal_back;
    }
    // A colour whose structure is itself rotated turns the answer round: a segment not set to
    // horizontal is then printed as horizontal.
    if (c && c->structure_rotated()) {
        horizontal = !horizontal;
    }
    if (doors_segment::is_textured(c) && !doors_segment::in_group("GLASS_ALL", c)) {
        if (!text.empty()) {
            text += " / ";
        }
        text += zel::object_text(*this, "PRN_MATERIAL_ORIENTATION") + ": " +
                zel::object_text(*this, horizontal ? "GT_HORIZONTAL" : "GT_VERTICAL");
    }
    return text;
}

std::string segment::get_print_text() const
{
    const auto* f = dynamic_cast<const segmented_filling*>(get_parent());
    // Chosen by the same split as in get_nominal_size, so that the label names the dimension that
    // is measured.
    const char* key = f && f->is_vertically_segmented() ? "PRN_SEGMENT_WIDTH" : "PRN_SEGMENT_HEIGHT";
    // The size in whole millimetres.
    std::string text = get_display_name() + ", " + zel::object_text(*this, key) + ": " +
                       std::to_string(::to_mm(get_nominal_size()) / 10) + ".";
    const std::string front = get_finish_text(0);
    const std::string back = get_finish_text(1);
    if (!front.empty()) {
        text += " " + zel::object_text(*this, "UIGEN_FRONTSIDE") + ":" + front;
    }
    if (!front.empty() && !back.empty()) {
        text += " /";
    }
    if (!back.empty()) {
        text += " " + zel::object_text(*this, "UIGEN_BACKSIDE") + ":" + back;
    }
    return text;
}

// ---- Drag ----

drag_handler* segment::get_drag_handler(const vector3<double>& view_direction)
{
    door* d = find_parent_door(this);
    // Dragging needs a view almost along the y axis, within about 26 degrees (cosine 0.9). A zero
    // vector fails the strict comparison and gets no handler.
    if (!d || !(std::abs(view_direction.y) > 0.9 * view_direction.length())) {
        return nullptr;
    }
    const doors_info* info = get_doors_info(this);
    if (info && !info->allows_door_drag()) {
        return nullptr;
    }
    // One shared handler serves all doors: set_object aims it at this one, also for whoever still
    // holds the pointer from an earlier call. The caller must not delete it. What moves is the
    // door, not the segment.
    door_drag_handler& handler = door_drag_handler::instance();
    handler.set_object(d);
    return &handler;
}

// ---- Saved form ----

void segment::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    // The segment reads no flags itself, so the price flag tested below can only come from the
    // base's reading; this call has to stay first.
    sloped_object::do_read_from_xml(element, application, collection);
    // An absent entry quietly means no colour, while an id the catalogue does not know is reported
    // and then treated the same.
    auto colour_of = [&](const char* key) -> refcount_ptr<object_color> {
        const std::string id = read_text_value(element, key, "");
        if (id.empty()) {
            return {};
        }
        refcount_ptr<object_color> found = find_color(id);
        if (!found) {
            report_bad_value(element, key, "unknown colour \"" + id + "\"; read as none");
        }
        return found;
    };
    // The members are set directly, not through the setters, so reading sends no messages and
    // clears no finishes. Whether there is a back side is not stored separately but follows from
    // its colour.
    m_back_color = colour_of("back_color");
    m_has_back_color = m_back_color != nullptr;
    m_horizontal_front = read_bool_value(element, "horizontal_front", false);
    m_horizontal_back = read_bool_value(element, "horizontal_back", false);
    m_hidden = read_bool_value(element, "hidden", false);
    m_center_color = colour_of("center_color");
    // The fixed share is kept as read, so that saving loses nothing; one the
    // file lacks or outside 0 to 1 leaves the segment's price on request.
    m_price_factor = 0.0;
    if (uses_precalculated_price_factors()) {
        if (!element.get_subtag("price_factor")) {
            report_bad_value(element, "price_factor", "missing for a fixed share; the segment is priced on request");
            m_price_factor = std::numeric_limits<double>::quiet_NaN();
        } else {
            // The wide bounds let a share such as 1.5 through, to be kept and reported below. An
            // unreadable number becomes NaN, for which both comparisons are false, so it gets no
            // range report.
            m_price_factor = read_double_value(element, "price_factor", std::numeric_limits<double>::quiet_NaN(),
                                               -1.0e9, 1.0e9);
            if (m_price_factor < 0.0 || m_price_factor > 1.0) {
                report_bad_value(element, "price_factor",
                                 "the share " + element.get_subtag("price_factor")->get_value() +
                                     " is outside 0 to 1; the segment is priced on request");
            }
        }
    }
}

void segment::on_xml_read(const version& application, const version& collection)
{
    keep_decor_profiles_inside(*this);
    rebuild_profile_lists();
    sloped_object::on_xml_read(application, collection);
    // Makes the next calc_env_dependencies replace the stored depth with the line's thickness.
    m_loaded_from_xml = true;
}

void segment::do_write_to_xml(xml::tag& element) const
{
    sloped_object::do_write_to_xml(element);
    // Written only if the back is switched on and has a colour; a colour held without the flag is
    // lost on saving.
    if (m_has_back_color && m_back_color) {
        add_value(element, "back_color", m_back_color->get_id());
    }
    add_value(element, "horizontal_front", m_horizontal_front);
    add_value(element, "horizontal_back", m_horizontal_back);
    add_value(element, "hidden", m_hidden);
    // Must stay tied to the same flag as in reading, where a missing factor is reported when the
    // flag is set.
    if (uses_precalculated_price_factors()) {
        add_value(element, "price_factor", m_price_factor);
    }
    if (get_flag(FLAG_SEGPAT_SUNKEN_BORDERS) && m_center_color) {
        add_value(element, "center_color", m_center_color->get_id());
    }
}

// ---- Geometry ----

void segment::build_glass_outline(primitives::extruded_polygon& glass) const
{
    const doors_info* info = get_doors_info(this);
    const double m = info ? info->get_segment_height_offset(this) : 0;
    const double w = get_width();
    const double h = get_height();
    // The same polygon is rebuilt at every recalculation; without clearing, the points would pile
    // up.
    glass.clear();
    // The points go from the lower left up, across the top and down the right. The offset m
    // narrows the glass at the sides only: with m 20 and a width of 8000 it spans x 20 to 7980
    // over the full height.
    glass.add_point(vector3<double>(m, 0, 0));
    const slope& left = get_slope(0);
    const slope& right = get_slope(1);
    // A slope replaces the top corner by two points. The side offset is divided by the sine to
    // measure it along the top edge: at 30 degrees an m of 20 shifts the point by 40. The angle of
    // a sloped side must therefore not be 0.
    if (left.is_sloped()) {
        glass.add_point(vector3<double>(m, h - left.get_dy(), 0));
        glass.add_point(vector3<double>(left.get_dx() + m / std::sin(left.get_angle()), h, 0));
    } else {
        glass.add_point(vector3<double>(m, h, 0));
    }
    if (right.is_sloped()) {
        glass.add_point(vector3<double>(w - right.get_dx() - m / std::sin(right.get_angle()), h, 0));
        glass.add_point(vector3<double>(w - m, h - right.get_dy(), 0));
    } else {
        glass.add_point(vector3<double>(w - m, h, 0));
    }
    glass.add_point(vector3<double>(w - m, 0, 0));
    glass.set_extrusion(vector3<double>(0, 0, get_depth()));
    glass.set_position(vector3<double>(0, 0, 0));
}

void segment::paint_face(primitives::extruded_polygon& glass, const refcount_ptr<object_color>& c, int face)
{
    // Without a colour the glass stays as last painted.
    if (!c) {
        return;
    }
    const object_color::texture_params& params = c->get_texture_params();
    const bool textured = face == 0 ? doors_segment::is_textured(c) : params.texture_id > 0;
    if (!textured) {
        // The glass object is reused, so the ids and the texturing of a former colour have to be
        // reset.
        glass.set_brush(graphics::brush(c->get_draw_color()));
        glass.enable_texturing(false);
        glass.set_texture_id(0);
        glass.set_norm_map_id(0);
        return;
    }
    glass.set_brush(graphics::brush(c->get_draw_color()));
    glass.enable_texturing(true);
    // Colours with an entry in the variants table get a texture that depends on the face's finish;
    // all others use their own parameters.
    const auto record = glass_variants_by_colour.find(c->get_id());
    if (record != glass_variants_by_colour.end()) {
        glass.set_brush(graphics::brush(doors_segment::glass_draw_color(*c, is_sanded(face))));
        glass.set_texture_id(doors_segment::pick_finish(record->second, *this, face).texture_id);
        // The front takes the normal maps that belong to the colour's record, the back the default
        // set; the finish is picked in the same way from either.
        const glass_texture_variants& maps = face == 0 ? normal_map_set_of(record->second) : default_normal_map_set;
        const glass_finish& map = doors_segment::pick_finish(maps, *this, face);
        glass.set_norm_map_id(map.texture_id);
        // Both scales multiply before the reciprocal: a map scale of 2 and a scale_u of 4 give
        // 1/8. None of them may be zero.
        glass.set_texture_scale(1.0 / (map.scale * params.scale_u), 1.0 / (map.scale * params.scale_v));
    } else {
        glass.set_texture_id(params.texture_id);
        glass.set_norm_map_id(params.normal_map_id);
        glass.set_texture_scale(1.0 / params.scale_u, 1.0 / params.scale_v);
    }
    glass.set_texture_mode(static_cast<graphics::texture_mode>(params.texture_mode));
    glass.set_texgen_mode(graphics::texgen_box);
    if (const doors_info* info = get_doors_info(this)) {
        const bool horizontal = face == 0 ? m_horizontal_front : m_horizontal_back;
        // A segment wider than the line's greatest segment height is shown rotated even if not set
        // to horizontal, by the limit that update_size_rules uses. Without a line the former
        // rotation stays.
        glass.set_texture_rotated(horizontal || get_width() > info->get_max_segment_height(this));
    }
}

void segment::build_sunken_mesh()
{
    using doors_segment::vec;
    const double w = get_width();
    const double h = get_height();
    const double d = get_depth();
    // Keeps the back plane behind the deepest ring, which lies at d - 145. A depth of 100 gives zb
    // -50 behind a bottom at -45; a depth of 190 gives zb 0 behind 45.
    const double zb = std::min(d - 150, 0.0);
    m_sunken_mesh.clear();
    const primitives::extruded_polygon nothing;
    // The two empty primitives stand for the styles that the faces name by number: 0 the segment's
    // colour, 1 the centre's. The order of the styles below must match.
    m_sunken_mesh.add_primitive(nothing, "default");
    m_sunken_mesh.add_primitive(nothing, "mid");
    m_sunken_mesh.set_styles(
        {doors_segment::panel_style("default", get_color()), doors_segment::panel_style("mid", m_center_color)});
    if (const refcount_ptr<object_color> c = get_color()) {
        m_sunken_mesh.set_brush(graphics::brush(c->get_draw_color()));
        m_sunken_mesh.set_texture_rotated(get_doors_info(this) && m_horizontal_front);
    }
    graphics::custom_mesh& mesh = m_sunken_mesh.edit_own_mesh();
    mesh.m_vertices = {vec(0, 0, zb), vec(w, 0, zb), vec(0, 0, d), vec(w, 0, d)};
    mesh.m_faces.clear();
    // A and B are the lower back corners and stay fixed. L and R are the left and right ends of
    // the current panel's lower line and move up with every profile.
    const unsigned A = 0, B = 1;
    unsigned L = 2, R = 3;
    auto face = [&](unsigned a, unsigned b, unsigned c) { mesh.m_faces.emplace_back(a, b, c, 0); };
    face(A, B, R);
    face(A, R, L);
    // The lowest panel keeps a border of 1350 to the segment's edge, each one above a profile 650
    // to that profile's centre line.
    double bottom = 1350;
    // Each profile closes the panel below it, so the ids have to run from bottom to top; the loop
    // does not sort them. With a height of 20000 and a profile centred at 10000, the panels span y
    // 1350 to 9350 and 10650 to 18650.
    for (const std::string& id : m_front_profile_ids) {
        const auto* p = dynamic_cast<const sized_object*>(get_child_object(id));
        // A child that is missing or has no size is passed over, and the panel runs on to the next
        // profile.
        if (!p) {
            continue;
        }
        const double y = p->get_height() / 2 + p->get_position().y;
        const unsigned E = static_cast<unsigned>(mesh.m_vertices.size());
        mesh.m_vertices.emplace_back(0, y, d);
        mesh.m_vertices.emplace_back(w, y, d);
        const unsigned F = E + 1;
        doors_segment::add_sunken_panel(mesh, E, F, L, R, 1350, 1350, 650, bottom);
        // The sides are built as fans from the back corners A and B, one triangle per panel, so
        // the back edges need no extra points.
        face(A, L, E);
        face(R, B, F);
        // This profile's line becomes the lower line of the next panel; its points are shared, so
        // no gap opens between the two.
        L = E;
        R = F;
        bottom = 650;
    }
    const unsigned G = static_cast<unsigned>(mesh.m_vertices.size());
    const unsigned H = G + 1, I = G + 2, J = G + 3;
    mesh.m_vertices.insert(mesh.m_vertices.end(), {vec(w, h, d), vec(0, h, d), vec(w, h, zb), vec(0, h, zb)});
    // G is the upper right and H the upper left front corner, hence H before G: the function takes
    // the left end first.
    doors_segment::add_sunken_panel(mesh, H, G, L, R, 1350, 1350, 1350, bottom);
    face(A, L, H);
    face(R, B, G);
    // These two triangles complete the side fans; the four after them close the top and the back.
    face(A, H, J);
    face(G, B, I);
    face(H, G, I);
    face(H, I, J);
    face(A, I, B);
    face(A, J, I);
}

void segment::recalc_primitives()
{
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    // At least 400 deep, so that a thin glass can still be hit. A depth of 80 puts the box at z
    // -160 to 240, with the glass in its middle.
    m_selection_box.set_size(vector3<double>(w, h, std::max(d, 400)));
    m_selection_box.set_position(vector3<double>(0, 0, (d - 400) / 2));
    build_glass_outline(m_front_glass);
    if (get_flag(FLAG_SEGPAT_SUNKEN_BORDERS)) {
        build_sunken_mesh();
    }
    if (m_has_back_color) {
        // Two glasses share the depth: at 80 the back takes z 0 to 40 and the front 40 to 80. The
        // front was given its full depth again just above, so repeated calls do not halve it
        // further.
        build_glass_outline(m_back_glass);
        const double half = m_front_glass.get_extrusion().z / 2;
        m_front_glass.set_extrusion(vector3<double>(0, 0, half));
        m_back_glass.set_extrusion(vector3<double>(0, 0, half));
        m_front_glass.set_position(vector3<double>(0, 0, half));
    }
    paint_face(m_front_glass, get_color(), 0);
    paint_face(m_back_glass, m_back_color, 1);
    set_need_prim_update();
}

void segment::do_publish(unsigned flags)
{
    if (!m_hidden) {
        const bool sunken = get_flag(FLAG_SEGPAT_SUNKEN_BORDERS);
        // The sunken mesh takes the place of both glasses, as it closes its own back.
        add_primitive(sunken ? static_cast<primitives::basic_object*>(&m_sunken_mesh) : &m_front_glass, 2, flags);
        if (m_has_back_color && !sunken) {
            add_primitive(&m_back_glass, 2, flags);
        }
    }
    // Published for a hidden segment too, so it keeps its selection box although no glass is
    // drawn.
    add_primitive(&m_selection_box, 0x10012, flags);
}

} // namespace zel::doors
