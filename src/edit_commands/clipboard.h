// The clipboard of the edit commands: the elements of the block copied last, whole ones with their
// types and formats, and whether its first and last were cut out of the middle of a paragraph.
#pragma once
#include <vector>

#include "files/script_file.h"

namespace qm {

struct Clipping {
    std::vector<ScriptRecord> Records;
    bool FirstIsPart = false;  // the first record is the end of a paragraph
    bool LastIsPart = false;   // the last record is the start of a paragraph
};

extern Clipping Clipboard;

// Copies the marked block to the clipboard, and its plain text to the system's clipboard where
// the terminal takes it. False (with a beep) without a block.
bool CopyBlock();
// Moves the marked block into the clipboard: what is left of its first and last paragraphs
// becomes one again when they are of one type (as joining them would), and stays two otherwise.
// False (with a beep) without a block.
bool CutBlock();
// Moves the current element whole into the clipboard (Ctrl-X and F7 without a block): the
// cursor goes to the start of the element after it.
void CutCurrentElement();
// Inserts the clipboard at the cursor: the element is split there as Enter would split it, a
// part at either end joins the paragraph of its own type it lands in, and a text that would grow
// past the length limit is split into elements of that type, so that nothing is lost. False
// (with a beep) when the clipboard is empty.
bool PasteClipboard();

void ResetClipboard();

} // namespace qm
