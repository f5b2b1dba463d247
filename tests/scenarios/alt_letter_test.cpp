// Alt and a letter through the running editor: a menu's letter opens the menu bar on that menu,
// a command chosen there is carried out as from the bar, and a letter with no command says so.
#include <gtest/gtest.h>

#include <filesystem>

#include "features/feature_calls.h"
#include "files/script_file.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "support/private_dir.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm::test {
namespace {

std::string Rows(const Scenario& s, int from, int to)
{
    std::string rows;
    for (int r = from; r <= to; ++r)
        rows += s.Row(r) + "\n";
    return rows;
}

TEST(AltLetter, AMenusLetterOpensTheMenuBarOnThatMenu)
{
    struct Case {
        const char* keys;
        const char* shown;  // what the list under the bar shows
    } cases[] = {
        {"<A-f>", "Save As..."},           {"<A-e>", "Open the Edit Menu"},  {"<A-g>", "Open the Goto Menu"},
        {"<A-o>", "Open the Format Menu"}, {"<A-p>", "Open the Print Menu"}, {"<A-s>", "Open the Spell Menu"},
        {"<A-h>", "Open the Help Menu"},
    };
    for (const Case& c : cases) {
        Scenario s;
        BuildScript({{Type::Action, "Rain."}});
        s.Play(c.keys);
        EXPECT_NE(s.Row(1).find("Format"), std::string::npos) << c.keys << ": the bar is shown: " << s.Row(1);
        EXPECT_NE(Rows(s, 2, 10).find(c.shown), std::string::npos) << c.keys << " in:\n" << Rows(s, 1, 10);
    }
}

TEST(AltLetter, ACommandChosenAfterAltFIsCarriedOutAsFromTheBar)
{
    PrivateDir dir("qm-alt");
    std::string file = dir / "night.scr";
    Scenario s;
    BuildScript({{Type::Action, "Rain."}});
    ASSERT_TRUE(SaveScriptAs(file.c_str()));
    TextCopy(EditLine, "Rain falls.");
    // Exit, save the changes: the script is saved and the program ends normally.
    EXPECT_EQ(s.Play("<A-f>xy"), 0);
    EXPECT_NE(FileContents(file).find("Rain falls."), std::string::npos) << FileContents(file);
}

TEST(AltLetter, ALetterWithoutACommandSaysSo)
{
    Scenario s;
    BuildScript({{Type::Action, "Rain."}});
    s.Play("<A-q>");
    EXPECT_NE(Rows(s, 1, 25).find("Alt+Q has no command"), std::string::npos) << Rows(s, 1, 25);
    EXPECT_EQ(s.Elements(), std::vector<std::string>{"Action\t18\tRain."});
}

} // namespace
} // namespace qm::test
