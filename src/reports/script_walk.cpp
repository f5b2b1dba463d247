// Placing the elements on their pages.
#include "reports/script_walk.h"

#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "pagination/break_undoing.h"
#include "pagination/numbering.h"

namespace qm {

const char* CurrentTextOf(const Element& e) { return &e == CurrentElement ? EditLine : e.Text; }

int ScriptLinesPerPage() { return gSettings.LinesPerPage - (gSettings.ShortenPages ? 2 : 0) - 2; }

// The line above a page's first text line: the page-number line and the blank under it, and on
// the first page and after a writer's forced break the opening lines too.
static int TopOfPage(bool opening) { return 2 + (opening ? gSettings.OpeningPageLines : 0); }

void WalkPlacedElements(const std::function<void(const PlacedElement&)>& visit)
{
    std::string page = std::to_string(PageNumberBase);
    int pageIndex = 0;
    int row = TopOfPage(true);
    const Element* repeatedName = nullptr;
    for (Element* e = FirstElement; e; e = e->Next) {
        ElementType t = e->Format.Type;
        if (IsPageBreak(t)) {
            ++pageIndex;
            page = e->Group ? GroupNumberText(*e->Group) : std::to_string(PageNumberBase + pageIndex);
            row = TopOfPage(t == Type::ForcedPageBreak);
            repeatedName = t == Type::PageBreak && e->Prev && e->Next && UndoAtBreak(*e, CurrentTextOf).DropName
                               ? e->Next
                               : nullptr;
            continue;
        }
        row += SpacingTens(e->Format);
        PlacedElement placed = {e, CurrentTextOf(*e), &page, pageIndex, row + 1, row + e->LineCount, e == repeatedName};
        row += e->LineCount;
        visit(placed);
    }
}

} // namespace qm
