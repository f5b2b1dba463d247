// Inserting and deleting single characters at the cursor in the edit buffer.
#pragma once

namespace qm {

// Puts c into EditLine at CursorPos and steps the cursor after it; a Character Name styled in
// capitals takes it in capitals. Nothing when the buffer is full or memory is out.
void InsertChar(char c);
// Takes the character at CursorPos out of EditLine; nothing at the end of the text or when
// memory is out.
void DeleteChar();

} // namespace qm
