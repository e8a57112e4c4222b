// Drawing images: one drawing on one JPEG image.
#include "Main/printing/drawing_image_painter.h"

#include "Main/printing/offscreen_drawing_painter.h"
#include "modelbase/printer/drawing.h"
#include "platform/file/atomic_file.h"
#include "util/zel_exception.h"

#include <QBuffer>
#include <QByteArray>

namespace printer {

std::string encode_jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG")) {
        ZEL_THROW_MSG("The image cannot be encoded as JPEG");
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

drawing_image_painter::drawing_image_painter()
{
    set_color(false);
    set_extra_line_width(1);
    m_draw_titles = false;
    // A drawing that cannot be painted is not saved, and the save says so.
    own_drawing_painter().set_tell_failures(false);
}

drawing_image_painter::~drawing_image_painter()
{
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

void drawing_image_painter::begin_images(int scale_step)
{
    set_scale_step(scale_step);
    begin_drawings();
}

void drawing_image_painter::new_page()
{
    set_horizontal_margins(m_horizontal_margin);
    set_vertical_margins(m_vertical_margin);
    start_content_page();
    mark_page_started();
}

void drawing_image_painter::write_page(const page_image& page, const drawing& d)
{
    if (page.width < 1 || page.height < 1) {
        ZEL_THROW_MSG("An image of " + std::to_string(page.width) + " x " + std::to_string(page.height) +
                      " pixels cannot be made");
    }
    m_image = QImage(page.width, page.height, QImage::Format_RGB32);
    if (m_image.isNull()) {
        ZEL_THROW_MSG("No image of " + std::to_string(page.width) + " x " + std::to_string(page.height) +
                      " pixels can be made");
    }
    m_image.fill(Qt::white);
    m_horizontal_margin = page.horizontal_margin;
    m_vertical_margin = page.vertical_margin;
    const int failures_before = drawing_failures();
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    set_canvas(&m_painter);
    m_painter.setFont(get_font(0));
    new_page();
    try {
        write_drawing(d);
    } catch (...) {
        m_painter.end();
        throw;
    }
    m_painter.end();
    if (drawing_failures() > failures_before) {
        ZEL_THROW_MSG("Its geometry could not be painted: " + first_drawing_failure());
    }
    platform::write_file_atomically(page.file, encode_jpeg(m_image));
}

} // namespace printer
