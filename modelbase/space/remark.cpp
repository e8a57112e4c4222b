// zel::remark: the billboard shape and comparison.
#include "modelbase/space/remark.h"

#include "graphics/bitmap.h"
#include "graphics/texture_manager.h"
#include "graphics/textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace zel {

remark::remark()
{
    m_shape.set_name("remark");
    m_shape.set_owner_id("");
    m_shape.set_ignore_for_shadows(true);
}

remark::remark(const remark& other)
    : m_text(other.m_text), m_position(other.m_position), m_cam_dir(other.m_cam_dir),
      m_cam_updir(other.m_cam_updir), m_label(other.m_label), m_show_price(other.m_show_price),
      m_count(other.m_count), m_price(other.m_price), m_linked_object_id(other.m_linked_object_id),
      m_layer_index(other.m_layer_index), m_shape(other.m_shape)
{
    m_shape.set_owner_id(other.m_shape.get_owner_id());
}

remark& remark::operator=(const remark& other)
{
    if (this != &other) {
        m_text = other.m_text;
        m_position = other.m_position;
        m_cam_dir = other.m_cam_dir;
        m_cam_updir = other.m_cam_updir;
        m_label = other.m_label;
        m_show_price = other.m_show_price;
        m_count = other.m_count;
        m_price = other.m_price;
        m_linked_object_id = other.m_linked_object_id;
        m_layer_index = other.m_layer_index;
        m_shape = other.m_shape;
        m_shape.set_owner_id(other.m_shape.get_owner_id());
    }
    return *this;
}

namespace {

// Texture pixels per unit of the billboard: a text line of 500 is 64 pixels high.
constexpr double remark_pixels_per_unit = 0.128;
constexpr int remark_line_pixels = 64;
constexpr int remark_font_pixels = 40;

std::vector<std::string> remark_text_lines(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back() += c;
        }
    }
    return lines;
}

// The text in black, line under line with half a line of margin above and
// below, on the background, at the billboard's proportions. One texture per
// text, size and colour for the life of the process (remarks are value types
// copied freely: none of them owns it).
unsigned remark_text_texture(const std::string& text, double width, double height, const graphics::color& background)
{
    graphics::texture_manager* manager = graphics::get_global_texture_manager();
    if (!manager || text.empty()) {
        return 0;
    }
    const int w = std::clamp(static_cast<int>(std::lround(width * remark_pixels_per_unit)), 16, 2048);
    const int h = std::clamp(static_cast<int>(std::lround(height * remark_pixels_per_unit)), 16, 2048);
    using key = std::tuple<graphics::texture_manager*, std::string, int, int, std::uint32_t>;
    static std::map<key, unsigned> made;
    const key k{manager, text, w, h, background.get_rgbvalue()};
    if (const auto found = made.find(k); found != made.end()) {
        return found->second;
    }
    graphics::bitmap image(static_cast<unsigned short>(w), static_cast<unsigned short>(h));
    for (unsigned char* p = image.begin(); p != image.begin() + std::size_t(w) * h * 4; p += 4) {
        p[0] = background.get_red_component();
        p[1] = background.get_green_component();
        p[2] = background.get_blue_component();
        p[3] = 255;
    }
    const std::vector<std::string> lines = remark_text_lines(text);
    graphics::bitmap strip;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Row 0 is the bottom: line i's strip ends half a line and i lines below the top.
        const int top = h - remark_line_pixels / 2 - remark_line_pixels * static_cast<int>(i);
        const int bottom = top - remark_line_pixels;
        if (bottom < 0) {
            break;
        }
        graphics::make_texture_xy("Arial", remark_font_pixels, graphics::color(0, 0, 0), background,
                                  static_cast<unsigned short>(w), static_cast<unsigned short>(remark_line_pixels),
                                  lines[i].c_str(), strip);
        std::copy(strip.begin(), strip.begin() + std::size_t(w) * remark_line_pixels * 4,
                  image.begin() + std::size_t(bottom) * w * 4);
    }
    const unsigned id = manager->create_texture(image);
    if (id != 0) {
        made.emplace(k, id);
    }
    return id;
}

} // namespace

// With a texture manager installed, the shape's texture is the text in black,
// line under line, on the shape's brush colour.
void remark::build_shape()
{
    std::size_t lines = 1;
    std::size_t longest = 0;
    std::size_t current = 0;
    for (char c : m_text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    m_shape.set_position(m_position);
    m_shape.set_width(std::max(2000.0, 250.0 * static_cast<double>(longest)));
    m_shape.set_height(500.0 * static_cast<double>(lines) + 500.0);
    m_shape.set_ignore_for_shadows(true);
    m_shape.set_texture_id(
        remark_text_texture(m_text, m_shape.get_width(), m_shape.get_height(), m_shape.get_brush().get_color()));
}

bool operator==(const remark& a, const remark& b)
{
    return a.m_text == b.m_text && a.m_position == b.m_position && a.m_cam_dir == b.m_cam_dir &&
           a.m_cam_updir == b.m_cam_updir && a.m_label == b.m_label && a.m_show_price == b.m_show_price &&
           a.m_count == b.m_count && a.m_price == b.m_price && a.m_linked_object_id == b.m_linked_object_id &&
           a.m_layer_index == b.m_layer_index;
}

} // namespace zel
