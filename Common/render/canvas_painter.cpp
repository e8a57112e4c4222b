// The drawing painters' off-screen target.
#include "Common/render/canvas_painter.h"

#include "Common/render/framebuffer.h"
#include "Common/render/gl_caps.h"
#include "Common/render/gl_context.h"
#include "Common/render/gl_error.h"
#include "Common/render/gl_headers.h"
#include "Common/render/image_readback.h"

#include "graphics/bitmap.h"
#include "modelbase/debug.h"
#include "platform/ui/user_interaction.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

// The image the canvas paints as it is: a 32-bit image without alpha, no
// transform, clip, opacity or composition but drawing over; null otherwise.
QImage* plain_image_of(QPainter& canvas)
{
    QPaintDevice* device = canvas.device();
    // The device type has to be known before the cast to QImage below.
    if (!canvas.isActive() || !device || device->devType() != QInternal::Image) {
        return nullptr;
    }
    auto* image = static_cast<QImage*>(device);
    // Each of these settings would make the painter place or blend pixels differently from a plain
    // memory copy, so any one of them sends copy_tile to drawImage.
    if (image->format() != QImage::Format_RGB32 || image->devicePixelRatio() != 1.0 ||
        !canvas.worldTransform().isIdentity() || canvas.hasClipping() || canvas.opacity() != 1.0 ||
        canvas.compositionMode() != QPainter::CompositionMode_SourceOver) {
        return nullptr;
    }
    return image;
}

} // namespace

canvas_drawing_painter_base::canvas_drawing_painter_base() = default;

canvas_drawing_painter_base::~canvas_drawing_painter_base()
{
    // With the flag off, release() destroys the targets instead of keeping them for a next job.
    m_keep_target = false;
    release();
}

void canvas_drawing_painter_base::set_clear_color(float red, float green, float blue)
{
    m_clear_color[0] = red;
    m_clear_color[1] = green;
    m_clear_color[2] = blue;
}

bool canvas_drawing_painter_base::Setup(const tile_params& tile)
{
    // Comes before the state is saved below: releasing restores the former framebuffer and
    // viewport, so a second Setup in a row does not record the painter's own target as the one to
    // return to.
    release();
    try {
        // The background context: the painter's framebuffer belongs to the
        // context it was made in, and a view painting meanwhile changes the current one.
        if (!glutil::make_background_context_current()) {
            ZEL_THROW_GL("canvas_drawing_painter_base::Setup: no OpenGL context can be made current");
        }
        // A run that never showed a view (printing from the command line) has
        // not loaded the OpenGL entry points yet.
        if (!glutil::init_glew()) {
            ZEL_THROW_GL("canvas_drawing_painter_base::Setup: the OpenGL entry points cannot be loaded");
        }
        glGetIntegerv(GL_VIEWPORT, m_former_viewport);
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_former_framebuffer);
        // The set-up always works in slot 0; another slot may still be active after read_slot().
        switch_slot(0);
        const int attachments = m_use_framebuffer ? 2 : 1;
        // Targets made with another number of attachments cannot be reused, whatever their size,
        // so all slots go and ready_target() makes a new one.
        if (m_target_attachments != attachments) {
            m_slots.clear(); // before the set-up's target, whose depth they share
            m_target.reset();
            m_target_attachments = attachments;
        }
        // The border lies on both sides: a tile 256 wide with a border of 2 needs 260 pixels.
        m_width = tile.width + 2 * tile.border;
        m_height = tile.height + 2 * tile.border;
        ready_target();
        bind_target();
        m_bound = true;
        return true;
    } catch (const glutil::gl_error& e) {
        // A gl_error is reported by the return value, m_last_error and the log, with a message box
        // just when m_show_failures is set. Exceptions of other types pass through to the caller.
        m_target.reset();
        m_bound = false;
        m_last_error = e.what();
        get_debug().log(e);
        if (m_show_failures) {
            platform::ui::current_user_interaction().show_message(
                {"Error", e.what(), platform::ui::buttons::ok, platform::ui::icon::error, std::nullopt});
        }
        return false;
    }
}

void canvas_drawing_painter_base::ready_target()
{
    // A job's drawings come in many tile sizes: while the target is kept,
    // one at least as large serves them all.
    if (m_target && (m_keep_target ? m_target->width() >= m_width && m_target->height() >= m_height
                                   : m_target->width() == m_width && m_target->height() == m_height)) {
        return;
    }
    // The grown target serves whatever the one before it served.
    const bool grow = m_keep_target && m_target;
    // Growing takes the larger of each side separately: a kept 512 x 512 target asked for 600 x
    // 400 becomes 600 x 512.
    const int width = grow ? std::max(m_width, m_target->width()) : m_width;
    const int height = grow ? std::max(m_height, m_target->height()) : m_height;
    // The other slots' targets share the set-up's depth and stencil (the
    // tiles are drawn one after the other, each clearing them first).
    const glutil::framebuffer* depth_of = m_slot > 0 && !m_slots.empty() ? m_slots.front().get() : nullptr;
    if (m_slot == 0) {
        // Those sharing the set-up's target's go before it.
        for (auto& t : m_slots) {
            t.reset();
        }
    }
    // The old target goes before the new one is made, so the two do not take up memory together.
    // If the construction throws, the active slot is left without a target.
    m_target.reset();
    // A depth buffer smaller than the new target could not cover it, so then nothing is shared.
    if (depth_of && (depth_of->width() < width || depth_of->height() < height)) {
        depth_of = nullptr;
    }
    m_target = std::make_unique<glutil::framebuffer>(width, height, m_target_attachments, depth_of);
}

// Keeps the rule that the active slot's target is in m_target, with a null entry in m_slots, while
// the other slots' targets are in m_slots. Going from slot 0 to slot 2 grows the vector to three
// entries, parks the target in entry 0 and takes out entry 2, which may be null. No OpenGL call is
// made, so binding is left to the caller.
void canvas_drawing_painter_base::switch_slot(int slot)
{
    if (slot == m_slot) {
        return;
    }
    if (m_slots.size() <= static_cast<std::size_t>(std::max(slot, m_slot))) {
        m_slots.resize(static_cast<std::size_t>(std::max(slot, m_slot)) + 1);
    }
    m_slots[static_cast<std::size_t>(m_slot)] = std::move(m_target);
    m_target = std::move(m_slots[static_cast<std::size_t>(slot)]);
    m_slot = slot;
}

// Usable between a successful Setup and release(), and just while targets are kept. The slot's
// target is made on first use, or grown, for the tile size of the last Setup.
bool canvas_drawing_painter_base::use_slot(int slot)
{
    if (!m_bound || !m_target || !m_keep_target || slot < 0 || slot >= target_slots ||
        !glutil::make_background_context_current()) {
        return false;
    }
    const int former = m_slot;
    switch_slot(slot);
    try {
        ready_target();
    } catch (const glutil::gl_error& e) {
        get_debug().log(e);
        // The failed slot is left and the former one bound again, so the caller can go on drawing
        // where it was.
        switch_slot(former);
        bind_target();
        return false;
    }
    bind_target();
    return true;
}

// The counterpart of use_slot() for after release(): it makes a kept slot the source for
// read_pixels() and copy_tile(). All checks come before the switch, so a refusal changes nothing.
bool canvas_drawing_painter_base::read_slot(int slot, int target_width, int target_height)
{
    if (m_bound || !m_keep_target || slot < 0 || slot >= target_slots || target_width <= 0 || target_height <= 0) {
        return false;
    }
    const std::size_t index = static_cast<std::size_t>(slot);
    const glutil::framebuffer* target =
        slot == m_slot ? m_target.get() : (index < m_slots.size() ? m_slots[index].get() : nullptr);
    if (!target || target->width() < target_width || target->height() < target_height) {
        return false;
    }
    switch_slot(slot);
    // Reading checks its ranges and flips its rows by these two values, so they must be the size
    // the slot was drawn in, not that of the possibly larger target.
    m_width = target_width;
    m_height = target_height;
    return true;
}

// Tells whether a Setup for this tile would find the slot 0 target good enough. If not, Setup
// makes that target anew and the contents of the other slots are lost. The attachments and border
// sums must stay the same as in Setup.
bool canvas_drawing_painter_base::keeps_slots_for(const tile_params& tile) const
{
    const glutil::framebuffer* own =
        m_slot == 0 ? m_target.get() : (m_slots.empty() ? nullptr : m_slots.front().get());
    return m_keep_target && own && m_target_attachments == (m_use_framebuffer ? 2 : 1) &&
           own->width() >= tile.width + 2 * tile.border && own->height() >= tile.height + 2 * tile.border;
}

// Makes the context and the target current again after other code has changed them; false unless a
// Setup is in effect.
bool canvas_drawing_painter_base::make_current()
{
    if (!m_bound || !m_target || !glutil::make_background_context_current()) {
        return false;
    }
    bind_target();
    return true;
}

void canvas_drawing_painter_base::bind_target()
{
    m_target->bind();
    // A kept target may be larger than the tile, which is then drawn in its bottom left corner:
    // 600 x 400 pixels of a 1024 x 1024 target, for instance.
    if (m_width != m_target->width() || m_height != m_target->height()) {
        glViewport(0, 0, m_width, m_height);
    }
}

void canvas_drawing_painter_base::clear_target()
{
    // Alpha 1 leaves the background opaque, which write_pixels() requires for its direct copy.
    glClearColor(m_clear_color[0], m_clear_color[1], m_clear_color[2], 1.0f);
    const bool part = m_target && (m_width != m_target->width() || m_height != m_target->height());
    if (part) {
        // glClear ignores the viewport but obeys the scissor box, so this limits the clearing to
        // the part in use.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, m_width, m_height);
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void canvas_drawing_painter_base::copy_tile(QPainter& canvas, int x, int y, int width, int height, int x_offset,
                                            int y_offset) const
{
    if (!m_target || !glutil::make_background_context_current()) {
        return;
    }
    // The direct copy is tried first. When it returns false it has written nothing, so the drawing
    // below still lays down the whole tile.
    if (QImage* image = plain_image_of(canvas); image && write_tile(*image, x, y, width, height, x_offset, y_offset)) {
        return;
    }
    graphics::bitmap pixels;
    m_target->read(pixels);
    // The set-up's target lies in the framebuffer's bottom left.
    const int below = m_target->height() - m_height;
    // Rows of the image count from the top while the tile sits at the bottom: a 600-row tile in a
    // 1024-row target starts at image row 424.
    canvas.drawImage(QPoint(x, y), glutil::to_image(pixels), QRect(x_offset, y_offset + below, width, height));
}

// Returns the rows bottom-up, although y_offset counts from the top of the tile. The buffer
// belongs to the painter and is used again, so the pointer holds until the next read or the end of
// the painter. Null means a range outside the tile, no target or no context.
const std::uint32_t* canvas_drawing_painter_base::read_pixels(int x_offset, int y_offset, int width, int height,
                                                              pixel_order order) const
{
    // Comparing with m_width - width instead of adding the offset to the width cannot overflow, as
    // both are known to be positive by then.
    if (!m_target || width <= 0 || height <= 0 || x_offset < 0 || y_offset < 0 || x_offset > m_width - width ||
        y_offset > m_height - height || !glutil::make_background_context_current()) {
        return nullptr;
    }
    const std::size_t count = std::size_t(width) * std::size_t(height);
    // The buffer grows but never shrinks, so a run of equal tiles allocates once. It is not
    // zeroed, because the read below fills the part in use.
    if (count > m_pixel_capacity) {
        m_pixels = std::make_unique_for_overwrite<std::uint32_t[]>(count);
        m_pixel_capacity = count;
    }
    auto* out = reinterpret_cast<unsigned char*>(m_pixels.get());
    // OpenGL counts rows from the bottom: with m_height = 600, y_offset = 100 and height = 200,
    // the lowest row to read is 300.
    const int y = m_height - y_offset - height;
    if (order == pixel_order::rgba) {
        m_target->read_rgba(x_offset, y, width, height, out);
    } else {
        m_target->read_bgra(x_offset, y, width, height, out);
    }
    return m_pixels.get();
}

bool canvas_drawing_painter_base::write_tile(QImage& image, int x, int y, int width, int height, int x_offset,
                                             int y_offset) const
{
    // A tile reaching over the image's edge is turned down before any pixels are read back;
    // copy_tile() then leaves the clipping to the painter.
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x > image.width() - width || y > image.height() - height) {
        return false;
    }
    const std::uint32_t* pixels = read_pixels(x_offset, y_offset, width, height);
    return pixels && write_pixels(image, x, y, width, height, pixels);
}

bool canvas_drawing_painter_base::write_pixels(QImage& image, int x, int y, int width, int height,
                                               const std::uint32_t* pixels)
{
    if (!pixels || image.format() != QImage::Format_RGB32 || width <= 0 || height <= 0 || x < 0 || y < 0 ||
        x > image.width() - width || y > image.height() - height) {
        return false;
    }
    // A pixel that is not opaque would be laid over what the canvas holds: the painter does that.
    const std::size_t count = std::size_t(width) * std::size_t(height);
    // The whole tile is checked before the first row is written, so a false result leaves the
    // image untouched.
    for (std::size_t i = 0; i < count; ++i) {
        if ((pixels[i] >> 24) != 0xFFu) {
            return false;
        }
    }
    const std::size_t row = std::size_t(width) * 4;
    for (int r = 0; r < height; ++r) {
        // The source runs bottom-up and the image top-down: for a height of 3, image row y takes
        // source row 2.
        std::memcpy(image.scanLine(y + r) + std::size_t(x) * 4, pixels + std::size_t(width) * std::size_t(height - 1 - r),
                    row);
    }
    return true;
}

void canvas_drawing_painter_base::release()
{
    // With nothing to free or restore, the current context is left alone.
    if (!m_target && m_slots.empty()) {
        m_bound = false;
        return;
    }
    const bool current = glutil::make_background_context_current();
    // The saved framebuffer and viewport belong to the background context, so they are put back
    // just when it is current and a Setup is in effect.
    if (current && m_bound && m_target) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_former_framebuffer));
        glViewport(m_former_viewport[0], m_former_viewport[1], m_former_viewport[2], m_former_viewport[3]);
    }
    m_bound = false;
    // Without its context the target cannot be bound again: it goes.
    if (!m_keep_target || !current) {
        // The other slots' targets before the set-up's, whose depth they share.
        switch_slot(0);
        m_slots.clear();
        m_target.reset();
    }
    // The set-up's target is the painter's again (get_framebuffer).
    switch_slot(0);
}

void canvas_drawing_painter_base::kept_targets::abandon()
{
    // Entries can be null: slots never used, and the place of slot 0, whose target is held in
    // target.
    for (auto& t : slot_targets) {
        if (t) {
            t->abandon();
        }
    }
    if (target) {
        target->abandon();
    }
}

canvas_drawing_painter_base::kept_targets canvas_drawing_painter_base::hand_over_targets()
{
    kept_targets out;
    // Nothing is given away while a Setup is in effect or when targets are not kept; the caller
    // then gets an empty result.
    if (!m_keep_target || m_bound || !m_target) {
        return out;
    }
    // Slot 0 must be active so that its target goes to out.target and the others stay in the
    // vector, the layout adopt_targets() takes over.
    switch_slot(0);
    out.target = std::move(m_target);
    out.slot_targets = std::move(m_slots);
    out.attachments = m_target_attachments;
    m_slots.clear();
    // 0 matches neither of the counts Setup uses, so the next Setup starts afresh.
    m_target_attachments = 0;
    return out;
}

bool canvas_drawing_painter_base::adopt_targets(kept_targets& targets)
{
    // Taken over just by a painter that keeps targets and has none of its own. On refusal they
    // stay with the caller.
    if (!m_keep_target || m_bound || m_target || !m_slots.empty() || targets.empty()) {
        return false;
    }
    m_slot = 0;
    m_target = std::move(targets.target);
    // The slots move together with the slot 0 target because they may share its depth.
    m_slots = std::move(targets.slot_targets);
    m_target_attachments = targets.attachments;
    targets = kept_targets{};
    return true;
}

void canvas_drawing_painter_base::keep_target(bool on)
{
    m_keep_target = on;
    // While a Setup is in effect the target is still being drawn to, so it stays; the next
    // release() destroys it because the flag is now off.
    if (!on && !m_bound && (m_target || !m_slots.empty())) {
        // The caller's context stays current.
        const glutil::context_keeper kept;
        release();
    }
}
