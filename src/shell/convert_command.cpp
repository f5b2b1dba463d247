// The batch conversion between script formats, and from any of them to printed pages.
#include "shell/convert_command.h"

#include <cstdio>
#include <string>
#include <vector>

#include "interchange/script_exchange.h"
#include "platform/file_store.h"
#include "shell/batch_print.h"
#include "shell/reset_state.h"

namespace qm {

namespace {

struct ConvertOptions {
    std::string In, Out, Pages;
    int TitlePage = -1;  // -1: as the settings say (for a whole script), 0 no, 1 yes
};

// Code 2 is used for a command line that is wrong in itself, and the default 1 for other failures.
int Fail(const std::string& what, int code = 1)
{
    std::fprintf(stderr, "quillmark: %s\n", what.c_str());
    return code;
}

// Files are told from options by their form alone, so the two may be mixed in any order; the first
// file is the one read and the second the one written. A lone "-" is taken as a file name.
bool ReadOptions(int argc, char** argv, ConvertOptions& o, std::string& fault)
{
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Checked before either option is handled, so that stepping to the value stays inside
        // argv.
        if ((arg == "--pages" || arg == "--settings") && i + 1 >= argc) {
            fault = "the option " + arg + " needs a value";
            return false;
        }
        if (arg == "--convert" || arg.rfind("--settings=", 0) == 0)
            continue;
        if (arg == "--settings")
            ++i;  // read by the settings file itself
        else if (arg == "--pages")
            o.Pages = argv[++i];
        else if (arg == "--title-page" || arg == "--no-title-page")
            o.TitlePage = arg == "--title-page";
        else if (arg.size() > 1 && arg[0] == '-')
            return fault = "unknown option '" + arg + "' for --convert", false;
        else
            files.push_back(arg);
    }
    // Counted only after all arguments are read, since an option may stand between or after the
    // files.
    if (files.size() != 2) {
        fault = "--convert needs the file to read and the file to write (" + std::to_string(files.size()) + " given)";
        return false;
    }
    o.In = files[0];
    o.Out = files[1];
    return true;
}

// The format OUT is written in, by its ending: the script formats, or the printed pages.
bool OutputFormat(const std::string& path, ExchangeFormat& format)
{
    // Takes everything from the last dot and lowers A to Z, so "DRAFT.FDX" is known by ".fdx". A
    // dot in a folder name does no harm: "my.dir/draft" yields ".dir/draft", which matches
    // nothing. On false, format is left as it was.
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

} // namespace

int RunConvert(int argc, char** argv)
{
    ConvertOptions o;
    std::string fault;
    // The options, the output's ending and their agreement are all checked before the script is
    // loaded, so a mistake there costs no work and writes no file.
    if (!ReadOptions(argc, argv, o, fault))
        return Fail(fault + "\nTry 'quillmark --help'.", 2);
    ExchangeFormat out = ExchangeFormat::Native;
    if (!OutputFormat(o.Out, out))
        return Fail("cannot tell the format of " + o.Out + " (it should end in .scr, .fountain, .spmd, .fdx, .pdf or .txt)");
    bool printed = out == ExchangeFormat::Pdf || out == ExchangeFormat::PrintedText;
    // TitlePage is 0 for --no-title-page, so that option too is turned down for a script format,
    // not only --title-page.
    if (!printed && (!o.Pages.empty() || o.TitlePage >= 0))
        return Fail("--pages and --title-page are for .pdf and .txt pages", 2);
    ResetWithWriterSettings();
    // Held to the end of the function so that it covers the load and the printing or export.
    std::unique_ptr<ScriptedHost> host = HostWithoutWriter();
    std::vector<std::string> notices;
    if (!LoadScriptInAnyFormat(o.In, fault, notices))
        return Fail(fault);
    // What the import has to say goes to standard error, and the conversion carries on.
    for (const std::string& notice : notices)
        std::fprintf(stderr, "quillmark: %s: %s\n", o.In.c_str(), notice.c_str());
    // Printed pages take the same path as --print from here on, and its exit code is passed on.
    // Only the path is handed over, not the format found above.
    if (printed)
        return PrintOpenScript(o.Out, o.Pages, o.TitlePage);
    // The other formats are written from the script now open. A result other than 0 is the error,
    // which ErrorText puts into words.
    if (int error = WriteFileAtomically(o.Out.c_str(), ExportScriptText(out)))
        return Fail("cannot write " + o.Out + ": " + ErrorText(error));
    return 0;
}

} // namespace qm
