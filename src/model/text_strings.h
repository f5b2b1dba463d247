// Operations on NUL-terminated code page 437 texts, conversion to and from length-prefixed
// strings, and the heap copies of element texts (AllocStr / DisposeStr).
#pragma once
#include <cstdint>

#include "model/pstring.h"

namespace qm {

// The number the operation about to release texts has given itself; shown when a release fails.
extern uint8_t TraceCode;

uint16_t LengthOfText(const char* s);
// The length of s without its trailing blanks.
uint16_t TrimmedLength(const char* s);
char* TextEnd(char* s);
char* TextCopy(char* dest, const char* src);
char* TextCopyMax(char* dest, const char* src, uint16_t n);
char* TextAppend(char* dest, const char* src);
int16_t TextCompare(const char* a, const char* b);
int16_t TextCompareNoCase(const char* a, const char* b);
int16_t TextCompareMax(const char* a, const char* b, uint16_t n);
int16_t TextCompareMaxNoCase(const char* a, const char* b, uint16_t n);
const char* TextFindChar(const char* s, char c);
const char* TextFind(const char* s, const char* p);
char* TextUpper(char* s);
char* TextLower(char* s);
// The capital or small letter of one code page 437 byte (letters a-z and the accented pairs).
char UpperCaseOf(char c);
char LowerCaseOf(char c);

template <int N>
char* TextFromShort(char* dest, const PString<N>& s) { return s.CopyTo(dest); }
// The first 254 characters of s.
PString<255> ShortFromText(const char* s);
// Compares text t with s: exactly when exact, else with a-z folded.
int16_t TextCompareShortView(const char* t, const char* sData, uint8_t sLen, bool exact);
template <int N>
int16_t TextCompareShort(const char* t, const PString<N>& s, bool exact)
{
    return TextCompareShortView(t, s.Data, s.Len, exact);
}

// A heap copy of s in a block of its length + 1 rounded up to 8; null for null, empty or no memory.
char* AllocStr(const char* s);

// The copies AllocStr made since RecentTextCount was last set to 0 (the first RecentTextsKept of
// them; the count goes on). A copy may take the place of one just released, so a text at the same
// address is the same text only when it is not among these.
constexpr uint32_t RecentTextsKept = 32;
extern const char* RecentTexts[RecentTextsKept];
extern uint32_t RecentTextCount;
// Whether text may be one of the recent copies (always, once more were made than are kept).
bool IsRecentText(const char* text);
// Releases a heap copy after checking that it still looks like text; the reference becomes null.
// A block that does not (its first byte is a control code) is kept and ReleaseRefusedHook told.
void DisposeStr(char*& ref);
// Tells the writer that a text was not released because it is not one, naming TraceCode (the
// dialogs' box, wired at start-up).
extern void (*ReleaseRefusedHook)();

} // namespace qm
