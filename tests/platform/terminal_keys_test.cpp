// What terminals send, decoded into the PC's key entries and mouse reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_table.h"
#include "platform/terminal_keys.h"

namespace qm {
namespace {

// The tests push the bytes that terminals send into a KeyDecoder and take events out until it has
// no more. Expected keys come from the key table's own lookups, so what is tested is which key a
// sequence stands for, not the codes of that key. Decode uses a new decoder for each input and
// treats the input as complete. The mouse and Escape tests keep one decoder over several pushes,
// because what it remembers between them is the point.
KeyEntry Named(NamedKey key, uint8_t mods)
{
    KeyEntry e{};
    EXPECT_TRUE(NamedKeyEntry(key, mods, e));
    return e;
}
// The character is a code page 437 byte, not Unicode: the accented letter is 82h and the double
// line CDh. The lookup adds Shift where the character needs it, so a capital is asked for without
// a modifier.
KeyEntry Char(uint8_t ch, uint8_t mods)
{
    KeyEntry e{};
    EXPECT_TRUE(CharKeyEntry(ch, mods, e));
    return e;
}

std::vector<TerminalEvent> Decode(const std::string& bytes)
{
    KeyDecoder decoder("xterm-256color");
    decoder.Push(bytes.data(), bytes.size());
    std::vector<TerminalEvent> out;
    TerminalEvent e;
    // The second call, with true, says that no more bytes will come. It is made only while a
    // sequence is unfinished. For a lone 1Bh the first call gives nothing, more may follow, and
    // the second call gives Escape; after that both conditions fail and the loop ends.
    while (decoder.Next(e, false) || (decoder.MoreMayFollow() && decoder.Next(e, true)))
        out.push_back(e);
    return out;
}

TEST(TerminalKeys, SequencesOfEveryProtocolBecomePcKeys)
{
    // A modifier number is 1 plus the sum of Shift 1, Alt 2 and Ctrl 4, so 6 is Shift+Ctrl and 7
    // is Ctrl+Alt. CSI u puts the key code before it, modifyOtherKeys after it. Some plain bytes
    // could mean two keys, and the table fixes the choice: 0Ah is Ctrl+J, not Enter, and 08h is
    // Ctrl+Backspace, so Ctrl+H is known only from its CSI u form. Alt+9 is written as two strings
    // because the 9 would otherwise be read as part of the hex escape.
    struct Case {
        const char* what;
        std::string bytes;
        KeyEntry expected;
    } cases[] = {
        {"letter", "a", Char('a', 0)},
        {"capital", "A", Char('A', 0)},
        {"accented letter as UTF-8", "\xC3\xA9", Char(0x82, 0)},
        {"box line as UTF-8", "\xE2\x95\x90", Char(0xCD, 0)},
        {"Enter", "\r", Named(NamedKey::Enter, 0)},
        {"Shift+Enter, CSI u", "\x1b[13;2u", Named(NamedKey::Enter, ModShift)},
        {"Shift+Enter, modifyOtherKeys", "\x1b[27;2;13~", Named(NamedKey::Enter, ModShift)},
        {"Alt+Enter stands in for Shift+Enter", "\x1b\r", Named(NamedKey::Enter, ModShift)},
        {"Ctrl+Enter, CSI u", "\x1b[13;5u", Named(NamedKey::Enter, ModCtrl)},
        {"Ctrl+Enter, modifyOtherKeys", "\x1b[27;5;13~", Named(NamedKey::Enter, ModCtrl)},
        {"Ctrl+J, legacy", "\n", Char('j', ModCtrl)},
        {"Ctrl+J, CSI u", "\x1b[106;5u", Char('j', ModCtrl)},
        {"Ctrl+M, CSI u", "\x1b[109;5u", Char('m', ModCtrl)},
        {"Ctrl+M, modifyOtherKeys", "\x1b[27;5;109~", Char('m', ModCtrl)},
        {"Tab", "\t", Named(NamedKey::Tab, 0)},
        {"Shift+Tab", "\x1b[Z", Named(NamedKey::Tab, ModShift)},
        {"Shift+Tab, CSI u", "\x1b[9;2u", Named(NamedKey::Tab, ModShift)},
        {"Ctrl+Tab, CSI u", "\x1b[9;5u", Named(NamedKey::Tab, ModCtrl)},
        {"Ctrl+Tab, modifyOtherKeys", "\x1b[27;5;9~", Named(NamedKey::Tab, ModCtrl)},
        {"Backspace", "\x7f", Named(NamedKey::Backspace, 0)},
        {"Ctrl+Backspace, legacy", "\b", Named(NamedKey::Backspace, ModCtrl)},
        {"Ctrl+Backspace, CSI u", "\x1b[127;5u", Named(NamedKey::Backspace, ModCtrl)},
        {"Ctrl+Backspace, modifyOtherKeys", "\x1b[27;5;127~", Named(NamedKey::Backspace, ModCtrl)},
        {"Ctrl+H, CSI u", "\x1b[104;5u", Char('h', ModCtrl)},
        {"Alt+x", "\x1bx", Char('x', ModAlt)},
        {"Alt+x, CSI u", "\x1b[120;3u", Char('x', ModAlt)},
        {"Ctrl+Alt+h", "\x1b[104;7u", Char('h', ModCtrl | ModAlt)},
        {"Alt+9", "\x1b" "9", Char('9', ModAlt)},
        {"Alt+minus", "\x1b-", Char('-', ModAlt)},
        {"Ctrl+E", "\x05", Char('e', ModCtrl)},
        {"Ctrl+_", "\x1f", Char('_', ModCtrl)},
        {"Escape", "\x1b", Named(NamedKey::Escape, 0)},
        {"Up", "\x1b[A", Named(NamedKey::Up, 0)},
        {"Up, application mode", "\x1bOA", Named(NamedKey::Up, 0)},
        {"Shift+Up", "\x1b[1;2A", Named(NamedKey::Up, ModShift)},
        {"Ctrl+Left", "\x1b[1;5D", Named(NamedKey::Left, ModCtrl)},
        {"Shift+Ctrl+Right", "\x1b[1;6C", Named(NamedKey::Right, ModShift | ModCtrl)},
        {"Home", "\x1b[H", Named(NamedKey::Home, 0)},
        {"Home, VT", "\x1b[1~", Named(NamedKey::Home, 0)},
        {"Ctrl+Home", "\x1b[1;5H", Named(NamedKey::Home, ModCtrl)},
        {"End", "\x1b[F", Named(NamedKey::End, 0)},
        {"Ctrl+End", "\x1b[1;5F", Named(NamedKey::End, ModCtrl)},
        {"PgUp", "\x1b[5~", Named(NamedKey::PgUp, 0)},
        {"Ctrl+PgDn", "\x1b[6;5~", Named(NamedKey::PgDn, ModCtrl)},
        {"Insert", "\x1b[2~", Named(NamedKey::Insert, 0)},
        {"Shift+Insert", "\x1b[2;2~", Named(NamedKey::Insert, ModShift)},
        {"Shift+Delete", "\x1b[3;2~", Named(NamedKey::Delete, ModShift)},
        {"F1", "\x1bOP", Named(NamedKey::F1, 0)},
        {"Shift+F1", "\x1b[1;2P", Named(NamedKey::F1, ModShift)},
        {"Ctrl+F2", "\x1b[1;5Q", Named(NamedKey::F2, ModCtrl)},
        {"Alt+F2", "\x1b[1;3Q", Named(NamedKey::F2, ModAlt)},
        {"Alt+F3", "\x1b[1;3R", Named(NamedKey::F3, ModAlt)},
        {"Shift+F3", "\x1b[1;2R", Named(NamedKey::F3, ModShift)},
        {"Ctrl+F4", "\x1b[1;5S", Named(NamedKey::F4, ModCtrl)},
        {"F6", "\x1b[17~", Named(NamedKey::F6, 0)},
        {"Shift+F6", "\x1b[17;2~", Named(NamedKey::F6, ModShift)},
        {"Shift+F7", "\x1b[18;2~", Named(NamedKey::F7, ModShift)},
        {"Ctrl+F8", "\x1b[19;5~", Named(NamedKey::F8, ModCtrl)},
        {"Shift+F8", "\x1b[19;2~", Named(NamedKey::F8, ModShift)},
        {"F9", "\x1b[20~", Named(NamedKey::F9, 0)},
        {"Ctrl+F10", "\x1b[21;5~", Named(NamedKey::F10, ModCtrl)},
        {"Shift+F10", "\x1b[21;2~", Named(NamedKey::F10, ModShift)},
    };
    for (const Case& c : cases) {
        std::vector<TerminalEvent> events = Decode(c.bytes);
        // More than one event would mean that part of a sequence was taken for typed characters.
        ASSERT_EQ(events.size(), 1u) << c.what;
        EXPECT_EQ(events[0].What, TerminalEvent::Key) << c.what;
        EXPECT_EQ(events[0].Entry.Scan, c.expected.Scan) << c.what;
        EXPECT_EQ(events[0].Entry.Char, c.expected.Char) << c.what;
        EXPECT_EQ(events[0].Entry.Shift, c.expected.Shift) << c.what;
    }
}

// Such a character gives one event for all its bytes, three for the euro and four for the emoji,
// so a reader can tell that something was typed and refused.
TEST(TerminalKeys, CharactersWithoutAPcFormAreRefused)
{
    for (const char* bytes : {"\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xC4\x80"}) {  // euro, emoji, A-macron
        std::vector<TerminalEvent> events = Decode(bytes);
        ASSERT_EQ(events.size(), 1u) << bytes;
        EXPECT_EQ(events[0].What, TerminalEvent::Refused) << bytes;
    }
}

TEST(TerminalKeys, PastedTextIsTypedAndItsLineEndsAreEnter)
{
    // The marks around the paste give no events of their own, so six are left. The same byte 0Ah
    // is Enter between the marks and Ctrl+J after them.
    std::vector<TerminalEvent> events = Decode("\x1b[200~Hi\nyo\x1b[201~\n");
    std::vector<KeyEntry> expected = {Char('H', 0), Char('i', 0), Named(NamedKey::Enter, 0), Char('y', 0),
                                      Char('o', 0), Char('j', ModCtrl)};  // after the paste: Ctrl+J again
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // The character is enough to tell the two line ends apart: 0Dh for Enter, 0Ah for Ctrl+J.
        EXPECT_EQ(events[i].Entry.Char, expected[i].Char) << i;
        EXPECT_EQ(events[i].Entry.Shift, expected[i].Shift) << i;
    }
}

TEST(TerminalKeys, SgrMouseReportsFollowTheButtons)
{
    // A report holds button, column and row, and ends in M for a press or motion and m for a
    // release. Motion adds 32 to the button, so 32 is a drag with the left button and 35, 32 + 3,
    // is motion with none held. Columns and rows are sent from 1 and reported from 0. The right
    // button is sent as 2 and reported as bit value 2, the left as 0 and reported as 1.
    struct Step {
        const char* bytes;
        uint8_t col, row, buttons;
    } steps[] = {
        {"\x1b[<0;10;5M", 9, 4, 1},    // left press at column 10, row 5
        {"\x1b[<32;12;6M", 11, 5, 1},  // drag
        {"\x1b[<0;12;6m", 11, 5, 0},   // release
        {"\x1b[<2;1;1M", 0, 0, 2},     // right press in the top-left cell
        {"\x1b[<2;1;1m", 0, 0, 0},
        {"\x1b[<35;200;90M", 79, 24, 0},  // motion beyond the screen stays on its last cell
    };
    // One decoder serves all steps, which therefore follow each other like the movements of a real
    // mouse, each press ended by its release.
    KeyDecoder decoder("xterm-256color");
    for (const Step& s : steps) {
        decoder.Push(s.bytes, std::char_traits<char>::length(s.bytes));
        TerminalEvent e;
        // A complete report must come out at once, without being told that the input has ended.
        ASSERT_TRUE(decoder.Next(e, false)) << s.bytes;
        EXPECT_EQ(e.What, TerminalEvent::Mouse) << s.bytes;
        EXPECT_EQ(e.Column, s.col) << s.bytes;
        EXPECT_EQ(e.Row, s.row) << s.bytes;
        EXPECT_EQ(e.Buttons, s.buttons) << s.bytes;
    }
}

// The byte 1Bh is both the Escape key and the start of longer sequences. While more may come, Next
// gives no event and keeps the byte, and MoreMayFollow tells the caller to wait.
TEST(TerminalKeys, AnEscapeWaitsForWhatMayFollow)
{
    KeyDecoder decoder("xterm-256color");
    TerminalEvent e;
    decoder.Push("\x1b", 1);
    EXPECT_FALSE(decoder.Next(e, false));
    EXPECT_TRUE(decoder.MoreMayFollow());
    decoder.Push("[B", 2);  // the rest arrives: Down, not Escape
    // The kept byte and the two new ones make one sequence. Had the first been dropped, '[' and
    // 'B' would come out as typed characters.
    ASSERT_TRUE(decoder.Next(e, false));
    EXPECT_EQ(e.Entry.Scan, Named(NamedKey::Down, 0).Scan);
    EXPECT_EQ(e.Entry.Char, 0);
}

} // namespace
} // namespace qm

namespace qm {
namespace {

// All the bytes go in with a single Push before any event is taken, so the decoder has to hold the
// whole burst.
TEST(TerminalKeys, ALongBurstOfInputLosesNothing)
{
    std::string burst;
    // The letters repeat every 26, so a lost or doubled one puts those after it out of step. A
    // loss of exactly 26 would show only in the total.
    for (int i = 0; i < 3000; ++i)
        burst += static_cast<char>('a' + i % 26);
    burst += "\x1b[13;2u";  // and a sequence at the very end
    std::vector<TerminalEvent> events = Decode(burst);
    ASSERT_EQ(events.size(), 3001u);
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(events[i].Entry.Char, 'a' + i % 26) << i;
    // The last seven bytes must become one Shift+Enter, which gives 3000 + 1 events; a cut
    // sequence would change the count or the flags.
    EXPECT_EQ(events[3000].Entry.Shift, Named(NamedKey::Enter, ModShift).Shift);
}

} // namespace
} // namespace qm
