// Fountain's emphasis and the style switches: *italics*, **bold**, ***bold italics***,
// _underline_, with \* and \_ for the characters themselves.
#pragma once
#include <string>
#include <string_view>

namespace qm {

// A Fountain text (code page 437) with its emphasis as style switches. A marker counts only
// where the same marker closes it later in the text; otherwise it is the character itself (an
// asterisk becomes the revision mark, the one asterisk the script knows).
std::string SwitchesFromEmphasis(std::string_view fountain);

// A text with style switches as Fountain emphasis, every span closed by the end of the text;
// '*' and '_' are escaped.
std::string EmphasisFromSwitches(std::string_view text);

} // namespace qm
