// Choosing the pages of a print job and sending them to their output.
#include "printing/print_job.h"

#include <memory>
#include <unordered_set>

#include "model/script_list.h"
#include "model/settings.h"
#include "model/title_page.h"
#include "printing/page_formatter.h"
#include "printing/page_list.h"
#include "printing/pdf_pages.h"
#include "printing/printer_job.h"
#include "printing/text_pages.h"
#include "printing/title_page_layout.h"

namespace qm {

// Turns a print request into pages handed to one output, and reports how it ended. The request is
// checked first, then the output is made, the pages are laid out and filtered one by one, and only
// a job that was not cancelled and chose something reaches the output's finishing step. Pages that
// are already made take a shorter way, without filters, to the same finish. A path ending in .pdf,
// in capitals or not, means a PDF; others mean text, as does "-", too short to have an ending.
PrintTarget TargetOfPath(const std::string& path)
{
    std::string ext = path.size() >= 4 ? path.substr(path.size() - 4) : "";
    for (char& c : ext)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext == ".pdf" ? PrintTarget::PdfFile : PrintTarget::TextFile;
}

// The script has something to print: an element with a character that is not a blank.
static bool ScriptHasText()
{
    for (const Element* e = FirstElement; e; e = e->Next) {
        // The current element may have no text of its own while its text is in the edit buffer, so
        // a script with just that one line still counts as having text.
        const char* text = e == CurrentElement && !e->Text ? EditLine : e->Text;
        if (!IsPageBreak(e->Format.Type) && text)
            for (const char* c = text; *c; ++c)
                if (*c != ' ')
                    return true;
    }
    return false;
}

static bool IsSceneHeading(const Element* e)
{
    ElementType t = e->Format.Type;
    return t == Type::SceneHeading || t == Type::LockedScene || t == Type::LockedScene2;
}

// Every element of the chosen scenes: from each heading up to the next heading.
static std::unordered_set<const Element*> ElementsOfScenes(const std::vector<const Element*>& headings)
{
    // Headings are matched by address, so they must be elements of the open script. No headings
    // give an empty set.
    std::unordered_set<const Element*> chosen(headings.begin(), headings.end()), elements;
    bool in = false;
    for (const Element* e = FirstElement; e; e = e->Next) {
        // The state changes only at a heading, so elements before the first heading belong to no
        // scene and are left out.
        if (IsSceneHeading(e))
            in = chosen.count(e) > 0;
        if (in)
            elements.insert(e);
    }
    return elements;
}

static bool PageHoldsAny(const PrintedPage& page, const std::unordered_set<const Element*>& elements)
{
    for (const Element* e = page.FirstElement; e; e = e->Next) {
        if (elements.count(e))
            return true;
        // Tested after the lookup, so the page's last element is included. A page without a first
        // element holds nothing.
        if (e == page.LastElement)
            break;
    }
    return false;
}

static std::string AuthorsOf(const TitlePage& tp)
{
    std::string authors;
    for (const std::string& a : tp.Authors)
        authors += (authors.empty() ? "" : ", ") + a;
    return authors;
}

static std::unique_ptr<PageOutput> OutputFor(const PrintRequest& r)
{
    PdfDocumentInfo info = {gTitlePage.Title.empty() ? std::string() : JoinTitleLines(gTitlePage.Title), AuthorsOf(gTitlePage)};
    // A document title is a single line, so the line breaks of a title page's title become blanks.
    for (char& c : info.Title)
        if (c == '\n')
            c = ' ';
    switch (r.Target) {
    case PrintTarget::PdfFile: return std::make_unique<PdfPages>(r.Path, info);
    case PrintTarget::TextFile: return std::make_unique<TextPages>(TextPages::Target::File, r.Path);
    case PrintTarget::Printer: return std::make_unique<PrinterJob>(std::string(gSettings.PrinterName.View()), info);
    case PrintTarget::PrinterPort: return std::make_unique<TextPages>(TextPages::Target::PrinterPort, "");
    }
    return nullptr;
}

static std::string PagesWord(int n) { return std::to_string(n) + (n == 1 ? " page" : " pages"); }

static std::string WhereItWent(const PrintRequest& r, const PageOutput& out)
{
    switch (r.Target) {
    case PrintTarget::PdfFile: return "written to " + r.Path;
    case PrintTarget::TextFile: return r.Path == "-" ? "written to the standard output" : "written to " + r.Path;
    case PrintTarget::Printer: {
        std::string printer = gSettings.PrinterName.Empty() ? "the default printer" : "the printer " + std::string(gSettings.PrinterName.View());
        // The cast holds only because OutputFor makes a PrinterJob for this target; out must come
        // from the same request.
        const std::string& accepted = static_cast<const PrinterJob&>(out).Accepted;
        return "sent to " + printer + (accepted.empty() ? "" : " (" + accepted + ")");
    }
    case PrintTarget::PrinterPort: return "sent to the printer port (" + std::string(gSettings.PrinterOutputPath.View()) + ")";
    }
    return "";
}

// Ends the job: the output writes or sends its pages, and the outcome says what went where.
static PrintOutcome Finished(PageOutput& out, const PrintRequest& r, PrintOutcome outcome)
{
    // On failure Done stays false and the output's own reason becomes the message, though Pages
    // still has the count of pages added.
    if (!out.Finish()) {
        outcome.Message = out.Failure;
        return outcome;
    }
    outcome.Done = true;
    outcome.MissingGlyphs = out.MissingGlyphs;
    outcome.Message = PagesWord(outcome.Pages) + " " + WhereItWent(r, out) + ".";
    if (out.MissingGlyphs > 0)
        outcome.Message += " " + std::to_string(out.MissingGlyphs) +
                           (out.MissingGlyphs == 1 ? " character has" : " characters have") +
                           " no glyph in the font and printed as '?'.";
    return outcome;
}

// Why a job that chose its pages printed none of them.
static std::string NothingChosenMessage(const PrintRequest& r, const std::vector<PageSpan>& spans)
{
    // With several filters set, the message names the first in this order. The last return relies
    // on the caller coming here only when some filter was set.
    if (!spans.empty())
        return "The script has none of the pages " + r.Pages + ": nothing was printed.";
    if (!r.Scenes.empty())
        return "None of the pages holds the scenes chosen: nothing was printed.";
    return "No page carries a revision mark: nothing was printed.";
}

PrintOutcome PrintScript(const PrintRequest& r)
{
    PrintOutcome outcome;
    // A title page that will print is enough for a job, even when the script itself is blank.
    bool titlePage = r.TitlePage && TitlePagePrints(gTitlePage);
    if (!ScriptHasText() && !titlePage) {
        outcome.Message = "The script is empty: there is nothing to print.";
        return outcome;
    }
    std::vector<PageSpan> spans;
    // A faulty list ends the job before an output is made; the reader has already put its reason
    // in the message.
    if (!ReadPageList(r.Pages, spans, outcome.Message))
        return outcome;
    std::unordered_set<const Element*> sceneElements = ElementsOfScenes(r.Scenes);

    std::unique_ptr<PageOutput> out = OutputFor(r);
    BringPaginationUpToDate();
    // Counted after the pagination is up to date, as the page breaks may change with it. Three
    // breaks and a title page make 2 + 3 = 5.
    int total = titlePage ? 2 : 1;  // a page before each page break, and the last
    for (const Element* e = FirstElement; e; e = e->Next)
        total += IsPageBreak(e->Format.Type);
    int done = 0;
    bool cancelled = false;
    // Counts pages laid out, not pages chosen, so progress moves on through pages the filters pass
    // over. It returns true once the caller asks to stop; without a callback it never cancels.
    auto progress = [&] { return cancelled = r.Progress && !r.Progress(++done, total); };
    if (titlePage) {
        out->AddPage(LayOutTitlePage(gTitlePage));
        ++outcome.Pages;
        progress();
    }
    if (!cancelled)
        FormatScriptPages([&](PrintedPage& page) {
            // The filters narrow one another: a page must pass all that are set, and one left
            // empty lets every page through.
            bool wanted = (spans.empty() || PageListHolds(spans, page.Number)) &&
                          (r.Scenes.empty() || PageHoldsAny(page, sceneElements)) && (!r.RevisedOnly || page.Revised);
            if (wanted) {
                out->AddPage(page);
                ++outcome.Pages;
            }
            return !progress();
        });
    // Leaving before Finished means the output is never told to write or send what it has
    // gathered.
    if (cancelled) {
        outcome.Message = "Printing was cancelled: nothing was written or sent.";
        return outcome;
    }
    // A count of 1 with a title page, or 0 without, means no script page was chosen. When filters
    // were set, the title page is then not printed alone; without filters it may be.
    if (outcome.Pages == (titlePage ? 1 : 0) && !(spans.empty() && r.Scenes.empty() && !r.RevisedOnly)) {
        outcome.Message = NothingChosenMessage(r, spans);
        return outcome;
    }
    return Finished(*out, r, outcome);
}

PrintOutcome PrintMadePages(const std::vector<PrintedPage>& pages, const PrintRequest& r)
{
    PrintOutcome outcome;
    std::unique_ptr<PageOutput> out = OutputFor(r);
    for (const PrintedPage& page : pages) {
        out->AddPage(page);
        ++outcome.Pages;
        // Asked after each page, the last included, so even then a refusal ends the job without
        // finishing the output.
        if (r.Progress && !r.Progress(outcome.Pages, static_cast<int>(pages.size()))) {
            outcome.Message = "Printing was cancelled: nothing was written or sent.";
            return outcome;
        }
    }
    return Finished(*out, r, outcome);
}

} // namespace qm
