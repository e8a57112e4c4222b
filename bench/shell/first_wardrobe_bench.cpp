// Two designs on the shipped catalogue, in-process: the first wardrobe's (a
// sliding-door system under a sloped ceiling with a filled Vardun 22 mm run
// behind it, as the end-to-end program test saves it:
// tests/fixtures/designs/first_wardrobe.xml) and the every-line design (one
// product of every offered line in one 13 x 3.5 m room, as the every-line
// program test saves it: tests/fixtures/designs/every_line_room.xml).
// Measured for each: loading the whole design, and printing its order
// drawings and order document to a PDF file as the print dialog's "PDF file"
// entry does (the wait after the last click of the print command), in black
// and white and in colour. It runs with OpenGL, as the program does: on a
// display (xvfb-run), every drawing painted; without one (or without an
// OpenGL context) each benchmark says so and measures nothing, and a print
// whose drawings were not painted is an error, never a figure.
#include "Main/app/app_locations.h"
#include "Main/app/cls_global.h"
#include "Main/collection/collection.h"
#include "Main/documents/design_model.h"
#include "Common/render/gl_caps.h"
#include "Common/render/gl_context.h"
#include "bench/support/pdf_print.h"
#include "platform/ui/unattended_user_interaction.h"
#include "util/paths.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

const fs::path wardrobe_file = fs::path(ZEL_BENCH_FIXTURES_DIR) / "designs" / "first_wardrobe.xml";
const fs::path every_line_file = fs::path(ZEL_BENCH_FIXTURES_DIR) / "designs" / "every_line_room.xml";

// Why nothing can be measured (no display, no OpenGL context); empty when all is there.
std::string wardrobe_refusal;

bool wardrobe_can_run(benchmark::State& state)
{
    if (wardrobe_refusal.empty()) {
        return true;
    }
    state.SkipWithError(wardrobe_refusal.c_str());
    return false;
}

// The shell started on the shipped catalogue in a home folder of its own, for the design file.
struct design_session
{
    fs::path design_file;
    fs::path dir;
    platform::ui::unattended_user_interaction quiet{[](const std::string&) {}};
    platform::ui::scoped_user_interaction installed{quiet};
    std::unique_ptr<cls_global> global;
    std::unique_ptr<design_model> design;

    explicit design_session(fs::path file) : design_file(std::move(file))
    {
        std::string pattern = (fs::temp_directory_path() / "zel2wardrobeXXXXXX").string();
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
    }
    ~design_session()
    {
        design.reset();
        global.reset();
        fs::remove_all(dir);
    }
    bool ready() const { return global->active_collection != nullptr; }
    bool load() { return design->load_document(design_file.string(), false, design_model::report::logged); }
};

void design_loaded(benchmark::State& state, const fs::path& file)
{
    if (!wardrobe_can_run(state)) {
        return;
    }
    design_session session(file);
    if (!session.ready() || !session.load()) {
        state.SkipWithError("the catalogue or the design did not load");
        return;
    }
    for (auto _ : state) {
        if (!session.load()) {
            state.SkipWithError("the design did not load");
        }
    }
}

// state.range(0): 1 black and white, 0 colour.
void printed_to_pdf(benchmark::State& state, const fs::path& file)
{
    if (!wardrobe_can_run(state)) {
        return;
    }
    design_session session(file);
    if (!session.ready() || !session.load()) {
        state.SkipWithError("the catalogue or the design did not load");
        return;
    }
    const bool black_and_white = state.range(0) != 0;
    const fs::path pdf = session.dir / "order.pdf";
    for (auto _ : state) {
        if (const std::string failed = zelbench::print_order_to_pdf(*session.design, pdf, black_and_white);
            !failed.empty()) {
            state.SkipWithError(failed.c_str());
            return;
        }
    }
    if (!fs::exists(pdf) || fs::file_size(pdf) == 0) {
        state.SkipWithError("no PDF file");
        return;
    }
    state.counters["pdf_bytes"] = static_cast<double>(fs::file_size(pdf));
    if (const char* keep = std::getenv("ZEL2_BENCH_KEEP_PDF"); keep && *keep) {
        fs::copy_file(pdf, keep, fs::copy_options::overwrite_existing);
    }
}

void BM_first_wardrobe_design_loaded(benchmark::State& state)
{
    design_loaded(state, wardrobe_file);
}
BENCHMARK(BM_first_wardrobe_design_loaded)->Unit(benchmark::kMillisecond);

void BM_first_wardrobe_printed_to_pdf(benchmark::State& state)
{
    printed_to_pdf(state, wardrobe_file);
}
BENCHMARK(BM_first_wardrobe_printed_to_pdf)->ArgName("black_and_white")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_every_line_design_loaded(benchmark::State& state)
{
    design_loaded(state, every_line_file);
}
BENCHMARK(BM_every_line_design_loaded)->Unit(benchmark::kMillisecond);

void BM_every_line_printed_to_pdf(benchmark::State& state)
{
    printed_to_pdf(state, every_line_file);
}
BENCHMARK(BM_every_line_printed_to_pdf)->ArgName("black_and_white")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

// The application object lives in main, so that it and the OpenGL contexts it
// owns go before the program's static objects (a context destroyed after
// them crashed the run at its exit).
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The drawings are painted with OpenGL, as in the program: a display is needed.
    std::unique_ptr<QApplication> application;
    if (!std::getenv("DISPLAY")) {
        wardrobe_refusal = "no display: run under xvfb-run -a (the drawings need OpenGL)";
    } else {
        glutil::configure_opengl_before_app(false);
        application = std::make_unique<QApplication>(argc, argv);
        if (!glutil::make_background_context_current() || !glutil::init_glew()) {
            wardrobe_refusal = "no OpenGL context: run under xvfb-run -a";
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
