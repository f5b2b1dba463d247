// The line tests of Fountain's syntax.
#include "interchange/fountain_syntax.h"

#include <string>

#include "interchange/element_mapping.h"

namespace qm {

// Judges a line by its characters alone, keeping no state; the callers decide in what order the
// tests apply. The tests work on views into the caller's text, which must outlive them. Only
// blanks are trimmed, not tabs, and only some tests trim for themselves: the scene opener and lead
// character tests look at the very first character, so leading blanks must be gone before they are
// called.
std::string_view TrimLeft(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

std::string_view TrimRight(std::string_view s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

bool BeginsWithSceneOpener(std::string_view t)
{
    static constexpr std::string_view Openers[] = {"INT./EXT", "INT/EXT", "EXT./INT", "EXT/INT", "I/E", "E/I",
                                                   "INT", "EXT", "EST"};
    // Ten characters are enough: the longest opener has eight, and one more must follow it.
    std::string up = UpperText(t.substr(0, 10));
    // The following '.' or blank keeps "INTERIOR" from passing as "INT"; an opener with nothing
    // after it fails too.
    for (std::string_view o : Openers)
        if (up.compare(0, o.size(), o) == 0 && up.size() > o.size() && (up[o.size()] == '.' || up[o.size()] == ' '))
            return true;
    return false;
}

bool IsPageBreakLine(std::string_view t)
{
    t = TrimRight(TrimLeft(t));
    return t.size() >= 3 && t.find_first_not_of('=') == std::string_view::npos;
}

// The part of a cue before its brackets and dual-dialogue mark: what must be in capitals.
static std::string_view CueNamePart(std::string_view t)
{
    size_t open = t.find('(');
    std::string_view name = TrimRight(open == std::string_view::npos ? t : t.substr(0, open));
    // "ANNA ^" gives "ANNA"; in "ANNA (V.O.) ^" the cut at the bracket has already taken the mark.
    if (!name.empty() && name.back() == '^')
        name.remove_suffix(1);
    return TrimRight(name);
}

bool LooksLikeCue(std::string_view t)
{
    std::string_view name = CueNamePart(t);
    // The letter is required because a line such as "1984" has no lower case either.
    return HasLetter(name) && !HasLowerCase(name);
}

bool LooksLikeTransition(std::string_view t)
{
    t = TrimRight(t);
    return t.size() >= 3 && t.substr(t.size() - 3) == "TO:" && !HasLowerCase(t);
}

bool StartsWithLeadChar(std::string_view t)
{
    return !t.empty() && FountainLeadChars.find(t[0]) != std::string_view::npos;
}

} // namespace qm
