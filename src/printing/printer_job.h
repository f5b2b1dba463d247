// Printing on a printer of the system: the pages are made into a PDF in a temporary file, which
// is handed to the printing system (CUPS) as "lp [-d PRINTER] -t TITLE -- FILE".
#pragma once
#include <string>

#include "printing/pdf_pages.h"

namespace qm {

class PrinterJob : public PageOutput {
public:
    // printer: the printer's name; empty for the system's default printer.
    PrinterJob(std::string printer, PdfDocumentInfo info);
    ~PrinterJob() override;
    void AddPage(const PrintedPage& page) override;
    bool Finish() override;
    // What the printing system answered when it took the job ("request id is ...").
    std::string Accepted;

private:
    std::string printer, title, file;
    std::unique_ptr<PdfPages> pdf;
};

} // namespace qm
