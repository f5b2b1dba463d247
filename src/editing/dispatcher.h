// The command cycle: bring the screen and derived state up to date, wait for one event, and
// carry out the command bound to it.
#pragma once

namespace qm {

void RunDispatcher();
// Puts the text cursor on the cursor's character in the script window (it stays hidden).
void PutTextCursor();

// Called after every command the dispatcher carries out, when set: the model checks of the tests
// and the random-key driver look at the script here.
extern void (*AfterEachCommand)();

void ResetDispatcher();

} // namespace qm
