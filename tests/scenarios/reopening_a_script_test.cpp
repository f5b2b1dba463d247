// A script saved and opened again is the script the writer left: moving through it changes
// nothing, and its empty elements take what is typed into them as they did before the save.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "files/document.h"
#include "files/script_file.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "pagination/layout_groups.h"
#include "platform/file_store.h"
#include "support/private_dir.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm::test {
namespace {

const std::string Header =
    "Quillmark script 1\ntitle =\nrevision-marking = off\nscenes-locked = off\nscenes-locked-twice = off\n"
    "pages-locked = off\npages-locked-twice = off\nact-number-base = 0\nscene-number-base = 0\n"
    "page-number-base = 1\nexcluded-letters =\nelements\n";

std::string ScriptFile(const std::string& records) { return Header + records + "end\n"; }

// Texts that recognition would re-type if they were typed, stored under types the writer chose.
const std::string Unrecognised = ScriptFile(
    "action 10 70 11 0 18 | int. house\n"
    "character 30 67 11 1 18 | MARY\n"
    "dialogue 20 55 1 0 18 | CUT TO:\n"
    "action 10 70 11 0 18 | Rain.\n"
    "character 30 67 11 1 18 | JOHN\n"
    "dialogue 20 55 1 0 18 | NEWACT\n"
    "action 10 70 11 0 18 | FADE IN:\n");

TEST(ReopeningAScript, MovingThroughItChangesNoElement)
{
    PrivateDir dir("qm-reopen");
    std::string path = dir / "visited.scr";
    ASSERT_EQ(WriteFileAtomically(path.c_str(), Unrecognised), 0);
    Scenario s;
    ASSERT_TRUE(s.LoadScript(path.c_str()));
    std::string down, up;
    for (int i = 0; i < 7; ++i) {
        down += "<Down>";
        up += "<Up>";
    }
    s.Play(down + "<Right><Right><End>" + up + "<Right><End><Left><Left>");
    EXPECT_EQ(Trimmed(s.Elements()), (std::vector<std::string>{"Action\t18\tint. house", "Character Name\t18\tMARY",
                                                       "Dialogue\t18\tCUT TO:", "Action\t18\tRain.",
                                                       "Character Name\t18\tJOHN", "Dialogue\t18\tNEWACT",
                                                       "Action\t18\tFADE IN:"}));
    EXPECT_FALSE(ScriptChanged()) << "leaving would ask about changes the writer never made";
}

TEST(ReopeningAScript, ANameWithALeadingBlankIsOpenedAsTheEditorKeepsIt)
{
    PrivateDir dir("qm-reopen");
    std::string path = dir / "cue.scr";
    ASSERT_EQ(WriteFileAtomically(path.c_str(), ScriptFile("action 10 70 11 0 18 | Rain.\n"
                                                           "character 30 67 11 1 18 |  MARY\n"
                                                           "dialogue 20 55 1 0 18 | Hi.\n")),
              0);
    Scenario s;
    ASSERT_TRUE(s.LoadScript(path.c_str()));
    s.Play("<Down><Down><Up><Up>");
    EXPECT_EQ(s.Elements()[1], "Character Name\t18\tMARY");
    EXPECT_FALSE(ScriptChanged());
}

// The first line at which two files differ, or "" when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    std::istringstream x(a), y(b);
    std::string p, q;
    for (int line = 1;; ++line) {
        bool more = static_cast<bool>(std::getline(x, p)), moreToo = static_cast<bool>(std::getline(y, q));
        if (!more && !moreToo)
            return "";
        if (p != q || more != moreToo)
            return "line " + std::to_string(line) + ": '" + p + "' became '" + q + "'";
    }
}

// Opened, left to paginate, and saved again, a script keeps every byte: what pagination does to
// the elements (a heading at the top of a page given one blank line) never reaches the file.
TEST(ReopeningAScript, SavingItAgainWritesTheSameFile)
{
    std::vector<ElementFields> speeches;
    for (int i = 0; i < 30; ++i)
        for (const char* name : {"ANN", "BOB"}) {
            speeches.push_back({Type::CharacterName, 30, 67, 11, 1, 18, name});
            speeches.push_back({Type::Dialogue, 20, 55, 1, 0, 18, "Words enough for a line or two of a page, said slowly."});
            speeches.push_back({Type::Action, 10, 70, 11, 0, 18, "A pause."});
        }
    const ElementFields hall = {Type::SceneHeading, 10, 70, 21, 1, 18, "INT. HALL - DAY"};
    const ElementFields rain = {Type::Action, 10, 70, 11, 0, 18, "Rain."};
    const ElementFields fadeIn = {Type::Action, 10, 70, 11, 1, 18, "FADE IN:"};
    const ElementFields yard = {Type::SceneHeading, 10, 70, 21, 1, 18, "EXT. YARD - NIGHT"};
    struct Case {
        const char* name;
        std::vector<ElementFields> script;
    };
    std::vector<Case> cases = {{"a heading opens the script", {hall, rain, rain}},
                               {"FADE IN: before the first heading", {fadeIn, hall, rain}}};
    for (Case& c : cases) {
        c.script.insert(c.script.end(), speeches.begin(), speeches.end());
        c.script.push_back(yard);
        c.script.insert(c.script.end(), speeches.begin(), speeches.end());
    }
    for (const Case& c : cases) {
        PrivateDir dir("qm-reopen");
        std::string path = dir / "night.scr", file;
        {
            Scenario writer;
            BuildScript(c.script);
            file = WriteScriptText();
        }
        ASSERT_EQ(WriteFileAtomically(path.c_str(), file), 0);
        Scenario s;
        ASSERT_TRUE(s.LoadScript(path.c_str()));
        s.Play("<Pause:3><Down><Down><Pause:3><Esc>s");
        EXPECT_EQ(FirstDifference(file, FileContents(path)), "") << c.name;
    }
}

// A scene heading started before a speech keeps the speech with it, as it does in the script
// opened again: the pages the editor shows are the pages of the reopened script.
TEST(ReopeningAScript, AHeadingStartedBeforeASpeechIsPaginatedWithIt)
{
    Scenario s;
    BuildScript({{Type::Action, "Rain."}, {Type::CharacterName, "MARY"}, {Type::Dialogue, "Hi."}});
    s.Play("<End><C-s>int. hall - day<Pause:3>");
    Element* heading = FirstElement->Next;
    ASSERT_TRUE(heading && heading->Next);
    ASSERT_TRUE(IsSceneLike(heading->Format.Type));
    EXPECT_EQ(heading->Next->Group, heading->Group) << "the heading keeps the name that follows it";
    EXPECT_FALSE(GroupsStale);
}

// A centred act line too long for its place starts at column 0, and the file keeps it there.
TEST(ReopeningAScript, ALongCentredLineOpensAgain)
{
    Scenario s;
    s.Play("prologue in which the house by the sea is seen from the end of its long road<Enter>");
    std::vector<std::string> elements = Trimmed(s.Elements());
    ASSERT_FALSE(elements.empty());
    ASSERT_EQ(elements[0].substr(0, elements[0].find('\t')), "Prologue");
    ASSERT_EQ(FirstElement->Format.LeftMargin, 0);
    std::string saved = WriteScriptText();
    ScriptFault fault;
    ASSERT_TRUE(ReadScriptText(saved, fault)) << "line " << fault.Line << ": " << fault.What;
    EXPECT_EQ(WriteScriptText(), saved);
}

// An empty element is stored as one blank; the cursor may come to stand after it.
TEST(ReopeningAScript, TypingIntoAnEmptyElementStartsItsText)
{
    PrivateDir dir("qm-reopen");
    std::string path = dir / "empty.scr";
    ASSERT_EQ(WriteFileAtomically(path.c_str(), ScriptFile("action 10 70 11 0 18 | Rain.\n"
                                                           "scene-heading 10 70 21 1 18 | \\s\n")),
              0);
    for (const char* keys : {"<Down><Right>", "<C-Right>", "<Down>", "<Down><End>"}) {
        Scenario s;
        ASSERT_TRUE(s.LoadScript(path.c_str()));
        s.Play(std::string(keys) + "ext. y - night<Up>");
        std::vector<std::string> elements = s.Elements();
        ASSERT_EQ(elements.size(), 2u) << keys;
        EXPECT_EQ(elements[1], "Scene Heading\t18\text. y - night") << keys;
    }
}

} // namespace
} // namespace qm::test
