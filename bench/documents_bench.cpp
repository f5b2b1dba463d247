// Going from one document to the other and back (Ctrl-W twice) with two 200-page scripts open:
// each way writes the script being left to its work file, durably, and reads the other one back.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "features/second_document.h"
#include "files/document.h"
#include "model/program_state.h"
#include "script_generator.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

constexpr uint32_t BenchPages = 200;

void BM_SwitchDocumentsThereAndBack(benchmark::State& state)
{
    ResetAllState();
    char pattern[] = "/tmp/qm-bench-XXXXXX";
    std::string dir = mkdtemp(pattern);
    WorkDirectory = std::string_view(dir);
    bench::GenerateScript(BenchPages);
    if (!SwitchDocument())
        state.SkipWithError("the first switch failed");
    bench::GenerateScript(BenchPages, 8);
    for (auto _ : state) {
        if (!SwitchDocument() || !SwitchDocument())
            state.SkipWithError("a switch failed");
    }
    std::system(("rm -rf " + dir).c_str());
}
BENCHMARK(BM_SwitchDocumentsThereAndBack)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
