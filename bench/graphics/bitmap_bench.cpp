// Speed of TGA reading and writing and of the mipmap halving step.
#include "graphics/bitmap.h"
#include "graphics/tga.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// Fills a square bitmap with bytes that grow by 37 and wrap at 256: 37, 74, 111, 148, 185, 222, 3
// and so on. As 37 is odd, all 256 values occur before the sequence repeats.
graphics::bitmap pattern(unsigned short size)
{
    graphics::bitmap b(size, size);
    unsigned char v = 0;
    for (unsigned char* p = b.begin(); p != b.end(); ++p) {
        *p = v += 37;
    }
    return b;
}

// Only forms the path; the callers create and remove the file.
std::string temp_file(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

void BM_write_tga(benchmark::State& state)
{
    const graphics::bitmap image = pattern(static_cast<unsigned short>(state.range(0)));
    const std::string path = temp_file("zel2_bench_write.tga");
    for (auto _ : state) {
        benchmark::DoNotOptimize(graphics::write_tga(path.c_str(), image));
    }
    std::filesystem::remove(path);
    // Counts four bytes a pixel, not the size of the file: 512 * 512 * 4 = 1 048 576 bytes per
    // iteration.
    state.SetBytesProcessed(state.iterations() * state.range(0) * state.range(0) * 4);
}
BENCHMARK(BM_write_tga)->Arg(512)->Arg(2048);

void BM_read_tga(benchmark::State& state)
{
    const std::string path = temp_file("zel2_bench_read.tga");
    graphics::write_tga(path.c_str(), pattern(static_cast<unsigned short>(state.range(0))));
    // Lives outside the loop, so each read after the first goes into a bitmap that has already
    // been used.
    graphics::bitmap image;
    for (auto _ : state) {
        graphics::read_tga(path.c_str(), image);
        benchmark::DoNotOptimize(image.begin());
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(state.iterations() * state.range(0) * state.range(0) * 4);
}
BENCHMARK(BM_read_tga)->Arg(512)->Arg(2048);

// Halves the same source each time and does not walk down the chain of levels.
void BM_create_next_mipmap_level(benchmark::State& state)
{
    const graphics::bitmap image = pattern(static_cast<unsigned short>(state.range(0)));
    graphics::bitmap next;
    for (auto _ : state) {
        graphics::create_next_mipmap_level(image, next);
        benchmark::DoNotOptimize(next.begin());
    }
    // The rate is that of the source bytes read, not of the smaller level written.
    state.SetBytesProcessed(state.iterations() * state.range(0) * state.range(0) * 4);
}
BENCHMARK(BM_create_next_mipmap_level)->Arg(512)->Arg(2048);

} // namespace
