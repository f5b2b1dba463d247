// A speech that runs over a page end, typed and paginated through the real command cycle: the
// page shows the first half whole, "(MORE)" on a row of its own under it, then the page rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings.h"
#include "support/scenario.h"

namespace qm::test {
namespace {

std::string Repeat(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// A heading and `actions` two-line action paragraphs, then Mary's speech and an action after it.
std::string SceneKeys(int actions, const std::string& speech)
{
    return "INT. HOUSE - DAY<Enter>" +
           Repeat("John waits by the window, watching the rain run down the glass in long slow streaks. "
                  "He does not move.<Enter>",
                  actions) +
           "Mary comes in.<Tab>mary<Enter>" + speech + "<Enter>She leaves.<Pause:2>";
}

const std::string LongSpeech = Repeat("I waited for you all night. ", 12) + "I waited until midnight and then I gave up.";
// A parenthetical in the middle of the speech: the page ends just before it.
const std::string InterruptedSpeech = Repeat("I waited for you all night. ", 3) + "Then I gave up. (softly<Enter>" +
                                      Repeat("I waited for you all night. ", 5) + "Then I left.";

struct Case {
    const char* name;
    int actions;
    std::string speech;
    int ups;                 // cursor moves up after pagination, to bring the page end into view
    const char* cursorType;  // where that leaves the cursor, as the status line names it
};

std::string Field(const std::string& listed, int n)
{
    size_t from = 0;
    for (int i = 0; i < n; ++i)
        from = listed.find('\t', from) + 1;
    return listed.substr(from, listed.find('\t', from) - from);
}

TEST(SpeechAcrossPages, MoreStandsOnItsOwnRowUnderTheFirstHalf)
{
    const Case cases[] = {
        {"text split, cursor in the first half", 14, LongSpeech, 12, "Dialogue"},
        {"text split, cursor above", 14, LongSpeech, 16, "Action"},
        {"divided before a parenthetical, cursor in the first half", 15, InterruptedSpeech, 8, "Dialogue"},
        {"divided before a parenthetical, cursor above", 15, InterruptedSpeech, 12, "Action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.Play(SceneKeys(c.actions, c.speech) + Repeat("<Up>", c.ups) + "<Pause:2>");
        ASSERT_EQ(s.Row(1).substr(0, 2 + std::string(c.cursorType).size()), std::string("  ") + c.cursorType);

        std::vector<std::string> elements = s.Elements();
        size_t brk = 0;
        while (brk + 1 < elements.size() && !(Field(elements[brk], 0) == "Page Break" && Field(elements[brk + 1], 1) == "20"))
            ++brk;
        ASSERT_LT(brk + 1, elements.size()) << "the speech was not divided at a page end";
        std::string firstHalf = Field(elements[brk - 1], 2);

        int more = 0;
        for (int row = 2; row <= 23; ++row)
            if (s.Row(row).find("(MORE)") != std::string::npos) {
                EXPECT_EQ(more, 0) << "a second (MORE) on row " << row;
                more = row;
            }
        ASSERT_NE(more, 0) << "no (MORE) on the screen";
        EXPECT_EQ(s.Row(more), std::string(gSettings.CharacterNameFormat.LeftMargin - 1, ' ') + "(MORE)");
        std::string lastLine = s.Row(more - 1);
        lastLine.erase(0, lastLine.find_first_not_of(' '));
        ASSERT_FALSE(lastLine.empty());
        EXPECT_EQ(firstHalf.substr(firstHalf.size() - lastLine.size()), lastLine) << "the first half's last line is cut";
        EXPECT_EQ(s.Row(more + 1).substr(0, 5), "  ---") << "the page rule follows (MORE)";
    }
}

// Words typed at the end of the first half that repagination carries over to the next page take
// the cursor with them; the status line must tell where it now stands, not where it stood.
TEST(SpeechAcrossPages, TheStatusLineFollowsTheCursorOntoTheNextPage)
{
    // From the action after the speech up through the continuation's five lines to the repeated
    // name, then Left from its start to the end of the first half.
    const std::string keys = SceneKeys(14, LongSpeech) + Repeat("<Up>", 6) + "<Home><Left> And then I waited again.<Pause:3>";
    Scenario typed;
    typed.Play(keys);
    std::vector<std::string> elements = typed.Elements();
    size_t name = 0;
    while (name < elements.size() && Field(elements[name], 1) != "20")
        ++name;
    ASSERT_LT(name + 1, elements.size());
    ASSERT_EQ(Field(elements[name + 1], 2).rfind("And then I waited again.", 0), 0u)
        << "the typed words did not move to the next page: " << elements[name + 1];

    // A key that changes nothing (typeover on and off again) has the status line drawn afresh.
    Scenario settled;
    settled.Play(keys + "<Ins><Ins><Pause:1>");
    EXPECT_EQ(typed.Row(24), settled.Row(24));
    std::string status = typed.Row(24);
    int pos = std::stoi(status.substr(status.find("Pos:") + 4));
    EXPECT_GE(pos, gSettings.DialogueFormat.LeftMargin + 5) << status;
}

// The writer rubs out the repeated name that heads the continuation. The speech is still one
// speech: the next repagination divides it afresh under a new repeated name, leaves no empty cue
// in the script, and keeps the cursor where the rubbed-out name led on to the text.
TEST(SpeechAcrossPages, ARubbedOutRepeatedNameLeavesNoEmptyCue)
{
    Scenario s;
    s.Play(SceneKeys(14, LongSpeech) + Repeat("<Up>", 6) + "<End><BS><BS><BS><BS><Pause:3><C-r><Pause:3>Q<Pause:1>");
    std::string speech, continuation;
    int names = 0;
    for (const std::string& e : s.Elements()) {
        std::string text = Field(e, 2);
        if (Field(e, 0) == "Character Name") {
            EXPECT_NE(text.find_first_not_of(' '), std::string::npos) << "an empty cue is left";
            ++names;
        }
        if (Field(e, 0) == "Dialogue") {
            speech += (speech.empty() ? "" : " ") + text;
            continuation = text;
        }
    }
    EXPECT_EQ(names, 2) << "the name and its repetition after the break";
    EXPECT_EQ(continuation[0], 'Q') << "the cursor left the continuation's start: " << continuation;
    speech.erase(speech.find('Q'), 1);
    EXPECT_EQ(speech, LongSpeech);
}

} // namespace
} // namespace qm::test
