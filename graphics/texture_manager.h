// The store of textures that the main program supplies: textures are known by
// unsigned ids, never 0 (0 means "no texture").
#pragma once

#include <string>

namespace graphics {

class bitmap;

class texture_manager
{
public:
    virtual ~texture_manager();

    // A new texture of the bitmap, level 0 and all smaller levels; the bitmap is not kept.
    virtual unsigned create_texture(const bitmap& image) = 0;
    // A texture of the TGA file (read_tga); throws tga_exception when the file
    // cannot be read as one. This manager reads it at once; a manager may
    // check the file now and read it when the texture is first used.
    virtual unsigned create_texture_from_tga(const std::string& path);
    virtual void release_texture(unsigned id) = 0;
    // Makes the texture the current one for drawing.
    virtual void bind_texture(unsigned id) = 0;
    // Replaces mipmap level `level` of an existing texture; an id not issued is ignored.
    virtual void set_mipmap_level(unsigned id, const bitmap& image, int level) = 0;
    // Wrap mode of the current texture in u and v: 0 clamp, 1 repeat.
    virtual void set_wrap_mode(int s, int t) = 0;
    // Filters of the current texture: 0 linear, 1 nearest.
    virtual void set_filter(int min, int mag) = 0;
};

// A manager for programs without a graphics context (tools, benchmarks,
// tests): issues ids from 1 on, counts them and the releases, keeps no pixels.
class counting_texture_manager : public texture_manager
{
public:
    unsigned create_texture(const bitmap& image) override;
    void release_texture(unsigned id) override;
    void bind_texture(unsigned id) override;
    void set_mipmap_level(unsigned id, const bitmap& image, int level) override;
    void set_wrap_mode(int s, int t) override;
    void set_filter(int min, int mag) override;

    // How many textures were created.
    unsigned created() const { return m_created; }
    // How many were released, and how many are still held.
    unsigned released() const { return m_released; }
    unsigned live() const { return m_created - m_released; }

private:
    unsigned m_created = 0;
    unsigned m_released = 0;
};

// Installs the manager used by everyone (replaces the former one, which is not deleted).
void set_global_texture_manager(texture_manager* manager);
// The installed manager or null.
texture_manager* get_global_texture_manager();

} // namespace graphics
