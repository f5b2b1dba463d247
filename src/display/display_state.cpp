// The display's state and its start-up values.
#include "display/display_state.h"

#include "display/word_marks.h"
#include "model/colour_scheme.h"

namespace qm {

DisplayState gDisplayState;

void ResetDisplayState()
{
    gDisplayState = {};
    FoundMatch = {};
    ApplyColourScheme();
}

} // namespace qm
