// The path prompt: printable characters are typed in, Backspace removes the last one, Enter
// accepts and Escape cancels. The text is code page 437 while typed and UTF-8 once accepted.
#include "files/path_prompt.h"

#include "console/screen_services.h"
#include "dialogs/dialogs.h"
#include "display/display.h"
#include "files/document.h"
#include "input/input_events.h"
#include "model/script_list.h"
#include "platform/cp437.h"
#include "platform/file_store.h"
#include "platform/text_console.h"
#include "platform/video.h"

namespace qm {

static constexpr uint8_t BoxColumn = 5, BoxRow = 10, BoxWidth = 70;
static constexpr size_t FieldWidth = BoxWidth - 4;
static constexpr size_t MaxPathLength = 1024;

static std::string Cp437FromUtf8(const std::string& utf8)
{
    std::string out;
    char32_t cp = 0;
    for (size_t i = 0; i < utf8.size();) {
        if (DecodeUtf8(utf8, i, cp) == 0) {
            ++i;
            continue;
        }
        int byte = UnicodeToCp437(cp);
        if (byte >= 32)
            out += static_cast<char>(byte);
    }
    return out;
}

// Shows the end of the text when it is longer than the field.
static void DrawField(const std::string& text)
{
    std::string shown = text.size() > FieldWidth - 1 ? text.substr(text.size() - (FieldWidth - 1)) : text;
    shown.resize(FieldWidth, ' ');
    PutText(BoxColumn + 2, BoxRow + 1, shown, ScreenColours.ValueFg, ScreenColours.FrameBg);
}

bool AskPath(std::string_view prompt, std::string& path)
{
    std::string text = Cp437FromUtf8(path);
    // What the box covers comes back when it closes, so that a note after it (where the file
    // went, or why it could not) is not drawn over its remains.
    SetTextWindow(1, 1, ScreenColumns, ScreenRows);
    SaveScreenArea(BoxColumn, BoxRow, BoxWidth, 3);
    OpenBox(BoxColumn, BoxRow, BoxWidth, 3, prompt);
    for (;;) {
        DrawField(text);
        WaitInputEvent(false, false);
        InputEvent e = CurrentEvent;
        if (e == Event::Escape || e == Event::Enter) {
            SetTextWindow(1, 1, ScreenColumns, ScreenRows);
            RestoreScreenArea(BoxColumn, BoxRow, BoxWidth, 3);
            SelectScriptWindow();
            ScreenStale = 1;
            if (e == Event::Escape || text.empty())
                return false;
            path = Cp437TextToUtf8(text.c_str());
            return true;
        }
        if (e == Event::Backspace) {
            if (text.empty())
                ErrorBeep();
            else
                text.pop_back();
            continue;
        }
        uint8_t c = EventCode(e);
        if (!IsExtendedEvent(e) && c >= 32 && c != 0x7F && text.size() < MaxPathLength)
            text += static_cast<char>(c);
        else
            ErrorBeep();
    }
}

std::string BesideTheScript(std::string_view ending)
{
    std::string path = ScriptPath[0] ? std::string(ScriptPath) : std::string("Untitled");
    size_t dot = path.rfind('.'), slash = path.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        path.resize(dot);
    return path + std::string(ending);
}

bool MayReplaceFile(const std::string& path)
{
    if (!FileExists(path.c_str()))
        return true;
    int line = PutMessageText(1, ShownPath(path, 60) + " exists already.");
    line = PutMessageText(line, "Replace it?");
    MessageLines[line].Clear();
    return AskYesNo(MessageKind::Alert);
}

} // namespace qm
