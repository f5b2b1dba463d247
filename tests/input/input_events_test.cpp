// Reading input events: the keyboard rules, the replay queue, block marking from keys, the mouse.
#include <gtest/gtest.h>

#include "console/screen_services.h"
#include "display/display.h"
#include "features/feature_calls.h"
#include "input/input_events.h"
#include "input/input_test_host.h"
#include "model/editor_state.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/text_strings.h"
#include "platform/video.h"
#include "pagination/element_linking.h"
#include "shell/reset_state.h"
#include "support/private_dir.h"

namespace qm {
namespace {

constexpr uint8_t Shift = LeftShiftFlag, Ctrl = CtrlFlag, Alt = AltFlag;

KeyEntry Ordinary(char c, uint8_t flags = 0) { return {0, static_cast<uint8_t>(c), flags}; }
KeyEntry Extended(uint8_t scan, uint8_t flags = 0) { return {scan, 0, flags}; }

class InputEvents : public ::testing::Test {
protected:
    InputTestHost host;
    void SetUp() override
    {
        ResetAllState();
        CurrentHost = &host;
        LayoutBottomRow = 25;
    }
    void TearDown() override { CurrentHost = nullptr; }
    // Reads the event of one key. What a key's routine queues for the dispatcher to read next
    // (Shift+Insert hands over to Ctrl+V) is dropped, so that the next call reads its own key.
    InputEvent Read(KeyEntry key, bool editing = true)
    {
        PushKey(key);
        EXPECT_TRUE(ReadInputEvent(editing, true));
        EventQueue[0] = 0;
        QueueActive = false;
        return CurrentEvent;
    }
    void UseMouse()
    {
        MouseDriverInstalled = true;
        MousePresent = ResetMouse();
        SetMouseRange();
    }
};

TEST_F(InputEvents, KeysBecomeEventsWithTheirModifiers)
{
    struct Case {
        KeyEntry key;
        InputEvent expected;
    } cases[] = {
        {Ordinary('a'), 0x6100},
        {Extended(0x3B), 0x3B01},                  // F1
        {Ordinary('\r'), Event::Enter},
        {Ordinary('\r', Shift), Event::ShiftEnter},
        {Ordinary('\r', Ctrl), Event::CtrlM},
        {Ordinary('\r', Shift | Ctrl), Event::ShiftEnter},
        {Ordinary('\n', Ctrl), 0x0A00},            // Ctrl+Enter
        {Ordinary('\t', Ctrl), Event::CtrlTab},
        {Ordinary('\b', Ctrl), Event::CtrlH},
        {Ordinary('\b'), Event::Backspace},
        {Ordinary('\x7F', Ctrl), Event::CtrlBackspace},
        {Ordinary('\x7F', Alt), 0x7F00},
        {Extended(0x23, Alt), 0x2301},             // Alt+H
        {Extended(0x23, Ctrl | Alt), Event::CtrlAltH},
        {Extended(0x16, Ctrl | Alt), 0},           // Ctrl+Alt+U is handled and leaves no event
        {Ordinary('1', Shift), Event::End},        // the keypad with Shift
        {Ordinary('2', Shift), Event::Down},
        {Ordinary('3', Shift), Event::PgDn},
        {Ordinary('4', Shift), Event::Left},
        {Ordinary('5', Shift), 0},
        {Ordinary('6', Shift), Event::Right},
        {Ordinary('7', Shift), Event::Home},
        {Ordinary('8', Shift), Event::Up},
        {Ordinary('9', Shift), Event::PgUp},
        {Ordinary('0', Shift), 0x3000},
        {Ordinary('5'), 0x3500},
    };
    for (const Case& c : cases) {
        ResetAllState();
        EXPECT_EQ(Read(c.key, false), c.expected) << std::hex << int(c.key.Scan) << ' ' << int(c.key.Char)
                                                  << ' ' << int(c.key.Shift);
    }
}

TEST_F(InputEvents, ReplayQueueComesBeforeTheKeyboard)
{
    for (int i = 0; i < 24; ++i)
        EventQueue[i] = MakeEvent(static_cast<uint8_t>('A' + i), false);
    QueueActive = true;
    PushKey(Ordinary('z'));
    for (int i = 0; i < 24; ++i) {
        ASSERT_TRUE(ReadInputEvent(true, true));
        EXPECT_EQ(CurrentEvent, MakeEvent(static_cast<uint8_t>('A' + i), false));
        EXPECT_EQ(EventQueue[24], 0);
    }
    ASSERT_TRUE(ReadInputEvent(true, true));
    EXPECT_EQ(CurrentEvent, MakeEvent('z', false));
    EXPECT_FALSE(QueueActive);
}

TEST_F(InputEvents, CtrlBreakDiscardsTheWaitingKeys)
{
    PushKey(Ordinary('a'));
    PushKey(Ordinary('b'));
    CurrentEvent = Event::CtrlBreak;
    EXPECT_FALSE(ReadInputEvent(true, true));
    EXPECT_EQ(CurrentEvent, 0);
    EXPECT_EQ(KeysWaiting(), 0);
}

TEST_F(InputEvents, ShiftAndCursorKeysMarkABlock)
{
    TextCopy(EditLine, "Hello world");
    CursorPos = 5;
    struct Case {
        KeyEntry key;
        bool blockBefore;
        bool blockAfter;
        bool forward;
    } cases[] = {
        {Extended(0x4D, Shift), false, true, true},    // Shift+Right begins marking forwards
        {Extended(0x4B, Shift), false, true, false},   // Shift+Left begins marking backwards
        {Ordinary('4', Shift), false, true, false},    // the keypad's Shift+Left
        {Extended(0x74, Shift | Ctrl), false, true, true},
        {Extended(0x4D, Shift), true, true, true},     // Shift keeps an active block
        {Extended(0x4D), true, false, true},           // a plain cursor key ends it
        {Extended(0x73, Ctrl), true, false, true},     // Ctrl+Left ends it too
        {Ordinary('x'), true, true, true},             // typing leaves it
    };
    for (const Case& c : cases) {
        BlockActive = false;
        if (c.blockBefore) {
            ToggleBlockMarking();
            BlockForward = true;
        }
        Read(c.key);
        EXPECT_EQ(BlockActive, c.blockAfter) << int(c.key.Scan) << ' ' << int(c.key.Char);
        if (c.blockAfter) {
            EXPECT_EQ(BlockForward, c.forward) << int(c.key.Scan);
            EXPECT_EQ(BlockAnchor, CurrentElement);
            EXPECT_EQ(BlockAnchorPos, 5);
        }
    }
}

TEST_F(InputEvents, ShiftInsertFlipsTypeoverOnlyWithoutABlock)
{
    Read(Extended(0x52, Shift));
    EXPECT_TRUE(TypeOver);
    EXPECT_EQ(CurrentEvent, Event::Insert);
    Read(Extended(0x52, Shift));
    EXPECT_FALSE(TypeOver);
    ToggleBlockMarking();
    Read(Extended(0x52, Shift));
    EXPECT_FALSE(TypeOver);
    EXPECT_TRUE(BlockActive);
    Read(Extended(0x52));  // plain Insert is the dispatcher's
    EXPECT_FALSE(TypeOver);
}

TEST_F(InputEvents, ShiftDeleteWritesTheBlockOnlyWhenOneIsMarked)
{
    test::PrivateDir dir("qm-input");
    WorkDirectory = PString<255>(dir.Path().string());
    std::string path = dir / "BLOCK.TXT";
    TextCopy(EditLine, "Hello world");

    EXPECT_EQ(Read(Extended(0x53, Shift)), Event::Delete);  // no block: the key stays, nothing written
    EXPECT_EQ(std::fopen(path.c_str(), "r"), nullptr);

    CursorPos = 0;
    ToggleBlockMarking();
    CursorPos = 5;
    EXPECT_EQ(Read(Extended(0x53, Shift)), 0);
    EXPECT_FALSE(BlockActive);
    EXPECT_EQ(BlockFileName, "BLOCK.TXT");
    std::FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char text[32] = {};
    EXPECT_GT(std::fread(text, 1, sizeof text - 1, f), 0u);
    std::fclose(f);
    EXPECT_STREQ(text, "Hello\n");
    EXPECT_STREQ(EditLine, "Hello world");  // writing the block leaves the script alone
}

TEST_F(InputEvents, EscapePressedReadsOneKey)
{
    struct Case {
        bool key;
        KeyEntry entry;
        bool escape;
    } cases[] = {{true, Ordinary('\x1B'), true}, {true, Ordinary('q'), false}, {false, {}, false},
                 {true, Extended(0x01, Alt), false}};
    for (const Case& c : cases) {
        ResetAllState();
        if (c.key)
            PushKey(c.entry);
        EXPECT_EQ(EscapePressed(), c.escape);
        EXPECT_EQ(KeysWaiting(), 0);
    }
}

TEST_F(InputEvents, AnyInputCountsKeysClicksAndLongMoves)
{
    UseMouse();
    SetMousePosition(41, 11);
    struct Case {
        bool key;
        uint8_t col, row, buttons;
        bool countMoves;
        bool expected;
    } cases[] = {
        {true, 40, 10, 0, false, true},     // a key, discarded
        {false, 40, 10, 0, true, false},    // nothing
        {false, 45, 15, 0, true, false},    // a small move never counts
        {false, 51, 10, 0, true, true},     // more than 10 columns counts when asked
        {false, 40, 21, 0, false, false},   // ... and not otherwise
        {false, 40, 10, 2, false, true},    // a button
    };
    for (const Case& c : cases) {
        SetMousePosition(41, 11);
        MouseAt(c.col, c.row, c.buttons);
        host.AtWaitingPoll.push_back([c] { MouseAt(c.col, c.row, 0); });  // a held button is let go
        if (c.key)
            PushKey(Ordinary('k'));
        EXPECT_EQ(AnyInput(c.countMoves), c.expected) << int(c.col) << "," << int(c.row) << " buttons " << int(c.buttons) << " key " << c.key;
        EXPECT_EQ(KeysWaiting(), 0);
        host.AtWaitingPoll.clear();
        MouseAt(c.col, c.row, 0);
        PollMouse(false);
    }
}

TEST_F(InputEvents, AHeldLeftButtonIsHeldForACalibratedWhileUnlessMarking)
{
    UseMouse();
    DelayCalibration = 300;  // a hold of 300 / 30 = 10 status reads
    MouseAt(20, 10, 1);
    EXPECT_EQ(PollMouse(true), 1);
    EXPECT_EQ(host.Polls, 10);  // every status read asks the host for news
    EXPECT_EQ(host.WaitingPolls, 0);
    EXPECT_TRUE(ButtonDown);

    // While a block is marked the hold lasts until the button is released.
    ResetAllState();
    UseMouse();
    DelayCalibration = 300;
    host.Polls = 0;
    ToggleBlockMarking();
    ShiftHeld = true;  // a Shift+click does not end the block
    MouseAt(20, 10, 1);
    for (int i = 0; i < 40; ++i)
        host.AtWaitingPoll.push_back([] {});
    host.AtWaitingPoll.push_back([] { MouseAt(20, 10, 0); });
    PollMouse(true);
    EXPECT_EQ(host.WaitingPolls, 41);
    EXPECT_FALSE(ButtonDown);
}

TEST_F(InputEvents, ClicksOnTheEdgeRowsScroll)
{
    UseMouse();
    TextCopy(EditLine, "One");
    InsertElementAfter();
    TextCopy(EditLine, "Two");
    struct Case {
        uint8_t row;
        bool atEnd;  // the cursor on the first element's start (top) or the last element's end
        InputEvent expected;
    } cases[] = {{24, true, Event::Right}, {24, false, Event::Down}, {0, true, Event::Left}, {0, false, Event::Up}};
    for (const Case& c : cases) {
        CommitEditLine();
        CurrentElement = (c.row == 0) == c.atEnd ? FirstElement : LastElement;
        LoadEditLine();
        CursorLine = 1;
        CurrentElement->LineCount = 1;
        MouseAt(79, c.row, 1);
        EXPECT_TRUE(ReadInputEvent(true, true));
        EXPECT_EQ(CurrentEvent, c.expected) << int(c.row) << ' ' << c.atEnd;
        EXPECT_EQ(MouseButtonState, 0);
        MouseAt(79, c.row, 0);
        PollMouse(false);
        PointerOnTopRow = false;
    }
}

TEST_F(InputEvents, ClicksInTheTextAndOnTheTopRow)
{
    UseMouse();
    struct Case {
        uint8_t col, row, buttons;
        uint8_t state;
    } cases[] = {{30, 10, 1, 1}, {30, 10, 2, 2}, {30, 10, 3, 2}, {30, 0, 1, 1}, {30, 10, 0, 0}};
    for (const Case& c : cases) {
        PointerOnTopRow = false;
        MouseAt(c.col, c.row, c.buttons);
        host.AtWaitingPoll.push_back([c] { MouseAt(c.col, c.row, 0); });  // the button is let go
        EXPECT_EQ(ReadInputEvent(true, false), c.state != 0);
        EXPECT_EQ(MouseButtonState, c.state) << int(c.col) << ',' << int(c.row) << ' ' << int(c.buttons);
        EXPECT_FALSE(ButtonDown);
        EXPECT_EQ(PointerOnTopRow, c.row == 0);
    }
}

TEST_F(InputEvents, AFreshClickInTheTextEndsMarking)
{
    UseMouse();
    ToggleBlockMarking();
    MouseAt(30, 10, 1);
    host.AtWaitingPoll.push_back([] { MouseAt(30, 10, 0); });
    EXPECT_TRUE(ReadInputEvent(true, false));
    EXPECT_FALSE(BlockActive);
    EXPECT_TRUE(BlockToggledByClick);
    EXPECT_EQ(MouseButtonState, 1);
}

// Letting the button go where the marking began ends it; the status line stops showing the block
// before the release is acted on.
TEST_F(InputEvents, AReleaseWhereMarkingBeganEndsItAndTheStatusLineAtOnce)
{
    UseMouse();
    ToggleBlockMarking();
    DrawStatusLines();
    ASSERT_NE(ScreenRowText(1).find("Block On"), std::string::npos);
    MouseAt(30, 10, 0);
    ButtonDown = true;  // pressed at the block's anchor by the last poll
    PointerOnTopRow = false;
    PollMouse(false);
    EXPECT_FALSE(BlockActive);
    EXPECT_EQ(ScreenRowText(1).find("Block On"), std::string::npos) << ScreenRowText(1);
}

} // namespace
} // namespace qm
