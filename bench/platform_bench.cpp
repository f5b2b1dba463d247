// Benchmarks of the virtual PC under the editor: parsing a long key script, delivering typed
// keys through the scripted host to an idle loop, and the heap's search on a fragmented heap
// the size of a long script.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/heap.h"
#include "platform/key_script.h"
#include "platform/keyboard.h"
#include "platform/scripted_host.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

std::string LongKeyScript(int keys)
{
    std::string text;
    while (static_cast<int>(text.size()) < keys)
        text += "INT. HOUSE - DAY<Enter>John waits.<Tab>john<Enter>Hello.<C-Enter>";
    return text;
}

void BM_ParseKeyScript(benchmark::State& state)
{
    std::string text = LongKeyScript(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        KeyScript script;
        KeyScriptError error;
        benchmark::DoNotOptimize(ParseKeyScript(text, script, error));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseKeyScript)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Keys typed at the default pace into a loop that waits for each one as the editor does.
void BM_ScriptedTyping(benchmark::State& state)
{
    std::string text = LongKeyScript(static_cast<int>(state.range(0)));
    KeyScript script;
    KeyScriptError error;
    ParseKeyScript(text, script, error);
    for (auto _ : state) {
        ResetAllState();
        ScriptedHost host(script);
        for (size_t read = 0; read < script.Steps.size(); ++read) {
            while (!KeyWaiting())
                WaitForInput(50);
            benchmark::DoNotOptimize(ReadKeyBios());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(script.Steps.size()));
}
BENCHMARK(BM_ScriptedTyping)->Arg(10000)->Unit(benchmark::kMillisecond);

// Allocation on a heap holding range(0) live element-sized blocks with a hole after each.
void BM_HeapAllocFragmented(benchmark::State& state)
{
    ResetAllState();
    std::vector<void*> kept, holes;
    for (int64_t i = 0; i < state.range(0); ++i) {
        kept.push_back(HeapAlloc(40));
        holes.push_back(HeapAlloc(24));
    }
    for (void* p : holes)
        HeapFree(p, 24);
    for (auto _ : state) {
        void* p = HeapAlloc(40);  // no hole fits
        benchmark::DoNotOptimize(p);
        HeapFree(p, 40);
    }
}
BENCHMARK(BM_HeapAllocFragmented)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qm
