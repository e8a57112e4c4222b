// The ray tracer's sources in the OpenGL views: the picking pass through the
// program's renderer (the 3D window's category mask, the renderer's colour-coded
// id image and its table of drawn primitives) and texture pixels read back from
// the textures of the shared OpenGL context.
#pragma once

#include "Main/views/rt_sources.h"

class opengl_renderer;
class scene_space;

namespace scene {

class gl_pick_pass : public views::rt_pick_pass
{
public:
    // Neither is owned.
    gl_pick_pass(opengl_renderer& renderer, scene_space& space) : m_renderer(&renderer), m_space(&space) {}
    ~gl_pick_pass() override;

    // Draws in the program's background context; without it both lists stay empty.
    void run(const camera& cam, const projector& proj, std::vector<primitives::basic_object*>& image,
             std::vector<primitives::basic_object*>& drawn) override;

private:
    opengl_renderer* m_renderer;
    scene_space* m_space;
};

class gl_texture_source : public views::rt_texture_source
{
public:
    ~gl_texture_source() override;
    // Level 0 as RGBA, row 0 first; no pixels for 0, for a name that is no
    // texture or without an OpenGL context.
    void read_texture(unsigned name, views::texture_data& out) override;
};

} // namespace scene
