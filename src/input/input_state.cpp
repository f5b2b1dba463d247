// The input layer's state and its start-up values.
#include "input/input_events.h"

namespace qm {

InputState gInputState;

void ResetInputState() { gInputState = {}; }

} // namespace qm
