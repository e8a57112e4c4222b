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

QImage to_qimage(const rt_image& image)
{
    // Bytes blue, green, red, unused: the memory order of Format_RGB32.
    const QImage view(image.bytes().data(), image.width(), image.height(), image.width() * 4, QImage::Format_RGB32);
    return view.copy();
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
