// Handing a printed PDF to the printing system.
#include "printing/printer_job.h"

#include <cerrno>
#include <vector>

#include "platform/cp437.h"
#include "platform/file_store.h"
#include "platform/programs.h"

namespace qm {

// Collects pages into a PDF at a temporary path, runs lp on it and turns the result into Accepted
// or Failure. The constructor makes the file, AddPage feeds the PDF, Finish completes it and hands
// it over, and the destructor removes the file. A constructor error stays in Failure until Finish
// returns false.
PrinterJob::PrinterJob(std::string printer, PdfDocumentInfo info) : printer(std::move(printer))
{
    // Taken before info is moved into the PDF writer below.
    title = Cp437TextToUtf8(info.Title.c_str());
    if (int error = MakeTemporaryFile(".pdf", file)) {
        Failure = "No temporary file could be made for the printer. Reason: " + ErrorText(error) + ".";
        // An empty name tells the destructor that there is nothing to remove.
        file.clear();
    }
    pdf = std::make_unique<PdfPages>(file, std::move(info));
}

PrinterJob::~PrinterJob()
{
    if (!file.empty())
        RemoveFile(file);
}

void PrinterJob::AddPage(const PrintedPage& page) { pdf->AddPage(page); }

// The first line of what the printing system said, without its program name.
static std::string FirstLineOf(const std::string& output)
{
    std::string line = output.substr(0, output.find('\n'));
    // A match at position 0 only, so "lp: " later in the line stays.
    if (line.rfind("lp: ", 0) == 0)
        line.erase(0, 4);
    return line;
}

bool PrinterJob::Finish()
{
    if (!Failure.empty())
        return false;
    bool made = pdf->Finish();
    MissingGlyphs = pdf->MissingGlyphs;
    if (!made) {
        Failure = pdf->Failure;
        return false;
    }
    std::vector<std::string> args = {"lp"};
    if (!printer.empty())
        args.insert(args.end(), {"-d", printer});
    if (!title.empty())
        args.insert(args.end(), {"-t", title});
    args.insert(args.end(), {"--", file});
    ProgramResult run = RunProgram(args);
    // The exit status counts only once the program has started, so both start errors are tested
    // first.
    if (run.StartError == ENOENT) {
        Failure = "There is no printing system here: the program lp (the package cups-client) is not installed.";
        return false;
    }
    if (run.StartError != 0) {
        Failure = "The printing system could not be started. Reason: " + ErrorText(run.StartError) + ".";
        return false;
    }
    if (run.ExitStatus != 0) {
        std::string said = FirstLineOf(run.Output);
        // "lp: no such printer" gives "...the job: no such printer."; empty output gives "...the
        // job.", and no second full stop is added.
        Failure = "The printer did not take the job" + (said.empty() ? std::string(".") : ": " + said);
        if (Failure.back() != '.')
            Failure += '.';
        return false;
    }
    Accepted = FirstLineOf(run.Output);
    return true;
}

} // namespace qm
