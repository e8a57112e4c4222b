// zel::view: a camera with a zoom factor.
#include "modelbase/space/view.h"

namespace zel {

view::view(translation_repository* repository) : m_repository(repository) {}

void view::set_camera(const camera& c)
{
    set_position(c.get_position());
    set_direction(c.get_direction());
    set_updir(c.get_updir());
    set_scene_rotation(c.get_scene_rotation());
}

} // namespace zel
