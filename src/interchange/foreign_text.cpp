// Bringing other programs' text into code page 437 and back out.
#include "interchange/foreign_text.h"

#include "model/format_codes.h"
#include "platform/cp437.h"

namespace qm {

// Windows-1252's characters at 0x80..0x9F; 0 where the code page leaves a byte undefined.
static constexpr char16_t Windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The nearest forms of characters that code page 437 lacks.
struct NearForm {
    char32_t Cp;
    // Bytes of code page 437, not UTF-8, and possibly several of them: 0x2026 becomes three dots.
    // They are appended unchecked, so a form must not hold a style switch.
    std::string_view Form;
};
static constexpr NearForm NearForms[] = {
    {0x2018, "'"},   {0x2019, "'"},   {0x201A, "'"},   {0x201B, "'"},   {0x2032, "'"},  {0x00B4, "'"},
    {0x201C, "\""},  {0x201D, "\""},  {0x201E, "\""},  {0x201F, "\""},  {0x2033, "\""}, {0x2039, "<"},
    {0x203A, ">"},   {0x2010, "-"},   {0x2011, "-"},   {0x2012, "-"},   {0x2013, "-"},  {0x2014, "--"},
    {0x2015, "--"},  {0x2212, "-"},   {0x2026, "..."}, {0x2022, "\xF9"}, {0x2020, "+"}, {0x2021, "+"},
    {0x2122, "(TM)"}, {0x00A9, "(C)"}, {0x00AE, "(R)"}, {0x20AC, "EUR"}, {0x2030, "%."}, {0x02C6, "^"},
    {0x02DC, "~"},   {0x0160, "S"},   {0x0161, "s"},   {0x017D, "Z"},   {0x017E, "z"},  {0x0152, "OE"},
    {0x0153, "oe"},  {0x0178, "Y"},   {0x00C0, "A"},   {0x00C1, "A"},   {0x00C2, "A"},  {0x00C3, "A"},
    {0x00C8, "E"},   {0x00CA, "E"},   {0x00CB, "E"},   {0x00CC, "I"},   {0x00CD, "I"},  {0x00CE, "I"},
    {0x00CF, "I"},   {0x00D2, "O"},   {0x00D3, "O"},   {0x00D4, "O"},   {0x00D5, "O"},  {0x00D8, "O"},
    {0x00D9, "U"},   {0x00DA, "U"},   {0x00DB, "U"},   {0x00DD, "Y"},   {0x00E3, "a"},  {0x00F5, "o"},
    {0x00F8, "o"},   {0x00FD, "y"},   {0x00A0, "\xFF"}, {0x2002, " "},  {0x2003, " "},  {0x2009, " "},
    {0x202F, " "},   {0x2261, "="},   {0x2264, "<="},  {0x2265, ">="},  {0x2248, "="},  {0x2320, "?"},
    {0x2321, "?"},
};

// The bytes a character may become directly: printable code page 437 outside the style switches
// (whose glyphs ≡ ≥ ≤ ⌠ ⌡ ≈ are given near forms above instead).
static bool DirectByte(int b)
{
    // A style switch byte let through here would change the style of the text after it instead of
    // showing a character.
    return b >= 0x20 && !IsStyleSwitch(static_cast<char>(b));
}

void AppendCp437Form(std::string& out, char32_t cp, ForeignTextCounts& counts)
{
    if (cp >= 0x20 && cp < 0x7F) {
        out += static_cast<char>(cp);
        return;
    }
    // The near forms are tried before the code page itself, so an entry in the table wins even
    // where the code page has a byte for the character. U+2261 becomes '=' this way.
    for (const NearForm& f : NearForms) {
        if (f.Cp == cp) {
            out += f.Form;
            ++counts.Approximated;
            return;
        }
    }
    // A negative result means that the code page has no byte for the character.
    int b = UnicodeToCp437(cp);
    if (b >= 0 && DirectByte(b)) {
        out += static_cast<char>(b);
        return;
    }
    out += '?';
    ++counts.Replaced;
}

// Control characters are sorted out here, before AppendCp437Form, which would turn them into '?'
// and count them. U+0085 from a UTF-8 file is dropped, while byte 0x85 of a Windows-1252 file has
// already become U+2026 and arrives as three dots.
static void AppendDecoded(std::string& out, char32_t cp, ForeignTextCounts& counts)
{
    if (cp == '\n' || cp == '\r' || cp == '\t' || cp == '\f')
        out += static_cast<char>(cp);
    else if (cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0))
        AppendCp437Form(out, cp, counts);
}

static bool IsUtf8(const std::string& s)
{
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t cp = 0;
        // Nothing else moves i past a character of several bytes, so the loop relies on DecodeUtf8
        // to advance it.
        if (DecodeUtf8(s, i, cp) == 0)
            return false;
    }
    return true;
}

bool ReadAsUtf8(std::string_view bytes, std::string& utf8, ForeignTextCounts& counts, uint32_t& badLine)
{
    // The mark goes before either reading is tried; read as Windows-1252 it would become three
    // characters of text.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    utf8.assign(bytes);
    if (IsUtf8(utf8))
        return true;
    // Set before the bytes are read, so it stays set when the reading fails too.
    counts.Windows1252 = true;
    utf8.clear();
    uint32_t line = 1;
    for (unsigned char c : bytes) {
        // Outside 0x80..0x9F a Windows-1252 byte has the same number as its Unicode character, so
        // 0xE9 is U+00E9. Inside that range the table decides, and 0x93 becomes U+201C.
        char32_t cp = c;
        if (c >= 0x80 && c < 0xA0) {
            cp = Windows1252High[c - 0x80];
            if (cp == 0) {
                // badLine is written only on this path, and the half-read text is cleared so that
                // the caller gets none of it.
                badLine = line;
                utf8.clear();
                return false;
            }
        }
        if (c == '\n')
            ++line;
        AppendUtf8(utf8, cp);
    }
    return true;
}

void AppendCp437FromUtf8(std::string& out, std::string_view utf8, ForeignTextCounts& counts)
{
    std::string s;  // the decoder reads a string; made only when a text holds more than ASCII
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c < 0x7F) {  // the common case, at once
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c < 0x80) {
            AppendDecoded(out, c, counts);
            ++i;
            continue;
        }
        // The copy has the same bytes as utf8, so i is a valid position in both, and it is made at
        // most once a call.
        if (s.empty())
            s.assign(utf8);
        char32_t cp = 0;
        if (DecodeUtf8(s, i, cp) == 0) {
            ++i;  // not UTF-8 (the caller checked the file as a whole): passed over
            ++counts.Replaced;
            continue;
        }
        AppendDecoded(out, cp, counts);
    }
}

bool DecodeForeignText(std::string_view bytes, std::string& out, ForeignTextCounts& counts, uint32_t& badLine)
{
    std::string utf8;
    // A failed reading leaves out empty. The counts are not reset, so they add to what the caller
    // already has in them.
    out.clear();
    if (!ReadAsUtf8(bytes, utf8, counts, badLine))
        return false;
    // Only an estimate: some characters grow, such as U+00A9, which is two bytes in UTF-8 and
    // three as "(C)".
    out.reserve(utf8.size());
    AppendCp437FromUtf8(out, utf8, counts);
    return true;
}

void AppendForeignText(std::string& out, std::string_view cp437)
{
    for (char c : cp437) {
        unsigned char b = static_cast<unsigned char>(c);
        if (IsStyleSwitch(c))
            continue;
        if (b < 0x80)
            out += c;
        else if (b == 0xFF)
            AppendUtf8(out, 0x00A0);
        else
            AppendUtf8(out, Cp437ToUnicode[b]);
    }
}

} // namespace qm
