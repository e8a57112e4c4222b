// Large designs on the shipped catalogue, in-process: 1, 10, 25 and 50 copies
// of the first wardrobe (its sliding-door system and the Rundvik interior
// behind it, tests/fixtures/designs/first_wardrobe.xml) side by side along the
// back wall of one long room. Measured: opening the design; one change (the
// middle system moved by 10 mm and back in turn, then what the program does
// after every change: the undo snapshot and the environment pass); and the
// undo of such a change (the snapshot before it read back, then the pass);
// and the undo snapshot of a change alone; a change of the room's height (one
// that every object sees), its undo and its redo, as the window makes them;
// and printing the order's drawings and document to a PDF file as the print
// dialog's "PDF file" entry does, as opened, after one change and with no two
// copies alike (each copy's interior differs). The print
// runs with OpenGL, as the program does: on a display (xvfb-run), every
// drawing painted; without one it says so and measures nothing.
// Each should grow linearly with the design, a change on the largest staying
// well under 100 ms.
#include "Common/render/gl_caps.h"
#include "Common/render/gl_context.h"
#include "Common/render/mesh_cache.h"
#include "Main/app/app_locations.h"
#include "Main/app/cls_global.h"
#include "Main/collection/collection.h"
#include "Main/documents/design_model.h"
#include "Main/documents/xml_elements.h"
#include "modelbase/objects/object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_changes.h"
#include "modelbase/xml/tag.h"
#include "bench/support/pdf_print.h"
#include "platform/ui/unattended_user_interaction.h"
#include "tests/support/scaled_design.h"
#include "util/paths.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path wardrobe_file = fs::path(ZEL_BENCH_FIXTURES_DIR) / "designs" / "first_wardrobe.xml";

// The shell started on the shipped catalogue in a home folder of its own,
// with the design of the copies written beside it.
struct scale_session
{
    fs::path dir;
    platform::ui::unattended_user_interaction quiet{[](const std::string&) {}};
    platform::ui::scoped_user_interaction installed{quiet};
    std::unique_ptr<cls_global> global;
    std::unique_ptr<design_model> design;
    fs::path design_file;

    // Varied: no two copies alike (their interiors differ).
    explicit scale_session(int copies, bool varied = false)
    {
        std::string pattern = (fs::temp_directory_path() / "zel2scaleXXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        setenv("ZEL2_HOME", (dir / "home").c_str(), 1);
        app_locations locations = app_locations::from_environment();
        locations.collections_folder = util::shipped_data_dir() / "app" / "collections";
        global = std::make_unique<cls_global>(locations, std::vector<std::string>{"ZEL2"});
        design = std::make_unique<design_model>(*global);
        global->design = design.get();
        global->init();
        global->setup_document();
        global->set_language("English");
        global->post_init();
        design_file = dir / "wardrobes.xml";
        std::ofstream(design_file, std::ios::binary) << zeltest::scaled_wardrobes_design(wardrobe_file, copies, varied);
    }
    ~scale_session()
    {
        design.reset();
        global.reset();
        fs::remove_all(dir);
    }
    bool ready() const { return global->active_collection != nullptr; }
    bool load() { return design->load_document(design_file.string(), false, design_model::report::logged); }
    zel::object_space& space() { return *design->get_object_space(); }
    // The system of the middle copy.
    zel::object* middle_system(int copies)
    {
        return space().find_object(zeltest::scaled_wardrobe_id("door_system_22", copies / 2));
    }
};

// Why the print cannot be measured (no display, no OpenGL context); empty when all is there.
std::string print_refusal;

// Moves the system by 10 mm and back, each move followed by what the program
// does after a change (the undo snapshot and the environment pass).
bool change_and_back(scale_session& session, int copies)
{
    for (const int dx : {100, -100}) {
        zel::object* system = session.middle_system(copies);
        if (!system) {
            return false;
        }
        system->set_position(system->get_position() + vector3<int>(dx, 0, 0));
        session.space().request_undo(system);
        session.space().trigger_OnChanged(system);
    }
    return true;
}

double ms_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_design_opened(benchmark::State& state)
{
    const int copies = static_cast<int>(state.range(0));
    scale_session session(copies);
    if (!session.ready() || !session.load() || !session.middle_system(copies)) {
        state.SkipWithError("the catalogue or the design did not load");
        return;
    }
    if (std::getenv("ZEL2_BENCH_LIST_ERRORS")) {
        for (const auto& [id, o] : session.space().get_objects()) {
            if (o->get_error_state()) {
                std::fprintf(stderr, "%s %s state %d %s\n", id.str().c_str(), o->class_id().c_str(), o->get_error_state(),
                             o->get_error_msg_id().c_str());
            }
        }
    }
    for (auto _ : state) {
        if (!session.load()) {
            state.SkipWithError("the design did not load");
        }
    }
    state.counters["objects"] = static_cast<double>(session.space().get_objects().size());
    state.counters["checked"] = static_cast<double>(session.space().last_env_pass_checked());
}
BENCHMARK(BM_design_opened)->Arg(1)->Arg(10)->Arg(25)->Arg(50)->ArgName("wardrobes")->Unit(benchmark::kMillisecond);

// One change, then its undo, in turn: the iteration is both; the counters
// give each alone.
void BM_design_changed_and_undone(benchmark::State& state)
{
    const int copies = static_cast<int>(state.range(0));
    scale_session session(copies);
    if (!session.ready() || !session.load() || !session.middle_system(copies)) {
        state.SkipWithError("the catalogue or the design did not load");
        return;
    }
    double change_ms = 0, undo_ms = 0;
    std::size_t checked_after_change = 0;
    int sign = 1;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        zel::object* system = session.middle_system(copies);
        if (!system) {
            state.SkipWithError("the middle system is gone");
            return;
        }
        system->set_position(system->get_position() + vector3<int>(100 * sign, 0, 0));
        sign = -sign;
        session.space().request_undo(system);
        session.space().trigger_OnChanged(system);
        change_ms += ms_since(start);
        checked_after_change += session.space().last_env_pass_checked();
        start = std::chrono::steady_clock::now();
        session.design->undo();
        undo_ms += ms_since(start);
    }
    state.counters["change_ms"] = benchmark::Counter(change_ms, benchmark::Counter::kAvgIterations);
    state.counters["undo_ms"] = benchmark::Counter(undo_ms, benchmark::Counter::kAvgIterations);
    state.counters["checked"] = benchmark::Counter(static_cast<double>(checked_after_change),
                                                   benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(session.space().get_objects().size());
}
BENCHMARK(BM_design_changed_and_undone)->Arg(1)->Arg(10)->Arg(25)->Arg(50)->ArgName("wardrobes")
    ->Unit(benchmark::kMillisecond);

// The undo snapshot alone, as a change writes it (the design whole, to the
// next file of the history), and two of its parts measured apart: the
// object space's element tree and that tree's text.
void BM_design_snapshot(benchmark::State& state)
{
    const int copies = static_cast<int>(state.range(0));
    scale_session session(copies);
    if (!session.ready() || !session.load()) {
        state.SkipWithError("the catalogue or the design did not load");
        return;
    }
    double tree_ms = 0, text_ms = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (!session.design->push_snapshot_checked()) {
            state.SkipWithError("the snapshot was not written");
            return;
        }
        state.PauseTiming();
        auto start = std::chrono::steady_clock::now();
        xml::tag space;
        session.space().write_to_xml(space);
        tree_ms += ms_since(start);
        start = std::chrono::steady_clock::now();
        bytes = xml_file_text(space).size();
        text_ms += ms_since(start);
        // The history stays short: every push after an undo cuts it.
        session.design->undo();
        state.ResumeTiming();
    }
    state.counters["space_tree_ms"] = benchmark::Counter(tree_ms, benchmark::Counter::kAvgIterations);
    state.counters["space_text_ms"] = benchmark::Counter(text_ms, benchmark::Counter::kAvgIterations);
    state.counters["space_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_design_snapshot)->Arg(1)->Arg(10)->Arg(25)->Arg(50)->ArgName("wardrobes")->Unit(benchmark::kMillisecond);

// The room's height changed as its edit in the window changes it (the walls
// and the space, then the undo snapshot, which runs the environment pass), its
// undo and its redo, as the window's commands call the design; each is timed
// alone (state.range(1): 0 the change, 1 the undo, 2 the redo). Every round
// ends with the design as opened, so the history stays two steps long.
void BM_room_height(benchmark::State& state)
{
    const int copies = static_cast<int>(state.range(0));
    const int measured = static_cast<int>(state.range(1));
    scale_session session(copies);
    if (!session.ready() || !session.load()) {
        state.SkipWithError("the catalogue or the design did not load");
        return;
    }
    const int height = session.space().get_height();
    const int other = height - 1000;
    std::size_t checked = 0;
    std::size_t builds = 0;
    for (auto _ : state) {
        double ms[3] = {0, 0, 0};
        std::size_t built[4] = {session.space().conflict_index_builds(), 0, 0, 0};
        auto start = std::chrono::steady_clock::now();
        if (!zel::change_room_height(session.space(), other) || !session.design->push_snapshot_checked()) {
            state.SkipWithError("the height did not change");
            return;
        }
        ms[0] = ms_since(start);
        built[1] = session.space().conflict_index_builds();
        checked += session.space().last_env_pass_checked();
        start = std::chrono::steady_clock::now();
        session.design->undo();
        ms[1] = ms_since(start);
        built[2] = session.space().conflict_index_builds();
        start = std::chrono::steady_clock::now();
        session.design->redo();
        ms[2] = ms_since(start);
        built[3] = session.space().conflict_index_builds();
        builds += built[measured + 1] - built[measured];
        session.design->undo();
        if (session.space().get_height() != height) {
            state.SkipWithError("the undo did not bring the height back");
            return;
        }
        state.SetIterationTime(ms[measured] / 1000.0);
    }
    state.SetLabel(measured == 0 ? "change" : measured == 1 ? "undo" : "redo");
    state.counters["objects"] = static_cast<double>(session.space().get_objects().size());
    state.counters["checked"] =
        benchmark::Counter(static_cast<double>(checked), benchmark::Counter::kAvgIterations);
    // The conflict index's builds in the measured step's environment pass.
    state.counters["index_builds"] =
        benchmark::Counter(static_cast<double>(builds), benchmark::Counter::kAvgIterations);
    state.SetComplexityN(copies);
}
void room_height_sizes(benchmark::internal::Benchmark* b, int measured)
{
    for (const int copies : {1, 10, 20, 30, 40, 50}) {
        b->Args({copies, measured});
    }
    b->ArgNames({"wardrobes", "step"})->UseManualTime()->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}
BENCHMARK(BM_room_height)->Apply([](benchmark::internal::Benchmark* b) { room_height_sizes(b, 0); })->Name("BM_room_height_changed");
BENCHMARK(BM_room_height)->Apply([](benchmark::internal::Benchmark* b) { room_height_sizes(b, 1); })->Name("BM_room_height_undone");
BENCHMARK(BM_room_height)->Apply([](benchmark::internal::Benchmark* b) { room_height_sizes(b, 2); })->Name("BM_room_height_redone");

// The order printed to a PDF file in black and white, as the print dialog's
// "PDF file" entry prints it (the drawings, then the order document), with
// the drawings painted with OpenGL; state.range(1): 1 after one change (the
// middle system moved and back, untimed before every print), 0 as opened, 2
// as opened with no two copies alike (each copy's drawings painted, where
// the copies' own are painted once).
void BM_design_printed(benchmark::State& state)
{
    if (!print_refusal.empty()) {
        state.SkipWithError(print_refusal.c_str());
        return;
    }
    const int copies = static_cast<int>(state.range(0));
    const bool changed = state.range(1) == 1;
    const bool varied = state.range(1) == 2;
    scale_session session(copies, varied);
    if (!session.ready() || !session.load() || !session.middle_system(copies)) {
        state.SkipWithError("the catalogue or the design did not load");
        return;
    }
    const fs::path pdf = session.dir / "order.pdf";
    std::uint64_t builds = 0;
    for (auto _ : state) {
        if (changed) {
            state.PauseTiming();
            const bool done = change_and_back(session, copies);
            state.ResumeTiming();
            if (!done) {
                state.SkipWithError("the middle system is gone");
                return;
            }
        }
        const std::uint64_t built = glutil::get_mesh_cache().builds();
        if (const std::string failed = zelbench::print_order_to_pdf(*session.design, pdf, true); !failed.empty()) {
            state.SkipWithError(failed.c_str());
            return;
        }
        builds += glutil::get_mesh_cache().builds() - built;
    }
    if (!fs::exists(pdf) || fs::file_size(pdf) == 0) {
        state.SkipWithError("no PDF file");
        return;
    }
    state.counters["pdf_bytes"] = static_cast<double>(fs::file_size(pdf));
    // The PDF file kept for a look at its pages: ZEL2_BENCH_KEEP_PDF names a
    // folder, the file takes the benchmark's arguments as its name.
    if (const char* keep = std::getenv("ZEL2_BENCH_KEEP_PDF"); keep && *keep) {
        fs::copy_file(pdf, fs::path(keep) / ("printed_" + std::to_string(copies) + (changed ? "_changed" : varied ? "_varied" : "") + ".pdf"),
                      fs::copy_options::overwrite_existing);
    }
    // The meshes whose OpenGL buffers the print built.
    state.counters["mesh_builds"] = benchmark::Counter(static_cast<double>(builds), benchmark::Counter::kAvgIterations);
    state.SetComplexityN(copies);
}
void print_sizes(benchmark::internal::Benchmark* b, int kind)
{
    for (const int copies : {1, 10, 20, 30, 40, 50}) {
        b->Args({copies, kind});
    }
    b->ArgNames({"wardrobes", "kind"})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}
BENCHMARK(BM_design_printed)->Apply([](benchmark::internal::Benchmark* b) { print_sizes(b, 0); })->Name("BM_design_printed_as_opened");
BENCHMARK(BM_design_printed)->Apply([](benchmark::internal::Benchmark* b) { print_sizes(b, 1); })->Name("BM_design_printed_after_a_change");
BENCHMARK(BM_design_printed)->Apply([](benchmark::internal::Benchmark* b) { print_sizes(b, 2); })->Name("BM_design_printed_varied");

} // namespace

// The application object lives in main, so that it and what it owns go
// before the program's static objects.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The print paints its drawings with OpenGL, as in the program: on a
    // display; without one the other benchmarks run off screen.
    std::unique_ptr<QApplication> application;
    if (!std::getenv("DISPLAY")) {
        print_refusal = "no display: run under xvfb-run -a (the drawings need OpenGL)";
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        glutil::configure_opengl_before_app(false);
        application = std::make_unique<QApplication>(argc, argv);
        if (!glutil::make_background_context_current() || !glutil::init_glew()) {
            print_refusal = "no OpenGL context: run under xvfb-run -a";
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
