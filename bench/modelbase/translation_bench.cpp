// Translating a key in a repository of catalogue size.
#include "modelbase/translation_repository.h"

#include <benchmark/benchmark.h>

namespace {

// Times one lookup by key in a repository of as many entries as the argument gives. With 5000
// entries the key is "UI_KEY_2500", from the middle and certain to exist; the language is chosen
// before timing starts.
void BM_GetString(benchmark::State& state)
{
    zel::translation_repository repo;
    for (int i = 0; i < state.range(0); ++i) {
        std::string key = "UI_KEY_" + std::to_string(i);
        repo.add_dict_entry(new zel::dict_entry(key, "nl", "en " + key, "de", "fr", "it", "es"));
    }
    repo.set_language("English");
    std::string key = "UI_KEY_" + std::to_string(state.range(0) / 2);
    for (auto _ : state) {
        std::string text = repo.get_string(key);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_GetString)->Arg(5000);

} // namespace
