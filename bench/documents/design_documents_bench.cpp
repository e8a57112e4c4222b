// Saving and loading a design document and pushing an undo snapshot, for a
// room of four walls with a given number of box obstacles (the test plug-in
// active, its collection data in every file).
#include "Main/app/app_locations.h"
#include "Main/app/cls_global.h"
#include "Main/app/room_templates.h"
#include "Main/documents/design_model.h"
#include "Main/documents/undo_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "platform/ui/unattended_user_interaction.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

// A temporary root and collections tree with a copy of the test plug-in; the
// application object and the design model started on it.
struct bench_design
{
    // Root of everything the fixture writes: home folder, collections and saved design. Removing
    // this one folder in the destructor cleans up the whole run.
    fs::path dir;
    // Has to stand before installed, which is built from it. Members are destroyed in reverse
    // order, so installed also goes first.
    platform::ui::unattended_user_interaction quiet{[](const std::string&) {}};
    platform::ui::scoped_user_interaction installed{quiet};
    std::unique_ptr<cls_global> global;
    // Built on *global and therefore declared after it.
    std::unique_ptr<design_model> model;

    explicit bench_design(int boxes)
    {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string of its
        // own and not a literal.
        std::string pattern = (fs::temp_directory_path() / "zel2benchXXXXXX").string();
        dir = mkdtemp(pattern.data());
        fs::create_directories(dir / "collections" / "test");
        // The name of the copy must match main_dll in the test.zcd written below.
        fs::copy_file(ZEL_BENCH_TEST_PLUGIN, dir / "collections" / "test" / "libtest.so");
        // The unnamed stream is closed at the end of this statement, so the description is
        // complete on disk before init() runs.
        std::ofstream(dir / "collections" / "test" / "test.zcd")
            << "[collection]\ncollection_id=009001\ncollection_name=Test\ncollection_version=1.0\n"
               "main_dll=libtest.so\n";
        // Must come before from_environment(), so that the locations are derived from the
        // temporary home. The last argument replaces a value already set, such as the one from the
        // previous benchmark.
        setenv("ZEL2_HOME", (dir / "home").c_str(), 1);
        app_locations locations = app_locations::from_environment();
        locations.collections_folder = dir / "collections";
        global = std::make_unique<cls_global>(locations, std::vector<std::string>{"ZEL2"});
        model = std::make_unique<design_model>(*global);
        // A plain pointer; the model stays owned by the unique_ptr here. It is set before init(),
        // so the start-up steps already find a design.
        global->design = model.get();
        global->init();
        global->setup_document();
        global->post_init();
        build(boxes);
    }
    ~bench_design()
    {
        // Teardown runs against the order of construction: the document is closed while both
        // objects exist, the model goes before the cls_global it was built on, and the folder goes
        // last.
        model->close_document();
        model.reset();
        global.reset();
        fs::remove_all(dir);
    }

    void build(int boxes)
    {
        room_template_plan plan;
        plan.height = 26000;
        // The walls form a closed ring: each ends where the next begins. The names are the wall's
        // own, then the neighbour at its start, then the one at its end; W1 starts where W4 ends
        // and ends where W2 starts.
        plan.walls = {{0, 0, 80000, 0, "W1", "W4", "W2"},
                      {80000, 0, 80000, 60000, "W2", "W1", "W3"},
                      {80000, 60000, 0, 60000, "W3", "W2", "W4"},
                      {0, 60000, 0, 0, "W4", "W3", "W1"}};
        plan.plan_camera_position = {40000, 90000, 30000};
        plan.front_camera_position = {40000, 13000, 30000};
        model->apply_room_plan(plan);
        for (int i = 0; i < boxes; ++i) {
            auto* box = new zel::box_obstacle(&global->translations);
            // Rows of 35 boxes, 2000 apart in x and 1500 in z, which leaves gaps around the 500 by
            // 600 footprints. Box 999 is in row 28, column 19, at x 39000 and z 43000, still
            // inside the 80000 by 60000 room.
            box->set_position({1000 + 2000 * (i % 35), 0, 1000 + 1500 * (i / 35)});
            // Seven heights from 900 to 1500 take turns; box 999 gets 900 + 5 * 100 = 1400.
            box->set_size({500, 900 + i % 7 * 100, 600});
            model->get_object_space()->add_object(box);
        }
    }
    fs::path file() const { return dir / "design.zelqv"; }
};

// Building the room is not timed. Each iteration saves to the same path, so from the second one on
// the file already exists.
void BM_save_design(benchmark::State& state)
{
    bench_design design(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!design.model->save_document(design.file().string())) {
            // SkipWithError does not end the loop by itself, hence the break.
            state.SkipWithError("not saved");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(design.file()));
}
BENCHMARK(BM_save_design)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// A load replaces the design and starts its history with one snapshot.
void BM_load_design(benchmark::State& state)
{
    const int boxes = static_cast<int>(state.range(0));
    bench_design design(boxes);
    design.model->save_document(design.file().string());
    for (auto _ : state) {
        if (!design.model->load_document(design.file().string(), false)) {
            state.SkipWithError("not loaded");
            break;
        }
    }
    // Checks after the timing that repeated loads replaced the objects and did not add to them:
    // with 10 boxes the count must still be 10. It relies on the walls not being among
    // get_objects().
    if (static_cast<int>(design.model->get_object_space()->get_objects().size()) != boxes) {
        state.SkipWithError("loaded design differs");
    }
}
BENCHMARK(BM_load_design)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_push_snapshot(benchmark::State& state)
{
    bench_design design(static_cast<int>(state.range(0)));
    undo_object& undo = *design.model->get_undo();
    for (auto _ : state) {
        if (!design.model->push_snapshot_checked()) {
            state.SkipWithError("snapshot not written");
            break;
        }
        // Keeps the history from growing with the number of iterations, which the library chooses.
        // The clearing is left out of the measured time.
        if (undo.current_index() >= 200) {
            state.PauseTiming();
            undo.clear(false);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_push_snapshot)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// An undo step reads the snapshot before the current one back.
void BM_undo_step(benchmark::State& state)
{
    bench_design design(static_cast<int>(state.range(0)));
    // Two snapshots make sure that there is an earlier one for undo() to return to.
    design.model->push_snapshot_checked();
    design.model->push_snapshot_checked();
    for (auto _ : state) {
        // The redo takes back the undo, so each iteration starts from the same place in the
        // history.
        design.model->undo();
        design.model->redo();
    }
    state.SetLabel("one undo and one redo");
}
BENCHMARK(BM_undo_step)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
