// The spelling check in a real terminal (tmux) with the installed en_US dictionary: Ctrl-L Enter
// stops at a typo with the right word offered, Escape goes to the menu bar and back to the word,
// Enter takes the suggestion, and "Add to dictionary" lands in the writer's words file.
#include <gtest/gtest.h>

#include <string>

#include "e2e/tmux_pane.h"

namespace qm::e2e {
namespace {

TEST(SpellingInATerminal, CheckReplaceAndAddAWord)
{
    if (!TmuxPane::Available())
        GTEST_SKIP() << "tmux is not installed";
    TmuxPane pane;
    const std::string data = (pane.Dir / "data").string();
    pane.Start("XDG_DATA_HOME=" + data + " exec " + QM_BINARY);
    ASSERT_TRUE(pane.PaneShows("Pg:1 of 1")) << pane.Pane();
    pane.Type("Zebadiah wlaks home.");
    ASSERT_TRUE(pane.PaneShows("Zebadiah wlaks home.")) << pane.Pane();
    pane.Bytes("\x0c");  // Ctrl-L
    ASSERT_TRUE(pane.PaneShows("Check the whole script")) << pane.Pane();
    pane.Bytes("\r");
    ASSERT_TRUE(pane.PaneShows("Not in the dictionary: Zebadiah")) << pane.Pane();
    pane.Type("a");  // Add to dictionary
    ASSERT_TRUE(pane.PaneShows("Not in the dictionary: wlaks")) << pane.Pane();
    EXPECT_TRUE(pane.PaneShows("walks")) << pane.Pane();
    pane.Bytes("\x1b");
    ASSERT_TRUE(pane.PaneShows("File   Edit   Goto")) << pane.Pane();
    pane.Bytes("\x1b");
    ASSERT_TRUE(pane.PaneShows("Spelling: wlaks")) << pane.Pane();
    pane.Bytes("\r");
    ASSERT_TRUE(pane.PaneShows("Spelling checked: 3 words, 1 changed.")) << pane.Pane();
    EXPECT_TRUE(pane.PaneShows("Zebadiah walks home.")) << pane.Pane();
    EXPECT_EQ(ReadFile(data + "/quillmark/words"), "Zebadiah\n");
}

} // namespace
} // namespace qm::e2e
