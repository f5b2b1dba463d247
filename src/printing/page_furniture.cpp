// The page number line and the continuation lines of a printed page.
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

static void PutFlushRight(PrintedLine& line, std::string_view text)
{
    line.Put(BodyRight() - int(text.size()) + 1, text);
}

void AddPageFurniture(PrintedPage& page, const PageFurniture& f)
{
    if (!f.FirstPage || gSettings.NumberFirstPage) {
        PrintedLine& top = page.Line(1);
        top.Put(BodyLeft(), gSettings.HeaderText.View());
        std::string_view revision = gSettings.RevisionText.View();
        top.Put((BodyLeft() + BodyRight()) / 2 - int(revision.size()) / 2, revision);
        PutFlushRight(top, page.Number + std::string(gSettings.PageNumberSuffix.View()));
    }
    if (!gSettings.PrintContinued)
        return;
    if (f.SceneContinued)
        page.Line(2).Put(BodyLeft(), "CONTINUED:");
    if (f.SceneContinues)
        PutFlushRight(page.Line(PageLines() + 1), "(CONTINUED)");
}

} // namespace qm
