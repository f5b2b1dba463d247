// The tests by which a Fountain line is read as one kind of paragraph or another, shared by the
// reader and by the writer, which must choose forms the reader takes for what they are.
#pragma once
#include <string_view>

namespace qm {

std::string_view TrimLeft(std::string_view s);
std::string_view TrimRight(std::string_view s);
// INT., EXT., EST., INT./EXT., I/E and the like, followed by '.' or a blank.
bool BeginsWithSceneOpener(std::string_view t);
// Three or more '=' alone: a page break.
bool IsPageBreakLine(std::string_view t);
// A name in capitals (brackets and a dual-dialogue '^' aside) with at least one letter.
bool LooksLikeCue(std::string_view t);
// Capitals ending in "TO:".
bool LooksLikeTransition(std::string_view t);
// The first characters that make a line something other than action or a cue.
constexpr std::string_view FountainLeadChars = ".!@>#=~[";
bool StartsWithLeadChar(std::string_view t);

} // namespace qm
