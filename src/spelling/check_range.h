// What one spelling check covers, and the walk through it from word to word: where it begins,
// and where the next word the dictionary does not know stands.
#pragma once
#include <cstdint>

#include "model/element.h"
#include "spelling/text_words.h"

namespace qm {

enum class SpellCheckScope : uint8_t {
    Script,      // from the top to the end
    FromCursor,  // from the word at the cursor to the end
    Scene,       // the scene the cursor is in, from its heading to the next heading
    Element,     // the element the cursor is in
    Word,        // the word at the cursor
};

// Where a check of the scope begins: the element, and the index in its text in from; null when
// the scope is a word and the cursor is on none.
Element* CheckStart(SpellCheckScope scope, uint16_t& from);

// The next misspelled word of the check's range at or after index `from` of element e (the
// current element's text is read from the edit buffer): returns its element, or null when the
// range ends first, and the word. Every word passed, the misspelled one too, is counted in words.
// The screenplay's words must have been gathered and the dictionary loaded.
Element* NextMisspelledWord(SpellCheckScope scope, Element* e, uint16_t from, uint32_t& words, TextWord& word);

} // namespace qm
