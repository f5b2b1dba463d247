// Code page 437 and UTF-8: the conversions used at the program's edges (terminal, files, output).
#pragma once
#include <cstddef>
#include <string>

namespace qm {

extern const char32_t Cp437ToUnicode[256];
// The code page 437 byte for a Unicode code point, or -1 when it has none.
int UnicodeToCp437(char32_t cp);
void AppendUtf8(std::string& out, char32_t cp);
// A NUL-terminated code page 437 text as UTF-8; control bytes pass through unchanged.
std::string Cp437TextToUtf8(const char* text);
// Decodes one UTF-8 sequence at in[i], advancing i; returns its length, 0 when malformed.
int DecodeUtf8(const std::string& in, size_t& i, char32_t& cp);

} // namespace qm
