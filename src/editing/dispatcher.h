// The command cycle: bring the screen and derived state up to date, wait for one event, and
// carry out the command bound to it.
#pragma once

namespace qm {

void RunDispatcher();

} // namespace qm
