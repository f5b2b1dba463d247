// The Print menu: the whole script, a list of pages, the current page, the current scene, the
// scenes marked in the scene list or the revised pages, with or without the title page, to a PDF
// file, a printer of the system, a text file or the printer port. Long jobs show how far they
// are and stop on Escape; the end tells what was written where. The title page's form opens from here too.
#include <cstring>
#include <string>
#include <vector>

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "files/path_prompt.h"
#include "input/input_events.h"
#include "menus/format_menu.h"
#include "menus/menus.h"
#include "menus/print_menu.h"
#include "menus/scene_list.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/title_page.h"
#include "pagination/numbering.h"
#include "pick_list/pick_list.h"
#include "printing/page_formatter.h"
#include "printing/page_list.h"
#include "printing/print_job.h"

namespace qm {

namespace {

enum PrintCommand : uint16_t {
    WholeCommand = 1, PagesCommand, PageCommand, SceneCommand, ScenesCommand, RevisedCommand, RuleRow, TargetCommand,
    TitleCommand, EditTitleCommand
};

constexpr std::string_view ScenesTitle = "Select Scene(s) to Print - Press <Ctrl-Enter> when Done";
constexpr char SceneMark = '\xFB';  // what MarkSceneItem puts before a marked scene

// Where the menu prints, and whether with the title page: fields of the menus' state.
constexpr PrintTarget& MenuTarget = gMenuState.MenuTarget;
constexpr int& MenuTitlePage = gMenuState.MenuTitlePage;

// By PrintTarget.
constexpr std::string_view TargetNames[] = {"PDF file", "text file", "printer", "printer port"};

bool WithTitlePage() { return MenuTitlePage < 0 ? gSettings.PrintTitlePage : MenuTitlePage == 1; }

} // namespace

PrintTarget PrintMenuTarget() { return MenuTarget; }

static void FillPrintItems()
{
    SetMessage({"~Whole script",
                "~Pages...",
                "~Current page",
                "Current ~scene",
                "~List of scenes...",
                "~Revised pages",
                "@-",
                "~To: " + std::string(TargetNames[static_cast<int>(MenuTarget)]),
                gTitlePage.Empty() ? "@Title page: none yet" : WithTitlePage() ? "T~itle page: yes" : "T~itle page: no",
                "~Edit the title page..."});
}

// ---- what to print ----

// The page the cursor is on, by its number ("12", "12A").
static std::string CursorPageNumber()
{
    for (const Element* e = CurrentElement->Prev; e; e = e->Prev)
        if (IsPageBreak(e->Format.Type) && e->Group)
            return GroupNumberText(*e->Group);
    return std::to_string(PageNumberBase);
}

static const Element* CurrentSceneHeading()
{
    for (const Element* e = CurrentElement; e; e = e->Prev) {
        ElementType t = e->Format.Type;
        if (t == Type::SceneHeading || t == Type::LockedScene || t == Type::LockedScene2)
            return e;
    }
    return nullptr;
}

static bool ScriptHasRevisionMarks()
{
    for (const Element* e = FirstElement; e; e = e->Next)
        if (std::strchr(e == CurrentElement ? EditLine : e->Text ? e->Text : "", '*'))
            return true;
    return false;
}

// The scenes the writer marks in the scene list; false when the list was left without printing.
static bool ChooseScenes(std::vector<const Element*>& scenes)
{
    SceneList list;
    if (!FillSceneList(list)) {
        TellWriter("This script has no scene headings yet.");
        return false;
    }
    if (PickList(&MessageLines[1], 349, 0, SceneListRow, ScenesTitle, SceneListShown, static_cast<uint8_t>(list.Cursor)) != 1)
        return false;
    for (int i = 0; i < list.Count; ++i)
        if (MessageLines[1 + i].Len > 0 && MessageLines[1 + i][0] == SceneMark)
            scenes.push_back(list.Scenes[i]);
    if (scenes.empty()) {
        TellWriter("No scene was marked (Enter marks a scene, Ctrl-Enter prints the marked ones).");
        return false;
    }
    return true;
}

// Fills what the command asks for; false when there is nothing to print.
static bool ChooseWhat(uint16_t command, PrintRequest& r)
{
    switch (command) {
    case WholeCommand:
        return true;
    case PagesCommand: {
        std::vector<PageSpan> spans;
        std::string fault;
        if (!AskPath("Pages to Print (as 3-7, 12A)", r.Pages))
            return false;
        if (!ReadPageList(r.Pages, spans, fault)) {
            TellWriter(fault);
            return false;
        }
        return true;
    }
    case PageCommand:
        r.Pages = CursorPageNumber();
        return true;
    case SceneCommand:
        if (const Element* heading = CurrentSceneHeading()) {
            r.Scenes = {heading};
            return true;
        }
        TellWriter("The cursor is not in a scene: there is no scene heading above it.");
        return false;
    case ScenesCommand:
        return ChooseScenes(r.Scenes);
    case RevisedCommand:
        if (!ScriptHasRevisionMarks()) {
            TellWriter("The script has no revision marks: no page is revised.");
            return false;
        }
        r.RevisedOnly = true;
        return true;
    }
    return false;
}

// ---- where to print ----

static bool ChooseWhere(PrintRequest& r)
{
    r.Target = MenuTarget;
    if (r.Target != PrintTarget::PdfFile && r.Target != PrintTarget::TextFile)
        return true;
    bool pdf = r.Target == PrintTarget::PdfFile;
    r.Path = BesideTheScript(pdf ? ".pdf" : ".txt");
    return AskPath(pdf ? "Print to PDF File" : "Print to Text File", r.Path) && MayReplaceFile(r.Path);
}

// ---- the job ----

// How far the job is: a bar in a box over the script, and Escape to stop.
static bool ShowProgress(int done, int total)
{
    constexpr uint8_t Column = 16, Row = 11, Width = 48;
    DrawFrame(Column, Row, Width, 4, "Printing", ScreenColours.FrameFg, ScreenColours.FrameBg);
    std::string text = "Page " + std::to_string(done) + " of " + std::to_string(total);
    text.resize(Width - 4, ' ');
    PutText(Column + 2, Row + 1, text, ScreenColours.FrameFg, ScreenColours.FrameBg);
    int filled = total > 0 ? done * (Width - 4) / total : 0;
    std::string bar(size_t(filled), '\xDB');
    bar.resize(Width - 4, '\xB0');
    PutText(Column + 2, Row + 2, bar, ScreenColours.FrameFg, ScreenColours.FrameBg);
    return !EscapePressed();
}

static void Print(uint16_t command)
{
    PrintRequest r;
    r.TitlePage = WithTitlePage() && command == WholeCommand;
    if (!ChooseWhat(command, r) || !ChooseWhere(r))
        return;
    r.Progress = ShowProgress;
    PrintOutcome outcome = PrintScript(r);
    ScreenStale = 1;
    if (outcome.Done && outcome.MissingGlyphs == 0)
        ShowNote({outcome.Message});
    else
        TellWriter(outcome.Message);
}

void PrintMenu(uint8_t, uint8_t, MenuMode, std::string_view title)
{
    uint8_t initial = 0;
    for (;;) {
        FillPrintItems();
        uint16_t command = PickList(&MessageLines[1], 349, 0, 0, title, 0, initial);
        switch (command) {
        case TargetCommand:
            MenuTarget = static_cast<PrintTarget>((static_cast<int>(MenuTarget) + 1) % 4);
            break;
        case TitleCommand:
            MenuTitlePage = WithTitlePage() ? 0 : 1;
            break;
        case EditTitleCommand:
            EditTitlePage();
            ScreenStale = 1;
            break;
        case 0:
            ScreenStale = 1;
            return;
        default:
            Print(command);
            return;
        }
        initial = static_cast<uint8_t>(command - 1);
    }
}

} // namespace qm
