// Benchmarks of the screen: laying out and drawing the longest speech an element can hold (done
// after every key typed into it), and redrawing the whole window in the middle of a long script.
#include <benchmark/benchmark.h>

#include <string>

#include "display/display.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "pagination/layout_groups.h"
#include "platform/text_console.h"
#include "platform/video.h"
#include "script_generator.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

void BM_DrawElementLongDialogue(benchmark::State& state)
{
    ResetAllState();
    SelectTextMode(ColourTextMode);
    // The speech is wrapped with whatever format the element holds, so dialogue has to be set
    // before the first draw.
    CurrentElement->Format = gSettings.DialogueFormat;
    std::string text;
    // Cycles through the eight sample lines, index 8 taking the first again, until the text
    // reaches the limit; the last one may overshoot, and the resize cuts it to exactly
    // MaxElementText.
    for (size_t i = 0; text.size() < MaxElementText; ++i)
        text += std::string(bench::Lines[i % std::size(bench::Lines)]) + " ";
    text.resize(MaxElementText);
    TextCopy(EditLine, text.c_str());
    ElementTopRow = 1;
    // Drawn once untimed, so each timed pass repeats a draw of an element already on screen.
    DrawElement(true);
    for (auto _ : state) {
        DrawElement(true);
        benchmark::DoNotOptimize(LineStarts[2]);
    }
    state.counters["lines"] = CurrentElement->LineCount;
}
BENCHMARK(BM_DrawElementLongDialogue)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_RedrawWindowMidScript(benchmark::State& state)
{
    ResetAllState();
    SelectTextMode(ColourTextMode);
    bench::GenerateScript(static_cast<uint32_t>(state.range(0)));
    // The generator leaves the last element's text in the edit buffer; it must be committed before
    // LoadEditLine fills the buffer from another element.
    CommitEditLine();
    RebuildGroups();
    size_t count = 0;
    for (Element* e = FirstElement; e; e = e->Next)
        ++count;
    Element* middle = FirstElement;
    // Takes count / 2 steps from the first element: with 5 elements, 2 steps reach the third.
    for (size_t i = 0; i < count / 2; ++i)
        middle = middle->Next;
    CurrentElement = middle;
    LoadEditLine();
    ElementTopRow = 10;
    DrawElement(true);
    for (auto _ : state) {
        RedrawWindow();
        DrawElement(true);
        benchmark::DoNotOptimize(VideoMemory[12][20]);
    }
    state.counters["elements"] = static_cast<double>(count);
}
BENCHMARK(BM_RedrawWindowMidScript)->Arg(200)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
} // namespace qm
