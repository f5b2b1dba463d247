// The open document: which file the script belongs to, whether the script has changed since it
// was last read or written, and the messages about files.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/pstring.h"

namespace qm {

constexpr int PathSize = 4096;

// The open document's file, each field with its start-up value; ResetFileState assigns a fresh
// record.
struct FileState {
    char ScriptPath[PathSize] = {};   // the open script's file; empty while a new script has none
    int64_t ScriptFileStamp = 0;      // FileStamp of that file when last read or written; 0 none
    uint64_t SavedScriptHash = 0;     // fingerprint of the script as last read or written
    bool LastSaveSucceeded = false;   // the outcome of the latest SaveScript
    // Writes the open script in the format of its file when that is another program's (Fountain,
    // FDX); null for the program's own. An unattended save never writes over such a file.
    std::string (*ForeignFileWriter)() = nullptr;
    // The writer has answered that the open script stays in its file's other format: its saves
    // write that format without asking again.
    bool ForeignFormatKept = false;
};
extern FileState gFileState;

// The fields by their own names, bound at compile time: a read is a read of the field itself.
inline constexpr char (&ScriptPath)[PathSize] = gFileState.ScriptPath;
inline constexpr int64_t& ScriptFileStamp = gFileState.ScriptFileStamp;
inline constexpr uint64_t& SavedScriptHash = gFileState.SavedScriptHash;
inline constexpr bool& LastSaveSucceeded = gFileState.LastSaveSucceeded;
inline constexpr std::string (*&ForeignFileWriter)() = gFileState.ForeignFileWriter;
inline constexpr bool& ForeignFormatKept = gFileState.ForeignFormatKept;

// The file's own name, the end of path after its last separator.
const char* FileNameOf(const char* path);
// Makes path the open script's file; DocumentName becomes its file name.
void SetScriptPath(const char* path);
bool DocumentIsExitSave();

// What ties the open script to its file, as one record: a script put aside for the other
// document takes it along and brings it back.
struct DocumentFile {
    std::string Path;
    PString<50> Name;
    int64_t Stamp = 0;
    uint64_t SavedHash = 0;
    std::string (*Writer)() = nullptr;
    bool FormatKept = false;
};
DocumentFile OpenDocumentFile();
void ReturnDocumentFile(const DocumentFile& file);
// True when the script differs from what was last read or written.
bool ScriptChanged();
// Notes the script as it is now as the saved state.
void MarkScriptSaved();
// Starts a new, empty script without a file.
void StartNewScript();
// Saves the open script to its own file, asking first when the file changed on disk behind
// the writer's back; false when it was not saved (the writer has been told why).
bool SaveToOwnFile();

void ResetSavingState();
// The open document and the file readers and writers back to their start-up state.
void ResetFileState();
// Writes text (a script in some format) to path atomically, the previous version kept as
// NAME.bak; on success path becomes the open script's file and the script counts as saved. A
// failure is told to the writer and leaves the file and the open script's file as they were.
bool SaveTextAs(const char* path, const std::string& text);
// Tells the writer that path could not be read (error: why) and the script stays as it was.
void RefuseUnreadableFile(const char* path, int error);
// Tells the writer that path was refused: the line (0 for none) and the fault.
void RefuseScriptFile(const char* path, uint32_t line, std::string_view what);

// Puts text into the message lines from line `first`, broken at blanks into lines of at most
// 65 characters; returns the next free line.
int PutMessageText(int first, std::string_view text);
// Shows text in a message box, broken into lines, until the writer presses a key.
void TellWriter(std::string_view text);
// Tells the writer that a file operation failed: what, why (the error number) and an outcome.
void ShowFileFailure(std::string_view what, int error, std::string_view outcome);

} // namespace qm
