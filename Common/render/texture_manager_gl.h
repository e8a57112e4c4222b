// The graphics library's texture manager for OpenGL: bitmaps become textures
// with complete mipmap chains; textures are bound, updated and deleted by id.
// Ids are OpenGL texture names, so they are never 0 and never collide with
// textures that other code of the same share group creates.
#pragma once

#include "graphics/texture_manager.h"

#include <cstdint>
#include <vector>

namespace glutil {

class gl_texture_manager : public graphics::texture_manager
{
public:
    gl_texture_manager() = default;
    ~gl_texture_manager() override;

    // Wrap S and T repeat, magnification linear, minification linear between
    // linear mipmaps; level 0 and every smaller level down to 1 x 1. 0 when no
    // OpenGL context can be made current.
    unsigned create_texture(const graphics::bitmap& image) override;
    // Logs "Removing texture-id <id>" (channel 1), forgets the id and deletes the texture.
    void release_texture(unsigned id) override;
    void bind_texture(unsigned id) override;
    // Replaces one level of a texture of this manager; other ids are ignored.
    void set_mipmap_level(unsigned id, const graphics::bitmap& image, int level) override;
    // 0 clamp, 1 repeat, for the bound texture.
    void set_wrap_mode(int s, int t) override;
    // 0 linear, 1 nearest, for the bound texture.
    void set_filter(int min, int mag) override;

    // The ids this manager created and has not released, in creation order.
    std::vector<unsigned> get_texture_ids() const { return m_ids; }
    // A count of the changes of texture content (made, replaced, deleted,
    // wrap or filter set): a picture with textures is current while it is.
    std::uint64_t changes() const { return m_changes; }
    // Forgets every id without touching OpenGL (the share group that held the
    // textures is gone).
    void forget_all() { m_ids.clear(); }

private:
    std::vector<unsigned> m_ids;
    std::uint64_t m_changes = 0;
};

} // namespace glutil
