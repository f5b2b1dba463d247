// The form: labelled fields in a framed box, edited from the keyboard and checked on Enter.
#include "dialogs/form.h"

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "input/input_events.h"
#include "model/colour_scheme.h"
#include "model/script_list.h"
#include "platform/text_console.h"
#include "platform/video.h"

namespace qm {

namespace {

// Runs a modal form: RunForm places the box once, saves the screen under it, then redraws every
// field before each key it waits for. Keys edit the caller's fields directly, so changes made
// before Esc remain in them and only the false result tells that they were not accepted. Enter
// hands the fields to the check, and a fault is shown before editing goes on.
constexpr uint8_t BoxColumn = 4, BoxWidth = 74;
constexpr InputEvent TabKey = 0x0900, ShiftTabKey = 0x0F01, EnterKey = 0x0D00, EscapeKey = 0x1B00;
constexpr InputEvent BackspaceKey = 0x0800, UpKey = 0x4801, DownKey = 0x5001;
constexpr const char* KeysLine = "Tab next field   Enter accept   Esc cancel";

struct Geometry {
    uint8_t Row;         // the box's top row
    uint8_t Height;
    size_t LabelWidth;   // the widest label
};

Geometry Place(const std::vector<FormField>& fields)
{
    Geometry g{};
    // Four rows beyond the fields: the two frame edges, a blank row and the line of keys. Three
    // fields give 7 rows, which on a 25-row screen start at row 10.
    g.Height = static_cast<uint8_t>(fields.size() + 4);
    g.Row = static_cast<uint8_t>(g.Height >= ScreenRows ? 1 : (ScreenRows - g.Height) / 2 + 1);
    for (const FormField& f : fields)
        g.LabelWidth = std::max(g.LabelWidth, f.Label.size());
    return g;
}

uint8_t FieldColumn(const Geometry& g) { return static_cast<uint8_t>(BoxColumn + 2 + g.LabelWidth + 2); }

// The columns a field's value takes on its row: its width and one for the cursor, within the box
// and clear of its note.
size_t FieldRoom(const Geometry& g, const FormField& f)
{
    // Unsigned arithmetic, so label and note must leave at least one column. With labels 10 wide
    // the value starts at column 18 and has 58 columns; a 12-character note and the blank before
    // it leave 45.
    size_t free = BoxColumn + BoxWidth - 2 - FieldColumn(g) - (f.Note.empty() ? 0 : f.Note.size() + 1);
    return std::min<size_t>(f.Width + 1, free);
}

// The value's end when it is longer than the room it has.
std::string Shown(const FormField& f, size_t room)
{
    // A value exactly as long as the room is cut too, because the last column is kept for the
    // cursor: 12 characters in a room of 10 show their last 9 and a blank.
    std::string shown = f.Value.size() >= room ? f.Value.substr(f.Value.size() - (room - 1)) : f.Value;
    shown.resize(room, ' ');
    return shown;
}

void DrawForm(const Geometry& g, const std::vector<FormField>& fields, size_t current)
{
    uint8_t valueCol = FieldColumn(g);
    for (size_t i = 0; i < fields.size(); ++i) {
        const FormField& f = fields[i];
        uint8_t row = static_cast<uint8_t>(g.Row + 1 + i);
        std::string label = f.Label;
        label.resize(g.LabelWidth, ' ');
        PutText(BoxColumn + 2, row, label, ScreenColours.TitleFg, ScreenColours.FrameBg);
        size_t room = FieldRoom(g, f);
        bool on = i == current;
        PutText(valueCol, row, Shown(f, room), on ? ScreenColours.SelectedFg : ScreenColours.ValueFg,
                on ? ScreenColours.SelectedBg : ScreenColours.FrameBg);
        if (!f.Note.empty())
            PutText(static_cast<uint8_t>(valueCol + room + 1), row, f.Note, ScreenColours.FrameFg, ScreenColours.FrameBg);
    }
    // The text cursor stands where the next character typed goes.
    const FormField& f = fields[current];
    size_t room = FieldRoom(g, f);
    GotoXY(static_cast<uint8_t>(valueCol + std::min(f.Value.size(), room - 1)), static_cast<uint8_t>(g.Row + 1 + current));
    std::string keys = KeysLine;
    PutText(static_cast<uint8_t>(BoxColumn + (BoxWidth - keys.size()) / 2), static_cast<uint8_t>(g.Row + g.Height - 2), keys,
            ScreenColours.FrameFg, ScreenColours.FrameBg);
}

void TellFault(const FormFault& fault)
{
    std::string_view text = fault.Text;
    int line = 1;
    while (!text.empty() && line < 8) {
        // The search may find a blank at index 65, just past a full line, so 65 characters ending
        // at a word boundary stay whole. Without a usable blank the text is cut at 65.
        size_t cut = text.size() <= 65 ? text.size() : text.rfind(' ', 65);
        if (cut == std::string_view::npos || cut == 0)
            cut = std::min<size_t>(65, text.size());
        MessageLines[line++] = text.substr(0, cut);
        text.remove_prefix(cut);
        while (!text.empty() && text[0] == ' ')
            text.remove_prefix(1);
    }
    // The empty line ends the message; without it, lines left from an earlier message could
    // follow. At most seven lines of text come before it.
    MessageLines[line].Clear();
    ShowMessage(MessageKind::Alert, "");
}

} // namespace

// There must be at least one field, since the current one is indexed and the moves divide by their
// number.
bool RunForm(std::string_view title, std::vector<FormField>& fields, const FormCheck& check)
{
    Geometry g = Place(fields);
    SaveScreenArea(BoxColumn, g.Row, BoxWidth, g.Height);
    OpenBox(BoxColumn, g.Row, BoxWidth, g.Height, title);
    size_t current = 0;
    bool fresh = true;  // the field was just entered: the first character typed replaces its value
    bool accepted = false;
    for (;;) {
        // GotoXY counts from the current window, while the form works in screen coordinates, so
        // the whole screen is selected before each drawing.
        SetTextWindow(1, 1, ScreenColumns, ScreenRows);
        DrawForm(g, fields, current);
        ShowTextCursor(true);
        WaitInputEvent(false, true);
        ShowTextCursor(false);
        InputEvent e = CurrentEvent;
        if (e == EscapeKey)
            break;
        if (e == EnterKey) {
            FormFault fault = check ? check(fields) : FormFault{};
            if (fault.Text.empty()) {
                accepted = true;
                break;
            }
            TellFault(fault);
            // A fault whose index is beyond the fields leaves the cursor where it was.
            current = fault.Field < fields.size() ? fault.Field : current;
            fresh = true;
            continue;
        }
        FormField& f = fields[current];
        uint8_t c = EventCode(e);
        bool typed = !IsExtendedEvent(e) && c >= 32 && c != 0x7F;
        // Cleared before the length test below, so that a full field still takes the character
        // that replaces its value.
        if (typed && fresh)
            f.Value.clear();
        // Moves wrap at both ends; adding the size before subtracting 1 keeps the index from going
        // below zero: from field 0 of 3, (0 + 2) % 3 is 2.
        if (e == TabKey || e == DownKey)
            current = (current + 1) % fields.size();
        else if (e == ShiftTabKey || e == UpKey)
            current = (current + fields.size() - 1) % fields.size();
        else if (e == BackspaceKey && !f.Value.empty())
            f.Value.pop_back();
        else if (typed && f.Value.size() < f.Width)
            f.Value += static_cast<char>(c);
        else if (e != 0)
            ErrorBeep();
        // Backspace on a field just entered therefore shortens its value, and typing after that
        // appends.
        fresh = e == TabKey || e == DownKey || e == ShiftTabKey || e == UpKey;
    }
    RestoreScreenArea(BoxColumn, g.Row, BoxWidth, g.Height);
    ScreenStale = 1;
    return accepted;
}

} // namespace qm
