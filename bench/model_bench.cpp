// Benchmarks of the work done at every pause in typing: rebuilding the layout groups with the
// scene numbering, and wrapping every element for pagination, on a 200-page script.
#include <benchmark/benchmark.h>

#include "model/script_list.h"
#include "pagination/layout_groups.h"
#include "pagination/pagination_wrap.h"
#include "script_generator.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

void BuildScript(uint32_t pages)
{
    ResetAllState();
    bench::GenerateScript(pages);
    CommitEditLine();
}

void BM_RebuildGroupsAndNumber(benchmark::State& state)
{
    BuildScript(static_cast<uint32_t>(state.range(0)));
    for (auto _ : state) {
        RebuildGroups();  // ends with NumberScenesAndActs
        benchmark::DoNotOptimize(LastGroup);
    }
}
BENCHMARK(BM_RebuildGroupsAndNumber)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)->ReportAggregatesOnly(true);

void BM_WrapEveryElement(benchmark::State& state)
{
    BuildScript(static_cast<uint32_t>(state.range(0)));
    for (auto _ : state) {
        for (Element* e = FirstElement; e; e = e->Next) {
            WrapForPagination(*e);
            SetLineCount(*e);
        }
        benchmark::DoNotOptimize(WrapLineCount);
    }
}
BENCHMARK(BM_WrapEveryElement)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
} // namespace qm

BENCHMARK_MAIN();
