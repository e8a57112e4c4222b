// The off-screen painter of printed drawings.
#include "Main/printing/offscreen_drawing_painter.h"

#include "Common/render/framebuffer.h"
#include "Common/render/gl_context.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/paint_drawing.h"
#include "Common/render/progress_indicator.h"
#include "Common/render/tile_picture.h"
#include "Main/printing/document_printer.h"
#include "Main/printing/page_record.h"
#include "Main/printing/pdf_pictures.h"
#include "modelbase/debug.h"
#include "modelbase/printer/drawing.h"
#include "platform/ui/user_interaction.h"

#include <QCoreApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QPointer>
#include <QTimer>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace printer {

namespace {

// The tiles of one drawing as steps of the job's progress: each asks whether
// the job goes on; the drawing is finished all the same.
class tile_steps final : public progress_indicator
{
public:
    explicit tile_steps(job_progress& job) : m_job(job) {}
    void set_range(int, int) override {}
    void set_step(int) override {}
    void step() override { m_stopped = !m_job.keep_going() || m_stopped; }
    bool stopped() const { return m_stopped; }

private:
    job_progress& m_job;
    bool m_stopped = false;
};

// The targets the last print job left, for the next job: a job of few
// drawings would otherwise make them anew (their memory cleared and faulted
// in). Freed when no job took them for a while, or forgotten when their
// context goes.
struct spare_targets
{
    canvas_drawing_painter_base::kept_targets targets;
    QPointer<QOpenGLContext> context;   // where they were made
    std::uint64_t generation = 0;       // of the last hand-over, for the idle timer
    QMetaObject::Connection context_end;
    // At the program's end the context is gone: no OpenGL call.
    ~spare_targets() { targets.abandon(); }
};

spare_targets& spare()
{
    static spare_targets s;
    return s;
}

void drop_spare(bool may_delete)
{
    spare_targets& s = spare();
    QObject::disconnect(s.context_end);
    if (!s.targets.empty()) {
        // The caller's context stays current.
        std::optional<glutil::context_keeper> kept;
        if (may_delete && s.context) {
            kept.emplace();
        }
        if (!kept || !glutil::make_background_context_current() || QOpenGLContext::currentContext() != s.context) {
            s.targets.abandon();
        }
        // The slots share the set-up's depth and stencil: they go first.
        s.targets.slot_targets.clear();
        s.targets.target.reset();
    }
    s.targets = {};
    s.context = nullptr;
}

// A picture laid as a printed drawing is laid (lossless, unsmoothed), its pixels to come.
void lay_later(QPainter& canvas, const QRect& target, page_record& record, std::shared_ptr<const QImage> picture)
{
    canvas.save();
    canvas.setRenderHint(QPainter::LosslessImageRendering, true);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    record.draw_later(canvas, target, std::move(picture));
    canvas.restore();
}

} // namespace

void offscreen_drawing_painter::free_spare_targets()
{
    drop_spare(true);
}

offscreen_drawing_painter::offscreen_drawing_painter()
    : m_tiles{drawing_tile_size, drawing_tile_size, drawing_tile_border}
{
    // Told here, once for the job, instead of once for every drawing.
    m_painter.set_show_failures(false);
}

offscreen_drawing_painter::~offscreen_drawing_painter() = default;

QRect drawing_image_rect(const QRect& target, int canvas_dpi)
{
    const double factor = static_cast<double>(drawing_image_dpi) / canvas_dpi;
    return QRect(0, 0, std::max(1, static_cast<int>(std::lround(target.width() * factor))),
                 std::max(1, static_cast<int>(std::lround(target.height() * factor))));
}

void offscreen_drawing_painter::begin_job()
{
    m_failures = 0;
    m_first_failure.clear();
    m_reused = 0;
    m_painted = 0;
    end_job();
    // The drawings' tiles are mostly of one size: one target serves them.
    m_painter.keep_target(true);
    m_take_spare = true;
}

void offscreen_drawing_painter::take_spare_targets(bool colour)
{
    m_take_spare = false;
    spare_targets& s = spare();
    if (s.targets.empty()) {
        return;
    }
    // A colour job drew its tiles about a sixth slower on targets taken
    // over (measured, the cause not found): it makes its own, as before.
    if (colour) {
        drop_spare(true);
        return;
    }
    const glutil::context_keeper kept;
    // Taken over only in the context they were made in, and current.
    if (s.context && glutil::make_background_context_current() && QOpenGLContext::currentContext() == s.context &&
        m_painter.adopt_targets(s.targets)) {
        QObject::disconnect(s.context_end);
        s.targets = {};
        s.context = nullptr;
    } else {
        drop_spare(true);
    }
}

void offscreen_drawing_painter::end_job()
{
    m_take_spare = false;
    // Pictures never filled belong to pages that were dropped with the job.
    m_later.clear();
    m_laid = 0;
    m_pictures.clear();
    m_picture_bytes = 0;
    m_painted_keys.clear();
    m_mesh_digests.clear();
    canvas_drawing_painter_base::kept_targets left = m_painter.hand_over_targets();
    m_painter.keep_target(false);
    if (left.empty()) {
        return;
    }
    drop_spare(true);
    spare_targets& s = spare();
    const glutil::context_keeper kept;
    QOpenGLContext* context =
        glutil::make_background_context_current() ? QOpenGLContext::currentContext() : nullptr;
    QCoreApplication* application = QCoreApplication::instance();
    if (!context || !application) {
        // Nothing would free them: they go now.
        s.targets = std::move(left);
        s.context = context;
        drop_spare(context != nullptr);
        return;
    }
    s.targets = std::move(left);
    s.context = context;
    // The context's end takes its objects with it (direct: before they are gone).
    s.context_end = QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed, context,
                                     [] { drop_spare(false); }, Qt::DirectConnection);
    const std::uint64_t generation = ++s.generation;
    QTimer::singleShot(std::chrono::seconds(spare_target_seconds), application, [generation] {
        if (spare().generation == generation) {
            drop_spare(true);
        }
    });
}

const QImage* offscreen_drawing_painter::kept(const util::digest::value& key)
{
    for (auto it = m_pictures.begin(); it != m_pictures.end(); ++it) {
        if (it->key == key) {
            kept_picture found = std::move(*it);
            m_pictures.erase(it);
            m_pictures.push_back(std::move(found));
            return &m_pictures.back().picture;
        }
    }
    return nullptr;
}

void offscreen_drawing_painter::keep(const util::digest::value& key, const QImage& picture)
{
    const std::size_t bytes = static_cast<std::size_t>(picture.sizeInBytes());
    if (bytes > m_picture_memory) {
        return;
    }
    while (!m_pictures.empty() && m_picture_bytes + bytes > m_picture_memory) {
        m_picture_bytes -= static_cast<std::size_t>(m_pictures.front().picture.sizeInBytes());
        m_pictures.pop_front();
    }
    m_pictures.push_back({key, picture});
    m_picture_bytes += bytes;
}

void offscreen_drawing_painter::paint_drawing(const drawing& d, QPainter& canvas, const QRect& target, bool rotated,
                                              bool colour, int line_width_increment)
{
    if (d.get_primitives().empty()) {
        return;
    }
    if (m_take_spare) {
        take_spare_targets(colour);
    }
    bool painted = false;
    std::optional<tile_steps> steps;
    if (m_progress) {
        steps.emplace(*m_progress);
    }
    progress_indicator* tiles_done = steps ? &*steps : nullptr;
    // The picture's key and its tiles walk the same primitives.
    const opengl_renderer::transformation_memo transformations(get_renderer());
    const QPaintDevice* device = canvas.device();
    const int canvas_dpi = device ? std::max(device->logicalDpiX(), device->logicalDpiY()) : 0;
    if (canvas_dpi > drawing_image_dpi && target.width() > 0 && target.height() > 0) {
        // A printer's resolution would make the drawing's pixels too many and its
        // one-pixel edges too thin to read: it is painted at the drawing
        // resolution and laid on the page as one image, kept lossless so that
        // its black edges stay sharp.
        const QRect area = drawing_image_rect(target, canvas_dpi);
        const auto lay = [&](const QImage& picture) {
            canvas.save();
            canvas.setRenderHint(QPainter::LosslessImageRendering, true);
            canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
            canvas.drawImage(target, picture);
            canvas.restore();
        };
        const std::optional<util::digest::value> key = drawing_picture_key(
            d, area.width(), area.height(), rotated, colour, line_width_increment, m_tiles, &m_mesh_digests);
        const auto lay_painted = [&](const QImage& image) {
            if (image.isNull()) {
                return;
            }
            const QImage laid = handed_over(image);
            lay(laid);
            ++m_painted;
            if (!(steps && steps->stopped())) {
                remember(key, image, laid);
            }
        };
        // A drawing laid again from a picture made before: counted, and a step of the job.
        const auto count_reused = [&] {
            ++m_reused;
            if (steps) {
                steps->step();
                if (steps->stopped()) {
                    throw print_cancelled();
                }
            }
        };
        if (key) {
            auto* record = dynamic_cast<page_record*>(canvas.device());
            const auto waiting = std::find_if(m_later.begin(), m_later.end(), [&](const later_picture& p) {
                return p.key == key && would_keep(p);
            });
            if (record && waiting != m_later.end()) {
                // The same picture object as the one laid before, filled with it.
                lay_later(canvas, target, *record, waiting->picture);
                count_reused();
                return;
            }
            if (const QImage* seen = kept(*key)) {
                // The same picture object: the printer's document holds its pixels once.
                lay(*seen);
                count_reused();
                return;
            }
        }
        // A drawing of black lines on white (every drawing in black and
        // white) goes as one bit a pixel: the same pixels, far fewer bytes;
        // a colour drawing is gathered in 32 bits, and goes as one bit a
        // pixel all the same where it holds black and white alone.
        const laid_later later =
            paint_later(d, canvas, target, area, rotated, colour, line_width_increment, key, tiles_done);
        if (later == laid_later::not_here) {
            // Its tiles go through the slots the pictures laid before still hold.
            fill_pictures();
            tile_picture picture(area.width(), area.height(), colour);
            painted = ::paint_drawing(m_painter, d, picture, area.width(), area.height(), rotated, colour,
                                      line_width_increment, tiles_done, m_tiles);
            if (painted) {
                lay_painted(picture.result());
            }
        } else {
            painted = later == laid_later::laid;
        }
    } else {
        fill_pictures();
        painted = ::paint_drawing(m_painter, d, canvas, target, rotated, colour, line_width_increment, tiles_done,
                                  m_tiles);
    }
    if (steps && steps->stopped()) {
        throw print_cancelled();
    }

    if (painted) {
        return;
    }
    get_debug().log(DEBUG_ERROR, "The drawing \"" + d.get_title() + "\" was not painted: " + m_painter.last_error());
    if (m_failures++ == 0) {
        m_first_failure = m_painter.last_error();
    }
    if (m_failures == 1 && m_tell) {
        platform::ui::tell(platform::ui::current_user_interaction(), "Error",
                           "Drawings cannot be painted: " + m_first_failure, platform::ui::icon::error);
    }
}

bool offscreen_drawing_painter::would_keep(const later_picture& later) const
{
    // A drawing in black and white comes as one bit a pixel, one in colour in 32 bits.
    const std::size_t row =
        later.colour ? std::size_t(later.width) * 4 : (std::size_t(later.width) + 31) / 32 * 4;
    return row * std::size_t(later.height) <= m_picture_memory && (!later.colour || later.again);
}

QImage offscreen_drawing_painter::handed_over(const QImage& picture)
{
    if (!m_pdf_pictures) {
        return picture;
    }
    QImage stand_in = m_pdf_pictures->stand_in(picture);
    return stand_in.isNull() ? picture : stand_in;
}

void offscreen_drawing_painter::remember(const std::optional<util::digest::value>& key, const QImage& image,
                                         const QImage& laid)
{
    if (!key || image.isNull()) {
        return;
    }
    const bool again = std::find(m_painted_keys.begin(), m_painted_keys.end(), *key) != m_painted_keys.end();
    if (image.format() == QImage::Format_Mono || again) {
        keep(*key, laid);
    } else {
        m_painted_keys.push_back(*key);
    }
}

offscreen_drawing_painter::laid_later offscreen_drawing_painter::paint_later(
    const drawing& d, QPainter& canvas, const QRect& target, const QRect& area, bool rotated, bool colour,
    int line_width_increment, const std::optional<util::digest::value>& key, progress_indicator* tiles_done)
{
    auto* record = dynamic_cast<page_record*>(canvas.device());
    const int count = tile_count(area.width(), area.height(), m_tiles.width, m_tiles.height);
    if (!record || count <= 0 || count > canvas_drawing_painter_base::target_slots) {
        return laid_later::not_here;
    }
    const tile_grid grid = plan_tiles(area.width(), area.height(), m_tiles.width, m_tiles.height);
    const tile_params set_up{grid.tile_width, grid.tile_height, m_tiles.border, m_tiles.culled};
    // A set-up that makes the targets anew would lose the tiles still in them.
    if (!m_painter.keeps_slots_for(set_up)) {
        fill_pictures();
    }
    // The slots the pictures laid before still hold, the first laid going first when too few are free.
    std::vector<int> tile_slots;
    for (;;) {
        std::vector<bool> used(canvas_drawing_painter_base::target_slots, false);
        for (const later_picture& p : m_later) {
            for (const slot_tile& t : p.tiles) {
                used[static_cast<std::size_t>(t.slot)] = true;
            }
        }
        tile_slots.clear();
        for (int k = 0; k < canvas_drawing_painter_base::target_slots && static_cast<int>(tile_slots.size()) < count;
             ++k) {
            if (!used[static_cast<std::size_t>(k)]) {
                tile_slots.push_back(k);
            }
        }
        if (static_cast<int>(tile_slots.size()) == count || m_later.empty()) {
            break;
        }
        fill_first();
    }
    later_picture later;
    const bool set = ::draw_drawing_into_slots(m_painter, d, area.width(), area.height(), rotated, colour,
                                               line_width_increment, tiles_done, m_tiles, tile_slots, later.tiles);
    if (!set) {
        return laid_later::failed;
    }
    if (static_cast<int>(later.tiles.size()) != count) {
        // A slot's target could not be made: painted the other way.
        return laid_later::not_here;
    }
    later.picture = std::make_shared<QImage>();
    later.key = key;
    later.width = area.width();
    later.height = area.height();
    later.target_width = grid.tile_width + 2 * m_tiles.border;
    later.target_height = grid.tile_height + 2 * m_tiles.border;
    later.colour = colour;
    later.number = m_laid++;
    // Whether a picture of its key was painted before in the job, as remember asks at a painting.
    if (key) {
        later.again = std::find(m_painted_keys.begin(), m_painted_keys.end(), *key) != m_painted_keys.end();
        if (!later.again) {
            m_painted_keys.push_back(*key);
        }
    }
    lay_later(canvas, target, *record, later.picture);
    m_later.push_back(std::move(later));
    ++m_painted;
    return laid_later::laid;
}

void offscreen_drawing_painter::fill_first()
{
    if (m_later.empty()) {
        return;
    }
    later_picture later = std::move(m_later.front());
    m_later.pop_front();
    const glutil::context_keeper kept;
    tile_picture picture(later.width, later.height, later.colour);
    for (const slot_tile& t : later.tiles) {
        if (!t.drawn) {
            continue;
        }
        if (m_painter.read_slot(t.slot, later.target_width, later.target_height)) {
            picture.take(m_painter, t.x, t.y, t.width, t.height, m_tiles.border, m_tiles.border);
        } else {
            get_debug().log(DEBUG_ERROR, "A drawing's tile could not be read from its target slot " +
                                             std::to_string(t.slot) + ": it is left white");
        }
    }
    m_painter.release();
    const QImage filled = picture.result();
    *later.picture = handed_over(filled);
    if (later.key && !filled.isNull() && (filled.format() == QImage::Format_Mono || later.again)) {
        keep(*later.key, *later.picture);
    }
}

void offscreen_drawing_painter::fill_pictures(std::uint64_t before)
{
    while (!m_later.empty() && m_later.front().number < before) {
        fill_first();
    }
}

} // namespace printer
