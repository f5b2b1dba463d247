// The --print command.
#include "shell/batch_print.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "model/settings.h"
#include "platform/key_script.h"
#include "platform/scripted_host.h"
#include "printing/print_job.h"
#include "shell/convert_command.h"
#include "shell/reset_state.h"

namespace qm {

namespace {

struct BatchOptions {
    std::string Script, Output, Pages;
    int TitlePage = -1;  // -1: as the settings say (for a whole script), 0 no, 1 yes
};

int Fail(const std::string& what)
{
    std::fprintf(stderr, "quillmark: %s\n", what.c_str());
    return 1;
}

bool ReadOptions(int argc, char** argv, BatchOptions& o, std::string& fault)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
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

// The PDF beside the script: its name with .pdf in place of its ending.
std::string DefaultOutput(const std::string& script)
{
    std::string out = script;
    size_t dot = out.rfind('.'), slash = out.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        out.resize(dot);
    return out + ".pdf";
}

} // namespace

int RunBatchPrint(int argc, char** argv)
{
    BatchOptions o;
    std::string fault;
    if (!ReadOptions(argc, argv, o, fault))
        return Fail(fault);
    ResetWithWriterSettings();
    // Nothing here waits for the writer; a box that would wait is answered with Escape.
    KeyScript keys;
    KeyScriptError keyError;
    ParseKeyScript("<Esc><Esc><Esc><Esc><Esc><Esc><Esc><Esc>", keys, keyError);
    ScriptedHost host(std::move(keys));
    if (ReadBatchInput(o.Script) != 0)
        return 1;
    PrintRequest request;
    request.Path = o.Output.empty() ? DefaultOutput(o.Script) : o.Output;
    request.Target = request.Path == "-" ? PrintTarget::TextFile : TargetOfPath(request.Path);
    request.Pages = o.Pages;
    request.TitlePage = o.TitlePage >= 0 ? o.TitlePage == 1 : o.Pages.empty() && gSettings.PrintTitlePage;
    PrintOutcome outcome = PrintScript(request);
    if (!outcome.Done)
        return Fail(outcome.Message);
    if (outcome.MissingGlyphs > 0)
        std::fprintf(stderr, "quillmark: %s\n", outcome.Message.c_str());
    return 0;
}

} // namespace qm
