// Plain text pages: one line per printed line in 10-cpi columns (column 1 is the paper's left
// edge), the page-number line included, and a form feed between pages. UTF-8 in a file, the
// printer's own code page 437 on the printer port.
#pragma once
#include <string>

#include "printing/page_output.h"

namespace qm {

// The text of one page, each line ended by '\n', in code page 437.
std::string TextOfPage(const PrintedPage& page);

// Collects the pages as text and writes them to a file ("-" for standard output) or sends them
// through the printer channel.
class TextPages : public PageOutput {
public:
    enum class Target { File, PrinterPort };
    TextPages(Target target, std::string path) : target(target), path(std::move(path)) {}
    void AddPage(const PrintedPage& page) override;
    bool Finish() override;
    const std::string& Text() const { return text; }

private:
    Target target;
    std::string path;
    std::string text;  // UTF-8 for a file, code page 437 for the printer port
    int pages = 0;
};

} // namespace qm
