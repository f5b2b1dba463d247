// The writer's settings file (TOML): read over the defaults of the Settings record, with every
// unknown key and bad value reported by file and line while the default stands for it; and the
// full default file, commented, for the writer to start from.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "model/settings.h"

namespace qm {

// Reads path into gSettings. Problems ("FILE:LINE: what") are appended to problems; a value
// with a problem keeps its default. False when the file could not be read or parsed at all.
bool LoadSettingsFile(const char* path, std::vector<std::string>& problems);
// The settings file of the defaults, every setting with a comment.
std::string DefaultSettingsText();
// The writer's settings file text with every setting the program manages set to its value in s;
// what the program does not manage (comments, unknown keys, their order) stays as it was.
std::string UpdatedSettingsText(std::string_view file, Settings& s);
// Writes s as the writer's defaults into the settings file in force, atomically: the file is
// updated as UpdatedSettingsText says, or written whole, commented, when there is none. where is
// the file; failure says why it could not be written.
bool SaveWriterSettings(Settings& s, std::string& where, std::string& failure);
// One setting by its full name, "section.key" (as "display.centred_names"), with its value as the
// file writes it: whether there is such a setting; its value in s (empty for none); and storing a
// value written that way into s, which gives "" or, when the value does not fit, what it must be
// (s unchanged then).
bool SettingExists(std::string_view name);
std::string SettingValueText(std::string_view name, Settings& s);
std::string StoreSettingText(std::string_view name, std::string_view value, Settings& s);
// The manual's list of every setting: a Markdown table for each section with each setting's
// key, default, the values it takes and what it does.
std::string SettingsReferenceText();
// The settings file in force: --settings FILE on the command line, else
// $XDG_CONFIG_HOME/quillmark/settings.toml (~/.config/quillmark/settings.toml).
std::string SettingsFilePath(bool& named);
// Reads the settings file in force, once, before the terminal and the printer are opened (they
// read settings too); its problems wait for LoadWriterSettings to show them.
void ReadWriterSettings();
// The problems ReadWriterSettings found that LoadWriterSettings has not shown yet.
const std::vector<std::string>& PendingSettingsProblems();
// At start-up: reads the settings file unless ReadWriterSettings did, and shows its problems.
void LoadWriterSettings();

void ResetSettingsFileState();

} // namespace qm
