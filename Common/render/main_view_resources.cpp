// The main views' shared texture manager, eye picture and fonts.
#include "Common/render/main_view_resources.h"

#include "Common/render/texture_manager_gl.h"

#include "modelbase/debug.h"

#include "graphics/bitmap.h"
#include "graphics/texture_manager.h"
#include "graphics/texture_patterns.h"
#include "graphics/tga.h"
#include "util/paths.h"

namespace glutil {

namespace {
bool resources_done = false;
}

textured_eye& get_textured_eye()
{
    static textured_eye eye;
    return eye;
}

gl_texture_manager& get_texture_manager()
{
    // Never destroyed: textures die with the share group at program end.
    static auto* manager = new gl_texture_manager();
    return *manager;
}

std::filesystem::path default_arrow_file()
{
    return util::shipped_data_dir() / "app" / "images" / "arrow.tga";
}

textured_eye load_textured_eye(const std::filesystem::path& arrow_file)
{
    textured_eye eye;
    try {
        graphics::bitmap image;
        graphics::read_tga(arrow_file.c_str(), image);
        eye.texture_id = get_texture_manager().create_texture(image);
        eye.width = eye.texture_id ? image.width() : 0;
    } catch (const graphics::tga_exception& e) {
        get_debug().log(DEBUG_ERROR, std::string("Error loading texture: ") + e.what());
    }
    return eye;
}

bool init_view_resources(const std::filesystem::path& arrow_file)
{
    if (resources_done) {
        return false;
    }
    resources_done = true;
    graphics::set_global_texture_manager(&get_texture_manager());
    // The hatch patterns do not depend on the eye picture.
    graphics::get_pattern_repos().init();
    get_textured_eye() = load_textured_eye(arrow_file);
    return true;
}

font_spec main_view_font()
{
    return {"Comic Sans MS", 15};
}

overlay_fonts make_overlay_fonts(const font_spec& font)
{
    std::vector<glyph_set> sets = glyph_sets(font, 32, 200, {orient_upright, orient_upward, orient_downward});
    overlay_fonts fonts;
    fonts.horizontal = font_ptr(new bitmap_font(std::move(sets[0])));
    fonts.upward = font_ptr(new bitmap_font(std::move(sets[1])));
    fonts.downward = font_ptr(new bitmap_font(std::move(sets[2])));
    return fonts;
}

} // namespace glutil
