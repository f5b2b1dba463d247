// The --print command.
#include "shell/batch_print.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "interchange/script_exchange.h"
#include "model/settings.h"
#include "platform/key_script.h"
#include "platform/scripted_host.h"
#include "printing/print_job.h"
#include "shell/reset_state.h"

namespace qm {

namespace {

struct BatchOptions {
    std::string Script, Output, Pages;
    int TitlePage = -1;  // -1: as the settings say (for a whole script), 0 no, 1 yes
};

// Returns the exit code, so that a caller can report and leave in one statement.
int Fail(const std::string& what)
{
    std::fprintf(stderr, "quillmark: %s\n", what.c_str());
    return 1;
}

// Stops at the first fault and describes it in fault. An option given twice keeps its last value.
bool ReadOptions(int argc, char** argv, BatchOptions& o, std::string& fault)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // The options that take a value are checked together here, so each ++i below is sure to
        // find an argument.
        bool valued = arg == "--print" || arg == "-o" || arg == "--pages" || arg == "--settings";
        if (valued && i + 1 >= argc) {
            fault = "the option " + arg + " needs a value";
            return false;
        }
        if (arg == "--print")
            o.Script = argv[++i];
        else if (arg == "-o")
            o.Output = argv[++i];
        else if (arg == "--pages")
            o.Pages = argv[++i];
        else if (arg == "--settings")
            ++i;  // read by the settings file itself
        else if (arg.rfind("--settings=", 0) == 0)
            continue;
        else if (arg == "--title-page" || arg == "--no-title-page")
            o.TitlePage = arg == "--title-page";
        else {
            fault = "unknown option or argument '" + arg + "' for --print";
            return false;
        }
    }
    return true;
}

// The PDF beside the script: its name with .pdf in place of .scr.
std::string DefaultOutput(const std::string& script)
{
    // Only ".scr" or ".SCR" is replaced: "draft.scr" gives "draft.pdf", while "draft.fountain"
    // gives "draft.fountain.pdf". A name of four characters or fewer is not shortened, so ".scr"
    // does not lose its whole name.
    std::string out = script;
    if (out.size() > 4 && (out.compare(out.size() - 4, 4, ".scr") == 0 || out.compare(out.size() - 4, 4, ".SCR") == 0))
        out.resize(out.size() - 4);
    return out + ".pdf";
}

// Reads the script in any of its formats; what an import left out is told on standard error.
bool LoadScript(const std::string& path, std::string& fault)
{
    std::vector<std::string> notices;
    if (!LoadScriptInAnyFormat(path, fault, notices))
        return false;
    // Notices do not make the load fail; the script is printed all the same.
    for (const std::string& notice : notices)
        std::fprintf(stderr, "quillmark: %s: %s\n", path.c_str(), notice.c_str());
    return true;
}

} // namespace

// The keys are all Escapes, so whatever asks for one during the run is answered by backing out.
// The caller owns the host and should keep it for as long as the run lasts.
std::unique_ptr<ScriptedHost> HostWithoutWriter()
{
    KeyScript keys;
    KeyScriptError keyError;
    ParseKeyScript("<Esc><Esc><Esc><Esc><Esc><Esc><Esc><Esc>", keys, keyError);
    return std::make_unique<ScriptedHost>(std::move(keys));
}

int RunBatchPrint(int argc, char** argv)
{
    BatchOptions o;
    std::string fault;
    // The command line is checked before any state is reset or a file read.
    if (!ReadOptions(argc, argv, o, fault))
        return Fail(fault);
    ResetWithWriterSettings();
    // Not used by name again, but it must live until printing is done, as loading and printing run
    // under it.
    std::unique_ptr<ScriptedHost> host = HostWithoutWriter();
    if (!LoadScript(o.Script, fault))
        return Fail(fault);
    return PrintOpenScript(o.Output.empty() ? DefaultOutput(o.Script) : o.Output, o.Pages, o.TitlePage);
}

int PrintOpenScript(const std::string& output, const std::string& pages, int titlePage)
{
    PrintRequest request;
    request.Path = output;
    // "-" has no ending to judge by, so it is set to text here without asking TargetOfPath.
    request.Target = request.Path == "-" ? PrintTarget::TextFile : TargetOfPath(request.Path);
    request.Pages = pages;
    // An explicit 0 or 1 decides. With -1, the setting counts only when no pages are listed, so an
    // excerpt gets a title page only on request.
    request.TitlePage = titlePage >= 0 ? titlePage == 1 : pages.empty() && gSettings.PrintTitlePage;
    PrintOutcome outcome = PrintScript(request);
    if (!outcome.Done)
        return Fail(outcome.Message);
    // Characters the font lacks are reported, but the output has been made, so the exit code stays
    // 0.
    if (outcome.MissingGlyphs > 0)
        std::fprintf(stderr, "quillmark: %s\n", outcome.Message.c_str());
    return 0;
}

} // namespace qm
