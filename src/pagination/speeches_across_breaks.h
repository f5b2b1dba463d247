// Dividing a speech that runs over the bottom of a page: where it is divided, and the repeated
// Character Name (with the MORE mark) that opens the next page.
#pragma once
#include <cstdint>

namespace qm {

extern char* ContinuedName;         // heap copy of the name of the speech being divided, or null
extern uint8_t ContinuedNameCode;   // that name's NameSuffixCode
extern uint8_t SplitMade;           // a division was made at the break that is placed next
extern uint8_t SpacingRemoved;      // ... and the continuing element lost its blank line before
extern uint8_t SplitSpaces;         // spaces the text split before that break took out

// GroupCursor = the speech group that does not fit; room = lines still free for it. Leaves
// GroupCursor on the group that must open the next page.
void DivideSpeech(int16_t room);
// The industry's division: the speech (or the speech a heading keeps) is divided at the latest
// sentence end or element boundary after a Dialogue that fits, or moves whole.
void DivideSpeechAtSentence(int16_t room);
void RepeatSpeakerName(bool afterTextSplit);

} // namespace qm
