// The editor's state between commands: the options the menus switch, the block being marked,
// and the element references that must follow an element when it is removed.
#pragma once
#include <cstdint>

#include "model/element.h"
#include "model/pstring.h"

namespace qm {

// The record holds every field with its start-up value; ResetEditorState assigns a fresh one.
struct EditorState {
    // ---- editing state ----
    bool ContinuationStale = false;  // CONT'D markers must be re-evaluated after repagination
    bool SpellCheckMode = false;     // the spell-check display is active
    uint8_t DocumentNumber = 0;      // which of the two documents is open, 0 or 1
    char ResumeMode = '*';           // '*' when no operation is suspended
    bool TypeOver = false;           // typed characters replace instead of insert

    // ---- the block ----
    bool BlockActive = false;        // a block is being marked
    bool BlockForward = false;       // the anchor lies before the cursor
    uint16_t BlockAnchorPos = 0;     // EditLine index where marking began, in BlockAnchor
    uint16_t BlockEndPos = 0;        // index of the moving end

    // ---- element references redirected when an element is removed ----
    Element* ReturnElement = nullptr;       // where Enter brings the writer back to a suspended operation
    Element* BlockAnchor = nullptr;         // the element where block marking began
    Element* BlockMovingEnd = nullptr;      // the element at the block's moving end
    Element* PreviousElement = nullptr;     // the element current before the last click or jump
    Element* ContinuationHome = nullptr;    // the element RefreshContinuation returns to
    Element* ResumedSpeechName = nullptr;   // the name a resumed speech is being given
    Element* JoinSuccessor = nullptr;       // the element JoinWithNext pulls in
    Element* SplitSourceElement = nullptr;  // the element a feature is splitting
};
extern EditorState gEditorState;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr bool& ContinuationStale = gEditorState.ContinuationStale;
inline constexpr bool& SpellCheckMode = gEditorState.SpellCheckMode;
inline constexpr uint8_t& DocumentNumber = gEditorState.DocumentNumber;
inline constexpr char& ResumeMode = gEditorState.ResumeMode;
inline constexpr bool& TypeOver = gEditorState.TypeOver;
inline constexpr bool& BlockActive = gEditorState.BlockActive;
inline constexpr bool& BlockForward = gEditorState.BlockForward;
inline constexpr uint16_t& BlockAnchorPos = gEditorState.BlockAnchorPos;
inline constexpr uint16_t& BlockEndPos = gEditorState.BlockEndPos;
inline constexpr Element*& ReturnElement = gEditorState.ReturnElement;
inline constexpr Element*& BlockAnchor = gEditorState.BlockAnchor;
inline constexpr Element*& BlockMovingEnd = gEditorState.BlockMovingEnd;
inline constexpr Element*& PreviousElement = gEditorState.PreviousElement;
inline constexpr Element*& ContinuationHome = gEditorState.ContinuationHome;
inline constexpr Element*& ResumedSpeechName = gEditorState.ResumedSpeechName;
inline constexpr Element*& JoinSuccessor = gEditorState.JoinSuccessor;
inline constexpr Element*& SplitSourceElement = gEditorState.SplitSourceElement;

// Every element reference: the list that redirecting and forgetting them all walk.
inline Element** const ElementReferences[] = {&ReturnElement,    &BlockAnchor,       &BlockMovingEnd, &PreviousElement,
                                              &ContinuationHome, &ResumedSpeechName, &JoinSuccessor,  &SplitSourceElement};

void ResetEditorState();

} // namespace qm
