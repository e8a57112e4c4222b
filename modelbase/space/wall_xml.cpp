// zel::wall in XML: measures, neighbours, slopes, colours, custom brushes and
// textures of its faces, read back with range checks.
#include "modelbase/space/wall.h"

#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/ui_constants.h"
#include "modelbase/xml/tag.h"

namespace zel {

namespace {

// Stores a wall as subtags of its element and fills a wall from them again. Names, colours,
// brushes and textures that hold nothing special are left out on writing, and the reader's
// defaults stand in for them, so keys and defaults must agree on both sides. on_xml_read works on
// the texture records that do_read_from_xml fills, and therefore has to run after it.
constexpr int length_limit = 100000000;

void write_slope(xml::tag& element, const char* key, const wall::slope_values& s)
{
    // The pair travels in a three-part vector: x is the start height, y the depth, and z is a
    // filler that read_slope ignores.
    add_value(element, key, vector3<int>(s.start_height, s.depth, 0));
}

wall::slope_values read_slope(const xml::tag& element, const char* key, int height)
{
    // Without the tag the slope starts at the given height and has depth 0.
    const vector3<int> v = read_vector3i_value(element, key, vector3<int>(height, 0, 0), 0, length_limit);
    return {v.x, v.y};
}

void write_color_id(xml::tag& element, const char* key, const refcount_ptr<object_color>& color)
{
    if (color) {
        add_value(element, key, color->get_id());
    }
}

refcount_ptr<object_color> read_color_id(const xml::tag& element, const char* key)
{
    const std::string id = read_text_value(element, key, std::string());
    // No id and an unknown id both end in a null pointer, but only the unknown one is reported,
    // since a wall without a named colour is normal.
    if (id.empty()) {
        return {};
    }
    refcount_ptr<object_color> color = find_color(id);
    if (!color) {
        report_bad_value(element, key, "unknown colour \"" + id + "\"; the standard colour is shown");
    }
    return color;
}

void write_face_brush(xml::tag& element, const char* key, bool named, const primitives::basic_object& face)
{
    const graphics::color& c = face.get_brush().get_color();
    // A brush equal to clWall can be left out because the reader falls back to clWall. With a
    // named colour set, the colour id is stored in place of the brush.
    if (!named && c != clWall) {
        add_value(element, key, c);
    }
}

} // namespace

void wall::do_write_to_xml(xml::tag& element) const
{
    object::do_write_to_xml(element);
    add_value(element, "mb_width", m_width);
    add_value(element, "mb_height", m_height);
    if (!m_next_wall_id.empty()) {
        add_value(element, "mb_next_wall", m_next_wall_id);
    }
    if (!m_prev_wall_id.empty()) {
        add_value(element, "mb_prev_wall", m_prev_wall_id);
    }
    write_slope(element, "mb_slope", m_slope);
    write_slope(element, "mb_leftslope", m_left_slope);
    write_slope(element, "mb_rightslope", m_right_slope);
    write_color_id(element, "mb_wall_color", m_wall_color);
    write_color_id(element, "mb_sloped_color", m_sloped_color);
    write_face_brush(element, "mb_face_brush", bool(m_wall_color), m_faces->main);
    // The wall colour also counts for the sloped face: if only m_wall_color is set, no sloped
    // brush is written either.
    write_face_brush(element, "mb_sloped_brush", bool(m_sloped_color || m_wall_color), m_faces->sloped);
    for (const auto& [key, texture] :
         {std::pair{"mb_face_texture", &m_main_texture}, std::pair{"mb_sloped_texture", &m_sloped_texture}}) {
        // An empty name means the face has no texture, so the whole subtag is left out, mode and
        // scale included.
        if (texture->name.empty()) {
            continue;
        }
        auto* t = new xml::tag(key);
        add_value(*t, "mb_name", texture->name);
        add_value(*t, "mb_mode", static_cast<int>(texture->mode));
        add_value(*t, "mb_rotated", texture->rotated);
        add_value(*t, "mb_scale", texture->scale);
        element.add_subtag(t);
    }
}

void wall::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    // The base part is read first so that the exact id set below is the one that stays.
    object::do_read_from_xml(element, application, collection);
    // Walls keep their ids as given: the saved id is the whole id.
    if (const std::string id = read_text_value(element, "mb_id", std::string()); !id.empty()) {
        set_exact_id(id);
    }
    m_width = read_int_value(element, "mb_width", 0, 0, length_limit);
    m_height = read_int_value(element, "mb_height", 25000, 0, length_limit);
    m_next_wall_id = read_text_value(element, "mb_next_wall", std::string());
    m_prev_wall_id = read_text_value(element, "mb_prev_wall", std::string());
    // The slopes come after m_height because it is their default: a saved height of 26000 without
    // mb_slope gives a start height of 26000 and depth 0.
    m_slope = read_slope(element, "mb_slope", m_height);
    m_left_slope = read_slope(element, "mb_leftslope", m_height);
    m_right_slope = read_slope(element, "mb_rightslope", m_height);
    m_wall_color = read_color_id(element, "mb_wall_color");
    m_sloped_color = read_color_id(element, "mb_sloped_color");
    m_faces->main.set_brush(graphics::brush(read_color_value(element, "mb_face_brush", clWall)));
    m_faces->sloped.set_brush(graphics::brush(read_color_value(element, "mb_sloped_brush", clWall)));
    for (const auto& [key, texture] :
         {std::pair{"mb_face_texture", &m_main_texture}, std::pair{"mb_sloped_texture", &m_sloped_texture}}) {
        *texture = face_texture();
        // The record was reset just before, so an absent subtag leaves the face without a texture
        // even when this wall had one earlier.
        if (const xml::tag* t = element.get_subtag(key)) {
            texture->name = read_text_value(*t, "mb_name", std::string());
            texture->mode = static_cast<graphics::texture_mode>(read_int_value(*t, "mb_mode", 0, 0, 1000));
            texture->rotated = read_bool_value(*t, "mb_rotated", false);
            texture->scale = read_double_value(*t, "mb_scale", 1.0, 1.0e-6, 1.0e6);
        }
    }
    // Runs last so that it works with the new measures, slopes, colours and brushes together.
    recalc_primitives();
}

void wall::on_xml_read(const version& application, const version& collection)
{
    restore_texture(&m_faces->main, m_main_texture);
    restore_texture(&m_faces->sloped, m_sloped_texture);
    object::on_xml_read(application, collection);
}

} // namespace zel
