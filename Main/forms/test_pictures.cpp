// The unattended runs' PNG writer (libpng, one filter, zlib level 1).
#include "Main/forms/test_pictures.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace {

// The writing proper, between the set-up and the file's closing: libpng
// reports an error by a jump back to here, so nothing in it has a destructor.
bool write_picture_rows(std::FILE* out, const QImage& rows, bool alpha)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width()), static_cast<png_uint_32>(rows.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y) {
        png_write_row(png, rows.constScanLine(y));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool save_test_picture(const QImage& picture, const QString& file)
{
    if (picture.isNull()) {
        return false;
    }
    const bool alpha = picture.hasAlphaChannel();
    const QImage rows = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    std::FILE* out = std::fopen(QFile::encodeName(file).constData(), "wb");
    if (!out) {
        return false;
    }
    const bool written = write_picture_rows(out, rows, alpha);
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        QFile::remove(file);
        return false;
    }
    return true;
}
