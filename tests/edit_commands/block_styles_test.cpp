// Styles and letter case over a marked block, through the whole program: a block that starts or
// ends inside a style run, one that spans elements, a second press that switches the style off;
// and a deleted switch taking its partner along.
#include <gtest/gtest.h>

#include <string>

#include "edit_commands/block_styles.h"
#include "editing/editing_fixture.h"
#include "files/script_file.h"
#include "model/character_editing.h"
#include "model/settings.h"

namespace qm::test {
namespace {

// The texts of the elements as the file writes them, the switches as {b} and the other tags.
std::vector<std::string> FileTexts()
{
    std::vector<std::string> texts;
    std::string file = WriteScriptText();
    size_t at = file.find("\nelements\n");
    for (size_t line = file.find('\n', at + 1) + 1; line < file.size();) {
        size_t end = file.find('\n', line);
        std::string record = file.substr(line, end - line);
        size_t bar = record.find(" | ");
        if (bar != std::string::npos)
            texts.push_back(record.substr(bar + 3));
        line = end + 1;
    }
    return texts;
}

// Builds the elements from texts written as the file writes them.
void StartWithFileTexts(const std::vector<std::string>& texts)
{
    std::string file = "Quillmark script 1\nelements\n";
    for (const std::string& t : texts)
        file += "action 10 70 11 0 18 | " + t + "\n";
    file += "end\n";
    ScriptFault fault;
    ASSERT_TRUE(ReadScriptText(file, fault)) << fault.What;
}

TEST(BlockStyles, AStyleKeySwitchesTheStyleOnOverExactlyTheBlockOrOffWhereItIsAllInIt)
{
    const struct {
        const char* name;
        std::vector<std::string> before;
        const char* keys;
        std::vector<std::string> after;
    } cases[] = {
        {"a word made bold", {"The quick brown fox."}, "<C-Right><S-C-Right><C-b>", {"The {b}quick {/b}brown fox."}},
        {"a second press switches it off again", {"The quick brown fox."}, "<C-Right><S-C-Right><C-b><C-b>",
         {"The quick brown fox."}},
        {"a block that starts inside a bold run", {"The {b}quick brown{/b} fox jumps."},
         "<C-Right><C-Right><S-C-Right><S-C-Right><F6>", {"The {b}quick brown fox {/b}jumps."}},
        {"a block all inside a bold run switches it off there", {"{b}The quick brown fox.{/b}"},
         "<C-Right><S-C-Right><C-b>", {"{b}The {/b}quick {b}brown fox.{/b}"}},
        {"a block that ends inside an underlined run", {"The quick {u}brown fox{/u}."},
         "<S-C-Right><S-C-Right><S-C-Right><C-u>", {"{u}The quick brown fox{/u}."}},
        {"a block across two elements", {"Rain hits the window.", "Cars pass."},
         "<C-Right><S-Down><S-Home><S-C-Right><F9>", {"Rain {y}hits the window.{/y}", "{y}Cars {/y}pass."}},
        {"a blank bared at an element's end by a switch taken out is not kept", {"Rain falls. {b}", "Cars pass."},
         "<End><S-Down><F6>", {"Rain falls.", "{b}Cars pass.{/b}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario world;
        StartWithFileTexts(c.before);
        world.Play(c.keys);
        EXPECT_EQ(FileTexts(), c.after);
    }
}

TEST(BlockStyles, CaseChangesOverABlockLeaveTheSwitchesAndTheRestAlone)
{
    const struct {
        const char* name;
        const char* menuKey;
        const char* after;
    } cases[] = {
        {"capitals", "p", "The QUICK {b}BROWN{/b} fox."},
        {"small letters", "s", "The quick {b}brown{/b} fox."},
        {"word capitals", "w", "The Quick {b}Brown{/b} fox."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario world;
        StartWithFileTexts({"The qUICK {b}bRoWn{/b} fox."});
        world.Play(std::string("<C-Right><S-C-Right><S-C-Right><F10>") + c.menuKey);
        EXPECT_EQ(FileTexts(), std::vector<std::string>{c.after});
    }
}

// Deleting one switch of a pair takes the other along, whichever it is.
TEST(BlockStyles, ADeletedSwitchTakesItsPartner)
{
    const struct {
        const char* text;      // as the file writes it
        uint16_t at;           // the switch deleted
        const char* left;
    } cases[] = {
        {"The {b}quick{/b} fox", 4, "The quick fox"},
        {"The {b}quick{/b} fox", 10, "The quick fox"},
        {"The {b}quick fox", 4, "The quick fox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Scenario world;
        StartWithFileTexts({c.text});
        CursorPos = c.at;
        DeleteSwitchPartner();
        DeleteChar();
        EXPECT_EQ(FileTexts(), std::vector<std::string>{c.left});
    }
}

} // namespace
} // namespace qm::test
