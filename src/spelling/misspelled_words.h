// Which words of the script the spelling check stops at.
#pragma once
#include "model/element.h"
#include "spelling/text_words.h"

namespace qm {

// The element's text is checked: every type but the page breaks and the character names (a
// name is the writer's to spell).
bool IsCheckedElement(ElementType type);

// The word of an element of that type is passed over whatever the dictionary says: one of the
// screenplay's own words, a location (a word in capitals in a scene heading), ignored in this
// script, or one of the writer's words.
bool IsOwnWord(const TextWord& word, ElementType type);

// The word is flagged: not an own word and not in the dictionary (which must be ready).
bool IsMisspelled(const TextWord& word, ElementType type);

} // namespace qm
