// Scenario tests: the whole program driven by a key script through the scripted host, and the
// means to look at what it left: screen rows, the elements, the beeps and the printed text.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted_host.h"

namespace qm::test {

// Thrown by the program-end hook of a scenario in place of the process exit.
struct ProgramEnded {
    int16_t Code;
};

class Scenario {
public:
    // Resets the whole program to its start-up state.
    Scenario();
    ~Scenario();

    // Takes heap memory until only `bytes` (a multiple of 8) are free, in one block, the way a
    // long script would; the script in memory stays as it is.
    void LeaveFreeHeap(uint32_t bytes);
    // Opens a script file, as the command line's FILE does. (A script made in memory comes from
    // BuildScript of support/script_builder.h, before Play.)
    bool LoadScript(const char* path);

    // Plays keys through start-up, the editing cycles and shut-down, as `quillmark --play` does,
    // and returns the exit code. The screen and the elements are taken when the keys are used
    // up (or the main loop ends), before the shut-down clears the screen.
    int Play(std::string_view keys);
    // Runs body under a scripted host that types keys; true when body returned, false when the
    // keys ran out first and the program ended (the end is taken as at Play).
    bool Run(std::string_view keys, const std::function<void()>& body);

    // The screen row (from 1) as UTF-8, trailing blanks trimmed: live during Run's body, else
    // as taken at the end of the run.
    std::string Row(int row) const;
    // The attribute byte of the screen cell at column col, row row (both from 1): live during
    // Run's body, else as taken at the end of the run.
    uint8_t Attribute(int col, int row) const;
    // All 25 rows, each ended by a line break.
    std::string Screen() const;
    // The elements as `--elements` prints them, one string per element: live during Run's body,
    // else as taken at the end of the run.
    std::vector<std::string> Elements() const;
    // The edit buffer as UTF-8, blanks kept, and the index of the element it belongs to (from 0),
    // live during Run's body, else as the run ended: where the listing gives the text as saved, this shows what the writer is
    // still editing.
    std::string EditBuffer() const;
    int CurrentIndex() const;
    // What the speaker and the printer did in the last run.
    const std::vector<Tone>& Tones() const { return tones; }
    int ErrorBeeps() const { return errorBeeps; }
    const std::string& Printed() const { return printed; }
    // Statuses the printer on LPT1 answers with in the next run (then "ready").
    std::vector<uint8_t> PrinterStatuses;
    // How long the program idles after the last key before the run ends and its end is taken;
    // shorter to catch what stays on the screen only for a while.
    uint32_t IdleMs = 10000;
    // The scripted host of the last run (its virtual clock, its printer).
    ScriptedHost& Host() { return *host; }
    // The exit code of the last run that ended, -1 while none did.
    int ExitCode() const { return exitCode; }

private:
    std::unique_ptr<ScriptedHost> host;
    std::vector<std::string> rows;
    std::vector<std::vector<uint8_t>> attributes;
    std::string listing;
    std::string editBuffer;
    int currentIndex = 0;
    bool taken = false;
    std::vector<Tone> tones;
    int errorBeeps = 0;
    std::string printed;
    int exitCode = -1;

    void TakeEnd();
};

// The lines without their trailing blanks: an element listing as the file stores it (the edit
// buffer may hold blanks after the text).
std::vector<std::string> Trimmed(std::vector<std::string> lines);

// The whole file at path, empty when it cannot be read.
std::string FileContents(const std::string& path);

// The key script parsed; a malformed one fails the calling test with its position.
KeyScript Keys(std::string_view text);

} // namespace qm::test
