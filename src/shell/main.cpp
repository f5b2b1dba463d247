// The program's entry point: the command line, then the editor in the terminal or a scripted run.
#include <cstdio>
#include <cstring>
#include <string>

#include "features/feature_calls.h"
#include "files/settings_file.h"
#include "interchange/script_exchange.h"
#include "model/settings.h"
#include "model/text_format.h"
#include "platform/end_signals.h"
#include "platform/host.h"
#include "platform/printer_devices.h"
#include "platform/printer_port.h"
#include "platform/runtime.h"
#include "shell/batch_print.h"
#include "shell/convert_command.h"
#include "shell/play_mode.h"
#include "shell/reset_state.h"
#include "shell/shell.h"

namespace {

// Chooses what the process does from its arguments and starts it. main copies the arguments for
// the rest of the program, answers the options that only print, then hands the whole command line
// to the first mode option found, or to Edit when there is none. Play and Edit each walk the
// arguments again with the shared helpers, and a refusal ends the run with exit code 2 before any
// program state is set up. Once started, both modes end through routines that don't return, so
// exit codes after that point come from the shut-down path.
const char* const Usage =
    "Usage: quillmark [/NE] [--settings FILE] [FILE]\n"
    "       quillmark --play KEYS [--screen] [--elements] [--save OUT] [--settings FILE] [FILE]\n"
    "       quillmark --print FILE [-o OUT.pdf|OUT.txt|-] [--pages LIST] [--title-page|--no-title-page]\n"
    "       quillmark --convert IN OUT [--pages LIST] [--title-page|--no-title-page]\n"
    "       quillmark --version | --help | --print-settings\n"
    "\n"
    "A full-screen screenplay word processor for the terminal. FILE is the script to open:\n"
    "a Quillmark script (.scr), Fountain (.fountain, .spmd, .txt) or Final Draft (.fdx).\n"
    "\n"
    "  --convert IN OUT  write the script IN as OUT, each in the format its name ends in:\n"
    "                .scr, .fountain, .spmd (.txt is read as Fountain), .fdx; OUT may also be\n"
    "                .pdf or .txt, the printed pages (with --pages and the title page options)\n"
    "  --play KEYS   run headless on the key script KEYS (a file, or - for standard input)\n"
    "                with virtual time; the run ends when the keys are used up\n"
    "  --screen      at the end of the run, print the 25 screen rows as text\n"
    "  --elements    at the end of the run, print the script: type, name suffix code and\n"
    "                text of each element, separated by tabs, one element a line\n"
    "  --save OUT    at the end of the run, save the script to OUT\n"
    "  --print FILE  print the script FILE without a terminal: to OUT.pdf (the default is\n"
    "                FILE's name with .pdf), to a text file, or - for text on standard output\n"
    "  --pages LIST  with --print: only these pages, as \"3-7, 12A\"\n"
    "  --title-page, --no-title-page  with --print: the title page first, or not\n"
    "  --settings FILE  read the settings from FILE instead of\n"
    "                $XDG_CONFIG_HOME/quillmark/settings.toml\n"
    "  /NE           accepted and ignored (in first or second place)\n"
    "  --print-settings  print the settings file with every default and exit\n"
    "  --version     print the version and exit\n"
    "  --help        print this help and exit\n";

// Puts the reason and the offending argument on standard error and returns 2, so a caller can
// refuse with a single return statement.
int Refuse(const char* what, const char* arg)
{
    std::fprintf(stderr, "quillmark: %s '%s'\nTry 'quillmark --help'.\n", what, arg);
    return 2;
}

// "/NE" in any letter case, as the first or second argument.
bool IsNoExtendedMemorySwitch(const char* arg, int position)
{
    // The position is the index in argv, so the switch counts only at 1 or 2. At index 3, "/NE" is
    // an ordinary argument and is taken as a script name.
    return position <= 2 && qm::UpperString(qm::PString<8>(arg)) == "/NE" && std::strlen(arg) == 3;
}

// "--settings FILE" or "--settings=FILE". The settings file reads its name from the program's
// arguments itself; here the option and its value are passed over.
enum class SettingsOption { Absent, PassedOver, WithoutValue };
// Moves i onto the value when the value is a separate argument, so the caller's loop steps past
// both. Without a value i stays on the option, and the caller's refusal names it.
SettingsOption PassOverSettingsOption(int argc, char** argv, int& i)
{
    // 11 is the length of "--settings=", so only the prefix is compared and whatever follows it is
    // accepted here.
    if (std::strncmp(argv[i], "--settings=", 11) == 0)
        return SettingsOption::PassedOver;
    if (std::strcmp(argv[i], "--settings") != 0)
        return SettingsOption::Absent;
    if (i + 1 >= argc)
        return SettingsOption::WithoutValue;
    ++i;
    return SettingsOption::PassedOver;
}

// Gathers the options into one record and refuses a wrong command line before the run starts. The
// order of the tests matters: options that take a value consume it first, so a value is never
// tested as an option or a script name.
int Play(int argc, char** argv)
{
    qm::PlayOptions options;
    for (int i = 1; i < argc; ++i) {
        SettingsOption settings = PassOverSettingsOption(argc, argv, i);
        if (settings == SettingsOption::WithoutValue)
            return Refuse("option needs a value:", argv[i]);
        if (settings == SettingsOption::PassedOver)
            continue;
        std::string arg = argv[i];
        if (arg == "--play" || arg == "--save") {
            if (i + 1 >= argc)
                return Refuse("option needs a value:", argv[i]);
            (arg == "--play" ? options.KeysPath : options.SavePath) = argv[++i];
        } else if (arg == "--screen") {
            options.PrintScreen = true;
        } else if (arg == "--elements") {
            options.PrintElements = true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            // A lone "-" doesn't get here; it falls through and is taken as the script name.
            return Refuse("unknown option", argv[i]);
        } else if (IsNoExtendedMemorySwitch(argv[i], i)) {
            continue;
        } else if (options.ScriptPath.empty()) {
            options.ScriptPath = arg;
        } else {
            return Refuse("more than one script file:", argv[i]);
        }
    }
    // Doesn't return, so no exit code follows. It keeps a pointer to options, which stays valid
    // because this frame is never left.
    qm::RunPlayMode(options);
}

// Runs the editor in the terminal. The steps after the argument loop depend on their order:
// settings, printer, terminal, signals, start-up, script, main loop.
int Edit(int argc, char** argv)
{
    const char* scriptPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        SettingsOption settings = PassOverSettingsOption(argc, argv, i);
        if (settings == SettingsOption::WithoutValue)
            return Refuse("option needs a value:", argv[i]);
        if (settings == SettingsOption::PassedOver || IsNoExtendedMemorySwitch(argv[i], i))
            continue;
        // An argument of "-" alone passes this test and becomes the script path.
        if (argv[i][0] == '-' && argv[i][1] != '\0')
            return Refuse("unknown option", argv[i]);
        if (scriptPath)
            return Refuse("more than one script file:", argv[i]);
        scriptPath = argv[i];
    }
    // Must come before the printer and the terminal, since both are set up from values in
    // gSettings.
    qm::ResetWithWriterSettings();
    // Static, so that the attached pointer stays good until the process ends, and built here
    // because the output path is known only once the settings are read.
    static qm::FilePrinter printer(std::string(qm::gSettings.PrinterOutputPath.View()));
    qm::AttachPrinter(0, &printer);
    // A terminal that can't be opened ends the run here, before StartUp has installed the exit
    // routine.
    if (!qm::OpenTerminalHost({qm::gSettings.AltPrefixMs, qm::gSettings.TerminalMouse, qm::gSettings.KeyboardProtocol}))
        return 1;
    qm::CatchInterruptSignal();
    qm::CatchFatalSignals();
    qm::CatchEndSignals();
    // Installs the exit routine and the end-signal routine, so a failure while the script is being
    // opened already goes through CrashSave.
    qm::StartUp();
    if (scriptPath)
        qm::OpenScriptInAnyFormat(scriptPath);
    // Returns once a request other than a new editing cycle is left standing.
    qm::MainLoop();
    qm::ShutDown();
}

} // namespace

int main(int argc, char** argv)
{
    // Filled before any mode starts, because the settings file looks up its own name in these
    // arguments. The program name at index 0 is left out.
    for (int i = 1; i < argc; ++i)
        qm::ProgramArgs.emplace_back(argv[i]);
    // Searched over the whole line before any mode is chosen, so "--play --help" prints the help
    // rather than taking "--help" as the key script.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quillmark %s\n", QM_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
    }
    // Recognised only as the first argument. After "/NE", for instance, it reaches Edit and is
    // refused as an unknown option.
    if (argc > 1 && std::strcmp(argv[1], "--print-settings") == 0) {
        std::fputs(qm::DefaultSettingsText().c_str(), stdout);
        return 0;
    }
    // The leftmost mode option wins. "--play K --print F" goes to Play, which then refuses
    // "--print" as unknown.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--play") == 0)
            return Play(argc, argv);
        if (std::strcmp(argv[i], "--convert") == 0)
            return qm::RunConvert(argc, argv);
        if (std::strcmp(argv[i], "--print") == 0)
            return qm::RunBatchPrint(argc, argv);
    }
    return Edit(argc, argv);
}
