// The path prompt: typing, correcting and accepting or cancelling a path.
#include <gtest/gtest.h>

#include "files/path_prompt.h"
#include "platform/scripted_host.h"
#include "shell/reset_state.h"
#include "support/scenario.h"

namespace qm {
namespace {

TEST(PathPrompt, TypedPathsAreAcceptedOrCancelled)
{
    struct Case {
        const char* keys;
        const char* start;  // the path the prompt starts with
        bool accepted;
        const char* after;  // the path afterwards (unchanged when not accepted)
    } cases[] = {
        {"drafts/night.scr<Enter>", "", true, "drafts/night.scr"},
        {"<BS><BS><BS>txt<Enter>", "night.scr", true, "night.txt"},
        {"caf\xC3\xA9.scr<Enter>", "", true, "caf\xC3\xA9.scr"},
        {"x.scr<Esc>", "old.scr", false, "old.scr"},
        {"<BS><BS><Enter>", "ab", false, "ab"},
        {"<F1><Up>a<Enter>", "", true, "a"},
    };
    for (const auto& c : cases) {
        ResetAllState();
        ScriptedHost host(test::Keys(c.keys));
        std::string path = c.start;
        EXPECT_EQ(AskPath("Open", path), c.accepted) << c.keys;
        EXPECT_EQ(path, c.after) << c.keys;
    }
}

} // namespace
} // namespace qm
