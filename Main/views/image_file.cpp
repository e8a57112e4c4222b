// Ray-traced pictures as Qt images and as BMP, PNG or JPEG files.
#include "Main/views/image_file.h"

#include "Main/views/rt_types.h"

#include <QImage>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cctype>
#include <string>

namespace views {

namespace {

// The image format of the extension, or null.
const char* format_of(const std::filesystem::path& file)
{
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".bmp")
        return "BMP";
    if (ext == ".png")
        return "PNG";
    if (ext.empty() || ext == ".jpg" || ext == ".jpeg")
        return "JPEG";
    return nullptr;
}

} // namespace

namespace {

// Bytes blue, green, red, unused: the memory order of Format_RGB32, whose
// unused byte must be 0xFF (Qt copies it where it paints such an image onto
// one with alpha); the tracer leaves it 0.
void copy_opaque(const unsigned char* from, int pixels, uchar* to)
{
    auto* out = reinterpret_cast<QRgb*>(to);
    for (int x = 0; x < pixels; ++x, from += 4)
        out[x] = qRgb(from[2], from[1], from[0]);
}

} // namespace

QImage to_qimage(const rt_image& image)
{
    QImage copy(image.width(), image.height(), QImage::Format_RGB32);
    copy_scan_lines(image, 0, image.height(), copy);
    return copy;
}

void copy_scan_lines(const rt_image& image, int first, int count, QImage& into)
{
    const int width = std::min(image.width(), into.width());
    const int last = std::min({first + count, image.height(), into.height()});
    for (int y = std::max(first, 0); y < last; ++y)
        copy_opaque(image.scan_line(y), width, into.scanLine(y));
}

image_save_result save_raytrace_image(const rt_image& image, const std::filesystem::path& file)
{
    const char* format = format_of(file);
    if (!format)
        return image_save_result::unsupported_extension;
    QSaveFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly))
        return image_save_result::failed;
    if (!to_qimage(image).save(&out, format) || !out.commit())
        return image_save_result::failed;
    return image_save_result::written;
}

} // namespace views
