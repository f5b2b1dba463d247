// One command through the whole command cycle in the middle of a 200-page script, played by the
// scripted host at typing pace: a typed character, a cursor key and Enter. Each command is timed
// from the end of the one before it, so a sample holds the cycle's upkeep, the wait for the key
// and the command itself; the medians are reported as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "display/repagination.h"
#include "editing/dispatcher.h"
#include "model/script_list.h"
#include "pagination/layout_groups.h"
#include "pagination/pagination.h"
#include "platform/key_script.h"
#include "platform/runtime.h"
#include "platform/scripted_host.h"
#include "script_generator.h"
#include "shell/reset_state.h"
#include "shell/shell.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

struct ProgramEnded {};
void ThrowProgramEnded(int16_t) { throw ProgramEnded{}; }

// Samples of the command being measured: every `Period`-th command, the others undo it.
std::vector<double> Samples;
Clock::time_point LastCommandEnd;
long CommandIndex = 0;
long Period = 2;

void TimeCommand()
{
    Clock::time_point now = Clock::now();
    if (CommandIndex > 0 && CommandIndex % Period == 0)
        Samples.push_back(std::chrono::duration<double, std::micro>(now - LastCommandEnd).count());
    ++CommandIndex;
    LastCommandEnd = now;
}

// Plays `pair` (the measured key, then the key that undoes it) `repeats` times.
void RunCommands(benchmark::State& state, const std::string& pair, long period)
{
    for (auto _ : state) {
        ResetAllState();
        std::string keys;
        for (int i = 0; i < 300; ++i)
            keys += pair;
        KeyScript script;
        KeyScriptError error;
        if (!ParseKeyScript(keys, script, error)) {
            state.SkipWithError("the key script does not parse");
            return;
        }
        ScriptedHost host(script);
        OnProgramEnd = ThrowProgramEnded;
        Samples.clear();
        CommandIndex = 0;
        Period = period;
        try {
            StartUp();
            bench::GenerateScript(200);
            CommitEditLine();
            RebuildGroups();
            RepaginateNow(false);
            bench::PutCursorMidScript();
            AfterEachCommand = TimeCommand;
            LastCommandEnd = Clock::now();
            RunDispatcher();
        } catch (const ProgramEnded&) {
        }
        AfterEachCommand = nullptr;
        OnProgramEnd = nullptr;
    }
    std::sort(Samples.begin(), Samples.end());
    state.counters["median_us"] = Samples.empty() ? 0 : Samples[Samples.size() / 2];
    state.counters["samples"] = static_cast<double>(Samples.size());
}

void BM_TypedCharacter(benchmark::State& state) { RunCommands(state, "a<BS>", 2); }
void BM_CursorKey(benchmark::State& state) { RunCommands(state, "<Down><Up>", 2); }
void BM_Enter(benchmark::State& state) { RunCommands(state, "<Enter><BS>", 2); }

BENCHMARK(BM_TypedCharacter)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CursorKey)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Enter)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
