// Writing printed pages as a PDF document with libharu.
#include "printing/pdf_pages.h"

#include <hpdf.h>

#include <string_view>

#include "model/settings.h"
#include "platform/cp437.h"
#include "platform/file_store.h"

namespace qm {

namespace {

// Draws printed pages into a PDF that libharu holds in memory, and writes it to disk only at the
// end. The constructor opens the document and ties libharu's errors to the shared Document, which
// keeps the first failure; from then on AddPage does nothing and Finish reports the failure
// instead of writing. A page is made in a fixed order: text runs inside a text block, then the
// underlines gathered on the way, then the outline entries of its scenes. Positions are points
// from the paper's bottom left corner, worked out from character columns and line numbers.
constexpr double PointsPerInch = 72.0;
constexpr double FontSize = 12.0;
constexpr double ColumnWidth = PointsPerInch / 10;  // 10 characters per inch
constexpr double LineHeight = PointsPerInch / 6;    // 6 lines per inch
constexpr double TopOfLineOne = PointsPerInch / 2;  // the page-number line stands half an inch down
// The baseline's depth in its line, as a typewriter sets 12 point type at 6 lines an inch (the
// fonts' own ascents differ, and Nimbus Mono PS gives none).
constexpr double BaselineDepth = 0.8 * FontSize;
constexpr double UnderlineDrop = 1.8, UnderlineWidth = 0.6;

constexpr std::string_view UrwDirectory = "/usr/share/fonts/type1/urw-base35/";
// The four faces by style bits (bold 1, italics 4): regular, bold, italic, bold italic.
constexpr std::string_view UrwFaces[4] = {"NimbusMonoPS-Regular", "NimbusMonoPS-Bold", "NimbusMonoPS-Italic",
                                          "NimbusMonoPS-BoldItalic"};
// These are standard PDF fonts known to libharu by name, so no font file is loaded for them. Their
// order must match UrwFaces, as FaceOf's result indexes both.
constexpr const char* CourierFaces[4] = {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"};

// Bold with italics gives 1 + 2 = 3, the last face. The underline bit plays no part, since
// underlines are ruled separately.
int FaceOf(uint8_t style) { return ((style & PrintBold) ? 1 : 0) + ((style & PrintItalics) ? 2 : 0); }

// The WinAnsi byte of each code page 437 character, 0 where WinAnsi has no such character.
struct WinAnsiTable {
    unsigned char Byte[256];
    WinAnsiTable()
    {
        // Characters whose WinAnsi byte differs from their Unicode value, paired one by one.
        static constexpr struct {
            char32_t Code;
            unsigned char Byte;
        } Extras[] = {{0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
                      {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
                      {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
                      {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
                      {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};
        for (int b = 0; b < 256; ++b) {
            char32_t u = Cp437ToUnicode[b];
            Byte[b] = 0;
            // In these two ranges the Unicode value is itself the WinAnsi byte, so E9 hex stays
            // E9. A character in neither range nor Extras keeps 0.
            if ((u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF))
                Byte[b] = static_cast<unsigned char>(u);
            for (const auto& x : Extras)
                if (x.Code == u)
                    Byte[b] = x.Byte;
        }
    }
};
const WinAnsiTable WinAnsi;

} // namespace

// A4 is 210 mm wide: 210 / 25.4 * 72 = 595.28 points. The other size is 8.5 inches, 612 points.
// The setting is read at each call, so it must not change while a document is being made.
double PaperWidthPoints() { return gSettings.PaperA4 ? 595.28 : 612.0; }
double PaperHeightPoints() { return gSettings.PaperA4 ? 841.89 : 792.0; }

// Kept on the heap by PdfPages, so the pointer given to libharu for its error callback stays valid
// as long as the output lives.
struct PdfPages::Document {
    HPDF_Doc Pdf = nullptr;
    HPDF_Font Faces[4] = {};
    HPDF_Encoder Encoder = nullptr;
    std::string Failure;     // the first error libharu reported, in the writer's words
    std::string FontFault;   // a font that could not be loaded
    int* Missing = nullptr;

    // Text in code page 437 as WinAnsi bytes; characters without a glyph become '?'.
    std::string WinAnsiOf(std::string_view text, bool count)
    {
        std::string out;
        out.reserve(text.size());
        for (unsigned char c : text) {
            unsigned char b = WinAnsi.Byte[c];
            // count is false for the title, the author and the outline entries, so a scene heading
            // already counted when drawn on its page is not counted again.
            if (b == 0 && count)
                ++*Missing;
            out += static_cast<char>(b ? b : '?');
        }
        return out;
    }

    // An empty setting means the URW faces, "courier" the standard PDF ones, and anything else is
    // taken as a font file's path. When libharu gives back no name, the result is null and
    // FontFault holds the message for the writer.
    HPDF_Font LoadFace(int face)
    {
        std::string_view setting = gSettings.PrintFont.View();
        const char* name = nullptr;
        if (setting.empty()) {
            std::string stem = std::string(UrwDirectory) + std::string(UrwFaces[face]);
            name = HPDF_LoadType1FontFromFile(Pdf, (stem + ".afm").c_str(), (stem + ".t1").c_str());
            if (!name)
                FontFault = "The font " + stem + ".t1 could not be loaded (it comes with the package fonts-urw-base35).";
        } else if (setting == "courier") {
            name = CourierFaces[face];
        } else {
            std::string file(setting);
            std::string ext = file.size() > 4 ? file.substr(file.size() - 4) : "";
            for (char& c : ext)
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            if (ext == ".ttf") {
                name = HPDF_LoadTTFontFromFile(Pdf, file.c_str(), HPDF_TRUE);
            } else if (ext == ".afm") {
                std::string stem = file.substr(0, file.size() - 4);
                // A Type 1 font needs its program beside the metrics. The .t1 is preferred; if
                // there is none the .pfb is tried, and if that is missing too the load fails.
                std::string program = FileExists((stem + ".t1").c_str()) ? stem + ".t1" : stem + ".pfb";
                name = HPDF_LoadType1FontFromFile(Pdf, file.c_str(), program.c_str());
            }
            if (!name)
                FontFault = "The font " + file + " (the printing font setting) could not be loaded: it must be a "
                            "TrueType file (.ttf) or a Type 1 font (.afm with its .t1 or .pfb).";
        }
        if (!name)
            return nullptr;
        // Clears libharu's error status, which could make later calls fail. The Failure kept in
        // this Document is not touched.
        HPDF_ResetError(Pdf);
        return HPDF_GetFont(Pdf, name, "WinAnsiEncoding");
    }

    // A file given in the settings has one face: the styles all use it.
    HPDF_Font Face(int face)
    {
        bool single = !gSettings.PrintFont.Empty() && gSettings.PrintFont.View() != "courier";
        if (single)
            face = 0;
        // A face is loaded at its first use and then kept. Once FontFault is set no other face is
        // tried, so the first font's message stands.
        if (!Faces[face] && FontFault.empty())
            Faces[face] = LoadFace(face);
        return Faces[face];
    }
};

// libharu calls this with the Document given to HPDF_New. It returns normally, so the failing call
// goes on to return its own error; later errors are ignored because they often follow from the
// first.
static void OnHaruError(HPDF_STATUS error, HPDF_STATUS detail, void* data)
{
    auto* doc = static_cast<PdfPages::Document*>(data);
    if (doc->Failure.empty())
        doc->Failure = "The PDF library failed (error " + std::to_string(error) + ", " + std::to_string(detail) + ").";
}

PdfPages::PdfPages(std::string path, PdfDocumentInfo info) : path(std::move(path)), doc(std::make_unique<Document>())
{
    doc->Missing = &MissingGlyphs;
    doc->Pdf = HPDF_New(OnHaruError, doc.get());
    // Failure must be set here: Finish relies on it to keep from saving a document that does not
    // exist.
    if (!doc->Pdf) {
        doc->Failure = "There is not enough memory to make a PDF.";
        return;
    }
    HPDF_SetCompressionMode(doc->Pdf, HPDF_COMP_ALL);
    HPDF_SetPageMode(doc->Pdf, HPDF_PAGE_MODE_USE_OUTLINE);
    doc->Encoder = HPDF_GetEncoder(doc->Pdf, "WinAnsiEncoding");
    HPDF_SetInfoAttr(doc->Pdf, HPDF_INFO_CREATOR, "Quillmark " QM_VERSION);
    if (!info.Title.empty())
        HPDF_SetInfoAttr(doc->Pdf, HPDF_INFO_TITLE, doc->WinAnsiOf(info.Title, false).c_str());
    if (!info.Author.empty())
        HPDF_SetInfoAttr(doc->Pdf, HPDF_INFO_AUTHOR, doc->WinAnsiOf(info.Author, false).c_str());
}

// The body runs before doc is destroyed, so an error raised while freeing still finds a live
// Document.
PdfPages::~PdfPages()
{
    if (doc->Pdf)
        HPDF_Free(doc->Pdf);
}

// The baseline of page line n (from 1), in points from the paper's bottom edge.
static double BaselineOf(int n) { return PaperHeightPoints() - TopOfLineOne - (n - 1) * LineHeight - BaselineDepth; }

// Draws one line: its runs of one style each (blanks around a run's text are left to the
// positioning), and a rule under each underlined run. font is the font in force on the page.
static void DrawLine(PdfPages::Document& d, HPDF_Page page, const PrintedLine& line, double baseline,
                     std::vector<std::pair<double, double>>& underlines, HPDF_Font& font)
{
    size_t i = 0;
    while (i < line.Text.size()) {
        uint8_t style = static_cast<uint8_t>(line.Styles[i]);
        size_t end = i;
        // Styles must have an entry for each character of Text. A run ends where the style
        // changes: a line with one bold word in its middle is drawn in three runs.
        while (end < line.Text.size() && line.Styles[end] == line.Styles[i])
            ++end;
        std::string_view run(line.Text.data() + i, end - i);
        size_t first = run.find_first_not_of(' ');
        if (first != std::string_view::npos) {
            run = run.substr(first, run.find_last_not_of(' ') + 1 - first);
            HPDF_Font face = d.Face(FaceOf(style));
            // The rest of the line is dropped, but the failure is on record by now, so Finish will
            // write no file.
            if (!face)
                return;
            // font carries over from line to line, so it is set only when the face changes.
            // AddPage starts it at null because a new PDF page has no font selected.
            if (face != font)
                HPDF_Page_SetFontAndSize(page, font = face, FontSize);
            // Column 15 begins 15 * 7.2 = 108 points from the left edge; first adds back the
            // leading blanks that were cut off.
            HPDF_Page_TextOut(page, static_cast<HPDF_REAL>((i + first) * ColumnWidth), static_cast<HPDF_REAL>(baseline),
                              d.WinAnsiOf(run, true).c_str());
        }
        // The whole run is ruled, blanks included: columns 15 to 19 give 108 to 144 points. The
        // span is only noted here, as PDF allows no line drawing inside a text block.
        if (style & PrintUnderline)
            underlines.push_back({i * ColumnWidth, end * ColumnWidth});
        i = end;
    }
}

void PdfPages::AddPage(const PrintedPage& printed)
{
    Document& d = *doc;
    if (!d.Pdf || !d.Failure.empty() || !d.FontFault.empty())
        return;
    // Loading the regular face before the page is made means that a missing font leaves no empty
    // page behind.
    if (!d.Face(0))
        return;
    HPDF_Page page = HPDF_AddPage(d.Pdf);
    HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(PaperWidthPoints()));
    HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(PaperHeightPoints()));
    HPDF_Page_BeginText(page);
    HPDF_Font font = nullptr;
    std::vector<std::pair<double, double>> underlines;
    std::vector<std::pair<double, size_t>> rules;  // the baseline of each line's underlines
    for (size_t n = 0; n < printed.Lines.size(); ++n) {
        double baseline = BaselineOf(int(n) + 1);
        size_t before = underlines.size();
        DrawLine(d, page, printed.Lines[n], baseline, underlines, font);
        for (size_t k = before; k < underlines.size(); ++k)
            rules.push_back({baseline, k});
    }
    HPDF_Page_EndText(page);
    if (!rules.empty()) {
        HPDF_Page_SetLineWidth(page, UnderlineWidth);
        for (const auto& [baseline, k] : rules) {
            HPDF_Page_MoveTo(page, underlines[k].first, baseline - UnderlineDrop);
            HPDF_Page_LineTo(page, underlines[k].second, baseline - UnderlineDrop);
        }
        HPDF_Page_Stroke(page);
    }
    for (const PageScene& scene : printed.Scenes) {
        std::string title = scene.Number.empty() ? scene.Heading : scene.Number + "  " + scene.Heading;
        HPDF_Outline entry = HPDF_CreateOutline(d.Pdf, nullptr, d.WinAnsiOf(title, false).c_str(), d.Encoder);
        HPDF_Destination to = HPDF_Page_CreateDestination(page);
        HPDF_Destination_SetFitH(to, static_cast<HPDF_REAL>(BaselineOf(scene.Line) + BaselineDepth + LineHeight));
        HPDF_Outline_SetDestination(entry, to);
    }
}

bool PdfPages::Finish()
{
    Document& d = *doc;
    // A font that fails to load may also reach OnHaruError, so its own message is tested first;
    // otherwise the writer would see only an error number.
    if (!d.FontFault.empty())
        Failure = d.FontFault;
    else if (!d.Failure.empty())
        Failure = d.Failure;
    else if (HPDF_SaveToStream(d.Pdf) != HPDF_OK)
        Failure = d.Failure.empty() ? "The PDF could not be made." : d.Failure;
    if (!Failure.empty())
        return false;
    std::string bytes(HPDF_GetStreamSize(d.Pdf), '\0');
    // Goes in as the room in bytes and comes back as the count actually read, to which the string
    // is then cut.
    HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
    HPDF_ReadFromStream(d.Pdf, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    bytes.resize(size);
    if (int error = WriteFileAtomically(path.c_str(), bytes, false)) {
        Failure = "The PDF could not be written to " + path + ". Reason: " + ErrorText(error) + ".";
        return false;
    }
    return true;
}

} // namespace qm
