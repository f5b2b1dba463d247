// Small scripts for the pagination tests: narrow formats so that texts of a known number of page
// lines are easy to write, short pages, and a compact description of the paginated script.
#pragma once
#include "model/page_rules.h"
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "pagination/element_linking.h"
#include "pagination/group_numbers.h"
#include "pagination/invariants.h"
#include "pagination/layout_groups.h"
#include "pagination/pagination.h"
#include "pagination/pagination_wrap.h"
#include "shell/reset_state.h"
#include "support/script_builder.h"

namespace qm::test {

// A text of `lines` page lines in a 20-column format: four 4-character words a line. The last word
// of each line listed in `sentenceEnds` is "end.", so a sentence ends there.
inline std::string LinesOfText(int lines, std::set<int> sentenceEnds = {}, char tag = 'w')
{
    std::string text;
    for (int line = 1; line <= lines; ++line)
        for (int word = 1; word <= 4; ++word) {
            if (!text.empty())
                text += ' ';
            if (word == 4 && sentenceEnds.count(line))
                text += "end.";
            else
                text += std::string(1, tag) + char('a' + line % 26) + char('0' + word) + char('a' + line / 26);
        }
    return text;
}

// A Dialogue in the format of a further paragraph of a speech (one blank line before it).
constexpr ElementType DialogueFollow = 0xFE;

struct Piece {
    ElementType type;
    std::string text;
    uint8_t suffix = PlainNameSuffix;
    bool dual = false;  // a Character Name whose speech stands beside the one before it
};

class PaginationTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ResetAllState();
        Settings& s = gSettings;
        UsePageRules(s, PageRules::Classic);  // these cases show the classic rules and their modes
        s.ActionFormat = {10, 29, 11, 0, Type::Action};
        s.DialogueFormat = {20, 39, 1, 0, Type::Dialogue};
        s.DialogueFollowFormat = {20, 39, 11, 0, Type::Dialogue};
        s.ParentheticalFormat = {25, 44, 1, 0, Type::Parenthetical};
        s.LinesPerPage = 12;  // ten lines of script below the two at the top
        s.ActionMinLines = 2;
        s.SpeechMinLines = 2;
    }

    // Builds the script with real line counts and groups, the cursor at the start of the last
    // element, as a script stands after loading.
    static void Build(const std::vector<Piece>& pieces)
    {
        NewScriptList();
        bool first = true;
        for (const Piece& p : pieces) {
            ElementFormat f = p.type == Type::ForcedPageBreak || p.type == Type::LockedPageBreak ||
                                      p.type == Type::LockedPageBreak2
                                  ? ElementFormat{1, 76, 1, 0, p.type}
                              : p.type == DialogueFollow ? gSettings.DialogueFollowFormat
                                                         : FormatOf(p.type);
            if (first)
                CurrentElement->Format = f;
            else {
                NewElementFormat = f;
                InsertElementAfter();
            }
            first = false;
            TextCopy(EditLine, p.text.c_str());
        }
        CommitEditLine();
        auto piece = pieces.begin();
        for (Element* e = FirstElement; e; e = e->Next, ++piece) {
            e->NameSuffix = piece->suffix;
            e->DualDialogue = piece->dual;
            WrapForPagination(*e);
            SetLineCount(*e);
        }
        RebuildGroups();
        LoadEditLine();
        CursorPos = 0;
    }

    // One word per element: its type, line count and blank lines ("A3", "H1b1"), a name's suffix
    // code when it is not plain ("N1(20)"), and for a page break its code and page ("=19 p2").
    static std::string Describe(const Element* e)
    {
        static const char kinds[] = "AHSNDPTX=YIiFaeoZLMj";
        ElementType t = e->Format.Type;
        std::string out(1, t <= Type::Last ? kinds[t] : '?');
        if (IsPageBreak(t)) {
            out = t == Type::PageBreak ? "=" + std::to_string(e->NameSuffix) : std::string(1, kinds[t]);
            // The page number, where this pagination gave one.
            const LayoutGroup* g = e->Group;
            char letter = GroupLetter(*g);
            if (letter == ' ' || (letter >= 'A' && letter <= 'Z'))
                out += " p" + std::to_string(g->Number % 500);
            if (letter >= 'A' && letter <= 'Z')
                out += letter;
            return out;
        }
        out += std::to_string(e->LineCount);
        if (IsSceneLike(t))
            out += "b" + std::to_string(SpacingTens(e->Format));
        if (t == Type::CharacterName && e->NameSuffix != PlainNameSuffix)
            out += "(" + std::to_string(e->NameSuffix) + ")";
        return out;
    }

    static std::vector<std::string> Layout()
    {
        CommitEditLine();
        std::vector<std::string> out;
        for (const Element* e = FirstElement; e; e = e->Next)
            out.push_back(Describe(e));
        LoadEditLine();
        return out;
    }

    // Everything the writer owns in the script: each element's type, format, suffix and text.
    static std::vector<std::string> WritersScript()
    {
        CommitEditLine();
        std::vector<std::string> out;
        for (const Element* e = FirstElement; e; e = e->Next) {
            const ElementFormat& f = e->Format;
            out.push_back(std::to_string(f.Type) + "/" + std::to_string(f.LeftMargin) + "/" +
                          std::to_string(f.RightMargin) + "/" + std::to_string(f.Spacing) + "/" +
                          std::to_string(f.StyleCode) + "/" + std::to_string(e->NameSuffix) + ":" + e->Text);
        }
        LoadEditLine();
        return out;
    }

    static void ExpectSound(const char* after)
    {
        PString<255> broken = CheckScriptInvariants();
        EXPECT_TRUE(broken.Empty()) << after << ": " << std::string(broken.Data, broken.Len);
    }
};

} // namespace qm::test
