// printer::page_record: a paint device that keeps what is painted on it as a
// list of paint commands (state changes, rectangles, lines, points, polygons,
// ellipses, paths, images and texts), with the size and resolution of the
// device it stands for, so that the commands can be painted later on that
// device by another thread (replay). Texts are kept as their words, position
// and font and laid out again on the device they are replayed on, which lays
// them out alike at the same resolution; pixmaps are kept as images.
//
// printer::page_replayer: paints the batches of commands handed to it, in the
// order they came, with a painter on one worker thread, while the thread that
// hands them over goes on (the PDF engine compresses its images on the thread
// that paints). A new-page command starts the printer's next page.
#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRegion>
#include <QTransform>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

class QPrinter;

namespace printer {

namespace record {

// The painter's state as it was handed to the device; only the fields named in `dirty` are set.
struct state_change
{
    QPaintEngine::DirtyFlags dirty;
    QPen pen;
    QBrush brush;
    QPointF brush_origin;
    QFont font;
    QBrush background;
    Qt::BGMode background_mode = Qt::TransparentMode;
    QTransform transform;
    Qt::ClipOperation clip_operation = Qt::NoClip;
    QRegion clip_region;
    QPainterPath clip_path;
    bool clip_enabled = false;
    QPainter::RenderHints hints;
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    qreal opacity = 1.0;
};
struct rects
{
    std::vector<QRectF> items;
};
struct lines
{
    std::vector<QLineF> items;
};
struct points
{
    std::vector<QPointF> items;
};
struct polygon
{
    std::vector<QPointF> items;
    QPaintEngine::PolygonDrawMode mode = QPaintEngine::OddEvenMode;
};
struct ellipse
{
    QRectF rect;
};
struct path
{
    QPainterPath shape;
};
struct image
{
    QRectF target;
    QImage picture;
    QRectF source;
    Qt::ImageConversionFlags flags;
    // A picture whose pixels came after it was laid (page_record::draw_later):
    // painted in place of `picture`, `source` a share of it (0..1 each way).
    std::shared_ptr<const QImage> later;
};
struct text
{
    QPointF baseline; // the start of the text's base line
    QString words;
    QFont font; // without underline, overline and strike-out: the painter draws those as lines of their own
};
struct new_page
{
};

using command = std::variant<state_change, rects, lines, points, polygon, ellipse, path, image, text, new_page>;
using commands = std::vector<command>;

// Paints the commands with the painter, whose device answers its next page for a new-page
// command; false when a new page could not be started.
bool replay(const commands& list, QPainter& painter, QPrinter* pages);

} // namespace record

class page_record : public QPaintDevice
{
public:
    // Takes the size and resolution of `model` (not kept).
    explicit page_record(const QPaintDevice& model);
    ~page_record() override;
    page_record(const page_record&) = delete;
    page_record& operator=(const page_record&) = delete;

    QPaintEngine* paintEngine() const override;
    // The commands painted since the last take; the record goes on empty.
    record::commands take();
    void add_new_page();
    std::size_t size() const;
    // Lays a picture whose pixels are not there yet (a drawing the
    // rasteriser is still busy with) on the record, as painter.drawImage(
    // target, picture) lays one with the painter's state: its pixels are
    // taken when the commands are replayed, so they must be filled before
    // the commands are handed to another thread. The painter paints on this
    // record. A null picture when replayed paints nothing.
    void draw_later(QPainter& painter, const QRectF& target, std::shared_ptr<const QImage> picture);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class engine;
    std::unique_ptr<engine> m_engine;
    int m_width;
    int m_height;
    int m_width_mm;
    int m_height_mm;
    int m_dpi_x;
    int m_dpi_y;
    int m_physical_dpi_x;
    int m_physical_dpi_y;
    int m_depth;
    int m_colours;
};

class page_replayer
{
public:
    // The painter is active on the printer; both are used on the worker from
    // now on, and the painter is ended there (its fonts belong to the worker).
    page_replayer(QPainter& painter, QPrinter* pages);
    // Cancels what is left.
    ~page_replayer();
    page_replayer(const page_replayer&) = delete;
    page_replayer& operator=(const page_replayer&) = delete;

    // Hands a batch over; waits while two batches are still waiting, so that
    // a job's pages are not all held at once.
    void post(record::commands batch);
    // Waits until every batch is painted and the painter ended; false when a
    // page could not be started, painting failed or the painter's end failed.
    bool finish();
    // Drops the batches not begun, waits for the one being painted and ends the painter.
    void cancel();
    // Why painting failed (empty when it did not).
    std::string failure() const;

private:
    void run();

    QPainter& m_painter;
    QPrinter* m_pages;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<record::commands> m_waiting;
    bool m_closing = false;
    bool m_ended = false;
    bool m_end_succeeded = false;
    bool m_failed = false;
    std::string m_failure;
    std::thread m_worker;
};

} // namespace printer
