// Live marking: while the setting is on, the words of the script window that the dictionary does
// not know are drawn in a colour of their own. Drawing uses only the answers the dictionary has
// already given, so that typing never waits for it; the words drawn without an answer are looked
// up when the writer pauses, and the window is drawn again where their marks changed. The word
// the cursor is in is not marked while it is being typed. The dictionary is loaded at the first
// such pause.
#pragma once

namespace qm {

// Adds the marks of the misspelled words of the element being drawn (EditLine).
void MarkMisspelledWords();

void ResetLiveMarking();

} // namespace qm
