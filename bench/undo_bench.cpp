// Undo on a 200-page script: the memory a typing step takes, and undoing 1000 steps one after
// another (each puts its run of the writer's script back into the list).
#include <benchmark/benchmark.h>

#include <chrono>

#include "display/repagination.h"
#include "edit_commands/undo_history.h"
#include "model/character_editing.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "pagination/layout_groups.h"
#include "pagination/pagination.h"
#include "script_generator.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

// A 200-page script, paginated, with the cursor in an Action in its middle.
void StartMidScript()
{
    ResetAllState();
    bench::GenerateScript(200);
    CommitEditLine();
    RebuildGroups();
    RepaginateNow(false);
    bench::PutCursorMidScript();
}

// `steps` steps of one typed character each, every one ended by a cursor move.
void RecordTypingSteps(int steps)
{
    RecordUndoStep(UndoKind::Other);
    for (int i = 0; i < steps; ++i) {
        InsertChar('x');
        RecordUndoStep(UndoKind::Typing, true);
        CloseUndoStep();
    }
}

void BM_UndoThousandSteps(benchmark::State& state)
{
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartMidScript();
        RecordTypingSteps(1000);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i)
            UndoLastStep();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["per_step_us"] = seconds * 1e6 / 1000;
    state.counters["left_to_undo"] = static_cast<double>(UndoStepCount());
}

void BM_MemoryPerTypingStep(benchmark::State& state)
{
    for (auto _ : state) {
        StartMidScript();
        RecordTypingSteps(1000);
    }
    state.counters["bytes_per_step"] = static_cast<double>(UndoMemoryUsed()) / static_cast<double>(UndoStepCount());
    state.counters["steps"] = static_cast<double>(UndoStepCount());
}

BENCHMARK(BM_UndoThousandSteps)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryPerTypingStep)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
