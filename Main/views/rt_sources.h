// What the ray tracer asks of the views around it: the picking pass that tells
// which primitives the view draws (and which one is in front at each pixel),
// and the pixels of textures by their names. The OpenGL views answer from the
// renderer's colour-coded picking pass and the texture manager; the scene pick
// pass answers without OpenGL.
#pragma once

#include "Main/views/rt_types.h"

#include <vector>

class camera;
class projector;

namespace primitives {
class basic_object;
}

namespace views {

class scene_space;

class rt_pick_pass
{
public:
    virtual ~rt_pick_pass();
    // For the camera and the projector (its viewport is the image): the
    // primitives the pass draws, in drawing order, and when the pass makes a
    // picture the primitive in front at each pixel (index row × width +
    // column, row 0 the bottom row, null where nothing is drawn). An empty
    // picture means none: every primary ray is then traced through the scene.
    virtual void run(const camera& cam, const projector& proj, std::vector<primitives::basic_object*>& image,
                     std::vector<primitives::basic_object*>& drawn) = 0;
};

// The primitives of the scene walk (the 3D window's category mask) without a
// picture.
class scene_pick_pass : public rt_pick_pass
{
public:
    explicit scene_pick_pass(const scene_space& space, unsigned mask);
    ~scene_pick_pass() override;
    void run(const camera& cam, const projector& proj, std::vector<primitives::basic_object*>& image,
             std::vector<primitives::basic_object*>& drawn) override;

private:
    const scene_space& m_space;
    unsigned m_mask;
};

class rt_texture_source
{
public:
    virtual ~rt_texture_source();
    // Level 0 of the texture of that name; no pixels (width or height 0) for
    // a name without a picture.
    virtual void read_texture(unsigned name, texture_data& out) = 0;
};

} // namespace views
