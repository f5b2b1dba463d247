// The Reports menu: the scene report, the character report, the location report and the
// script's statistics, each shown in a list whose rows jump to their place in the script, and
// the report last shown saved as text or as CSV, or printed where the Print menu prints.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "dialogs/dialogs.h"
#include "files/document.h"
#include "files/path_prompt.h"
#include "menus/menus.h"
#include "menus/print_menu.h"
#include "menus/scene_list.h"
#include "model/script_list.h"
#include "pick_list/pick_list.h"
#include "platform/cp437.h"
#include "platform/file_store.h"
#include "reports/report_pages.h"
#include "reports/reports.h"

namespace qm {

namespace {

enum ReportsCommand : uint16_t {
    ScenesCommand = 1, CharactersCommand, LocationsCommand, StatisticsCommand, RuleRow, TextCommand, CsvCommand,
    PrintCommand
};

// The report the saving and printing rows act on: a field of the menus' state.
constexpr ReportKind& Chosen = gMenuState.ChosenReport;

// The widest list row (the column names' row takes one more, its '@').
constexpr size_t ListWidth = 64;

// By ReportKind: how the menu's rows name the report, and the ending of its files' names.
constexpr const char* ReportWords[] = {"scene report", "character report", "location report", "script statistics"};
constexpr const char* FileEndings[] = {"-scenes", "-characters", "-locations", "-statistics"};

// By PrintTarget.
constexpr const char* TargetWords[] = {"to a PDF file...", "to a text file...", "on the printer", "to the printer port"};

const char* Words(ReportKind kind) { return ReportWords[static_cast<int>(kind)]; }

void FillReportsItems()
{
    std::string words = Words(Chosen);
    MessageLines[1] = "~Scene report";
    MessageLines[2] = "~Character report";
    MessageLines[3] = "~Location report";
    MessageLines[4] = "Script s~tatistics";
    MessageLines[5] = "@-";
    MessageLines[6].Assign("Save the " + words + " as te~xt...");
    MessageLines[7].Assign("Save the " + words + " as CS~V...");
    MessageLines[8].Assign("~Print the " + words + " " + TargetWords[static_cast<int>(PrintMenuTarget())]);
    MessageLines[9].Clear();
}

std::string WhyEmpty(ReportKind kind)
{
    return kind == ReportKind::Characters ? "No character speaks in this script yet: the character report is empty."
                                          : "This script has no scene headings yet: the " + std::string(Words(kind)) +
                                                " is empty.";
}

// The row of the place the cursor is in: the last row whose place comes before the cursor.
size_t RowAtCursor(const Report& r)
{
    std::unordered_map<const Element*, size_t> rowOf;
    for (size_t k = 0; k < r.Rows.size(); ++k)
        rowOf.emplace(r.Rows[k].Place, k);
    size_t row = 0;
    for (const Element* e = FirstElement; e; e = e->Next) {
        if (auto it = rowOf.find(e); it != rowOf.end())
            row = it->second;
        if (e == CurrentElement)
            break;
    }
    return row;
}

// Shows the report as a list; true when the writer chose a row that is a place, which the
// cursor then went to.
bool ShowReport(ReportKind kind)
{
    Report r = MakeReport(kind);
    if (r.Rows.empty()) {
        TellWriter(WhyEmpty(kind));
        return false;
    }
    std::vector<std::string> rows = ReportListRows(r, ListWidth);
    // A list holds SceneListMost rows: a longer report shows those around the cursor's place.
    const size_t room = SceneListMost - 1;
    size_t at = kind == ReportKind::Scenes ? RowAtCursor(r) : 0;
    size_t first = r.Rows.size() > room ? std::min(at > room / 2 ? at - room / 2 : 0, r.Rows.size() - room) : 0;
    size_t shown = std::min(room, r.Rows.size() - first);
    MessageLines[1].Assign(rows[0]);
    for (size_t k = 0; k < shown; ++k)
        MessageLines[2 + k].Assign(rows[1 + first + k].empty() ? std::string(" ") : rows[1 + first + k]);
    MessageLines[2 + shown].Clear();
    uint16_t result = PickList(&MessageLines[1], 349, 0, SceneListRow, ReportName(kind), SceneListShown,
                               static_cast<uint8_t>(1 + at - first));
    if (result < 2 || result > 1 + shown)
        return false;
    Element* place = r.Rows[first + result - 2].Place;
    if (place)
        GotoElement(place);
    return place != nullptr;
}

void SaveReport(bool csv)
{
    std::string name(ReportName(Chosen));
    std::string path = BesideTheScript(std::string(FileEndings[static_cast<int>(Chosen)]) + (csv ? ".csv" : ".txt"));
    if (!AskPath("Save the " + name + (csv ? " as CSV" : " as Text"), path) || !MayReplaceFile(path))
        return;
    Report r = MakeReport(Chosen);
    std::string text = csv ? ReportCsv(r) : ReportText(r);
    if (int error = WriteFileAtomically(path.c_str(), Cp437TextToUtf8(text.c_str()))) {
        ShowFileFailure("The " + std::string(Words(Chosen)) + " could not be saved to " + path + ".", error,
                        "Nothing was written there; a file that was there is as it was.");
        return;
    }
    ShowNote({"The " + std::string(Words(Chosen)) + " was saved to", ShownPath(AbsolutePath(path), NoteRoom)});
}

void PrintReport()
{
    PrintRequest request;
    request.Target = PrintMenuTarget();
    if (request.Target == PrintTarget::PdfFile || request.Target == PrintTarget::TextFile) {
        bool pdf = request.Target == PrintTarget::PdfFile;
        request.Path = BesideTheScript(std::string(FileEndings[static_cast<int>(Chosen)]) + (pdf ? ".pdf" : ".txt"));
        if (!AskPath(std::string("Print the ") + std::string(ReportName(Chosen)) + (pdf ? " to PDF File" : " to Text File"),
                     request.Path) ||
            !MayReplaceFile(request.Path))
            return;
    }
    PrintOutcome outcome = PrintMadePages(ReportPages(MakeReport(Chosen)), request);
    if (outcome.Done && outcome.MissingGlyphs == 0)
        ShowNote({outcome.Message});
    else
        TellWriter(outcome.Message);
}

} // namespace

void ReportsMenu(uint8_t, uint8_t, MenuMode, std::string_view title)
{
    uint8_t initial = static_cast<uint8_t>(Chosen);
    for (;;) {
        FillReportsItems();
        uint16_t command = PickList(&MessageLines[1], 349, 0, 0, title, 0, initial);
        ScreenStale = 1;
        switch (command) {
        case ScenesCommand:
        case CharactersCommand:
        case LocationsCommand:
        case StatisticsCommand:
            Chosen = static_cast<ReportKind>(command - ScenesCommand);
            if (ShowReport(Chosen))
                return;
            initial = static_cast<uint8_t>(command - 1);
            break;
        case TextCommand:
        case CsvCommand:
            SaveReport(command == CsvCommand);
            return;
        case PrintCommand:
            PrintReport();
            return;
        default:
            return;
        }
    }
}

} // namespace qm
