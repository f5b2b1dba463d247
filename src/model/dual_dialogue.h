// Dual dialogue: two speeches spoken at once, set side by side on the page. The first speech
// stands in the left column, the second, whose Character Name carries the DualDialogue mark, in
// the right one. Only the industry's page rules (industry and multi-camera) set a pair so; with
// the classic rules the two speeches follow one another at their own widths.
#pragma once
#include <cstdint>

#include "model/element.h"

namespace qm {

enum class DualColumn : uint8_t { None, Left, Right };

// The Character Name that opens the speech e belongs to (e itself for a name), or null when e is
// no part of a speech.
const Element* CueOf(const Element& e);
inline Element* CueOf(Element& e) { return const_cast<Element*>(CueOf(static_cast<const Element&>(e))); }
// The Character Name of the left column of the pair whose right column `cue` opens, or null
// when `cue` opens none: it is marked, the speech right before it belongs to an unmarked name,
// and the pages follow the industry's rules.
const Element* LeftCueOf(const Element& cue);
// The marked Character Name whose speech stands beside the one `cue` opens, or null.
const Element* RightCueOf(const Element& cue);
// The column e stands in: a Character Name, Dialogue or Parenthetical of a pair.
DualColumn DualColumnOf(const Element& e);

// The screen columns an element's text is laid out between: its format's margins, or in a pair
// its column's (dialogue 29 characters wide, a parenthetical's text 23, the name set in from the
// column's left edge), the left column at the action margin and the right one ending at the
// action's right margin.
struct TextMargins {
    uint8_t Left, Right;
    uint8_t Width() const { return static_cast<uint8_t>(Right - Left + 1); }
};
TextMargins LaidOutMargins(const Element& e);

// The lines of the speech `cue` opens, from the name down, with the blank lines between its parts.
int SpeechLines(const Element& cue);

// The page line just below e's last row: for the last element of a pair, below the taller of the
// two columns (elements keep their page lines as the screen last laid them out).
int PageLineBelow(const Element& e);

} // namespace qm
