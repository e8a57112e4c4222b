// What every overlay of the main view draws with: the object space, the
// view's camera and projector, the three label fonts and the ruler size; the
// projection of world points to panel pixels; and the pixel projection that
// the 2D overlays set while they draw.
#pragma once

#include "Common/render/bitmap_font.h"

#include "graphics/vector3.h"

#include <string>

class camera;
class projector;
class scene_space;

namespace glutil {

// Labels drawn left to right, turned to read upwards, turned to read downwards.
struct overlay_fonts
{
    font_ptr horizontal;
    font_ptr upward;
    font_ptr downward;

    const font_ptr& by_orientation(int orientation) const;
};

struct overlay_context
{
    scene_space* space = nullptr;
    const camera* cam = nullptr;
    const projector* proj = nullptr;
    overlay_fonts fonts;
    int ruler_size = 20;

    // Panel pixels (x right, y down from the top left) of a world point.
    vector3<double> screen(const vector3<double>& world) const;
};

// The label of a measure: the length in whole millimetres, half a millimetre
// and more counting up ((length + 5) / 10 with integer division).
std::string measure_label(int length);

// The current viewport's width and height.
void viewport_size(int& width, int& height);

// For its lifetime: both matrices pushed, the projection glOrtho(0, width,
// height, 0, -1, 1) of the current viewport and an identity model-view.
class pixel_projection
{
public:
    pixel_projection();
    ~pixel_projection();
    pixel_projection(const pixel_projection&) = delete;
    pixel_projection& operator=(const pixel_projection&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    int m_width = 0;
    int m_height = 0;
};

// For its lifetime: depth test and face culling off, blending of the source
// alpha on, polygons filled, lines 1 pixel wide, the plan's fill offset on;
// afterwards blending and the offset off and the depth test on again (as the
// translucent overlays leave them).
class blended_overlay
{
public:
    blended_overlay();
    ~blended_overlay();
    blended_overlay(const blended_overlay&) = delete;
    blended_overlay& operator=(const blended_overlay&) = delete;
};

} // namespace glutil
