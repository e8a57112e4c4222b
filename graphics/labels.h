// Text label textures, one per text, with hand-drawn smaller mipmap levels.
#pragma once

#include "graphics/color.h"

#include <map>
#include <string>

namespace graphics {

class label_repos
{
public:
    void set_fg_color(const color& c) { m_fg_color = c; }
    void set_bg_color(const color& c) { m_bg_color = c; }
    color get_fg_color() const { return m_fg_color; }
    color get_bg_color() const { return m_bg_color; }

    void set_size(int size) { m_width = m_height = size; }
    void set_size(int width, int height)
    {
        m_width = width;
        m_height = height;
    }
    // The larger of width and height.
    int get_size() const { return m_width > m_height ? m_width : m_height; }

    void set_font_size(int size) { m_font_size = size; }
    int get_font_size() const { return m_font_size; }
    // Number of smaller levels drawn at their own size.
    void set_mipmap_gen_level(int level) { m_mipmap_gen_level = level; }
    int get_mipmap_gen_level() const { return m_mipmap_gen_level; }

    // The texture of the text, made with the installed texture manager on first
    // request; later calls return it whatever the settings are now.
    unsigned get_texture_id(const std::string& text);

private:
    std::map<std::string, unsigned> m_labels;
    color m_fg_color{255, 0, 255};
    color m_bg_color{255, 255, 0};
    int m_width = 64;
    int m_height = 64;
    int m_font_size = 48;
    int m_mipmap_gen_level = 0;
};

// The process's label repository, made on first use.
label_repos& get_label_repos();

} // namespace graphics
