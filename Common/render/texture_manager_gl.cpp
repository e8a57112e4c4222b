// OpenGL textures for the graphics library.
#include "Common/render/texture_manager_gl.h"

#include "Common/render/gl_context.h"
#include "Common/render/gl_headers.h"
#include "Common/render/main_view_resources.h"
#include "Common/render/mipmap_chain.h"

#include "modelbase/debug.h"

#include "graphics/bitmap.h"
#include "graphics/tga.h"

#include <algorithm>
#include <string>

namespace glutil {

namespace {

// Turns bitmaps and TGA files into OpenGL textures with full mipmap chains and keeps a list of the
// ids it issued. A bitmap is uploaded at once; a TGA file is only checked and given an id, and its
// path waits in m_unread until ready takes it out, reads the file and uploads the pixels. Binding
// a texture or replacing one of its levels readies the id first. The mutex guards m_unread, and an
// atomic count beside it lets ready return without locking when no file is waiting.
void upload(const graphics::bitmap& image, int level)
{
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.begin());
}

// The bound texture becomes the image with its whole mipmap chain, repeated
// and filtered linearly between linear mipmaps.
void upload_with_mipmaps(const graphics::bitmap& image)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    upload(image, 0);
    // An image without pixels ends after level 0, as there is nothing to halve.
    if (image.width() > 0 && image.height() > 0) {
        graphics::bitmap previous(image);
        graphics::bitmap next;
        // Runs until both sides are 1, since the minification filter needs the whole chain: 8 x 2
        // gives 4 x 1, 2 x 1 and 1 x 1 as levels 1, 2 and 3.
        for (int level = 1; previous.width() > 1 || previous.height() > 1; ++level) {
            next_mipmap_level(previous, next);
            upload(next, level);
            previous.swap(next);
        }
    }
}

GLint wrap_mode(int mode)
{
    // Any mode but 0 repeats.
    return mode == 0 ? GL_CLAMP : GL_REPEAT;
}

GLint filter_mode(int mode)
{
    // Any mode but 1 is linear.
    return mode == 1 ? GL_NEAREST : GL_LINEAR;
}

} // namespace

gl_texture_manager::~gl_texture_manager() = default;

unsigned gl_texture_manager::new_texture_name()
{
    if (!ensure_current_context()) {
        get_debug().log(DEBUG_ERROR, "gl_texture_manager::create_texture: no OpenGL context");
        return 0;
    }
    ++m_changes;
    GLuint id = 0;
    glGenTextures(1, &id);
    if (id != 0) {
        m_ids.push_back(id);
    }
    return id;
}

// Leaves the new texture bound on the active unit, unlike ready, which puts the former binding
// back.
unsigned gl_texture_manager::create_texture(const graphics::bitmap& image)
{
    const unsigned id = new_texture_name();
    if (id != 0) {
        glBindTexture(GL_TEXTURE_2D, id);
        upload_with_mipmaps(image);
    }
    return id;
}

unsigned gl_texture_manager::create_texture_from_tga(const std::string& path)
{
    // Comes before the name is made, so a file that throws here leaves no id behind.
    graphics::check_tga(path.c_str());
    const unsigned id = new_texture_name();
    if (id != 0) {
        const std::lock_guard<std::mutex> lock(m_unread_mutex);
        m_unread[id] = path;
        m_unread_count.store(m_unread.size(), std::memory_order_relaxed);
    }
    return id;
}

void gl_texture_manager::ready(unsigned id)
{
    // The usual case once the files are read: one atomic load, no lock.
    if (id == 0 || m_unread_count.load(std::memory_order_relaxed) == 0) {
        return;
    }
    std::string path;
    {
        const std::lock_guard<std::mutex> lock(m_unread_mutex);
        const auto it = m_unread.find(id);
        if (it == m_unread.end()) {
            return;
        }
        path = std::move(it->second);
        // The entry goes before the file is read, so a file is tried once even if reading fails,
        // and the lock is not held during reading and uploading.
        m_unread.erase(it);
        m_unread_count.store(m_unread.size(), std::memory_order_relaxed);
    }
    graphics::bitmap image;
    try {
        graphics::read_tga(path.c_str(), image);
    } catch (const graphics::tga_exception&) {
        // The file changed since it was checked: one white texel, which
        // leaves the material's own colour where the texture modulates it.
        get_debug().log(DEBUG_ERROR, "Failed to load texture " + path);
        graphics::bitmap white(1, 1);
        std::fill(white.begin(), white.end(), static_cast<unsigned char>(255));
        image.swap(white);
    }
    // A caller may be in the middle of drawing with another texture, so its binding is kept.
    GLint former = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &former);
    glBindTexture(GL_TEXTURE_2D, id);
    upload_with_mipmaps(image);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(former));
}

void gl_texture_manager::forget_all()
{
    m_ids.clear();
    const std::lock_guard<std::mutex> lock(m_unread_mutex);
    m_unread.clear();
    m_unread_count.store(0, std::memory_order_relaxed);
}

void gl_texture_manager::release_texture(unsigned id)
{
    get_debug().log(DEBUG_ERROR, "Removing texture-id " + std::to_string(id));
    ++m_changes;
    const auto it = std::find(m_ids.begin(), m_ids.end(), id);
    if (it != m_ids.end()) {
        m_ids.erase(it);
    }
    {
        const std::lock_guard<std::mutex> lock(m_unread_mutex);
        // OpenGL may issue a deleted name again; an entry left here would then load the old file
        // into the new texture.
        m_unread.erase(id);
        m_unread_count.store(m_unread.size(), std::memory_order_relaxed);
    }
    if (ensure_current_context()) {
        const GLuint name = id;
        glDeleteTextures(1, &name);
    }
}

void gl_texture_manager::bind_texture(unsigned id)
{
    // Must come before the bind, because ready restores the former binding. Id 0 passes through
    // and unbinds.
    ready(id);
    glBindTexture(GL_TEXTURE_2D, id);
}

void gl_texture_manager::set_mipmap_level(unsigned id, const graphics::bitmap& image, int level)
{
    if (std::find(m_ids.begin(), m_ids.end(), id) == m_ids.end() || !ensure_current_context()) {
        return;
    }
    // If the file were still waiting, a later ready would upload its whole chain over the level
    // set here.
    ready(id);
    ++m_changes;
    glBindTexture(GL_TEXTURE_2D, id);
    upload(image, level);
}

void gl_texture_manager::set_wrap_mode(int s, int t)
{
    ++m_changes;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap_mode(s));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap_mode(t));
}

void gl_texture_manager::set_filter(int min, int mag)
{
    ++m_changes;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter_mode(mag));
    // Neither mode uses mipmaps, so after this call the bound texture is minified from its base
    // level alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter_mode(min));
}

void ready_texture(unsigned id)
{
    if (id != 0) {
        get_texture_manager().ready(id);
    }
}

} // namespace glutil
