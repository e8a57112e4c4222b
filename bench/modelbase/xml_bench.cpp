// Writing and reading a design-sized XML tree (objects with a dozen values each).
#include "modelbase/xml/tag.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

namespace {

// Times writing an XML tree to text and parsing such text back. design builds the tree, written
// turns it into text with the declaration in front, and the parse benchmark uses that output as
// its input.
std::unique_ptr<xml::tag> design(int objects)
{
    auto root = std::make_unique<xml::tag>("ZEL2_Document");
    root->set_value("design.zelqv");
    auto* space = new xml::tag("object_space");
    for (int i = 0; i < objects; ++i) {
        auto* object = new xml::tag("qrv_shelf");
        // Twelve tags per object: itself, six integers, four reals and a text. Object 3 gets 32
        // for its integer k = 2 and 2.3 for its real k = 2.
        for (int k = 0; k < 6; ++k) {
            auto* value = new xml::tag("mb_value_" + std::to_string(k));
            value->set_value(i * 10 + k);
            object->add_subtag(value);
        }
        for (int k = 0; k < 4; ++k) {
            auto* value = new xml::tag("mb_real_" + std::to_string(k));
            value->set_value(i * 0.1 + k);
            object->add_subtag(value);
        }
        auto* text = new xml::tag("description");
        // UTF-8 text with an ampersand, which XML has to escape, and a euro sign, which ISO 8859-1
        // has no code for.
        text->set_value("Einlegeboden Wei\xC3\x9F & Eiche \xE2\x82\xAC");
        object->add_subtag(text);
        space->add_subtag(object);
    }
    root->add_subtag(space);
    return root;
}

std::string written(const xml::tag& t)
{
    std::ostringstream out;
    out << xml::iso_8859_1_declaration;
    t.write_to_stream(out);
    return out.str();
}

void BM_XmlWrite(benchmark::State& state)
{
    auto tree = design(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = written(*tree);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_XmlWrite)->Arg(2000);

void BM_XmlParse(benchmark::State& state)
{
    std::string text = written(*design(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // A new tag for each pass, so parsing starts from an empty tree and its destruction is
        // timed too.
        xml::tag t;
        t.parse(text, 1);
        benchmark::DoNotOptimize(t.get_subtags().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_XmlParse)->Arg(2000);

} // namespace
