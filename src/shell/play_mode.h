// Scripted runs: the real program, headless, with the keys of a key script and virtual time.
#pragma once
#include <string>

namespace qm {

struct PlayOptions {
    std::string KeysPath;   // the key script, or "-" for standard input
    bool PrintScreen = false;
    bool PrintElements = false;
    std::string SavePath;   // save the script here at the end, when not empty
    std::string ScriptPath; // open this script at start-up, when not empty
};

// Runs the program on the key script and ends the process: 0 after a normal end, 2 when the key
// script cannot be read or is malformed (nothing runs then), 1 when FILE could not be opened or
// the script could not be saved.
[[noreturn]] void RunPlayMode(const PlayOptions& options);

} // namespace qm
