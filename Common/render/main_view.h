// The main view's picture: the object space drawn in one pass in colour mode
// (or the shader colour mode) through the view's camera and projector, then
// the overlays, each under its switch: place-box frames, wall measures of the
// plan and the front view, rulers, guide lines, the front-camera marker and
// the design assistants' icons. The main window's panel and the perspective
// dialog's panel draw with it; it draws into whatever framebuffer is bound.
#pragma once

#include "Common/render/overlay_context.h"

#include <cstdint>

class camera;
class opengl_renderer;
class projector;
class scene_assistant_icon;
class scene_space;

namespace glutil {

class kept_scene_picture;
struct textured_eye;

// Category masks of the main views.
inline constexpr std::uint32_t perspective_view_mask = 2;
inline constexpr std::uint32_t top_view_mask = 22;
inline constexpr std::uint32_t front_view_mask = 38;

// The mask of a view: 2, plus 4 and 16 for the space's top camera, plus 4 and
// 32 for its front camera.
std::uint32_t view_category_mask(const camera& cam, const scene_space& space);

class main_view
{
public:
    // Neither pointer may be null; they are not owned.
    main_view(const camera* cam, const projector* proj);

    void set_camera(const camera* cam);
    void set_projector(const projector* proj);
    const camera* get_camera() const { return m_camera; }
    const projector* get_projector() const { return m_projector; }

    void set_category_mask(std::uint32_t mask) { m_category_mask = mask; }
    std::uint32_t get_category_mask() const { return m_category_mask; }
    void set_rulers(bool on) { m_rulers = on; }
    void set_guides(bool on) { m_guides = on; }
    void set_camera_marker(bool on) { m_camera_marker = on; }
    bool get_camera_marker() const { return m_camera_marker; }
    void set_measures(bool on) { m_measures = on; }
    void set_bounding_boxes(bool on) { m_bounding_boxes = on; }
    bool get_bounding_boxes() const { return m_bounding_boxes; }
    void set_assistant_icons(bool on) { m_assistant_icons = on; }
    bool get_assistant_icons() const { return m_assistant_icons; }
    void set_ruler_size(int pixels) { m_ruler_size = pixels; }
    int get_ruler_size() const { return m_ruler_size; }
    // The "ShadersOnly" setting (off when "DisableHWA" is on) and the
    // application's hide-ghosts flag, handed to the renderer on every render.
    void set_shaders_only(bool on) { m_shaders_only = on; }
    bool get_shaders_only() const { return m_shaders_only; }
    void set_hide_ghosts(bool on) { m_hide_ghosts = on; }

    void set_fonts(const overlay_fonts& fonts) { m_fonts = fonts; }
    const overlay_fonts& get_fonts() const { return m_fonts; }

    // The picture of a panel of the size; the renderer's mode and options are
    // set first. Draws nothing without a space. With a kept picture, a scene
    // whose key is that of the kept one is copied from it instead of drawn,
    // and another is drawn (and kept when drawn twice alike); the overlays
    // are drawn each time.
    void render(opengl_renderer& renderer, scene_space* space, int width, int height, const textured_eye& eye,
                kept_scene_picture* kept = nullptr);
    // Whether a picture of the space draws the front view's measures: the
    // measures switched on, an orthographic projector and the space's front
    // camera (the room page's floor plan stage switches them off). The
    // scripted runs' "frontmeasures" step reads the measures only then.
    bool draws_front_measures(const scene_space& space) const;
    // The assistant icon under the panel point, or null.
    scene_assistant_icon* pick_assistant_icon(const scene_space* space, int x, int y, int width, int height) const;

private:
    std::uint32_t m_category_mask = 0xFFFF;
    bool m_rulers = false;
    bool m_guides = false;
    bool m_camera_marker = false;
    bool m_measures = true;
    bool m_bounding_boxes = false;
    bool m_assistant_icons = false;
    const camera* m_camera;
    const projector* m_projector;
    int m_ruler_size = 20;
    overlay_fonts m_fonts;
    bool m_shaders_only = false;
    bool m_hide_ghosts = false;
};

} // namespace glutil
