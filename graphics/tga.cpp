// TGA reader and writer. The reader checks the header against the file size
// before it allocates, so a damaged header cannot ask for gigabytes.
#include "graphics/tga.h"

#include "graphics/bitmap.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace graphics {

tga_exception::tga_exception(const char* message) noexcept : m_message(message) {}

// The strings sit behind a shared pointer, so copying the exception while it is thrown or caught
// copies no text and cannot run out of memory.
tga_exception::tga_exception(const char* message, const std::string& file_name, const std::string& detail)
    : m_message(message), m_context(std::make_shared<const context>(context{file_name, detail}))
{
}

tga_exception::~tga_exception() = default;

const char* tga_exception::what() const noexcept
{
    return m_message;
}

const std::string& tga_exception::file_name() const noexcept
{
    // A static empty string gives the returned reference something lasting to refer to when there
    // is no context.
    static const std::string none;
    return m_context ? m_context->file_name : none;
}

const std::string& tga_exception::detail() const noexcept
{
    static const std::string none;
    return m_context ? m_context->detail : none;
}

namespace {

constexpr std::size_t header_size = 18;

// The fields the reader uses, in memory form. The struct is never read from disk as a block, so
// its padding does not matter.
struct tga_header
{
    std::uint8_t idlength;
    std::uint8_t colormaptype;
    std::uint8_t datatypecode;
    std::uint16_t width;
    std::uint16_t height;
    std::uint8_t bitsperpixel;
};

// Low byte first, whatever the byte order of the machine: the bytes 0x40 0x01 give 64 + 256 = 320.
std::uint16_t le16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

tga_header parse_header(const unsigned char* raw)
{
    tga_header h{};
    h.idlength = raw[0];
    h.colormaptype = raw[1];
    h.datatypecode = raw[2];
    h.width = le16(raw + 12);
    h.height = le16(raw + 14);
    h.bitsperpixel = raw[16];
    return h;
}

struct file_closer
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

// file_name must not be null, since it is turned into a std::string; open_checked therefore throws
// by itself when it has no name.
[[noreturn]] void fail(const char* message, const char* file_name, const std::string& detail)
{
    throw tga_exception(message, file_name, detail);
}

std::string num(unsigned long long n)
{
    return std::to_string(n);
}

// TGA stores blue, green, red, while the bitmap holds red first. Green and alpha stay in place.
void swap_red_blue(bitmap& image)
{
    for (unsigned char* p = image.begin(); p != image.end(); p += 4) {
        std::swap(p[0], p[2]);
    }
}

// The file opened and its header read and checked against the file's size:
// every check of the reader but the reading of the pixels.
struct checked_tga
{
    file_ptr file;
    tga_header hdr{};
    std::size_t bytes_per_pixel = 0;
    std::size_t pixel_count = 0;
    unsigned long long needed = 0;
    std::string size_detail;
};

// On return the file stands at the first byte of image data, past header and identification field,
// so read_tga can go on reading without a seek. The handle is owned by the result, and each throw
// on the way closes it.
checked_tga open_checked(const char* file_name)
{
    if (!file_name) {
        throw tga_exception("Unable to open TGA file", "", "no file name");
    }
    checked_tga t;
    t.file.reset(std::fopen(file_name, "rb"));
    if (!t.file) {
        fail("Unable to open TGA file", file_name, std::strerror(errno));
    }
    struct stat info{};
    // Asks the open handle and not the path, so the size belongs to the very file being read.
    // Pipes and devices are refused because their size says nothing about the data to come.
    if (fstat(fileno(t.file.get()), &info) != 0 || !S_ISREG(info.st_mode)) {
        fail("Unable to open TGA file", file_name, "not a regular file");
    }
    const unsigned long long file_size = static_cast<unsigned long long>(info.st_size);

    unsigned char raw[header_size];
    if (std::fread(raw, 1, header_size, t.file.get()) != header_size) {
        fail("Error reading TGA header", file_name,
             "the file holds " + num(file_size) + " bytes, the header needs " + num(header_size));
    }
    const tga_header hdr = parse_header(raw);
    if (hdr.idlength != 0) {
        // 255 is the largest length one byte can state. The field is read only to move past it;
        // its content is dropped.
        unsigned char id[255];
        if (std::fread(id, 1, hdr.idlength, t.file.get()) != hdr.idlength) {
            fail("Error reading id field", file_name,
                 "identification field of " + num(hdr.idlength) + " bytes, " + num(file_size - header_size) +
                     " bytes follow the header");
        }
    }
    if (hdr.colormaptype != 0) {
        fail("Condition \"tga_hdr.colormaptype == 0\" invalid", file_name,
             "colour map type " + num(hdr.colormaptype) + "; only images without a colour map are read");
    }
    if (hdr.datatypecode != 2) {
        fail("Condition \"tga_hdr.datatypecode == 2\" invalid", file_name,
             "image type " + num(hdr.datatypecode) + "; only type 2, uncompressed true colour, is read");
    }
    if (hdr.bitsperpixel != 32 && hdr.bitsperpixel != 24) {
        fail("Condition \"tga_hdr.bitsperpixel == 32 || tga_hdr.bitsperpixel == 24\" invalid", file_name,
             num(hdr.bitsperpixel) + " bits per pixel; only 24 and 32 are read");
    }

    t.hdr = hdr;
    t.bytes_per_pixel = hdr.bitsperpixel / 8;
    // Widened before multiplying: 65535 x 65535 does not fit an int.
    t.pixel_count = std::size_t(hdr.width) * hdr.height;
    t.needed = t.pixel_count * t.bytes_per_pixel;
    // Header and identification field have been read by now, so a file that keeps its size holds
    // at least these bytes and the unsigned subtraction does not wrap.
    const unsigned long long available = file_size - header_size - hdr.idlength;
    t.size_detail = "the header claims " + num(hdr.width) + " x " + num(hdr.height) + " pixels of " +
                    num(hdr.bitsperpixel) + " bits (" + num(t.needed) + " bytes); the file holds " +
                    num(available) + " bytes of image data";
    // Bytes beyond the image are accepted, as a TGA may carry a footer. A 640 x 480 image of 24
    // bits needs 921600 bytes.
    if (t.needed > available) {
        fail("Error reading image data", file_name, t.size_detail);
    }
    return t;
}

} // namespace

void check_tga(const char* file_name)
{
    // The result is dropped at once, which closes the file.
    open_checked(file_name);
}

void read_tga(const char* file_name, bitmap& out)
{
    checked_tga t = open_checked(file_name);
    const tga_header& hdr = t.hdr;
    const std::size_t bytes_per_pixel = t.bytes_per_pixel;
    const std::size_t pixel_count = t.pixel_count;
    const unsigned long long needed = t.needed;
    const std::string& size_detail = t.size_detail;
    std::FILE* const file_handle = t.file.get();

    bitmap image(hdr.width, hdr.height);
    if (bytes_per_pixel == 4) {
        // The size check has passed, but the read itself can still come up short, for example on a
        // device error.
        if (std::fread(image.begin(), 1, needed, file_handle) != needed) {
            fail("Error reading image data", file_name, size_detail);
        }
    } else {
        // Three bytes per pixel cannot go straight into the four-byte bitmap, so they pass through
        // a buffer and get an opaque alpha.
        std::vector<unsigned char> rgb(needed);
        if (std::fread(rgb.data(), 1, needed, file_handle) != needed) {
            fail("Error reading image data", file_name, size_detail);
        }
        unsigned char* dst = image.begin();
        for (std::size_t i = 0; i < pixel_count; ++i, dst += 4) {
            dst[0] = rgb[3 * i];
            dst[1] = rgb[3 * i + 1];
            dst[2] = rgb[3 * i + 2];
            dst[3] = 255;
        }
    }
    // Both branches leave the file's blue-first order, so one exchange serves them both.
    swap_red_blue(image);
    // Last step, after everything that can throw: this is what leaves out unchanged on failure.
    out.swap(image);
}

// An existing file is emptied on opening, and after a failed write whatever was written so far
// stays on disk.
bool write_tga(const char* file_name, const bitmap& image)
{
    if (!file_name) {
        return false;
    }
    file_ptr file(std::fopen(file_name, "wb"));
    if (!file) {
        return false;
    }
    // All zero to begin with, so the fields not set below mean no identification field, no colour
    // map and an origin of 0, 0.
    unsigned char header[header_size] = {};
    header[2] = 2;
    header[12] = static_cast<unsigned char>(image.width() & 0xFF);
    header[13] = static_cast<unsigned char>(image.width() >> 8);
    header[14] = static_cast<unsigned char>(image.height() & 0xFF);
    header[15] = static_cast<unsigned char>(image.height() >> 8);
    header[16] = 32;
    // Eight alpha bits; the origin bits stay 0, which means lower left.
    header[17] = 8;
    bool ok = std::fwrite(header, 1, header_size, file.get()) == header_size;

    std::vector<unsigned char> row(std::size_t(image.width()) * 4);
    const unsigned char* src = image.begin();
    for (unsigned short y = 0; ok && y < image.height(); ++y) {
        for (std::size_t i = 0; i < row.size(); i += 4, src += 4) {
            // The bitmap is const, so red and blue change places in a row buffer and not in the
            // image.
            row[i] = src[2];
            row[i + 1] = src[1];
            row[i + 2] = src[0];
            row[i + 3] = src[3];
        }
        ok = std::fwrite(row.data(), 1, row.size(), file.get()) == row.size();
    }
    // fclose stands first so that it runs even after a failed write, and its result counts because
    // buffered data may reach the disk only now. release keeps file_ptr from closing the file a
    // second time.
    return std::fclose(file.release()) == 0 && ok;
}

} // namespace graphics
