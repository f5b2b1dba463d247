// The message box and the yes-or-no question: the message lines in a framed box in the middle of
// the screen, answered with a key or a mouse click. The screen, the text window, the colours,
// the cursor and the current input event are given back as they were.
#include <cstring>
#include <vector>

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "input/input_events.h"
#include "model/colour_scheme.h"
#include "platform/host.h"
#include "platform/text_console.h"
#include "platform/video.h"

namespace qm {

namespace {

// A message shows at most this many lines; the longest message of the program has nine.
constexpr int MaxShownLines = ScreenRows - 6;
constexpr std::string_view AcknowledgeText = "Press any key";
constexpr std::string_view YesButton = "[ Yes ]";
constexpr std::string_view NoButton = "[ No ]";
constexpr int ButtonGap = 3;
// How long a note stays when no key comes first: long enough to read a path.
constexpr uint32_t NoteShownMs = 4000;

// Everything the box covers or changes, kept to be given back.
struct SavedScreen {
    VideoCell Cells[ScreenRows][ScreenColumns];
    uint8_t Left, Top, Right, Bottom, X, Y, Attr;
    uint16_t Shape;
    InputEvent Event;
    uint8_t Buttons;
};

void Save(SavedScreen& s)
{
    std::memcpy(s.Cells, VideoMemory, sizeof s.Cells);
    s.Left = WindowLeft, s.Top = WindowTop, s.Right = WindowRight, s.Bottom = WindowBottom;
    s.X = WhereX(), s.Y = WhereY(), s.Attr = TextAttr;
    s.Shape = ReadCursorShape();
    s.Event = CurrentEvent;
    s.Buttons = MouseButtonState;
}

void Restore(const SavedScreen& s)
{
    std::memcpy(VideoMemory, s.Cells, sizeof s.Cells);
    SetTextWindow(s.Left, s.Top, s.Right, s.Bottom);
    GotoXY(s.X, s.Y);
    TextAttr = s.Attr;
    WriteCursorShape(s.Shape);
    CurrentEvent = s.Event;
    MouseButtonState = s.Buttons;
}

// The lines of the message: from line 1 up to the first empty line.
std::vector<std::string_view> MessageText()
{
    std::vector<std::string_view> lines;
    for (int n = 1; n <= MaxShownLines && n <= MessageLineCount && !MessageLines[n].Empty(); ++n)
        lines.push_back(MessageLines[n].View());
    return lines;
}

// A line's text as shown: a leading '~' centres the rest of the line.
std::string_view ShownText(std::string_view text, bool& centred)
{
    centred = !text.empty() && text[0] == '~';
    if (centred)
        text.remove_prefix(1);
    return text;
}

// Where the box stands and where its buttons are, for drawing and for telling clicks apart.
struct Layout {
    uint8_t Col, Row, Width, Height;
    uint8_t FooterRow, FooterCol, NoCol;
};

// What the box's last row holds: the question's buttons, a message's "Press any key", or nothing
// for a note, which goes by itself.
enum class Footer { Acknowledge, Buttons, None };

size_t FooterWidth(Footer footer)
{
    switch (footer) {
    case Footer::Buttons: return YesButton.size() + ButtonGap + NoButton.size();
    case Footer::Acknowledge: return AcknowledgeText.size();
    case Footer::None: break;
    }
    return 0;
}

Layout Arrange(const std::vector<std::string_view>& lines, std::string_view title, Footer footer)
{
    size_t inner = std::max(FooterWidth(footer), title.size() + 2);
    for (std::string_view line : lines) {
        bool centred;
        inner = std::max(inner, ShownText(line, centred).size());
    }
    Layout l{};
    l.Width = static_cast<uint8_t>(std::min<size_t>(inner + 4, ScreenColumns));
    l.Height = static_cast<uint8_t>(lines.size() + (footer == Footer::None ? 2 : 4));
    l.Col = static_cast<uint8_t>((ScreenColumns - l.Width) / 2 + 1);
    l.Row = static_cast<uint8_t>((ScreenRows - l.Height) / 2 + 1);
    l.FooterRow = static_cast<uint8_t>(l.Row + l.Height - 2);
    l.FooterCol = static_cast<uint8_t>(l.Col + (l.Width - FooterWidth(footer)) / 2);
    l.NoCol = static_cast<uint8_t>(l.FooterCol + YesButton.size() + ButtonGap);
    return l;
}

void Draw(const Layout& l, const std::vector<std::string_view>& lines, MessageKind kind, std::string_view title,
          Footer footer)
{
    uint8_t fg = ScreenColours.FrameFg, bg = ScreenColours.FrameBg;
    DrawFrame(l.Col, l.Row, l.Width, l.Height, title, kind == MessageKind::Alert ? ScreenColours.TitleFg : fg, bg);
    for (int r = l.Row + 1; r < l.Row + l.Height - 1; ++r)
        for (int c = l.Col + 1; c < l.Col + l.Width - 1; ++c)
            PutCell(static_cast<uint8_t>(c), static_cast<uint8_t>(r), ' ', fg, bg);
    size_t room = l.Width - 4u;
    for (size_t i = 0; i < lines.size(); ++i) {
        bool centred;
        std::string_view text = ShownText(lines[i], centred);
        text = text.substr(0, std::min(text.size(), room));
        uint8_t col = static_cast<uint8_t>(l.Col + 2 + (centred ? (room - text.size()) / 2 : 0));
        PutText(col, static_cast<uint8_t>(l.Row + 1 + i), text, fg, bg);
    }
    if (footer == Footer::Acknowledge)
        PutText(l.FooterCol, l.FooterRow, AcknowledgeText, ScreenColours.TitleFg, bg);
    WriteCursorShape(0xF807);
}

// The answer Enter gives stands in the selected colours, the other in the box's own; the
// screen's cursor blinks on it too, which shows where a monochrome screen has one colour only.
void DrawButtons(const Layout& l, bool yes)
{
    const ColourScheme& c = ScreenColours;
    auto colours = [&](bool chosen, std::string_view button, uint8_t col) {
        if (chosen)
            PutText(col, l.FooterRow, button, c.SelectedFg, c.SelectedBg);
        else
            PutText(col, l.FooterRow, button, c.FrameFg, c.FrameBg);
    };
    colours(yes, YesButton, l.FooterCol);
    colours(!yes, NoButton, l.NoCol);
    GotoXY(static_cast<uint8_t>((yes ? l.FooterCol : l.NoCol) + 2), l.FooterRow);
}

bool ClickedOn(const Layout& l, uint8_t col, size_t width)
{
    // MouseCol and MouseRow count from 0, the layout from 1.
    int x = MouseCol + 1;
    return MouseRow + 1 == l.FooterRow && x >= col && x < col + static_cast<int>(width);
}

// Reads events until the question is answered: Y or a click on Yes for yes; N, Escape or a
// click on No for no; Enter for the highlighted answer, which starts on Yes and which Left,
// Right, Tab and Shift+Tab move. Other keys are refused with the error beep.
bool ReadAnswer(const Layout& l)
{
    bool yes = true;
    SetTextWindow(1, 1, ScreenColumns, ScreenRows);
    ShowTextCursor(true);
    for (;;) {
        DrawButtons(l, yes);
        WaitInputEvent(false, true);
        if (MouseButtonState == 1) {
            if (ClickedOn(l, l.FooterCol, YesButton.size()))
                return true;
            if (ClickedOn(l, l.NoCol, NoButton.size()))
                return false;
            continue;
        }
        if (MouseButtonState != 0 || CurrentEvent == 0)
            continue;
        switch (CurrentEvent) {
        case 0x5900: case 0x7900:  // 'Y', 'y'
            return true;
        case 0x4E00: case 0x6E00: case 0x1B00:  // 'N', 'n', Escape
            return false;
        case 0x0D00:  // Enter
            return yes;
        case 0x4B01:  // Left
            yes = true;
            break;
        case 0x4D01:  // Right
            yes = false;
            break;
        case 0x0900: case 0x0F01:  // Tab, Shift+Tab
            yes = !yes;
            break;
        default:
            ErrorBeep();
        }
    }
}

// Reads events until a key or a left click acknowledges the message.
void ReadAcknowledgement()
{
    for (;;) {
        WaitInputEvent(false, true);
        if (MouseButtonState == 1 || (MouseButtonState == 0 && CurrentEvent != 0))
            return;
    }
}

} // namespace

void ShowMessage(MessageKind kind, std::string_view title)
{
    SavedScreen saved;
    Save(saved);
    std::vector<std::string_view> lines = MessageText();
    Layout layout = Arrange(lines, title, Footer::Acknowledge);
    Draw(layout, lines, kind, title, Footer::Acknowledge);
    if (CurrentHost)  // without a host nobody is there to answer (a routine tested alone)
        ReadAcknowledgement();
    Restore(saved);
}

void ShowNote(std::initializer_list<std::string_view> text)
{
    SavedScreen saved;
    Save(saved);
    std::vector<std::string_view> lines(text);
    Layout layout = Arrange(lines, "", Footer::None);
    Draw(layout, lines, MessageKind::Notice, "", Footer::None);
    KeyWithin(NoteShownMs);
    Restore(saved);
}

bool AskYesNo(MessageKind kind)
{
    SavedScreen saved;
    Save(saved);
    std::vector<std::string_view> lines = MessageText();
    Layout layout = Arrange(lines, "", Footer::Buttons);
    Draw(layout, lines, kind, "", Footer::Buttons);
    DrawButtons(layout, true);
    bool yes = CurrentHost && ReadAnswer(layout);
    Restore(saved);
    return yes;
}

} // namespace qm
