// The three profiles of page rules.
#include "model/page_rules.h"

namespace qm {

bool IndustryPaging() { return gSettings.PageRules != PageRules::Classic; }

// Margins are screen columns (paper column - 5). What every profile shares: action and headings
// 61 characters wide, the names' column, the transitions', and two lines on each side of a split.
static void UseCommonRules(Settings& s)
{
    s.ActionFormat = {10, 70, 11, 0, Type::Action};
    s.SceneHeadingFormat = {10, 70, 21, 1, Type::SceneHeading};
    s.CharacterNameFormat = {30, 67, 11, 1, Type::CharacterName};
    s.TransitionFormat = {50, 66, 11, 1, Type::Transition};
    s.ActionMinLines = 2;
    s.SpeechMinLines = 2;
    s.RelaxSentenceSplit = false;
    s.TransitionMayStartPage = false;
}

// The industry's: dialogue 35 characters, parentheticals 27; nothing runs past the margin but a
// trailing hyphen; splits only at sentence ends.
static void UseIndustry(Settings& s)
{
    s.DialogueFormat = {20, 54, 1, 0, Type::Dialogue};
    s.DialogueFollowFormat = {20, 54, 11, 0, Type::Dialogue};
    s.ParentheticalFormat = {25, 51, 1, 0, Type::Parenthetical};
    s.LinesPerPage = 57;
    s.MaxOverhang = 0;
    s.ActionSplitMode = 1;
    s.SpeechSplitMode = 1;
}

void UsePageRules(Settings& s, uint8_t rules)
{
    UseCommonRules(s);
    if (rules == PageRules::Classic) {
        s.DialogueFormat = {20, 55, 1, 0, Type::Dialogue};
        s.DialogueFollowFormat = {20, 55, 11, 0, Type::Dialogue};
        s.ParentheticalFormat = {25, 50, 1, 0, Type::Parenthetical};
        s.LinesPerPage = 56;
        s.MaxOverhang = 3;
        s.ActionSplitMode = 2;
        s.SpeechSplitMode = 2;
    } else {
        UseIndustry(s);
        if (rules == PageRules::MultiCamera) {
            // Double-spaced dialogue in a narrower column, one blank line before a heading,
            // headings and action set off as a multi-camera show has them.
            s.SceneHeadingFormat = {10, 70, 11, 1, Type::SceneHeading};
            s.DialogueFormat = {20, 50, 2, 0, Type::Dialogue};
            s.DialogueFollowFormat = {20, 50, 12, 0, Type::Dialogue};
            s.ParentheticalFormat = {25, 47, 1, 0, Type::Parenthetical};
        }
    }
    s.PageRules = rules;
}

} // namespace qm
