// The catalogue's whole start-up load in-process, on the shipped seed
// catalogue beside the built plug-in: the database opened, translations,
// colours with their pictures and textures (through a texture manager that
// only counts), accessories, extra-object categories, constants, settings and
// mail templates, then everything released again.
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue/probe/fake_host.h"
#include "graphics/texture_manager.h"
#include "modelbase/translation_repository.h"
#include "util/paths.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void BM_catalogue_start_up_load(benchmark::State& state)
{
    const fs::path stage = util::shipped_data_dir();
    const fs::path root = fs::temp_directory_path() / ("zel2_qrv_load_" + std::to_string(getpid()));
    const plugin_locations where =
        plugin_locations::below(stage / "app" / "collections" / "quorvane", stage / "plugin", root);
    graphics::counting_texture_manager textures;
    graphics::set_global_texture_manager(&textures);
    qrvprobe::fake_host host;
    for (auto _ : state) {
        create_collection(&host, where);
        get_collection()->init();
        free_collection();
        state.PauseTiming();
        collection_holder = refcount_ptr<Quorvane_collection>();
        dmQuorvane = refcount_ptr<TdmQuorvane>();
        catalogue_translations.clear();
        state.ResumeTiming();
    }
    graphics::set_global_texture_manager(nullptr);
    fs::remove_all(root);
}
BENCHMARK(BM_catalogue_start_up_load)->Unit(benchmark::kMillisecond);

} // namespace
