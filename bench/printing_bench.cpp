// Printing the 200-page generated script: the page formatter alone (per page), the PDF it
// makes (bytes per page), and quillmark --print as a whole process (time and peak memory).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "files/script_file.h"
#include "platform/file_store.h"
#include "platform/programs.h"
#include "platform/text_console.h"
#include "platform/video.h"
#include "printing/page_formatter.h"
#include "printing/print_job.h"
#include "script_generator.h"
#include "shell/reset_state.h"
#include "whole_process.h"

namespace qm {
namespace {

constexpr uint32_t BenchPages = 200;

void PrepareScript()
{
    ResetAllState();
    SelectTextMode(ColourTextMode);
    bench::GenerateScript(BenchPages);
    BringPaginationUpToDate();
}

void BM_FormatPages(benchmark::State& state)
{
    PrepareScript();
    int pages = 0;
    for (auto _ : state)
        pages = FormatScriptPages([](PrintedPage& page) {
            benchmark::DoNotOptimize(page.Lines.data());
            return true;
        });
    state.counters["pages"] = pages;
    state.counters["us_per_page"] = benchmark::Counter(double(pages) * 1e-6, benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_FormatPages)->Unit(benchmark::kMillisecond);

void BM_PdfOfScript(benchmark::State& state)
{
    PrepareScript();
    std::string path;
    MakeTemporaryFile(".pdf", path);
    PrintOutcome outcome;
    for (auto _ : state) {
        PrintRequest r;
        r.Path = path;
        outcome = PrintScript(r);
    }
    std::string bytes;
    ReadWholeFile(path.c_str(), bytes);
    RemoveFile(path);
    state.counters["pages"] = outcome.Pages;
    state.counters["pdf_bytes_per_page"] = double(bytes.size()) / outcome.Pages;
}
BENCHMARK(BM_PdfOfScript)->Unit(benchmark::kMillisecond);

// The whole program: start, read the script file, paginate, lay out and write the PDF, end.
void BM_PrintCommand(benchmark::State& state)
{
    PrepareScript();
    std::string script, pdf;
    MakeTemporaryFile(".scr", script);
    MakeTemporaryFile(".pdf", pdf);
    WriteFileAtomically(script.c_str(), WriteScriptText());
    long peakKb = 0;
    for (auto _ : state)
        if (!bench::RunWholeProcess({QM_BINARY, "--print", script, "-o", pdf}, peakKb))
            state.SkipWithError("quillmark --print failed");
    RemoveFile(script);
    RemoveFile(pdf);
    state.counters["peak_rss_mb"] = double(peakKb) / 1024.0;
}
BENCHMARK(BM_PrintCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace qm
