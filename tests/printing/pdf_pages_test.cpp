// The PDF of a script: read back by poppler's tools it gives the text pages' words on the same
// lines and the same number of pages, its fonts are embedded, Action stands 1.5 inches from the
// paper's left edge and the page number at the top right, half an inch down.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/tmux_pane.h"
#include "editing/element_jumps.h"
#include "model/script_list.h"
#include "platform/text_console.h"
#include "platform/video.h"
#include "printing/print_job.h"
#include "printing/printing_script.h"
#include "shell/reset_state.h"
#include "support/private_dir.h"
#include "support/scenario.h"

namespace qm {
namespace {

// The words of each line that has any, page by page (pages end at form feeds).
std::vector<std::vector<std::string>> WordLines(const std::string& text)
{
    std::vector<std::vector<std::string>> pages(1);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        for (size_t ff; (ff = line.find('\f')) != std::string::npos; line.erase(0, ff + 1)) {
            std::istringstream words(line.substr(0, ff));
            std::string w, joined;
            while (words >> w)
                joined += (joined.empty() ? "" : " ") + w;
            if (!joined.empty())
                pages.back().push_back(joined);
            pages.emplace_back();
        }
        std::istringstream words(line);
        std::string w, joined;
        while (words >> w)
            joined += (joined.empty() ? "" : " ") + w;
        if (!joined.empty())
            pages.back().push_back(joined);
    }
    while (!pages.empty() && pages.back().empty())
        pages.pop_back();
    return pages;
}

class PdfPagesTest : public ::testing::Test {
protected:
    test::PrivateDir dir{"qm-pdf"};
    void SetUp() override
    {
        ResetAllState();
        SelectTextMode(ColourTextMode);
        test::UsePrintingSettings();
        test::BuildScript(test::PrintingScript());
        for (Element* e = FirstElement; e; e = e->Next)
            JumpToElement(e, true, 0);
    }
    PrintOutcome Print(PrintTarget target, const std::string& path)
    {
        PrintRequest r;
        r.Target = target;
        r.Path = path;
        return PrintScript(r);
    }
};

TEST_F(PdfPagesTest, PopplerReadsTheTextPagesWordsOnTheSameLines)
{
    const std::string pdf = dir / "script.pdf", txt = dir / "script.txt";
    PrintOutcome a = Print(PrintTarget::PdfFile, pdf), b = Print(PrintTarget::TextFile, txt);
    ASSERT_TRUE(a.Done) << a.Message;
    ASSERT_TRUE(b.Done) << b.Message;
    EXPECT_EQ(a.Pages, b.Pages);
    EXPECT_EQ(a.Message, std::to_string(a.Pages) + " pages written to " + pdf + ".");
    std::vector<std::vector<std::string>> fromPdf = WordLines(e2e::Shell("pdftotext -layout '" + pdf + "' -"));
    std::vector<std::vector<std::string>> fromText = WordLines(test::FileContents(txt));
    ASSERT_EQ(fromPdf.size(), size_t(a.Pages));
    ASSERT_EQ(fromText.size(), size_t(a.Pages));
    for (size_t p = 0; p < fromPdf.size(); ++p)
        EXPECT_EQ(fromPdf[p], fromText[p]) << "page " << p + 1;
    EXPECT_NE(e2e::Shell("pdfinfo '" + pdf + "'").find("Pages:           " + std::to_string(a.Pages)), std::string::npos);
}

TEST_F(PdfPagesTest, TheFontsAreEmbeddedWithTheirBoldAndItalics)
{
    const std::string pdf = dir / "script.pdf";
    ASSERT_TRUE(Print(PrintTarget::PdfFile, pdf).Done);
    std::string fonts = e2e::Shell("pdffonts '" + pdf + "'");
    for (const char* face : {"NimbusMonoPS-Regular", "NimbusMonoPS-Bold ", "NimbusMonoPS-Italic "}) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(fonts, m, std::regex(std::string(face) + "[^\n]*Type 1 +WinAnsi +yes"))) << face << "\n" << fonts;
    }
}

// Word boxes from pdftotext -bbox: (page, xMin, yMin, xMax, word).
struct WordBox {
    int Page;
    double XMin, YMin, XMax;
    std::string Word;
};

std::vector<WordBox> Boxes(const std::string& pdf)
{
    std::vector<WordBox> boxes;
    std::string html = e2e::Shell("pdftotext -bbox '" + pdf + "' -");
    std::regex page("<page "), word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>");
    int n = 0;
    std::istringstream in(html);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("<page ") != std::string::npos)
            ++n;
        std::smatch m;
        if (std::regex_search(line, m, word))
            boxes.push_back({n, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), m[4]});
    }
    return boxes;
}

// The rows of page `page` rendered in grey at 144 dots per inch (two to the point): true where
// a pixel is dark.
std::vector<std::vector<bool>> Rendered(const std::string& pdf, int page, const std::string& stem)
{
    std::string command = "pdftoppm -gray -r 144 -f " + std::to_string(page) + " -l " + std::to_string(page) +
                          " -singlefile '" + pdf + "' '" + stem + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::string pgm = test::FileContents(stem + ".pgm");
    std::istringstream in(pgm);
    std::string magic;
    int width = 0, height = 0, max = 0;
    in >> magic >> width >> height >> max;
    in.get();
    std::vector<std::vector<bool>> dark(static_cast<size_t>(height), std::vector<bool>(static_cast<size_t>(width)));
    size_t at = size_t(in.tellg());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            dark[size_t(y)][size_t(x)] = static_cast<unsigned char>(pgm[at + size_t(y * width + x)]) < 128;
    return dark;
}

TEST_F(PdfPagesTest, ActionStandsAnInchAndAHalfInAndThePageNumberAtTheTopRight)
{
    const std::string pdf = dir / "script.pdf";
    ASSERT_TRUE(Print(PrintTarget::PdfFile, pdf).Done);
    std::vector<WordBox> boxes = Boxes(pdf);
    ASSERT_FALSE(boxes.empty());
    int actions = 0, numbers = 0;
    for (size_t i = 0; i + 1 < boxes.size(); ++i) {
        const WordBox& b = boxes[i];
        if (b.Word == "She" && boxes[i + 1].Word == "turns") {
            EXPECT_NEAR(b.XMin, 108.0, 1.0) << "page " << b.Page;  // 1.5 inches
            ++actions;
        }
        // The first word of every page after the first is its number, ending at the Action's
        // right margin (screen column 70 ends 7.6 inches in).
        if (b.Page > 1 && boxes[i - 1].Page != b.Page) {
            EXPECT_TRUE(std::regex_match(b.Word, std::regex("[0-9]+[A-Z]?\\."))) << b.Word;
            EXPECT_NEAR(b.XMax, 547.2, 1.0) << "page " << b.Page;
            ++numbers;
        }
    }
    EXPECT_GE(actions, 10);
    EXPECT_GE(numbers, 8);

    // On paper: the number's ink stands on the first line's baseline, 9.6 points under the line's
    // top half an inch down, and its last glyph (the full stop) ends within the last column.
    std::vector<std::vector<bool>> page = Rendered(pdf, 2, dir / "page2");
    ASSERT_GT(page.size(), 200u);
    int lowest = -1, rightmost = -1;
    for (int y = 0; y < 160; ++y)          // the top 80 points
        for (int x = 900; x < 1224; ++x)   // from 450 points to the right edge
            if (page[size_t(y)][size_t(x)])
                lowest = y, rightmost = std::max(rightmost, x);
    ASSERT_GE(lowest, 0) << "no page number at the top right";
    EXPECT_NEAR(lowest / 2.0, 36.0 + 9.6, 1.0);
    EXPECT_LE(rightmost / 2.0, 547.2);
    EXPECT_GE(rightmost / 2.0, 540.0);
    // Nothing else stands in the paper's top half inch.
    for (int y = 0; y < 72; ++y)
        for (size_t x = 0; x < page[size_t(y)].size(); ++x)
            ASSERT_FALSE(page[size_t(y)][x]) << "ink at " << x / 2.0 << ", " << y / 2.0;
}

} // namespace
} // namespace qm
