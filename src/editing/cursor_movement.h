// Moving the cursor one character or line.
#pragma once
#include <cstdint>

namespace qm {

// What the cursor keys keep between moves, each field with its start-up value;
// ResetCursorMovement assigns a fresh record.
struct CursorMovementState {
    uint16_t TargetColumn = 0;   // screen column CursorUp keeps when entering the previous element
    bool ScrolledDown = false;   // CursorLeft inserted a row at the top of the window
    uint16_t LastLineStart = 0;  // start of the cursor's line after StepToPreviousElementEnd
};
extern CursorMovementState gCursorMovement;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr uint16_t& TargetColumn = gCursorMovement.TargetColumn;
inline constexpr bool& ScrolledDown = gCursorMovement.ScrolledDown;
inline constexpr uint16_t& LastLineStart = gCursorMovement.LastLineStart;

void CursorRight();
void CursorLeft();
void StepToPreviousElementEnd();
void CursorUp();
void SkipLineStartMarkers();
// Steps the cursor over the marker bytes at it, forward or back; nothing while the codes are shown.
void SkipMarkers(bool forward);
void ScrollWindowUp();
bool BelowWindow(int16_t row);
// An element that begins below the window scrolls it up until it begins on its last row.
void KeepElementTopInWindow();
void AdjustElementTopRow(uint8_t kind);

// The current element's line spacing (at least 1), the EditLine index where the cursor's line
// starts, and the index recorded as the start of the line after it.
uint8_t CurrentLineSpacing();
uint16_t CursorLineStart();
uint16_t NextLineStart();

void ResetCursorMovement();

} // namespace qm
