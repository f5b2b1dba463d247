// The editor's state between commands: the options the menus switch, the block being marked,
// and the element references that must follow an element when it is removed.
#pragma once
#include <cstdint>

#include "model/element.h"
#include "model/pstring.h"

namespace qm {

// ---- editing state ----
extern bool ContinuationStale;     // CONT'D markers must be re-evaluated after repagination
extern bool SpellCheckMode;        // the spell-check display is active
extern uint8_t DocumentNumber;     // which of the two documents is open, 0 or 1
extern char ResumeMode;            // '*' when no operation is suspended
extern bool TypeOver;              // typed characters replace instead of insert

// ---- the block ----
extern bool BlockActive;           // a block is being marked
extern bool BlockForward;          // the anchor lies before the cursor
extern uint16_t BlockAnchorPos;    // EditLine index where marking began, in BlockAnchor
extern uint16_t BlockEndPos;       // index of the moving end

// ---- element references redirected when an element is removed ----
extern Element* ReturnElement;      // where Enter brings the writer back to a suspended operation
extern Element* BlockAnchor;        // the element where block marking began
extern Element* BlockMovingEnd;     // the element at the block's moving end
extern Element* PreviousElement;    // the element current before the last click or jump
extern Element* ContinuationHome;   // the element RefreshContinuation returns to
extern Element* ResumedSpeechName;  // the name a resumed speech is being given
extern Element* JoinSuccessor;      // the element JoinWithNext pulls in
extern Element* SplitSourceElement; // the element a feature is splitting

// Every one of them: the list that redirecting, forgetting and resetting them all walk.
inline Element** const ElementReferences[] = {&ReturnElement,    &BlockAnchor,       &BlockMovingEnd, &PreviousElement,
                                              &ContinuationHome, &ResumedSpeechName, &JoinSuccessor,  &SplitSourceElement};

void ResetEditorState();

} // namespace qm
