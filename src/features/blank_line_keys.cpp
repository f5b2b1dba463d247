// Alt-minus and Alt-=: one blank line fewer or more before the current element. The element keeps
// its own format from then on; the pages are broken again after the key. Headings are the
// exception: their blank lines are always their default format's.
#include <string>

#include "display/display.h"
#include "files/document.h"
#include "features/feature_calls.h"
#include "model/format_codes.h"
#include "model/script_list.h"

namespace qm {

// The spacing's tens digit holds the blank lines before an element.
static constexpr uint8_t MostBlankLinesBefore = 9;

void OnAltMinusEquals(uint8_t which)
{
    ElementFormat& f = CurrentElement->Format;
    // Every repagination gives a heading its default blank lines back (it may have lost some at
    // the top of a page), so a change to one heading would not last.
    if (IsSceneLike(CurrentElement->Format.Type)) {
        TellWriter("A heading's blank lines before come from its default format: change them in the "
                   "Format menu, Element formats, for every one and the default.");
        return;
    }
    uint8_t blanks = SpacingTens(f);
    if (which == 0 && blanks == 0) {
        TellWriter("This paragraph has no blank line before it to take away.");
        return;
    }
    if (which == 1 && blanks == MostBlankLinesBefore) {
        TellWriter("This paragraph has " + std::to_string(MostBlankLinesBefore) +
                   " blank lines before it, the most a paragraph can have.");
        return;
    }
    SetSpacingTens(f, static_cast<uint8_t>(which == 0 ? blanks - 1 : blanks + 1));
    // The element's text moves with its blank lines; the window above it stays.
    ElementTopRow = static_cast<int16_t>(ElementTopRow + (which == 0 ? -1 : 1));
    PagesStale = 1;
    ScreenStale = 1;
}

} // namespace qm
