// The settings that belong to a script rather than to the writer: its title page, its revision
// and lock state, its numbering, the words its spelling check ignores, and its options (the
// formats, options and page layout of the Format menu, kept with the script where they differ
// from the writer's). They live in the program's globals while the script is open; this record
// holds them whole, so that they can be read from a file before any of them takes effect, and
// put aside and brought back with the script they belong to.
#pragma once
#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/settings.h"
#include "model/title_page.h"

namespace qm {

struct ScriptSettings {
    TitlePage Page;
    bool RevisionMarking = false;
    bool ScenesLocked = false;
    bool ScenesLockedTwice = false;
    bool PagesLocked = false;
    bool PagesLockedTwice = false;
    uint8_t ActNumberBase = 0;
    uint8_t SceneNumberBase = 0;
    uint8_t PageNumberBase = 1;
    std::bitset<256> ExcludedLetters;
    std::vector<std::string> Ignored;  // the words the spelling check ignores, sorted
    // The script's options: of this record only the settings ScriptOptionNames names count.
    Settings Options;
    // Lines of the script's file this program does not know (a later version's settings), kept
    // to be written back as they were.
    std::vector<std::string> UnknownSettings, UnknownOptions;
};

// The lines of the open script's file that this program does not know, among its settings and
// among its options.
extern std::vector<std::string> UnknownScriptSettings, UnknownScriptOptions;

// The settings a script keeps as its options, by their names in the settings file
// ("section.key"), in the order a file lists them.
std::span<const std::string_view> ScriptOptionNames();

// The open script's settings, and putting a record's in their place.
ScriptSettings CurrentScriptSettings();
void ApplyScriptSettings(const ScriptSettings& s);

// What a new script starts with: the defaults, or what the writer's settings file made of them.
const ScriptSettings& NewScriptSettings();
// The settings in force become what every new script starts with (after the writer's settings
// file is read), without another script's title page, ignored words or unknown lines.
void KeepScriptSettingsAsDefaults();
// The open script's options become the writer's: new scripts take them, and a script's file
// holds only what differs from them.
void KeepScriptOptionsAsDefaults();
// A new script takes what a new script starts with.
void UseDefaultScriptSettings();
// The settings in force as the writer's defaults: the open script's options, with the revision
// and lock state a new script starts with (that state is the script's, not a default).
Settings WritersSettingsInForce();

void ResetScriptSettingsState();

} // namespace qm
