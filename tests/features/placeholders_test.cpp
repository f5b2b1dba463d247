// The commands not built yet: every key and menu row that reaches one says so in one line, and
// the script stays as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm::test {
namespace {

TEST(CommandsNotThereYet, SayInOneLineThatTheyAreNotThereYet)
{
    struct Case {
        const char* keys;
        const char* said;
    } cases[] = {
        {"<C-w>", "Ctrl+W is not there yet."},
        {"<S-F3>", "Ctrl+W is not there yet."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Scenario s;
        s.IdleMs = 1000;  // the note is still up when the run ends
        BuildScript({{Type::SceneHeading, "INT. KITCHEN - NIGHT"}, {Type::Action, "The kettle boils."}});
        std::vector<std::string> before = s.Elements();
        s.Play(c.keys);
        std::string screen = s.Screen();
        EXPECT_NE(screen.find(c.said), std::string::npos) << screen;
        EXPECT_EQ(s.Elements(), before);
    }
}

} // namespace
} // namespace qm::test
