// Finding a character name as a whole word in a text, ignoring letter case. A search begins when
// the caller passes the name's length; later calls go on after the occurrence found last, so a
// caller that counts positions in a byte can never make the search go round for ever.
#include "features/feature_calls.h"
#include "model/text_strings.h"

namespace qm {

namespace {

int16_t lastFound = -1;  // where the search in progress found the name last

bool IsWordCharacter(char c)
{
    auto b = static_cast<unsigned char>(c);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\'' || b >= 0x80;
}

bool NameAt(const char* text, uint16_t i, const PString<65>& name)
{
    for (int k = 0; k < name.Len; ++k)
        if (UpperCaseOf(text[i + k]) != UpperCaseOf(name[k]))
            return false;
    return true;
}

bool WholeWordAt(const char* text, uint16_t i, uint16_t n, uint16_t length)
{
    if (i > 0 && IsWordCharacter(text[i - 1]))
        return false;
    return i + n >= length || !IsWordCharacter(text[i + n]);
}

} // namespace

int16_t FindText(const char* text, uint16_t from, const PString<65>& name)
{
    if (from == name.Len)
        lastFound = -1;
    uint16_t length = LengthOfText(text);
    if (name.Empty() || name.Len > length)
        return 0;
    // An occurrence at index 0 is left out: 0 tells the caller there is none, and the start of
    // a text is capitalised as the start of a sentence anyway.
    for (int i = lastFound < 1 ? 1 : lastFound + 1; i + name.Len <= length && i < 32767; ++i) {
        if (NameAt(text, static_cast<uint16_t>(i), name) && WholeWordAt(text, static_cast<uint16_t>(i), name.Len, length)) {
            lastFound = static_cast<int16_t>(i);
            return lastFound;
        }
    }
    lastFound = -1;
    return 0;
}

} // namespace qm
