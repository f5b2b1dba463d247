// Reading and writing a 120-page script as Fountain and as FDX: the import alone (the file's
// text to the installed script) and the export alone (the open script to the file's text); and
// quillmark --convert of the Fountain file to PDF as a whole process (time and peak memory).
#include <benchmark/benchmark.h>

#include <string>

#include "display/repagination.h"
#include "interchange/fdx.h"
#include "interchange/fountain.h"
#include "platform/file_store.h"
#include "platform/programs.h"
#include "pagination/page_breaking.h"
#include "script_generator.h"
#include "shell/reset_state.h"
#include "whole_process.h"

namespace qm {
namespace {

constexpr uint32_t BenchPages = 120;

void PrepareScript()
{
    ResetAllState();
    bench::GenerateScript(BenchPages);
}

void Import(benchmark::State& state, bool (*import)(std::string_view, ImportedScript&, ImportFault&),
            const std::string& text)
{
    for (auto _ : state) {
        ImportedScript script;
        ImportFault fault;
        std::string what;
        if (!import(text, script, fault) || !InstallImportedScript(script, what)) {
            state.SkipWithError("the script was refused");
            return;
        }
        benchmark::DoNotOptimize(FirstElement);
    }
    RepaginateNow(false);
    state.counters["pages"] = double(PageCount);
    state.counters["file_bytes"] = double(text.size());
}

void BM_FountainImport(benchmark::State& state)
{
    PrepareScript();
    Import(state, ImportFountain, ExportFountain());
}
BENCHMARK(BM_FountainImport)->Unit(benchmark::kMillisecond);

void BM_FountainExport(benchmark::State& state)
{
    PrepareScript();
    for (auto _ : state) {
        std::string text = ExportFountain();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_FountainExport)->Unit(benchmark::kMillisecond);

void BM_FdxImport(benchmark::State& state)
{
    PrepareScript();
    Import(state, ImportFdx, ExportFdx());
}
BENCHMARK(BM_FdxImport)->Unit(benchmark::kMillisecond);

void BM_FdxExport(benchmark::State& state)
{
    PrepareScript();
    for (auto _ : state) {
        std::string text = ExportFdx();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_FdxExport)->Unit(benchmark::kMillisecond);

// The whole program: start, read the Fountain file, paginate, lay out and write the PDF, end.
void BM_ConvertFountainToPdf(benchmark::State& state)
{
    PrepareScript();
    std::string fountain, pdf;
    MakeTemporaryFile(".fountain", fountain);
    MakeTemporaryFile(".pdf", pdf);
    WriteFileAtomically(fountain.c_str(), ExportFountain());
    long peakKb = 0;
    for (auto _ : state)
        if (!bench::RunWholeProcess({QM_BINARY, "--convert", fountain, pdf}, peakKb))
            state.SkipWithError("quillmark --convert failed");
    RemoveFile(fountain);
    RemoveFile(pdf);
    state.counters["peak_rss_mb"] = double(peakKb) / 1024.0;
}
BENCHMARK(BM_ConvertFountainToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace qm
