// The batch conversion between script formats.
#include "shell/convert_command.h"

#include <cstdio>

#include "files/script_file.h"
#include "interchange/script_exchange.h"
#include "platform/file_store.h"
#include "platform/runtime.h"
#include "shell/reset_state.h"

namespace qm {

static int Fail(const std::string& what)
{
    std::fprintf(stderr, "quillmark: %s\n", what.c_str());
    return 1;
}

static std::string Where(const std::string& path, uint32_t line)
{
    return line ? path + ", line " + std::to_string(line) : path;
}

int ReadBatchInput(const std::string& path)
{
    std::string bytes;
    int error = ReadWholeFile(path.c_str(), bytes);
    if (error != 0)
        return Fail("cannot read " + path + ": " + ErrorText(error));
    ExchangeFormat format = FormatForReading(path);
    if (format == ExchangeFormat::Native) {
        ScriptFault fault;
        if (!ReadScriptText(bytes, fault))
            return Fail(Where(path, fault.Line) + ": " + fault.What);
        return 0;
    }
    ImportedScript script;
    ImportFault fault;
    if (!ImportScriptText(format, bytes, script, fault))
        return Fail(Where(path, fault.Line) + ": " + fault.What);
    std::string what;
    if (!InstallImportedScript(script, what))
        return Fail(path + ": " + what);
    for (const std::string& notice : ImportNotices(script))
        std::fprintf(stderr, "quillmark: %s: %s\n", path.c_str(), notice.c_str());
    return 0;
}

// The format OUT is written in: by its ending, with .pdf and .txt the printed pages.
static bool OutputFormat(const std::string& path, ExchangeFormat& format)
{
    size_t dot = path.rfind('.');
    std::string ending = dot == std::string::npos ? "" : path.substr(dot);
    for (char& c : ending)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (ending == ".scr")
        format = ExchangeFormat::Native;
    else if (ending == ".fountain" || ending == ".spmd")
        format = ExchangeFormat::Fountain;
    else if (ending == ".fdx")
        format = ExchangeFormat::Fdx;
    else if (ending == ".pdf")
        format = ExchangeFormat::Pdf;
    else if (ending == ".txt")
        format = ExchangeFormat::PrintedText;
    else
        return false;
    return true;
}

int RunConvert(const ConvertOptions& options)
{
    ExchangeFormat out = ExchangeFormat::Native;
    if (!OutputFormat(options.OutPath, out))
        return Fail("cannot tell the format of " + options.OutPath +
                    " (it should end in .scr, .fountain, .spmd or .fdx)");
    if (out == ExchangeFormat::Pdf || out == ExchangeFormat::PrintedText)
        return Fail(std::string("writing ") + FormatName(out) + " is not part of this version of Quillmark");
    ResetWithWriterSettings();
    if (int failed = ReadBatchInput(options.InPath))
        return failed;
    int error = WriteFileAtomically(options.OutPath.c_str(), ExportScriptText(out));
    if (error != 0)
        return Fail("cannot write " + options.OutPath + ": " + ErrorText(error));
    return 0;
}

} // namespace qm
