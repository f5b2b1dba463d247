// Putting the whole program back to its start-up state (tests call this between cases).
#pragma once

namespace qm {

// Each folder puts its own globals back.
void ResetPlatformState();
void ResetProgramState();
void ResetScriptList();
void ResetFormatCodes();
void ResetLayoutGroups();
void ResetPagination();
void ResetDisplayState();
void ResetEditorState();
void ResetMemoryGuard();
void ResetInputState();
void ResetConsoleState();
void ResetCharacterNames();
void ResetPrinterChannel();
void ResetDialogState();
void ResetFeatureState();
void ResetFileState();
void ResetSettings();

// All of the above, the heap made new, and a new script of one empty Action.
void ResetAllState();
// The same at the start of a run, with the writer's settings file read; the heap takes the size
// the settings ask for.
void ResetWithWriterSettings();

} // namespace qm
