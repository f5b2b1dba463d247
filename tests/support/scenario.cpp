// The scenario harness.
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <sstream>

#include "features/feature_calls.h"
#include "model/script_list.h"
#include "platform/cp437.h"
#include "platform/file_store.h"
#include "platform/heap.h"
#include "platform/runtime.h"
#include "platform/video.h"
#include "shell/play_report.h"
#include "shell/reset_state.h"
#include "shell/shell.h"

namespace qm::test {

// Runs the program under test from a key script and keeps what it left for the test to read. Run
// installs a ScriptedHost and a program-end hook that throws ProgramEnded, so an end deep inside
// the program unwinds to Run. TakeEnd copies the screen, listing and edit buffer once per run, and
// the readers choose between that copy and the live state by `taken`.
static void ThrowProgramEnded(int16_t code) { throw ProgramEnded{code}; }

KeyScript Keys(std::string_view text)
{
    KeyScript script;
    KeyScriptError error;
    bool parsed = ParseKeyScript(text, script, error);
    // EXPECT does not leave the function, so after a malformed script the run still goes on with
    // whatever the parser left in script.
    EXPECT_TRUE(parsed) << "key script line " << error.Line << ", column " << error.Column << ": " << error.Message;
    return script;
}

Scenario::Scenario() { ResetAllState(); }

Scenario::~Scenario()
{
    // Run does not reach its own reset when body throws something other than ProgramEnded.
    OnProgramEnd = nullptr;
    host.reset();
}

void Scenario::LeaveFreeHeap(uint32_t bytes)
{
    // The largest multiple of 8 that fits uint16_t: an excess of 80000 is taken as 65528, then
    // 14472.
    constexpr uint16_t LargestRequest = 65528;
    while (MemAvail() > bytes) {
        uint32_t excess = MemAvail() - bytes;
        ASSERT_NE(HeapAlloc(static_cast<uint16_t>(excess < LargestRequest ? excess : LargestRequest)), nullptr);
    }
    EXPECT_EQ(MaxAvail(), bytes) << "the free memory is one block";
}

bool Scenario::LoadScript(const char* path) { return OpenScriptFile(path); }

static int IndexOfCurrentElement()
{
    int index = 0;
    // Gives the number of elements when CurrentElement is not in the list.
    for (const Element* e = FirstElement; e && e != CurrentElement; e = e->Next)
        ++index;
    return index;
}

void Scenario::TakeEnd()
{
    // The first call wins: Play's call after MainLoop counts only if the keys did not run out
    // earlier.
    if (taken)
        return;
    taken = true;
    rows.clear();
    attributes.clear();
    for (int r = 1; r <= ScreenRows; ++r) {
        rows.push_back(ScreenRowText(r));
        attributes.emplace_back();
        for (const VideoCell& cell : VideoMemory[r - 1])
            attributes.back().push_back(cell.Attr);
    }
    listing = ElementListing();
    editBuffer = Cp437TextToUtf8(EditLine);
    currentIndex = IndexOfCurrentElement();
}

bool Scenario::Run(std::string_view keys, const std::function<void()>& body)
{
    host = std::make_unique<ScriptedHost>(Keys(keys));
    host->Printer.Statuses = PrinterStatuses;
    host->IdleLimitMs = IdleMs;
    host->OnKeysUsedUp = [this] { TakeEnd(); };
    // The readers are live from here until TakeEnd, and stay live if body returns with keys left.
    taken = false;
    OnProgramEnd = ThrowProgramEnded;
    bool returned = true;
    try {
        body();
    } catch (const ProgramEnded& end) {
        exitCode = end.Code;
        returned = false;
    }
    OnProgramEnd = nullptr;
    tones = host->Tones();
    errorBeeps = host->ErrorBeeps();
    printed = host->Printer.Printed;
    return returned;
}

int Scenario::Play(std::string_view keys)
{
    Run(keys, [this] {
        StartUp();
        MainLoop();
        TakeEnd();
        ShutDown();
    });
    return exitCode;
}

std::string Scenario::Row(int row) const
{
    // A row out of range never indexes rows; row 25 reads rows[24].
    if (!taken || row < 1 || row > static_cast<int>(rows.size()))
        return ScreenRowText(row);
    return rows[row - 1];
}

uint8_t Scenario::Attribute(int col, int row) const
{
    if (col < 1 || col > ScreenColumns || row < 1 || row > ScreenRows)
        return 0;
    return taken ? attributes[row - 1][col - 1] : VideoMemory[row - 1][col - 1].Attr;
}

std::string Scenario::Screen() const
{
    std::string screen;
    for (int row = 1; row <= ScreenRows; ++row)
        screen += Row(row) + "\n";
    return screen;
}

std::vector<std::string> Scenario::Elements() const
{
    std::vector<std::string> lines;
    // A line break at the end of the listing adds no empty string.
    std::istringstream in(taken ? listing : ElementListing());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Scenario::EditBuffer() const { return taken ? editBuffer : Cp437TextToUtf8(EditLine); }
int Scenario::CurrentIndex() const { return taken ? currentIndex : IndexOfCurrentElement(); }

std::vector<std::string> Trimmed(std::vector<std::string> lines)
{
    // A line of blanks becomes empty but stays, so indexes still match.
    for (std::string& line : lines)
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
    return lines;
}

std::string FileContents(const std::string& path)
{
    // The limit below is 4 GiB; 1 is widened first because shifting a 32-bit int by 32 is
    // undefined.
    std::string text;
    // Not bounded by the heap of the program under test, which a test may not have set up.
    ReadWholeFile(path.c_str(), text, uint64_t(1) << 32);
    return text;
}

} // namespace qm::test
