// Breaking the script into pages: the automatic page breaks between the pages, the numbers of
// the writer's breaks, and the split of a paragraph at the bottom of a page.
#pragma once
#include <cstdint>

#include "model/element.h"
#include "pagination/pagination_state.h"

namespace qm {

// What an automatic page break records in its name-suffix byte about the division made at it,
// so that taking the break out again can undo exactly that.
namespace BreakCode {
constexpr uint8_t NoSplit = 18;          // the next page simply starts with the next group
constexpr uint8_t TextSplit = 19;        // a paragraph was split in two at the break
constexpr uint8_t SpacingRemoved = 20;   // a speech was divided between elements, and the
                                         // continuing element lost its blank line before
// A speech was divided between two of its elements and nothing else changed. Kept apart from
// TextSplit so that two paragraphs of one speech are never run together when the break is
// taken out; it carries the same continuation mark as TextSplit.
constexpr uint8_t ElementsDivided = 16;
} // namespace BreakCode

void Paginate();
// Splits ElementCursor after text index p; the rest goes into a new element after it, which
// opens a new group (under a repeated name inside a speech). Cursors end on the continuation.
void SplitElementAt(uint16_t p);
// Spaces that the split at automatic break `brk` took out between the two parts, or NoSplitRecord.
uint8_t SpacesRemovedAt(const Element* brk);
// The line (from 1) of the latest WrapForPagination that holds text index p.
int LineHolding(int p);
// The latest sentence end of the latest wrap where a split leaves at least `before` lines that
// fit in `room`, and at least `after` lines of the whole after it, `later` lines following.
int SentenceSplitPoint(int room, int before, int after, int later);
// The box shown when a group cannot be placed on any page.
void ShowSingleSpeechWarning();

} // namespace qm
