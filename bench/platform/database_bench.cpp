// Building the application database from its shipped sources, and reading all
// translations the way the start-up fill does (every column by name).
#include "platform/db/database.h"
#include "platform/db/database_builder.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Times building the database from its manifest and reading a whole table from the result. Both
// benchmarks build into the file named by target and remove it at the end; the reading one builds
// it once, before its timed loop.
const fs::path manifest = fs::path(ZEL_SOURCE_DATA_DIR) / "app" / "db" / "ZEL2.manifest";

fs::path target()
{
    // The process id keeps benchmark processes that run at the same time from sharing a file.
    return fs::temp_directory_path() / ("zel2-bench-" + std::to_string(getpid()) + ".sqlite");
}

void BuildApplicationDatabase(benchmark::State& state)
{
    fs::path file = target();
    for (auto _ : state) {
        platform::db::build_database_from_manifest(manifest, file);
    }
    fs::remove(file);
}
BENCHMARK(BuildApplicationDatabase)->Unit(benchmark::kMillisecond);

void ReadAllTranslations(benchmark::State& state)
{
    fs::path file = target();
    platform::db::build_database_from_manifest(manifest, file);
    platform::db::database db(file, platform::db::open_mode::read_only);
    platform::db::statement query = db.prepare("SELECT * FROM TranslationRepos");
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Lets the one prepared statement run again from its first row, so preparing it is not
        // timed.
        query.reset();
        while (query.next()) {
            platform::db::row r = query.current();
            for (const char* column : {"TranslationID", "Dutch", "English", "German", "French", "Italian", "Spanish"}) {
                // Summing the sizes gives each text read a use, so the reads cannot be dropped.
                bytes += r.get_text(column).size();
            }
        }
    }
    benchmark::DoNotOptimize(bytes);
    fs::remove(file);
}
BENCHMARK(ReadAllTranslations)->Unit(benchmark::kMicrosecond);

} // namespace
