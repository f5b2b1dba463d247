// The names of input events: the named keys and pseudo-events by a table, the function keys and
// Alt+letter by their scan codes, control characters as Ctrl with their letter.
#include "input/event_names.h"

#include <cstdio>
#include <string_view>

namespace qm {

namespace {

struct NamedEvent {
    InputEvent Event;
    std::string_view Name;
};

// Looked up before the general rules in EventName, which would misname many of these: Enter
// (0D00h) would come out as Ctrl+M, and CtrlTab (FF00h) as "character FFh".
constexpr NamedEvent NamedEvents[] = {
    {Event::Enter, "Enter"},          {Event::Escape, "Esc"},           {Event::Tab, "Tab"},
    {Event::Backspace, "Backspace"},  {Event::Home, "Home"},            {Event::Up, "Up"},
    {Event::PgUp, "PgUp"},            {Event::Left, "Left"},            {Event::Right, "Right"},
    {Event::End, "End"},              {Event::Down, "Down"},            {Event::PgDn, "PgDn"},
    {Event::Insert, "Insert"},        {Event::Delete, "Delete"},        {Event::CtrlLeft, "Ctrl+Left"},
    {Event::CtrlRight, "Ctrl+Right"}, {Event::CtrlPgDn, "Ctrl+PgDn"},   {Event::CtrlPgUp, "Ctrl+PgUp"},
    {Event::CtrlEnd, "Ctrl+End"},     {Event::CtrlHome, "Ctrl+Home"},   {Event::CtrlBreak, "Ctrl+Break"},
    {Event::CtrlAltH, "Ctrl+Alt+H"},  {Event::BlockFile, "Shift+Delete"}, {Event::CtrlTab, "Ctrl+Tab"},
    {Event::CtrlH, "Ctrl+H"},         {Event::CtrlM, "Ctrl+M"},         {Event::CtrlBackspace, "Ctrl+Backspace"},
    {Event::ShiftEnter, "Shift+Enter"}, {Event::CtrlEnter, "Ctrl+Enter"}, {Event::Alt9, "Alt+9"},
    {Event::AltMinus, "Alt+-"},       {Event::AltEquals, "Alt+="},
};

// F1..F10 alone and with Shift, Ctrl and Alt: four runs of ten scan codes.
std::string FunctionKeyName(uint8_t scan)
{
    // The runs don't overlap, so their order is free. The prefix goes straight before the F and
    // must carry its own plus sign.
    static constexpr struct {
        uint8_t First;
        std::string_view Prefix;
    } runs[] = {{0x3B, ""}, {0x54, "Shift+"}, {0x5E, "Ctrl+"}, {0x68, "Alt+"}};
    for (const auto& run : runs)
        if (scan >= run.First && scan < run.First + 10)
            return std::string(run.Prefix) + "F" + std::to_string(scan - run.First + 1);
    // Empty means the scan code is in none of the runs, and EventName goes on to the letters.
    return "";
}

// The fallback for codes without a name, as two hex digits: 200 gives "character C8h".
std::string Numbered(const char* what, unsigned code)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s %02Xh", what, code);
    return text;
}

} // namespace

// Gives text for every event, never an empty string.
std::string EventName(InputEvent e)
{
    if (e == 0)
        return "no key";
    for (const NamedEvent& n : NamedEvents)
        if (n.Event == e)
            return std::string(n.Name);
    uint8_t code = EventCode(e);
    if (!IsExtendedEvent(e)) {
        // Adding 64 undoes the masking in CtrlKey: code 5 becomes 69, "Ctrl+E".
        if (code < 32)
            return std::string("Ctrl+") + static_cast<char>(code + 64);
        // 127 is left out because it has no printable form, so it falls through to the hex form.
        if (code < 127)
            return std::string("'") + static_cast<char>(code) + "'";
        return Numbered("character", code);
    }
    std::string name = FunctionKeyName(code);
    if (!name.empty())
        return name;
    // The scan codes follow the keyboard's layout, not the alphabet, so the index gives the
    // letter: 2Dh is at index 23, "Alt+X".
    for (int i = 0; i < 26; ++i)
        if (Event::AltLetterScans[i] == code)
            return std::string("Alt+") + static_cast<char>('A' + i);
    return Numbered("key", code);
}

} // namespace qm
