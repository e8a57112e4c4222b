// The rails of a door frame: track count, end caps, order data and keys in a
// design file; the floor rail's variant, section, colours and name.
#include "catalogue/doors/hardware/rail.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/floorrail_info.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"
#include "util/zel_assert.h"

#include <cmath>

namespace zel::doors {

// ---- rail ----

rail::rail(translation_repository* repository) : quorvane_sloped_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
    set_resize_axes(vector3b(true, true, false));
}

std::string rail::get_collection_code() const
{
    const doors_info* info = get_doors_info(this);
    return info ? info->get_collection_code(this) : std::string();
}

int rail::get_piece_count() const
{
    const doors_info* info = get_doors_info(this);
    if (!info) {
        return 1;
    }
    const int longest = info->get_max_rail_length(get_color());
    // A longest length of 0 or less gives no usable divisor, so the rail counts as one piece.
    if (longest <= 0) {
        return 1;
    }
    // The cast to double comes before the division, or the integer quotient would already be cut
    // before ceil sees it. An ordered length of 60000 with pieces up to 25000 gives 2.4, so 3
    // pieces; a length of 0 still gives 1.
    return std::max(1, static_cast<int>(std::ceil(static_cast<double>(get_ordered_length()) / longest)));
}

void rail::on_track_count_changed() {}

int rail::get_width_type() const
{
    const int length = get_ordered_length();
    const doors_info* info = get_doors_info(this);
    // The same 60000 over 3 pieces gives 20000 each. A longest length of 0 or less can lead in
    // here too; the piece count is then 1 and the length comes back undivided.
    if (info && info->get_max_rail_length(get_color()) < length) {
        return length / get_piece_count();
    }
    return length;
}

void rail::set_track_count(unsigned count)
{
    ZEL_ASSERT((count >= 1) && (count <= 3));
    m_track_count = count;
    on_track_count_changed();
}

void rail::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    quorvane_sloped_object::do_read_from_xml(element, application, collection);
    // A track count outside 1 to 3 would draw past the rail's track shapes
    // and break every layout that divides by it: refused, 2 taken.
    if (!element.get_subtag("numtracks")) {
        report_bad_value(element, "numtracks", "missing; 2 tracks taken");
        m_track_count = 2;
    } else {
        // Written straight to the field, without the hook; floor_rail asks for its size again
        // later in its own reading, through apply_rail_type.
        m_track_count = static_cast<unsigned>(read_int_value(element, "numtracks", 2, 1, 3));
    }
    m_cap_left = read_bool_value(element, "cap_left", true);
    m_cap_right = read_bool_value(element, "cap_right", true);
}

void rail::do_write_to_xml(xml::tag& element) const
{
    quorvane_sloped_object::do_write_to_xml(element);
    add_value(element, "numtracks", static_cast<int>(m_track_count));
    add_value(element, "cap_left", m_cap_left);
    add_value(element, "cap_right", m_cap_right);
}

// ---- floor_rail ----

floor_rail::floor_rail(translation_repository* repository) : rail(repository)
{
    set_id("floor_rail");
}

object* floor_rail::do_clone() const
{
    return new floor_rail(*this);
}

std::string floor_rail::class_id() const
{
    return qrv_floor_rail;
}

void floor_rail::set_rail_type(const std::string& type)
{
    apply_rail_type(type, true);
}

void floor_rail::apply_rail_type(const std::string& type, bool tell)
{
    m_rail_type = type;
    // The record has to be in place before set_size below, since adapt_size takes the depth and
    // height from it. A name that finds nothing leaves it null, and the other methods test for
    // that.
    m_rail_info = find_floorrail_info(type, get_doors_info(this), tell);
    if (m_rail_info) {
        vector3<int> position = get_position();
        position.z = m_rail_info->vertical_offset;
        set_position(position);
        m_first_track_offset = m_rail_info->first_track_offset;
        m_rail_depth = m_rail_info->track_spacing;
        // A colour the rail already has is set again and goes before the record's default, which
        // is used just for a rail without a colour. If neither exists the colour stays empty.
        if (const refcount_ptr<object_color> color = get_color()) {
            set_color(color);
        } else if (const refcount_ptr<object_color> fallback =
                       get_default_color(m_rail_info->default_color_key)) {
            set_color(fallback);
        }
    } else {
        // The values the fields start with, so a rail that loses its record does not keep the old
        // spacing. Its z position and colour are left as they are.
        m_first_track_offset = 200;
        m_rail_depth = 470;
    }
    // Asks for the present size again so that adapt_size can put in the depth and height of the
    // new record; the width stays.
    set_size(get_size());
    if (system* s = find_parent_system(this)) {
        s->update_inner_system();
    }
}

bool floor_rail::adapt_size(vector3<int>& size)
{
    if (m_rail_info) {
        size.z = m_rail_info->depth;
        size.y = m_rail_info->height;
    }
    return true;
}

void floor_rail::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    rail::on_set_size(old_size, new_size);
    recalc_primitives();
}

void floor_rail::on_set_side_slope(int side)
{
    // The slope changes the offsets at the rail's ends, and with them the corners of the tracks
    // and of the base plate.
    rail::on_set_side_slope(side);
    recalc_primitives();
}

void floor_rail::on_track_count_changed()
{
    set_size(get_size());
}

void floor_rail::recalc_primitives()
{
    rail::recalc_primitives();
    const vector3<int> size = get_size();
    const double width = size.x;
    if (const refcount_ptr<object_color> color = get_color()) {
        for (primitives::extruded_polygon& track : m_tracks) {
            apply_color_to_primitive(&track, color, true);
        }
        apply_color_to_primitive(&m_base_plate, color, true);
    }
    const int base = m_rail_info ? m_rail_info->base_height : 0;
    // The record's height covers base and ridge together: 200 with a base of 50 gives a ridge of
    // 150 standing on the base plate. Without a record the ridge is 75 high and starts at 0.
    const int ridge = m_rail_info ? m_rail_info->height - m_rail_info->base_height : 75;
    // Shapes for all three tracks are built whatever the track count is; do_publish hands out the
    // first ones up to the count.
    for (unsigned i = 0; i < m_tracks.size(); ++i) {
        // Without a record the tracks lie at depths 200, 670 and 1140: the first offset of 200
        // plus 0, 1 or 2 times 470.
        const double d = static_cast<double>(i) * m_rail_depth + m_first_track_offset;
        // The end offsets are taken at both long edges of the ridge, 75 apart in depth, so its
        // ends follow a side slope instead of being cut square.
        const auto [l1, r1] = get_offsets_at_depth(*this, d);
        const auto [l2, r2] = get_offsets_at_depth(*this, d + 75.0);
        primitives::extruded_polygon& track = m_tracks[i];
        track.clear();
        track.add_point({l1, 0.0, 0.0});
        track.add_point({width - r1, 0.0, 0.0});
        track.add_point({width - r2, 0.0, 75.0});
        track.add_point({l2, 0.0, 75.0});
        track.set_extrusion({0.0, static_cast<double>(ridge), 0.0});
        track.set_position(vector3<double>(0.0, static_cast<double>(base), d));
    }
    const int thickness = m_rail_info ? m_rail_info->base_height : size.y;
    const auto [l0, r0] = get_offsets_at_depth(*this, 0.0);
    const auto [ld, rd] = get_offsets_at_depth(*this, size.z);
    m_base_plate.clear();
    m_base_plate.add_point({l0, 0.0, 0.0});
    m_base_plate.add_point({width - r0, 0.0, 0.0});
    m_base_plate.add_point({width - rd, 0.0, static_cast<double>(size.z)});
    m_base_plate.add_point({ld, 0.0, static_cast<double>(size.z)});
    m_base_plate.set_extrusion({0.0, static_cast<double>(thickness), 0.0});
    set_need_prim_update();
}

void floor_rail::do_publish(unsigned flags)
{
    rail::do_publish(flags);
    const refcount_ptr<object_color> color = get_color();
    const unsigned count = std::min<unsigned>(get_track_count(), static_cast<unsigned>(m_tracks.size()));
    for (unsigned i = 0; i < count; ++i) {
        if (color) {
            m_tracks[i].set_pen(graphics::pen(color->get_draw_color()));
        }
        const bool inlaid = m_rail_info && m_rail_info->inlaid;
        add_primitive(&m_tracks[i], inlaid ? CATEGORY_ALL_VIEWS | CATEGORY_TOP : CATEGORY_ALL_VIEWS, flags);
    }
    add_primitive(&m_base_plate, CATEGORY_ALL_VIEWS | CATEGORY_FRONT, flags);
    add_primitive(&m_base_plate, CATEGORY_ALL_VIEWS | CATEGORY_3D, flags);
}

void floor_rail::apply_brush(const refcount_ptr<object_color>& color)
{
    if (!color) {
        return;
    }
    const graphics::brush brush(color->get_draw_color());
    for (primitives::extruded_polygon& track : m_tracks) {
        track.set_brush(brush);
    }
    m_base_plate.set_brush(brush);
}

void floor_rail::on_set_color(const refcount_ptr<object_color>& old_color,
                              const refcount_ptr<object_color>& new_color)
{
    rail::on_set_color(old_color, new_color);
    apply_brush(new_color);
}

int floor_rail::allow_color(const refcount_ptr<object_color>& color) const
{
    // Without a record there is no colour group to ask, so the answer is 0 for every colour; a
    // group that cannot be found gives 0 as well.
    if (!m_rail_info || !color) {
        return 0;
    }
    const refcount_ptr<color_group> group = find_color_group(m_rail_info->get_allowed_colors_key(this));
    return group && group->contains_color(color) ? 1 : 0;
}

std::string floor_rail::get_display_name() const
{
    translation_repository* texts = get_repository();
    auto text = [texts](const std::string& key) { return texts ? texts->get_string(key) : key; };
    if (!m_rail_info) {
        return text("ODN_FLOOR_RAIL");
    }
    return text(m_rail_info->display_key) + " (" + std::to_string(get_track_count()) +
           text("PRN_RAIL_TRACKS") + ")";
}

void floor_rail::do_read_from_xml(const xml::tag& element, const version& application,
                                  const version& collection)
{
    rail::do_read_from_xml(element, application, collection);
    const std::string record = read_text_value(element, "rail_info_id", "");
    if (!element.get_subtag("rail_type")) {
        report_bad_value(element, "rail_type", "missing; the rail keeps no floor-rail record");
    }
    const std::string type = read_text_value(element, "rail_type", record);
    // A rail is read before it stands in its system: a name that only its
    // own line holds (a Vantor rail's) is found once the design is read
    // (D-3700); only a name no line holds is told.
    if (!type.empty() && !is_floorrail_name(type)) {
        report_bad_value(element, "rail_type",
                         "\"" + type + "\" names no floor rail; the rail keeps no record");
    }
    // Comes last, after the base class has read its values, because the record overrules z
    // position, depth and height. The lookup stays silent, as an unknown name has been reported
    // above.
    apply_rail_type(type, false);
}

void floor_rail::on_xml_read(const version& application, const version& collection)
{
    rail::on_xml_read(application, collection);
    // Only a rail that stands in a system has a line of its own to ask; without one the record
    // found while reading is kept.
    const doors_info* own = find_parent_system(this) ? get_doors_info(this) : nullptr;
    const floorrail_info* record = own && !m_rail_type.empty() ? own->find_own_floorrail_info(m_rail_type) : nullptr;
    // Records are compared by address, since equal names do not mean the same record. When the own
    // line does not hold the name, or its record is already in use, the rail is not set up again.
    if (record && record != m_rail_info) {
        set_rail_type(m_rail_type);
    }
}

void floor_rail::do_write_to_xml(xml::tag& element) const
{
    rail::do_write_to_xml(element);
    // The name as it was set, also when it found no record, so saving does not lose it;
    // rail_info_id carries the name of the record found and is empty without one.
    add_value(element, "rail_type", m_rail_type);
    add_value(element, "rail_info_id", m_rail_info ? m_rail_info->name : std::string());
}

} // namespace zel::doors
