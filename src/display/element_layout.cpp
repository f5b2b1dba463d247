// The layout of the current element on the screen: its format checked, the margins of the types
// placed by their text, the text broken into lines that fit the width, LineStarts and the line
// count recorded, and, when asked, every visible line drawn with its decorations.
#include <cstring>

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "display/element_rendering.h"
#include "display/word_marks.h"
#include "features/feature_calls.h"
#include "model/dual_dialogue.h"
#include "model/format_codes.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "pagination/group_numbers.h"
#include "pagination/layout_groups.h"
#include "pagination/numbering.h"
#include "pagination/pagination_wrap.h"
#include "pagination/transition_margin.h"
#include "platform/text_console.h"

namespace qm {

static bool IsBreakChar(char c) { return c == ' ' || c == '-' || c == '~'; }

static uint8_t Width(const ElementFormat& f) { return static_cast<uint8_t>(f.RightMargin - f.LeftMargin + 1); }

static uint8_t ClampMargin(int column) { return static_cast<uint8_t>(column < 0 ? 0 : column > 255 ? 255 : column); }

// An element whose type the program does not know is told about and made an Action.
static void CheckFormat(Element& e)
{
    if (e.Format.Type <= Type::Last)
        return;
    SetMessage({"~*  Error - Unable to Interpret Element Format!  *", " ", "Element set to Action Format."});
    ShowMessage(MessageKind::Alert, "");
    e.Format = gSettings.ActionFormat;
}

static void SetPageLine(Element& e)
{
    if (IsPageBreak(e.Format.Type) && !(e.Format.LeftMargin == 0 && e.Format.RightMargin == 0))
        return;
    if (!e.Prev || IsPageBreak(e.Prev->Format.Type))
        e.PageLine = 1;
    else if (const Element* left = LeftCueOf(e))
        e.PageLine = left->PageLine;  // the right column of a pair begins beside the left one
    else
        e.PageLine = static_cast<uint8_t>(PageLineBelow(*e.Prev) + SpacingTens(e.Format));
}

static bool IsActType(ElementType t) { return t == Type::ActInfo || t == Type::NewAct || t == Type::Prologue; }
static bool IsSceneInfoType(ElementType t) { return t == Type::SceneInfo || t == Type::EndOfAct || t == Type::LockedSceneInfo; }

static uint8_t LineWidth(const Element& e)
{
    if (DualColumnOf(e) != DualColumn::None)
        return LaidOutMargins(e).Width();
    ElementType t = e.Format.Type;
    if (ScreenOutput && IsActType(t))
        return Width(gSettings.ActInfoFormat);
    if (ScreenOutput && IsSceneInfoType(t))
        return Width(gSettings.SceneInfoFormat);
    if (ScreenOutput && t == Type::CharacterName && gSettings.CentredNames)
        return static_cast<uint8_t>(gSettings.DialogueFormat.RightMargin - gSettings.DialogueFormat.LeftMargin - 1);
    return Width(e.Format);
}

// The centre used by titles and act and scene information: the left margin plus half the right.
static double CentreOf(const ElementFormat& f) { return f.LeftMargin + f.RightMargin / 2.0; }

static void PlaceTitle(Element& e)
{
    if (TextLength >= e.Format.RightMargin)
        return;
    const ElementFormat& af = gSettings.ActionFormat;
    int c = RoundHalfUp(CentreOf(af) - TextLength / 2.0) - 7;
    if (c > af.LeftMargin)
        e.Format.LeftMargin = ClampMargin(RoundHalfUp(CentreOf(af) - TextLength / 2) - 7);
}

static bool NumberShownAsWord(ElementType t)
{
    if (t == Type::Prologue)
        return false;
    if (t == Type::SceneInfo || t == Type::LockedSceneInfo)
        return gSettings.SceneInfoNumberStyle == 0;
    return gSettings.ActNumberStyle == 0;
}

static uint16_t PrologueTextLength(const LayoutGroup* g)
{
    for (; g; g = g->Prev)
        if (g->FirstElement && FirstTypeOf(g) == Type::Prologue)
            return g->FirstElement->Text ? LengthOfText(g->FirstElement->Text) : 0;
    return 0;
}

// Act and scene information stand centred with the number the decorations add after them; its
// text is `length` characters long.
static void CentreStructureInfo(Element& e, uint16_t length)
{
    ElementType t = e.Format.Type;
    uint16_t n = e.Group ? GroupNumber(*e.Group) : 0;
    int d;
    if (!NumberShownAsWord(t))
        d = t == Type::Prologue ? length + 1 : DigitCount(n) + length + 1;
    else
        d = length + NumberWordLength(n);
    if (t == Type::EndOfAct)
        d += n != 0 ? 4 : PrologueTextLength(e.Group);
    if (t == Type::LockedSceneInfo)
        d += 2;
    if (length == 0 && (t == Type::SceneInfo || t == Type::LockedSceneInfo) && !gSettings.EmptySceneInfoSpaced && d > 0)
        --d;
    const ElementFormat& f = (t == Type::SceneInfo || t == Type::LockedSceneInfo) ? gSettings.SceneInfoFormat : gSettings.ActInfoFormat;
    e.Format.LeftMargin = ClampMargin(RoundHalfUp(CentreOf(f) - d / 2) - 7);
}

void CentreRenumberedInfo(Element& e)
{
    if (!ScreenOutput || !IsStructureInfo(e.Format.Type))
        return;
    const char* text = e.Text ? e.Text : EditLine;  // the current element's text is in the buffer
    CentreStructureInfo(e, TrimmedLength(text));
}

static void CentreName(Element& e, uint8_t width)
{
    e.Format.LeftMargin = ClampMargin(RoundHalfUp(width / 2.0 - TextLength / 2.0) + gSettings.DialogueFormat.LeftMargin - 1);
}

static void InsertIntoEditLine(uint16_t at, char c, uint16_t& length)
{
    if (length + 1 >= EditLineSize - 1)
        return;
    std::memmove(EditLine + at + 1, EditLine + at, length - at + 1);
    EditLine[at] = c;
    ++length;
}

static void DeleteFromEditLine(uint16_t at, uint16_t& length)
{
    std::memmove(EditLine + at, EditLine + at + 1, length - at);
    --length;
}

// The state of the line loop over one element.
struct LineLayout {
    bool draw;
    uint8_t spacing;   // rows each text line takes
    uint8_t width;     // columns of a line
    int row;           // row offset of the line being laid out
    uint16_t start;    // index of its first character
    uint16_t length;   // length of EditLine
    bool lastVisible;  // the last line laid out was drawn
};

static int WindowRowOf(const LineLayout& l) { return ElementTopRow + l.row - 1; }

static uint8_t MarkersIn(uint16_t from, uint16_t to)
{
    uint8_t m = 0;
    for (uint16_t i = from; i <= to && EditLine[i]; ++i)
        if (IsMarkerByte(EditLine[i]))
            ++m;
    return m;
}

// Where the line that starts at P0 breaks: the last break character that lets it fit, a soft
// hyphen inserted when the line has none, the next word pulled in when it overhangs only a
// little, and at most five separators kept at the line's end.
static uint16_t BreakPosition(LineLayout& l, uint16_t p0, uint8_t m)
{
    bool parenthetical = CurrentElement->Format.Type == Type::Parenthetical;
    uint16_t w = l.width;
    int p = l.start + w + m;
    if (p > l.length)
        p = l.length;
    if (p < l.length && !IsBreakChar(EditLine[p])) {
        int lowest = l.row == 1 ? 0 : p0 - 1;
        while (p > lowest && !IsBreakChar(EditLine[p]) && !(parenthetical && EditLine[p] == gSettings.ContdCloser))
            --p;
        if (p == lowest && l.length < MaxElementText) {
            InsertIntoEditLine(static_cast<uint16_t>(p + w), '~', l.length);
            ++CursorPos;
        } else if (p == lowest) {
            // A soft hyphen never takes a text past its length limit: such a word is cut at the
            // margin, as pagination cuts it.
            p = l.start + w + m - 1;
        }
    }
    if (p < l.length) {
        int limit = p0 + w - 4 + m;
        if (p < limit && !(p + 1 == limit && IsMarkerByte(EditLine[p + 1]))) {
            int q = p;
            p = q + 1;
            while (EditLine[p] && EditLine[p] != ' ' && EditLine[p] != '-' && EditLine[p] != '~')
                ++p;
            if (p - m > p0 + w + gSettings.MaxOverhang)
                p = q;
        }
    }
    // A line must advance even in a format too narrow for the rules above.
    if (p < l.start) {
        p = l.start;
        while (EditLine[p] && !IsBreakChar(EditLine[p]))
            ++p;
    }
    int kept = 0;
    while (p + 1 < l.length && IsBreakChar(EditLine[p + 1])) {
        if (kept < 5) {
            ++p;
            ++kept;
        } else {
            DeleteFromEditLine(static_cast<uint16_t>(p + 1), l.length);
        }
    }
    return static_cast<uint16_t>(p);
}

// Lays out (and draws) the line at l.row; false when it was the element's last line.
// Returns false with *stopped set when the prefix ended the element at once.
static bool LayOutLine(LineLayout& l, bool& stopped)
{
    Element& e = *CurrentElement;
    RevisionOnLine = false;
    if (l.draw)
        for (int k = 2; k <= l.spacing; ++k)
            ClearWindowRow(WindowRowOf(l) + k - 1);
    bool visible = l.draw && IsTextRow(WindowRowOf(l));
    l.lastVisible = visible;
    if (visible && DrawLinePrefix(WindowRowOf(l), l.start)) {
        stopped = true;
        return false;
    }
    DrawIndex = l.start;
    ChooseColour();
    bool lastRecordableRow = l.row + l.spacing > MaxRowOffset;
    if (l.start + l.width >= l.length || IsPageBreak(e.Format.Type) || lastRecordableRow) {
        LineStarts[l.row + 1] = static_cast<uint16_t>(l.length + 1);
        if (visible) {
            // A text too long for the rows LineStarts can record ends on its last row, cut at
            // the width; the rest is kept but not shown.
            uint16_t to = static_cast<uint16_t>(l.length - 1);
            if (lastRecordableRow && l.start + l.width < l.length)
                to = static_cast<uint16_t>(l.start + l.width - 1 + MarkersIn(l.start, static_cast<uint16_t>(l.start + l.width)));
            DrawLastLine(l.start, to < l.length ? to : static_cast<uint16_t>(l.length - 1));
        }
        l.row += l.spacing;
        return false;
    }
    uint8_t m = MarkersIn(l.start, static_cast<uint16_t>(l.start + l.width));
    uint16_t p0 = l.row <= l.spacing ? LineStarts[1] : LineStarts[l.row - l.spacing + 1];
    uint16_t p = BreakPosition(l, p0, m);
    LineStarts[l.row + 1] = static_cast<uint16_t>(p + 1);
    if (visible)
        DrawWrappedLine(p0, p);
    l.row += l.spacing;
    l.start = static_cast<uint16_t>(p + 1);
    return l.start < l.length;
}

static void DrawElementShown(bool draw)
{
    Element& e = *CurrentElement;
    if (StructureChanged)
        NumberScenesAndActs();
    UpdateGroups();
    NumberAgainIfRetyped(e);
    TextLength = TrimmedLength(EditLine);
    SetStyleFlags();
    if (draw)
        SetPageLine(e);
    WordMarkCount = 0;
    if (draw) {
        FindWordMarks();
        MarkFoundText();
    }
    if (!EditLine[0]) {
        ClearWindowRow(ElementTopRow);
        return;
    }
    uint8_t oldCount = e.LineCount;
    uint8_t width = LineWidth(e);
    ElementType t = e.Format.Type;
    if (t == Type::Transition) {
        TransitionPlace p = PlaceTransition(e.Format, TextLength);
        e.Format.LeftMargin = p.LeftMargin;
        width = p.ScreenWidth;
    }
    if (t == Type::Title)
        PlaceTitle(e);
    LineStarts[1] = 0;
    ShowTextCursor(false);
    if (ScreenOutput && IsStructureInfo(t))
        CentreStructureInfo(e, TextLength);
    if (ScreenOutput && t == Type::CharacterName && gSettings.CentredNames && DualColumnOf(e) == DualColumn::None)
        CentreName(e, width);
    if (draw && t == Type::CharacterName && e.Group && e.Group->Prev)
        UpdateCueContinuation();

    uint8_t spacing = SpacingUnits(e.Format);
    LineLayout l = {draw, static_cast<uint8_t>(spacing > 1 ? spacing : 1), width, 1, 0, LengthOfText(EditLine), false};
    if (l.width == 0)
        l.width = 1;
    bool stopped = false;
    while (LayOutLine(l, stopped)) {
    }
    if (!stopped)
        e.LineCount = static_cast<uint8_t>(l.row - l.spacing);
    if (draw && l.lastVisible)
        DrawDecorations();
    if (draw && e.LineCount != oldCount) {
        PagesStale = 1;
        uint16_t kept[LineStartsSize];
        std::memcpy(kept, LineStarts, sizeof kept);
        if (ScreenOutput)
            RedrawWindow();
        std::memcpy(LineStarts, kept, sizeof kept);
    }
    if (draw)
        DrawPageEndMarker(l.row);
}

void DrawElement(bool draw)
{
    if (!CurrentElement)
        return;
    ParenCaps = false;
    CheckFormat(*CurrentElement);
    bool pointerShown = MouseShown;
    ShowMouse(false);
    SelectScriptWindow();
    DrawElementShown(draw);
    if (pointerShown)
        ShowMouse(true);
}

void MeasureScript()
{
    for (Element* e = FirstElement; e; e = e->Next)
        if (e != CurrentElement) {
            WrapForPagination(*e);
            SetLineCount(*e);
        }
    DrawElement(false);
}

} // namespace qm
