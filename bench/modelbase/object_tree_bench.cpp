// Building, saving (tree to XML text) and reloading (text to tree through the
// object factory, with on_xml_read) an object tree of about 10 000 objects.
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/object_reader.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/xml/tag.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

namespace {

// Times five operations on one synthetic object tree: building it, saving it as XML text,
// reloading that text, saving and reloading in one go, and cloning. build_tree makes the tree,
// save turns it into text, and reload parses the text and has an object_reader turn the elements
// back into objects. The factory learns the class "bench_part" in the first call of oak, so a tree
// has to be built before text is reloaded. Each timed loop also includes destroying what it made.
class bench_part : public zel::sized_object
{
public:
    bench_part() : sized_object(nullptr) { set_id("bench_part"); }
    object* do_clone() const override { return new bench_part(*this); }
    // The same text as the key under which oak registers the class in the object factory; change
    // both together.
    std::string class_id() const override { return "bench_part"; }
};

refcount_ptr<zel::object_color> oak()
{
    // The lambda runs on the first call only, so the colour is inserted and the class registered
    // once, however many parts ask for the colour.
    static refcount_ptr<zel::object_color> color = [] {
        refcount_ptr<zel::object_color> c(
            new zel::object_color("OAK", nullptr, 200, 150, 100, 255, 0.2, 8.0f, 190, "D1"));
        zel::get_color_repos().insert(c);
        zel::get_object_factory()["bench_part"] = [] { return new bench_part(); };
        return c;
    }();
    return color;
}

// One root, 100 interiors of 99 parts each: 10 000 objects.
std::unique_ptr<zel::object> build_tree()
{
    auto root = std::make_unique<bench_part>();
    for (int i = 0; i < 100; ++i) {
        auto* interior = new bench_part();
        // Interiors start 10000 apart and are 9000 wide, which leaves 1000 between neighbours.
        interior->set_position({i * 10000, 0, 0});
        interior->set_size({9000, 24000, 6000});
        interior->set_color(oak());
        root->add_child_object(interior);
        for (int k = 0; k < 99; ++k) {
            auto* part = new bench_part();
            // The parts fit their interior: the last one, k = 98, starts at 98 * 240 = 23520 and
            // ends at 23710, below the height of 24000.
            part->set_position({100, k * 240, 0});
            part->set_size({8800, 190, 5800});
            // Mixed attributes: of the 99 parts in an interior 25 are turned (k = 0, 4 to 96) and
            // 10 carry the flag (k = 0, 10 to 90).
            part->set_rotation(k % 4 == 0 ? 90.0 : 0.0);
            part->set_color(oak());
            if (k % 10 == 0) {
                part->set_flag("FLAG_NO_DELETE");
            }
            interior->add_child_object(part);
        }
    }
    return root;
}

std::string save(const zel::object& root)
{
    xml::tag element;
    root.write_to_xml(element);
    std::ostringstream out;
    out << xml::iso_8859_1_declaration;
    element.write_to_stream(out);
    return out.str();
}

std::unique_ptr<zel::object> reload(const std::string& text)
{
    xml::tag element;
    element.parse(text, xml::ignore_whitespace_between_elements);
    zel::object_reader reader(zel::version("1.0.0.0"), zel::version("1.0.0.0"), "bench.zel");
    std::unique_ptr<zel::object> root = reader.read_object(element);
    reader.finish();
    return root;
}

void BM_ObjectTreeBuild(benchmark::State& state)
{
    // Keeps the one-time registration out of the timed loop.
    oak();
    for (auto _ : state) {
        std::unique_ptr<zel::object> root = build_tree();
        benchmark::DoNotOptimize(root.get());
    }
}
BENCHMARK(BM_ObjectTreeBuild)->Unit(benchmark::kMillisecond);

void BM_ObjectTreeSave(benchmark::State& state)
{
    std::unique_ptr<zel::object> root = build_tree();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = save(*root);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ObjectTreeSave)->Unit(benchmark::kMillisecond);

void BM_ObjectTreeReload(benchmark::State& state)
{
    // The temporary tree is gone after this statement; building it has also registered the class
    // that reload needs.
    const std::string text = save(*build_tree());
    for (auto _ : state) {
        std::unique_ptr<zel::object> root = reload(text);
        benchmark::DoNotOptimize(root.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ObjectTreeReload)->Unit(benchmark::kMillisecond);

void BM_ObjectTreeSaveAndReload(benchmark::State& state)
{
    std::unique_ptr<zel::object> root = build_tree();
    for (auto _ : state) {
        std::unique_ptr<zel::object> copy = reload(save(*root));
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_ObjectTreeSaveAndReload)->Unit(benchmark::kMillisecond);

void BM_ObjectTreeClone(benchmark::State& state)
{
    std::unique_ptr<zel::object> root = build_tree();
    for (auto _ : state) {
        // clone returns a bare pointer, which the unique_ptr takes over and deletes within the
        // iteration.
        std::unique_ptr<zel::object> copy(root->clone());
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_ObjectTreeClone)->Unit(benchmark::kMillisecond);

} // namespace
