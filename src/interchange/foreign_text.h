// Text from other programs' files: UTF-8 (or Windows-1252 where a file is not UTF-8) brought
// into code page 437, with the characters the screen cannot show replaced by their nearest
// form and counted; and code page 437 taken back out as UTF-8.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

// What bringing a text in had to change.
struct ForeignTextCounts {
    uint32_t Approximated = 0;  // characters written in a nearest form (curly quotes, dashes, ...)
    uint32_t Replaced = 0;      // characters with no near form, written as '?'
    bool Windows1252 = false;   // the file was not UTF-8 and was read as Windows-1252
};

// A whole file as UTF-8 (a byte order mark skipped): itself when it is UTF-8, else read as
// Windows-1252. False when it is neither; badLine is then the line of the first bad byte.
bool ReadAsUtf8(std::string_view bytes, std::string& utf8, ForeignTextCounts& counts, uint32_t& badLine);
// Appends UTF-8 text in code page 437. Line ends, tabs and form feeds pass through as they are,
// other control characters are dropped.
void AppendCp437FromUtf8(std::string& out, std::string_view utf8, ForeignTextCounts& counts);
// Both: a whole file in code page 437.
bool DecodeForeignText(std::string_view bytes, std::string& out, ForeignTextCounts& counts, uint32_t& badLine);

// Appends the code page 437 form of one Unicode character: itself, its nearest form (counted as
// approximated), or '?' (counted as replaced). The style-switch bytes are never produced.
void AppendCp437Form(std::string& out, char32_t cp, ForeignTextCounts& counts);

// Appends a code page 437 text as UTF-8, leaving out the marker bytes that take no column
// except '*' and '~' (the caller decides on those).
void AppendForeignText(std::string& out, std::string_view cp437);

} // namespace qm
