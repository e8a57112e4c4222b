// printer::pagecontrol_document_painter: shows printable documents on screen,
// each page an image on a page of its own in a stacked widget (a page control
// without tabs), which a window pages through. It has no page header and no
// footer: a preview shows the parts only. The pages belong to the stacked
// widget and stay there when the painter goes.
#pragma once

#include "Main/printing/paged_document_painter.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

class QStackedWidget;

namespace printer {

// One preview page: the image painted on it.
class preview_page : public QWidget
{
public:
    preview_page(const QSize& size, int dpi, QWidget* parent);
    ~preview_page() override;
    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

class pagecontrol_document_painter : public paged_document_painter
{
public:
    pagecontrol_document_painter();
    ~pagecontrol_document_painter() override;

    // Takes the stacked widget's pages away and measures the page size on
    // its client area; the next page laid out is page 1. Not owned.
    void attach(QStackedWidget* pages);
    void new_page() override;
    // Lays every queued document out and ends the painting of the last page.
    void print_documents() override;

    int get_page_image_width() const { return m_image_width; }
    int get_page_image_height() const { return m_image_height; }

private:
    QStackedWidget* m_pages = nullptr;
    QPainter m_painter;
    int m_image_width = 0;
    int m_image_height = 0;
    int m_dpi = 96;
};

} // namespace printer
