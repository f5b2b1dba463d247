// Benchmarks of the spelling with the installed en_US dictionary: loading it (which the first
// check pays), checking every word of a 200-page script that has nothing to stop at (with the
// dictionary's answers not yet known, as in the first check of a session, and known, as in a
// later one), and what live marking adds to a redraw of the window in the middle of the script.
#include <benchmark/benchmark.h>

#include "display/display.h"
#include "features/feature_calls.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "pagination/layout_groups.h"
#include "pagination/pagination.h"
#include "platform/text_console.h"
#include "platform/video.h"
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

// The window redrawn around the middle of a 200-page script, live marking off (0) and on (1)
// with the answers for the window's words known, as they are after the first pause.
void BM_RedrawWindowWithLiveMarking(benchmark::State& state)
{
    bench::PaginatedScript(200);
    SelectTextMode(ColourTextMode);
    gSettings.LiveSpelling = state.range(0) != 0;
    Element* middle = FirstElement;
    for (uint32_t i = 0; i < PageCount * 12 && middle->Next; ++i)
        middle = middle->Next;
    CommitEditLine();
    CurrentElement = middle;
    LoadEditLine();
    ElementTopRow = 10;
    RedrawWindow();
    if (LiveMarkingPending())
        LiveMarkingPass();
    for (auto _ : state) {
        RedrawWindow();
        DrawElement(true);
        benchmark::DoNotOptimize(VideoMemory[12][20]);
    }
    state.counters["pending"] = LiveMarkingPending() && gSettings.LiveSpelling ? 1 : 0;
}
BENCHMARK(BM_RedrawWindowWithLiveMarking)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace qm
