// Where printed pages go: a text file, a PDF file, the printer. Each output takes the pages in
// order and then finishes the job; a failure leaves its reason, told in the writer's words.
#pragma once
#include <string>

#include "printing/printed_page.h"

namespace qm {

class PageOutput {
public:
    virtual ~PageOutput() = default;
    virtual void AddPage(const PrintedPage& page) = 0;
    // Writes or sends what was added; false with Failure saying why.
    virtual bool Finish() = 0;
    std::string Failure;
    // Characters the output could not show and printed as '?'.
    int MissingGlyphs = 0;
};

} // namespace qm
