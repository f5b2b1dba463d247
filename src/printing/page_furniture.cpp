// The page number line, the revision line and the continuation lines of a printed page.
#include "printing/page_furniture.h"

#include <string>

#include "model/settings.h"

namespace qm {

// Lines of a page the script may fill: the page number line and the blank line under it are
// the first two.
static int PageLines() { return gSettings.LinesPerPage - (gSettings.ShortenPages ? 2 : 0); }

// The body's margins on paper: those of Action, the widest element.
static int BodyLeft() { return PaperColumn(gSettings.ActionFormat.LeftMargin); }
static int BodyRight() { return PaperColumn(gSettings.ActionFormat.RightMargin); }

static void PutFlushRight(PrintedLine& line, std::string_view text, int right = BodyRight())
{
    line.Put(right - int(text.size()) + 1, text);
}

// Blanks between the revision's name and date and the page number beside it.
constexpr int RevisionGap = 4;

// A revised page carries the current round's name and date at the top right: beside the page
// number, or flush right on the line under it when the header text leaves no room there.
static void AddRevisionText(PrintedPage& page, int headerEnd, int numberWidth)
{
    std::string_view revision = gSettings.RevisionText.View();
    if (revision.empty())
        return;
    int right = BodyRight() - (numberWidth > 0 ? numberWidth + RevisionGap : 0);
    if (right - int(revision.size()) + 1 >= headerEnd + RevisionGap)
        PutFlushRight(page.Line(1), revision, right);
    else
        PutFlushRight(page.Line(2), revision);
}

void AddPageFurniture(PrintedPage& page, const PageFurniture& f)
{
    int headerEnd = 0, numberWidth = 0;
    if (!f.FirstPage || gSettings.NumberFirstPage) {
        PrintedLine& top = page.Line(1);
        top.Put(BodyLeft(), gSettings.HeaderText.View());
        headerEnd = int(top.Text.size());
        std::string number = page.Number + std::string(gSettings.PageNumberSuffix.View());
        numberWidth = int(number.size());
        PutFlushRight(top, number);
    }
    if (page.Revised)
        AddRevisionText(page, headerEnd, numberWidth);
    if (!gSettings.PrintContinued)
        return;
    if (f.SceneContinued)
        page.Line(2).Put(BodyLeft(), "CONTINUED:");
    if (f.SceneContinues)
        PutFlushRight(page.Line(PageLines() + 1), "(CONTINUED)");
}

} // namespace qm
