// Scripted runs: start-up, the editing cycles fed from a key script, the report, shut-down.
#include "shell/play_mode.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "features/feature_calls.h"
#include "platform/runtime.h"
#include "features/settings_file.h"
#include "platform/end_signals.h"
#include "platform/scripted_host.h"
#include "shell/play_report.h"
#include "shell/reset_state.h"
#include "shell/shell.h"

namespace qm {

static const PlayOptions* options = nullptr;
static bool reported = false;
static int16_t playFailure = 0;  // non-zero when the report could not do all it was asked

static bool ReadKeys(const std::string& path, std::string& text)
{
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "quillmark: cannot read the key script %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Writes what the run was asked to report, once, at the moment the run ends (before the
// shut-down clears the screen).
static void Report()
{
    if (reported)
        return;
    reported = true;
    if (options->PrintScreen)
        std::fputs(ScreenText().c_str(), stdout);
    if (options->PrintElements)
        std::fputs(ElementListing().c_str(), stdout);
    std::fflush(stdout);
    if (!options->SavePath.empty() && !SaveScriptAs(options->SavePath.c_str())) {
        std::fprintf(stderr, "quillmark: the script could not be saved to %s\n", options->SavePath.c_str());
        playFailure = 1;
    }
}

[[noreturn]] static void EndPlay(int16_t code)
{
    std::fflush(stdout);
    std::_Exit(code == 0 ? playFailure : code);
}

void RunPlayMode(const PlayOptions& playOptions)
{
    options = &playOptions;
    std::string text;
    if (!ReadKeys(playOptions.KeysPath, text))
        std::exit(2);
    KeyScript script;
    KeyScriptError error;
    if (!ParseKeyScript(text, script, error)) {
        std::fprintf(stderr, "quillmark: key script %s, line %d, column %d: %s\n",
                     playOptions.KeysPath == "-" ? "(standard input)" : playOptions.KeysPath.c_str(), error.Line,
                     error.Column, error.Message.c_str());
        std::exit(2);
    }
    ResetAllState();
    ReadWriterSettings();
    ScriptedHost host(std::move(script));
    host.OnKeysUsedUp = Report;
    OnProgramEnd = EndPlay;
    CatchInterruptSignal();
    CatchEndSignals();
    StartUp();
    if (!playOptions.ScriptPath.empty())
        OpenScriptFile(playOptions.ScriptPath.c_str());
    MainLoop();
    Report();
    ShutDown();
}

} // namespace qm
