// printer::drawing_image_painter: the program's writer of drawing images.
// Each drawing is laid out alone on a white image of the page's size, from
// the top left of its content, with the scale and turning rules of printed
// drawings (the fixed scale carried from drawing to drawing within a save),
// its primitives painted off screen in black and white with pens widened by
// one pixel and its overlays on top, without a title; the image is written
// as a JPEG file through a temporary file in the same folder.
#pragma once

#include "Main/printing/drawing_file_saver.h"
#include "Main/printing/paged_document_painter.h"

#include <QImage>
#include <QPainter>

namespace printer {

class drawing_image_painter : public paged_document_painter, public page_image_writer
{
public:
    drawing_image_painter();
    ~drawing_image_painter() override;

    void begin_images(int scale_step) override;
    // Throws (nothing written) for a size below one pixel, a drawing whose
    // primitives could not be painted, or a file that cannot be written.
    void write_page(const page_image& page, const drawing& d) override;

    // Lines and tables are not saved.
    void write_line(const regular_line&) override {}
    void write_table_line(const table_line&) override {}
    void write_table(const table&) override {}
    // The content rectangle of the image, the cursor at its top left.
    void new_page() override;

    // The image of the last drawing written.
    const QImage& last_image() const { return m_image; }

private:
    QImage m_image;
    QPainter m_painter;
    double m_horizontal_margin = 0.0;
    double m_vertical_margin = 0.0;
};

// The image as JPEG bytes (Qt's writer, its standard quality); throws when it cannot be encoded.
std::string encode_jpeg(const QImage& image);

} // namespace printer
