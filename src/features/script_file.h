// The script file (.scr): UTF-8 text, a versioned header line, the script's own settings, one
// record per element with every field it has, and an end line. Automatic pagination is never
// written, so a file holds the writer's script; reading a file written by WriteScriptText and
// writing it again gives the same bytes. docs/file-format.md describes the format for people.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/element.h"
#include "model/pstring.h"

namespace qm {

constexpr int ScriptFileVersion = 1;

// The script's title, kept with the script (the writer's own settings live in gSettings).
extern PString<65> ScriptTitle;

// Why a file was refused: the line (from 1; 0 for the file as a whole) and what is wrong there.
struct ScriptFault {
    uint32_t Line = 0;
    std::string What;
};

// One element of the writer's script as the file records it.
struct ScriptRecord {
    ElementFormat Format;
    uint8_t NameSuffix;
    std::string Text;  // code page 437
};
bool operator==(const ScriptRecord& a, const ScriptRecord& b);

// The writer's script: every element in order, with what automatic pagination put in taken out
// again (the current element read from the edit buffer).
std::vector<ScriptRecord> WritersScript();

// Where the list elements of a stretch went in the writer's script.
struct WritersRecordsTrace {
    std::vector<bool> Starts;     // per list element: it began a record of its own
    uint32_t CursorRecord = 0;    // the record that holds the current element, when the stretch has it
    uint32_t CursorOffset = 0;    // where the current element's text begins in that record
};
// Appends the records of the list elements from first up to (not including) stop; first must
// not follow an automatic page break, so that it begins a record. Trace, when given, is filled.
void CollectWritersRecords(const Element* first, const Element* stop, std::vector<ScriptRecord>& records,
                           WritersRecordsTrace* trace);
// Whether the last of the writer's records is a page break, which a script never ends with.
bool DropsTrailingBreak(const std::vector<ScriptRecord>& records);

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
