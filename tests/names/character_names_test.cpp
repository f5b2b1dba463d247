// The character-name lists: adding, rebuilding from the script, sorting and listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "names/character_names.h"
#include "pagination/element_linking.h"
#include "pagination/invariants.h"
#include "pagination/layout_groups.h"
#include "platform/heap.h"
#include "shell/reset_state.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm {
namespace {

using test::BuildScript;

// The message lines up to the first empty one.
std::vector<std::string> Listed()
{
    std::vector<std::string> lines;
    // Lines are numbered from 1, and the bound is tested before the line is read, so a completely
    // filled table ends the loop without reading past MessageLineCount.
    for (int n = 1; n <= MessageLineCount && !MessageLines[n].Empty(); ++n)
        lines.emplace_back(MessageLines[n].View());
    return lines;
}

class CharacterNames : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    // The script must be consistent after each test as well, so a test that puts text in EditLine
    // by hand has to leave it in a state that passes this check.
    void TearDown() override { EXPECT_EQ(CheckScriptInvariants(), ""); }
};

TEST_F(CharacterNames, RebuildListsEachNameOnceInLetterOrder)
{
    constexpr ElementType SH = Type::SceneHeading, N = Type::CharacterName, D = Type::Dialogue, A = Type::Action;
    // "bob" and "BOB" must merge into one entry. The literal "\x8E" "DA" is in two pieces because
    // D and A are hex digits and would otherwise be read as part of the escape.
    BuildScript({{SH, "INT. A"}, {N, "bob"}, {D, "1"}, {N, "ANN"}, {D, "2"}, {A, "x"}, {N, "BEN"}, {D, "3"},
                 {N, "BOB"}, {D, "4"}, {N, "JOHNNY"}, {D, "5"}, {N, "JOHN"}, {D, "6"}, {N, "\x8E" "DA"}, {D, "7"},
                 {N, "2ND MAN"}, {D, "8"}, {A, "end"}});
    RebuildGroups();
    EXPECT_TRUE(ListNames(false));
    // The name starting with byte 8E is filed among the A names, although its raw value lies above
    // 'Z'. JOHN precedes JOHNNY because a prefix sorts first, and "2ND MAN" is left out because it
    // does not start with a letter.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"ANN", "\x8E" "DA", "BEN", "BOB", "JOHN", "JOHNNY"}));
}

TEST_F(CharacterNames, ANameUsedInManySpeechesIsListedOnce)
{
    NewScriptList();
    TextCopy(EditLine, "x");
    // Each insertion commits the edit line to the element being left, so MARTA is committed ten
    // times, each time when the Dialogue after it is inserted.
    for (int i = 0; i < 10; ++i) {
        NewElementFormat = test::FormatOf(Type::CharacterName);
        InsertElementAfter();
        TextCopy(EditLine, "MARTA");
        NewElementFormat = test::FormatOf(Type::Dialogue);
        InsertElementAfter();
        TextCopy(EditLine, "Line.");
    }
    EXPECT_EQ(NameHeads['M' - 'A']->Next, nullptr) << "each commit added it once";
    RebuildGroups();
    ListNames(false);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"MARTA"}));
}

TEST_F(CharacterNames, StandingNamesJoinWithoutDuplicates)
{
    // "Bob" differs from the script's "BOB" only in case, so the two must give a single entry in
    // capitals. Entry 3 stays empty and ends the standing names, which is why entry 4 is never
    // reached.
    gSettings.StandingNames[0] = "Bob";
    gSettings.StandingNames[1] = "NARRATOR";
    gSettings.StandingNames[2] = "7UP";  // not a letter: not filed
    gSettings.StandingNames[4] = "ZED";  // after the first empty entry: ignored
    BuildScript({{Type::CharacterName, "BOB"}, {Type::Dialogue, "hi"}}, 1);
    RebuildGroups();
    ListNames(false);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"BOB", "NARRATOR"}));
}

TEST_F(CharacterNames, AnEmptyListIsReported)
{
    test::Scenario world;  // the warning shows a message box, which waits for a key
    BuildScript({{Type::Action, "nobody speaks"}});
    RebuildGroups();
    for (bool warn : {false, true}) {
        // Starting from true makes sure that the false checked below was really returned by
        // ListNames.
        bool listed = true;
        ASSERT_TRUE(world.Run("<Enter>", [&] { listed = ListNames(warn); }));
        EXPECT_FALSE(listed);
        EXPECT_EQ(Listed(), (std::vector<std::string>{"There are NO Existing", "Character Names!"}));
        EXPECT_EQ(world.ErrorBeeps(), warn ? 1 : 0) << "only the warning beeps";
    }
}

TEST_F(CharacterNames, AddSortsOnlyWhileTheScreenIsOn)
{
    ScreenOutput = false;
    TextCopy(EditLine, "ZOE");
    AddCharacterName('Z', PString<80>("ZOE"));
    TextCopy(EditLine, "ZACK");
    AddCharacterName('Z', PString<80>("ZACK"));
    // With the screen off ZACK is filed but not moved ahead of ZOE, which keeps bulk adding cheap.
    EXPECT_STREQ(NameHeads['Z' - 'A']->Text, "ZOE");
    ScreenOutput = true;
    TextCopy(EditLine, "ZED");
    // One add with the screen on sorts the whole Z list, including the names filed earlier: ZOE,
    // ZACK and ZED become ZACK, ZED, ZOE.
    AddCharacterName('Z', PString<80>("ZED"));
    NameNode* z = NameHeads['Z' - 'A'];
    EXPECT_STREQ(z->Text, "ZACK");
    EXPECT_STREQ(z->Next->Text, "ZED");
    EXPECT_STREQ(z->Next->Next->Text, "ZOE");
    ClearEditLine();
}

TEST_F(CharacterNames, RebuildReleasesTheOldNodes)
{
    BuildScript({{Type::CharacterName, "AL"}, {Type::Dialogue, "a"}, {Type::CharacterName, "AMY"},
                 {Type::Dialogue, "b"}, {Type::CharacterName, "ART"}, {Type::Dialogue, "c"}}, 5);
    RebuildGroups();
    // This first rebuild brings the list to its settled size, so the memory measured next differs
    // later only if a further rebuild fails to return its nodes.
    RebuildNameList();
    uint32_t before = MemAvail();
    for (int i = 0; i < 5; ++i)
        RebuildNameList();
    EXPECT_EQ(MemAvail(), before) << "rebuilding leaves no block behind";
}

TEST_F(CharacterNames, TheListStopsBeforeTheMessageLinesRunOut)
{
    NewScriptList();
    TextCopy(EditLine, "x");
    ScreenOutput = false;
    char name[8];
    for (int i = 0; i < 400; ++i) {
        NewElementFormat = test::FormatOf(Type::CharacterName);
        InsertElementAfter();
        // The number makes all 400 names distinct and the letter spreads them over the 26 lists: 0
        // gives A000, 27 gives B027. Four characters and the terminator fit in the buffer.
        std::snprintf(name, sizeof name, "%c%03d", 'A' + i % 26, i);
        TextCopy(EditLine, name);
        NewElementFormat = test::FormatOf(Type::Dialogue);
        InsertElementAfter();
        TextCopy(EditLine, "Line.");
    }
    RebuildGroups();
    EXPECT_TRUE(ListNames(false));
    // One line is held back so that an empty one always ends the list, which is what Listed relies
    // on to stop.
    EXPECT_EQ(Listed().size(), static_cast<size_t>(MessageLineCount - 1));
    EXPECT_TRUE(MessageLines[MessageLineCount].Empty());
}

} // namespace
} // namespace qm
