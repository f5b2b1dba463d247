// Terminal input to PC keys, through libtermkey and the one key table.
#include "platform/terminal_keys.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <termkey.h>

#include "platform/cp437.h"
#include "platform/key_table.h"
#include "platform/video.h"

namespace qm {

// With TERM=xterm* the terminfo strings for the mouse and for F13 and above would make libtermkey
// misread SGR mouse reports and Shift+F1..F4; the built-in CSI decoding reads them right.
static const char* TerminfoStringFilter(const char* name, const char* value, void*)
{
    if (std::strcmp(name, "key_mouse") == 0)
        return nullptr;
    if (std::strncmp(name, "key_f", 5) == 0 && std::atoi(name + 5) >= 13)
        return nullptr;
    return value;
}

KeyDecoder::KeyDecoder(const char* term)
{
    tk = termkey_new_abstract(term ? term : "", TERMKEY_FLAG_UTF8 | TERMKEY_FLAG_CTRLC | TERMKEY_FLAG_NOSTART);
    if (!tk)
        return;
    termkey_hook_terminfo_getstr(tk, TerminfoStringFilter, nullptr);
    termkey_start(tk);
    termkey_set_canonflags(tk, termkey_get_canonflags(tk) | TERMKEY_CANON_DELBS);
    termkey_set_buffer_size(tk, 16384);
}

KeyDecoder::~KeyDecoder()
{
    if (tk)
        termkey_destroy(tk);
}

void KeyDecoder::SetWaitTime(int ms)
{
    if (tk)
        termkey_set_waittime(tk, ms);
}

void KeyDecoder::Push(const char* bytes, size_t count)
{
    if (!tk)
        return;
    // A terminal's Ctrl+Backspace is the byte 08h (its Backspace is 7Fh); the PC has them the
    // other way round, so the byte is handed on as the key it stands for.
    static const char ctrlBackspace[] = "\x1b[127;5u";
    std::string in;
    for (size_t i = 0; i < count; ++i) {
        if (bytes[i] == '\b')
            in += ctrlBackspace;
        else
            in += bytes[i];
    }
    waiting += in;
    FeedWaitingBytes();
}

// libtermkey holds a bounded buffer: bytes it has no room for wait here until keys are taken.
void KeyDecoder::FeedWaitingBytes()
{
    if (waiting.empty())
        return;
    size_t taken = termkey_push_bytes(tk, waiting.data(), waiting.size());
    waiting.erase(0, taken);
}

static uint8_t ModsOf(int termkeyMods)
{
    uint8_t mods = 0;
    if (termkeyMods & TERMKEY_KEYMOD_SHIFT)
        mods |= ModShift;
    if (termkeyMods & TERMKEY_KEYMOD_CTRL)
        mods |= ModCtrl;
    if (termkeyMods & TERMKEY_KEYMOD_ALT)
        mods |= ModAlt;
    return mods;
}

static NamedKey NamedKeyOfSym(TermKeySym sym)
{
    switch (sym) {
    case TERMKEY_SYM_ENTER: case TERMKEY_SYM_KPENTER: return NamedKey::Enter;
    case TERMKEY_SYM_TAB: return NamedKey::Tab;
    case TERMKEY_SYM_ESCAPE: return NamedKey::Escape;
    case TERMKEY_SYM_BACKSPACE: case TERMKEY_SYM_DEL: return NamedKey::Backspace;
    case TERMKEY_SYM_SPACE: return NamedKey::Space;
    case TERMKEY_SYM_INSERT: case TERMKEY_SYM_KP0: return NamedKey::Insert;
    case TERMKEY_SYM_DELETE: case TERMKEY_SYM_KPPERIOD: return NamedKey::Delete;
    case TERMKEY_SYM_HOME: case TERMKEY_SYM_FIND: case TERMKEY_SYM_KP7: return NamedKey::Home;
    case TERMKEY_SYM_END: case TERMKEY_SYM_SELECT: case TERMKEY_SYM_KP1: return NamedKey::End;
    case TERMKEY_SYM_PAGEUP: case TERMKEY_SYM_KP9: return NamedKey::PgUp;
    case TERMKEY_SYM_PAGEDOWN: case TERMKEY_SYM_KP3: return NamedKey::PgDn;
    case TERMKEY_SYM_UP: case TERMKEY_SYM_KP8: return NamedKey::Up;
    case TERMKEY_SYM_DOWN: case TERMKEY_SYM_KP2: return NamedKey::Down;
    case TERMKEY_SYM_LEFT: case TERMKEY_SYM_KP4: return NamedKey::Left;
    case TERMKEY_SYM_RIGHT: case TERMKEY_SYM_KP6: return NamedKey::Right;
    default: return NamedKey::None;
    }
}

// The PC key for one decoded terminal key; false when the PC has no such key.
static bool EntryOfKey(const TermKeyKey& key, bool pasting, KeyEntry& entry)
{
    uint8_t mods = pasting ? 0 : ModsOf(key.modifiers);
    switch (key.type) {
    case TERMKEY_TYPE_UNICODE: {
        char32_t cp = static_cast<char32_t>(key.code.codepoint);
        if (pasting && cp == 'j' && (key.modifiers & TERMKEY_KEYMOD_CTRL))
            return NamedKeyEntry(NamedKey::Enter, 0, entry);  // a pasted line end
        if ((mods & (ModCtrl | ModAlt)) && cp >= 'A' && cp <= 'Z')
            cp = cp - 'A' + 'a';  // Ctrl and Alt name the key, whatever the case
        int ch = UnicodeToCp437(cp);
        if (ch < 0)
            return false;
        return CharKeyEntry(static_cast<uint8_t>(ch), mods, entry);
    }
    case TERMKEY_TYPE_FUNCTION:
        if (key.code.number < 1 || key.code.number > 12)
            return false;
        return NamedKeyEntry(static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + key.code.number - 1), mods, entry);
    case TERMKEY_TYPE_KEYSYM: {
        NamedKey named = NamedKeyOfSym(key.code.sym);
        if (named == NamedKey::None)
            return false;
        // Alt+Enter stands in for Shift+Enter where the terminal cannot tell Shift+Enter apart.
        if (named == NamedKey::Enter && mods == ModAlt)
            mods = ModShift;
        return NamedKeyEntry(named, mods, entry);
    }
    default:
        return false;
    }
}

// Bracketed paste: CSI 200~ opens it and CSI 201~ closes it. True when key was one of them.
static bool PasteBracket(TermKey* tk, const TermKeyKey& key, bool& pasting)
{
    long args[4];
    size_t nargs = 4;
    unsigned long cmd;
    if (termkey_interpret_csi(tk, &key, args, &nargs, &cmd) != TERMKEY_RES_KEY || cmd != '~' || nargs < 1)
        return false;
    if (args[0] != 200 && args[0] != 201)
        return false;
    pasting = args[0] == 200;
    return true;
}

static uint8_t ClampCell(int oneBased, int cells)
{
    return static_cast<uint8_t>(oneBased < 1 ? 0 : oneBased > cells ? cells - 1 : oneBased - 1);
}

bool KeyDecoder::Next(TerminalEvent& event, bool force)
{
    event = TerminalEvent{};
    incomplete = false;
    if (!tk)
        return false;
    for (;;) {
        TermKeyKey key;
        TermKeyResult r = force ? termkey_getkey_force(tk, &key) : termkey_getkey(tk, &key);
        if ((r == TERMKEY_RES_AGAIN || r == TERMKEY_RES_NONE) && !waiting.empty()) {
            FeedWaitingBytes();
            continue;
        }
        if (r == TERMKEY_RES_AGAIN) {
            incomplete = true;
            return false;
        }
        if (r != TERMKEY_RES_KEY)
            return false;
        if (key.type == TERMKEY_TYPE_UNKNOWN_CSI && PasteBracket(tk, key, pasting))
            continue;
        if (key.type == TERMKEY_TYPE_MOUSE) {
            TermKeyMouseEvent what;
            int button, line, col;
            termkey_interpret_mouse(tk, &key, &what, &button, &line, &col);
            uint8_t bit = button == 1 ? 1 : button == 3 ? 2 : 0;
            if (what == TERMKEY_MOUSE_PRESS && (button == 4 || button == 5)) {
                // The wheel scrolls as the cursor keys do.
                NamedKeyEntry(button == 4 ? NamedKey::Up : NamedKey::Down, 0, event.Entry);
                event.What = TerminalEvent::Key;
                return true;
            }
            if (what == TERMKEY_MOUSE_PRESS)
                mouseButtons |= bit;
            else if (what == TERMKEY_MOUSE_RELEASE)
                mouseButtons &= static_cast<uint8_t>(~(bit ? bit : 3));
            event.What = TerminalEvent::Mouse;
            event.Column = ClampCell(col, ScreenColumns);
            event.Row = ClampCell(line, ScreenRows);
            event.Buttons = mouseButtons;
            return true;
        }
        if (key.type != TERMKEY_TYPE_UNICODE && key.type != TERMKEY_TYPE_FUNCTION && key.type != TERMKEY_TYPE_KEYSYM)
            continue;  // reports the editor did not ask for
        event.What = EntryOfKey(key, pasting, event.Entry) ? TerminalEvent::Key : TerminalEvent::Refused;
        return true;
    }
}

} // namespace qm
