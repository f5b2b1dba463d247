// Length-prefixed strings: what an assignment keeps of texts of every length, from a literal, a
// view into a longer text and a std::string built on the spot (held in its own small buffer or
// on the heap), and what appending keeps once the string is full.
#include <gtest/gtest.h>

#include <string>

#include "model/pstring.h"

namespace qm {
namespace {

TEST(PString, AssignmentKeepsAtMostTheCapacity)
{
    const struct {
        std::string text;
        std::string kept;  // in a PString<20>
    } cases[] = {
        {"", ""},
        {"JOHN", "JOHN"},
        {"[x] Monochrome", "[x] Monochrome"},                     // fits a std::string's own buffer
        {"[x] Monochrome colours", "[x] Monochrome colou"},       // on the heap, cut to 20
        {std::string(20, 'A'), std::string(20, 'A')},
        {std::string(21, 'B'), std::string(20, 'B')},
        {std::string(300, 'C'), std::string(20, 'C')},
        {std::string("a\0b", 3), std::string("a\0b", 3)},          // a NUL is a character like any other
    };
    for (const auto& c : cases) {
        PString<20> s(c.text);
        EXPECT_EQ(s.View(), c.kept) << c.text.size();
        EXPECT_EQ(s.Len, c.kept.size());
        PString<20> built;
        built.Assign(std::string(c.text) + "");  // from a temporary that dies after the call
        EXPECT_EQ(built.View(), c.kept) << c.text.size();
    }
    // A view into the middle of a longer text takes only the view's characters.
    std::string_view middle = std::string_view("INT. HOUSE - DAY").substr(5, 5);
    EXPECT_EQ(PString<20>(middle).View(), "HOUSE");
    EXPECT_EQ(PString<20>(static_cast<const char*>(nullptr)).View(), "");
}

TEST(PString, AppendingStopsAtTheCapacity)
{
    PString<5> s("ABC");
    s.Append("DEFG").Append('H');
    EXPECT_EQ(s.View(), "ABCDE");
    PString<255> full(std::string(300, 'x'));
    EXPECT_EQ(full.Len, 255);
    char out[256];
    EXPECT_EQ(std::string(full.CopyTo(out)), std::string(255, 'x'));
}

} // namespace
} // namespace qm
