// Matching a text against element texts, and the walk through the script.
#include "edit_commands/text_search.h"

#include "edit_commands/marked_block.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_format.h"

namespace qm {

namespace {

bool IsWordChar(char c) { return UpperChar(c) != LowerChar(c) || (c >= '0' && c <= '9') || c == '\''; }

bool SameChar(char a, char b, bool caseSensitive) { return caseSensitive ? a == b : UpperChar(a) == UpperChar(b); }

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

bool FindInText(std::string_view text, size_t from, const FindOptions& o, TextMatch& m)
{
    std::string pattern;
    for (char c : o.Text)
        if (!IsMarkerByte(c))
            pattern += c;
    if (pattern.empty())
        return false;
    for (size_t start = from; start < text.size(); ++start) {
        if (IsMarkerByte(text[start]) || !SameChar(text[start], pattern[0], o.CaseSensitive))
            continue;
        size_t j = start, k = 0;
        while (k < pattern.size() && j < text.size()) {
            if (IsMarkerByte(text[j])) {
                ++j;
                continue;
            }
            if (!SameChar(text[j], pattern[k], o.CaseSensitive))
                break;
            ++j;
            ++k;
        }
        if (k < pattern.size())
            continue;
        if (o.WholeWords && ((IsWordChar(pattern.front()) && IsWordChar(CharBefore(text, start))) ||
                             (IsWordChar(pattern.back()) && IsWordChar(CharFrom(text, j)))))
            continue;
        m = {uint16_t(start), uint16_t(j)};
        return true;
    }
    return false;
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

bool FindInScript(Element* start, uint16_t pos, const FindOptions& o, ScriptMatch& m)
{
    if (!start)
        return false;
    auto search = [&](Element* e, size_t from) {
        return ElementInScope(e, o) && FindInText(BlockElementText(e), from, o, m.Range);
    };
    m.Wrapped = false;
    for (Element* e = start; e; e = e->Next)
        if (search(e, e == start ? pos : 0)) {
            m.At = e;
            return true;
        }
    m.Wrapped = true;
    for (Element* e = FirstElement; e; e = e->Next) {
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
