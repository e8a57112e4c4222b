// Label textures: level 0 at the repository's size, each smaller level drawn
// anew at half the size and half the font size of the one before.
#include "graphics/labels.h"

#include "graphics/bitmap.h"
#include "graphics/texture_manager.h"
#include "graphics/textures.h"

#include "util/zel_assert.h"

#include <algorithm>

namespace graphics {

unsigned label_repos::get_texture_id(const std::string& text)
{
    if (auto found = m_labels.find(text); found != m_labels.end()) {
        return found->second;
    }
    texture_manager* manager = get_global_texture_manager();
    ZEL_ASSERT(manager != nullptr);
    bitmap image;
    make_texture_xy("Arial", m_font_size, m_fg_color, m_bg_color, static_cast<unsigned short>(m_width),
                    static_cast<unsigned short>(m_height), text.c_str(), image);
    const unsigned id = manager->create_texture(image);
    // The bound of 31 keeps 1 << level inside a positive int, however high the level setting is.
    for (int level = 1; level <= m_mipmap_gen_level && level < 31; ++level) {
        const int factor = 1 << level;
        const int w = m_width / factor;
        const int h = m_height / factor;
        // Integer division brings the shorter side to 0 first, and the chain ends there. With
        // enough levels asked for, a 64×16 label gets 32×8, 16×4, 8×2 and 4×1; level 5 would have
        // height 0.
        if (std::min(w, h) <= 0) {
            break;
        }
        make_texture_xy("Arial", m_font_size / factor, m_fg_color, m_bg_color, static_cast<unsigned short>(w),
                        static_cast<unsigned short>(h), text.c_str(), image);
        manager->set_mipmap_level(id, image, level);
    }
    // The id is stored only after the last level is set, so an exception on the way leaves no
    // entry and the next call starts afresh.
    m_labels.emplace(text, id);
    return id;
}

label_repos& get_label_repos()
{
    static label_repos repos;
    return repos;
}

} // namespace graphics
