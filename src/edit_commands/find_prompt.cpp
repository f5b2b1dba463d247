// The find prompt: a form with the text to find and its options.
#include <vector>

#include "dialogs/form.h"
#include "edit_commands/find_text.h"
#include "model/text_format.h"

namespace qm {

namespace {

// Turns a FindOptions, and a ReplaceAnswers where one is given, into the text fields of a form,
// and the accepted fields back into them. Fields are known by position alone, so the list built
// here, the check and the reading back must keep one order. The caller's records are written only
// after RunForm returns true, so a cancelled form leaves them as they were.
constexpr const char* ScopeNote = "all, headings, action, or a character's name";

bool IsYes(const std::string& v) { return !v.empty() && UpperChar(v[0]) == 'Y'; }
// The length test refuses "yes", which IsYes alone would take.
bool IsYesOrNo(const std::string& v) { return v.size() == 1 && (IsYes(v) || UpperChar(v[0]) == 'N'); }
std::string YesNo(bool b) { return b ? "Y" : "N"; }

std::string Capitals(const std::string& v)
{
    std::string up;
    for (char c : v)
        up += UpperChar(c);
    return up;
}

std::string ScopeText(const FindOptions& o)
{
    switch (o.Scope) {
    case FindScope::All: return "all";
    case FindScope::SceneHeadings: return "headings";
    case FindScope::Action: return "action";
    case FindScope::Dialogue: return o.Character;
    }
    return "all";
}

void SetScope(const std::string& v, FindOptions& o)
{
    std::string up = Capitals(v);
    // Cleared first, so that a name from an earlier search does not stay behind under another
    // scope.
    o.Character.clear();
    if (up.empty() || up == "ALL")
        o.Scope = FindScope::All;
    else if (up == "HEADINGS" || up == "SCENE HEADINGS")
        o.Scope = FindScope::SceneHeadings;
    else if (up == "ACTION")
        o.Scope = FindScope::Action;
    else {
        // Any other word is taken as a character's name and kept as typed, not in capitals.
        o.Scope = FindScope::Dialogue;
        o.Character = v;
    }
}

} // namespace

bool AskFindOptions(std::string_view title, FindOptions& o, ReplaceAnswers* replace)
{
    std::vector<FormField> fields = {
        {"Find", o.Text, 40, ""},
        {"Case sensitive", YesNo(o.CaseSensitive), 1, "Y or N"},
        {"Whole words", YesNo(o.WholeWords), 1, "Y or N"},
        {"In", ScopeText(o), 24, ScopeNote},
    };
    if (replace) {
        fields.insert(fields.begin() + 1, {"Replace with", replace->With, 40, ""});
        fields.push_back({"Ask each time", YesNo(replace->AskEach), 1, "Y or N"});
    }
    // The index of "Case sensitive": 1 in a plain find, 2 once "Replace with" has been put in at
    // 1. "Whole words" and "In" follow it.
    size_t first = replace ? 2 : 1;
    auto check = [first, replace](const std::vector<FormField>& f) -> FormFault {
        if (f[0].Value.empty())
            return {"Type the text to find.", 0};
        for (size_t i : {first, first + 1})
            if (!IsYesOrNo(f[i].Value))
                return {f[i].Label + " takes Y or N.", i};
        if (replace && !IsYesOrNo(f.back().Value))
            return {f.back().Label + " takes Y or N.", f.size() - 1};
        return {};
    };
    if (!RunForm(title, fields, check))
        return false;
    o.Text = fields[0].Value;
    o.CaseSensitive = IsYes(fields[first].Value);
    o.WholeWords = IsYes(fields[first + 1].Value);
    SetScope(fields[first + 2].Value, o);
    if (replace) {
        replace->With = fields[1].Value;
        replace->AskEach = IsYes(fields.back().Value);
    }
    return true;
}

} // namespace qm
