// Edits played through the whole program, then undone one step after another and redone: the
// script as the file and as --elements show it, taken at each stage.
#pragma once
#include <string>

#include "editing/dispatcher.h"
#include "files/script_file.h"
#include "input/input_events.h"
#include "model/script_list.h"
#include "shell/play_report.h"
#include "support/scenario.h"

namespace qm::test {

// The script at one stage: the file's text and the element listing. The listing shows the
// element being edited from the edit buffer, where blanks typed at its end wait to be committed
// (the script never keeps them): they are left out.
struct ScriptStage {
    std::string File;
    std::string Listing;
    bool operator==(const ScriptStage&) const = default;
};

struct UndoRoundTrip {
    ScriptStage Original, Edited, Undone, Redone;
    bool SameScript = true;  // no other script was started or opened on the way
};

namespace round_trip {
inline ScriptStage Stages[4];
inline int Taken = 0;
inline uint32_t Generation = 0;
inline bool SameScript = true;

inline std::string WithoutTrailingBlanks(const std::string& listing)
{
    std::string out;
    size_t from = 0;
    while (from < listing.size()) {
        size_t end = listing.find('\n', from);
        if (end == std::string::npos)
            end = listing.size();
        size_t last = end;
        while (last > from && listing[last - 1] == ' ')
            --last;
        out.append(listing, from, last - from).append("\n");
        from = end + 1;
    }
    return out;
}

// Ctrl-R marks a stage: it repaginates, which leaves the writer's script as it is, so the
// listing of every stage is of a paginated script.
inline void TakeStageAtMark()
{
    if (ScriptGeneration != Generation)
        SameScript = false;
    if (CurrentEvent == 0x1200 && Taken < 4)
        Stages[Taken++] = {WriteScriptText(), WithoutTrailingBlanks(ElementListing())};
}
} // namespace round_trip

// Plays `edits`, then `undos` times Alt+Z and as many Alt+Y, with a mark before the edits, after
// them, after the undos and after the redos. (A pause before a mark could open an offer.)
inline UndoRoundTrip PlayUndoRoundTrip(Scenario& world, const std::string& edits, int undos)
{
    std::string undo, redo;
    for (int i = 0; i < undos; ++i) {
        undo += "<A-z>";
        redo += "<A-y>";
    }
    const std::string mark = "<C-r>";
    round_trip::Taken = 0;
    round_trip::Generation = ScriptGeneration;
    round_trip::SameScript = true;
    AfterEachCommand = round_trip::TakeStageAtMark;
    world.Play(mark + edits + mark + undo + mark + redo + mark);
    AfterEachCommand = nullptr;
    UndoRoundTrip r;
    r.Original = round_trip::Stages[0];
    r.Edited = round_trip::Stages[1];
    r.Undone = round_trip::Stages[2];
    r.Redone = round_trip::Stages[3];
    r.SameScript = round_trip::SameScript && round_trip::Taken == 4;
    return r;
}

} // namespace qm::test
