// The off-screen painter of printed drawings.
#include "Main/printing/offscreen_drawing_painter.h"

#include "Common/render/paint_drawing.h"
#include "Common/render/progress_indicator.h"
#include "Main/printing/document_printer.h"
#include "modelbase/debug.h"
#include "modelbase/printer/drawing.h"
#include "platform/ui/user_interaction.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <cmath>

namespace printer {

namespace {

// The picture as one bit a pixel (white 1, black 0), when every pixel is
// black or white; a null image otherwise. A printer's document takes such a
// picture in a twenty-fourth of the bytes, the same pixels.
QImage two_tone(const QImage& picture)
{
    if (picture.format() != QImage::Format_RGB32) {
        return {};
    }
    const int w = picture.width();
    const int h = picture.height();
    QImage bits(w, h, QImage::Format_Mono);
    if (bits.isNull()) {
        return {};
    }
    bits.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* out = bits.scanLine(y);
        for (int x0 = 0; x0 < w; x0 += 8) {
            uchar byte = 0;
            const int end = std::min(w, x0 + 8);
            for (int x = x0; x < end; ++x) {
                const QRgb p = row[x] & 0xFFFFFFu;
                if (p == 0xFFFFFFu) {
                    byte |= static_cast<uchar>(0x80u >> (x - x0));
                } else if (p != 0u) {
                    return {};
                }
            }
            out[x0 / 8] = byte;
        }
    }
    return bits;
}

// The tiles of one drawing as steps of the job's progress: each asks whether
// the job goes on; the drawing is finished all the same.
class tile_steps : public progress_indicator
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

} // namespace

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
}

void offscreen_drawing_painter::paint_drawing(const drawing& d, QPainter& canvas, const QRect& target, bool rotated,
                                              bool colour, int line_width_increment)
{
    if (d.get_primitives().empty()) {
        return;
    }
    bool painted = false;
    std::optional<tile_steps> steps;
    if (m_progress) {
        steps.emplace(*m_progress);
    }
    progress_indicator* tiles_done = steps ? &*steps : nullptr;
    const QPaintDevice* device = canvas.device();
    const int canvas_dpi = device ? std::max(device->logicalDpiX(), device->logicalDpiY()) : 0;
    if (canvas_dpi > drawing_image_dpi && target.width() > 0 && target.height() > 0) {
        // A printer's resolution would make the drawing's pixels too many and its
        // one-pixel edges too thin to read: it is painted at the drawing
        // resolution and laid on the page as one image, kept lossless so that
        // its black edges stay sharp.
        const QRect area = drawing_image_rect(target, canvas_dpi);
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter on_image(&image);
            painted = ::paint_drawing(m_painter, d, on_image, area, rotated, colour, line_width_increment, tiles_done,
                                      m_tiles);
        }
        if (painted) {
            canvas.save();
            canvas.setRenderHint(QPainter::LosslessImageRendering, true);
            canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
            // A drawing of black lines on white (every drawing in black and
            // white) goes as one bit a pixel: the same pixels, far fewer bytes.
            const QImage bits = two_tone(image);
            canvas.drawImage(target, bits.isNull() ? image : bits);
            canvas.restore();
        }
    } else {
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

} // namespace printer
