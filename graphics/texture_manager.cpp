// The process-wide texture manager pointer.
#include "graphics/texture_manager.h"

namespace graphics {

namespace {
texture_manager* installed_manager = nullptr;
}

texture_manager::~texture_manager() = default;

void set_global_texture_manager(texture_manager* manager)
{
    installed_manager = manager;
}

texture_manager* get_global_texture_manager()
{
    return installed_manager;
}

} // namespace graphics
