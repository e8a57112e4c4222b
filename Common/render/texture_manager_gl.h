// The graphics library's texture manager for OpenGL: bitmaps become textures
// with complete mipmap chains; textures are bound, updated and deleted by id.
// Ids are OpenGL texture names, so they are never 0 and never collide with
// textures that other code of the same share group creates.
#pragma once

#include "graphics/texture_manager.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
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
    // The file is checked now (graphics::check_tga: a missing or damaged file
    // throws here, as at once) and an id issued; its pixels are read and
    // made a texture as create_texture makes one when the texture is first
    // readied (ready), which every use of a texture id does before it binds.
    unsigned create_texture_from_tga(const std::string& path) override;
    // Makes a texture whose file is still to be read: reads it and uploads
    // it as create_texture does (the binding of the active unit kept); a file
    // that can no longer be read is logged as "Failed to load texture <path>"
    // and the texture becomes one white texel. Any other id: nothing. Needs a current
    // context of the share group.
    void ready(unsigned id);
    // Textures whose files are still to be read (tests).
    std::size_t unread() const { return m_unread_count.load(std::memory_order_relaxed); }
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
    void forget_all();

private:
    // A new texture name, listed and counted as a change; 0 without a context.
    unsigned new_texture_name();

    std::vector<unsigned> m_ids;
    // Id -> file of the textures still to be read.
    std::unordered_map<unsigned, std::string> m_unread;
    std::atomic<std::size_t> m_unread_count{0};
    std::mutex m_unread_mutex;
    std::uint64_t m_changes = 0;
};

// Readies the texture of the program's texture manager (get_texture_manager)
// before a use of its id: a texture whose file is still to be read is read
// and uploaded now; 0 and every other id cost one check.
void ready_texture(unsigned id);

} // namespace glutil
