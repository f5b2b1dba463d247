// Benchmarks of the terminal: the bytes written for one typed character, one cursor move and a
// full redraw of a screen in the middle of a long script, and the time from a key's bytes
// arriving to its frame being ready to write.
#include <benchmark/benchmark.h>

#include <string>

#include "display/display.h"
#include "editing/cursor_movement.h"
#include "model/character_editing.h"
#include "model/script_list.h"
#include "pagination/layout_groups.h"
#include "platform/terminal_keys.h"
#include "platform/terminal_screen.h"
#include "platform/text_console.h"
#include "platform/video.h"
#include "script_generator.h"
#include "shell/reset_state.h"

namespace qm {
namespace {

// A window full of script, the cursor in an Action in the middle, drawn once on the terminal.
void ScreenMidScript(ScreenRenderer& screen)
{
    ResetAllState();
    SelectTextMode(ColourTextMode);
    bench::GenerateScript(300);
    CommitEditLine();
    RebuildGroups();
    Element* e = FirstElement;
    for (int i = 0; i < 150 || e->Format.Type != Type::Action; ++i)
        e = e->Next;
    CurrentElement = e;
    LoadEditLine();
    ElementTopRow = 10;
    CursorPos = 5;
    RedrawWindow();
    DrawElement(true);
    SetHardwareCursor(static_cast<uint8_t>(e->Format.LeftMargin - 1 + CursorPos), 10);
    WriteCursorShape(0x0607);  // the text cursor shows, as while the writer types
    std::string first;
    screen.Frame(first);
}

// Typing: the character goes into the element, the element is drawn again, the frame is sent.
void TypeAndFrame(ScreenRenderer& screen, std::string& out, bool insert)
{
    if (insert) {
        InsertChar('x');
    } else {
        CursorLeft();
        DeleteChar();
    }
    DrawElement(true);
    SetHardwareCursor(static_cast<uint8_t>(CurrentElement->Format.LeftMargin - 1 + CursorPos), 10);
    WriteCursorShape(0x0607);
    screen.Frame(out);
}

void BM_TerminalBytesTypedCharacter(benchmark::State& state)
{
    ScreenRenderer screen;
    ScreenMidScript(screen);
    size_t bytes = 0, frames = 0;
    bool insert = true;
    for (auto _ : state) {
        std::string out;
        TypeAndFrame(screen, out, insert);
        insert = !insert;
        bytes += out.size();
        ++frames;
    }
    state.counters["bytes_per_key"] = static_cast<double>(bytes) / static_cast<double>(frames);
}
BENCHMARK(BM_TerminalBytesTypedCharacter);

void BM_TerminalBytesCursorMove(benchmark::State& state)
{
    ScreenRenderer screen;
    ScreenMidScript(screen);
    size_t bytes = 0, frames = 0;
    uint8_t column = HardwareCursorColumn;
    for (auto _ : state) {
        std::string out;
        column = column == 40 ? 41 : 40;
        SetHardwareCursor(column, 10);
        screen.Frame(out);
        bytes += out.size();
        ++frames;
    }
    state.counters["bytes_per_move"] = static_cast<double>(bytes) / static_cast<double>(frames);
}
BENCHMARK(BM_TerminalBytesCursorMove);

void BM_TerminalBytesFullRedraw(benchmark::State& state)
{
    ScreenRenderer screen;
    ScreenMidScript(screen);
    size_t bytes = 0, frames = 0;
    for (auto _ : state) {
        std::string out;
        screen.Invalidate();
        screen.Frame(out);
        bytes += out.size();
        ++frames;
    }
    state.counters["bytes_per_redraw"] = static_cast<double>(bytes) / static_cast<double>(frames);
}
BENCHMARK(BM_TerminalBytesFullRedraw)->Unit(benchmark::kMicrosecond);

// From the byte of a typed key to the frame that shows it: decoding, the key into the element,
// the element drawn, the differences found.
void BM_KeyToFrame(benchmark::State& state)
{
    ScreenRenderer screen;
    ScreenMidScript(screen);
    KeyDecoder decoder("xterm-256color");
    bool insert = true;
    for (auto _ : state) {
        decoder.Push(insert ? "x" : "\x7f", 1);
        TerminalEvent event;
        decoder.Next(event, false);
        std::string out;
        TypeAndFrame(screen, out, insert);
        insert = !insert;
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_KeyToFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qm
