// Preview pages as images in a stacked widget.
#include "Main/printing/pagecontrol_document_painter.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QStackedWidget>

#include <cmath>

namespace printer {

namespace {

int screen_dpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
    return dpi > 0 ? dpi : 96;
}

} // namespace

preview_page::preview_page(const QSize& size, int dpi, QWidget* parent)
    : QWidget(parent), m_image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32)
{
    const int per_metre = static_cast<int>(std::lround(dpi / 0.0254));
    m_image.setDotsPerMeterX(per_metre);
    m_image.setDotsPerMeterY(per_metre);
    m_image.fill(Qt::white);
    setFixedSize(m_image.size());
}

preview_page::~preview_page() = default;

void preview_page::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.drawImage(event->rect(), m_image, event->rect());
}

pagecontrol_document_painter::pagecontrol_document_painter() = default;

pagecontrol_document_painter::~pagecontrol_document_painter()
{
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

void pagecontrol_document_painter::attach(QStackedWidget* pages)
{
    if (m_painter.isActive()) {
        m_painter.end();
    }
    m_pages = pages;
    if (!pages) {
        return;
    }
    while (QWidget* page = pages->widget(0)) {
        pages->removeWidget(page);
        delete page;
    }
    const QSize area = pages->contentsRect().size();
    m_image_width = std::max(1, area.width());
    m_image_height = std::max(1, area.height());
    m_dpi = screen_dpi();
    forget_pages();
    m_discarded_height = 0;
    m_content_bottom = 0;
    m_cursor_y = 0;
}

void pagecontrol_document_painter::new_page()
{
    if (!m_pages) {
        return;
    }
    m_discarded_height += m_content_bottom - m_cursor_y;
    if (m_painter.isActive()) {
        m_painter.end();
    }
    auto* page = new preview_page(QSize(m_image_width, m_image_height), m_dpi, m_pages);
    m_pages->addWidget(page);
    m_painter.begin(&page->image());
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    set_canvas(&m_painter);
    set_horizontal_margins(0.1);
    set_vertical_margins(0.1);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setFont(get_font(0));
    start_content_page();
    if (m_page_started) {
        m_page_started();
    }
    mark_page_started();
}

void pagecontrol_document_painter::print_documents()
{
    paged_document_painter::print_documents();
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

} // namespace printer
