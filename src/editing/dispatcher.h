// The command cycle: bring the screen and derived state up to date, wait for one event, and
// carry out the command bound to it.
#pragma once

namespace qm {

void RunDispatcher();

// Called after every command the dispatcher carries out, when set: the model checks of the tests
// and the random-key driver look at the script here.
extern void (*AfterEachCommand)();

} // namespace qm
