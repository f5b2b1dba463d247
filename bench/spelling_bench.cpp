// Benchmarks of the spelling check with the installed en_US dictionary: loading it (which the
// first check pays), checking every word of a 200-page script that has nothing to stop at (with
// the dictionary's answers not yet known, as in the first check of a session, and known, as in
// a later one), and asking about one word.
#include <benchmark/benchmark.h>

#include "model/script_list.h"
#include "model/settings.h"
#include "pagination/layout_groups.h"
#include "pagination/pagination.h"
#include "script_generator.h"
#include "shell/reset_state.h"
#include "spelling/check_range.h"
#include "spelling/dictionary.h"
#include "spelling/screenplay_words.h"

namespace qm {
namespace {

void BM_LoadDictionary(benchmark::State& state)
{
    ResetAllState();
    for (auto _ : state) {
        ResetDictionaryState();
        benchmark::DoNotOptimize(DictionaryReady());
    }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One whole check: the screenplay's words gathered, then every word of the script.
uint32_t CheckEveryWord(uint32_t& stops)
{
    GatherScreenplayWords();
    uint32_t words = 0;
    stops = 0;
    TextWord word;
    uint16_t from = 0;
    Element* e = FirstElement;
    while ((e = NextMisspelledWord(SpellCheckScope::Script, e, from, words, word))) {
        ++stops;
        from = word.To;
    }
    return words;
}

void BM_CheckWholeScript(benchmark::State& state)
{
    bool answersKnown = state.range(1) != 0;
    bench::PaginatedScript(static_cast<uint32_t>(state.range(0)));
    DictionaryReady();
    uint32_t words = 0, stops = 0;
    for (auto _ : state) {
        if (!answersKnown) {
            state.PauseTiming();
            ResetDictionaryState();
            DictionaryReady();
            state.ResumeTiming();
        }
        words = CheckEveryWord(stops);
    }
    state.counters["pages"] = PageCount;
    state.counters["words"] = words;
    state.counters["stops"] = stops;
}
BENCHMARK(BM_CheckWholeScript)->Args({200, 0})->Args({200, 1})->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace qm
