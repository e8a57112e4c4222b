// The process-wide texture manager pointer, and the counting manager.
#include "graphics/texture_manager.h"

#include "graphics/bitmap.h"
#include "graphics/tga.h"

namespace graphics {

namespace {
// Not owned: whoever installs a manager keeps it alive while it is installed.
texture_manager* installed_manager = nullptr;
}

texture_manager::~texture_manager() = default;

unsigned texture_manager::create_texture_from_tga(const std::string& path)
{
    bitmap image;
    // An exception from here leaves before create_texture, so a bad file uses up no id.
    read_tga(path.c_str(), image);
    return create_texture(image);
}

unsigned counting_texture_manager::create_texture(const bitmap&)
{
    // Incremented first, so that the first id is 1 and 0 stays free for "no texture".
    return ++m_created;
}

void counting_texture_manager::release_texture(unsigned id)
{
    // Ids never issued are ignored. Releases are counted, not remembered by id, so a caller must
    // release an id only once.
    if (id != 0 && id <= m_created) {
        ++m_released;
    }
}

void counting_texture_manager::bind_texture(unsigned) {}

void counting_texture_manager::set_mipmap_level(unsigned, const bitmap&, int) {}

void counting_texture_manager::set_wrap_mode(int, int) {}

void counting_texture_manager::set_filter(int, int) {}

void set_global_texture_manager(texture_manager* manager)
{
    installed_manager = manager;
}

texture_manager* get_global_texture_manager()
{
    return installed_manager;
}

} // namespace graphics
