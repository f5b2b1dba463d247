// Editing routines that are not built yet: each does the least that keeps the program whole.
#include <cstring>

#include "editing/cursor_keys.h"
#include "editing/cursor_movement.h"
#include "editing/deleting_keys.h"
#include "editing/dispatcher.h"
#include "editing/element_operations.h"
#include "editing/enter_keys.h"
#include "editing/memory_guard.h"
#include "editing/page_break_insert.h"
#include "editing/recognition.h"
#include "editing/typing.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "platform/heap.h"
#include "shell/program_state.h"

namespace qm {


// These have the same signatures as the definitions in recognition.cpp, so one program can link
// only one of the two sets.
void RecognizeLineCommands(bool) {}
void RefreshContinuation(bool) {}
bool HasScenePrefix() { return false; }
bool IsBareScenePrefix() { return false; }
bool HasShotPrefix() { return false; }
bool IsTransitionText() { return false; }
// Zero means that no act word matched; real matches count from 1.
uint8_t ActKeyword() { return 0; }

// The character goes straight to InsertChar, with no length limit, block search or parenthesis
// handling and no AfterTextChange call.
void TypeCharacter(char c) { InsertChar(c); }
void CharNamesList() {}

void EnterKey() {}
void TabKey() {}
void CtrlEnterKey() {}
void CtrlSKey() {}
void CtrlTKey() {}
void NamesList() {}

// The empty body lets callers link while the script stays unchanged.
void InsertPageBreak() {}


} // namespace qm
