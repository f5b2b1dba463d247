// The timed save through the clock: while the writer pauses, a changed script goes to its own
// file after the save interval, and never over a file someone else changed meanwhile.
#include <gtest/gtest.h>

#include <filesystem>

#include "display/display.h"
#include "features/feature_calls.h"
#include "files/document.h"
#include "files/script_file.h"
#include "model/program_state.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "platform/clock.h"
#include "platform/file_store.h"
#include "shell/shell.h"
#include "support/private_dir.h"
#include "support/scenario.h"
#include "support/script_builder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

TEST(TimedSave, AChangedScriptIsSavedWhileTheWriterPauses)
{
    struct Case {
        const char* name;
        int pauseSeconds;
        bool changedByOthers;
        bool savedToFile;
    } cases[] = {
        {"a pause longer than the interval", 400, false, true},
        {"a pause shorter than the interval", 100, false, false},
        {"the file was changed by another program", 400, true, false},
    };
    for (const Case& c : cases) {
        test::Scenario world;
        test::PrivateDir scratch{"qm-timed"};
        const fs::path& dir = scratch.Path();
        fs::path file = dir / "night.scr";
        test::BuildScript({{Type::SceneHeading, "INT. HOUSE - DAY"}, {Type::Action, "Rain."}});
        ASSERT_TRUE(SaveScriptAs(file.c_str()));
        const std::string others = "Quillmark script 1\nelements\naction 10 70 11 0 18 | Theirs.\nend\n";
        if (c.changedByOthers) {
            WriteFileAtomically(file.c_str(), others);
            fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(3));
        }
        const std::string before = test::FileContents(file);
        TextCopy(EditLine, "INT. HOUSE - NIGHT");
        const std::string changed = WriteScriptText();
        gSettings.SaveInterval = 300;
        // The writer pauses: the clock ticks while the program waits for a key ('n' answers the
        // message about the file changed by another program; the last key is never reached).
        std::string exitSave;
        bool returned = world.Run(c.changedByOthers ? "<Pause:350>n<Pause:1000>x" : "<Pause:1000>x", [&] {
            StartUp();
            BeginEditing();
            for (int second = 0; second < c.pauseSeconds; ++second) {
                ClockTick();
                WaitForInput(1000);
            }
            fs::path exitSaveFile = fs::path(std::string(WorkDirectory.View())) / "EXITSAVE.SCR";
            exitSave = test::FileContents(exitSaveFile);
            fs::remove(exitSaveFile);
        });
        EXPECT_EQ(test::FileContents(file), c.savedToFile ? changed : before) << c.name;
        EXPECT_TRUE(returned) << c.name;
        EXPECT_EQ(exitSave, c.changedByOthers ? changed : "") << c.name;
    }
}

} // namespace
} // namespace qm
