// A benchmark of a compile-check build (ZEL_CHECK_BUILD, a CI build)
// says so in its output's context: its own code was compiled at -O0, so its
// figures are no measure of the program.
#include <benchmark/benchmark.h>

namespace bench_support_compile_check_notice {

const bool noted = [] {
    benchmark::AddCustomContext("zel_build", "compile check (-O0 benchmark code): the figures measure nothing");
    return true;
}();

} // namespace bench_support_compile_check_notice
