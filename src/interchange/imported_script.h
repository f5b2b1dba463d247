// A script read from another program's file, before it replaces the open one: its elements,
// its script settings, and what did not come over, for the message after the import.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "files/script_file.h"
#include "interchange/foreign_text.h"
#include "model/title_page.h"

namespace qm {

struct ImportedScript {
    std::vector<ScriptRecord> Records;
    TitlePage Page;
    bool ScenesLocked = false;
    uint8_t SceneNumberBase = 0;
    // What had no place in the script and was left out.
    uint32_t Notes = 0;
    uint32_t Synopses = 0;
    uint32_t Sections = 0;
    uint32_t Boneyards = 0;
    uint32_t OtherParts = 0;   // parts of an FDX file the script has no place for
    ForeignTextCounts Text;
    std::vector<uint32_t> DividedAt;  // lines of the paragraphs divided for their length
    uint32_t RenumberedScenes = 0;    // headings whose number in the file the program does not keep
    // Each scene heading read: its record and the number the file gives it (empty for none).
    std::vector<std::pair<size_t, std::string>> SceneNumbers;
};

// Why a file could not be imported: the line (0 for the file as a whole) and what is wrong.
struct ImportFault {
    uint32_t Line = 0;
    std::string What;
};

// Adds an element in the format given. A text longer than an element holds is divided at
// sentence ends into elements of the same format, and the line is noted; trailing blanks go,
// an empty text becomes " ", a character name is raised to capitals. Returns the (last)
// record added.
ScriptRecord& AddImported(ImportedScript& script, ElementFormat format, std::string text, uint32_t line,
                          uint8_t nameSuffix = 18);

// Settles what the file's scene numbers say: a file that numbers every heading has its scenes
// locked, numbered on from its first number; a lettered number ("12A") is a Locked Scene. The
// numbers the program does not keep (all of them when only some headings are numbered) are
// counted.
void SettleSceneNumbers(ImportedScript& script);

// Replaces the open script with the imported one (a new script: the script settings start from
// their defaults); false with the script as it was when memory does not hold it.
bool InstallImportedScript(const ImportedScript& script, std::string& what);

// The sentences that tell the writer what the import changed or left out; empty when nothing.
std::vector<std::string> ImportNotices(const ImportedScript& script);

} // namespace qm
