// The scene pick pass and the key functions of the ray tracer's sources.
#include "Main/views/rt_sources.h"

#include "Main/views/scene_walk.h"

namespace views {

rt_pick_pass::~rt_pick_pass() = default;
rt_texture_source::~rt_texture_source() = default;

scene_pick_pass::scene_pick_pass(const scene_space& space, unsigned mask) : m_space(space), m_mask(mask) {}

scene_pick_pass::~scene_pick_pass() = default;

void scene_pick_pass::run(const camera&, const projector&, std::vector<primitives::basic_object*>& image,
                          std::vector<primitives::basic_object*>& drawn)
{
    image.clear();
    drawn.clear();
    collect_drawn_primitives(m_space, m_mask, drawn);
}

} // namespace views
