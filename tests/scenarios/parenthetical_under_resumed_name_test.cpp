// A speaker who resumes after an interruption, and opens the resumed speech with a
// parenthetical: with the continuation shown after the name, the parenthetical is the writer's
// own and stays; with it carried by a parenthetical, that parenthetical holds the continuation.
#include <gtest/gtest.h>

#include "model/settings.h"
#include "support/scenario.h"

namespace qm::test {
namespace {

TEST(ResumedSpeech, AParentheticalTypedUnderTheResumedNameStaysTheWriters)
{
    Scenario world;
    world.Play("INT. LIGHTHOUSE - NIGHT<Enter>Rain.<Enter><Tab>ellie<Enter>Hi.<Enter>A gull screams.<Enter>"
               "<Tab>ellie<Enter>(whispering<Enter>Hello?<Enter>");
    std::vector<std::string> elements = world.Elements();
    ASSERT_GE(elements.size(), 4u);
    std::vector<std::string> last(elements.end() - 4, elements.end() - 1);  // the Action Enter began ends it
    EXPECT_EQ(last, (std::vector<std::string>{"Character Name\t19\tELLIE", "Parenthetical\t18\twhispering",
                                              "Dialogue\t18\tHello?"}));
}

} // namespace
} // namespace qm::test
