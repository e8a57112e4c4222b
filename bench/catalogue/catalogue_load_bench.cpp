// The catalogue's whole start-up load in-process, on the shipped seed
// catalogue beside the built plug-in: the database opened, translations,
// colours with their pictures and textures (through a texture manager that
// only counts), accessories, extra-object categories, constants, settings and
// mail templates, then everything released again. The second figure adds a
// ladder of colour groups to a copy of the catalogue: both groups of a level
// hold both groups of the next, so the paths through it double with every
// level (argument: the extra ColGrpGroups rows; 82 rows are 42 groups, 396
// rows 200 groups).
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/db_collection.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue/probe/fake_host.h"
#include "graphics/texture_manager.h"
#include "modelbase/translation_repository.h"
#include "platform/db/database.h"
#include "util/paths.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void run_start_up_loads(benchmark::State& state, const plugin_locations& where)
{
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
}

fs::path bench_root(const char* name)
{
    return fs::temp_directory_path() / (std::string(name) + std::to_string(getpid()));
}

void BM_catalogue_start_up_load(benchmark::State& state)
{
    const fs::path stage = util::shipped_data_dir();
    const fs::path root = bench_root("zel2_qrv_load_");
    run_start_up_loads(state, plugin_locations::below(stage / "app" / "collections" / "quorvane",
                                                      stage / "plugin", root));
    fs::remove_all(root);
}
BENCHMARK(BM_catalogue_start_up_load)->Unit(benchmark::kMillisecond);

// Adds `rows` nesting rows of a ladder of groups, built from the bottom level
// up, to the database: level d has LADDER_<d>_A and _B, each holding both
// groups of level d - 1.
void add_group_ladder(const fs::path& database, int rows)
{
    platform::db::database db(database, platform::db::open_mode::read_write);
    platform::db::statement group = db.prepare("INSERT INTO ColorGroups (ColorGroupID) VALUES (:Id)");
    platform::db::statement link =
        db.prepare("INSERT INTO ColGrpGroups (ColorGroupID, SubColorGroupID, Sequence) VALUES (:Id, :Sub, :Seq)");
    auto name = [](int level, char side) {
        std::string number = std::to_string(level);
        return "LADDER_" + std::string(4 - number.size(), '0') + number + "_" + side;
    };
    group.bind_text("Id", name(0, 'A')).execute();
    group.bind_text("Id", name(0, 'B')).execute();
    int added = 0;
    for (int level = 1; added < rows; ++level) {
        for (char side : {'A', 'B'}) {
            group.bind_text("Id", name(level, side)).execute();
            for (char below : {'A', 'B'}) {
                if (added < rows) {
                    link.bind_text("Id", name(level, side)).bind_text("Sub", name(level - 1, below));
                    link.bind_int("Seq", below == 'A' ? 1 : 2).execute();
                    ++added;
                }
            }
        }
    }
}

void BM_catalogue_start_up_load_with_shared_groups(benchmark::State& state)
{
    const fs::path stage = util::shipped_data_dir();
    const fs::path root = bench_root("zel2_qrv_groups_");
    const fs::path plugin_folder = root / "plugin";
    fs::create_directories(plugin_folder);
    fs::copy_file(stage / "app" / "collections" / "quorvane" / catalogue_database_name,
                  plugin_folder / catalogue_database_name);
    add_group_ladder(plugin_folder / catalogue_database_name, static_cast<int>(state.range(0)));
    run_start_up_loads(state, plugin_locations::below(plugin_folder, stage / "plugin", root / "home"));
    fs::remove_all(root);
}
BENCHMARK(BM_catalogue_start_up_load_with_shared_groups)->Arg(82)->Arg(396)->Unit(benchmark::kMillisecond);

} // namespace
