// Print jobs: the pages chosen by list and by scene, the title page, and every way a job can
// fail (no printing system, a printer that refuses the job, a file that cannot be written, an
// empty script), each told in plain words with the script left as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/page_rules.h"
#include "files/script_file.h"
#include "model/format_codes.h"
#include "model/script_list.h"
#include "model/settings.h"
#include "model/text_strings.h"
#include "model/title_page.h"
#include "pagination/element_linking.h"
#include "platform/file_store.h"
#include "platform/text_console.h"
#include "platform/video.h"
#include "pagination/page_breaking.h"
#include "printing/page_formatter.h"
#include "printing/page_list.h"
#include "printing/print_job.h"
#include "script_generator.h"
#include "shell/reset_state.h"
#include "support/private_dir.h"
#include "support/scenario.h"

namespace qm {
namespace {

class PrintJob : public ::testing::Test {
protected:
    test::PrivateDir dir{"qm-print"};
    void SetUp() override
    {
        ResetAllState();
        UsePageRules(gSettings, PageRules::Classic);  // the pages these cases count
        SelectTextMode(ColourTextMode);
        // The literal page numbers in the tests depend on this script and the page rules above: it
        // must reach page 12 and stay short of page 99. Changing either means counting the pages
        // again.
        bench::GenerateScript(12);
    }
    // An empty page list asks for no selection, and the request's other fields keep their
    // defaults. Tests that need scenes, revised pages or no title page fill in a PrintRequest
    // themselves.
    PrintOutcome Print(PrintTarget target, const std::string& path, const std::string& pages = "")
    {
        PrintRequest r;
        r.Target = target;
        r.Path = path;
        r.Pages = pages;
        return PrintScript(r);
    }
    // The page numbers of a text file's pages (none on the first page of the script).
    static std::vector<std::string> Numbers(const std::string& text)
    {
        std::vector<std::string> numbers;
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find('\n', start);
            std::string first = text.substr(start, end - start);
            // Only the leading blanks are cut, so a line of blanks and "3." gives "3.", while a
            // revised page gives its revision text and number together. A blank first line gives
            // an empty string, which keeps the page in the count.
            size_t at = first.find_first_not_of(' ');
            numbers.push_back(at == std::string::npos ? "" : first.substr(at));
            size_t ff = text.find('\f', start);
            if (ff == std::string::npos)
                break;
            start = ff + 1;
        }
        return numbers;
    }
};

TEST_F(PrintJob, PrintsThePagesOfTheListInTheirOrder)
{
    const struct {
        const char* list;
        std::vector<std::string> numbers;
    } cases[] = {
        {"3-5, 7", {"3.", "4.", "5.", "7."}},
        {" 2 ", {"2."}},
        {"1,12", {"", "12."}},
    };
    // Every case writes to the same file, so the one page expected for " 2 " also shows that the
    // four pages of the case before it were replaced.
    for (const auto& c : cases) {
        PrintOutcome o = Print(PrintTarget::TextFile, dir / "pages.txt", c.list);
        ASSERT_TRUE(o.Done) << c.list << ": " << o.Message;
        EXPECT_EQ(Numbers(test::FileContents(dir / "pages.txt")), c.numbers) << c.list;
        EXPECT_EQ(o.Pages, int(c.numbers.size())) << c.list;
    }
    // A range may run past the last page.
    std::vector<std::string> tail;
    // The expected tail follows the script's real length: with a PageCount of 13 it would be
    // "11.", "12." and "13.".
    for (int n = 11; n <= PageCount; ++n)
        tail.push_back(std::to_string(n) + ".");
    ASSERT_TRUE(Print(PrintTarget::TextFile, dir / "tail.txt", "11-400").Done);
    EXPECT_EQ(Numbers(test::FileContents(dir / "tail.txt")), tail);
}

TEST_F(PrintJob, APageListItCannotReadOrThatHoldsNoPageSaysSo)
{
    const struct {
        const char* list;
        const char* message;
    } cases[] = {
        {"3-x", "\"3-x\" is not a page or a range of pages"},
        {"7-3", "The range 7-3 runs backwards."},
        {"2,,3", "A page is missing between two commas."},
        {"99", "The script has none of the pages 99: nothing was printed."},
    };
    // The first three lists fail when they are read; "99" is well formed but matches no page. In
    // both situations no file may appear, not even an empty one.
    for (const auto& c : cases) {
        PrintOutcome o = Print(PrintTarget::TextFile, dir / "none.txt", c.list);
        EXPECT_FALSE(o.Done) << c.list;
        EXPECT_NE(o.Message.find(c.message), std::string::npos) << c.list << ": " << o.Message;
        EXPECT_FALSE(std::filesystem::exists(dir / "none.txt")) << c.list;
    }
}

TEST_F(PrintJob, LockedPagesAreFoundByTheirLetters)
{
    std::vector<PageSpan> spans;
    std::string fault;
    // Pages are ordered by number and then by letter, with the bare number first. The range 12-13
    // therefore takes in 12A and 12Z but ends before 13A, and 20a means 20A alone, whatever the
    // letter's case.
    ASSERT_TRUE(ReadPageList("12-13, 20a", spans, fault));
    for (const char* in : {"12", "12A", "12Z", "13", "20A"})
        EXPECT_TRUE(PageListHolds(spans, in)) << in;
    for (const char* out : {"11", "11Z", "13A", "20", "20B", "x"})
        EXPECT_FALSE(PageListHolds(spans, out)) << out;
}

TEST_F(PrintJob, AChosenScenePrintsThePagesItRunsOver)
{
    PrintOutcome all = Print(PrintTarget::TextFile, dir / "all.txt");
    ASSERT_TRUE(all.Done);
    const std::string whole = test::FileContents(dir / "all.txt");
    // A scene whose heading is not at the top of its page.
    const Element* heading = nullptr;
    // Stops at the first heading that has other text above it on its page. Such a scene begins
    // partway down, so printing it must bring the whole page along and not just the scene's own
    // lines.
    for (const Element* e = FirstElement; e && !heading; e = e->Next)
        if (e->Format.Type == Type::SceneHeading && e->Prev && e->Prev->Format.Type != Type::PageBreak &&
            e != FirstElement->Next)
            heading = e;
    ASSERT_TRUE(heading);
    PrintRequest r;
    r.Target = PrintTarget::TextFile;
    r.Path = dir / "scene.txt";
    // The request points at an element of the live script, so the script must not be rebuilt
    // between choosing the scene and printing it.
    r.Scenes = {heading};
    PrintOutcome o = PrintScript(r);
    ASSERT_TRUE(o.Done) << o.Message;
    const std::string scene = test::FileContents(dir / "scene.txt");
    EXPECT_NE(scene.find(heading->Text), std::string::npos);
    EXPECT_GE(o.Pages, 1);
    EXPECT_LT(o.Pages, all.Pages);
    // Each page printed is a page of the whole script, as it is there.
    for (size_t start = 0; start < scene.size();) {
        size_t end = scene.find('\f', start);
        std::string page = scene.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The page is compared with its number line included, so a scene's pages must keep the
        // numbers they have in the whole script and not start again from 1.
        EXPECT_NE(whole.find(page), std::string::npos);
        start = end == std::string::npos ? scene.size() : end + 1;
    }
}

TEST_F(PrintJob, TheTitlePageComesFirstWithItsBlocksInPlace)
{
    gTitlePage.Title = {"THE LONG NIGHT"};
    gTitlePage.Credit = {"Written by"};
    // Byte 0x82 is an accented e in the DOS character set, and the text file must hold it as
    // UTF-8. The literal is split because the e that follows would otherwise be read as another
    // hex digit of the escape.
    gTitlePage.Authors = {"Ren\x82" "e Dupont"};
    gTitlePage.DraftDate = {"First Draft"};
    gTitlePage.Contact = {"12 Rue Haute", "Paris"};
    PrintRequest r;
    r.Target = PrintTarget::TextFile;
    r.Path = dir / "title.txt";
    PrintOutcome with = PrintScript(r);
    ASSERT_TRUE(with.Done);
    // The first request left this field alone and got a title page, so printing one is the
    // default.
    r.TitlePage = false;
    r.Path = dir / "untitled.txt";
    PrintOutcome untitled = PrintScript(r);
    EXPECT_EQ(with.Pages, untitled.Pages + 1);
    std::string text = test::FileContents(dir / "title.txt");
    std::string first = text.substr(0, text.find('\f'));
    std::vector<std::string> lines;
    for (size_t s = 0, e; s < first.size(); s = e + 1) {
        e = first.find('\n', s);
        lines.push_back(first.substr(s, e - s));
    }
    // The title centred between the Action margins a third of the way down.
    EXPECT_EQ(lines[19], std::string(38, ' ') + "THE LONG NIGHT");
    EXPECT_EQ(lines[21], std::string(40, ' ') + "Written by");
    // All three lines centre on column 45: 38 + 14/2, 40 + 10/2 and 39 + 12/2. The accented letter
    // counts as one column although it takes two bytes in the file.
    EXPECT_EQ(lines[23], std::string(39, ' ') + "Ren\xC3\xA9" "e Dupont");
    // The contact at the bottom left and the draft at the bottom right, on the body's last lines.
    ASSERT_EQ(lines.size(), 56u);
    EXPECT_EQ(lines[54], std::string(15, ' ') + "12 Rue Haute");
    // Both blocks end on the last line, however many lines each has. The draft date starts at 15 +
    // 5 + 45 = 65 and its 11 characters end at column 75, counted from 0.
    EXPECT_EQ(lines[55], std::string(15, ' ') + "Paris" + std::string(45, ' ') + "First Draft");
    // Beyond its own sheet the title page changes nothing: the script's pages keep their text and
    // numbers.
    EXPECT_EQ(text.substr(text.find('\f') + 1), test::FileContents(dir / "untitled.txt"));
}

// A directory on the PATH with a stand-in for the printing system's lp, which records its
// arguments and the file it was given.
class FakePrinter {
public:
    // The order matters: the directory must exist before lp is written, and lp must be executable
    // before a job looks for it. The stream is a temporary, so the file is closed by the end of
    // its statement.
    FakePrinter(const test::PrivateDir& dir, const std::string& body) : bin(dir / "bin"), log(dir / "lp.log")
    {
        std::filesystem::create_directories(bin);
        std::ofstream(bin + "/lp") << "#!/bin/sh\n" << body;
        std::filesystem::permissions(bin + "/lp", std::filesystem::perms::owner_all);
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        // PATH is replaced, not extended, so a real lp can't be found by name. A body must
        // therefore keep to shell built-ins or full paths. The change holds for the whole process
        // until the destructor puts the old value back.
        setenv("PATH", bin.c_str(), 1);
    }
    ~FakePrinter() { setenv("PATH", oldPath.c_str(), 1); }
    std::string bin, log, oldPath;
};

TEST_F(PrintJob, APrinterThatIsMissingOrRefusesTheJobIsToldOfAndTheScriptStaysAsItWas)
{
    const std::string before = WriteScriptText();
    struct Case {
        const char* name;
        const char* lp;  // the stand-in's script; null: no lp on the PATH
        const char* message;
    } cases[] = {
        {"no printing system", nullptr, "There is no printing system here: the program lp (the package cups-client) is not installed."},
        {"no such printer", "echo 'lp: The printer or class does not exist.' >&2; exit 1\n",
         "The printer did not take the job: The printer or class does not exist."},
        {"scheduler down", "echo 'lp: Scheduler is not running' >&2; exit 1\n",
         "The printer did not take the job: Scheduler is not running."},
        {"refused silently", "exit 3\n", "The printer did not take the job."},
    };
    for (const Case& c : cases) {
        // Made anew in each round, so PATH is restored before the next case. Where no lp is
        // wanted, removing the file leaves PATH naming an empty directory.
        FakePrinter printer(dir, c.lp ? c.lp : "");
        if (!c.lp)
            std::filesystem::remove(printer.bin + "/lp");
        PrintOutcome o = Print(PrintTarget::Printer, "");
        EXPECT_FALSE(o.Done) << c.name;
        // What lp writes to its error output becomes the reason, without its "lp: " prefix and
        // with exactly one full stop at the end. With exit code 3 and no output, only the general
        // sentence remains.
        EXPECT_EQ(o.Message, c.message) << c.name;
        EXPECT_EQ(WriteScriptText(), before) << c.name;
    }
}

TEST_F(PrintJob, APrinterTakesThePdfWithItsNameAndTheScriptsTitle)
{
    gSettings.PrinterName = "office";
    gTitlePage.Title = {"THE LONG NIGHT"};
    FakePrinter printer(dir, "for a; do echo \"$a\"; done > \"${0%/*}/../lp.log\"\n"
                             "for a; do last=\"$a\"; done; /bin/cp \"$last\" \"${0%/*}/../sent.pdf\"\n"
                             "echo 'request id is office-7 (1 file(s))'\n");
    PrintOutcome o = Print(PrintTarget::Printer, "");
    ASSERT_TRUE(o.Done) << o.Message;
    EXPECT_EQ(o.Message, std::to_string(o.Pages) + " pages sent to the printer office (request id is office-7 (1 file(s))).");
    std::string args = test::FileContents(printer.log);
    // The comparison stops after "--", because the file name that follows is chosen by the job.
    // The "--" ends the options, so lp takes what comes next as a file.
    EXPECT_EQ(args.substr(0, args.find("--\n") + 3), "-d\noffice\n-t\nTHE LONG NIGHT\n--\n");
    EXPECT_EQ(test::FileContents(dir / "sent.pdf").substr(0, 5), "%PDF-");
    // The temporary file is gone once the printing system has it.
    std::string sent = args.substr(args.find("--\n") + 3);
    // Drops the newline that echo put after the file name, since the path would not match with it.
    sent.pop_back();
    EXPECT_FALSE(std::filesystem::exists(sent)) << sent;
}

// Revised pages alone: the pages with a revision mark, each with the revision's name and date
// beside its number, and no other page.
TEST_F(PrintJob, RevisedPagesOnlyPrintsThePagesWithMarks)
{
    gSettings.RevisionText = "PINK REVISION - 1/4/27";
    PrintRequest r;
    r.Target = PrintTarget::TextFile;
    r.Path = dir / "revised.txt";
    r.RevisedOnly = true;
    // No page has a mark yet, so this first run must refuse the job and leave no file. The same
    // request is used again once the marks are in.
    PrintOutcome o = PrintScript(r);
    EXPECT_FALSE(o.Done);
    EXPECT_EQ(o.Message, "No page carries a revision mark: nothing was printed.");
    EXPECT_FALSE(std::filesystem::exists(dir / "revised.txt"));

    // A mark in the first text of pages 3 and 7.
    BringPaginationUpToDate();
    // The count goes up at each page break, so the element right after the second break is the
    // first text of page 3. This relies on the breaks having just been brought up to date.
    int page = 1;
    for (Element* e = FirstElement; e; e = e->Next) {
        if (IsPageBreak(e->Format.Type)) {
            ++page;
            continue;
        }
        if ((page == 3 || page == 7) && e->Prev && IsPageBreak(e->Prev->Format.Type)) {
            ASSERT_NE(e, CurrentElement);
            // The new string is built from the old text before that is released. The element then
            // owns the new one.
            char* marked = AllocStr(("*" + std::string(e->Text)).c_str());
            DisposeStr(e->Text);
            e->Text = marked;
        }
    }
    o = PrintScript(r);
    ASSERT_TRUE(o.Done) << o.Message;
    EXPECT_EQ(Numbers(test::FileContents(dir / "revised.txt")),
              (std::vector<std::string>{"PINK REVISION - 1/4/27    3.", "PINK REVISION - 1/4/27    7."}));
    EXPECT_EQ(o.Pages, 2);

    // Printing every page, only those two carry the revision.
    ASSERT_TRUE(Print(PrintTarget::TextFile, dir / "all.txt").Done);
    std::vector<std::string> numbers = Numbers(test::FileContents(dir / "all.txt"));
    // Index n holds page n + 1, so 2 and 6 are pages 3 and 7. The loop starts at 1 because the
    // script's first page has no number line to check.
    for (size_t n = 1; n < numbers.size(); ++n)
        EXPECT_EQ(numbers[n].find("PINK") != std::string::npos, n == 2 || n == 6) << numbers[n];
}

TEST_F(PrintJob, AFileThatCannotBeWrittenOrAnEmptyScriptIsToldOf)
{
    const std::string before = WriteScriptText();
    // The parent directories don't exist and the job doesn't create them, so opening the file
    // fails with ENOENT, whose text ends up in the message.
    PrintOutcome o = Print(PrintTarget::PdfFile, dir / "missing/dir/script.pdf");
    EXPECT_FALSE(o.Done);
    EXPECT_EQ(o.Message, "The PDF could not be written to " + (dir / "missing/dir/script.pdf") +
                             ". Reason: " + ErrorText(ENOENT) + ".");
    o = Print(PrintTarget::TextFile, dir / "missing/script.txt");
    EXPECT_FALSE(o.Done);
    EXPECT_NE(o.Message.find("could not be written to"), std::string::npos) << o.Message;
    EXPECT_EQ(WriteScriptText(), before);

    NewScriptList();
    // A second snapshot is needed because the first belongs to the generated script, which
    // NewScriptList has just replaced.
    const std::string empty = WriteScriptText();
    o = Print(PrintTarget::PdfFile, dir / "empty.pdf");
    EXPECT_FALSE(o.Done);
    EXPECT_EQ(o.Message, "The script is empty: there is nothing to print.");
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.pdf"));
    EXPECT_EQ(WriteScriptText(), empty);
}

} // namespace
} // namespace qm
