// A writer who stops to think lets the pages be broken again; what was typed before and after
// the pause must read exactly as typed, whatever element the pause fell in.
#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"

namespace qm::test {
namespace {

struct Case {
    const char* name;
    const char* keys;
    const char* last;  // the last element, as listed
};

TEST(PausingWhileTyping, TheTextReadsAsTyped)
{
    const Case cases[] = {
        {"in the middle of a word", "Rain.<Enter>Hello<Pause:2>s", "Action\t18\tHellos"},
        {"after a full stop", "Rain.<Enter>Hello.<Pause:2>World", "Action\t18\tHello.World"},
        {"after a typed blank", "Rain.<Enter>Hello <Pause:2>World", "Action\t18\tHello World"},
        {"in a speech", "Rain.<Tab>john<Enter>I kn<Pause:2>ow.", "Dialogue\t18\tI know."},
        {"in the script's first element", "Hello<Pause:2>s", "Action\t18\tHellos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.Play(c.keys);
        std::string last = s.Elements().back();
        while (!last.empty() && last.back() == ' ')  // the edit buffer may hold blanks after the text
            last.pop_back();
        EXPECT_EQ(last, c.last);
    }
}

} // namespace
} // namespace qm::test
