// Fuzz target of the TGA reader: any input is either refused with a
// tga_exception or read into a bitmap, and read again into the same bitmap.
// The reader takes a file name, so each input is written to a file of this
// process first and removed after.
#include "graphics/bitmap.h"
#include "graphics/tga.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const std::string& input_file()
{
    static const std::string name = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/zel_fuzz_tga_" + std::to_string(getpid()) + ".tga";
    }();
    return name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(input_file().c_str(), "wb");
    if (f == nullptr)
        std::abort();
    const bool written = std::fwrite(data, 1, size, f) == size;
    if (std::fclose(f) != 0 || !written)
        std::abort();
    // Read twice into one bitmap: the second read replaces the first image.
    graphics::bitmap image;
    bool read = false;
    try {
        graphics::read_tga(input_file().c_str(), image);
        read = true;
    } catch (const graphics::tga_exception&) {
    }
    if (read) {
        const graphics::bitmap first = image;
        graphics::read_tga(input_file().c_str(), image);
        if (image.width() != first.width() || image.height() != first.height())
            std::abort();
    }
    std::remove(input_file().c_str());
    return 0;
}
