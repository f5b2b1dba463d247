// Revisions and locking, a part of the Format menu: marking a revision round, clearing the
// marks, and locking the scene and page numbers of a script in production so that new scenes
// and pages get lettered numbers (12A) instead of moving the ones already issued.
#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "dialogs/form.h"
#include "files/document.h"
#include "menus/format_menu.h"
#include "menus/menus.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"
#include "pagination/unpaginate.h"
#include "pick_list/pick_list.h"

namespace qm {

namespace {

enum RevisionCommand : uint16_t {
    MarkingCommand = 1, ClearMarksCommand, LockScenesCommand, LockPagesCommand, UnlockScenesCommand, UnlockPagesCommand
};

// The colours of the revision rounds, in the order a production issues them; after the last
// the rounds begin again as second rounds ("Second Blue").
constexpr std::array<const char*, 9> RoundColours = {"White", "Blue",  "Pink",   "Yellow", "Green",
                                                     "Goldenrod", "Buff", "Salmon", "Cherry"};

std::string Upper(std::string s)
{
    for (char& c : s)
        c = UpperChar(c);
    return s;
}

std::string RoundName(size_t n)
{
    std::string colour = RoundColours[n % RoundColours.size()];
    size_t cycle = n / RoundColours.size();
    static constexpr const char* Ordinals[] = {"", "Second ", "Third ", "Fourth "};
    return (cycle < 4 ? Ordinals[cycle] : "Next ") + colour;
}

// The round after the one the revision text names (a script's first revision is Blue: its
// first issue is the White draft).
std::string NextRoundName()
{
    std::string current = Upper(std::string(gSettings.RevisionText.View()));
    for (size_t n = 4 * RoundColours.size(); n-- > 0;)
        if (current.rfind(Upper(RoundName(n)) + " ", 0) == 0 || current == Upper(RoundName(n)))
            return RoundName(n + 1);
    return RoundName(1);
}

void FillRevisionItems()
{
    SetMessage({gSettings.RevisionMarking ? "Stop ~marking revisions" : "~Mark revisions...",
                "~Clear all revision marks",
                gSettings.ScenesLocked ? "Lock ~scene numbers again" : "Lock ~scene numbers",
                gSettings.PagesLocked ? "Lock ~page numbers again" : "Lock ~page numbers",
                "~Unlock and renumber scenes",
                "Unlock and ~renumber pages"});
}

bool Ask(std::initializer_list<std::string_view> lines)
{
    int line = 1;
    for (std::string_view text : lines)
        line = PutMessageText(line, text);
    MessageLines[line].Clear();
    return AskYesNo(MessageKind::Alert);
}

void StartMarking()
{
    std::vector<FormField> fields = {{"Revision", NextRoundName(), 30, "the round's colour"},
                                     {"Date", "", 20, "as it is to be printed"}};
    auto check = [](const std::vector<FormField>& f) {
        return f[0].Value.empty() ? FormFault{"A revision needs a name.", 0} : FormFault{};
    };
    if (!RunForm("Mark Revisions", fields, check))
        return;
    std::string text = Upper(fields[0].Value) + " REVISION";
    if (!fields[1].Value.empty())
        text += " - " + fields[1].Value;
    gSettings.RevisionText.Assign(text);
    gSettings.RevisionMarking = true;
    FollowFormatChange();
    ShowNote({"Changes are marked as the " + Upper(fields[0].Value) + " revision."});
}

// The text without its revision marks; an element keeps at least a blank.
std::string WithoutMarks(const char* text)
{
    std::string out;
    for (const char* c = text; *c; ++c)
        if (*c != '*')
            out += *c;
    return out.empty() ? " " : out;
}

// Each marked element gets a new copy of its text without the marks, so that undo sees the
// change as it sees any other.
void ClearAllMarks()
{
    if (!Ask({"Take every revision mark out of the script?", "Undo (Alt+Z) brings them back."}))
        return;
    CommitEditLine();
    bool memoryOut = false;
    for (Element* e = FirstElement; e && !memoryOut; e = e->Next) {
        if (!e->Text || IsPageBreak(e->Format.Type) || !std::strchr(e->Text, '*'))
            continue;
        char* copy = AllocStr(WithoutMarks(e->Text).c_str());
        memoryOut = !copy;
        if (copy) {
            TraceCode = Trace::Revisions;
            DisposeStr(e->Text);
            e->Text = copy;
        }
    }
    TraceCode = Trace::Revisions;
    LoadEditLine();
    CursorPos = 0;
    FollowFormatChange();
    if (memoryOut)
        TellWriter("Memory ran out: some revision marks are still in the script.");
}

// Every element of type from becomes of type to.
void Retype(ElementType from, ElementType to)
{
    for (Element* e = FirstElement; e; e = e->Next)
        if (e->Format.Type == from)
            e->Format.Type = to;
}

void LockScenes()
{
    if (gSettings.ScenesLockedTwice) {
        ShowNote({"The scene numbers are locked twice already."});
        return;
    }
    if (gSettings.ScenesLocked)
        gSettings.ScenesLockedTwice = true;
    gSettings.ScenesLocked = true;
    FollowFormatChange();
    ShowNote({gSettings.ScenesLockedTwice ? "Scene numbers locked a second time: new scenes get the second lock letter."
                                           : "Scene numbers locked: new scenes get lettered numbers."});
}

void LockPages()
{
    if (gSettings.PagesLockedTwice) {
        ShowNote({"The page numbers are locked twice already."});
        return;
    }
    // The pages as they stand now keep their numbers: their automatic breaks become locked ones.
    FollowFormatChange();
    Retype(Type::PageBreak, gSettings.PagesLocked ? Type::LockedPageBreak2 : Type::LockedPageBreak);
    if (gSettings.PagesLocked)
        gSettings.PagesLockedTwice = true;
    gSettings.PagesLocked = true;
    FollowFormatChange();
    ShowNote({gSettings.PagesLockedTwice ? "Page numbers locked a second time." : "Page numbers locked: new pages get lettered numbers."});
}

void UnlockScenes()
{
    if (!Ask({"Unlock the scene numbers and number the scenes afresh?",
              "Lettered scenes such as 12A get numbers of their own."}))
        return;
    gSettings.ScenesLocked = gSettings.ScenesLockedTwice = false;
    Retype(Type::LockedScene, Type::SceneHeading);
    Retype(Type::LockedScene2, Type::SceneHeading);
    Retype(Type::LockedSceneInfo, Type::SceneInfo);
    FollowFormatChange();
}

void UnlockPages()
{
    if (!Ask({"Unlock the page numbers and paginate afresh?", "Lettered pages such as 12A get numbers of their own."}))
        return;
    gSettings.PagesLocked = gSettings.PagesLockedTwice = false;
    CommitEditLine();
    Retype(Type::LockedPageBreak, Type::PageBreak);
    Retype(Type::LockedPageBreak2, Type::PageBreak);
    TraceCode = Trace::Revisions;
    LoadEditLine();
    Unpaginate();
    FollowFormatChange();
}

} // namespace

void RevisionsMenu()
{
    FillRevisionItems();
    uint16_t chosen = PickList(&MessageLines[1], 349, 34, 5, "Revisions", 0, 0);
    ScreenStale = 1;
    switch (chosen) {
    case MarkingCommand:
        if (gSettings.RevisionMarking) {
            gSettings.RevisionMarking = false;
            ShowNote({"Changes are no longer marked."});
        } else {
            StartMarking();
        }
        break;
    case ClearMarksCommand: ClearAllMarks(); break;
    case LockScenesCommand: LockScenes(); break;
    case LockPagesCommand: LockPages(); break;
    case UnlockScenesCommand: UnlockScenes(); break;
    case UnlockPagesCommand: UnlockPages(); break;
    }
}

} // namespace qm
