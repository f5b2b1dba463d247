// Matching a text against element texts, and the walk through the script.
#include "edit_commands/text_search.h"

#include "edit_commands/marked_block.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_format.h"

namespace qm {

namespace {

bool IsWordChar(char c) { return UpperChar(c) != LowerChar(c) || (c >= '0' && c <= '9') || c == '\''; }

// The nearest byte before i (or from i on) that is not a marker, or 0 when there is none.
char CharBefore(std::string_view text, size_t i)
{
    while (i > 0)
        if (!IsMarkerByte(text[--i]))
            return text[i];
    return 0;
}
char CharFrom(std::string_view text, size_t i)
{
    for (; i < text.size(); ++i)
        if (!IsMarkerByte(text[i]))
            return text[i];
    return 0;
}

// The text without its marker bytes and trailing blanks, in capitals: a name as it compares.
std::string NameKey(std::string_view text)
{
    std::string key;
    for (char c : text)
        if (!IsMarkerByte(c))
            key += UpperChar(c);
    size_t suffix = key.find('(');
    if (suffix != std::string::npos)
        key.erase(suffix);
    while (!key.empty() && key.back() == ' ')
        key.pop_back();
    size_t lead = key.find_first_not_of(' ');
    return lead == std::string::npos ? std::string() : key.substr(lead);
}

// The character name the dialogue element e belongs to, or null.
const Element* SpeakerOf(const Element* e)
{
    for (const Element* p = e->Prev; p; p = p->Prev) {
        if (p->Format.Type == Type::CharacterName)
            return p;
        if (p->Format.Type != Type::Dialogue && p->Format.Type != Type::Parenthetical)
            return nullptr;
    }
    return nullptr;
}

} // namespace

FindPattern::FindPattern(const FindOptions& o) : WholeWords(o.WholeWords)
{
    for (int c = 0; c < 256; ++c)
        Fold[c] = o.CaseSensitive ? char(c) : UpperChar(char(c));
    for (char c : o.Text)
        if (!IsMarkerByte(c))
            Chars += Fold[static_cast<unsigned char>(c)];
}

bool FindInText(std::string_view text, size_t from, const FindPattern& p, TextMatch& m)
{
    if (p.Chars.empty())
        return false;
    auto fold = [&p](char c) { return p.Fold[static_cast<unsigned char>(c)]; };
    // The pattern holds no marker byte, so a marker never matches its first character.
    const char first = p.Chars[0];
    for (size_t start = from; start < text.size(); ++start) {
        if (fold(text[start]) != first)
            continue;
        size_t j = start + 1, k = 1;
        while (k < p.Chars.size() && j < text.size()) {
            if (IsMarkerByte(text[j])) {
                ++j;
                continue;
            }
            if (fold(text[j]) != p.Chars[k])
                break;
            ++j;
            ++k;
        }
        if (k < p.Chars.size())
            continue;
        if (p.WholeWords && ((IsWordChar(p.Chars.front()) && IsWordChar(CharBefore(text, start))) ||
                             (IsWordChar(p.Chars.back()) && IsWordChar(CharFrom(text, j)))))
            continue;
        m = {uint16_t(start), uint16_t(j)};
        return true;
    }
    return false;
}

bool FindInText(std::string_view text, size_t from, const FindOptions& o, TextMatch& m)
{
    return FindInText(text, from, FindPattern(o), m);
}

bool ElementInScope(const Element* e, const FindOptions& o)
{
    ElementType t = e->Format.Type;
    if (IsPageBreak(t))
        return false;
    switch (o.Scope) {
    case FindScope::All:
        return true;
    case FindScope::SceneHeadings:
        return IsSceneLike(t);
    case FindScope::Action:
        return t == Type::Action;
    case FindScope::Dialogue: {
        if (t != Type::Dialogue)
            return false;
        const Element* speaker = SpeakerOf(e);
        return speaker && NameKey(BlockElementText(speaker)) == NameKey(o.Character);
    }
    }
    return false;
}

bool MatchWithin(const BlockSpan* within, const Element* e, TextMatch m)
{
    if (!within)
        return true;
    return (e != within->First || m.From >= within->FirstPos) && (e != within->Last || m.To <= within->LastPos);
}

bool FindInScript(Element* start, uint16_t pos, const FindOptions& o, ScriptMatch& m, const BlockSpan* within)
{
    if (!start)
        return false;
    // The first match in e from `from` on, inside the stretch.
    const FindPattern pattern(o);
    auto search = [&](Element* e, size_t from) {
        if (within && e == within->First && from < within->FirstPos)
            from = within->FirstPos;
        return ElementInScope(e, o) && FindInText(BlockElementText(e), from, pattern, m.Range) &&
               MatchWithin(within, e, m.Range);
    };
    Element* first = within ? within->First : FirstElement;
    Element* end = within ? within->Last->Next : nullptr;
    m.Wrapped = false;
    for (Element* e = start; e != end; e = e->Next)
        if (search(e, e == start ? pos : 0)) {
            m.At = e;
            return true;
        }
    m.Wrapped = true;
    for (Element* e = first; e != end; e = e->Next) {
        // Back at the start: only what lies before the search's starting place is left.
        if (search(e, 0) && (e != start || m.Range.From < pos)) {
            m.At = e;
            return true;
        }
        if (e == start)
            break;
    }
    return false;
}

} // namespace qm
