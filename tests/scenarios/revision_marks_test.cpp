// Revision marking: while it is on, exactly the lines that hold what the writer changed carry
// the mark, on the screen (column 77), in the saved file and on the printed page; the Format
// menu starts and stops a round and clears the marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/script_file.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "platform/file_store.h"
#include "printing/page_formatter.h"
#include "printing/printed_page.h"
#include "printing/text_pages.h"
#include "shell/shell.h"
#include "support/private_dir.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm::test {
namespace {

// Forty numbered words: three lines of an Action, each word found on one line only.
std::string Words()
{
    std::string text;
    for (int k = 1; k <= 40; ++k)
        text += (k < 10 ? "w0" : "w") + std::to_string(k) + (k < 40 ? " " : "");
    return text;
}

// The window rows (from 1) that show the revision mark in column 77, counted from the row
// that shows the first word.
std::vector<int> MarkedRows(const Scenario& s)
{
    int top = 0;
    std::vector<int> marked;
    for (int r = 2; r <= 23; ++r) {
        std::string row = s.Row(r);
        if (!top && row.find("w01") != std::string::npos)
            top = r;
        if (row.size() >= 77 && row[76] == '*')
            marked.push_back(r);
    }
    for (int& r : marked)
        r -= top;
    return marked;
}

// Plays keys and leaves the program as the keys left it, the script still in memory.
void PlayAndStay(Scenario& s, const std::string& keys)
{
    s.Run(keys, [] {
        StartUp();
        MainLoop();
    });
}

void BuildWords()
{
    BuildScript({{Type::Action, "Rain falls."}, {Type::Action, Words().c_str()}, {Type::Action, "Quiet."}});
}

TEST(RevisionMarks, MarkExactlyTheLinesTheWriterChanged)
{
    struct Case {
        const char* name;
        const char* keys;
        std::vector<int> rows;  // marked rows, 0 the first row of the long Action
    } cases[] = {
        {"moving through the script", "<Down><Down><Down><Up><Up><End>", {}},
        {"typing in the third line", "<Down><Down><Down><Home>X", {2}},
        {"deleting in the second line", "<Down><Down><Home><Right><Right><Right><Right><Del><Del><Del><Del>", {1}},
        {"deleting the last character", "<Down><Down><Down><End><BS>", {2}},
        // The join is in the first row; the rows after it only wrap on and stay unmarked.
        {"joining with the element before", "<Down><Home><BS>", {0}},
        // Enter splits the element: the end of the first half and the start of the second,
        // below the blank line between them.
        {"splitting at the second line", "<Down><Down><Home><Enter>", {0, 2}},
        {"typing a stretch that runs over two lines",
         "<Down><Down><Home>aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm nnnn", {1, 2}},
    };
    for (const Case& c : cases) {
        Scenario s;
        BuildWords();
        gSettings.RevisionMarking = true;
        s.Play(c.keys);
        EXPECT_EQ(MarkedRows(s), c.rows) << c.name << "\n" << s.Screen();
    }
}

TEST(RevisionMarks, AreNotMadeWhileMarkingIsOff)
{
    Scenario s;
    BuildWords();
    s.Play("<Down><Down><Home>X<Del><Down><Enter>");
    EXPECT_EQ(MarkedRows(s), std::vector<int>{}) << s.Screen();
    EXPECT_EQ(WriteScriptText().find('*'), std::string::npos);
}

TEST(RevisionMarks, SurviveSavingAndReopening)
{
    PrivateDir dir("qm-revisions");
    std::string path = dir / "revised.scr";
    std::string saved;
    {
        Scenario s;
        BuildWords();
        gSettings.RevisionMarking = true;
        PlayAndStay(s, "<Down><Down><Down><Home>X<Down>");
        saved = WriteScriptText();
    }
    ASSERT_NE(saved.find("*X"), std::string::npos) << saved;
    ASSERT_EQ(WriteFileAtomically(path.c_str(), saved), 0);
    Scenario again;
    ASSERT_TRUE(again.LoadScript(path.c_str()));
    again.Play("<Down>");
    EXPECT_EQ(MarkedRows(again), std::vector<int>{2}) << again.Screen();
    EXPECT_TRUE(gSettings.RevisionMarking);
}

// The printed page puts the mark beside the revised line and nowhere else.
TEST(RevisionMarks, ArePrintedBesideTheRevisedLine)
{
    Scenario s;
    BuildWords();
    gSettings.RevisionMarking = true;
    std::vector<std::string> marked;
    PlayAndStay(s, "<Down><Down><Down><Home>X<Down>");
    {
        TextPages text(TextPages::Target::File, "-");
        FormatScriptPages([&](PrintedPage& page) {
            text.AddPage(page);
            return true;
        });
        const std::string& all = text.Text();
        for (size_t start = 0, end; start < all.size(); start = end + 1) {
            end = all.find('\n', start);
            if (end == std::string::npos)
                end = all.size();
            std::string line = all.substr(start, end - start);
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            if (!line.empty() && line.back() == '*')
                marked.push_back(line);
        }
    }
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_NE(marked[0].find("Xw"), std::string::npos) << marked[0];
}

TEST(RevisionMarks, TheMenuStartsARoundStopsItAndClearsTheMarks)
{
    Scenario s;
    BuildWords();
    bool marking = false;
    std::string revision;
    // Format menu, Revisions, Mark revisions: the next round after none is Blue; a date typed.
    PlayAndStay(s, "<C-m>rm<Tab>12/21/26<Enter><Down><Down>X");
    marking = gSettings.RevisionMarking;
    revision = std::string(gSettings.RevisionText.View());
    EXPECT_TRUE(marking);
    EXPECT_EQ(revision, "BLUE REVISION - 12/21/26");

    // A second round follows the first in the industry order.
    Scenario next;
    BuildWords();
    gSettings.RevisionText = "CHERRY REVISION - 1/2/27";
    PlayAndStay(next, "<C-m>rm<Enter>");
    revision = std::string(gSettings.RevisionText.View());
    EXPECT_EQ(revision, "SECOND WHITE REVISION");

    // Clearing asks first: no keeps the marks, yes takes them all away; stopping stops marking.
    for (bool yes : {false, true}) {
        Scenario c;
        BuildWords();
        gSettings.RevisionMarking = true;
        PlayAndStay(c, std::string("<Down><Down>X<Down>Y<C-m>rc") + (yes ? "y" : "n") + "<C-m>rmZ");
        marking = gSettings.RevisionMarking;
        std::string text = WriteScriptText();
        EXPECT_FALSE(marking);
        EXPECT_EQ(text.find('*') == std::string::npos, yes) << text;
        EXPECT_NE(text.find('Z'), std::string::npos);
    }
}

// Marks of an earlier round, far from the cursor: clearing them asks first, and undo and redo
// take the clearing back and give it again like any other change.
TEST(RevisionMarks, ClearingAllMarksAsksFirstAndIsOneUndoStep)
{
    const struct {
        const char* keys;
        size_t marks;
    } cases[] = {
        {"<C-m>rcn", 2}, {"<C-m>rcy", 0}, {"<C-m>rcy<A-z>", 2}, {"<C-m>rcy<A-z><A-y>", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Scenario s;
        const ElementFormat f = FormatOf(Type::Action);
        std::vector<ElementFields> fields(60, {f.Type, f.LeftMargin, f.RightMargin, f.Spacing, f.StyleCode, PlainNameSuffix, "Rain falls."});
        fields[40].Text = "Rain *falls.";
        fields[59].Text = "*";
        BuildScript(fields);
        PlayAndStay(s, c.keys);
        std::string text = WriteScriptText();
        EXPECT_EQ(size_t(std::count(text.begin(), text.end(), '*')), c.marks) << text;
    }
}

} // namespace
} // namespace qm::test
