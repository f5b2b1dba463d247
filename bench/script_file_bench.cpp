// Writing and reading a 200-page script in the file format, and saving it to disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "display/repagination.h"
#include "files/document.h"
#include "features/feature_calls.h"
#include "files/script_file.h"
#include "pagination/page_breaking.h"
#include "script_generator.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

constexpr uint32_t BenchPages = 200;

void PrepareScript()
{
    ResetAllState();
    bench::GenerateScript(BenchPages);
}

void BM_WriteScriptText(benchmark::State& state)
{
    PrepareScript();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = WriteScriptText();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["file_bytes"] = double(bytes);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_WriteScriptText)->Unit(benchmark::kMillisecond);

// The same script paginated: the writer takes every automatic break out as it writes.
void BM_WritePaginatedScriptText(benchmark::State& state)
{
    PrepareScript();
    RepaginateNow(false);
    for (auto _ : state) {
        std::string text = WriteScriptText();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["pages"] = double(PageCount);
}
BENCHMARK(BM_WritePaginatedScriptText)->Unit(benchmark::kMillisecond);

void BM_ReadScriptText(benchmark::State& state)
{
    PrepareScript();
    const std::string text = WriteScriptText();
    for (auto _ : state) {
        ScriptFault fault;
        if (!ReadScriptText(text, fault))
            state.SkipWithError(fault.What.c_str());
    }
    state.counters["file_bytes"] = double(text.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ReadScriptText)->Unit(benchmark::kMillisecond);

// The whole save: the file text, the backup of the previous version, the durable atomic write.
void BM_SaveScriptToDisk(benchmark::State& state)
{
    PrepareScript();
    char pattern[] = "/tmp/qm-bench-XXXXXX";
    std::string dir = mkdtemp(pattern);
    std::string path = dir + "/bench.scr";
    SaveScriptAs(path.c_str());
    for (auto _ : state)
        SaveScript(0);
    // QM_BENCH_SCRIPT_OUT=FILE keeps the script, to measure the editor with it open.
    if (const char* keep = std::getenv("QM_BENCH_SCRIPT_OUT"))
        SaveScriptAs(keep);
    std::system(("rm -rf " + dir).c_str());
}
BENCHMARK(BM_SaveScriptToDisk)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
