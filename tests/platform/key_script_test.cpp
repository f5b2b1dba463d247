// The key script notation and its refusals.
#include <gtest/gtest.h>

#include "platform/key_script.h"

namespace qm {
namespace {

// The tests give script text to the parser and compare the steps, or the position of the error,
// with tables. Scripts that must be accepted go through Parse, which reports a refusal with the
// parser's message but still returns, so callers check the number of steps before they index any.
// The refusal test calls ParseKeyScript itself, because it needs both the error and the script as
// the failed call leaves them.
KeyScript Parse(std::string_view text)
{
    KeyScript script;
    KeyScriptError error;
    EXPECT_TRUE(ParseKeyScript(text, script, error)) << text << ": " << error.Message;
    return script;
}

TEST(KeyScript, CharactersAndNamedKeys)
{
    // The order of modifiers makes no difference, and a capital letter after Ctrl adds no Shift:
    // both spellings of Ctrl+S give 13h. A character typed with Shift, such as '<', brings the
    // Shift flag without being asked. The accented letter is two bytes of UTF-8 but one step, and
    // has no scan code.
    struct Case {
        const char* text;
        uint8_t scan, ch, flags;
    } cases[] = {
        {"a", 0x1E, 'a', 0},
        {"<lt>", 0x33, '<', LeftShiftFlag},
        {">", 0x34, '>', LeftShiftFlag},
        {"<Enter>", 0x1C, 0x0D, 0},
        {"<S-Enter>", 0x1C, 0x0D, LeftShiftFlag},
        {"<C-Enter>", 0x1C, 0x0A, CtrlFlag},
        {"<C-Tab>", 0x0F, 0x09, CtrlFlag},
        {"<C-BS>", 0x0E, 0x7F, CtrlFlag},
        {"<C-A-h>", 0x23, 0, CtrlFlag | AltFlag},
        {"<A-C-h>", 0x23, 0, CtrlFlag | AltFlag},
        {"<C-s>", 0x1F, 0x13, CtrlFlag},
        {"<C-S>", 0x1F, 0x13, CtrlFlag},
        {"<A-x>", 0x2D, 0, AltFlag},
        {"<A-->", 0x82, 0, AltFlag},
        {"<A-=>", 0x83, 0, AltFlag},
        {"<S-F10>", 0x5D, 0, LeftShiftFlag},
        {"<C-Left>", 0x73, 0, CtrlFlag},
        {"<Space>", 0x39, ' ', 0},
        {"\xC3\xA9", 0, 0x82, 0},  // é is code page 437 byte 82h
    };
    for (const Case& c : cases) {
        KeyScript s = Parse(c.text);
        ASSERT_EQ(s.Steps.size(), 1u) << c.text;
        EXPECT_EQ(s.Steps[0].What, ScriptStep::Key) << c.text;
        EXPECT_EQ(s.Steps[0].Entry.Scan, c.scan) << c.text;
        EXPECT_EQ(s.Steps[0].Entry.Char, c.ch) << c.text;
        EXPECT_EQ(s.Steps[0].Entry.Shift, c.flags) << c.text;
    }
}

// A '>' after a bracket: the key of modifiers that have none yet, else a typed character.
TEST(KeyScript, AClosingBracketAfterAKeyIsTyped)
{
    // In <A->> the modifier has no key yet, so the first '>' is the key and the second closes the
    // bracket: one step. In <A-->> the '-' is already the key, so the first '>' closes and the
    // second is typed: two steps.
    struct Case {
        const char* text;
        size_t steps;
        uint8_t lastFlags;  // the shift flags of the last step: a typed '>' has Shift alone
    } cases[] = {
        {"<A->>", 1, AltFlag | LeftShiftFlag},  // Alt with '>'
        {"<A-->>", 2, LeftShiftFlag},           // Alt with '-', then '>'
        {"<A-=>>", 2, LeftShiftFlag},
        {"<Enter>>", 2, LeftShiftFlag},
        {"<C-A->>", 1, CtrlFlag | AltFlag | LeftShiftFlag},
    };
    for (const Case& c : cases) {
        KeyScript s = Parse(c.text);
        ASSERT_EQ(s.Steps.size(), c.steps) << c.text;
        EXPECT_EQ(s.Steps.back().Entry.Shift, c.lastFlags) << c.text;
    }
}

TEST(KeyScript, TimingClicksAndLineBreaks)
{
    KeyScript s = Parse("a\r\n<Pause><Pause:2.5><Pace:0>\n<Click:80,1><RClick:1,25><Break>b");
    // The line breaks make no steps: two characters, two pauses, a pace, two clicks and a break
    // come to eight.
    ASSERT_EQ(s.Steps.size(), 8u);
    EXPECT_EQ(s.Steps[1].What, ScriptStep::Pause);
    // A pause is written in seconds and kept in milliseconds: none given means 1000, and 2.5
    // becomes 2500. A pace is written in milliseconds already.
    EXPECT_EQ(s.Steps[1].Ms, 1000u);
    EXPECT_EQ(s.Steps[2].Ms, 2500u);
    EXPECT_EQ(s.Steps[3].What, ScriptStep::Pace);
    EXPECT_EQ(s.Steps[3].Ms, 0u);
    EXPECT_EQ(s.Steps[4].What, ScriptStep::Click);
    // Scripts count columns and rows from 1, steps from 0, so 80,1 becomes 79,0. Buttons holds 1
    // for a left click and 2 for a right one.
    EXPECT_EQ(s.Steps[4].Column, 79);
    EXPECT_EQ(s.Steps[4].Row, 0);
    EXPECT_EQ(s.Steps[4].Buttons, 1);
    EXPECT_EQ(s.Steps[5].Buttons, 2);
    EXPECT_EQ(s.Steps[5].Row, 24);
    EXPECT_EQ(s.Steps[6].What, ScriptStep::Break);
    EXPECT_EQ(s.Steps[7].Entry.Char, 'b');
}

TEST(KeyScript, MalformedScriptsAreRefusedWithTheirPosition)
{
    // An error inside a bracket is placed at its '<', and a bracket must close on its own line.
    // Columns count characters, not bytes: in the euro case the two-byte letter before it fills
    // column 1, so the error is in column 2.
    struct Case {
        const char* text;
        int line, column;
        const char* says;
    } cases[] = {
        {"abc<Foo>", 1, 4, "unknown key <Foo>"},
        {"ab\ncd<Enter", 2, 3, "without a closing"},
        {"ab<Enter\n>", 1, 3, "without a closing"},
        {"<>", 1, 1, "empty key name"},
        {"x<Q-a>", 1, 2, "modifiers are"},
        {"<C-.>", 1, 1, "has no key"},
        {"<Pause:x>", 1, 1, "must be a number"},
        {"<Pause:-1>", 1, 1, "must be a number"},
        {"<Pace>", 1, 1, "needs milliseconds"},
        {"<Click:0,5>", 1, 1, "columns 1 to 80"},
        {"<Click:81,5>", 1, 1, "columns 1 to 80"},
        {"<Click:5>", 1, 1, "column,row"},
        {"\xC3\xA9\xE2\x82\xACz", 1, 2, "does not have"},  // the euro sign is not in code page 437
        {"a\tb", 1, 2, "control character"},
        {"ab\xFF", 1, 3, "not UTF-8"},
    };
    for (const Case& c : cases) {
        KeyScript script;
        // One step is put in beforehand, so that a script emptied or partly filled by a refused
        // parse would show in the count.
        script.Steps.push_back(ScriptStep{});
        KeyScriptError error;
        EXPECT_FALSE(ParseKeyScript(c.text, script, error)) << c.text;
        EXPECT_EQ(error.Line, c.line) << c.text;
        EXPECT_EQ(error.Column, c.column) << c.text;
        EXPECT_NE(error.Message.find(c.says), std::string::npos) << c.text << ": " << error.Message;
        EXPECT_EQ(script.Steps.size(), 1u) << "a refused script leaves the old one: " << c.text;
    }
}

} // namespace
} // namespace qm
