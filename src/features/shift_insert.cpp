// Shift+Insert pastes, as it does in most programs: it hands over to Ctrl+V, the paste key. The
// Insert that arrives with it leaves typeover as it was (the input layer and the Insert key each
// switch it once).
#include "features/feature_calls.h"
#include "input/input_events.h"

namespace qm {

void ShiftInsertPressed() { ReadAgain(Event::CtrlV); }

} // namespace qm
