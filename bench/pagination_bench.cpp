// Benchmarks of repagination, the work done whenever the writer pauses: taking the automatic
// breaks out of a paginated script and placing them anew, on scripts of 50 to 400 pages.
#include <benchmark/benchmark.h>

#include "display/repagination.h"
#include "model/script_list.h"
#include "pagination/pagination.h"
#include "script_generator.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

void BM_Repaginate(benchmark::State& state)
{
    bench::PaginatedScript(static_cast<uint32_t>(state.range(0)));
    for (auto _ : state) {
        Repaginate(false);
        benchmark::DoNotOptimize(PageCount);
    }
    state.counters["pages"] = PageCount;
}
BENCHMARK(BM_Repaginate)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)->ReportAggregatesOnly(true);

// The explicit command: groups rebuilt and scenes numbered as well.
void BM_RepaginateNow(benchmark::State& state)
{
    bench::PaginatedScript(static_cast<uint32_t>(state.range(0)));
    for (auto _ : state) {
        RepaginateNow(false);
        benchmark::DoNotOptimize(PageCount);
    }
    state.counters["pages"] = PageCount;
}
BENCHMARK(BM_RepaginateNow)->Arg(200)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
} // namespace qm
