// Rewriting the style switches and the letters of the elements the marked block covers.
#include "edit_commands/block_styles.h"

#include <cstring>
#include <string>
#include <vector>

#include "edit_commands/marked_block.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "model/trace_codes.h"

namespace qm {

namespace {

struct StyleSwitches {
    unsigned char On, Off;
    bool (*InFormat)(uint8_t styleCode);
};
constexpr StyleSwitches Styles[3] = {
    {SwitchStyleBOn, SwitchStyleBOff, HasStyleB},
    {SwitchStyleUOn, SwitchStyleUOff, HasStyleU},
    {SwitchStyleYOn, SwitchStyleYOff, HasStyleY},
};

// One element's share of the block: its text, and the part [From, To) the block covers.
struct BlockPart {
    Element* E;
    std::string Text;
    uint16_t From, To;
};

std::vector<BlockPart> PartsOfBlock()
{
    BlockSpan span = CurrentBlockSpan();
    std::vector<BlockPart> parts;
    for (Element* e = span.First; e; e = e->Next) {
        if (!IsPageBreak(e->Format.Type)) {
            std::string text = BlockElementText(e);
            uint16_t from = e == span.First ? span.FirstPos : 0;
            uint16_t to = e == span.Last ? span.LastPos : uint16_t(text.size());
            parts.push_back({e, text, uint16_t(std::min<size_t>(from, text.size())),
                             uint16_t(std::min<size_t>(to, text.size()))});
        }
        if (e == span.Last)
            break;
    }
    return parts;
}

// Where a position of the old text went in the new one (newIndex holds, per old byte, its new
// place; a byte taken out goes to where the next one went).
uint16_t Moved(uint16_t pos, const std::vector<uint16_t>& newIndex, uint16_t newLength)
{
    return pos < newIndex.size() ? newIndex[pos] : newLength;
}

// Puts the new text of a part in its place: the edit buffer for the current element, a new copy
// on the heap for another. Positions held in the block and the cursor follow.
void WriteBack(BlockPart& part, const std::string& text, const std::vector<uint16_t>& newIndex)
{
    uint16_t length = uint16_t(text.size());
    if (BlockAnchor == part.E)
        BlockAnchorPos = Moved(BlockAnchorPos, newIndex, length);
    if (part.E == CurrentElement) {
        CursorPos = Moved(CursorPos, newIndex, length);
        BlockEndPos = CursorPos;
        ClearEditLine();
        TextCopy(EditLine, text.c_str());
    } else {
        // Another element's text is stored as a commit would store it: a blank left at its end
        // once a switch after it is gone is not kept.
        std::string committed = CommittedText(text, part.E->Format.Type);
        if (BlockAnchor == part.E && BlockAnchorPos > committed.size())
            BlockAnchorPos = uint16_t(committed.size());
        char* copy = AllocStr(committed.c_str());
        if (!copy)
            return;  // out of memory: the element keeps its text
        TraceCode = Trace::BlockStyles;
        DisposeStr(part.E->Text);
        part.E->Text = copy;
    }
}

// The state of the style at each byte of text (after the switches before it).
std::vector<bool> StyleStates(const std::string& text, const StyleSwitches& s, bool base)
{
    std::vector<bool> states(text.size());
    bool on = base;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == s.On)
            on = true;
        else if (c == s.Off)
            on = false;
        states[i] = on;
    }
    return states;
}

bool IsSwitchOf(char c, const StyleSwitches& s)
{
    unsigned char u = static_cast<unsigned char>(c);
    return u == s.On || u == s.Off;
}

// The text again with the style in force where `wanted` says, switched at the fewest places and
// back to the element's own style at its end.
std::string WithStyle(const std::string& text, const std::vector<bool>& wanted, const StyleSwitches& s, bool base,
                      std::vector<uint16_t>& newIndex)
{
    std::string out;
    newIndex.assign(text.size(), 0);
    bool on = base;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsSwitchOf(text[i], s)) {
            newIndex[i] = uint16_t(out.size());
            continue;
        }
        if (wanted[i] != on) {
            out += static_cast<char>(wanted[i] ? s.On : s.Off);
            on = wanted[i];
        }
        newIndex[i] = uint16_t(out.size());
        out += text[i];
    }
    if (on != base)
        out += static_cast<char>(base ? s.On : s.Off);
    return out;
}

} // namespace

void StyleMarkedBlock(uint8_t which)
{
    if (which < 1 || which > 3 || !BlockActive)
        return;
    const StyleSwitches& s = Styles[which - 1];
    std::vector<BlockPart> parts = PartsOfBlock();
    // Off when every character of the block is in the style already, else on.
    bool allOn = true;
    for (const BlockPart& p : parts) {
        std::vector<bool> states = StyleStates(p.Text, s, s.InFormat(p.E->Format.StyleCode));
        for (uint16_t i = p.From; i < p.To; ++i)
            if (!IsMarkerByte(p.Text[i]) && !states[i])
                allOn = false;
    }
    for (BlockPart& p : parts) {
        bool base = s.InFormat(p.E->Format.StyleCode);
        std::vector<bool> wanted = StyleStates(p.Text, s, base);
        for (uint16_t i = p.From; i < p.To; ++i)
            wanted[i] = !allOn;
        std::vector<uint16_t> newIndex;
        std::string text = WithStyle(p.Text, wanted, s, base, newIndex);
        if (text.size() > EditLineSize - 1u)
            continue;  // no room for the switches: the element stays as it was
        WriteBack(p, text, newIndex);
    }
    ScreenStale = 1;
}

void ChangeBlockCase(BlockCase to)
{
    if (!BlockActive)
        return;
    for (BlockPart& p : PartsOfBlock()) {
        std::string text = p.Text;
        bool inWord = false;
        for (size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (IsMarkerByte(c))
                continue;
            bool letter = UpperChar(c) != LowerChar(c);
            if (i >= p.From && i < p.To) {
                if (to == BlockCase::Upper || (to == BlockCase::WordCapitals && !inWord))
                    text[i] = UpperChar(c);
                else
                    text[i] = LowerChar(c);
            }
            inWord = letter || c == '\'';
        }
        std::vector<uint16_t> same(text.size());
        for (size_t i = 0; i < same.size(); ++i)
            same[i] = uint16_t(i);
        WriteBack(p, text, same);
    }
    ScreenStale = 1;
}

void DeleteSwitchPartner()
{
    unsigned char at = static_cast<unsigned char>(EditLine[CursorPos]);
    for (const StyleSwitches& s : Styles) {
        if (at != s.On && at != s.Off)
            continue;
        // In an element of the style the pairs switch it off and on again; else on and off.
        bool base = s.InFormat(CurrentElement->Format.StyleCode);
        unsigned char opener = base ? s.Off : s.On, closer = base ? s.On : s.Off;
        uint16_t length = LengthOfText(EditLine);
        int partner = -1;
        if (at == opener) {
            for (int i = CursorPos + 1; i < length && partner < 0; ++i) {
                unsigned char c = static_cast<unsigned char>(EditLine[i]);
                if (c == closer)
                    partner = i;
                else if (c == opener)
                    break;
            }
        } else {
            for (int i = int(CursorPos) - 1; i >= 0 && partner < 0; --i) {
                unsigned char c = static_cast<unsigned char>(EditLine[i]);
                if (c == opener)
                    partner = i;
                else if (c == closer)
                    break;
            }
        }
        if (partner < 0)
            return;
        std::memmove(EditLine + partner, EditLine + partner + 1, length - partner);
        if (partner < CursorPos)
            --CursorPos;
        return;
    }
}

} // namespace qm
