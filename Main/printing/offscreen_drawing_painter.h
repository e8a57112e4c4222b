// printer::offscreen_drawing_painter: the program's painter of a drawing's
// scene primitives on printed pages, previews and drawing images. It renders
// the drawing off screen in tiles (paint_drawing) and copies them onto the
// canvas. One serves one job: when the off-screen target cannot be set up,
// the drawing gets no primitives (its overlays and title still print), the
// failure is logged every time and told to the user once, and it is counted.
// On a printer or a PDF file the drawing is painted at 300 dpi and laid on
// the page as one lossless image.
#pragma once

#include "Common/render/canvas_painter.h"
#include "Main/printing/paged_document_painter.h"

#include <string>

class QRect;

namespace printer {

class job_progress;

// On a canvas finer than this many dots per inch (a printer, a PDF file) a
// drawing is painted at this resolution and laid on the canvas as one
// lossless image: its one-pixel edges stay readable, and its pixels few.
inline constexpr int drawing_image_dpi = 300;
// The image rectangle (at the origin) of a canvas target at canvas_dpi: its
// size at the drawing resolution, rounded, at least one pixel each way.
QRect drawing_image_rect(const QRect& target, int canvas_dpi);

class offscreen_drawing_painter : public drawing_primitive_painter
{
public:
    offscreen_drawing_painter();
    ~offscreen_drawing_painter() override;

    // A drawing without primitives paints nothing (no off-screen target is made).
    void paint_drawing(const drawing& d, QPainter& canvas, const QRect& target, bool rotated, bool colour,
                       int line_width_increment) override;

    // A new job: nothing told or counted yet.
    void begin_job();
    // Drawings of the job whose primitives could not be painted, and why the first could not.
    int failures() const { return m_failures; }
    const std::string& first_failure() const { return m_first_failure; }
    // The tiles of the off-screen target (1000 x 1000, border 5 by default).
    void set_tile_layout(const tile_params& tiles) { m_tiles = tiles; }
    // Off: failures are logged and counted only (a job that reports them itself).
    void set_tell_failures(bool on) { m_tell = on; }
    // Asked after every tile whether to go on (not owned; null: none); a stop
    // throws print_cancelled once the drawing's target is released.
    void set_progress(job_progress* progress) { m_progress = progress; }

private:
    canvas_drawing_painter_base m_painter;
    tile_params m_tiles;
    bool m_tell = true;
    job_progress* m_progress = nullptr;
    int m_failures = 0;
    std::string m_first_failure;
};

} // namespace printer
