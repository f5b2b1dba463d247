// The ends and the plain text of the marked block.
#include "edit_commands/marked_block.h"

#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "platform/cp437.h"

namespace qm {

// Puts the block's ends in script order and turns the stretch between them into UTF-8 text. The
// order comes from comparing positions when both ends share an element, otherwise from walking
// forward from the anchor. BlockAsText then follows the Next links from first end to last, taking
// each element's text through BlockElementText.
BlockSpan CurrentBlockSpan()
{
    Element* anchor = BlockAnchor ? BlockAnchor : CurrentElement;
    bool anchorFirst = false;
    if (anchor == CurrentElement) {
        anchorFirst = BlockAnchorPos <= CursorPos;
    } else {
        for (Element* e = anchor; e; e = e->Next)
            if (e == CurrentElement) {
                anchorFirst = true;
                break;
            }
    }
    if (anchorFirst)
        return {anchor, BlockAnchorPos, CurrentElement, CursorPos};
    return {CurrentElement, CursorPos, anchor, BlockAnchorPos};
}

const char* BlockElementText(const Element* e)
{
    // Edits to the current element go into EditLine first, so its Text can lag behind what is on
    // screen.
    if (e == CurrentElement)
        return EditLine;
    return e->Text ? e->Text : "";
}

// Appends text[from, to) as UTF-8, without the hidden marker bytes.
static void AppendPlain(std::string& out, const char* text, uint16_t from, uint16_t to)
{
    uint16_t length = LengthOfText(text);
    if (to > length)
        to = length;
    // Blanks go before markers are filtered, so a marker byte after them stops the trimming: "AB
    // " gives "AB", but blanks followed by a marker stay. When from is at or past the end, nothing
    // is appended.
    while (to > from && text[to - 1] == ' ')
        --to;
    for (uint16_t i = from; i < to; ++i)
        if (!IsMarkerByte(text[i]))
            AppendUtf8(out, Cp437ToUnicode[static_cast<unsigned char>(text[i])]);
}

std::string BlockAsText()
{
    BlockSpan span = CurrentBlockSpan();
    std::string out;
    for (Element* e = span.First; e; e = e->Next) {
        // A block that ends at the start of an element holds nothing of it.
        bool nothingOfIt = e == span.Last && e != span.First && span.LastPos == 0;
        if (!IsPageBreak(e->Format.Type) && !nothingOfIt) {
            if (e != span.First)
                out.append(SpacingTens(e->Format), '\n');
            uint16_t from = e == span.First ? span.FirstPos : 0;
            uint16_t to = e == span.Last ? span.LastPos : LengthOfText(BlockElementText(e));
            AppendPlain(out, BlockElementText(e), from, to);
            out += '\n';
        }
        // Tested outside the condition above, so the walk also stops at a last element that was
        // skipped.
        if (e == span.Last)
            break;
    }
    return out;
}

} // namespace qm
