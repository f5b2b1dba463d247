// Dividing a speech that runs over the bottom of a page: where it is divided, and the repeated
// Character Name (with the MORE mark) that opens the next page.
#pragma once
#include <cstdint>

#include "pagination/pagination_state.h"

namespace qm {

// GroupCursor = the speech group that does not fit; room = lines still free for it. Leaves
// GroupCursor on the group that must open the next page.
void DivideSpeech(int16_t room);
// The industry's division: the speech (or the speech a heading keeps) is divided at the latest
// sentence end or element boundary after a Dialogue that fits, or moves whole.
void DivideSpeechAtSentence(int16_t room);
void RepeatSpeakerName(bool afterTextSplit);

} // namespace qm
