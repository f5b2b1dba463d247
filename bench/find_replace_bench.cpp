// Find and replace on a 200-page script: a find that reads every element and goes round to the
// start without a match (the longest a find can take), the find of a match near the end shown
// in the window, and replacing a name in 500 places at once with the undo step it makes.
#include <benchmark/benchmark.h>

#include <string>

#include "edit_commands/find_text.h"
#include "edit_commands/undo_history.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "platform/text_console.h"
#include "platform/video.h"
#include "script_generator.h"

namespace qm {
namespace {

FindOptions Finding(const char* text)
{
    FindOptions o;
    o.Text = text;
    o.WholeWords = true;
    return o;
}

void BM_FindThroughTheWholeScript(benchmark::State& state)
{
    bench::PaginatedScript(200);
    FindOptions o = Finding("Quentin");
    ScriptMatch m;
    for (auto _ : state)
        benchmark::DoNotOptimize(FindInScript(CurrentElement, 0, o, m));
}

// From the first element to a match in the script's last element, brought into view.
void BM_FindAndShowAMatchAtTheEnd(benchmark::State& state)
{
    bench::PaginatedScript(200);
    SelectTextMode(ColourTextMode);
    Element* last = FirstElement;
    while (last->Next)
        last = last->Next;
    char* text = AllocStr((std::string(last->Text) + " Quentin").c_str());
    DisposeStr(last->Text);
    last->Text = text;
    FindOptions o = Finding("Quentin");
    ScriptMatch m;
    for (auto _ : state) {
        state.PauseTiming();
        CommitEditLine();
        CurrentElement = FirstElement;
        LoadEditLine();
        CursorPos = 0;
        state.ResumeTiming();
        FindAndShow(o, m);
    }
}

// The name in 500 elements spread over the script; each run replaces it with the other name
// and back, every replace-all taken as one undo step.
void BM_ReplaceANameInFiveHundredPlaces(benchmark::State& state)
{
    bench::PaginatedScript(200);
    long elements = 0;
    for (Element* e = FirstElement; e; e = e->Next)
        elements += e->Format.Type == Type::Action;
    long every = elements / 500, k = 0, placed = 0;
    for (Element* e = FirstElement; e && placed < 500; e = e->Next)
        if (e != CurrentElement && e->Format.Type == Type::Action && k++ % every == 0) {
            char* text = AllocStr(("Quentin waits. " + std::string(e->Text)).c_str());
            DisposeStr(e->Text);
            e->Text = text;
            ++placed;
        }
    RecordUndoStep(UndoKind::Other);
    const std::string names[] = {"Quentin", "Bartholomew"};
    unsigned replaced = 0;
    int turn = 0;
    for (auto _ : state) {
        bool tooLong = false;
        replaced = ReplaceAll(Finding(names[turn].c_str()), names[1 - turn], tooLong);
        RecordUndoStep(UndoKind::Other);
        turn = 1 - turn;
    }
    state.counters["replaced"] = replaced;
}

BENCHMARK(BM_FindThroughTheWholeScript)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_FindAndShowAMatchAtTheEnd)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReplaceANameInFiveHundredPlaces)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
} // namespace qm
