// Saving a ray-traced picture; the file name's extension chooses the format.
#pragma once

#include <filesystem>

class QImage;

namespace views {

class rt_image;

enum class image_save_result
{
    written,
    unsupported_extension, // nothing written: the caller tells the user
    failed,                // the file could not be written
};

// ".bmp" writes BMP, ".png" PNG, ".jpg", ".jpeg" or no extension JPEG (the
// extension in any case); the file is replaced whole or left as it was.
image_save_result save_raytrace_image(const rt_image& image, const std::filesystem::path& file);

// The picture as an opaque 32-bit image (a deep copy).
QImage to_qimage(const rt_image& image);
// Copies scan lines first .. first + count - 1 of the picture into the image
// of its size (Format_RGB32), the other lines untouched.
void copy_scan_lines(const rt_image& image, int first, int count, QImage& into);

} // namespace views
