// The program's outermost state.
#include "model/program_state.h"

namespace qm {

ProgramState gProgramState;

void ResetProgramState()
{
    ControlCode = NoRequest;
    gProgramState = {};
}

} // namespace qm
