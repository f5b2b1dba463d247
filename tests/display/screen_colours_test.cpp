// The colours of the script window: styles, the marked block, and the monochrome fallback.
#include "display_fixture.h"

namespace qm::test {
namespace {

class ScreenColoursTest : public DisplayTest {
protected:
    static uint8_t Attr(uint8_t fg, uint8_t bg) { return static_cast<uint8_t>((bg & 7) << 4 | fg); }
    static uint8_t Normal() { return Attr(ScreenColours.TextFg, ScreenColours.TextBg); }
    static uint8_t Block() { return Attr(ScreenColours.FrameFg, ScreenColours.FrameBg); }
    // Each character of the element drawn from window row `row` at the Action margin is in the
    // block exactly when its index lies in [from, to).
    static void ExpectBlock(int row, const std::string& text, size_t from, size_t to)
    {
        for (size_t i = 0; i < text.size(); ++i) {
            bool in = i >= from && i < to;
            EXPECT_EQ(AttrAt(10 + int(i), row + 1), in ? Block() : Normal()) << "row " << row << " index " << i;
        }
    }
};

TEST_F(ScreenColoursTest, EachStyleHasItsColour)
{
    const ColourScheme& c = ScreenColours;
    struct Case {
        std::string text;  // the character after "a" shows the style
        uint8_t attr;
    } cases[] = {
        {"a\xF3" "b", Attr(c.StyleBFg, c.TextBg)},
        {"a\xF4" "b", Attr(c.StyleUFg, c.TextBg)},
        {"a\xF7" "b", Attr(c.StyleYFg, c.TextBg)},
        {"a\xF3\xF4" "b", Attr(c.StyleBUFg, c.TextBg)},
        {"a\xF4\xF7" "b", Attr(c.StyleBUFg, c.TextBg)},
        {"a\xF3\xF7" "b", Attr(c.StyleBYFg, c.TextBg)},
        {"a\xF3\xF4\xF7" "b", Attr(c.StyleBUYFg, c.TextBg)},
        {"a\xF3\xF2" "b", Normal()},
    };
    for (const Case& k : cases) {
        Build({{gSettings.ActionFormat, k.text + "c"}});
        Redraw();
        EXPECT_EQ(WindowRow(1), std::string(9, ' ') + "abc");
        EXPECT_EQ(AttrAt(10, 2), Normal());
        EXPECT_EQ(AttrAt(11, 2), k.attr) << k.text;
    }
}

TEST_F(ScreenColoursTest, MonochromeUsesGreyWhiteAndBlack)
{
    gSettings.Monochrome = true;
    ApplyColourScheme();
    Build({{gSettings.ActionFormat, "a\xF3" "b\xF2\xF4" "c"}});
    Redraw();
    EXPECT_EQ(AttrAt(10, 2), 0x07);
    EXPECT_EQ(AttrAt(11, 2), 0x0F) << "highlight";
    EXPECT_EQ(AttrAt(12, 2), 0x70) << "reverse";
}

TEST_F(ScreenColoursTest, ForwardAndBackwardBlocksCoverTheSameText)
{
    const std::string a = "first element text", b = "middle", c = "last text";
    for (bool forward : {true, false}) {
        Build({{gSettings.ActionFormat, a}, {gSettings.ActionFormat, b}, {gSettings.ActionFormat, c}}, forward ? 2 : 0);
        BlockActive = true;
        BlockForward = forward;
        // Forward: marked from index 6 of the first element to the cursor at index 4 of the last.
        // Backward: from the cursor at index 6 of the first to the anchor at index 4 of the last.
        BlockAnchor = forward ? elements[0] : elements[2];
        BlockAnchorPos = forward ? 6 : 4;
        CursorPos = forward ? 4 : 6;
        BlockLimitPos = forward ? 0 : BeyondAnyElement;
        ElementTopRow = forward ? 5 : 1;
        Redraw();
        ExpectBlock(1, a, 6, a.size());
        ExpectBlock(3, b, 0, b.size());
        ExpectBlock(5, c, 0, 4);
        EXPECT_TRUE(BlockActive);
        EXPECT_EQ(CursorPos, forward ? 4 : 6);
    }
}

TEST_F(ScreenColoursTest, StatusLinesUseTheFrameColours)
{
    Build({{gSettings.ActionFormat, "text"}});
    BlockActive = true;
    BlockForward = true;
    DrawStatusLines();
    const ColourScheme& c = ScreenColours;
    EXPECT_EQ(AttrAt(3, 1), Attr(c.TitleFg, c.FrameBg)) << "the type name";
    EXPECT_EQ(AttrAt(55, 1), Attr(c.FrameFg, c.FrameBg)) << "the memory label";
    EXPECT_EQ(AttrAt(80, 1), Attr(c.TitleFg, c.FrameBg)) << "the arrow";
    std::string top = Row(1);
    size_t block = top.find("Block On");
    ASSERT_NE(block, std::string::npos);
    EXPECT_EQ(AttrAt(int(block) + 1, 1), Attr(c.TitleFg, c.FrameBg) | 0x80) << "blinking";
}

} // namespace
} // namespace qm::test
