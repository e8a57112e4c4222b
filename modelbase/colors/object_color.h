// zel::object_color: one colour of the catalogue or of the program (walls,
// floors, decors, lacquers, glass): its values, flags, picture file and
// texture parameters. Colours are shared through refcount_ptr and found by id
// in the colour repository (color_repository.h).
#pragma once

#include "graphics/color.h"

#include <string>

namespace zel {

class translation_repository;

class object_color
{
public:
    // Texture of a colour. Identifiers 0 mean "none"; the sizes are those of
    // one texture repeat (parts take 1/scale as their texture scale).
    struct texture_params
    {
        double scale_u = 1.0;
        double scale_v = 1.0;
        unsigned texture_id = 0;
        unsigned normal_map_id = 0;
        int texture_mode = 0;
    };

    object_color(std::string id, translation_repository* repository, unsigned red, unsigned green,
                 unsigned blue, unsigned alpha, double reflection, float shininess, unsigned thickness,
                 std::string color_code);
    object_color(const object_color&) = delete;
    object_color& operator=(const object_color&) = delete;
    ~object_color();

    const std::string& get_id() const { return m_id; }
    const std::string& get_color_code() const { return m_color_code; }
    translation_repository* get_repository() const { return m_repository; }
    // The translation of the id; the long form adds " (<colour code>)" when the code is not empty.
    std::string get_display_name(bool long_form = false) const;
    unsigned get_material_thickness() const { return m_thickness; }
    // Red, green, blue, alpha, reflection and shininess as a drawing colour.
    graphics::color get_draw_color() const { return m_draw_color; }

    void set_endoflife(bool b) { m_endoflife = b; }
    bool is_endoflife() const { return m_endoflife; }
    void set_expired(bool b) { m_expired = b; }
    bool is_expired() const { return m_expired; }
    void set_new(bool b) { m_new = b; }
    bool is_new() const { return m_new; }
    void set_manufacturer_only(bool b) { m_manufacturer_only = b; }
    bool is_manufacturer_only() const { return m_manufacturer_only; }
    void set_structure_rotated(bool b) { m_structure_rotated = b; }
    bool structure_rotated() const { return m_structure_rotated; }

    // File name of the colour's picture in the image folder.
    void set_img_filename(const std::string& name) { m_img_filename = name; }
    const std::string& get_img_filename() const { return m_img_filename; }

    const texture_params& get_texture_params() const { return m_texture_params; }
    void set_texture_params(const texture_params& params) { m_texture_params = params; }

private:
    std::string m_id;
    translation_repository* m_repository;
    graphics::color m_draw_color;
    unsigned m_thickness;
    std::string m_color_code;
    std::string m_img_filename;
    texture_params m_texture_params;
    bool m_endoflife = false;
    bool m_expired = false;
    bool m_new = false;
    bool m_manufacturer_only = false;
    bool m_structure_rotated = false;
};

} // namespace zel
