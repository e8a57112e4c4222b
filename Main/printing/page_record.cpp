// Paint commands kept for a later painting on another thread.
#include "Main/printing/page_record.h"

#include <QPrinter>
#include <QTextItem>

#include <exception>
#include <utility>

namespace printer {

namespace {

// A copy sharing nothing with the painter's own: Qt fills a font's and a
// path's caches when they are used, which two threads must not do at once on
// shared data.
QFont own_font(const QFont& font)
{
    QFont copy = font;
    copy.setUnderline(!font.underline()); // a change detaches the copy (and drops its font engines)
    copy.setUnderline(font.underline());
    return copy;
}

QPainterPath own_path(const QPainterPath& shape)
{
    QPainterPath copy;
    copy.setFillRule(shape.fillRule());
    copy.addPath(shape);
    return copy;
}

QFont undecorated(const QFont& font)
{
    QFont copy = own_font(font);
    copy.setUnderline(false);
    copy.setOverline(false);
    copy.setStrikeOut(false);
    return copy;
}

void replay_state(const record::state_change& s, QPainter& painter)
{
    const QPaintEngine::DirtyFlags dirty = s.dirty;
    if (dirty & QPaintEngine::DirtyTransform) {
        painter.setTransform(s.transform);
    }
    if (dirty & QPaintEngine::DirtyPen) {
        painter.setPen(s.pen);
    }
    if (dirty & QPaintEngine::DirtyBrush) {
        painter.setBrush(s.brush);
    }
    if (dirty & QPaintEngine::DirtyBrushOrigin) {
        painter.setBrushOrigin(s.brush_origin);
    }
    if (dirty & QPaintEngine::DirtyFont) {
        painter.setFont(s.font);
    }
    if (dirty & QPaintEngine::DirtyBackground) {
        painter.setBackground(s.background);
    }
    if (dirty & QPaintEngine::DirtyBackgroundMode) {
        painter.setBackgroundMode(s.background_mode);
    }
    if (dirty & QPaintEngine::DirtyHints) {
        painter.setRenderHints(~s.hints, false);
        painter.setRenderHints(s.hints, true);
    }
    if (dirty & QPaintEngine::DirtyCompositionMode) {
        painter.setCompositionMode(s.composition);
    }
    if (dirty & QPaintEngine::DirtyOpacity) {
        painter.setOpacity(s.opacity);
    }
    if (dirty & QPaintEngine::DirtyClipRegion) {
        painter.setClipRegion(s.clip_region, s.clip_operation);
    }
    if (dirty & QPaintEngine::DirtyClipPath) {
        painter.setClipPath(s.clip_path, s.clip_operation);
    }
    if (dirty & QPaintEngine::DirtyClipEnabled) {
        painter.setClipping(s.clip_enabled);
    }
}

struct command_painter
{
    QPainter& painter;
    QPrinter* pages;
    bool pages_started = true;

    void operator()(const record::state_change& s) const { replay_state(s, painter); }
    void operator()(const record::rects& r) const
    {
        painter.drawRects(r.items.data(), static_cast<int>(r.items.size()));
    }
    void operator()(const record::lines& l) const
    {
        painter.drawLines(l.items.data(), static_cast<int>(l.items.size()));
    }
    void operator()(const record::points& p) const
    {
        painter.drawPoints(p.items.data(), static_cast<int>(p.items.size()));
    }
    void operator()(const record::polygon& p) const
    {
        const int n = static_cast<int>(p.items.size());
        switch (p.mode) {
        case QPaintEngine::PolylineMode:
            painter.drawPolyline(p.items.data(), n);
            break;
        case QPaintEngine::ConvexMode:
            painter.drawConvexPolygon(p.items.data(), n);
            break;
        case QPaintEngine::WindingMode:
            painter.drawPolygon(p.items.data(), n, Qt::WindingFill);
            break;
        case QPaintEngine::OddEvenMode:
            painter.drawPolygon(p.items.data(), n, Qt::OddEvenFill);
            break;
        }
    }
    void operator()(const record::ellipse& e) const { painter.drawEllipse(e.rect); }
    void operator()(const record::path& p) const { painter.drawPath(p.shape); }
    void operator()(const record::image& i) const
    {
        if (!i.later) {
            painter.drawImage(i.target, i.picture, i.source, i.flags);
            return;
        }
        const QImage& picture = *i.later;
        if (picture.isNull()) {
            return;
        }
        const double w = picture.width();
        const double h = picture.height();
        painter.drawImage(i.target, picture,
                          QRectF(i.source.x() * w, i.source.y() * h, i.source.width() * w, i.source.height() * h),
                          i.flags);
    }
    void operator()(const record::text& t) const
    {
        const QFont font = painter.font();
        const Qt::BGMode mode = painter.backgroundMode();
        // The painter filled an opaque background and drew the decorations when it was recorded.
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.setFont(t.font);
        painter.drawText(t.baseline, t.words);
        painter.setFont(font);
        painter.setBackgroundMode(mode);
    }
    void operator()(const record::new_page&)
    {
        if (pages && !pages->newPage()) {
            pages_started = false;
        }
    }
};

} // namespace

bool record::replay(const commands& list, QPainter& painter, QPrinter* pages)
{
    command_painter paint{painter, pages};
    for (const command& c : list) {
        std::visit(paint, c);
    }
    return paint.pages_started;
}

class page_record::engine : public QPaintEngine
{
public:
    engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        record::state_change s;
        s.dirty = state.state();
        if (s.dirty & DirtyPen) {
            s.pen = state.pen();
        }
        if (s.dirty & DirtyBrush) {
            s.brush = state.brush();
        }
        if (s.dirty & DirtyBrushOrigin) {
            s.brush_origin = state.brushOrigin();
        }
        if (s.dirty & DirtyFont) {
            s.font = own_font(state.font());
        }
        if (s.dirty & DirtyBackground) {
            s.background = state.backgroundBrush();
        }
        if (s.dirty & DirtyBackgroundMode) {
            s.background_mode = state.backgroundMode();
        }
        if (s.dirty & DirtyTransform) {
            s.transform = state.transform();
        }
        if (s.dirty & (DirtyClipRegion | DirtyClipPath)) {
            s.clip_operation = state.clipOperation();
        }
        if (s.dirty & DirtyClipRegion) {
            s.clip_region = state.clipRegion();
        }
        if (s.dirty & DirtyClipPath) {
            s.clip_path = own_path(state.clipPath());
        }
        if (s.dirty & DirtyClipEnabled) {
            s.clip_enabled = state.isClipEnabled();
        }
        if (s.dirty & DirtyHints) {
            s.hints = state.renderHints();
        }
        if (s.dirty & DirtyCompositionMode) {
            s.composition = state.compositionMode();
        }
        if (s.dirty & DirtyOpacity) {
            s.opacity = state.opacity();
        }
        list.emplace_back(std::move(s));
    }

    void drawRects(const QRectF* r, int count) override
    {
        list.emplace_back(record::rects{std::vector<QRectF>(r, r + count)});
    }
    void drawLines(const QLineF* l, int count) override
    {
        list.emplace_back(record::lines{std::vector<QLineF>(l, l + count)});
    }
    void drawPoints(const QPointF* p, int count) override
    {
        list.emplace_back(record::points{std::vector<QPointF>(p, p + count)});
    }
    void drawPolygon(const QPointF* p, int count, PolygonDrawMode mode) override
    {
        list.emplace_back(record::polygon{std::vector<QPointF>(p, p + count), mode});
    }
    void drawEllipse(const QRectF& r) override { list.emplace_back(record::ellipse{r}); }
    void drawPath(const QPainterPath& shape) override { list.emplace_back(record::path{own_path(shape)}); }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        list.emplace_back(record::image{r, pm.toImage(), sr, Qt::AutoColor, nullptr});
    }
    void drawImage(const QRectF& r, const QImage& picture, const QRectF& sr, Qt::ImageConversionFlags flags) override
    {
        if (later && picture.cacheKey() == later_key) {
            // The stand-in of draw_later: the picture to come, the source as shares of it.
            const double w = picture.width();
            const double h = picture.height();
            list.emplace_back(record::image{r, QImage(),
                                            QRectF(sr.x() / w, sr.y() / h, sr.width() / w, sr.height() / h),
                                            flags, std::move(later)});
            later.reset();
            return;
        }
        list.emplace_back(record::image{r, picture, sr, flags, nullptr});
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        list.emplace_back(record::text{p, item.text(), undecorated(item.font())});
    }

    record::commands list;
    // The picture draw_later lays, while its stand-in (of that key) goes through the painter.
    std::shared_ptr<const QImage> later;
    qint64 later_key = 0;
};

page_record::page_record(const QPaintDevice& model)
    : m_engine(std::make_unique<engine>()), m_width(model.width()), m_height(model.height()),
      m_width_mm(model.widthMM()), m_height_mm(model.heightMM()), m_dpi_x(model.logicalDpiX()),
      m_dpi_y(model.logicalDpiY()), m_physical_dpi_x(model.physicalDpiX()), m_physical_dpi_y(model.physicalDpiY()),
      m_depth(model.depth()), m_colours(model.colorCount())
{
}

page_record::~page_record() = default;

QPaintEngine* page_record::paintEngine() const
{
    return m_engine.get();
}

record::commands page_record::take()
{
    return std::exchange(m_engine->list, {});
}

void page_record::draw_later(QPainter& painter, const QRectF& target, std::shared_ptr<const QImage> picture)
{
    // A stand-in of its own, told apart by its key, goes through the painter
    // so that the painter's state reaches the record before it.
    QImage stand_in(1, 1, QImage::Format_Mono);
    stand_in.fill(1);
    m_engine->later = std::move(picture);
    m_engine->later_key = stand_in.cacheKey();
    painter.drawImage(target, stand_in);
    if (m_engine->later) {
        // The painter did not hand it on (a target without area): nothing is laid.
        m_engine->later.reset();
    }
}

void page_record::add_new_page()
{
    m_engine->list.emplace_back(record::new_page{});
}

std::size_t page_record::size() const
{
    return m_engine->list.size();
}

int page_record::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_width;
    case PdmHeight:
        return m_height;
    case PdmWidthMM:
        return m_width_mm;
    case PdmHeightMM:
        return m_height_mm;
    case PdmNumColors:
        return m_colours;
    case PdmDepth:
        return m_depth;
    case PdmDpiX:
        return m_dpi_x;
    case PdmDpiY:
        return m_dpi_y;
    case PdmPhysicalDpiX:
        return m_physical_dpi_x;
    case PdmPhysicalDpiY:
        return m_physical_dpi_y;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}

page_replayer::page_replayer(QPainter& painter, QPrinter* pages)
    : m_painter(painter), m_pages(pages), m_worker([this] { run(); })
{
}

page_replayer::~page_replayer()
{
    cancel();
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void page_replayer::post(record::commands batch)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waiting.size() < 2 || m_closing; });
    if (m_failed || m_closing) {
        return;
    }
    m_waiting.push_back(std::move(batch));
    m_changed.notify_all();
}

bool page_replayer::finish()
{
    std::unique_lock lock(m_mutex);
    m_closing = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_ended; });
    return !m_failed && m_end_succeeded;
}

void page_replayer::cancel()
{
    std::unique_lock lock(m_mutex);
    m_waiting.clear();
    m_closing = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_ended; });
}

std::string page_replayer::failure() const
{
    const std::lock_guard lock(m_mutex);
    return m_failure;
}

void page_replayer::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_closing || !m_waiting.empty(); });
        if (m_waiting.empty()) {
            break;
        }
        record::commands batch = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_changed.notify_all();
        lock.unlock();
        std::string failed;
        try {
            if (!record::replay(batch, m_painter, m_pages)) {
                failed = "a new page could not be started";
            }
        } catch (const std::exception& e) {
            failed = e.what();
        }
        batch.clear(); // the pictures are let go on the worker
        lock.lock();
        if (!failed.empty() && !m_failed) {
            m_failed = true;
            m_failure = failed;
            m_waiting.clear();
        }
    }
    lock.unlock();
    // The painter ends here: the engine's fonts belong to this thread's font cache, which goes with the thread.
    const bool ended = !m_painter.isActive() || m_painter.end();
    lock.lock();
    m_end_succeeded = ended;
    m_ended = true;
    m_changed.notify_all();
}

} // namespace printer
