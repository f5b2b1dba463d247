// Scripts in other programs' formats: which format a file name stands for, reading a file of
// any format into the open script and writing the open script in any format, and the File
// menu's open and save for such files.
#pragma once
#include <string>
#include <string_view>

#include "interchange/imported_script.h"

namespace qm {

enum class ExchangeFormat { Native, Fountain, Fdx, Pdf, PrintedText };

// The format a file is read in, by its name's ending: .fountain, .spmd and .txt are Fountain,
// .fdx is Final Draft's, anything else the program's own.
ExchangeFormat FormatForReading(std::string_view path);
// The format Save As writes, by the same endings (a .txt file is written as Fountain, so that it
// opens again as the same script).
ExchangeFormat FormatForSaving(std::string_view path);
// The name of a format as the writer reads it ("Fountain").
const char* FormatName(ExchangeFormat format);

// Reads a file's bytes in a script format into script. False with the fault when it cannot.
bool ImportScriptText(ExchangeFormat format, std::string_view bytes, ImportedScript& script, ImportFault& fault);
// The open script in a script format (the program's own, Fountain or FDX).
std::string ExportScriptText(ExchangeFormat format);

// Reads a file of any script format into the open script, without the editor: false with the
// reason (the file, the line and the fault) in `fault`; what an import left out or changed, and
// a script setting that could not be used, goes into `notices`, one sentence each.
bool LoadScriptInAnyFormat(const std::string& path, std::string& fault, std::vector<std::string>& notices);

// Opens a file of any script format: a missing file starts a new script to be saved there in
// its format; a file that cannot be read is refused and the open script stays as it was; what
// an import left out or changed is told to the writer.
bool OpenScriptInAnyFormat(const char* path);
// Save As: writes the open script in the format its name's ending gives.
bool SaveScriptInAnyFormatAs(const char* path);
// Save: the first save of a script opened from another program's format asks whether to keep
// that format or to save it as a script of the program's own (NAME.scr beside it).
bool SaveDocument();

} // namespace qm
