// Finding a text in the script: the options the writer sets, the matching within one element's
// text (style switches and marker bytes inside a match are passed over), the types of element
// searched, and the walk through the script (or a stretch of it) from a place onward, round to
// the start.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "edit_commands/marked_block.h"
#include "model/element.h"

namespace qm {

enum class FindScope : uint8_t { All, SceneHeadings, Action, Dialogue };

struct FindOptions {
    std::string Text;        // code page 437, as typed
    bool CaseSensitive = false;
    bool WholeWords = false;
    FindScope Scope = FindScope::All;
    std::string Character;   // whose dialogue, with FindScope::Dialogue
};

// A match in one element: its first byte and the byte after its last.
struct TextMatch {
    uint16_t From = 0, To = 0;
};

// The text to find, made ready once for a search of many texts: its characters without marker
// bytes, and each byte as the comparison sees it (in capitals unless the case must match).
struct FindPattern {
    std::string Chars;
    bool WholeWords;
    char Fold[256];
    explicit FindPattern(const FindOptions& o);
};

// The first match in text that starts at or after from.
bool FindInText(std::string_view text, size_t from, const FindPattern& p, TextMatch& m);
bool FindInText(std::string_view text, size_t from, const FindOptions& o, TextMatch& m);
// Whether the options search elements of e's kind (and, for dialogue, of e's speaker).
bool ElementInScope(const Element* e, const FindOptions& o);

struct ScriptMatch {
    Element* At = nullptr;
    TextMatch Range;
    bool Wrapped = false;  // found only after going round from the end to the start
};
// The first match after position pos of start, going on to the end of the script and then from
// its start back to where the search began. With `within`, only matches wholly inside that
// stretch count, and the search goes round from its end to its start; start lies inside it.
bool FindInScript(Element* start, uint16_t pos, const FindOptions& o, ScriptMatch& m,
                  const BlockSpan* within = nullptr);
// Whether the match lies wholly inside the stretch (none is outside a missing one).
bool MatchWithin(const BlockSpan* within, const Element* e, TextMatch m);

} // namespace qm
