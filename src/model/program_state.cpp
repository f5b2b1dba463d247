// The program's outermost state.
#include "model/program_state.h"

namespace qm {

uint8_t LayoutBottomRow = 24;
uint8_t DocumentState = 3;
PString<50> DocumentName;
PString<255> WorkDirectory;

void ResetProgramState()
{
    ControlCode = NoRequest;
    LayoutBottomRow = 24;
    DocumentState = 3;
    DocumentName.Clear();
    WorkDirectory.Clear();
}

} // namespace qm
