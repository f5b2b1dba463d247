// Opening and saving scripts in the exchange formats, chosen by the file name's ending.
#include "interchange/script_exchange.h"

#include <cerrno>

#include "dialogs/dialogs.h"
#include "display/display.h"
#include "files/document.h"
#include "features/feature_calls.h"
#include "files/script_file.h"
#include "interchange/fdx.h"
#include "interchange/fountain.h"
#include "platform/file_store.h"

namespace qm {

// Picks a format from the ending of a path and moves the script in or out through it. A foreign
// file is parsed into an ImportedScript, which then replaces the open script, and the notices are
// drawn up last; a fault in parsing ends the import before anything is installed. Opening and
// saving also set ForeignFileWriter and ForeignFormatKept, from which SaveDocument learns whether
// the script came from a foreign file and whether its writer has agreed to keep it there.
static std::string LowerEnding(std::string_view path)
{
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a directory: "drafts.v2/pilot" has no ending and so
    // counts as a native script.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return "";
    std::string ending(path.substr(dot));
    for (char& c : ending)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ending;
}

// An unknown or absent ending means the native format, and plain .txt is read as Fountain. The PDF
// and printed text formats are never returned.
ExchangeFormat FormatForReading(std::string_view path)
{
    std::string e = LowerEnding(path);
    if (e == ".fountain" || e == ".spmd" || e == ".txt")
        return ExchangeFormat::Fountain;
    if (e == ".fdx")
        return ExchangeFormat::Fdx;
    return ExchangeFormat::Native;
}

// Saving goes by the same endings, so a file is read back in the format it was written in.
ExchangeFormat FormatForSaving(std::string_view path) { return FormatForReading(path); }

const char* FormatName(ExchangeFormat format)
{
    switch (format) {
    case ExchangeFormat::Fountain: return "Fountain";
    case ExchangeFormat::Fdx: return "Final Draft (FDX)";
    case ExchangeFormat::Pdf: return "PDF";
    case ExchangeFormat::PrintedText: return "text pages";
    default: return "Quillmark script";
    }
}

// Everything but FDX goes to the Fountain reader, so callers must deal with the native format
// beforehand, as both loaders here do.
bool ImportScriptText(ExchangeFormat format, std::string_view bytes, ImportedScript& script, ImportFault& fault)
{
    if (format == ExchangeFormat::Fdx)
        return ImportFdx(bytes, script, fault);
    return ImportFountain(bytes, script, fault);
}

std::string ExportScriptText(ExchangeFormat format)
{
    switch (format) {
    case ExchangeFormat::Fountain: return ExportFountain();
    case ExchangeFormat::Fdx: return ExportFdx();
    default: return WriteScriptText();
    }
}

static std::string WriteFountainFile() { return ExportFountain(); }
static std::string WriteFdxFile() { return ExportFdx(); }

// The result is never null, even for the native format. SaveDocument takes a null
// ForeignFileWriter to mean a native script, so this is called for foreign formats only.
static std::string (*WriterFor(ExchangeFormat format))()
{
    return format == ExchangeFormat::Fdx ? WriteFdxFile : WriteFountainFile;
}

static void TellNotices(const char* path, const std::vector<std::string>& notices)
{
    if (notices.empty())
        return;
    // PutMessageText returns the line where the next text goes, which is how the notices follow
    // one another and how the line after the last one is found and cleared.
    int line = PutMessageText(1, std::string(path) + " was imported.");
    for (const std::string& n : notices)
        line = PutMessageText(line, n);
    MessageLines[line].Clear();
    ShowMessage(MessageKind::Alert, "");
}

// Loads without putting up any message itself: faults and notices go back to the caller as text.
// Unlike OpenScriptInAnyFormat it sets neither the script's path nor its foreign writer.
bool LoadScriptInAnyFormat(const std::string& path, std::string& fault, std::vector<std::string>& notices)
{
    auto where = [&](uint32_t line) { return line ? path + ", line " + std::to_string(line) : path; };
    std::string bytes;
    if (int error = ReadWholeFile(path.c_str(), bytes)) {
        fault = "the script " + path + " could not be read: " + ErrorText(error);
        return false;
    }
    ExchangeFormat format = FormatForReading(path);
    if (format == ExchangeFormat::Native) {
        ScriptFault refused;
        std::vector<ScriptFault> unused;
        if (!ReadScriptText(bytes, refused, &unused)) {
            fault = where(refused.Line) + ": " + refused.What;
            return false;
        }
        for (const ScriptFault& u : unused)
            notices.push_back("line " + std::to_string(u.Line) + ": " + u.What);
        return true;
    }
    ImportedScript script;
    ImportFault refused;
    if (!ImportScriptText(format, bytes, script, refused)) {
        fault = where(refused.Line) + ": " + refused.What;
        return false;
    }
    std::string what;
    if (!InstallImportedScript(script, what)) {
        fault = path + ": " + what;
        return false;
    }
    notices = ImportNotices(script);
    return true;
}

bool OpenScriptInAnyFormat(const char* path)
{
    ExchangeFormat format = FormatForReading(path);
    if (format == ExchangeFormat::Native)
        return OpenScriptFile(path);
    std::string bytes;
    int error = ReadWholeFile(path, bytes);
    // A name that does not exist yet opens a new script under that name, to be written in the
    // format of its ending. Other read errors are refused and leave the open script alone.
    if (error == ENOENT) {
        StartNewScript();
        SetScriptPath(path);
        ForeignFileWriter = WriterFor(format);
        ForeignFormatKept = false;
        RestartTimers();
        return true;
    }
    if (error != 0) {
        RefuseUnreadableFile(path, error);
        return false;
    }
    ImportedScript script;
    ImportFault fault;
    std::string what;
    if (!ImportScriptText(format, bytes, script, fault)) {
        RefuseScriptFile(path, fault.Line, fault.What);
        return false;
    }
    if (!InstallImportedScript(script, what)) {
        RefuseScriptFile(path, 0, what);
        return false;
    }
    // The path and writer change only once the import is installed, so a refused file leaves the
    // open script tied to its own.
    SetScriptPath(path);
    ForeignFileWriter = WriterFor(format);
    // Makes the first save ask whether to stay in the foreign format.
    ForeignFormatKept = false;
    FileStamp(path, ScriptFileStamp);
    MarkScriptSaved();
    RestartTimers();
    TellNotices(path, ImportNotices(script));
    return true;
}

bool SaveScriptInAnyFormatAs(const char* path)
{
    ExchangeFormat format = FormatForSaving(path);
    if (format == ExchangeFormat::Native)
        return SaveScriptAs(path);
    // When the save fails, the writer and the earlier choice of format stand as before.
    if (!SaveTextAs(path, ExportScriptText(format)))
        return false;
    ForeignFileWriter = WriterFor(format);
    ForeignFormatKept = true;  // chosen by the writer just now
    return true;
}

// NAME.fountain -> NAME.scr, in the same directory.
static std::string NativePathFor(const char* path)
{
    std::string p = path;
    size_t slash = p.rfind('/');
    size_t dot = p.rfind('.');
    // "drafts.v2/pilot.fountain" gives "drafts.v2/pilot.scr"; a name without an ending just gains
    // ".scr".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        p.erase(dot);
    return p + ".scr";
}

bool SaveDocument()
{
    // No question for a script without a foreign writer, or once its format has been agreed to.
    if (!ForeignFileWriter || ForeignFormatKept)
        return SaveToOwnFile();
    ExchangeFormat format = FormatForReading(ScriptPath);
    std::string native = NativePathFor(ScriptPath);
    int line = PutMessageText(1, std::string(FileNameOf(ScriptPath)) + " is a " + FormatName(format) +
                                     " file. Keep it in " + FormatName(format) + "?");
    line = PutMessageText(line, "Yes saves it there; No saves the script as " + native +
                                    ", which keeps everything Quillmark knows about it.");
    MessageLines[line].Clear();
    if (AskYesNo(MessageKind::Alert)) {
        // Remembered, so later saves of this script go straight to the file.
        ForeignFormatKept = true;
        return SaveToOwnFile();
    }
    // The native name was derived here, not typed in, so a file already there is replaced only
    // after a second yes. A no saves nothing, and the next save asks from the start.
    if (FileExists(native.c_str())) {
        line = PutMessageText(1, native + " exists already. Replace it with your script?");
        MessageLines[line].Clear();
        if (!AskYesNo(MessageKind::Alert))
            return false;
    }
    return SaveScriptAs(native.c_str());
}

} // namespace qm
