// What the exchange formats share about the script model: the format an imported element of
// each type gets, the character cue with its extension and continuation mark, and the element
// types by their names.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "model/element.h"
#include "model/text_format.h"

namespace qm {

// The format a new element of type t takes: the writer's default format for the type.
ElementFormat DefaultFormatOf(ElementType t);

// A character cue split into the name and its name-suffix code: a trailing "(CONT'D)" (the
// continuation text) becomes the CONT'D mark and one of the six name extensions the extension;
// any other bracketed text stays in the name.
struct Cue {
    std::string Name;  // in capitals
    uint8_t NameSuffix;
};
Cue ParseCue(std::string_view text);
// The cue as it is shown: the name, then " (EXTENSION)", then " (CONT'D)" for a marked one.
std::string CueText(std::string_view name, uint8_t nameSuffix);

// A parenthetical's text without the brackets the screen and the page put round it, as other
// programs write it with them; and with them again.
std::string ParentheticalText(std::string_view shown);
std::string ShownParenthetical(std::string_view text);
// Whether a parenthetical's text is the continuation text (CONT'D) of a resumed speech.
bool IsContinuationText(std::string_view text);

// The text of a New Act from the words another program shows: the program numbers acts itself,
// so "ACT ONE", "ACT 2" and "ACT C" are "ACT"; other words stay as they are.
std::string NewActText(std::string_view shown);

// The type whose status-line name is name ("Scene Info"), ignoring letter case; -1 for none.
int ElementTypeNamed(std::string_view name);

// Letter case of code page 437 text.
bool HasLowerCase(std::string_view text);
bool HasLetter(std::string_view text);

} // namespace qm
