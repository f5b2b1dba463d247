// Undo and redo: every change to the writer's script is a step that holds the run of records it
// replaced and the run it put there, with the cursor before and after. Typing in one element is
// one step until the writer pauses (at the next word boundary), moves the cursor or gives
// another command. The steps together stay within the UndoMemory setting.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace qm {

// What kind of command made a change, for grouping.
enum class UndoKind : uint8_t { Typing, Deleting, Other };

// Takes what changed since the last step as a step of its own (or as part of the typing step it
// continues). The dispatcher calls it between commands; a command that makes several steps calls
// it after each. nearCursor says the command changes the script only round the cursor (typing,
// the deleting keys, Enter and the other element keys), which is then all that is read.
void RecordUndoStep(UndoKind kind, bool nearCursor = false);
// Called once the cycle after a command is over, before the next key: after an undo or a redo,
// what the cycle changed until then was part of it.
void SettleUndoStep();
// Takes what changed since the last step as the script's new state without making it a step (the
// changes pagination makes to the writer's script, such as the blank lines of a heading at the
// top of the first page).
void TakeChangesAsTheyAre();
// Ends the step being grouped, so that the next change starts a new one.
void CloseUndoStep();
// Undoes the last step, or redoes the last undone one; false (with a beep) when there is none.
bool UndoLastStep();
bool RedoLastStep();

// The steps that can be undone and redone, and the memory they take.
size_t UndoStepCount();
size_t RedoStepCount();
size_t UndoMemoryUsed();

// One script's steps, kept while the script is put aside for another one and brought back.
struct UndoSteps;
struct UndoStepsDeleter {
    void operator()(UndoSteps* steps) const;
};
using KeptUndoSteps = std::unique_ptr<UndoSteps, UndoStepsDeleter>;
// Takes the open script's steps (with what changed since the last one) out of the history,
// which then starts afresh.
KeptUndoSteps SetUndoStepsAside();
// Makes kept steps (none: no steps) the history of the open script, which must be the script
// they were taken from, read back record for record.
void BringUndoStepsBack(KeptUndoSteps kept);

void ResetUndoHistory();

} // namespace qm
