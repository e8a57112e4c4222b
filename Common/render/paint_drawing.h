// Painting a printable drawing (a camera, its scene primitives and its size)
// into a rectangle of any canvas: an orthographic view of the drawing's size,
// rendered off screen in tiles of 1000 pixels with a border of 5 that is
// rendered and not copied, on white, in colour or in black and white.
#pragma once

#include "Common/render/canvas_painter.h"
#include "Common/render/paint_orthographic_view.h"
#include "util/digest.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;
class QRect;
class indexedfaceset;
class progress_indicator;
class tile_picture;

namespace printer {
class drawing;
}

inline constexpr int drawing_tile_size = 1000;
inline constexpr int drawing_tile_border = 5;

// The drawing's width and height fill the rectangle. `rotated` turns the
// drawing by 90 degrees counter-clockwise (its width along the rectangle's
// height, its right pointing up); `colour` chooses the colour mode, else
// black and white with every pen widened by `line_width_increment` pixels.
// The near plane lies at the camera, the far plane at the drawing's depth.
// The OpenGL context current before is current again afterwards, and so is
// the renderer's render mode; the painter's target is released. A drawing
// without a finite positive width, height and depth paints nothing. The
// progress, when given, steps once per tile. False when the painter's
// target could not be set up (nothing painted).
bool paint_drawing(canvas_drawing_painter_base& painter, const printer::drawing& d, QPainter& canvas,
                   const QRect& rect, bool rotated, bool colour, int line_width_increment,
                   progress_indicator* progress = nullptr,
                   const tile_params& tiles = {drawing_tile_size, drawing_tile_size, drawing_tile_border});
// The same painting into a picture of the rectangle's size (tile_picture)
// instead of onto a canvas.
bool paint_drawing(canvas_drawing_painter_base& painter, const printer::drawing& d, tile_picture& picture,
                   int width, int height, bool rotated, bool colour, int line_width_increment,
                   progress_indicator* progress = nullptr,
                   const tile_params& tiles = {drawing_tile_size, drawing_tile_size, drawing_tile_border});

// The tiles of the picture that paint_drawing gives a tile_picture, each
// drawn into the painter's target slot given for it (`slots`, one a tile,
// tile_count of them) and left there unread, into `left`: the rasteriser
// finishes them while the caller goes on, and the caller takes them into a
// tile_picture later (read_slot, then tile_picture::take at each tile's
// place, its offsets the border), before a set-up that does not keep the
// slots (keeps_slots_for). False as paint_drawing, and when fewer slots
// were given than the picture has tiles (nothing drawn); `left` holds fewer
// tiles than the picture has when a slot's target could not be made.
bool draw_drawing_into_slots(canvas_drawing_painter_base& painter, const printer::drawing& d, int width, int height,
                             bool rotated, bool colour, int line_width_increment, progress_indicator* progress,
                             const tile_params& tiles, const std::vector<int>& tile_slots, std::vector<slot_tile>& left);

// A digest of all that paint_drawing's picture of the drawing at width x
// height pixels depends on: the size, the turn, the mode and the tiles, and
// every mesh its primitives draw, in order, with OpenGL's model-view matrix
// it is drawn under (the camera's view in it). Two drawings of the same
// digest paint the same pixels (copies of a product seen alike from where
// each stands). Empty for a drawing that paints nothing, and without an
// OpenGL context. Draws nothing; the OpenGL context current before is
// current again.
// The digests of face sets' arrays (add_arrays_to_digest) by face set and
// its revision: a face set that many pictures of a job draw is read once; one
// changed since (a new revision) is read again. Its flags and settings enter
// a key at every walk.
class mesh_digests
{
public:
    util::digest::value of(const indexedfaceset& faceset);
    void clear() { m_entries.clear(); }

private:
    struct entry
    {
        std::uint64_t revision = 0;
        util::digest::value value;
    };
    std::unordered_map<const indexedfaceset*, entry> m_entries;
};

// A digest of all that paint_drawing's picture of the drawing at width x
// height pixels depends on (as above); each face set's contents enter it
// through `digests` when given.
std::optional<util::digest::value> drawing_picture_key(const printer::drawing& d, int width, int height,
                                                       bool rotated, bool colour, int line_width_increment,
                                                       const tile_params& tiles = {drawing_tile_size,
                                                                                   drawing_tile_size,
                                                                                   drawing_tile_border},
                                                       mesh_digests* digests = nullptr);
