// printer::offscreen_drawing_painter: the program's painter of a drawing's
// scene primitives on printed pages, previews and drawing images. It renders
// the drawing off screen in tiles (paint_drawing) and copies them onto the
// canvas. One serves one job: when the off-screen target cannot be set up,
// the drawing gets no primitives (its overlays and title still print), the
// failure is logged every time and told to the user once, and it is counted.
// On a printer or a PDF file the drawing is painted at 300 dpi and laid on
// the page as one lossless image; a drawing whose picture is that of one
// painted before in the job (a copy of a product seen alike) lays that
// picture again, and the printer's document holds it once.
#pragma once

#include "Common/render/canvas_painter.h"
#include "Common/render/paint_drawing.h"
#include "Common/render/paint_orthographic_view.h"
#include "Main/printing/paged_document_painter.h"

#include "util/digest.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QRect;
class progress_indicator;

namespace printer {

class job_progress;
class pdf_pictures;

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

    // A new job: nothing told or counted yet, no picture kept; the
    // off-screen target is kept from one drawing to the next of its size,
    // and its first drawing in black and white takes over the targets the
    // last job left (a colour drawing first: they are freed).
    void begin_job();
    // The job ended: the pictures kept for it go; its targets are left for
    // the next job (of any painter) and freed when no job took them for
    // spare_target_seconds.
    void end_job();
    static constexpr int spare_target_seconds = 30;
    // The targets the last job left freed now (tests; where the OpenGL context goes).
    static void free_spare_targets();
    // The framebuffer of the painter's set-up (tests): null while it holds none.
    const glutil::framebuffer* target() const { return m_painter.get_framebuffer(); }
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
    // Pictures laid again instead of painted in this job, and those painted (tests).
    int pictures_reused() const { return m_reused; }
    int pictures_painted() const { return m_painted; }
    // At most this many bytes of pictures are kept for a job, the least
    // recently laid going first (128 MB by default). A picture of one bit a
    // pixel is kept when painted; a 32-bit picture (24 times the bytes) once
    // its drawing comes a second time, so that a job without repeats keeps none.
    void set_picture_memory(std::size_t bytes) { m_picture_memory = bytes; }

    // On a page record (a paper job's pages) a drawing's tiles are drawn into
    // target slots of their own and its picture is laid on the record before
    // they are read (page_record::draw_later), so that the rasteriser
    // finishes them while the next parts are laid out and drawn; the tiles
    // are read when fill_pictures asks, when the slots run short, or before a
    // set-up that would make the slots' targets anew. pictures_laid counts
    // the pictures laid so far in the job (a mark); fill_pictures fills
    // those laid before the mark (every one by default), in their order, so
    // that the record's commands up to there can go to another thread.
    std::uint64_t pictures_laid() const { return m_laid; }
    void fill_pictures(std::uint64_t before = std::numeric_limits<std::uint64_t>::max());
    // Pictures laid and not yet filled (tests).
    std::size_t pictures_to_fill() const { return m_later.size(); }
    // A job to a PDF file hands its 32-bit pictures over (not owned; null:
    // none): each is laid as its stand-in, and the job puts the pictures
    // into the file at its end (pdf_pictures::write_into).
    void set_pdf_pictures(pdf_pictures* pictures) { m_pdf_pictures = pictures; }

private:
    // A drawing's picture laid before its tiles were read.
    struct later_picture
    {
        std::shared_ptr<QImage> picture;
        std::optional<util::digest::value> key;
        std::vector<slot_tile> tiles;
        int width = 0;
        int height = 0;
        int target_width = 0; // of the set-up the tiles were drawn in
        int target_height = 0;
        bool colour = false;
        bool again = false;       // a picture of its key was painted before it in the job
        std::uint64_t number = 0; // counted by m_laid
    };
    enum class laid_later
    {
        not_here, // painted the other way
        laid,
        failed,
    };
    laid_later paint_later(const drawing& d, QPainter& canvas, const QRect& target, const QRect& area, bool rotated,
                           bool colour, int line_width_increment, const std::optional<util::digest::value>& key,
                           progress_indicator* tiles_done);
    void fill_first();
    // Whether the picture, once filled, is to be kept (as remember keeps a
    // painted one): only then is it laid again, before it is filled, for a
    // drawing of its key.
    bool would_keep(const later_picture& later) const;
    // What a painted picture leaves for the job's next drawings of its key:
    // the picture laid for it (itself or its stand-in), as the picture's own kind decides.
    void remember(const std::optional<util::digest::value>& key, const QImage& image, const QImage& laid);
    // The picture to lay for a painted one: its stand-in where the job hands it over, else itself.
    QImage handed_over(const QImage& picture);

    struct kept_picture
    {
        util::digest::value key;
        QImage picture;
    };
    // The picture kept under the key, now the most recently laid; null when none is.
    const QImage* kept(const util::digest::value& key);
    void keep(const util::digest::value& key, const QImage& picture);
    void take_spare_targets(bool colour);

    canvas_drawing_painter_base m_painter;
    tile_params m_tiles;
    bool m_tell = true;
    bool m_take_spare = false; // the job's first drawing is to come
    job_progress* m_progress = nullptr;
    pdf_pictures* m_pdf_pictures = nullptr;
    int m_failures = 0;
    std::string m_first_failure;
    std::deque<kept_picture> m_pictures; // the most recently laid last
    std::vector<util::digest::value> m_painted_keys; // the 32-bit pictures painted and not kept
    mesh_digests m_mesh_digests; // of the face sets the job's pictures drew
    std::size_t m_picture_bytes = 0;
    std::size_t m_picture_memory = std::size_t(128) << 20;
    int m_reused = 0;
    int m_painted = 0;
    std::deque<later_picture> m_later; // laid, not yet filled; the first laid first
    std::uint64_t m_laid = 0;
};

} // namespace printer
