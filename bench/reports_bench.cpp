// The reports of the 200-page generated script: each made from the paginated script (the walk
// over its pages and the table), and the scene report as CSV and as printed pages.
#include <benchmark/benchmark.h>

#include "platform/text_console.h"
#include "platform/video.h"
#include "printing/page_formatter.h"
#include "reports/report_pages.h"
#include "reports/reports.h"
#include "script_generator.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

void PrepareScript()
{
    ResetAllState();
    SelectTextMode(ColourTextMode);
    bench::GenerateScript(200);
    BringPaginationUpToDate();
}

void BM_MakeReport(benchmark::State& state)
{
    PrepareScript();
    auto kind = static_cast<ReportKind>(state.range(0));
    size_t rows = 0;
    for (auto _ : state) {
        Report r = MakeReport(kind);
        rows = r.Rows.size();
        benchmark::DoNotOptimize(r.Rows.data());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_MakeReport)
    ->ArgName("kind")
    ->Arg(int(ReportKind::Scenes))
    ->Arg(int(ReportKind::Characters))
    ->Arg(int(ReportKind::Locations))
    ->Arg(int(ReportKind::Statistics))
    ->Unit(benchmark::kMillisecond);

void BM_SceneReportOut(benchmark::State& state)
{
    PrepareScript();
    Report r = MakeReport(ReportKind::Scenes);
    for (auto _ : state) {
        std::string csv = ReportCsv(r);
        std::vector<PrintedPage> pages = ReportPages(r);
        benchmark::DoNotOptimize(csv.data());
        benchmark::DoNotOptimize(pages.data());
    }
}
BENCHMARK(BM_SceneReportOut)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
