// Drawing an element's lines: characters with their styles and hidden codes, the block colour,
// the prefix and end of each line, the decorations after the text and the page-end marker.
// None of what is added here is stored in the element's text.
#include "display/element_rendering.h"

#include <cstring>
#include <string_view>

#include "console/screen_services.h"
#include "display/display.h"
#include "display/word_marks.h"
#include "model/dual_dialogue.h"
#include "model/editor_state.h"
#include "model/format_codes.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "model/text_strings.h"
#include "pagination/group_numbers.h"
#include "pagination/layout_groups.h"
#include "platform/text_console.h"
#include "platform/video.h"

namespace qm {

// Draws the current element's lines from EditLine into the script window, then adds what surrounds
// the text. DrawLinePrefix puts the cursor at the left margin; DrawLastLine or DrawWrappedLine
// then feeds characters to OutputAt, which gathers ordinary ones in a run and sends the rest
// through PutChar. Both ways end in Emit, which records the style in force in ShownStyles for the
// cell it writes. The colour depends on DrawIndex and the style flags, so a waiting run must be
// flushed before either changes. DrawDecorations carries on from the cursor position the last line
// left, and so must follow it directly.
uint8_t ShownStyles[ScreenRows][ScreenColumns];

// The styles of the colour in force, recorded with each cell written.
static uint8_t shownStyle = 0;

// Ordinary characters waiting to be written together in the colour chosen before them.
static char run[80];
// Never exceeds the 80 places of the run: OutputAt flushes a full one before adding to it, and
// FlushRun sets this back to 0.
static uint8_t runLength = 0;

static const char* const numberWords[21] = {
    "",        "ONE",     "TWO",       "THREE",    "FOUR",     "FIVE",    "SIX",
    "SEVEN",   "EIGHT",   "NINE",      "TEN",      "ELEVEN",   "TWELVE",  "THIRTEEN",
    "FOURTEEN", "FIFTEEN", "SIXTEEN",  "SEVENTEEN", "EIGHTEEN", "NINETEEN", "TWENTY"};

const char* NumberWord(uint16_t n) { return n <= 20 ? numberWords[n] : ""; }

// Counts one more than the word for the blank written before it, so that centring allows for both:
// 3 gives 5 letters of THREE plus 1, which is 6. Zero and numbers above 20 add nothing.
uint8_t NumberWordLength(uint16_t n)
{
    return n >= 1 && n <= 20 ? static_cast<uint8_t>(std::strlen(numberWords[n]) + 1) : 0;
}

// An element may begin above the window or run on below it, so callers pass rows outside this
// range and skip the drawing when it fails.
bool IsTextRow(int row) { return row >= 1 && row <= LayoutBottomRow - 2; }

void ClearWindowRow(int row)
{
    if (!IsTextRow(row))
        return;
    SetTextColours();
    GotoXY(1, static_cast<uint8_t>(row));
    ClearToEndOfLine();
}

// A missing group or one without a first element counts as Action, so callers can compare types
// without testing for null.
ElementType FirstTypeOf(const LayoutGroup* g) { return g && g->FirstElement ? g->FirstElement->Format.Type : Type::Action; }

// Gives the position of a group among the LockedScene2 groups since the nearest earlier
// LockedScene or SceneHeading, the group itself counting as 1. After a SceneHeading and one other
// LockedScene2 the result is 2.
uint16_t LockedScene2Level(LayoutGroup& group, bool giveLetter, bool& lettered)
{
    uint16_t k = 1;
    LayoutGroup* g = &group;
    while (g->Prev && FirstTypeOf(g->Prev) != Type::LockedScene && FirstTypeOf(g->Prev) != Type::SceneHeading) {
        if (FirstTypeOf(g->Prev) == Type::LockedScene2)
            ++k;
        g = g->Prev;
    }
    // The walk stops at a LockedScene, at a SceneHeading or at the start of the list; only the
    // first of these leaves lettered false.
    lettered = !g->Prev || FirstTypeOf(g->Prev) == Type::SceneHeading;
    // This changes the stored group, not just the screen, so a caller that only wants the count
    // passes giveLetter as false.
    if (lettered && giveLetter)
        SetGroupLetter(group, gSettings.SecondLockLetter);
    return k;
}

// One character at the cursor. Column 80 is never written, so a row never wraps into the next
// one (or scrolls the window); control bytes are shown as their glyphs instead of acting.
static void Emit(char c)
{
    if (WhereX() >= ScreenColumns)
        return;
    // Window and cursor positions both count from 1 and the array from 0, hence the 2 taken off:
    // window top 1 and cursor row 1 give index 0.
    ShownStyles[WindowTop + WhereY() - 2][WindowLeft + WhereX() - 2] = shownStyle;
    if (static_cast<unsigned char>(c) < 32) {
        uint8_t x = WhereX(), y = WhereY();
        VideoMemory[WindowTop + y - 2][WindowLeft + x - 2] = {static_cast<uint8_t>(c), TextAttr};
        // Writing to video memory does not move the cursor, so it is stepped on by hand.
        GotoXY(static_cast<uint8_t>(x + 1), y);
        return;
    }
    WriteChar(c);
}

void WriteClipped(std::string_view text)
{
    for (char c : text)
        Emit(c);
}

static void WriteNumber(int32_t n) { WriteClipped(NumberText(n).View()); }

void WriteBlanks(int n)
{
    // A count out of range writes nothing at all. A left margin of 0 arrives here as -1.
    if (n < 0 || n > 79)
        return;
    for (int i = 0; i < n; ++i)
        Emit(' ');
}

// Sets the flags to the element's base style. Switch codes in the text change them as it is drawn,
// so this has to run before the first line and again before decorations that should not inherit
// the last switch.
void SetStyleFlags()
{
    uint8_t code = CurrentElement->Format.StyleCode;
    CapsOn = HasCaps(code);
    StyleBOn = HasStyleB(code);
    StyleUOn = HasStyleU(code);
    StyleYOn = HasStyleY(code);
}

void SetTextColours()
{
    // Whatever is written next in the plain text colours is recorded as having no style.
    shownStyle = 0;
    SetNormal(ScreenColours.TextFg, ScreenColours.TextBg);
}

// A marked block wins over a marked word, and a marked word over the text's own styles. DrawIndex
// must already be the index of the character about to be written.
void ChooseColour()
{
    const ColourScheme& c = ScreenColours;
    // The styles are the text's, whatever colour the block or a marked word shows it in.
    shownStyle = static_cast<uint8_t>((StyleBOn ? ShownStyleB : 0) | (StyleUOn ? ShownStyleU : 0) | (StyleYOn ? ShownStyleY : 0));
    if (BlockActive && BlockColourAt(DrawIndex)) {
        SetReverse(c.FrameFg, c.FrameBg);
        return;
    }
    if (const WordMark* mark = WordMarkCount ? WordMarkAt(DrawIndex) : nullptr) {
        if (mark->Checked)
            SetReverse(c.SelectedFg, c.SelectedBg);
        else
            SetHighlight(gSettings.MisspelledFg, c.TextBg);
        return;
    }
    // The value is the sum of the style bits: 3 is B with U, 5 is B with Y. U with Y, 6, shares
    // the colour of 3, and all three together fall to the default.
    switch (shownStyle) {
    case 0: SetNormal(c.TextFg, c.TextBg); break;
    case 1: SetHighlight(c.StyleBFg, c.TextBg); break;
    case 2: SetReverse(c.StyleUFg, c.TextBg); break;
    case 4: SetReverse(c.StyleYFg, c.TextBg); break;
    case 3:
    case 6: SetReverse(c.StyleBUFg, c.TextBg); break;
    case 5: SetReverse(c.StyleBYFg, c.TextBg); break;
    default: SetReverse(c.StyleBUYFg, c.TextBg); break;
    }
}

// Writes the run in the colour and capitals in force now, not those at the time each character was
// added. It therefore has to come before PutChar, which may change both.
static void FlushRun()
{
    bool caps = CapsOn || ParenCaps;
    for (uint8_t i = 0; i < runLength; ++i)
        Emit(caps ? UpperChar(run[i]) : run[i]);
    runLength = 0;
}

static void SwitchStyle(bool& flag, bool on, char c)
{
    flag = on;
    // The code's own glyph still appears in the colour chosen before the switch, since PutChar
    // chooses again only afterwards.
    if (ShowCodes)
        Emit(c);
}

void PutChar(char c)
{
    // Noted even when the asterisk itself is hidden, because EndLine puts the revision mark on the
    // line from this flag.
    if (c == '*')
        RevisionOnLine = true;
    if (CapsOn || ParenCaps)
        c = UpperChar(c);
    ChooseColour();
    switch (static_cast<unsigned char>(c)) {
    case '(':
        // Inside Dialogue, text in parentheses follows the capitals of the Parenthetical format,
        // so "(beat) Hello" can show as "(BEAT) Hello". The flag stays on over line breaks until
        // the closing parenthesis.
        ParenCaps = CurrentElement->Format.Type == Type::Dialogue && !gSettings.PlainParensInDialogue &&
                    HasCaps(gSettings.ParentheticalFormat.StyleCode);
        Emit(c);
        break;
    case ')':
        ParenCaps = false;
        Emit(c);
        break;
    case '*':
    case '~':
        if (ShowCodes)
            Emit(c);
        break;
    case SwitchStyleBOn: SwitchStyle(StyleBOn, true, c); break;
    case SwitchStyleBOff: SwitchStyle(StyleBOn, false, c); break;
    case SwitchStyleUOn: SwitchStyle(StyleUOn, true, c); break;
    case SwitchStyleUOff: SwitchStyle(StyleUOn, false, c); break;
    case SwitchStyleYOn: SwitchStyle(StyleYOn, true, c); break;
    case SwitchStyleYOff: SwitchStyle(StyleYOn, false, c); break;
    default: Emit(c); break;
    }
    // Characters gathered in a run do not choose a colour themselves, so the one a switch code
    // brings in must be set here for those that follow.
    ChooseColour();
}

// Characters that change the output's state go through PutChar; so does every character while
// a block is marked, so that each gets its own block test.
static bool GoesThroughPutChar(char c)
{
    return BlockActive || c == '(' || c == ')' || c == '*' || c == '~' || IsStyleSwitch(c);
}

// A marked word's characters, and the one after it, choose their own colours.
static bool ChoosesOwnColour(uint16_t i)
{
    // The character after a mark is included so that its own choice of colour replaces the mark's
    // before ordinary characters are gathered again.
    return WordMarkCount && (WordMarkAt(i) || (i > 0 && WordMarkAt(static_cast<uint16_t>(i - 1))));
}

static void OutputAt(uint16_t i, char c)
{
    // The break index of a wrapped line can be that of the terminating zero, which is not drawn.
    if (c == '\0')
        return;
    if (GoesThroughPutChar(c) || ChoosesOwnColour(i)) {
        FlushRun();
        DrawIndex = i;
        PutChar(c);
        return;
    }
    if (runLength == sizeof run)
        FlushRun();
    run[runLength++] = c;
}

// A soft hyphen where the line breaks is shown as a hyphen.
static void OutputHyphen(uint16_t i)
{
    FlushRun();
    DrawIndex = i;
    // PutChar hides a '~' unless codes are shown, so a real hyphen is sent instead, under the
    // index of the '~' for the block and word tests.
    PutChar('-');
}

static bool BeginsWithFadeIn() { return TextCompareMaxNoCase(EditLine, "FADE IN:", 8) == 0; }

// Only the opening parenthesis is decided here. The closing one is written by the decorations
// under matching conditions, so a change here needs the same change there.
static bool HasAutomaticParen(ElementType t)
{
    switch (t) {
    case Type::Parenthetical: return true;
    case Type::Action: return gSettings.ParenthesizedAction && !BeginsWithFadeIn();
    case Type::SceneInfo:
    case Type::LockedSceneInfo: return gSettings.ParenthesizedSceneInfo;
    case Type::ActInfo:
    case Type::NewAct:
    case Type::Prologue: return gSettings.ParenthesizedActInfo;
    default: return false;
    }
}

static bool HangsParen(ElementType t)
{
    switch (t) {
    case Type::Parenthetical: return gSettings.HangingParenParenthetical;
    case Type::Action: return gSettings.HangingParenAction;
    case Type::ActInfo:
    case Type::SceneInfo:
    case Type::NewAct:
    case Type::Prologue:
    case Type::EndOfAct:
    case Type::LockedSceneInfo: return true;
    default: return false;
    }
}

static bool IsSceneInfoType(ElementType t) { return t == Type::SceneInfo || t == Type::LockedSceneInfo; }

static void DrawLeftSceneNumber()
{
    Element& e = *CurrentElement;
    uint8_t x = WhereX(), y = WhereY();
    uint8_t offset = gSettings.ScenesLocked ? 6 : 4;
    // The number needs room to the left of the text. With an offset of 4, text at column 5 puts it
    // at column 1; anything further left gets no number.
    if (x <= offset)
        return;
    GotoXY(static_cast<uint8_t>(x - offset), y);
    WriteNumber(GroupNumber(*e.Group));
    Emit(GroupLetter(*e.Group));
    if (e.Format.Type == Type::LockedScene2) {
        bool lettered = false;
        uint16_t k = LockedScene2Level(*e.Group, true, lettered);
        if (lettered) {
            // The group's letter was written before LockedScene2Level could set it, so the cursor
            // steps back and the new letter replaces it on the screen.
            GotoXY(static_cast<uint8_t>(WhereX() - 1), y);
            Emit(gSettings.SecondLockLetter);
        }
        WriteNumber(k);
    }
    // The text that follows has to start at the margin, however long the number was.
    GotoXY(x, y);
}

// Leaves the cursor where the line's text begins. True means that scene information without text
// has nothing more to lay out; the cursor then stands ready for its number.
bool DrawLinePrefix(int row, uint16_t lineStart)
{
    Element& e = *CurrentElement;
    ElementType t = e.Format.Type;
    SetTextColours();
    GotoXY(1, static_cast<uint8_t>(row));
    WriteBlanks(LaidOutMargins(e).Left - 1);
    if (lineStart == 0 && HasAutomaticParen(t)) {
        if (WhereX() > 1)
            GotoXY(static_cast<uint8_t>(WhereX() - 1), WhereY());
        // With a left margin of 10 the cursor is now at column 9. A hanging parenthesis takes
        // column 9 and the text keeps column 10; otherwise the parenthesis takes column 10 and the
        // text moves to 11.
        WriteClipped(HangsParen(t) ? "(" : " (");
    }
    if (IsSceneInfoType(t) && TextLength == 0 && !gSettings.EmptySceneInfoSpaced)
        return true;
    if (lineStart == 0 && gSettings.SceneNumbersLeft && e.Group &&
        (t == Type::SceneHeading || t == Type::LockedScene || t == Type::LockedScene2))
        DrawLeftSceneNumber();
    return false;
}

void DrawLastLine(uint16_t from, uint16_t to)
{
    if (EditLine[from] != '\0') {
        DrawIndex = from;
        PutChar(EditLine[from]);
    }
    for (uint16_t i = static_cast<uint16_t>(from + 1); i <= to; ++i) {
        if (EditLine[i] == '~' && i == to)
            OutputHyphen(i);
        else
            OutputAt(i, EditLine[i]);
    }
    // The run must be out before EndLine, which changes the colours and clears from the cursor on.
    FlushRun();
    EndLine();
}

void DrawWrappedLine(uint16_t from, uint16_t p)
{
    // When the line breaks at a blank just after a soft hyphen, the '~' is at p - 1 yet is still
    // the last thing seen on the line, so it too is shown as a hyphen.
    bool gapAfter = EditLine[p] == ' ' || EditLine[p] == '\0';
    for (uint16_t i = from; i <= p; ++i) {
        if (EditLine[i] == '~' && (i == p || (i + 1 == p && gapAfter)))
            OutputHyphen(i);
        else
            OutputAt(i, EditLine[i]);
    }
    FlushRun();
    EndLine();
}

void EndLine()
{
    SetTextColours();
    ClearToEndOfLine();
    if (RevisionOnLine) {
        // The mark goes in after the clearing, which would wipe it, and the cursor returns to the
        // end of the text, where decorations continue.
        uint8_t x = WhereX(), y = WhereY();
        GotoXY(77, y);
        WriteClipped(gSettings.RevisionMarkText.View());
        GotoXY(x, y);
    }
}

static void WriteBracketed(std::string_view text)
{
    WriteClipped(" (");
    WriteClipped(text);
    WriteClipped(")");
}

static void DrawNameDecorations()
{
    uint8_t s = CurrentElement->NameSuffix;
    uint8_t k = SuffixKind(s), m = SuffixMark(s);
    // The suffix holds an extension and a mark together, so a name can get two bracketed texts,
    // the extension first.
    if (s <= 17)
        WriteBracketed(gSettings.NameExtensions[k].View());
    if (m == 1 && gSettings.ContinuedAfterName && !gSettings.ContdText.Empty())
        WriteBracketed(gSettings.ContdText.View());
    if (m == 2)
        WriteBracketed(gSettings.MoreText.View());
}

static void DrawRightSceneNumber()
{
    Element& e = *CurrentElement;
    int column = e.Format.RightMargin + 3;
    if (column >= ScreenColumns)
        return;
    GotoXY(static_cast<uint8_t>(column), WhereY());
    WriteNumber(GroupNumber(*e.Group));
    Emit(GroupLetter(*e.Group));
    if (e.Format.Type == Type::LockedScene2) {
        bool lettered = false;
        // Only the count is wanted here, so no letter is given to the group.
        WriteNumber(LockedScene2Level(*e.Group, false, lettered));
    }
}

static void WriteActNumber(uint16_t n)
{
    switch (gSettings.ActNumberStyle) {
    case 0: WriteClipped(NumberWord(n)); break;
    // Acts are lettered from the character code: 1 gives 65, which is A, and 3 gives C.
    case 2: Emit(static_cast<char>(64 + n)); break;
    default: WriteNumber(n); break;
    }
}

static bool OpensAct(const LayoutGroup* g)
{
    ElementType t = FirstTypeOf(g);
    return t == Type::ActInfo || t == Type::NewAct || t == Type::Prologue;
}

// The End of Act names its act; after a prologue it names the show or the prologue instead, in
// capitals, from a copy: the prologue's own text stays as the writer wrote it.
// Returns false when the decoration is complete.
static bool DrawEndOfActWords()
{
    LayoutGroup* g = CurrentElement->Group;
    // Goes back to the group that opened the act, or stops at the first group when none did, so g
    // is never null afterwards.
    while (g->Prev && !OpensAct(g))
        g = g->Prev;
    Element* opener = g->FirstElement;
    ElementType t = FirstTypeOf(g);
    uint16_t number = GroupNumber(*g);
    bool prologueNumber = number == gSettings.PrologueNumber;
    if (opener && opener->Text && (t == Type::Prologue || ((t == Type::ActInfo || t == Type::NewAct) && prologueNumber))) {
        char word[21];
        gSettings.PrologueWord.CopyTo(word);
        // ActInfo and NewAct get this far only when they carry the prologue number, so the text
        // copied out is always that of a Prologue element.
        if (TextFind(opener->Text, word) && !prologueNumber) {
            Emit(' ');
            WriteClipped(UpperText(opener->Text));
        } else {
            WriteClipped(" SHOW");
        }
        return false;
    }
    WriteClipped(" ACT ");
    return true;
}

static void DrawActDecorations()
{
    Element& e = *CurrentElement;
    // Switch codes in the text may have left other styles on; the number is shown in the element's
    // own.
    SetStyleFlags();
    ChooseColour();
    if (e.Format.Type == Type::EndOfAct) {
        if (!DrawEndOfActWords()) {
            SetTextColours();
            return;
        }
    } else {
        Emit(' ');
    }
    WriteActNumber(GroupNumber(*e.Group));
    SetTextColours();
    // The End of Act was given no opening parenthesis, so it gets no closing one.
    if (e.Format.Type != Type::EndOfAct && gSettings.ParenthesizedActInfo)
        Emit(')');
    ClearToEndOfLine();
}

static void DrawSceneInfoDecorations()
{
    Element& e = *CurrentElement;
    bool locked = e.Format.Type == Type::LockedSceneInfo;
    SetStyleFlags();
    ChooseColour();
    // Centring leaves out this blank under the same condition, so the two must stay in step.
    if (TextLength > 0 || gSettings.EmptySceneInfoSpaced)
        Emit(' ');
    uint16_t n = GroupNumber(*e.Group);
    char c = GroupLetter(*e.Group);
    uint8_t style = gSettings.SceneInfoNumberStyle;
    if (n != 0) {
        if (style == 0)
            WriteClipped(NumberWord(n));
        else if (style == 2)
            Emit(static_cast<char>(64 + n));
        else
            WriteNumber(n);
        if (locked) {
            Emit('-');
            // The part after the dash takes the opposite form to the number. For scene 3 with
            // letter B, style 2 gives C-2, while the numeric style gives 3-B.
            if (style == 2)
                WriteNumber(static_cast<unsigned char>(c) - 64);
            else
                Emit(c);
        }
    } else if (style == 2) {
        WriteNumber(static_cast<unsigned char>(c) - 64);
    } else {
        Emit(c);
    }
    SetTextColours();
    if (gSettings.ParenthesizedSceneInfo)
        Emit(')');
    ClearToEndOfLine();
}

void DrawDecorations()
{
    Element& e = *CurrentElement;
    switch (e.Format.Type) {
    case Type::Action:
        // Repeats the condition that opened the parenthesis in the prefix, so that the two always
        // come in pairs.
        if (gSettings.ParenthesizedAction && !BeginsWithFadeIn())
            Emit(')');
        break;
    case Type::Parenthetical:
        Emit(')');
        break;
    case Type::SceneHeading:
    case Type::LockedScene:
    case Type::LockedScene2:
        if (gSettings.SceneNumbersRight && e.Group)
            DrawRightSceneNumber();
        break;
    case Type::CharacterName:
        DrawNameDecorations();
        break;
    case Type::ActInfo:
    case Type::NewAct:
    case Type::EndOfAct:
        if (e.Group)
            DrawActDecorations();
        break;
    case Type::SceneInfo:
    case Type::LockedSceneInfo:
        if (e.Group)
            DrawSceneInfoDecorations();
        break;
    case Type::Prologue:
        if (gSettings.ParenthesizedActInfo)
            Emit(')');
        break;
    default:
        break;
    }
}

static bool IsMoreMarkedName(const Element* e)
{
    return e && e->Format.Type == Type::CharacterName && SuffixMark(e->NameSuffix) == 2;
}

static bool IsSpeechText(const Element* e)
{
    return e && (e->Format.Type == Type::Dialogue || e->Format.Type == Type::Parenthetical);
}

static void WriteMarkerAt(int row)
{
    if (!IsTextRow(row))
        return;
    GotoXY(gSettings.CharacterNameFormat.LeftMargin, static_cast<uint8_t>(row));
    WriteClipped(gSettings.MoreInCapitals ? "(MORE)" : "(more)");
}

// Shows the marker between speech and a page break whose next element is a name with mark 2. It
// can be drawn from either side, with the speech or the page break as the current element, so
// redrawing one of them alone still brings it back.
void DrawPageEndMarker(int finalRowOffset)
{
    Element& e = *CurrentElement;
    // The offset has already moved past the last line, so this is the row just below the element:
    // top row 5 and two single-spaced lines give offset 3 and row 7.
    int end = ElementTopRow + finalRowOffset - 1;
    if (IsSpeechText(&e) && e.Next && IsPageBreak(TypeOf(e.Next)) && IsMoreMarkedName(e.Next->Next)) {
        // Wider spacing leaves an empty row under the text, and the marker goes there. One
        // double-spaced line at row 5 ends at 7, so the marker is at 6.
        if (end < LayoutBottomRow - 2)
            WriteMarkerAt(SpacingUnits(e.Format) > 1 ? end - 1 : end);
    }
    if (IsPageBreak(e.Format.Type) && IsMoreMarkedName(e.Next) && IsSpeechText(e.Prev)) {
        // For a single-spaced page break of one line the offset is 2, which puts the marker on the
        // row directly above it. The test keeps that row from being 0.
        if (end > 2)
            WriteMarkerAt(ElementTopRow + finalRowOffset - 3);
    }
}

} // namespace qm
