// Multipass lighting drawn into a window's framebuffer: the passes are summed
// by the accumulation post processor in an off-screen framebuffer with two
// colour attachments (window framebuffers have no accumulation buffer), and
// the sum is copied into the window's framebuffer.
#pragma once

#include <memory>

class camera;
class projector;
class render_mode;
class scene_space;

namespace glutil {
class framebuffer;
}

namespace views {

class multipass_view
{
public:
    multipass_view();
    ~multipass_view();
    multipass_view(const multipass_view&) = delete;
    multipass_view& operator=(const multipass_view&) = delete;

    // Renders the space (category mask 10, layers respected) in the mode with
    // the renderer's multipass lighting on a cleared background, and copies
    // width x height pixels into the framebuffer `target`. Needs the target's
    // context current; false when no off-screen framebuffer could be made
    // (then nothing is drawn). The renderer's mode and post processor are
    // the same afterwards.
    bool render(unsigned target, int width, int height, scene_space& space, const camera& cam,
                const projector& proj, render_mode& mode, const float clear[3]);
    // Frees the off-screen framebuffer (its context current).
    void release();

private:
    std::unique_ptr<glutil::framebuffer> m_buffer;
};

} // namespace views
