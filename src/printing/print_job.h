// A print job: the open script's pages (all, a list of pages, the pages of some scenes or the
// revised pages), with
// or without the title page, to a PDF file, a text file, a printer of the system or the printer
// port. This is the one entry point for printing and for converting a script to PDF or text.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "model/element.h"
#include "printing/printed_page.h"

namespace qm {

enum class PrintTarget : uint8_t {
    PdfFile,      // Path: the PDF to write
    TextFile,     // Path: the text file to write, "-" for standard output
    Printer,      // a printer of the system (gSettings.PrinterName, or the default printer)
    PrinterPort,  // plain text through the printer channel
};

struct PrintRequest {
    PrintTarget Target = PrintTarget::PdfFile;
    std::string Path;
    std::string Pages;                      // "3-7, 12A"; empty for every page
    std::vector<const Element*> Scenes;     // scene headings whose pages print; empty for every page
    bool RevisedOnly = false;               // only the pages that carry a revision mark
    bool TitlePage = true;                  // the title page first, when the script has one
    // Told after each page: pages done and the pages there are to do; false cancels the job
    // (nothing is written or sent).
    std::function<bool(int done, int total)> Progress;
};

struct PrintOutcome {
    bool Done = false;
    std::string Message;  // what was written where, or why nothing was (the writer's words)
    int Pages = 0;        // pages printed, the title page included
    int MissingGlyphs = 0;
};

// Prints the open script. The script itself is never changed.
PrintOutcome PrintScript(const PrintRequest& request);

// Prints pages made elsewhere (a report's) to the request's target and path; the request's page
// list, scenes and title page are not used.
PrintOutcome PrintMadePages(const std::vector<PrintedPage>& pages, const PrintRequest& request);

// The target a file name asks for: a name ending in .pdf (any case) is a PDF, any other a text.
PrintTarget TargetOfPath(const std::string& path);

} // namespace qm
