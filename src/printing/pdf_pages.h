// PDF pages through libharu: every printed line at its paper position in a Courier-metric 12
// point font at 10 characters per inch and 6 lines per inch, bold, italics and underline as the
// lines' styles say, the font embedded (URW's Nimbus Mono PS by default), code page 437 mapped
// to the font's WinAnsi encoding, the document's title and author, and one outline entry per
// scene heading so that a reader jumps by scene.
#pragma once
#include <memory>
#include <string>

#include "printing/page_output.h"

namespace qm {

// What the document says about itself (code page 437 texts).
struct PdfDocumentInfo {
    std::string Title;
    std::string Author;
};

class PdfPages : public PageOutput {
public:
    PdfPages(std::string path, PdfDocumentInfo info);
    ~PdfPages() override;
    void AddPage(const PrintedPage& page) override;
    // Writes the file (atomically: a failed write leaves what was there).
    bool Finish() override;

    struct Document;

private:
    std::string path;
    std::unique_ptr<Document> doc;
};

// The paper's size in points (72 to the inch), from the settings.
double PaperWidthPoints();
double PaperHeightPoints();

} // namespace qm
