// The spelling check: the spell-check display that walks the script from word to word, stops at
// each word the dictionary does not know, shows it marked in the script window with the cursor
// on it, and offers the dictionary's suggestions with the rows Ignore, Ignore all, Add to
// dictionary, Edit and Stop checking in a pick list. Escape opens the main menu and the check
// goes on at the same word afterwards; Edit lets the writer fix the word in place, and Enter
// then goes on with the check.
#pragma once
#include <cstdint>

#include "model/element.h"
#include "spelling/check_range.h"

namespace qm {

// The ResumeMode of a check suspended while the writer edits a word.
constexpr char SpellCheckResumeMode = 'S';

// Starts a check (ending one that is suspended); without a dictionary the writer is told why
// and nothing changes.
void StartSpellCheck(SpellCheckScope scope);
// Enter after Edit: the check goes on from the start of the word the writer edited.
void ResumeSpellCheck();
// The element the check stands on, for the mark in the window; null when it stands on none.
const Element* SpellCheckElement();
// The range of that element's text the check's word takes.
void SpellCheckWordRange(uint16_t& from, uint16_t& to);
void ResetSpellCheckState();

} // namespace qm
