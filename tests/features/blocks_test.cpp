// The marked block: writing it as text and deleting it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "editing/place_cursor.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "input/input_events.h"
#include "model/editor_state.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "pagination/element_linking.h"
#include "shell/reset_state.h"
#include "platform/file_store.h"
#include "support/private_dir.h"

namespace qm {
namespace {

// Marks a block in a small script, then writes it to a file or deletes it, and checks the file,
// the remaining texts and the messages. Script builds the elements and remembers them by index,
// GoTo moves between them, and Mark sets the anchor, moves the cursor and fixes the direction. The
// text being edited lives in EditLine and reaches its element only through CommitEditLine, so the
// helpers commit before they switch elements or read texts. Tests that loop over cases reset the
// state and clear the remembered elements first.
class Blocks : public ::testing::Test {
protected:
    std::vector<Element*> elements;
    test::PrivateDir work{"qm-blocks"};
    // Initialised from work, so it has to stay declared after it.
    std::string dir = work.Path().string();
    void SetUp() override
    {
        ResetAllState();
        WorkDirectory = PString<255>(dir);
        BlockFileName = "BLKTEST.TXT";
    }
    std::string Path() const { return dir + "/BLKTEST.TXT"; }
    // A script of the given texts, the cursor in the first element.
    void Script(std::initializer_list<const char*> texts)
    {
        // The first text goes into the element that the reset left behind; only later texts insert
        // a new one.
        bool first = true;
        for (const char* t : texts) {
            if (!first) {
                NewElementFormat = CurrentElement->Format;
                InsertElementAfter();
            }
            first = false;
            TextCopy(EditLine, t);
            // Script appends, so a second call without clearing the vector would leave index 0
            // pointing at an element of the earlier script.
            elements.push_back(CurrentElement);
        }
        GoTo(0, 0);
    }
    void GoTo(size_t index, uint16_t pos)
    {
        // Has to come before CurrentElement changes, or the edited text would be stored in the
        // wrong element.
        CommitEditLine();
        CurrentElement = elements[index];
        LoadEditLine();
        CursorPos = pos;
    }
    // Marks from (a, aPos) to (b, bPos): the anchor first, then the cursor moves.
    void Mark(size_t a, uint16_t aPos, size_t b, uint16_t bPos)
    {
        GoTo(a, aPos);
        // This is a toggle: it anchors at the cursor only when no block is active, and otherwise
        // ends the active one.
        ToggleBlockMarking();
        GoTo(b, bPos);
        FixBlockDirection();
    }
    std::vector<std::string> Texts()
    {
        CommitEditLine();
        std::vector<std::string> out;
        for (Element* e = FirstElement; e; e = e->Next)
            out.push_back(e->Text);
        LoadEditLine();
        return out;
    }
    std::string FileText()
    {
        // Opened in binary mode so that line ends are compared byte for byte. A missing file gives
        // "(no file)", which keeps it apart from an empty one.
        std::FILE* f = std::fopen(Path().c_str(), "rb");
        if (!f)
            return "(no file)";
        char buffer[4096];
        size_t n = std::fread(buffer, 1, sizeof buffer, f);
        std::fclose(f);
        return std::string(buffer, n);
    }
};

TEST_F(Blocks, ToggleStartsAtTheCursorAndEnds)
{
    Script({"Hello"});
    CursorPos = 3;
    ToggleBlockMarking();
    EXPECT_TRUE(BlockActive);
    EXPECT_EQ(BlockAnchor, CurrentElement);
    EXPECT_EQ(BlockAnchorPos, 3);
    ToggleBlockMarking();
    EXPECT_FALSE(BlockActive);
    EXPECT_EQ(BlockAnchor, nullptr);
}

TEST_F(Blocks, WritesThePlainTextOfTheBlockInEitherDirection)
{
    // The later end is exclusive: 5 to 10 in "INT. HOUSE - DAY" covers "HOUSE" and leaves out the
    // blank at 10. In the last row position 20 lies past the 14 characters of the text, and the
    // block simply ends with the text.
    struct Case {
        size_t a;
        uint16_t aPos;
        size_t b;
        uint16_t bPos;
        const char* text;
    } cases[] = {
        {0, 5, 0, 10, "HOUSE\n"},
        {0, 10, 0, 5, "HOUSE\n"},
        // one blank line before each Action, as on the page; code page 437 0x82 as UTF-8
        {0, 5, 2, 4, "HOUSE - DAY\n\nJohn waits.\n\nCaf\xC3\xA9\n"},
        {2, 4, 0, 5, "HOUSE - DAY\n\nJohn waits.\n\nCaf\xC3\xA9\n"},
        {1, 0, 1, 20, "John waits.\n"},                          // markers are not text
    };
    for (const Case& c : cases) {
        ResetAllState();
        elements.clear();
        std::remove(Path().c_str());  // what a case reads is what it wrote
        WorkDirectory = PString<255>(dir);
        BlockFileName = "BLKTEST.TXT";
        Script({"INT. HOUSE - DAY", "*John \xF2waits\xF3.", "Caf\x82 au lait"});
        Mark(c.a, c.aPos, c.b, c.bPos);
        std::vector<std::string> before = Texts();
        WriteBlockToFile(1);
        EXPECT_EQ(FileText(), c.text) << c.a << ':' << c.aPos << '-' << c.b << ':' << c.bPos;
        EXPECT_EQ(Texts(), before);
        EXPECT_TRUE(BlockActive);
    }
}

TEST_F(Blocks, AFailedWriteIsReportedAndChangesNothing)
{
    Script({"Hello there"});
    Mark(0, 0, 0, 5);
    WorkDirectory = PString<255>(dir + "/no-such-directory");
    WriteBlockToFile(1);
    EXPECT_EQ(MessageLines[1], "Unable to write the block to");
    // Only the end of the path is compared, because the directory in front of it belongs to the
    // private test directory.
    EXPECT_TRUE(MessageLines[2].View().ends_with("no-such-directory/BLKTEST.TXT")) << MessageLines[2].View();
    EXPECT_FALSE(MessageLines[3].Empty());
    EXPECT_EQ(Texts(), std::vector<std::string>{"Hello there"});
}

// A script opened from the block's file (a .TXT opens as Fountain) is not written over.
TEST_F(Blocks, TheFileOfTheOpenScriptIsNotWrittenOver)
{
    {
        // The inner scope closes the stream, so the text is on disk before the block is written.
        std::ofstream out(Path());
        out << "The script's own text.\n";
    }
    Script({"Hello there"});
    SetScriptPath(Path().c_str());
    Mark(0, 0, 0, 5);
    WriteBlockToFile(1);
    EXPECT_EQ(FileText(), "The script's own text.\n");
    EXPECT_EQ(MessageLines[1], "The block was not written:");
    EXPECT_EQ(MessageLines[3], "is the file of an open script.");
    // With the path released, the same block, still marked, is written. This shows that the path
    // alone caused the refusal.
    SetScriptPath("");
    WriteBlockToFile(1);
    EXPECT_EQ(FileText(), "Hello\n");
}

// The block goes to its file as a script is saved: a write that fails part-way leaves the file
// written before whole.
TEST_F(Blocks, AWriteThatFailsPartWayLeavesTheEarlierFileWhole)
{
    Script({"Hello there"});
    Mark(0, 0, 0, 5);
    WriteBlockToFile(1);
    ASSERT_EQ(FileText(), "Hello\n");
    // Without this, the toggle inside Mark would end the first block instead of starting the
    // second.
    BlockActive = false;
    Mark(0, 6, 0, 11);
    WriteFault = [](const char*, size_t) { return ENOSPC; };
    WriteBlockToFile(1);
    // The fault is a global, so leaving it set would make later writes fail as well.
    WriteFault = nullptr;
    EXPECT_EQ(FileText(), "Hello\n");
    EXPECT_EQ(MessageLines[1], "Unable to write the block to");
    EXPECT_EQ(MessageLines[3], ErrorText(ENOSPC));
}

TEST_F(Blocks, DeleteCutsTheBlockAndJoinsItsEnds)
{
    // Cutting 3 to 7 from "one two four" removes " two" and leaves "one four" with the cursor at
    // 3, in whichever direction it was marked. Across elements, "one " from the first and "two"
    // from the second join into "one two". Deleting the whole script leaves one element holding a
    // single blank.
    struct Case {
        size_t a;
        uint16_t aPos;
        size_t b;
        uint16_t bPos;
        std::vector<std::string> after;
        uint16_t cursor;
    } cases[] = {
        {0, 3, 0, 7, {"one four", "two two", "three three"}, 3},
        {0, 7, 0, 3, {"one four", "two two", "three three"}, 3},
        {0, 4, 1, 4, {"one two", "three three"}, 4},
        {2, 6, 0, 4, {"one three"}, 4},
        {0, 0, 2, 11, {" "}, 0},
    };
    for (const Case& c : cases) {
        ResetAllState();
        elements.clear();
        Script({"one two four", "two two", "three three"});
        Mark(c.a, c.aPos, c.b, c.bPos);
        BlockDelete();
        EXPECT_FALSE(BlockActive);
        EXPECT_EQ(Texts(), c.after) << c.a << ':' << c.aPos << '-' << c.b << ':' << c.bPos;
        EXPECT_EQ(CurrentElement, FirstElement);
        EXPECT_EQ(CursorPos, c.cursor);
    }
}

TEST_F(Blocks, DeleteNeverJoinsPastTheLongestText)
{
    std::string longA, longB;
    for (int i = 0; i < 300; ++i) {
        longA += "abcd ";
        longB += "wxyz ";
    }
    Script({longA.c_str(), "middle", longB.c_str()});
    // Each long text has 1500 characters. The cut keeps 1402 of the first and 1400 of the last,
    // too many for one element, so they stay apart and only "middle" disappears completely.
    // Position 1402 falls inside a word, so the first part has no trailing blank to lose.
    Mark(0, 1402, 2, 100);
    BlockDelete();
    std::string lastKept = longB.substr(100);
    lastKept.pop_back();  // an element's text keeps no trailing blank
    EXPECT_EQ(Texts(), (std::vector<std::string>{longA.substr(0, 1402), lastKept}));
}

} // namespace
} // namespace qm
