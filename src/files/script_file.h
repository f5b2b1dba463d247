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

namespace qm {

struct Element;

constexpr int ScriptFileVersion = 1;

// Why a file was refused: the line (from 1; 0 for the file as a whole) and what is wrong there.
struct ScriptFault {
    uint32_t Line = 0;
    std::string What;
};

// One element of the writer's script as a file holds it.
struct ScriptRecord {
    ElementFormat Format;
    uint8_t NameSuffix;
    bool DualDialogue;       // a Character Name whose speech stands beside the one before
    std::string Text;        // code page 437, never empty
    const Element* Source;   // the element it was read from (the first part of a divided one)
};

// The writer's script in order: every element, with what automatic pagination added taken out
// and what it divided joined again. The list itself is only read.
std::vector<ScriptRecord> WritersScript();
// Records compare by what the file holds (not by the element they were read from).
bool operator==(const ScriptRecord& a, const ScriptRecord& b);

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
// Replaces the open script with records (at least one, each text at most EditLineSize - 1
// characters, not beginning with a control character), the first element current. False,
// with the script unchanged and what said, when memory does not hold them.
bool InstallScriptRecords(const std::vector<ScriptRecord>& records, std::string& what);

// The open script in the file format (the current element's text taken from the edit buffer).
std::string WriteScriptText();
// An element's text as the file holds it (code page 437); the element being edited is read from
// the edit buffer as its commit would leave it.
std::string SavedText(const Element& e);
// Reads a script from text. On success the open script and its settings are replaced and true
// is returned; on a fault nothing changes and fault says where and why. A setting or option the
// file gives in a form this program cannot use does not keep the script from opening: it takes
// the value a new script starts with, and unused (when given) says where and why.
bool ReadScriptText(std::string_view text, ScriptFault& fault, std::vector<ScriptFault>* unused = nullptr);

// Forgets every global reference into the script, before the script is released.
void ForgetElementReferences();

void ResetScriptFileState();

} // namespace qm
