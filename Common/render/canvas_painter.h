// The off-screen OpenGL target of the drawing painters: a framebuffer object
// of one bordered tile in the program's background context, its clear colour,
// the copy of a tile onto a canvas and the release. Painters of pictures and
// prints derive from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QPainter;

namespace glutil {
class framebuffer;
}

// A tile's width, height and border, in pixels, and whether a tile draws
// only the meshes that come near it (the same pixels; off for comparisons).
struct tile_params
{
    int width = 0;
    int height = 0;
    int border = 0;
    bool culled = true;
};

class canvas_drawing_painter_base
{
public:
    // No target yet; the framebuffer flag off; clear colour white.
    canvas_drawing_painter_base();
    virtual ~canvas_drawing_painter_base();
    canvas_drawing_painter_base(const canvas_drawing_painter_base&) = delete;
    canvas_drawing_painter_base& operator=(const canvas_drawing_painter_base&) = delete;

    // The flag of rendering through a framebuffer object with a second colour
    // attachment, where a post processor sums render passes.
    void set_use_framebuffer(bool on) { m_use_framebuffer = on; }
    bool use_framebuffer() const { return m_use_framebuffer; }
    // Components 0..1.
    void set_clear_color(float red, float green, float blue);
    const float* get_clear_color() const { return m_clear_color; }

    // Makes the background context current and a target of (width + 2
    // border) x (height + 2 border) pixels, bound for drawing. On failure the
    // error is logged, kept (last_error) and, unless the painter was told not
    // to (a job that reports once for all its pictures), shown in a message
    // box captioned "Error", and false is returned.
    // A target kept from an earlier set-up (keep_target) of the same size is
    // bound again; while the painter keeps its target, a kept target at
    // least as large serves, its bottom left (width + 2 border) x (height +
    // 2 border) pixels the tile's (the viewport set to them), and a target
    // made anew is as large as the one it follows in either direction.
    bool Setup(const tile_params& tile);
    // While the painter keeps its target: makes the target of slot `slot` (0
    // is the set-up's) the painter's, made or grown at its first use to serve
    // the set-up's size, and binds it with its viewport, so that the tiles of
    // a drawing, each drawn into a slot of its own, are waited for and read
    // once all are drawn (the rasteriser finishes one while the next is
    // sent). False, the target before still the painter's, when the painter
    // is not set up or does not keep its target, the slot lies beyond
    // target_slots, or its target cannot be made (the failure logged).
    bool use_slot(int slot);
    static constexpr int target_slots = 24;
    // While the painter keeps its target and is not set up: makes the target
    // of slot `slot` the one that read_pixels, copy_tile and write_tile read,
    // as a set-up of a (width + 2 border) x (height + 2 border) target had it
    // when the slot's tile was drawn (`target_width` x `target_height`, what
    // target_width and target_height said then), so that tiles drawn for an
    // earlier drawing are read after others were drawn. False (nothing
    // changed) when the slot has no target or it is smaller than that.
    bool read_slot(int slot, int target_width, int target_height);
    // Whether a set-up for the tile keeps every slot's target as it is: the
    // painter keeps its target, the set-up's target is at least as large and
    // of the attachments asked. A set-up that does not may make the targets
    // anew, and the tiles still in them are lost.
    bool keeps_slots_for(const tile_params& tile) const;
    // The width and height of the set-up's target, in pixels (0 before one).
    int target_width() const { return m_width; }
    int target_height() const { return m_height; }
    // Clears the set-up's target (its pixels alone, where a larger kept
    // target serves) to the clear colour, its depth and its stencil; the
    // scissor test is off afterwards.
    void clear_target();
    void set_show_failures(bool on) { m_show_failures = on; }
    // The reason of the last failed set-up; empty while none failed.
    const std::string& last_error() const { return m_last_error; }
    bool is_set_up() const { return m_bound && m_target != nullptr; }
    // Makes the background context current and binds the target again (with
    // its viewport); false before a set-up.
    bool make_current();
    glutil::framebuffer* get_framebuffer() const { return m_target.get(); }

    // Copies width x height pixels of the target, from (x offset, y offset)
    // counted from its top left corner, onto the canvas at (x, y). On a
    // canvas that paints a 32-bit image as it is (no transform, clip or
    // opacity) the opaque pixels are written into the image's rows, the same
    // pixels as the painter's drawing gives.
    void copy_tile(QPainter& canvas, int x, int y, int width, int height, int x_offset, int y_offset) const;
    // The byte order of the pixels read: that of Qt's 32-bit images (blue,
    // green, red, alpha in memory), or the target's own (red, green, blue,
    // alpha), which is read without a conversion of each pixel (opaque black
    // and white are the same in both).
    enum class pixel_order
    {
        bgra,
        rgba,
    };
    // The width x height pixels of the target from (x offset, y offset),
    // counted from its top left corner, as 32-bit pixels in the order asked,
    // row 0 the bottom row; they stay until the next read. Null without a
    // target or where the rectangle does not lie in it.
    const std::uint32_t* read_pixels(int x_offset, int y_offset, int width, int height,
                                     pixel_order order = pixel_order::bgra) const;
    // Pixels as read_pixels gives them written into the rows of a 32-bit
    // image without alpha at (x, y), as copy_tile writes an opaque tile;
    // false (nothing written) where they do not fit in the image or one of
    // them is not opaque.
    static bool write_pixels(QImage& image, int x, int y, int width, int height, const std::uint32_t* pixels);

    // Frees the target and binds what was bound before; safe at any time.
    // While the painter keeps its target, it is only unbound.
    void release();
    // Whether release keeps the target for the next set-up that it serves (a
    // job that paints many drawings, in many tile sizes and in no order,
    // makes it once and grows it at most a few times); turned off, a target
    // that is not set up is freed.
    void keep_target(bool on);

    // The targets a painter kept (the set-up's and its slots'), handed from
    // one painter to another: a print job's to the next job's, so that a job
    // of few drawings does not make them anew. The slots, which share the
    // set-up's depth and stencil, go before it.
    struct kept_targets
    {
        std::unique_ptr<glutil::framebuffer> target;
        std::vector<std::unique_ptr<glutil::framebuffer>> slot_targets;
        int attachments = 0;
        bool empty() const { return !target; }
        // Forgets the targets' OpenGL objects without deleting them (their context is gone).
        void abandon();
    };
    // While the painter keeps its target and is not set up: its targets, which
    // it holds no more; none otherwise.
    kept_targets hand_over_targets();
    // Takes the targets another painter handed over, while this one keeps its
    // target, holds none and is not set up; false (the targets left to the
    // caller) otherwise.
    bool adopt_targets(kept_targets& targets);

private:
    // The copy straight into the image's rows; false (nothing written) where
    // the tile does not fit in the image or holds a pixel that is not opaque.
    bool write_tile(QImage& image, int x, int y, int width, int height, int x_offset, int y_offset) const;

    // Binds the target and sets the viewport to the set-up's pixels.
    void bind_target();

    // Makes or grows the target to serve the set-up's size; throws gl_error.
    void ready_target();
    // Makes the slot's target the painter's, the one before going to its slot.
    void switch_slot(int slot);

    std::unique_ptr<glutil::framebuffer> m_target;
    // The targets of the other slots while the painter keeps its target; the
    // entry of the painter's own slot is empty.
    std::vector<std::unique_ptr<glutil::framebuffer>> m_slots;
    int m_slot = 0;
    int m_target_attachments = 0;
    int m_width = 0;  // of the set-up's target, in the framebuffer's bottom left
    int m_height = 0;
    bool m_bound = false;
    bool m_keep_target = false;
    // A tile's pixels on their way: grown as needed, never cleared (every
    // pixel a read asks for is written by it).
    mutable std::unique_ptr<std::uint32_t[]> m_pixels;
    mutable std::size_t m_pixel_capacity = 0;
    bool m_use_framebuffer = false;
    bool m_show_failures = true;
    std::string m_last_error;
    float m_clear_color[3] = {1.0f, 1.0f, 1.0f};
    int m_former_viewport[4] = {0, 0, 0, 0};
    int m_former_framebuffer = 0;
};
