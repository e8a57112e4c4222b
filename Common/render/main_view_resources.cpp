// The main views' shared texture manager, eye picture and fonts.
#include "Common/render/main_view_resources.h"

#include "Common/render/texture_manager_gl.h"

#include "modelbase/debug.h"

#include "graphics/bitmap.h"
#include "graphics/texture_manager.h"
#include "graphics/texture_patterns.h"
#include "graphics/tga.h"
#include "util/paths.h"

#include <future>
#include <mutex>

namespace glutil {

namespace {
// Sets up what the main-view panels share: a one-time start that installs the texture manager,
// readies the hatch patterns and loads the eye picture, and a cache holding the rasterised glyph
// sets of one font at a time. prepare_overlay_fonts can start the rasterising early on a worker;
// overlay_glyph_sets takes that result or makes the sets itself, and make_overlay_fonts turns its
// copy into fonts. The cache's mutex guards the font and the future, and waiting for a worker's
// result happens outside it.
bool resources_done = false;

constexpr unsigned overlay_first = 32;
constexpr unsigned overlay_last = 200;

std::vector<glyph_set> make_overlay_glyph_sets(const font_spec& font)
{
    // make_overlay_fonts relies on this order: it takes sets 0, 1 and 2 as upright, upward and
    // downward.
    return glyph_sets(font, overlay_first, overlay_last, {orient_upright, orient_upward, orient_downward});
}

// The overlay glyph sets of one font, made once (on a worker thread when
// prepared) and shared by every panel.
struct overlay_glyph_cache
{
    std::mutex lock;
    font_spec font;
    std::shared_future<std::vector<glyph_set>> sets;
};

overlay_glyph_cache& overlay_glyphs()
{
    static overlay_glyph_cache cache;
    return cache;
}

bool same_font(const font_spec& a, const font_spec& b)
{
    return a.face == b.face && a.cell_height == b.cell_height;
}
} // namespace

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
        // Without a texture id the width stays 0 as well, so both fields say that there is no
        // picture.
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
    // Set before the work, so a picture that fails to load is not tried again by a later panel.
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

void prepare_overlay_fonts(const font_spec& font)
{
    overlay_glyph_cache& cache = overlay_glyphs();
    const std::lock_guard<std::mutex> held(cache.lock);
    // valid() holds from the moment a job is started, finished or not, so asking twice for the
    // same font starts one job.
    if (cache.sets.valid() && same_font(cache.font, font)) {
        return;
    }
    cache.font = font;
    // Replacing the last reference to an unfinished std::async job waits for that job, so a change
    // of font can block here.
    cache.sets = std::async(std::launch::async, make_overlay_glyph_sets, font).share();
}

std::vector<glyph_set> overlay_glyph_sets(const font_spec& font)
{
    std::shared_future<std::vector<glyph_set>> sets;
    {
        overlay_glyph_cache& cache = overlay_glyphs();
        const std::lock_guard<std::mutex> held(cache.lock);
        if (!cache.sets.valid() || !same_font(cache.font, font)) {
            // Made on the calling thread under the lock: a second caller waits, then finds the
            // sets ready.
            std::promise<std::vector<glyph_set>> made;
            made.set_value(make_overlay_glyph_sets(font));
            cache.font = font;
            cache.sets = made.get_future().share();
        }
        sets = cache.sets;
    }
    // Waits for a running worker; the shared result stays intact because the caller gets a copy,
    // which make_overlay_fonts may move from.
    return sets.get();
}

overlay_fonts make_overlay_fonts(const font_spec& font)
{
    std::vector<glyph_set> sets = overlay_glyph_sets(font);
    overlay_fonts fonts;
    fonts.horizontal = font_ptr(new bitmap_font(std::move(sets[0])));
    fonts.upward = font_ptr(new bitmap_font(std::move(sets[1])));
    fonts.downward = font_ptr(new bitmap_font(std::move(sets[2])));
    return fonts;
}

} // namespace glutil
