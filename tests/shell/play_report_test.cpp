// The reports of a scripted run: the script listed as the file holds it.
#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"

namespace qm {
namespace {

using test::Scenario;

// The text field of a listing line: after the type and the name suffix code.
std::string TextField(const std::string& line) { return line.substr(line.find('\t', line.find('\t') + 1) + 1); }

TEST(PlayReport, TheElementBeingEditedIsListedAsTheFileHoldsIt)
{
    struct Case {
        const char* keys;
        const char* listed;
    } cases[] = {
        {"x<Tab>mary<Enter>Hi. ", "Hi."},     // the edit buffer's trailing blank is not saved
        {"Waits.<Enter>", " "},               // an empty element is saved as one blank
        {"x<Tab>mary  ", "MARY"},             // a name is saved in capitals, without its blanks
    };
    for (const Case& c : cases) {
        Scenario world;
        world.Play(c.keys);
        std::vector<std::string> elements = world.Elements();
        ASSERT_FALSE(elements.empty()) << c.keys;
        EXPECT_EQ(TextField(elements.back()), c.listed) << c.keys;
    }
}

} // namespace
} // namespace qm
