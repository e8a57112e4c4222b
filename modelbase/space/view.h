// zel::view: a camera of the design's views (the plan and front cameras of
// the object space, the perspective and quick-save views) with the zoom
// factor the view keeps beside the camera data.
#pragma once

#include "graphics/camera.h"

namespace zel {

class translation_repository;

class view : public camera
{
public:
    explicit view(translation_repository* repository = nullptr);

    translation_repository* get_repository() const { return m_repository; }
    double get_zoom_factor() const { return m_zoom_factor; }
    void set_zoom_factor(double zoom) { m_zoom_factor = zoom; }
    // Position, direction, up vector and scene rotation of the camera; the zoom stays.
    void set_camera(const camera& c);

private:
    translation_repository* m_repository;
    double m_zoom_factor = 1.0;
};

} // namespace zel
