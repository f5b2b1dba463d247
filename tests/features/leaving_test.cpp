// Leaving the script: a request to end the program keeps unsaved changes only when the writer
// says so, and is withdrawn when the writer wants to stay.
#include <gtest/gtest.h>

#include <filesystem>

#include "features/feature_calls.h"
#include "files/document.h"
#include "model/program_state.h"
#include "platform/file_store.h"
#include "platform/scripted_host.h"
#include "shell/reset_state.h"
#include "support/private_dir.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm {
namespace {

using test::BuildScript;
using test::ElementFields;
using test::ScriptElements;

namespace fs = std::filesystem;

TEST(Leaving, UnsavedChangesAreSettledBeforeTheProgramEnds)
{
    struct Case {
        const char* name;
        int16_t request;
        bool changed;
        const char* answers;  // to "Save the changes?" and then "Leave without saving?"
        int16_t after;
        bool saved;
    } cases[] = {
        {"nothing to save", 100, false, "", 100, false},
        {"a new cycle is no leaving", 1000, true, "", 1000, false},
        {"a withdrawn request stays withdrawn", 19, true, "", 19, false},
        {"save and leave", 100, true, "y", 100, true},
        {"leave without saving", 100, true, "ny", 100, false},
        {"stay", 100, true, "nn", 19, false},
        {"any other request asks the same", 7, true, "nn", 19, false},
    };
    for (const Case& c : cases) {
        ResetAllState();
        test::PrivateDir scratch{"qm-leaving"};
        const fs::path& dir = scratch.Path();
        fs::path file = dir / "night.scr";
        BuildScript({{Type::Action, 10, 70, 11, 0, 18, "Saved text."}});
        ASSERT_TRUE(SaveScriptAs(file.c_str()));
        if (c.changed)
            TextCopy(EditLine, "Changed text.");
        ScriptedHost host(test::Keys(c.answers));
        ControlCode = c.request;
        ResolveControlCode();
        EXPECT_EQ(ControlCode, c.after) << c.name;
        std::string onDisk;
        ReadWholeFile(file.c_str(), onDisk);
        EXPECT_EQ(onDisk.find("Changed text.") != std::string::npos, c.saved) << c.name;
        EXPECT_EQ(ScriptChanged(), c.changed && !c.saved) << c.name;
    }
}

} // namespace
} // namespace qm
