// Painting an object space seen through a perspective projector onto any
// canvas at any size (a printed page): the picture is rendered in tiles, each
// an off-centre part of the view's frustum with a border that is rendered and
// not copied, and each tile is copied to its place on the canvas.
#pragma once

class QPainter;
class QRect;
class camera;
class canvas_drawing_painter_base;
class perspective_projector;
class progress_indicator;
class render_mode;
class scene_space;

// The view's horizontal field of view spans the rectangle's width and the
// height follows at square pixels. Every tile is rendered with the renderer's
// scene walk (category mask 10, layers respected) in `mode`, stepping the
// progress once per tile. The renderer's multipass lighting is summed by the
// accumulation post processor when the painter draws through a framebuffer
// with a second colour texture, and drawn in one pass otherwise. The
// renderer's render mode is the same afterwards;
// the painter's target is released also when its set-up failed. A rectangle
// without area paints nothing.
void paint_perspective_view(canvas_drawing_painter_base& painter, scene_space& space, const camera& cam,
                            const perspective_projector& proj, QPainter& canvas, const QRect& rect,
                            int tile_size, int border, progress_indicator* progress, render_mode& mode);
