// The script file (.scr): UTF-8 text, a versioned header line, the script's own settings, one
// record per element with every field it has, and an end line. Automatic pagination is never
// written, so a file holds the writer's script; reading a file written by WriteScriptText and
// writing it again gives the same bytes. docs/file-format.md describes the format for people.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>


namespace qm {

constexpr int ScriptFileVersion = 1;

// Why a file was refused: the line (from 1; 0 for the file as a whole) and what is wrong there.
struct ScriptFault {
    uint32_t Line = 0;
    std::string What;
};

// The open script in the file format (the current element's text taken from the edit buffer).
std::string WriteScriptText();
// Reads a script from text. On success the open script and its settings are replaced and true
// is returned; on a fault nothing changes and fault says where and why.
bool ReadScriptText(std::string_view text, ScriptFault& fault);

// The script settings in force become the ones every new script starts with (after the
// writer's settings file is read), and a new script takes them.
void KeepScriptSettingsAsDefaults();
void UseDefaultScriptSettings();

// Forgets every global reference into the script, before the script is released.
void ForgetElementReferences();

void ResetScriptFileState();

} // namespace qm
