// Ctrl-F8: the script's statistics: pages, scenes, speeches, words and the running time at a page
// a minute.
#include <string>

#include "dialogs/dialogs.h"
#include "display/repagination.h"
#include "files/document.h"
#include "features/feature_calls.h"
#include "model/script_list.h"
#include "reports/script_statistics.h"

namespace qm {

// Shows a notice with the script's totals, counted after a fresh repagination; the page count
// doubles as the minutes, so 1 gives "1 page" and "1 minute".
static std::string Counted(uint32_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

void OnCtrlF8()
{
    // Comes before the count, so that the pages counted are those of the script as it stands now.
    RepaginateNow(false);
    ScriptCounts c = CountScript();
    uint32_t pages = c.Pages;
    int line = PutMessageText(1, Counted(pages, "page", "pages") + ", " + Counted(c.Scenes, "scene", "scenes") + ", " +
                                     Counted(c.Speeches, "speech", "speeches") + ", " +
                                     Counted(c.Words, "word", "words") + ".");
    line = PutMessageText(line, "Running time: about " + Counted(pages, "minute", "minutes") + ", at a page a minute.");
    // PutMessageText leaves the lines past its text untouched, so the next one is cleared here.
    MessageLines[line].Clear();
    ShowMessage(MessageKind::Notice, "Statistics");
    ScreenStale = 1;
}

} // namespace qm
